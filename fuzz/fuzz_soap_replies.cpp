// SOAP replies of every call-table row, read through an in-process transport.
// First byte: the row; second byte: the side (bit 0), a raw HTTP reply rather
// than a body wrapped in a 200 reply (bit 1), SOAP 1.1 content type (bit 2).
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz_common.h"
#include "soap_wire.h"
#include "zel_wsa_adapters.h"
#include "zel_wsa_internal.h"

// Replays fuzz input as the server's reply to one SOAP call and checks what the call hands back.
// The first two bytes choose the call-table row, the side and the reply form; the rest becomes the
// reply text, queued on the wire before the stub runs. Each input builds its own WireContext and
// ZelSoapCall, so reply and results start fresh, while the call tables and the static argument
// values are shared between inputs.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::quiet_and_keyed();
    soap_wire::use_namespace_settings();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const ZelCallRow &row = soap_call_table[data[0] % ZEL_CALL_COUNT];
    // A value of 5 sets bits 0 and 2: the gateway2 side, with the body wrapped in a text/xml
    // reply. Bit 2 has no effect once bit 1 asks for a raw reply.
    const uint8_t flags = data[1];
    const ZelCallSide &side = (flags & 1) ? row.gateway2 : row.legacy;
    // The service number indexes web_service_table below, so it must be in range before that, and
    // a side without a stub cannot be called.
    if (!side.stub || side.service < 0 || side.service >= ZEL_SERVICE_COUNT)
        return 0;
    const std::string body = fuzz::text(data + 2, size - 2);

    soap_wire::WireContext wire;
    soap_set_namespaces(wire.get(), web_service_table[side.service].namespaces);
    if (flags & 2)
        wire.reply(body);
    else
        wire.reply(soap_wire::http_reply(
            body, (flags & 4) ? "text/xml; charset=utf-8" : "application/soap+xml; charset=utf-8"));

    static const unsigned char bytes[] = {'x', 'm', 'l'};
    static const bool yes = true;
    static const int id = 1;
    ZelSoapCall call;
    call.rd.build = "b";
    call.rd.transportVersion = "t";
    call.rd.version = "v";
    call.rd.username = "u";
    call.strings = {"s1", "s2", "s3", "s4"};
    call.number = 3;
    call.payload = {bytes, static_cast<int>(sizeof bytes)};
    call.locations.push_back(ZelLocation{&yes, "d", &id, &yes, "l", &yes, &yes, &yes});
    ZelMpnMcode key{"c", "m"};
    call.mpn_mcodes.push_back(key);
    call.part_packages.push_back(ZelPartPackage{"g", &key, "p"});
    call.aliases.push_back(ZelAlias{"cu", "mc", "n"});

    const int status = side.stub(wire.get(), "http://127.0.0.1:8081/gateway/services/S", nullptr,
                                 call);
    if (status == SOAP_OK) {
        // every result handed back is readable
        size_t total = 0;
        if (call.return_text)
            total += std::strlen(call.return_text);
        for (const char *t : call.return_texts)
            if (t)
                total += std::strlen(t);
        // Null data is accepted only with size 0; a negative size, or bytes promised without a
        // pointer, stops the run.
        if (call.return_bytes.size < 0 || (call.return_bytes.size > 0 && !call.return_bytes.data))
            __builtin_trap();
        for (int i = 0; i < call.return_bytes.size; ++i)
            total += call.return_bytes.data[i];
        (void)total;
    }
    return 0;
}
