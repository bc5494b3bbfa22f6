// SOAP replies that the runtime would take as success but that do not hold
// what the call asked for, and reply headers that would make it allocate
// without bound: each is refused with a status.
#include <gtest/gtest.h>

#include <string>

#include "soap_wire.h"
#include "zel_wsa_adapters.h"

using soap_wire::WireContext;

namespace {

// The replies bind the prefix r to this URI. gSOAP matches elements by namespace and not by
// prefix, so it has to agree with what the namespace settings give, or good replies would fail
// too.
const std::string kNs = "https://gateway2.ns.test/gateway2/services";
const char *const kEndpoint = "http://127.0.0.1:8081/gateway2/services/Any";
// These declarations start with a blank because they are pasted straight behind another attribute
// inside a start tag.
const std::string kXsi = " xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\"";
const std::string kXsd = " xmlns:s=\"http://www.w3.org/2001/XMLSchema\"";
const std::string kEnc12 = " xmlns:e=\"http://www.w3.org/2003/05/soap-encoding\"";

// The attributes go verbatim into the start tag behind xmlns:r, so they must bring their own
// leading blank and may use the prefix r.
std::string version_response(const std::string &inner, const std::string &attributes = "")
{
    return "<r:getVersionResponse xmlns:r=\"" + kNs + "\"" + attributes + ">" + inner +
           "</r:getVersionResponse>";
}

std::string bom_response(const std::string &inner)
{
    return "<r:bomValidationResponse xmlns:r=\"" + kNs + "\">" + inner +
           "</r:bomValidationResponse>";
}

class HostileSoap : public ::testing::Test {
protected:
    static void SetUpTestSuite() { soap_wire::use_namespace_settings(); }
};

struct Case {
    const char *name;
    bool soap11;        // the second part service's bomValidation, else getVersion (1.2)
    std::string reply;  // the whole HTTP reply
    // SOAP_OK sends run on to the text or the bytes; with another status both are ignored, so
    // failing rows leave them null and empty.
    int status;
    const char *text;   // getVersion: the text read when it succeeds
    std::string bytes;  // bomValidation: the bytes read when it succeeds
};

// Plays one row on a context of its own. A failed ASSERT ends only this function, so the caller
// still goes on to the next row.
void run(const Case &c)
{
    SCOPED_TRACE(c.name);
    WireContext wire;
    // The table has to be the one of the service called below; both choices hang on c.soap11 and
    // must change together.
    ASSERT_EQ(soap_set_namespaces(wire.get(), c.soap11 ? YarrokApplicationsPart2Services_namespaces
                                                       : YarrokApplicationsServices_namespaces),
              SOAP_OK);
    wire.reply(c.reply);
    ZelSoapCall call;
    call.payload = {reinterpret_cast<const unsigned char *>("x"), 1};
    const int status =
        c.soap11 ? zel_soap_YarrokApplicationsPart2Services_bomValidation(wire.get(), kEndpoint,
                                                                         nullptr, call)
                 : zel_soap_YarrokApplicationsServices_getVersion(wire.get(), kEndpoint, nullptr,
                                                                  call);
    EXPECT_EQ(status, c.status);
    // A refused reply must leave no result behind, or a caller could take data from a reply that
    // was reported as failed.
    if (status != SOAP_OK) {
        EXPECT_FALSE(call.has_return);
        EXPECT_EQ(call.return_text, nullptr);
        EXPECT_EQ(call.return_bytes.data, nullptr);
    } else if (c.soap11) {
        ASSERT_NE(call.return_bytes.data, nullptr);
        // Built from pointer and size, because the expected bytes 00 01 02 start with a zero and a
        // C string comparison would see an empty text.
        EXPECT_EQ(std::string(reinterpret_cast<const char *>(call.return_bytes.data),
                              static_cast<size_t>(call.return_bytes.size)),
                  c.bytes);
    } else {
        ASSERT_NE(call.return_text, nullptr);
        EXPECT_STREQ(call.return_text, c.text);
    }
    // The results are compared before this point because soap_end frees data that the context
    // manages. soap_destroy goes first, as gSOAP asks.
    soap_destroy(wire.get());
    soap_end(wire.get());
}

}  // namespace

