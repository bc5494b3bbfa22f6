// Interface definition of the legacy manufacturers service.
// Prefixes: 1 service; schema packages 2 exception.location.domain,
// 3 exception.filters.services.domain, 4 exceptions.manufacturer.services.domain,
// 5 exceptions.dao, 6 attributes.exception.domain.dao.util, 7 location.domain,
// 8 utils.services.domain, 9 domain.qzm, 10 exception.definition.attributes.domain,
// 11 exception.domain, 12 config.domain, 13 jobs.services.domain,
// 14 manufacturers.exceptions.dao; 15 Soap11 binding, 16 Soap12 binding.
// The namespace URIs here only name the prefixes: the URIs on the wire come
// from the service's namespace table, built from the deployment settings.
// The built-in endpoints are loopback placeholders; the library always
// passes its own endpoint.

#import "base64.h"
#import "wire_types.h"

//gsoap ManufacturersManager1 schema namespace: urn:ManufacturersManager1
//gsoap ManufacturersManager1 schema elementForm: qualified
//gsoap ManufacturersManager1 schema attributeForm: unqualified

//gsoap ManufacturersManager2 schema namespace: urn:ManufacturersManager2
//gsoap ManufacturersManager2 schema elementForm: qualified
//gsoap ManufacturersManager2 schema attributeForm: unqualified
//gsoap ManufacturersManager3 schema namespace: urn:ManufacturersManager3
//gsoap ManufacturersManager3 schema elementForm: qualified
//gsoap ManufacturersManager3 schema attributeForm: unqualified
//gsoap ManufacturersManager4 schema namespace: urn:ManufacturersManager4
//gsoap ManufacturersManager4 schema elementForm: qualified
//gsoap ManufacturersManager4 schema attributeForm: unqualified
//gsoap ManufacturersManager5 schema namespace: urn:ManufacturersManager5
//gsoap ManufacturersManager5 schema elementForm: qualified
//gsoap ManufacturersManager5 schema attributeForm: unqualified
//gsoap ManufacturersManager6 schema namespace: urn:ManufacturersManager6
//gsoap ManufacturersManager6 schema elementForm: qualified
//gsoap ManufacturersManager6 schema attributeForm: unqualified
//gsoap ManufacturersManager7 schema namespace: urn:ManufacturersManager7
//gsoap ManufacturersManager7 schema elementForm: qualified
//gsoap ManufacturersManager7 schema attributeForm: unqualified
//gsoap ManufacturersManager9 schema namespace: urn:ManufacturersManager9
//gsoap ManufacturersManager9 schema elementForm: qualified
//gsoap ManufacturersManager9 schema attributeForm: unqualified
//gsoap ManufacturersManager10 schema namespace: urn:ManufacturersManager10
//gsoap ManufacturersManager10 schema elementForm: qualified
//gsoap ManufacturersManager10 schema attributeForm: unqualified
//gsoap ManufacturersManager13 schema namespace: urn:ManufacturersManager13
//gsoap ManufacturersManager13 schema elementForm: qualified
//gsoap ManufacturersManager13 schema attributeForm: unqualified
//gsoap ManufacturersManager14 schema namespace: urn:ManufacturersManager14
//gsoap ManufacturersManager14 schema elementForm: qualified
//gsoap ManufacturersManager14 schema attributeForm: unqualified

//gsoap ManufacturersManager15 service name: ManufacturersManagerSoap11Binding
//gsoap ManufacturersManager15 service namespace: urn:ManufacturersManager15
//gsoap ManufacturersManager15 service location: http://kdr.invalid:8080/gateway/services/ManufacturersManager.ManufacturersManagerHttpSoap11Endpoint/
//gsoap ManufacturersManager16 service name: ManufacturersManagerSoap12Binding
//gsoap ManufacturersManager16 service namespace: urn:ManufacturersManager16
//gsoap ManufacturersManager16 service location: http://kdr.invalid:8080/gateway/services/ManufacturersManager.ManufacturersManagerHttpSoap12Endpoint/

// ---- schema types ----

struct ManufacturersManager7__Location {
    // The 0 after a member is soapcpp2's minimum occurrence count, not an initial value: the
    // element may be left out. A pointer to bool therefore has three states, where null sends no
    // element and a pointer to false sends an explicit false.
    bool *corporate 0;
    // A null string leaves the element out, while an empty string sends an element with no
    // content. The two are different messages.
    char *description 0;
    // Held by pointer so that an id of 0 can be told apart from no id at all.
    int *id 0;
    // The flags local, remote, site and corporate are independent members. The type does not stop
    // a caller from setting several of them, or none, so any rule about their combination has to
    // be kept by whoever fills the struct.
    bool *local 0;
    // The serializer takes the element name from the member name, so renaming this member would
    // change the message and not just the C++ code.
    char *location 0;
    bool *remote 0;
    bool *site 0;
    // Members are written in the order they are declared, which puts this element last. Moving it
    // changes the sequence on the wire.
    bool *kulva 0;
};

// The same two members open QZMManufacturer, which copies them instead of referring to this
// struct. A member added here has to be added there by hand, in the same place.
struct ManufacturersManager9__QZMDomainModel {
    char *guid 0;
    // Points at storage owned by whoever fills the struct, and that storage has to outlive the
    // call that sends it.
    bool *kulva 0;
};

// Extends QZMDomainModel: the base's members first, held flat.
struct ManufacturersManager9__QZMManufacturer {
    // Because the base is held flat, its elements go out before mcode and name, which is the order
    // an XML schema extension prescribes. Keep new base members above mcode.
    char *guid 0;
    // When many records are sent, this pointer needs a target for each record that carries the
    // flag, and the target must not move before the message is sent.
    bool *kulva 0;
    // This is plain text to the interface: no length or format is declared, so the serializer does
    // not check either.
    char *mcode 0;
    char *name 0;
};

// ---- exception types (read only) ----

struct ManufacturersManager5__DAOException {
    // A pointer, so an error code of 0 in the message differs from a message without a code. Check
    // it for null before reading it.
    int *errorCode 0;
    // The nested domain exception is reached by pointer and is null if the element is absent. Its
    // type is not defined in this header, only referred to.
    struct ManufacturersManager11__ZerivizavDomainException *zerivizavDomainException 0;
    // The _XML type keeps the element's content as literal XML text instead of decoding it into
    // members. Markup and escapes stay in the string, so a reader must not treat it as a plain
    // message.
    _XML Exception 0;
};

// Has the members of DAOException followed by entityId, again held flat. There is no entityType,
// so a handler written for the entity exceptions below cannot be reused here unchanged.
struct ManufacturersManager5__RelatedEntityException {
    int *errorCode 0;
    struct ManufacturersManager11__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
    // The id arrives as raw XML because its type is left open. An id of 12 reads as 12, but an id
    // with an ampersand keeps its escaped form, so unescape it before comparing it with a key.
    _XML entityId 0;
};

// Order matters when this is compared with the more specific exceptions further down: here the
// error members come first and the entity members last, while those start with entityId. The
// layouts differ, so a pointer to one must not be cast to the other.
struct ManufacturersManager5__NoSuchEntityException {
    int *errorCode 0;
    struct ManufacturersManager11__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
    _XML entityId 0;
    // Plain decoded text, unlike entityId just above it, which keeps its XML escapes.
    char *entityType 0;
};

// Member for member the same as NoSuchEntityException, but a distinct type with its own XML name.
// Code that handles both has to choose by type, since the contents do not tell an absent entity
// from a duplicate one.
struct ManufacturersManager5__EntityExistsException {
    int *errorCode 0;
    struct ManufacturersManager11__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
    _XML entityId 0;
    char *entityType 0;
};

