/*
 * ZelWebService: client library of the KDR parts library service.
 * Exported C interface. Every function returns a status (0 = success) unless noted.
 * Buffers, arrays and strings handed out are allocated by the platform layer
 * (pfm.h) and are released by the caller with pfm__mem_free.
 */
#ifndef ZEL_WSA_H
#define ZEL_WSA_H

#if defined(__GNUC__)
/* Keeps the marked functions exported even when the library is built with hidden visibility as the
   default; other compilers get an empty macro. */
#define ZEL_API __attribute__((visibility("default")))
#else
#define ZEL_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* ---- records shared with the host ---- */

#define ZEL_DESC_TEXT 513 /* text fields of ConnectionDescriptor, terminator included */

/* All texts are stored inline, so the record can be copied whole, but host and library must agree
   on every offset: adding, resizing or reordering a field means rebuilding both sides. */
typedef struct ConnectionDescriptor {
    char user_id[ZEL_DESC_TEXT];
    char password[ZEL_DESC_TEXT];
    char cc_init_url[ZEL_DESC_TEXT];
    char parts_bystatus_url[ZEL_DESC_TEXT];
    char packages_byname_url[ZEL_DESC_TEXT];
    char remote_parts_search_url[ZEL_DESC_TEXT];
    char parts_search_names_url[ZEL_DESC_TEXT];
    char packages_search_names_url[ZEL_DESC_TEXT];
    char parts_validation_url[ZEL_DESC_TEXT];
    char cc_link_url[ZEL_DESC_TEXT];
    char cc_registered_url[ZEL_DESC_TEXT];
    char parts_as_xml_url[ZEL_DESC_TEXT];
    char bom_validation_url[ZEL_DESC_TEXT];
    char cpn_validation_url[ZEL_DESC_TEXT];
    char cpns_inuse_url[ZEL_DESC_TEXT];
    char manufacturer_aliases_url[ZEL_DESC_TEXT];
    char temporary_by_part_url[ZEL_DESC_TEXT];
    char temporary_by_package_url[ZEL_DESC_TEXT];
    /* The 18 texts before it take 9234 bytes, so with a 4-byte aligned int two padding bytes
       precede it at offset 9236. */
    int timeout; /* milliseconds */
    char version[ZEL_DESC_TEXT];
    char kdr_version[ZEL_DESC_TEXT];
    char transportVersion[ZEL_DESC_TEXT];
    char time_stamp[ZEL_DESC_TEXT];
} ConnectionDescriptor;

/* Each text holds at most 64 bytes and its terminator; that is fewer than 64 characters when the
   UTF-8 text is not plain ASCII. */
typedef struct PartKey {
    char mcode[65];
    char mpn[65];
    int location_id; /* 1 Site, 2 Corporate, 3 Kulva */
    char location[65];
} PartKey;

typedef struct PartStatusRequest {
    int temporary_option; /* 0 default, 1 only, 2 exclude, 3 include */
    int retry;
    /* With 4-byte ints these bytes put part_keys at offset 16; dropping them would shift every
       later field for a host built against this layout. */
    unsigned char reserved[8];
    /* Points to part_key_num consecutive keys held outside the record, so copying the request
       copies only the pointer and both copies share the same keys. */
    PartKey *part_keys;
    int part_key_num;
    char status_flag1;
    char status_flag2;
} PartStatusRequest;

/* Filters travel as a plain array with a separate length n, so the size of this record is also the
   stride between entries and must match on both sides. */
typedef struct PartFilter {
    int category;
    char name[65];
    char value[65];
    char value2[65];
    int val_num;
    int predicate; /* 0 equal, 1 not equal, 6 between, 7 like */
} PartFilter;

/* Body sizes and pitch are doubles but the tolerances are ints, so a fractional tolerance can't be
   held here. */
typedef struct PartRecord {
    char cpn[65];
    char manufacturer[513];
    char mpn[65];
    char kdrMcode[65];
    char cadPackage[65];
    double bodyX;
    double bodyY;
    double pitch;
    int leadCount;
    int bodyXLowerTol;
    int bodyXUpperTol;
    int bodyYLowerTol;
    int bodyYUpperTol;
    int pitchTol;
} PartRecord;

