// Part metadata, the extended part searches with and without filters, and the
// temporary parts, on every road, against the fake KDR service.
#include <cstring>

#include <QCoreApplication>

#include "ops_fixture.h"
#include "pfm.h"
#include "pfm_test.h"
#include "zel_kdr_text.h"
#include "zel_wsa_internal.h"

using namespace ops;
using fake_kdr::FakeRequest;

namespace {

const std::string kDoc = "<parts><part guid=\"p1\" mpn=\"SN74\"/></parts>";
// Both kinds of search post to this one path; the filtersXml member of the body tells them apart.
const std::string kRestSearch = "/kdrservices/rest/remote/parts/search";

// As the version is compared by pointer in is_rest, a road has to be given kOldServer or
// kCurrentServer themselves.
struct Road {
    const char *name;
    Mode mode;
    const char *version;
};

// The first row with the id decides. An id that has no row counts as not built.
bool legacy_built(int call_id)
{
    for (const ZelCallRow &row : soap_call_table)
        if (row.call_id == call_id)
            return row.legacy.stub != nullptr;
    return false;
}

// The roads of the searches: direct mode (any server), REST (normal mode,
// current server) and the legacy service (normal mode, old server) once its
// client is built.
std::vector<Road> search_roads()
{
    // Direct mode is listed with both versions to show that the searches send the same request
    // whatever the server reports.
    std::vector<Road> r = {{"direct", Mode::Direct, kCurrentServer},
                           {"direct_old", Mode::Direct, kOldServer},
                           {"rest", Mode::Normal, kCurrentServer}};
    // Without a stub for call 12 the list keeps three roads and the legacy cases simply do not
    // run; no test is reported as skipped.
    if (legacy_built(12))
        r.push_back({"legacy", Mode::Normal, kOldServer});
    return r;
}
bool is_rest(const Road &road) { return road.mode == Mode::Normal && road.version == kCurrentServer; }

// Builds a filter that carries one value. The texts must fit the fixed arrays with their
// terminators, since strcpy does not check; the callers pass short literals.
PartFilter filter(int category, const char *name, const char *value, int predicate = 0)
{
    PartFilter f;
    // Zeroes the members that are not set below, so that the filter holds no stray stack contents.
    std::memset(&f, 0, sizeof f);
    f.category = category;
    std::strcpy(f.name, name);
    std::strcpy(f.value, value);
    f.val_num = 1;
    f.predicate = predicate;
    return f;
}

// Runs the library's own converter, so the searches are checked for sending its document
// unchanged; the wording of that document is not tested here.
std::string document_of(PartFilter *filters, int n)
{
    char *text = nullptr;
    EXPECT_EQ(zel_wsa_filters_to_xml(filters, n, &text), 0);
    // A failed conversion may leave text null; the failure is already recorded and an empty string
    // goes on. The text is copied before the converter's buffer is released.
    std::string r = text ? text : "";
    PFM_FREE(text);
    return r;
}

// The body is compared as exact text, so member order and spacing matter. For SN74, TI, 25 and
// null it reads
// {"mpn":"SN74","mcode":"TI","maxResults":25,"fields":null,"filtersXml":null,"mcodeRegex":false}.
// The filters are inserted as they are, so the caller passes null or a string already quoted and
// escaped; mpn and mcode must need no escaping.
std::string rest_body(const std::string &mpn, const std::string &mcode, int max,
                      const std::string &filters_json)
{
    return "{\"mpn\":\"" + mpn + "\",\"mcode\":\"" + mcode + "\",\"maxResults\":" +
           std::to_string(max) + ",\"fields\":null,\"filtersXml\":" + filters_json +
           ",\"mcodeRegex\":false}";
}

class PartSearches : public Ops {
protected:
    void answer_searches()
    {
        // All the search answers are scripted whatever the road, so a request to the wrong
        // operation is exposed by only_request rather than by an error from the service.
        on_op("searchPart", gzip_reply(kDoc));
        on_op("searchPartWithConstraints", gzip_reply(kDoc));
        on_path(kRestSearch, gzip_body(kDoc));
    }
    // The one request sent, with its operation or REST path checked.
    FakeRequest only_request(const Road &road, const char *op)
    {
        std::vector<FakeRequest> s = sent();
        // A function that returns a value cannot use the fatal ASSERT forms. It records the
        // failure and hands back an empty request, which then fails the caller's comparisons
        // without an access out of range.
        EXPECT_EQ(s.size(), 1u);
        if (s.empty())
            return FakeRequest();
        // A REST request has no operation name, so op is ignored on that road and callers may pass
        // an empty string.
        if (is_rest(road)) {
            EXPECT_EQ(s[0].method, "POST");
            EXPECT_EQ(s[0].path, kRestSearch);
        } else {
            EXPECT_EQ(s[0].op, op);
            // The content type is fixed for the direct client, while the legacy client takes it
            // from the shared request descriptor.
            EXPECT_EQ(elements(s[0].body, "attachmentContentType"),
                      std::vector<std::string>{road.mode == Mode::Direct
                                                   ? "xml"
                                                   : request_descriptor.attachment_content_type});
        }
        return s[0];
    }
    // The SOAP parameters param1 .. paramN, each present once.
    static std::vector<std::string> params(const FakeRequest &r, int n)
    {
        // A missing parameter becomes a marker text, so the result has n entries in any case and
        // callers can index it without a check.
        std::vector<std::string> v;
        for (int i = 1; i <= n; ++i) {
            std::vector<std::string> e = elements(r.body, "param" + std::to_string(i));
            EXPECT_EQ(e.size(), 1u) << i;
            v.push_back(e.empty() ? "(absent)" : e[0]);
        }
        return v;
    }
};

TEST_F(PartSearches, SearchOnEveryRoad)
{
    const std::string mpn70(70, 'M');
    // The manufacturer part number is limited to 64 bytes, not characters.
    const std::string mpn64(64, 'M');
    // Worked sizes: 63 M plus a two-byte character and another M is 66 bytes; a cut at 64 would
    // split the character, so 63 bytes remain. 62 M plus a three-byte character is 65 bytes and
    // falls back to 62. 62 M plus a two-byte character is exactly 64 and passes whole.
    struct Case {
        const char *name;
        std::string mpn;
        std::string mpn_sent;
        bool cut_logged;
    } cases[] = {{"plain", "SN74", "SN74", false},
                 {"70 characters", mpn70, mpn64, true},
                 // the cut keeps whole UTF-8 characters
                 {"64th byte starts a character", std::string(63, 'M') + "\xC3\xA9M",
                  std::string(63, 'M'), true},
                 {"64th byte inside a character", std::string(62, 'M') + "\xE2\x82\xAC",
                  std::string(62, 'M'), true},
                 {"64 bytes ending on a character", std::string(62, 'M') + "\xC3\xA9",
                  std::string(62, 'M') + "\xC3\xA9", false}};
    for (const Road &road : search_roads()) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(road.name) + " " + c.name);
            start(road.mode, road.version);
            answer_searches();
            // The search must replace this buffer with its own result, not merely fill in a null
            // pointer.
            char *resp = PFM_STRDUP("held");
            ASSERT_EQ(zel__wsa_extend_search_part("TI", c.mpn.c_str(), 25, &resp), 0);
            EXPECT_EQ(text_of(resp), kDoc);
            FakeRequest r = only_request(road, "searchPart");
            if (is_rest(road))
                EXPECT_EQ(r.body, rest_body(c.mpn_sent, "TI", 25, "null"));
            else
                EXPECT_EQ(params(r, 3), (std::vector<std::string>{c.mpn_sent, "TI", "25"}));
            // The log entry must appear with a cut and be absent without one. This needs an empty
            // log at the start of each round, because the last case follows cut ones.
            EXPECT_EQ(log_text().find("INTERNAL") != std::string::npos, c.cut_logged);
            EXPECT_EQ(raw(), gzip(kDoc));
            zel__wsa_close();
        }
    }
}

