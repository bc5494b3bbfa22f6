// REST roads of the C API: the request record's fill and release, the
// customer query of the BOM and CPN URLs, the raw road.
#include <cstring>
#include <string>

#include <QByteArray>

#include "zel_kdr_entry.h"
#include "zel_kdr_record.h"
#include "zel_kdr_text.h"
#include "zel_wsa_internal.h"

namespace {

// Longest URL in bytes, without the terminator: 512 is accepted and 513 refused.
constexpr std::size_t kUrlBound = 512;

// The URL field of a request type; null for a number that is no type.
const char *type_url(const ConnectionDescriptor &cd, int type)
{
    switch (type) {
    case KDR_PARTS_GEOMETRY:
        return cd.parts_bystatus_url;
    case KDR_PACKAGES_BY_NAME:
        return cd.packages_byname_url;
    case KDR_REMOTE_PART_SEARCH:
    case KDR_REMOTE_PART_SEARCH_FILTERS:
        return cd.remote_parts_search_url;
    case KDR_CONTENT_CREATION:
        return cd.cc_init_url;
    case KDR_BOM_VALIDATION:
        return cd.bom_validation_url;
    case KDR_PARTS_BY_CPN:
        return cd.cpn_validation_url;
    case KDR_CPN_IN_USE:
        return cd.cpns_inuse_url;
    case KDR_UPLOAD_ALIASES:
        return cd.manufacturer_aliases_url;
    case KDR_TEMPORARY_BY_PART:
        return cd.temporary_by_part_url;
    case KDR_TEMPORARY_BY_PACKAGE:
        return cd.temporary_by_package_url;
    case KDR_CHECK_CREDENTIALS:
        return cd.cc_registered_url;
    case KDR_CREDIT_LINK:
        return cd.cc_link_url;
    default:
        return nullptr;
    }
}

// Takes the pointer by reference and sets it to null, so releasing a record twice is harmless.
void release(char *&text)
{
    if (text) {
        PFM_FREE(text);
        text = nullptr;
    }
}

}  // namespace

// Gives the record its own copy and leaves the function with 2 when memory runs out. Fields copied
// before that stay in the record, so the caller has to release it after a failure too.
#define ZEL_COPY(target, source)                  \
    do {                                          \
        (target) = PFM_STRDUP(source);            \
        ZEL_CHECK((target) != nullptr, 2);        \
    } while (0)

