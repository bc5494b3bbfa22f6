// The part-key reader as a stream: the key texts in UTF-8 whatever the
// document's encoding, blank runs dropped only where they are character
// data, and what it reports besides the count.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rest_support.h"
#include "zel_kdr_entry.h"

namespace {

int g_ids[] = {1, 2, 3};
const char *g_names[] = {"Site", "Corporate", "Kulva"};

struct Scan {
    std::vector<PartKey> keys = std::vector<PartKey>(4);
    KdrRequestRecord rec = rest_record(4);
    PartKeyScan scan{-1, -1, -1};
    int read(const std::string &xml)
    {
        std::memset(keys.data(), 0, keys.size() * sizeof(PartKey));
        rec.parts_keys = {keys.data(), static_cast<int>(keys.size())};
        return zel_rest_scan_part_keys(xml.data(), xml.size(), g_ids, g_names, 3, &rec, &scan);
    }
};

}  // namespace

TEST(PartKeyStream, TextsAndBlankRuns)
{
    const std::string blanks(20000, ' ');
    struct Case {
        const char *what;
        std::string xml;
        std::string mpn;  // of the first key
        int count;
    } cases[] = {
        {"latin-1 document", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><s><p>"
                             "<e mpn=\"caf\xE9\" mcode=\"C\" location=\"Site\"/></p></s>",
         "caf\xC3\xA9", 1},
        {"quotes and markup in a comment",
         "<s><p><!-- it's \"   <x> -->" + blanks + "<e mpn=\"a   b\" mcode=\"C\" location=\"Site\"/>"
         "</p></s>",
         "a   b", 1},
        {"blank runs in CDATA", "<s><p><![CDATA[  " + blanks + "<]]>" + blanks +
                                    "<e mpn=\"m\" mcode=\"C\" location=\"Site\"/></p></s>",
         "m", 1},
        {"a long blank run in a value that is not read",
         "<s><p><e mpn=\"m1\" mcode=\"C\" location=\"Site\" note=\"" + blanks + "x\"/>" + blanks +
             "<e mpn=\"m2\" mcode=\"C\" location=\"Kulva\" note=\"" + blanks + "\"/></p></s>",
         "m1", 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Scan s;
        ASSERT_EQ(s.read(c.xml), 0);
        EXPECT_EQ(s.scan.well_formed, 1);
        EXPECT_EQ(s.scan.count, c.count);
        EXPECT_EQ(s.scan.cut, 0);
        EXPECT_EQ(std::string(s.keys[0].mpn), c.mpn);
    }
}

TEST(PartKeyStream, BrokenDocumentsAndCutKeysAreReported)
{
    const std::string entry = "<e mpn=\"m\" mcode=\"C\" location=\"Site\"/>";
    Scan s;
    // the entry was met before the fault: nothing of it is kept
    ASSERT_EQ(s.read("<s><p>" + entry + "</p>"), 0);
    EXPECT_EQ(s.scan.well_formed, 0);
    EXPECT_EQ(s.scan.count, 0);
    EXPECT_STREQ(s.keys[0].mpn, "");
    // a NUL inside the given length is no XML character
    ASSERT_EQ(s.read(std::string("<s><p>") + entry + '\0' + "</p></s>"), 0);
    EXPECT_EQ(s.scan.well_formed, 0);

    ASSERT_EQ(s.read("<s><p>" + entry + "<e mpn=\"" + std::string(65, 'x') +
                     "\" mcode=\"C\" location=\"Site\"/></p></s>"),
              0);
    EXPECT_EQ(s.scan.well_formed, 1);
    EXPECT_EQ(s.scan.count, 2);
    EXPECT_EQ(s.scan.cut, 1);
}
