// Checks the fake KDR service and its fixture over raw sockets.
#include "fake_kdr.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <strings.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

using fake_kdr::FakeKdr;
using fake_kdr::FakeRequest;
using fake_kdr::Options;

namespace {

// The envelope namespace is what distinguishes the two SOAP versions, which the tests write as 11
// and 12. The fake is expected to answer in the namespace it was asked in unless a script
// overrides it.
const char kSoap11[] = "http://schemas.xmlsoap.org/soap/envelope/";
const char kSoap12[] = "http://www.w3.org/2003/05/soap-envelope";
// This is the namespace of the operation element. The fake copies it from the request into its
// reply, so the expected replies below contain it literally.
const char kSvcNs[] = "urn:test:svc";

struct Response {
    int status = 0;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // Names are compared without regard to case and the first match wins. A missing header and an
    // empty one both give an empty string; duplicates remain visible in headers, which keeps the
    // order of arrival.
    std::string header(const std::string& name) const {
        for (const auto& h : headers) {
            if (strcasecmp(h.first.c_str(), name.c_str()) == 0) return h.second;
        }
        return std::string();
    }
};

struct SslCtxFree {
    void operator()(SSL_CTX* c) const { SSL_CTX_free(c); }
};
struct SslFree {
    void operator()(SSL* s) const { SSL_free(s); }
};

// A raw HTTP client connection, optionally with TLS.
class Client {
public:
    // The order matters: the TLS shutdown still needs the socket, and SSL_set_fd leaves closing
    // the descriptor to this class. The SSL object is therefore finished and freed before close.
    ~Client() {
        if (ssl_) SSL_shutdown(ssl_.get());
        ssl_.reset();
        if (fd_ >= 0) ::close(fd_);
    }

    bool connect(int port) {
        // The descriptor is stored even when the connection fails, so the destructor closes it in
        // either case. A Client is meant for one connect call, since a second would overwrite the
        // descriptor.
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        // A reply that never comes ends the read after ten seconds with a failure instead of
        // hanging the test run.
        struct timeval tv = {10, 0};
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        struct sockaddr_in addr;
        std::memset(&addr, 0, sizeof addr);
        addr.sin_family = AF_INET;
        addr.sin_port = htons(static_cast<uint16_t>(port));
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return ::connect(fd_, reinterpret_cast<struct sockaddr*>(&addr), sizeof addr) == 0;
    }

    // TLS on the connection, verifying the chain against ca and the name.
    bool start_tls(const std::string& ca, const std::string& host) {
        // This may be called on a connection that has already carried plain HTTP, as the CONNECT
        // test does. Once it succeeds, sending and reading go through TLS without any change for
        // the caller.
        ctx_.reset(SSL_CTX_new(TLS_client_method()));
        if (!ctx_ || SSL_CTX_load_verify_locations(ctx_.get(), ca.c_str(), nullptr) != 1)
            return false;
        // With peer verification on, an untrusted chain makes SSL_connect itself fail. The default
        // for a client would complete the handshake and merely record the problem.
        SSL_CTX_set_verify(ctx_.get(), SSL_VERIFY_PEER, nullptr);
        ssl_.reset(SSL_new(ctx_.get()));
        SSL_set_fd(ssl_.get(), fd_);
        struct in_addr ip;
        // An address is checked against the IP entries of the certificate, a name against its host
        // names. The server name extension is sent for names only, because it does not allow
        // literal addresses.
        if (inet_pton(AF_INET, host.c_str(), &ip) == 1) {
            X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl_.get()), host.c_str());
        } else {
            SSL_set_tlsext_host_name(ssl_.get(), host.c_str());
            SSL_set1_host(ssl_.get(), host.c_str());
        }
        bool ok = SSL_connect(ssl_.get()) == 1 && SSL_get_verify_result(ssl_.get()) == X509_V_OK;
        // Refused handshakes are an expected result here, so the errors they queue are removed
        // before they can be mistaken for those of a later OpenSSL call.
        ERR_clear_error();
        // Dropping the object after a failure keeps the destructor from calling SSL_shutdown on a
        // broken session, which OpenSSL does not permit.
        if (!ok) ssl_.reset();
        return ok;
    }

    bool send(const std::string& data) {
        size_t done = 0;
        while (done < data.size()) {
            // One call may accept just part of the data, so the loop continues from the count
            // already sent. MSG_NOSIGNAL turns a connection closed by the peer into an error
            // return; without it SIGPIPE would end the test program.
            int n = ssl_ ? SSL_write(ssl_.get(), data.data() + done, static_cast<int>(data.size() - done))
                         : static_cast<int>(::send(fd_, data.data() + done, data.size() - done,
                                                   MSG_NOSIGNAL));
            if (n <= 0) return false;
            done += static_cast<size_t>(n);
        }
        return true;
    }

    // Reads one response (skipping 100 Continue unless stop_at_100).
    bool read_response(Response* r, bool stop_at_100 = false) {
        for (;;) {
            size_t end;
            // Bytes are collected until the blank line that ends the headers. Whatever was read
            // beyond it stays in buf_, so several responses can be read one after another from the
            // same connection.
            while ((end = buf_.find("\r\n\r\n")) == std::string::npos) {
                if (!fill()) return false;
            }
            std::string head = buf_.substr(0, end);
            buf_.erase(0, end + 4);
            *r = Response();
            // In "HTTP/1.1 200 OK" the version and the space take nine characters, so the code
            // starts at offset 9 and twelve characters are the least that can hold it.
            if (head.compare(0, 5, "HTTP/") != 0 || head.size() < 12) return false;
            r->status = std::atoi(head.c_str() + 9);
            size_t pos = head.find("\r\n");
            // Here pos stands on the line break before the header to be read, hence the two
            // characters skipped each time. The last header has no break after it, because the
            // closing blank line was cut off above, so it runs to the end of head.
            while (pos != std::string::npos) {
                size_t next = head.find("\r\n", pos + 2);
                std::string line = head.substr(pos + 2, next == std::string::npos
                                                            ? std::string::npos
                                                            : next - pos - 2);
                size_t colon = line.find(':');
                if (colon != std::string::npos) {
                    size_t v = line.find_first_not_of(' ', colon + 1);
                    r->headers.emplace_back(line.substr(0, colon),
                                            v == std::string::npos ? "" : line.substr(v));
                }
                pos = next;
            }
            // An interim 100 has no body, so the loop goes straight on to the final response. A
            // caller that is holding back its request body passes stop_at_100 to learn when it may
            // continue.
            if (r->status == 100 && !stop_at_100) continue;
            if (r->status == 100) return true;
            // The body is taken by its declared length alone, and a missing Content-Length counts
            // as 0. Replies in other framings are compared as raw bytes through read_to_eof
            // instead.
            size_t length = static_cast<size_t>(std::atol(r->header("Content-Length").c_str()));
            while (buf_.size() < length) {
                if (!fill()) {
                    // The connection ended inside the body. The result is false, but status,
                    // headers and the partial body remain filled in so that a test can examine
                    // them.
                    r->body = buf_;
                    return false;
                }
            }
            r->body = buf_.substr(0, length);
            buf_.erase(0, length);
            return true;
        }
    }

    // Ends the sending side; the peer reads the end of the connection.
    void end_writes() { ::shutdown(fd_, SHUT_WR); }

    // Every byte up to the peer's close, and how many reads brought them.
    std::string read_to_eof(int* reads) {
        *reads = buf_.empty() ? 0 : 1;
        while (fill()) ++*reads;
        std::string all;
        all.swap(buf_);
        return all;
    }

    // True when the peer closed the connection and nothing more came.
    bool at_eof() {
        if (!buf_.empty()) return false;
        return !fill() && buf_.empty();
    }

