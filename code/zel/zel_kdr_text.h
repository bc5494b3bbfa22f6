// Text handling of the REST client: the host's 8-bit code page, JSON string
// escaping, bounded conversion to escaped UTF-8, the names array.
#ifndef ZEL_KDR_TEXT_H
#define ZEL_KDR_TEXT_H

#include <cstddef>
#include <string>
#include <vector>

// The host's 8-bit code page, from the platform setting PFM_CODEPAGE:
// "UTF-8" (default), "LATIN1"/"ISO-8859-1", "CP1252"/"WINDOWS-1252".
enum class ZelCodePage { Utf8, Latin1, Cp1252 };
ZelCodePage zel_rest_code_page();

// Local 8-bit text to Unicode code points (invalid UTF-8 gives U+FFFD).
std::u32string zel_rest_local_to_unicode(const char *text);
// Local 8-bit text to UTF-8, unescaped.
std::string zel_rest_local_to_utf8_text(const char *text);
// UTF-8 to the local 8-bit code page; what it cannot hold becomes '?'.
std::string zel_rest_utf8_to_local(const std::string &utf8);

// Appends the UTF-8 form of one code point.
void zel_rest_append_utf8(std::string &out, char32_t cp);

// The longest prefix of text of at most max_bytes bytes that ends on a whole
// UTF-8 character.
std::size_t zel_rest_utf8_cut(const std::string &text, std::size_t max_bytes);

// The longest prefix of local text of at most max_bytes bytes that ends on a
// whole character of the code page.
std::size_t zel_rest_local_cut(const std::string &text, std::size_t max_bytes);

// JSON string escaping of UTF-8 text: quote, backslash and control characters.
std::string zel_rest_escape_json(const std::string &text);

// Local text to escaped UTF-8 without a bound.
std::string zel_rest_json_text(const char *text);

// Filter-list XML as the escaped UTF-8 content of a JSON string; absent -> "".
std::string zel_rest_escape_filters(const char *text);

// Each text between double quotes, joined with ",".
std::string joinQuoted(const std::vector<std::string> &texts);

// Splits at sep (empty parts kept); an empty separator gives the whole text.
std::vector<std::string> zel_rest_split(const std::string &text, const std::string &sep);

extern "C" {
// Local 8-bit text to escaped UTF-8: at most len bytes and a NUL into buffer
// (len + 1 bytes). A longer result is logged and cut on a whole character.
int zel_rest_to_utf8(const char *text, char *buffer, int len);

// JSON array of the names separated by separator, in the local code page:
// *json a new buffer (pfm), *size its length in bytes.
int zel_rest_names_to_json(const char *names, const char *separator, char **json, int *size);
}

#endif
