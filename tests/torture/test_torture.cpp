// Allocation torture of every export, as one table: each allocation that the
// call itself makes fails in turn; the call then either returns the
// allocation status and leaves no block behind, or succeeds with exactly the
// output of a clean run (for a call whose only output is what it sends: the
// same requests), or with the operation's own fallback output where it has
// one; nothing is left behind, and the same call with allocation restored
// succeeds again with the same output.
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalog_fixture.h"

namespace {

// Bit flags: the test masks a row's modes with the mode it is running. A row marked normal gives 1
// & 2 = 0 in the direct pass and is left out there, while both (3) passes either mask. A further
// mode would need a bit of its own, and both widened.
enum Modes { normal = 1, direct = 2, both = 3 };

// Declared ahead because prepare in Row takes the fixture by reference, while the fixture's rows()
// returns Row objects.
class Torture;

// One export in the table. The entries are filled by position, so the order of the fields is part
// of the table's format: a tail of "true, {}, true" sets clears_raw_reply, no fallbacks, and
// sends_only. prepare runs before the counters are read and the failure is armed; only call is
// measured.
struct Row {
    const char *name;
    int modes;
    std::function<void(Torture &)> prepare;  // scripts the replies of one call
    // the export; writes all of its output as text and releases it
    std::function<int(std::string &out)> call;
    // False where prepare itself keeps a raw reply. That reply is there when the blocks are
    // counted before the call, so clearing it before the second count would compare two different
    // states.
    bool clears_raw_reply = true;  // the kept raw reply is not the call's own block
    // the outputs of a success that the operation gives when a step fails
    std::set<std::string> fallbacks = {};
    // no output but the status: the requests it sent are its output
    bool sends_only = false;
};

// Owns a returned string array for the length of one call. The destructor runs as the row's lambda
// returns, after the text was taken and before the blocks are counted again, so the array is not
// mistaken for a leak.
struct Strings {
    char **items = nullptr;
    int count = 0;
    // A negative count is handed on as 0, so that a failed call which left an odd count cannot
    // give the release a negative length.
    ~Strings() { zel_wsa_free_string_array(&items, &count, count > 0 ? count : 0); }
};

// A returned buffer as output text ("(none)" when absent); released.
int free_text(int status, char *text, std::string &out)
{
    // The copy has to come before the release. The quotes keep an empty reply, shown as "", apart
    // from an absent one, shown as (none).
    out = text ? "\"" + std::string(text) + "\"" : "(none)";
    PFM_FREE(text);
    // A success without a buffer becomes -1, so the clean run stops at its status check instead of
    // taking "(none)" for the expected output. A failure status goes through unchanged.
    return status == 0 && !text ? -1 : status;
}

// The value arrives as an int, so a char flag prints as a number: flag("ok", 1) gives "ok 1". The
// fallback texts in the table are compared with this exact form.
std::string flag(const char *name, int value) { return std::string(name) + " " + std::to_string(value); }

// Shared by the rows whose export takes a part status request and returns one text buffer. The
// request is built anew for each call, so nothing a failed call did to it reaches the next run.
int status_call(int (*e)(PartStatusRequest *, char **), std::string &out)
{
    TwoPartRequest request;
    char *resp = nullptr;
    const int status = e(&request.rq, &resp);
    return free_text(status, resp, out);
}

// The same for the two search exports, which take an array of filters and its length; here it is
// one filter, rebuilt for each call.
int find_call(int (*e)(PartFilter *, int, char **), std::string &out)
{
    PartFilter f = mpn_filter();
    char *resp = nullptr;
    const int status = e(&f, 1, &resp);
    return free_text(status, resp, out);
}

// Arrays rather than literals, because the alias exports take char ** and a string literal does
// not convert to char *. Entries pair by index: Alias goes with MK, Other with OT. The rows pass a
// count of 2, which must not exceed the length of either array.
char g_name1[] = "Alias", g_name2[] = "Other", g_code1[] = "MK", g_code2[] = "OT";
char *g_names[] = {g_name1, g_name2};
char *g_codes[] = {g_code1, g_code2};

// Input and result storage for the calls that take a part list. list.parts points into this same
// object and result.parts into the buffer of rows, so a copy would still point at the original;
// make one in place for each call. The two records, list.count and the size of rows have to stay
// in step.
struct Parts {
    PartRecord parts[2];
    PartList list{};
    std::vector<PartValidationResult> rows = std::vector<PartValidationResult>(2);
    BomValidationResult result{};
    Parts()
    {
        // The fields not set below become empty strings, and each run hands the export identical
        // bytes.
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

// Every byte of a record, as a short digest beside the readable fields.
std::string digest(const void *data, size_t size)
{
    // Each byte is xored in and the sum multiplied, in unsigned arithmetic that wraps, so both the
    // value and the position of a byte affect the result. It only has to be the same for the same
    // bytes within one run of the program.
    unsigned long long h = 1469598103934665603ull;
    for (size_t i = 0; i < size; ++i)
        h = (h ^ static_cast<const unsigned char *>(data)[i]) * 1099511628211ull;
    return std::to_string(h);
}

std::string bom_text(const BomValidationResult &r, const std::vector<PartValidationResult> &rows)
{
    std::string out = "count " + std::to_string(r.count);
    // The count comes from the call under test, so the loop is also bounded by the storage really
    // there: a count of 5 with two rows prints "count 5" and reads two records.
    for (int i = 0; i < r.count && i < static_cast<int>(rows.size()); ++i) {
        const PartValidationResult &v = rows[i];
        out += "\n" + std::string(v.partData.mpn) + "|" + v.partData.kdrMcode + "|" +
               v.partData.cpn + "|" + v.partData.manufacturer + "|" + v.partData.cadPackage +
               " match " + std::to_string(v.matchType) + " possible " +
               std::to_string(v.possiblePartsCount);
        // This count too was written by the call; the cap bounds the loop whatever it holds.
        for (int j = 0; j < v.possiblePartsCount && j < 100; ++j)
            out += " [" + std::string(v.possibleParts[j].mpn) + "|" + v.possibleParts[j].kdrMcode +
                   "|" + v.possibleParts[j].kdrPkg + "|" +
                   std::to_string(v.possibleParts[j].recommended) + "]";
        out += " manufacturer " + std::string(v.manufacturerValidation.manufacturer) + "|" +
               v.manufacturerValidation.type + " matches " +
               std::to_string(v.manufacturerValidation.matchesCount);
    }
    // The digest covers the whole of rows whatever the count is, so a record half filled before a
    // failure, or a field not printed above, still makes the output differ.
    return out + "\nbytes " + digest(rows.data(), rows.size() * sizeof rows[0]);
}

// Two parts, matching the two records in Parts: the first has one possible part, the second has no
// possibleParts member at all, so one reply takes the call through both shapes.
const char kBomReply[] =
    R"({"parts":[{"mpn":"74HC00","mcode":"TI","cpn":"C-1","matchType":2,)"
    R"("possibleParts":[{"mpn":"74HC00N","mcode":"TI","pkg":"DIP14","recommended":true}]},)"
    R"({"mpn":"LM358","mcode":"ST","matchType":1}]})";

// The using-declarations make these helpers public here, so that the prepare functions can call
// them on the fixture they are given.
class Torture : public CatalogTest {
public:
    using CatalogTest::rest_reply;
    using CatalogTest::script;
    using CatalogTest::soap_document;
    using CatalogTest::soap_texts;

protected:
    // Builds the table afresh on each call; the test calls it once per mode.
    std::vector<Row> rows();
};

std::vector<Row> Torture::rows()
{
    auto nothing = [](Torture &) {};
    // Makes a prepare function that answers one SOAP operation with a list of texts. It keeps only
    // the two pointers, which outlive this function because the rows pass string literals; a
    // pointer to a local buffer would dangle by the time the row runs.
    auto texts = [](const char *op, const char *json) {
        return [op, json](Torture &t) { t.soap_texts(op, json); };
    };
    // The REST counterpart, answering a path with status 200; the same rule on literals holds.
    auto rest = [](const char *path, const char *body) {
        return [path, body](Torture &t) { t.rest_reply(path, 200, body); };
    };
    // Turns a returned array into text, one item per line. The scripted lists have two entries
    // each, so a success with any other count becomes -1. The array stays owned by the caller's
    // Strings.
    auto strings = [](int status, const Strings &s, std::string &out) {
        out = "count " + std::to_string(s.count);
        for (int i = 0; i < s.count && s.items; ++i)
            out += "\n" + std::string(s.items[i] ? s.items[i] : "(none)");
        return status == 0 && s.count != 2 ? -1 : status;
    };
    // The init row captures this by value, since the table is used after this local is gone.
    const std::string report = dir.file("comm");
    return {
        // connection family
        // measured from a closed library: a failed init leaves nothing
        {"init", both, [](Torture &) { zel__wsa_close(); },
         [report](std::string &out) {
             // Read before the init call, while the library is still closed by prepare.
             out = flag("moxel", zel__wsa_moxel_connection());
             return zel__wsa_init(report.c_str(), 0);
         }},
        {"connect", both, nothing,
         [](std::string &out) {
             char host[1100] = {0};
             const int status = zel__wsa_connect(host);
             out = host;
             return status == 0 && out != "127.0.0.1" ? -1 : status;
         }},
        {"connection_status", both, nothing,
         [](std::string &out) {
             // Starts at a value that is neither 0 nor 1, so a success that never wrote it can be
             // told from a real answer.
             int connected = -1;
             char text[300] = {0};
             // The size passed is one less than the buffer, 299 of 300, and the buffer starts as
             // zeros, so the last byte stays a terminator for the conversion to text.
             const int status = zel__wsa_connection_status(&connected, text, sizeof text - 1);
             out = flag("connected", connected) + " " + text;
             return status;
         }},
        {"get_connection_descriptor", both, nothing,
         [](std::string &out) {
             ConnectionDescriptor cd;
             std::memset(&cd, 0, sizeof cd);
             const int status = zel__wsa_get_connection_descriptor(&cd);
             // the password by its length; the time stamp is the call's own
             out = std::string(cd.user_id) + " password " + std::to_string(std::strlen(cd.password)) +
                   " timeout " + std::to_string(cd.timeout) + " " + cd.version + " " +
                   cd.kdr_version + " " + cd.transportVersion + " stamp " +
                   std::to_string(cd.time_stamp[0] != '\0');
             // Each URL gets its own line, so a success in which one of them was left empty or cut
             // short by a failed allocation differs from the clean output.
             for (const char *url :
                  {cd.cc_init_url, cd.parts_bystatus_url, cd.packages_byname_url,
                   cd.remote_parts_search_url, cd.parts_search_names_url,
                   cd.packages_search_names_url, cd.parts_validation_url, cd.cc_link_url,
                   cd.cc_registered_url, cd.parts_as_xml_url, cd.bom_validation_url,
                   cd.cpn_validation_url, cd.cpns_inuse_url, cd.manufacturer_aliases_url,
                   cd.temporary_by_part_url, cd.temporary_by_package_url})
                 out += std::string("\n") + url;
             return status;
         }},
        {"get_version", both, nothing,
         [](std::string &out) {
             char *text = nullptr;
             const int status = zel__wsa_get_version(&text);
             return free_text(status, text, out);
         }},
        {"get_kdr_version_info", both, nothing,
         [](std::string &out) {
             char info[ZEL_KDR_VERSION_INFO_SIZE] = {0};
             const int status = zel__wsa_get_kdr_version_info(info);
             out = info;
             return status;
         }},
        // a failed version call counts as "not supported"
        {"single_step_validation_supported", both, nothing,
         [](std::string &out) {
             // 9 stands for "not written": a success that skipped the output would read "supported
             // 9" and not pass for the fallback "supported 0". The clean run must not give that
             // fallback either, so the scripted service has to count as supporting the check.
             char supported = 9;
             const int status = zel__wsa_single_step_validation_supported(&supported);
             out = flag("supported", supported);
             return status;
         },
         true, {"supported 0"}},
        {"get_raw_data", both,
         [](Torture &) { zel_wsa_keep_raw_reply("raw bytes", 9); },
         [](std::string &out) {
             void *data = nullptr;
             int len = 0;
             const int status = zel__wsa_get_raw_data(&data, &len);
             // Built from pointer and length, because the data is raw bytes and need not end in a
             // zero. The expected length of 9 is that of "raw bytes" kept in prepare.
             out = data ? std::string(static_cast<char *>(data), len > 0 ? len : 0) : "(none)";
             PFM_FREE(data);
             return status == 0 && len != 9 ? -1 : status;
         },
         false},
        {"kdr_offline, set_kdr_offline, set_kdr_flags, moxel_connection", both, nothing,
         [](std::string &out) {
             // Writes back the value just read, so the setter is exercised without changing the
             // mode for later runs.
             zel__wsa_set_kdr_offline(zel__wsa_kdr_offline());
             zel__wsa_set_kdr_flags(1, 0, 0);
             out = flag("offline", zel__wsa_kdr_offline()) + " " +
                   flag("moxel", zel__wsa_moxel_connection());
             return 0;
         }},
        // parts family
        {"check_part_existence", both,
         [](Torture &t) {
             t.script(R"({"match": {"op": "checkStatus"}, "response": {"kdr_document": "part_status"}})");
         },
         [](std::string &out) { return status_call(zel__wsa_check_part_existence, out); }},
        {"get_parts_geometry", both,
         [](Torture &t) {
             // The call needs the status reply first and the geometry after it. The geometry is
             // scripted both by operation and by path, so the row works whichever of the two
             // requests is sent.
             t.script(R"({"match": {"op": "checkStatus"}, "response": {"kdr_document": "part_status"}})");
             t.script(R"({"match": {"op": "getPartsForPartsStatus"}, "response": {"kdr_document": "geometry"}})");
             t.script(R"({"match": {"path": "/kdrservices/rest/parts/get/bystatus"}, "response": {"kdr_document": "geometry"}})");
         },
         [](std::string &out) { return status_call(zel__wsa_get_parts_geometry, out); }},
        {"get_parts_geometry_for_report", both,
         [](Torture &t) {
             t.script(R"({"match": {"op": "checkStatus"}, "response": {"kdr_document": "part_status"}})");
             t.script(R"({"match": {"op": "getPartsForPartsStatus"}, "response": {"kdr_document": "geometry"}})");
         },
         [](std::string &out) { return status_call(zel__wsa_get_parts_geometry_for_report, out); }},
        {"find_part", both,
         [](Torture &t) {
             t.script(R"({"match": {"op": "findParts"}, "response": {"kdr_document": "part_list"}})");
         },
         [](std::string &out) { return find_call(zel__wsa_find_part, out); }},
        {"find_package", both,
         [](Torture &t) {
             t.script(R"({"match": {"op": "findPackageNames"}, "response": {"kdr_document": "package_list"}})");
         },
         [](std::string &out) { return find_call(zel__wsa_find_package, out); }},
        {"get_part_metadata", both,
         [](Torture &t) { t.soap_document("getPartMetaData", gzip("<meta/>")); },
         [](std::string &out) {
             char *resp = nullptr;
             const int status = zel__wsa_get_part_metadata(&resp);
             return free_text(status, resp, out);
         }},
        {"extend_search_part", both,
         [](Torture &t) {
             t.soap_document("searchPart", gzip("<parts/>"));
             t.rest_reply("/kdrservices/rest/remote/parts/search", 200, "<parts/>");
         },
         [](std::string &out) {
             char *resp = nullptr;
             const int status = zel__wsa_extend_search_part("TI", "SN74", 5, &resp);
             return free_text(status, resp, out);
         }},
        {"extend_search_part_constrains", both,
         [](Torture &t) {
             t.soap_document("searchPartWithConstraints", gzip("<parts/>"));
             t.rest_reply("/kdrservices/rest/remote/parts/search", 200, "<parts/>");
         },
         [](std::string &out) {
             PartFilter f;
             std::memset(&f, 0, sizeof f);
             std::strcpy(f.name, "mpn");
             std::strcpy(f.value, "SN74");
             f.val_num = 1;
             char *resp = nullptr;
             const int status = zel__wsa_extend_search_part_constrains("TI", "SN74", 5, &f, 1, &resp);
             return free_text(status, resp, out);
         }},
        {"add_temp_part", normal,
         [](Torture &t) {
             // The replies for one whole sequence: a package lookup that finds one package, a part
             // lookup that finds none, and the add itself. The call returns nothing but its
             // status, so the requests it sent are compared instead.
             t.soap_document("findPackageNames", gzip("<packages><package guid=\"g1\"/></packages>"));
             t.soap_document("findParts", gzip("<parts/>"));
             t.soap_texts("addTemporaryParts", R"(["OK"])");
         },
         [](std::string &) { return zel__wsa_add_temp_part("TI", "SN74", "SO8"); }, true, {},
         true},
        {"extend_add_temp_part", normal,
         [](Torture &t) {
             t.soap_document("findPackageNames", gzip("<packages><package guid=\"g1\"/></packages>"));
             t.soap_document("findParts", gzip("<parts/>"));
             t.soap_document("addTemporaryParts", gzip("<ok/>"));
         },
         [](std::string &) { return zel__wsa_extend_add_temp_part("ML", "PL", "MR", "PR"); }, true, {},
         true},
        {"get_temporary_by_part", normal, rest("/kdrservices/rest/parts/temporaryByPart", "true"),
         [](std::string &out) {
             char ok = 9;
             const int status = zel__wsa_get_temporary_by_part("TI", "74HC00", "ST", "LM358", &ok);
             out = flag("ok", ok);
             // The scripted answer is "true", so a success has to set 1. With 9 as the start
             // value, an output left unwritten fails here as well as a wrong 0.
             return status == 0 && ok != 1 ? -1 : status;
         }},
        {"get_temporary_by_package", both,
         [](Torture &t) {
             t.soap_document("findPackageNames",
                             gzip("<packages><package name=\"SO8\" guid=\"" + std::string(32, 'a') +
                                  "\"/></packages>"));
             t.rest_reply("/kdrservices/rest/parts/temporaryByPackage", 200, "true");
         },
         [](std::string &out) {
             char ok = 9;
             const int status = zel__wsa_get_temporary_by_package("TI", "74HC00X", "SO8", &ok);
             out = flag("ok", ok);
             return status == 0 && ok != 1 ? -1 : status;
         }},
        // packages
        {"get_package_by_name", both,
         [](Torture &t) {
             t.soap_document("getGraphicsPackagesByName", gzip("<packages/>"));
             t.soap_document("getPackagesAsXML", gzip("<packages/>"));
             t.rest_reply("/kdrservices/rest/packages/get/byname", 200, "<packages/>");
         },
         [](std::string &out) {
             char *resp = nullptr;
             const int status = zel__wsa_get_package_by_name("A,B", &resp);
             return free_text(status, resp, out);
         }},
        {"get_pkg_geometry", both,
         [](Torture &t) {
             t.soap_document("getGraphicsPackagesByName", gzip("<packages/>"));
             t.soap_document("getPackagesAsXML", gzip("<packages/>"));
             t.rest_reply("/kdrservices/rest/packages/get/byname", 200, "<packages/>");
         },
         [](std::string &out) {
             // This export takes an array of writable names with a count, where the row above
             // passes the same two names as one comma-separated string.
             char a[] = "A", b[] = "B";
             char *names[] = {a, b};
             char *resp = nullptr;
             const int status = zel__wsa_get_pkg_geometry(names, 2, &resp);
             return free_text(status, resp, out);
         }},
        {"get_package_metadata", both,
         [](Torture &t) { t.soap_document("getGraphicsPackageMetaData", gzip("<meta/>")); },
         [](std::string &out) {
             char *resp = nullptr;
             const int status = zel__wsa_get_package_metadata(&resp);
             return free_text(status, resp, out);
         }},
        // manufacturers and aliases
        {"get_all_manufacturers", both,
         texts("getAllManufacturersAsShortString", R"(["ACME|A", "Maker|MK"])"),
         [strings](std::string &out) {
             Strings s;
             // The order in which arguments are evaluated does not matter here: s goes in by
             // reference and is read only inside strings, after the export has filled it.
             return strings(zel__wsa_get_all_manufacturers(&s.items, &s.count), s, out);
         }},
        {"get_all_manufacturer_aliases", normal,
         texts("getAllManufacturersAliasAsShortString", R"(["Alias|MK", "Other|OT"])"),
         [strings](std::string &out) {
             Strings s;
             return strings(zel__wsa_get_all_manufacturer_aliases("Demo", &s.items, &s.count), s,
                            out);
         }},
        {"add_manufacturer_aliases", normal, texts("addQZMManufacturersAlias", R"(["done"])"),
         [](std::string &) { return zel__wsa_add_manufacturer_aliases("Demo", g_names, g_codes, 2); },
         true, {}, true},
        {"update_manufacturer_aliases", normal, texts("updateQZMManufacturersAlias", R"(["done"])"),
         [](std::string &) {
             return zel__wsa_update_manufacturer_aliases("Demo", g_names, g_codes, 2);
         },
         true, {}, true},
        {"remove_manufacturer_aliases", normal, texts("removeQZMManufacturersAlias", R"(["done"])"),
         [](std::string &) {
             return zel__wsa_remove_manufacturer_aliases("Demo", g_names, g_codes, 2);
         },
         true, {}, true},
        {"check_manufacturer_aliases", normal, texts("checkExistence", R"(["true", "true"])"),
         [](std::string &out) {
             char exists[2] = {9, 9};
             const int status =
                 zel__wsa_check_manufacturer_aliases("Demo", g_names, g_codes, 2, exists);
             out = flag("exists", exists[0]) + " " + flag("exists", exists[1]);
             // Both names are scripted as existing, so the sum must be 1 + 1 = 2. One entry left
             // unwritten gives 1 + 9 = 10 and is turned into a failure.
             return status == 0 && exists[0] + exists[1] != 2 ? -1 : status;
         }},
        // not supported by the single-step check: nothing uploaded
        {"upload_local_aliases", normal, rest("/kdrservices/rest/manufacturers/aliases", "true"),
         [](std::string &out) {
             Parts p;
             char ok = 9;
             const int status = zel__wsa_upload_local_aliases(&p.list, &ok);
             out = flag("ok", ok);
             return status;
         },
         true, {"ok 0"}},
        // BOM, CPN and content creation
        {"bom_validation", both,
         [](Torture &t) {
             // The connection kind decides which request is sent, so it is asked here, at each
             // run, and only the matching reply is scripted.
             if (zel__wsa_moxel_connection())
                 t.soap_document("bomValidation", gzip(kBomReply));
             else
                 t.rest_reply("/kdrservices/rest/parts/bomValidation", 200, kBomReply);
         },
         [](std::string &out) {
             Parts p;
             const int status = zel__wsa_bom_validation(&p.list, &p.result);
             out = bom_text(p.result, p.rows);
             return status == 0 && p.result.count != 2 ? -1 : status;
         }},
        {"get_parts_by_cpn", normal,
         rest("/kdrservices/rest/parts/cpnValidation", R"([{"cpn":"C-1","mcode":"TI","mpn":"74HC00"}])"),
         [](std::string &out) {
             char c1[] = "C-1";
             char *names[] = {c1};
             CpnResult r{nullptr, 0, 0};
             const int status = zel__wsa_get_parts_by_cpn(names, 1, &r);
             out = "count " + std::to_string(r.count);
             // A count without an array is printed but not followed, since a failed call may leave
             // either one.
             for (int i = 0; i < r.count && r.parts; ++i)
                 out += "\n" + std::string(r.parts[i].cpn) + "|" + r.parts[i].kdrMcode + "|" +
                        r.parts[i].mpn;
             const int count = r.count;
             PFM_FREE(r.parts);
             return status == 0 && count != 1 ? -1 : status;
         }},
        // a failed version call leaves "not determined", a failed REST
        // request "not in use"
        {"get_parts_by_cpn_inuse", normal, rest("/kdrservices/rest/parts/cpns/inuse", "True"),
         [](std::string &out) {
             int in_use = 9;
             const int status = zel__wsa_get_parts_by_cpn_inuse(&in_use);
             out = flag("in use", in_use);
             // The range admits 0, 1 and 2, but 0 and 2 are listed as fallbacks, which a clean run
             // may not return. The clean answer to "True" therefore has to be 1.
             return status == 0 && (in_use < 0 || in_use > 2) ? -1 : status;
         },
         true, {"in use 2", "in use 0"}},
        {"content_creation", normal, rest("/kdrservices/rest/cc/init", "ok"),
         [](std::string &out) {
             Parts p;
             char *reply = nullptr;
             const int status = zel__wsa_content_creation(&p.list, &reply);
             return free_text(status, reply, out);
         }},
        {"content_creation_credit_status", normal, rest("/kdrservices/rest/cc/link", "https://l.test/x"),
         [](std::string &out) {
             char *url = nullptr;
             const int status = zel__wsa_content_creation_credit_status(&url);
             return free_text(status, url, out);
         }},
        {"check_credentials", normal, rest("/kdrservices/rest/cc/registered", "true"),
         [](std::string &out) {
             char ok = 9;
             const int status = zel__wsa_check_credentials(&ok);
             out = flag("ok", ok);
             return status == 0 && ok != 1 ? -1 : status;
         }},
        // text
        {"handleNonAscii", both, nothing,
         [](std::string &out) {
             // The two escaped bytes are one UTF-8 letter outside ASCII. The second escape ends at
             // the "l", which is not a hexadecimal digit.
             char text[64] = {0};
             const int status = zel__wsa_handleNonAscii("M\xC3\xBCller", text, sizeof text - 1);
             out = text;
             return status;
         }},
    };
}

// What the service received, in order: the operations and paths (the
// version reads aside), and the last request in full.
std::string requests_text(const std::vector<fake_kdr::FakeRequest> &all, size_t from)
{
    std::string out;
    const fake_kdr::FakeRequest *last = nullptr;
    for (size_t i = from; i < all.size(); ++i) {
        // Left out so that a version read made in one run but not in another does not count as a
        // difference in output.
        if (all[i].op == "getVersion")
            continue;
        out += "\n> " + all[i].method + " " + all[i].path + "?" + all[i].query + " " + all[i].op;
        last = &all[i];
    }
    // Earlier requests are compared by method, path, query and operation; only the last one adds
    // its body. With no request but version reads the result is empty.
    return last ? out + "\n" + last->body : out;
}

// The call's own allocation status (296002, or 2 where the operation says
// so), or a callee's passed up unchanged: the REST client's (293002) or the
// platform's (PFM_ERR_NOMEM).
bool allocation_status(int status)
{
    return status == 296002 || status == 2 || status == 293002 || status == PFM_ERR_NOMEM;
}

}  // namespace

// For each mode and row: start a session, make two clean runs to learn the expected output and the
// number of allocations, then fail each allocation by its number, with a clean run after each to
// show that nothing was damaged. Fatal assertions guard the setup and the clean runs, without
// which there is nothing to compare; the checks in the loop let the remaining allocations go on.
TEST_F(Torture, EveryExportWithEachAllocationFailingInTurn)
{
    // Gathered by row and mode and reported once at the end, so that one wrong status seen at
    // twenty allocations gives one message.
    std::map<std::string, std::set<int>> other_statuses;
    std::vector<std::string> fallbacks;  // a failed allocation that gave the fallback output
    for (int mode : {normal, direct}) {
        for (const Row &row : rows()) {
            if (!(row.modes & mode))
                continue;
            const std::string where =
                std::string(row.name) + (mode == direct ? " (direct)" : " (normal)");
            SCOPED_TRACE(where);
            // A fatal failure here or in the clean runs leaves the whole test, so the later rows
            // do not run and the lists gathered so far are not reported.
            ASSERT_TRUE(fake().reset());
            mode == direct ? init_direct() : init_normal();
            handshake();
            // What one run showed. live_before and live_after compare the two sides of a single
            // call; live_before is also compared between runs, to find what an earlier one left
            // behind.
            struct Outcome {
                int status = 0;
                std::string output;
                long allocations = 0;  // made by the call itself
                long live_before = 0, live_after = 0;
            };
            // One measured call; fail_at is the number of the allocation to fail, counted from 1,
            // and 0 lets them all succeed. Each run sets the flags and scripts the replies again,
            // so it does not depend on how the last one ended.
            const auto run = [&](int fail_at) {
                Outcome o;
                zel__wsa_set_kdr_flags(1, 0, 0);
                // Before prepare, not after it: the reply kept by the last run must go, but one
                // that prepare keeps for this call must stay.
                zel_wsa_clear_raw_reply();
                row.prepare(*this);
                // Marks where this call's requests begin, as the service still lists those of
                // earlier runs.
                const size_t seen = row.sends_only ? fake().requests().size() : 0;
                o.live_before = pfm_test_live_blocks();
                const long before = pfm_test_alloc_count();
                // Armed as the last step before the call and disarmed right after it, so the
                // failure can hit neither the setup nor the cleanup, even when the call makes
                // fewer allocations than fail_at.
                pfm_test_fail_nth_alloc(fail_at);
                o.status = row.call(o.output);
                pfm_test_fail_nth_alloc(0);
                o.allocations = pfm_test_alloc_count() - before;
                if (row.clears_raw_reply)
                    zel_wsa_clear_raw_reply();
                o.live_after = pfm_test_live_blocks();
                if (row.sends_only)
                    o.output += requests_text(fake().requests(), seen);
                return o;
            };
            // a clean run: the call's own allocations and its full output
            const Outcome clean = run(0);
            ASSERT_EQ(clean.status, 0) << "the call itself: " << clean.output;
            // If the clean output were also a fallback, a run that lost a step could not be told
            // from one that did all its work.
            ASSERT_EQ(row.fallbacks.count(clean.output), 0u) << "the call itself: " << clean.output;
            // The second run shows that the call is repeatable. The numbering below relies on it:
            // allocation n must be the same step each time. It also lets blocks that the first
            // call sets up and keeps settle before the baseline is taken.
            const Outcome second = run(0);
            ASSERT_EQ(second.status, 0);
            ASSERT_EQ(second.output, clean.output) << "two clean runs differ";
            ASSERT_EQ(second.allocations, clean.allocations) << "two clean runs differ";
            // what a run leaves behind shows in the blocks before the next one
            const long baseline = second.live_before;
            int failed = 0;
            // With 3 allocations in the clean run, n goes 1, 2, 3; a call that makes none skips
            // the loop and has passed on its two clean runs.
            for (int n = 1; n <= clean.allocations; ++n) {
                const Outcome o = run(n);
                // Tested before the plain success, which would compare the fallback with the clean
                // output and fail.
                if (o.status == 0 && row.fallbacks.count(o.output)) {
                    fallbacks.push_back(where + " #" + std::to_string(n) + ": " + o.output);
                } else if (o.status == 0) {
                    EXPECT_EQ(o.output, clean.output)
                        << "allocation " << n << " failed, yet the call succeeded";
                } else {
                    ++failed;
                    if (!allocation_status(o.status))
                        other_statuses[where].insert(o.status);
                    // Checked directly only when the call failed. A success may keep blocks for
                    // later calls; those show up in the next run's count.
                    EXPECT_EQ(o.live_after, o.live_before)
                        << "allocation " << n << " (status " << o.status << "): a block is left";
                }
                // the same call with allocation restored
                const Outcome again = run(0);
                // Taken before the repeated call, so it shows what the failing run left, whichever
                // branch it took above: with a baseline of 40, one lost block reads 41 here.
                EXPECT_EQ(again.live_before, baseline) << "after allocation " << n << " failed";
                EXPECT_EQ(again.status, 0) << "after allocation " << n << " failed (" << o.status << ")";
                EXPECT_EQ(again.output, clean.output) << "after allocation " << n << " failed";
            }
            std::printf("%-40s %-7s %3ld allocation(s), %3d failing the call\n", row.name,
                        mode == direct ? "direct" : "normal", clean.allocations, failed);
            // Ends the session, so the next row or mode initialises a closed library and inherits
            // no state from this one.
            zel__wsa_close();
        }
    }
    for (const auto &e : other_statuses) {
        std::string list;
        for (int s : e.second)
            list += " " + std::to_string(s);
        ADD_FAILURE() << e.first << " returned a status other than the allocation status:" << list;
    }
    // Printed without failing the test: these outcomes are allowed by the table, but the log shows
    // which allocations lead to them.
    for (const std::string &f : fallbacks)
        std::printf("fallback output after a failed allocation: %s\n", f.c_str());
}
