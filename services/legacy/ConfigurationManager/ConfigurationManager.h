// Interface definition of the legacy configuration service.
// Prefixes: 1 service; schema packages 2 config.exceptions.dao,
// 3 version.exceptions.dao, 4 exceptions.dao,
// 5 attributes.exception.domain.dao.util, 6 config.services.domain,
// 7 version.services.domain, 8 utils.services.domain, 9 location.domain,
// 10 filters.domain, 11 service.exceptions.dao, 12 exception.domain,
// 13 config.domain; 14 Soap11 binding, 15 Soap12 binding.
// The namespace URIs here only name the prefixes: the URIs on the wire come
// from the service's namespace table, built from the deployment settings.

#import "base64.h"
#import "wire_types.h"

//gsoap ConfigurationManager1 schema namespace: urn:ConfigurationManager1
//gsoap ConfigurationManager1 schema elementForm: qualified
//gsoap ConfigurationManager1 schema attributeForm: unqualified

//gsoap ConfigurationManager2 schema namespace: urn:ConfigurationManager2
//gsoap ConfigurationManager2 schema elementForm: qualified
//gsoap ConfigurationManager2 schema attributeForm: unqualified
//gsoap ConfigurationManager3 schema namespace: urn:ConfigurationManager3
//gsoap ConfigurationManager3 schema elementForm: qualified
//gsoap ConfigurationManager3 schema attributeForm: unqualified
//gsoap ConfigurationManager4 schema namespace: urn:ConfigurationManager4
//gsoap ConfigurationManager4 schema elementForm: qualified
//gsoap ConfigurationManager4 schema attributeForm: unqualified
//gsoap ConfigurationManager5 schema namespace: urn:ConfigurationManager5
//gsoap ConfigurationManager5 schema elementForm: qualified
//gsoap ConfigurationManager5 schema attributeForm: unqualified
//gsoap ConfigurationManager6 schema namespace: urn:ConfigurationManager6
//gsoap ConfigurationManager6 schema elementForm: qualified
//gsoap ConfigurationManager6 schema attributeForm: unqualified
//gsoap ConfigurationManager7 schema namespace: urn:ConfigurationManager7
//gsoap ConfigurationManager7 schema elementForm: qualified
//gsoap ConfigurationManager7 schema attributeForm: unqualified
//gsoap ConfigurationManager9 schema namespace: urn:ConfigurationManager9
//gsoap ConfigurationManager9 schema elementForm: qualified
//gsoap ConfigurationManager9 schema attributeForm: unqualified
//gsoap ConfigurationManager10 schema namespace: urn:ConfigurationManager10
//gsoap ConfigurationManager10 schema elementForm: qualified
//gsoap ConfigurationManager10 schema attributeForm: unqualified
//gsoap ConfigurationManager11 schema namespace: urn:ConfigurationManager11
//gsoap ConfigurationManager11 schema elementForm: qualified
//gsoap ConfigurationManager11 schema attributeForm: unqualified

//gsoap ConfigurationManager14 service name: ConfigurationManagerSoap11Binding
//gsoap ConfigurationManager14 service namespace: urn:ConfigurationManager14
//gsoap ConfigurationManager15 service name: ConfigurationManagerSoap12Binding
//gsoap ConfigurationManager15 service namespace: urn:ConfigurationManager15

// ---- schema types ----

struct ConfigurationManager9__Location {
    // The trailing 0 on these members is gSOAP's minimum occurrence, not an initial value: a null
    // pointer is legal and its element is then left out. A bool * therefore has three states:
    // null, pointer to false and pointer to true.
    bool *corporate 0;
    char *description 0;
    // The pointer keeps an absent id apart from an id of 0, so test it before reading the number.
    int *id 0;
    bool *local 0;
    char *location 0;
    bool *remote 0;
    bool *site 0;
    // gSOAP writes members in the order of declaration. A new member belongs at its place in the
    // schema sequence, not simply after this one.
    bool *kulva 0;
};

// Travels in both directions: getSiteVersionSupport sends one as param1, getSiteVersionDetails
// returns one, and SiteVersionSupport nests one. A changed member therefore alters requests and
// replies together.
struct ConfigurationManager7__SiteVersionDetails {
    // Versions are optional text in this struct, so the schema promises no number format. As plain
    // strings "10" sorts before "9", which matters to code that compares them.
    char *build 0;
    char *transportVersion 0;
    char *version 0;
    char *storageVersion 0;
    char *thirdPartyVersion 0;
    char *qzmVersion 0;
};

// Reply value of getSiteVersionSupport. Reading a version string from it takes three null checks:
// the response's return_, then versionDetails, then the string itself, as each level may be absent
// on its own.
struct ConfigurationManager7__SiteVersionSupport {
    // Null means that the reply said nothing on this point, which differs from a pointer to false.
    bool *storageSupported 0;
    bool *qzmInterfaceSupported 0;
    // The nested struct stands between the flags, and that position is part of the element order.
    // Grouping the bool members together would change the declared sequence.
    struct ConfigurationManager7__SiteVersionDetails *versionDetails 0;
    bool *kdrInterfaceSupported 0;
};

// ---- exception types (read only) ----

struct ConfigurationManager4__DAOException {
    // An int * so that a missing code can be told from code 0; the other exception types below
    // declare it the same way.
    int *errorCode 0;
    // The nested type belongs to prefix 12 while its holder belongs to prefix 4. It is optional,
    // so an exception can arrive with just a code or with no member set at all.
    struct ConfigurationManager12__ZerivizavDomainException *zerivizavDomainException 0;
    // _XML is gSOAP's literal XML type: the content is kept as markup text instead of being
    // decoded into a struct. Code that shows it to a user has to expect tags in it.
    _XML Exception 0;
};

// Starts with the three members of DAOException and adds the entity pair. The common members are
// repeated rather than inherited, so a change to them has to be made in each exception struct.
struct ConfigurationManager4__EntityExistsException {
    int *errorCode 0;
    struct ConfigurationManager12__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
    // Being literal XML, the id may be plain text or nested elements. Don't compare it directly
    // with an id held as a bare string.
    _XML entityId 0;
    char *entityType 0;
};

// Same members in the same order as EntityExistsException, but a separate type. The content
// doesn't tell the two cases apart; only the type does.
struct ConfigurationManager4__NoSuchEntityException {
    int *errorCode 0;
    struct ConfigurationManager12__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
    _XML entityId 0;
    char *entityType 0;
};

// Here the entity pair comes before errorCode, while EntityExistsException in prefix 4 has it at
// the end. Each struct keeps its own sequence, so don't align one with the other.
struct ConfigurationManager5__CategoryGuidEntityExistsException {
    _XML entityId 0;
    char *entityType 0;
    int *errorCode 0;
    struct ConfigurationManager12__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
};

// Member for member the same as CategoryGuidEntityExistsException. Code that needs to know whether
// the guid or the name clashed must look at which fault element is set, not at these fields.
struct ConfigurationManager5__CategoryNameEntityExistsException {
    _XML entityId 0;
    char *entityType 0;
    int *errorCode 0;
    struct ConfigurationManager12__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
};