/* Only pointers are held: parts leads to count records, and the three texts live outside the list,
   so a copied list shares all of them. */
typedef struct PartList {
    PartRecord *parts;
    int count;
    char *name_part1;
    char *name_part2;
    char *revision;
} PartList;

/* The three texts fill 195 bytes, so with 4-byte ints reason starts at 196 and the record is
   padded to 216 bytes. */
typedef struct PossiblePart {
    char mpn[65];
    char kdrMcode[65];
    char kdrPkg[65];
    int reason;
    int subReason;
    int status;
    int location;
    char recommended;
} PossiblePart;

typedef struct ManufacturerMatch {
    char key[65];
    char value[65];
} ManufacturerMatch;

typedef struct ManufacturerValidation {
    int reserved;
    char manufacturer[513];
    char type[65];
    /* Fixed room for 10 matches; matchesCount tells how many entries are meaningful and must stay
       between 0 and 10. */
    ManufacturerMatch matches[10];
    int matchesCount;
} ManufacturerValidation;

/* Candidates are embedded rather than pointed to, so on a typical 64-bit layout one record takes
   24,320 bytes and 10,000 of them about 243 MB. Allocate arrays of it on the heap, and read
   possibleParts only up to possiblePartsCount. */
typedef struct PartValidationResult {
    PartRecord partData;
    PossiblePart possibleParts[100];
    int possiblePartsCount;
    int matchType;
    ManufacturerValidation manufacturerValidation;
} PartValidationResult;

/* Has no capacity field, so whoever fills it must learn the room in parts separately;
   PartValidationTree takes it in its constructor. */
typedef struct BomValidationResult {
    PartValidationResult *parts;
    int count;
} BomValidationResult;

/* Nothing but char arrays, so the record is 195 bytes without padding. */
typedef struct CpnPartRecord {
    char cpn[65];
    char kdrMcode[65];
    char mpn[65];
} CpnPartRecord;

/* count rows are in use out of capacity allocated ones, so count must not exceed capacity. Filling
   may grow the rows and move them, so don't keep pointers into parts across a call that adds to
   it. */
typedef struct CpnResult {
    CpnPartRecord *parts;
    int count;
    int capacity;
} CpnResult;

/* ---- connection family ---- */
ZEL_API int zel__wsa_init(const char *report_path, char quintar_client);
ZEL_API int zel__wsa_connect(char *host_name);
ZEL_API int zel__wsa_close(void);
/* Returns the flag itself, not a status, so 0 here means not offline instead of success. */
ZEL_API char zel__wsa_kdr_offline(void);
ZEL_API void zel__wsa_set_kdr_offline(char offline);
/* Also answers a flag directly; don't test it as an error code. */
ZEL_API char zel__wsa_moxel_connection(void);
ZEL_API void zel__wsa_set_kdr_flags(char connected, char handshake_in_progress, char offline);
/* string_len gives the size of the caller's status_string buffer, while the flag goes out
   separately through connected. */
ZEL_API int zel__wsa_connection_status(int *connected, char *status_string, int string_len);
ZEL_API int zel__wsa_get_connection_descriptor(ConnectionDescriptor *connection_descriptor);
ZEL_API int zel__wsa_get_version(char **resp);
/* Writes at most ZEL_KDR_VERSION_INFO_SIZE bytes (terminator included);
 * 296001 when the text would not fit. */
#define ZEL_KDR_VERSION_INFO_SIZE 1024
/* Takes no buffer length, so the caller must provide the full ZEL_KDR_VERSION_INFO_SIZE bytes. */
ZEL_API int zel__wsa_get_kdr_version_info(char *kdr_version_info);
ZEL_API int zel__wsa_single_step_validation_supported(char *supported_p);
/* The length comes back in len because the data is untyped; don't rely on a terminator to find its
   end. */
ZEL_API int zel__wsa_get_raw_data(void **data, int *len);

