// The namespace settings: each service needs the schema root and the host of
// its own gateway; a call without them is refused with a clear log line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "pfm_test.h"
#include "stdsoap2.h"
#include "zel_wsa_adapters.h"
#include "zel_wsa_internal.h"

namespace {

// The numbers zel_wsa_namespaces_check() takes. As the rows below show, 0 depends on the schema
// root and the legacy host, while 7 and 8 depend on the root and the gateway2 host.
constexpr int kLegacy = 0, kApplications = 7, kManufacturers = 8;

// A null value removes the variable, whereas "" sets it to an empty text. The rows use both, and
// the check must treat both as missing.
void set(const char *name, const char *value)
{
    if (value)
        setenv(name, value, 1);
    else
        unsetenv(name);
}

// Walks the table to the entry with a null id that ends it and returns the URI of the first match.
// An unknown id gives null, which EXPECT_STREQ reports as a plain mismatch.
const char *uri_of(const struct Namespace *table, const char *id)
{
    for (; table->id; ++table)
        if (std::string(table->id) == id)
            return table->ns;
    return nullptr;
}

// Sets the three variables row by row, rebuilds the tables and asks for the status of each
// service. A missing host may block only the services that use it: without the legacy host 0 is
// refused, while 7 and 8 still pass.
TEST(SoapSettings, EachServiceNeedsItsOwnSettings)
{
    struct Case {
        const char *name;
        const char *root, *gateway2, *legacy;
        int legacy_status, applications_status, manufacturers_status;
        // The closing word "in" pins the end of the list of names, so a line naming a further
        // variable after the expected one would not match.
        std::string logged;  // text of the ERROR line, "" for none
    } cases[] = {
        {"all set", "kdr.ns.test", "g2.ns.test", "old.ns.test", 0, 0, 0, ""},
        {"no legacy host", "kdr.ns.test", "g2.ns.test", nullptr, 296001, 0, 0,
         "set KDR_LEGACY_NS_HOST in"},
        {"empty gateway2 host", "kdr.ns.test", "", "old.ns.test", 0, 296001, 296001,
         "set KDR_GATEWAY2_NS_HOST in"},
        {"no root", nullptr, "g2.ns.test", "old.ns.test", 296001, 296001, 296001,
         "set KDR_SCHEMA_NS_ROOT in"},
        {"nothing", nullptr, nullptr, nullptr, 296001, 296001, 296001,
         "set KDR_SCHEMA_NS_ROOT and KDR_LEGACY_NS_HOST in"},
    };
    pfm_test_capture_log(1);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        set("KDR_SCHEMA_NS_ROOT", c.root);
        set("KDR_GATEWAY2_NS_HOST", c.gateway2);
        set("KDR_LEGACY_NS_HOST", c.legacy);
        // Succeeds even when settings are missing; the refusal comes from the check of the single
        // service.
        ASSERT_EQ(zel_wsa_namespaces_init(), 0);
        // Cleared after the init, so the text compared below stems from the three checks of this
        // row alone.
        pfm_test_clear_log();
        EXPECT_EQ(zel_wsa_namespaces_check(kLegacy), c.legacy_status);
        EXPECT_EQ(zel_wsa_namespaces_check(kApplications), c.applications_status);
        EXPECT_EQ(zel_wsa_namespaces_check(kManufacturers), c.manufacturers_status);
        const std::string log = pfm_test_log_text();
        // With all settings present the checks must log nothing at all, not merely no error.
        if (c.logged.empty()) {
            EXPECT_EQ(log, "");
        } else {
            EXPECT_NE(log.find("ERROR"), std::string::npos) << log;
            EXPECT_NE(log.find(c.logged), std::string::npos) << log;
        }
        // The URIs are compared only for services that passed. They show where each setting goes:
        // "old.ns.test" becomes the host of the legacy gateway, and the root "kdr.ns.test" becomes
        // the tail of the schema host.
        if (c.legacy_status == 0) {
            EXPECT_STREQ(uri_of(ConfigurationManager_namespaces, "ConfigurationManager1"),
                         "http://old.ns.test/kelpo/services/gateway");
        }
        if (c.applications_status == 0) {
            EXPECT_STREQ(uri_of(YarrokApplicationsServices_namespaces, "YarrokApplicationsServices4"),
                         "http://utils.services.domain.kdr.ns.test/xsd");
        }
    }
    // Ends the capture that was switched on before the loop.
    pfm_test_capture_log(0);
}

// A second init must rebuild the tables from the current environment and not keep the values of
// the first.
TEST(SoapSettings, TablesFollowANewInit)
{
    setenv("KDR_SCHEMA_NS_ROOT", "one.test", 1);
    setenv("KDR_GATEWAY2_NS_HOST", "g.one.test", 1);
    setenv("KDR_LEGACY_NS_HOST", "l.one.test", 1);
    ASSERT_EQ(zel_wsa_namespaces_init(), 0);
    // The legacy host is deliberately left at its first value: the final check shows that the
    // legacy service stays usable.
    setenv("KDR_SCHEMA_NS_ROOT", "two.test", 1);
    setenv("KDR_GATEWAY2_NS_HOST", "g.two.test", 1);
    ASSERT_EQ(zel_wsa_namespaces_init(), 0);
    EXPECT_STREQ(uri_of(YarrokApplicationsManufacturerServices_namespaces,
                        "YarrokApplicationsManufacturerServices6"),
                 "https://g.two.test/gateway2/services/"
                 "YarrokApplicationsManufacturerServicesSoap12Binding");
    // This entry is in the legacy service's table but is built from the schema root, so it has to
    // follow the change to "two.test".
    EXPECT_STREQ(uri_of(ConfigurationManager_namespaces, "ConfigurationManager13"),
                 "http://config.domain.two.test/xsd");
    EXPECT_EQ(zel_wsa_namespaces_check(kLegacy), 0);
}

TEST(SoapSettings, ServiceWithoutClientIsAnInternalFailure)
{
    // Unknown numbers between, above and below the valid ones give the same status as missing
    // settings.
    EXPECT_EQ(zel_wsa_namespaces_check(3), 296001);
    EXPECT_EQ(zel_wsa_namespaces_check(12), 296001);
    EXPECT_EQ(zel_wsa_namespaces_check(-1), 296001);
}

}  // namespace
