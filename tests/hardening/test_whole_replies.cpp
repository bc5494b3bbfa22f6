// SOAP replies read whole and right, played by the fake service: returns
// given by reference (href and multiRef) read as the inline reply, a base64
// return that decodes to nothing refused, and a reply that ends at its
// Content-Length or its last chunk.
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalog_fixture.h"
#include "soap_replies.h"
#include "zel_kdr_status.h"

namespace {

using namespace zel_hardening;

const char *const kVersion = kCurrentServer;

class WholeReplies : public SoapReplyTest {
public:
    // From here on every reply of getVersion is scripted by the test.
    void start_scripted(int mode)
    {
        start(mode);
        ASSERT_TRUE(fake().reset());
    }
    std::vector<int> connections_of(const std::string &op)
    {
        std::vector<int> ports;
        for (const fake_kdr::FakeRequest &r : calls_of(op))
            ports.push_back(r.peer_port);
        return ports;
    }
};

// The reply forms of a return given by reference.
struct Form {
    enum Reading { read, refused, read_in_soap11 };
    const char *name;
    const char *multiref;  // the "multiref" key of the reply, "" for inline
    Reading reading;
};

const Form kForms[] = {
    {"inline", "", Form::read},
    {"by reference, typed", "\"multiref\": {\"typed\": true}", Form::read},
    {"by reference, untyped", "\"multiref\": {\"typed\": false}", Form::read},
    {"dangling reference, typed", "\"multiref\": {\"typed\": true, \"dangling\": true}",
     Form::refused},
    {"dangling reference, untyped", "\"multiref\": {\"typed\": false, \"dangling\": true}",
     Form::refused},
    // an element with an id that no reference names: after a SOAP 1.2
    // response the service has no element of that name
    {"inline, the value also under an id no reference names",
     "\"multiref\": {\"typed\": false, \"unreferenced\": true}", Form::read_in_soap11},
};

// Each form of op's reply on one road: the forms read give the status 0 and
// the output of the scripted returns, the others the communication failure.
void each_form(WholeReplies &t, int mode, const char *op,
               const std::function<void(const std::string &)> &answer,
               const std::function<Result()> &call, const std::string &expected)
{
    for (const Form &form : kForms) {
        SCOPED_TRACE(form.name);
        t.start_scripted(mode);
        answer(form.multiref);
        const Result r = call();
        const std::vector<fake_kdr::FakeRequest> calls = t.calls_of(op);
        ASSERT_FALSE(calls.empty());
        const bool read = form.reading == Form::read ||
                          (form.reading == Form::read_in_soap11 && calls.back().soap_version == 11);
        if (read) {
            EXPECT_EQ(r.status, 0);
            EXPECT_EQ(r.output, expected);
        } else {
            EXPECT_EQ(r.status, ZEL_COMM_FAILURE);
            EXPECT_NE(log_text().find("Unable to connect to KDR"), std::string::npos)
                << log_text();
        }
        zel__wsa_close();
    }
}

}  // namespace

// Every call-table row whose return is a string or a list of strings, and
// the base64Binary record of the part metadata row.
TEST_F(WholeReplies, ReturnsGivenByReferenceReadAsInline)
{
    const std::vector<std::string> one = {kVersion};
    const std::vector<std::string> three = {"ACME|A", "Maker|MK", "Other|OT"};
    const struct Row {
        int call_id;
        const char *op;
        int modes;
        std::string core;
        const char *output;  // as run_row gives it
    } rows[] = {
        {0, "getVersion", both, texts_json(one), "return text [5.2.0-KDR-build-2.1]"},
        {1, "getUsageDescription", normal, texts_json({"usage text"}), "return text [usage text]"},
        {2, "getAllManufacturersAsShortString", both, texts_json(three),
         "return [ACME|A] [Maker|MK] [Other|OT]"},
        {7, "addTemporaryParts", normal, texts_json({"OK"}), "return text [OK]"},
        {17, "getAllManufacturersAliasAsShortString", normal,
         texts_json({"Alias|MK", "Other|OT"}), "return [Alias|MK] [Other|OT]"},
        {18, "updateQZMManufacturersAlias", normal, texts_json({"done"}), "return text [done]"},
        {19, "addQZMManufacturersAlias", normal, texts_json({"done"}), "return text [done]"},
        {20, "removeQZMManufacturersAlias", normal, texts_json({"done"}), "return text [done]"},
        {5, "getPartMetaData", both, bytes_json("<meta/>"), "return bytes [<meta/>]"},
    };
    for (const Row &row : rows) {
        for (int mode : {normal, direct}) {
            if (!(row.modes & mode))
                continue;
            SCOPED_TRACE(std::string(row.op) + (mode == direct ? " (direct)" : " (normal)"));
            each_form(
                *this, mode, row.op,
                [&](const std::string &form) { reply(row.op, row.core, form); },
                [&] {
                    Result r = run_row(row.call_id);
                    if (r.status != 0) {
                        EXPECT_EQ(r.output, "none");
                    }
                    return r;
                },
                row.output);
        }
    }
}

