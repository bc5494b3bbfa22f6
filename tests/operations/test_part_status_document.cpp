// Part geometry by REST: what the library makes of the part-status document
// it reads the part keys from, against the fake KDR service (normal mode, a
// current server), and the SOAP roads that send the document back unchanged.
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QString>
#include <gtest/gtest.h>

#include "ops_support.h"
#include "zel_wsa_internal.h"

using fake_kdr::FakeRequest;
using ops::Mode;

namespace {
using Keys = std::vector<std::pair<std::string, std::string>>;

// Passed to ops::version_script, this decides which road plain geometry takes: after it the tests
// find their keys in a REST request at bystatus.
const char *const current_server = ops::kCurrentServer;
// With this version zel__wsa_get_parts_geometry sends the document back by the SOAP operation
// getPartsForPartsStatus and nothing arrives at bystatus.
const char *const old_server = "5.0.3-KDR-build-2.0";
const char *const bystatus = "/kdrservices/rest/parts/get/bystatus";

// A REST geometry object of one key as the library writes it.
std::string key_json(const std::string &mcode, const std::string &mpn, int location)
{
    // The location id is the index, so only 0 to 3 may be passed; anything else reads outside the
    // array. Values go in without JSON escaping, so keys here must hold no quotes, backslashes or
    // control characters. The member order counts, because bodies are compared as whole strings:
    // ("TI", "SN74LS04N", 1) gives
    // {"mpn":"SN74LS04N","mcode":"TI","location":{"id":1,"location":"Site"}}.
    static const char *names[] = {"", "Site", "Corporate", "Kulva"};
    return "{\"mpn\":\"" + mpn + "\",\"mcode\":\"" + mcode + "\",\"location\":{\"id\":" +
           std::to_string(location) + ",\"location\":\"" + names[location] + "\"}}";
}

class PartStatusDocument : public ::testing::TestWithParam<Mode> {
protected:
    void SetUp() override
    {
        ops::init_library(GetParam(), install_);
        // A fatal failure inside init_library only leaves that function, so it has to be asked for
        // here before the handshake is tried.
        if (HasFatalFailure())
            return;
        // The skip returns from SetUp, so neither the handshake nor the test body runs; GoogleTest
        // still calls TearDown.
        if (GetParam() == Mode::normal && !ops::legacy_parts_client())
            GTEST_SKIP() << "no legacy parts client in this build";
        ops::handshake(GetParam());
    }
    void TearDown() override
    {
        // A failed ASSERT leaves a test before its own reset of the code page, so it is repeated
        // here to keep the setting from reaching the next test.
        set_env("PFM_CODEPAGE", nullptr);
        zel__wsa_close();
    }
    fake_kdr::FakeKdr &fake() { return ops::fake_for(GetParam()); }

    // checkStatus answers the gzip of document; the REST road answers a
    // small geometry document.
    void serve(const std::string &document, const char *version = current_server)
    {
        // Tests call serve once per case and then expect exactly one request, so the reset has to
        // come first, before the new scripts are laid down.
        ASSERT_TRUE(fake().reset());
        ASSERT_TRUE(fake().script(ops::version_script(version)));
        ASSERT_TRUE(fake().script(
            ops::op_script("checkStatus", ops::bytes_reply(gzip(document)), -1)));
        // Both geometry roads get an answer whichever one a test expects. A request on the wrong
        // road therefore shows up in the recorded requests instead of merely failing for want of a
        // reply.
        ASSERT_TRUE(fake().script(ops::path_script(bystatus, "{\"body\": \"<geometry/>\"}", -1)));
        ASSERT_TRUE(fake().script(
            ops::op_script("getPartsForPartsStatus", ops::bytes_reply(gzip("<geometry/>")), -1)));
    }
    std::vector<FakeRequest> rest_sent() { return ops::requests_at(fake(), bystatus); }

