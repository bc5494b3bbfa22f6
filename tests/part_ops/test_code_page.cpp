// Texts of the SOAP roads in the host's code page: what the service sent in
// UTF-8 reaches the host in its page ('?' for what the page lacks), and the
// host's texts reach the service in UTF-8, against the fake KDR service.
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QXmlStreamReader>

#include "ops_fixture.h"
#include "pfm.h"
#include "stdsoap2.h"
#include "zel_kdr_text.h"
#include "zel_wsa_internal.h"

using namespace ops;
using fake_kdr::FakeRequest;

// Blocks of the global operator new since load, counted for the frame's
// allocations.
namespace {
// Only ever rises, since the delete operators leave it alone; callers use the difference of two
// readings. It is atomic because operator new can be called from several threads.
std::atomic<long> news{0};
long new_count() { return news.load(); }
void *counted_new(std::size_t size)
{
    ++news;
    // malloc(0) may return null, which would look like exhausted memory, so an empty request asks
    // for one byte.
    return std::malloc(size ? size : 1);
}
}  // namespace

// Replaces the operator for the whole test program, libraries that use it included. The array form
// below forwards here, so one array counts as one block.
void *operator new(std::size_t size)
{
    if (void *p = counted_new(size))
        return p;
    throw std::bad_alloc();
}
void *operator new[](std::size_t size) { return operator new(size); }
void *operator new(std::size_t size, const std::nothrow_t &) noexcept { return counted_new(size); }
void *operator new[](std::size_t size, const std::nothrow_t &) noexcept
{
    return counted_new(size);
}
// Memory from the operators above comes from malloc, so each delete form is replaced as well and
// hands it to free.
void operator delete(void *p) noexcept { std::free(p); }
void operator delete[](void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }
void operator delete[](void *p, std::size_t) noexcept { std::free(p); }
void operator delete(void *p, const std::nothrow_t &) noexcept { std::free(p); }
void operator delete[](void *p, const std::nothrow_t &) noexcept { std::free(p); }

namespace {

const std::string kDoc = "<parts/>";

// Restores the UTF-8 code page on every path out of a test.
struct CodePage {
    // Each test declares this before start(), so the page is already set when the library
    // connects.
    explicit CodePage(const char *page) { set_env("PFM_CODEPAGE", page); }
    ~CodePage() { set_env("PFM_CODEPAGE", nullptr); }
};

// The service's texts: the euro sign (windows-1252 only), e acute (both
// pages), Omega, z with dot above (neither) and the trade mark sign
// (windows-1252 only). The '?' of a missing character is never a separator.
const std::vector<std::string> kServerTexts = {"\xE2\x82\xAC|\xC3\xA9|\xCE\xA9",
                                               "Mo\xC5\xBC" "e|MZ",
                                               "Maker\xE2\x84\xA2|MK"};

// One page and the texts the host should see in it. The wire side is not stored here, because the
// rows share one set of service texts.
struct Received {
    const char *page;
    std::vector<std::string> host;
};
// A missing character gives one question mark however many bytes it had: Omega is the two bytes CE
// A9 in UTF-8 and becomes a single '?'. The order of the rows matters, as DirectModeBothWays takes
// the CP1252 row by its index 2.
const Received kReceived[] = {
    {"UTF-8", kServerTexts},
    {"LATIN1", {"?|\xE9|?", "Mo?e|MZ", "Maker?|MK"}},
    {"CP1252", {"\x80|\xE9|?", "Mo?e|MZ", "Maker\x99|MK"}},
};

// The host's texts and their UTF-8 on the wire: 0x80 is the euro sign in
// windows-1252 and U+0080 in Latin-1.
struct Sent {
    const char *page;
    std::string host;
    std::string wire;
};
// The literals are split after the hex escape because an escape takes every hex digit that
// follows. Written in one piece, \x80ACME would take the A and the C into the number.
const Sent kSent[] = {
    {"UTF-8", "\xE2\x82\xAC" "ACME", "\xE2\x82\xAC" "ACME"},
    {"UTF-8", "\xC3\xA9" "ACME", "\xC3\xA9" "ACME"},
    {"LATIN1", "\xE9" "ACME", "\xC3\xA9" "ACME"},
    {"LATIN1", "\x80" "ACME", "\xC2\x80" "ACME"},
    {"CP1252", "\x80" "ACME", "\xE2\x82\xAC" "ACME"},
    {"CP1252", "\xE9" "ACME", "\xC3\xA9" "ACME"},
};

std::string soap_returns(const std::vector<std::string> &texts)
{
    std::string out = "{\"soap_return\": [";
    // The separator goes before each text but the first, so an empty list gives an empty JSON
    // array and A|1, B|2 gives two quoted strings.
    for (size_t i = 0; i < texts.size(); ++i)
        out += (i ? ", " : "") + fake_kdr::json_quote(texts[i]);
    return out + "]}";
}

// Copies a host string array and releases it.
std::vector<std::string> take(char **&array, int count)
{
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i) {
        // A null entry becomes a visible text, so it fails the comparison instead of building a
        // string from a null pointer. The strings and the array are separate blocks, each released
        // on its own.
        out.push_back(array[i] ? array[i] : "(null)");
        PFM_FREE(array[i]);
    }
    PFM_FREE(array);
    array = nullptr;
    return out;
}

