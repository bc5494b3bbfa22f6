// Decoding of reply payloads: time per megabyte and allocations per payload,
// for gzip payloads as received and encrypted in the direct mode. A payload
// is handled in whole buffers: the raw reply copy, one working copy for the
// decryption and one output buffer sized once.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "pfm.h"
#include "pfm_test.h"
#include "zel_wsa_internal.h"

namespace {
// Each element is under 50 bytes at these sizes, so the margin of 64 leaves room for the closing
// tag as well and the result ends a little below size. Callers take the real length from the
// string.
std::string make_document(size_t size)
{
    std::string s = "<parts>";
    for (int i = 0; s.size() + 64 < size; ++i)
        s += "<part mcode=\"M" + std::to_string(i % 977) + "\" mpn=\"P" + std::to_string(i) +
             "\" pins=\"" + std::to_string(i % 64) + "\"/>";
    return s + "</parts>";
}

std::string gzip(const std::string &plain)
{
    // The extra 1024 bytes cover the gzip framing and input that does not shrink; len then trims
    // the buffer to the stream.
    std::string out(plain.size() + 1024, '\0');
    int len = 0;
    pfm__compress_write_gzbuffer(-1, plain.data(), static_cast<int>(plain.size()),
                                 static_cast<int>(out.size()), &out[0], &len);
    out.resize(static_cast<size_t>(len));
    return out;
}

void run(const char *what, const std::string &payload, size_t plain_size)
{
    const int rounds = 20;
    // Both counters start before the first round, without a warm-up, so the averages include the
    // first decode and the release of each output.
    long allocs_before = pfm_test_alloc_count();
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < rounds; ++i) {
        char *out = nullptr;
        int len = 0;
        // A round counts when the status is zero and the length equals the plain document's;
        // otherwise the program ends without printing a figure.
        if (zel_wsa_decode_reply(payload.data(), static_cast<int>(payload.size()), &out, &len) !=
                0 ||
            static_cast<size_t>(len) != plain_size) {
            std::fprintf(stderr, "%s: decoding failed\n", what);
            std::exit(1);
        }
        PFM_FREE(out);
    }
    double secs =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / rounds;
    double mb = static_cast<double>(plain_size) / (1024.0 * 1024.0);
    std::printf("%-22s %8.2f MB  %8.2f ms  %8.1f MB/s  %5.1f allocations\n", what, mb,
                secs * 1e3, mb / secs,
                static_cast<double>(pfm_test_alloc_count() - allocs_before) / rounds);
}
}  // namespace

int main()
{
    char dir[] = "/tmp/zelbench.XXXXXX";
    if (!mkdtemp(dir))
        return 1;
    std::string key = std::string(dir) + "/key";
    if (FILE *f = std::fopen(key.c_str(), "wb")) {
        std::vector<unsigned char> blob(PFM_CYPH_KEYDATA_LEN, 0x5a);
        std::fwrite(blob.data(), 1, blob.size(), f);
        std::fclose(f);
    }
    setenv("KDR_SERVICE_KEY_FILE", key.c_str(), 1);
    setenv("KDR_SERVICE_KEY_NAME", "BENCHKEYNAME001", 1);
    // The sizes are 64 KiB, 4 MiB and 32 MiB. The compressed text is built once per size, and the
    // encrypted run wraps those same gzip bytes, so the two rows differ by the decryption.
    for (size_t size : {size_t(64) << 10, size_t(4) << 20, size_t(32) << 20}) {
        std::string plain = make_document(size);
        std::string gz = gzip(plain);
        run("gzip", gz, plain.size());
        zel_wsa_install_key();
        void *enc = nullptr;
        int enc_len = 0;
        pfm__cyph_encrypt_buffer(gz.data(), static_cast<int>(gz.size()), zel_wsa_key_name(), &enc,
                                 &enc_len);
        run("encrypted gzip", std::string(static_cast<char *>(enc), static_cast<size_t>(enc_len)),
            plain.size());
        std::free(enc);
    }
    zel_wsa_clear_raw_reply();
    std::remove(key.c_str());
    // rmdir takes an empty directory, so the key file has to go first.
    rmdir(dir);
    return 0;
}
