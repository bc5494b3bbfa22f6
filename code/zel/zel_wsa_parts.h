// Internal steps of the part status, part geometry and find operations.
#ifndef ZEL_WSA_PARTS_H
#define ZEL_WSA_PARTS_H

#include "zel_wsa_internal.h"

// The temporaryOption text of an option (0..3); 296001 otherwise.
int zel_wsa_temporary_option_text(int option, const char **text);
// 1 (true) for a non-zero char.
int zel_wsa_flag_to_boolean(char flag, bool *value);
// Location i of the table (0 Site, 1 Corporate, 2 Kulva), every boolean
// false; 296002 for an index outside the table.
int zel_wsa_fill_location(int i, ZelLocation *location);
// checkStatus for the current mode (with the normal mode's retry after
// 296010) and the gunzipped status document in a new buffer.
int zel_wsa_part_status(const PartStatusRequest *rqst, char **buffer, int *length, bool *is_xml);
// The geometry road for the mode, the server version and the report flag.
int zel_wsa_parts_geometry(PartStatusRequest *rqst, bool report, char **resp);

// The filter-list document of filters in UTF-8, as it declares, and
// gzip-compressed: the base64Binary parameter of every SOAP road that sends
// filters. The compressed bytes live as long as the payload.
class ZelFilterPayload {
public:
    ZelFilterPayload() = default;
    ZelFilterPayload(const ZelFilterPayload &) = delete;
    ZelFilterPayload &operator=(const ZelFilterPayload &) = delete;
    ~ZelFilterPayload();
    // Writes, converts and compresses the document; 0 or a status.
    int build(const PartFilter *filters, int n);
    ZelBytes bytes() const;

private:
    unsigned char *data_ = nullptr;
    int size_ = 0;
};

// findParts (call id 6) and findPackageNames (call id 11) with the filter
// document; *resp the gunzipped result document, or none.
int zel_wsa_find_parts_call(const PartFilter *filters, int n, char **resp);
int zel_wsa_find_package_names_call(const PartFilter *filters, int n, char **resp);

#endif
