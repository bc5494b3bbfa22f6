// Replies built to exhaust the client: deep nesting, gzip members the
// trailer does not announce, lengths that are no lengths, Bodies that hold
// nothing. Each is refused or read in full, and the process lives on.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fake_kdr.h"
#include "pfm.h"
#include "pfm_test.h"
#include "private_network.h"
#include "rest_support.h"
#include "support.h"
#include "zel_kdr_entry.h"
#include "zel_kdr_status.h"
#include "zel_proc_parsers.h"
#include "zel_wsa_internal.h"

using fake_kdr::FakeKdr;
using fake_kdr::FakeRequest;

namespace {

// Puts depth opening brackets before inner and as many closing ones after it, so nested_json(2)
// gives "[[1]]" and the text grows by two bytes a level.
std::string nested_json(int depth, const std::string &inner = "1")
{
    return std::string(static_cast<size_t>(depth), '[') + inner +
           std::string(static_cast<size_t>(depth), ']');
}

// The one valid part stands ahead of the nest, so a reader that stopped at the depth limit would
// already have met it. The status and parts elements add two levels: depth 50 reaches 52, still
// under 64.
std::string nested_status_xml(int depth)
{
    std::string open, close;
    for (int i = 0; i < depth; ++i) {
        open += "<n>";
        close += "</n>";
    }
    return "<?xml version=\"1.0\"?><status><parts><part mpn=\"M\" mcode=\"C\" location=\"Site\"/>" +
           open + close + "</parts></status>";
}

}  // namespace

// Accepted and refused replies go through the same rows and result. Only the last case carries a
// matchType, so keep it last: the check after the loop reads what it left in rows[0].
TEST(HostileReplies, JsonNestingIsBoundedBeforeParsing)
{
    PartValidationResult rows[2];
    std::memset(rows, 0, sizeof rows);
    BomValidationResult result{};
    result.parts = rows;
    struct {
        std::string reply;
        int status;
    } cases[] = {
        {nested_json(10000), KDR_BAD_ARG},          // 20 KB of brackets
        {"{\"parts\":" + nested_json(100000) + "}", KDR_BAD_ARG},
        {std::string(200000, '{'), KDR_BAD_ARG},    // not even closed
        {nested_json(60), 0},                        // deep, still a reply
        // brackets inside strings do not count
        {"{\"parts\":[{\"mpn\":\"" + std::string(5000, '[') + "\\\"" + std::string(5000, '{') +
             "\",\"matchType\":2}]}",
         0},
    };
    // In the case with brackets inside a string, an escaped quote stands between the two runs. A
    // scan that took it for the end of the string would count the 5000 braces after it as nesting.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.reply.substr(0, 40));
        clear_log();
        result.count = 0;
        EXPECT_EQ(zel_rest_parse_bom_validation(c.reply.c_str(), &result, 2), c.status);
        // The status alone doesn't tell why a reply was refused, since the unclosed braces are
        // malformed JSON as well. The log line shows that the depth limit stopped it.
        if (c.status != 0) {
            EXPECT_NE(log_text().find("deeper than 64"), std::string::npos);
        }
    }
    EXPECT_EQ(rows[0].matchType, 2) << "the last reply was read";
}

TEST(HostileReplies, PartStatusDocumentDepthIsBounded)
{
    PartKey keys[2];
    std::memset(keys, 0, sizeof keys);
    KdrRequestRecord rec = rest_record(4);
    rec.parts_keys = {keys, 2};
    int ids[] = {1};
    const char *names[] = {"Site"};
    // Starts at -1 so that the 0 expected after the refusal must have been written by the call.
    int count = -1;
    clear_log();
    const std::string deep = nested_status_xml(40000);  // about 280 KB
    EXPECT_EQ(zel_rest_part_keys_from_xml(deep.c_str(), ids, names, 1, &rec, &count),
              KDR_BAD_ARG);
    // The valid part precedes the nest, so a count of 0 shows that the document is refused as a
    // whole and not read up to the limit.
    EXPECT_EQ(count, 0);
    EXPECT_NE(log_text().find("deeper than 64"), std::string::npos);

    const std::string fair = nested_status_xml(50);
    // ids and names run in parallel: the part's location "Site" matches names[0], which gives it
    // ids[0], the 1 expected in location_id.
    EXPECT_EQ(zel_rest_part_keys_from_xml(fair.c_str(), ids, names, 1, &rec, &count), 0);
    EXPECT_EQ(count, 1);
    EXPECT_STREQ(keys[0].mpn, "M");
    EXPECT_EQ(keys[0].location_id, 1);
}

