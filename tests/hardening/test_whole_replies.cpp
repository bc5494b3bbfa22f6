// SOAP replies read whole and right, played by the fake service: returns
// given by reference (href and multiRef) read as the inline reply, a base64
// return that decodes to nothing refused, and a reply that ends at its
// Content-Length or its last chunk.
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalog_fixture.h"
#include "soap_rows.h"
#include "zel_kdr_status.h"

namespace {

using namespace zel_hardening;

const char kVersion[] = "5.2.0-KDR-build-2.1";

class WholeReplies : public CatalogTest {
public:
    void start(int mode)
    {
        ASSERT_TRUE(fake().reset());
        set_env("KDR_BEANS_BINDING_NS_ROOT", "http://beans.kdr.test");
        mode == direct ? init_direct(kVersion) : init_normal(kVersion);
        handshake();
        // from here on every reply of getVersion is scripted by the test
        ASSERT_TRUE(fake().reset());
        clear_log();
    }
    // One reply of op: core (response keys of fake_kdr.py) and extra keys.
    void reply(const std::string &op, const std::string &core, const std::string &extra = "",
               int times = 1)
    {
        script("{\"match\": {\"op\": \"" + op + "\"}, \"times\": " + std::to_string(times) +
               ", \"response\": {" + core + (extra.empty() ? "" : ", " + extra) + "}}");
    }
    std::vector<int> connections_of(const std::string &op)
    {
        std::vector<int> ports;
        for (const fake_kdr::FakeRequest &r : calls_of(op))
            ports.push_back(r.peer_port);
        return ports;
    }
};

std::string texts_json(const std::vector<std::string> &texts)
{
    std::string json = "\"soap_return\": [";
    for (size_t i = 0; i < texts.size(); ++i)
        json += (i ? ", " : "") + fake_kdr::json_quote(texts[i]);
    return json + "]";
}

std::string bytes_json(const std::string &bytes)
{
    return "\"soap_return_b64\": " + fake_kdr::json_quote(fake_kdr::base64_encode(bytes));
}

// What a call-table row handed back, as one text.
std::string returned(const ZelSoapCall &call)
{
    std::string out = call.has_return ? "return" : "none";
    if (call.return_text)
        out += " text [" + std::string(call.return_text) + "]";
    for (const char *t : call.return_texts)
        out += t ? " [" + std::string(t) + "]" : std::string(" null");
    if (call.return_bytes.data)
        out += " bytes [" +
               std::string(reinterpret_cast<const char *>(call.return_bytes.data),
                           static_cast<size_t>(call.return_bytes.size)) +
               "]";
    return out;
}

struct Result {
    int status;
    std::string output;
};

Result run_row(int call_id)
{
    ZelSoapCall call;
    call.rd = zel_wsa_descriptor_for(call_id);
    ZelSoapFrame frame;
    const int status = frame.run(call_id, call);
    return {status, returned(call)};
}

std::string take_text(char *&text)
{
    std::string out = text ? "[" + std::string(text) + "]" : "null";
    PFM_FREE(text);
    return out;
}

std::string take_strings(char **&items, int &count)
{
    std::string out = std::to_string(count) + ":";
    for (int i = 0; i < count; ++i)
        out += items[i] ? " [" + std::string(items[i]) + "]" : std::string(" null");
    zel_wsa_free_string_array(&items, &count, count > 0 ? count : 0);
    return out;
}

// The reply forms of a return given by reference.
struct Form {
    const char *name;
    const char *multiref;  // the "multiref" key of the reply, "" for inline
    bool valid;
};

const Form kForms[] = {
    {"inline", "", true},
    {"by reference, typed", "\"multiref\": {\"typed\": true}", true},
    {"by reference, untyped", "\"multiref\": {\"typed\": false}", true},
    {"dangling reference, typed", "\"multiref\": {\"typed\": true, \"dangling\": true}", false},
    {"dangling reference, untyped", "\"multiref\": {\"typed\": false, \"dangling\": true}", false},
};

// Each form of the reply on one road: the valid ones give the inline reply's
// status and output, the dangling ones the communication failure and none.
void each_form(WholeReplies &t, int mode, const std::function<void(const std::string &)> &answer,
               const std::function<Result()> &call)
{
    std::string inline_output;
    for (const Form &form : kForms) {
        SCOPED_TRACE(form.name);
        t.start(mode);
        answer(form.multiref);
        const Result r = call();
        if (!*form.multiref) {
            ASSERT_EQ(r.status, 0);
            inline_output = r.output;
        } else if (form.valid) {
            EXPECT_EQ(r.status, 0);
            EXPECT_EQ(r.output, inline_output);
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
    } rows[] = {
        {0, "getVersion", both, texts_json(one)},
        {1, "getUsageDescription", normal, texts_json({"usage text"})},
        {2, "getAllManufacturersAsShortString", both, texts_json(three)},
        {7, "addTemporaryParts", normal, texts_json({"OK"})},
        {17, "getAllManufacturersAliasAsShortString", normal,
         texts_json({"Alias|MK", "Other|OT"})},
        {18, "updateQZMManufacturersAlias", normal, texts_json({"done"})},
        {19, "addQZMManufacturersAlias", normal, texts_json({"done"})},
        {20, "removeQZMManufacturersAlias", normal, texts_json({"done"})},
        {5, "getPartMetaData", both, bytes_json("<meta/>")},
    };
    for (const Row &row : rows) {
        for (int mode : {normal, direct}) {
            if (!(row.modes & mode))
                continue;
            SCOPED_TRACE(std::string(row.op) + (mode == direct ? " (direct)" : " (normal)"));
            each_form(
                *this, mode,
                [&](const std::string &form) { reply(row.op, row.core, form); },
                [&] {
                    Result r = run_row(row.call_id);
                    if (r.status != 0) {
                        EXPECT_EQ(r.output, "none");
                    }
                    return r;
                });
            EXPECT_FALSE(calls_of(row.op).empty());
        }
    }
}

// The exports over those rows hand the host the inline reply's output.
TEST_F(WholeReplies, ExportsReadReturnsGivenByReference)
{
    const struct Row {
        const char *name;
        int modes;
        const char *op;
        std::string core;
        std::function<Result()> call;
    } rows[] = {
        {"get_version", both, "getVersion", texts_json({kVersion}),
         [] {
             char *text = nullptr;
             const int status = zel__wsa_get_version(&text);
             return Result{status, take_text(text)};
         }},
        {"get_all_manufacturers", both, "getAllManufacturersAsShortString",
         texts_json({"ACME|A", "Maker|MK", "Other|OT"}),
         [] {
             char **items = nullptr;
             int count = 0;
             const int status = zel__wsa_get_all_manufacturers(&items, &count);
             return Result{status, take_strings(items, count)};
         }},
        {"get_all_manufacturer_aliases", normal, "getAllManufacturersAliasAsShortString",
         texts_json({"Alias|MK", "Other|OT"}),
         [] {
             char **items = nullptr;
             int count = 0;
             const int status = zel__wsa_get_all_manufacturer_aliases("Demo", &items, &count);
             return Result{status, take_strings(items, count)};
         }},
        {"get_part_metadata", both, "getPartMetaData", bytes_json(gzip("<meta a=\"1\"/>")),
         [] {
             char *text = nullptr;
             const int status = zel__wsa_get_part_metadata(&text);
             return Result{status, take_text(text)};
         }},
    };
    for (const Row &row : rows) {
        for (int mode : {normal, direct}) {
            if (!(row.modes & mode))
                continue;
            SCOPED_TRACE(std::string(row.name) + (mode == direct ? " (direct)" : " (normal)"));
            each_form(
                *this, mode,
                [&](const std::string &form) {
                    reply(row.op, row.core, form);
                    // any later version call reads it inline
                    reply("getVersion", texts_json({kVersion}), "", -1);
                },
                row.call);
        }
    }
}

// A base64 return that is not empty but decodes to no byte is unreadable, on
// every row that returns base64; blanks alone are the empty return.
TEST_F(WholeReplies, Base64ReturnThatDecodesToNothingFails)
{
    const auto &rows = kBase64Rows;
    const char *by_reference = "\"multiref\": {\"typed\": false}";
    const struct Case {
        const char *text;  // the return's content
        const char *form;  // "" inline, else the multiref key
        int status;
        const char *output;
    } cases[] = {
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
    };
    for (const DocumentRow &row : rows) {
        for (int mode : {normal, direct}) {
            if (!(row.modes & mode))
                continue;
            SCOPED_TRACE(std::string(row.op) + (mode == direct ? " (direct)" : " (normal)"));
            start(mode);
            for (const Case &c : cases) {
                SCOPED_TRACE(std::string("return [") + c.text + "] " + c.form);
                reply(row.op, texts_json({c.text}), c.form);
                clear_log();
                const Result r = run_row(row.call_id);
                EXPECT_EQ(r.status, c.status);
                EXPECT_EQ(r.output, c.output);
                if (c.status != 0) {
                    EXPECT_NE(log_text().find("Unable to connect to KDR"), std::string::npos)
                        << log_text();
                }
            }
            EXPECT_EQ(calls_of(row.op).size(), std::size(cases));
            zel__wsa_close();
        }
    }
}

// The exports of those rows fail alike.
TEST_F(WholeReplies, ExportsRefuseBase64ThatDecodesToNothing)
{
    auto text_export = [](int (*e)(char **)) {
        return [e] {
            char *text = nullptr;
            const int status = e(&text);
            return Result{status, take_text(text)};
        };
    };
    const struct Row {
        const char *name;
        int mode;
        const char *op;
        bool old_server;
        std::function<Result()> call;
    } rows[] = {
        {"get_part_metadata", normal, "getPartMetaData", false,
         text_export(zel__wsa_get_part_metadata)},
        {"get_package_metadata", normal, "getGraphicsPackageMetaData", false,
         text_export(zel__wsa_get_package_metadata)},
        {"get_package_by_name", direct, "getPackagesAsXML", false,
         [] {
             char *text = nullptr;
             const int status = zel__wsa_get_package_by_name("SO8,SO14", &text);
             return Result{status, take_text(text)};
         }},
        {"get_pkg_geometry", direct, "getGraphicsPackagesByName", true,
         [] {
             char a[] = "SO8", b[] = "SO14";
             char *names[] = {a, b};
             char *text = nullptr;
             const int status = zel__wsa_get_pkg_geometry(names, 2, &text);
             return Result{status, take_text(text)};
         }},
        {"extend_search_part", direct, "searchPart", true,
         [] {
             char *text = nullptr;
             const int status = zel__wsa_extend_search_part("TI", "SN74", 5, &text);
             return Result{status, take_text(text)};
         }},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(row.name) + (row.mode == direct ? " (direct)" : " (normal)"));
        for (const char *text : {"x", "===="}) {
            SCOPED_TRACE(std::string("return [") + text + "]");
            ASSERT_TRUE(fake().reset());
            set_env("KDR_BEANS_BINDING_NS_ROOT", "http://beans.kdr.test");
            const char *version = row.old_server ? "5.0.0-KDR-build-2.1" : kVersion;
            row.mode == direct ? init_direct(version) : init_normal(version);
            handshake();
            reply(row.op, texts_json({text}));
            clear_log();
            const Result r = row.call();
            EXPECT_EQ(r.status, ZEL_COMM_FAILURE);
            EXPECT_EQ(r.output, "null");
            EXPECT_EQ(calls_of(row.op).size(), 1u);
            zel__wsa_close();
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
    auto text_of = [](int status, char *text) { return Result{status, take_text(text)}; };
    const struct Row {
        const char *name;  // normal mode: findParts is SOAP 1.1, the metadata SOAP 1.2
        const char *op;
        std::string core;
        std::function<Result()> call;
    } rows[] = {
        {"find_part (SOAP 1.1)", "findParts", bytes_json(parts),
         [text_of] {
             PartFilter f;
             std::memset(&f, 0, sizeof f);
             std::strcpy(f.name, "mpn");
             std::strcpy(f.value, "74HC00");
             f.val_num = 1;
             char *text = nullptr;
             const int status = zel__wsa_find_part(&f, 1, &text);
             return text_of(status, text);
         }},
        {"get_package_metadata (SOAP 1.2)", "getGraphicsPackageMetaData", bytes_json(meta),
         [text_of] {
             char *text = nullptr;
             const int status = zel__wsa_get_package_metadata(&text);
             return text_of(status, text);
         }},
    };
    const struct Case {
        const char *name;
        const char *framing;
        bool whole;
    } cases[] = {
        {"the declared length", R"({"length": 0})", true},
        {"gzip, the declared length", R"({"gzip": true, "length": 0})", true},
        {"chunked, with its last chunk", R"({"chunked": "whole"})", true},
        {"half the body declared", R"({"length": "half"})", false},
        {"the body's length less 8 declared", R"({"length": -8})", false},
        {"gzip, 10 bytes less declared", R"({"gzip": true, "length": -10})", false},
        {"chunked, the last chunk missing", R"({"chunked": "no_last_chunk"})", false},
        {"chunked, a chunk shorter than declared", R"({"chunked": "short_chunk"})", false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        start(normal);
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
            if (!c.whole) {
                EXPECT_NE(ports[0], ports[1]) << "the connection was used again";
            }
        }
        zel__wsa_close();
    }
}
