// Reply payloads: raw reply copy, gunzip, decoding, identity encryption,
// time stamps, and the allocation-failure paths.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pfm_test.h"
#include "support.h"
#include "zel_wsa_internal.h"

namespace {
// Feeds encrypted, compressed and plain replies to the decoder and checks both the decoded text
// and the raw copy kept of the bytes as received. A payload is first copied, then the key is
// needed, then decryption and gunzip are applied where they fit. The raw copy and the installed
// key outlive a single call, so tests clear or replace them where an earlier value would matter.
// The allocation tests arm a hook that makes a chosen allocation fail, and then look at statuses,
// outputs and live blocks.
class Payload : public ::testing::Test {
protected:
    ScratchDir dir;
    // Only the key settings are prepared, without a library init; the key itself is installed when
    // a test or a decode needs it.
    void SetUp() override
    {
        clear_settings();
        install_test_key(dir);
        clear_log();
    }

    // Outputs start at values that no correct call leaves behind. An empty raw reply must come
    // back as null with length 0, and data that is returned belongs to the caller.
    std::string raw()
    {
        void *data = reinterpret_cast<void *>(0x1);  // not released by the call
        int len = -1;
        EXPECT_EQ(zel__wsa_get_raw_data(&data, &len), 0);
        std::string r = data ? std::string(static_cast<char *>(data), static_cast<size_t>(len))
                             : std::string();
        if (!data) {
            EXPECT_EQ(len, 0);
        }
        PFM_FREE(data);
        return r;
    }

    // Installs the key first, as the cipher layer encrypts only with key data in place, and uses
    // the configured key name so that decode can find it.
    static std::string encrypt(const std::string &plain)
    {
        EXPECT_EQ(zel_wsa_install_key(), 0);
        void *out = nullptr;
        int len = 0;
        EXPECT_EQ(pfm__cyph_encrypt_buffer(plain.data(), static_cast<int>(plain.size()),
                                           zel_wsa_key_name(), &out, &len),
                  0);
        std::string r(static_cast<char *>(out), static_cast<size_t>(len));
        // Cipher buffers are released with std::free, unlike the texts of the zel_wsa calls, which
        // go to PFM_FREE.
        std::free(out);
        return r;
    }

    struct Decoded {
        int status;
        std::string text;
        int length;
        bool terminated;
    };
    // Passes an empty payload as null with length 0. The output starts at address 1, so a decode
    // that failed without setting it to null would crash in the lines below.
    static Decoded decode(const std::string &payload)
    {
        char *out = reinterpret_cast<char *>(0x1);
        int len = -1;
        Decoded d{};
        d.status = zel_wsa_decode_reply(payload.empty() ? nullptr : payload.data(),
                                        static_cast<int>(payload.size()), &out, &len);
        d.length = len;
        if (out) {
            d.text.assign(out, static_cast<size_t>(len));
            // Reads one byte past the reported length: the decoder has to allocate room for a
            // terminator that the length does not count.
            d.terminated = out[len] == '\0';
        }
        PFM_FREE(out);
        return d;
    }
};

// Returns exactly n characters. For 1000 the loop runs until at least 992 are there, the resize
// cuts to 992, and the 8 characters of the closing tag complete it. The cut may split an element,
// which is harmless as nothing parses the text. n must be at least 8, or the unsigned subtraction
// wraps.
std::string doc(size_t n)
{
    std::string s = "<parts>";
    while (s.size() < n - 8)
        s += "<p id=\"" + std::to_string(s.size()) + "\"/>";
    s.resize(n - 8, ' ');
    return s + "</parts>";
}
}  // namespace

