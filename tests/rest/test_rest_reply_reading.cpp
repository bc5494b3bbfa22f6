// JSON replies read as what they are: null as an absent value, CPN rows and
// the elements of the BOM lists from objects only, a lone object where a BOM
// list is expected, and the bounds (length, nesting, values) that a reply
// must keep before a tree is built.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pfm.h"
#include "rest_support.h"
#include "zel_kdr_entry.h"
#include "zel_proc_parsers.h"
#include "zel_reply_bounds.h"

namespace {

struct Bom {
    explicit Bom(int n) : rows(static_cast<size_t>(n))
    {
        // Capacity 0 is used by one of the tests: an empty vector may return a null pointer, which
        // memset must not be given, and result.parts may then be null too.
        if (n > 0)
            std::memset(rows.data(), 0, rows.size() * sizeof(PartValidationResult));
        result.parts = rows.data();
    }
    int parse(const std::string &json)
    {
        return zel_rest_parse_bom_validation(json.c_str(), &result,
                                             static_cast<int>(rows.size()));
    }
    std::vector<PartValidationResult> rows;
    BomValidationResult result{nullptr, 0};
};

// Owns the array that the parser allocates in result and frees it at the end of the scope, also
// when a failed ASSERT leaves the test early. A copy would free the same array twice, so pass it
// by reference.
struct Cpn {
    ~Cpn() { PFM_FREE(result.parts); }
    int parse(const std::string &json) { return CpnBasedTree().parse(json.c_str(), &result); }
    std::vector<std::string> cpns() const
    {
        std::vector<std::string> out;
        for (int i = 0; i < result.count; ++i)
            out.emplace_back(result.parts[i].cpn);
        return out;
    }
    CpnResult result{nullptr, 0, 0};
};

std::string repeat(const std::string &item, size_t n, const char *open = "[",
                   const char *close = "]")
{
    std::string out = open;
    out.reserve(n * (item.size() + 1) + 2);
    for (size_t i = 0; i < n; ++i) {
        if (i)
            out += ',';
        out += item;
    }
    return out + close;
}

// A BOM validation reply of the service's shape.
std::string bom_reply(int lines, int possible)
{
    // The list of possible parts is built once and put into each line. A possible part makes 9
    // values, the object and its 8 members, and a line makes 15 more, so the reply holds lines *
    // (9 * possible + 15) + 2 values.
    std::string pp;
    for (int p = 0; p < possible; ++p)
        pp += std::string(p ? "," : "") + "{\"mpn\":\"A" + std::to_string(p) +
              "\",\"mcode\":\"AC\",\"pkg\":\"K1\",\"reason\":1,\"subReason\":0,\"status\":2,"
              "\"location\":1,\"recommended\":false}";
    std::string s = "{\"parts\":[";
    for (int l = 0; l < lines; ++l)
        s += std::string(l ? "," : "") + "{\"mpn\":\"MPN" + std::to_string(l) +
             "\",\"mcode\":\"MC\",\"cpn\":\"CPN" + std::to_string(l) +
             "\",\"manufacturer\":\"Maker\",\"cadPackage\":\"SO14\",\"matchType\":2,"
             "\"possibleParts\":[" + pp +
             "],\"manufacturerValidation\":{\"manufacturer\":\"Maker\",\"type\":\"ALIAS\","
             "\"matches\":[{\"key\":\"k\",\"value\":\"v\"}]}}";
    return s + "]}";
}

// Wraps the number 1 in depth containers: nested(2, false) gives [[1]] and nested(2, true) gives
// {"parts":{"parts":1}}. The number itself adds no level.
std::string nested(int depth, bool objects)
{
    std::string s;
    for (int i = 0; i < depth; ++i)
        s += objects ? "{\"parts\":" : "[";
    s += "1";
    for (int i = 0; i < depth; ++i)
        s += objects ? "}" : "]";
    return s;
}

}  // namespace

