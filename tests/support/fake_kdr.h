// Test fixture around the fake KDR service (tests/fake_kdr/fake_kdr.py).
//
// FakeKdr starts the service as a child process bound to 127.0.0.1, reads
// its ports, talks to its control listener and ends the process when it goes
// out of scope.  Plain POSIX; no Qt, no gSOAP.
#pragma once

#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

namespace fake_kdr {

struct Options {
    std::string tls_cert;          // both set: the main listeners speak HTTPS
    std::string tls_key;
    int port = 0;                  // 0: the system picks
    std::vector<int> extra_ports;  // more listeners like the main one (0 = any)
};

// One request as the service received it.
struct FakeRequest {
    std::string method;            // "GET", "POST", "CONNECT", ...
    std::string path;              // without the query; "host:port" for CONNECT
    std::string query;             // raw, without "?"
    std::vector<std::pair<std::string, std::string>> headers;  // in received order
    std::string body;              // exact bytes (chunked bodies joined)
    int soap_version = 0;          // 11, 12, or 0 when not a SOAP envelope
    std::string op;                // local name of the first Body child, or ""
    bool via_proxy = false;        // absolute URI, CONNECT, or through a tunnel
    bool tls = false;
    int peer_port = 0;             // client's port: one value per TCP connection

    // Value of the first header of that name (case-insensitive), "" if none.
    std::string header(const std::string& name) const;
    bool has_header(const std::string& name) const;
};

// Paths of the certificates made by make_test_ca().
struct TestCa {
    bool ok = false;
    std::string ca_pem, ca_key;
    std::string server_pem, server_key;        // localhost, 127.0.0.1
    std::string wrongname_pem, wrongname_key;  // wrong.example only
    std::string other_ca_pem;                  // unrelated CA
    std::string other_server_pem, other_server_key;  // signed by other_ca
};

// A fresh directory under $TMPDIR (or /tmp), removed with its contents.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    bool ok() const { return !path_.empty(); }

private:
    std::string path_;
};

class FakeKdr {
public:
    FakeKdr() = default;
    ~FakeKdr();
    FakeKdr(const FakeKdr&) = delete;
    FakeKdr& operator=(const FakeKdr&) = delete;

    // Starts the service; false (with a message on stderr) on failure.
    bool start(const Options& options = Options());
    // Ends the service (also done by the destructor).
    void stop();
    bool running() const { return pid_ > 0; }

    int port() const { return port_; }
    int control_port() const { return control_port_; }
    std::vector<int> extra_ports() const { return extra_ports_; }  // those bound
    std::vector<int> busy_ports() const { return busy_ports_; }    // those refused

    // Control commands; false when the service refused or did not answer.
    bool reset();
    bool script(const std::string& json);
    std::vector<FakeRequest> requests();

    // Makes the test certificates in dir (with /usr/bin/openssl).
    static TestCa make_test_ca(const std::string& dir);

private:
    bool control(const std::string& method, const std::string& path,
                 const std::string& body, std::string* reply);

    pid_t pid_ = -1;
    int stdin_fd_ = -1;  // closing it tells the service that we are gone
    int port_ = 0;
    int control_port_ = 0;
    std::vector<int> extra_ports_;
    std::vector<int> busy_ports_;
};

// Minimal JSON value, enough for the control replies.
struct JsonValue {
    enum Type { Null, Bool, Number, String, Array, Object } type = Null;
    bool boolean = false;
    double number = 0;
    std::string string;  // UTF-8
    std::vector<JsonValue> items;
    std::vector<std::pair<std::string, JsonValue>> members;

    const JsonValue* get(const std::string& key) const;
};

// Parses text; false on any syntax error.
bool parse_json(const std::string& text, JsonValue* out);
// Text as a JSON string literal, quotes included.
std::string json_quote(const std::string& text);
std::string base64_encode(const std::string& bytes);
bool base64_decode(const std::string& text, std::string* bytes);

}  // namespace fake_kdr
