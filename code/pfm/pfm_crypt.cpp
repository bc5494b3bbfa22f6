// Buffer encryption: AES-256-GCM under a key derived with HKDF-SHA256 from
// the installed key data and the key name. Output frame:
//   "PFMC" | version 1 | nonce (12) | ciphertext | tag (16)
// Anything without that frame, a wrong key or changed bytes fail to decrypt.
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/kdf.h>
#include <openssl/rand.h>

#include "pfm.h"
#include "pfm_test.h"

namespace {
constexpr unsigned char magic[4] = {'P', 'F', 'M', 'C'};
constexpr unsigned char version = 1;
constexpr size_t header_len = 5;
constexpr size_t nonce_len = 12;
constexpr size_t tag_len = 16;

// Guards the key variables below. The cipher work runs outside it, on a copy of the derived key.
std::mutex key_mutex;
std::vector<unsigned char> keydata;
// The last derived key and the name it was derived for: derivation runs again
// only when the key data or the name changes.
std::array<unsigned char, 32> derived_key{};
std::string derived_name;
bool derived = false;
long derivations = 0;

// Call with key_mutex held. Clearing the flag is what stops derive_key from handing out the old
// key.
void forget_derived_key()
{
    OPENSSL_cleanse(derived_key.data(), derived_key.size());
    derived_name.clear();
    derived = false;
}

struct CtxFree {
    void operator()(EVP_CIPHER_CTX *c) const { EVP_CIPHER_CTX_free(c); }
};
struct PkeyCtxFree {
    void operator()(EVP_PKEY_CTX *c) const { EVP_PKEY_CTX_free(c); }
};

// Derives the cipher key; wiped by the caller.
bool derive_key(const char *key_name, std::array<unsigned char, 32> &key)
{
    std::lock_guard<std::mutex> lock(key_mutex);
    // Without installed key data, or with a null or empty name, there is nothing to derive from;
    // the callers turn this into PFM_ERR_NOKEY.
    if (keydata.size() != PFM_CYPH_KEYDATA_LEN || !key_name || !*key_name)
        return false;
    if (derived && derived_name == key_name) {
        key = derived_key;
        return true;
    }
    // The key data is the HKDF input, the name its salt and the fixed text its info, so different
    // names lead to different keys. 13 is the length of that text without its terminator. Changing
    // any of these makes existing frames undecryptable.
    std::unique_ptr<EVP_PKEY_CTX, PkeyCtxFree> pctx(EVP_PKEY_CTX_new_id(EVP_PKEY_HKDF, nullptr));
    if (!pctx || EVP_PKEY_derive_init(pctx.get()) <= 0 ||
        EVP_PKEY_CTX_set_hkdf_md(pctx.get(), EVP_sha256()) <= 0 ||
        EVP_PKEY_CTX_set1_hkdf_key(pctx.get(), keydata.data(), static_cast<int>(keydata.size())) <=
            0 ||
        EVP_PKEY_CTX_set1_hkdf_salt(pctx.get(), reinterpret_cast<const unsigned char *>(key_name),
                                    static_cast<int>(std::strlen(key_name))) <= 0 ||
        EVP_PKEY_CTX_add1_hkdf_info(pctx.get(),
                                    reinterpret_cast<const unsigned char *>("pfm buffer v1"), 13) <=
            0)
        return false;
    ++derivations;
    size_t len = key.size();
    if (EVP_PKEY_derive(pctx.get(), key.data(), &len) <= 0 || len != key.size())
        return false;
    // Stored only after full success, so a failed derivation is not reused by later calls.
    derived_key = key;
    derived_name = key_name;
    derived = true;
    return true;
}

// Holds a reference, so it must be declared after the key it wipes: it then runs before the key
// goes away, on every return path.
struct KeyWipe {
    std::array<unsigned char, 32> &key;
    ~KeyWipe() { OPENSSL_cleanse(key.data(), key.size()); }
};
}  // namespace

