// REST entry points and the part-key reader.
#include "zel_kdr_entry.h"

#include <cstring>
#include <string>

#include <QDomDocument>
#include <QDomElement>

#include "zel_kdr_bodies.h"
#include "zel_kdr_text.h"
#include "zel_proc_parsers.h"
#include "zel_reply_bounds.h"
#include "zel_wsa_internal.h"

namespace {

// Runs one typed request with its parser; a failure is logged.
template <class Request>
int run_typed(KdrRequestRecord *kdr_rqst, ParserBase &parser, void *result)
{
    Request request(kdr_rqst, &parser);
    ZEL_PASS(zel_rest_run(&request, result));
    return 0;
}

void reset_flag(char *flag)
{
    if (zel_valid(flag))
        *flag = 0;
}

// Attribute value as local text cut to a PartKey field (64 bytes).
void store_key_text(char *field, std::size_t size, const QString &value, const char *condition)
{
    const std::string local = zel_rest_utf8_to_local(value.toStdString());
    std::size_t n = local.size();
    if (n > size - 1) {
        zel_wsa_internal_failure(condition, __FILE__, __LINE__);
        n = zel_rest_local_cut(local, size - 1);
    }
    std::memcpy(field, local.data(), n);
    field[n] = '\0';
}

}  // namespace

