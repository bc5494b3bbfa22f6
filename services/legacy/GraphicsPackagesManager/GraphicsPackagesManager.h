// Interface definition of the legacy graphics-packages service (SOAP 1.2).
// Prefixes: 1 service; schema packages 2 exceptions.vpackage.services.domain,
// 3 exception.location.domain, 4 exception.filters.services.domain,
// 5 vpackages.exceptions.dao, 6 exceptions.dao,
// 7 attributes.exception.domain.dao.util, 8 location.domain,
// 9 utils.services.domain, 10 exception.definition.attributes.domain,
// 11 exception.domain, 12 config.domain, 13 exception.graphics.model.domain;
// 14 Soap11 binding, 15 Soap12 binding.
// The namespace URIs here only name the prefixes: the URIs on the wire come
// from the service's namespace table, built from the deployment settings.

#import "base64.h"
#import "wire_types.h"

//gsoap GraphicsPackagesManager1 schema namespace: urn:GraphicsPackagesManager1
//gsoap GraphicsPackagesManager1 schema elementForm: qualified
//gsoap GraphicsPackagesManager1 schema attributeForm: unqualified

//gsoap GraphicsPackagesManager2 schema namespace: urn:GraphicsPackagesManager2
//gsoap GraphicsPackagesManager2 schema elementForm: qualified
//gsoap GraphicsPackagesManager2 schema attributeForm: unqualified
//gsoap GraphicsPackagesManager3 schema namespace: urn:GraphicsPackagesManager3
//gsoap GraphicsPackagesManager3 schema elementForm: qualified
//gsoap GraphicsPackagesManager3 schema attributeForm: unqualified
//gsoap GraphicsPackagesManager4 schema namespace: urn:GraphicsPackagesManager4
//gsoap GraphicsPackagesManager4 schema elementForm: qualified
//gsoap GraphicsPackagesManager4 schema attributeForm: unqualified
//gsoap GraphicsPackagesManager5 schema namespace: urn:GraphicsPackagesManager5
//gsoap GraphicsPackagesManager5 schema elementForm: qualified
//gsoap GraphicsPackagesManager5 schema attributeForm: unqualified
//gsoap GraphicsPackagesManager6 schema namespace: urn:GraphicsPackagesManager6
//gsoap GraphicsPackagesManager6 schema elementForm: qualified
//gsoap GraphicsPackagesManager6 schema attributeForm: unqualified
//gsoap GraphicsPackagesManager7 schema namespace: urn:GraphicsPackagesManager7
//gsoap GraphicsPackagesManager7 schema elementForm: qualified
//gsoap GraphicsPackagesManager7 schema attributeForm: unqualified
//gsoap GraphicsPackagesManager8 schema namespace: urn:GraphicsPackagesManager8
//gsoap GraphicsPackagesManager8 schema elementForm: qualified
//gsoap GraphicsPackagesManager8 schema attributeForm: unqualified
//gsoap GraphicsPackagesManager10 schema namespace: urn:GraphicsPackagesManager10
//gsoap GraphicsPackagesManager10 schema elementForm: qualified
//gsoap GraphicsPackagesManager10 schema attributeForm: unqualified
//gsoap GraphicsPackagesManager13 schema namespace: urn:GraphicsPackagesManager13
//gsoap GraphicsPackagesManager13 schema elementForm: qualified
//gsoap GraphicsPackagesManager13 schema attributeForm: unqualified

//gsoap GraphicsPackagesManager14 service name: GraphicsPackagesManagerSoap11Binding
//gsoap GraphicsPackagesManager14 service namespace: urn:GraphicsPackagesManager14
//gsoap GraphicsPackagesManager14 service port: http://kdr.invalid:8080/gateway/services/GraphicsPackagesManager.GraphicsPackagesManagerHttpSoap11Endpoint/
//gsoap GraphicsPackagesManager15 service name: GraphicsPackagesManagerSoap12Binding
//gsoap GraphicsPackagesManager15 service namespace: urn:GraphicsPackagesManager15
//gsoap GraphicsPackagesManager15 service port: http://kdr.invalid:8080/gateway/services/GraphicsPackagesManager.GraphicsPackagesManagerHttpSoap12Endpoint/

// ---- schema types ----

struct GraphicsPackagesManager8__Location {
    // The pointer makes the flag three-valued: null leaves the element out, while a pointer to
    // false sends false. The trailing 0 is gSOAP's minimum occurrence, which makes the member
    // optional; it is not an initial value. The other flags of this struct work the same way.
    bool *corporate 0;
    // Null omits the element, whereas an empty string still sends an empty one, so the two are not
    // interchangeable.
    char *description 0;
    // Held by pointer so that an id of 0 can be sent and told apart from no id.
    int *id 0;
    bool *local 0;
    // A plain string, although it shares its name, but for the capital, with the enclosing type.
    // The element belongs to schema 8, whose elements are qualified.
    char *location 0;
    bool *remote 0;
    bool *site 0;
    // Members are written in declaration order, so a new one placed between these changes the
    // order of elements in the requests that carry a location.
    bool *kulva 0;
};

// ---- exception types (read only) ----

struct GraphicsPackagesManager6__DAOException {
    // Null when the fault gave no code. Test the pointer before reading it, because 0 can arrive
    // as a real value.
    int *errorCode 0;
    // The type belongs to package 11 but the element to package 6: with elementForm qualified, a
    // member without its own prefix takes the namespace of the struct that holds it. The same
    // split applies to this member in the exception types below.
    struct GraphicsPackagesManager11__ZerivizavDomainException *zerivizavDomainException 0;
    // gSOAP keeps an _XML member as literal XML text instead of decoding it, so a reader gets
    // markup and must parse it before showing a message.
    _XML Exception 0;
};

// Repeats the three members of the DAO exception and appends entityId. These C-style structs do
// not inherit, so a change to the shared part has to be made by hand in each exception type.
struct GraphicsPackagesManager6__RelatedEntityException {
    int *errorCode 0;
    struct GraphicsPackagesManager11__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
    // Being literal XML, it leaves open whether the id is a string, a number or a nested
    // structure. It cannot be compared directly with the plain strings that the requests carry.
    _XML entityId 0;
};

// Extends the related-entity layout with entityType at the end. Types in packages 5 and 7 carry
// the same five members in another order, so one must not be cast to the other.
struct GraphicsPackagesManager6__NoSuchEntityException {
    int *errorCode 0;
    struct GraphicsPackagesManager11__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
    _XML entityId 0;
    // Decoded text, unlike entityId above it: an escaped ampersand in the message arrives here as
    // a bare one, while in entityId it stays escaped.
    char *entityType 0;
};

// Matches the no-such-entity type member for member, although its name states the opposite
// condition. A handler has to tell the two apart by element or type name, because the contents
// cannot do it.
struct GraphicsPackagesManager6__EntityExistsException {
    int *errorCode 0;
    struct GraphicsPackagesManager11__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
    _XML entityId 0;
    char *entityType 0;
};

// The one type here that belongs to package 13, so the schema directives for that prefix serve
// this struct alone. The rejected name has no member of its own; a handler can look for it just in
// the nested exception and the literal XML.
struct GraphicsPackagesManager13__InvalidGraphicsPackageNameException {
    int *errorCode 0;
    struct GraphicsPackagesManager11__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
};

// Package 4 supplies four exception types with identical members: this one and the three for
// filters, attributes and predicates. A shared handler can read them alike through a template, but
// not through a common base.
struct GraphicsPackagesManager4__UnsupportedLocaleException {
    int *errorCode 0;
    struct GraphicsPackagesManager11__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
};

// The spelling is part of the wire contract, since gSOAP derives the XML name from the identifier:
// correcting Exided would stop the type from matching the service's messages. Neither the limit
// nor the current number of packages has a member.
struct GraphicsPackagesManager2__MaxPackagesExidedException {
    int *errorCode 0;
    struct GraphicsPackagesManager11__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
};

// No member names the attribute concerned, so code that wants to report it has to search the
// nested domain exception or the literal XML.
struct GraphicsPackagesManager4__FilteredAttributeAccessException {
    int *errorCode 0;
    struct GraphicsPackagesManager11__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
};

// Shares its namespace with the filter types around it but is a fault of its own, so a handler for
// invalid filters does not cover it.
struct GraphicsPackagesManager4__UnsupportedPredicateException {
    int *errorCode 0;
    struct GraphicsPackagesManager11__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
};

// errorCode is optional here too. A handler that picks its reaction by code needs a fallback for
// the case where the type is all it knows.
struct GraphicsPackagesManager4__FilterNotValidException {
    int *errorCode 0;
    struct GraphicsPackagesManager11__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
};

// Sits alone in package 10. The fault element in namespace 1 has the same local name, so the
// prefix number must be kept in view when either is used.
struct GraphicsPackagesManager10__IllegalLegalValuesArgumentException {
    int *errorCode 0;
    struct GraphicsPackagesManager11__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
};

