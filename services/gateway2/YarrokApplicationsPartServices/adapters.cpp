// Call-table adapters of the gateway2 part service: call ids 3, 4, 5, 6, 12
// and 13.
#include <vector>

#include "YarrokApplicationsPartServicesH.h"
#include "adapter_support.h"
#include "zel_wsa_adapters.h"

using namespace YarrokApplicationsPartServices;

namespace {
using Descriptor = YarrokApplicationsPartServices6__RequestDescriptor;
using Details = YarrokApplicationsPartServices4__ClientDetails;
using Payload = zel_adapter::Payload<xsd__base64Binary>;
using zel_adapter::string_at;

// Shared path of the part operations: an adapter keeps its argument storage in local variables,
// its lambda points the typed request at them, and this helper passes stub, lambda and reply
// handler to zel_adapter::call_request. The locals have to outlive that call, since the request
// holds plain pointers. The handler is copy_bytes for the Response type deduced from the stub,
// which suits replies whose return_ is base64 data.
template <class Request, class Response, class Fill>
int call(int (*stub)(struct soap *, const char *, const char *, Request *, Response *),
         const Fill &fill, struct soap *context, const char *endpoint, const char *action,
         ZelSoapCall &call)
{
    return zel_adapter::call_request<Descriptor, Details>(
        stub, fill, zel_adapter::copy_bytes<Response>, context, endpoint, action, call);
}
}  // namespace

int zel_soap_YarrokApplicationsPartServices_checkStatus(struct soap *context, const char *endpoint,
                                                        const char *action, ZelSoapCall &c)
{
    // Backing store for param1; it is written and linked into the request only when the call has a
    // temporary option.
    YarrokApplicationsPartServices2__TemporaryDataOption option;
    // The request fields are bool *, so the flags need addressable storage that outlasts the
    // lambda. The initial false values are overwritten during filling.
    bool with_temporary = false, flag2 = false;
    zel_adapter::Locations<YarrokApplicationsPartServices3__Location> locations;
    std::vector<YarrokApplicationsPartServices2__MpnMcode> keys;
    auto fill = [&](_YarrokApplicationsPartServices1__checkStatus &request) {
        // Without an option param1 is not touched, which keeps "no option given" apart from an
        // option element with empty text.
        if (c.temporary_option != nullptr) {
            option.temporaryOption = zel_adapter::text(c.temporary_option);
            request.param1 = &option;
        }
        with_temporary = c.flag1;
        flag2 = c.flag2;
        // Both pointers are set whatever the flag values are, so a false flag goes out as an
        // explicit false element instead of being left out.
        request.param2 = &with_temporary;
        request.param3 = &flag2;
        // The fill has to come first, as the size and data pointer read next describe the array it
        // builds.
        locations.fill(c.locations);
        request.__sizeparam4 = locations.size();
        request.param4 = locations.data();
        // Sized before the loop so that each keys[i] exists when copy_key writes to it, and so
        // that the array doesn't move afterwards. Two input keys give keys[0] and keys[1], then a
        // count of 2.
        keys.resize(c.mpn_mcodes.size());
        for (std::size_t i = 0; i < c.mpn_mcodes.size(); ++i)
            zel_adapter::copy_key(c.mpn_mcodes[i], keys[i]);
        request.__sizeparam5 = zel_adapter::list_size(keys.size());
        // The pointer is taken after the last resize; an earlier one could be left dangling by
        // reallocation.
        request.param5 = keys.empty() ? nullptr : keys.data();
    };
    return call(soap_call___YarrokApplicationsPartServices8__checkStatus, fill, context, endpoint,
                action, c);
}

int zel_soap_YarrokApplicationsPartServices_getPartsForPartsStatus(struct soap *context,
                                                                   const char *endpoint,
                                                                   const char *action,
                                                                   ZelSoapCall &c)
{
    // Holds the binary argument for the whole adapter, because the request stores only the pointer
    // it hands out.
    Payload payload(c.payload);
    auto fill = [&](_YarrokApplicationsPartServices1__getPartsForPartsStatus &request) {
        request.param1 = payload.pointer();
    };
    return call(soap_call___YarrokApplicationsPartServices8__getPartsForPartsStatus, fill, context,
                endpoint, action, c);
}

int zel_soap_YarrokApplicationsPartServices_getPartMetaData(struct soap *context,
                                                            const char *endpoint,
                                                            const char *action, ZelSoapCall &c)
{
    auto fill = [&](_YarrokApplicationsPartServices1__getPartMetaData &request) {
        request.param1 = string_at(c, 0);
    };
    return call(soap_call___YarrokApplicationsPartServices8__getPartMetaData, fill, context,
                endpoint, action, c);
}

int zel_soap_YarrokApplicationsPartServices_findParts(struct soap *context, const char *endpoint,
                                                      const char *action, ZelSoapCall &c)
{
    Payload payload(c.payload);
    auto fill = [&](_YarrokApplicationsPartServices1__findParts &request) {
        request.param1 = payload.pointer();  // param2 is never sent
    };
    return call(soap_call___YarrokApplicationsPartServices8__findParts, fill, context, endpoint,
                action, c);
}

int zel_soap_YarrokApplicationsPartServices_searchPart(struct soap *context, const char *endpoint,
                                                       const char *action, ZelSoapCall &c)
{
    // A local copy gives param3 an address to point to. As that pointer is never null, the number
    // 0 is sent as a value too, not dropped.
    int number = c.number;
    auto fill = [&](_YarrokApplicationsPartServices1__searchPart &request) {
        request.param1 = string_at(c, 0);
        request.param2 = string_at(c, 1);
        request.param3 = &number;
    };
    return call(soap_call___YarrokApplicationsPartServices8__searchPart, fill, context, endpoint,
                action, c);
}

int zel_soap_YarrokApplicationsPartServices_searchPartWithConstraints(struct soap *context,
                                                                      const char *endpoint,
                                                                      const char *action,
                                                                      ZelSoapCall &c)
{
    // Payload and number both back pointers in the request, so they stay in this scope until call
    // returns.
    Payload payload(c.payload);
    int number = c.number;
    auto fill = [&](_YarrokApplicationsPartServices1__searchPartWithConstraints &request) {
        request.param1 = string_at(c, 0);
        request.param2 = string_at(c, 1);
        // The binary constraint takes position 3 here, which moves the number to param4; in
        // searchPart the number is param3.
        request.param3 = payload.pointer();
        request.param4 = &number;
    };
    return call(soap_call___YarrokApplicationsPartServices8__searchPartWithConstraints, fill,
                context, endpoint, action, c);
}
