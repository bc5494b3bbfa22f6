// SOAP call frame: call lookup, endpoints, per-call settings of the context,
// the host code page of the call's texts, and the mapping of gSOAP statuses
// and server exceptions to status codes.
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "stdsoap2.h"
#include "zel_kdr_text.h"
#include "zel_reply_bounds.h"
#include "zel_wsa_adapters.h"
#include "zel_wsa_internal.h"

namespace {
// set_per_call compares the host's length with this before copying, so the copy into the context
// is not cut.
constexpr size_t max_context_host = 1023;
constexpr size_t max_gateway2_hostport = 111;
constexpr size_t gateway2_endpoint_size = 5000;

// Both endpoint builders call this last. It prepares the shared soap_descriptor for one service,
// so the stub must run before another call is set up.
int set_per_call(int service_id)
{
    ZEL_PASS(zel_wsa_namespaces_check(service_id));
    int status = soap_set_namespaces(&soap_descriptor, web_service_table[service_id].namespaces);
    if (status != SOAP_OK)
        return zel_wsa_map_soap_error(status);
    // The context receives the pointers, not copies, so the descriptor's texts must stay in place
    // until the call has ended.
    soap_descriptor.userid = server_descriptor.user_id;
    soap_descriptor.passwd = server_descriptor.password;
    const char *host = server_descriptor.host_url ? server_descriptor.host_url : "";
    // init refuses longer hosts; the context's host field holds 1023 characters
    ZEL_CHECK(std::strlen(host) <= max_context_host, ZEL_BAD_ARG);
    // gSOAP keeps a kept-alive socket while the context's host and port match
    // the endpoint's: a socket opened to another host or port is closed here,
    // so that every call reaches the host and port of its own endpoint
    if (soap_valid_socket(soap_descriptor.socket) &&
        (std::strcmp(soap_descriptor.host, host) != 0 ||
         soap_descriptor.port != server_descriptor.port))
        soap_force_closesock(&soap_descriptor);
    // This has to follow the socket test above, which compares the new host and port with those of
    // the previous call.
    pfm__str_ncpy(soap_descriptor.host, host, max_context_host);
    soap_descriptor.port = server_descriptor.port;
    // gSOAP takes a positive timeout as seconds and 0 as no limit; one setting serves receiving,
    // sending and connecting.
    soap_descriptor.recv_timeout = server_descriptor.timeout;
    soap_descriptor.send_timeout = server_descriptor.timeout;
    // an unreachable host costs the configured time, not the system's
    soap_descriptor.connect_timeout = server_descriptor.timeout;
    return ZEL_OK;
}

// The text belongs to the context, so it must be used before the frame ends the call.
const char *fault_string()
{
    const char **s = soap_faultstring(&soap_descriptor);
    return (s && *s) ? *s : nullptr;
}

bool names_server_exception(const char *fault)
{
    static const char prefix[] = "com.kulva.kdr.";
    // The prefix has 14 characters, and the length test asks for at least one more, so the bare
    // prefix does not count as an exception name.
    return fault && std::strlen(fault) > 14 && std::strncmp(fault, prefix, 14) == 0;
}

// Texts of one call converted between the host's code page and UTF-8, kept
// in store (an empty store holds no block); a null text stays null.
struct Converter {
    // List nodes do not move when others are added, so pointers from c_str() stay valid as the
    // store grows. A vector could move short strings and break them.
    std::forward_list<std::string> &store;