class CodePages : public Ops {
protected:
    // The single request of operation op since start().
    FakeRequest only(const char *op)
    {
        std::vector<FakeRequest> s = sent();
        EXPECT_EQ(s.size(), 1u);
        // EXPECT does not leave the function, and ASSERT cannot be used in one that returns a
        // value. An empty list therefore gives a blank request, on which the caller's own checks
        // fail instead of reading past the end.
        if (s.empty())
            return FakeRequest();
        EXPECT_EQ(s[0].op, op);
        return s[0];
    }
    // Goes through the public call, so the texts have passed the whole way from the SOAP reply to
    // the host array.
    std::vector<std::string> manufacturers()
    {
        char **list = nullptr;
        int count = 0;
        EXPECT_EQ(zel__wsa_get_all_manufacturers(&list, &count), 0);
        return take(list, count);
    }
};

// Two operations that return string lists get the same service texts and must give the same host
// texts.
TEST_F(CodePages, ReceivedTextsInTheHostPage)
{
    for (const Received &row : kReceived) {
        SCOPED_TRACE(row.page);
        CodePage page(row.page);
        start(Mode::Normal, kCurrentServer);
        on_op("getAllManufacturersAsShortString", soap_returns(kServerTexts));
        on_op("getAllManufacturersAliasAsShortString", soap_returns(kServerTexts));
        EXPECT_EQ(manufacturers(), row.host);

        char **aliases = nullptr;
        int count = 0;
        EXPECT_EQ(zel__wsa_get_all_manufacturer_aliases("C1", &aliases, &count), 0);
        EXPECT_EQ(take(aliases, count), row.host);
        // Closed in each row, because start() initialises the library again under the next page.
        zel__wsa_close();
    }
}

// Covers the two ways a host text gets into a request: as a parameter of its own and as a field of
// the descriptor.
TEST_F(CodePages, SentTextsInUtf8)
{
    for (const Sent &row : kSent) {
        SCOPED_TRACE(std::string(row.page) + " " + row.wire);
        CodePage page(row.page);
        start(Mode::Normal, kCurrentServer);
        on_op("getAllManufacturersAliasAsShortString", soap_returns({"A|1", "B|2"}));

        // a string parameter: the customer of the alias list
        char **aliases = nullptr;
        int count = 0;
        EXPECT_EQ(zel__wsa_get_all_manufacturer_aliases(row.host.c_str(), &aliases, &count), 0);
        EXPECT_EQ(take(aliases, count), (std::vector<std::string>{"A|1", "B|2"}));
        FakeRequest r = only("getAllManufacturersAliasAsShortString");
        EXPECT_EQ(elements(r.body, "param1"), std::vector<std::string>{row.wire}) << r.body;

        // a descriptor text
        mark_ = fake().requests().size();
        {
            // Operation 2 is the manufacturer list, as the check after the block shows. The
            // descriptor keeps a pointer into row.host, which outlives the call, and the frame is
            // destroyed before the request is examined.
            ZelSoapCall call;
            call.rd = zel_wsa_descriptor_for(2);
            call.rd.domainType = row.host.c_str();
            ZelSoapFrame frame;
            EXPECT_EQ(frame.run(2, call), 0);
        }
        r = only("getAllManufacturersAsShortString");
        EXPECT_EQ(elements(r.body, "domainType"), std::vector<std::string>{row.wire}) << r.body;
        zel__wsa_close();
    }
}

