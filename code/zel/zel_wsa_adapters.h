// Typed adapters of the generated service clients, one per call-table side,
// and the namespace tables of the services.
#ifndef ZEL_WSA_ADAPTERS_H
#define ZEL_WSA_ADAPTERS_H

#include "stdsoap2.h"
#include "zel_wsa_soapcall.h"

// ---- adapters (ZelSoapStub) ----
// Legacy configuration service: call ids 0 and 1.
int zel_soap_ConfigurationManager_getVersion(struct soap *context, const char *endpoint,
                                             const char *action, ZelSoapCall &call);
int zel_soap_ConfigurationManager_getUsageDescription(struct soap *context, const char *endpoint,
                                                      const char *action, ZelSoapCall &call);
// Legacy manufacturers service: call id 2, as its gateway2 side. Request:
// param0 alone, from rd. Reply: return_texts holds the repeated return in
// reply order (a nil entry null, an empty one ""); has_return is set when it
// holds at least one entry.
int zel_soap_ManufacturersManager_getAllManufacturersAsShortString(struct soap *context,
                                                                   const char *endpoint,
                                                                   const char *action,
                                                                   ZelSoapCall &call);
// Gateway2 application service: call id 0.
int zel_soap_YarrokApplicationsServices_getVersion(struct soap *context, const char *endpoint,
                                                   const char *action, ZelSoapCall &call);
// Gateway2 manufacturer service: call id 2.
int zel_soap_YarrokApplicationsManufacturerServices_getAllManufacturersAsShortString(
    struct soap *context, const char *endpoint, const char *action, ZelSoapCall &call);

// The adapters below answer a base64Binary document: return_bytes (data null
// and size 0 for an empty return element), has_return set when the reply had
// a return element. A payload parameter is left out while payload.data is
// null; a text parameter while its string is null (the empty text is sent as
// an empty element).
//
// Gateway2 part service.
// Call id 3: param1 {temporary_option} (left out while null), param2 flag1,
// param3 flag2, param4 locations, param5 mpn_mcodes.
int zel_soap_YarrokApplicationsPartServices_checkStatus(struct soap *context, const char *endpoint,
                                                        const char *action, ZelSoapCall &call);
// Call id 4: param1 payload.
int zel_soap_YarrokApplicationsPartServices_getPartsForPartsStatus(struct soap *context,
                                                                   const char *endpoint,
                                                                   const char *action,
                                                                   ZelSoapCall &call);
// Call id 5: param1 strings[0].
int zel_soap_YarrokApplicationsPartServices_getPartMetaData(struct soap *context,
                                                            const char *endpoint,
                                                            const char *action, ZelSoapCall &call);
// Call id 6: param1 payload; param2 is never sent.
int zel_soap_YarrokApplicationsPartServices_findParts(struct soap *context, const char *endpoint,
                                                      const char *action, ZelSoapCall &call);
// Call id 12: param1 strings[0] (part number), param2 strings[1]
// (manufacturer code), param3 number.
int zel_soap_YarrokApplicationsPartServices_searchPart(struct soap *context, const char *endpoint,
                                                       const char *action, ZelSoapCall &call);
// Call id 13: param1 strings[0], param2 strings[1], param3 payload, param4 number.
int zel_soap_YarrokApplicationsPartServices_searchPartWithConstraints(struct soap *context,
                                                                      const char *endpoint,
                                                                      const char *action,
                                                                      ZelSoapCall &call);
// Gateway2 package service.
// Call id 8: one param1 per entry of strings, in order (null entries left out).
int zel_soap_YarrokApplicationsPackageServices_getGraphicsPackagesByName(struct soap *context,
                                                                         const char *endpoint,
                                                                         const char *action,
                                                                         ZelSoapCall &call);
// Call id 10: param1 strings[0].
int zel_soap_YarrokApplicationsPackageServices_getGraphicsPackageMetaData(struct soap *context,
                                                                          const char *endpoint,
                                                                          const char *action,
                                                                          ZelSoapCall &call);
// Call id 11: param1 payload; param2 is never sent.
int zel_soap_YarrokApplicationsPackageServices_findPackageNames(struct soap *context,
                                                                const char *endpoint,
                                                                const char *action,
                                                                ZelSoapCall &call);
// Gateway2 second part service (SOAP 1.1). Its ClientDetails username is
// never sent.
// Call id 9: one param1 per entry of strings, in order.
int zel_soap_YarrokApplicationsPart2Services_getPackagesAsXML(struct soap *context,
                                                              const char *endpoint,
                                                              const char *action,
                                                              ZelSoapCall &call);
