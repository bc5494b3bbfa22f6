// The fixture, the call-table rows and the exports that the SOAP reply tests
// play against the fake service.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "catalog_fixture.h"

namespace zel_hardening {

enum Modes { normal = 1, direct = 2, both = 3 };

const char kOldServer[] = "5.0.0-KDR-build-2.1";  // below 5.1.0: the SOAP roads
const char kCurrentServer[] = "5.2.0-KDR-build-2.1";

// A call's status and what it handed back, as one text ("null": nothing).
struct Result {
    int status;
    std::string output;
};

// How the operation under test answers: the response keys of its good reply
// in, the keys it is scripted with out.
using Answer = std::function<std::string(const std::string &core)>;
std::string as_given(const std::string &core);

class SoapReplyTest : public CatalogTest {
public:
    using CatalogTest::calls_of;
    using CatalogTest::fake;
    using CatalogTest::script;

    // The library initialised in mode against a server of version, with its
    // handshake run and the log cleared.
    void start(int mode, const char *version = kCurrentServer);
    // The next `times` replies of op: core and extra (response keys of fake_kdr.py).
    void reply(const std::string &op, const std::string &core, const std::string &extra = "",
               int times = 1);
};

// Response keys: the returns texts, or the return base64 of bytes.
std::string texts_json(const std::vector<std::string> &texts);
std::string bytes_json(const std::string &bytes);

// What a text or a list of texts handed out was, released after.
std::string take_text(char *&text);
std::string take_strings(char **&items, int &count);

struct DocumentRow {
    int call_id;
    const char *op;
    int modes;
};

// Every call-table row whose return is base64Binary, with the modes that have it.
constexpr DocumentRow kBase64Rows[] = {
    {3, "checkStatus", both},
    {4, "getPartsForPartsStatus", both},
    {5, "getPartMetaData", both},
    {6, "findParts", both},
    {8, "getGraphicsPackagesByName", both},
    {9, "getPackagesAsXML", direct},
    {10, "getGraphicsPackageMetaData", both},
    {11, "findPackageNames", both},
    {12, "searchPart", both},
    {13, "searchPartWithConstraints", both},
    {14, "addTemporaryParts", normal},
    {15, "getCreditTracking", normal},
    {22, "bomValidation", direct},
};

// One call-table row run through the SOAP frame.
Result run_row(int call_id);

// A reply of a base64 row: the return's text, further response keys, and
// what the row gives.
struct Base64Case {
    std::string text;
    std::string extra;  // "" or response keys, e.g. the multiref key
    int status;
    const char *output;  // as run_row gives it
};

// Each case on every base64 row, in each mode that has it: the status and
// output told, a failure with its log line, and one request per case.
void play_base64_rows(SoapReplyTest &t, const std::vector<Base64Case> &cases);

// One SOAP export on one of its SOAP roads: prepare scripts the replies of
// every operation it calls, op's as answer says.
struct ExportRow {
    const char *name;
    int modes;
    bool old_server;  // the road is taken for servers below 5.1.0 only
    const char *op;
    bool base64;  // op returns a base64Binary document
    std::function<void(SoapReplyTest &, const Answer &)> prepare;
    std::function<Result()> call;
};

std::vector<ExportRow> soap_exports();

// Calls of the exports that other tests make too.
Result find_call(int (*e)(PartFilter *, int, char **));

// A BOM of two parts and room for its validation.
struct Bom {
    PartRecord parts[2];
    PartList list{};
    PartValidationResult rows[2];
    BomValidationResult result{};
    Bom();
};

}  // namespace zel_hardening
