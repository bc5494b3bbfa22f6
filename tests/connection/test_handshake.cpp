// The connection handshake against the fake KDR service on 127.0.0.1.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fake_kdr.h"
#include "handshake_helpers.h"
#include "private_network.h"
#include "support.h"
#include "zel_wsa_internal.h"

using fake_kdr::FakeKdr;
using fake_kdr::FakeRequest;
using namespace handshake_helpers;

namespace {
// A port on 127.0.0.1 that nothing listens on.
int closed_port()
{
    // A zero-filled address has port 0, so bind picks a free port and getsockname reads the number
    // back; this has to happen before close. The socket never listens, so a later connection to
    // that port is refused at once instead of waiting for a timeout.
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a);
    socklen_t len = sizeof a;
    getsockname(fd, reinterpret_cast<sockaddr *>(&a), &len);
    close(fd);
    return ntohs(a.sin_port);
}

// Prepares the settings for one test but leaves the fake stopped, because tests need different
// start options and some need no server at all. The usual order is start the fake, script a reply,
// then initialise: the port is known only once the fake runs, and the host setting has to contain
// it.
class Handshake : public ::testing::Test {
protected:
    ScratchDir dir;
    std::string report;
    FakeKdr fake;

    void SetUp() override
    {
        // This comes before the set_env calls so that a test begins with just the settings made
        // here. Settings a test adds later, such as the proxy ones, must in turn be in place
        // before zel__wsa_init.
        clear_settings();
        install_test_key(dir);
        set_env("PFM_INSTALL_PATH", dir.path().c_str());
        set_env("KDR_SCHEMA_NS_ROOT", "http://schemas.kdr.test");
        set_env("KDR_GATEWAY2_NS_HOST", "gateway2.kdr.test");
        set_env("KDR_LEGACY_NS_HOST", "gateway.kdr.test");
        set_env("KDR_SERVICE_TIMEOUT", "10");
        // This is a base path without a suffix. The library is given it as it stands, while
        // report_text() reads the file with ".kdr" appended.
        report = dir.file("comm");
        clear_log();
    }
    // The flags and descriptors that the tests inspect live outside the fixture, so the library is
    // closed after each test. GoogleTest runs TearDown even when a fatal assertion has ended the
    // test body early.
    void TearDown() override { zel__wsa_close(); }

    void start_plain()
    {
        ASSERT_TRUE(fake.start());
    }
    // Initialising does not perform the handshake. That happens in the first call that needs the
    // service, which is why tests can clear the log after this and still find the connection
    // messages. It may be called repeatedly in one test, as the case loops do, without closing the
    // library in between.
    void init_normal(int port)
    {
        set_env("KDR_SERVICE_HOST", ("127.0.0.1:" + std::to_string(port)).c_str());
        ASSERT_EQ(zel__wsa_init(report.c_str(), 0), 0);
    }
    // The handshake probes with the same getVersion operation that zel__wsa_get_version sends, so
    // this counts both kinds together. The count starts again from zero when fake.reset() empties
    // the record.
    int version_requests()
    {
        int n = 0;
        for (const FakeRequest &r : fake.requests())
            n += r.op == "getVersion";
        return n;
    }
    std::string report_text() { return read_file(report + ".kdr"); }
    // The size argument leaves out the terminator, so a buffer of 300 is passed as 299. When no
    // handshake has happened yet, this call performs it, and several tests use it as their first
    // contact with the service. The start value -1 would show up if the flag were not written.
    std::string status_text(int *connected = nullptr)
    {
        int c = -1;
        char buf[300];
        EXPECT_EQ(zel__wsa_connection_status(&c, buf, sizeof buf - 1), 0);
        if (connected)
            *connected = c;
        return buf;
    }
};
}  // namespace

