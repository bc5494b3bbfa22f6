// String arrays handed to the host.
#include "zel_wsa_internal.h"

// Frees the first strings entries, then the list; *count is just reset and does not give the
// length.
void zel_wsa_free_string_array(char ***array, int *count, int strings)
{
    if (!zel_valid(array))
        return;
    char **list = *array;
    if (zel_valid(list)) {
        for (int i = 0; i < strings; ++i)
            PFM_FREE(list[i]);
        PFM_FREE(list);
    }
    *array = nullptr;
    if (zel_valid(count))
        *count = 0;
}
