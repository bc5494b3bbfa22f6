// Replies of the legacy parts service as the client reads them: the
// documents and text of the call-table rows, faults, and list returns.
#include <gtest/gtest.h>

#include <string>

#include "PartsManagerH.h"
#include "parts_manager_wire.h"
#include "soap_wire.h"
#include "zel_wsa_adapters.h"

using namespace pm_wire;
using soap_wire::WireContext;

namespace {

class PartsManagerReply : public ::testing::Test {
protected:
    // Googletest runs this once, before the first test of the suite, so each test creates its
    // WireContext with the settings already applied.
    static void SetUpTestSuite() { soap_wire::use_namespace_settings(); }
};

// These four bytes have no terminator, so their length has to travel with the pointer.
const unsigned char kPayload[] = {'<', 'f', '/', '>'};

// A call of the row's adapter with every request member it reads.
ZelSoapCall row_call()
{
    // Static because part_packages keeps the address of key, and the returned call is used after
    // this function has ended.
    static const ZelMpnMcode key{"ACME", "74HC00"};
    ZelSoapCall call = descriptor_call();
    call.payload = {kPayload, sizeof kPayload};
    call.strings = {""};
    call.temporary_option = "default";
    call.mpn_mcodes = {key};
    call.part_packages = {{"g1", &key, nullptr}};
    // what a previous reply left must not survive
    call.has_return = true;
    // These leftovers differ from a cleared field on purpose. For a reply with no return, the
    // tests expect has_return false and null pointers, so an adapter that merely leaves the fields
    // alone is caught.
    call.return_bytes = {kPayload, 1};
    call.return_text = "stale";
    return call;
}

// op names the response element that the canned reply must carry for this adapter, so the two have
// to belong to the same operation.
struct Row {
    const char *op;
    ZelSoapStub adapter;
};
// These adapters deliver their result in return_bytes. addTemporaryParts is kept out of the table
// because it delivers in return_text and has its own test.
const Row kDocumentRows[] = {
    {"checkStatus", zel_soap_PartsManager_checkStatus},
    {"getPartsForPartsStatus", zel_soap_PartsManager_getPartsForPartsStatus},
    {"getPartMetaData", zel_soap_PartsManager_getPartMetaData},
    {"findParts", zel_soap_PartsManager_findParts},
};

// Runs one adapter against one canned reply and returns its status, or -1 if the namespace table
// is refused. The caller owns wire, so the context is still alive when it inspects call or asks
// for the fault string.
int exchange(const Row &row, const std::string &reply_text, ZelSoapCall &call, WireContext &wire)
{
    if (soap_set_namespaces(wire.get(), PartsManager_namespaces) != SOAP_OK)
        return -1;
    // The reply has to be in place before the adapter runs, since the adapter sends and reads
    // within the one call.
    wire.reply(reply_text);
    return row.adapter(wire.get(), kEndpoint, nullptr, call);
}

// Ten kinds of reply are run through four adapters, giving 40 exchanges. The same expected bytes
// serve for inline and attached returns, so both paths must produce identical data.
TEST_F(PartsManagerReply, DocumentRowsReadTheirReturn)
{
    // The explicit length of 16 keeps the zero byte at index 3 from cutting the string short. The
    // line break and "--MIME" begin like the delimiter in mtom_reply() but part from it at \x01,
    // so a reader that stops at a partial match would lose the tail. The last three characters
    // would be markup if they were sent unencoded.
    const std::string bytes("\x1f\x8b\x08\x00\r\n--MIME\x01<&>", 16);
    const std::string b64 = base64(bytes);
    // Bytes, Empty and Absent all expect SOAP_OK. Empty differs from Absent in has_return alone:
    // both expect null data and size 0.
    enum Outcome { Bytes, Empty, Absent, Fails };
    struct Kind {
        const char *name;
        // A plain function pointer takes only lambdas without captures, so both forms of the
        // payload are passed in and each lambda uses the one it needs.
        std::string (*reply)(const std::string &op, const std::string &b64,
                             const std::string &bytes);
        Outcome outcome;
    } kinds[] = {
        {"inline",
         [](const std::string &op, const std::string &b, const std::string &) {
             return reply(11, response(op, "<r:return>" + b + "</r:return>"));
         },
         Bytes},
        {"MTOM xop:Include",
         [](const std::string &op, const std::string &, const std::string &raw) {
             return mtom_reply(11, op, raw);
         },
         Bytes},
        {"SOAP 1.2 envelope",
         [](const std::string &op, const std::string &b, const std::string &) {
             return reply(12, response(op, "<r:return>" + b + "</r:return>"));
         },
         Bytes},
        {"MTOM in a SOAP 1.2 envelope",
         [](const std::string &op, const std::string &, const std::string &raw) {
             return mtom_reply(12, op, raw);
         },
         Bytes},
        {"two returns: the first kept, other children skipped",
         [](const std::string &op, const std::string &b, const std::string &) {
             // The second return is well-formed base64 too, so a reader that kept the last one
             // would yield different bytes instead of an error.
             return reply(11, response(op, "<r:note>n</r:note><r:return>" + b +
                                               "</r:return><r:return>AAAA</r:return>"));
         },
         Bytes},
        {"return under another prefix of the service namespace",
         [](const std::string &op, const std::string &b, const std::string &) {
             // q is bound to the same namespace as r, so the element must be matched by namespace
             // and local name, not by its prefix.
             return reply(11, response(op, "<q:return xmlns:q=\"" + kService + "\">" + b +
                                               "</q:return>"));
         },
         Bytes},
        {"empty return",
         [](const std::string &op, const std::string &, const std::string &) {
             return reply(11, response(op, "<r:return/>"));
         },
         Empty},
        {"no return",
         [](const std::string &op, const std::string &, const std::string &) {
             return reply(11, response(op, ""));
         },
         Absent},
        {"return of another namespace: as if absent",
         [](const std::string &op, const std::string &b, const std::string &) {
             return reply(11, response(op, "<o:return xmlns:o=\"urn:other\">" + b + "</o:return>"));
         },
         Absent},
        {"a SOAP envelope element inside the response",
         [](const std::string &op, const std::string &b, const std::string &) {
             // The env prefix is declared by the envelope that reply() builds with its default
             // prefix, so the document stays well formed. A good return comes before the misplaced
             // element, which shows that a value already read must not be handed out when the rest
             // of the response fails.
             return reply(11, response(op, "<r:return>" + b + "</r:return><env:Header/>"));
         },
         Fails},
    };
    for (const Kind &k : kinds) {
        for (const Row &row : kDocumentRows) {
            SCOPED_TRACE(std::string(k.name) + ": " + row.op);
            // A fresh context for each pair keeps an error or data from one exchange out of the
            // next.
            WireContext wire;
            ZelSoapCall call = row_call();
            const int status = exchange(row, k.reply(row.op, b64, bytes), call, wire);
            if (k.outcome == Fails) {
                // The exact error code is left open; what matters is that the call fails and the
                // stale result from row_call() is gone.
                EXPECT_NE(status, SOAP_OK);
                EXPECT_FALSE(call.has_return);
                EXPECT_EQ(call.return_bytes.data, nullptr);
                continue;
            }
            // A failed assertion here leaves the whole test, so the remaining kinds and adapters
            // are not run.
            ASSERT_EQ(status, SOAP_OK);
            EXPECT_EQ(call.has_return, k.outcome != Absent);
            if (k.outcome == Bytes) {
                // Checked first because the string below is built from this pointer. It is built
                // with the reported size, so the zero byte takes part in the comparison.
                ASSERT_NE(call.return_bytes.data, nullptr);
                EXPECT_EQ(std::string(reinterpret_cast<const char *>(call.return_bytes.data),
                                      call.return_bytes.size),
                          bytes);
            } else {
                EXPECT_EQ(call.return_bytes.data, nullptr);
                EXPECT_EQ(call.return_bytes.size, 0);
            }
        }
    }
}

// Unlike the document rows, an empty return here gives a non-null empty string, so callers can
// tell it from a missing return by the pointer as well as by has_return.
TEST_F(PartsManagerReply, TemporaryPartsRowReadsItsText)
{
    const Row row{"addTemporaryParts", zel_soap_PartsManager_addTemporaryParts};
    struct Case {
        const char *name;
        std::string reply;
        int status;
        const char *text;  // null: no return
    } cases[] = {
        {"text", reply(11, response(row.op, "<r:return>added &amp; kept</r:return>")), SOAP_OK,
         "added & kept"},
        {"SOAP 1.2 envelope", reply(12, response(row.op, "<r:return>ok</r:return>")), SOAP_OK,
         "ok"},
        {"two returns: the first kept",
         reply(11, response(row.op, "<r:return>first</r:return><r:return>second</r:return>")),
         SOAP_OK, "first"},
        {"empty return", reply(11, response(row.op, "<r:return/>")), SOAP_OK, ""},
        {"no return", reply(11, response(row.op, "")), SOAP_OK, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        WireContext wire;
        ZelSoapCall call = row_call();
        ASSERT_EQ(exchange(row, c.reply, call, wire), c.status);
        EXPECT_EQ(call.has_return, c.text != nullptr);
        if (c.text != nullptr) {
            ASSERT_NE(call.return_text, nullptr);
            EXPECT_STREQ(call.return_text, c.text);
        } else {
            EXPECT_EQ(call.return_text, nullptr);
        }
        // row_call() left a stale byte here, so this adapter must clear the document result even
        // though it delivers text.
        EXPECT_EQ(call.return_bytes.data, nullptr);
    }
}

// Makes a Fault body for either version. p must be the prefix given to reply(), because nothing
// here declares it. With version 12, p "soapenv" and code "Sender", the Value text is
// "soapenv:Sender". text must already be escaped.
std::string fault(int version, const std::string &p, const std::string &code,
                  const std::string &text)
{
    // In SOAP 1.1 the children of Fault carry no prefix, while in 1.2 they belong to the envelope
    // namespace. The detail element is added for 1.1 only.
    if (version == 11)
        return "<" + p + ":Fault><faultcode>" + p + ":" + code + "</faultcode><faultstring>" +
               text + "</faultstring><detail><e:PartException xmlns:e=\"" + kService +
               "\">x</e:PartException></detail></" + p + ":Fault>";
    return "<" + p + ":Fault><" + p + ":Code><" + p + ":Value>" + p + ":" + code + "</" + p +
           ":Value></" + p + ":Code><" + p + ":Reason><" + p + ":Text xml:lang=\"en\">" + text +
           "</" + p + ":Text></" + p + ":Reason></" + p + ":Fault>";
}

// Six codes, two prefixes and two adapters give 24 exchanges. For {12, "Sender"}, the prefix
// "SOAP-ENV" must give SOAP_CLI_FAULT and "soapenv" must give SOAP_FAULT, while the fault string
// is the same in both.
TEST_F(PartsManagerReply, FaultsGiveTheStatusOfTheirCodeAndKeepTheirString)
{
    // The entities keep the reply well formed; the check below expects them decoded to "<part>".
    const std::string text =
        "com.kulva.kdr.dao.exceptions.parts.PartMpnMcodeNoSuchEntityException: no &lt;part&gt;";
    // The code is read against the reply's own prefixes: a reply that names
    // the envelope namespace with another prefix gives the plain fault status.
    struct Case {
        int version;
        const char *code;
        int status;
    } cases[] = {
        {12, "Sender", SOAP_CLI_FAULT},
        {12, "Receiver", SOAP_SVR_FAULT},
        {12, "VersionMismatch", SOAP_VERSIONMISMATCH},
        {11, "Client", SOAP_CLI_FAULT},
        {11, "Server", SOAP_SVR_FAULT},
        {11, "VersionMismatch", SOAP_VERSIONMISMATCH},
    };
    for (const Case &c : cases) {
        for (const char *prefix : {"SOAP-ENV", "soapenv"}) {
            // One adapter that returns bytes and one that returns text, so that both kinds of
            // stale result are shown to be cleared on a fault.
            for (const Row &row :
                 {kDocumentRows[0], Row{"addTemporaryParts", zel_soap_PartsManager_addTemporaryParts}}) {
                SCOPED_TRACE(std::to_string(c.version) + " " + prefix + ":" + c.code + " " + row.op);
                WireContext wire;
                ZelSoapCall call = row_call();
                // The prefix goes to both fault() and reply() so that the envelope declares what
                // the fault uses. The HTTP status is 500, and the fault must still be read from
                // the body.
                const int status = exchange(
                    row, reply(c.version, fault(c.version, prefix, c.code, text), prefix, 500),
                    call, wire);
                EXPECT_EQ(status, std::string(prefix) == "SOAP-ENV" ? c.status : SOAP_FAULT);
                EXPECT_FALSE(call.has_return);
                EXPECT_EQ(call.return_bytes.data, nullptr);
                EXPECT_EQ(call.return_text, nullptr);
                // This gives the address of the string pointer held by the context, so both levels
                // are checked before use, and wire must still be alive.
                const char **s = soap_faultstring(wire.get());
                ASSERT_TRUE(s != nullptr && *s != nullptr);
                EXPECT_STREQ(*s, "com.kulva.kdr.dao.exceptions.parts."
                                 "PartMpnMcodeNoSuchEntityException: no <part>");
            }
        }
    }
}

// ------------------------------------------------------------ list returns

using namespace PartsManager;

// Calls a generated stub directly, without an adapter. Request is deduced from the stub's
// signature, so tests name only the response type. gSOAP keeps what it reads in the context's
// memory, so wire must outlive any use of response.
template <class Request, class Response>
int call_stub(int (*stub)(struct soap *, const char *, const char *, Request *, Response *),
              WireContext &wire, const std::string &reply_text, Response &response)
{
    if (soap_set_namespaces(wire.get(), PartsManager_namespaces) != SOAP_OK)
        return -1;
    wire.reply(reply_text);
    // A default descriptor is enough, as these tests look only at the reply. It is a local, which
    // works because the stub has finished with the request when this function returns.
    PartsManager11__RequestDescriptor rd;
    Request request;
    request.param0 = &rd;
    return stub(wire.get(), kEndpoint, nullptr, &request, &response);
}

// The stubs used from here on are named for PartsManager19, which declarations() binds to the
// Soap12Binding namespace, while the replies have a SOAP 1.1 envelope. The client is expected to
// accept that.
TEST_F(PartsManagerReply, AllPartsIdsAreReadInReplyOrder)
{
    const std::string u = "xmlns:u=\"" + package("utils.domain") + "\"";
    // The key members belong to the utils.domain namespace, not the service one, so each return
    // element declares the prefix u for its own children.
    auto key = [&](const std::string &inner) { return "<r:return " + u + ">" + inner + "</r:return>"; };
    {
        WireContext wire;
        _PartsManager1__getAllPartsIdsResponse out;
        // The second key has its members in reverse order and the third has an empty mpn. Members
        // must be matched by name, and an empty one must come back as "" and not null.
        ASSERT_EQ(call_stub(soap_call___PartsManager19__getAllPartsIds, wire,
                            reply(11, response("getAllPartsIds",
                                               key("<u:mcode>A</u:mcode><u:mpn>1</u:mpn>") +
                                                   key("<u:mpn>2</u:mpn><u:mcode>B</u:mcode>") +
                                                   key("<u:mcode>C</u:mcode><u:mpn/>"))),
                            out),
                  SOAP_OK);
        // The count must hold before the loop indexes three entries.
        ASSERT_EQ(out.__sizereturn_, 3);
        ASSERT_NE(out.return_, nullptr);
        const char *expected[][2] = {{"A", "1"}, {"B", "2"}, {"C", ""}};
        for (int i = 0; i < 3; ++i) {
            EXPECT_STREQ(out.return_[i].mcode, expected[i][0]) << i;
            EXPECT_STREQ(out.return_[i].mpn, expected[i][1]) << i;
        }
    }
    {
        // A new context and response, so the three keys read above cannot hide a missing result.
        WireContext wire;
        _PartsManager1__getAllPartsIdsResponse out;
        ASSERT_EQ(call_stub(soap_call___PartsManager19__getAllPartsIds, wire,
                            reply(11, response("getAllPartsIds", "")), out),
                  SOAP_OK);
        // A response without returns is a valid empty list: success, a count of 0 and no array.
        EXPECT_EQ(out.__sizereturn_, 0);
        EXPECT_EQ(out.return_, nullptr);
    }
}

// An empty return still takes its place in the list. Dropping it would make the count 1 and, in a
// longer list, shift the entries after it.
TEST_F(PartsManagerReply, PartsGuidsKeepEmptyEntries)
{
    WireContext wire;
    _PartsManager1__findPartsGuidsResponse out;
    ASSERT_EQ(call_stub(soap_call___PartsManager19__findPartsGuids, wire,
                        reply(11, response("findPartsGuids",
                                           "<r:return>g-1</r:return><r:return></r:return>")),
                        out),
              SOAP_OK);
    ASSERT_EQ(out.__sizereturn_, 2);
    EXPECT_STREQ(out.return_[0], "g-1");
    ASSERT_NE(out.return_[1], nullptr);
    EXPECT_STREQ(out.return_[1], "");
}

// "1" and "false" are XML Schema booleans and "yes" is not, so the last must fail with SOAP_TYPE
// instead of being read as false.
TEST_F(PartsManagerReply, BooleanReturnAcceptsOnlyBooleanText)
{
    struct Case {
        const char *text;
        int status;
        bool value;
    } cases[] = {{"1", SOAP_OK, true}, {"false", SOAP_OK, false}, {"yes", SOAP_TYPE, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        WireContext wire;
        _PartsManager1__testRemoteKDRConnectionResponse out;
        ASSERT_EQ(call_stub(soap_call___PartsManager19__testRemoteKDRConnection, wire,
                            reply(11, response("testRemoteKDRConnection",
                                               std::string("<r:return>") + c.text + "</r:return>")),
                            out),
                  c.status);
        // On a failed read the response is not examined, so the value given for "yes" is just a
        // filler.
        if (c.status == SOAP_OK) {
            ASSERT_NE(out.return_, nullptr);
            EXPECT_EQ(*out.return_, c.value);
        }
    }
}

}  // namespace
