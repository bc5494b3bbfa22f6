// Interface definition of the gateway2 part service.
// Prefixes: 1 service, 2 utils.domain, 3 location.domain, 4 config.domain,
// 5 exception.domain, 6 utils.services.domain, 7 Soap11 binding,
// 8 Soap12 binding. The namespace URIs here only name the prefixes: the URIs
// on the wire come from the service's namespace table, built from the
// deployment settings.

#import "base64.h"
#import "wire_types.h"

//gsoap YarrokApplicationsPartServices1 schema namespace: urn:YarrokApplicationsPartServices1
//gsoap YarrokApplicationsPartServices1 schema elementForm: qualified
//gsoap YarrokApplicationsPartServices1 schema attributeForm: unqualified

//gsoap YarrokApplicationsPartServices2 schema namespace: urn:YarrokApplicationsPartServices2
//gsoap YarrokApplicationsPartServices2 schema elementForm: qualified
//gsoap YarrokApplicationsPartServices2 schema attributeForm: unqualified
//gsoap YarrokApplicationsPartServices3 schema namespace: urn:YarrokApplicationsPartServices3
//gsoap YarrokApplicationsPartServices3 schema elementForm: qualified
//gsoap YarrokApplicationsPartServices3 schema attributeForm: unqualified

//gsoap YarrokApplicationsPartServices7 service name: YarrokApplicationsPartServicesSoap11Binding
//gsoap YarrokApplicationsPartServices7 service namespace: urn:YarrokApplicationsPartServices7
//gsoap YarrokApplicationsPartServices8 service name: YarrokApplicationsPartServicesSoap12Binding
//gsoap YarrokApplicationsPartServices8 service namespace: urn:YarrokApplicationsPartServices8

// ---- schema types ----

struct YarrokApplicationsPartServices2__MpnMcode {
    char *mcode 0;
    char *mpn 0;
};

struct YarrokApplicationsPartServices3__Location {
    bool *corporate 0;
    char *description 0;
    int *id 0;
    bool *local 0;
    char *location 0;
    bool *remote 0;
    bool *site 0;
    bool *kulva 0;
};

struct YarrokApplicationsPartServices2__TemporaryDataOption {
    char *temporaryOption 0;
};

// ---- operations ----

struct _YarrokApplicationsPartServices1__checkStatus {
    struct YarrokApplicationsPartServices6__RequestDescriptor *param0 0;
    struct YarrokApplicationsPartServices2__TemporaryDataOption *param1 0;
    bool *param2 0;
    bool *param3 0;
    int __sizeparam4 0;
    struct YarrokApplicationsPartServices3__Location *param4 0;
    int __sizeparam5 0;
    struct YarrokApplicationsPartServices2__MpnMcode *param5 0;
};

struct _YarrokApplicationsPartServices1__checkStatusResponse {
    struct xsd__base64Binary *return_ 0;
};

//gsoap YarrokApplicationsPartServices7 service method-action: checkStatus urn:checkStatus
int __YarrokApplicationsPartServices7__checkStatus(
    struct _YarrokApplicationsPartServices1__checkStatus *YarrokApplicationsPartServices1__checkStatus,
    struct _YarrokApplicationsPartServices1__checkStatusResponse *YarrokApplicationsPartServices1__checkStatusResponse);

//gsoap YarrokApplicationsPartServices8 service method-action: checkStatus urn:checkStatus
int __YarrokApplicationsPartServices8__checkStatus(
    struct _YarrokApplicationsPartServices1__checkStatus *YarrokApplicationsPartServices1__checkStatus,
    struct _YarrokApplicationsPartServices1__checkStatusResponse *YarrokApplicationsPartServices1__checkStatusResponse);

struct _YarrokApplicationsPartServices1__getPartsForPartsStatus {
    struct YarrokApplicationsPartServices6__RequestDescriptor *param0 0;
    struct xsd__base64Binary *param1 0;
};

struct _YarrokApplicationsPartServices1__getPartsForPartsStatusResponse {
    struct xsd__base64Binary *return_ 0;
};

//gsoap YarrokApplicationsPartServices7 service method-action: getPartsForPartsStatus urn:getPartsForPartsStatus
int __YarrokApplicationsPartServices7__getPartsForPartsStatus(
    struct _YarrokApplicationsPartServices1__getPartsForPartsStatus *YarrokApplicationsPartServices1__getPartsForPartsStatus,
    struct _YarrokApplicationsPartServices1__getPartsForPartsStatusResponse *YarrokApplicationsPartServices1__getPartsForPartsStatusResponse);

//gsoap YarrokApplicationsPartServices8 service method-action: getPartsForPartsStatus urn:getPartsForPartsStatus
int __YarrokApplicationsPartServices8__getPartsForPartsStatus(
    struct _YarrokApplicationsPartServices1__getPartsForPartsStatus *YarrokApplicationsPartServices1__getPartsForPartsStatus,
    struct _YarrokApplicationsPartServices1__getPartsForPartsStatusResponse *YarrokApplicationsPartServices1__getPartsForPartsStatusResponse);