// Allready with a double l is again the wire name and has to stay. The layout is that of the other
// package 2 exception plus one member at the end.
struct GraphicsPackagesManager2__GraphicsPackageContentAllreadyExistsException {
    int *errorCode 0;
    struct GraphicsPackagesManager11__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
    // Literal XML, unlike the base64 payloads of the operations below, so the two forms need
    // different decoders.
    _XML graphicsPackage 0;
};

// The entity members come first here and the error code after them, the reverse of package 6.
// Declaration order is the order of elements on the wire, so the two families must not be aligned
// for tidiness.
struct GraphicsPackagesManager5__GraphicsPackageGuidEntityExistsException {
    _XML entityId 0;
    char *entityType 0;
    int *errorCode 0;
    struct GraphicsPackagesManager11__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
};

// The exception is in package 3 while the location type is in package 8, and no member links them:
// the location at fault does not come back in structured form.
struct GraphicsPackagesManager3__LocationException {
    int *errorCode 0;
    struct GraphicsPackagesManager11__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
};

// Has entityId without entityType, unlike the other two types of package 5, so generic code must
// not assume that an id comes with a type.
struct GraphicsPackagesManager5__RelatedPartException {
    _XML entityId 0;
    int *errorCode 0;
    struct GraphicsPackagesManager11__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
};

// Members and order equal those of the guid-exists type of this package. The package 6 type with a
// similar name is a separate fault in a separate namespace, and handling one does not handle the
// other.
struct GraphicsPackagesManager5__GraphicsPackageGuidNoSuchEntityException {
    _XML entityId 0;
    char *entityType 0;
    int *errorCode 0;
    struct GraphicsPackagesManager11__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
};

// Laid out like the no-such-entity type of package 5. Because members are qualified, entityId here
// and entityId there are still different XML names, and a parser for one does not match the other.
struct GraphicsPackagesManager7__AttributeDefinitionGuidNoSuchEntityException {
    _XML entityId 0;
    char *entityType 0;
    int *errorCode 0;
    struct GraphicsPackagesManager11__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
};

// The doubled Entity in the name is not a slip to tidy up here: the identifier is the XML name,
// and a shorter one would no longer match.
struct GraphicsPackagesManager7__AttributeDefinitionNameSystemEntityEntityExistsException {
    _XML entityId 0;
    char *entityType 0;
    int *errorCode 0;
    struct GraphicsPackagesManager11__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
};

// Differs from the name-clash type above by its name alone. Whether a guid or a name collided can
// be learnt from the type, not from a member.
struct GraphicsPackagesManager7__AttributeDefinitionGuidEntityExistsException {
    _XML entityId 0;
    char *entityType 0;
    int *errorCode 0;
    struct GraphicsPackagesManager11__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
};

// ---- fault elements (DomainException and Exception come with the wire types) ----

struct _GraphicsPackagesManager1__AttributeDefinitionGuidEntityExistsException {
    // In gSOAP the leading underscore marks an element rather than a schema type. The message
    // nests two elements of the same local name in namespace 1, the inner one holding the package
    // 7 type, so a reader has to go through both levels.
    struct GraphicsPackagesManager7__AttributeDefinitionGuidEntityExistsException *AttributeDefinitionGuidEntityExistsException 0;
};

// Two identifiers differ here by underscore and number: the one with underscore and 1 is the
// element, the one with 7 is its content. Swapping them changes the XML.
struct _GraphicsPackagesManager1__AttributeDefinitionGuidNoSuchEntityException {
    // Null when the outer element arrived empty. Reaching the error code therefore takes two
    // checks, first this pointer and then errorCode itself.
    struct GraphicsPackagesManager7__AttributeDefinitionGuidNoSuchEntityException *AttributeDefinitionGuidNoSuchEntityException 0;
};

// The wrapper's name, the member's name and the content type's name after the prefix are the same
// text. Renaming one of them by itself breaks the match with the message.
struct _GraphicsPackagesManager1__AttributeDefinitionNameSystemEntityEntityExistsException {
    struct GraphicsPackagesManager7__AttributeDefinitionNameSystemEntityEntityExistsException *AttributeDefinitionNameSystemEntityEntityExistsException 0;
};

// The content is in package 4 while the wrapper stays in the service namespace, as do all the
// wrappers in this group.
struct _GraphicsPackagesManager1__FilterNotValidException {
    struct GraphicsPackagesManager4__FilterNotValidException *FilterNotValidException 0;
};

// Wraps a type whose members equal those of the invalid-filter type, so assigning the wrong
// content is caught by the compiler through the struct tag and by nothing in the data.
struct _GraphicsPackagesManager1__FilteredAttributeAccessException {
    struct GraphicsPackagesManager4__FilteredAttributeAccessException *FilteredAttributeAccessException 0;
};

// Keeps the double l in the outer and the inner name; both are matched against the message.
struct _GraphicsPackagesManager1__GraphicsPackageContentAllreadyExistsException {
    struct GraphicsPackagesManager2__GraphicsPackageContentAllreadyExistsException *GraphicsPackageContentAllreadyExistsException 0;
};

// Content from package 5. The attribute-definition wrapper for a guid clash has package 7 content
// with the same members, but the two pointers are not assignable to each other.
struct _GraphicsPackagesManager1__GraphicsPackageGuidEntityExistsException {
    struct GraphicsPackagesManager5__GraphicsPackageGuidEntityExistsException *GraphicsPackageGuidEntityExistsException 0;
};

// The counterpart for a guid that was not found; the entity id is reached through the inner
// pointer and is literal XML.
struct _GraphicsPackagesManager1__GraphicsPackageGuidNoSuchEntityException {
    struct GraphicsPackagesManager5__GraphicsPackageGuidNoSuchEntityException *GraphicsPackageGuidNoSuchEntityException 0;
};

// The inner type is the single one from package 10, so this wrapper is where that prefix enters a
// message.
struct _GraphicsPackagesManager1__IllegalLegalValuesArgumentException {
    struct GraphicsPackagesManager10__IllegalLegalValuesArgumentException *IllegalLegalValuesArgumentException 0;
};

// Brings in package 13 in the same way. The wrapper adds no text of its own, so the rejected name
// is not found at this level either.
struct _GraphicsPackagesManager1__InvalidGraphicsPackageNameException {
    struct GraphicsPackagesManager13__InvalidGraphicsPackageNameException *InvalidGraphicsPackageNameException 0;
};

// Not to be confused with the location struct of package 8: this wraps an error, and the location
// sent in a request is not part of it.
struct _GraphicsPackagesManager1__LocationException {
    struct GraphicsPackagesManager3__LocationException *LocationException 0;
};

// Outer and inner names share the spelling Exided, and both have to keep it.
struct _GraphicsPackagesManager1__MaxPackagesExidedException {
    struct GraphicsPackagesManager2__MaxPackagesExidedException *MaxPackagesExidedException 0;
};

// The inner type offers an id but no entity type; see the note there before handling it together
// with the guid faults.
struct _GraphicsPackagesManager1__RelatedPartException {
    struct GraphicsPackagesManager5__RelatedPartException *RelatedPartException 0;
};

// Locale errors use the same package as filter errors, so the prefix of the content does not say
// which kind of fault arrived; the local name does.
struct _GraphicsPackagesManager1__UnsupportedLocaleException {
    struct GraphicsPackagesManager4__UnsupportedLocaleException *UnsupportedLocaleException 0;
};

// The last fault wrapper. A further one needs both parts: a content type under its package prefix
// and an underscored element under prefix 1 with a member of that same name.
struct _GraphicsPackagesManager1__UnsupportedPredicateException {
    struct GraphicsPackagesManager4__UnsupportedPredicateException *UnsupportedPredicateException 0;
};

// ---- message elements and operations, in the order of the service description ----

struct _GraphicsPackagesManager1__lookForUpdates {
    // Each request struct below starts with this descriptor; the arguments particular to an
    // operation begin at param1.
    struct GraphicsPackagesManager9__RequestDescriptor *param0 0;
    // gSOAP ties a __size member to the pointer after it, so the two lines must stay adjacent and
    // in this order. The count is not written as an element: with 2 here and two strings in param1
    // the message gets two param1 elements, with 0 it gets none.
    int __sizeparam1 0;
    // An array of pointers to zero-terminated strings. It must hold at least as many entries as
    // the count says, because gSOAP walks it by the count and not to a closing null.
    char **param1 0;
    // Optional as a whole, and each member inside is optional again: null sends no location, while
    // an empty struct sends a location that says nothing.
    struct GraphicsPackagesManager8__Location *param2 0;
};

// Used by both operations below, SOAP 1.1 and SOAP 1.2, so an edit here changes both bindings at
// once. gSOAP treats the last parameter of an operation as its output, which is why the response
// stands second in the prototypes.
struct _GraphicsPackagesManager1__lookForUpdatesResponse {
    // The underscore at the end avoids the keyword return; gSOAP drops trailing underscores when
    // it forms the XML name, so the element is called return. It stays null if the reply has no
    // such element.
    struct xsd__base64Binary *return_ 0;
};

