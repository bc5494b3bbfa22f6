// The call-table rows of the legacy parts service in the normal mode: through
// the call frame, over HTTP, against the fake KDR service.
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

// Runs five rows of the call table end to end: a filled ZelSoapCall goes through
// ZelSoapFrame::run, over HTTP, to a fake KDR service on localhost. One fake serves the whole
// suite, and each test starts from a reset fake, fresh settings and a newly initialised library. A
// test scripts the reply for an operation first, runs the row, then checks both what the call got
// back and the request the fake recorded. Between them the tests cover compressed documents, a
// text return, faults and a reply without a return.
class PartsManagerService : public ::testing::Test {
protected:
    // The result of start() is only stored here; SetUp asserts it, so a fake that did not start
    // fails each test with a message.
    static void SetUpTestSuite()
    {
        fake_ = new FakeKdr();
        started_ = fake_->start();
    }
    static void TearDownTestSuite() { delete fake_; }
    // The order matters: the fake is reset and old settings are cleared before the host and
    // timeout are set, and zel__wsa_init comes last, when the settings are in place. Its "comm"
    // path lies in this test's own scratch directory.
    void SetUp() override
    {
        ASSERT_TRUE(started_) << "the fake KDR service did not start";
        ASSERT_TRUE(fake_->reset());
        clear_settings();
        set_env("KDR_SERVICE_HOST", ("localhost:" + std::to_string(fake_->port())).c_str());
        set_env("KDR_SERVICE_TIMEOUT", "10");
        soap_wire::use_namespace_settings();
        ASSERT_EQ(zel__wsa_init(dir_.file("comm").c_str(), 0), 0);
    }
    void TearDown() override { zel__wsa_close(); }

    // A call of the row with every request member that some row reads.
    static ZelSoapCall row_call(int call_id)
    {
        // The call stores the addresses of these three values, so they are static; as plain locals
        // they would dangle once row_call returns.
        static const bool no = false;
        static const int site = 1;
        static const ZelMpnMcode key{"ACME", "74HC00"};
        ZelSoapCall call;
        call.rd = zel_wsa_descriptor_for(call_id);
        call.payload = {kFilters, sizeof kFilters};
        // One empty text, not an empty list: getPartMetaData then sends an empty param1 element,
        // which its case looks for as ":param1/>".
        call.strings = {""};
        call.temporary_option = "default";
        call.flag1 = true;
        ZelLocation location;
        location.corporate = location.local = location.remote = location.site = location.kulva = &no;
        location.id = &site;
        location.location = "Site";
        location.description = "Local KDR Server";
        call.locations = {location};
        call.mpn_mcodes = {key};
        // The null third member is the part guid; the temporary parts test relies on it being left
        // out of the request.
        call.part_packages = {{"6f1c-guid", &key, nullptr}};
        return call;
    }

    // Four bytes without a terminating zero, so sizeof is the exact payload length. In base64 they
    // are PGYvPg==, the text that two of the document cases expect in param1.
    static constexpr unsigned char kFilters[] = {'<', 'f', '/', '>'};
    ScratchDir dir_;
    static FakeKdr *fake_;
    static bool started_;
};

FakeKdr *PartsManagerService::fake_ = nullptr;
bool PartsManagerService::started_ = false;

