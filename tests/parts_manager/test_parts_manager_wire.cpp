// Requests of the legacy parts service as they go on the wire: the call-table
// adapters, the envelope, and every operation's parameters in order.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <type_traits>
#include <vector>

#include "PartsManagerH.h"
#include "parts_manager_wire.h"
#include "soap_wire.h"
#include "zel_wsa_adapters.h"

using namespace pm_wire;
using soap_wire::WireContext;

namespace {

// Checks the exact XML that the parts service client writes, using a WireContext that captures the
// request and plays back a prepared reply, so no server is involved. The first tests drive the
// call-table adapters with hand-filled ZelSoapCall values, then look at the envelope and the
// default endpoint. The rest is table driven: each Operation row names its parameter kinds, Filler
// gives the generated request members predictable values, and expected_params builds the matching
// XML from the kinds alone. Filler and the expectation builders must therefore change together.
// Replies are queued before the stub is called, and results are copied to strings before the
// context goes away.
class PartsManagerWire : public ::testing::Test {
protected:
    static void SetUpTestSuite() { soap_wire::use_namespace_settings(); }
};

// Binary on purpose: the fourth byte is zero, so a writer that took the payload for a C string
// would stop after three of the seven bytes and not produce kBytes64.
const unsigned char kBytes[] = {0x1f, 0x8b, 0x08, 0x00, 0xff, 0x10, 0x41};
const char *const kBytes64 = "H4sIAP8QQQ==";
// Gives a valid pointer to pair with size 0, so that a payload of no bytes can be told apart from
// no payload, whose pointer is unset.
const unsigned char kNoBytes[] = {0};

// A Location written with every member: the flags as "false".
std::string location_xml(const std::string &name, const std::string &description, int id)
{
    // The elements stand in the order the request must have; the result is compared as one string,
    // so a swapped pair fails the test.
    return el(10, "corporate", "false") + el(10, "description", description) +
           el(10, "id", std::to_string(id)) + el(10, "local", "false") +
           el(10, "location", name) + el(10, "remote", "false") + el(10, "site", "false") +
           el(10, "kulva", "false");
}

// mcode comes before mpn, both here and in the ZelMpnMcode initialisers below.
std::string key_xml(const std::string &mcode, const std::string &mpn)
{
    return el(13, "mcode", mcode) + el(13, "mpn", mpn);
}

TEST_F(PartsManagerWire, AdaptersWriteTheRequestOfTheirRow)
{
    // checkStatus as the part-status road fills it: the fifteen flags of the
    // three Locations point at one value, and each is written in full.
    const bool no = false;
    const int ids[] = {1, 2, 3};
    const char *const names[] = {"Site", "Corporate", "Kulva"};
    const char *const descriptions[] = {"Local KDR Server", "Corporate KDR Server",
                                        "Kulva KDR Server"};
    // The locations hold pointers to no and to entries of ids, so those locals have to outlive
    // every adapter call made in the loop below.
    std::vector<ZelLocation> locations(3);
    for (int i = 0; i < 3; ++i) {
        ZelLocation &l = locations[i];
        l.corporate = l.local = l.remote = l.site = l.kulva = &no;
        l.id = &ids[i];
        l.location = names[i];
        l.description = descriptions[i];
    }
    ZelSoapCall check = descriptor_call();
    check.temporary_option = "default";
    check.flag1 = true;
    check.locations = locations;
    // Three keys for three rules: a complete one, one whose empty mpn must still appear as an
    // empty element, and one whose null mcode must vanish while the markup characters in its mpn
    // are escaped.
    check.mpn_mcodes = {{"ACME", "74HC00"}, {"TI", ""}, {nullptr, "X<1>"}};
    // A copy of the full call cut down to its first location and one key; option and flags stay as
    // they were.
    ZelSoapCall retry = check;
    retry.locations = {locations[0]};
    retry.mpn_mcodes = {{"ACME", "74HC00"}};
    // Nothing but flag2 is set. The expected param2 "false" and param3 "true" show that flags are
    // written even when false, and that flag1 and flag2 are not swapped.
    ZelSoapCall bare_check = descriptor_call();
    bare_check.flag2 = true;

    ZelSoapCall status_bytes = descriptor_call();
    status_bytes.payload = {kBytes, sizeof kBytes};
    // Same operation, two kinds of nothing: no_payload must give no param1 element, zero_bytes an
    // empty one.
    ZelSoapCall no_payload = descriptor_call();
    ZelSoapCall zero_bytes = descriptor_call();
    zero_bytes.payload = {kNoBytes, 0};
    ZelSoapCall metadata = descriptor_call();
    metadata.strings = {""};
    // With no strings param1 is left out, while the single empty text in metadata gives an empty
    // element.
    ZelSoapCall metadata_null = descriptor_call();
    ZelSoapCall find = descriptor_call();
    find.payload = {kBytes, sizeof kBytes};
    find.number = 5;  // the operation has no such parameter

    // The ampersand has to arrive as &amp; inside the nested mpnMcode element.
    const ZelMpnMcode part_key{"ACME", "74HC&00"};
    ZelSoapCall temporary = descriptor_call();
    temporary.part_packages = {{"6f1c-guid", &part_key, nullptr}};
    ZelSoapCall temporaries = descriptor_call();
    // Each package lacks a different member: the first has no key, the second no graphics guid.
    // The second's empty part guid is still written, unlike a null one.
    temporaries.part_packages = {{"g1", nullptr, "p1"}, {nullptr, &part_key, ""}};
    ZelSoapCall no_temporary = descriptor_call();

    // Expected form of the three keys of check, each in its own param5 element with no element
    // around the list.
    const std::string check_keys = el(1, "param5", key_xml("ACME", "74HC00")) +
                                   el(1, "param5", el(13, "mcode", "TI") + empty_text(13, "mpn")) +
                                   el(1, "param5", el(13, "mpn", "X&lt;1&gt;"));
    struct Case {
        const char *name;
        ZelSoapStub adapter;
        const char *op;
        ZelSoapCall *call;
        std::string params;  // after param0
    } cases[] = {
        {"checkStatus: three locations in order, keys in order", zel_soap_PartsManager_checkStatus,
         "checkStatus", &check,
         el(1, "param1", el(9, "temporaryOption", "default")) + el(1, "param2", "true") +
             el(1, "param3", "false") +
             el(1, "param4", location_xml("Site", "Local KDR Server", 1)) +
             el(1, "param4", location_xml("Corporate", "Corporate KDR Server", 2)) +
             el(1, "param4", location_xml("Kulva", "Kulva KDR Server", 3)) + check_keys},
        {"checkStatus: the retry with the Site record alone", zel_soap_PartsManager_checkStatus,
         "checkStatus", &retry,
         el(1, "param1", el(9, "temporaryOption", "default")) + el(1, "param2", "true") +
             el(1, "param3", "false") +
             el(1, "param4", location_xml("Site", "Local KDR Server", 1)) +
             el(1, "param5", key_xml("ACME", "74HC00"))},
        {"checkStatus: no option, locations or keys", zel_soap_PartsManager_checkStatus,
         "checkStatus", &bare_check, el(1, "param2", "false") + el(1, "param3", "true")},
        {"getPartsForPartsStatus", zel_soap_PartsManager_getPartsForPartsStatus,
         "getPartsForPartsStatus", &status_bytes, el(1, "param1", kBytes64)},
        {"getPartsForPartsStatus: no payload, no element",
         zel_soap_PartsManager_getPartsForPartsStatus, "getPartsForPartsStatus", &no_payload, ""},
        {"getPartsForPartsStatus: 0 bytes, an empty element",
         zel_soap_PartsManager_getPartsForPartsStatus, "getPartsForPartsStatus", &zero_bytes,
         el(1, "param1", "")},
        {"getPartMetaData: the empty text", zel_soap_PartsManager_getPartMetaData,
         "getPartMetaData", &metadata, empty_text(1, "param1")},
        {"getPartMetaData: no text, no element", zel_soap_PartsManager_getPartMetaData,
         "getPartMetaData", &metadata_null, ""},
        {"findParts: param1 alone", zel_soap_PartsManager_findParts, "findParts", &find,
         el(1, "param1", kBytes64)},
        {"addTemporaryParts: one PartPackage, no partGuid",
         zel_soap_PartsManager_addTemporaryParts, "addTemporaryParts", &temporary,
         el(1, "param1",
            el(13, "graphicsPackageGuid", "6f1c-guid") +
                el(13, "mpnMcode", key_xml("ACME", "74HC&amp;00")))},
        {"addTemporaryParts: packages in order, null members left out",
         zel_soap_PartsManager_addTemporaryParts, "addTemporaryParts", &temporaries,
         el(1, "param1", el(13, "graphicsPackageGuid", "g1") + el(13, "partGuid", "p1")) +
             el(1, "param1",
                el(13, "mpnMcode", key_xml("ACME", "74HC&amp;00")) + empty_text(13, "partGuid"))},
        {"addTemporaryParts: no packages", zel_soap_PartsManager_addTemporaryParts,
         "addTemporaryParts", &no_temporary, ""},
    };
    // Every case gets a fresh context, so no captured bytes carry over. The reply is queued before
    // the adapter runs, because the adapter sends and reads in one call.
    for (Case &c : cases) {
        SCOPED_TRACE(c.name);
        WireContext wire;
        ASSERT_EQ(soap_set_namespaces(wire.get(), PartsManager_namespaces), SOAP_OK);
        wire.reply(reply(11, response(c.op, "")));
        EXPECT_EQ(c.adapter(wire.get(), kEndpoint, nullptr, *c.call), SOAP_OK);
        // The whole body content is compared, so an extra, missing or misplaced parameter fails,
        // not only a wrong value.
        EXPECT_EQ(soap_wire::body_content(wire.request_body()),
                  el(1, c.op, param0() + c.params));
        // Shared pointers are what could bring in id and href attributes: the fifteen flags of
        // check all point at one bool, and a serialiser that tracks references could write it once
        // and refer to it afterwards.
        for (const char *never : {"xsi:", " id=", "href=", "SOAP-ENC:ref", "SOAP-ENV:Header"})
            EXPECT_EQ(wire.request_body().find(never), std::string::npos) << never;
    }
}

TEST_F(PartsManagerWire, EnvelopeIsSoap11WithTheWholeTableDeclared)
{
    // The one empty text makes this a small request, so the declarations checked below cannot be
    // there merely because the parameters need them.
    ZelSoapCall call = descriptor_call();
    call.strings = {""};
    WireContext wire;
    ASSERT_EQ(soap_set_namespaces(wire.get(), PartsManager_namespaces), SOAP_OK);
    wire.reply(reply(11, response("getPartMetaData", "")));
    ASSERT_EQ(zel_soap_PartsManager_getPartMetaData(wire.get(), kEndpoint, nullptr, call), SOAP_OK);

    EXPECT_EQ(wire.request_head().rfind("POST /gateway/services/PartsManager HTTP/1.1\r\n", 0), 0u)
        << wire.request_head();
    EXPECT_EQ(wire.header("Content-Type").rfind("text/xml; charset=utf-8", 0), 0u)
        << wire.header("Content-Type");
    EXPECT_EQ(wire.header("SOAPAction"), "\"urn:getPartMetaData\"");
    const std::string body = wire.request_body();
    // The first tag after the XML declaration must be the envelope: both searches have to end at
    // the same position.
    EXPECT_EQ(body.find("<SOAP-ENV:Envelope "), body.find('<', body.find("?>")));
    // every row, binding and exception namespaces included, for a request
    // that uses two of them
    EXPECT_EQ(soap_wire::namespace_declarations(body), declarations());
    // No declaration may follow the start of the Body; all of them belong on the envelope.
    EXPECT_EQ(body.find("xmlns", body.find("<SOAP-ENV:Body")), std::string::npos);
}

TEST_F(PartsManagerWire, DefaultEndpointNamesNoRealHost)
{
    using namespace PartsManager;
    // The descriptor keeps its default values, since only the address is of interest here.
    PartsManager11__RequestDescriptor rd;
    _PartsManager1__findParts request;
    request.param0 = &rd;
    _PartsManager1__findPartsResponse out;
    // The null endpoint makes each stub fall back to its built-in address, whose path names the
    // binding, as in PartsManagerHttpSoap11Endpoint. The stub's status is not checked; the test
    // looks only at the captured request.
    for (int binding : {11, 12}) {
        SCOPED_TRACE(binding);
        WireContext wire;
        soap_set_namespaces(wire.get(), PartsManager_namespaces);
        wire.reply(reply(11, response("findParts", "")));
        (binding == 11 ? soap_call___PartsManager18__findParts
                       : soap_call___PartsManager19__findParts)(wire.get(), nullptr, nullptr,
                                                                &request, &out);
        EXPECT_EQ(wire.header("Host"), "kdr.invalid:8080");
        EXPECT_EQ(wire.request_head().rfind(
                      std::string("POST /gateway/services/PartsManager.PartsManagerHttpSoap") +
                          std::to_string(binding) + "Endpoint/ HTTP/1.1\r\n",
                      0),
                  0u)
            << wire.request_head();
    }
}

// ------------------------------------------------------------ every operation

using namespace PartsManager;

// Values for every parameter by its generated type; k is the parameter's
// number and a list has two entries labelled "<k>.0" and "<k>.1".
class Filler {
public:
    // The overloads of one and list are chosen by the member's type. Each points the member at
    // storage owned by this Filler, so a filled request is valid only while the Filler lives.
    void one(char *&m, int k) { m = keep("p" + std::to_string(k)); }
    // The parameter number is not used: a single boolean parameter is true whatever its position,
    // which is also what expected_params writes for BOOL.
    void one(bool *&m, int) { m = &flags_.emplace_back(true); }
    void one(xsd__base64Binary *&m, int k)
    {
        // Parameter 2 gets the two bytes "b2": the size is the text length without its terminator,
        // so no zero byte ends up in the base64.
        char *data = keep("b" + std::to_string(k));
        xsd__base64Binary &b = binaries_.emplace_back();
        b.__ptr = reinterpret_cast<unsigned char *>(data);
        b.__size = static_cast<int>(std::char_traits<char>::length(data));
        m = &b;
    }
    void one(PartsManager9__TemporaryDataOption *&m, int k)
    {
        m = &options_.emplace_back();
        m->temporaryOption = keep("o" + std::to_string(k));
    }
    void one(PartsManager10__Location *&m, int k)
    {
        m = &locations_.emplace_back();
        location(*m, std::to_string(k), k);
    }
    // Both the element count and the array pointer are set, as the generated list members need.
    // For parameter 3 the entries are "p3.0" and "p3.1".
    void list(int &size, char **&m, int k)
    {
        auto &a = texts_lists_.emplace_back();
        for (int i = 0; i < 2; ++i)
            a.push_back(keep(label("p", k, i)));
        size = 2;
        m = a.data();
    }
    void list(int &size, PartsManager10__Location *&m, int k)
    {
        // Makes a vector of two default elements in place. It is not resized afterwards, so the
        // pointer from data() stays good.
        auto &a = location_lists_.emplace_back(2);
        for (int i = 0; i < 2; ++i)
            location(a[i], label("", k, i), k);
        // Both entries get the parameter number as their id, so they differ only in their labelled
        // texts.
        size = 2;
        m = a.data();
    }
    void list(int &size, PartsManager13__MpnMcode *&m, int k)
    {
        auto &a = key_lists_.emplace_back(2);
        for (int i = 0; i < 2; ++i)
            key(a[i], label("", k, i));
        size = 2;
        m = a.data();
    }
    void list(int &size, PartsManager13__PartPackage *&m, int k)
    {
        auto &a = package_lists_.emplace_back(2);
        for (int i = 0; i < 2; ++i) {
            // For parameter 1 the first package gets guid "g1.0", key "m1.0" and "n1.0", and part
            // guid "u1.0". A distinct first letter per member makes a swap visible in the output.
            const std::string l = label("", k, i);
            a[i].graphicsPackageGuid = keep("g" + l);
            a[i].mpnMcode = &keys_.emplace_back();
            key(*a[i].mpnMcode, l);
            a[i].partGuid = keep("u" + l);
        }
        size = 2;
        m = a.data();
    }
    // Returns a writable, zero-terminated pointer into the stored string. Adding to the end of a
    // deque leaves existing elements where they are, whereas a vector could move its strings and
    // break pointers handed out earlier.
    char *keep(const std::string &text) { return &texts_.emplace_back(text)[0]; }

private:
    static std::string label(const char *p, int k, int i)
    {
        return p + std::to_string(k) + "." + std::to_string(i);
    }
    void location(PartsManager10__Location &l, const std::string &label, int k)
    {
        // The flags alternate true, false, true, false, true over corporate, local, remote, site
        // and kulva, so exchanging two neighbours changes the XML. location_of repeats this
        // pattern and must be kept in step.
        l.corporate = &flags_.emplace_back(true);
        l.description = keep("d" + label);
        l.id = &ints_.emplace_back(k);
        l.local = &flags_.emplace_back(false);
        l.location = keep("l" + label);
        l.remote = &flags_.emplace_back(true);
        l.site = &flags_.emplace_back(false);
        l.kulva = &flags_.emplace_back(true);
    }
    void key(PartsManager13__MpnMcode &m, const std::string &label)
    {
        m.mcode = keep("m" + label);
        m.mpn = keep("n" + label);
    }

