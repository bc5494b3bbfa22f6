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
// Gateway2 application service: call id 0.
int zel_soap_YarrokApplicationsServices_getVersion(struct soap *context, const char *endpoint,
                                                   const char *action, ZelSoapCall &call);
// Gateway2 manufacturer service: call id 2.
int zel_soap_YarrokApplicationsManufacturerServices_getAllManufacturersAsShortString(
    struct soap *context, const char *endpoint, const char *action, ZelSoapCall &call);

// Installs the library's transport rules on a context (once; later calls do
// nothing): no Accept-Encoding header, and no reuse of a kept-alive
// connection that holds unread input. Every adapter calls it before its stub.
// Returns a gSOAP status.
int zel_soap_transport_setup(struct soap *context);

// ---- namespace tables ----
// Filled by zel_wsa_namespaces_init from the deployment settings.
extern struct Namespace ConfigurationManager_namespaces[];
extern struct Namespace YarrokApplicationsServices_namespaces[];
extern struct Namespace YarrokApplicationsManufacturerServices_namespaces[];

// Reads the namespace settings from the environment (KDR_SCHEMA_NS_ROOT,
// KDR_GATEWAY2_NS_HOST, KDR_LEGACY_NS_HOST) and builds the URIs of every
// namespace table. Missing settings are reported when a SOAP call needs
// them (zel_wsa_namespaces_check). Returns 0, or 296002 when out of memory.
int zel_wsa_namespaces_init();

#endif
