// SOAP replies that a broken or hostile server sends and that the runtime
// would read as success: a base64 return that is no base64, a reply shorter
// than its Content-Length, a BOM validation reply without data, and a reply
// whose raw copy cannot be kept. Each gives a failure status and a log line.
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

// How the service answers the operation under test.
enum class Reply {
    good,
    cut,         // declares 1 GiB, sends the envelope and closes
    bad_base64,  // a return of base64 text with one foreign character
};

const char kOld[] = "5.0.0-KDR-build-2.1";  // below 5.1.0: the SOAP roads
const char kCurrent[] = "5.2.0-KDR-build-2.1";
const char kBadBase64[] = "PHBhcnRzLz4!";  // "<parts/>" and a "!"

class BrokenSoap : public CatalogTest {
public:
    using CatalogTest::calls_of;
    using CatalogTest::fake;
    using CatalogTest::script;

    // The reply of op: core (the response keys of fake_kdr.py) as given, cut
    // short, or with a return that is no base64.
    void answer(const std::string &op, const std::string &core, Reply reply, int times = 1)
    {
        std::string response = "{" + core + "}";
        if (reply == Reply::cut)
            response = "{" + core +
                       ", \"headers\": {\"Content-Length\": \"1073741824\", "
                       "\"Connection\": \"close\"}}";
        else if (reply == Reply::bad_base64)
            response = std::string("{\"soap_return\": [\"") + kBadBase64 + "\"]}";
        script("{\"match\": {\"op\": \"" + op + "\"}, \"times\": " + std::to_string(times) +
               ", \"response\": " + response + "}");
    }
    void document(const std::string &op, const std::string &bytes, Reply reply = Reply::good)
    {
        answer(op, "\"soap_return_b64\": " + fake_kdr::json_quote(fake_kdr::base64_encode(bytes)),
               reply);
    }
    void kdr_document(const std::string &op, const char *kind, Reply reply = Reply::good)
    {
        answer(op, std::string("\"kdr_document\": \"") + kind + "\"", reply);
    }
    void texts(const std::string &op, const std::string &json, Reply reply = Reply::good,
               int times = 1)
    {
        answer(op, "\"soap_return\": " + json, reply, times);
    }
    void start(int mode, const char *version)
    {
        ASSERT_TRUE(fake().reset());
        set_env("KDR_BEANS_BINDING_NS_ROOT", "http://beans.kdr.test");  // content creation
        mode == direct ? init_direct(version) : init_normal(version);
        handshake();
        clear_log();
    }
};

// text by reference: read after the call that fills it
int free_text(int status, char *&text)
{
    PFM_FREE(text);
    return status;
}

int status_call(int (*e)(PartStatusRequest *, char **))
{
    PartKey keys[2] = {part_key("TI", "74HC00"), part_key("ST", "LM358")};
    PartStatusRequest rq;
    std::memset(&rq, 0, sizeof rq);
    rq.part_keys = keys;
    rq.part_key_num = 2;
    char *resp = nullptr;
    return free_text(e(&rq, &resp), resp);
}

PartFilter mpn_filter()
{
    PartFilter f;
    std::memset(&f, 0, sizeof f);
    std::strcpy(f.name, "mpn");
    std::strcpy(f.value, "74HC00");
    f.val_num = 1;
    return f;
}

int find_call(int (*e)(PartFilter *, int, char **))
{
    PartFilter f = mpn_filter();
    char *resp = nullptr;
    return free_text(e(&f, 1, &resp), resp);
}

int strings_call(int status, char **&items, int &count)
{
    zel_wsa_free_string_array(&items, &count, count > 0 ? count : 0);
    return status;
}

char g_name1[] = "Alias", g_name2[] = "Other", g_code1[] = "MK", g_code2[] = "OT";
char *g_names[] = {g_name1, g_name2};
char *g_codes[] = {g_code1, g_code2};

struct Bom {
    PartRecord parts[2];
    PartList list{};
    PartValidationResult rows[2];
    BomValidationResult result{};
    Bom()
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
};

