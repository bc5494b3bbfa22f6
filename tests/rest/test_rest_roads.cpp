// The C API's REST roads: the fill's URL per type and common strings, the
// customer query, the raw road with reply decoding, offline, release.
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <gtest/gtest.h>

#include "pfm.h"
#include "pfm_test.h"
#include "rest_fake.h"
#include "rest_support.h"
#include "zel_kdr_record.h"

namespace {

// Drives the C functions that fill a record from the environment settings, send it to a local fake
// service, decode the reply and release the record again. The fixture initialises the library once
// with a key file and fixed settings; before each test it clears the fake, the offline switch, the
// customer and the code page. This helper tells whether the ten strings a fill provides are all
// null, which the tests expect after a release, after a failed fill and after a raw request. A
// counter of live memory blocks backs this up by showing that the strings were freed and not
// merely cleared.
bool all_fill_strings_null(const KdrRequestRecord &r)
{
    return !r.format && !r.url && !r.user_id && !r.password && !r.version && !r.version_kdr &&
           !r.transport_version && !r.time_stamp && !r.name && !r.userName;
}

// Shares one initialised library among the tests. Settings that differ between tests are the
// customer, the code page and the offline switch; the rest are set once here and must not be
// changed without another init.
class RestRoads : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        std::string blob(PFM_CYPH_KEYDATA_LEN, '\0');
        for (size_t i = 0; i < blob.size(); ++i)
            blob[i] = static_cast<char>((i * 13 + 5) & 0xff);
        key_dir_ = new fake_kdr::TempDir;
        const std::string key_file = key_dir_->path() + "/identity.key";
        // The stream is a temporary and closes at the end of the statement, so the whole key file
        // is on disk before the init reads the settings.
        std::ofstream(key_file, std::ios::binary) << blob;
        rest_set_env("KDR_SERVICE_KEY_FILE", key_file.c_str());
        rest_set_env("KDR_SERVICE_KEY_NAME", "RESTTESTKEY0001");
        rest_set_env("KDR_SERVICE_PASSWORD", "pw-test1");
        rest_set_env("KDR_SERVICE_TIMEOUT", "30");
        // A fixed user makes userName and the username header predictable, instead of depending on
        // the account that runs the tests.
        rest_set_env("PFM_USER", "tester");
        rest_set_env("PFM_CUSTOMER", nullptr);
        rest_set_env("KDR_DIRECT_CONNECTION", nullptr);
        const std::string host = "127.0.0.1:" + std::to_string(rest_fake().port());
        rest_set_env("KDR_SERVICE_HOST", host.c_str());
        ASSERT_EQ(zel__wsa_init(nullptr, 0), 0);
    }
    static void TearDownTestSuite()
    {
        zel__wsa_close();
        delete key_dir_;
        key_dir_ = nullptr;
    }
    // The environment and the offline switch outlive a test. A failed ASSERT leaves a test before
    // its own cleanup, so the starting state is set here and not left to the test before.
    void SetUp() override
    {
        ASSERT_TRUE(rest_fake().reset());
        zel__wsa_set_kdr_offline(0);
        rest_set_env("PFM_CUSTOMER", nullptr);
        rest_set_env("PFM_CODEPAGE", nullptr);
    }
    // The port is known only at run time, so expected URLs are put together from it.
    std::string base() const { return "http://127.0.0.1:" + std::to_string(rest_fake().port()); }

    static fake_kdr::TempDir *key_dir_;
};
fake_kdr::TempDir *RestRoads::key_dir_ = nullptr;

}  // namespace