// Package 3 has four exceptions of this same three-member shape. They are told apart by their type
// name alone, so keep their members in step when one of them changes.
struct ManufacturersManager3__UnsupportedLocaleException {
    int *errorCode 0;
    struct ManufacturersManager11__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
};

// Nothing here names the attribute concerned. Detail beyond the error code has to come from the
// nested domain exception or the literal XML.
struct ManufacturersManager3__FilteredAttributeAccessException {
    int *errorCode 0;
    struct ManufacturersManager11__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
};

// The predicate is not given as a member of its own, so a caller that wants to report it must keep
// the filter it sent.
struct ManufacturersManager3__UnsupportedPredicateException {
    int *errorCode 0;
    struct ManufacturersManager11__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
};

// Shares its layout with the other filter exceptions but not its C++ type, so an overload or
// template is needed to read them with one function.
struct ManufacturersManager3__FilterNotValidException {
    int *errorCode 0;
    struct ManufacturersManager11__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
};

// Comes from package 2, whereas the Location struct comes from package 7. The two have separate
// namespaces, and the exception does not carry the location back.
struct ManufacturersManager2__LocationException {
    int *errorCode 0;
    struct ManufacturersManager11__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
};

// Package 14 mixes two layouts: this type has only the three error members, while the entity
// exceptions of the same package begin with entityId.
struct ManufacturersManager14__ManufacturerWithRelatedPartException {
    int *errorCode 0;
    struct ManufacturersManager11__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
};

// The one type of package 4 in this header. It has the general three-member shape and so names no
// manufacturer by itself.
struct ManufacturersManager4__ManufacturerException {
    int *errorCode 0;
    struct ManufacturersManager11__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
};

// Belongs to package 10, which has its own namespace directives above. Moving the type to another
// prefix would change the namespace its members are matched in.
struct ManufacturersManager10__IllegalLegalValuesArgumentException {
    int *errorCode 0;
    struct ManufacturersManager11__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
};

// Its three members carry no job id, so the job concerned must be known from the request that
// failed.
struct ManufacturersManager13__JobException {
    int *errorCode 0;
    struct ManufacturersManager11__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
};

// In this and the following entity exceptions entityId and entityType are declared before the
// error members. An XML schema extension would put base members first, so do not reorder these to
// match NoSuchEntityException.
struct ManufacturersManager14__ManufacturerGuidNoSuchEntityException {
    _XML entityId 0;
    char *entityType 0;
    int *errorCode 0;
    // May be null even when entityId is present, because every member here has a minimum of 0.
    // Test each pointer on its own.
    struct ManufacturersManager11__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
};

// Same layout as the guid variant above. The key kind is expressed only by the type name, so a
// handler that merges the two loses the fact that entityId holds an mcode here.
struct ManufacturersManager14__ManufacturerMcodeNoSuchEntityException {
    _XML entityId 0;
    char *entityType 0;
    int *errorCode 0;
    struct ManufacturersManager11__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
};

// Concerns an attribute definition instead of a manufacturer, and so lives in package 6, but its
// members match those of the package 14 types.
struct ManufacturersManager6__AttributeDefinitionGuidNoSuchEntityException {
    _XML entityId 0;
    char *entityType 0;
    int *errorCode 0;
    struct ManufacturersManager11__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
};

// The three manufacturer duplicate exceptions, by name, mcode and guid, differ in type name only.
// Which key collided is therefore known from the type and not from any member.
struct ManufacturersManager14__ManufacturerNameEntityExistsException {
    _XML entityId 0;
    // Text given by the service. Nothing in this header limits its values, so code should not
    // assume a fixed set.
    char *entityType 0;
    int *errorCode 0;
    struct ManufacturersManager11__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
};

// entityId is literal XML here too, so matching it against the mcode that was sent needs the same
// unescaping as for the other entity exceptions.
struct ManufacturersManager14__ManufacturerMcodeEntityExistsException {
    _XML entityId 0;
    char *entityType 0;
    int *errorCode 0;
    struct ManufacturersManager11__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
};

// A record sent without a guid has a null guid member, so the only guid a caller can compare with
// is one it supplied itself.
struct ManufacturersManager14__ManufacturerGuidEntityExistsException {
    _XML entityId 0;
    char *entityType 0;
    int *errorCode 0;
    struct ManufacturersManager11__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
};

// The long name is also the XML type name. Shortening it in C++ would stop the deserializer from
// matching the type in a message.
struct ManufacturersManager6__AttributeDefinitionNameSystemEntityEntityExistsException {
    _XML entityId 0;
    char *entityType 0;
    int *errorCode 0;
    struct ManufacturersManager11__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
};

// The duplicate counterpart of AttributeDefinitionGuidNoSuchEntityException, with an identical
// layout.
struct ManufacturersManager6__AttributeDefinitionGuidEntityExistsException {
    _XML entityId 0;
    char *entityType 0;
    int *errorCode 0;
    struct ManufacturersManager11__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
};

// Has entityId but no entityType, which sets it apart from the other entity exceptions of package
// 14. A shared reader has to treat the type text as optional in code, not just as a possibly null
// member.
struct ManufacturersManager14__AliasedManufacturerException {
    _XML entityId 0;
    int *errorCode 0;
    struct ManufacturersManager11__ZerivizavDomainException *zerivizavDomainException 0;
    _XML Exception 0;
};

// ---- fault elements (DomainException and Exception come with the wire types) ----

struct _ManufacturersManager1__UnsupportedLocaleException {
    // The leading underscore of the struct name marks an XML element, while the name without it is
    // a schema type. This wrapper is the element, and its one child points at the typed content.
    struct ManufacturersManager3__UnsupportedLocaleException *UnsupportedLocaleException 0;
};

// The three levels use two namespaces. The element and its child are in that of package 1, as the
// child is a member of this struct, and the errorCode below them is in that of package 3.
struct _ManufacturersManager1__FilteredAttributeAccessException {
    struct ManufacturersManager3__FilteredAttributeAccessException *FilteredAttributeAccessException 0;
};

// The child has the same local name as the element around it, so a path to the error code contains
// that name twice.
struct _ManufacturersManager1__UnsupportedPredicateException {
    struct ManufacturersManager3__UnsupportedPredicateException *UnsupportedPredicateException 0;
};

// Reading the code takes two null checks: first the FilterNotValidException pointer, then
// errorCode inside it. An empty fault element leaves the first one null.
struct _ManufacturersManager1__FilterNotValidException {
    struct ManufacturersManager3__FilterNotValidException *FilterNotValidException 0;
};

// The content type is from package 2, so its members are matched in another namespace than those
// of the filter faults.
struct _ManufacturersManager1__LocationException {
    struct ManufacturersManager2__LocationException *LocationException 0;
};

// The operation prototypes below list only request and response, so the fault elements are kept
// apart from them. A reader learns the kind of failure from the element name.
struct _ManufacturersManager1__ManufacturerWithRelatedPartException {
    struct ManufacturersManager14__ManufacturerWithRelatedPartException *ManufacturerWithRelatedPartException 0;
};

// The child leads to the layout that starts with entityId, so besides the error code the id and
// entity type can be read through this pointer.
struct _ManufacturersManager1__ManufacturerGuidNoSuchEntityException {
    struct ManufacturersManager14__ManufacturerGuidNoSuchEntityException *ManufacturerGuidNoSuchEntityException 0;
};

// The general manufacturer failure. It exposes no entityId, so do not route it through code that
// expects the entity layout.
struct _ManufacturersManager1__ManufacturerException {
    struct ManufacturersManager4__ManufacturerException *ManufacturerException 0;
};

// Through this child entityId is available but entityType is not, as the type has no such member.
struct _ManufacturersManager1__AliasedManufacturerException {
    struct ManufacturersManager14__AliasedManufacturerException *AliasedManufacturerException 0;
};

