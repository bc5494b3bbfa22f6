// Guid of the first package or part in a service document.
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "zel_wsa_internal.h"

namespace {

// One document and the expected result; guid is compared only where found is true.
struct GuidCase {
    const char *name;
    const char *text;
    bool found;
    std::string guid;
};

// Makes the test library print the row's name in its messages instead of the raw bytes of the
// structure.
void PrintTo(const GuidCase &c, std::ostream *os) { *os << c.name; }

std::string repeat(char c, size_t n) { return std::string(n, c); }

// The longest guid accepted has 255 characters, and 256 is rejected, in an element and in an
// attribute alike. These strings must stay above the table, which keeps pointers into them.
const std::string g255 = "<guid>" + repeat('a', 255) + "</guid>";
const std::string g256 = "<guid>" + repeat('b', 256) + "</guid>";
const std::string q255 = "<p guid=\"" + repeat('c', 255) + "\"/>";
const std::string q256 = "<p guid=\"" + repeat('d', 256) + "\"/>";

// An element that is never closed gives not found even when a complete attribute is present. Names
// must be unique and hold only letters, digits and underscores, because they become test names.
const GuidCase cases[] = {
    {"element", "<pkg><guid>ab12</guid></pkg>", true, "ab12"},
    {"attribute", "<pkg guid=\"cd34\" name=\"X\"/>", true, "cd34"},
    {"first_element_wins", "<guid>one</guid><guid>two</guid>", true, "one"},
    {"element_before_attribute", "<p guid=\"attr\"><guid>elem</guid></p>", true, "elem"},
    {"first_attribute_wins", "<a guid=\"x1\"/><b guid=\"x2\"/>", true, "x1"},
    {"empty_element", "<guid></guid>", false, ""},
    {"empty_attribute", "<p guid=\"\"/>", false, ""},
    {"element_unclosed_with_attribute", "<p guid=\"cd34\"><guid>ab12", false, ""},
    {"attribute_unclosed", "<p guid=\"cd34", false, ""},
    {"no_guid", "<packages/>", false, ""},
    {"empty_text", "", false, ""},
    {"other_quoting", "<p guid='x'/>", false, ""},
    {"longest", g255.c_str(), true, repeat('a', 255)},
    {"too_long", g256.c_str(), false, ""},
    {"longest_attribute", q255.c_str(), true, repeat('c', 255)},
    {"attribute_too_long", q256.c_str(), false, ""},
};

class GuidTable : public ::testing::TestWithParam<GuidCase> {};

TEST_P(GuidTable, Extracts)
{
    const GuidCase &c = GetParam();
    // Eight bytes beyond the permitted size hold a known letter, so an overrun shows.
    char guid[ZEL_GUID_SIZE + 8];
    std::memset(guid, 'Z', sizeof guid);
    // Starts as the opposite of the expected value, so a call that leaves it unset fails.
    bool found = !c.found;
    EXPECT_EQ(zel_wsa_extract_guid(c.text, guid, &found), 0);
    EXPECT_EQ(found, c.found);
    if (c.found) {
        EXPECT_EQ(std::string(guid), c.guid);
    } else {
        // Nothing written on not found.
        EXPECT_EQ(guid[0], 'Z');
    }
    // Never past the buffer.
    for (size_t i = ZEL_GUID_SIZE; i < sizeof guid; ++i) EXPECT_EQ(guid[i], 'Z');
}

INSTANTIATE_TEST_SUITE_P(Cases, GuidTable, ::testing::ValuesIn(cases),
                         [](const auto &info) { return std::string(info.param.name); });

// A null text is not an error: the call returns 0, clears found and leaves the buffer as it was.
TEST(Guid, AbsentTextIsNotFound)
{
    char guid[ZEL_GUID_SIZE] = "keep";
    bool found = true;
    EXPECT_EQ(zel_wsa_extract_guid(nullptr, guid, &found), 0);
    EXPECT_FALSE(found);
    EXPECT_STREQ(guid, "keep");
}

}  // namespace
