// Every allocation of each export fails in turn: the export returns its
// allocation status, leaks nothing, loses no stored setting, and the same
// call works again once allocation is restored.
#include <sys/stat.h>

#include <cstring>
#include <functional>
#include <string>

#include <QCoreApplication>
#include <gtest/gtest.h>

#include "fake_kdr.h"
#include "pfm.h"
#include "pfm_test.h"
#include "rest_support.h"
#include "support.h"
#include "zel_kdr_record.h"
#include "zel_kdr_status.h"
#include "zel_wsa_internal.h"

using fake_kdr::FakeKdr;

namespace {
const char kVersion[] = "5.2.0-a-b-2.0";

// The status a failed allocation may give: the library's own, the platform
// layer's; on the REST road also the REST client's, the plain 2 of the
// request fill, or success when only the copy kept as the last raw reply
// failed (the call goes on without it).
bool allocation_status(int status, bool rest)
{
    return status == ZEL_NO_MEMORY || status == PFM_ERR_NOMEM ||
           (rest && (status == 2 || status == KDR_NO_MEMORY || status == 0));
}

class AllocationFailure : public ::testing::Test {
protected:
    ScratchDir dir;
    FakeKdr fake;
    fake_kdr::TestCa ca;

    void SetUp() override
    {
        clear_settings();
        install_test_key(dir);
        set_env("PFM_INSTALL_PATH", dir.path().c_str());
        set_env("KDR_SCHEMA_NS_ROOT", "http://schemas.kdr.test");
        set_env("KDR_GATEWAY2_NS_HOST", "gateway2.kdr.test");
        set_env("KDR_LEGACY_NS_HOST", "gateway.kdr.test");
        set_env("KDR_SERVICE_TIMEOUT", "10");
        set_env("PFM_USER", "tester");
        ASSERT_TRUE(fake.start());
        ASSERT_TRUE(fake.script(
            "{\"match\": {\"op\": \"getVersion\"}, \"times\": -1, \"response\": "
            "{\"soap_return\": [\"" + std::string(kVersion) + "\"]}}"));
        set_env("KDR_SERVICE_HOST", ("127.0.0.1:" + std::to_string(fake.port())).c_str());
        zel__wsa_close();
        clear_log();
    }
    void TearDown() override
    {
        pfm_test_fail_nth_alloc(0);
        zel__wsa_close();
    }
    void use_direct_mode()
    {
        mkdir(dir.file("ca").c_str(), 0700);
        ca = FakeKdr::make_test_ca(dir.file("ca"));
        ASSERT_TRUE(ca.ok);
        mkdir(dir.file("all").c_str(), 0700);
        mkdir(dir.file("all/certificate").c_str(), 0700);
        write_file(dir.file("all/certificate/cacerts.pem"), read_file(ca.ca_pem));
        set_env("KDR_DIRECT_CONNECTION", "YES");
        set_env("KDR_SERVICE_HTTP_PROTOCOL", "YES");
    }

    // prepare() sets the scene (not counted), op() is the call under test
    // and returns its status, release() frees what a successful op handed
    // out. For every allocation op makes, that allocation fails once.
    void each_allocation(const char *name, const std::function<void()> &prepare,
                         const std::function<int()> &op, const std::function<void()> &release,
                         bool rest = false)
    {
        SCOPED_TRACE(name);
        zel__wsa_close();
        const long base = pfm_test_live_blocks();
        prepare();
        const long before = pfm_test_alloc_count();
        ASSERT_EQ(op(), 0) << "the call works with every allocation";
        const long count = pfm_test_alloc_count() - before;
        release();
        zel__wsa_close();
        ASSERT_EQ(pfm_test_live_blocks(), base);
        ASSERT_GT(count, 0);

        for (long n = 1; n <= count; ++n) {
            prepare();
            pfm_test_fail_nth_alloc(static_cast<int>(n));
            const int status = op();
            pfm_test_fail_nth_alloc(0);
            EXPECT_TRUE(allocation_status(status, rest))
                << "allocation " << n << " of " << count << ": status " << status;
            if (status == 0)
                release();
            // a failed allocation of the transport versions closes the library
            if (!zel_wsa_soap_ready() && std::string(name).rfind("init", 0) != 0 &&
                std::string(name) != "connect") {
                ASSERT_EQ(zel__wsa_init(nullptr, 0), 0);
            }
            EXPECT_EQ(op(), 0) << "after allocation " << n << " failed";
            release();
            zel__wsa_close();
            EXPECT_EQ(pfm_test_live_blocks(), base) << "allocation " << n;
        }
    }
    static void init() { ASSERT_EQ(zel__wsa_init(nullptr, 0), 0); }
    static void nothing() {}
};

char *handed = nullptr;
void release_handed()
{
    PFM_FREE(handed);
    handed = nullptr;
}
}  // namespace