TEST(ReplyReading, NullIsAnAbsentValueNotTheTextNull)
{
    Bom bom(1);
    PartValidationResult &r = bom.rows[0];
    // The fields start with HOST because in a row of zeros it would not show whether null empties
    // a text or leaves it alone. Null empties it, while an omitted member keeps the host's text.
    for (char *field : {r.partData.mpn, r.partData.kdrMcode, r.partData.cadPackage,
                        r.possibleParts[0].mpn, r.possibleParts[0].kdrMcode,
                        r.possibleParts[0].kdrPkg, r.manufacturerValidation.type,
                        r.manufacturerValidation.matches[0].key})
        std::strcpy(field, "HOST");
    std::strcpy(r.partData.manufacturer, "HOST");
    std::strcpy(r.manufacturerValidation.manufacturer, "HOST");
    ASSERT_EQ(bom.parse(R"({"parts":[{"mpn":null,"mcode":null,"cpn":"null","manufacturer":null,
        "cadPackage":null,"matchType":null,"leadCount":null,
        "possibleParts":[{"mpn":null,"mcode":null,"pkg":null,"reason":null,"recommended":null}],
        "manufacturerValidation":{"manufacturer":null,"type":null,
          "matches":[{"key":null,"value":"null"}]}}]})"),
              0);
    ASSERT_EQ(bom.result.count, 1);
    for (const char *field : {r.partData.mpn, r.partData.kdrMcode, r.partData.manufacturer,
                              r.partData.cadPackage, r.possibleParts[0].mpn,
                              r.possibleParts[0].kdrMcode, r.possibleParts[0].kdrPkg,
                              r.manufacturerValidation.manufacturer,
                              r.manufacturerValidation.type,
                              r.manufacturerValidation.matches[0].key})
        EXPECT_STREQ(field, "");
    // the text "null" is a value like any other
    EXPECT_STREQ(r.partData.cpn, "null");
    EXPECT_STREQ(r.manufacturerValidation.matches[0].value, "null");
    EXPECT_EQ(r.possiblePartsCount, 1);
    EXPECT_EQ(r.possibleParts[0].recommended, 0);

    Cpn cpn;
    ASSERT_EQ(cpn.parse(R"([{"cpn":null,"mcode":null,"mpn":"null"}])"), 0);
    ASSERT_EQ(cpn.result.count, 1);
    EXPECT_STREQ(cpn.result.parts[0].cpn, "");
    EXPECT_STREQ(cpn.result.parts[0].kdrMcode, "");
    EXPECT_STREQ(cpn.result.parts[0].mpn, "null");
}

