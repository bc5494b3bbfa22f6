// Replies as the generated clients and their adapters read them, fed through
// an in-process transport. Reply envelopes are written by hand.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "ConfigurationManagerH.h"
#include "soap_wire.h"
#include "zel_wsa_adapters.h"

using soap_wire::WireContext;

namespace {

// Replies under this URI are accepted by the ConfigurationManager cases and those under
// kGateway2Ns by the two Yarrok services. Both have to agree with the namespace tables in force
// after use_namespace_settings(). They must also differ from one another, because the
// foreign-namespace case sends a kLegacyNs reply to a gateway2 client and expects it to be
// refused.
const std::string kLegacyNs = "http://legacy.ns.test/kelpo/services/gateway";
const std::string kGateway2Ns = "https://gateway2.ns.test/gateway2/services";
// The calls need an endpoint argument, but the reply comes from the WireContext, so no server has
// to listen on this port.
const char *const kEndpoint = "http://127.0.0.1:8081/gateway/services/QZMConfigurationManager";
// The runtime's status for a reply it cannot use varies with the reply; the
// caller needs only that it is not success.
constexpr int kFails = -1000;

// Wraps inner in the response element of op and binds the prefix r to ns, so inner can use r:
// without declaring it. With op "getVersion" and an empty inner the result is an empty
// r:getVersionResponse element. Nothing is escaped: inner has to be well-formed XML already.
std::string response(const std::string &ns, const std::string &op, const std::string &inner)
{
    return "<r:" + op + "Response xmlns:r=\"" + ns + "\">" + inner + "</r:" + op + "Response>";
}

// Gives one r:return element per text, in list order, and an empty string for an empty list. The
// prefix r is not declared here, so the result is usable only inside response(). Texts go in as
// they are, which is why a caller writes "Beta &amp; Co|B" to have the client read "Beta & Co|B".
std::string returns(std::initializer_list<const char *> texts)
{
    std::string out;
    for (const char *t : texts)
        out += "<r:return>" + std::string(t) + "</r:return>";
    return out;
}

// The tests share no object through this fixture: each one builds its own WireContext, queues a
// handwritten reply on it and then makes the call that consumes it.
class SoapReply : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, so the settings are in place before a
    // namespace table is handed to a context.
    static void SetUpTestSuite() { soap_wire::use_namespace_settings(); }
};

