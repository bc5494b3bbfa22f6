// The server's version text as the handshake reads it, and the comparison of
// version texts. The input up to the first NUL is the text; what follows is
// a second text to compare with.
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz_common.h"
#include "zel_wsa_internal.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::quiet_and_keyed();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string input = fuzz::text(data, size);
    const size_t nul = input.find('\0');
    const std::string text = input.substr(0, nul);
    const std::string other = nul == std::string::npos ? "5.1.0" : input.substr(nul + 1);
    char compatible = 9;
    const int status = zel_wsa_read_version_text(text.c_str(), &compatible);
    if (status == 0 && compatible != 0 && compatible != 1)
        __builtin_trap();
    const int ab = zel_wsa_compare_versions(text.c_str(), other.c_str());
    const int ba = zel_wsa_compare_versions(other.c_str(), text.c_str());
    // the order is antisymmetric
    if ((ab < 0 && ba <= 0) || (ab > 0 && ba >= 0) || (ab == 0 && ba != 0))
        __builtin_trap();
    return 0;
}