// The text must have exactly four fields separated by "-": the first is the KDR version and the
// last the server version. "5.2.0-two words-x-2.1" therefore gives 5.2.0 and 2.1. With too few or
// too many fields the KDR version is still stored if there is a dash at all, but the server
// version stays null.
TEST_F(Handshake, VersionTextJudgement)
{
    start_plain();
    struct Case {
        const char *text;
        int status;           // of zel__wsa_get_version after the handshake
        // This says that the version text was understood, not that the server can be used: for
        // server version 0.9 it is 1 while supported is 0. Malformed text leaves both at 0.
        char connected;
        char supported;
        const char *kdr;      // stored KDR version, or null
        const char *server;   // stored server version, or null
        const char *message;  // a log text, or null
        // Server versions 2.1 and 3.0 raise this to 3.0.0. For 1.9, 0.9 and malformed text it is
        // 2.0.0, so a value left over from the previous case would be noticed.
        const char *tv0;      // transport version 0 afterwards
    } cases[] = {
        {"5.2.0-two words-x-2.1", 0, 1, 1, "5.2.0", "2.1", "SUCCESSFULLY CONNECTED", "3.0.0"},
        {"4.0.1-a-b-3.0", 0, 1, 1, "4.0.1", "3.0", nullptr, "3.0.0"},
        {"5.0.0-a-b-1.9", 0, 1, 1, "5.0.0", "1.9", "is older than expected (2.0)", "2.0.0"},
        {"5.0.0-a-b-0.9", ZEL_NOT_SUPPORTED, 1, 0, "5.0.0", "0.9",
         "Unsupported server version 0.9 (expected server version 2.0)", "2.0.0"},
        // a negative minor needs a fourth "-": malformed
        {"5.0.0-a-b-2.-1", ZEL_NO_CONNECTION, 0, 0, "5.0.0", nullptr, "INTERNAL", "2.0.0"},
        {"5.0.0-a-2.1", ZEL_NO_CONNECTION, 0, 0, "5.0.0", nullptr, "INTERNAL", "2.0.0"},
        {"5.0.0-a-b-2.1-x", ZEL_NO_CONNECTION, 0, 0, "5.0.0", nullptr, "INTERNAL", "2.0.0"},
        {"5.0.0-a-b-2", ZEL_NO_CONNECTION, 0, 0, "5.0.0", nullptr, "INTERNAL", "2.0.0"},
        {"5.0.0-a-b-", ZEL_NO_CONNECTION, 0, 0, "5.0.0", nullptr, "INTERNAL", "2.0.0"},
        {"nodash", ZEL_NO_CONNECTION, 0, 0, nullptr, nullptr, "INTERNAL", "2.0.0"},
    };
    for (const Case &c : cases) {
        // The reset drops the previous case's script as well as its recorded requests. Without it
        // the old reply could answer first, since scripts are matched in the order they were
        // added.
        ASSERT_TRUE(fake.reset());
        ASSERT_TRUE(fake.script(version_reply(c.text)));
        init_normal(fake.port());
        clear_log();
        char *text = nullptr;
        EXPECT_EQ(zel__wsa_get_version(&text), c.status) << c.text;
        PFM_FREE(text);
        EXPECT_EQ(zel_flags.connected, c.connected) << c.text;
        EXPECT_EQ(zel_flags.server_supported, c.supported) << c.text;
        // Offline means that nothing answered. A server that sent unusable text did answer, so
        // this stays 0 even in the malformed cases.
        EXPECT_EQ(zel__wsa_kdr_offline(), 0) << c.text;
        // A null expectation demands a null field, not an empty string. Both null cases are
        // settled before strcmp, which must not be given a null pointer.
        auto same = [](const char *got, const char *want) {
            return want ? (got && std::strcmp(got, want) == 0) : got == nullptr;
        };
        EXPECT_TRUE(same(server_descriptor.kdr_version, c.kdr)) << c.text;
        EXPECT_TRUE(same(server_descriptor.server_version, c.server)) << c.text;
        if (c.message) {
            EXPECT_NE(log_text().find(c.message), std::string::npos) << c.text;
        }
        EXPECT_STREQ(request_descriptor.client_details.transport_version[0], c.tv0) << c.text;
    }
}

