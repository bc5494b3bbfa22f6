// JSON bodies of every request type, byte for byte; escaping, cuts, code pages.
#include <clocale>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>
#include <gtest/gtest.h>

#include "pfm.h"
#include "rest_support.h"
#include "zel_kdr_bodies.h"
#include "zel_kdr_entry.h"
#include "zel_kdr_text.h"

namespace {

// The caller picks the class and the record carries the type, so a test can also pair a class with
// a record of another type. The text comes straight from rebuildBody; nothing is sent.
template <class Request = KdrRequest>
std::string body_of(KdrRequestRecord &rec)
{
    Request request(&rec, nullptr);
    request.rebuildBody();
    return request.body().toStdString();
}

// Any exception from the parser counts as "not JSON". Empty text fails too, so callers with a body
// that may be empty test for that first.
bool is_json(const std::string &text)
{
    try {
        std::istringstream in(text);
        boost::property_tree::ptree tree;
        boost::property_tree::read_json(in, tree);
        return true;
    } catch (...) {
        return false;
    }
}

// Holds the code page for one scope. The destructor removes the variable and does not bring back
// an earlier value, and a null page means the variable is unset inside the scope as well. The
// object must live until the conversion under test has run.
class CodePage {
public:
    explicit CodePage(const char *page) { rest_set_env("PFM_CODEPAGE", page); }
    ~CodePage() { rest_set_env("PFM_CODEPAGE", nullptr); }
};

// The record is built inside the function, when the loop calls it, so it needs to live just as
// long as that call. The name is printed with a failed comparison.
struct BodyCase {
    const char *name;
    std::function<std::string()> build;
    std::string expected;
};

// The memset gives the fields that are not set here a known zero value; rest_copy cuts a text that
// is too long for its field.
PartKey key(const char *mcode, const char *mpn, int id, const char *location)
{
    PartKey k;
    std::memset(&k, 0, sizeof k);
    rest_copy(k.mcode, mcode);
    rest_copy(k.mpn, mpn);
    k.location_id = id;
    rest_copy(k.location, location);
    return k;
}

}  // namespace

