// The call-table rows 12 to 21 in the normal mode: through the call frame,
// against the fake KDR service.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_kdr.h"
#include "legacy_wire.h"
#include "support.h"
#include "zel_wsa_internal.h"

using fake_kdr::FakeKdr;
using fake_kdr::FakeRequest;

namespace {

// Has the form of a server fault text: the exception's class name, a colon and a detail. The tests
// expect status 296018 for it.
const char *const kNoAlias =
    "com.kulva.kdr.dao.exceptions.manufacturers.ManufacturerAliasNameCustomerNoSuchEntityException: "
    "customer Cust";

// One fake server serves the whole suite, while the settings, the install directory and the
// library's state are set up again for each test. Every test calls init() itself, because the mode
// and the settings must be fixed before the library starts.
class LegacyService : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The outcome of start() is kept, so that SetUp can fail each test with a clear message
        // instead of letting it run without a server.
        fake_ = new FakeKdr();
        started_ = fake_->start();
    }
    static void TearDownTestSuite() { delete fake_; }
    void SetUp() override
    {
        ASSERT_TRUE(started_) << "the fake KDR service did not start";
        // Drops the requests recorded by earlier tests, since the tests count requests exactly.
        ASSERT_TRUE(fake_->reset());
        // Comes before the settings below, so a value left by an earlier test cannot mix with
        // them.
        clear_settings();
        install_test_key(install_);
        set_env("PFM_INSTALL_PATH", install_.path().c_str());
        set_env("KDR_SERVICE_TIMEOUT", "10");
        legacy_wire::use_namespace_settings();
    }
    // GoogleTest also runs this after a failed SetUp, so the close may come without a preceding
    // init().
    void TearDown() override { zel__wsa_close(); }

    // Initialises the library in the normal or direct mode, pointed at the fake.
    void init(bool direct)
    {
        // The settings are in place before zel__wsa_init() is called.
        set_env("KDR_DIRECT_CONNECTION", direct ? "YES" : "NO");
        set_env("KDR_SERVICE_HTTP_PROTOCOL", "YES");
        // The port is known at run time only, so it is asked from the running fake and joined to
        // the host name.
        set_env("KDR_SERVICE_HOST", ("localhost:" + std::to_string(fake_->port())).c_str());
        ASSERT_EQ(zel__wsa_init(install_.file("comm").c_str(), 0), 0);
        // Assigned after zel__wsa_init() has returned, so the initialisation cannot overwrite it.
        server_descriptor.port = fake_->port();
    }

    static bool script(const std::string &op, const std::string &response)
    {
        // The response is pasted in as raw JSON, so a caller passes a complete object and quotes
        // its strings itself.
        return fake_->script("{\"match\": {\"op\": \"" + op + "\"}, \"response\": " + response + "}");
    }

    // GoogleTest builds a new fixture object for each test, so this directory is per test, unlike
    // the static members below.
    ScratchDir install_;
    static FakeKdr *fake_;
    static bool started_;
};

FakeKdr *LegacyService::fake_ = nullptr;
bool LegacyService::started_ = false;

// A call with every field that one of the rows reads.
ZelSoapCall row_call(int call_id, const std::string &compressed)
{
    ZelSoapCall call;
    // The descriptor is looked up by call id, so it fits the row that is run.
    call.rd = zel_wsa_descriptor_for(call_id);
    call.number = 40;
    // An empty string gives a size of 0, as in the tests that do not look at the payload.
    call.payload = {reinterpret_cast<const unsigned char *>(compressed.data()),
                    static_cast<int>(compressed.size())};
    // The ampersand makes escaping visible: rows 17 and 20 expect "Cust &amp; Co" in the request.
    call.customer = "Cust & Co";
    call.mpn_mcodes = {{"ACME", "74HC00"}};
    // Two entries, so that row 18 can look for M2 and thereby show that the second alias is sent
    // too.
    call.aliases = {{"Cust & Co", "M1", "A1"}, {"Cust & Co", "M2", "A2"}};
    // The strings are positional. In row 14 they become param1 to param4, which is why the test
    // looks for RM1 in param4.
    switch (call_id) {
    case 14:
        call.strings = {"LP1", "LM1", "RP1", "RM1"};
        break;
    case 16:
        call.strings = {"request", "description", "note"};
        break;
    default:
        call.strings = {"74HC00", "ACME"};
        break;
    }
    return call;
}

