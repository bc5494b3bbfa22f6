// Reply payloads: the last raw reply, gunzip, decoding of direct-mode
// payloads, and the identity encryption of the client values.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include <zlib.h>

#include "zel_kdr_status.h"
#include "zel_reply_bounds.h"
#include "zel_wsa_internal.h"

namespace {
// Holds the newest payload given to zel_wsa_decode_reply, so zel__wsa_get_raw_data has to be
// called before the next reply is decoded. data is owned here and stays null while length is 0.
struct RawReply {
    char *data = nullptr;
    int length = 0;
    bool lost = false;  // the last payload could not be kept
} last_raw_reply;

// Key material of the installation, read once from the settings.
struct KeyMaterial {
    // loaded says that a read was tried, ok that it succeeded; blob and name are filled only when
    // ok is true.
    bool loaded = false;
    bool ok = false;
    std::vector<unsigned char> blob;
    std::string name;
} key_material;

constexpr size_t kKeyNameLength = 15;

int load_key_material()
{
    if (key_material.loaded)
        return key_material.ok ? ZEL_OK : PFM_ERR_NOKEY;
    // Set before the work, so a failure below is remembered too: later calls return PFM_ERR_NOKEY
    // without reading the settings again, until zel_wsa_reload_key_settings resets the record.
    key_material.loaded = true;
    std::string path;
    // An empty KDR_SERVICE_KEY_FILE counts as unset and leads to the default path.
    if (const char *v = std::getenv("KDR_SERVICE_KEY_FILE"); v && *v)
        path = v;
    else
        path = std::string(pfm__kulva_get_epath()) + "/all/certificate/kdr_identity.key";
    const char *name = std::getenv("KDR_SERVICE_KEY_NAME");
    if (!name || std::strlen(name) == 0) {
        pfm__log_write("ERROR", "KDR_SERVICE_KEY_NAME is not set: no key for the client identity");
        return PFM_ERR_NOKEY;
    }
    if (std::strlen(name) != kKeyNameLength) {
        pfm__log_write("ERROR", "KDR_SERVICE_KEY_NAME must be %d characters long (it has %d)",
                       static_cast<int>(kKeyNameLength), static_cast<int>(std::strlen(name)));
        return PFM_ERR_NOKEY;
    }
    FILE *f = pfm__fs_fopen(path.c_str(), "rb", __FILE__, __LINE__);
    if (!f) {
        pfm__log_write("ERROR", "Unable to open the key file - %s", path.c_str());
        return PFM_ERR_NOKEY;
    }
    // The buffer is one byte larger than a key so that a longer file shows: it gives n =
    // PFM_CYPH_KEYDATA_LEN + 1 and is refused, where an exact buffer would take its first bytes as
    // a key.
    std::vector<unsigned char> blob(PFM_CYPH_KEYDATA_LEN + 1);
    size_t n = std::fread(blob.data(), 1, blob.size(), f);
    pfm__fs_fclose(f, __FILE__, __LINE__);
    if (n != PFM_CYPH_KEYDATA_LEN) {
        pfm__log_write("ERROR", "The key file must hold %d bytes - %s", PFM_CYPH_KEYDATA_LEN,
                       path.c_str());
        return PFM_ERR_NOKEY;
    }
    // Drops the extra byte, because zel_wsa_install_key passes blob.size() on as the key length.
    blob.resize(PFM_CYPH_KEYDATA_LEN);
    key_material.blob = std::move(blob);
    key_material.name = name;
    key_material.ok = true;
    return ZEL_OK;
}
}  // namespace

// Forgets the key, its name and any remembered failure; the next install reads the environment and
// the key file afresh.
void zel_wsa_reload_key_settings()
{
    key_material = KeyMaterial();
}

// Reads the settings on the first call and hands the key bytes to the cipher layer on each call.
// Decoding and encrypting both run it before they use zel_wsa_key_name.
int zel_wsa_install_key()
{
    ZEL_PASS(load_key_material());
    ZEL_PASS(pfm__cyph_set_keydata(key_material.blob.data(),
                                   static_cast<int>(key_material.blob.size())));
    return ZEL_OK;
}

// Empty until a load has succeeded, so install the key first. The pointer belongs to key_material
// and must not be kept across a reload.
const char *zel_wsa_key_name() { return key_material.name.c_str(); }

void zel_wsa_clear_raw_reply()
{
    PFM_FREE(last_raw_reply.data);
    last_raw_reply.data = nullptr;
    last_raw_reply.length = 0;
    last_raw_reply.lost = false;
}

// Copies the payload, which stays the caller's. A null or empty payload still clears the previous
// reply, so old data cannot pass for the newest.
void zel_wsa_keep_raw_reply(const void *payload, int length)
{
    zel_wsa_clear_raw_reply();
    if (!payload || length < 1)
        return;
    // The 100 extra bytes are zero, so text in the copy is terminated; length does not count them.
    char *copy = static_cast<char *>(PFM_CALLOC(static_cast<size_t>(length) + 100, 1));
    if (!copy) {
        // the operation goes on; the raw data call reports the loss
        last_raw_reply.lost = true;
        zel_wsa_internal_failure("copy != nullptr", __FILE__, __LINE__);
        return;
    }
    std::memcpy(copy, payload, static_cast<size_t>(length));
    last_raw_reply.data = copy;
    last_raw_reply.length = length;
}

