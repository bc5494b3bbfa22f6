// Find parts and find packages with the filter-list document, against the
// fake KDR service in both modes.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ops_support.h"
#include "filters.h"
#include "pfm_test.h"
#include "zel_wsa_internal.h"

using fake_kdr::FakeKdr;
using fake_kdr::FakeRequest;
using ops::Mode;

namespace {
using Find = int (*)(PartFilter *, int, char **);

// Runs the two find operations through one set of tests, in both modes, against a fake service
// that plays scripted replies and records requests. A row of this table says which export to call
// and what the service should then see: operation name, endpoint per mode and result document. The
// fixture initialises the library, skips combinations this build has no client for and makes the
// handshake before the test body. A test then queues replies, calls the export through the row and
// compares the status, the result text and the recorded requests.
struct Operation {
    const char *name;
    Find find;
    // Key into soap_call_table, where has_client looks for the stub of the mode.
    int call_id;
    const char *op;
    const char *document;  // the fake's result document
    const char *direct_path;
    const char *legacy_path;
};
// The test parameters hold pointers into this array, so it has static storage and outlives the
// registration of the tests.
const Operation operations[] = {
    {"parts", zel__wsa_find_part, 6, "findParts", "part_list",
     "/gateway2/services/YarrokApplicationsPartServices", "/gateway/services/PartsManager"},
    {"packages", zel__wsa_find_package, 11, "findPackageNames", "package_list",
     "/gateway2/services/YarrokApplicationsPackageServices",
     "/gateway/services/GraphicsPackagesManager"},
};

struct Param {
    Mode mode;
    const Operation *operation;
};

// Found by the test framework when it prints a parameter in its output. Without it a failing case
// would be shown as raw bytes.
void PrintTo(const Param &p, std::ostream *os)
{
    *os << (p.mode == Mode::direct ? "direct " : "normal ") << p.operation->op;
}

bool has_client(const Param &p)
{
    // A row may exist with a stub for one mode only, so the stub of the asked mode decides. A call
    // id with no row counts as no client.
    for (const ZelCallRow &row : soap_call_table)
        if (row.call_id == p.operation->call_id)
            return (p.mode == Mode::direct ? row.gateway2.stub : row.legacy.stub) != nullptr;
    return false;
}

// Builds the expected document with the library's own writer. The tests here therefore prove that
// the document is sent unchanged; its exact bytes are checked in the filter-document tests.
std::string document_of(const std::vector<PartFilter> &filters)
{
    char *text = nullptr;
    static const PartFilter none{};
    EXPECT_EQ(zel_wsa_filters_to_xml(filters.empty() ? &none : filters.data(), static_cast<int>(filters.size()), &text), 0);
    std::string out = text ? text : "";
    pfm__mem_free(text, 1, __FILE__, __LINE__);
    return out;
}

class FindOperation : public ::testing::TestWithParam<Param> {
protected:
    void SetUp() override
    {
        ops::init_library(GetParam().mode, install_);
        // A fatal assertion inside init_library only leaves that function. Without this check the
        // set-up would go on with a library that is not initialised.
        if (HasFatalFailure())
            return;
        if (!has_client(GetParam()))
            GTEST_SKIP() << "no client of " << op().op << " in this mode in this build";
        // Done ahead of the test so that the version exchange is over and the record is empty.
        // Tests can then demand that no getVersion request appears.
        ops::handshake(GetParam().mode);
    }
    void TearDown() override
    {
        // One test sets the code page for the whole process. Clearing it here keeps the setting
        // from later tests, even when that test stops early.
        set_env("PFM_CODEPAGE", nullptr);
        zel__wsa_close();
    }
    FakeKdr &fake() { return ops::fake_for(GetParam().mode); }
    const Operation &op() const { return *GetParam().operation; }
    bool direct() const { return GetParam().mode == Mode::direct; }
    // Queues the row's document as the reply. The loop over failing allocations passes -1, because
    // it cannot tell beforehand how many requests will arrive.
    std::string result_script(int times = 1)
    {
        return ops::op_script(op().op, std::string("{\"kdr_document\": \"") + op().document + "\"}",
                              times);
    }

