// The REST request record shared by the C API side and the REST client, the
// request type numbers, and the C API's REST roads (fill, customer query, raw
// request, release).
#ifndef ZEL_KDR_RECORD_H
#define ZEL_KDR_RECORD_H

#include "zel_wsa.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef enum KdrRequestType {
    KDR_PARTS_GEOMETRY = 4,
    KDR_PACKAGES_BY_NAME = 8,
    KDR_REMOTE_PART_SEARCH = 12,
    KDR_REMOTE_PART_SEARCH_FILTERS = 13,
    KDR_CONTENT_CREATION = 16,
    KDR_BOM_VALIDATION = 22,
    KDR_PARTS_BY_CPN = 23,
    KDR_CPN_IN_USE = 24,
    KDR_UPLOAD_ALIASES = 25,
    KDR_TEMPORARY_BY_PART = 26,
    KDR_TEMPORARY_BY_PACKAGE = 27,
    KDR_CHECK_CREDENTIALS = 28,
    KDR_CREDIT_LINK = 29
} KdrRequestType;

/* One REST request. Created zero-filled by the caller, which sets `type` and
 * the type's own fields; the fill sets the common strings (new copies owned
 * by the record until the release). */
typedef struct KdrRequestRecord {
    struct {
        PartKey *keys;
        int n_keys;
    } parts_keys;
    struct {
        char mcode_new[65];
        char mpn_new[65];
        char mcode_exist[65];
        char mpn_exist[65];
    } temp_by_part;
    struct {
        char mcode_new[65];
        char mpn_new[65];
        char package[65];
    } temp_by_package;
    int type;
    int maxResults;
    char *format;
    char *names;
    char *body;
    char *reply;
    int reply_size;
    char *url;
    char *user_id;
    char *password;
    int timeout; /* milliseconds, 0 = none */
    char *name;
    char *version;
    char *version_kdr;
    char *transport_version;
    char *time_stamp;
    PartList *part_list;
    char **cpns;
    int cpn_count;
    char *userName;
} KdrRequestRecord;

/* Fills `url` (by type) and the common strings from a fresh connection
 * descriptor. 0, 296001 (bad record), 2 (failed copy) or the callee's status. */
int zel_wsa_fill_rest_request(KdrRequestRecord *kdr_rqst);

/* *url = a new copy of base_url with "?customerName=<name>" when the platform
 * names a current customer. A result above 512 characters is refused (296001). */
int zel_wsa_customer_url(const char *base_url, char **url);

/* The raw road: fill, untyped request, reply decoding into *reply / *reply_len
 * (the caller's), release. Offline: 0 at once, outputs untouched. */
int zel_wsa_rest_raw_request(KdrRequestRecord *kdr_rqst, char **reply, int *reply_len);

/* Releases the strings the fill made; a null record is accepted. Always 0. */
int zel_wsa_release_rest_request(KdrRequestRecord *kdr_rqst);

#ifdef __cplusplus
}

// Releases the record's fill strings when the road ends, on every path.
class KdrRecordRelease {
public:
    explicit KdrRecordRelease(KdrRequestRecord *record) : record_(record) {}
    KdrRecordRelease(const KdrRecordRelease &) = delete;
    KdrRecordRelease &operator=(const KdrRecordRelease &) = delete;
    ~KdrRecordRelease() { zel_wsa_release_rest_request(record_); }

private:
    KdrRequestRecord *record_;
};
#endif

#endif
