// Entry points of the REST client, one per request family, and the part-key
// reader of the part-status XML. Each returns 0, a 2930xx status, or 1 / 2
// from the reply parsers.
#ifndef ZEL_KDR_ENTRY_H
#define ZEL_KDR_ENTRY_H

#include <stddef.h>

#include "zel_kdr_record.h"

#ifdef __cplusplus
extern "C" {
#endif

int zel_rest_bom_validation(KdrRequestRecord *kdr_rqst, BomValidationResult *result);
int zel_rest_get_parts_by_cpn(KdrRequestRecord *kdr_rqst, CpnResult *result);
int zel_rest_get_parts_by_cpn_inuse(KdrRequestRecord *kdr_rqst, char *flag);
int zel_rest_upload_local_aliases(KdrRequestRecord *kdr_rqst, char *flag);
int zel_rest_check_credentials(KdrRequestRecord *kdr_rqst, char *flag);
/* Types 16 and 29: *text receives a new copy of the reply. */
int zel_rest_content_creation(KdrRequestRecord *kdr_rqst, char **text);
/* Types 26 and 27 only; any other type: 293001, nothing sent. */
int zel_rest_create_temporary(KdrRequestRecord *kdr_rqst, char *flag);

/* Untyped request: on success kdr_rqst->reply is a new NUL-terminated buffer
 * with the body and reply_size its length. */
int zel_rest_raw_request(KdrRequestRecord *kdr_rqst);

/* The BOM validation body of kdr_rqst->part_list, not sent: *json a new
 * string, *size its length in bytes. */
int zel_rest_bom_validation_json(KdrRequestRecord *kdr_rqst, char **json, int *size);
/* A BOM validation reply (received by SOAP) into result. */
int zel_rest_parse_bom_validation(const char *reply, BomValidationResult *result, int capacity);

/* What the part-key reader found in a part-status document. */
typedef struct PartKeyScan {
    int count;       /* entries found; may exceed the capacity */
    int well_formed; /* 0: not a well-formed XML document; no key is kept */
    int cut;         /* stored keys with a text longer than its field (cut) */
} PartKeyScan;

/* Part keys from the part-status XML (length bytes) into
 * kdr_rqst->parts_keys.keys (capacity parts_keys.n_keys). The key texts are
 * the document's UTF-8, whatever the host's code page. The document is read
 * as a stream: no copy of it is made. */
int zel_rest_scan_part_keys(const char *status_text, size_t length, int *location_ids,
                            const char **location_names, int location_count,
                            KdrRequestRecord *kdr_rqst, PartKeyScan *scan);

/* The same on a NUL-terminated text; *count is the number of entries found
 * (0 for a text that is not well-formed XML). */
int zel_rest_part_keys_from_xml(const char *status_text, int *location_ids,
                                const char **location_names, int location_count,
                                KdrRequestRecord *kdr_rqst, int *count);

#ifdef __cplusplus
}
#endif

#endif
