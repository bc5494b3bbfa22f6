// Settings that do not read, texts at their bounds, and version texts of
// other shapes: each gives a clear status or a defined value, never a cut
// text or a vanished limit.
#include <string>

#include <gtest/gtest.h>

#include "fake_kdr.h"
#include "pfm_test.h"
#include "support.h"
#include "zel_wsa_internal.h"

namespace {
class Settings : public ::testing::Test {
protected:
    ScratchDir dir;
    void SetUp() override
    {
        // Clearing comes first so that settings of an earlier test do not leak in; the log is
        // cleared last so that a test finds only the lines it causes itself.
        clear_settings();
        install_test_key(dir);
        set_env("PFM_INSTALL_PATH", dir.path().c_str());
        clear_log();
    }
    void TearDown() override { zel__wsa_close(); }
};
}  // namespace

TEST_F(Settings, DescriptorUrlsFitOrAreRefusedWhole)
{
    const std::string longest = "/kdrservices/rest/parts/temporaryByPackage";
    // The longest path has 42 characters and 7 + 458 + 5 + 42 = 512, so 457 and 458 fit while 459
    // and 460 do not: both sides of the bound are met.
    for (size_t host_length : {457u, 458u, 459u, 460u}) {
        SCOPED_TRACE(host_length);
        const std::string host(host_length, 'h');
        set_env("KDR_SERVICE_HOST", (host + ":8090").c_str());
        // The length is not judged here: init succeeds for the four hosts, and the refusal comes
        // from the descriptor call.
        ASSERT_EQ(zel__wsa_init(nullptr, 0), 0);
        clear_log();
        ConnectionDescriptor cd;
        const int status = zel__wsa_get_connection_descriptor(&cd);
        // "http://" host ":8090" and the longest path within 512 characters
        const bool fits = 7 + host_length + 5 + longest.size() <= 512;
        if (fits) {
            ASSERT_EQ(status, 0);
            EXPECT_EQ(std::string(cd.temporary_by_package_url),
                      "http://" + host + ":8090" + longest);
        } else {
            EXPECT_EQ(status, ZEL_BAD_ARG);
            EXPECT_STREQ(cd.temporary_by_package_url, "");
            // This URL must be empty as well, so that a refused descriptor does not look half
            // usable.
            EXPECT_STREQ(cd.parts_as_xml_url, "");
            EXPECT_NE(log_text().find("too long for a service URL"), std::string::npos);
        }
    }
}

namespace {
// With times at -1 one script entry serves as many getVersion calls as the test makes.
std::string version_reply(const std::string &text)
{
    return "{\"match\": {\"op\": \"getVersion\"}, \"times\": -1, \"response\": {\"soap_return\": [" +
           fake_kdr::json_quote(text) + "]}}";
}

int connection_status(std::string *text)
{
    // Starts at -1 so that a call which leaves it unwritten shows up in the caller's comparison.
    // The flag is returned; the call's own status is checked here.
    int connected = -1;
    char buf[400];
    EXPECT_EQ(zel__wsa_connection_status(&connected, buf, sizeof buf - 1), 0);
    *text = buf;
    return connected;
}
}  // namespace