// The first call runs the handshake and learns that 0.9 is unsupported. The second is refused from
// the remembered result, so the fake sees one getVersion in total. The log is cleared between them
// to tie the message to the second call.
TEST_F(Handshake, UnsupportedServerFailsEveryDataOperation)
{
    start_plain();
    ASSERT_TRUE(fake.script(version_reply("5.0.0-a-b-0.9")));
    init_normal(fake.port());
    char *text = nullptr;
    EXPECT_EQ(zel__wsa_get_version(&text), ZEL_NOT_SUPPORTED);
    clear_log();
    EXPECT_EQ(zel__wsa_get_version(&text), ZEL_NOT_SUPPORTED);
    EXPECT_NE(log_text().find("CANNOT CONNECT TO SERVER DUE TO UNSUPPORTED SERVER SOFTWARE\nHOST: "
                              "127.0.0.1 PORT: " +
                              std::to_string(fake.port()) + " SERVICE VERSION 0.9 KDR VERSION 5.0.0"),
              std::string::npos);
    EXPECT_EQ(version_requests(), 1) << "no second handshake";
}

// Malformed text fails the call but is not remembered as a verdict, unlike an unsupported version.
// The library is not initialised again here: changing the fake's reply is enough for the next call
// to repeat the handshake and succeed.
TEST_F(Handshake, MalformedTextIsRetriedNextTime)
{
    start_plain();
    ASSERT_TRUE(fake.script(version_reply("bad-text")));
    init_normal(fake.port());
    char *text = nullptr;
    EXPECT_EQ(zel__wsa_get_version(&text), ZEL_NO_CONNECTION);
    EXPECT_EQ(zel__wsa_kdr_offline(), 0);
    int connected = 0;
    EXPECT_EQ(status_text(&connected), "Connected to 127.0.0.1:" + std::to_string(fake.port()));
    EXPECT_EQ(connected, 1) << "the status text follows offline only";
    ASSERT_TRUE(fake.reset());
    // This one script has to answer twice, first for the handshake's probe and then for the
    // version call, whose text is compared below.
    ASSERT_TRUE(fake.script(version_reply("5.2.0-a-b-2.0")));
    ASSERT_EQ(zel__wsa_get_version(&text), 0);
    EXPECT_STREQ(text, "5.2.0-a-b-2.0");
    PFM_FREE(text);
    EXPECT_EQ(zel_flags.connected, 1);
    // the handshake's probe and the version call itself
    EXPECT_EQ(version_requests(), 2);
}

// The configured port is tried first and then the fixed ports 8082, 8081 and 8080. A configured
// port that is also a fixed one is not skipped the second time, so 8081 appears twice before 8080
// answers.
TEST_F(Handshake, ProbeOrderReachesPort8080)
{
    ZEL_TEST_NEEDS_FREE_PORTS(8080, 8081, 8082);
    fake_kdr::Options o;
    o.extra_ports = {8080};
    ASSERT_TRUE(fake.start(o));
    // The start succeeds even when an extra port is taken, so the list of ports really opened is
    // what tells whether 8080 is available.
    ZEL_TEST_NEEDS_NETWORK(fake.extra_ports().empty() ? "port 8080 is busy" : "");
    ASSERT_TRUE(fake.script(version_reply("5.2.0-a-b-2.0")));
    init_normal(8081);
    int connected = 0;
    EXPECT_EQ(status_text(&connected), "Connected to 127.0.0.1:8080");
    EXPECT_EQ(probed_ports(log_text()), (std::vector<int>{8081, 8082, 8081, 8080}));
    EXPECT_EQ(server_descriptor.port, 8080);
    EXPECT_EQ(report_text(), "") << "probes write no report";
}

