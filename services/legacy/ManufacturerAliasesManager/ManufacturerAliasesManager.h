// Interface definition of the legacy manufacturer-aliases service.
// Prefixes: 1 service; schema packages 2 exceptions.manufacturer.services.domain,
// 3 exceptions.dao, 4 utils.services.domain, 5 domain.qzm,
// 6 exception.definition.attributes.domain, 7 filters.domain,
// 8 exception.domain, 9 config.domain, 10 manufacturers.exceptions.dao;
// 11 Soap11 binding, 12 Soap12 binding.
// The namespace URIs here only name the prefixes: the URIs on the wire come
// from the service's namespace table, built from the deployment settings.

#import "base64.h"
#import "wire_types.h"

//gsoap ManufacturerAliasesManager1 schema namespace: urn:ManufacturerAliasesManager1
//gsoap ManufacturerAliasesManager1 schema elementForm: qualified
//gsoap ManufacturerAliasesManager1 schema attributeForm: unqualified

//gsoap ManufacturerAliasesManager2 schema namespace: urn:ManufacturerAliasesManager2
//gsoap ManufacturerAliasesManager2 schema elementForm: qualified
//gsoap ManufacturerAliasesManager2 schema attributeForm: unqualified
//gsoap ManufacturerAliasesManager3 schema namespace: urn:ManufacturerAliasesManager3
//gsoap ManufacturerAliasesManager3 schema elementForm: qualified
//gsoap ManufacturerAliasesManager3 schema attributeForm: unqualified
//gsoap ManufacturerAliasesManager5 schema namespace: urn:ManufacturerAliasesManager5
//gsoap ManufacturerAliasesManager5 schema elementForm: qualified
//gsoap ManufacturerAliasesManager5 schema attributeForm: unqualified
//gsoap ManufacturerAliasesManager6 schema namespace: urn:ManufacturerAliasesManager6
//gsoap ManufacturerAliasesManager6 schema elementForm: qualified
//gsoap ManufacturerAliasesManager6 schema attributeForm: unqualified
//gsoap ManufacturerAliasesManager7 schema namespace: urn:ManufacturerAliasesManager7
//gsoap ManufacturerAliasesManager7 schema elementForm: qualified
//gsoap ManufacturerAliasesManager7 schema attributeForm: unqualified
//gsoap ManufacturerAliasesManager10 schema namespace: urn:ManufacturerAliasesManager10
//gsoap ManufacturerAliasesManager10 schema elementForm: qualified
//gsoap ManufacturerAliasesManager10 schema attributeForm: unqualified

//gsoap ManufacturerAliasesManager11 service name: ManufacturerAliasesManagerSoap11Binding
//gsoap ManufacturerAliasesManager11 service namespace: urn:ManufacturerAliasesManager11
//gsoap ManufacturerAliasesManager12 service name: ManufacturerAliasesManagerSoap12Binding
//gsoap ManufacturerAliasesManager12 service namespace: urn:ManufacturerAliasesManager12

// Built-in endpoints on a reserved host: the library always passes its own.
//gsoap ManufacturerAliasesManager11 service location: http://kdr.invalid:8082/gateway/services/ManufacturerAliasesManager.ManufacturerAliasesManagerHttpSoap11Endpoint/
//gsoap ManufacturerAliasesManager12 service location: http://kdr.invalid:8082/gateway/services/ManufacturerAliasesManager.ManufacturerAliasesManagerHttpSoap12Endpoint/

// ---- schema types ----

struct ManufacturerAliasesManager5__QZMDomainModel {
    // The trailing 0 is the minimum occurrence count in gSOAP's header syntax, not a default
    // value, so the element may be missing. By default a null pointer is left out of the message,
    // and an element missing from a reply leaves its pointer null.
    char *guid 0;
    // A pointer rather than a plain bool keeps three states apart: null for absent, and true or
    // false as sent. Check the pointer before reading the value.
    bool *kulva 0;
};

// Extends QZMDomainModel: the base members come first.
struct ManufacturerAliasesManager5__QZMManufacturerAlias {
    // The first two members repeat QZMDomainModel by hand, since these structs do not use
    // inheritance. A change to the base has to be made here as well, or the two types drift apart.
    char *guid 0;
    bool *kulva 0;
    // Member names double as XML element names, so renaming one changes the message and not just
    // the C++ side.
    char *customerId 0;
    // With guid set to "a1", editable pointing to false and every other member null, the record is
    // sent as two elements, guid and editable. Leaving editable null would send guid alone, which
    // does not say false.
    bool *editable 0;
    char *manufacturerMcode 0;
    char *name 0;
};

