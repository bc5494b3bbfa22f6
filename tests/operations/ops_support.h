// Fixture of the operation tests: the library initialised in the direct mode
// (HTTPS with the test CA) or the normal mode (HTTP) against one fake KDR
// service per mode, and helpers for requests, scripts and documents.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fake_kdr.h"
#include "support.h"
#include "zel_wsa_internal.h"

namespace ops {

enum class Mode { direct, normal };
inline void PrintTo(Mode mode, std::ostream *os) { *os << (mode == Mode::direct ? "direct" : "normal"); }

// The fake service of a mode, started on first use and kept for the binary.
fake_kdr::FakeKdr &fake_for(Mode mode);

// Initialises the library for mode against its fake; install is the
// installation directory of the test (key, CA bundle, report).
// timeout: the KDR_SERVICE_TIMEOUT setting.
void init_library(Mode mode, const ScratchDir &install, const char *timeout = "10");

// The version text of a current server.
constexpr const char *kCurrentServer = "5.2.0-KDR-build-2.1";
// True when this build has the legacy parts client (call id 3).
bool legacy_parts_client();
// Runs the handshake against mode's fake, answering getVersion with
// version, then clears what the fake recorded.
void handshake(Mode mode, const char *version = kCurrentServer);

// A script for requests of op (a SOAP operation) or of a path prefix.
std::string op_script(const std::string &op, const std::string &response, int times = 1);
std::string path_script(const std::string &path, const std::string &response, int times = 1);
// getVersion answering text, forever.
std::string version_script(const std::string &text);
// A base64Binary return of bytes.
std::string bytes_reply(const std::string &bytes, bool xop = false);
std::string fault_reply(const std::string &fault_string);

// Requests of the record whose op is op (or path starts with path).
std::vector<fake_kdr::FakeRequest> requests_of(fake_kdr::FakeKdr &fake, const std::string &op);
std::vector<fake_kdr::FakeRequest> requests_at(fake_kdr::FakeKdr &fake, const std::string &path);

// The gzip bytes of text, and text of gzip bytes (empty when not gzip).
std::string gunzip(const std::string &bytes);

// Contents of every element whose local name is name, in order.
std::vector<std::string> elements(const std::string &xml, const std::string &name);
// The first base64 parameter param1 of a SOAP request, decoded.
std::string payload_param(const fake_kdr::FakeRequest &request);

// A part-status request over keys, with the given option.
struct StatusRequest {
    std::vector<PartKey> keys;
    PartStatusRequest rqst{};
    explicit StatusRequest(const std::vector<std::pair<std::string, std::string>> &mcode_mpn,
                           int option = 0, int retry = 0);
};

// A part-status document naming the keys, as the service writes it.
std::string status_document(const std::vector<std::pair<std::string, std::string>> &mcode_mpn);

// The host's result buffer: released at the end.
struct Result {
    char *text = nullptr;
    ~Result() { pfm__mem_free(text, 1, __FILE__, __LINE__); }
    std::string str() const { return text ? text : ""; }
};

}  // namespace ops