TEST_F(RestRoads, FillUrlPerTypeAndCommonStrings)
{
    // Types 12 and 13 share one path. For 99 and 0 the fill still succeeds and provides the common
    // strings, but leaves the URL null; the raw request is what turns that into an error.
    struct Case {
        int type;
        const char *path;
    } cases[] = {
        {4, "/kdrservices/rest/parts/get/bystatus"},
        {8, "/kdrservices/rest/packages/get/byname"},
        {12, "/kdrservices/rest/remote/parts/search"},
        {13, "/kdrservices/rest/remote/parts/search"},
        {16, "/kdrservices/rest/cc/init"},
        {22, "/kdrservices/rest/parts/bomValidation"},
        {23, "/kdrservices/rest/parts/cpnValidation"},
        {24, "/kdrservices/rest/parts/cpns/inuse"},
        {25, "/kdrservices/rest/manufacturers/aliases"},
        {26, "/kdrservices/rest/parts/temporaryByPart"},
        {27, "/kdrservices/rest/parts/temporaryByPackage"},
        {28, "/kdrservices/rest/cc/registered"},
        {29, "/kdrservices/rest/cc/link"},
        {99, nullptr},
        {0, nullptr},
    };
    // Taken before the first fill, so a single string missed by the release in any of the fifteen
    // rounds makes the final comparison fail.
    const long live = pfm_test_live_blocks();
    for (const auto &c : cases) {
        KdrRequestRecord rec = rest_record(c.type);
        ASSERT_EQ(zel_wsa_fill_rest_request(&rec), 0) << c.type;
        if (c.path) {
            ASSERT_NE(rec.url, nullptr) << c.type;
            EXPECT_EQ(std::string(rec.url), base() + c.path) << c.type;
        } else {
            EXPECT_EQ(rec.url, nullptr) << c.type;
        }
        EXPECT_STREQ(rec.user_id, "kulva");
        EXPECT_STREQ(rec.password, "pw-test1");
        EXPECT_STREQ(rec.version, "2.0");
        // An empty text, not null: the field is filled even though it has no content.
        EXPECT_STREQ(rec.version_kdr, "");
        EXPECT_STREQ(rec.transport_version, "5.2.0");
        EXPECT_STREQ(rec.format, "xml");
        EXPECT_STREQ(rec.name, "vHMZ");
        EXPECT_STREQ(rec.userName, "tester");
        ASSERT_NE(rec.time_stamp, nullptr);
        EXPECT_GT(std::strlen(rec.time_stamp), 0u);
        // The setting is in seconds and the record in milliseconds: 30 becomes 30000.
        EXPECT_EQ(rec.timeout, 30000);
        EXPECT_EQ(zel_wsa_release_rest_request(&rec), 0);
        EXPECT_TRUE(all_fill_strings_null(rec)) << c.type;
    }
    EXPECT_EQ(pfm_test_live_blocks(), live);
    // The two differ on null: a fill without a record is an error, a release without one is a
    // harmless no-op.
    EXPECT_EQ(zel_wsa_fill_rest_request(nullptr), 296001);
    EXPECT_EQ(zel_wsa_release_rest_request(nullptr), 0);
}

// Makes the first allocation of a fill fail, then the second, and so on until a fill gets through.
// If a fill needs 14 allocations that must all succeed, rounds 1 to 14 fail and round 15 ends the
// loop.
TEST_F(RestRoads, FillFailingAtAnyAllocationLeavesNothingBehind)
{
    // A customer together with type 22 makes the fill build the query as well, so those
    // allocations are also put to the test.
    rest_set_env("PFM_CUSTOMER", "Demo");
    const long live = pfm_test_live_blocks();
    int failures = 0;
    for (int n = 1; n < 200; ++n) {
        KdrRequestRecord rec = rest_record(22);
        pfm_test_fail_nth_alloc(n);
        const int status = zel_wsa_fill_rest_request(&rec);
        // Switched off before the release and the checks, so an allocation made there cannot be
        // the one that fails.
        pfm_test_fail_nth_alloc(0);
        // Releasing after a failed fill must be allowed, since callers may do so without looking
        // at the status.
        zel_wsa_release_rest_request(&rec);
        EXPECT_TRUE(all_fill_strings_null(rec));
        EXPECT_EQ(pfm_test_live_blocks(), live) << n;
        // Left only after the checks above, so the successful round is tested for leftovers too.
        if (status == 0)
            break;
        ++failures;
    }
    // Guards against an empty proof: if the hook did nothing, the first round would succeed and
    // the loop would end without testing any failure.
    EXPECT_GT(failures, 10);
}