const char kBomReply[] = R"({"parts":[{"mpn":"74HC00","mcode":"TI","matchType":2},)"
                         R"({"mpn":"LM358","mcode":"ST","matchType":1}]})";

// One SOAP export on one of its SOAP roads: prepare scripts the replies of
// every operation it calls, the operation op as told.
struct Row {
    const char *name;
    int modes;
    bool old_server;  // the road is taken for servers below 5.1.0 only
    const char *op;
    bool base64;  // op returns a base64Binary document
    std::function<void(BrokenSoap &, Reply)> prepare;
    std::function<int()> call;
};

std::vector<Row> soap_exports()
{
    const std::string parts = gzip("<parts/>");
    const std::string packages = gzip("<packages><package name=\"SO8\" guid=\"" +
                                      std::string(32, 'a') + "\"/></packages>");
    auto doc = [](const char *op, std::string bytes) {
        return [op, bytes](BrokenSoap &t, Reply r) { t.document(op, bytes, r); };
    };
    auto text_list = [](const char *op, const char *json) {
        return [op, json](BrokenSoap &t, Reply r) { t.texts(op, json, r); };
    };
    auto aliases = [](int (*e)(const char *, char **, char **, int)) {
        return [e] { return e("Demo", g_names, g_codes, 2); };
    };
    return {
        {"get_version", both, false, "getVersion", false,
         [](BrokenSoap &t, Reply r) {
             ASSERT_TRUE(t.fake().reset());
             t.texts("getVersion", std::string("[\"") + kCurrent + "\"]", r);
             t.texts("getVersion", std::string("[\"") + kCurrent + "\"]", Reply::good, -1);
         },
         [] {
             char *text = nullptr;
             return free_text(zel__wsa_get_version(&text), text);
         }},
        {"check_part_existence", both, false, "checkStatus", true,
         [](BrokenSoap &t, Reply r) { t.kdr_document("checkStatus", "part_status", r); },
         [] { return status_call(zel__wsa_check_part_existence); }},
        {"get_parts_geometry", both, true, "getPartsForPartsStatus", true,
         [](BrokenSoap &t, Reply r) {
             t.kdr_document("checkStatus", "part_status");
             t.kdr_document("getPartsForPartsStatus", "geometry", r);
         },
         [] { return status_call(zel__wsa_get_parts_geometry); }},
        {"get_parts_geometry_for_report", both, false, "getPartsForPartsStatus", true,
         [](BrokenSoap &t, Reply r) {
             t.kdr_document("checkStatus", "part_status");
             t.kdr_document("getPartsForPartsStatus", "geometry", r);
         },
         [] { return status_call(zel__wsa_get_parts_geometry_for_report); }},
        {"get_part_metadata", both, false, "getPartMetaData", true,
         doc("getPartMetaData", gzip("<meta/>")),
         [] {
             char *resp = nullptr;
             return free_text(zel__wsa_get_part_metadata(&resp), resp);
         }},
        {"find_part", both, false, "findParts", true, doc("findParts", parts),
         [] { return find_call(zel__wsa_find_part); }},
        {"find_package", both, false, "findPackageNames", true, doc("findPackageNames", packages),
         [] { return find_call(zel__wsa_find_package); }},
        {"extend_search_part", both, true, "searchPart", true, doc("searchPart", parts),
         [] {
             char *resp = nullptr;
             return free_text(zel__wsa_extend_search_part("TI", "SN74", 5, &resp), resp);
         }},
        {"extend_search_part_constrains", normal, true, "searchPartWithConstraints", true,
         doc("searchPartWithConstraints", parts),
         [] {
             PartFilter f = mpn_filter();
             char *resp = nullptr;
             return free_text(zel__wsa_extend_search_part_constrains("TI", "SN74", 5, &f, 1, &resp),
                              resp);
         }},
        {"add_temp_part", normal, false, "addTemporaryParts", false,
         [parts, packages](BrokenSoap &t, Reply r) {
             t.document("findPackageNames", packages);
             t.document("findParts", parts);
             t.texts("addTemporaryParts", R"(["OK"])", r);
         },
         [] { return zel__wsa_add_temp_part("TI", "SN74", "SO8"); }},
        {"extend_add_temp_part", normal, false, "addTemporaryParts", true,
         doc("addTemporaryParts", gzip("<ok/>")),
         [] { return zel__wsa_extend_add_temp_part("ML", "PL", "MR", "PR"); }},
        {"get_package_by_name (old server)", both, true, "getGraphicsPackagesByName", true,
         doc("getGraphicsPackagesByName", packages),
         [] {
             char *resp = nullptr;
             return free_text(zel__wsa_get_package_by_name("SO8,SO14", &resp), resp);
         }},
        {"get_package_by_name (current server)", direct, false, "getPackagesAsXML", true,
         doc("getPackagesAsXML", packages),
         [] {
             char *resp = nullptr;
             return free_text(zel__wsa_get_package_by_name("SO8,SO14", &resp), resp);
         }},
        {"get_pkg_geometry", both, true, "getGraphicsPackagesByName", true,
         doc("getGraphicsPackagesByName", packages),
         [] {
             char a[] = "SO8", b[] = "SO14";
             char *names[] = {a, b};
             char *resp = nullptr;
             return free_text(zel__wsa_get_pkg_geometry(names, 2, &resp), resp);
         }},
        {"get_package_metadata", both, false, "getGraphicsPackageMetaData", true,
         doc("getGraphicsPackageMetaData", gzip("<meta/>")),
         [] {
             char *resp = nullptr;
             return free_text(zel__wsa_get_package_metadata(&resp), resp);
         }},
        {"get_all_manufacturers", both, false, "getAllManufacturersAsShortString", false,
         text_list("getAllManufacturersAsShortString", R"(["ACME|A", "Maker|MK"])"),
         [] {
             char **items = nullptr;
             int count = 0;
             return strings_call(zel__wsa_get_all_manufacturers(&items, &count), items, count);
         }},
        {"get_all_manufacturer_aliases", normal, false, "getAllManufacturersAliasAsShortString",
         false, text_list("getAllManufacturersAliasAsShortString", R"(["Alias|MK"])"),
         [] {
             char **items = nullptr;
             int count = 0;
             return strings_call(zel__wsa_get_all_manufacturer_aliases("Demo", &items, &count),
                                 items, count);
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
             char exists[2] = {0, 0};
             return zel__wsa_check_manufacturer_aliases("Demo", g_names, g_codes, 2, exists);
         }},
        {"bom_validation", direct, false, "bomValidation", true, doc("bomValidation", kBomReply),
         [] {
             Bom b;
             return zel__wsa_bom_validation(&b.list, &b.result);
         }},
    };
}