// Occurrences of what in text.
int count_of(const std::string &text, const std::string &what)
{
    // The search resumes one character after each hit, so overlapping matches count too: "aa"
    // occurs twice in "aaa".
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

TEST_F(PartsManagerService, DocumentRowsReachTheLegacyServiceInTheNormalMode)
{
    struct Case {
        int call_id;
        const char *op;
        const char *kind;  // of the fake's document
        int count;
        const char *entry;     // one per part or field of the document
        const char *extra;     // further response members
        std::string in_request;  // a parameter as the request carries it
    } cases[] = {
        {3, "checkStatus", "part_status", 250, "<part ", "", ":mpn>74HC00</"},
        {4, "getPartsForPartsStatus", "geometry", 120, "<part ", ", \"xop\": true",
         ":param1>PGYvPg==</"},
        {5, "getPartMetaData", "metadata", 400, "<field ", ", \"soap_version\": 12",
         ":param1/>"},
        {6, "findParts", "parts", 300, "<part ", ", \"xop\": true, \"soap_version\": 12",
         ":param1>PGYvPg==</"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.op);
        // A reset for each case keeps the recorded requests apart, so the later check for exactly
        // one request holds in every round.
        ASSERT_TRUE(fake_->reset());
        ASSERT_TRUE(fake_->script("{\"match\": {\"op\": \"" + std::string(c.op) +
                                  "\"}, \"response\": {\"parts_document\": {\"kind\": \"" + c.kind +
                                  "\", \"count\": " + std::to_string(c.count) + "}" + c.extra +
                                  "}}"));
        std::string document;
        int compressed = 0;
        {
            // The call and frame live only in this block. The unzipped text is copied into
            // document before PFM_FREE releases it, and the compressed size is kept for the ratio
            // check below.
            ZelSoapCall call = row_call(c.call_id);
            ZelSoapFrame frame;
            ASSERT_EQ(frame.run(c.call_id, call), 0);
            ASSERT_TRUE(call.has_return);
            ASSERT_NE(call.return_bytes.data, nullptr);
            compressed = call.return_bytes.size;
            char *text = nullptr;
            int length = 0;
            ASSERT_EQ(zel_wsa_gunzip(call.return_bytes.data, call.return_bytes.size, &text, &length),
                      0);
            document.assign(text, length);
            PFM_FREE(text);
        }
        EXPECT_EQ(document.rfind("<?xml", 0), 0u);
        EXPECT_EQ(count_of(document, c.entry), c.count);
        // The unzipped document must be more than four times the size of the returned bytes, which
        // shows that the row hands back compressed data and not plain XML.
        EXPECT_GT(document.size(), 4u * static_cast<unsigned>(compressed));

        std::vector<FakeRequest> requests = fake_->requests();
        ASSERT_EQ(requests.size(), 1u);
        const FakeRequest &r = requests[0];
        EXPECT_FALSE(r.tls);
        EXPECT_EQ(r.path, "/gateway/services/PartsManager");
        EXPECT_EQ(r.op, c.op);
        // The request stays SOAP 1.1 even in the two cases whose scripted reply is SOAP 1.2.
        EXPECT_EQ(r.soap_version, 11);
        EXPECT_EQ(r.header("Content-Type").rfind("text/xml; charset=utf-8", 0), 0u);
        EXPECT_EQ(r.header("SOAPAction"), std::string("\"urn:") + c.op + "\"");
        EXPECT_EQ(r.header("Authorization").rfind("Basic ", 0), 0u);
        EXPECT_NE(r.body.find("xmlns:PartsManager1=\"http://legacy.ns.test/kelpo/services/gateway\""),
                  std::string::npos);
        EXPECT_NE(r.body.find(c.in_request), std::string::npos) << r.body;
    }
}

TEST_F(PartsManagerService, TemporaryPartsRowReachesTheLegacyService)
{
    ASSERT_TRUE(fake_->script(
        "{\"match\": {\"op\": \"addTemporaryParts\"}, \"response\": {\"soap_return\": [\"done\"]}}"));
    {
        // The returned text is compared inside the block, while the call and its frame still
        // exist.
        ZelSoapCall call = row_call(7);
        ZelSoapFrame frame;
        ASSERT_EQ(frame.run(7, call), 0);
        ASSERT_TRUE(call.has_return);
        EXPECT_STREQ(call.return_text, "done");
    }
    std::vector<FakeRequest> requests = fake_->requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "/gateway/services/PartsManager");
    EXPECT_EQ(requests[0].op, "addTemporaryParts");
    EXPECT_EQ(requests[0].soap_version, 11);
    EXPECT_NE(requests[0].body.find(":graphicsPackageGuid>6f1c-guid</"), std::string::npos);
    // row_call gives the package a null part guid, and a null member must produce no element at
    // all, not an empty one.
    EXPECT_EQ(requests[0].body.find("partGuid>"), std::string::npos);
}

TEST_F(PartsManagerService, FaultsOfTheLegacyServiceAreMapped)
{
    // The exception's class name followed by the part; both fault cases carry this text and must
    // map to the same status, whichever SOAP version wraps it.
    const std::string no_part =
        "com.kulva.kdr.dao.exceptions.parts.PartMpnMcodeNoSuchEntityException: 74HC00";
    struct Case {
        const char *name;
        int call_id;
        const char *op;
        std::string reply;
        int status;
    } cases[] = {
        {"server exception", 3, "checkStatus",
         "{\"soap_fault\": {\"string\": " + fake_kdr::json_quote(no_part) + "}}", 296016},
        {"server exception in a SOAP 1.2 fault", 7, "addTemporaryParts",
         "{\"soap_fault\": {\"string\": " + fake_kdr::json_quote(no_part) +
             ", \"code\": \"Sender\"}, \"soap_version\": 12}",
         296016},
        {"no return", 5, "getPartMetaData", "{\"soap_no_return\": true}", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(fake_->reset());
        ASSERT_TRUE(fake_->script("{\"match\": {\"op\": \"" + std::string(c.op) +
                                  "\"}, \"response\": " + c.reply + "}"));
        ZelSoapCall call = row_call(c.call_id);
        ZelSoapFrame frame;
        EXPECT_EQ(frame.run(c.call_id, call), c.status);
        // Holds for the third case as well: a reply without a return gives status 0 but no result,
        // so status 0 alone does not mean that there is data to read.
        EXPECT_FALSE(call.has_return);
        EXPECT_EQ(call.return_bytes.data, nullptr);
        EXPECT_EQ(call.return_text, nullptr);
        // One request per run: neither a fault nor a missing return makes the row send its request
        // again.
        EXPECT_EQ(fake_->requests().size(), 1u);
    }
}

}  // namespace
