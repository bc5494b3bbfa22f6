// Each test program has a loopback of its own: nothing another process
// listens on is reachable from here, and the fixed ports of the fallback
// probes are free whatever runs on the machine.
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "private_network.h"

namespace {

sockaddr_in loopback(int port)
{
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return a;
}

// A listener of the network the program started in, as another copy of the
// suite has: made before the namespace, which needs no privilege.
int g_outside = -1;
int g_outside_port = -1;

__attribute__((constructor(ZEL_PRIVATE_NETWORK_PRIORITY - 1))) void listen_outside()
{
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a = loopback(0);
    socklen_t len = sizeof a;
    if (fd >= 0 && bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0 &&
        listen(fd, 4) == 0 && getsockname(fd, reinterpret_cast<sockaddr *>(&a), &len) == 0) {
        g_outside = fd;
        g_outside_port = ntohs(a.sin_port);
    } else if (fd >= 0) {
        close(fd);
    }
}

}  // namespace

TEST(PrivateNetwork, ProcessHasANamespaceOfItsOwn)
{
    ZEL_TEST_NEEDS_PRIVATE_NETWORK();
    dev_t dev = 0;
    ino_t ino = 0;
    ASSERT_TRUE(zel_test::started_network(&dev, &ino));
    struct stat own {};
    ASSERT_EQ(stat("/proc/self/ns/net", &own), 0);
    EXPECT_FALSE(own.st_dev == dev && own.st_ino == ino) << "the network the program started in";
    for (int p : {8080, 8081, 8082})
        EXPECT_TRUE(zel_test::port_free(p)) << p;
}

// A listener of the network the program started in is not reached from here.
TEST(PrivateNetwork, ListenerOutsideIsNotReached)
{
    ZEL_TEST_NEEDS_PRIVATE_NETWORK();
    ASSERT_GT(g_outside_port, 0) << "no listener outside";
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_in a = loopback(g_outside_port);
    const int reach = connect(fd, reinterpret_cast<sockaddr *>(&a), sizeof a);
    const int error = errno;
    close(fd);
    EXPECT_EQ(reach, -1) << "port " << g_outside_port << " of the outer network answered here";
    EXPECT_EQ(error, ECONNREFUSED);
    pollfd p{g_outside, POLLIN, 0};
    EXPECT_EQ(poll(&p, 1, 0), 0) << "the listener outside was reached";
}

namespace {

// ZEL_REQUIRE_PRIVATE_NETWORK as it was, again at the end of the scope.
class RequireSetting {
public:
    RequireSetting()
    {
        if (const char *v = std::getenv(kName))
            old_ = v;
    }
    ~RequireSetting() { set(old_ ? old_->c_str() : nullptr); }
    RequireSetting(const RequireSetting &) = delete;
    RequireSetting &operator=(const RequireSetting &) = delete;
    static void set(const char *value)
    {
        if (value)
            setenv(kName, value, 1);
        else
            unsetenv(kName);
    }

private:
    static constexpr const char *kName = "ZEL_REQUIRE_PRIVATE_NETWORK";
    std::optional<std::string> old_;
};

// A socket, closed at the end of its scope.
struct Socket {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    Socket() = default;
    Socket(const Socket &) = delete;
    Socket &operator=(const Socket &) = delete;
    ~Socket()
    {
        if (fd >= 0)
            close(fd);
    }
};

void needs_probe_ports() { ZEL_TEST_NEEDS_FREE_PORTS(8080, 8081, 8082); }

// The results that needs_probe_ports() reports.
std::vector<testing::TestPartResult> probe_port_results()
{
    testing::TestPartResultArray results;
    {
        const testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        needs_probe_ports();
    }
    std::vector<testing::TestPartResult> out;
    for (int i = 0; i < results.size(); ++i)
        out.push_back(results.GetTestPartResult(i));
    return out;
}

}  // namespace

// A test whose fixed port is busy is skipped, and failed only where
// ZEL_REQUIRE_PRIVATE_NETWORK is "1".
TEST(PrivateNetwork, BusyPortFailsTheTestOnlyWhereANamespaceIsRequired)
{
    ZEL_TEST_NEEDS_PRIVATE_NETWORK();
    const RequireSetting restore;
    const struct {
        const char *value;
        testing::TestPartResult::Type result;
    } cases[] = {
        {"1", testing::TestPartResult::kFatalFailure},
        {"0", testing::TestPartResult::kSkip},
        {"", testing::TestPartResult::kSkip},
        {"yes", testing::TestPartResult::kSkip},
        {nullptr, testing::TestPartResult::kSkip},
    };
    {
        const Socket held;
        ASSERT_GE(held.fd, 0);
        sockaddr_in a = loopback(8081);
        ASSERT_EQ(bind(held.fd, reinterpret_cast<sockaddr *>(&a), sizeof a), 0);
        ASSERT_EQ(listen(held.fd, 1), 0);
        for (const auto &c : cases) {
            SCOPED_TRACE(c.value ? std::string("\"") + c.value + "\"" : "unset");
            RequireSetting::set(c.value);
            const std::vector<testing::TestPartResult> results = probe_port_results();
            ASSERT_EQ(results.size(), 1u);
            EXPECT_EQ(results[0].type(), c.result);
            EXPECT_NE(std::string(results[0].message()).find("port 8081 is busy"),
                      std::string::npos)
                << results[0].message();
        }
    }
    RequireSetting::set("1");
    EXPECT_TRUE(probe_port_results().empty()) << "the ports are free again";
}
