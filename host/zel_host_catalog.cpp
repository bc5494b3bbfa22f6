// Host sub-commands of the manufacturer, alias, BOM, CPN, temporary-part,
// content-creation and text exports.
#include "zel_host_catalog.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <locale>
#include <sstream>

#include "pfm.h"

namespace zel_host {
namespace {

// Turns command words and CSV files into the records, pointer arrays and buffers that the library
// exports take, then prints what comes back. Commands working on a part list load it through
// CsvList and read_part_csv, alias commands go through AliasArgs, and both keep the storage that
// the library's pointers refer to alive during the call. Lists and texts allocated by the library
// are released with pfm__mem_free once printed, whatever the status. Handlers return the library
// status, or 2 when their own input is refused before the call.
void print_status(const char *fn, int status) { std::printf("%s: status %d\n", fn, status); }

// The strings go first, since their pointers are read from the array that is freed last. count
// must be the one the library set together with the list; with a count of 0 only the array itself
// is released.
void free_strings(char **list, int count)
{
    for (int i = 0; i < count; ++i)
        pfm__mem_free(list[i], 1, __FILE__, __LINE__);
    pfm__mem_free(list, 1, __FILE__, __LINE__);
}

// Takes over the list and frees it on failure as well, so a caller must not touch it afterwards.
// The status is passed through, which lets handlers return this call directly.
int print_list(const char *fn, int status, char **list, int count, const char *what)
{
    print_status(fn, status);
    if (status == 0) {
        std::printf("  %d %s\n", count, what);
        for (int i = 0; i < count; ++i)
            std::printf("  %3d  %s\n", i + 1, list[i] ? list[i] : "");
    }
    free_strings(list, count);
    return status;
}

// N is deduced from the array, so a plain pointer is rejected at compile time. At most N - 1 bytes
// are copied into the zeroed field, which keeps it terminated: a field of 8 given 10 characters
// keeps 7 and reports the cut, but the row is still accepted.
template <std::size_t N>
void copy_text(char (&field)[N], const std::string &text, int line, const char *column)
{
    std::memset(field, 0, N);
    std::strncpy(field, text.c_str(), N - 1);
    if (text.size() >= N)
        std::fprintf(stderr, "  line %d: %s cut to %zu characters\n", line, column, N - 1);
}

// One CSV line into fields: commas, double quotes with "" inside.
std::vector<std::string> split_csv(const std::string &line)
{
    // Starts with one field, so an empty line yields one empty field rather than none, and each
    // comma outside quotes adds another. The line a,"b ""c"", d",e gives three fields: a, then b
    // "c", d, then e.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            // The doubled quote has to be tested before the single one, or the first of the pair
            // would close the field.
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                fields.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                fields.back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            // The new field is added at the comma, so a trailing comma gives an empty last field.
            // A carriage return outside quotes is dropped further down, because getline removes
            // only the newline of a CRLF ending.
            fields.emplace_back();
        } else if (c != '\r') {
            fields.back() += c;
        }
    }
    return fields;
}

// Empty text counts as 0, so a blank CSV cell is valid. Otherwise the whole text must be a number,
// with only white space allowed around it: "12 " passes and "12mm" fails. For an int, "12.5" fails
// too, as reading stops at the point.
template <class T>
bool read_number(const std::string &text, T &value)
{
    if (text.empty()) {
        value = 0;
        return true;
    }
    std::istringstream in(text);
    // The classic locale fixes the decimal point, so "0.5" reads the same whatever locale the
    // process has set.
    in.imbue(std::locale::classic());
    in >> value;
    return in && (in >> std::ws).eof();
}

