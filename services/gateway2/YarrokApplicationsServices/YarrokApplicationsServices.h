// Interface definition of the gateway2 application service.
// Prefixes: 1 service, 2 config.domain, 3 exception.domain,
// 4 utils.services.domain, 5 Soap11 binding, 6 Soap12 binding.

#import "wire_types.h"

//gsoap YarrokApplicationsServices1 schema namespace: urn:YarrokApplicationsServices1
//gsoap YarrokApplicationsServices1 schema elementForm: qualified
//gsoap YarrokApplicationsServices1 schema attributeForm: unqualified

//gsoap YarrokApplicationsServices5 service name: YarrokApplicationsServicesSoap11Binding
//gsoap YarrokApplicationsServices5 service namespace: urn:YarrokApplicationsServices5
//gsoap YarrokApplicationsServices6 service name: YarrokApplicationsServicesSoap12Binding
//gsoap YarrokApplicationsServices6 service namespace: urn:YarrokApplicationsServices6

struct _YarrokApplicationsServices1__getVersion {
    struct YarrokApplicationsServices4__RequestDescriptor *param0 0;
};

struct _YarrokApplicationsServices1__getVersionResponse {
    char *return_ 0;
};

//gsoap YarrokApplicationsServices5 service method-action: getVersion urn:getVersion
int __YarrokApplicationsServices5__getVersion(
    struct _YarrokApplicationsServices1__getVersion *YarrokApplicationsServices1__getVersion,
    struct _YarrokApplicationsServices1__getVersionResponse *YarrokApplicationsServices1__getVersionResponse);

//gsoap YarrokApplicationsServices6 service method-action: getVersion urn:getVersion
int __YarrokApplicationsServices6__getVersion(
    struct _YarrokApplicationsServices1__getVersion *YarrokApplicationsServices1__getVersion,
    struct _YarrokApplicationsServices1__getVersionResponse *YarrokApplicationsServices1__getVersionResponse);
