// BOM validation on both roads, CPN lookup and whether CPN lookup is in use,
// against the fake KDR service.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <zlib.h>

#include "catalog_fixture.h"

namespace {

constexpr const char *kBomPath = "/kdrservices/rest/parts/bomValidation";
constexpr const char *kCpnPath = "/kdrservices/rest/parts/cpnValidation";
constexpr const char *kInUsePath = "/kdrservices/rest/parts/cpns/inuse";

const std::string kBomReply =
    R"({"parts":[{"mpn":"74HC00","mcode":"TI","cpn":"C-1","matchType":2,)"
    R"("possibleParts":[{"mpn":"74HC00N","mcode":"TI","pkg":"DIP14","recommended":true}]},)"
    R"({"mpn":"LM358","mcode":"ST","matchType":1}]})";

// A two-part list and room for its results.
struct Bom {
    PartRecord parts[2];
    PartList list{};
    // The rows belong to the test: result.parts points into this vector, which must therefore keep
    // its size while result is in use.
    std::vector<PartValidationResult> rows = std::vector<PartValidationResult>(2);
    BomValidationResult result{};
    Bom()
    {
        std::memset(parts, 0, sizeof parts);
        std::strcpy(parts[0].mpn, "74HC00");
        std::strcpy(parts[0].manufacturer, "Texas");
        std::strcpy(parts[0].cpn, "C-1");
        std::strcpy(parts[1].mpn, "LM358");
        std::strcpy(parts[1].manufacturer, "ST Micro");
        list.parts = parts;
        list.count = 2;
        std::memset(rows.data(), 0, rows.size() * sizeof(PartValidationResult));
        result.parts = rows.data();
        // Zero here also lets the failure tests see that a refused reply added no rows.
        result.count = 0;
    }
    void expect_filled() const
    {
        ASSERT_EQ(result.count, 2);
        EXPECT_STREQ(rows[0].partData.mpn, "74HC00");
        EXPECT_EQ(rows[0].matchType, 2);
        ASSERT_EQ(rows[0].possiblePartsCount, 1);
        EXPECT_STREQ(rows[0].possibleParts[0].kdrPkg, "DIP14");
        EXPECT_EQ(rows[0].possibleParts[0].recommended, 1);
        EXPECT_STREQ(rows[1].partData.kdrMcode, "ST");
    }
};

// gzip of text followed by blanks up to total bytes, made in a moment: after
// a full flush, deflate writes the same bytes for every further MiB of
// blanks, so one MiB is compressed and its output repeated. With
// trailer_size the trailer names that size instead of the true one.
std::string blank_padded_gzip(const std::string &text, std::uint64_t total,
                              std::int64_t trailer_size = -1)
{
    constexpr std::size_t kMiB = std::size_t(1) << 20;
    z_stream zs{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of the zlib
    // ones.
    EXPECT_EQ(deflateInit2(&zs, 9, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY), Z_OK);
    const auto deflate_all = [&zs](const std::string &in, int flush) {
        std::string out;
        zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(in.data()));
        zs.avail_in = static_cast<uInt>(in.size());
        unsigned char buffer[1 << 16];
        // A buffer filled to the end may mean that more output is waiting, so deflate is called
        // until it leaves room.
        do {
            zs.next_out = buffer;
            zs.avail_out = sizeof buffer;
            deflate(&zs, flush);
            out.append(reinterpret_cast<char *>(buffer), sizeof buffer - zs.avail_out);
        } while (zs.avail_out == 0);
        return out;
    };
    const std::string mib(kMiB, ' ');
    // total must not be below text.size(), as the unsigned difference would wrap round. For a
    // total of 256 MiB and a short text, 255 whole units follow and the rest is 1 MiB less the
    // text's length.
    const std::uint64_t blanks = total - text.size();
    // A full flush ends on a byte boundary and forgets the history, so the unit that follows has
    // no references to earlier data and can be repeated after itself.
    std::string out = deflate_all(text, Z_FULL_FLUSH);
    const std::string unit = deflate_all(mib, Z_FULL_FLUSH);
    EXPECT_EQ(deflate_all(mib, Z_FULL_FLUSH), unit);  // the repeat holds
    const std::uint64_t units = blanks / kMiB;
    out.reserve(out.size() + unit.size() * units + 64);
    for (std::uint64_t i = 0; i < units; ++i)
        out += unit;
    // Finishing writes the last block and a trailer. That trailer covers what went through the
    // stream, the text, two MiB and the rest, and not the repeated units, so its eight bytes are
    // replaced below.
    out += deflate_all(std::string(blanks % kMiB, ' '), Z_FINISH);
    deflateEnd(&zs);
    // the trailer of the whole: CRC-32 and size, little-endian
    uLong crc = crc32(0, reinterpret_cast<const Bytef *>(text.data()), static_cast<uInt>(text.size()));
    const uLong mib_crc = crc32(0, reinterpret_cast<const Bytef *>(mib.data()), kMiB);
    // crc32_combine derives the checksum of two joined pieces from their checksums and the second
    // one's length, so even 1 GiB, 1023 units and a rest, needs no pass over the data.
    for (std::uint64_t i = 0; i < units; ++i)
        crc = crc32_combine(crc, mib_crc, kMiB);
    const std::string rest(blanks % kMiB, ' ');
    crc = crc32_combine(crc, crc32(0, reinterpret_cast<const Bytef *>(rest.data()),
                                   static_cast<uInt>(rest.size())),
                        static_cast<z_off_t>(rest.size()));
    // The trailer's size field has four bytes, so the low 32 bits are written: 100 becomes 64 00
    // 00 00 in hex and 1 GiB becomes 00 00 00 40.
    const std::uint64_t size = trailer_size >= 0 ? std::uint64_t(trailer_size) : total;
    for (int i = 0; i < 4; ++i)
        out[out.size() - 8 + i] = static_cast<char>((crc >> (8 * i)) & 0xFF);
    for (int i = 0; i < 4; ++i)
        out[out.size() - 4 + i] = static_cast<char>((size >> (8 * i)) & 0xFF);
    return out;
}

// The process's peak resident size (kB) since the last reset_peak().
long peak_kb()
{
    // Linux reports the figure in kB on the VmHWM line; the offset of 6 skips that label and atol
    // passes over the blanks before the number. Without such a line the result is -1, which the
    // caller's check for a positive value catches.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return -1;
}

bool reset_peak()
{
    // Writing 5 to clear_refs makes Linux lower the recorded peak to the current resident size.
    // The flush forces the write out now, so that the stream's state tells whether it was
    // accepted.
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return static_cast<bool>(clear);
}

class BomCpn : public CatalogTest {};

}  // namespace

