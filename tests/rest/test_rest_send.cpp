// KdrRequest against the fake service: status mapping, transport failures,
// timeout, the failure lines, replies in a content coding, headers per
// request type, HTTPS, and the entry points.
#include <cstring>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <gtest/gtest.h>
#include <zlib.h>

#include "pfm.h"
#include "pfm_test.h"
#include "rest_fake.h"
#include "rest_support.h"
#include "zel_kdr_bodies.h"
#include "zel_kdr_entry.h"

namespace {

// Sends hand-filled records through the request classes and the typed entry points and compares
// the returned status, the outputs and what the fake service received. Most tests script a reply
// for a path, build a record and a request, send it and then read the fake's list of requests. No
// library init or environment setting is used by the fixture; the common strings come from a test
// helper. The HTTPS test starts servers of its own, one for each certificate.
const char kPath[] = "/kdrservices/rest/parts/cpns/inuse";

// Gives each test a fake without scripts or recorded requests, so counts of requests can be
// compared with exact numbers.
class RestSend : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(rest_fake().reset()); }

    // A filled record of the type aimed at the fake.
    KdrRequestRecord record(int type, const std::string &path = kPath)
    {
        // Held by the fixture because the record takes plain pointers. Another call replaces this
        // text, so an earlier record must no longer be in use by then.
        url_ = rest_url(path);
        KdrRequestRecord rec = rest_record(type);
        rest_common_strings(rec, url_.c_str());
        rec.timeout = 20000;
        return rec;
    }

    std::vector<fake_kdr::FakeRequest> requests() { return rest_fake().requests(); }

    std::string url_;
};

// bytes compressed in the gzip format (window bits 16 + 15) or the zlib format.
std::string compressed(const std::string &bytes, bool gzip)
{
    z_stream zs{};
    EXPECT_EQ(deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, gzip ? 16 + MAX_WBITS : MAX_WBITS,
                           8, Z_DEFAULT_STRATEGY),
              Z_OK);
    std::string out(deflateBound(&zs, static_cast<uLong>(bytes.size())), '\0');
    zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.data()));
    zs.avail_in = static_cast<uInt>(bytes.size());
    zs.next_out = reinterpret_cast<Bytef *>(&out[0]);
    zs.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&zs, Z_FINISH), Z_STREAM_END);
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

// Counts how often a header was sent, ignoring case as HTTP does. A lookup by name cannot show a
// duplicate; this returns 2 for a header sent twice.
int count_header(const fake_kdr::FakeRequest &r, const std::string &name)
{
    int n = 0;
    for (const auto &h : r.headers)
        if (strcasecmp(h.first.c_str(), name.c_str()) == 0)
            ++n;
    return n;
}

}  // namespace

TEST_F(RestSend, HttpStatusAndBodyToStatus)
{
    const std::string alias =
        "com.kulva.kdr.domain.services.manufacturer.exceptions.ManufacturerAliasException: "
        "Storage Error";
    // Only 200 is a success; even 201 and 204 give 293045. For 500 the body decides by exact text:
    // empty gives 293051, "User not authenticated" gives 293055, and the same words in lower case
    // or with a line break at the end fall back to 293054.
    struct Case {
        int http;
        std::string body;
        int status;
    } cases[] = {
        {200, "hello", 0},
        {400, "bad", 293050},
        {401, "", 293048},
        {404, "nothing here", 293047},
        {405, "", 293053},
        {500, "", 293051},
        {500, "User not authenticated", 293055},
        {500, "user not authenticated", 293054},
        {500, "User not authenticated\n", 293054},
        {500, alias, 293056},
        {500, "boom", 293054},
        {201, "created", 293045},
        {204, "", 293045},
        {503, "busy", 293045},
        {407, "proxy credentials wanted", 293045},
        {403, "forbidden", 293045},
        {409, "conflict", 293045},
    };
    for (const auto &c : cases) {
        // Bodies are quoted by the helper since one of them holds a line break, which JSON does
        // not allow unescaped.
        rest_script(kPath, "{\"status\":" + std::to_string(c.http) +
                               ",\"body\":" + fake_kdr::json_quote(c.body) + "}");
        KdrRequestRecord rec = record(24);
        OptionsRequest request(&rec, nullptr);
        RestSent sent = rest_send(request);
        EXPECT_EQ(sent.status, c.status) << c.http << " " << c.body;
        if (c.status == 0) {
            EXPECT_EQ(sent.reply, c.body);
            EXPECT_EQ(sent.length, static_cast<int>(c.body.size()));
            EXPECT_EQ(sent.received, 1);
        } else {
            // An HTTP error hands no reply to the caller, but the body stays readable through the
            // request object.
            EXPECT_FALSE(sent.reply_set) << c.http;
            EXPECT_EQ(sent.received, 0) << c.http;
            EXPECT_EQ(request.replyData().toStdString(), c.body) << c.http;
        }
    }
}