// The exports over those rows hand the host the scripted returns.
TEST_F(WholeReplies, ExportsReadReturnsGivenByReference)
{
    const std::map<std::string, std::string> outputs = {
        {"get_version", std::string("[") + kVersion + "]"},
        {"get_all_manufacturers", "2: [ACME|A] [Maker|MK]"},
        {"get_all_manufacturer_aliases", "2: [Alias|MK] [Other|OT]"},
        {"get_part_metadata", "[<meta/>]"},
    };
    for (const ExportRow &row : soap_exports()) {
        const auto output = outputs.find(row.name);
        if (output == outputs.end())
            continue;
        for (int mode : {normal, direct}) {
            if (!(row.modes & mode))
                continue;
            SCOPED_TRACE(std::string(row.name) + (mode == direct ? " (direct)" : " (normal)"));
            each_form(
                *this, mode, row.op,
                [&](const std::string &form) {
                    row.prepare(*this, [&form](const std::string &core) {
                        return form.empty() ? core : core + ", " + form;
                    });
                    // any later version call reads it inline
                    reply("getVersion", texts_json({kVersion}), "", -1);
                },
                row.call, output->second);
        }
    }
}

// A base64 return that is not empty but decodes to no byte is unreadable, on
// every row that returns base64; blanks alone are the empty return.
TEST_F(WholeReplies, Base64ReturnThatDecodesToNothingFails)
{
    // the return's content, or a return that refers to the element with id
    // "v" inside the response or after it, as raw XML
    auto raw_xml = [](const std::string &returns, const std::string &after) {
        return "\"soap_raw\": {\"returns\": " + fake_kdr::json_quote(returns) +
               ", \"after\": " + fake_kdr::json_quote(after) + "}";
    };
    auto raw = [&](const std::string &content) {
        return raw_xml("<ns:return>" + content + "</ns:return>", "");
    };
    auto raw_by_reference = [&](const std::string &inside, const std::string &after) {
        return raw_xml("<ns:return href=\"#v\"/>" + inside, after);
    };
    const char *by_reference = "\"multiref\": {\"typed\": false}";
    // the return's text past what the first read of the reply holds
    const std::string past_first_read = std::string(70000, ' ') + "x";
    const char *in_pieces = R"("framing": {"pieces": {"size": 40, "delay_ms": 1}})";
    play_base64_rows(*this, {
                                {"PHBhcnRzLz4=", "", 0, "return bytes [<parts/>]"},
                                {"", "", 0, "return"},
                                {"  \n\t ", "", 0, "return"},
                                {"x", "", ZEL_COMM_FAILURE, "none"},
                                {"====", "", ZEL_COMM_FAILURE, "none"},
                                {" x= ", "", ZEL_COMM_FAILURE, "none"},
                                {"A", "", ZEL_COMM_FAILURE, "none"},
                                {"PHBhcnRzLz4=", by_reference, 0, "return bytes [<parts/>]"},
                                {"  ", by_reference, 0, "return"},
                                {"x", by_reference, ZEL_COMM_FAILURE, "none"},
                                {past_first_read, "", ZEL_COMM_FAILURE, "none"},
                                {"x", in_pieces, ZEL_COMM_FAILURE, "none"},
                                {"PHBhcnRzLz4=", in_pieces, 0, "return bytes [<parts/>]"},
                                {"  ", in_pieces, 0, "return"},
                                // the content as the XML reader takes it
                                {"", raw("<![CDATA[x]]>"), ZEL_COMM_FAILURE, "none"},
                                {"", raw("<![CDATA[====]]>"), ZEL_COMM_FAILURE, "none"},
                                {"", raw("<![CDATA[PHBhcnRzLz4=]]>"), 0, "return bytes [<parts/>]"},
                                {"", raw("PHBh<![CDATA[cnRzLz4=]]>"), 0, "return bytes [<parts/>]"},
                                {"", raw("<![CDATA[ \n ]]>"), 0, "return"},
                                {"", raw("<!-- a note -->x"), ZEL_COMM_FAILURE, "none"},
                                {"", raw("<?note x?>x"), ZEL_COMM_FAILURE, "none"},
                                {"", raw(" <!-- x --> <?note x?> "), 0, "return"},
                                {"", raw("<ns:part>x</ns:part>"), ZEL_COMM_FAILURE, "none"},
                                {"", raw("<ns:part/>"), ZEL_COMM_FAILURE, "none"},
                                {"", raw("PHBhcnRzLz4=<ns:part/>"), ZEL_COMM_FAILURE, "none"},
                                // a section after a comment, a declaration, a ">" in a
                                // comment or instruction, an element after a section
                                {"", raw("<!-- c --><![CDATA[PHBhcnRzLz4=]]>"), 0,
                                 "return bytes [<parts/>]"},
                                {"", raw("<!X y>PHBhcnRzLz4="), ZEL_COMM_FAILURE, "none"},
                                {"", raw("<!-- a>b --> "), 0, "return"},
                                {"", raw("<?note a>b?> "), 0, "return"},
                                {"", raw("<![CDATA[ ]]><ns:part>x</ns:part>"), ZEL_COMM_FAILURE,
                                 "none"},
                                {"", raw("<![CDATA[PHBhcnRzLz4=]]><ns:part>x</ns:part>"),
                                 ZEL_COMM_FAILURE, "none"},
                                // an empty-element return, then a sibling with text
                                {"", raw_xml("<ns:return/><ns:note>x</ns:note>", ""), 0, "return"},
                                // a reference to an element inside the response, and
                                // to one after it whose text follows a comment
                                {"", raw_by_reference("<ns:value id=\"v\">x</ns:value>", ""),
                                 ZEL_COMM_FAILURE, "none"},
                                {"", raw_by_reference("", "<multiRef id=\"v\"><!-- a note -->x</multiRef>"),
                                 ZEL_COMM_FAILURE, "none"},
                                {"", raw_by_reference("", "<multiRef id=\"v\"><![CDATA[PHBhcnRzLz4=]]></multiRef>"),
                                 0, "return bytes [<parts/>]"},
                            });
}

