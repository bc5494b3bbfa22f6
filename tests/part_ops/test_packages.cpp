// Packages by name, package geometry and package metadata on every road,
// against the fake KDR service; the document exports of the REST road with a
// reply in a content coding.
#include <cstring>

#include <QCoreApplication>

#include "ops_fixture.h"
#include "pfm.h"
#include "pfm_test.h"
#include "zel_wsa_internal.h"

using namespace ops;
using fake_kdr::FakeRequest;

namespace {

// It is both the scripted payload and the expected text, so a lost or altered byte between reply
// and caller shows as a mismatch.
const std::string kDoc = "<packages><package name=\"A\"/><package name=\"B\"/></packages>";

// One combination of connection mode and server version. The version is compared by pointer
// further down, so a road must be built from kOldServer or kCurrentServer themselves; an equal
// literal would not be recognised.
struct Road {
    const char *name;
    Mode mode;
    const char *version;
};

// The four combinations give three kinds of request: both old-server roads use the same SOAP
// operation, while a current server gets SOAP in direct mode and REST in normal mode.
const Road kByNameRoads[] = {
    {"direct_old", Mode::Direct, kOldServer},
    {"direct_current", Mode::Direct, kCurrentServer},
    {"normal_current", Mode::Normal, kCurrentServer},
    {"normal_old", Mode::Normal, kOldServer},
};

class Packages : public Ops {
protected:
    // Scripts kDoc as the answer of every road of the packages by name.
    void answer_packages()
    {
        // The three possible targets are answered together, so a call that takes the wrong road
        // still gets kDoc and is then caught by expect_names_sent instead of failing for want of
        // an answer.
        on_op("getGraphicsPackagesByName", gzip_reply(kDoc));
        on_op("getPackagesAsXML", gzip_reply(kDoc));
        on_path("/kdrservices/rest/packages/get/byname", gzip_body(kDoc));
    }
    // The one request of the road and what it carried as names.
    void expect_names_sent(const Road &road, const std::vector<std::string> &soap_list,
                           const std::string &json)
    {
        std::vector<FakeRequest> s = sent();
        // Guards the access to s[0]. A failed ASSERT leaves this helper alone; the calling test
        // goes on.
        ASSERT_EQ(s.size(), 1u);
        const FakeRequest &r = s[0];
        // The version decides the format and the mode then decides the transport. A current server
        // gets a JSON array, as the REST body or as SOAP text; an old server gets plain names in
        // both modes.
        if (road.mode == Mode::Normal && road.version == kCurrentServer) {
            EXPECT_EQ(r.method, "POST");
            EXPECT_EQ(r.path, "/kdrservices/rest/packages/get/byname");
            EXPECT_EQ(r.body, json);
        } else if (road.version == kCurrentServer) {
            EXPECT_EQ(r.op, "getPackagesAsXML");
            EXPECT_EQ(r.path, "/gateway2/services/YarrokApplicationsPart2Services");
            // The whole JSON array travels as the text of a single param1.
            EXPECT_EQ(elements(r.body, "param1"), std::vector<std::string>{json});
        } else {
            EXPECT_EQ(r.op, "getGraphicsPackagesByName");
            // There is one param1 for each list item: {"A","B"} demands two elements, {"A,B"} a
            // single one with the comma inside.
            EXPECT_EQ(elements(r.body, "param1"), soap_list);
        }
    }
};

// The caller passes one comma-separated text. An old server receives "A,B" unsplit, whereas a
// current server receives it split into ["A","B"].
TEST_F(Packages, ByNameOnEveryRoad)
{
    for (const Road &road : kByNameRoads) {
        SCOPED_TRACE(road.name);
        start(road.mode, road.version);
        answer_packages();
        char *resp = nullptr;
        ASSERT_EQ(zel__wsa_get_package_by_name("A,B", &resp), 0);
        EXPECT_EQ(text_of(resp), kDoc);
        expect_names_sent(road, {"A,B"}, "[\"A\",\"B\"]");
        // the old road keeps no raw copy; the others keep the payload as received
        EXPECT_EQ(raw(), road.version == kOldServer ? std::string() : gzip(kDoc));
        zel__wsa_close();
    }
}

TEST_F(Packages, GeometryOnEveryRoad)
{
    // The call takes an array of char *, so the names need writable arrays; string literals would
    // not convert.
    char a[] = "A", b[] = "B";
    char *names[] = {a, b};
    for (const Road &road : kByNameRoads) {
        SCOPED_TRACE(road.name);
        start(road.mode, road.version);
        answer_packages();
        char *resp = nullptr;
        ASSERT_EQ(zel__wsa_get_pkg_geometry(names, 2, &resp), 0);
        EXPECT_EQ(text_of(resp), kDoc);
        // old: a list of the names; current: the names joined, without a blank
        expect_names_sent(road, {"A", "B"}, "[\"A\",\"B\"]");
        // current servers are asked twice: by the geometry and by the lookup by name
        EXPECT_EQ(version_calls(), road.version == kOldServer ? 1 : 2);
        // Unlike the lookup by name, the geometry keeps the payload as received on the old road
        // too.
        EXPECT_EQ(raw(), gzip(kDoc));
        zel__wsa_close();
    }
}

// A count of zero is valid for an old server, which answers a request without param1. For a
// current server the call ends before sending, because there is no name to join.
TEST_F(Packages, GeometryWithoutNames)
{
    char *names[] = {nullptr};
    for (const Road &road : kByNameRoads) {
        SCOPED_TRACE(road.name);
        start(road.mode, road.version);
        answer_packages();
        char *resp = nullptr;
        if (road.version == kOldServer) {
            // an empty list
            ASSERT_EQ(zel__wsa_get_pkg_geometry(names, 0, &resp), 0);
            ASSERT_EQ(sent().size(), 1u);
            EXPECT_TRUE(elements(sent()[0].body, "param1").empty());
            EXPECT_EQ(text_of(resp), kDoc);
        } else {
            // The array does hold an entry, a null one, but the count of 0 decides: the status is
            // about missing names and not about a bad argument.
            EXPECT_EQ(zel__wsa_get_pkg_geometry(names, 0, &resp), ZEL_INVALID_PACKAGE_NAME);
            EXPECT_EQ(resp, nullptr);
            EXPECT_TRUE(sent().empty());
        }
        // a null name in the array is refused on every road
        EXPECT_EQ(zel__wsa_get_pkg_geometry(names, 1, &resp), ZEL_BAD_ARG);
        EXPECT_EQ(zel__wsa_get_pkg_geometry(nullptr, 1, &resp), ZEL_BAD_ARG);
        zel__wsa_close();
    }
}

TEST_F(Packages, MetadataSendsTheEmptyParameter)
{
    // The same helper serves the part metadata; the operation name and the function passed in are
    // the whole difference between the two tests.
    for (Mode mode : {Mode::Direct, Mode::Normal}) {
        SCOPED_TRACE(mode == Mode::Direct ? "direct" : "normal");
        expect_metadata_road(mode, "getGraphicsPackageMetaData", zel__wsa_get_package_metadata);
    }
}

TEST_F(Packages, Offline)
{
    char a[] = "A";
    char *names[] = {a};
    for (const Road &road : kByNameRoads) {
        SCOPED_TRACE(road.name);
        start(road.mode, road.version);
        // The session is opened first and then set offline, so the zero results below come from
        // the offline flag and not from a failed start.
        zel__wsa_set_kdr_offline(1);
        // Taken before the first held buffer exists. The three PFM_STRDUP calls add three blocks,
        // and the count comes back to this value if each call releases the buffer it was handed
        // and leaves nothing behind.
        const long live = pfm_test_live_blocks();
        char *resp = PFM_STRDUP("held");
        EXPECT_EQ(zel__wsa_get_package_by_name("A", &resp), 0);
        EXPECT_EQ(resp, nullptr);
        resp = PFM_STRDUP("held");
        EXPECT_EQ(zel__wsa_get_pkg_geometry(names, 1, &resp), 0);
        EXPECT_EQ(resp, nullptr);
        resp = PFM_STRDUP("held");
        EXPECT_EQ(zel__wsa_get_package_metadata(&resp), 0);
        EXPECT_EQ(resp, nullptr);
        EXPECT_EQ(pfm_test_live_blocks(), live) << "held buffers released";
        // an absent names text comes first; invalid outputs are refused
        EXPECT_EQ(zel__wsa_get_package_by_name(nullptr, &resp), ZEL_INVALID_PACKAGE_NAME);
        EXPECT_EQ(zel__wsa_get_package_by_name("A", nullptr), ZEL_BAD_ARG);
        EXPECT_EQ(zel__wsa_get_pkg_geometry(names, 1, nullptr), ZEL_BAD_ARG);
        // The address 8 is not null but cannot be written to, so the call must reject it by its
        // value; storing a result through it would crash.
        EXPECT_EQ(zel__wsa_get_package_metadata(reinterpret_cast<char **>(8)), ZEL_BAD_ARG);
        EXPECT_TRUE(sent(true).empty());
        zel__wsa_close();
    }
}

TEST_F(Packages, RepliesThatCarryNoDocument)
{
    const std::string invalid =
        "com.kulva.kdr.domain.model.graphics.exception.InvalidGraphicsPackageNameException: X";
    // A status of 0 or more must match exactly, while -1 accepts any non-zero result. The two
    // replies without content count as success with a null output.
    struct Case {
        const char *name;
        std::string response;
        int status;
    } cases[] = {
        {"no return", "{\"soap_no_return\": true}", 0},
        {"empty return", "{\"soap_return_b64\": \"\"}", 0},
        {"server exception", "{\"soap_fault\": {\"string\": " + fake_kdr::json_quote(invalid) + "}}",
         ZEL_INVALID_PACKAGE_NAME},
        {"dropped", "{\"drop\": true}", ZEL_COMM_FAILURE},
        {"stalled", "{\"delay_ms\": 2500}", ZEL_COMM_FAILURE},
        {"nonsense", "{\"soap_return_b64\": \"" + fake_kdr::base64_encode("\x1f\x8bnot gzip") + "\"}",
         -1},
    };
    // The timeout has to run out before the 2500 ms of the stalled case, otherwise a late answer
    // would arrive in place of the communication failure.
    set_env("KDR_SERVICE_TIMEOUT", "1");
    start(Mode::Direct, kOldServer);
    char a[] = "A";
    char *names[] = {a};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        for (int which = 0; which < 3; ++which) {
            ASSERT_TRUE(fake().reset());
            // The reset drops the scripted answers, so the version is scripted anew; it has to
            // keep the calls on the old road, whose operations are the ones answered below.
            on_op("getVersion", "{\"soap_return\": [\"5.0.0-a-b-2.0\"]}");
            on_op("getGraphicsPackagesByName", c.response);
            on_op("getGraphicsPackageMetaData", c.response);
            // A non-null start value makes the later null check meaningful: the call must clear
            // the output itself, also when it fails.
            char *resp = PFM_STRDUP("held");
            int status = which == 0   ? zel__wsa_get_package_by_name("A", &resp)
                         : which == 1 ? zel__wsa_get_pkg_geometry(names, 1, &resp)
                                      : zel__wsa_get_package_metadata(&resp);
            if (c.status >= 0)
                EXPECT_EQ(status, c.status) << which;
            else
                EXPECT_NE(status, 0) << which;
            EXPECT_EQ(resp, nullptr) << which;
            // Undoes what a communication failure may have left in the session. A client still
            // offline would return 0 and a null output without asking the service, just what the
            // first two cases expect, and so hide an error.
            zel__wsa_set_kdr_offline(0);
            zel_flags.connected = 1;
        }
    }
}

