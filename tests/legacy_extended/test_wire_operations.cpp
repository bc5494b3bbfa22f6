// Every operation of the three services: the request element's name and its
// parameters in order, the same request from both bindings' stubs, and the
// response element read back.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ContentCreationManagerH.h"
#include "ExtendedPartsManagerH.h"
#include "ManufacturerAliasesManagerH.h"
#include "legacy_wire.h"

using namespace legacy_wire;
using soap_wire::WireContext;

namespace {

// No server is needed here: each request is caught by a WireContext, which also supplies the
// reply. The fixture merely puts the namespace settings in place before the first test.
class LegacyOperations : public ::testing::Test {
protected:
    static void SetUpTestSuite() { use_namespace_settings(); }
};

// Qualified names of the children of the first element of xml, in order.
std::vector<std::string> children(const std::string &xml)
{
    // The scan keeps the nesting depth and records a tag when it opens at depth 1. For
    // <a><b><c/></b><d>t</d></a>, a raises the depth to 1, b is recorded and raises it to 2, c is
    // passed over, </b> brings it back to 1, and d is recorded: the result is b, d. The markup
    // must hold no comments, CDATA or ">" inside attribute values.
    std::vector<std::string> names;
    int depth = 0;
    for (std::size_t at = xml.find('<'); at != std::string::npos; at = xml.find('<', at + 1)) {
        const std::size_t end = xml.find('>', at);
        // An unfinished tag ends the scan, and the names found so far are returned.
        if (end == std::string::npos)
            break;
        if (xml[at + 1] == '/') {
            --depth;
            continue;
        }
        // The name stops at a space, a slash or ">", so attributes and the slash of an empty
        // element are not part of it.
        const std::size_t name_end = xml.find_first_of(" />", at + 1);
        if (depth == 1)
            names.push_back(xml.substr(at + 1, name_end - at - 1));
        // An empty element has no end tag to lower the depth again, so it must not raise it.
        if (xml[end - 1] != '/')
            ++depth;
    }
    return names;
}

std::vector<std::string> expected(const std::string &service, const std::string &params)
{
    // Splits params at white space and puts the service prefix before each name: "param0 param1"
    // for kContent becomes ContentCreationManager1:param0 and ContentCreationManager1:param1.
    std::vector<std::string> names;
    std::istringstream in(params);
    for (std::string p; in >> p;)
        names.push_back(service + "1:" + p);
    return names;
}

// Runs one stub against a prepared reply. Request and Response are named by the caller, while the
// stub's type is deduced, so both bindings can share this code.
template <class Request, class Response, class Stub>
std::string send(const std::string &service, const std::string &op, Stub stub, Request &request,
                 const std::string &reply_inner, int *status, bool *has_return)
{
    WireContext wire;
    // The table must be set before the stub runs, because it supplies the prefixes for writing the
    // request and for matching the reply.
    EXPECT_EQ(soap_set_namespaces(wire.get(), table(service)), SOAP_OK);
    // The reply is queued before the call, since the stub sends and receives in one go. It is a
    // SOAP 1.2 envelope for both bindings.
    wire.reply(reply12(response(op, reply_inner)));
    Response reply;
    *status = stub(wire.get(), kEndpoint, nullptr, &request, &reply);
    *has_return = reply.return_ != nullptr;
    // Header values and body are joined by bars, so that check() can compare two whole requests
    // with one test.
    return wire.header("Content-Type") + "|" + wire.header("SOAPAction") + "|" +
           wire.request_body();
}

// Sends the same request through both stubs, requires identical output, and then examines the
// first one for both.
template <class Request, class Response, class Stub11, class Stub12>
void check(const std::string &service, const std::string &op, Stub11 stub11, Stub12 stub12,
           Request request, const std::string &params, const std::string &reply_inner)
{
    SCOPED_TRACE(service + "." + op);
    int status11 = -1, status12 = -1;
    bool return11 = false, return12 = false;
    const std::string sent11 =
        send<Request, Response>(service, op, stub11, request, reply_inner, &status11, &return11);
    const std::string sent12 =
        send<Request, Response>(service, op, stub12, request, reply_inner, &status12, &return12);
    // The comparison includes Content-Type, so the two stubs must also agree on the SOAP version
    // they announce.
    EXPECT_EQ(sent11, sent12);
    // The bars on both sides pin the whole header value, so an action that merely contains the
    // operation's name does not pass.
    EXPECT_NE(sent11.find("|\"urn:" + op + "\"|"), std::string::npos) << sent11;
    // Cuts off the header values. Without an XML declaration the search gives npos and substr
    // throws, which ends the test as a failure.
    const std::string body = soap_wire::body_content(sent11.substr(sent11.find("<?xml")));
    // A prefix test: the body must begin with the request element, and the ">" right after its
    // name leaves no room for attributes.
    EXPECT_EQ(body.rfind("<" + service + "1:" + op + ">", 0), 0u) << body;
    // Compares names and order. gSOAP leaves out an optional element whose pointer is null, so a
    // request must have every listed parameter set.
    EXPECT_EQ(children(body), expected(service, params)) << body;
    EXPECT_EQ(status11, SOAP_OK);
    EXPECT_EQ(status12, SOAP_OK);
    // The return element must have been parsed; its value is not compared.
    EXPECT_TRUE(return11);
    EXPECT_TRUE(return12);
}

// One return element for each simple result type: binary, text and boolean. The prefix r is
// declared by response().
const char *const kBytes = "<r:return>dA==</r:return>";
const char *const kText = "<r:return>x</r:return>";
const char *const kTrue = "<r:return>true</r:return>";

TEST_F(LegacyOperations, ExtendedPartsService)
{
    using namespace ExtendedPartsManager;
    // The generated structures hold pointers to writable char, so a local array is used in place
    // of a string literal.
    char t[] = "t";
    char *texts[] = {t};
    // Numbers and booleans are passed by address, since optional values are pointers and null
    // would mean absent.
    int n = 3;
    bool yes = true;
    unsigned char data[] = {'t'};
    xsd__base64Binary bin;
    bin.__ptr = data;
    bin.__size = 1;
    // Setting one field is enough, because children() looks at the parameters and not at what they
    // contain.
    ExtendedPartsManager7__RequestDescriptor rd;
    rd.initiator = t;
    ExtendedPartsManager3__TemporaryDataOption option;
    option.temporaryOption = t;
    ExtendedPartsManager4__Location location;
    location.location = t;
    ExtendedPartsManager3__MpnMcodes keys;
    // In gSOAP the __size member gives the number of elements behind the pointer that follows it.
    keys.__sizemcode = 1;
    keys.mcode = texts;
    keys.mpn = t;
    keys.exact = &yes;
#define ZEL_OP(OP, PARAMS, REPLY, ...)                                                           \
    check<_ExtendedPartsManager1__##OP, _ExtendedPartsManager1__##OP##Response>(                 \
        kExtended, #OP, soap_call___ExtendedPartsManager8__##OP,                                 \
        soap_call___ExtendedPartsManager9__##OP, [&] {                                           \
            _ExtendedPartsManager1__##OP r;                                                      \
            r.param0 = &rd;                                                                      \
            __VA_ARGS__;                                                                         \
            return r;                                                                            \
        }(),                                                                                     \
        PARAMS, REPLY)
    ZEL_OP(getPartFilterMcodeWithConstraints, "param0 param1 param2 param3 param4", kBytes,
           (r.param1 = t, r.param2 = t, r.param3 = &bin, r.param4 = &n));
    ZEL_OP(searchPartsByFilters, "param0 param1 param2", kBytes, (r.param1 = &bin, r.param2 = &n));
    ZEL_OP(searchPartFilterMcodeWithConstraints, "param0 param1 param2 param3 param4", kBytes,
           (r.param1 = t, r.param2 = t, r.param3 = &bin, r.param4 = &n));
    ZEL_OP(addTemporaryParts, "param0 param1 param2 param3 param4", kBytes,
           (r.param1 = t, r.param2 = t, r.param3 = t, r.param4 = t));
    // param4 and param5 are repeated elements. A count of 1 yields one of each, and a count of 0
    // would leave the element out and fail the comparison of names.
    ZEL_OP(checkExistence, "param0 param1 param2 param3 param4 param5", kBytes,
           (r.param1 = &option, r.param2 = &yes, r.param3 = &yes, r.__sizeparam4 = 1,
            r.param4 = &location, r.__sizeparam5 = 1, r.param5 = &keys));
    ZEL_OP(getPartWithConstraintsMcodeFilter, "param0 param1 param2 param3 param4", kBytes,
           (r.param1 = t, r.param2 = t, r.param3 = &bin, r.param4 = &n));
    ZEL_OP(getPNSMetaData, "param0 param1", kBytes, r.param1 = t);
    ZEL_OP(getPartByMcodes, "param0 param1", kBytes, (r.__sizeparam1 = 1, r.param1 = &keys));
    // One string fewer than its neighbours, so the binary value moves up to param2 and the number
    // to param3.
    ZEL_OP(searchPartWithoutMcodeWithConstraints, "param0 param1 param2 param3", kBytes,
           (r.param1 = t, r.param2 = &bin, r.param3 = &n));
    ZEL_OP(searchPartWithConstraints, "param0 param1 param2 param3 param4", kBytes,
           (r.param1 = t, r.param2 = t, r.param3 = &bin, r.param4 = &n));
    ZEL_OP(searchPart, "param0 param1 param2 param3", kBytes,
           (r.param1 = t, r.param2 = t, r.param3 = &n));
