// The legacy graphics-packages rows of the call table in the normal mode:
// through the call frame, over HTTP, against the fake KDR service.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_kdr.h"
#include "soap_wire.h"
#include "support.h"
#include "zel_wsa_internal.h"

using fake_kdr::FakeKdr;
using fake_kdr::FakeRequest;

namespace {

// Sends calls through ZelSoapFrame to a fake KDR service over plain HTTP, then checks the decoded
// result and the request that the service recorded. One server is shared by the suite; before each
// test it is reset, and init is run against its port. A test scripts the answer for an operation,
// fills a ZelSoapCall with a descriptor and its arguments, runs the frame and then asks the server
// what arrived. The scripting has to come before the run, and each table row resets the server so
// that its request count starts at zero.
const std::string kP1 = "GraphicsPackagesManager1";

class GraphicsPackagesService : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        fake_ = new FakeKdr();
        // The outcome is only stored here; SetUp asserts it, so each test reports a server that
        // did not start.
        started_ = fake_->start();
    }
    static void TearDownTestSuite() { delete fake_; }
    void SetUp() override
    {
        ASSERT_TRUE(started_) << "the fake KDR service did not start";
        ASSERT_TRUE(fake_->reset());
        clear_settings();
        // The port is known only once the server runs. The host, timeout and namespace settings
        // must all be in place before init, which reads the environment.
        set_env("KDR_SERVICE_HOST", ("localhost:" + std::to_string(fake_->port())).c_str());
        set_env("KDR_SERVICE_TIMEOUT", "10");
        soap_wire::use_namespace_settings();
        ASSERT_EQ(zel__wsa_init(dir_.file("comm").c_str(), 0), 0);
        // Init also returns 0 when it goes offline, so its status alone does not show that calls
        // will reach the server.
        ASSERT_EQ(zel__wsa_kdr_offline(), 0);
    }
    void TearDown() override { zel__wsa_close(); }

    // The response is pasted in as it is and must already be valid JSON; texts from a test go
    // through json_quote first.
    bool script(const std::string &op, const std::string &response)
    {
        return fake_->script("{\"match\": {\"op\": \"" + op + "\"}, \"response\": " + response +
                             "}");
    }

    ScratchDir dir_;
    static FakeKdr *fake_;
    static bool started_;
};

FakeKdr *GraphicsPackagesService::fake_ = nullptr;
bool GraphicsPackagesService::started_ = false;

// The text between <p:name> and its end tag, first occurrence.
std::string element_text(const std::string &xml, const std::string &name)
{
    // Matches only a start tag without attributes and not the self-closing form, so an empty
    // element yields the same empty string as a missing one.
    const std::string open = "<" + kP1 + ":" + name + ">";
    const size_t at = xml.find(open);
    if (at == std::string::npos)
        return std::string();
    const size_t start = at + open.size();
    // The text ends at the next "<", so this suits elements without children. Entities are
    // returned undecoded.
    return xml.substr(start, xml.find('<', start) - start);
}

// The document of a reply, as the package operations decode it.
std::string gunzipped(const ZelSoapCall &call)
{
    char *text = nullptr;
    int length = 0;
    // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value. On
    // a failure the null check below keeps the string valid.
    EXPECT_EQ(zel_wsa_gunzip(call.return_bytes.data, call.return_bytes.size, &text, &length), 0);
    std::string out = text != nullptr ? std::string(text, static_cast<size_t>(length)) : "";
    PFM_FREE(text);
    return out;
}

