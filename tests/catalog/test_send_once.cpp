// Requests that change the server's state reach it at most once: when the
// connection drops before the reply, no second copy of the request follows.
// Reading requests keep Qt's own retry.
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "catalog_fixture.h"

namespace {

// Drives the exported calls that change server state, plus a reading BOM validation, against a
// scripted fake server and counts the requests that arrive. The fixture supplies a one-part list
// and a table of operations, so the drop and redirect tests run the same checks over each entry.
// In both loops a round resets the fake, initialises the library, shakes hands, scripts the
// server's behaviour, clears the log and then calls. That order keeps handshake traffic out of the
// scripted rules and the log checks. The remaining tests cover the retry of a reading request, a
// large body and a timeout.
constexpr const char *kByPartPath = "/kdrservices/rest/parts/temporaryByPart";
constexpr const char *kByPackagePath = "/kdrservices/rest/parts/temporaryByPackage";
constexpr const char *kInitPath = "/kdrservices/rest/cc/init";
constexpr const char *kAliasesPath = "/kdrservices/rest/manufacturers/aliases";
constexpr const char *kBomPath = "/kdrservices/rest/parts/bomValidation";

class SendOnce : public CatalogTest {
protected:
    // Zeroing the record first leaves the fields not set here as empty strings. The list points
    // into the fixture's own array, so it stays valid for lambdas that capture this.
    void SetUp() override
    {
        CatalogTest::SetUp();
        std::memset(parts, 0, sizeof parts);
        std::strcpy(parts[0].mpn, "NEW-1");
        std::strcpy(parts[0].manufacturer, "Local Maker");
        std::strcpy(parts[0].kdrMcode, "LM");
        list.parts = parts;
        list.count = 1;
    }

    // The first request to path: the connection closes once it is read.
    void drop_first(const std::string &path)
    {
        // With "times" at 1 the rule is used up by the first request. A second copy would
        // therefore meet whatever is scripted next, and would show up in the request count.
        script(R"({"match": {"path": ")" + path +
               R"("}, "times": 1, "response": {"drop": true}})");
    }

    void package_guid()
    {
        // The package operation passes the name SO8, so the scripted lookup must contain that
        // name. The guid is just 32 letters "a", a well-formed filler.
        soap_document("findPackageNames",
                      gzip("<packages><package name=\"SO8\" guid=\"" + std::string(32, 'a') +
                           "\"/></packages>"));
    }

    // The requests that change the server's state. call: status of the
    // export; answer: 1 for a positive answer, 0 for none, -1 for a wrong
    // output
    struct Operation {
        const char *name;
        const char *path;
        // Runs before each call, including the second one in the drop test, so that a lookup the
        // operation depends on has a scripted reply.
        std::function<void()> prepare;
        std::function<int(int &answer)> call;
    };

    // Some of the lambdas capture this, so the returned operations must not outlive the fixture.
    // Output flags start at 7, a value that is neither yes nor no, which shows whether the export
    // wrote to them.
    std::vector<Operation> changing_operations()
    {
        return {
            {"temporary by part", kByPartPath, [] {},
             [](int &answer) {
                 char ok = 7;
                 const int status =
                     zel__wsa_get_temporary_by_part("TI", "74HC00X", "ST", "LM358", &ok);
                 // An untouched flag counts as no answer here: 7 gives 0, as does a written 0. The
                 // package and alias operations are stricter, and there a leftover 7 gives -1.
                 answer = ok == 1 ? 1 : ok == 0 || ok == 7 ? 0 : -1;
                 return status;
             }},
            {"temporary by package", kByPackagePath, [this] { package_guid(); },
             [](int &answer) {
                 char ok = 7;
                 const int status = zel__wsa_get_temporary_by_package("TI", "74HC00X", "SO8", &ok);
                 answer = ok == 1 ? 1 : ok == 0 ? 0 : -1;
                 return status;
             }},
            {"content creation", kInitPath, [] {},
             [this](int &answer) {
                 char *reply = nullptr;
                 const int status = zel__wsa_content_creation(&list, &reply);
                 // This export returns text instead of a flag: null maps to 0, "true" to 1 and
                 // other text to -1. The comparison has to come before the free.
                 answer = reply == nullptr ? 0 : std::strcmp(reply, "true") == 0 ? 1 : -1;
                 PFM_FREE(reply);
                 return status;
             }},
            {"alias upload", kAliasesPath, [] {},
             [this](int &answer) {
                 char ok = 7;
                 const int status = zel__wsa_upload_local_aliases(&list, &ok);
                 answer = ok == 1 ? 1 : ok == 0 ? 0 : -1;
                 return status;
             }},
        };
    }

    PartRecord parts[1];
    PartList list{};
};

}  // namespace