    // Replaces the caller's pointer itself, so it must be applied to a copy of the request, as
    // request_to_utf8 does.
    void to_utf8(const char *&text)
    {
        if (text) {
            store.push_front(zel_rest_local_to_utf8_text(text));
            text = store.front().c_str();
        }
    }
    const char *to_page(const char *text)
    {
        if (!text)
            return nullptr;
        store.push_front(zel_rest_utf8_to_local(text));
        return store.front().c_str();
    }
};

// The request of call with its texts in UTF-8. The guids of part packages
// come from the service's documents and go back as it wrote them. keys holds
// the converted part keys of the packages.
void request_to_utf8(const ZelSoapCall &call, Converter &c, ZelSoapCall &wire,
                     std::vector<ZelMpnMcode> &keys)
{
    // The conversions below redirect pointers in this copy; the caller's request keeps its texts
    // in the host's code page.
    wire = call;
    ZelSoapDescriptor &rd = wire.rd;
    // The list holds addresses of the fields, so each conversion changes the field in wire.rd and
    // not a temporary.
    for (const char **text : {&rd.attachmentContentType, &rd.build, &rd.transportVersion,
                              &rd.version, &rd.username, &rd.domainType, &rd.initiator})
        c.to_utf8(*text);
    for (const char *&text : wire.strings)
        c.to_utf8(text);
    c.to_utf8(wire.customer);
    c.to_utf8(wire.temporary_option);
    for (ZelLocation &l : wire.locations) {
        c.to_utf8(l.description);
        c.to_utf8(l.location);
    }
    for (ZelMpnMcode &k : wire.mpn_mcodes) {
        c.to_utf8(k.mcode);
        c.to_utf8(k.mpn);
    }
    // Packages keep pointers into keys, so the vector must not reallocate while it fills. Three
    // packages reserve three places, even if one has no key.
    keys.reserve(wire.part_packages.size());
    for (ZelPartPackage &p : wire.part_packages) {
        if (!p.mpnMcode)
            continue;
        // Copying wire copied just the pointer to the key. The key itself still belongs to the
        // caller, so it is duplicated before its texts are converted.
        keys.push_back(*p.mpnMcode);
        c.to_utf8(keys.back().mcode);
        c.to_utf8(keys.back().mpn);
        p.mpnMcode = &keys.back();
    }
    for (ZelAlias &a : wire.aliases) {
        c.to_utf8(a.customerId);
        c.to_utf8(a.manufacturerMcode);
        c.to_utf8(a.name);
    }
}

// The reply of wire into call, its texts in the host's code page.
void reply_to_page(const ZelSoapCall &wire, Converter &c, ZelSoapCall &call)
{
    // Everything that can run out of memory is built in locals first. The swaps and assignments at
    // the end cannot fail, so call is filled completely or left as it was.
    std::vector<const char *> texts;
    texts.reserve(wire.return_texts.size());
    for (const char *text : wire.return_texts)
        texts.push_back(c.to_page(text));
    std::vector<bool> flags = wire.return_flags;
    const char *text = c.to_page(wire.return_text);
    call.return_text = text;
    call.return_texts.swap(texts);
    call.return_flags.swap(flags);
    call.has_return = wire.has_return;
    // The payload bytes are handed over unconverted and still refer to the reply's memory, so they
    // must be used before the frame ends.
    call.return_bytes = wire.return_bytes;
    call.return_flag = wire.return_flag;
}
}  // namespace

int zel_wsa_legacy_endpoint(int service_id, char **endpoint)
{
    ZEL_CHECK(zel_valid(endpoint), ZEL_BAD_ARG);
    ZEL_CHECK(service_id >= 0 && service_id < ZEL_SERVICE_COUNT, ZEL_BAD_ARG);
    // A port below 1 is refused here, while the gateway2 variant accepts 0.
    if (server_descriptor.host_url == nullptr || server_descriptor.port < 1) {
        pfm__log_write("ERROR", "%s",
                       pfm__nls_nlst(ZEL_MSG(1402, "No connection to KDR service.\nSet legal host "
                                                   "and port in environment variable "
                                                   "KDR_SERVICE_HOST\nand restart application to "
                                                   "access KDR service")));
        return ZEL_NO_CONNECTION;
    }
    PFM_FREE(*endpoint);
    *endpoint = nullptr;
    const char *path = web_service_table[service_id].path_name;
    // The fixed parts take 7 + 1 + 18 = 26 characters, a positive int up to 10 digits, and the
    // terminator 1, which makes 37.
    size_t size = std::strlen(server_descriptor.host_url) + std::strlen(path) + 37;
    char *text = static_cast<char *>(PFM_MALLOC(size));
    ZEL_CHECK(text != nullptr, ZEL_NO_MEMORY);
    std::snprintf(text, size, "%s%s%s%d%s%s", "http://", server_descriptor.host_url, ":",
                  server_descriptor.port, "/gateway/services/", path);
    *endpoint = text;
    // The endpoint is already handed out at this point, so the caller must release it even when
    // this step fails. ZelSoapFrame does so in its destructor.
    ZEL_PASS(set_per_call(service_id));
    return ZEL_OK;
}

