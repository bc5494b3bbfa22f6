// A send without a Qt application object fails at once instead of hanging.
#include <string>

#include <QCoreApplication>
#include <gtest/gtest.h>

#include "pfm.h"
#include "rest_support.h"
#include "zel_kdr_entry.h"

TEST(RestNoApp, SendFailsAtOnceWithALogLine)
{
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    // Port 9 on loopback: nothing is contacted anyway.
    KdrRequestRecord rec = rest_record(24);
    rest_common_strings(rec, "http://127.0.0.1:9/kdrservices/rest/parts/cpns/inuse");
    rec.timeout = 0;  // would wait forever if the loop ran
    char flag = 7;
    rest_clear_log();
    EXPECT_EQ(zel_rest_get_parts_by_cpn_inuse(&rec, &flag), 293001);
    EXPECT_EQ(flag, 7);
    EXPECT_NE(rest_log().find("QCoreApplication::instance()"), std::string::npos);

    rec.type = 8;
    EXPECT_EQ(zel_rest_raw_request(&rec), 293001);
    EXPECT_EQ(rec.reply, nullptr);
}