// ---- exception types (read only; ZerivizavDomainException, DomainException
// and Exception come with the wire types) ----

struct ManufacturerAliasesManager3__DAOException {
    // Null means that no code was sent, which is different from a pointer to 0.
    int *errorCode 0;
    // Nested data from another schema package. It can be absent, so it needs its own null check
    // before its members are read.
    struct ManufacturerAliasesManager8__ZerivizavDomainException *zerivizavDomainException 0;
    // _XML keeps the element's content as literal XML text instead of decoding it into a struct.
    // Treat it as markup that still has to be parsed, not as plain message text.
    _XML Exception 0;
};

// Has the same three members as DAOException but stays a separate type: the type name and its
// namespace tell these errors apart, since the fields cannot.
struct ManufacturerAliasesManager2__AliasCustomerException {
    int *errorCode 0;
    struct ManufacturerAliasesManager8__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
};

// Shares both prefix and layout with AliasCustomerException, so only the local name separates the
// two.
struct ManufacturerAliasesManager2__ManufacturerAliasException {
    int *errorCode 0;
    struct ManufacturerAliasesManager8__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
};

// The prefix is part of the type's identity. Moving this struct under another prefix would bind it
// to a different schema namespace, even with unchanged members.
struct ManufacturerAliasesManager6__IllegalLegalValuesArgumentException {
    int *errorCode 0;
    struct ManufacturerAliasesManager8__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
};

// One of two error types under prefix 7. Code that handles both can read the same three members
// from either, but C++ sees unrelated structs, so shared handling needs a template or separate
// branches.
struct ManufacturerAliasesManager7__UnsupportedPredicateException {
    int *errorCode 0;
    struct ManufacturerAliasesManager8__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
};

// Any change to the common three members has to be repeated here and in the other exception
// structs, because no shared base holds them.
struct ManufacturerAliasesManager7__FilterNotValidException {
    int *errorCode 0;
    struct ManufacturerAliasesManager8__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
};

// Adds the entity's id and type after the three common members. The types under prefix 10 carry
// the same five members in another order, so do not cast between the two families or initialize
// them by position from one pattern.
struct ManufacturerAliasesManager3__NoSuchEntityException {
    int *errorCode 0;
    struct ManufacturerAliasesManager8__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
    // Kept as raw XML, so this header fixes no data type for the id. Code that needs the value has
    // to extract it from the markup.
    _XML entityId 0;
    // Independent of entityId: either may be null while the other is set, so check each one.
    char *entityType 0;
};

// Matches NoSuchEntityException member for member although it reports the opposite case. A handler
// has to decide by type, because the entityId and entityType fields look alike in both.
struct ManufacturerAliasesManager3__EntityExistsException {
    int *errorCode 0;
    struct ManufacturerAliasesManager8__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
    _XML entityId 0;
    char *entityType 0;
};

// Here the entity members come first and the common ones last, the reverse of the types under
// prefix 3. gSOAP writes and describes members in declaration order, so keep this sequence when
// editing.
struct ManufacturerAliasesManager10__ManufacturerMcodeNoSuchEntityException {
    _XML entityId 0;
    char *entityType 0;
    int *errorCode 0;
    struct ManufacturerAliasesManager8__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
};

// Differs from the mcode variant in name only. The type therefore says which key was not found,
// and entityType should not be relied on for that, since it may be null.
struct ManufacturerAliasesManager10__ManufacturerAliasGuidNoSuchEntityException {
    _XML entityId 0;
    char *entityType 0;
    int *errorCode 0;
    struct ManufacturerAliasesManager8__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
};

// The counterpart of the guid type above for an entity that already exists. Both hold the id as
// entityId, so id handling written for one works unchanged on the other.
struct ManufacturerAliasesManager10__ManufacturerAliasGuidEntityExistsException {
    _XML entityId 0;
    char *entityType 0;
    int *errorCode 0;
    struct ManufacturerAliasesManager8__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
};

