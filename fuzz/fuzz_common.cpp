/*
 * Sends the log to /dev/null, writes a key file with a fixed byte pattern to a new scratch
 * directory and puts its path and a key name into the environment; call it before the tested code
 * reads those settings.
 */
#include "fuzz_common.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "pfm.h"

namespace fuzz {

void quiet_and_keyed()
{
    setenv("PFM_LOG_FILE", "/dev/null", 1);
    char dir[] = "/tmp/zel-fuzz-XXXXXX";
    if (!mkdtemp(dir))
        std::abort();
    const std::string path = std::string(dir) + "/identity.key";
    std::string blob(PFM_CYPH_KEYDATA_LEN, '\0');
    for (size_t i = 0; i < blob.size(); ++i)
        blob[i] = static_cast<char>((i * 29 + 7) & 0xff);
    FILE *f = std::fopen(path.c_str(), "wb");
    if (!f || std::fwrite(blob.data(), 1, blob.size(), f) != blob.size())
        std::abort();
    std::fclose(f);
    setenv("KDR_SERVICE_KEY_FILE", path.c_str(), 1);
    setenv("KDR_SERVICE_KEY_NAME", "FUZZKEYNAME0001", 1);
}

}  // namespace fuzz
