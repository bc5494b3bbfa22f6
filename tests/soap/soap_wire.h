// In-process transport for a gSOAP context: a call's request is captured and
// a canned HTTP reply is fed back, so wire shapes are tested without sockets.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "stdsoap2.h"

namespace soap_wire {

// The deployment settings used by the tests.
constexpr const char *kRoot = "kdr.ns.test";
constexpr const char *kGateway2Host = "gateway2.ns.test";
constexpr const char *kLegacyHost = "legacy.ns.test";

// Sets the three namespace settings and builds the tables.
void use_namespace_settings();

class WireContext {
public:
    WireContext();  // opened like the library's context: keep-alive, MTOM
    ~WireContext();
    WireContext(const WireContext &) = delete;
    WireContext &operator=(const WireContext &) = delete;

    struct soap *get() { return &soap_; }
    // The reply that the next call reads.
    void reply(const std::string &http) { reply_ = http; pos_ = 0; }
    const std::string &sent() const { return sent_; }
    std::string request_head() const;  // the HTTP header block
    std::string request_body() const;  // the XML after the header block
    // Value of the request header of that name (case-insensitive); has: whether present.
    std::string header(const std::string &name, bool *has = nullptr) const;
    void clear() { sent_.clear(); }
    int opens() const { return opens_; }

private:
    static SOAP_SOCKET open(struct soap *, const char *, const char *, int);
    static int close(struct soap *);
    static int send(struct soap *, const char *, size_t);
    static size_t recv(struct soap *, char *, size_t);
    static WireContext &self(struct soap *s) { return *static_cast<WireContext *>(s->user); }

    struct soap soap_;
    std::string sent_;
    std::string reply_;
    size_t pos_ = 0;
    int opens_ = 0;
};

// A complete HTTP reply around body.
std::string http_reply(const std::string &body,
                       const std::string &content_type = "application/soap+xml; charset=utf-8",
                       int status = 200);
// A SOAP 1.2 (or 1.1) envelope around body_xml, which declares its own prefixes.
std::string envelope12(const std::string &body_xml);
std::string envelope11(const std::string &body_xml);

// xmlns:<prefix>="<uri>" declarations of the first element that has any, in order.
std::vector<std::pair<std::string, std::string>> namespace_declarations(const std::string &xml);
// The content of SOAP-ENV:Body.
std::string body_content(const std::string &xml);

}  // namespace soap_wire
