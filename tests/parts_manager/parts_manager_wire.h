// Shared pieces of the parts service wire tests: the namespace table as the
// test settings make it, element builders and canned replies.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "zel_wsa_soapcall.h"

namespace pm_wire {

using Declarations = std::vector<std::pair<std::string, std::string>>;

extern const std::string kService;  // the legacy service namespace
extern const char *const kEndpoint;

// "http://" path ".kdr.ns.test/xsd"
std::string package(const std::string &path);
// The 24 declarations of the Envelope, in row order.
Declarations declarations();

// <PartsManager<n>:name>inner</PartsManager<n>:name>
std::string el(int n, const std::string &name, const std::string &inner);
// The empty text, which the runtime writes as an empty-element tag.
std::string empty_text(int n, const std::string &name);
// The RequestDescriptor of descriptor_call() as param0.
std::string param0();
// A call with the descriptor that param0() expects.
ZelSoapCall descriptor_call();

// The response element of op in the service namespace under the prefix r.
std::string response(const std::string &op, const std::string &inner);
// An HTTP reply with a SOAP 1.1 (11) or 1.2 (12) envelope around body,
// whose envelope prefix is env_prefix.
std::string reply(int version, const std::string &body, const std::string &env_prefix = "env",
                  int status = 200);
// The return value as an MTOM attachment.
std::string mtom_reply(int version, const std::string &op, const std::string &bytes);

std::string base64(const std::string &bytes);

}  // namespace pm_wire
