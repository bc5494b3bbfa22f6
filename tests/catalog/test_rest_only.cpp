// Operations served by REST alone: temporary parts, content creation, the
// credit link, the credentials check and the text conversion; and the REST
// address before the first direct-mode handshake.
#include <cstring>
#include <string>
#include <vector>

#include "catalog_fixture.h"

namespace {

// Each path is used on both sides of a test: to script the fake service's answer and, through
// requests_to, to pick out what was sent there. Changing one constant moves both together.
constexpr const char *kByPartPath = "/kdrservices/rest/parts/temporaryByPart";
constexpr const char *kByPackagePath = "/kdrservices/rest/parts/temporaryByPackage";
constexpr const char *kInitPath = "/kdrservices/rest/cc/init";
constexpr const char *kLinkPath = "/kdrservices/rest/cc/link";
constexpr const char *kRegisteredPath = "/kdrservices/rest/cc/registered";

// Adds a check to each test of this group: the list of getVersion calls must still be empty when
// the test ends. googletest runs TearDown even after a failed ASSERT, so a test that stops early
// is checked too. Tests that need the findPackageNames lookup use TemporaryByPackage instead.
class RestOnly : public CatalogTest {
protected:
    void TearDown() override
    {
        // REST alone: no export here asks the server's version
        EXPECT_TRUE(calls_of("getVersion").empty());
        // The base class comes last, so the recorded calls are read while the fixture is still up.
        CatalogTest::TearDown();
    }
};

}  // namespace

