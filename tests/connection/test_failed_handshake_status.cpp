// A handshake that fails, or cannot run, is reported by the call that ran it,
// whichever road the export would take; a library already offline answers 0
// with empty results.
#include <cstring>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <gtest/gtest.h>

#include "fake_kdr.h"
#include "handshake_helpers.h"
#include "pfm_test.h"
#include "private_network.h"
#include "support.h"
#include "zel_wsa_internal.h"

using fake_kdr::FakeKdr;
using fake_kdr::FakeRequest;
using namespace handshake_helpers;

namespace {

// What an export gave: its status and whether its output stayed empty.
struct Outcome {
    int status;
    bool empty;
};

// The export is handed a held buffer, as a host reusing its output does: it
// must release it (LeakSanitizer sees one it drops) and leave the output
// null. Judged once the call has returned.
template <typename Call>
Outcome document_outcome(Call call)
{
    char *doc = PFM_STRDUP("held");
    const int status = call(&doc);
    const bool empty = doc == nullptr;
    PFM_FREE(doc);
    return {status, empty};
}

char kPackage[] = "PKG1";
char *package_names[] = {kPackage};

PartKey part_key()
{
    PartKey key;
    std::memset(&key, 0, sizeof key);
    std::strcpy(key.mcode, "MC");
    std::strcpy(key.mpn, "MPN1");
    key.location_id = 1;
    std::strcpy(key.location, "Site");
    return key;
}

Outcome geometry(bool report)
{
    PartKey key = part_key();
    PartStatusRequest rqst;
    std::memset(&rqst, 0, sizeof rqst);
    rqst.part_keys = &key;
    rqst.part_key_num = 1;
    return document_outcome([&](char **doc) {
        return report ? zel__wsa_get_parts_geometry_for_report(&rqst, doc)
                      : zel__wsa_get_parts_geometry(&rqst, doc);
    });
}

PartRecord local_alias()
{
    PartRecord rec;
    std::memset(&rec, 0, sizeof rec);
    std::strcpy(rec.manufacturer, "Local Maker");
    std::strcpy(rec.kdrMcode, "OT");
    return rec;
}

Outcome upload(char *ok_out = nullptr)
{
    PartRecord rec = local_alias();
    PartList list;
    std::memset(&list, 0, sizeof list);
    list.parts = &rec;
    list.count = 1;
    char ok = 7;
    const int status = zel__wsa_upload_local_aliases(&list, &ok);
    if (ok_out)
        *ok_out = ok;
    return {status, ok == 0};
}

struct Export {
    const char *name;
    Outcome (*call)();
};

// Every export that asks whether the server is old, and part metadata, whose
// SOAP road has always reported the handshake.
const Export exports[] = {
    {"get_part_metadata",
     [] { return document_outcome([](char **doc) { return zel__wsa_get_part_metadata(doc); }); }},
    {"get_package_by_name",
     [] {
         return document_outcome(
             [](char **doc) { return zel__wsa_get_package_by_name("PKG1", doc); });
     }},
    {"get_pkg_geometry",
     [] {
         return document_outcome(
             [](char **doc) { return zel__wsa_get_pkg_geometry(package_names, 1, doc); });
     }},
    {"extend_search_part",
     [] {
         return document_outcome(
             [](char **doc) { return zel__wsa_extend_search_part("MC", "MPN1", 5, doc); });
     }},
    {"extend_search_part_constrains",
     [] {
         PartFilter f;
         std::memset(&f, 0, sizeof f);
         std::strcpy(f.name, "mpn");
         std::strcpy(f.value, "MPN1");
         f.val_num = 1;
         return document_outcome([&f](char **doc) {
             return zel__wsa_extend_search_part_constrains("MC", "MPN1", 5, &f, 1, doc);
         });
     }},
    {"get_parts_geometry", [] { return geometry(false); }},
    {"get_parts_geometry_for_report", [] { return geometry(true); }},
    {"upload_local_aliases", [] { return upload(); }},
};

class FailedHandshake : public ::testing::Test {
protected:
    ScratchDir dir;
    FakeKdr fake;