// A first lookup opens the connection, the second loses its answer after the headers, and a third
// must work again in the same session.
TEST_F(Packages, FaultOnAKeptAliveConnection)
{
    for (const Road &road : kByNameRoads) {
        SCOPED_TRACE(road.name);
        start(road.mode, road.version);
        answer_packages();
        char *resp = nullptr;
        ASSERT_EQ(zel__wsa_get_package_by_name("A", &resp), 0);
        text_of(resp);
        // the next answer is lost on the same connection
        ASSERT_TRUE(fake().reset());
        on_op("getVersion", "{\"soap_return\": [" + fake_kdr::json_quote(road.version) + "]}");
        // Both helpers return a JSON object as text. Dropping its opening brace lets the drop flag
        // be put in front of the remaining members: {"x": 1} becomes {"drop_after_headers": true,
        // "x": 1}.
        const std::string cut = "{\"drop_after_headers\": true, " + gzip_reply(kDoc).substr(1);
        const std::string cut_body = "{\"drop_after_headers\": true, " + gzip_body(kDoc).substr(1);
        // The count of 1 uses the cut answer up with one request. The whole answers must be
        // scripted after it, so that they serve the request that follows.
        on_op("getGraphicsPackagesByName", cut, 1);
        on_op("getPackagesAsXML", cut, 1);
        on_path("/kdrservices/rest/packages/get/byname", cut_body, 1);
        answer_packages();
        // A whole answer is already waiting, so a silent retry inside the call would return 0 and
        // fail this check.
        EXPECT_NE(zel__wsa_get_package_by_name("A", &resp), 0);
        EXPECT_EQ(resp, nullptr);
        zel__wsa_set_kdr_offline(0);
        zel_flags.connected = 1;
        ASSERT_EQ(zel__wsa_get_package_by_name("A", &resp), 0);
        EXPECT_EQ(text_of(resp), kDoc);
        zel__wsa_close();
    }
}

