// The handshake reaches each candidate port and host on its own connection,
// also when an earlier candidate answered with a fault on a kept-alive
// connection; a lost connection after a good handshake starts a new one.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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
// Runs the handshake against one or more fake servers and checks which ports were probed, which
// server was chosen and how many version requests each received. The fixture sets up the
// environment and a key, and adds certificates for the direct mode. A test starts and scripts its
// fakes first, because their ports go into the host setting that init_with passes on, and then
// makes a call that needs a connection. Results are read from the returned status, the library's
// global flags and server descriptor, the log and the fakes' own request records.
const char kVersion[] = "5.2.0-a-b-2.0";

// With "times" at -1 the fault is given to every version request, so a repeated probe could not
// succeed by chance.
const char kVersionFault[] =
    "{\"match\": {\"op\": \"getVersion\"}, \"times\": -1, \"response\": {\"soap_fault\": "
    "{\"string\": \"service unavailable\"}}}";

// Empty when a connection to the port on 127.0.0.1 is refused; otherwise
// what happened instead. Binding would need a capability below 1024.
std::string listener_on(int port)
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const int reach = connect(fd, reinterpret_cast<sockaddr *>(&a), sizeof a);
    // Saved at once, because close may overwrite errno before it is examined.
    const int error = errno;
    close(fd);
    if (reach == 0)
        return "something listens on port " + std::to_string(port);
    // A timeout or an unreachable network is not a refusal. It is reported as text too, so that
    // just a plain refusal yields the empty string.
    if (error != ECONNREFUSED)
        return "connecting to port " + std::to_string(port) + ": " + std::strerror(error);
    return "";
}

// Counts by operation and not by path, so handshake probes and explicit version calls are added
// together: one of each gives 2.
int version_requests(FakeKdr &fake)
{
    int n = 0;
    for (const FakeRequest &r : fake.requests())
        n += r.op == "getVersion";
    return n;
}

class Failover : public ::testing::Test {
protected:
    ScratchDir dir;
    std::string report;
    // Empty until use_direct_mode fills it, so tls_options must be called after that.
    fake_kdr::TestCa ca;

    void SetUp() override
    {
        // Settings left by an earlier test are removed before this test's own are made.
        clear_settings();
        install_test_key(dir);
        set_env("PFM_INSTALL_PATH", dir.path().c_str());
        set_env("KDR_SCHEMA_NS_ROOT", "http://schemas.kdr.test");
        set_env("KDR_GATEWAY2_NS_HOST", "gateway2.kdr.test");
        set_env("KDR_LEGACY_NS_HOST", "gateway.kdr.test");
        set_env("KDR_SERVICE_TIMEOUT", "10");
        report = dir.file("comm");
        clear_log();
    }
    void TearDown() override { zel__wsa_close(); }

    // Creates a test CA and copies its certificate to the bundle path under the install directory,
    // so that the fakes' server certificates can be verified. A failed ASSERT leaves just this
    // helper, not the test that called it.
    void use_direct_mode()
    {
        mkdir(dir.file("ca").c_str(), 0700);
        ca = FakeKdr::make_test_ca(dir.file("ca"));
        ASSERT_TRUE(ca.ok);
        mkdir(dir.file("all").c_str(), 0700);
        mkdir(dir.file("all/certificate").c_str(), 0700);
        write_file(dir.file("all/certificate/cacerts.pem"), read_file(ca.ca_pem));
        set_env("KDR_DIRECT_CONNECTION", "YES");
    }
    fake_kdr::Options tls_options() const
    {
        fake_kdr::Options o;
        o.tls_cert = ca.server_pem;
        o.tls_key = ca.server_key;
        return o;
    }
    // The host must be in the environment before init runs. Tests with several hosts join them
    // with semicolons, each with its own port.
    void init_with(const std::string &host)
    {
        set_env("KDR_SERVICE_HOST", host.c_str());
        ASSERT_EQ(zel__wsa_init(report.c_str(), 0), 0);
    }
    std::string status_text(int *connected = nullptr)
    {
        // Starts at -1, which is neither connected nor disconnected, so a caller can see whether
        // the export wrote the value.
        int c = -1;
        char buf[300];
        EXPECT_EQ(zel__wsa_connection_status(&c, buf, sizeof buf - 1), 0);
        if (connected)
            *connected = c;
        return buf;
    }
};
}  // namespace

