// Call-table adapters of the gateway2 second part service: call ids 9 and 22.
// The descriptor's ip and kHMZXMLDomain are never set, so they are not sent.
#include <vector>

#include "YarrokApplicationsPart2ServicesH.h"
#include "adapter_support.h"
#include "zel_wsa_adapters.h"

using namespace YarrokApplicationsPart2Services;

namespace {
using Descriptor = YarrokApplicationsPart2Services4__RequestDescriptor;
using Details = YarrokApplicationsPart2Services2__ClientDetails;

// Request and Response are deduced from the stub's signature, so passing a different stub also
// selects the matching copy_bytes instantiation for its reply.
template <class Request, class Response, class Fill>
int call(int (*stub)(struct soap *, const char *, const char *, Request *, Response *),
         const Fill &fill, struct soap *context, const char *endpoint, const char *action,
         ZelSoapCall &call)
{
    return zel_adapter::call_request<Descriptor, Details>(
        stub, fill, zel_adapter::copy_bytes<Response>, context, endpoint, action, call);
}
}  // namespace

// The last parameter is named c because a parameter named call would hide the call template used
// below.
int zel_soap_YarrokApplicationsPart2Services_getPackagesAsXML(struct soap *context,
                                                              const char *endpoint,
                                                              const char *action, ZelSoapCall &c)
{
    // Declared outside the lambda because param1 points into this vector's buffer; a vector local
    // to fill would be destroyed on return and leave the request dangling.
    std::vector<char *> names;
    auto fill = [&](_YarrokApplicationsPart2Services1__getPackagesAsXML &request) {
        names = zel_adapter::text_list(c.strings);
        // The count must describe the same list as param1, so both are taken from names after it
        // is filled.
        request.__sizeparam1 = zel_adapter::list_size(names.size());
        // An empty list is sent as a null pointer, whatever data() would return for it.
        request.param1 = names.empty() ? nullptr : names.data();
    };
    // The stub belongs to the Soap12 binding, yet the namespace table decides the SOAP version.
    return call(soap_call___YarrokApplicationsPart2Services6__getPackagesAsXML, fill, context,
                endpoint, action, c);
}

int zel_soap_YarrokApplicationsPart2Services_bomValidation(struct soap *context,
                                                           const char *endpoint,
                                                           const char *action, ZelSoapCall &c)
{
    // Kept in this scope so that it outlives fill and lasts until call returns.
    zel_adapter::Payload<xsd__base64Binary> payload(c.payload);
    auto fill = [&](_YarrokApplicationsPart2Services1__bomValidation &request) {
        // Only param1 is set here; param0 is left alone.
        request.param1 = payload.pointer();
    };
    return call(soap_call___YarrokApplicationsPart2Services6__bomValidation, fill, context,
                endpoint, action, c);
}
