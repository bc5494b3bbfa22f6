// Interface definition of the legacy parts service.
// Prefixes: 1 service; schema packages 2 exception.location.domain,
// 3 exception.filters.services.domain, 4 vpackages.exceptions.dao,
// 5 parts.exceptions.dao, 6 exceptions.dao,
// 7 attributes.exception.domain.dao.util, 8 exceptions.part.services.domain,
// 9 part.services.domain, 10 location.domain, 11 utils.services.domain,
// 12 exception.definition.attributes.domain, 13 utils.domain,
// 14 jobs.services.domain, 15 exception.domain, 16 config.domain,
// 17 manufacturers.exceptions.dao; 18 Soap11 binding, 19 Soap12 binding.
// The namespace URIs here only name the prefixes: the URIs on the wire come
// from the service's namespace table, built from the deployment settings.
// The default endpoints name a host that does not resolve; every call of the
// library passes its own endpoint.

#import "base64.h"
#import "wire_types.h"

//gsoap PartsManager1 schema namespace: urn:PartsManager1
//gsoap PartsManager1 schema elementForm: qualified
//gsoap PartsManager1 schema attributeForm: unqualified

//gsoap PartsManager2 schema namespace: urn:PartsManager2
//gsoap PartsManager2 schema elementForm: qualified
//gsoap PartsManager2 schema attributeForm: unqualified
//gsoap PartsManager3 schema namespace: urn:PartsManager3
//gsoap PartsManager3 schema elementForm: qualified
//gsoap PartsManager3 schema attributeForm: unqualified
//gsoap PartsManager4 schema namespace: urn:PartsManager4
//gsoap PartsManager4 schema elementForm: qualified
//gsoap PartsManager4 schema attributeForm: unqualified
//gsoap PartsManager5 schema namespace: urn:PartsManager5
//gsoap PartsManager5 schema elementForm: qualified
//gsoap PartsManager5 schema attributeForm: unqualified
//gsoap PartsManager6 schema namespace: urn:PartsManager6
//gsoap PartsManager6 schema elementForm: qualified
//gsoap PartsManager6 schema attributeForm: unqualified
//gsoap PartsManager7 schema namespace: urn:PartsManager7
//gsoap PartsManager7 schema elementForm: qualified
//gsoap PartsManager7 schema attributeForm: unqualified
//gsoap PartsManager8 schema namespace: urn:PartsManager8
//gsoap PartsManager8 schema elementForm: qualified
//gsoap PartsManager8 schema attributeForm: unqualified
//gsoap PartsManager9 schema namespace: urn:PartsManager9
//gsoap PartsManager9 schema elementForm: qualified
//gsoap PartsManager9 schema attributeForm: unqualified
//gsoap PartsManager10 schema namespace: urn:PartsManager10
//gsoap PartsManager10 schema elementForm: qualified
//gsoap PartsManager10 schema attributeForm: unqualified
//gsoap PartsManager12 schema namespace: urn:PartsManager12
//gsoap PartsManager12 schema elementForm: qualified
//gsoap PartsManager12 schema attributeForm: unqualified
//gsoap PartsManager13 schema namespace: urn:PartsManager13
//gsoap PartsManager13 schema elementForm: qualified
//gsoap PartsManager13 schema attributeForm: unqualified
//gsoap PartsManager14 schema namespace: urn:PartsManager14
//gsoap PartsManager14 schema elementForm: qualified
//gsoap PartsManager14 schema attributeForm: unqualified
//gsoap PartsManager17 schema namespace: urn:PartsManager17
//gsoap PartsManager17 schema elementForm: qualified
//gsoap PartsManager17 schema attributeForm: unqualified

//gsoap PartsManager18 service name: PartsManagerSoap11Binding
//gsoap PartsManager18 service namespace: urn:PartsManager18
//gsoap PartsManager18 service location: http://kdr.invalid:8080/gateway/services/PartsManager.PartsManagerHttpSoap11Endpoint/
//gsoap PartsManager19 service name: PartsManagerSoap12Binding
//gsoap PartsManager19 service namespace: urn:PartsManager19
//gsoap PartsManager19 service location: http://kdr.invalid:8080/gateway/services/PartsManager.PartsManagerHttpSoap12Endpoint/

// ---- schema types ----

struct PartsManager9__TemporaryDataOption {
    // The trailing 0 here and on the members below is gSOAP's minimum occurrence count, not an
    // initial value. It makes the element optional: a null pointer leaves it out of the message,
    // and an element missing from a message arrives as null, so a reader tests the pointer before
    // using the text.
    char *temporaryOption 0;
};

// The flags and the id are pointers so that a missing value can be told from false or zero. With
// corporate pointing at false the element is sent with the text false; with corporate null nothing
// is sent. Members are written in the order declared here, so reordering them changes the message
// even though C code using the names still compiles.
struct PartsManager10__Location {
    bool *corporate 0;
    char *description 0;
    // A null id means that no id was given, while a pointer to 0 sends the number 0. Code that
    // fills or copies a location has to keep that difference.
    int *id 0;
    bool *local 0;
    // Plain text in spite of sharing its name with the enclosing type. The element name on the
    // wire is taken from the member name, so a rename here would change the message.
    char *location 0;
    bool *remote 0;
    bool *site 0;
    // The five flags of this type are independent of each other as far as the schema goes: a
    // message with both local and remote set to true still parses, and a consumer that needs
    // exactly one of them has to check that itself.
    bool *kulva 0;
};

// Used by value as the element of request lists and of the getAllPartsIds result, so a list is one
// block of these structs side by side and not an array of pointers. Either text may be null in an
// entry, and such an entry still counts towards the size of its list.
struct PartsManager13__MpnMcode {
    char *mcode 0;
    char *mpn 0;
};

// Element type of the addTemporaryParts list. All three members are optional, so the schema
// accepts an entry that gives only partGuid, only the nested pair or nothing; any rule about which
// combination is meaningful has to be enforced outside this definition.
struct PartsManager13__PartPackage {
    char *graphicsPackageGuid 0;
    // Held by pointer, unlike the pairs in lists: null drops the whole nested element, whereas a
    // pointer to a pair with two null texts still sends the element, only without children. A
    // reader needs two null checks, first for the pair and then for the text in it.
    struct PartsManager13__MpnMcode *mpnMcode 0;
    char *partGuid 0;
};

// ---- exception types (read only) ----

struct PartsManager6__DAOException {
    // A pointer, so that an exception without a code differs from one with code 0. The exception
    // types that follow use the same form, and a handler has to test for null before it reads the
    // number.
    int *errorCode 0;
    // The PartsManager15 struct is not defined in this header but comes with the imported wire
    // types. A change to its layout is made there and reaches every exception type here, since
    // each of them holds a pointer to it.
    struct PartsManager15__ZerivizavDomainException *zerivizavDomainException 0;
    // _XML is gSOAP's type for literal XML: the content is kept as a character string with its
    // markup instead of being parsed into a struct. Tags and entities are therefore still in the
    // text, and it needs parsing of its own before a value can be taken out.
    _XML Exception 0;
};

// Repeats the three DAOException members and then adds two of its own, which is the order of an
// XML schema extension: base first, additions after. A C struct has no base type, so a member
// added to DAOException has to be added here by hand as well.
struct PartsManager6__NoSuchEntityException {
    int *errorCode 0;
    struct PartsManager15__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
    // Kept as raw XML, so that a key of a single value and a key made of several child elements
    // both fit. The member does not tell which of the two arrived; the text has to be looked at.
    _XML entityId 0;
    char *entityType 0;
};

// Has the same members in the same order as NoSuchEntityException, so the two can be told apart by
// their type name alone and not by which fields are filled. Neither has a fault element in this
// header; the wrappers further down take the more specific types.
struct PartsManager6__EntityExistsException {
    int *errorCode 0;
    struct PartsManager15__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
    _XML entityId 0;
    char *entityType 0;
};

// Carries just the common trio of code, domain exception and raw XML. Several types below have the
// same layout but stay separate, because the type's name and prefix decide its XML identity;
// folding them into one struct would lose the information about which exception was raised.
struct PartsManager12__IllegalLegalValuesArgumentException {
    int *errorCode 0;
    struct PartsManager15__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
};

// Shares prefix 3 with the three filter-related types below. The prefix selects the XML namespace,
// and gSOAP matches elements by namespace and name together, so moving a type to another prefix
// would stop it from matching although its C layout stays the same.
struct PartsManager3__UnsupportedLocaleException {
    int *errorCode 0;
    struct PartsManager15__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
};

// Unlike PartsManager10__Location it holds no location data at all. A caller that wants to report
// which location was involved has to keep that from its own request.
struct PartsManager2__LocationException {
    int *errorCode 0;
    struct PartsManager15__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
};

// No member names the attribute concerned. Whatever detail the service gives beyond the code can
// arrive only through the domain exception or the raw XML, and both may be null.
struct PartsManager3__FilteredAttributeAccessException {
    int *errorCode 0;
    struct PartsManager15__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
};

struct PartsManager3__UnsupportedPredicateException {
    int *errorCode 0;
    struct PartsManager15__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
};

// Differs from UnsupportedPredicateException in name alone, with the same prefix and members. A
// handler that treats the two differently has to branch on the wrapper element that was filled,
// not on the contents.
struct PartsManager3__FilterNotValidException {
    int *errorCode 0;
    struct PartsManager15__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
};

// Has no member for a job identifier, so an error from one of the job operations cannot be tied to
// a particular job by its typed fields; the caller has to remember which request it was answering.
struct PartsManager14__JobException {
    int *errorCode 0;
    struct PartsManager15__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
};

struct PartsManager8__PartException {
    int *errorCode 0;
    struct PartsManager15__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
};

// Here entityId and entityType come before the common trio, the reverse of
// PartsManager6__NoSuchEntityException. The structs are therefore not interchangeable: casting one
// to the other would read entityId where errorCode is expected. Copy between them member by
// member.
struct PartsManager5__PartGuidNoSuchEntityException {
    _XML entityId 0;
    char *entityType 0;
    int *errorCode 0;
    struct PartsManager15__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
};