    void SetUp() override
    {
        clear_settings();
        set_env("PFM_USER", "tester");
        install_test_key(dir);
        set_env("PFM_INSTALL_PATH", dir.path().c_str());
        set_env("KDR_SCHEMA_NS_ROOT", "http://schemas.kdr.test");
        set_env("KDR_GATEWAY2_NS_HOST", "gateway2.kdr.test");
        set_env("KDR_LEGACY_NS_HOST", "gateway.kdr.test");
        set_env("KDR_SERVICE_TIMEOUT", "10");
        clear_log();
    }
    void TearDown() override { zel__wsa_close(); }

    // Both modes over plain HTTP (the direct mode with a usable CA bundle).
    void init(bool direct, const std::string &host)
    {
        set_env("KDR_DIRECT_CONNECTION", direct ? "YES" : nullptr);
        set_env("KDR_SERVICE_HTTP_PROTOCOL", direct ? "YES" : nullptr);
        if (direct)
            install_test_ca(dir);
        set_env("KDR_SERVICE_HOST", host.c_str());
        ASSERT_EQ(zel__wsa_init(dir.file("comm").c_str(), 0), 0);
        ASSERT_EQ(zel__wsa_kdr_offline(), 0);
    }
    std::string fake_host() const { return "127.0.0.1:" + std::to_string(fake.port()); }
    std::vector<FakeRequest> requests_under(const std::string &prefix)
    {
        std::vector<FakeRequest> out;
        for (const FakeRequest &r : fake.requests())
            if (r.path.rfind(prefix, 0) == 0)
                out.push_back(r);
        return out;
    }
    std::string status_text(int *connected)
    {
        char buf[400] = "";
        EXPECT_EQ(zel__wsa_connection_status(connected, buf, sizeof buf - 1), 0);
        return buf;
    }
};

}  // namespace

// Nothing answers: the call that ran the handshake returns 296040 with no
// output; the next call finds the library offline and answers 0, empty.
TEST_F(FailedHandshake, FirstCallReportsItAndTheNextFindsTheLibraryOffline)
{
    ZEL_TEST_NEEDS_FREE_PORTS(8080, 8081, 8082);
    for (bool direct : {false, true}) {
        for (const Export &e : exports) {
            SCOPED_TRACE(std::string(e.name) + (direct ? " direct" : " normal"));
            zel__wsa_close();
            init(direct, "127.0.0.1:1");
            const Outcome first = e.call();
            EXPECT_EQ(first.status, ZEL_OFFLINE);
            EXPECT_TRUE(first.empty);
            EXPECT_EQ(zel__wsa_kdr_offline(), 1);
            const Outcome second = e.call();
            EXPECT_EQ(second.status, 0);
            EXPECT_TRUE(second.empty);
        }
    }
}

// A handshake that fails without putting the library offline, and a server
// the library does not support: every export gives what the connection
// precondition gives, on every call, and no road is taken.
TEST_F(FailedHandshake, EveryRoadGivesThePreconditionStatus)
{
    ASSERT_TRUE(fake.start());
    struct State {
        const char *name;
        const char *version_text;
        int status;
    } states[] = {
        {"version text that does not read", "no-version", ZEL_NO_CONNECTION},
        {"unsupported server", "5.0.0-a-b-0.9", ZEL_NOT_SUPPORTED},
    };
    for (bool direct : {false, true}) {
        for (const State &s : states) {
            for (const Export &e : exports) {
                SCOPED_TRACE(std::string(e.name) + ", " + s.name + (direct ? ", direct" : ""));
                zel__wsa_close();
                ASSERT_TRUE(fake.reset());
                ASSERT_TRUE(fake.script(version_reply(s.version_text)));
                init(direct, fake_host());
                for (int call = 1; call <= 2; ++call) {
                    const Outcome got = e.call();
                    EXPECT_EQ(got.status, s.status) << "call " << call;
                    EXPECT_TRUE(got.empty) << "call " << call;
                }
                for (const FakeRequest &r : fake.requests())
                    EXPECT_EQ(r.op, "getVersion") << r.path;
            }
        }
    }
}