// A gzip trailer gives the length of its own member only. In the first case the last trailer says
// 17 while the whole text has 5017 bytes, so a buffer sized from it would be too small.
TEST(HostileReplies, GzipOfSeveralMembersIsReadWhole)
{
    const std::string first(5000, 'a'), second = "tail of the reply", third(70000, 'c');
    struct {
        const char *name;
        std::string gz;
        std::string text;
    } cases[] = {
        {"two members, the last small", gzip(first) + gzip(second), first + second},
        {"three members", gzip(second) + gzip(third) + gzip(first), second + third + first},
        {"one member", gzip(third), third},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        char *text = nullptr;
        int length = 0;
        const long live = pfm_test_live_blocks();
        ASSERT_EQ(zel_wsa_gunzip(c.gz.data(), static_cast<int>(c.gz.size()), &text, &length), 0);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(length, static_cast<int>(c.text.size()));
        EXPECT_EQ(std::string(text, static_cast<size_t>(length)), c.text);
        // The terminator lies outside length, so the buffer must hold at least length + 1 bytes.
        EXPECT_EQ(text[length], '\0');
        PFM_FREE(text);
        EXPECT_EQ(pfm_test_live_blocks(), live);
    }
    // still bounded: damage and members past deflate's ratio are refused
    std::string cut = gzip(first) + gzip(second);
    // A member ends in eight bytes, the CRC and then the length, so this cut leaves two bytes of
    // the CRC and no length.
    cut.resize(cut.size() - 6);
    std::string bomb = gzip(std::string(1 << 20, 'z')) + gzip("x");
    std::string trailer_lies = gzip(first) + gzip(second);
    // The length is stored low byte first in the last four bytes. The second text has 17 bytes, so
    // changing the lowest byte alone makes it read 1.
    trailer_lies[trailer_lies.size() - 4] = 1;  // last member says 1 byte
    const std::string *bad[] = {&cut, &bomb, &trailer_lies};
    for (const std::string *gz : bad) {
        char *text = nullptr;
        int length = 0;
        const int status =
            zel_wsa_gunzip(gz->data(), static_cast<int>(gz->size()), &text, &length);
        if (gz == &bomb) {
            // 1 MiB from about 1 KB is within deflate's ratio: read whole
            ASSERT_EQ(status, 0);
            EXPECT_EQ(length, (1 << 20) + 1);
        } else {
            EXPECT_NE(status, 0);
            EXPECT_EQ(text, nullptr);
        }
        PFM_FREE(text);
    }
}

namespace {
std::string version_script(const std::string &response, int times = -1)
{
    // response is inserted unquoted and must therefore be a complete JSON object.
    return "{\"match\": {\"op\": \"getVersion\"}, \"times\": " + std::to_string(times) +
           ", \"response\": " + response + "}";
}

// Prepares only the settings: each test starts and scripts its own servers, then calls init_at,
// because the port is known only once a server runs.
class HostileService : public ::testing::Test {
protected:
    ScratchDir dir;
    void SetUp() override
    {
        clear_settings();
        install_test_key(dir);
        set_env("PFM_INSTALL_PATH", dir.path().c_str());
        set_env("KDR_SCHEMA_NS_ROOT", "http://schemas.kdr.test");
        set_env("KDR_GATEWAY2_NS_HOST", "gateway2.kdr.test");
        set_env("KDR_LEGACY_NS_HOST", "gateway.kdr.test");
        set_env("KDR_SERVICE_TIMEOUT", "10");
        clear_log();
    }
    void TearDown() override { zel__wsa_close(); }
    void init_at(int port)
    {
        set_env("KDR_SERVICE_HOST", ("127.0.0.1:" + std::to_string(port)).c_str());
        ASSERT_EQ(zel__wsa_init(dir.file("comm").c_str(), 0), 0);
    }
};
}  // namespace

