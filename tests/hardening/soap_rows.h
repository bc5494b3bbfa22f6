// The call-table rows that the SOAP reply tests play, and the modes each is
// called in.
#pragma once

namespace zel_hardening {

enum Modes { normal = 1, direct = 2, both = 3 };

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

}  // namespace zel_hardening