// Table-driven: a row pairs an adapter and its namespace table with a canned reply, and states the
// status and the result fields that the adapter must leave in the ZelSoapCall.
TEST_F(SoapReply, AdaptersReadTheirResults)
{
    const std::string mfr = "getAllManufacturersAsShortString";
    const std::optional<std::string> absent;
    struct Case {
        const char *name;
        struct Namespace *table;
        // Also decides below where the result is looked for: the manufacturers adapter fills
        // return_texts, the other adapters return_text.
        ZelSoapStub adapter;
        std::string reply;  // HTTP reply
        // Either SOAP_OK, compared exactly, or kFails, which matches any status other than
        // SOAP_OK.
        int status;
        // False on success means that the response element was understood but held no return
        // element, which is not an error.
        bool has_return;
        // An absent entry stands for a null pointer and "" for an element that is present but
        // empty, so the two are told apart. A list without elements gives {}, whereas a single
        // result without its element gives {absent}, because the single-result branch below pushes
        // one entry even for null.
        std::vector<std::optional<std::string>> texts;  // single result: one entry
    } cases[] = {
        {"manufacturers in reply order", YarrokApplicationsManufacturerServices_namespaces,
         zel_soap_YarrokApplicationsManufacturerServices_getAllManufacturersAsShortString,
         soap_wire::http_reply(soap_wire::envelope12(
             response(kGateway2Ns, mfr, returns({"ACME|A", "Beta &amp; Co|B", "Gamma|G"})))),
         SOAP_OK, true, {"ACME|A", "Beta & Co|B", "Gamma|G"}},
        {"other children skipped", YarrokApplicationsManufacturerServices_namespaces,
         zel_soap_YarrokApplicationsManufacturerServices_getAllManufacturersAsShortString,
         soap_wire::http_reply(soap_wire::envelope12(response(
             kGateway2Ns, mfr,
             "<r:note>x</r:note><r:return>one</r:return><o:return xmlns:o=\"urn:other\">no</o:return>"
             "<r:extra><r:return>nested</r:return></r:extra><r:return>two</r:return>"))),
         SOAP_OK, true, {"one", "two"}},
        {"empty and nil entries", YarrokApplicationsManufacturerServices_namespaces,
         zel_soap_YarrokApplicationsManufacturerServices_getAllManufacturersAsShortString,
         soap_wire::http_reply(soap_wire::envelope12(response(
             kGateway2Ns, mfr,
             "<r:return></r:return><r:return xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\" "
             "i:nil=\"true\"/><r:return>z</r:return>"))),
         SOAP_OK, true, {"", absent, "z"}},
        {"no manufacturers", YarrokApplicationsManufacturerServices_namespaces,
         zel_soap_YarrokApplicationsManufacturerServices_getAllManufacturersAsShortString,
         soap_wire::http_reply(soap_wire::envelope12(response(kGateway2Ns, mfr, ""))), SOAP_OK,
         false, {}},
        {"gateway2 version", YarrokApplicationsServices_namespaces,
         zel_soap_YarrokApplicationsServices_getVersion,
         soap_wire::http_reply(
             soap_wire::envelope12(response(kGateway2Ns, "getVersion", returns({"7.1-a-b-2.3"})))),
         SOAP_OK, true, {"7.1-a-b-2.3"}},
        {"version without return", YarrokApplicationsServices_namespaces,
         zel_soap_YarrokApplicationsServices_getVersion,
         soap_wire::http_reply(soap_wire::envelope12(response(kGateway2Ns, "getVersion", ""))),
         SOAP_OK, false, {absent}},
        {"second return skipped", ConfigurationManager_namespaces,
         zel_soap_ConfigurationManager_getVersion,
         soap_wire::http_reply(soap_wire::envelope12(
             response(kLegacyNs, "getVersion", returns({"5.1-x-y-2.0", "9.9-x-y-9.9"})))),
         SOAP_OK, true, {"5.1-x-y-2.0"}},
        {"return with another xsi:type", ConfigurationManager_namespaces,
         zel_soap_ConfigurationManager_getVersion,
         soap_wire::http_reply(soap_wire::envelope12(response(
             kLegacyNs, "getVersion",
             "<r:return xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\" "
             "xmlns:s=\"http://www.w3.org/2001/XMLSchema\" i:type=\"s:int\">42</r:return>"))),
         SOAP_OK, true, {"42"}},
        {"usage description", ConfigurationManager_namespaces,
         zel_soap_ConfigurationManager_getUsageDescription,
         soap_wire::http_reply(soap_wire::envelope12(
             response(kLegacyNs, "getUsageDescription", returns({"usage"})))),
         SOAP_OK, true, {"usage"}},
        {"SOAP 1.1 envelope to a SOAP 1.2 service", ConfigurationManager_namespaces,
         zel_soap_ConfigurationManager_getVersion,
         soap_wire::http_reply(
             soap_wire::envelope11(response(kLegacyNs, "getVersion", returns({"1-2-3-4"}))),
             "text/xml; charset=utf-8"),
         kFails, false, {}},
        {"response of a foreign namespace", YarrokApplicationsServices_namespaces,
         zel_soap_YarrokApplicationsServices_getVersion,
         soap_wire::http_reply(
             soap_wire::envelope12(response(kLegacyNs, "getVersion", returns({"1-2-3-4"})))),
         kFails, false, {}},
    };
    for (Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new context for each row keeps the error state and unread input of one row away from
        // the next.
        WireContext wire;
        // The table has to be set before the call, since the runtime matches the namespaces of the
        // reply against it. Rows for different services therefore bring different tables.
        ASSERT_EQ(soap_set_namespaces(wire.get(), c.table), SOAP_OK);
        // Queued before the adapter runs, because the adapter sends the request and reads the
        // reply within one call.
        wire.reply(c.reply);
        ZelSoapCall call;
        // All three result fields start out with wrong values. An adapter that left one of them
        // alone, on success or on failure, would be caught by the checks below.
        call.return_text = "stale";
        call.return_texts = {"stale"};
        call.has_return = true;
        const int status = c.adapter(wire.get(), kEndpoint, nullptr, call);
        // kFails is a marker and not a status the runtime is expected to return, so it must not be
        // compared for equality.
        if (c.status == kFails)
            EXPECT_NE(status, SOAP_OK);
        else
            EXPECT_EQ(status, c.status);
        // After a failure the results must be cleared as well, so that a caller who looks at them
        // does not take old text for an answer. The expected texts of such a row are not used.
        if (c.status != SOAP_OK) {
            EXPECT_FALSE(call.has_return);
            EXPECT_EQ(call.return_text, nullptr);
            EXPECT_TRUE(call.return_texts.empty());
            continue;
        }
        EXPECT_EQ(call.has_return, c.has_return);
        std::vector<std::optional<std::string>> got;
        // Comparing the function pointer selects the list or the single-result form. In both
        // branches the field that the adapter does not use must have lost its stale value too.
        if (c.adapter == zel_soap_YarrokApplicationsManufacturerServices_getAllManufacturersAsShortString) {
            EXPECT_EQ(call.return_text, nullptr);
            // A nil entry arrives as a null pointer and keeps its place in the list: the row with
            // an empty, a nil and a filled element yields "", absent and "z". The null test is
            // needed because a std::string cannot be built from a null pointer.
            for (const char *t : call.return_texts)
                got.push_back(t ? std::optional<std::string>(t) : absent);
        } else {
            // For "second return skipped" the list stays empty and return_text holds
            // "5.1-x-y-2.0": the first return element wins and the second is passed over without
            // an error.
            EXPECT_TRUE(call.return_texts.empty());
            got.push_back(call.return_text ? std::optional<std::string>(call.return_text) : absent);
        }
        // Comparing whole vectors checks number, order and content at once, so a nested or foreign
        // return element that slipped in would show as an extra entry.
        EXPECT_EQ(got, c.texts);
    }
}