// Repeats the entity-first layout under prefix 2. The part of the name before the double
// underscore selects the XML namespace, so merging this with a look-alike from another prefix
// would change the type's qualified name.
struct ConfigurationManager2__ConfigurationGroupNameNoSuchEntityException {
    _XML entityId 0;
    char *entityType 0;
    int *errorCode 0;
    struct ConfigurationManager12__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
};

// Entity-first layout again, this time in prefix 11, whose namespace holds just this exception in
// the definitions here.
struct ConfigurationManager11__ServiceGuidNoSuchEntityException {
    _XML entityId 0;
    char *entityType 0;
    int *errorCode 0;
    struct ConfigurationManager12__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
};

// Belongs to prefix 3, the version exceptions, and not to prefix 7, which holds the version data
// types. The two are easily mixed up when a type is added.
struct ConfigurationManager3__VersionNumberNoSuchEntityException {
    _XML entityId 0;
    char *entityType 0;
    int *errorCode 0;
    struct ConfigurationManager12__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
};

// Has no entity pair: the members are those of DAOException. The name of the parameter concerned
// has no field of its own, so a caller can learn it only from the nested exception or the literal
// XML, if at all.
struct ConfigurationManager6__MissingConfigurationParameterException {
    int *errorCode 0;
    struct ConfigurationManager12__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
};

// First of three filter exceptions in prefix 10 with identical members. They stay separate types
// because the fault elements below refer to each by its own name.
struct ConfigurationManager10__FilterNotValidException {
    int *errorCode 0;
    struct ConfigurationManager12__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
};

// Same three members as FilterNotValidException; errorCode is not known here to be unique across
// the filter exceptions, so tell them apart by type.
struct ConfigurationManager10__FilteredAttributeAccessException {
    int *errorCode 0;
    struct ConfigurationManager12__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
};

// Third filter exception with this layout. A member added for one of the three does not appear in
// the others by itself.
struct ConfigurationManager10__UnsupportedPredicateException {
    int *errorCode 0;
    struct ConfigurationManager12__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
};

// ---- fault elements (DomainException and Exception come with the wire types) ----

struct _ConfigurationManager1__CategoryGuidEntityExistsException {
    // The leading underscore marks the struct as an element in gSOAP, not a schema type. The
    // wrapper is in the service namespace, prefix 1, and its single child has a type from prefix
    // 5. A null child means an empty fault element.
    struct ConfigurationManager5__CategoryGuidEntityExistsException *CategoryGuidEntityExistsException 0;
};

// Differs from the guid wrapper only in its names, and those names are what identifies the fault
// when a reply is parsed.
struct _ConfigurationManager1__CategoryNameEntityExistsException {
    struct ConfigurationManager5__CategoryNameEntityExistsException *CategoryNameEntityExistsException 0;
};

// Wrapper in prefix 1 around a type from prefix 2. The child's member name is also its XML element
// name, so renaming the member changes what the parser looks for.
struct _ConfigurationManager1__ConfigurationGroupNameNoSuchEntityException {
    struct ConfigurationManager2__ConfigurationGroupNameNoSuchEntityException *ConfigurationGroupNameNoSuchEntityException 0;
};

// The child type comes from prefix 10, the filter package, although the wrapper itself stays with
// the service in prefix 1.
struct _ConfigurationManager1__FilterNotValidException {
    struct ConfigurationManager10__FilterNotValidException *FilterNotValidException 0;
};

// Kept apart from the other filter faults so that the parser can select the matching struct by
// element name.
struct _ConfigurationManager1__FilteredAttributeAccessException {
    struct ConfigurationManager10__FilteredAttributeAccessException *FilteredAttributeAccessException 0;
};

// Joins the service element in prefix 1 to the exception type in prefix 6; both declarations have
// to be kept in step when one is renamed.
struct _ConfigurationManager1__MissingConfigurationParameterException {
    struct ConfigurationManager6__MissingConfigurationParameterException *MissingConfigurationParameterException 0;
};

// The child may be null even when this wrapper is present, so check both before reading errorCode
// or entityId.
struct _ConfigurationManager1__ServiceGuidNoSuchEntityException {
    struct ConfigurationManager11__ServiceGuidNoSuchEntityException *ServiceGuidNoSuchEntityException 0;
};

// Last of the three wrappers whose child comes from prefix 10.
struct _ConfigurationManager1__UnsupportedPredicateException {
    struct ConfigurationManager10__UnsupportedPredicateException *UnsupportedPredicateException 0;
};

// Its child type is in prefix 3. As with the other wrappers, the details lie one pointer further
// down, not in this struct.
struct _ConfigurationManager1__VersionNumberNoSuchEntityException {
    struct ConfigurationManager3__VersionNumberNoSuchEntityException *VersionNumberNoSuchEntityException 0;
};

// ---- message elements and operations, in the order of the service description ----

struct _ConfigurationManager1__removeUser {
    // Each request in this interface starts with the same optional descriptor. The schema accepts
    // a request without it, so nothing in the generated code insists that a caller sets param0.
    struct ConfigurationManager8__RequestDescriptor *param0 0;
    // Elements are called param1, param2 and so on, which means that position is the only link
    // between a value and its meaning. The void in the two declarations below makes the operation
    // one-way in gSOAP: there is no response struct to read.
    char *param1 0;
};

//gsoap ConfigurationManager14 service method-action: removeUser urn:removeUser
int __ConfigurationManager14__removeUser(struct _ConfigurationManager1__removeUser *ConfigurationManager1__removeUser, void);

//gsoap ConfigurationManager15 service method-action: removeUser urn:removeUser
int __ConfigurationManager15__removeUser(struct _ConfigurationManager1__removeUser *ConfigurationManager1__removeUser, void);

// One struct serves both bindings, prefix 14 for Soap11 and prefix 15 for Soap12. An edit here
// changes the message of both operations at once.
struct _ConfigurationManager1__getUserJobs {
    struct ConfigurationManager8__RequestDescriptor *param0 0;
    char *param1 0;
};

struct _ConfigurationManager1__getUserJobsResponse {
    // The trailing underscore avoids the C++ keyword; gSOAP drops it, so the element is named
    // return. The base64 data is opaque to the schema, and a change of its inner format would not
    // show in this definition.
    struct xsd__base64Binary *return_ 0;
};

//gsoap ConfigurationManager14 service method-action: getUserJobs urn:getUserJobs
int __ConfigurationManager14__getUserJobs(struct _ConfigurationManager1__getUserJobs *ConfigurationManager1__getUserJobs, struct _ConfigurationManager1__getUserJobsResponse *ConfigurationManager1__getUserJobsResponse);

//gsoap ConfigurationManager15 service method-action: getUserJobs urn:getUserJobs
int __ConfigurationManager15__getUserJobs(struct _ConfigurationManager1__getUserJobs *ConfigurationManager1__getUserJobs, struct _ConfigurationManager1__getUserJobsResponse *ConfigurationManager1__getUserJobsResponse);

// One-way request with three strings. All are char *, so neither the compiler nor the schema
// notices when two of them are swapped.
struct _ConfigurationManager1__changeUserDetails {
    struct ConfigurationManager8__RequestDescriptor *param0 0;
    char *param1 0;
    char *param2 0;
    char *param3 0;
};