// An intermediary compresses the REST reply, a gzip document already, once
// more: each document export of the REST road hands back its document, or
// refuses a coding it does not decode; never the compressed bytes.
TEST_F(Packages, RestDocumentsInAContentCoding)
{
    const std::string parts_doc = "<parts><part guid=\"p1\" mpn=\"SN74\"/></parts>";
    const std::string geometry_doc = "<partsGeometry><parts><part mcode=\"TI\" mpn=\"SN74\"/>"
                                     "</parts></partsGeometry>";
    char a[] = "A", b[] = "B";
    char *names[] = {a, b};
    struct Export {
        const char *name;
        const char *path;
        const std::string &document;
        std::function<int(char **)> run;
    } exports[] = {
        {"get_package_by_name", "/kdrservices/rest/packages/get/byname", kDoc,
         [](char **resp) { return zel__wsa_get_package_by_name("A,B", resp); }},
        {"get_pkg_geometry", "/kdrservices/rest/packages/get/byname", kDoc,
         [&names](char **resp) { return zel__wsa_get_pkg_geometry(names, 2, resp); }},
        {"extend_search_part", "/kdrservices/rest/remote/parts/search", parts_doc,
         [](char **resp) { return zel__wsa_extend_search_part("TI", "SN74", 5, resp); }},
        {"get_parts_geometry", "/kdrservices/rest/parts/get/bystatus", geometry_doc,
         [](char **resp) {
             PartKey key;
             std::memset(&key, 0, sizeof key);
             std::strcpy(key.mcode, "TI");
             std::strcpy(key.mpn, "SN74");
             PartStatusRequest rqst;
             std::memset(&rqst, 0, sizeof rqst);
             rqst.part_keys = &key;
             rqst.part_key_num = 1;
             return zel__wsa_get_parts_geometry(&rqst, resp);
         }},
    };
    struct Coding {
        const char *name;
        int status;
    } codings[] = {{"gzip", 0}, {"deflate", 0}, {"br", 293001}};
    for (const Export &e : exports) {
        for (const Coding &c : codings) {
            SCOPED_TRACE(std::string(e.name) + " " + c.name);
            start(Mode::Normal, kCurrentServer);
            on_op("checkStatus", "{\"kdr_document\": \"part_status\"}");
            on_path(e.path, "{\"body_b64\": \"" + fake_kdr::base64_encode(gzip(e.document)) +
                                "\", \"content_coding\": \"" + c.name + "\"}");
            char *resp = PFM_STRDUP("held");
            EXPECT_EQ(e.run(&resp), c.status);
            if (c.status == 0) {
                EXPECT_EQ(text_of(resp), e.document);
                // the payload as the service sent it, before its own decoding
                EXPECT_EQ(raw(), gzip(e.document));
            } else {
                EXPECT_EQ(resp, nullptr);
                EXPECT_NE(log_text().find("ERROR: REST reply from http://127.0.0.1:" +
                                          std::to_string(fake().port()) + e.path +
                                          " has Content-Encoding \"br\", which is not decoded; "
                                          "refused"),
                          std::string::npos)
                    << log_text();
            }
            std::vector<FakeRequest> s = sent();
            ASSERT_FALSE(s.empty());
            EXPECT_EQ(s.back().path, e.path);
            zel__wsa_close();
        }
    }
}

// The answers are scripted without a count, because the helper runs the same call again and again
// with a different allocation failing.
TEST_F(Packages, EachAllocationFailingInTurn)
{
    char a[] = "A", b[] = "B";
    char *names[] = {a, b};
    for (const Road &road : kByNameRoads) {
        SCOPED_TRACE(road.name);
        start(road.mode, road.version);
        answer_packages();
        on_op("getGraphicsPackageMetaData", gzip_reply("<meta/>"));
        for (int which = 0; which < 3; ++which) {
            SCOPED_TRACE(which);
            // Gives the three calls one signature, with the output pointer left to the helper.
            auto run = [&](char **resp) {
                return which == 0   ? zel__wsa_get_package_by_name("A,B", resp)
                       : which == 1 ? zel__wsa_get_pkg_geometry(names, 2, resp)
                                    : zel__wsa_get_package_metadata(resp);
            };
            each_allocation_failing(run);
        }
        zel__wsa_close();
    }
}

}  // namespace

int main(int argc, char **argv)
{
    // Created before the tests and alive until they end, so Qt code run by them finds an
    // application instance. It also takes its own options out of argv before the test library
    // reads the rest.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
