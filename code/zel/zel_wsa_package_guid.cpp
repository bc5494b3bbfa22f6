// Guid of a graphics package, looked up by its name.
#include <cstring>
#include <string>

#include "zel_kdr_text.h"
#include "zel_wsa_internal.h"

int zel_wsa_package_guid_by_name(const char *name, char *guid, char *found)
{
    ZEL_CHECK(zel_valid(found) && zel_valid(guid) && !zel_empty(name), ZEL_BAD_ARG);
    if (zel_flags.offline)
        return ZEL_OK;
    guid[0] = '\0';

    PartFilter filter;
    std::memset(&filter, 0, sizeof filter);
    filter.category = 1;  // package
    std::strcpy(filter.name, "name");
    const std::string value = name;
    std::size_t n = value.size();
    if (n > sizeof filter.value - 1) {
        zel_wsa_internal_failure("strlen(package name) <= 64", __FILE__, __LINE__);
        n = zel_rest_local_cut(value, sizeof filter.value - 1);
    }
    std::memcpy(filter.value, value.data(), n);
    filter.val_num = 1;
    filter.predicate = 0;  // equal

    char *reply = nullptr;
    struct ReplyGuard {
        char *&text;
        ~ReplyGuard() { PFM_FREE(text); }
    } reply_guard{reply};
    ZEL_PASS(zel__wsa_find_package(&filter, 1, &reply));

    char whole[ZEL_GUID_SIZE] = {0};
    bool has_guid = false;
    ZEL_PASS(zel_wsa_extract_guid(reply, whole, &has_guid));
    if (!has_guid)
        return ZEL_PACKAGE_NOT_FOUND;
    // a cut guid would name another package
    if (std::strlen(whole) > ZEL_PACKAGE_GUID_SIZE - 1) {
        pfm__log_write("ERROR", "The package guid of %s is longer than %d characters", name,
                       ZEL_PACKAGE_GUID_SIZE - 1);
        zel_wsa_internal_failure("strlen(guid) <= 64", __FILE__, __LINE__);
        return ZEL_PACKAGE_NOT_FOUND;
    }
    std::strcpy(guid, whole);
    *found = 1;
    return ZEL_OK;
}
