// JSON bodies of the REST requests and the field writers they are made of.
#include "zel_kdr_bodies.h"

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "zel_kdr_layout.h"
#include "zel_kdr_text.h"
#include "zel_wsa_internal.h"

namespace {

// Writes the JSON bodies of the REST requests into mBody from the record that the request holds.
// The field writers end in writeField, which adds the comma and the key and takes a value already
// in JSON form, so the caller's choice of first decides whether the commas are right. The base
// class builds four request types by a switch, and derived classes override buildBody for their
// own layouts. Nothing here empties mBody, so a build has to start with it empty.
constexpr int kStringBound = 512;

bool has_parts(const PartList *list)
{
    // The order matters: the list pointer is checked before its members are read.
    return zel_valid(list) && list->count > 0 && zel_valid(list->parts);
}

const char *or_default(const char *text, const char *fallback)
{
    return zel_empty(text) ? fallback : text;
}

}  // namespace

// ---- field writers ----

void KdrRequest::writeField(const std::string &value, bool first, const char *key)
{
    if (!first)
        mBody.append(',');
    mBody.append('"');
    mBody.append(zel_rest_escape_json(key).c_str());
    mBody.append("\":");
    // The value goes in unchanged, so strings must arrive with their quotes and already fit for
    // JSON. Only the key is escaped here.
    mBody.append(value.data(), static_cast<qsizetype>(value.size()));
}

void KdrRequest::writeString(const char *text, bool first, const char *key)
{
    // The buffer is one byte longer than the bound given to the conversion and starts zeroed,
    // which leaves room for a terminator.
    char converted[kStringBound + 1] = {0};
    zel_rest_to_utf8(text, converted, kStringBound);
    writeField(std::string("\"") + converted + "\"", first, key);
}

void KdrRequest::writeBool(bool flag, bool first, const char *key)
{
    writeField(flag ? "true" : "false", first, key);
}

void KdrRequest::writeInt(int value, bool first, const char *key)
{
    writeField(std::to_string(value), first, key);
}

bool KdrRequest::writeDouble(double value, bool first, const char *key)
{
    // JSON has no form for infinity or NaN. The test comes before writeField, so a refused value
    // leaves no comma or key behind, and the false result lets the caller drop fields that depend
    // on it.
    if (!std::isfinite(value)) {
        zel_wsa_internal_failure("std::isfinite(value)", __FILE__, __LINE__);
        return false;
    }
    char text[40];
    // to_chars ignores the locale, so the decimal sign is a point everywhere. Six significant
    // digits are kept: 1.23456789 becomes 1.23457. Even a negative number with a three-digit
    // exponent fits well within 40 characters.
    const auto result =
        std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6);
    writeField(std::string(text, result.ptr), first, key);
    return true;
}

void KdrRequest::writeTextOrNull(const char *json_text, bool first, const char *key)
{
    // A null pointer gives the bare word null, without quotes. Other text is only quoted, so the
    // caller must have escaped it.
    writeField(json_text ? std::string("\"") + json_text + "\"" : std::string("null"), first,
               key);
}

void KdrRequest::writeObjectField(const char *key, const char *inner_key, const char *text)
{
    char converted[kStringBound + 1] = {0};
    zel_rest_to_utf8(text, converted, kStringBound);
    // The value is a whole inner object, as in "manufacturer":{"mcode":"X"}. As first is fixed to
    // true, no comma is written, and a caller placing this after another field must append one.
    writeField(std::string("{\"") + zel_rest_escape_json(inner_key) + "\":\"" + converted + "\"}",
               true, key);
}

void KdrRequest::writeUtf8String(const char *utf8, bool first, const char *key)
{
    // This is for text that is already UTF-8: it is escaped but not converted, and kStringBound
    // does not apply. An invalid pointer gives an empty string.
    writeField("\"" + zel_rest_escape_json(zel_valid(utf8) ? utf8 : "") + "\"", first, key);
}

bool KdrRequest::writePartKey(int i, bool document_text)
{
    if (i < 0) {
        zel_wsa_internal_failure("i >= 0", __FILE__, __LINE__);
        return false;
    }
    // The checks stand before the first write, so on false the body is unchanged and the next
    // field is still the first of its object.
    if (!mRecord || !zel_valid(mRecord->parts_keys.keys) || i >= mRecord->parts_keys.n_keys) {
        zel_wsa_internal_failure("i < kdr_rqst->parts_keys.n_keys", __FILE__, __LINE__);
        return false;
    }
    const PartKey &key = mRecord->parts_keys.keys[i];
    // Keys read from a status document are stored as UTF-8, and converting them again would spoil
    // characters outside ASCII. Other keys take the converting path.
    if (document_text) {
        writeUtf8String(key.mpn, true, "mpn");
        writeUtf8String(key.mcode, false, "mcode");
    } else {
        writeString(key.mpn, true, "mpn");
        writeString(key.mcode, false, "mcode");
    }
    return true;
}