// Same layout as PartGuidNoSuchEntityException but under prefix 7, so its elements belong to
// another namespace. Shared handling code can be written against the member names, for instance as
// a macro or template, but not through a pointer cast to an unrelated struct.
struct PartsManager7__AttributeDefinitionGuidNoSuchEntityException {
    _XML entityId 0;
    char *entityType 0;
    int *errorCode 0;
    struct PartsManager15__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
};

// The key is again raw XML, so it is not delivered as a PartsManager13__MpnMcode. Code that wants
// the two texts separately has to extract them from entityId, and has to cope with entityId being
// null.
struct PartsManager5__PartMpnMcodeNoSuchEntityException {
    _XML entityId 0;
    char *entityType 0;
    int *errorCode 0;
    struct PartsManager15__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
};

// One of two exception types under prefix 17; the other is the Guid variant below. Both have
// identical members, so the type name is the only typed sign of which kind of key the lookup used.
struct PartsManager17__ManufacturerMcodeNoSuchEntityException {
    _XML entityId 0;
    char *entityType 0;
    int *errorCode 0;
    struct PartsManager15__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
};

// The sole exception type under prefix 4. Its namespace directives at the top of the header serve
// nothing else here, yet they are needed: without them the children of this type would not get the
// qualified form that the other schema packages use.
struct PartsManager4__GraphicsPackageGuidNoSuchEntityException {
    _XML entityId 0;
    char *entityType 0;
    int *errorCode 0;
    struct PartsManager15__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
};

struct PartsManager17__ManufacturerGuidNoSuchEntityException {
    _XML entityId 0;
    char *entityType 0;
    int *errorCode 0;
    struct PartsManager15__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
};

// Mirrors PartMpnMcodeNoSuchEntityException member for member although the two report opposite
// conditions, an entity already present against one not found. Reading the fields cannot reveal a
// mix-up of the two, so take care when copying handler code from one to the other.
struct PartsManager5__PartMpnMcodeEntityExistsException {
    _XML entityId 0;
    char *entityType 0;
    int *errorCode 0;
    struct PartsManager15__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
};

struct PartsManager5__PartGuidEntityExistsException {
    _XML entityId 0;
    char *entityType 0;
    int *errorCode 0;
    struct PartsManager15__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
};

// Belongs with the two AttributeDefinitionGuid types under prefix 7 and keeps their member order,
// with entityId first. entityType is ordinary decoded text while entityId is raw XML, so the two
// must not be escaped or printed in the same way.
struct PartsManager7__AttributeDefinitionNameSystemEntityEntityExistsException {
    _XML entityId 0;
    char *entityType 0;
    int *errorCode 0;
    struct PartsManager15__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
};

// Last of the types that put the entity members first. When a new exception of this family is
// added, it needs two pieces: a struct like this one under its schema prefix, and a wrapper under
// PartsManager1 in the section below.
struct PartsManager7__AttributeDefinitionGuidEntityExistsException {
    _XML entityId 0;
    char *entityType 0;
    int *errorCode 0;
    struct PartsManager15__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
};

// ---- fault elements (DomainException and Exception come with the wire types) ----

struct _PartsManager1__AttributeDefinitionGuidEntityExistsException {
    // The same name appears on two levels of the XML. The enclosing struct, whose leading
    // underscore marks it as an element rather than a named type, is the outer level in the
    // service namespace; this member is its child, and the child's own members belong to the
    // namespace of prefix 7. A handler therefore follows two pointers, wrapper and then content,
    // before it reaches errorCode.
    struct PartsManager7__AttributeDefinitionGuidEntityExistsException *AttributeDefinitionGuidEntityExistsException 0;
};

// The wrapper is under prefix 1 while its content is under prefix 7. The pairing matters: pointing
// the member at a type with another prefix would still compile, because many of these structs look
// alike, but the children would then be looked up in the wrong namespace.
struct _PartsManager1__AttributeDefinitionGuidNoSuchEntityException {
    struct PartsManager7__AttributeDefinitionGuidNoSuchEntityException *AttributeDefinitionGuidNoSuchEntityException 0;
};

struct _PartsManager1__AttributeDefinitionNameSystemEntityEntityExistsException {
    struct PartsManager7__AttributeDefinitionNameSystemEntityEntityExistsException *AttributeDefinitionNameSystemEntityEntityExistsException 0;
};

// A wrapper may be present with its single member null, when the outer element arrives empty.
// Finding the wrapper thus tells which exception was raised, but not that a code or any other
// detail is available.
struct _PartsManager1__FilterNotValidException {
    struct PartsManager3__FilterNotValidException *FilterNotValidException 0;
};

struct _PartsManager1__FilteredAttributeAccessException {
    struct PartsManager3__FilteredAttributeAccessException *FilteredAttributeAccessException 0;
};

// Pairs with the only type of prefix 4. The wrapper contributes the element name and the content
// type contributes the fields, so a field added to the exception needs no change here.
struct _PartsManager1__GraphicsPackageGuidNoSuchEntityException {
    struct PartsManager4__GraphicsPackageGuidNoSuchEntityException *GraphicsPackageGuidNoSuchEntityException 0;
};

struct _PartsManager1__IllegalLegalValuesArgumentException {
    struct PartsManager12__IllegalLegalValuesArgumentException *IllegalLegalValuesArgumentException 0;
};

// Wraps the content type of prefix 14, which holds just the common trio. The wrapper's name is
// what separates it from LocationException or PartException, whose contents have exactly the same
// shape.
struct _PartsManager1__JobException {
    struct PartsManager14__JobException *JobException 0;
};

struct _PartsManager1__LocationException {
    struct PartsManager2__LocationException *LocationException 0;
};

// Together with the Mcode wrapper below it covers the two manufacturer lookups under prefix 17.
// The contents are laid out alike, so the handler has to pick the branch by wrapper before it
// interprets entityId.
struct _PartsManager1__ManufacturerGuidNoSuchEntityException {
    struct PartsManager17__ManufacturerGuidNoSuchEntityException *ManufacturerGuidNoSuchEntityException 0;
};

struct _PartsManager1__ManufacturerMcodeNoSuchEntityException {
    struct PartsManager17__ManufacturerMcodeNoSuchEntityException *ManufacturerMcodeNoSuchEntityException 0;
};

// Contains a PartsManager8 type, whereas the four part wrappers that follow take PartsManager5
// types. The latter add entityId and entityType; code written for them cannot be pointed at this
// one, which has neither member.
struct _PartsManager1__PartException {
    struct PartsManager8__PartException *PartException 0;
};

struct _PartsManager1__PartGuidEntityExistsException {
    struct PartsManager5__PartGuidEntityExistsException *PartGuidEntityExistsException 0;
};

struct _PartsManager1__PartGuidNoSuchEntityException {
    struct PartsManager5__PartGuidNoSuchEntityException *PartGuidNoSuchEntityException 0;
};

// The Exists and NoSuch wrappers for the same key differ by a few letters in long names, and their
// contents have equal layouts. The compiler does catch a swap of the pointer types, since the
// structs are distinct, but not a wrong message text in the handler.
struct _PartsManager1__PartMpnMcodeEntityExistsException {
    struct PartsManager5__PartMpnMcodeEntityExistsException *PartMpnMcodeEntityExistsException 0;
};

struct _PartsManager1__PartMpnMcodeNoSuchEntityException {
    struct PartsManager5__PartMpnMcodeNoSuchEntityException *PartMpnMcodeNoSuchEntityException 0;
};

// Takes its content from prefix 3, like the two filter wrappers above and the predicate wrapper
// below. Those four contents have no entity members, so a common routine for them can rely on
// errorCode, the domain exception and the raw XML alone.
struct _PartsManager1__UnsupportedLocaleException {
    struct PartsManager3__UnsupportedLocaleException *UnsupportedLocaleException 0;
};

struct _PartsManager1__UnsupportedPredicateException {
    struct PartsManager3__UnsupportedPredicateException *UnsupportedPredicateException 0;
};

// ---- message elements and operations, in the order of the service description ----

struct _PartsManager1__getRelatedPartsForManufacturer {
    // Every request in this header starts with this descriptor, which is defined in the imported
    // wire types. Parameters are named by position, param0 onwards, and those names are the XML
    // element names, so giving them descriptive names in this header would change the message.
    struct PartsManager11__RequestDescriptor *param0 0;
    char *param1 0;
};

// Filled by the stub when a call succeeds. The data that gSOAP decodes into it belongs to the soap
// context and is released when the context is cleaned up with soap_end, so a result that has to
// outlive that must be copied first.
struct _PartsManager1__getRelatedPartsForManufacturerResponse {
    // The underscore at the end keeps the member from colliding with the C keyword; gSOAP drops
    // it, so the element is named return. The base64 text is decoded to bytes on arrival, but what
    // the bytes contain is not described here. A reply without the element leaves the pointer
    // null.
    struct xsd__base64Binary *return_ 0;
};

//gsoap PartsManager18 service method-action: getRelatedPartsForManufacturer urn:getRelatedPartsForManufacturer
int __PartsManager18__getRelatedPartsForManufacturer(struct _PartsManager1__getRelatedPartsForManufacturer *PartsManager1__getRelatedPartsForManufacturer, struct _PartsManager1__getRelatedPartsForManufacturerResponse *PartsManager1__getRelatedPartsForManufacturerResponse);

//gsoap PartsManager19 service method-action: getRelatedPartsForManufacturer urn:getRelatedPartsForManufacturer
int __PartsManager19__getRelatedPartsForManufacturer(struct _PartsManager1__getRelatedPartsForManufacturer *PartsManager1__getRelatedPartsForManufacturer, struct _PartsManager1__getRelatedPartsForManufacturerResponse *PartsManager1__getRelatedPartsForManufacturerResponse);

// Request and response structs are shared by both bindings: each operation has one prototype for
// PartsManager18 and one for PartsManager19 with the same structs and the same action. A change to
// this struct therefore changes the SOAP 1.1 and the SOAP 1.2 message together.
struct _PartsManager1__deletePartUserAttribute {
    struct PartsManager11__RequestDescriptor *param0 0;
    char *param1 0;
};

