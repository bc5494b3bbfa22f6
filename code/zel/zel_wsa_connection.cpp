// Connection handshake, connection precondition, connection status, the
// version call and the version gates.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "stdsoap2.h"
#include "zel_wsa_documents.h"
#include "zel_wsa_internal.h"

namespace {
// Direct mode: the host text as configured; every handshake starts from it,
// so a retry reaches the configured hosts and ports again.
std::string configured_host_text;

const char *text_or_empty(const char *s) { return s ? s : ""; }
const char *text_or_unknown(const char *s) { return (s && *s) ? s : "???"; }

bool no_host_configured()
{
    const char *h = server_descriptor.host_url;
    return !h || !*h || std::strcmp(h, "NO_HOST") == 0;
}

// Reads a decimal int at p; end receives the first unread character.
bool read_int(const char *p, int &value, const char **end)
{
    // strtol sets errno on overflow but does not clear it on success, so a stale ERANGE would make
    // a good number look out of range.
    errno = 0;
    char *e = nullptr;
    long v = std::strtol(p, &e, 10);
    // The INT limits matter where long is wider than int: 3000000000 fits a 64-bit long but is
    // refused here. On refusal value and end keep what they held; characters after the number are
    // left for the caller to judge through end.
    if (e == p || errno == ERANGE || v < INT_MIN || v > INT_MAX)
        return false;
    value = static_cast<int>(v);
    *end = e;
    return true;
}

// Set while the namespace settings that the version call needs are missing.
bool settings_missing = false;

// No init has set the library up (none yet, or the last one failed, also
// when it had put the library offline on its way); a "NO_HOST" init is set
// up, offline.
bool not_initialised()
{
    return !zel_wsa_soap_ready() && (!zel_flags.offline || zel_wsa_init_failure()[0] != '\0');
}

// The host and port to name in messages: in the direct mode a host text that
// still holds a port (or a list) shows its first host and that port.
std::string shown_host(int *port)
{
    std::string host = server_descriptor.host_url ? server_descriptor.host_url : "";
    *port = server_descriptor.port;
    if (zel_flags.direct_connection) {
        // Works on a copy, so the descriptor keeps its text. For gw1:8443;gw2 this leaves
        // gw1:8443, which then splits into gw1 and 8443.
        host = host.substr(0, host.find(';'));
        size_t colon = host.find(':');
        if (colon != std::string::npos) {
            int value = 0;
            const char *end = nullptr;
            *port = 443;
            if (read_int(host.c_str() + colon + 1, value, &end))
                *port = value;
            host.erase(colon);
        }
    }
    return host;
}

// The service of the version call in the current mode, or -1.
int version_call_service()
{
    for (const ZelCallRow &row : soap_call_table) {
        if (row.call_id != 0)
            continue;
        const ZelCallSide &side = zel_flags.direct_connection ? row.gateway2 : row.legacy;
        return side.service;
    }
    return -1;
}

// The namespace settings of the version call in the current mode.
int version_call_settings()
{
    const int service = version_call_service();
    // Without a table row for the version call there are no settings to check, which counts as
    // success.
    return service >= 0 ? zel_wsa_namespaces_check(service) : ZEL_OK;
}

// Replaces field by a copy of text; on a failed allocation field keeps its value.
int set_text(char *&field, const char *text, size_t len)
{
    // The copy is complete before the old value is freed, so text may even point into field's own
    // buffer. It needs no terminator at len, since read_version_text passes a prefix of a longer
    // text.
    char *copy = static_cast<char *>(PFM_MALLOC(len + 1));
    ZEL_CHECK(copy != nullptr, ZEL_NO_MEMORY);
    std::memcpy(copy, text, len);
    copy[len] = '\0';
    PFM_FREE(field);
    field = copy;
    return ZEL_OK;
}

// Direct mode: "host[:port]" becomes the host and the port (443 by default).
void split_host_text()
{
    // The default stays when there is no colon or no readable number after it: gw gives 443,
    // gw:8443 gives 8443.
    server_descriptor.port = 443;
    char *h = server_descriptor.host_url;
    if (!h)
        return;
    // The colon is overwritten in place, so the port text is lost from host_url. A second pass
    // over the same field would fall back to 443, which is why the handshake restores
    // configured_host_text first.
    if (char *colon = std::strchr(h, ':')) {
        int port = 0;
        const char *end = nullptr;
        if (colon[1] != '\0' && read_int(colon + 1, port, &end))
            server_descriptor.port = port;
        *colon = '\0';
    }
}

// Direct mode on 443 tries nothing else. Otherwise the current port comes first, so direct mode
// with 8443 tries 8443, 8082, 8081, 8080. The list must not be empty, because zel_wsa_handshake
// takes ports.front().
std::vector<int> candidate_ports()
{
    if (zel_flags.direct_connection && server_descriptor.port == 443)
        return {443};
    return {server_descriptor.port, 8082, 8081, 8080};
}

// Probes the candidate ports of the current host: ZEL_OK with the version
// text of the first that answers, ZEL_NO_CONNECTION when none does; running
// out of memory ends the probing with ZEL_NO_MEMORY.
int probe(const std::vector<int> &ports, char **text)
{
    for (int port : ports) {
        // The port is tried through the shared descriptor. After success it stays on the port that
        // answered; after failure it is the last one tried, and the handshake sets it back.
        server_descriptor.port = port;
        pfm__log_write("NONE", ZEL_MSG(2141, "CONNECTING TO KDR SERVICES (HOST: %s PORT: %d)...\n"),
                       text_or_empty(server_descriptor.host_url), port);
        int status = zel_wsa_get_version_call(text, 0);
        // An answer without text also gives ZEL_OK and ends the probing with *text null;
        // read_version_text then refuses it.
        if (status == ZEL_OK)
            return ZEL_OK;
        PFM_FREE(*text);
        *text = nullptr;
        if (status == ZEL_NO_MEMORY)
            return status;
    }
    return ZEL_NO_CONNECTION;
}

// The version text "kdr-x-y-major.minor": stores the KDR and server versions
// and judges the server version against 2.0.
int read_version_text(const char *text, char *compatible)
{
    ZEL_CHECK(text != nullptr, ZEL_BAD_ARG);
    const char *d1 = std::strchr(text, '-');
    ZEL_CHECK(d1 != nullptr && d1[1] != '\0', ZEL_BAD_ARG);
    // For 5.10.0-x-y-2.3 this stores 5.10.0. It happens before the rest is checked, so a text that
    // fails further on still leaves a KDR version behind, and zel_wsa_report_no_connection then
    // speaks of unsupported server software.
    ZEL_PASS(set_text(server_descriptor.kdr_version, text, static_cast<size_t>(d1 - text)));
    const char *d2 = std::strchr(d1 + 1, '-');
    ZEL_CHECK(d2 != nullptr && d2[1] != '\0', ZEL_BAD_ARG);
    const char *d3 = std::strchr(d2 + 1, '-');
    ZEL_CHECK(d3 != nullptr && d3[1] != '\0', ZEL_BAD_ARG);
    const char *field4 = d3 + 1;
    ZEL_CHECK(std::strchr(field4, '-') == nullptr, ZEL_BAD_ARG);
    int major = 0, minor = 0;
    const char *end = nullptr;
    // What follows minor is not examined: 2.3.1 is judged as 2.3 but stored whole, while a plain 2
    // without a dot is refused.
    bool two = read_int(field4, major, &end) && *end == '.' && read_int(end + 1, minor, &end);
    ZEL_CHECK(two, ZEL_BAD_ARG);

    // A refused version such as 0.9 is still a successful read: the result is ZEL_OK with
    // *compatible 0, and zel_wsa_connection_precondition later turns that into ZEL_NOT_SUPPORTED.
    // 1.5 passes with a warning.
    if (major < 1 || (major == 2 && minor < 0)) {
        pfm__log_write("ERROR",
                       ZEL_MSG(2262, "Unsupported server version %d.%d (expected server version "
                                     "%d.%d) "),
                       major, minor, 2, 0);
        *compatible = 0;
    } else if (major == 1) {
        pfm__log_write("WARNING",
                       ZEL_MSG(2253, "The version of KDR server (%d.%d) is older than expected "
                                     "(%d.%d).\nSome actions may fail due to unsupported KDR "
                                     "functionality "),
                       major, minor, 2, 0);
        *compatible = 1;
    } else {
        *compatible = 1;
        if (!zel_flags.direct_connection) {
            ZelClientDetails &cd = request_descriptor.client_details;
            // Both copies are made before either old value is freed, so the two are replaced as a
            // pair. Direct mode and 1.x servers leave them as they are.
            char *tv0 = PFM_STRDUP("3.0.0");
            char *tv1 = PFM_STRDUP("2.0");
            if (!tv0 || !tv1) {
                PFM_FREE(tv0);
                PFM_FREE(tv1);
                zel_wsa_internal_failure("transport_version != NULL", __FILE__, __LINE__);
                zel__wsa_close();
                return ZEL_NO_MEMORY;
            }
            PFM_FREE(cd.transport_version[0]);
            PFM_FREE(cd.transport_version[1]);
            cd.transport_version[0] = tv0;
            cd.transport_version[1] = tv1;
        }
    }
    // Reached for refused versions too, so the unsupported server message can name the version.
    ZEL_PASS(set_text(server_descriptor.server_version, field4, std::strlen(field4)));
    return ZEL_OK;
}

// Leading dotted numbers of a version text ("5.10.0-..." gives 5, 10, 0).
bool version_numbers(const char *text, std::vector<long> &out)
{
    out.clear();
    const char *p = text;
    while (*p >= '0' && *p <= '9') {
        errno = 0;
        char *e = nullptr;
        long v = std::strtol(p, &e, 10);
        if (errno == ERANGE)
            return false;
        out.push_back(v);
        // A dot separates numbers only when a digit follows it: 5.2.x gives 5 and 2.
        if (*e != '.' || !(e[1] >= '0' && e[1] <= '9'))
            break;
        p = e + 1;
    }
    return !out.empty();
}
}  // namespace

