// Part metadata, extended part searches (with and without attribute filters)
// and temporary parts.
#include <cstring>
#include <string>
#include <vector>

#include "zel_kdr_record.h"
#include "zel_wsa_documents.h"
#include "zel_wsa_parts.h"

namespace {

// Searches parts, reads part metadata and creates temporary parts. Searches look at the direct
// flag first, then at the server's age: direct mode and old servers share the SOAP path through
// search_call, which differs in content type and reply handling, while current servers get a REST
// record. Adding a temporary part is a chain of a package guid lookup, a check that the part is
// new and one SOAP call, and a failure at one step stops the rest.
constexpr int kPartMetaData = 5;
constexpr int kAddTemporaryParts = 7;
constexpr int kSearchPart = 12;
constexpr int kSearchPartWithConstraints = 13;
constexpr int kExtendedTemporaryParts = 14;

// Releases a platform buffer when the scope ends.
struct PfmBuffer {
    char *data = nullptr;
    PfmBuffer() = default;
    // Two holders of one pointer would free it twice, so copying is ruled out.
    PfmBuffer(const PfmBuffer &) = delete;
    PfmBuffer &operator=(const PfmBuffer &) = delete;
    ~PfmBuffer() { PFM_FREE(data); }
};

// Cuts the text to the field: of 70 bytes the first 64 are kept and field[64] gets the terminator.
// Bytes behind the terminator are not written, so callers that need them zero must clear the
// record first.
void copy_field(char (&field)[65], const std::string &text)
{
    std::size_t n = text.size() < sizeof field - 1 ? text.size() : sizeof field - 1;
    std::memcpy(field, text.data(), n);
    field[n] = '\0';
}

// One search call: param1 the part number, param2 the manufacturer code,
// then the filter document when there is one, and the maximum. The direct
// mode asks for "xml" and decodes the reply.
int search_call(int call_id, const std::string &mpn, const std::string &mcode, ZelBytes document,
                int max_part_num, bool direct, char **resp)
{
    ZelSoapCall call;
    call.rd = zel_wsa_descriptor_for(call_id);
    if (direct)
        call.rd.attachmentContentType = "xml";
    // The part number goes first, although the search functions take the manufacturer code first.
    // The c_str() pointers refer to strings of the caller, which outlive the call.
    call.strings = {mpn.c_str(), mcode.c_str()};
    call.payload = document;
    call.number = max_part_num;
    return zel_wsa_document_call(call_id, call,
                                 direct ? ZelPayloadUse::Decode : ZelPayloadUse::KeepAndGunzip,
                                 resp);
}

// searchPart: normal mode (old servers) and direct mode.
int search_part(const char *mcode, const char *mpn, int max_part_num, char **resp, bool direct)
{
    // Arguments are checked before the offline return, so a bad request is refused offline too.
    // The constrained search does it the other way round.
    ZEL_CHECK(!zel_empty(mcode) && !zel_empty(mpn) && max_part_num > 0, ZEL_BAD_ARG);
    ZEL_CHECK(zel_valid(resp), ZEL_BAD_ARG);
    zel_wsa_reset_output(resp);
    if (zel_flags.offline)
        return ZEL_OK;
    const std::string part_number = zel_wsa_field_value(mpn, "strlen(mpn) <= 64");
    const std::string code = zel_wsa_field_value(mcode, "strlen(mcode) <= 64");
    ZEL_PASS(zel_wsa_connection_precondition());
    return search_call(kSearchPart, part_number, code, ZelBytes(), max_part_num, direct, resp);
}

// searchPartWithConstraints: normal mode (old servers) and direct mode; no
// filters is the plain search.
int search_part_constraints(const char *mcode, const char *mpn, int max_part_num,
                            PartFilter *filters, int n, char **resp, bool direct)
{
    ZEL_CHECK(zel_valid(resp), ZEL_BAD_ARG);
    // Offline wins over the argument checks: the output is reset and ZEL_OK returned even for an
    // empty part number.
    if (zel_flags.offline) {
        zel_wsa_reset_output(resp);
        return ZEL_OK;
    }
    // Goes back through the public search, which chooses the mode again and makes its own argument
    // checks; that is why this test stands before the ones below.
    if (n < 1)
        return zel__wsa_extend_search_part(mcode, mpn, max_part_num, resp);
    ZEL_CHECK(!zel_empty(mcode) && !zel_empty(mpn) && max_part_num > 0, ZEL_BAD_ARG);
    ZEL_CHECK(zel_valid(filters), ZEL_BAD_ARG);
    zel_wsa_reset_output(resp);
    ZEL_PASS(zel_wsa_connection_precondition());
    const std::string part_number = zel_wsa_field_value(mpn, "strlen(mpn) <= 64");
    const std::string code = zel_wsa_field_value(mcode, "strlen(mcode) <= 64");

    // Owns the filter document whose bytes are passed on, so it has to stay in scope until
    // search_call returns.
    ZelFilterPayload payload;
    ZEL_PASS(payload.build(filters, n));
    return search_call(kSearchPartWithConstraints, part_number, code, payload.bytes(),
                       max_part_num, direct, resp);
}

// The REST searches of current servers in the normal mode: type 12, or type
// 13 with the filter-list document.
int search_part_rest(const char *mcode, const char *mpn, int max_part_num,
                     const PartFilter *filters, int n, bool with_filters, char **resp)
{
    ZEL_CHECK(zel_valid(resp), ZEL_BAD_ARG);
    zel_wsa_reset_output(resp);
    if (zel_flags.offline)
        return ZEL_OK;
    // Stays null for the plain search, and the record's body is then null as well.
    PfmBuffer document;
    if (with_filters) {
        ZEL_PASS(zel_wsa_filters_to_xml(filters, n, &document.data));
        // A conversion that succeeds but yields no text is refused here, so a filtered search is
        // not sent without its filters.
        ZEL_CHECK(document.data != nullptr && document.data[0] != '\0', ZEL_BAD_ARG);
    }
    ZEL_CHECK(zel_valid(mcode) && zel_valid(mpn), ZEL_BAD_ARG);
    const std::string part_number = zel_wsa_field_value(mpn, "strlen(mpn) <= 64");
    const std::string code = zel_wsa_field_value(mcode, "strlen(mcode) <= 64");

    // The key is allocated zeroed, which leaves the bytes behind both copied texts zero. The guard
    // frees it on the failure returns as well as after the request.
    struct KeyGuard {
        PartKey *key;
        ~KeyGuard() { PFM_FREE(key); }
    } key{static_cast<PartKey *>(PFM_CALLOC(1, sizeof(PartKey)))};
    ZEL_CHECK(key.key != nullptr, ZEL_NO_MEMORY);
    copy_field(key.key->mcode, code);
    copy_field(key.key->mpn, part_number);

    KdrRequestRecord kdr_rqst;
    std::memset(&kdr_rqst, 0, sizeof kdr_rqst);
    kdr_rqst.type = with_filters ? KDR_REMOTE_PART_SEARCH_FILTERS : KDR_REMOTE_PART_SEARCH;
    // The record takes the addresses of the key and the document without taking them over; both
    // are released by their guards after zel_wsa_rest_raw_request has returned.
    kdr_rqst.parts_keys.keys = key.key;
    kdr_rqst.parts_keys.n_keys = 1;
    kdr_rqst.maxResults = max_part_num;
    kdr_rqst.body = document.data;
    int length = 0;
    ZEL_PASS(zel_wsa_rest_raw_request(&kdr_rqst, resp, &length));
    return ZEL_OK;
}

// Builds a filter with one value from a zeroed record. Texts over 64 bytes would be cut by
// copy_field, which is why zel__wsa_add_temp_part checks its lengths before it comes here.
PartFilter lookup_filter(int category, const char *name, const char *value, int predicate)
{
    PartFilter f;
    std::memset(&f, 0, sizeof f);
    f.category = category;
    copy_field(f.name, name);
    copy_field(f.value, value);
    f.val_num = 1;
    f.predicate = predicate;
    return f;
}

// Whether the part of the three part filters exists.
int part_exists(PartFilter *filters, int n, bool *found)
{
    // The return value tells whether the search worked and found whether there was a match. The
    // guid is extracted into a local buffer and dropped.
    PfmBuffer reply;
    ZEL_PASS(zel__wsa_find_part(filters, n, &reply.data));
    char guid[ZEL_GUID_SIZE] = {0};
    zel_wsa_extract_guid(reply.data, guid, found);
    return ZEL_OK;
}

}  // namespace

