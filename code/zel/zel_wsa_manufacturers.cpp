// Manufacturer list and a customer's manufacturer aliases: list, add, update,
// remove, existence check, and the upload of local aliases.
#include <cstring>
#include <string>
#include <vector>

#include "zel_kdr_entry.h"
#include "zel_kdr_record.h"
#include "zel_wsa_internal.h"

namespace {

// Each operation passes its number to both zel_wsa_descriptor_for and frame.run, so the two calls
// within one function must use the same constant.
constexpr int kManufacturersCall = 2;
constexpr int kAliasListCall = 17;
constexpr int kAliasUpdateCall = 18;
constexpr int kAliasAddCall = 19;
constexpr int kAliasRemoveCall = 20;
constexpr int kAliasCheckCall = 21;

// Null and "" both come out as null, so later code can test call.customer as a plain pointer.
const char *customer_or_null(const char *customer)
{
    return zel_empty(customer) ? nullptr : customer;
}

// Releases the array an output argument holds (not its strings) and empties
// the output.
void reset_string_output(char ***array, int *count)
{
    // A valid *array is freed here, so a caller must hand in null or an array from the PFM
    // allocator, not an uninitialised pointer.
    if (zel_valid(*array))
        PFM_FREE(*array);
    *array = nullptr;
    // The list functions pass a null count, because they check and zero their own count after the
    // array has been emptied.
    if (zel_valid(count))
        *count = 0;
}

// New copies of texts into a new host array; nothing is left behind on failure.
int copy_string_list(const std::vector<const char *> &texts, char ***array, int *count)
{
    const int n = static_cast<int>(texts.size());
    // An empty list leaves both outputs as they are; the callers have already set them to null and
    // 0, which is the answer for no entries.
    if (n < 1)
        return ZEL_OK;
    char **list = static_cast<char **>(PFM_CALLOC(static_cast<size_t>(n), sizeof(char *)));
    ZEL_CHECK(list != nullptr, ZEL_NO_MEMORY);
    for (int i = 0; i < n; ++i) {
        // A null text is stored as an empty string, so a finished list has no null slot.
        list[i] = PFM_STRDUP(texts[i] ? texts[i] : "");
        if (list[i] == nullptr) {
            // Exactly i copies exist at this point: if the third one fails, i is 2 and entries 0
            // and 1 are handed over for release with the array.
            zel_wsa_free_string_array(&list, nullptr, i);
            zel_wsa_internal_failure("copy of a returned entry != NULL", __FILE__, __LINE__);
            return ZEL_NO_MEMORY;
        }
    }
    *array = list;
    *count = n;
    return ZEL_OK;
}

// The connection step of the SOAP operations: offline gives 0 at once
// (skip set), otherwise the handshake when needed and the precondition.
int soap_precondition(bool &skip)
{
    // Offline and a ready connection both come back as ZEL_OK, so callers must test skip as well
    // as the status before they send anything.
    skip = zel_flags.offline != 0;
    if (skip)
        return ZEL_OK;
    return zel_wsa_connection_precondition();
}

// Add, update and remove: one call with the non-empty entries.
int change_aliases(int call_id, const char *customer, char **alias_names, char **alias_vcodes,
                   int alias_num)
{
    // The arguments are checked before the offline test, so bad input is reported offline too.
    ZEL_CHECK(zel_valid(alias_names) && zel_valid(alias_vcodes) && alias_num > 0, ZEL_BAD_ARG);
    bool skip = false;
    int status = soap_precondition(skip);
    if (skip || status != ZEL_OK)
        return status;
    ZelSoapCall call;
    // The final 1 drops pairs with an empty name or code: names "A" and "" with codes "X" and "Y"
    // leave one record to send.
    ZEL_PASS(zel_wsa_alias_records(customer, alias_names, alias_vcodes, alias_num, call.aliases,
                                   1));
    // If no pair survives, the operation succeeds without sending a request.
    if (call.aliases.empty())
        return ZEL_OK;
    zel_wsa_clear_raw_reply();
    call.rd = zel_wsa_descriptor_for(call_id);
    ZelSoapFrame frame;
    ZEL_PASS(frame.run(call_id, call));
    return ZEL_OK;
}

}  // namespace

