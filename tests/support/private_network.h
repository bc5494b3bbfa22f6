// The private network namespace of a test program (private_network.cpp).
#pragma once

#include <string>

namespace zel_test {

// True when this process runs in a network namespace of its own with the
// loopback up; otherwise false, with why it could not be made.
bool private_network(std::string *why = nullptr);

}  // namespace zel_test
