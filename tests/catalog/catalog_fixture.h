// Fixture of the catalogue tests: one fake KDR service per test binary, the
// library initialised against it in the normal or the direct mode (plain
// HTTP), and helpers to script replies and read what the service received.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fake_kdr.h"
#include "pfm_test.h"
#include "support.h"
#include "zel_wsa_internal.h"

// A part key of mcode and mpn, the rest empty.
inline PartKey part_key(const char *mcode, const char *mpn)
{
    PartKey k;
    std::memset(&k, 0, sizeof k);
    std::strcpy(k.mcode, mcode);
    std::strcpy(k.mpn, mpn);
    return k;
}

// The filter "mpn" = "74HC00".
inline PartFilter mpn_filter()
{
    PartFilter f;
    std::memset(&f, 0, sizeof f);
    std::strcpy(f.name, "mpn");
    std::strcpy(f.value, "74HC00");
    f.val_num = 1;
    return f;
}

// A part status request of two parts, TI 74HC00 and ST LM358.
struct TwoPartRequest {
    PartKey keys[2] = {part_key("TI", "74HC00"), part_key("ST", "LM358")};
    PartStatusRequest rq;
    TwoPartRequest()
    {
        std::memset(&rq, 0, sizeof rq);
        rq.part_keys = keys;
        rq.part_key_num = 2;
    }
    TwoPartRequest(const TwoPartRequest &) = delete;
    TwoPartRequest &operator=(const TwoPartRequest &) = delete;
};

class CatalogTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Initialises the library; getVersion answers version_text until reset.
    void init_normal(const std::string &version_text = "5.2.0-KDR-build-2.1");
    void init_direct(const std::string &version_text = "5.2.0-KDR-build-2.1");

    // Runs the handshake now (its allocations then stay out of later counts).
    void handshake();

    // Scripts one reply (script JSON as fake_kdr.py takes it).
    void script(const std::string &json);
    // The next `times` requests under path get status and body.
    void rest_reply(const std::string &path, int status, const std::string &body,
                    int times = 1);
    // The next `times` calls of op return texts (a JSON array of strings).
    void soap_texts(const std::string &op, const std::string &texts_json, int times = 1);
    // The next call of op returns document (base64Binary).
    void soap_document(const std::string &op, const std::string &document);
    void soap_fault(const std::string &op, const std::string &fault_string);

    std::vector<fake_kdr::FakeRequest> requests();
    // Requests whose path ends with suffix, or whose SOAP operation is op.
    std::vector<fake_kdr::FakeRequest> requests_to(const std::string &path_suffix);
    std::vector<fake_kdr::FakeRequest> calls_of(const std::string &op);

    std::string host_port() const;
    static fake_kdr::FakeKdr &fake() { return *fake_; }

    ScratchDir dir;

private:
    void init_common(const std::string &version_text);
    static fake_kdr::FakeKdr *fake_;
    static bool started_;
};

// Runs body with the n-th allocation failing, for n = 1, 2, ... until a run
// succeeds (status 0), each after prepare(). Checks that a failed run leaves
// no block behind (the kept raw reply aside) and that at least one failed.
template <class Prepare, class Body>
void each_allocation_failing(Prepare prepare, Body body, int limit = 400)
{
    int failures = 0;
    for (int n = 1; n < limit; ++n) {
        prepare();
        zel_wsa_clear_raw_reply();
        const long live = pfm_test_live_blocks();
        pfm_test_fail_nth_alloc(n);
        const int status = body();
        pfm_test_fail_nth_alloc(0);
        zel_wsa_clear_raw_reply();
        if (status == 0) {
            EXPECT_GT(failures, 0);
            return;
        }
        EXPECT_EQ(pfm_test_live_blocks(), live) << "allocation " << n << " status " << status;
        ++failures;
    }
    ADD_FAILURE() << "no run succeeded";
}