// Returns false both for an unknown column and for text that is not a number. read_part_csv checks
// all header names first, so a false during the rows can only mean a bad number. Names are matched
// exactly, case included.
bool set_field(PartRecord &part, const std::string &column, const std::string &value, int line)
{
    const char *c = column.c_str();
    if (column == "cpn")
        copy_text(part.cpn, value, line, c);
    else if (column == "manufacturer")
        copy_text(part.manufacturer, value, line, c);
    else if (column == "mpn")
        copy_text(part.mpn, value, line, c);
    else if (column == "kdrMcode")
        copy_text(part.kdrMcode, value, line, c);
    else if (column == "cadPackage")
        copy_text(part.cadPackage, value, line, c);
    else if (column == "bodyX")
        return read_number(value, part.bodyX);
    else if (column == "bodyY")
        return read_number(value, part.bodyY);
    else if (column == "pitch")
        return read_number(value, part.pitch);
    else if (column == "leadCount")
        return read_number(value, part.leadCount);
    else if (column == "bodyXLowerTol")
        return read_number(value, part.bodyXLowerTol);
    else if (column == "bodyXUpperTol")
        return read_number(value, part.bodyXUpperTol);
    else if (column == "bodyYLowerTol")
        return read_number(value, part.bodyYLowerTol);
    else if (column == "bodyYUpperTol")
        return read_number(value, part.bodyYUpperTol);
    else if (column == "pitchTol")
        return read_number(value, part.pitchTol);
    else
        return false;
    return true;
}

bool known_column(const std::string &column)
{
    PartRecord probe;
    std::memset(&probe, 0, sizeof probe);
    return set_field(probe, column, "", 0);
}

// Names and codes from NAME=CODE words.
struct AliasArgs {
    std::vector<std::string> names, codes;
    // These point into the strings of names and codes, as customer points into customer_text, so
    // the object must stay in place and unchanged while the library uses them.
    std::vector<char *> name_ptrs, code_ptrs;
    const char *customer = nullptr;
    std::string customer_text;

    // Meant for a fresh object, as it appends to the lists. A dash leaves customer null. Each word
    // is split at its first equals sign, so "A=B=C" gives the name A and the code B=C. A customer
    // without any pair is refused.
    bool read(const Args &a)
    {
        if (a.empty())
            return false;
        if (a[0] != "-") {
            customer_text = a[0];
            customer = customer_text.c_str();
        }
        for (std::size_t i = 1; i < a.size(); ++i) {
            const std::size_t eq = a[i].find('=');
            if (eq == std::string::npos) {
                std::fprintf(stderr, "  not NAME=CODE: %s\n", a[i].c_str());
                return false;
            }
            names.push_back(a[i].substr(0, eq));
            codes.push_back(a[i].substr(eq + 1));
        }
        // The pointers are taken in a second pass because a growing vector moves its strings, and
        // the characters of short strings move with them.
        for (std::size_t i = 0; i < names.size(); ++i) {
            name_ptrs.push_back(&names[i][0]);
            code_ptrs.push_back(&codes[i][0]);
        }
        return !names.empty();
    }
    int count() const { return static_cast<int>(names.size()); }
};

// The add, update and remove exports share one signature, so the caller passes the function along
// with the name to print. Bad arguments return 2 before the export is reached.
int run_alias_change(const char *fn, int (*op)(const char *, char **, char **, int),
                     const Args &a)
{
    AliasArgs args;
    if (!args.read(a)) {
        std::fprintf(stderr, "usage: CUSTOMER|- NAME=CODE ...\n");
        return 2;
    }
    const int st = op(args.customer, args.name_ptrs.data(), args.code_ptrs.data(), args.count());
    print_status(fn, st);
    return st;
}

// A part list read from the CSV file named by a[0].
struct CsvList {
    std::vector<PartRecord> parts;
    // Borrows the storage of parts, so parts must not grow and the object must not be copied while
    // list is in use.
    PartList list{};
    bool load(const Args &a)
    {
        if (a.empty() || !read_part_csv(a[0], parts))
            return false;
        // A file with only a header row still loads, as a null pointer with count 0.
        list.parts = parts.empty() ? nullptr : parts.data();
        list.count = static_cast<int>(parts.size());
        return true;
    }
};

