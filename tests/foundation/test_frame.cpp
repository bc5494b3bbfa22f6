// Call frame: lookup by call id and mode, endpoints, per-call settings, the
// mapping of gSOAP statuses and server exceptions, and the report.
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "stdsoap2.h"
#include "support.h"
#include "zel_wsa_adapters.h"
#include "zel_wsa_internal.h"

namespace {
// Drives call lookup, endpoint building, status mapping and error reporting through the
// process-wide state that they share: `soap_descriptor`, `zel_flags` and `server_descriptor`. A
// test first sets the KDR variables, then runs `zel__wsa_init`, and only then calls the function
// under test, running init again after changing the mode or host. Lookup by call id picks a row,
// takes the side that the mode selects and fills in an endpoint text and a stub. The mapping tests
// leave a fault on the descriptor, map a status, and then compare the returned code with the log
// and the report file. TearDown closes the library after each test, so the next one starts with
// its own init.
class Frame : public ::testing::Test {
protected:
    // Destroyed after TearDown has run, so the library is closed while its key file and report
    // directory still exist.
    ScratchDir dir;
    // Path without its suffix: the library adds ".kdr", so a test that reads or removes the file
    // has to add it too.
    std::string report;
    // The clearing has to come first, because install_test_key points settings at the new key file
    // and a later clear would wipe them. The log is emptied last, so that no setup message can
    // satisfy a log check.
    void SetUp() override
    {
        clear_settings();
        install_test_key(dir);
        set_env("PFM_INSTALL_PATH", dir.path().c_str());
        report = dir.file("comm");
        clear_log();
    }
    void TearDown() override { zel__wsa_close(); }

    // Other variables a test needs must be set before this call. A failed ASSERT in here leaves
    // only this helper, not the calling test.
    void init_normal(const char *host = "kdr.example:8090")
    {
        set_env("KDR_SERVICE_HOST", host);
        ASSERT_EQ(zel__wsa_init(report.c_str(), 0), 0);
    }
    // Tests count on a report that does not exist reading as the empty string.
    std::string report_text() { return read_file(report + ".kdr"); }
    // Leaves the fault text on the shared descriptor, where the mapping looks for it. The status
    // returned by the gSOAP call is dropped, since each test passes a status of its own choice to
    // the mapping.
    void put_fault(const char *fault_string)
    {
        soap_set_receiver_error(&soap_descriptor, fault_string, "detail text", SOAP_FAULT);
    }
};
}  // namespace

// Tries both ends of the id range, 23 being one past the id 22 used elsewhere, and then each
// missing output pointer with the valid id 0.
TEST_F(Frame, LookupRefusesIdsOutsideTheTable)
{
    init_normal();
    char *endpoint = nullptr;
    ZelSoapStub stub = nullptr;
    EXPECT_EQ(zel_wsa_resolve_call(23, &endpoint, &stub), ZEL_BAD_ARG);
    EXPECT_EQ(zel_wsa_resolve_call(-1, &endpoint, &stub), ZEL_BAD_ARG);
    // Checked before the null-pointer calls: the two refused ids must not have written an
    // endpoint.
    EXPECT_EQ(endpoint, nullptr);
    EXPECT_EQ(zel_wsa_resolve_call(0, nullptr, &stub), ZEL_BAD_ARG);
    EXPECT_EQ(zel_wsa_resolve_call(0, &endpoint, nullptr), ZEL_BAD_ARG);
}

TEST_F(Frame, SidesWithoutClientPerMode)
{
    // sides that no client serves, whatever is built
    init_normal();
    char *endpoint = nullptr;
    ZelSoapStub stub = nullptr;
    for (int id : {9, 22})
        EXPECT_EQ(zel_wsa_resolve_call(id, &endpoint, &stub), ZEL_NO_NORMAL_CLIENT) << id;
    // The host from init_normal stays in the environment, so the second init changes only the mode
    // and drops the report path.
    set_env("KDR_DIRECT_CONNECTION", "YES");
    ASSERT_EQ(zel__wsa_init(nullptr, 0), 0);
    for (int id : {1, 7, 14, 15, 16, 17, 18, 19, 20, 21})
        EXPECT_EQ(zel_wsa_resolve_call(id, &endpoint, &stub), ZEL_NO_DIRECT_CLIENT) << id;
    // Both loops share these two variables, so still being null shows that none of the refused
    // lookups wrote to them.
    EXPECT_EQ(endpoint, nullptr);
    EXPECT_EQ(stub, nullptr);
}

