// Namespace tables of the service clients. The URIs of the services' own
// rows are deployment settings, read from the environment at init:
//   KDR_SCHEMA_NS_ROOT    root of the schema package namespaces
//   KDR_GATEWAY2_NS_HOST  host of the gateway2 service namespace
//   KDR_LEGACY_NS_HOST    host of the legacy service namespace
//   KDR_BEANS_BINDING_NS_ROOT  root of the beans-binding library's namespace
#include <cstdlib>
#include <iterator>
#include <new>
#include <string>
#include <vector>

#include "zel_wsa_adapters.h"
#include "zel_wsa_internal.h"

namespace {

// gSOAP expects envelope, encoding, xsi and xsd as the first four rows, in that order. The
// envelope URI in the first row decides whether a client speaks SOAP 1.2 or 1.1.
constexpr const char *kSoap12Env = "http://www.w3.org/2003/05/soap-envelope";
constexpr const char *kSoap12Enc = "http://www.w3.org/2003/05/soap-encoding";
constexpr const char *kSoap11Env = "http://schemas.xmlsoap.org/soap/envelope/";
// In a gSOAP pattern "*" matches any run of characters, so this accepts the SOAP 1.2 envelope
// above, whose middle part is 2003/05.
constexpr const char *kSoapEnvAny = "http://www.w3.org/*/soap-envelope";
constexpr const char *kSoap11Enc = "http://schemas.xmlsoap.org/soap/encoding/";
constexpr const char *kSoapEncAny = "http://www.w3.org/*/soap-encoding";
constexpr const char *kXsi = "http://www.w3.org/2001/XMLSchema-instance";
// Used as the reply pattern next to the 2001 URI, so a reply that names another year of the same
// schema namespace is accepted too.
constexpr const char *kXsiAny = "http://www.w3.org/*/XMLSchema-instance";
constexpr const char *kXsd = "http://www.w3.org/2001/XMLSchema";
constexpr const char *kXsdAny = "http://www.w3.org/*/XMLSchema";
constexpr const char *kXop = "http://www.w3.org/2004/08/xop/include";

// The same constants name the variable to read and the variable to report as missing, so the error
// text cannot drift from what init reads.
constexpr const char *kRootSetting = "KDR_SCHEMA_NS_ROOT";
constexpr const char *kGateway2Setting = "KDR_GATEWAY2_NS_HOST";
constexpr const char *kLegacySetting = "KDR_LEGACY_NS_HOST";
constexpr const char *kBeansSetting = "KDR_BEANS_BINDING_NS_ROOT";
constexpr const char *kJavaBeans = "http://beans.java/xsd";

// How a row's URI is made.
enum class Uri {
    Fixed,      // value as it stands
    Package,    // "http://" value "." root "/xsd"
    Beans,      // "http://" value "." beans-binding root "/xsd"
    // This kind and the two bindings take their text from the service entry, so their rows carry a
    // null value.
    Service,    // the service namespace of the service's gateway
    Binding11,  // service namespace "/" name "Soap11Binding"
    Binding12,  // service namespace "/" name "Soap12Binding"
};

// A row is a recipe for one gSOAP Namespace entry; build turns it into the real entry once the
// settings are known.
struct Row {
    // The prefix that the gSOAP client code puts before its element names. It must match that code
    // exactly, since gSOAP looks the row up by it.
    const char *id;
    Uri kind;
    // Must not be null for Fixed, Package and Beans, because row_uri makes a string from it.
    const char *value;
    // A second URI or pattern that gSOAP accepts in replies besides the row's own URI; null
    // accepts just that URI.
    const char *in;
};

// Selects the host setting as well as the scheme and path of the service namespace.
enum class Gateway { Legacy, Gateway2 };

// Rows in table order; the closing null row is added by the table itself.
const Row configuration_manager_rows[] = {
    {"SOAP-ENV", Uri::Fixed, kSoap12Env, kSoap12Env},
    {"SOAP-ENC", Uri::Fixed, kSoap12Enc, kSoap12Enc},
    {"xsi", Uri::Fixed, kXsi, kXsiAny},
    {"xsd", Uri::Fixed, kXsd, kXsdAny},
    {"ConfigurationManager8", Uri::Package, "utils.services.domain", nullptr},
    {"ConfigurationManager9", Uri::Package, "location.domain", nullptr},
    {"ConfigurationManager7", Uri::Package, "version.services.domain", nullptr},
    {"ConfigurationManager10", Uri::Package, "filters.domain", nullptr},
    {"ConfigurationManager6", Uri::Package, "config.services.domain", nullptr},
    {"ConfigurationManager3", Uri::Package, "version.exceptions.dao", nullptr},
    {"ConfigurationManager2", Uri::Package, "config.exceptions.dao", nullptr},
    {"ConfigurationManager5", Uri::Package, "attributes.exception.domain.dao.util", nullptr},
    {"ConfigurationManager11", Uri::Package, "service.exceptions.dao", nullptr},
    {"ConfigurationManager12", Uri::Package, "exception.domain", nullptr},
    {"ConfigurationManager13", Uri::Package, "config.domain", nullptr},
    {"ConfigurationManager4", Uri::Package, "exceptions.dao", nullptr},
    {"ConfigurationManager14", Uri::Binding11, nullptr, nullptr},
    {"ConfigurationManager1", Uri::Service, nullptr, nullptr},
    {"ConfigurationManager15", Uri::Binding12, nullptr, nullptr},
    {"xop", Uri::Fixed, kXop, nullptr},
};

// These 21 rows fill a table of 22 entries. Thirteen of them are Package rows, so the table
// depends on the schema root as well as on the legacy host.
const Row manufacturers_manager_rows[] = {
    {"SOAP-ENV", Uri::Fixed, kSoap12Env, kSoap12Env},
    {"SOAP-ENC", Uri::Fixed, kSoap12Enc, kSoap12Enc},
    {"xsi", Uri::Fixed, kXsi, kXsiAny},
    {"xsd", Uri::Fixed, kXsd, kXsdAny},
    {"ManufacturersManager8", Uri::Package, "utils.services.domain", nullptr},
    {"ManufacturersManager13", Uri::Package, "jobs.services.domain", nullptr},
    {"ManufacturersManager10", Uri::Package, "exception.definition.attributes.domain", nullptr},
    {"ManufacturersManager6", Uri::Package, "attributes.exception.domain.dao.util", nullptr},
    {"ManufacturersManager4", Uri::Package, "exceptions.manufacturer.services.domain", nullptr},
    {"ManufacturersManager14", Uri::Package, "manufacturers.exceptions.dao", nullptr},
    {"ManufacturersManager2", Uri::Package, "exception.location.domain", nullptr},
    {"ManufacturersManager7", Uri::Package, "location.domain", nullptr},
    {"ManufacturersManager3", Uri::Package, "exception.filters.services.domain", nullptr},
    {"ManufacturersManager9", Uri::Package, "domain.qzm", nullptr},
    {"ManufacturersManager11", Uri::Package, "exception.domain", nullptr},
    {"ManufacturersManager12", Uri::Package, "config.domain", nullptr},
    {"ManufacturersManager5", Uri::Package, "exceptions.dao", nullptr},
    {"ManufacturersManager15", Uri::Binding11, nullptr, nullptr},
    {"ManufacturersManager1", Uri::Service, nullptr, nullptr},
    {"ManufacturersManager16", Uri::Binding12, nullptr, nullptr},
    {"xop", Uri::Fixed, kXop, nullptr},
};

// A SOAP 1.1 service: it also accepts a SOAP 1.2 envelope in reply.
const Row parts_manager_rows[] = {
    {"SOAP-ENV", Uri::Fixed, kSoap11Env, kSoapEnvAny},
    {"SOAP-ENC", Uri::Fixed, kSoap11Enc, kSoapEncAny},
    {"xsi", Uri::Fixed, kXsi, kXsiAny},
    {"xsd", Uri::Fixed, kXsd, kXsdAny},
    {"PartsManager11", Uri::Package, "utils.services.domain", nullptr},
    {"PartsManager8", Uri::Package, "exceptions.part.services.domain", nullptr},
    {"PartsManager4", Uri::Package, "vpackages.exceptions.dao", nullptr},
    {"PartsManager17", Uri::Package, "manufacturers.exceptions.dao", nullptr},
    {"PartsManager13", Uri::Package, "utils.domain", nullptr},
    {"PartsManager10", Uri::Package, "location.domain", nullptr},
    {"PartsManager7", Uri::Package, "attributes.exception.domain.dao.util", nullptr},
    {"PartsManager5", Uri::Package, "parts.exceptions.dao", nullptr},
    {"PartsManager14", Uri::Package, "jobs.services.domain", nullptr},
    {"PartsManager9", Uri::Package, "part.services.domain", nullptr},
    {"PartsManager2", Uri::Package, "exception.location.domain", nullptr},
    {"PartsManager3", Uri::Package, "exception.filters.services.domain", nullptr},
    {"PartsManager12", Uri::Package, "exception.definition.attributes.domain", nullptr},
    {"PartsManager15", Uri::Package, "exception.domain", nullptr},
    {"PartsManager16", Uri::Package, "config.domain", nullptr},
    {"PartsManager6", Uri::Package, "exceptions.dao", nullptr},
    {"PartsManager18", Uri::Binding11, nullptr, nullptr},
    {"PartsManager1", Uri::Service, nullptr, nullptr},
    {"PartsManager19", Uri::Binding12, nullptr, nullptr},
    {"xop", Uri::Fixed, kXop, nullptr},
};

// Shares most package values with the tables above, but each service needs its own prefixes, so a
// package URI is repeated here under a different id.
const Row graphics_packages_manager_rows[] = {
    {"SOAP-ENV", Uri::Fixed, kSoap12Env, kSoap12Env},
    {"SOAP-ENC", Uri::Fixed, kSoap12Enc, kSoap12Enc},
    {"xsi", Uri::Fixed, kXsi, kXsiAny},
    {"xsd", Uri::Fixed, kXsd, kXsdAny},
    {"GraphicsPackagesManager9", Uri::Package, "utils.services.domain", nullptr},
    {"GraphicsPackagesManager7", Uri::Package, "attributes.exception.domain.dao.util", nullptr},
    {"GraphicsPackagesManager3", Uri::Package, "exception.location.domain", nullptr},
    {"GraphicsPackagesManager8", Uri::Package, "location.domain", nullptr},
    {"GraphicsPackagesManager5", Uri::Package, "vpackages.exceptions.dao", nullptr},
    {"GraphicsPackagesManager10", Uri::Package, "exception.definition.attributes.domain", nullptr},
    {"GraphicsPackagesManager2", Uri::Package, "exceptions.vpackage.services.domain", nullptr},
    {"GraphicsPackagesManager4", Uri::Package, "exception.filters.services.domain", nullptr},
    {"GraphicsPackagesManager13", Uri::Package, "exception.graphics.model.domain", nullptr},
    {"GraphicsPackagesManager11", Uri::Package, "exception.domain", nullptr},
    {"GraphicsPackagesManager12", Uri::Package, "config.domain", nullptr},
    {"GraphicsPackagesManager6", Uri::Package, "exceptions.dao", nullptr},
    {"GraphicsPackagesManager14", Uri::Binding11, nullptr, nullptr},
    {"GraphicsPackagesManager1", Uri::Service, nullptr, nullptr},
    {"GraphicsPackagesManager15", Uri::Binding12, nullptr, nullptr},
    {"xop", Uri::Fixed, kXop, nullptr},
};

// The first of the five services on the gateway2 host: its service and binding rows come from that
// setting, while the package rows still need the schema root.
const Row yarrok_applications_services_rows[] = {
    {"SOAP-ENV", Uri::Fixed, kSoap12Env, kSoap12Env},
    {"SOAP-ENC", Uri::Fixed, kSoap12Enc, kSoap12Enc},
    {"xsi", Uri::Fixed, kXsi, kXsiAny},
    {"xsd", Uri::Fixed, kXsd, kXsdAny},
    {"YarrokApplicationsServices4", Uri::Package, "utils.services.domain", nullptr},
    {"YarrokApplicationsServices3", Uri::Package, "exception.domain", nullptr},
    {"YarrokApplicationsServices2", Uri::Package, "config.domain", nullptr},
    {"YarrokApplicationsServices5", Uri::Binding11, nullptr, nullptr},
    {"YarrokApplicationsServices1", Uri::Service, nullptr, nullptr},
    {"YarrokApplicationsServices6", Uri::Binding12, nullptr, nullptr},
    {"xop", Uri::Fixed, kXop, nullptr},
};

// Has the same package values as the table before it. The binding URIs still differ, because
// row_uri puts the service name into them.
const Row yarrok_applications_manufacturer_services_rows[] = {
    {"SOAP-ENV", Uri::Fixed, kSoap12Env, kSoap12Env},
    {"SOAP-ENC", Uri::Fixed, kSoap12Enc, kSoap12Enc},
    {"xsi", Uri::Fixed, kXsi, kXsiAny},
    {"xsd", Uri::Fixed, kXsd, kXsdAny},
    {"YarrokApplicationsManufacturerServices4", Uri::Package, "utils.services.domain", nullptr},
    {"YarrokApplicationsManufacturerServices3", Uri::Package, "exception.domain", nullptr},
    {"YarrokApplicationsManufacturerServices2", Uri::Package, "config.domain", nullptr},
    {"YarrokApplicationsManufacturerServices5", Uri::Binding11, nullptr, nullptr},
    {"YarrokApplicationsManufacturerServices1", Uri::Service, nullptr, nullptr},
    {"YarrokApplicationsManufacturerServices6", Uri::Binding12, nullptr, nullptr},
    {"xop", Uri::Fixed, kXop, nullptr},
};

// Compared with the two tables before it, this one also has rows for location.domain and
// utils.domain, which shifts the numbers of the later prefixes.
const Row yarrok_applications_part_services_rows[] = {
    {"SOAP-ENV", Uri::Fixed, kSoap12Env, kSoap12Env},
    {"SOAP-ENC", Uri::Fixed, kSoap12Enc, kSoap12Enc},
    {"xsi", Uri::Fixed, kXsi, kXsiAny},
    {"xsd", Uri::Fixed, kXsd, kXsdAny},
    {"YarrokApplicationsPartServices6", Uri::Package, "utils.services.domain", nullptr},
    {"YarrokApplicationsPartServices3", Uri::Package, "location.domain", nullptr},
    {"YarrokApplicationsPartServices2", Uri::Package, "utils.domain", nullptr},
    {"YarrokApplicationsPartServices5", Uri::Package, "exception.domain", nullptr},
    {"YarrokApplicationsPartServices4", Uri::Package, "config.domain", nullptr},
    {"YarrokApplicationsPartServices7", Uri::Binding11, nullptr, nullptr},
    {"YarrokApplicationsPartServices1", Uri::Service, nullptr, nullptr},
    {"YarrokApplicationsPartServices8", Uri::Binding12, nullptr, nullptr},
    {"xop", Uri::Fixed, kXop, nullptr},
};

// The numbers in the prefixes do not follow the row order, so a new row must take the number used
// in the client code, not the next one in the list.
const Row yarrok_applications_package_services_rows[] = {
    {"SOAP-ENV", Uri::Fixed, kSoap12Env, kSoap12Env},
    {"SOAP-ENC", Uri::Fixed, kSoap12Enc, kSoap12Enc},
    {"xsi", Uri::Fixed, kXsi, kXsiAny},
    {"xsd", Uri::Fixed, kXsd, kXsdAny},
    {"YarrokApplicationsPackageServices4", Uri::Package, "utils.services.domain", nullptr},
    {"YarrokApplicationsPackageServices3", Uri::Package, "exception.domain", nullptr},
    {"YarrokApplicationsPackageServices2", Uri::Package, "config.domain", nullptr},
    {"YarrokApplicationsPackageServices5", Uri::Binding11, nullptr, nullptr},
    {"YarrokApplicationsPackageServices1", Uri::Service, nullptr, nullptr},
    {"YarrokApplicationsPackageServices6", Uri::Binding12, nullptr, nullptr},
    {"xop", Uri::Fixed, kXop, nullptr},
};

// A SOAP 1.1 service: it also accepts a SOAP 1.2 envelope in reply.
const Row yarrok_applications_part2_services_rows[] = {
    {"SOAP-ENV", Uri::Fixed, kSoap11Env, kSoapEnvAny},
    {"SOAP-ENC", Uri::Fixed, kSoap11Enc, kSoapEncAny},
    {"xsi", Uri::Fixed, kXsi, kXsiAny},
    {"xsd", Uri::Fixed, kXsd, kXsdAny},
    {"YarrokApplicationsPart2Services4", Uri::Package, "utils.services.domain", nullptr},
    {"YarrokApplicationsPart2Services3", Uri::Package, "exception.domain", nullptr},
    {"YarrokApplicationsPart2Services2", Uri::Package, "config.domain", nullptr},
    {"YarrokApplicationsPart2Services5", Uri::Binding11, nullptr, nullptr},
    {"YarrokApplicationsPart2Services1", Uri::Service, nullptr, nullptr},
    {"YarrokApplicationsPart2Services6", Uri::Binding12, nullptr, nullptr},
    {"xop", Uri::Fixed, kXop, nullptr},
};

// Back on the legacy host, although its name and package values are close to those of the part
// services on gateway2. The host is chosen in the services list, not here.
const Row extended_parts_manager_rows[] = {
    {"SOAP-ENV", Uri::Fixed, kSoap12Env, kSoap12Env},
    {"SOAP-ENC", Uri::Fixed, kSoap12Enc, kSoap12Enc},
    {"xsi", Uri::Fixed, kXsi, kXsiAny},
    {"xsd", Uri::Fixed, kXsd, kXsdAny},
    {"ExtendedPartsManager7", Uri::Package, "utils.services.domain", nullptr},
    {"ExtendedPartsManager4", Uri::Package, "location.domain", nullptr},
    {"ExtendedPartsManager3", Uri::Package, "utils.domain", nullptr},
    {"ExtendedPartsManager2", Uri::Package, "exceptions.vpackage.services.domain", nullptr},
    {"ExtendedPartsManager6", Uri::Package, "exception.domain", nullptr},
    {"ExtendedPartsManager5", Uri::Package, "config.domain", nullptr},
    {"ExtendedPartsManager8", Uri::Binding11, nullptr, nullptr},
    {"ExtendedPartsManager1", Uri::Service, nullptr, nullptr},
    {"ExtendedPartsManager9", Uri::Binding12, nullptr, nullptr},
    {"xop", Uri::Fixed, kXop, nullptr},
};

// The one table with a Beans row, so this service can lack three settings at once: schema root,
// legacy host and beans-binding root. The java beans row is Fixed and needs none.
const Row content_creation_manager_rows[] = {
    {"SOAP-ENV", Uri::Fixed, kSoap12Env, kSoap12Env},
    {"SOAP-ENC", Uri::Fixed, kSoap12Enc, kSoap12Enc},
    {"xsi", Uri::Fixed, kXsi, kXsiAny},
    {"xsd", Uri::Fixed, kXsd, kXsdAny},
    {"ContentCreationManager4", Uri::Package, "utils.services.domain", nullptr},
    {"ContentCreationManager7", Uri::Package, "utils.domain", nullptr},
    {"ContentCreationManager6", Uri::Package, "cc.domain", nullptr},
    {"ContentCreationManager2", Uri::Fixed, kJavaBeans, nullptr},
    {"ContentCreationManager3", Uri::Beans, "beans.binding", nullptr},
    {"ContentCreationManager8", Uri::Package, "exception.domain", nullptr},
    {"ContentCreationManager9", Uri::Package, "config.domain", nullptr},
    {"ContentCreationManager5", Uri::Package, "visitor.domain", nullptr},
    {"ContentCreationManager10", Uri::Binding11, nullptr, nullptr},
    {"ContentCreationManager1", Uri::Service, nullptr, nullptr},
    {"ContentCreationManager11", Uri::Binding12, nullptr, nullptr},
    {"xop", Uri::Fixed, kXop, nullptr},
};

// Seventeen rows, nine of them Package. Its service has id 6 but stands last in the services list,
// so its id is not its position there.
const Row manufacturer_aliases_manager_rows[] = {
    {"SOAP-ENV", Uri::Fixed, kSoap12Env, kSoap12Env},
    {"SOAP-ENC", Uri::Fixed, kSoap12Enc, kSoap12Enc},
    {"xsi", Uri::Fixed, kXsi, kXsiAny},
    {"xsd", Uri::Fixed, kXsd, kXsdAny},
    {"ManufacturerAliasesManager4", Uri::Package, "utils.services.domain", nullptr},
    {"ManufacturerAliasesManager6", Uri::Package, "exception.definition.attributes.domain", nullptr},
    {"ManufacturerAliasesManager10", Uri::Package, "manufacturers.exceptions.dao", nullptr},
    {"ManufacturerAliasesManager7", Uri::Package, "filters.domain", nullptr},
    {"ManufacturerAliasesManager2", Uri::Package, "exceptions.manufacturer.services.domain", nullptr},
    {"ManufacturerAliasesManager5", Uri::Package, "domain.qzm", nullptr},
    {"ManufacturerAliasesManager8", Uri::Package, "exception.domain", nullptr},
    {"ManufacturerAliasesManager9", Uri::Package, "config.domain", nullptr},
    {"ManufacturerAliasesManager3", Uri::Package, "exceptions.dao", nullptr},
    {"ManufacturerAliasesManager11", Uri::Binding11, nullptr, nullptr},
    {"ManufacturerAliasesManager1", Uri::Service, nullptr, nullptr},
    {"ManufacturerAliasesManager12", Uri::Binding12, nullptr, nullptr},
    {"xop", Uri::Fixed, kXop, nullptr},
};

}  // namespace

