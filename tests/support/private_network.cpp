// Every test program runs in a network namespace of its own, with only the
// loopback interface, up: a listener of this process (and of the fake
// service it starts, which inherits the namespace) sees only this process's
// connections, and a port that nothing here listens on is closed, whatever
// else runs on the machine.
//
// The namespace is made before main(), while the process has one thread.
// As root it is a plain unshare(CLONE_NEWNET); otherwise a user namespace
// mapping only the own user and group makes it, and the capabilities that
// came with it are dropped again, once ports below 1024 are open to the own
// user there. Where neither is allowed the program runs on the shared
// network, and the tests that need the namespace skip themselves
// (ZEL_TEST_NEEDS_PRIVATE_NETWORK).
#include "private_network.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Set before the dynamic initialisation of this file: plain storage only.
bool g_tried = false;
char g_refusal[512];  // empty: the namespace is made
bool g_outer_known = false;
dev_t g_outer_dev = 0;  // the network namespace the program started in
ino_t g_outer_ino = 0;

std::string failure(const char *what)
{
    return std::string(what) + ": " + std::strerror(errno);
}

// Empty on success.
std::string loopback_up()
{
    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return failure("socket");
    ifreq ifr;
    std::memset(&ifr, 0, sizeof ifr);
    std::strcpy(ifr.ifr_name, "lo");
    std::string why;
    if (ioctl(fd, SIOCGIFFLAGS, &ifr) != 0) {
        why = failure("SIOCGIFFLAGS lo");
    } else {
        ifr.ifr_flags |= IFF_UP | IFF_RUNNING;
        if (ioctl(fd, SIOCSIFFLAGS, &ifr) != 0)
            why = failure("SIOCSIFFLAGS lo");
    }
    close(fd);
    return why;
}

bool write_proc(const char *path, const std::string &text)
{
    const int fd = open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    close(fd);
    return ok;
}

// A user namespace with the own user and group mapped, a network namespace
// in it, the loopback up, and no capabilities left. Empty on success.
std::string unprivileged_namespace(uid_t uid, gid_t gid)
{
    if (unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0)
        return failure("unshare(CLONE_NEWUSER | CLONE_NEWNET)");
    if (!write_proc("/proc/self/setgroups", "deny") ||
        !write_proc("/proc/self/uid_map", std::to_string(uid) + " " + std::to_string(uid) + " 1\n") ||
        !write_proc("/proc/self/gid_map", std::to_string(gid) + " " + std::to_string(gid) + " 1\n"))
        return failure("user namespace map");
    std::string why = loopback_up();
    if (!why.empty())
        return why;
    // ports below 1024 for the own user, as root has them; where this cannot
    // be written a bind of one reports the refusal itself
    write_proc("/proc/sys/net/ipv4/ip_unprivileged_port_start", "0");
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2];
    std::memset(data, 0, sizeof data);
    if (syscall(SYS_capset, &header, data) != 0)
        return failure("capset");
    return "";
}

std::string make_namespace()
{
    if (unshare(CLONE_NEWNET) == 0)
        return loopback_up();
    const std::string as_root = failure("unshare(CLONE_NEWNET)");
    // A half-made user namespace cannot be left again: try it in a child
    // first, then here.
    const uid_t uid = getuid();
    const gid_t gid = getgid();
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        return as_root;
    const pid_t pid = fork();
    if (pid == 0) {
        const std::string why = unprivileged_namespace(uid, gid);
        if (!why.empty() && write(fds[1], why.data(), why.size()) < 0)
            _exit(2);
        _exit(why.empty() ? 0 : 1);
    }
    close(fds[1]);
    char buf[256];
    const ssize_t n = pid > 0 ? read(fds[0], buf, sizeof buf) : -1;
    close(fds[0]);
    int wstatus = 0;
    const bool ok = pid > 0 && waitpid(pid, &wstatus, 0) == pid && WIFEXITED(wstatus) &&
                    WEXITSTATUS(wstatus) == 0;
    if (!ok)
        return as_root + "; " + (n > 0 ? std::string(buf, static_cast<size_t>(n)) : "no user namespace");
    return unprivileged_namespace(uid, gid);
}

__attribute__((constructor(ZEL_PRIVATE_NETWORK_PRIORITY))) void enter_private_network()
{
    struct stat outer {};
    if (stat("/proc/self/ns/net", &outer) == 0) {
        g_outer_known = true;
        g_outer_dev = outer.st_dev;
        g_outer_ino = outer.st_ino;
    }
    const std::string why = make_namespace();
    std::snprintf(g_refusal, sizeof g_refusal, "%s", why.c_str());
    g_tried = true;
}

}  // namespace

namespace zel_test {

bool private_network(std::string *why)
{
    if (why)
        *why = g_tried ? g_refusal : "not made";
    return g_tried && g_refusal[0] == '\0';
}

bool private_network_required()
{
    const char *v = std::getenv("ZEL_REQUIRE_PRIVATE_NETWORK");
    return v && std::strcmp(v, "1") == 0;
}

std::string private_network_missing()
{
    std::string why;
    if (private_network(&why))
        return "";
    return "needs a network namespace of its own, which could not be made (" + why + ")";
}

bool port_free(int port)
{
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    int one = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ok = bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0;
    close(fd);
    return ok;
}

std::string ports_held(std::initializer_list<int> ports)
{
    for (int p : ports)
        if (!port_free(p))
            return "port " + std::to_string(p) + " is busy";
    return "";
}

bool started_network(dev_t *dev, ino_t *ino)
{
    *dev = g_outer_dev;
    *ino = g_outer_ino;
    return g_outer_known;
}

}  // namespace zel_test