// The fake is never started, so all four probes fail and the library goes offline. The descriptor
// returns to the configured port, which keeps the messages about the address the user set rather
// than 8080, the last one tried.
TEST_F(Handshake, NothingAnsweringGoesOffline)
{
    ZEL_TEST_NEEDS_FREE_PORTS(8080, 8081, 8082);
    int port = closed_port();
    init_normal(port);
    char *text = nullptr;
    EXPECT_EQ(zel__wsa_get_version(&text), ZEL_OFFLINE);
    EXPECT_EQ(probed_ports(log_text()), (std::vector<int>{port, 8082, 8081, 8080}));
    EXPECT_EQ(zel__wsa_kdr_offline(), 1);
    EXPECT_EQ(server_descriptor.port, port) << "back to the configured port";
    EXPECT_NE(report_text().find("COMMUNICATION ERROR REPORT"), std::string::npos)
        << "the last mapped call writes the report";
    EXPECT_NE(log_text().find("No connection established with KDR server 127.0.0.1:" +
                              std::to_string(port)),
              std::string::npos);
    // Starting from 1 makes the later check for 0 prove that the call wrote the flag.
    int connected = 1;
    EXPECT_EQ(status_text(&connected), "Failed to connect to 127.0.0.1:" + std::to_string(port));
    EXPECT_EQ(connected, 0);
    EXPECT_EQ(zel__wsa_get_version(&text), ZEL_OFFLINE);
    // While offline, the version info call succeeds with an empty text instead of returning an
    // error. The initial "x" shows that the buffer really was cleared.
    char info[ZEL_KDR_VERSION_INFO_SIZE] = "x";
    EXPECT_EQ(zel__wsa_get_kdr_version_info(info), 0);
    EXPECT_STREQ(info, "");
    // Offline, the single-step gate answers 1. This differs from a version call that fails after a
    // completed handshake, where VersionCallFailureMapsAndReports expects 0.
    char supported = 0;
    EXPECT_EQ(zel__wsa_single_step_validation_supported(&supported), 0);
    EXPECT_EQ(supported, 1);
}

// The size counts characters without the terminator. With a five-digit port the text has 28
// characters, so a 29-byte buffer passed as 28 is just enough. Passed as 27 the call is refused
// and the buffer holds "?" rather than a cut-off text. A size of 0 or a null flag pointer is
// refused too.
TEST_F(Handshake, StatusTextsAndBufferLimits)
{
    start_plain();
    ASSERT_TRUE(fake.script(version_reply("5.2.0-a-b-2.0")));
    init_normal(fake.port());
    const std::string want = "Connected to 127.0.0.1:" + std::to_string(fake.port());
    int connected = 0;
    std::vector<char> buf(want.size() + 1, 'x');
    ASSERT_EQ(zel__wsa_connection_status(&connected, buf.data(), static_cast<int>(want.size())), 0);
    EXPECT_EQ(std::string(buf.data()), want);
    std::vector<char> small(want.size(), 'x');
    EXPECT_EQ(zel__wsa_connection_status(&connected, small.data(),
                                         static_cast<int>(want.size()) - 1),
              ZEL_BAD_ARG);
    EXPECT_STREQ(small.data(), "?");
    EXPECT_EQ(zel__wsa_connection_status(&connected, buf.data(), 0), ZEL_BAD_ARG);
    EXPECT_EQ(zel__wsa_connection_status(nullptr, buf.data(), 10), ZEL_BAD_ARG);

    // NO_HOST is a special value that switches the service off. The library still initialises,
    // here without a report path, but the status names the setting and data calls return
    // ZEL_OFFLINE.
    set_env("KDR_SERVICE_HOST", "NO_HOST");
    ASSERT_EQ(zel__wsa_init(nullptr, 0), 0);
    EXPECT_EQ(status_text(&connected), "KDR host is defined as NO_HOST");
    EXPECT_EQ(connected, 0);
    char *text = nullptr;
    EXPECT_EQ(zel__wsa_get_version(&text), ZEL_OFFLINE);
    EXPECT_NE(log_text().find("because the KDR host is defined as NO_HOST"), std::string::npos);
}

