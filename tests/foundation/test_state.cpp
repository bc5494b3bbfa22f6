// Connection state: settings from the environment, init, close, flags and the
// connection descriptor.
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "pfm_test.h"
#include "stdsoap2.h"
#include "support.h"
#include "zel_wsa_internal.h"

namespace {
// Drives zel__wsa_init, zel__wsa_close and the calls around them from environment settings, then
// checks the result in process-wide state: server_descriptor, request_descriptor,
// proxy_descriptor, zel_flags and the log text. Settings take effect when init runs, so a test
// sets the environment, calls init and only then looks at the globals or asks for a
// ConnectionDescriptor. Set-up gives each test cleared settings, a key and a CA in its own scratch
// directory; tear-down closes. Many tests call init again without a close, so a later init must
// replace what an earlier one stored. A few checks depend on values from before the first init,
// and so on a fresh process.
class State : public ::testing::Test {
protected:
    ScratchDir dir;
    // The settings are cleared first so that those made by the following steps remain, and the log
    // is cleared last so that a test reads only its own messages.
    void SetUp() override
    {
        clear_settings();
        install_test_key(dir);
        set_env("PFM_INSTALL_PATH", dir.path().c_str());
        install_test_ca(dir);
        clear_log();
    }
    // Also runs after a test that has closed already, or whose init failed, so close has to accept
    // a state with nothing left to release.
    void TearDown() override { zel__wsa_close(); }
};

// Building a std::string from a null pointer is undefined, so a null host becomes a printable text
// that a failed comparison can show.
std::string host() { return server_descriptor.host_url ? server_descriptor.host_url : "(null)"; }
}  // namespace

TEST_F(State, HostPortModeTable)
{
    // In the normal mode the host must read as name:port, and a value that does not is dropped
    // whole: "kdr.example:" gives localhost and 8081, not kdr.example with the default port. In
    // the direct mode the host text is kept as it stands, even a list with ports in it, and the
    // port is 443.
    struct Case {
        const char *direct;
        const char *host;
        const char *want_host;
        int want_port;
        bool warning;
    } cases[] = {
        {nullptr, nullptr, "localhost", 8081, false},
        {nullptr, "kdr.example:8090", "kdr.example", 8090, false},
        {nullptr, "kdr.example", "localhost", 8081, true},
        {nullptr, "kdr.example:", "localhost", 8081, true},
        {nullptr, "kdr.example:abc", "localhost", 8081, true},
        {nullptr, "kdr.example:99999999999", "localhost", 8081, true},
        {"NO", "kdr.example:8090", "kdr.example", 8090, false},
        {"YES", nullptr, "localhost", 8081, false},
        {"YES", "kdr.example", "kdr.example", 443, false},
        {"YES", "a.example:8443;b.example:8443", "a.example:8443;b.example:8443", 443, false},
    };
    // There is no close between rows, so each init has to overwrite the row before. The bare
    // "kdr.example" row follows one that stored port 8090 and must still end at 8081.
    for (const Case &c : cases) {
        set_env("KDR_DIRECT_CONNECTION", c.direct);
        set_env("KDR_SERVICE_HOST", c.host);
        // Without this a warning from an earlier row would still be found by a row that expects
        // none.
        clear_log();
        ASSERT_EQ(zel__wsa_init(nullptr, 0), 0) << (c.host ? c.host : "(no host)");
        EXPECT_EQ(host(), c.want_host) << (c.host ? c.host : "(no host)");
        EXPECT_EQ(server_descriptor.port, c.want_port) << (c.host ? c.host : "(no host)");
        // Either the number or the message text counts as the warning. Comparing with c.warning
        // works both ways, so a row that warns without cause fails too.
        EXPECT_EQ(log_text().find("1740") != std::string::npos ||
                      log_text().find("Illegal value of environment variable KDR_SERVICE_HOST") !=
                          std::string::npos,
                  c.warning)
            << (c.host ? c.host : "(no host)");
        // Only the exact text YES selects the direct mode; NO and an absent setting both mean the
        // normal mode.
        bool direct = c.direct && std::strcmp(c.direct, "YES") == 0;
        EXPECT_EQ(zel__wsa_moxel_connection(), direct ? 1 : 0);
        EXPECT_EQ(zel_flags.client_details_encrypted, direct ? 1 : 0);
        // A successful init only prepares the connection. It does not mark the client as
        // connected, whichever mode was chosen.
        EXPECT_EQ(zel_flags.connected, 0);
        EXPECT_EQ(zel_flags.server_supported, 0);
        EXPECT_EQ(zel__wsa_kdr_offline(), 0);
    }
}

