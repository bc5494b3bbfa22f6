// Helpers of the document operations: output reset, reply payload into the
// host's buffer, value cuts.
#include "zel_wsa_documents.h"

#include <cstring>

#include "zel_kdr_text.h"

void zel_wsa_reset_output(char **resp)
{
    PFM_FREE(*resp);
    *resp = nullptr;
}

// Overwrites *resp without releasing it, so the caller must have freed the old buffer, as
// zel_wsa_metadata_call does.
int zel_wsa_payload_output(const ZelSoapCall &call, ZelPayloadUse use, char **resp)
{
    *resp = nullptr;
    const ZelBytes &payload = call.return_bytes;
    if (use == ZelPayloadUse::Decode) {
        int length = 0;
        // an absent payload also clears the last raw reply
        ZEL_PASS(zel_wsa_decode_reply(payload.data, payload.size, resp, &length));
        return ZEL_OK;
    }
    if (!payload.data || payload.size < 1)
        return ZEL_OK;
    // Kept before unpacking, so the raw bytes remain even when gunzip fails.
    if (use == ZelPayloadUse::KeepAndGunzip)
        zel_wsa_keep_raw_reply(payload.data, payload.size);
    int length = 0;
    ZEL_PASS(zel_wsa_gunzip(payload.data, payload.size, resp, &length));
    return ZEL_OK;
}

int zel_wsa_document_call(int call_id, ZelSoapCall &call, ZelPayloadUse use, char **resp)
{
    // Cleared before the call, so a failed call does not leave an earlier reply to be taken for
    // its own.
    zel_wsa_clear_raw_reply();
    // the frame ends the call after the payload is read
    ZelSoapFrame frame;
    ZEL_PASS(frame.run(call_id, call));
    ZEL_PASS(zel_wsa_payload_output(call, use, resp));
    return ZEL_OK;
}

int zel_wsa_strings_call(int call_id, std::vector<const char *> strings, ZelPayloadUse use,
                         char **resp)
{
    ZEL_PASS(zel_wsa_connection_precondition());
    ZelSoapCall call;
    call.rd = zel_wsa_descriptor_for(call_id);
    // Moves the pointers, not the texts, which must stay alive until the call returns.
    call.strings = std::move(strings);
    return zel_wsa_document_call(call_id, call, use, resp);
}

int zel_wsa_metadata_call(int call_id, char **resp)
{
    ZEL_CHECK(zel_valid(resp), ZEL_BAD_ARG);
    // Reset before the offline test, so offline returns ZEL_OK with a null output.
    zel_wsa_reset_output(resp);
    if (zel_flags.offline)
        return ZEL_OK;
    return zel_wsa_strings_call(call_id, {""}, ZelPayloadUse::KeepAndGunzip, resp);
}

std::string zel_wsa_field_value(const char *value, const char *check)
{
    std::string text(value);
    // Exactly 64 bytes pass unchanged, leaving the 65th for the terminator. A longer text can end
    // below 64 when a multibyte character straddles the limit.
    if (text.size() > ZEL_FIELD_TEXT) {
        zel_wsa_internal_failure(check, __FILE__, __LINE__);
        text.resize(zel_rest_local_cut(text, ZEL_FIELD_TEXT));
    }
    return text;
}
