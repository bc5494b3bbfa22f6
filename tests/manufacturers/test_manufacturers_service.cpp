// The manufacturer list of the normal mode: call id 2 through the call frame
// to the legacy manufacturers service of the fake KDR service.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "fake_kdr.h"
#include "soap_wire.h"
#include "support.h"
#include "zel_wsa_internal.h"

using fake_kdr::FakeKdr;
using fake_kdr::FakeRequest;

namespace {

// Drives the manufacturer list from its descriptor lookup through the call frame to a fake HTTP
// service, then checks the returned texts and the request that arrived there. One fake service is
// started for the suite and shared by the tests, so SetUp resets it and writes the settings afresh
// before it initialises the library, and TearDown closes the library again. A test scripts the
// reply before it calls run and reads the recorded requests afterwards.
class ManufacturersService : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        fake_ = new FakeKdr();
        // A failed start is kept in started_ and reported by the assertion in SetUp, so a test
        // stops there instead of calling a service that is not running.
        started_ = fake_->start();
    }
    static void TearDownTestSuite() { delete fake_; }
    void SetUp() override
    {
        ASSERT_TRUE(started_) << "the fake KDR service did not start";
        ASSERT_TRUE(fake_->reset());
        clear_settings();
        install_test_key(install_);
        set_env("KDR_SERVICE_HOST", ("127.0.0.1:" + std::to_string(fake_->port())).c_str());
        set_env("KDR_SERVICE_TIMEOUT", "10");
        soap_wire::use_namespace_settings();
        ASSERT_EQ(zel__wsa_init(install_.file("comm").c_str(), 0), 0);
    }
    void TearDown() override { zel__wsa_close(); }

    // Runs call id 2; texts gets the entries, "(null)" for a nil one.
    int run(std::vector<std::string> *texts)
    {
        ZelSoapCall call;
        call.rd = zel_wsa_descriptor_for(2);
        ZelSoapFrame frame;
        const int status = frame.run(2, call);
        // The entries are copied into strings here because call and frame end with this method.
        // texts is appended to, not cleared.
        for (const char *t : call.return_texts)
            texts->push_back(t ? t : "(null)");
        return status;
    }

    ScratchDir install_;
    static FakeKdr *fake_;
    static bool started_;
};

FakeKdr *ManufacturersService::fake_ = nullptr;
bool ManufacturersService::started_ = false;

TEST_F(ManufacturersService, ListThroughTheCallTable)
{
    // The reply mixes markup characters, an empty string and a null, so escaping and the
    // difference between an empty and a nil entry are both checked.
    ASSERT_TRUE(fake_->script(
        "{\"match\": {\"op\": \"getAllManufacturersAsShortString\"}, \"response\": "
        "{\"soap_return\": [\"ACME|A\", \"B & <C>|2\", \"\", null, \"Z|9\"]}}"));
    std::vector<std::string> texts;
    ASSERT_EQ(run(&texts), 0);
    EXPECT_EQ(texts, (std::vector<std::string>{"ACME|A", "B & <C>|2", "", "(null)", "Z|9"}));

    std::vector<FakeRequest> requests = fake_->requests();
    ASSERT_EQ(requests.size(), 1u);
    const FakeRequest &r = requests[0];
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.path, "/gateway/services/ManufacturersManager");
    EXPECT_EQ(r.op, "getAllManufacturersAsShortString");
    EXPECT_EQ(r.soap_version, 12);
    EXPECT_FALSE(r.tls);
    EXPECT_EQ(r.header("SOAPAction"), "\"urn:getAllManufacturersAsShortString\"");
    // rfind from position 0 gives 0 just when the value begins with the scheme name, so the
    // credentials themselves stay out of the check.
    EXPECT_EQ(r.header("Authorization").rfind("Basic ", 0), 0u);
    EXPECT_FALSE(r.has_header("Accept-Encoding"));
    // the descriptor's first transport version and domain type
    EXPECT_NE(r.body.find("<ManufacturersManager12:transportVersion>2.0.0<"), std::string::npos)
        << r.body;
    EXPECT_NE(r.body.find("<ManufacturersManager8:domainType>QZM<"), std::string::npos) << r.body;
    EXPECT_NE(r.body.find("<ManufacturersManager1:getAllManufacturersAsShortString>"
                          "<ManufacturersManager1:param0>"),
              std::string::npos);
    EXPECT_NE(r.body.find("</ManufacturersManager1:param0>"
                          "</ManufacturersManager1:getAllManufacturersAsShortString>"),
              std::string::npos)
        << "param0 is the only parameter";
}

TEST_F(ManufacturersService, EmptyListAndServerException)
{
    std::vector<std::string> texts;
    ASSERT_TRUE(fake_->script("{\"match\": {\"op\": \"getAllManufacturersAsShortString\"}, "
                              "\"response\": {\"soap_return\": []}}"));
    EXPECT_EQ(run(&texts), 0);
    EXPECT_TRUE(texts.empty());

    ASSERT_TRUE(fake_->script(
        "{\"match\": {\"op\": \"getAllManufacturersAsShortString\"}, \"response\": "
        "{\"soap_fault\": {\"code\": \"Receiver\", \"string\": "
        "\"com.kulva.kdr.dao.exceptions.manufacturers.ManufacturerMcodeNoSuchEntityException: "
        "none\"}}}"));
    // The fault comes back as a status of the library. texts was not cleared after the first run,
    // so finding it empty covers both calls.
    EXPECT_EQ(run(&texts), 296017);
    EXPECT_TRUE(texts.empty());
}

}  // namespace