// Separate from the guid fault, so a caller that looks up by both kinds of key has to handle two
// elements.
struct _ManufacturersManager1__ManufacturerMcodeNoSuchEntityException {
    struct ManufacturersManager14__ManufacturerMcodeNoSuchEntityException *ManufacturerMcodeNoSuchEntityException 0;
};

// Package 6 content inside a package 1 element: the wrapper's prefix says nothing about where its
// child type is declared.
struct _ManufacturersManager1__AttributeDefinitionGuidNoSuchEntityException {
    struct ManufacturersManager6__AttributeDefinitionGuidNoSuchEntityException *AttributeDefinitionGuidNoSuchEntityException 0;
};

// The list of legal values that was refused is not part of the fault, so it has to be taken from
// the request.
struct _ManufacturersManager1__IllegalLegalValuesArgumentException {
    struct ManufacturersManager10__IllegalLegalValuesArgumentException *IllegalLegalValuesArgumentException 0;
};

// Needs its own case next to the mcode and guid duplicates, since a record can collide on any of
// these keys.
struct _ManufacturersManager1__ManufacturerNameEntityExistsException {
    struct ManufacturersManager14__ManufacturerNameEntityExistsException *ManufacturerNameEntityExistsException 0;
};

// Received structures like this one are allocated by the gSOAP context. Copy what is needed before
// soap_end is called on that context.
struct _ManufacturersManager1__ManufacturerMcodeEntityExistsException {
    struct ManufacturersManager14__ManufacturerMcodeEntityExistsException *ManufacturerMcodeEntityExistsException 0;
};

// The literal XML reached through this child belongs to the context as well, so keeping just the
// pointer is not enough.
struct _ManufacturersManager1__ManufacturerGuidEntityExistsException {
    struct ManufacturersManager14__ManufacturerGuidEntityExistsException *ManufacturerGuidEntityExistsException 0;
};

// The only fault element here whose type comes from package 13.
struct _ManufacturersManager1__JobException {
    struct ManufacturersManager13__JobException *JobException 0;
};

// The member name must go on matching the long type name, because it is the name of the child
// element in the message.
struct _ManufacturersManager1__AttributeDefinitionNameSystemEntityEntityExistsException {
    struct ManufacturersManager6__AttributeDefinitionNameSystemEntityEntityExistsException *AttributeDefinitionNameSystemEntityEntityExistsException 0;
};

// Read like the guid duplicate of a manufacturer, except that entityId identifies an attribute
// definition.
struct _ManufacturersManager1__AttributeDefinitionGuidEntityExistsException {
    struct ManufacturersManager6__AttributeDefinitionGuidEntityExistsException *AttributeDefinitionGuidEntityExistsException 0;
};

// ---- message elements and operations, in the order of the service description ----

struct _ManufacturersManager1__getManufacturerAttributeDefinitions {
    // One struct serves both the Soap11 and the Soap12 prototype, so a change to it alters the
    // message of both bindings. param0 is the request descriptor, which opens each request in this
    // header.
    struct ManufacturersManager8__RequestDescriptor *param0 0;
};

struct _ManufacturersManager1__getManufacturerAttributeDefinitionsResponse {
    // The trailing underscore keeps the name clear of the C++ keyword return and is dropped in
    // XML, where the element is called return. The runtime decodes the base64, so the struct holds
    // raw bytes.
    struct xsd__base64Binary *return_ 0;
};

//gsoap ManufacturersManager15 service method-action: getManufacturerAttributeDefinitions urn:getManufacturerAttributeDefinitions
int __ManufacturersManager15__getManufacturerAttributeDefinitions(struct _ManufacturersManager1__getManufacturerAttributeDefinitions *ManufacturersManager1__getManufacturerAttributeDefinitions, struct _ManufacturersManager1__getManufacturerAttributeDefinitionsResponse *ManufacturersManager1__getManufacturerAttributeDefinitionsResponse);

//gsoap ManufacturersManager16 service method-action: getManufacturerAttributeDefinitions urn:getManufacturerAttributeDefinitions
int __ManufacturersManager16__getManufacturerAttributeDefinitions(struct _ManufacturersManager1__getManufacturerAttributeDefinitions *ManufacturersManager1__getManufacturerAttributeDefinitions, struct _ManufacturersManager1__getManufacturerAttributeDefinitionsResponse *ManufacturersManager1__getManufacturerAttributeDefinitionsResponse);

struct _ManufacturersManager1__getManufacturersByMcodes {
    // The descriptor is only pointed at. The caller owns it, and it has to stay alive until the
    // stub returns.
    struct ManufacturersManager8__RequestDescriptor *param0 0;
    // soapcpp2 recognises a repeated element by a __size member directly in front of the pointer.
    // Putting another member between the two would turn param1 into something other than a list.
    int __sizeparam1 0;
    // An array of string pointers, one for each element. For three mcodes __sizeparam1 is 3 and
    // the message holds three param1 elements in a row. With a count of 0 there is none.
    char **param1 0;
};

struct _ManufacturersManager1__getManufacturersByMcodesResponse {
    // All the manufacturers found come back as one block of bytes, not as one element for each
    // mcode, so the number of results cannot be seen from this struct.
    struct xsd__base64Binary *return_ 0;
};

//gsoap ManufacturersManager15 service method-action: getManufacturersByMcodes urn:getManufacturersByMcodes
int __ManufacturersManager15__getManufacturersByMcodes(struct _ManufacturersManager1__getManufacturersByMcodes *ManufacturersManager1__getManufacturersByMcodes, struct _ManufacturersManager1__getManufacturersByMcodesResponse *ManufacturersManager1__getManufacturersByMcodesResponse);

//gsoap ManufacturersManager16 service method-action: getManufacturersByMcodes urn:getManufacturersByMcodes
int __ManufacturersManager16__getManufacturersByMcodes(struct _ManufacturersManager1__getManufacturersByMcodes *ManufacturersManager1__getManufacturersByMcodes, struct _ManufacturersManager1__getManufacturersByMcodesResponse *ManufacturersManager1__getManufacturersByMcodesResponse);

struct _ManufacturersManager1__addQZMManufacturers {
    struct ManufacturersManager8__RequestDescriptor *param0 0;
    // Counts records, not bytes. It is an int, so a size_t from a container has to be checked
    // against the int range before it is stored.
    int __sizeparam1 0;
    // The records themselves lie side by side in one array. This differs from the string lists,
    // where the array holds pointers, so a list of record pointers cannot be passed here.
    struct ManufacturersManager9__QZMManufacturer *param1 0;
};

struct _ManufacturersManager1__addQZMManufacturersResponse {
    // A text answer, or null if the service sent no return element. Test for null before building
    // a std::string from it.
    char *return_ 0;
};

//gsoap ManufacturersManager15 service method-action: addQZMManufacturers urn:addQZMManufacturers
int __ManufacturersManager15__addQZMManufacturers(struct _ManufacturersManager1__addQZMManufacturers *ManufacturersManager1__addQZMManufacturers, struct _ManufacturersManager1__addQZMManufacturersResponse *ManufacturersManager1__addQZMManufacturersResponse);

//gsoap ManufacturersManager16 service method-action: addQZMManufacturers urn:addQZMManufacturers
int __ManufacturersManager16__addQZMManufacturers(struct _ManufacturersManager1__addQZMManufacturers *ManufacturersManager1__addQZMManufacturers, struct _ManufacturersManager1__addQZMManufacturersResponse *ManufacturersManager1__addQZMManufacturersResponse);

struct _ManufacturersManager1__lookForUpdates {
    struct ManufacturersManager8__RequestDescriptor *param0 0;
    // Belongs to param1 alone. The location in param2 is a single optional element and has no
    // count.
    int __sizeparam1 0;
    char **param1 0;
    // The location is the third parameter here but the second in lookForAllUpdates, which has no
    // list. Code copied between the two has to change the member name as well.
    struct ManufacturersManager7__Location *param2 0;
};

