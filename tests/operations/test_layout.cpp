// Layouts of the part-status and filter records: what a C host compiles is
// what the library reads (x86_64).
#include <cstddef>
#include <vector>

#include <gtest/gtest.h>

#include "zel_wsa.h"

// Compares the memory layout of two records as a C host sees it, exported in these arrays, with
// the layout the C++ library sees. Both are held against fixed numbers, so a change made on the
// two sides alike is noticed too. Entry 0 is the size and the rest are member offsets.
extern "C" const size_t host_part_status_layout[8];
extern "C" const size_t host_part_filter_layout[7];

#if defined(__x86_64__)
TEST(HostLayout, PartStatusRequest)
{
    // The members end at byte 30, and the 8-byte alignment of the pointer rounds the size up to
    // 32.
    const std::vector<size_t> expected = {32, 0, 4, 8, 16, 24, 28, 29};
    const std::vector<size_t> library = {
        sizeof(PartStatusRequest),
        offsetof(PartStatusRequest, temporary_option),
        offsetof(PartStatusRequest, retry),
        offsetof(PartStatusRequest, reserved),
        offsetof(PartStatusRequest, part_keys),
        offsetof(PartStatusRequest, part_key_num),
        offsetof(PartStatusRequest, status_flag1),
        offsetof(PartStatusRequest, status_flag2),
    };
    EXPECT_EQ(std::vector<size_t>(host_part_status_layout, host_part_status_layout + 8), expected);
    EXPECT_EQ(library, expected);
    EXPECT_EQ(sizeof(static_cast<PartStatusRequest *>(nullptr)->reserved), 8u);
}

TEST(HostLayout, PartFilter)
{
    // Three text fields of 65 bytes run from 4 to 199, and one byte of padding puts val_num at
    // 200.
    const std::vector<size_t> expected = {208, 0, 4, 69, 134, 200, 204};
    const std::vector<size_t> library = {
        sizeof(PartFilter),          offsetof(PartFilter, category), offsetof(PartFilter, name),
        offsetof(PartFilter, value), offsetof(PartFilter, value2),   offsetof(PartFilter, val_num),
        offsetof(PartFilter, predicate),
    };
    EXPECT_EQ(std::vector<size_t>(host_part_filter_layout, host_part_filter_layout + 7), expected);
    EXPECT_EQ(library, expected);
}
#endif