// Zero is a legal limit for REST. On the SOAP roads it is refused before a request goes out,
// together with an empty manufacturer code and a missing part number.
TEST_F(PartSearches, LargestNumberOfZero)
{
    for (const Road &road : search_roads()) {
        SCOPED_TRACE(road.name);
        start(road.mode, road.version);
        answer_searches();
        char *resp = nullptr;
        PartFilter f = filter(0, "mpn", "SN74");
        if (is_rest(road)) {
            // sent as it is
            ASSERT_EQ(zel__wsa_extend_search_part("TI", "SN74", 0, &resp), 0);
            EXPECT_EQ(text_of(resp), kDoc);
            // The zero must appear in the body as a number; it is not replaced by a default or
            // left out.
            EXPECT_EQ(only_request(road, "").body, rest_body("SN74", "TI", 0, "null"));
        } else {
            EXPECT_EQ(zel__wsa_extend_search_part("TI", "SN74", 0, &resp), ZEL_BAD_ARG);
            EXPECT_EQ(zel__wsa_extend_search_part_constrains("TI", "SN74", 0, &f, 1, &resp),
                      ZEL_BAD_ARG);
            EXPECT_EQ(zel__wsa_extend_search_part("", "SN74", 5, &resp), ZEL_BAD_ARG);
            EXPECT_EQ(zel__wsa_extend_search_part("TI", nullptr, 5, &resp), ZEL_BAD_ARG);
            EXPECT_EQ(resp, nullptr);
            EXPECT_TRUE(sent().empty());
        }
        zel__wsa_close();
    }
}

