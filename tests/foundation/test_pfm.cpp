// Platform layer: bounded gzip, framed authenticated encryption, Base64,
// the message catalogue and the allocation-failure hook.
#include <cstdlib>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "pfm.h"
#include "pfm_test.h"
#include "support.h"

namespace {
// Exercises the platform layer directly: gzip with bounded output, encryption under installed key
// data, Base64, message texts, the allocation hook and bounded string copies. The helpers build a
// plain text, alter the size recorded in a gzip trailer and wrap the calls that return a size or
// inflated bytes. Inflating takes a capacity from the caller and must fail when the data does not
// fit or does not check out. Encryption depends on key data shared by the whole process, so the
// tests install it before they encrypt and replace it to see old cipher text refused.
std::string text_of(size_t n)
{
    std::string s;
    // Steps of 7 through 26 letters give a, h, o, v, c and so on, repeating after 26, so the text
    // is the same on each run and compresses well.
    for (size_t i = 0; i < n; ++i)
        s.push_back(static_cast<char>('a' + (i * 7) % 26));
    return s;
}

// Overwrites the last four bytes, where gzip stores the uncompressed size with the low byte first:
// 10 becomes 0a 00 00 00. The compressed data and the checksum stay valid. The string must hold at
// least four bytes.
void set_isize(std::string &gz, uint32_t v)
{
    size_t p = gz.size() - 4;
    for (int i = 0; i < 4; ++i)
        gz[p + i] = static_cast<char>((v >> (8 * i)) & 0xff);
}

int orig_size(const std::string &gz, int *size)
{
    return pfm__compress_gzbuffer_orig_size(gz.data(), static_cast<int>(gz.size()), size);
}

// The buffer has one byte more than the capacity passed on, which also gives a valid address when
// the capacity is 0. On failure the output is emptied, whatever was written before the error.
int inflate_into(const std::string &gz, std::string &out, int capacity)
{
    out.assign(static_cast<size_t>(capacity) + 1, '\0');
    int len = -1;
    int st = pfm__compress_read_gzbuffer(gz.data(), static_cast<int>(gz.size()), capacity, &out[0],
                                         &len);
    out.resize(st == 0 ? static_cast<size_t>(len) : 0);
    return st;
}
}  // namespace

TEST(Gzip, RoundTripWithRecordedSize)
{
    std::string plain = text_of(1000);
    std::string gz = gzip(plain);
    EXPECT_TRUE(pfm__compress_gzbuffer_check(gz.data(), static_cast<int>(gz.size())));
    int size = 0;
    ASSERT_EQ(orig_size(gz, &size), 0);
    EXPECT_EQ(size, 1000);
    std::string out;
    // The capacity equals the real size, so the limit is inclusive.
    ASSERT_EQ(inflate_into(gz, out, 1000), 0);
    EXPECT_EQ(out, plain);
    // room to spare is fine too
    ASSERT_EQ(inflate_into(gz, out, 5000), 0);
    EXPECT_EQ(out, plain);
}

// An empty payload still makes a whole gzip member, with a recorded size of 0, and inflates into a
// capacity of 0.
TEST(Gzip, EmptyPayloadRoundTrip)
{
    std::string gz = gzip("");
    int size = -1;
    ASSERT_EQ(orig_size(gz, &size), 0);
    EXPECT_EQ(size, 0);
    std::string out;
    EXPECT_EQ(inflate_into(gz, out, 0), 0);
    EXPECT_EQ(out, "");
}