TEST_F(RestRoads, CustomerQuery)
{
    // Space, & and = are escaped, otherwise "&x=1" would become a second parameter. The last two
    // rows name the same customer: the Latin-1 byte FC is converted to UTF-8 first, so both end as
    // %C3%BC.
    struct Case {
        const char *customer;
        const char *page;
        std::string query;
    } cases[] = {
        {nullptr, nullptr, ""},
        {"Demo", nullptr, "?customerName=Demo"},
        {"De mo&x=1", nullptr, "?customerName=De%20mo%26x%3D1"},
        {"M\xC3\xBCller", nullptr, "?customerName=M%C3%BCller"},
        {"M\xFCller", "LATIN1", "?customerName=M%C3%BCller"},
    };
    for (const auto &c : cases) {
        rest_set_env("PFM_CUSTOMER", c.customer);
        rest_set_env("PFM_CODEPAGE", c.page);
        for (int type : {22, 23}) {
            KdrRequestRecord rec = rest_record(type);
            ASSERT_EQ(zel_wsa_fill_rest_request(&rec), 0);
            const char *path = type == 22 ? "/kdrservices/rest/parts/bomValidation"
                                          : "/kdrservices/rest/parts/cpnValidation";
            EXPECT_EQ(std::string(rec.url), base() + path + c.query) << type;
            zel_wsa_release_rest_request(&rec);
        }
        // Other types carry no query.
        KdrRequestRecord rec = rest_record(24);
        ASSERT_EQ(zel_wsa_fill_rest_request(&rec), 0);
        EXPECT_EQ(std::string(rec.url), base() + "/kdrservices/rest/parts/cpns/inuse");
        zel_wsa_release_rest_request(&rec);
    }
    rest_set_env("PFM_CODEPAGE", nullptr);

    // The whole URL is bounded: refused, never cut.
    rest_set_env("PFM_CUSTOMER", "Demo");
    // A non-null value that points nowhere. The function has to overwrite it and must not free or
    // read it.
    char *url = reinterpret_cast<char *>(1);
    // 494 characters plus the 18 of the query make exactly 512, which is accepted. One more "u"
    // gives 513 and is refused.
    const std::string near(512 - 18, 'u');  // 18 = "?customerName=Demo"
    ASSERT_EQ(zel_wsa_customer_url(near.c_str(), &url), 0);
    EXPECT_EQ(std::string(url).size(), 512u);
    PFM_FREE(url);
    EXPECT_EQ(zel_wsa_customer_url((near + "u").c_str(), &url), 296001);
    // On refusal the output is set to null, so the caller has nothing to free.
    EXPECT_EQ(url, nullptr);
    // a customer name that cannot be read is refused, not dropped
    rest_set_env("PFM_CUSTOMER", std::string(600, 'c').c_str());
    EXPECT_EQ(zel_wsa_customer_url("http://h:1/x", &url), 296001);
    EXPECT_EQ(url, nullptr);
    rest_set_env("PFM_CUSTOMER", nullptr);
    // With no customer set the bound still holds for the URL alone.
    EXPECT_EQ(zel_wsa_customer_url(std::string(513, 'u').c_str(), &url), 296001);
    // A null URL is not an error but gives a new empty string, which the caller frees like any
    // other.
    ASSERT_EQ(zel_wsa_customer_url(nullptr, &url), 0);
    EXPECT_STREQ(url, "");
    PFM_FREE(url);
    EXPECT_EQ(zel_wsa_customer_url("x", nullptr), 296001);
}

TEST_F(RestRoads, CustomerNameAtTheFieldBound)
{
    // 512 characters are handed over but make the URL too long; 513 cannot be
    // handed over at all. Either is refused on the road: never sent without
    // its customer, never cut.
    for (size_t n : {size_t{512}, size_t{513}}) {
        // "?customerName=" takes 14 characters, so a name of 512 needs 526 for the query alone and
        // cannot fit, whatever the URL in front of it.
        rest_set_env("PFM_CUSTOMER", std::string(n, 'c').c_str());
        rest_clear_log();
        KdrRequestRecord rec = rest_record(22);
        EXPECT_EQ(zel_wsa_fill_rest_request(&rec), 296001) << n;
        EXPECT_EQ(rec.url, nullptr) << n;
        // Both lengths return the same status, so the logged condition is what tells them apart:
        // 512 fails at the bound of the whole URL, 513 already when the name is fetched.
        const std::string failed = n == 512 ? "text.size() <= kUrlBound" : "dc_status == 0";
        EXPECT_NE(rest_log().find(failed), std::string::npos) << n << rest_log();
        zel_wsa_release_rest_request(&rec);
    }
    rest_set_env("PFM_CUSTOMER", nullptr);
    EXPECT_TRUE(rest_fake().requests().empty());
}