/* ---- parts family ---- */
ZEL_API int zel__wsa_check_part_existence(PartStatusRequest *rqst, char **resp);
ZEL_API int zel__wsa_get_parts_geometry(PartStatusRequest *rqst, char **resp);
ZEL_API int zel__wsa_get_parts_geometry_for_report(PartStatusRequest *rqst, char **resp);
ZEL_API int zel__wsa_get_part_metadata(char **resp);
ZEL_API int zel__wsa_find_part(PartFilter *filters, int n, char **resp);
/* The manufacturer code comes before the part number here, but the searchPart adapters want the
   part number in strings[0] and the code in strings[1]. Both are plain strings, so a swapped pair
   still compiles. */
ZEL_API int zel__wsa_extend_search_part(const char *mcode, const char *mpn, int max_part_num,
                                        char **resp);
ZEL_API int zel__wsa_extend_search_part_constrains(const char *mcode, const char *mpn,
                                                   int max_part_num, PartFilter *filters, int n,
                                                   char **resp);
ZEL_API int zel__wsa_add_temp_part(const char *mcode, const char *mpn, const char *pkg_name);
/* Each pair is code first, then part number; the addTemporaryParts adapter of call id 14 takes the
   reverse order within each pair. */
ZEL_API int zel__wsa_extend_add_temp_part(const char *mcode_local, const char *mpn_local,
                                          const char *mcode_remote, const char *mpn_remote);
/* The returned status and the answer in reply_ok are separate results, so check the status before
   reading the answer. */
ZEL_API int zel__wsa_get_temporary_by_part(const char *mcode, const char *mpn,
                                           const char *mcode_existing, const char *mpn_existing,
                                           char *reply_ok);
ZEL_API int zel__wsa_get_temporary_by_package(const char *mcode, const char *mpn,
                                              const char *package, char *reply_ok);

/* ---- packages family ---- */
ZEL_API int zel__wsa_get_package_by_name(const char *names, char **resp);
/* names is an array of n separate strings, unlike the lookup by name above, which takes a single
   text. */
ZEL_API int zel__wsa_get_pkg_geometry(char **names, int n, char **resp);
ZEL_API int zel__wsa_get_package_metadata(char **resp);
ZEL_API int zel__wsa_find_package(PartFilter *filters, int n, char **resp);

/* ---- manufacturers and aliases family ---- */
ZEL_API int zel__wsa_get_all_manufacturers(char ***resp, int *resp_length);
/* aliases receives the address of an array of strings and count its length; the array is not
   described as null-terminated, so walk it by count. */
ZEL_API int zel__wsa_get_all_manufacturer_aliases(const char *customer, char ***aliases,
                                                  int *count);
/* The two arrays run in parallel: alias_names[i] belongs with alias_vcodes[i], so both need
   alias_num entries in the same order. */
ZEL_API int zel__wsa_add_manufacturer_aliases(const char *customer, char **alias_names,
                                              char **alias_vcodes, int alias_num);
ZEL_API int zel__wsa_update_manufacturer_aliases(const char *customer, char **alias_names,
                                                 char **alias_vcodes, int alias_num);
ZEL_API int zel__wsa_remove_manufacturer_aliases(const char *customer, char **alias_names,
                                                 char **alias_vcodes, int alias_num);
/* exists is a single output for the whole call, although the service's checkExistence adapter
   answers one flag per returned item. */
ZEL_API int zel__wsa_check_manufacturer_aliases(const char *customer, char **alias_names,
                                                char **alias_vcodes, int alias_num, char *exists);
ZEL_API int zel__wsa_upload_local_aliases(PartList *list, char *reply_ok);

/* ---- BOM, CPN and content-creation family ---- */
ZEL_API int zel__wsa_bom_validation(PartList *list, BomValidationResult *resp);
/* resp is both input and output because its rows may be grown, so its pointer, count and capacity
   must be consistent before the call. */
ZEL_API int zel__wsa_get_parts_by_cpn(char **names_list, int size, CpnResult *resp);
ZEL_API int zel__wsa_get_parts_by_cpn_inuse(int *parts_by_cpn_inuse);
ZEL_API int zel__wsa_content_creation(PartList *list, char **reply);
ZEL_API int zel__wsa_content_creation_credit_status(char **url);
ZEL_API int zel__wsa_check_credentials(char *reply_ok);

/* ---- text ---- */
ZEL_API int zel__wsa_handleNonAscii(const char *str, char *utf8CharStr, int len);

#ifdef __cplusplus
}
#endif

#endif