TEST_F(CodePages, DirectModeBothWays)
{
    CodePage page("CP1252");
    start(Mode::Direct, kCurrentServer);
    on_op("getAllManufacturersAsShortString", soap_returns(kServerTexts));
    on_op("searchPart", gzip_reply(kDoc));
    // Index 2 is the CP1252 row, the page set above.
    EXPECT_EQ(manufacturers(), kReceived[2].host);

    mark_ = fake().requests().size();
    char *resp = nullptr;
    // The host passes the manufacturer code first and the part number second, while on the wire
    // the part number is param1 and the code param2. Different texts in the two places make a swap
    // visible.
    ASSERT_EQ(zel__wsa_extend_search_part("\x80" "ACME", "\xE9" "74", 5, &resp), 0);
    EXPECT_EQ(text_of(resp), kDoc);
    FakeRequest r = only("searchPart");
    EXPECT_EQ(elements(r.body, "param1"), std::vector<std::string>{"\xC3\xA9" "74"});
    EXPECT_EQ(elements(r.body, "param2"), std::vector<std::string>{"\xE2\x82\xAC" "ACME"});
}

TEST_F(CodePages, BoundedValuesCountTheHostCharacters)
{
    // 64 characters of the host go whole, more than 64 are cut to 64; on an
    // 8-bit page a byte is a character, on UTF-8 the bound is 64 bytes cut on
    // a whole character
    struct Case {
        const char *page;
        std::string value;
        std::string wire;
        bool cut;
    } cases[] = {
        {"LATIN1", std::string(62, 'M') + "\xE9\xE9", std::string(62, 'M') + "\xC3\xA9\xC3\xA9",
         false},
        {"LATIN1", std::string(63, 'M') + "\xE9\xE9", std::string(63, 'M') + "\xC3\xA9", true},
        {"CP1252", std::string(63, 'M') + "\x80", std::string(63, 'M') + "\xE2\x82\xAC", false},
        {"CP1252", std::string(63, 'M') + "\x80\x80", std::string(63, 'M') + "\xE2\x82\xAC",
         true},
        {"CP1252", std::string(70, 'M'), std::string(64, 'M'), true},
        {"UTF-8", std::string(62, 'M') + "\xC3\xA9", std::string(62, 'M') + "\xC3\xA9", false},
        {"UTF-8", std::string(63, 'M') + "\xC3\xA9", std::string(63, 'M'), true},
    };
    for (const Case &c : cases) {
        CodePage page(c.page);
        {
            SCOPED_TRACE(std::string(c.page) + " search, " + std::to_string(c.value.size()));
            start(Mode::Direct, kCurrentServer);
            on_op("searchPart", gzip_reply(kDoc));
            char *resp = nullptr;
            ASSERT_EQ(zel__wsa_extend_search_part(c.value.c_str(), c.value.c_str(), 5, &resp), 0);
            EXPECT_EQ(text_of(resp), kDoc);
            FakeRequest r = only("searchPart");
            EXPECT_EQ(elements(r.body, "param1"), std::vector<std::string>{c.wire});
            EXPECT_EQ(elements(r.body, "param2"), std::vector<std::string>{c.wire});
            EXPECT_EQ(log_text().find("strlen(mpn) <= 64") != std::string::npos, c.cut);
            EXPECT_EQ(log_text().find("strlen(mcode) <= 64") != std::string::npos, c.cut);
            zel__wsa_close();
        }
        for (Mode mode : {Mode::Normal, Mode::Direct}) {
            SCOPED_TRACE(std::string(c.page) + " constrained search, " +
                         (mode == Mode::Normal ? "old server, " : "direct, ") +
                         std::to_string(c.value.size()));
            start(mode, kOldServer);
            on_op("searchPartWithConstraints", gzip_reply(kDoc));
            PartFilter f;
            std::memset(&f, 0, sizeof f);
            std::strcpy(f.name, "mpn");
            std::strcpy(f.value, "SN74");
            f.val_num = 1;
            char *resp = nullptr;
            ASSERT_EQ(zel__wsa_extend_search_part_constrains(c.value.c_str(), c.value.c_str(), 5,
                                                             &f, 1, &resp),
                      0);
            EXPECT_EQ(text_of(resp), kDoc);
            FakeRequest r = only("searchPartWithConstraints");
            EXPECT_EQ(elements(r.body, "param1"), std::vector<std::string>{c.wire});
            EXPECT_EQ(elements(r.body, "param2"), std::vector<std::string>{c.wire});
            EXPECT_EQ(log_text().find("INTERNAL: (strlen(mpn) <= 64)") != std::string::npos,
                      c.cut) << log_text();
            EXPECT_EQ(log_text().find("INTERNAL: (strlen(mcode) <= 64)") != std::string::npos,
                      c.cut) << log_text();
            zel__wsa_close();
        }
        for (int field = 0; field < 4; ++field) {
            SCOPED_TRACE(std::string(c.page) + " temporary part, param" +
                         std::to_string(field + 1) + ", " + std::to_string(c.value.size()));
            start(Mode::Normal, kCurrentServer);
            on_op("addTemporaryParts", gzip_reply("<ok/>"));
            // param1 mpn_local, param2 mcode_local, param3 mpn_remote, param4 mcode_remote
            std::vector<std::string> values = {"PL", "ML", "PR", "MR"};
            std::vector<std::string> expected = values;
            values[field] = c.value;
            expected[field] = c.wire;
            EXPECT_EQ(zel__wsa_extend_add_temp_part(values[1].c_str(), values[0].c_str(),
                                                    values[3].c_str(), values[2].c_str()),
                      0);
            FakeRequest r = only("addTemporaryParts");
            std::vector<std::string> p;
            for (int i = 1; i <= 4; ++i) {
                std::vector<std::string> e = elements(r.body, "param" + std::to_string(i));
                p.push_back(e.size() == 1 ? e[0] : "(not once)");
            }
            EXPECT_EQ(p, expected);
            EXPECT_EQ(log_text().find("INTERNAL") != std::string::npos, c.cut) << log_text();
            zel__wsa_close();
        }
    }
}