TEST_F(State, NoHostGoesOfflineWithoutContext)
{
    set_env("KDR_SERVICE_HOST", "NO_HOST");
    // Having no host is a valid configuration, so init reports success. The offline flag, not the
    // return value, tells a caller that there is no service to talk to.
    ASSERT_EQ(zel__wsa_init(nullptr, 0), 0);
    EXPECT_EQ(zel__wsa_kdr_offline(), 1);
    EXPECT_EQ(zel_flags.connected, 0);
    EXPECT_FALSE(zel_wsa_soap_ready());
    // The identity strings are not set up on this path, so code that runs offline must expect null
    // here.
    EXPECT_EQ(server_descriptor.user_id, nullptr);
    EXPECT_NE(log_text().find("the KDR host is defined as NO_HOST"), std::string::npos);
    // Preloaded so that the empty text below shows that connect wrote to the buffer.
    char buf[64] = "x";
    // Connect also returns 0 when offline; the empty host text is what sets this apart from a
    // usable connection.
    EXPECT_EQ(zel__wsa_connect(buf), 0);
    EXPECT_STREQ(buf, "");
    zel__wsa_close();
    EXPECT_EQ(zel__wsa_kdr_offline(), 1) << "flags survive close";
}

TEST_F(State, QuintarClientIgnoresDirectSwitch)
{
    set_env("KDR_DIRECT_CONNECTION", "YES");
    // The second argument selects the Quintar client, which stays in the normal mode although the
    // environment asks for the direct one.
    ASSERT_EQ(zel__wsa_init(nullptr, 1), 0);
    EXPECT_EQ(zel__wsa_moxel_connection(), 0);
    EXPECT_STREQ(request_descriptor.initiator, "Quintar");
    // Same environment, other client: the switch now counts. Ignoring it belongs to the one init
    // call and is not remembered.
    ASSERT_EQ(zel__wsa_init(nullptr, 0), 0);
    EXPECT_EQ(zel__wsa_moxel_connection(), 1);
    EXPECT_STREQ(request_descriptor.initiator, "vHMZ");
}

TEST_F(State, IdentityValuesPerMode)
{
    ASSERT_EQ(zel__wsa_init(nullptr, 0), 0);
    // A reference to the global, so the checks after the second init see the new strings. A copy
    // would still hold the pointers from the first.
    const ZelRequestDescriptor &rd = request_descriptor;
    EXPECT_STREQ(rd.client_details.build, "@BUILD_DATE@");
    EXPECT_STREQ(rd.client_details.transport_version[0], "2.0.0");
    EXPECT_STREQ(rd.client_details.transport_version[1], "1.0");
    EXPECT_STREQ(rd.client_details.version, "2.0");
    EXPECT_STREQ(rd.attachment_content_type, "XStream");
    EXPECT_STREQ(rd.domain_type[0], "QZM");
    EXPECT_STREQ(rd.domain_type[1], "VKEMO");
    EXPECT_STREQ(rd.initiator, "vKemo");
    EXPECT_EQ(rd.qzm_domain, 1);
    EXPECT_EQ(rd.xstream_content_type, 1);
    EXPECT_STREQ(server_descriptor.user_id, "kulva");
    EXPECT_EQ(std::strlen(server_descriptor.password), 8u) << "built-in default";

    set_env("KDR_DIRECT_CONNECTION", "YES");
    // In the direct mode the product version becomes the client version, 7.3 here, where the
    // normal mode gave a fixed 2.0.
    set_env("PFM_PRODUCT_VERSION", "7.3");
    ASSERT_EQ(zel__wsa_init(nullptr, 0), 0);
    // encrypted values decode to the plain texts
    struct {
        // Filled after the second init, because the pointers must be those of the direct-mode
        // strings.
        const char *enc;
        const char *plain;
    } enc[] = {{rd.client_details.transport_version[0], "3.0"},
               {rd.client_details.transport_version[1], "3.0"},
               {rd.client_details.version, "7.3"}};
    for (const auto &e : enc) {
        char *out = nullptr;
        int len = 0;
        void *bin = nullptr;
        int bin_len = 0;
        // Undoes the encoding in two steps: base64 text to binary, then binary to plain text. Each
        // step hands back a block of its own, and both are released with PFM_FREE.
        ASSERT_EQ(pfm__str_decode64(e.enc, &bin, static_cast<int>(std::strlen(e.enc)), &bin_len),
                  0);
        ASSERT_EQ(zel_wsa_decode_reply(bin, bin_len, &out, &len), 0);
        EXPECT_STREQ(out, e.plain);
        PFM_FREE(out);
        PFM_FREE(bin);
    }
    EXPECT_STREQ(rd.attachment_content_type, "vHMZ");
    EXPECT_STREQ(rd.domain_type[1], "vHMZ");
}