// The comparison is on exact text, so the order of members and the difference between a null
// member, an empty one and a missing one all count.
TEST(RestBodies, EveryTypeByteForByte)
{
    // The records keep pointers to these texts and arrays. Being static, they can be used in the
    // lambdas without a capture and are still there when the loop runs the builders.
    static PartKey keys[2] = {key("C1", "M1", 2, "Corporate"), key("C2", "M2", 1, "Site")};
    static char names_aob[] = "A,,B";
    static char filters[] = "<filterList><filter a=\"1\"/></filterList>";
    static char cpn_x[] = "X", cpn_empty[] = "";
    // The one usable entry stands between skipped ones, so a comma written for a skipped entry on
    // either side would show in the result.
    static char *cpns[] = {cpn_empty, cpn_x, nullptr, cpn_empty};
    static char rev_b[] = "B";

    const std::vector<BodyCase> cases = {
        {"type 4, two keys",
         [] {
             auto rec = rest_record(4);
             rec.parts_keys = {keys, 2};
             return body_of(rec);
         },
         R"([{"mpn":"M1","mcode":"C1","location":{"id":2,"location":"Corporate"}},)"
         R"({"mpn":"M2","mcode":"C2","location":{"id":1,"location":"Site"}}])"},
        {"type 4, no keys",
         [] {
             auto rec = rest_record(4);
             return body_of(rec);
         },
         "[]"},
        {"type 8, empty name kept",
         [] {
             auto rec = rest_record(8);
             rec.names = names_aob;
             return body_of(rec);
         },
         R"(["A","","B"])"},
        {"type 8, no names",
         [] {
             // A null names pointer gives the same array as an empty string, one empty name.
             // zel_rest_names_to_json itself returns no array for null, so the body cannot be its
             // plain result here.
             auto rec = rest_record(8);
             return body_of(rec);
         },
         R"([""])"},
        {"type 12",
         [] {
             auto rec = rest_record(12);
             // The count is 1 although the array holds two keys, and the body describes just the
             // first.
             rec.parts_keys = {keys, 1};
             rec.maxResults = 25;
             return body_of(rec);
         },
         R"({"mpn":"M1","mcode":"C1","maxResults":25,"fields":null,"filtersXml":null,"mcodeRegex":false})"},
        {"type 13, filters escaped",
         [] {
             auto rec = rest_record(13);
             rec.parts_keys = {keys, 1};
             rec.maxResults = 3;
             // For type 13 the filter text travels in rec.body and comes out as the filtersXml
             // string, its quotes escaped. In the type 12 case that member is null.
             rec.body = filters;
             return body_of(rec);
         },
         R"({"mpn":"M1","mcode":"C1","maxResults":3,"fields":null,)"
         R"("filtersXml":"<filterList><filter a=\"1\"/></filterList>","mcodeRegex":false})"},
        {"type 12 without a key stays JSON",
         [] {
             // With no key the mpn and mcode members are missing altogether, so maxResults has to
             // open the object without a comma before it.
             auto rec = rest_record(12);
             rec.maxResults = 1;
             return body_of(rec);
         },
         R"({"maxResults":1,"fields":null,"filtersXml":null,"mcodeRegex":false})"},
        {"type 23, empty and absent entries skipped",
         [] {
             auto rec = rest_record(23);
             rec.cpns = cpns;
             // The count covers the null and the empty entries too; skipping them is up to the
             // builder.
             rec.cpn_count = 4;
             return body_of<GetPartsByCpnRequest>(rec);
         },
         R"([{"cpn":"X"}])"},
        {"type 24 has no body",
         [] {
             auto rec = rest_record(24);
             return body_of<OptionsRequest>(rec);
         },
         ""},
        {"type 25",
         [] {
             // The name member comes from the manufacturer text. The mpn "x" of the second part
             // does not appear, and its empty code is written as an empty string, not left out.
             static PartRecord parts[] = {rest_part("", "Texas", "TI"),
                                          rest_part("x", "Acme \"A\"", "")};
             static PartList list = {parts, 2, nullptr, nullptr, nullptr};
             auto rec = rest_record(25);
             rec.part_list = &list;
             return body_of<UploadAliasesRequest>(rec);
         },
         R"([{"name":"Texas","manufacturer":{"mcode":"TI"}},)"
         R"({"name":"Acme \"A\"","manufacturer":{"mcode":""}}])"},
        {"type 25, no list",
         [] {
             auto rec = rest_record(25);
             return body_of<UploadAliasesRequest>(rec);
         },
         "[]"},
        {"type 26",
         [] {
             auto rec = rest_record(26);
             // The new pair becomes mpn and mcode, the existing pair becomes targetMpn and
             // targetMcode; swapping them would still be valid JSON, so just the exact text tells
             // them apart.
             rest_copy(rec.temp_by_part.mpn_new, "a");
             rest_copy(rec.temp_by_part.mcode_new, "b");
             rest_copy(rec.temp_by_part.mpn_exist, "c");
             rest_copy(rec.temp_by_part.mcode_exist, "d");
             return body_of<CreateTemporaryByPart>(rec);
         },
         R"({"mpn":"a","mcode":"b","targetMpn":"c","targetMcode":"d"})"},
        {"type 26 class with a type-27 record writes nothing",
         [] {
             // Class and record type have to agree. On a mismatch the body stays empty instead of
             // being built from fields meant for another type.
             auto rec = rest_record(27);
             return body_of<CreateTemporaryByPart>(rec);
         },
         ""},
        {"type 27, mcode twice",
         [] {
             auto rec = rest_record(27);
             rest_copy(rec.temp_by_package.mpn_new, "a");
             // One source field feeds two members, searchedMcode and mcode.
             rest_copy(rec.temp_by_package.mcode_new, "b");
             rest_copy(rec.temp_by_package.package, "g-1");
             return body_of<CreateTemporaryByPackage>(rec);
         },
         R"([{"mpnMcode":{"mpn":"a","searchedMcode":"b","mcode":"b"},"graphicsPackageGuid":"g-1"}])"},
        {"type 16, defaults of the name",
         [] {
             // The two null texts of the list each turn into "unknown" and the last one supplies
             // B, which gives "unknown;unknown;B". The second part has no code, so its mcode
             // member is missing, while the empty cpn is still written. Both parts carry id 1.
             static PartRecord parts[] = {rest_part("M", "Man", "C"), rest_part("N", "Other")};
             static PartList list = {parts, 2, nullptr, nullptr, rev_b};
             auto rec = rest_record(16);
             rec.part_list = &list;
             return body_of<ContentCreationRequest>(rec);
         },
         R"({"name":"unknown;unknown;B","parts":[)"
         R"({"mpn":"M","mcode":"C","manufacturerName":"Man","cpn":"","use":true,"files":null,)"
         R"("datasheetUrl":null,"id":1,"withAttachments":false},)"
         R"({"mpn":"N","manufacturerName":"Other","cpn":"","use":true,"files":null,)"
         R"("datasheetUrl":null,"id":1,"withAttachments":false}]})"},
        {"type 16, empty list is a GET",
         [] {
             // A list that is present but has no parts leads to an empty body, not to an empty
             // array as for type 25 without a list.
             static PartList list = {nullptr, 0, nullptr, nullptr, nullptr};
             auto rec = rest_record(16);
             rec.part_list = &list;
             return body_of<ContentCreationRequest>(rec);
         },
         ""},
        {"type 28 has no body",
         [] {
             auto rec = rest_record(28);
             return body_of<ContentCreationRequest>(rec);
         },
         ""},
    };
    for (const auto &c : cases) {
        const std::string body = c.build();
        EXPECT_EQ(body, c.expected) << c.name;
        // Empty text is a correct result for some types but is not JSON, so it skips the second
        // check.
        if (!body.empty()) {
            EXPECT_TRUE(is_json(body)) << c.name;
        }
    }
}

