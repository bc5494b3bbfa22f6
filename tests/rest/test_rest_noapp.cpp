// A send without a Qt application object fails at once instead of hanging,
// with a log line that names what the host is missing.
#include <sstream>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <gtest/gtest.h>

#include "pfm.h"
#include "rest_support.h"
#include "zel_kdr_entry.h"

namespace {

// Picks the lines that begin with the level and ": ", in log order. The level word further inside
// a line does not match.
std::vector<std::string> lines_of(const std::string &log, const std::string &level)
{
    std::vector<std::string> out;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(level + ": ", 0) == 0)
            out.push_back(line);
    return out;
}

// The source file named by a line ending in "at FILE LINE".
std::string source_place(const std::string &line)
{
    // Both searches run from the end, so an " at " in the message itself does no harm. In "x at
    // f.cpp 12" they give 1 and 10, and the 5 characters from position 5 are "f.cpp".
    const size_t at = line.rfind(" at ");
    const size_t space = line.rfind(' ');
    // Without a space after the file name there is no line number, and the result is empty.
    if (at == std::string::npos || space <= at + 4)
        return std::string();
    return line.substr(at + 4, space - at - 4);
}

}  // namespace

TEST(RestNoApp, SendFailsAtOnceWithALogLine)
{
    // The whole test depends on this, so no code run earlier in this binary may leave an
    // application object behind.
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    // Port 9 on loopback: nothing is contacted anyway.
    KdrRequestRecord rec = rest_record(24);
    rest_common_strings(rec, "http://127.0.0.1:9/kdrservices/rest/parts/cpns/inuse");
    rec.timeout = 0;  // would wait forever if the loop ran
    char flag = 7;
    rest_clear_log();
    EXPECT_EQ(zel_rest_get_parts_by_cpn_inuse(&rec, &flag), 293001);
    // A failed call leaves the caller's flag as it was.
    EXPECT_EQ(flag, 7);
    const std::string log = rest_log();
    EXPECT_NE(log.find("QCoreApplication::instance()"), std::string::npos);
    const std::vector<std::string> errors = lines_of(log, "ERROR");
    ASSERT_FALSE(errors.empty()) << log;
    EXPECT_EQ(errors[0],
              "ERROR: No Qt application object in the host process: REST request to "
              "http://127.0.0.1:9/kdrservices/rest/parts/cpns/inuse not sent (the host creates "
              "a QCoreApplication before it calls the library)");

    // The raw entry point gets the same record and must fail the same way. The reply stays null,
    // so there is nothing to release.
    rec.type = 8;
    EXPECT_EQ(zel_rest_raw_request(&rec), 293001);
    EXPECT_EQ(rec.reply, nullptr);
}

TEST(RestNoApp, SourcePlacesArePathsInsideTheSourceTree)
{
    KdrRequestRecord rec = rest_record(24);
    rest_common_strings(rec, "http://127.0.0.1:9/kdrservices/rest/parts/cpns/inuse");
    char flag = 0;
    rest_clear_log();
    // The failing send is just the means to get log lines that carry a source place.
    ASSERT_EQ(zel_rest_get_parts_by_cpn_inuse(&rec, &flag), 293001);
    const std::string log = rest_log();
    const std::vector<std::string> internal = lines_of(log, "INTERNAL");
    const std::vector<std::string> status = lines_of(log, "STATUS");
    ASSERT_FALSE(internal.empty()) << log;
    ASSERT_FALSE(status.empty()) << log;
    EXPECT_EQ(source_place(internal[0]), "code/zel/zel_kdr_request.cpp") << internal[0];
    std::vector<std::string> places = internal;
    places.insert(places.end(), status.begin(), status.end());
    for (const std::string &line : places) {
        const std::string file = source_place(line);
        // The path must start with this folder, so an absolute build path fails, and so does the
        // empty result for a line without a place.
        EXPECT_EQ(file.rfind("code/zel/", 0), 0u) << line;
        EXPECT_EQ(file.find(".."), std::string::npos) << line;
    }
}