// A fault has to surface as a failed call while its reason and detail stay readable in the
// context, whatever the fault code, the HTTP status or the service.
TEST_F(SoapReply, FaultGivesItsStatusAndKeepsTheFaultString)
{
    // Written with XML entities because it is pasted into the envelope unescaped. The client must
    // hand back the decoded form in kept, where &lt;x&gt; has become <x>.
    const std::string reason =
        "com.kulva.kdr.dao.exceptions.parts.PartMpnMcodeNoSuchEntityException: no part &lt;x&gt;";
    const char *const kept =
        "com.kulva.kdr.dao.exceptions.parts.PartMpnMcodeNoSuchEntityException: no part <x>";
    // Builds a SOAP 1.2 fault reply with the given code and HTTP status. The reason and the detail
    // are the same for all rows, so a single set of expectations serves them all.
    auto fault = [&](const char *code, int http) {
        return soap_wire::http_reply(
            soap_wire::envelope12(
                "<env:Fault><env:Code><env:Value>" + std::string(code) +
                "</env:Value></env:Code><env:Reason><env:Text xml:lang=\"en\">" + reason +
                "</env:Text></env:Reason><env:Detail><e:DomainException xmlns:e=\"" +
                kGateway2Ns + "\"><e:errorCode>7</e:errorCode></e:DomainException></env:Detail>"
                "</env:Fault>"),
            "application/soap+xml; charset=utf-8", http);
    };
    struct Case {
        const char *name;
        struct Namespace *table;
        ZelSoapStub adapter;
        std::string reply;
    } cases[] = {
        {"receiver fault, gateway2", YarrokApplicationsServices_namespaces,
         zel_soap_YarrokApplicationsServices_getVersion, fault("env:Receiver", 500)},
        {"sender fault, legacy", ConfigurationManager_namespaces,
         zel_soap_ConfigurationManager_getVersion, fault("env:Sender", 400)},
        {"other fault code, manufacturers", YarrokApplicationsManufacturerServices_namespaces,
         zel_soap_YarrokApplicationsManufacturerServices_getAllManufacturersAsShortString,
         fault("env:DataEncodingUnknown", 500)},
    };
    for (Case &c : cases) {
        SCOPED_TRACE(c.name);
        WireContext wire;
        soap_set_namespaces(wire.get(), c.table);
        wire.reply(c.reply);
        // No stale values are planted here; has_return must simply not be set by a reply that is a
        // fault.
        ZelSoapCall call;
        int status = c.adapter(wire.get(), kEndpoint, nullptr, call);
        EXPECT_NE(status, SOAP_OK);
        EXPECT_NE(status, SOAP_TAG_MISMATCH) << "the fault is read, not taken for a missing response";
        EXPECT_FALSE(call.has_return);
        // The function gives the address of the context's string pointer, so both levels are
        // tested before the text is read. The text belongs to the context and has to be used while
        // wire is alive.
        const char **text = soap_faultstring(wire.get());
        ASSERT_TRUE(text != nullptr && *text != nullptr);
        EXPECT_STREQ(*text, kept);
        const char **detail = soap_faultdetail(wire.get());
        ASSERT_TRUE(detail != nullptr && *detail != nullptr);
        // Looks for one element name instead of comparing the whole detail, so the test does not
        // depend on how the runtime lays out the kept markup.
        EXPECT_NE(std::string(*detail).find("errorCode"), std::string::npos) << *detail;
    }
}

