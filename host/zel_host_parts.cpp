// Host sub-commands of the part status, part geometry and find exports: the
// part keys and filters come from the command line.
#include "zel_host_parts.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "pfm.h"
#include "zel_wsa.h"

namespace zel_host {
namespace {

// Fills a fixed field of 64 characters plus the terminator. A longer text is cut and reported on
// stderr, but the command goes on: 70 characters keep the first 64.
void copy_field(char (&field)[65], const std::string &text)
{
    std::memset(field, 0, sizeof field);
    // strncpy adds no terminator when the text fills its limit; the last byte, left out of the
    // copy, stays zero from the memset.
    std::strncpy(field, text.c_str(), sizeof field - 1);
    if (text.size() >= sizeof field)
        std::fprintf(stderr, "  (cut to %zu characters: %s)\n", sizeof field - 1, text.c_str());
}

bool starts_with(const std::string &text, const char *prefix)
{
    // With position 0, rfind tries a match at the start only instead of searching the whole text.
    return text.rfind(prefix, 0) == 0;
}

// Prints the status and the document the export handed back, then frees it.
int report(const char *fn, int status, char *document)
{
    std::printf("%s: status %d\n", fn, status);
    if (status == 0)
        std::printf("  document: %s\n", document ? document : "(none)");
    pfm__mem_free(document, 1, __FILE__, __LINE__);
    return status;
}

// rqst.part_keys points into the buffer of keys, so the two must stay together. Moving the struct
// keeps that buffer, but a copy would still point at the keys of its source.
struct StatusArgs {
    std::vector<PartKey> keys;
    PartStatusRequest rqst;
    bool ok = true;
};

// Sorts the words by form, in any order; a repeated option, retry or flags word replaces the
// earlier one. The prefixes are tested before the colon, so a word such as "flags=:" is not taken
// as a key.
StatusArgs status_args(const Args &a)
{
    StatusArgs s;
    std::memset(&s.rqst, 0, sizeof s.rqst);
    for (const std::string &w : a) {
        if (starts_with(w, "option=")) {
            s.rqst.temporary_option = std::atoi(w.c_str() + 7);
        } else if (starts_with(w, "retry=")) {
            s.rqst.retry = std::atoi(w.c_str() + 6);
        } else if (starts_with(w, "flags=")) {
            const std::string f = w.substr(6);
            // A flag is stored as the character itself, not as a number; '0' or a missing
            // character gives 0. "flags=0B" leaves the first at 0 and sets the second to 'B'.
            s.rqst.status_flag1 = f.size() > 0 && f[0] != '0' ? f[0] : 0;
            s.rqst.status_flag2 = f.size() > 1 && f[1] != '0' ? f[1] : 0;
        } else if (w.find(':') != std::string::npos) {
            PartKey key;
            std::memset(&key, 0, sizeof key);
            // The split is at the first colon, so later ones stay in the second part: "A:B:C"
            // gives mcode "A" and mpn "B:C".
            copy_field(key.mcode, w.substr(0, w.find(':')));
            copy_field(key.mpn, w.substr(w.find(':') + 1));
            s.keys.push_back(key);
        } else {
            std::fprintf(stderr, "not a part key (MCODE:MPN): %s\n", w.c_str());
            // The loop goes on after a bad word, so one run reports them all.
            s.ok = false;
        }
    }
    // Set only after the loop, because push_back may move the keys and leave an earlier pointer
    // dangling.
    s.rqst.part_keys = s.keys.empty() ? nullptr : s.keys.data();
    s.rqst.part_key_num = static_cast<int>(s.keys.size());
    return s;
}

// Shared body of the status and geometry commands, which differ only in the export passed as fn.
// Returns 2, without calling it, when a word was refused.
int run_status(const Args &a, int (*fn)(PartStatusRequest *, char **), const char *name)
{
    StatusArgs s = status_args(a);
    if (!s.ok)
        return 2;
    char *document = nullptr;
    const int status = fn(&s.rqst, &document);
    return report(name, status, document);
}

// Matches the names first, exactly and with case, then accepts any whole decimal number, even one
// not in values. A word that is neither gives -1.
int lookup(const std::string &word, const char *const *names, const int *values, int count)
{
    for (int i = 0; i < count; ++i)
        if (word == names[i])
            return values[i];
    char *end = nullptr;
    long v = std::strtol(word.c_str(), &end, 10);
    return (end && *end == '\0' && !word.empty()) ? static_cast<int>(v) : -1;
}

int run_find(const Args &a, int (*fn)(PartFilter *, int, char **), const char *name)
{
    // The extra element keeps data() pointing at a record when no filter is given; the count
    // passed leaves it out.
    std::vector<PartFilter> filters(a.size() + 1);
    for (size_t i = 0; i < a.size(); ++i) {
        if (!parse_filter(a[i], filters[i])) {
            std::fprintf(stderr, "not a filter (CATEGORY:NAME:PREDICATE:VALUE[:VALUE2]): %s\n",
                         a[i].c_str());
            return 2;
        }
    }
    char *document = nullptr;
    const int status = fn(filters.data(), static_cast<int>(a.size()), &document);
    return report(name, status, document);
}
}  // namespace

// Returns false when the word has fewer than three colons, or when "between" lacks its second
// value. In the second case f is already partly filled, so use it only on true.
bool parse_filter(const std::string &w, PartFilter &f)
{
    static const char *const categories[] = {"Part",       "Package",     "Manufacturer",
                                             "Geometry",   "Body Layer",  "Pins Layer",
                                             "Codes",      "Information", "Creation Data"};
    // Names and values are paired by index, and the lookup calls below pass the lengths 9 and 4 by
    // hand: change all of these together.
    static const int category_values[] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    static const char *const predicates[] = {"equal", "not-equal", "between", "like"};
    static const int predicate_values[] = {0, 1, 6, 7};
    std::vector<std::string> parts;
    size_t start = 0;
    // Cuts off the first three parts; whatever follows the third colon is the value, further
    // colons included. "Part:N:equal:a:b" gives the value "a:b".
    while (parts.size() < 3) {
        size_t colon = w.find(':', start);
        if (colon == std::string::npos)
            return false;
        parts.push_back(w.substr(start, colon - start));
        start = colon + 1;
    }
    std::memset(&f, 0, sizeof f);
    f.category = lookup(parts[0], categories, category_values, 9);
    copy_field(f.name, parts[1]);
    f.predicate = lookup(parts[2], predicates, predicate_values, 4);
    std::string rest = w.substr(start);
    // Tests the code, so "between" and "6" act alike. "Geometry:N:between:1:5" gives value "1",
    // value2 "5" and val_num 2.
    if (f.predicate == 6) {
        size_t colon = rest.find(':');
        if (colon == std::string::npos)
            return false;
        copy_field(f.value, rest.substr(0, colon));
        copy_field(f.value2, rest.substr(colon + 1));
        f.val_num = 2;
    } else {
        copy_field(f.value, rest);
        f.val_num = 1;
    }
    return true;
}

int cmd_check_part(const Args &a)
{
    return run_status(a, zel__wsa_check_part_existence, "zel__wsa_check_part_existence");
}

int cmd_part_geometry(const Args &a)
{
    return run_status(a, zel__wsa_get_parts_geometry, "zel__wsa_get_parts_geometry");
}

int cmd_part_geometry_report(const Args &a)
{
    return run_status(a, zel__wsa_get_parts_geometry_for_report,
                      "zel__wsa_get_parts_geometry_for_report");
}

// An empty argument list is passed on as a count of 0, not refused here.
int cmd_find_part(const Args &a) { return run_find(a, zel__wsa_find_part, "zel__wsa_find_part"); }

int cmd_find_package(const Args &a)
{
    return run_find(a, zel__wsa_find_package, "zel__wsa_find_package");
}
}  // namespace zel_host