TEST_F(State, PasswordSettingNeverLogged)
{
    set_env("KDR_SERVICE_PASSWORD", "S3cr3t-Value");
    ASSERT_EQ(zel__wsa_init(nullptr, 0), 0);
    EXPECT_STREQ(server_descriptor.password, "S3cr3t-Value");
    ConnectionDescriptor cd;
    ASSERT_EQ(zel__wsa_get_connection_descriptor(&cd), 0);
    EXPECT_STREQ(cd.password, "S3cr3t-Value");
    // Searched after both init and the descriptor call, so neither may write the value to the log
    // although both handle it.
    EXPECT_EQ(log_text().find("S3cr3t-Value"), std::string::npos);
}

TEST_F(State, TimeoutSetting)
{
    // The order of the rows matters, since a refused value leaves the previous timeout in place.
    // "45s" is read up to the letter and stores 45; "abc", "-5" and a number too large for an int
    // then keep that 45. Moving "30" behind "45s" would change what the refused rows expect.
    struct {
        const char *value;
        int want;
    } cases[] = {{nullptr, 120}, {"30", 30}, {"45s", 45}, {"abc", 45}, {"-5", 45},
                 {"99999999999", 45}, {"0", 0}};
    // each value that is not a number keeps the one before
    for (const auto &c : cases) {
        set_env("KDR_SERVICE_TIMEOUT", c.value);
        ASSERT_EQ(zel__wsa_init(nullptr, 0), 0);
        EXPECT_EQ(server_descriptor.timeout, c.want) << (c.value ? c.value : "(absent)");
    }
}

TEST_F(State, TimeoutLettersRightAfterLoadGiveTheDefault)
{
    // "no limit" only when asked for: letters at the first init are 120 s
    // (the first init of the process: ctest runs each test on its own)
    set_env("KDR_SERVICE_TIMEOUT", "letters");
    clear_log();
    ASSERT_EQ(zel__wsa_init(nullptr, 0), 0);
    EXPECT_EQ(server_descriptor.timeout, 120);
    EXPECT_NE(log_text().find("WARNING: KDR_SERVICE_TIMEOUT does not read as a number"),
              std::string::npos)
        << log_text();
    ConnectionDescriptor cd;
    ASSERT_EQ(zel__wsa_get_connection_descriptor(&cd), 0);
    // The setting and server_descriptor count seconds, the descriptor milliseconds: 120 * 1000 =
    // 120000.
    EXPECT_EQ(cd.timeout, 120000);
    // later inits keep the value before
    set_env("KDR_SERVICE_TIMEOUT", "7");
    ASSERT_EQ(zel__wsa_init(nullptr, 0), 0);
    set_env("KDR_SERVICE_TIMEOUT", "");
    ASSERT_EQ(zel__wsa_init(nullptr, 0), 0);
    EXPECT_EQ(server_descriptor.timeout, 7);
    set_env("KDR_SERVICE_TIMEOUT", "0");
    ASSERT_EQ(zel__wsa_init(nullptr, 0), 0);
    EXPECT_EQ(server_descriptor.timeout, 0) << "an explicit 0 is no limit";
}

