// Interface definition of the gateway2 second part service, a SOAP 1.1
// service (its namespace table decides). Prefixes: 1 service,
// 2 config.domain, 3 exception.domain, 4 utils.services.domain,
// 5 Soap11 binding, 6 Soap12 binding. Its RequestDescriptor, ClientDetails
// and DomainException are the extended variants (see services/CMakeLists.txt).

#import "base64.h"
#import "wire_types.h"

//gsoap YarrokApplicationsPart2Services1 schema namespace: urn:YarrokApplicationsPart2Services1
//gsoap YarrokApplicationsPart2Services1 schema elementForm: qualified
//gsoap YarrokApplicationsPart2Services1 schema attributeForm: unqualified

//gsoap YarrokApplicationsPart2Services5 service name: YarrokApplicationsPart2ServicesSoap11Binding
//gsoap YarrokApplicationsPart2Services5 service namespace: urn:YarrokApplicationsPart2Services5
//gsoap YarrokApplicationsPart2Services6 service name: YarrokApplicationsPart2ServicesSoap12Binding
//gsoap YarrokApplicationsPart2Services6 service namespace: urn:YarrokApplicationsPart2Services6

struct _YarrokApplicationsPart2Services1__getPartsAsXML {
    struct YarrokApplicationsPart2Services4__RequestDescriptor *param0 0;
    struct xsd__base64Binary *param1 0;
};

struct _YarrokApplicationsPart2Services1__getPartsAsXMLResponse {
    struct xsd__base64Binary *return_ 0;
};

//gsoap YarrokApplicationsPart2Services5 service method-action: getPartsAsXML urn:getPartsAsXML
int __YarrokApplicationsPart2Services5__getPartsAsXML(
    struct _YarrokApplicationsPart2Services1__getPartsAsXML *YarrokApplicationsPart2Services1__getPartsAsXML,
    struct _YarrokApplicationsPart2Services1__getPartsAsXMLResponse *YarrokApplicationsPart2Services1__getPartsAsXMLResponse);

//gsoap YarrokApplicationsPart2Services6 service method-action: getPartsAsXML urn:getPartsAsXML
int __YarrokApplicationsPart2Services6__getPartsAsXML(
    struct _YarrokApplicationsPart2Services1__getPartsAsXML *YarrokApplicationsPart2Services1__getPartsAsXML,
    struct _YarrokApplicationsPart2Services1__getPartsAsXMLResponse *YarrokApplicationsPart2Services1__getPartsAsXMLResponse);

struct _YarrokApplicationsPart2Services1__getPackagesAsXML {
    struct YarrokApplicationsPart2Services4__RequestDescriptor *param0 0;
    int __sizeparam1 0;
    char **param1 0;
};

struct _YarrokApplicationsPart2Services1__getPackagesAsXMLResponse {
    struct xsd__base64Binary *return_ 0;
};

//gsoap YarrokApplicationsPart2Services5 service method-action: getPackagesAsXML urn:getPackagesAsXML
int __YarrokApplicationsPart2Services5__getPackagesAsXML(
    struct _YarrokApplicationsPart2Services1__getPackagesAsXML *YarrokApplicationsPart2Services1__getPackagesAsXML,
    struct _YarrokApplicationsPart2Services1__getPackagesAsXMLResponse *YarrokApplicationsPart2Services1__getPackagesAsXMLResponse);

//gsoap YarrokApplicationsPart2Services6 service method-action: getPackagesAsXML urn:getPackagesAsXML
int __YarrokApplicationsPart2Services6__getPackagesAsXML(
    struct _YarrokApplicationsPart2Services1__getPackagesAsXML *YarrokApplicationsPart2Services1__getPackagesAsXML,
    struct _YarrokApplicationsPart2Services1__getPackagesAsXMLResponse *YarrokApplicationsPart2Services1__getPackagesAsXMLResponse);

struct _YarrokApplicationsPart2Services1__bomValidation {
    struct YarrokApplicationsPart2Services4__RequestDescriptor *param0 0;
    struct xsd__base64Binary *param1 0;
};

struct _YarrokApplicationsPart2Services1__bomValidationResponse {
    struct xsd__base64Binary *return_ 0;
};

//gsoap YarrokApplicationsPart2Services5 service method-action: bomValidation urn:bomValidation
int __YarrokApplicationsPart2Services5__bomValidation(
    struct _YarrokApplicationsPart2Services1__bomValidation *YarrokApplicationsPart2Services1__bomValidation,
    struct _YarrokApplicationsPart2Services1__bomValidationResponse *YarrokApplicationsPart2Services1__bomValidationResponse);

//gsoap YarrokApplicationsPart2Services6 service method-action: bomValidation urn:bomValidation
int __YarrokApplicationsPart2Services6__bomValidation(
    struct _YarrokApplicationsPart2Services1__bomValidation *YarrokApplicationsPart2Services1__bomValidation,
    struct _YarrokApplicationsPart2Services1__bomValidationResponse *YarrokApplicationsPart2Services1__bomValidationResponse);