struct _PartsManager1__deletePartUserAttributeResponse {
    // The result is a text, not a status number or an empty reply. The call's own int return tells
    // whether the exchange worked; this text is a separate value that may be null even then, so it
    // should be checked before it is compared or copied.
    char *return_ 0;
};

//gsoap PartsManager18 service method-action: deletePartUserAttribute urn:deletePartUserAttribute
int __PartsManager18__deletePartUserAttribute(struct _PartsManager1__deletePartUserAttribute *PartsManager1__deletePartUserAttribute, struct _PartsManager1__deletePartUserAttributeResponse *PartsManager1__deletePartUserAttributeResponse);

//gsoap PartsManager19 service method-action: deletePartUserAttribute urn:deletePartUserAttribute
int __PartsManager19__deletePartUserAttribute(struct _PartsManager1__deletePartUserAttribute *PartsManager1__deletePartUserAttribute, struct _PartsManager1__deletePartUserAttributeResponse *PartsManager1__deletePartUserAttributeResponse);

// Five texts follow the descriptor. They have the same type and are told apart by position alone,
// so swapping two of them compiles and still gives a valid message. Leaving one null omits its
// element but does not shift the others: with param3 null, param4 is still sent as param4.
struct _PartsManager1__addExportPartsJob {
    struct PartsManager11__RequestDescriptor *param0 0;
    char *param1 0;
    char *param2 0;
    char *param3 0;
    char *param4 0;
    char *param5 0;
};

struct _PartsManager1__addExportPartsJobResponse {
    // Returned as text, in the same form as the other operations that add a job. Nothing here
    // tells the format of the text, so a caller should treat it as opaque and not assume that it
    // is a number.
    char *return_ 0;
};

//gsoap PartsManager18 service method-action: addExportPartsJob urn:addExportPartsJob
int __PartsManager18__addExportPartsJob(struct _PartsManager1__addExportPartsJob *PartsManager1__addExportPartsJob, struct _PartsManager1__addExportPartsJobResponse *PartsManager1__addExportPartsJobResponse);

//gsoap PartsManager19 service method-action: addExportPartsJob urn:addExportPartsJob
int __PartsManager19__addExportPartsJob(struct _PartsManager1__addExportPartsJob *PartsManager1__addExportPartsJob, struct _PartsManager1__addExportPartsJobResponse *PartsManager1__addExportPartsJobResponse);

// Combines single options with two lists. Each list is a count followed directly by its pointer,
// which is how gSOAP recognises a repeated element; a member placed between the two would break
// the pairing. The layout matches checkExistence exactly, but the structs are distinct types and
// the elements have different names.
struct _PartsManager1__checkStatus {
    struct PartsManager11__RequestDescriptor *param0 0;
    struct PartsManager9__TemporaryDataOption *param1 0;
    // The two flags are pointers to bool, so each has three states: absent, false and true. The
    // struct keeps a pointer and not the value, so the variable it points to has to stay alive
    // until the call has been sent.
    bool *param2 0;
    bool *param3 0;
    // Number of entries at param4, not a number of bytes. With a count of 2 the message has two
    // param4 elements in a row; with 0 it has none, which looks the same as a list left out. A
    // count above the real length makes the serializer read past the array.
    int __sizeparam4 0;
    struct PartsManager10__Location *param4 0;
    int __sizeparam5 0;
    // The second list has a count of its own, so the two may differ in length: three locations and
    // one pair is a valid request. Nothing links entry n of one list to entry n of the other.
    struct PartsManager13__MpnMcode *param5 0;
};

// A single block of bytes comes back however many locations and pairs were sent, so the results
// are not matched to the request entries by this interface. Any such relation has to be read from
// the decoded content.
struct _PartsManager1__checkStatusResponse {
    struct xsd__base64Binary *return_ 0;
};

//gsoap PartsManager18 service method-action: checkStatus urn:checkStatus
int __PartsManager18__checkStatus(struct _PartsManager1__checkStatus *PartsManager1__checkStatus, struct _PartsManager1__checkStatusResponse *PartsManager1__checkStatusResponse);

//gsoap PartsManager19 service method-action: checkStatus urn:checkStatus
int __PartsManager19__checkStatus(struct _PartsManager1__checkStatus *PartsManager1__checkStatus, struct _PartsManager1__checkStatusResponse *PartsManager1__checkStatusResponse);

// The parts travel as one base64 block instead of typed elements. The schema can check only that
// the text is base64; a wrong content format passes the stub unnoticed and can be rejected only by
// the service.
struct _PartsManager1__updateParts {
    struct PartsManager11__RequestDescriptor *param0 0;
    struct xsd__base64Binary *param1 0;
};

struct _PartsManager1__updatePartsResponse {
    char *return_ 0;
};

//gsoap PartsManager18 service method-action: updateParts urn:updateParts
int __PartsManager18__updateParts(struct _PartsManager1__updateParts *PartsManager1__updateParts, struct _PartsManager1__updatePartsResponse *PartsManager1__updatePartsResponse);

//gsoap PartsManager19 service method-action: updateParts urn:updateParts
int __PartsManager19__updateParts(struct _PartsManager1__updateParts *PartsManager1__updateParts, struct _PartsManager1__updatePartsResponse *PartsManager1__updatePartsResponse);

// Here the list comes first and the location second. updateFromLocation takes the same two kinds
// of argument in the opposite order, so code that fills one request cannot be copied to the other
// by position.
struct _PartsManager1__lookForUpdates {
    struct PartsManager11__RequestDescriptor *param0 0;
    int __sizeparam1 0;
    struct PartsManager13__MpnMcode *param1 0;
    // A single optional location, so it has no count member. Null leaves it out; to search several
    // locations the caller has to make several calls, unlike checkStatus, which accepts a list.
    struct PartsManager10__Location *param2 0;
};

struct _PartsManager1__lookForUpdatesResponse {
    struct xsd__base64Binary *return_ 0;
};

//gsoap PartsManager18 service method-action: lookForUpdates urn:lookForUpdates
int __PartsManager18__lookForUpdates(struct _PartsManager1__lookForUpdates *PartsManager1__lookForUpdates, struct _PartsManager1__lookForUpdatesResponse *PartsManager1__lookForUpdatesResponse);

//gsoap PartsManager19 service method-action: lookForUpdates urn:lookForUpdates
int __PartsManager19__lookForUpdates(struct _PartsManager1__lookForUpdates *PartsManager1__lookForUpdates, struct _PartsManager1__lookForUpdatesResponse *PartsManager1__lookForUpdatesResponse);

// Has the same shape as updatePartAttribute and addPartAttributeDefinition: descriptor, byte
// block, text reply. The payload's type does not show which of them it was built for, so the
// caller has to pair the payload with the right operation.
struct _PartsManager1__addPartAttribute {
    struct PartsManager11__RequestDescriptor *param0 0;
    struct xsd__base64Binary *param1 0;
};

struct _PartsManager1__addPartAttributeResponse {
    char *return_ 0;
};

//gsoap PartsManager18 service method-action: addPartAttribute urn:addPartAttribute
int __PartsManager18__addPartAttribute(struct _PartsManager1__addPartAttribute *PartsManager1__addPartAttribute, struct _PartsManager1__addPartAttributeResponse *PartsManager1__addPartAttributeResponse);

//gsoap PartsManager19 service method-action: addPartAttribute urn:addPartAttribute
int __PartsManager19__addPartAttribute(struct _PartsManager1__addPartAttribute *PartsManager1__addPartAttribute, struct _PartsManager1__addPartAttributeResponse *PartsManager1__addPartAttributeResponse);

// Bytes in and bytes out, both without a declared format. Request and response blocks are separate
// objects, and the pointer in the request must stay valid until the call returns.
struct _PartsManager1__getPartsForPartsStatus {
    struct PartsManager11__RequestDescriptor *param0 0;
    struct xsd__base64Binary *param1 0;
};

struct _PartsManager1__getPartsForPartsStatusResponse {
    struct xsd__base64Binary *return_ 0;
};

//gsoap PartsManager18 service method-action: getPartsForPartsStatus urn:getPartsForPartsStatus
int __PartsManager18__getPartsForPartsStatus(struct _PartsManager1__getPartsForPartsStatus *PartsManager1__getPartsForPartsStatus, struct _PartsManager1__getPartsForPartsStatusResponse *PartsManager1__getPartsForPartsStatusResponse);

//gsoap PartsManager19 service method-action: getPartsForPartsStatus urn:getPartsForPartsStatus
int __PartsManager19__getPartsForPartsStatus(struct _PartsManager1__getPartsForPartsStatus *PartsManager1__getPartsForPartsStatus, struct _PartsManager1__getPartsForPartsStatusResponse *PartsManager1__getPartsForPartsStatusResponse);

// An empty byte block and a null param1 are different requests: the first sends the element
// without content, the second leaves the element out. A caller with nothing to add should decide
// this on purpose and not pass whatever pointer it has.
struct _PartsManager1__addPartRequests {
    struct PartsManager11__RequestDescriptor *param0 0;
    struct xsd__base64Binary *param1 0;
};

struct _PartsManager1__addPartRequestsResponse {
    char *return_ 0;
};

//gsoap PartsManager18 service method-action: addPartRequests urn:addPartRequests
int __PartsManager18__addPartRequests(struct _PartsManager1__addPartRequests *PartsManager1__addPartRequests, struct _PartsManager1__addPartRequestsResponse *PartsManager1__addPartRequestsResponse);

//gsoap PartsManager19 service method-action: addPartRequests urn:addPartRequests
int __PartsManager19__addPartRequests(struct _PartsManager1__addPartRequests *PartsManager1__addPartRequests, struct _PartsManager1__addPartRequestsResponse *PartsManager1__addPartRequestsResponse);

// The descriptor is the only argument, so the request cannot narrow the result by attribute name
// or key. A caller that needs one definition has to pick it out of the returned block.
struct _PartsManager1__getPartAttributeDefinitions {
    struct PartsManager11__RequestDescriptor *param0 0;
};

struct _PartsManager1__getPartAttributeDefinitionsResponse {
    struct xsd__base64Binary *return_ 0;
};

