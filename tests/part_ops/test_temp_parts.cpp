// Temporary parts: the package and part lookups before addTemporaryParts, and
// the extended addTemporaryParts, against the fake KDR service.
#include <QCoreApplication>

#include "ops_fixture.h"
#include "pfm.h"
#include "pfm_test.h"
#include "zel_wsa_internal.h"

using namespace ops;
using fake_kdr::FakeRequest;

namespace {

// The common beginning of the filter documents. It leaves filterList open, so each text built on
// it has to add the closing tag.
const std::string kHead =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
    "<filterList xmlns=\"Kulva.Entities.Boms.PartValidation.PackageFilter\">";
const std::string kPackageLookup =
    kHead +
    "<filter AttributeCategory=\"Package\" AttributeName=\"name\" FilterValue=\"SO8\" "
    "Predicate=\"equal\"/></filterList>";
// Three conditions: the manufacturer code, the part number with its & escaped, and a status other
// than 2, where the negation sits in Prefix while Predicate stays equal.
const std::string kPartLookup =
    kHead +
    "<filter AttributeCategory=\"Manufacturer\" AttributeName=\"manufacturer.mcode\" "
    "FilterValue=\"TI\" Predicate=\"equal\"/>"
    "<filter AttributeCategory=\"Part\" AttributeName=\"mpn\" FilterValue=\"A&amp;B\" "
    "Predicate=\"equal\"/>"
    "<filter AttributeCategory=\"Part\" AttributeName=\"partStatus\" FilterValue=\"2\" "
    "Predicate=\"equal\" Prefix=\"NOT\"/></filterList>";
// As long as the longest plain value, so a guid shortened on its way to the add would be noticed.
const std::string kGuid64(64, 'g');

// An id without a row gives false, the same as a row with a null stub.
bool legacy_built(int call_id)
{
    for (const ZelCallRow &row : soap_call_table)
        if (row.call_id == call_id)
            return row.legacy.stub != nullptr;
    return false;
}

// Normal mode when the legacy clients of the lookups and of the call are
// built; the direct mode always.
std::vector<Mode> modes(int call_id)
{
    std::vector<Mode> m = {Mode::Direct};
    // Call ids 6 and 11 are the two lookups that come before the add. If one of the three clients
    // is missing, the tests still run, but in direct mode alone.
    if (legacy_built(6) && legacy_built(11) && legacy_built(call_id))
        m.push_back(Mode::Normal);
    return m;
}
const char *name_of(Mode m) { return m == Mode::Direct ? "direct" : "normal"; }

std::vector<std::string> ops_of(const std::vector<FakeRequest> &requests)
{
    std::vector<std::string> r;
    for (const FakeRequest &q : requests)
        r.push_back(q.op);
    return r;
}

// The gunzipped filter document of a find request.
std::string lookup_document(const FakeRequest &r)
{
    // A missing or repeated param1 yields a marker that equals no filter document, so the caller's
    // comparison fails with a readable text.
    std::vector<std::string> p = elements(r.body, "param1");
    return p.size() == 1 ? gunzip64(p[0]) : "(param1 missing)";
}

class TempParts : public Ops {
protected:
    void answer_lookups(const std::string &packages, const std::string &parts)
    {
        // The package lookup comes first; the part lookup follows if the package has a usable
        // guid.
        on_op("findPackageNames", gzip_reply(packages));
        on_op("findParts", gzip_reply(parts));
    }
};

TEST_F(TempParts, LookupDocumentsAreExact)
{
    // Checks the handwritten expectation itself, apart from any call, so an accidental edit of the
    // constant is noticed here.
    EXPECT_EQ(kPartLookup.size(), 451u);
    // The name S"O'<8>& contains the five characters that XML reserves, so each of the escapes is
    // seen once.
    const std::string escaped_lookup =
        kHead +
        "<filter AttributeCategory=\"Package\" AttributeName=\"name\" "
        "FilterValue=\"S&quot;O&apos;&lt;8&gt;&amp;\" Predicate=\"equal\"/></filterList>";
    struct Case {
        const char *package;
        std::string package_lookup;
    } cases[] = {{"SO8", kPackageLookup}, {"S\"O'<8>&", escaped_lookup}};
    for (Mode mode : modes(7)) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(name_of(mode)) + " " + c.package);
            start(mode, kCurrentServer);
            // Package and part are both found, so the call ends with ZEL_PART_EXISTS after exactly
            // the two lookups. As no add is attempted, the result is the same in both modes.
            answer_lookups("<packages><package guid=\"" + kGuid64 + "\"/></packages>",
                           "<parts><part guid=\"p9\"/></parts>");
            EXPECT_EQ(zel__wsa_add_temp_part("TI", "A&B", c.package), ZEL_PART_EXISTS);
            std::vector<FakeRequest> s = sent();
            ASSERT_EQ(ops_of(s), (std::vector<std::string>{"findPackageNames", "findParts"}));
            EXPECT_EQ(lookup_document(s[0]), c.package_lookup);
            EXPECT_EQ(lookup_document(s[1]), kPartLookup);
            zel__wsa_close();
        }
    }
}