std::string zel_wsa_alias_placeholder(const char *customer)
{
    // The result is compared byte for byte with a reply entry, so its format must not change.
    // Customer "C1" gives "|C1|" in the middle, an empty customer "||".
    std::string text = "8E9BBB0F35BE4F948DA9FF8BFB306709|";
    if (!zel_empty(customer))
        text += customer;
    text += "|CSTM-VNDR|CSTM-VNDR";
    return text;
}

int zel_wsa_aliases_present(const char *customer, const char *const *entries, int count)
{
    if (count < 1 || !zel_valid(entries))
        return 0;
    // Two or more entries count as real aliases without a look at their text; the placeholder
    // matters just when it is the sole entry.
    if (count > 1)
        return count;
    const char *entry = entries[0] ? entries[0] : "";
    std::string placeholder = zel_wsa_alias_placeholder(customer);
    // The entry may end in one more "|". It is added to the placeholder when the lengths differ,
    // so both forms match and any other text counts as one alias.
    if (std::strlen(entry) != placeholder.size())
        placeholder += '|';
    return placeholder == entry ? 0 : 1;
}

int zel_wsa_alias_records(const char *customer, char **alias_names, char **alias_vcodes,
                          int alias_num, std::vector<ZelAlias> &records, char skip_empty)
{
    ZEL_CHECK(alias_num > 0, ZEL_NO_MEMORY);
    ZEL_CHECK(zel_valid(alias_names) && zel_valid(alias_vcodes), ZEL_BAD_ARG);
    records.clear();
    records.reserve(static_cast<size_t>(alias_num));
    const char *customer_id = zel_valid(customer) ? customer : nullptr;
    for (int i = 0; i < alias_num; ++i) {
        const char *name = zel_valid(alias_names[i]) ? alias_names[i] : nullptr;
        const char *code = zel_valid(alias_vcodes[i]) ? alias_vcodes[i] : nullptr;
        // Without skip_empty, record i belongs to input pair i. With it, later records move up, so
        // positions no longer match the input.
        if (skip_empty && (zel_empty(name) || zel_empty(code)))
            continue;
        ZelAlias record;
        record.customerId = customer_id;
        record.manufacturerMcode = code;
        record.name = name;
        records.push_back(record);
    }
    return ZEL_OK;
}