TEST_F(Payload, GunzipThousandBytes)
{
    std::string plain = doc(1000);
    std::string gz = gzip(plain);
    char *text = nullptr;
    int len = 0;
    ASSERT_EQ(zel_wsa_gunzip(gz.data(), static_cast<int>(gz.size()), &text, &len), 0);
    EXPECT_EQ(len, 1000);
    EXPECT_EQ(text[1000], '\0');
    EXPECT_EQ(std::string(text, 1000), plain);
    PFM_FREE(text);
    // A null buffer is refused even though the length claims 10 bytes.
    EXPECT_EQ(zel_wsa_gunzip(nullptr, 10, &text, &len), ZEL_BAD_ARG);
}

TEST_F(Payload, GunzipFailsOnALyingTrailer)
{
    std::string gz = gzip(doc(5000));
    // 5000 is 0x1388, stored low byte first as 88 13 00 00. Changing the two low bytes makes the
    // trailer record 10, while the stream still inflates to 5000.
    gz[gz.size() - 4] = 10;  // records 10 + high bytes of 5000
    gz[gz.size() - 3] = 0;
    char *text = nullptr;
    int len = 0;
    EXPECT_NE(zel_wsa_gunzip(gz.data(), static_cast<int>(gz.size()), &text, &len), 0);
    EXPECT_EQ(text, nullptr);
}

TEST_F(Payload, DecodeCasesAndRawReply)
{
    const std::string plain = doc(1000);
    // The four rows combine encrypted or not with compressed or not, so the decoder has to
    // recognise each layer from the bytes alone.
    struct {
        const char *what;
        std::string payload;
        std::string want;
    } cases[] = {
        {"encrypted gzip", encrypt(gzip(plain)), plain},
        {"encrypted text", encrypt("<a/>"), "<a/>"},
        {"plain gzip", gzip(plain), plain},
        {"plain text", "{\"json\":true}", "{\"json\":true}"},
    };
    for (const auto &c : cases) {
        Decoded d = decode(c.payload);
        EXPECT_EQ(d.status, 0) << c.what;
        EXPECT_EQ(d.text, c.want) << c.what;
        EXPECT_EQ(d.length, static_cast<int>(c.want.size())) << c.what;
        EXPECT_TRUE(d.terminated) << c.what;
        EXPECT_EQ(raw(), c.payload) << c.what << ": the raw reply is the payload as received";
    }
    // Runs after non-empty replies, so the empty raw text shows that an empty reply replaces the
    // earlier copy.
    Decoded d = decode("");
    EXPECT_EQ(d.status, 0);
    EXPECT_EQ(d.text, "");
    EXPECT_EQ(raw(), "");
}

TEST_F(Payload, GzipMagicOnShortRepliesAndDamagedGzip)
{
    // Below the smallest gzip member (18 bytes) the magic bytes are text.
    std::string short_reply("\x1f\x8b\x08" "plain reply..", 16);
    // Three magic bytes and 13 characters make 16; this one makes 17, just under the limit.
    short_reply += "!";
    ASSERT_EQ(short_reply.size(), 17u);
    {
        std::vector<char> exact(short_reply.begin(), short_reply.end());  // no slack to read
        EXPECT_EQ(pfm__compress_gzbuffer_check(exact.data(), 17), 0);
        char *out = nullptr;
        int len = -1;
        ASSERT_EQ(zel_wsa_decode_reply(exact.data(), 17, &out, &len), 0);
        EXPECT_EQ(std::string(out, static_cast<size_t>(len)), short_reply);
        PFM_FREE(out);
    }
    // From 18 bytes on it is gzip, and gzip that does not inflate fails.
    const std::string gz = gzip(doc(3000));
    std::string flipped = gz;
    flipped[gz.size() / 2] ^= 0x55;
    // The first row adds one character to reach 18 bytes, where the magic starts to count. The
    // last one is cut before encryption, so it decrypts well and fails only at gunzip.
    struct {
        const char *what;
        std::string payload;
    } damaged[] = {
        {"18 bytes with the magic", short_reply + "!"},
        {"cut short", gz.substr(0, gz.size() - 9)},
        {"damaged body", flipped},
        {"encrypted and cut", encrypt(gz.substr(0, gz.size() / 2))},
    };
    for (const auto &c : damaged) {
        std::vector<char> exact(c.payload.begin(), c.payload.end());
        // On failure both outputs must be reset, to null and 0, and not left as they were.
        char *out = reinterpret_cast<char *>(0x1);
        int len = -1;
        EXPECT_NE(zel_wsa_decode_reply(exact.data(), static_cast<int>(exact.size()), &out, &len),
                  0)
            << c.what;
        EXPECT_EQ(out, nullptr) << c.what;
        EXPECT_EQ(len, 0) << c.what;
    }
}

