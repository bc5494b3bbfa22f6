// Call-table adapters of the legacy graphics-packages service: call ids 8, 10
// and 11.
#include <vector>

#include "GraphicsPackagesManagerH.h"
#include "adapter_support.h"
#include "zel_wsa_adapters.h"

using namespace GraphicsPackagesManager;

namespace {
using Descriptor = GraphicsPackagesManager9__RequestDescriptor;
using Details = GraphicsPackagesManager12__ClientDetails;

// Joins a generated stub to the shared call_request, with this service's descriptor and details
// types already fixed. Request and Response are deduced from the stub's signature, so the adapters
// below pass just a stub and a fill function. The reply goes through copy_bytes, so Response has
// to be a type that copy_bytes can handle.
template <class Request, class Response, class Fill>
int call_for_document(int (*stub)(struct soap *, const char *, const char *, Request *, Response *),
                      const Fill &fill, struct soap *context, const char *endpoint,
                      const char *action, ZelSoapCall &call)
{
    return zel_adapter::call_request<Descriptor, Details>(
        stub, fill, zel_adapter::copy_bytes<Response>, context, endpoint, action, call);
}
}  // namespace

int zel_soap_GraphicsPackagesManager_getGraphicsPackagesByName(struct soap *context,
                                                               const char *endpoint,
                                                               const char *action, ZelSoapCall &c)
{
    // Lives outside the lambda because request.param1 points into its buffer; a vector local to
    // fill would be destroyed as soon as fill returned.
    std::vector<char *> names;
    auto fill = [&](_GraphicsPackagesManager1__getGraphicsPackagesByName &request) {
        // Assignment replaces earlier contents, so a repeated fill would not append the names
        // twice.
        names = zel_adapter::text_list(c.strings);
        request.__sizeparam1 = zel_adapter::list_size(names.size());
        // Three strings give a count of 3 and a pointer to the first of three char pointers. No
        // strings give 0 and an explicit null, since data() on an empty vector need not be null.
        request.param1 = names.empty() ? nullptr : names.data();
    };
    return call_for_document(soap_call___GraphicsPackagesManager15__getGraphicsPackagesByName,
                             fill, context, endpoint, action, c);
}

int zel_soap_GraphicsPackagesManager_getGraphicsPackageMetaData(struct soap *context,
                                                                const char *endpoint,
                                                                const char *action,
                                                                ZelSoapCall &c)
{
    auto fill = [&](_GraphicsPackagesManager1__getGraphicsPackageMetaData &request) {
        // Takes a single string, at index 0, so there is no count to set.
        request.param1 = zel_adapter::string_at(c, 0);
    };
    return call_for_document(soap_call___GraphicsPackagesManager15__getGraphicsPackageMetaData,
                             fill, context, endpoint, action, c);
}

int zel_soap_GraphicsPackagesManager_findPackageNames(struct soap *context, const char *endpoint,
                                                      const char *action, ZelSoapCall &c)
{
    // Has to outlive the call: fill stores a pointer obtained from it in the request.
    zel_adapter::Payload<xsd__base64Binary> payload(c.payload);
    auto fill = [&](_GraphicsPackagesManager1__findPackageNames &request) {
        request.param1 = payload.pointer();  // the element has no further parameter
    };
    return call_for_document(soap_call___GraphicsPackagesManager15__findPackageNames, fill,
                             context, endpoint, action, c);
}