int zel_wsa_gateway2_endpoint(int service_id, char **endpoint)
{
    ZEL_CHECK(zel_valid(endpoint), ZEL_BAD_ARG);
    ZEL_CHECK(service_id >= 0 && service_id < ZEL_SERVICE_COUNT, ZEL_BAD_ARG);
    ZEL_CHECK(server_descriptor.host_url != nullptr && server_descriptor.port >= 0, ZEL_BAD_ARG);
    PFM_FREE(*endpoint);
    *endpoint = nullptr;
    std::string hostport =
        std::string(server_descriptor.host_url) + ":" + std::to_string(server_descriptor.port);
    // The colon and port count too: with port 8443 they take 5 of the 111 characters and leave 106
    // for the host.
    if (hostport.size() > max_gateway2_hostport) {
        pfm__log_write("ERROR", "The KDR host text is too long for a service address");
        zel_wsa_internal_failure("strlen(host_port) <= 111", __FILE__, __LINE__);
        return ZEL_BAD_ARG;
    }
    char *text = static_cast<char *>(PFM_MALLOC(gateway2_endpoint_size));
    ZEL_CHECK(text != nullptr, ZEL_NO_MEMORY);
    // The scheme follows use_http_protocol here, whereas the legacy address is built with http in
    // every case.
    std::snprintf(text, gateway2_endpoint_size,
                  zel_flags.use_http_protocol ? "http://%s/gateway2/services/%s"
                                              : "https://%s/gateway2/services/%s",
                  hostport.c_str(), web_service_table[service_id].path_name);
    *endpoint = text;
    ZEL_PASS(set_per_call(service_id));
    // Proxy settings are applied on this road alone and need both a host and a positive port. They
    // are borrowed pointers, like the login in set_per_call.
    if (proxy_descriptor.host_url && proxy_descriptor.port > 0) {
        soap_descriptor.proxy_host = proxy_descriptor.host_url;
        soap_descriptor.proxy_port = proxy_descriptor.port;
        if (proxy_descriptor.user_id)
            soap_descriptor.proxy_userid = proxy_descriptor.user_id;
        if (proxy_descriptor.password)
            soap_descriptor.proxy_passwd = proxy_descriptor.password;
    }
    return ZEL_OK;
}

int zel_wsa_service_endpoint(int service_id, char **endpoint)
{
    if (zel_flags.direct_connection)
        return zel_wsa_gateway2_endpoint(service_id, endpoint);
    return zel_wsa_legacy_endpoint(service_id, endpoint);
}

// Turns a call id into an endpoint and a stub. *stub is set last, so it stays null on failures
// after the argument checks.
int zel_wsa_resolve_call(int call_id, char **endpoint, ZelSoapStub *stub)
{
    ZEL_CHECK(zel_valid(endpoint) && zel_valid(stub), ZEL_BAD_ARG);
    ZEL_CHECK(call_id >= 0 && call_id < ZEL_CALL_COUNT, ZEL_BAD_ARG);
    *stub = nullptr;
    const ZelCallRow *row = nullptr;
    for (const ZelCallRow &r : soap_call_table)
        if (r.call_id == call_id)
            row = &r;
    const ZelCallSide *side = nullptr;
    // A call can exist in one mode and not in the other; the current mode selects the side, and a
    // service of -1 or a null stub means it is not available.
    if (row)
        side = zel_flags.direct_connection ? &row->gateway2 : &row->legacy;
    if (!side || side->service < 0 || side->stub == nullptr)
        return zel_wsa_not_available();
    // The context must be initialised before the endpoint step, because set_per_call writes into
    // it.
    ZEL_CHECK(zel_wsa_soap_ready(), ZEL_NO_CONNECTION);
    ZEL_PASS(zel_wsa_service_endpoint(side->service, endpoint));
    *stub = side->stub;
    return ZEL_OK;
}

int zel_wsa_map_server_exception(const char *fault)
{
    // The class name is the text before the first colon: "com.kulva.kdr.X: text" is looked up as
    // "com.kulva.kdr.X". Without a colon the general server error is returned without a report.
    const char *colon = fault ? std::strchr(fault, ':') : nullptr;
    if (!colon)
        return ZEL_SERVER_ERROR;
    size_t len = static_cast<size_t>(colon - fault);
    // Table names hold at most 500 characters and a terminator, so a longer name cannot match.
    if (len > 500)
        return ZEL_SERVER_ERROR;
    for (const ZelServerException &row : server_exception_table) {
        // Equal lengths are required first, so a name that merely begins like a table entry does
        // not match it.
        if (std::strlen(row.class_name) == len && std::strncmp(row.class_name, fault, len) == 0) {
            if (row.report)
                zel_wsa_report_error("Server exception");
            return row.code;
        }
    }
    // Reached for class names outside the table; these are reported in every case, while table
    // rows decide by their report flag.
    zel_wsa_report_error("Server error");
    return ZEL_SERVER_ERROR;
}

