// A host filter record of the tests.
#pragma once

#include <cstring>

#include "zel_wsa.h"

// Builds a filter record from short texts: it is zeroed first, and each copy stops one byte before
// the end, so a text too long is cut but still terminated.
inline PartFilter filter(int category, const char *name, const char *value, int predicate,
                         int val_num = 1, const char *value2 = "")
{
    PartFilter f;
    std::memset(&f, 0, sizeof f);
    f.category = category;
    std::strncpy(f.name, name, sizeof f.name - 1);
    std::strncpy(f.value, value, sizeof f.value - 1);
    std::strncpy(f.value2, value2, sizeof f.value2 - 1);
    f.val_num = val_num;
    f.predicate = predicate;
    return f;
}