TEST_F(Payload, KeyFileOfAnotherSizeIsRefused)
{
    ASSERT_EQ(zel_wsa_install_key(), 0);
    const std::string cipher = encrypt("kept");
    const std::string good = read_file(dir.file("identity.key"));
    // One byte short and one byte long, 547 and 549, so the size has to match exactly.
    for (const std::string &blob : {good.substr(0, good.size() - 1), good + "x"}) {
        write_file(dir.file("identity.key"), blob);
        // The settings are reloaded after the file has changed and before the install that must
        // refuse it.
        zel_wsa_reload_key_settings();
        clear_log();
        EXPECT_NE(zel_wsa_install_key(), 0) << blob.size();
        EXPECT_NE(log_text().find("The key file must hold 548 bytes - " + dir.file("identity.key")),
                  std::string::npos)
            << log_text();
        // the key installed before stays usable
        void *out = nullptr;
        int len = 0;
        ASSERT_EQ(pfm__cyph_decrypt_buffer(cipher.data(), static_cast<int>(cipher.size()),
                                           "TESTKEYNAME0001", &out, &len),
                  0);
        EXPECT_EQ(std::string(static_cast<char *>(out), static_cast<size_t>(len)), "kept");
        std::free(out);
    }
}

// Differs from an empty reply, which decodes with status 0: here there is cipher text, but it
// decrypts to nothing.
TEST_F(Payload, DecodeEncryptedEmptyIsInternalFailure)
{
    Decoded d = decode(encrypt(""));
    EXPECT_EQ(d.status, ZEL_BAD_ARG);
    EXPECT_NE(log_text().find("INTERNAL"), std::string::npos);
}

// Even a plain text reply fails without a key name, because the key is required before the kind of
// payload matters.
TEST_F(Payload, DecodeNeedsKeyMaterial)
{
    set_env("KDR_SERVICE_KEY_NAME", nullptr);
    Decoded d = decode("text");
    EXPECT_NE(d.status, 0);
    EXPECT_EQ(raw(), "text") << "kept before the key is needed";
}

TEST_F(Payload, RawReplyIsKeptWithSpareZeros)
{
    zel_wsa_keep_raw_reply("abc", 3);
    EXPECT_EQ(raw(), "abc");
    zel_wsa_clear_raw_reply();
    EXPECT_EQ(raw(), "");
    EXPECT_EQ(zel__wsa_get_raw_data(nullptr, nullptr), ZEL_BAD_ARG);
    // a failed copy leaves nothing of the earlier reply, and the raw data
    // call reports the loss until the next reply is kept or cleared
    zel_wsa_keep_raw_reply("abc", 3);
    // Makes the next allocation fail, which is the one for the new copy.
    pfm_test_fail_nth_alloc(1);
    zel_wsa_keep_raw_reply("defg", 4);
    void *data = reinterpret_cast<void *>(0x1);
    int len = -1;
    EXPECT_EQ(zel__wsa_get_raw_data(&data, &len), ZEL_NO_MEMORY);
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(len, 0);
    zel_wsa_clear_raw_reply();
    EXPECT_EQ(raw(), "");
}

