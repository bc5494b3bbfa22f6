// Connection reuse and what the fill keeps between requests: N requests open
// one TCP connection at the service, statuses stay as they were, a timed-out
// reply is not handed to the next request, and the fill derives the cipher
// key and reads the user name only while their settings change.
#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

#include "pfm.h"
#include "pfm_test.h"
#include "rest_fake.h"
#include "rest_support.h"
#include "zel_kdr_bodies.h"
#include "zel_kdr_entry.h"
#include "zel_kdr_record.h"

namespace {

// Runs the REST code in one process against a local fake service and judges reuse from outside: by
// the client ports the fake saw and by test counters for key derivations and user lookups. The
// fixture writes a key file, sets the environment and initialises the library once per suite, then
// resets the fake before each test. Some tests build a request object and send it directly, others
// go through the C functions that fill a record from the settings. The last test leaves the
// service out and drives the cipher functions alone.
const char kPath[] = "/kdrservices/rest/parts/cpns/inuse";

// Builds repeatable key data of the length the cipher asks for. With seed 5 the bytes run 5, 18,
// 31 and so on, and byte 20 wraps from 265 to 9. Two seeds less than 256 apart differ in every
// byte, so blobs for 5 and 9 share no position.
std::string key_blob(int seed)
{
    std::string blob(PFM_CYPH_KEYDATA_LEN, '\0');
    for (size_t i = 0; i < blob.size(); ++i)
        blob[i] = static_cast<char>((i * 13 + static_cast<size_t>(seed)) & 0xff);
    return blob;
}

class RestReuse : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        key_dir_ = new fake_kdr::TempDir;
        key_file_ = key_dir_->path() + "/identity.key";
        // The temporary stream is closed at the end of this statement, so the key file is complete
        // before the init below.
        std::ofstream(key_file_, std::ios::binary) << key_blob(5);
        rest_set_env("KDR_SERVICE_KEY_FILE", key_file_.c_str());
        rest_set_env("KDR_SERVICE_KEY_NAME", "RESTTESTKEY0001");
        rest_set_env("KDR_SERVICE_PASSWORD", "pw-test1");
        rest_set_env("KDR_SERVICE_TIMEOUT", "30");
        // Without this setting the fill has to look the user name up, which is what the lookup
        // counter measures.
        rest_set_env("PFM_USER", nullptr);
        rest_set_env("PFM_CUSTOMER", nullptr);
        rest_set_env("KDR_DIRECT_CONNECTION", nullptr);
        const std::string host = "127.0.0.1:" + std::to_string(rest_fake().port());
        rest_set_env("KDR_SERVICE_HOST", host.c_str());
        // Must come after the settings above, because the key test shows that a changed key name
        // is followed by another init.
        ASSERT_EQ(zel__wsa_init(nullptr, 0), 0);
    }
    static void TearDownTestSuite()
    {
        zel__wsa_close();
        delete key_dir_;
        key_dir_ = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(rest_fake().reset()); }

    KdrRequestRecord record()
    {
        // The URL is kept in the fixture because the record works with plain char pointers. A
        // second call replaces the text, so use one record at a time.
        url_ = rest_url(kPath);
        KdrRequestRecord rec = rest_record(24);
        rest_common_strings(rec, url_.c_str());
        rec.timeout = 20000;
        return rec;
    }

    // Collects the distinct client ports of the requests seen since the last reset. Connections
    // open side by side to one server have different client ports, so eight requests over one
    // connection give a set of size one.
    static std::set<int> peer_ports()
    {
        std::set<int> ports;
        for (const auto &r : rest_fake().requests())
            ports.insert(r.peer_port);
        return ports;
    }

    std::string url_;
    static fake_kdr::TempDir *key_dir_;
    static std::string key_file_;
};
fake_kdr::TempDir *RestReuse::key_dir_ = nullptr;
std::string RestReuse::key_file_;

}  // namespace

TEST_F(RestReuse, RequestsShareOneConnectionWithTheirStatusesUnchanged)
{
    // The failures stand between two successes, so the last row also proves that no error status
    // made the client drop the connection or keep an old reply.
    struct Case {
        std::string script;
        int status;
        std::string reply;
    } cases[] = {
        {R"({"status":200,"body":"first"})", 0, "first"},
        {R"({"status":400,"body":"bad"})", 293050, ""},
        {R"({"status":500,"body":"User not authenticated"})", 293055, ""},
        {R"({"status":401})", 293048, ""},
        {R"({"status":404,"body":"none"})", 293047, ""},
        {R"({"status":500})", 293051, ""},
        {R"({"status":503,"body":"busy"})", 293045, ""},
        {R"({"status":200,"body":"last"})", 0, "last"},
    };
    for (const auto &c : cases) {
        rest_script(kPath, c.script);
        KdrRequestRecord rec = record();
        OptionsRequest request(&rec, nullptr);
        const RestSent sent = rest_send(request);
        EXPECT_EQ(sent.status, c.status) << c.script;
        EXPECT_EQ(sent.reply, c.reply) << c.script;
    }
    const auto got = rest_fake().requests();
    // Has to be an ASSERT: with no requests the set would be empty and reading its first element
    // below would be undefined.
    ASSERT_EQ(got.size(), std::size(cases));
    const std::set<int> ports = peer_ports();
    EXPECT_EQ(ports.size(), 1u);
    // If the fake recorded no port, every entry would be 0 and the set would also have size one,
    // so the value itself is checked too.
    EXPECT_NE(*ports.begin(), 0);
}

