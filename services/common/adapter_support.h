// Helpers of the typed adapters: each service module has its own copy of the
// wire types, so the helpers are templates over the module's types.
#ifndef ZEL_ADAPTER_SUPPORT_H
#define ZEL_ADAPTER_SUPPORT_H

#include <climits>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "zel_wsa_adapters.h"

// After a stub returned 0 on a context set up by zel_soap_transport_setup:
// whether the value of the response's first return element (its own
// content, or that of the element its href names) held text other than
// blanks (character data or CDATA), and whether it held elements (an MTOM
// xop:Include aside). Defined with the transport rules.
bool zel_soap_return_held_text(struct soap *context);
bool zel_soap_return_held_elements(struct soap *context);

namespace zel_adapter {

// Requests are only read by the stubs; the generated members are plain char*.
inline char *text(const char *value) { return const_cast<char *>(value); }
inline unsigned char *bytes(const unsigned char *value) { return const_cast<unsigned char *>(value); }

// A RequestDescriptor with its ClientDetails and flags, filled from the
// side-neutral descriptor. Null texts are left out on the wire.
template <class Descriptor, class Details>
struct RequestDescriptor {
    Descriptor descriptor;
    Details details;
    bool binary_content_type;
    bool qzm_domain;
    bool kdr_domain;
    bool xstream_content_type;

