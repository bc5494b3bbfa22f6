// JSON reply parsers. First byte: which parser (and the BOM capacity); the
// rest: the reply text.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz_common.h"
#include "pfm.h"
#include "zel_proc_parsers.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::quiet_and_keyed();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const uint8_t selector = data[0];
    const std::string reply = fuzz::text(data + 1, size - 1);
    // The two lowest bits pick the parser and the bits above them size its output. Byte 12 gives
    // parser 0 with capacity 1 + 3 = 4; byte 5 gives parser 1 with start 1.
    switch (selector % 4) {
    case 0: {
        const int capacity = 1 + (selector >> 2) % 4;
        std::vector<PartValidationResult> rows(static_cast<size_t>(capacity));
        std::memset(rows.data(), 0, rows.size() * sizeof(PartValidationResult));
        BomValidationResult result{rows.data(), 0};
        PartValidationTree(capacity).parse(reply.c_str(), &result);
        if (result.count < 0 || result.count > capacity)
            __builtin_trap();
        // Rows up to count must keep their own counts within 100 parts and 10 manufacturer
        // matches, and the part number must be terminated.
        for (int i = 0; i < result.count; ++i) {
            const PartValidationResult &r = rows[static_cast<size_t>(i)];
            if (r.possiblePartsCount < 0 || r.possiblePartsCount > 100 ||
                r.manufacturerValidation.matchesCount < 0 ||
                r.manufacturerValidation.matchesCount > 10 ||
                std::strlen(r.partData.mpn) >= sizeof r.partData.mpn)
                __builtin_trap();
        }
        break;
    }
    case 1: {
        // With 0 the parser starts from a null array and no capacity; 1 or 2 give it a small
        // zeroed one.
        const int start = (selector >> 2) % 3;
        CpnResult result{nullptr, 0, start};
        if (start)
            result.parts = static_cast<CpnPartRecord *>(
                PFM_CALLOC(static_cast<size_t>(start), sizeof(CpnPartRecord)));
        CpnBasedTree().parse(reply.c_str(), &result);
        // The capacity is read back from result, as the parser may have changed it, and the array
        // is freed through result for the same reason.
        if (result.count < 0 || result.count > result.capacity)
            __builtin_trap();
        for (int i = 0; i < result.count; ++i)
            if (std::strlen(result.parts[i].cpn) >= sizeof result.parts[i].cpn)
                __builtin_trap();
        PFM_FREE(result.parts);
        break;
    }
    case 2: {
        // A start value that is neither 0 nor 1. The result is not checked; this case just runs
        // the parser.
        char flag = 7;
        BooleanResponse().parse(reply.c_str(), &flag);
        break;
    }
    default: {
        char *copy = nullptr;
        // On success a returned copy must equal the reply up to its first zero byte, which is
        // where c_str() ends for the parser.
        if (StringResponse().parse(reply.c_str(), &copy) == 0 && copy &&
            std::strcmp(copy, reply.c_str()) != 0)
            __builtin_trap();
        PFM_FREE(copy);
        break;
    }
    }
    return 0;
}
