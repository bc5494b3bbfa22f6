// Reply payload decoding: decryption, gzip and the plain text. First byte:
// 0 the input is the payload as received, 1 the input is encrypted first
// (so that the decrypted bytes reach gzip), 2 gunzip alone.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "fuzz_common.h"
#include "pfm.h"
#include "zel_wsa_internal.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::quiet_and_keyed();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > (1u << 20))
        return 0;
    const uint8_t mode = data[0] % 3;
    const void *payload = data + 1;
    int length = static_cast<int>(size - 1);
    void *cipher = nullptr;
    if (mode == 1) {
        if (zel_wsa_install_key() != 0)
            std::abort();
        int cipher_len = 0;
        if (pfm__cyph_encrypt_buffer(payload, length, zel_wsa_key_name(), &cipher, &cipher_len) !=
            0)
            std::abort();
        payload = cipher;
        length = cipher_len;
    }
    char *text = nullptr;
    int text_length = -1;
    const int status = mode == 2 ? zel_wsa_gunzip(payload, length, &text, &text_length)
                                 : zel_wsa_decode_reply(payload, length, &text, &text_length);
    if (status == 0 && text) {
        if (text_length < 0 || text[text_length] != '\0')
            __builtin_trap();
        // a plain payload comes back as it was
        if (mode == 1 && !pfm__compress_gzbuffer_check(data + 1, static_cast<int>(size - 1)) &&
            (text_length != static_cast<int>(size - 1) || std::memcmp(text, data + 1, size - 1)))
            __builtin_trap();
    }
    PFM_FREE(text);
    std::free(cipher);
    zel_wsa_clear_raw_reply();
    return 0;
}
