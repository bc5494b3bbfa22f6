// No log line and no communication report holds the service password, the
// proxy password, the key material or an encoded Basic credential: over
// success, faults, 401 and 407, TLS refusal and dropped connections, SOAP and
// REST, in both modes.
#include <sys/stat.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <gtest/gtest.h>

#include "fake_kdr.h"
#include "support.h"
#include "zel_kdr_record.h"
#include "zel_wsa_internal.h"

using fake_kdr::FakeKdr;

namespace {

// The search in check() is a plain substring find, so these values have to be ones that no
// ordinary log line would contain by chance.
const char kServicePassword[] = "Svc-Pw-9q7Z";
const char kProxyUser[] = "proxy-user";
const char kProxyPassword[] = "Prx-Pw-4k2M";
const unsigned char kKeySeed = 77;

std::string version_reply()
{
    return R"({"match": {"op": "getVersion"}, "times": -1, "response": {"soap_return": ["5.2.0-a-b-2.0"]}})";
}

// match and response are spliced in unquoted, so both must already be JSON. With {"op":
// "getVersion"}, {"drop": true} and the default count, the result is {"match": {"op":
// "getVersion"}, "times": 1, "response": {"drop": true}}.
std::string script(const char *match, const std::string &response, int times = 1)
{
    return std::string("{\"match\": ") + match + ", \"times\": " + std::to_string(times) +
           ", \"response\": " + response + "}";
}

// Shared fixture: a test starts the fakes, calls init(), then runs calls through step(), which
// searches the log and the report after each one. Subclasses choose the mode through direct().
class SecretsBase : public ::testing::Test {
protected:
    ScratchDir dir;
    std::string report;
    FakeKdr fake;
    FakeKdr proxy;
    fake_kdr::TestCa ca;
    // Grows over the whole test and is not emptied between steps, so a later check still looks for
    // credentials sent much earlier.
    std::set<std::string> seen_credentials;  // Authorization values the fakes received
    std::vector<std::string> outcomes;       // what each step gave, for the messages

    virtual bool direct() const = 0;

    // Everything the library is to find at start-up is laid out here, while the library itself is
    // started later by init() from the test body. The log is cleared last, so that the searches
    // cover what the test produces.
    void SetUp() override
    {
        clear_settings();
        install_test_key(dir, kKeySeed);
        set_env("PFM_INSTALL_PATH", dir.path().c_str());
        set_env("KDR_SCHEMA_NS_ROOT", "http://schemas.kdr.test");
        set_env("KDR_GATEWAY2_NS_HOST", "gateway2.kdr.test");
        set_env("KDR_LEGACY_NS_HOST", "gateway.kdr.test");
        set_env("KDR_SERVICE_TIMEOUT", "10");
        set_env("KDR_SERVICE_PASSWORD", kServicePassword);
        report = dir.file("comm");
        mkdir(dir.file("ca").c_str(), 0700);
        ca = FakeKdr::make_test_ca(dir.file("ca"));
        ASSERT_TRUE(ca.ok);
        // mkdir makes one level at a time, so "all" has to exist before "all/certificate". The
        // tree lies under the directory given as PFM_INSTALL_PATH.
        mkdir(dir.file("all").c_str(), 0700);
        mkdir(dir.file("all/certificate").c_str(), 0700);
        write_file(dir.file("all/certificate/cacerts.pem"), read_file(ca.ca_pem));
        clear_log();
    }
    // Closing comes before the last check so that anything written during the close is searched as
    // well.
    void TearDown() override
    {
        zel__wsa_close();
        check("close");
    }

    // Stops a running fake first, so one test can call this again with another certificate. Empty
    // arguments select the server pair of the test CA; in normal mode no certificate is set and
    // both arguments are ignored.
    void start_service(const std::string &cert = "", const std::string &key = "")
    {
        fake.stop();
        fake_kdr::Options o;
        if (direct()) {
            o.tls_cert = cert.empty() ? ca.server_pem : cert;
            o.tls_key = key.empty() ? ca.server_key : key;
        }
        ASSERT_TRUE(fake.start(o));
        ASSERT_TRUE(fake.script(version_reply()));
    }