// Call id 22: param1 payload.
int zel_soap_YarrokApplicationsPart2Services_bomValidation(struct soap *context,
                                                           const char *endpoint,
                                                           const char *action, ZelSoapCall &call);

// Legacy parts service (SOAP 1.1), with the field conventions of the
// gateway2 part service's side of the same call id.
// Call id 3: param1 {temporary_option} (left out while null), param2 flag1,
// param3 flag2, param4 locations, param5 mpn_mcodes.
int zel_soap_PartsManager_checkStatus(struct soap *context, const char *endpoint,
                                      const char *action, ZelSoapCall &call);
// Call id 4: param1 payload.
int zel_soap_PartsManager_getPartsForPartsStatus(struct soap *context, const char *endpoint,
                                                 const char *action, ZelSoapCall &call);
// Call id 5: param1 strings[0].
int zel_soap_PartsManager_getPartMetaData(struct soap *context, const char *endpoint,
                                          const char *action, ZelSoapCall &call);
// Call id 6: param1 payload; the operation has no further parameter.
int zel_soap_PartsManager_findParts(struct soap *context, const char *endpoint,
                                    const char *action, ZelSoapCall &call);
// Call id 7: one param1 PartPackage per entry of part_packages, in order
// (mpnMcode and partGuid left out while null). Answers a text: return_text
// (null when the reply had no return element), has_return.
int zel_soap_PartsManager_addTemporaryParts(struct soap *context, const char *endpoint,
                                            const char *action, ZelSoapCall &call);

// Legacy graphics-packages service (SOAP 1.2): the same parameters as the
// gateway2 package service's adapters of the same call ids.
// Call id 8: one param1 per entry of strings, in order (null entries left out).
int zel_soap_GraphicsPackagesManager_getGraphicsPackagesByName(struct soap *context,
                                                               const char *endpoint,
                                                               const char *action,
                                                               ZelSoapCall &call);
// Call id 10: param1 strings[0].
int zel_soap_GraphicsPackagesManager_getGraphicsPackageMetaData(struct soap *context,
                                                                const char *endpoint,
                                                                const char *action,
                                                                ZelSoapCall &call);
// Call id 11: param1 payload; the element has no further parameter.
int zel_soap_GraphicsPackagesManager_findPackageNames(struct soap *context, const char *endpoint,
                                                      const char *action, ZelSoapCall &call);

// Legacy extended-parts service (SOAP 1.2), answering a base64Binary
// document as above.
// Call id 12: param1 strings[0] (part number), param2 strings[1]
// (manufacturer code), param3 number; as the gateway2 part service.
int zel_soap_ExtendedPartsManager_searchPart(struct soap *context, const char *endpoint,
                                             const char *action, ZelSoapCall &call);
// Call id 13: param1 strings[0], param2 strings[1], param3 payload, param4
// number; as the gateway2 part service.
int zel_soap_ExtendedPartsManager_searchPartWithConstraints(struct soap *context,
                                                            const char *endpoint,
                                                            const char *action, ZelSoapCall &call);
// Call id 14: param1 strings[0] (local part number), param2 strings[1] (local
// manufacturer code), param3 strings[2] (remote part number), param4
// strings[3] (remote manufacturer code).
int zel_soap_ExtendedPartsManager_addTemporaryParts(struct soap *context, const char *endpoint,
                                                    const char *action, ZelSoapCall &call);
// Legacy content-creation service (SOAP 1.2); no operation issues its rows.
// Call id 15: param0 alone; answers a base64Binary document as above.
int zel_soap_ContentCreationManager_getCreditTracking(struct soap *context, const char *endpoint,
                                                      const char *action, ZelSoapCall &call);
// Call id 16: param1 strings[0], param2 strings[1], one param3 per entry of
// mpn_mcodes, in order, param4 strings[2]; answers return_flag, has_return
// set when the reply had a return element.
int zel_soap_ContentCreationManager_createKDRRequest(struct soap *context, const char *endpoint,
                                                     const char *action, ZelSoapCall &call);
// Legacy manufacturer-aliases service (SOAP 1.2 from both bindings).
// Call id 17: param1 customer (left out while null); answers return_texts in
// reply order (a nil entry stays null), has_return set when there is one.
int zel_soap_ManufacturerAliasesManager_getAllManufacturersAliasAsShortString(
    struct soap *context, const char *endpoint, const char *action, ZelSoapCall &call);
