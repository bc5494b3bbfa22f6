// The generated clients against the fake KDR service: calls through the call
// table over HTTP and HTTPS, and kept-alive connections.
#include <algorithm>
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "ConfigurationManagerH.h"
#include "fake_kdr.h"
#include "soap_wire.h"
#include "zel_wsa_adapters.h"
#include "zel_wsa_internal.h"

using fake_kdr::FakeKdr;
using fake_kdr::FakeRequest;

namespace {

// Builds one JSON script entry that ties a reply to an operation. response is inserted as raw JSON
// and not as a quoted string: script("removeUser", "{\"status\": 202}") gives {"match": {"op":
// "removeUser"}, "response": {"status": 202}}.
std::string script(const std::string &op, const std::string &response)
{
    return "{\"match\": {\"op\": \"" + op + "\"}, \"response\": " + response + "}";
}

// The library set up from the environment, then pointed at the fake service.
class Library {
public:
    // The order matters: the environment has to be complete before zel__wsa_init() runs, and the
    // port is replaced after it.
    Library(bool direct, bool tls, int port)
    {
        setenv("KDR_DIRECT_CONNECTION", direct ? "YES" : "NO", 1);
        // The variable asks for plain HTTP, so the value is the inverse of tls.
        setenv("KDR_SERVICE_HTTP_PROTOCOL", tls ? "NO" : "YES", 1);
        // Neither form names the real port, which is chosen at run time. The fake service is
        // reached only because the port is overwritten after the initialisation.
        setenv("KDR_SERVICE_HOST", direct ? "localhost" : "localhost:1", 1);
        soap_wire::use_namespace_settings();
        // Kept for status() because a constructor cannot return it and the fatal test assertions
        // cannot be used here. A test has to check it before making calls.
        status_ = zel__wsa_init(nullptr, 0);
        server_descriptor.port = port;
    }
    // Closing in the destructor lets the next case initialise the library in another mode, and it
    // also happens when a fatal assertion leaves the test early.
    ~Library() { zel__wsa_close(); }
    // A copy would close the library a second time when it is destroyed.
    Library(const Library &) = delete;
    Library &operator=(const Library &) = delete;
    int status() const { return status_; }

private:
    int status_;
};

// Holds one HTTP and one HTTPS fake service, which are started once per suite and reset before
// each test. The static members carry them from the suite's set-up to the tests.
class SoapService : public ::testing::Test {
protected:
    // Also runs for the suite of the derived fixture, after the teardown of the previous suite, so
    // the static pointers are assigned anew each time. Environment variables set here must precede
    // the construction of a Library.
    static void SetUpTestSuite()
    {
        // Comes first because the certificates, the installation tree and the key file are all
        // created below its path.
        dir_ = new fake_kdr::TempDir();
        ca_ = new fake_kdr::TestCa(FakeKdr::make_test_ca(dir_->path() + "/ca"));
        // the library's CA bundle lives under the installation path
        const std::string install = dir_->path() + "/install";
        // mkdir creates a single level, so the parents have to be made from the outside in.
        mkdir(install.c_str(), 0700);
        mkdir((install + "/all").c_str(), 0700);
        mkdir((install + "/all/certificate").c_str(), 0700);
        std::ifstream in(ca_->ca_pem, std::ios::binary);
        std::ofstream(install + "/all/certificate/cacerts.pem", std::ios::binary) << in.rdbuf();
        setenv("PFM_INSTALL_PATH", install.c_str(), 1);
        // key material of the direct mode's client identity
        const std::string key = dir_->path() + "/identity.key";
        // The file gets exactly PFM_CYPH_KEYDATA_LEN bytes of a repeatable pattern: 3, 10, 17 and
        // so on. Only the low byte is kept, so index 36 gives 255 and index 37 gives 6.
        std::string blob(PFM_CYPH_KEYDATA_LEN, '\0');
        for (size_t i = 0; i < blob.size(); ++i)
            blob[i] = static_cast<char>(i * 7 + 3);
        std::ofstream(key, std::ios::binary) << blob;
        setenv("KDR_SERVICE_KEY_FILE", key.c_str(), 1);
        setenv("KDR_SERVICE_KEY_NAME", "kdr-test-key-01", 1);

        http_ = new FakeKdr();
        https_ = new FakeKdr();
        fake_kdr::Options tls;
        tls.tls_cert = ca_->server_pem;
        tls.tls_key = ca_->server_key;
        // Evaluated from left to right: without a usable CA neither server is started. The outcome
        // is stored and reported by SetUp() for each test.
        started_ = ca_->ok && http_->start() && https_->start(tls);
    }
    static void TearDownTestSuite()
    {
        // The servers go first, then the CA, and last the directory that holds the files they were
        // given.
        delete http_;
        delete https_;
        delete ca_;
        delete dir_;
    }
    void SetUp() override
    {
        ASSERT_TRUE(started_) << "the fake KDR service did not start";
        // Scripts and recorded requests must not carry over, since the tests count requests
        // exactly.
        http_->reset();
        https_->reset();
    }

