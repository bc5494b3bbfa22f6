// Call-table adapter of the gateway2 manufacturer service.
#include "YarrokApplicationsManufacturerServicesH.h"
#include "adapter_support.h"
#include "zel_wsa_adapters.h"

using namespace YarrokApplicationsManufacturerServices;

// Needs no fill step, unlike adapters whose operations carry arguments beyond the descriptor; the
// result code of the helper is returned unchanged.
int zel_soap_YarrokApplicationsManufacturerServices_getAllManufacturersAsShortString(
    struct soap *context, const char *endpoint, const char *action, ZelSoapCall &call)
{
    // The descriptor and details types must be named explicitly, and copy_texts is instantiated
    // for this operation's response type.
    return zel_adapter::call_descriptor_only<
        YarrokApplicationsManufacturerServices4__RequestDescriptor,
        YarrokApplicationsManufacturerServices2__ClientDetails>(
        soap_call___YarrokApplicationsManufacturerServices6__getAllManufacturersAsShortString,
        zel_adapter::copy_texts<
            _YarrokApplicationsManufacturerServices1__getAllManufacturersAsShortStringResponse>,
        context, endpoint, action, call);
}
