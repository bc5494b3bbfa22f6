// Call-table adapters of the legacy manufacturer-aliases service: call ids 17
// to 21, through the Soap11 binding's stubs (the namespace table makes every
// call SOAP 1.2).
#include <vector>

#include "ManufacturerAliasesManagerH.h"
#include "adapter_support.h"
#include "zel_wsa_adapters.h"

using namespace ManufacturerAliasesManager;

namespace {
using Descriptor = ManufacturerAliasesManager4__RequestDescriptor;
using Details = ManufacturerAliasesManager9__ClientDetails;
using Alias = ManufacturerAliasesManager5__QZMManufacturerAlias;

// The flags of one alias record: each record has its own, so the message
// never shares a value between members.
struct AliasFlags {
    // The record holds a pointer to bool, so a real false has to exist for it to point at. Nothing
    // changes this value after construction.
    bool kulva = false;
    bool editable = false;
};

// Calls a stub whose param1 is the call's aliases as records: no guid,
// kulva and editable false, customerId, manufacturerMcode and name from the
// call. The records are built inside the call, so that running out of memory
// fails it with the runtime's memory status.
template <class Request, class Response>
int call_with_aliases(int (*stub)(struct soap *, const char *, const char *, Request *, Response *),
                      void (*copy)(const Response &, ZelSoapCall &), struct soap *context,
                      const char *endpoint, const char *action, ZelSoapCall &c)
{
    // Both vectors live in this frame rather than inside fill, so the pointers that fill stores in
    // the request stay valid until call_request has returned.
    std::vector<Alias> records;
    // A vector of a small struct is needed here: std::vector<bool> packs its bits and could not
    // give a bool address for each record.
    std::vector<AliasFlags> flags;
    auto fill = [&](Request &request) {
        // Both vectors reach their full size before the loop takes any address. Growing them
        // inside the loop could move the elements and leave earlier records pointing at freed
        // memory.
        records.resize(c.aliases.size());
        flags.resize(c.aliases.size());
        for (std::size_t i = 0; i < c.aliases.size(); ++i) {
            Alias &r = records[i];
            // Null means the record has no guid, whereas kulva and editable point at false and so
            // carry an explicit value.
            r.guid = nullptr;
            r.kulva = &flags[i].kulva;
            // The customer is taken from the alias itself, not from c.customer, so one call can
            // carry aliases of different customers.
            r.customerId = zel_adapter::text(c.aliases[i].customerId);
            r.editable = &flags[i].editable;
            r.manufacturerMcode = zel_adapter::text(c.aliases[i].manufacturerMcode);
            r.name = zel_adapter::text(c.aliases[i].name);
        }
        // The gSOAP runtime reads this count together with the param1 pointer. With two aliases,
        // records[0] and records[1] lie side by side behind one pointer.
        request.__sizeparam1 = zel_adapter::list_size(records.size());
        // data() of an empty vector may be non-null, so an empty list is turned into a plain null
        // pointer.
        request.param1 = records.empty() ? nullptr : records.data();
    };
    // Descriptor and Details are named because no argument lets the compiler deduce them. fill
    // sets param1 alone and leaves the rest of the request to call_request.
    return zel_adapter::call_request<Descriptor, Details>(stub, fill, copy, context, endpoint,
                                                          action, c);
}
}  // namespace

int zel_soap_ManufacturerAliasesManager_getAllManufacturersAliasAsShortString(
    struct soap *context, const char *endpoint, const char *action, ZelSoapCall &c)
{
    using Response = _ManufacturerAliasesManager1__getAllManufacturersAliasAsShortStringResponse;
    // This request takes a single text, the customer of the call, and c.aliases plays no part in
    // it.
    auto fill = [&](_ManufacturerAliasesManager1__getAllManufacturersAliasAsShortString &request) {
        request.param1 = zel_adapter::text(c.customer);
    };
    return zel_adapter::call_request<Descriptor, Details>(
        soap_call___ManufacturerAliasesManager11__getAllManufacturersAliasAsShortString, fill,
        zel_adapter::copy_texts<Response>, context, endpoint, action, c);
}

int zel_soap_ManufacturerAliasesManager_updateQZMManufacturersAlias(struct soap *context,
                                                                    const char *endpoint,
                                                                    const char *action,
                                                                    ZelSoapCall &c)
{
    // Response is deduced from both the stub and the copy function, so pairing a stub with another
    // operation's response type does not compile.
    return call_with_aliases(
        soap_call___ManufacturerAliasesManager11__updateQZMManufacturersAlias,
        zel_adapter::copy_text<_ManufacturerAliasesManager1__updateQZMManufacturersAliasResponse>,
        context, endpoint, action, c);
}

int zel_soap_ManufacturerAliasesManager_addQZMManufacturersAlias(struct soap *context,
                                                                 const char *endpoint,
                                                                 const char *action,
                                                                 ZelSoapCall &c)
{
    return call_with_aliases(
        soap_call___ManufacturerAliasesManager11__addQZMManufacturersAlias,
        zel_adapter::copy_text<_ManufacturerAliasesManager1__addQZMManufacturersAliasResponse>,
        context, endpoint, action, c);
}

int zel_soap_ManufacturerAliasesManager_removeQZMManufacturersAlias(struct soap *context,
                                                                    const char *endpoint,
                                                                    const char *action,
                                                                    ZelSoapCall &c)
{
    // The records carry no guid, so a removal names its aliases by customerId, manufacturerMcode
    // and name.
    return call_with_aliases(
        soap_call___ManufacturerAliasesManager11__removeQZMManufacturersAlias,
        zel_adapter::copy_text<_ManufacturerAliasesManager1__removeQZMManufacturersAliasResponse>,
        context, endpoint, action, c);
}

int zel_soap_ManufacturerAliasesManager_checkExistence(struct soap *context, const char *endpoint,
                                                       const char *action, ZelSoapCall &c)
{
    // The answer is read with copy_flags instead of copy_text, because this operation returns
    // flags rather than one text.
    return call_with_aliases(
        soap_call___ManufacturerAliasesManager11__checkExistence,
        zel_adapter::copy_flags<_ManufacturerAliasesManager1__checkExistenceResponse>, context,
        endpoint, action, c);
}
