/*
 * Runs the tests against two fake services, one over TLS and one plain, which are created once per
 * suite and shared by its tests. SetUp gives each test a fresh install directory and environment.
 * start() then picks the service by mode, resets it, connects the library and stores in mark_ how
 * many requests that took, so that sent() returns only what came later. A test therefore calls
 * start() before it scripts replies and calls the library. The allocation helpers compare live
 * block counts, so every output and the kept raw reply must be released before a count is read.
 */
#include "ops_fixture.h"

#include <filesystem>
#include <regex>

#include "pfm.h"
#include "pfm_test.h"
#include "soap_wire.h"
#include "zel_wsa_internal.h"

namespace ops {

ScratchDir *Ops::dir_ = nullptr;
fake_kdr::TestCa *Ops::ca_ = nullptr;
fake_kdr::FakeKdr *Ops::tls_ = nullptr;
fake_kdr::FakeKdr *Ops::plain_ = nullptr;
bool Ops::started_ = false;

std::vector<std::string> elements(const std::string &body, const std::string &name)
{
    std::vector<std::string> found;
    // The prefix is optional, so both ns:param1 and param1 match. A self-closing element leaves
    // the capture group unmatched, and its text is then empty. The content may hold no opening
    // bracket, so an element with children is not found, and entities come back undecoded.
    const std::regex element("<(?:[A-Za-z0-9_]+:)?" + name + "(?:\\s[^>]*)?(?:/>|>([^<]*)</)");
    for (auto it = std::sregex_iterator(body.begin(), body.end(), element);
         it != std::sregex_iterator(); ++it)
        found.push_back((*it)[1].str());
    return found;
}

size_t count_elements(const std::string &body, const std::string &name)
{
    // The name must be followed by white space, a slash or the closing bracket, so a search for
    // param1 does not count param10.
    const std::regex start("<(?:[A-Za-z0-9_]+:)?" + name + "[\\s/>]");
    return static_cast<size_t>(
        std::distance(std::sregex_iterator(body.begin(), body.end(), start), std::sregex_iterator()));
}

std::string gzip_reply(const std::string &document)
{
    return "{\"soap_return_b64\": \"" + fake_kdr::base64_encode(gzip(document)) + "\"}";
}

std::string gzip_body(const std::string &document)
{
    return "{\"body_b64\": \"" + fake_kdr::base64_encode(gzip(document)) + "\"}";
}

std::string gunzip64(const std::string &text)
{
    std::string bytes;
    if (!fake_kdr::base64_decode(text, &bytes))
        return "(not base64)";
    char *out = nullptr;
    int len = 0;
    if (zel_wsa_gunzip(bytes.data(), static_cast<int>(bytes.size()), &out, &len) != 0)
        return "(not gzip)";
    // Built from pointer and length, so a zero byte in the document does not cut the copy short.
    std::string r(out, static_cast<size_t>(len));
    PFM_FREE(out);
    return r;
}

void Ops::SetUpTestSuite()
{
    dir_ = new ScratchDir();
    // The authority is made from the directory's path, so the directory comes first here and is
    // deleted last.
    ca_ = new fake_kdr::TestCa(fake_kdr::FakeKdr::make_test_ca(dir_->path()));
    tls_ = new fake_kdr::FakeKdr();
    plain_ = new fake_kdr::FakeKdr();
    fake_kdr::Options tls;
    tls.tls_cert = ca_->server_pem;
    tls.tls_key = ca_->server_key;
    // A failure stops the chain and is only recorded; SetUp asserts it for each test.
    started_ = ca_->ok && tls_->start(tls) && plain_->start();
}

void Ops::TearDownTestSuite()
{
    delete tls_;
    delete plain_;
    delete ca_;
    delete dir_;
}

void Ops::SetUp()
{
    ASSERT_TRUE(started_) << "the fake KDR service did not start";
    clear_settings();
    install_test_key(install_);
    std::filesystem::create_directories(install_.file("all/certificate"));
    // The test authority becomes the certificate bundle of the install directory that
    // PFM_INSTALL_PATH names below.
    write_file(install_.file("all/certificate/cacerts.pem"), read_file(ca_->ca_pem));
    set_env("PFM_INSTALL_PATH", install_.path().c_str());
    set_env("KDR_SERVICE_TIMEOUT", "10");
    set_env("PFM_CUSTOMER", nullptr);
    soap_wire::use_namespace_settings();
    clear_log();
}

void Ops::TearDown() { zel__wsa_close(); }

void Ops::start(Mode mode, const char *version)
{
    mode_ = mode;
    ASSERT_TRUE(fake().reset());
    on_op("getVersion", "{\"soap_return\": [" + fake_kdr::json_quote(version) + "]}");
    const bool direct = mode == Mode::Direct;
    set_env("KDR_DIRECT_CONNECTION", direct ? "YES" : nullptr);
    set_env("KDR_SERVICE_HOST", ((direct ? "localhost:" : "127.0.0.1:") +
                                 std::to_string(fake().port()))
                                    .c_str());
    ASSERT_EQ(zel__wsa_init(install_.file("comm").c_str(), 0), 0);
    char *text = nullptr;
    ASSERT_EQ(zel__wsa_get_version(&text), 0);
    ASSERT_STREQ(text, version);
    PFM_FREE(text);
    // Taken after the version check, so neither the handshake nor that call appears in sent().
    // Tests move the mark forward to look at a later call alone.
    mark_ = fake().requests().size();
    clear_log();
}

void Ops::on_op(const std::string &op, const std::string &response, int times)
{
    // Only the operation name is quoted; response goes in as it is and must already be a JSON
    // value.
    ASSERT_TRUE(fake().script("{\"match\": {\"op\": " + fake_kdr::json_quote(op) +
                              "}, \"times\": " + std::to_string(times) +
                              ", \"response\": " + response + "}"));
}

void Ops::on_path(const std::string &path, const std::string &response, int times)
{
    ASSERT_TRUE(fake().script("{\"match\": {\"path\": " + fake_kdr::json_quote(path) +
                              "}, \"times\": " + std::to_string(times) +
                              ", \"response\": " + response + "}"));
}

std::vector<fake_kdr::FakeRequest> Ops::sent(bool with_versions)
{
    std::vector<fake_kdr::FakeRequest> all = fake().requests();
    std::vector<fake_kdr::FakeRequest> r;
    for (size_t i = mark_; i < all.size(); ++i)
        if (with_versions || all[i].op != "getVersion")
            r.push_back(all[i]);
    return r;
}

int Ops::version_calls()
{
    int n = 0;
    for (const auto &r : sent(true))
        n += r.op == "getVersion";
    return n;
}

std::string Ops::raw()
{
    void *data = nullptr;
    int len = 0;
    EXPECT_EQ(zel__wsa_get_raw_data(&data, &len), 0);
    std::string r = data ? std::string(static_cast<char *>(data), static_cast<size_t>(len)) : "";
    PFM_FREE(data);
    return r;
}

std::string Ops::text_of(char *&buffer)
{
    std::string r = buffer ? buffer : "(none)";
    PFM_FREE(buffer);
    // Cleared so that the same variable can go into the next call without pointing at a released
    // block.
    buffer = nullptr;
    return r;
}

void Ops::expect_metadata_road(Mode mode, const char *op, int (*fn)(char **))
{
    start(mode, kCurrentServer);
    on_op(op, gzip_reply("<meta/>"));
    zel_wsa_clear_raw_reply();
    const long live = pfm_test_live_blocks();
    // Allocated after the live count was read, so a call that overwrites it without releasing it
    // shows up as one block too many.
    char *resp = PFM_STRDUP("held");
    ASSERT_EQ(fn(&resp), 0);
    EXPECT_EQ(text_of(resp), "<meta/>");
    std::vector<fake_kdr::FakeRequest> s = sent();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].op, op);
    EXPECT_EQ(elements(s[0].body, "param1"), std::vector<std::string>{""});
    EXPECT_EQ(raw(), gzip("<meta/>"));
    zel_wsa_clear_raw_reply();
    EXPECT_EQ(pfm_test_live_blocks(), live);
    zel__wsa_close();
}