private:
    // Performs a single read and appends it to buf_. False means the end of the stream, an error
    // or the receive timeout, and leaves the bytes already buffered untouched.
    bool fill() {
        char tmp[16384];
        int n = ssl_ ? SSL_read(ssl_.get(), tmp, sizeof tmp)
                     : static_cast<int>(::recv(fd_, tmp, sizeof tmp, 0));
        if (n <= 0) return false;
        buf_.append(tmp, static_cast<size_t>(n));
        return true;
    }

    int fd_ = -1;
    std::unique_ptr<SSL_CTX, SslCtxFree> ctx_;
    std::unique_ptr<SSL, SslFree> ssl_;
    // Holds bytes received but not yet handed out. It may contain the start of the next response,
    // so the readers look here before they read from the socket.
    std::string buf_;
};

// Version 11 selects the SOAP 1.1 namespace and any other value 1.2. The operation name goes into
// the XML without escaping, so it has to be a valid element name.
std::string envelope(int version, const std::string& op) {
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"") +
           (version == 11 ? kSoap11 : kSoap12) + "\" xmlns:s1=\"" + kSvcNs +
           "\"><SOAP-ENV:Body><s1:" + op + "><s1:param0><s1:initiator>t</s1:initiator></s1:param0></s1:" +
           op + "></SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

std::string soap_post(int version, const std::string& op, const std::string& path = "/gateway2/services/Svc") {
    // The body is built first because its byte count goes into the header. The content type has to
    // agree with the envelope: text/xml for 1.1, application/soap+xml for 1.2.
    std::string body = envelope(version, op);
    return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: " +
           (version == 11 ? "text/xml; charset=utf-8" : "application/soap+xml; charset=utf-8") +
           "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nSOAPAction: \"urn:" + op +
           "\"\r\n\r\n" + body;
}

// Content-Length is written even for an empty body, so "Content-Length: 0" also goes out with a
// GET and the end of the request is never in doubt.
std::string simple(const std::string& method, const std::string& target, const std::string& body = "") {
    return method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\n\r\n" + body;
}

// One request on a fresh connection.
Response round_trip(int port, const std::string& request) {
    // The checks are EXPECT because GoogleTest's ASSERT macros work only in functions returning
    // void. After a failed connection the caller gets a Response with status 0, which its own
    // comparison then reports.
    Client c;
    Response r;
    EXPECT_TRUE(c.connect(port));
    EXPECT_TRUE(c.send(request));
    EXPECT_TRUE(c.read_response(&r));
    return r;
}

bool contains(const std::string& hay, const std::string& needle) {
    return hay.find(needle) != std::string::npos;
}

// Gives each test a fresh fake with default options, that is, plain HTTP. Tests that need
// certificates or extra ports start their own instead.
class FakeKdrTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(fake.start()); }
    FakeKdr fake;
};

TEST(FakeKdrProcess, StartsReportsPortsAndStops) {
    // A port that is taken must be reported busy without stopping the start.
    int taken = ::socket(AF_INET, SOCK_STREAM, 0);
    // Binding to port 0 and listening makes this process hold a port that is certain to be taken
    // when the fake starts.
    struct sockaddr_in addr;
    std::memset(&addr, 0, sizeof addr);
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(0, ::bind(taken, reinterpret_cast<struct sockaddr*>(&addr), sizeof addr));
    ASSERT_EQ(0, ::listen(taken, 1));
    socklen_t len = sizeof addr;
    ::getsockname(taken, reinterpret_cast<struct sockaddr*>(&addr), &len);
    int taken_port = ntohs(addr.sin_port);

    FakeKdr fake;
    Options opt;
    // The taken port must end up in busy_ports(), while 0 asks for any free port and gives the
    // single entry of extra_ports(). A busy port is thus a reported result, not a failed start.
    opt.extra_ports = {taken_port, 0};
    ASSERT_TRUE(fake.start(opt));
    EXPECT_GT(fake.port(), 0);
    EXPECT_GT(fake.control_port(), 0);
    EXPECT_NE(fake.port(), fake.control_port());
    EXPECT_EQ(std::vector<int>{taken_port}, fake.busy_ports());
    ASSERT_EQ(1u, fake.extra_ports().size());
    EXPECT_TRUE(fake.requests().empty());

    // The extra listener behaves like the main one and shares the record.
    EXPECT_EQ(200, round_trip(fake.extra_ports()[0], simple("GET", "/a")).status);
    EXPECT_EQ(200, round_trip(fake.port(), simple("GET", "/b")).status);
    // Requests from both listeners go into one list in order of arrival, so "/a" from the extra
    // port comes before "/b" from the main one.
    auto reqs = fake.requests();
    ASSERT_EQ(2u, reqs.size());
    EXPECT_EQ("/a", reqs[0].path);
    EXPECT_EQ("/b", reqs[1].path);

    // The number is saved before stopping so that the refused connection below tests the port that
    // was really in use.
    int port = fake.port();
    fake.stop();
    EXPECT_FALSE(fake.running());
    Client after;
    EXPECT_FALSE(after.connect(port));
    ::close(taken);
}

