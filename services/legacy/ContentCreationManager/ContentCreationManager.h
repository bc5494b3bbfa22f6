// Interface definition of the legacy content-creation service.
// Prefixes: 1 service; schema packages 2 java.beans (listener types),
// 3 beans.binding (Model), 4 utils.services.domain, 5 visitor.domain,
// 6 cc.domain, 7 utils.domain, 8 exception.domain, 9 config.domain;
// 10 Soap11 binding, 11 Soap12 binding.
// The namespace URIs here only name the prefixes: the URIs on the wire come
// from the service's namespace table, built from the deployment settings.

#import "base64.h"
#import "wire_types.h"

//gsoap ContentCreationManager1 schema namespace: urn:ContentCreationManager1
//gsoap ContentCreationManager1 schema elementForm: qualified
//gsoap ContentCreationManager1 schema attributeForm: unqualified

//gsoap ContentCreationManager2 schema namespace: urn:ContentCreationManager2
//gsoap ContentCreationManager2 schema elementForm: qualified
//gsoap ContentCreationManager2 schema attributeForm: unqualified
//gsoap ContentCreationManager3 schema namespace: urn:ContentCreationManager3
//gsoap ContentCreationManager3 schema elementForm: qualified
//gsoap ContentCreationManager3 schema attributeForm: unqualified
//gsoap ContentCreationManager5 schema namespace: urn:ContentCreationManager5
//gsoap ContentCreationManager5 schema elementForm: qualified
//gsoap ContentCreationManager5 schema attributeForm: unqualified
//gsoap ContentCreationManager6 schema namespace: urn:ContentCreationManager6
//gsoap ContentCreationManager6 schema elementForm: qualified
//gsoap ContentCreationManager6 schema attributeForm: unqualified
//gsoap ContentCreationManager7 schema namespace: urn:ContentCreationManager7
//gsoap ContentCreationManager7 schema elementForm: qualified
//gsoap ContentCreationManager7 schema attributeForm: unqualified

//gsoap ContentCreationManager10 service name: ContentCreationManagerSoap11Binding
//gsoap ContentCreationManager10 service namespace: urn:ContentCreationManager10
//gsoap ContentCreationManager11 service name: ContentCreationManagerSoap12Binding
//gsoap ContentCreationManager11 service namespace: urn:ContentCreationManager11

// Built-in endpoints on a reserved host: the library always passes its own.
//gsoap ContentCreationManager10 service location: http://kdr.invalid:8083/gateway/services/ContentCreationManager.ContentCreationManagerHttpSoap11Endpoint/
//gsoap ContentCreationManager11 service location: http://kdr.invalid:8083/gateway/services/ContentCreationManager.ContentCreationManagerHttpSoap12Endpoint/

// ---- schema types ----

// Listener types without members: reading one skips its content.
struct ContentCreationManager2__PropertyChangeListener {
};

struct ContentCreationManager2__VetoableChangeListener {
};

struct ContentCreationManager3__Model {
    int __sizepropertyChangeListeners 0;
    struct ContentCreationManager2__PropertyChangeListener *propertyChangeListeners 0;
    int __sizevetoableChangeListeners 0;
    struct ContentCreationManager2__VetoableChangeListener *vetoableChangeListeners 0;
};

struct ContentCreationManager5__DomainModel {
    int __sizepropertyChangeListeners 0;
    struct ContentCreationManager2__PropertyChangeListener *propertyChangeListeners 0;
    int __sizevetoableChangeListeners 0;
    struct ContentCreationManager2__VetoableChangeListener *vetoableChangeListeners 0;
};

struct ContentCreationManager6__KDRRequest {
    int __sizepropertyChangeListeners 0;
    struct ContentCreationManager2__PropertyChangeListener *propertyChangeListeners 0;
    int __sizevetoableChangeListeners 0;
    struct ContentCreationManager2__VetoableChangeListener *vetoableChangeListeners 0;
    char *attachmentsID 0;
    char *author 0;
    bool *completed 0;
    char *creationDate 0;
    char *description 0;
    char *importFileURL 0;
    char *modificationDate 0;
    char *modifier 0;
    char *requestName 0;
    char *status 0;
};