struct _ManufacturersManager1__lookForUpdatesResponse {
    // An absent return element gives a null pointer, so the bytes must not be read before that is
    // checked.
    struct xsd__base64Binary *return_ 0;
};

//gsoap ManufacturersManager15 service method-action: lookForUpdates urn:lookForUpdates
int __ManufacturersManager15__lookForUpdates(struct _ManufacturersManager1__lookForUpdates *ManufacturersManager1__lookForUpdates, struct _ManufacturersManager1__lookForUpdatesResponse *ManufacturersManager1__lookForUpdatesResponse);

//gsoap ManufacturersManager16 service method-action: lookForUpdates urn:lookForUpdates
int __ManufacturersManager16__lookForUpdates(struct _ManufacturersManager1__lookForUpdates *ManufacturersManager1__lookForUpdates, struct _ManufacturersManager1__lookForUpdatesResponse *ManufacturersManager1__lookForUpdatesResponse);

struct _ManufacturersManager1__removeManufacturers {
    struct ManufacturersManager8__RequestDescriptor *param0 0;
    int __sizeparam1 0;
    // The message does not say which kind of key these strings are. removeManufacturersByGuid has
    // exactly the same layout, so a list passed to the wrong operation still compiles.
    char **param1 0;
};

struct _ManufacturersManager1__removeManufacturersResponse {
    // A single text for the whole list: the struct has no place for a result for each removed
    // entry.
    char *return_ 0;
};

//gsoap ManufacturersManager15 service method-action: removeManufacturers urn:removeManufacturers
int __ManufacturersManager15__removeManufacturers(struct _ManufacturersManager1__removeManufacturers *ManufacturersManager1__removeManufacturers, struct _ManufacturersManager1__removeManufacturersResponse *ManufacturersManager1__removeManufacturersResponse);

//gsoap ManufacturersManager16 service method-action: removeManufacturers urn:removeManufacturers
int __ManufacturersManager16__removeManufacturers(struct _ManufacturersManager1__removeManufacturers *ManufacturersManager1__removeManufacturers, struct _ManufacturersManager1__removeManufacturersResponse *ManufacturersManager1__removeManufacturersResponse);

struct _ManufacturersManager1__importManufacturers {
    struct ManufacturersManager8__RequestDescriptor *param0 0;
    // The caller supplies raw bytes and the runtime encodes them. Base64 turns 3 bytes into 4
    // characters, so a 3,000 byte import takes 4,000 characters in the message. Encoding the data
    // beforehand would encode it twice.
    struct xsd__base64Binary *param1 0;
};

struct _ManufacturersManager1__importManufacturersResponse {
    // Binary, unlike the answers of the add, update, remove and delete operations, which are text.
    // A text reader shared by those cannot be used for this one.
    struct xsd__base64Binary *return_ 0;
};

//gsoap ManufacturersManager15 service method-action: importManufacturers urn:importManufacturers
int __ManufacturersManager15__importManufacturers(struct _ManufacturersManager1__importManufacturers *ManufacturersManager1__importManufacturers, struct _ManufacturersManager1__importManufacturersResponse *ManufacturersManager1__importManufacturersResponse);

//gsoap ManufacturersManager16 service method-action: importManufacturers urn:importManufacturers
int __ManufacturersManager16__importManufacturers(struct _ManufacturersManager1__importManufacturers *ManufacturersManager1__importManufacturers, struct _ManufacturersManager1__importManufacturersResponse *ManufacturersManager1__importManufacturersResponse);

struct _ManufacturersManager1__getManufacturerMetadata {
    struct ManufacturersManager8__RequestDescriptor *param0 0;
    // A single string without a count, so one request asks about one item. Several items need
    // several calls.
    char *param1 0;
};

struct _ManufacturersManager1__getManufacturerMetadataResponse {
    // The format of the bytes is not declared in this interface, so the compiler cannot notice
    // when it changes.
    struct xsd__base64Binary *return_ 0;
};

//gsoap ManufacturersManager15 service method-action: getManufacturerMetadata urn:getManufacturerMetadata
int __ManufacturersManager15__getManufacturerMetadata(struct _ManufacturersManager1__getManufacturerMetadata *ManufacturersManager1__getManufacturerMetadata, struct _ManufacturersManager1__getManufacturerMetadataResponse *ManufacturersManager1__getManufacturerMetadataResponse);

//gsoap ManufacturersManager16 service method-action: getManufacturerMetadata urn:getManufacturerMetadata
int __ManufacturersManager16__getManufacturerMetadata(struct _ManufacturersManager1__getManufacturerMetadata *ManufacturersManager1__getManufacturerMetadata, struct _ManufacturersManager1__getManufacturerMetadataResponse *ManufacturersManager1__getManufacturerMetadataResponse);

struct _ManufacturersManager1__updateManufacturerAttributeDefinitions {
    struct ManufacturersManager8__RequestDescriptor *param0 0;
    // One block carries all the definitions, while deleteManufacturerAttributeDefinitions takes a
    // counted list of strings.
    struct xsd__base64Binary *param1 0;
};

struct _ManufacturersManager1__updateManufacturerAttributeDefinitionsResponse {
    // Null and an empty string are different answers: the first means no return element, the
    // second an element without content.
    char *return_ 0;
};

//gsoap ManufacturersManager15 service method-action: updateManufacturerAttributeDefinitions urn:updateManufacturerAttributeDefinitions
int __ManufacturersManager15__updateManufacturerAttributeDefinitions(struct _ManufacturersManager1__updateManufacturerAttributeDefinitions *ManufacturersManager1__updateManufacturerAttributeDefinitions, struct _ManufacturersManager1__updateManufacturerAttributeDefinitionsResponse *ManufacturersManager1__updateManufacturerAttributeDefinitionsResponse);

//gsoap ManufacturersManager16 service method-action: updateManufacturerAttributeDefinitions urn:updateManufacturerAttributeDefinitions
int __ManufacturersManager16__updateManufacturerAttributeDefinitions(struct _ManufacturersManager1__updateManufacturerAttributeDefinitions *ManufacturersManager1__updateManufacturerAttributeDefinitions, struct _ManufacturersManager1__updateManufacturerAttributeDefinitionsResponse *ManufacturersManager1__updateManufacturerAttributeDefinitionsResponse);

struct _ManufacturersManager1__checkExistence {
    struct ManufacturersManager8__RequestDescriptor *param0 0;
    // This count covers the request. The response has its own __sizereturn_, and the interface
    // does not force the two to be equal.
    int __sizeparam1 0;
    // Takes plain strings, whereas the operation of the same name in the manufacturer-aliases
    // service is called with whole records.
    char **param1 0;
};

struct _ManufacturersManager1__checkExistenceResponse {
    // Makes return_ a list of flags. Without this member the same bool pointer would mean one
    // optional flag, as kulva does in the records.
    int __sizereturn_ 0;
    // The flags lie side by side and carry no key. Before pairing them with the strings by
    // position, compare the two counts: 3 strings and 2 flags would leave the last string without
    // an answer.
    bool *return_ 0;
};

//gsoap ManufacturersManager15 service method-action: checkExistence urn:checkExistence
int __ManufacturersManager15__checkExistence(struct _ManufacturersManager1__checkExistence *ManufacturersManager1__checkExistence, struct _ManufacturersManager1__checkExistenceResponse *ManufacturersManager1__checkExistenceResponse);

//gsoap ManufacturersManager16 service method-action: checkExistence urn:checkExistence
int __ManufacturersManager16__checkExistence(struct _ManufacturersManager1__checkExistence *ManufacturersManager1__checkExistence, struct _ManufacturersManager1__checkExistenceResponse *ManufacturersManager1__checkExistenceResponse);