//gsoap PartsManager18 service method-action: getPartAttributeDefinitions urn:getPartAttributeDefinitions
int __PartsManager18__getPartAttributeDefinitions(struct _PartsManager1__getPartAttributeDefinitions *PartsManager1__getPartAttributeDefinitions, struct _PartsManager1__getPartAttributeDefinitionsResponse *PartsManager1__getPartAttributeDefinitionsResponse);

//gsoap PartsManager19 service method-action: getPartAttributeDefinitions urn:getPartAttributeDefinitions
int __PartsManager19__getPartAttributeDefinitions(struct _PartsManager1__getPartAttributeDefinitions *PartsManager1__getPartAttributeDefinitions, struct _PartsManager1__getPartAttributeDefinitionsResponse *PartsManager1__getPartAttributeDefinitionsResponse);

// Location first, then the list of pairs, the same order as in the updateFromLocation request.
// Asynchronous refers to the operation's name on the service: the call declared here still has a
// response struct and waits for the reply like the others.
struct _PartsManager1__updateFromLocationAsynchronously {
    struct PartsManager11__RequestDescriptor *param0 0;
    struct PartsManager10__Location *param1 0;
    int __sizeparam2 0;
    struct PartsManager13__MpnMcode *param2 0;
};

struct _PartsManager1__updateFromLocationAsynchronouslyResponse {
    // This returns a byte block, while updateAllFromLocationAsynchronously returns a text. The
    // similar names do not make the results interchangeable, so code that handles one response
    // cannot simply be reused for the other.
    struct xsd__base64Binary *return_ 0;
};

//gsoap PartsManager18 service method-action: updateFromLocationAsynchronously urn:updateFromLocationAsynchronously
int __PartsManager18__updateFromLocationAsynchronously(struct _PartsManager1__updateFromLocationAsynchronously *PartsManager1__updateFromLocationAsynchronously, struct _PartsManager1__updateFromLocationAsynchronouslyResponse *PartsManager1__updateFromLocationAsynchronouslyResponse);

//gsoap PartsManager19 service method-action: updateFromLocationAsynchronously urn:updateFromLocationAsynchronously
int __PartsManager19__updateFromLocationAsynchronously(struct _PartsManager1__updateFromLocationAsynchronously *PartsManager1__updateFromLocationAsynchronously, struct _PartsManager1__updateFromLocationAsynchronouslyResponse *PartsManager1__updateFromLocationAsynchronouslyResponse);

// Takes the list before the location, as lookForUpdates does, and then four texts. The variant for
// all parts below has no list, so there the location moves up to param1 and the texts to param2 to
// param5; the same position means different things in the two requests.
struct _PartsManager1__addUpdatePartsFromLocationJob {
    struct PartsManager11__RequestDescriptor *param0 0;
    // Counts the structs at param1. A count of 0 sends no pairs at all, and the message then holds
    // nothing that would distinguish a deliberately empty list from a forgotten one, so a caller
    // should check for the empty case before it starts a job.
    int __sizeparam1 0;
    struct PartsManager13__MpnMcode *param1 0;
    struct PartsManager10__Location *param2 0;
    char *param3 0;
    char *param4 0;
    char *param5 0;
    char *param6 0;
};

struct _PartsManager1__addUpdatePartsFromLocationJobResponse {
    char *return_ 0;
};

//gsoap PartsManager18 service method-action: addUpdatePartsFromLocationJob urn:addUpdatePartsFromLocationJob
int __PartsManager18__addUpdatePartsFromLocationJob(struct _PartsManager1__addUpdatePartsFromLocationJob *PartsManager1__addUpdatePartsFromLocationJob, struct _PartsManager1__addUpdatePartsFromLocationJobResponse *PartsManager1__addUpdatePartsFromLocationJobResponse);

//gsoap PartsManager19 service method-action: addUpdatePartsFromLocationJob urn:addUpdatePartsFromLocationJob
int __PartsManager19__addUpdatePartsFromLocationJob(struct _PartsManager1__addUpdatePartsFromLocationJob *PartsManager1__addUpdatePartsFromLocationJob, struct _PartsManager1__addUpdatePartsFromLocationJobResponse *PartsManager1__addUpdatePartsFromLocationJobResponse);

// Identical in shape to addParts and updateParts, so only the element name and the action
// urn:setParts decide what the service does with the same bytes. Calling the wrong stub with a
// valid payload is not caught by this interface.
struct _PartsManager1__setParts {
    struct PartsManager11__RequestDescriptor *param0 0;
    struct xsd__base64Binary *param1 0;
};

struct _PartsManager1__setPartsResponse {
    char *return_ 0;
};

//gsoap PartsManager18 service method-action: setParts urn:setParts
int __PartsManager18__setParts(struct _PartsManager1__setParts *PartsManager1__setParts, struct _PartsManager1__setPartsResponse *PartsManager1__setPartsResponse);

//gsoap PartsManager19 service method-action: setParts urn:setParts
int __PartsManager19__setParts(struct _PartsManager1__setParts *PartsManager1__setParts, struct _PartsManager1__setPartsResponse *PartsManager1__setPartsResponse);

// One of the few write operations with typed entries instead of a byte block. The entries are
// PartPackage structs held by value, and each of them may point to its own MpnMcode pair, so the
// pairs have to stay alive as well as the array until the call returns.
struct _PartsManager1__addTemporaryParts {
    struct PartsManager11__RequestDescriptor *param0 0;
    int __sizeparam1 0;
    struct PartsManager13__PartPackage *param1 0;
};

struct _PartsManager1__addTemporaryPartsResponse {
    char *return_ 0;
};

//gsoap PartsManager18 service method-action: addTemporaryParts urn:addTemporaryParts
int __PartsManager18__addTemporaryParts(struct _PartsManager1__addTemporaryParts *PartsManager1__addTemporaryParts, struct _PartsManager1__addTemporaryPartsResponse *PartsManager1__addTemporaryPartsResponse);

//gsoap PartsManager19 service method-action: addTemporaryParts urn:addTemporaryParts
int __PartsManager19__addTemporaryParts(struct _PartsManager1__addTemporaryParts *PartsManager1__addTemporaryParts, struct _PartsManager1__addTemporaryPartsResponse *PartsManager1__addTemporaryPartsResponse);

// Repeats the members of checkStatus in the same order: option, two flags, locations, pairs. Since
// the types are unrelated in C, a filled checkStatus request has to be copied member by member; a
// change to one struct does not carry over to the other.
struct _PartsManager1__checkExistence {
    struct PartsManager11__RequestDescriptor *param0 0;
    struct PartsManager9__TemporaryDataOption *param1 0;
    // Null, false and true are all possible and give three different messages. Setting the pointer
    // merely to say false is not the same as leaving it null, where the choice of a default is
    // left to the service.
    bool *param2 0;
    bool *param3 0;
    int __sizeparam4 0;
    struct PartsManager10__Location *param4 0;
    int __sizeparam5 0;
    struct PartsManager13__MpnMcode *param5 0;
};

struct _PartsManager1__checkExistenceResponse {
    struct xsd__base64Binary *return_ 0;
};

//gsoap PartsManager18 service method-action: checkExistence urn:checkExistence
int __PartsManager18__checkExistence(struct _PartsManager1__checkExistence *PartsManager1__checkExistence, struct _PartsManager1__checkExistenceResponse *PartsManager1__checkExistenceResponse);

//gsoap PartsManager19 service method-action: checkExistence urn:checkExistence
int __PartsManager19__checkExistence(struct _PartsManager1__checkExistence *PartsManager1__checkExistence, struct _PartsManager1__checkExistenceResponse *PartsManager1__checkExistenceResponse);

// The two texts have the same type and nothing in the names says which is the old and which the
// new manufacturer. Since swapping them gives another valid request, the order should be settled
// from the service's contract before this call is changed.
struct _PartsManager1__replaceManufacturer {
    struct PartsManager11__RequestDescriptor *param0 0;
    char *param1 0;
    char *param2 0;
};

struct _PartsManager1__replaceManufacturerResponse {
    struct xsd__base64Binary *return_ 0;
};

//gsoap PartsManager18 service method-action: replaceManufacturer urn:replaceManufacturer
int __PartsManager18__replaceManufacturer(struct _PartsManager1__replaceManufacturer *PartsManager1__replaceManufacturer, struct _PartsManager1__replaceManufacturerResponse *PartsManager1__replaceManufacturerResponse);

//gsoap PartsManager19 service method-action: replaceManufacturer urn:replaceManufacturer
int __PartsManager19__replaceManufacturer(struct _PartsManager1__replaceManufacturer *PartsManager1__replaceManufacturer, struct _PartsManager1__replaceManufacturerResponse *PartsManager1__replaceManufacturerResponse);

// No filter and no paging argument follow the descriptor, so the whole list comes in a single
// reply. Its size grows with the number of parts, and the decoded strings all stay in the soap
// context until that is cleaned up.
struct _PartsManager1__getAllPartsGuids {
    struct PartsManager11__RequestDescriptor *param0 0;
};

struct _PartsManager1__getAllPartsGuidsResponse {
    // The count name is built from __size plus the member name, including its trailing underscore.
    // After a reply with three return elements it holds 3 and return_ points to three strings;
    // after a reply without them it is 0 and return_ must not be read.
    int __sizereturn_ 0;
    char **return_ 0;
};

//gsoap PartsManager18 service method-action: getAllPartsGuids urn:getAllPartsGuids
int __PartsManager18__getAllPartsGuids(struct _PartsManager1__getAllPartsGuids *PartsManager1__getAllPartsGuids, struct _PartsManager1__getAllPartsGuidsResponse *PartsManager1__getAllPartsGuidsResponse);

//gsoap PartsManager19 service method-action: getAllPartsGuids urn:getAllPartsGuids
int __PartsManager19__getAllPartsGuids(struct _PartsManager1__getAllPartsGuids *PartsManager1__getAllPartsGuids, struct _PartsManager1__getAllPartsGuidsResponse *PartsManager1__getAllPartsGuidsResponse);