// The FilterValue attributes of a filter-list document read as XML in the
// encoding it declares; "(not well-formed: ...)" when it cannot be read.
std::vector<std::string> filter_values(const std::string &document)
{
    QXmlStreamReader xml(QByteArray::fromStdString(document));
    std::vector<std::string> values;
    // Ends at the end of the document as well as on an error, so hasError() below has to tell them
    // apart. Values read before an error are dropped in favour of the message.
    while (xml.readNext() != QXmlStreamReader::Invalid && !xml.atEnd())
        if (xml.isStartElement() && xml.name() == QLatin1String("filter"))
            values.push_back(xml.attributes().value("FilterValue").toString().toStdString());
    if (xml.hasError())
        return {"(not well-formed: " + xml.errorString().toStdString() + ")"};
    return values;
}

TEST_F(CodePages, FilterDocumentsInUtf8OnEveryRoad)
{
    // Bytes were chosen whose meaning depends on the page. In windows-1252, 0x80 is the euro sign
    // and 0x9F is Y with diaeresis, U+0178, or C5 B8 in UTF-8. In Latin-1, 0xFF is y with
    // diaeresis, U+00FF, or C3 BF.
    struct Value {
        const char *page;
        const char *host;
        const char *wire;
    } values[] = {
        {"CP1252", "A\x80\xE9\x9FZ", "A\xE2\x82\xAC\xC3\xA9\xC5\xB8Z"},
        {"LATIN1", "A\xA9\xE9\xFFZ", "A\xC2\xA9\xC3\xA9\xC3\xBFZ"},
        {"UTF-8", "A\xE2\x82\xAC\xC3\xA9\xC5\xB8Z", "A\xE2\x82\xAC\xC3\xA9\xC5\xB8Z"},
    };
    // every SOAP road that sends a filter document, and where it goes
    struct Road {
        const char *name;
        Mode mode;
        const char *op;
        const char *param;
        std::function<int(PartFilter *, char **)> run;
    };
    // Shared by the two constrained roads, which differ only in the mode they connect in.
    const auto constrained = [](PartFilter *f, char **resp) {
        return zel__wsa_extend_search_part_constrains("TI", "SN74", 5, f, 1, resp);
    };
    const Road roads[] = {
        {"find parts", Mode::Normal, "findParts", "param1",
         [](PartFilter *f, char **resp) { return zel__wsa_find_part(f, 1, resp); }},
        {"find packages", Mode::Direct, "findPackageNames", "param1",
         [](PartFilter *f, char **resp) { return zel__wsa_find_package(f, 1, resp); }},
        {"constrained search, old server", Mode::Normal, "searchPartWithConstraints", "param3",
         constrained},
        {"constrained search, direct", Mode::Direct, "searchPartWithConstraints", "param3",
         constrained},
    };
    for (const Value &v : values) {
        for (const Road &road : roads) {
            SCOPED_TRACE(std::string(v.page) + " " + road.name);
            CodePage page(v.page);
            start(road.mode, kOldServer);
            on_op(road.op, gzip_reply(kDoc));
            PartFilter f;
            // Cleared as a whole, so every field that is not set below is zero.
            std::memset(&f, 0, sizeof f);
            f.category = 0;
            std::strcpy(f.name, "mpn");
            std::strcpy(f.value, v.host);
            f.val_num = 1;
            char *resp = nullptr;
            ASSERT_EQ(road.run(&f, &resp), 0);
            EXPECT_EQ(text_of(resp), kDoc);
            FakeRequest r = only(road.op);
            // The parameter carries base64 of gzip, so both layers are undone before the XML is
            // read. Comparing parsed values instead of bytes also checks that the declared
            // encoding fits the text.
            std::vector<std::string> p = elements(r.body, road.param);
            ASSERT_EQ(p.size(), 1u) << r.body;
            EXPECT_EQ(filter_values(gunzip64(p[0])), std::vector<std::string>{v.wire});
            zel__wsa_close();
        }
    }
}