// Although the name speaks of both a name and a customer, there is a single entityId member. Any
// finer structure would have to be inside its raw XML.
struct ManufacturerAliasesManager10__ManufacturerAliasNameCustomerEntityExistsException {
    _XML entityId 0;
    char *entityType 0;
    int *errorCode 0;
    struct ManufacturerAliasesManager8__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
};

// Easily confused with ManufacturerAliasGuidEntityExistsException: the layout is identical, so
// picking the wrong struct compiles and reads without any visible sign of the mix-up.
struct ManufacturerAliasesManager10__AliasCustomerGuidEntityExistsException {
    _XML entityId 0;
    char *entityType 0;
    int *errorCode 0;
    struct ManufacturerAliasesManager8__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
};

// Last of the six types with the entity-first layout. A member added to one of them does not reach
// the others and has to be copied by hand.
struct ManufacturerAliasesManager10__AliasCustomerNameEntityExistsException {
    _XML entityId 0;
    char *entityType 0;
    int *errorCode 0;
    struct ManufacturerAliasesManager8__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
};

// ---- fault elements (DomainException comes with the wire types) ----

struct _ManufacturerAliasesManager1__AliasCustomerException {
    // The single leading underscore on the outer struct marks a schema element rather than a type
    // in gSOAP. The element is in the service namespace, prefix 1, while the type it points to is
    // in prefix 2, although both have the same local name.
    struct ManufacturerAliasesManager2__AliasCustomerException *AliasCustomerException 0;
};

// Reading takes two steps: the wrapper, then the pointer inside it. An element that arrives empty
// leaves that pointer null, so finding the wrapper does not prove that there are details.
struct _ManufacturerAliasesManager1__AliasCustomerGuidEntityExistsException {
    struct ManufacturerAliasesManager10__AliasCustomerGuidEntityExistsException *AliasCustomerGuidEntityExistsException 0;
};

// The member repeats the element's local name because the exception is nested one level down under
// that same name. Shortening it would stop the content from being matched.
struct _ManufacturerAliasesManager1__AliasCustomerNameEntityExistsException {
    struct ManufacturerAliasesManager10__AliasCustomerNameEntityExistsException *AliasCustomerNameEntityExistsException 0;
};

// Type and element differ by the leading underscore and the prefix number: 7 for the type, 1 for
// the element. Check both when adding a similar pair.
struct _ManufacturerAliasesManager1__FilterNotValidException {
    struct ManufacturerAliasesManager7__FilterNotValidException *FilterNotValidException 0;
};

// Wraps the only type declared here under prefix 6; the wrapper itself stays in prefix 1 like the
// other fault elements.
struct _ManufacturerAliasesManager1__IllegalLegalValuesArgumentException {
    struct ManufacturerAliasesManager6__IllegalLegalValuesArgumentException *IllegalLegalValuesArgumentException 0;
};

// Holds a prefix 2 type with no entity members, so there is no entityId to report for this fault.
struct _ManufacturerAliasesManager1__ManufacturerAliasException {
    struct ManufacturerAliasesManager2__ManufacturerAliasException *ManufacturerAliasException 0;
};

// Points to a prefix 10 type, so the entity's id and type are available as well as the error code,
// provided that the inner pointer is set.
struct _ManufacturerAliasesManager1__ManufacturerAliasGuidEntityExistsException {
    struct ManufacturerAliasesManager10__ManufacturerAliasGuidEntityExistsException *ManufacturerAliasGuidEntityExistsException 0;
};

// Only NoSuch in place of Exists separates this name from the element before it. The inner types
// have identical members, so a swapped name would go unnoticed when fields are read.
struct _ManufacturerAliasesManager1__ManufacturerAliasGuidNoSuchEntityException {
    struct ManufacturerAliasesManager10__ManufacturerAliasGuidNoSuchEntityException *ManufacturerAliasGuidNoSuchEntityException 0;
};

struct _ManufacturerAliasesManager1__ManufacturerAliasNameCustomerEntityExistsException {
    struct ManufacturerAliasesManager10__ManufacturerAliasNameCustomerEntityExistsException *ManufacturerAliasNameCustomerEntityExistsException 0;
};

// The inner pointer refers to data that gSOAP allocates in the soap context while reading. Copy
// whatever must survive soap_end or the release of the context.
struct _ManufacturerAliasesManager1__ManufacturerMcodeNoSuchEntityException {
    struct ManufacturerAliasesManager10__ManufacturerMcodeNoSuchEntityException *ManufacturerMcodeNoSuchEntityException 0;
};

