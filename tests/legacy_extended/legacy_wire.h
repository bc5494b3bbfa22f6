// Expected wire shapes of the legacy extended-parts, content-creation and
// manufacturer-aliases services, written out from their service descriptions.
#pragma once

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "soap_wire.h"
#include "zel_wsa_adapters.h"
#include "zel_wsa_soapcall.h"

namespace legacy_wire {

using Declarations = std::vector<std::pair<std::string, std::string>>;

// The three names double as prefix stems: a number appended gives a namespace prefix such as
// ExtendedPartsManager1. The functions below compare s with kExtended and kContent and treat every
// other string as the aliases service.
const std::string kExtended = "ExtendedPartsManager";
const std::string kContent = "ContentCreationManager";
const std::string kAliases = "ManufacturerAliasesManager";

// Goes both into the setting and into the expected declaration of the content service, so the two
// cannot drift apart.
constexpr const char *kBeansRoot = "jgoodies.ns.test";
const std::string kLegacyNs = "http://legacy.ns.test/kelpo/services/gateway";
const char *const kEndpoint = "http://127.0.0.1:8081/gateway/services/S";

// The namespace settings of the tests, the beans-binding root included.
inline void use_namespace_settings()
{
    // The last argument makes setenv replace an inherited value, so the expected declarations hold
    // in any environment.
    setenv("KDR_BEANS_BINDING_NS_ROOT", kBeansRoot, 1);
    soap_wire::use_namespace_settings();
}

inline std::string package(const std::string &path)
{
    return "http://" + path + ".kdr.ns.test/xsd";
}

// The envelope's declarations: every row of the service's table, in order.
inline Declarations declarations(const std::string &s)
{
    // The result is these four rows, then the service's own rows, then four closing rows: 14 in
    // total for kExtended, 16 for kContent and 17 for the aliases service.
    Declarations d = {{"SOAP-ENV", "http://www.w3.org/2003/05/soap-envelope"},
                      {"SOAP-ENC", "http://www.w3.org/2003/05/soap-encoding"},
                      {"xsi", "http://www.w3.org/2001/XMLSchema-instance"},
                      {"xsd", "http://www.w3.org/2001/XMLSchema"}};
    Declarations own;
    std::string b11, b12;
    if (s == kExtended) {
        own = {{s + "7", package("utils.services.domain")},
               {s + "4", package("location.domain")},
               {s + "3", package("utils.domain")},
               {s + "2", package("exceptions.vpackage.services.domain")},
               {s + "6", package("exception.domain")},
               {s + "5", package("config.domain")}};
        // The binding prefixes continue after the service's own numbers. Here 1 is the service
        // namespace and 2 to 7 are taken, which leaves 8 and 9.
        b11 = "8", b12 = "9";
    } else if (s == kContent) {
        // Two rows bypass package(), and one of them carries kBeansRoot. No other service depends
        // on that setting.
        own = {{s + "4", package("utils.services.domain")},
               {s + "7", package("utils.domain")},
               {s + "6", package("cc.domain")},
               {s + "2", "http://beans.java/xsd"},
               {s + "3", std::string("http://beans.binding.") + kBeansRoot + "/xsd"},
               {s + "8", package("exception.domain")},
               {s + "9", package("config.domain")},
               {s + "5", package("visitor.domain")}};
        b11 = "10", b12 = "11";
    } else {
        own = {{s + "4", package("utils.services.domain")},
               {s + "6", package("exception.definition.attributes.domain")},
               {s + "10", package("manufacturers.exceptions.dao")},
               {s + "7", package("filters.domain")},
               {s + "2", package("exceptions.manufacturer.services.domain")},
               {s + "5", package("domain.qzm")},
               {s + "8", package("exception.domain")},
               {s + "9", package("config.domain")},
               {s + "3", package("exceptions.dao")}};
        b11 = "11", b12 = "12";
    }
    d.insert(d.end(), own.begin(), own.end());
    // The service namespace, prefix 1, sits between the two bindings, so these rows cannot be
    // sorted by number.
    d.emplace_back(s + b11, kLegacyNs + "/" + s + "Soap11Binding");
    d.emplace_back(s + "1", kLegacyNs);
    d.emplace_back(s + b12, kLegacyNs + "/" + s + "Soap12Binding");
    d.emplace_back("xop", "http://www.w3.org/2004/08/xop/include");
    return d;
}

inline struct Namespace *table(const std::string &s)
{
    // Returns the global table itself, not a copy.
    return s == kExtended ? ExtendedPartsManager_namespaces
           : s == kContent ? ContentCreationManager_namespaces
                           : ManufacturerAliasesManager_namespaces;
}

// <p:name>inner</p:name>
inline std::string el(const std::string &p, const std::string &name, const std::string &inner)
{
    // Nothing is escaped here: inner must be markup or text that is already escaped.
    return "<" + p + ":" + name + ">" + inner + "</" + p + ":" + name + ">";
}

// The empty text, as the runtime writes it.
inline std::string empty_text(const std::string &p, const std::string &name)
{
    // Differs from el() with an empty inner, which would give a start and an end tag and fail a
    // text comparison.
    return "<" + p + ":" + name + "/>";
}

// The descriptor as descriptor_call() fills it, under the service's prefixes.
inline std::string param0(const std::string &s)
{
    // These numbers must match the rows for utils.services.domain and config.domain in
    // declarations(): 7 and 5 for kExtended, 4 and 9 for the other two.
    const std::string rd = s + (s == kExtended ? "7" : "4");
    const std::string cd = s + (s == kExtended ? "5" : "9");
    return el(s + "1", "param0",
              el(rd, "attachmentContentType", "xml") + el(rd, "binaryContentType", "false") +
                  el(rd, "clientDetails", el(cd, "build", "b1") + el(cd, "transportVersion", "t2") +
                                              el(cd, "version", "5.2")) +
                  el(rd, "domainType", "KDR") + el(rd, "initiator", "host") +
                  el(rd, "qZMDomain", "true") + el(rd, "kDRDomain", "false") +
                  el(rd, "xStreamContentType", "true"));
}

inline ZelSoapCall descriptor_call()
{
    // The values must stay in step with param0(). The boolean elements there are not set here, so
    // they rest on the initial values of ZelSoapCall. The flat build, transportVersion and version
    // appear nested under clientDetails on the wire.
    ZelSoapCall call;
    call.rd.attachmentContentType = "xml";
    call.rd.build = "b1";
    call.rd.transportVersion = "t2";
    call.rd.version = "5.2";
    call.rd.domainType = "KDR";
    call.rd.initiator = "host";
    return call;
}

// A response element of the service namespace under a prefix of the reply's own.
inline std::string response(const std::string &op, const std::string &inner)
{
    // The prefix r is declared on this element, so inner may use it as well.
    return "<r:" + op + "Response xmlns:r=\"" + kLegacyNs + "\">" + inner + "</r:" + op +
           "Response>";
}

inline std::string reply12(const std::string &body_xml)
{
    return soap_wire::http_reply(soap_wire::envelope12(body_xml));
}

}  // namespace legacy_wire