TEST_F(State, ProxySettings)
{
    set_env("KDR_DIRECT_CONNECTION", "YES");
    // A proxy needs both a host and a usable port. If either is missing, zero or not a number, the
    // whole proxy is dropped, user and password included. Credentials are optional once host and
    // port are good.
    struct {
        const char *host, *port, *user, *password;
        const char *want_host;
        int want_port;
        bool want_user;
    } cases[] = {
        {nullptr, "3128", "u", "p", nullptr, 0, false},
        {"proxy.example", nullptr, "u", "p", nullptr, 0, false},
        {"proxy.example", "0", "u", "p", nullptr, 0, false},
        {"proxy.example", "abc", "u", "p", nullptr, 0, false},
        {"proxy.example", "3128", nullptr, nullptr, "proxy.example", 3128, false},
        {"proxy.example", "3128", "u", "p", "proxy.example", 3128, true},
    };
    for (const auto &c : cases) {
        set_env("KDR_SERVICE_PROXY_HOST", c.host);
        set_env("KDR_SERVICE_PROXY_PORT", c.port);
        set_env("KDR_SERVICE_PROXY_USER", c.user);
        set_env("KDR_SERVICE_PROXY_PASSWORD", c.password);
        ASSERT_EQ(zel__wsa_init(nullptr, 0), 0);
        if (c.want_host)
            EXPECT_STREQ(proxy_descriptor.host_url, c.want_host);
        else
            EXPECT_EQ(proxy_descriptor.host_url, nullptr);
        EXPECT_EQ(proxy_descriptor.port, c.want_port);
        EXPECT_EQ(proxy_descriptor.user_id != nullptr, c.want_user);
        EXPECT_EQ(proxy_descriptor.password != nullptr, c.want_user);
    }
    // the normal mode has no proxy
    set_env("KDR_DIRECT_CONNECTION", nullptr);
    // The environment still holds the complete proxy of the last row, so the null host comes from
    // the mode and not from a missing setting.
    ASSERT_EQ(zel__wsa_init(nullptr, 0), 0);
    EXPECT_EQ(proxy_descriptor.host_url, nullptr);
    // Searched with its quotes, because a bare p would turn up in ordinary words of the log.
    EXPECT_EQ(log_text().find("\"p\""), std::string::npos);
}

TEST_F(State, ReportPathBounds)
{
    // Read before any init, so this is the built-in name; an empty argument to init keeps it.
    EXPECT_STREQ(ws_report_path, "web_service_report");
    ASSERT_EQ(zel__wsa_init("", 0), 0);
    EXPECT_STREQ(ws_report_path, "web_service_report");
    // The extension takes four characters: 508 + 4 = 512 still fits, while 509 + 4 = 513 does not.
    std::string p508(508, 'p');
    ASSERT_EQ(zel__wsa_init(p508.c_str(), 0), 0);
    EXPECT_EQ(std::string(ws_report_path), p508 + ".kdr");
    // an extension that would not fit is refused, never cut
    std::string p509(509, 'q');
    EXPECT_EQ(zel__wsa_init(p509.c_str(), 0), ZEL_BAD_ARG);
    // A refused path leaves the one from the last good init in place.
    EXPECT_EQ(std::string(ws_report_path), p508 + ".kdr");
    EXPECT_EQ(zel__wsa_init(std::string(513, 'r').c_str(), 0), ZEL_BAD_ARG);
    EXPECT_NE(log_text().find("INTERNAL"), std::string::npos);
}

TEST_F(State, RepeatedInitAndCloseLeakNothing)
{
    set_env("KDR_DIRECT_CONNECTION", "YES");
    set_env("KDR_SERVICE_PROXY_HOST", "proxy.example");
    set_env("KDR_SERVICE_PROXY_PORT", "3128");
    set_env("KDR_SERVICE_PROXY_USER", "u");
    // The baseline is taken before the first init, so whatever the three inits allocate must be
    // gone after a single close.
    long before = pfm_test_live_blocks();
    // Repeated without a close: each init has to release the strings and the context of the one
    // before, or the block count below stays too high.
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(zel__wsa_init(nullptr, 0), 0);
    zel__wsa_close();
    EXPECT_EQ(pfm_test_live_blocks(), before);
    EXPECT_EQ(server_descriptor.host_url, nullptr);
    EXPECT_EQ(request_descriptor.client_details.build, nullptr);
    zel__wsa_close();  // a second close is harmless
}

