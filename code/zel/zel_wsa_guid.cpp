// Guid of the first package or part in a service document.
#include <cstring>

#include "zel_wsa_internal.h"

namespace {

// The text between the first `open` of text and the next `close` after it;
// false when either marker is missing.
bool between(const char *text, const char *open, const char *close, const char **value,
             std::size_t *length)
{
    const char *start = std::strstr(text, open);
    if (!start) return false;
    start += std::strlen(open);
    const char *end = std::strstr(start, close);
    if (!end) return false;
    *value = start;
    *length = static_cast<std::size_t>(end - start);
    return true;
}

}  // namespace

bool zel_wsa_guid_span(const char *text, const char **value, std::size_t *length)
{
    if (!zel_valid(text) || !zel_valid(value) || !zel_valid(length)) return false;
    return std::strstr(text, "<guid>") ? between(text, "<guid>", "</guid>", value, length)
                                       : between(text, "guid=\"", "\"", value, length);
}

int zel_wsa_extract_guid(const char *text, char *guid, bool *found)
{
    if (zel_valid(found)) *found = false;
    if (!zel_valid(text) || !zel_valid(guid) || !zel_valid(found)) return 0;

    const char *value = nullptr;
    std::size_t length = 0;
    bool marked = zel_wsa_guid_span(text, &value, &length);
    if (!marked || length == 0 || length > ZEL_GUID_SIZE - 1) return 0;

    std::memcpy(guid, value, length);
    guid[length] = '\0';
    *found = true;
    return 0;
}