// Without a script the fake names its reply after the operation, so getVersion gives
// getVersionResponse, in the request's service namespace and with no return elements.
TEST_F(FakeKdrTest, AnswersSoapInTheRequestVersion) {
    struct Case {
        int version;
        const char* ns;
        const char* content_type;
    } cases[] = {{11, kSoap11, "text/xml"}, {12, kSoap12, "application/soap+xml"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        ASSERT_TRUE(fake.reset());
        Response r = round_trip(fake.port(), soap_post(c.version, "getVersion"));
        EXPECT_EQ(200, r.status);
        // Finding the type at position 0 means that the header starts with it, which leaves room
        // for parameters such as a charset after it.
        EXPECT_EQ(0u, r.header("Content-Type").find(c.content_type));
        EXPECT_TRUE(contains(r.body, std::string("xmlns:SOAP-ENV=\"") + c.ns + "\""));
        EXPECT_TRUE(contains(r.body, "<SOAP-ENV:Body><ns:getVersionResponse xmlns:ns=\"urn:test:svc\">"
                                     "</ns:getVersionResponse></SOAP-ENV:Body>"));
        auto reqs = fake.requests();
        ASSERT_EQ(1u, reqs.size());
        EXPECT_EQ(c.version, reqs[0].soap_version);
        EXPECT_EQ("getVersion", reqs[0].op);
        EXPECT_EQ("POST", reqs[0].method);
        EXPECT_EQ("/gateway2/services/Svc", reqs[0].path);
    }
    // Not an envelope: a REST request, 200 with an empty body.
    Response rest = round_trip(fake.port(), simple("POST", "/kdrservices/rest/cc/init", "{\"a\":1}"));
    EXPECT_EQ(200, rest.status);
    EXPECT_EQ("", rest.body);
    // Version 0 marks a request in which no envelope was found. The JSON body above is therefore
    // recorded as a plain REST call.
    EXPECT_EQ(0, fake.requests().back().soap_version);
}

// The two versions use different names for the same fault. Without a code the fault is the
// server's: "Server" in 1.1 and "Receiver" in 1.2, both with status 500. "Client" stays "Client"
// with 500 in 1.1, but becomes "Sender" with status 400 in 1.2.
TEST_F(FakeKdrTest, ScriptedFaultFollowsEachVersion) {
    struct Case {
        int version;
        const char* code;
        int status;
        const char* shape;
    } cases[] = {
        {11, "", 500,
         "<SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode><faultstring>com.kulva.kdr.x.Y: "
         "a &amp; b</faultstring><detail><e>1</e></detail></SOAP-ENV:Fault>"},
        {11, "Client", 500, "<faultcode>SOAP-ENV:Client</faultcode>"},
        {12, "", 500,
         "<SOAP-ENV:Fault><SOAP-ENV:Code><SOAP-ENV:Value>SOAP-ENV:Receiver</SOAP-ENV:Value>"
         "</SOAP-ENV:Code><SOAP-ENV:Reason><SOAP-ENV:Text xml:lang=\"en\">com.kulva.kdr.x.Y: a &amp; b"
         "</SOAP-ENV:Text></SOAP-ENV:Reason><SOAP-ENV:Detail><e>1</e></SOAP-ENV:Detail></SOAP-ENV:Fault>"},
        {12, "Client", 400, "<SOAP-ENV:Value>SOAP-ENV:Sender</SOAP-ENV:Value>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.version) + c.code);
        std::string code = *c.code ? std::string(",\"code\":\"") + c.code + "\"" : "";
        // The fault string is plain text, so its "&" must arrive as "&amp;", whereas detail is
        // passed through as XML. Each script serves one request, so the cases need no reset
        // between them.
        ASSERT_TRUE(fake.script("{\"match\":{\"op\":\"getVersion\"},\"response\":{\"soap_fault\":"
                                "{\"string\":\"com.kulva.kdr.x.Y: a & b\",\"detail\":\"<e>1</e>\"" +
                                code + "}}}"));
        Response r = round_trip(fake.port(), soap_post(c.version, "getVersion"));
        EXPECT_EQ(c.status, r.status);
        EXPECT_TRUE(contains(r.body, c.shape)) << r.body;
        EXPECT_TRUE(contains(r.body, c.version == 11 ? kSoap11 : kSoap12));
    }
}

TEST_F(FakeKdrTest, ScriptedReturnsAndVersionOverride) {
    // The request is SOAP 1.1 and the script forces a 1.2 reply. In the return list null becomes
    // an element marked xsi:nil and "" an empty element, two values a client has to tell apart.
    ASSERT_TRUE(fake.script(R"({"match":{"op":"getAll"},"response":{"soap_version":12,
        "soap_return":["5.2-a","x<y&z",null,""]}})"));
    Response r = round_trip(fake.port(), soap_post(11, "getAll"));
    EXPECT_EQ(0u, r.header("Content-Type").find("application/soap+xml"));
    EXPECT_TRUE(contains(r.body, kSoap12));
    EXPECT_TRUE(contains(r.body, "<ns:getAllResponse xmlns:ns=\"urn:test:svc\"><ns:return>5.2-a</ns:return>"
                                 "<ns:return>x&lt;y&amp;z</ns:return><ns:return xmlns:xsi="
                                 "\"http://www.w3.org/2001/XMLSchema-instance\" xsi:nil=\"true\"/>"
                                 "<ns:return></ns:return></ns:getAllResponse>"))
        << r.body;

    // The length is given explicitly because the data contains a zero byte, at which a plain C
    // string would end.
    std::string bytes("\x1f\x8b\0\xff zip", 8);
    ASSERT_TRUE(fake.script("{\"response\":{\"soap_return_b64\":\"" + fake_kdr::base64_encode(bytes) + "\"}}"));
    r = round_trip(fake.port(), soap_post(12, "getGeo"));
    EXPECT_TRUE(contains(r.body, "<ns:return>" + fake_kdr::base64_encode(bytes) + "</ns:return>"));

    // With no "match" a script applies to any request. This one is not SOAP, so there is no
    // operation to name the reply after, and the fake falls back to "operation" with an empty
    // namespace.
    ASSERT_TRUE(fake.script(R"({"response":{"soap_no_return":true}})"));
    r = round_trip(fake.port(), simple("GET", "/rest/x"));
    EXPECT_TRUE(contains(r.body, "Response xmlns:ns=\"\"></ns:operationResponse>")) << r.body;
}

TEST_F(FakeKdrTest, MtomReplyCarriesTheBytesAsAPart) {
    // The nine bytes include a zero, a line break and "--", which resembles the start of a
    // boundary. They come back intact only if both sides work with the full delimiter.
    std::string bytes("\x1f\x8b\0\r\n--x\xff", 9);
    ASSERT_TRUE(fake.script("{\"response\":{\"xop\":true,\"soap_return_b64\":\"" +
                            fake_kdr::base64_encode(bytes) + "\"}}"));
    Response r = round_trip(fake.port(), soap_post(12, "getGeo"));
    ASSERT_EQ(200, r.status);
    std::string ctype = r.header("Content-Type");
    EXPECT_EQ(0u, ctype.find("multipart/related;"));
    EXPECT_TRUE(contains(ctype, "type=\"application/xop+xml\""));
    EXPECT_TRUE(contains(ctype, "start-info=\"application/soap+xml\""));
    size_t b = ctype.find("boundary=\"");
    ASSERT_NE(std::string::npos, b);
    // The offset 10 is the length of boundary=" and the value ends at the next quote. The root id
    // below works the same way, with 8 for start="< and an end at >".
    std::string boundary = ctype.substr(b + 10, ctype.find('"', b + 10) - b - 10);
    size_t s = ctype.find("start=\"<");
    ASSERT_NE(std::string::npos, s);
    std::string root_id = ctype.substr(s + 8, ctype.find(">\"", s) - s - 8);

    // Split the parts: root (the envelope) first, then the attachment.
    std::vector<std::pair<std::string, std::string>> parts;  // head, content
    std::string delim = "--" + boundary;
    size_t pos = r.body.find(delim);
    ASSERT_EQ(0u, pos);
    // At the top of each round pos stands on a delimiter. "--" right after it marks the end of the
    // message; otherwise a line break follows and the part runs to the break before the next
    // delimiter. That break belongs to the delimiter, so it is left out of the content.
    for (;;) {
        pos += delim.size();
        if (r.body.compare(pos, 2, "--") == 0) break;
        size_t next = r.body.find("\r\n" + delim, pos);
        ASSERT_NE(std::string::npos, next);
        std::string part = r.body.substr(pos + 2, next - pos - 2);
        size_t split = part.find("\r\n\r\n");
        ASSERT_NE(std::string::npos, split);
        parts.emplace_back(part.substr(0, split), part.substr(split + 4));
        pos = next + 2;
    }
    ASSERT_EQ(2u, parts.size());
    EXPECT_TRUE(contains(parts[0].first, "Content-ID: <" + root_id + ">"));
    EXPECT_TRUE(contains(parts[0].first, "application/xop+xml; charset=UTF-8; type=\"application/soap+xml\""));
    const std::string& xml = parts[0].second;
    size_t href = xml.find("href=\"cid:");
    ASSERT_NE(std::string::npos, href);
    // The envelope refers to the attachment by this id, which must equal the Content-ID of the
    // second part. That link is how a client finds the bytes.
    std::string cid = xml.substr(href + 10, xml.find('"', href + 10) - href - 10);
    EXPECT_TRUE(contains(xml, "<ns:return><xop:Include xmlns:xop=\"http://www.w3.org/2004/08/xop/include\""));
    EXPECT_TRUE(contains(parts[1].first, "Content-ID: <" + cid + ">"));
    EXPECT_EQ(bytes, parts[1].second);
}

// The first script in order that matches and still has uses left supplies the answer. A path
// matches as a prefix, so "/kdrservices/rest/parts" covers
// "/kdrservices/rest/parts/bomValidation". "times" is 1 unless given, and -1 never runs out.
TEST_F(FakeKdrTest, ScriptsMatchInOrderAndAreConsumed) {
    ASSERT_TRUE(fake.script(R"({"match":{"path":"/kdrservices/rest/parts","method":"POST"},"times":2,
        "response":{"status":500,"body":"User not authenticated","headers":{"X-Test":"1"}}})"));
    ASSERT_TRUE(fake.script(R"({"match":{"path":"/kdrservices/rest/parts"},"response":{"status":404}})"));
    ASSERT_TRUE(fake.script(R"({"match":{"op":"getVersion"},"times":-1,"response":{"soap_return":["v"]}})"));
    // This script is never reached: the one before it matches the same operation without limit. A
    // 503 in the loop below would mean that the order was not kept.
    ASSERT_TRUE(fake.script(R"({"match":{"op":"getVersion"},"response":{"status":503}})"));
    EXPECT_FALSE(fake.script(R"({"response":{"stauts":500}})"));  // unknown keys are refused
    EXPECT_FALSE(fake.script("not json"));

    const std::string post = simple("POST", "/kdrservices/rest/parts/bomValidation", "{}");
    for (int i = 0; i < 2; ++i) {
        Response r = round_trip(fake.port(), post);
        EXPECT_EQ(500, r.status);
        EXPECT_EQ("User not authenticated", r.body);
        EXPECT_EQ("1", r.header("X-Test"));
    }
    EXPECT_EQ(404, round_trip(fake.port(), post).status);  // the next script in order
    EXPECT_EQ(200, round_trip(fake.port(), post).status);  // all used up: default
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(contains(round_trip(fake.port(), soap_post(12, "getVersion")).body,
                             "<ns:return>v</ns:return>"));
    }
    // Two answers of 500, one 404, one default and three version calls make seven. The two refused
    // scripts leave no trace in the record.
    EXPECT_EQ(7u, fake.requests().size());

    // The reset must also remove the unlimited script, which is why the next getVersion gets the
    // default reply without a return element.
    ASSERT_TRUE(fake.reset());
    EXPECT_TRUE(fake.requests().empty());
    EXPECT_FALSE(contains(round_trip(fake.port(), soap_post(12, "getVersion")).body, "return"));
}

