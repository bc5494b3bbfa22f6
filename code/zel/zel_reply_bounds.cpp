/*
 * One forward pass over JSON text tallies the values a reader would create, without building any
 * of them, and gives up as soon as nesting passes the caller's limit. The depth test runs this
 * same scan and ignores its tallies, while the value allowance is plain arithmetic on the text
 * length.
 */
#include "zel_reply_bounds.h"

#include <algorithm>
#include <vector>

ZelJsonCount zel_json_count(const char *text, std::size_t length, int max_depth)
{
    ZelJsonCount count;
    // Slot d tells whether the container open at depth d is an object; the extra slot makes index
    // max_depth valid.
    std::vector<bool> in_object(static_cast<std::size_t>(std::max(max_depth, 0)) + 1);
    int depth = 0;
    bool top_array = false;
    bool in_string = false;
    bool in_word = false;     // inside a number or literal
    bool want_key = false;    // the next text of this object is a key
    for (std::size_t i = 0; i < length; ++i) {
        const char c = text[i];
        if (in_string) {
            // Skipping the character after a backslash keeps an escaped quote from ending the
            // string.
            if (c == '\\')
                ++i;  // the escaped character
            else if (c == '"')
                in_string = false;
            continue;
        }
        switch (c) {
        case '"':
            in_string = true;
            in_word = false;
            if (want_key)
                want_key = false;
            else
                ++count.values;
            break;
        case '[':
        case '{':
            in_word = false;
            // For [{"a":1},2] this ends at 4 values (array, object, 1 and 2) and 1 top object; the
            // key "a" is not counted.
            ++count.values;
            if (depth == 0)
                top_array = c == '[';
            else if (depth == 1 && top_array && c == '{')
                ++count.top_objects;
            // Tested before in_object is written, so the index stays in range.
            if (++depth > max_depth) {
                count.too_deep = true;
                return count;
            }
            in_object[static_cast<std::size_t>(depth)] = c == '{';
            want_key = c == '{';
            break;
        case ']':
        case '}':
            in_word = false;
            want_key = false;
            if (depth > 0)
                --depth;
            break;
        case ',':
            in_word = false;
            // A closed inner container cleared want_key, so the enclosing container's slot decides
            // again.
            want_key = depth > 0 && in_object[static_cast<std::size_t>(depth)];
            break;
        case ':':
        case ' ':
        case '\t':
        case '\n':
        case '\r':
            in_word = false;
            break;
        default:
            // Only the first character of a run counts, so -12.5 is one value.
            if (!in_word)
                ++count.values;
            in_word = true;
            break;
        }
    }
    return count;
}

std::size_t zel_json_values_allowed(std::size_t length)
{
    return kZelJsonFreeValues + length / kZelJsonBytesPerValue;
}

bool zel_json_depth_within(const char *text, std::size_t length, int max_depth)
{
    return !zel_json_count(text, length, max_depth).too_deep;
}
