// Bounds that replies from the service must keep before they are parsed.
#ifndef ZEL_REPLY_BOUNDS_H
#define ZEL_REPLY_BOUNDS_H

#include <cstddef>

// The service's replies nest a few levels; anything deeper is refused.
constexpr int kZelMaxReplyDepth = 64;

// A SOAP reply holds at most this many ids and references to them (href
// "#id"), counted together: the runtime resolves references in time that
// grows with the square of their number (a list of 10,000 values given by
// reference takes about a second). The service's replies give their values
// inline.
constexpr int kZelMaxReplyReferences = 20000;

// As it stores an array, the runtime visits every id and reference met so
// far once for each element of the array: work that grows with their
// product (about 10 ns a visit: 20,000 elements under ids, within the bound
// above, take 5 s). The children of each element times the ids and
// references met when it ends, summed over the reply, stay within what a
// list of 10,001 values by reference takes (the count above refuses that
// list; one of 10,000 reads, in about a second).
constexpr unsigned long long kZelMaxReplyReferenceWork =
    static_cast<unsigned long long>(kZelMaxReplyReferences / 2 + 1) *
    (kZelMaxReplyReferences / 2 + 1);

// The largest reply that goes to a JSON reader (the largest BOM validation
// reply seen, 10,000 lines of 100 possible parts, is about 110 MB).
constexpr std::size_t kZelMaxJsonReplyBytes = std::size_t(256) << 20;

// The most that compressed reply data may inflate to (payloads, and REST
// replies sent in a content coding).
constexpr std::size_t kZelMaxInflatedBytes = std::size_t(1) << 30;

// The JSON reader's tree costs about 300 bytes per value. A reply may hold
// one value per kZelJsonBytesPerValue bytes of its text and kZelJsonFreeValues
// more, which keeps the tree below about 30 times the text plus 64 MB. The
// service's replies carry keys of several letters with every value (a BOM
// validation reply about 12 bytes per value); an array of bare numbers has
// one value per 2 bytes.
constexpr std::size_t kZelJsonBytesPerValue = 10;
constexpr std::size_t kZelJsonFreeValues = 200000;

// What one pass over JSON text finds: the values the reader would build
// (objects, arrays, texts that are not keys, numbers and literals) and the
// objects that are elements of a top-level array. Counting stops where the
// text nests deeper than asked (too_deep). Syntax is left to the parser.
struct ZelJsonCount {
    std::size_t values = 0;
    std::size_t top_objects = 0;
    bool too_deep = false;
};
ZelJsonCount zel_json_count(const char *text, std::size_t length, int max_depth);

// The number of values a JSON reply of length bytes may hold.
std::size_t zel_json_values_allowed(std::size_t length);

// True when the arrays and objects of the JSON text nest at most max_depth
// deep (brackets inside strings do not count). Syntax is left to the parser.
bool zel_json_depth_within(const char *text, std::size_t length, int max_depth);

#endif
