// Replies of the call-table rows 12 to 21 as their adapters read them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ContentCreationManagerH.h"
#include "legacy_wire.h"

using namespace legacy_wire;
using soap_wire::WireContext;

namespace {

// Puts the namespace settings in place once, before the first test of the suite runs. Each table
// row then builds its own WireContext and call, so no reply, fault or field carries over from one
// row to the next.
class LegacyReplies : public ::testing::Test {
protected:
    static void SetUpTestSuite() { use_namespace_settings(); }
};

// A call whose reply fields hold stale values, so that a reply that leaves
// them unset shows.
ZelSoapCall stale_call()
{
    // Static because return_bytes keeps only a pointer to it. A plain local array would be gone
    // once the call is returned, and the pointer would dangle.
    static const unsigned char stale[] = {'s'};
    ZelSoapCall call = descriptor_call();
    call.has_return = true;
    call.return_bytes = {stale, 1};
    call.return_text = "stale";
    call.return_texts = {"stale"};
    call.return_flags = {true};
    call.return_flag = true;
    // Three aliases go in, yet the checkExistence rows return three, two or no items. The number
    // of flags therefore has to follow the reply and not the number of aliases sent.
    call.aliases = {{"C", "M1", "A"}, {"C", "M2", "B"}, {"C", "M3", "D"}};
    return call;
}

// Installs the service's namespace table, queues the raw HTTP reply and only then calls the
// adapter, which needs both in place. The caller owns wire, so it can still read the fault string
// from the context after this returns. The result is the adapter's own status, which may be a
// gSOAP code or an HTTP status such as 404.
int run(const std::string &service, ZelSoapStub adapter, const std::string &http,
        ZelSoapCall &call, WireContext &wire)
{
    EXPECT_EQ(soap_set_namespaces(wire.get(), table(service)), SOAP_OK);
    wire.reply(http);
    return adapter(wire.get(), kEndpoint, nullptr, call);
}

// A marker for the status column, not a status that an adapter is expected to return. The fault
// test turns it into a choice of three gSOAP fault codes.
constexpr int kFault = -2;
// Begins with a space so that it can directly follow a tag name, as in "<r:return" + kNil + "/>".
// It declares the xsi prefix itself, so an item using it does not depend on the envelope for that.
const char *const kNil = " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:nil=\"true\"";

TEST_F(LegacyReplies, CheckExistenceBooleans)
{
    struct Case {
        const char *name;
        std::string returns;
        int status;
        // Also decides the expected has_return, which must be true exactly when this list is not
        // empty. The failing rows expect an empty list although their first item, true, is valid:
        // an error in the second item must leave no partial result.
        std::vector<bool> flags;
    } cases[] = {
        {"true, 0, 1", "<r:return>true</r:return><r:return>0</r:return><r:return>1</r:return>",
         SOAP_OK, {true, false, true}},
        {"false and a foreign child between items",
         "<r:return>false</r:return><r:note>x</r:note><r:return>true</r:return>", SOAP_OK,
         {false, true}},
        {"no item", "", SOAP_OK, {}},
        // gSOAP 2.8 refuses a nil item of a boolean list
        {"a nil item", "<r:return>true</r:return><r:return" + std::string(kNil) + "/>", SOAP_EMPTY,
         {}},
        {"an item that is no boolean", "<r:return>true</r:return><r:return>yes</r:return>",
         SOAP_TYPE, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        WireContext wire;
        ZelSoapCall call = stale_call();
        EXPECT_EQ(run(kAliases, zel_soap_ManufacturerAliasesManager_checkExistence,
                      reply12(response("checkExistence", c.returns)), call, wire),
                  c.status);
        EXPECT_EQ(call.return_flags, c.flags);
        EXPECT_EQ(call.has_return, !c.flags.empty());
    }
}

TEST_F(LegacyReplies, AliasListIsReadAsItComes)
{
    const std::string placeholder =
        "8E9BBB0F35BE4F948DA9FF8BFB306709|Cust|CSTM-VNDR|CSTM-VNDR";
    struct Case {
        const char *name;
        std::string returns;
        // The count includes nil entries. The nil, empty and escaped row therefore expects three
        // texts, with the entities of the last one decoded to "<c&>".
        std::vector<std::string> texts;  // "<null>" for a nil entry
    } cases[] = {
        // the placeholder means "no aliases" to the caller; the adapter hands it over
        {"the placeholder", "<r:return>" + placeholder + "</r:return>", {placeholder}},
        {"a, a foreign child, b", "<r:return>a</r:return><r:x>skip</r:x><r:return>b</r:return>",
         {"a", "b"}},
        {"a nil and an empty entry",
         "<r:return" + std::string(kNil) + "/><r:return></r:return><r:return>&lt;c&amp;&gt;</r:return>",
         {"<null>", "", "<c&>"}},
        {"no entry", "", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        WireContext wire;
        ZelSoapCall call = stale_call();
        call.customer = "Cust";
        // Stops the whole test at the first row that fails, since the texts mean nothing after a
        // failed call. The boolean test uses EXPECT here because some of its rows are meant to
        // fail and are still checked afterwards.
        ASSERT_EQ(run(kAliases, zel_soap_ManufacturerAliasesManager_getAllManufacturersAliasAsShortString,
                      reply12(response("getAllManufacturersAliasAsShortString", c.returns)), call,
                      wire),
                  SOAP_OK);
        std::vector<std::string> texts;
        // A nil entry arrives as a null pointer, from which a std::string must not be built. The
        // marker also keeps nil apart from an empty entry, which arrives as "".
        for (const char *t : call.return_texts)
            texts.push_back(t != nullptr ? t : "<null>");
        EXPECT_EQ(texts, c.texts);
        // A nil entry counts as a returned item here, unlike the single boolean of
        // createKDRRequest, where a nil return leaves has_return false.
        EXPECT_EQ(call.has_return, !c.texts.empty());
    }
}

TEST_F(LegacyReplies, SingleResults)
{
    // Selects which return field of the call a row checks. The other return fields are not looked
    // at, so a row says nothing about them.
    enum Kind { Text, Flag, Bytes };
    struct Case {
        const char *name;
        std::string service;
        ZelSoapStub adapter;
        const char *op;
        std::string returns;
        Kind kind;
        bool has_return;
        // For Text, null means that no return came and "" that an empty one did. For Bytes, ""
        // stands for both cases and has_return alone tells them apart. The reply text PGY+ is the
        // base64 form of the three bytes "<f>".
        const char *value;  // text, "1"/"0" flag, or the bytes
    } cases[] = {
        {"alias update: text", kAliases, zel_soap_ManufacturerAliasesManager_updateQZMManufacturersAlias,
         "updateQZMManufacturersAlias", "<r:return>ok</r:return><r:return>second</r:return>", Text,
         true, "ok"},
        {"alias add: no return", kAliases, zel_soap_ManufacturerAliasesManager_addQZMManufacturersAlias,
         "addQZMManufacturersAlias", "", Text, false, nullptr},
        {"alias remove: empty return", kAliases,
         zel_soap_ManufacturerAliasesManager_removeQZMManufacturersAlias,
         "removeQZMManufacturersAlias", "<r:return/>", Text, true, ""},
        {"createKDRRequest: true", kContent, zel_soap_ContentCreationManager_createKDRRequest,
         "createKDRRequest", "<r:return>1</r:return>", Flag, true, "1"},
        {"createKDRRequest: false", kContent, zel_soap_ContentCreationManager_createKDRRequest,
         "createKDRRequest", "<r:return>false</r:return>", Flag, true, "0"},
        {"createKDRRequest: nil", kContent, zel_soap_ContentCreationManager_createKDRRequest,
         "createKDRRequest", "<r:return" + std::string(kNil) + "/>", Flag, false, "0"},
        {"getCreditTracking: document", kContent, zel_soap_ContentCreationManager_getCreditTracking,
         "getCreditTracking", "<r:return>PGY+</r:return>", Bytes, true, "<f>"},
        {"getCreditTracking: no return", kContent,
         zel_soap_ContentCreationManager_getCreditTracking, "getCreditTracking", "", Bytes, false,
         ""},
        {"searchPart: first return kept", kExtended, zel_soap_ExtendedPartsManager_searchPart,
         "searchPart", "<r:note/><r:return>PGY+</r:return><r:return>AAAA</r:return>", Bytes, true,
         "<f>"},
        {"searchPartWithConstraints: empty return", kExtended,
         zel_soap_ExtendedPartsManager_searchPartWithConstraints, "searchPartWithConstraints",
         "<r:return/>", Bytes, true, ""},
        {"addTemporaryParts: no return", kExtended, zel_soap_ExtendedPartsManager_addTemporaryParts,
         "addTemporaryParts", "", Bytes, false, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        WireContext wire;
        ZelSoapCall call = stale_call();
        ASSERT_EQ(run(c.service, c.adapter, reply12(response(c.op, c.returns)), call, wire),
                  SOAP_OK);
        // has_return reports that a return element with a value came, even an empty one. For
        // example, <r:return/> gives true for both text and bytes, while a missing return gives
        // false and must clear the stale true.
        EXPECT_EQ(call.has_return, c.has_return);
        switch (c.kind) {
        case Text:
            // Null needs its own branch: EXPECT_EQ on the pointer proves that the stale text was
            // cleared, while EXPECT_STREQ compares contents. In the alias update row the first
            // return, "ok", must win over "second".
            if (c.value == nullptr) {
                EXPECT_EQ(call.return_text, nullptr);
            } else {
                EXPECT_STREQ(call.return_text, c.value);
            }
            break;
        case Flag:
            // The nil row expects "0", so the stale true has to be reset even though no value was
            // read.
            EXPECT_EQ(call.return_flag, c.value[0] == '1');
            break;
        case Bytes:
            // Built from pointer and size because the bytes need not end in a zero. The expected
            // side is a C string, so a row cannot expect bytes that contain a zero byte.
            EXPECT_EQ(std::string(reinterpret_cast<const char *>(call.return_bytes.data),
                                  static_cast<std::size_t>(call.return_bytes.size)),
                      c.value);
            // An empty document must also drop the stale pointer, not just set the size to zero.
            // This holds for an empty return as well as for a missing one.
            if (c.value[0] == '\0') {
                EXPECT_EQ(call.return_bytes.data, nullptr);
            }
            break;
        }
    }
}

TEST_F(LegacyReplies, FaultsAndForeignEnvelopes)
{
    const std::string no_alias =
        "com.kulva.kdr.dao.exceptions.manufacturers."
        "ManufacturerAliasNameCustomerNoSuchEntityException: no alias of &lt;Cust&gt;";
    // An exception element nested in one of the same name, with its error code in a further
    // namespace. The row that uses it still expects the plain reason, "bad alias", as the fault
    // string, so the detail must not replace or extend it.
    const std::string detail =
        "<env:Detail><f:AliasCustomerException xmlns:f=\"" + kLegacyNs +
        "\"><f:AliasCustomerException><e:errorCode xmlns:e=\"" +
        package("exceptions.manufacturer.services.domain") +
        "\">7</e:errorCode></f:AliasCustomerException></f:AliasCustomerException></env:Detail>";
    // Builds a SOAP 1.2 fault reply with HTTP status 500. The code is given without its env:
    // prefix, the reason must already be XML-escaped, and more goes after the Reason, where SOAP
    // 1.2 places the Detail.
    auto fault = [](const std::string &code, const std::string &reason, const std::string &more) {
        return soap_wire::http_reply(
            soap_wire::envelope12("<env:Fault><env:Code><env:Value>env:" + code +
                                  "</env:Value></env:Code><env:Reason><env:Text xml:lang=\"en\">" +
                                  reason + "</env:Text></env:Reason>" + more + "</env:Fault>"),
            "application/soap+xml; charset=utf-8", 500);
    };
    struct Case {
        const char *name;
        std::string service;
        ZelSoapStub adapter;
        const char *op;
        std::string http;
        int status;  // -1: any failure; kFault: a fault status
        // Holds the reason after XML decoding, so &lt;Cust&gt; in the reply is <Cust> here. Null
        // skips the fault string check for replies that carry no SOAP fault.
        const char *fault_string;
    } cases[] = {
        {"Receiver fault of the unknown alias customer", kAliases,
         zel_soap_ManufacturerAliasesManager_getAllManufacturersAliasAsShortString,
         "getAllManufacturersAliasAsShortString", fault("Receiver", no_alias, ""), kFault,
         "com.kulva.kdr.dao.exceptions.manufacturers."
         "ManufacturerAliasNameCustomerNoSuchEntityException: no alias of <Cust>"},
        {"the same for the existence check", kAliases,
         zel_soap_ManufacturerAliasesManager_checkExistence, "checkExistence",
         fault("Receiver", no_alias, ""), kFault,
         "com.kulva.kdr.dao.exceptions.manufacturers."
         "ManufacturerAliasNameCustomerNoSuchEntityException: no alias of <Cust>"},
        {"Sender fault with an exception in its detail", kAliases,
         zel_soap_ManufacturerAliasesManager_addQZMManufacturersAlias, "addQZMManufacturersAlias",
         fault("Sender", "bad alias", detail), kFault, "bad alias"},
        {"fault of the extended-parts service", kExtended, zel_soap_ExtendedPartsManager_searchPart,
         "searchPart", fault("Receiver", "internal", ""), kFault, "internal"},
        {"fault of the content-creation service", kContent,
         zel_soap_ContentCreationManager_createKDRRequest, "createKDRRequest",
         fault("Receiver", "com.kulva.kdr.domain.cc.KDRRequestEntityExistsException: r", ""),
         kFault, "com.kulva.kdr.domain.cc.KDRRequestEntityExistsException: r"},
        {"a SOAP 1.1 reply to a SOAP 1.2 service", kExtended,
         zel_soap_ExtendedPartsManager_searchPart, "searchPart",
         soap_wire::http_reply(soap_wire::envelope11(response("searchPart", "<r:return>PGY+</r:return>")),
                               "text/xml; charset=utf-8"),
         -1, nullptr},
        {"an HTTP error without an envelope", kAliases,
         zel_soap_ManufacturerAliasesManager_removeQZMManufacturersAlias,
         "removeQZMManufacturersAlias", soap_wire::http_reply("gone", "text/plain", 404), 404,
         nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        WireContext wire;
        ZelSoapCall call = stale_call();
        const int status = run(c.service, c.adapter, c.http, call, wire);
        // The two markers are tested before the exact comparison, because neither is a status to
        // compare with. The SOAP 1.1 row uses -1: its body would be a valid searchPart answer, so
        // the envelope version alone has to make it fail.
        if (c.status == -1) {
            EXPECT_NE(status, SOAP_OK);
        } else if (c.status == kFault) {
            // gSOAP 2.8 reports SOAP 1.2 fault codes as SOAP_FAULT; the
            // library works from the fault string alone
            EXPECT_TRUE(status == SOAP_CLI_FAULT || status == SOAP_SVR_FAULT || status == SOAP_FAULT)
                << status;
        } else
            EXPECT_EQ(status, c.status);
        // Runs for each row, whatever the kind of failure. The call started with a value in all
        // these fields, so an adapter that returns early without clearing them is caught here.
        EXPECT_FALSE(call.has_return);
        EXPECT_EQ(call.return_bytes.data, nullptr);
        EXPECT_EQ(call.return_text, nullptr);
        EXPECT_TRUE(call.return_texts.empty());
        EXPECT_TRUE(call.return_flags.empty());
        EXPECT_FALSE(call.return_flag);
        if (c.fault_string != nullptr) {
            // gSOAP returns the address of its fault string pointer, so both levels are checked
            // before the text is compared.
            const char **text = soap_faultstring(wire.get());
            ASSERT_TRUE(text != nullptr && *text != nullptr);
            EXPECT_STREQ(*text, c.fault_string);
        }
    }
}

}  // namespace

namespace {

// The content-creation request record, as a reply of getKDRRequest carries it.
TEST_F(LegacyReplies, ContentCreationRequestRecord)
{
    using namespace ContentCreationManager;
    const std::string cc = package("cc.domain"), visitor = package("visitor.domain");
    // Members come out of order, mixed and repeated. The k: propertyChangeListeners appear three
    // times, as nested XML, empty and as text, with other members between them. The v: element has
    // the same local name in another namespace and must not be counted.
    const std::string record =
        "<r:return xmlns:k=\"" + cc + "\" xmlns:v=\"" + visitor + "\">"
        "<k:status>DONE</k:status>"
        "<k:propertyChangeListeners><any><deep a=\"1\">x</deep></any></k:propertyChangeListeners>"
        "<k:requestName>req &amp; 1</k:requestName>"
        "<k:propertyChangeListeners/>"
        "<v:propertyChangeListeners>not a member</v:propertyChangeListeners>"
        "<k:completed>true</k:completed>"
        "<k:propertyChangeListeners>text</k:propertyChangeListeners>"
        "<k:vetoableChangeListeners/>"
        "<k:author>me</k:author><k:author>second</k:author>"
        "</r:return>";
    struct Case {
        const char *name;
        std::string reply;
        bool present;
    } cases[] = {
        {"members in another order", response("getKDRRequest", record), true},
        {"no return", response("getKDRRequest", ""), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        WireContext wire;
        ASSERT_EQ(soap_set_namespaces(wire.get(), ContentCreationManager_namespaces), SOAP_OK);
        wire.reply(reply12(c.reply));
        // A writable array, since the request takes a plain char pointer. The request holds the
        // addresses of this array and of rd, so both have to live until the call is done.
        char name[] = "req";
        ContentCreationManager4__RequestDescriptor rd;
        _ContentCreationManager1__getKDRRequest request;
        request.param0 = &rd;
        request.param1 = name;
        // Hides the response() helper for the rest of the loop body. The replies are already built
        // in the table above, so the helper is no longer needed here.
        _ContentCreationManager1__getKDRRequestResponse response;
        ASSERT_EQ(soap_call___ContentCreationManager11__getKDRRequest(wire.get(), kEndpoint,
                                                                      nullptr, &request, &response),
                  SOAP_OK);
        // A reply without a return is still a successful call with a null record. The row ends
        // here because the checks below dereference it.
        if (!c.present) {
            EXPECT_EQ(response.return_, nullptr);
            continue;
        }
        ASSERT_NE(response.return_, nullptr);
        // The record belongs to the soap context that parsed it, so it may be read only while wire
        // is alive.
        const ContentCreationManager6__KDRRequest &r = *response.return_;
        // Three k: elements were sent, the empty one included. A count of four would mean that the
        // element of the visitor namespace had been taken as a member.
        EXPECT_EQ(r.__sizepropertyChangeListeners, 3);
        EXPECT_EQ(r.__sizevetoableChangeListeners, 1);
        EXPECT_STREQ(r.status, "DONE");
        EXPECT_STREQ(r.requestName, "req & 1");
        // The record carries two authors, "me" and "second". A member that is not a list keeps the
        // first value.
        EXPECT_STREQ(r.author, "me");
        // An optional member is a pointer, with null for absent, as description shows below. It
        // must be checked before the value is read.
        ASSERT_NE(r.completed, nullptr);
        EXPECT_TRUE(*r.completed);
        EXPECT_EQ(r.description, nullptr);
    }
}

}  // namespace