TEST_F(RestOnly, TemporaryByPart)
{
    init_normal();
    // 70 characters is six over the limit of 64 named in the log line. The call still succeeds,
    // and the request carries the first 64. The closing quote in the text searched for below
    // proves that no 65th character follows.
    const std::string long_mpn(70, 'x');
    rest_reply(kByPartPath, 200, "true");
    char ok = 0;
    ASSERT_EQ(zel__wsa_get_temporary_by_part("TI", long_mpn.c_str(), "ST", "LM358", &ok), 0);
    EXPECT_EQ(ok, 1);
    EXPECT_NE(log_text().find("INTERNAL: (strlen(mpn) <= 64)"), std::string::npos);
    auto sent = requests_to(kByPartPath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_NE(sent[0].body.find("\"mpn\":\"" + std::string(64, 'x') + "\""), std::string::npos)
        << sent[0].body;
    EXPECT_NE(sent[0].body.find("\"targetMpn\":\"LM358\""), std::string::npos) << sent[0].body;

    // a stale 1 never reads as success
    struct Case {
        const char *name;
        int status;
        const char *body;
        // A reply of "false" with status 200 is an answer, not an error: the function returns 0
        // and the refusal shows in ok alone. Callers therefore have to look at both values.
        int result;
    } cases[] = {
        {"false", 200, "false", 0},
        {"server failure", 500, "", 293051},
        {"unauthorised", 401, "", 293048},
    };
    for (const Case &c : cases) {
        rest_reply(kByPartPath, c.status, c.body);
        ok = 1;
        EXPECT_EQ(zel__wsa_get_temporary_by_part("TI", "74HC00", "ST", "LM358", &ok), c.result)
            << c.name;
        EXPECT_EQ(ok, 0) << c.name;
    }
    // Rejected arguments must clear the flag as well, so it is set to 1 again before the first
    // null argument.
    ok = 1;
    EXPECT_EQ(zel__wsa_get_temporary_by_part(nullptr, "74HC00", "ST", "LM358", &ok), 296001);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(zel__wsa_get_temporary_by_part("TI", "74HC00", "ST", nullptr, &ok), 296001);
    EXPECT_EQ(zel__wsa_get_temporary_by_part("TI", "74HC00", "ST", "LM358", nullptr), 296001);

    // The requests recorded so far are dropped by the reset that follows, so the empty list at the
    // end speaks for the offline call alone.
    zel__wsa_set_kdr_offline(1);
    ASSERT_TRUE(fake().reset());
    ok = 1;
    EXPECT_EQ(zel__wsa_get_temporary_by_part("TI", "74HC00", "ST", "LM358", &ok), 0);
    EXPECT_EQ(ok, 0);
    EXPECT_TRUE(requests().empty());
}

// No reply is scripted, because none of these calls may get as far as sending. The list of
// requests is not reset in between, so the last check covers the rejected arguments as well as the
// offline call.
TEST_F(RestOnly, TemporaryByPackageArgumentsAndOffline)
{
    init_normal();
    char ok = 1;
    EXPECT_EQ(zel__wsa_get_temporary_by_package("TI", "74HC00", "SO8", nullptr), 296001);
    EXPECT_EQ(zel__wsa_get_temporary_by_package(nullptr, "74HC00", "SO8", &ok), 296001);
    EXPECT_EQ(zel__wsa_get_temporary_by_package("TI", "74HC00", nullptr, &ok), 296001);
    // An empty package name is refused with the same code as a null one.
    EXPECT_EQ(zel__wsa_get_temporary_by_package("TI", "74HC00", "", &ok), 296001);
    EXPECT_EQ(ok, 0);
    zel__wsa_set_kdr_offline(1);
    ok = 1;
    EXPECT_EQ(zel__wsa_get_temporary_by_package("TI", "74HC00", "SO8", &ok), 0);
    EXPECT_EQ(ok, 0);
    EXPECT_TRUE(requests().empty());
}

TEST_F(RestOnly, TemporaryEachAllocationFailingInTurn)
{
    init_normal();
    each_allocation_failing([&] { rest_reply(kByPartPath, 200, "true"); },
                            [&] {
                                char ok = 0;
                                const int status = zel__wsa_get_temporary_by_part(
                                    "TI", "74HC00", "ST", "LM358", &ok);
                                // A status of 0 with ok still 0 would mean that a failed
                                // allocation was swallowed and the answer lost. It is turned into
                                // -1 so that it cannot pass for success; a non-zero status goes
                                // through unchanged.
                                return status == 0 && ok != 1 ? -1 : status;
                            });
}

TEST_F(RestOnly, ContentCreation)
{
    init_normal();
    PartRecord parts[1];
    // Zeroing leaves each field not filled in below as an empty string or zero, so the record
    // holds just a part number and a manufacturer.
    std::memset(parts, 0, sizeof parts);
    std::strcpy(parts[0].mpn, "NEW-1");
    std::strcpy(parts[0].manufacturer, "Maker");
    // The list points at the array on the stack and its count is 1; the same list is passed again
    // for the failing and the offline call.
    PartList list{parts, 1, nullptr, nullptr, nullptr};
    rest_reply(kInitPath, 200, "request 42 accepted");
    char *reply = nullptr;
    ASSERT_EQ(zel__wsa_content_creation(&list, &reply), 0);
    ASSERT_NE(reply, nullptr);
    EXPECT_STREQ(reply, "request 42 accepted");
    // The reply text belongs to the caller, who releases it with PFM_FREE. The pointer is then set
    // to null so that the next call does not start with a freed address.
    PFM_FREE(reply);
    reply = nullptr;
    auto sent = requests_to(kInitPath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_NE(sent[0].body.find("\"NEW-1\""), std::string::npos) << sent[0].body;

    // no parts: a GET without a body
    ASSERT_TRUE(fake().reset());
    rest_reply(kInitPath, 200, "nothing to do");
    ASSERT_EQ(zel__wsa_content_creation(nullptr, &reply), 0);
    EXPECT_STREQ(reply, "nothing to do");
    PFM_FREE(reply);
    reply = nullptr;
    // The earlier POST went to the same path, but the reset dropped it, so the count of one stands
    // for this GET.
    sent = requests_to(kInitPath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "GET");
    EXPECT_TRUE(sent[0].body.empty());

    // The body matters here, not just the status: the credentials test gets 293055 for this same
    // sentence, but 293051 for a 500 with an empty body.
    rest_reply(kInitPath, 500, "User not authenticated");
    EXPECT_EQ(zel__wsa_content_creation(&list, &reply), 293055);
    EXPECT_EQ(reply, nullptr);

    zel__wsa_set_kdr_offline(1);
    ASSERT_TRUE(fake().reset());
    // Offline, the call reports 0 yet delivers no text, so a caller must test the reply for null
    // even after success.
    EXPECT_EQ(zel__wsa_content_creation(&list, &reply), 0);
    EXPECT_EQ(reply, nullptr);
    EXPECT_TRUE(requests().empty());
}

TEST_F(RestOnly, CreditLinkIsNullAfterAnyFailure)
{
    init_normal();
    rest_reply(kLinkPath, 200, "https://credits.kdr.test/u/tester");
    // The address 1 is a marker that must never be read or freed. Where null is expected further
    // down, it proves that the call itself cleared the pointer rather than leaving it alone.
    char *url = reinterpret_cast<char *>(1);
    ASSERT_EQ(zel__wsa_content_creation_credit_status(&url), 0);
    ASSERT_NE(url, nullptr);
    EXPECT_STREQ(url, "https://credits.kdr.test/u/tester");
    PFM_FREE(url);
    auto sent = requests_to(kLinkPath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "GET");

    struct Case {
        const char *name;
        // Holds the response as JSON instead of a status and a body, because a dropped connection
        // has neither.
        std::string response;
        int status;
    } cases[] = {
        {"server failure", R"({"status": 500, "body": "boom"})", 293054},
        {"not found", R"({"status": 404, "body": ""})", 293047},
        {"dropped", R"({"drop": true})", 293046},
    };
    for (const Case &c : cases) {
        ASSERT_TRUE(fake().reset());
        // The pieces join into one rule. For the last case it reads {"match": {"path":
        // "/kdrservices/rest/cc/link"}, "times": -1, "response": {"drop": true}}.
        script(std::string(R"({"match": {"path": ")") + kLinkPath +
               R"("}, "times": -1, "response": )" + c.response + "}");
        url = reinterpret_cast<char *>(1);
        EXPECT_EQ(zel__wsa_content_creation_credit_status(&url), c.status) << c.name;
        EXPECT_EQ(url, nullptr) << c.name;
    }
    EXPECT_EQ(zel__wsa_content_creation_credit_status(nullptr), 296001);
    zel__wsa_set_kdr_offline(1);
    url = reinterpret_cast<char *>(1);
    EXPECT_EQ(zel__wsa_content_creation_credit_status(&url), 0);
    EXPECT_EQ(url, nullptr);
}