struct _YarrokApplicationsPartServices1__searchPartWithConstraints {
    struct YarrokApplicationsPartServices6__RequestDescriptor *param0 0;
    char *param1 0;
    char *param2 0;
    struct xsd__base64Binary *param3 0;
    int *param4 0;
};

struct _YarrokApplicationsPartServices1__searchPartWithConstraintsResponse {
    struct xsd__base64Binary *return_ 0;
};

//gsoap YarrokApplicationsPartServices7 service method-action: searchPartWithConstraints urn:searchPartWithConstraints
int __YarrokApplicationsPartServices7__searchPartWithConstraints(
    struct _YarrokApplicationsPartServices1__searchPartWithConstraints *YarrokApplicationsPartServices1__searchPartWithConstraints,
    struct _YarrokApplicationsPartServices1__searchPartWithConstraintsResponse *YarrokApplicationsPartServices1__searchPartWithConstraintsResponse);

//gsoap YarrokApplicationsPartServices8 service method-action: searchPartWithConstraints urn:searchPartWithConstraints
int __YarrokApplicationsPartServices8__searchPartWithConstraints(
    struct _YarrokApplicationsPartServices1__searchPartWithConstraints *YarrokApplicationsPartServices1__searchPartWithConstraints,
    struct _YarrokApplicationsPartServices1__searchPartWithConstraintsResponse *YarrokApplicationsPartServices1__searchPartWithConstraintsResponse);

struct _YarrokApplicationsPartServices1__searchPart {
    struct YarrokApplicationsPartServices6__RequestDescriptor *param0 0;
    char *param1 0;
    char *param2 0;
    int *param3 0;
};

struct _YarrokApplicationsPartServices1__searchPartResponse {
    struct xsd__base64Binary *return_ 0;
};

//gsoap YarrokApplicationsPartServices7 service method-action: searchPart urn:searchPart
int __YarrokApplicationsPartServices7__searchPart(
    struct _YarrokApplicationsPartServices1__searchPart *YarrokApplicationsPartServices1__searchPart,
    struct _YarrokApplicationsPartServices1__searchPartResponse *YarrokApplicationsPartServices1__searchPartResponse);

//gsoap YarrokApplicationsPartServices8 service method-action: searchPart urn:searchPart
int __YarrokApplicationsPartServices8__searchPart(
    struct _YarrokApplicationsPartServices1__searchPart *YarrokApplicationsPartServices1__searchPart,
    struct _YarrokApplicationsPartServices1__searchPartResponse *YarrokApplicationsPartServices1__searchPartResponse);

struct _YarrokApplicationsPartServices1__getPartMetaData {
    struct YarrokApplicationsPartServices6__RequestDescriptor *param0 0;
    char *param1 0;
};

struct _YarrokApplicationsPartServices1__getPartMetaDataResponse {
    struct xsd__base64Binary *return_ 0;
};

//gsoap YarrokApplicationsPartServices7 service method-action: getPartMetaData urn:getPartMetaData
int __YarrokApplicationsPartServices7__getPartMetaData(
    struct _YarrokApplicationsPartServices1__getPartMetaData *YarrokApplicationsPartServices1__getPartMetaData,
    struct _YarrokApplicationsPartServices1__getPartMetaDataResponse *YarrokApplicationsPartServices1__getPartMetaDataResponse);

//gsoap YarrokApplicationsPartServices8 service method-action: getPartMetaData urn:getPartMetaData
int __YarrokApplicationsPartServices8__getPartMetaData(
    struct _YarrokApplicationsPartServices1__getPartMetaData *YarrokApplicationsPartServices1__getPartMetaData,
    struct _YarrokApplicationsPartServices1__getPartMetaDataResponse *YarrokApplicationsPartServices1__getPartMetaDataResponse);

struct _YarrokApplicationsPartServices1__findParts {
    struct YarrokApplicationsPartServices6__RequestDescriptor *param0 0;
    struct xsd__base64Binary *param1 0;
    int *param2 0;
};

struct _YarrokApplicationsPartServices1__findPartsResponse {
    struct xsd__base64Binary *return_ 0;
};

//gsoap YarrokApplicationsPartServices7 service method-action: findParts urn:findParts
int __YarrokApplicationsPartServices7__findParts(
    struct _YarrokApplicationsPartServices1__findParts *YarrokApplicationsPartServices1__findParts,
    struct _YarrokApplicationsPartServices1__findPartsResponse *YarrokApplicationsPartServices1__findPartsResponse);

//gsoap YarrokApplicationsPartServices8 service method-action: findParts urn:findParts
int __YarrokApplicationsPartServices8__findParts(
    struct _YarrokApplicationsPartServices1__findParts *YarrokApplicationsPartServices1__findParts,
    struct _YarrokApplicationsPartServices1__findPartsResponse *YarrokApplicationsPartServices1__findPartsResponse);
