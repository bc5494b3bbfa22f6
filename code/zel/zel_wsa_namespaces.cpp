// Namespace tables of the service clients.
#include "zel_wsa_internal.h"

int zel_wsa_namespaces_check(int service_id)
{
    ZEL_CHECK(service_id >= 0 && service_id < ZEL_SERVICE_COUNT, ZEL_BAD_ARG);
    ZEL_CHECK(web_service_table[service_id].namespaces != nullptr, ZEL_BAD_ARG);
    return ZEL_OK;
}

int zel_wsa_namespaces_init()
{
    return ZEL_OK;
}