int zel_wsa_map_soap_error(int s)
{
    if (s == SOAP_OK)
        return ZEL_OK;
    // a received fault: gSOAP 2.8 gives 12 (or 1, 2) where 2.7 gave 5
    if (s == 1 || s == 2 || s == 5 || s == 12) {
        const char *fault = fault_string();
        // Other faults go on to the ranges below, where 1, 2, 5 and 12 all become
        // ZEL_COMM_FAILURE.
        if (names_server_exception(fault))
            return zel_wsa_map_server_exception(fault);
    }
    int code;
    if (s == 20 || s == 21)
        code = ZEL_SOAP_NO_MEMORY;
    else if (s == 28) {
        code = ZEL_TCP_FAILURE;
        // Besides choosing the code, this marks the process as no longer connected, which later
        // calls can see.
        zel_flags.connected = 0;
    } else if (s == 407)
        code = ZEL_PROXY_AUTH;
    else if (s == -1 || (s >= 1 && s <= 19) || (s >= 22 && s <= 27) || (s >= 29 && s <= 53) ||
             s == 99 || s == 404 || (s >= 100 && s < 600))
        // 2.8 passes an HTTP status where it could not read the reply, and
        // adds transport and reply statuses 47 to 53 and 99
        code = ZEL_COMM_FAILURE;
    else
        code = ZEL_BAD_ARG;
    zel_wsa_report_error("Unable to connect to KDR");
    return code;
}

ZelSoapFrame::~ZelSoapFrame()
{
    PFM_FREE(endpoint_);
    // The frame may end without an initialised context, since resolving can fail first.
    // soap_destroy comes before soap_end, the order gSOAP asks for: C++ objects first, then the
    // remaining data.
    if (zel_wsa_soap_ready()) {
        soap_destroy(&soap_descriptor);
        soap_end(&soap_descriptor);
    }
}

int ZelSoapFrame::run(int call_id, ZelSoapCall &call, bool mapped)
{
    ZelSoapStub stub = nullptr;
    int status = zel_wsa_resolve_call(call_id, &endpoint_, &stub);
    if (status != ZEL_OK)
        return status;
    if (zel_rest_code_page() == ZelCodePage::Utf8) {
        status = stub(&soap_descriptor, endpoint_, nullptr, call);
    } else {
        Converter c{texts_};
        ZelSoapCall wire;
        std::vector<ZelMpnMcode> keys;
        try {
            request_to_utf8(call, c, wire, keys);
        } catch (const std::bad_alloc &) {
            zel_wsa_internal_failure("request texts in UTF-8", __FILE__, __LINE__);
            return ZEL_NO_MEMORY;
        }
        status = stub(&soap_descriptor, endpoint_, nullptr, wire);
        try {
            reply_to_page(wire, c, call);
        } catch (const std::bad_alloc &) {
            zel_wsa_internal_failure("reply texts in the host code page", __FILE__, __LINE__);
            return ZEL_NO_MEMORY;
        }
    }
    switch (zel_soap_reply_refusal(&soap_descriptor)) {
    case ZelReplyRefusal::too_many_references:
        pfm__log_write("ERROR", "SOAP reply refused: it holds more than %d ids and references",
                       kZelMaxReplyReferences);
        break;
    case ZelReplyRefusal::chained_reference:
        pfm__log_write("ERROR",
                       "SOAP reply refused: an element with an id refers to another element");
        break;
    case ZelReplyRefusal::reference_work:
        pfm__log_write("ERROR",
                       "SOAP reply refused: its array elements times its ids and references "
                       "pass %llu",
                       kZelMaxReplyReferenceWork);
        break;
    case ZelReplyRefusal::none:
        break;
    }
    if (!mapped)
        return status == SOAP_OK ? ZEL_OK : ZEL_BAD_ARG;
    return zel_wsa_map_soap_error(status);
}