// A part is written when it has both an mpn and a manufacturer name. The code, if there is one,
// then takes the place of the name, so a code alone does not save a part without a name.
TEST(RestBodies, BomPartsSelectionAndNumbers)
{
    struct Case {
        const char *name;
        std::vector<PartRecord> parts;
        std::string expected;
    };
    // The lower tolerance of bodyY stays 0 and is therefore missing from the expected text. The
    // value 2500000 is expected as 2.5e+06, the form that six significant digits give once the
    // exponent reaches 6.
    PartRecord full = rest_part("M2", "Maker", "MK", "CPN-1", "SO14");
    full.bodyX = 1.27;
    full.bodyXLowerTol = 5;
    full.bodyXUpperTol = 6;
    full.bodyY = 2500000;
    full.bodyYUpperTol = 3;
    full.pitch = 0.5;
    full.pitchTol = 1;
    full.leadCount = 14;
    // Tolerance 5 is dropped because its dimension is 0, and the negative lead count is dropped as
    // well.
    PartRecord no_dim = rest_part("M3", "Maker");
    no_dim.bodyX = 0;
    no_dim.bodyXLowerTol = 5;
    no_dim.leadCount = -2;
    // JSON has no notation for infinity or NaN. Writing either would spoil the whole array, so the
    // dimension goes and its tolerance of 2 goes with it.
    PartRecord inf = rest_part("M4", "Maker");
    inf.bodyX = std::numeric_limits<double>::infinity();
    inf.bodyXLowerTol = 2;
    inf.pitch = std::nan("");
    inf.pitchTol = 2;

    const std::vector<Case> cases = {
        {"first part without mpn is left out, no leading comma",
         {rest_part("", "Maker"), rest_part("M1", "Maker")},
         R"([{"mpn":"M1","manufacturer":"Maker"}])"},
        {"kdrMcode wins over the name",
         {rest_part("M1", "Maker", "MK")},
         R"([{"mpn":"M1","manufacturer":"MK"}])"},
        {"empty manufacturer name leaves the part out whatever kdrMcode holds",
         {rest_part("M1", "", "MK")},
         "[]"},
        {"every optional field",
         {full},
         R"([{"mpn":"M2","manufacturer":"MK","cpn":"CPN-1","cadPackage":"SO14","bodyX":1.27,)"
         R"("bodyXLowerTol":5,"bodyXUpperTol":6,"bodyY":2.5e+06,"bodyYUpperTol":3,)"
         R"("pitch":0.5,"pitchTol":1,"leadCount":14}])"},
        {"tolerance only with its dimension",
         {no_dim},
         R"([{"mpn":"M3","manufacturer":"Maker"}])"},
        {"non-finite numbers are not written, nor their tolerances",
         {inf},
         R"([{"mpn":"M4","manufacturer":"Maker"}])"},
    };
    for (const auto &c : cases) {
        std::vector<PartRecord> parts = c.parts;
        // The list points into the vector, which must not be resized or destroyed before the body
        // is built.
        PartList list = {parts.data(), static_cast<int>(parts.size()), nullptr, nullptr, nullptr};
        auto rec = rest_record(22);
        rec.part_list = &list;
        const std::string body = body_of<BomValidationRequest>(rec);
        EXPECT_EQ(body, c.expected) << c.name;
        EXPECT_TRUE(is_json(body)) << c.name;
    }
}