// Nothing is scripted, so the fake answers with its default, a success without a body. The reply
// must still be set, so that a caller can tell an empty answer from a failed one.
TEST_F(RestSend, EmptyReplyIsAnEmptyText)
{
    KdrRequestRecord rec = record(24);
    OptionsRequest request(&rec, nullptr);
    RestSent sent = rest_send(request);
    ASSERT_EQ(sent.status, 0);
    EXPECT_TRUE(sent.reply_set);
    EXPECT_EQ(sent.length, 0);
    EXPECT_EQ(sent.received, 1);
}

TEST_F(RestSend, ReplyCopyWithoutMemory)
{
    rest_script(kPath, R"({"status":200,"body":"hello"})");
    KdrRequestRecord rec = record(24);
    OptionsRequest request(&rec, nullptr);
    // Armed only after record and request exist, so the first allocation it can hit is the copy of
    // the reply.
    pfm_test_fail_nth_alloc(1);
    RestSent sent = rest_send(request);
    // Switched off before the checks, so later allocations work again even if an expectation
    // fails.
    pfm_test_fail_nth_alloc(0);
    EXPECT_EQ(sent.status, 293002);
    EXPECT_FALSE(sent.reply_set);
    EXPECT_EQ(sent.received, 0);
}

TEST_F(RestSend, RedirectsAreNotFollowed)
{
    rest_script(kPath, "{\"status\":302,\"headers\":{\"Location\":" +
                           fake_kdr::json_quote(rest_url("/kdrservices/rest/elsewhere")) + "}}");
    KdrRequestRecord rec = record(24);
    OptionsRequest request(&rec, nullptr);
    EXPECT_EQ(rest_send(request).status, 293045);
    // The redirect points back at the same fake, so a client that followed it would show up as a
    // second request.
    EXPECT_EQ(requests().size(), 1u);
}

TEST_F(RestSend, FailuresBelowHttp)
{
    // All three end in 293046. In the second case a 200 and its headers have already arrived, yet
    // the short body is not delivered as a reply.
    struct Case {
        const char *name;
        std::string script;
        bool closed_port;
    } cases[] = {
        {"connection dropped", R"({"drop":true})", false},
        {"body cut short", R"({"status":200,"body":"abcdef","drop_after_headers":true})", false},
        {"nobody listening", "", true},
    };
    for (const auto &c : cases) {
        // Also removes the script of the case before, which was set to repeat without end.
        ASSERT_TRUE(rest_fake().reset());
        // Every attempt: Qt may retry a request whose connection closed early.
        if (!c.script.empty())
            rest_script(kPath, c.script, -1);
        KdrRequestRecord rec = record(24);
        // Lives until the end of the round because the record only points into it while the
        // request is sent.
        const std::string closed = rest_url(kPath, rest_closed_port());
        if (c.closed_port)
            rec.url = const_cast<char *>(closed.c_str());
        OptionsRequest request(&rec, nullptr);
        RestSent sent = rest_send(request);
        EXPECT_EQ(sent.status, 293046) << c.name;
        EXPECT_FALSE(sent.reply_set) << c.name;
    }
}