// Call ids 18, 19 and 20: one param1 record per entry of aliases, in order:
// no guid, kulva false, customerId, editable false, manufacturerMcode, name
// (null texts left out); answers return_text (null without a return element).
int zel_soap_ManufacturerAliasesManager_updateQZMManufacturersAlias(struct soap *context,
                                                                    const char *endpoint,
                                                                    const char *action,
                                                                    ZelSoapCall &call);
int zel_soap_ManufacturerAliasesManager_addQZMManufacturersAlias(struct soap *context,
                                                                 const char *endpoint,
                                                                 const char *action,
                                                                 ZelSoapCall &call);
int zel_soap_ManufacturerAliasesManager_removeQZMManufacturersAlias(struct soap *context,
                                                                    const char *endpoint,
                                                                    const char *action,
                                                                    ZelSoapCall &call);
// Call id 21: param1 records as for call ids 18 to 20; answers return_flags,
// one per returned item in reply order.
int zel_soap_ManufacturerAliasesManager_checkExistence(struct soap *context, const char *endpoint,
                                                       const char *action, ZelSoapCall &call);

// Installs the library's transport rules on a context (once; later calls do
// nothing): no Accept-Encoding header, a kept-alive connection reused only
// after a reply read to its end and taken and while it holds no unread
// input, interim responses read past, a header cut short by a timeout or
// the end of input fails the call (SOAP_EOF), a reply that ends before its Content-Length or
// its last chunk fails the call (SOAP_EOF) and nothing past its
// Content-Length is read as the reply, an end tag that is not the one of the
// element being read fails it too (SOAP_SYNTAX_ERROR), as when the runtime
// drops a value it cannot convert, and a multi-reference (href "#id") is
// resolved in SOAP 1.2 envelopes as in SOAP 1.1. Every adapter calls it
// before its stub. Returns a gSOAP status.
int zel_soap_transport_setup(struct soap *context);

// After a stub returned 0 on a context set up as above: SOAP_OK when the
// reply's Body held the response element and, after it, only elements the
// service reads and drops (its own namespaces, schema values,
// multi-reference values; in SOAP 1.2 only those a reference names); else SOAP_NO_TAG (an empty Body),
// SOAP_TAG_MISMATCH (another element after the response), SOAP_TYPE (an
// xsi:type on the response naming another type), SOAP_HREF (a SOAP 1.2
// reference, "ref", which the runtime does not resolve) or SOAP_SYNTAX_ERROR
// (a misplaced end tag).
int zel_soap_reply_status(struct soap *context);

// A reply that the stub took was refused: the next call opens a fresh
// connection.
void zel_soap_reply_refused(struct soap *context);

// After a stub on a context set up as above: why the reading of the reply
// stopped with SOAP_OCCURS, if it did: more ids and references than
// kZelMaxReplyReferences, an element that carries an id and refers to
// another element, or array elements times ids and references past
// kZelMaxReplyReferenceWork.
enum class ZelReplyRefusal { none, too_many_references, chained_reference, reference_work };
ZelReplyRefusal zel_soap_reply_refusal(struct soap *context);

// ---- namespace tables ----
// Filled by zel_wsa_namespaces_init from the deployment settings.
extern struct Namespace ConfigurationManager_namespaces[];
extern struct Namespace ManufacturersManager_namespaces[];
extern struct Namespace PartsManager_namespaces[];
extern struct Namespace YarrokApplicationsServices_namespaces[];
extern struct Namespace YarrokApplicationsManufacturerServices_namespaces[];
extern struct Namespace YarrokApplicationsPartServices_namespaces[];
extern struct Namespace YarrokApplicationsPackageServices_namespaces[];
extern struct Namespace YarrokApplicationsPart2Services_namespaces[];
extern struct Namespace GraphicsPackagesManager_namespaces[];
extern struct Namespace ExtendedPartsManager_namespaces[];
extern struct Namespace ContentCreationManager_namespaces[];
extern struct Namespace ManufacturerAliasesManager_namespaces[];

// Reads the namespace settings from the environment (KDR_SCHEMA_NS_ROOT,
// KDR_GATEWAY2_NS_HOST, KDR_LEGACY_NS_HOST) and builds the URIs of every
// namespace table. Missing settings are reported when a SOAP call needs
// them (zel_wsa_namespaces_check). Returns 0, or 296002 when out of memory.
int zel_wsa_namespaces_init();

#endif
