// SOAP replies that a broken or hostile server sends and that the runtime
// would read as success: a base64 return that is no base64, a reply shorter
// than its Content-Length, a BOM validation reply without data, and a reply
// whose raw copy cannot be kept. Each gives a failure status and a log line.
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalog_fixture.h"
#include "soap_replies.h"
#include "zel_kdr_status.h"

namespace {

using namespace zel_hardening;

const char kBadBase64[] = "PHBhcnRzLz4!";  // "<parts/>" and a "!"

// The good reply declaring 1 GiB: the envelope is sent and the connection closed.
const Answer cut = [](const std::string &core) {
    return core + ", \"headers\": {\"Content-Length\": \"1073741824\", \"Connection\": \"close\"}";
};
// A return of base64 text with one foreign character.
const Answer bad_base64 = [](const std::string &) { return texts_json({kBadBase64}); };

class BrokenSoap : public SoapReplyTest {};

// Runs every row in each of its modes: the good reply succeeds, and each
// broken reply gives the communication failure with its log line.
void run_table(BrokenSoap &t, const Answer &broken, bool base64_only)
{
    for (const ExportRow &row : soap_exports()) {
        if (base64_only && !row.base64)
            continue;
        for (int mode : {normal, direct}) {
            if (!(row.modes & mode))
                continue;
            SCOPED_TRACE(std::string(row.name) + (mode == direct ? " (direct)" : " (normal)"));
            t.start(mode, row.old_server ? kOldServer : kCurrentServer);
            row.prepare(t, as_given);
            ASSERT_EQ(row.call().status, 0) << "the good reply";
            ASSERT_FALSE(t.calls_of(row.op).empty()) << "the road does not call " << row.op;

            t.start(mode, row.old_server ? kOldServer : kCurrentServer);
            row.prepare(t, broken);
            clear_log();
            EXPECT_EQ(row.call().status, ZEL_COMM_FAILURE);
            EXPECT_NE(log_text().find("Unable to connect to KDR"), std::string::npos)
                << log_text();
            zel__wsa_close();
        }
    }
}

}  // namespace

TEST_F(BrokenSoap, ReplyShorterThanItsContentLengthFailsEverySoapExport)
{
    run_table(*this, cut, false);
}

// The end of a body that arrives after the envelope is read with the reply:
// the call succeeds, and the next one goes over the same connection.
TEST_F(BrokenSoap, BodyWhoseEndArrivesLateIsReadWhole)
{
    const std::string parts = gzip("<parts/>");
    for (int mode : {normal, direct}) {
        SCOPED_TRACE(mode == direct ? "direct" : "normal");
        start(mode);
        reply("findParts", bytes_json(parts),
              "\"late_body\": {\"delay_ms\": 300, \"text\": \"\\r\\n  \\n\"}");
        reply("findParts", bytes_json(parts));
        EXPECT_EQ(find_call(zel__wsa_find_part).status, 0);
        EXPECT_EQ(find_call(zel__wsa_find_part).status, 0);
        const std::vector<fake_kdr::FakeRequest> calls = calls_of("findParts");
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[0].peer_port, calls[1].peer_port);
        zel__wsa_close();
    }
}

// A body a few bytes short of its Content-Length, whether its last bytes come
// with the envelope or after it: the header's bytes are no part of the body.
TEST_F(BrokenSoap, BodyAFewBytesShortOfItsLengthFails)
{
    const std::string parts = bytes_json(gzip("<parts/>"));
    const struct {
        const char *name;
        const char *late;  // response keys of the late end, if any
    } cases[] = {
        {"on time", ""},
        {"its end late", ", \"late_body\": {\"delay_ms\": 300, \"text\": \"\\r\\n  \\n\"}"},
    };
    for (int mode : {normal, direct}) {
        for (const auto &c : cases) {
            for (int missing : {0, 5}) {
                SCOPED_TRACE(std::string(c.name) + (mode == direct ? ", direct" : ", normal") +
                             ", " + std::to_string(missing) + " bytes missing");
                start(mode);
                reply("findParts", parts + c.late + ", \"missing_bytes\": " +
                                       std::to_string(missing) +
                                       ", \"headers\": {\"Connection\": \"close\"}");
                clear_log();
                EXPECT_EQ(find_call(zel__wsa_find_part).status, missing ? ZEL_COMM_FAILURE : 0);
                EXPECT_EQ(log_text().find("Unable to connect to KDR") != std::string::npos,
                          missing != 0)
                    << log_text();
                EXPECT_EQ(calls_of("findParts").size(), 1u);
                zel__wsa_close();
            }
        }
    }
}