// The strings are passed as an array of pointers with a count, in the same form in which
// getAllPartsGuids returns them, so a result array and its count can be passed on here. They
// belong to the soap context of the earlier call, which must not be cleaned up before this one has
// finished.
struct _PartsManager1__deletePartsByGuids {
    struct PartsManager11__RequestDescriptor *param0 0;
    int __sizeparam1 0;
    char **param1 0;
};

struct _PartsManager1__deletePartsByGuidsResponse {
    // One text answers for the entire list. It gives no typed result per guid, so if some of the
    // entries could not be deleted, the caller cannot learn which ones from the structure of the
    // reply.
    char *return_ 0;
};

//gsoap PartsManager18 service method-action: deletePartsByGuids urn:deletePartsByGuids
int __PartsManager18__deletePartsByGuids(struct _PartsManager1__deletePartsByGuids *PartsManager1__deletePartsByGuids, struct _PartsManager1__deletePartsByGuidsResponse *PartsManager1__deletePartsByGuidsResponse);

//gsoap PartsManager19 service method-action: deletePartsByGuids urn:deletePartsByGuids
int __PartsManager19__deletePartsByGuids(struct _PartsManager1__deletePartsByGuids *PartsManager1__deletePartsByGuids, struct _PartsManager1__deletePartsByGuidsResponse *PartsManager1__deletePartsByGuidsResponse);

// Four texts and then a byte block. addUpdateAllPartsFromLocationJob ends with the same sequence
// but has a location in front, so its texts start at param2 and not at param1.
struct _PartsManager1__addSharePartsJob {
    struct PartsManager11__RequestDescriptor *param0 0;
    char *param1 0;
    char *param2 0;
    char *param3 0;
    char *param4 0;
    struct xsd__base64Binary *param5 0;
};

struct _PartsManager1__addSharePartsJobResponse {
    char *return_ 0;
};

//gsoap PartsManager18 service method-action: addSharePartsJob urn:addSharePartsJob
int __PartsManager18__addSharePartsJob(struct _PartsManager1__addSharePartsJob *PartsManager1__addSharePartsJob, struct _PartsManager1__addSharePartsJobResponse *PartsManager1__addSharePartsJobResponse);

//gsoap PartsManager19 service method-action: addSharePartsJob urn:addSharePartsJob
int __PartsManager19__addSharePartsJob(struct _PartsManager1__addSharePartsJob *PartsManager1__addSharePartsJob, struct _PartsManager1__addSharePartsJobResponse *PartsManager1__addSharePartsJobResponse);

// Takes pairs by value, so a result of getAllPartsIds, an array of the same struct with its count,
// fits param1 directly. getPartsByGuid is the counterpart for plain string keys and needs an array
// of pointers instead.
struct _PartsManager1__getPartsForPartsIds {
    struct PartsManager11__RequestDescriptor *param0 0;
    int __sizeparam1 0;
    struct PartsManager13__MpnMcode *param1 0;
};

struct _PartsManager1__getPartsForPartsIdsResponse {
    struct xsd__base64Binary *return_ 0;
};

//gsoap PartsManager18 service method-action: getPartsForPartsIds urn:getPartsForPartsIds
int __PartsManager18__getPartsForPartsIds(struct _PartsManager1__getPartsForPartsIds *PartsManager1__getPartsForPartsIds, struct _PartsManager1__getPartsForPartsIdsResponse *PartsManager1__getPartsForPartsIdsResponse);

//gsoap PartsManager19 service method-action: getPartsForPartsIds urn:getPartsForPartsIds
int __PartsManager19__getPartsForPartsIds(struct _PartsManager1__getPartsForPartsIds *PartsManager1__getPartsForPartsIds, struct _PartsManager1__getPartsForPartsIdsResponse *PartsManager1__getPartsForPartsIdsResponse);

// Adds through a byte block, while deletePartAttributeDefinitions below takes a list of strings.
// The block sent here therefore cannot be reused to undo the addition; the caller has to keep the
// keys separately.
struct _PartsManager1__addPartAttributeDefinition {
    struct PartsManager11__RequestDescriptor *param0 0;
    struct xsd__base64Binary *param1 0;
};

struct _PartsManager1__addPartAttributeDefinitionResponse {
    char *return_ 0;
};

//gsoap PartsManager18 service method-action: addPartAttributeDefinition urn:addPartAttributeDefinition
int __PartsManager18__addPartAttributeDefinition(struct _PartsManager1__addPartAttributeDefinition *PartsManager1__addPartAttributeDefinition, struct _PartsManager1__addPartAttributeDefinitionResponse *PartsManager1__addPartAttributeDefinitionResponse);

//gsoap PartsManager19 service method-action: addPartAttributeDefinition urn:addPartAttributeDefinition
int __PartsManager19__addPartAttributeDefinition(struct _PartsManager1__addPartAttributeDefinition *PartsManager1__addPartAttributeDefinition, struct _PartsManager1__addPartAttributeDefinitionResponse *PartsManager1__addPartAttributeDefinitionResponse);

// Has no list of pairs, in keeping with the word All in the name, and takes a byte block as third
// argument. That block sits where updateFromLocationAsynchronously has its list, so param2 differs
// in type between the two.
struct _PartsManager1__updateAllFromLocationAsynchronously {
    struct PartsManager11__RequestDescriptor *param0 0;
    struct PartsManager10__Location *param1 0;
    struct xsd__base64Binary *param2 0;
};

struct _PartsManager1__updateAllFromLocationAsynchronouslyResponse {
    char *return_ 0;
};

//gsoap PartsManager18 service method-action: updateAllFromLocationAsynchronously urn:updateAllFromLocationAsynchronously
int __PartsManager18__updateAllFromLocationAsynchronously(struct _PartsManager1__updateAllFromLocationAsynchronously *PartsManager1__updateAllFromLocationAsynchronously, struct _PartsManager1__updateAllFromLocationAsynchronouslyResponse *PartsManager1__updateAllFromLocationAsynchronouslyResponse);

//gsoap PartsManager19 service method-action: updateAllFromLocationAsynchronously urn:updateAllFromLocationAsynchronously
int __PartsManager19__updateAllFromLocationAsynchronously(struct _PartsManager1__updateAllFromLocationAsynchronously *PartsManager1__updateAllFromLocationAsynchronously, struct _PartsManager1__updateAllFromLocationAsynchronouslyResponse *PartsManager1__updateAllFromLocationAsynchronouslyResponse);

// Extends the getChecksums request by one location at the end, with param0 to param3 the same in
// type and order. Code that fills the common part can be shared in logic, but it has to be written
// for both struct types.
struct _PartsManager1__getChecksumsFromLocation {
    struct PartsManager11__RequestDescriptor *param0 0;
    struct PartsManager9__TemporaryDataOption *param1 0;
    bool *param2 0;
    // The list stands in the middle of the request, so its count lies between param2 and param3.
    // It belongs to param3 alone, and param4 after it is a single element without a count.
    int __sizeparam3 0;
    struct PartsManager13__MpnMcode *param3 0;
    struct PartsManager10__Location *param4 0;
};

struct _PartsManager1__getChecksumsFromLocationResponse {
    struct xsd__base64Binary *return_ 0;
};

//gsoap PartsManager18 service method-action: getChecksumsFromLocation urn:getChecksumsFromLocation
int __PartsManager18__getChecksumsFromLocation(struct _PartsManager1__getChecksumsFromLocation *PartsManager1__getChecksumsFromLocation, struct _PartsManager1__getChecksumsFromLocationResponse *PartsManager1__getChecksumsFromLocationResponse);

//gsoap PartsManager19 service method-action: getChecksumsFromLocation urn:getChecksumsFromLocation
int __PartsManager19__getChecksumsFromLocation(struct _PartsManager1__getChecksumsFromLocation *PartsManager1__getChecksumsFromLocation, struct _PartsManager1__getChecksumsFromLocationResponse *PartsManager1__getChecksumsFromLocationResponse);

// The flag is the only argument besides the descriptor: the request does not say which remote host
// is meant. The endpoint given to the stub is the address of the service itself, not of the
// connection to be tested.
struct _PartsManager1__testRemoteKDRConnection {
    struct PartsManager11__RequestDescriptor *param0 0;
    bool *param1 0;
};

struct _PartsManager1__testRemoteKDRConnectionResponse {
    // The only response in this header that is a bool. There are three outcomes after a successful
    // call: null, false and true. Testing just the pointer would take a reply of false for a
    // working connection, so the check has to be for a non-null pointer and a true value.
    bool *return_ 0;
};

//gsoap PartsManager18 service method-action: testRemoteKDRConnection urn:testRemoteKDRConnection
int __PartsManager18__testRemoteKDRConnection(struct _PartsManager1__testRemoteKDRConnection *PartsManager1__testRemoteKDRConnection, struct _PartsManager1__testRemoteKDRConnectionResponse *PartsManager1__testRemoteKDRConnectionResponse);

//gsoap PartsManager19 service method-action: testRemoteKDRConnection urn:testRemoteKDRConnection
int __PartsManager19__testRemoteKDRConnection(struct _PartsManager1__testRemoteKDRConnection *PartsManager1__testRemoteKDRConnection, struct _PartsManager1__testRemoteKDRConnectionResponse *PartsManager1__testRemoteKDRConnectionResponse);

// Without a location member, in contrast to getChecksumsFromLocation. A null param4 in that other
// request is not the same as using this one, since the operation element and the action differ.
struct _PartsManager1__getChecksums {
    struct PartsManager11__RequestDescriptor *param0 0;
    struct PartsManager9__TemporaryDataOption *param1 0;
    bool *param2 0;
    int __sizeparam3 0;
    struct PartsManager13__MpnMcode *param3 0;
};

struct _PartsManager1__getChecksumsResponse {
    struct xsd__base64Binary *return_ 0;
};

//gsoap PartsManager18 service method-action: getChecksums urn:getChecksums
int __PartsManager18__getChecksums(struct _PartsManager1__getChecksums *PartsManager1__getChecksums, struct _PartsManager1__getChecksumsResponse *PartsManager1__getChecksumsResponse);