// Under such a locale printf-style formatting turns 1.27 into 1,27, and the comma would split the
// number into two JSON tokens. The test is skipped where no such locale can be had.
TEST(RestBodies, NumbersIgnoreTheHostLocale)
{
    if (!rest_use_comma_locale())
        GTEST_SKIP() << "no comma-decimal locale available";
    PartRecord p = rest_part("M", "Maker");
    p.bodyX = 1.27;
    PartList list = {&p, 1, nullptr, nullptr, nullptr};
    auto rec = rest_record(22);
    rec.part_list = &list;
    const std::string body = body_of<BomValidationRequest>(rec);
    // The old locale returns before the comparison, so the rest of the binary runs with it
    // whatever the outcome.
    rest_restore_locale();
    EXPECT_EQ(body, R"([{"mpn":"M","manufacturer":"Maker","bodyX":1.27}])");
}

TEST(RestBodies, StringEscaping)
{
    struct Case {
        const char *page;
        std::string value;
        std::string written;
    } cases[] = {
        {nullptr, "a\"b", R"(a\"b)"},
        {nullptr, "a\\b", R"(a\\b)"},
        {nullptr, "\\\"", R"(\\\")"},
        {nullptr, "t\tn\nx\x01", R"(t\u0009n\u000ax\u0001)"},
        {nullptr, "caf\xC3\xA9", "caf\xC3\xA9"},
        {nullptr, "bad\xFFz", "bad\xEF\xBF\xBDz"},
        {"LATIN1", "caf\xE9", "caf\xC3\xA9"},
        {"ISO-8859-1", "\x80", "\xC2\x80"},
        {"CP1252", "\x80 \xE9", "\xE2\x82\xAC \xC3\xA9"},
        {"windows-1252", "\x9F", "\xC5\xB8"},
        // the edges of each table
        {"LATIN1", "\x7F\x80\x9F\xA0\xFF", "\x7F\xC2\x80\xC2\x9F\xC2\xA0\xC3\xBF"},
        {"CP1252", "\x7F\x81\x8C\x8D\x8E\x8F\x90\x91\x9C\x9D\x9E\xA0\xFF",
         "\x7F\xC2\x81\xC5\x92\xC2\x8D\xC5\xBD\xC2\x8F\xC2\x90\xE2\x80\x98\xC5\x93\xC2\x9D"
         "\xC5\xBE\xC2\xA0\xC3\xBF"},
    };
    for (const auto &c : cases) {
        // Declared inside the loop, so the variable is removed before the next case sets its own
        // page.
        CodePage page(c.page);
        auto rec = rest_record(26);
        rest_copy(rec.temp_by_part.mpn_new, c.value);
        const std::string body = body_of<CreateTemporaryByPart>(rec);
        EXPECT_EQ(body, R"({"mpn":")" + c.written + R"(","mcode":"","targetMpn":"","targetMcode":""})")
            << (c.page ? c.page : "UTF-8") << " " << c.value;
        EXPECT_TRUE(is_json(body)) << c.value;
    }
}

// Names are split at the comma and then escaped one by one, so the quote and the backslash end up
// in separate, complete strings.
TEST(RestBodies, EscapingReachesNamesAndAliasCodes)
{
    static char names[] = "a\"b,c\\d";
    auto rec8 = rest_record(8);
    rec8.names = names;
    EXPECT_EQ(body_of(rec8), R"(["a\"b","c\\d"])");

    PartRecord part = rest_part("", "N", "m\"c");
    PartList list = {&part, 1, nullptr, nullptr, nullptr};
    auto rec25 = rest_record(25);
    rec25.part_list = &list;
    EXPECT_EQ(body_of<UploadAliasesRequest>(rec25),
              R"([{"name":"N","manufacturer":{"mcode":"m\"c"}}])");

    // The page holds to the end of the test. Byte FC is U+00FC, written as C3 BC: the body is
    // UTF-8 although zel_rest_names_to_json returns its array in the local page.
    CodePage latin1("LATIN1");
    static char local[] = "M\xFCller";
    rec8.names = local;
    EXPECT_EQ(body_of(rec8), "[\"M\xC3\xBCller\"]");
}