// Hostile or broken streams fail; none is cut silently.
TEST(Gzip, HostileStreamsFail)
{
    const std::string plain = text_of(4000);
    const std::string good = gzip(plain);
    struct Case {
        const char *what;
        std::string data;
        int capacity;
    };
    std::string small_isize = good;
    set_isize(small_isize, 10);  // the stream is larger than it records
    std::string cut = good.substr(0, good.size() / 2);
    // Gzip ends in four checksum bytes and four size bytes; losing three leaves the size
    // incomplete.
    std::string cut_trailer = good.substr(0, good.size() - 3);
    std::string damaged = good;
    damaged[good.size() / 2] ^= 0x55;
    std::string bad_crc = good;
    // The sixth byte from the end lies in the checksum, so the data inflates and only the
    // comparison fails.
    bad_crc[good.size() - 6] ^= 0x01;
    std::string trailing = good + "garbage";
    // A capacity of 4000 is exactly enough, so those rows fail for the damage and not for lack of
    // room; 3999 is one too few. The small recorded size has to fail even with 8000, where space
    // is no issue.
    std::vector<Case> cases = {
        {"capacity below the real size", good, 3999},
        {"trailer records a smaller size", small_isize, 10},
        {"trailer smaller but buffer large", small_isize, 8000},
        {"stream cut in half", cut, 4000},
        {"trailer cut", cut_trailer, 4000},
        {"damaged deflate data", damaged, 4000},
        {"wrong checksum", bad_crc, 4000},
        {"garbage after the stream", trailing, 4000},
        {"not gzip at all", "<xml>plain text that is long enough</xml>", 4000},
    };
    for (const Case &c : cases) {
        std::string out;
        EXPECT_NE(inflate_into(c.data, out, c.capacity), 0) << c.what;
        EXPECT_TRUE(out.empty()) << c.what;
    }
}

TEST(Gzip, RecordedSizeIsCapped)
{
    std::string gz = gzip("tiny");
    int size = 0;
    // Larger than a signed 32-bit size can hold, so it cannot be returned through the int.
    set_isize(gz, 0xFFFFFFF0u);
    EXPECT_NE(orig_size(gz, &size), 0);
    // Deflate reaches a little over 1000 to 1 at best, so a claim of 2000 times the compressed
    // length cannot be true.
    set_isize(gz, static_cast<uint32_t>(gz.size() * 2000));  // beyond deflate's ratio
    EXPECT_NE(orig_size(gz, &size), 0);
    // Ten bytes are a gzip header alone, with no trailer to read a size from.
    std::string header_only = gz.substr(0, 10);
    EXPECT_NE(orig_size(header_only, &size), 0);
    EXPECT_EQ(pfm__compress_gzbuffer_check("\x1f\x8b", 2), 0);
}

// Gzip allows members to follow one another. The last trailer records only its own 6 bytes while
// the output is 12, so the capacity must not be taken from the recorded size here.
TEST(Gzip, ConcatenatedMembersAreRead)
{
    std::string gz = gzip("first,") + gzip("second");
    std::string out;
    ASSERT_EQ(inflate_into(gz, out, 100), 0);
    EXPECT_EQ(out, "first,second");
}

// Tests encryption with two key data blocks of the exact required length that differ in content.
// The helpers use whichever block was installed last, so a test has to install one before it
// encrypts.
class Crypt : public ::testing::Test {
protected:
    std::string blob_a = std::string(PFM_CYPH_KEYDATA_LEN, 'a');
    std::string blob_b = std::string(PFM_CYPH_KEYDATA_LEN, 'b');
    static std::string encrypt(const std::string &plain, const char *name)
    {
        void *out = nullptr;
        int len = 0;
        EXPECT_EQ(pfm__cyph_encrypt_buffer(plain.data(), static_cast<int>(plain.size()), name, &out,
                                           &len),
                  0);
        std::string r(static_cast<char *>(out), static_cast<size_t>(len));
        std::free(out);
        return r;
    }
    // Sets the plain text only on success, so a failed call leaves the caller's string alone. The
    // buffer may still be null at the free, which std::free accepts.
    static int decrypt(const std::string &data, const char *name, std::string *plain)
    {
        void *out = nullptr;
        int len = 0;
        int st = pfm__cyph_decrypt_buffer(data.data(), static_cast<int>(data.size()), name, &out,
                                          &len);
        if (st == 0)
            *plain = std::string(static_cast<char *>(out), static_cast<size_t>(len));
        std::free(out);
        return st;
    }
};