struct _ManufacturersManager1__removeManufacturersByGuid {
    struct ManufacturersManager8__RequestDescriptor *param0 0;
    // With a count of 0 no param1 element is sent, and the request then holds at most the
    // descriptor.
    int __sizeparam1 0;
    // Guids are passed as ordinary strings, and the serializer does not check their form.
    char **param1 0;
};

struct _ManufacturersManager1__removeManufacturersByGuidResponse {
    char *return_ 0;
};

//gsoap ManufacturersManager15 service method-action: removeManufacturersByGuid urn:removeManufacturersByGuid
int __ManufacturersManager15__removeManufacturersByGuid(struct _ManufacturersManager1__removeManufacturersByGuid *ManufacturersManager1__removeManufacturersByGuid, struct _ManufacturersManager1__removeManufacturersByGuidResponse *ManufacturersManager1__removeManufacturersByGuidResponse);

//gsoap ManufacturersManager16 service method-action: removeManufacturersByGuid urn:removeManufacturersByGuid
int __ManufacturersManager16__removeManufacturersByGuid(struct _ManufacturersManager1__removeManufacturersByGuid *ManufacturersManager1__removeManufacturersByGuid, struct _ManufacturersManager1__removeManufacturersByGuidResponse *ManufacturersManager1__removeManufacturersByGuidResponse);

struct _ManufacturersManager1__getManufacturersByMcodeFromLocation {
    struct ManufacturersManager8__RequestDescriptor *param0 0;
    int __sizeparam1 0;
    char **param1 0;
    // Holds one location for the whole list. Mcodes to be read from two locations need two
    // requests.
    struct ManufacturersManager7__Location *param2 0;
};

struct _ManufacturersManager1__getManufacturersByMcodeFromLocationResponse {
    // Same answer type as getManufacturersByMcodes, which sends the same list without a location.
    struct xsd__base64Binary *return_ 0;
};

//gsoap ManufacturersManager15 service method-action: getManufacturersByMcodeFromLocation urn:getManufacturersByMcodeFromLocation
int __ManufacturersManager15__getManufacturersByMcodeFromLocation(struct _ManufacturersManager1__getManufacturersByMcodeFromLocation *ManufacturersManager1__getManufacturersByMcodeFromLocation, struct _ManufacturersManager1__getManufacturersByMcodeFromLocationResponse *ManufacturersManager1__getManufacturersByMcodeFromLocationResponse);

//gsoap ManufacturersManager16 service method-action: getManufacturersByMcodeFromLocation urn:getManufacturersByMcodeFromLocation
int __ManufacturersManager16__getManufacturersByMcodeFromLocation(struct _ManufacturersManager1__getManufacturersByMcodeFromLocation *ManufacturersManager1__getManufacturersByMcodeFromLocation, struct _ManufacturersManager1__getManufacturersByMcodeFromLocationResponse *ManufacturersManager1__getManufacturersByMcodeFromLocationResponse);

struct _ManufacturersManager1__updateManufacturers {
    struct ManufacturersManager8__RequestDescriptor *param0 0;
    // Carries the manufacturers as one encoded block. updateQZMManufacturers does the similar job
    // with typed records, so the two requests are not interchangeable.
    struct xsd__base64Binary *param1 0;
};

struct _ManufacturersManager1__updateManufacturersResponse {
    char *return_ 0;
};

//gsoap ManufacturersManager15 service method-action: updateManufacturers urn:updateManufacturers
int __ManufacturersManager15__updateManufacturers(struct _ManufacturersManager1__updateManufacturers *ManufacturersManager1__updateManufacturers, struct _ManufacturersManager1__updateManufacturersResponse *ManufacturersManager1__updateManufacturersResponse);

//gsoap ManufacturersManager16 service method-action: updateManufacturers urn:updateManufacturers
int __ManufacturersManager16__updateManufacturers(struct _ManufacturersManager1__updateManufacturers *ManufacturersManager1__updateManufacturers, struct _ManufacturersManager1__updateManufacturersResponse *ManufacturersManager1__updateManufacturersResponse);

struct _ManufacturersManager1__findManufacturers {
    struct ManufacturersManager8__RequestDescriptor *param0 0;
    // The search input is binary as far as this interface goes, so a malformed filter is not
    // caught by the serializer.
    struct xsd__base64Binary *param1 0;
};

struct _ManufacturersManager1__findManufacturersResponse {
    // Input and output have the same C++ type, so take care not to mix up the two blocks when
    // passing them on.
    struct xsd__base64Binary *return_ 0;
};

//gsoap ManufacturersManager15 service method-action: findManufacturers urn:findManufacturers
int __ManufacturersManager15__findManufacturers(struct _ManufacturersManager1__findManufacturers *ManufacturersManager1__findManufacturers, struct _ManufacturersManager1__findManufacturersResponse *ManufacturersManager1__findManufacturersResponse);

//gsoap ManufacturersManager16 service method-action: findManufacturers urn:findManufacturers
int __ManufacturersManager16__findManufacturers(struct _ManufacturersManager1__findManufacturers *ManufacturersManager1__findManufacturers, struct _ManufacturersManager1__findManufacturersResponse *ManufacturersManager1__findManufacturersResponse);

struct _ManufacturersManager1__addManufacturers {
    struct ManufacturersManager8__RequestDescriptor *param0 0;
    // A null pointer leaves param1 out without any local error, because its minimum is 0. A caller
    // that needs data to be sent must check for it first.
    struct xsd__base64Binary *param1 0;
};

struct _ManufacturersManager1__addManufacturersResponse {
    // Text only: the answer has no typed list of the entries that were added.
    char *return_ 0;
};

//gsoap ManufacturersManager15 service method-action: addManufacturers urn:addManufacturers
int __ManufacturersManager15__addManufacturers(struct _ManufacturersManager1__addManufacturers *ManufacturersManager1__addManufacturers, struct _ManufacturersManager1__addManufacturersResponse *ManufacturersManager1__addManufacturersResponse);

//gsoap ManufacturersManager16 service method-action: addManufacturers urn:addManufacturers
int __ManufacturersManager16__addManufacturers(struct _ManufacturersManager1__addManufacturers *ManufacturersManager1__addManufacturers, struct _ManufacturersManager1__addManufacturersResponse *ManufacturersManager1__addManufacturersResponse);

// param2 is literal XML, sent as it stands (not escaped). Nothing in the
// library calls this operation; a caller would have to hand it well-formed,
// trusted XML.
struct _ManufacturersManager1__addManufacturerMangemenetJob {
    // The operation's spelling is part of the message, since the struct name becomes the element
    // name and the action repeats it. deleteManufacturerManagementJob is spelled differently, so
    // do not align one name with the other.
    struct ManufacturersManager8__RequestDescriptor *param0 0;
    char *param1 0;
    // Counts separate pieces of XML and not characters. Two pieces give two param2 elements, each
    // with its own content.
    int __sizeparam2 0;
    _XML *param2 0;
    // param3 to param6 are strings of the same type with no telling names, so swapping two of them
    // compiles and changes the meaning of the request.
    char *param3 0;
    char *param4 0;
    char *param5 0;
    char *param6 0;
};

struct _ManufacturersManager1__addManufacturerMangemenetJobResponse {
    char *return_ 0;
};

//gsoap ManufacturersManager15 service method-action: addManufacturerMangemenetJob urn:addManufacturerMangemenetJob
int __ManufacturersManager15__addManufacturerMangemenetJob(struct _ManufacturersManager1__addManufacturerMangemenetJob *ManufacturersManager1__addManufacturerMangemenetJob, struct _ManufacturersManager1__addManufacturerMangemenetJobResponse *ManufacturersManager1__addManufacturerMangemenetJobResponse);

