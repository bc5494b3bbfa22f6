/*
 * Lets a gSOAP client talk to memory instead of a network, so tests can examine the exact bytes of
 * a request. The context's I/O hooks append what gSOAP sends to one string and feed it a prepared
 * reply from another. The remaining functions build such replies, as HTTP messages around SOAP 1.1
 * or 1.2 envelopes, and pick headers, namespaces and the body out of the recorded text.
 */
#include "soap_wire.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <regex>

#include "zel_wsa_adapters.h"

namespace soap_wire {

// The variables must be set before the init call that follows them; the final 1 overwrites values
// already in the environment.
void use_namespace_settings()
{
    setenv("KDR_SCHEMA_NS_ROOT", kRoot, 1);
    setenv("KDR_GATEWAY2_NS_HOST", kGateway2Host, 1);
    setenv("KDR_LEGACY_NS_HOST", kLegacyHost, 1);
    zel_wsa_namespaces_init();
}

WireContext::WireContext()
{
    soap_init1(&soap_, SOAP_IO_KEEPALIVE | SOAP_ENC_MTOM);
    // The hooks are plain functions that receive only the soap struct, so the object travels in
    // its user field.
    soap_.user = this;
    soap_.fopen = open;
    soap_.fclose = close;
    soap_.fsend = send;
    soap_.frecv = recv;
}

WireContext::~WireContext()
{
    // gSOAP's required order: C++ objects, then temporary data, then the context itself.
    soap_destroy(&soap_);
    soap_end(&soap_);
    soap_done(&soap_);
}

SOAP_SOCKET WireContext::open(struct soap *s, const char *, const char *, int)
{
    ++self(s).opens_;
    return 3;  // any valid-looking socket: all I/O goes through the hooks
}

int WireContext::close(struct soap *s)
{
    // Marks the connection as gone, so that the next call goes through open() and is counted.
    s->socket = SOAP_INVALID_SOCKET;
    return SOAP_OK;
}

int WireContext::send(struct soap *s, const char *data, size_t n)
{
    self(s).sent_.append(data, n);
    return SOAP_OK;
}

size_t WireContext::recv(struct soap *s, char *buffer, size_t n)
{
    WireContext &w = self(s);
    // Never more than is left: a 10-byte reply read through a 4-byte buffer gives 4, 4, 2 and then
    // 0, which gSOAP takes as the end of input.
    size_t count = std::min(n, w.reply_.size() - w.pos_);
    std::memcpy(buffer, w.reply_.data() + w.pos_, count);
    w.pos_ += count;
    return count;
}

std::string WireContext::request_head() const
{
    size_t end = sent_.find("\r\n\r\n");
    // Adding 2 keeps the line end of the last header and drops the blank line. With no blank line
    // yet, all that was sent counts as head.
    return end == std::string::npos ? sent_ : sent_.substr(0, end + 2);
}

std::string WireContext::request_body() const
{
    size_t end = sent_.find("\r\n\r\n");
    return end == std::string::npos ? std::string() : sent_.substr(end + 4);
}

// Names match in any case and the first match wins. The has flag tells a missing header from an
// empty one, since both return an empty string.
std::string WireContext::header(const std::string &name, bool *has) const
{
    std::string head = request_head();
    std::string lower_name = name;
    std::transform(lower_name.begin(), lower_name.end(), lower_name.begin(), ::tolower);
    // The first line end closes the request line, which is thereby skipped.
    size_t pos = head.find("\r\n");
    while (pos != std::string::npos && pos + 2 < head.size()) {
        size_t start = pos + 2;
        size_t end = head.find("\r\n", start);
        std::string line = head.substr(start, end - start);
        size_t colon = line.find(':');
        std::string key = line.substr(0, colon);
        std::transform(key.begin(), key.end(), key.begin(), ::tolower);
        if (colon != std::string::npos && key == lower_name) {
            if (has)
                *has = true;
            size_t v = line.find_first_not_of(' ', colon + 1);
            return v == std::string::npos ? std::string() : line.substr(v);
        }
        pos = end;
    }
    if (has)
        *has = false;
    return std::string();
}

std::string http_reply(const std::string &body, const std::string &content_type, int status)
{
    return "HTTP/1.1 " + std::to_string(status) + " Status\r\nContent-Type: " + content_type +
           "\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

std::string envelope12(const std::string &body_xml)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
           "<env:Envelope xmlns:env=\"http://www.w3.org/2003/05/soap-envelope\"><env:Body>" +
           body_xml + "</env:Body></env:Envelope>";
}

std::string envelope11(const std::string &body_xml)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
           "<env:Envelope xmlns:env=\"http://schemas.xmlsoap.org/soap/envelope/\"><env:Body>" +
           body_xml + "</env:Body></env:Envelope>";
}

// Reads only the tag holding the first prefixed declaration, in order of appearance:
// xmlns:a="urn:x" gives the pair a, urn:x. A default xmlns="..." is not listed.
std::vector<std::pair<std::string, std::string>> namespace_declarations(const std::string &xml)
{
    std::vector<std::pair<std::string, std::string>> out;
    size_t start = xml.find("xmlns:");
    if (start == std::string::npos)
        return out;
    size_t end = xml.find('>', start);
    std::string tag = xml.substr(start, end - start);
    std::regex decl("xmlns:([^=\\s]+)=\"([^\"]*)\"");
    for (auto it = std::sregex_iterator(tag.begin(), tag.end(), decl); it != std::sregex_iterator();
         ++it)
        out.emplace_back((*it)[1].str(), (*it)[2].str());
    return out;
}

// Matches the literal SOAP-ENV prefix and a Body tag without attributes; otherwise the result is
// empty, just as for an empty body.
std::string body_content(const std::string &xml)
{
    const std::string open = "<SOAP-ENV:Body>";
    size_t start = xml.find(open);
    size_t end = xml.find("</SOAP-ENV:Body>");
    if (start == std::string::npos || end == std::string::npos || end < start)
        return std::string();
    return xml.substr(start + open.size(), end - start - open.size());
}

}  // namespace soap_wire