//gsoap ConfigurationManager14 service method-action: changeUserDetails urn:changeUserDetails
int __ConfigurationManager14__changeUserDetails(struct _ConfigurationManager1__changeUserDetails *ConfigurationManager1__changeUserDetails, void);

//gsoap ConfigurationManager15 service method-action: changeUserDetails urn:changeUserDetails
int __ConfigurationManager15__changeUserDetails(struct _ConfigurationManager1__changeUserDetails *ConfigurationManager1__changeUserDetails, void);

// Has no argument besides the descriptor, so the request can't narrow down which groups are
// returned.
struct _ConfigurationManager1__getConfigGroups {
    struct ConfigurationManager8__RequestDescriptor *param0 0;
};

struct _ConfigurationManager1__getConfigGroupsResponse {
    // gSOAP takes a __size member as the element count of the pointer that follows it. The two
    // must stay adjacent and keep matching names, or return_ would be read as something other than
    // a repeated element.
    int __sizereturn_ 0;
    // An array of __sizereturn_ string pointers: with a size of 2, return_[0] and return_[1] are
    // valid. The memory belongs to the soap context, so copy the strings before the context is
    // cleaned up.
    char **return_ 0;
};

//gsoap ConfigurationManager14 service method-action: getConfigGroups urn:getConfigGroups
int __ConfigurationManager14__getConfigGroups(struct _ConfigurationManager1__getConfigGroups *ConfigurationManager1__getConfigGroups, struct _ConfigurationManager1__getConfigGroupsResponse *ConfigurationManager1__getConfigGroupsResponse);

//gsoap ConfigurationManager15 service method-action: getConfigGroups urn:getConfigGroups
int __ConfigurationManager15__getConfigGroups(struct _ConfigurationManager1__getConfigGroups *ConfigurationManager1__getConfigGroups, struct _ConfigurationManager1__getConfigGroupsResponse *ConfigurationManager1__getConfigGroupsResponse);

// One-way like removeUser: the caller gets no value back that would tell whether a service was
// really there.
struct _ConfigurationManager1__deleteService {
    struct ConfigurationManager8__RequestDescriptor *param0 0;
    char *param1 0;
};

//gsoap ConfigurationManager14 service method-action: deleteService urn:deleteService
int __ConfigurationManager14__deleteService(struct _ConfigurationManager1__deleteService *ConfigurationManager1__deleteService, void);

//gsoap ConfigurationManager15 service method-action: deleteService urn:deleteService
int __ConfigurationManager15__deleteService(struct _ConfigurationManager1__deleteService *ConfigurationManager1__deleteService, void);

// Descriptor-only request; the version list comes back whole, as there are no paging or filter
// members.
struct _ConfigurationManager1__getSupportedVersions {
    struct ConfigurationManager8__RequestDescriptor *param0 0;
};

// Returns a counted list of strings, not SiteVersionDetails structs, so the entries here carry no
// split into build, storage or transport parts.
struct _ConfigurationManager1__getSupportedVersionsResponse {
    int __sizereturn_ 0;
    char **return_ 0;
};

//gsoap ConfigurationManager14 service method-action: getSupportedVersions urn:getSupportedVersions
int __ConfigurationManager14__getSupportedVersions(struct _ConfigurationManager1__getSupportedVersions *ConfigurationManager1__getSupportedVersions, struct _ConfigurationManager1__getSupportedVersionsResponse *ConfigurationManager1__getSupportedVersionsResponse);

//gsoap ConfigurationManager15 service method-action: getSupportedVersions urn:getSupportedVersions
int __ConfigurationManager15__getSupportedVersions(struct _ConfigurationManager1__getSupportedVersions *ConfigurationManager1__getSupportedVersions, struct _ConfigurationManager1__getSupportedVersionsResponse *ConfigurationManager1__getSupportedVersionsResponse);

// Unlike getUserJobs this takes no string argument, yet it answers in the same base64 form.
struct _ConfigurationManager1__getAllJobs {
    struct ConfigurationManager8__RequestDescriptor *param0 0;
};

struct _ConfigurationManager1__getAllJobsResponse {
    // Null when the element is absent, which is distinct from an element that holds zero bytes.
    // Check the pointer first and the length after it.
    struct xsd__base64Binary *return_ 0;
};

//gsoap ConfigurationManager14 service method-action: getAllJobs urn:getAllJobs
int __ConfigurationManager14__getAllJobs(struct _ConfigurationManager1__getAllJobs *ConfigurationManager1__getAllJobs, struct _ConfigurationManager1__getAllJobsResponse *ConfigurationManager1__getAllJobsResponse);

//gsoap ConfigurationManager15 service method-action: getAllJobs urn:getAllJobs
int __ConfigurationManager15__getAllJobs(struct _ConfigurationManager1__getAllJobs *ConfigurationManager1__getAllJobs, struct _ConfigurationManager1__getAllJobsResponse *ConfigurationManager1__getAllJobsResponse);

// Pairs with setPrimaryRemoteServerDetails, which has the same first two members and adds the data
// to store as param2.
struct _ConfigurationManager1__getPrimaryRemoteServerDetails {
    struct ConfigurationManager8__RequestDescriptor *param0 0;
    // A Location pointer without a __size member in front is a single optional struct, not an
    // array. The element param1 is in prefix 1, while its children are qualified with prefix 9.
    struct ConfigurationManager9__Location *param1 0;
};

struct _ConfigurationManager1__getPrimaryRemoteServerDetailsResponse {
    // The details come back as bytes, and the set operation takes bytes as well. The schema itself
    // doesn't guarantee that the two formats are equal.
    struct xsd__base64Binary *return_ 0;
};

//gsoap ConfigurationManager14 service method-action: getPrimaryRemoteServerDetails urn:getPrimaryRemoteServerDetails
int __ConfigurationManager14__getPrimaryRemoteServerDetails(struct _ConfigurationManager1__getPrimaryRemoteServerDetails *ConfigurationManager1__getPrimaryRemoteServerDetails, struct _ConfigurationManager1__getPrimaryRemoteServerDetailsResponse *ConfigurationManager1__getPrimaryRemoteServerDetailsResponse);

//gsoap ConfigurationManager15 service method-action: getPrimaryRemoteServerDetails urn:getPrimaryRemoteServerDetails
int __ConfigurationManager15__getPrimaryRemoteServerDetails(struct _ConfigurationManager1__getPrimaryRemoteServerDetails *ConfigurationManager1__getPrimaryRemoteServerDetails, struct _ConfigurationManager1__getPrimaryRemoteServerDetailsResponse *ConfigurationManager1__getPrimaryRemoteServerDetailsResponse);

// One-way request whose whole input is a single binary value. The number of categories can't be
// seen at this level, as there is no count member.
struct _ConfigurationManager1__addCategories {
    struct ConfigurationManager8__RequestDescriptor *param0 0;
    // Leaving this null yields a request that is still valid by the schema, so an empty call has
    // to be caught before sending.
    struct xsd__base64Binary *param1 0;
};

//gsoap ConfigurationManager14 service method-action: addCategories urn:addCategories
int __ConfigurationManager14__addCategories(struct _ConfigurationManager1__addCategories *ConfigurationManager1__addCategories, void);

