// Requests that change the server's state reach it at most once: when the
// connection drops before the reply, no second copy of the request follows.
// Reading requests keep Qt's own retry.
#include <cstring>
#include <functional>
#include <string>

#include "catalog_fixture.h"

namespace {

constexpr const char *kByPartPath = "/kdrservices/rest/parts/temporaryByPart";
constexpr const char *kByPackagePath = "/kdrservices/rest/parts/temporaryByPackage";
constexpr const char *kInitPath = "/kdrservices/rest/cc/init";
constexpr const char *kAliasesPath = "/kdrservices/rest/manufacturers/aliases";
constexpr const char *kBomPath = "/kdrservices/rest/parts/bomValidation";

class SendOnce : public CatalogTest {
protected:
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
        script(R"({"match": {"path": ")" + path +
               R"("}, "times": 1, "response": {"drop": true}})");
    }

    void package_guid()
    {
        soap_document("findPackageNames",
                      gzip("<packages><package name=\"SO8\" guid=\"" + std::string(32, 'a') +
                           "\"/></packages>"));
    }

    PartRecord parts[1];
    PartList list{};
};

}  // namespace

TEST_F(SendOnce, ChangingRequestsAreNotSentAgainAfterADrop)
{
    // call: status of the export; answer: 1 for a positive answer, 0 for
    // none, -1 for a wrong output
    struct Operation {
        const char *name;
        const char *path;
        std::function<void()> prepare;
        std::function<int(int &answer)> call;
    } operations[] = {
        {"temporary by part", kByPartPath, [] {},
         [](int &answer) {
             char ok = 7;
             const int status =
                 zel__wsa_get_temporary_by_part("TI", "74HC00X", "ST", "LM358", &ok);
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
    for (const Operation &op : operations) {
        ASSERT_TRUE(fake().reset());
        init_normal();
        handshake();
        op.prepare();
        drop_first(op.path);
        clear_log();
        int answer = -1;
        EXPECT_EQ(op.call(answer), 293046) << op.name;
        EXPECT_EQ(answer, 0) << op.name;
        EXPECT_EQ(requests_to(op.path).size(), 1u) << op.name;
        EXPECT_NE(log_text().find("not sent again"), std::string::npos) << op.name;

        // the next request goes out and is answered
        op.prepare();
        rest_reply(op.path, 200, "true");
        EXPECT_EQ(op.call(answer), 0) << op.name;
        EXPECT_EQ(answer, 1) << op.name;
        EXPECT_EQ(requests_to(op.path).size(), 2u) << op.name;
        zel__wsa_close();
    }
}

TEST_F(SendOnce, ReadingRequestsAreStillRetried)
{
    init_normal();
    handshake();
    drop_first(kBomPath);
    rest_reply(kBomPath, 200, R"({"parts":[{"mpn":"NEW-1","matchType":2}]})");
    PartValidationResult row;
    std::memset(&row, 0, sizeof row);
    BomValidationResult result{&row, 0};
    EXPECT_EQ(zel__wsa_bom_validation(&list, &result), 0);
    EXPECT_EQ(result.count, 1);
    const auto sent = requests_to(kBomPath);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].body, sent[1].body);
}
