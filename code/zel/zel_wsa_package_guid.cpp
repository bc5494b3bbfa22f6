// Guid of a graphics package, looked up by its name.
#include <cstring>
#include <string>

#include "zel_kdr_text.h"
#include "zel_wsa_internal.h"

// Looks a package up by name with a single equality filter and copies the guid out of the reply
// into the caller's buffer. Offline it returns ZEL_OK before touching guid or found, and a failed
// lookup leaves found as it was, so the caller must set found to 0 beforehand.
int zel_wsa_package_guid_by_name(const char *name, char *guid, int guid_size, int too_long,
                                 char *found)
{
    ZEL_CHECK(zel_valid(found) && zel_valid(guid) && !zel_empty(name), ZEL_BAD_ARG);
    ZEL_CHECK(guid_size > 1 && guid_size <= ZEL_GUID_SIZE, ZEL_BAD_ARG);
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
    // Holds a reference to reply, not its present null value, so the buffer set later by
    // zel__wsa_find_package is freed on each return below.
    struct ReplyGuard {
        char *&text;
        ~ReplyGuard() { PFM_FREE(text); }
    } reply_guard{reply};
    ZEL_PASS(zel__wsa_find_package(&filter, 1, &reply));

    const char *marked = nullptr;
    std::size_t length = 0;
    if (!zel_wsa_guid_span(reply, &marked, &length) || length == 0)
        return ZEL_PACKAGE_NOT_FOUND;
    // a cut guid would name another package
    if (length > static_cast<std::size_t>(guid_size - 1)) {
        pfm__log_write("ERROR", "The package %s has a guid of %zu characters; at most %d can be "
                                "sent",
                       name, length, guid_size - 1);
        zel_wsa_internal_failure("strlen(guid) < guid_size", __FILE__, __LINE__);
        return too_long;
    }
    // With guid_size 37, a guid of 36 characters still fits and its terminator takes guid[36], the
    // last byte.
    std::memcpy(guid, marked, length);
    guid[length] = '\0';
    *found = 1;
    return ZEL_OK;
}