extern "C" {

long pfm_test_key_derivations(void)
{
    std::lock_guard<std::mutex> lock(key_mutex);
    return derivations;
}

int pfm__cyph_set_keydata(const void *blob, int len)
{
    if (!blob || len != PFM_CYPH_KEYDATA_LEN) {
        // the key already installed stays
        pfm__log_write("ERROR", "Key data refused: it must hold %d bytes, not %d\n",
                       PFM_CYPH_KEYDATA_LEN, blob ? len : 0);
        return PFM_ERR_ARG;
    }
    std::lock_guard<std::mutex> lock(key_mutex);
    const unsigned char *p = static_cast<const unsigned char *>(blob);
    if (keydata.size() == static_cast<size_t>(len) &&
        CRYPTO_memcmp(keydata.data(), p, keydata.size()) == 0)
        return PFM_OK;  // unchanged: the derived key stays
    // Done under the same lock as the change of key data, so no caller can get a key derived from
    // the old data afterwards.
    forget_derived_key();
    if (!keydata.empty())
        OPENSSL_cleanse(keydata.data(), keydata.size());
    keydata.assign(p, p + len);
    return PFM_OK;
}

int pfm__cyph_encrypt_buffer(const void *data, int len, const char *key_name, void **out,
                             int *out_len)
{
    // A zero length passes, even with null data. A refusal here leaves the outputs untouched;
    // later failures leave them null and 0.
    if (!out || !out_len || len < 0 || (len > 0 && !data))
        return PFM_ERR_ARG;
    *out = nullptr;
    *out_len = 0;
    std::array<unsigned char, 32> key{};
    KeyWipe wipe{key};
    if (!derive_key(key_name, key))
        return PFM_ERR_NOKEY;
    // The frame is 33 bytes longer than the input: 100 bytes of data give 133.
    size_t total = header_len + nonce_len + static_cast<size_t>(len) + tag_len;
    // Plain malloc rather than the platform's memory functions, since the caller releases the
    // block with free.
    unsigned char *buf = static_cast<unsigned char *>(std::malloc(total));
    if (!buf)
        return PFM_ERR_NOMEM;
    std::memcpy(buf, magic, 4);
    buf[4] = version;
    unsigned char *nonce = buf + header_len;
    unsigned char *ct = nonce + nonce_len;
    std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx(EVP_CIPHER_CTX_new());
    int n = 0, fin = 0;
    // The order matters. The header goes in first with no output buffer, which makes it
    // authenticated but not encrypted, and the tag exists only after the final step. The nonce
    // must be fresh for each call, because GCM loses its protection when one repeats under the
    // same key. The data call overwrites the n of the header call, so ct + n is the end of the
    // ciphertext.
    bool ok = ctx && RAND_bytes(nonce, nonce_len) == 1 &&
              EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce) == 1 &&
              EVP_EncryptUpdate(ctx.get(), nullptr, &n, buf, header_len) == 1 &&
              EVP_EncryptUpdate(ctx.get(), ct, &n, static_cast<const unsigned char *>(data), len) ==
                  1 &&
              EVP_EncryptFinal_ex(ctx.get(), ct + n, &fin) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, tag_len, ct + len) == 1;
    if (!ok) {
        std::free(buf);
        return PFM_ERR_CRYPT;
    }
    *out = buf;
    *out_len = static_cast<int>(total);
    return PFM_OK;
}

int pfm__cyph_decrypt_buffer(const void *data, int len, const char *key_name, void **out,
                             int *out_len)
{
    if (!out || !out_len || len < 0 || (len > 0 && !data))
        return PFM_ERR_ARG;
    *out = nullptr;
    *out_len = 0;
    const unsigned char *in = static_cast<const unsigned char *>(data);
    // The length test comes first and also covers null data, so bytes are read only when a whole
    // frame can be present. A bad frame is reported before the key is looked up.
    if (static_cast<size_t>(len) < header_len + nonce_len + tag_len ||
        std::memcmp(in, magic, 4) != 0 || in[4] != version)
        return PFM_ERR_CRYPT;
    std::array<unsigned char, 32> key{};
    KeyWipe wipe{key};
    if (!derive_key(key_name, key))
        return PFM_ERR_NOKEY;
    const unsigned char *nonce = in + header_len;
    const unsigned char *ct = nonce + nonce_len;
    int ct_len = len - static_cast<int>(header_len + nonce_len + tag_len);
    // Asks for at least 1 byte, because malloc(0) may return null and an empty result would then
    // be reported as lack of memory.
    unsigned char *buf = static_cast<unsigned char *>(std::malloc(ct_len > 0 ? ct_len : 1));
    if (!buf)
        return PFM_ERR_NOMEM;
    std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx(EVP_CIPHER_CTX_new());
    unsigned char tag[tag_len];
    std::memcpy(tag, ct + ct_len, tag_len);
    int n = 0, fin = 0;
    // The header must be fed in as it was during encryption, and the tag must be set before the
    // final step, which compares it.
    bool ok = ctx &&
              EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce) == 1 &&
              EVP_DecryptUpdate(ctx.get(), nullptr, &n, in, header_len) == 1 &&
              EVP_DecryptUpdate(ctx.get(), buf, &n, ct, ct_len) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, tag_len, tag) == 1 &&
              EVP_DecryptFinal_ex(ctx.get(), buf + n, &fin) == 1;
    if (!ok) {
        // Decrypted bytes are written before the tag has been checked, so a failure wipes them
        // instead of leaving them in freed memory.
        OPENSSL_cleanse(buf, ct_len > 0 ? ct_len : 1);
        std::free(buf);
        return PFM_ERR_CRYPT;
    }
    *out = buf;
    *out_len = ct_len;
    return PFM_OK;
}
}