    static fake_kdr::TempDir *dir_;
    static fake_kdr::TestCa *ca_;
    static FakeKdr *http_;
    static FakeKdr *https_;
    static bool started_;
};

fake_kdr::TempDir *SoapService::dir_ = nullptr;
fake_kdr::TestCa *SoapService::ca_ = nullptr;
FakeKdr *SoapService::http_ = nullptr;
FakeKdr *SoapService::https_ = nullptr;
bool SoapService::started_ = false;

TEST_F(SoapService, CallsThroughTheCallTable)
{
    struct Case {
        const char *name;
        bool direct, tls;
        // The number selects the call, while the mode selects the service: call 0 goes to the
        // legacy path without direct mode and to the gateway2 path with it.
        int call_id;
        const char *op;
        const char *path;
        // A JSON array that is pasted unquoted into the script; expected lists the same texts as
        // the client should deliver them.
        const char *reply;
        std::vector<std::string> expected;
    } cases[] = {
        {"legacy version", false, false, 0, "getVersion", "/gateway/services/QZMConfigurationManager",
         "[\"5.2-0-1-2.1\"]", {"5.2-0-1-2.1"}},
        {"gateway2 version over HTTP", true, false, 0, "getVersion",
         "/gateway2/services/YarrokApplicationsServices", "[\"6.0-a-b-3.0\"]", {"6.0-a-b-3.0"}},
        {"gateway2 version over HTTPS", true, true, 0, "getVersion",
         "/gateway2/services/YarrokApplicationsServices", "[\"6.0-a-b-3.1\"]", {"6.0-a-b-3.1"}},
        {"gateway2 manufacturers over HTTP", true, false, 2, "getAllManufacturersAsShortString",
         "/gateway2/services/YarrokApplicationsManufacturerServices", "[\"A|1\", \"B & C|2\"]",
         {"A|1", "B & C|2"}},
        {"gateway2 manufacturers over HTTPS", true, true, 2, "getAllManufacturersAsShortString",
         "/gateway2/services/YarrokApplicationsManufacturerServices", "[\"Z|9\"]", {"Z|9"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FakeKdr &fake = c.tls ? *https_ : *http_;
        // Several rows use the same server, and the check for a single request below holds only if
        // the records of the earlier rows are gone.
        fake.reset();
        ASSERT_TRUE(fake.script(script(c.op, std::string("{\"soap_return\": ") + c.reply + "}")));
        Library library(c.direct, c.tls, fake.port());
        ASSERT_EQ(library.status(), 0);
        {
            // The inner block ends the life of the frame and the call before library closes at the
            // end of the row. The results are copied into got while the frame still exists.
            ZelSoapCall call;
            call.rd = zel_wsa_descriptor_for(c.call_id);
            ZelSoapFrame frame;
            ASSERT_EQ(frame.run(c.call_id, call), 0);
            std::vector<std::string> got;
            // Call 0 delivers its text in return_text and call 2 in return_texts, so for a correct
            // reply just one of the two steps adds anything. A null list entry is turned into
            // "(null)", which then fails the comparison instead of crashing the test.
            if (c.call_id == 0 && call.return_text)
                got.push_back(call.return_text);
            for (const char *t : call.return_texts)
                got.push_back(t ? t : "(null)");
            EXPECT_EQ(got, c.expected);
        }
        std::vector<FakeRequest> requests = fake.requests();
        // Exactly one request also shows that the client did not repeat the call. It is a fatal
        // check because requests[0] is read next.
        ASSERT_EQ(requests.size(), 1u);
        const FakeRequest &r = requests[0];
        EXPECT_EQ(r.method, "POST");
        EXPECT_EQ(r.path, c.path);
        EXPECT_EQ(r.op, c.op);
        EXPECT_EQ(r.soap_version, 12);
        EXPECT_EQ(r.tls, c.tls);
        // The quotation marks are part of the header value: for getVersion it is "urn:getVersion"
        // including the quotes.
        EXPECT_EQ(r.header("SOAPAction"), std::string("\"urn:") + c.op + "\"");
        EXPECT_FALSE(r.has_header("Accept-Encoding"));
        // rfind() with start position 0 can match only at the beginning, so this is a prefix test.
        // The credentials themselves are not compared.
        EXPECT_EQ(r.header("Authorization").rfind("Basic ", 0), 0u);
    }
}

// Counts the connections that a context opens.
struct Connections {
    // The context's own open function, which must be stored here before counting_open replaces it.
    SOAP_SOCKET (*open)(struct soap *, const char *, const char *, int) = nullptr;
    int count = 0;
    // Static because the context takes a plain function pointer; the object is found again through
    // the context's user pointer, which must therefore point to a Connections.
    static SOAP_SOCKET counting_open(struct soap *s, const char *endpoint, const char *host, int port)
    {
        auto *self = static_cast<Connections *>(s->user);
        // Counted before the attempt, so a connection that fails to open counts as well.
        ++self->count;
        return self->open(s, endpoint, host, port);
    }
};

// Keeps one context across several calls, as a long-lived client would, and counts how often it
// has to connect. The tests tell reuse from a new connection by that count.
class SoapKeptAlive : public SoapService {
protected:
    void SetUp() override
    {
        SoapService::SetUp();
        soap_wire::use_namespace_settings();
        // Initialises the whole structure, so it must come before the table, the user pointer and
        // the hook are set. The keep-alive flag is what allows a second call to reuse the socket.
        soap_init1(&context_, SOAP_IO_KEEPALIVE | SOAP_ENC_MTOM);
        soap_set_namespaces(&context_, ConfigurationManager_namespaces);
        // Read before the hook is installed two lines down; the other way round counting_open
        // would call itself without end.
        connections_.open = context_.fopen;
        context_.user = &connections_;
        context_.fopen = Connections::counting_open;
        endpoint_ = "http://127.0.0.1:" + std::to_string(http_->port()) +
                    "/gateway/services/QZMConfigurationManager";
    }
    void TearDown() override
    {
        // Managed objects are released first, then the remaining data, and the context itself
        // last.
        soap_destroy(&context_);
        soap_end(&context_);
        soap_done(&context_);
    }
    // Makes one call on the shared context and returns its status. *version is left untouched if
    // the call fails or the reply has no return element.
    int get_version(std::string *version)
    {
        ZelSoapCall call;
        int status = zel_soap_ConfigurationManager_getVersion(&context_, endpoint_.c_str(), nullptr, call);
        if (status == 0 && call.return_text)
            *version = call.return_text;
        soap_end(&context_);
        return status;
    }

    struct soap context_;
    Connections connections_;
    std::string endpoint_;
};

TEST_F(SoapKeptAlive, TwoWayCallsShareTheConnection)
{
    // Both scripts match the same operation and are used up in the order they were added, so the
    // two versions show which reply each call has read.
    ASSERT_TRUE(http_->script(script("getVersion", "{\"soap_return\": [\"1-a-b-2.0\"]}")));
    ASSERT_TRUE(http_->script(script("getVersion", "{\"soap_return\": [\"2-a-b-2.0\"]}")));
    std::string first, second;
    ASSERT_EQ(get_version(&first), 0);
    ASSERT_EQ(get_version(&second), 0);
    EXPECT_EQ(first, "1-a-b-2.0");
    EXPECT_EQ(second, "2-a-b-2.0");
    // One connection for two calls: the second call has used the socket of the first.
    EXPECT_EQ(connections_.count, 1);
}

TEST_F(SoapKeptAlive, ExtraBytesAfterAReplyAreNotReadByTheNextCall)
{
    // the first reply leaves bytes on the connection past its Content-Length
    ASSERT_TRUE(http_->script(script(
        "getVersion",
        "{\"soap_return\": [\"1-a-b-2.0\"], \"trailing\": \"HTTP/1.1 200 OK\\r\\n\\r\\nstale\"}")));
    ASSERT_TRUE(http_->script(script("getVersion", "{\"soap_return\": [\"2-a-b-2.0\"]}")));
    std::string first, second;
    // The first call must succeed in spite of the surplus bytes. They look like the start of
    // another HTTP reply, so a second call on the same socket could take them for its own answer.
    ASSERT_EQ(get_version(&first), 0);
    EXPECT_EQ(first, "1-a-b-2.0");
    ASSERT_EQ(get_version(&second), 0);
    EXPECT_EQ(second, "2-a-b-2.0");
    EXPECT_EQ(connections_.count, 2) << "the second call opens a fresh connection";
}

// The figure includes the two dot entries and the descriptor that opendir() itself uses. It is
// therefore good for comparing two calls but not as an absolute number, and it is 0 if the
// directory cannot be opened.
int open_descriptors()
{
    int count = 0;
    if (DIR *dir = opendir("/proc/self/fd")) {
        while (readdir(dir) != nullptr)
            ++count;
        closedir(dir);
    }
    return count;
}

// A one-way send does not read a reply, so whatever the server answers is left on that connection.
// The next call must not use it, whether the answer is empty, carries a result or comes late.
TEST_F(SoapKeptAlive, ReplyOfAOneWaySendIsNotReadByTheNextCall)
{
    // true once the service has recorded a message of op (bounded wait)
    auto wait_for_request = [this](const std::string &op) {
        // At most 2000 rounds with a pause of 5 ms, so about ten seconds before it gives up and
        // returns false.
        for (int i = 0; i < 2000; ++i) {
            for (const FakeRequest &r : http_->requests())
                if (r.op == op)
                    return true;
            usleep(5000);
        }
        return false;
    };
    using namespace ConfigurationManager;
    // Negative until the first round has set the baseline. Taking it after a complete round leaves
    // out descriptors that are opened once and then kept.
    int descriptors = -1;
    // the server answers the one-way message with a reply of its own
    // (the last one late, when the next call may already be on its way)
    for (const char *reply : {"{\"status\": 202}", "{\"soap_return\": [\"stale-0-0-0.0\"]}",
                              "{\"status\": 200}",
                              "{\"delay_ms\": 400, \"soap_return\": [\"stale-0-0-0.0\"]}"}) {
        SCOPED_TRACE(reply);
        http_->reset();
        // The replies are tied to operation names, so it does not matter which of the two messages
        // the server handles first.
        ASSERT_TRUE(http_->script(script("removeUser", reply)));
        ASSERT_TRUE(http_->script(script("getVersion", "{\"soap_return\": [\"3-a-b-2.0\"]}")));
        ASSERT_EQ(zel_soap_transport_setup(&context_), SOAP_OK);
        char user[] = "someone";
        _ConfigurationManager1__removeUser request;
        request.param1 = user;
        // Returns once the message is written. SOAP_OK says nothing about the server's answer.
        ASSERT_EQ(soap_send___ConfigurationManager15__removeUser(&context_, endpoint_.c_str(),
                                                                 nullptr, &request),
                  SOAP_OK);
        soap_end(&context_);
        // the service records the one-way message on its own thread: wait
        // until it has, so that the record below holds both messages
        ASSERT_TRUE(wait_for_request("removeUser"));
        // Leaves the connection of the one-way send out of the count, so the check below covers
        // just the getVersion call.
        connections_.count = 0;
        std::string version;
        EXPECT_EQ(get_version(&version), 0);
        EXPECT_EQ(version, "3-a-b-2.0");
        EXPECT_EQ(connections_.count, 1) << "the call after a one-way send opens its own connection";
        std::vector<FakeRequest> requests = http_->requests();
        // two connections: the service may record them in either order
        ASSERT_EQ(requests.size(), 2u);
        std::vector<std::string> ops = {requests[0].op, requests[1].op};
        // Sorted so that both arrival orders compare equal to the expected list.
        std::sort(ops.begin(), ops.end());
        EXPECT_EQ(ops, (std::vector<std::string>{"getVersion", "removeUser"}));
        // the connection given up is closed, not leaked
        if (descriptors < 0)
            descriptors = open_descriptors();
        // In the first round this compares with the baseline just taken. In the later rounds one
        // unclosed socket per round would raise the number.
        EXPECT_EQ(open_descriptors(), descriptors);
    }
}

}  // namespace