extern "C" {

int zel__wsa_get_all_manufacturers(char ***resp, int *resp_length)
{
    ZEL_CHECK(zel_valid(resp), ZEL_BAD_ARG);
    // Emptied before resp_length is checked, so a bad length pointer still leaves *resp null for
    // the caller.
    reset_string_output(resp, nullptr);
    ZEL_CHECK(zel_valid(resp_length), ZEL_BAD_ARG);
    *resp_length = 0;
    bool skip = false;
    int status = soap_precondition(skip);
    if (skip || status != ZEL_OK)
        return status;
    zel_wsa_clear_raw_reply();
    ZelSoapCall call;
    call.rd = zel_wsa_descriptor_for(kManufacturersCall);
    ZelSoapFrame frame;
    ZEL_PASS(frame.run(kManufacturersCall, call));
    ZEL_PASS(copy_string_list(call.return_texts, resp, resp_length));
    return ZEL_OK;
}

int zel__wsa_get_all_manufacturer_aliases(const char *customer, char ***aliases, int *count)
{
    ZEL_CHECK(zel_valid(aliases), ZEL_BAD_ARG);
    reset_string_output(aliases, nullptr);
    ZEL_CHECK(zel_valid(count), ZEL_BAD_ARG);
    *count = 0;
    bool skip = false;
    int status = soap_precondition(skip);
    if (skip || status != ZEL_OK)
        return status;
    ZelSoapCall call;
    call.rd = zel_wsa_descriptor_for(kAliasListCall);
    call.customer = customer_or_null(customer);
    ZelSoapFrame frame;
    status = frame.run(kAliasListCall, call);
    // For a given customer this status means an empty list, and the outputs are already empty.
    // Without a customer it is passed on as a failure.
    if (status == ZEL_NO_SUCH_ALIAS && call.customer)
        return ZEL_OK;
    ZEL_PASS(status);
    // A lone placeholder entry stands for no aliases, so it is held back and the caller sees a
    // null array and count 0.
    if (zel_wsa_aliases_present(call.customer, call.return_texts.data(),
                                static_cast<int>(call.return_texts.size())) == 0)
        return ZEL_OK;
    ZEL_PASS(copy_string_list(call.return_texts, aliases, count));
    return ZEL_OK;
}

int zel__wsa_add_manufacturer_aliases(const char *customer, char **alias_names,
                                      char **alias_vcodes, int alias_num)
{
    // Add, update and remove share one path and differ in the call number alone.
    return change_aliases(kAliasAddCall, customer, alias_names, alias_vcodes, alias_num);
}

int zel__wsa_update_manufacturer_aliases(const char *customer, char **alias_names,
                                         char **alias_vcodes, int alias_num)
{
    return change_aliases(kAliasUpdateCall, customer, alias_names, alias_vcodes, alias_num);
}

int zel__wsa_remove_manufacturer_aliases(const char *customer, char **alias_names,
                                         char **alias_vcodes, int alias_num)
{
    return change_aliases(kAliasRemoveCall, customer, alias_names, alias_vcodes, alias_num);
}

int zel__wsa_check_manufacturer_aliases(const char *customer, char **alias_names,
                                        char **alias_vcodes, int alias_num, char *exists)
{
    ZEL_CHECK(zel_valid(alias_names) && zel_valid(alias_vcodes) && zel_valid(exists) &&
                  alias_num > 0,
              ZEL_BAD_ARG);
    // Cleared before the connection step, so the early returns below read as "none exist". The
    // buffer must hold alias_num chars.
    std::memset(exists, 0, static_cast<size_t>(alias_num));
    bool skip = false;
    int status = soap_precondition(skip);
    if (skip || status != ZEL_OK)
        return status;
    ZelSoapCall call;
    // The final 0 keeps empty pairs, because the reply is matched by position and a dropped pair
    // would shift the flags after it.
    ZEL_PASS(zel_wsa_alias_records(customer, alias_names, alias_vcodes, alias_num, call.aliases,
                                   0));
    call.rd = zel_wsa_descriptor_for(kAliasCheckCall);
    ZelSoapFrame frame;
    status = frame.run(kAliasCheckCall, call);
    if (status == ZEL_NO_SUCH_ALIAS && !zel_empty(customer))
        return ZEL_OK;
    ZEL_PASS(status);
    // The copy loop indexes the flags up to alias_num, so a reply of any other length is refused
    // first.
    ZEL_CHECK(call.return_flags.size() == static_cast<size_t>(alias_num), ZEL_BAD_ARG);
    for (int i = 0; i < alias_num; ++i)
        exists[i] = call.return_flags[static_cast<size_t>(i)] ? 1 : 0;
    return ZEL_OK;
}

int zel__wsa_upload_local_aliases(PartList *list, char *reply_ok)
{
    ZEL_CHECK(zel_valid(reply_ok), ZEL_BAD_ARG);
    *reply_ok = 0;
    // ZEL_OK alone does not mean that an upload took place: offline and with an older server,
    // *reply_ok stays 0.
    if (zel_flags.offline)
        return ZEL_OK;
    // a server below 5.2.0 takes no upload; a failed version call is no
    // answer to that and is returned
    char *version = nullptr;
    const int status = zel__wsa_get_version(&version);
    const bool supported =
        status == ZEL_OK && zel_wsa_compare_versions(version ? version : "", "5.2.0") >= 0;
    // Freed before the status is looked at, so the failure path releases it as well.
    PFM_FREE(version);
    ZEL_PASS(status);
    if (!supported)
        return ZEL_OK;
    KdrRequestRecord rec;
    std::memset(&rec, 0, sizeof rec);
    rec.type = KDR_UPLOAD_ALIASES;
    // Set up on a zeroed record and before the first step that can fail, so its destructor runs on
    // each return below.
    KdrRecordRelease release(&rec);
    ZEL_PASS(zel_wsa_fill_rest_request(&rec));
    // The filled request may already hold a version, which has to be released before the pointer
    // is replaced.
    PFM_FREE(rec.version);
    rec.version = PFM_STRDUP("5.2.0");
    ZEL_CHECK(rec.version != nullptr, 2);
    rec.part_list = list;
    ZEL_PASS(zel_rest_upload_local_aliases(&rec, reply_ok));
    return ZEL_OK;
}

}  // extern "C"