TEST_F(SendOnce, ChangingRequestsAreNotSentAgainAfterADrop)
{
    const std::vector<Operation> operations = changing_operations();
    for (const Operation &op : operations) {
        ASSERT_TRUE(fake().reset());
        init_normal();
        handshake();
        op.prepare();
        drop_first(op.path);
        // Cleared after the handshake, so the "not sent again" message found below comes from the
        // call itself.
        clear_log();
        int answer = -1;
        // A drop has its own status, 293046. A redirect gives 293045 and a timeout 293049 in the
        // tests below, so a caller can tell the three apart.
        EXPECT_EQ(op.call(answer), 293046) << op.name;
        EXPECT_EQ(answer, 0) << op.name;
        EXPECT_EQ(requests_to(op.path).size(), 1u) << op.name;
        EXPECT_NE(log_text().find("not sent again"), std::string::npos) << op.name;

        // the next request goes out and is answered
        op.prepare();
        // The drop rule is spent by now, so this reply serves the second call. The count then goes
        // from 1 to exactly 2; a late copy of the dropped request would make it 3.
        rest_reply(op.path, 200, "true");
        EXPECT_EQ(op.call(answer), 0) << op.name;
        EXPECT_EQ(answer, 1) << op.name;
        EXPECT_EQ(requests_to(op.path).size(), 2u) << op.name;
        zel__wsa_close();
    }
}

TEST_F(SendOnce, RedirectsAreReportedAndNotFollowed)
{
    // the changing requests, then a reading POST; each status in turn
    std::vector<Operation> operations = changing_operations();
    operations.push_back({"BOM validation (reading)", kBomPath, [] {},
                          [this](int &answer) {
                              // There is room for one row, matching the one part in the list. The
                              // count starts at 0 and must still be 0 after a redirect; otherwise
                              // the answer becomes -1.
                              PartValidationResult row;
                              std::memset(&row, 0, sizeof row);
                              BomValidationResult result{&row, 0};
                              const int status = zel__wsa_bom_validation(&list, &result);
                              answer = result.count == 0 ? 0 : -1;
                              return status;
                          }});
    // The target lies on the same fake server, so a redirect that was followed would be recorded
    // there and found by the "/elsewhere" check.
    const std::string target = "http://" + host_port() + "/kdrservices/rest/elsewhere";
    for (const Operation &op : operations) {
        ASSERT_TRUE(fake().reset());
        init_normal();
        handshake();
        // The fake is not reset between status codes, so requests add up. The expected total rises
        // from 1 for 301 to 5 for 308.
        size_t sent = 0;
        for (const int code : {301, 302, 303, 307, 308}) {
            SCOPED_TRACE(std::string(op.name) + ", " + std::to_string(code));
            op.prepare();
            script(std::string(R"({"match": {"path": ")") + op.path +
                   R"("}, "response": {"status": )" + std::to_string(code) +
                   R"(, "headers": {"Location": ")" + target + R"("}}})");
            clear_log();
            int answer = -1;
            EXPECT_EQ(op.call(answer), 293045);
            EXPECT_EQ(answer, 0);
            // once, and not to the target
            EXPECT_EQ(requests_to(op.path).size(), ++sent);
            EXPECT_TRUE(requests_to("/elsewhere").empty());
            const std::string log = log_text();
            EXPECT_NE(log.find("answered " + std::to_string(code) + ", a redirect to " + target +
                               "; not followed"),
                      std::string::npos)
                << log;
            // A redirect is a received reply, not a lost connection, so the message about drops
            // must not appear.
            EXPECT_EQ(log.find("not sent again"), std::string::npos) << log;
        }
        zel__wsa_close();
    }
}