TEST_F(HostileSoap, BodyMustHoldTheResponseAndNothingElse)
{
    using soap_wire::envelope11;
    using soap_wire::envelope12;
    using soap_wire::http_reply;
    const std::string v = "<r:return>5.2-a-b-2.0</r:return>";
    const std::string b = "<r:return>AAEC</r:return>";  // 00 01 02
    // The length 3 is needed: without it the constructor would stop at the leading zero byte and
    // give an empty string.
    const std::string raw(std::string("\0\1\2", 3));
    const std::string text11 = "text/xml; charset=utf-8";
    // Rows with SOAP_OK pin what is tolerated, the others what is refused and how. The second
    // response returns x while 5.2-a-b-2.0 is expected, so the first one must win. A Body without
    // an element gives SOAP_NO_TAG, a foreign element after the response SOAP_TAG_MISMATCH, and an
    // xsi:type that does not fit SOAP_TYPE.
    const Case cases[] = {
        {"the response alone", false, http_reply(envelope12(version_response(v))), SOAP_OK,
         "5.2-a-b-2.0", ""},
        {"comments and blanks after the response", false,
         http_reply(envelope12(version_response(v) + "\n  <!-- done -->\n")), SOAP_OK,
         "5.2-a-b-2.0", ""},
        {"an own xsi:type on the response", false,
         http_reply(envelope12(version_response(v, kXsi + " i:type=\"r:getVersionResponse\""))),
         SOAP_OK, "5.2-a-b-2.0", ""},
        {"an empty Body", false, http_reply(envelope12("")), SOAP_NO_TAG, nullptr, ""},
        {"a Body of blanks", false, http_reply(envelope12("\n  \n")), SOAP_NO_TAG, nullptr, ""},
        {"an unknown element after the response", false,
         http_reply(envelope12(version_response(v) + "<x:more xmlns:x=\"urn:x\">1</x:more>")),
         SOAP_TAG_MISMATCH, nullptr, ""},
        // elements of the service after the response are read and dropped
        {"a second response", false,
         http_reply(envelope12(version_response(v) + version_response("<r:return>x</r:return>"))),
         SOAP_OK, "5.2-a-b-2.0", ""},
        {"a value of the schema after the response", false,
         http_reply(envelope12(version_response(v) + "<x:n xmlns:x=\"urn:x\"" + kXsi + kXsd +
                               " i:type=\"s:int\">4</x:n>")),
         SOAP_OK, "5.2-a-b-2.0", ""},
        {"an element of no namespace after the response", false,
         http_reply(envelope12(version_response(v) + "<plain>1</plain>")), SOAP_TAG_MISMATCH,
         nullptr, ""},
        {"an xsi:type naming another structure", false,
         http_reply(envelope12(version_response(v, kXsi + " i:type=\"r:VersionDetails\""))),
         SOAP_TYPE, nullptr, ""},
        {"SOAP 1.1: an unknown element after the response", true,
         http_reply(envelope11(bom_response(b) + "<x:more xmlns:x=\"urn:x\">1</x:more>"), text11),
         SOAP_TAG_MISMATCH, nullptr, ""},
        {"SOAP 1.1: a fault element of the service after the response", true,
         http_reply(envelope11(bom_response(b) + "<r:DomainException xmlns:r=\"" + kNs +
                               "\"/>"),
                    text11),
         SOAP_OK, nullptr, raw},
        {"SOAP 1.1: an empty Body", true, http_reply(envelope11(""), text11), SOAP_NO_TAG,
         nullptr, ""},
        {"SOAP 1.1: a multi-reference value is resolved", true,
         http_reply(envelope11(bom_response("<r:return href=\"#b1\"/>") + "<b id=\"b1\"" + kXsi +
                               kXsd + " i:type=\"s:base64Binary\">AAEC</b>"),
                    text11),
         SOAP_OK, nullptr, raw},
    };
    for (const Case &c : cases)
        run(c);
}

