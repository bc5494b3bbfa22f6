// Reply parsers: BOM walk, CPN walk, flags and strings.
#include <climits>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pfm.h"
#include "pfm_test.h"
#include "rest_support.h"
#include "zel_kdr_entry.h"
#include "zel_proc_parsers.h"

namespace {

// A BOM result with room for n parts, zero-filled like the host's.
struct Bom {
    // result.parts points into rows, so the vector must keep its size while the result is in use,
    // and a copied Bom would still point at the rows of the one it came from.
    explicit Bom(int n) : rows(static_cast<size_t>(n))
    {
        std::memset(rows.data(), 0, rows.size() * sizeof(PartValidationResult));
        result.parts = rows.data();
        result.count = 0;
    }
    std::vector<PartValidationResult> rows;
    BomValidationResult result{};
};

std::string repeat(const std::string &item, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i)
        out += (i ? "," : "") + item;
    return out;
}

int parse_bom(const std::string &json, Bom &bom)
{
    return zel_rest_parse_bom_validation(json.c_str(), &bom.result,
                                         static_cast<int>(bom.rows.size()));
}

}  // namespace

TEST(BomWalk, NestedArraysAndCounts)
{
    const std::string reply = R"({"parts":[
      {"mpn":"M1","mcode":"C1","cpn":"P1","manufacturer":"Maker","cadPackage":"SO8",
       "bodyX":"1.27","bodyY":2.5e1,"pitch":"0.65abc","leadCount":"14","matchType":3,
       "possibleParts":[
         {"mpn":"A","mcode":"AC","pkg":"K1","reason":"abc","subReason":"-7","status":2,
          "location":"3","recommended":true},
         {"mpn":"B","recommended":"true"},
         {"mpn":"C","recommended":"True"}],
       "manufacturerValidation":{"manufacturer":"Maker Inc","type":"ALIAS",
         "matches":[{"key":"k1","value":"v1"},{"key":"k2","value":"v2"}]}},
      {"mpn":"M2","ignored":{"mpn":"not this"}}]})";
    Bom bom(2);
    ASSERT_EQ(parse_bom(reply, bom), 0);
    ASSERT_EQ(bom.result.count, 2);
    const PartValidationResult &r0 = bom.rows[0];
    EXPECT_STREQ(r0.partData.mpn, "M1");
    EXPECT_STREQ(r0.partData.kdrMcode, "C1");
    EXPECT_STREQ(r0.partData.cpn, "P1");
    EXPECT_STREQ(r0.partData.manufacturer, "Maker");
    EXPECT_STREQ(r0.partData.cadPackage, "SO8");
    EXPECT_DOUBLE_EQ(r0.partData.bodyX, 1.27);
    EXPECT_DOUBLE_EQ(r0.partData.bodyY, 25.0);
    EXPECT_DOUBLE_EQ(r0.partData.pitch, 0.65);
    EXPECT_EQ(r0.partData.leadCount, 14);
    EXPECT_EQ(r0.matchType, 3);
    ASSERT_EQ(r0.possiblePartsCount, 3);
    EXPECT_STREQ(r0.possibleParts[0].kdrMcode, "AC");
    EXPECT_STREQ(r0.possibleParts[0].kdrPkg, "K1");
    EXPECT_EQ(r0.possibleParts[0].reason, 0);
    EXPECT_EQ(r0.possibleParts[0].subReason, -7);
    EXPECT_EQ(r0.possibleParts[0].status, 2);
    EXPECT_EQ(r0.possibleParts[0].location, 3);
    EXPECT_EQ(r0.possibleParts[0].recommended, 1);
    EXPECT_EQ(r0.possibleParts[1].recommended, 1);
    // The text form of the flag is case-sensitive: "True" gives 0 here, although BooleanResponse
    // accepts that spelling when it is the whole reply.
    EXPECT_EQ(r0.possibleParts[2].recommended, 0);
    EXPECT_STREQ(r0.manufacturerValidation.manufacturer, "Maker Inc");
    EXPECT_STREQ(r0.manufacturerValidation.type, "ALIAS");
    ASSERT_EQ(r0.manufacturerValidation.matchesCount, 2);
    EXPECT_STREQ(r0.manufacturerValidation.matches[1].key, "k2");
    EXPECT_STREQ(r0.manufacturerValidation.matches[1].value, "v2");
    // The second part also holds an object with an mpn of its own, under a member that is not
    // stored; the row must keep M2.
    EXPECT_STREQ(bom.rows[1].partData.mpn, "M2");
    EXPECT_EQ(bom.rows[1].possiblePartsCount, 0);
    EXPECT_EQ(bom.rows[1].manufacturerValidation.matchesCount, 0);
}