// Looks up call id 0 once in each mode. Besides the two outputs, a lookup changes the shared
// descriptor, so namespaces, user, host, port and timeouts are checked there.
TEST_F(Frame, LookupInstallsTheServiceOfTheModeSide)
{
    set_env("KDR_SCHEMA_NS_ROOT", "http://schemas.kdr.test");
    set_env("KDR_GATEWAY2_NS_HOST", "gateway2.kdr.test");
    set_env("KDR_LEGACY_NS_HOST", "gateway.kdr.test");
    set_env("KDR_SERVICE_TIMEOUT", "17");
    init_normal();
    char *endpoint = nullptr;
    ZelSoapStub stub = nullptr;
    ASSERT_EQ(zel_wsa_resolve_call(0, &endpoint, &stub), 0);
    EXPECT_NE(stub, nullptr);
    EXPECT_STREQ(endpoint, "http://kdr.example:8090/gateway/services/QZMConfigurationManager");
    EXPECT_EQ(soap_descriptor.namespaces, web_service_table[0].namespaces);
    EXPECT_STREQ(soap_descriptor.userid, "kulva");
    // In normal mode the text "kdr.example:8090" is split at the colon, giving this host and the
    // port 8090 as a number.
    EXPECT_STREQ(soap_descriptor.host, "kdr.example");
    EXPECT_EQ(soap_descriptor.port, 8090);
    // The one setting of 17 has to reach all three timeouts.
    EXPECT_EQ(soap_descriptor.recv_timeout, 17);
    EXPECT_EQ(soap_descriptor.send_timeout, 17);
    EXPECT_EQ(soap_descriptor.connect_timeout, 17);
    // Kept for comparison, since the same call id must give a different stub in direct mode.
    ZelSoapStub legacy = stub;

    set_env("KDR_DIRECT_CONNECTION", "YES");
    ASSERT_EQ(zel__wsa_init(report.c_str(), 0), 0);
    ASSERT_EQ(zel_wsa_resolve_call(0, &endpoint, &stub), 0);
    EXPECT_NE(stub, legacy);
    // before the handshake splits it, the direct mode's host text is whole
    EXPECT_STREQ(endpoint,
                 "https://kdr.example:8090:443/gateway2/services/YarrokApplicationsServices");
    // Index 7 is the first service of the second gateway; indexes 0 to 6 belong to the legacy one.
    EXPECT_EQ(soap_descriptor.namespaces, web_service_table[7].namespaces);
    PFM_FREE(endpoint);
}

// Checks the static table row by row, because lookup relies on unique ids and on service indexes
// that fit the side they stand on.
TEST_F(Frame, TableShape)
{
    int seen[ZEL_CALL_COUNT] = {};
    for (const ZelCallRow &r : soap_call_table) {
        // The range checks are ASSERTs because the id is used as an index into `seen` right after
        // them.
        ASSERT_GE(r.call_id, 0);
        ASSERT_LT(r.call_id, ZEL_CALL_COUNT);
        ++seen[r.call_id];
        for (const ZelCallSide *s : {&r.legacy, &r.gateway2}) {
            EXPECT_GE(s->service, -1);
            EXPECT_LT(s->service, ZEL_SERVICE_COUNT);
            // Service -1 marks a side that has no client, and such a side must not carry a stub
            // either.
            if (s->service < 0) {
                EXPECT_EQ(s->stub, nullptr);
            }
        }
        if (r.legacy.service >= 0) {
            EXPECT_LE(r.legacy.service, 6) << r.call_id;
        }
        if (r.gateway2.service >= 0) {
            EXPECT_GE(r.gateway2.service, 7) << r.call_id;
        }
    }
    // A missing id would leave 0 here and a duplicated one 2, so both mistakes show up.
    for (int id = 0; id < ZEL_CALL_COUNT; ++id)
        EXPECT_EQ(seen[id], 1) << id;
}