TEST_F(AllocationFailure, InitInBothModesAndConnect)
{
    auto op_init = [] { return zel__wsa_init(nullptr, 0); };
    each_allocation("init, normal mode", nothing, op_init, nothing);
    char host[1100];
    each_allocation("connect", nothing, [&] { return zel__wsa_connect(host); }, nothing);
    use_direct_mode();
    each_allocation("init, direct mode", nothing, op_init, nothing);
}

TEST_F(AllocationFailure, HandshakeAndVersionCalls)
{
    each_allocation("version", init, [] { return zel__wsa_get_version(&handed); },
                    release_handed);
    char info[ZEL_KDR_VERSION_INFO_SIZE];
    each_allocation("version info", init, [&] { return zel__wsa_get_kdr_version_info(info); },
                    nothing);
    char supported = 0;
    each_allocation("single step", init, [&] {
        int status = zel__wsa_single_step_validation_supported(&supported);
        return status == 0 && supported != 1 ? -1 : status;
    }, nothing);
    char text[200];
    int connected = 0;
    each_allocation("status", init, [&] {
        int status = zel__wsa_connection_status(&connected, text, sizeof text - 1);
        return status == 0 && std::strncmp(text, "Connected to", 12) != 0 ? -1 : status;
    }, nothing);
    // the settings that allocations replace survive a failure
    init();
    ASSERT_EQ(zel__wsa_get_version(&handed), 0);
    release_handed();
    for (int n = 1; n <= 3; ++n) {
        pfm_test_fail_nth_alloc(n);
        zel__wsa_get_version(&handed);
        pfm_test_fail_nth_alloc(0);
        release_handed();
        EXPECT_STREQ(server_descriptor.host_url, "127.0.0.1");
        EXPECT_STREQ(server_descriptor.kdr_version, "5.2.0");
    }
    use_direct_mode();
    set_env("KDR_SERVICE_HOST", ("127.0.0.1:" + std::to_string(fake.port())).c_str());
    each_allocation("version, direct mode", init, [] { return zel__wsa_get_version(&handed); },
                    release_handed);
}

TEST_F(AllocationFailure, DescriptorRestRoadAndRawData)
{
    ConnectionDescriptor cd;
    each_allocation("descriptor", init, [&] { return zel__wsa_get_connection_descriptor(&cd); },
                    nothing);

    ASSERT_TRUE(fake.script("{\"match\": {\"path\": \"/kdrservices/rest/packages\"}, "
                            "\"times\": -1, \"response\": {\"status\": 200, \"body\": "
                            "\"<packages/>\"}}"));
    static char names[] = "SO8";
    int length = 0;
    void *raw = nullptr;
    auto prepare_raw = [&] {
        init();
        KdrRequestRecord rec = rest_record(8);
        rec.names = names;
        ASSERT_EQ(zel_wsa_rest_raw_request(&rec, &handed, &length), 0);
        release_handed();
    };
    // the library keeps a copy of the last raw reply: measure from a state
    // that holds one
    prepare_raw();
    each_allocation("REST road", init, [&] {
        KdrRequestRecord rec = rest_record(8);
        rec.names = names;
        return zel_wsa_rest_raw_request(&rec, &handed, &length);
    }, release_handed, true);

    each_allocation("raw data", prepare_raw, [&] { return zel__wsa_get_raw_data(&raw, &length); },
                    [&] {
                        PFM_FREE(raw);
                        raw = nullptr;
                    });
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