TEST(BomWalk, CountsNeverExceedTheirArrays)
{
    struct Case {
        const char *name;
        std::string reply;
        int capacity, count, possible, matches;
    } cases[] = {
        {"150 possible parts, 12 matches",
         R"({"parts":[{"possibleParts":[)" + repeat(R"({"mpn":"x"})", 150) +
             R"(],"manufacturerValidation":{"matches":[)" + repeat(R"({"key":"k"})", 12) +
             "]}}]}",
         1, 1, 100, 10},
        {"more parts than the capacity", R"({"parts":[{"mpn":"a"},{"mpn":"b"},{"mpn":"c"}]})", 2,
         2, 0, 0},
        {"the parts array repeated",
         R"({"parts":[{"mpn":"a"},{"mpn":"b"}],"parts":[{"mpn":"c"},{"mpn":"d"}]})", 2, 2, 0, 0},
        {"possible parts and matches repeated",
         R"({"parts":[{"possibleParts":[)" + repeat("{}", 80) + R"(],"possibleParts":[)" +
             repeat("{}", 80) + R"(],"manufacturerValidation":{"matches":[)" + repeat("{}", 8) +
             R"(],"matches":[)" + repeat("{}", 8) + "]}}]}",
         1, 1, 80, 8},
        {"capacity 0 stores nothing", R"({"parts":[{"mpn":"a","matchType":4}],"matchType":5})",
         0, 0, 0, 0},
    };
    for (const auto &c : cases) {
        // There is at least one row even for capacity 0, so that row 0 can be checked for stray
        // writes. The parser is still told c.capacity, which parse_bom could not pass on.
        Bom bom(c.capacity ? c.capacity : 1);
        ASSERT_EQ(zel_rest_parse_bom_validation(c.reply.c_str(), &bom.result, c.capacity), 0)
            << c.name;
        EXPECT_EQ(bom.result.count, c.count) << c.name;
        // 150 possible parts stop at 100 and 12 matches at 10. A repeated list does not add to the
        // first: two lists of 80 give 80, where a sum would have reached the limit of 100.
        EXPECT_EQ(bom.rows[0].possiblePartsCount, c.possible) << c.name;
        EXPECT_EQ(bom.rows[0].manufacturerValidation.matchesCount, c.matches) << c.name;
        if (c.capacity == 0) {
            EXPECT_EQ(bom.rows[0].matchType, 0) << c.name;
            EXPECT_STREQ(bom.rows[0].partData.mpn, "") << c.name;
        }
    }
}

TEST(BomWalk, TextsAndNumbersAtTheirBounds)
{
    const std::string long_name(600, 'n');
    const std::string wide = std::string(63, 'w') + "\xC3\xA9";  // 65 bytes
    const std::string reply = R"({"parts":[{"manufacturer":")" + long_name + R"(","mpn":")" +
                              wide + R"(","leadCount":"99999999999","possibleParts":[)"
                              R"({"reason":"-99999999999","status":" +12x"}]}]})";
    Bom bom(1);
    rest_clear_log();
    ASSERT_EQ(parse_bom(reply, bom), 0);
    EXPECT_EQ(std::string(bom.rows[0].partData.manufacturer), long_name.substr(0, 512));
    // The field holds 64 bytes of text, and byte 64 is the first half of a two-byte UTF-8
    // character. Cutting there would leave half a character, so the text ends after 63 bytes.
    EXPECT_EQ(std::string(bom.rows[0].partData.mpn), std::string(63, 'w'));
    EXPECT_NE(rest_log().find("INTERNAL"), std::string::npos);
    // Values outside the range of int are clamped instead of wrapping: 99999999999 becomes INT_MAX
    // and -99999999999 becomes INT_MIN.
    EXPECT_EQ(bom.rows[0].partData.leadCount, INT_MAX);
    EXPECT_EQ(bom.rows[0].possibleParts[0].reason, INT_MIN);
    // A leading blank and a plus sign are accepted and the x after the digits is ignored.
    EXPECT_EQ(bom.rows[0].possibleParts[0].status, 12);
}

