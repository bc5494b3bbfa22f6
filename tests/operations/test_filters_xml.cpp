// The filter-list document, byte for byte.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "filters.h"
#include "pfm_test.h"
#include "zel_wsa_internal.h"

namespace {
// Checks the writer of the filter-list document and its escape helper by comparing whole
// documents, status codes and heap block counts. The expected text is put together from a fixed
// head, one element per filter and a fixed tail, so a change of attribute order or spacing fails a
// test. The helper write makes the library call, checks that a failure leaves no text and frees
// the buffer, so the tests handle plain strings. The last test makes allocations fail one after
// another to show that an aborted call leaks nothing.
const std::string head =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
    "<filterList xmlns=\"Kulva.Entities.Boms.PartValidation.PackageFilter\">";
const std::string tail = "</filterList>";

// Outcome of one call, with the text copied so that it outlives the library's buffer. A null text
// is stored as an empty string, which is why write checks the null itself on failure.
struct Written {
    int status;
    std::string text;
};

// Runs the writer over a vector of filters. An empty vector may have a null data pointer, and the
// writer refuses null even for a count of 0, so the address of a static filter stands in for it.
Written write(const std::vector<PartFilter> &filters)
{
    static PartFilter none;
    // The pointer starts as a non-null value that must not be freed or read. If the writer failed
    // without resetting it, the null check below would catch it.
    char *text = reinterpret_cast<char *>(0x1);  // reset on entry
    int status = zel_wsa_filters_to_xml(filters.empty() ? &none : filters.data(),
                                        static_cast<int>(filters.size()), &text);
    Written w{status, text ? text : ""};
    if (status != 0) {
        EXPECT_EQ(text, nullptr);
    }
    PFM_FREE(text);
    return w;
}

std::string element(const std::string &attributes) { return "<filter" + attributes + "/>"; }
}  // namespace

TEST(FilterDocument, NoFiltersIsDeclarationRootAndEndTag)
{
    Written w = write({});
    ASSERT_EQ(w.status, 0);
    EXPECT_EQ(w.text, head + tail);
    // 55 characters of XML declaration, 69 of root tag and 13 of end tag make 137, so no line
    // break or blank stands between them.
    EXPECT_EQ(w.text.size(), 137u);
}

TEST(FilterDocument, EveryCategoryAndPredicate)
{
    // The position in this array is the category number: 0 is Part and 8 is Creation Data. A name
    // moved to another position would no longer match the number a host passes.
    const char *categories[] = {"Part",  "Package",     "Manufacturer", "Geometry",     "Body Layer",
                                "Pins Layer", "Codes", "Information",  "Creation Data"};
    for (int c = 0; c < 9; ++c) {
        SCOPED_TRACE(c);
        Written w = write({filter(c, "n", "v", 0)});
        ASSERT_EQ(w.status, 0);
        EXPECT_EQ(w.text, head +
                              element(std::string(" AttributeCategory=\"") + categories[c] +
                                      "\" AttributeName=\"n\" FilterValue=\"v\" Predicate=\"equal\"") +
                              tail);
    }
    // Attributes come out in alphabetical order, not in the order of the record. For the between
    // case this puts the maximum, taken from value2 (1.27), before the minimum, taken from value
    // (0.5). Predicate 1 is written as equal with the prefix NOT, and an empty value still gets
    // its attribute.
    struct Case {
        PartFilter f;
        std::string attributes;
    } cases[] = {
        {filter(0, "mpn", "A&B", 1),
         " AttributeCategory=\"Part\" AttributeName=\"mpn\" FilterValue=\"A&amp;B\" "
         "Predicate=\"equal\" Prefix=\"NOT\""},
        {filter(3, "pitch", "0.5", 6, 2, "1.27"),
         " AttributeCategory=\"Geometry\" AttributeName=\"pitch\" FilterBetweenMaxValue=\"1.27\" "
         "FilterBetweenMinValue=\"0.5\" Predicate=\"between\""},
        {filter(1, "name", "SOIC%", 7),
         " AttributeCategory=\"Package\" AttributeName=\"name\" FilterValue=\"SOIC%\" "
         "Predicate=\"like\""},
        {filter(2, "mcode", "", 0),
         " AttributeCategory=\"Manufacturer\" AttributeName=\"mcode\" FilterValue=\"\" "
         "Predicate=\"equal\""},
    };
    // Collects the filters and their expected elements while the cases run singly, so the same
    // four can be written once more as one list.
    std::vector<PartFilter> all;
    std::string body;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.attributes);
        Written w = write({c.f});
        ASSERT_EQ(w.status, 0);
        EXPECT_EQ(w.text, head + element(c.attributes) + tail);
        all.push_back(c.f);
        body += element(c.attributes);
    }
    Written w = write(all);  // array order, nothing in between
    ASSERT_EQ(w.status, 0);
    EXPECT_EQ(w.text, head + body + tail);
}