// The caller owns the copy, which has exactly length bytes and no terminator. A length of 0 or
// less gives null and ZEL_OK, without a look at source.
int zel_wsa_copy_buffer(void **copy, const void *source, int length)
{
    ZEL_CHECK(zel_valid(copy), ZEL_NO_MEMORY);
    *copy = nullptr;
    if (length > 0) {
        ZEL_CHECK(source != nullptr, ZEL_BAD_ARG);
        void *p = PFM_CALLOC(static_cast<size_t>(length), 1);
        ZEL_CHECK(p != nullptr, ZEL_NO_MEMORY);
        std::memcpy(p, source, static_cast<size_t>(length));
        *copy = p;
    }
    return ZEL_OK;
}

namespace {
enum class Inflated { whole, damaged, too_long };

// The uncompressed size of every member of the gzip data together (the
// trailer records the last member's only); damaged when the data is damaged
// or the total passes what deflate can produce from it or
// kZelMaxInflatedBytes; too_long as soon as it passes max_length (when not 0).
Inflated gzip_total_size(const void *data, int length, std::size_t max_length, int *size)
{
    const std::uint64_t bound =
        std::min<std::uint64_t>(std::uint64_t(length) * 1032u, kZelMaxInflatedBytes);
    z_stream zs{};
    if (inflateInit2(&zs, 16 + MAX_WBITS) != Z_OK)
        return Inflated::damaged;
    struct End {
        z_stream &zs;
        ~End() { inflateEnd(&zs); }
    } end{zs};
    zs.next_in = const_cast<Bytef *>(static_cast<const Bytef *>(data));
    zs.avail_in = static_cast<uInt>(length);
    unsigned char scratch[16384];
    std::uint64_t total = 0;
    for (;;) {
        zs.next_out = scratch;
        zs.avail_out = sizeof scratch;
        int rc = inflate(&zs, Z_NO_FLUSH);
        total += sizeof scratch - zs.avail_out;
        if (max_length != 0 && total > max_length)
            return Inflated::too_long;
        if (total > bound)
            return Inflated::damaged;
        if (rc == Z_STREAM_END) {
            if (zs.avail_in == 0)
                break;
            if (inflateReset(&zs) != Z_OK)
                return Inflated::damaged;
        } else if (rc != Z_OK || (zs.avail_in == 0 && zs.avail_out != 0)) {
            return Inflated::damaged;
        }
    }
    *size = static_cast<int>(total);
    return Inflated::whole;
}

int refuse_too_long(std::size_t max_length)
{
    pfm__log_write("ERROR", "Reply payload inflates to more than %zu bytes; refused", max_length);
    return KDR_BAD_ARG;
}
}  // namespace

// Sizes the buffer by the recorded size first and measures the data only if that read fails. On
// success the caller owns *text, which is terminated; on failure *text stays null. A max_length of
// 0 means no limit.
int zel_wsa_gunzip(const void *data, int length, char **text, int *text_length,
                   std::size_t max_length)
{
    ZEL_CHECK(zel_valid(data) && zel_valid(text) && zel_valid(text_length), ZEL_BAD_ARG);
    *text = nullptr;
    *text_length = 0;
    int size = 0;
    ZEL_PASS(pfm__compress_gzbuffer_orig_size(data, length, &size));
    // Refuses before allocating when the recorded size alone passes the limit.
    if (max_length != 0 && static_cast<std::size_t>(size) > max_length)
        return refuse_too_long(max_length);
    char *buffer = static_cast<char *>(PFM_MALLOC(static_cast<size_t>(size) + 100));
    ZEL_CHECK(buffer != nullptr, ZEL_NO_MEMORY);
    int produced = 0;
    // The read may fill size + 99 of the size + 100 bytes, which leaves one for the terminator.
    int status = pfm__compress_read_gzbuffer(data, length, size + 99, buffer, &produced);
    if (status != 0) {
        int total = 0;
        const Inflated inflated = gzip_total_size(data, length, max_length, &total);
        if (inflated == Inflated::too_long) {
            PFM_FREE(buffer);
            return refuse_too_long(max_length);
        }
        // Members of 1000 and 200 bytes record 200, so the first buffer offers 299 bytes; the
        // measured total of 1200 gives a second try with room for both. A total no larger than
        // size means that room was not the problem, and the first status stands.
        if (inflated == Inflated::whole && total > size) {
            // several members: the buffer holds all of them
            PFM_FREE(buffer);
            buffer = static_cast<char *>(PFM_MALLOC(static_cast<size_t>(total) + 100));
            ZEL_CHECK(buffer != nullptr, ZEL_NO_MEMORY);
            status = pfm__compress_read_gzbuffer(data, length, total + 99, buffer, &produced);
        }
    }
    if (status != 0) {
        PFM_FREE(buffer);
        pfm__log_status_check(__FILE__, __LINE__);
        return status;
    }
    // Needed although the recorded size passed: members of 50 and 200 bytes record 200, yet their
    // 250 bytes fit into the 299 on offer and would slip past a limit of 240.
    if (max_length != 0 && static_cast<std::size_t>(produced) > max_length) {
        PFM_FREE(buffer);
        return refuse_too_long(max_length);
    }
    buffer[produced] = '\0';
    *text = buffer;
    *text_length = produced;
    return ZEL_OK;
}