TEST_F(PartSearches, ConstrainedSearchOnEveryRoad)
{
    // The value A&B contains a character that XML must escape, and the filters differ in category
    // and predicate, so the document is more than a trivial one.
    PartFilter filters[] = {filter(3, "pitch", "0.5"), filter(0, "mpn", "A&B", 1)};
    const std::string mpn70(70, 'M');
    const std::string mpn64(64, 'M');
    for (const Road &road : search_roads()) {
        // The array is passed in both rounds, so with n = 0 it is the count alone that turns the
        // filters off.
        for (int n : {2, 0}) {
            SCOPED_TRACE(std::string(road.name) + " n=" + std::to_string(n));
            start(road.mode, road.version);
            answer_searches();
            char *resp = nullptr;
            // The long part number shows that the 64-byte cut applies to this search as well as to
            // the plain one.
            ASSERT_EQ(zel__wsa_extend_search_part_constrains("TI", mpn70.c_str(), 25, filters, n,
                                                             &resp),
                      0);
            EXPECT_EQ(text_of(resp), kDoc);
            EXPECT_NE(log_text().find("INTERNAL"), std::string::npos) << "the cut is logged";
            const std::string document = document_of(filters, n);
            if (is_rest(road)) {
                // the document even without filters
                FakeRequest r = only_request(road, "");
                // The XML document is carried as a JSON string, hence the second escaping on top
                // of that of the XML itself.
                EXPECT_EQ(r.body, rest_body(mpn64, "TI", 25,
                                            "\"" + zel_rest_escape_json(document) + "\""));
            } else if (n > 0) {
                FakeRequest r = only_request(road, "searchPartWithConstraints");
                // The filter document takes the third place and moves the largest count to the
                // fourth, whereas the plain search has the count third.
                std::vector<std::string> p = params(r, 4);
                EXPECT_EQ(p[0], mpn64);
                EXPECT_EQ(p[1], "TI");
                // Compared after unpacking, so the test does not depend on the compressed bytes.
                EXPECT_EQ(gunzip64(p[2]), document);
                EXPECT_EQ(p[3], "25");
            } else {
                // no filters: the plain search
                FakeRequest r = only_request(road, "searchPart");
                EXPECT_EQ(params(r, 3), (std::vector<std::string>{mpn64, "TI", "25"}));
            }
            EXPECT_EQ(raw(), gzip(kDoc));
            zel__wsa_close();
        }
    }
}

TEST_F(PartSearches, ConstrainedSearchRefusesBadFilters)
{
    // The category 9 is what makes this filter bad; its name and value are ordinary.
    PartFilter bad = filter(9, "mpn", "x");
    for (const Road &road : search_roads()) {
        SCOPED_TRACE(road.name);
        start(road.mode, road.version);
        answer_searches();
        // A refused call still has to release the caller's buffer and null the pointer, as a
        // successful one would.
        char *resp = PFM_STRDUP("held");
        EXPECT_EQ(zel__wsa_extend_search_part_constrains("TI", "SN74", 5, &bad, 1, &resp),
                  ZEL_BAD_ARG);
        EXPECT_EQ(resp, nullptr);
        // A null array is refused as soon as the count promises an entry.
        EXPECT_EQ(zel__wsa_extend_search_part_constrains("TI", "SN74", 5, nullptr, 1, &resp),
                  ZEL_BAD_ARG);
        EXPECT_TRUE(sent().empty());
        zel__wsa_close();
    }
}

TEST_F(PartSearches, MetadataSendsTheEmptyParameter)
{
    for (Mode mode : {Mode::Direct, Mode::Normal}) {
        SCOPED_TRACE(mode == Mode::Direct ? "direct" : "normal");
        expect_metadata_road(mode, "getPartMetaData", zel__wsa_get_part_metadata);
    }
}

