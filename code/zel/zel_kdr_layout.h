// Layouts of the records shared with the host, pinned for x86_64.
#ifndef ZEL_KDR_LAYOUT_H
#define ZEL_KDR_LAYOUT_H

#include <cstddef>

#include "zel_wsa.h"

#if defined(__x86_64__) || defined(_M_X64)
// Breaks the x86_64 build as soon as a record changes size or a listed field moves, so a mismatch
// with the host's view of the memory shows at compile time and not as misread fields. The nested
// records build on each other: the sizes pinned for the inner ones explain the offsets inside the
// outer ones. Other targets skip these checks, since pointer size and alignment may differ there.
static_assert(sizeof(PartKey) == 204, "PartKey layout");
static_assert(offsetof(PartKey, mpn) == 65 && offsetof(PartKey, location_id) == 132 &&
                  offsetof(PartKey, location) == 136,
              "PartKey layout");

static_assert(sizeof(PartRecord) == 824, "PartRecord layout");
// The offsets fix field widths too: manufacturer spans 578 - 65 = 513 bytes, bodyX, bodyY and
// pitch take 8 each, and the tolerances 4 each. The last one ends at 820 + 4 = 824, the full size,
// so nothing fits behind it without growing the record.
static_assert(offsetof(PartRecord, manufacturer) == 65 && offsetof(PartRecord, mpn) == 578 &&
                  offsetof(PartRecord, kdrMcode) == 643 &&
                  offsetof(PartRecord, cadPackage) == 708 && offsetof(PartRecord, bodyX) == 776 &&
                  offsetof(PartRecord, bodyY) == 784 && offsetof(PartRecord, pitch) == 792 &&
                  offsetof(PartRecord, leadCount) == 800 &&
                  offsetof(PartRecord, bodyXLowerTol) == 804 &&
                  offsetof(PartRecord, bodyXUpperTol) == 808 &&
                  offsetof(PartRecord, bodyYLowerTol) == 812 &&
                  offsetof(PartRecord, bodyYUpperTol) == 816 &&
                  offsetof(PartRecord, pitchTol) == 820,
              "PartRecord layout");

static_assert(sizeof(PartList) == 40, "PartList layout");
static_assert(offsetof(PartList, count) == 8 && offsetof(PartList, name_part1) == 16 &&
                  offsetof(PartList, name_part2) == 24 && offsetof(PartList, revision) == 32,
              "PartList layout");

static_assert(sizeof(PossiblePart) == 216, "PossiblePart layout");
// The two texts before reason start 65 bytes apart; reason sits at 196, a multiple of 4, and the
// fields after it follow in steps of 4 up to 216.
static_assert(offsetof(PossiblePart, kdrMcode) == 65 && offsetof(PossiblePart, kdrPkg) == 130 &&
                  offsetof(PossiblePart, reason) == 196 &&
                  offsetof(PossiblePart, subReason) == 200 &&
                  offsetof(PossiblePart, status) == 204 &&
                  offsetof(PossiblePart, location) == 208 &&
                  offsetof(PossiblePart, recommended) == 212,
              "PossiblePart layout");

static_assert(sizeof(ManufacturerMatch) == 130 && offsetof(ManufacturerMatch, value) == 65,
              "ManufacturerMatch layout");

static_assert(sizeof(ManufacturerValidation) == 1888, "ManufacturerValidation layout");
// From matches to matchesCount is 1884 - 582 = 1302 bytes: ten ManufacturerMatch entries of 130,
// plus 2 bytes that bring the count to a multiple of 4.
static_assert(offsetof(ManufacturerValidation, manufacturer) == 4 &&
                  offsetof(ManufacturerValidation, type) == 517 &&
                  offsetof(ManufacturerValidation, matches) == 582 &&
                  offsetof(ManufacturerValidation, matchesCount) == 1884,
              "ManufacturerValidation layout");

static_assert(sizeof(PartValidationResult) == 24320, "PartValidationResult layout");
// The first 824 bytes equal one PartRecord. The possibleParts area is 22424 - 824 = 21600 bytes,
// room for 100 entries of 216, and 22432 + 1888 gives the total of 24320. A change to an inner
// record's size therefore shifts these numbers as well.
static_assert(offsetof(PartValidationResult, possibleParts) == 824 &&
                  offsetof(PartValidationResult, possiblePartsCount) == 22424 &&
                  offsetof(PartValidationResult, matchType) == 22428 &&
                  offsetof(PartValidationResult, manufacturerValidation) == 22432,
              "PartValidationResult layout");

static_assert(sizeof(BomValidationResult) == 16 && offsetof(BomValidationResult, count) == 8,
              "BomValidationResult layout");

// Three stretches of 65 bytes with no padding, so consecutive records in an array lie 195 bytes
// apart.
static_assert(sizeof(CpnPartRecord) == 195 && offsetof(CpnPartRecord, kdrMcode) == 65 &&
                  offsetof(CpnPartRecord, mpn) == 130,
              "CpnPartRecord layout");

static_assert(sizeof(CpnResult) == 16 && offsetof(CpnResult, count) == 8 &&
                  offsetof(CpnResult, capacity) == 12,
              "CpnResult layout");

// The offsets follow a 513-byte step: 1026 is 2 x 513 and 8721 is 17 x 513. After 8721 + 513 =
// 9234, timeout moves up to 9236 for 4-byte alignment; time_stamp's 513 bytes then end at 11292.
static_assert(sizeof(ConnectionDescriptor) == 11292 &&
                  offsetof(ConnectionDescriptor, cc_init_url) == 1026 &&
                  offsetof(ConnectionDescriptor, temporary_by_package_url) == 8721 &&
                  offsetof(ConnectionDescriptor, timeout) == 9236 &&
                  offsetof(ConnectionDescriptor, version) == 9240 &&
                  offsetof(ConnectionDescriptor, time_stamp) == 10779,
              "ConnectionDescriptor layout");
#endif

#endif
