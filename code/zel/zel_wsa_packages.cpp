// Package operations: packages by name (old servers by SOAP, current servers
// by the second part service or by REST), package geometry and package
// metadata.
#include <cstring>
#include <string>

#include "zel_kdr_record.h"
#include "zel_kdr_text.h"
#include "zel_wsa_documents.h"

namespace {

// Fetches packages by name, their geometry and the package metadata, choosing the transport at run
// time. A name request first asks zel_wsa_old_server_road about the server: old servers get the
// names text over SOAP, current ones a JSON array in direct mode or a REST record otherwise.
// Geometry sends its name array as separate strings to old servers and joins it into one text for
// the name request on current ones.
constexpr int kPackagesByName = 8;
constexpr int kPackagesAsXml = 9;
constexpr int kPackageMetaData = 10;

// Old servers: the names text as one string, unchanged.
int packages_by_name_soap(const char *names, char **resp)
{
    if (!zel_valid(names))
        return ZEL_INVALID_PACKAGE_NAME;
    ZEL_CHECK(zel_valid(resp), ZEL_BAD_ARG);
    zel_wsa_reset_output(resp);
    if (zel_flags.offline)
        return ZEL_OK;
    return zel_wsa_strings_call(kPackagesByName, {names}, ZelPayloadUse::Gunzip, resp);
}

// Current servers, direct mode: the names as one JSON array text.
int packages_as_xml(const char *names, char **resp)
{
    ZEL_CHECK(zel_valid(resp), ZEL_BAD_ARG);
    // The reset comes before the check of names, so a refused names text still leaves the output
    // reset; packages_by_name_soap checks names first and then leaves it untouched.
    zel_wsa_reset_output(resp);
    if (!zel_valid(names))
        return ZEL_INVALID_PACKAGE_NAME;
    if (zel_flags.offline)
        return ZEL_OK;

    char *json = nullptr;
    int json_size = 0;
    // The JSON text must live until zel_wsa_strings_call has returned, so it is freed by scope and
    // not by hand.
    struct JsonGuard {
        char *&text;
        ~JsonGuard() { PFM_FREE(text); }
    } json_guard{json};
    ZEL_PASS(zel_rest_names_to_json(names, ",", &json, &json_size));
    if (!json || json[0] == '\0')
        return ZEL_INVALID_PACKAGE_NAME;
    return zel_wsa_strings_call(kPackagesAsXml, {json}, ZelPayloadUse::Decode, resp);
}

// Current servers, normal mode.
int packages_by_name_rest(const char *names, char **resp)
{
    if (!zel_valid(names))
        return ZEL_INVALID_PACKAGE_NAME;
    ZEL_CHECK(zel_valid(resp), ZEL_BAD_ARG);
    zel_wsa_reset_output(resp);
    if (zel_flags.offline)
        return ZEL_OK;
    KdrRequestRecord kdr_rqst;
    std::memset(&kdr_rqst, 0, sizeof kdr_rqst);
    kdr_rqst.type = KDR_PACKAGES_BY_NAME;
    kdr_rqst.names = const_cast<char *>(names);  // read only
    int length = 0;
    ZEL_PASS(zel_wsa_rest_raw_request(&kdr_rqst, resp, &length));
    return ZEL_OK;
}

// The names of the array joined with ",".
int join_package_names(char **names, int n, char **resp)
{
    // An empty array becomes a null names text, which leaves the answer to the checks of the road
    // taken. Otherwise {"A", "B"} becomes "A,B", with no comma at either end.
    if (n < 1)
        return zel__wsa_get_package_by_name(nullptr, resp);
    std::string text;
    for (int i = 0; i < n; ++i) {
        if (i > 0)
            text += ',';
        text += names[i];
    }
    return zel__wsa_get_package_by_name(text.c_str(), resp);
}

}  // namespace

extern "C" {

int zel__wsa_get_package_by_name(const char *names, char **resp)
{
    bool old = false;
    const int status = zel_wsa_old_server_road(&old, resp);
    if (status != ZEL_OK)
        return status;
    if (old)
        return packages_by_name_soap(names, resp);
    if (zel_flags.direct_connection)
        return packages_as_xml(names, resp);
    return packages_by_name_rest(names, resp);
}

int zel__wsa_get_pkg_geometry(char **names, int n, char **resp)
{
    ZEL_CHECK(zel_valid(names) && zel_valid(resp), ZEL_BAD_ARG);
    for (int i = 0; i < n; ++i)
        ZEL_CHECK(zel_valid(names[i]), ZEL_BAD_ARG);
    bool old = false;
    int status = zel_wsa_old_server_road(&old);
    // Done between the version question and the test of its status, so a failed question also
    // leaves the output reset.
    zel_wsa_reset_output(resp);
    ZEL_PASS(status);
    if (!old)
        return join_package_names(names, n, resp);

    if (zel_flags.offline)
        return ZEL_OK;
    // A negative n would put the end of the range before its beginning; it is taken as 0 and gives
    // an empty list.
    return zel_wsa_strings_call(kPackagesByName,
                                std::vector<const char *>(names, names + (n > 0 ? n : 0)),
                                ZelPayloadUse::KeepAndGunzip, resp);
}

int zel__wsa_get_package_metadata(char **resp)
{
    return zel_wsa_metadata_call(kPackageMetaData, resp);
}

}  // extern "C"