extern "C" {

// Fills the record from the connection descriptor. The type must be set beforehand, because it
// selects the URL. Existing pointers are overwritten without being freed, so pass a zeroed or
// released record.
int zel_wsa_fill_rest_request(KdrRequestRecord *kdr_rqst)
{
    ZEL_CHECK(zel_valid(kdr_rqst), ZEL_BAD_ARG);
    ConnectionDescriptor cd;
    std::memset(&cd, 0, sizeof cd);
    ZEL_PASS(zel__wsa_get_connection_descriptor(&cd));

    const int type = kdr_rqst->type;
    // These two types carry the current customer in the URL; the others use the configured URL as
    // it is, and a type without one leaves url untouched.
    if (type == KDR_BOM_VALIDATION || type == KDR_PARTS_BY_CPN) {
        ZEL_PASS(zel_wsa_customer_url(type_url(cd, type), &kdr_rqst->url));
    } else if (const char *url = type_url(cd, type)) {
        ZEL_COPY(kdr_rqst->url, url);
    }
    ZEL_COPY(kdr_rqst->version, cd.version);
    ZEL_COPY(kdr_rqst->user_id, cd.user_id);
    ZEL_COPY(kdr_rqst->password, cd.password);
    ZEL_COPY(kdr_rqst->version_kdr, cd.kdr_version);
    ZEL_COPY(kdr_rqst->transport_version, "5.2.0");
    ZEL_COPY(kdr_rqst->format, "xml");
    ZEL_COPY(kdr_rqst->time_stamp, cd.time_stamp);
    ZEL_COPY(kdr_rqst->name, "vHMZ");

    const char *user = nullptr;
    ZEL_PASS(pfm__unix_get_username(&user));
    ZEL_COPY(kdr_rqst->userName, zel_valid(user) ? user : "");

    kdr_rqst->timeout = cd.timeout;
    return 0;
}

// Appends the current customer to base_url, which must not have a query of its own since the text
// added starts with a question mark. The caller owns *url.
int zel_wsa_customer_url(const char *base_url, char **url)
{
    ZEL_CHECK(zel_valid(url), ZEL_BAD_ARG);
    *url = nullptr;

    char customer[ZEL_DESC_TEXT] = {0};
    const int dc_status = pfm__kulva_get_current_dc(customer, sizeof customer);
    // a customer whose name cannot be read must not turn into no customer
    ZEL_CHECK(dc_status == 0 || dc_status == PFM_ERR_NONE, ZEL_BAD_ARG);
    customer[sizeof customer - 1] = '\0';
    // PFM_ERR_NONE and an empty name both mean no customer, and the base URL is then used alone.
    const bool has_customer = dc_status == 0 && customer[0] != '\0';

    std::string text = zel_valid(base_url) ? base_url : "";
    if (has_customer) {
        const std::string name = zel_rest_local_to_utf8_text(customer);
        text += "?customerName=";
        // Encoded after the change to UTF-8, so reserved characters stay inside the value: A&B
        // becomes A%26B, where a bare ampersand would start another parameter.
        text += QByteArray::fromStdString(name).toPercentEncoding().toStdString();
    }
    // A cut would name another customer: refuse instead.
    ZEL_CHECK(text.size() <= kUrlBound, ZEL_BAD_ARG);
    *url = PFM_STRDUP(text.c_str());
    ZEL_CHECK(*url != nullptr, 2);
    return 0;
}

// Fills the record, sends it and decodes the answer into a buffer that the caller owns.
int zel_wsa_rest_raw_request(KdrRequestRecord *kdr_rqst, char **reply, int *reply_len)
{
    ZEL_CHECK(zel_valid(kdr_rqst), ZEL_BAD_ARG);
    ZEL_CHECK(zel_valid(reply), ZEL_BAD_ARG);
    ZEL_CHECK(zel_valid(reply_len), ZEL_BAD_ARG);
    if (zel_flags.offline)
        return 0;
    // Set up before the fill, so the strings of a partly filled record are released on an early
    // return as well.
    KdrRecordRelease release_record(kdr_rqst);
    ZEL_PASS(zel_wsa_fill_rest_request(kdr_rqst));
    ZEL_PASS(zel_rest_raw_request(kdr_rqst));
    const int status =
        zel_wsa_decode_reply(kdr_rqst->reply, kdr_rqst->reply_size, reply, reply_len);
    // zel_wsa_release_rest_request does not free the reply, so it is done here. The decoding
    // status is tested only afterwards, so that a failure does not skip this step.
    release(kdr_rqst->reply);
    kdr_rqst->reply_size = 0;
    ZEL_PASS(status);
    return 0;
}

// Frees the strings set by zel_wsa_fill_rest_request and sets them to null. The reply and the part
// list are left alone. An invalid record is ignored, and the result is always 0.
int zel_wsa_release_rest_request(KdrRequestRecord *kdr_rqst)
{
    if (!zel_valid(kdr_rqst))
        return 0;
    release(kdr_rqst->format);
    release(kdr_rqst->url);
    release(kdr_rqst->user_id);
    release(kdr_rqst->password);
    release(kdr_rqst->version);
    release(kdr_rqst->version_kdr);
    release(kdr_rqst->transport_version);
    release(kdr_rqst->time_stamp);
    release(kdr_rqst->name);
    release(kdr_rqst->userName);
    return 0;
}

}  // extern "C"
