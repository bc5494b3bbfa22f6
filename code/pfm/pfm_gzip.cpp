// gzip buffers over zlib. Decompression is bounded by the caller's capacity
// and never truncates: a stream that does not fit, ends early, is damaged or
// disagrees with its trailer fails.
#include <climits>
#include <cstdint>
#include <cstring>

#include <zlib.h>

#include "pfm.h"

namespace {
// deflate cannot expand data by more than about 1032:1
constexpr std::uint64_t max_ratio = 1032;
// largest uncompressed size accepted from a gzip trailer
constexpr std::uint64_t max_orig_size = 1u << 30;

bool has_gzip_magic(const unsigned char *p, size_t n)
{
    return n >= 3 && p[0] == 0x1f && p[1] == 0x8b && p[2] == 8;
}

struct Inflater {
    z_stream zs{};
    // Keeps the destructor from ending a stream that was not set up.
    bool ok = false;
    // Adding 16 to the window bits makes zlib expect a gzip wrapper.
    Inflater() { ok = inflateInit2(&zs, 16 + MAX_WBITS) == Z_OK; }
    ~Inflater()
    {
        if (ok)
            inflateEnd(&zs);
    }
};
}  // namespace

extern "C" {

int pfm__compress_gzbuffer_check(const void *data, int len)
{
    // 18 bytes is the smallest gzip wrapper, 10 of header and 8 of trailer. The result is 1 or 0,
    // not a status code, and says nothing about the data in between.
    if (!data || len < 18)
        return 0;
    return has_gzip_magic(static_cast<const unsigned char *>(data), static_cast<size_t>(len)) ? 1
                                                                                             : 0;
}

int pfm__compress_write_gzbuffer(int level, const void *data, int len, int capacity, void *out,
                                 int *out_len)
{
    if (!out || !out_len || len < 0 || capacity < 0 || (len > 0 && !data))
        return PFM_ERR_ARG;
    *out_len = 0;
    z_stream zs{};
    if (deflateInit2(&zs, level < 0 ? Z_DEFAULT_COMPRESSION : level, Z_DEFLATED, 16 + MAX_WBITS,
                     8, Z_DEFAULT_STRATEGY) != Z_OK)
        return PFM_ERR_GZIP;
    zs.next_in = const_cast<Bytef *>(static_cast<const Bytef *>(data));
    zs.avail_in = static_cast<uInt>(len);
    zs.next_out = static_cast<Bytef *>(out);
    zs.avail_out = static_cast<uInt>(capacity);
    // This one call must take all the input. When the output does not fit, the result is not
    // Z_STREAM_END and the function fails with *out_len at 0, though out may be partly written.
    int rc = deflate(&zs, Z_FINISH);
    int produced = static_cast<int>(zs.total_out);
    deflateEnd(&zs);
    if (rc != Z_STREAM_END)
        return PFM_ERR_GZIP;
    *out_len = produced;
    return PFM_OK;
}

int pfm__compress_gzbuffer_orig_size(const void *data, int len, int *size)
{
    if (!size)
        return PFM_ERR_ARG;
    *size = 0;
    if (!pfm__compress_gzbuffer_check(data, len))
        return PFM_ERR_GZIP;
    const unsigned char *t = static_cast<const unsigned char *>(data) + len - 4;
    // The last four bytes hold the size, low byte first: 00 04 00 00 gives 1024.
    std::uint64_t isize = std::uint64_t(t[0]) | std::uint64_t(t[1]) << 8 |
                          std::uint64_t(t[2]) << 16 | std::uint64_t(t[3]) << 24;
    // A 20-byte buffer may claim at most 20640 bytes. The product is computed in 64 bits so that
    // it cannot overflow, and the fixed cap keeps the result within int.
    if (isize > std::uint64_t(len) * max_ratio || isize > max_orig_size)
        return PFM_ERR_GZIP;
    *size = static_cast<int>(isize);
    return PFM_OK;
}

int pfm__compress_read_gzbuffer(const void *data, int len, int capacity, void *out, int *out_len)
{
    if (!out_len)
        return PFM_ERR_ARG;
    *out_len = 0;
    if (!data || !out || len <= 0 || capacity < 0)
        return PFM_ERR_ARG;
    if (!pfm__compress_gzbuffer_check(data, len))
        return PFM_ERR_GZIP;
    Inflater inf;
    if (!inf.ok)
        return PFM_ERR_GZIP;
    z_stream &zs = inf.zs;
    Bytef *const begin = static_cast<Bytef *>(out);
    Bytef *const end = begin + capacity;
    zs.next_in = const_cast<Bytef *>(static_cast<const Bytef *>(data));
    zs.avail_in = static_cast<uInt>(len);
    zs.next_out = begin;
    zs.avail_out = static_cast<uInt>(capacity);
    for (;;) {
        int rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_STREAM_END && rc != Z_OK && rc != Z_BUF_ERROR)
            return PFM_ERR_GZIP;  // damaged
        // The data may fit exactly while the trailer is still unread. With a capacity of 10, a
        // 10-byte stream leaves the probe unwritten and can end normally; an 11-byte one fills it
        // and fails.
        if (rc != Z_STREAM_END && zs.avail_out == 0) {
            // buffer full: one probe byte tells whether more output follows
            unsigned char probe;
            zs.next_out = &probe;
            zs.avail_out = 1;
            rc = inflate(&zs, Z_NO_FLUSH);
            bool wrote = zs.avail_out == 0;
            // Back to the real end of the buffer, or the length taken after the loop would be
            // measured to the probe.
            zs.next_out = end;
            zs.avail_out = 0;
            if (wrote)
                return PFM_ERR_GZIP;  // larger than the capacity
            if (rc != Z_STREAM_END && rc != Z_OK && rc != Z_BUF_ERROR)
                return PFM_ERR_GZIP;
        }
        // inflateReset leaves the output position alone, so the data of a further member is
        // appended to what is already there.
        if (rc == Z_STREAM_END) {
            if (zs.avail_in == 0)
                break;
            // another gzip member may follow; anything else is damage
            if (!has_gzip_magic(zs.next_in, zs.avail_in) || inflateReset(&zs) != Z_OK)
                return PFM_ERR_GZIP;
            continue;
        }
        // Z_BUF_ERROR means no progress was possible, and used-up input without Z_STREAM_END means
        // the stream has no end; going on would loop without progress.
        if (rc == Z_BUF_ERROR || zs.avail_in == 0)
            return PFM_ERR_GZIP;  // cut short
    }
    *out_len = static_cast<int>(zs.next_out - begin);
    return PFM_OK;
}
}