// The upload asks the server's version after a good handshake: a version
// call that fails is returned, and differs from a server too old (0).
TEST_F(FailedHandshake, UploadPassesAFailedVersionCallUp)
{
    ASSERT_TRUE(fake.start());
    set_env("KDR_SERVICE_TIMEOUT", "1");
    struct Case {
        const char *name;
        std::string version_response;  // of the version call after the handshake
        int status;
        char reply_ok;
        size_t uploads;
    } cases[] = {
        {"current server", R"({"soap_return": ["5.2.0-KDR-build-2.1"]})", 0, 1, 1},
        {"server too old", R"({"soap_return": ["5.1.9-KDR-build-2.1"]})", 0, 0, 0},
        {"dropped", R"({"drop": true})", ZEL_COMM_FAILURE, 0, 0},
        {"faulted", R"({"soap_fault": {"string": "com.kulva.kdr.services.Unexpected: x"}})",
         ZEL_SERVER_ERROR, 0, 0},
        {"stalled past the timeout", R"({"delay_ms": 3000, "soap_return": ["5.2.0-a-b-2.1"]})",
         ZEL_COMM_FAILURE, 0, 0},
    };
    for (bool direct : {false, true}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.name) + (direct ? ", direct" : ", normal"));
            zel__wsa_close();
            ASSERT_TRUE(fake.reset());
            ASSERT_TRUE(fake.script(
                "{\"match\": {\"op\": \"getVersion\"}, \"times\": 1, \"response\": "
                "{\"soap_return\": [\"5.2.0-KDR-build-2.1\"]}}"));
            ASSERT_TRUE(fake.script("{\"match\": {\"op\": \"getVersion\"}, \"times\": 1, "
                                    "\"response\": " +
                                    c.version_response + "}"));
            ASSERT_TRUE(fake.script("{\"match\": {\"path\": "
                                    "\"/kdrservices/rest/manufacturers/aliases\"}, "
                                    "\"response\": {\"status\": 200, \"body\": \"true\"}}"));
            init(direct, fake_host());
            char ok = 7;
            EXPECT_EQ(upload(&ok).status, c.status);
            EXPECT_EQ(ok, c.reply_ok);
            EXPECT_EQ(requests_under("/kdrservices/rest/").size(), c.uploads);
        }
    }
}

