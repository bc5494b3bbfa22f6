// Wire shapes of the gateway2 part, package and second part services through
// their call-table adapters and an in-process transport: requests as sent,
// replies as read.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "YarrokApplicationsPackageServicesH.h"
#include "YarrokApplicationsPart2ServicesH.h"
#include "YarrokApplicationsPartServicesH.h"
#include "soap_wire.h"
#include "zel_wsa_adapters.h"

using soap_wire::WireContext;
using Declarations = std::vector<std::pair<std::string, std::string>>;

namespace {

// Namespace of the operations, and the stem of the two binding namespaces: "/", the service name
// and "Soap11Binding" or "Soap12Binding" are appended to it.
const std::string kGateway2Ns = "https://gateway2.ns.test/gateway2/services";
const std::string kXop = "http://www.w3.org/2004/08/xop/include";
// The stubs need an endpoint, but WireContext stands in for the transport, so nothing has to
// listen there.
const char *const kEndpoint = "https://127.0.0.1:443/gateway2/services/S";
// The service names double as the stems of the namespace prefixes: kPart + "1" is the prefix of
// the part service's operations.
const std::string kPart = "YarrokApplicationsPartServices";
const std::string kPackage = "YarrokApplicationsPackageServices";
const std::string kPart2 = "YarrokApplicationsPart2Services";

std::string package(const std::string &path) { return "http://" + path + ".kdr.ns.test/xsd"; }

// The declarations that open the envelope. The SOAP version changes the first two URIs and leaves
// the schema ones alone. Order counts, since the result is compared as a vector.
Declarations head(bool soap11)
{
    if (soap11)
        return {{"SOAP-ENV", "http://schemas.xmlsoap.org/soap/envelope/"},
                {"SOAP-ENC", "http://schemas.xmlsoap.org/soap/encoding/"},
                {"xsi", "http://www.w3.org/2001/XMLSchema-instance"},
                {"xsd", "http://www.w3.org/2001/XMLSchema"}};
    return {{"SOAP-ENV", "http://www.w3.org/2003/05/soap-envelope"},
            {"SOAP-ENC", "http://www.w3.org/2003/05/soap-encoding"},
            {"xsi", "http://www.w3.org/2001/XMLSchema-instance"},
            {"xsd", "http://www.w3.org/2001/XMLSchema"}};
}

// The full list expected on the envelope of service s, in the order it is sent, which is not the
// numeric order of the prefixes: the part service starts with 6, 3, 2. The other two services
// share one layout, and only the second part service has the SOAP 1.1 head.
Declarations declarations(const std::string &s)
{
    Declarations d = head(s == kPart2);
    Declarations own;
    if (s == kPart)
        own = {{s + "6", package("utils.services.domain")}, {s + "3", package("location.domain")},
               {s + "2", package("utils.domain")},          {s + "5", package("exception.domain")},
               {s + "4", package("config.domain")},         {s + "7", kGateway2Ns + "/" + s + "Soap11Binding"},
               {s + "1", kGateway2Ns},                      {s + "8", kGateway2Ns + "/" + s + "Soap12Binding"}};
    else
        own = {{s + "4", package("utils.services.domain")}, {s + "3", package("exception.domain")},
               {s + "2", package("config.domain")},         {s + "5", kGateway2Ns + "/" + s + "Soap11Binding"},
               {s + "1", kGateway2Ns},                      {s + "6", kGateway2Ns + "/" + s + "Soap12Binding"}};
    d.insert(d.end(), own.begin(), own.end());
    // The xop declaration comes last for all three services.
    d.emplace_back("xop", kXop);
    return d;
}

// <p:name>inner</p:name>
std::string el(const std::string &p, const std::string &name, const std::string &inner)
{
    // The inner text is inserted as it is, so callers pass nested elements or text that is already
    // escaped. An empty inner text gives an opening and a closing tag, unlike empty_text.
    return "<" + p + ":" + name + ">" + inner + "</" + p + ":" + name + ">";
}

// The empty text: the runtime writes it as an empty-element tag.
std::string empty_text(const std::string &p, const std::string &name)
{
    return "<" + p + ":" + name + "/>";
}

// The descriptor as the tests' calls fill it, under the service's prefixes;
// username (second part service only) last in clientDetails when given.
std::string param0(const std::string &s, const char *attachment = "xml",
                   const char *username = nullptr)
{
    // The same type has a different prefix number in each table: the descriptor is 6 and the
    // client details 4 in the part service, but 4 and 2 in the other two. These digits must agree
    // with declarations().
    const std::string rd = s + (s == kPart ? "6" : "4");
    const std::string cd = s + (s == kPart ? "4" : "2");
    std::string details = el(cd, "build", "b1") + el(cd, "transportVersion", "t2") +
                          el(cd, "version", "5.2");
    if (username)
        details += el(cd, "username", username);
    // The whole body is compared as one string, so the order of elements here is part of the
    // check. A null attachment drops its element. The four true or false values are not set by
    // descriptor_call, so they fix what the adapters send for flags left at their defaults.
    return el(s + "1", "param0",
              (attachment ? el(rd, "attachmentContentType", attachment) : std::string()) +
                  el(rd, "binaryContentType", "false") + el(rd, "clientDetails", details) +
                  el(rd, "domainType", "KDR") + el(rd, "initiator", "host") +
                  el(rd, "qZMDomain", "true") + el(rd, "kDRDomain", "false") +
                  el(rd, "xStreamContentType", "true"));
}

// Fills in the values that param0 spells out, such as "b1" and "t2", so the two have to change
// together. A null attachment matches a null attachment there.
ZelSoapCall descriptor_call(const char *attachment = "xml")
{
    ZelSoapCall call;
    call.rd.attachmentContentType = attachment;
    call.rd.build = "b1";
    call.rd.transportVersion = "t2";
    call.rd.version = "5.2";
    call.rd.domainType = "KDR";
    call.rd.initiator = "host";
    return call;
}

// Seven bytes, among them a zero and values above 0x7f, so text handling would damage them. Their
// base64 form is 12 characters long with two of padding.
const unsigned char kBytes[] = {0x1f, 0x8b, 0x08, 0x00, 0xff, 0x10, 0x41};
const char *const kBytes64 = "H4sIAP8QQQ==";
// Gives a valid pointer to go with size 0, so that an empty payload can be told from one that is
// not set.
const unsigned char kNoBytes[] = {0};

// The namespace tables are built once for the suite, before a test hands one to a WireContext.
class SoapPartsWire : public ::testing::Test {
protected:
    static void SetUpTestSuite() { soap_wire::use_namespace_settings(); }
};

// ---------------------------------------------------------------- requests

TEST_F(SoapPartsWire, AdaptersWriteTheRequestOfTheirOperation)
{
    // Prefixes of the three operation namespaces.
    const std::string p1 = kPart + "1", pk1 = kPackage + "1", p21 = kPart2 + "1";
    // Prefixes of the location and utils types, numbered as in the part service's table.
    const std::string loc = kPart + "3", utl = kPart + "2";

    // checkStatus: five flags of one Location point at one value; every field
    // gets its own copy on the wire
    const bool no = false, yes = true;
    const int site_id = 3;
    ZelLocation site;
    // The flags are pointers, where null means that the element is left out. The values pointed to
    // have to live until the adapters run in the loop below.
    site.corporate = site.local = site.remote = site.site = site.kulva = &no;
    site.id = &site_id;
    site.location = "site <a&b>";
    // Sets one flag and an empty description. The empty text is written as an empty tag, while the
    // members left null do not appear.
    ZelLocation corporate;
    corporate.corporate = &yes;
    corporate.description = "";
    ZelSoapCall check = descriptor_call();
    check.temporary_option = "include";
    check.flag1 = true;
    // The location in the middle has nothing set and still gives a param4 element, so the number
    // and order of the locations survive.
    check.locations = {site, ZelLocation(), corporate};
    // Covers a full key, an empty part number, which gives an empty tag, and a null manufacturer
    // code, whose element is left out.
    check.mpn_mcodes = {{"ACME", "74HC00"}, {"TI", ""}, {nullptr, "X1"}};
    // The expected order is that of the wire, not of the assignments above: id stands between
    // corporate and local.
    const std::string site_xml =
        el(loc, "corporate", "false") + el(loc, "id", "3") + el(loc, "local", "false") +
        el(loc, "location", "site &lt;a&amp;b&gt;") + el(loc, "remote", "false") +
        el(loc, "site", "false") + el(loc, "kulva", "false");
    // Nothing but the descriptor, and that without an attachment type. The two flags are plain
    // values, so param2 and param3 are written as false all the same.
    ZelSoapCall bare_check = descriptor_call(nullptr);

    // An attachment type other than the usual "xml" shows that the caller's value reaches the
    // request.
    ZelSoapCall status_bytes = descriptor_call("vHMZ");
    status_bytes.payload = {kBytes, sizeof kBytes};
    ZelSoapCall metadata = descriptor_call();
    metadata.strings = {""};
    ZelSoapCall find = descriptor_call();
    find.payload = {kBytes, sizeof kBytes};
    find.number = 5;  // never sent
    ZelSoapCall search = descriptor_call();
    search.strings = {"74HC<00>", "ACME"};
    search.number = 10;
    ZelSoapCall constrained = descriptor_call();
    constrained.strings = {"", "TI"};
    constrained.payload = {kBytes, sizeof kBytes};
    // Zero is a value like any other here and has to appear as param4, not be taken for unset.
    constrained.number = 0;
    ZelSoapCall no_payload = descriptor_call();

    ZelSoapCall by_name = descriptor_call();
    // The null name is skipped and the empty one kept, so four entries give three param1 elements.
    by_name.strings = {"SO8", nullptr, "", "QFP&48"};
    ZelSoapCall no_names = descriptor_call();
    ZelSoapCall package_metadata = descriptor_call();
    package_metadata.strings = {""};
    ZelSoapCall find_packages = descriptor_call();
    find_packages.payload = {kBytes, sizeof kBytes};

    ZelSoapCall packages_xml = descriptor_call();
    // The JSON array travels as a single text, so its angle brackets are escaped while its quotes
    // stay as they are.
    packages_xml.strings = {"[\"SO8\",\"QFP<48>\"]"};
    ZelSoapCall bom = descriptor_call();
    bom.payload = {kBytes, sizeof kBytes};
    ZelSoapCall empty_bom = descriptor_call();
    // Zero bytes at a valid address give an empty param1. The call no_payload, which sets no
    // payload, gives no param1 at all.
    empty_bom.payload = {kNoBytes, 0};
    // The name is set although the row below expects none: the adapter has to leave it out.
    empty_bom.rd.username = "u&1";

    // One request and the exact XML expected for it. The attachment and username are passed to
    // param0, and params holds whatever follows it inside the operation element.
    struct Case {
        const char *name;
        std::string service;
        ZelSoapStub adapter;
        const char *op;
        ZelSoapCall *call;
        std::string params;  // after param0
        const char *attachment;
        const char *username;
    } cases[] = {
        {"checkStatus", kPart, zel_soap_YarrokApplicationsPartServices_checkStatus, "checkStatus",
         &check,
         el(p1, "param1", el(utl, "temporaryOption", "include")) + el(p1, "param2", "true") +
             el(p1, "param3", "false") + el(p1, "param4", site_xml) + el(p1, "param4", "") +
             el(p1, "param4", el(loc, "corporate", "true") + empty_text(loc, "description")) +
             el(p1, "param5", el(utl, "mcode", "ACME") + el(utl, "mpn", "74HC00")) +
             el(p1, "param5", el(utl, "mcode", "TI") + empty_text(utl, "mpn")) +
             el(p1, "param5", el(utl, "mpn", "X1")),
         "xml", nullptr},
        {"checkStatus without option, locations or keys", kPart,
         zel_soap_YarrokApplicationsPartServices_checkStatus, "checkStatus", &bare_check,
         el(p1, "param2", "false") + el(p1, "param3", "false"), nullptr, nullptr},
        {"getPartsForPartsStatus", kPart,
         zel_soap_YarrokApplicationsPartServices_getPartsForPartsStatus, "getPartsForPartsStatus",
         &status_bytes, el(p1, "param1", kBytes64), "vHMZ", nullptr},
        {"getPartsForPartsStatus without payload", kPart,
         zel_soap_YarrokApplicationsPartServices_getPartsForPartsStatus, "getPartsForPartsStatus",
         &no_payload, "", "xml", nullptr},
        {"getPartMetaData: empty text", kPart,
         zel_soap_YarrokApplicationsPartServices_getPartMetaData, "getPartMetaData", &metadata,
         empty_text(p1, "param1"), "xml", nullptr},
        {"findParts: no param2", kPart, zel_soap_YarrokApplicationsPartServices_findParts,
         "findParts", &find, el(p1, "param1", kBytes64), "xml", nullptr},
        {"searchPart", kPart, zel_soap_YarrokApplicationsPartServices_searchPart, "searchPart",
         &search,
         el(p1, "param1", "74HC&lt;00&gt;") + el(p1, "param2", "ACME") + el(p1, "param3", "10"),
         "xml", nullptr},
        {"searchPartWithConstraints", kPart,
         zel_soap_YarrokApplicationsPartServices_searchPartWithConstraints,
         "searchPartWithConstraints", &constrained,
         empty_text(p1, "param1") + el(p1, "param2", "TI") + el(p1, "param3", kBytes64) +
             el(p1, "param4", "0"),
         "xml", nullptr},
        {"getGraphicsPackagesByName: array order, null left out, empty text kept", kPackage,
         zel_soap_YarrokApplicationsPackageServices_getGraphicsPackagesByName,
         "getGraphicsPackagesByName", &by_name,
         el(pk1, "param1", "SO8") + empty_text(pk1, "param1") + el(pk1, "param1", "QFP&amp;48"), "xml",
         nullptr},
        {"getGraphicsPackagesByName without names", kPackage,
         zel_soap_YarrokApplicationsPackageServices_getGraphicsPackagesByName,
         "getGraphicsPackagesByName", &no_names, "", "xml", nullptr},
        {"getGraphicsPackageMetaData: empty text", kPackage,
         zel_soap_YarrokApplicationsPackageServices_getGraphicsPackageMetaData,
         "getGraphicsPackageMetaData", &package_metadata, empty_text(pk1, "param1"), "xml",
         nullptr},
        {"findPackageNames: no param2", kPackage,
         zel_soap_YarrokApplicationsPackageServices_findPackageNames, "findPackageNames",
         &find_packages, el(pk1, "param1", kBytes64), "xml", nullptr},
        {"getPackagesAsXML: one JSON text", kPart2,
         zel_soap_YarrokApplicationsPart2Services_getPackagesAsXML, "getPackagesAsXML",
         &packages_xml, el(p21, "param1", "[\"SO8\",\"QFP&lt;48&gt;\"]"), "xml", nullptr},
        {"bomValidation", kPart2, zel_soap_YarrokApplicationsPart2Services_bomValidation,
         "bomValidation", &bom, el(p21, "param1", kBytes64), "xml", nullptr},
        {"bomValidation: 0 bytes give an empty element; no username, even when given", kPart2,
         zel_soap_YarrokApplicationsPart2Services_bomValidation, "bomValidation", &empty_bom,
         el(p21, "param1", ""), "xml", nullptr},
    };
    for (Case &c : cases) {
        SCOPED_TRACE(c.name);
        const bool soap11 = c.service == kPart2;
        // A new context for each case, so the captured request belongs to this call alone.
        WireContext wire;
        ASSERT_EQ(soap_set_namespaces(wire.get(), soap11 ? YarrokApplicationsPart2Services_namespaces
                                                  : c.service == kPart
                                                      ? YarrokApplicationsPartServices_namespaces
                                                      : YarrokApplicationsPackageServices_namespaces),
                  SOAP_OK);
        // The reply is a well-formed envelope that does not hold the operation's response. It is
        // there to let the call finish, and the adapter's status is ignored below because this
        // test looks at the request only.
        wire.reply(soap_wire::http_reply(soap_wire::envelope12("<x:none xmlns:x=\"urn:x\"/>")));
        c.adapter(wire.get(), kEndpoint, nullptr, *c.call);

        // Only the start of the value is compared, so further parameters may follow the character
        // set.
        EXPECT_EQ(wire.header("Content-Type")
                      .rfind(soap11 ? "text/xml; charset=utf-8" : "application/soap+xml; charset=utf-8", 0),
                  0u)
            << wire.header("Content-Type");
        EXPECT_EQ(wire.header("SOAPAction"), std::string("\"urn:") + c.op + "\"");
        EXPECT_EQ(soap_wire::namespace_declarations(wire.request_body()), declarations(c.service));
        // An exact match of the whole body, so an extra, missing or misplaced element fails the
        // test.
        EXPECT_EQ(soap_wire::body_content(wire.request_body()),
                  el(c.service + "1", c.op, param0(c.service, c.attachment, c.username) + c.params));
        // Null members are left out rather than marked nil, and shared pointers, like the five
        // flags of one location, are written out in full instead of as id and href references. The
        // last two entries are descriptor members that the adapters do not send, though the second
        // part service's stub can.
        for (const char *never : {"xsi:nil", " id=", "href=", "SOAP-ENV:Header", ":ip>", "kHMZXMLDomain"})
            EXPECT_EQ(wire.request_body().find(never), std::string::npos) << never;
    }
}

// A payload with a negative size, or with a size but no data, is rejected with SOAP_LENGTH before
// a byte leaves the adapter.
TEST_F(SoapPartsWire, InconsistentPayloadFailsWithoutSending)
{
    for (ZelBytes payload : {ZelBytes{kBytes, -1}, ZelBytes{nullptr, 4}}) {
        ZelSoapCall call = descriptor_call();
        call.payload = payload;
        // The five adapters that send the payload. One that takes up a payload later belongs in
        // this list too.
        for (ZelSoapStub adapter :
             {zel_soap_YarrokApplicationsPartServices_getPartsForPartsStatus,
              zel_soap_YarrokApplicationsPartServices_findParts,
              zel_soap_YarrokApplicationsPartServices_searchPartWithConstraints,
              zel_soap_YarrokApplicationsPackageServices_findPackageNames,
              zel_soap_YarrokApplicationsPart2Services_bomValidation}) {
            WireContext wire;
            // The part service's table is used for the other services' adapters as well, which is
            // enough here because no XML may be written.
            soap_set_namespaces(wire.get(), YarrokApplicationsPartServices_namespaces);
            EXPECT_EQ(adapter(wire.get(), kEndpoint, nullptr, call), SOAP_LENGTH);
            EXPECT_EQ(wire.sent(), "");
            EXPECT_FALSE(call.has_return);
        }
    }
}

// Calls the generated stub directly, because ip and kHMZXMLDomain cannot be reached through the
// adapter.
TEST_F(SoapPartsWire, ExtendedDescriptorMembersOfTheSecondPartService)
{
    using namespace YarrokApplicationsPart2Services;
    const std::string rd = kPart2 + "4", cd = kPart2 + "2";
    // The structures below hold pointers to these locals, so the locals must live until the stub
    // has returned.
    char ip[] = "10.0.0.1", user[] = "u", v[] = "v";
    bool yes = true, no = false;
    YarrokApplicationsPart2Services2__ClientDetails details;
    details.version = v;
    details.username = user;
    YarrokApplicationsPart2Services4__RequestDescriptor descriptor;
    descriptor.initiator = v;
    descriptor.ip = ip;
    descriptor.qZMDomain = &yes;
    descriptor.kHMZXMLDomain = &no;
    descriptor.kDRDomain = &yes;
    descriptor.clientDetails = &details;
    _YarrokApplicationsPart2Services1__bomValidation request;
    request.param0 = &descriptor;
    _YarrokApplicationsPart2Services1__bomValidationResponse response;
    WireContext wire;
    soap_set_namespaces(wire.get(), YarrokApplicationsPart2Services_namespaces);
    wire.reply(soap_wire::http_reply(soap_wire::envelope11("<x:none xmlns:x=\"urn:x\"/>")));
    soap_call___YarrokApplicationsPart2Services6__bomValidation(wire.get(), kEndpoint, nullptr,
                                                                &request, &response);
    // The elements follow the order of the type and not of the assignments: clientDetails is set
    // last but written first. Members left null do not appear.
    EXPECT_EQ(soap_wire::body_content(wire.request_body()),
              el(kPart2 + "1", "bomValidation",
                 el(kPart2 + "1", "param0",
                    el(rd, "clientDetails", el(cd, "version", "v") + el(cd, "username", "u")) +
                        el(rd, "initiator", "v") + el(rd, "ip", "10.0.0.1") +
                        el(rd, "qZMDomain", "true") + el(rd, "kHMZXMLDomain", "false") +
                        el(rd, "kDRDomain", "true"))));
}

// Both bindings' stubs of every operation write the same request.
TEST_F(SoapPartsWire, Soap11AndSoap12StubsWriteTheSameRequest)
{
    using namespace YarrokApplicationsPartServices;
    using namespace YarrokApplicationsPackageServices;
    using namespace YarrokApplicationsPart2Services;
    char text[] = "t";
    char *texts[] = {text};
    // Sends one request through both stubs, each with its own context, and compares the two
    // headers and the body joined by "|". The request is passed by value and then shared by both
    // calls, so a difference can only come from the stubs.
    auto same = [&](struct Namespace *table, auto stub11, auto stub12, auto request, auto response,
                    const char *name) {
        SCOPED_TRACE(name);
        std::string sent[2];
        int i = 0;
        // The braced list needs both stubs to have the same type, so the two bindings must share
        // their request and response types.
        for (auto stub : {stub11, stub12}) {
            WireContext wire;
            soap_set_namespaces(wire.get(), table);
            wire.reply(soap_wire::http_reply(soap_wire::envelope12("<x:none xmlns:x=\"urn:x\"/>")));
            stub(wire.get(), kEndpoint, nullptr, &request, &response);
            sent[i++] = wire.header("Content-Type") + "|" + wire.header("SOAPAction") + "|" +
                        wire.request_body();
        }
        EXPECT_EQ(sent[0], sent[1]);
        // Two stubs that wrote nothing would also compare equal. Looking for the operation's name
        // rules that out.
        EXPECT_NE(sent[0].find(name), std::string::npos);
    };
    // Each service has a descriptor type of its own. One member is set so that param0 has content.
    YarrokApplicationsPartServices6__RequestDescriptor part_rd;
    part_rd.initiator = text;
    YarrokApplicationsPackageServices4__RequestDescriptor package_rd;
    package_rd.initiator = text;
    YarrokApplicationsPart2Services4__RequestDescriptor part2_rd;
    part2_rd.initiator = text;
    // Works for any request type with a param0 member. The request is returned by value but keeps
    // pointing at rd, which has to outlive the call.
    auto with = [](auto request, auto *rd) {
        request.param0 = rd;
        return request;
    };
// Builds the generated names from the service S, the binding numbers and the operation. With S
// YarrokApplicationsPartServices, 7, 8 and searchPart, the stubs are
// soap_call___YarrokApplicationsPartServices7__searchPart and the same name with 8. The last
// argument is a statement run on the request r inside the lambda, before the request is handed to
// same.
#define ZEL_SAME(S, B11, B12, RD, OP, ...)                                                      \
    same(S##_namespaces, soap_call___##S##B11##__##OP, soap_call___##S##B12##__##OP,              \
         [&] {                                                                                  \
             auto r = with(_##S##1__##OP(), &RD);                                               \
             __VA_ARGS__;                                                                       \
             return r;                                                                          \
         }(),                                                                                   \
         _##S##1__##OP##Response(), #OP)
    // The trailing comma passes an empty last argument, which leaves an empty statement, so param0
    // is the only member set. The numbers 7 and 8 are those of the two binding prefixes in
    // declarations(); the other services use 5 and 6.
    ZEL_SAME(YarrokApplicationsPartServices, 7, 8, part_rd, checkStatus, );
    ZEL_SAME(YarrokApplicationsPartServices, 7, 8, part_rd, getPartsForPartsStatus, );
    ZEL_SAME(YarrokApplicationsPartServices, 7, 8, part_rd, getPartMetaData, r.param1 = text);
    ZEL_SAME(YarrokApplicationsPartServices, 7, 8, part_rd, findParts, );
    ZEL_SAME(YarrokApplicationsPartServices, 7, 8, part_rd, searchPart, r.param1 = text);
    ZEL_SAME(YarrokApplicationsPartServices, 7, 8, part_rd, searchPartWithConstraints, r.param2 = text);
    ZEL_SAME(YarrokApplicationsPackageServices, 5, 6, package_rd, findPackageNames, );
    ZEL_SAME(YarrokApplicationsPackageServices, 5, 6, package_rd, getGraphicsPackageMetaData,
             r.param1 = text);
    // An array parameter needs both its count and its pointer. The parentheses keep the two
    // assignments together as one expression.
    ZEL_SAME(YarrokApplicationsPackageServices, 5, 6, package_rd, getGraphicsPackagesByName,
             (r.__sizeparam1 = 1, r.param1 = texts));
    // This operation has no row in kAdapters, so its stubs are compared here without an adapter.
    ZEL_SAME(YarrokApplicationsPart2Services, 5, 6, part2_rd, getPartsAsXML, );
    ZEL_SAME(YarrokApplicationsPart2Services, 5, 6, part2_rd, getPackagesAsXML,
             (r.__sizeparam1 = 1, r.param1 = texts));
    ZEL_SAME(YarrokApplicationsPart2Services, 5, 6, part2_rd, bomValidation, );
#undef ZEL_SAME
}

// ------------------------------------------------------------------ replies

struct Adapter {
    // Names the response element too: response() appends "Response" to it.
    const char *op;
    ZelSoapStub adapter;
    // Must be the table of the adapter's own service, since elements are matched through it.
    struct Namespace *table;
    // The SOAP version the service speaks. It selects the envelope and content type of the reply,
    // and which of the two expected outcomes applies.
    bool soap11;
};

// Each kind of reply below is run against each of these rows, so a new adapter gets all the reply
// checks by being added here.
const Adapter kAdapters[] = {
    {"checkStatus", zel_soap_YarrokApplicationsPartServices_checkStatus,
     YarrokApplicationsPartServices_namespaces, false},
    {"getPartsForPartsStatus", zel_soap_YarrokApplicationsPartServices_getPartsForPartsStatus,
     YarrokApplicationsPartServices_namespaces, false},
    {"getPartMetaData", zel_soap_YarrokApplicationsPartServices_getPartMetaData,
     YarrokApplicationsPartServices_namespaces, false},
    {"findParts", zel_soap_YarrokApplicationsPartServices_findParts,
     YarrokApplicationsPartServices_namespaces, false},
    {"searchPart", zel_soap_YarrokApplicationsPartServices_searchPart,
     YarrokApplicationsPartServices_namespaces, false},
    {"searchPartWithConstraints", zel_soap_YarrokApplicationsPartServices_searchPartWithConstraints,
     YarrokApplicationsPartServices_namespaces, false},
    {"getGraphicsPackagesByName",
     zel_soap_YarrokApplicationsPackageServices_getGraphicsPackagesByName,
     YarrokApplicationsPackageServices_namespaces, false},
    {"getGraphicsPackageMetaData",
     zel_soap_YarrokApplicationsPackageServices_getGraphicsPackageMetaData,
     YarrokApplicationsPackageServices_namespaces, false},
    {"findPackageNames", zel_soap_YarrokApplicationsPackageServices_findPackageNames,
     YarrokApplicationsPackageServices_namespaces, false},
    {"getPackagesAsXML", zel_soap_YarrokApplicationsPart2Services_getPackagesAsXML,
     YarrokApplicationsPart2Services_namespaces, true},
    {"bomValidation", zel_soap_YarrokApplicationsPart2Services_bomValidation,
     YarrokApplicationsPart2Services_namespaces, true},
};

// The content type that goes with an envelope of the same version. The test for the other
// version's envelope turns the flag round in both places, so header and envelope still agree.
std::string content_type(bool soap11)
{
    return soap11 ? "text/xml; charset=utf-8" : "application/soap+xml; charset=utf-8";
}

std::string envelope(bool soap11, const std::string &body)
{
    return soap11 ? soap_wire::envelope11(body) : soap_wire::envelope12(body);
}

// The prefix r differs from those of the namespace tables, so a reply is understood only if the
// reader goes by the URI. An empty inner text gives a response without a return value.
std::string response(const std::string &op, const std::string &inner)
{
    return "<r:" + op + "Response xmlns:r=\"" + kGateway2Ns + "\">" + inner + "</r:" + op +
           "Response>";
}

// The return value as an MTOM part, as the server sends large documents.
std::string mtom_reply(bool soap11, const std::string &op, const std::string &bytes)
{
    // The envelope's own type appears twice in the message, as the type of the root part and as
    // start-info, because the part itself is labelled application/xop+xml.
    const std::string type = soap11 ? "text/xml" : "application/soap+xml";
    const std::string root = envelope(
        soap11, response(op, "<r:return><xop:Include xmlns:xop=\"" + kXop +
                                 "\" href=\"cid:part1@kdr.test\"/></r:return>"));
    // The document goes in as raw bytes, not base64. The line break before each boundary belongs
    // to the boundary, so it is not part of the document.
    return soap_wire::http_reply(
        "--MIME_boundary\r\nContent-Type: application/xop+xml; charset=UTF-8; type=\"" + type +
            "\"\r\nContent-Transfer-Encoding: binary\r\nContent-ID: <root@kdr.test>\r\n\r\n" +
            root +
            "\r\n--MIME_boundary\r\nContent-Type: application/octet-stream\r\n"
            "Content-Transfer-Encoding: binary\r\nContent-ID: <part1@kdr.test>\r\n\r\n" +
            bytes + "\r\n--MIME_boundary--\r\n",
        "multipart/related; boundary=\"MIME_boundary\"; type=\"application/xop+xml\"; "
        "start=\"<root@kdr.test>\"; start-info=\"" + type + "\"");
}

// The reason is inserted as it is, so the caller escapes it. The versions differ in shape: SOAP
// 1.1 has faultcode and faultstring without a prefix, while SOAP 1.2 nests the text in Reason and
// Text. Both are sent with HTTP status 500.
std::string fault_reply(bool soap11, const std::string &reason)
{
    if (soap11)
        return soap_wire::http_reply(
            soap_wire::envelope11("<env:Fault><faultcode>env:Server</faultcode><faultstring>" +
                                  reason + "</faultstring><detail><e:Exception xmlns:e=\"" +
                                  kGateway2Ns + "\">x</e:Exception></detail></env:Fault>"),
            content_type(true), 500);
    return soap_wire::http_reply(
        soap_wire::envelope12("<env:Fault><env:Code><env:Value>env:Receiver</env:Value></env:Code>"
                              "<env:Reason><env:Text xml:lang=\"en\">" + reason +
                              "</env:Text></env:Reason></env:Fault>"),
        content_type(false), 500);
}

// Runs each kind of reply through each adapter and checks the status, has_return and the returned
// bytes together.
TEST_F(SoapPartsWire, AdaptersReadTheirDocument)
{
    // Chosen to upset a careless reader: a zero byte, a line break followed by "--MIME", which
    // begins like the boundary of the MTOM reply, and characters that XML would escape. The length
    // of 16 is given because of the zero.
    const std::string bytes("\x1f\x8b\x00\xff\r\n--MIME\x01<&>", 16);
    // The same 16 bytes in base64, for the replies that carry the document inline.
    const std::string bytes64 = "H4sA/w0KLS1NSU1FATwmPg==";
    // Escaped for use inside the XML. The check at the end expects the plain form, "bad <name>".
    const std::string reason = "com.kulva.kdr.x.SomeException: bad &lt;name&gt;";
    // Bytes, Empty and Absent are successful calls: with a document, with an empty return element,
    // and with no return element. Fault is a failure whose text must be readable, and Fails is a
    // failure where just the status and the cleared result are checked.
    enum Outcome { Bytes, Empty, Absent, Fault, Fails };
    struct Kind {
        const char *name;
        // A plain function pointer, so the lambdas below cannot capture anything. They all receive
        // both forms of the document and the reason, and use what they need.
        std::string (*reply)(const Adapter &, const std::string &bytes64, const std::string &bytes,
                             const std::string &reason);
        Outcome outcome;
        Outcome soap11_outcome;  // for the second part service
    } kinds[] = {
        {"inline",
         [](const Adapter &a, const std::string &b64, const std::string &, const std::string &) {
             return soap_wire::http_reply(
                 envelope(a.soap11, response(a.op, "<r:return>" + b64 + "</r:return>")),
                 content_type(a.soap11));
         },
         Bytes, Bytes},
        {"MTOM xop:Include",
         [](const Adapter &a, const std::string &, const std::string &b, const std::string &) {
             return mtom_reply(a.soap11, a.op, b);
         },
         Bytes, Bytes},
        {"first return kept, other children skipped",
         [](const Adapter &a, const std::string &b64, const std::string &, const std::string &) {
             // The second return decodes to three zero bytes, so the comparison would show it if
             // it replaced the first.
             return soap_wire::http_reply(
                 envelope(a.soap11, response(a.op, "<r:note>n</r:note><r:return>" + b64 +
                                                       "</r:return><r:return>AAAA</r:return>")),
                 content_type(a.soap11));
         },
         Bytes, Bytes},
        {"empty return",
         [](const Adapter &a, const std::string &, const std::string &, const std::string &) {
             return soap_wire::http_reply(envelope(a.soap11, response(a.op, "<r:return/>")),
                                          content_type(a.soap11));
         },
         Empty, Empty},
        {"no return",
         [](const Adapter &a, const std::string &, const std::string &, const std::string &) {
             return soap_wire::http_reply(envelope(a.soap11, response(a.op, "")),
                                          content_type(a.soap11));
         },
         Absent, Absent},
        {"fault",
         [](const Adapter &a, const std::string &, const std::string &, const std::string &r) {
             return fault_reply(a.soap11, r);
         },
         Fault, Fault},
        {"the other SOAP version's envelope",
         [](const Adapter &a, const std::string &b64, const std::string &, const std::string &) {
             // Envelope and content type are both switched, so this is a consistent reply of the
             // other version and not a mixed one.
             return soap_wire::http_reply(
                 envelope(!a.soap11, response(a.op, "<r:return>" + b64 + "</r:return>")),
                 content_type(!a.soap11));
         },
         Fails, Bytes},  // a SOAP 1.1 service accepts SOAP 1.2, not the reverse
    };
    for (const Kind &k : kinds) {
        for (const Adapter &a : kAdapters) {
            SCOPED_TRACE(std::string(k.name) + ": " + a.op);
            WireContext wire;
            ASSERT_EQ(soap_set_namespaces(wire.get(), a.table), SOAP_OK);
            wire.reply(k.reply(a, bytes64, bytes, reason));
            ZelSoapCall call = descriptor_call();
            // Leftovers of an earlier call are put in on purpose. An adapter that forgets to clear
            // them fails the checks for Fault, Fails, Empty and Absent.
            call.return_bytes = {kBytes, 1};
            call.has_return = true;
            const int status = a.adapter(wire.get(), kEndpoint, nullptr, call);
            const Outcome outcome = a.soap11 ? k.soap11_outcome : k.outcome;
            if (outcome == Fault || outcome == Fails) {
                EXPECT_NE(status, SOAP_OK);
                EXPECT_FALSE(call.has_return);
                EXPECT_EQ(call.return_bytes.data, nullptr);
                if (outcome == Fault) {
                    // This status would mean that the fault was read as an unexpected element
                    // instead of being recognised as a fault.
                    EXPECT_NE(status, SOAP_TAG_MISMATCH);
                    const char **text = soap_faultstring(wire.get());
                    // Checked with an assertion because the next line reads through both pointers.
                    ASSERT_TRUE(text != nullptr && *text != nullptr);
                    EXPECT_STREQ(*text, "com.kulva.kdr.x.SomeException: bad <name>");
                }
                // The checks below apply to successful calls only.
                continue;
            }
            ASSERT_EQ(status, SOAP_OK);
            // A missing return is still a success: the status is SOAP_OK and has_return alone
            // reports it.
            EXPECT_EQ(call.has_return, outcome != Absent);
            if (outcome == Bytes) {
                ASSERT_NE(call.return_bytes.data, nullptr);
                // The size is passed along because the document has a zero as its third byte, and
                // a plain C string would end there.
                EXPECT_EQ(std::string(reinterpret_cast<const char *>(call.return_bytes.data),
                                      call.return_bytes.size),
                          bytes);
            } else {
                // Empty and Absent both leave a null pointer and size 0, so callers have to look
                // at has_return to tell them apart.
                EXPECT_EQ(call.return_bytes.data, nullptr);
                EXPECT_EQ(call.return_bytes.size, 0);
            }
        }
    }
}

}  // namespace
