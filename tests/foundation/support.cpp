/*
 * Test helpers that put a process into a known state and inspect what it leaves behind. Settings
 * travel through environment variables, which are process-wide, so whatever install_test_key sets
 * stays in force until clear_settings or another set_env call. Key and certificate files go under
 * the caller's ScratchDir.
 */
#include "support.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "fake_kdr.h"
#include "pfm.h"
#include "pfm_test.h"

void set_env(const char *name, const char *value)
{
    // Null removes the variable, whereas an empty string leaves it set but empty.
    if (value)
        setenv(name, value, 1);
    else
        unsetenv(name);
}

void clear_settings()
{
    for (const char *n :
         {"KDR_DIRECT_CONNECTION", "KDR_SERVICE_HTTP_PROTOCOL", "KDR_SERVICE_HOST",
          "KDR_SERVICE_TIMEOUT", "KDR_SERVICE_PROXY_HOST", "KDR_SERVICE_PROXY_PORT",
          "KDR_SERVICE_PROXY_USER", "KDR_SERVICE_PROXY_PASSWORD", "KDR_SERVICE_PASSWORD",
          "KDR_SERVICE_KEY_FILE", "KDR_SERVICE_KEY_NAME", "PFM_INSTALL_PATH",
          "PFM_PRODUCT_VERSION", "PFM_LOG_FILE", "PFM_CODEPAGE"})
        unsetenv(n);
}

void install_test_key(const ScratchDir &dir, unsigned char seed, const char *name)
{
    std::string blob(PFM_CYPH_KEYDATA_LEN, '\0');
    // Gives a repeatable key that differs in every byte between seeds: with seed 1, byte 0 is 1,
    // byte 1 is 32, and byte 9 wraps from 280 to 24.
    for (size_t i = 0; i < blob.size(); ++i)
        blob[i] = static_cast<char>((i * 31 + seed) & 0xff);
    write_file(dir.file("identity.key"), blob);
    set_env("KDR_SERVICE_KEY_FILE", dir.file("identity.key").c_str());
    set_env("KDR_SERVICE_KEY_NAME", name);
}

void install_test_ca(const ScratchDir &dir)
{
    std::filesystem::create_directories(dir.file("ca"));
    fake_kdr::TestCa ca = fake_kdr::FakeKdr::make_test_ca(dir.file("ca"));
    // A fatal assertion returns from this helper only; the calling test carries on unless it
    // checks for the failure.
    ASSERT_TRUE(ca.ok);
    std::filesystem::create_directories(dir.file("all/certificate"));
    std::filesystem::copy_file(ca.ca_pem, dir.file("all/certificate/cacerts.pem"),
                               std::filesystem::copy_options::overwrite_existing);
}

std::string read_file(const std::string &path)
{
    // A file that cannot be opened yields an empty string, just like an empty file.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void write_file(const std::string &path, const std::string &bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string gzip(const std::string &bytes)
{
    // The extra 1024 bytes leave room for gzip overhead when input is tiny or does not compress.
    std::string out(bytes.size() + 1024, '\0');
    int len = 0;
    int st = pfm__compress_write_gzbuffer(-1, bytes.data(), static_cast<int>(bytes.size()),
                                          static_cast<int>(out.size()), &out[0], &len);
    EXPECT_EQ(st, 0);
    out.resize(static_cast<size_t>(len));
    return out;
}

std::string log_text()
{
    pfm_test_capture_log(1);
    return pfm_test_log_text();
}

void clear_log()
{
    pfm_test_capture_log(1);
    pfm_test_clear_log();
}