//gsoap PartsManager19 service method-action: getChecksums urn:getChecksums
int __PartsManager19__getChecksums(struct _PartsManager1__getChecksums *PartsManager1__getChecksums, struct _PartsManager1__getChecksumsResponse *PartsManager1__getChecksumsResponse);

// The search criteria are a byte block, as in findParts, but the reply is a list of strings
// instead of a block. It is the lighter choice when the caller needs the keys and will fetch the
// parts themselves later, for instance with getPartsByGuid.
struct _PartsManager1__findPartsGuids {
    struct PartsManager11__RequestDescriptor *param0 0;
    struct xsd__base64Binary *param1 0;
};

struct _PartsManager1__findPartsGuidsResponse {
    // Zero is the normal count when no return element arrives, so an empty search result is not an
    // error and has to be handled before the first string is read.
    int __sizereturn_ 0;
    char **return_ 0;
};

//gsoap PartsManager18 service method-action: findPartsGuids urn:findPartsGuids
int __PartsManager18__findPartsGuids(struct _PartsManager1__findPartsGuids *PartsManager1__findPartsGuids, struct _PartsManager1__findPartsGuidsResponse *PartsManager1__findPartsGuidsResponse);

//gsoap PartsManager19 service method-action: findPartsGuids urn:findPartsGuids
int __PartsManager19__findPartsGuids(struct _PartsManager1__findPartsGuids *PartsManager1__findPartsGuids, struct _PartsManager1__findPartsGuidsResponse *PartsManager1__findPartsGuidsResponse);

// Two string lists of the same type stand next to each other, so exchanging them compiles. Going
// by the name of the operation, fields and guids are both selected; which list is which is not
// visible in the types. getPartsFieldsByGuid has the same two lists without the final text.
struct _PartsManager1__getPartsFieldsByGuidFormat {
    struct PartsManager11__RequestDescriptor *param0 0;
    int __sizeparam1 0;
    char **param1 0;
    // Count of the second list, independent of the first: 100 entries in one and 3 in the other is
    // a valid request. Each count has to be set along with its own pointer; reusing the first one
    // for both would drop entries or read past the shorter array.
    int __sizeparam2 0;
    char **param2 0;
    char *param3 0;
};

struct _PartsManager1__getPartsFieldsByGuidFormatResponse {
    struct xsd__base64Binary *return_ 0;
};

//gsoap PartsManager18 service method-action: getPartsFieldsByGuidFormat urn:getPartsFieldsByGuidFormat
int __PartsManager18__getPartsFieldsByGuidFormat(struct _PartsManager1__getPartsFieldsByGuidFormat *PartsManager1__getPartsFieldsByGuidFormat, struct _PartsManager1__getPartsFieldsByGuidFormatResponse *PartsManager1__getPartsFieldsByGuidFormatResponse);

//gsoap PartsManager19 service method-action: getPartsFieldsByGuidFormat urn:getPartsFieldsByGuidFormat
int __PartsManager19__getPartsFieldsByGuidFormat(struct _PartsManager1__getPartsFieldsByGuidFormat *PartsManager1__getPartsFieldsByGuidFormat, struct _PartsManager1__getPartsFieldsByGuidFormatResponse *PartsManager1__getPartsFieldsByGuidFormatResponse);

// Single-key form of deletePartsByGuids, with a plain string instead of a counted array. Passing
// null omits the key and still gives a well-formed message, so the caller should refuse an empty
// selection before it gets here.
struct _PartsManager1__deletePartByGuid {
    struct PartsManager11__RequestDescriptor *param0 0;
    char *param1 0;
};

struct _PartsManager1__deletePartByGuidResponse {
    char *return_ 0;
};

//gsoap PartsManager18 service method-action: deletePartByGuid urn:deletePartByGuid
int __PartsManager18__deletePartByGuid(struct _PartsManager1__deletePartByGuid *PartsManager1__deletePartByGuid, struct _PartsManager1__deletePartByGuidResponse *PartsManager1__deletePartByGuidResponse);

//gsoap PartsManager19 service method-action: deletePartByGuid urn:deletePartByGuid
int __PartsManager19__deletePartByGuid(struct _PartsManager1__deletePartByGuid *PartsManager1__deletePartByGuid, struct _PartsManager1__deletePartByGuidResponse *PartsManager1__deletePartByGuidResponse);

// Has the same members as deletePartUserAttribute, and both send one text. The kind of attribute
// is chosen by calling this stub or the other; the request has no field that would let the service
// notice a mistaken choice.
struct _PartsManager1__deletePartSystemAttribute {
    struct PartsManager11__RequestDescriptor *param0 0;
    char *param1 0;
};

struct _PartsManager1__deletePartSystemAttributeResponse {
    char *return_ 0;
};

//gsoap PartsManager18 service method-action: deletePartSystemAttribute urn:deletePartSystemAttribute
int __PartsManager18__deletePartSystemAttribute(struct _PartsManager1__deletePartSystemAttribute *PartsManager1__deletePartSystemAttribute, struct _PartsManager1__deletePartSystemAttributeResponse *PartsManager1__deletePartSystemAttributeResponse);

//gsoap PartsManager19 service method-action: deletePartSystemAttribute urn:deletePartSystemAttribute
int __PartsManager19__deletePartSystemAttribute(struct _PartsManager1__deletePartSystemAttribute *PartsManager1__deletePartSystemAttribute, struct _PartsManager1__deletePartSystemAttributeResponse *PartsManager1__deletePartSystemAttributeResponse);

// Plural in name but still one byte block, so several definitions have to be packed into the block
// by the caller. The interface has no count from which the number of definitions could be read.
struct _PartsManager1__updatePartAttributeDefinitions {
    struct PartsManager11__RequestDescriptor *param0 0;
    struct xsd__base64Binary *param1 0;
};

struct _PartsManager1__updatePartAttributeDefinitionsResponse {
    char *return_ 0;
};

//gsoap PartsManager18 service method-action: updatePartAttributeDefinitions urn:updatePartAttributeDefinitions
int __PartsManager18__updatePartAttributeDefinitions(struct _PartsManager1__updatePartAttributeDefinitions *PartsManager1__updatePartAttributeDefinitions, struct _PartsManager1__updatePartAttributeDefinitionsResponse *PartsManager1__updatePartAttributeDefinitionsResponse);

//gsoap PartsManager19 service method-action: updatePartAttributeDefinitions urn:updatePartAttributeDefinitions
int __PartsManager19__updatePartAttributeDefinitions(struct _PartsManager1__updatePartAttributeDefinitions *PartsManager1__updatePartAttributeDefinitions, struct _PartsManager1__updatePartAttributeDefinitionsResponse *PartsManager1__updatePartAttributeDefinitionsResponse);

// Like getAllPartsGuids it takes just the descriptor, but it returns pairs of texts instead of
// single strings.
struct _PartsManager1__getAllPartsIds {
    struct PartsManager11__RequestDescriptor *param0 0;
};

struct _PartsManager1__getAllPartsIdsResponse {
    int __sizereturn_ 0;
    // Points to the structs themselves, so entry i is return_[i] and its texts are reached with a
    // dot, not an arrow. In getAllPartsGuids the same position holds an array of char pointers. A
    // text in an entry is null when the service left that child element out.
    struct PartsManager13__MpnMcode *return_ 0;
};

//gsoap PartsManager18 service method-action: getAllPartsIds urn:getAllPartsIds
int __PartsManager18__getAllPartsIds(struct _PartsManager1__getAllPartsIds *PartsManager1__getAllPartsIds, struct _PartsManager1__getAllPartsIdsResponse *PartsManager1__getAllPartsIdsResponse);

//gsoap PartsManager19 service method-action: getAllPartsIds urn:getAllPartsIds
int __PartsManager19__getAllPartsIds(struct _PartsManager1__getAllPartsIds *PartsManager1__getAllPartsIds, struct _PartsManager1__getAllPartsIdsResponse *PartsManager1__getAllPartsIdsResponse);

// The location comes before the four texts, and the byte block closes the request. In
// addUpdatePartsFromLocationJob the texts begin at param3, because a list precedes the location
// there; code copied between the two has to be renumbered.
struct _PartsManager1__addUpdateAllPartsFromLocationJob {
    struct PartsManager11__RequestDescriptor *param0 0;
    struct PartsManager10__Location *param1 0;
    char *param2 0;
    char *param3 0;
    char *param4 0;
    char *param5 0;
    // The optional byte block is the last member, so requests that do not need it can leave it
    // null without affecting any other element.
    struct xsd__base64Binary *param6 0;
};

struct _PartsManager1__addUpdateAllPartsFromLocationJobResponse {
    char *return_ 0;
};

//gsoap PartsManager18 service method-action: addUpdateAllPartsFromLocationJob urn:addUpdateAllPartsFromLocationJob
int __PartsManager18__addUpdateAllPartsFromLocationJob(struct _PartsManager1__addUpdateAllPartsFromLocationJob *PartsManager1__addUpdateAllPartsFromLocationJob, struct _PartsManager1__addUpdateAllPartsFromLocationJobResponse *PartsManager1__addUpdateAllPartsFromLocationJobResponse);

//gsoap PartsManager19 service method-action: addUpdateAllPartsFromLocationJob urn:addUpdateAllPartsFromLocationJob
int __PartsManager19__addUpdateAllPartsFromLocationJob(struct _PartsManager1__addUpdateAllPartsFromLocationJob *PartsManager1__addUpdateAllPartsFromLocationJob, struct _PartsManager1__addUpdateAllPartsFromLocationJobResponse *PartsManager1__addUpdateAllPartsFromLocationJobResponse);

// The definitions are named by strings, in contrast to the add and update operations, which send
// byte blocks. A count of 0 produces a request without any key, so an empty selection is better
// stopped by the caller than sent.
struct _PartsManager1__deletePartAttributeDefinitions {
    struct PartsManager11__RequestDescriptor *param0 0;
    int __sizeparam1 0;
    char **param1 0;
};

struct _PartsManager1__deletePartAttributeDefinitionsResponse {
    char *return_ 0;
};