// Length 0 succeeds with a null copy. A null target gives the no-memory code, the same as a failed
// allocation, and not the bad-argument one.
TEST_F(Payload, CopyBuffer)
{
    void *copy = reinterpret_cast<void *>(0x1);
    EXPECT_EQ(zel_wsa_copy_buffer(&copy, "xyz", 0), 0);
    EXPECT_EQ(copy, nullptr);
    ASSERT_EQ(zel_wsa_copy_buffer(&copy, "xyz", 3), 0);
    EXPECT_EQ(std::memcmp(copy, "xyz", 3), 0);
    PFM_FREE(copy);
    EXPECT_EQ(zel_wsa_copy_buffer(nullptr, "xyz", 3), ZEL_NO_MEMORY);
    pfm_test_fail_nth_alloc(1);
    EXPECT_EQ(zel_wsa_copy_buffer(&copy, "xyz", 3), ZEL_NO_MEMORY);
}

TEST_F(Payload, AllocationFailuresReportNoMemory)
{
    std::string gz = gzip(doc(2000));
    char *text = nullptr;
    int len = 0;
    pfm_test_fail_nth_alloc(1);
    EXPECT_EQ(zel_wsa_gunzip(gz.data(), static_cast<int>(gz.size()), &text, &len), ZEL_NO_MEMORY);
    EXPECT_EQ(text, nullptr);
    long before = pfm_test_live_blocks();
    // Fails the first to the fifth allocation in turn. A decode that needs fewer than n
    // allocations succeeds, so both statuses are accepted.
    for (int n = 1; n < 6; ++n) {
        pfm_test_fail_nth_alloc(n);
        char *out = nullptr;
        int st = zel_wsa_decode_reply("plain text", 10, &out, &len);
        // Disarms the hook, or a failure not yet used up would hit a later allocation.
        pfm_test_fail_nth_alloc(0);
        PFM_FREE(out);
        // The kept raw reply is a live block too, so it has to go before the count is compared.
        zel_wsa_clear_raw_reply();
        EXPECT_TRUE(st == 0 || st == ZEL_NO_MEMORY) << n << ": " << st;
        EXPECT_EQ(pfm_test_live_blocks(), before) << n;
    }
}

// Encrypted texts come out as Base64, so each check undoes that first and then passes the cipher
// bytes to the reply decoder, which must give back the original text.
TEST_F(Payload, IdentityEncryptionAndTimeStamp)
{
    char *enc = nullptr;
    ASSERT_EQ(zel_wsa_encrypt_text("3.0", &enc), 0);
    void *bin = nullptr;
    int bin_len = 0;
    ASSERT_EQ(pfm__str_decode64(enc, &bin, static_cast<int>(std::strlen(enc)), &bin_len), 0);
    Decoded d = decode(std::string(static_cast<char *>(bin), static_cast<size_t>(bin_len)));
    EXPECT_EQ(d.text, "3.0");
    PFM_FREE(bin);
    PFM_FREE(enc);

    char *stamp = nullptr;
    ASSERT_EQ(zel_wsa_time_stamp(&stamp), 0);
    ASSERT_EQ(pfm__str_decode64(stamp, &bin, static_cast<int>(std::strlen(stamp)), &bin_len), 0);
    d = decode(std::string(static_cast<char *>(bin), static_cast<size_t>(bin_len)));
    // "YYYY-MM-DD HH:MM:SS"
    ASSERT_EQ(d.text.size(), 19u) << d.text;
    EXPECT_EQ(d.text[4], '-');
    EXPECT_EQ(d.text[10], ' ');
    EXPECT_EQ(d.text[13], ':');
    PFM_FREE(bin);
    PFM_FREE(stamp);
    // a null text encrypts as the empty text
    ASSERT_EQ(zel_wsa_encrypt_text(nullptr, &enc), 0);
    EXPECT_NE(enc, nullptr);
    PFM_FREE(enc);
    // A null text is allowed, but a null place for the result is not.
    EXPECT_EQ(zel_wsa_encrypt_text("x", nullptr), ZEL_BAD_ARG);
}