//gsoap ConfigurationManager15 service method-action: addCategories urn:addCategories
int __ConfigurationManager15__addCategories(struct _ConfigurationManager1__addCategories *ConfigurationManager1__addCategories, void);

// Carries no job id, only the descriptor, whereas addBackupDBJob returns a string. That string
// can't be handed back through this message.
struct _ConfigurationManager1__deleteBackupDBJob {
    struct ConfigurationManager8__RequestDescriptor *param0 0;
};

//gsoap ConfigurationManager14 service method-action: deleteBackupDBJob urn:deleteBackupDBJob
int __ConfigurationManager14__deleteBackupDBJob(struct _ConfigurationManager1__deleteBackupDBJob *ConfigurationManager1__deleteBackupDBJob, void);

//gsoap ConfigurationManager15 service method-action: deleteBackupDBJob urn:deleteBackupDBJob
int __ConfigurationManager15__deleteBackupDBJob(struct _ConfigurationManager1__deleteBackupDBJob *ConfigurationManager1__deleteBackupDBJob, void);

// Sends a set of version details and receives the support flags, so the same details type can
// appear on both sides of one exchange.
struct _ConfigurationManager1__getSiteVersionSupport {
    struct ConfigurationManager8__RequestDescriptor *param0 0;
    // Each string in the details is optional by itself. A caller can fill in version alone and
    // leave the other five null, and only that element is written.
    struct ConfigurationManager7__SiteVersionDetails *param1 0;
};

// Returns a pointer to a structured type, so the reply is decoded field by field, unlike the
// base64 replies around it.
struct _ConfigurationManager1__getSiteVersionSupportResponse {
    struct ConfigurationManager7__SiteVersionSupport *return_ 0;
};

//gsoap ConfigurationManager14 service method-action: getSiteVersionSupport urn:getSiteVersionSupport
int __ConfigurationManager14__getSiteVersionSupport(struct _ConfigurationManager1__getSiteVersionSupport *ConfigurationManager1__getSiteVersionSupport, struct _ConfigurationManager1__getSiteVersionSupportResponse *ConfigurationManager1__getSiteVersionSupportResponse);

//gsoap ConfigurationManager15 service method-action: getSiteVersionSupport urn:getSiteVersionSupport
int __ConfigurationManager15__getSiteVersionSupport(struct _ConfigurationManager1__getSiteVersionSupport *ConfigurationManager1__getSiteVersionSupport, struct _ConfigurationManager1__getSiteVersionSupportResponse *ConfigurationManager1__getSiteVersionSupportResponse);

// Takes the descriptor alone; findServices is the variant with a criterion, and getServices the
// one with a list of strings.
struct _ConfigurationManager1__getAllServices {
    struct ConfigurationManager8__RequestDescriptor *param0 0;
};

struct _ConfigurationManager1__getAllServicesResponse {
    // Same wire type as in findServices and getServices, but declared separately, so the generated
    // response structs are not interchangeable in C++.
    struct xsd__base64Binary *return_ 0;
};

//gsoap ConfigurationManager14 service method-action: getAllServices urn:getAllServices
int __ConfigurationManager14__getAllServices(struct _ConfigurationManager1__getAllServices *ConfigurationManager1__getAllServices, struct _ConfigurationManager1__getAllServicesResponse *ConfigurationManager1__getAllServicesResponse);

//gsoap ConfigurationManager15 service method-action: getAllServices urn:getAllServices
int __ConfigurationManager15__getAllServices(struct _ConfigurationManager1__getAllServices *ConfigurationManager1__getAllServices, struct _ConfigurationManager1__getAllServicesResponse *ConfigurationManager1__getAllServicesResponse);

// The search criterion is a base64 value in param1. Its structure is agreed between the two ends,
// not by this interface, so a malformed one is not caught by the XML layer.
struct _ConfigurationManager1__findServices {
    struct ConfigurationManager8__RequestDescriptor *param0 0;
    struct xsd__base64Binary *param1 0;
};

// Returns binary data, while findServicesGuids takes the same kind of input and returns a list of
// strings.
struct _ConfigurationManager1__findServicesResponse {
    struct xsd__base64Binary *return_ 0;
};

//gsoap ConfigurationManager14 service method-action: findServices urn:findServices
int __ConfigurationManager14__findServices(struct _ConfigurationManager1__findServices *ConfigurationManager1__findServices, struct _ConfigurationManager1__findServicesResponse *ConfigurationManager1__findServicesResponse);

//gsoap ConfigurationManager15 service method-action: findServices urn:findServices
int __ConfigurationManager15__findServices(struct _ConfigurationManager1__findServices *ConfigurationManager1__findServices, struct _ConfigurationManager1__findServicesResponse *ConfigurationManager1__findServicesResponse);

// Takes no Location, in contrast to the primary and secondary server requests; the proxy details
// are asked for with the descriptor alone.
struct _ConfigurationManager1__getProxyServerDetails {
    struct ConfigurationManager8__RequestDescriptor *param0 0;
};

// Counterpart of the input of setProxyServerDetails, where the binary value is param1.
struct _ConfigurationManager1__getProxyServerDetailsResponse {
    struct xsd__base64Binary *return_ 0;
};

//gsoap ConfigurationManager14 service method-action: getProxyServerDetails urn:getProxyServerDetails
int __ConfigurationManager14__getProxyServerDetails(struct _ConfigurationManager1__getProxyServerDetails *ConfigurationManager1__getProxyServerDetails, struct _ConfigurationManager1__getProxyServerDetailsResponse *ConfigurationManager1__getProxyServerDetailsResponse);

//gsoap ConfigurationManager15 service method-action: getProxyServerDetails urn:getProxyServerDetails
int __ConfigurationManager15__getProxyServerDetails(struct _ConfigurationManager1__getProxyServerDetails *ConfigurationManager1__getProxyServerDetails, struct _ConfigurationManager1__getProxyServerDetailsResponse *ConfigurationManager1__getProxyServerDetailsResponse);

// Write side of getPrimaryRemoteServerDetails. It is one-way, so a caller that needs to see the
// stored state has to ask with the get operation.
struct _ConfigurationManager1__setPrimaryRemoteServerDetails {
    struct ConfigurationManager8__RequestDescriptor *param0 0;
    // Location comes before the data. Because gSOAP writes in declared order, swapping these two
    // lines would also swap the elements in the message.
    struct ConfigurationManager9__Location *param1 0;
    // Takes position 2 here but position 1 in setProxyServerDetails, which has no Location in
    // front of it.
    struct xsd__base64Binary *param2 0;
};

//gsoap ConfigurationManager14 service method-action: setPrimaryRemoteServerDetails urn:setPrimaryRemoteServerDetails
int __ConfigurationManager14__setPrimaryRemoteServerDetails(struct _ConfigurationManager1__setPrimaryRemoteServerDetails *ConfigurationManager1__setPrimaryRemoteServerDetails, void);

//gsoap ConfigurationManager15 service method-action: setPrimaryRemoteServerDetails urn:setPrimaryRemoteServerDetails
int __ConfigurationManager15__setPrimaryRemoteServerDetails(struct _ConfigurationManager1__setPrimaryRemoteServerDetails *ConfigurationManager1__setPrimaryRemoteServerDetails, void);