TEST_F(TempParts, UnknownPackageSendsNothingFurther)
{
    // A package without a guid cannot be referred to by the add, so an empty guid is treated like
    // an absent package.
    struct Case {
        const char *name;
        std::string packages;
    } cases[] = {
        {"no package", "<packages/>"},
        {"empty guid", "<packages><package guid=\"\"/></packages>"},
    };
    for (Mode mode : modes(7)) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(name_of(mode)) + " " + c.name);
            start(mode, kCurrentServer);
            answer_lookups(c.packages, "<parts/>");
            EXPECT_EQ(zel__wsa_add_temp_part("TI", "SN74", "SO8"), ZEL_PACKAGE_NOT_FOUND);
            // The part lookup is answered but must not be asked, as its result could not change
            // the outcome.
            EXPECT_EQ(ops_of(sent()), std::vector<std::string>{"findPackageNames"});
            zel__wsa_close();
        }
    }
}

TEST_F(TempParts, NewPartIsAdded)
{
    for (Mode mode : modes(7)) {
        SCOPED_TRACE(name_of(mode));
        start(mode, kCurrentServer);
        // A known package and no such part: the one combination of lookup results that leads to
        // the add.
        answer_lookups("<packages><package name=\"SO8\" guid=\"" + kGuid64 + "\"/></packages>",
                       "<parts/>");
        on_op("addTemporaryParts", "{\"soap_return\": [\"OK\"]}");
        if (mode == Mode::Direct) {
            // the gateway has no such operation
            EXPECT_EQ(zel__wsa_add_temp_part("TI", "SN74", "SO8"), ZEL_NO_DIRECT_CLIENT);
            EXPECT_EQ(ops_of(sent()),
                      (std::vector<std::string>{"findPackageNames", "findParts"}));
        } else {
            ASSERT_EQ(zel__wsa_add_temp_part("TI", "SN74", "SO8"), 0);
            std::vector<FakeRequest> s = sent();
            // Checks the order of the three requests and guards the access to s[2].
            ASSERT_EQ(ops_of(s), (std::vector<std::string>{"findPackageNames", "findParts",
                                                           "addTemporaryParts"}));
            const std::string &body = s[2].body;
            // One part is sent as a single param1 structure, whose members are then checked by
            // name.
            EXPECT_EQ(count_elements(body, "param1"), 1u) << body;
            // the guid whole, the part's key, no part guid
            EXPECT_EQ(elements(body, "graphicsPackageGuid"), std::vector<std::string>{kGuid64});
            EXPECT_EQ(elements(body, "mcode"), std::vector<std::string>{"TI"});
            EXPECT_EQ(elements(body, "mpn"), std::vector<std::string>{"SN74"});
            // The part is new, so the element must be left out; sending it empty would fail this
            // check.
            EXPECT_TRUE(elements(body, "partGuid").empty());
            EXPECT_EQ(raw(), "") << "the last call keeps no raw reply";
        }
        zel__wsa_close();
    }
}

TEST_F(TempParts, LookupFailuresArePassedUp)
{
    // The exception name at the start of the text is what selects the status. The plain faults in
    // other tests name no exception and become communication failures.
    const std::string invalid =
        "com.kulva.kdr.domain.model.graphics.exception.InvalidGraphicsPackageNameException: SO8";
    for (Mode mode : modes(7)) {
        SCOPED_TRACE(name_of(mode));
        start(mode, kCurrentServer);
        // Used up by the first call, so the answer scripted later applies to the second call in
        // the same session.
        on_op("findPackageNames",
              "{\"soap_fault\": {\"string\": " + fake_kdr::json_quote(invalid) + "}}", 1);
        EXPECT_EQ(zel__wsa_add_temp_part("TI", "SN74", "SO8"), ZEL_INVALID_PACKAGE_NAME);
        EXPECT_EQ(ops_of(sent()), std::vector<std::string>{"findPackageNames"});
        // The guid is found although the package element is itself the root, without a packages
        // element around it.
        on_op("findPackageNames", gzip_reply("<package guid=\"g1\"/>"));
        on_op("findParts", "{\"drop\": true}");
        EXPECT_EQ(zel__wsa_add_temp_part("TI", "SN74", "SO8"), ZEL_COMM_FAILURE);
        // The package lookup succeeded this time, so the failure passed up is that of the second
        // step.
        EXPECT_EQ(sent().back().op, "findParts");
        zel__wsa_close();
    }
}

