// Operations whose service road is not built yet: each reports that the
// operation has no client in the current connection mode.
#include "zel_wsa_internal.h"

#define ZEL_PENDING(decl)                                                          \
    extern "C" decl                                                                \
    {                                                                              \
        pfm__log_write("ERROR", "%s is not available in this build", __func__);    \
        return zel_wsa_not_available();                                            \
    }