// Like FilterNotValidException, this fault has a prefix 7 type inside and offers only the error
// code, the nested exception and the raw XML.
struct _ManufacturerAliasesManager1__UnsupportedPredicateException {
    struct ManufacturerAliasesManager7__UnsupportedPredicateException *UnsupportedPredicateException 0;
};

// ---- message elements and operations, in the order of the service description ----

struct _ManufacturerAliasesManager1__removeQZMManufacturersAlias {
    // Every request in this header starts with this descriptor. It is optional in the schema, so a
    // null pointer produces no local error and simply sends the request without it.
    struct ManufacturerAliasesManager4__RequestDescriptor *param0 0;
    // The __size prefix makes this the element count of the pointer that follows; it is not sent
    // as an element itself. gSOAP pairs the two by position, so nothing may be placed between
    // them.
    int __sizeparam1 0;
    // Points to contiguous structs, not to an array of pointers. With a count of 2, gSOAP reads
    // param1[0] and param1[1] and writes two param1 elements. A count of 0 writes none, so an
    // empty list and a missing one look the same to the service.
    struct ManufacturerAliasesManager5__QZMManufacturerAlias *param1 0;
};

struct _ManufacturerAliasesManager1__removeQZMManufacturersAliasResponse {
    // The trailing underscore avoids the C++ keyword; gSOAP drops it, so the element on the wire
    // is named return. Both binding functions below use the same request and response structs, so
    // an edit here affects the SOAP 1.1 and the SOAP 1.2 call together.
    char *return_ 0;
};

//gsoap ManufacturerAliasesManager11 service method-action: removeQZMManufacturersAlias urn:removeQZMManufacturersAlias
int __ManufacturerAliasesManager11__removeQZMManufacturersAlias(struct _ManufacturerAliasesManager1__removeQZMManufacturersAlias *ManufacturerAliasesManager1__removeQZMManufacturersAlias, struct _ManufacturerAliasesManager1__removeQZMManufacturersAliasResponse *ManufacturerAliasesManager1__removeQZMManufacturersAliasResponse);

//gsoap ManufacturerAliasesManager12 service method-action: removeQZMManufacturersAlias urn:removeQZMManufacturersAlias
int __ManufacturerAliasesManager12__removeQZMManufacturersAlias(struct _ManufacturerAliasesManager1__removeQZMManufacturersAlias *ManufacturerAliasesManager1__removeQZMManufacturersAlias, struct _ManufacturerAliasesManager1__removeQZMManufacturersAliasResponse *ManufacturerAliasesManager1__removeQZMManufacturersAliasResponse);

// Takes the same parameter list as removeQZMManufacturersAlias. The operations differ in element
// name and action, so the request struct decides what happens to the records.
struct _ManufacturerAliasesManager1__importQZMManufacturersAlias {
    struct ManufacturerAliasesManager4__RequestDescriptor *param0 0;
    int __sizeparam1 0;
    struct ManufacturerAliasesManager5__QZMManufacturerAlias *param1 0;
};

struct _ManufacturerAliasesManager1__importQZMManufacturersAliasResponse {
    // Binary content rather than the string returned by the add, update and remove operations, so
    // this reply needs a byte copy with an explicit length and must not be treated as
    // zero-terminated text.
    struct xsd__base64Binary *return_ 0;
};

//gsoap ManufacturerAliasesManager11 service method-action: importQZMManufacturersAlias urn:importQZMManufacturersAlias
int __ManufacturerAliasesManager11__importQZMManufacturersAlias(struct _ManufacturerAliasesManager1__importQZMManufacturersAlias *ManufacturerAliasesManager1__importQZMManufacturersAlias, struct _ManufacturerAliasesManager1__importQZMManufacturersAliasResponse *ManufacturerAliasesManager1__importQZMManufacturersAliasResponse);

//gsoap ManufacturerAliasesManager12 service method-action: importQZMManufacturersAlias urn:importQZMManufacturersAlias
int __ManufacturerAliasesManager12__importQZMManufacturersAlias(struct _ManufacturerAliasesManager1__importQZMManufacturersAlias *ManufacturerAliasesManager1__importQZMManufacturersAlias, struct _ManufacturerAliasesManager1__importQZMManufacturersAliasResponse *ManufacturerAliasesManager1__importQZMManufacturersAliasResponse);

