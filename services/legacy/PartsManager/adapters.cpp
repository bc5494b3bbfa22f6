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

template <class Request, class Response, class Fill>
int call_bytes(int (*stub)(struct soap *, const char *, const char *, Request *, Response *),
               const Fill &fill, struct soap *context, const char *endpoint, const char *action,
               ZelSoapCall &call)
{
    return zel_adapter::call_request<Descriptor, Details>(
        stub, fill, zel_adapter::copy_bytes<Response>, context, endpoint, action, call);
}

// The values of one Location: every field has its own copy, so the message
// never shares a value between fields and each is written in full.
struct LocationValues {
    bool corporate, local, remote, site, kulva;
    int id;
};

template <class T>
T *copy_of(const T *value, T &cell)
{
    if (value == nullptr)
        return nullptr;
    cell = *value;
    return &cell;
}

// The call's Locations as the module's records, with their own values.
// Filled inside the request's fill, where a failed allocation fails the call.
class Locations {
public:
    void fill(const std::vector<ZelLocation> &from)
    {
        records_.resize(from.size());
        values_.resize(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) {
            const ZelLocation &f = from[i];
            LocationValues &v = values_[i];
            PartsManager10__Location &to = records_[i];
            to.corporate = copy_of(f.corporate, v.corporate);
            to.description = text(f.description);
            to.id = copy_of(f.id, v.id);
            to.local = copy_of(f.local, v.local);
            to.location = text(f.location);
            to.remote = copy_of(f.remote, v.remote);
            to.site = copy_of(f.site, v.site);
            to.kulva = copy_of(f.kulva, v.kulva);
        }
    }
    int size() const { return zel_adapter::list_size(records_.size()); }
    PartsManager10__Location *data() { return records_.empty() ? nullptr : records_.data(); }

private:
    std::vector<PartsManager10__Location> records_;
    std::vector<LocationValues> values_;
};

void copy_key(const ZelMpnMcode &from, PartsManager13__MpnMcode &to)
{
    to.mcode = text(from.mcode);
    to.mpn = text(from.mpn);
}
}  // namespace

int zel_soap_PartsManager_checkStatus(struct soap *context, const char *endpoint,
                                      const char *action, ZelSoapCall &c)
{
    PartsManager9__TemporaryDataOption option;
    bool flag1 = false, flag2 = false;
    Locations locations;
    std::vector<PartsManager13__MpnMcode> keys;
    auto fill = [&](_PartsManager1__checkStatus &request) {
        if (c.temporary_option != nullptr) {
            option.temporaryOption = text(c.temporary_option);
            request.param1 = &option;
        }
        flag1 = c.flag1;
        flag2 = c.flag2;
        request.param2 = &flag1;
        request.param3 = &flag2;
        locations.fill(c.locations);
        request.__sizeparam4 = locations.size();
        request.param4 = locations.data();
        keys.resize(c.mpn_mcodes.size());
        for (std::size_t i = 0; i < keys.size(); ++i)
            copy_key(c.mpn_mcodes[i], keys[i]);
        request.__sizeparam5 = zel_adapter::list_size(keys.size());
        request.param5 = keys.empty() ? nullptr : keys.data();
    };
    return call_bytes(soap_call___PartsManager19__checkStatus, fill, context, endpoint, action, c);
}

int zel_soap_PartsManager_getPartsForPartsStatus(struct soap *context, const char *endpoint,
                                                 const char *action, ZelSoapCall &c)
{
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
        keys.resize(c.part_packages.size());
        for (std::size_t i = 0; i < packages.size(); ++i) {
            const ZelPartPackage &from = c.part_packages[i];
            packages[i].graphicsPackageGuid = text(from.graphicsPackageGuid);
            if (from.mpnMcode != nullptr) {
                copy_key(*from.mpnMcode, keys[i]);
                packages[i].mpnMcode = &keys[i];
            }
            packages[i].partGuid = text(from.partGuid);
        }
        request.__sizeparam1 = zel_adapter::list_size(packages.size());
        request.param1 = packages.empty() ? nullptr : packages.data();
    };
    return zel_adapter::call_request<Descriptor, Details>(
        soap_call___PartsManager19__addTemporaryParts, fill,
        zel_adapter::copy_text<_PartsManager1__addTemporaryPartsResponse>, context, endpoint,
        action, c);
}