// Narrows the answer with a single string. Null omits the element, while a pointer to an empty
// string sends an empty one, and the receiver can tell the two apart.
struct _ConfigurationManager1__getVersionPatches {
    struct ConfigurationManager8__RequestDescriptor *param0 0;
    char *param1 0;
};

struct _ConfigurationManager1__getVersionPatchesResponse {
    // With no patches the count is 0 and return_ must not be dereferenced. A loop bounded by the
    // count covers this case without a separate test.
    int __sizereturn_ 0;
    char **return_ 0;
};

//gsoap ConfigurationManager14 service method-action: getVersionPatches urn:getVersionPatches
int __ConfigurationManager14__getVersionPatches(struct _ConfigurationManager1__getVersionPatches *ConfigurationManager1__getVersionPatches, struct _ConfigurationManager1__getVersionPatchesResponse *ConfigurationManager1__getVersionPatchesResponse);

//gsoap ConfigurationManager15 service method-action: getVersionPatches urn:getVersionPatches
int __ConfigurationManager15__getVersionPatches(struct _ConfigurationManager1__getVersionPatches *ConfigurationManager1__getVersionPatches, struct _ConfigurationManager1__getVersionPatchesResponse *ConfigurationManager1__getVersionPatchesResponse);

// Descriptor-only request whose answer is a plain string list, so no further user attributes
// arrive with it.
struct _ConfigurationManager1__getUsers {
    struct ConfigurationManager8__RequestDescriptor *param0 0;
};

struct _ConfigurationManager1__getUsersResponse {
    int __sizereturn_ 0;
    // The array is one of pointers, so copying the array alone still leaves the texts in memory
    // that the soap context manages.
    char **return_ 0;
};

//gsoap ConfigurationManager14 service method-action: getUsers urn:getUsers
int __ConfigurationManager14__getUsers(struct _ConfigurationManager1__getUsers *ConfigurationManager1__getUsers, struct _ConfigurationManager1__getUsersResponse *ConfigurationManager1__getUsersResponse);

//gsoap ConfigurationManager15 service method-action: getUsers urn:getUsers
int __ConfigurationManager15__getUsers(struct _ConfigurationManager1__getUsers *ConfigurationManager1__getUsers, struct _ConfigurationManager1__getUsersResponse *ConfigurationManager1__getUsersResponse);

// Read side of the categories that addCategories and deleteCategories act on. The three operations
// use different forms: bytes out, bytes in and a list of strings.
struct _ConfigurationManager1__getAttributeDefinitionCategories {
    struct ConfigurationManager8__RequestDescriptor *param0 0;
};

// Binary reply, so the individual categories can't be reached through generated fields; the bytes
// need a decoder of their own.
struct _ConfigurationManager1__getAttributeDefinitionCategoriesResponse {
    struct xsd__base64Binary *return_ 0;
};

//gsoap ConfigurationManager14 service method-action: getAttributeDefinitionCategories urn:getAttributeDefinitionCategories
int __ConfigurationManager14__getAttributeDefinitionCategories(struct _ConfigurationManager1__getAttributeDefinitionCategories *ConfigurationManager1__getAttributeDefinitionCategories, struct _ConfigurationManager1__getAttributeDefinitionCategoriesResponse *ConfigurationManager1__getAttributeDefinitionCategoriesResponse);

//gsoap ConfigurationManager15 service method-action: getAttributeDefinitionCategories urn:getAttributeDefinitionCategories
int __ConfigurationManager15__getAttributeDefinitionCategories(struct _ConfigurationManager1__getAttributeDefinitionCategories *ConfigurationManager1__getAttributeDefinitionCategories, struct _ConfigurationManager1__getAttributeDefinitionCategoriesResponse *ConfigurationManager1__getAttributeDefinitionCategoriesResponse);

// Asks for the version details with no argument but the descriptor; getSiteVersionSupport is the
// one that sends such details.
struct _ConfigurationManager1__getSiteVersionDetails {
    struct ConfigurationManager8__RequestDescriptor *param0 0;
};

struct _ConfigurationManager1__getSiteVersionDetailsResponse {
    // Points to the struct from prefix 7. Both this pointer and the strings behind it can be null.
    struct ConfigurationManager7__SiteVersionDetails *return_ 0;
};

//gsoap ConfigurationManager14 service method-action: getSiteVersionDetails urn:getSiteVersionDetails
int __ConfigurationManager14__getSiteVersionDetails(struct _ConfigurationManager1__getSiteVersionDetails *ConfigurationManager1__getSiteVersionDetails, struct _ConfigurationManager1__getSiteVersionDetailsResponse *ConfigurationManager1__getSiteVersionDetailsResponse);

//gsoap ConfigurationManager15 service method-action: getSiteVersionDetails urn:getSiteVersionDetails
int __ConfigurationManager15__getSiteVersionDetails(struct _ConfigurationManager1__getSiteVersionDetails *ConfigurationManager1__getSiteVersionDetails, struct _ConfigurationManager1__getSiteVersionDetailsResponse *ConfigurationManager1__getSiteVersionDetailsResponse);

// One-way request with three strings after the descriptor, one more than getConfigurationParameter
// sends. Keep the two signatures apart when copying call code.
struct _ConfigurationManager1__setConfigurationParameter {
    struct ConfigurationManager8__RequestDescriptor *param0 0;
    char *param1 0;
    char *param2 0;
    // A null here leaves the element out and an empty string sends it empty. For a setter these
    // may have different effects, so choose one on purpose.
    char *param3 0;
};

//gsoap ConfigurationManager14 service method-action: setConfigurationParameter urn:setConfigurationParameter
int __ConfigurationManager14__setConfigurationParameter(struct _ConfigurationManager1__setConfigurationParameter *ConfigurationManager1__setConfigurationParameter, void);

//gsoap ConfigurationManager15 service method-action: setConfigurationParameter urn:setConfigurationParameter
int __ConfigurationManager15__setConfigurationParameter(struct _ConfigurationManager1__setConfigurationParameter *ConfigurationManager1__setConfigurationParameter, void);

// The answer is one text value, so the request needs nothing beyond the descriptor.
struct _ConfigurationManager1__getUsageDescription {
    struct ConfigurationManager8__RequestDescriptor *param0 0;
};

struct _ConfigurationManager1__getUsageDescriptionResponse {
    // A single char * with no count: exactly one optional string, not the first entry of a list.
    char *return_ 0;
};

//gsoap ConfigurationManager14 service method-action: getUsageDescription urn:getUsageDescription
int __ConfigurationManager14__getUsageDescription(struct _ConfigurationManager1__getUsageDescription *ConfigurationManager1__getUsageDescription, struct _ConfigurationManager1__getUsageDescriptionResponse *ConfigurationManager1__getUsageDescriptionResponse);

//gsoap ConfigurationManager15 service method-action: getUsageDescription urn:getUsageDescription
int __ConfigurationManager15__getUsageDescription(struct _ConfigurationManager1__getUsageDescription *ConfigurationManager1__getUsageDescription, struct _ConfigurationManager1__getUsageDescriptionResponse *ConfigurationManager1__getUsageDescriptionResponse);

