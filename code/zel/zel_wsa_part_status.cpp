// Part status and part geometry: checkStatus with the locations of the mode,
// then the geometry by the second parts operation (direct mode, old servers,
// reports) or by REST with the part keys read from the status document.
#include <climits>
#include <cstring>
#include <new>
#include <optional>

#include "zel_kdr_entry.h"
#include "zel_kdr_record.h"
#include "zel_wsa_documents.h"
#include "zel_wsa_internal.h"
#include "zel_wsa_parts.h"

namespace {
// Asks the service for the status of a list of parts and, if wanted, for their geometry. Each
// geometry request starts with checkStatus: direct mode, old servers and reports then send a copy
// of the status document back in a second SOAP call, while the remaining requests read part keys
// out of it and ask by REST. A reply belongs to its open call, so it is copied or unpacked before
// that call ends. The public entries validate the request and reset the output before the inner
// functions run.
constexpr int call_check_status = 3;
constexpr int call_parts_for_status = 4;

// Which locations a checkStatus names.
enum LocationMode { location_retry = 0, location_direct = 1, location_normal = 2 };

struct LocationRow {
    const char *location;
    const char *description;
    int id;
};
// The order of the rows matters, because check_status_call takes them from the top: the retry
// sends Site, direct mode Site and Corporate, normal mode all three.
const LocationRow location_table[3] = {
    {"Site", "Local KDR Server", 1},
    {"Corporate", "Corporate KDR Server", 2},
    {"Kulva", "Kulva KDR Server", 3},
};
// The five flag members of a ZelLocation are pointers, and they all point at this one false value.
// It has static storage, so the addresses stay valid for the whole call.
const bool location_flag = false;

// A text field of a host record: terminated within its size.
bool terminated(const char (&field)[65]) { return std::memchr(field, '\0', sizeof field) != nullptr; }

// The record's own checks, made before anything else (offline included).
int check_request(const PartStatusRequest *rqst)
{
    ZEL_CHECK(rqst->part_key_num >= 0, ZEL_BAD_ARG);
    // Without keys the array is not looked at, so a null part_keys is accepted together with a
    // count of 0.
    if (rqst->part_key_num == 0)
        return ZEL_OK;
    ZEL_CHECK(zel_valid(rqst->part_keys), ZEL_BAD_ARG);
    for (int i = 0; i < rqst->part_key_num; ++i) {
        const PartKey &key = rqst->part_keys[i];
        // The key texts are later used as plain C strings, where a missing terminator would let a
        // read run past the 65-byte field. One bad key refuses the whole request.
        if (!terminated(key.mcode) || !terminated(key.mpn)) {
            pfm__log_write("ERROR", "Part key %d has a text without its terminator", i);
            zel_wsa_internal_failure("part key texts terminated", __FILE__, __LINE__);
            return ZEL_BAD_ARG;
        }
    }
    return ZEL_OK;
}

// An open SOAP call and its reply: the reply's data stay valid until end().
struct OpenCall {
    std::optional<ZelSoapFrame> frame;
    ZelSoapCall call;
    void end() { frame.reset(); }
    // Hands out a pointer and a size, not a copy. After end() the pointer must not be read, which
    // is why the geometry functions take a PayloadCopy first.
    ZelBytes reply() const { return call.return_bytes; }
};

// A payload taken out of the SOAP context, released with the holder.
struct PayloadCopy {
    unsigned char *data = nullptr;
    // Counts the bytes of the reply alone; spare room asked for in copy_payload is not included.
    int size = 0;
    PayloadCopy() = default;
    PayloadCopy(const PayloadCopy &) = delete;
    PayloadCopy &operator=(const PayloadCopy &) = delete;
    ~PayloadCopy() { PFM_FREE(data); }
};

struct TextHolder {
    char *text = nullptr;
    TextHolder() = default;
    TextHolder(const TextHolder &) = delete;
    TextHolder &operator=(const TextHolder &) = delete;
    ~TextHolder() { PFM_FREE(text); }
};
}  // namespace

