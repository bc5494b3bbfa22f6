// Code page conversion and JSON text of the REST client.
#include "zel_kdr_text.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <QList>
#include <QString>

#include "zel_kdr_status.h"
#include "zel_wsa_internal.h"

namespace {

// Windows-1252 0x80..0x9F; the five unassigned bytes keep their C1 code point.
constexpr char32_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool same_name(const char *a, const char *b)
{
    return pfm__str_cmp_nc(a, b) == 0;
}

// Escaped UTF-8 of one code point.
void append_escaped(std::string &out, char32_t cp)
{
    static const char hex[] = "0123456789abcdef";
    if (cp == '"') {
        out += "\\\"";
    } else if (cp == '\\') {
        out += "\\\\";
    } else if (cp < 0x20) {
        out += "\\u00";
        out += hex[(cp >> 4) & 0xF];
        out += hex[cp & 0xF];
    } else {
        zel_rest_append_utf8(out, cp);
    }
}

}  // namespace

ZelCodePage zel_rest_code_page()
{
    const char *v = std::getenv("PFM_CODEPAGE");
    if (!v || !*v || same_name(v, "UTF-8") || same_name(v, "UTF8"))
        return ZelCodePage::Utf8;
    if (same_name(v, "LATIN1") || same_name(v, "ISO-8859-1"))
        return ZelCodePage::Latin1;
    if (same_name(v, "CP1252") || same_name(v, "WINDOWS-1252"))
        return ZelCodePage::Cp1252;
    static bool warned = false;
    if (!warned) {
        warned = true;
        pfm__log_write("WARNING", "Unknown code page PFM_CODEPAGE=%s, using UTF-8", v);
    }
    return ZelCodePage::Utf8;
}

void zel_rest_append_utf8(std::string &out, char32_t cp)
{
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        cp = 0xFFFD;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::u32string zel_rest_local_to_unicode(const char *text)
{
    std::u32string out;
    if (!zel_valid(text))
        return out;
    const std::size_t n = std::strlen(text);
    switch (zel_rest_code_page()) {
    case ZelCodePage::Utf8: {
        const QList<uint> ucs = QString::fromUtf8(text, static_cast<qsizetype>(n)).toUcs4();
        out.reserve(ucs.size());
        for (uint cp : ucs)
            out += static_cast<char32_t>(cp);
        break;
    }
    case ZelCodePage::Latin1:
        for (std::size_t i = 0; i < n; ++i)
            out += static_cast<char32_t>(static_cast<unsigned char>(text[i]));
        break;
    case ZelCodePage::Cp1252:
        for (std::size_t i = 0; i < n; ++i) {
            const unsigned char c = static_cast<unsigned char>(text[i]);
            out += (c >= 0x80 && c <= 0x9F) ? kCp1252High[c - 0x80] : static_cast<char32_t>(c);
        }
        break;
    }
    return out;
}

std::string zel_rest_local_to_utf8_text(const char *text)
{
    std::string out;
    for (char32_t cp : zel_rest_local_to_unicode(text))
        zel_rest_append_utf8(out, cp);
    return out;
}

std::string zel_rest_utf8_to_local(const std::string &utf8)
{
    const ZelCodePage page = zel_rest_code_page();
    if (page == ZelCodePage::Utf8)
        return utf8;
    std::string out;
    const QList<uint> ucs =
        QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).toUcs4();
    for (uint cp : ucs) {
        char c = '?';
        if (cp < 0x80 || (cp <= 0xFF && (page == ZelCodePage::Latin1 || cp >= 0xA0))) {
            c = static_cast<char>(cp);
        } else if (page == ZelCodePage::Cp1252) {
            for (int i = 0; i < 32; ++i)
                if (kCp1252High[i] == cp)
                    c = static_cast<char>(0x80 + i);
        }
        out += c;
    }
    return out;
}

std::size_t zel_rest_utf8_cut(const std::string &text, std::size_t max_bytes)
{
    if (text.size() <= max_bytes)
        return text.size();
    std::size_t cut = max_bytes;
    // Step back over continuation bytes to the start of the cut character.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return cut;
}

std::size_t zel_rest_local_cut(const std::string &text, std::size_t max_bytes)
{
    if (zel_rest_code_page() == ZelCodePage::Utf8)
        return zel_rest_utf8_cut(text, max_bytes);
    return std::min(text.size(), max_bytes);
}

std::string zel_rest_escape_json(const std::string &text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x80)
            append_escaped(out, u);
        else
            out += c;
    }
    return out;
}

std::string zel_rest_json_text(const char *text)
{
    std::string out;
    for (char32_t cp : zel_rest_local_to_unicode(text))
        append_escaped(out, cp);
    return out;
}

std::string zel_rest_escape_filters(const char *text)
{
    return zel_rest_json_text(text);
}

std::string joinQuoted(const std::vector<std::string> &texts)
{
    std::string out;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i)
            out += ',';
        out += '"';
        out += texts[i];
        out += '"';
    }
    return out;
}

std::vector<std::string> zel_rest_split(const std::string &text, const std::string &sep)
{
    std::vector<std::string> parts;
    if (sep.empty()) {
        parts.push_back(text);
        return parts;
    }
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(sep, start);
        if (at == std::string::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + sep.size();
    }
}

extern "C" int zel_rest_to_utf8(const char *text, char *buffer, int len)
{
    ZEL_CHECK(zel_valid(text), KDR_BAD_ARG);
    ZEL_CHECK(zel_valid(buffer), KDR_BAD_ARG);
    ZEL_CHECK(len >= 0, KDR_BAD_ARG);
    std::string out;
    std::string fragment;
    bool cut = false;
    for (char32_t cp : zel_rest_local_to_unicode(text)) {
        fragment.clear();
        append_escaped(fragment, cp);
        if (out.size() + fragment.size() > static_cast<std::size_t>(len)) {
            cut = true;
            break;
        }
        out += fragment;
    }
    if (cut)
        zel_wsa_internal_failure("length of the converted text <= len", __FILE__, __LINE__);
    pfm__str_ncpy(buffer, out.c_str(), out.size());
    return 0;
}

extern "C" int zel_rest_names_to_json(const char *names, const char *separator, char **json,
                                      int *size)
{
    ZEL_CHECK(zel_valid(json), KDR_BAD_ARG);
    ZEL_CHECK(zel_valid(size), KDR_BAD_ARG);
    *json = nullptr;
    *size = 0;
    if (!zel_valid(names))
        return 0;
    std::vector<std::string> parts =
        zel_rest_split(names, zel_valid(separator) ? separator : "");
    for (std::string &part : parts)
        part = zel_rest_json_text(part.c_str());
    const std::string text = zel_rest_utf8_to_local("[" + joinQuoted(parts) + "]");
    ZEL_CHECK(text.size() < 2147483647u, KDR_NO_MEMORY);
    char *buffer = static_cast<char *>(PFM_CALLOC(text.size() + 1, 1));
    ZEL_CHECK(buffer != nullptr, KDR_NO_MEMORY);
    std::memcpy(buffer, text.data(), text.size());
    *json = buffer;
    *size = static_cast<int>(text.size());
    return 0;
}
