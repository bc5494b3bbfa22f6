// Internal interface of the connection side of the library: status codes,
// process-wide connection state, call frame, reply payloads and report.
#ifndef ZEL_WSA_INTERNAL_H
#define ZEL_WSA_INTERNAL_H

#include <cstdint>
#include <cstddef>
#include <forward_list>
#include <string>
#include <vector>

#include "pfm.h"
#include "zel_wsa.h"
#include "zel_wsa_soapcall.h"

struct soap;
struct Namespace;

// ---- status codes ----
enum : int {
    ZEL_OK = 0,
    ZEL_BAD_ARG = 296001,
    ZEL_NO_MEMORY = 296002,
    ZEL_COMM_FAILURE = 296003,
    ZEL_SOAP_NO_MEMORY = 296004,
    ZEL_NOT_SUPPORTED = 296005,
    ZEL_PART_EXISTS = 296006,
    ZEL_PACKAGE_NOT_FOUND = 296007,
    ZEL_NO_CONNECTION = 296008,
    ZEL_TCP_FAILURE = 296009,
    ZEL_SERVER_ERROR = 296010,
    ZEL_INVALID_PACKAGE_NAME = 296011,
    ZEL_CC_REQUEST_EXISTS = 296013,
    ZEL_CC_SERVICE_FAILURE = 296014,
    ZEL_TOO_MANY_PACKAGES = 296015,
    ZEL_NO_SUCH_PART = 296016,
    ZEL_NO_SUCH_MANUFACTURER = 296017,
    ZEL_NO_SUCH_ALIAS = 296018,
    ZEL_OFFLINE = 296040,
    ZEL_PROXY_AUTH = 296045,
    ZEL_NO_DIRECT_CLIENT = 296050,
    ZEL_NO_NORMAL_CLIENT = 296051,
};

// A pointer argument counts as present only above 1000.
inline bool zel_valid(const void *p) { return reinterpret_cast<std::uintptr_t>(p) > 1000; }
inline bool zel_empty(const char *s) { return !zel_valid(s) || s[0] == '\0'; }

// Logs "(cond) at file line" at level INTERNAL and sounds the error signal.
void zel_wsa_internal_failure(const char *condition, const char *file, int line);

