// The call-table rows of the gateway2 part, package and second part services
// in the direct mode: through the call frame, over HTTPS with the test CA,
// against the fake KDR service.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "fake_kdr.h"
#include "soap_wire.h"
#include "support.h"
#include "zel_wsa_internal.h"

using fake_kdr::FakeKdr;
using fake_kdr::FakeRequest;

namespace {

// Fixture for calls that go through the real TLS path. The suite shares one fake service with its
// certificates, while each test gets its own install_ directory and a library that is initialised
// in SetUp and closed in TearDown. The shared objects are static pointers because the suite hooks
// are static and run outside any test object.
class SoapPartsService : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The test CA is made inside this directory, so the directory comes first here and is
        // deleted last.
        dir_ = new ScratchDir();
        ca_ = new fake_kdr::TestCa(FakeKdr::make_test_ca(dir_->path()));
        fake_ = new FakeKdr();
        fake_kdr::Options tls;
        tls.tls_cert = ca_->server_pem;
        tls.tls_key = ca_->server_key;
        // The service is started only when the certificates were made. A failure is merely
        // recorded here; SetUp asserts started_, so the tests fail with a message instead of
        // calling a service that is not running.
        started_ = ca_->ok && fake_->start(tls);
    }
    static void TearDownTestSuite()
    {
        // Reverse order of creation: the service goes before the certificates and the directory it
        // was started from.
        delete fake_;
        delete ca_;
        delete dir_;
    }
    void SetUp() override
    {
        ASSERT_TRUE(started_) << "the fake KDR service did not start";
        ASSERT_TRUE(fake_->reset());
        // Settings are cleared first, then set again below, and all of them are in place before
        // zel__wsa_init runs.
        clear_settings();
        install_test_key(install_);
        // the CA bundle of the installation
        std::filesystem::create_directories(install_.file("all/certificate"));
        // The CA certificate is copied under the directory that PFM_INSTALL_PATH names below, so
        // each test has its own bundle.
        write_file(install_.file("all/certificate/cacerts.pem"), read_file(ca_->ca_pem));
        set_env("PFM_INSTALL_PATH", install_.path().c_str());
        set_env("KDR_DIRECT_CONNECTION", "YES");
        // The port is read from the running service, so no fixed port number is needed.
        set_env("KDR_SERVICE_HOST", ("localhost:" + std::to_string(fake_->port())).c_str());
        set_env("KDR_SERVICE_TIMEOUT", "10");
        soap_wire::use_namespace_settings();
        ASSERT_EQ(zel__wsa_init(install_.file("comm").c_str(), 0), 0);
        ASSERT_EQ(zel__wsa_kdr_offline(), 0) << "TLS set-up";
    }
    void TearDown() override { zel__wsa_close(); }

    ScratchDir install_;
    static ScratchDir *dir_;
    static fake_kdr::TestCa *ca_;
    static FakeKdr *fake_;
    static bool started_;
};

ScratchDir *SoapPartsService::dir_ = nullptr;
fake_kdr::TestCa *SoapPartsService::ca_ = nullptr;
FakeKdr *SoapPartsService::fake_ = nullptr;
bool SoapPartsService::started_ = false;

// Four bytes without a terminating zero, so the length comes from sizeof. In base64 they are
// PGYvPg==, the text that the rows below look for.
const unsigned char kPayload[] = {'<', 'f', '/', '>'};

