// Part keys read from the part-status XML. First byte: the key capacity; the
// rest: the document.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz_common.h"
#include "zel_kdr_entry.h"
#include "zel_kdr_record.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::quiet_and_keyed();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    static int ids[] = {1, 2, 3};
    static const char *names[] = {"Site", "Corporate", "Kulva"};
    // Gives 0 to 7, so a capacity of zero is tested too. The vector gets one more element, zeroed
    // like the rest, that the scanner is not told about.
    const int capacity = data[0] % 8;
    const std::string xml = fuzz::text(data + 1, size - 1);
    std::vector<PartKey> keys(static_cast<size_t>(capacity) + 1);
    std::memset(keys.data(), 0, keys.size() * sizeof(PartKey));
    KdrRequestRecord rec;
    std::memset(&rec, 0, sizeof rec);
    rec.type = KDR_PARTS_GEOMETRY;
    rec.parts_keys = {keys.data(), capacity};
    PartKeyScan scan{-1, -1, -1};
    if (zel_rest_scan_part_keys(xml.data(), xml.size(), ids, names, 3, &rec, &scan) == 0) {
        // On success neither number may be negative, and a document that is not well formed must
        // report no keys.
        if (scan.count < 0 || scan.cut < 0 || (!scan.well_formed && scan.count != 0))
            __builtin_trap();
        // count may exceed the capacity: with 10 found and room for 4, the 4 stored keys are
        // checked.
        const int stored = scan.count < capacity ? scan.count : capacity;
        if (scan.cut > stored)
            __builtin_trap();
        // A length that reaches the field size means the terminator is missing.
        for (int i = 0; i < stored; ++i)
            if (std::strlen(keys[static_cast<size_t>(i)].mpn) >= sizeof keys[0].mpn ||
                std::strlen(keys[static_cast<size_t>(i)].mcode) >= sizeof keys[0].mcode ||
                std::strlen(keys[static_cast<size_t>(i)].location) >= sizeof keys[0].location)
                __builtin_trap();
    }
    // nothing is written past the capacity
    const PartKey &guard = keys[static_cast<size_t>(capacity)];
    // Runs after a failed scan as well, since an error must not write beyond the capacity either.
    for (size_t i = 0; i < sizeof guard; ++i)
        if (reinterpret_cast<const unsigned char *>(&guard)[i] != 0)
            __builtin_trap();
    return 0;
}