//gsoap PartsManager18 service method-action: deletePartAttributeDefinitions urn:deletePartAttributeDefinitions
int __PartsManager18__deletePartAttributeDefinitions(struct _PartsManager1__deletePartAttributeDefinitions *PartsManager1__deletePartAttributeDefinitions, struct _PartsManager1__deletePartAttributeDefinitionsResponse *PartsManager1__deletePartAttributeDefinitionsResponse);

//gsoap PartsManager19 service method-action: deletePartAttributeDefinitions urn:deletePartAttributeDefinitions
int __PartsManager19__deletePartAttributeDefinitions(struct _PartsManager1__deletePartAttributeDefinitions *PartsManager1__deletePartAttributeDefinitions, struct _PartsManager1__deletePartAttributeDefinitionsResponse *PartsManager1__deletePartAttributeDefinitionsResponse);

// The list narrows what is returned for each part, going by the name, while no member selects the
// parts. The corresponding request for chosen parts is getPartsFieldsByGuid, which has a second
// list.
struct _PartsManager1__getAllPartsFields {
    struct PartsManager11__RequestDescriptor *param0 0;
    int __sizeparam1 0;
    char **param1 0;
};

struct _PartsManager1__getAllPartsFieldsResponse {
    struct xsd__base64Binary *return_ 0;
};

//gsoap PartsManager18 service method-action: getAllPartsFields urn:getAllPartsFields
int __PartsManager18__getAllPartsFields(struct _PartsManager1__getAllPartsFields *PartsManager1__getAllPartsFields, struct _PartsManager1__getAllPartsFieldsResponse *PartsManager1__getAllPartsFieldsResponse);

//gsoap PartsManager19 service method-action: getAllPartsFields urn:getAllPartsFields
int __PartsManager19__getAllPartsFields(struct _PartsManager1__getAllPartsFields *PartsManager1__getAllPartsFields, struct _PartsManager1__getAllPartsFieldsResponse *PartsManager1__getAllPartsFieldsResponse);

// Identifies the part by two texts, where deletePartByGuid needs one. They are separate strings
// and not a PartsManager13__MpnMcode, so a pair taken from getAllPartsIds has to be unpacked into
// the two members.
struct _PartsManager1__deletePart {
    struct PartsManager11__RequestDescriptor *param0 0;
    char *param1 0;
    char *param2 0;
};

struct _PartsManager1__deletePartResponse {
    char *return_ 0;
};

//gsoap PartsManager18 service method-action: deletePart urn:deletePart
int __PartsManager18__deletePart(struct _PartsManager1__deletePart *PartsManager1__deletePart, struct _PartsManager1__deletePartResponse *PartsManager1__deletePartResponse);

//gsoap PartsManager19 service method-action: deletePart urn:deletePart
int __PartsManager19__deletePart(struct _PartsManager1__deletePart *PartsManager1__deletePart, struct _PartsManager1__deletePartResponse *PartsManager1__deletePartResponse);

// The getAllPartsFields request with one more text at the end. The extra argument is a member of a
// different request element, so a null param2 here still calls this operation and does not turn
// into the shorter one.
struct _PartsManager1__getAllPartsFieldsFormat {
    struct PartsManager11__RequestDescriptor *param0 0;
    int __sizeparam1 0;
    char **param1 0;
    char *param2 0;
};

struct _PartsManager1__getAllPartsFieldsFormatResponse {
    struct xsd__base64Binary *return_ 0;
};

//gsoap PartsManager18 service method-action: getAllPartsFieldsFormat urn:getAllPartsFieldsFormat
int __PartsManager18__getAllPartsFieldsFormat(struct _PartsManager1__getAllPartsFieldsFormat *PartsManager1__getAllPartsFieldsFormat, struct _PartsManager1__getAllPartsFieldsFormatResponse *PartsManager1__getAllPartsFieldsFormatResponse);

//gsoap PartsManager19 service method-action: getAllPartsFieldsFormat urn:getAllPartsFieldsFormat
int __PartsManager19__getAllPartsFieldsFormat(struct _PartsManager1__getAllPartsFieldsFormat *PartsManager1__getAllPartsFieldsFormat, struct _PartsManager1__getAllPartsFieldsFormatResponse *PartsManager1__getAllPartsFieldsFormatResponse);

// Differs from getRelatedPartsForPackage below only in the operation name, with one text each. The
// type does not say whether the text is a guid or some other designation, so passing the wrong
// kind of key is not noticed on this side.
struct _PartsManager1__getRelatedPartsForPackageGuid {
    struct PartsManager11__RequestDescriptor *param0 0;
    char *param1 0;
};

struct _PartsManager1__getRelatedPartsForPackageGuidResponse {
    struct xsd__base64Binary *return_ 0;
};

//gsoap PartsManager18 service method-action: getRelatedPartsForPackageGuid urn:getRelatedPartsForPackageGuid
int __PartsManager18__getRelatedPartsForPackageGuid(struct _PartsManager1__getRelatedPartsForPackageGuid *PartsManager1__getRelatedPartsForPackageGuid, struct _PartsManager1__getRelatedPartsForPackageGuidResponse *PartsManager1__getRelatedPartsForPackageGuidResponse);

//gsoap PartsManager19 service method-action: getRelatedPartsForPackageGuid urn:getRelatedPartsForPackageGuid
int __PartsManager19__getRelatedPartsForPackageGuid(struct _PartsManager1__getRelatedPartsForPackageGuid *PartsManager1__getRelatedPartsForPackageGuid, struct _PartsManager1__getRelatedPartsForPackageGuidResponse *PartsManager1__getRelatedPartsForPackageGuidResponse);

// The non-guid counterpart of the request above. Both answer with a byte block, so the code that
// reads the result has the same typed input in either case.
struct _PartsManager1__getRelatedPartsForPackage {
    struct PartsManager11__RequestDescriptor *param0 0;
    char *param1 0;
};

struct _PartsManager1__getRelatedPartsForPackageResponse {
    struct xsd__base64Binary *return_ 0;
};

//gsoap PartsManager18 service method-action: getRelatedPartsForPackage urn:getRelatedPartsForPackage
int __PartsManager18__getRelatedPartsForPackage(struct _PartsManager1__getRelatedPartsForPackage *PartsManager1__getRelatedPartsForPackage, struct _PartsManager1__getRelatedPartsForPackageResponse *PartsManager1__getRelatedPartsForPackageResponse);

//gsoap PartsManager19 service method-action: getRelatedPartsForPackage urn:getRelatedPartsForPackage
int __PartsManager19__getRelatedPartsForPackage(struct _PartsManager1__getRelatedPartsForPackage *PartsManager1__getRelatedPartsForPackage, struct _PartsManager1__getRelatedPartsForPackageResponse *PartsManager1__getRelatedPartsForPackageResponse);

// A string list stands among the texts: two before it, four after it. The count member takes no
// parameter number, so the text after the list is param4, and the last one is param7 although the
// request has nine members besides the descriptor.
struct _PartsManager1__addImportPartsJob {
    struct PartsManager11__RequestDescriptor *param0 0;
    char *param1 0;
    char *param2 0;
    int __sizeparam3 0;
    // An array of separate pointers, not one string with separators. The pointers and the strings
    // behind them are read while the request is being written, so they have to stay valid until
    // the stub returns.
    char **param3 0;
    char *param4 0;
    char *param5 0;
    char *param6 0;
    char *param7 0;
};

struct _PartsManager1__addImportPartsJobResponse {
    char *return_ 0;
};

//gsoap PartsManager18 service method-action: addImportPartsJob urn:addImportPartsJob
int __PartsManager18__addImportPartsJob(struct _PartsManager1__addImportPartsJob *PartsManager1__addImportPartsJob, struct _PartsManager1__addImportPartsJobResponse *PartsManager1__addImportPartsJobResponse);

//gsoap PartsManager19 service method-action: addImportPartsJob urn:addImportPartsJob
int __PartsManager19__addImportPartsJob(struct _PartsManager1__addImportPartsJob *PartsManager1__addImportPartsJob, struct _PartsManager1__addImportPartsJobResponse *PartsManager1__addImportPartsJobResponse);

// The reply is one block for all the guids given. A guid that is unknown to the service has no
// typed place in it, so the caller has to compare the decoded content with its request if missing
// parts matter.
struct _PartsManager1__getPartsByGuid {
    struct PartsManager11__RequestDescriptor *param0 0;
    int __sizeparam1 0;
    char **param1 0;
};

struct _PartsManager1__getPartsByGuidResponse {
    struct xsd__base64Binary *return_ 0;
};

//gsoap PartsManager18 service method-action: getPartsByGuid urn:getPartsByGuid
int __PartsManager18__getPartsByGuid(struct _PartsManager1__getPartsByGuid *PartsManager1__getPartsByGuid, struct _PartsManager1__getPartsByGuidResponse *PartsManager1__getPartsByGuidResponse);

//gsoap PartsManager19 service method-action: getPartsByGuid urn:getPartsByGuid
int __PartsManager19__getPartsByGuid(struct _PartsManager1__getPartsByGuid *PartsManager1__getPartsByGuid, struct _PartsManager1__getPartsByGuidResponse *PartsManager1__getPartsByGuidResponse);

// Despite the get in its name it needs a byte block as input, unlike getPartAttributeDefinitions,
// which takes the descriptor alone. Leaving param1 null is valid for the schema, but it sends the
// service no selection.
struct _PartsManager1__getUserAttributes {
    struct PartsManager11__RequestDescriptor *param0 0;
    struct xsd__base64Binary *param1 0;
};

struct _PartsManager1__getUserAttributesResponse {
    struct xsd__base64Binary *return_ 0;
};

//gsoap PartsManager18 service method-action: getUserAttributes urn:getUserAttributes
int __PartsManager18__getUserAttributes(struct _PartsManager1__getUserAttributes *PartsManager1__getUserAttributes, struct _PartsManager1__getUserAttributesResponse *PartsManager1__getUserAttributesResponse);

//gsoap PartsManager19 service method-action: getUserAttributes urn:getUserAttributes
int __PartsManager19__getUserAttributes(struct _PartsManager1__getUserAttributes *PartsManager1__getUserAttributes, struct _PartsManager1__getUserAttributesResponse *PartsManager1__getUserAttributesResponse);

