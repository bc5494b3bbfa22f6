// Allocation torture of every export, as one table: each allocation of a call
// fails in turn; the call then returns the allocation status, leaves no block
// behind and does not crash, and the same call with allocation restored
// succeeds.
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalog_fixture.h"

namespace {

enum Modes { normal = 1, direct = 2, both = 3 };

class Torture;

struct Row {
    const char *name;
    int modes;
    std::function<void(Torture &)> prepare;  // scripts the replies of one call
    std::function<int()> call;                   // the export; releases what it returns
    bool clears_raw_reply = true;  // the kept raw reply is not the call's own block
};

struct Strings {
    char **items = nullptr;
    int count = 0;
    ~Strings() { zel_wsa_free_string_array(&items, &count, count > 0 ? count : 0); }
};

// Success with the operation's own fallback output (a version call that
// failed counts as "not supported" or "not determined").
constexpr int kFallback = -2;

int free_text(int status, char *text)
{
    const bool got = text != nullptr;
    PFM_FREE(text);
    return status == 0 && !got ? -1 : status;
}

PartKey key(const char *mcode, const char *mpn)
{
    PartKey k;
    std::memset(&k, 0, sizeof k);
    std::strcpy(k.mcode, mcode);
    std::strcpy(k.mpn, mpn);
    return k;
}

int status_call(int (*e)(PartStatusRequest *, char **))
{
    PartKey keys[2] = {key("TI", "74HC00"), key("ST", "LM358")};
    PartStatusRequest rq;
    std::memset(&rq, 0, sizeof rq);
    rq.part_keys = keys;
    rq.part_key_num = 2;
    char *resp = nullptr;
    const int status = e(&rq, &resp);
    return free_text(status, resp);
}

int find_call(int (*e)(PartFilter *, int, char **))
{
    PartFilter f;
    std::memset(&f, 0, sizeof f);
    std::strcpy(f.name, "mpn");
    std::strcpy(f.value, "74HC00");
    f.val_num = 1;
    char *resp = nullptr;
    const int status = e(&f, 1, &resp);
    return free_text(status, resp);
}

char g_name1[] = "Alias", g_name2[] = "Other", g_code1[] = "MK", g_code2[] = "OT";
char *g_names[] = {g_name1, g_name2};
char *g_codes[] = {g_code1, g_code2};

struct Parts {
    PartRecord parts[2];
    PartList list{};
    std::vector<PartValidationResult> rows = std::vector<PartValidationResult>(2);
    BomValidationResult result{};
    Parts()
    {
        std::memset(parts, 0, sizeof parts);
        std::strcpy(parts[0].mpn, "74HC00");
        std::strcpy(parts[0].manufacturer, "Texas");
        std::strcpy(parts[0].kdrMcode, "TI");
        std::strcpy(parts[0].cpn, "C-1");
        std::strcpy(parts[1].mpn, "LM358");
        std::strcpy(parts[1].manufacturer, "ST Micro");
        std::strcpy(parts[1].kdrMcode, "ST");
        list.parts = parts;
        list.count = 2;
        result.parts = rows.data();
    }
};

const char kBomReply[] =
    R"({"parts":[{"mpn":"74HC00","mcode":"TI","cpn":"C-1","matchType":2,)"
    R"("possibleParts":[{"mpn":"74HC00N","mcode":"TI","pkg":"DIP14","recommended":true}]},)"
    R"({"mpn":"LM358","mcode":"ST","matchType":1}]})";

class Torture : public CatalogTest {
public:
    using CatalogTest::rest_reply;
    using CatalogTest::script;
    using CatalogTest::soap_document;
    using CatalogTest::soap_texts;

protected:
    std::vector<Row> rows();
};

std::vector<Row> Torture::rows()
{
    auto nothing = [](Torture &) {};
    auto texts = [](const char *op, const char *json) {
        return [op, json](Torture &t) { t.soap_texts(op, json); };
    };
    auto rest = [](const char *path, const char *body) {
        return [path, body](Torture &t) { t.rest_reply(path, 200, body); };
    };
    const std::string report = dir.file("comm");
    return {
        // connection family
        // measured from a closed library: a failed init leaves nothing
        {"init", both, [](Torture &) { zel__wsa_close(); },
         [report] { return zel__wsa_init(report.c_str(), 0); }},
        {"connect", both, nothing,
         [] {
             char host[1100] = {0};
             const int status = zel__wsa_connect(host);
             return status == 0 && std::strcmp(host, "127.0.0.1") != 0 ? -1 : status;
         }},
        {"connection_status", both, nothing,
         [] {
             int connected = -1;
             char text[300];
             return zel__wsa_connection_status(&connected, text, sizeof text - 1);
         }},
        {"get_connection_descriptor", both, nothing,
         [] {
             ConnectionDescriptor cd;
             std::memset(&cd, 0, sizeof cd);
             return zel__wsa_get_connection_descriptor(&cd);
         }},
        {"get_version", both, nothing,
         [] {
             char *text = nullptr;
             const int status = zel__wsa_get_version(&text);
             return free_text(status, text);
         }},
        {"get_kdr_version_info", both, nothing,
         [] {
             char info[ZEL_KDR_VERSION_INFO_SIZE];
             return zel__wsa_get_kdr_version_info(info);
         }},
        {"single_step_validation_supported", both, nothing,
         [] {
             char supported = 9;
             return zel__wsa_single_step_validation_supported(&supported);
         }},
        {"get_raw_data", both,
         [](Torture &) { zel_wsa_keep_raw_reply("raw bytes", 9); },
         [] {
             void *data = nullptr;
             int len = 0;
             const int status = zel__wsa_get_raw_data(&data, &len);
             PFM_FREE(data);
             return status == 0 && len != 9 ? -1 : status;
         },
         false},
        {"kdr_offline, set_kdr_offline, set_kdr_flags, moxel_connection", both, nothing,
         [] {
             zel__wsa_set_kdr_offline(zel__wsa_kdr_offline());
             zel__wsa_set_kdr_flags(1, 0, 0);
             return zel__wsa_moxel_connection() > 1 ? -1 : 0;
         }},
        // parts family
        {"check_part_existence", both,
         [](Torture &t) {
             t.script(R"({"match": {"op": "checkStatus"}, "response": {"kdr_document": "part_status"}})");
         },
         [] { return status_call(zel__wsa_check_part_existence); }},
        {"get_parts_geometry", both,
         [](Torture &t) {
             t.script(R"({"match": {"op": "checkStatus"}, "response": {"kdr_document": "part_status"}})");
             t.script(R"({"match": {"op": "getPartsForPartsStatus"}, "response": {"kdr_document": "geometry"}})");
             t.script(R"({"match": {"path": "/kdrservices/rest/parts/get/bystatus"}, "response": {"kdr_document": "geometry"}})");
         },
         [] { return status_call(zel__wsa_get_parts_geometry); }},
        {"get_parts_geometry_for_report", both,
         [](Torture &t) {
             t.script(R"({"match": {"op": "checkStatus"}, "response": {"kdr_document": "part_status"}})");
             t.script(R"({"match": {"op": "getPartsForPartsStatus"}, "response": {"kdr_document": "geometry"}})");
         },
         [] { return status_call(zel__wsa_get_parts_geometry_for_report); }},
        {"find_part", both,
         [](Torture &t) {
             t.script(R"({"match": {"op": "findParts"}, "response": {"kdr_document": "part_list"}})");
         },
         [] { return find_call(zel__wsa_find_part); }},
        {"find_package", both,
         [](Torture &t) {
             t.script(R"({"match": {"op": "findPackageNames"}, "response": {"kdr_document": "package_list"}})");
         },
         [] { return find_call(zel__wsa_find_package); }},
        {"get_part_metadata", both,
         [](Torture &t) { t.soap_document("getPartMetaData", gzip("<meta/>")); },
         [] {
             char *resp = nullptr;
             const int status = zel__wsa_get_part_metadata(&resp);
             return free_text(status, resp);
         }},
        {"extend_search_part", both,
         [](Torture &t) {
             t.soap_document("searchPart", gzip("<parts/>"));
             t.rest_reply("/kdrservices/rest/remote/parts/search", 200, "<parts/>");
         },
         [] {
             char *resp = nullptr;
             const int status = zel__wsa_extend_search_part("TI", "SN74", 5, &resp);
             return free_text(status, resp);
         }},
        {"extend_search_part_constrains", both,
         [](Torture &t) {
             t.soap_document("searchPartWithConstraints", gzip("<parts/>"));
             t.rest_reply("/kdrservices/rest/remote/parts/search", 200, "<parts/>");
         },
         [] {
             PartFilter f;
             std::memset(&f, 0, sizeof f);
             std::strcpy(f.name, "mpn");
             std::strcpy(f.value, "SN74");
             f.val_num = 1;
             char *resp = nullptr;
             const int status = zel__wsa_extend_search_part_constrains("TI", "SN74", 5, &f, 1, &resp);
             return free_text(status, resp);
         }},
        {"add_temp_part", normal,
         [](Torture &t) {
             t.soap_document("findPackageNames", gzip("<packages><package guid=\"g1\"/></packages>"));
             t.soap_document("findParts", gzip("<parts/>"));
             t.soap_texts("addTemporaryParts", R"(["OK"])");
         },
         [] { return zel__wsa_add_temp_part("TI", "SN74", "SO8"); }},
        {"extend_add_temp_part", normal,
         [](Torture &t) {
             t.soap_document("findPackageNames", gzip("<packages><package guid=\"g1\"/></packages>"));
             t.soap_document("findParts", gzip("<parts/>"));
             t.soap_document("addTemporaryParts", gzip("<ok/>"));
         },
         [] { return zel__wsa_extend_add_temp_part("ML", "PL", "MR", "PR"); }},
        {"get_temporary_by_part", normal, rest("/kdrservices/rest/parts/temporaryByPart", "true"),
         [] {
             char ok = 0;
             const int status = zel__wsa_get_temporary_by_part("TI", "74HC00", "ST", "LM358", &ok);
             return status == 0 && ok != 1 ? -1 : status;
         }},
        {"get_temporary_by_package", both,
         [](Torture &t) {
             t.soap_document("findPackageNames",
                             gzip("<packages><package name=\"SO8\" guid=\"" + std::string(32, 'a') +
                                  "\"/></packages>"));
             t.rest_reply("/kdrservices/rest/parts/temporaryByPackage", 200, "true");
         },
         [] {
             char ok = 0;
             const int status = zel__wsa_get_temporary_by_package("TI", "74HC00X", "SO8", &ok);
             return status == 0 && ok != 1 ? -1 : status;
         }},
        // packages
        {"get_package_by_name", both,
         [](Torture &t) {
             t.soap_document("getGraphicsPackagesByName", gzip("<packages/>"));
             t.soap_document("getPackagesAsXML", gzip("<packages/>"));
             t.rest_reply("/kdrservices/rest/packages/get/byname", 200, "<packages/>");
         },
         [] {
             char *resp = nullptr;
             const int status = zel__wsa_get_package_by_name("A,B", &resp);
             return free_text(status, resp);
         }},
        {"get_pkg_geometry", both,
         [](Torture &t) {
             t.soap_document("getGraphicsPackagesByName", gzip("<packages/>"));
             t.soap_document("getPackagesAsXML", gzip("<packages/>"));
             t.rest_reply("/kdrservices/rest/packages/get/byname", 200, "<packages/>");
         },
         [] {
             char a[] = "A", b[] = "B";
             char *names[] = {a, b};
             char *resp = nullptr;
             const int status = zel__wsa_get_pkg_geometry(names, 2, &resp);
             return free_text(status, resp);
         }},
        {"get_package_metadata", both,
         [](Torture &t) { t.soap_document("getGraphicsPackageMetaData", gzip("<meta/>")); },
         [] {
             char *resp = nullptr;
             const int status = zel__wsa_get_package_metadata(&resp);
             return free_text(status, resp);
         }},
        // manufacturers and aliases
        {"get_all_manufacturers", both,
         texts("getAllManufacturersAsShortString", R"(["ACME|A", "Maker|MK"])"),
         [] {
             Strings s;
             const int status = zel__wsa_get_all_manufacturers(&s.items, &s.count);
             return status == 0 && s.count != 2 ? -1 : status;
         }},
        {"get_all_manufacturer_aliases", normal,
         texts("getAllManufacturersAliasAsShortString", R"(["Alias|MK", "Other|OT"])"),
         [] {
             Strings s;
             const int status = zel__wsa_get_all_manufacturer_aliases("Demo", &s.items, &s.count);
             return status == 0 && s.count != 2 ? -1 : status;
         }},
        {"add_manufacturer_aliases", normal, texts("addQZMManufacturersAlias", R"(["done"])"),
         [] { return zel__wsa_add_manufacturer_aliases("Demo", g_names, g_codes, 2); }},
        {"update_manufacturer_aliases", normal, texts("updateQZMManufacturersAlias", R"(["done"])"),
         [] { return zel__wsa_update_manufacturer_aliases("Demo", g_names, g_codes, 2); }},
        {"remove_manufacturer_aliases", normal, texts("removeQZMManufacturersAlias", R"(["done"])"),
         [] { return zel__wsa_remove_manufacturer_aliases("Demo", g_names, g_codes, 2); }},
        {"check_manufacturer_aliases", normal, texts("checkExistence", R"(["true", "true"])"),
         [] {
             char exists[2] = {0, 0};
             const int status =
                 zel__wsa_check_manufacturer_aliases("Demo", g_names, g_codes, 2, exists);
             return status == 0 && exists[0] + exists[1] != 2 ? -1 : status;
         }},
        {"upload_local_aliases", normal, rest("/kdrservices/rest/manufacturers/aliases", "true"),
         [] {
             Parts p;
             char ok = 0;
             const int status = zel__wsa_upload_local_aliases(&p.list, &ok);
             return status == 0 && ok != 1 ? kFallback : status;
         }},
        // BOM, CPN and content creation
        {"bom_validation", both,
         [](Torture &t) {
             if (zel__wsa_moxel_connection())
                 t.soap_document("bomValidation", gzip(kBomReply));
             else
                 t.rest_reply("/kdrservices/rest/parts/bomValidation", 200, kBomReply);
         },
         [] {
             Parts p;
             const int status = zel__wsa_bom_validation(&p.list, &p.result);
             return status == 0 && p.result.count != 2 ? -1 : status;
         }},
        {"get_parts_by_cpn", normal,
         rest("/kdrservices/rest/parts/cpnValidation", R"([{"cpn":"C-1","mcode":"TI","mpn":"74HC00"}])"),
         [] {
             char c1[] = "C-1";
             char *names[] = {c1};
             CpnResult r{nullptr, 0, 0};
             int status = zel__wsa_get_parts_by_cpn(names, 1, &r);
             if (status == 0 && r.count != 1)
                 status = -1;
             PFM_FREE(r.parts);
             return status;
         }},
        {"get_parts_by_cpn_inuse", normal, rest("/kdrservices/rest/parts/cpns/inuse", "True"),
         [] {
             int in_use = 9;
             const int status = zel__wsa_get_parts_by_cpn_inuse(&in_use);
             if (status == 0 && (in_use == 0 || in_use == 2))
                 return kFallback;
             return status == 0 && in_use != 1 ? -1 : status;
         }},
        {"content_creation", normal, rest("/kdrservices/rest/cc/init", "ok"),
         [] {
             Parts p;
             char *reply = nullptr;
             const int status = zel__wsa_content_creation(&p.list, &reply);
    return free_text(status, reply);
         }},
        {"content_creation_credit_status", normal, rest("/kdrservices/rest/cc/link", "https://l.test/x"),
         [] {
             char *url = nullptr;
             const int status = zel__wsa_content_creation_credit_status(&url);
    return free_text(status, url);
         }},
        {"check_credentials", normal, rest("/kdrservices/rest/cc/registered", "true"),
         [] {
             char ok = 0;
             const int status = zel__wsa_check_credentials(&ok);
             return status == 0 && ok != 1 ? -1 : status;
         }},
        // text
        {"handleNonAscii", both, nothing,
         [] {
             char out[64];
             return zel__wsa_handleNonAscii("M\xC3\xBCller", out, sizeof out - 1);
         }},
    };
}

// The call's own allocation status (296002, or 2 where the operation says
// so), or a callee's passed up unchanged: the REST client's (293002) or the
// platform's (PFM_ERR_NOMEM).
bool allocation_status(int status)
{
    return status == 296002 || status == 2 || status == 293002 || status == PFM_ERR_NOMEM;
}

}  // namespace

