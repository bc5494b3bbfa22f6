// Wire shapes of the legacy manufacturers service client through an
// in-process transport: the manufacturer list request and reply as its
// call-table adapter sends and reads them, and the request and response
// elements of every operation of the service.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ManufacturersManagerH.h"
#include "soap_wire.h"
#include "zel_wsa_adapters.h"

using namespace ManufacturersManager;
using soap_wire::WireContext;
using Declarations = std::vector<std::pair<std::string, std::string>>;

namespace {

// Sends requests through an in-process transport that hands back a prepared reply, then compares
// the text sent and the records read with hand-built expectations. Small builders make the XML
// fragments for both sides. The list operation is tested through its call-table adapter and its
// two stubs; the catalogue test expands the OP macro into one function per operation, whose filler
// macros set a parameter and append its expected XML together. The namespace table and the reply
// are set before a stub runs, and the request is read from the same WireContext afterwards.
const std::string kService = "http://legacy.ns.test/kelpo/services/gateway";
const char *const kEndpoint = "http://127.0.0.1:8081/gateway/services/ManufacturersManager";
const std::string kMfr = "getAllManufacturersAsShortString";
const std::string kXsiNs = "http://www.w3.org/2001/XMLSchema-instance";

std::string package(const std::string &path) { return "http://" + path + ".kdr.ns.test/xsd"; }

// The 21 rows of the service's namespace table, in table order.
Declarations declarations()
{
    // The numbered prefixes are out of numeric order on purpose: the list is compared as a vector,
    // so a row in another position fails the test just as a wrong namespace does.
    const std::string m = "ManufacturersManager";
    return {
        {"SOAP-ENV", "http://www.w3.org/2003/05/soap-envelope"},
        {"SOAP-ENC", "http://www.w3.org/2003/05/soap-encoding"},
        {"xsi", kXsiNs},
        {"xsd", "http://www.w3.org/2001/XMLSchema"},
        {m + "8", package("utils.services.domain")},
        {m + "13", package("jobs.services.domain")},
        {m + "10", package("exception.definition.attributes.domain")},
        {m + "6", package("attributes.exception.domain.dao.util")},
        {m + "4", package("exceptions.manufacturer.services.domain")},
        {m + "14", package("manufacturers.exceptions.dao")},
        {m + "2", package("exception.location.domain")},
        {m + "7", package("location.domain")},
        {m + "3", package("exception.filters.services.domain")},
        {m + "9", package("domain.qzm")},
        {m + "11", package("exception.domain")},
        {m + "12", package("config.domain")},
        {m + "5", package("exceptions.dao")},
        {m + "15", kService + "/ManufacturersManagerSoap11Binding"},
        {m + "1", kService},
        {m + "16", kService + "/ManufacturersManagerSoap12Binding"},
        {"xop", "http://www.w3.org/2004/08/xop/include"},
    };
}

// <p:name>inner</p:name>
std::string el(const std::string &p, const std::string &name, const std::string &inner)
{
    // inner goes in as it stands, so text with markup characters must already be escaped, while
    // nested elements can be passed directly.
    return "<" + p + ":" + name + ">" + inner + "</" + p + ":" + name + ">";
}
std::string m1(const std::string &name, const std::string &inner)
{
    return el("ManufacturersManager1", name, inner);
}

// A reply whose Body holds the response element of op around inner, then trailing.
std::string reply(const std::string &op, const std::string &inner, const std::string &trailing = "")
{
    // The prefix r is bound to the service namespace on the response element, so inner may use r:
    // without declaring it. trailing lies outside that element and has to declare its own
    // prefixes.
    return soap_wire::http_reply(soap_wire::envelope12(
        "<r:" + op + "Response xmlns:r=\"" + kService + "\">" + inner + "</r:" + op + "Response>" +
        trailing));
}

// Joins one return element per text, without escaping: a caller that wants "Beta & Co" passes
// "Beta &amp; Co". The r prefix is bound by reply, so the result is of use only inside it.
std::string returns(std::initializer_list<const char *> texts)
{
    std::string out;
    for (const char *t : texts)
        out += "<r:return>" + std::string(t) + "</r:return>";
    return out;
}

// The namespace settings are applied once for the suite, before the first test builds a
// WireContext. The tests share no other state: the contexts and records are local to them.
class ManufacturersWire : public ::testing::Test {
protected:
    static void SetUpTestSuite() { soap_wire::use_namespace_settings(); }
};

// ---------------------------------------------------------------- call id 2

TEST_F(ManufacturersWire, ManufacturerListRequestOfTheCallTableRow)
{
    // The descriptor is filled by hand instead of being looked up, so the expected request rests
    // on values visible in this test. The markup characters in domainType exercise the escaping.
    ZelSoapCall call;
    call.rd.attachmentContentType = "XStream";
    call.rd.build = "2026-12-26";
    call.rd.transportVersion = "2.0.0";  // the caller's first transport version
    call.rd.version = "1.0";
    call.rd.domainType = "Q<M>&";
    call.rd.initiator = "vKemo";
    WireContext wire;
    // The table must be in place before the call, because the envelope's prefixes and their
    // declarations are written from it.
    ASSERT_EQ(soap_set_namespaces(wire.get(), ManufacturersManager_namespaces), SOAP_OK);
    // An empty response element is enough here, since this test looks at the request and needs the
    // reply just to let the adapter finish with SOAP_OK.
    wire.reply(reply(kMfr, ""));
    ASSERT_EQ(zel_soap_ManufacturersManager_getAllManufacturersAsShortString(wire.get(), kEndpoint,
                                                                            nullptr, call),
              SOAP_OK);

    EXPECT_EQ(wire.request_head().substr(0, wire.request_head().find("\r\n")),
              "POST /gateway/services/ManufacturersManager HTTP/1.1");
    EXPECT_EQ(wire.header("Content-Type").rfind("application/soap+xml; charset=utf-8", 0), 0u)
        << wire.header("Content-Type");
    EXPECT_EQ(wire.header("SOAPAction"), "\"urn:getAllManufacturersAsShortString\"");
    // The flag starts as true, so a lookup that left it untouched would fail the check below
    // instead of passing by accident.
    bool compression = true;
    wire.header("Accept-Encoding", &compression);
    EXPECT_FALSE(compression);
    EXPECT_EQ(wire.request_body().rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u);
    // Both sides are ordered lists of prefix and namespace, so this checks the number and order of
    // the declarations as well as their content.
    EXPECT_EQ(soap_wire::namespace_declarations(wire.request_body()), declarations());

    const std::string rd = "ManufacturersManager8", cd = "ManufacturersManager12";
    // The whole body is compared as one string, which fixes the order of the elements too. The
    // build and the two versions of the flat descriptor move into the nested clientDetails, and
    // the four booleans are not set by this test but must still be sent. "Q<M>&" is expected as
    // "Q&lt;M&gt;&amp;".
    EXPECT_EQ(soap_wire::body_content(wire.request_body()),
              m1(kMfr, m1("param0", el(rd, "attachmentContentType", "XStream") +
                                        el(rd, "binaryContentType", "false") +
                                        el(rd, "clientDetails",
                                           el(cd, "build", "2026-12-26") +
                                               el(cd, "transportVersion", "2.0.0") +
                                               el(cd, "version", "1.0")) +
                                        el(rd, "domainType", "Q&lt;M&gt;&amp;") +
                                        el(rd, "initiator", "vKemo") + el(rd, "qZMDomain", "true") +
                                        el(rd, "kDRDomain", "false") +
                                        el(rd, "xStreamContentType", "true"))));
    // The leading space in " id=" makes it match an attribute of that name and not the tail of a
    // longer one.
    for (const char *never : {"SOAP-ENV:Header", "xsi:type", "xsi:nil", " id=", "href="})
        EXPECT_EQ(wire.request_body().find(never), std::string::npos) << never;
}

TEST_F(ManufacturersWire, BothBindingsSendTheSameRequestAndTheBuiltInEndpointIsOnTheInvalidDomain)
{
    // Optional fields of these records are pointers, so a boolean is sent by pointing at a
    // variable, which must stay alive until the last send below.
    bool yes = true;
    char text[] = "v";
    ManufacturersManager12__ClientDetails details;
    details.version = text;
    ManufacturersManager8__RequestDescriptor rd;
    rd.clientDetails = &details;
    rd.kDRDomain = &yes;
    _ManufacturersManager1__getAllManufacturersAsShortString request;
    request.param0 = &rd;
    _ManufacturersManager1__getAllManufacturersAsShortStringResponse response;
    struct Sent {
        std::string line, host, content_type, action, body;
    };
    // Performs one exchange on a fresh WireContext and returns copies of what was sent, because
    // the context ends with the lambda. The parameter stub is generic so that the functions of
    // both bindings fit, and request is shared, so a difference between two results comes from the
    // stub or the endpoint.
    auto send = [&](auto stub, const char *endpoint) {
        WireContext wire;
        soap_set_namespaces(wire.get(), ManufacturersManager_namespaces);
        wire.reply(reply(kMfr, ""));
        EXPECT_EQ(stub(wire.get(), endpoint, nullptr, &request, &response), SOAP_OK);
        const std::string head = wire.request_head();
        return Sent{head.substr(0, head.find("\r\n")), wire.header("Host"),
                    wire.header("Content-Type"), wire.header("SOAPAction"), wire.request_body()};
    };
    const auto stub11 = soap_call___ManufacturersManager15__getAllManufacturersAsShortString;
    const auto stub12 = soap_call___ManufacturersManager16__getAllManufacturersAsShortString;
    // With the same endpoint the two bindings must be indistinguishable on the wire, so the SOAP
    // 1.1 stub is also expected to send the SOAP 1.2 content type.
    const Sent soap11 = send(stub11, kEndpoint);
    const Sent soap12 = send(stub12, kEndpoint);
    EXPECT_EQ(soap11.line, soap12.line);
    EXPECT_EQ(soap11.content_type, soap12.content_type);
    EXPECT_EQ(soap11.content_type.rfind("application/soap+xml", 0), 0u);
    EXPECT_EQ(soap11.action, soap12.action);
    EXPECT_EQ(soap11.body, soap12.body);

    // A null endpoint selects the address built into the stub. There the bindings do differ, in
    // the last part of the path, while the host is the same for both.
    const Sent built_in11 = send(stub11, nullptr);
    const Sent built_in12 = send(stub12, nullptr);
    EXPECT_EQ(built_in11.host, "kdr.invalid:8080");
    EXPECT_EQ(built_in11.line, "POST /gateway/services/ManufacturersManager."
                               "ManufacturersManagerHttpSoap11Endpoint/ HTTP/1.1");
    EXPECT_EQ(built_in12.host, "kdr.invalid:8080");
    EXPECT_EQ(built_in12.line, "POST /gateway/services/ManufacturersManager."
                               "ManufacturersManagerHttpSoap12Endpoint/ HTTP/1.1");
    EXPECT_EQ(built_in12.body, soap12.body);
}

TEST_F(ManufacturersWire, ManufacturerListReplies)
{
    // An empty optional stands for a nil entry in the expected lists, which keeps it apart from an
    // entry with empty text.
    const std::optional<std::string> null;
    // The nil attribute is recognised by its namespace and not by its prefix, so it is declared
    // here under i and not under the usual xsi.
    const std::string nil = "<r:return xmlns:i=\"" + kXsiNs + "\" i:nil=\"true\"/>";
    // has_return tells whether the reply held any return element. An empty entry counts as one, so
    // it is false just for the reply without entries. In the row with foreign children, the return
    // nested in r:extra is not collected, because the entries are direct children of the response.
    struct Case {
        const char *name;
        std::string reply;
        bool has_return;
        std::vector<std::optional<std::string>> texts;
    } cases[] = {
        {"entries in reply order", reply(kMfr, returns({"ACME|A", "Beta &amp; Co|B", "Gamma|G"})),
         true, {"ACME|A", "Beta & Co|B", "Gamma|G"}},
        {"foreign children skipped, also between entries",
         reply(kMfr, "<r:note>x</r:note><r:return>one</r:return>"
                     "<o:return xmlns:o=\"urn:other\">no</o:return>"
                     "<r:extra><r:return>nested</r:return></r:extra><r:return>two</r:return>"),
         true, {"one", "two"}},
        {"nil entry null, empty entry empty", reply(kMfr, "<r:return></r:return>" + nil +
                                                              "<r:return/><r:return>z</r:return>"),
         true, {"", null, "", "z"}},
        {"unprefixed entries under the service namespace as default",
         reply(kMfr, "<return xmlns=\"" + kService + "\">d</return>"), true, {"d"}},
        {"no entries", reply(kMfr, ""), false, {}},
        {"a decoded fault element after the response is dropped",
         reply(kMfr, returns({"kept"}),
               "<f:DomainException xmlns:f=\"" + kService + "\"><f:DomainException>"
               "<e:errorCode xmlns:e=\"" + package("exception.domain") +
                   "\">3</e:errorCode></f:DomainException></f:DomainException>"),
         true, {"kept"}},
    };
    for (Case &c : cases) {
        SCOPED_TRACE(c.name);
        WireContext wire;
        soap_set_namespaces(wire.get(), ManufacturersManager_namespaces);
        wire.reply(c.reply);
        ZelSoapCall call;
        // The call starts with leftovers of an earlier use, so the row without entries passes only
        // if the adapter clears both the list and the flag.
        call.return_texts = {"stale"};
        call.has_return = true;
        ASSERT_EQ(zel_soap_ManufacturersManager_getAllManufacturersAsShortString(
                      wire.get(), kEndpoint, nullptr, call),
                  SOAP_OK);
        EXPECT_EQ(call.has_return, c.has_return);
        // A list result goes to return_texts; the field for a single text stays null even when
        // there is just one entry.
        EXPECT_EQ(call.return_text, nullptr);
        std::vector<std::optional<std::string>> got;
        // The pointers are turned into optionals so that the comparison is by text and a null
        // entry does not get dereferenced.
        for (const char *t : call.return_texts)
            got.push_back(t ? std::optional<std::string>(t) : null);
        EXPECT_EQ(got, c.texts);
    }
}

TEST_F(ManufacturersWire, ManufacturerListFailures)
{
    // The text is escaped for the reply. The check at the end of this test expects it decoded,
    // with "&lt;X&gt;" read as "<X>".
    const std::string reason =
        "com.kulva.kdr.dao.exceptions.manufacturers.ManufacturerMcodeNoSuchEntityException: "
        "&lt;X&gt;";
    // Builds a SOAP 1.2 fault sent with HTTP status 500. The code must carry the SOAP-ENV prefix,
    // since that is the one the envelope declares.
    auto fault = [&](const char *code) {
        return soap_wire::http_reply(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><SOAP-ENV:Envelope "
            "xmlns:SOAP-ENV=\"http://www.w3.org/2003/05/soap-envelope\"><SOAP-ENV:Body>"
            "<SOAP-ENV:Fault><SOAP-ENV:Code><SOAP-ENV:Value>" +
                std::string(code) +
                "</SOAP-ENV:Value></SOAP-ENV:Code><SOAP-ENV:Reason>"
                "<SOAP-ENV:Text xml:lang=\"en\">" +
                reason + "</SOAP-ENV:Text></SOAP-ENV:Reason></SOAP-ENV:Fault></SOAP-ENV:Body>"
                         "</SOAP-ENV:Envelope>",
            "application/soap+xml; charset=utf-8", 500);
    };
    constexpr int kAnyFailure = -1000;  // the runtime's status varies; not success
    // fault_string marks the rows where the server sent a fault, whose reason must then be
    // readable from the context. The other rows are replies the client itself has to refuse: a
    // wrong envelope version, a wrong response namespace and an envelope element among the
    // entries.
    struct Case {
        const char *name;
        std::string reply;
        int status;
        bool fault_string;
    } cases[] = {
        {"receiver fault", fault("SOAP-ENV:Receiver"), SOAP_SVR_FAULT, true},
        {"sender fault", fault("SOAP-ENV:Sender"), SOAP_CLI_FAULT, true},
        {"SOAP 1.1 envelope",
         soap_wire::http_reply(soap_wire::envelope11("<r:" + kMfr + "Response xmlns:r=\"" +
                                                     kService + "\"/>"),
                               "text/xml; charset=utf-8"),
         kAnyFailure, false},
        {"response of another service namespace",
         soap_wire::http_reply(soap_wire::envelope12(
             "<r:" + kMfr + "Response xmlns:r=\"urn:other\"><r:return>a</r:return></r:" + kMfr +
             "Response>")),
         kAnyFailure, false},
        {"a child of the response in the envelope namespace",
         reply(kMfr, "<env:Body/>" + returns({"a"})), kAnyFailure, false},
    };
    for (Case &c : cases) {
        SCOPED_TRACE(c.name);
        WireContext wire;
        soap_set_namespaces(wire.get(), ManufacturersManager_namespaces);
        wire.reply(c.reply);
        ZelSoapCall call;
        const int status = zel_soap_ManufacturersManager_getAllManufacturersAsShortString(
            wire.get(), kEndpoint, nullptr, call);
        // The sentinel is no status to compare with; it asks just for a result other than SOAP_OK.
        if (c.status == kAnyFailure)
            EXPECT_NE(status, SOAP_OK);
        else
            EXPECT_EQ(status, c.status);
        // A failed call must leave no partial list behind. In the last row the reply does hold an
        // entry, "a", and it must not show up here.
        EXPECT_FALSE(call.has_return);
        EXPECT_TRUE(call.return_texts.empty());
        if (c.fault_string) {
            // soap_faultstring returns the address of the string pointer, so both levels are
            // checked before the text is compared.
            const char **text = soap_faultstring(wire.get());
            ASSERT_TRUE(text != nullptr && *text != nullptr);
            EXPECT_STREQ(*text, "com.kulva.kdr.dao.exceptions.manufacturers."
                                "ManufacturerMcodeNoSuchEntityException: <X>");
        }
    }
}

// ---------------------------------------------------------------- every operation

// Parameter values of the catalogue table below.
struct Values {
    // The records and arrays of this struct point at its own members, so an object has to stay
    // where it was built: a copy would keep pointing into the original. The texts are writable
    // arrays because the records take char pointers, and their sizes include the terminating zero.
    char initiator[2] = "i";
    ManufacturersManager8__RequestDescriptor descriptor;
    char s1[3] = "s1", s3[3] = "s3", s4[3] = "s4", s5[3] = "s5", s6[3] = "s6";
    char l1[3] = "l1", l3[4] = "l<3";
    char *strings[3] = {l1, nullptr, l3};  // the null entry is left out
    // A zero byte comes first and 0xff second, so code that handled the data as text would cut or
    // change it. The four bytes encode as "AP8QQQ==".
    unsigned char bytes[4] = {0x00, 0xff, 0x10, 0x41};
    xsd__base64Binary blob;
    bool yes = true, no = false;
    int id = 7;
    char description[2] = "d", where[4] = "a&b";
    ManufacturersManager7__Location location;
    char g1[3] = "g1", mc1[3] = "M1", n1[3] = "N1", mc2[3] = "M2", n2[4] = "A&B";
    ManufacturersManager9__QZMManufacturer manufacturers[2];
    // The markup is sent as it stands, not escaped. Its 39 characters and the terminating zero
    // fill the array exactly, so a longer fragment needs a larger size.
    char fragment[40] = "<x:a xmlns:x=\"urn:x\">1&amp;<x:b/></x:a>";
    // A null literal still yields an empty element, unlike a null in strings, which yields none.
    char *literals[2] = {fragment, nullptr};

