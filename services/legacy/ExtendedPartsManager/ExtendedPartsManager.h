// Interface definition of the legacy extended-parts service.
// Prefixes: 1 service; schema packages 2 exceptions.vpackage.services.domain,
// 3 utils.domain, 4 location.domain, 5 config.domain, 6 exception.domain,
// 7 utils.services.domain; 8 Soap11 binding, 9 Soap12 binding.
// The namespace URIs here only name the prefixes: the URIs on the wire come
// from the service's namespace table, built from the deployment settings.

#import "base64.h"
#import "wire_types.h"

//gsoap ExtendedPartsManager1 schema namespace: urn:ExtendedPartsManager1
//gsoap ExtendedPartsManager1 schema elementForm: qualified
//gsoap ExtendedPartsManager1 schema attributeForm: unqualified

//gsoap ExtendedPartsManager2 schema namespace: urn:ExtendedPartsManager2
//gsoap ExtendedPartsManager2 schema elementForm: qualified
//gsoap ExtendedPartsManager2 schema attributeForm: unqualified
//gsoap ExtendedPartsManager3 schema namespace: urn:ExtendedPartsManager3
//gsoap ExtendedPartsManager3 schema elementForm: qualified
//gsoap ExtendedPartsManager3 schema attributeForm: unqualified
//gsoap ExtendedPartsManager4 schema namespace: urn:ExtendedPartsManager4
//gsoap ExtendedPartsManager4 schema elementForm: qualified
//gsoap ExtendedPartsManager4 schema attributeForm: unqualified

//gsoap ExtendedPartsManager8 service name: ExtendedPartsManagerSoap11Binding
//gsoap ExtendedPartsManager8 service namespace: urn:ExtendedPartsManager8
//gsoap ExtendedPartsManager9 service name: ExtendedPartsManagerSoap12Binding
//gsoap ExtendedPartsManager9 service namespace: urn:ExtendedPartsManager9

// Built-in endpoints on a reserved host: the library always passes its own.
//gsoap ExtendedPartsManager8 service location: http://kdr.invalid:8083/gateway/services/ExtendedPartsManager.ExtendedPartsManagerHttpSoap11Endpoint/
//gsoap ExtendedPartsManager9 service location: http://kdr.invalid:8083/gateway/services/ExtendedPartsManager.ExtendedPartsManagerHttpSoap12Endpoint/

// ---- schema types ----

struct ExtendedPartsManager4__Location {
    bool *corporate 0;
    char *description 0;
    int *id 0;
    bool *local 0;
    char *location 0;
    bool *remote 0;
    bool *site 0;
    bool *kulva 0;
};

struct ExtendedPartsManager3__TemporaryDataOption {
    char *temporaryOption 0;
};

struct ExtendedPartsManager3__MpnMcodes {
    bool *exact 0;
    int __sizemcode 0;
    char **mcode 0;
    char *mpn 0;
    bool *multiple 0;
};

// ---- exception types and fault elements (read only; DomainException and
// Exception come with the wire types) ----

struct ExtendedPartsManager2__MaxPackagesExidedException {
    int *errorCode 0;
    struct ExtendedPartsManager6__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
};

struct _ExtendedPartsManager1__MaxPackagesExidedException {
    struct ExtendedPartsManager2__MaxPackagesExidedException *MaxPackagesExidedException 0;
};

// ---- message elements and operations, in the order of the service description ----

struct _ExtendedPartsManager1__getPartFilterMcodeWithConstraints {
    struct ExtendedPartsManager7__RequestDescriptor *param0 0;
    char *param1 0;
    char *param2 0;
    struct xsd__base64Binary *param3 0;
    int *param4 0;
};

struct _ExtendedPartsManager1__getPartFilterMcodeWithConstraintsResponse {
    struct xsd__base64Binary *return_ 0;
};

//gsoap ExtendedPartsManager8 service method-action: getPartFilterMcodeWithConstraints urn:getPartFilterMcodeWithConstraints
int __ExtendedPartsManager8__getPartFilterMcodeWithConstraints(struct _ExtendedPartsManager1__getPartFilterMcodeWithConstraints *ExtendedPartsManager1__getPartFilterMcodeWithConstraints, struct _ExtendedPartsManager1__getPartFilterMcodeWithConstraintsResponse *ExtendedPartsManager1__getPartFilterMcodeWithConstraintsResponse);