// Answers with a byte block, while addParts and updateParts, which take the same kind of input,
// answer with a text. Result handling written for those two therefore does not fit here.
struct _PartsManager1__importParts {
    struct PartsManager11__RequestDescriptor *param0 0;
    struct xsd__base64Binary *param1 0;
};

struct _PartsManager1__importPartsResponse {
    struct xsd__base64Binary *return_ 0;
};

//gsoap PartsManager18 service method-action: importParts urn:importParts
int __PartsManager18__importParts(struct _PartsManager1__importParts *PartsManager1__importParts, struct _PartsManager1__importPartsResponse *PartsManager1__importPartsResponse);

//gsoap PartsManager19 service method-action: importParts urn:importParts
int __PartsManager19__importParts(struct _PartsManager1__importParts *PartsManager1__importParts, struct _PartsManager1__importPartsResponse *PartsManager1__importPartsResponse);

// Takes a single text as key and returns a block without a declared format. Nothing in the request
// says which kind of key is expected, as the member is simply named by its position.
struct _PartsManager1__getPartMetaData {
    struct PartsManager11__RequestDescriptor *param0 0;
    char *param1 0;
};

struct _PartsManager1__getPartMetaDataResponse {
    struct xsd__base64Binary *return_ 0;
};

//gsoap PartsManager18 service method-action: getPartMetaData urn:getPartMetaData
int __PartsManager18__getPartMetaData(struct _PartsManager1__getPartMetaData *PartsManager1__getPartMetaData, struct _PartsManager1__getPartMetaDataResponse *PartsManager1__getPartMetaDataResponse);

//gsoap PartsManager19 service method-action: getPartMetaData urn:getPartMetaData
int __PartsManager19__getPartMetaData(struct _PartsManager1__getPartMetaData *PartsManager1__getPartMetaData, struct _PartsManager1__getPartMetaDataResponse *PartsManager1__getPartMetaDataResponse);

// The same arguments and reply type as the Asynchronously variant, in the same order. Switching
// between the two needs another struct type and another stub, while the values themselves can be
// carried over unchanged.
struct _PartsManager1__updateFromLocation {
    struct PartsManager11__RequestDescriptor *param0 0;
    struct PartsManager10__Location *param1 0;
    // Belongs to the list at param2, after the single location at param1. In lookForUpdates the
    // corresponding count is __sizeparam1, so the name has to change along with the position when
    // code is moved.
    int __sizeparam2 0;
    struct PartsManager13__MpnMcode *param2 0;
};

struct _PartsManager1__updateFromLocationResponse {
    struct xsd__base64Binary *return_ 0;
};

//gsoap PartsManager18 service method-action: updateFromLocation urn:updateFromLocation
int __PartsManager18__updateFromLocation(struct _PartsManager1__updateFromLocation *PartsManager1__updateFromLocation, struct _PartsManager1__updateFromLocationResponse *PartsManager1__updateFromLocationResponse);

//gsoap PartsManager19 service method-action: updateFromLocation urn:updateFromLocation
int __PartsManager19__updateFromLocation(struct _PartsManager1__updateFromLocation *PartsManager1__updateFromLocation, struct _PartsManager1__updateFromLocationResponse *PartsManager1__updateFromLocationResponse);

// Singular in name and without a typed key: which attribute is to be changed must be contained in
// the byte block, since the request has no other member that could name it.
struct _PartsManager1__updatePartAttribute {
    struct PartsManager11__RequestDescriptor *param0 0;
    struct xsd__base64Binary *param1 0;
};

struct _PartsManager1__updatePartAttributeResponse {
    char *return_ 0;
};

//gsoap PartsManager18 service method-action: updatePartAttribute urn:updatePartAttribute
int __PartsManager18__updatePartAttribute(struct _PartsManager1__updatePartAttribute *PartsManager1__updatePartAttribute, struct _PartsManager1__updatePartAttributeResponse *PartsManager1__updatePartAttributeResponse);

//gsoap PartsManager19 service method-action: updatePartAttribute urn:updatePartAttribute
int __PartsManager19__updatePartAttribute(struct _PartsManager1__updatePartAttribute *PartsManager1__updatePartAttribute, struct _PartsManager1__updatePartAttributeResponse *PartsManager1__updatePartAttributeResponse);

// Takes one text, and the add operations for jobs return one text. Whether that returned text is
// the key wanted here is not fixed by the types, both being plain strings, so this should be
// confirmed before they are chained.
struct _PartsManager1__deletePartManagementJob {
    struct PartsManager11__RequestDescriptor *param0 0;
    char *param1 0;
};

struct _PartsManager1__deletePartManagementJobResponse {
    char *return_ 0;
};

//gsoap PartsManager18 service method-action: deletePartManagementJob urn:deletePartManagementJob
int __PartsManager18__deletePartManagementJob(struct _PartsManager1__deletePartManagementJob *PartsManager1__deletePartManagementJob, struct _PartsManager1__deletePartManagementJobResponse *PartsManager1__deletePartManagementJobResponse);

//gsoap PartsManager19 service method-action: deletePartManagementJob urn:deletePartManagementJob
int __PartsManager19__deletePartManagementJob(struct _PartsManager1__deletePartManagementJob *PartsManager1__deletePartManagementJob, struct _PartsManager1__deletePartManagementJobResponse *PartsManager1__deletePartManagementJobResponse);

// Shares its input form with findPartsGuids but returns the byte block in place of a string list.
// There is no count in the reply, so even the question whether anything was found has to be
// answered from the decoded content.
struct _PartsManager1__findParts {
    struct PartsManager11__RequestDescriptor *param0 0;
    struct xsd__base64Binary *param1 0;
};

struct _PartsManager1__findPartsResponse {
    // A null pointer and a block of length zero are both possible and have to be handled before
    // decoding. Neither is reported as an error by the call itself.
    struct xsd__base64Binary *return_ 0;
};

//gsoap PartsManager18 service method-action: findParts urn:findParts
int __PartsManager18__findParts(struct _PartsManager1__findParts *PartsManager1__findParts, struct _PartsManager1__findPartsResponse *PartsManager1__findPartsResponse);

//gsoap PartsManager19 service method-action: findParts urn:findParts
int __PartsManager19__findParts(struct _PartsManager1__findParts *PartsManager1__findParts, struct _PartsManager1__findPartsResponse *PartsManager1__findPartsResponse);

// The request does not say how many parts the block contains. A very large block is held in memory
// in full as bytes by the caller and grows by about a third when written as base64: 3 bytes become
// 4 characters.
struct _PartsManager1__addParts {
    struct PartsManager11__RequestDescriptor *param0 0;
    struct xsd__base64Binary *param1 0;
};

struct _PartsManager1__addPartsResponse {
    char *return_ 0;
};

//gsoap PartsManager18 service method-action: addParts urn:addParts
int __PartsManager18__addParts(struct _PartsManager1__addParts *PartsManager1__addParts, struct _PartsManager1__addPartsResponse *PartsManager1__addPartsResponse);

//gsoap PartsManager19 service method-action: addParts urn:addParts
int __PartsManager19__addParts(struct _PartsManager1__addParts *PartsManager1__addParts, struct _PartsManager1__addPartsResponse *PartsManager1__addPartsResponse);

// Two texts in a fixed order, like replaceManufacturer, and with the same kind of reply. The
// direction of the replacement rests on the position alone, so param1 and param2 must not be
// exchanged when this code is tidied up.
struct _PartsManager1__replaceGraphicsPackage {
    struct PartsManager11__RequestDescriptor *param0 0;
    char *param1 0;
    char *param2 0;
};

struct _PartsManager1__replaceGraphicsPackageResponse {
    struct xsd__base64Binary *return_ 0;
};

//gsoap PartsManager18 service method-action: replaceGraphicsPackage urn:replaceGraphicsPackage
int __PartsManager18__replaceGraphicsPackage(struct _PartsManager1__replaceGraphicsPackage *PartsManager1__replaceGraphicsPackage, struct _PartsManager1__replaceGraphicsPackageResponse *PartsManager1__replaceGraphicsPackageResponse);

//gsoap PartsManager19 service method-action: replaceGraphicsPackage urn:replaceGraphicsPackage
int __PartsManager19__replaceGraphicsPackage(struct _PartsManager1__replaceGraphicsPackage *PartsManager1__replaceGraphicsPackage, struct _PartsManager1__replaceGraphicsPackageResponse *PartsManager1__replaceGraphicsPackageResponse);

// The shorter form of getPartsFieldsByGuidFormat: the same two lists in the same positions,
// without the closing text. If the order of the lists is ever corrected in the code that fills one
// of the requests, the other has to be changed in the same way.
struct _PartsManager1__getPartsFieldsByGuid {
    struct PartsManager11__RequestDescriptor *param0 0;
    int __sizeparam1 0;
    char **param1 0;
    // Set to 0 it leaves out the second list while the first is still sent. The schema allows this
    // for either list, so a half-filled request goes out without complaint from the stub.
    int __sizeparam2 0;
    char **param2 0;
};

struct _PartsManager1__getPartsFieldsByGuidResponse {
    // One byte block for the whole selection, not one per guid or field. It has to be copied or
    // decoded before the soap context is cleaned up, because the bytes it points to are released
    // with it.
    struct xsd__base64Binary *return_ 0;
};

//gsoap PartsManager18 service method-action: getPartsFieldsByGuid urn:getPartsFieldsByGuid
int __PartsManager18__getPartsFieldsByGuid(struct _PartsManager1__getPartsFieldsByGuid *PartsManager1__getPartsFieldsByGuid, struct _PartsManager1__getPartsFieldsByGuidResponse *PartsManager1__getPartsFieldsByGuidResponse);

//gsoap PartsManager19 service method-action: getPartsFieldsByGuid urn:getPartsFieldsByGuid
int __PartsManager19__getPartsFieldsByGuid(struct _PartsManager1__getPartsFieldsByGuid *PartsManager1__getPartsFieldsByGuid, struct _PartsManager1__getPartsFieldsByGuidResponse *PartsManager1__getPartsFieldsByGuidResponse);
