// Transport adjustments of the SOAP context, installed as a gSOAP plugin:
// no compression is negotiated (the Accept-Encoding header is dropped), each
// credential stays with its own party when HTTPS goes through a proxy (the
// CONNECT carries no service credentials, the request inside the tunnel no
// proxy credentials), and a
// kept-alive connection is not reused while the reply to the last message
// sent on it is unread (a one-way send reads none) or input is pending: the
// next call opens a fresh connection instead of reading that reply.
#include <poll.h>
#include <strings.h>

#include <new>

#include "stdsoap2.h"
#include "zel_wsa_adapters.h"

namespace {

const char kPluginId[] = "zel-transport";

struct TransportData {
    int (*post_header)(struct soap *, const char *, const char *);
    int (*poll)(struct soap *);
    int (*send)(struct soap *, const char *, size_t);
    size_t (*recv)(struct soap *, char *, size_t);
    bool reply_unread;  // sent since the last read
};

TransportData *data_of(struct soap *context)
{
    return static_cast<TransportData *>(soap_lookup_plugin(context, kPluginId));
}

bool in_tls(struct soap *context)
{
#ifdef WITH_OPENSSL
    return context->ssl != nullptr;
#else
    (void)context;
    return false;
#endif
}

int post_header(struct soap *context, const char *key, const char *value)
{
    if (key != nullptr) {
        if (strcasecmp(key, "Accept-Encoding") == 0)
            return SOAP_OK;
        if (context->proxy_host != nullptr) {
            bool connect = context->status == SOAP_CONNECT;
            if (connect && strcasecmp(key, "Authorization") == 0)
                return SOAP_OK;
            if (!connect && in_tls(context) && strcasecmp(key, "Proxy-Authorization") == 0)
                return SOAP_OK;
        }
    }
    return data_of(context)->post_header(context, key, value);
}

bool has_unread_input(struct soap *context)
{
    // bytes read past the last reply: the connection is out of step
    if (context->bufidx < context->buflen)
        return true;
#ifdef WITH_OPENSSL
    if (context->ssl != nullptr && SSL_pending(context->ssl) > 0)
        return true;
#endif
    struct pollfd descriptor = {context->socket, POLLIN, 0};
    return ::poll(&descriptor, 1, 0) > 0;  // data, or the peer has closed
}

int send(struct soap *context, const char *bytes, size_t count)
{
    TransportData *data = data_of(context);
    data->reply_unread = true;
    return data->send(context, bytes, count);
}

size_t recv(struct soap *context, char *buffer, size_t size)
{
    TransportData *data = data_of(context);
    data->reply_unread = false;
    return data->recv(context, buffer, size);
}

int poll_connection(struct soap *context)
{
    TransportData *data = data_of(context);
    if (data->reply_unread)
        return SOAP_EOF;
    if (data->poll != nullptr) {
        int status = data->poll(context);
        if (status != SOAP_OK)
            return status;
    }
    return has_unread_input(context) ? SOAP_EOF : SOAP_OK;
}

void delete_data(struct soap *, struct soap_plugin *plugin)
{
    delete static_cast<TransportData *>(plugin->data);
}

int copy_data(struct soap *, struct soap_plugin *target, struct soap_plugin *source)
{
    target->data = new (std::nothrow) TransportData(*static_cast<TransportData *>(source->data));
    return target->data != nullptr ? SOAP_OK : SOAP_EOM;
}

int create(struct soap *context, struct soap_plugin *plugin, void *)
{
    auto *data = new (std::nothrow)
        TransportData{context->fposthdr, context->fpoll, context->fsend, context->frecv, false};
    if (data == nullptr)
        return SOAP_EOM;
    plugin->id = kPluginId;
    plugin->data = data;
    plugin->fcopy = copy_data;
    plugin->fdelete = delete_data;
    context->fposthdr = post_header;
    context->fpoll = poll_connection;
    context->fsend = send;
    context->frecv = recv;
    return SOAP_OK;
}

}  // namespace

int zel_soap_transport_setup(struct soap *context)
{
    if (soap_lookup_plugin(context, kPluginId) != nullptr)
        return SOAP_OK;
    return soap_register_plugin_arg(context, create, nullptr);
}