TEST_F(Frame, LookupGoesByCallIdWhateverTheRowOrder)
{
    // bomValidation, call id 22, sits between ids 7 and 8 in the table: the
    // lookup must still find it by its id, on the second part service.
    set_env("KDR_SCHEMA_NS_ROOT", "http://schemas.kdr.test");
    set_env("KDR_GATEWAY2_NS_HOST", "gateway2.kdr.test");
    set_env("KDR_DIRECT_CONNECTION", "YES");
    set_env("KDR_SERVICE_HOST", "kdr.example");
    ASSERT_EQ(zel__wsa_init(report.c_str(), 0), 0);
    // A null service marks a call that direct mode must refuse. Ids 7, 22 and 8 are neighbours in
    // the table, so a lookup that used the id as a row position would return the wrong stub for
    // one of them.
    struct {
        int call_id;
        const char *service;
        ZelSoapStub stub;
    } cases[] = {
        {22, "YarrokApplicationsPart2Services", zel_soap_YarrokApplicationsPart2Services_bomValidation},
        {8, "YarrokApplicationsPackageServices",
         zel_soap_YarrokApplicationsPackageServices_getGraphicsPackagesByName},
        {7, nullptr, nullptr},
    };
    for (const auto &c : cases) {
        char *endpoint = nullptr;
        ZelSoapStub stub = nullptr;
        const int status = zel_wsa_resolve_call(c.call_id, &endpoint, &stub);
        if (c.service == nullptr) {
            EXPECT_EQ(status, ZEL_NO_DIRECT_CLIENT) << c.call_id;
            continue;
        }
        ASSERT_EQ(status, 0) << c.call_id;
        // The host is given without a port here, so ":443" is added once: "kdr.example" becomes
        // "kdr.example:443".
        EXPECT_EQ(std::string(endpoint),
                  std::string("https://kdr.example:443/gateway2/services/") + c.service);
        EXPECT_EQ(stub, c.stub) << c.call_id;
        PFM_FREE(endpoint);
    }
}

// Calls the two endpoint builders directly with service indexes, not call ids. Both work after a
// normal init, so the choice between them is made by the lookup and not by the builders.
TEST_F(Frame, EndpointTexts)
{
    init_normal();
    char *endpoint = nullptr;
    zel_wsa_legacy_endpoint(0, &endpoint);
    ASSERT_NE(endpoint, nullptr);
    EXPECT_STREQ(endpoint, "http://kdr.example:8090/gateway/services/QZMConfigurationManager");
    zel_wsa_legacy_endpoint(6, &endpoint);
    EXPECT_STREQ(endpoint, "http://kdr.example:8090/gateway/services/ManufacturerAliasesManager");
    zel_wsa_gateway2_endpoint(11, &endpoint);
    EXPECT_STREQ(endpoint, "https://kdr.example:8090/gateway2/services/YarrokApplicationsPart2Services");
    // Set straight on the shared flags, without a new init: the scheme is chosen when the endpoint
    // is built, and changes from https to http.
    zel_flags.use_http_protocol = 1;
    zel_wsa_gateway2_endpoint(7, &endpoint);
    EXPECT_STREQ(endpoint, "http://kdr.example:8090/gateway2/services/YarrokApplicationsServices");
    // Index 12 is one past the last service, 11, and -1 is the mark for a side without a client;
    // neither may be used to build an endpoint.
    EXPECT_EQ(zel_wsa_gateway2_endpoint(12, &endpoint), ZEL_BAD_ARG);
    EXPECT_EQ(zel_wsa_legacy_endpoint(-1, &endpoint), ZEL_BAD_ARG);
    PFM_FREE(endpoint);
}

// Port 0 counts as no port for the legacy gateway, which then logs the failure and leaves the
// endpoint null.
TEST_F(Frame, LegacyEndpointNeedsHostAndPort)
{
    init_normal("kdr.example:0");
    char *endpoint = nullptr;
    EXPECT_EQ(zel_wsa_legacy_endpoint(0, &endpoint), ZEL_NO_CONNECTION);
    EXPECT_NE(log_text().find("No connection to KDR service."), std::string::npos);
    EXPECT_EQ(endpoint, nullptr);
    // the second gateway accepts port 0
    zel_wsa_gateway2_endpoint(7, &endpoint);
    ASSERT_NE(endpoint, nullptr);
    EXPECT_STREQ(endpoint, "https://kdr.example:0/gateway2/services/YarrokApplicationsServices");
    PFM_FREE(endpoint);
}

