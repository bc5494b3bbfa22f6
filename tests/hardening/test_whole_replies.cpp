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
