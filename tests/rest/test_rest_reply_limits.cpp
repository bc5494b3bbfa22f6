// Typed REST replies against the fake service: a body longer than a parsed
// reply may be is refused as soon as it is announced, and a reply of more
// values than its length allows fails the request with nothing stored.
#include <cstring>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <gtest/gtest.h>

#include "pfm.h"
#include "rest_fake.h"
#include "rest_support.h"
#include "zel_kdr_entry.h"

namespace {

const char kBomPath[] = "/kdrservices/rest/parts/bomValidation";
const char kCpnPath[] = "/kdrservices/rest/parts/cpnValidation";

class RestReplyLimits : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(rest_fake().reset()); }

    KdrRequestRecord record(int type, const char *path)
    {
        url_ = rest_url(path);
        KdrRequestRecord rec = rest_record(type);
        rest_common_strings(rec, url_.c_str());
        rec.timeout = 10000;
        return rec;
    }

    std::string url_;
};

std::string numbers(size_t n)
{
    std::string s = "[1";
    for (size_t i = 1; i < n; ++i)
        s += ",1";
    return s + "]";
}

}  // namespace

TEST_F(RestReplyLimits, AnnouncedBodyLongerThanTheBoundIsRefusedAtOnce)
{
    // The body announced is 300 MB; two bytes of it come, then nothing.
    static char c1[] = "C1";
    static char *cpns[] = {c1};
    rest_script(kCpnPath, R"({"status":200,"body":"[{","headers":{"Content-Length":"314572800"}})");
    KdrRequestRecord rec = record(23, kCpnPath);
    rec.cpns = cpns;
    rec.cpn_count = 1;
    CpnResult cpn{nullptr, 0, 0};
    rest_clear_log();
    EXPECT_EQ(zel_rest_get_parts_by_cpn(&rec, &cpn), 293001);
    EXPECT_EQ(cpn.count, 0);
    EXPECT_EQ(cpn.parts, nullptr);
    EXPECT_NE(rest_log().find("is longer than 268435456 bytes; refused"), std::string::npos)
        << rest_log();
}

TEST_F(RestReplyLimits, ReplyOfBareNumbersFailsBothTypedRoads)
{
    // 1.2 MB of bare numbers: each would be a CPN row, or a tree value.
    const std::string reply = numbers(600000);
    const std::string script =
        "{\"status\":200,\"body\":" + fake_kdr::json_quote(reply) + "}";

    static char c1[] = "C1", c2[] = "C2";
    static char *cpns[] = {c1, c2};
    rest_script(kCpnPath, script);
    KdrRequestRecord rec = record(23, kCpnPath);
    rec.cpns = cpns;
    rec.cpn_count = 2;
    CpnResult cpn{nullptr, 0, 0};
    rest_clear_log();
    EXPECT_EQ(zel_rest_get_parts_by_cpn(&rec, &cpn), 293001);
    EXPECT_EQ(cpn.count, 0);
    EXPECT_EQ(cpn.parts, nullptr);
    EXPECT_NE(rest_log().find("holds 600001 values, more than the 320000 allowed"),
              std::string::npos)
        << rest_log();

    PartRecord parts[2] = {rest_part("M1", "Maker"), rest_part("M2", "Maker")};
    PartList list = {parts, 2, nullptr, nullptr, nullptr};
    std::vector<PartValidationResult> rows(2);
    std::memset(rows.data(), 0, rows.size() * sizeof rows[0]);
    BomValidationResult bom = {rows.data(), 0};
    rest_script(kBomPath, script);
    rec = record(22, kBomPath);
    rec.part_list = &list;
    rest_clear_log();
    EXPECT_EQ(zel_rest_bom_validation(&rec, &bom), 293001);
    EXPECT_EQ(bom.count, 0);
    EXPECT_NE(rest_log().find("values, more than the"), std::string::npos);
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