TEST(ReplyReading, CpnRowsComeFromObjectsOnly)
{
    // rows lists the expected cpn texts in order, where an empty text is a row without a cpn.
    // skipped says whether the warning about elements that are not objects must be logged.
    struct Case {
        const char *name;
        std::string reply;
        std::vector<std::string> rows;
        bool skipped;  // logged
    } cases[] = {
        {"bare numbers", "[1,1,1,1,1]", {}, true},
        {"scalars among objects", R"([{"cpn":"A"},2,"B",true,null,"",{"cpn":"C"}])", {"A", "C"},
         true},
        // a nested array is no row, and what it holds is not read
        {"nested arrays", R"([[{"cpn":"N1"},{"cpn":"N2"}],{"cpn":"A"},[[{"cpn":"N3"}]],[]])",
         {"A"}, true},
        {"empty object", R"([{},{"cpn":"A"}])", {"", "A"}, false},
        {"arrays and objects inside a row", R"([{"cpn":"A","":{"cpn":"Z"},"l":[{"cpn":"Y"}]}])",
         {"A"}, false},
        {"object reply", R"({"":{"cpn":"Z"},"cpn":"Y"})", {}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        rest_clear_log();
        Cpn cpn;
        ASSERT_EQ(cpn.parse(c.reply), 0);
        EXPECT_EQ(cpn.cpns(), c.rows);
        // Compared in both directions: an object reply and rows with inner lists must not log the
        // warning, since nothing in them is an element that was passed over.
        EXPECT_EQ(rest_log().find("not objects skipped") != std::string::npos, c.skipped);
    }
}

// The same rule for the three lists of a BOM reply: objects only, in order;
// one warning gives how many other elements were skipped.
TEST(ReplyReading, BomRowsComeFromObjectsOnly)
{
    // cpn and mcode are compared along with mpn because values from a skipped nested array could
    // land in the next row: the part with mpn C sends nothing else, so CB or KB in its row would
    // show that.
    struct Row {
        std::string mpn, cpn, mcode;
    };
    // skipped is the sum over the three lists. A nested array counts once, however many objects it
    // holds; the case with all three lists skips 7, "p" and two empty arrays, which makes 4.
    struct Case {
        const char *name;
        std::string reply;
        std::vector<Row> rows;
        std::vector<std::string> possible, keys;  // of row 0
        int skipped;
    } cases[] = {
        {"scalars and a nested array among parts",
         R"({"parts":[1,"x",null,true,{"mpn":"M1","cpn":"C1"},[{"mpn":"NESTED"}],
             {"mpn":"M2","cpn":"C2"}]})",
         {{"M1", "C1", ""}, {"M2", "C2", ""}}, {}, {}, 5},
        // what a nested array holds is not read into the row after it
        {"nested array of parts",
         R"({"parts":[[{"mpn":"A","cpn":"CA","mcode":"KA"},{"mpn":"B","cpn":"CB","mcode":"KB"}],
             {"mpn":"C"}]})",
         {{"C", "", ""}}, {}, {}, 1},
        {"possible parts",
         R"({"parts":[{"mpn":"M","possibleParts":[1,{"mpn":"P1"},[{"mpn":"PN"}],"x",
             {"mpn":"P2"},false]}]})",
         {{"M", "", ""}}, {"P1", "P2"}, {}, 4},
        {"matches",
         R"({"parts":[{"mpn":"M","manufacturerValidation":{"matches":[null,{"key":"k1"},
             [{"key":"kn"}],{"key":"k2"},7]}}]})",
         {{"M", "", ""}}, {}, {"k1", "k2"}, 3},
        {"all three lists, one warning",
         R"({"parts":[7,{"mpn":"M","possibleParts":["p",{"mpn":"P1"}],
             "manufacturerValidation":{"matches":[[],{"key":"k1"}]}},[]]})",
         {{"M", "", ""}}, {"P1"}, {"k1"}, 4},
        {"empty objects are rows", R"({"parts":[{},{"mpn":"N","possibleParts":[{}]}]})",
         {{"", "", ""}, {"N", "", ""}}, {}, {}, 0},
        // a member named "" is no element of a list
        {"a member with an empty name", R"({"parts":[{"mpn":"M","":{"mpn":"Z","cpn":"CZ"}}]})",
         {{"M", "", ""}}, {}, {}, 0},
        {"objects only", R"({"parts":[{"mpn":"M","possibleParts":[{"mpn":"P1"}]}]})",
         {{"M", "", ""}}, {"P1"}, {}, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Four rows are more than any case fills, so the capacity does not limit the counts and
        // the rows left over can be checked for stray writes.
        Bom bom(4);
        rest_clear_log();
        ASSERT_EQ(bom.parse(c.reply), 0);
        EXPECT_EQ(bom.result.count, static_cast<int>(c.rows.size()));
        for (size_t i = 0; i < c.rows.size(); ++i) {
            EXPECT_EQ(bom.rows[i].partData.mpn, c.rows[i].mpn) << "row " << i;
            EXPECT_EQ(bom.rows[i].partData.cpn, c.rows[i].cpn) << "row " << i;
            EXPECT_EQ(bom.rows[i].partData.kdrMcode, c.rows[i].mcode) << "row " << i;
        }
        const PartValidationResult &r = bom.rows[0];
        EXPECT_EQ(r.possiblePartsCount, static_cast<int>(c.possible.size()));
        for (size_t i = 0; i < c.possible.size(); ++i)
            EXPECT_EQ(r.possibleParts[i].mpn, c.possible[i]);
        EXPECT_EQ(r.manufacturerValidation.matchesCount, static_cast<int>(c.keys.size()));
        for (size_t i = 0; i < c.keys.size(); ++i)
            EXPECT_EQ(r.manufacturerValidation.matches[i].key, c.keys[i]);
        // Rows past the count must still be zero: a skipped element must not be written and then
        // merely left uncounted.
        for (size_t i = c.rows.size(); i < bom.rows.size(); ++i)
            EXPECT_STREQ(bom.rows[i].partData.mpn, "") << "row " << i;

        const std::string log = rest_log();
        // Counts the occurrences in the log, because a search for the text alone would also pass
        // with one warning per list.
        size_t warnings = 0;
        for (size_t at = log.find("not objects skipped"); at != std::string::npos;
             at = log.find("not objects skipped", at + 1))
            ++warnings;
        EXPECT_EQ(warnings, c.skipped ? 1u : 0u) << log;
        if (c.skipped) {
            EXPECT_NE(log.find("WARNING: BOM validation reply: " + std::to_string(c.skipped) +
                               " list elements that are not objects skipped"),
                      std::string::npos)
                << log;
        }
    }
}

