// Call-table adapters of the legacy content-creation service: call ids 15 and
// 16, which no operation of the library issues.
#include <vector>

#include "ContentCreationManagerH.h"
#include "adapter_support.h"
#include "zel_wsa_adapters.h"

using namespace ContentCreationManager;

namespace {
using Descriptor = ContentCreationManager4__RequestDescriptor;
using Details = ContentCreationManager9__ClientDetails;
using zel_adapter::string_at;
}  // namespace

// Sends no arguments of its own, so no fill step is needed. The stub's prefix 11 selects the
// Soap12 binding, and the reply is base64 data, hence the bytes copier.
int zel_soap_ContentCreationManager_getCreditTracking(struct soap *context, const char *endpoint,
                                                      const char *action, ZelSoapCall &c)
{
    return zel_adapter::call_descriptor_only<Descriptor, Details>(
        soap_call___ContentCreationManager11__getCreditTracking,
        zel_adapter::copy_bytes<_ContentCreationManager1__getCreditTrackingResponse>, context,
        endpoint, action, c);
}

int zel_soap_ContentCreationManager_createKDRRequest(struct soap *context, const char *endpoint,
                                                     const char *action, ZelSoapCall &c)
{
    // Declared outside the lambda because the request keeps only a pointer into this array, which
    // must stay alive until call_request returns.
    std::vector<ContentCreationManager7__MpnMcode> keys;
    // Leaves param0, the descriptor, unset. Text arguments 0, 1 and 2 go to param1, param2 and
    // param4, since param3 is the pair list.
    auto fill = [&](_ContentCreationManager1__createKDRRequest &request) {
        request.param1 = string_at(c, 0);
        request.param2 = string_at(c, 1);
        // Sized once before data() is taken, as a later resize could move the elements and leave
        // param3 dangling.
        keys.resize(c.mpn_mcodes.size());
        for (std::size_t i = 0; i < c.mpn_mcodes.size(); ++i) {
            keys[i].mcode = zel_adapter::text(c.mpn_mcodes[i].mcode);
            keys[i].mpn = zel_adapter::text(c.mpn_mcodes[i].mpn);
        }
        request.__sizeparam3 = zel_adapter::list_size(keys.size());
        // With two pairs param3 points at keys[0]; with none it is null.
        request.param3 = keys.empty() ? nullptr : keys.data();
        request.param4 = string_at(c, 2);
    };
    return zel_adapter::call_request<Descriptor, Details>(
        soap_call___ContentCreationManager11__createKDRRequest, fill,
        zel_adapter::copy_flag<_ContentCreationManager1__createKDRRequestResponse>, context,
        endpoint, action, c);
}