TEST_F(RestOnly, CredentialsReplies)
{
    init_normal();
    struct Case {
        const char *name;
        int status;
        const char *body;
        // The return code and the flag are expected separately: "false" gives 0 and 0, while a
        // failed request gives an error code and 0.
        int result;
        char ok;
    } cases[] = {
        {"accepted", 200, "true", 0, 1},
        {"accepted in any case", 200, "TRUE", 0, 1},
        {"refused by the flag", 200, "false", 0, 0},
        {"user not authenticated", 500, "User not authenticated", 293055, 0},
        {"401", 401, "", 293048, 0},
        {"500 empty", 500, "", 293051, 0},
    };
    for (const Case &c : cases) {
        rest_reply(kRegisteredPath, c.status, c.body);
        // Starts the flag at the opposite of the expected value: 0 where 1 is expected, 1 where 0
        // is expected. A call that left it untouched would fail in each case.
        char ok = 1 - c.ok;
        EXPECT_EQ(zel__wsa_check_credentials(&ok), c.result) << c.name;
        EXPECT_EQ(ok, c.ok) << c.name;
    }
    const auto sent = requests_to(kRegisteredPath);
    // Six cases, six requests: a 401 or a 500 is not tried a second time.
    ASSERT_EQ(sent.size(), 6u);
    EXPECT_EQ(sent[0].method, "GET");
    // rfind with start position 0 can match at the very beginning only, so this tests for a
    // prefix. The credentials after it are not compared.
    EXPECT_EQ(sent[0].header("Authorization").rfind("Basic ", 0), 0u);

    // offline: nothing sent, and a stale 1 does not survive
    zel__wsa_set_kdr_offline(1);
    ASSERT_TRUE(fake().reset());
    char ok = 1;
    EXPECT_EQ(zel__wsa_check_credentials(&ok), 0);
    EXPECT_EQ(ok, 0);
    EXPECT_TRUE(requests().empty());
}