// The gates read the leading dotted numbers; "5.1" is 5.1.0, so a server
// "5.1-..." is not older than 5.1.0 but older than 5.2.0.
TEST_F(Settings, VersionTextsOfTwoComponents)
{
    // Without the namespace settings the version call would stop with ZEL_BAD_ARG before it
    // reached the fake service.
    set_env("KDR_SCHEMA_NS_ROOT", "http://schemas.kdr.test");
    set_env("KDR_GATEWAY2_NS_HOST", "gateway2.kdr.test");
    set_env("KDR_LEGACY_NS_HOST", "gateway.kdr.test");
    fake_kdr::FakeKdr fake;
    ASSERT_TRUE(fake.start());
    set_env("KDR_SERVICE_HOST", ("127.0.0.1:" + std::to_string(fake.port())).c_str());
    // Here old means below 5.1.0, and single_step is 1 from 5.2.0 on. So 5.1 lies between the
    // gates with false and 0, and a bare 5 counts as 5.0.0 and is old.
    const struct {
        const char *text;
        bool old;
        char single_step;
    } cases[] = {
        {"5.1-a-b-2.0", false, 0}, {"5.0-a-b-2.0", true, 0}, {"5.2-a-b-2.0", false, 1},
        {"5-a-b-2.0", true, 0},    {"6-a-b-2.0", false, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_TRUE(fake.reset());
        ASSERT_TRUE(fake.script(version_reply(c.text)));
        // Init runs again for each text with no close in between, so the version learned from the
        // previous text must not survive it.
        ASSERT_EQ(zel__wsa_init(nullptr, 0), 0);
        EXPECT_EQ(zel_wsa_is_old_server(), c.old);
        // 9 is neither of the expected answers, so an unwritten result is noticed.
        char supported = 9;
        EXPECT_EQ(zel__wsa_single_step_validation_supported(&supported), 0);
        EXPECT_EQ(supported, c.single_step);
    }
}

namespace {
class DirectSettings : public Settings {
protected:
    void SetUp() override
    {
        // The base goes first: it clears the settings and would wipe those set below.
        Settings::SetUp();
        set_env("KDR_DIRECT_CONNECTION", "YES");
        set_env("KDR_SCHEMA_NS_ROOT", "http://schemas.kdr.test");
        set_env("KDR_GATEWAY2_NS_HOST", "gateway2.kdr.test");
        set_env("KDR_LEGACY_NS_HOST", "gateway.kdr.test");
    }
};
}  // namespace

TEST_F(DirectSettings, MissingKeySettingsAreNamed)
{
    // With the CA bundle in place, the missing key name is left as the reason for the failure.
    install_test_ca(dir);
    set_env("KDR_SERVICE_HOST", "127.0.0.1:1");
    set_env("KDR_SERVICE_KEY_NAME", nullptr);
    EXPECT_NE(zel__wsa_init(nullptr, 0), 0);
    EXPECT_NE(log_text().find("KDR_SERVICE_KEY_NAME is not set"), std::string::npos);
    clear_log();
    std::string text;
    EXPECT_EQ(connection_status(&text), 0);
    // A host is set, so the text must not bring up NO_HOST in place of the real cause.
    EXPECT_EQ(text.find("NO_HOST"), std::string::npos) << text;
    char *version = nullptr;
    EXPECT_NE(zel__wsa_get_version(&version), 0);
    EXPECT_EQ(log_text().find("NO_HOST"), std::string::npos) << log_text();
    EXPECT_NE(log_text().find("KDR_SERVICE_KEY_NAME"), std::string::npos) << log_text();

    // a key name of another length than 15
    for (const char *name : {"SHORT", "SIXTEENCHARSLONG"}) {
        // The names have 5 and 16 characters, so one is too short and the other too long by one.
        SCOPED_TRACE(name);
        set_env("KDR_SERVICE_KEY_NAME", name);
        clear_log();
        EXPECT_NE(zel__wsa_init(nullptr, 0), 0);
        EXPECT_NE(log_text().find("ERROR: KDR_SERVICE_KEY_NAME must be 15 characters long"),
                  std::string::npos)
            << log_text();
    }
}

TEST_F(DirectSettings, MissingCaBundleIsNamedWithItsPath)
{
    set_env("KDR_SERVICE_HOST", "127.0.0.1:33903");
    clear_log();
    // No CA bundle was installed: init still returns 0, but it logs the bundle's path and leaves
    // the service offline.
    ASSERT_EQ(zel__wsa_init(nullptr, 0), 0);
    const std::string bundle = dir.file("all/certificate/cacerts.pem");
    EXPECT_NE(log_text().find(bundle), std::string::npos) << log_text();
    EXPECT_EQ(zel__wsa_kdr_offline(), 1);
    clear_log();
    char *version = nullptr;
    EXPECT_EQ(zel__wsa_get_version(&version), ZEL_OFFLINE);
    // The host setting already carries a port, so the default HTTPS port must not be added behind
    // it.
    EXPECT_EQ(log_text().find("33903:443"), std::string::npos) << log_text();
    EXPECT_NE(log_text().find("127.0.0.1:33903"), std::string::npos) << log_text();
}

TEST_F(Settings, MissingNamespaceSettingsStopTheHandshake)
{
    fake_kdr::FakeKdr fake;
    ASSERT_TRUE(fake.start());
    ASSERT_TRUE(fake.script(version_reply("5.2.0-a-b-2.0")));
    set_env("KDR_SERVICE_HOST", ("127.0.0.1:" + std::to_string(fake.port())).c_str());
    set_env("KDR_LEGACY_NS_HOST", "gateway.kdr.test");
    ASSERT_EQ(zel__wsa_init(nullptr, 0), 0);
    clear_log();
    char *version = nullptr;
    EXPECT_EQ(zel__wsa_get_version(&version), ZEL_BAD_ARG);
    const std::string log = log_text();
    size_t first = log.find("KDR_SCHEMA_NS_ROOT");
    ASSERT_NE(first, std::string::npos) << log;
    EXPECT_EQ(log.find("KDR_SCHEMA_NS_ROOT", first + 1), std::string::npos)
        << "reported once per call:\n" << log;
    EXPECT_EQ(log.find("CONNECTING TO KDR SERVICES (HOST: 127.0.0.1 PORT: 8082)"),
              std::string::npos) << log;
    EXPECT_EQ(log.find("WRONG HOST NAME"), std::string::npos) << log;
    EXPECT_EQ(zel__wsa_kdr_offline(), 0) << "the settings can still be mended";
    // The fake has an answer ready, so an empty request list shows that the call stopped before
    // sending.
    EXPECT_EQ(fake.requests().size(), 0u);
}