    ScratchDir install_;
};

TEST_P(FindOperation, SendsTheCompressedDocumentAndHandsBackTheResult)
{
    const std::vector<PartFilter> filters = {filter(0, "mpn", "74HC&00", 1),
                                             filter(3, "pitch", "0.5", 6, 2, "1.27"),
                                             filter(1, "name", "SO%", 7)};
    struct Case {
        const char *what;
        std::vector<PartFilter> filters;
    } cases[] = {{"three filters", filters}, {"no filters", {}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the record of the case before, so that exactly one request is expected in each
        // round.
        ASSERT_TRUE(fake().reset());
        ASSERT_TRUE(fake().script(result_script()));
        std::vector<PartFilter> in = c.filters;
        PartFilter none;
        ops::Result resp;
        ASSERT_EQ(op().find(in.empty() ? &none : in.data(), static_cast<int>(in.size()), &resp.text),
                  0);
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix.
        EXPECT_EQ(resp.str().rfind("<?xml", 0), 0u);

        std::vector<FakeRequest> sent = ops::requests_of(fake(), op().op);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].path, direct() ? op().direct_path : op().legacy_path);
        // The document travels gzip-compressed and base64-encoded in param1, and both layers are
        // taken off before the comparison.
        const std::string document = ops::gunzip(ops::payload_param(sent[0]));
        EXPECT_EQ(document, document_of(c.filters));
        if (c.filters.empty()) {
            EXPECT_EQ(document.size(), 137u);
        }
        // param0 and param1 only
        EXPECT_TRUE(ops::elements(sent[0].body, "param2").empty()) << sent[0].body;
        EXPECT_EQ(ops::elements(sent[0].body, "param0").size(), 1u);
        // the server version is not asked
        EXPECT_TRUE(ops::requests_of(fake(), "getVersion").empty());
        // the answer names what was asked, one row per filter
        if (!c.filters.empty()) {
            // The ampersand of 74HC&00 appears escaped, since the answer is XML as well.
            EXPECT_NE(resp.str().find("74HC&amp;00"), std::string::npos) << resp.str();
            EXPECT_NE(resp.str().find("\"SO%"), std::string::npos) << resp.str();
        }
        void *raw = nullptr;
        int raw_len = 0;
        ASSERT_EQ(zel__wsa_get_raw_data(&raw, &raw_len), 0);
        // The raw reply is kept as it arrived, still compressed, so unpacking it must give the
        // same text the export returned. The caller owns this copy and frees it.
        EXPECT_EQ(ops::gunzip(std::string(static_cast<char *>(raw), static_cast<size_t>(raw_len))),
                  resp.str());
        pfm__mem_free(raw, 1, __FILE__, __LINE__);
    }
}

TEST_P(FindOperation, RepliesWithoutAResult)
{
    // A reply without a payload is a success with no text, while a payload that cannot be
    // unpacked, a fault or an unreadable body is an error. In both groups the output must be null.
    struct Case {
        const char *what;
        std::string reply;
        bool ok;
    } cases[] = {
        {"no return", "{\"soap_no_return\": true}", true},
        {"empty return", "{\"soap_return_b64\": \"\"}", true},
        {"not gzip", ops::bytes_reply("<partsResult/>"), false},
        {"fault", ops::fault_reply("internal failure"), false},
        {"nonsense body", "{\"body\": \"nonsense\"}", false},
    };
    PartFilter f = filter(0, "mpn", "74HC00", 0);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(fake().script(ops::op_script(op().op, c.reply)));
        ops::Result resp;
        // The output starts with a real buffer. The export has to take it over and reset the
        // pointer, or the null check below would find the old address.
        resp.text = static_cast<char *>(pfm__mem_malloc(4, 1, __FILE__, __LINE__));
        const int st = op().find(&f, 1, &resp.text);
        EXPECT_EQ(st == 0, c.ok) << st;
        EXPECT_EQ(resp.text, nullptr);
    }
}

