// Call-table adapters of the legacy extended-parts service: call ids 12, 13
// and 14.
#include "ExtendedPartsManagerH.h"
#include "adapter_support.h"
#include "zel_wsa_adapters.h"

using namespace ExtendedPartsManager;

namespace {
using Descriptor = ExtendedPartsManager7__RequestDescriptor;
using Details = ExtendedPartsManager5__ClientDetails;
using Payload = zel_adapter::Payload<xsd__base64Binary>;
using zel_adapter::string_at;

// Ties the adapters to the shared call helper. The stub's signature fixes Request and Response by
// deduction, so the fill passed beside it must accept exactly that Request, and copy_bytes must be
// able to read that Response.
template <class Request, class Response, class Fill>
int call_for_document(int (*stub)(struct soap *, const char *, const char *, Request *, Response *),
                      const Fill &fill, struct soap *context, const char *endpoint,
                      const char *action, ZelSoapCall &call)
{
    return zel_adapter::call_request<Descriptor, Details>(
        stub, fill, zel_adapter::copy_bytes<Response>, context, endpoint, action, call);
}
}  // namespace

int zel_soap_ExtendedPartsManager_searchPart(struct soap *context, const char *endpoint,
                                             const char *action, ZelSoapCall &c)
{
    // The request takes the number by address, so it needs a local that lives until the call has
    // returned.
    int number = c.number;
    // Captures by reference, so it has to run before this function returns.
    auto fill = [&](_ExtendedPartsManager1__searchPart &request) {
        request.param1 = string_at(c, 0);
        request.param2 = string_at(c, 1);
        request.param3 = &number;
    };
    return call_for_document(soap_call___ExtendedPartsManager9__searchPart, fill, context,
                             endpoint, action, c);
}

int zel_soap_ExtendedPartsManager_searchPartWithConstraints(struct soap *context,
                                                            const char *endpoint,
                                                            const char *action, ZelSoapCall &c)
{
    // Must outlive the call, because the request keeps just the pointer taken from it below.
    Payload payload(c.payload);
    int number = c.number;
    auto fill = [&](_ExtendedPartsManager1__searchPartWithConstraints &request) {
        request.param1 = string_at(c, 0);
        request.param2 = string_at(c, 1);
        // The payload takes the third place here, which moves the number to param4; in searchPart
        // the number is param3.
        request.param3 = payload.pointer();
        request.param4 = &number;
    };
    return call_for_document(soap_call___ExtendedPartsManager9__searchPartWithConstraints, fill,
                             context, endpoint, action, c);
}

int zel_soap_ExtendedPartsManager_addTemporaryParts(struct soap *context, const char *endpoint,
                                                    const char *action, ZelSoapCall &c)
{
    // Slot numbers run one behind the parameter numbers: string 0 goes to param1 and string 3 to
    // param4. This call uses neither the payload nor the number of the call record.
    auto fill = [&](_ExtendedPartsManager1__addTemporaryParts &request) {
        request.param1 = string_at(c, 0);
        request.param2 = string_at(c, 1);
        request.param3 = string_at(c, 2);
        request.param4 = string_at(c, 3);
    };
    return call_for_document(soap_call___ExtendedPartsManager9__addTemporaryParts, fill, context,
                             endpoint, action, c);
}