TEST_F(PartSearches, TemporaryPartsHaveNoDirectClient)
{
    start(Mode::Direct, kCurrentServer);
    // With valid arguments the missing direct client is what gets reported, and nothing is sent.
    EXPECT_EQ(zel__wsa_extend_add_temp_part("TI", "L1", "TI", "R1"), ZEL_NO_DIRECT_CLIENT);
    EXPECT_TRUE(sent().empty());
    // Bad arguments win over the missing client, so they are checked first.
    EXPECT_EQ(zel__wsa_extend_add_temp_part("TI", "", "TI", "R1"), ZEL_BAD_ARG);
    EXPECT_EQ(zel__wsa_add_temp_part("TI", "SN74", ""), ZEL_BAD_ARG);
    // One byte over the limit. A temporary part is refused here, while a search would cut the same
    // part number to 64 bytes and go on.
    const std::string long65(65, 'x');
    EXPECT_EQ(zel__wsa_add_temp_part("TI", long65.c_str(), "SO8"), ZEL_BAD_ARG);
    EXPECT_TRUE(sent().empty());
}

TEST_F(PartSearches, Offline)
{
    PartFilter f = filter(0, "mpn", "SN74");
    for (const Road &road : search_roads()) {
        SCOPED_TRACE(road.name);
        start(road.mode, road.version);
        zel__wsa_set_kdr_offline(1);
        // The baseline for the three held buffers below. The count must return to it, which shows
        // that going offline does not skip their release.
        const long live = pfm_test_live_blocks();
        char *resp = PFM_STRDUP("held");
        EXPECT_EQ(zel__wsa_get_part_metadata(&resp), 0);
        EXPECT_EQ(resp, nullptr);
        resp = PFM_STRDUP("held");
        EXPECT_EQ(zel__wsa_extend_search_part("TI", "SN74", 5, &resp), 0);
        EXPECT_EQ(resp, nullptr);
        resp = PFM_STRDUP("held");
        EXPECT_EQ(zel__wsa_extend_search_part_constrains("TI", "SN74", 5, &f, 1, &resp), 0);
        EXPECT_EQ(resp, nullptr);
        EXPECT_EQ(pfm_test_live_blocks(), live) << "held buffers released";
        // The calls without an output report success as well, although no part was added: offline,
        // 0 does not mean that the service did the work.
        EXPECT_EQ(zel__wsa_add_temp_part("TI", "SN74", "SO8"), 0);
        EXPECT_EQ(zel__wsa_extend_add_temp_part("TI", "L1", "TI", "R1"), 0);
        // outputs are checked first
        EXPECT_EQ(zel__wsa_get_part_metadata(nullptr), ZEL_BAD_ARG);
        EXPECT_EQ(zel__wsa_extend_search_part("TI", "SN74", 5, nullptr), ZEL_BAD_ARG);
        // A small non-null address, to be refused by value because writing through it would crash.
        EXPECT_EQ(zel__wsa_extend_search_part_constrains("TI", "SN74", 5, &f, 1,
                                                         reinterpret_cast<char **>(16)),
                  ZEL_BAD_ARG);
        EXPECT_TRUE(sent(true).empty());
        zel__wsa_close();
    }
}