TEST_F(Crypt, RoundTripAndFreshNonce)
{
    ASSERT_EQ(pfm__cyph_set_keydata(blob_a.data(), PFM_CYPH_KEYDATA_LEN), 0);
    std::string c1 = encrypt("2026-12-26 10:00:00", "KEYNAME00000001");
    std::string c2 = encrypt("2026-12-26 10:00:00", "KEYNAME00000001");
    // The same text under the same name and key must differ each time, as each encryption takes a
    // fresh nonce.
    EXPECT_NE(c1, c2);
    EXPECT_EQ(c1.substr(0, 4), "PFMC");
    std::string plain;
    ASSERT_EQ(decrypt(c1, "KEYNAME00000001", &plain), 0);
    EXPECT_EQ(plain, "2026-12-26 10:00:00");
    ASSERT_EQ(decrypt(encrypt("", "KEYNAME00000001"), "KEYNAME00000001", &plain), 0);
    EXPECT_EQ(plain, "");
}

TEST_F(Crypt, FailuresOfKeyDataAndCipherText)
{
    std::string plain;
    // no key data installed yet
    void *out = nullptr;
    int len = 0;
    // Has to come before the first key data is installed, since it expects the no-key status.
    EXPECT_EQ(pfm__cyph_encrypt_buffer("x", 1, "KEYNAME00000001", &out, &len), PFM_ERR_NOKEY);
    EXPECT_EQ(out, nullptr);
    EXPECT_NE(pfm__cyph_set_keydata(blob_a.data(), 100), 0);
    ASSERT_EQ(pfm__cyph_set_keydata(blob_a.data(), PFM_CYPH_KEYDATA_LEN), 0);
    std::string c = encrypt("secret payload", "KEYNAME00000001");
    // The key name takes part in the encryption: the same key data under another name does not
    // decrypt.
    EXPECT_NE(decrypt(c, "KEYNAME00000002", &plain), 0) << "other key name";
    std::string tampered = c;
    tampered[tampered.size() / 2] ^= 1;
    EXPECT_NE(decrypt(tampered, "KEYNAME00000001", &plain), 0) << "changed byte";
    EXPECT_NE(decrypt(c.substr(0, c.size() - 1), "KEYNAME00000001", &plain), 0) << "cut";
    // Replaces the installed block, so cipher text made under the first one stops decrypting.
    ASSERT_EQ(pfm__cyph_set_keydata(blob_b.data(), PFM_CYPH_KEYDATA_LEN), 0);
    EXPECT_NE(decrypt(c, "KEYNAME00000001", &plain), 0) << "other key data";
    // plain payloads never pass for cipher text
    for (const std::string &p :
         {gzip("<parts/>"), std::string("<?xml version=\"1.0\"?><a/>"),
          std::string("{\"a\":1,\"b\":[1,2,3],\"c\":\"text text\"}"), std::string()})
        EXPECT_NE(decrypt(p, "KEYNAME00000001", &plain), 0);
}

TEST_F(Crypt, KeyDataOfAnotherSizeIsRefusedAndTheInstalledKeyStays)
{
    ASSERT_EQ(pfm__cyph_set_keydata(blob_a.data(), PFM_CYPH_KEYDATA_LEN), 0);
    const std::string c = encrypt("kept", "KEYNAME00000001");
    // One byte longer than required, so that both wrong lengths, 547 and 549, stay inside the
    // buffer.
    const std::string longer = blob_b + "b";
    for (int len : {PFM_CYPH_KEYDATA_LEN - 1, PFM_CYPH_KEYDATA_LEN + 1}) {
        clear_log();
        EXPECT_EQ(pfm__cyph_set_keydata(longer.data(), len), PFM_ERR_ARG) << len;
        EXPECT_NE(log_text().find("Key data refused: it must hold 548 bytes, not " +
                                  std::to_string(len)),
                  std::string::npos)
            << log_text();
        std::string plain;
        ASSERT_EQ(decrypt(c, "KEYNAME00000001", &plain), 0) << "the installed key is kept";
        EXPECT_EQ(plain, "kept");
    }
    // the exact size replaces it
    ASSERT_EQ(pfm__cyph_set_keydata(longer.data(), PFM_CYPH_KEYDATA_LEN), 0);
    std::string plain;
    EXPECT_NE(decrypt(c, "KEYNAME00000001", &plain), 0);
}