TEST_F(Handshake, VersionInfoText)
{
    start_plain();
    ASSERT_TRUE(fake.script(version_reply("5.2.0-a-b-2.0")));
    init_normal(fake.port());
    char info[ZEL_KDR_VERSION_INFO_SIZE];
    ASSERT_EQ(zel__wsa_get_kdr_version_info(info), 0);
    EXPECT_EQ(std::string(info), "KDR Server: 127.0.0.1:" + std::to_string(fake.port()) +
                                     "<br>KDR Version: 5.2.0-a-b-2.0");
    // The info text fits with its terminator up to ZEL_KDR_VERSION_INFO_SIZE - 1
    // characters; one more, or far more, is refused. Nothing is written past
    // the documented size.
    const std::string prefix =
        "KDR Server: 127.0.0.1:" + std::to_string(fake.port()) + "<br>KDR Version: ";
    // This is the length of everything except the filler. With a five-digit port the prefix has 44
    // characters and the fixed parts of the version 12, so total - 56 letters "w" give a text of
    // exactly the wanted length.
    const size_t frame = prefix.size() + std::string("5.2.0--b-2.0").size();
    for (size_t total : {size_t{ZEL_KDR_VERSION_INFO_SIZE - 1}, size_t{ZEL_KDR_VERSION_INFO_SIZE},
                         size_t{ZEL_KDR_VERSION_INFO_SIZE + 1100}}) {
        const std::string text = "5.2.0-" + std::string(total - frame, 'w') + "-b-2.0";
        // There is no new initialisation in this loop: the handshake from above still holds, and
        // the info call fetches the version text afresh each time.
        ASSERT_TRUE(fake.reset());
        ASSERT_TRUE(fake.script(version_reply(text)));
        // The buffer is filled with "z" beyond the documented size, so a write at index
        // ZEL_KDR_VERSION_INFO_SIZE would change a byte that is checked below.
        std::vector<char> big(4096, 'z');
        if (total < ZEL_KDR_VERSION_INFO_SIZE) {
            ASSERT_EQ(zel__wsa_get_kdr_version_info(big.data()), 0) << total;
            EXPECT_EQ(std::string(big.data()), prefix + text);
            EXPECT_EQ(std::string(big.data()).size(), total);
        } else {
            EXPECT_EQ(zel__wsa_get_kdr_version_info(big.data()), ZEL_BAD_ARG) << total;
            EXPECT_EQ(big[0], '\0');
        }
        EXPECT_EQ(big[ZEL_KDR_VERSION_INFO_SIZE], 'z') << "nothing written past the documented size";
    }
}

// The parts are compared as numbers: 5.10.0 counts as newer than 5.2.0, although it sorts before
// it as text. In this table 5.0.0 is still old and 5.1.0 is not, while single-step validation
// starts at 5.2.0. A bare "6" is accepted as newer than both limits.
TEST_F(Handshake, GatesCompareNumericallyWithTheirOwnCall)
{
    start_plain();
    struct {
        const char *text;
        bool old;
        char single_step;
    } cases[] = {
        {"4.9.9-a-b-2.0", true, 0},  {"5.0.0-a-b-2.0", true, 0},
        {"5.1.0-a-b-2.0", false, 0}, {"5.1.9-a-b-2.0", false, 0},
        {"5.2.0-a-b-2.0", false, 1}, {"5.10.0-a-b-2.0", false, 1},
        {"10.0.0-a-b-2.0", false, 1}, {"6-a-b-2.0", false, 1},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(fake.reset());
        ASSERT_TRUE(fake.script(version_reply(c.text)));
        init_normal(fake.port());
        char *text = nullptr;
        ASSERT_EQ(zel__wsa_get_version(&text), 0) << c.text;  // handshake done
        PFM_FREE(text);
        // The handshake and the call above have already been counted, so from here each gate must
        // add exactly one getVersion of its own.
        int before = version_requests();
        EXPECT_EQ(zel_wsa_is_old_server(), c.old) << c.text;
        EXPECT_EQ(version_requests(), before + 1) << c.text;
        // The value 9 is neither possible answer, so it would show that the gate wrote nothing.
        char supported = 9;
        EXPECT_EQ(zel__wsa_single_step_validation_supported(&supported), 0);
        EXPECT_EQ(supported, c.single_step) << c.text;
        EXPECT_EQ(version_requests(), before + 2) << c.text;
    }
}