TEST_F(RestOnly, StalledReplyTimesOutAndTheNextRequestWorks)
{
    // The limit is in the environment before initialisation, so the session starts with it.
    set_env("KDR_SERVICE_TIMEOUT", "1");
    init_normal();
    script(std::string(R"({"match": {"path": ")") + kRegisteredPath +
           R"("}, "response": {"delay_ms": 3000, "status": 200, "body": "true"}})");
    char ok = 1;
    // The reply is held back for 3000 ms, well past the limit, so its "true" must not reach the
    // flag.
    EXPECT_EQ(zel__wsa_check_credentials(&ok), 293049);
    EXPECT_EQ(ok, 0);
    // The same session goes on without a close or a new init, which shows that a timeout does not
    // leave it unusable.
    rest_reply(kRegisteredPath, 200, "true");
    EXPECT_EQ(zel__wsa_check_credentials(&ok), 0);
    EXPECT_EQ(ok, 1);
}

TEST_F(RestOnly, EachAllocationFailingInTurn)
{
    init_normal();
    each_allocation_failing([&] { rest_reply(kRegisteredPath, 200, "true"); },
                            [&] {
                                char ok = 0;
                                const int status = zel__wsa_check_credentials(&ok);
                                return status == 0 && ok != 1 ? -1 : status;
                            });
    each_allocation_failing([&] { rest_reply(kLinkPath, 200, "https://l.test/x"); },
                            [&] {
                                char *url = nullptr;
                                const int status = zel__wsa_content_creation_credit_status(&url);
                                if (status != 0) {
                                    EXPECT_EQ(url, nullptr);
                                }
                                // Whether a text arrived is noted before the release, because the
                                // pointer must not be judged afterwards. In failed rounds PFM_FREE
                                // is handed a null pointer.
                                const bool got = url != nullptr;
                                PFM_FREE(url);
                                return status == 0 && !got ? -1 : status;
                            });
    // The record and its list are built once, outside the lambdas, and serve every round.
    PartRecord part;
    std::memset(&part, 0, sizeof part);
    std::strcpy(part.mpn, "NEW-1");
    PartList list{&part, 1, nullptr, nullptr, nullptr};
    each_allocation_failing([&] { rest_reply(kInitPath, 200, "ok"); },
                            [&] {
                                char *reply = nullptr;
                                const int status = zel__wsa_content_creation(&list, &reply);
                                const bool got = reply != nullptr;
                                PFM_FREE(reply);
                                return status == 0 && !got ? -1 : status;
                            });
}

// Needs neither a fixture nor zel__wsa_init: the conversion depends on its arguments and the code
// page setting.
TEST(HandleNonAscii, ConvertsLocalTextToEscapedUtf8)
{
    set_env("PFM_CODEPAGE", "LATIN1");
    char buffer[32];
    // The limit does not count the terminating zero, hence 31 for a buffer of 32. Byte FC is
    // U+00FC and becomes C3 BC, and each double quote gains a backslash.
    ASSERT_EQ(zel__wsa_handleNonAscii("M\xFCller \"x\"", buffer, 31), 0);
    EXPECT_STREQ(buffer, "M\xC3\xBCller \\\"x\\\"");
    // These bytes sit at the edges of the ranges. 7F stays a single byte, while Latin-1 80 to FF
    // map to the code points of the same number and take two bytes each: 80 becomes C2 80, FF
    // becomes C3 BF.
    ASSERT_EQ(zel__wsa_handleNonAscii("\x7F\x80\x9F\xA0\xFF", buffer, 31), 0);
    EXPECT_STREQ(buffer, "\x7F\xC2\x80\xC2\x9F\xC2\xA0\xC3\xBF");
    set_env("PFM_CODEPAGE", "CP1252");
    // CP1252 differs from Latin-1 between 80 and 9F: 80 is the euro sign, U+20AC, which takes
    // three bytes, and 9F is U+0178, or C5 B8. 81 has no character assigned and passes as U+0081.
    // From A0 upwards the two agree.
    ASSERT_EQ(zel__wsa_handleNonAscii("\x7F\x80\x81\x9F\xA0\xFF", buffer, 31), 0);
    EXPECT_STREQ(buffer, "\x7F\xE2\x82\xAC\xC2\x81\xC5\xB8\xC2\xA0\xC3\xBF");
    set_env("PFM_CODEPAGE", nullptr);
    // The filler shows that the call writes the terminator itself: with a limit of 3 the zero has
    // to land in buffer[3], otherwise the comparison would run on into the '#' characters.
    std::memset(buffer, '#', sizeof buffer);
    ASSERT_EQ(zel__wsa_handleNonAscii("abcdef", buffer, 3), 0);  // cut, logged
    EXPECT_STREQ(buffer, "abc");
    EXPECT_EQ(zel__wsa_handleNonAscii("abc", nullptr, 3), 293001);
    EXPECT_EQ(zel__wsa_handleNonAscii(nullptr, buffer, 3), 293001);
    EXPECT_EQ(zel__wsa_handleNonAscii("abc", buffer, -1), 293001);
}