TEST(Base64, RoundTripAndRejects)
{
    // Lengths 0 to 4 cover each padding case. The last string holds a zero byte, so its length is
    // given explicitly.
    for (std::string s : {std::string(""), std::string("f"), std::string("fo"),
                          std::string("foo"), std::string("foob"), std::string("\0\xff\x10", 3)}) {
        char *t = nullptr;
        ASSERT_EQ(pfm__str_encode64(s.data(), &t, static_cast<int>(s.size())), 0);
        void *b = nullptr;
        int n = 0;
        ASSERT_EQ(pfm__str_decode64(t, &b, static_cast<int>(std::strlen(t)), &n), 0);
        EXPECT_EQ(std::string(static_cast<char *>(b), static_cast<size_t>(n)), s);
        PFM_FREE(t);
        PFM_FREE(b);
    }
    char *t = nullptr;
    ASSERT_EQ(pfm__str_encode64("foob", &t, 4), 0);
    // The first three bytes fill a whole group, "Zm9v"; the single byte left over gives "Yg" and
    // two padding signs.
    EXPECT_STREQ(t, "Zm9vYg==");
    PFM_FREE(t);
    void *b = nullptr;
    int n = 0;
    // The exclamation mark is outside the Base64 alphabet, and five characters are not a whole
    // number of groups.
    EXPECT_NE(pfm__str_decode64("Zm9v!", &b, 5, &n), 0);
}

TEST(Messages, CatalogueGivesDefaultText)
{
    // The text after the last separator is the default, returned when no translation is found. A
    // string without separators comes back unchanged.
    EXPECT_STREQ(pfm__nls_nlst("@$@#zel_wsa@$@#GENERAL@$@#1402@$@#No connection"),
                 "No connection");
    EXPECT_STREQ(pfm__nls_nlst("plain"), "plain");
    clear_log();
    // The default text is taken out first and then used as the format for the arguments.
    pfm__log_write("WARNING", "@$@#zel_wsa@$@#GENERAL@$@#9@$@#value %d", 5);
    EXPECT_NE(log_text().find("WARNING: value 5"), std::string::npos);
}

// Armed for the second allocation, the hook lets the first through, fails one and then stops, so
// the third succeeds. A failed allocation must not count as a live block.
TEST(Memory, NthAllocationFailsOnce)
{
    long before = pfm_test_live_blocks();
    pfm_test_fail_nth_alloc(2);
    void *a = PFM_MALLOC(8);
    void *b = PFM_MALLOC(8);
    void *c = PFM_MALLOC(8);
    EXPECT_NE(a, nullptr);
    EXPECT_EQ(b, nullptr);
    EXPECT_NE(c, nullptr);
    PFM_FREE(a);
    PFM_FREE(c);
    EXPECT_EQ(pfm_test_live_blocks(), before);
}

TEST(Text, BoundedCopies)
{
    char buf[8];
    // The limit of 7 leaves out the terminator, which takes the eighth byte of the buffer.
    pfm__str_ncpy(buf, "abcdefghij", 7);
    EXPECT_STREQ(buf, "abcdefg");
    pfm__str_ncat(buf, "xyz", 7);
    EXPECT_STREQ(buf, "abcdefg");
    pfm__str_ncpy(buf, "ab", 7);
    // For the append, the limit is the length of the whole result and not the number of characters
    // added: "ab" leaves room for five more.
    pfm__str_ncat(buf, "cdefghij", 7);
    EXPECT_STREQ(buf, "abcdefg");
    char **list = nullptr;
    int count = 0;
    // Two separators in a row give an empty entry and are not merged, so the list has four
    // entries.
    ASSERT_EQ(pfm__str_str2list("a;b;;c", ";", &list, &count), 0);
    ASSERT_EQ(count, 4);
    EXPECT_STREQ(list[2], "");
    EXPECT_STREQ(list[3], "c");
    // Entries and list are separate allocations, so each entry is released before the list that
    // points to it.
    for (int i = 0; i < count; ++i)
        PFM_FREE(list[i]);
    PFM_FREE(list);
}
