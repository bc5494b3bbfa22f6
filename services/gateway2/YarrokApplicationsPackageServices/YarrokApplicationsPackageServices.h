// Interface definition of the gateway2 package service.
// Prefixes: 1 service, 2 config.domain, 3 exception.domain,
// 4 utils.services.domain, 5 Soap11 binding, 6 Soap12 binding.

#import "base64.h"
#import "wire_types.h"

//gsoap YarrokApplicationsPackageServices1 schema namespace: urn:YarrokApplicationsPackageServices1
//gsoap YarrokApplicationsPackageServices1 schema elementForm: qualified
//gsoap YarrokApplicationsPackageServices1 schema attributeForm: unqualified

//gsoap YarrokApplicationsPackageServices5 service name: YarrokApplicationsPackageServicesSoap11Binding
//gsoap YarrokApplicationsPackageServices5 service namespace: urn:YarrokApplicationsPackageServices5
//gsoap YarrokApplicationsPackageServices6 service name: YarrokApplicationsPackageServicesSoap12Binding
//gsoap YarrokApplicationsPackageServices6 service namespace: urn:YarrokApplicationsPackageServices6

struct _YarrokApplicationsPackageServices1__findPackageNames {
    struct YarrokApplicationsPackageServices4__RequestDescriptor *param0 0;
    struct xsd__base64Binary *param1 0;
    int *param2 0;
};

struct _YarrokApplicationsPackageServices1__findPackageNamesResponse {
    struct xsd__base64Binary *return_ 0;
};

//gsoap YarrokApplicationsPackageServices5 service method-action: findPackageNames urn:findPackageNames
int __YarrokApplicationsPackageServices5__findPackageNames(
    struct _YarrokApplicationsPackageServices1__findPackageNames *YarrokApplicationsPackageServices1__findPackageNames,
    struct _YarrokApplicationsPackageServices1__findPackageNamesResponse *YarrokApplicationsPackageServices1__findPackageNamesResponse);

//gsoap YarrokApplicationsPackageServices6 service method-action: findPackageNames urn:findPackageNames
int __YarrokApplicationsPackageServices6__findPackageNames(
    struct _YarrokApplicationsPackageServices1__findPackageNames *YarrokApplicationsPackageServices1__findPackageNames,
    struct _YarrokApplicationsPackageServices1__findPackageNamesResponse *YarrokApplicationsPackageServices1__findPackageNamesResponse);

struct _YarrokApplicationsPackageServices1__getGraphicsPackageMetaData {
    struct YarrokApplicationsPackageServices4__RequestDescriptor *param0 0;
    char *param1 0;
};

struct _YarrokApplicationsPackageServices1__getGraphicsPackageMetaDataResponse {
    struct xsd__base64Binary *return_ 0;
};

//gsoap YarrokApplicationsPackageServices5 service method-action: getGraphicsPackageMetaData urn:getGraphicsPackageMetaData
int __YarrokApplicationsPackageServices5__getGraphicsPackageMetaData(
    struct _YarrokApplicationsPackageServices1__getGraphicsPackageMetaData *YarrokApplicationsPackageServices1__getGraphicsPackageMetaData,
    struct _YarrokApplicationsPackageServices1__getGraphicsPackageMetaDataResponse *YarrokApplicationsPackageServices1__getGraphicsPackageMetaDataResponse);

//gsoap YarrokApplicationsPackageServices6 service method-action: getGraphicsPackageMetaData urn:getGraphicsPackageMetaData
int __YarrokApplicationsPackageServices6__getGraphicsPackageMetaData(
    struct _YarrokApplicationsPackageServices1__getGraphicsPackageMetaData *YarrokApplicationsPackageServices1__getGraphicsPackageMetaData,
    struct _YarrokApplicationsPackageServices1__getGraphicsPackageMetaDataResponse *YarrokApplicationsPackageServices1__getGraphicsPackageMetaDataResponse);

struct _YarrokApplicationsPackageServices1__getGraphicsPackagesByName {
    struct YarrokApplicationsPackageServices4__RequestDescriptor *param0 0;
    int __sizeparam1 0;
    char **param1 0;
};

struct _YarrokApplicationsPackageServices1__getGraphicsPackagesByNameResponse {
    struct xsd__base64Binary *return_ 0;
};

//gsoap YarrokApplicationsPackageServices5 service method-action: getGraphicsPackagesByName urn:getGraphicsPackagesByName
int __YarrokApplicationsPackageServices5__getGraphicsPackagesByName(
    struct _YarrokApplicationsPackageServices1__getGraphicsPackagesByName *YarrokApplicationsPackageServices1__getGraphicsPackagesByName,
    struct _YarrokApplicationsPackageServices1__getGraphicsPackagesByNameResponse *YarrokApplicationsPackageServices1__getGraphicsPackagesByNameResponse);

//gsoap YarrokApplicationsPackageServices6 service method-action: getGraphicsPackagesByName urn:getGraphicsPackagesByName
int __YarrokApplicationsPackageServices6__getGraphicsPackagesByName(
    struct _YarrokApplicationsPackageServices1__getGraphicsPackagesByName *YarrokApplicationsPackageServices1__getGraphicsPackagesByName,
    struct _YarrokApplicationsPackageServices1__getGraphicsPackagesByNameResponse *YarrokApplicationsPackageServices1__getGraphicsPackagesByNameResponse);