    // Connects the pointers to the members. In the descriptor just initiator is set, and the
    // second manufacturer leaves guid and kulva null, so the expected XML shows that null fields
    // are left out.
    Values()
    {
        descriptor.initiator = initiator;
        blob.__ptr = bytes;
        blob.__size = sizeof bytes;
        location.corporate = &yes;
        location.description = description;
        location.id = &id;
        location.local = &no;
        location.location = where;
        location.remote = &yes;
        location.site = &no;
        location.kulva = &yes;
        manufacturers[0].guid = g1;
        manufacturers[0].kulva = &no;
        manufacturers[0].mcode = mc1;
        manufacturers[0].name = n1;
        manufacturers[1].mcode = mc2;
        manufacturers[1].name = n2;
    }
};

// The wire form of each parameter kind at parameter n, as the values above give it.
std::string param(int n) { return "param" + std::to_string(n); }
// The text follows the parameter number: string_xml(3) gives the element param3 with the text
// "s3", so two swapped parameters would be noticed.
std::string string_xml(int n) { return m1(param(n), "s" + std::to_string(n)); }
// Three array entries give two elements, both with the same parameter name, because a list is
// written as repeated elements without a wrapper.
std::string strings_xml(int n) { return m1(param(n), "l1") + m1(param(n), "l&lt;3"); }
std::string base64_xml(int n) { return m1(param(n), "AP8QQQ=="); }
std::string location_xml(int n)
{
    // The elements stand in the order the record is written, which differs from alphabetical order
    // at the last one, kulva.
    const std::string p = "ManufacturersManager7";
    return m1(param(n), el(p, "corporate", "true") + el(p, "description", "d") + el(p, "id", "7") +
                            el(p, "local", "false") + el(p, "location", "a&amp;b") +
                            el(p, "remote", "true") + el(p, "site", "false") +
                            el(p, "kulva", "true"));
}
std::string manufacturers_xml(int n)
{
    // Two param elements, one per record: the first with four children, the second with the two
    // that were set.
    const std::string p = "ManufacturersManager9";
    return m1(param(n), el(p, "guid", "g1") + el(p, "kulva", "false") + el(p, "mcode", "M1") +
                            el(p, "name", "N1")) +
           m1(param(n), el(p, "mcode", "M2") + el(p, "name", "A&amp;B"));
}
std::string literals_xml(int n)
{
    // the text unchanged; the runtime qualifies the element with the prefix
    // of the service namespace, declared on the envelope
    return m1(param(n), "<x:a xmlns:x=\"urn:x\">1&amp;<x:b/></x:a>") + m1(param(n), "");
}

// Parameter fillers: each sets parameter n of the request r and appends its
// expected wire form to want.
#define STRING(n) (r.param##n = v.s##n, want += string_xml(n))
// The size is 3 because the null entry counts towards the array length, although it is not
// written. As in the other fillers, the assignments are joined by comma operators and so run from
// left to right.
#define STRINGS(n) (r.__sizeparam##n = 3, r.param##n = v.strings, want += strings_xml(n))
#define BASE64(n) (r.param##n = &v.blob, want += base64_xml(n))
#define LOCATION(n) (r.param##n = &v.location, want += location_xml(n))
// The parameter points at the first of the two records held in v, so v must outlive the call, as
// it does inside OP.
#define MANUFACTURERS(n) \
    (r.__sizeparam##n = 2, r.param##n = v.manufacturers, want += manufacturers_xml(n))
#define LITERALS(n) (r.__sizeparam##n = 2, r.param##n = v.literals, want += literals_xml(n))
// A harmless expression for operations that take param0 alone; OP places its arguments before a
// semicolon and needs something there.
#define NONE (void)0

// Return kinds: the reply's return children and the check of the record read.
#define RETURN_BASE64_XML "<r:return>AP8QQQ==</r:return><r:return>AAAA</r:return>"
// The reply holds two return elements but the record has room for one. "AAAA" would decode to
// three bytes, so a size of 4 with 0xff at index 1 proves that the first was kept.
#define RETURN_BASE64_OK(x) \
    (x.return_ != nullptr && x.return_->__size == 4 && x.return_->__ptr[1] == 0xff)
#define RETURN_STRING_XML "<r:return>r&amp;1</r:return><r:return>r2</r:return>"
// The first of two returns must win here as well, and it must be decoded: "r&amp;1" is read as
// "r&1".
#define RETURN_STRING_OK(x) (x.return_ != nullptr && std::strcmp(x.return_, "r&1") == 0)
#define RETURN_STRINGS_XML "<r:return>r&amp;1</r:return><r:other/><r:return>r2</r:return>"
// Both entries are kept for a list, and the unknown element between them is skipped without ending
// it.
#define RETURN_STRINGS_OK(x) \
    (x.__sizereturn_ == 2 && std::strcmp(x.return_[0], "r&1") == 0 && \
     std::strcmp(x.return_[1], "r2") == 0)
#define RETURN_BOOLEANS_XML "<r:return>true</r:return><r:return>0</r:return><r:return>1</r:return>"
// The reply mixes the word and digit forms of a boolean; "true", "0" and "1" have to be read as
// true, false and true.
#define RETURN_BOOLEANS_OK(x) \
    (x.__sizereturn_ == 3 && x.return_[0] && !x.return_[1] && x.return_[2])

// What one call of an OP function reports. The function copies everything out because its Values
// and WireContext end when it returns, and status starts at -1 so that an outcome that was not
// filled in does not look like success.
struct Outcome {
    int status = -1;
    std::string want;  // the request element's expected content after param0
    bool read = false; // the response record holds the reply's return
    std::string body, action, content_type;
};

// Calls the operation through the stub of one binding and reads its reply.
#define OP(name, ret, ...)                                                                 \
    {                                                                                      \
        #name, [](bool soap11) {                                                           \
            Values v;                                                                      \
            std::string want;                                                              \
            _ManufacturersManager1__##name r;                                              \
            r.param0 = &v.descriptor;                                                      \
            __VA_ARGS__;                                                                   \
            _ManufacturersManager1__##name##Response response;                             \
            WireContext wire;                                                              \
            soap_set_namespaces(wire.get(), ManufacturersManager_namespaces);             \
            wire.reply(reply(#name, RETURN_##ret##_XML));                                  \
            auto stub = soap11 ? soap_call___ManufacturersManager15__##name                \
                               : soap_call___ManufacturersManager16__##name;               \
            Outcome o;                                                                     \
            o.status = stub(wire.get(), kEndpoint, nullptr, &r, &response);                \
            o.want = want;                                                                 \
            o.read = o.status == SOAP_OK && RETURN_##ret##_OK(response);                   \
            o.body = soap_wire::body_content(wire.request_body());                         \
            o.action = wire.header("SOAPAction");                                          \
            o.content_type = wire.header("Content-Type");                                  \
            return o;                                                                      \
        }                                                                                  \
    }

// Runs each catalogue row twice, once per binding. A row names the operation, its return kind and
// its fillers, and the macro derives the request type, the response type and both stubs from the
// name. A new operation needs one row here and the count below adjusted.
TEST_F(ManufacturersWire, EveryOperationWritesItsParametersInOrderAndReadsItsResponse)
{
    struct Op {
        const char *name;
        std::function<Outcome(bool)> run;
    } ops[] = {
        OP(getManufacturerAttributeDefinitions, BASE64, NONE),
        OP(getManufacturersByMcodes, BASE64, STRINGS(1)),
        OP(addQZMManufacturers, STRING, MANUFACTURERS(1)),
        OP(lookForUpdates, BASE64, STRINGS(1), LOCATION(2)),
        OP(removeManufacturers, STRING, STRINGS(1)),
        OP(importManufacturers, BASE64, BASE64(1)),
        OP(getManufacturerMetadata, BASE64, STRING(1)),
        OP(updateManufacturerAttributeDefinitions, STRING, BASE64(1)),
        OP(checkExistence, BOOLEANS, STRINGS(1)),
        OP(removeManufacturersByGuid, STRING, STRINGS(1)),
        OP(getManufacturersByMcodeFromLocation, BASE64, STRINGS(1), LOCATION(2)),
        OP(updateManufacturers, STRING, BASE64(1)),
        OP(findManufacturers, BASE64, BASE64(1)),
        OP(addManufacturers, STRING, BASE64(1)),
        OP(addManufacturerMangemenetJob, STRING, STRING(1), LITERALS(2), STRING(3), STRING(4),
           STRING(5), STRING(6)),
        OP(getAllManufacturersFromLocation, BASE64, LOCATION(1)),
        OP(getAllManufacturers, BASE64, NONE),
        OP(updateQZMManufacturers, STRING, MANUFACTURERS(1)),
        OP(updateManufacturerAttribute, STRING, BASE64(1)),
        OP(getAllManufacturersAsShortString, STRINGS, NONE),
        OP(lookForAllUpdates, BASE64, LOCATION(1)),
        OP(deleteManufacturerSystemAttribute, STRING, STRING(1)),
        OP(deleteManufacturerAttributeDefinitions, STRING, STRINGS(1)),
        OP(getManufacturersByGUID, BASE64, STRINGS(1)),
        OP(getUserAttributes, BASE64, BASE64(1)),
        OP(deleteManufacturerManagementJob, STRING, STRING(1)),
        OP(addManufacturerAttribute, STRING, BASE64(1)),
        OP(updateAllFromLocation, STRING, LOCATION(1)),
        OP(updateFromLocation, STRING, STRINGS(1), LOCATION(2)),
        OP(getAllManufacturersDetailsAsShortString, STRINGS, NONE),
        OP(deleteManufacturerUserAttribute, STRING, STRING(1)),
        OP(addManufacturerAttributeDefinition, STRING, BASE64(1)),
    };
    // Guards the table against a row lost or added unnoticed, since the loop would pass with fewer
    // rows.
    ASSERT_EQ(std::size(ops), 32u);
    // param0 is the same for all rows and comes before the other parameters, so it is built once
    // and not by the fillers.
    const std::string param0 =
        m1("param0", el("ManufacturersManager8", "initiator", "i"));
    for (Op &op : ops) {
        SCOPED_TRACE(op.name);
        // The argument picks the binding: false takes the stub numbered 16, true the one numbered
        // 15.
        const Outcome soap12 = op.run(false);
        EXPECT_EQ(soap12.status, SOAP_OK);
        // want was put together in the order of the fillers, so this comparison also fixes the
        // order of the parameters within the operation.
        EXPECT_EQ(soap12.body, m1(op.name, param0 + soap12.want));
        EXPECT_EQ(soap12.action, std::string("\"urn:") + op.name + "\"");
        EXPECT_TRUE(soap12.read) << "response element or its return not read";
        const Outcome soap11 = op.run(true);
        EXPECT_EQ(soap11.status, SOAP_OK);
        // The second run is compared with the first and not with the expectation again; the first
        // has just been checked against it.
        EXPECT_EQ(soap11.body, soap12.body);
        EXPECT_EQ(soap11.action, soap12.action);
        EXPECT_EQ(soap11.content_type, soap12.content_type);
        EXPECT_TRUE(soap11.read);
    }
}

TEST_F(ManufacturersWire, BooleanListReply)
{
    // flags is left empty in the failing row, as the loop moves on before it would be compared.
    // One bad text fails the whole reply, even after a valid "true".
    struct Case {
        const char *name;
        std::string returns;
        int status;
        std::vector<bool> flags;
    } cases[] = {
        {"true, 0, 1", returns({"true", "0", "1"}), SOAP_OK, {true, false, true}},
        {"false", returns({"false"}), SOAP_OK, {false}},
        {"none", "", SOAP_OK, {}},
        {"a text that is no boolean fails the reply", returns({"true", "yes"}), SOAP_TYPE, {}},
    };
    for (Case &c : cases) {
        SCOPED_TRACE(c.name);
        Values v;
        _ManufacturersManager1__checkExistence request;
        request.param0 = &v.descriptor;
        _ManufacturersManager1__checkExistenceResponse response;
        WireContext wire;
        soap_set_namespaces(wire.get(), ManufacturersManager_namespaces);
        wire.reply(reply("checkExistence", c.returns));
        ASSERT_EQ(soap_call___ManufacturersManager16__checkExistence(wire.get(), kEndpoint, nullptr,
                                                                     &request, &response),
                  c.status);
        // After a failed read the content of the response record is not examined.
        if (c.status != SOAP_OK)
            continue;
        std::vector<bool> got;
        for (int i = 0; i < response.__sizereturn_; ++i)
            got.push_back(response.return_[i]);
        EXPECT_EQ(got, c.flags);
        // Without entries the array pointer must be null, not merely the size zero.
        if (c.flags.empty()) {
            EXPECT_EQ(response.return_, nullptr);
        }
    }
}

}  // namespace
