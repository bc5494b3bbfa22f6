// Part status and part geometry on every road, against the fake KDR service.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <gtest/gtest.h>

#include "ops_support.h"
#include "pfm_test.h"
#include "zel_wsa_internal.h"

using fake_kdr::FakeKdr;
using fake_kdr::FakeRequest;
using ops::Mode;

namespace {
using Keys = std::vector<std::pair<std::string, std::string>>;
// Runs the part-status and part-geometry exports against a scripted fake service and checks status
// codes, result text and the recorded requests. Existence is a single checkStatus call; geometry
// adds a second step that carries the status answer on, over SOAP or, in the normal mode with a
// current server, over REST. The fixture initialises the library, makes the handshake and queues a
// version answer, and two derived fixtures hold the tests for one mode. Replies are queued before
// a call and requests read after it; a test that resets the fake has to queue its replies again.
const Keys two_keys = {{"ACME", "74HC00"}, {"TI", "SN74LS04N"}};

const char *const current_server = ops::kCurrentServer;
// A version below the one from which the normal mode fetches geometry over REST. The exact
// boundary is not tested here, just one version on either side.
const char *const old_server = "5.0.3-KDR-build-2.0";
// A fault with this exception text is reported as 296010 and can trigger the retry. A fault with
// other text gives 296003 and does not.
const char *const unknown_server_exception = "com.kulva.kdr.services.UnexpectedException: busy";

// The Location elements of a checkStatus request: the location names and
// whether every one carries its five booleans as false.
struct Locations {
    std::vector<std::string> names;
    // Starts as true and is cleared by the first deviation, so it says nothing when no location
    // was found. The tests compare names as well for that reason.
    bool all_false = true;
};
Locations locations_of(const FakeRequest &r)
{
    Locations out;
    // Each param4 element is one location, so names keeps the order in which they were sent.
    for (const std::string &loc : ops::elements(r.body, "param4")) {
        std::vector<std::string> name = ops::elements(loc, "location");
        // A location without a name is entered as a question mark, so the list keeps its length
        // and the comparison fails visibly.
        out.names.push_back(name.empty() ? "?" : name[0]);
        for (const char *flag : {"corporate", "local", "remote", "site", "kulva"}) {
            std::vector<std::string> v = ops::elements(loc, flag);
            // A missing or repeated flag counts as wrong too, not just a value other than false.
            if (v.size() != 1 || v[0] != "false")
                out.all_false = false;
        }
    }
    return out;
}

// Fetches the library's copy of the last undecoded reply and frees it. With nothing stored the
// pointer is null and the length 0, which gives an empty string, so callers can compare without a
// null check.
std::string raw_data()
{
    void *data = nullptr;
    int len = 0;
    EXPECT_EQ(zel__wsa_get_raw_data(&data, &len), 0);
    std::string out(static_cast<char *>(data) ? static_cast<char *>(data) : "",
                    static_cast<size_t>(len));
    pfm__mem_free(data, 1, __FILE__, __LINE__);
    return out;
}

// An encrypted payload as the direct mode's service sends it.
std::string encrypted(const std::string &bytes)
{
    // The encryption looks the key up by name, so the key must be installed first. Installing it
    // again for a later payload is expected to succeed as well.
    EXPECT_EQ(zel_wsa_install_key(), 0);
    void *out = nullptr;
    int len = 0;
    EXPECT_EQ(pfm__cyph_encrypt_buffer(bytes.data(), static_cast<int>(bytes.size()),
                                       zel_wsa_key_name(), &out, &len),
              0);
    std::string text(static_cast<char *>(out), static_cast<size_t>(len));
    // This buffer comes from the cipher function and goes back through the C library's free,
    // unlike the library results, which go through pfm__mem_free.
    std::free(out);
    return text;
}

class PartStatus : public ::testing::TestWithParam<Mode> {
protected:
    // The order matters: a build without the client is skipped before the handshake, and the
    // handshake clears the fake's record before the tests begin to count requests.
    void SetUp() override
    {
        ops::init_library(GetParam(), install_);
        if (HasFatalFailure())
            return;
        if (GetParam() == Mode::normal && !ops::legacy_parts_client())
            GTEST_SKIP() << "no legacy parts client in this build";
        // the handshake, before the calls under test
        ops::handshake(GetParam());
        if (HasFatalFailure())
            return;
        // In the normal mode a geometry call asks the server version again, after the handshake.
        // Queued here so that tests which do not care about the version need no script of their
        // own.
        ASSERT_TRUE(fake().script(ops::version_script(current_server)));
    }
    void TearDown() override { zel__wsa_close(); }
    FakeKdr &fake() { return ops::fake_for(GetParam()); }
    bool direct() const { return GetParam() == Mode::direct; }