//gsoap ExtendedPartsManager9 service method-action: getPartFilterMcodeWithConstraints urn:getPartFilterMcodeWithConstraints
int __ExtendedPartsManager9__getPartFilterMcodeWithConstraints(struct _ExtendedPartsManager1__getPartFilterMcodeWithConstraints *ExtendedPartsManager1__getPartFilterMcodeWithConstraints, struct _ExtendedPartsManager1__getPartFilterMcodeWithConstraintsResponse *ExtendedPartsManager1__getPartFilterMcodeWithConstraintsResponse);

struct _ExtendedPartsManager1__searchPartsByFilters {
    struct ExtendedPartsManager7__RequestDescriptor *param0 0;
    struct xsd__base64Binary *param1 0;
    int *param2 0;
};

struct _ExtendedPartsManager1__searchPartsByFiltersResponse {
    struct xsd__base64Binary *return_ 0;
};

//gsoap ExtendedPartsManager8 service method-action: searchPartsByFilters urn:searchPartsByFilters
int __ExtendedPartsManager8__searchPartsByFilters(struct _ExtendedPartsManager1__searchPartsByFilters *ExtendedPartsManager1__searchPartsByFilters, struct _ExtendedPartsManager1__searchPartsByFiltersResponse *ExtendedPartsManager1__searchPartsByFiltersResponse);

//gsoap ExtendedPartsManager9 service method-action: searchPartsByFilters urn:searchPartsByFilters
int __ExtendedPartsManager9__searchPartsByFilters(struct _ExtendedPartsManager1__searchPartsByFilters *ExtendedPartsManager1__searchPartsByFilters, struct _ExtendedPartsManager1__searchPartsByFiltersResponse *ExtendedPartsManager1__searchPartsByFiltersResponse);

struct _ExtendedPartsManager1__searchPartFilterMcodeWithConstraints {
    struct ExtendedPartsManager7__RequestDescriptor *param0 0;
    char *param1 0;
    char *param2 0;
    struct xsd__base64Binary *param3 0;
    int *param4 0;
};

struct _ExtendedPartsManager1__searchPartFilterMcodeWithConstraintsResponse {
    struct xsd__base64Binary *return_ 0;
};

//gsoap ExtendedPartsManager8 service method-action: searchPartFilterMcodeWithConstraints urn:searchPartFilterMcodeWithConstraints
int __ExtendedPartsManager8__searchPartFilterMcodeWithConstraints(struct _ExtendedPartsManager1__searchPartFilterMcodeWithConstraints *ExtendedPartsManager1__searchPartFilterMcodeWithConstraints, struct _ExtendedPartsManager1__searchPartFilterMcodeWithConstraintsResponse *ExtendedPartsManager1__searchPartFilterMcodeWithConstraintsResponse);

//gsoap ExtendedPartsManager9 service method-action: searchPartFilterMcodeWithConstraints urn:searchPartFilterMcodeWithConstraints
int __ExtendedPartsManager9__searchPartFilterMcodeWithConstraints(struct _ExtendedPartsManager1__searchPartFilterMcodeWithConstraints *ExtendedPartsManager1__searchPartFilterMcodeWithConstraints, struct _ExtendedPartsManager1__searchPartFilterMcodeWithConstraintsResponse *ExtendedPartsManager1__searchPartFilterMcodeWithConstraintsResponse);

struct _ExtendedPartsManager1__addTemporaryParts {
    struct ExtendedPartsManager7__RequestDescriptor *param0 0;
    char *param1 0;
    char *param2 0;
    char *param3 0;
    char *param4 0;
};

struct _ExtendedPartsManager1__addTemporaryPartsResponse {
    struct xsd__base64Binary *return_ 0;
};

//gsoap ExtendedPartsManager8 service method-action: addTemporaryParts urn:addTemporaryParts
int __ExtendedPartsManager8__addTemporaryParts(struct _ExtendedPartsManager1__addTemporaryParts *ExtendedPartsManager1__addTemporaryParts, struct _ExtendedPartsManager1__addTemporaryPartsResponse *ExtendedPartsManager1__addTemporaryPartsResponse);

//gsoap ExtendedPartsManager9 service method-action: addTemporaryParts urn:addTemporaryParts
int __ExtendedPartsManager9__addTemporaryParts(struct _ExtendedPartsManager1__addTemporaryParts *ExtendedPartsManager1__addTemporaryParts, struct _ExtendedPartsManager1__addTemporaryPartsResponse *ExtendedPartsManager1__addTemporaryPartsResponse);