TEST_F(FakeKdrTest, DelayDropAndDropAfterHeaders) {
    ASSERT_TRUE(fake.script(R"({"match":{"path":"/slow"},"response":{"delay_ms":300,"body":"late"}})"));
    ASSERT_TRUE(fake.script(R"({"match":{"path":"/drop"},"response":{"drop":true}})"));
    ASSERT_TRUE(fake.script(R"({"match":{"path":"/half"},"response":{"drop_after_headers":true,"body":"never"}})"));

    // The clock starts before the connection is made, so the measured time includes the whole
    // delay and cannot fall short of it.
    auto t0 = std::chrono::steady_clock::now();
    Response slow = round_trip(fake.port(), simple("GET", "/slow"));
    EXPECT_GE(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(300));
    EXPECT_EQ("late", slow.body);

    // A Client is used directly here and below because round_trip expects a complete response, and
    // these replies are cut off on purpose.
    Client drop;
    ASSERT_TRUE(drop.connect(fake.port()));
    ASSERT_TRUE(drop.send(simple("GET", "/drop")));
    EXPECT_TRUE(drop.at_eof());

    Client half;
    Response r;
    ASSERT_TRUE(half.connect(fake.port()));
    ASSERT_TRUE(half.send(simple("GET", "/half")));
    EXPECT_FALSE(half.read_response(&r));  // headers, then the end before the body
    EXPECT_EQ(200, r.status);
    // The length of "never" is announced although no byte of it follows, so a client can tell the
    // cut-off reply from an empty one.
    EXPECT_EQ("5", r.header("Content-Length"));
    EXPECT_EQ("", r.body);

    EXPECT_EQ(3u, fake.requests().size());  // dropped requests are recorded too
}