// The records to check go in as a counted array; fields left null in a record are simply not sent
// with it.
struct _ManufacturerAliasesManager1__checkExistence {
    struct ManufacturerAliasesManager4__RequestDescriptor *param0 0;
    int __sizeparam1 0;
    struct ManufacturerAliasesManager5__QZMManufacturerAlias *param1 0;
};

struct _ManufacturerAliasesManager1__checkExistenceResponse {
    // Without this count the pointer below would mean one optional flag, as it does for editable
    // in the alias record. With it, return_ is an array.
    int __sizereturn_ 0;
    // Three return elements true, false, true give a count of 3 and return_[1] equal to false. The
    // reply holds no guid or name beside the flags, so only their position tells them apart. Check
    // the count before indexing.
    bool *return_ 0;
};

//gsoap ManufacturerAliasesManager11 service method-action: checkExistence urn:checkExistence
int __ManufacturerAliasesManager11__checkExistence(struct _ManufacturerAliasesManager1__checkExistence *ManufacturerAliasesManager1__checkExistence, struct _ManufacturerAliasesManager1__checkExistenceResponse *ManufacturerAliasesManager1__checkExistenceResponse);

//gsoap ManufacturerAliasesManager12 service method-action: checkExistence urn:checkExistence
int __ManufacturerAliasesManager12__checkExistence(struct _ManufacturerAliasesManager1__checkExistence *ManufacturerAliasesManager1__checkExistence, struct _ManufacturerAliasesManager1__checkExistenceResponse *ManufacturerAliasesManager1__checkExistenceResponse);

struct _ManufacturerAliasesManager1__getAllManufacturersAliasAsShortString {
    struct ManufacturerAliasesManager4__RequestDescriptor *param0 0;
    // One optional string, not a list: there is no count in front of it, and null leaves the
    // element out.
    char *param1 0;
};

struct _ManufacturerAliasesManager1__getAllManufacturersAliasAsShortStringResponse {
    int __sizereturn_ 0;
    // An array of string pointers, valid from index 0 up to the count minus one. It has no closing
    // null entry, so a loop has to stop at the count.
    char **return_ 0;
};

//gsoap ManufacturerAliasesManager11 service method-action: getAllManufacturersAliasAsShortString urn:getAllManufacturersAliasAsShortString
int __ManufacturerAliasesManager11__getAllManufacturersAliasAsShortString(struct _ManufacturerAliasesManager1__getAllManufacturersAliasAsShortString *ManufacturerAliasesManager1__getAllManufacturersAliasAsShortString, struct _ManufacturerAliasesManager1__getAllManufacturersAliasAsShortStringResponse *ManufacturerAliasesManager1__getAllManufacturersAliasAsShortStringResponse);

//gsoap ManufacturerAliasesManager12 service method-action: getAllManufacturersAliasAsShortString urn:getAllManufacturersAliasAsShortString
int __ManufacturerAliasesManager12__getAllManufacturersAliasAsShortString(struct _ManufacturerAliasesManager1__getAllManufacturersAliasAsShortString *ManufacturerAliasesManager1__getAllManufacturersAliasAsShortString, struct _ManufacturerAliasesManager1__getAllManufacturersAliasAsShortStringResponse *ManufacturerAliasesManager1__getAllManufacturersAliasAsShortStringResponse);

struct _ManufacturerAliasesManager1__findAliasCustomer {
    struct ManufacturerAliasesManager4__RequestDescriptor *param0 0;
    // The query travels as opaque bytes. This header does not describe their content, so a change
    // in their format would not show up as a compile error here.
    struct xsd__base64Binary *param1 0;
};

struct _ManufacturerAliasesManager1__findAliasCustomerResponse {
    // Null if the reply has no return element, so check it before reading the pointer and size
    // inside. The bytes belong to the soap context and have to be copied out before it is cleaned
    // up.
    struct xsd__base64Binary *return_ 0;
};

//gsoap ManufacturerAliasesManager11 service method-action: findAliasCustomer urn:findAliasCustomer
int __ManufacturerAliasesManager11__findAliasCustomer(struct _ManufacturerAliasesManager1__findAliasCustomer *ManufacturerAliasesManager1__findAliasCustomer, struct _ManufacturerAliasesManager1__findAliasCustomerResponse *ManufacturerAliasesManager1__findAliasCustomerResponse);

