// Filter-list XML document of the find operations: one filter element per
// host filter, attribute texts escaped.
#include <cstring>
#include <new>
#include <string>

#include "zel_wsa_internal.h"

namespace {
// These three constants frame the document that zel_wsa_filters_to_xml builds; with n = 0 the
// result is just the three joined together.
constexpr char xml_declaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>";
constexpr char root_start[] =
    "<filterList xmlns=\"Kulva.Entities.Boms.PartValidation.PackageFilter\">";
constexpr char root_end[] = "</filterList>";

// The values are compared directly with the host's filter.predicate. Numbers in the gap, such as 2
// to 5, get no name from zel_wsa_predicate_name, so filter_element refuses them.
enum Predicate { equal = 0, not_equal = 1, between = 6, like = 7 };

// The text of a host field of its record's fixed size; null when the field
// has no terminator within it.
const char *field_text(const char (&field)[65])
{
    // The search covers exactly the 65 bytes of the field, so an accepted text has at most 64
    // characters.
    return std::memchr(field, '\0', sizeof field) ? field : nullptr;
}

// The value is written as it stands. Host texts must therefore pass through escaped_field first;
// category and predicate names come from fixed tables and hold no markup characters.
void add_attribute(std::string &out, const char *name, const std::string &value)
{
    out += ' ';
    out += name;
    out += "=\"";
    out += value;
    out += '"';
}

int escaped_field(const char (&field)[65], std::string &out)
{
    const char *text = field_text(field);
    ZEL_CHECK(text != nullptr, ZEL_BAD_ARG);
    // The longest escapes take six characters, so 64 quotes become 64 * 6 = 384 characters, which
    // just meets the limit.
    ZEL_PASS(zel_wsa_xml_escape(text, sizeof field, out, ZEL_XML_ESCAPE_LIMIT));
    return ZEL_OK;
}

// All checks and escapes come before the first append to out, so a refused filter adds no
// half-written element.
int filter_element(const PartFilter &filter, std::string &out)
{
    const char *category_name = nullptr;
    // The status can be ignored because the address passed is a valid local one; an unknown
    // category shows as a null name.
    zel_wsa_category_name(filter.category, &category_name);
    ZEL_CHECK(category_name != nullptr, ZEL_BAD_ARG);
    const char *predicate_name = nullptr;
    const char *prefix = nullptr;
    zel_wsa_predicate_name(filter.predicate, &predicate_name, &prefix);
    ZEL_CHECK(predicate_name != nullptr, ZEL_BAD_ARG);

    std::string name, value, value2;
    ZEL_PASS(escaped_field(filter.name, name));
    ZEL_PASS(escaped_field(filter.value, value));
    // A range needs val_num 2 and the other predicates need 1. value2 is read for a range only, so
    // elsewhere it may lack a terminator.
    if (filter.predicate == between) {
        ZEL_CHECK(filter.val_num == 2, ZEL_BAD_ARG);
        ZEL_PASS(escaped_field(filter.value2, value2));
    } else {
        ZEL_CHECK(filter.val_num == 1, ZEL_BAD_ARG);
    }

    out += "<filter";
    add_attribute(out, "AttributeCategory", category_name);
    add_attribute(out, "AttributeName", name);
    if (filter.predicate == between) {
        // The second value is the upper bound: value "1" and value2 "5" give a maximum of "5" and
        // a minimum of "1". Their order is not checked.
        add_attribute(out, "FilterBetweenMaxValue", value2);
        add_attribute(out, "FilterBetweenMinValue", value);
    } else {
        add_attribute(out, "FilterValue", value);
    }
    add_attribute(out, "Predicate", predicate_name);
    if (prefix)
        add_attribute(out, "Prefix", prefix);
    out += "/>";
    return ZEL_OK;
}
}  // namespace

