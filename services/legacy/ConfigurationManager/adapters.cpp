// Call-table adapters of the legacy configuration service.
#include "ConfigurationManagerH.h"
#include "adapter_support.h"
#include "zel_wsa_adapters.h"

using namespace ConfigurationManager;

namespace {
using Descriptor = ConfigurationManager8__RequestDescriptor;
using Details = ConfigurationManager13__ClientDetails;
}

// Hands the generated getVersion stub to the shared descriptor-only helper, together with a text
// copier typed on that operation's response. Stub and response type must name the same operation;
// the helper's result is returned unchanged.
int zel_soap_ConfigurationManager_getVersion(struct soap *context, const char *endpoint,
                                             const char *action, ZelSoapCall &call)
{
    return zel_adapter::call_descriptor_only<Descriptor, Details>(
        soap_call___ConfigurationManager15__getVersion,
        zel_adapter::copy_text<_ConfigurationManager1__getVersionResponse>, context, endpoint,
        action, call);
}

// Differs from getVersion only in its stub and response type, so both must change together if this
// adapter is copied for another text-returning operation.
int zel_soap_ConfigurationManager_getUsageDescription(struct soap *context, const char *endpoint,
                                                      const char *action, ZelSoapCall &call)
{
    return zel_adapter::call_descriptor_only<Descriptor, Details>(
        soap_call___ConfigurationManager15__getUsageDescription,
        zel_adapter::copy_text<_ConfigurationManager1__getUsageDescriptionResponse>, context,
        endpoint, action, call);
}
