// Linked into the test programs that talk to a service: where the private
// network namespace could not be made, each of their tests is skipped and
// says why, rather than meeting the listeners and probes of other processes.
#include <string>

#include <gtest/gtest.h>

#include "private_network.h"

namespace {

class PrivateNetworkGate : public ::testing::Environment {
public:
    void SetUp() override
    {
        std::string why;
        if (!zel_test::private_network(&why))
            GTEST_SKIP() << "no private network namespace (" << why
                         << "); run as root or where user namespaces are allowed";
    }
};

::testing::Environment *const gate = ::testing::AddGlobalTestEnvironment(new PrivateNetworkGate);

}  // namespace