struct ContentCreationManager7__MpnMcode {
    char *mcode 0;
    char *mpn 0;
};

// The exception types and fault elements (DomainException, Exception) come
// with the wire types.

// ---- message elements and operations, in the order of the service description ----

struct _ContentCreationManager1__getCreditTracking {
    struct ContentCreationManager4__RequestDescriptor *param0 0;
};

struct _ContentCreationManager1__getCreditTrackingResponse {
    struct xsd__base64Binary *return_ 0;
};

//gsoap ContentCreationManager10 service method-action: getCreditTracking urn:getCreditTracking
int __ContentCreationManager10__getCreditTracking(struct _ContentCreationManager1__getCreditTracking *ContentCreationManager1__getCreditTracking, struct _ContentCreationManager1__getCreditTrackingResponse *ContentCreationManager1__getCreditTrackingResponse);

//gsoap ContentCreationManager11 service method-action: getCreditTracking urn:getCreditTracking
int __ContentCreationManager11__getCreditTracking(struct _ContentCreationManager1__getCreditTracking *ContentCreationManager1__getCreditTracking, struct _ContentCreationManager1__getCreditTrackingResponse *ContentCreationManager1__getCreditTrackingResponse);

struct _ContentCreationManager1__findContentCreationKDRRequests {
    struct ContentCreationManager4__RequestDescriptor *param0 0;
    struct xsd__base64Binary *param1 0;
};

struct _ContentCreationManager1__findContentCreationKDRRequestsResponse {
    int __sizereturn_ 0;
    char **return_ 0;
};

//gsoap ContentCreationManager10 service method-action: findContentCreationKDRRequests urn:findContentCreationKDRRequests
int __ContentCreationManager10__findContentCreationKDRRequests(struct _ContentCreationManager1__findContentCreationKDRRequests *ContentCreationManager1__findContentCreationKDRRequests, struct _ContentCreationManager1__findContentCreationKDRRequestsResponse *ContentCreationManager1__findContentCreationKDRRequestsResponse);

//gsoap ContentCreationManager11 service method-action: findContentCreationKDRRequests urn:findContentCreationKDRRequests
int __ContentCreationManager11__findContentCreationKDRRequests(struct _ContentCreationManager1__findContentCreationKDRRequests *ContentCreationManager1__findContentCreationKDRRequests, struct _ContentCreationManager1__findContentCreationKDRRequestsResponse *ContentCreationManager1__findContentCreationKDRRequestsResponse);

struct _ContentCreationManager1__downloadCompletedKDRRequests {
    struct ContentCreationManager4__RequestDescriptor *param0 0;
};

struct _ContentCreationManager1__downloadCompletedKDRRequestsResponse {
    int __sizereturn_ 0;
    char **return_ 0;
};

//gsoap ContentCreationManager10 service method-action: downloadCompletedKDRRequests urn:downloadCompletedKDRRequests
int __ContentCreationManager10__downloadCompletedKDRRequests(struct _ContentCreationManager1__downloadCompletedKDRRequests *ContentCreationManager1__downloadCompletedKDRRequests, struct _ContentCreationManager1__downloadCompletedKDRRequestsResponse *ContentCreationManager1__downloadCompletedKDRRequestsResponse);

//gsoap ContentCreationManager11 service method-action: downloadCompletedKDRRequests urn:downloadCompletedKDRRequests
int __ContentCreationManager11__downloadCompletedKDRRequests(struct _ContentCreationManager1__downloadCompletedKDRRequests *ContentCreationManager1__downloadCompletedKDRRequests, struct _ContentCreationManager1__downloadCompletedKDRRequestsResponse *ContentCreationManager1__downloadCompletedKDRRequestsResponse);