const char *or_dash(const char *text) { return text && *text ? text : "-"; }

void print_bom(const BomValidationResult &result)
{
    std::printf("  %d results\n", result.count);
    std::printf("  %-3s %-12s %-20s %-20s %-10s %-5s %s\n", "#", "cpn", "mpn", "manufacturer",
                "mcode", "match", "candidates");
    for (int i = 0; i < result.count; ++i) {
        const PartValidationResult &r = result.parts[i];
        std::printf("  %-3d %-12s %-20s %-20s %-10s %-5d %d\n", i + 1, or_dash(r.partData.cpn),
                    or_dash(r.partData.mpn), or_dash(r.partData.manufacturer),
                    or_dash(r.partData.kdrMcode), r.matchType, r.possiblePartsCount);
        // Stops after 100 candidates even when the count is higher, which bounds the walk through
        // the array. The row above prints the full count, so with 130 it shows 130 and lists 100.
        for (int p = 0; p < r.possiblePartsCount && p < 100; ++p) {
            const PossiblePart &pp = r.possibleParts[p];
            std::printf("        candidate %-20s %-10s package %-12s status %d reason %d/%d%s\n",
                        or_dash(pp.mpn), or_dash(pp.kdrMcode), or_dash(pp.kdrPkg), pp.status,
                        pp.reason, pp.subReason, pp.recommended ? "  (recommended)" : "");
        }
        const ManufacturerValidation &mv = r.manufacturerValidation;
        // Left out when the manufacturer, the type and the matches are all empty, so rows without
        // this data print no extra line.
        if (mv.manufacturer[0] || mv.type[0] || mv.matchesCount > 0) {
            std::printf("        manufacturer %s (%s)", or_dash(mv.manufacturer), or_dash(mv.type));
            // The first match is preceded by a colon and later ones by a comma, giving "X (T):
            // k1=v1, k2=v2". The walk stops at 10 matches.
            for (int m = 0; m < mv.matchesCount && m < 10; ++m)
                std::printf("%s %s=%s", m ? "," : ":", or_dash(mv.matches[m].key),
                            or_dash(mv.matches[m].value));
            std::printf("\n");
        }
    }
}

// The flag is printed but does not affect the result: a call with status 0 and a flag of 0 still
// counts as a successful command.
int print_flag(const char *fn, int status, const char *name, int value)
{
    print_status(fn, status);
    if (status == 0)
        std::printf("  %s: %d\n", name, value);
    return status;
}

}  // namespace

bool read_part_csv(const std::string &path, std::vector<PartRecord> &parts)
{
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        return false;
    }
    std::string line;
    if (!std::getline(in, line)) {
        std::fprintf(stderr, "%s: no header row\n", path.c_str());
        return false;
    }
    const std::vector<std::string> columns = split_csv(line);
    // The whole header is checked before any row is read. A column named twice is accepted, and
    // the later field then overwrites the earlier one.
    for (const std::string &c : columns) {
        if (!known_column(c)) {
            std::fprintf(stderr, "%s: unknown column \"%s\"\n", path.c_str(), c.c_str());
            return false;
        }
    }
    // Earlier contents are kept if the file or its header is refused. When a later row fails, the
    // rows before it stay in parts, so the result is usable only after true.
    parts.clear();
    int number = 1;
    while (std::getline(in, line)) {
        ++number;
        if (line.find_first_not_of(" \t\r") == std::string::npos)
            continue;
        const std::vector<std::string> fields = split_csv(line);
        // The index of a field selects its column, so extra fields would run past the header.
        // Fewer are fine: with three columns, "A,B" leaves the third at its zero value.
        if (fields.size() > columns.size()) {
            std::fprintf(stderr, "%s line %d: more fields than columns\n", path.c_str(), number);
            return false;
        }
        PartRecord part;
        std::memset(&part, 0, sizeof part);
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (!set_field(part, columns[i], fields[i], number)) {
                std::fprintf(stderr, "%s line %d: %s is not a number: %s\n", path.c_str(), number,
                             columns[i].c_str(), fields[i].c_str());
                return false;
            }
        }
        parts.push_back(part);
    }
    return true;
}

