// Settings that do not read, texts at their bounds, and version texts of
// other shapes: each gives a clear status or a defined value, never a cut
// text or a vanished limit.
#include <string>

#include <gtest/gtest.h>

#include "pfm_test.h"
#include "support.h"
#include "zel_wsa_internal.h"

namespace {
class Settings : public ::testing::Test {
protected:
    ScratchDir dir;
    void SetUp() override
    {
        clear_settings();
        install_test_key(dir);
        set_env("PFM_INSTALL_PATH", dir.path().c_str());
        clear_log();
    }
    void TearDown() override { zel__wsa_close(); }
};
}  // namespace

TEST_F(Settings, DescriptorUrlsFitOrAreRefusedWhole)
{
    const std::string longest = "/kdrservices/rest/parts/temporaryByPackage";
    for (size_t host_length : {457u, 458u, 459u, 460u}) {
        SCOPED_TRACE(host_length);
        const std::string host(host_length, 'h');
        set_env("KDR_SERVICE_HOST", (host + ":8090").c_str());
        ASSERT_EQ(zel__wsa_init(nullptr, 0), 0);
        clear_log();
        ConnectionDescriptor cd;
        const int status = zel__wsa_get_connection_descriptor(&cd);
        // "http://" host ":8090" and the longest path within 512 characters
        const bool fits = 7 + host_length + 5 + longest.size() <= 512;
        if (fits) {
            ASSERT_EQ(status, 0);
            EXPECT_EQ(std::string(cd.temporary_by_package_url),
                      "http://" + host + ":8090" + longest);
        } else {
            EXPECT_EQ(status, ZEL_BAD_ARG);
            EXPECT_STREQ(cd.temporary_by_package_url, "");
            EXPECT_STREQ(cd.parts_as_xml_url, "");
            EXPECT_NE(log_text().find("too long for a service URL"), std::string::npos);
        }
    }
}