// The SOAP exports that read a base64 return fail alike, on every road.
TEST_F(WholeReplies, ExportsRefuseBase64ThatDecodesToNothing)
{
    for (const ExportRow &row : soap_exports()) {
        if (!row.base64)
            continue;
        for (int mode : {normal, direct}) {
            if (!(row.modes & mode))
                continue;
            SCOPED_TRACE(std::string(row.name) + (mode == direct ? " (direct)" : " (normal)"));
            for (const char *text : {"x", "===="}) {
                SCOPED_TRACE(std::string("return [") + text + "]");
                start(mode, row.old_server ? kOldServer : kCurrentServer);
                row.prepare(*this, [text](const std::string &) { return texts_json({text}); });
                clear_log();
                const Result r = row.call();
                EXPECT_EQ(r.status, ZEL_COMM_FAILURE);
                EXPECT_EQ(r.output, "null");
                EXPECT_EQ(calls_of(row.op).size(), 1u);
                zel__wsa_close();
            }
        }
    }
}

// A reply ends at its Content-Length, or at its last chunk: an envelope that
// is not complete within it fails, the bytes past it are read as no reply,
// and the next call gets its own reply over a fresh connection.
TEST_F(WholeReplies, ReplyEndsAtItsDeclaredLength)
{
    const std::string parts = gzip("<parts><part mpn=\"74HC00\"/></parts>");
    const std::string meta = gzip("<meta a=\"1\"/>");
    const struct Row {
        const char *name;  // normal mode: findParts is SOAP 1.1, the metadata SOAP 1.2
        const char *op;
        std::string core;
        std::function<Result()> call;
    } rows[] = {
        {"find_part (SOAP 1.1)", "findParts", bytes_json(parts),
         [] { return find_call(zel__wsa_find_part); }},
        {"get_package_metadata (SOAP 1.2)", "getGraphicsPackageMetaData", bytes_json(meta),
         [] {
             char *text = nullptr;
             const int status = zel__wsa_get_package_metadata(&text);
             return Result{status, take_text(text)};
         }},
    };
    enum Next { kept, fresh, any };  // the connection of the next call
    const struct Case {
        const char *name;
        const char *framing;
        bool whole;
        Next next;
    } cases[] = {
        {"the declared length", R"({"length": 0})", true, any},
        {"gzip, the declared length", R"({"gzip": true, "length": 0})", true, any},
        {"chunked, with its last chunk", R"({"chunked": "whole"})", true, any},
        {"half the body declared", R"({"length": "half"})", false, fresh},
        {"the body's length less 8 declared", R"({"length": -8})", false, fresh},
        {"gzip, 10 bytes less declared", R"({"gzip": true, "length": -10})", false, fresh},
        {"chunked, the last chunk missing", R"({"chunked": "no_last_chunk"})", false, fresh},
        {"chunked, a chunk shorter than declared", R"({"chunked": "short_chunk"})", false, fresh},
        // as the network delivers it: the runtime reads the body a piece at a time
        {"the declared length, in pieces", R"({"length": 0, "pieces": {"size": 32, "delay_ms": 2}})",
         true, kept},
        {"the body's length less 8 declared, in pieces",
         R"({"length": -8, "pieces": {"size": 32, "delay_ms": 2}})", false, fresh},
        {"chunked, in pieces", R"({"chunked": "whole", "pieces": {"size": 32, "delay_ms": 2}})",
         true, kept},
        {"chunked in 7-byte chunks, in pieces",
         R"({"chunked": "whole", "chunk_size": 7, "pieces": {"size": 32, "delay_ms": 2}})", true,
         kept},
        // the runtime skips the "zz" line and reads the last chunk after it
        {"chunked, a size line without digits after the envelope",
         R"({"chunked": "broken_size_after_envelope", "after_last_chunk": "0\r\n\r\n"})", false,
         fresh},
        {"chunked, a size line without digits after the envelope, late",
         R"({"chunked": "broken_size_after_envelope", "after_last_chunk": "0\r\n\r\n", )"
         R"("pieces": {"size": 32, "delay_ms": 2}})",
         false, fresh},
        {"chunked, a trailer", R"({"chunked": "whole", "trailer": ["X-Check: 1", "X-More: 2"]})",
         true, kept},
        {"chunked, a trailer, late",
         R"({"chunked": "whole", "trailer": ["X-Check: 1"], "last_chunk_delay_ms": 50})", true,
         kept},
        {"chunked, bytes after the last chunk",
         R"({"chunked": "whole", "after_last_chunk": "HTTP/1.1 200 OK\r\n"})", true, fresh},
        // sizes with leading zeros, as HTTP allows
        {"chunked, sizes of 16 digits", R"({"chunked": "whole", "size_digits": 16})", true, kept},
        {"chunked in 7-byte chunks, sizes of 16 digits",
         R"({"chunked": "whole", "chunk_size": 7, "size_digits": 16})", true, kept},
        // a zero after the first digit counts
        {"chunked in 16-byte chunks, size lines \"10\"",
         R"({"chunked": "whole", "chunk_size": 16})", true, kept},
        // only the final response's header frames the body
        {"an interim response with a Content-Length, then HTTP/1.0 to the close",
         R"({"interim": {"status": 100, "headers": [["Content-Length", "5"]]}, "http10": true})",
         true, fresh},
        {"an interim response, then the declared length",
         R"({"interim": {"status": 100, "headers": [["Content-Length", "5"]]}, "length": 0})",
         true, kept},
        // every interim response (101 aside) is read past
        {"103 Early Hints, then the declared length",
         R"({"interim": {"status": 103, "headers": [["Link", "</style.css>; rel=preload"]]}, )"
         R"("length": 0})",
         true, kept},
        {"102 Processing, then chunked", R"({"interim": {"status": 102}, "chunked": "whole"})",
         true, kept},
        {"102 Processing, then the declared length, in pieces",
         R"({"interim": {"status": 102}, "length": 0, "pieces": {"size": 7, "delay_ms": 1}})",
         true, kept},
        {"an interim response that says chunked, then the declared length",
         R"({"interim": {"status": 100, "headers": [["Transfer-Encoding", "chunked"]]}, )"
         R"("length": 0})",
         true, kept},
        {"two Content-Lengths that differ, the last the body's",
         R"({"header_list": [["Content-Length", "17"], ["Content-Length", "{length}"]]})",
         false, fresh},
        {"two Content-Lengths that differ, the first 99999",
         R"({"header_list": [["Content-Length", "99999"], ["Content-Length", "{length}"]]})",
         false, fresh},
        {"two content-lengths that differ, in lower case",
         R"({"header_list": [["content-length", "99999"], ["content-length", "{length}"]]})",
         false, fresh},
        {"two equal Content-Lengths",
         R"({"header_list": [["Content-Length", "{length}"], ["Content-Length", "{length}"]]})",
         true, kept},
        {"chunked, bytes after the last chunk, late",
         R"({"chunked": "whole", "after_last_chunk": "HTTP/1.1 200 OK\r\n", )"
         R"("last_chunk_delay_ms": 50})",
         true, fresh},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        start_scripted(normal);
        reply("getVersion", texts_json({kVersion}), "", -1);
        reply(row.op, row.core);
        const Result good = row.call();
        ASSERT_EQ(good.status, 0);
        ASSERT_NE(good.output, "null");
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            ASSERT_TRUE(fake().reset());
            reply("getVersion", texts_json({kVersion}), "", -1);
            reply(row.op, row.core, std::string("\"framing\": ") + c.framing);
            reply(row.op, row.core);
            clear_log();
            const Result first = row.call();
            if (c.whole) {
                EXPECT_EQ(first.status, 0);
                EXPECT_EQ(first.output, good.output);
            } else {
                EXPECT_EQ(first.status, ZEL_COMM_FAILURE);
                EXPECT_EQ(first.output, "null");
                EXPECT_NE(log_text().find("Unable to connect to KDR"), std::string::npos)
                    << log_text();
            }
            // the next call reads its own reply
            const Result second = row.call();
            EXPECT_EQ(second.status, 0);
            EXPECT_EQ(second.output, good.output);
            const std::vector<int> ports = connections_of(row.op);
            ASSERT_EQ(ports.size(), 2u);
            if (c.next == fresh) {
                EXPECT_NE(ports[0], ports[1]) << "the connection was used again";
            } else if (c.next == kept) {
                EXPECT_EQ(ports[0], ports[1]) << "the connection was not used again";
            }
        }
        zel__wsa_close();
    }
}