int cmd_manufacturers(const Args &)
{
    char **list = nullptr;
    int count = 0;
    const int st = zel__wsa_get_all_manufacturers(&list, &count);
    return print_list("zel__wsa_get_all_manufacturers", st, list, count, "manufacturers");
}

int cmd_aliases(const Args &a)
{
    const char *customer = !a.empty() && a[0] != "-" ? a[0].c_str() : nullptr;
    char **list = nullptr;
    int count = 0;
    const int st = zel__wsa_get_all_manufacturer_aliases(customer, &list, &count);
    return print_list("zel__wsa_get_all_manufacturer_aliases", st, list, count, "aliases");
}

int cmd_add_aliases(const Args &a)
{
    return run_alias_change("zel__wsa_add_manufacturer_aliases", zel__wsa_add_manufacturer_aliases,
                            a);
}

int cmd_update_aliases(const Args &a)
{
    return run_alias_change("zel__wsa_update_manufacturer_aliases",
                            zel__wsa_update_manufacturer_aliases, a);
}

int cmd_remove_aliases(const Args &a)
{
    return run_alias_change("zel__wsa_remove_manufacturer_aliases",
                            zel__wsa_remove_manufacturer_aliases, a);
}

int cmd_check_aliases(const Args &a)
{
    AliasArgs args;
    if (!args.read(a)) {
        std::fprintf(stderr, "usage: check-aliases CUSTOMER|- NAME=CODE ...\n");
        return 2;
    }
    // One byte for each pair, in the same order as names and codes, so entry i answers pair i in
    // the output below.
    std::vector<char> exists(args.names.size(), 0);
    const int st = zel__wsa_check_manufacturer_aliases(args.customer, args.name_ptrs.data(),
                                                       args.code_ptrs.data(), args.count(),
                                                       exists.data());
    print_status("zel__wsa_check_manufacturer_aliases", st);
    if (st == 0)
        for (std::size_t i = 0; i < exists.size(); ++i)
            std::printf("  %s=%s: %s\n", args.names[i].c_str(), args.codes[i].c_str(),
                        exists[i] ? "exists" : "not found");
    return st;
}

int cmd_upload_aliases(const Args &a)
{
    CsvList csv;
    if (!csv.load(a))
        return 2;
    char ok = 0;
    const int st = zel__wsa_upload_local_aliases(&csv.list, &ok);
    return print_flag("zel__wsa_upload_local_aliases", st, "reply_ok", ok);
}

int cmd_bom(const Args &a)
{
    CsvList csv;
    if (!csv.load(a))
        return 2;
    // One result row for each part sent, and at least one so that the pointer is not null for an
    // empty list. result borrows these rows, so nothing is freed here; its count starts at 0 and
    // is read back after the call.
    std::vector<PartValidationResult> rows(csv.parts.size() ? csv.parts.size() : 1);
    std::memset(rows.data(), 0, rows.size() * sizeof(PartValidationResult));
    BomValidationResult result{rows.data(), 0};
    std::printf("  %d parts from %s\n", csv.list.count, a[0].c_str());
    const int st = zel__wsa_bom_validation(&csv.list, &result);
    print_status("zel__wsa_bom_validation", st);
    if (st == 0)
        print_bom(result);
    return st;
}

int cmd_content_creation(const Args &a)
{
    CsvList csv;
    if (!csv.load(a))
        return 2;
    char *reply = nullptr;
    const int st = zel__wsa_content_creation(&csv.list, &reply);
    print_status("zel__wsa_content_creation", st);
    if (st == 0)
        std::printf("  reply: %s\n", reply ? reply : "(none)");
    pfm__mem_free(reply, 1, __FILE__, __LINE__);
    return st;
}

