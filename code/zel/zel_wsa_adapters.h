// Typed adapters of the generated service clients, one per call-table side.
#ifndef ZEL_WSA_ADAPTERS_H
#define ZEL_WSA_ADAPTERS_H

#include "zel_wsa_soapcall.h"

#endif
