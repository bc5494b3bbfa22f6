// Part keys read from the part-status XML.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rest_support.h"
#include "zel_kdr_entry.h"

namespace {

// The two arrays run in parallel: a location is looked up in g_names and the id at the same index
// goes into the key, so Corporate gives 2. A name that is not listed gives 0.
int g_ids[] = {1, 2, 3};
const char *g_names[] = {"Site", "Corporate", "Kulva"};

struct Keys {
    explicit Keys(int capacity) : keys(static_cast<size_t>(capacity))
    {
        // An empty vector may return a null data pointer, which memset must not be given even for
        // a length of 0.
        if (!keys.empty())
            std::memset(keys.data(), 0, keys.size() * sizeof(PartKey));
        rec = rest_record(4);
        // rec points into keys, so the vector must not change size later, and a copied Keys would
        // still have its record pointing at the first one's array.
        rec.parts_keys = {keys.data(), capacity};
    }
    int read(const std::string &xml)
    {
        count = -1;
        return zel_rest_part_keys_from_xml(xml.c_str(), g_ids, g_names, 3, &rec, &count);
    }
    std::vector<PartKey> keys;
    KdrRequestRecord rec;
    int count = -1;
};

// A null argument leaves its attribute out altogether. The values go in unescaped, so they must
// not hold double quotes, ampersands or less-than signs.
std::string entry(const char *mpn, const char *mcode, const char *location)
{
    std::string e = "<part";
    if (mpn)
        e += std::string(" mpn=\"") + mpn + "\"";
    if (mcode)
        e += std::string(" mcode=\"") + mcode + "\"";
    if (location)
        e += std::string(" location=\"") + location + "\"";
    return e + "/>";
}

std::string document(const std::string &entries, const std::string &after_root = "")
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<status><parts>" + entries +
           "</parts></status>" + after_root;
}

}  // namespace

TEST(PartKeys, EntriesLocationsAndSkips)
{
    Keys k(4);
    ASSERT_EQ(k.read(document(entry("M1", "C1", "Corporate") + entry("M2", "C2", nullptr) +
                              entry("M3", "C3", "Elsewhere") + entry("N/A", "C4", "Site"))),
              0);
    // M2 is skipped because it has no location, and the last entry because its mpn is N/A. M3 is
    // kept although its location is unknown, and it moves up to index 1, so the stored keys have
    // no gaps.
    ASSERT_EQ(k.count, 2);
    EXPECT_STREQ(k.keys[0].mpn, "M1");
    EXPECT_STREQ(k.keys[0].mcode, "C1");
    EXPECT_STREQ(k.keys[0].location, "Corporate");
    EXPECT_EQ(k.keys[0].location_id, 2);
    EXPECT_STREQ(k.keys[1].mpn, "M3");
    EXPECT_EQ(k.keys[1].location_id, 0);
    EXPECT_STREQ(k.keys[2].mpn, "");
}

TEST(PartKeys, DocumentShapes)
{
    const std::string three = entry("A", "a", "Site") + entry("B", "b", "Kulva") +
                              entry("C", "c", "Site");
    struct Case {
        const char *name;
        std::string xml;
        int count;
    } cases[] = {
        {"plain", document(three), 3},
        {"comment after the root", document(three, "<!-- end -->"), 3},
        {"comment before the container",
         "<status><!-- c --><parts>" + three + "</parts></status>", 3},
        {"whitespace between nodes",
         "<status>\n  <parts>\n    " + three + "\n  </parts>\n</status>\n", 3},
        {"other tags among the entries",
         "<status><parts>" + entry("A", "a", "Site") + "<note/>" + entry("B", "b", "Site") +
             "</parts></status>",
         2},
        {"another tag with the key attributes among the entries",
         "<status><parts>" + entry("A", "a", "Site") +
             "<other mpn=\"X\" mcode=\"x\" location=\"Site\"/>" + entry("B", "b", "Site") +
             "</parts></status>",
         2},
        {"a second container",
         "<status><parts>" + entry("A", "a", "Site") + "</parts><parts>" +
             entry("X", "x", "Site") + "</parts></status>",
         1},
        {"an entry inside an entry",
         "<status><parts><part mpn=\"A\" mcode=\"a\" location=\"Site\">" +
             entry("X", "x", "Site") + "</part></parts></status>",
         1},
        {"not XML", "this is not <xml", 0},
        {"empty text", "", 0},
        {"no container", "<status/>", 0},
    };
    for (const auto &c : cases) {
        Keys k(4);
        // Text that is not XML, or no text, also succeeds with a count of 0, so the return value
        // alone does not tell whether the document was usable.
        EXPECT_EQ(k.read(c.xml), 0) << c.name;
        EXPECT_EQ(k.count, c.count) << c.name;
        // Entries that must not be read carry the mpn X, so this catches one taken in place of a
        // proper entry, which the count alone would miss.
        for (int i = 0; i < c.count && i < 4; ++i)
            EXPECT_STRNE(k.keys[static_cast<size_t>(i)].mpn, "X") << c.name << ", key " << i;
    }
}

TEST(PartKeys, CapacityAndFieldBounds)
{
    std::string five;
    for (int i = 0; i < 5; ++i)
        five += entry(("M" + std::to_string(i)).c_str(), "C", "Site");
    Keys k(4);
    ASSERT_EQ(k.read(document(five)), 0);
    // The count is the number of valid entries met, not of keys stored: 5 entries leave 4 keys
    // here. A caller has to limit its loop by the capacity as well, and with capacity 0 the
    // entries are just counted.
    EXPECT_EQ(k.count, 5);
    EXPECT_STREQ(k.keys[3].mpn, "M3");

    Keys one(1);
    rest_clear_log();
    ASSERT_EQ(one.read(document(entry(std::string(70, 'x').c_str(),
                                      (std::string(63, 'y') + "\xC3\xA9").c_str(), "Site"))),
              0);
    EXPECT_EQ(std::string(one.keys[0].mpn), std::string(64, 'x'));
    EXPECT_EQ(std::string(one.keys[0].mcode), std::string(63, 'y'));
    EXPECT_NE(rest_log().find("INTERNAL"), std::string::npos);

    Keys none(0);
    ASSERT_EQ(none.read(document(five)), 0);
    EXPECT_EQ(none.count, 5);
}

TEST(PartKeys, BadArguments)
{
    Keys k(1);
    const std::string xml = document(entry("A", "a", "Site"));
    int count = 0;
    // Each call spoils one argument and keeps the others valid. A list of 0 locations is refused
    // like a null pointer, whereas a key capacity of 0 is accepted.
    EXPECT_EQ(zel_rest_part_keys_from_xml(nullptr, g_ids, g_names, 3, &k.rec, &count), 293001);
    EXPECT_EQ(zel_rest_part_keys_from_xml(xml.c_str(), nullptr, g_names, 3, &k.rec, &count),
              293001);
    EXPECT_EQ(zel_rest_part_keys_from_xml(xml.c_str(), g_ids, nullptr, 3, &k.rec, &count),
              293001);
    EXPECT_EQ(zel_rest_part_keys_from_xml(xml.c_str(), g_ids, g_names, 0, &k.rec, &count),
              293001);
    EXPECT_EQ(zel_rest_part_keys_from_xml(xml.c_str(), g_ids, g_names, 3, nullptr, &count),
              293001);
    EXPECT_EQ(zel_rest_part_keys_from_xml(xml.c_str(), g_ids, g_names, 3, &k.rec, nullptr),
              293001);
}