// Runs every row in each of its modes: the good reply succeeds, and each
// broken reply gives the communication failure with its log line.
void run_table(BrokenSoap &t, Reply broken)
{
    for (const Row &row : soap_exports()) {
        if (broken == Reply::bad_base64 && !row.base64)
            continue;
        for (int mode : {normal, direct}) {
            if (!(row.modes & mode))
                continue;
            SCOPED_TRACE(std::string(row.name) + (mode == direct ? " (direct)" : " (normal)"));
            t.start(mode, row.old_server ? kOld : kCurrent);
            row.prepare(t, Reply::good);
            ASSERT_EQ(row.call(), 0) << "the good reply";
            ASSERT_FALSE(t.calls_of(row.op).empty()) << "the road does not call " << row.op;

            t.start(mode, row.old_server ? kOld : kCurrent);
            row.prepare(t, broken);
            clear_log();
            EXPECT_EQ(row.call(), ZEL_COMM_FAILURE);
            EXPECT_NE(log_text().find("Unable to connect to KDR"), std::string::npos)
                << log_text();
            zel__wsa_close();
        }
    }
}

}  // namespace

TEST_F(BrokenSoap, ReplyShorterThanItsContentLengthFailsEverySoapExport)
{
    run_table(*this, Reply::cut);
}