TEST_F(RestReuse, TheFillRoadOpensOneConnectionForManyRequests)
{
    constexpr int kRequests = 6;
    for (int i = 0; i < kRequests; ++i) {
        // Each round scripts a different body, so a reply left over from the round before would
        // show up as the wrong number.
        rest_script("/kdrservices/rest/packages/get/byname",
                    "{\"status\":200,\"body\":\"reply " + std::to_string(i) + "\"}");
        KdrRequestRecord rec = rest_record(8);
        char *reply = nullptr;
        int length = 0;
        ASSERT_EQ(zel_wsa_rest_raw_request(&rec, &reply, &length), 0) << i;
        EXPECT_EQ(std::string(reply, static_cast<size_t>(length)), "reply " + std::to_string(i));
        // The reply belongs to the caller, who frees it with PFM_FREE in each round.
        PFM_FREE(reply);
    }
    EXPECT_EQ(rest_fake().requests().size(), static_cast<size_t>(kRequests));
    EXPECT_EQ(peer_ports().size(), 1u);
}

TEST_F(RestReuse, ATimedOutReplyIsNotHandedToTheNextRequest)
{
    rest_script(kPath, R"({"delay_ms":1500,"status":200,"body":"late"})");
    {
        KdrRequestRecord rec = record();
        // 100 ms against a reply delayed by 1500 ms, so the client gives up long before the body
        // "late" is sent.
        rec.timeout = 100;
        OptionsRequest request(&rec, nullptr);
        EXPECT_EQ(rest_send(request).status, 293049);
    }
    // A request object that sends twice: the second send gets its own reply.
    KdrRequestRecord rec = record();
    // This record has the 20000 ms limit from record() again, so only a mixed-up reply could make
    // the sends below fail.
    OptionsRequest request(&rec, nullptr);
    for (const char *body : {"second", "third"}) {
        rest_script(kPath, std::string("{\"status\":200,\"body\":\"") + body + "\"}");
        const RestSent sent = rest_send(request);
        EXPECT_EQ(sent.status, 0);
        EXPECT_EQ(sent.reply, body);
    }
}

// The timed-out call's connection is closed, not left to finish its reply and
// serve again: the next call, with other arguments, opens a new connection
// and gets its own answer, even once the late reply would have ended.
TEST_F(RestReuse, AfterATimeoutTheNextCallOpensANewConnection)
{
    const char path[] = "/kdrservices/rest/packages/get/byname";
    rest_script(path, R"({"status":200,"body":"<one/>"})");
    rest_script(path, R"({"delay_ms":400,"status":200,"body":"<first/>"})");
    rest_script(path, R"({"status":200,"body":"<second/>"})");
    const auto call = [](const char *names, int timeout_ms, std::string *document) {
        static char text[64];
        std::snprintf(text, sizeof text, "%s", names);
        KdrRequestRecord rec = rest_record(8);
        rec.names = text;
        KdrRequestRecord filled = rec;
        EXPECT_EQ(zel_wsa_fill_rest_request(&filled), 0);
        filled.timeout = timeout_ms;
        const int status = zel_rest_raw_request(&filled);
        zel_wsa_release_rest_request(&filled);
        *document = status == 0 && filled.reply ? filled.reply : "";
        PFM_FREE(filled.reply);
        return status;
    };
    std::string document;
    // one call first, so that a connection is there to be kept
    ASSERT_EQ(call("ZERO-000", 20000, &document), 0);
    EXPECT_EQ(document, "<one/>");
    EXPECT_EQ(call("FIRST-AAA", 100, &document), 293049);
    // past the late reply's end
    QEventLoop wait;
    QTimer::singleShot(700, &wait, &QEventLoop::quit);
    wait.exec();
    ASSERT_EQ(call("SECOND-BBB", 20000, &document), 0);
    EXPECT_EQ(document, "<second/>");

    const auto got = rest_fake().requests();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[1].body, R"(["FIRST-AAA"])");
    EXPECT_EQ(got[2].body, R"(["SECOND-BBB"])");
    EXPECT_EQ(got[0].peer_port, got[1].peer_port);
    EXPECT_NE(got[2].peer_port, got[1].peer_port);
}

