// Release of string arrays handed to the host.
#include <gtest/gtest.h>

#include "pfm_test.h"
#include "zel_wsa_internal.h"

namespace {
// Checks that releasing a string array frees its strings and the array, nulls the pointer and
// zeroes the count. The helper leaves slots past the filled ones null, like a copy that stopped
// early.
char **make_array(int n, int filled)
{
    auto **list = static_cast<char **>(PFM_CALLOC(n, sizeof(char *)));
    for (int i = 0; i < filled; ++i)
        list[i] = PFM_STRDUP("entry");
    return list;
}
}  // namespace

TEST(StringArrays, ReleasesTheGivenNumberOfStringsAndTheArray)
{
    // a full array, and one whose copy stopped half way
    for (int filled : {3, 1, 0}) {
        // Taken before the array is built, so equality afterwards means that nothing leaked.
        long live = pfm_test_live_blocks();
        char **list = make_array(3, filled);
        int count = 3;
        zel_wsa_free_string_array(&list, &count, filled);
        EXPECT_EQ(list, nullptr);
        EXPECT_EQ(count, 0);
        EXPECT_EQ(pfm_test_live_blocks(), live) << filled;
    }
}

TEST(StringArrays, NullArrayOrCountIsHarmless)
{
    char **list = nullptr;
    int count = 5;
    zel_wsa_free_string_array(&list, &count, 2);
    EXPECT_EQ(list, nullptr);
    EXPECT_EQ(count, 0);
    // Without an array there is nothing to free; the call just has to return.
    zel_wsa_free_string_array(nullptr, &count, 2);
    long live = pfm_test_live_blocks();
    list = make_array(2, 2);
    zel_wsa_free_string_array(&list, nullptr, 2);
    EXPECT_EQ(list, nullptr);
    EXPECT_EQ(pfm_test_live_blocks(), live);
}