TEST_F(Torture, EveryExportWithEachAllocationFailingInTurn)
{
    std::map<std::string, std::set<int>> other_statuses;
    std::vector<std::string> absorbed;  // a failed allocation that the call got past
    for (int mode : {normal, direct}) {
        for (const Row &row : rows()) {
            if (!(row.modes & mode))
                continue;
            const std::string where =
                std::string(row.name) + (mode == direct ? " (direct)" : " (normal)");
            SCOPED_TRACE(where);
            ASSERT_TRUE(fake().reset());
            mode == direct ? init_direct() : init_normal();
            handshake();
            const auto run = [&](int fail_at, long *live) {
                zel__wsa_set_kdr_flags(1, 0, 0);
                zel_wsa_clear_raw_reply();
                row.prepare(*this);
                if (live)
                    *live = pfm_test_live_blocks();
                pfm_test_fail_nth_alloc(fail_at);
                const int status = row.call();
                pfm_test_fail_nth_alloc(0);
                if (row.clears_raw_reply)
                    zel_wsa_clear_raw_reply();
                return status;
            };
            // a clean run counts the call's allocations
            const long before = pfm_test_alloc_count();
            ASSERT_EQ(run(0, nullptr), 0) << "the call itself";
            const int count = static_cast<int>(pfm_test_alloc_count() - before);
            int failed = 0;
            for (int n = 1; n <= count; ++n) {
                long live = 0;
                const int status = run(n, &live);
                if (status == 0 || status == kFallback) {
                    absorbed.push_back(where + " #" + std::to_string(n) +
                                       (status == kFallback ? " (fallback output)" : ""));
                } else {
                    ++failed;
                    if (!allocation_status(status))
                        other_statuses[where].insert(status);
                    EXPECT_EQ(pfm_test_live_blocks(), live)
                        << "allocation " << n << " (status " << status << "): a block is left";
                }
                // the same call with allocation restored
                const int again = run(0, nullptr);
                EXPECT_EQ(again, 0) << "after allocation " << n << " failed (" << status << ")";
            }
            std::printf("%-40s %-7s %3d allocation(s), %3d failing the call\n", row.name,
                        mode == direct ? "direct" : "normal", count, failed);
            zel__wsa_close();
        }
    }
    for (const auto &e : other_statuses) {
        std::string list;
        for (int s : e.second)
            list += " " + std::to_string(s);
        ADD_FAILURE() << e.first << " returned a status other than the allocation status:" << list;
    }
    for (const std::string &a : absorbed)
        std::printf("succeeded past a failed allocation: %s\n", a.c_str());
}