TEST_F(BomCpn, BomDirectModeSendsTheJsonBodyInsideSoap)
{
    init_direct();
    for (bool gzipped : {false, true}) {
        // The reset also removes the getVersion rule, so init_direct has to follow it to script
        // the version anew. The first pass thereby initialises over the library set up above, the
        // second after the close at the loop's end.
        ASSERT_TRUE(fake().reset());
        init_direct();
        soap_document("bomValidation", gzipped ? gzip(kBomReply) : kBomReply);
        Bom bom;
        ASSERT_EQ(zel__wsa_bom_validation(&bom.list, &bom.result), 0) << gzipped;
        bom.expect_filled();
        const auto calls = calls_of("bomValidation");
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].path, "/gateway2/services/YarrokApplicationsPart2Services");
        EXPECT_EQ(calls[0].soap_version, 11);
        // the body: the JSON document as base64Binary, neither gzipped nor encrypted
        const std::string &xml = calls[0].body;
        // Searching from the colon works with whatever namespace prefix the element has; 8 is the
        // length of the searched text, so start is the first character of the content.
        const size_t open = xml.find(":param1>");
        ASSERT_NE(open, std::string::npos) << xml;
        const size_t start = open + 8;
        const std::string b64 = xml.substr(start, xml.find('<', start) - start);
        std::string json;
        ASSERT_TRUE(fake_kdr::base64_decode(b64, &json)) << b64;
        EXPECT_EQ(json.front(), '[') << json;
        EXPECT_NE(json.find("\"74HC00\""), std::string::npos) << json;
        EXPECT_NE(json.find("\"ST Micro\""), std::string::npos) << json;
        // the whole body, its last byte included
        EXPECT_EQ(json, R"([{"mpn":"74HC00","manufacturer":"Texas","cpn":"C-1"},)"
                        R"({"mpn":"LM358","manufacturer":"ST Micro"}])");
        EXPECT_TRUE(requests_to(kBomPath).empty());
        // the reply is kept as the last raw reply
        void *raw = nullptr;
        int raw_len = 0;
        ASSERT_EQ(zel__wsa_get_raw_data(&raw, &raw_len), 0);
        EXPECT_GT(raw_len, 0);
        PFM_FREE(raw);
        zel__wsa_close();
    }
}

