// Helpers shared by the handshake and failover tests.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "fake_kdr.h"

namespace handshake_helpers {

// A fake rule answering every getVersion with the text.
inline std::string version_reply(const std::string &text)
{
    return "{\"match\": {\"op\": \"getVersion\"}, \"times\": -1, \"response\": {\"soap_return\": [" +
           fake_kdr::json_quote(text) + "]}}";
}

// The ports of the connection attempts, in the order the log shows them.
inline std::vector<int> probed_ports(const std::string &log)
{
    std::vector<int> ports;
    const std::string mark = "CONNECTING TO KDR SERVICES (HOST: ";
    for (size_t p = log.find(mark); p != std::string::npos; p = log.find(mark, p + 1)) {
        size_t q = log.find("PORT: ", p);
        ports.push_back(std::atoi(log.c_str() + q + 6));
    }
    return ports;
}

}  // namespace handshake_helpers