TEST_F(FakeKdrTest, RecordKeepsHeadersBodyAndFraming) {
    Client c;
    Response r;
    ASSERT_TRUE(c.connect(fake.port()));
    // The ten bytes contain a zero and a blank line. A fake that looked for the end of the headers
    // again, or treated the body as a C string, would record too little.
    const std::string binary("\0\x01\xff\r\n\r\nend", 10);
    // 1: duplicate headers, binary body; 2: chunked with 100-continue on the same connection.
    ASSERT_TRUE(c.send("POST /kdrservices/rest/parts/cpnValidation HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                       "X-Dup: a\r\nAuthorization: Basic a3VsdmE6cHc=\r\nX-Dup: b\r\n"
                       "Content-Length: 10\r\n\r\n" + binary));
    ASSERT_TRUE(c.read_response(&r));
    EXPECT_EQ(200, r.status);
    ASSERT_TRUE(c.send("POST /gateway/services/QZMConfigurationManager HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                       "Content-Type: application/soap+xml\r\nTransfer-Encoding: chunked\r\n"
                       "Expect: 100-continue\r\n\r\n"));
    // The body is held back until the fake agrees to receive it. Passing true makes read_response
    // return the 100 instead of skipping it and waiting for a final reply that cannot come yet.
    ASSERT_TRUE(c.read_response(&r, true));
    EXPECT_EQ(100, r.status);
    std::string env = envelope(12, "getVersion");
    // Chunk sizes are hexadecimal, so "10" announces the first 16 bytes. The second chunk has the
    // remaining size in hex followed by an extension, which the fake must ignore, and the chunk of
    // size 0 ends the body.
    ASSERT_TRUE(c.send("10\r\n" + env.substr(0, 16) + "\r\n" +
                       [&] { char h[16]; snprintf(h, sizeof h, "%zx", env.size() - 16); return std::string(h); }() +
                       ";ext=1\r\n" + env.substr(16) + "\r\n0\r\n\r\n"));
    ASSERT_TRUE(c.read_response(&r));
    EXPECT_TRUE(contains(r.body, "getVersionResponse"));
    // 3: absolute URI (a proxy request); 4: an MTOM request with the envelope in the root part.
    ASSERT_TRUE(c.send(simple("GET", "http://127.0.0.1:1/kdrservices/rest/cc/link?user=a%20b&x=1")));
    ASSERT_TRUE(c.read_response(&r));
    std::string mtom = "--B\r\nContent-Type: application/xop+xml; type=\"application/soap+xml\"\r\n"
                       "Content-ID: <root>\r\n\r\n" + envelope(12, "findParts") +
                       "\r\n--B\r\nContent-ID: <att>\r\n\r\nxx\r\n--B--\r\n";
    ASSERT_TRUE(c.send("POST /gateway2/services/P HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
                       "multipart/related; boundary=B; type=\"application/xop+xml\"; start=\"<root>\"\r\n"
                       "Content-Length: " + std::to_string(mtom.size()) + "\r\n\r\n" + mtom));
    ASSERT_TRUE(c.read_response(&r));
    EXPECT_TRUE(contains(r.body, "findPartsResponse"));

    auto reqs = fake.requests();
    ASSERT_EQ(4u, reqs.size());
    std::vector<std::pair<std::string, std::string>> want = {
        {"Host", "127.0.0.1"}, {"X-Dup", "a"}, {"Authorization", "Basic a3VsdmE6cHc="},
        {"X-Dup", "b"}, {"Content-Length", "10"}};
    // The whole list is compared, so the order of arrival and both X-Dup entries count. The lookup
    // by name further down ignores case and returns the first of the two.
    EXPECT_EQ(want, reqs[0].headers);
    EXPECT_EQ(binary, reqs[0].body);
    EXPECT_EQ("a", reqs[0].header("x-dup"));
    EXPECT_EQ("Basic a3VsdmE6cHc=", reqs[0].header("AUTHORIZATION"));
    EXPECT_FALSE(reqs[0].has_header("Expect"));
    EXPECT_EQ(0, reqs[0].soap_version);

    // The recorded body is the envelope alone, without chunk sizes or the extension. A test can
    // thus compare bodies without caring how they were sent.
    EXPECT_EQ(env, reqs[1].body);
    EXPECT_EQ("100-continue", reqs[1].header("Expect"));
    EXPECT_EQ(12, reqs[1].soap_version);
    EXPECT_FALSE(reqs[1].via_proxy);

    EXPECT_EQ("GET", reqs[2].method);
    // The scheme and host of the absolute address are gone from the path and survive only as the
    // via_proxy mark. The query is kept as sent, with "%20" not decoded.
    EXPECT_EQ("/kdrservices/rest/cc/link", reqs[2].path);
    EXPECT_EQ("user=a%20b&x=1", reqs[2].query);
    EXPECT_TRUE(reqs[2].via_proxy);
    EXPECT_FALSE(reqs[2].tls);

    // The operation was found in the part that "start" names as the root, while the recorded body
    // is still the complete multipart text.
    EXPECT_EQ("findParts", reqs[3].op);
    EXPECT_EQ(12, reqs[3].soap_version);
    EXPECT_EQ(mtom, reqs[3].body);
}