// Maps 0 to 3 onto the service's words, so option 2 gives "exclude". The output is set to null
// before the range check, and a refused option therefore leaves no stale text.
int zel_wsa_temporary_option_text(int option, const char **text)
{
    static const char *const texts[] = {"default", "only", "exclude", "include"};
    ZEL_CHECK(zel_valid(text), ZEL_BAD_ARG);
    *text = nullptr;
    ZEL_CHECK(option >= 0 && option < 4, ZEL_BAD_ARG);
    *text = texts[option];
    return ZEL_OK;
}

// Tests for the zero byte, not for a digit: the character '0' has a nonzero code and gives true.
int zel_wsa_flag_to_boolean(char flag, bool *value)
{
    ZEL_CHECK(zel_valid(value), ZEL_BAD_ARG);
    *value = flag != 0;
    return ZEL_OK;
}

// Fills the location from row i of the static table, so nothing in it has to be freed by the
// caller. An index outside 0 to 2 returns ZEL_NO_MEMORY and leaves the location unchanged.
int zel_wsa_fill_location(int i, ZelLocation *location)
{
    ZEL_CHECK(zel_valid(location), ZEL_BAD_ARG);
    ZEL_CHECK(i >= 0 && i < 3, ZEL_NO_MEMORY);
    ZelLocation l;
    l.corporate = &location_flag;
    l.description = location_table[i].description;
    l.id = &location_table[i].id;
    l.local = &location_flag;
    l.location = location_table[i].location;
    l.remote = &location_flag;
    l.site = &location_flag;
    l.kulva = &location_flag;
    *location = l;
    return ZEL_OK;
}