#define ZEL_CHECK(cond, code)                                           \
    do {                                                                \
        if (!(cond)) {                                                  \
            zel_wsa_internal_failure(#cond, __FILE__, __LINE__);        \
            return (code);                                              \
        }                                                               \
    } while (0)

#define ZEL_PASS(expr)                                                  \
    do {                                                                \
        int zel_status_ = (expr);                                       \
        if (zel_status_ != 0) {                                         \
            pfm__log_status_check(__FILE__, __LINE__);                  \
            return zel_status_;                                         \
        }                                                               \
    } while (0)

// Message-catalogue key of this module.
#define ZEL_MSG(id, text) "@$@#zel_wsa@$@#GENERAL@$@#" #id "@$@#" text

// ---- connection state ----
struct ZelServerDescriptor {
    char *user_id = nullptr;
    char *password = nullptr;
    char *host_url = nullptr;
    int port = 0;
    int timeout = 0;
    char *kdr_version = nullptr;
    char *server_version = nullptr;
};

struct ZelProxyDescriptor {
    char *user_id = nullptr;
    char *password = nullptr;
    char *host_url = nullptr;
    int port = 0;
};

struct ZelClientDetails {
    char *build = nullptr;
    char *transport_version[2] = {nullptr, nullptr};
    char *version = nullptr;
};

struct ZelRequestDescriptor {
    ZelClientDetails client_details;
    char *attachment_content_type = nullptr;
    int binary_content_type = 0;
    char *domain_type[2] = {nullptr, nullptr};
    char *initiator = nullptr;
    int qzm_domain = 0;
    int kdr_domain = 0;
    int xstream_content_type = 0;
};

struct ZelFlags {
    char connected = 0;
    char offline = 0;
    char direct_connection = 0;
    char handshake_in_progress = 0;
    char server_supported = 1;
    char proxy_auth_failed = 0;
    char use_http_protocol = 0;
    char client_details_encrypted = 0;
};

extern ZelServerDescriptor server_descriptor;
extern ZelProxyDescriptor proxy_descriptor;
extern ZelRequestDescriptor request_descriptor;
extern ZelFlags zel_flags;
extern char ws_report_path[513];
extern struct soap soap_descriptor;

// True while soap_descriptor holds an initialised context.
bool zel_wsa_soap_ready();

// The service password setting (never logged).
const char *zel_wsa_password_setting();

// RequestDescriptor values for a call id (index k of the two-valued fields).
ZelSoapDescriptor zel_wsa_descriptor_for(int call_id);

// Status for an operation whose client is not available in the current mode.
int zel_wsa_not_available();

// ---- call frame ----
struct ZelCallSide {
    int service;  // service_id, or -1
    ZelSoapStub stub;
};

struct ZelCallRow {
    int call_id;
    ZelCallSide legacy;
    ZelCallSide gateway2;
};

struct ZelWebService {
    struct Namespace *namespaces;
    const char *path_name;
};

constexpr int ZEL_CALL_COUNT = 23;
constexpr int ZEL_SERVICE_COUNT = 12;
extern const ZelCallRow soap_call_table[ZEL_CALL_COUNT];
extern const ZelWebService web_service_table[ZEL_SERVICE_COUNT];

struct ZelServerException {
    std::int32_t code;
    char class_name[501];
    unsigned char report;
};
extern const ZelServerException server_exception_table[7];

int zel_wsa_resolve_call(int call_id, char **endpoint, ZelSoapStub *stub);
int zel_wsa_service_endpoint(int service_id, char **endpoint);
int zel_wsa_legacy_endpoint(int service_id, char **endpoint);
int zel_wsa_gateway2_endpoint(int service_id, char **endpoint);
int zel_wsa_map_soap_error(int status);
int zel_wsa_map_server_exception(const char *fault_string);

// Namespace tables of the services: built from the settings at init, checked
// before every call.
int zel_wsa_namespaces_init();
int zel_wsa_namespaces_check(int service_id);
// The settings that the service's namespaces miss ("KDR_SCHEMA_NS_ROOT and
// KDR_LEGACY_NS_HOST"), or "the namespace settings" when none is known.
std::string zel_wsa_namespaces_missing(int service_id);

// One SOAP operation from lookup to soap_end. run() resolves the call id,
// calls the stub and maps its status; the destructor releases the endpoint
// and ends the call, on every path.
// The contexts read and write UTF-8. Outside a UTF-8 host code page, run()
// sends the call's texts converted to UTF-8 and hands the returned texts back
// in the code page ('?' for what it lacks); guids and payloads go as they
// are. The converted texts stay valid until the frame ends; on UTF-8 the
// frame allocates nothing for texts.
class ZelSoapFrame {
public:
    ZelSoapFrame() = default;
    ZelSoapFrame(const ZelSoapFrame &) = delete;
    ZelSoapFrame &operator=(const ZelSoapFrame &) = delete;
    ~ZelSoapFrame();
    // mapped false (the handshake's probes): a failed stub gives 296001,
    // without the error mapping and its report.
    int run(int call_id, ZelSoapCall &call, bool mapped = true);

private:
    char *endpoint_ = nullptr;
    std::forward_list<std::string> texts_;
};

// ---- handshake, precondition and version gates ----
// Why the last init failed, for the no-connection messages ("" when it did
// not fail or no reason is known).
const char *zel_wsa_init_failure();
// Runs the handshake when it is due; returns its status (0 when none ran).
int zel_wsa_ensure_connected();
int zel_wsa_handshake(char *compatible);
// Keeps the current host text as the one every direct-mode handshake starts
// from (init calls it once the host text is set); 296002 when out of memory.
int zel_wsa_keep_configured_host();
int zel_wsa_get_version_call(char **resp, char mapped);
void zel_wsa_report_no_connection();
// The connection precondition of every SOAP data operation (after the
// ensure-connected step): 296040 offline, 296008 not connected, 296005 the
// server is not supported, 296002 when the handshake ran out of memory.
int zel_wsa_connection_precondition();
// True when the server's version text is below "5.1.0" (a service call).
bool zel_wsa_is_old_server();
// The old-server test of an export that picks its road by it: while offline
// 0 and not old (the road answers offline itself); a failed connection
// precondition (a handshake run by this call, or the state an earlier one
// left) is returned; otherwise 0 with the answer of zel_wsa_is_old_server.
int zel_wsa_old_server_road(bool *old);
// The same for an export that hands a document back: on failure its output
// (when valid) is reset.
int zel_wsa_old_server_road(bool *old, char **resp);
// Compares version texts by their leading dotted numbers (negative, 0,
// positive); texts that do not start with a number compare byte-wise.
int zel_wsa_compare_versions(const char *text, const char *reference);
// Reads the server's version text "kdr-x-y-major.minor" into the server
// descriptor and judges it (as the handshake does).
int zel_wsa_read_version_text(const char *text, char *compatible);

// ---- guid of a service document ----
constexpr int ZEL_GUID_SIZE = 256;
// The value between the first "<guid>" and the next "</guid>"; without
// "<guid>", the value of the first guid="...". found is set when a value of 1
// to 255 characters is copied, NUL-terminated, into guid (ZEL_GUID_SIZE
// bytes). Always returns 0.
int zel_wsa_extract_guid(const char *text, char *guid, bool *found);
// Where that value lies in text, whatever its length; false when a marker is
// missing.
bool zel_wsa_guid_span(const char *text, const char **value, std::size_t *length);

// ---- reply payloads and report ----
void zel_wsa_keep_raw_reply(const void *payload, int length);
void zel_wsa_clear_raw_reply();
// With max_length (0: no bound of the caller's), data that inflates to more
// bytes is refused once the inflating passes it (logged with the bound),
// 293001: the refusal of a JSON reply longer than its bound.
int zel_wsa_gunzip(const void *data, int length, char **text, int *text_length,
                   std::size_t max_length = 0);
int zel_wsa_decode_reply(const void *payload, int length, char **result, int *result_length,
                         std::size_t max_length = 0);
int zel_wsa_encrypt_text(const char *text, char **encrypted);
int zel_wsa_time_stamp(char **stamp);
int zel_wsa_copy_buffer(void **copy, const void *source, int length);
void zel_wsa_report_error(const char *title);

// ---- string arrays ----
// Releases strings 0 .. strings - 1 of *array, then the array itself; nulls
// *array and sets *count to 0.
void zel_wsa_free_string_array(char ***array, int *count, int strings);

// ---- package guid by name ----
constexpr int ZEL_PACKAGE_GUID_SIZE = 65;
// The guid of the package of that name (find by name, first guid of the
// reply) into guid (guid_size bytes, at most ZEL_GUID_SIZE); found set to 1.
// 296007 when the service knows no such package; a guid that does not fit
// guid is logged and gives too_long (it is never cut). Offline: 0, found and
// guid untouched.
int zel_wsa_package_guid_by_name(const char *name, char *guid, int guid_size, int too_long,
                                 char *found);

// ---- manufacturer aliases ----
// The entry the aliases service answers for a customer without aliases.
std::string zel_wsa_alias_placeholder(const char *customer);
// 0 when the returned entries mean "no aliases" (none, or the single entry is
// the placeholder, with or without one more "|"), otherwise a positive number.
int zel_wsa_aliases_present(const char *customer, const char *const *entries, int count);
// One alias record per input entry, in order; skip_empty leaves out entries
// whose name or code is empty. The records point at the caller's texts.
int zel_wsa_alias_records(const char *customer, char **alias_names, char **alias_vcodes,
                          int alias_num, std::vector<ZelAlias> &records, char skip_empty);

// Key material settings for the platform's encryption.
int zel_wsa_install_key();
// Forgets the key settings read so far; the next use reads them again.
void zel_wsa_reload_key_settings();
const char *zel_wsa_key_name();

// ---- filter-list document of the find operations ----
constexpr std::size_t ZEL_XML_ESCAPE_LIMIT = 384;
// Writes the filter-list document of n filters into a new NUL-terminated
// text (*out_text, released with pfm__mem_free). 296001 for a null argument,
// a category, predicate or value count outside the tables, a text field
// without its terminator or an escaped text over the limit; 296002 for n
// below 0 or no memory. Nothing is handed out on failure.
int zel_wsa_filters_to_xml(const PartFilter *filters, int n, char **out_text);
// Escapes & < > " ' of source (read up to its terminator, at most
// source_size bytes) into destination; 296001 when the escaped form would
// exceed limit characters (destination then empty).
int zel_wsa_xml_escape(const char *source, std::size_t source_size, std::string &destination,
                       std::size_t limit = ZEL_XML_ESCAPE_LIMIT);
// Table look-ups of the filter element: *text null for a value outside the
// table (status 0); *prefix "NOT" for the negated predicate, else null.
int zel_wsa_category_name(int category, const char **text);
int zel_wsa_predicate_name(int predicate, const char **text, const char **prefix);

#endif