    ScratchDir install_;
};

// Separate fixture types let a test be instantiated for one mode only. Tests written for the base
// fixture are not repeated for these two.
class DirectPartStatus : public PartStatus {};
class NormalPartStatus : public PartStatus {};

TEST_P(PartStatus, ExistenceSendsKeysOptionFlagsAndLocations)
{
    // Options 0 to 3 are sent as the words default, only, exclude and include. The two status
    // flags are bytes in which anything but zero means true, so the character '0', which is not
    // the value 0, is sent as true in the last case.
    struct Case {
        int option;
        const char *text;
        char flag1, flag2;
        const char *b1, *b2;
    } cases[] = {
        {0, "default", 'A', 0, "true", "false"},
        {1, "only", 0, 1, "false", "true"},
        {2, "exclude", 0, 0, "false", "false"},
        {3, "include", 'Z', '0', "true", "true"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        // Empties the record, because each case expects exactly one checkStatus request.
        ASSERT_TRUE(fake().reset());
        ASSERT_TRUE(fake().script(ops::op_script("checkStatus", "{\"kdr_document\": \"part_status\"}")));
        ops::StatusRequest sr(two_keys, c.option);
        sr.rqst.status_flag1 = c.flag1;
        sr.rqst.status_flag2 = c.flag2;
        ops::Result resp;
        ASSERT_EQ(zel__wsa_check_part_existence(&sr.rqst, &resp.text), 0);
        EXPECT_NE(resp.str().find("<part mcode=\"TI\" mpn=\"SN74LS04N\""), std::string::npos)
            << resp.str();
        EXPECT_EQ(resp.str().rfind("<?xml", 0), 0u);

        std::vector<FakeRequest> sent = ops::requests_of(fake(), "checkStatus");
        ASSERT_EQ(sent.size(), 1u);
        const std::string &body = sent[0].body;
        EXPECT_EQ(ops::elements(body, "temporaryOption"), std::vector<std::string>{c.text});
        EXPECT_EQ(ops::elements(body, "param2"), std::vector<std::string>{c.b1});
        EXPECT_EQ(ops::elements(body, "param3"), std::vector<std::string>{c.b2});
        // The keys arrive in the order of the request, manufacturer codes and part numbers alike.
        EXPECT_EQ(ops::elements(body, "mcode"), (std::vector<std::string>{"ACME", "TI"}));
        EXPECT_EQ(ops::elements(body, "mpn"), (std::vector<std::string>{"74HC00", "SN74LS04N"}));
        Locations l = locations_of(sent[0]);
        // The normal mode asks one location more than the direct mode. The list is fixed per mode
        // and does not depend on the option.
        if (direct())
            EXPECT_EQ(l.names, (std::vector<std::string>{"Site", "Corporate"}));
        else
            EXPECT_EQ(l.names, (std::vector<std::string>{"Site", "Corporate", "Kulva"}));
        EXPECT_TRUE(l.all_false) << body;
        // There must be as many descriptions as locations.
        EXPECT_EQ(ops::elements(body, "description").size(), l.names.size());
        // the existence export keeps no raw reply
        EXPECT_EQ(raw_data(), "");
    }
}

TEST_P(PartStatus, OptionOutsideTheTableAfterThePrecondition)
{
    // The table ends at 3, so 4 is the first option past it, and -1 below tests the other side.
    // Both are refused by the library itself, without a request.
    ops::StatusRequest sr(two_keys, 4);
    ops::Result resp;
    EXPECT_EQ(zel__wsa_check_part_existence(&sr.rqst, &resp.text), 296001);
    EXPECT_EQ(zel__wsa_get_parts_geometry(&sr.rqst, &resp.text), 296001);
    EXPECT_EQ(resp.text, nullptr);
    EXPECT_TRUE(ops::requests_of(fake(), "checkStatus").empty());
    sr.rqst.temporary_option = -1;
    EXPECT_EQ(zel__wsa_check_part_existence(&sr.rqst, &resp.text), 296001);
}

TEST_P(PartStatus, ArgumentsAreCheckedBeforeTheOfflineShortcut)
{
    PartKey unterminated;
    // Filling the whole record leaves neither text of the key with a terminator.
    std::memset(&unterminated, 'x', sizeof unterminated);
    using Export = int (*)(PartStatusRequest *, char **);
    // Runs the three exports online and offline. Offline they normally succeed without doing
    // anything, so a 296001 in that round proves that the arguments are checked first.
    for (Export e : {Export(zel__wsa_check_part_existence), Export(zel__wsa_get_parts_geometry),
                     Export(zel__wsa_get_parts_geometry_for_report)}) {
        for (char offline : {0, 1}) {
            zel__wsa_set_kdr_offline(offline);
            ops::StatusRequest sr(two_keys);
            ops::Result resp;
            EXPECT_EQ(e(nullptr, &resp.text), 296001);
            EXPECT_EQ(e(&sr.rqst, nullptr), 296001);
            // From here on the request carries one mistake at a time. The pointer is put back
            // before the count is spoiled, so each refusal has its own cause.
            sr.rqst.part_keys = nullptr;
            EXPECT_EQ(e(&sr.rqst, &resp.text), 296001);
            sr.rqst.part_keys = sr.keys.data();
            sr.rqst.part_key_num = -1;
            EXPECT_EQ(e(&sr.rqst, &resp.text), 296001);
            // The count goes back to 1 along with the bad key, so the key is really looked at.
            sr.rqst.part_keys = &unterminated;
            sr.rqst.part_key_num = 1;
            EXPECT_EQ(e(&sr.rqst, &resp.text), 296001);
            EXPECT_EQ(resp.text, nullptr);
        }
    }
    zel__wsa_set_kdr_offline(0);
    EXPECT_TRUE(ops::requests_of(fake(), "checkStatus").empty());
}

TEST_P(PartStatus, NoKeysSendsAnEmptyList)
{
    ASSERT_TRUE(fake().script(ops::op_script("checkStatus", "{\"kdr_document\": \"part_status\"}")));
    // A request without keys is valid and is sent, unlike one with a null key pointer or a
    // negative count.
    ops::StatusRequest sr({});
    ops::Result resp;
    ASSERT_EQ(zel__wsa_check_part_existence(&sr.rqst, &resp.text), 0);
    EXPECT_NE(resp.str().find("<parts></parts>"), std::string::npos);
    std::vector<FakeRequest> sent = ops::requests_of(fake(), "checkStatus");
    ASSERT_EQ(sent.size(), 1u);
    // With no keys the element param5 is left out altogether, not sent empty.
    EXPECT_TRUE(ops::elements(sent[0].body, "param5").empty());
}

TEST_P(PartStatus, OfflineGivesNothing)
{
    zel__wsa_set_kdr_offline(1);
    ops::StatusRequest sr(two_keys);
    using Export = int (*)(PartStatusRequest *, char **);
    for (Export e : {Export(zel__wsa_check_part_existence), Export(zel__wsa_get_parts_geometry),
                     Export(zel__wsa_get_parts_geometry_for_report)}) {
        // Counted before the 8-byte buffer is allocated, so the equal count after the call shows
        // that the buffer was freed and the pointer not merely cleared.
        const long live = pfm_test_live_blocks();
        char *resp = static_cast<char *>(pfm__mem_malloc(8, 1, __FILE__, __LINE__));
        EXPECT_EQ(e(&sr.rqst, &resp), 0);
        EXPECT_EQ(resp, nullptr);
        EXPECT_EQ(pfm_test_live_blocks(), live);  // released
    }
    zel__wsa_set_kdr_offline(0);
    EXPECT_TRUE(fake().requests().empty());
}

TEST_P(PartStatus, ExistenceReleasesTheHeldOutput)
{
    ASSERT_TRUE(fake().script(ops::op_script("checkStatus", "{\"kdr_document\": \"part_status\"}")));
    ops::StatusRequest sr(two_keys);
    const long live = pfm_test_live_blocks();
    // The caller passes in a result from earlier. The export must free it before storing the new
    // one; otherwise one block would be left over in the count at the end.
    char *resp = PFM_STRDUP("held");
    ASSERT_EQ(zel__wsa_check_part_existence(&sr.rqst, &resp), 0);
    ASSERT_NE(resp, nullptr);
    EXPECT_NE(std::string(resp).find("<part mcode=\"TI\""), std::string::npos) << resp;
    PFM_FREE(resp);
    EXPECT_EQ(pfm_test_live_blocks(), live);
}

TEST_P(PartStatus, ExistenceWithoutAPayload)
{
    // Existence has to deliver a document, so a reply without a payload is an error here. The
    // direct geometry export and the find operations treat the same reply as a success without
    // text.
    for (const char *reply : {"{\"soap_no_return\": true}", "{\"soap_return_b64\": \"\"}"}) {
        SCOPED_TRACE(reply);
        ASSERT_TRUE(fake().script(ops::op_script("checkStatus", reply)));
        ops::StatusRequest sr(two_keys);
        ops::Result resp;
        EXPECT_EQ(zel__wsa_check_part_existence(&sr.rqst, &resp.text), 296001);
        EXPECT_EQ(resp.text, nullptr);
    }
    // a payload that is no gzip data
    ASSERT_TRUE(fake().script(ops::op_script("checkStatus", ops::bytes_reply("<partsStatus/>"))));
    ops::StatusRequest sr(two_keys);
    ops::Result resp;
    EXPECT_NE(zel__wsa_check_part_existence(&sr.rqst, &resp.text), 0);
    EXPECT_EQ(resp.text, nullptr);
}

// ---- direct mode ----

TEST_P(DirectPartStatus, GeometryGoesBackWithTheStatusPayloadAndIsDecoded)
{
    // Compressed once and kept, because the second request is compared with these very bytes.
    const std::string status = gzip(ops::status_document(two_keys));
    const std::string geometry_text =
        "<?xml version=\"1.0\"?><partsGeometry><parts><part mcode=\"ACME\" mpn=\"74HC00\">"
        "<package name=\"SO14\"/></part></parts></partsGeometry>";
    // The decoder has to recognise the form by itself: encrypted gzip, bare gzip and plain text
    // must lead to the same result. One encrypted case comes as an MTOM attachment instead of
    // inline base64.
    struct Case {
        const char *what;
        bool report;
        std::string reply;  // the getPartsForPartsStatus payload
        bool xop;
    } cases[] = {
        {"encrypted gzip", false, encrypted(gzip(geometry_text)), false},
        {"encrypted gzip for a report, MTOM", true, encrypted(gzip(geometry_text)), true},
        {"plain gzip", false, gzip(geometry_text), false},
        {"plain text", true, geometry_text, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(fake().reset());
        ASSERT_TRUE(fake().script(ops::op_script("checkStatus", ops::bytes_reply(status))));
        ASSERT_TRUE(fake().script(
            ops::op_script("getPartsForPartsStatus", ops::bytes_reply(c.reply, c.xop))));
        ops::StatusRequest sr(two_keys, 0, 1);
        ops::Result resp;
        // The two exports differ here in the content type they ask for, which is checked below;
        // the decoding is the same.
        int st = c.report ? zel__wsa_get_parts_geometry_for_report(&sr.rqst, &resp.text)
                          : zel__wsa_get_parts_geometry(&sr.rqst, &resp.text);
        ASSERT_EQ(st, 0);
        EXPECT_EQ(resp.str(), geometry_text);
        // The raw data are the reply before decryption and unpacking, so in the encrypted cases
        // they differ from the text returned.
        EXPECT_EQ(raw_data(), c.reply);

        std::vector<FakeRequest> second = ops::requests_of(fake(), "getPartsForPartsStatus");
        ASSERT_EQ(second.size(), 1u);
        // The status payload is passed on as it came, without unpacking and compressing it again.
        // A new compression could give other bytes for the same text.
        EXPECT_EQ(ops::payload_param(second[0]), status);
        EXPECT_EQ(ops::elements(second[0].body, "attachmentContentType"),
                  std::vector<std::string>{c.report ? "vHMZ" : "xml"});
        EXPECT_EQ(locations_of(ops::requests_of(fake(), "checkStatus").at(0)).names,
                  (std::vector<std::string>{"Site", "Corporate"}));
        // The direct mode picks its road without asking the server version, and it does not use
        // the REST service.
        EXPECT_TRUE(ops::requests_of(fake(), "getVersion").empty());
        EXPECT_TRUE(ops::requests_at(fake(), "/kdrservices/").empty());
    }
}

TEST_P(DirectPartStatus, DamagedGeometryPayloadFails)
{
    const std::string status = gzip(ops::status_document(two_keys));
    // 5000 equal letters shrink to a short stream, so the cuts and the changed byte below hit the
    // compressed data itself.
    const std::string gz = gzip(std::string(5000, 'g'));
    std::string flipped = gz;
    // An exclusive-or with a value other than zero always changes the byte, so the stream is
    // damaged for certain.
    flipped[gz.size() / 2] ^= 0x5a;
    struct Case {
        const char *what;
        std::string reply;
    } cases[] = {
        {"cut gzip", gz.substr(0, gz.size() - 9)},
        {"damaged gzip", flipped},
        {"encrypted cut gzip", encrypted(gz.substr(0, gz.size() / 2))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(fake().reset());
        ASSERT_TRUE(fake().script(ops::op_script("checkStatus", ops::bytes_reply(status))));
        ASSERT_TRUE(
            fake().script(ops::op_script("getPartsForPartsStatus", ops::bytes_reply(c.reply))));
        ops::StatusRequest sr(two_keys, 0, 1);
        ops::Result resp;
        EXPECT_NE(zel__wsa_get_parts_geometry(&sr.rqst, &resp.text), 0);
        // No part of the text that could be unpacked before the damage may reach the caller.
        EXPECT_EQ(resp.text, nullptr);
    }
}

TEST_P(DirectPartStatus, EmptyPayloadsGiveNoOutput)
{
    // Without a status payload there is nothing to carry on, so the second step is not made:
    // second_calls is 0. With a status but no geometry it is 1. The call succeeds without output
    // in the four cases.
    struct Case {
        const char *what;
        std::string status_reply, geometry_reply;
        size_t second_calls;
    } cases[] = {
        {"status without return", "{\"soap_no_return\": true}", "", 0},
        {"empty status", "{\"soap_return_b64\": \"\"}", "", 0},
        {"geometry without return", ops::bytes_reply(gzip("<s/>")), "{\"soap_no_return\": true}", 1},
        {"empty geometry", ops::bytes_reply(gzip("<s/>")), "{\"soap_return_b64\": \"\"}", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(fake().reset());
        ASSERT_TRUE(fake().script(ops::op_script("checkStatus", c.status_reply)));
        // Where no second step is expected, none is scripted.
        if (!c.geometry_reply.empty()) {
            ASSERT_TRUE(fake().script(ops::op_script("getPartsForPartsStatus", c.geometry_reply)));
        }
        ops::StatusRequest sr(two_keys);
        ops::Result resp;
        EXPECT_EQ(zel__wsa_get_parts_geometry(&sr.rqst, &resp.text), 0);
        EXPECT_EQ(resp.text, nullptr);
        EXPECT_EQ(ops::requests_of(fake(), "getPartsForPartsStatus").size(), c.second_calls);
    }
}

TEST_P(DirectPartStatus, NoRetryInTheDirectMode)
{
    // The retry is asked for and the fault is the one that triggers it in the normal mode. The
    // script has no end, so an extra attempt would be answered and show up in the count.
    ASSERT_TRUE(fake().script(
        ops::op_script("checkStatus", ops::fault_reply(unknown_server_exception), -1)));
    ops::StatusRequest sr(two_keys, 0, 1);
    ops::Result resp;
    EXPECT_EQ(zel__wsa_check_part_existence(&sr.rqst, &resp.text), 296010);
    EXPECT_EQ(zel__wsa_get_parts_geometry(&sr.rqst, &resp.text), 296010);
    // Two exports, one request each. A retry in either would make it three.
    EXPECT_EQ(ops::requests_of(fake(), "checkStatus").size(), 2u);
    EXPECT_TRUE(ops::requests_of(fake(), "getPartsForPartsStatus").empty());
}

// ---- normal mode ----

TEST_P(NormalPartStatus, RetryWithTheSiteLocationAfterAServerError)
{
    const std::string ok = "{\"kdr_document\": \"part_status\"}";
    const std::string server_error = ops::fault_reply(unknown_server_exception);
    const std::string other_fault = ops::fault_reply("internal failure");
    // In locations, one inner list stands for one expected request. In "retry succeeds" the first
    // request names Site, Corporate and Kulva and gets the server error; the second names Site
    // alone and gets the document, so the status is 0.
    struct Case {
        const char *what;
        int retry;
        std::vector<std::string> replies;
        int status;
        std::vector<std::vector<std::string>> locations;
    } cases[] = {
        {"no retry asked", 0, {server_error}, 296010, {{"Site", "Corporate", "Kulva"}}},
        {"retry succeeds", 1, {server_error, ok}, 0,
         {{"Site", "Corporate", "Kulva"}, {"Site"}}},
        {"retry fails too", 7, {server_error, server_error}, 296010,
         {{"Site", "Corporate", "Kulva"}, {"Site"}}},
        {"another failure is not retried", 1, {other_fault}, 296003,
         {{"Site", "Corporate", "Kulva"}}},
        {"success at once", 1, {ok}, 0, {{"Site", "Corporate", "Kulva"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(fake().reset());
        for (const std::string &r : c.replies)
            ASSERT_TRUE(fake().script(ops::op_script("checkStatus", r)));
        ops::StatusRequest sr(two_keys, 0, c.retry);
        ops::Result resp;
        EXPECT_EQ(zel__wsa_check_part_existence(&sr.rqst, &resp.text), c.status);
        EXPECT_EQ(resp.text != nullptr, c.status == 0);
        std::vector<FakeRequest> sent = ops::requests_of(fake(), "checkStatus");
        // Fatal, because the loop below uses the same index for both lists.
        ASSERT_EQ(sent.size(), c.locations.size());
        for (size_t i = 0; i < sent.size(); ++i) {
            Locations l = locations_of(sent[i]);
            EXPECT_EQ(l.names, c.locations[i]);
            EXPECT_TRUE(l.all_false);
        }
    }
}

TEST_P(NormalPartStatus, GeometryRoadPerServerVersionAndReportFlag)
{
    // In the normal mode the server version and the report flag choose the road. Version 5.2.0
    // without a report goes over REST; the old server or a report takes the second SOAP step.
    struct Case {
        const char *what;
        const char *version;
        bool report;
        bool rest;
    } cases[] = {
        {"old server: two SOAP steps", old_server, false, false},
        {"current server: REST", current_server, false, true},
        {"report on a current server: two SOAP steps", current_server, true, false},
        {"report on an old server", old_server, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(fake().reset());
        ASSERT_TRUE(fake().script(ops::version_script(c.version)));
        ASSERT_TRUE(fake().script(ops::op_script("checkStatus", "{\"kdr_document\": \"part_status\"}")));
        // Both roads get an answer, so a wrong choice would still produce a document. The request
        // counts below show which road was taken.
        ASSERT_TRUE(fake().script(
            ops::op_script("getPartsForPartsStatus", "{\"kdr_document\": \"geometry\"}")));
        ASSERT_TRUE(fake().script(
            ops::path_script("/kdrservices/rest/parts/get/bystatus", "{\"kdr_document\": \"geometry\"}")));
        ops::StatusRequest sr(two_keys, 0, 1);
        ops::Result resp;
        int st = c.report ? zel__wsa_get_parts_geometry_for_report(&sr.rqst, &resp.text)
                          : zel__wsa_get_parts_geometry(&sr.rqst, &resp.text);
        ASSERT_EQ(st, 0);
        EXPECT_NE(resp.str().find("<partsGeometry><parts><part mcode=\"ACME\" mpn=\"74HC00\""),
                  std::string::npos)
            << resp.str();
        EXPECT_NE(resp.str().find("mpn=\"SN74LS04N\""), std::string::npos);
        // the gate makes its own version call
        EXPECT_EQ(ops::requests_of(fake(), "getVersion").size(), 1u);
        EXPECT_EQ(ops::requests_of(fake(), "checkStatus").size(), 1u);
        std::vector<FakeRequest> rest = ops::requests_at(fake(), "/kdrservices/rest/parts/get/bystatus");
        std::vector<FakeRequest> second = ops::requests_of(fake(), "getPartsForPartsStatus");
        EXPECT_EQ(rest.size(), c.rest ? 1u : 0u);
        EXPECT_EQ(second.size(), c.rest ? 0u : 1u);
        if (c.rest) {
            ASSERT_EQ(rest.size(), 1u);
            EXPECT_EQ(rest[0].method, "POST");
            // The body is a JSON array with one object per part, in the order of the status
            // document. Each object also carries the location at which the part was found.
            EXPECT_EQ(rest[0].body,
                      "[{\"mpn\":\"74HC00\",\"mcode\":\"ACME\",\"location\":{\"id\":1,\"location\":"
                      "\"Site\"}},{\"mpn\":\"SN74LS04N\",\"mcode\":\"TI\",\"location\":{\"id\":1,"
                      "\"location\":\"Site\"}}]");
        } else {
            ASSERT_EQ(second.size(), 1u);
            // the legacy road sends the configured content type
            EXPECT_EQ(ops::elements(second[0].body, "attachmentContentType"),
                      ops::elements(ops::requests_of(fake(), "checkStatus")[0].body,
                                    "attachmentContentType"));
            // The second SOAP step carries the status document in compressed form, so it is
            // unpacked before the root element is looked for.
            EXPECT_EQ(ops::gunzip(ops::payload_param(second[0])).find("<partsStatus>") !=
                          std::string::npos,
                      true);
        }
        // the last raw reply is the road's undecoded payload
        EXPECT_EQ(ops::gunzip(raw_data()), resp.str());
    }
}

TEST_P(NormalPartStatus, EmptyPayloadsPerRoad)
{
    // The same missing status gives different codes: 296003 on the two-step road and 296001 on the
    // REST road. A status document that names no parts is no error but a success without text.
    struct Case {
        const char *what;
        const char *version;
        std::string status_reply;
        std::string geometry_reply;
        int status;
    } cases[] = {
        {"two steps, status without return", old_server, "{\"soap_no_return\": true}", "", 296003},
        {"two steps, empty status", old_server, "{\"soap_return_b64\": \"\"}", "", 296003},
        {"two steps, geometry without return", old_server, "{\"kdr_document\": \"part_status\"}",
         "{\"soap_no_return\": true}", 0},
        {"REST, status without return", current_server, "{\"soap_no_return\": true}", "", 296001},
        {"REST, status without keys", current_server,
         ops::bytes_reply(gzip("<?xml version=\"1.0\"?><partsStatus><parts/></partsStatus>")), "",
         0},
        {"REST, empty status document", current_server, ops::bytes_reply(gzip("")), "", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(fake().reset());
        ASSERT_TRUE(fake().script(ops::version_script(c.version)));
        ASSERT_TRUE(fake().script(ops::op_script("checkStatus", c.status_reply)));
        // An empty string marks the cases that must end before the second step.
        if (!c.geometry_reply.empty()) {
            ASSERT_TRUE(fake().script(ops::op_script("getPartsForPartsStatus", c.geometry_reply)));
        }
        ops::StatusRequest sr(two_keys);
        ops::Result resp;
        EXPECT_EQ(zel__wsa_get_parts_geometry(&sr.rqst, &resp.text), c.status);
        EXPECT_EQ(resp.text, nullptr);
        // With no keys to ask for, the REST service is not called, not even with an empty list.
        EXPECT_TRUE(ops::requests_at(fake(), "/kdrservices/").empty());
    }
}

TEST_P(NormalPartStatus, MoreKeysInTheStatusDocumentThanAsked)
{
    // The document names five parts where four were asked for. The REST road accepts at most as
    // many keys as the request has, so five are refused with 296001 before anything is sent.
    const Keys five = {{"A", "1"}, {"B", "2"}, {"C", "3"}, {"D", "4"}, {"E", "5"}};
    const Keys four(five.begin(), five.begin() + 4);
    ASSERT_TRUE(fake().script(ops::op_script("checkStatus",
                                             ops::bytes_reply(gzip(ops::status_document(five))))));
    ops::StatusRequest sr(four);
    ops::Result resp;
    EXPECT_EQ(zel__wsa_get_parts_geometry(&sr.rqst, &resp.text), 296001);
    EXPECT_EQ(resp.text, nullptr);
    EXPECT_TRUE(ops::requests_at(fake(), "/kdrservices/").empty());

    // as many as asked: the keys of the document, with their locations
    ASSERT_TRUE(fake().reset());
    ASSERT_TRUE(fake().script(ops::version_script(current_server)));
    ASSERT_TRUE(fake().script(ops::op_script("checkStatus",
                                             ops::bytes_reply(gzip(ops::status_document(four))))));
    ASSERT_TRUE(fake().script(
        ops::path_script("/kdrservices/rest/parts/get/bystatus", "{\"body\": \"<geometry/>\"}")));
    // The output is null after the refusal above, so the same holder can be used again.
    ASSERT_EQ(zel__wsa_get_parts_geometry(&sr.rqst, &resp.text), 0);
    EXPECT_EQ(resp.str(), "<geometry/>");
    std::vector<FakeRequest> rest = ops::requests_at(fake(), "/kdrservices/rest/parts/get/bystatus");
    ASSERT_EQ(rest.size(), 1u);
    // The location comes from the document and not from the request, which has no such field: the
    // second part was found at Corporate, id 2.
    EXPECT_NE(rest[0].body.find("{\"mpn\":\"2\",\"mcode\":\"B\",\"location\":{\"id\":2,"
                                "\"location\":\"Corporate\"}}"),
              std::string::npos)
        << rest[0].body;
    EXPECT_NE(rest[0].body.find("\"location\":{\"id\":3,\"location\":\"Kulva\"}"),
              std::string::npos);
}

TEST_P(NormalPartStatus, RestFailureIsPassedOn)
{
    // The version answer comes from the fixture and names a current server, which leads this call
    // to REST.
    ASSERT_TRUE(fake().script(ops::op_script("checkStatus", "{\"kdr_document\": \"part_status\"}")));
    ASSERT_TRUE(fake().script(ops::path_script("/kdrservices/rest/parts/get/bystatus",
                                               "{\"status\": 500, \"body\": \"down\"}")));
    ops::StatusRequest sr(two_keys);
    ops::Result resp;
    int st = zel__wsa_get_parts_geometry(&sr.rqst, &resp.text);
    // REST failures lie in the range 293000 to 293999, apart from the 296xxx codes of the SOAP
    // steps. The exact code is left open.
    EXPECT_GE(st, 293000);
    EXPECT_LT(st, 294000);
    EXPECT_EQ(resp.text, nullptr);
}

// ---- allocation failures and kept-alive connections ----

TEST_P(PartStatus, EachAllocationFailingInTurn)
{
    using Export = int (*)(PartStatusRequest *, char **);
    // In the normal mode the rows cover the roads with different allocations: one SOAP step, SOAP
    // then REST, and two SOAP steps.
    struct Case {
        const char *what;
        Export e;
        const char *version;
    } cases[] = {
        {"existence", zel__wsa_check_part_existence, current_server},
        {"geometry", zel__wsa_get_parts_geometry, current_server},
        {"geometry, old server", zel__wsa_get_parts_geometry, old_server},
        {"geometry for a report", zel__wsa_get_parts_geometry_for_report, current_server},
    };
    for (const Case &c : cases) {
        // The direct mode does not ask the version, so the old-server row would only repeat the
        // one before it. The pointers can be compared because the rows hold the constant itself.
        if (direct() && c.version == old_server)
            continue;
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(fake().reset());
        ASSERT_TRUE(fake().script(ops::version_script(c.version)));
        // Answers without end, since the number of rounds that get as far as a request is not
        // known beforehand.
        ASSERT_TRUE(fake().script(ops::op_script("checkStatus", "{\"kdr_document\": \"part_status\"}", -1)));
        ASSERT_TRUE(fake().script(ops::op_script(
            "getPartsForPartsStatus",
            direct() ? ops::bytes_reply(encrypted(gzip("<geometry/>"))) : "{\"kdr_document\": \"geometry\"}",
            -1)));
        ASSERT_TRUE(fake().script(ops::path_script("/kdrservices/rest/parts/get/bystatus",
                                                   "{\"kdr_document\": \"geometry\"}", -1)));
        // The stored raw reply occupies a block. It is dropped before counting here and after each
        // call, so that the block counts show leaks and nothing else.
        zel_wsa_clear_raw_reply();
        const long live = pfm_test_live_blocks();
        for (int n = 1;; ++n) {
            SCOPED_TRACE(n);
            ops::StatusRequest sr(two_keys);
            char *resp = nullptr;
            pfm_test_fail_nth_alloc(n);
            int status = c.e(&sr.rqst, &resp);
            // Switched off before the next library call, which could otherwise use up the pending
            // failure.
            pfm_test_fail_nth_alloc(0);
            zel_wsa_clear_raw_reply();
            if (status == 0) {
                ASSERT_NE(resp, nullptr);
                pfm__mem_free(resp, 1, __FILE__, __LINE__);
                EXPECT_EQ(pfm_test_live_blocks(), live);
                break;
            }
            // Two codes are accepted, because the failure is reported differently depending on the
            // layer in which the allocation was made.
            EXPECT_TRUE(status == 296002 || status == 2) << status;
            EXPECT_EQ(resp, nullptr);
            EXPECT_EQ(pfm_test_live_blocks(), live);
            // An upper limit for the rounds, higher than in the find tests, since these roads can
            // make two requests per call.
            ASSERT_LT(n, 200);
        }
    }
}

TEST_P(PartStatus, AFaultOnAKeptAliveConnectionDoesNotPoisonTheNext)
{
    // Six replies for six calls: a good one, a fault, a connection cut after the headers, one cut
    // without a reply, a body that is no SOAP, and a good one again.
    ASSERT_TRUE(fake().script(ops::op_script("checkStatus", "{\"kdr_document\": \"part_status\"}")));
    ASSERT_TRUE(fake().script(ops::op_script("checkStatus", ops::fault_reply("internal failure"))));
    ASSERT_TRUE(fake().script(ops::op_script("checkStatus", "{\"drop_after_headers\": true}")));
    ASSERT_TRUE(fake().script(ops::op_script("checkStatus", "{\"drop\": true}")));
    ASSERT_TRUE(fake().script(ops::op_script("checkStatus", "{\"body\": \"nonsense\"}")));
    ASSERT_TRUE(fake().script(ops::op_script("checkStatus", "{\"kdr_document\": \"part_status\"}")));
    ops::StatusRequest sr(two_keys);
    std::vector<int> statuses;
    for (int i = 0; i < 6; ++i) {
        ops::Result resp;
        statuses.push_back(zel__wsa_check_part_existence(&sr.rqst, &resp.text));
        // Text and success must go together: a failed call leaves no output and a successful one
        // has some.
        EXPECT_EQ(resp.text != nullptr, statuses.back() == 0);
    }
    EXPECT_EQ(statuses.front(), 0);
    EXPECT_EQ(statuses.back(), 0);
    for (size_t i = 1; i + 1 < statuses.size(); ++i)
        EXPECT_NE(statuses[i], 0) << i;
    // One request per call, so the library does not resend by itself after a broken connection.
    EXPECT_EQ(ops::requests_of(fake(), "checkStatus").size(), 6u);
}

TEST_P(PartStatus, StalledOrDroppedSecondStep)
{
    // The shorter timeout takes effect by a new start, which also needs a version answer of its
    // own.
    zel__wsa_close();
    ops::init_library(GetParam(), install_, "1");
    ASSERT_TRUE(fake().script(ops::version_script(old_server)));
    const std::string geometry = "{\"kdr_document\": \"geometry\"}";
    // The first step keeps succeeding, so the three failures below come from the second step.
    ASSERT_TRUE(fake().script(ops::op_script("checkStatus", "{\"kdr_document\": \"part_status\"}", -1)));
    // The first reply is held back for 2500 ms against a timeout of 1 s; the other two break the
    // connection before and after the headers.
    for (const char *reply : {"{\"delay_ms\": 2500}", "{\"drop\": true}", "{\"drop_after_headers\": true}"})
        ASSERT_TRUE(fake().script(ops::op_script("getPartsForPartsStatus", reply)));
    ASSERT_TRUE(fake().script(ops::op_script("getPartsForPartsStatus", geometry)));
    ops::StatusRequest sr(two_keys);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ops::Result resp;
        // The report export is used because it takes the two SOAP steps in both modes, so the
        // scripts fit either one.
        EXPECT_NE(zel__wsa_get_parts_geometry_for_report(&sr.rqst, &resp.text), 0);
        EXPECT_EQ(resp.text, nullptr);
    }
    ops::Result resp;
    // The fourth call must not pick up what is left of the late or broken replies.
    ASSERT_EQ(zel__wsa_get_parts_geometry_for_report(&sr.rqst, &resp.text), 0);
    EXPECT_NE(resp.str().find("<partsGeometry>"), std::string::npos);
    EXPECT_EQ(ops::requests_of(fake(), "getPartsForPartsStatus").size(), 4u);
}

// The two derived suites below need an instantiation of their own, since parameters are bound to a
// suite and not inherited from its base.
INSTANTIATE_TEST_SUITE_P(Modes, PartStatus, ::testing::Values(Mode::direct, Mode::normal),
                         [](const auto &info) {
                             return info.param == Mode::direct ? "direct" : "normal";
                         });
INSTANTIATE_TEST_SUITE_P(Direct, DirectPartStatus, ::testing::Values(Mode::direct));
INSTANTIATE_TEST_SUITE_P(Normal, NormalPartStatus, ::testing::Values(Mode::normal));

}  // namespace

int main(int argc, char **argv)
{
    // The Qt application object is created before the first test and lives until the last one has
    // ended. This is why the binary has its own main and does not use the one of the test
    // framework.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