// A reply whose last chunk comes late fails once the receive timeout has
// passed since its last byte, and reads when it comes within it.
TEST_F(WholeReplies, StalledReplyFailsAfterOneTimeout)
{
    const std::string meta = gzip("<meta a=\"1\"/>");
    const struct Case {
        const char *name;
        const char *framing;
        bool whole;
    } cases[] = {
        {"the last chunk within the timeout", R"({"chunked": "whole", "last_chunk_delay_ms": 300})",
         true},
        {"the last chunk past one timeout, within two",
         R"({"chunked": "whole", "last_chunk_delay_ms": 1600})", false},
        {"the last chunk never sent", R"({"chunked": "stall"})", false},
        // a stall in the header, or between the header and the body
        {"after the status line, within the timeout",
         R"({"pause": {"at": "after_status_line", "delay_ms": 300}})", true},
        {"after the status line, past one timeout",
         R"({"pause": {"at": "after_status_line", "delay_ms": 1600}})", false},
        {"inside a header line, within the timeout",
         R"({"pause": {"at": "inside_header_line", "delay_ms": 300}})", true},
        {"inside a header line, past one timeout",
         R"({"pause": {"at": "inside_header_line", "delay_ms": 1600}})", false},
        {"before the blank line, within the timeout",
         R"({"pause": {"at": "before_blank_line", "delay_ms": 300}})", true},
        {"before the blank line, past one timeout",
         R"({"pause": {"at": "before_blank_line", "delay_ms": 1600}})", false},
        {"the body within the timeout", R"({"pause": {"at": "before_body", "delay_ms": 300}})",
         true},
        {"the body past one timeout", R"({"pause": {"at": "before_body", "delay_ms": 1600}})",
         false},
        {"chunked, the body past one timeout",
         R"({"chunked": "whole", "pause": {"at": "before_body", "delay_ms": 1600}})", false},
    };
    set_env("KDR_SERVICE_TIMEOUT", "1");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        start_scripted(normal);
        reply("getVersion", texts_json({kVersion}), "", -1);
        reply("getGraphicsPackageMetaData", bytes_json(meta), std::string("\"framing\": ") + c.framing);
        clear_log();
        char *text = nullptr;
        const int status = zel__wsa_get_package_metadata(&text);
        const std::string output = take_text(text);
        if (c.whole) {
            EXPECT_EQ(status, 0);
            EXPECT_EQ(output, "[<meta a=\"1\"/>]");
        } else {
            EXPECT_EQ(status, ZEL_COMM_FAILURE);
            EXPECT_EQ(output, "null");
        }
        zel__wsa_close();
    }
}