TEST_F(BomCpn, BomDirectModeStopsInflatingAtTheJsonBound)
{
    // the reply inflated to its JSON bound is read; past it, the inflating
    // stops at the bound and the reply is refused
    const std::uint64_t bound = std::uint64_t(256) << 20, gib = std::uint64_t(1) << 30;
    // In the two-member cases the sizes add up: the first member holds the bound less 2 bytes, so
    // two blanks reach 268435456 exactly and three go one past it.
    struct Case {
        const char *name;
        std::string payload;
        int status;
    } cases[] = {
        {"at the bound", blank_padded_gzip(kBomReply, bound), 0},
        {"one byte past", blank_padded_gzip(kBomReply, bound + 1), 293001},
        {"1 GiB", blank_padded_gzip(kBomReply, gib), 293001},
        {"1 GiB, the trailer says 100 bytes", blank_padded_gzip(kBomReply, gib, 100), 293001},
        // the trailer names the last member only
        {"1 GiB, then a small member", blank_padded_gzip(kBomReply, gib) + gzip("{}"), 293001},
        // the bound holds for the members together
        {"two members at the bound", blank_padded_gzip(kBomReply, bound - 2) + gzip("  "), 0},
        {"two members one byte past", blank_padded_gzip(kBomReply, bound - 2) + gzip("   "), 293001},
    };
    init_direct();
    // Done before the loop so that the version call's memory does not count towards the first
    // case.
    handshake();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Deflate shrinks at most about 1000 to 1, so 1 GiB still takes roughly 1 MB. The check
        // keeps the payload small beside the 64 MiB allowed below.
        ASSERT_LT(c.payload.size(), 1200000u);
        soap_document("bomValidation", c.payload);
        Bom bom;
        clear_log();
        ASSERT_TRUE(reset_peak());
        // After the reset the peak equals the present size, which makes this the base line; the
        // later difference is the highest growth during the call, even if the memory has been
        // given back by then.
        const long before = peak_kb();
        ASSERT_GT(before, 0);
        EXPECT_EQ(zel__wsa_bom_validation(&bom.list, &bom.result), c.status) << log_text();
        const long grown_kb = peak_kb() - before;
        if (c.status == 0) {
            bom.expect_filled();
            continue;
        }
        EXPECT_EQ(bom.result.count, 0);
        EXPECT_NE(log_text().find("inflates to more than 268435456 bytes"), std::string::npos)
            << log_text();
        // nothing near the bound was ever held
        EXPECT_LT(grown_kb, 64 * 1024) << grown_kb << " kB";
    }
}

TEST_F(BomCpn, BomNormalModeGoesByRestWithTheCustomerQuery)
{
    set_env("PFM_CUSTOMER", "Demo Co");
    init_normal();
    rest_reply(kBomPath, 200, kBomReply);
    Bom bom;
    ASSERT_EQ(zel__wsa_bom_validation(&bom.list, &bom.result), 0);
    bom.expect_filled();
    const auto sent = requests_to(kBomPath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_EQ(sent[0].query, "customerName=Demo%20Co");
    EXPECT_NE(sent[0].body.find("\"LM358\""), std::string::npos) << sent[0].body;
    EXPECT_TRUE(calls_of("bomValidation").empty());
    EXPECT_TRUE(calls_of("getVersion").empty()) << "REST alone";
}

TEST_F(BomCpn, BomNullListSendsNothingAndFailuresAreReturned)
{
    for (bool direct : {false, true}) {
        SCOPED_TRACE(direct ? "direct" : "normal");
        ASSERT_TRUE(fake().reset());
        direct ? init_direct() : init_normal();
        Bom bom;
        EXPECT_EQ(zel__wsa_bom_validation(nullptr, &bom.result), 0);
        // A small number cast to a pointer has to be turned away by its value, since reading a
        // list through it would crash.
        EXPECT_EQ(zel__wsa_bom_validation(reinterpret_cast<PartList *>(1000), &bom.result), 0);
        EXPECT_TRUE(requests().empty());
        // nonsense, a dropped reply and a server failure
        if (direct) {
            soap_document("bomValidation", "not json at all");
            EXPECT_EQ(zel__wsa_bom_validation(&bom.list, &bom.result), 293001);
            script(R"({"match": {"op": "bomValidation"}, "response": {"drop": true}})");
            EXPECT_EQ(zel__wsa_bom_validation(&bom.list, &bom.result), 296003);
        } else {
            rest_reply(kBomPath, 200, "not json at all");
            EXPECT_EQ(zel__wsa_bom_validation(&bom.list, &bom.result), 293001);
            rest_reply(kBomPath, 500, "");
            EXPECT_EQ(zel__wsa_bom_validation(&bom.list, &bom.result), 293051);
            // every attempt: the network layer may retry a dropped request
            script(std::string(R"({"match": {"path": ")") + kBomPath +
                   R"("}, "times": -1, "response": {"drop": true}})");
            // The drop rule has no end, so it comes last here; the reset below removes it.
            EXPECT_EQ(zel__wsa_bom_validation(&bom.list, &bom.result), 293046);
        }
        EXPECT_EQ(bom.result.count, 0);
        zel__wsa_set_kdr_offline(1);
        ASSERT_TRUE(fake().reset());
        EXPECT_EQ(zel__wsa_bom_validation(&bom.list, &bom.result), 0);
        EXPECT_TRUE(requests().empty());
        zel__wsa_close();
    }
}

