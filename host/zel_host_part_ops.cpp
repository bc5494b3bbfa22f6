// Host sub-commands of the package, part metadata, extended search and
// temporary part exports: names, keys and filters come from the command line.
#include "zel_host_part_ops.h"

#include <cstdio>
#include <cstdlib>

#include "pfm.h"
#include "zel_host_parts.h"
#include "zel_wsa.h"

namespace zel_host {
namespace {

// Prints the status and the document the export handed back, then frees it.
// The status is computed by the caller before the document is read.
int print_document(const char *fn, int status, char *document)
{
    // The document is printed on status 0 alone, and a null one shows as "(none)", so a successful
    // call without a document stays visible.
    std::printf("%s: status %d\n", fn, status);
    if (status == 0)
        std::printf("  document: %s\n", document ? document : "(none)");
    // Runs on failure too, so callers start document at null and must not use it after this call.
    pfm__mem_free(document, 1, __FILE__, __LINE__);
    return status;
}

int print_status(const char *fn, int status)
{
    std::printf("%s: status %d\n", fn, status);
    return status;
}

// Takes a whole word as a decimal number: "12" gives 12, while "12x" stops at the x and is
// refused. On false, value keeps what it held.
bool number(const std::string &word, int *value)
{
    char *end = nullptr;
    long v = std::strtol(word.c_str(), &end, 10);
    // strtol leaves end at the terminator for an empty word, so the *end test alone would take it
    // as 0.
    if (word.empty() || !end || *end != '\0') {
        std::fprintf(stderr, "not a number: %s\n", word.c_str());
        return false;
    }
    *value = static_cast<int>(v);
    return true;
}
}  // namespace

int cmd_package_by_name(const Args &a)
{
    char *document = nullptr;
    const int status = zel__wsa_get_package_by_name(a[0].c_str(), &document);
    return print_document("zel__wsa_get_package_by_name", status, document);
}

// The pointers in names borrow the strings of a, which outlive the call, so nothing is copied or
// freed here.
int cmd_pkg_geometry(const Args &a)
{
    std::vector<char *> names;
    for (const std::string &name : a)
        names.push_back(const_cast<char *>(name.c_str()));
    // The closing null is not counted: two names make an array of three pointers and a count of 2.
    names.push_back(nullptr);
    char *document = nullptr;
    const int status =
        zel__wsa_get_pkg_geometry(names.data(), static_cast<int>(a.size()), &document);
    return print_document("zel__wsa_get_pkg_geometry", status, document);
}

int cmd_package_metadata(const Args &)
{
    char *document = nullptr;
    const int status = zel__wsa_get_package_metadata(&document);
    return print_document("zel__wsa_get_package_metadata", status, document);
}

int cmd_part_metadata(const Args &)
{
    char *document = nullptr;
    const int status = zel__wsa_get_part_metadata(&document);
    return print_document("zel__wsa_get_part_metadata", status, document);
}

int cmd_search_part(const Args &a)
{
    int max = 0;
    // Status 2 marks a bad command word. It is returned before the export runs, so there is no
    // document to free.
    if (!number(a[2], &max))
        return 2;
    char *document = nullptr;
    const int status = zel__wsa_extend_search_part(a[0].c_str(), a[1].c_str(), max, &document);
    return print_document("zel__wsa_extend_search_part", status, document);
}

int cmd_search_part_filters(const Args &a)
{
    int max = 0;
    if (!number(a[2], &max))
        return 2;
    // One slot more than there are filters: five words give three slots for two filters. With no
    // filter word, data() still points at a zeroed record while the count passed is 0.
    std::vector<PartFilter> filters(a.size() - 2);
    for (size_t i = 3; i < a.size(); ++i) {
        // Filter words start at a[3], so a[3] fills slot 0. The first bad one ends the command
        // before the export is called.
        if (!parse_filter(a[i], filters[i - 3])) {
            std::fprintf(stderr, "not a filter (CATEGORY:NAME:PREDICATE:VALUE[:VALUE2]): %s\n",
                         a[i].c_str());
            return 2;
        }
    }
    char *document = nullptr;
    const int status = zel__wsa_extend_search_part_constrains(
        a[0].c_str(), a[1].c_str(), max, filters.data(), static_cast<int>(a.size() - 3),
        &document);
    return print_document("zel__wsa_extend_search_part_constrains", status, document);
}

int cmd_add_temp_part(const Args &a)
{
    // This export hands back no document, so its status alone is printed and returned.
    return print_status("zel__wsa_add_temp_part",
                        zel__wsa_add_temp_part(a[0].c_str(), a[1].c_str(), a[2].c_str()));
}

int cmd_extend_add_temp_part(const Args &a)
{
    return print_status("zel__wsa_extend_add_temp_part",
                        zel__wsa_extend_add_temp_part(a[0].c_str(), a[1].c_str(), a[2].c_str(),
                                                      a[3].c_str()));
}
}  // namespace zel_host