//gsoap ManufacturersManager16 service method-action: addManufacturerMangemenetJob urn:addManufacturerMangemenetJob
int __ManufacturersManager16__addManufacturerMangemenetJob(struct _ManufacturersManager1__addManufacturerMangemenetJob *ManufacturersManager1__addManufacturerMangemenetJob, struct _ManufacturersManager1__addManufacturerMangemenetJobResponse *ManufacturersManager1__addManufacturerMangemenetJobResponse);

struct _ManufacturersManager1__getAllManufacturersFromLocation {
    struct ManufacturersManager8__RequestDescriptor *param0 0;
    // With no list in front of it, the location is param1 here, while
    // getManufacturersByMcodeFromLocation has it as param2.
    struct ManufacturersManager7__Location *param1 0;
};

struct _ManufacturersManager1__getAllManufacturersFromLocationResponse {
    // One block for the complete set. Nothing in the pair of messages allows paging, so the whole
    // answer is in memory at once.
    struct xsd__base64Binary *return_ 0;
};

//gsoap ManufacturersManager15 service method-action: getAllManufacturersFromLocation urn:getAllManufacturersFromLocation
int __ManufacturersManager15__getAllManufacturersFromLocation(struct _ManufacturersManager1__getAllManufacturersFromLocation *ManufacturersManager1__getAllManufacturersFromLocation, struct _ManufacturersManager1__getAllManufacturersFromLocationResponse *ManufacturersManager1__getAllManufacturersFromLocationResponse);

//gsoap ManufacturersManager16 service method-action: getAllManufacturersFromLocation urn:getAllManufacturersFromLocation
int __ManufacturersManager16__getAllManufacturersFromLocation(struct _ManufacturersManager1__getAllManufacturersFromLocation *ManufacturersManager1__getAllManufacturersFromLocation, struct _ManufacturersManager1__getAllManufacturersFromLocationResponse *ManufacturersManager1__getAllManufacturersFromLocationResponse);

struct _ManufacturersManager1__getAllManufacturers {
    // The descriptor is the whole request: there is no parameter that could narrow the result.
    struct ManufacturersManager8__RequestDescriptor *param0 0;
};

struct _ManufacturersManager1__getAllManufacturersResponse {
    // Binary, in contrast to getAllManufacturersAsShortString, which returns a counted list of
    // texts.
    struct xsd__base64Binary *return_ 0;
};

//gsoap ManufacturersManager15 service method-action: getAllManufacturers urn:getAllManufacturers
int __ManufacturersManager15__getAllManufacturers(struct _ManufacturersManager1__getAllManufacturers *ManufacturersManager1__getAllManufacturers, struct _ManufacturersManager1__getAllManufacturersResponse *ManufacturersManager1__getAllManufacturersResponse);

//gsoap ManufacturersManager16 service method-action: getAllManufacturers urn:getAllManufacturers
int __ManufacturersManager16__getAllManufacturers(struct _ManufacturersManager1__getAllManufacturers *ManufacturersManager1__getAllManufacturers, struct _ManufacturersManager1__getAllManufacturersResponse *ManufacturersManager1__getAllManufacturersResponse);

struct _ManufacturersManager1__updateQZMManufacturers {
    struct ManufacturersManager8__RequestDescriptor *param0 0;
    // Has to match the number of records really present in param1, as the serializer reads that
    // many and cannot check the array's length.
    int __sizeparam1 0;
    // Uses the same record type as addQZMManufacturers, so a member added to QZMManufacturer shows
    // up in both requests.
    struct ManufacturersManager9__QZMManufacturer *param1 0;
};

struct _ManufacturersManager1__updateQZMManufacturersResponse {
    char *return_ 0;
};

//gsoap ManufacturersManager15 service method-action: updateQZMManufacturers urn:updateQZMManufacturers
int __ManufacturersManager15__updateQZMManufacturers(struct _ManufacturersManager1__updateQZMManufacturers *ManufacturersManager1__updateQZMManufacturers, struct _ManufacturersManager1__updateQZMManufacturersResponse *ManufacturersManager1__updateQZMManufacturersResponse);

//gsoap ManufacturersManager16 service method-action: updateQZMManufacturers urn:updateQZMManufacturers
int __ManufacturersManager16__updateQZMManufacturers(struct _ManufacturersManager1__updateQZMManufacturers *ManufacturersManager1__updateQZMManufacturers, struct _ManufacturersManager1__updateQZMManufacturersResponse *ManufacturersManager1__updateQZMManufacturersResponse);

struct _ManufacturersManager1__updateManufacturerAttribute {
    struct ManufacturersManager8__RequestDescriptor *param0 0;
    // Differs from updateManufacturerAttributeDefinitions in name only, not in layout. The
    // compiler separates them by struct type, but not the bytes put into them.
    struct xsd__base64Binary *param1 0;
};

struct _ManufacturersManager1__updateManufacturerAttributeResponse {
    char *return_ 0;
};

//gsoap ManufacturersManager15 service method-action: updateManufacturerAttribute urn:updateManufacturerAttribute
int __ManufacturersManager15__updateManufacturerAttribute(struct _ManufacturersManager1__updateManufacturerAttribute *ManufacturersManager1__updateManufacturerAttribute, struct _ManufacturersManager1__updateManufacturerAttributeResponse *ManufacturersManager1__updateManufacturerAttributeResponse);

//gsoap ManufacturersManager16 service method-action: updateManufacturerAttribute urn:updateManufacturerAttribute
int __ManufacturersManager16__updateManufacturerAttribute(struct _ManufacturersManager1__updateManufacturerAttribute *ManufacturersManager1__updateManufacturerAttribute, struct _ManufacturersManager1__updateManufacturerAttributeResponse *ManufacturersManager1__updateManufacturerAttributeResponse);

struct _ManufacturersManager1__getAllManufacturersAsShortString {
    // An absent descriptor would leave this request element empty, as it has no other member.
    struct ManufacturersManager8__RequestDescriptor *param0 0;
};

struct _ManufacturersManager1__getAllManufacturersAsShortStringResponse {
    // Set by the deserializer to the number of return elements received. It is 0 for an empty
    // answer, so loop by this count and not until a null pointer.
    int __sizereturn_ 0;
    // Both the array and the strings belong to the gSOAP context, so copy the texts themselves and
    // not just the pointers.
    char **return_ 0;
};

//gsoap ManufacturersManager15 service method-action: getAllManufacturersAsShortString urn:getAllManufacturersAsShortString
int __ManufacturersManager15__getAllManufacturersAsShortString(struct _ManufacturersManager1__getAllManufacturersAsShortString *ManufacturersManager1__getAllManufacturersAsShortString, struct _ManufacturersManager1__getAllManufacturersAsShortStringResponse *ManufacturersManager1__getAllManufacturersAsShortStringResponse);

//gsoap ManufacturersManager16 service method-action: getAllManufacturersAsShortString urn:getAllManufacturersAsShortString
int __ManufacturersManager16__getAllManufacturersAsShortString(struct _ManufacturersManager1__getAllManufacturersAsShortString *ManufacturersManager1__getAllManufacturersAsShortString, struct _ManufacturersManager1__getAllManufacturersAsShortStringResponse *ManufacturersManager1__getAllManufacturersAsShortStringResponse);

struct _ManufacturersManager1__lookForAllUpdates {
    struct ManufacturersManager8__RequestDescriptor *param0 0;
    // Takes the place that the list has in lookForUpdates, because this request names no
    // individual entries.
    struct ManufacturersManager7__Location *param1 0;
};

struct _ManufacturersManager1__lookForAllUpdatesResponse {
    struct xsd__base64Binary *return_ 0;
};

//gsoap ManufacturersManager15 service method-action: lookForAllUpdates urn:lookForAllUpdates
int __ManufacturersManager15__lookForAllUpdates(struct _ManufacturersManager1__lookForAllUpdates *ManufacturersManager1__lookForAllUpdates, struct _ManufacturersManager1__lookForAllUpdatesResponse *ManufacturersManager1__lookForAllUpdatesResponse);