//gsoap GraphicsPackagesManager14 service method-action: lookForUpdates urn:lookForUpdates
int __GraphicsPackagesManager14__lookForUpdates(struct _GraphicsPackagesManager1__lookForUpdates *GraphicsPackagesManager1__lookForUpdates, struct _GraphicsPackagesManager1__lookForUpdatesResponse *GraphicsPackagesManager1__lookForUpdatesResponse);

//gsoap GraphicsPackagesManager15 service method-action: lookForUpdates urn:lookForUpdates
int __GraphicsPackagesManager15__lookForUpdates(struct _GraphicsPackagesManager1__lookForUpdates *GraphicsPackagesManager1__lookForUpdates, struct _GraphicsPackagesManager1__lookForUpdatesResponse *GraphicsPackagesManager1__lookForUpdatesResponse);

// Takes the same string list as lookForUpdates but no location. The variant with a location is
// getChecksumsFromLocation, and both give their results in the same form.
struct _GraphicsPackagesManager1__getChecksumsForGraphicsPackages {
    struct GraphicsPackagesManager9__RequestDescriptor *param0 0;
    int __sizeparam1 0;
    char **param1 0;
};

struct _GraphicsPackagesManager1__getChecksumsForGraphicsPackagesResponse {
    // Filled in by gSOAP as it reads the reply. Nothing marks the end of the array, so this is the
    // one record of its length; with 0, return_ must not be indexed.
    int __sizereturn_ 0;
    // One block of 64-bit values, not a list of pointers: with a count of 3 the valid entries are
    // return_[0] to return_[2]. LONG64 keeps the width on platforms whose long has 32 bits.
    LONG64 *return_ 0;
};

//gsoap GraphicsPackagesManager14 service method-action: getChecksumsForGraphicsPackages urn:getChecksumsForGraphicsPackages
int __GraphicsPackagesManager14__getChecksumsForGraphicsPackages(struct _GraphicsPackagesManager1__getChecksumsForGraphicsPackages *GraphicsPackagesManager1__getChecksumsForGraphicsPackages, struct _GraphicsPackagesManager1__getChecksumsForGraphicsPackagesResponse *GraphicsPackagesManager1__getChecksumsForGraphicsPackagesResponse);

//gsoap GraphicsPackagesManager15 service method-action: getChecksumsForGraphicsPackages urn:getChecksumsForGraphicsPackages
int __GraphicsPackagesManager15__getChecksumsForGraphicsPackages(struct _GraphicsPackagesManager1__getChecksumsForGraphicsPackages *GraphicsPackagesManager1__getChecksumsForGraphicsPackages, struct _GraphicsPackagesManager1__getChecksumsForGraphicsPackagesResponse *GraphicsPackagesManager1__getChecksumsForGraphicsPackagesResponse);

// The request without Format in its name has the same list and lacks the extra string. They are
// separate elements, so leaving param2 null here does not turn this request into the other one.
struct _GraphicsPackagesManager1__getAllGraphicsPackagesFieldsFormat {
    struct GraphicsPackagesManager9__RequestDescriptor *param0 0;
    int __sizeparam1 0;
    char **param1 0;
    // A single string, hence no size member in front of it. Adding one would change its meaning to
    // a list.
    char *param2 0;
};

// A flat list of strings with no member that marks where one package ends and the next begins.
// Code that regroups them needs to know the arrangement from elsewhere than this declaration.
struct _GraphicsPackagesManager1__getAllGraphicsPackagesFieldsFormatResponse {
    int __sizereturn_ 0;
    // gSOAP allocates the pointer array and the strings in its context while reading. They go away
    // when that context is cleaned up, so copy what must outlive it.
    char **return_ 0;
};

//gsoap GraphicsPackagesManager14 service method-action: getAllGraphicsPackagesFieldsFormat urn:getAllGraphicsPackagesFieldsFormat
int __GraphicsPackagesManager14__getAllGraphicsPackagesFieldsFormat(struct _GraphicsPackagesManager1__getAllGraphicsPackagesFieldsFormat *GraphicsPackagesManager1__getAllGraphicsPackagesFieldsFormat, struct _GraphicsPackagesManager1__getAllGraphicsPackagesFieldsFormatResponse *GraphicsPackagesManager1__getAllGraphicsPackagesFieldsFormatResponse);

//gsoap GraphicsPackagesManager15 service method-action: getAllGraphicsPackagesFieldsFormat urn:getAllGraphicsPackagesFieldsFormat
int __GraphicsPackagesManager15__getAllGraphicsPackagesFieldsFormat(struct _GraphicsPackagesManager1__getAllGraphicsPackagesFieldsFormat *GraphicsPackagesManager1__getAllGraphicsPackagesFieldsFormat, struct _GraphicsPackagesManager1__getAllGraphicsPackagesFieldsFormatResponse *GraphicsPackagesManager1__getAllGraphicsPackagesFieldsFormatResponse);

// Takes a list, so one request can name several definitions. The deletions of system and user
// attributes further down take a single string each.
struct _GraphicsPackagesManager1__deleteGraphicsPackageAttributeDefinitions {
    struct GraphicsPackagesManager9__RequestDescriptor *param0 0;
    int __sizeparam1 0;
    char **param1 0;
};

struct _GraphicsPackagesManager1__deleteGraphicsPackageAttributeDefinitionsResponse {
    // Faults and transport errors show in the int result of the call, not here. Check that result
    // first; a null string by itself does not tell a failed call from a reply without a return
    // element.
    char *return_ 0;
};

//gsoap GraphicsPackagesManager14 service method-action: deleteGraphicsPackageAttributeDefinitions urn:deleteGraphicsPackageAttributeDefinitions
int __GraphicsPackagesManager14__deleteGraphicsPackageAttributeDefinitions(struct _GraphicsPackagesManager1__deleteGraphicsPackageAttributeDefinitions *GraphicsPackagesManager1__deleteGraphicsPackageAttributeDefinitions, struct _GraphicsPackagesManager1__deleteGraphicsPackageAttributeDefinitionsResponse *GraphicsPackagesManager1__deleteGraphicsPackageAttributeDefinitionsResponse);

//gsoap GraphicsPackagesManager15 service method-action: deleteGraphicsPackageAttributeDefinitions urn:deleteGraphicsPackageAttributeDefinitions
int __GraphicsPackagesManager15__deleteGraphicsPackageAttributeDefinitions(struct _GraphicsPackagesManager1__deleteGraphicsPackageAttributeDefinitions *GraphicsPackagesManager1__deleteGraphicsPackageAttributeDefinitions, struct _GraphicsPackagesManager1__deleteGraphicsPackageAttributeDefinitionsResponse *GraphicsPackagesManager1__deleteGraphicsPackageAttributeDefinitionsResponse);

// An empty list and an absent one look alike on the wire, since both send no param1 element. A
// caller that wants to express the difference cannot do so with this request.
struct _GraphicsPackagesManager1__getAllGraphicsPackagesFields {
    struct GraphicsPackagesManager9__RequestDescriptor *param0 0;
    int __sizeparam1 0;
    char **param1 0;
};

// Has the same members as the Format reply but cannot be merged with it: gSOAP takes the element
// name from the struct's name, and one shared struct could match just one of the two replies.
struct _GraphicsPackagesManager1__getAllGraphicsPackagesFieldsResponse {
    int __sizereturn_ 0;
    // Two levels of pointer because each string has its own length; compare the checksum replies,
    // where the fixed-size values need one level.
    char **return_ 0;
};

//gsoap GraphicsPackagesManager14 service method-action: getAllGraphicsPackagesFields urn:getAllGraphicsPackagesFields
int __GraphicsPackagesManager14__getAllGraphicsPackagesFields(struct _GraphicsPackagesManager1__getAllGraphicsPackagesFields *GraphicsPackagesManager1__getAllGraphicsPackagesFields, struct _GraphicsPackagesManager1__getAllGraphicsPackagesFieldsResponse *GraphicsPackagesManager1__getAllGraphicsPackagesFieldsResponse);

//gsoap GraphicsPackagesManager15 service method-action: getAllGraphicsPackagesFields urn:getAllGraphicsPackagesFields
int __GraphicsPackagesManager15__getAllGraphicsPackagesFields(struct _GraphicsPackagesManager1__getAllGraphicsPackagesFields *GraphicsPackagesManager1__getAllGraphicsPackagesFields, struct _GraphicsPackagesManager1__getAllGraphicsPackagesFieldsResponse *GraphicsPackagesManager1__getAllGraphicsPackagesFieldsResponse);

// The list holds numbers, not strings, so the code that fills the string lists of the neighbouring
// requests cannot be reused here without a conversion.
struct _GraphicsPackagesManager1__checkExistence {
    struct GraphicsPackagesManager9__RequestDescriptor *param0 0;
    int __sizeparam1 0;
    // Values stored one after the other. The count in front is in values, not bytes: 3 stands for
    // three LONG64 and thus 24 bytes of memory.
    LONG64 *param1 0;
};

// This count comes from the reply and is independent of the one that was sent. Compare the two
// before pairing answers with request values by index, or a short reply leads to a read past the
// end.
struct _GraphicsPackagesManager1__checkExistenceResponse {
    int __sizereturn_ 0;
    // Under a size member bool * is an array, whereas in the location struct the same type means
    // one optional flag. The __size line is what decides.
    bool *return_ 0;
};