// The bound covers host and port together: 107 characters plus ":443" make 111 and pass, while 108
// plus 4 make 112 and are refused.
TEST_F(Frame, Gateway2HostPortBound)
{
    set_env("KDR_DIRECT_CONNECTION", "YES");
    std::string h(107, 'h');  // with ":443" 111 characters: fits
    set_env("KDR_SERVICE_HOST", h.c_str());
    ASSERT_EQ(zel__wsa_init(nullptr, 0), 0);
    char *endpoint = nullptr;
    zel_wsa_gateway2_endpoint(7, &endpoint);
    ASSERT_NE(endpoint, nullptr);
    PFM_FREE(endpoint);
    // Reset so that the last check can tell whether the refused call wrote anything.
    endpoint = nullptr;
    set_env("KDR_SERVICE_HOST", (h + "h").c_str());
    ASSERT_EQ(zel__wsa_init(nullptr, 0), 0);
    EXPECT_EQ(zel_wsa_gateway2_endpoint(7, &endpoint), ZEL_BAD_ARG);
    EXPECT_EQ(endpoint, nullptr);
}

TEST_F(Frame, StatusMappingTable)
{
    init_normal();
    // The rows sit on the edges between groups: 53 and 99 are communication failures while 54 and
    // 98 are bad arguments, and -1 is known while -2 is not.
    struct {
        int status;
        int code;
        bool report;
    } cases[] = {
        {0, 0, false},        {20, ZEL_SOAP_NO_MEMORY, true}, {21, ZEL_SOAP_NO_MEMORY, true},
        {28, ZEL_TCP_FAILURE, true}, {407, ZEL_PROXY_AUTH, true}, {-1, ZEL_COMM_FAILURE, true},
        {1, ZEL_COMM_FAILURE, true}, {5, ZEL_COMM_FAILURE, true},  {12, ZEL_COMM_FAILURE, true},
        {19, ZEL_COMM_FAILURE, true}, {22, ZEL_COMM_FAILURE, true}, {27, ZEL_COMM_FAILURE, true},
        {29, ZEL_COMM_FAILURE, true}, {46, ZEL_COMM_FAILURE, true}, {404, ZEL_COMM_FAILURE, true},
        {200, ZEL_COMM_FAILURE, true}, {500, ZEL_COMM_FAILURE, true},
        // the runtime's later transport and reply statuses
        {47, ZEL_COMM_FAILURE, true}, {48, ZEL_COMM_FAILURE, true}, {50, ZEL_COMM_FAILURE, true},
        {53, ZEL_COMM_FAILURE, true}, {99, ZEL_COMM_FAILURE, true},
        {54, ZEL_BAD_ARG, true},     {98, ZEL_BAD_ARG, true},
        {-2, ZEL_BAD_ARG, true},     {1000, ZEL_BAD_ARG, true},
    };
    for (const auto &c : cases) {
        // Removing the previous row's report makes a non-empty file proof that this status wrote
        // it.
        std::remove((report + ".kdr").c_str());
        // Status 28 clears this flag, so it is raised again for each row; otherwise the rows after
        // 28 would start at 0.
        zel_flags.connected = 1;
        EXPECT_EQ(zel_wsa_map_soap_error(c.status), c.code) << c.status;
        EXPECT_EQ(!report_text().empty(), c.report) << c.status;
        EXPECT_EQ(zel_flags.connected, c.status == 28 ? 0 : 1) << c.status;
    }
    EXPECT_NE(log_text().find("Unable to connect to KDR: for details please see - " + report +
                              ".kdr"),
              std::string::npos);
}