// A reply holds at most 20,000 ids and references to them: a list of 10,000
// values given by reference reads, one more is refused, and so is an element
// that both carries an id and refers to another (references that chain), in
// SOAP 1.2 and SOAP 1.1 replies; a list whose elements times its ids pass
// the work bound is refused, one of 2,000 values under ids and 10,000 more
// reads. Each refusal with its ERROR line and no other.
TEST_F(WholeReplies, IdsAndReferencesAreBounded)
{
    const char *const too_many = "SOAP reply refused: it holds more than 20000 ids and references";
    const char *const chained = "SOAP reply refused: an element with an id refers to another element";
    const char *const work =
        "SOAP reply refused: its array elements times its ids and references pass 100020001";
    auto list_of = [](int n) {
        std::vector<std::string> texts;
        for (int i = 0; i < n; ++i)
            texts.push_back("Maker " + std::to_string(i) + "|M" + std::to_string(i));
        return texts;
    };
    auto manufacturers = [] {
        char **items = nullptr;
        int count = 0;
        const int status = zel__wsa_get_all_manufacturers(&items, &count);
        std::string out = std::to_string(count);
        if (count > 0)
            out += " [" + std::string(items[0]) + "] [" + std::string(items[count - 1]) + "]";
        zel_wsa_free_string_array(&items, &count, count > 0 ? count : 0);
        return Result{status, out};
    };
    // findParts (SOAP 1.1): the return by reference, then pairs of a string
    // given by reference and its value, or a chain of references
    const char *const typed =
        " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
        " xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"";
    const std::string parts = fake_kdr::base64_encode(gzip("<parts/>"));
    auto find_reply = [&](int pairs, bool chain) {
        std::string after;
        if (chain)
            after += std::string("<multiRef id=\"m0\"") + typed +
                     " xsi:type=\"xsd:base64Binary\" href=\"#m1\"/>" + "<multiRef id=\"m1\"" +
                     typed + " xsi:type=\"xsd:base64Binary\">" + parts + "</multiRef>";
        else
            after += std::string("<multiRef id=\"m0\"") + typed + " xsi:type=\"xsd:base64Binary\">" +
                     parts + "</multiRef>";
        for (int i = 0; i < pairs; ++i)
            after += std::string("<s") + typed + " xsi:type=\"xsd:string\" href=\"#s" +
                     std::to_string(i) + "\"/>";
        for (int i = 0; i < pairs; ++i)
            after += std::string("<multiRef id=\"s") + std::to_string(i) + "\"" + typed +
                     " xsi:type=\"xsd:string\">v</multiRef>";
        return "\"soap_raw\": {\"returns\": \"<ns:return href=\\\"#m0\\\"/>\", \"after\": " +
               fake_kdr::json_quote(after) + "}";
    };
    // a SOAP 1.2 return that carries an id and refers to another
    const char *const enc = " xmlns:enc=\"http://www.w3.org/2003/05/soap-encoding\"";
    const std::string id_and_ref =
        "\"soap_raw\": {\"returns\": " +
        fake_kdr::json_quote(std::string("<ns:return") + enc +
                             " id=\"a\" enc:ref=\"b\"/><ns:return" + enc +
                             " enc:id=\"b\">Maker|MK</ns:return>") +
        "}";
    const struct Row {
        const char *name;
        const char *op;
        std::string core;
        std::string extra;
        std::function<Result()> call;
        int status;
        std::string output;
        const char *line;  // the ERROR line of a refusal
        int version = 0;   // the reply's SOAP version, from the request's
        int mode = normal;
    } rows[] = {
        {"10,000 manufacturers by reference (SOAP 1.2)", "getAllManufacturersAsShortString",
         texts_json(list_of(10000)), "\"multiref\": {\"typed\": false}", manufacturers, 0,
         "10000 [Maker 0|M0] [Maker 9999|M9999]", nullptr, 12},
        {"10,001 manufacturers by reference (SOAP 1.2)", "getAllManufacturersAsShortString",
         texts_json(list_of(10001)), "\"multiref\": {\"typed\": false}", manufacturers,
         ZEL_COMM_FAILURE, "0", too_many, 12},
        {"50,000 manufacturers by reference (SOAP 1.2)", "getAllManufacturersAsShortString",
         texts_json(list_of(50000)), "\"multiref\": {\"typed\": true}", manufacturers,
         ZEL_COMM_FAILURE, "0", work, 12},
        {"a return by reference and 9,999 more (SOAP 1.1)", "findParts", texts_json({}),
         find_reply(9999, false), [] { return find_call(zel__wsa_find_part); }, 0, "[<parts/>]",
         nullptr, 11},
        {"a return by reference and 10,000 more (SOAP 1.1)", "findParts", texts_json({}),
         find_reply(10000, false), [] { return find_call(zel__wsa_find_part); },
         ZEL_COMM_FAILURE, "null", too_many, 11},
        {"a return by a chain of references (SOAP 1.1)", "findParts", texts_json({}),
         find_reply(0, true), [] { return find_call(zel__wsa_find_part); }, ZEL_COMM_FAILURE,
         "null", chained, 11},
        {"a return with an id and a SOAP 1.2 reference", "getAllManufacturersAsShortString",
         texts_json({}), id_and_ref, manufacturers, ZEL_COMM_FAILURE, "0", chained, 12},
        // the runtime visits every id met as it stores each element of the list
        {"19,999 manufacturers under ids of 1000 characters, 80,000 more (normal)",
         "getAllManufacturersAsShortString", texts_json(list_of(19999)),
         "\"id_returns\": {\"length\": 1000, \"plain\": 80000}", manufacturers,
         ZEL_COMM_FAILURE, "0", work, 12},
        {"19,999 manufacturers under ids of 1000 characters, 80,000 more (direct)",
         "getAllManufacturersAsShortString", texts_json(list_of(19999)),
         "\"id_returns\": {\"length\": 1000, \"plain\": 80000}", manufacturers,
         ZEL_COMM_FAILURE, "0", work, 12, direct},
        {"2,000 manufacturers under ids of 1000 characters, 10,000 more (normal)",
         "getAllManufacturersAsShortString", texts_json(list_of(2000)),
         "\"id_returns\": {\"length\": 1000, \"plain\": 10000}", manufacturers, 0,
         "12000 [Maker 0|M0] [plain 10000]", nullptr, 12},
        {"2,000 manufacturers under ids of 1000 characters, 10,000 more (direct)",
         "getAllManufacturersAsShortString", texts_json(list_of(2000)),
         "\"id_returns\": {\"length\": 1000, \"plain\": 10000}", manufacturers, 0,
         "12000 [Maker 0|M0] [plain 10000]", nullptr, 12, direct},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        start(row.mode);
        reply(row.op, row.core, row.extra);
        clear_log();
        const Result r = row.call();
        EXPECT_EQ(r.status, row.status);
        EXPECT_EQ(r.output, row.output);
        if (row.line) {
            // that line, and no other ERROR line
            const std::string log = log_text();
            const size_t at = log.find(std::string("ERROR: ") + row.line);
            EXPECT_NE(at, std::string::npos) << log;
            EXPECT_EQ(log.find("ERROR: "), log.rfind("ERROR: ")) << log;
        }
        const std::vector<fake_kdr::FakeRequest> calls = calls_of(row.op);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].soap_version, row.version);
        zel__wsa_close();
    }
}

