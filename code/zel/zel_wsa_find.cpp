// Find operations: the filter-list document, gzip-compressed, to findParts or
// findPackageNames; the result document gunzipped for the host.
#include <climits>
#include <cstring>
#include <new>
#include <string>

#include "zel_kdr_text.h"
#include "zel_wsa_internal.h"
#include "zel_wsa_parts.h"

namespace {
// Both ids are looked up in soap_call_table when ZelSoapFrame::run resolves the call.
constexpr int call_find_parts = 6;
constexpr int call_find_package_names = 11;

// Owns one allocated block, so the early returns inside ZEL_PASS and ZEL_CHECK release it. Setting
// data to null gives up ownership.
struct Block {
    void *data = nullptr;
    Block() = default;
    Block(const Block &) = delete;
    Block &operator=(const Block &) = delete;
    ~Block() { PFM_FREE(data); }
};

int find_call(int call_id, const PartFilter *filters, int n, char **resp)
{
    ZEL_CHECK(zel_valid(filters) && zel_valid(resp), ZEL_BAD_ARG);
    ZEL_CHECK(n >= 0, ZEL_NO_MEMORY);
    // The old result is released here, so *resp must be null or a block of this allocator on
    // entry. Arguments refused above leave it untouched.
    PFM_FREE(*resp);
    *resp = nullptr;
    // Offline counts as success with a null result; the precondition below would answer 296040
    // instead.
    if (zel_flags.offline)
        return ZEL_OK;
    ZEL_PASS(zel_wsa_connection_precondition());

    ZelSoapCall call;
    call.rd = zel_wsa_descriptor_for(call_id);
    // Declared before the frame and so destroyed after it: the request bytes that call.payload
    // refers to outlive the SOAP call.
    ZelFilterPayload payload;
    ZEL_PASS(payload.build(filters, n));
    call.payload = payload.bytes();
    zel_wsa_clear_raw_reply();
    ZelSoapFrame frame;
    ZEL_PASS(frame.run(call_id, call));
    const ZelBytes reply = call.return_bytes;
    // An empty reply is no error; the caller gets ZEL_OK and a null *resp.
    if (reply.data != nullptr && reply.size > 0) {
        zel_wsa_keep_raw_reply(reply.data, reply.size);
        int length = 0;
        // Inflating must happen while frame is in scope, because its destructor ends the gSOAP
        // call and releases the context's memory.
        ZEL_PASS(zel_wsa_gunzip(reply.data, reply.size, resp, &length));
    }
    return ZEL_OK;
}
}  // namespace

ZelFilterPayload::~ZelFilterPayload() { PFM_FREE(data_); }

int ZelFilterPayload::build(const PartFilter *filters, int n)
{
    // Resetting first allows repeated builds, and a failed build leaves bytes() with null and 0.
    PFM_FREE(data_);
    data_ = nullptr;
    size_ = 0;
    Block document;
    {
        char *xml_string = nullptr;
        ZEL_PASS(zel_wsa_filters_to_xml(filters, n, &xml_string));
        document.data = xml_string;
    }
    const char *xml_string = static_cast<const char *>(document.data);
    ZEL_CHECK(zel_valid(xml_string) && std::strlen(xml_string) > 0, ZEL_BAD_ARG);

    // the document declares UTF-8; texts of another host code page are converted
    std::string utf8;
    const char *text = xml_string;
    if (zel_rest_code_page() != ZelCodePage::Utf8) {
        try {
            utf8 = zel_rest_local_to_utf8_text(xml_string);
        } catch (const std::bad_alloc &) {
            zel_wsa_internal_failure("document converted", __FILE__, __LINE__);
            return ZEL_NO_MEMORY;
        }
        text = utf8.c_str();
    }
    const std::size_t text_length = std::strlen(text);
    // The bound keeps the addition of 100 below within int.
    ZEL_CHECK(text_length <= static_cast<std::size_t>(INT_MAX - 100), ZEL_NO_MEMORY);
    // Short texts can grow under gzip, which adds its own header and trailer; a text of 150 bytes
    // gets a buffer of 250.
    const int attach_length_alloc = static_cast<int>(text_length) + 100;
    Block compressed;
    compressed.data = PFM_MALLOC(static_cast<std::size_t>(attach_length_alloc));
    ZEL_CHECK(compressed.data != nullptr, ZEL_NO_MEMORY);
    int compressed_length = 0;
    ZEL_PASS(pfm__compress_write_gzbuffer(-1, text, static_cast<int>(text_length),
                                          attach_length_alloc, compressed.data,
                                          &compressed_length));
    // Ownership moves to the payload; without the null on the next line, Block would free the
    // buffer that data_ now holds.
    data_ = static_cast<unsigned char *>(compressed.data);
    compressed.data = nullptr;
    size_ = compressed_length;
    return ZEL_OK;
}

// The result borrows the buffer and is valid until the next build or the end of the payload.
ZelBytes ZelFilterPayload::bytes() const { return {data_, size_}; }

int zel_wsa_find_parts_call(const PartFilter *filters, int n, char **resp)
{
    return find_call(call_find_parts, filters, n, resp);
}

int zel_wsa_find_package_names_call(const PartFilter *filters, int n, char **resp)
{
    return find_call(call_find_package_names, filters, n, resp);
}

extern "C" {

int zel__wsa_find_part(PartFilter *filters, int n, char **resp)
{
    ZEL_PASS(zel_wsa_find_parts_call(filters, n, resp));
    return ZEL_OK;
}

int zel__wsa_find_package(PartFilter *filters, int n, char **resp)
{
    ZEL_PASS(zel_wsa_find_package_names_call(filters, n, resp));
    return ZEL_OK;
}
}