TEST_F(RestReuse, TheFillKeepsTheDerivedKeyAndTheUserNameWhileSettingsStay)
{
    // One fill and release. The user name is copied out before the release, which clears the
    // record's strings, and the status is checked after it, so a failed fill is released as well.
    const auto fill = [] {
        KdrRequestRecord rec = rest_record(8);
        const int status = zel_wsa_fill_rest_request(&rec);
        std::string user = rec.userName ? rec.userName : "";
        zel_wsa_release_rest_request(&rec);
        EXPECT_EQ(status, 0);
        return user;
    };
    const std::string user = fill();
    EXPECT_FALSE(user.empty());
    // The counters are read after a first fill, so whatever that fill had to derive or look up is
    // already included and the five fills below must add nothing.
    const long derivations = pfm_test_key_derivations();
    const long lookups = pfm_test_user_lookups();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(fill(), user);
    EXPECT_EQ(pfm_test_key_derivations(), derivations);
    EXPECT_EQ(pfm_test_user_lookups(), lookups);

    // A user given by the setting wins at once, and the lookup is kept for later.
    rest_set_env("PFM_USER", "someone-else");
    // No init is needed here: the fill sees a changed PFM_USER by itself, unlike the key name
    // further down.
    EXPECT_EQ(fill(), "someone-else");
    rest_set_env("PFM_USER", nullptr);
    EXPECT_EQ(fill(), user);
    EXPECT_EQ(pfm_test_user_lookups(), lookups);

    // Another key name: derived again, once.
    rest_set_env("KDR_SERVICE_KEY_NAME", "RESTTESTKEY0002");
    ASSERT_EQ(zel__wsa_init(nullptr, 0), 0);
    fill();
    const long after_name = pfm_test_key_derivations();
    // The count is compared with the value from the start of the test, so this also covers the two
    // fills with the changed user. If it was 1 then, it must be 2 now and still 2 after the next
    // fill.
    EXPECT_EQ(after_name, derivations + 1);
    fill();
    EXPECT_EQ(pfm_test_key_derivations(), after_name);
    // The environment belongs to the whole process, so the suite's key name is put back and read
    // in again for tests that run later.
    rest_set_env("KDR_SERVICE_KEY_NAME", "RESTTESTKEY0001");
    ASSERT_EQ(zel__wsa_init(nullptr, 0), 0);
}

// The same encrypted buffer is decrypted again and again while key data and key name change. If
// the kept key were matched on only one of the two, a row that must fail would succeed.
TEST(RestKeyCache, ChangedKeyDataOrNameNeverDecryptsWithTheOldKey)
{
    const std::string a = key_blob(5), b = key_blob(9);
    const std::string text = "2026-12-26 12:00:00";
    ASSERT_EQ(pfm__cyph_set_keydata(a.data(), static_cast<int>(a.size())), 0);
    void *cipher = nullptr;
    int cipher_len = 0;
    ASSERT_EQ(pfm__cyph_encrypt_buffer(text.data(), static_cast<int>(text.size()), "NAME-A",
                                       &cipher, &cipher_len),
              0);
    // From row to row exactly one of data and name changes. The returns to blob a with NAME-A show
    // that a failed attempt does not spoil later ones.
    struct Case {
        const std::string *blob;
        const char *name;
        bool decrypts;
    } cases[] = {
        {&a, "NAME-A", true}, {&b, "NAME-A", false}, {&a, "NAME-A", true},
        {&a, "NAME-B", false}, {&a, "NAME-A", true},
    };
    for (const auto &c : cases) {
        ASSERT_EQ(pfm__cyph_set_keydata(c.blob->data(), static_cast<int>(c.blob->size())), 0);
        void *plain = nullptr;
        int plain_len = 0;
        const int status = pfm__cyph_decrypt_buffer(cipher, cipher_len, c.name, &plain, &plain_len);
        // Any status other than 0 counts as a refusal; the test does not fix which one.
        EXPECT_EQ(status == 0, c.decrypts) << c.name << (c.blob == &a ? " a" : " b");
        if (status == 0) {
            EXPECT_EQ(std::string(static_cast<char *>(plain), static_cast<size_t>(plain_len)), text);
        }
        // plain starts as null and free accepts null, so a refused row needs no branch of its own.
        std::free(plain);
    }
    std::free(cipher);
}

int main(int argc, char **argv)
{
    // Qt networking needs an application object, so it is created before the tests run and lives
    // until they end.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