TEST_F(SendOnce, ReadingRequestsAreStillRetried)
{
    init_normal();
    handshake();
    // The drop is scripted before the reply: the first copy loses its connection and the retry
    // gets the JSON. The caller sees just status 0 and one row.
    drop_first(kBomPath);
    rest_reply(kBomPath, 200, R"({"parts":[{"mpn":"NEW-1","matchType":2}]})");
    PartValidationResult row;
    std::memset(&row, 0, sizeof row);
    BomValidationResult result{&row, 0};
    EXPECT_EQ(zel__wsa_bom_validation(&list, &result), 0);
    EXPECT_EQ(result.count, 1);
    const auto sent = requests_to(kBomPath);
    ASSERT_EQ(sent.size(), 2u);
    // The retry must carry the body again from its first byte. A body left at its read position
    // after the first attempt would arrive empty or cut short.
    EXPECT_EQ(sent[0].body, sent[1].body);
}

TEST_F(SendOnce, ALargeBodyGoesOutWhole)
{
    // read from the device piece by piece: nothing lost or stalled
    init_normal();
    handshake();
    std::vector<PartRecord> many(4000);
    std::memset(many.data(), 0, many.size() * sizeof many[0]);
    for (size_t i = 0; i < many.size(); ++i) {
        // The zero-padded number gives each part a distinct name of equal length, from MPN-00000
        // to MPN-03999, so the first and last can be searched for in the body.
        std::snprintf(many[i].mpn, sizeof many[i].mpn, "MPN-%05zu", i);
        std::strcpy(many[i].manufacturer, "Local Maker");
    }
    PartList big{many.data(), static_cast<int>(many.size()), nullptr, nullptr, nullptr};
    rest_reply(kInitPath, 200, "accepted");
    char *reply = nullptr;
    ASSERT_EQ(zel__wsa_content_creation(&big, &reply), 0);
    EXPECT_STREQ(reply, "accepted");
    PFM_FREE(reply);
    const auto sent = requests_to(kInitPath);
    ASSERT_EQ(sent.size(), 1u);
    // For 4000 parts this means more than 100 bytes each on average, so the body is far larger
    // than a small single write.
    EXPECT_GT(sent[0].body.size(), 400000u);
    EXPECT_EQ(std::to_string(sent[0].body.size()), sent[0].header("Content-Length"));
    EXPECT_NE(sent[0].body.find("\"MPN-00000\""), std::string::npos);
    // Counting the keys finds records lost in the middle, which the checks on the first and last
    // names would miss. The search resumes one character past each hit, so no key is counted
    // twice.
    size_t keys = 0;
    for (size_t at = sent[0].body.find("\"mpn\":"); at != std::string::npos;
         at = sent[0].body.find("\"mpn\":", at + 1))
        ++keys;
    EXPECT_EQ(keys, many.size());
    EXPECT_NE(sent[0].body.find("\"MPN-03999\""), std::string::npos);
    // The closing brackets show that the end of the JSON arrived as well.
    EXPECT_EQ(sent[0].body.substr(sent[0].body.size() - 2), "]}");
}

TEST_F(SendOnce, ATimedOutRequestEndsAndTheNextOneIsAnswered)
{
    // the abandoned request's body is released with it
    set_env("KDR_SERVICE_TIMEOUT", "1");
    init_normal();
    handshake();
    // The reply is held for 2000 ms, longer than the timeout setting of 1 allows, so the call ends
    // before the server answers.
    script(std::string(R"({"match": {"path": ")") + kByPartPath +
           R"("}, "response": {"delay_ms": 2000, "status": 200, "body": "true"}})");
    char ok = 7;
    EXPECT_EQ(zel__wsa_get_temporary_by_part("TI", "74HC00X", "ST", "LM358", &ok), 293049);
    // The flag may be 0 or still 7, but not a yes. The 1 expected after the next call must
    // therefore come from that call.
    EXPECT_NE(ok, 1);
    rest_reply(kByPartPath, 200, "true");
    EXPECT_EQ(zel__wsa_get_temporary_by_part("TI", "74HC00X", "ST", "LM358", &ok), 0);
    EXPECT_EQ(ok, 1);
    // One request per call: the timed-out one was not repeated.
    EXPECT_EQ(requests_to(kByPartPath).size(), 2u);
}