TEST(FilterDocument, EscapesNameAndValues)
{
    // The name and both values of a between filter pass through the escape, and the five XML
    // characters &, <, >, the quotation mark and the apostrophe occur among them.
    Written w = write({filter(0, "a<b>'c'", "\"&\"", 6, 2, "x<y")});
    ASSERT_EQ(w.status, 0);
    EXPECT_EQ(w.text,
              head +
                  element(" AttributeCategory=\"Part\" AttributeName=\"a&lt;b&gt;&apos;c&apos;\" "
                          "FilterBetweenMaxValue=\"x&lt;y\" FilterBetweenMinValue=\"&quot;&amp;&quot;\" "
                          "Predicate=\"between\"") +
                  tail);

    // 64 quotation marks: 384 characters escaped, the limit itself
    std::string quotes(64, '"');
    // 64 characters are also the most a value can hold, since its field has 65 bytes with the
    // terminator. Each mark grows to the six characters of its entity: 64 * 6 = 384.
    w = write({filter(0, "n", quotes.c_str(), 0)});
    ASSERT_EQ(w.status, 0);
    std::string escaped;
    for (int i = 0; i < 64; ++i)
        escaped += "&quot;";
    EXPECT_EQ(w.text, head +
                          element(" AttributeCategory=\"Part\" AttributeName=\"n\" FilterValue=\"" +
                                  escaped + "\" Predicate=\"equal\"") +
                          tail);
}

TEST(FilterDocument, EscapeLimit)
{
    std::string out;
    std::string at_limit(384, 'a');
    // The size argument is the bound of the source buffer, so the terminator is counted in. The
    // limit of 384 applies to the escaped result, not to the source.
    EXPECT_EQ(zel_wsa_xml_escape(at_limit.c_str(), at_limit.size() + 1, out), 0);
    EXPECT_EQ(out, at_limit);
    std::string over(385, 'a');
    EXPECT_EQ(zel_wsa_xml_escape(over.c_str(), over.size() + 1, out), ZEL_BAD_ARG);
    // A refused text leaves the output empty, although out still held 384 characters from the call
    // before.
    EXPECT_TRUE(out.empty());
    // The source is far below the limit, but each ampersand becomes five characters: 77 * 5 = 385
    // is one too many, while 76 * 5 = 380 fits.
    std::string amps(77, '&');  // 385 escaped
    EXPECT_EQ(zel_wsa_xml_escape(amps.c_str(), amps.size() + 1, out), ZEL_BAD_ARG);
    std::string amps_ok(76, '&');  // 380 escaped
    EXPECT_EQ(zel_wsa_xml_escape(amps_ok.c_str(), amps_ok.size() + 1, out), 0);
    EXPECT_EQ(out.size(), 380u);
    // reading stops at the bound of the source
    EXPECT_EQ(zel_wsa_xml_escape("abcdef", 3, out), 0);
    EXPECT_EQ(out, "abc");
}