TEST_P(FindOperation, RefusedFiltersSendNothing)
{
    std::vector<PartFilter> bad = {filter(9, "mpn", "x", 0), filter(0, "mpn", "x", 3),
                                   filter(0, "mpn", "x", 6, 1), filter(0, "mpn", "x", 0, 2)};
    for (PartFilter &f : bad) {
        // The refused filter stands second, so the valid one before it has already been accepted
        // when the error is found. Even then no request may leave.
        PartFilter pair[2] = {filter(0, "mpn", "ok", 0), f};
        ops::Result resp;
        EXPECT_EQ(op().find(pair, 2, &resp.text), 296001);
        EXPECT_EQ(resp.text, nullptr);
    }
    PartFilter f = filter(0, "mpn", "x", 0);
    ops::Result resp;
    // The negative count gives 296002, where the null pointers below give 296001.
    EXPECT_EQ(op().find(&f, -1, &resp.text), 296002);
    EXPECT_EQ(op().find(nullptr, 0, &resp.text), 296001);
    EXPECT_EQ(op().find(&f, 1, nullptr), 296001);
    EXPECT_TRUE(fake().requests().empty());
}

TEST_P(FindOperation, OfflineGivesNothing)
{
    zel__wsa_set_kdr_offline(1);
    PartFilter f = filter(0, "mpn", "x", 0);
    // Counted before the buffer is allocated. Equal counts after the call prove that the export
    // released the caller's old buffer and did not just overwrite the pointer.
    const long live = pfm_test_live_blocks();
    char *resp = static_cast<char *>(pfm__mem_malloc(8, 1, __FILE__, __LINE__));
    EXPECT_EQ(op().find(&f, 1, &resp), 0);
    EXPECT_EQ(resp, nullptr);
    EXPECT_EQ(pfm_test_live_blocks(), live);
    // the pointer checks come first, offline too
    EXPECT_EQ(op().find(nullptr, 0, &resp), 296001);
    EXPECT_EQ(op().find(&f, 1, nullptr), 296001);
    zel__wsa_set_kdr_offline(0);
    EXPECT_TRUE(fake().requests().empty());
}

TEST_P(FindOperation, DocumentInUtf8WhateverTheHostCodePage)
{
    set_env("PFM_CODEPAGE", "LATIN1");
    ASSERT_TRUE(fake().script(result_script()));
    // In Latin-1 the accented letter is the single byte E9. The document must carry it as the two
    // UTF-8 bytes C3 A9.
    PartFilter f = filter(7, "description", "r\xe9sistance", 7);
    ops::Result resp;
    ASSERT_EQ(op().find(&f, 1, &resp.text), 0);
    std::vector<FakeRequest> sent = ops::requests_of(fake(), op().op);
    ASSERT_EQ(sent.size(), 1u);
    const std::string document = ops::gunzip(ops::payload_param(sent[0]));
    EXPECT_NE(document.find("FilterValue=\"r\xc3\xa9sistance\""), std::string::npos) << document;
}

