// Wire shapes of the legacy graphics-packages service through an in-process
// transport: the call-table adapters' requests byte for byte, the envelope,
// every operation's request and response elements, and replies.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "GraphicsPackagesManagerH.h"
#include "adapter_support.h"
#include "fake_kdr.h"
#include "soap_wire.h"
#include "support.h"
#include "zel_wsa_adapters.h"

using namespace GraphicsPackagesManager;
using soap_wire::WireContext;
using Declarations = std::vector<std::pair<std::string, std::string>>;

namespace {

// Compares what the graphics-packages stubs and adapters write with hand-built XML, and feeds them
// canned replies, without a network. The string helpers at the top build the expected request from
// the inside out, parameters, operation element, then envelope, while response, returns and
// reply12 build the answers. A WireContext keeps the request and hands out the reply, so the
// namespaces and the reply must be set before the stub is called. The Values filler and the
// param_xml text describe the same parameters twice, and likewise reply_values and expect_return
// for the results, so each pair has to change together.
const std::string kS = "GraphicsPackagesManager";
const std::string kP1 = kS + "1";
const std::string kLegacyNs = "http://legacy.ns.test/kelpo/services/gateway";
// Supplies the path and host for the request head; the transport is in-process, so nothing needs
// to listen there.
const char *const kEndpoint = "http://127.0.0.1:8081/gateway/services/GraphicsPackagesManager";
const std::string kContentType = "application/soap+xml; charset=utf-8";

std::string package(const std::string &path) { return "http://" + path + ".kdr.ns.test/xsd"; }

// The service's namespace table, row by row.
const Declarations kDeclarations = {
    {"SOAP-ENV", "http://www.w3.org/2003/05/soap-envelope"},
    {"SOAP-ENC", "http://www.w3.org/2003/05/soap-encoding"},
    {"xsi", "http://www.w3.org/2001/XMLSchema-instance"},
    {"xsd", "http://www.w3.org/2001/XMLSchema"},
    {kS + "9", package("utils.services.domain")},
    {kS + "7", package("attributes.exception.domain.dao.util")},
    {kS + "3", package("exception.location.domain")},
    {kS + "8", package("location.domain")},
    {kS + "5", package("vpackages.exceptions.dao")},
    {kS + "10", package("exception.definition.attributes.domain")},
    {kS + "2", package("exceptions.vpackage.services.domain")},
    {kS + "4", package("exception.filters.services.domain")},
    {kS + "13", package("exception.graphics.model.domain")},
    {kS + "11", package("exception.domain")},
    {kS + "12", package("config.domain")},
    {kS + "6", package("exceptions.dao")},
    {kS + "14", kLegacyNs + "/GraphicsPackagesManagerSoap11Binding"},
    {kS + "1", kLegacyNs},
    {kS + "15", kLegacyNs + "/GraphicsPackagesManagerSoap12Binding"},
    {"xop", "http://www.w3.org/2004/08/xop/include"},
};

// The inner text is not escaped, so callers pass finished XML. Empty text gives a start and an end
// tag, while the runtime writes a self-closing tag for an empty string; tests that expect one
// spell it out.
std::string el(const std::string &p, const std::string &name, const std::string &inner)
{
    return "<" + p + ":" + name + ">" + inner + "</" + p + ":" + name + ">";
}

// The whole request document as the runtime writes it around a Body element.
std::string document(const std::string &body)
{
    // The result is compared byte for byte, so the order of kDeclarations, the line break after
    // the XML declaration and the CRLF at the end all count.
    std::string start = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SOAP-ENV:Envelope";
    for (const auto &d : kDeclarations)
        start += " xmlns:" + d.first + "=\"" + d.second + "\"";
    return start + "><SOAP-ENV:Body>" + body + "</SOAP-ENV:Body></SOAP-ENV:Envelope>\r\n";
}

// param0 as descriptor_call() fills it.
std::string param0(const char *domain = "KDR")
{
    // The record's own members and those of its nested clientDetails live in different namespaces,
    // hence two prefixes. The boolean elements are not set by descriptor_call, so their values
    // here pin down what a call gets by default.
    const std::string rd = kS + "9", cd = kS + "12";
    return el(kP1, "param0",
              el(rd, "attachmentContentType", "xml") + el(rd, "binaryContentType", "false") +
                  el(rd, "clientDetails", el(cd, "build", "b1") + el(cd, "transportVersion", "t2") +
                                              el(cd, "version", "5.2")) +
                  el(rd, "domainType", domain) + el(rd, "initiator", "host") +
                  el(rd, "qZMDomain", "true") + el(rd, "kDRDomain", "false") +
                  el(rd, "xStreamContentType", "true"));
}

// The default domain is the one param0 assumes. A test that passes another, such as VPKG, must
// pass it to both functions or the documents will not match.
ZelSoapCall descriptor_call(const char *domain = "KDR")
{
    ZelSoapCall call;
    call.rd.attachmentContentType = "xml";
    call.rd.build = "b1";
    call.rd.transportVersion = "t2";
    call.rd.version = "5.2";
    call.rd.domainType = domain;
    call.rd.initiator = "host";
    return call;
}

// Uses a prefix that is not in the service's namespace table, so the reader has to match elements
// by namespace and not by the prefix text.
std::string response(const std::string &op, const std::string &inner)
{
    return "<r:" + op + "Response xmlns:r=\"" + kLegacyNs + "\">" + inner + "</r:" + op +
           "Response>";
}

// One return element per value, in order and unescaped. An empty list gives an empty string, which
// is how tests describe a reply without any return.
std::string returns(const std::vector<std::string> &values)
{
    std::string out;
    for (const std::string &v : values)
        out += "<r:return>" + v + "</r:return>";
    return out;
}

std::string reply12(const std::string &op, const std::string &inner)
{
    return soap_wire::http_reply(soap_wire::envelope12(response(op, inner)), kContentType);
}

// The call-table adapters of the service.
struct Row {
    const char *op;
    ZelSoapStub adapter;
};
// The adapters reachable through the call table; tests of behaviour that should not depend on the
// operation loop over these rows.
const Row kRows[] = {
    {"getGraphicsPackagesByName", zel_soap_GraphicsPackagesManager_getGraphicsPackagesByName},
    {"getGraphicsPackageMetaData", zel_soap_GraphicsPackagesManager_getGraphicsPackageMetaData},
    {"findPackageNames", zel_soap_GraphicsPackagesManager_findPackageNames},
};

class GraphicsPackagesWire : public ::testing::Test {
protected:
    // Done once for the suite, ahead of the first WireContext that a test uses.
    static void SetUpTestSuite() { soap_wire::use_namespace_settings(); }
    void SetUp() override
    {
        // The stubs take prefixes and URIs from the context's table, so this has to happen before
        // a call. Tests that create a context of their own repeat the step.
        ASSERT_EQ(soap_set_namespaces(wire_.get(), GraphicsPackagesManager_namespaces), SOAP_OK);
    }
    WireContext wire_;
};

// ------------------------------------------------------- call-table requests

TEST_F(GraphicsPackagesWire, CallTableRequestsByteForByte)
{
    const std::string filter_list =
        "<filterList><filter name=\"pinCount\" predicate=\"EQ\" value=\"8\"/></filterList>";
    const std::string compressed = gzip(filter_list);
    ASSERT_GT(compressed.size(), 10u);
    const std::string compressed64 = fake_kdr::base64_encode(compressed);

    // The same pointer is used twice in one list below. A serialiser that tracks addresses could
    // write the second as a reference to the first; the service must get the full text both times.
    const char *shared = "SO8";
    ZelSoapCall one_name = descriptor_call("VPKG");
    one_name.strings = {"SO8,QFP48"};  // a comma-separated list stays one item
    ZelSoapCall names = descriptor_call("VPKG");
    // Covers the markup characters that need escaping, an empty name and a repeated one. None may
    // be dropped or reordered, since the service gets them by position.
    names.strings = {shared, "QFP<48>", "", shared};
    ZelSoapCall metadata = descriptor_call("VPKG");
    metadata.strings = {""};
    ZelSoapCall find = descriptor_call();
    // The call holds a pointer into compressed and does not own the bytes.
    find.payload = {reinterpret_cast<const unsigned char *>(compressed.data()),
                    static_cast<int>(compressed.size())};
    find.number = 25;  // never sent: the element has no such parameter

    struct Case {
        const char *name;
        ZelSoapStub adapter;
        const char *op;
        ZelSoapCall *call;
        std::string body;
    } cases[] = {
        {"call id 8, one name", zel_soap_GraphicsPackagesManager_getGraphicsPackagesByName,
         "getGraphicsPackagesByName", &one_name,
         el(kP1, "getGraphicsPackagesByName",
            param0("VPKG") + el(kP1, "param1", "SO8,QFP48"))},
        {"call id 8, n names in order; a name given twice is written twice in full",
         zel_soap_GraphicsPackagesManager_getGraphicsPackagesByName, "getGraphicsPackagesByName",
         &names,
         el(kP1, "getGraphicsPackagesByName",
            param0("VPKG") + el(kP1, "param1", "SO8") + el(kP1, "param1", "QFP&lt;48&gt;") +
                "<" + kP1 + ":param1/>" + el(kP1, "param1", "SO8"))},
        {"call id 10, the empty param1 present",
         zel_soap_GraphicsPackagesManager_getGraphicsPackageMetaData, "getGraphicsPackageMetaData",
         &metadata,
         el(kP1, "getGraphicsPackageMetaData", param0("VPKG") + "<" + kP1 + ":param1/>")},
        {"call id 11, the gzip filter list inline", zel_soap_GraphicsPackagesManager_findPackageNames,
         "findPackageNames", &find,
         el(kP1, "findPackageNames", param0() + el(kP1, "param1", compressed64))},
    };
    for (Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The context is reused, so the previous row's request must go before the next is
        // recorded.
        wire_.clear();
        wire_.reply(reply12(c.op, ""));
        ASSERT_EQ(c.adapter(wire_.get(), kEndpoint, nullptr, *c.call), SOAP_OK);
        EXPECT_EQ(wire_.request_head().rfind(
                      "POST /gateway/services/GraphicsPackagesManager HTTP/1.1\r\n", 0),
                  0u)
            << wire_.request_head();
        EXPECT_EQ(wire_.header("Content-Type").rfind(kContentType, 0), 0u);
        EXPECT_EQ(wire_.header("SOAPAction"), std::string("\"urn:") + c.op + "\"");
        // The strictest check here: declarations, order, escaping and white space must all match,
        // not just the meaning of the XML.
        EXPECT_EQ(wire_.request_body(), document(c.body));
        EXPECT_EQ(wire_.header("Content-Length"), std::to_string(wire_.request_body().size()));
        // The reply contained no return element, so the flag must stay false although the call
        // succeeded.
        EXPECT_FALSE(c.call->has_return);
    }

    // the filter list comes back out of the request as it went in
    const std::string body = wire_.request_body();
    const std::string open = "<" + kP1 + ":param1>";
    const size_t at = body.find(open) + open.size();
    std::string sent;
    ASSERT_TRUE(fake_kdr::base64_decode(body.substr(at, body.find('<', at) - at), &sent));
    EXPECT_EQ(sent, compressed);
}

// Without data the base64Binary parameter is left out; bad sizes send nothing.
TEST_F(GraphicsPackagesWire, FilterListPayloadShapes)
{
    // A call without payload is valid: the element is left out altogether, not written empty.
    ZelSoapCall none = descriptor_call();
    wire_.reply(reply12("findPackageNames", ""));
    ASSERT_EQ(zel_soap_GraphicsPackagesManager_findPackageNames(wire_.get(), kEndpoint, nullptr,
                                                                none),
              SOAP_OK);
    EXPECT_EQ(soap_wire::body_content(wire_.request_body()),
              el(kP1, "findPackageNames", param0()));

    const unsigned char bytes[] = {1, 2, 3};
    // A negative size, and a size without data. Both must be caught before the request is begun.
    for (ZelBytes payload : {ZelBytes{bytes, -1}, ZelBytes{nullptr, 3}}) {
        // A context for each row, so that an error left by one cannot affect the next.
        WireContext wire;
        soap_set_namespaces(wire.get(), GraphicsPackagesManager_namespaces);
        ZelSoapCall call = descriptor_call();
        call.payload = payload;
        EXPECT_EQ(zel_soap_GraphicsPackagesManager_findPackageNames(wire.get(), kEndpoint, nullptr,
                                                                    call),
                  SOAP_LENGTH);
        // Shows that the length error came before any byte went out, not halfway through a
        // request.
        EXPECT_EQ(wire.sent(), "");
    }
}

// ------------------------------------------------------------------ envelope

TEST_F(GraphicsPackagesWire, DefaultEndpointOfEachBinding)
{
    _GraphicsPackagesManager1__getGraphicsPackageMetaData request;
    _GraphicsPackagesManager1__getGraphicsPackageMetaDataResponse reply;
    struct Binding {
        // The stubs of both bindings share this signature, which lets one loop call either.
        int (*stub)(struct soap *, const char *, const char *,
                    _GraphicsPackagesManager1__getGraphicsPackageMetaData *,
                    _GraphicsPackagesManager1__getGraphicsPackageMetaDataResponse *);
        const char *path;
    } bindings[] = {
        {soap_call___GraphicsPackagesManager15__getGraphicsPackageMetaData,
         "GraphicsPackagesManager.GraphicsPackagesManagerHttpSoap12Endpoint/"},
        {soap_call___GraphicsPackagesManager14__getGraphicsPackageMetaData,
         "GraphicsPackagesManager.GraphicsPackagesManagerHttpSoap11Endpoint/"},
    };
    for (const Binding &b : bindings) {
        SCOPED_TRACE(b.path);
        WireContext wire;
        soap_set_namespaces(wire.get(), GraphicsPackagesManager_namespaces);
        // The SOAP 1.2 reply serves both rows. As the content type check below shows, the binding
        // named Soap11 also speaks SOAP 1.2 and differs only in its default path.
        wire.reply(reply12("getGraphicsPackageMetaData", ""));
        // A null endpoint makes the stub fall back to the address built into it.
        ASSERT_EQ(b.stub(wire.get(), nullptr, nullptr, &request, &reply), SOAP_OK);
        EXPECT_EQ(wire.request_head().rfind(
                      std::string("POST /gateway/services/") + b.path + " HTTP/1.1\r\n", 0),
                  0u)
            << wire.request_head();
        // never a routable address
        EXPECT_EQ(wire.header("Host"), "kdr.invalid:8080");
        EXPECT_EQ(wire.header("Content-Type").rfind(kContentType, 0), 0u);
    }
}

TEST_F(GraphicsPackagesWire, RepliesInTheOtherEnvelopeOrPrefixes)
{
    // Twelve base64 characters with two padding signs: 12 / 4 * 3 - 2 = 7 bytes, the size expected
    // below.
    const std::string data64 = "H4sIAP8QQQ==";
    const std::string inner = returns({data64});
    for (const Row &row : kRows) {
        const ZelSoapStub adapter = row.adapter;
        const char *op = row.op;
        SCOPED_TRACE(op);
        {  // SOAP 1.1 envelope: refused
            WireContext wire;
            soap_set_namespaces(wire.get(), GraphicsPackagesManager_namespaces);
            wire.reply(soap_wire::http_reply(soap_wire::envelope11(response(op, inner)),
                                             "text/xml; charset=utf-8"));
            ZelSoapCall call = descriptor_call();
            call.strings = {"SO8"};
            // Only failure is asserted, not a particular code. What matters is that the return
            // inside the refused envelope does not reach the call.
            EXPECT_NE(adapter(wire.get(), kEndpoint, nullptr, call), SOAP_OK);
            EXPECT_FALSE(call.has_return);
            EXPECT_EQ(call.return_bytes.data, nullptr);
        }
        {  // SOAP 1.2 with prefixes of its own: read as usual
            WireContext wire;
            soap_set_namespaces(wire.get(), GraphicsPackagesManager_namespaces);
            // Written out by hand because the reply must use prefixes that the helpers do not
            // produce. They are bound to the same URIs, so the reply means the same.
            wire.reply(soap_wire::http_reply(
                "<?xml version=\"1.0\"?><s12:Envelope "
                "xmlns:s12=\"http://www.w3.org/2003/05/soap-envelope\"><s12:Body><gp:" +
                    std::string(op) + "Response xmlns:gp=\"" + kLegacyNs + "\"><gp:return>" +
                    data64 + "</gp:return></gp:" + op + "Response></s12:Body></s12:Envelope>",
                kContentType));
            ZelSoapCall call = descriptor_call();
            call.strings = {"SO8"};
            ASSERT_EQ(adapter(wire.get(), kEndpoint, nullptr, call), SOAP_OK);
            ASSERT_TRUE(call.has_return);
            EXPECT_EQ(call.return_bytes.size, 7);
        }
    }
}

// ------------------------------------------------------ all the operations

// One value of each kind of parameter; every request member that a record has
// is set from here.
struct Values {
    // Writable arrays and not literals, because the generated records hold plain char pointers.
    // The lists and records below point into this object, so a copy would still refer to the
    // original, and the object must outlive the call that sends it.
    char a[2] = "a", b[2] = "b", c[2] = "c", d[2] = "d", t[5] = "text";
    char *first[2] = {a, b};
    char *second[2] = {c, d};
    // The largest 64-bit value and a negative one, to show truncation to 32 bits or a lost sign.
    LONG64 longs[2] = {9223372036854775807LL, -42};
    unsigned char data[3] = {1, 2, 3};
    xsd__base64Binary binary;
    char description[5] = "desc", where[5] = "site";
    GraphicsPackagesManager8__Location location;
    int number = 7;
    // Counts the string lists handed out so far: the first gets a and b, a later one c and d, so
    // that two lists swapped in the request are noticed.
    int lists = 0;