// Works without the fixture and so prepares the key, the CA and the environment itself, clearing
// the settings again at the end.
TEST(RestHostBeforeHandshake, DirectModeUsesTheFirstHostOfTheList)
{
    ScratchDir dir;
    clear_settings();
    install_test_key(dir);
    install_test_ca(dir);
    set_env("PFM_INSTALL_PATH", dir.path().c_str());
    set_env("KDR_DIRECT_CONNECTION", "YES");
    struct Case {
        const char *hosts;
        // The address comes from the first entry alone. Its port defaults to 443 when it is
        // missing or when nothing follows the colon; in the first case the 8443 of the second host
        // is not borrowed.
        const char *base;
    } cases[] = {
        {"a.test;b.test:8443", "https://a.test:443"},
        {"a.test:9443;b.test", "https://a.test:9443"},
        {"a.test:;b.test", "https://a.test:443"},
        {"a.test:9443", "https://a.test:9443"},
        {"a.test", "https://a.test:443"},
    };
    for (const Case &c : cases) {
        set_env("KDR_SERVICE_HOST", c.hosts);
        ASSERT_EQ(zel__wsa_init(nullptr, 0), 0);
        ConnectionDescriptor cd;
        std::memset(&cd, 0, sizeof cd);
        ASSERT_EQ(zel__wsa_get_connection_descriptor(&cd), 0) << c.hosts;
        EXPECT_EQ(std::string(cd.cc_link_url), std::string(c.base) + "/kdrservices/rest/cc/link")
            << c.hosts;
        // the host list itself is left for the handshake
        EXPECT_STREQ(server_descriptor.host_url, c.hosts);
        // Each round closes what it opened, so the next zel__wsa_init starts afresh with its own
        // host list.
        zel__wsa_close();
    }
    clear_settings();
}

// ---- temporary part from a package: the guid is looked up by name ----

namespace {
// Derives from CatalogTest directly, without the getVersion check, because creating a part this
// way takes two steps: a SOAP lookup for the guid, then the REST request that carries it.
class TemporaryByPackage : public CatalogTest {
protected:
    // findPackageNames answers a package document with that guid ("" for none).
    void package_reply(const std::string &guid)
    {
        const std::string doc =
            guid.empty() ? "<packages/>"
                         : "<packages><package name=\"SO8\" guid=\"" + guid + "\"/></packages>";
        // The document travels gzip-compressed inside the SOAP reply.
        soap_document("findPackageNames", gzip(doc));
    }
};
}  // namespace