TEST_F(Failover, FaultOnAKeptAliveConnectionDoesNotHideTheNextPort)
{
    // The second fake takes 8082 itself, and a foreign server on one of these ports could answer
    // in its place.
    ZEL_TEST_NEEDS_FREE_PORTS(8080, 8081, 8082);
    FakeKdr faulting, good;
    ASSERT_TRUE(faulting.start());
    ASSERT_TRUE(faulting.script(kVersionFault));
    fake_kdr::Options o;
    o.port = 8082;
    ASSERT_TRUE(good.start(o));
    ASSERT_TRUE(good.script(version_reply(kVersion)));
    init_with("127.0.0.1:" + std::to_string(faulting.port()));

    int connected = 0;
    EXPECT_EQ(status_text(&connected), "Connected to 127.0.0.1:8082");
    EXPECT_EQ(connected, 1);
    EXPECT_EQ(zel_flags.connected, 1);
    EXPECT_EQ(server_descriptor.port, 8082);
    // The configured port comes first and 8082 second. One request at each fake shows that the
    // second probe opened its own connection and did not reuse the one that had returned the
    // fault.
    EXPECT_EQ(probed_ports(log_text()), (std::vector<int>{faulting.port(), 8082}));
    EXPECT_EQ(version_requests(faulting), 1);
    EXPECT_EQ(version_requests(good), 1) << "the probe of 8082 reached 8082";

    // later calls go to the port that answered
    char *text = nullptr;
    ASSERT_EQ(zel__wsa_get_version(&text), 0);
    EXPECT_STREQ(text, kVersion);
    PFM_FREE(text);
    // One probe plus this call makes 2, while the faulting server stays at 1: the choice of port
    // outlasts the handshake.
    EXPECT_EQ(version_requests(good), 2);
    EXPECT_EQ(version_requests(faulting), 1);
}

TEST_F(Failover, FaultingFirstHostOfAListGivesWayToTheNext)
{
    ZEL_TEST_NEEDS_FREE_PORTS(8080, 8081, 8082);
    use_direct_mode();
    FakeKdr faulting, good;
    ASSERT_TRUE(faulting.start(tls_options()));
    ASSERT_TRUE(faulting.script(kVersionFault));
    ASSERT_TRUE(good.start(tls_options()));
    ASSERT_TRUE(good.script(version_reply(kVersion)));
    // Both names reach the same machine but are spelled differently, so the host in the descriptor
    // tells which entry of the list was taken.
    init_with("localhost:" + std::to_string(faulting.port()) + ";127.0.0.1:" +
              std::to_string(good.port()));

    int connected = 0;
    EXPECT_EQ(status_text(&connected), "KDR direct connection");
    EXPECT_EQ(zel_flags.connected, 1);
    EXPECT_STREQ(server_descriptor.host_url, "127.0.0.1");
    EXPECT_EQ(server_descriptor.port, good.port());
    EXPECT_EQ(version_requests(faulting), 1);
    EXPECT_EQ(version_requests(good), 1);

    // the descriptor's URLs name the host and port that answered
    ConnectionDescriptor cd;
    ASSERT_EQ(zel__wsa_get_connection_descriptor(&cd), 0);
    EXPECT_NE(std::string(cd.parts_bystatus_url).find("127.0.0.1:" + std::to_string(good.port())),
              std::string::npos)
        << cd.parts_bystatus_url;
}

TEST_F(Failover, AnsweringFirstHostOfAListIsTheOnlyOneAsked)
{
    use_direct_mode();
    FakeKdr first, second, third;
    // All three fakes would answer correctly, so silence at the second and third means they were
    // not asked, not that they failed.
    for (FakeKdr *fake : {&first, &second, &third}) {
        ASSERT_TRUE(fake->start(tls_options()));
        ASSERT_TRUE(fake->script(version_reply(kVersion)));
    }
    init_with("localhost:" + std::to_string(first.port()) + ";127.0.0.1:" +
              std::to_string(second.port()) + ";localhost:" + std::to_string(third.port()));

    EXPECT_EQ(status_text(), "KDR direct connection");
    EXPECT_EQ(zel_flags.connected, 1);
    EXPECT_STREQ(server_descriptor.host_url, "localhost");
    // The first and third entries share the name localhost, so the port is what tells them apart.
    EXPECT_EQ(server_descriptor.port, first.port());
    EXPECT_EQ(probed_ports(log_text()), (std::vector<int>{first.port()}));
    char *text = nullptr;
    ASSERT_EQ(zel__wsa_get_version(&text), 0);
    EXPECT_STREQ(text, kVersion);
    PFM_FREE(text);
    EXPECT_EQ(version_requests(first), 2) << "the probe and the call";
    EXPECT_TRUE(second.requests().empty()) << "no later host is contacted";
    EXPECT_TRUE(third.requests().empty()) << "no later host is contacted";
}