// Each framing on the wire: a reply of a 10-byte body, then, where the
// connection stays open, the reply to a second request sent with the first.
TEST_F(FakeKdrTest, FramingsSendWhatTheySay) {
    const std::string head = "HTTP/1.1 200 OK\r\nContent-Type: text/plain; charset=utf-8\r\n"
                             "Connection: keep-alive\r\n";
    const std::string chunked = head + "Transfer-Encoding: chunked\r\n\r\n";
    const std::string halves = chunked + "5\r\nabcde\r\n5\r\nfghij\r\n";
    const std::string whole = halves + "0\r\n\r\n";
    const std::string next = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    const struct Case {
        const char* framing;
        std::string wire;  // up to the fake's close
    } cases[] = {
        {R"({"length": 0})", head + "Content-Length: 10\r\n\r\nabcdefghij" + next},
        {R"({"chunked": "whole"})", whole + next},
        {R"({"chunked": "whole", "chunk_size": 4})",
         chunked + "4\r\nabcd\r\n4\r\nefgh\r\n2\r\nij\r\n0\r\n\r\n" + next},
        {R"({"chunked": "whole", "size_digits": 16})",
         chunked + "0000000000000005\r\nabcde\r\n0000000000000005\r\nfghij\r\n"
                   "0000000000000000\r\n\r\n" + next},
        {R"({"chunked": "whole", "trailer": ["X-A: 1", "X-B: 2"]})",
         halves + "0\r\nX-A: 1\r\nX-B: 2\r\n\r\n" + next},
        {R"({"chunked": "whole", "after_last_chunk": "junk"})", whole + "junk" + next},
        {R"({"chunked": "whole", "last_chunk_delay_ms": 50})", whole + next},
        {R"({"chunked": "broken_size_after_envelope"})", halves + "zz\r\n" + next},
        {R"({"chunked": "broken_size_after_envelope", "after_last_chunk": "\r\n"})",
         halves + "zz\r\n\r\n" + next},
        {R"({"chunked": "stall"})", halves},
        {R"({"chunked": "no_last_chunk"})", halves},
        {R"({"chunked": "short_chunk"})", chunked + "5\r\nabcde\r\n15\r\nfghij"},
        {R"({"chunked": "whole", "pieces": {"size": 7, "delay_ms": 5}})", whole + next},
        {R"({"length": -2, "pieces": {"size": 7, "delay_ms": 5}})",
         head + "Content-Length: 8\r\n\r\nabcdefghij" + next},
        {R"({"interim": {"status": 100, "headers": [["Content-Length", "5"]]}})",
         "HTTP/1.1 100 Continue\r\nContent-Length: 5\r\n\r\n" + head +
             "Content-Length: 10\r\n\r\nabcdefghij" + next},
        {R"({"http10": true})",
         "HTTP/1.0 200 OK\r\nContent-Type: text/plain; charset=utf-8\r\n\r\nabcdefghij"},
        {R"({"header_list": [["Content-Length", "10"], ["Content-Length", "12"]]})",
         head + "Content-Length: 10\r\nContent-Length: 12\r\n\r\nabcdefghij" + next},
        {R"({"length": -2, "header_list": [["X-Dup", "a"], ["X-Dup", "b"]]})",
         head + "Content-Length: 8\r\nX-Dup: a\r\nX-Dup: b\r\n\r\nabcdefghij" + next},
        {R"({"pause": {"at": "after_status_line", "delay_ms": 50}})",
         head + "Content-Length: 10\r\n\r\nabcdefghij" + next},
        {R"({"pause": {"at": "before_body", "delay_ms": 50}, "chunked": "whole"})", whole + next},
        {R"({"pause": {"at": "inside_header_line", "delay_ms": 50},)"
         R"( "interim": {"status": 103, "headers": [["Link", "</a>"]]}})",
         "HTTP/1.1 103 Early Hints\r\nLink: </a>\r\n\r\n" + head +
             "Content-Length: 10\r\n\r\nabcdefghij" + next},
        {R"({"pause": {"at": "before_blank_line", "delay_ms": 50}})",
         head + "Content-Length: 10\r\n\r\nabcdefghij" + next},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.framing);
        ASSERT_TRUE(fake.reset());
        ASSERT_TRUE(fake.script(std::string(R"({"match": {"path": "/f"}, "response": )"
                                            R"({"body": "abcdefghij", "framing": )") +
                                c.framing + "}}"));
        Client client;
        ASSERT_TRUE(client.connect(fake.port()));
        ASSERT_TRUE(client.send(simple("GET", "/f") + "GET /next HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                                      "Connection: close\r\n\r\n"));
        client.end_writes();
        int reads = 0;
        EXPECT_EQ(c.wire, client.read_to_eof(&reads));
        if (contains(c.framing, "pieces") || contains(c.framing, "pause")) {
            EXPECT_GT(reads, 1) << "the reply came in one read";
        }
    }
}

// A framing the fake cannot send is refused when scripted.
TEST_F(FakeKdrTest, FramingsAreChecked) {
    for (const char* bad : {
             R"({"chunked": "sometimes"})",
             R"({"chunk_size": 4})",
             R"({"chunked": "whole", "chunk_size": 0})",
             R"({"chunked": "whole", "size_digits": 65})",
             R"({"chunked": "no_last_chunk", "trailer": ["X: 1"]})",
             R"({"chunked": "whole", "trailer": ["X: 1\r\nY: 2"]})",
             R"({"length": 0, "after_last_chunk": "x"})",
             R"({"chunked": "stall", "after_last_chunk": "x"})",
             R"({"chunked": "stall", "last_chunk_delay_ms": 10})",
             R"({"pieces": {"size": 0}})",
             R"({"pieces": {"size": 4, "delay_ms": -1}})",
             R"({"interim": {"status": 200}})",
             R"({"http10": true, "chunked": "whole"})",
             R"({"header_list": [["Content-Length"]]})",
             R"({"pause": {"at": "midway", "delay_ms": 10}})",
             R"({"pause": {"at": "before_body"}})",
             R"({"pause": {"at": "before_body", "delay_ms": -5}})",
             R"({"sideways": true})",
         }) {
        EXPECT_FALSE(fake.script(std::string(R"({"response": {"framing": )") + bad + "}}"))
            << bad;
    }
}

// The certificates are made once and shared by the tests of this suite, so a test may read them
// but must not change them.
class FakeKdrTlsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = new fake_kdr::TempDir();
        ca_ = new fake_kdr::TestCa(FakeKdr::make_test_ca(dir_->path()));
    }
    static void TearDownTestSuite() {
        // The CA's files lie in the temporary directory, so the directory is created first and
        // deleted last.
        delete ca_;
        delete dir_;
    }
    static fake_kdr::TempDir* dir_;
    static fake_kdr::TestCa* ca_;
};
fake_kdr::TempDir* FakeKdrTlsTest::dir_ = nullptr;
fake_kdr::TestCa* FakeKdrTlsTest::ca_ = nullptr;