    void init()
    {
        if (direct()) {
            set_env("KDR_DIRECT_CONNECTION", "YES");
            set_env("KDR_SERVICE_HOST", ("localhost:" + std::to_string(fake.port())).c_str());
        } else {
            set_env("KDR_SERVICE_HOST", ("127.0.0.1:" + std::to_string(fake.port())).c_str());
        }
        ASSERT_EQ(zel__wsa_init(report.c_str(), 0), 0);
    }

    // Call it between start_service() and init(), so that the proxy settings are in place when the
    // library starts. With refusing set, CONNECT requests are scripted to get a 407; otherwise no
    // script is added.
    void use_proxy(bool refusing)
    {
        ASSERT_TRUE(proxy.start());
        if (refusing) {
            ASSERT_TRUE(
                proxy.script(script(R"({"method": "CONNECT"})", R"({"proxy_407": true})", -1)));
        }
        set_env("KDR_SERVICE_PROXY_HOST", "127.0.0.1");
        set_env("KDR_SERVICE_PROXY_PORT", std::to_string(proxy.port()).c_str());
        set_env("KDR_SERVICE_PROXY_USER", kProxyUser);
        set_env("KDR_SERVICE_PROXY_PASSWORD", kProxyPassword);
    }

    // The text is released whatever the call returned; only the status matters to step().
    int soap_version()
    {
        char *text = nullptr;
        const int status = zel__wsa_get_version(&text);
        PFM_FREE(text);
        return status;
    }

    // The raw REST road: the fill (credentials from the settings) and the send.
    int rest_request()
    {
        KdrRequestRecord rec;
        // Zeroed first, so that the fields not set below hold no stack garbage.
        std::memset(&rec, 0, sizeof rec);
        rec.type = KDR_PACKAGES_BY_NAME;
        // An array rather than a pointer to a literal: it is writable and converts to char *.
        static char names[] = "[\"SO8\"]";
        rec.names = names;
        char *reply = nullptr;
        int length = 0;
        const int status = zel_wsa_rest_raw_request(&rec, &reply, &length);
        PFM_FREE(reply);
        return status;
    }

    // Runs a step and checks the log and the report for every secret.
    template <typename Step>
    void step(const std::string &name, Step run)
    {
        // A non-zero status is no failure here. It is only recorded, as in "SOAP success -> 0",
        // and the test compares outcomes.back() with what it expects.
        const int status = run();
        outcomes.push_back(name + " -> " + std::to_string(status));
        check(name);
    }

    void collect(FakeKdr &f)
    {
        // Most steps run without a proxy, and a fake may have been stopped on purpose, so one that
        // is not running is skipped.
        if (!f.running())
            return;
        for (const auto &r : f.requests())
            for (const auto &h : r.headers)
                if (strcasecmp(h.first.c_str(), "Authorization") == 0 ||
                    strcasecmp(h.first.c_str(), "Proxy-Authorization") == 0) {
                    // Keeps only what follows the scheme: "Basic abc=" is stored as "abc=", so a
                    // leak is found even when the scheme word is not next to it. A value without a
                    // space is stored whole.
                    const std::string &v = h.second;
                    const size_t space = v.find(' ');
                    seen_credentials.insert(space == std::string::npos ? v : v.substr(space + 1));
                }
    }

