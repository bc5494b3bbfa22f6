// Helpers of the document operations (packages, part metadata, extended
// searches, temporary parts): output reset, reply payload into the host's
// buffer, value cuts.
#ifndef ZEL_WSA_DOCUMENTS_H
#define ZEL_WSA_DOCUMENTS_H

#include <string>
#include <vector>

#include "zel_wsa_internal.h"

// What is done with a reply's base64Binary payload.
enum class ZelPayloadUse {
    Gunzip,         // gunzipped; no raw copy kept
    KeepAndGunzip,  // raw copy kept, then gunzipped
    Decode,         // zel_wsa_decode_reply: raw copy, decryption, gunzip when gzip
};

// Releases the buffer *resp holds and resets it (resp must be valid).
void zel_wsa_reset_output(char **resp);

// The call's payload into *resp as use says. An absent or empty payload hands
// nothing out and gives 0.
int zel_wsa_payload_output(const ZelSoapCall &call, ZelPayloadUse use, char **resp);

// Runs call_id with call (the last raw reply cleared first) and hands the
// reply's payload out as use says.
int zel_wsa_document_call(int call_id, ZelSoapCall &call, ZelPayloadUse use, char **resp);

// After the connection precondition, call_id with the request descriptor of
// the call id and the string parameters strings, through
// zel_wsa_document_call.
int zel_wsa_strings_call(int call_id, std::vector<const char *> strings, ZelPayloadUse use,
                         char **resp);

// The metadata documents (call ids 5 and 10): param1 the empty text, raw copy
// kept, gunzipped.
int zel_wsa_metadata_call(int call_id, char **resp);

// Longest value a 65-byte field of the services holds.
constexpr std::size_t ZEL_FIELD_TEXT = 64;

// value, or its first 64 characters (cut on a whole character of the host's
// code page) after an internal-check log line naming check. value must be
// valid.
std::string zel_wsa_field_value(const char *value, const char *check);

#endif