int zel_wsa_read_version_text(const char *text, char *compatible)
{
    return read_version_text(text, compatible);
}

// Has to run while host_url still holds the configured text, before a handshake cuts or replaces
// it. In normal mode the kept text is empty, which makes zel_wsa_handshake leave host_url alone.
int zel_wsa_keep_configured_host()
{
    try {
        configured_host_text = zel_flags.direct_connection && server_descriptor.host_url
                                   ? server_descriptor.host_url
                                   : "";
    } catch (const std::bad_alloc &) {
        return ZEL_NO_MEMORY;
    }
    return ZEL_OK;
}

// Compares number by number, so 5.10.0 is newer than 5.2.0, which a byte-wise comparison would
// turn round. The shorter text is filled up with zeros: 5.2 equals 5.2.0.
int zel_wsa_compare_versions(const char *text, const char *reference)
{
    std::vector<long> a, b;
    if (!text || !reference || !version_numbers(text, a) || !version_numbers(reference, b))
        return pfm__str_strcmp(text, reference);  // not a dotted number: byte-wise
    size_t n = a.size() > b.size() ? a.size() : b.size();
    for (size_t i = 0; i < n; ++i) {
        long x = i < a.size() ? a[i] : 0;
        long y = i < b.size() ? b[i] : 0;
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

void zel_wsa_report_no_connection()
{
    int port = 0;
    const std::string host = shown_host(&port);
    // Tested first because a failed init may also have set offline, and its reason has to win over
    // the host messages.
    if (not_initialised()) {
        pfm__log_write("ERROR", "No connection to KDR services: the library is not set up%s%s",
                       zel_wsa_init_failure()[0] ? ": " : "", zel_wsa_init_failure());
    } else if (zel_flags.offline && no_host_configured()) {
        pfm__log_write(
            "ERROR", "%s",
            pfm__nls_nlst(ZEL_MSG(523, "There is no connection to KDR services, because the KDR "
                                       "host is defined as NO_HOST.\nThe KDR is in offline mode, "
                                       "and KDR services are not available.\nIf you wish to access "
                                       "KDR services, set a legal host and port in\nenvironment "
                                       "variable KDR_SERVICE_HOST, and restart Kulva HMZ.")));
    } else if (zel_flags.offline) {
        pfm__log_write("ERROR",
                       ZEL_MSG(530, "No connection established with KDR server %s:%d.\nThe KDR is "
                                    "in offline mode, and KDR services are not available.\nIf you "
                                    "wish to access KDR services, set a legal host and port in\n"
                                    "environment variable KDR_SERVICE_HOST, and restart Kulva "
                                    "HMZ."),
                       host.c_str(), port);
    } else if (!zel_empty(server_descriptor.server_version) ||
               !zel_empty(server_descriptor.kdr_version)) {
        // A stored version shows that a reply got as far as read_version_text, so the host name
        // and port are not blamed here.
        pfm__log_write("ERROR",
                       ZEL_MSG(537, "CANNOT CONNECT TO SERVER DUE TO UNSUPPORTED SERVER "
                                    "SOFTWARE\nHOST: %s PORT: %d SERVICE VERSION %s KDR VERSION "
                                    "%s\n"),
                       host.c_str(), port, text_or_unknown(server_descriptor.server_version),
                       text_or_unknown(server_descriptor.kdr_version));
    } else {
        pfm__log_write("ERROR",
                       ZEL_MSG(545, "CANNOT CONNECT TO SERVER DUE TO WRONG HOST NAME AND/OR "
                                    "PORT\nHOST: %s PORT: %d\n"),
                       host.c_str(), port);
    }
}

// Finds an answering host and port, leaves them in server_descriptor and has the version text
// read. The caller must have set handshake_in_progress; without it the version calls made here
// would go through the precondition and start a handshake of their own.
int zel_wsa_handshake(char *compatible)
{
    ZEL_CHECK(zel_valid(compatible), ZEL_BAD_ARG);
    *compatible = 0;
    char *text = nullptr;
    struct TextGuard {
        char *&t;
        ~TextGuard() { PFM_FREE(t); }
    } guard{text};

    std::vector<std::string> hosts;
    // An earlier handshake may have cut the port off host_url or left one host of a list there.
    if (zel_flags.direct_connection && !configured_host_text.empty())
        ZEL_PASS(set_text(server_descriptor.host_url, configured_host_text.c_str(),
                          configured_host_text.size()));
    if (zel_flags.direct_connection && server_descriptor.host_url) {
        std::string list = server_descriptor.host_url;
        size_t start = 0;
        for (;;) {
            size_t pos = list.find(';', start);
            // A length of npos takes the rest of the text. gw1;gw2:8443 gives gw1 and gw2:8443; a
            // trailing semicolon adds an empty host.
            hosts.push_back(list.substr(start, pos == std::string::npos ? pos : pos - start));
            if (pos == std::string::npos)
                break;
            start = pos + 1;
        }
    }

    bool answered = false;
    if (hosts.size() < 2) {
        if (zel_flags.direct_connection)
            split_host_text();
        std::vector<int> ports = candidate_ports();
        int status = probe(ports, &text);
        if (status == ZEL_NO_MEMORY)
            return status;
        answered = status == ZEL_OK;
        if (!answered) {
            // The probes reduce every failure but lack of memory to ZEL_NO_CONNECTION. One last
            // call on the first port brings the precise status for zel_wsa_ensure_connected to act
            // on. If it is answered after all, the handshake goes on with that text.
            server_descriptor.port = ports.front();
            int status = zel_wsa_get_version_call(&text, 1);
            if (status != ZEL_OK)
                return status;
            answered = true;
        }
    } else {
        for (const std::string &host : hosts) {
            // Each host brings its own port: for gw1;gw2:8443, gw1 is tried on 443 alone, then gw2
            // on 8443, 8082, 8081 and 8080. The first answer leaves its host and port in the
            // descriptor.
            ZEL_PASS(set_text(server_descriptor.host_url, host.c_str(), host.size()));
            split_host_text();
            int status = probe(candidate_ports(), &text);
            if (status == ZEL_NO_MEMORY)
                return status;
            if ((answered = status == ZEL_OK))
                break;
        }
        if (!answered) {
            // The final call goes to the first host on its own port, so later messages name that
            // host.
            ZEL_PASS(set_text(server_descriptor.host_url, hosts.front().c_str(),
                              hosts.front().size()));
            split_host_text();
            int status = zel_wsa_get_version_call(&text, 1);
            if (status != ZEL_OK)
                return status;
        }
    }
    ZEL_PASS(read_version_text(text, compatible));
    return ZEL_OK;
}

int zel_wsa_ensure_connected()
{
    settings_missing = false;
    // handshake_in_progress breaks the circle of handshake, version call, precondition and this
    // function. While offline is set, no new attempt is made.
    if (zel_flags.connected || zel_flags.handshake_in_progress || zel_flags.offline)
        return ZEL_OK;
    // nothing to probe with: no probing, and the host is not judged
    if (not_initialised())
        return ZEL_NO_CONNECTION;
    int settings = version_call_settings();
    if (settings != ZEL_OK) {
        settings_missing = true;  // reported once; the host is not judged
        return settings;
    }
    zel_flags.handshake_in_progress = 1;
    char compatible = 0;
    int status = zel_wsa_handshake(&compatible);
    // Cleared on success and failure alike; left set, it would let later calls pass the
    // precondition without a connection.
    zel_flags.handshake_in_progress = 0;
    if (status == ZEL_OK) {
        // Means that a version was read, even a refused one; server_supported holds the judgement.
        zel_flags.connected = 1;
        zel_flags.server_supported = compatible;
        if (compatible)
            pfm__log_write("NONE",
                           ZEL_MSG(580, "SUCCESSFULLY CONNECTED TO KDR SERVICES (HOST: %s PORT: %d "
                                        "SERVICE VERSION %s KDR VERSION %s)\n\n"),
                           text_or_empty(server_descriptor.host_url), server_descriptor.port,
                           text_or_unknown(server_descriptor.server_version),
                           text_or_unknown(server_descriptor.kdr_version));
        return ZEL_OK;
    }
    zel_flags.server_supported = 0;
    zel_flags.connected = 0;
    // These four stop further attempts by going offline. Other failures, such as an unreadable
    // version, do not set offline here, so a later call can run the handshake again.
    if (status == ZEL_COMM_FAILURE || status == ZEL_NO_CONNECTION || status == ZEL_TCP_FAILURE ||
        status == ZEL_PROXY_AUTH) {
        zel_flags.offline = 1;
        zel_flags.proxy_auth_failed = status == ZEL_PROXY_AUTH ? 1 : 0;
    }
    return status;
}

// Callers get what the flags say, not the detailed handshake status: a TCP failure, for example,
// comes back as ZEL_OFFLINE after an error report.
int zel_wsa_connection_precondition()
{
    int handshake = zel_wsa_ensure_connected();
    // Still set at this point, it means the handshake's own version call is asking, and that call
    // has to go out before there is a connection.
    if (zel_flags.handshake_in_progress)
        return ZEL_OK;
    // out of memory and missing settings are no statement about the
    // connection: the next call tries again
    if (handshake == ZEL_NO_MEMORY || settings_missing)
        return handshake;
    if (zel_flags.offline) {
        zel_wsa_report_no_connection();
        return ZEL_OFFLINE;
    }
    if (!zel_flags.connected) {
        zel_wsa_report_no_connection();
        return ZEL_NO_CONNECTION;
    }
    if (!zel_flags.server_supported) {
        zel_wsa_report_no_connection();
        return ZEL_NOT_SUPPORTED;
    }
    return ZEL_OK;
}

int zel_wsa_get_version_call(char **resp, char mapped)
{
    ZEL_CHECK(zel_valid(resp), ZEL_BAD_ARG);
    // The old buffer is released first, so *resp must be null or a platform allocation on entry.
    PFM_FREE(*resp);
    *resp = nullptr;
    int status = zel_wsa_connection_precondition();
    if (status != ZEL_OK)
        return status;
    ZelSoapCall call;
    call.rd = zel_wsa_descriptor_for(0);
    ZelSoapFrame frame;
    status = frame.run(0, call, mapped != 0);
    if (status != ZEL_OK)
        return status;
    // An empty answer is a success with *resp null, so callers have to test the pointer as well as
    // the status.
    if (call.return_text && *call.return_text) {
        *resp = PFM_STRDUP(call.return_text);
        ZEL_CHECK(*resp != nullptr, ZEL_NO_MEMORY);
    }
    return ZEL_OK;
}

int zel_wsa_old_server_road(bool *old)
{
    ZEL_CHECK(zel_valid(old), ZEL_BAD_ARG);
    *old = false;
    if (zel_flags.offline)
        return ZEL_OK;
    // Checked first because zel_wsa_is_old_server answers false on failure, which could not be
    // told from a newer server.
    int status = zel_wsa_connection_precondition();
    if (status != ZEL_OK) {
        pfm__log_status_check(__FILE__, __LINE__);
        return status;
    }
    *old = zel_wsa_is_old_server();
    return ZEL_OK;
}

int zel_wsa_old_server_road(bool *old, char **resp)
{
    int status = zel_wsa_old_server_road(old);
    // On failure the earlier output is released, so it cannot be taken for the result of this
    // call.
    if (status != ZEL_OK && zel_valid(resp))
        zel_wsa_reset_output(resp);
    return status;
}

bool zel_wsa_is_old_server()
{
    char *text = nullptr;
    if (zel__wsa_get_version(&text) != ZEL_OK) {
        PFM_FREE(text);
        return false;
    }
    // 5.0.9 is old; 5.1 and 5.10.0 are not.
    bool old = zel_wsa_compare_versions(text ? text : "", "5.1.0") < 0;
    PFM_FREE(text);
    return old;
}

extern "C" {

int zel__wsa_get_version(char **resp)
{
    int status = zel_wsa_get_version_call(resp, 1);
    if (status != ZEL_OK)
        pfm__log_status_check(__FILE__, __LINE__);
    return status;
}

int zel__wsa_get_kdr_version_info(char *kdr_version_info)
{
    ZEL_CHECK(zel_valid(kdr_version_info), ZEL_BAD_ARG);
    // Emptied before the remote call, so offline, a failed call and an answer without text all
    // leave a valid empty string.
    kdr_version_info[0] = '\0';
    if (zel_flags.offline)
        return ZEL_OK;
    char *text = nullptr;
    int status = zel_wsa_get_version_call(&text, 0);
    if (!text)
        return status;
    // Host and port are read after the version call, because that call may run the handshake that
    // settles them.
    std::string info = std::string(pfm__nls_nlst(ZEL_MSG(5328, "KDR Server:"))) + " " +
                       text_or_empty(server_descriptor.host_url) + ":" +
                       std::to_string(server_descriptor.port) + "<br>" +
                       pfm__nls_nlst(ZEL_MSG(5329, "KDR Version:")) + " " + text;
    PFM_FREE(text);
    // the host's buffer has no length: never write more than the documented size
    ZEL_CHECK(info.size() < ZEL_KDR_VERSION_INFO_SIZE, ZEL_BAD_ARG);
    std::memcpy(kdr_version_info, info.c_str(), info.size() + 1);
    return ZEL_OK;
}

int zel__wsa_single_step_validation_supported(char *supported_p)
{
    ZEL_CHECK(zel_valid(supported_p), ZEL_BAD_ARG);
    *supported_p = 1;
    if (zel_flags.offline)
        return ZEL_OK;
    char *text = nullptr;
    int status = zel__wsa_get_version(&text);
    // A failed call counts as not supported. 5.1.9 gives 0, while 5.2 and 5.10.0 keep the 1 set
    // above.
    if (status != ZEL_OK || zel_wsa_compare_versions(text ? text : "", "5.2.0") < 0)
        *supported_p = 0;
    PFM_FREE(text);
    // a failed allocation says nothing about the server
    return status == ZEL_NO_MEMORY ? ZEL_NO_MEMORY : ZEL_OK;
}

int zel__wsa_connection_status(int *connected, char *status_string, int string_len)
{
    // string_len counts characters without the terminator, so the buffer must hold string_len + 1
    // bytes.
    ZEL_CHECK(zel_valid(connected) && zel_valid(status_string) && string_len >= 1, ZEL_BAD_ARG);
    // Bypasses the precondition, so asking for the status may run a handshake but does not log the
    // no-connection report.
    int handshake = zel_wsa_ensure_connected();
    // without the namespace settings no handshake can run
    const bool unset = not_initialised() || settings_missing;
    *connected = zel_flags.offline || unset ? 0 : 1;
    std::strcpy(status_string, "?");
    if (handshake == ZEL_NO_MEMORY)
        return ZEL_NO_MEMORY;
    if (unset) {
        std::string text = "KDR services are not set up";
        // With the library set up, settings_missing is what led here, so the version call has a
        // service whose missing settings can be named.
        if (not_initialised() && zel_wsa_init_failure()[0])
            text = text + ": " + zel_wsa_init_failure();
        else if (!not_initialised())
            text = text + ": set " + zel_wsa_namespaces_missing(version_call_service()) +
                   " in the environment";
        ZEL_CHECK(text.size() <= static_cast<size_t>(string_len), ZEL_BAD_ARG);
        std::memcpy(status_string, text.c_str(), text.size() + 1);
        return ZEL_OK;
    }

    const char *key;
    bool with_host = false;
    // Specific causes are tested before the general one. with_host marks the two messages that
    // take a host and port.
    if (zel_flags.offline && no_host_configured()) {
        key = ZEL_MSG(4752, "KDR host is defined as NO_HOST");
    } else if (zel_flags.offline && zel_flags.proxy_auth_failed) {
        key = ZEL_MSG(4755, "Wrong user name or password for proxy connection");
    } else if (zel_flags.offline && zel_flags.direct_connection) {
        key = ZEL_MSG(4765, "No KDR direct connection");
    } else if (zel_flags.offline) {
        key = ZEL_MSG(4769, "Failed to connect to %s:%d");
        with_host = true;
    } else if (zel_flags.direct_connection) {
        key = ZEL_MSG(4774, "KDR direct connection");
    } else {
        key = ZEL_MSG(4777, "Connected to %s:%d");
        with_host = true;
    }
    int port = 0;
    const std::string shown = shown_host(&port);
    const char *host = shown.c_str();
    size_t size = std::strlen(host) + 100 + std::strlen(pfm__nls_nlst(key));
    char *message = static_cast<char *>(PFM_MALLOC(size));
    ZEL_CHECK(message != nullptr, ZEL_NO_MEMORY);
    if (with_host)
        std::snprintf(message, size, pfm__nls_nlst(key), host, port);
    else
        std::snprintf(message, size, "%s", pfm__nls_nlst(key));
    size_t len = std::strlen(message);
    // A message that does not fit is not shortened: the status text stays at the question mark and
    // the caller gets ZEL_BAD_ARG.
    if (len > static_cast<size_t>(string_len)) {
        PFM_FREE(message);
        zel_wsa_internal_failure("strlen(status) <= string_len", __FILE__, __LINE__);
        return ZEL_BAD_ARG;
    }
    std::memcpy(status_string, message, len + 1);
    PFM_FREE(message);
    return ZEL_OK;
}
}