TEST(BomWalk, OmittedFieldsKeepTheHostValues)
{
    Bom bom(1);
    // The parser writes the members it finds and does not clear the row first, so host values
    // survive under absent members. A member that is present but null is another case: it empties
    // the text.
    rest_copy(bom.rows[0].partData.cpn, "HOST");
    bom.rows[0].partData.pitch = 9.5;
    ASSERT_EQ(parse_bom(R"({"parts":[{"mpn":"M"}]})", bom), 0);
    EXPECT_STREQ(bom.rows[0].partData.cpn, "HOST");
    EXPECT_DOUBLE_EQ(bom.rows[0].partData.pitch, 9.5);
    EXPECT_STREQ(bom.rows[0].partData.mpn, "M");
}

TEST(BomWalk, NumbersIgnoreTheHostLocale)
{
    if (!rest_use_comma_locale())
        GTEST_SKIP() << "no comma-decimal locale available";
    Bom bom(1);
    const int status = parse_bom(R"({"parts":[{"bodyX":1.27,"pitch":"0.5"}]})", bom);
    // The locale is put back before the first assertion, because a failing ASSERT_EQ returns from
    // the test at once and would leave the comma locale to the tests after it.
    rest_restore_locale();
    ASSERT_EQ(status, 0);
    // A conversion that followed the locale would stop at the point and read 1.27 as 1 and 0.5 as
    // 0.
    EXPECT_DOUBLE_EQ(bom.rows[0].partData.bodyX, 1.27);
    EXPECT_DOUBLE_EQ(bom.rows[0].partData.pitch, 0.5);
}

TEST(Parsers, MalformedOrAbsentRepliesLeaveTheResultAlone)
{
    // The first reply breaks off after a complete part, so HOST can survive only if nothing is
    // stored before the whole text has proved well-formed.
    for (const char *reply : {"{\"parts\":[{\"mpn\":\"M\"}", "not json", "[1,]", "\"x"}) {
        Bom bom(1);
        rest_copy(bom.rows[0].partData.mpn, "HOST");
        EXPECT_NE(parse_bom(reply, bom), 0) << reply;
        EXPECT_EQ(bom.result.count, 0) << reply;
        EXPECT_STREQ(bom.rows[0].partData.mpn, "HOST") << reply;

        CpnResult cpn{nullptr, 0, 0};
        CpnBasedTree tree;
        EXPECT_NE(tree.parse(reply, &cpn), 0) << reply;
        EXPECT_EQ(cpn.parts, nullptr);
    }
    Bom bom(1);
    // A null text counts as a reply without content and succeeds. A null result, or a result
    // without rows although the capacity says 1, is the caller's error and gives 1.
    EXPECT_EQ(zel_rest_parse_bom_validation(nullptr, &bom.result, 1), 0);
    EXPECT_EQ(zel_rest_parse_bom_validation(R"({"parts":[]})", nullptr, 1), 1);
    BomValidationResult no_rows{nullptr, 0};
    EXPECT_EQ(zel_rest_parse_bom_validation(R"({"parts":[{"mpn":"M"}]})", &no_rows, 1), 1);
}

