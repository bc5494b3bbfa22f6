/* The host records of the part status and find exports as a C host compiles
 * them: sizes and field offsets, read by test_layout. */
#include <stddef.h>

#include "zel_wsa.h"

const size_t host_part_status_layout[] = {
    sizeof(PartStatusRequest),
    offsetof(PartStatusRequest, temporary_option),
    offsetof(PartStatusRequest, retry),
    offsetof(PartStatusRequest, reserved),
    offsetof(PartStatusRequest, part_keys),
    offsetof(PartStatusRequest, part_key_num),
    offsetof(PartStatusRequest, status_flag1),
    offsetof(PartStatusRequest, status_flag2),
};

const size_t host_part_filter_layout[] = {
    sizeof(PartFilter),
    offsetof(PartFilter, category),
    offsetof(PartFilter, name),
    offsetof(PartFilter, value),
    offsetof(PartFilter, value2),
    offsetof(PartFilter, val_num),
    offsetof(PartFilter, predicate),
};