// The end of a body that arrives after the envelope is read with the reply:
// the call succeeds, and the next one goes over the same connection.
TEST_F(BrokenSoap, BodyWhoseEndArrivesLateIsReadWhole)
{
    const std::string parts = gzip("<parts/>");
    for (int mode : {normal, direct}) {
        SCOPED_TRACE(mode == direct ? "direct" : "normal");
        start(mode, kCurrent);
        answer("findParts",
               "\"soap_return_b64\": " + fake_kdr::json_quote(fake_kdr::base64_encode(parts)) +
                   ", \"late_body\": {\"delay_ms\": 300, \"text\": \"\\r\\n  \\n\"}",
               Reply::good);
        document("findParts", parts);
        EXPECT_EQ(find_call(zel__wsa_find_part), 0);
        EXPECT_EQ(find_call(zel__wsa_find_part), 0);
        const std::vector<fake_kdr::FakeRequest> calls = calls_of("findParts");
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[0].peer_port, calls[1].peer_port);
        zel__wsa_close();
    }
}

// A body a few bytes short of its Content-Length, whether its last bytes come
// with the envelope or after it: the header's bytes are no part of the body.
TEST_F(BrokenSoap, BodyAFewBytesShortOfItsLengthFails)
{
    const std::string parts = fake_kdr::json_quote(fake_kdr::base64_encode(gzip("<parts/>")));
    const struct {
        const char *name;
        const char *late;  // response keys of the late end, if any
    } cases[] = {
        {"on time", ""},
        {"its end late", ", \"late_body\": {\"delay_ms\": 300, \"text\": \"\\r\\n  \\n\"}"},
    };
    for (int mode : {normal, direct}) {
        for (const auto &c : cases) {
            for (int missing : {0, 5}) {
                SCOPED_TRACE(std::string(c.name) + (mode == direct ? ", direct" : ", normal") +
                             ", " + std::to_string(missing) + " bytes missing");
                start(mode, kCurrent);
                answer("findParts",
                       "\"soap_return_b64\": " + parts + c.late + ", \"missing_bytes\": " +
                           std::to_string(missing) +
                           ", \"headers\": {\"Connection\": \"close\"}",
                       Reply::good);
                clear_log();
                EXPECT_EQ(find_call(zel__wsa_find_part), missing ? ZEL_COMM_FAILURE : 0);
                EXPECT_EQ(log_text().find("Unable to connect to KDR") != std::string::npos,
                          missing != 0)
                    << log_text();
                EXPECT_EQ(calls_of("findParts").size(), 1u);
                zel__wsa_close();
            }
        }
    }
}

TEST_F(BrokenSoap, BadBase64ReturnFailsEveryExportThatReadsOne)
{
    run_table(*this, Reply::bad_base64);
}

// Every call-table row that returns base64, on each side that has it.
TEST_F(BrokenSoap, BadBase64ReturnFailsEveryDocumentRow)
{
    const auto &rows = kBase64Rows;
    for (const DocumentRow &row : rows) {
        for (int mode : {normal, direct}) {
            if (!(row.modes & mode))
                continue;
            SCOPED_TRACE(std::string(row.op) + (mode == direct ? " (direct)" : " (normal)"));
            start(mode, kCurrent);
            for (Reply reply : {Reply::good, Reply::bad_base64}) {
                document(row.op, "<parts/>", reply);
                clear_log();
                ZelSoapCall call;
                call.rd = zel_wsa_descriptor_for(row.call_id);
                ZelSoapFrame frame;
                const int status = frame.run(row.call_id, call);
                if (reply == Reply::good) {
                    ASSERT_EQ(status, 0);
                    ASSERT_TRUE(call.has_return);
                    EXPECT_EQ(std::string(reinterpret_cast<const char *>(call.return_bytes.data),
                                          static_cast<size_t>(call.return_bytes.size)),
                              "<parts/>");
                } else {
                    EXPECT_EQ(status, ZEL_COMM_FAILURE);
                    EXPECT_FALSE(call.has_return);
                    EXPECT_EQ(call.return_bytes.data, nullptr);
                    EXPECT_NE(log_text().find("Unable to connect to KDR"), std::string::npos);
                }
            }
            EXPECT_EQ(calls_of(row.op).size(), 2u);
            zel__wsa_close();
        }
    }
}