    explicit RequestDescriptor(const ZelSoapDescriptor &rd)
        : binary_content_type(rd.binaryContentType), qzm_domain(rd.qZMDomain),
          kdr_domain(rd.kDRDomain), xstream_content_type(rd.xStreamContentType)
    {
        details.build = text(rd.build);
        details.transportVersion = text(rd.transportVersion);
        details.version = text(rd.version);
        // a ClientDetails username stays null on the wire
        descriptor.attachmentContentType = text(rd.attachmentContentType);
        descriptor.binaryContentType = &binary_content_type;
        descriptor.clientDetails = &details;
        descriptor.domainType = text(rd.domainType);
        descriptor.initiator = text(rd.initiator);
        descriptor.qZMDomain = &qzm_domain;
        descriptor.kDRDomain = &kdr_domain;
        descriptor.xStreamContentType = &xstream_content_type;
    }
    RequestDescriptor(const RequestDescriptor &) = delete;
    RequestDescriptor &operator=(const RequestDescriptor &) = delete;
};

inline void clear_reply(ZelSoapCall &call)
{
    call.has_return = false;
    call.return_bytes = ZelBytes();
    call.return_text = nullptr;
    call.return_texts.clear();
    call.return_flags.clear();
    call.return_flag = false;
}

// Single text result: null when the reply had no return element.
template <class Response>
void copy_text(const Response &response, ZelSoapCall &call)
{
    call.return_text = response.return_;
    call.has_return = response.return_ != nullptr;
}

// Repeated text result, in reply order; a nil entry stays null.
template <class Response>
void copy_texts(const Response &response, ZelSoapCall &call)
{
    if (response.return_ != nullptr && response.__sizereturn_ > 0)
        call.return_texts.assign(response.return_, response.return_ + response.__sizereturn_);
    call.has_return = !call.return_texts.empty();
}

// Repeated boolean result, in reply order.
template <class Response>
void copy_flags(const Response &response, ZelSoapCall &call)
{
    if (response.return_ != nullptr && response.__sizereturn_ > 0)
        call.return_flags.assign(response.return_, response.return_ + response.__sizereturn_);
    call.has_return = !call.return_flags.empty();
}

// Optional boolean result: false when the reply had no return element.
template <class Response>
void copy_flag(const Response &response, ZelSoapCall &call)
{
    call.has_return = response.return_ != nullptr;
    call.return_flag = call.has_return && *response.return_;
}

// base64Binary result: data and size of the return element, an empty value
// as null data of size 0; nothing when the reply had no return element.
template <class Response>
void copy_bytes(const Response &response, ZelSoapCall &call)
{
    if (response.return_ == nullptr)
        return;
    call.has_return = true;
    if (response.return_->__ptr != nullptr && response.return_->__size > 0) {
        call.return_bytes.data = response.return_->__ptr;
        call.return_bytes.size = response.return_->__size;
    }
}

// A base64Binary return that holds text but decodes to no byte ("x",
// "====", also within CDATA or after a comment) is unreadable: SOAP_TYPE, as
// for a text that is no base64; so is one that holds elements. An empty
// return (no text, or blanks alone) stays the empty value.
template <class Response>
int check_return(const Response &response, struct soap *context)
{
    if constexpr (std::is_class_v<std::remove_pointer_t<decltype(response.return_)>>) {
        if (response.return_ != nullptr &&
            (zel_soap_return_held_elements(context) ||
             (response.return_->__size <= 0 && zel_soap_return_held_text(context))))
            return SOAP_TYPE;
    }
    return SOAP_OK;
}

// Element count of a request list; a list too long for the wire's int
// count fails the call.
inline int list_size(std::size_t size)
{
    if (size > static_cast<std::size_t>(INT_MAX))
        throw std::length_error("request list");
    return static_cast<int>(size);
}

// A base64Binary request value of the module (Binary) that the adapter owns;
// pointer() is null when the payload has no data, so the element is left out,
// and fails the call on a negative size or a size without data.
template <class Binary>
class Payload {
public:
    explicit Payload(const ZelBytes &payload) : size_(payload.size)
    {
        value_.__ptr = bytes(payload.data);
        value_.__size = payload.data != nullptr && payload.size > 0 ? payload.size : 0;
    }
    Binary *pointer()
    {
        if (size_ < 0 || (value_.__ptr == nullptr && size_ > 0))
            throw std::length_error("payload size");
        return value_.__ptr != nullptr ? &value_ : nullptr;
    }

private:
    Binary value_;
    int size_;
};

// The call's strings as the generated char* array.
inline std::vector<char *> text_list(const std::vector<const char *> &strings)
{
    std::vector<char *> out;
    out.reserve(strings.size());
    for (const char *s : strings)
        out.push_back(text(s));
    return out;
}

// The call's string at index (index 0 is param1), or null when it has none.
inline char *string_at(const ZelSoapCall &call, std::size_t index)
{
    return index < call.strings.size() ? text(call.strings[index]) : nullptr;
}

// A module's Location records (Location) built from the call's. Every
// optional member points at a value of its own, so that no two members of a
// message share one and each is written in full. Filled inside a request's
// fill, where a failed allocation fails the call.
template <class Location>
class Locations {
public:
    void fill(const std::vector<ZelLocation> &from)
    {
        records_.assign(from.size(), Location());
        values_.resize(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) {
            const ZelLocation &f = from[i];
            Values &v = values_[i];
            Location &to = records_[i];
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
    int size() const { return list_size(records_.size()); }
    Location *data() { return records_.empty() ? nullptr : records_.data(); }

private:
    struct Values {
        bool corporate, local, remote, site, kulva;
        int id;
    };
    template <class T>
    static T *copy_of(const T *value, T &cell)
    {
        if (value == nullptr)
            return nullptr;
        cell = *value;
        return &cell;
    }
    std::vector<Location> records_;
    std::vector<Values> values_;
};

// A module's MpnMcode record (MpnMcode) from the call's.
template <class MpnMcode>
void copy_key(const ZelMpnMcode &from, MpnMcode &to)
{
    to.mcode = text(from.mcode);
    to.mpn = text(from.mpn);
}

// What the transport rules and the return's check make of a reply that the
// stub took; a reply refused here leaves its connection.
template <class Response>
int checked_reply(const Response &response, struct soap *context)
{
    int status = zel_soap_reply_status(context);
    if (status == 0)
        status = check_return(response, context);
    if (status != 0)
        zel_soap_reply_refused(context);
    return status;
}

// Calls a stub with param0 from the call's descriptor and the further
// parameters set by fill(request), which may point into storage that the
// caller keeps alive for the call; copies the reply into call when the stub
// succeeds and the reply passes zel_soap_reply_status. A request that cannot be built fails with the runtime's memory
// (20) or length (45) status.
template <class Descriptor, class Details, class Request, class Response, class Fill>
int call_request(int (*stub)(struct soap *, const char *, const char *, Request *, Response *),
                 const Fill &fill, void (*copy)(const Response &, ZelSoapCall &),
                 struct soap *context, const char *endpoint, const char *action,
                 ZelSoapCall &call)
{
    clear_reply(call);
    int status = zel_soap_transport_setup(context);
    if (status != 0)
        return status;
    Response response;
    try {
        RequestDescriptor<Descriptor, Details> rd(call.rd);
        Request request;
        request.param0 = &rd.descriptor;
        fill(request);
        status = stub(context, endpoint, action, &request, &response);
    } catch (const std::bad_alloc &) {
        return SOAP_EOM;
    } catch (const std::length_error &) {
        return SOAP_LENGTH;
    }
    if (status == 0)
        status = checked_reply(response, context);
    if (status == 0)
        copy(response, call);
    return status;
}

// Calls a stub whose request is the RequestDescriptor alone and copies its
// reply into call when the stub succeeds and the reply passes
// zel_soap_reply_status.
template <class Descriptor, class Details, class Request, class Response>
int call_descriptor_only(int (*stub)(struct soap *, const char *, const char *, Request *, Response *),
                         void (*copy)(const Response &, ZelSoapCall &), struct soap *context,
                         const char *endpoint, const char *action, ZelSoapCall &call)
{
    clear_reply(call);
    int status = zel_soap_transport_setup(context);
    if (status != 0)
        return status;
    RequestDescriptor<Descriptor, Details> rd(call.rd);
    Request request;
    request.param0 = &rd.descriptor;
    Response response;
    status = stub(context, endpoint, action, &request, &response);
    if (status == 0)
        status = checked_reply(response, context);
    if (status == 0)
        copy(response, call);
    return status;
}

}  // namespace zel_adapter

#endif
