// Installation, product, customer and user settings; timing.
#include <pwd.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "pfm.h"
#include "pfm_test.h"

namespace {
// An empty variable counts as unset, so the defaults apply to it too.
const char *setting(const char *name)
{
    const char *v = std::getenv(name);
    return (v && *v) ? v : nullptr;
}

std::atomic<long> user_lookups{0};
// Set at load time, so pfm__unix_end_time has a starting point even when pfm__unix_start_time was
// not called.
std::chrono::steady_clock::time_point start_point = std::chrono::steady_clock::now();
}  // namespace

extern "C" {

int pfm__ver_get_version(int, int, int, int, int, int *major, int *minor, int)
{
    int ma = 1, mi = 0;
    if (const char *v = setting("PFM_PRODUCT_VERSION")) {
        int a = 0, b = 0;
        // Both numbers are required: "3.12" gives 3 and 12, while "3" alone is refused. Text after
        // the second number is ignored, and a refusal leaves the outputs unchanged.
        if (std::sscanf(v, "%d.%d", &a, &b) != 2 || a < 0 || b < 0)
            return PFM_ERR_ARG;
        ma = a;
        mi = b;
    }
    if (major)
        *major = ma;
    if (minor)
        *minor = mi;
    return PFM_OK;
}

const char *pfm__kulva_get_epath(void)
{
    const char *v = setting("PFM_INSTALL_PATH");
    return v ? v : "/opt/kulva";
}

int pfm__kulva_get_current_dc(char *buffer, int size)
{
    const char *v = setting("PFM_CUSTOMER");
    if (!v || !buffer || size <= 0)
        return PFM_ERR_NONE;
    // Refused rather than cut: a name of 8 characters needs a size of 9 because of the terminator.
    if (std::strlen(v) >= static_cast<size_t>(size))
        return PFM_ERR_ARG;
    std::strcpy(buffer, v);
    return PFM_OK;
}

long pfm_test_user_lookups(void) { return user_lookups.load(); }

int pfm__unix_get_username(const char **name)
{
    if (!name)
        return PFM_ERR_ARG;
    // The caller gets a pointer into this string: it must not be freed, and the next call on the
    // same thread may change it.
    static thread_local std::string user;
    if (const char *v = setting("PFM_USER")) {
        user = v;
        *name = user.c_str();
        return PFM_OK;
    }
    // The password database is read once per user id.
    static thread_local std::string looked_up;
    static thread_local uid_t looked_up_uid = 0;
    static thread_local bool have_looked_up = false;
    const uid_t uid = getuid();
    // The flag is needed because 0 is a valid user id and equals the initial value. A failed
    // lookup is not stored, so the next call tries again.
    if (!have_looked_up || looked_up_uid != uid) {
        user_lookups.fetch_add(1);
        if (struct passwd *pw = getpwuid(uid)) {
            looked_up = pw->pw_name ? pw->pw_name : "";
            looked_up_uid = uid;
            have_looked_up = true;
        }
    }
    // When the id has changed and its lookup failed, the name of the former id is not used.
    if (have_looked_up && looked_up_uid == uid) {
        user = looked_up;
    } else if (const char *u = setting("USER")) {
        user = u;
    } else {
        *name = nullptr;
        return PFM_ERR_NONE;
    }
    *name = user.c_str();
    return PFM_OK;
}

void pfm__unix_start_time(void) { start_point = std::chrono::steady_clock::now(); }

void pfm__unix_end_time(long long *microseconds)
{
    if (microseconds)
        *microseconds = std::chrono::duration_cast<std::chrono::microseconds>(
                            std::chrono::steady_clock::now() - start_point)
                            .count();
}

FILE *pfm__fs_fopen(const char *path, const char *mode, const char *, int)
{
    if (!path || !mode)
        return nullptr;
    return std::fopen(path, mode);
}

int pfm__fs_fclose(FILE *handle, const char *, int)
{
    if (!handle)
        return PFM_ERR_ARG;
    // The handle is gone even when fclose fails, so it must not be closed again.
    return std::fclose(handle) == 0 ? PFM_OK : PFM_ERR_ARG;
}
}