#undef ZEL_OP
}

TEST_F(LegacyOperations, ContentCreationService)
{
    using namespace ContentCreationManager;
    char t[] = "t";
    char *texts[] = {t};
    unsigned char data[] = {'t'};
    xsd__base64Binary bin;
    bin.__ptr = data;
    bin.__size = 1;
    // The type prefixes differ between services: the descriptor is number 4 here and 7 in the
    // extended-parts service.
    ContentCreationManager4__RequestDescriptor rd;
    rd.initiator = t;
    ContentCreationManager7__MpnMcode key;
    key.mcode = t;
    // The reply of getKDRRequest is a structure. Its child lies in the cc.domain namespace under a
    // prefix of its own, k, so it has to be matched by namespace and not by prefix.
    const std::string request = "<r:return><k:requestName xmlns:k=\"" + package("cc.domain") +
                                "\">n</k:requestName></r:return>";
// Same scheme as in the extended-parts test, with 10 and 11 as the binding numbers.
#define ZEL_OP(OP, PARAMS, REPLY, ...)                                                           \
    check<_ContentCreationManager1__##OP, _ContentCreationManager1__##OP##Response>(             \
        kContent, #OP, soap_call___ContentCreationManager10__##OP,                               \
        soap_call___ContentCreationManager11__##OP, [&] {                                        \
            _ContentCreationManager1__##OP r;                                                    \
            r.param0 = &rd;                                                                      \
            __VA_ARGS__;                                                                         \
            return r;                                                                            \
        }(),                                                                                     \
        PARAMS, REPLY)
    // The comma before the closing bracket passes an empty last argument, which leaves an empty
    // statement in the lambda: the descriptor is the sole parameter.
    ZEL_OP(getCreditTracking, "param0", kBytes, );
    ZEL_OP(findContentCreationKDRRequests, "param0 param1", kText, r.param1 = &bin);
    ZEL_OP(downloadCompletedKDRRequests, "param0", kText, );
    ZEL_OP(getContentCreationRequest, "param0 param1", kBytes, r.param1 = t);
    // param3 is the repeated one here and needs its count; the strings around it do not.
    ZEL_OP(createKDRRequest, "param0 param1 param2 param3 param4", kTrue,
           (r.param1 = t, r.param2 = t, r.__sizeparam3 = 1, r.param3 = &key, r.param4 = t));
    ZEL_OP(getKDRRequest, "param0 param1", request, r.param1 = t);
    ZEL_OP(addDownloadContentCreationJob, "param0 param1 param2 param3 param4", kText,
           (r.param1 = t, r.param2 = t, r.param3 = t, r.param4 = t));
    ZEL_OP(downloadKDRRequest, "param0 param1", kTrue, r.param1 = t);
    // A list of strings is a count plus an array of char pointers.
    ZEL_OP(getContentCreationRequestsByNames, "param0 param1", kBytes,
           (r.__sizeparam1 = 1, r.param1 = texts));
    ZEL_OP(getAllContentCreationRequests, "param0", kBytes, );