TEST_F(FakeKdrTlsTest, HttpsIsVerifiedAgainstTheTestCa) {
    ASSERT_TRUE(dir_->ok());
    ASSERT_TRUE(ca_->ok);
    struct Case {
        // The strings are references into the shared CA, which outlives the table because it is
        // deleted only after the last test of the suite.
        const std::string& cert;
        const std::string& key;
        const std::string& trusted;
        const char* host;
        bool ok;
    } cases[] = {
        {ca_->server_pem, ca_->server_key, ca_->ca_pem, "localhost", true},
        {ca_->server_pem, ca_->server_key, ca_->ca_pem, "127.0.0.1", true},
        {ca_->server_pem, ca_->server_key, ca_->other_ca_pem, "localhost", false},
        {ca_->wrongname_pem, ca_->wrongname_key, ca_->ca_pem, "localhost", false},
        {ca_->wrongname_pem, ca_->wrongname_key, ca_->ca_pem, "127.0.0.1", false},
        {ca_->wrongname_pem, ca_->wrongname_key, ca_->ca_pem, "wrong.example", true},
        {ca_->other_server_pem, ca_->other_server_key, ca_->ca_pem, "localhost", false},
        {ca_->other_server_pem, ca_->other_server_key, ca_->other_ca_pem, "127.0.0.1", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cert + " trusted " + c.trusted + " as " + c.host);
        FakeKdr fake;
        Options opt;
        opt.tls_cert = c.cert;
        opt.tls_key = c.key;
        ASSERT_TRUE(fake.start(opt));
        Client client;
        ASSERT_TRUE(client.connect(fake.port()));
        ASSERT_EQ(c.ok, client.start_tls(c.trusted, c.host));
        // After a refused handshake the client has no TLS session left, and a further send would
        // go out as plain text, so the row ends here.
        if (!c.ok) continue;
        Response r;
        ASSERT_TRUE(client.send(soap_post(12, "getVersion")));
        ASSERT_TRUE(client.read_response(&r));
        EXPECT_TRUE(contains(r.body, "getVersionResponse"));
        auto reqs = fake.requests();
        ASSERT_EQ(1u, reqs.size());
        EXPECT_TRUE(reqs[0].tls);
        EXPECT_FALSE(reqs[0].via_proxy);
    }
}

