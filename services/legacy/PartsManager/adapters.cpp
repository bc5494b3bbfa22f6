// Call-table adapters of the legacy parts service: call ids 3 to 7.
#include <vector>

#include "PartsManagerH.h"
#include "adapter_support.h"
#include "zel_wsa_adapters.h"

using namespace PartsManager;

namespace {
using Descriptor = PartsManager11__RequestDescriptor;
using Details = PartsManager16__ClientDetails;
using Payload = zel_adapter::Payload<xsd__base64Binary>;
using zel_adapter::string_at;
using zel_adapter::text;
using Locations = zel_adapter::Locations<PartsManager10__Location>;

// Fixes the parts shared by the calls that return bytes: the descriptor and details types and
// copy_bytes as the response copier. Request and Response are deduced from the stub's signature,
// so a caller passes just the generated stub and a fill callable that accepts that same Request.
template <class Request, class Response, class Fill>
int call_bytes(int (*stub)(struct soap *, const char *, const char *, Request *, Response *),
               const Fill &fill, struct soap *context, const char *endpoint, const char *action,
               ZelSoapCall &call)
{
    return zel_adapter::call_request<Descriptor, Details>(
        stub, fill, zel_adapter::copy_bytes<Response>, context, endpoint, action, call);
}
}  // namespace

int zel_soap_PartsManager_checkStatus(struct soap *context, const char *endpoint,
                                      const char *action, ZelSoapCall &c)
{
    // These locals back the pointers that fill stores in the request. They sit outside the lambda
    // so that they still exist when the stub runs after fill has returned; moved inside it, param1
    // to param5 would dangle.
    PartsManager9__TemporaryDataOption option;
    bool flag1 = false, flag2 = false;
    Locations locations;
    std::vector<PartsManager13__MpnMcode> keys;
    auto fill = [&](_PartsManager1__checkStatus &request) {
        // A null temporary_option leaves param1 as the request came, instead of sending an option
        // with no text in it.
        if (c.temporary_option != nullptr) {
            option.temporaryOption = text(c.temporary_option);
            request.param1 = &option;
        }
        flag1 = c.flag1;
        flag2 = c.flag2;
        request.param2 = &flag1;
        request.param3 = &flag2;
        // Filling comes first because size() and data() describe the list that fill builds.
        locations.fill(c.locations);
        request.__sizeparam4 = locations.size();
        request.param4 = locations.data();
        // Sized once before data() is taken, since a later resize could move the elements and
        // invalidate param5.
        keys.resize(c.mpn_mcodes.size());
        for (std::size_t i = 0; i < keys.size(); ++i)
            zel_adapter::copy_key(c.mpn_mcodes[i], keys[i]);
        // With no keys the count is 0 and the pointer is explicitly null, whatever data() would
        // return for an empty vector.
        request.__sizeparam5 = zel_adapter::list_size(keys.size());
        request.param5 = keys.empty() ? nullptr : keys.data();
    };
    return call_bytes(soap_call___PartsManager19__checkStatus, fill, context, endpoint, action, c);
}

int zel_soap_PartsManager_getPartsForPartsStatus(struct soap *context, const char *endpoint,
                                                 const char *action, ZelSoapCall &c)
{
    // Declared in the function scope so that the pointer placed in param1 outlives the lambda and
    // lasts through the call.
    Payload payload(c.payload);
    auto fill = [&](_PartsManager1__getPartsForPartsStatus &request) {
        request.param1 = payload.pointer();
    };
    return call_bytes(soap_call___PartsManager19__getPartsForPartsStatus, fill, context, endpoint,
                      action, c);
}

int zel_soap_PartsManager_getPartMetaData(struct soap *context, const char *endpoint,
                                          const char *action, ZelSoapCall &c)
{
    auto fill = [&](_PartsManager1__getPartMetaData &request) {
        // The sole parameter is the string at index 0 of the call's arguments.
        request.param1 = string_at(c, 0);
    };
    return call_bytes(soap_call___PartsManager19__getPartMetaData, fill, context, endpoint,
                      action, c);
}

int zel_soap_PartsManager_findParts(struct soap *context, const char *endpoint,
                                    const char *action, ZelSoapCall &c)
{
    Payload payload(c.payload);
    auto fill = [&](_PartsManager1__findParts &request) { request.param1 = payload.pointer(); };
    return call_bytes(soap_call___PartsManager19__findParts, fill, context, endpoint, action, c);
}

int zel_soap_PartsManager_addTemporaryParts(struct soap *context, const char *endpoint,
                                            const char *action, ZelSoapCall &c)
{
    std::vector<PartsManager13__PartPackage> packages;
    std::vector<PartsManager13__MpnMcode> keys;
    auto fill = [&](_PartsManager1__addTemporaryParts &request) {
        packages.resize(c.part_packages.size());
        // Both vectors reach full size before the loop because packages[i].mpnMcode points into
        // keys, and growing keys later would break the earlier links. Keys run parallel to
        // packages: with three packages where the second has no key, keys[1] stays unused and
        // packages[1].mpnMcode is not set, while packages[2] still points to keys[2].
        keys.resize(c.part_packages.size());
        for (std::size_t i = 0; i < packages.size(); ++i) {
            const ZelPartPackage &from = c.part_packages[i];
            packages[i].graphicsPackageGuid = text(from.graphicsPackageGuid);
            if (from.mpnMcode != nullptr) {
                zel_adapter::copy_key(*from.mpnMcode, keys[i]);
                packages[i].mpnMcode = &keys[i];
            }
            packages[i].partGuid = text(from.partGuid);
        }
        request.__sizeparam1 = zel_adapter::list_size(packages.size());
        request.param1 = packages.empty() ? nullptr : packages.data();
    };
    // Goes to call_request directly because this response is copied with copy_text, whereas
    // call_bytes is tied to copy_bytes.
    return zel_adapter::call_request<Descriptor, Details>(
        soap_call___PartsManager19__addTemporaryParts, fill,
        zel_adapter::copy_text<_PartsManager1__addTemporaryPartsResponse>, context, endpoint,
        action, c);
}