int zel_wsa_category_name(int category, const char **text)
{
    static const char *const names[] = {"Part",       "Package",     "Manufacturer",
                                        "Geometry",   "Body Layer",  "Pins Layer",
                                        "Codes",      "Information", "Creation Data"};
    ZEL_CHECK(zel_valid(text), ZEL_BAD_ARG);
    *text = nullptr;
    // The category is the index into nine names: 0 gives "Part", 8 gives "Creation Data", and -1
    // or 9 leaves *text null.
    if (category >= 0 && category < static_cast<int>(sizeof names / sizeof names[0]))
        *text = names[category];
    return ZEL_OK;
}

int zel_wsa_predicate_name(int predicate, const char **text, const char **prefix)
{
    ZEL_CHECK(zel_valid(text) && zel_valid(prefix), ZEL_BAD_ARG);
    *text = nullptr;
    *prefix = nullptr;
    switch (predicate) {
    case equal:
        *text = "equal";
        break;
    // Negation is a separate attribute, so this element carries Predicate="equal" together with
    // Prefix="NOT".
    case not_equal:
        *text = "equal";
        *prefix = "NOT";
        break;
    case between:
        *text = "between";
        break;
    case like:
        *text = "like";
        break;
    default:
        break;
    }
    return ZEL_OK;
}

int zel_wsa_xml_escape(const char *source, std::size_t source_size, std::string &destination,
                       std::size_t limit)
{
    ZEL_CHECK(zel_valid(source), ZEL_BAD_ARG);
    // Clearing comes before the first read, so source must not point into destination.
    destination.clear();
    try {
        // The size is tested before the character, so nothing beyond source_size is read even
        // without a terminator.
        for (std::size_t i = 0; i < source_size && source[i] != '\0'; ++i) {
            switch (source[i]) {
            case '&':
                destination += "&amp;";
                break;
            case '<':
                destination += "&lt;";
                break;
            case '>':
                destination += "&gt;";
                break;
            case '"':
                destination += "&quot;";
                break;
            case '\'':
                destination += "&apos;";
                break;
            default:
                destination += source[i];
                break;
            }
            // The test runs after each source character, which stops a long text early. A result
            // of exactly limit characters passes.
            if (destination.size() > limit) {
                destination.clear();
                pfm__log_write("ERROR", "A filter text is too long (more than %zu characters "
                                        "escaped)", limit);
                zel_wsa_internal_failure("strlen(escaped) <= limit", __FILE__, __LINE__);
                return ZEL_BAD_ARG;
            }
        }
    } catch (const std::bad_alloc &) {
        destination.clear();
        zel_wsa_internal_failure("escaped text allocated", __FILE__, __LINE__);
        return ZEL_NO_MEMORY;
    }
    return ZEL_OK;
}

int zel_wsa_filters_to_xml(const PartFilter *filters, int n, char **out_text)
{
    ZEL_CHECK(zel_valid(filters) && zel_valid(out_text), ZEL_BAD_ARG);
    *out_text = nullptr;
    ZEL_CHECK(n >= 0, ZEL_NO_MEMORY);
    std::string text;
    // filter_element and its helpers have no handler for failed appends; their bad_alloc ends up
    // here and becomes a status.
    try {
        text = xml_declaration;
        text += root_start;
        for (int i = 0; i < n; ++i)
            ZEL_PASS(filter_element(filters[i], text));
        text += root_end;
    } catch (const std::bad_alloc &) {
        zel_wsa_internal_failure("filter document allocated", __FILE__, __LINE__);
        return ZEL_NO_MEMORY;
    }
    // The caller needs a block from the library's allocator, not the string's own storage. The
    // extra byte holds the terminator.
    char *copy = static_cast<char *>(PFM_MALLOC(text.size() + 1));
    ZEL_CHECK(copy != nullptr, ZEL_NO_MEMORY);
    std::memcpy(copy, text.c_str(), text.size() + 1);
    *out_text = copy;
    return ZEL_OK;
}
