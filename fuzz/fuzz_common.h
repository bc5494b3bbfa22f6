// Shared set-up of the fuzz targets: quiet log, key settings in a scratch
// directory, namespace settings.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// Log lines go to /dev/null; the key file and key name are set.
void quiet_and_keyed();

// The input as a terminated text.
inline std::string text(const uint8_t *data, size_t size)
{
    return std::string(reinterpret_cast<const char *>(data), size);
}

}  // namespace fuzz