namespace {
// checkStatus with the locations of mode; on success the call stays open with
// its reply.
int check_status_call(const PartStatusRequest &rqst, LocationMode mode, OpenCall &open)
{
    // An earlier frame is destroyed before the call data it ran with are replaced. This also lets
    // the retry reuse the same OpenCall.
    open.end();
    open.call = ZelSoapCall();
    ZEL_PASS(zel_wsa_connection_precondition());
    ZelSoapCall &call = open.call;
    call.rd = zel_wsa_descriptor_for(call_check_status);
    const int count = mode == location_retry ? 1 : mode == location_direct ? 2 : 3;
    // The vectors report lack of memory by exception; it is turned into a status here so that it
    // does not travel up through the extern "C" entries. The key count must already be known to be
    // non-negative, since -1 would convert to a huge size.
    try {
        call.locations.resize(static_cast<std::size_t>(count));
        call.mpn_mcodes.resize(static_cast<std::size_t>(rqst.part_key_num));
    } catch (const std::bad_alloc &) {
        call = ZelSoapCall();
        zel_wsa_internal_failure("(locations) != ((void *)0)", __FILE__, __LINE__);
        return ZEL_NO_MEMORY;
    }
    for (int i = 0; i < count; ++i)
        ZEL_PASS(zel_wsa_fill_location(i, &call.locations[static_cast<std::size_t>(i)]));
    for (int i = 0; i < rqst.part_key_num; ++i) {
        call.mpn_mcodes[static_cast<std::size_t>(i)].mcode = rqst.part_keys[i].mcode;
        call.mpn_mcodes[static_cast<std::size_t>(i)].mpn = rqst.part_keys[i].mpn;
    }
    ZEL_PASS(zel_wsa_temporary_option_text(rqst.temporary_option, &call.temporary_option));
    ZEL_PASS(zel_wsa_flag_to_boolean(rqst.status_flag1, &call.flag1));
    ZEL_PASS(zel_wsa_flag_to_boolean(rqst.status_flag2, &call.flag2));

    zel_wsa_clear_raw_reply();
    open.frame.emplace();
    int status = open.frame->run(call_check_status, call);
    // Both lists served the request alone and are emptied whether the run worked or not. The reply
    // in return_bytes is left in place.
    call.locations.clear();
    call.mpn_mcodes.clear();
    if (status != ZEL_OK) {
        // A failed call is not left open. The status goes back unchanged, because
        // status_call_for_mode has to recognise ZEL_SERVER_ERROR in it.
        open.end();
        pfm__log_status_check(__FILE__, __LINE__);
        return status;
    }
    return ZEL_OK;
}

// checkStatus for the current mode, with the retry of the normal mode.
int status_call_for_mode(const PartStatusRequest &rqst, OpenCall &open)
{
    if (zel_flags.direct_connection)
        return check_status_call(rqst, location_direct, open);
    int status = check_status_call(rqst, location_normal, open);
    // One retry at most, and just for a server error when the request allows it; other failures go
    // straight back. The second attempt names one location instead of three, and its status
    // replaces the first.
    if (status == ZEL_SERVER_ERROR && rqst.retry != 0) {
        pfm__log_write("WARNING", "checkStatus failed on the server; sent again for the site "
                                  "location only");
        status = check_status_call(rqst, location_retry, open);
    }
    return status;
}

// Copies a reply payload out of the SOAP context, with extra bytes of room.
int copy_payload(const ZelBytes &reply, int extra, PayloadCopy &copy)
{
    // Testing against INT_MAX - extra keeps the sum below from overflowing. An empty reply is
    // refused here too, so callers that treat it differently test for it beforehand.
    ZEL_CHECK(reply.size > 0 && reply.size <= INT_MAX - extra, ZEL_NO_MEMORY);
    const int size = reply.size + extra;
    // The buffer is zeroed, so the extra bytes behind the reply are zeros. A reply of 50 bytes
    // with extra 100 takes 150 bytes, while copy.size stays 50.
    copy.data = static_cast<unsigned char *>(PFM_CALLOC(static_cast<std::size_t>(size), 1));
    ZEL_CHECK(copy.data != nullptr, ZEL_NO_MEMORY);
    std::memcpy(copy.data, reply.data, static_cast<std::size_t>(reply.size));
    copy.size = reply.size;
    return ZEL_OK;
}

// The payload has to be a copy owned by the caller: the first step here ends the open call, and
// with it the reply the status document came from. A null content type keeps the one in the
// descriptor.
int parts_for_status_call(const PayloadCopy &status_payload, const char *content_type,
                          OpenCall &open)
{
    open.end();
    open.call = ZelSoapCall();
    ZEL_PASS(zel_wsa_connection_precondition());
    ZelSoapCall &call = open.call;
    call.rd = zel_wsa_descriptor_for(call_parts_for_status);
    if (content_type)
        call.rd.attachmentContentType = content_type;
    call.payload = {status_payload.data, status_payload.size};
    zel_wsa_clear_raw_reply();
    open.frame.emplace();
    int status = open.frame->run(call_parts_for_status, call);
    // Drops the reference to the caller's buffer, so the still open call does not point at memory
    // it does not own.
    call.payload = ZelBytes();
    if (status != ZEL_OK) {
        open.end();
        pfm__log_status_check(__FILE__, __LINE__);
        return status;
    }
    return ZEL_OK;
}
}  // namespace

// Returns the unpacked status document. The output is set to null without being freed, so the
// caller must have released what it held. The key count is not checked here either; callers run
// check_request first. On success is_xml is true on each path, and an empty reply is an error.
int zel_wsa_part_status(const PartStatusRequest *rqst, char **buffer, int *length, bool *is_xml)
{
    ZEL_CHECK(zel_valid(rqst) && zel_valid(buffer) && zel_valid(length) && zel_valid(is_xml),
              ZEL_BAD_ARG);
    *buffer = nullptr;
    *length = 0;
    *is_xml = true;
    OpenCall open;
    ZEL_PASS(status_call_for_mode(*rqst, open));
    const ZelBytes reply = open.reply();
    ZEL_CHECK(zel_valid(reply.data) && reply.size > 0, ZEL_BAD_ARG);
    ZEL_PASS(zel_wsa_gunzip(reply.data, reply.size, buffer, length));
    return ZEL_OK;
}

