// The private network namespace of a test program (private_network.cpp).
#pragma once

#include <sys/types.h>

#include <initializer_list>
#include <string>

// The priority of the constructor that makes the namespace: a constructor of
// a lower one runs before, in the network the program started in.
#define ZEL_PRIVATE_NETWORK_PRIORITY 102

namespace zel_test {

// True when this process runs in a network namespace of its own with the
// loopback up; otherwise false, with why it could not be made.
bool private_network(std::string *why = nullptr);

// The network namespace the program started in (of /proc/self/ns/net before
// the namespace was made); false when it could not be read.
bool started_network(dev_t *dev, ino_t *ino);

// ZEL_REQUIRE_PRIVATE_NETWORK=1, and no other value: a missing namespace or
// busy port fails the tests that need them (.ci/run sets it).
bool private_network_required();

// Empty when the namespace is made; otherwise why a test that needs it
// cannot run.
std::string private_network_missing();

// True when nothing holds the port on 127.0.0.1.
bool port_free(int port);

// Empty when every one of the ports is free; otherwise the first held.
std::string ports_held(std::initializer_list<int> ports);

}  // namespace zel_test

// Nothing when the text is empty; otherwise it says what the test lacks of
// the network, and the test is skipped with it, or failed where a namespace
// is required.
#define ZEL_TEST_NEEDS_NETWORK(missing)                                       \
    do {                                                                      \
        const std::string zel_missing_ = (missing);                           \
        if (!zel_missing_.empty()) {                                          \
            if (::zel_test::private_network_required())                       \
                GTEST_FAIL() << zel_missing_                                  \
                             << " (failed: ZEL_REQUIRE_PRIVATE_NETWORK=1)";   \
            GTEST_SKIP() << zel_missing_;                                     \
        }                                                                     \
    } while (false)

// First in a test that listens on the fixed ports 8080 to 8082 or needs a
// fixed port that nothing listens on: without the namespace the test is
// skipped with the reason (failed where one is required), so that it neither
// meets nor disturbs other processes of the machine.
#define ZEL_TEST_NEEDS_PRIVATE_NETWORK() \
    ZEL_TEST_NEEDS_NETWORK(::zel_test::private_network_missing())

// First in a test that needs the fixed ports free: the namespace, then each
// port, as ZEL_TEST_NEEDS_PRIVATE_NETWORK.
#define ZEL_TEST_NEEDS_FREE_PORTS(...)                                 \
    do {                                                               \
        ZEL_TEST_NEEDS_PRIVATE_NETWORK();                              \
        ZEL_TEST_NEEDS_NETWORK(::zel_test::ports_held({__VA_ARGS__})); \
    } while (false)