    ScratchDir install_;
};

// GoogleTest instantiates parameters per suite, so two otherwise empty classes let the REST tests
// run in normal mode only while the SOAP test runs in both modes.
class NormalDocument : public PartStatusDocument {};
class EveryMode : public PartStatusDocument {};

TEST_P(NormalDocument, ADocumentThatIsNotXmlIsABrokenReply)
{
    struct Case {
        const char *what;
        std::string document;
    } cases[] = {
        {"plain text", "this is not xml"},
        {"cut short", ops::status_document({{"ACME", "74HC00"}}).substr(0, 120)},
        {"a declaration only", "<?xml version=\"1.0\"?>"},
        {"text after the root", ops::status_document({{"ACME", "74HC00"}}) + "junk"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        serve(c.document);
        ops::StatusRequest sr(Keys{{"ACME", "74HC00"}});
        ops::Result resp;
        // Cleared for each case, or the message of an earlier case would satisfy the search below.
        clear_log();
        EXPECT_EQ(zel__wsa_get_parts_geometry(&sr.rqst, &resp.text), 296003);
        EXPECT_EQ(resp.text, nullptr);
        EXPECT_TRUE(rest_sent().empty());
        EXPECT_NE(log_text().find("not well-formed XML"), std::string::npos) << log_text();
    }
}

TEST_P(NormalDocument, AKeyLongerThanItsFieldIsNeverSentCut)
{
    const std::string x64(64, 'x');
    // The limit counts bytes, not characters: 64 still passes, while 33 characters of two bytes
    // each make 66 and are refused.
    struct Case {
        const char *what;
        std::string mcode, mpn;
        bool sent;
    } cases[] = {
        {"mpn of 64 characters", "ACME", x64, true},
        {"mpn of 70 characters", "ACME", std::string(70, 'm'), false},
        {"mcode of 65 characters", std::string(65, 'c'), "74HC00", false},
        // 33 characters, 66 bytes of UTF-8
        {"mpn of 66 bytes", "ACME", [] {
             std::string s;
             for (int i = 0; i < 33; ++i)
                 s += "\xC3\xA9";
             return s;
         }(), false},
    };
    // The faulty key stands second, after a good one. An empty list of REST requests thus proves
    // that one overlong key stops the whole call, and that the good key is not sent alone.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        serve(ops::status_document({{"TI", "SN74LS04N"}, {c.mcode, c.mpn}}));
        // The second key asked for differs from the one in the document, so the expected body also
        // shows that keys are taken from the document and not from the request.
        ops::StatusRequest sr({{"TI", "SN74LS04N"}, {"ACME", "74HC00"}});
        ops::Result resp;
        clear_log();
        const int status = zel__wsa_get_parts_geometry(&sr.rqst, &resp.text);
        const std::vector<FakeRequest> rest = rest_sent();
        if (c.sent) {
            ASSERT_EQ(status, 0);
            ASSERT_EQ(rest.size(), 1u);
            EXPECT_EQ(rest[0].body, "[" + key_json("TI", "SN74LS04N", 1) + "," +
                                        key_json(c.mcode, c.mpn, 2) + "]");
        } else {
            EXPECT_EQ(status, 296001);
            EXPECT_EQ(resp.text, nullptr);
            // The streamed rest[0] is evaluated only when the expectation fails, and then the list
            // is not empty.
            EXPECT_TRUE(rest.empty()) << rest[0].body;
            EXPECT_NE(log_text().find("longer than 64 bytes; no geometry asked"),
                      std::string::npos)
                << log_text();
        }
    }
}

TEST_P(NormalDocument, KeysGoBackAsTheServiceWroteThem)
{
    // U+00E9 is in both 8-bit code pages, U+03A9 in neither; U+20AC only in
    // windows-1252
    const std::string mpn = "caf\xC3\xA9-\xCE\xA9", mcode = "\xE2\x82\xAC" "ACME";
    // The body must be the same UTF-8 bytes under every page. A detour through LATIN1 would lose
    // both U+20AC and U+03A9, one through CP1252 still U+03A9.
    for (const char *page : {"UTF-8", "LATIN1", "CP1252"}) {
        SCOPED_TRACE(page);
        serve(ops::status_document({{mcode, mpn}}));
        set_env("PFM_CODEPAGE", page);
        ops::StatusRequest sr(Keys{{"ACME", "cafe"}});
        ops::Result resp;
        ASSERT_EQ(zel__wsa_get_parts_geometry(&sr.rqst, &resp.text), 0);
        EXPECT_EQ(resp.str(), "<geometry/>");
        const std::vector<FakeRequest> rest = rest_sent();
        ASSERT_EQ(rest.size(), 1u);
        EXPECT_EQ(rest[0].body, "[" + key_json(mcode, mpn, 1) + "]");
        set_env("PFM_CODEPAGE", nullptr);
    }
}

TEST_P(NormalDocument, AUtf16DocumentIsReadAsItWasWritten)
{
    // U+2020 is two blank bytes in UTF-16, U+4E3C and U+3C22 each hold the
    // byte of '<': nothing of the document may be changed before it is read
    const std::string mpn = "A\xE2\x80\xA0\xE4\xB8\xBC\xE2\x80\xA0\xE3\xB0\xA2";
    std::string text = ops::status_document({{"ACME", mpn}, {"TI", "SN74LS04N"}});
    // The declaration has to agree with the bytes produced below. This relies on status_document
    // writing "UTF-8" in it; without a match replace would throw.
    text.replace(text.find("UTF-8"), 5, "UTF-16");
    const QString utf16 = QString::fromStdString(text);
    for (const bool big_endian : {false, true}) {
        SCOPED_TRACE(big_endian ? "big-endian" : "little-endian");
        // The byte order mark comes first and tells the reader which byte of each pair is the high
        // one.
        std::string document = big_endian ? "\xFE\xFF" : "\xFF\xFE";
        for (const QChar c : utf16) {
            const char high = static_cast<char>(c.unicode() >> 8),
                       low = static_cast<char>(c.unicode() & 0xFF);
            // Braces build a string of exactly these two characters; parentheses would mean a
            // count and a fill character. Appending a std::string also keeps zero bytes: 'A'
            // becomes 00 41 big-endian and 41 00 little-endian.
            document += big_endian ? std::string{high, low} : std::string{low, high};
        }
        serve(document);
        ops::StatusRequest sr({{"ACME", "A"}, {"TI", "SN74LS04N"}});
        ops::Result resp;
        clear_log();
        ASSERT_EQ(zel__wsa_get_parts_geometry(&sr.rqst, &resp.text), 0) << log_text();
        EXPECT_EQ(resp.str(), "<geometry/>");
        const std::vector<FakeRequest> rest = rest_sent();
        ASSERT_EQ(rest.size(), 1u);
        EXPECT_EQ(rest[0].body,
                  "[" + key_json("ACME", mpn, 1) + "," + key_json("TI", "SN74LS04N", 2) + "]");
    }
}

TEST_P(EveryMode, TheSoapRoadsSendTheDocumentBackUnchanged)
{
    const std::string document = ops::status_document({{"\xE2\x82\xAC" "ACME", "caf\xC3\xA9-\xCE\xA9"}});
    const bool direct = GetParam() == Mode::direct;
    struct Case {
        const char *what;
        const char *version;
        bool report;
    } cases[] = {
        {"old server", old_server, false},
        {"report", current_server, true},
    };
    for (const Case &c : cases) {
        if (direct && !c.report)
            continue;  // one road in the direct mode
        SCOPED_TRACE(c.what);
        serve(document, c.version);
        // The document holds U+03A9, which LATIN1 lacks, so any conversion through the code page
        // on the way back would change it.
        set_env("PFM_CODEPAGE", "LATIN1");
        ops::StatusRequest sr(Keys{{"ACME", "cafe"}});
        ops::Result resp;
        ASSERT_EQ(c.report ? zel__wsa_get_parts_geometry_for_report(&sr.rqst, &resp.text)
                           : zel__wsa_get_parts_geometry(&sr.rqst, &resp.text),
                  0);
        const std::vector<FakeRequest> second = ops::requests_of(fake(), "getPartsForPartsStatus");
        ASSERT_EQ(second.size(), 1u);
        // The comparison is made on the unpacked text, so the compressed bytes themselves may
        // differ.
        EXPECT_EQ(ops::gunzip(ops::payload_param(second[0])), document);
        EXPECT_TRUE(rest_sent().empty());
        set_env("PFM_CODEPAGE", nullptr);
    }
}

TEST_P(NormalDocument, FewerPartsThanAskedSendOnlyThoseRead)
{
    serve(ops::status_document({{"ACME", "74HC00"}, {"TI", "SN74LS04N"}}));
    // The third key has no entry in the document; the call still succeeds and the key is left out
    // of the body.
    ops::StatusRequest sr({{"ACME", "74HC00"}, {"TI", "SN74LS04N"}, {"NXP", "PCF8574"}});
    ops::Result resp;
    ASSERT_EQ(zel__wsa_get_parts_geometry(&sr.rqst, &resp.text), 0);
    const std::vector<FakeRequest> rest = rest_sent();
    ASSERT_EQ(rest.size(), 1u);
    EXPECT_EQ(rest[0].body,
              "[" + key_json("ACME", "74HC00", 1) + "," + key_json("TI", "SN74LS04N", 2) + "]");
}

TEST_P(NormalDocument, ManyPartsSideBySide)
{
    Keys keys;
    for (int i = 0; i < 250; ++i)
        keys.push_back({"M" + std::to_string(i % 7), "P" + std::to_string(i)});
    serve(ops::status_document(keys));
    ops::StatusRequest sr(keys);
    ops::Result resp;
    ASSERT_EQ(zel__wsa_get_parts_geometry(&sr.rqst, &resp.text), 0);
    const std::vector<FakeRequest> rest = rest_sent();
    ASSERT_EQ(rest.size(), 1u);
    std::string body = "[";
    // Expected locations cycle as status_document hands them out: entries 0, 1, 2 get ids 1, 2, 3
    // and entry 3 gets 1 again. All 250 keys must arrive in one request, in document order.
    for (size_t i = 0; i < keys.size(); ++i)
        body += (i ? "," : "") + key_json(keys[i].first, keys[i].second, static_cast<int>(i % 3) + 1);
    EXPECT_EQ(rest[0].body, body + "]");
}

TEST_P(NormalDocument, BlankSpaceBetweenEntriesIsNotText)
{
    // long blank runs between the entries and inside the values' neighbourhood
    const std::string blanks(100000, ' ');
    // Written by hand to control the spacing. The second entry is at Kulva and must get id 3, so
    // the id follows the location name and not the position. Blanks after the root are accepted,
    // unlike the text after the root refused above.
    const std::string document =
        "<?xml version=\"1.0\"?>" + blanks + "<partsStatus>" + blanks + "<parts>\n" + blanks +
        "<part mcode=\"A  B\" mpn=\"  1 \t\" location=\"Site\"/>" + blanks +
        "<part mcode=\"C\"   mpn=\"2\"\n\n   location=\"Kulva\"/>" + blanks + "\n</parts>" +
        blanks + "</partsStatus>" + blanks;
    serve(document);
    ops::StatusRequest sr({{"A", "1"}, {"C", "2"}});
    ops::Result resp;
    ASSERT_EQ(zel__wsa_get_parts_geometry(&sr.rqst, &resp.text), 0);
    const std::vector<FakeRequest> rest = rest_sent();
    ASSERT_EQ(rest.size(), 1u);
    // attribute values are normalised by XML itself: a tab becomes a blank
    EXPECT_EQ(rest[0].body, "[" + key_json("A  B", "  1  ", 1) + "," + key_json("C", "2", 3) + "]");
}

INSTANTIATE_TEST_SUITE_P(Normal, NormalDocument, ::testing::Values(Mode::normal),
                         [](const auto &) { return "normal"; });
INSTANTIATE_TEST_SUITE_P(Modes, EveryMode, ::testing::Values(Mode::direct, Mode::normal),
                         [](const auto &info) {
                             // Names must be unique within a suite, so a third mode would need its
                             // own name here, as it would otherwise also be called "normal".
                             return info.param == Mode::direct ? "direct" : "normal";
                         });

}  // namespace

int main(int argc, char **argv)
{
    // The application object lives until RUN_ALL_TESTS has returned, so Qt code that needs one
    // finds it in every test.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