//gsoap GraphicsPackagesManager14 service method-action: checkExistence urn:checkExistence
int __GraphicsPackagesManager14__checkExistence(struct _GraphicsPackagesManager1__checkExistence *GraphicsPackagesManager1__checkExistence, struct _GraphicsPackagesManager1__checkExistenceResponse *GraphicsPackagesManager1__checkExistenceResponse);

//gsoap GraphicsPackagesManager15 service method-action: checkExistence urn:checkExistence
int __GraphicsPackagesManager15__checkExistence(struct _GraphicsPackagesManager1__checkExistence *GraphicsPackagesManager1__checkExistence, struct _GraphicsPackagesManager1__checkExistenceResponse *GraphicsPackagesManager1__checkExistenceResponse);

// Similiar is the spelling on the wire, in the element name as well as in the action, and has to
// stay as it is.
struct _GraphicsPackagesManager1__getSimiliarGraphicsPackage {
    struct GraphicsPackagesManager9__RequestDescriptor *param0 0;
    // Put the raw bytes in here. gSOAP applies the base64 encoding when it writes the element, so
    // data encoded beforehand would reach the service encoded twice.
    struct xsd__base64Binary *param1 0;
};

// Bytes as the answer, while isSimiliarGraphicsPackageExists takes the same argument types and
// answers with flags.
struct _GraphicsPackagesManager1__getSimiliarGraphicsPackageResponse {
    struct xsd__base64Binary *return_ 0;
};

//gsoap GraphicsPackagesManager14 service method-action: getSimiliarGraphicsPackage urn:getSimiliarGraphicsPackage
int __GraphicsPackagesManager14__getSimiliarGraphicsPackage(struct _GraphicsPackagesManager1__getSimiliarGraphicsPackage *GraphicsPackagesManager1__getSimiliarGraphicsPackage, struct _GraphicsPackagesManager1__getSimiliarGraphicsPackageResponse *GraphicsPackagesManager1__getSimiliarGraphicsPackageResponse);

//gsoap GraphicsPackagesManager15 service method-action: getSimiliarGraphicsPackage urn:getSimiliarGraphicsPackage
int __GraphicsPackagesManager15__getSimiliarGraphicsPackage(struct _GraphicsPackagesManager1__getSimiliarGraphicsPackage *GraphicsPackagesManager1__getSimiliarGraphicsPackage, struct _GraphicsPackagesManager1__getSimiliarGraphicsPackageResponse *GraphicsPackagesManager1__getSimiliarGraphicsPackageResponse);

// The members have the same types as those of lookForUpdates. Fill code written for one therefore
// compiles for the other when it is a template, and the struct's name alone selects the operation.
struct _GraphicsPackagesManager1__getGraphicsPackagesByGuidsFromLocation {
    struct GraphicsPackagesManager9__RequestDescriptor *param0 0;
    int __sizeparam1 0;
    char **param1 0;
    // The location is param2 because a list comes before it; in requests without a list it is
    // param1. The numbers follow position, not role, so check them when moving fill code between
    // operations.
    struct GraphicsPackagesManager8__Location *param2 0;
};

// One block of bytes stands for the whole list of requested entries. There is no count to compare
// with the request, so a partial result can be noticed just by decoding the block.
struct _GraphicsPackagesManager1__getGraphicsPackagesByGuidsFromLocationResponse {
    struct xsd__base64Binary *return_ 0;
};

//gsoap GraphicsPackagesManager14 service method-action: getGraphicsPackagesByGuidsFromLocation urn:getGraphicsPackagesByGuidsFromLocation
int __GraphicsPackagesManager14__getGraphicsPackagesByGuidsFromLocation(struct _GraphicsPackagesManager1__getGraphicsPackagesByGuidsFromLocation *GraphicsPackagesManager1__getGraphicsPackagesByGuidsFromLocation, struct _GraphicsPackagesManager1__getGraphicsPackagesByGuidsFromLocationResponse *GraphicsPackagesManager1__getGraphicsPackagesByGuidsFromLocationResponse);

//gsoap GraphicsPackagesManager15 service method-action: getGraphicsPackagesByGuidsFromLocation urn:getGraphicsPackagesByGuidsFromLocation
int __GraphicsPackagesManager15__getGraphicsPackagesByGuidsFromLocation(struct _GraphicsPackagesManager1__getGraphicsPackagesByGuidsFromLocation *GraphicsPackagesManager1__getGraphicsPackagesByGuidsFromLocation, struct _GraphicsPackagesManager1__getGraphicsPackagesByGuidsFromLocationResponse *GraphicsPackagesManager1__getGraphicsPackagesByGuidsFromLocationResponse);

// Adding an attribute sends bytes, while deleting one sends a string. Code that treats the two as
// a pair has to prepare different arguments.
struct _GraphicsPackagesManager1__addGraphicsPackageAttribute {
    struct GraphicsPackagesManager9__RequestDescriptor *param0 0;
    // The struct refers to the caller's bytes, so the buffer has to stay in place until the call
    // has returned.
    struct xsd__base64Binary *param1 0;
};

// Answers with a string, although the request carries binary data; the request form does not
// predict the reply form.
struct _GraphicsPackagesManager1__addGraphicsPackageAttributeResponse {
    char *return_ 0;
};

//gsoap GraphicsPackagesManager14 service method-action: addGraphicsPackageAttribute urn:addGraphicsPackageAttribute
int __GraphicsPackagesManager14__addGraphicsPackageAttribute(struct _GraphicsPackagesManager1__addGraphicsPackageAttribute *GraphicsPackagesManager1__addGraphicsPackageAttribute, struct _GraphicsPackagesManager1__addGraphicsPackageAttributeResponse *GraphicsPackagesManager1__addGraphicsPackageAttributeResponse);

//gsoap GraphicsPackagesManager15 service method-action: addGraphicsPackageAttribute urn:addGraphicsPackageAttribute
int __GraphicsPackagesManager15__addGraphicsPackageAttribute(struct _GraphicsPackagesManager1__addGraphicsPackageAttribute *GraphicsPackagesManager1__addGraphicsPackageAttribute, struct _GraphicsPackagesManager1__addGraphicsPackageAttributeResponse *GraphicsPackagesManager1__addGraphicsPackageAttributeResponse);

// getGraphicsPackagesByName has the same members. Both lists are plain strings, so passing names
// in this request compiles and is sent without complaint on the client side.
struct _GraphicsPackagesManager1__getGraphicsPackagesByGuid {
    struct GraphicsPackagesManager9__RequestDescriptor *param0 0;
    int __sizeparam1 0;
    char **param1 0;
};

// Has the same form as the reply of the variant with a location, so one template can read both,
// but the struct tags keep the types unrelated.
struct _GraphicsPackagesManager1__getGraphicsPackagesByGuidResponse {
    struct xsd__base64Binary *return_ 0;
};

//gsoap GraphicsPackagesManager14 service method-action: getGraphicsPackagesByGuid urn:getGraphicsPackagesByGuid
int __GraphicsPackagesManager14__getGraphicsPackagesByGuid(struct _GraphicsPackagesManager1__getGraphicsPackagesByGuid *GraphicsPackagesManager1__getGraphicsPackagesByGuid, struct _GraphicsPackagesManager1__getGraphicsPackagesByGuidResponse *GraphicsPackagesManager1__getGraphicsPackagesByGuidResponse);

//gsoap GraphicsPackagesManager15 service method-action: getGraphicsPackagesByGuid urn:getGraphicsPackagesByGuid
int __GraphicsPackagesManager15__getGraphicsPackagesByGuid(struct _GraphicsPackagesManager1__getGraphicsPackagesByGuid *GraphicsPackagesManager1__getGraphicsPackagesByGuid, struct _GraphicsPackagesManager1__getGraphicsPackagesByGuidResponse *GraphicsPackagesManager1__getGraphicsPackagesByGuidResponse);

// The twin for user attributes has the same members. Choosing the wrong struct and stub produces a
// well-formed request of the other kind, which no type check prevents.
struct _GraphicsPackagesManager1__deleteGraphicsPackageSystemAttribute {
    struct GraphicsPackagesManager9__RequestDescriptor *param0 0;
    // One string, so removing several attributes takes several calls, and an error midway leaves
    // the earlier calls done.
    char *param1 0;
};

// A response type of its own in spite of the familiar single string, because the reply element is
// matched by this name.
struct _GraphicsPackagesManager1__deleteGraphicsPackageSystemAttributeResponse {
    char *return_ 0;
};

//gsoap GraphicsPackagesManager14 service method-action: deleteGraphicsPackageSystemAttribute urn:deleteGraphicsPackageSystemAttribute
int __GraphicsPackagesManager14__deleteGraphicsPackageSystemAttribute(struct _GraphicsPackagesManager1__deleteGraphicsPackageSystemAttribute *GraphicsPackagesManager1__deleteGraphicsPackageSystemAttribute, struct _GraphicsPackagesManager1__deleteGraphicsPackageSystemAttributeResponse *GraphicsPackagesManager1__deleteGraphicsPackageSystemAttributeResponse);