// Sends the same ten bytes once as base64 text inside the element and once as a separate MIME part
// that the element refers to. The caller must not be able to tell the two apart.
TEST_F(SoapReply, MtomAttachmentIsReadLikeInlineBase64)
{
    using namespace ConfigurationManager;
    // The length is passed because the third byte is zero and would otherwise end the string after
    // two bytes. The sequence CR LF "--x" resembles the start of a MIME delimiter, so a reader
    // that stops at the first "--" after a line break would cut the data short.
    const std::string bytes("\x1f\x8b\x00\xff\r\n--x\x01", 10);
    const std::string inline_reply = soap_wire::http_reply(soap_wire::envelope12(
        response(kLegacyNs, "findServices", "<r:return>H4sA/w0KLS14AQ==</r:return>")));
    const std::string root = soap_wire::envelope12(response(
        kLegacyNs, "findServices",
        "<r:return><xop:Include xmlns:xop=\"http://www.w3.org/2004/08/xop/include\" "
        "href=\"cid:part1@kdr.test\"/></r:return>"));
    // A blank line ends the headers of each part, and the last delimiter carries an extra "--".
    // The line break in front of a delimiter belongs to the delimiter and not to the content, so
    // the attachment is exactly the ten bytes.
    const std::string multipart =
        "--MIME_boundary\r\n"
        "Content-Type: application/xop+xml; charset=UTF-8; type=\"application/soap+xml\"\r\n"
        "Content-Transfer-Encoding: binary\r\n"
        "Content-ID: <root@kdr.test>\r\n\r\n" +
        root +
        "\r\n--MIME_boundary\r\n"
        "Content-Type: application/octet-stream\r\n"
        "Content-Transfer-Encoding: binary\r\n"
        "Content-ID: <part1@kdr.test>\r\n\r\n" +
        bytes + "\r\n--MIME_boundary--\r\n";
    // The boundary must equal the delimiter text used in multipart, and start must equal the
    // Content-ID of the part that holds the envelope.
    const std::string mtom_reply = soap_wire::http_reply(
        multipart,
        "multipart/related; boundary=\"MIME_boundary\"; type=\"application/xop+xml\"; "
        "start=\"<root@kdr.test>\"; start-info=\"application/soap+xml\"");

    // Iterates over addresses, which avoids copying the replies and lets the trace line tell them
    // apart by pointer.
    for (const std::string *reply : {&inline_reply, &mtom_reply}) {
        SCOPED_TRACE(reply == &inline_reply ? "inline" : "MTOM");
        WireContext wire;
        soap_set_namespaces(wire.get(), ConfigurationManager_namespaces);
        wire.reply(*reply);
        _ConfigurationManager1__findServices request;
        _ConfigurationManager1__findServicesResponse result;
        ASSERT_EQ(soap_call___ConfigurationManager15__findServices(wire.get(), kEndpoint, nullptr,
                                                                   &request, &result),
                  SOAP_OK);
        ASSERT_NE(result.return_, nullptr);
        // Built from pointer and size, because the data contains a zero byte and is not a C
        // string.
        EXPECT_EQ(std::string(reinterpret_cast<const char *>(result.return_->__ptr),
                              result.return_->__size),
                  bytes);
    }
}