TEST_F(CodePages, SingleReturnedTextInTheHostPage)
{
    // the build name of the version text
    const std::string server = "5.2.0-\xC3\xA9t\xE2\x82\xAC-b-2.0";
    // The version text holds e acute, which both 8-bit pages have, and the euro sign, which
    // Latin-1 lacks. The LATIN1 row therefore keeps one byte E9 and shows a question mark for the
    // other.
    const Received rows[] = {
        {"UTF-8", {server}},
        {"LATIN1", {"5.2.0-\xE9t?-b-2.0"}},
        {"CP1252", {"5.2.0-\xE9t\x80-b-2.0"}},
    };
    for (const Received &row : rows) {
        SCOPED_TRACE(row.page);
        CodePage page(row.page);
        start(Mode::Normal, kCurrentServer);
        // start() scripted and checked a plain version, so the service is reset and given the
        // accented one while the library stays connected. The mark goes back to zero because it
        // counted requests from before the reset.
        ASSERT_TRUE(fake().reset());
        mark_ = 0;
        on_op("getVersion", soap_returns({server}));
        char *text = nullptr;
        ASSERT_EQ(zel__wsa_get_version(&text), 0);
        EXPECT_EQ(text_of(text), row.host[0]);
        char info[ZEL_KDR_VERSION_INFO_SIZE] = {0};
        ASSERT_EQ(zel__wsa_get_kdr_version_info(info), 0);
        const std::string shown = info;
        // The information text may hold more in front of the server's version, so only a tail of
        // the expected length is compared.
        EXPECT_EQ(shown.substr(shown.size() - row.host[0].size()), row.host[0]) << shown;
        zel__wsa_close();
    }
}