TEST_F(Failover, LostConnectionAfterAGoodHandshakeStartsOver)
{
    FakeKdr fake;
    ASSERT_TRUE(fake.start());
    ASSERT_TRUE(fake.script(version_reply(kVersion)));
    // Kept because the fake is later restarted on the same port, which the library still has
    // configured.
    const int port = fake.port();
    init_with("127.0.0.1:" + std::to_string(port));
    char *text = nullptr;
    ASSERT_EQ(zel__wsa_get_version(&text), 0);
    PFM_FREE(text);
    // The freed pointer is cleared, so the null check after the failing call does not see a stale
    // address.
    text = nullptr;
    ASSERT_EQ(zel_flags.connected, 1);

    fake.stop();
    EXPECT_EQ(zel__wsa_get_version(&text), ZEL_TCP_FAILURE);
    EXPECT_EQ(text, nullptr);
    // The failed call drops the connection state without putting the library offline. That
    // difference matters: an offline library would not try again, whereas here the next call
    // performs a new handshake.
    EXPECT_EQ(zel_flags.connected, 0);
    EXPECT_EQ(zel__wsa_kdr_offline(), 0);

    fake_kdr::Options o;
    o.port = port;
    ASSERT_TRUE(fake.start(o));
    // The restarted fake is given its rule again. The two requests counted at the end are those
    // since the restart, not the probe and call made before the stop.
    ASSERT_TRUE(fake.script(version_reply(kVersion)));
    clear_log();
    ASSERT_EQ(zel__wsa_get_version(&text), 0);
    EXPECT_STREQ(text, kVersion);
    PFM_FREE(text);
    EXPECT_EQ(zel_flags.connected, 1);
    EXPECT_EQ(probed_ports(log_text()), (std::vector<int>{port})) << "a new handshake";
    EXPECT_EQ(version_requests(fake), 2) << "the probe and the call";
}

TEST_F(Failover, DirectHostWithoutAPortProbes443Alone)
{
    ZEL_TEST_NEEDS_PRIVATE_NETWORK();
    // An empty result means that 443 refuses connections, which the test needs for its single
    // probe to fail.
    ZEL_TEST_NEEDS_NETWORK(listener_on(443));
    use_direct_mode();
    init_with("127.0.0.1");
    char *text = nullptr;
    EXPECT_EQ(zel__wsa_get_version(&text), ZEL_OFFLINE);
    // Exactly one probe: without a port in the setting, the direct mode tries 443 and does not go
    // on to 8080, 8081 or 8082.
    EXPECT_EQ(probed_ports(log_text()), (std::vector<int>{443}));
    EXPECT_STREQ(server_descriptor.host_url, "127.0.0.1");
    EXPECT_EQ(server_descriptor.port, 443);
    // Starts at 1, so the 0 expected below has to be written by the status call.
    int connected = 1;
    EXPECT_EQ(status_text(&connected), "No KDR direct connection");
    EXPECT_EQ(connected, 0);
}

TEST_F(Failover, DirectModeRetryReachesTheConfiguredPortAgain)
{
    use_direct_mode();
    FakeKdr fake;
    ASSERT_TRUE(fake.start(tls_options()));
    ASSERT_TRUE(fake.script(version_reply(kVersion)));
    const int port = fake.port();
    init_with("localhost:" + std::to_string(port));
    char *text = nullptr;
    ASSERT_EQ(zel__wsa_get_version(&text), 0);
    PFM_FREE(text);
    text = nullptr;

    fake.stop();
    EXPECT_EQ(zel__wsa_get_version(&text), ZEL_TCP_FAILURE);
    EXPECT_EQ(zel_flags.connected, 0);

    // The restart uses the same certificate and key as before, so the CA bundle already installed
    // still matches, and the same port, which the retry must find.
    fake_kdr::Options o = tls_options();
    o.port = port;
    ASSERT_TRUE(fake.start(o));
    ASSERT_TRUE(fake.script(version_reply(kVersion)));
    clear_log();
    ASSERT_EQ(zel__wsa_get_version(&text), 0);
    PFM_FREE(text);
    // The log was cleared after the failure, so this lists the retry's probes alone: the
    // configured port once, with no fallback to 443.
    EXPECT_EQ(probed_ports(log_text()), (std::vector<int>{port}));
    EXPECT_STREQ(server_descriptor.host_url, "localhost");
    EXPECT_EQ(server_descriptor.port, port);
}