    // Deques throughout, because the request keeps raw pointers to their elements while more are
    // being added.
    std::deque<std::string> texts_;
    // The elements are real bool objects whose address can be taken; a std::vector<bool> packs its
    // values and could not supply a bool pointer.
    std::deque<bool> flags_;
    std::deque<int> ints_;
    std::deque<xsd__base64Binary> binaries_;
    std::deque<PartsManager9__TemporaryDataOption> options_;
    std::deque<PartsManager10__Location> locations_;
    std::deque<PartsManager13__MpnMcode> keys_;
    // The generated list members expect consecutive elements, so each list is a vector of its own
    // and only the outer container is a deque.
    std::deque<std::vector<char *>> texts_lists_;
    std::deque<std::vector<PartsManager10__Location>> location_lists_;
    std::deque<std::vector<PartsManager13__MpnMcode>> key_lists_;
    std::deque<std::vector<PartsManager13__PartPackage>> package_lists_;
};

// fill_param<N>: a list member (__sizeparam<N>), a single member, or none.
#define PM_PARAM(N)                                                                     \
    template <class R>                                                                  \
    auto fill_param##N(R &r, Filler &f, int)->decltype(r.__sizeparam##N, void())       \
    {                                                                                   \
        f.list(r.__sizeparam##N, r.param##N, N);                                        \
    }                                                                                   \
    template <class R>                                                                  \
    auto fill_param##N(R &r, Filler &f, long)->decltype(r.param##N, void())             \
    {                                                                                   \
        f.one(r.param##N, N);                                                           \
    }                                                                                   \
    template <class R>                                                                  \
    void fill_param##N(R &, Filler &, ...)                                              \
    {                                                                                   \
    }
// exchange passes the int 0 as last argument, which ranks the overloads: int matches exactly, long
// needs a conversion, and the ellipsis comes last. An overload drops out when the request lacks
// the member it names. The ranking matters for lists, which have both __sizeparam and param and
// would otherwise be ambiguous. The longest row below has seven parameters, so number 8 ends in
// the empty version there.
PM_PARAM(1)
PM_PARAM(2)
PM_PARAM(3)
PM_PARAM(4)
PM_PARAM(5)
PM_PARAM(6)
PM_PARAM(7)
PM_PARAM(8)
#undef PM_PARAM

// What a response record holds after reading, by the type of its return.
template <class Response>
std::string read_back(const Response &r)
{
    using T = decltype(r.return_);
    // Turns the return into a tagged text, so results of different types can be compared with one
    // string in kReturnKinds. A missing single value reads "none", which differs from an empty
    // one: an empty text gives "S ".
    if constexpr (std::is_same_v<T, xsd__base64Binary *>) {
        return r.return_ ? "B64 " + std::string(reinterpret_cast<const char *>(r.return_->__ptr),
                                                 r.return_->__size)
                         : "none";
    } else if constexpr (std::is_same_v<T, char *>) {
        return r.return_ ? "S " + std::string(r.return_) : "none";
    } else if constexpr (std::is_same_v<T, bool *>) {
        return r.return_ ? std::string("BOOL ") + (*r.return_ ? "true" : "false") : "none";
    } else if constexpr (std::is_same_v<T, char **>) {
        // The count comes first, then the entries with bars between them. A null entry is spelled
        // out, so "SL 2 g1|" means that the second text is present but empty.
        std::string out = "SL " + std::to_string(r.__sizereturn_);
        for (int i = 0; i < r.__sizereturn_; ++i)
            out += std::string(i ? "|" : " ") + (r.return_[i] ? r.return_[i] : "(null)");
        return out;
    } else {
        // A return type without a branch of its own stops the build here, not at run time.
        static_assert(std::is_same_v<T, PartsManager13__MpnMcode *>);
        std::string out = "MML " + std::to_string(r.__sizereturn_);
        // Both members are joined without a null check, so a reply used with this kind must supply
        // mcode and mpn in every entry, as the one in kReturnKinds does.
        for (int i = 0; i < r.__sizereturn_; ++i)
            out += std::string(i ? "|" : " ") + r.return_[i].mcode + "/" + r.return_[i].mpn;
        return out;
    }
}

struct Exchange {
    // Keeps the value -1 if the namespace table cannot be set and the stub is never called.
    int status = -1;
    std::string sent;  // the whole HTTP request
    std::string body;
    std::string read;  // read_back of the response
};

// Request and Response are deduced from the stub's signature, so one function serves every
// operation. It fills the request, makes the call and returns strings only, which remain valid
// after the context, the Filler and the records are gone.
template <class Request, class Response>
Exchange exchange(int (*stub)(struct soap *, const char *, const char *, Request *, Response *),
                  const std::string &reply_text)
{
    WireContext wire;
    Exchange e;
    if (soap_set_namespaces(wire.get(), PartsManager_namespaces) != SOAP_OK)
        return e;
    wire.reply(reply_text);
    // Declared before the request and alive until the end of the function, since the descriptor
    // and the parameters point into it during the call.
    Filler f;
    // These values have to agree with what param0() expects; each operation's body is compared
    // against that text.
    bool no = false, yes = true;
    PartsManager16__ClientDetails details;
    details.build = f.keep("b1");
    details.transportVersion = f.keep("t2");
    details.version = f.keep("5.2");
    PartsManager11__RequestDescriptor rd;
    rd.attachmentContentType = f.keep("xml");
    rd.binaryContentType = &no;
    rd.clientDetails = &details;
    rd.domainType = f.keep("KDR");
    rd.initiator = f.keep("host");
    rd.qZMDomain = &yes;
    rd.kDRDomain = &no;
    rd.xStreamContentType = &yes;
    Request request;
    request.param0 = &rd;
    // All eight positions are tried for every request type; the ones it does not have compile to
    // an empty call.
    fill_param1(request, f, 0);
    fill_param2(request, f, 0);
    fill_param3(request, f, 0);
    fill_param4(request, f, 0);
    fill_param5(request, f, 0);
    fill_param6(request, f, 0);
    fill_param7(request, f, 0);
    fill_param8(request, f, 0);
    Response response;
    e.status = stub(wire.get(), kEndpoint, nullptr, &request, &response);
    e.sent = wire.sent();
    e.body = wire.request_body();
    // Only a successful call is read back; after a failure read stays empty, and status tells why.
    if (e.status == SOAP_OK)
        e.read = read_back(response);
    return e;
}

std::string location_of(const std::string &label, int k)
{
    // Has to mirror Filler::location: the label goes into description and location, while the id
    // is the bare parameter number. For label "4.1" and k 4 that is "d4.1", "l4.1" and 4.
    return el(10, "corporate", "true") + el(10, "description", "d" + label) +
           el(10, "id", std::to_string(k)) + el(10, "local", "false") +
           el(10, "location", "l" + label) + el(10, "remote", "true") +
           el(10, "site", "false") + el(10, "kulva", "true");
}

// The parameters of a request as the Filler fills them, from the documented
// kinds: S text, SL text list, B64 base64Binary, BOOL boolean, TDO
// TemporaryDataOption, LOC Location, LOCL Location list, MML MpnMcode list,
// PPL PartPackage list.
std::string expected_params(const std::string &kinds)
{
    // Works from the kinds alone and never looks at the request. "TDO BOOL" gives param1 holding a
    // temporaryOption of "o1", then param2 holding "true". An empty kinds string skips the loop
    // and gives no parameters.
    std::string out;
    int k = 0;
    std::size_t pos = 0;
    while (pos < kinds.size()) {
        // The last kind has no blank after it, so its end is the end of the string; pos then moves
        // beyond the size and the loop stops.
        std::size_t end = kinds.find(' ', pos);
        if (end == std::string::npos)
            end = kinds.size();
        const std::string kind = kinds.substr(pos, end - pos);
        pos = end + 1;
        // k is raised before use, so the numbering starts at 1, as do the parameter names.
        const std::string n = std::to_string(++k), name = "param" + n;
        if (kind == "S")
            out += el(1, name, "p" + n);
        else if (kind == "B64")
            out += el(1, name, base64("b" + n));
        else if (kind == "BOOL")
            out += el(1, name, "true");
        else if (kind == "TDO")
            out += el(1, name, el(9, "temporaryOption", "o" + n));
        else if (kind == "LOC")
            out += el(1, name, location_of(n, k));
        else
            for (int i = 0; i < 2; ++i) {
                // A list is written as two elements with the same parameter name and no wrapper;
                // for parameter 2 the labels are "2.0" and "2.1", matching Filler::label.
                const std::string l = n + "." + std::to_string(i);
                if (kind == "SL")
                    out += el(1, name, "p" + l);
                else if (kind == "LOCL")
                    out += el(1, name, location_of(l, k));
                else if (kind == "MML")
                    out += el(1, name, el(13, "mcode", "m" + l) + el(13, "mpn", "n" + l));
                else if (kind == "PPL")
                    out += el(1, name,
                              el(13, "graphicsPackageGuid", "g" + l) +
                                  el(13, "mpnMcode",
                                     el(13, "mcode", "m" + l) + el(13, "mpn", "n" + l)) +
                                  el(13, "partGuid", "u" + l));
                else
                    ADD_FAILURE() << "unknown kind " << kind;
            }
    }
    return out;
}

// A reply of each return kind and what reading it gives.
struct ReturnKind {
    const char *kind;
    // The raw return elements to place in the reply; a list kind has two of them side by side.
    std::string returns;
    std::string read;
};
// The replies also test the reader: the S text holds an escaped ampersand, BOOL uses 1 for true,
// the second SL entry is an empty element, and the second MML entry has mpn before mcode, so
// members must be matched by name and not by position.
const ReturnKind kReturnKinds[] = {
    {"B64", "<r:return>cmV0</r:return>", "B64 ret"},
    {"S", "<r:return>done &amp; ok</r:return>", "S done & ok"},
    {"BOOL", "<r:return>1</r:return>", "BOOL true"},
    {"SL", "<r:return>g1</r:return><r:return/>", "SL 2 g1|"},
    {"MML",
     "<r:return xmlns:u=\"http://utils.domain.kdr.ns.test/xsd\"><u:mcode>M1</u:mcode>"
     "<u:mpn>N1</u:mpn></r:return><r:return xmlns:u=\"http://utils.domain.kdr.ns.test/xsd\">"
     "<u:mpn>N2</u:mpn><u:mcode>M2</u:mcode></r:return>",
     "MML 2 M1/N1|M2/N2"},
};

// One table row. ret has to equal a kind in kReturnKinds, and params may use only the kinds that
// expected_params knows.
struct Operation {
    const char *name;
    const char *params;  // kinds after param0, in order
    const char *ret;     // kind of return
    // Sends the operation through the stub of binding 11 or 12 with the given reply; any number
    // other than 11 selects the second.
    Exchange (*run)(int binding, const std::string &reply);
};

// The operation's name is used both as text and to form the two stub names, so a misspelt row does
// not compile. The lambda captures nothing, which lets it convert to the plain function pointer in
// Operation.
#define PM_OP(OP, PARAMS, RET)                                                          \
    {                                                                                   \
#OP, PARAMS, RET, [](int binding, const std::string &r) {                       \
            return exchange(binding == 11 ? soap_call___PartsManager18__##OP            \
                                          : soap_call___PartsManager19__##OP,           \
                            r);                                                         \
        }                                                                               \
    }

// The service's fifty operations, in the order of its description.
const Operation kOperations[] = {
    PM_OP(getRelatedPartsForManufacturer, "S", "B64"),
    PM_OP(deletePartUserAttribute, "S", "S"),
    PM_OP(addExportPartsJob, "S S S S S", "S"),
    PM_OP(checkStatus, "TDO BOOL BOOL LOCL MML", "B64"),
    PM_OP(updateParts, "B64", "S"),
    PM_OP(lookForUpdates, "MML LOC", "B64"),
    PM_OP(addPartAttribute, "B64", "S"),
    PM_OP(getPartsForPartsStatus, "B64", "B64"),
    PM_OP(addPartRequests, "B64", "S"),
    PM_OP(getPartAttributeDefinitions, "", "B64"),
    PM_OP(updateFromLocationAsynchronously, "LOC MML", "B64"),
    PM_OP(addUpdatePartsFromLocationJob, "MML LOC S S S S", "S"),
    PM_OP(setParts, "B64", "S"),
    PM_OP(addTemporaryParts, "PPL", "S"),
    PM_OP(checkExistence, "TDO BOOL BOOL LOCL MML", "B64"),
    PM_OP(replaceManufacturer, "S S", "B64"),
    PM_OP(getAllPartsGuids, "", "SL"),
    PM_OP(deletePartsByGuids, "SL", "S"),
    PM_OP(addSharePartsJob, "S S S S B64", "S"),
    PM_OP(getPartsForPartsIds, "MML", "B64"),
    PM_OP(addPartAttributeDefinition, "B64", "S"),
    PM_OP(updateAllFromLocationAsynchronously, "LOC B64", "S"),
    PM_OP(getChecksumsFromLocation, "TDO BOOL MML LOC", "B64"),
    PM_OP(testRemoteKDRConnection, "BOOL", "BOOL"),
    PM_OP(getChecksums, "TDO BOOL MML", "B64"),
    PM_OP(findPartsGuids, "B64", "SL"),
    PM_OP(getPartsFieldsByGuidFormat, "SL SL S", "B64"),
    PM_OP(deletePartByGuid, "S", "S"),
    PM_OP(deletePartSystemAttribute, "S", "S"),
    PM_OP(updatePartAttributeDefinitions, "B64", "S"),
    PM_OP(getAllPartsIds, "", "MML"),
    PM_OP(addUpdateAllPartsFromLocationJob, "LOC S S S S B64", "S"),
    PM_OP(deletePartAttributeDefinitions, "SL", "S"),
    PM_OP(getAllPartsFields, "SL", "B64"),
    PM_OP(deletePart, "S S", "S"),
    PM_OP(getAllPartsFieldsFormat, "SL S", "B64"),
    PM_OP(getRelatedPartsForPackageGuid, "S", "B64"),
    PM_OP(getRelatedPartsForPackage, "S", "B64"),
    PM_OP(addImportPartsJob, "S S SL S S S S", "S"),
    PM_OP(getPartsByGuid, "SL", "B64"),
    PM_OP(getUserAttributes, "B64", "B64"),
    PM_OP(importParts, "B64", "B64"),
    PM_OP(getPartMetaData, "S", "B64"),
    PM_OP(updateFromLocation, "LOC MML", "B64"),
    PM_OP(updatePartAttribute, "B64", "S"),
    PM_OP(deletePartManagementJob, "S", "S"),
    PM_OP(findParts, "B64", "B64"),
    PM_OP(addParts, "B64", "S"),
    PM_OP(replaceGraphicsPackage, "S S", "B64"),
    PM_OP(getPartsFieldsByGuid, "SL SL", "B64"),
};
#undef PM_OP

TEST_F(PartsManagerWire, EveryOperationWritesItsParametersInOrderAndReadsItsReturn)
{
    // Guards against a row being dropped from the table unnoticed, since the loop would simply
    // test fewer operations.
    ASSERT_EQ(std::size(kOperations), 50u);
    for (const Operation &op : kOperations) {
        SCOPED_TRACE(op.name);
        // Finds the sample reply for the row's return kind. The assertion below stops the test on
        // an unknown kind, before the pointer is used.
        const ReturnKind *kind = nullptr;
        for (const ReturnKind &k : kReturnKinds)
            if (std::string(k.kind) == op.ret)
                kind = &k;
        ASSERT_NE(kind, nullptr);
        // One SOAP 1.1 reply serves both stubs, so any difference between the two exchanges must
        // come from the stubs themselves.
        const std::string answer = reply(11, response(op.name, kind->returns));
        const Exchange soap11 = op.run(11, answer);
        const Exchange soap12 = op.run(12, answer);

        // Asserted, not merely expected, because the checks that follow make sense only after a
        // completed exchange.
        ASSERT_EQ(soap12.status, SOAP_OK);
        EXPECT_EQ(soap_wire::body_content(soap12.body),
                  el(1, op.name, param0() + expected_params(op.params)));
        EXPECT_EQ(soap_wire::namespace_declarations(soap12.body), declarations());
        // The closing quote and line end make this an exact match: a header for deletePartByGuid
        // would not pass for deletePart.
        EXPECT_NE(soap12.sent.find(std::string("SOAPAction: \"urn:") + op.name + "\"\r\n"),
                  std::string::npos);
        EXPECT_EQ(soap12.read, kind->read);
        // both bindings' stubs send the same bytes and read the same reply
        EXPECT_EQ(soap11.status, SOAP_OK);
        // Compares the full HTTP requests, headers included. The body checks above are made on the
        // second exchange only, and this equality extends them to the first.
        EXPECT_EQ(soap11.sent, soap12.sent);
        EXPECT_EQ(soap11.read, soap12.read);
    }
}

}  // namespace