TEST_F(Handshake, VersionCallFailureMapsAndReports)
{
    start_plain();
    ASSERT_TRUE(fake.script(version_reply("5.2.0-a-b-2.0")));
    init_normal(fake.port());
    char *text = nullptr;
    ASSERT_EQ(zel__wsa_get_version(&text), 0);
    ASSERT_TRUE(fake.reset());
    // The exception name inside the fault text selects the return code, here ZEL_NO_SUCH_PART. The
    // reset before it removed the good reply, which would otherwise have answered first.
    ASSERT_TRUE(fake.script(
        "{\"match\": {\"op\": \"getVersion\"}, \"response\": {\"soap_fault\": {\"string\": "
        "\"com.kulva.kdr.dao.exceptions.parts.PartMpnMcodeNoSuchEntityException: none\"}}}"));
    EXPECT_EQ(zel__wsa_get_version(&text), ZEL_NO_SUCH_PART);
    EXPECT_EQ(text, nullptr);
    // the gates treat a failed call as a current server
    ASSERT_TRUE(fake.script("{\"match\": {\"op\": \"getVersion\"}, \"response\": {\"drop\": true}}"));
    EXPECT_FALSE(zel_wsa_is_old_server());
    // A script without "times" is used up by one request, so the second gate needs its own dropped
    // connection.
    ASSERT_TRUE(fake.script("{\"match\": {\"op\": \"getVersion\"}, \"response\": {\"drop\": true}}"));
    char supported = 1;
    EXPECT_EQ(zel__wsa_single_step_validation_supported(&supported), 0);
    EXPECT_EQ(supported, 0);
}

namespace {
class DirectHandshake : public Handshake {
protected:
    fake_kdr::TestCa ca;
    void SetUp() override
    {
        // The base set-up runs first because it clears the settings; the direct-connection switch
        // and the CA files are added on top of it.
        Handshake::SetUp();
        std::string cadir = dir.file("ca");
        mkdir(cadir.c_str(), 0700);
        ca = FakeKdr::make_test_ca(cadir);
        ASSERT_TRUE(ca.ok);
        std::string certdir = dir.file("all");
        mkdir(certdir.c_str(), 0700);
        mkdir((certdir + "/certificate").c_str(), 0700);
        // The installation path points at the scratch directory, so this copy is the CA file the
        // library trusts. Certificates signed by the other test CA have no match in it.
        write_file(dir.file("all/certificate/cacerts.pem"), read_file(ca.ca_pem));
        set_env("KDR_DIRECT_CONNECTION", "YES");
    }
    // A valid reply is scripted whichever certificate is used. In the refusal tests a missing
    // request therefore comes from the TLS check, not from a fake with nothing to say.
    void start_tls(const std::string &cert, const std::string &key)
    {
        fake_kdr::Options o;
        o.tls_cert = cert;
        o.tls_key = key;
        ASSERT_TRUE(fake.start(o));
        ASSERT_TRUE(fake.script(version_reply("5.2.0-a-b-2.0")));
    }
    // The argument is the whole host setting, so it can be a list separated by ";" as well as one
    // host. Being offline right after initialising would mean that the TLS set-up failed, since no
    // server has been contacted yet.
    void init_direct(const std::string &host)
    {
        set_env("KDR_SERVICE_HOST", host.c_str());
        ASSERT_EQ(zel__wsa_init(report.c_str(), 0), 0);
        ASSERT_EQ(zel__wsa_kdr_offline(), 0) << "TLS set-up";
    }
};
}  // namespace

TEST_F(DirectHandshake, HttpsWithTheInstallationCa)
{
    start_tls(ca.server_pem, ca.server_key);
    init_direct("localhost:" + std::to_string(fake.port()));
    int connected = 0;
    EXPECT_EQ(status_text(&connected), "KDR direct connection");
    EXPECT_EQ(zel_flags.connected, 1);
    EXPECT_STREQ(server_descriptor.host_url, "localhost");
    EXPECT_EQ(server_descriptor.port, fake.port());
    std::vector<FakeRequest> reqs = fake.requests();
    ASSERT_FALSE(reqs.empty());
    EXPECT_TRUE(reqs[0].tls);
    EXPECT_EQ(reqs[0].path, "/gateway2/services/YarrokApplicationsServices");
    EXPECT_EQ(reqs[0].soap_version, 12);
    EXPECT_EQ(request_descriptor.client_details.transport_version[0],
              std::string(request_descriptor.client_details.transport_version[0]))
        << "direct mode keeps its encrypted transport versions";
}