TEST_F(SoapPartsService, EveryRowReachesTheServiceInTheDirectMode)
{
    // The length is given because the text holds zero bytes: without it the string would end after
    // the first 3 of its 11 bytes.
    const std::string document("\x1f\x8b\x08\x00 doc \x00\xff", 11);
    const std::string document64 = fake_kdr::base64_encode(document);
    const std::string inline_reply = "{\"soap_return_b64\": \"" + document64 + "\"}";
    const std::string mtom_reply = "{\"soap_return_b64\": \"" + document64 + "\", \"xop\": true}";
    struct Case {
        int call_id;
        const char *service;
        const char *op;
        int soap_version;
        std::string reply;
        // The fragment starts at the colon, so the test does not depend on the namespace prefix.
        // For example, ":param3>25</" is the number 25 as searchPart sends it.
        std::string in_request;  // a parameter as the request carries it
    } cases[] = {
        {3, "YarrokApplicationsPartServices", "checkStatus", 12, inline_reply,
         ":mpn>74HC00</"},
        {4, "YarrokApplicationsPartServices", "getPartsForPartsStatus", 12, mtom_reply,
         ":param1>PGYvPg==</"},
        {5, "YarrokApplicationsPartServices", "getPartMetaData", 12, inline_reply, ":param1/>"},
        {6, "YarrokApplicationsPartServices", "findParts", 12, mtom_reply, ":param1>PGYvPg==</"},
        {12, "YarrokApplicationsPartServices", "searchPart", 12, inline_reply, ":param3>25</"},
        {13, "YarrokApplicationsPartServices", "searchPartWithConstraints", 12, inline_reply,
         ":param4>25</"},
        {8, "YarrokApplicationsPackageServices", "getGraphicsPackagesByName", 12, mtom_reply,
         ":param1>SO8</"},
        {10, "YarrokApplicationsPackageServices", "getGraphicsPackageMetaData", 12, inline_reply,
         ":param1/>"},
        {11, "YarrokApplicationsPackageServices", "findPackageNames", 12, inline_reply,
         ":param1>PGYvPg==</"},
        {9, "YarrokApplicationsPart2Services", "getPackagesAsXML", 11, mtom_reply,
         ":param1>[\"SO8\"]</"},
        {22, "YarrokApplicationsPart2Services", "bomValidation", 11, inline_reply,
         ":param1>PGYvPg==</"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.op);
        // A reset for each row keeps the count of requests below at exactly one.
        ASSERT_TRUE(fake_->reset());
        ASSERT_TRUE(fake_->script("{\"match\": {\"op\": \"" + std::string(c.op) +
                                  "\"}, \"response\": " + c.reply + "}"));
        {
            // One set of inputs serves all rows, and a row shows the input its operation sends:
            // number 25 is param3 of searchPart but param4 of searchPartWithConstraints, and the
            // payload is param1 of findParts.
            ZelSoapCall call;
            call.rd = zel_wsa_descriptor_for(c.call_id);
            call.payload = {kPayload, sizeof kPayload};
            call.mpn_mcodes = {{"ACME", "74HC00"}};
            call.number = 25;
            // Rows without strings of their own get one empty text, which rows 5 and 10 expect on
            // the wire as the empty tag ":param1/>".
            call.strings = c.call_id == 9    ? std::vector<const char *>{"[\"SO8\"]"}
                           : c.call_id == 8  ? std::vector<const char *>{"SO8", "QFP48"}
                           : c.call_id == 12 || c.call_id == 13
                               ? std::vector<const char *>{"74HC00", "ACME"}
                               : std::vector<const char *>{""};
            ZelSoapFrame frame;
            ASSERT_EQ(frame.run(c.call_id, call), 0);
            ASSERT_TRUE(call.has_return);
            // The bytes are compared with their size, as the document holds zeros, and inside the
            // block, while the frame that ran the call still exists.
            EXPECT_EQ(std::string(reinterpret_cast<const char *>(call.return_bytes.data),
                                  call.return_bytes.size),
                      document);
        }
        std::vector<FakeRequest> requests = fake_->requests();
        ASSERT_EQ(requests.size(), 1u);
        const FakeRequest &r = requests[0];
        EXPECT_TRUE(r.tls);
        EXPECT_EQ(r.path, std::string("/gateway2/services/") + c.service);
        EXPECT_EQ(r.op, c.op);
        EXPECT_EQ(r.soap_version, c.soap_version);
        EXPECT_EQ(r.header("SOAPAction"), std::string("\"urn:") + c.op + "\"");
        // Searching backwards from position 0 can match only at the start, so this tests the
        // prefix "Basic " and leaves the credentials uncompared.
        EXPECT_EQ(r.header("Authorization").rfind("Basic ", 0), 0u);
        EXPECT_NE(r.body.find(c.in_request), std::string::npos) << r.body;
    }
}

// Separates a successful call without a return value, status 0, from a fault. A fault text that
// names the server exception gives 296011 in both SOAP versions, and one without an exception name
// gives 296003.
TEST_F(SoapPartsService, RepliesWithoutADocument)
{
    // The fault text has the form of a class name, a colon and a detail.
    const std::string invalid_name =
        "com.kulva.kdr.domain.model.graphics.exception.InvalidGraphicsPackageNameException: SO99";
    struct Case {
        const char *name;
        int call_id;
        const char *op;
        std::string reply;
        int status;
    } cases[] = {
        {"no return", 6, "findParts", "{\"soap_no_return\": true}", 0},
        {"SOAP 1.2 reply to the SOAP 1.1 service", 22, "bomValidation",
         "{\"soap_no_return\": true, \"soap_version\": 12}", 0},
        {"server exception", 8, "getGraphicsPackagesByName",
         "{\"soap_fault\": {\"string\": " + fake_kdr::json_quote(invalid_name) + "}}", 296011},
        {"server exception, SOAP 1.1", 9, "getPackagesAsXML",
         "{\"soap_fault\": {\"string\": " + fake_kdr::json_quote(invalid_name) + "}}", 296011},
        {"fault without a server exception", 3, "checkStatus",
         "{\"soap_fault\": {\"string\": \"internal\"}}", 296003},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(fake_->reset());
        ASSERT_TRUE(fake_->script("{\"match\": {\"op\": \"" + std::string(c.op) +
                                  "\"}, \"response\": " + c.reply + "}"));
        ZelSoapCall call;
        call.rd = zel_wsa_descriptor_for(c.call_id);
        // The same single name is given to all rows, because the scripted reply alone decides the
        // outcome.
        call.strings = {"SO99"};
        ZelSoapFrame frame;
        EXPECT_EQ(frame.run(c.call_id, call), c.status);
        EXPECT_FALSE(call.has_return);
        EXPECT_EQ(call.return_bytes.data, nullptr);
        // One request even after a fault: a failed call is not sent a second time.
        EXPECT_EQ(fake_->requests().size(), 1u);
    }
}

}  // namespace