TEST_F(CodePages, TemporaryPartKeysInUtf8)
{
    // the part's key of the package sent, and the lookups before it
    for (const Sent &row : kSent) {
        SCOPED_TRACE(std::string(row.page) + " " + row.wire);
        CodePage page(row.page);
        start(Mode::Normal, kCurrentServer);
        on_op("findPackageNames", gzip_reply("<packages><package guid=\"g1\"/></packages>"));
        // The part is not in this reply, and the call goes on to send it as a temporary part.
        on_op("findParts", gzip_reply("<parts/>"));
        on_op("addTemporaryParts", soap_returns({"OK"}));
        const std::string mpn = row.host + "74";
        ASSERT_EQ(zel__wsa_add_temp_part(row.host.c_str(), mpn.c_str(), "SO8"), 0);
        std::vector<FakeRequest> s = sent();
        // The call makes three requests in a fixed order, and the indexes below rely on it: the
        // second looks up the part and the third adds it. ASSERT stops the test before a shorter
        // list is indexed.
        ASSERT_EQ(s.size(), 3u);
        EXPECT_EQ(filter_values(gunzip64(elements(s[1].body, "param1").at(0))),
                  (std::vector<std::string>{row.wire, row.wire + "74", "2"}));
        EXPECT_EQ(s[2].op, "addTemporaryParts");
        EXPECT_EQ(elements(s[2].body, "mcode"), std::vector<std::string>{row.wire});
        EXPECT_EQ(elements(s[2].body, "mpn"), std::vector<std::string>{row.wire + "74"});
        // The package guid has to travel from the scripted package reply into the part that is
        // sent.
        EXPECT_EQ(elements(s[2].body, "graphicsPackageGuid"), std::vector<std::string>{"g1"});
        zel__wsa_close();
    }
}

TEST_F(CodePages, FrameAllocatesNothingForTextsOnUtf8)
{
    // the same call through the frame and through the bare stub: on UTF-8
    // the frame adds no block of its own; on an 8-bit page it converts (the
    // texts are too long to fit in a string object)
    const std::string long_text(40, 'x');
    for (const char *name : {"UTF-8", "CP1252"}) {
        SCOPED_TRACE(name);
        CodePage page(name);
        start(Mode::Normal, kCurrentServer);
        on_op("getAllManufacturersAsShortString", soap_returns({long_text, long_text}));
        ZelSoapCall call;
        call.rd = zel_wsa_descriptor_for(2);
        call.rd.domainType = long_text.c_str();
        auto bare = [&] {
            // Copied before the counter is read, so the copy's own blocks are left out and each
            // run starts from the same call.
            ZelSoapCall c = call;
            char *endpoint = nullptr;
            ZelSoapStub stub = nullptr;
            const long before = new_count();
            EXPECT_EQ(zel_wsa_resolve_call(2, &endpoint, &stub), 0);
            EXPECT_EQ(stub(&soap_descriptor, endpoint, nullptr, c), 0);
            // soap_destroy must come before soap_end: it deletes the C++ objects, whose memory
            // soap_end then releases. Neither lowers the result, as only calls of operator new are
            // counted.
            soap_destroy(&soap_descriptor);
            soap_end(&soap_descriptor);
            PFM_FREE(endpoint);
            return new_count() - before;
        };
        auto framed = [&] {
            ZelSoapCall c = call;
            const long before = new_count();
            {
                // The frame has its own scope, so blocks allocated while it is being destroyed are
                // counted too.
                ZelSoapFrame frame;
                EXPECT_EQ(frame.run(2, c), 0);
                EXPECT_EQ(c.return_texts.size(), 2u);
            }
            return new_count() - before;
        };
        const long stub_blocks = bare();
        const long frame_blocks = framed();
        // The bare call is repeated after the framed one. Had the first run included one-time
        // allocations, the two counts would differ and the comparison below would mean nothing.
        EXPECT_EQ(bare(), stub_blocks) << "the bare call allocates the same each time";
        if (zel_rest_code_page() == ZelCodePage::Utf8)
            EXPECT_EQ(frame_blocks, stub_blocks);
        else
            EXPECT_GT(frame_blocks, stub_blocks);
        zel__wsa_close();
    }
}

}  // namespace

int main(int argc, char **argv)
{
    // The tests have their own main so that a Qt application object exists before the first one
    // runs and until the last has finished.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