TEST_F(State, FailedInitLeavesNothingHalfDone)
{
    set_env("KDR_DIRECT_CONNECTION", "YES");
    long before = pfm_test_live_blocks();
    // every allocation of init in turn fails: init reports it and leaves
    // no context, no strings and connected 0
    for (int n = 1; n < 40; ++n) {
        // Makes the n-th allocation from here fail, so the loop moves the failure one step further
        // into init on each pass.
        pfm_test_fail_nth_alloc(n);
        int st = zel__wsa_init(nullptr, 0);
        // Switched off before anything else runs, so that neither close nor the checks meet the
        // failure.
        pfm_test_fail_nth_alloc(0);
        // Init can succeed, for instance when n lies beyond its last allocation. It is closed
        // then, so that the next pass starts from the same baseline.
        if (st == 0) {
            zel__wsa_close();
            continue;
        }
        EXPECT_EQ(zel_flags.connected, 0) << n;
        EXPECT_EQ(zel_flags.client_details_encrypted, 0) << n;
        EXPECT_FALSE(zel_wsa_soap_ready()) << n;
        EXPECT_EQ(server_descriptor.host_url, nullptr) << n;
        // No close has run on this path: a failed init must release its own blocks.
        EXPECT_EQ(pfm_test_live_blocks(), before) << n;
    }
    // without key material the direct mode cannot encrypt its identity
    set_env("KDR_SERVICE_KEY_NAME", nullptr);
    // Direct mode is still switched on here, and an init that cannot build its identity must fail,
    // not carry on with plain text.
    EXPECT_NE(zel__wsa_init(nullptr, 0), 0);
    EXPECT_EQ(zel_flags.connected, 0);
    EXPECT_FALSE(zel_wsa_soap_ready());
}

TEST_F(State, OverlongHostRefused)
{
    // One character over the limit of 1023, with a well-formed port, so that only the length can
    // be the cause. Unlike a malformed host, an overlong one makes init fail and does not fall
    // back to localhost.
    std::string h(1024, 'h');
    set_env("KDR_SERVICE_HOST", (h + ":80").c_str());
    EXPECT_EQ(zel__wsa_init(nullptr, 0), ZEL_BAD_ARG);
    EXPECT_EQ(zel_flags.connected, 0);
    EXPECT_NE(log_text().find("longer than 1023"), std::string::npos);
}

TEST_F(State, DescriptorUrlsInBothModes)
{
    set_env("KDR_SERVICE_HOST", "kdr.example:8090");
    set_env("KDR_SERVICE_TIMEOUT", "30");
    ASSERT_EQ(zel__wsa_init(nullptr, 0), 0);
    ConnectionDescriptor cd;
    // Fills the record with x, so a field that the call leaves untouched cannot pass for an empty
    // or correct text.
    std::memset(&cd, 'x', sizeof cd);
    ASSERT_EQ(zel__wsa_get_connection_descriptor(&cd), 0);
    EXPECT_STREQ(cd.cc_init_url, "http://kdr.example:8090/kdrservices/rest/cc/init");
    EXPECT_STREQ(cd.parts_as_xml_url,
                 "http://kdr.example:8090/kdrservices/rest/parts/get_parts_as_xml");
    EXPECT_STREQ(cd.temporary_by_package_url,
                 "http://kdr.example:8090/kdrservices/rest/parts/temporaryByPackage");
    EXPECT_STREQ(cd.cpns_inuse_url, "http://kdr.example:8090/kdrservices/rest/parts/cpns/inuse");
    EXPECT_EQ(cd.timeout, 30000);
    EXPECT_STREQ(cd.user_id, "kulva");
    EXPECT_STREQ(cd.version, "2.0");
    EXPECT_STREQ(cd.transportVersion, "2.0.0");
    EXPECT_STREQ(cd.kdr_version, "");
    // The time stamp differs from run to run, so only its length is checked.
    EXPECT_GT(std::strlen(cd.time_stamp), 20u);

    set_env("KDR_DIRECT_CONNECTION", "YES");
    set_env("KDR_SERVICE_HOST", "a.example;b.example");
    ASSERT_EQ(zel__wsa_init(nullptr, 0), 0);
    // The direct mode changes what the fields carry: version now holds the encrypted build string,
    // where the normal mode put the plain client version.
    ASSERT_EQ(zel__wsa_get_connection_descriptor(&cd), 0);
    // before the handshake REST goes to the first host of the list
    EXPECT_STREQ(cd.bom_validation_url,
                 "https://a.example:443/kdrservices/rest/parts/bomValidation");
    EXPECT_STREQ(cd.version, request_descriptor.client_details.build) << "encrypted build";
    EXPECT_STRNE(cd.time_stamp, request_descriptor.client_details.build) << "fresh stamp";

    // Only the scheme changes with this setting; the port stays 443.
    set_env("KDR_SERVICE_HTTP_PROTOCOL", "YES");
    ASSERT_EQ(zel__wsa_init(nullptr, 0), 0);
    ASSERT_EQ(zel__wsa_get_connection_descriptor(&cd), 0);
    EXPECT_STREQ(cd.cc_link_url, "http://a.example:443/kdrservices/rest/cc/link");
    // an empty setting keeps the value; "NO" clears it
    set_env("KDR_SERVICE_HTTP_PROTOCOL", "");
    ASSERT_EQ(zel__wsa_init(nullptr, 0), 0);
    EXPECT_EQ(zel_flags.use_http_protocol, 1);
    set_env("KDR_SERVICE_HTTP_PROTOCOL", "NO");
    ASSERT_EQ(zel__wsa_init(nullptr, 0), 0);
    EXPECT_EQ(zel_flags.use_http_protocol, 0);
}