extern "C" {

int zel_rest_bom_validation(KdrRequestRecord *kdr_rqst, BomValidationResult *result)
{
    const PartList *list = zel_valid(kdr_rqst) ? kdr_rqst->part_list : nullptr;
    PartValidationTree parser(zel_valid(list) ? list->count : 0);
    ZEL_PASS(run_typed<BomValidationRequest>(kdr_rqst, parser, result));
    return 0;
}

int zel_rest_get_parts_by_cpn(KdrRequestRecord *kdr_rqst, CpnResult *result)
{
    CpnBasedTree parser;
    ZEL_PASS(run_typed<GetPartsByCpnRequest>(kdr_rqst, parser, result));
    return 0;
}

int zel_rest_get_parts_by_cpn_inuse(KdrRequestRecord *kdr_rqst, char *flag)
{
    BooleanResponse parser;
    ZEL_PASS(run_typed<OptionsRequest>(kdr_rqst, parser, flag));
    return 0;
}

int zel_rest_upload_local_aliases(KdrRequestRecord *kdr_rqst, char *flag)
{
    reset_flag(flag);
    BooleanResponse parser;
    ZEL_PASS(run_typed<UploadAliasesRequest>(kdr_rqst, parser, flag));
    return 0;
}

int zel_rest_check_credentials(KdrRequestRecord *kdr_rqst, char *flag)
{
    reset_flag(flag);
    BooleanResponse parser;
    ZEL_PASS(run_typed<ContentCreationRequest>(kdr_rqst, parser, flag));
    return 0;
}

int zel_rest_content_creation(KdrRequestRecord *kdr_rqst, char **text)
{
    ZEL_CHECK(zel_valid(kdr_rqst), KDR_BAD_ARG);
    StringResponse parser;
    ZEL_PASS(run_typed<ContentCreationRequest>(kdr_rqst, parser, text));
    return 0;
}

int zel_rest_create_temporary(KdrRequestRecord *kdr_rqst, char *flag)
{
    ZEL_CHECK(zel_valid(kdr_rqst), KDR_BAD_ARG);
    BooleanResponse parser;
    if (kdr_rqst->type == KDR_TEMPORARY_BY_PART) {
        ZEL_PASS(run_typed<CreateTemporaryByPart>(kdr_rqst, parser, flag));
        return 0;
    }
    ZEL_CHECK(kdr_rqst->type == KDR_TEMPORARY_BY_PACKAGE, KDR_BAD_ARG);
    ZEL_PASS(run_typed<CreateTemporaryByPackage>(kdr_rqst, parser, flag));
    return 0;
}

int zel_rest_raw_request(KdrRequestRecord *kdr_rqst)
{
    ZEL_CHECK(zel_valid(kdr_rqst), KDR_BAD_ARG);
    KdrRequest request(kdr_rqst, nullptr);
    char *reply = nullptr;
    int length = 0;
    char received = 0;
    ZEL_PASS(zel_rest_execute(&request, &reply, &length, &received));
    kdr_rqst->reply = reply;
    kdr_rqst->reply_size = length;
    return 0;
}

int zel_rest_bom_validation_json(KdrRequestRecord *kdr_rqst, char **json, int *size)
{
    ZEL_CHECK(zel_valid(json), KDR_BAD_ARG);
    ZEL_CHECK(zel_valid(size), KDR_BAD_ARG);
    BomValidationRequest request(kdr_rqst, nullptr);
    request.rebuildBody();
    char *copy = PFM_STRDUP(request.body().constData());
    ZEL_CHECK(copy != nullptr, KDR_PARSE_NO_MEMORY);
    *json = copy;
    *size = static_cast<int>(request.body().size());
    return 0;
}

int zel_rest_parse_bom_validation(const char *reply, BomValidationResult *result, int capacity)
{
    PartValidationTree parser(capacity);
    ZEL_PASS(parser.parse(reply, result));
    return 0;
}

int zel_rest_part_keys_from_xml(const char *status_text, int *location_ids,
                                const char **location_names, int location_count,
                                KdrRequestRecord *kdr_rqst, int *count)
{
    ZEL_CHECK(zel_valid(status_text), KDR_BAD_ARG);
    ZEL_CHECK(zel_valid(kdr_rqst), KDR_BAD_ARG);
    ZEL_CHECK(zel_valid(count), KDR_BAD_ARG);
    ZEL_CHECK(zel_valid(location_ids), KDR_BAD_ARG);
    ZEL_CHECK(zel_valid(location_names), KDR_BAD_ARG);
    ZEL_CHECK(location_count >= 1, KDR_BAD_ARG);
    const int capacity = kdr_rqst->parts_keys.n_keys;
    ZEL_CHECK(capacity <= 0 || zel_valid(kdr_rqst->parts_keys.keys), KDR_BAD_ARG);
    *count = 0;

    const std::size_t length = std::strlen(status_text);
    if (!zel_xml_depth_within(status_text, length, kZelMaxReplyDepth)) {
        pfm__log_write("ERROR", "Part status document nests deeper than %d levels; refused",
                       kZelMaxReplyDepth);
        return KDR_BAD_ARG;
    }
    QDomDocument document;
    if (!document.setContent(QByteArray(status_text, static_cast<qsizetype>(length))))
        return 0;

    // The document element holds a container, the container the entries.
    const QDomElement first =
        document.documentElement().firstChildElement().firstChildElement();
    const QString tag = first.tagName();
    const QString missing = QStringLiteral("N/A");
    int c = 0;
    for (QDomElement entry = first; !entry.isNull(); entry = entry.nextSiblingElement(tag)) {
        const QString mpn = entry.attribute(QStringLiteral("mpn"), missing);
        const QString mcode = entry.attribute(QStringLiteral("mcode"), missing);
        const QString location = entry.attribute(QStringLiteral("location"), missing);
        if (mpn == missing || mcode == missing || location == missing)
            continue;
        if (c < capacity) {
            PartKey &key = kdr_rqst->parts_keys.keys[c];
            store_key_text(key.mcode, sizeof key.mcode, mcode, "strlen(mcode) <= 64");
            store_key_text(key.mpn, sizeof key.mpn, mpn, "strlen(mpn) <= 64");
            store_key_text(key.location, sizeof key.location, location,
                           "strlen(location) <= 64");
            key.location_id = 0;
            for (int i = 0; i < location_count; ++i) {
                if (zel_valid(location_names[i]) &&
                    QString::fromStdString(zel_rest_local_to_utf8_text(location_names[i])) ==
                        location) {
                    key.location_id = location_ids[i];
                    break;
                }
            }
        }
        ++c;
    }
    *count = c;
    return 0;
}

}  // extern "C"