TEST_F(BrokenSoap, BadBase64ReturnFailsEveryExportThatReadsOne)
{
    run_table(*this, bad_base64, true);
}

// Every call-table row that returns base64, on each side that has it.
TEST_F(BrokenSoap, BadBase64ReturnFailsEveryDocumentRow)
{
    play_base64_rows(*this, {
                                {"PHBhcnRzLz4=", "", 0, "return bytes [<parts/>]"},
                                {kBadBase64, "", ZEL_COMM_FAILURE, "none"},
                            });
}

// The direct mode's SOAP road and the normal mode's REST road refuse a BOM
// validation reply without data alike.
TEST_F(BrokenSoap, BomValidationReplyWithoutDataFailsOnBothRoads)
{
    struct Case {
        const char *name;
        int mode;
        std::string script;
    } cases[] = {
        {"SOAP: no return element", direct,
         R"({"match": {"op": "bomValidation"}, "response": {"soap_no_return": true}})"},
        {"SOAP: an empty return element", direct,
         R"({"match": {"op": "bomValidation"}, "response": {"soap_return_b64": ""}})"},
        {"REST: an empty body", normal,
         R"({"match": {"path": "/kdrservices/rest/parts/bomValidation"}, )"
         R"("response": {"status": 200, "body": ""}})"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        start(c.mode);
        script(c.script);
        Bom b;
        EXPECT_EQ(zel__wsa_bom_validation(&b.list, &b.result), KDR_BAD_ARG);
        EXPECT_EQ(b.result.count, 0);
        EXPECT_NE(log_text().find("not well-formed JSON"), std::string::npos) << log_text();
        zel__wsa_close();
    }
}

// A call whose raw copy could not be kept still hands back its document; the
// raw data call then reports the loss instead of an empty success.
TEST_F(BrokenSoap, RawCopyThatCouldNotBeKeptIsReported)
{
    const std::string parts = gzip("<parts><part mpn=\"74HC00\"/></parts>");
    for (int mode : {normal, direct}) {
        SCOPED_TRACE(mode == direct ? "direct" : "normal");
        start(mode);
        reply("findParts", bytes_json(parts));
        const long before = pfm_test_alloc_count();
        ASSERT_EQ(find_call(zel__wsa_find_part).status, 0);
        const long count = pfm_test_alloc_count() - before;
        int lost = 0;
        for (int n = 1; n <= count; ++n) {
            reply("findParts", bytes_json(parts));
            pfm_test_fail_nth_alloc(n);
            PartFilter f = mpn_filter();
            char *resp = nullptr;
            const int status = zel__wsa_find_part(&f, 1, &resp);
            pfm_test_fail_nth_alloc(0);
            const bool got = resp != nullptr;
            PFM_FREE(resp);
            if (status != 0)
                continue;
            ASSERT_TRUE(got);
            clear_log();
            void *raw = nullptr;
            int length = -1;
            const int raw_status = zel__wsa_get_raw_data(&raw, &length);
            if (raw_status == 0) {
                ASSERT_NE(raw, nullptr) << "allocation " << n << ": raw data 0 with nothing";
                EXPECT_EQ(std::string(static_cast<char *>(raw), static_cast<size_t>(length)),
                          parts);
                PFM_FREE(raw);
            } else {
                EXPECT_EQ(raw_status, ZEL_NO_MEMORY);
                EXPECT_EQ(raw, nullptr);
                EXPECT_EQ(length, 0);
                EXPECT_NE(log_text().find("could not be kept"), std::string::npos);
                ++lost;
            }
        }
        EXPECT_GT(lost, 0) << "no run lost the raw copy";
        // the next call that keeps a copy is whole again
        reply("findParts", bytes_json(parts));
        ASSERT_EQ(find_call(zel__wsa_find_part).status, 0);
        void *raw = nullptr;
        int length = 0;
        ASSERT_EQ(zel__wsa_get_raw_data(&raw, &length), 0);
        EXPECT_EQ(length, static_cast<int>(parts.size()));
        PFM_FREE(raw);
        zel__wsa_close();
    }
}