TEST_F(DirectHandshake, CertificateOfAnotherCaIsRefused)
{
    start_tls(ca.other_server_pem, ca.other_server_key);
    init_direct("127.0.0.1:" + std::to_string(fake.port()));
    int connected = 1;
    EXPECT_EQ(status_text(&connected), "No KDR direct connection");
    EXPECT_EQ(connected, 0);
    EXPECT_EQ(zel__wsa_kdr_offline(), 1);
    EXPECT_NE(report_text().find("COMMUNICATION ERROR REPORT"), std::string::npos);
    EXPECT_EQ(version_requests(), 0) << "no request reached the server";
}

// Here the issuer is the trusted CA and just the name in the certificate is wrong, so this covers
// the name check separately from the chain check.
TEST_F(DirectHandshake, HostNameMismatchIsRefused)
{
    start_tls(ca.wrongname_pem, ca.wrongname_key);
    init_direct("127.0.0.1:" + std::to_string(fake.port()));
    char *text = nullptr;
    EXPECT_EQ(zel__wsa_get_version(&text), ZEL_OFFLINE);
    EXPECT_EQ(zel__wsa_kdr_offline(), 1);
    EXPECT_EQ(version_requests(), 0);
}

// All four ports of the first host are tried before the second host gets its turn. The second
// answers on its configured port, so its fixed ports are not probed.
TEST_F(DirectHandshake, HostListTriesEachHost)
{
    ZEL_TEST_NEEDS_FREE_PORTS(8080, 8081, 8082);
    start_tls(ca.server_pem, ca.server_key);
    int dead = closed_port();
    init_direct("127.0.0.1:" + std::to_string(dead) + ";localhost:" + std::to_string(fake.port()));
    int connected = 0;
    EXPECT_EQ(status_text(&connected), "KDR direct connection");
    EXPECT_EQ(zel_flags.connected, 1);
    EXPECT_EQ(probed_ports(log_text()), (std::vector<int>{dead, 8082, 8081, 8080, fake.port()}));
    EXPECT_STREQ(server_descriptor.host_url, "localhost");
    EXPECT_EQ(server_descriptor.port, fake.port());
}

// The probe sequence is completed for both hosts, eight ports in all. Afterwards the descriptor
// names the first host and its configured port again, not the last address tried.
TEST_F(DirectHandshake, HostListWithNoneAnsweringEndsOnTheFirstHost)
{
    ZEL_TEST_NEEDS_FREE_PORTS(8080, 8081, 8082);
    int a = closed_port(), b = closed_port();
    init_direct("127.0.0.1:" + std::to_string(a) + ";127.0.0.2:" + std::to_string(b));
    char *text = nullptr;
    EXPECT_EQ(zel__wsa_get_version(&text), ZEL_OFFLINE);
    std::vector<int> ports = probed_ports(log_text());
    EXPECT_EQ(ports, (std::vector<int>{a, 8082, 8081, 8080, b, 8082, 8081, 8080}));
    EXPECT_STREQ(server_descriptor.host_url, "127.0.0.1");
    EXPECT_EQ(server_descriptor.port, a);
}

TEST_F(DirectHandshake, ProxyRefusingCredentials)
{
    start_tls(ca.server_pem, ca.server_key);
    FakeKdr proxy;
    ASSERT_TRUE(proxy.start());
    // With "times" at -1 the refusal applies to every CONNECT. A script used up by the first one
    // would let a later attempt through the tunnel.
    ASSERT_TRUE(proxy.script("{\"match\": {\"method\": \"CONNECT\"}, \"times\": -1, "
                             "\"response\": {\"proxy_407\": true}}"));
    set_env("KDR_SERVICE_PROXY_HOST", "127.0.0.1");
    set_env("KDR_SERVICE_PROXY_PORT", std::to_string(proxy.port()).c_str());
    set_env("KDR_SERVICE_PROXY_USER", "puser");
    set_env("KDR_SERVICE_PROXY_PASSWORD", "ppass");
    init_direct("localhost:" + std::to_string(fake.port()));
    char *text = nullptr;
    EXPECT_EQ(zel__wsa_get_version(&text), ZEL_OFFLINE);
    EXPECT_EQ(zel_flags.proxy_auth_failed, 1);
    int connected = 1;
    EXPECT_EQ(status_text(&connected), "Wrong user name or password for proxy connection");
    EXPECT_EQ(connected, 0);
    // The failure is logged and reported, but the proxy password must not appear in either text.
    EXPECT_EQ(log_text().find("ppass"), std::string::npos);
    EXPECT_EQ(report_text().find("ppass"), std::string::npos);
}