struct _ContentCreationManager1__getContentCreationRequest {
    struct ContentCreationManager4__RequestDescriptor *param0 0;
    char *param1 0;
};

struct _ContentCreationManager1__getContentCreationRequestResponse {
    struct xsd__base64Binary *return_ 0;
};

//gsoap ContentCreationManager10 service method-action: getContentCreationRequest urn:getContentCreationRequest
int __ContentCreationManager10__getContentCreationRequest(struct _ContentCreationManager1__getContentCreationRequest *ContentCreationManager1__getContentCreationRequest, struct _ContentCreationManager1__getContentCreationRequestResponse *ContentCreationManager1__getContentCreationRequestResponse);

//gsoap ContentCreationManager11 service method-action: getContentCreationRequest urn:getContentCreationRequest
int __ContentCreationManager11__getContentCreationRequest(struct _ContentCreationManager1__getContentCreationRequest *ContentCreationManager1__getContentCreationRequest, struct _ContentCreationManager1__getContentCreationRequestResponse *ContentCreationManager1__getContentCreationRequestResponse);

struct _ContentCreationManager1__createKDRRequest {
    struct ContentCreationManager4__RequestDescriptor *param0 0;
    char *param1 0;
    char *param2 0;
    int __sizeparam3 0;
    struct ContentCreationManager7__MpnMcode *param3 0;
    char *param4 0;
};

struct _ContentCreationManager1__createKDRRequestResponse {
    bool *return_ 0;
};

//gsoap ContentCreationManager10 service method-action: createKDRRequest urn:createKDRRequest
int __ContentCreationManager10__createKDRRequest(struct _ContentCreationManager1__createKDRRequest *ContentCreationManager1__createKDRRequest, struct _ContentCreationManager1__createKDRRequestResponse *ContentCreationManager1__createKDRRequestResponse);

//gsoap ContentCreationManager11 service method-action: createKDRRequest urn:createKDRRequest
int __ContentCreationManager11__createKDRRequest(struct _ContentCreationManager1__createKDRRequest *ContentCreationManager1__createKDRRequest, struct _ContentCreationManager1__createKDRRequestResponse *ContentCreationManager1__createKDRRequestResponse);

struct _ContentCreationManager1__getKDRRequest {
    struct ContentCreationManager4__RequestDescriptor *param0 0;
    char *param1 0;
};

struct _ContentCreationManager1__getKDRRequestResponse {
    struct ContentCreationManager6__KDRRequest *return_ 0;
};

//gsoap ContentCreationManager10 service method-action: getKDRRequest urn:getKDRRequest
int __ContentCreationManager10__getKDRRequest(struct _ContentCreationManager1__getKDRRequest *ContentCreationManager1__getKDRRequest, struct _ContentCreationManager1__getKDRRequestResponse *ContentCreationManager1__getKDRRequestResponse);

//gsoap ContentCreationManager11 service method-action: getKDRRequest urn:getKDRRequest
int __ContentCreationManager11__getKDRRequest(struct _ContentCreationManager1__getKDRRequest *ContentCreationManager1__getKDRRequest, struct _ContentCreationManager1__getKDRRequestResponse *ContentCreationManager1__getKDRRequestResponse);

struct _ContentCreationManager1__addDownloadContentCreationJob {
    struct ContentCreationManager4__RequestDescriptor *param0 0;
    char *param1 0;
    char *param2 0;
    char *param3 0;
    char *param4 0;
};

struct _ContentCreationManager1__addDownloadContentCreationJobResponse {
    char *return_ 0;
};

//gsoap ContentCreationManager10 service method-action: addDownloadContentCreationJob urn:addDownloadContentCreationJob
int __ContentCreationManager10__addDownloadContentCreationJob(struct _ContentCreationManager1__addDownloadContentCreationJob *ContentCreationManager1__addDownloadContentCreationJob, struct _ContentCreationManager1__addDownloadContentCreationJobResponse *ContentCreationManager1__addDownloadContentCreationJobResponse);