namespace {
// Calls checkStatus directly, so the request's retry setting has no effect here. An empty status
// or geometry reply ends with ZEL_OK and a null output, which callers must expect.
int geometry_direct(const PartStatusRequest &rqst, const char *content_type, char **resp)
{
    *resp = nullptr;
    if (zel_flags.offline)
        return ZEL_OK;
    OpenCall open;
    ZEL_PASS(check_status_call(rqst, location_direct, open));
    const ZelBytes reply = open.reply();
    if (reply.data == nullptr || reply.size <= 0)
        return ZEL_OK;
    PayloadCopy status_payload;
    ZEL_PASS(copy_payload(reply, 100, status_payload));
    // The first reply is gone from here on; the second call works from status_payload.
    open.end();

    ZEL_PASS(parts_for_status_call(status_payload, content_type, open));
    const ZelBytes geometry = open.reply();
    if (geometry.data == nullptr || geometry.size <= 0)
        return ZEL_OK;
    int length = 0;
    ZEL_PASS(zel_wsa_decode_reply(geometry.data, geometry.size, resp, &length));
    return ZEL_OK;
}

// Differs from the direct road in its treatment of an empty status reply, which is a communication
// failure here. An empty geometry reply is still ZEL_OK with a null output.
int geometry_two_step(const PartStatusRequest &rqst, char **resp)
{
    *resp = nullptr;
    if (zel_flags.offline)
        return ZEL_OK;
    OpenCall open;
    ZEL_PASS(check_status_call(rqst, location_normal, open));
    const ZelBytes reply = open.reply();
    if (reply.data == nullptr || reply.size <= 0) {
        // a status reply always carries the document, if only an empty one
        pfm__log_write("ERROR", "checkStatus answered without a part-status document");
        zel_wsa_internal_failure("status_request.__size > 0", __FILE__, __LINE__);
        return ZEL_COMM_FAILURE;
    }
    PayloadCopy status_payload;
    ZEL_PASS(copy_payload(reply, 0, status_payload));
    open.end();

    ZEL_PASS(parts_for_status_call(status_payload, nullptr, open));
    const ZelBytes geometry = open.reply();
    if (geometry.data != nullptr && geometry.size > 0) {
        // Kept before unpacking, so the raw bytes are there even if zel_wsa_gunzip fails, and
        // while the frame that owns them is still open.
        zel_wsa_keep_raw_reply(geometry.data, geometry.size);
        int length = 0;
        ZEL_PASS(zel_wsa_gunzip(geometry.data, geometry.size, resp, &length));
    }
    return ZEL_OK;
}

struct KeyArray {
    PartKey *keys = nullptr;
    KeyArray() = default;
    KeyArray(const KeyArray &) = delete;
    KeyArray &operator=(const KeyArray &) = delete;
    ~KeyArray() { PFM_FREE(keys); }
};

// Uses zel_wsa_part_status and so gets its retry, unlike the two SOAP roads. The status document
// serves as the source of the keys: the request goes out with those found in it, not with those
// the caller passed.
int geometry_rest(const PartStatusRequest &rqst, char **resp)
{
    *resp = nullptr;
    if (zel_flags.offline)
        return ZEL_OK;
    TextHolder document;
    int document_length = 0;
    bool is_xml = true;
    ZEL_PASS(zel_wsa_part_status(&rqst, &document.text, &document_length, &is_xml));
    if (document.text == nullptr || document_length <= 0 || document.text[0] == '\0')
        return ZEL_OK;

    KdrRequestRecord kdr_rqst;
    std::memset(&kdr_rqst, 0, sizeof kdr_rqst);
    kdr_rqst.type = KDR_PARTS_GEOMETRY;
    KeyArray keys;
    // With no part keys in the request the scan is skipped and the record goes out with a null key
    // array and a count of 0.
    if (rqst.part_key_num >= 1) {
        keys.keys = static_cast<PartKey *>(
            PFM_CALLOC(static_cast<std::size_t>(rqst.part_key_num), sizeof(PartKey)));
        ZEL_CHECK((keys.keys) != nullptr, ZEL_NO_MEMORY);
        // These ids and names repeat the rows of location_table in the same order; a change to one
        // must be made in the other.
        int ids[3] = {1, 2, 3};
        const char *names[3] = {"Site", "Corporate", "Kulva"};
        kdr_rqst.parts_keys.keys = keys.keys;
        // During the scan this is the size of the allocated array; afterwards it is replaced by
        // the number of keys found.
        kdr_rqst.parts_keys.n_keys = rqst.part_key_num;
        PartKeyScan scan{0, 0, 0};
        ZEL_PASS(zel_rest_scan_part_keys(document.text, static_cast<std::size_t>(document_length),
                                         ids, names, 3, &kdr_rqst, &scan));
        if (!scan.well_formed) {
            pfm__log_write("ERROR", "The part-status document of the service is not well-formed "
                                    "XML; no geometry asked");
            return ZEL_COMM_FAILURE;
        }
        // For three requested parts, two keys found set n_keys to 2, none ends with ZEL_OK and a
        // null output without a request, and four are refused because the array has room for
        // three.
        const int counter = scan.count;
        if (counter == 0)
            return ZEL_OK;
        ZEL_CHECK(counter <= rqst.part_key_num, ZEL_BAD_ARG);
        // a cut key would name another part
        if (scan.cut > 0) {
            pfm__log_write("ERROR", "%d part keys of the part-status document are longer than "
                                    "%d bytes; no geometry asked",
                           scan.cut, static_cast<int>(sizeof(PartKey::mpn) - 1));
            return ZEL_BAD_ARG;
        }
        kdr_rqst.parts_keys.n_keys = counter;
    }
    int length = 0;
    ZEL_PASS(zel_wsa_rest_raw_request(&kdr_rqst, resp, &length));
    return ZEL_OK;
}
}  // namespace