TEST(RestBodies, LongValuesAreCutOnWholeEscapesAndCharacters)
{
    // 300 quotes escape to 600 bytes: 256 whole escapes fit in 512.
    PartRecord part = rest_part("M", std::string(300, '"').c_str());
    PartList list = {&part, 1, nullptr, nullptr, nullptr};
    auto rec = rest_record(25);
    rec.part_list = &list;
    // Cleared first, so an INTERNAL line found below must come from this cut.
    rest_clear_log();
    std::string body = body_of<UploadAliasesRequest>(rec);
    // The limit applies to the escaped text. 256 pairs fill 512 bytes exactly; one more would need
    // 514, and half a pair would leave a backslash that escapes the closing quote.
    std::string escaped;
    for (int i = 0; i < 256; ++i)
        escaped += "\\\"";
    EXPECT_EQ(body, R"([{"name":")" + escaped + R"(","manufacturer":{"mcode":""}}])");
    EXPECT_TRUE(is_json(body));
    EXPECT_NE(rest_log().find("INTERNAL"), std::string::npos);

    // 511 letters and a two-byte letter: the letter is dropped whole.
    PartRecord wide = rest_part("M", (std::string(511, 'a') + "\xC3\xA9").c_str());
    // The record still points to this list, so exchanging its parts is enough for the next body.
    list.parts = &wide;
    body = body_of<UploadAliasesRequest>(rec);
    // 511 + 2 is 513, one byte over the limit. Keeping just the first byte of the letter would
    // leave invalid UTF-8.
    EXPECT_EQ(body, R"([{"name":")" + std::string(511, 'a') + R"(","manufacturer":{"mcode":""}}])");
}

// The length is the room for text without the terminator: "abcde" fits in 5, so the buffer needs
// one byte more than the length passed. A cut still returns 0 and shows up only in the log. In
// "a\n" the newline takes six bytes, so 7 is enough and 6 leaves just "a".
TEST(RestText, ToUtf8Bounds)
{
    struct Case {
        std::string text;
        int len;
        std::string out;
        bool cut;
    } cases[] = {
        {"abcde", 3, "abc", true},
        {"abcde", 5, "abcde", false},
        {"ab\"c", 4, "ab\\\"", true},
        {"ab\"c", 3, "ab", true},
        {"a\xC3\xA9", 2, "a", true},
        {"a\n", 6, "a", true},
        {"a\n", 7, "a\\u000a", false},
        {"", 0, "", false},
    };
    for (const auto &c : cases) {
        char buffer[16];
        // With no zero byte in the buffer beforehand, the comparison holds only if the call writes
        // the terminator itself.
        std::memset(buffer, 'x', sizeof buffer);
        rest_clear_log();
        EXPECT_EQ(zel_rest_to_utf8(c.text.c_str(), buffer, c.len), 0) << c.text;
        EXPECT_EQ(std::string(buffer), c.out) << c.text << " " << c.len;
        EXPECT_EQ(rest_log().find("INTERNAL") != std::string::npos, c.cut) << c.text;
    }
    char buffer[4];
    EXPECT_EQ(zel_rest_to_utf8(nullptr, buffer, 3), 293001);
    EXPECT_EQ(zel_rest_to_utf8("a", nullptr, 3), 293001);
}

