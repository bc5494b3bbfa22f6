// Connection state: settings from the environment, init, connect, close,
// the connection flags and the connection descriptor.
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "stdsoap2.h"
#include "zel_wsa_internal.h"

ZelServerDescriptor server_descriptor;
ZelProxyDescriptor proxy_descriptor;
ZelRequestDescriptor request_descriptor;
ZelFlags zel_flags;
// Holds up to 512 characters and the terminator. zel__wsa_init replaces it when it gets a
// non-empty path; otherwise the earlier text stays, at first this default.
char ws_report_path[513] = "web_service_report";
struct soap soap_descriptor;

namespace {
// True from soap_init1 until release_soap. It guards the soap calls there, because soap_descriptor
// must not be torn down before it has been set up, or twice.
bool soap_initialised = false;

// Built-in default of the service password; KDR_SERVICE_PASSWORD overrides it.
const char default_password[] = "Kz7wQm4t";

// Limit for both host variables, with different outcomes: a longer KDR_SERVICE_HOST fails the
// init, a longer KDR_SERVICE_PROXY_HOST is logged and the connection goes without a proxy.
constexpr size_t max_host_len = 1023;
constexpr int default_timeout = 120;
// set once an init has given the timeout a value
bool timeout_known = false;
// Longest text a descriptor field can hold, one less than its size to leave room for the
// terminator.
constexpr size_t desc_len = ZEL_DESC_TEXT - 1;

const char *env(const char *name) { return std::getenv(name); }

// Leading decimal integer of text ("%d"); false when there is none or it
// does not fit an int.
bool leading_int(const char *text, long &value)
{
    if (!text)
        return false;
    // strtol sets errno on overflow but does not reset it on success, so a leftover ERANGE would
    // reject a good number.
    errno = 0;
    char *end = nullptr;
    long v = std::strtol(text, &end, 10);
    // The range test matters where long is wider than int: 3000000000 then parses without ERANGE
    // and is still refused. Text after the digits is ignored, so "30s" gives 30, and value stays
    // untouched on every false return.
    if (end == text || errno == ERANGE || v < INT_MIN || v > INT_MAX)
        return false;
    value = v;
    return true;
}

void free_text(char *&p)
{
    PFM_FREE(p);
    p = nullptr;
}

// Frees the texts and nulls their pointers, so a null host_url afterwards tells zel__wsa_connect
// that an init is needed. The server port, the timeout and the flags are left alone; that is how a
// later init can still keep an earlier timeout.
void release_strings()
{
    ZelClientDetails &cd = request_descriptor.client_details;
    free_text(cd.build);
    free_text(cd.transport_version[0]);
    free_text(cd.transport_version[1]);
    free_text(cd.version);
    free_text(request_descriptor.attachment_content_type);
    free_text(request_descriptor.domain_type[0]);
    free_text(request_descriptor.domain_type[1]);
    free_text(request_descriptor.initiator);
    free_text(server_descriptor.user_id);
    free_text(server_descriptor.password);
    free_text(server_descriptor.host_url);
    zel_wsa_keep_configured_host();  // none: host_url is null
    free_text(server_descriptor.kdr_version);
    free_text(server_descriptor.server_version);
    free_text(proxy_descriptor.user_id);
    free_text(proxy_descriptor.password);
    free_text(proxy_descriptor.host_url);
    proxy_descriptor.port = 0;
}

// The order is the one gSOAP expects: class instances, then temporary data, then the context
// itself. Clearing the flag makes a second call do nothing, which matters because both init and
// close come here.
void release_soap()
{
    if (soap_initialised) {
        soap_destroy(&soap_descriptor);
        soap_end(&soap_descriptor);
        soap_done(&soap_descriptor);
        soap_initialised = false;
    }
}

// Both replace field by a new text; on failure field keeps its value.
int dup_into(char *&field, const char *text)
{
    // The copy is taken before the old text is freed, so text may even point into field.
    char *copy = PFM_STRDUP(text);
    ZEL_CHECK(copy != nullptr, ZEL_NO_MEMORY);
    free_text(field);
    field = copy;
    return ZEL_OK;
}

int encrypt_into(char *&field, const char *text)
{
    char *encrypted = nullptr;
    int status = zel_wsa_encrypt_text(text, &encrypted);
    if (status != ZEL_OK) {
        // field has not been touched yet; this drops whatever the failed encryption may have left
        // behind.
        PFM_FREE(encrypted);
        return status;
    }
    free_text(field);
    field = encrypted;
    return ZEL_OK;
}

// Fills the client identity for the direct mode: a time stamp as build, encrypted transport
// versions and version, plain texts for the rest. A failure part way leaves some fields set;
// zel__wsa_init then closes and so releases them.
int store_direct_identity()
{
    ZelClientDetails &cd = request_descriptor.client_details;
    free_text(cd.build);
    ZEL_PASS(zel_wsa_time_stamp(&cd.build));
    ZEL_PASS(encrypt_into(cd.transport_version[0], "3.0"));
    ZEL_PASS(encrypt_into(cd.transport_version[1], "3.0"));
    int major = 0, minor = 0;
    ZEL_PASS(pfm__ver_get_version(0, 0, 0, 0, 0, &major, &minor, 0));
    // Two ints of at most 11 characters each, the dot and the terminator need 24 bytes, so the
    // text cannot be cut. Major 17 and minor 4 give "17.4", which is then encrypted.
    char version[32];
    std::snprintf(version, sizeof version, "%d.%d", major, minor);
    ZEL_PASS(encrypt_into(cd.version, version));
    ZEL_PASS(dup_into(request_descriptor.attachment_content_type, "vHMZ"));
    ZEL_PASS(dup_into(request_descriptor.domain_type[0], "vHMZ"));
    ZEL_PASS(dup_into(request_descriptor.domain_type[1], "vHMZ"));
    ZEL_PASS(dup_into(request_descriptor.initiator, "vHMZ"));
    return ZEL_OK;
}

// The plain counterpart of store_direct_identity. The two entries of transport_version and
// domain_type differ here, and zel_wsa_descriptor_for picks one pair per call id; quintar changes
// the initiator alone.
int store_normal_identity(bool quintar)
{
    ZelClientDetails &cd = request_descriptor.client_details;
    ZEL_PASS(dup_into(cd.build, "@BUILD_DATE@"));
    ZEL_PASS(dup_into(cd.transport_version[0], "2.0.0"));
    ZEL_PASS(dup_into(cd.transport_version[1], "1.0"));
    ZEL_PASS(dup_into(cd.version, "2.0"));
    ZEL_PASS(dup_into(request_descriptor.attachment_content_type, "XStream"));
    ZEL_PASS(dup_into(request_descriptor.domain_type[0], "QZM"));
    ZEL_PASS(dup_into(request_descriptor.domain_type[1], "VKEMO"));
    ZEL_PASS(dup_into(request_descriptor.initiator, quintar ? "Quintar" : "vKemo"));
    return ZEL_OK;
}

void clear_proxy()
{
    free_text(proxy_descriptor.user_id);
    free_text(proxy_descriptor.password);
    free_text(proxy_descriptor.host_url);
    proxy_descriptor.port = 0;
}

// A proxy is stored complete with host and port or not at all, which is why the exits without one
// leave the descriptor cleared. A missing or unusable setting is not an error and returns ZEL_OK;
// running out of memory is one.
int read_proxy_settings()
{
    clear_proxy();
    const char *host = env("KDR_SERVICE_PROXY_HOST");
    if (!host || !*host)
        return ZEL_OK;
    if (std::strlen(host) > max_host_len) {
        pfm__log_write("ERROR", "KDR_SERVICE_PROXY_HOST is longer than %d characters; no proxy",
                       static_cast<int>(max_host_len));
        return ZEL_OK;
    }
    proxy_descriptor.host_url = PFM_STRDUP(host);
    if (!proxy_descriptor.host_url) {
        zel_wsa_internal_failure("proxy_descriptor.host_url != NULL", __FILE__, __LINE__);
        clear_proxy();
        return ZEL_NO_MEMORY;
    }
    long port = 0;
    const char *port_text = env("KDR_SERVICE_PROXY_PORT");
    // Without a usable port the host stored above is dropped again: "3128" is taken, while "0",
    // "-1" and "abc" all mean no proxy.
    if (!port_text || !*port_text || !leading_int(port_text, port) || port < 1) {
        clear_proxy();
        return ZEL_OK;
    }
    proxy_descriptor.port = static_cast<int>(port);
    const char *user = env("KDR_SERVICE_PROXY_USER");
    const char *password = env("KDR_SERVICE_PROXY_PASSWORD");
    // The copy is made inside the condition, so an unset or empty user skips it and leaves user_id
    // null without counting as a failure. The password below works the same way.
    if (user && *user && !(proxy_descriptor.user_id = PFM_STRDUP(user))) {
        zel_wsa_internal_failure("proxy_descriptor.user_id != NULL", __FILE__, __LINE__);
        clear_proxy();
        return ZEL_NO_MEMORY;
    }
    if (password && *password && !(proxy_descriptor.password = PFM_STRDUP(password))) {
        zel_wsa_internal_failure("proxy_descriptor.password != NULL", __FILE__, __LINE__);
        clear_proxy();
        return ZEL_NO_MEMORY;
    }
    return ZEL_OK;
}

// TLS client context of the direct mode: server authentication against the
// installation's CA bundle, host name checked, no other CA locations.
void setup_tls()
{
    std::string cafile = std::string(pfm__kulva_get_epath()) + "/all/certificate/cacerts.pem";
    int status = soap_ssl_client_context(
        &soap_descriptor, SOAP_SSL_REQUIRE_SERVER_AUTHENTICATION | SOAP_SSL_NO_DEFAULT_CA_PATH,
        nullptr, nullptr, cafile.c_str(), nullptr, nullptr);
    // A bad CA bundle does not fail the init. It marks the connection offline, and init_body
    // carries on and leaves that flag set.
    if (status != SOAP_OK) {
        pfm__log_write("ERROR", "The CA bundle of the KDR direct connection cannot be used - %s",
                       cafile.c_str());
        zel_wsa_map_soap_error(status);
        zel_flags.offline = 1;
    }
}

// Why the last init failed; "" after a successful one.
std::string init_failure;

// Everything init sets up after the flags; on failure the caller releases.
int init_body(bool quintar)
{
    // host and port
    ZEL_PASS(zel_wsa_keep_configured_host());  // none yet
    const char *host = env("KDR_SERVICE_HOST");
    // These defaults stay when KDR_SERVICE_HOST is unset or, outside the direct mode, when it has
    // no readable port.
    std::string host_text = "localhost";
    int port = 8081;
    // Counts as a successful init, but returns before any host text is stored and before
    // soap_init1. So host_url stays null, zel_wsa_soap_ready gives false and zel__wsa_connect
    // hands out an empty host.
    if (host && std::strcmp(host, "NO_HOST") == 0) {
        zel_flags.connected = 0;
        zel_flags.offline = 1;
        pfm__log_write(
            "WARNING", "%s",
            pfm__nls_nlst(ZEL_MSG(1714, "There is no connection to KDR services, because the KDR "
                                        "host is defined as NO_HOST.\nThe KDR is in offline mode, "
                                        "and KDR services are not available.\nIf you wish to "
                                        "access KDR services, set a legal host and port in\n"
                                        "environment variable KDR_SERVICE_HOST, and restart "
                                        "Kulva HMZ.")));
        return ZEL_OK;
    }
    if (host && std::strlen(host) > max_host_len) {
        pfm__log_write("ERROR", "KDR_SERVICE_HOST is longer than %d characters",
                       static_cast<int>(max_host_len));
        return ZEL_BAD_ARG;
    }
    // The direct mode stores the text whole, since it may be a list with ports of its own;
    // rest_host_before_handshake takes it apart when URLs are built. 443 is the port for an entry
    // that names none.
    if (host && zel_flags.direct_connection) {
        host_text = host;
        port = 443;
    } else if (host) {
        const char *colon = std::strchr(host, ':');
        long value = 0;
        // Host and port are taken together or not at all: "kdr1:9090" gives kdr1 and 9090, while
        // "kdr1", "kdr1:" and "kdr1:x" give the warning and localhost with 8081.
        if (colon && colon[1] != '\0' && leading_int(colon + 1, value)) {
            host_text.assign(host, static_cast<size_t>(colon - host));
            port = static_cast<int>(value);
        } else {
            pfm__log_write("WARNING", "%s",
                           pfm__nls_nlst(ZEL_MSG(1740, "Illegal value of environment variable "
                                                       "KDR_SERVICE_HOST\nApplication will use "
                                                       "default host and port")));
        }
    }
    ZEL_PASS(dup_into(server_descriptor.host_url, host_text.c_str()));
    server_descriptor.port = port;
    ZEL_PASS(zel_wsa_keep_configured_host());

    // Holds 1 just for the rest of the set-up: the end of init_body puts it back to 0, and
    // zel__wsa_init does so after a failure.
    zel_flags.connected = 1;
    soap_init1(&soap_descriptor, SOAP_IO_KEEPALIVE | SOAP_ENC_MTOM);
    // char* texts are UTF-8 on the wire and in the context; the call frame
    // converts them from and to the host's code page
    soap_set_mode(&soap_descriptor, SOAP_C_UTFSTRING);
    // Set right after the context exists, so that a failure in any later step still has it
    // released by zel__wsa_close.
    soap_initialised = true;

    if (zel_flags.direct_connection) {
        setup_tls();
        int status = store_direct_identity();
        if (status != ZEL_OK) {
            // A text set here survives, because zel__wsa_init adds its general message when
            // init_failure is still empty.
            if (status == PFM_ERR_NOKEY)
                init_failure = "the key settings KDR_SERVICE_KEY_NAME and KDR_SERVICE_KEY_FILE "
                               "of the direct mode are missing or unusable";
            return status;
        }
    } else {
        ZEL_PASS(store_normal_identity(quintar));
    }
    request_descriptor.binary_content_type = 0;
    request_descriptor.qzm_domain = 1;
    request_descriptor.kdr_domain = 0;
    request_descriptor.xstream_content_type = 1;

    ZEL_PASS(dup_into(server_descriptor.user_id, "kulva"));
    ZEL_PASS(dup_into(server_descriptor.password, zel_wsa_password_setting()));

    // "30" and "30s" both give 30, and 0 is accepted. For "abc" or "-5" the first init takes 120
    // and a later one keeps the value in force. An unset variable goes back to 120 each time.
    if (const char *timeout = env("KDR_SERVICE_TIMEOUT")) {
        long value = 0;
        if (leading_int(timeout, value) && value >= 0) {
            server_descriptor.timeout = static_cast<int>(value);
        } else if (!timeout_known) {
            // no earlier value to keep: the default, never "no limit"
            pfm__log_write("WARNING",
                           "KDR_SERVICE_TIMEOUT does not read as a number of seconds; the "
                           "timeout is %d seconds",
                           default_timeout);
            server_descriptor.timeout = default_timeout;
        } else {
            pfm__log_write("WARNING",
                           "KDR_SERVICE_TIMEOUT does not read as a number of seconds; the "
                           "timeout stays %d seconds",
                           server_descriptor.timeout);
        }
    } else {
        server_descriptor.timeout = default_timeout;
    }
    timeout_known = true;

    ZEL_PASS(zel_wsa_namespaces_init());

    if (zel_flags.direct_connection) {
        // Tells zel__wsa_get_connection_descriptor to report the build text as the version,
        // because the stored version is encrypted in this mode.
        zel_flags.client_details_encrypted = 1;
        ZEL_PASS(read_proxy_settings());
    }
    zel_flags.connected = 0;
    zel_flags.server_supported = 0;
    return ZEL_OK;
}

// The array reference lets the compiler refuse a destination of any other size. A null source
// becomes an empty text; one that is too long is reported and the copy goes on, limited to
// desc_len.
void copy_field(char (&dst)[ZEL_DESC_TEXT], const char *src)
{
    const char *s = src ? src : "";
    if (std::strlen(s) > desc_len)
        zel_wsa_internal_failure("strlen(text) <= 512", __FILE__, __LINE__);
    pfm__str_ncpy(dst, s, desc_len);
}

// Direct mode before the first handshake: the host text may still be a
// ";"-separated list of "host[:port]"; REST goes to the first entry, as the
// handshake's first probe does (port 443 when none is given).
void rest_host_before_handshake(std::string &host, int &port)
{
    // A host without a separator is final already, and the caller's port stays as it is.
    if (!zel_flags.direct_connection || host.find_first_of(";:") == std::string::npos)
        return;
    // "kdr1:8443;kdr2" becomes "kdr1:8443", then host kdr1 with port 8443. For "kdr1;kdr2" the
    // function ends at the missing colon and keeps the caller's port.
    host = host.substr(0, host.find(';'));
    const std::string::size_type colon = host.find(':');
    if (colon == std::string::npos)
        return;
    long value = 0;
    // Applies when the colon is there but no number follows it, as in "kdr1:" or "kdr1:x".
    port = 443;
    if (colon + 1 < host.size() && leading_int(host.c_str() + colon + 1, value))
        port = static_cast<int>(value);
    host.erase(colon);
}
}  // namespace

