// Call-table adapter of the legacy manufacturers service.
#include "ManufacturersManagerH.h"
#include "adapter_support.h"
#include "zel_wsa_adapters.h"

using namespace ManufacturersManager;

// Binds one operation to the shared descriptor-only helper: the request descriptor and client
// details types, the generated call function and the response's text copier are fixed here, so
// they must all belong to this operation. The helper's int is returned unchanged to the caller.
int zel_soap_ManufacturersManager_getAllManufacturersAsShortString(struct soap *context,
                                                                   const char *endpoint,
                                                                   const char *action,
                                                                   ZelSoapCall &call)
{
    return zel_adapter::call_descriptor_only<ManufacturersManager8__RequestDescriptor,
                                             ManufacturersManager12__ClientDetails>(
        soap_call___ManufacturersManager16__getAllManufacturersAsShortString,
        zel_adapter::copy_texts<_ManufacturersManager1__getAllManufacturersAsShortStringResponse>,
        context, endpoint, action, call);
}