struct _ExtendedPartsManager1__checkExistence {
    struct ExtendedPartsManager7__RequestDescriptor *param0 0;
    struct ExtendedPartsManager3__TemporaryDataOption *param1 0;
    bool *param2 0;
    bool *param3 0;
    int __sizeparam4 0;
    struct ExtendedPartsManager4__Location *param4 0;
    int __sizeparam5 0;
    struct ExtendedPartsManager3__MpnMcodes *param5 0;
};

struct _ExtendedPartsManager1__checkExistenceResponse {
    struct xsd__base64Binary *return_ 0;
};

//gsoap ExtendedPartsManager8 service method-action: checkExistence urn:checkExistence
int __ExtendedPartsManager8__checkExistence(struct _ExtendedPartsManager1__checkExistence *ExtendedPartsManager1__checkExistence, struct _ExtendedPartsManager1__checkExistenceResponse *ExtendedPartsManager1__checkExistenceResponse);

//gsoap ExtendedPartsManager9 service method-action: checkExistence urn:checkExistence
int __ExtendedPartsManager9__checkExistence(struct _ExtendedPartsManager1__checkExistence *ExtendedPartsManager1__checkExistence, struct _ExtendedPartsManager1__checkExistenceResponse *ExtendedPartsManager1__checkExistenceResponse);

struct _ExtendedPartsManager1__getPartWithConstraintsMcodeFilter {
    struct ExtendedPartsManager7__RequestDescriptor *param0 0;
    char *param1 0;
    char *param2 0;
    struct xsd__base64Binary *param3 0;
    int *param4 0;
};

struct _ExtendedPartsManager1__getPartWithConstraintsMcodeFilterResponse {
    struct xsd__base64Binary *return_ 0;
};

//gsoap ExtendedPartsManager8 service method-action: getPartWithConstraintsMcodeFilter urn:getPartWithConstraintsMcodeFilter
int __ExtendedPartsManager8__getPartWithConstraintsMcodeFilter(struct _ExtendedPartsManager1__getPartWithConstraintsMcodeFilter *ExtendedPartsManager1__getPartWithConstraintsMcodeFilter, struct _ExtendedPartsManager1__getPartWithConstraintsMcodeFilterResponse *ExtendedPartsManager1__getPartWithConstraintsMcodeFilterResponse);

//gsoap ExtendedPartsManager9 service method-action: getPartWithConstraintsMcodeFilter urn:getPartWithConstraintsMcodeFilter
int __ExtendedPartsManager9__getPartWithConstraintsMcodeFilter(struct _ExtendedPartsManager1__getPartWithConstraintsMcodeFilter *ExtendedPartsManager1__getPartWithConstraintsMcodeFilter, struct _ExtendedPartsManager1__getPartWithConstraintsMcodeFilterResponse *ExtendedPartsManager1__getPartWithConstraintsMcodeFilterResponse);

struct _ExtendedPartsManager1__getPNSMetaData {
    struct ExtendedPartsManager7__RequestDescriptor *param0 0;
    char *param1 0;
};

struct _ExtendedPartsManager1__getPNSMetaDataResponse {
    struct xsd__base64Binary *return_ 0;
};

//gsoap ExtendedPartsManager8 service method-action: getPNSMetaData urn:getPNSMetaData
int __ExtendedPartsManager8__getPNSMetaData(struct _ExtendedPartsManager1__getPNSMetaData *ExtendedPartsManager1__getPNSMetaData, struct _ExtendedPartsManager1__getPNSMetaDataResponse *ExtendedPartsManager1__getPNSMetaDataResponse);

//gsoap ExtendedPartsManager9 service method-action: getPNSMetaData urn:getPNSMetaData
int __ExtendedPartsManager9__getPNSMetaData(struct _ExtendedPartsManager1__getPNSMetaData *ExtendedPartsManager1__getPNSMetaData, struct _ExtendedPartsManager1__getPNSMetaDataResponse *ExtendedPartsManager1__getPNSMetaDataResponse);

struct _ExtendedPartsManager1__getPartByMcodes {
    struct ExtendedPartsManager7__RequestDescriptor *param0 0;
    int __sizeparam1 0;
    struct ExtendedPartsManager3__MpnMcodes *param1 0;
};

struct _ExtendedPartsManager1__getPartByMcodesResponse {
    struct xsd__base64Binary *return_ 0;
};

//gsoap ExtendedPartsManager8 service method-action: getPartByMcodes urn:getPartByMcodes
int __ExtendedPartsManager8__getPartByMcodes(struct _ExtendedPartsManager1__getPartByMcodes *ExtendedPartsManager1__getPartByMcodes, struct _ExtendedPartsManager1__getPartByMcodesResponse *ExtendedPartsManager1__getPartByMcodesResponse);