// Question about one string argument with a yes or no answer; the descriptor travels separately in
// param0, so the two can name different things.
struct _ConfigurationManager1__isUserManagementAllowed {
    struct ConfigurationManager8__RequestDescriptor *param0 0;
    char *param1 0;
};

struct _ConfigurationManager1__isUserManagementAllowedResponse {
    // Testing the pointer alone answers whether a reply value came, not whether the answer is yes.
    // A pointer to false is non-null, so the condition must check return_ and then *return_.
    bool *return_ 0;
};

//gsoap ConfigurationManager14 service method-action: isUserManagementAllowed urn:isUserManagementAllowed
int __ConfigurationManager14__isUserManagementAllowed(struct _ConfigurationManager1__isUserManagementAllowed *ConfigurationManager1__isUserManagementAllowed, struct _ConfigurationManager1__isUserManagementAllowedResponse *ConfigurationManager1__isUserManagementAllowedResponse);

//gsoap ConfigurationManager15 service method-action: isUserManagementAllowed urn:isUserManagementAllowed
int __ConfigurationManager15__isUserManagementAllowed(struct _ConfigurationManager1__isUserManagementAllowed *ConfigurationManager1__isUserManagementAllowed, struct _ConfigurationManager1__isUserManagementAllowedResponse *ConfigurationManager1__isUserManagementAllowedResponse);

// Mirrors the primary server request member for member. The operation name alone decides which
// server is meant, so a copied call with the wrong stub still compiles after its type names are
// changed.
struct _ConfigurationManager1__getSecondaryRemoteServerDetails {
    struct ConfigurationManager8__RequestDescriptor *param0 0;
    struct ConfigurationManager9__Location *param1 0;
};

struct _ConfigurationManager1__getSecondaryRemoteServerDetailsResponse {
    // Decoded bytes owned by the soap context. Copy them with their length, as binary data may
    // contain zero bytes that would cut off a string copy.
    struct xsd__base64Binary *return_ 0;
};

//gsoap ConfigurationManager14 service method-action: getSecondaryRemoteServerDetails urn:getSecondaryRemoteServerDetails
int __ConfigurationManager14__getSecondaryRemoteServerDetails(struct _ConfigurationManager1__getSecondaryRemoteServerDetails *ConfigurationManager1__getSecondaryRemoteServerDetails, struct _ConfigurationManager1__getSecondaryRemoteServerDetailsResponse *ConfigurationManager1__getSecondaryRemoteServerDetailsResponse);

//gsoap ConfigurationManager15 service method-action: getSecondaryRemoteServerDetails urn:getSecondaryRemoteServerDetails
int __ConfigurationManager15__getSecondaryRemoteServerDetails(struct _ConfigurationManager1__getSecondaryRemoteServerDetails *ConfigurationManager1__getSecondaryRemoteServerDetails, struct _ConfigurationManager1__getSecondaryRemoteServerDetailsResponse *ConfigurationManager1__getSecondaryRemoteServerDetailsResponse);

// Has no body argument besides the descriptor, so anything that identifies the caller has to
// travel in param0 or outside the body.
struct _ConfigurationManager1__login {
    struct ConfigurationManager8__RequestDescriptor *param0 0;
};

struct _ConfigurationManager1__loginResponse {
    // A call can succeed on the transport level and still deliver false or no value here. Treat
    // the login as accepted only when the pointer is set and the value is true.
    bool *return_ 0;
};

//gsoap ConfigurationManager14 service method-action: login urn:login
int __ConfigurationManager14__login(struct _ConfigurationManager1__login *ConfigurationManager1__login, struct _ConfigurationManager1__loginResponse *ConfigurationManager1__loginResponse);

//gsoap ConfigurationManager15 service method-action: login urn:login
int __ConfigurationManager15__login(struct _ConfigurationManager1__login *ConfigurationManager1__login, struct _ConfigurationManager1__loginResponse *ConfigurationManager1__loginResponse);

// Similar in shape to getSiteVersionDetails, but answered with one string instead of a struct.
struct _ConfigurationManager1__getVersion {
    struct ConfigurationManager8__RequestDescriptor *param0 0;
};

struct _ConfigurationManager1__getVersionResponse {
    // Null is a legal reply by this schema, so check it before building a std::string or printing
    // it.
    char *return_ 0;
};

//gsoap ConfigurationManager14 service method-action: getVersion urn:getVersion
int __ConfigurationManager14__getVersion(struct _ConfigurationManager1__getVersion *ConfigurationManager1__getVersion, struct _ConfigurationManager1__getVersionResponse *ConfigurationManager1__getVersionResponse);

//gsoap ConfigurationManager15 service method-action: getVersion urn:getVersion
int __ConfigurationManager15__getVersion(struct _ConfigurationManager1__getVersion *ConfigurationManager1__getVersion, struct _ConfigurationManager1__getVersionResponse *ConfigurationManager1__getVersionResponse);

// Takes many strings in one one-way message, so there is no per-entry result that tells which of
// them was deleted.
struct _ConfigurationManager1__deleteCategories {
    struct ConfigurationManager8__RequestDescriptor *param0 0;
    // Has to equal the number of entries behind param1. Too large a value makes gSOAP read past
    // the array, and too small a value silently leaves out the last strings.
    int __sizeparam1 0;
    // Three entries with __sizeparam1 set to 3 are written as three param1 elements in a row.
    // There is no enclosing list element.
    char **param1 0;
};

//gsoap ConfigurationManager14 service method-action: deleteCategories urn:deleteCategories
int __ConfigurationManager14__deleteCategories(struct _ConfigurationManager1__deleteCategories *ConfigurationManager1__deleteCategories, void);

//gsoap ConfigurationManager15 service method-action: deleteCategories urn:deleteCategories
int __ConfigurationManager15__deleteCategories(struct _ConfigurationManager1__deleteCategories *ConfigurationManager1__deleteCategories, void);

// Same members as getGroupConfigurationParameters below. The two are separate operations with
// their own action, so neither struct can stand in for the other.
struct _ConfigurationManager1__getGroupParameters {
    struct ConfigurationManager8__RequestDescriptor *param0 0;
    char *param1 0;
};

struct _ConfigurationManager1__getGroupParametersResponse {
    // Base64 reply, whereas getConfigurationParameter gives its values as a string list; the two
    // results need different handling.
    struct xsd__base64Binary *return_ 0;
};

//gsoap ConfigurationManager14 service method-action: getGroupParameters urn:getGroupParameters
int __ConfigurationManager14__getGroupParameters(struct _ConfigurationManager1__getGroupParameters *ConfigurationManager1__getGroupParameters, struct _ConfigurationManager1__getGroupParametersResponse *ConfigurationManager1__getGroupParametersResponse);

//gsoap ConfigurationManager15 service method-action: getGroupParameters urn:getGroupParameters
int __ConfigurationManager15__getGroupParameters(struct _ConfigurationManager1__getGroupParameters *ConfigurationManager1__getGroupParameters, struct _ConfigurationManager1__getGroupParametersResponse *ConfigurationManager1__getGroupParametersResponse);