// These tables have external linkage and fixed addresses, so a pointer to one taken before init
// stays good while build fills it in place. As statics they start zeroed, which gSOAP reads as an
// empty list. The extra entry stays null and ends the table.
struct Namespace ConfigurationManager_namespaces[std::size(configuration_manager_rows) + 1];
struct Namespace ManufacturersManager_namespaces[std::size(manufacturers_manager_rows) + 1];
struct Namespace PartsManager_namespaces[std::size(parts_manager_rows) + 1];
struct Namespace GraphicsPackagesManager_namespaces[std::size(graphics_packages_manager_rows) + 1];
struct Namespace YarrokApplicationsServices_namespaces[std::size(yarrok_applications_services_rows) + 1];
struct Namespace YarrokApplicationsManufacturerServices_namespaces
    [std::size(yarrok_applications_manufacturer_services_rows) + 1];
struct Namespace YarrokApplicationsPartServices_namespaces
    [std::size(yarrok_applications_part_services_rows) + 1];
struct Namespace YarrokApplicationsPackageServices_namespaces
    [std::size(yarrok_applications_package_services_rows) + 1];
struct Namespace YarrokApplicationsPart2Services_namespaces
    [std::size(yarrok_applications_part2_services_rows) + 1];
struct Namespace ExtendedPartsManager_namespaces[std::size(extended_parts_manager_rows) + 1];
struct Namespace ContentCreationManager_namespaces[std::size(content_creation_manager_rows) + 1];
struct Namespace ManufacturerAliasesManager_namespaces
    [std::size(manufacturer_aliases_manager_rows) + 1];