bool KdrRequest::writeLocation(int i)
{
    if (i < 0 || !mRecord || !zel_valid(mRecord->parts_keys.keys) ||
        i >= mRecord->parts_keys.n_keys) {
        zel_wsa_internal_failure("0 <= i < kdr_rqst->parts_keys.n_keys", __FILE__, __LINE__);
        return false;
    }
    const PartKey &key = mRecord->parts_keys.keys[i];
    // The leading comma means that this must follow another field inside an object that is still
    // open.
    mBody.append(",\"location\":{");
    writeInt(key.location_id, true, "id");
    writeUtf8String(key.location, false, "location");
    mBody.append('}');
    return true;
}

// ---- bodies written by the base class: types 4, 8, 12, 13 ----

void KdrRequest::buildBody()
{
    if (!mRecord)
        return;
    switch (mType) {
    case KDR_PARTS_GEOMETRY: {
        append("[");
        const int n = mRecord->parts_keys.n_keys;
        // A count without an array is reported, and the body becomes the empty array "[]".
        if (n > 0 && !zel_valid(mRecord->parts_keys.keys)) {
            zel_wsa_internal_failure("kdr_rqst->parts_keys.keys != NULL", __FILE__, __LINE__);
        } else {
            for (int i = 0; i < n; ++i) {
                append(i ? ",{" : "{");
                // the keys of the service's part-status document, as it sent them
                writePartKey(i, true);
                writeLocation(i);
                append("}");
            }
        }
        append("]");
        break;
    }
    case KDR_PACKAGES_BY_NAME: {
        const std::string names = zel_valid(mRecord->names) ? mRecord->names : "";
        // The names arrive as one comma-separated text. Each is turned into JSON text by itself,
        // before joinQuoted adds the quotes and commas between them.
        std::vector<std::string> parts = zel_rest_split(names, ",");
        for (std::string &part : parts)
            part = zel_rest_json_text(part.c_str());
        append("[");
        mBody.append(joinQuoted(parts).c_str());
        append("]");
        break;
    }
    case KDR_REMOTE_PART_SEARCH:
    case KDR_REMOTE_PART_SEARCH_FILTERS: {
        append("{");
        const bool key_written = writePartKey(0);
        // If the part key could not be written, maxResults becomes the first field and must go
        // without a comma; otherwise it follows mcode and needs one.
        writeInt(mRecord->maxResults, !key_written, "maxResults");
        writeTextOrNull(nullptr, false, "fields");
        const std::string filters = zel_rest_escape_filters(mRecord->body);
        // Empty filters are sent as null rather than as an empty string.
        writeTextOrNull(filters.empty() ? nullptr : filters.c_str(), false, "filtersXml");
        writeBool(false, false, "mcodeRegex");
        append("}");
        break;
    }
    default:
        break;
    }
}

// ---- typed requests ----

void BomValidationRequest::buildBody()
{
    append("[");
    const PartList *list = mRecord ? mRecord->part_list : nullptr;
    if (has_parts(list)) {
        bool written = false;
        for (int i = 0; i < list->count; ++i) {
            const PartRecord &part = list->parts[i];
            // Parts lacking an mpn or a manufacturer are left out, so the index cannot decide
            // about the comma. If part 0 is skipped, part 1 must open with "{" and not ",{";
            // written keeps track of that.
            if (part.mpn[0] == '\0' || part.manufacturer[0] == '\0')
                continue;
            append(written ? ",{" : "{");
            written = true;
            writeString(part.mpn, true, "mpn");
            // kdrMcode takes precedence and the manufacturer's text is the fallback, both under
            // the same key.
            writeString(part.kdrMcode[0] ? part.kdrMcode : part.manufacturer, false,
                        "manufacturer");
            if (part.cpn[0])
                writeString(part.cpn, false, "cpn");
            if (part.cadPackage[0])
                writeString(part.cadPackage, false, "cadPackage");
            // Tolerances are sent only along with their dimension: when bodyX is zero, negative or
            // refused by writeDouble, both of its tolerances are left out too. The same holds for
            // bodyY and pitch below.
            if (part.bodyX > 0 && writeDouble(part.bodyX, false, "bodyX")) {
                if (part.bodyXLowerTol > 0)
                    writeInt(part.bodyXLowerTol, false, "bodyXLowerTol");
                if (part.bodyXUpperTol > 0)
                    writeInt(part.bodyXUpperTol, false, "bodyXUpperTol");
            }
            if (part.bodyY > 0 && writeDouble(part.bodyY, false, "bodyY")) {
                if (part.bodyYLowerTol > 0)
                    writeInt(part.bodyYLowerTol, false, "bodyYLowerTol");
                if (part.bodyYUpperTol > 0)
                    writeInt(part.bodyYUpperTol, false, "bodyYUpperTol");
            }
            if (part.pitch > 0 && writeDouble(part.pitch, false, "pitch")) {
                if (part.pitchTol > 0)
                    writeInt(part.pitchTol, false, "pitchTol");
            }
            if (part.leadCount > 0)
                writeInt(part.leadCount, false, "leadCount");
            append("}");
        }
    }
    append("]");
}