//gsoap GraphicsPackagesManager15 service method-action: deleteGraphicsPackageSystemAttribute urn:deleteGraphicsPackageSystemAttribute
int __GraphicsPackagesManager15__deleteGraphicsPackageSystemAttribute(struct _GraphicsPackagesManager1__deleteGraphicsPackageSystemAttribute *GraphicsPackagesManager1__deleteGraphicsPackageSystemAttribute, struct _GraphicsPackagesManager1__deleteGraphicsPackageSystemAttributeResponse *GraphicsPackagesManager1__deleteGraphicsPackageSystemAttributeResponse);

// Importing, updating and adding packages have the same form, bytes in and bytes out. They differ
// in the element name and the action alone, so these have to be kept together when one is copied.
struct _GraphicsPackagesManager1__importGraphicsPackages {
    struct GraphicsPackagesManager9__RequestDescriptor *param0 0;
    struct xsd__base64Binary *param1 0;
};

// Returns bytes. The reply is not a plain status, so a caller that ignores it also drops whatever
// the service reported there.
struct _GraphicsPackagesManager1__importGraphicsPackagesResponse {
    struct xsd__base64Binary *return_ 0;
};

//gsoap GraphicsPackagesManager14 service method-action: importGraphicsPackages urn:importGraphicsPackages
int __GraphicsPackagesManager14__importGraphicsPackages(struct _GraphicsPackagesManager1__importGraphicsPackages *GraphicsPackagesManager1__importGraphicsPackages, struct _GraphicsPackagesManager1__importGraphicsPackagesResponse *GraphicsPackagesManager1__importGraphicsPackagesResponse);

//gsoap GraphicsPackagesManager15 service method-action: importGraphicsPackages urn:importGraphicsPackages
int __GraphicsPackagesManager15__importGraphicsPackages(struct _GraphicsPackagesManager1__importGraphicsPackages *GraphicsPackagesManager1__importGraphicsPackages, struct _GraphicsPackagesManager1__importGraphicsPackagesResponse *GraphicsPackagesManager1__importGraphicsPackagesResponse);

// The plural form deals in packages; updateGraphicsPackageAttribute is a different operation whose
// reply is a string.
struct _GraphicsPackagesManager1__updateGraphicsPackages {
    struct GraphicsPackagesManager9__RequestDescriptor *param0 0;
    struct xsd__base64Binary *param1 0;
};

// The bytes belong to the gSOAP context after the read. Copy them before the context is cleaned up
// or used for a cleanup between calls.
struct _GraphicsPackagesManager1__updateGraphicsPackagesResponse {
    struct xsd__base64Binary *return_ 0;
};

//gsoap GraphicsPackagesManager14 service method-action: updateGraphicsPackages urn:updateGraphicsPackages
int __GraphicsPackagesManager14__updateGraphicsPackages(struct _GraphicsPackagesManager1__updateGraphicsPackages *GraphicsPackagesManager1__updateGraphicsPackages, struct _GraphicsPackagesManager1__updateGraphicsPackagesResponse *GraphicsPackagesManager1__updateGraphicsPackagesResponse);

//gsoap GraphicsPackagesManager15 service method-action: updateGraphicsPackages urn:updateGraphicsPackages
int __GraphicsPackagesManager15__updateGraphicsPackages(struct _GraphicsPackagesManager1__updateGraphicsPackages *GraphicsPackagesManager1__updateGraphicsPackages, struct _GraphicsPackagesManager1__updateGraphicsPackagesResponse *GraphicsPackagesManager1__updateGraphicsPackagesResponse);

// The request with a location for the checksum query. param2 null sends what looks like the plain
// variant, but under this element name, and so reaches this operation.
struct _GraphicsPackagesManager1__getChecksumsFromLocation {
    struct GraphicsPackagesManager9__RequestDescriptor *param0 0;
    int __sizeparam1 0;
    char **param1 0;
    struct GraphicsPackagesManager8__Location *param2 0;
};

// Count and values are read just as for getChecksumsForGraphicsPackages: the count first, then
// that many consecutive numbers.
struct _GraphicsPackagesManager1__getChecksumsFromLocationResponse {
    int __sizereturn_ 0;
    LONG64 *return_ 0;
};

//gsoap GraphicsPackagesManager14 service method-action: getChecksumsFromLocation urn:getChecksumsFromLocation
int __GraphicsPackagesManager14__getChecksumsFromLocation(struct _GraphicsPackagesManager1__getChecksumsFromLocation *GraphicsPackagesManager1__getChecksumsFromLocation, struct _GraphicsPackagesManager1__getChecksumsFromLocationResponse *GraphicsPackagesManager1__getChecksumsFromLocationResponse);

//gsoap GraphicsPackagesManager15 service method-action: getChecksumsFromLocation urn:getChecksumsFromLocation
int __GraphicsPackagesManager15__getChecksumsFromLocation(struct _GraphicsPackagesManager1__getChecksumsFromLocation *GraphicsPackagesManager1__getChecksumsFromLocation, struct _GraphicsPackagesManager1__getChecksumsFromLocationResponse *GraphicsPackagesManager1__getChecksumsFromLocationResponse);

// Two lists with a count each, and the counts need not agree. With 3 in the first and 2 in the
// second, the message has three param1 elements followed by two param2 elements.
struct _GraphicsPackagesManager1__getGraphicsPackagesFieldsByGuidFormat {
    struct GraphicsPackagesManager9__RequestDescriptor *param0 0;
    int __sizeparam1 0;
    char **param1 0;
    // Has to be set even when the list is empty, because gSOAP goes by this number when it walks
    // param2. A leftover count from another request would make it read pointers that are not
    // there.
    int __sizeparam2 0;
    // Has the same type as param1, so exchanged lists are not caught by the compiler. Keep the
    // order of the service description when filling them.
    char **param2 0;
    // The single string that is param2 in the request for all packages; the second list in this
    // request moves it one place on.
    char *param3 0;
};

// No declared relation links the length of this list to the two lengths sent. Take the count from
// the reply instead of multiplying 3 by 2 and expecting 6.
struct _GraphicsPackagesManager1__getGraphicsPackagesFieldsByGuidFormatResponse {
    int __sizereturn_ 0;
    char **return_ 0;
};

//gsoap GraphicsPackagesManager14 service method-action: getGraphicsPackagesFieldsByGuidFormat urn:getGraphicsPackagesFieldsByGuidFormat
int __GraphicsPackagesManager14__getGraphicsPackagesFieldsByGuidFormat(struct _GraphicsPackagesManager1__getGraphicsPackagesFieldsByGuidFormat *GraphicsPackagesManager1__getGraphicsPackagesFieldsByGuidFormat, struct _GraphicsPackagesManager1__getGraphicsPackagesFieldsByGuidFormatResponse *GraphicsPackagesManager1__getGraphicsPackagesFieldsByGuidFormatResponse);

//gsoap GraphicsPackagesManager15 service method-action: getGraphicsPackagesFieldsByGuidFormat urn:getGraphicsPackagesFieldsByGuidFormat
int __GraphicsPackagesManager15__getGraphicsPackagesFieldsByGuidFormat(struct _GraphicsPackagesManager1__getGraphicsPackagesFieldsByGuidFormat *GraphicsPackagesManager1__getGraphicsPackagesFieldsByGuidFormat, struct _GraphicsPackagesManager1__getGraphicsPackagesFieldsByGuidFormatResponse *GraphicsPackagesManager1__getGraphicsPackagesFieldsByGuidFormatResponse);

// The Format request minus its last string. Both lists keep their places, so fill code for param1
// and param2 can be shared through a template.
struct _GraphicsPackagesManager1__getGraphicsPackagesFieldsByGuid {
    struct GraphicsPackagesManager9__RequestDescriptor *param0 0;
    int __sizeparam1 0;
    char **param1 0;
    int __sizeparam2 0;
    char **param2 0;
};

// Distinct from the Format reply for the sake of its element name, though a reader can treat both
// alike: count, then strings.
struct _GraphicsPackagesManager1__getGraphicsPackagesFieldsByGuidResponse {
    int __sizereturn_ 0;
    char **return_ 0;
};

//gsoap GraphicsPackagesManager14 service method-action: getGraphicsPackagesFieldsByGuid urn:getGraphicsPackagesFieldsByGuid
int __GraphicsPackagesManager14__getGraphicsPackagesFieldsByGuid(struct _GraphicsPackagesManager1__getGraphicsPackagesFieldsByGuid *GraphicsPackagesManager1__getGraphicsPackagesFieldsByGuid, struct _GraphicsPackagesManager1__getGraphicsPackagesFieldsByGuidResponse *GraphicsPackagesManager1__getGraphicsPackagesFieldsByGuidResponse);