void Ops::each_allocation_failing(const std::function<int(char **)> &run, int expected)
{
    char *resp = nullptr;
    // This first run is not measured: blocks that the library allocates once and keeps are then
    // already part of the live count.
    ASSERT_EQ(run(&resp), expected);
    text_of(resp);
    zel_wsa_clear_raw_reply();
    const long live = pfm_test_live_blocks();
    const long before = pfm_test_alloc_count();
    ASSERT_EQ(run(&resp), expected);
    const long allocations = pfm_test_alloc_count() - before;
    text_of(resp);
    zel_wsa_clear_raw_reply();
    ASSERT_EQ(pfm_test_live_blocks(), live);
    int failures = 0;
    for (long n = 1; n <= allocations; ++n) {
        pfm_test_fail_nth_alloc(static_cast<int>(n));
        const int status = run(&resp);
        // Switched back before the result is examined, so the failure cannot hit the cleanup.
        pfm_test_fail_nth_alloc(0);
        // A run may succeed in spite of the failed allocation, and then its output has to be
        // released like any other.
        if (status == 0)
            text_of(resp);
        else
            EXPECT_EQ(resp, nullptr) << n;
        zel_wsa_clear_raw_reply();
        EXPECT_EQ(pfm_test_live_blocks(), live) << n;
        // a failed version call may have left the library offline or unconnected
        zel__wsa_set_kdr_offline(0);
        zel_flags.connected = 1;
        failures += status != expected;
    }
    EXPECT_GT(failures, 0);
}

}  // namespace ops