// Logs and sounds the alert, then returns. It does not stop anything, so each caller has to clean
// up and choose its own status.
void zel_wsa_internal_failure(const char *condition, const char *file, int line)
{
    pfm__log_write("INTERNAL", "(%s) at %s %d\n", condition, file, line);
    pfm__err_sound();
}

bool zel_wsa_soap_ready() { return soap_initialised; }

// The pointer belongs to init_failure. The next init clears or rewrites that text, so use it at
// once or copy it.
const char *zel_wsa_init_failure() { return init_failure.c_str(); }

// An empty variable counts as unset. The result is not the caller's to free; init stores its own
// copy.
const char *zel_wsa_password_setting()
{
    const char *v = env("KDR_SERVICE_PASSWORD");
    return (v && *v) ? v : default_password;
}

int zel_wsa_not_available()
{
    return zel_flags.direct_connection ? ZEL_NO_DIRECT_CLIENT : ZEL_NO_NORMAL_CLIENT;
}

// Builds the descriptor from the identity that init stored. Call ids 2, 3, 6, 7, 11 and 22 use
// entry 0 of transport_version and domain_type, all others entry 1. In the normal mode call 6
// therefore carries "2.0.0" and "QZM", call 5 "1.0" and "VKEMO".
ZelSoapDescriptor zel_wsa_descriptor_for(int call_id)
{
    int k = 1;
    switch (call_id) {
    case 2: case 3: case 6: case 7: case 11: case 22:
        k = 0;
        break;
    default:
        break;
    }
    const ZelRequestDescriptor &rd = request_descriptor;
    ZelSoapDescriptor d;
    d.attachmentContentType = rd.attachment_content_type;
    d.binaryContentType = rd.binary_content_type != 0;
    d.qZMDomain = rd.qzm_domain != 0;
    d.kDRDomain = rd.kdr_domain != 0;
    d.xStreamContentType = rd.xstream_content_type != 0;
    d.build = rd.client_details.build;
    d.transportVersion = rd.client_details.transport_version[k];
    d.version = rd.client_details.version;
    d.domainType = rd.domain_type[k];
    d.initiator = rd.initiator;
    return d;
}