//gsoap ContentCreationManager11 service method-action: addDownloadContentCreationJob urn:addDownloadContentCreationJob
int __ContentCreationManager11__addDownloadContentCreationJob(struct _ContentCreationManager1__addDownloadContentCreationJob *ContentCreationManager1__addDownloadContentCreationJob, struct _ContentCreationManager1__addDownloadContentCreationJobResponse *ContentCreationManager1__addDownloadContentCreationJobResponse);

struct _ContentCreationManager1__downloadKDRRequest {
    struct ContentCreationManager4__RequestDescriptor *param0 0;
    char *param1 0;
};

struct _ContentCreationManager1__downloadKDRRequestResponse {
    bool *return_ 0;
};

//gsoap ContentCreationManager10 service method-action: downloadKDRRequest urn:downloadKDRRequest
int __ContentCreationManager10__downloadKDRRequest(struct _ContentCreationManager1__downloadKDRRequest *ContentCreationManager1__downloadKDRRequest, struct _ContentCreationManager1__downloadKDRRequestResponse *ContentCreationManager1__downloadKDRRequestResponse);

//gsoap ContentCreationManager11 service method-action: downloadKDRRequest urn:downloadKDRRequest
int __ContentCreationManager11__downloadKDRRequest(struct _ContentCreationManager1__downloadKDRRequest *ContentCreationManager1__downloadKDRRequest, struct _ContentCreationManager1__downloadKDRRequestResponse *ContentCreationManager1__downloadKDRRequestResponse);

struct _ContentCreationManager1__getContentCreationRequestsByNames {
    struct ContentCreationManager4__RequestDescriptor *param0 0;
    int __sizeparam1 0;
    char **param1 0;
};

struct _ContentCreationManager1__getContentCreationRequestsByNamesResponse {
    struct xsd__base64Binary *return_ 0;
};

//gsoap ContentCreationManager10 service method-action: getContentCreationRequestsByNames urn:getContentCreationRequestsByNames
int __ContentCreationManager10__getContentCreationRequestsByNames(struct _ContentCreationManager1__getContentCreationRequestsByNames *ContentCreationManager1__getContentCreationRequestsByNames, struct _ContentCreationManager1__getContentCreationRequestsByNamesResponse *ContentCreationManager1__getContentCreationRequestsByNamesResponse);

//gsoap ContentCreationManager11 service method-action: getContentCreationRequestsByNames urn:getContentCreationRequestsByNames
int __ContentCreationManager11__getContentCreationRequestsByNames(struct _ContentCreationManager1__getContentCreationRequestsByNames *ContentCreationManager1__getContentCreationRequestsByNames, struct _ContentCreationManager1__getContentCreationRequestsByNamesResponse *ContentCreationManager1__getContentCreationRequestsByNamesResponse);

struct _ContentCreationManager1__getAllContentCreationRequests {
    struct ContentCreationManager4__RequestDescriptor *param0 0;
};

struct _ContentCreationManager1__getAllContentCreationRequestsResponse {
    struct xsd__base64Binary *return_ 0;
};

//gsoap ContentCreationManager10 service method-action: getAllContentCreationRequests urn:getAllContentCreationRequests
int __ContentCreationManager10__getAllContentCreationRequests(struct _ContentCreationManager1__getAllContentCreationRequests *ContentCreationManager1__getAllContentCreationRequests, struct _ContentCreationManager1__getAllContentCreationRequestsResponse *ContentCreationManager1__getAllContentCreationRequestsResponse);

//gsoap ContentCreationManager11 service method-action: getAllContentCreationRequests urn:getAllContentCreationRequests
int __ContentCreationManager11__getAllContentCreationRequests(struct _ContentCreationManager1__getAllContentCreationRequests *ContentCreationManager1__getAllContentCreationRequests, struct _ContentCreationManager1__getAllContentCreationRequestsResponse *ContentCreationManager1__getAllContentCreationRequestsResponse);