// Only the operation and element name set this apart from getGroupParameters. Check which one is
// meant before reusing call code.
struct _ConfigurationManager1__getGroupConfigurationParameters {
    struct ConfigurationManager8__RequestDescriptor *param0 0;
    char *param1 0;
};

// Declared apart from getGroupParametersResponse although the member is the same, because the
// response element name has to match the operation.
struct _ConfigurationManager1__getGroupConfigurationParametersResponse {
    struct xsd__base64Binary *return_ 0;
};

//gsoap ConfigurationManager14 service method-action: getGroupConfigurationParameters urn:getGroupConfigurationParameters
int __ConfigurationManager14__getGroupConfigurationParameters(struct _ConfigurationManager1__getGroupConfigurationParameters *ConfigurationManager1__getGroupConfigurationParameters, struct _ConfigurationManager1__getGroupConfigurationParametersResponse *ConfigurationManager1__getGroupConfigurationParametersResponse);

//gsoap ConfigurationManager15 service method-action: getGroupConfigurationParameters urn:getGroupConfigurationParameters
int __ConfigurationManager15__getGroupConfigurationParameters(struct _ConfigurationManager1__getGroupConfigurationParameters *ConfigurationManager1__getGroupConfigurationParameters, struct _ConfigurationManager1__getGroupConfigurationParametersResponse *ConfigurationManager1__getGroupConfigurationParametersResponse);

// Combines a string list as input with binary output. With size 0 no param1 element is sent, and
// the receiver then sees a request without a selection.
struct _ConfigurationManager1__getServices {
    struct ConfigurationManager8__RequestDescriptor *param0 0;
    // The count is a signed int, so a size_t from a container has to be range-checked or converted
    // when it is set.
    int __sizeparam1 0;
    char **param1 0;
};

// One binary value covers the whole list asked for. There is no count to compare with
// __sizeparam1, so a short answer shows only after decoding.
struct _ConfigurationManager1__getServicesResponse {
    struct xsd__base64Binary *return_ 0;
};

//gsoap ConfigurationManager14 service method-action: getServices urn:getServices
int __ConfigurationManager14__getServices(struct _ConfigurationManager1__getServices *ConfigurationManager1__getServices, struct _ConfigurationManager1__getServicesResponse *ConfigurationManager1__getServicesResponse);

//gsoap ConfigurationManager15 service method-action: getServices urn:getServices
int __ConfigurationManager15__getServices(struct _ConfigurationManager1__getServices *ConfigurationManager1__getServices, struct _ConfigurationManager1__getServicesResponse *ConfigurationManager1__getServicesResponse);

// Needs two strings in a fixed order, and the answer is a list even though the operation name
// speaks of one parameter.
struct _ConfigurationManager1__getConfigurationParameter {
    struct ConfigurationManager8__RequestDescriptor *param0 0;
    char *param1 0;
    char *param2 0;
};

struct _ConfigurationManager1__getConfigurationParameterResponse {
    // The number of values can be 0, 1 or more. Code that wants a single value must check for at
    // least 1 before it reads return_[0].
    int __sizereturn_ 0;
    char **return_ 0;
};

//gsoap ConfigurationManager14 service method-action: getConfigurationParameter urn:getConfigurationParameter
int __ConfigurationManager14__getConfigurationParameter(struct _ConfigurationManager1__getConfigurationParameter *ConfigurationManager1__getConfigurationParameter, struct _ConfigurationManager1__getConfigurationParameterResponse *ConfigurationManager1__getConfigurationParameterResponse);

//gsoap ConfigurationManager15 service method-action: getConfigurationParameter urn:getConfigurationParameter
int __ConfigurationManager15__getConfigurationParameter(struct _ConfigurationManager1__getConfigurationParameter *ConfigurationManager1__getConfigurationParameter, struct _ConfigurationManager1__getConfigurationParameterResponse *ConfigurationManager1__getConfigurationParameterResponse);

// Extends findServicesGuids by one string placed after the binary criterion.
struct _ConfigurationManager1__findServicesGuidsByOwner {
    struct ConfigurationManager8__RequestDescriptor *param0 0;
    struct xsd__base64Binary *param1 0;
    // Standing last, it leaves param1 with the same type and position as in findServicesGuids, so
    // the criterion is filled in the same way for both requests.
    char *param2 0;
};

// Returns strings only; fetching the services behind them takes a further call, such as
// getServices, whose input is also a counted string list.
struct _ConfigurationManager1__findServicesGuidsByOwnerResponse {
    int __sizereturn_ 0;
    char **return_ 0;
};

//gsoap ConfigurationManager14 service method-action: findServicesGuidsByOwner urn:findServicesGuidsByOwner
int __ConfigurationManager14__findServicesGuidsByOwner(struct _ConfigurationManager1__findServicesGuidsByOwner *ConfigurationManager1__findServicesGuidsByOwner, struct _ConfigurationManager1__findServicesGuidsByOwnerResponse *ConfigurationManager1__findServicesGuidsByOwnerResponse);

//gsoap ConfigurationManager15 service method-action: findServicesGuidsByOwner urn:findServicesGuidsByOwner
int __ConfigurationManager15__findServicesGuidsByOwner(struct _ConfigurationManager1__findServicesGuidsByOwner *ConfigurationManager1__findServicesGuidsByOwner, struct _ConfigurationManager1__findServicesGuidsByOwnerResponse *ConfigurationManager1__findServicesGuidsByOwnerResponse);

// Uses the same request members as findServices; only the form of the answer differs.
struct _ConfigurationManager1__findServicesGuids {
    struct ConfigurationManager8__RequestDescriptor *param0 0;
    struct xsd__base64Binary *param1 0;
};

struct _ConfigurationManager1__findServicesGuidsResponse {
    // The name is built from __size and the name of the array member, underscore included: return_
    // gives __sizereturn_. Renaming one means renaming both.
    int __sizereturn_ 0;
    char **return_ 0;
};

//gsoap ConfigurationManager14 service method-action: findServicesGuids urn:findServicesGuids
int __ConfigurationManager14__findServicesGuids(struct _ConfigurationManager1__findServicesGuids *ConfigurationManager1__findServicesGuids, struct _ConfigurationManager1__findServicesGuidsResponse *ConfigurationManager1__findServicesGuidsResponse);

//gsoap ConfigurationManager15 service method-action: findServicesGuids urn:findServicesGuids
int __ConfigurationManager15__findServicesGuids(struct _ConfigurationManager1__findServicesGuids *ConfigurationManager1__findServicesGuids, struct _ConfigurationManager1__findServicesGuidsResponse *ConfigurationManager1__findServicesGuidsResponse);

// One-way write of the proxy data. It has no Location, so its binary value directly follows the
// descriptor.
struct _ConfigurationManager1__setProxyServerDetails {
    struct ConfigurationManager8__RequestDescriptor *param0 0;
    struct xsd__base64Binary *param1 0;
};

//gsoap ConfigurationManager14 service method-action: setProxyServerDetails urn:setProxyServerDetails
int __ConfigurationManager14__setProxyServerDetails(struct _ConfigurationManager1__setProxyServerDetails *ConfigurationManager1__setProxyServerDetails, void);