//gsoap ManufacturerAliasesManager12 service method-action: findAliasCustomer urn:findAliasCustomer
int __ManufacturerAliasesManager12__findAliasCustomer(struct _ManufacturerAliasesManager1__findAliasCustomer *ManufacturerAliasesManager1__findAliasCustomer, struct _ManufacturerAliasesManager1__findAliasCustomerResponse *ManufacturerAliasesManager1__findAliasCustomerResponse);

// Has the same member types as findAliasCustomer, so a payload meant for the other operation would
// still compile; the choice of struct is what counts.
struct _ManufacturerAliasesManager1__addAliasCustomer {
    struct ManufacturerAliasesManager4__RequestDescriptor *param0 0;
    struct xsd__base64Binary *param1 0;
};

struct _ManufacturerAliasesManager1__addAliasCustomerResponse {
    // Answers with text although the request carries bytes, so a copier written for the binary
    // find reply does not fit this one.
    char *return_ 0;
};

//gsoap ManufacturerAliasesManager11 service method-action: addAliasCustomer urn:addAliasCustomer
int __ManufacturerAliasesManager11__addAliasCustomer(struct _ManufacturerAliasesManager1__addAliasCustomer *ManufacturerAliasesManager1__addAliasCustomer, struct _ManufacturerAliasesManager1__addAliasCustomerResponse *ManufacturerAliasesManager1__addAliasCustomerResponse);

//gsoap ManufacturerAliasesManager12 service method-action: addAliasCustomer urn:addAliasCustomer
int __ManufacturerAliasesManager12__addAliasCustomer(struct _ManufacturerAliasesManager1__addAliasCustomer *ManufacturerAliasesManager1__addAliasCustomer, struct _ManufacturerAliasesManager1__addAliasCustomerResponse *ManufacturerAliasesManager1__addAliasCustomerResponse);

struct _ManufacturerAliasesManager1__removeManufacturersAlias {
    struct ManufacturerAliasesManager4__RequestDescriptor *param0 0;
    // Counts strings here, whereas in removeQZMManufacturersAlias the member of the same name
    // counts alias records.
    int __sizeparam1 0;
    // The array and the strings it points to must stay alive until the stub has sent the request,
    // because the struct stores only the pointers.
    char **param1 0;
};

struct _ManufacturerAliasesManager1__removeManufacturersAliasResponse {
    char *return_ 0;
};

//gsoap ManufacturerAliasesManager11 service method-action: removeManufacturersAlias urn:removeManufacturersAlias
int __ManufacturerAliasesManager11__removeManufacturersAlias(struct _ManufacturerAliasesManager1__removeManufacturersAlias *ManufacturerAliasesManager1__removeManufacturersAlias, struct _ManufacturerAliasesManager1__removeManufacturersAliasResponse *ManufacturerAliasesManager1__removeManufacturersAliasResponse);

//gsoap ManufacturerAliasesManager12 service method-action: removeManufacturersAlias urn:removeManufacturersAlias
int __ManufacturerAliasesManager12__removeManufacturersAlias(struct _ManufacturerAliasesManager1__removeManufacturersAlias *ManufacturerAliasesManager1__removeManufacturersAlias, struct _ManufacturerAliasesManager1__removeManufacturersAliasResponse *ManufacturerAliasesManager1__removeManufacturersAliasResponse);

struct _ManufacturerAliasesManager1__updateManufacturersAlias {
    struct ManufacturerAliasesManager4__RequestDescriptor *param0 0;
    // The whole update is one binary value, so there is no count. Compare
    // updateQZMManufacturersAlias, which sends typed records that gSOAP writes field by field.
    struct xsd__base64Binary *param1 0;
};

struct _ManufacturerAliasesManager1__updateManufacturersAliasResponse {
    char *return_ 0;
};

//gsoap ManufacturerAliasesManager11 service method-action: updateManufacturersAlias urn:updateManufacturersAlias
int __ManufacturerAliasesManager11__updateManufacturersAlias(struct _ManufacturerAliasesManager1__updateManufacturersAlias *ManufacturerAliasesManager1__updateManufacturersAlias, struct _ManufacturerAliasesManager1__updateManufacturersAliasResponse *ManufacturerAliasesManager1__updateManufacturersAliasResponse);

