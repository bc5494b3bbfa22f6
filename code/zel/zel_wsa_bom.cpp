// BOM validation (SOAP in the direct mode, REST in the normal mode), CPN
// lookup and whether CPN lookup is in use.
#include <cstring>

#include "zel_kdr_entry.h"
#include "zel_kdr_record.h"
#include "zel_reply_bounds.h"
#include "zel_wsa_internal.h"

namespace {

constexpr int kBomValidationCall = 22;

KdrRequestRecord zero_record(int type)
{
    KdrRequestRecord rec;
    std::memset(&rec, 0, sizeof rec);
    rec.type = type;
    return rec;
}

// Replaces a fill string with a new copy of text; 2 when the copy fails.
int replace_text(char *&field, const char *text)
{
    PFM_FREE(field);
    field = PFM_STRDUP(text);
    ZEL_CHECK(field != nullptr, 2);
    return 0;
}

// Releases a platform buffer when the road ends.
struct BufferGuard {
    char *&buffer;
    ~BufferGuard()
    {
        PFM_FREE(buffer);
        buffer = nullptr;
    }
};

}  // namespace

int zel_wsa_bom_validation_call(const char *json, int json_size, char **reply, int *reply_len)
{
    ZEL_CHECK(zel_valid(json) && zel_valid(reply) && zel_valid(reply_len), ZEL_BAD_ARG);
    ZEL_CHECK(json_size >= 0, ZEL_BAD_ARG);
    PFM_FREE(*reply);
    *reply = nullptr;
    *reply_len = 0;
    ZEL_PASS(zel_wsa_connection_precondition());
    zel_wsa_clear_raw_reply();
    ZelSoapCall call;
    call.rd = zel_wsa_descriptor_for(kBomValidationCall);
    call.payload = {reinterpret_cast<const unsigned char *>(json), json_size};
    ZelSoapFrame frame;
    ZEL_PASS(frame.run(kBomValidationCall, call));
    // the reply goes to the JSON reader: it is inflated no further than its bound
    ZEL_PASS(zel_wsa_decode_reply(call.return_bytes.data, call.return_bytes.size, reply,
                                  reply_len, kZelMaxJsonReplyBytes));
    return ZEL_OK;
}

int zel_wsa_bom_validation_direct(PartList *list, BomValidationResult *resp)
{
    if (zel_flags.offline)
        return ZEL_OK;
    KdrRequestRecord rec = zero_record(KDR_BOM_VALIDATION);
    rec.part_list = list;
    char *json = nullptr;
    int json_size = 0;
    BufferGuard json_guard{json};
    ZEL_PASS(zel_rest_bom_validation_json(&rec, &json, &json_size));
    char *reply = nullptr;
    int reply_len = 0;
    BufferGuard reply_guard{reply};
    ZEL_PASS(zel_wsa_bom_validation_call(json, json_size, &reply, &reply_len));
    // a reply without data is the empty reply text, refused as the REST road
    // refuses an empty body
    ZEL_PASS(zel_rest_parse_bom_validation(reply != nullptr ? reply : "", resp,
                                           zel_valid(list) ? list->count : 0));
    return ZEL_OK;
}

int zel_wsa_bom_validation_rest(PartList *list, BomValidationResult *resp)
{
    if (zel_flags.offline)
        return ZEL_OK;
    KdrRequestRecord rec = zero_record(KDR_BOM_VALIDATION);
    KdrRecordRelease release(&rec);
    ZEL_PASS(zel_wsa_fill_rest_request(&rec));
    rec.part_list = list;
    ZEL_PASS(zel_rest_bom_validation(&rec, resp));
    return ZEL_OK;
}

extern "C" {

int zel__wsa_bom_validation(PartList *list, BomValidationResult *resp)
{
    if (!zel_valid(list))
        return ZEL_OK;
    if (zel_flags.direct_connection)
        ZEL_PASS(zel_wsa_bom_validation_direct(list, resp));
    else
        ZEL_PASS(zel_wsa_bom_validation_rest(list, resp));
    return ZEL_OK;
}

int zel__wsa_get_parts_by_cpn(char **names_list, int size, CpnResult *resp)
{
    ZEL_CHECK(zel_valid(names_list) && size >= 1, ZEL_BAD_ARG);
    if (zel_flags.offline)
        return ZEL_OK;
    KdrRequestRecord rec = zero_record(KDR_PARTS_BY_CPN);
    KdrRecordRelease release(&rec);
    ZEL_PASS(zel_wsa_fill_rest_request(&rec));
    rec.cpn_count = size;
    rec.cpns = names_list;
    ZEL_PASS(replace_text(rec.version, "5.2.0"));
    ZEL_PASS(replace_text(rec.name, "KDR"));
    ZEL_PASS(zel_rest_get_parts_by_cpn(&rec, resp));
    return ZEL_OK;
}

int zel__wsa_get_parts_by_cpn_inuse(int *parts_by_cpn_inuse)
{
    ZEL_CHECK(zel_valid(parts_by_cpn_inuse), ZEL_BAD_ARG);
    *parts_by_cpn_inuse = 2;
    if (zel_flags.offline)
        return ZEL_OK;
    char *version = nullptr;
    const int version_status = zel_wsa_get_version_call(&version, 0);
    PFM_FREE(version);
    if (version_status != ZEL_OK)
        return ZEL_OK;
    if (zel_flags.direct_connection) {
        *parts_by_cpn_inuse = 0;
        return ZEL_OK;
    }
    // Until the server answers, the output stays 2 (not determined).
    KdrRequestRecord rec = zero_record(KDR_CPN_IN_USE);
    KdrRecordRelease release(&rec);
    ZEL_PASS(zel_wsa_fill_rest_request(&rec));
    ZEL_PASS(replace_text(rec.version, "5.2.0"));
    ZEL_PASS(replace_text(rec.name, "KDR"));
    char in_use = 0;
    ZEL_PASS(zel_rest_get_parts_by_cpn_inuse(&rec, &in_use));
    *parts_by_cpn_inuse = in_use ? 1 : 0;
    return ZEL_OK;
}

}  // extern "C"