// The href of SOAP 1.1 is resolved in the test above, but a ref of SOAP 1.2 must make the call
// fail and not succeed with a missing return.
TEST_F(HostileSoap, Soap12ReferencesAreRefused)
{
    using soap_wire::envelope12;
    using soap_wire::http_reply;
    // a reference to a value after the response, and one to a value inside it
    const std::string after = version_response("<r:return e:ref=\"v1\"/>", kEnc12) +
                              "<r:v xmlns:r=\"" + kNs + "\"" + kEnc12 +
                              " e:id=\"v1\">5.2-a-b-2.0</r:v>";
    // Here the id comes before the reference, so the value has already gone by when the return is
    // read; in the other body it is still to come.
    const std::string inside = version_response(
        "<r:x e:id=\"v1\">5.2-a-b-2.0</r:x><r:return e:ref=\"v1\"/>", kEnc12);
    for (const std::string &body : {after, inside}) {
        SCOPED_TRACE(body);
        WireContext wire;
        ASSERT_EQ(soap_set_namespaces(wire.get(), YarrokApplicationsServices_namespaces),
                  SOAP_OK);
        wire.reply(http_reply(envelope12(body)));
        ZelSoapCall call;
        EXPECT_NE(zel_soap_YarrokApplicationsServices_getVersion(wire.get(), kEndpoint, nullptr,
                                                                 call),
                  SOAP_OK);
        EXPECT_FALSE(call.has_return);
        EXPECT_EQ(call.return_text, nullptr);
    }
}

TEST_F(HostileSoap, ContentLengthMustBeAPlainBoundedNumber)
{
    const std::string body = soap_wire::envelope12(version_response("<r:return>1-a-b-2.0</r:return>"));
    // The length is pasted as it stands into the header while the body stays the same, so the
    // header alone decides the outcome.
    auto reply_with = [&](const std::string &length) {
        return "HTTP/1.1 200 OK\r\nContent-Type: application/soap+xml; charset=utf-8\r\n"
               "Content-Length: " + length + "\r\nConnection: close\r\n\r\n" + body;
    };
    // 18446744073709551615 is 2^64-1, which turns into -1 in a signed 64-bit integer, and
    // 3000000000 is above 2147483647, the most a signed 32-bit one holds. A parser that stops at
    // the first letter would take 12abc as 12 and 0x10 as 0. The negated body size would fit if
    // its sign were dropped. Blanks around a good number are allowed.
    const struct {
        std::string length;
        bool refused;
    } cases[] = {
        {std::to_string(body.size()), false},
        {" " + std::to_string(body.size()) + " ", false},
        {"-1", true},
        {"-" + std::to_string(body.size()), true},
        {"18446744073709551615", true},
        {"99999999999999999999999", true},
        {"3000000000", true},
        {"12abc", true},
        {"", true},
        {"0x10", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE("Content-Length: [" + c.length + "]");
        WireContext wire;
        ASSERT_EQ(soap_set_namespaces(wire.get(), YarrokApplicationsServices_namespaces),
                  SOAP_OK);
        wire.reply(reply_with(c.length));
        ZelSoapCall call;
        const int status =
            zel_soap_YarrokApplicationsServices_getVersion(wire.get(), kEndpoint, nullptr, call);
        if (c.refused) {
            // the runtime reports the refused header with the reply's HTTP status
            EXPECT_TRUE(status == SOAP_HTTP_ERROR || status == 200) << status;
            // The body itself is a good response, so this shows that its text is not handed out
            // once the header is refused.
            EXPECT_EQ(call.return_text, nullptr);
        } else {
            EXPECT_EQ(status, SOAP_OK);
            EXPECT_STREQ(call.return_text, "1-a-b-2.0");
        }
    }
}