TEST_F(BomCpn, BomEachAllocationFailingInTurn)
{
    for (bool direct : {false, true}) {
        SCOPED_TRACE(direct ? "direct" : "normal");
        ASSERT_TRUE(fake().reset());
        direct ? init_direct() : init_normal();
        handshake();
        each_allocation_failing(
            [&] {
                zel__wsa_set_kdr_flags(1, 0, 0);
                if (direct)
                    soap_document("bomValidation", gzip(kBomReply));
                else
                    rest_reply(kBomPath, 200, kBomReply);
            },
            [&] {
                Bom bom;
                const int status = zel__wsa_bom_validation(&bom.list, &bom.result);
                // each_allocation_failing stops at the first 0, so a success with missing rows
                // must not look like one. Returning -1 counts the run as failed, and the loop goes
                // on: status 0 with one row gives -1, with two rows 0.
                return status == 0 && bom.result.count != 2 ? -1 : status;
            });
        zel__wsa_close();
    }
}

TEST_F(BomCpn, CpnLookup)
{
    init_normal();
    char c1[] = "C-1", c2[] = "C-2";
    char *names[] = {c1, c2};
    CpnResult result{nullptr, 0, 0};
    // An empty or missing name list is an argument error here, unlike the null BOM list, which
    // gives 0.
    EXPECT_EQ(zel__wsa_get_parts_by_cpn(names, 0, &result), 296001);
    EXPECT_EQ(zel__wsa_get_parts_by_cpn(nullptr, 2, &result), 296001);
    EXPECT_TRUE(requests().empty());

    // Set after the initialisation and still expected in the query, so the name is looked up at
    // the call and not at init.
    set_env("PFM_CUSTOMER", "Demo");
    rest_reply(kCpnPath, 200,
               R"([{"cpn":"C-1","mcode":"TI","mpn":"74HC00"},{"cpn":"C-2","mcode":"ST","mpn":"LM358"}])");
    ASSERT_EQ(zel__wsa_get_parts_by_cpn(names, 2, &result), 0);
    ASSERT_EQ(result.count, 2);
    EXPECT_STREQ(result.parts[1].mpn, "LM358");
    // The library allocates the parts, and the caller releases them with PFM_FREE.
    PFM_FREE(result.parts);
    const auto sent = requests_to(kCpnPath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].query, "customerName=Demo");
    EXPECT_NE(sent[0].body.find("C-2"), std::string::npos) << sent[0].body;
    EXPECT_TRUE(calls_of("getVersion").empty()) << "REST alone";

    rest_reply(kCpnPath, 404, "");
    CpnResult failed{nullptr, 0, 0};
    EXPECT_EQ(zel__wsa_get_parts_by_cpn(names, 2, &failed), 293047);
    EXPECT_EQ(failed.count, 0);
    PFM_FREE(failed.parts);

    zel__wsa_set_kdr_offline(1);
    ASSERT_TRUE(fake().reset());
    EXPECT_EQ(zel__wsa_get_parts_by_cpn(names, 2, &failed), 0);
    EXPECT_TRUE(requests().empty());
}

TEST_F(BomCpn, CpnLookupEachAllocationFailingInTurn)
{
    init_normal();
    char c1[] = "C-1";
    char *names[] = {c1};
    each_allocation_failing(
        [&] { rest_reply(kCpnPath, 200, R"([{"cpn":"C-1","mcode":"TI","mpn":"74HC00"}])"); },
        [&] {
            CpnResult result{nullptr, 0, 0};
            int status = zel__wsa_get_parts_by_cpn(names, 1, &result);
            if (status == 0 && result.count != 1)
                status = -1;
            // Freed whatever the status, so that the count of live blocks shows just what the
            // library itself failed to release.
            PFM_FREE(result.parts);
            return status;
        });
}