//gsoap GraphicsPackagesManager15 service method-action: getGraphicsPackagesFieldsByGuid urn:getGraphicsPackagesFieldsByGuid
int __GraphicsPackagesManager15__getGraphicsPackagesFieldsByGuid(struct _GraphicsPackagesManager1__getGraphicsPackagesFieldsByGuid *GraphicsPackagesManager1__getGraphicsPackagesFieldsByGuid, struct _GraphicsPackagesManager1__getGraphicsPackagesFieldsByGuidResponse *GraphicsPackagesManager1__getGraphicsPackagesFieldsByGuidResponse);

// The same argument types as for adding an attribute, with the same kind of reply. The client does
// not check which of the two fits; sending the wrong one is a matter for the service to answer.
struct _GraphicsPackagesManager1__updateGraphicsPackageAttribute {
    struct GraphicsPackagesManager9__RequestDescriptor *param0 0;
    struct xsd__base64Binary *param1 0;
};

// Null is possible after a successful call, since the element is optional. Do not pass it on to
// code that needs a string without a check.
struct _GraphicsPackagesManager1__updateGraphicsPackageAttributeResponse {
    char *return_ 0;
};

//gsoap GraphicsPackagesManager14 service method-action: updateGraphicsPackageAttribute urn:updateGraphicsPackageAttribute
int __GraphicsPackagesManager14__updateGraphicsPackageAttribute(struct _GraphicsPackagesManager1__updateGraphicsPackageAttribute *GraphicsPackagesManager1__updateGraphicsPackageAttribute, struct _GraphicsPackagesManager1__updateGraphicsPackageAttributeResponse *GraphicsPackagesManager1__updateGraphicsPackageAttributeResponse);

//gsoap GraphicsPackagesManager15 service method-action: updateGraphicsPackageAttribute urn:updateGraphicsPackageAttribute
int __GraphicsPackagesManager15__updateGraphicsPackageAttribute(struct _GraphicsPackagesManager1__updateGraphicsPackageAttribute *GraphicsPackagesManager1__updateGraphicsPackageAttribute, struct _GraphicsPackagesManager1__updateGraphicsPackageAttributeResponse *GraphicsPackagesManager1__updateGraphicsPackageAttributeResponse);

// Like findPackages but without its int argument, so the two cannot share fill code that touches
// param2.
struct _GraphicsPackagesManager1__findPackageNames {
    struct GraphicsPackagesManager9__RequestDescriptor *param0 0;
    // Opaque at this level: the declaration fixes how the bytes travel and says nothing of their
    // inner format, so the compiler cannot catch a payload meant for another operation.
    struct xsd__base64Binary *param1 0;
};

// Names come back inside a block of bytes, not as a string list like the one of
// getAllGraphicsPackagesGUID. They have to be decoded before use.
struct _GraphicsPackagesManager1__findPackageNamesResponse {
    struct xsd__base64Binary *return_ 0;
};

//gsoap GraphicsPackagesManager14 service method-action: findPackageNames urn:findPackageNames
int __GraphicsPackagesManager14__findPackageNames(struct _GraphicsPackagesManager1__findPackageNames *GraphicsPackagesManager1__findPackageNames, struct _GraphicsPackagesManager1__findPackageNamesResponse *GraphicsPackagesManager1__findPackageNamesResponse);

//gsoap GraphicsPackagesManager15 service method-action: findPackageNames urn:findPackageNames
int __GraphicsPackagesManager15__findPackageNames(struct _GraphicsPackagesManager1__findPackageNames *GraphicsPackagesManager1__findPackageNames, struct _GraphicsPackagesManager1__findPackageNamesResponse *GraphicsPackagesManager1__findPackageNamesResponse);

// A list of strings again, the same form as for reading packages by guid. A mix-up of the two
// structs would remove packages instead of fetching them, so take care when copying fill code.
struct _GraphicsPackagesManager1__removeGraphicsPackages {
    struct GraphicsPackagesManager9__RequestDescriptor *param0 0;
    int __sizeparam1 0;
    char **param1 0;
};

// One string for the whole batch, with no result per entry. After a failure this reply does not
// tell which of the listed packages are gone.
struct _GraphicsPackagesManager1__removeGraphicsPackagesResponse {
    char *return_ 0;
};

//gsoap GraphicsPackagesManager14 service method-action: removeGraphicsPackages urn:removeGraphicsPackages
int __GraphicsPackagesManager14__removeGraphicsPackages(struct _GraphicsPackagesManager1__removeGraphicsPackages *GraphicsPackagesManager1__removeGraphicsPackages, struct _GraphicsPackagesManager1__removeGraphicsPackagesResponse *GraphicsPackagesManager1__removeGraphicsPackagesResponse);

//gsoap GraphicsPackagesManager15 service method-action: removeGraphicsPackages urn:removeGraphicsPackages
int __GraphicsPackagesManager15__removeGraphicsPackages(struct _GraphicsPackagesManager1__removeGraphicsPackages *GraphicsPackagesManager1__removeGraphicsPackages, struct _GraphicsPackagesManager1__removeGraphicsPackagesResponse *GraphicsPackagesManager1__removeGraphicsPackagesResponse);

// Without a list, so the location moves up to param1. In lookForUpdates it is param2, and copied
// fill code has to be adapted.
struct _GraphicsPackagesManager1__lookForAllUpdates {
    struct GraphicsPackagesManager9__RequestDescriptor *param0 0;
    struct GraphicsPackagesManager8__Location *param1 0;
};

// A single block of bytes as in lookForUpdates, with no count next to it.
struct _GraphicsPackagesManager1__lookForAllUpdatesResponse {
    struct xsd__base64Binary *return_ 0;
};

//gsoap GraphicsPackagesManager14 service method-action: lookForAllUpdates urn:lookForAllUpdates
int __GraphicsPackagesManager14__lookForAllUpdates(struct _GraphicsPackagesManager1__lookForAllUpdates *GraphicsPackagesManager1__lookForAllUpdates, struct _GraphicsPackagesManager1__lookForAllUpdatesResponse *GraphicsPackagesManager1__lookForAllUpdatesResponse);

//gsoap GraphicsPackagesManager15 service method-action: lookForAllUpdates urn:lookForAllUpdates
int __GraphicsPackagesManager15__lookForAllUpdates(struct _GraphicsPackagesManager1__lookForAllUpdates *GraphicsPackagesManager1__lookForAllUpdates, struct _GraphicsPackagesManager1__lookForAllUpdatesResponse *GraphicsPackagesManager1__lookForAllUpdatesResponse);

// Bytes and an optional number; no other request here combines the two.
struct _GraphicsPackagesManager1__findPackages {
    struct GraphicsPackagesManager9__RequestDescriptor *param0 0;
    struct xsd__base64Binary *param1 0;
    // A pointer and no size member before it, so this is one optional number and not an array.
    // Null sends nothing, a pointer to 0 sends 0, and the int has to live until the call has
    // returned.
    int *param2 0;
};

// The reply does not repeat the number that was sent. A caller that relates the result to it has
// to keep its own copy.
struct _GraphicsPackagesManager1__findPackagesResponse {
    struct xsd__base64Binary *return_ 0;
};

//gsoap GraphicsPackagesManager14 service method-action: findPackages urn:findPackages
int __GraphicsPackagesManager14__findPackages(struct _GraphicsPackagesManager1__findPackages *GraphicsPackagesManager1__findPackages, struct _GraphicsPackagesManager1__findPackagesResponse *GraphicsPackagesManager1__findPackagesResponse);

//gsoap GraphicsPackagesManager15 service method-action: findPackages urn:findPackages
int __GraphicsPackagesManager15__findPackages(struct _GraphicsPackagesManager1__findPackages *GraphicsPackagesManager1__findPackages, struct _GraphicsPackagesManager1__findPackagesResponse *GraphicsPackagesManager1__findPackagesResponse);

// Has the descriptor as its sole member, as does the request for attribute definitions. Both still
// need a struct of their own, since it supplies the name of the message element.
struct _GraphicsPackagesManager1__getAllGraphicsPackagesGUID {
    struct GraphicsPackagesManager9__RequestDescriptor *param0 0;
};

// Unlike the fetches of whole packages, this gives a counted string list that can be used without
// a decoder.
struct _GraphicsPackagesManager1__getAllGraphicsPackagesGUIDResponse {
    int __sizereturn_ 0;
    // The entries can go into the string lists of later requests, but they live in the gSOAP
    // context. Copy them if that context is cleaned up before the next call.
    char **return_ 0;
};

//gsoap GraphicsPackagesManager14 service method-action: getAllGraphicsPackagesGUID urn:getAllGraphicsPackagesGUID
int __GraphicsPackagesManager14__getAllGraphicsPackagesGUID(struct _GraphicsPackagesManager1__getAllGraphicsPackagesGUID *GraphicsPackagesManager1__getAllGraphicsPackagesGUID, struct _GraphicsPackagesManager1__getAllGraphicsPackagesGUIDResponse *GraphicsPackagesManager1__getAllGraphicsPackagesGUIDResponse);