TEST_F(LegacyService, EveryRowReachesTheLegacyGateway)
{
    // The library is initialised once for all rows; only the fake is reset between them.
    init(false);
    // The reply carries the gzip data as base64. The call must undo the base64 and leave the
    // compression alone, so the result is compared with the compressed document.
    const std::string document = gzip("<parts><part mpn=\"74HC00\" mcode=\"ACME\"/></parts>");
    const std::string document64 = fake_kdr::base64_encode(document);
    const std::string filters = gzip("<FilterList/>");
    // Selects which return field of the call is checked for a row.
    enum Result { Bytes, Texts, Text, Flags, Flag };
    // The in_request texts start at the colon, so they match whatever prefix number the service
    // uses. In row 15 the text ends in "><", because the operation element holds a child and no
    // text of its own.
    struct Case {
        int call_id;
        const char *service;
        const char *op;
        std::string reply;
        Result result;
        std::string in_request;  // a parameter as the request carries it
    } cases[] = {
        {12, "ExtendedPartsManager", "searchPart",
         "{\"soap_return_b64\": \"" + document64 + "\"}", Bytes, ":param3>40</"},
        {13, "ExtendedPartsManager", "searchPartWithConstraints",
         "{\"soap_return_b64\": \"" + document64 + "\", \"xop\": true}", Bytes,
         ":param3>" + fake_kdr::base64_encode(filters) + "</"},
        {14, "ExtendedPartsManager", "addTemporaryParts",
         "{\"soap_return_b64\": \"" + document64 + "\"}", Bytes, ":param4>RM1</"},
        {15, "ContentCreationManager", "getCreditTracking",
         "{\"soap_return_b64\": \"" + document64 + "\"}", Bytes, ":getCreditTracking><"},
        {16, "ContentCreationManager", "createKDRRequest", "{\"soap_return\": [\"true\"]}", Flag,
         ":mpn>74HC00</"},
        {17, "ManufacturerAliasesManager", "getAllManufacturersAliasAsShortString",
         "{\"soap_return\": [\"A1|M1\", \"A & 2|M2\"]}", Texts, ":param1>Cust &amp; Co</"},
        {18, "ManufacturerAliasesManager", "updateQZMManufacturersAlias",
         "{\"soap_return\": [\"updated\"]}", Text, ":manufacturerMcode>M2</"},
        {19, "ManufacturerAliasesManager", "addQZMManufacturersAlias",
         "{\"soap_return\": [\"added\"]}", Text, ":name>A1</"},
        {20, "ManufacturerAliasesManager", "removeQZMManufacturersAlias",
         "{\"soap_return\": [\"removed\"]}", Text, ":customerId>Cust &amp; Co</"},
        {21, "ManufacturerAliasesManager", "checkExistence",
         "{\"soap_return\": [\"false\", \"true\"]}", Flags, ":editable>false</"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.op);
        ASSERT_TRUE(fake_->reset());
        ASSERT_TRUE(script(c.op, c.reply));
        {
            // The block keeps the frame alive while the results are read and destroys it before
            // the recorded requests are examined.
            ZelSoapCall call = row_call(c.call_id, filters);
            ZelSoapFrame frame;
            ASSERT_EQ(frame.run(c.call_id, call), 0);
            ASSERT_TRUE(call.has_return);
            switch (c.result) {
            case Bytes:
                // Row 13 asks for an XOP reply, yet the same bytes are expected as from the inline
                // replies.
                EXPECT_EQ(std::string(reinterpret_cast<const char *>(call.return_bytes.data),
                                      static_cast<std::size_t>(call.return_bytes.size)),
                          document);
                break;
            case Texts:
                ASSERT_EQ(call.return_texts.size(), 2u);
                EXPECT_STREQ(call.return_texts[0], "A1|M1");
                // Scripted with a plain ampersand, so this also shows that the reply's text is
                // unescaped.
                EXPECT_STREQ(call.return_texts[1], "A & 2|M2");
                break;
            case Text:
                EXPECT_NE(call.return_text, nullptr);
                break;
            case Flags:
                // The order counts: one flag per returned value, as the reply listed them.
                EXPECT_EQ(call.return_flags, (std::vector<bool>{false, true}));
                break;
            case Flag:
                EXPECT_TRUE(call.return_flag);
                break;
            }
        }
        std::vector<FakeRequest> requests = fake_->requests();
        ASSERT_EQ(requests.size(), 1u);
        const FakeRequest &r = requests[0];
        // init() chooses plain HTTP through KDR_SERVICE_HTTP_PROTOCOL.
        EXPECT_FALSE(r.tls);
        EXPECT_EQ(r.method, "POST");
        EXPECT_EQ(r.path, std::string("/gateway/services/") + c.service);
        EXPECT_EQ(r.op, c.op);
        EXPECT_EQ(r.soap_version, 12);
        EXPECT_EQ(r.header("SOAPAction"), std::string("\"urn:") + c.op + "\"");
        // rfind with position 0 is a prefix test; the credentials themselves are not compared.
        EXPECT_EQ(r.header("Authorization").rfind("Basic ", 0), 0u);
        // Shows that prefix 1 is bound to the namespace built from the settings.
        EXPECT_NE(r.body.find("xmlns:" + std::string(c.service) + "1=\"" + legacy_wire::kLegacyNs + "\""),
                  std::string::npos);
        EXPECT_NE(r.body.find(c.in_request), std::string::npos) << r.body;
    }
}