// Without the namespace settings of the version call no handshake can run:
// the status says so and names the settings; nothing is sent.
TEST_F(FailedHandshake, StatusWithoutNamespaceSettingsNamesThem)
{
    ASSERT_TRUE(fake.start());
    ASSERT_TRUE(fake.script(version_reply("5.2.0-a-b-2.0")));
    struct Case {
        bool direct;
        const char *root, *gateway2, *legacy;
        const char *text;
    } cases[] = {
        {false, nullptr, nullptr, nullptr,
         "KDR services are not set up: set KDR_SCHEMA_NS_ROOT and KDR_LEGACY_NS_HOST in the "
         "environment"},
        {false, "http://schemas.kdr.test", "gateway2.kdr.test", nullptr,
         "KDR services are not set up: set KDR_LEGACY_NS_HOST in the environment"},
        {true, nullptr, nullptr, nullptr,
         "KDR services are not set up: set KDR_SCHEMA_NS_ROOT and KDR_GATEWAY2_NS_HOST in the "
         "environment"},
        {true, "http://schemas.kdr.test", nullptr, "gateway.kdr.test",
         "KDR services are not set up: set KDR_GATEWAY2_NS_HOST in the environment"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        zel__wsa_close();
        set_env("KDR_SCHEMA_NS_ROOT", c.root);
        set_env("KDR_GATEWAY2_NS_HOST", c.gateway2);
        set_env("KDR_LEGACY_NS_HOST", c.legacy);
        init(c.direct, fake_host());
        int connected = -1;
        EXPECT_EQ(status_text(&connected), c.text);
        EXPECT_EQ(connected, 0);
        EXPECT_EQ(zel__wsa_kdr_offline(), 0) << "the settings can still be mended";
        // a buffer too short for the text
        char small[8];
        EXPECT_EQ(zel__wsa_connection_status(&connected, small, sizeof small - 1), ZEL_BAD_ARG);
        EXPECT_STREQ(small, "?");
    }
    EXPECT_TRUE(fake.requests().empty());
}

// A direct-mode init that failed on its key settings after the CA bundle
// had put the library offline: the status and the log give the reason, not
// "NO_HOST".
TEST_F(FailedHandshake, FailedDirectInitNamesItsReason)
{
    set_env("KDR_DIRECT_CONNECTION", "YES");
    set_env("KDR_SERVICE_KEY_NAME", nullptr);
    set_env("KDR_SERVICE_HOST", "127.0.0.1:1");
    EXPECT_EQ(zel__wsa_init(dir.file("comm").c_str(), 0), PFM_ERR_NOKEY);
    int connected = -1;
    const std::string text = status_text(&connected);
    EXPECT_EQ(text,
              "KDR services are not set up: the key settings KDR_SERVICE_KEY_NAME and "
              "KDR_SERVICE_KEY_FILE of the direct mode are missing or unusable");
    EXPECT_EQ(connected, 0);
    clear_log();
    char *version = nullptr;
    EXPECT_NE(zel__wsa_get_version(&version), 0);
    EXPECT_EQ(version, nullptr);
    EXPECT_EQ(log_text().find("NO_HOST"), std::string::npos) << log_text();
    EXPECT_NE(log_text().find("KDR_SERVICE_KEY_NAME"), std::string::npos) << log_text();
    // not set up is not offline: no export answers 0
    EXPECT_EQ(zel__wsa_kdr_offline(), 0);
    for (const Export &e : exports) {
        SCOPED_TRACE(e.name);
        const Outcome got = e.call();
        EXPECT_EQ(got.status, 296008);
        EXPECT_TRUE(got.empty);
    }

    // a "NO_HOST" init afterwards is offline on purpose again
    set_env("KDR_SERVICE_HOST", "NO_HOST");
    ASSERT_EQ(zel__wsa_init(nullptr, 0), 0);
    EXPECT_EQ(status_text(&connected), "KDR host is defined as NO_HOST");
    EXPECT_EQ(connected, 0);
    for (const Export &e : exports) {
        SCOPED_TRACE(e.name);
        const Outcome got = e.call();
        EXPECT_EQ(got.status, 0);
        EXPECT_TRUE(got.empty);
    }
}

// A host that puts the library offline after a failed init, by either of
// the two setters: the library is still not set up, and says why; the data
// calls do not answer 0.
TEST_F(FailedHandshake, OfflineForcedAfterAFailedInitKeepsItsReason)
{
    const struct {
        const char *name;
        void (*force)();
    } setters[] = {
        {"set_kdr_offline", [] { zel__wsa_set_kdr_offline(1); }},
        {"set_kdr_flags", [] { zel__wsa_set_kdr_flags(0, 0, 1); }},
    };
    set_env("KDR_DIRECT_CONNECTION", "YES");
    set_env("KDR_SERVICE_KEY_NAME", nullptr);
    set_env("KDR_SERVICE_HOST", "127.0.0.1:1");
    for (const auto &setter : setters) {
        SCOPED_TRACE(setter.name);
        ASSERT_EQ(zel__wsa_init(dir.file("comm").c_str(), 0), PFM_ERR_NOKEY);
        setter.force();
        EXPECT_EQ(zel__wsa_kdr_offline(), 0) << "not set up is not offline";
        int connected = -1;
        EXPECT_EQ(status_text(&connected),
                  "KDR services are not set up: the key settings KDR_SERVICE_KEY_NAME and "
                  "KDR_SERVICE_KEY_FILE of the direct mode are missing or unusable");
        EXPECT_EQ(connected, 0);
        clear_log();
        char *version = nullptr;
        EXPECT_EQ(zel__wsa_get_version(&version), 296008);
        EXPECT_EQ(version, nullptr);
        for (const Export &e : exports) {
            SCOPED_TRACE(e.name);
            const Outcome got = e.call();
            EXPECT_EQ(got.status, 296008);
            EXPECT_TRUE(got.empty);
        }
        EXPECT_EQ(log_text().find("NO_HOST"), std::string::npos) << log_text();
        EXPECT_NE(log_text().find("KDR_SERVICE_KEY_NAME"), std::string::npos) << log_text();
        zel__wsa_close();
    }
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