TEST(ReplyReading, LoneObjectWhereABomListIsExpectedIsItsOneElement)
{
    // A lone object is read as a list of one, except that an empty one gives no row; inside an
    // array an empty object does count as a row.
    struct Case {
        const char *name;
        std::string reply;
        int count, possible, matches;
        const char *mpn, *possible_mpn, *key;
    } cases[] = {
        {"parts", R"({"parts":{"mpn":"M","matchType":2}})", 1, 0, 0, "M", "", ""},
        {"possibleParts",
         R"({"parts":[{"mpn":"M","possibleParts":{"mpn":"A","status":2}}]})", 1, 1, 0, "M",
         "A", ""},
        {"matches",
         R"({"parts":[{"mpn":"M","manufacturerValidation":{"matches":{"key":"k","value":"v"}}}]})",
         1, 0, 1, "M", "", "k"},
        {"all three",
         R"({"parts":{"mpn":"M","possibleParts":{"mpn":"A"},
             "manufacturerValidation":{"matches":{"key":"k"}}}})",
         1, 1, 1, "M", "A", "k"},
        {"empty object is nothing", R"({"parts":{}})", 0, 0, 0, "", "", ""},
        {"arrays as before", R"({"parts":[{"mpn":"M"},{"mpn":"N"}]})", 2, 0, 0, "M", "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Bom bom(2);
        ASSERT_EQ(bom.parse(c.reply), 0);
        EXPECT_EQ(bom.result.count, c.count);
        const PartValidationResult &r = bom.rows[0];
        EXPECT_STREQ(r.partData.mpn, c.mpn);
        EXPECT_EQ(r.possiblePartsCount, c.possible);
        EXPECT_STREQ(r.possibleParts[0].mpn, c.possible_mpn);
        EXPECT_EQ(r.manufacturerValidation.matchesCount, c.matches);
        EXPECT_STREQ(r.manufacturerValidation.matches[0].key, c.key);
    }
    // the capacity still holds
    Bom none(0);
    ASSERT_EQ(none.parse(R"({"parts":{"mpn":"M"}})"), 0);
    EXPECT_EQ(none.result.count, 0);
}

