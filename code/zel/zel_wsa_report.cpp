// The communication report, rewritten after every failed service call.
#include <cstdio>
#include <cstring>

#include "stdsoap2.h"
#include "zel_wsa_internal.h"

namespace {
size_t len_of(const char *s) { return s ? std::strlen(s) : 0; }
const char *or_unknown(const char *s) { return (s && *s) ? s : "???"; }
}  // namespace

// Mode "w" replaces the previous report, so the file describes only the latest failure. A report
// that cannot be opened is logged and otherwise ignored.
void zel_wsa_report_error(const char *title)
{
    FILE *f = pfm__fs_fopen(ws_report_path, "w", __FILE__, __LINE__);
    if (!f) {
        pfm__log_write("ERROR", ZEL_MSG(1200, "Unable to open web service report file - %s"),
                       ws_report_path);
        return;
    }
    // Indents the title by half the length of the variable texts in the HOST line, so that it sits
    // near the middle: lengths of 20, 6 and 10 give n = 18 and 19 spaces.
    size_t n = (len_of(server_descriptor.host_url) + len_of(server_descriptor.kdr_version) +
                len_of(server_descriptor.server_version)) / 2;
    for (size_t i = 0; i < n + 1; ++i)
        std::fputc(' ', f);
    std::fputs("COMMUNICATION ERROR REPORT FOR KDR WEB SERVICES\n", f);
    std::fprintf(f, "HOST: %s PORT: %d SERVICE VERSION %s KDR VERSION %s\n\n",
                 server_descriptor.host_url ? server_descriptor.host_url : "",
                 server_descriptor.port, or_unknown(server_descriptor.server_version),
                 or_unknown(server_descriptor.kdr_version));
    // the fault of the failed call; the context holds no credentials in it
    if (zel_wsa_soap_ready())
        soap_print_fault(&soap_descriptor, f);
    pfm__fs_fclose(f, __FILE__, __LINE__);
    pfm__log_write("ACTION", ZEL_MSG(1220, "%s: for details please see - %s"),
                   title ? title : "", ws_report_path);
}