extern "C" {

int zel__wsa_get_part_metadata(char **resp) { return zel_wsa_metadata_call(kPartMetaData, resp); }

int zel__wsa_extend_search_part(const char *mcode, const char *mpn, int max_part_num, char **resp)
{
    // Direct mode is settled before the version question, so zel_wsa_old_server_road is not called
    // for it. The package lookup by name asks the server first.
    if (zel_flags.direct_connection)
        return search_part(mcode, mpn, max_part_num, resp, true);
    bool old = false;
    const int status = zel_wsa_old_server_road(&old, resp);
    if (status != ZEL_OK)
        return status;
    if (old)
        return search_part(mcode, mpn, max_part_num, resp, false);
    return search_part_rest(mcode, mpn, max_part_num, nullptr, 0, false, resp);
}

int zel__wsa_extend_search_part_constrains(const char *mcode, const char *mpn, int max_part_num,
                                           PartFilter *filters, int n, char **resp)
{
    if (zel_flags.direct_connection)
        return search_part_constraints(mcode, mpn, max_part_num, filters, n, resp, true);
    bool old = false;
    const int status = zel_wsa_old_server_road(&old, resp);
    if (status != ZEL_OK)
        return status;
    // The last argument separates the two uses of search_part_constraints: false leaves the
    // descriptor's content type alone and unpacks the reply with KeepAndGunzip, true asks for
    // "xml" and decodes.
    if (old)
        return search_part_constraints(mcode, mpn, max_part_num, filters, n, resp, false);
    return search_part_rest(mcode, mpn, max_part_num, filters, n, true, resp);
}

// The new part is tied to its package by guid, not by name, so the package must be found first.
// Overlong texts are refused here instead of cut, because a shortened name or number could match
// something else in the two lookups.
int zel__wsa_add_temp_part(const char *mcode, const char *mpn, const char *pkg_name)
{
    ZEL_CHECK(!zel_empty(mcode) && !zel_empty(mpn) && !zel_empty(pkg_name), ZEL_BAD_ARG);
    // each fills a 65-byte filter value
    ZEL_CHECK(std::strlen(mcode) <= ZEL_FIELD_TEXT && std::strlen(mpn) <= ZEL_FIELD_TEXT &&
                  std::strlen(pkg_name) <= ZEL_FIELD_TEXT,
              ZEL_BAD_ARG);
    if (zel_flags.offline)
        return ZEL_OK;

    // the guid whole, as long as the service's guid documents allow
    char package_guid[ZEL_GUID_SIZE] = {0};
    char package_found = 0;
    // ZEL_BAD_ARG is what the lookup returns for a guid that does not fit the buffer. A missing
    // package is logged below, and ZEL_PASS then hands the same status on.
    const int lookup = zel_wsa_package_guid_by_name(pkg_name, package_guid, sizeof package_guid,
                                                    ZEL_BAD_ARG, &package_found);
    if (lookup == ZEL_PACKAGE_NOT_FOUND)
        pfm__log_write("ERROR", "No graphics package named %s", pkg_name);
    ZEL_PASS(lookup);
    // The lookup has a return with ZEL_OK that leaves the flag alone, so success by itself does
    // not prove that package_guid was filled.
    ZEL_CHECK(package_found, ZEL_PACKAGE_NOT_FOUND);

    // The three conditions go out in one search. The status condition is the one with predicate 1;
    // the two names are compared for equality with predicate 0.
    PartFilter part[] = {
        lookup_filter(2, "manufacturer.mcode", mcode, 0),
        lookup_filter(0, "mpn", mpn, 0),
        lookup_filter(0, "partStatus", "2", 1),
    };
    bool exists = false;
    ZEL_PASS(part_exists(part, 3, &exists));
    if (exists) {
        pfm__log_write("ERROR", "The part %s %s exists already", mcode, mpn);
        return ZEL_PART_EXISTS;
    }

    ZEL_PASS(zel_wsa_connection_precondition());
    // The call keeps the address of this key, so the key must outlive frame.run. Its order is
    // manufacturer code, then part number.
    const ZelMpnMcode key{mcode, mpn};
    ZelSoapCall call;
    call.rd = zel_wsa_descriptor_for(kAddTemporaryParts);
    call.part_packages = {ZelPartPackage{package_guid, &key, nullptr}};
    zel_wsa_clear_raw_reply();
    ZelSoapFrame frame;
    ZEL_PASS(frame.run(kAddTemporaryParts, call));
    return ZEL_OK;
}

// Links a local part to a remote one. Lengths are not refused here as in zel__wsa_add_temp_part
// but left to zel_wsa_field_value for each of the four texts.
int zel__wsa_extend_add_temp_part(const char *mcode_local, const char *mpn_local,
                                  const char *mcode_remote, const char *mpn_remote)
{
    ZEL_CHECK(!zel_empty(mcode_local) && !zel_empty(mpn_local) && !zel_empty(mcode_remote) &&
                  !zel_empty(mpn_remote),
              ZEL_BAD_ARG);
    if (zel_flags.offline)
        return ZEL_OK;
    const std::string mpn_l =
        zel_wsa_field_value(mpn_local, "strlen(mpn_local) <= 64");
    const std::string mcode_l =
        zel_wsa_field_value(mcode_local, "strlen(mcode_local) <= 64");
    const std::string mpn_r =
        zel_wsa_field_value(mpn_remote, "strlen(mpn_remote) <= 64");
    const std::string mcode_r =
        zel_wsa_field_value(mcode_remote, "strlen(mcode_remote) <= 64");
    ZEL_PASS(zel_wsa_connection_precondition());

    ZelSoapCall call;
    call.rd = zel_wsa_descriptor_for(kExtendedTemporaryParts);
    // The operation takes its texts by position: part number before manufacturer code, local pair
    // before remote pair. The function's own parameters have the code first, so the two orders
    // must not be mixed up.
    call.strings = {mpn_l.c_str(), mcode_l.c_str(), mpn_r.c_str(), mcode_r.c_str()};
    zel_wsa_clear_raw_reply();
    // The frame is declared outside the run so that it is still open when the returned bytes are
    // examined below.
    ZelSoapFrame frame;
    ZEL_PASS(frame.run(kExtendedTemporaryParts, call));
    // the service answers a non-empty document when the link was made
    ZEL_CHECK(call.has_return && call.return_bytes.size > 0, ZEL_BAD_ARG);
    return ZEL_OK;
}

}  // extern "C"
