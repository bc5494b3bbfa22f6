// Texts of the SOAP roads in the host's code page: what the service sent in
// UTF-8 reaches the host in its page ('?' for what the page lacks), and the
// host's texts reach the service in UTF-8, against the fake KDR service.
#include <string>
#include <vector>

#include <QCoreApplication>

#include "ops_fixture.h"
#include "pfm.h"
#include "zel_wsa_internal.h"

using namespace ops;
using fake_kdr::FakeRequest;

namespace {

const std::string kDoc = "<parts/>";

// Restores the UTF-8 code page on every path out of a test.
struct CodePage {
    explicit CodePage(const char *page) { set_env("PFM_CODEPAGE", page); }
    ~CodePage() { set_env("PFM_CODEPAGE", nullptr); }
};

// The service's texts: the euro sign (windows-1252 only), e acute (both
// pages), Omega, z with dot above (neither) and the trade mark sign
// (windows-1252 only). The '?' of a missing character is never a separator.
const std::vector<std::string> kServerTexts = {"\xE2\x82\xAC|\xC3\xA9|\xCE\xA9",
                                               "Mo\xC5\xBC" "e|MZ",
                                               "Maker\xE2\x84\xA2|MK"};

struct Received {
    const char *page;
    std::vector<std::string> host;
};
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
    for (size_t i = 0; i < texts.size(); ++i)
        out += (i ? ", " : "") + fake_kdr::json_quote(texts[i]);
    return out + "]}";
}

// Copies a host string array and releases it.
std::vector<std::string> take(char **&array, int count)
{
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i) {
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
        if (s.empty())
            return FakeRequest();
        EXPECT_EQ(s[0].op, op);
        return s[0];
    }
    std::vector<std::string> manufacturers()
    {
        char **list = nullptr;
        int count = 0;
        EXPECT_EQ(zel__wsa_get_all_manufacturers(&list, &count), 0);
        return take(list, count);
    }
};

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
        zel__wsa_close();
    }
}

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
    EXPECT_EQ(manufacturers(), kReceived[2].host);

    mark_ = fake().requests().size();
    char *resp = nullptr;
    ASSERT_EQ(zel__wsa_extend_search_part("\x80" "ACME", "\xE9" "74", 5, &resp), 0);
    EXPECT_EQ(text_of(resp), kDoc);
    FakeRequest r = only("searchPart");
    EXPECT_EQ(elements(r.body, "param1"), std::vector<std::string>{"\xC3\xA9" "74"});
    EXPECT_EQ(elements(r.body, "param2"), std::vector<std::string>{"\xE2\x82\xAC" "ACME"});
}

TEST_F(CodePages, BoundedFieldsHoldTheirUtf8Form)
{
    // a part number's 64 bytes hold for what goes on the wire; a longer one
    // is cut before the character that does not fit
    struct Case {
        const char *page;
        std::string mpn;
        std::string wire;
        bool cut;
    } cases[] = {
        {"LATIN1", std::string(63, 'M') + "\xE9", std::string(63, 'M'), true},
        {"LATIN1", std::string(62, 'M') + "\xE9", std::string(62, 'M') + "\xC3\xA9", false},
        {"CP1252", std::string(62, 'M') + "\x80", std::string(62, 'M'), true},
        {"CP1252", std::string(61, 'M') + "\x80",
         std::string(61, 'M') + "\xE2\x82\xAC", false},
        {"CP1252", std::string(70, 'M'), std::string(64, 'M'), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.page) + " " + std::to_string(c.mpn.size()));
        CodePage page(c.page);
        start(Mode::Direct, kCurrentServer);
        on_op("searchPart", gzip_reply(kDoc));
        char *resp = nullptr;
        ASSERT_EQ(zel__wsa_extend_search_part("TI", c.mpn.c_str(), 5, &resp), 0);
        EXPECT_EQ(text_of(resp), kDoc);
        FakeRequest r = only("searchPart");
        EXPECT_EQ(elements(r.body, "param1"), std::vector<std::string>{c.wire});
        EXPECT_EQ(log_text().find("strlen(mpn) <= 64") != std::string::npos, c.cut) << log_text();
        zel__wsa_close();
    }
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