TEST_F(LegacyService, ServerExceptionsAreMappedFromTheFaultString)
{
    init(false);
    // The fault is JSON text with its quotes, which is why the last case writes them out by hand.
    // That case names no exception class and so falls to the general status 296003, while the
    // others get a status of their own.
    struct Case {
        const char *name;
        int call_id;
        const char *op;
        std::string fault;
        int status;
    } cases[] = {
        {"alias list of an unknown customer", 17, "getAllManufacturersAliasAsShortString",
         fake_kdr::json_quote(kNoAlias), 296018},
        {"existence check of an unknown customer", 21, "checkExistence",
         fake_kdr::json_quote(kNoAlias), 296018},
        {"unknown manufacturer code", 19, "addQZMManufacturersAlias",
         fake_kdr::json_quote("com.kulva.kdr.dao.exceptions.manufacturers."
                              "ManufacturerMcodeNoSuchEntityException: M9"),
         296017},
        {"content-creation request that exists", 16, "createKDRRequest",
         fake_kdr::json_quote("com.kulva.kdr.domain.cc.KDRRequestEntityExistsException: r"),
         296013},
        {"a fault without a server exception", 12, "searchPart", "\"internal error\"", 296003},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(fake_->reset());
        ASSERT_TRUE(script(c.op, "{\"soap_fault\": {\"string\": " + c.fault + "}}"));
        ZelSoapCall call = row_call(c.call_id, "");
        ZelSoapFrame frame;
        EXPECT_EQ(frame.run(c.call_id, call), c.status);
        EXPECT_FALSE(call.has_return);
        // A single request means that the call is not repeated after a fault.
        EXPECT_EQ(fake_->requests().size(), 1u);
    }
}

TEST_F(LegacyService, RowsWithoutAGateway2SideAreNotAvailableInTheDirectMode)
{
    init(true);
    // Rows 12 and 13 are left out; the loop covers 14 to 21, and each must end in 296050.
    for (int call_id = 14; call_id <= 21; ++call_id) {
        SCOPED_TRACE(call_id);
        ZelSoapCall call = row_call(call_id, "");
        ZelSoapFrame frame;
        EXPECT_EQ(frame.run(call_id, call), 296050);
    }
    // The refusal has to come before anything is sent.
    EXPECT_TRUE(fake_->requests().empty());
}

TEST_F(LegacyService, MissingNamespaceSettingsAreNamed)
{
    // The beans root occurs in the content service's table alone, so row 17 must still work
    // without it. The other two settings feed the namespaces of all three services.
    struct Case {
        const char *setting;
        int call_id;
        bool others_work;  // the other services keep working
    } cases[] = {
        {"KDR_BEANS_BINDING_NS_ROOT", 15, true},
        {"KDR_LEGACY_NS_HOST", 17, false},
        {"KDR_SCHEMA_NS_ROOT", 12, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.setting);
        // Each case restarts the library, so that it runs under the changed settings.
        zel__wsa_close();
        ASSERT_TRUE(fake_->reset());
        // Restores what the previous case removed, so exactly one setting is missing at a time. It
        // must come before the removal.
        legacy_wire::use_namespace_settings();
        set_env(c.setting, nullptr);
        init(false);
        // Cleared after init(), so the setting's name must be logged by the call itself.
        clear_log();
        {
            ZelSoapCall call = row_call(c.call_id, "");
            ZelSoapFrame frame;
            EXPECT_EQ(frame.run(c.call_id, call), 296001);
        }
        EXPECT_NE(log_text().find(c.setting), std::string::npos) << log_text();
        EXPECT_TRUE(fake_->requests().empty());
        if (c.others_work) {
            ZelSoapCall call = row_call(17, "");
            ZelSoapFrame frame;
            EXPECT_EQ(frame.run(17, call), 0);
            // The count is 1 although two calls were made, because the failed one sent nothing.
            EXPECT_EQ(fake_->requests().size(), 1u);
        }
    }
}

}  // namespace
