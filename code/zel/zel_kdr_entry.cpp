// REST entry points and the part-key reader.
#include "zel_kdr_entry.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include <QIODevice>
#include <QXmlStreamReader>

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
    // The request receives only the address of parser, so the parser must live until the run is
    // over; the callers keep it as a local.
    Request request(kdr_rqst, &parser);
    ZEL_PASS(zel_rest_run(&request, result));
    return 0;
}

void reset_flag(char *flag)
{
    // Clearing the flag before the request means that a failed call cannot leave an old value
    // looking like an answer.
    if (zel_valid(flag))
        *flag = 0;
}

// Attribute value as the document's UTF-8, cut on a whole character to a
// PartKey field (64 bytes); false when it had to be cut.
bool store_key_text(char *field, std::size_t size, QStringView value, const char *condition)
{
    const QByteArray utf8 = value.toUtf8();
    const std::string text(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    std::size_t n = text.size();
    // One byte of the field is kept for the closing zero.
    const bool fits = n <= size - 1;
    if (!fits) {
        zel_wsa_internal_failure(condition, __FILE__, __LINE__);
        // A cut at a fixed byte could split a character of several bytes and leave invalid UTF-8,
        // so the length is moved to a character boundary.
        n = zel_rest_utf8_cut(text, size - 1);
    }
    std::memcpy(field, text.data(), n);
    field[n] = '\0';
    return fits;
}

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// True when the XML declaration names no encoding, or one in which a blank
// and '<' are the ASCII bytes and no other character uses them. A document
// with the byte order mark of UTF-16 (or UTF-32) is not such a document,
// whatever its declaration says.
bool ascii_compatible(const char *text, std::size_t length)
{
    // In UTF-16 a blank is two bytes, so dropping single blank bytes would shift every later pair.
    // The mark is tested first because it outweighs the declaration.
    if (length >= 2 && ((text[0] == '\xFF' && text[1] == '\xFE') ||
                        (text[0] == '\xFE' && text[1] == '\xFF')))
        return false;
    const std::string head(text, std::min<std::size_t>(length, 200));
    if (head.rfind("<?xml", 0) != 0)
        return true;
    const std::size_t end = head.find("?>");
    const std::size_t at = head.find("encoding");
    // The word counts only inside the declaration; after "?>" it belongs to the content. A
    // declaration that names no encoding means UTF-8 here, as any other encoding without a mark
    // would need naming.
    if (at == std::string::npos || (end != std::string::npos && at > end))
        return true;
    const std::size_t quote = head.find_first_of("\"'", at);
    if (quote == std::string::npos)
        return false;
    // The name ends at the same kind of quote that opened it: encoding="UTF-8" gives "utf-8" after
    // lowering. Without a closing quote the rest of head is taken, which then matches none of the
    // names.
    std::string name = head.substr(quote + 1, head.find(head[quote], quote + 1) - quote - 1);
    for (char &c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // An encoding outside this list is no error; its text just reaches the reader without any
    // shortening.
    return name == "utf-8" || name == "utf8" || name == "us-ascii" || name == "ascii" ||
           name.rfind("iso-8859-", 0) == 0;
}

// The status text as the XML reader's device, without a copy. A run of blanks
// just before a '<' comes out as its first blank: such a run is character
// data between markup (a '<' cannot stand in an attribute value) and the
// reader would hold it whole, however long.
class StatusTextDevice : public QIODevice {
public:
    // Only pointers are kept, so the text must stay alive and unchanged for as long as the device
    // is read.
    StatusTextDevice(const char *text, std::size_t length, bool collapse)
        : next_(text), end_(text + length), collapse_(collapse)
    {
    }
    // The bytes delivered can be fewer than those in the text, so positions do not correspond and
    // reading goes forward only.
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override
    {
        // This is an upper limit, since shortened runs deliver less than the remaining input.
        return static_cast<qint64>(end_ - next_) + QIODevice::bytesAvailable();
    }

protected:
    qint64 readData(char *out, qint64 max) override
    {
        qint64 n = 0;
        while (n < max && next_ < end_) {
            if (next_ < verbatim_end_ || !collapse_) {
                const char *stop = collapse_ ? verbatim_end_ : end_;
                // The copy stops at the room left in out; next_ and verbatim_end_ are members, so
                // the following call continues at the same point.
                const qint64 k = std::min<qint64>(max - n, stop - next_);
                std::memcpy(out + n, next_, static_cast<std::size_t>(k));
                n += k;
                next_ += k;
                continue;
            }
            if (!is_blank(*next_)) {
                out[n++] = *next_++;
                continue;
            }
            const char *run_end = next_;
            // The search for the end of the run looks ahead in the whole text, not just in what
            // fits into out. A run therefore gets the same treatment wherever the reader's blocks
            // happen to end.
            while (run_end < end_ && is_blank(*run_end))
                ++run_end;
            // Six blanks between "<a>" and "<b>" come out as one, giving "<a> <b>". The first
            // blank is kept as it is, so a run starting with a newline leaves a newline.
            if (run_end < end_ && *run_end == '<') {
                out[n++] = *next_;
                next_ = run_end;
            } else {
                // A run before other text, as in "a   b", or at the end of the document may matter
                // and stays whole. Remembering its end lets the copying branch take it in one go,
                // without searching the same blanks again.
                verbatim_end_ = run_end;
            }
        }
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    const char *next_;
    const char *end_;
    const char *verbatim_end_ = nullptr;  // bytes up to here go out unchanged
    bool collapse_;
};

}  // namespace

extern "C" {

int zel_rest_bom_validation(KdrRequestRecord *kdr_rqst, BomValidationResult *result)
{
    const PartList *list = zel_valid(kdr_rqst) ? kdr_rqst->part_list : nullptr;
    // The parser is given the number of parts in the request as its capacity, or 0 when there is
    // no list.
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
    // This sends the same kind of request as zel_rest_content_creation, but reads the reply as a
    // yes or no instead of a text.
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
    // Other types are refused before anything is sent. Both body classes test the type again and
    // would write nothing if it did not match.
    ZEL_CHECK(kdr_rqst->type == KDR_TEMPORARY_BY_PACKAGE, KDR_BAD_ARG);
    ZEL_PASS(run_typed<CreateTemporaryByPackage>(kdr_rqst, parser, flag));
    return 0;
}

int zel_rest_raw_request(KdrRequestRecord *kdr_rqst)
{
    ZEL_CHECK(zel_valid(kdr_rqst), KDR_BAD_ARG);
    // There is no parser, because the reply is handed over as it arrived.
    KdrRequest request(kdr_rqst, nullptr);
    char *reply = nullptr;
    int length = 0;
    char received = 0;
    ZEL_PASS(zel_rest_execute(&request, &reply, &length, &received));
    // The record takes over the pointer itself, not a copy, and is changed only after the request
    // has succeeded.
    kdr_rqst->reply = reply;
    kdr_rqst->reply_size = length;
    return 0;
}

int zel_rest_bom_validation_json(KdrRequestRecord *kdr_rqst, char **json, int *size)
{
    ZEL_CHECK(zel_valid(json), KDR_BAD_ARG);
    ZEL_CHECK(zel_valid(size), KDR_BAD_ARG);
    BomValidationRequest request(kdr_rqst, nullptr);
    // The body is built but not sent, so the caller gets the same JSON that
    // zel_rest_bom_validation would post.
    request.rebuildBody();
    // The body belongs to the local request and goes away with it, so the caller needs a copy of
    // its own.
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

int zel_rest_scan_part_keys(const char *status_text, size_t length, int *location_ids,
                            const char **location_names, int location_count,
                            KdrRequestRecord *kdr_rqst, PartKeyScan *scan)
{
    ZEL_CHECK(zel_valid(status_text), KDR_BAD_ARG);
    ZEL_CHECK(zel_valid(kdr_rqst), KDR_BAD_ARG);
    ZEL_CHECK(zel_valid(scan), KDR_BAD_ARG);
    ZEL_CHECK(zel_valid(location_ids), KDR_BAD_ARG);
    ZEL_CHECK(zel_valid(location_names), KDR_BAD_ARG);
    ZEL_CHECK(location_count >= 1, KDR_BAD_ARG);
    // On entry n_keys is the room in the array. Zero is allowed, even without an array: the call
    // then only counts, and the caller can allocate that many keys and scan again.
    const int capacity = kdr_rqst->parts_keys.n_keys;
    ZEL_CHECK(capacity <= 0 || zel_valid(kdr_rqst->parts_keys.keys), KDR_BAD_ARG);
    *scan = PartKeyScan{0, 0, 0};

    // The names are converted once, before the loop, to be comparable with the document's text. An
    // invalid pointer becomes a null string, which the search below passes over, so the indexes
    // still match location_ids.
    std::vector<QString> names;
    for (int i = 0; i < location_count; ++i)
        names.push_back(zel_valid(location_names[i])
                            ? QString::fromStdString(zel_rest_local_to_utf8_text(location_names[i]))
                            : QString());

    StatusTextDevice device(status_text, length, ascii_compatible(status_text, length));
    device.open(QIODevice::ReadOnly);
    QXmlStreamReader xml(&device);
    // Names are compared as written, prefix included, and a prefix without a declaration does not
    // stop the reading.
    xml.setNamespaceProcessing(false);

    // The document element holds a container (its first child element), the
    // container the entries: its first child element and the following ones
    // of the same tag.
    int depth = 0;
    bool container_seen = false, in_container = false;
    QString tag;
    int c = 0, cut = 0;
    const QString missing = QStringLiteral("N/A");
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            // depth still includes the element being closed, so 2 here means that the container
            // ends. The count goes down only afterwards.
            if (depth == 2)
                in_container = false;
            --depth;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        // The document element gets depth 1, the container 2 and its entries 3. Deeper elements
        // are counted too, or their end tags would upset the depth.
        if (++depth > kZelMaxReplyDepth) {
            pfm__log_write("ERROR", "Part status document nests deeper than %d levels; refused",
                           kZelMaxReplyDepth);
            // Keys stored before the refusal are wiped, so no partial result remains. c can exceed
            // capacity, hence the smaller of the two.
            if (capacity > 0)
                std::memset(kdr_rqst->parts_keys.keys, 0,
                            sizeof(PartKey) * static_cast<std::size_t>(std::min(c, capacity)));
            return KDR_BAD_ARG;
        }
        // container_seen stays set, so a second child of the document element is never taken for
        // the container.
        if (depth == 2 && !container_seen) {
            container_seen = in_container = true;
            continue;
        }
        if (depth != 3 || !in_container)
            continue;
        // The first entry fixes the tag; entries of the container with another tag are ignored.
        if (tag.isNull())
            tag = xml.qualifiedName().toString();
        else if (xml.qualifiedName() != tag)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        const auto value = [&](const char *name) {
            const QString n = QString::fromLatin1(name);
            // A missing attribute is given the text "N/A", so the one comparison below rejects
            // both absent and unavailable values. An empty attribute passes. The views point into
            // attributes or missing, which therefore have to outlive them.
            return attributes.hasAttribute(n) ? attributes.value(n) : QStringView(missing);
        };
        const QStringView mpn = value("mpn"), mcode = value("mcode"),
                          location = value("location");
        if (mpn == missing || mcode == missing || location == missing)
            continue;
        // Entries beyond the room are counted but not stored. With room for 2 and 5 usable
        // entries, two keys are filled and the count is 5, so the caller can tell that the array
        // was too small.
        if (c < capacity) {
            PartKey &key = kdr_rqst->parts_keys.keys[c];
            bool whole = store_key_text(key.mcode, sizeof key.mcode, mcode, "strlen(mcode) <= 64");
            // The plain &= calls store_key_text even after an earlier field was cut; with && the
            // remaining fields would stay unfilled.
            whole &= store_key_text(key.mpn, sizeof key.mpn, mpn, "strlen(mpn) <= 64");
            whole &= store_key_text(key.location, sizeof key.location, location,
                                    "strlen(location) <= 64");
            // This counts keys, not fields: a key with two shortened texts adds one.
            if (!whole)
                ++cut;
            // The id stays 0 when no name matches, and the first match wins if names repeat. The
            // comparison uses the full location from the document, not the possibly shortened copy
            // in the key.
            key.location_id = 0;
            for (int i = 0; i < location_count; ++i) {
                if (!names[static_cast<std::size_t>(i)].isNull() &&
                    names[static_cast<std::size_t>(i)] == location) {
                    key.location_id = location_ids[i];
                    break;
                }
            }
        }
        ++c;
    }
    // A document that cannot be read is not reported as an error code. The caller recognises it by
    // the second member of scan, which stays 0 here and becomes 1 only after a complete reading.
    if (xml.hasError()) {
        // as though nothing had been read
        if (capacity > 0)
            std::memset(kdr_rqst->parts_keys.keys, 0,
                        sizeof(PartKey) * static_cast<std::size_t>(std::min(c, capacity)));
        return 0;
    }
    *scan = PartKeyScan{c, 1, cut};
    return 0;
}

int zel_rest_part_keys_from_xml(const char *status_text, int *location_ids,
                                const char **location_names, int location_count,
                                KdrRequestRecord *kdr_rqst, int *count)
{
    ZEL_CHECK(zel_valid(status_text), KDR_BAD_ARG);
    ZEL_CHECK(zel_valid(count), KDR_BAD_ARG);
    *count = 0;
    PartKeyScan scan{0, 0, 0};
    // The text must end with a zero, as its length is measured here. Of the scan only the count is
    // passed on, so an unreadable document looks like one without parts, and the count may exceed
    // n_keys.
    ZEL_PASS(zel_rest_scan_part_keys(status_text, std::strlen(status_text), location_ids,
                                     location_names, location_count, kdr_rqst, &scan));
    *count = scan.count;
    return 0;
}

}  // extern "C"
