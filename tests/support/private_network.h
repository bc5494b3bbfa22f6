// The private network namespace of a test program (private_network.cpp).
#pragma once

#include <sys/types.h>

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

// ZEL_REQUIRE_PRIVATE_NETWORK=1: a missing namespace fails the tests that
// need one (.ci/run sets it).
bool private_network_required();

// Empty when the namespace is made; otherwise why a test that needs it
// cannot run.
std::string private_network_missing();

}  // namespace zel_test

// First in a test that listens on the fixed ports 8080 to 8082 or needs a
// fixed port that nothing listens on: without the namespace the test is
// skipped with the reason (failed where one is required), so that it neither
// meets nor disturbs other processes of the machine.
#define ZEL_TEST_NEEDS_PRIVATE_NETWORK()                                        \
    do {                                                                        \
        const std::string zel_missing_ = ::zel_test::private_network_missing(); \
        if (!zel_missing_.empty()) {                                            \
            if (::zel_test::private_network_required())                         \
                GTEST_FAIL() << zel_missing_;                                   \
            GTEST_SKIP() << zel_missing_;                                       \
        }                                                                       \
    } while (false)