// The direct mode's SOAP road and the normal mode's REST road refuse a BOM
// validation reply without data alike.
TEST_F(BrokenSoap, BomValidationReplyWithoutDataFailsOnBothRoads)
{
    struct Case {
        const char *name;
        int mode;
        std::string script;
    } cases[] = {
        {"SOAP: no return element", direct,
         R"({"match": {"op": "bomValidation"}, "response": {"soap_no_return": true}})"},
        {"SOAP: an empty return element", direct,
         R"({"match": {"op": "bomValidation"}, "response": {"soap_return_b64": ""}})"},
        {"REST: an empty body", normal,
         R"({"match": {"path": "/kdrservices/rest/parts/bomValidation"}, )"
         R"("response": {"status": 200, "body": ""}})"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        start(c.mode, kCurrent);
        script(c.script);
        Bom b;
        EXPECT_EQ(zel__wsa_bom_validation(&b.list, &b.result), KDR_BAD_ARG);
        EXPECT_EQ(b.result.count, 0);
        EXPECT_NE(log_text().find("not well-formed JSON"), std::string::npos) << log_text();
        zel__wsa_close();
    }
}

// A call whose raw copy could not be kept still hands back its document; the
// raw data call then reports the loss instead of an empty success.
TEST_F(BrokenSoap, RawCopyThatCouldNotBeKeptIsReported)
{
    const std::string parts = gzip("<parts><part mpn=\"74HC00\"/></parts>");
    for (int mode : {normal, direct}) {
        SCOPED_TRACE(mode == direct ? "direct" : "normal");
        start(mode, kCurrent);
        document("findParts", parts);
        const long before = pfm_test_alloc_count();
        ASSERT_EQ(find_call(zel__wsa_find_part), 0);
        const long count = pfm_test_alloc_count() - before;
        int lost = 0;
        for (int n = 1; n <= count; ++n) {
            document("findParts", parts);
            pfm_test_fail_nth_alloc(n);
            PartFilter f = mpn_filter();
            char *resp = nullptr;
            const int status = zel__wsa_find_part(&f, 1, &resp);
            pfm_test_fail_nth_alloc(0);
            const bool got = resp != nullptr;
            PFM_FREE(resp);
            if (status != 0)
                continue;
            ASSERT_TRUE(got);
            clear_log();
            void *raw = nullptr;
            int length = -1;
            const int raw_status = zel__wsa_get_raw_data(&raw, &length);
            if (raw_status == 0) {
                ASSERT_NE(raw, nullptr) << "allocation " << n << ": raw data 0 with nothing";
                EXPECT_EQ(std::string(static_cast<char *>(raw), static_cast<size_t>(length)),
                          parts);
                PFM_FREE(raw);
            } else {
                EXPECT_EQ(raw_status, ZEL_NO_MEMORY);
                EXPECT_EQ(raw, nullptr);
                EXPECT_EQ(length, 0);
                EXPECT_NE(log_text().find("could not be kept"), std::string::npos);
                ++lost;
            }
        }
        EXPECT_GT(lost, 0) << "no run lost the raw copy";
        // the next call that keeps a copy is whole again
        document("findParts", parts);
        ASSERT_EQ(find_call(zel__wsa_find_part), 0);
        void *raw = nullptr;
        int length = 0;
        ASSERT_EQ(zel__wsa_get_raw_data(&raw, &length), 0);
        EXPECT_EQ(length, static_cast<int>(parts.size()));
        PFM_FREE(raw);
        zel__wsa_close();
    }
}
