// Wire shapes of the generated service clients and their call-table adapters,
// through an in-process transport: requests as sent, replies as read.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ConfigurationManagerH.h"
#include "YarrokApplicationsManufacturerServicesH.h"
#include "YarrokApplicationsServicesH.h"
#include "soap_wire.h"
#include "zel_wsa_adapters.h"

using soap_wire::WireContext;
using Declarations = std::vector<std::pair<std::string, std::string>>;

namespace {

// Three expected declarations derive from this value: ConfigurationManager1 is bound to it as it
// stands, and the two binding namespaces append a path to it. A change here therefore moves all
// three.
const std::string kLegacyNs = "http://legacy.ns.test/kelpo/services/gateway";
const std::string kGateway2Ns = "https://gateway2.ns.test/gateway2/services";
const char *const kLegacyEndpoint = "http://127.0.0.1:8081/gateway/services/QZMConfigurationManager";

std::string package(const std::string &path) { return "http://" + path + ".kdr.ns.test/xsd"; }

// Both declaration builders start from these four entries, and the result is compared as a vector,
// position by position. They must stay first and in this order, just as they are expected on the
// wire.
const Declarations kSoap12Head = {
    {"SOAP-ENV", "http://www.w3.org/2003/05/soap-envelope"},
    {"SOAP-ENC", "http://www.w3.org/2003/05/soap-encoding"},
    {"xsi", "http://www.w3.org/2001/XMLSchema-instance"},
    {"xsd", "http://www.w3.org/2001/XMLSchema"},
};

// The numbers are deliberately not in counting order. The list follows the order expected in the
// envelope, and vector equality fails on a swapped pair as well as on a missing or repeated entry.
Declarations configuration_manager_declarations()
{
    Declarations d = kSoap12Head;
    const Declarations own = {
        {"ConfigurationManager8", package("utils.services.domain")},
        {"ConfigurationManager9", package("location.domain")},
        {"ConfigurationManager7", package("version.services.domain")},
        {"ConfigurationManager10", package("filters.domain")},
        {"ConfigurationManager6", package("config.services.domain")},
        {"ConfigurationManager3", package("version.exceptions.dao")},
        {"ConfigurationManager2", package("config.exceptions.dao")},
        {"ConfigurationManager5", package("attributes.exception.domain.dao.util")},
        {"ConfigurationManager11", package("service.exceptions.dao")},
        {"ConfigurationManager12", package("exception.domain")},
        {"ConfigurationManager13", package("config.domain")},
        {"ConfigurationManager4", package("exceptions.dao")},
        {"ConfigurationManager14", kLegacyNs + "/ConfigurationManagerSoap11Binding"},
        {"ConfigurationManager1", kLegacyNs},
        {"ConfigurationManager15", kLegacyNs + "/ConfigurationManagerSoap12Binding"},
        {"xop", "http://www.w3.org/2004/08/xop/include"},
    };
    d.insert(d.end(), own.begin(), own.end());
    return d;
}

// The parameter is the service name without a number. With YarrokApplicationsServices the first
// own entry is YarrokApplicationsServices4 and the service namespace itself is bound to
// YarrokApplicationsServices1. Again the order 4, 3, 2, 5, 1, 6 is part of what is checked.
Declarations gateway2_declarations(const std::string &s)
{
    Declarations d = kSoap12Head;
    const Declarations own = {
        {s + "4", package("utils.services.domain")},
        {s + "3", package("exception.domain")},
        {s + "2", package("config.domain")},
        {s + "5", kGateway2Ns + "/" + s + "Soap11Binding"},
        {s + "1", kGateway2Ns},
        {s + "6", kGateway2Ns + "/" + s + "Soap12Binding"},
        {"xop", "http://www.w3.org/2004/08/xop/include"},
    };
    d.insert(d.end(), own.begin(), own.end());
    return d;
}

// One element <p:name>text</p:name>, nothing when text is null.
std::string element(const std::string &p, const char *name, const char *text)
{
    // Only null drops the element; an empty string still gives an open and a close tag. The text
    // is pasted in without escaping, which is why callers pass it already escaped.
    if (text == nullptr)
        return std::string();
    return "<" + p + ":" + name + ">" + text + "</" + p + ":" + name + ">";
}

// The RequestDescriptor as param0 of service prefix s1, with the descriptor
// prefix rd and the client-details prefix cd. Texts are given as escaped.
std::string param0(const std::string &s1, const std::string &rd, const std::string &cd,
                   const char *attachment, const char *build, const char *transport,
                   const char *version, const char *domain, const char *initiator)
{
    // The members appear in the exact order in which the body is compared. The clientDetails
    // wrapper is written even when its three texts are null, so it can be empty but not absent.
    // The four booleans are fixed here as false, true, false, true, which is what a ZelSoapCall is
    // expected to send when the test leaves its flags alone, as both calls below do.
    return "<" + s1 + ":param0>" + element(rd, "attachmentContentType", attachment) +
           element(rd, "binaryContentType", "false") + "<" + rd + ":clientDetails>" +
           element(cd, "build", build) + element(cd, "transportVersion", transport) +
           element(cd, "version", version) + "</" + rd + ":clientDetails>" +
           element(rd, "domainType", domain) + element(rd, "initiator", initiator) +
           element(rd, "qZMDomain", "true") + element(rd, "kDRDomain", "false") +
           element(rd, "xStreamContentType", "true") + "</" + s1 + ":param0>";
}

std::string request_element(const std::string &s1, const std::string &op, const std::string &inner)
{
    // The inner text goes in verbatim, so an empty string gives the open and close tags of an
    // operation without parameters.
    return "<" + s1 + ":" + op + ">" + inner + "</" + s1 + ":" + op + ">";
}

// The transport version holds markup characters on purpose: t<1>&2 has to arrive as
// t&lt;1&gt;&amp;2, which shows that texts are escaped when they are written. The texts are string
// literals, so they outlive every copy of the call that the case table makes.
ZelSoapCall filled_call()
{
    ZelSoapCall call;
    call.rd.attachmentContentType = "text/xml";
    call.rd.build = "b7";
    call.rd.transportVersion = "t<1>&2";
    call.rd.version = "5.2";
    call.rd.domainType = "KDR";
    call.rd.initiator = "host";
    return call;
}

// GoogleTest runs SetUpTestSuite once, before the first test of this fixture, so the namespace
// settings are in place before a WireContext is built. A wire test written with plain TEST would
// not get them.
class SoapWire : public ::testing::Test {
protected:
    static void SetUpTestSuite() { soap_wire::use_namespace_settings(); }
};

// ---------------------------------------------------------------- requests

TEST_F(SoapWire, AdaptersWriteTheRequestOfTheirOperation)
{
    // This prefix already ends in its number, while the two below are bare service names to which
    // the cases add 1, 2 or 4.
    const std::string cm = "ConfigurationManager1";
    const std::string ya = "YarrokApplicationsServices";
    const std::string ym = "YarrokApplicationsManufacturerServices";
    ZelSoapCall nulls;  // texts null: left out; booleans always written
    // Each row ties an adapter to the namespace table of its own service. The two must belong
    // together, because the prefixes expected in the declarations and in the body are those of
    // that table. The path is the endpoint without scheme, host and port, and the action includes
    // its surrounding quotes.
    struct Case {
        const char *name;
        struct Namespace *table;
        ZelSoapStub adapter;
        const char *endpoint;
        const char *path;
        const char *action;
        ZelSoapCall call;
        Declarations declarations;
        std::string body;
    } cases[] = {
        {"legacy getVersion", ConfigurationManager_namespaces,
         zel_soap_ConfigurationManager_getVersion, kLegacyEndpoint,
         "/gateway/services/QZMConfigurationManager", "\"urn:getVersion\"", filled_call(),
         configuration_manager_declarations(),
         request_element(cm, "getVersion",
                         param0(cm, "ConfigurationManager8", "ConfigurationManager13", "text/xml",
                                "b7", "t&lt;1&gt;&amp;2", "5.2", "KDR", "host"))},
        {"legacy getUsageDescription", ConfigurationManager_namespaces,
         zel_soap_ConfigurationManager_getUsageDescription, kLegacyEndpoint,
         "/gateway/services/QZMConfigurationManager", "\"urn:getUsageDescription\"", nulls,
         configuration_manager_declarations(),
         request_element(cm, "getUsageDescription",
                         param0(cm, "ConfigurationManager8", "ConfigurationManager13", nullptr,
                                nullptr, nullptr, nullptr, nullptr, nullptr))},
        {"gateway2 getVersion", YarrokApplicationsServices_namespaces,
         zel_soap_YarrokApplicationsServices_getVersion,
         "https://127.0.0.1:443/gateway2/services/YarrokApplicationsServices",
         "/gateway2/services/YarrokApplicationsServices", "\"urn:getVersion\"", filled_call(),
         gateway2_declarations(ya),
         request_element(ya + "1", "getVersion",
                         param0(ya + "1", ya + "4", ya + "2", "text/xml", "b7", "t&lt;1&gt;&amp;2",
                                "5.2", "KDR", "host"))},
        {"gateway2 manufacturer list", YarrokApplicationsManufacturerServices_namespaces,
         zel_soap_YarrokApplicationsManufacturerServices_getAllManufacturersAsShortString,
         "http://127.0.0.1:8443/gateway2/services/YarrokApplicationsManufacturerServices",
         "/gateway2/services/YarrokApplicationsManufacturerServices",
         "\"urn:getAllManufacturersAsShortString\"", nulls, gateway2_declarations(ym),
         request_element(ym + "1", "getAllManufacturersAsShortString",
                         param0(ym + "1", ym + "4", ym + "2", nullptr, nullptr, nullptr, nullptr,
                                nullptr, nullptr))},
    };
    // Every case gets its own WireContext, so nothing sent or set for one row can show up in the
    // checks of the next.
    for (Case &c : cases) {
        SCOPED_TRACE(c.name);
        WireContext wire;
        // This is an ASSERT because the later checks mean nothing without the right table. A
        // failure here leaves the whole test, so the remaining rows are not run.
        ASSERT_EQ(soap_set_namespaces(wire.get(), c.table), SOAP_OK);
        // The reply has to be in place before the call, since the adapter sends and reads within
        // one call. Its body holds an unrelated element; the outcome of the call is not looked at,
        // only the request is.
        wire.reply(soap_wire::http_reply(soap_wire::envelope12("<x:none xmlns:x=\"urn:x\"/>")));
        // The null third argument passes no action, so the SOAPAction checked below is the one the
        // stub supplies itself.
        c.adapter(wire.get(), c.endpoint, nullptr, c.call);

        // Cutting at the first line break leaves the request line alone. It must carry just the
        // path, not the full endpoint address.
        EXPECT_EQ(wire.request_head().substr(0, wire.request_head().find("\r\n")),
                  std::string("POST ") + c.path + " HTTP/1.1");
        // Calling rfind with position 0 can match only at the start, so this is a prefix test.
        // Parameters that follow the charset are left open.
        EXPECT_EQ(wire.header("Content-Type").rfind("application/soap+xml; charset=utf-8", 0), 0u)
            << wire.header("Content-Type");
        EXPECT_EQ(wire.header("SOAPAction"), c.action);
        // The flag starts as true so that the expectation can hold only if header() writes false
        // through the pointer.
        bool compression = true;
        wire.header("Accept-Encoding", &compression);
        EXPECT_FALSE(compression) << "no compression is negotiated";
        EXPECT_EQ(soap_wire::namespace_declarations(wire.request_body()), c.declarations);
        EXPECT_EQ(soap_wire::body_content(wire.request_body()), c.body);
        // The SOAP-ENV prefix is declared in every request, so the search is for the whole element
        // name and not for the prefix.
        EXPECT_EQ(wire.request_body().find("SOAP-ENV:Header"), std::string::npos);
    }
}

// Each service has two bindings, reached through stubs whose prefixes differ only in their number,
// such as 14 and 15. The test sends one request object through both and compares what went out,
// without spelling out the expected text.
TEST_F(SoapWire, Soap11AndSoap12StubsWriteTheSameRequest)
{
    using namespace ConfigurationManager;
    using namespace YarrokApplicationsServices;
    using namespace YarrokApplicationsManufacturerServices;
    const std::string empty_reply =
        soap_wire::http_reply(soap_wire::envelope12("<x:none xmlns:x=\"urn:x\"/>"));
    // Holds copies of the compared parts, because the WireContext they come from is gone once send
    // returns.
    struct Sent {
        std::string content_type, action, body;
    };
    // The parameters are generic because each service has its own generated request and response
    // types. Both stubs of a pair must get the same endpoint, table and request object, or a
    // difference could come from the input and not from the binding.
    auto send = [&](struct Namespace *table, auto stub, auto *request, auto *response) {
        WireContext wire;
        soap_set_namespaces(wire.get(), table);
        wire.reply(empty_reply);
        stub(wire.get(), "http://127.0.0.1:8081/s", nullptr, request, response);
        return Sent{wire.header("Content-Type"), wire.header("SOAPAction"), wire.request_body()};
    };
    auto expect_same = [](const Sent &a, const Sent &b) {
        EXPECT_EQ(a.content_type, b.content_type);
        // Equality alone would also hold if both stubs had sent a SOAP 1.1 content type, so one
        // side is pinned to the SOAP 1.2 type. The comparison above carries that over to the
        // other.
        EXPECT_EQ(a.content_type.rfind("application/soap+xml", 0), 0u);
        EXPECT_EQ(a.action, b.action);
        EXPECT_EQ(a.body, b.body);
    };
    // The request structures store the addresses of these two variables, so both are declared
    // outside the blocks that use them. The text is a writable array because a string literal
    // could not be bound to a non-const pointer.
    bool yes = true;
    char text[] = "v";
    {
        // Only one text and one flag are set here; the next two blocks set a text alone and a flag
        // alone. The comparison thus covers different mixes of present and null members.
        ConfigurationManager13__ClientDetails details;
        details.version = text;
        ConfigurationManager8__RequestDescriptor rd;
        rd.clientDetails = &details;
        rd.qZMDomain = &yes;
        _ConfigurationManager1__getVersion request;
        request.param0 = &rd;
        _ConfigurationManager1__getVersionResponse response;
        // C++ leaves open which of the two sends is evaluated first. That has no effect on the
        // comparison, as each runs in its own WireContext and the shared response is not examined.
        expect_same(send(ConfigurationManager_namespaces,
                         soap_call___ConfigurationManager14__getVersion, &request, &response),
                    send(ConfigurationManager_namespaces,
                         soap_call___ConfigurationManager15__getVersion, &request, &response));
    }
    {
        YarrokApplicationsServices4__RequestDescriptor rd;
        rd.initiator = text;
        _YarrokApplicationsServices1__getVersion request;
        request.param0 = &rd;
        _YarrokApplicationsServices1__getVersionResponse response;
        expect_same(send(YarrokApplicationsServices_namespaces,
                         soap_call___YarrokApplicationsServices5__getVersion, &request, &response),
                    send(YarrokApplicationsServices_namespaces,
                         soap_call___YarrokApplicationsServices6__getVersion, &request, &response));
    }
    {
        YarrokApplicationsManufacturerServices4__RequestDescriptor rd;
        rd.kDRDomain = &yes;
        _YarrokApplicationsManufacturerServices1__getAllManufacturersAsShortString request;
        request.param0 = &rd;
        _YarrokApplicationsManufacturerServices1__getAllManufacturersAsShortStringResponse response;
        expect_same(
            send(YarrokApplicationsManufacturerServices_namespaces,
                 soap_call___YarrokApplicationsManufacturerServices5__getAllManufacturersAsShortString,
                 &request, &response),
            send(YarrokApplicationsManufacturerServices_namespaces,
                 soap_call___YarrokApplicationsManufacturerServices6__getAllManufacturersAsShortString,
                 &request, &response));
    }
}

// Covers the parameter kinds beyond the request descriptor: a counted list, a structure with
// optional members, binary data and a null parameter. All go through the stubs of binding 15 and
// are compared as literal body text.
TEST_F(SoapWire, ConfigurationServiceParametersOnTheWire)
{
    using namespace ConfigurationManager;
    const std::string p1 = "ConfigurationManager1:param1";
    char a[] = "a", b[] = "b", host[] = "h";
    // The null sits between two texts, so the expected body shows that it is skipped without
    // ending the list: three entries give two param1 elements.
    char *list[] = {a, nullptr, b};
    int zero = 0;
    bool no = false;
    // The first three bytes encode to AP8Q and the single byte 0x41 to QQ==. The leading zero byte
    // shows that the length comes from __size and not from a terminator.
    unsigned char bytes[] = {0x00, 0xff, 0x10, 0x41};
    xsd__base64Binary blob;
    blob.__ptr = bytes;
    blob.__size = sizeof bytes;

    _ConfigurationManager1__getServices services;
    services.__sizeparam1 = 3;
    services.param1 = list;
    _ConfigurationManager1__getServices no_services;
    // The pointer still refers to a filled array, so the empty body shows that the count decides
    // and not the pointer.
    no_services.__sizeparam1 = 0;
    no_services.param1 = list;
    ConfigurationManager9__Location location;
    // The members are pointers, which separates a value of zero or false from no value. Both are
    // set here and must therefore be written.
    location.id = &zero;
    location.local = &no;
    location.location = host;
    _ConfigurationManager1__getPrimaryRemoteServerDetails primary;
    primary.param1 = &location;
    // No member is set, yet param1 itself is not null, so the param1 element is expected with
    // nothing in it. Compare the bare request below, whose null param0 leaves no element at all.
    ConfigurationManager9__Location empty_location;
    _ConfigurationManager1__getSecondaryRemoteServerDetails secondary;
    secondary.param1 = &empty_location;
    _ConfigurationManager1__findServices find;
    find.param1 = &blob;
    _ConfigurationManager1__getVersion bare;  // param0 null

    // The lambdas below capture the requests and responses by reference and run later in the loop,
    // so all of them have to live until the end of the test.
    _ConfigurationManager1__getServicesResponse services_response;
    _ConfigurationManager1__getPrimaryRemoteServerDetailsResponse primary_response;
    _ConfigurationManager1__getSecondaryRemoteServerDetailsResponse secondary_response;
    _ConfigurationManager1__findServicesResponse find_response;
    _ConfigurationManager1__getVersionResponse bare_response;

    // The generated stubs take different types, so each call is wrapped in a std::function that
    // needs only the soap context.
    struct Case {
        const char *name;
        std::function<int(struct soap *)> call;
        std::string body;
    } cases[] = {
        {"list of texts: null entries left out",
         [&](struct soap *s) {
             return soap_call___ConfigurationManager15__getServices(s, kLegacyEndpoint, nullptr,
                                                                    &services, &services_response);
         },
         "<ConfigurationManager1:getServices><" + p1 + ">a</" + p1 + "><" + p1 + ">b</" + p1 +
             "></ConfigurationManager1:getServices>"},
        {"list of count 0",
         [&](struct soap *s) {
             return soap_call___ConfigurationManager15__getServices(
                 s, kLegacyEndpoint, nullptr, &no_services, &services_response);
         },
         "<ConfigurationManager1:getServices></ConfigurationManager1:getServices>"},
        {"Location members carry its own prefix; id 0 is written",
         [&](struct soap *s) {
             return soap_call___ConfigurationManager15__getPrimaryRemoteServerDetails(
                 s, kLegacyEndpoint, nullptr, &primary, &primary_response);
         },
         "<ConfigurationManager1:getPrimaryRemoteServerDetails><" + p1 +
             "><ConfigurationManager9:id>0</ConfigurationManager9:id>"
             "<ConfigurationManager9:local>false</ConfigurationManager9:local>"
             "<ConfigurationManager9:location>h</ConfigurationManager9:location></" +
             p1 + "></ConfigurationManager1:getPrimaryRemoteServerDetails>"},
        {"empty Location",
         [&](struct soap *s) {
             return soap_call___ConfigurationManager15__getSecondaryRemoteServerDetails(
                 s, kLegacyEndpoint, nullptr, &secondary, &secondary_response);
         },
         "<ConfigurationManager1:getSecondaryRemoteServerDetails><" + p1 + "></" + p1 +
             "></ConfigurationManager1:getSecondaryRemoteServerDetails>"},
        {"base64Binary inline",
         [&](struct soap *s) {
             return soap_call___ConfigurationManager15__findServices(s, kLegacyEndpoint, nullptr,
                                                                     &find, &find_response);
         },
         "<ConfigurationManager1:findServices><" + p1 + ">AP8QQQ==</" + p1 +
             "></ConfigurationManager1:findServices>"},
        {"no RequestDescriptor",
         [&](struct soap *s) {
             return soap_call___ConfigurationManager15__getVersion(s, kLegacyEndpoint, nullptr,
                                                                   &bare, &bare_response);
         },
         "<ConfigurationManager1:getVersion></ConfigurationManager1:getVersion>"},
    };
    for (Case &c : cases) {
        SCOPED_TRACE(c.name);
        WireContext wire;
        soap_set_namespaces(wire.get(), ConfigurationManager_namespaces);
        wire.reply(soap_wire::http_reply(soap_wire::envelope12("<x:none xmlns:x=\"urn:x\"/>")));
        c.call(wire.get());
        EXPECT_EQ(soap_wire::body_content(wire.request_body()), c.body);
        // An absent value is expected to be left out altogether, not sent as an element marked
        // nil. The body comparison alone would report this less clearly.
        EXPECT_EQ(wire.request_body().find("xsi:nil"), std::string::npos);
    }
}

}  // namespace