TEST_F(RestSend, TimeoutAgainstASlowReply)
{
    rest_script(kPath, R"({"delay_ms":3000,"status":200,"body":"late"})");
    KdrRequestRecord rec = record(24);
    rec.timeout = 100;
    {
        // The block ends this request before the record it points to gets a new limit below.
        OptionsRequest request(&rec, nullptr);
        EXPECT_EQ(rest_send(request).status, 293049);
    }
    // No limit: waits for the server.
    rest_script(kPath, R"({"delay_ms":300,"status":200,"body":"on time"})");
    // 0 means no limit and not "give up at once": a reply after 300 ms, three times the limit used
    // above, still arrives.
    rec.timeout = 0;
    OptionsRequest request(&rec, nullptr);
    RestSent sent = rest_send(request);
    EXPECT_EQ(sent.status, 0);
    EXPECT_EQ(sent.reply, "on time");
}

// Each failure below HTTP gets a line naming the request and what happened,
// beside the platform's text for its status; no line carries the credentials.
TEST_F(RestSend, FailureLinesNameTheRequestAndWhatHappened)
{
    const std::string closed = rest_url(kPath, rest_closed_port());
    struct Case {
        const char *name;
        std::string script;
        int timeout_ms;
        const std::string *url;  // null: the fake's
        int status;
        std::string line;        // after "ERROR: REST request to <url> "
    } cases[] = {
        {"timeout of 0.1 s", R"({"delay_ms":1500,"status":200,"body":"late"})", 100, nullptr,
         293049, "timed out after 0.1 s"},
        {"timeout of 1 s", R"({"delay_ms":2500,"status":200,"body":"late"})", 1000, nullptr,
         293049, "timed out after 1 s"},
        {"nobody listening", "", 20000, &closed, 293046, "failed: Connection refused"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(rest_fake().reset());
        if (!c.script.empty())
            rest_script(kPath, c.script);
        KdrRequestRecord rec = record(24);
        rec.timeout = c.timeout_ms;
        if (c.url)
            rec.url = const_cast<char *>(c.url->c_str());
        OptionsRequest request(&rec, nullptr);
        rest_clear_log();
        EXPECT_EQ(rest_send(request).status, c.status);
        const std::string log = rest_log();
        const std::string url = c.url ? *c.url : url_;
        EXPECT_NE(log.find("ERROR: REST request to " + url + " " + c.line + "\n"),
                  std::string::npos)
            << log;
        char text[2000];
        pfm__err_mess(c.status, text);
        EXPECT_NE(log.find(text), std::string::npos) << log;
        EXPECT_EQ(log.find("secret"), std::string::npos) << log;
        EXPECT_EQ(log.find("a3VsdmE6c2VjcmV0"), std::string::npos) << log;
    }
}

// A reply that an intermediary put in a content coding the request did not
// ask for: gzip and deflate are decoded before the reply is handed on (the
// payload's own gzip stays for the caller); any other coding, or coded data
// that cannot be decoded, is refused with 293001 and a line naming it.
TEST_F(RestSend, RepliesInAContentCodingAreDecodedOrRefused)
{
    const std::string text = "<packages><package name=\"SO8\"/></packages>";
    const std::string payload = compressed(text, true);  // a gzip document
    const auto b64 = [](const std::string &bytes) {
        return "\"body_b64\":\"" + fake_kdr::base64_encode(bytes) + "\"";
    };
    const auto header = [](const char *coding) {
        return std::string("\"headers\":{\"Content-Encoding\":\"") + coding + "\"}";
    };
    struct Case {
        const char *name;
        std::string response;  // keys of the 200 reply
        int status;
        std::string reply;     // handed on, when 0
        std::string line;      // after "ERROR: REST reply from <url> ", when refused
    } cases[] = {
        {"gzip", R"("body":"hello coded","content_coding":"gzip")", 0, "hello coded", ""},
        {"deflate", R"("body":"hello coded","content_coding":"deflate")", 0, "hello coded", ""},
        {"x-gzip", b64(compressed("hello coded", true)) + "," + header("x-gzip"), 0,
         "hello coded", ""},
        {"GZip in other letters", b64(compressed("hello coded", true)) + "," + header(" GZip "),
         0, "hello coded", ""},
        {"identity", R"("body":"as sent","content_coding":"identity")", 0, "as sent", ""},
        {"gzip on a gzip payload", b64(payload) + R"(,"content_coding":"gzip")", 0, payload, ""},
        {"deflate on a gzip payload", b64(payload) + R"(,"content_coding":"deflate")", 0,
         payload, ""},
        {"two gzip members", b64(compressed("hello ", true) + compressed("coded", true)) + "," +
             header("gzip"),
         0, "hello coded", ""},
        {"br", R"("body":"not decoded","content_coding":"br")", 293001, "",
         "has Content-Encoding \"br\", which is not decoded; refused"},
        {"a list of codings", R"("body":"hello coded","content_coding":"gzip, br")", 293001, "",
         "has Content-Encoding \"gzip, br\", which is not decoded; refused"},
        {"gzip that is no gzip", R"("body":"plain text",)" + header("gzip"), 293001, "",
         "in Content-Encoding gzip cannot be decoded; refused"},
        {"gzip cut short", b64(payload.substr(0, payload.size() - 6)) + "," + header("gzip"),
         293001, "", "in Content-Encoding gzip cannot be decoded; refused"},
        {"gzip with bytes after it", b64(payload + "junk") + "," + header("gzip"), 293001, "",
         "in Content-Encoding gzip cannot be decoded; refused"},
        {"deflate in the gzip format", b64(payload) + "," + header("deflate"), 293001, "",
         "in Content-Encoding deflate cannot be decoded; refused"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        rest_script(kPath, "{\"status\":200," + c.response + "}");
        KdrRequestRecord rec = record(24);
        OptionsRequest request(&rec, nullptr);
        rest_clear_log();
        const RestSent sent = rest_send(request);
        EXPECT_EQ(sent.status, c.status);
        if (c.status == 0) {
            EXPECT_EQ(sent.reply, c.reply);
            EXPECT_EQ(sent.received, 1);
        } else {
            EXPECT_FALSE(sent.reply_set);
            EXPECT_EQ(sent.received, 0);
            EXPECT_NE(rest_log().find("ERROR: REST reply from " + url_ + " " + c.line),
                      std::string::npos)
                << rest_log();
        }
    }
    const auto got = requests();
    ASSERT_EQ(got.size(), std::size(cases));
    EXPECT_EQ(got[0].header("Accept-Encoding"), "identity");
}

// A reply for a parser is decoded within the parser's bound: its length is
// refused as the inflating passes it, without a tree built.
TEST_F(RestSend, CodedRepliesForAParserAreDecodedWithinItsBound)
{
    PartRecord part = rest_part("M1", "Maker");
    PartList list = {&part, 1, nullptr, nullptr, nullptr};
    PartValidationResult row;
    std::memset(&row, 0, sizeof row);
    BomValidationResult bom = {&row, 0};
    const std::string path = "/kdrservices/rest/parts/bomValidation";
    rest_script(path,
                R"({"status":200,"body":"{\"parts\":[{\"mpn\":\"M1\",\"matchType\":2}]}",)"
                R"("content_coding":"gzip"})");
    KdrRequestRecord rec = record(22, path);
    rec.part_list = &list;
    ASSERT_EQ(zel_rest_bom_validation(&rec, &bom), 0);
    EXPECT_EQ(bom.count, 1);
    EXPECT_EQ(row.matchType, 2);

    std::string json = "{\"parts\":[{\"mpn\":\"M2\"}]}";
    json.resize((std::size_t(256) << 20) + 1, ' ');
    rest_script(path, "{\"status\":200,\"body_b64\":\"" +
                          fake_kdr::base64_encode(compressed(json, true)) +
                          "\",\"headers\":{\"Content-Encoding\":\"gzip\"}}");
    json = std::string();
    rest_clear_log();
    bom.count = 0;
    rec = record(22, path);
    rec.part_list = &list;
    EXPECT_EQ(zel_rest_bom_validation(&rec, &bom), 293001);
    EXPECT_EQ(bom.count, 0);
    EXPECT_STREQ(row.partData.mpn, "M1");
    EXPECT_NE(rest_log().find("in Content-Encoding gzip decodes to more than 268435456 bytes; "
                              "refused"),
              std::string::npos)
        << rest_log().substr(0, 2000);
}

// Bad input is caught before a connection is used. Each case must return its status, leave the
// matching message in the log and send nothing.
TEST_F(RestSend, RefusedBeforeSending)
{
    // A line break inside a value would end the header line and start another, so such values are
    // refused; a single line feed is enough. Type 8 needs a format because it sends that header,
    // while type 24 does not.
    struct Case {
        const char *name;
        int type;
        void (*change)(KdrRequestRecord &);
        int status;
    } cases[] = {
        {"no URL", 24, [](KdrRequestRecord &r) { r.url = nullptr; }, 293003},
        {"type 8 without format", 8, [](KdrRequestRecord &r) { r.format = nullptr; }, 293003},
        {"line break in the user name", 24,
         [](KdrRequestRecord &r) {
             // Static, because the record keeps the pointer after the lambda has returned.
             static char v[] = "bob\r\nX-Injected: 1";
             r.userName = v;
         },
         293001},
        {"line break in the version", 22,
         [](KdrRequestRecord &r) {
             static char v[] = "2.0\n";
             r.version = v;
         },
         293001},
    };
    for (const auto &c : cases) {
        KdrRequestRecord rec = record(c.type);
        c.change(rec);
        auto request = rest_request_for(c.type, &rec);
        // Cleared in each round, so the message found below was written by this send and not by an
        // earlier case.
        rest_clear_log();
        EXPECT_EQ(rest_send(*request).status, c.status) << c.name;
        char text[2000];
        pfm__err_mess(c.status, text);
        EXPECT_NE(rest_log().find(text), std::string::npos) << c.name;
    }
    // Checked once after the loop: the fake is not reset between cases, so a request sent by any
    // of them would still be listed.
    EXPECT_TRUE(requests().empty());
}

TEST_F(RestSend, HeadersExactPerRequestType)
{
    static PartKey key = [] {
        PartKey k;
        std::memset(&k, 0, sizeof k);
        rest_copy(k.mpn, "M");
        rest_copy(k.mcode, "C");
        return k;
    }();
    static PartRecord part = rest_part("M", "Maker", "MK");
    static PartList list = {&part, 1, nullptr, nullptr, nullptr};
    static char names[] = "P1,P2";
    // Type 16 appears twice because its method depends on the record: with a part list it posts,
    // without one it is a GET. Only types 4, 8, 12 and 13 send a format, and 16, 28 and 29 send no
    // transportVersion either.
    struct Case {
        int type;
        bool with_list;
        const char *method;
        bool transport, format;
    } cases[] = {
        {4, false, "POST", true, true},   {8, false, "POST", true, true},
        {12, false, "POST", true, true},  {13, false, "POST", true, true},
        {16, true, "POST", false, false}, {16, false, "GET", false, false},
        {22, true, "POST", true, false},  {23, false, "POST", true, false},
        {24, false, "GET", true, false},  {25, true, "POST", true, false},
        {26, false, "POST", true, false}, {27, false, "POST", true, false},
        {28, false, "GET", false, false}, {29, false, "GET", false, false},
    };
    for (const auto &c : cases) {
        // Reset in each round, so the one request expected below is the one just sent.
        ASSERT_TRUE(rest_fake().reset());
        // Each type gets a path of its own, so the check of the path also shows that the request
        // belongs to this round.
        KdrRequestRecord rec = record(c.type, "/kdrservices/rest/t" + std::to_string(c.type));
        rec.parts_keys = {&key, 1};
        rec.names = names;
        rec.part_list = c.with_list ? &list : nullptr;
        auto request = rest_request_for(c.type, &rec);
        ASSERT_EQ(rest_send(*request).status, 0) << c.type;
        const auto got = requests();
        ASSERT_EQ(got.size(), 1u) << c.type;
        const auto &r = got[0];
        const std::string body = request->body().toStdString();
        EXPECT_EQ(r.method, c.method) << c.type;
        EXPECT_EQ(r.path, "/kdrservices/rest/t" + std::to_string(c.type));
        EXPECT_EQ(r.body, body) << c.type;
        EXPECT_EQ(r.header("Content-Type"), "application/json") << c.type;
        // Holds for the GET requests too: the header is sent even when there is no body to count.
        EXPECT_EQ(r.header("Content-Length"), std::to_string(body.size())) << c.type;
        EXPECT_EQ(r.header("Authorization"), "Basic a3VsdmE6c2VjcmV0") << c.type;
        EXPECT_EQ(r.header("Name"), "vHMZ") << c.type;
        EXPECT_EQ(r.header("Version"), "2.0") << c.type;
        EXPECT_EQ(r.header("Build"), "c3RhbXA=") << c.type;
        EXPECT_EQ(r.header("username"), "alice") << c.type;
        EXPECT_EQ(r.header("Accept-Encoding"), "identity") << c.type;
        // The fake gives an empty text for a missing header, so presence is checked separately
        // from the value. Otherwise a header sent empty would pass as not sent.
        EXPECT_EQ(r.has_header("transportVersion"), c.transport) << c.type;
        EXPECT_EQ(r.header("transportVersion"), c.transport ? "5.2.0" : "") << c.type;
        EXPECT_EQ(r.has_header("format"), c.format) << c.type;
        EXPECT_EQ(r.header("format"), c.format ? "xml" : "") << c.type;
        for (const char *h : {"Content-Type", "Content-Length", "Authorization", "Name",
                              "Version", "Build", "username", "Accept-Encoding"})
            EXPECT_EQ(count_header(r, h), 1) << c.type << " " << h;
        // The body is sent with a known length, never in chunks; both headers at once would
        // contradict each other.
        EXPECT_EQ(count_header(r, "Transfer-Encoding"), 0) << c.type;
    }
}

// Null strings are allowed and do not stop the request. Name, Build and username are left out
// altogether, while Authorization is still sent with an empty user part.
TEST_F(RestSend, NullHeaderValuesAreNotSent)
{
    KdrRequestRecord rec = record(24);
    rec.name = nullptr;
    rec.time_stamp = nullptr;
    rec.userName = nullptr;
    rec.user_id = nullptr;
    OptionsRequest request(&rec, nullptr);
    ASSERT_EQ(rest_send(request).status, 0);
    const auto got = requests();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_FALSE(got[0].has_header("Name"));
    EXPECT_FALSE(got[0].has_header("Build"));
    EXPECT_FALSE(got[0].has_header("username"));
    EXPECT_EQ(got[0].header("Authorization"), "Basic OnNlY3JldA==");  // ":secret"
}

TEST_F(RestSend, EntryPointsDeliverTypedResults)
{
    // BOM validation: body posted, reply parsed into the host's rows.
    PartRecord parts[2] = {rest_part("M1", "Maker"), rest_part("M2", "Maker")};
    PartList list = {parts, 2, nullptr, nullptr, nullptr};
    // The rows belong to the caller. There are two, and the reply scripted below has three parts:
    // M1 and M2 are stored, count becomes 2 and M3 is left out.
    std::vector<PartValidationResult> rows(2);
    std::memset(rows.data(), 0, rows.size() * sizeof rows[0]);
    BomValidationResult bom = {rows.data(), 0};
    rest_script("/kdrservices/rest/parts/bomValidation",
                R"({"status":200,"body":"{\"parts\":[{\"mpn\":\"M1\",\"matchType\":2},{\"mpn\":\"M2\"},{\"mpn\":\"M3\"}]}"})");
    KdrRequestRecord rec = record(22, "/kdrservices/rest/parts/bomValidation");
    rec.part_list = &list;
    ASSERT_EQ(zel_rest_bom_validation(&rec, &bom), 0);
    EXPECT_EQ(bom.count, 2);
    EXPECT_EQ(rows[0].matchType, 2);
    EXPECT_STREQ(rows[1].partData.mpn, "M2");

    // CPN lookup: rows grown by the parser.
    static char c1[] = "C1";
    static char *cpns[] = {c1};
    rest_script("/kdrservices/rest/parts/cpnValidation",
                R"({"status":200,"body":"[{\"cpn\":\"C1\",\"mcode\":\"MC\",\"mpn\":\"P\"}]"})");
    // Starts with no rows at all. The call allocates them, and the caller frees them with
    // PFM_FREE.
    CpnResult cpn = {nullptr, 0, 0};
    rec = record(23, "/kdrservices/rest/parts/cpnValidation");
    rec.cpns = cpns;
    rec.cpn_count = 1;
    ASSERT_EQ(zel_rest_get_parts_by_cpn(&rec, &cpn), 0);
    ASSERT_EQ(cpn.count, 1);
    EXPECT_STREQ(cpn.parts[0].kdrMcode, "MC");
    PFM_FREE(cpn.parts);

    // Flags.
    rest_script("/kdrservices/rest/parts/cpns/inuse", R"({"status":200,"body":"True"})");
    // 7 is neither of the two possible results, so a flag that was never written would be noticed.
    // The reply text counts as true both as "True" here and as "true" further down.
    char flag = 7;
    rec = record(24, "/kdrservices/rest/parts/cpns/inuse");
    ASSERT_EQ(zel_rest_get_parts_by_cpn_inuse(&rec, &flag), 0);
    EXPECT_EQ(flag, 1);

    rest_script("/kdrservices/rest/cc/registered", R"({"status":401})");
    flag = 7;
    rec = record(28, "/kdrservices/rest/cc/registered");
    EXPECT_EQ(zel_rest_check_credentials(&rec, &flag), 293048);
    // A failed check also writes the flag: it is reset to 0, so no earlier value can be taken for
    // a yes.
    EXPECT_EQ(flag, 0);

    rest_script("/kdrservices/rest/parts/temporaryByPart", R"({"status":200,"body":"true"})");
    flag = 7;
    rec = record(26, "/kdrservices/rest/parts/temporaryByPart");
    ASSERT_EQ(zel_rest_create_temporary(&rec, &flag), 0);
    EXPECT_EQ(flag, 1);

    // Content creation: a new string.
    rest_script("/kdrservices/rest/cc/link", R"({"status":200,"body":"http://127.0.0.1/credit"})");
    char *text = nullptr;
    rec = record(29, "/kdrservices/rest/cc/link");
    ASSERT_EQ(zel_rest_content_creation(&rec, &text), 0);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "http://127.0.0.1/credit");
    PFM_FREE(text);
    EXPECT_EQ(zel_rest_content_creation(nullptr, &text), 293001);

    // Raw request: the body lands in the record.
    rest_script("/kdrservices/rest/packages/get/byname", R"({"status":200,"body":"<pkgs/>"})");
    rec = record(8, "/kdrservices/rest/packages/get/byname");
    ASSERT_EQ(zel_rest_raw_request(&rec), 0);
    ASSERT_NE(rec.reply, nullptr);
    EXPECT_EQ(std::string(rec.reply, static_cast<size_t>(rec.reply_size)), "<pkgs/>");
    // The reply belongs to the caller once the call succeeds, and must be freed before the record
    // is overwritten on the lines below.
    PFM_FREE(rec.reply);
    rest_script("/kdrservices/rest/packages/get/byname", R"({"status":404})");
    rec = record(8, "/kdrservices/rest/packages/get/byname");
    EXPECT_EQ(zel_rest_raw_request(&rec), 293047);
    // On failure the record holds no reply, so there is nothing to free.
    EXPECT_EQ(rec.reply, nullptr);
    EXPECT_EQ(zel_rest_raw_request(nullptr), 293001);
}

TEST_F(RestSend, EntryPointFailuresLeaveOutputsAlone)
{
    // Temporary parts serve types 26 and 27 only: nothing is sent.
    char flag = 7;
    KdrRequestRecord rec = record(25);
    EXPECT_EQ(zel_rest_create_temporary(&rec, &flag), 293001);
    // The type is checked before the flag is touched, so the old value stays. This differs from a
    // failure while sending, as in the next case, where the flag becomes 0.
    EXPECT_EQ(flag, 7);
    EXPECT_TRUE(requests().empty());

    // Alias upload to nobody: 293046 and the flag reset.
    const std::string closed = rest_url("/kdrservices/rest/manufacturers/aliases", rest_closed_port());
    rec = record(25);
    rec.url = const_cast<char *>(closed.c_str());
    EXPECT_EQ(zel_rest_upload_local_aliases(&rec, &flag), 293046);
    EXPECT_EQ(flag, 0);

    // A malformed reply leaves the host's rows untouched.
    rest_script("/kdrservices/rest/parts/bomValidation", R"({"status":200,"body":"{\"parts\":["})");
    PartRecord part = rest_part("M1", "Maker");
    PartList list = {&part, 1, nullptr, nullptr, nullptr};
    PartValidationResult row;
    std::memset(&row, 0, sizeof row);
    // A recognisable text is put into the row first. The reply breaks off inside its array, and a
    // parser that wrote rows before it had checked the whole text could damage this value.
    rest_copy(row.partData.mpn, "HOST");
    BomValidationResult bom = {&row, 0};
    rec = record(22, "/kdrservices/rest/parts/bomValidation");
    rec.part_list = &list;
    EXPECT_NE(zel_rest_bom_validation(&rec, &bom), 0);
    EXPECT_EQ(bom.count, 0);
    EXPECT_STREQ(row.partData.mpn, "HOST");

    // No record at all: no URL.
    EXPECT_EQ(zel_rest_get_parts_by_cpn_inuse(nullptr, &flag), 293003);
}

// HTTPS: the fake's test CA is trusted by the application; a certificate of
// another CA, or for another host name, is refused.
TEST(RestHttps, CertificateVerification)
{
    fake_kdr::TempDir dir;
    ASSERT_TRUE(dir.ok());
    const fake_kdr::TestCa ca = fake_kdr::FakeKdr::make_test_ca(dir.path());
    ASSERT_TRUE(ca.ok);
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    auto roots = config.caCertificates();
    roots += QSslCertificate::fromPath(QString::fromStdString(ca.ca_pem));
    config.setCaCertificates(roots);
    QSslConfiguration::setDefaultConfiguration(config);

    struct Case {
        const char *name;
        std::string cert, key;
        int status;
    } cases[] = {
        {"test CA", ca.server_pem, ca.server_key, 0},
        {"another CA", ca.other_server_pem, ca.other_server_key, 293046},
        {"another host name", ca.wrongname_pem, ca.wrongname_key, 293046},
    };
    for (const auto &c : cases) {
        fake_kdr::FakeKdr tls;
        fake_kdr::Options options;
        options.tls_cert = c.cert;
        options.tls_key = c.key;
        ASSERT_TRUE(tls.start(options)) << c.name;
        ASSERT_TRUE(tls.script(R"({"match":{"path":"/kdrservices/rest/"},"response":{"status":200,"body":"True"}})"));
        const std::string url =
            "https://127.0.0.1:" + std::to_string(tls.port()) + "/kdrservices/rest/parts/cpns/inuse";
        KdrRequestRecord rec = rest_record(24);
        rest_common_strings(rec, url.c_str());
        rec.timeout = 20000;
        char flag = 0;
        rest_clear_log();
        EXPECT_EQ(zel_rest_get_parts_by_cpn_inuse(&rec, &flag), c.status) << c.name;
        EXPECT_EQ(flag, c.status == 0 ? 1 : 0) << c.name;
        const auto got = tls.requests();
        if (c.status == 0) {
            ASSERT_EQ(got.size(), 1u);
            EXPECT_TRUE(got[0].tls);
        } else {
            EXPECT_TRUE(got.empty()) << c.name;
            EXPECT_NE(rest_log().find("ERROR: REST request to " + url +
                                      " failed: certificate verification failed: "),
                      std::string::npos)
                << c.name << rest_log();
        }
    }
}

int main(int argc, char **argv)
{
    // Must exist before the first request, since Qt's network classes rely on the application
    // object.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
