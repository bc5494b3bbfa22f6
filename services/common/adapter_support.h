// Helpers of the typed adapters: each service module has its own copy of the
// wire types, so the helpers are templates over the module's types.
#ifndef ZEL_ADAPTER_SUPPORT_H
#define ZEL_ADAPTER_SUPPORT_H

#include "zel_wsa_adapters.h"

namespace zel_adapter {

// Requests are only read by the stubs; the generated members are plain char*.
inline char *text(const char *value) { return const_cast<char *>(value); }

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

// Calls a stub whose request is the RequestDescriptor alone and copies its
// reply into call when the stub succeeds.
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
        copy(response, call);
    return status;
}

}  // namespace zel_adapter

#endif