extern "C" {

// The report path is checked before anything is released, so a refused path leaves an existing
// set-up in place. After that the old state is dropped, the mode flags are settled and init_body
// reads the environment; it needs direct_connection to be final, as host, identity and proxy
// depend on it.
int zel__wsa_init(const char *report_path, char quintar_client)
{
    if (zel_valid(report_path) && report_path[0] != '\0') {
        // the report is the path with ".kdr"; a path whose extension would
        // not fit is refused rather than cut onto the host's own file
        ZEL_CHECK(std::strlen(report_path) + 4 <= 512, ZEL_BAD_ARG);
        // "run1" becomes "run1.kdr". The longest accepted path has 508 characters, which fills the
        // 512 with the extension.
        std::snprintf(ws_report_path, sizeof ws_report_path, "%s.kdr", report_path);
    }
    // a repeated init starts from nothing
    release_strings();
    release_soap();
    zel_wsa_reload_key_settings();

    zel_flags.proxy_auth_failed = 0;
    zel_flags.direct_connection = 0;
    zel_flags.offline = 0;
    zel_flags.client_details_encrypted = 0;

    if (quintar_client == 0) {
        const char *direct = env("KDR_DIRECT_CONNECTION");
        // The match is exact: "yes" or "1" leaves the normal mode on. A Quintar client does not
        // get here and stays in the normal mode.
        zel_flags.direct_connection = (direct && std::strcmp(direct, "YES") == 0) ? 1 : 0;
        if (zel_flags.direct_connection) {
            const char *http = env("KDR_SERVICE_HTTP_PROTOCOL");
            // An unset or empty variable keeps the earlier use_http_protocol; any text other than
            // "YES" turns it off.
            if (http && *http)
                zel_flags.use_http_protocol = std::strcmp(http, "YES") == 0 ? 1 : 0;
        }
    }

    // Must come before init_body: the test for an empty text below decides whether a specific
    // reason was given.
    init_failure.clear();
    int status = init_body(quintar_client != 0);
    if (status != ZEL_OK) {
        if (init_failure.empty())
            init_failure = "init failed with status " + std::to_string(status);
        pfm__log_status_check(__FILE__, __LINE__);
        // Frees whatever a half-finished init_body stored. With host_url null again, the next
        // zel__wsa_connect tries a new init.
        zel__wsa_close();
        zel_flags.connected = 0;
        zel_flags.client_details_encrypted = 0;
        // not set up, which is not offline: the data calls report it
        zel_flags.offline = 0;
    }
    return status;
}

// host_name needs room for the longest host text that init accepts, 1023 characters plus the
// terminator. If no host is stored, this runs the init itself, without a report path and as a
// non-Quintar client; after NO_HOST that happens on every call.
int zel__wsa_connect(char *host_name)
{
    ZEL_CHECK(zel_valid(host_name), ZEL_BAD_ARG);
    if (server_descriptor.host_url == nullptr) {
        int status = zel__wsa_init(nullptr, 0);
        if (status != ZEL_OK) {
            pfm__log_status_check(__FILE__, __LINE__);
            return status;
        }
    }
    // with "NO_HOST" there is no host text: the host gets an empty one
    const char *host = server_descriptor.host_url ? server_descriptor.host_url : "";
    std::memcpy(host_name, host, std::strlen(host) + 1);
    return ZEL_OK;
}

// Flags, timeout and init_failure outlive a close. zel__wsa_init relies on this when it closes
// after a failure and the reason must stay readable.
int zel__wsa_close(void)
{
    release_strings();
    release_soap();
    return ZEL_OK;
}

char zel__wsa_kdr_offline(void) { return zel_flags.offline; }

// After a failed init the library is not set up, which is not offline: the
// status and the data calls keep giving the init's reason.
static bool offline_refused(char offline)
{
    // Turning offline off is not refused. After NO_HOST there is no failure text, so offline can
    // still be set then.
    return offline && !soap_initialised && !init_failure.empty();
}

void zel__wsa_set_kdr_offline(char offline)
{
    if (!offline_refused(offline))
        zel_flags.offline = offline;
}

char zel__wsa_moxel_connection(void) { return zel_flags.direct_connection; }

void zel__wsa_set_kdr_flags(char connected, char handshake_in_progress, char offline)
{
    // These two are stored even when the offline value is refused below.
    zel_flags.connected = connected;
    zel_flags.handshake_in_progress = handshake_in_progress;
    if (!offline_refused(offline))
        zel_flags.offline = offline;
}

// Builds the REST URLs from the stored host and port, then copies the credentials and versions
// into the caller's struct. It does not run an init; without one the host part of the URLs is
// empty.
int zel__wsa_get_connection_descriptor(ConnectionDescriptor *cd)
{
    ZEL_CHECK(zel_valid(cd), ZEL_BAD_ARG);
    // Emptied first, so that every error return after this leaves an empty stamp rather than an
    // old one.
    cd->time_stamp[0] = '\0';

    const char *scheme = "http://";
    if (zel_flags.direct_connection && !zel_flags.use_http_protocol)
        scheme = "https://";
    // Works on a copy, so server_descriptor keeps the full host list while this one is reduced to
    // its first entry.
    std::string host = server_descriptor.host_url ? server_descriptor.host_url : "";
    int port = server_descriptor.port;
    rest_host_before_handshake(host, port);
    char base[ZEL_DESC_TEXT];
    int n = std::snprintf(base, sizeof base, "%s%s%s%d", scheme, host.c_str(), ":", port);
    struct Url {
        char *field;
        const char *path;
    } urls[] = {
        {cd->cc_init_url, "/kdrservices/rest/cc/init"},
        {cd->parts_bystatus_url, "/kdrservices/rest/parts/get/bystatus"},
        {cd->packages_byname_url, "/kdrservices/rest/packages/get/byname"},
        {cd->remote_parts_search_url, "/kdrservices/rest/remote/parts/search"},
        {cd->parts_search_names_url, "/kdrservices/rest/parts/search/names"},
        {cd->packages_search_names_url, "/kdrservices/rest/packages/search/names"},
        {cd->parts_validation_url, "/kdrservices/rest/parts/validation"},
        {cd->cc_link_url, "/kdrservices/rest/cc/link"},
        {cd->cc_registered_url, "/kdrservices/rest/cc/registered"},
        {cd->parts_as_xml_url, "/kdrservices/rest/parts/get_parts_as_xml"},
        {cd->bom_validation_url, "/kdrservices/rest/parts/bomValidation"},
        {cd->cpn_validation_url, "/kdrservices/rest/parts/cpnValidation"},
        {cd->cpns_inuse_url, "/kdrservices/rest/parts/cpns/inuse"},
        {cd->manufacturer_aliases_url, "/kdrservices/rest/manufacturers/aliases"},
        {cd->temporary_by_part_url, "/kdrservices/rest/parts/temporaryByPart"},
        {cd->temporary_by_package_url, "/kdrservices/rest/parts/temporaryByPackage"},
    };
    // a URL that does not fit is refused: a cut one would name another address
    size_t longest = 0;
    // Measuring against the longest path lets one check cover every URL. That path has 42
    // characters, so the default base of 21 needs 63.
    for (const Url &u : urls)
        longest = std::max(longest, std::strlen(u.path));
    if (n < 0 || static_cast<size_t>(n) + longest > desc_len) {
        pfm__log_write("ERROR", "The KDR host text is too long for a service URL");
        zel_wsa_internal_failure("strlen(base) + strlen(path) <= 512", __FILE__, __LINE__);
        // No field may keep a URL from an earlier call or stay uninitialised when the host is
        // refused.
        for (Url &u : urls)
            u.field[0] = '\0';
        return ZEL_BAD_ARG;
    }
    for (Url &u : urls)
        std::snprintf(u.field, ZEL_DESC_TEXT, "%s%s", base, u.path);

    // Seconds become milliseconds: 120 gives 120000. Above 2147483 the product would overflow an
    // int, so INT_MAX is used.
    cd->timeout = server_descriptor.timeout > INT_MAX / 1000 ? INT_MAX
                                                              : server_descriptor.timeout * 1000;
    copy_field(cd->user_id, server_descriptor.user_id);
    copy_field(cd->password, server_descriptor.password);
    copy_field(cd->kdr_version, server_descriptor.kdr_version);
    copy_field(cd->transportVersion, request_descriptor.client_details.transport_version[0]);
    copy_field(cd->version, request_descriptor.client_details.build);

    int major = 0, minor = 0;
    ZEL_PASS(pfm__ver_get_version(0, 0, 0, 0, 0, &major, &minor, 0));
    char *stamp = nullptr;
    int status = zel_wsa_time_stamp(&stamp);
    if (status != ZEL_OK) {
        PFM_FREE(stamp);
        pfm__log_status_check(__FILE__, __LINE__);
        return status;
    }
    copy_field(cd->time_stamp, stamp);
    PFM_FREE(stamp);
    // The version field already holds the build text. Plain client details replace it with the
    // real version; encrypted ones leave the build, which in the direct mode is a time stamp.
    if (!zel_flags.client_details_encrypted)
        copy_field(cd->version, request_descriptor.client_details.version);
    return ZEL_OK;
}
}
