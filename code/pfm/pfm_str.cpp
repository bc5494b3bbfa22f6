// Text helpers, growing texts, Base64, date and time texts.
#include <cctype>
#include <cstdarg>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "pfm.h"

extern "C" {

// Offers C string helpers, mostly tolerant of null, along with growing printf texts, Base64 and
// date texts. New blocks come from the pfm allocator and belong to the caller, who must release
// them through it. Functions that return a block through a parameter set it to null once the
// arguments are accepted and fill it only on success. A growing text needs pfm__str_init_sprintf
// before the first pfm__str_add_sprintf, and pfm__str_free_sprintf at the end.
char *pfm__str_dup_fn(const char *text, const char *file, int line)
{
    if (!text)
        return nullptr;
    size_t n = std::strlen(text);
    char *p = static_cast<char *>(pfm__mem_malloc(n + 1, 1, file, line));
    if (p)
        std::memcpy(p, text, n + 1);
    return p;
}

// Unlike strncpy, this closes the text every time and does not pad, so dst needs n + 1 bytes:
// "abcdef" with n = 3 writes "abc" and a zero at dst[3]. A null src gives an empty text.
char *pfm__str_ncpy(char *dst, const char *src, size_t n)
{
    if (!dst)
        return dst;
    size_t len = src ? strnlen(src, n) : 0;
    if (len)
        std::memcpy(dst, src, len);
    dst[len] = '\0';
    return dst;
}

char *pfm__str_ncat(char *dst, const char *src, size_t n)
{
    if (!dst || !src)
        return dst;
    // Here n limits the whole result, not the part added as in strncat. With "abc" in dst, "xyz"
    // in src and n = 5, have is 3 and add is 2, giving "abcxy" with its zero at dst[5].
    size_t have = strnlen(dst, n);
    size_t add = strnlen(src, n - have);
    std::memcpy(dst + have, src, add);
    dst[have + add] = '\0';
    return dst;
}

char *pfm__str_strncpy(char *dst, const char *src, size_t n)
{
    // Exactly n bytes are copied, with no stop at a zero and no terminator added, so both blocks
    // must hold n bytes.
    if (dst && src && n)
        std::memcpy(dst, src, n);
    return dst;
}

int pfm__str_strcmp(const char *a, const char *b) { return std::strcmp(a ? a : "", b ? b : ""); }

int pfm__str_strncmp(const char *a, const char *b, size_t n)
{
    return std::strncmp(a ? a : "", b ? b : "", n);
}

int pfm__str_cmp_nc(const char *a, const char *b)
{
    const unsigned char *x = reinterpret_cast<const unsigned char *>(a ? a : "");
    const unsigned char *y = reinterpret_cast<const unsigned char *>(b ? b : "");
    for (;; ++x, ++y) {
        int d = std::tolower(*x) - std::tolower(*y);
        // With d equal to 0, a zero in x means that y has ended too, so neither text is read past
        // its end.
        if (d != 0 || *x == '\0')
            return d;
    }
}

char *pfm__str_strstr(const char *text, const char *part)
{
    if (!text || !part)
        return nullptr;
    return const_cast<char *>(std::strstr(text, part));
}

char *pfm__str_strchr(const char *text, int c)
{
    if (!text)
        return nullptr;
    return const_cast<char *>(std::strchr(text, c));
}

int pfm__str_str2list(const char *text, const char *sep, char ***list, int *count)
{
    if (!list || !count || !sep || !*sep)
        return PFM_ERR_ARG;
    *list = nullptr;
    *count = 0;
    // A null text is a success with no list, whereas an empty text goes on and gives one empty
    // part.
    if (!text)
        return PFM_OK;
    std::vector<std::string> parts;
    std::string s(text);
    size_t seplen = std::strlen(sep);
    size_t start = 0;
    for (;;) {
        size_t pos = s.find(sep, start);
        // Empty parts are kept: "a,,b" split at "," gives "a", "" and "b", and "a," gives "a" and
        // "". The rest after the last separator is pushed too, so there is at least one part.
        parts.push_back(s.substr(start, pos == std::string::npos ? std::string::npos : pos - start));
        if (pos == std::string::npos)
            break;
        start = pos + seplen;
    }
    char **out = static_cast<char **>(PFM_CALLOC(parts.size(), sizeof(char *)));
    if (!out)
        return PFM_ERR_NOMEM;
    for (size_t i = 0; i < parts.size(); ++i) {
        out[i] = PFM_STRDUP(parts[i].c_str());
        // When a copy fails, the strings made so far and the array are released, and the caller's
        // list stays null.
        if (!out[i]) {
            for (size_t j = 0; j < i; ++j)
                PFM_FREE(out[j]);
            PFM_FREE(out);
            return PFM_ERR_NOMEM;
        }
    }
    *list = out;
    *count = static_cast<int>(parts.size());
    return PFM_OK;
}

int pfm__str_init_sprintf(pfm_sprintf_rec *rec)
{
    if (!rec)
        return PFM_ERR_ARG;
    rec->text = nullptr;
    rec->len = 0;
    rec->cap = 0;
    return PFM_OK;
}

int pfm__str_add_sprintf(pfm_sprintf_rec *rec, const char *format, ...)
{
    if (!rec || !format)
        return PFM_ERR_ARG;
    va_list ap;
    va_start(ap, format);
    va_list ap2;
    va_copy(ap2, ap);
    // The first pass measures the addition and uses up ap; ap2 is kept for the writing pass.
    int n = std::vsnprintf(nullptr, 0, format, ap);
    va_end(ap);
    if (n < 0) {
        va_end(ap2);
        return PFM_ERR_ARG;
    }
    size_t need = rec->len + static_cast<size_t>(n) + 1;
    if (need > rec->cap) {
        // Capacity starts at 64 and doubles, which keeps repeated additions cheap: a need of 200
        // goes 64, 128, 256.
        size_t cap = rec->cap ? rec->cap : 64;
        while (cap < need)
            cap *= 2;
        char *p = static_cast<char *>(PFM_REALLOC(rec->text, cap));
        // The record is untouched here, so the text collected so far remains valid and still has
        // to be freed.
        if (!p) {
            va_end(ap2);
            return PFM_ERR_NOMEM;
        }
        rec->text = p;
        rec->cap = cap;
    }
    // Writing starts at len, over the old closing zero, so the pieces join into one text.
    std::vsnprintf(rec->text + rec->len, rec->cap - rec->len, format, ap2);
    va_end(ap2);
    rec->len += static_cast<size_t>(n);
    return PFM_OK;
}

void pfm__str_free_sprintf(pfm_sprintf_rec *rec)
{
    if (!rec)
        return;
    PFM_FREE(rec->text);
    // Clearing the fields makes a second free harmless and lets the record be filled again.
    rec->text = nullptr;
    rec->len = rec->cap = 0;
}

static const char b64chars[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int pfm__str_encode64(const void *data, char **text, int len)
{
    if (!text || len < 0 || (len > 0 && !data))
        return PFM_ERR_ARG;
    *text = nullptr;
    const unsigned char *in = static_cast<const unsigned char *>(data);
    size_t n = static_cast<size_t>(len);
    // Each started group of 3 bytes takes 4 characters, plus the closing zero: 4 bytes need (4 +
    // 2) / 3 * 4 + 1 = 9.
    char *out = static_cast<char *>(PFM_MALLOC((n + 2) / 3 * 4 + 1));
    if (!out)
        return PFM_ERR_NOMEM;
    size_t o = 0;
    for (size_t i = 0; i < n; i += 3) {
        // Three bytes are packed into 24 bits and read out as four 6-bit indexes. "Ma" gives
        // 0x4D6100, so the indexes are 19, 22 and 4, and the text is "TWE=" with '=' for the
        // absent third byte.
        unsigned v = in[i] << 16;
        if (i + 1 < n)
            v |= in[i + 1] << 8;
        if (i + 2 < n)
            v |= in[i + 2];
        out[o++] = b64chars[(v >> 18) & 63];
        out[o++] = b64chars[(v >> 12) & 63];
        out[o++] = i + 1 < n ? b64chars[(v >> 6) & 63] : '=';
        out[o++] = i + 2 < n ? b64chars[v & 63] : '=';
    }
    out[o] = '\0';
    *text = out;
    return PFM_OK;
}

int pfm__str_decode64(const char *text, void **buffer, int len, int *out_len)
{
    if (!buffer || !out_len || len < 0 || (len > 0 && !text))
        return PFM_ERR_ARG;
    *buffer = nullptr;
    *out_len = 0;
    std::string bytes;
    unsigned v = 0;
    int bits = 0;
    int pad = 0;
    for (int i = 0; i < len; ++i) {
        char c = text[i];
        if (c == '\0')
            break;
        if (std::isspace(static_cast<unsigned char>(c)))
            continue;
        if (c == '=') {
            ++pad;
            continue;
        }
        const char *p = std::strchr(b64chars, c);
        // Once a '=' has been seen, only further '=' characters or blanks may follow.
        if (!p || pad)
            return PFM_ERR_BASE64;
        // Bits shifted out at the top of v do no harm, as only the lowest ones are still needed.
        // For "TWE=", W brings bits to 12 and yields 0x4D, E brings it to 10 and yields 0x61, and
        // the last 2 bits are dropped.
        v = (v << 6) | static_cast<unsigned>(p - b64chars);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<char>((v >> bits) & 0xff));
        }
    }
    if (pad > 2)
        return PFM_ERR_BASE64;
    // The extra byte holds a closing zero, so decoded text can be used as a C string; out_len does
    // not count it.
    char *out = static_cast<char *>(PFM_MALLOC(bytes.size() + 1));
    if (!out)
        return PFM_ERR_NOMEM;
    std::memcpy(out, bytes.data(), bytes.size());
    out[bytes.size()] = '\0';
    *buffer = out;
    *out_len = static_cast<int>(bytes.size());
    return PFM_OK;
}

const char *pfm__str_conv_date(time_t t, int, int)
{
    // Each thread has its own buffer, and the next call in the same thread overwrites it. Copy the
    // result before asking for another date.
    static thread_local char buf[32];
    struct tm tmv;
    localtime_r(&t, &tmv);
    std::strftime(buf, sizeof buf, "%Y-%m-%d", &tmv);
    return buf;
}

const char *pfm__str_conv_time(time_t t, int)
{
    static thread_local char buf[32];
    struct tm tmv;
    // The time is shown in the local time zone of the process.
    localtime_r(&t, &tmv);
    std::strftime(buf, sizeof buf, "%H:%M:%S", &tmv);
    return buf;
}
}