// Keeps the raw payload, tries to decrypt it, then gunzips or copies the outcome. The caller owns
// *result. An empty payload is no error: it gives null, length 0 and ZEL_OK.
int zel_wsa_decode_reply(const void *payload, int length, char **result, int *result_length,
                         std::size_t max_length)
{
    ZEL_CHECK(zel_valid(result) && zel_valid(result_length), ZEL_BAD_ARG);
    // Done before any decoding, so the raw reply can be fetched even when the steps below fail.
    zel_wsa_keep_raw_reply(payload, length);
    *result = nullptr;
    *result_length = 0;
    if (!payload || length < 1)
        return ZEL_OK;
    ZEL_PASS(zel_wsa_install_key());

    // decryption failing means a plain payload
    void *plain = nullptr;
    int plain_len = 0;
    bool decrypted = pfm__cyph_decrypt_buffer(payload, length, zel_wsa_key_name(), &plain,
                                              &plain_len) == 0;
    // Frees the decrypted buffer on each return below; it holds null when the caller's own payload
    // is used, which must not be freed here.
    struct Plain {
        void *p;
        ~Plain() { std::free(p); }
    } plain_guard{decrypted ? plain : nullptr};
    const void *outcome = decrypted ? plain : payload;
    int outcome_len = decrypted ? plain_len : length;
    // Reached with 0 only if decryption succeeded but gave no bytes.
    ZEL_CHECK(outcome_len > 0, ZEL_BAD_ARG);

    if (pfm__compress_gzbuffer_check(outcome, outcome_len)) {
        ZEL_PASS(zel_wsa_gunzip(outcome, outcome_len, result, result_length, max_length));
        return ZEL_OK;
    }
    // Data that is not gzip is copied, since outcome is freed by the guard or belongs to the
    // caller; the extra byte is for the terminator.
    char *text = static_cast<char *>(PFM_MALLOC(static_cast<size_t>(outcome_len) + 1));
    ZEL_CHECK(text != nullptr, ZEL_NO_MEMORY);
    std::memcpy(text, outcome, static_cast<size_t>(outcome_len));
    text[outcome_len] = '\0';
    *result = text;
    *result_length = outcome_len;
    return ZEL_OK;
}

// Encrypts with the installed key and returns the result in base64, owned by the caller. A null
// text is encrypted as an empty one.
int zel_wsa_encrypt_text(const char *text, char **encrypted)
{
    ZEL_CHECK(zel_valid(encrypted), ZEL_BAD_ARG);
    *encrypted = nullptr;
    ZEL_PASS(zel_wsa_install_key());
    const char *t = text ? text : "";
    void *cipher = nullptr;
    int cipher_len = 0;
    ZEL_PASS(pfm__cyph_encrypt_buffer(t, static_cast<int>(std::strlen(t)), zel_wsa_key_name(),
                                      &cipher, &cipher_len));
    char *b64 = nullptr;
    int status = pfm__str_encode64(cipher, &b64, cipher_len);
    // Freed before the status is looked at, so a failed encoding does not leak it.
    std::free(cipher);
    if (status != 0) {
        pfm__log_status_check(__FILE__, __LINE__);
        return status;
    }
    ZEL_CHECK(b64 != nullptr, ZEL_BAD_ARG);
    *encrypted = b64;
    return ZEL_OK;
}

// Joins the current date and time with a space and encrypts the text; the caller owns *stamp.
int zel_wsa_time_stamp(char **stamp)
{
    ZEL_CHECK(zel_valid(stamp), ZEL_BAD_ARG);
    *stamp = nullptr;
    std::time_t now = std::time(nullptr);
    std::string text = std::string(pfm__str_conv_date(now, 4, 1)) + " " +
                       pfm__str_conv_time(now, 4);
    ZEL_PASS(zel_wsa_encrypt_text(text.c_str(), stamp));
    return ZEL_OK;
}

// Hands out a copy that the caller owns, so later replies do not disturb it. When no reply is
// kept, it gives null, length 0 and ZEL_OK.
extern "C" int zel__wsa_get_raw_data(void **data, int *len)
{
    ZEL_CHECK(zel_valid(data) && zel_valid(len), ZEL_BAD_ARG);
    // Separates a reply that was lost from one that was empty, as both leave data null.
    if (last_raw_reply.lost) {
        pfm__log_write("ERROR", "The last reply could not be kept for lack of memory");
        *data = nullptr;
        *len = 0;
        return ZEL_NO_MEMORY;
    }
    ZEL_PASS(zel_wsa_copy_buffer(data, last_raw_reply.data, last_raw_reply.length));
    *len = last_raw_reply.length;
    return ZEL_OK;
}