//gsoap ManufacturerAliasesManager12 service method-action: updateManufacturersAlias urn:updateManufacturersAlias
int __ManufacturerAliasesManager12__updateManufacturersAlias(struct _ManufacturerAliasesManager1__updateManufacturersAlias *ManufacturerAliasesManager1__updateManufacturersAlias, struct _ManufacturerAliasesManager1__updateManufacturersAliasResponse *ManufacturerAliasesManager1__updateManufacturersAliasResponse);

// Accepts structured records, while addManufacturersAlias takes an opaque payload. The two
// requests are not interchangeable even though both reply with a string.
struct _ManufacturerAliasesManager1__addQZMManufacturersAlias {
    struct ManufacturerAliasesManager4__RequestDescriptor *param0 0;
    int __sizeparam1 0;
    // Clear each record before filling it: gSOAP follows any non-null member, so an uninitialized
    // pointer would be read as data.
    struct ManufacturerAliasesManager5__QZMManufacturerAlias *param1 0;
};

struct _ManufacturerAliasesManager1__addQZMManufacturersAliasResponse {
    char *return_ 0;
};

//gsoap ManufacturerAliasesManager11 service method-action: addQZMManufacturersAlias urn:addQZMManufacturersAlias
int __ManufacturerAliasesManager11__addQZMManufacturersAlias(struct _ManufacturerAliasesManager1__addQZMManufacturersAlias *ManufacturerAliasesManager1__addQZMManufacturersAlias, struct _ManufacturerAliasesManager1__addQZMManufacturersAliasResponse *ManufacturerAliasesManager1__addQZMManufacturersAliasResponse);

//gsoap ManufacturerAliasesManager12 service method-action: addQZMManufacturersAlias urn:addQZMManufacturersAlias
int __ManufacturerAliasesManager12__addQZMManufacturersAlias(struct _ManufacturerAliasesManager1__addQZMManufacturersAlias *ManufacturerAliasesManager1__addQZMManufacturersAlias, struct _ManufacturerAliasesManager1__addQZMManufacturersAliasResponse *ManufacturerAliasesManager1__addQZMManufacturersAliasResponse);

struct _ManufacturerAliasesManager1__addManufacturersAlias {
    struct ManufacturerAliasesManager4__RequestDescriptor *param0 0;
    // Null omits the element altogether. To send bytes, point to a structure whose data pointer
    // and size agree and keep it alive during the call.
    struct xsd__base64Binary *param1 0;
};

struct _ManufacturerAliasesManager1__addManufacturersAliasResponse {
    // Null when the element is absent, so test it before using it as a C string.
    char *return_ 0;
};

//gsoap ManufacturerAliasesManager11 service method-action: addManufacturersAlias urn:addManufacturersAlias
int __ManufacturerAliasesManager11__addManufacturersAlias(struct _ManufacturerAliasesManager1__addManufacturersAlias *ManufacturerAliasesManager1__addManufacturersAlias, struct _ManufacturerAliasesManager1__addManufacturersAliasResponse *ManufacturerAliasesManager1__addManufacturersAliasResponse);

//gsoap ManufacturerAliasesManager12 service method-action: addManufacturersAlias urn:addManufacturersAlias
int __ManufacturerAliasesManager12__addManufacturersAlias(struct _ManufacturerAliasesManager1__addManufacturersAlias *ManufacturerAliasesManager1__addManufacturersAlias, struct _ManufacturerAliasesManager1__addManufacturersAliasResponse *ManufacturerAliasesManager1__addManufacturersAliasResponse);

struct _ManufacturerAliasesManager1__updateQZMManufacturersAlias {
    struct ManufacturerAliasesManager4__RequestDescriptor *param0 0;
    int __sizeparam1 0;
    // Null members are left out of each record, so an update that means to set editable to false
    // must point to a false value; leaving the pointer null sends nothing about it.
    struct ManufacturerAliasesManager5__QZMManufacturerAlias *param1 0;
};

struct _ManufacturerAliasesManager1__updateQZMManufacturersAliasResponse {
    char *return_ 0;
};

