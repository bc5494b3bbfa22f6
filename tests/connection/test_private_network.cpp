// Each test program has a loopback of its own: nothing another process
// listens on is reachable from here, and the fixed ports of the fallback
// probes are free whatever runs on the machine.
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sched.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include <gtest/gtest.h>

#include "handshake_helpers.h"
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

std::string parent_namespace() { return "/proc/" + std::to_string(getppid()) + "/ns/net"; }

}  // namespace

TEST(PrivateNetwork, ProcessHasANamespaceOfItsOwn)
{
    std::string why;
    ASSERT_TRUE(zel_test::private_network(&why)) << why;
    struct stat own {}, parent {};
    ASSERT_EQ(stat("/proc/self/ns/net", &own), 0);
    if (stat(parent_namespace().c_str(), &parent) != 0)
        GTEST_SKIP() << "the parent's namespace cannot be read";
    EXPECT_NE(own.st_ino, parent.st_ino) << "the parent's network";
    for (int p : {8080, 8081, 8082})
        EXPECT_TRUE(handshake_helpers::port_free(p)) << p;
}

// A listener of the parent's network (as another copy of the suite has) is
// not reached from here.
TEST(PrivateNetwork, ListenerOutsideIsNotReached)
{
    const int ns = open(parent_namespace().c_str(), O_RDONLY | O_CLOEXEC);
    if (ns < 0)
        GTEST_SKIP() << "the parent's namespace cannot be opened";
    int to_test[2], to_child[2];
    ASSERT_EQ(pipe(to_test), 0);
    ASSERT_EQ(pipe(to_child), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // in the parent's network: listen on a port the system picks, report
        // it, then whether anything connected before the test says done
        int port = -1;
        const int fd = setns(ns, CLONE_NEWNET) == 0 ? socket(AF_INET, SOCK_STREAM, 0) : -1;
        sockaddr_in a = loopback(0);
        socklen_t len = sizeof a;
        if (fd >= 0 && bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0 &&
            listen(fd, 4) == 0 && getsockname(fd, reinterpret_cast<sockaddr *>(&a), &len) == 0)
            port = ntohs(a.sin_port);
        if (write(to_test[1], &port, sizeof port) != sizeof port)
            _exit(2);
        char done;
        if (read(to_child[0], &done, 1) != 1)
            _exit(2);
        pollfd p{fd, POLLIN, 0};
        _exit(port > 0 && poll(&p, 1, 0) == 0 ? 0 : 1);
    }
    close(ns);
    int port = -1;
    ASSERT_EQ(read(to_test[0], &port, sizeof port), static_cast<ssize_t>(sizeof port));
    int reach = -2, error = 0;
    if (port > 0) {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a = loopback(port);
        reach = connect(fd, reinterpret_cast<sockaddr *>(&a), sizeof a);
        error = errno;
        close(fd);
    }
    EXPECT_EQ(write(to_child[1], "x", 1), 1);
    int wstatus = 0;
    ASSERT_EQ(waitpid(pid, &wstatus, 0), pid);
    if (port <= 0)
        GTEST_SKIP() << "cannot listen in the parent's namespace (setns needs root)";
    EXPECT_EQ(reach, -1) << "port " << port << " of the parent's network answered here";
    EXPECT_EQ(error, ECONNREFUSED);
    EXPECT_TRUE(WIFEXITED(wstatus) && WEXITSTATUS(wstatus) == 0)
        << "the listener outside was reached";
}