    // Collects first, so the credentials of the step just run are among the strings searched for.
    // Passwords are looked for both in plain form and inside the base64 of "user:password", the
    // form Basic authentication sends.
    void check(const std::string &name)
    {
        collect(fake);
        collect(proxy);
        std::vector<std::string> secrets = {kServicePassword, kProxyPassword};
        secrets.push_back(fake_kdr::base64_encode(std::string("kulva:") + kServicePassword));
        secrets.push_back(
            fake_kdr::base64_encode(std::string(kProxyUser) + ":" + kProxyPassword));
        secrets.insert(secrets.end(), seen_credentials.begin(), seen_credentials.end());
        const std::string blob = read_file(dir.file("identity.key"));
        // Stops here on a wrong size, because the code below indexes the key bytes directly.
        ASSERT_EQ(blob.size(), static_cast<size_t>(PFM_CYPH_KEYDATA_LEN));
        // Base64 turns 3 bytes into 4 characters, so these 16 characters stand for the first 12
        // key bytes and do not depend on what follows them. A dump that was cut short is still
        // found.
        secrets.push_back(fake_kdr::base64_encode(blob).substr(0, 16));
        std::string hex;
        for (size_t i = 0; i < 8; ++i) {
            static const char digits[] = "0123456789abcdef";
            // The mask also removes the sign bits that the shift brings in where char is signed:
            // byte 0x9f gives 9 and then f. Eight bytes make 16 lower-case digits.
            hex += digits[(blob[i] >> 4) & 15];
            hex += digits[blob[i] & 15];
        }
        secrets.push_back(hex);

        const std::string texts[] = {log_text(), read_file(report + ".kdr")};
        const char *where[] = {"log", "report"};
        for (int t = 0; t < 2; ++t) {
            for (const std::string &s : secrets)
                EXPECT_EQ(texts[t].find(s), std::string::npos)
                    << where[t] << " after " << name << " holds \"" << s << "\"";
            // any 12 bytes of the key data
            for (size_t i = 0; i + 12 <= blob.size(); ++i)
                if (texts[t].find(blob.substr(i, 12)) != std::string::npos) {
                    // The windows overlap, so a leaked run of 12 bytes is found at whatever offset
                    // it starts; 32 bytes of key data would give offsets 0 to 20. One report per
                    // text is enough, as a longer leak would match at many offsets.
                    ADD_FAILURE() << where[t] << " after " << name << " holds key data at " << i;
                    break;
                }
        }
    }
};

class Secrets : public SecretsBase, public ::testing::WithParamInterface<bool> {
protected:
    bool direct() const override { return GetParam(); }
};

// TLS and the proxy belong to the direct mode.
class DirectSecrets : public SecretsBase {
protected:
    bool direct() const override { return true; }
};

}  // namespace

