// Call-table adapters of the gateway2 package service: call ids 8, 10 and 11.
#include <vector>

#include "YarrokApplicationsPackageServicesH.h"
#include "adapter_support.h"
#include "zel_wsa_adapters.h"

using namespace YarrokApplicationsPackageServices;

namespace {
using Descriptor = YarrokApplicationsPackageServices4__RequestDescriptor;
using Details = YarrokApplicationsPackageServices2__ClientDetails;

// Carries the package operations below: an adapter supplies the generated stub and a lambda that
// fills the request, and the int from zel_adapter::call_request goes back unchanged. Request and
// Response are deduced from the stub's signature, so only Descriptor and Details are spelled out,
// the same for each operation here.
template <class Request, class Response, class Fill>
int call(int (*stub)(struct soap *, const char *, const char *, Request *, Response *),
         const Fill &fill, struct soap *context, const char *endpoint, const char *action,
         ZelSoapCall &call)
{
    return zel_adapter::call_request<Descriptor, Details>(
        stub, fill, zel_adapter::copy_bytes<Response>, context, endpoint, action, call);
}
}  // namespace

// The call record is named c in these adapters because a parameter named call would hide the
// helper template used in the return statement.
int zel_soap_YarrokApplicationsPackageServices_getGraphicsPackagesByName(struct soap *context,
                                                                         const char *endpoint,
                                                                         const char *action,
                                                                         ZelSoapCall &c)
{
    // Declared outside the lambda because the request keeps a raw pointer into this vector, which
    // must live until the stub has returned.
    std::vector<char *> names;
    auto fill = [&](_YarrokApplicationsPackageServices1__getGraphicsPackagesByName &request) {
        names = zel_adapter::text_list(c.strings);
        // The count and the pointer describe one array: three names give size 3 and the address of
        // the first char *. An empty list gives size 0 and a null pointer.
        request.__sizeparam1 = zel_adapter::list_size(names.size());
        request.param1 = names.empty() ? nullptr : names.data();
    };
    return call(soap_call___YarrokApplicationsPackageServices6__getGraphicsPackagesByName, fill,
                context, endpoint, action, c);
}

int zel_soap_YarrokApplicationsPackageServices_getGraphicsPackageMetaData(struct soap *context,
                                                                          const char *endpoint,
                                                                          const char *action,
                                                                          ZelSoapCall &c)
{
    auto fill = [&](_YarrokApplicationsPackageServices1__getGraphicsPackageMetaData &request) {
        request.param1 = zel_adapter::string_at(c, 0);
    };
    return call(soap_call___YarrokApplicationsPackageServices6__getGraphicsPackageMetaData, fill,
                context, endpoint, action, c);
}

int zel_soap_YarrokApplicationsPackageServices_findPackageNames(struct soap *context,
                                                                const char *endpoint,
                                                                const char *action,
                                                                ZelSoapCall &c)
{
    // Lives in the adapter's frame, not in the lambda, so that the pointer stored in param1 stays
    // valid during the call.
    zel_adapter::Payload<xsd__base64Binary> payload(c.payload);
    auto fill = [&](_YarrokApplicationsPackageServices1__findPackageNames &request) {
        request.param1 = payload.pointer();  // param2 is never sent
    };
    return call(soap_call___YarrokApplicationsPackageServices6__findPackageNames, fill, context,
                endpoint, action, c);
}
