// Requests of the call-table rows 12 to 21 as their adapters write them,
// through an in-process transport.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "legacy_wire.h"
#include "pfm.h"

using namespace legacy_wire;
using soap_wire::WireContext;

namespace {

// The namespace settings are made once for the suite. The tests then compare complete request
// elements as strings, so a change in element order, prefix, escaping or omitted members shows as
// a mismatch.
class LegacyRequests : public ::testing::Test {
protected:
    static void SetUpTestSuite() { use_namespace_settings(); }
};

std::string gzip(const std::string &text)
{
    // The extra 100 bytes leave room for a short text that grows when the gzip framing is added.
    // The capacity is passed along, and the string is cut to the size actually written afterwards.
    std::string out(text.size() + 100, '\0');
    int size = 0;
    EXPECT_EQ(pfm__compress_write_gzbuffer(-1, text.data(), static_cast<int>(text.size()),
                                           static_cast<int>(out.size()), &out[0], &size),
              0);
    out.resize(static_cast<std::size_t>(size));
    return out;
}

std::string base64(const std::string &bytes)
{
    // The encoder allocates the text and the caller must release it with pfm__mem_free. The copy
    // into out therefore has to come before the free.
    char *text = nullptr;
    EXPECT_EQ(pfm__str_encode64(bytes.data(), &text, static_cast<int>(bytes.size())), 0);
    std::string out = text != nullptr ? text : "";
    pfm__mem_free(text, 1, __FILE__, __LINE__);
    return out;
}

std::string unbase64(const std::string &text)
{
    void *buffer = nullptr;
    int size = 0;
    // A failed decode yields an empty string without reporting a failure here, so the caller has
    // to notice it from the result. Success gives a separate size, because the decoded gzip bytes
    // may contain zeros.
    if (pfm__str_decode64(text.c_str(), &buffer, static_cast<int>(text.size()), &size) != 0)
        return std::string();
    std::string out(static_cast<const char *>(buffer), static_cast<std::size_t>(size));
    pfm__mem_free(buffer, 1, __FILE__, __LINE__);
    return out;
}

// Sends call through adapter and returns the request element; checks the
// HTTP and envelope shape every request of these services has.
std::string send(const std::string &service, ZelSoapStub adapter, const std::string &op,
                 ZelSoapCall &call, WireContext &wire)
{
    EXPECT_EQ(soap_set_namespaces(wire.get(), table(service)), SOAP_OK);
    // A reply without a return is enough, because only the request is examined. It has to be
    // queued before the adapter runs, and the adapter must accept it with SOAP_OK.
    wire.reply(reply12(response(op, "")));
    EXPECT_EQ(adapter(wire.get(), kEndpoint, nullptr, call), SOAP_OK);
    // rfind with position 0 is a prefix test, so further parameters may follow the charset.
    EXPECT_EQ(wire.header("Content-Type").rfind("application/soap+xml; charset=utf-8", 0), 0u)
        << wire.header("Content-Type");
    // The action is the operation name behind urn:, and the quotes are part of the header value.
    // searchPart, for example, must send "urn:searchPart" with its quotes.
    EXPECT_EQ(wire.header("SOAPAction"), "\"urn:" + op + "\"");
    EXPECT_EQ(soap_wire::namespace_declarations(wire.request_body()), declarations(service));
    // Looks through the whole request body, not just the element that is returned. The space
    // before id= keeps the search from matching an attribute whose name merely ends in id.
    for (const char *never : {"xsi:nil", " id=", "href=", "SOAP-ENV:Header", "xsi:type",
                              "encodingStyle", "xop:Include"})
        EXPECT_EQ(wire.request_body().find(never), std::string::npos) << never;
    return soap_wire::body_content(wire.request_body());
}

TEST_F(LegacyRequests, ExtendedPartsRows)
{
    const std::string p1 = kExtended + "1";
    const std::string filters =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><FilterList><Filter Name=\"Package\" "
        "Value=\"SO8\"/></FilterList>";
    const std::string compressed = gzip(filters);

    ZelSoapCall search = descriptor_call();
    // Holds the characters that XML must escape, so the row also proves that texts are escaped
    // once and not twice. The strings fill param1 and param2, and the number follows as param3.
    search.strings = {"74HC<00>&", "ACME"};
    search.number = 25;
    ZelSoapCall constrained = descriptor_call();
    constrained.strings = {"74HC00", "TI"};
    // Points into compressed without copying it, so that string must stay unchanged until the last
    // send below.
    constrained.payload = {reinterpret_cast<const unsigned char *>(compressed.data()),
                           static_cast<int>(compressed.size())};
    // The largest 32-bit signed value, which must appear in full as decimal text. With the payload
    // taking param3, the number moves to param4 here.
    constrained.number = 2147483647;
    ZelSoapCall temporary = descriptor_call();
    temporary.strings = {"L<1>", "LM&", "R1", "RM"};

    struct Case {
        int call_id;
        ZelSoapStub adapter;
        const char *op;
        ZelSoapCall *call;
        std::string params;
    } cases[] = {
        {12, zel_soap_ExtendedPartsManager_searchPart, "searchPart", &search,
         el(p1, "param1", "74HC&lt;00&gt;&amp;") + el(p1, "param2", "ACME") +
             el(p1, "param3", "25")},
        {13, zel_soap_ExtendedPartsManager_searchPartWithConstraints, "searchPartWithConstraints",
         &constrained,
         el(p1, "param1", "74HC00") + el(p1, "param2", "TI") +
             el(p1, "param3", base64(compressed)) + el(p1, "param4", "2147483647")},
        {14, zel_soap_ExtendedPartsManager_addTemporaryParts, "addTemporaryParts", &temporary,
         el(p1, "param1", "L&lt;1&gt;") + el(p1, "param2", "LM&amp;") + el(p1, "param3", "R1") +
             el(p1, "param4", "RM")},
    };
    for (Case &c : cases) {
        SCOPED_TRACE(c.op);
        WireContext wire;
        // The expected text is the operation element with param0 first and the row's parameters
        // after it. An extra, missing or reordered parameter breaks the comparison.
        EXPECT_EQ(send(kExtended, c.adapter, c.op, *c.call, wire),
                  el(p1, c.op, param0(kExtended) + c.params));
    }

    // the filter list travels inline as the base64 text of the gzip stream
    WireContext wire;
    // Sends constrained a second time, in a fresh context, to examine the payload by itself. This
    // relies on the first send having left its input fields as they were.
    const std::string body = send(kExtended, zel_soap_ExtendedPartsManager_searchPartWithConstraints,
                                  "searchPartWithConstraints", constrained, wire);
    EXPECT_EQ(wire.header("Content-Type").find("multipart"), std::string::npos);
    const std::string open = "<" + p1 + ":param3>";
    const std::size_t at = body.find(open);
    ASSERT_NE(at, std::string::npos);
    // Base64 text contains no "<", so the first "</" after the opening tag is the end of param3.
    // The payload starts at at + open.size() and runs up to that point.
    const std::size_t end = body.find("</", at);
    const std::string sent = unbase64(body.substr(at + open.size(), end - at - open.size()));
    // Has one byte more than the original text, and its size is passed as the limit. Comparing
    // only the first size bytes shows whether the round trip returns exactly the filter list.
    std::string back(filters.size() + 1, '\0');
    int size = 0;
    ASSERT_EQ(pfm__compress_read_gzbuffer(sent.data(), static_cast<int>(sent.size()),
                                          static_cast<int>(back.size()), &back[0], &size),
              0);
    EXPECT_EQ(back.substr(0, static_cast<std::size_t>(size)), filters);
}

TEST_F(LegacyRequests, ContentCreationRows)
{
    const std::string p1 = kContent + "1", k = kContent + "7";
    ZelSoapCall credit = descriptor_call();
    // getCreditTracking takes no texts. The row expects param0 alone, so a string set on the call
    // must not reach the request.
    credit.strings = {"never sent"};
    ZelSoapCall create = descriptor_call();
    // The third text goes to param4, not param3, because the mpn and mcode items take the place
    // between. The empty second text is still written as an empty param2.
    create.strings = {"req<1>", "", "note&"};
    // Each pair is mcode, then mpn, and gives one param3 in the order listed. A null is left out,
    // so the second item has only an mpn, while the empty mpn of "TI" is kept as an empty element.
    create.mpn_mcodes = {{"ACME", "74HC00"}, {nullptr, "X&1"}, {"TI", ""}};
    ZelSoapCall create_empty = descriptor_call();
    create_empty.strings = {"a", "b", "c"};
    ZelSoapCall create_keys_only = descriptor_call();
    // Leaves strings empty, so param1, param2 and param4 must all be missing. The adapter has to
    // cope with a list shorter than the three texts it can send.
    create_keys_only.mpn_mcodes = {{"M", "P"}};

    struct Case {
        const char *name;
        ZelSoapStub adapter;
        const char *op;
        ZelSoapCall *call;
        std::string params;
    } cases[] = {
        {"call id 15: param0 alone", zel_soap_ContentCreationManager_getCreditTracking,
         "getCreditTracking", &credit, ""},
        {"call id 16: param3 items in order between param2 and param4",
         zel_soap_ContentCreationManager_createKDRRequest, "createKDRRequest", &create,
         el(p1, "param1", "req&lt;1&gt;") + empty_text(p1, "param2") +
             el(p1, "param3", el(k, "mcode", "ACME") + el(k, "mpn", "74HC00")) +
             el(p1, "param3", el(k, "mpn", "X&amp;1")) +
             el(p1, "param3", el(k, "mcode", "TI") + empty_text(k, "mpn")) +
             el(p1, "param4", "note&amp;")},
        {"call id 16 without items: no param3", zel_soap_ContentCreationManager_createKDRRequest,
         "createKDRRequest", &create_empty,
         el(p1, "param1", "a") + el(p1, "param2", "b") + el(p1, "param4", "c")},
        {"call id 16 without texts: param3 alone",
         zel_soap_ContentCreationManager_createKDRRequest, "createKDRRequest", &create_keys_only,
         el(p1, "param3", el(k, "mcode", "M") + el(k, "mpn", "P"))},
    };
    for (Case &c : cases) {
        SCOPED_TRACE(c.name);
        WireContext wire;
        EXPECT_EQ(send(kContent, c.adapter, c.op, *c.call, wire),
                  el(p1, c.op, param0(kContent) + c.params));
    }
}

TEST_F(LegacyRequests, AliasRows)
{
    const std::string p1 = kAliases + "1", q = kAliases + "5";
    ZelSoapCall named = descriptor_call();
    named.customer = "Cust <&> 1";
    ZelSoapCall unnamed = descriptor_call();

    // one record per alias, in order; no guid, kulva and editable false,
    // null texts left out and the empty text kept
    ZelSoapCall aliases = descriptor_call();
    // Each entry is customer id, manufacturer code and name. The second has no customer and the
    // third no manufacturer, so each of those two members is seen both present and omitted.
    aliases.aliases = {{"C&1", "M1", "A<1>"}, {nullptr, "M2", "B"}, {"C&1", nullptr, ""}};
    // The update, add, remove and existence calls must all write these same records. The members
    // keep a fixed order, with editable between customerId and manufacturerMcode, even when a
    // neighbour is left out.
    const std::string records =
        el(p1, "param1",
           el(q, "kulva", "false") + el(q, "customerId", "C&amp;1") + el(q, "editable", "false") +
               el(q, "manufacturerMcode", "M1") + el(q, "name", "A&lt;1&gt;")) +
        el(p1, "param1",
           el(q, "kulva", "false") + el(q, "editable", "false") +
               el(q, "manufacturerMcode", "M2") + el(q, "name", "B")) +
        el(p1, "param1",
           el(q, "kulva", "false") + el(q, "customerId", "C&amp;1") + el(q, "editable", "false") +
               empty_text(q, "name"));
    ZelSoapCall none = descriptor_call();

    struct Case {
        const char *name;
        ZelSoapStub adapter;
        const char *op;
        ZelSoapCall *call;
        std::string params;
    } cases[] = {
        {"call id 17 with a customer",
         zel_soap_ManufacturerAliasesManager_getAllManufacturersAliasAsShortString,
         "getAllManufacturersAliasAsShortString", &named, el(p1, "param1", "Cust &lt;&amp;&gt; 1")},
        {"call id 17: customer omitted when null",
         zel_soap_ManufacturerAliasesManager_getAllManufacturersAliasAsShortString,
         "getAllManufacturersAliasAsShortString", &unnamed, ""},
        {"call id 18", zel_soap_ManufacturerAliasesManager_updateQZMManufacturersAlias,
         "updateQZMManufacturersAlias", &aliases, records},
        {"call id 19", zel_soap_ManufacturerAliasesManager_addQZMManufacturersAlias,
         "addQZMManufacturersAlias", &aliases, records},
        {"call id 20", zel_soap_ManufacturerAliasesManager_removeQZMManufacturersAlias,
         "removeQZMManufacturersAlias", &aliases, records},
        {"call id 21", zel_soap_ManufacturerAliasesManager_checkExistence, "checkExistence",
         &aliases, records},
        {"call id 21 without records", zel_soap_ManufacturerAliasesManager_checkExistence,
         "checkExistence", &none, ""},
    };
    // The alias rows share one call object, passed by reference. An adapter that changed its input
    // would make a later row fail.
    for (Case &c : cases) {
        SCOPED_TRACE(c.name);
        WireContext wire;
        EXPECT_EQ(send(kAliases, c.adapter, c.op, *c.call, wire),
                  el(p1, c.op, param0(kAliases) + c.params));
    }
}

TEST_F(LegacyRequests, InconsistentFilterPayloadFailsWithoutSending)
{
    const unsigned char bytes[] = {1, 2, 3};
    // The two contradictions are a negative size with real data, and a size of 4 with no data.
    // Both texts are valid, so the payload is the only reason for the call to fail.
    for (ZelBytes payload : {ZelBytes{bytes, -1}, ZelBytes{nullptr, 4}}) {
        ZelSoapCall call = descriptor_call();
        call.strings = {"P", "M"};
        call.payload = payload;
        WireContext wire;
        soap_set_namespaces(wire.get(), ExtendedPartsManager_namespaces);
        EXPECT_EQ(zel_soap_ExtendedPartsManager_searchPartWithConstraints(wire.get(), kEndpoint,
                                                                         nullptr, call),
                  SOAP_LENGTH);
        // The length has to be checked before anything is written. An empty string here means that
        // not even the HTTP header was sent, and no reply is queued because none should be needed.
        EXPECT_EQ(wire.sent(), "");
    }
}

}  // namespace