#undef ZEL_OP
}

TEST_F(LegacyOperations, ManufacturerAliasesService)
{
    using namespace ManufacturerAliasesManager;
    char t[] = "t";
    char *texts[] = {t};
    unsigned char data[] = {'t'};
    xsd__base64Binary bin;
    bin.__ptr = data;
    bin.__size = 1;
    ManufacturerAliasesManager4__RequestDescriptor rd;
    rd.initiator = t;
    // Prefix 5 stands for the domain.qzm namespace in this service's table.
    ManufacturerAliasesManager5__QZMManufacturerAlias alias;
    alias.name = t;
// The bindings are 11 and 12 here, because this service's own prefixes run up to 10.
#define ZEL_OP(OP, PARAMS, REPLY, ...)                                                           \
    check<_ManufacturerAliasesManager1__##OP, _ManufacturerAliasesManager1__##OP##Response>(     \
        kAliases, #OP, soap_call___ManufacturerAliasesManager11__##OP,                           \
        soap_call___ManufacturerAliasesManager12__##OP, [&] {                                    \
            _ManufacturerAliasesManager1__##OP r;                                                \
            r.param0 = &rd;                                                                      \
            __VA_ARGS__;                                                                         \
            return r;                                                                            \
        }(),                                                                                     \
        PARAMS, REPLY)
    // The operations with QZM in their names take repeated alias structures, each with a count.
    ZEL_OP(removeQZMManufacturersAlias, "param0 param1", kText,
           (r.__sizeparam1 = 1, r.param1 = &alias));
    ZEL_OP(importQZMManufacturersAlias, "param0 param1", kBytes,
           (r.__sizeparam1 = 1, r.param1 = &alias));
    ZEL_OP(checkExistence, "param0 param1", kTrue, (r.__sizeparam1 = 1, r.param1 = &alias));
    ZEL_OP(getAllManufacturersAliasAsShortString, "param0 param1", kText, r.param1 = t);
    // The customer operations take their data as one binary value, so no count is set.
    ZEL_OP(findAliasCustomer, "param0 param1", kBytes, r.param1 = &bin);
    ZEL_OP(addAliasCustomer, "param0 param1", kText, r.param1 = &bin);
    // Takes a list of strings, whereas addManufacturersAlias and updateManufacturersAlias below
    // take a binary value.
    ZEL_OP(removeManufacturersAlias, "param0 param1", kText,
           (r.__sizeparam1 = 1, r.param1 = texts));
    ZEL_OP(updateManufacturersAlias, "param0 param1", kText, r.param1 = &bin);
    ZEL_OP(addQZMManufacturersAlias, "param0 param1", kText,
           (r.__sizeparam1 = 1, r.param1 = &alias));
    ZEL_OP(addManufacturersAlias, "param0 param1", kText, r.param1 = &bin);
    ZEL_OP(updateQZMManufacturersAlias, "param0 param1", kText,
           (r.__sizeparam1 = 1, r.param1 = &alias));
    // The strings are repeated param1 elements; with one entry the request holds a single param1.
    ZEL_OP(findManufacturersAliasByGuids, "param0 param1", kBytes,
           (r.__sizeparam1 = 1, r.param1 = texts));
    ZEL_OP(findManufacturersAlias, "param0 param1", kBytes, r.param1 = &bin);
#undef ZEL_OP
}

}  // namespace