//gsoap ConfigurationManager15 service method-action: setProxyServerDetails urn:setProxyServerDetails
int __ConfigurationManager15__setProxyServerDetails(struct _ConfigurationManager1__setProxyServerDetails *ConfigurationManager1__setProxyServerDetails, void);

// Five strings follow the descriptor, which makes this the longest argument list here. Each is
// optional to the schema, so a forgotten one goes out as a missing element and not as an error.
struct _ConfigurationManager1__addBackupDBJob {
    struct ConfigurationManager8__RequestDescriptor *param0 0;
    char *param1 0;
    char *param2 0;
    char *param3 0;
    char *param4 0;
    // The text members include whatever job settings the service expects, so numbers or times must
    // be formatted as strings by the caller.
    char *param5 0;
};

// Unlike addUser and addCategories, this add operation has a reply, so it is a request-response
// exchange and the caller has to read the answer.
struct _ConfigurationManager1__addBackupDBJobResponse {
    char *return_ 0;
};

//gsoap ConfigurationManager14 service method-action: addBackupDBJob urn:addBackupDBJob
int __ConfigurationManager14__addBackupDBJob(struct _ConfigurationManager1__addBackupDBJob *ConfigurationManager1__addBackupDBJob, struct _ConfigurationManager1__addBackupDBJobResponse *ConfigurationManager1__addBackupDBJobResponse);

//gsoap ConfigurationManager15 service method-action: addBackupDBJob urn:addBackupDBJob
int __ConfigurationManager15__addBackupDBJob(struct _ConfigurationManager1__addBackupDBJob *ConfigurationManager1__addBackupDBJob, struct _ConfigurationManager1__addBackupDBJobResponse *ConfigurationManager1__addBackupDBJobResponse);

// Selects by a single string, as getUserJobs does, and answers in base64 form as well.
struct _ConfigurationManager1__getUserServices {
    struct ConfigurationManager8__RequestDescriptor *param0 0;
    char *param1 0;
};

struct _ConfigurationManager1__getUserServicesResponse {
    // An absent element leaves this null, so a user without services may show up as null or as
    // encoded empty data; handle both.
    struct xsd__base64Binary *return_ 0;
};

//gsoap ConfigurationManager14 service method-action: getUserServices urn:getUserServices
int __ConfigurationManager14__getUserServices(struct _ConfigurationManager1__getUserServices *ConfigurationManager1__getUserServices, struct _ConfigurationManager1__getUserServicesResponse *ConfigurationManager1__getUserServicesResponse);

//gsoap ConfigurationManager15 service method-action: getUserServices urn:getUserServices
int __ConfigurationManager15__getUserServices(struct _ConfigurationManager1__getUserServices *ConfigurationManager1__getUserServices, struct _ConfigurationManager1__getUserServicesResponse *ConfigurationManager1__getUserServicesResponse);

// One-way request with two strings, one fewer than changeUserDetails. An existing user can't be
// reported through a return value, as there is none.
struct _ConfigurationManager1__addUser {
    struct ConfigurationManager8__RequestDescriptor *param0 0;
    char *param1 0;
    char *param2 0;
};

//gsoap ConfigurationManager14 service method-action: addUser urn:addUser
int __ConfigurationManager14__addUser(struct _ConfigurationManager1__addUser *ConfigurationManager1__addUser, void);

//gsoap ConfigurationManager15 service method-action: addUser urn:addUser
int __ConfigurationManager15__addUser(struct _ConfigurationManager1__addUser *ConfigurationManager1__addUser, void);

// Takes no start location or filter; the reply alone defines the path.
struct _ConfigurationManager1__getKdrLocationsSearchPath {
    struct ConfigurationManager8__RequestDescriptor *param0 0;
};

struct _ConfigurationManager1__getKdrLocationsSearchPathResponse {
    // Counts whole Location structs in the array below, not bytes or pointers.
    int __sizereturn_ 0;
    // A contiguous array of structs, so the second entry is return_[1] and is reached with a dot.
    // The string lists differ, as they hold pointers. In a search path the order carries meaning,
    // so keep it when copying.
    struct ConfigurationManager9__Location *return_ 0;
};

//gsoap ConfigurationManager14 service method-action: getKdrLocationsSearchPath urn:getKdrLocationsSearchPath
int __ConfigurationManager14__getKdrLocationsSearchPath(struct _ConfigurationManager1__getKdrLocationsSearchPath *ConfigurationManager1__getKdrLocationsSearchPath, struct _ConfigurationManager1__getKdrLocationsSearchPathResponse *ConfigurationManager1__getKdrLocationsSearchPathResponse);

//gsoap ConfigurationManager15 service method-action: getKdrLocationsSearchPath urn:getKdrLocationsSearchPath
int __ConfigurationManager15__getKdrLocationsSearchPath(struct _ConfigurationManager1__getKdrLocationsSearchPath *ConfigurationManager1__getKdrLocationsSearchPath, struct _ConfigurationManager1__getKdrLocationsSearchPathResponse *ConfigurationManager1__getKdrLocationsSearchPathResponse);

// Descriptor-only request, answered with one text value.
struct _ConfigurationManager1__getServerType {
    struct ConfigurationManager8__RequestDescriptor *param0 0;
};

struct _ConfigurationManager1__getServerTypeResponse {
    // Plain text rather than an enumeration, so the schema accepts any string and callers need a
    // branch for values they don't know.
    char *return_ 0;
};

//gsoap ConfigurationManager14 service method-action: getServerType urn:getServerType
int __ConfigurationManager14__getServerType(struct _ConfigurationManager1__getServerType *ConfigurationManager1__getServerType, struct _ConfigurationManager1__getServerTypeResponse *ConfigurationManager1__getServerTypeResponse);

//gsoap ConfigurationManager15 service method-action: getServerType urn:getServerType
int __ConfigurationManager15__getServerType(struct _ConfigurationManager1__getServerType *ConfigurationManager1__getServerType, struct _ConfigurationManager1__getServerTypeResponse *ConfigurationManager1__getServerTypeResponse);

// Same layout as setPrimaryRemoteServerDetails: Location first, data second, no reply. A change to
// one of the two setters usually has to be weighed for the other.
struct _ConfigurationManager1__setSecondaryRemoteServerDetails {
    struct ConfigurationManager8__RequestDescriptor *param0 0;
    // Optional to the schema even in a setter. With a null here the message still goes out and
    // does not say which location the data belongs to.
    struct ConfigurationManager9__Location *param1 0;
    struct xsd__base64Binary *param2 0;
};

//gsoap ConfigurationManager14 service method-action: setSecondaryRemoteServerDetails urn:setSecondaryRemoteServerDetails
int __ConfigurationManager14__setSecondaryRemoteServerDetails(struct _ConfigurationManager1__setSecondaryRemoteServerDetails *ConfigurationManager1__setSecondaryRemoteServerDetails, void);

//gsoap ConfigurationManager15 service method-action: setSecondaryRemoteServerDetails urn:setSecondaryRemoteServerDetails
int __ConfigurationManager15__setSecondaryRemoteServerDetails(struct _ConfigurationManager1__setSecondaryRemoteServerDetails *ConfigurationManager1__setSecondaryRemoteServerDetails, void);