TEST(FilterDocument, RefusedFilters)
{
    PartFilter unterminated = filter(0, "n", "v", 0);
    // Filling the whole field removes its terminator. The writer has to find this within the
    // field, because reading on would run into the next member.
    std::memset(unterminated.value, 'x', sizeof unterminated.value);
    PartFilter unterminated2 = filter(0, "n", "v", 6, 2, "w");
    std::memset(unterminated2.value2, 'x', sizeof unterminated2.value2);
    PartFilter unterminated_name = filter(0, "n", "v", 0);
    std::memset(unterminated_name.name, 'x', sizeof unterminated_name.name);
    // value2 is not read for a single-valued predicate
    PartFilter ignored2 = filter(0, "n", "v", 0);
    std::memset(ignored2.value2, 'x', sizeof ignored2.value2);

    // Predicates 0, 1, 6 and 7 are the ones accepted in these tests. The number of values must fit
    // the predicate: two for between (6), one for equal (0) and like (7).
    struct Case {
        const char *what;
        PartFilter f;
        int status;
    } cases[] = {
        {"category 9", filter(9, "n", "v", 0), ZEL_BAD_ARG},
        {"category -1", filter(-1, "n", "v", 0), ZEL_BAD_ARG},
        {"predicate 2", filter(0, "n", "v", 2), ZEL_BAD_ARG},
        {"predicate 3", filter(0, "n", "v", 3), ZEL_BAD_ARG},
        {"predicate 4", filter(0, "n", "v", 4), ZEL_BAD_ARG},
        {"predicate 5", filter(0, "n", "v", 5), ZEL_BAD_ARG},
        {"predicate 8", filter(0, "n", "v", 8), ZEL_BAD_ARG},
        {"equal with 2 values", filter(0, "n", "v", 0, 2), ZEL_BAD_ARG},
        {"like with 0 values", filter(0, "n", "v", 7, 0), ZEL_BAD_ARG},
        {"between with 1 value", filter(0, "n", "v", 6, 1, "w"), ZEL_BAD_ARG},
        {"value without terminator", unterminated, ZEL_BAD_ARG},
        {"value2 without terminator", unterminated2, ZEL_BAD_ARG},
        {"name without terminator", unterminated_name, ZEL_BAD_ARG},
        {"value2 not read", ignored2, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // a bad filter after a good one: no partial document
        Written w = write({filter(0, "n", "v", 0), c.f});
        EXPECT_EQ(w.status, c.status);
    }
}

TEST(FilterDocument, Arguments)
{
    PartFilter f = filter(0, "n", "v", 0);
    char *text = nullptr;
    EXPECT_EQ(zel_wsa_filters_to_xml(nullptr, 0, &text), ZEL_BAD_ARG);
    // The address 1000 is refused although the count is 0, so the pointer is judged by its value
    // before the count is used.
    EXPECT_EQ(zel_wsa_filters_to_xml(reinterpret_cast<PartFilter *>(1000), 0, &text), ZEL_BAD_ARG);
    EXPECT_EQ(zel_wsa_filters_to_xml(&f, 1, nullptr), ZEL_BAD_ARG);
    // A negative count gives the out-of-memory status, not the bad-argument one. The find
    // operations pass the same distinction on to the host.
    EXPECT_EQ(zel_wsa_filters_to_xml(&f, -1, &text), ZEL_NO_MEMORY);
    EXPECT_EQ(text, nullptr);
}

TEST(FilterDocument, EachAllocationFailing)
{
    std::vector<PartFilter> filters = {filter(0, "mpn", "A&B", 1), filter(3, "p", "1", 6, 2, "2")};
    const long live = pfm_test_live_blocks();
    // Fails the first allocation, then the second, and so on until a call gets through without
    // reaching the failing one. Every failing round must report the memory status, leave text null
    // and bring the block count back to its start.
    for (int n = 1;; ++n) {
        char *text = nullptr;
        pfm_test_fail_nth_alloc(n);
        int status = zel_wsa_filters_to_xml(filters.data(), 2, &text);
        // Disarmed straight after the call, so that the allocations of the checks and of the next
        // round are not the ones that fail.
        pfm_test_fail_nth_alloc(0);
        if (status == 0) {
            ASSERT_NE(text, nullptr);
            PFM_FREE(text);
            // Success in the first round would mean that no failure had been injected at all.
            EXPECT_GT(n, 1);
            break;
        }
        EXPECT_EQ(status, ZEL_NO_MEMORY);
        EXPECT_EQ(text, nullptr);
        EXPECT_EQ(pfm_test_live_blocks(), live);
        // Ends the test if the call keeps failing, since the loop has no other bound.
        ASSERT_LT(n, 50);
    }
    EXPECT_EQ(pfm_test_live_blocks(), live);
}