TEST_F(PartSearches, RepliesThatCarryNoDocument)
{
    // As in the package tests, -1 marks the case without one exact status. A fault whose text
    // names no known exception is reported as a communication failure.
    struct Case {
        const char *name;
        std::string response;
        int status;
    } cases[] = {
        {"no return", "{\"soap_no_return\": true}", 0},
        {"fault", "{\"soap_fault\": {\"string\": \"internal\"}}", ZEL_COMM_FAILURE},
        {"dropped", "{\"drop\": true}", ZEL_COMM_FAILURE},
        {"stalled", "{\"delay_ms\": 2500}", ZEL_COMM_FAILURE},
        {"not gzip", "{\"soap_return_b64\": \"" + fake_kdr::base64_encode("\x1f\x8bnot gzip") + "\"}",
         -1},
    };
    // Shorter than the 2500 ms of the stalled case, so that the wait ends in a failure and not in
    // a late answer.
    set_env("KDR_SERVICE_TIMEOUT", "1");
    start(Mode::Direct, kCurrentServer);
    PartFilter f = filter(0, "mpn", "SN74");
    for (const Case &c : cases) {
        for (int which = 0; which < 3; ++which) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(which));
            ASSERT_TRUE(fake().reset());
            // The session outlives the reset, but the scripted version does not, so it is given
            // again together with the answers of the case.
            on_op("getVersion", "{\"soap_return\": [\"5.2.0-a-b-2.0\"]}");
            on_op("searchPart", c.response);
            on_op("searchPartWithConstraints", c.response);
            on_op("getPartMetaData", c.response);
            char *resp = PFM_STRDUP("held");
            const int status =
                which == 0   ? zel__wsa_extend_search_part("TI", "SN74", 5, &resp)
                : which == 1 ? zel__wsa_extend_search_part_constrains("TI", "SN74", 5, &f, 1, &resp)
                             : zel__wsa_get_part_metadata(&resp);
            // A status that is exact goes with a null output, and that includes 0: a reply without
            // a return value is a success with no document.
            if (c.status >= 0) {
                EXPECT_EQ(status, c.status);
                EXPECT_EQ(resp, nullptr);
            } else if (which < 2) {
                // the direct searches decode: what is not gzip comes out as received
                EXPECT_EQ(status, 0);
                EXPECT_EQ(text_of(resp), "\x1f\x8bnot gzip");
            } else {
                // The metadata call, in contrast, treats bytes it cannot unpack as a failure and
                // leaves no output.
                EXPECT_NE(status, 0);
                EXPECT_EQ(resp, nullptr);
            }
            // A failure may have marked the client offline or disconnected. Without this the next
            // round would return 0 and send nothing.
            zel__wsa_set_kdr_offline(0);
            zel_flags.connected = 1;
        }
    }
}

TEST_F(PartSearches, FaultOnAKeptAliveConnection)
{
    for (const Road &road : search_roads()) {
        SCOPED_TRACE(road.name);
        start(road.mode, road.version);
        answer_searches();
        char *resp = nullptr;
        ASSERT_EQ(zel__wsa_extend_search_part("TI", "SN74", 5, &resp), 0);
        text_of(resp);
        ASSERT_TRUE(fake().reset());
        // Answers with the road's own version, so the second and third search stay on the road
        // under test.
        on_op("getVersion", "{\"soap_return\": [" + fake_kdr::json_quote(road.version) + "]}");
        // The substring drops the opening brace of the reply object, so the drop flag becomes its
        // first member.
        const std::string cut = "{\"drop_after_headers\": true, " + gzip_reply(kDoc).substr(1);
        // Good for one request; the lasting answers scripted afterwards serve the search that
        // follows the failure.
        on_op("searchPart", cut, 1);
        on_path(kRestSearch, "{\"drop_after_headers\": true, " + gzip_body(kDoc).substr(1), 1);
        answer_searches();
        // The lost answer must surface as an error. A hidden retry would meet a whole answer and
        // return 0.
        EXPECT_NE(zel__wsa_extend_search_part("TI", "SN74", 5, &resp), 0);
        EXPECT_EQ(resp, nullptr);
        zel__wsa_set_kdr_offline(0);
        zel_flags.connected = 1;
        ASSERT_EQ(zel__wsa_extend_search_part("TI", "SN74", 5, &resp), 0);
        EXPECT_EQ(text_of(resp), kDoc);
        zel__wsa_close();
    }
}

TEST_F(PartSearches, EachAllocationFailingInTurn)
{
    PartFilter f = filter(0, "mpn", "SN74");
    // Over the limit on purpose, so the allocations made while cutting the part number take their
    // turn at failing too.
    const std::string mpn70(70, 'M');
    for (const Road &road : search_roads()) {
        start(road.mode, road.version);
        answer_searches();
        on_op("getPartMetaData", gzip_reply("<meta/>"));
        for (int which = 0; which < 3; ++which) {
            // In normal mode the metadata call needs the legacy client of call 5, even on the road
            // where the searches use REST, so the mode alone is tested and not the version.
            if (which == 2 && road.mode == Mode::Normal && !legacy_built(5))
                continue;
            SCOPED_TRACE(std::string(road.name) + " " + std::to_string(which));
            auto run = [&](char **resp) {
                return which == 0 ? zel__wsa_extend_search_part("TI", mpn70.c_str(), 5, resp)
                       : which == 1
                           ? zel__wsa_extend_search_part_constrains("TI", "SN74", 5, &f, 1, resp)
                           : zel__wsa_get_part_metadata(resp);
            };
            each_allocation_failing(run);
        }
        zel__wsa_close();
    }
}

}  // namespace

int main(int argc, char **argv)
{
    // Must exist before the first test runs and outlast the last one; it is destroyed when main
    // returns.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