//gsoap ExtendedPartsManager9 service method-action: getPartByMcodes urn:getPartByMcodes
int __ExtendedPartsManager9__getPartByMcodes(struct _ExtendedPartsManager1__getPartByMcodes *ExtendedPartsManager1__getPartByMcodes, struct _ExtendedPartsManager1__getPartByMcodesResponse *ExtendedPartsManager1__getPartByMcodesResponse);

struct _ExtendedPartsManager1__searchPartWithoutMcodeWithConstraints {
    struct ExtendedPartsManager7__RequestDescriptor *param0 0;
    char *param1 0;
    struct xsd__base64Binary *param2 0;
    int *param3 0;
};

struct _ExtendedPartsManager1__searchPartWithoutMcodeWithConstraintsResponse {
    struct xsd__base64Binary *return_ 0;
};

//gsoap ExtendedPartsManager8 service method-action: searchPartWithoutMcodeWithConstraints urn:searchPartWithoutMcodeWithConstraints
int __ExtendedPartsManager8__searchPartWithoutMcodeWithConstraints(struct _ExtendedPartsManager1__searchPartWithoutMcodeWithConstraints *ExtendedPartsManager1__searchPartWithoutMcodeWithConstraints, struct _ExtendedPartsManager1__searchPartWithoutMcodeWithConstraintsResponse *ExtendedPartsManager1__searchPartWithoutMcodeWithConstraintsResponse);

//gsoap ExtendedPartsManager9 service method-action: searchPartWithoutMcodeWithConstraints urn:searchPartWithoutMcodeWithConstraints
int __ExtendedPartsManager9__searchPartWithoutMcodeWithConstraints(struct _ExtendedPartsManager1__searchPartWithoutMcodeWithConstraints *ExtendedPartsManager1__searchPartWithoutMcodeWithConstraints, struct _ExtendedPartsManager1__searchPartWithoutMcodeWithConstraintsResponse *ExtendedPartsManager1__searchPartWithoutMcodeWithConstraintsResponse);

struct _ExtendedPartsManager1__searchPartWithConstraints {
    struct ExtendedPartsManager7__RequestDescriptor *param0 0;
    char *param1 0;
    char *param2 0;
    struct xsd__base64Binary *param3 0;
    int *param4 0;
};

struct _ExtendedPartsManager1__searchPartWithConstraintsResponse {
    struct xsd__base64Binary *return_ 0;
};

//gsoap ExtendedPartsManager8 service method-action: searchPartWithConstraints urn:searchPartWithConstraints
int __ExtendedPartsManager8__searchPartWithConstraints(struct _ExtendedPartsManager1__searchPartWithConstraints *ExtendedPartsManager1__searchPartWithConstraints, struct _ExtendedPartsManager1__searchPartWithConstraintsResponse *ExtendedPartsManager1__searchPartWithConstraintsResponse);

//gsoap ExtendedPartsManager9 service method-action: searchPartWithConstraints urn:searchPartWithConstraints
int __ExtendedPartsManager9__searchPartWithConstraints(struct _ExtendedPartsManager1__searchPartWithConstraints *ExtendedPartsManager1__searchPartWithConstraints, struct _ExtendedPartsManager1__searchPartWithConstraintsResponse *ExtendedPartsManager1__searchPartWithConstraintsResponse);

struct _ExtendedPartsManager1__searchPart {
    struct ExtendedPartsManager7__RequestDescriptor *param0 0;
    char *param1 0;
    char *param2 0;
    int *param3 0;
};

struct _ExtendedPartsManager1__searchPartResponse {
    struct xsd__base64Binary *return_ 0;
};

//gsoap ExtendedPartsManager8 service method-action: searchPart urn:searchPart
int __ExtendedPartsManager8__searchPart(struct _ExtendedPartsManager1__searchPart *ExtendedPartsManager1__searchPart, struct _ExtendedPartsManager1__searchPartResponse *ExtendedPartsManager1__searchPartResponse);

//gsoap ExtendedPartsManager9 service method-action: searchPart urn:searchPart
int __ExtendedPartsManager9__searchPart(struct _ExtendedPartsManager1__searchPart *ExtendedPartsManager1__searchPart, struct _ExtendedPartsManager1__searchPartResponse *ExtendedPartsManager1__searchPartResponse);
