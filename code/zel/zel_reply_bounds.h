// Bounds that replies from the service must keep before they are parsed.
#ifndef ZEL_REPLY_BOUNDS_H
#define ZEL_REPLY_BOUNDS_H

#include <cstddef>

// The service's replies nest a few levels; anything deeper is refused.
constexpr int kZelMaxReplyDepth = 64;

// True when the arrays and objects of the JSON text nest at most max_depth
// deep (brackets inside strings do not count). Syntax is left to the parser.
bool zel_json_depth_within(const char *text, std::size_t length, int max_depth);

// True when the elements of the XML text nest at most max_depth deep; text
// that is not well-formed up to the point where it reads too deep counts
// as within (the parser refuses it then).
bool zel_xml_depth_within(const char *text, std::size_t length, int max_depth);

#endif