TEST(ReplyReading, ValueCountIsBoundedByTheReplyLength)
{
    // 600,000 bare numbers in 1.2 MB: far more values than any reply of
    // that length carries. Refused before a tree is built, result untouched.
    const std::string numbers = repeat("1", 600000);
    // 150,000 empty objects: few enough values for a BOM reply, but each is
    // also a CPN row.
    const std::string objects = repeat("{}", 150000);
    // The replies are held by reference, so the two texts above must outlive the table. bom and
    // cpn are the statuses expected from each reader.
    struct Case {
        const char *name;
        const std::string &reply;
        int bom, cpn;
    } cases[] = {
        {"bare numbers", numbers, 293001, 293001},
        {"empty objects", objects, 0, 293001},
    };
    // A reply may hold 200,000 values and one more per 10 bytes. The numbers take 1,200,001 bytes,
    // which allows 320,000 for 600,001 values. The objects take 450,001 bytes, which allows
    // 245,000: enough for their 150,001 values, but not with the 150,000 rows added for the CPN
    // reader.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Bom bom(2);
        std::strcpy(bom.rows[0].partData.mpn, "HOST");
        rest_clear_log();
        EXPECT_EQ(bom.parse(c.reply), c.bom);
        // The empty objects pass the bound in the BOM reader, yet the reply is an array without a
        // parts member, so it succeeds and stores nothing.
        EXPECT_EQ(bom.result.count, 0);
        EXPECT_STREQ(bom.rows[0].partData.mpn, "HOST");
        EXPECT_EQ(rest_log().find("values, more than the") != std::string::npos, c.bom != 0);

        Cpn cpn;
        rest_clear_log();
        EXPECT_EQ(cpn.parse(c.reply), c.cpn);
        EXPECT_EQ(cpn.result.count, 0);
        EXPECT_EQ(cpn.result.parts, nullptr);
        const std::string log = rest_log();
        EXPECT_NE(log.find("values, more than the"), std::string::npos);
        EXPECT_NE(log.find("(200000 and one per 10 bytes); refused"), std::string::npos) << log;
    }
}

TEST(ReplyReading, RepliesOfTheServiceShapeAreReadAtAnyLength)
{
    // 300 lines of 100 possible parts: more values than the free allowance,
    // within what its length allows.
    Bom bom(300);
    const std::string reply = bom_reply(300, 100);
    // The length is what earns the allowance: the reply holds 274,502 values, above the 200,000
    // free ones, and more than 3,000,000 bytes allow at least 500,000.
    ASSERT_GT(reply.size(), 3000000u);
    ASSERT_EQ(bom.parse(reply), 0);
    EXPECT_EQ(bom.result.count, 300);
    EXPECT_EQ(bom.rows[299].possiblePartsCount, 100);
    EXPECT_STREQ(bom.rows[299].possibleParts[99].mpn, "A99");

    // 60,000 CPN rows of everyday texts
    Cpn cpn;
    // Each row makes 4 values and counts once more as a row, 300,001 with the array, against
    // 536,000 allowed for 3,360,001 bytes.
    ASSERT_EQ(cpn.parse(repeat(R"({"cpn":"CPN-000123","mcode":"ONSEMI","mpn":"LM358DR2G"})",
                               60000)),
              0);
    EXPECT_EQ(cpn.result.count, 60000);
    EXPECT_STREQ(cpn.result.parts[59999].mpn, "LM358DR2G");
}

TEST(ReplyReading, ReplyLongerThanTheBoundIsRefused)
{
    const std::size_t bound = std::size_t(256) << 20;
    std::string reply = "{\"parts\":[{\"mpn\":\"M\"}]}";
    // Blanks after the document are valid JSON whitespace, so the content stays the same and the
    // reply is one byte too long.
    reply.resize(bound + 1, ' ');
    Bom bom(1);
    rest_clear_log();
    EXPECT_EQ(bom.parse(reply), 293001);
    EXPECT_EQ(bom.result.count, 0);
    EXPECT_NE(rest_log().find("is longer than 268435456 bytes; refused"), std::string::npos);
    // Dropping one blank brings the same document to exactly the bound, which is still accepted.
    reply.resize(bound);
    EXPECT_EQ(bom.parse(reply), 0);
    EXPECT_EQ(bom.result.count, 1);
}

TEST(ReplyReading, NestingOf64LevelsIsReadAnd65Refused)
{
    for (bool objects : {false, true}) {
        SCOPED_TRACE(objects ? "objects" : "arrays");
        Bom bom(1);
        Cpn cpn;
        EXPECT_EQ(bom.parse(nested(64, objects)), 0);
        EXPECT_EQ(cpn.parse(nested(64, objects)), 0);
        // Cleared once for both refused calls, so the search below is met by the message of either
        // reader.
        rest_clear_log();
        EXPECT_EQ(bom.parse(nested(65, objects)), 293001);
        EXPECT_EQ(cpn.parse(nested(65, objects)), 293001);
        EXPECT_NE(rest_log().find("deeper than 64 levels"), std::string::npos);
    }
}