// Chooses the road for geometry. The request is checked before the output is reset, so a malformed
// one is refused even offline and leaves the output as it was.
int zel_wsa_parts_geometry(PartStatusRequest *rqst, bool report, char **resp)
{
    ZEL_CHECK(zel_valid(rqst) && zel_valid(resp), ZEL_BAD_ARG);
    ZEL_PASS(check_request(rqst));
    // what the output held is released whichever road is taken
    zel_wsa_reset_output(resp);
    // Takes effect in direct mode alone; the two-step road keeps the descriptor's content type for
    // reports too.
    const char *content_type = report ? "vHMZ" : "xml";
    if (zel_flags.offline)
        return ZEL_OK;
    if (zel_flags.direct_connection)
        return geometry_direct(*rqst, content_type, resp);
    // the version is asked in both cases
    bool old_server = false;
    const int gate = zel_wsa_old_server_road(&old_server);
    if (gate != ZEL_OK)
        return gate;
    if (old_server || report)
        return geometry_two_step(*rqst, resp);
    return geometry_rest(*rqst, resp);
}

extern "C" {

// Returns the status document itself and leaves its reading to the caller. The reset has to come
// before zel_wsa_part_status, which overwrites the pointer without freeing it.
int zel__wsa_check_part_existence(PartStatusRequest *rqst, char **resp)
{
    ZEL_CHECK(zel_valid(rqst) && zel_valid(resp), ZEL_BAD_ARG);
    ZEL_PASS(check_request(rqst));
    zel_wsa_reset_output(resp);
    if (zel_flags.offline)
        return ZEL_OK;
    int length = 0;
    bool is_xml = true;
    ZEL_PASS(zel_wsa_part_status(rqst, resp, &length, &is_xml));
    return ZEL_OK;
}

int zel__wsa_get_parts_geometry(PartStatusRequest *rqst, char **resp)
{
    ZEL_PASS(zel_wsa_parts_geometry(rqst, false, resp));
    return ZEL_OK;
}

// The report flag changes the content type in direct mode. In normal mode it sends the request
// down the two-step SOAP road even when the server is a current one.
int zel__wsa_get_parts_geometry_for_report(PartStatusRequest *rqst, char **resp)
{
    ZEL_PASS(zel_wsa_parts_geometry(rqst, true, resp));
    return ZEL_OK;
}
}