namespace {

// Ties a service id to its recipe rows and to the table that build fills from them.
struct Service {
    // The id used by callers and as the index into web_service_table; it is not the position in
    // services.
    int service_id;
    // Goes into the binding URIs and the error message, so a change of spelling changes the
    // namespaces on the wire.
    const char *name;
    Gateway gateway;
    const Row *rows;
    // Number of recipe rows; the table has one entry more.
    std::size_t count;
    struct Namespace *table;
};

// N is deduced from the rows and the table must have N + 1 entries, so pairing rows with a table
// of another length does not compile.
template <std::size_t N>
constexpr Service service(int service_id, const char *name, Gateway gateway, const Row (&rows)[N],
                          struct Namespace (&table)[N + 1])
{
    return Service{service_id, name, gateway, rows, N, table};
}

// Ids 7 to 11 stand before 4 to 6, so id and position differ: id 4 is at position 9. Code must go
// through find_service rather than index this list by id.
const Service services[] = {
    service(0, "ConfigurationManager", Gateway::Legacy, configuration_manager_rows,
            ConfigurationManager_namespaces),
    service(1, "ManufacturersManager", Gateway::Legacy, manufacturers_manager_rows,
            ManufacturersManager_namespaces),
    service(2, "PartsManager", Gateway::Legacy, parts_manager_rows, PartsManager_namespaces),
    service(3, "GraphicsPackagesManager", Gateway::Legacy, graphics_packages_manager_rows,
            GraphicsPackagesManager_namespaces),
    service(7, "YarrokApplicationsServices", Gateway::Gateway2, yarrok_applications_services_rows,
            YarrokApplicationsServices_namespaces),
    service(8, "YarrokApplicationsManufacturerServices", Gateway::Gateway2,
            yarrok_applications_manufacturer_services_rows,
            YarrokApplicationsManufacturerServices_namespaces),
    service(9, "YarrokApplicationsPartServices", Gateway::Gateway2,
            yarrok_applications_part_services_rows, YarrokApplicationsPartServices_namespaces),
    service(10, "YarrokApplicationsPackageServices", Gateway::Gateway2,
            yarrok_applications_package_services_rows,
            YarrokApplicationsPackageServices_namespaces),
    service(11, "YarrokApplicationsPart2Services", Gateway::Gateway2,
            yarrok_applications_part2_services_rows, YarrokApplicationsPart2Services_namespaces),
    service(4, "ExtendedPartsManager", Gateway::Legacy, extended_parts_manager_rows,
            ExtendedPartsManager_namespaces),
    service(5, "ContentCreationManager", Gateway::Legacy, content_creation_manager_rows,
            ContentCreationManager_namespaces),
    service(6, "ManufacturerAliasesManager", Gateway::Legacy, manufacturer_aliases_manager_rows,
            ManufacturerAliasesManager_namespaces),
};
constexpr std::size_t kServiceCount = std::size(services);

// A snapshot of the environment taken by init. Later changes to the variables have no effect until
// init runs again.
struct Settings {
    std::string root;
    std::string gateway2_host;
    std::string legacy_host;
    std::string beans_root;
};

Settings settings;
// URIs built for each service's rows; the tables point into them.
std::vector<std::string> uris[kServiceCount];
// Indexed by position in services, like uris. True means that each row of the service's table has
// its URI.
bool built[kServiceCount];

// An unset variable and an empty one both give "", so both count as missing. The value is copied
// because a later change to the environment may overwrite the storage getenv returns.
std::string setting(const char *name)
{
    const char *value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

// A linear search over twelve entries; the result points into services, which lets the caller work
// out the position by subtraction.
const Service *find_service(int service_id)
{
    for (const Service &s : services)
        if (s.service_id == service_id)
            return &s;
    return nullptr;
}

const std::string &host_of(Gateway gateway)
{
    return gateway == Gateway::Gateway2 ? settings.gateway2_host : settings.legacy_host;
}

// The settings that the service's rows need but that are empty.
struct Missing {
    // Each pointer is null or the name of the variable to set, so the struct serves both as a test
    // and as the source of the message.
    const char *root = nullptr;
    const char *host = nullptr;
    const char *beans = nullptr;
    bool any() const { return root != nullptr || host != nullptr || beans != nullptr; }
};

// Looks at the kinds the service really uses, so an empty beans-binding root affects
// ContentCreationManager and no other service.
Missing missing_settings(const Service &s)
{
    Missing missing;
    for (std::size_t i = 0; i < s.count; ++i) {
        if (s.rows[i].kind == Uri::Package && settings.root.empty())
            missing.root = kRootSetting;
        if (s.rows[i].kind == Uri::Beans && settings.beans_root.empty())
            missing.beans = kBeansSetting;
        // Whatever is not Fixed, Package or Beans is taken to need the gateway's host. A new kind
        // that needs no host has to be excluded here.
        if (s.rows[i].kind != Uri::Fixed && s.rows[i].kind != Uri::Package &&
            s.rows[i].kind != Uri::Beans && host_of(s.gateway).empty())
            missing.host = s.gateway == Gateway::Gateway2 ? kGateway2Setting : kLegacySetting;
    }
    return missing;
}

// Namespace URIs are compared as text, so scheme, path and the lack of a closing slash are part of
// the name; gateway2 uses https and legacy http.
std::string service_namespace(const Service &s)
{
    if (s.gateway == Gateway::Gateway2)
        return "https://" + settings.gateway2_host + "/gateway2/services";
    return "http://" + settings.legacy_host + "/kelpo/services/gateway";
}

std::string row_uri(const Service &s, const Row &row)
{
    // Each kind has its own case; a new one needs a case here, or its rows would fall through to
    // the empty string below.
    switch (row.kind) {
    case Uri::Fixed:
        return row.value;
    case Uri::Package:
        // With root "r" and value "config.domain" the middle part becomes "config.domain.r". The
        // dot is added here, so the setting must not start with one.
        return "http://" + std::string(row.value) + "." + settings.root + "/xsd";
    case Uri::Beans:
        return "http://" + std::string(row.value) + "." + settings.beans_root + "/xsd";
    case Uri::Service:
        return service_namespace(s);
    case Uri::Binding11:
        // The slash and the suffix are added here: for PartsManager the last part is
        // "PartsManagerSoap11Binding".
        return service_namespace(s) + "/" + s.name + "Soap11Binding";
    case Uri::Binding12:
        return service_namespace(s) + "/" + s.name + "Soap12Binding";
    }
    return std::string();
}

// Fills the service's table; rows whose settings are missing keep a null URI.
void build(std::size_t index)
{
    const Service &s = services[index];
    // Cleared first, so if an allocation below throws, the service does not keep a true flag from
    // an earlier init.
    built[index] = false;
    // Runs to s.count inclusive to cover the closing entry. It must come before texts.assign,
    // which on a second init replaces the strings the old entries point to.
    for (std::size_t i = 0; i <= s.count; ++i)
        s.table[i] = Namespace{nullptr, nullptr, nullptr, nullptr};
    // One missing setting leaves the whole table null, Fixed rows included, so a service is set up
    // completely or not at all.
    if (missing_settings(s).any())
        return;
    std::vector<std::string> &texts = uris[index];
    // Sized once up front: if the vector grew later, its strings would move and pointers from
    // c_str could dangle.
    texts.assign(s.count, std::string());
    for (std::size_t i = 0; i < s.count; ++i)
        texts[i] = row_uri(s, s.rows[i]);
    // Pointers are taken in a second pass, after all the strings are in place. If building a
    // string throws, the table is still all null rather than half filled.
    for (std::size_t i = 0; i < s.count; ++i)
        s.table[i] = Namespace{s.rows[i].id, texts[i].c_str(), s.rows[i].in, nullptr};
    built[index] = true;
}

}  // namespace

// Must run before zel_wsa_namespaces_check can succeed. Missing settings are no failure here: the
// call still returns ZEL_OK, and the check reports them for the service that is wanted.
int zel_wsa_namespaces_init()
{
    try {
        // All four settings are read before the first build, since one table can depend on several
        // of them.
        settings.root = setting(kRootSetting);
        settings.gateway2_host = setting(kGateway2Setting);
        settings.legacy_host = setting(kLegacySetting);
        settings.beans_root = setting(kBeansSetting);
        for (std::size_t i = 0; i < kServiceCount; ++i)
            build(i);
    } catch (const std::bad_alloc &) {
        // Running out of memory marks all services as not set up, even those built before the
        // failure, so none is used from a partial init.
        for (std::size_t i = 0; i < kServiceCount; ++i)
            built[i] = false;
        zel_wsa_internal_failure("namespace URIs allocated", __FILE__, __LINE__);
        return ZEL_NO_MEMORY;
    }
    return ZEL_OK;
}

int zel_wsa_namespaces_check(int service_id)
{
    // The range check must come first, because the id indexes web_service_table on the next line.
    ZEL_CHECK(service_id >= 0 && service_id < ZEL_SERVICE_COUNT, ZEL_BAD_ARG);
    ZEL_CHECK(web_service_table[service_id].namespaces != nullptr, ZEL_BAD_ARG);
    const Service *s = find_service(service_id);
    // The client must be using the very table that build fills. Another table at this id would
    // make the built flag say nothing about the one in use.
    ZEL_CHECK(s != nullptr && s->table == web_service_table[service_id].namespaces, ZEL_BAD_ARG);
    // Converts the entry back to its position, the index of built: for id 4 this gives 9.
    const std::size_t index = static_cast<std::size_t>(s - services);
    if (!built[index]) {
        pfm__log_write("ERROR",
                       "SOAP namespaces of the KDR service %s are not set up: set %s in the "
                       "environment and restart the application\n",
                       s->name, zel_wsa_namespaces_missing(service_id).c_str());
        return ZEL_BAD_ARG;
    }
    return ZEL_OK;
}

std::string zel_wsa_namespaces_missing(int service_id)
{
    // An id out of range or without an entry leads to an empty Missing and so to the general
    // wording below.
    const Service *s = service_id >= 0 && service_id < ZEL_SERVICE_COUNT
                           ? find_service(service_id)
                           : nullptr;
    const Missing missing = s ? missing_settings(*s) : Missing();
    const char *names[3] = {};
    std::size_t n = 0;
    // Moves the names that are set to the front, in the order root, host, beans, so the text below
    // depends on n alone.
    for (const char *name : {missing.root, missing.host, missing.beans})
        if (name != nullptr)
            names[n++] = name;
    // Reached for a known service too, when init ran out of memory although all its settings were
    // there.
    if (n == 0)
        return "the namespace settings";
    std::string text = names[0];
    // Two names are joined as "A and B", three as "A, B and C": the separator before the second
    // name depends on whether a third follows.
    if (n > 1)
        text += std::string(n > 2 ? ", " : " and ") + names[1];
    if (n > 2)
        text += std::string(" and ") + names[2];
    return text;
}