// Runs once per mode. The successes come first to prove that the calls work and carry credentials;
// then each failure is scripted on a reset fake, and last the fake is stopped altogether.
TEST_P(Secrets, SoapAndRestOverSuccessFaultsRefusalsAndDrops)
{
    start_service();
    if (direct()) {
        // REST over HTTPS with the test CA trusted
        QSslConfiguration config = QSslConfiguration::defaultConfiguration();
        // Added to the existing roots instead of replacing them. The default configuration is
        // process-wide and stays in force for tests that run later in this process.
        auto roots = config.caCertificates();
        roots += QSslCertificate::fromPath(QString::fromStdString(ca.ca_pem));
        config.setCaCertificates(roots);
        QSslConfiguration::setDefaultConfiguration(config);
    }
    init();
    const char *rest = R"({"path": "/kdrservices/rest/packages/get/byname"})";
    const char *version = R"({"op": "getVersion"})";

    step("SOAP success", [&] { return soap_version(); });
    EXPECT_EQ(outcomes.back(), "SOAP success -> 0");
    ASSERT_TRUE(fake.script(script(rest, R"({"status": 200, "body": "ok"})")));
    step("REST success", [&] { return rest_request(); });
    EXPECT_EQ(outcomes.back(), "REST success -> 0");
    // Without a recorded credential the searches for sent values would pass with nothing to look
    // for.
    ASSERT_FALSE(seen_credentials.empty()) << "the requests carried credentials";

    // The soap flag chooses the call and also how often the failure is served: once for SOAP, with
    // the version reply next in line, and -1 for REST.
    struct Case {
        const char *name;
        const char *match;
        std::string response;
        bool soap;
    } cases[] = {
        {"SOAP fault", version,
         R"({"soap_fault": {"string": "com.kulva.kdr.Failure: refused", "code": "Server", "detail": "d"}})",
         true},
        {"SOAP 401", version, R"({"status": 401, "body": "no"})", true},
        {"SOAP dropped", version, R"({"drop": true})", true},
        {"SOAP cut after the headers", version,
         R"({"status": 200, "body": "<x/>", "drop_after_headers": true})", true},
        {"REST 401", rest, R"({"status": 401})", false},
        {"REST 500", rest, R"({"status": 500, "body": "User not authenticated"})", false},
        {"REST fault text", rest, R"({"status": 500, "body": "boom"})", false},
        {"REST dropped", rest, R"({"drop": true})", false},
    };
    for (const auto &c : cases) {
        // A REST failure is scripted with -1 and would outlast its own row, so each row starts
        // from a reset fake and scripts the version reply again.
        ASSERT_TRUE(fake.reset());
        // the failure first, every attempt (a client may retry once)
        ASSERT_TRUE(fake.script(script(c.match, c.response, c.soap ? 1 : -1)));
        ASSERT_TRUE(fake.script(version_reply()));
        step(c.name, [&] { return c.soap ? soap_version() : rest_request(); });
        // Only non-zero is demanded; the exact error codes are left open.
        EXPECT_NE(outcomes.back(), std::string(c.name) + " -> 0");
        // the connection and the library recover
        zel__wsa_set_kdr_offline(0);
    }
    // nothing listening
    const int port = fake.port();
    // From here collect() skips the fake, but the credentials gathered earlier are still searched
    // for.
    fake.stop();
    step("SOAP nobody listening", [&] { return soap_version(); });
    // REST sends only while online, so the state is set back or the next step might fail without
    // trying the closed port.
    zel__wsa_set_kdr_offline(0);
    step("REST nobody listening", [&] { return rest_request(); });
    EXPECT_NE(outcomes.back(), "REST nobody listening -> 0");
    (void)port;
}

// Three set-ups in one test: a foreign certificate, a refusing proxy and a permissive one. Each of
// the first two ends with zel__wsa_close(), so the next init() starts the library with the changed
// settings.
TEST_F(DirectSecrets, RefusedTlsAndProxyCredentials)
{
    // a service certificate of another CA: the handshake and REST are refused
    start_service(ca.other_server_pem, ca.other_server_key);
    init();
    step("SOAP TLS refused", [&] { return soap_version(); });
    EXPECT_NE(outcomes.back(), "SOAP TLS refused -> 0");
    zel__wsa_set_kdr_offline(0);  // REST sends only while online
    step("REST TLS refused", [&] { return rest_request(); });
    EXPECT_NE(outcomes.back(), "REST TLS refused -> 0");
    zel__wsa_close();

    // a proxy that refuses the credentials (407)
    start_service();
    use_proxy(true);
    init();
    step("SOAP proxy 407", [&] { return soap_version(); });
    EXPECT_NE(outcomes.back(), "SOAP proxy 407 -> 0");
    zel__wsa_set_kdr_offline(0);
    // No outcome is expected of this step; it is run for the search that follows it.
    step("REST through the refusing proxy", [&] { return rest_request(); });
    zel__wsa_close();
    // Stopped so that use_proxy(false) can start it again without the 407 script.
    proxy.stop();

    // a proxy that lets the calls through
    start_service();
    use_proxy(false);
    init();
    step("SOAP through the proxy", [&] { return soap_version(); });
    EXPECT_EQ(outcomes.back(), "SOAP through the proxy -> 0");
    collect(proxy);
    EXPECT_FALSE(seen_credentials.empty());
}

// The suffix names the mode in the test's full name, which ends in "/normal" for false and
// "/direct" for true.
INSTANTIATE_TEST_SUITE_P(Modes, Secrets, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return std::string(info.param ? "direct" : "normal");
                         });

int main(int argc, char **argv)
{
    // Qt's event handling needs an application object, so it is created before the tests and lives
    // until they have all run.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