TEST(RestText, NamesArray)
{
    // Both outputs start with values the call must replace. Null names are no error: the result is
    // 0 with a null array and size 0.
    char *json = reinterpret_cast<char *>(1);
    int size = -1;
    EXPECT_EQ(zel_rest_names_to_json(nullptr, ",", &json, &size), 0);
    EXPECT_EQ(json, nullptr);
    EXPECT_EQ(size, 0);
    EXPECT_EQ(zel_rest_names_to_json("A", ",", nullptr, &size), 293001);
    EXPECT_EQ(zel_rest_names_to_json("A", ",", &json, nullptr), 293001);

    struct Case {
        const char *page;
        const char *names;
        std::string json;
    } cases[] = {
        {nullptr, "A,,B", R"(["A","","B"])"},
        {nullptr, "", R"([""])"},
        {nullptr, "q\"x,b\\s", R"(["q\"x","b\\s"])"},
        {nullptr, "caf\xC3\xA9", "[\"caf\xC3\xA9\"]"},
        // In a single-byte code page the array comes back in that code page.
        {"LATIN1", "M\xFCller,x", "[\"M\xFCller\",\"x\"]"},
        {"CP1252", "\x80", "[\"\x80\"]"},
        // each byte at the edges of the tables comes back as it was
        {"LATIN1", "\x7F\x80\x9F\xA0\xFF", "[\"\x7F\x80\x9F\xA0\xFF\"]"},
        {"CP1252", "\x7F\x80\x81\x8C\x8D\x9E\x9F\xA0\xFF",
         "[\"\x7F\x80\x81\x8C\x8D\x9E\x9F\xA0\xFF\"]"},
    };
    for (const auto &c : cases) {
        CodePage page(c.page);
        // Stops the test on failure, because the lines below read through json.
        ASSERT_EQ(zel_rest_names_to_json(c.names, ",", &json, &size), 0);
        EXPECT_EQ(std::string(json, static_cast<size_t>(size)), c.json) << c.names;
        // The size leaves out the terminator, which is there all the same. The caller owns the
        // array and releases it after each case.
        EXPECT_EQ(json[size], '\0');
        PFM_FREE(json);
    }
}

// A character that does not fit gives one '?' whatever its length in bytes, so the three bytes of
// the euro sign become a single '?' in Latin-1. In CP1252 U+0080 is also '?', since byte 0x80
// means the euro sign there, while U+0081 maps to the unassigned byte 0x81.
TEST(RestText, Utf8BackToTheLocalCodePage)
{
    // code points at the edges of each table; what the page cannot hold is '?'
    struct Case {
        const char *page;
        std::string utf8;
        std::string local;
    } cases[] = {
        {nullptr, "\x7F\xC2\xA0\xE2\x82\xAC", "\x7F\xC2\xA0\xE2\x82\xAC"},
        {"LATIN1", "\x7F\xC2\x80\xC2\x9F\xC2\xA0\xC3\xBF\xC4\x80\xE2\x82\xAC",
         "\x7F\x80\x9F\xA0\xFF??"},
        {"CP1252",
         "\x7F\xE2\x82\xAC\xC2\x81\xC5\x92\xC2\x8D\xC5\xBD\xC5\x93\xC2\x9D\xC5\xBE\xC5\xB8"
         "\xC2\xA0\xC3\xBF",
         "\x7F\x80\x81\x8C\x8D\x8E\x9C\x9D\x9E\x9F\xA0\xFF"},
        {"CP1252", "\xC2\x80\xC2\x9F\xC4\x80\xE2\x82\xAD", "????"},
    };
    for (const auto &c : cases) {
        CodePage page(c.page);
        EXPECT_EQ(zel_rest_utf8_to_local(c.utf8), c.local) << (c.page ? c.page : "UTF-8");
    }
}

TEST(RestText, BomValidationJsonIsTheBodyUnsent)
{
    PartRecord parts[] = {rest_part("M1", "Maker", "MK"), rest_part("M2", "Other")};
    parts[1].leadCount = 8;
    PartList list = {parts, 2, nullptr, nullptr, nullptr};
    // Type 0 and no url are enough: this entry point builds the type 22 body from the part list
    // alone, whatever type the record carries.
    auto rec = rest_record(0);
    rec.part_list = &list;
    char *json = nullptr;
    int size = 0;
    ASSERT_EQ(zel_rest_bom_validation_json(&rec, &json, &size), 0);
    const std::string expected =
        R"([{"mpn":"M1","manufacturer":"MK"},{"mpn":"M2","manufacturer":"Other","leadCount":8}])";
    EXPECT_EQ(std::string(json), expected);
    // The size counts the text without its terminator.
    EXPECT_EQ(size, static_cast<int>(expected.size()));
    PFM_FREE(json);
    EXPECT_EQ(zel_rest_bom_validation_json(&rec, nullptr, &size), 293001);
    EXPECT_EQ(zel_rest_bom_validation_json(&rec, &json, nullptr), 293001);
}