// A connection serves the next call only after the reply before it was read
// to its end: after a reply that failed, timed out or was refused, each of
// the next calls (with arguments of its own) gets its own answer, on a
// fresh connection.
TEST_F(WholeReplies, NextCallsGetTheirOwnAnswers)
{
    auto find = [](const char *mpn) {
        PartFilter f = mpn_filter();
        std::strcpy(f.value, mpn);
        char *resp = nullptr;
        const int status = zel__wsa_find_part(&f, 1, &resp);
        return Result{status, take_text(resp)};
    };
    const char *const docs[] = {"<parts><part mpn=\"FIRST-AAA\"/></parts>",
                                "<parts><part mpn=\"SECOND-BBB\"/></parts>",
                                "<parts><part mpn=\"THIRD-CCC\"/></parts>"};
    // the first reply refused at an element that both carries an id and
    // refers to another, the rest of it still arriving
    const char *const typed =
        " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
        " xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"";
    std::string chain = std::string("<multiRef id=\"m0\"") + typed +
                        " xsi:type=\"xsd:base64Binary\" href=\"#m1\"/>";
    for (int i = 0; i < 2000; ++i)
        chain += "<multiRef id=\"m" + std::to_string(i + 1) + "\"" + typed +
                 " xsi:type=\"xsd:string\">v</multiRef>";
    // or past the bound on ids and references, a megabyte still to come
    std::string bound = std::string("<multiRef id=\"m0\"") + typed +
                        " xsi:type=\"xsd:base64Binary\">" +
                        fake_kdr::base64_encode(gzip(docs[0])) + "</multiRef>";
    for (int i = 1; i <= 20000; ++i)
        bound += "<multiRef id=\"m" + std::to_string(i) + "\">v</multiRef>";
    bound += "<!--" + std::string(1 << 20, ' ') + "-->";
    auto paced = [](const std::string &after) {
        return "\"soap_raw\": {\"returns\": \"<ns:return href=\\\"#m0\\\"/>\", \"after\": " +
               fake_kdr::json_quote(after) +
               "}, \"framing\": {\"pieces\": {\"size\": 4096, \"delay_ms\": 5}}";
    };
    const struct Case {
        const char *name;
        std::string first;   // the first reply's response keys
        std::string second;  // the second's
        const char *line = nullptr;  // the first call's ERROR line
    } cases[] = {
        {"the body after the timeout",
         R"("framing": {"pause": {"at": "before_body", "delay_ms": 1600}})", ""},
        {"a stall after the status line",
         R"("framing": {"pause": {"at": "after_status_line", "delay_ms": 1600}})", ""},
        {"a stall inside a header line",
         R"("framing": {"pause": {"at": "inside_header_line", "delay_ms": 1600}})", ""},
        {"a stall before the blank line that ends the header",
         R"("framing": {"pause": {"at": "before_blank_line", "delay_ms": 1600}})", ""},
        {"read whole, then refused: a base64 return that decodes to nothing",
         R"("soap_raw": {"returns": "<ns:return>====</ns:return>"})", ""},
        {"refused by a chained reference while the rest arrives", paced(chain), "",
         "ERROR: SOAP reply refused: an element with an id refers to another element"},
        {"refused by the bound on references while the rest arrives", paced(bound), "",
         "ERROR: SOAP reply refused: it holds more than 20000 ids and references"},
        // the end of input met in one call is not carried into the next
        {"chunked, closed before the last chunk; then counted bytes 300 ms late",
         R"("framing": {"chunked": "no_last_chunk"})",
         R"("late_body": {"delay_ms": 300, "text": "\r\n  "})"},
    };
    set_env("KDR_SERVICE_TIMEOUT", "1");
    for (int mode : {normal, direct}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.name) + (mode == direct ? " (direct)" : " (normal)"));
            start_scripted(mode);
            reply("getVersion", texts_json({kVersion}), "", -1);
            reply("findParts", bytes_json(gzip(docs[0])), c.first);
            reply("findParts", bytes_json(gzip(docs[1])), c.second);
            reply("findParts", bytes_json(gzip(docs[2])));
            clear_log();
            const Result first = find("FIRST-AAA*");
            EXPECT_EQ(first.status, ZEL_COMM_FAILURE);
            EXPECT_EQ(first.output, "null");
            if (c.line) {
                EXPECT_NE(log_text().find(c.line), std::string::npos) << log_text();
            }
            const Result second = find("SECOND-BBB*");
            EXPECT_EQ(second.status, 0);
            EXPECT_EQ(second.output, std::string("[") + docs[1] + "]");
            const Result third = find("THIRD-CCC*");
            EXPECT_EQ(third.status, 0);
            EXPECT_EQ(third.output, std::string("[") + docs[2] + "]");
            const std::vector<int> ports = connections_of("findParts");
            ASSERT_EQ(ports.size(), 3u);
            EXPECT_NE(ports[0], ports[1]) << "the connection was used again";
            zel__wsa_close();
        }
    }
}
