// Reply parsers and the walks of the BOM validation and CPN replies.
#include "zel_proc_parsers.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <exception>
#include <iterator>
#include <new>
#include <vector>

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/json_parser/detail/read.hpp>
#include <boost/property_tree/ptree.hpp>

#include "zel_kdr_layout.h"
#include "zel_kdr_status.h"
#include "zel_kdr_text.h"
#include "zel_reply_bounds.h"
#include "zel_wsa_internal.h"

namespace {

constexpr int kMaxMatches = 10;
constexpr int kMaxPossibleParts = 100;
constexpr int kMaxCpnGrowth = 1000000;

enum class Ctx { Top, Part, ManufacturerValidation, Matches, PossibleParts };

bool is_space(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

#define STORE(field, value) \
    zel_proc_store_text((field), sizeof(field), (value), "strlen(" #field ") < sizeof(" #field ")")

namespace json = boost::property_tree::json_parser::detail;

// The reader's own tree building, but null reads as an absent (empty) value,
// and every object is noted: a tree alone cannot tell {} from [], "" or null.
class ReplyCallbacks : public json::standard_callbacks<ZelTree> {
    using Base = json::standard_callbacks<ZelTree>;

public:
    explicit ReplyCallbacks(std::vector<const std::string *> *objects) : mObjects(objects) {}

    void on_null() { Base::on_begin_string(); }
    void on_begin_object()
    {
        Base::on_begin_object();
        // the new node's data: it stays where it is while the tree grows
        if (mObjects)
            mObjects->push_back(&current_value());
    }

private:
    std::vector<const std::string *> *mObjects;
};

// True when t has members.
bool has_members(const ZelTree &t)
{
    for (const auto &child : t)
        if (!child.first.empty())
            return true;
    return false;
}

// Which nodes of a reply's tree were JSON objects, and how many elements of
// its lists were skipped. The rule of the list readers: the objects of a list
// are its elements, in order; numbers, texts, literals and arrays (with all
// they hold) are skipped, and one warning gives how many.
class ReplyShape {
public:
    // A tree without its shape: a node with members, or an empty one, is an
    // object.
    ReplyShape() = default;
    ReplyShape(std::vector<const std::string *> objects, const ZelTree &root, bool root_object)
        : mObjects(std::move(objects)), mRoot(&root), mRootObject(root_object), mKnown(true)
    {
        std::sort(mObjects.begin(), mObjects.end());
    }

    bool is_object(const ZelTree &t) const
    {
        if (!mKnown)
            return has_members(t) || (t.empty() && t.data().empty());
        if (&t == mRoot)
            return mRootObject;
        return std::binary_search(mObjects.begin(), mObjects.end(), &t.data());
    }

    // True for an element of a list that is an object; counts the others.
    bool keep(const ZelTree &element)
    {
        if (is_object(element))
            return true;
        ++mSkipped;
        return false;
    }

    void warn(const char *reply) const
    {
        if (mSkipped)
            pfm__log_write("WARNING", "%s: %zu list elements that are not objects skipped",
                           reply, mSkipped);
    }

private:
    std::vector<const std::string *> mObjects;
    const ZelTree *mRoot = nullptr;
    bool mRootObject = false;
    bool mKnown = false;
    std::size_t mSkipped = 0;
};

struct BomWalk {
    BomValidationResult *result;
    int capacity;
    ReplyShape &shape;

    void walk(const ZelTree &node, Ctx ctx, int p, int m, int q)
    {
        for (const auto &child : node) {
            const std::string &k = child.first;
            const ZelTree &t = child.second;
            const std::string &v = t.data();
            const bool stored = p >= 0 && p < capacity;
            PartValidationResult *r = stored ? &result->parts[p] : nullptr;

            if (k == "parts") {
                list(t, Ctx::Part, p, m, q);
            } else if (k == "matchType") {
                if (r)
                    r->matchType = zel_proc_read_int(v);
            } else if (ctx == Ctx::Part) {
                part(k, t, r, p, m, q);
            } else if (ctx == Ctx::ManufacturerValidation) {
                if (k == "matches") {
                    list(t, Ctx::Matches, p, m, q);
                } else if (r && k == "manufacturer") {
                    STORE(r->manufacturerValidation.manufacturer, v);
                } else if (r && k == "type") {
                    STORE(r->manufacturerValidation.type, v);
                }
            } else if (ctx == Ctx::Matches) {
                if (r && m < kMaxMatches && k == "key") {
                    STORE(r->manufacturerValidation.matches[m].key, v);
                } else if (r && m < kMaxMatches && k == "value") {
                    STORE(r->manufacturerValidation.matches[m].value, v);
                }
            } else if (ctx == Ctx::PossibleParts) {
                if (r && q < kMaxPossibleParts)
                    possible(k, v, r->possibleParts[q]);
            }
        }
    }

    // The object elements of a list, in order; a lone object with members in
    // its place is its one element.
    void list(const ZelTree &t, Ctx ctx, int p, int m, int q)
    {
        if (shape.is_object(t)) {
            if (has_members(t))
                one(t, ctx, p, m, q);
            return;
        }
        for (const auto &child : t)
            if (shape.keep(child.second))
                one(child.second, ctx, p, m, q);
    }

    void one(const ZelTree &t, Ctx ctx, int &p, int &m, int &q)
    {
        if (ctx == Ctx::Part)
            element(t, p, m, q);
        else if (ctx == Ctx::Matches)
            match(t, p, m, q);
        else
            candidate(t, p, m, q);
    }

    // One part of the reply: only as many as the result holds.
    void element(const ZelTree &t, int &p, int m, int q)
    {
        if (p < capacity) {
            walk(t, Ctx::Part, p, m, q);
            ++p;
            result->count = std::max(result->count, p);
        }
    }

    void match(const ZelTree &t, int p, int &m, int q)
    {
        if (m < kMaxMatches) {
            walk(t, Ctx::Matches, p, m, q);
            ++m;
            if (p >= 0 && p < capacity)
                result->parts[p].manufacturerValidation.matchesCount =
                    std::max(result->parts[p].manufacturerValidation.matchesCount, m);
        }
    }

    void candidate(const ZelTree &t, int p, int m, int &q)
    {
        if (q < kMaxPossibleParts) {
            walk(t, Ctx::PossibleParts, p, m, q);
            ++q;
            if (p >= 0 && p < capacity)
                result->parts[p].possiblePartsCount =
                    std::max(result->parts[p].possiblePartsCount, q);
        }
    }

    void part(const std::string &k, const ZelTree &t, PartValidationResult *r, int p, int m,
              int q)
    {
        const std::string &v = t.data();
        if (k == "manufacturerValidation") {
            walk(t, Ctx::ManufacturerValidation, p, m, q);
        } else if (k == "possibleParts") {
            list(t, Ctx::PossibleParts, p, m, q);
        } else if (r) {
            PartRecord &d = r->partData;
            if (k == "mpn")
                STORE(d.mpn, v);
            else if (k == "mcode")
                STORE(d.kdrMcode, v);
            else if (k == "cpn")
                STORE(d.cpn, v);
            else if (k == "manufacturer")
                STORE(d.manufacturer, v);
            else if (k == "cadPackage")
                STORE(d.cadPackage, v);
            else if (k == "bodyX")
                d.bodyX = zel_proc_read_double(v);
            else if (k == "bodyY")
                d.bodyY = zel_proc_read_double(v);
            else if (k == "pitch")
                d.pitch = zel_proc_read_double(v);
            else if (k == "leadCount")
                d.leadCount = zel_proc_read_int(v);
        }
    }

    static void possible(const std::string &k, const std::string &v, PossiblePart &pp)
    {
        if (k == "mpn")
            STORE(pp.mpn, v);
        else if (k == "mcode")
            STORE(pp.kdrMcode, v);
        else if (k == "pkg")
            STORE(pp.kdrPkg, v);
        else if (k == "reason")
            pp.reason = zel_proc_read_int(v);
        else if (k == "subReason")
            pp.subReason = zel_proc_read_int(v);
        else if (k == "status")
            pp.status = zel_proc_read_int(v);
        else if (k == "location")
            pp.location = zel_proc_read_int(v);
        else if (k == "recommended")
            pp.recommended = v == "true" ? 1 : 0;
    }
};

// Makes room for one more row; 0 or 2.
int grow_cpn(CpnResult *result)
{
    if (result->count < result->capacity)
        return 0;
    const int step =
        result->capacity > 0 ? std::min(2 * static_cast<long long>(result->capacity),
                                        static_cast<long long>(kMaxCpnGrowth))
                             : 1;
    ZEL_CHECK(static_cast<long long>(result->count) + step <= INT_MAX, KDR_PARSE_NO_MEMORY);
    const int rows = result->count + step;
    void *grown = PFM_REALLOC(result->parts, static_cast<size_t>(rows) * sizeof(CpnPartRecord));
    ZEL_CHECK(grown != nullptr, KDR_PARSE_NO_MEMORY);
    result->parts = static_cast<CpnPartRecord *>(grown);
    result->capacity = rows;
    return 0;
}

// The keys of one object of the CPN reply into row `row`.
void walk_cpn_row(const ZelTree &node, CpnResult *result, int row)
{
    for (const auto &child : node) {
        const std::string &k = child.first;
        const std::string &v = child.second.data();
        if (k == "cpn")
            STORE(result->parts[row].cpn, v);
        else if (k == "mpn")
            STORE(result->parts[row].mpn, v);
        else if (k == "mcode")
            STORE(result->parts[row].kdrMcode, v);
    }
}

// A new zero-filled row for one element, then its keys.
int cpn_element(const ZelTree &node, CpnResult *result)
{
    ZEL_PASS(grow_cpn(result));
    const int row = result->count;
    std::memset(&result->parts[row], 0, sizeof(CpnPartRecord));
    ++result->count;
    walk_cpn_row(node, result, row);
    return 0;
}

// An allocation failed while a reply was read (logged); 293002.
int out_of_memory(std::size_t length)
{
    pfm__log_write("ERROR", "REST reply of %zu bytes not read: out of memory", length);
    return KDR_NO_MEMORY;
}

// Reads a JSON reply into tree, within the reply bounds, and its shape; with
// rows_are_values the elements of a top-level array that are objects each
// count one value more (the row they make). 293001 (logged) for a reply out
// of bounds or not JSON, 293002 (logged) when memory runs out.
int read_reply(const char *text, ZelTree &tree, ReplyShape &shape, bool rows_are_values)
{
    const std::size_t length = std::strlen(text);
    if (length > kZelMaxJsonReplyBytes) {
        pfm__log_write("ERROR", "REST reply of %zu bytes is longer than %zu bytes; refused",
                       length, kZelMaxJsonReplyBytes);
        return KDR_BAD_ARG;
    }
    // the JSON reader recurses once per level: bound the nesting first
    const ZelJsonCount count = zel_json_count(text, length, kZelMaxReplyDepth);
    if (count.too_deep) {
        pfm__log_write("ERROR", "REST reply nests deeper than %d levels; refused",
                       kZelMaxReplyDepth);
        return KDR_BAD_ARG;
    }
    const std::size_t values = count.values + (rows_are_values ? count.top_objects : 0);
    if (values > zel_json_values_allowed(length)) {
        pfm__log_write("ERROR",
                       "REST reply of %zu bytes holds %zu values, more than the %zu allowed "
                       "(%zu and one per %zu bytes); refused",
                       length, values, zel_json_values_allowed(length), kZelJsonFreeValues,
                       kZelJsonBytesPerValue);
        return KDR_BAD_ARG;
    }
    try {
        std::vector<const std::string *> objects;
        ReplyCallbacks callbacks(&objects);
        json::encoding<char> encoding;
        json::read_json_internal(text, text + length, encoding, callbacks, std::string());
        // the root's data moves into tree: it is known by its place
        const auto root = std::find(objects.begin(), objects.end(), &callbacks.output().data());
        const bool root_object = root != objects.end();
        if (root_object)
            objects.erase(root);
        tree.swap(callbacks.output());
        shape = ReplyShape(std::move(objects), tree, root_object);
    } catch (const std::bad_alloc &) {
        return out_of_memory(length);
    } catch (const std::exception &e) {
        pfm__log_write("ERROR", "REST reply is not well-formed JSON: %s", e.what());
        return KDR_BAD_ARG;
    } catch (...) {
        pfm__log_write("ERROR", "REST reply is not well-formed JSON");
        return KDR_BAD_ARG;
    }
    return 0;
}

// Reads the reply, then read(tree, shape) on it.
template <typename Read>
int parse_reply(const char *text, bool rows_are_values, Read read)
{
    if (!zel_valid(text))
        return 0;
    try {
        ZelTree tree;
        ReplyShape shape;
        ZEL_PASS(read_reply(text, tree, shape, rows_are_values));
        ZEL_PASS(read(tree, shape));
    } catch (const std::bad_alloc &) {
        return out_of_memory(std::strlen(text));
    }
    return 0;
}

int walk_bom(const ZelTree &node, BomValidationResult *result, int capacity, ReplyShape &shape)
{
    ZEL_CHECK(zel_valid(result), KDR_PARSE_BAD_ARG);
    ZEL_CHECK(capacity <= 0 || zel_valid(result->parts), KDR_PARSE_BAD_ARG);
    BomWalk walk{result, capacity, shape};
    walk.walk(node, Ctx::Top, 0, 0, 0);
    return 0;
}

}  // namespace

int zel_proc_read_int(const std::string &text)
{
    std::size_t i = 0;
    while (i < text.size() && is_space(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative)
        return static_cast<int>(-value);
    return static_cast<int>(std::min(value, static_cast<long long>(INT_MAX)));
}

double zel_proc_read_double(const std::string &text)
{
    std::size_t i = 0;
    while (i < text.size() && is_space(text[i]))
        ++i;
    if (i < text.size() && text[i] == '+' && i + 1 < text.size() && text[i + 1] != '-')
        ++i;
    double value = 0;
    const char *begin = text.data() + i;
    const auto res = std::from_chars(begin, text.data() + text.size(), value,
                                     std::chars_format::general);
    if (res.ec != std::errc() || !std::isfinite(value))
        return 0;
    return value;
}

void zel_proc_store_text(char *field, std::size_t size, const std::string &value,
                         const char *condition)
{
    const std::size_t bound = size - 1;
    std::size_t n = value.size();
    if (n > bound) {
        zel_wsa_internal_failure(condition, __FILE__, __LINE__);
        n = zel_rest_utf8_cut(value, bound);
    }
    std::memcpy(field, value.data(), n);
    field[n] = '\0';
}

int zel_proc_walk_bom(const ZelTree &node, BomValidationResult *result, int capacity)
{
    ReplyShape shape;
    ZEL_PASS(walk_bom(node, result, capacity, shape));
    return 0;
}

int zel_proc_walk_cpn(const ZelTree &node, CpnResult *result)
{
    ZEL_CHECK(zel_valid(result), KDR_PARSE_BAD_ARG);
    if (!zel_valid(result->parts)) {
        result->parts = nullptr;
        result->capacity = 0;
    }
    if (result->count < 0 || result->count > result->capacity)
        result->count = std::max(0, std::min(result->count, result->capacity));
    // Each element of a top-level array is a row; keys at the top level (an
    // object reply) store nothing.
    for (const auto &child : node)
        if (child.first.empty())
            ZEL_PASS(cpn_element(child.second, result));
    return 0;
}

int ParserBase::parse(const char *text, void *result)
{
    return parse_reply(text, false, [&](const ZelTree &tree, ReplyShape &) {
        ZEL_PASS(readTree(tree, result));
        return 0;
    });
}

int PartValidationTree::readTree(const ZelTree &tree, void *result)
{
    ZEL_PASS(zel_proc_walk_bom(tree, static_cast<BomValidationResult *>(result), mCapacity));
    return 0;
}

int PartValidationTree::parse(const char *text, void *result)
{
    return parse_reply(text, false, [&](const ZelTree &tree, ReplyShape &shape) {
        ZEL_PASS(walk_bom(tree, static_cast<BomValidationResult *>(result), mCapacity, shape));
        shape.warn("BOM validation reply");
        return 0;
    });
}

int CpnBasedTree::readTree(const ZelTree &tree, void *result)
{
    ZEL_PASS(zel_proc_walk_cpn(tree, static_cast<CpnResult *>(result)));
    return 0;
}

int CpnBasedTree::parse(const char *text, void *result)
{
    return parse_reply(text, true, [&](ZelTree &tree, ReplyShape &shape) {
        // The rows are the objects of a top-level array; a top-level object
        // holds none.
        if (shape.is_object(tree))
            tree.clear();
        for (auto it = tree.begin(); it != tree.end();)
            it = shape.keep(it->second) ? std::next(it) : tree.erase(it);
        shape.warn("CPN reply");
        ZEL_PASS(readTree(tree, result));
        return 0;
    });
}

int BooleanResponse::parse(const char *text, void *result)
{
    ZEL_CHECK(zel_valid(result), KDR_PARSE_BAD_ARG);
    *static_cast<char *>(result) = zel_valid(text) && pfm__str_cmp_nc(text, "True") == 0;
    return 0;
}

int StringResponse::parse(const char *text, void *result)
{
    ZEL_CHECK(zel_valid(result), KDR_PARSE_BAD_ARG);
    const std::size_t n = zel_valid(text) ? std::strlen(text) : 0;
    ZEL_CHECK(n < 2147483647u, KDR_PARSE_NO_MEMORY);
    char *copy = static_cast<char *>(PFM_MALLOC(n + 1));
    ZEL_CHECK(copy != nullptr, KDR_PARSE_NO_MEMORY);
    if (n)
        std::memcpy(copy, text, n);
    copy[n] = '\0';
    *static_cast<char **>(result) = copy;
    return 0;
}
