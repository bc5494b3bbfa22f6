/*
 * Builds, as plain strings, the request pieces and server replies that the parts service wire
 * tests use. On the request side, declarations() gives the expected namespace table, and el(),
 * empty_text() and param0() give the expected elements, with descriptor_call() as the matching
 * input. On the reply side, response() wraps the return elements, and reply() puts that into an
 * envelope and hands it to soap_wire::http_reply; mtom_reply() does both and moves the value into
 * an attachment. Nothing here escapes XML, so callers pass text that is already markup or already
 * escaped.
 */
#include "parts_manager_wire.h"

#include "pfm.h"
#include "soap_wire.h"

namespace pm_wire {

// The extern declaration in the header gives this const external linkage; without it the name
// would be local to this source file. The string is built during static initialisation, so
// namespace-scope initialisers in other files must not depend on it.
const std::string kService = "http://legacy.ns.test/kelpo/services/gateway";
const char *const kEndpoint = "http://127.0.0.1:8081/gateway/services/PartsManager";

namespace {
const std::string kXop = "http://www.w3.org/2004/08/xop/include";

// Any version other than 11 is treated as SOAP 1.2, here and in content_type(), so the envelope
// namespace and the media type stay in step.
std::string envelope_uri(int version)
{
    return version == 11 ? "http://schemas.xmlsoap.org/soap/envelope/"
                         : "http://www.w3.org/2003/05/soap-envelope";
}

std::string content_type(int version)
{
    return version == 11 ? "text/xml; charset=utf-8" : "application/soap+xml; charset=utf-8";
}
}  // namespace

std::string package(const std::string &path) { return "http://" + path + ".kdr.ns.test/xsd"; }

Declarations declarations()
{
    const std::string p = "PartsManager";
    return {{"SOAP-ENV", "http://schemas.xmlsoap.org/soap/envelope/"},
            {"SOAP-ENC", "http://schemas.xmlsoap.org/soap/encoding/"},
            {"xsi", "http://www.w3.org/2001/XMLSchema-instance"},
            {"xsd", "http://www.w3.org/2001/XMLSchema"},
            {p + "11", package("utils.services.domain")},
            {p + "8", package("exceptions.part.services.domain")},
            {p + "4", package("vpackages.exceptions.dao")},
            {p + "17", package("manufacturers.exceptions.dao")},
            {p + "13", package("utils.domain")},
            {p + "10", package("location.domain")},
            {p + "7", package("attributes.exception.domain.dao.util")},
            {p + "5", package("parts.exceptions.dao")},
            {p + "14", package("jobs.services.domain")},
            {p + "9", package("part.services.domain")},
            {p + "2", package("exception.location.domain")},
            {p + "3", package("exception.filters.services.domain")},
            {p + "12", package("exception.definition.attributes.domain")},
            {p + "15", package("exception.domain")},
            {p + "16", package("config.domain")},
            {p + "6", package("exceptions.dao")},
            {p + "18", kService + "/PartsManagerSoap11Binding"},
            {p + "1", kService},
            {p + "19", kService + "/PartsManagerSoap12Binding"},
            {"xop", kXop}};
}

// inner goes in unescaped, which is what lets calls nest as in param0(). An empty inner still
// gives a start and an end tag, so use empty_text() where the single-tag form is expected.
std::string el(int n, const std::string &name, const std::string &inner)
{
    const std::string tag = "PartsManager" + std::to_string(n) + ":" + name;
    return "<" + tag + ">" + inner + "</" + tag + ">";
}

std::string empty_text(int n, const std::string &name)
{
    return "<PartsManager" + std::to_string(n) + ":" + name + "/>";
}

std::string param0()
{
    // Keep these values in step with descriptor_call(). That function does not set
    // binaryContentType, the two domain flags or xStreamContentType, so their text is fixed here
    // alone.
    return el(1, "param0",
              el(11, "attachmentContentType", "xml") + el(11, "binaryContentType", "false") +
                  el(11, "clientDetails",
                     el(16, "build", "b1") + el(16, "transportVersion", "t2") +
                         el(16, "version", "5.2")) +
                  el(11, "domainType", "KDR") + el(11, "initiator", "host") +
                  el(11, "qZMDomain", "true") + el(11, "kDRDomain", "false") +
                  el(11, "xStreamContentType", "true"));
}

ZelSoapCall descriptor_call()
{
    ZelSoapCall call;
    call.rd.attachmentContentType = "xml";
    call.rd.build = "b1";
    call.rd.transportVersion = "t2";
    call.rd.version = "5.2";
    call.rd.domainType = "KDR";
    call.rd.initiator = "host";
    return call;
}

std::string response(const std::string &op, const std::string &inner)
{
    return "<r:" + op + "Response xmlns:r=\"" + kService + "\">" + inner + "</r:" + op +
           "Response>";
}

std::string reply(int version, const std::string &body, const std::string &env_prefix, int status)
{
    // The same prefix is declared and used for the envelope and body tags, so body may use it too
    // without declaring it, as fault elements do.
    const std::string &e = env_prefix;
    return soap_wire::http_reply("<?xml version=\"1.0\" encoding=\"UTF-8\"?><" + e +
                                     ":Envelope xmlns:" + e + "=\"" + envelope_uri(version) +
                                     "\"><" + e + ":Body>" + body + "</" + e + ":Body></" + e +
                                     ":Envelope>",
                                 content_type(version), status);
}

std::string mtom_reply(int version, const std::string &op, const std::string &bytes)
{
    const std::string type = version == 11 ? "text/xml" : "application/soap+xml";
    const std::string root = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><env:Envelope xmlns:env=\"" +
                             envelope_uri(version) + "\"><env:Body>" +
                             response(op, "<r:return><xop:Include xmlns:xop=\"" + kXop +
                                              "\" href=\"cid:part1@kdr.test\"/></r:return>") +
                             "</env:Body></env:Envelope>";
    return soap_wire::http_reply(
        "--MIME_boundary\r\nContent-Type: application/xop+xml; charset=UTF-8; type=\"" + type +
            "\"\r\nContent-Transfer-Encoding: binary\r\nContent-ID: <root@kdr.test>\r\n\r\n" +
            root +
            "\r\n--MIME_boundary\r\nContent-Type: application/octet-stream\r\n"
            "Content-Transfer-Encoding: binary\r\nContent-ID: <part1@kdr.test>\r\n\r\n" +
            bytes + "\r\n--MIME_boundary--\r\n",
        "multipart/related; boundary=\"MIME_boundary\"; type=\"application/xop+xml\"; "
        "start=\"<root@kdr.test>\"; start-info=\"" + type + "\"");
}

std::string base64(const std::string &bytes)
{
    char *text = nullptr;
    // A non-zero result yields an empty string. The length is passed as an int, so the input size
    // must fit in one.
    if (pfm__str_encode64(bytes.data(), &text, static_cast<int>(bytes.size())) != 0)
        return std::string();
    // Copy before the buffer is released; the copy ends at the first terminator, which base64 text
    // cannot contain.
    std::string out(text);
    PFM_FREE(text);
    return out;
}

}  // namespace pm_wire