TEST_F(TempParts, RefusedValues)
{
    start(Mode::Direct, kCurrentServer);
    // 64 characters and the terminator just fill the 65 bytes; 65 characters leave no room for it
    // and are refused instead of cut.
    const std::string v64(64, 'v'), v65(65, 'v');
    EXPECT_EQ(zel__wsa_add_temp_part(nullptr, "SN74", "SO8"), ZEL_BAD_ARG);
    EXPECT_EQ(zel__wsa_add_temp_part("TI", "", "SO8"), ZEL_BAD_ARG);
    EXPECT_EQ(zel__wsa_add_temp_part("TI", "SN74", ""), ZEL_BAD_ARG);
    // each fills a 65-byte filter value
    EXPECT_EQ(zel__wsa_add_temp_part(v65.c_str(), "SN74", "SO8"), ZEL_BAD_ARG);
    EXPECT_EQ(zel__wsa_add_temp_part("TI", v65.c_str(), "SO8"), ZEL_BAD_ARG);
    EXPECT_EQ(zel__wsa_add_temp_part("TI", "SN74", v65.c_str()), ZEL_BAD_ARG);
    EXPECT_TRUE(sent().empty());
    answer_lookups("<packages/>", "<parts/>");
    // The counterpart at the limit: the status comes from the package lookup, which shows that the
    // three 64-character values were accepted and sent.
    EXPECT_EQ(zel__wsa_add_temp_part(v64.c_str(), v64.c_str(), v64.c_str()),
              ZEL_PACKAGE_NOT_FOUND);
    // Refused for the empty or null value even though direct mode has no client for this call, so
    // the arguments are checked first.
    EXPECT_EQ(zel__wsa_extend_add_temp_part("TI", "L1", "", "R1"), ZEL_BAD_ARG);
    EXPECT_EQ(zel__wsa_extend_add_temp_part("TI", "L1", "TI", nullptr), ZEL_BAD_ARG);
}

TEST_F(TempParts, ExtendedAddOnTheLegacyService)
{
    // Skips visibly, unlike the tests driven by modes(), which drop normal mode without a message.
    if (!legacy_built(14))
        GTEST_SKIP() << "the legacy extended-parts client is not built";
    const std::string v70(70, 'R');
    const std::string v64(64, 'R');
    // A reply without content is an error here, while the searches and metadata calls take it for
    // a success with no document. The content of a non-empty reply goes back to nobody, since the
    // call has no output.
    struct Case {
        const char *name;
        std::string response;
        int status;
    } cases[] = {
        {"linked", gzip_reply("<ok/>"), 0},
        {"no return", "{\"soap_no_return\": true}", ZEL_BAD_ARG},
        {"empty return", "{\"soap_return_b64\": \"\"}", ZEL_BAD_ARG},
        {"fault", "{\"soap_fault\": {\"string\": \"internal\"}}", ZEL_COMM_FAILURE},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        start(Mode::Normal, kCurrentServer);
        on_op("addTemporaryParts", c.response);
        // The caller gives manufacturer code before part number for the local and then for the
        // remote part. The service expects the number first in each pair, so ML, PL, MR, R... is
        // sent as PL, ML, R..., MR.
        EXPECT_EQ(zel__wsa_extend_add_temp_part("ML", "PL", "MR", v70.c_str()), c.status);
        std::vector<FakeRequest> s = sent();
        ASSERT_EQ(s.size(), 1u);
        // The path is the legacy one although the session reports a current server: this call does
        // not switch to REST as the searches do.
        EXPECT_EQ(s[0].path, "/gateway/services/ExtendedPartsManager");
        std::vector<std::string> p;
        for (int i = 1; i <= 4; ++i) {
            std::vector<std::string> e = elements(s[0].body, "param" + std::to_string(i));
            // An absent or repeated parameter gets a marker, which keeps the positions right for
            // the comparison below.
            p.push_back(e.size() == 1 ? e[0] : "(not once)");
        }
        EXPECT_EQ(p, (std::vector<std::string>{"PL", "ML", v64, "MR"}));
        EXPECT_NE(log_text().find("INTERNAL"), std::string::npos) << "the cut is logged";
        EXPECT_EQ(raw(), "");
        zel__wsa_close();
    }
}