// A BOM-shaped reply of values values (the object, its array and bare
// numbers), blanks after it up to length bytes.
std::string numbers_reply(size_t values, size_t length)
{
    // The object and its array are two of the values and the key is none, so values - 2 numbers
    // are needed. values must be at least 2, or the unsigned subtraction wraps.
    std::string s = repeat("1", values - 2, "{\"parts\":[", "]}");
    // A longer text would be cut by the resize and lose its closing brackets. EXPECT_LE is used
    // because the fatal ASSERT macros need a function that returns void.
    EXPECT_LE(s.size(), length);
    s.resize(length, ' ');
    return s;
}

TEST(ReplyReading, ValueBoundIsExact)
{
    // 500,020 bytes allow 200,000 values and one per 10 bytes: 250,002
    const size_t length = 500020;
    const size_t allowed = 200000 + length / 10;
    for (bool cpn_reader : {false, true}) {
        SCOPED_TRACE(cpn_reader ? "CPN reader" : "BOM reader");
        for (size_t values : {allowed, allowed + 1}) {
            SCOPED_TRACE(values);
            // 250,002 values take 500,011 bytes and one more value makes it 500,013, so blanks
            // fill both replies up to 500,020 and the allowance stays equal.
            const std::string reply = numbers_reply(values, length);
            rest_clear_log();
            Bom bom(1);
            // One bound fits both readers because the top level is an object: there are no CPN
            // rows to add to the values.
            Cpn cpn;
            const int status = cpn_reader ? cpn.parse(reply) : bom.parse(reply);
            const bool refused = rest_log().find("values, more than the") != std::string::npos;
            if (values == allowed) {
                EXPECT_EQ(status, 0);
                EXPECT_FALSE(refused) << rest_log();
            } else {
                EXPECT_EQ(status, 293001);
                EXPECT_NE(rest_log().find("holds 250003 values, more than the 250002 allowed"),
                          std::string::npos)
                    << rest_log();
            }
        }
    }
}

// What the bound counts: every value the reader builds, keys not; and the
// objects of a top-level array, which are the CPN rows.
TEST(ReplyReading, ValueCounterCountsValuesNotKeys)
{
    // In [{},{"k":1},2,[{}]] the values are the outer array, its four elements, the number 1 and
    // the innermost object, which makes 7. top_objects is 2, as the object in the nested array is
    // not an element of the outer one.
    struct Case {
        const char *json;
        size_t values, top_objects;
    } cases[] = {
        {"1", 1, 0},
        {"\"text\"", 1, 0},
        {"{}", 1, 0},
        {R"({"k":1})", 2, 0},
        {R"({"k":"v","k2":"v2"})", 3, 0},
        {R"({"a":[1],"b":2})", 4, 0},
        {R"({"a":{"b":{}},"c":[{}]})", 5, 0},
        {R"({"parts":[{"mpn":"M"},{"mpn":"N"}]})", 6, 0},
        {R"([{},{"k":1},2,[{}]])", 7, 2},
        {R"([{"k":["x"]},{"k":"y"}])", 6, 2},
        {" [ true , false , null , -1.5e+3 ] ", 5, 0},
        {R"(["a,b","c:d","e\"f","{[",{"k\"":"\\"}])", 7, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.json);
        // Commas, colons, brackets and escaped quotes inside a string must not be taken for
        // structure: the last text has the array, four strings, an object and its one value, so 7
        // values, and 1 top-level object.
        const ZelJsonCount count = zel_json_count(c.json, std::strlen(c.json), 64);
        EXPECT_EQ(count.values, c.values);
        EXPECT_EQ(count.top_objects, c.top_objects);
        EXPECT_FALSE(count.too_deep);
    }
    // The limit is the deepest level still allowed: three nested arrays are too deep for 2 and fit
    // within 3. The length 6 is that of the text.
    EXPECT_TRUE(zel_json_count("[[[]]]", 6, 2).too_deep);
    EXPECT_FALSE(zel_json_count("[[[]]]", 6, 3).too_deep);
}
