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
ZEL_PENDING(int zel__wsa_get_temporary_by_part(const char *, const char *, const char *,
                                               const char *, char *))
ZEL_PENDING(int zel__wsa_get_temporary_by_package(const char *, const char *, const char *,
                                                  char *))

ZEL_PENDING(int zel__wsa_get_package_by_name(const char *, char **))
ZEL_PENDING(int zel__wsa_get_pkg_geometry(char **, int, char **))
ZEL_PENDING(int zel__wsa_get_package_metadata(char **))

ZEL_PENDING(int zel__wsa_get_all_manufacturers(char ***, int *))
ZEL_PENDING(int zel__wsa_get_all_manufacturer_aliases(const char *, char ***, int *))
ZEL_PENDING(int zel__wsa_add_manufacturer_aliases(const char *, char **, char **, int))
ZEL_PENDING(int zel__wsa_update_manufacturer_aliases(const char *, char **, char **, int))
ZEL_PENDING(int zel__wsa_remove_manufacturer_aliases(const char *, char **, char **, int))
ZEL_PENDING(int zel__wsa_check_manufacturer_aliases(const char *, char **, char **, int, char *))
ZEL_PENDING(int zel__wsa_upload_local_aliases(PartList *, char *))

ZEL_PENDING(int zel__wsa_bom_validation(PartList *, BomValidationResult *))
ZEL_PENDING(int zel__wsa_get_parts_by_cpn(char **, int, CpnResult *))
ZEL_PENDING(int zel__wsa_get_parts_by_cpn_inuse(int *))
ZEL_PENDING(int zel__wsa_content_creation(PartList *, char **))
ZEL_PENDING(int zel__wsa_content_creation_credit_status(char **))
ZEL_PENDING(int zel__wsa_check_credentials(char *))

ZEL_PENDING(int zel__wsa_handleNonAscii(const char *, char *, int))
