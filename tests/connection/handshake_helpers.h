// Helpers shared by the handshake and failover tests.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "fake_kdr.h"

namespace handshake_helpers {

// True when nothing holds the port on 127.0.0.1.
inline bool port_free(int port)
{
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bool ok = bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0;
    close(fd);
    return ok;
}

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