TEST_F(GraphicsPackagesService, RowsReachTheLegacyGateway)
{
    const std::string package = "<packages><package name=\"SO8\" pins=\"8\" pitch=\"1.27\"/>"
                                "<package name=\"QFP48\" pins=\"48\"/></packages>";
    const std::string filter_list =
        "<filterList><filter name=\"leadCount\" predicate=\"GT\" value=\"40\"/></filterList>";
    // The payload of a call only points into this string, so it has to outlive the runs below.
    const std::string compressed = gzip(filter_list);
    struct Case {
        const char *name;
        int call_id;
        const char *op;
        std::vector<const char *> strings;
        bool payload;
        bool mtom;
        std::vector<std::string> param1;  // the param1 elements sent, in order
    } cases[] = {
        {"call id 8, one name", 8, "getGraphicsPackagesByName", {"SO8"}, false, false, {"SO8"}},
        {"call id 8, two names, document as MTOM", 8, "getGraphicsPackagesByName",
         {"SO8", "QFP48"}, false, true, {"SO8", "QFP48"}},
        {"call id 10", 10, "getGraphicsPackageMetaData", {""}, false, false, {""}},
        {"call id 11", 11, "findPackageNames", {}, true, true, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(fake_->reset());
        // The reply carries the package document gzipped. With xop it travels as an MTOM
        // attachment and not inline, and the caller must see the same bytes either way.
        ASSERT_TRUE(script(c.op, "{\"soap_return_gzip\": " + fake_kdr::json_quote(package) +
                                     (c.mtom ? ", \"xop\": true}" : "}")));
        {
            ZelSoapCall call;
            call.rd = zel_wsa_descriptor_for(c.call_id);
            call.strings = c.strings;
            if (c.payload)
                call.payload = {reinterpret_cast<const unsigned char *>(compressed.data()),
                                static_cast<int>(compressed.size())};
            // The document is unpacked while the frame still exists, so the check does not depend
            // on the reply bytes outliving it.
            ZelSoapFrame frame;
            ASSERT_EQ(frame.run(c.call_id, call), 0);
            ASSERT_TRUE(call.has_return);
            EXPECT_EQ(gunzipped(call), package);
        }
        std::vector<FakeRequest> requests = fake_->requests();
        // Exactly one request: a retry or an extra call would show up here.
        ASSERT_EQ(requests.size(), 1u);
        const FakeRequest &r = requests[0];
        EXPECT_FALSE(r.tls);
        EXPECT_EQ(r.path, "/gateway/services/GraphicsPackagesManager");
        EXPECT_EQ(r.op, c.op);
        EXPECT_EQ(r.soap_version, 12);
        // rfind with position 0 is a prefix test, so parameters after the charset are allowed.
        EXPECT_EQ(r.header("Content-Type").rfind("application/soap+xml; charset=utf-8", 0), 0u);
        EXPECT_EQ(r.header("SOAPAction"), std::string("\"urn:") + c.op + "\"");
        EXPECT_EQ(r.header("Authorization").rfind("Basic ", 0), 0u);
        EXPECT_NE(r.body.find("xmlns:" + kP1 + "=\"http://legacy.ns.test/kelpo/services/gateway\""),
                  std::string::npos);
        if (c.payload) {
            std::string sent;
            ASSERT_TRUE(fake_kdr::base64_decode(element_text(r.body, "param1"), &sent));
            EXPECT_EQ(sent, compressed);
            // The filter list is the only argument sent, with no second parameter beside it.
            EXPECT_EQ(r.body.find(":param2"), std::string::npos);
            continue;
        }
        std::vector<std::string> sent;
        // The search text leaves out the closing bracket so that it also finds the self-closing
        // form, which stands for an empty name. For SO8 and QFP48 the loop collects both in
        // document order.
        for (size_t at = r.body.find("<" + kP1 + ":param1"); at != std::string::npos;
             at = r.body.find("<" + kP1 + ":param1", at + 1)) {
            const std::string rest = r.body.substr(at);
            sent.push_back(rest.rfind("<" + kP1 + ":param1/>", 0) == 0
                               ? std::string()
                               : element_text(rest, "param1"));
        }
        EXPECT_EQ(sent, c.param1);
    }
}

TEST_F(GraphicsPackagesService, RepliesWithoutADocument)
{
    const std::string invalid_name =
        "com.kulva.kdr.domain.model.graphics.exception.InvalidGraphicsPackageNameException: SO99";
    const std::string too_many =
        "com.kulva.kdr.domain.services.vpackage.exceptions.MaxPackagesExidedException: 500";
    struct Case {
        const char *name;
        int call_id;
        const char *op;
        std::string reply;
        // A negative status means that any non-zero result will do. The fault rows expect exact
        // numbers, chosen by the exception class named in the fault string; a fault that names
        // none gives 296003.
        int status;
    } cases[] = {
        {"no return", 10, "getGraphicsPackageMetaData", "{\"soap_no_return\": true}", 0},
        {"empty return", 8, "getGraphicsPackagesByName", "{\"soap_return\": [\"\"]}", 0},
        {"invalid package name", 8, "getGraphicsPackagesByName",
         "{\"soap_fault\": {\"string\": " + fake_kdr::json_quote(invalid_name) + "}}", 296011},
        {"too many packages", 11, "findPackageNames",
         "{\"soap_fault\": {\"string\": " + fake_kdr::json_quote(too_many) + "}}", 296015},
        {"fault without a server exception", 10, "getGraphicsPackageMetaData",
         "{\"soap_fault\": {\"string\": \"internal\"}}", 296003},
        {"SOAP 1.1 reply", 8, "getGraphicsPackagesByName",
         "{\"soap_return_gzip\": \"<packages/>\", \"soap_version\": 11}", -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(fake_->reset());
        ASSERT_TRUE(script(c.op, c.reply));
        ZelSoapCall call;
        call.rd = zel_wsa_descriptor_for(c.call_id);
        call.strings = {"SO99"};
        // Just the two bytes that open a gzip stream. The client sends the payload without
        // unpacking it, so an incomplete stream is enough.
        const unsigned char filter[] = {0x1f, 0x8b};
        call.payload = {filter, sizeof filter};
        ZelSoapFrame frame;
        const int status = frame.run(c.call_id, call);
        if (c.status < 0) {
            EXPECT_NE(status, 0);
        } else {
            EXPECT_EQ(status, c.status);
        }
        EXPECT_EQ(call.return_bytes.data, nullptr);
        EXPECT_EQ(call.return_bytes.size, 0);
        // has_return tells a return element that is present but empty from one that is absent;
        // both give null data and size 0. The expectation is tied to the row's name, so renaming
        // that row changes what is checked.
        EXPECT_EQ(call.has_return, std::string(c.name) == "empty return");
        // Holds for the failing rows too: a fault or an unreadable reply must not make the client
        // send the call again.
        EXPECT_EQ(fake_->requests().size(), 1u);
    }
}

}  // namespace