TEST_F(FakeKdrTlsTest, ConnectTunnelsToLocalPortsOnly) {
    ASSERT_TRUE(ca_->ok);
    FakeKdr fake;
    Options opt;
    opt.tls_cert = ca_->server_pem;
    opt.tls_key = ca_->server_key;
    ASSERT_TRUE(fake.start(opt));
    // This answers just the first CONNECT. The later ones meet the fake's normal behaviour, which
    // allows the tunnel to a local port and refuses example.invalid with 403.
    ASSERT_TRUE(fake.script(R"({"match":{"method":"CONNECT"},"response":{"proxy_407":true}})"));
    const std::string target = "127.0.0.1:" + std::to_string(fake.port());
    // The closing blank line is left out so that a caller can add headers first. The first use
    // appends it directly, the third puts Proxy-Authorization before it.
    const std::string connect = "CONNECT " + target + " HTTP/1.1\r\nHost: " + target + "\r\n";

    // The plain side of the TLS port acts as the proxy.
    Client c;
    Response r;
    ASSERT_TRUE(c.connect(fake.port()));
    ASSERT_TRUE(c.send(connect + "\r\n"));
    ASSERT_TRUE(c.read_response(&r));
    EXPECT_EQ(407, r.status);
    EXPECT_EQ(0u, r.header("Proxy-Authenticate").find("Basic"));
    ASSERT_TRUE(c.send("CONNECT example.invalid:443 HTTP/1.1\r\nHost: example.invalid:443\r\n\r\n"));
    ASSERT_TRUE(c.read_response(&r));
    EXPECT_EQ(403, r.status);
    ASSERT_TRUE(c.send(connect + "Proxy-Authorization: Basic dTpw\r\n\r\n"));
    ASSERT_TRUE(c.read_response(&r));
    EXPECT_EQ(200, r.status);
    // After the 200 the same socket leads through the tunnel, here back to the fake's own port,
    // and the TLS handshake runs inside it with the usual certificate check.
    ASSERT_TRUE(c.start_tls(ca_->ca_pem, "localhost"));
    ASSERT_TRUE(c.send(soap_post(11, "findParts")));
    ASSERT_TRUE(c.read_response(&r));
    EXPECT_TRUE(contains(r.body, "findPartsResponse"));

    auto reqs = fake.requests();
    ASSERT_EQ(4u, reqs.size());
    // The three CONNECT requests arrived before TLS began, so they are marked as proxied but not
    // as tls. The SOAP request from inside the tunnel has both marks.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ("CONNECT", reqs[i].method);
        EXPECT_TRUE(reqs[i].via_proxy);
        EXPECT_FALSE(reqs[i].tls);
    }
    // A CONNECT names a host and port instead of a path, and the record keeps that target in the
    // path field.
    EXPECT_EQ(target, reqs[0].path);
    EXPECT_FALSE(reqs[0].has_header("Proxy-Authorization"));
    EXPECT_EQ("example.invalid:443", reqs[1].path);
    EXPECT_EQ("Basic dTpw", reqs[2].header("Proxy-Authorization"));
    EXPECT_EQ("findParts", reqs[3].op);
    EXPECT_TRUE(reqs[3].tls);
    EXPECT_TRUE(reqs[3].via_proxy);

    // Plain HTTP that is not CONNECT is refused on the TLS port.
    EXPECT_EQ(400, round_trip(fake.port(), simple("GET", "/x")).status);
    EXPECT_FALSE(fake.requests().back().tls);
}

TEST(FakeKdrSupport, JsonAndBase64Helpers) {
    fake_kdr::JsonValue v;
    ASSERT_TRUE(fake_kdr::parse_json(R"([{"a":"x\u00e9\ud83d\ude00\n","b":[1,-2.5e1,true,null],"c":{}}])", &v));
    ASSERT_EQ(1u, v.items.size());
    EXPECT_EQ("x\xc3\xa9\xf0\x9f\x98\x80\n", v.items[0].get("a")->string);
    EXPECT_EQ(-25, v.items[0].get("b")->items[1].number);
    EXPECT_TRUE(v.items[0].get("b")->items[2].boolean);
    // In turn these have a comma with nothing after it, a key without a value, an unclosed string,
    // text after the end and a cut-off word. The parser has to refuse them all rather than return
    // what it read so far.
    for (const char* bad : {"[1,]", "{\"a\"}", "\"abc", "[1] x", "tru"}) {
        EXPECT_FALSE(fake_kdr::parse_json(bad, &v)) << bad;
    }
    EXPECT_EQ("\"a\\\"b\\\\\\n\\u0001\"", fake_kdr::json_quote("a\"b\\\n\x01"));
    // The lengths 0 to 4 cover each way Base64 can end. Three bytes fill a group exactly, while
    // four leave one over and need "==", as in "Zm9vYg==".
    for (const std::string& s : {std::string(), std::string("f"), std::string("fo"), std::string("foo"),
                                std::string("\0\xff\x10z", 4)}) {
        std::string back;
        ASSERT_TRUE(fake_kdr::base64_decode(fake_kdr::base64_encode(s), &back));
        EXPECT_EQ(s, back);
    }
    EXPECT_EQ("Zm9vYg==", fake_kdr::base64_encode("foob"));

    std::string path;
    {
        fake_kdr::TempDir dir;
        ASSERT_TRUE(dir.ok());
        // The path is copied out because the directory object is gone when the block ends. The
        // file created in it makes sure that a directory with contents is removed as well.
        path = dir.path();
        FILE* f = fopen((path + "/file").c_str(), "w");
        ASSERT_NE(nullptr, f);
        fclose(f);
    }
    EXPECT_NE(0, access(path.c_str(), F_OK));  // removed with its contents
}

}  // namespace
