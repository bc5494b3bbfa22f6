// Operations whose service road is not built yet: each reports that the
// operation has no client in the current connection mode.
#include "zel_wsa_internal.h"

#define ZEL_PENDING(decl)                                                          \
    extern "C" decl                                                                \
    {                                                                              \
        pfm__log_write("ERROR", "%s is not available in this build", __func__);    \
        return zel_wsa_not_available();                                            \
    }


ZEL_PENDING(int zel__wsa_get_part_metadata(char **))
ZEL_PENDING(int zel__wsa_extend_search_part(const char *, const char *, int, char **))
ZEL_PENDING(int zel__wsa_extend_search_part_constrains(const char *, const char *, int,
                                                       PartFilter *, int, char **))
ZEL_PENDING(int zel__wsa_add_temp_part(const char *, const char *, const char *))
ZEL_PENDING(int zel__wsa_extend_add_temp_part(const char *, const char *, const char *,
                                              const char *))

ZEL_PENDING(int zel__wsa_get_package_by_name(const char *, char **))
ZEL_PENDING(int zel__wsa_get_pkg_geometry(char **, int, char **))
ZEL_PENDING(int zel__wsa_get_package_metadata(char **))



