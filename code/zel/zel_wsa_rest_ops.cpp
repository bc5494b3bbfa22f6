// Operations served by the REST interface alone: temporary parts by part and
// by package, content creation, the credit link, the credentials check, and
// the local-text conversion.
#include <cstring>
#include <string>

#include "zel_kdr_entry.h"
#include "zel_kdr_record.h"
#include "zel_kdr_text.h"
#include "zel_wsa_internal.h"

namespace {

// Zeroing makes the string pointers null, so the record can be released at any point, even before
// it is filled.
KdrRequestRecord zero_record(int type)
{
    KdrRequestRecord rec;
    std::memset(&rec, 0, sizeof rec);
    rec.type = type;
    return rec;
}

// Copies text into a 65-byte field of the request record; a longer text is
// logged as an internal failure and cut on a whole character.
void copy_field(char (&field)[65], const char *text, const char *condition)
{
    const std::string value = text;
    std::size_t n = value.size();
    // A field takes 64 bytes and the terminator. If a two-byte character lies across bytes 64 and
    // 65, the cut falls before it and n becomes 63.
    if (n > sizeof field - 1) {
        zel_wsa_internal_failure(condition, __FILE__, __LINE__);
        n = zel_rest_local_cut(value, sizeof field - 1);
    }
    std::memcpy(field, value.data(), n);
    field[n] = '\0';
}

// The temporary-part road of types 26 and 27.
int rest_temporary(KdrRequestRecord *rec, char *reply_ok)
{
    // Offline is a success with nothing sent; reply_ok keeps the 0 that the callers have set.
    if (zel_flags.offline)
        return ZEL_OK;
    // The caller's record is released here when the road ends, so the callers need no guard of
    // their own.
    KdrRecordRelease release(rec);
    ZEL_PASS(zel_wsa_fill_rest_request(rec));
    // The fill has put the descriptor's version here; these requests send a fixed one instead. The
    // old copy has to be freed first, as the assignment would lose it.
    PFM_FREE(rec->version);
    rec->version = PFM_STRDUP("5.2.0");
    ZEL_CHECK(rec->version != nullptr, 2);
    ZEL_PASS(zel_rest_create_temporary(rec, reply_ok));
    return ZEL_OK;
}

}  // namespace

extern "C" {

// ZEL_OK alone does not mean that the part was created: offline it comes with *reply_ok at 0, so
// test both.
int zel__wsa_get_temporary_by_part(const char *mcode, const char *mpn, const char *mcode_existing,
                                   const char *mpn_existing, char *reply_ok)
{
    ZEL_CHECK(zel_valid(reply_ok), ZEL_BAD_ARG);
    // a stale 1 must never read as success
    *reply_ok = 0;
    ZEL_CHECK(zel_valid(mcode) && zel_valid(mpn), ZEL_BAD_ARG);
    ZEL_CHECK(zel_valid(mcode_existing) && zel_valid(mpn_existing), ZEL_BAD_ARG);
    KdrRequestRecord rec = zero_record(KDR_TEMPORARY_BY_PART);
    copy_field(rec.temp_by_part.mcode_new, mcode, "strlen(mcode) <= 64");
    copy_field(rec.temp_by_part.mpn_new, mpn, "strlen(mpn) <= 64");
    copy_field(rec.temp_by_part.mcode_exist, mcode_existing, "strlen(mcode_existing) <= 64");
    copy_field(rec.temp_by_part.mpn_exist, mpn_existing, "strlen(mpn_existing) <= 64");
    ZEL_PASS(rest_temporary(&rec, reply_ok));
    return ZEL_OK;
}

// Looks up the GUID for the package name first, since the request carries the GUID and not the
// name. A failed lookup ends the call before a record is built.
int zel__wsa_get_temporary_by_package(const char *mcode, const char *mpn, const char *package,
                                      char *reply_ok)
{
    ZEL_CHECK(zel_valid(reply_ok), ZEL_BAD_ARG);
    ZEL_CHECK(zel_valid(mcode) && zel_valid(mpn), ZEL_BAD_ARG);
    ZEL_CHECK(zel_valid(package), ZEL_BAD_ARG);
    *reply_ok = 0;
    char guid[ZEL_PACKAGE_GUID_SIZE] = {0};
    char found = 0;
    ZEL_PASS(zel_wsa_package_guid_by_name(package, guid, sizeof guid, ZEL_PACKAGE_NOT_FOUND,
                                          &found));
    if (!found)
        return ZEL_OK;  // offline: nothing looked up, nothing sent
    KdrRequestRecord rec = zero_record(KDR_TEMPORARY_BY_PACKAGE);
    copy_field(rec.temp_by_package.mcode_new, mcode, "strlen(mcode) <= 64");
    copy_field(rec.temp_by_package.mpn_new, mpn, "strlen(mpn) <= 64");
    copy_field(rec.temp_by_package.package, guid, "strlen(guid) <= 64");
    ZEL_PASS(rest_temporary(&rec, reply_ok));
    return ZEL_OK;
}

// The list is only referenced by the record, not copied, so it must stay valid during the call and
// remains the caller's.
int zel__wsa_content_creation(PartList *list, char **reply)
{
    if (zel_flags.offline)
        return ZEL_OK;
    KdrRequestRecord rec = zero_record(KDR_CONTENT_CREATION);
    KdrRecordRelease release(&rec);
    ZEL_PASS(zel_wsa_fill_rest_request(&rec));
    rec.part_list = list;
    ZEL_PASS(zel_rest_content_creation(&rec, reply));
    return ZEL_OK;
}

// Uses the same call as content creation; the record type makes the difference, as it selects the
// credit link URL.
int zel__wsa_content_creation_credit_status(char **url)
{
    ZEL_CHECK(zel_valid(url), ZEL_BAD_ARG);
    *url = nullptr;
    if (zel_flags.offline)
        return ZEL_OK;
    KdrRequestRecord rec = zero_record(KDR_CREDIT_LINK);
    KdrRecordRelease release(&rec);
    ZEL_PASS(zel_wsa_fill_rest_request(&rec));
    const int status = zel_rest_content_creation(&rec, url);
    // Frees any text left by a failed call, so the caller gets either a link to own with ZEL_OK,
    // or null with an error.
    if (status != 0) {
        PFM_FREE(*url);
        *url = nullptr;
    }
    ZEL_PASS(status);
    return ZEL_OK;
}

// Offline gives ZEL_OK with *reply_ok at 0, so the status alone does not show that the credentials
// were accepted.
int zel__wsa_check_credentials(char *reply_ok)
{
    // a stale 1 must never read as success
    if (zel_valid(reply_ok))
        *reply_ok = 0;
    if (zel_flags.offline)
        return ZEL_OK;
    KdrRequestRecord rec = zero_record(KDR_CHECK_CREDENTIALS);
    KdrRecordRelease release(&rec);
    ZEL_PASS(zel_wsa_fill_rest_request(&rec));
    ZEL_PASS(zel_rest_check_credentials(&rec, reply_ok));
    return ZEL_OK;
}

// Passes on the status of the conversion. It needs neither the connection settings nor the
// service, so it works offline as well.
int zel__wsa_handleNonAscii(const char *str, char *utf8CharStr, int len)
{
    ZEL_PASS(zel_rest_to_utf8(str, utf8CharStr, len));
    return ZEL_OK;
}

}  // extern "C"