    // Ties the record members to the buffers above, which are already initialised when this body
    // runs.
    Values()
    {
        binary.__ptr = data;
        binary.__size = 3;
        location.description = description;
        location.location = where;
    }
    // The overloads are picked by the type of the record's member, so a parameter of a kind not
    // covered here fails to compile and is not left unset.
    void set(int &size, char **&list)
    {
        size = 2;
        list = lists++ == 0 ? first : second;
    }
    void set(int &size, LONG64 *&list)
    {
        size = 2;
        list = longs;
    }
    // Single values are passed by reference to the pointer member, which then points at storage
    // owned by this object.
    void set(char *&text) { text = t; }
    void set(xsd__base64Binary *&value) { value = &binary; }
    void set(GraphicsPackagesManager8__Location *&value) { value = &location; }
    void set(int *&value) { value = &number; }
};

// Defines three versions of set_paramN, and the call with a literal 0 takes the best that
// compiles. The int version wins if the record has a size member, which makes it a list; next the
// long version, for a lone paramN; the last accepts a record without that parameter and does
// nothing. So findPackages gets param1 and param2 from the second version, while set_param3 leaves
// it alone.
#define ZEL_SET_PARAM(N)                                                                        \
    template <class R>                                                                          \
    auto set_param##N(Values &v, R &r, int)->decltype(r.__sizeparam##N, void())                 \
    {                                                                                           \
        v.set(r.__sizeparam##N, r.param##N);                                                    \
    }                                                                                           \
    template <class R>                                                                          \
    auto set_param##N(Values &v, R &r, long)->decltype(r.param##N, void())                      \
    {                                                                                           \
        v.set(r.param##N);                                                                      \
    }                                                                                           \
    template <class R>                                                                          \
    void set_param##N(Values &, R &, ...)                                                       \
    {                                                                                           \
    }
// Numbers 1 to 4 cover the operations tested here, which have at most three parameters after
// param0. A fifth would need a line here and another in set_all, otherwise it would go unset in
// silence.
ZEL_SET_PARAM(1)
ZEL_SET_PARAM(2)
ZEL_SET_PARAM(3)
ZEL_SET_PARAM(4)
#undef ZEL_SET_PARAM

template <class R>
void set_all(Values &v, R &r)
{
    // Called in ascending order because Values gives out its two string lists in the order of the
    // calls, and param_xml counts them the same way.
    set_param1(v, r, 0);
    set_param2(v, r, 0);
    set_param3(v, r, 0);
    set_param4(v, r, 0);
}

// Wire text of a parameter of the given kind, as Values fills it.
std::string param_xml(const std::string &name, const std::string &kind, int &lists)
{
    // Must agree with Values::set for the same kind. The caller keeps the lists counter across
    // parameters, starting at 0 for each operation.
    if (kind == "string*") {
        const char *x = lists++ == 0 ? "a" : "c";
        // Reads the counter after the line above has raised it. First list: x sees 0 and gives a,
        // y sees 1 and gives b. Second list: x sees 1 and gives c, y sees 2 and gives d.
        const char *y = lists == 1 ? "b" : "d";
        return el(kP1, name, x) + el(kP1, name, y);
    }
    if (kind == "long*")
        return el(kP1, name, "9223372036854775807") + el(kP1, name, "-42");
    if (kind == "string")
        return el(kP1, name, "text");
    // AQID is base64 for the bytes 1, 2, 3 that Values holds.
    if (kind == "base64Binary")
        return el(kP1, name, "AQID");
    if (kind == "Location")
        return el(kP1, name,
                  el(kS + "8", "description", "desc") + el(kS + "8", "location", "site"));
    if (kind == "int")
        return el(kP1, name, "7");
    // A mistyped kind in the operation table fails the test instead of quietly expecting no
    // parameter.
    ADD_FAILURE() << "kind " << kind;
    return std::string();
}

// A reply's return elements for the kind, and what the record must hold.
std::vector<std::string> reply_values(const std::string &kind)
{
    // Two elements although the record has room for one: the reader must keep the first and ignore
    // the second. The plain string kind does the same.
    if (kind == "base64Binary")
        return {"AQID", "BAUG"};
    if (kind == "string")
        return {"first", "second"};
    if (kind == "string*")
        return {"x", "", "y"};
    // The smallest 64-bit value comes first, since its magnitude is one more than that of the
    // largest positive number.
    if (kind == "long*")
        return {"-9223372036854775808", "0", "17"};
    // XML Schema allows both the words and the digits 1 and 0 for a boolean, so the list mixes
    // them.
    if (kind == "boolean*")
        return {"true", "0", "1"};
    ADD_FAILURE() << "kind " << kind;
    return {};
}

template <class Response>
void expect_return(const Response &r, const std::string &kind)
{
    using Return = decltype(r.return_);
    // The branch is chosen at compile time from the record's member type, and the kind from the
    // table is then compared with it. This catches a table entry that names the wrong return type.
    if constexpr (std::is_same_v<Return, xsd__base64Binary *>) {
        EXPECT_EQ(kind, "base64Binary");
        ASSERT_NE(r.return_, nullptr);
        EXPECT_EQ(std::string(reinterpret_cast<const char *>(r.return_->__ptr), r.return_->__size),
                  "\x01\x02\x03");
    } else if constexpr (std::is_same_v<Return, char *>) {
        EXPECT_EQ(kind, "string");
        ASSERT_NE(r.return_, nullptr);
        EXPECT_STREQ(r.return_, "first");
    } else if constexpr (std::is_same_v<Return, char **>) {
        EXPECT_EQ(kind, "string*");
        // The count is asserted before the items are read, so a short list cannot lead to reads
        // past its end.
        ASSERT_EQ(r.__sizereturn_, 3);
        EXPECT_STREQ(r.return_[0], "x");
        EXPECT_STREQ(r.return_[1], "");
        EXPECT_STREQ(r.return_[2], "y");
    } else if constexpr (std::is_same_v<Return, LONG64 *>) {
        EXPECT_EQ(kind, "long*");
        ASSERT_EQ(r.__sizereturn_, 3);
        // Written as the negated maximum minus one because 9223372036854775808 does not fit the
        // signed type, so it cannot be written as a literal and negated.
        EXPECT_EQ(r.return_[0], -9223372036854775807LL - 1);
        EXPECT_EQ(r.return_[1], 0);
        EXPECT_EQ(r.return_[2], 17);
    } else if constexpr (std::is_same_v<Return, bool *>) {
        EXPECT_EQ(kind, "boolean*");
        ASSERT_EQ(r.__sizereturn_, 3);
        EXPECT_TRUE(r.return_[0]);
        EXPECT_FALSE(r.return_[1]);
        EXPECT_TRUE(r.return_[2]);
    } else {
        // The condition depends on the template parameter, so it fires only when a response with
        // an unknown return type gets this far, not whenever the header is compiled.
        static_assert(!sizeof(Response), "unexpected return type");
    }
}

struct Operation {
    const char *op;
    // The position in the list is the parameter number: the first entry is param1.
    std::vector<std::string> params;  // kinds of param1, param2, ...
    std::string return_kind;
};

// The service's operations: their parameters after param0 and their return.
template <class Request, class Response>
void check_operation(const Operation &o,
                     int (*stub12)(struct soap *, const char *, const char *, Request *, Response *),
                     int (*stub11)(struct soap *, const char *, const char *, Request *, Response *))
{
    SCOPED_TRACE(o.op);
    std::string expected_params;
    // Lives across the whole parameter list so that a second string list gets its own letters.
    int lists = 0;
    for (std::size_t i = 0; i < o.params.size(); ++i)
        expected_params += param_xml("param" + std::to_string(i + 1), o.params[i], lists);
    std::string sent[2];
    int i = 0;
    // Both stubs are given the same request, reply and checks, in a fresh context each time, so
    // that nothing carries over from the first.
    for (auto stub : {stub12, stub11}) {
        WireContext wire;
        ASSERT_EQ(soap_set_namespaces(wire.get(), GraphicsPackagesManager_namespaces), SOAP_OK);
        // An unknown element stands before the returns; the reader must skip it and still find
        // them.
        wire.reply(reply12(o.op, "<r:other>skipped</r:other>" + returns(reply_values(o.return_kind))));
        ZelSoapCall call = descriptor_call();
        // Converts the call's descriptor to the generated record type. The request only stores its
        // address, so this object has to stay alive until the stub returns.
        zel_adapter::RequestDescriptor<GraphicsPackagesManager9__RequestDescriptor,
                                       GraphicsPackagesManager12__ClientDetails>
            d(call.rd);
        // New for each stub, because the list counter inside has to start at 0 again.
        Values values;
        Request request;
        request.param0 = &d.descriptor;
        set_all(values, request);
        Response reply;
        ASSERT_EQ(stub(wire.get(), kEndpoint, nullptr, &request, &reply), SOAP_OK);
        expect_return(reply, o.return_kind);
        EXPECT_EQ(wire.header("SOAPAction"), std::string("\"urn:") + o.op + "\"");
        // The declarations are checked apart from the body, so a failure shows whether the table
        // or the content is wrong.
        EXPECT_EQ(soap_wire::namespace_declarations(wire.request_body()), kDeclarations);
        EXPECT_EQ(soap_wire::body_content(wire.request_body()),
                  el(kP1, o.op, param0() + expected_params));
        // Content type and document are kept together so that the final comparison covers both.
        sent[i++] = wire.header("Content-Type") + "\n" + wire.request_body();
    }
    EXPECT_EQ(sent[0], sent[1]) << "the two bindings' stubs differ";
}

TEST_F(GraphicsPackagesWire, EveryOperationElementAndParameterOrder)
{
    const std::vector<std::string> none;
    const std::vector<std::string> names = {"string*"};
    const std::vector<std::string> names_at = {"string*", "Location"};
    // Hides the document() function inside this test, which does not build whole envelopes itself.
    const std::vector<std::string> document = {"base64Binary"};
    const std::vector<std::string> text = {"string"};
    const std::vector<std::string> at = {"Location"};
    int count = 0;
// Takes the operation name once and derives from it the SOAP name and both stubs, so these cannot
// drift apart. The do-while makes each use a single statement.
#define ZEL_OP(OP, PARAMS, RETURN)                                                              \
    do {                                                                                        \
        check_operation(Operation{#OP, PARAMS, RETURN},                                        \
                        soap_call___GraphicsPackagesManager15__##OP,                            \
                        soap_call___GraphicsPackagesManager14__##OP);                           \
        ++count;                                                                                \
    } while (0)
    // retrieval and search
    ZEL_OP(getGraphicsPackagesByName, names, "base64Binary");
    ZEL_OP(getGraphicsPackageMetaData, text, "base64Binary");
    ZEL_OP(findPackageNames, document, "base64Binary");
    ZEL_OP(getGraphicsPackagesByGuid, names, "base64Binary");
    ZEL_OP(getGraphicsPackagesByGuidsFromLocation, names_at, "base64Binary");
    ZEL_OP(getAllGraphicsPackagesFromLocation, at, "base64Binary");
    // The outer parentheses are needed: the preprocessor does not treat braces as grouping, so the
    // comma between the kinds would otherwise split the macro argument.
    ZEL_OP(findPackages, (std::vector<std::string>{"base64Binary", "int"}), "base64Binary");
    ZEL_OP(getSimiliarGraphicsPackage, document, "base64Binary");
    ZEL_OP(isSimiliarGraphicsPackageExists, document, "boolean*");
    ZEL_OP(getUserAttributes, document, "base64Binary");
    ZEL_OP(getGraphicsPackageAttributeDefinitions, none, "base64Binary");
    // identifier and field listings
    ZEL_OP(getAllGraphicsPackagesGUID, none, "string*");
    ZEL_OP(getAllGraphicsPackagesFields, names, "string*");
    ZEL_OP(getAllGraphicsPackagesFieldsFormat, (std::vector<std::string>{"string*", "string"}),
           "string*");
    ZEL_OP(getGraphicsPackagesFieldsByGuid, (std::vector<std::string>{"string*", "string*"}),
           "string*");
    ZEL_OP(getGraphicsPackagesFieldsByGuidFormat,
           (std::vector<std::string>{"string*", "string*", "string"}), "string*");
    // checksums, updates and existence
    ZEL_OP(getChecksumsForGraphicsPackages, names, "long*");
    ZEL_OP(getChecksumsFromLocation, names_at, "long*");
    ZEL_OP(checkExistence, (std::vector<std::string>{"long*"}), "boolean*");
    ZEL_OP(lookForUpdates, names_at, "base64Binary");
    ZEL_OP(lookForAllUpdates, at, "base64Binary");
    ZEL_OP(updateFromLocation, names_at, "string");
    // package changes
    ZEL_OP(addGraphicsPackages, document, "base64Binary");
    ZEL_OP(importGraphicsPackages, document, "base64Binary");
    ZEL_OP(updateGraphicsPackages, document, "base64Binary");
    ZEL_OP(removeGraphicsPackages, names, "string");
    // attributes and attribute definitions
    ZEL_OP(addGraphicsPackageAttribute, document, "string");
    ZEL_OP(updateGraphicsPackageAttribute, document, "string");
    ZEL_OP(deleteGraphicsPackageUserAttribute, text, "string");
    ZEL_OP(deleteGraphicsPackageSystemAttribute, text, "string");
    ZEL_OP(addGraphicsPackageAttributeDefinition, document, "string");
    ZEL_OP(updateGraphicsPackageAttributeDefinitions, document, "string");
    ZEL_OP(deleteGraphicsPackageAttributeDefinitions, names, "string");
#undef ZEL_OP
    // Guards against a row lost by accident; adding an operation means raising the number: 11 + 5
    // + 6 + 4 + 7 = 33.
    EXPECT_EQ(count, 33);
}

// ------------------------------------------------------------------ replies

// A list return as read: count, items in order, null when empty.
template <class Response, class Item>
void expect_list(const Response &reply, const std::vector<Item> &expected)
{
    // Asserted first because the loop below indexes the reply by the expected count.
    ASSERT_EQ(reply.__sizereturn_, static_cast<int>(expected.size()));
    if (expected.empty()) {
        EXPECT_EQ(reply.return_, nullptr);
    }
    // Compares by position, so the right items in the wrong order fail.
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(reply.return_[i], expected[i]) << i;
}

TEST_F(GraphicsPackagesWire, BooleanAndLongLists)
{
    struct Case {
        const char *name;
        std::vector<std::string> values;
        int status;
        std::vector<bool> expected;
    } flag_cases[] = {
        {"true false true", {"true", "false", "true"}, SOAP_OK, {true, false, true}},
        {"digits", {"1", "0"}, SOAP_OK, {true, false}},
        {"none", {}, SOAP_OK, {}},
        {"not a boolean", {"true", "yes"}, SOAP_TYPE, {}},
    };
    // One request serves all the rows. It points at this array and is only read by the stub, so
    // what is sent must be the same each time.
    LONG64 ids[] = {1, 2, 3};
    _GraphicsPackagesManager1__checkExistence exists;
    exists.__sizeparam1 = 3;
    exists.param1 = ids;
    for (const Case &c : flag_cases) {
        SCOPED_TRACE(c.name);
        WireContext wire;
        soap_set_namespaces(wire.get(), GraphicsPackagesManager_namespaces);
        wire.reply(reply12("checkExistence", returns(c.values)));
        _GraphicsPackagesManager1__checkExistenceResponse reply;
        // One bad item fails the whole reply: "true" followed by "yes" gives SOAP_TYPE, not a list
        // of one.
        ASSERT_EQ(soap_call___GraphicsPackagesManager15__checkExistence(wire.get(), kEndpoint,
                                                                         nullptr, &exists, &reply),
                  c.status);
        // The request is checked in the failing rows as well, since it went out before the reply
        // was read.
        EXPECT_EQ(soap_wire::body_content(wire.request_body()),
                  el(kP1, "checkExistence",
                     el(kP1, "param1", "1") + el(kP1, "param1", "2") + el(kP1, "param1", "3")));
        // After an error the content of the reply record is not defined by this test, so the list
        // is compared only on success.
        if (c.status == SOAP_OK)
            expect_list(reply, c.expected);
    }

    // The limits are exact: 9223372036854775807 is accepted and one more is SOAP_TYPE, not wrapped
    // or clipped. A leading plus is fine, trailing letters are not, and an empty element has a
    // code of its own. Items need not be adjacent, as the row with a note between them shows.
    struct LongCase {
        const char *name;
        std::string inner;
        int status;
        std::vector<LONG64> expected;
    } long_cases[] = {
        {"extremes in order",
         returns({"9223372036854775807", "-9223372036854775808", "+5", "0"}), SOAP_OK,
         {9223372036854775807LL, -9223372036854775807LL - 1, 5, 0}},
        {"between other children",
         "<r:return>4</r:return><r:note>n</r:note><r:return>2</r:return>", SOAP_OK, {4, 2}},
        {"none", "", SOAP_OK, {}},
        {"overflow", returns({"9223372036854775808"}), SOAP_TYPE, {}},
        {"not a number", returns({"12a"}), SOAP_TYPE, {}},
        {"empty text", returns({""}), SOAP_EMPTY, {}},
    };
    for (const LongCase &c : long_cases) {
        SCOPED_TRACE(c.name);
        WireContext wire;
        soap_set_namespaces(wire.get(), GraphicsPackagesManager_namespaces);
        wire.reply(reply12("getChecksumsForGraphicsPackages", c.inner));
        // Left without checksums or a descriptor; this part is about reading the reply.
        _GraphicsPackagesManager1__getChecksumsForGraphicsPackages request;
        _GraphicsPackagesManager1__getChecksumsForGraphicsPackagesResponse reply;
        ASSERT_EQ(soap_call___GraphicsPackagesManager15__getChecksumsForGraphicsPackages(
                      wire.get(), kEndpoint, nullptr, &request, &reply),
                  c.status);
        if (c.status == SOAP_OK)
            expect_list(reply, c.expected);
    }
}

TEST_F(GraphicsPackagesWire, Faults)
{
    // A structured exception inside the fault. The row that uses it expects the same status as the
    // plain Receiver row, so the detail must neither change the result nor break the parsing.
    const std::string detail =
        "<SOAP-ENV:Detail><d:MaxPackagesExidedException xmlns:d=\"" + kLegacyNs +
        "\"><d:MaxPackagesExidedException><e:errorCode xmlns:e=\"" +
        package("exceptions.vpackage.services.domain") +
        "\">5</e:errorCode></d:MaxPackagesExidedException></d:MaxPackagesExidedException>"
        "</SOAP-ENV:Detail>";
    // The class name and its text travel in the reason, and the adapters have to hand this string
    // on unchanged.
    const std::string reason =
        "com.kulva.kdr.domain.services.vpackage.exceptions.MaxPackagesExidedException: 100";
    struct Case {
        const char *name;
        const char *prefix;  // of the envelope namespace in the reply
        const char *code;
        std::string detail;
        // Receiver maps to the server fault code and Sender to the client one. With a prefix
        // unlike the table's the code is not recognised and the general SOAP_FAULT remains, though
        // the reason text is still read.
        int status;
    } cases[] = {
        {"Receiver", "SOAP-ENV", "Receiver", "", SOAP_SVR_FAULT},
        {"Sender", "SOAP-ENV", "Sender", "", SOAP_CLI_FAULT},
        {"Receiver with a service exception in the detail", "SOAP-ENV", "Receiver", detail,
         SOAP_SVR_FAULT},
        // the code is compared under the table's own prefix
        {"Receiver under another prefix", "env", "Receiver", "", SOAP_FAULT},
    };
    for (const Case &c : cases) {
        const std::string p = c.prefix;
        const std::string fault =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><" + p + ":Envelope xmlns:" + p +
            "=\"http://www.w3.org/2003/05/soap-envelope\"><" + p + ":Body><" + p + ":Fault><" +
            p + ":Code><" + p + ":Value>" + p + ":" + c.code + "</" + p + ":Value></" + p +
            ":Code><" + p + ":Reason><" + p + ":Text xml:lang=\"en\">" + reason + "</" + p +
            ":Text></" + p + ":Reason>" + c.detail + "</" + p + ":Fault></" + p + ":Body></" +
            p + ":Envelope>";
        for (const Row &row : kRows) {
            SCOPED_TRACE(std::string(c.name) + ": " + row.op);
            WireContext wire;
            soap_set_namespaces(wire.get(), GraphicsPackagesManager_namespaces);
            // Sent with HTTP status 500: the body must still be parsed as a fault and not be given
            // up as a transport error.
            wire.reply(soap_wire::http_reply(fault, kContentType, 500));
            ZelSoapCall call = descriptor_call();
            call.strings = {"SO8"};
            // Set beforehand so that the adapter has to clear it; a flag left from an earlier use
            // would make a fault look like an answer.
            call.has_return = true;
            EXPECT_EQ(row.adapter(wire.get(), kEndpoint, nullptr, call), c.status);
            EXPECT_FALSE(call.has_return);
            // gSOAP returns the address of the string pointer, so both levels are checked before
            // the text is read.
            const char **text = soap_faultstring(wire.get());
            ASSERT_TRUE(text != nullptr && *text != nullptr);
            EXPECT_EQ(*text, reason);
        }
    }
}

TEST_F(GraphicsPackagesWire, DocumentReturns)
{
    struct Case {
        const char *name;
        std::string inner;
        // The flag reports that the element was there, the size how much it held. An empty element
        // gives true and 0, a missing one false and 0. In the two-element row the first holds 3
        // bytes and the second 4, so the size tells which was kept.
        bool has_return;
        int size;
    } cases[] = {
        {"inline", returns({"AQID"}), true, 3},
        {"first of two kept", returns({"AQID", "BAUGBw=="}), true, 3},
        {"empty", "<r:return/>", true, 0},
        {"absent", "", false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        WireContext wire;
        soap_set_namespaces(wire.get(), GraphicsPackagesManager_namespaces);
        wire.reply(reply12("getGraphicsPackageMetaData", c.inner));
        ZelSoapCall call = descriptor_call();
        call.strings = {""};
        ASSERT_EQ(zel_soap_GraphicsPackagesManager_getGraphicsPackageMetaData(wire.get(), kEndpoint,
                                                                              nullptr, call),
                  SOAP_OK);
        EXPECT_EQ(call.has_return, c.has_return);
        EXPECT_EQ(call.return_bytes.size, c.size);
        // The pointer is null exactly when the size is 0, so callers must not read the data on
        // has_return alone.
        EXPECT_EQ(call.return_bytes.data == nullptr, c.size == 0);
    }
}

}  // namespace