TEST_F(State, DescriptorRefusesUrlThatDoesNotFit)
{
    // Short enough for init, too long for the URLs: with scheme and port the cc/init URL comes to
    // 507 characters and the temporaryByPackage one to 524.
    std::string h(470, 'h');
    set_env("KDR_SERVICE_HOST", (h + ":8090").c_str());
    ASSERT_EQ(zel__wsa_init(nullptr, 0), 0);
    ConnectionDescriptor cd;
    EXPECT_EQ(zel__wsa_get_connection_descriptor(&cd), ZEL_BAD_ARG);
    // A refused descriptor holds no half-built URL that a caller could use by mistake.
    EXPECT_STREQ(cd.cc_init_url, "");
    EXPECT_EQ(zel__wsa_get_connection_descriptor(nullptr), ZEL_BAD_ARG);
    // Not null, but too low an address to be a real record; it must be refused before anything is
    // written through it.
    EXPECT_EQ(zel__wsa_get_connection_descriptor(reinterpret_cast<ConnectionDescriptor *>(1000)),
              ZEL_BAD_ARG);
}

TEST_F(State, FlagFunctionsAndConnect)
{
    // All three arguments are 1, so this shows that each flag gets set but not which argument sets
    // which.
    zel__wsa_set_kdr_flags(1, 1, 1);
    EXPECT_EQ(zel_flags.connected, 1);
    EXPECT_EQ(zel_flags.handshake_in_progress, 1);
    EXPECT_EQ(zel__wsa_kdr_offline(), 1);
    zel__wsa_set_kdr_offline(0);
    EXPECT_EQ(zel__wsa_kdr_offline(), 0);

    set_env("KDR_SERVICE_HOST", "kdr.example:8090");
    char buf[64];
    // Nothing has called init in this test yet, so connect has to do it and pick up the host set
    // above.
    EXPECT_EQ(zel__wsa_connect(buf), 0) << "initialises when no host is set";
    EXPECT_STREQ(buf, "kdr.example");
    EXPECT_TRUE(zel_wsa_soap_ready());
    EXPECT_EQ(zel__wsa_connect(nullptr), ZEL_BAD_ARG);
}

TEST_F(State, TlsSetupFailureGoesOffline)
{
    // the installation has no CA bundle
    set_env("PFM_INSTALL_PATH", (dir.path() + "/elsewhere").c_str());
    set_env("KDR_DIRECT_CONNECTION", "YES");
    std::string report = dir.file("report");
    // A failed TLS set-up is not an init error: the call returns 0, goes offline and writes its
    // explanation to the report file.
    ASSERT_EQ(zel__wsa_init(report.c_str(), 0), 0);
    EXPECT_EQ(zel__wsa_kdr_offline(), 1);
    // Init appends the extension to the name it was given, so the report is read back under the
    // longer name.
    std::string text = read_file(report + ".kdr");
    EXPECT_NE(text.find("COMMUNICATION ERROR REPORT FOR KDR WEB SERVICES"), std::string::npos);
}

TEST_F(State, ContextTextsAreUtf8OnEveryCodePage)
{
    // the call frame converts between the host's code page and UTF-8
    for (const char *page : {"UTF-8", "LATIN1", "CP1252"}) {
        SCOPED_TRACE(page);
        set_env("PFM_CODEPAGE", page);
        ASSERT_EQ(zel__wsa_init(nullptr, 0), 0);
        // With SOAP_C_UTFSTRING the gSOAP runtime takes char* texts as UTF-8. It is needed in both
        // directions, or texts beyond ASCII would be garbled in requests or in replies.
        EXPECT_TRUE(soap_descriptor.imode & SOAP_C_UTFSTRING);
        EXPECT_TRUE(soap_descriptor.omode & SOAP_C_UTFSTRING);
        EXPECT_TRUE(soap_descriptor.omode & SOAP_IO_KEEPALIVE);
        EXPECT_TRUE(soap_descriptor.omode & SOAP_ENC_MTOM);
    }
    set_env("PFM_CODEPAGE", nullptr);
}