TEST_F(RestRoads, CustomerQueryReachesTheWire)
{
    rest_set_env("PFM_CUSTOMER", "De mo");
    KdrRequestRecord rec = rest_record(22);
    ASSERT_EQ(zel_wsa_fill_rest_request(&rec), 0);
    {
        // The request object works on the record by pointer, so it gets its own block and is gone
        // before the release frees the strings.
        auto request = rest_request_for(22, &rec);
        ASSERT_EQ(rest_send(*request).status, 0);
    }
    zel_wsa_release_rest_request(&rec);
    const auto got = rest_fake().requests();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].path, "/kdrservices/rest/parts/bomValidation");
    // The fake reports the query as it was sent, so this shows that the escape is neither undone
    // nor applied twice on the way.
    EXPECT_EQ(got[0].query, "customerName=De%20mo");
}

TEST_F(RestRoads, RawRoadDecodesAndReleases)
{
    const std::string text = "<packages><package name=\"SO8\"/></packages>";
    // The 200 extra bytes leave room for the gzip framing, which can make a short text longer than
    // it was.
    std::vector<char> gz(text.size() + 200);
    int gz_len = 0;
    ASSERT_EQ(pfm__compress_write_gzbuffer(-1, text.data(), static_cast<int>(text.size()),
                                           static_cast<int>(gz.size()), gz.data(), &gz_len),
              0);
    const std::string gz_bytes(gz.data(), static_cast<size_t>(gz_len));
    // Gzip bytes are not valid text inside JSON, so the script carries them as base64 and the fake
    // sends the decoded bytes.
    rest_script("/kdrservices/rest/packages/get/byname",
                "{\"status\":200,\"body_b64\":\"" + fake_kdr::base64_encode(gz_bytes) + "\"}");
    rest_script("/kdrservices/rest/remote/parts/search", R"({"status":200,"body":"plain"})");

    static char names[] = "SO8,SO14";
    KdrRequestRecord rec = rest_record(8);
    rec.names = names;
    char *reply = nullptr;
    int length = -1;
    ASSERT_EQ(zel_wsa_rest_raw_request(&rec, &reply, &length), 0);
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(length, static_cast<int>(text.size()));
    // Built without a length on purpose: this works only if the decoded reply is null-terminated.
    EXPECT_EQ(std::string(reply), text);
    PFM_FREE(reply);
    EXPECT_TRUE(all_fill_strings_null(rec));
    // The reply has moved to the caller's pointer. Were it still in the record too, it could be
    // freed twice.
    EXPECT_EQ(rec.reply, nullptr);

    void *raw = nullptr;
    int raw_len = 0;
    // Gives the bytes as they came from the wire, still compressed, in a block the caller frees.
    ASSERT_EQ(zel__wsa_get_raw_data(&raw, &raw_len), 0);
    EXPECT_EQ(std::string(static_cast<char *>(raw), static_cast<size_t>(raw_len)), gz_bytes);
    PFM_FREE(raw);

    // Not gzip: as received, terminated. Nothing stays behind but the
    // library's copy of the last raw reply, which replaces the previous one.
    const long live = pfm_test_live_blocks();
    static PartKey key = [] {
        // The key is cleared as a whole before two fields are set, so the other fields hold zeros
        // and no random text.
        PartKey k;
        std::memset(&k, 0, sizeof k);
        rest_copy(k.mpn, "M");
        rest_copy(k.mcode, "C");
        return k;
    }();
    KdrRequestRecord search = rest_record(12);
    search.parts_keys = {&key, 1};
    search.maxResults = 5;
    ASSERT_EQ(zel_wsa_rest_raw_request(&search, &reply, &length), 0);
    EXPECT_EQ(std::string(reply, static_cast<size_t>(length)), "plain");
    // The terminator lies after the counted bytes, so length does not include it.
    EXPECT_EQ(reply[length], '\0');
    PFM_FREE(reply);
    EXPECT_EQ(pfm_test_live_blocks(), live);

    const auto got = rest_fake().requests();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].method, "POST");
    // The comma-separated names of the record become a JSON array with one entry per name.
    EXPECT_EQ(got[0].body, R"(["SO8","SO14"])");
    EXPECT_EQ(got[0].header("format"), "xml");
    EXPECT_EQ(got[0].header("transportVersion"), "5.2.0");
    EXPECT_EQ(got[0].header("username"), "tester");
    EXPECT_EQ(got[0].header("Version"), "2.0");
    EXPECT_EQ(got[1].body,
              R"({"mpn":"M","mcode":"C","maxResults":5,"fields":null,"filtersXml":null,"mcodeRegex":false})");
}