// Checks how structured results map to C++: optional members are pointers, and null means that the
// element was not in the reply. Each block has its own context, so neither depends on the other.
TEST_F(SoapReply, ConfigurationServiceResultTypes)
{
    using namespace ConfigurationManager;
    {
        WireContext wire;
        soap_set_namespaces(wire.get(), ConfigurationManager_namespaces);
        // The two entries carry different members on purpose: the first has just a location, the
        // second an id of 0 and a flag. A value that leaked from one entry into the other would be
        // noticed.
        wire.reply(soap_wire::http_reply(soap_wire::envelope12(response(
            kLegacyNs, "getKdrLocationsSearchPath",
            "<r:return><l:location xmlns:l=\"http://location.domain.kdr.ns.test/xsd\">a</l:location>"
            "</r:return><r:return><l:id xmlns:l=\"http://location.domain.kdr.ns.test/xsd\">0</l:id>"
            "<l:kulva xmlns:l=\"http://location.domain.kdr.ns.test/xsd\">1</l:kulva></r:return>"))));
        _ConfigurationManager1__getKdrLocationsSearchPath request;
        _ConfigurationManager1__getKdrLocationsSearchPathResponse result;
        ASSERT_EQ(soap_call___ConfigurationManager15__getKdrLocationsSearchPath(
                      wire.get(), kEndpoint, nullptr, &request, &result),
                  SOAP_OK);
        // Asserted before indexing, since return_ is an array whose length is known only from this
        // count.
        ASSERT_EQ(result.__sizereturn_, 2);
        EXPECT_STREQ(result.return_[0].location, "a");
        EXPECT_EQ(result.return_[0].id, nullptr);
        EXPECT_EQ(result.return_[1].location, nullptr);
        // The id in the reply is 0, so the pointer must be set and the value behind it zero.
        // Testing the value alone could not separate "id is 0" from "no id", which is the state of
        // the first entry.
        ASSERT_NE(result.return_[1].id, nullptr);
        EXPECT_EQ(*result.return_[1].id, 0);
        ASSERT_NE(result.return_[1].kulva, nullptr);
        // The flag was sent as "1", the numeric spelling of an XML Schema boolean; the next block
        // uses the words "true" and "false".
        EXPECT_TRUE(*result.return_[1].kulva);
    }
    {
        WireContext wire;
        soap_set_namespaces(wire.get(), ConfigurationManager_namespaces);
        const std::string v = "http://version.services.domain.kdr.ns.test/xsd";
        // The prefix v is declared on the return element itself, so it covers both children.
        wire.reply(soap_wire::http_reply(soap_wire::envelope12(response(
            kLegacyNs, "getSiteVersionSupport",
            "<r:return xmlns:v=\"" + v +
                "\"><v:kdrInterfaceSupported>true</v:kdrInterfaceSupported>"
                "<v:storageSupported>false</v:storageSupported></r:return>"))));
        _ConfigurationManager1__getSiteVersionSupport request;
        _ConfigurationManager1__getSiteVersionSupportResponse result;
        ASSERT_EQ(soap_call___ConfigurationManager15__getSiteVersionSupport(
                      wire.get(), kEndpoint, nullptr, &request, &result),
                  SOAP_OK);
        ASSERT_NE(result.return_, nullptr);
        EXPECT_EQ(result.return_->versionDetails, nullptr);
        ASSERT_NE(result.return_->kdrInterfaceSupported, nullptr);
        EXPECT_TRUE(*result.return_->kdrInterfaceSupported);
        // storageSupported was sent as false and is therefore a non-null pointer to false, while
        // qzmInterfaceSupported was not sent and stays null. Code that tests only the pointer
        // would read the first as supported.
        ASSERT_NE(result.return_->storageSupported, nullptr);
        EXPECT_FALSE(*result.return_->storageSupported);
        EXPECT_EQ(result.return_->qzmInterfaceSupported, nullptr);
    }
}

}  // namespace