TEST_F(TemporaryByPackage, TheGuidOfTheNamedPackageGoesToTheService)
{
    init_direct();
    const std::string guid(32, 'a');
    package_reply(guid);
    rest_reply(kByPackagePath, 200, "true");
    char ok = 0;
    ASSERT_EQ(zel__wsa_get_temporary_by_package("TI", "74HC00X", "SO8", &ok), 0);
    EXPECT_EQ(ok, 1);
    const auto finds = calls_of("findPackageNames");
    // One call makes one lookup and one REST request. The request must carry the guid from the
    // scripted document.
    ASSERT_EQ(finds.size(), 1u);
    const auto sent = requests_to(kByPackagePath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].body.find("\"graphicsPackageGuid\":\"" + guid + "\""), std::string::npos)
        << sent[0].body;
    EXPECT_NE(sent[0].body.find("\"mpn\":\"74HC00X\""), std::string::npos) << sent[0].body;

    // a guid of 64 characters is held whole
    const std::string wide(64, 'b');
    package_reply(wide);
    rest_reply(kByPackagePath, 200, "true");
    ASSERT_EQ(zel__wsa_get_temporary_by_package("TI", "74HC00X", "SO8", &ok), 0);
    // Nothing was reset, so the first request is still recorded and back() picks the second. The
    // quotes on both sides of the guid prove that it was not cut.
    EXPECT_NE(requests_to(kByPackagePath).back().body.find("\"" + wide + "\""),
              std::string::npos);
}

TEST_F(TemporaryByPackage, NormalModeLooksTheGuidUpThroughTheLegacyService)
{
    init_normal();
    package_reply(std::string(32, 'd'));
    rest_reply(kByPackagePath, 200, "true");
    char ok = 0;
    ASSERT_EQ(zel__wsa_get_temporary_by_package("TI", "74HC00X", "SO8", &ok), 0);
    EXPECT_EQ(ok, 1);
    const auto finds = calls_of("findPackageNames");
    ASSERT_EQ(finds.size(), 1u);
    // In normal mode just the lookup goes to the gateway path; the part itself is still requested
    // from the REST path.
    EXPECT_EQ(finds[0].path, "/gateway/services/GraphicsPackagesManager");
    const auto sent = requests_to(kByPackagePath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].body.find(std::string(32, 'd')), std::string::npos) << sent[0].body;
    package_reply("");
    EXPECT_EQ(zel__wsa_get_temporary_by_package("TI", "74HC00X", "SO99", &ok), 296007);
    // The count is still the one request from the successful call above, so the failed lookup
    // added none.
    EXPECT_EQ(requests_to(kByPackagePath).size(), 1u);
}

TEST_F(TemporaryByPackage, NoSuchPackageSendsNothing)
{
    init_direct();
    struct Case {
        const char *name;
        // 65 is one more than the longest guid accepted. Such a guid is refused with the code for
        // a missing package instead of being shortened to one that names something else.
        std::string guid;
    } cases[] = {
        {"no package", ""},
        {"a guid longer than 64 characters", std::string(65, 'c')},
    };
    for (const Case &c : cases) {
        package_reply(c.guid);
        char ok = 1;
        EXPECT_EQ(zel__wsa_get_temporary_by_package("TI", "74HC00X", "SO99", &ok), 296007)
            << c.name;
        EXPECT_EQ(ok, 0) << c.name;
    }
    // the lookup's own failure is passed up
    soap_fault("findPackageNames",
               "com.kulva.kdr.domain.model.graphics.exception.InvalidGraphicsPackageNameException: "
               "SO 99");
    char ok = 1;
    // 296011 instead of 296007 keeps an invalid name apart from a name that was not found.
    EXPECT_EQ(zel__wsa_get_temporary_by_package("TI", "74HC00X", "SO 99", &ok), 296011);
    EXPECT_EQ(ok, 0);
    // Covers all three calls of this test, as the recorded requests were never reset.
    EXPECT_TRUE(requests_to(kByPackagePath).empty());
}

TEST_F(TemporaryByPackage, EachAllocationFailingInTurn)
{
    init_direct();
    // The handshake is done before the rounds begin, so they concentrate on the lookup and the
    // REST request.
    handshake();
    each_allocation_failing(
        [&] {
            zel__wsa_set_kdr_flags(1, 0, 0);
            package_reply(std::string(32, 'a'));
            rest_reply(kByPackagePath, 200, "true");
        },
        [&] {
            char ok = 0;
            const int status = zel__wsa_get_temporary_by_package("TI", "74HC00X", "SO8", &ok);
            return status == 0 && ok != 1 ? -1 : status;
        });
}