// The unscripted proxy opens the tunnel, so it sees the CONNECT headers and the service sees the
// requests inside. Each credential must appear on its own side and be absent from the other, hence
// the paired checks in both loops.
TEST_F(DirectHandshake, ProxyKeepsEachCredentialWithItsParty)
{
    start_tls(ca.server_pem, ca.server_key);
    FakeKdr proxy;
    ASSERT_TRUE(proxy.start());
    set_env("KDR_SERVICE_PROXY_HOST", "127.0.0.1");
    set_env("KDR_SERVICE_PROXY_PORT", std::to_string(proxy.port()).c_str());
    set_env("KDR_SERVICE_PROXY_USER", "puser");
    set_env("KDR_SERVICE_PROXY_PASSWORD", "ppass");
    init_direct("localhost:" + std::to_string(fake.port()));
    char *text = nullptr;
    ASSERT_EQ(zel__wsa_get_version(&text), 0);
    PFM_FREE(text);
    std::vector<FakeRequest> connects = proxy.requests();
    ASSERT_FALSE(connects.empty());
    for (const FakeRequest &r : connects) {
        EXPECT_EQ(r.method, "CONNECT");
        EXPECT_TRUE(r.has_header("Proxy-Authorization"));
        EXPECT_FALSE(r.has_header("Authorization")) << "service credentials to the proxy";
    }
    std::vector<FakeRequest> inner = fake.requests();
    ASSERT_FALSE(inner.empty());
    for (const FakeRequest &r : inner) {
        EXPECT_TRUE(r.has_header("Authorization"));
        EXPECT_FALSE(r.has_header("Proxy-Authorization")) << "proxy credentials to the service";
    }
}

TEST_F(DirectHandshake, PlainHttpProxyGetsItsCredentialAndPassesTheService)
{
    // Over plain HTTP the proxy forwards the request itself: the one request
    // carries the proxy's credential for the proxy and the service's for the
    // service. The fake plays both parties.
    ASSERT_TRUE(fake.start());
    ASSERT_TRUE(fake.script(version_reply("5.2.0-a-b-2.0")));
    // This keeps direct mode but replaces TLS with plain HTTP, so no CONNECT is needed and the
    // proxy receives the full request.
    set_env("KDR_SERVICE_HTTP_PROTOCOL", "YES");
    set_env("KDR_SERVICE_PASSWORD", "svcpass1");
    set_env("KDR_SERVICE_PROXY_HOST", "127.0.0.1");
    set_env("KDR_SERVICE_PROXY_PORT", std::to_string(fake.port()).c_str());
    set_env("KDR_SERVICE_PROXY_USER", "puser");
    set_env("KDR_SERVICE_PROXY_PASSWORD", "ppass");
    init_direct("localhost:" + std::to_string(fake.port()));
    char *text = nullptr;
    ASSERT_EQ(zel__wsa_get_version(&text), 0);
    PFM_FREE(text);
    const std::vector<FakeRequest> got = fake.requests();
    ASSERT_FALSE(got.empty());
    for (const FakeRequest &r : got) {
        EXPECT_TRUE(r.via_proxy) << r.path;
        EXPECT_NE(r.method, "CONNECT");
        EXPECT_EQ(r.header("Proxy-Authorization"),
                  "Basic " + fake_kdr::base64_encode("puser:ppass"));
        EXPECT_EQ(r.header("Authorization"), "Basic " + fake_kdr::base64_encode("kulva:svcpass1"));
    }
}