//gsoap GraphicsPackagesManager15 service method-action: getAllGraphicsPackagesGUID urn:getAllGraphicsPackagesGUID
int __GraphicsPackagesManager15__getAllGraphicsPackagesGUID(struct _GraphicsPackagesManager1__getAllGraphicsPackagesGUID *GraphicsPackagesManager1__getAllGraphicsPackagesGUID, struct _GraphicsPackagesManager1__getAllGraphicsPackagesGUIDResponse *GraphicsPackagesManager1__getAllGraphicsPackagesGUIDResponse);

// The user-attribute twin of deleteGraphicsPackageSystemAttribute; the action and the element name
// have to name the same one of the two.
struct _GraphicsPackagesManager1__deleteGraphicsPackageUserAttribute {
    struct GraphicsPackagesManager9__RequestDescriptor *param0 0;
    char *param1 0;
};

// Separate from the system-attribute reply for the same reason as the requests: the name is what
// matches.
struct _GraphicsPackagesManager1__deleteGraphicsPackageUserAttributeResponse {
    char *return_ 0;
};

//gsoap GraphicsPackagesManager14 service method-action: deleteGraphicsPackageUserAttribute urn:deleteGraphicsPackageUserAttribute
int __GraphicsPackagesManager14__deleteGraphicsPackageUserAttribute(struct _GraphicsPackagesManager1__deleteGraphicsPackageUserAttribute *GraphicsPackagesManager1__deleteGraphicsPackageUserAttribute, struct _GraphicsPackagesManager1__deleteGraphicsPackageUserAttributeResponse *GraphicsPackagesManager1__deleteGraphicsPackageUserAttributeResponse);

//gsoap GraphicsPackagesManager15 service method-action: deleteGraphicsPackageUserAttribute urn:deleteGraphicsPackageUserAttribute
int __GraphicsPackagesManager15__deleteGraphicsPackageUserAttribute(struct _GraphicsPackagesManager1__deleteGraphicsPackageUserAttribute *GraphicsPackagesManager1__deleteGraphicsPackageUserAttribute, struct _GraphicsPackagesManager1__deleteGraphicsPackageUserAttributeResponse *GraphicsPackagesManager1__deleteGraphicsPackageUserAttributeResponse);

// One string instead of a list, so metadata for several packages takes a call for each of them.
struct _GraphicsPackagesManager1__getGraphicsPackageMetaData {
    struct GraphicsPackagesManager9__RequestDescriptor *param0 0;
    char *param1 0;
};

// Bytes, like the results for whole packages, but that does not make the two blocks
// interchangeable for a decoder.
struct _GraphicsPackagesManager1__getGraphicsPackageMetaDataResponse {
    struct xsd__base64Binary *return_ 0;
};

//gsoap GraphicsPackagesManager14 service method-action: getGraphicsPackageMetaData urn:getGraphicsPackageMetaData
int __GraphicsPackagesManager14__getGraphicsPackageMetaData(struct _GraphicsPackagesManager1__getGraphicsPackageMetaData *GraphicsPackagesManager1__getGraphicsPackageMetaData, struct _GraphicsPackagesManager1__getGraphicsPackageMetaDataResponse *GraphicsPackagesManager1__getGraphicsPackageMetaDataResponse);

//gsoap GraphicsPackagesManager15 service method-action: getGraphicsPackageMetaData urn:getGraphicsPackageMetaData
int __GraphicsPackagesManager15__getGraphicsPackageMetaData(struct _GraphicsPackagesManager1__getGraphicsPackageMetaData *GraphicsPackagesManager1__getGraphicsPackageMetaData, struct _GraphicsPackagesManager1__getGraphicsPackageMetaDataResponse *GraphicsPackagesManager1__getGraphicsPackageMetaDataResponse);

// Carries the same argument types as getSimiliarGraphicsPackage and shares its spelling, which
// again has to stay.
struct _GraphicsPackagesManager1__isSimiliarGraphicsPackageExists {
    struct GraphicsPackagesManager9__RequestDescriptor *param0 0;
    struct xsd__base64Binary *param1 0;
};

// The answer is a counted list, although the operation's name reads like a single yes or no.
struct _GraphicsPackagesManager1__isSimiliarGraphicsPackageExistsResponse {
    int __sizereturn_ 0;
    // Check the count before reading return_[0]; a reply without a return element leaves nothing
    // to read. A false entry and a missing entry are different results.
    bool *return_ 0;
};

//gsoap GraphicsPackagesManager14 service method-action: isSimiliarGraphicsPackageExists urn:isSimiliarGraphicsPackageExists
int __GraphicsPackagesManager14__isSimiliarGraphicsPackageExists(struct _GraphicsPackagesManager1__isSimiliarGraphicsPackageExists *GraphicsPackagesManager1__isSimiliarGraphicsPackageExists, struct _GraphicsPackagesManager1__isSimiliarGraphicsPackageExistsResponse *GraphicsPackagesManager1__isSimiliarGraphicsPackageExistsResponse);

//gsoap GraphicsPackagesManager15 service method-action: isSimiliarGraphicsPackageExists urn:isSimiliarGraphicsPackageExists
int __GraphicsPackagesManager15__isSimiliarGraphicsPackageExists(struct _GraphicsPackagesManager1__isSimiliarGraphicsPackageExists *GraphicsPackagesManager1__isSimiliarGraphicsPackageExists, struct _GraphicsPackagesManager1__isSimiliarGraphicsPackageExistsResponse *GraphicsPackagesManager1__isSimiliarGraphicsPackageExistsResponse);

// Location in param1 and no list, the same members as lookForAllUpdates. The names of element and
// action are what make it a fetch.
struct _GraphicsPackagesManager1__getAllGraphicsPackagesFromLocation {
    struct GraphicsPackagesManager9__RequestDescriptor *param0 0;
    struct GraphicsPackagesManager8__Location *param1 0;
};

// One block for the complete result, with no paging or count in the declaration, so its size is
// known just after the reply has been read.
struct _GraphicsPackagesManager1__getAllGraphicsPackagesFromLocationResponse {
    struct xsd__base64Binary *return_ 0;
};

//gsoap GraphicsPackagesManager14 service method-action: getAllGraphicsPackagesFromLocation urn:getAllGraphicsPackagesFromLocation
int __GraphicsPackagesManager14__getAllGraphicsPackagesFromLocation(struct _GraphicsPackagesManager1__getAllGraphicsPackagesFromLocation *GraphicsPackagesManager1__getAllGraphicsPackagesFromLocation, struct _GraphicsPackagesManager1__getAllGraphicsPackagesFromLocationResponse *GraphicsPackagesManager1__getAllGraphicsPackagesFromLocationResponse);

//gsoap GraphicsPackagesManager15 service method-action: getAllGraphicsPackagesFromLocation urn:getAllGraphicsPackagesFromLocation
int __GraphicsPackagesManager15__getAllGraphicsPackagesFromLocation(struct _GraphicsPackagesManager1__getAllGraphicsPackagesFromLocation *GraphicsPackagesManager1__getAllGraphicsPackagesFromLocation, struct _GraphicsPackagesManager1__getAllGraphicsPackagesFromLocationResponse *GraphicsPackagesManager1__getAllGraphicsPackagesFromLocationResponse);

// Concerns a definition, while addGraphicsPackageAttribute concerns an attribute. Both take bytes,
// so the compiler accepts the payload of one in the other.
struct _GraphicsPackagesManager1__addGraphicsPackageAttributeDefinition {
    struct GraphicsPackagesManager9__RequestDescriptor *param0 0;
    struct xsd__base64Binary *param1 0;
};

// A string, in contrast to the reply for adding packages, which is bytes; code for adding cannot
// treat all replies alike.
struct _GraphicsPackagesManager1__addGraphicsPackageAttributeDefinitionResponse {
    char *return_ 0;
};

//gsoap GraphicsPackagesManager14 service method-action: addGraphicsPackageAttributeDefinition urn:addGraphicsPackageAttributeDefinition
int __GraphicsPackagesManager14__addGraphicsPackageAttributeDefinition(struct _GraphicsPackagesManager1__addGraphicsPackageAttributeDefinition *GraphicsPackagesManager1__addGraphicsPackageAttributeDefinition, struct _GraphicsPackagesManager1__addGraphicsPackageAttributeDefinitionResponse *GraphicsPackagesManager1__addGraphicsPackageAttributeDefinitionResponse);

//gsoap GraphicsPackagesManager15 service method-action: addGraphicsPackageAttributeDefinition urn:addGraphicsPackageAttributeDefinition
int __GraphicsPackagesManager15__addGraphicsPackageAttributeDefinition(struct _GraphicsPackagesManager1__addGraphicsPackageAttributeDefinition *GraphicsPackagesManager1__addGraphicsPackageAttributeDefinition, struct _GraphicsPackagesManager1__addGraphicsPackageAttributeDefinitionResponse *GraphicsPackagesManager1__addGraphicsPackageAttributeDefinitionResponse);

// Plural in name but with one block of bytes and no count. If several definitions are sent, their
// number has to be expressed inside the block.
struct _GraphicsPackagesManager1__updateGraphicsPackageAttributeDefinitions {
    struct GraphicsPackagesManager9__RequestDescriptor *param0 0;
    struct xsd__base64Binary *param1 0;
};