TEST_F(BomCpn, CpnInUseInEveryState)
{
    // offline: not determined, nothing sent
    init_normal();
    zel__wsa_set_kdr_offline(1);
    // 9 is none of the answers 0, 1 and 2, so a match below proves that the call wrote the output.
    int in_use = 9;
    ASSERT_EQ(zel__wsa_get_parts_by_cpn_inuse(&in_use), 0);
    EXPECT_EQ(in_use, 2);
    EXPECT_TRUE(requests().empty());
    // The null check comes before the offline shortcut, which is still switched on here.
    EXPECT_EQ(zel__wsa_get_parts_by_cpn_inuse(nullptr), 296001);
    zel__wsa_close();

    // a failed request leaves the answer not determined and is passed up
    struct Case {
        const char *name;
        int status;
        const char *body;
        int in_use;
        int result;
    } cases[] = {
        {"True", 200, "True", 1, 0},
        {"true in any case", 200, "tRUE", 1, 0},
        {"false", 200, "false", 0, 0},
        {"empty", 200, "", 0, 0},
        {"REST failure", 500, "", 2, 293051},
        {"server failure with a text", 500, "boom", 2, 293054},
        {"not found", 404, "", 2, 293047},
    };
    for (const Case &c : cases) {
        // The order matters: the reset clears the last case's rules, and init_normal then scripts
        // the version, which this call asks for before its REST request.
        ASSERT_TRUE(fake().reset());
        init_normal();
        rest_reply(kInUsePath, c.status, c.body);
        in_use = 9;
        EXPECT_EQ(zel__wsa_get_parts_by_cpn_inuse(&in_use), c.result) << c.name;
        EXPECT_EQ(in_use, c.in_use) << c.name;
        const auto sent = requests_to(kInUsePath);
        ASSERT_EQ(sent.size(), 1u) << c.name;
        EXPECT_EQ(sent[0].method, "GET") << c.name;
        zel__wsa_close();
    }

    // every attempt dropped (Qt retries a GET): not determined, 293046
    ASSERT_TRUE(fake().reset());
    init_normal();
    script(std::string(R"({"match": {"path": ")") + kInUsePath +
           R"("}, "times": -1, "response": {"drop": true}})");
    in_use = 9;
    EXPECT_EQ(zel__wsa_get_parts_by_cpn_inuse(&in_use), 293046);
    EXPECT_EQ(in_use, 2);
    EXPECT_FALSE(requests_to(kInUsePath).empty());
    zel__wsa_close();

    // the version call fails: not determined, no report
    ASSERT_TRUE(fake().reset());
    init_normal();
    // Drops the version answer that init_normal has just scripted, leaving the fault below as the
    // one reply to getVersion.
    ASSERT_TRUE(fake().reset());
    soap_fault("getVersion", "com.kulva.kdr.services.Unexpected: down");
    zel__wsa_set_kdr_flags(1, 0, 0);
    in_use = 9;
    // A failed version call is not passed up, unlike a failed REST request: the status is 0 and
    // only the 2 tells the caller that nothing is known.
    EXPECT_EQ(zel__wsa_get_parts_by_cpn_inuse(&in_use), 0);
    EXPECT_EQ(in_use, 2);
    EXPECT_TRUE(requests_to(kInUsePath).empty());
    EXPECT_TRUE(read_file(dir.file("comm.kdr")).empty());
    zel__wsa_close();

    // direct mode with a reachable server: 0 without a REST request
    ASSERT_TRUE(fake().reset());
    init_direct();
    in_use = 9;
    // In the direct mode the answer is a definite 0, not the 2 of the offline case, and it rests
    // on a getVersion call that succeeded.
    EXPECT_EQ(zel__wsa_get_parts_by_cpn_inuse(&in_use), 0);
    EXPECT_EQ(in_use, 0);
    EXPECT_TRUE(requests_to(kInUsePath).empty());
    EXPECT_FALSE(calls_of("getVersion").empty());
}

TEST_F(BomCpn, CpnInUseEachAllocationFailingInTurn)
{
    init_normal();
    handshake();
    each_allocation_failing(
        [&] {
            zel__wsa_set_kdr_flags(1, 0, 0);
            rest_reply(kInUsePath, 200, "true");
        },
        [&] {
            int in_use = 9;
            const int status = zel__wsa_get_parts_by_cpn_inuse(&in_use);
            // Even a failed run has to leave one of the three valid answers, never the initial 9.
            EXPECT_TRUE(in_use == 0 || in_use == 1 || in_use == 2) << in_use;
            return status == 0 && in_use != 1 ? -1 : status;
        });
}
