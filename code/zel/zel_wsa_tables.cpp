// The call table and the service table: each SOAP operation of the library by
// call id, with the legacy-gateway and second-gateway client that serves it.
#include "zel_wsa_internal.h"
#include "zel_wsa_adapters.h"

namespace {
// Marks a gateway side that does not offer the operation at all, as for call 22 on the first side
// and call 7 on the second. This differs from a side that names its service but has a null stub.
// The index -1 is no position in web_service_table, so code that takes a row has to test for it
// before looking up the service.
constexpr ZelCallSide none{-1, nullptr};
}

// The number in each side of soap_call_table is a position in this array, so the order is fixed: 0
// to 6 are used on the first side, 7 to 11 on the second. Call 3, for example, names 2
// (PartsManager) and 9 (YarrokApplicationsPartServices). A row inserted in the middle would shift
// the later ones and pair stubs with the wrong namespaces; add new services at the end and raise
// ZEL_SERVICE_COUNT with them.
const ZelWebService web_service_table[ZEL_SERVICE_COUNT] = {
    {ConfigurationManager_namespaces, "QZMConfigurationManager"},
    {ManufacturersManager_namespaces, "ManufacturersManager"},
    {PartsManager_namespaces, "PartsManager"},
    {GraphicsPackagesManager_namespaces, "GraphicsPackagesManager"},
    {ExtendedPartsManager_namespaces, "ExtendedPartsManager"},
    {ContentCreationManager_namespaces, "ContentCreationManager"},
    {ManufacturerAliasesManager_namespaces, "ManufacturerAliasesManager"},
    {YarrokApplicationsServices_namespaces, "YarrokApplicationsServices"},
    {YarrokApplicationsManufacturerServices_namespaces, "YarrokApplicationsManufacturerServices"},
    {YarrokApplicationsPartServices_namespaces, "YarrokApplicationsPartServices"},
    {YarrokApplicationsPackageServices_namespaces, "YarrokApplicationsPackageServices"},
    {YarrokApplicationsPart2Services_namespaces, "YarrokApplicationsPart2Services"},
};

// Rows in the order of call ids 0 to 7, 22, 8 to 21. A side whose client is
// not built names its service but has no stub.
const ZelCallRow soap_call_table[ZEL_CALL_COUNT] = {
    {0, {0, zel_soap_ConfigurationManager_getVersion}, {7, zel_soap_YarrokApplicationsServices_getVersion}},  // getVersion
    {1, {0, zel_soap_ConfigurationManager_getUsageDescription}, none},  // getUsageDescription
    {2, {1, zel_soap_ManufacturersManager_getAllManufacturersAsShortString}, {8, zel_soap_YarrokApplicationsManufacturerServices_getAllManufacturersAsShortString}},  // getAllManufacturersAsShortString
    {3, {2, zel_soap_PartsManager_checkStatus}, {9, zel_soap_YarrokApplicationsPartServices_checkStatus}},  // checkStatus
    {4, {2, zel_soap_PartsManager_getPartsForPartsStatus}, {9, zel_soap_YarrokApplicationsPartServices_getPartsForPartsStatus}},  // getPartsForPartsStatus
    {5, {2, zel_soap_PartsManager_getPartMetaData}, {9, zel_soap_YarrokApplicationsPartServices_getPartMetaData}},  // getPartMetaData
    {6, {2, zel_soap_PartsManager_findParts}, {9, zel_soap_YarrokApplicationsPartServices_findParts}},  // findParts
    {7, {2, zel_soap_PartsManager_addTemporaryParts}, none},  // addTemporaryParts
    {22, none, {11, zel_soap_YarrokApplicationsPart2Services_bomValidation}},  // bomValidation
    {8, {3, zel_soap_GraphicsPackagesManager_getGraphicsPackagesByName}, {10, zel_soap_YarrokApplicationsPackageServices_getGraphicsPackagesByName}},  // getGraphicsPackagesByName
    {9, none, {11, zel_soap_YarrokApplicationsPart2Services_getPackagesAsXML}},  // getPackagesAsXML
    {10, {3, zel_soap_GraphicsPackagesManager_getGraphicsPackageMetaData}, {10, zel_soap_YarrokApplicationsPackageServices_getGraphicsPackageMetaData}},  // getGraphicsPackageMetaData
    {11, {3, zel_soap_GraphicsPackagesManager_findPackageNames}, {10, zel_soap_YarrokApplicationsPackageServices_findPackageNames}},  // findPackageNames
    {12, {4, zel_soap_ExtendedPartsManager_searchPart}, {9, zel_soap_YarrokApplicationsPartServices_searchPart}},  // searchPart
    {13, {4, zel_soap_ExtendedPartsManager_searchPartWithConstraints}, {9, zel_soap_YarrokApplicationsPartServices_searchPartWithConstraints}},  // searchPartWithConstraints
    {14, {4, zel_soap_ExtendedPartsManager_addTemporaryParts}, none},  // addTemporaryParts (extended)
    {15, {5, zel_soap_ContentCreationManager_getCreditTracking}, none},  // getCreditTracking
    {16, {5, zel_soap_ContentCreationManager_createKDRRequest}, none},  // createKDRRequest
    {17, {6, zel_soap_ManufacturerAliasesManager_getAllManufacturersAliasAsShortString}, none},  // getAllManufacturersAliasAsShortString
    {18, {6, zel_soap_ManufacturerAliasesManager_updateQZMManufacturersAlias}, none},  // updateQZMManufacturersAlias
    {19, {6, zel_soap_ManufacturerAliasesManager_addQZMManufacturersAlias}, none},  // addQZMManufacturersAlias
    {20, {6, zel_soap_ManufacturerAliasesManager_removeQZMManufacturersAlias}, none},  // removeQZMManufacturersAlias
    {21, {6, zel_soap_ManufacturerAliasesManager_checkExistence}, none},  // checkExistence
};

// Pairs status codes with the full Java class names of server exceptions. The codes have a gap,
// 296012 is not there, so a position cannot be computed from a code: 296011 is at 0 but 296013 at
// 1. The size is written out, so a new row needs a new size too; a size larger than the number of
// rows would leave zeroed entries with a null name. SPException is the one row whose last value is
// 1.
const ZelServerException server_exception_table[7] = {
    {296011, "com.kulva.kdr.domain.model.graphics.exception.InvalidGraphicsPackageNameException", 0},
    {296013, "com.kulva.kdr.domain.cc.KDRRequestEntityExistsException", 0},
    {296014, "com.kulva.kdr.domain.cc.SPException", 1},
    {296015, "com.kulva.kdr.domain.services.vpackage.exceptions.MaxPackagesExidedException", 0},
    {296016, "com.kulva.kdr.dao.exceptions.parts.PartMpnMcodeNoSuchEntityException", 0},
    {296017, "com.kulva.kdr.dao.exceptions.manufacturers.ManufacturerMcodeNoSuchEntityException", 0},
    {296018, "com.kulva.kdr.dao.exceptions.manufacturers.ManufacturerAliasNameCustomerNoSuchEntityException", 0},
};