// Says nothing about single definitions: one optional string covers the whole update.
struct _GraphicsPackagesManager1__updateGraphicsPackageAttributeDefinitionsResponse {
    char *return_ 0;
};

//gsoap GraphicsPackagesManager14 service method-action: updateGraphicsPackageAttributeDefinitions urn:updateGraphicsPackageAttributeDefinitions
int __GraphicsPackagesManager14__updateGraphicsPackageAttributeDefinitions(struct _GraphicsPackagesManager1__updateGraphicsPackageAttributeDefinitions *GraphicsPackagesManager1__updateGraphicsPackageAttributeDefinitions, struct _GraphicsPackagesManager1__updateGraphicsPackageAttributeDefinitionsResponse *GraphicsPackagesManager1__updateGraphicsPackageAttributeDefinitionsResponse);

//gsoap GraphicsPackagesManager15 service method-action: updateGraphicsPackageAttributeDefinitions urn:updateGraphicsPackageAttributeDefinitions
int __GraphicsPackagesManager15__updateGraphicsPackageAttributeDefinitions(struct _GraphicsPackagesManager1__updateGraphicsPackageAttributeDefinitions *GraphicsPackagesManager1__updateGraphicsPackageAttributeDefinitions, struct _GraphicsPackagesManager1__updateGraphicsPackageAttributeDefinitionsResponse *GraphicsPackagesManager1__updateGraphicsPackageAttributeDefinitionsResponse);

// Bytes rather than a string as the argument, unlike the deletion of a user attribute, so a name
// cannot be passed here as it stands.
struct _GraphicsPackagesManager1__getUserAttributes {
    struct GraphicsPackagesManager9__RequestDescriptor *param0 0;
    struct xsd__base64Binary *param1 0;
};

// Null means that no return element came, which is not the same as a block of length 0. Test the
// pointer first, then the length.
struct _GraphicsPackagesManager1__getUserAttributesResponse {
    struct xsd__base64Binary *return_ 0;
};

//gsoap GraphicsPackagesManager14 service method-action: getUserAttributes urn:getUserAttributes
int __GraphicsPackagesManager14__getUserAttributes(struct _GraphicsPackagesManager1__getUserAttributes *GraphicsPackagesManager1__getUserAttributes, struct _GraphicsPackagesManager1__getUserAttributesResponse *GraphicsPackagesManager1__getUserAttributesResponse);

//gsoap GraphicsPackagesManager15 service method-action: getUserAttributes urn:getUserAttributes
int __GraphicsPackagesManager15__getUserAttributes(struct _GraphicsPackagesManager1__getUserAttributes *GraphicsPackagesManager1__getUserAttributes, struct _GraphicsPackagesManager1__getUserAttributesResponse *GraphicsPackagesManager1__getUserAttributesResponse);

// Same members as the fetch by guid, but the strings are meant for a different element name.
// Duplicates in the list are sent as they are, since gSOAP writes one element for each entry.
struct _GraphicsPackagesManager1__getGraphicsPackagesByName {
    struct GraphicsPackagesManager9__RequestDescriptor *param0 0;
    int __sizeparam1 0;
    char **param1 0;
};

// As the reply has no count, the number of entries found cannot be taken from it without decoding,
// nor assumed equal to the number of names sent.
struct _GraphicsPackagesManager1__getGraphicsPackagesByNameResponse {
    struct xsd__base64Binary *return_ 0;
};

//gsoap GraphicsPackagesManager14 service method-action: getGraphicsPackagesByName urn:getGraphicsPackagesByName
int __GraphicsPackagesManager14__getGraphicsPackagesByName(struct _GraphicsPackagesManager1__getGraphicsPackagesByName *GraphicsPackagesManager1__getGraphicsPackagesByName, struct _GraphicsPackagesManager1__getGraphicsPackagesByNameResponse *GraphicsPackagesManager1__getGraphicsPackagesByNameResponse);

//gsoap GraphicsPackagesManager15 service method-action: getGraphicsPackagesByName urn:getGraphicsPackagesByName
int __GraphicsPackagesManager15__getGraphicsPackagesByName(struct _GraphicsPackagesManager1__getGraphicsPackagesByName *GraphicsPackagesManager1__getGraphicsPackagesByName, struct _GraphicsPackagesManager1__getGraphicsPackagesByNameResponse *GraphicsPackagesManager1__getGraphicsPackagesByNameResponse);

// Has the members of lookForUpdates, in the same order, but is a separate operation with a string
// as its reply. Switching between the two means changing the request, the response and the stub
// together.
struct _GraphicsPackagesManager1__updateFromLocation {
    struct GraphicsPackagesManager9__RequestDescriptor *param0 0;
    int __sizeparam1 0;
    char **param1 0;
    struct GraphicsPackagesManager8__Location *param2 0;
};

// Do not read it as bytes like the reply of lookForUpdates; the requests look alike but the
// results do not.
struct _GraphicsPackagesManager1__updateFromLocationResponse {
    char *return_ 0;
};

//gsoap GraphicsPackagesManager14 service method-action: updateFromLocation urn:updateFromLocation
int __GraphicsPackagesManager14__updateFromLocation(struct _GraphicsPackagesManager1__updateFromLocation *GraphicsPackagesManager1__updateFromLocation, struct _GraphicsPackagesManager1__updateFromLocationResponse *GraphicsPackagesManager1__updateFromLocationResponse);

//gsoap GraphicsPackagesManager15 service method-action: updateFromLocation urn:updateFromLocation
int __GraphicsPackagesManager15__updateFromLocation(struct _GraphicsPackagesManager1__updateFromLocation *GraphicsPackagesManager1__updateFromLocation, struct _GraphicsPackagesManager1__updateFromLocationResponse *GraphicsPackagesManager1__updateFromLocationResponse);

// Even with no arguments of its own, the operation needs this wrapper, since in this message style
// the request element itself identifies the call within the body.
struct _GraphicsPackagesManager1__getGraphicsPackageAttributeDefinitions {
    struct GraphicsPackagesManager9__RequestDescriptor *param0 0;
};

// Definitions arrive as one block, so reading a single one means decoding the whole reply.
struct _GraphicsPackagesManager1__getGraphicsPackageAttributeDefinitionsResponse {
    struct xsd__base64Binary *return_ 0;
};

//gsoap GraphicsPackagesManager14 service method-action: getGraphicsPackageAttributeDefinitions urn:getGraphicsPackageAttributeDefinitions
int __GraphicsPackagesManager14__getGraphicsPackageAttributeDefinitions(struct _GraphicsPackagesManager1__getGraphicsPackageAttributeDefinitions *GraphicsPackagesManager1__getGraphicsPackageAttributeDefinitions, struct _GraphicsPackagesManager1__getGraphicsPackageAttributeDefinitionsResponse *GraphicsPackagesManager1__getGraphicsPackageAttributeDefinitionsResponse);

//gsoap GraphicsPackagesManager15 service method-action: getGraphicsPackageAttributeDefinitions urn:getGraphicsPackageAttributeDefinitions
int __GraphicsPackagesManager15__getGraphicsPackageAttributeDefinitions(struct _GraphicsPackagesManager1__getGraphicsPackageAttributeDefinitions *GraphicsPackagesManager1__getGraphicsPackageAttributeDefinitions, struct _GraphicsPackagesManager1__getGraphicsPackageAttributeDefinitionsResponse *GraphicsPackagesManager1__getGraphicsPackageAttributeDefinitionsResponse);

// The last of the three package operations with bytes both ways. The block is sent as one element,
// so the memory for it and its encoded form, about 4 characters for every 3 bytes, grows with the
// number of packages.
struct _GraphicsPackagesManager1__addGraphicsPackages {
    struct GraphicsPackagesManager9__RequestDescriptor *param0 0;
    struct xsd__base64Binary *param1 0;
};

// Bytes here as well, unlike the string replies for adding attributes and definitions. A new
// operation should follow this pattern: request, response, then one prototype per binding, both
// with the same structs.
struct _GraphicsPackagesManager1__addGraphicsPackagesResponse {
    struct xsd__base64Binary *return_ 0;
};

//gsoap GraphicsPackagesManager14 service method-action: addGraphicsPackages urn:addGraphicsPackages
int __GraphicsPackagesManager14__addGraphicsPackages(struct _GraphicsPackagesManager1__addGraphicsPackages *GraphicsPackagesManager1__addGraphicsPackages, struct _GraphicsPackagesManager1__addGraphicsPackagesResponse *GraphicsPackagesManager1__addGraphicsPackagesResponse);

//gsoap GraphicsPackagesManager15 service method-action: addGraphicsPackages urn:addGraphicsPackages
int __GraphicsPackagesManager15__addGraphicsPackages(struct _GraphicsPackagesManager1__addGraphicsPackages *GraphicsPackagesManager1__addGraphicsPackages, struct _GraphicsPackagesManager1__addGraphicsPackagesResponse *GraphicsPackagesManager1__addGraphicsPackagesResponse);