TEST(CpnWalk, GrowthAndRows)
{
    struct Case {
        const char *name;
        std::string reply;
        int start_capacity;
        int count, capacity;
    } cases[] = {
        {"4 objects from empty", repeat(R"({"cpn":"c","mcode":"m","mpn":"p"})", 4), 0, 4, 9},
        {"1 object from empty", R"({"cpn":"c"})", 0, 1, 1},
        {"empty array", "", 0, 0, 0},
        {"host array of 2, 3 objects", repeat("{}", 3), 2, 3, 6},
        {"host array of 5, 3 objects", repeat("{}", 3), 5, 3, 5},
    };
    for (const auto &c : cases) {
        // Capacity 0 goes with no array at all. The first row makes it 1 and a full array then
        // triples: four rows from empty go 0, 1, 3, 9, a host array of 2 becomes 6 for its third
        // row, and one of 5 stays as it is.
        CpnResult r{nullptr, 0, c.start_capacity};
        // The host's array has to come from the PFM allocator, since the parser may replace it
        // while growing and the PFM_FREE below releases whichever array is left.
        if (c.start_capacity)
            r.parts = static_cast<CpnPartRecord *>(
                PFM_CALLOC(static_cast<size_t>(c.start_capacity), sizeof(CpnPartRecord)));
        CpnBasedTree tree;
        ASSERT_EQ(tree.parse(("[" + c.reply + "]").c_str(), &r), 0) << c.name;
        EXPECT_EQ(r.count, c.count) << c.name;
        EXPECT_EQ(r.capacity, c.capacity) << c.name;
        PFM_FREE(r.parts);
    }

    CpnResult r{nullptr, 0, 0};
    CpnBasedTree tree;
    const std::string reply = R"([{"cpn":"C1","mcode":"M1","mpn":"P1"},{"mpn":")" +
                              std::string(70, 'p') + R"("},{"cpn":"C3","other":"x"}])";
    rest_clear_log();
    ASSERT_EQ(tree.parse(reply.c_str(), &r), 0);
    ASSERT_EQ(r.count, 3);
    EXPECT_STREQ(r.parts[0].cpn, "C1");
    EXPECT_STREQ(r.parts[0].kdrMcode, "M1");
    EXPECT_STREQ(r.parts[0].mpn, "P1");
    EXPECT_EQ(std::string(r.parts[1].mpn), std::string(64, 'p'));
    // Absent members read as empty texts, so a row in newly grown memory must not show what the
    // memory held before.
    EXPECT_STREQ(r.parts[1].cpn, "");
    EXPECT_NE(rest_log().find("INTERNAL"), std::string::npos);
    EXPECT_STREQ(r.parts[2].cpn, "C3");
    EXPECT_STREQ(r.parts[2].mpn, "");
    PFM_FREE(r.parts);
}

TEST(CpnWalk, ObjectReplyStoresNothing)
{
    CpnResult r{nullptr, 0, 0};
    CpnBasedTree tree;
    // A top-level object is valid JSON and succeeds, but its members do not make a row, and no
    // array is allocated for it.
    ASSERT_EQ(tree.parse(R"({"cpn":"C","mpn":"P","mcode":"M"})", &r), 0);
    EXPECT_EQ(r.count, 0);
    EXPECT_EQ(r.capacity, 0);
    EXPECT_EQ(r.parts, nullptr);
}

TEST(CpnWalk, FailedGrowthKeepsTheRowsStored)
{
    CpnResult r{nullptr, 0, 0};
    CpnBasedTree tree;
    // Rows 1, 3 fit after two growths; the third growth fails.
    pfm_test_fail_nth_alloc(3);
    const int status = tree.parse(("[" + repeat(R"({"cpn":"c"})", 5) + "]").c_str(), &r);
    pfm_test_fail_nth_alloc(0);
    // Status 2 reports the failed allocation, apart from the 1 for bad arguments. The fourth row
    // needed a capacity of 9; the array of 3 stays valid in the result and the caller still has to
    // free it.
    EXPECT_EQ(status, 2);
    EXPECT_EQ(r.count, 3);
    EXPECT_EQ(r.capacity, 3);
    for (int i = 0; i < r.count; ++i)
        EXPECT_STREQ(r.parts[i].cpn, "c");
    PFM_FREE(r.parts);
}

TEST(Parsers, FlagsAndStrings)
{
    // The whole text has to match: the three spellings of true give 1, but a trailing line break
    // already gives 0. A null or empty text also gives 0 and is no error.
    struct Case {
        const char *reply;
        char flag;
    } cases[] = {{"True", 1}, {"true", 1}, {"TRUE", 1}, {"true\n", 0}, {"false", 0},
                 {"", 0},     {"yes", 0},  {nullptr, 0}};
    for (const auto &c : cases) {
        char flag = 7;
        BooleanResponse parser;
        EXPECT_EQ(parser.parse(c.reply, &flag), 0);
        EXPECT_EQ(flag, c.flag) << (c.reply ? c.reply : "(null)");
    }
    BooleanResponse parser;
    EXPECT_EQ(parser.parse("true", nullptr), 1);

    StringResponse strings;
    for (const char *reply : {"", "http://127.0.0.1/credit", static_cast<const char *>(nullptr)}) {
        char *out = nullptr;
        // Success hands over an allocated text, an empty one for a null reply, and the caller
        // frees it with PFM_FREE.
        ASSERT_EQ(strings.parse(reply, &out), 0);
        ASSERT_NE(out, nullptr);
        EXPECT_STREQ(out, reply ? reply : "");
        PFM_FREE(out);
    }
    EXPECT_EQ(strings.parse("x", nullptr), 1);
}