TEST_F(Frame, ServerExceptionsByFault)
{
    init_normal();
    const std::string part =
        "com.kulva.kdr.dao.exceptions.parts.PartMpnMcodeNoSuchEntityException";
    // The class name before the colon decides the code, and it must match in full: adding "X" to a
    // known name gives the general server error. Without a colon, or with 504 characters before
    // it, the result is still a server error but no report is written. The bare prefix counts as a
    // communication failure, and status 28 wins over any fault text.
    struct {
        int status;
        std::string fault;
        int code;
        const char *title;  // report title, or null for none
    } cases[] = {
        {12, part + ": no part ABC", ZEL_NO_SUCH_PART, nullptr},
        {5, part + ": no part ABC", ZEL_NO_SUCH_PART, nullptr},
        {1, part + ":", ZEL_NO_SUCH_PART, nullptr},
        {2, "com.kulva.kdr.domain.cc.SPException: down", ZEL_CC_SERVICE_FAILURE,
         "Server exception"},
        {12, "com.kulva.kdr.Unknown: what", ZEL_SERVER_ERROR, "Server error"},
        {12, part + "X: longer name", ZEL_SERVER_ERROR, "Server error"},
        {12, "com.kulva.kdr.no colon here", ZEL_SERVER_ERROR, nullptr},
        {12, "com.kulva.kdr." + std::string(490, 'x') + ": long", ZEL_SERVER_ERROR, nullptr},
        {12, "com.kulva.kdr.", ZEL_COMM_FAILURE, "Unable to connect to KDR"},
        {12, "java.lang.NullPointerException: x", ZEL_COMM_FAILURE, "Unable to connect to KDR"},
        {28, part + ": x", ZEL_TCP_FAILURE, "Unable to connect to KDR"},
    };
    for (const auto &c : cases) {
        std::remove((report + ".kdr").c_str());
        // Log and report are both emptied, so a title found below belongs to this row.
        clear_log();
        put_fault(c.fault.c_str());
        EXPECT_EQ(zel_wsa_map_soap_error(c.status), c.code) << c.fault;
        if (c.title) {
            EXPECT_NE(log_text().find(std::string(c.title) + ": for details"), std::string::npos)
                << c.fault;
            EXPECT_NE(report_text().find(c.fault.substr(0, 40)), std::string::npos) << c.fault;
        } else {
            EXPECT_EQ(report_text(), "") << c.fault;
        }
    }
    EXPECT_EQ(zel_wsa_map_server_exception(nullptr), ZEL_SERVER_ERROR);
    // Feeds every class name of the table back through the mapping, which catches a row that an
    // earlier one hides.
    for (const ZelServerException &row : server_exception_table)
        EXPECT_EQ(zel_wsa_map_server_exception((std::string(row.class_name) + ": m").c_str()),
                  row.code);
}

TEST_F(Frame, ReportContents)
{
    set_env("KDR_SERVICE_HOST", "h:8090");
    set_env("KDR_SERVICE_PASSWORD", "Pw-Never-In-Report");
    ASSERT_EQ(zel__wsa_init(report.c_str(), 0), 0);
    // Filled in by hand after init, as no server answers here. The server version stays unset and
    // is printed as question marks.
    server_descriptor.kdr_version = PFM_STRDUP("4.3.2");
    put_fault("com.kulva.kdr.Other: it failed");
    zel_wsa_report_error("Server error");
    std::string text = report_text();
    // host 1 + kdr version 5 + no server version: 3, plus one blank
    EXPECT_EQ(text.rfind("    COMMUNICATION ERROR REPORT FOR KDR WEB SERVICES\n", 0), 0u) << text;
    EXPECT_NE(text.find("HOST: h PORT: 8090 SERVICE VERSION ??? KDR VERSION 4.3.2\n\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("com.kulva.kdr.Other: it failed"), std::string::npos);
    EXPECT_EQ(text.find("Pw-Never-In-Report"), std::string::npos);
}

// The parent directories do not exist, so the report cannot be opened. The mapping must still
// return its own code and not one for the failed report.
TEST_F(Frame, UnwritableReportCostsALogLine)
{
    std::string bad = dir.file("missing/dir/report");
    set_env("KDR_SERVICE_HOST", "h:8090");
    ASSERT_EQ(zel__wsa_init(bad.c_str(), 0), 0);
    EXPECT_EQ(zel_wsa_map_soap_error(28), ZEL_TCP_FAILURE);
    EXPECT_NE(log_text().find("Unable to open web service report file - " + bad + ".kdr"),
              std::string::npos);
}

TEST_F(Frame, DescriptorIndexPerCallId)
{
    init_normal();
    for (int id = 0; id < ZEL_CALL_COUNT; ++id) {
        // These six ids share one descriptor, with version 2.0.0 and domain QZM; the remaining ids
        // get 1.0 and VKEMO. The fields checked after these two are the same for both.
        bool k0 = id == 2 || id == 3 || id == 6 || id == 7 || id == 11 || id == 22;
        ZelSoapDescriptor d = zel_wsa_descriptor_for(id);
        EXPECT_STREQ(d.transportVersion, k0 ? "2.0.0" : "1.0") << id;
        EXPECT_STREQ(d.domainType, k0 ? "QZM" : "VKEMO") << id;
        EXPECT_STREQ(d.attachmentContentType, "XStream");
        EXPECT_FALSE(d.binaryContentType);
        EXPECT_TRUE(d.qZMDomain);
        EXPECT_FALSE(d.kDRDomain);
        EXPECT_TRUE(d.xStreamContentType);
    }
}
