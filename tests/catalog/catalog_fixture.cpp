/*
 * Keeps one fake service alive for the whole test binary and gives it, the environment and the log
 * a fresh start before each test. The init helpers script a lasting getVersion answer, point the
 * library at the fake's port and initialise it. The reply helpers turn their arguments into JSON
 * rules that go through script(), and the request helpers filter what the fake has received.
 * Resetting the fake drops the version rule too, so a test that still needs the version then
 * initialises again or does the handshake before the reset.
 */
#include "catalog_fixture.h"

#include <QCoreApplication>

using fake_kdr::FakeKdr;
using fake_kdr::FakeRequest;

FakeKdr *CatalogTest::fake_ = nullptr;
bool CatalogTest::started_ = false;

void CatalogTest::SetUpTestSuite()
{
    // googletest calls this once for each suite, and the static pointer makes the later suites
    // reuse the service the first one started.
    if (!fake_) {
        fake_ = new FakeKdr();
        started_ = fake_->start();
    }
}

void CatalogTest::TearDownTestSuite() {}

void CatalogTest::SetUp()
{
    // A failed start shows up here: the fatal assertion leaves SetUp before fake_ is used, and
    // googletest then skips the test body.
    ASSERT_TRUE(started_) << "the fake KDR service did not start";
    ASSERT_TRUE(fake_->reset());
    clear_settings();
    set_env("PFM_CUSTOMER", nullptr);
    set_env("PFM_USER", "tester");
    install_test_key(dir);
    set_env("PFM_INSTALL_PATH", dir.path().c_str());
    set_env("KDR_SCHEMA_NS_ROOT", "http://schemas.kdr.test");
    set_env("KDR_GATEWAY2_NS_HOST", "gateway2.kdr.test");
    set_env("KDR_LEGACY_NS_HOST", "gateway.kdr.test");
    set_env("KDR_SERVICE_TIMEOUT", "10");
    clear_log();
}

void CatalogTest::TearDown()
{
    // Disarms an allocation failure a test may have left behind, so that the close runs without
    // it.
    pfm_test_fail_nth_alloc(0);
    zel__wsa_close();
}

std::string CatalogTest::host_port() const
{
    return "127.0.0.1:" + std::to_string(fake_->port());
}

void CatalogTest::init_common(const std::string &version_text)
{
    script("{\"match\": {\"op\": \"getVersion\"}, \"times\": -1, \"response\": {\"soap_return\": [" +
           fake_kdr::json_quote(version_text) + "]}}");
    set_env("KDR_SERVICE_HOST", host_port().c_str());
    ASSERT_EQ(zel__wsa_init(dir.file("comm").c_str(), 0), 0);
}

void CatalogTest::init_normal(const std::string &version_text)
{
    set_env("KDR_DIRECT_CONNECTION", nullptr);
    init_common(version_text);
}

void CatalogTest::init_direct(const std::string &version_text)
{
    set_env("KDR_DIRECT_CONNECTION", "YES");
    set_env("KDR_SERVICE_HTTP_PROTOCOL", "YES");
    // the TLS context is set up in the direct mode whatever the protocol
    install_test_ca(dir);
    init_common(version_text);
    ASSERT_EQ(zel__wsa_kdr_offline(), 0) << "TLS set-up";
}

void CatalogTest::handshake()
{
    char *version = nullptr;
    ASSERT_EQ(zel__wsa_get_version(&version), 0);
    PFM_FREE(version);
}

// A failed assertion returns from this helper but not from the test that called it, which goes on.
void CatalogTest::script(const std::string &json) { ASSERT_TRUE(fake_->script(json)) << json; }

void CatalogTest::rest_reply(const std::string &path, int status, const std::string &body,
                             int times)
{
    script("{\"match\": {\"path\": " + fake_kdr::json_quote(path) +
           "}, \"times\": " + std::to_string(times) + ", \"response\": {\"status\": " +
           std::to_string(status) + ", \"body\": " + fake_kdr::json_quote(body) + "}}");
}

void CatalogTest::soap_texts(const std::string &op, const std::string &texts_json, int times)
{
    script("{\"match\": {\"op\": " + fake_kdr::json_quote(op) + "}, \"times\": " +
           std::to_string(times) + ", \"response\": {\"soap_return\": " + texts_json + "}}");
}

void CatalogTest::soap_document(const std::string &op, const std::string &document)
{
    // Base64 lets the document hold bytes a JSON string cannot carry, such as gzip output.
    script("{\"match\": {\"op\": " + fake_kdr::json_quote(op) +
           "}, \"response\": {\"soap_return_b64\": " +
           fake_kdr::json_quote(fake_kdr::base64_encode(document)) + "}}");
}

void CatalogTest::soap_fault(const std::string &op, const std::string &fault_string)
{
    script("{\"match\": {\"op\": " + fake_kdr::json_quote(op) +
           "}, \"response\": {\"soap_fault\": {\"string\": " + fake_kdr::json_quote(fault_string) +
           "}}}");
}

std::vector<FakeRequest> CatalogTest::requests() { return fake_->requests(); }

std::vector<FakeRequest> CatalogTest::requests_to(const std::string &suffix)
{
    std::vector<FakeRequest> out;
    // The size is compared first, since the subtraction would wrap round for a path shorter than
    // the suffix.
    for (const FakeRequest &r : fake_->requests())
        if (r.path.size() >= suffix.size() &&
            r.path.compare(r.path.size() - suffix.size(), suffix.size(), suffix) == 0)
            out.push_back(r);
    return out;
}

std::vector<FakeRequest> CatalogTest::calls_of(const std::string &op)
{
    std::vector<FakeRequest> out;
    for (const FakeRequest &r : fake_->requests())
        if (r.op == op)
            out.push_back(r);
    return out;
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