// Damage must give an error and no text at all, neither the part decoded so far nor the compressed
// bytes passed on as if they were plain.
TEST_F(RestRoads, RawRoadRefusesDamagedGzip)
{
    const std::string text(4000, 'p');
    std::vector<char> gz(text.size() + 200);
    int gz_len = 0;
    ASSERT_EQ(pfm__compress_write_gzbuffer(-1, text.data(), static_cast<int>(text.size()),
                                           static_cast<int>(gz.size()), gz.data(), &gz_len),
              0);
    const std::string whole(gz.data(), static_cast<size_t>(gz_len));
    std::string flipped = whole;
    // XOR with a non-zero value changes the byte whatever it was, so the copy surely differs from
    // the original.
    flipped[whole.size() / 2] ^= 0x5a;
    // A gzip stream ends with 8 bytes of checksum and length. Cutting 7 leaves the compressed data
    // whole but the trailer incomplete, so only a reader that insists on the end notices.
    for (const std::string &bad : {whole.substr(0, whole.size() - 7), flipped}) {
        rest_script("/kdrservices/rest/packages/get/byname",
                    "{\"status\":200,\"body_b64\":\"" + fake_kdr::base64_encode(bad) + "\"}");
        KdrRequestRecord rec = rest_record(8);
        char *reply = nullptr;
        int length = -1;
        EXPECT_NE(zel_wsa_rest_raw_request(&rec, &reply, &length), 0);
        EXPECT_EQ(reply, nullptr);
        EXPECT_TRUE(all_fill_strings_null(rec));
    }
}

TEST_F(RestRoads, RawRoadFailuresAndOffline)
{
    rest_script("/kdrservices/rest/packages/get/byname", R"({"status":404})");
    const long live = pfm_test_live_blocks();
    KdrRequestRecord rec = rest_record(8);
    char *reply = nullptr;
    int length = -1;
    EXPECT_EQ(zel_wsa_rest_raw_request(&rec, &reply, &length), 293047);
    EXPECT_EQ(reply, nullptr);
    // The record is released inside the call on failure as well, so the caller has nothing to
    // clean up.
    EXPECT_TRUE(all_fill_strings_null(rec));
    EXPECT_EQ(pfm_test_live_blocks(), live);

    // A number that is no type: no URL, nothing sent.
    rec = rest_record(99);
    EXPECT_EQ(zel_wsa_rest_raw_request(&rec, &reply, &length), 293003);
    EXPECT_TRUE(all_fill_strings_null(rec));
    // Still the one request from the 404 above: type 99 was refused before anything went out.
    EXPECT_EQ(rest_fake().requests().size(), 1u);

    zel__wsa_set_kdr_offline(1);
    // A local array stands in for an earlier reply. Offline the call returns 0 and touches neither
    // output, so status 0 alone does not tell a caller that a new reply has arrived.
    char marker[] = "kept";
    reply = marker;
    length = 4;
    rec = rest_record(8);
    EXPECT_EQ(zel_wsa_rest_raw_request(&rec, &reply, &length), 0);
    EXPECT_EQ(reply, marker);
    EXPECT_EQ(length, 4);
    EXPECT_EQ(rest_fake().requests().size(), 1u);
    zel__wsa_set_kdr_offline(0);

    // Each of the three pointers is required, and each is checked on its own with the other two
    // valid.
    EXPECT_EQ(zel_wsa_rest_raw_request(nullptr, &reply, &length), 296001);
    EXPECT_EQ(zel_wsa_rest_raw_request(&rec, nullptr, &length), 296001);
    EXPECT_EQ(zel_wsa_rest_raw_request(&rec, &reply, nullptr), 296001);
}

int main(int argc, char **argv)
{
    // Created before the tests because the Qt network classes need an application object; it
    // refers to argc, which must therefore outlive it.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
