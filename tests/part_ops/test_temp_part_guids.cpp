// Temporary parts: the package guid of the lookup goes to addTemporaryParts
// whole, as long as the service's guid documents allow (255 characters);
// a longer one is refused with its own status, never cut and never taken for
// a missing package.
#include <QCoreApplication>

#include "ops_fixture.h"
#include "pfm.h"
#include "zel_wsa_internal.h"

using namespace ops;
using fake_kdr::FakeRequest;

namespace {

// A single null stub among the rows of calls 6, 7 and 11 is enough for false, since one temporary
// part needs the package lookup, the part lookup and the add.
bool normal_mode_built()
{
    for (int id : {6, 7, 11})
        for (const ZelCallRow &row : soap_call_table)
            if (row.call_id == id && row.legacy.stub == nullptr)
                return false;
    return true;
}

// Keeps the order of arrival, so one comparison checks which operations ran, how many and in what
// sequence.
std::vector<std::string> ops_of(const std::vector<FakeRequest> &requests)
{
    std::vector<std::string> r;
    for (const FakeRequest &q : requests)
        r.push_back(q.op);
    return r;
}

class TempPartGuids : public Ops {};

TEST_F(TempPartGuids, GuidsUpToTheirLimitAreSentWhole)
{
    if (!normal_mode_built())
        GTEST_SKIP() << "no legacy parts and packages clients in this build";
    // 65 is one more than the other values of the call may have, and 255 is the longest guid
    // accepted. The 100-character guid ends in a different character, so a lost tail would show in
    // the text as well as in the length.
    const std::string g65(65, 'a'), g100 = std::string(99, 'b') + "9", g255(255, 'c');
    // The guid is found as the first attribute, as an attribute behind another one, and as the
    // text of an element.
    struct Case {
        const char *what;
        std::string packages, guid;
    } cases[] = {
        {"65 characters", "<packages><package guid=\"" + g65 + "\"/></packages>", g65},
        {"100 characters", "<packages><package name=\"SO8\" guid=\"" + g100 + "\"/></packages>",
         g100},
        {"255 characters in a guid element", "<packages><guid>" + g255 + "</guid></packages>",
         g255},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        start(Mode::Normal, kCurrentServer);
        on_op("findPackageNames", gzip_reply(c.packages));
        // No matching part exists, which is the condition for going on to the add.
        on_op("findParts", gzip_reply("<parts/>"));
        on_op("addTemporaryParts", "{\"soap_return\": [\"OK\"]}");
        ASSERT_EQ(zel__wsa_add_temp_part("TI", "SN74", "SO8"), 0);
        const std::vector<FakeRequest> s = sent();
        // Fatal, because s[2] is read next.
        ASSERT_EQ(ops_of(s), (std::vector<std::string>{"findPackageNames", "findParts",
                                                       "addTemporaryParts"}));
        EXPECT_EQ(elements(s[2].body, "graphicsPackageGuid"), std::vector<std::string>{c.guid});
        zel__wsa_close();
    }
}

TEST_F(TempPartGuids, ALongerGuidIsRefusedAsSuch)
{
    // 256 is the first length beyond the limit, and 300 is clearly beyond it.
    const std::string g256(256, 'x'), g300(300, 'y');
    struct Case {
        const char *what;
        std::string packages;
    } cases[] = {
        {"256 characters in a guid element", "<packages><guid>" + g256 + "</guid></packages>"},
        {"300 characters in a guid attribute", "<packages><package guid=\"" + g300 + "\"/></packages>"},
    };
    // Direct mode can be tested without the legacy clients, because the refusal comes before the
    // add that has no direct client.
    std::vector<Mode> modes = {Mode::Direct};
    if (normal_mode_built())
        modes.push_back(Mode::Normal);
    for (Mode mode : modes) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(mode == Mode::Direct ? "direct " : "normal ") + c.what);
            start(mode, kCurrentServer);
            on_op("findPackageNames", gzip_reply(c.packages));
            on_op("findParts", gzip_reply("<parts/>"));
            // The message searched for below must come from this call and not from opening the
            // session.
            clear_log();
            // not 296007: the package was found, its guid cannot be sent
            EXPECT_EQ(zel__wsa_add_temp_part("TI", "SN74", "SO8"), 296001);
            EXPECT_NE(log_text().find("The package SO8 has a guid of"), std::string::npos)
                << log_text();
            // The part lookup has an answer ready but is not asked: the guid is checked as soon as
            // the package lookup returns.
            EXPECT_EQ(ops_of(sent()), std::vector<std::string>{"findPackageNames"});
            zel__wsa_close();
        }
    }
}

}  // namespace

int main(int argc, char **argv)
{
    // The instance covers the whole run of the tests.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
