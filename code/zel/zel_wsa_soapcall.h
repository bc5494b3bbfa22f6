// Side-neutral arguments and results of one SOAP operation. The operation code
// fills a ZelSoapCall; the typed adapter of the call-table row builds the
// generated request of its service from it, calls the generated stub and
// copies the reply back. Result pointers point into the gSOAP context and stay
// valid until the call frame ends (soap_end).
#ifndef ZEL_WSA_SOAPCALL_H
#define ZEL_WSA_SOAPCALL_H

#include <vector>

struct soap;

struct ZelSoapDescriptor {
    const char *attachmentContentType = nullptr;
    bool binaryContentType = false;
    bool qZMDomain = true;
    bool kDRDomain = false;
    bool xStreamContentType = true;
    // clientDetails
    const char *build = nullptr;
    const char *transportVersion = nullptr;
    const char *version = nullptr;
    const char *username = nullptr;  // second part service variant only
    const char *domainType = nullptr;
    const char *initiator = nullptr;
};

struct ZelBytes {
    const unsigned char *data = nullptr;
    int size = 0;
};

// Optional members are written only when their pointer is set.
struct ZelLocation {
    const bool *corporate = nullptr;
    const char *description = nullptr;
    const int *id = nullptr;
    const bool *local = nullptr;
    const char *location = nullptr;
    const bool *remote = nullptr;
    const bool *site = nullptr;
    const bool *kulva = nullptr;
};

struct ZelMpnMcode {
    const char *mcode = nullptr;
    const char *mpn = nullptr;
};

struct ZelPartPackage {
    const char *graphicsPackageGuid = nullptr;
    const ZelMpnMcode *mpnMcode = nullptr;
    const char *partGuid = nullptr;
};

struct ZelAlias {
    const char *customerId = nullptr;
    const char *manufacturerMcode = nullptr;
    const char *name = nullptr;
};

struct ZelSoapCall {
    // ---- request ----
    ZelSoapDescriptor rd;
    // string parameters in parameter order (param1, param2, ...), or the
    // string list of a list-valued parameter
    std::vector<const char *> strings;
    const char *customer = nullptr;  // alias list: omitted when null
    int number = 0;                  // maximum number of results
    ZelBytes payload;                // base64Binary parameter
    const char *temporary_option = nullptr;
    bool flag1 = false;
    bool flag2 = false;
    std::vector<ZelLocation> locations;
    std::vector<ZelMpnMcode> mpn_mcodes;
    std::vector<ZelPartPackage> part_packages;
    std::vector<ZelAlias> aliases;

    // ---- response ----
    bool has_return = false;            // a return element was read
    ZelBytes return_bytes;              // base64Binary return
    const char *return_text = nullptr;  // single string return
    std::vector<const char *> return_texts;  // repeated string return
    std::vector<bool> return_flags;          // repeated boolean return
    bool return_flag = false;                // single boolean return
};

// A typed adapter: builds the service's request from call, runs the generated
// stub and fills the response part of call; returns the gSOAP status.
using ZelSoapStub = int (*)(struct soap *context, const char *endpoint, const char *action,
                            ZelSoapCall &call);

#endif