//gsoap ManufacturersManager16 service method-action: lookForAllUpdates urn:lookForAllUpdates
int __ManufacturersManager16__lookForAllUpdates(struct _ManufacturersManager1__lookForAllUpdates *ManufacturersManager1__lookForAllUpdates, struct _ManufacturersManager1__lookForAllUpdatesResponse *ManufacturersManager1__lookForAllUpdatesResponse);

struct _ManufacturersManager1__deleteManufacturerSystemAttribute {
    struct ManufacturersManager8__RequestDescriptor *param0 0;
    // Identifies one attribute by a single string. deleteManufacturerUserAttribute has the same
    // layout, so only the choice of operation separates system attributes from user attributes.
    char *param1 0;
};

struct _ManufacturersManager1__deleteManufacturerSystemAttributeResponse {
    char *return_ 0;
};

//gsoap ManufacturersManager15 service method-action: deleteManufacturerSystemAttribute urn:deleteManufacturerSystemAttribute
int __ManufacturersManager15__deleteManufacturerSystemAttribute(struct _ManufacturersManager1__deleteManufacturerSystemAttribute *ManufacturersManager1__deleteManufacturerSystemAttribute, struct _ManufacturersManager1__deleteManufacturerSystemAttributeResponse *ManufacturersManager1__deleteManufacturerSystemAttributeResponse);

//gsoap ManufacturersManager16 service method-action: deleteManufacturerSystemAttribute urn:deleteManufacturerSystemAttribute
int __ManufacturersManager16__deleteManufacturerSystemAttribute(struct _ManufacturersManager1__deleteManufacturerSystemAttribute *ManufacturersManager1__deleteManufacturerSystemAttribute, struct _ManufacturersManager1__deleteManufacturerSystemAttributeResponse *ManufacturersManager1__deleteManufacturerSystemAttributeResponse);

struct _ManufacturersManager1__deleteManufacturerAttributeDefinitions {
    struct ManufacturersManager8__RequestDescriptor *param0 0;
    // The only counted list among the delete operations. The others take one string in param1 and
    // need one call for each item.
    int __sizeparam1 0;
    // Holds a pointer to pointers, so a single string has to be wrapped in an array of one with a
    // count of 1.
    char **param1 0;
};

struct _ManufacturersManager1__deleteManufacturerAttributeDefinitionsResponse {
    char *return_ 0;
};

//gsoap ManufacturersManager15 service method-action: deleteManufacturerAttributeDefinitions urn:deleteManufacturerAttributeDefinitions
int __ManufacturersManager15__deleteManufacturerAttributeDefinitions(struct _ManufacturersManager1__deleteManufacturerAttributeDefinitions *ManufacturersManager1__deleteManufacturerAttributeDefinitions, struct _ManufacturersManager1__deleteManufacturerAttributeDefinitionsResponse *ManufacturersManager1__deleteManufacturerAttributeDefinitionsResponse);

//gsoap ManufacturersManager16 service method-action: deleteManufacturerAttributeDefinitions urn:deleteManufacturerAttributeDefinitions
int __ManufacturersManager16__deleteManufacturerAttributeDefinitions(struct _ManufacturersManager1__deleteManufacturerAttributeDefinitions *ManufacturersManager1__deleteManufacturerAttributeDefinitions, struct _ManufacturersManager1__deleteManufacturerAttributeDefinitionsResponse *ManufacturersManager1__deleteManufacturerAttributeDefinitionsResponse);

struct _ManufacturersManager1__getManufacturersByGUID {
    struct ManufacturersManager8__RequestDescriptor *param0 0;
    // The same list layout as in getManufacturersByMcodes. The kind of key is expressed by the
    // operation name only, so filling it with mcodes would compile.
    int __sizeparam1 0;
    char **param1 0;
};

struct _ManufacturersManager1__getManufacturersByGUIDResponse {
    // The block has no link to the order of the guids sent, so any matching has to use the decoded
    // content.
    struct xsd__base64Binary *return_ 0;
};

//gsoap ManufacturersManager15 service method-action: getManufacturersByGUID urn:getManufacturersByGUID
int __ManufacturersManager15__getManufacturersByGUID(struct _ManufacturersManager1__getManufacturersByGUID *ManufacturersManager1__getManufacturersByGUID, struct _ManufacturersManager1__getManufacturersByGUIDResponse *ManufacturersManager1__getManufacturersByGUIDResponse);

//gsoap ManufacturersManager16 service method-action: getManufacturersByGUID urn:getManufacturersByGUID
int __ManufacturersManager16__getManufacturersByGUID(struct _ManufacturersManager1__getManufacturersByGUID *ManufacturersManager1__getManufacturersByGUID, struct _ManufacturersManager1__getManufacturersByGUIDResponse *ManufacturersManager1__getManufacturersByGUIDResponse);

struct _ManufacturersManager1__getUserAttributes {
    struct ManufacturersManager8__RequestDescriptor *param0 0;
    // This query takes a binary block as input, unlike getManufacturerMetadata, whose parameter is
    // a plain string.
    struct xsd__base64Binary *param1 0;
};

struct _ManufacturersManager1__getUserAttributesResponse {
    // Null if the element is missing, which should be kept apart from a block that was received
    // but decodes to no entries.
    struct xsd__base64Binary *return_ 0;
};

//gsoap ManufacturersManager15 service method-action: getUserAttributes urn:getUserAttributes
int __ManufacturersManager15__getUserAttributes(struct _ManufacturersManager1__getUserAttributes *ManufacturersManager1__getUserAttributes, struct _ManufacturersManager1__getUserAttributesResponse *ManufacturersManager1__getUserAttributesResponse);

//gsoap ManufacturersManager16 service method-action: getUserAttributes urn:getUserAttributes
int __ManufacturersManager16__getUserAttributes(struct _ManufacturersManager1__getUserAttributes *ManufacturersManager1__getUserAttributes, struct _ManufacturersManager1__getUserAttributesResponse *ManufacturersManager1__getUserAttributesResponse);

struct _ManufacturersManager1__deleteManufacturerManagementJob {
    struct ManufacturersManager8__RequestDescriptor *param0 0;
    // One string selects the job. It is not declared as a number, so leading zeros and letters
    // survive the call.
    char *param1 0;
};

struct _ManufacturersManager1__deleteManufacturerManagementJobResponse {
    char *return_ 0;
};

//gsoap ManufacturersManager15 service method-action: deleteManufacturerManagementJob urn:deleteManufacturerManagementJob
int __ManufacturersManager15__deleteManufacturerManagementJob(struct _ManufacturersManager1__deleteManufacturerManagementJob *ManufacturersManager1__deleteManufacturerManagementJob, struct _ManufacturersManager1__deleteManufacturerManagementJobResponse *ManufacturersManager1__deleteManufacturerManagementJobResponse);

//gsoap ManufacturersManager16 service method-action: deleteManufacturerManagementJob urn:deleteManufacturerManagementJob
int __ManufacturersManager16__deleteManufacturerManagementJob(struct _ManufacturersManager1__deleteManufacturerManagementJob *ManufacturersManager1__deleteManufacturerManagementJob, struct _ManufacturersManager1__deleteManufacturerManagementJobResponse *ManufacturersManager1__deleteManufacturerManagementJobResponse);

struct _ManufacturersManager1__addManufacturerAttribute {
    struct ManufacturersManager8__RequestDescriptor *param0 0;
    // Shares its layout with addManufacturerAttributeDefinition near the end of this header. An
    // attribute and its definition are thus both opaque blocks, and a mix-up is not seen by the
    // compiler.
    struct xsd__base64Binary *param1 0;
};

