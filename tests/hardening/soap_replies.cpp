/*
 * Plays scripted SOAP replies from a fake KDR server to the library under test and boils each call
 * down to a status and one text that tests can compare. A test first calls start(), which resets
 * the fake and opens a session, then scripts answers with reply(), and only then makes the call.
 * The JSON helpers build the reply bodies, while the take_ functions turn returned memory into
 * text and free it. soap_exports() ties these together as a table whose rows pair a scripting step
 * with the call that consumes it.
 */
#include "soap_replies.h"

#include <cstring>

#include "zel_kdr_status.h"

namespace zel_hardening {

// The identity choice wherever a function that alters a reply body is expected: passed as `a` to a
// script from soap_exports(), it lets the good reply go out unchanged.
std::string as_given(const std::string &core)
{
    return core;
}

// Resets the fake first, so rules scripted before start() can't be relied on afterwards. A failed
// ASSERT_TRUE leaves only this function, not the calling test.
void SoapReplyTest::start(int mode, const char *version)
{
    ASSERT_TRUE(fake().reset());
    set_env("KDR_BEANS_BINDING_NS_ROOT", "http://beans.kdr.test");  // content creation
    // Anything other than exactly direct starts a normal session, so pass a single mode here and
    // not a mask of several.
    mode == direct ? init_direct(version) : init_normal(version);
    handshake();
    // Comes last so that log checks in the test don't see messages from the init and handshake.
    clear_log();
}

// Pastes its arguments into the rule as they are, so core and extra must already be valid JSON
// members without outer braces, and core can't be empty when extra is given. With op "getVersion",
// core "soap_return": ["1"], no extra and times 1 the rule is {"match": {"op": "getVersion"},
// "times": 1, "response": {"soap_return": ["1"]}}.
void SoapReplyTest::reply(const std::string &op, const std::string &core,
                          const std::string &extra, int times)
{
    script("{\"match\": {\"op\": \"" + op + "\"}, \"times\": " + std::to_string(times) +
           ", \"response\": {" + core + (extra.empty() ? "" : ", " + extra) + "}}");
}

// Gives a bare member for use as the core of reply(): texts a and b become "soap_return": ["a",
// "b"], and an empty vector becomes an empty array.
std::string texts_json(const std::vector<std::string> &texts)
{
    std::string json = "\"soap_return\": [";
    for (size_t i = 0; i < texts.size(); ++i)
        json += (i ? ", " : "") + fake_kdr::json_quote(texts[i]);
    return json + "]";
}

// Base64 lets gzip data, with its zero and non-text bytes, travel inside a JSON string.
std::string bytes_json(const std::string &bytes)
{
    return "\"soap_return_b64\": " + fake_kdr::json_quote(fake_kdr::base64_encode(bytes));
}

// Takes over the text and frees it after copying. The brackets keep an empty string, "[]", apart
// from a null pointer, "null".
std::string take_text(char *&text)
{
    std::string out = text ? "[" + std::string(text) + "]" : "null";
    PFM_FREE(text);
    return out;
}

// Formats the array, then frees it. Two entries give "2: [ACME|A] [Maker|MK]", a null entry shows
// as " null", and a non-null array with count 0 gives "0:", which differs from the "null" of no
// array at all.
std::string take_strings(char **&items, int &count)
{
    if (!items && count <= 0)
        return "null";
    std::string out = std::to_string(count) + ":";
    for (int i = 0; i < count; ++i)
        out += items[i] ? " [" + std::string(items[i]) + "]" : std::string(" null");
    // A negative count is passed on as 0.
    zel_wsa_free_string_array(&items, &count, count > 0 ? count : 0);
    return out;
}

namespace {

// What a call-table row handed back, as one text.
std::string returned(const ZelSoapCall &call)
{
    // The first word tells a return that carries no value ("return") from no return at all
    // ("none"). A text OK yields "return text [OK]".
    std::string out = call.has_return ? "return" : "none";
    if (call.return_text)
        out += " text [" + std::string(call.return_text) + "]";
    for (const char *t : call.return_texts)
        out += t ? " [" + std::string(t) + "]" : std::string(" null");
    // Copied by size rather than up to a terminator, so zero bytes inside the data still count in
    // the comparison.
    if (call.return_bytes.data)
        out += " bytes [" +
               std::string(reinterpret_cast<const char *>(call.return_bytes.data),
                           static_cast<size_t>(call.return_bytes.size)) +
               "]";
    return out;
}

}  // namespace

// The result text is built as a copy before frame is destroyed, so nothing in Result depends on
// the frame's lifetime.
Result run_row(int call_id)
{
    ZelSoapCall call;
    call.rd = zel_wsa_descriptor_for(call_id);
    ZelSoapFrame frame;
    const int status = frame.run(call_id, call);
    return {status, returned(call)};
}

// Runs all cases for each row in each mode the row allows. The cases of one mode share a single
// session, so a case also shows that the one before it left the session usable.
void play_base64_rows(SoapReplyTest &t, const std::vector<Base64Case> &cases)
{
    for (const DocumentRow &row : kBase64Rows) {
        for (int mode : {normal, direct}) {
            // row.modes is a bit mask, while mode is one bit of it.
            if (!(row.modes & mode))
                continue;
            SCOPED_TRACE(std::string(row.op) + (mode == direct ? " (direct)" : " (normal)"));
            t.start(mode);
            for (const Base64Case &c : cases) {
                // Texts over 40 bytes are traced by length alone, to keep failure messages
                // readable.
                SCOPED_TRACE((c.text.size() > 40 ? std::to_string(c.text.size()) + " bytes"
                                                 : "return [" + c.text + "]") +
                             " " + c.extra);
                t.reply(row.op, texts_json({c.text}), c.extra);
                // Cleared for each case, so the log check below can't be satisfied by a message
                // from an earlier one.
                clear_log();
                const Result r = run_row(row.call_id);
                EXPECT_EQ(r.status, c.status);
                EXPECT_EQ(r.output, c.output);
                if (c.status != 0) {
                    EXPECT_NE(log_text().find("Unable to connect to KDR"), std::string::npos)
                        << log_text();
                }
            }
            // Exactly one request per case: a retry or a call that never reached the server would
            // change the total.
            EXPECT_EQ(t.calls_of(row.op).size(), cases.size());
            zel__wsa_close();
        }
    }
}

// Shared by the exports that take a filter array and its length; one filter is passed. resp starts
// null, so a call that never sets it reads as "null".
Result find_call(int (*e)(PartFilter *, int, char **))
{
    PartFilter f = mpn_filter();
    char *resp = nullptr;
    const int status = e(&f, 1, &resp);
    return {status, take_text(resp)};
}

// list and result point into this object's own arrays, so use a Bom where it was built: a
// memberwise copy would still point at the source's arrays. The two parts match those in
// kBomReply.
Bom::Bom()
{
    std::memset(parts, 0, sizeof parts);
    std::memset(rows, 0, sizeof rows);
    std::strcpy(parts[0].mpn, "74HC00");
    std::strcpy(parts[0].kdrMcode, "TI");
    std::strcpy(parts[1].mpn, "LM358");
    std::strcpy(parts[1].kdrMcode, "ST");
    list.parts = parts;
    list.count = 2;
    result.parts = rows;
}

namespace {

const char kNothing[] = "null";  // the output of an export that hands out none

// For exports whose only argument is the text they hand out.
Result text_call(int (*e)(char **))
{
    char *text = nullptr;
    const int status = e(&text);
    return {status, take_text(text)};
}

// The request object lives until the call is over, since the export gets a pointer into it.
Result status_call(int (*e)(PartStatusRequest *, char **))
{
    TwoPartRequest request;
    char *resp = nullptr;
    const int status = e(&request.rq, &resp);
    return {status, take_text(resp)};
}

// Writable arrays rather than literals, because the exports take char **. The lists are parallel:
// Alias goes with MK, Other with OT.
char g_name1[] = "Alias", g_name2[] = "Other", g_code1[] = "MK", g_code2[] = "OT";
char *g_names[] = {g_name1, g_name2};
char *g_codes[] = {g_code1, g_code2};

// Plain JSON, unlike the gzipped documents that most other rows give to doc().
const char kBomReply[] = R"({"parts":[{"mpn":"74HC00","mcode":"TI","matchType":2},)"
                         R"({"mpn":"LM358","mcode":"ST","matchType":1}]})";

}  // namespace

// The scripts and calls run after this function has returned, so the lambdas capture by value; a
// reference to a local here would dangle. In each script `a` changes only the answer of the
// operation under test, and any helper replies stay good.
std::vector<ExportRow> soap_exports()
{
    const std::string parts = gzip("<parts/>");
    const std::string packages = gzip("<packages><package name=\"SO8\" guid=\"" +
                                      std::string(32, 'a') + "\"/></packages>");
    // Encodes the body once, when the table is built. op is kept as a pointer, so it must be a
    // string literal or live as long as the row.
    auto doc = [](const char *op, const std::string &bytes) {
        return [op, core = bytes_json(bytes)](SoapReplyTest &t, const Answer &a) {
            t.reply(op, a(core));
        };
    };
    // json is inserted unquoted, so it must be a complete JSON value such as ["done"].
    auto text_list = [](const char *op, const char *json) {
        return [op, core = std::string("\"soap_return\": ") + json](SoapReplyTest &t,
                                                                     const Answer &a) {
            t.reply(op, a(core));
        };
    };
    auto kdr_document = [](const char *kind) {
        return std::string("\"kdr_document\": \"") + kind + "\"";
    };
    // The checkStatus reply stays good, so a bad answer strikes only at the second request.
    auto geometry = [kdr_document](SoapReplyTest &t, const Answer &a) {
        t.reply("checkStatus", kdr_document("part_status"));
        t.reply("getPartsForPartsStatus", a(kdr_document("geometry")));
    };
    // These exports hand out no text, so the output is fixed and only the status can vary.
    auto aliases = [](int (*e)(const char *, char **, char **, int)) {
        return [e] { return Result{e("Demo", g_names, g_codes, 2), kNothing}; };
    };
    const std::string version = texts_json({kCurrentServer});
    return {
        {"get_version", both, false, "getVersion", false,
         [version](SoapReplyTest &t, const Answer &a) {
             // Starts from a fresh fake, so the altered answer is scripted ahead of the plain one
             // that follows it.
             ASSERT_TRUE(t.fake().reset());
             t.reply("getVersion", a(version));
             t.reply("getVersion", version, "", -1);
         },
         [] { return text_call(zel__wsa_get_version); }},
        {"check_part_existence", both, false, "checkStatus", true,
         [kdr_document](SoapReplyTest &t, const Answer &a) {
             t.reply("checkStatus", a(kdr_document("part_status")));
         },
         [] { return status_call(zel__wsa_check_part_existence); }},
        {"get_parts_geometry", both, true, "getPartsForPartsStatus", true, geometry,
         [] { return status_call(zel__wsa_get_parts_geometry); }},
        {"get_parts_geometry_for_report", both, false, "getPartsForPartsStatus", true, geometry,
         [] { return status_call(zel__wsa_get_parts_geometry_for_report); }},
        {"get_part_metadata", both, false, "getPartMetaData", true,
         doc("getPartMetaData", gzip("<meta/>")),
         [] { return text_call(zel__wsa_get_part_metadata); }},
        {"find_part", both, false, "findParts", true, doc("findParts", parts),
         [] { return find_call(zel__wsa_find_part); }},
        {"find_package", both, false, "findPackageNames", true, doc("findPackageNames", packages),
         [] { return find_call(zel__wsa_find_package); }},
        {"extend_search_part", both, true, "searchPart", true, doc("searchPart", parts),
         [] {
             char *resp = nullptr;
             const int status = zel__wsa_extend_search_part("TI", "SN74", 5, &resp);
             return Result{status, take_text(resp)};
         }},
        {"extend_search_part_constrains", normal, true, "searchPartWithConstraints", true,
         doc("searchPartWithConstraints", parts),
         [] {
             PartFilter f = mpn_filter();
             char *resp = nullptr;
             const int status =
                 zel__wsa_extend_search_part_constrains("TI", "SN74", 5, &f, 1, &resp);
             return Result{status, take_text(resp)};
         }},
        {"add_temp_part", normal, false, "addTemporaryParts", false,
         [parts, packages](SoapReplyTest &t, const Answer &a) {
             // Both lookups get good replies, and the package document names the same SO8 that the
             // call passes, leaving addTemporaryParts as the one answer that varies.
             t.reply("findPackageNames", bytes_json(packages));
             t.reply("findParts", bytes_json(parts));
             t.reply("addTemporaryParts", a(texts_json({"OK"})));
         },
         [] { return Result{zel__wsa_add_temp_part("TI", "SN74", "SO8"), kNothing}; }},
        {"extend_add_temp_part", normal, false, "addTemporaryParts", true,
         doc("addTemporaryParts", gzip("<ok/>")),
         [] { return Result{zel__wsa_extend_add_temp_part("ML", "PL", "MR", "PR"), kNothing}; }},
        {"get_package_by_name (old server)", both, true, "getGraphicsPackagesByName", true,
         doc("getGraphicsPackagesByName", packages),
         [] {
             // The same export appears again in the next row under another operation. Rules match
             // by operation name, so the session's server version has to suit the row.
             char *resp = nullptr;
             const int status = zel__wsa_get_package_by_name("SO8,SO14", &resp);
             return Result{status, take_text(resp)};
         }},
        {"get_package_by_name (current server)", direct, false, "getPackagesAsXML", true,
         doc("getPackagesAsXML", packages),
         [] {
             char *resp = nullptr;
             const int status = zel__wsa_get_package_by_name("SO8,SO14", &resp);
             return Result{status, take_text(resp)};
         }},
        {"get_pkg_geometry", both, true, "getGraphicsPackagesByName", true,
         doc("getGraphicsPackagesByName", packages),
         [] {
             // Here the names go in as separate writable strings, not as one comma-separated text.
             char a[] = "SO8", b[] = "SO14";
             char *names[] = {a, b};
             char *resp = nullptr;
             const int status = zel__wsa_get_pkg_geometry(names, 2, &resp);
             return Result{status, take_text(resp)};
         }},
        {"get_package_metadata", both, false, "getGraphicsPackageMetaData", true,
         doc("getGraphicsPackageMetaData", gzip("<meta/>")),
         [] { return text_call(zel__wsa_get_package_metadata); }},
        {"get_all_manufacturers", both, false, "getAllManufacturersAsShortString", false,
         text_list("getAllManufacturersAsShortString", R"(["ACME|A", "Maker|MK"])"),
         [] {
             char **items = nullptr;
             int count = 0;
             const int status = zel__wsa_get_all_manufacturers(&items, &count);
             return Result{status, take_strings(items, count)};
         }},
        {"get_all_manufacturer_aliases", normal, false, "getAllManufacturersAliasAsShortString",
         false, text_list("getAllManufacturersAliasAsShortString", R"(["Alias|MK", "Other|OT"])"),
         [] {
             char **items = nullptr;
             int count = 0;
             const int status = zel__wsa_get_all_manufacturer_aliases("Demo", &items, &count);
             return Result{status, take_strings(items, count)};
         }},
        {"add_manufacturer_aliases", normal, false, "addQZMManufacturersAlias", false,
         text_list("addQZMManufacturersAlias", R"(["done"])"),
         aliases(zel__wsa_add_manufacturer_aliases)},
        {"update_manufacturer_aliases", normal, false, "updateQZMManufacturersAlias", false,
         text_list("updateQZMManufacturersAlias", R"(["done"])"),
         aliases(zel__wsa_update_manufacturer_aliases)},
        {"remove_manufacturer_aliases", normal, false, "removeQZMManufacturersAlias", false,
         text_list("removeQZMManufacturersAlias", R"(["done"])"),
         aliases(zel__wsa_remove_manufacturer_aliases)},
        {"check_manufacturer_aliases", normal, false, "checkExistence", false,
         text_list("checkExistence", R"(["true", "true"])"),
         [] {
             // The flags are not part of the Result, so a row comparison sees the status alone.
             char exists[2] = {0, 0};
             const int status =
                 zel__wsa_check_manufacturer_aliases("Demo", g_names, g_codes, 2, exists);
             return Result{status, kNothing};
         }},
        {"bom_validation", direct, false, "bomValidation", true, doc("bomValidation", kBomReply),
         [] {
             // The output is the number of result rows, such as "2", or "null" when the count is
             // 0.
             Bom b;
             const int status = zel__wsa_bom_validation(&b.list, &b.result);
             return Result{status, b.result.count ? std::to_string(b.result.count) : kNothing};
         }},
    };
}

}  // namespace zel_hardening