//gsoap ManufacturerAliasesManager11 service method-action: updateQZMManufacturersAlias urn:updateQZMManufacturersAlias
int __ManufacturerAliasesManager11__updateQZMManufacturersAlias(struct _ManufacturerAliasesManager1__updateQZMManufacturersAlias *ManufacturerAliasesManager1__updateQZMManufacturersAlias, struct _ManufacturerAliasesManager1__updateQZMManufacturersAliasResponse *ManufacturerAliasesManager1__updateQZMManufacturersAliasResponse);

//gsoap ManufacturerAliasesManager12 service method-action: updateQZMManufacturersAlias urn:updateQZMManufacturersAlias
int __ManufacturerAliasesManager12__updateQZMManufacturersAlias(struct _ManufacturerAliasesManager1__updateQZMManufacturersAlias *ManufacturerAliasesManager1__updateQZMManufacturersAlias, struct _ManufacturerAliasesManager1__updateQZMManufacturersAliasResponse *ManufacturerAliasesManager1__updateQZMManufacturersAliasResponse);

// Strings go in and bytes come out, so this pairs the list request of removeManufacturersAlias
// with the binary reply of the find operations.
struct _ManufacturerAliasesManager1__findManufacturersAliasByGuids {
    struct ManufacturerAliasesManager4__RequestDescriptor *param0 0;
    int __sizeparam1 0;
    // Two guids mean a count of 2 and an array of two char pointers, sent as two param1 elements.
    // A count larger than the array would make gSOAP read past its end.
    char **param1 0;
};

struct _ManufacturerAliasesManager1__findManufacturersAliasByGuidsResponse {
    // One binary value for the whole list, not one per guid, so there is no count and results
    // cannot be matched to guids by index at this level.
    struct xsd__base64Binary *return_ 0;
};

//gsoap ManufacturerAliasesManager11 service method-action: findManufacturersAliasByGuids urn:findManufacturersAliasByGuids
int __ManufacturerAliasesManager11__findManufacturersAliasByGuids(struct _ManufacturerAliasesManager1__findManufacturersAliasByGuids *ManufacturerAliasesManager1__findManufacturersAliasByGuids, struct _ManufacturerAliasesManager1__findManufacturersAliasByGuidsResponse *ManufacturerAliasesManager1__findManufacturersAliasByGuidsResponse);

//gsoap ManufacturerAliasesManager12 service method-action: findManufacturersAliasByGuids urn:findManufacturersAliasByGuids
int __ManufacturerAliasesManager12__findManufacturersAliasByGuids(struct _ManufacturerAliasesManager1__findManufacturersAliasByGuids *ManufacturerAliasesManager1__findManufacturersAliasByGuids, struct _ManufacturerAliasesManager1__findManufacturersAliasByGuidsResponse *ManufacturerAliasesManager1__findManufacturersAliasByGuidsResponse);

// Takes a binary query where findManufacturersAliasByGuids takes a string list. Both return the
// same base64 type, so the same reply copying can serve either.
struct _ManufacturerAliasesManager1__findManufacturersAlias {
    struct ManufacturerAliasesManager4__RequestDescriptor *param0 0;
    struct xsd__base64Binary *param1 0;
};

struct _ManufacturerAliasesManager1__findManufacturersAliasResponse {
    // The base64 text is decoded while the reply is read, so the size inside counts raw bytes, not
    // encoded characters: "AQID" arrives as 3 bytes.
    struct xsd__base64Binary *return_ 0;
};

//gsoap ManufacturerAliasesManager11 service method-action: findManufacturersAlias urn:findManufacturersAlias
int __ManufacturerAliasesManager11__findManufacturersAlias(struct _ManufacturerAliasesManager1__findManufacturersAlias *ManufacturerAliasesManager1__findManufacturersAlias, struct _ManufacturerAliasesManager1__findManufacturersAliasResponse *ManufacturerAliasesManager1__findManufacturersAliasResponse);

//gsoap ManufacturerAliasesManager12 service method-action: findManufacturersAlias urn:findManufacturersAlias
int __ManufacturerAliasesManager12__findManufacturersAlias(struct _ManufacturerAliasesManager1__findManufacturersAlias *ManufacturerAliasesManager1__findManufacturersAlias, struct _ManufacturerAliasesManager1__findManufacturersAliasResponse *ManufacturerAliasesManager1__findManufacturersAliasResponse);