struct _ManufacturersManager1__addManufacturerAttributeResponse {
    // The context owns this text, so it is gone after soap_end.
    char *return_ 0;
};

//gsoap ManufacturersManager15 service method-action: addManufacturerAttribute urn:addManufacturerAttribute
int __ManufacturersManager15__addManufacturerAttribute(struct _ManufacturersManager1__addManufacturerAttribute *ManufacturersManager1__addManufacturerAttribute, struct _ManufacturersManager1__addManufacturerAttributeResponse *ManufacturersManager1__addManufacturerAttributeResponse);

//gsoap ManufacturersManager16 service method-action: addManufacturerAttribute urn:addManufacturerAttribute
int __ManufacturersManager16__addManufacturerAttribute(struct _ManufacturersManager1__addManufacturerAttribute *ManufacturersManager1__addManufacturerAttribute, struct _ManufacturersManager1__addManufacturerAttributeResponse *ManufacturersManager1__addManufacturerAttributeResponse);

struct _ManufacturersManager1__updateAllFromLocation {
    struct ManufacturersManager8__RequestDescriptor *param0 0;
    // The single location is the only thing that limits this update. With a null pointer the
    // element is left out and the request no longer says where to update from.
    struct ManufacturersManager7__Location *param1 0;
};

struct _ManufacturersManager1__updateAllFromLocationResponse {
    // Gives no count of the changed entries as a separate member, just the text.
    char *return_ 0;
};

//gsoap ManufacturersManager15 service method-action: updateAllFromLocation urn:updateAllFromLocation
int __ManufacturersManager15__updateAllFromLocation(struct _ManufacturersManager1__updateAllFromLocation *ManufacturersManager1__updateAllFromLocation, struct _ManufacturersManager1__updateAllFromLocationResponse *ManufacturersManager1__updateAllFromLocationResponse);

//gsoap ManufacturersManager16 service method-action: updateAllFromLocation urn:updateAllFromLocation
int __ManufacturersManager16__updateAllFromLocation(struct _ManufacturersManager1__updateAllFromLocation *ManufacturersManager1__updateAllFromLocation, struct _ManufacturersManager1__updateAllFromLocationResponse *ManufacturersManager1__updateAllFromLocationResponse);

struct _ManufacturersManager1__updateFromLocation {
    struct ManufacturersManager8__RequestDescriptor *param0 0;
    // Belongs to the list that follows it. The location behind the list does not affect this
    // number.
    int __sizeparam1 0;
    char **param1 0;
    // Placed after the list, as in lookForUpdates, so the same filling code can serve both apart
    // from the request type.
    struct ManufacturersManager7__Location *param2 0;
};

struct _ManufacturersManager1__updateFromLocationResponse {
    char *return_ 0;
};

//gsoap ManufacturersManager15 service method-action: updateFromLocation urn:updateFromLocation
int __ManufacturersManager15__updateFromLocation(struct _ManufacturersManager1__updateFromLocation *ManufacturersManager1__updateFromLocation, struct _ManufacturersManager1__updateFromLocationResponse *ManufacturersManager1__updateFromLocationResponse);

//gsoap ManufacturersManager16 service method-action: updateFromLocation urn:updateFromLocation
int __ManufacturersManager16__updateFromLocation(struct _ManufacturersManager1__updateFromLocation *ManufacturersManager1__updateFromLocation, struct _ManufacturersManager1__updateFromLocationResponse *ManufacturersManager1__updateFromLocationResponse);

struct _ManufacturersManager1__getAllManufacturersDetailsAsShortString {
    // The same request shape as getAllManufacturersAsShortString, and the response shapes match as
    // well. One templated caller can handle both if it is given the right types.
    struct ManufacturersManager8__RequestDescriptor *param0 0;
};

struct _ManufacturersManager1__getAllManufacturersDetailsAsShortStringResponse {
    // Must stay directly before return_ and keep the name built from it, trailing underscore
    // included, for the two to form a list.
    int __sizereturn_ 0;
    char **return_ 0;
};

//gsoap ManufacturersManager15 service method-action: getAllManufacturersDetailsAsShortString urn:getAllManufacturersDetailsAsShortString
int __ManufacturersManager15__getAllManufacturersDetailsAsShortString(struct _ManufacturersManager1__getAllManufacturersDetailsAsShortString *ManufacturersManager1__getAllManufacturersDetailsAsShortString, struct _ManufacturersManager1__getAllManufacturersDetailsAsShortStringResponse *ManufacturersManager1__getAllManufacturersDetailsAsShortStringResponse);

//gsoap ManufacturersManager16 service method-action: getAllManufacturersDetailsAsShortString urn:getAllManufacturersDetailsAsShortString
int __ManufacturersManager16__getAllManufacturersDetailsAsShortString(struct _ManufacturersManager1__getAllManufacturersDetailsAsShortString *ManufacturersManager1__getAllManufacturersDetailsAsShortString, struct _ManufacturersManager1__getAllManufacturersDetailsAsShortStringResponse *ManufacturersManager1__getAllManufacturersDetailsAsShortStringResponse);

struct _ManufacturersManager1__deleteManufacturerUserAttribute {
    struct ManufacturersManager8__RequestDescriptor *param0 0;
    // A null string leaves the element out and still produces a request, so a caller should reject
    // a missing attribute name before the call.
    char *param1 0;
};

struct _ManufacturersManager1__deleteManufacturerUserAttributeResponse {
    char *return_ 0;
};

//gsoap ManufacturersManager15 service method-action: deleteManufacturerUserAttribute urn:deleteManufacturerUserAttribute
int __ManufacturersManager15__deleteManufacturerUserAttribute(struct _ManufacturersManager1__deleteManufacturerUserAttribute *ManufacturersManager1__deleteManufacturerUserAttribute, struct _ManufacturersManager1__deleteManufacturerUserAttributeResponse *ManufacturersManager1__deleteManufacturerUserAttributeResponse);

//gsoap ManufacturersManager16 service method-action: deleteManufacturerUserAttribute urn:deleteManufacturerUserAttribute
int __ManufacturersManager16__deleteManufacturerUserAttribute(struct _ManufacturersManager1__deleteManufacturerUserAttribute *ManufacturersManager1__deleteManufacturerUserAttribute, struct _ManufacturersManager1__deleteManufacturerUserAttributeResponse *ManufacturersManager1__deleteManufacturerUserAttributeResponse);

struct _ManufacturersManager1__addManufacturerAttributeDefinition {
    struct ManufacturersManager8__RequestDescriptor *param0 0;
    // Raw bytes, encoded by the runtime when the message is written. The buffer behind them has to
    // stay unchanged until the stub returns.
    struct xsd__base64Binary *param1 0;
};

struct _ManufacturersManager1__addManufacturerAttributeDefinitionResponse {
    // Read the text only after the stub has returned SOAP_OK. On failure the information is in the
    // context's fault instead.
    char *return_ 0;
};

//gsoap ManufacturersManager15 service method-action: addManufacturerAttributeDefinition urn:addManufacturerAttributeDefinition
int __ManufacturersManager15__addManufacturerAttributeDefinition(struct _ManufacturersManager1__addManufacturerAttributeDefinition *ManufacturersManager1__addManufacturerAttributeDefinition, struct _ManufacturersManager1__addManufacturerAttributeDefinitionResponse *ManufacturersManager1__addManufacturerAttributeDefinitionResponse);

//gsoap ManufacturersManager16 service method-action: addManufacturerAttributeDefinition urn:addManufacturerAttributeDefinition
int __ManufacturersManager16__addManufacturerAttributeDefinition(struct _ManufacturersManager1__addManufacturerAttributeDefinition *ManufacturersManager1__addManufacturerAttributeDefinition, struct _ManufacturersManager1__addManufacturerAttributeDefinitionResponse *ManufacturersManager1__addManufacturerAttributeDefinitionResponse);