void GetPartsByCpnRequest::buildBody()
{
    append("[");
    if (mRecord && zel_valid(mRecord->cpns)) {
        bool written = false;
        for (int i = 0; i < mRecord->cpn_count; ++i) {
            const char *cpn = mRecord->cpns[i];
            // Empty entries are skipped, so the comma depends on written: "" followed by "A" gives
            // [{"cpn":"A"}].
            if (zel_empty(cpn))
                continue;
            append(written ? ",{" : "{");
            written = true;
            writeString(cpn, true, "cpn");
            append("}");
        }
    }
    append("]");
}

void UploadAliasesRequest::buildBody()
{
    append("[");
    const PartList *list = mRecord ? mRecord->part_list : nullptr;
    if (has_parts(list)) {
        for (int i = 0; i < list->count; ++i) {
            const PartRecord &part = list->parts[i];
            // No part is skipped here, so the index is enough to place the commas, and the array
            // matches the part list entry for entry.
            append(i ? ",{" : "{");
            writeString(part.manufacturer, true, "name");
            // writeObjectField adds no comma of its own.
            append(",");
            writeObjectField("manufacturer", "mcode", part.kdrMcode);
            append("}");
        }
    }
    append("]");
}

void CreateTemporaryByPart::buildBody()
{
    // temp_by_part is read only when the record's type names it; with another type the body stays
    // empty.
    if (!mRecord || mRecord->type != KDR_TEMPORARY_BY_PART)
        return;
    const auto &t = mRecord->temp_by_part;
    append("{");
    writeString(t.mpn_new, true, "mpn");
    writeString(t.mcode_new, false, "mcode");
    writeString(t.mpn_exist, false, "targetMpn");
    writeString(t.mcode_exist, false, "targetMcode");
    append("}");
}

void CreateTemporaryByPackage::buildBody()
{
    if (!mRecord || mRecord->type != KDR_TEMPORARY_BY_PACKAGE)
        return;
    const auto &t = mRecord->temp_by_package;
    append("[{\"mpnMcode\":{");
    writeString(t.mpn_new, true, "mpn");
    writeString(t.mcode_new, false, "searchedMcode");
    // The same new code is sent under both keys, as the code searched for and as the code of the
    // part.
    writeString(t.mcode_new, false, "mcode");
    append("},");
    // The comma was already written together with the closing brace above, so this field counts as
    // first.
    writeString(t.package, true, "graphicsPackageGuid");
    append("}]");
}

void ContentCreationRequest::buildBody()
{
    const PartList *list = mRecord ? mRecord->part_list : nullptr;
    // Leaving before the first append keeps the body empty, which is what makes the request a GET.
    if (!has_parts(list))
        return;
    // Empty pieces are replaced, so the name has three parts every time: "A" with the other two
    // empty gives "A;unknown;rev0".
    const std::string name = std::string(or_default(list->name_part1, "unknown")) + ";" +
                             or_default(list->name_part2, "unknown") + ";" +
                             or_default(list->revision, "rev0");
    append("{");
    writeString(name.c_str(), true, "name");
    append(",\"parts\":[");
    for (int i = 0; i < list->count; ++i) {
        const PartRecord &part = list->parts[i];
        append(i ? ",{" : "{");
        writeString(part.mpn, true, "mpn");
        // An empty mcode is left out altogether, while an empty manufacturer or cpn is still sent
        // as an empty string.
        if (part.kdrMcode[0])
            writeString(part.kdrMcode, false, "mcode");
        writeString(part.manufacturer, false, "manufacturerName");
        writeString(part.cpn, false, "cpn");
        writeBool(true, false, "use");
        writeTextOrNull(nullptr, false, "files");
        writeTextOrNull(nullptr, false, "datasheetUrl");
        writeInt(1, false, "id");
        writeBool(false, false, "withAttachments");
        append("}");
    }
    append("]}");
}
