// Call-table adapter of the gateway2 application service.
#include "YarrokApplicationsServicesH.h"
#include "adapter_support.h"
#include "zel_wsa_adapters.h"

using namespace YarrokApplicationsServices;

// Needs no fill lambda because the request has only the descriptor in param0. The reply's return_
// is a char *, hence copy_text rather than the copy_bytes handler that base64 replies use.
int zel_soap_YarrokApplicationsServices_getVersion(struct soap *context, const char *endpoint,
                                                   const char *action, ZelSoapCall &call)
{
    return zel_adapter::call_descriptor_only<YarrokApplicationsServices4__RequestDescriptor,
                                             YarrokApplicationsServices2__ClientDetails>(
        soap_call___YarrokApplicationsServices6__getVersion,
        zel_adapter::copy_text<_YarrokApplicationsServices1__getVersionResponse>, context,
        endpoint, action, call);
}