TEST_F(HostileService, ContentLengthThatIsNoLengthFailsTheCall)
{
    FakeKdr fake;
    ASSERT_TRUE(fake.start());
    ASSERT_TRUE(fake.script(version_script("{\"soap_return\": [\"5.2.0-a-b-2.0\"]}", 2)));
    init_at(fake.port());
    char *text = nullptr;
    ASSERT_EQ(zel__wsa_get_version(&text), 0);  // the handshake's probe and the call
    EXPECT_STREQ(text, "5.2.0-a-b-2.0");
    PFM_FREE(text);
    text = nullptr;
    // The first value is 2^64 - 1, which becomes -1 in a signed 64-bit integer, and the last is
    // the smallest such integer.
    for (const char *length : {"18446744073709551615", "-1", "-9223372036854775808"}) {
        SCOPED_TRACE(length);
        // The body holds a good version, so only the declared length can make the call fail.
        ASSERT_TRUE(fake.script(version_script(
            std::string("{\"soap_return\": [\"5.2.0-a-b-2.0\"], \"headers\": {\"Content-Length\": \"") +
                length + "\"}}",
            1)));
        EXPECT_EQ(zel__wsa_get_version(&text), ZEL_COMM_FAILURE);
        EXPECT_EQ(text, nullptr);
    }
    // nothing of a refused reply is read as the next one
    ASSERT_TRUE(fake.script(version_script("{\"soap_return\": [\"5.3.0-a-b-2.0\"]}", 1)));
    // The version differs from the 5.2.0 of the refused replies, so bytes left over from one of
    // them would show in the comparison.
    ASSERT_EQ(zel__wsa_get_version(&text), 0);
    EXPECT_STREQ(text, "5.3.0-a-b-2.0");
    PFM_FREE(text);
}

TEST_F(HostileService, ProbeAnsweredWithAnEmptyBodyMovesOn)
{
    // 8082 must be free for the good server to bind, and the other two so that no unrelated server
    // answers in its place.
    ZEL_TEST_NEEDS_FREE_PORTS(8080, 8081, 8082);
    FakeKdr empty, good;
    ASSERT_TRUE(empty.start());
    // Status, content type and envelope are all in order, so the probe can turn this reply down
    // only for its empty Body.
    ASSERT_TRUE(empty.script(version_script(
        "{\"status\": 200, \"body\": \"<?xml version=\\\"1.0\\\"?><e:Envelope "
        "xmlns:e=\\\"http://www.w3.org/2003/05/soap-envelope\\\"><e:Body/></e:Envelope>\", "
        "\"headers\": {\"Content-Type\": \"application/soap+xml; charset=utf-8\"}}")));
    fake_kdr::Options o;
    o.port = 8082;
    ASSERT_TRUE(good.start(o));
    ASSERT_TRUE(good.script(version_script("{\"soap_return\": [\"5.2.0-a-b-2.0\"]}")));
    // The library is told only of the empty server's port, so it must reach 8082 by its own
    // search.
    init_at(empty.port());
    char *text = nullptr;
    ASSERT_EQ(zel__wsa_get_version(&text), 0);
    EXPECT_STREQ(text, "5.2.0-a-b-2.0");
    PFM_FREE(text);
    EXPECT_EQ(server_descriptor.port, 8082) << "the port that answered with a version";
}