TEST_P(FindOperation, EachAllocationFailingInTurn)
{
    ASSERT_TRUE(fake().script(result_script(-1)));
    PartFilter filters[2] = {filter(0, "mpn", "A&B", 1), filter(3, "p", "1", 6, 2, "2")};
    // The library keeps the last raw reply in a heap block. Dropping it first gives a base count
    // that later rounds can be compared with.
    zel_wsa_clear_raw_reply();
    const long live = pfm_test_live_blocks();
    for (int n = 1;; ++n) {
        SCOPED_TRACE(n);
        char *resp = nullptr;
        pfm_test_fail_nth_alloc(n);
        int status = op().find(filters, 2, &resp);
        pfm_test_fail_nth_alloc(0);
        // A round may fail after its reply has been stored, so the stored reply is released before
        // the blocks are counted.
        zel_wsa_clear_raw_reply();
        if (status == 0) {
            ASSERT_NE(resp, nullptr);
            pfm__mem_free(resp, 1, __FILE__, __LINE__);
            // The call passes through several allocations before it succeeds; an end within the
            // first three rounds would mean that the injection did not reach them.
            EXPECT_GT(n, 3);
            break;
        }
        EXPECT_TRUE(status == 296002 || status == PFM_ERR_NOMEM) << status;
        EXPECT_EQ(resp, nullptr);
        EXPECT_EQ(pfm_test_live_blocks(), live);
        ASSERT_LT(n, 100);
    }
    EXPECT_EQ(pfm_test_live_blocks(), live);
}

TEST_P(FindOperation, AFaultOnAKeptAliveConnectionDoesNotPoisonTheNext)
{
    // Good, fault, cut after the headers, cut without a reply, good: the replies are used in this
    // order, one per call. The last call must succeed although the connection was broken twice
    // before it.
    for (const char *reply :
         {"{\"kdr_document\": \"part_list\"}", "{\"soap_fault\": {\"string\": \"internal\"}}",
          "{\"drop_after_headers\": true}", "{\"drop\": true}", "{\"kdr_document\": \"part_list\"}"})
        ASSERT_TRUE(fake().script(ops::op_script(op().op, reply)));
    PartFilter f = filter(0, "mpn", "x", 0);
    std::vector<int> statuses;
    for (int i = 0; i < 5; ++i) {
        ops::Result resp;
        statuses.push_back(op().find(&f, 1, &resp.text));
        EXPECT_EQ(resp.text != nullptr, statuses.back() == 0);
    }
    EXPECT_EQ(statuses.front(), 0);
    EXPECT_EQ(statuses.back(), 0);
    // Covers indexes 1 to 3, the calls between the two good ones.
    for (size_t i = 1; i + 1 < statuses.size(); ++i)
        EXPECT_NE(statuses[i], 0) << i;
    // Five calls gave five requests, so a dropped connection does not make the library send the
    // request again by itself.
    EXPECT_EQ(ops::requests_of(fake(), op().op).size(), 5u);
}

TEST_P(FindOperation, AStalledReplyTimesOut)
{
    // The timeout is set at initialisation, so the library is closed and started again with 1
    // second. That start has had no handshake, which is why a version answer is queued first.
    zel__wsa_close();
    ops::init_library(GetParam().mode, install_, "1");
    ASSERT_TRUE(fake().script(ops::version_script("5.2.0-KDR-build-2.1")));
    // A delay of 3000 ms against a timeout of 1 s. The late reply belongs to the first call, and
    // the second must get its own result from the next script.
    ASSERT_TRUE(fake().script(ops::op_script(op().op, "{\"delay_ms\": 3000}")));
    ASSERT_TRUE(fake().script(result_script()));
    PartFilter f = filter(0, "mpn", "x", 0);
    ops::Result resp;
    EXPECT_NE(op().find(&f, 1, &resp.text), 0);
    EXPECT_EQ(resp.text, nullptr);
    EXPECT_EQ(op().find(&f, 1, &resp.text), 0);
    EXPECT_NE(resp.text, nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Operations, FindOperation,
    ::testing::Values(Param{Mode::direct, &operations[0]}, Param{Mode::direct, &operations[1]},
                      Param{Mode::normal, &operations[0]}, Param{Mode::normal, &operations[1]}),
    [](const auto &info) {
        // Test names may hold only letters, digits and underscores and must differ, so the printed
        // form with its blank cannot be used here.
        return std::string(info.param.mode == Mode::direct ? "direct_" : "normal_") +
               info.param.operation->name;
    });

}  // namespace