int cmd_cpn(const Args &a)
{
    // The export takes char pointers while the arguments are const, so they are copied. The
    // pointers refer to these copies, and texts must not change until the call returns.
    std::vector<std::string> texts(a.begin(), a.end());
    std::vector<char *> names;
    for (std::string &t : texts)
        names.push_back(&t[0]);
    CpnResult result{nullptr, 0, 0};
    const int st = zel__wsa_get_parts_by_cpn(names.empty() ? nullptr : names.data(),
                                             static_cast<int>(names.size()), &result);
    print_status("zel__wsa_get_parts_by_cpn", st);
    if (st == 0) {
        std::printf("  %d parts\n  %-3s %-16s %-12s %s\n", result.count, "#", "cpn", "mcode",
                    "mpn");
        for (int i = 0; i < result.count; ++i)
            std::printf("  %-3d %-16s %-12s %s\n", i + 1, or_dash(result.parts[i].cpn),
                        or_dash(result.parts[i].kdrMcode), or_dash(result.parts[i].mpn));
    }
    // Unlike the string lists above, the parts come as one block and need a single free.
    pfm__mem_free(result.parts, 1, __FILE__, __LINE__);
    return st;
}

int cmd_cpn_inuse(const Args &)
{
    int in_use = 0;
    const int st = zel__wsa_get_parts_by_cpn_inuse(&in_use);
    return print_flag("zel__wsa_get_parts_by_cpn_inuse", st, "in use (0 no, 1 yes, 2 unknown)",
                      in_use);
}

int cmd_temp_by_part(const Args &a)
{
    // Here and in cmd_temp_by_package the arguments are indexed without a check, relying on the
    // exact argument count in the command table.
    char ok = 0;
    const int st = zel__wsa_get_temporary_by_part(a[0].c_str(), a[1].c_str(), a[2].c_str(),
                                                  a[3].c_str(), &ok);
    return print_flag("zel__wsa_get_temporary_by_part", st, "reply_ok", ok);
}

int cmd_temp_by_package(const Args &a)
{
    char ok = 0;
    const int st =
        zel__wsa_get_temporary_by_package(a[0].c_str(), a[1].c_str(), a[2].c_str(), &ok);
    return print_flag("zel__wsa_get_temporary_by_package", st, "reply_ok", ok);
}

int cmd_credit_link(const Args &)
{
    char *url = nullptr;
    const int st = zel__wsa_content_creation_credit_status(&url);
    print_status("zel__wsa_content_creation_credit_status", st);
    if (st == 0)
        std::printf("  link: %s\n", url ? url : "(none)");
    pfm__mem_free(url, 1, __FILE__, __LINE__);
    return st;
}

int cmd_credentials(const Args &)
{
    char ok = 0;
    // The status tells whether the check could be made, and ok whether the credentials were
    // accepted. A refusal reported with status 0 prints "accepted: 0" and does not fail the run.
    const int st = zel__wsa_check_credentials(&ok);
    return print_flag("zel__wsa_check_credentials", st, "accepted", ok);
}

int cmd_to_utf8(const Args &a)
{
    int len = 1024;
    if (a.size() > 1 && !read_number(a[1], len)) {
        std::fprintf(stderr, "  not a length: %s\n", a[1].c_str());
        return 2;
    }
    // One byte more than the length passed on, so a length of 10 allocates 11 zeroed bytes. A
    // length of 0 or below still gets one byte and is handed to the library unchanged.
    std::vector<char> buffer(len > 0 ? static_cast<std::size_t>(len) + 1 : 1, '\0');
    const int st = zel__wsa_handleNonAscii(a[0].c_str(), buffer.data(), len);
    print_status("zel__wsa_handleNonAscii", st);
    if (st == 0)
        std::printf("  text: %s\n", buffer.data());
    return st;
}

}  // namespace zel_host