TEST_F(TempParts, ExtendedAddCutsOnWholeCharacters)
{
    if (!legacy_built(14))
        GTEST_SKIP() << "the legacy extended-parts client is not built";
    // Characters of two, three and four bytes in UTF-8.
    const std::string e_acute = "\xC3\xA9", euro = "\xE2\x82\xAC", clef = "\xF0\x9D\x84\x9E";
    // Worked sizes: 61 c plus the four-byte character is 65 bytes, and a cut at 64 would keep
    // three of its four bytes, so the cut goes back to 61. 62 d plus a two-byte character is
    // exactly 64 bytes, so it is sent whole and nothing is logged.
    struct Case {
        const char *name;
        std::string value;
        std::string sent;
        bool cut;
    } cases[] = {
        {"64th byte starts a character", std::string(63, 'a') + e_acute, std::string(63, 'a'), true},
        {"64th byte inside a character", std::string(62, 'b') + euro + "b", std::string(62, 'b'),
         true},
        {"64th byte inside a four-byte character", std::string(61, 'c') + clef,
         std::string(61, 'c'), true},
        {"64 bytes ending on a character", std::string(62, 'd') + e_acute,
         std::string(62, 'd') + e_acute, false},
    };
    for (const Case &c : cases) {
        // One parameter at a time takes the long value while the other three stay short, so a
        // parameter that is not cut, or cut in its neighbour's place, can be told from the rest.
        for (int field = 0; field < 4; ++field) {
            SCOPED_TRACE(std::string(c.name) + " param" + std::to_string(field + 1));
            start(Mode::Normal, kCurrentServer);
            on_op("addTemporaryParts", gzip_reply("<ok/>"));
            // param1 mpn_local, param2 mcode_local, param3 mpn_remote, param4 mcode_remote
            std::vector<std::string> values = {"PL", "ML", "PR", "MR"};
            std::vector<std::string> expected = values;
            values[field] = c.value;
            expected[field] = c.sent;
            // The vector is in the order of the service, so the indexes 1, 0, 3, 2 bring it into
            // the order of the C call.
            EXPECT_EQ(zel__wsa_extend_add_temp_part(values[1].c_str(), values[0].c_str(),
                                                    values[3].c_str(), values[2].c_str()),
                      0);
            std::vector<FakeRequest> s = sent();
            ASSERT_EQ(s.size(), 1u);
            std::vector<std::string> p;
            for (int i = 1; i <= 4; ++i) {
                std::vector<std::string> e = elements(s[0].body, "param" + std::to_string(i));
                p.push_back(e.size() == 1 ? e[0] : "(not once)");
            }
            EXPECT_EQ(p, expected);
            // Equality with c.cut checks both directions: a value that fits must leave no entry.
            EXPECT_EQ(log_text().find("INTERNAL") != std::string::npos, c.cut);
            zel__wsa_close();
        }
    }
}

TEST_F(TempParts, EachAllocationFailingInTurn)
{
    for (Mode mode : modes(7)) {
        for (int which = 0; which < 2; ++which) {
            // The second call goes through in normal mode with its own legacy client; elsewhere
            // there is no complete run to repeat.
            if (which == 1 && !(mode == Mode::Normal && legacy_built(14)))
                continue;
            SCOPED_TRACE(std::string(name_of(mode)) + " " + std::to_string(which));
            start(mode, kCurrentServer);
            answer_lookups("<packages><package guid=\"g1\"/></packages>", "<parts/>");
            // Two services share this operation name but reply differently: a plain OK for the
            // first call, a gzip document for the extended one. In direct mode the add is not
            // sent, so the answer goes unused.
            on_op("addTemporaryParts", which == 0 && mode == Mode::Normal
                                           ? "{\"soap_return\": [\"OK\"]}"
                                           : gzip_reply("<ok/>"));
            // The status of a run in which nothing fails. Direct mode makes both lookups and then
            // ends for lack of a client, so that status, not 0, is its normal end.
            const int expected = mode == Mode::Direct ? ZEL_NO_DIRECT_CLIENT : 0;
            auto run = [&] {
                return which == 0 ? zel__wsa_add_temp_part("TI", "SN74", "SO8")
                                  : zel__wsa_extend_add_temp_part("ML", "PL", "MR", "PR");
            };
            // The helper hands an output pointer to what it runs. Neither call has an output, so
            // the wrapper drops it.
            each_allocation_failing([&](char **) { return run(); }, expected);
            zel__wsa_close();
        }
    }
}

}  // namespace

int main(int argc, char **argv)
{
    // Kept alive until the result of the tests has been returned from main.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
