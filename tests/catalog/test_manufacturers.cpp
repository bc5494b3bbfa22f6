// Manufacturer list and manufacturer aliases against the fake KDR service,
// with the placeholder test and the alias records in process.
#include <cstring>
#include <string>
#include <vector>

#include "catalog_fixture.h"
#include "stdsoap2.h"

namespace {

constexpr const char *kManufacturersOp = "getAllManufacturersAsShortString";

// Holds the outputs of the list calls and releases them at the end of the scope. count starts at
// -1, so that a 0 found later must have been written by the call. The destructor passes 0 in place
// of a negative count, as happens when no call was made.
struct StringList {
    char **items = nullptr;
    int count = -1;
    ~StringList() { zel_wsa_free_string_array(&items, &count, count > 0 ? count : 0); }
    std::vector<std::string> texts() const
    {
        std::vector<std::string> out;
        for (int i = 0; i < count; ++i)
            out.emplace_back(items[i]);
        return out;
    }
};

class Manufacturers : public CatalogTest {};

}  // namespace

TEST_F(Manufacturers, ListIsCopiedIntoHostStrings)
{
    init_direct();
    handshake();
    soap_texts(kManufacturersOp, R"(["ACME|A1", "Maker Inc|MK", ""])");
    StringList list;
    // an array the output already holds is released, not its strings
    list.items = static_cast<char **>(PFM_CALLOC(4, sizeof(char *)));
    // Counted with the held array in place, which is why its release shows as the minus one below.
    // The empty third string takes a block of its own as well.
    const long live = pfm_test_live_blocks();
    ASSERT_EQ(zel__wsa_get_all_manufacturers(&list.items, &list.count), 0);
    EXPECT_EQ(list.texts(), (std::vector<std::string>{"ACME|A1", "Maker Inc|MK", ""}));
    // one array and three strings, the held array gone
    EXPECT_EQ(pfm_test_live_blocks(), live - 1 + 4);
    const auto calls = calls_of(kManufacturersOp);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].path, "/gateway2/services/YarrokApplicationsManufacturerServices");
}

TEST_F(Manufacturers, EmptyRepliesAndOfflineGiveTheEmptyList)
{
    init_direct();
    // An empty return array and a reply with no return element at all both mean an empty list,
    // given as a null array and not as an allocated one of length 0.
    for (const char *reply : {R"({"soap_return": []})", R"({"soap_no_return": true})"}) {
        script(std::string("{\"match\": {\"op\": \"") + kManufacturersOp +
               "\"}, \"response\": " + reply + "}");
        StringList list;
        ASSERT_EQ(zel__wsa_get_all_manufacturers(&list.items, &list.count), 0) << reply;
        EXPECT_EQ(list.items, nullptr);
        EXPECT_EQ(list.count, 0);
    }
    ASSERT_TRUE(fake().reset());
    zel__wsa_set_kdr_offline(1);
    StringList list;
    ASSERT_EQ(zel__wsa_get_all_manufacturers(&list.items, &list.count), 0);
    EXPECT_EQ(list.items, nullptr);
    EXPECT_EQ(list.count, 0);
    EXPECT_TRUE(requests().empty());
    // invalid outputs
    char **items = nullptr;
    // The library is still offline here, so the argument check comes before the offline shortcut
    // that returns 0.
    EXPECT_EQ(zel__wsa_get_all_manufacturers(nullptr, &list.count), 296001);
    EXPECT_EQ(zel__wsa_get_all_manufacturers(&items, nullptr), 296001);
}

TEST_F(Manufacturers, FailedOrDroppedCallsLeaveTheListEmptyAndTheNextCallWorks)
{
    init_direct();
    // A first good call opens the connection that the first case then sees dropped.
    StringList warm;
    soap_texts(kManufacturersOp, R"(["ACME"])");
    ASSERT_EQ(zel__wsa_get_all_manufacturers(&warm.items, &warm.count), 0);
    struct Case {
        const char *name;
        std::string response;
        int status;
    } cases[] = {
        {"dropped on the kept-alive connection", R"({"drop": true})", 296003},
        {"nonsense", R"({"status": 200, "body": "<<not soap"})", 296003},
        {"server fault", R"({"soap_fault": {"string": "com.kulva.kdr.services.Unexpected: x"}})",
         296010},
        {"stalled past the timeout", R"({"delay_ms": 3000, "soap_return": ["late"]})", 296003},
    };
    // Takes effect when the stalled case initialises again; until then the 10 seconds from SetUp
    // hold. With 1 second the reply delayed by 3000 ms comes too late and gives 296003, the status
    // of a dropped connection.
    set_env("KDR_SERVICE_TIMEOUT", "1");
    for (const Case &c : cases) {
        if (std::string(c.name).rfind("stalled", 0) == 0) {
            // the timeout is read at init
            zel__wsa_close();
            init_direct();
            StringList again;
            soap_texts(kManufacturersOp, R"(["ACME"])");
            ASSERT_EQ(zel__wsa_get_all_manufacturers(&again.items, &again.count), 0);
        }
        script(std::string("{\"match\": {\"op\": \"") + kManufacturersOp +
               "\"}, \"response\": " + c.response + "}");
        StringList list;
        EXPECT_EQ(zel__wsa_get_all_manufacturers(&list.items, &list.count), c.status) << c.name;
        EXPECT_EQ(list.items, nullptr) << c.name;
        EXPECT_EQ(list.count, 0) << c.name;
        // A failure may leave the library offline, and an offline call returns 0 with an empty
        // list. Clearing that state and the flags makes the next call go to the server, which the
        // count of 2 proves.
        zel__wsa_set_kdr_offline(0);
        zel__wsa_set_kdr_flags(1, 0, 0);
        soap_texts(kManufacturersOp, R"(["ACME", "B"])");
        StringList next;
        EXPECT_EQ(zel__wsa_get_all_manufacturers(&next.items, &next.count), 0) << c.name;
        EXPECT_EQ(next.count, 2) << c.name;
    }
}

TEST_F(Manufacturers, EachAllocationFailingInTurn)
{
    init_direct();
    handshake();
    // Set once a run ends with 296002. The final check needs it, as the loop would also be content
    // if the runs had failed with other statuses alone.
    bool saw_half_copy = false;
    each_allocation_failing(
        [&] {
            zel__wsa_set_kdr_flags(1, 0, 0);
            soap_texts(kManufacturersOp, R"(["one", "two", "three", "four"])");
        },
        [&] {
            StringList list;
            const int status = zel__wsa_get_all_manufacturers(&list.items, &list.count);
            // A failed run must hand out nothing, even when some strings had been copied before
            // the allocation that failed.
            if (status != 0) {
                EXPECT_EQ(list.items, nullptr);
                EXPECT_EQ(list.count, 0);
                saw_half_copy |= status == 296002;
            } else {
                EXPECT_EQ(list.count, 4);
            }
            return status;
        });
    EXPECT_TRUE(saw_half_copy);
}

// ---- aliases ----

TEST(AliasPlaceholder, MeansNoAliases)
{
    // The layout is a fixed id, the customer and two fixed fields, parted by bars. A missing
    // customer leaves its field empty but keeps the bar, and a null and an empty name give the
    // same text.
    const std::string demo = "8E9BBB0F35BE4F948DA9FF8BFB306709|Demo|CSTM-VNDR|CSTM-VNDR";
    const std::string none = "8E9BBB0F35BE4F948DA9FF8BFB306709||CSTM-VNDR|CSTM-VNDR";
    EXPECT_EQ(zel_wsa_alias_placeholder("Demo"), demo);
    EXPECT_EQ(zel_wsa_alias_placeholder(nullptr), none);
    EXPECT_EQ(zel_wsa_alias_placeholder(""), none);
    const std::string long_customer(300, 'c');
    // 33 is the 32-character id and its bar, 20 the two trailing fields with a bar before each.
    // The long name must come through uncut.
    EXPECT_EQ(zel_wsa_alias_placeholder(long_customer.c_str()).size(), 33 + 300 + 20u);

    struct Case {
        const char *customer;
        std::vector<std::string> entries;
        // The result expected: 0 for a list that holds nothing but the customer's own placeholder,
        // with at most one bar after it, and otherwise the number of entries. The placeholder
        // beside Alias|MK thus gives 2, since it is then counted like any entry, and Demo's
        // placeholder gives 1 when no customer is asked for.
        int present;
    } cases[] = {
        {"Demo", {}, 0},
        {"Demo", {demo}, 0},
        {"Demo", {demo + "|"}, 0},
        {"Demo", {demo + "||"}, 1},
        {"Demo", {demo, "Alias|MK"}, 2},
        {"Demo", {"Alias|MK"}, 1},
        {"Demo", {none}, 1},
        {nullptr, {none}, 0},
        {nullptr, {none + "|"}, 0},
        {"", {none}, 0},
        {nullptr, {demo}, 1},
        {std::string(300, 'c').c_str(), {}, 0},
    };
    for (const Case &c : cases) {
        std::vector<const char *> ptrs;
        for (const std::string &e : c.entries)
            ptrs.push_back(e.c_str());
        EXPECT_EQ(zel_wsa_aliases_present(c.customer, ptrs.data(), static_cast<int>(ptrs.size())),
                  c.present)
            << (c.customer ? c.customer : "(null)") << " " << ptrs.size();
    }
    const std::string long_placeholder = zel_wsa_alias_placeholder(long_customer.c_str());
    const char *one[] = {long_placeholder.c_str()};
    EXPECT_EQ(zel_wsa_aliases_present(long_customer.c_str(), one, 1), 0);
    EXPECT_EQ(zel_wsa_aliases_present("Demo", one, 0), 0);
    EXPECT_EQ(zel_wsa_aliases_present("Demo", nullptr, 1), 0);
}

TEST(AliasRecords, SkipEmptyKeepsInputOrder)
{
    char n0[] = "Alpha", n1[] = "Beta", n2[] = "Gamma", c0[] = "A1", c1[] = "", c2[] = "G3";
    char *names[] = {n0, n1, n2};
    char *codes[] = {c0, c1, c2};
    std::vector<ZelAlias> records;
    // With the last argument 1 an entry with an empty code is left out: Beta goes and Gamma moves
    // up to index 1.
    ASSERT_EQ(zel_wsa_alias_records("Demo", names, codes, 3, records, 1), 0);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_STREQ(records[0].name, "Alpha");
    EXPECT_STREQ(records[0].manufacturerMcode, "A1");
    EXPECT_STREQ(records[0].customerId, "Demo");
    EXPECT_STREQ(records[1].name, "Gamma");
    EXPECT_STREQ(records[1].manufacturerMcode, "G3");

    char *null_names[] = {nullptr, n1, n2};
    // records still holds the two entries from above, and a size of 3 rather than 5 shows that
    // each call starts the vector afresh.
    ASSERT_EQ(zel_wsa_alias_records(nullptr, null_names, codes, 3, records, 0), 0);
    ASSERT_EQ(records.size(), 3u);  // without skipping, record i is entry i
    EXPECT_EQ(records[0].name, nullptr);
    EXPECT_EQ(records[0].customerId, nullptr);
    EXPECT_STREQ(records[1].manufacturerMcode, "");
    ASSERT_EQ(zel_wsa_alias_records(nullptr, null_names, codes, 3, records, 1), 0);
    EXPECT_EQ(records.size(), 1u);
    EXPECT_EQ(zel_wsa_alias_records("Demo", names, codes, 0, records, 1), 296002);
}

class Aliases : public CatalogTest {
protected:
    char n0[8] = "Alpha", n1[8] = "Beta", c0[8] = "A1", c1[8] = "B2";
    char *names[2] = {n0, n1};
    char *codes[2] = {c0, c1};
};

TEST_F(Aliases, DirectModeHasNoAliasClient)
{
    init_direct();
    StringList list;
    // Listing, adding, updating, removing and checking share one status in the direct mode, and
    // the outputs are still cleared.
    EXPECT_EQ(zel__wsa_get_all_manufacturer_aliases("Demo", &list.items, &list.count), 296050);
    EXPECT_EQ(list.items, nullptr);
    EXPECT_EQ(list.count, 0);
    EXPECT_EQ(zel__wsa_add_manufacturer_aliases("Demo", names, codes, 2), 296050);
    EXPECT_EQ(zel__wsa_update_manufacturer_aliases("Demo", names, codes, 2), 296050);
    EXPECT_EQ(zel__wsa_remove_manufacturer_aliases("Demo", names, codes, 2), 296050);
    char exists[2] = {1, 1};
    EXPECT_EQ(zel__wsa_check_manufacturer_aliases("Demo", names, codes, 2, exists), 296050);
    EXPECT_EQ(exists[0], 0);
    EXPECT_EQ(exists[1], 0);
    // only the handshake reached the service
    for (const auto &r : requests())
        EXPECT_EQ(r.op, "getVersion");
}

TEST_F(Aliases, ArgumentsOfflineAndEmptyEntries)
{
    init_direct();
    char exists[2] = {1, 1};
    // Valid arguments give 296050 in this mode, so 296001 shows that the arguments are checked
    // before the client is looked for.
    EXPECT_EQ(zel__wsa_add_manufacturer_aliases("Demo", nullptr, codes, 2), 296001);
    EXPECT_EQ(zel__wsa_add_manufacturer_aliases("Demo", names, nullptr, 2), 296001);
    EXPECT_EQ(zel__wsa_add_manufacturer_aliases("Demo", names, codes, 0), 296001);
    EXPECT_EQ(zel__wsa_check_manufacturer_aliases("Demo", names, codes, 2, nullptr), 296001);
    EXPECT_EQ(zel__wsa_check_manufacturer_aliases("Demo", names, codes, 0, exists), 296001);
    char **items = nullptr;
    int count = 0;
    EXPECT_EQ(zel__wsa_get_all_manufacturer_aliases("Demo", nullptr, &count), 296001);
    EXPECT_EQ(zel__wsa_get_all_manufacturer_aliases("Demo", &items, nullptr), 296001);

    // every entry empty: nothing is sent, 0 (even where no client exists)
    char empty[1] = "";
    // The first entry lacks its name and the second its code; either gap makes the whole entry
    // count as empty.
    char *empty_names[2] = {empty, n1};
    char *empty_codes[2] = {c0, nullptr};
    EXPECT_EQ(zel__wsa_add_manufacturer_aliases("Demo", empty_names, empty_codes, 2), 0);
    EXPECT_EQ(zel__wsa_remove_manufacturer_aliases(nullptr, empty_names, empty_codes, 2), 0);

    // Offline takes precedence over the missing client: calls that give 296050 online now return
    // 0, and the existence marks are cleared all the same.
    zel__wsa_set_kdr_offline(1);
    ASSERT_TRUE(fake().reset());
    StringList list;
    EXPECT_EQ(zel__wsa_get_all_manufacturer_aliases("Demo", &list.items, &list.count), 0);
    EXPECT_EQ(list.count, 0);
    EXPECT_EQ(zel__wsa_add_manufacturer_aliases("Demo", names, codes, 2), 0);
    EXPECT_EQ(zel__wsa_check_manufacturer_aliases("Demo", names, codes, 2, exists), 0);
    EXPECT_EQ(exists[0] + exists[1], 0);
    EXPECT_TRUE(requests().empty());
}

// ---- upload of local aliases ----

class UploadAliases : public CatalogTest {
protected:
    PartRecord parts[2];
    PartList list{};
    void SetUp() override
    {
        // An override replaces the base SetUp, so the base has to be called for the fake to be
        // reset and the environment set.
        CatalogTest::SetUp();
        std::memset(parts, 0, sizeof parts);
        std::strcpy(parts[0].manufacturer, "Local Maker");
        std::strcpy(parts[0].kdrMcode, "LM");
        std::strcpy(parts[1].manufacturer, "Other");
        std::strcpy(parts[1].kdrMcode, "OT");
        list.parts = parts;
        list.count = 2;
    }
};

TEST_F(UploadAliases, SentToACurrentServerOnly)
{
    init_normal("5.2.0-KDR-build-2.1");
    rest_reply("/kdrservices/rest/manufacturers/aliases", 200, "true");
    char ok = 7;
    ASSERT_EQ(zel__wsa_upload_local_aliases(&list, &ok), 0);
    EXPECT_EQ(ok, 1);
    const auto sent = requests_to("/kdrservices/rest/manufacturers/aliases");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_NE(sent[0].body.find("Local Maker"), std::string::npos) << sent[0].body;
    EXPECT_NE(sent[0].body.find("\"OT\""), std::string::npos) << sent[0].body;

    // The body decides ok while the status stays 0: a server that answers false is a refusal, not
    // a failed call.
    rest_reply("/kdrservices/rest/manufacturers/aliases", 200, "false");
    ASSERT_EQ(zel__wsa_upload_local_aliases(&list, &ok), 0);
    EXPECT_EQ(ok, 0);
    rest_reply("/kdrservices/rest/manufacturers/aliases", 500, "");
    ok = 1;
    EXPECT_EQ(zel__wsa_upload_local_aliases(&list, &ok), 293051);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(zel__wsa_upload_local_aliases(&list, nullptr), 296001);

    zel__wsa_close();
    // The version rule from the first init has no end, so it must go before the older version is
    // scripted.
    ASSERT_TRUE(fake().reset());
    init_normal("5.1.9-KDR-build-2.1");
    ok = 1;
    // 5.1.9 is too old for the upload, which is no error: the status is 0, ok is 0 and nothing is
    // posted. The limit lies above 5.1.9 and at or below 5.2.0.
    ASSERT_EQ(zel__wsa_upload_local_aliases(&list, &ok), 0);
    EXPECT_EQ(ok, 0);
    EXPECT_TRUE(requests_to("/kdrservices/rest/manufacturers/aliases").empty());
}

TEST_F(UploadAliases, EachAllocationFailingInTurn)
{
    init_normal();
    handshake();
    each_allocation_failing(
        [&] { rest_reply("/kdrservices/rest/manufacturers/aliases", 200, "true"); },
        [&] {
            char ok = 1;
            const int status = zel__wsa_upload_local_aliases(&list, &ok);
            if (status != 0) {
                EXPECT_EQ(ok, 0);
            }
            // A 0 ends the loop in each_allocation_failing, so it is given just for an accepted
            // upload; status 0 with ok 0 becomes -1 and counts as a failed run.
            return status == 0 && ok == 1 ? 0 : (status ? status : -1);
        });
}

// ---- the legacy services of the normal mode ----

namespace {
constexpr const char *kAliasListOp = "getAllManufacturersAliasAsShortString";
// The exception's class name stands before the colon, and free text follows. The list and check
// calls turn it into 296018 or, with a customer, into 0.
constexpr const char *kNoAliasFault =
    "com.kulva.kdr.dao.exceptions.manufacturers."
    "ManufacturerAliasNameCustomerNoSuchEntityException: no aliases";
const std::string kDemoPlaceholder = "8E9BBB0F35BE4F948DA9FF8BFB306709|Demo|CSTM-VNDR|CSTM-VNDR";
const std::string kEmptyPlaceholder = "8E9BBB0F35BE4F948DA9FF8BFB306709||CSTM-VNDR|CSTM-VNDR";

// Positions of the texts in body, in order; npos where one is missing.
bool appear_in_order(const std::string &body, const std::vector<std::string> &texts)
{
    size_t at = 0;
    for (const std::string &t : texts) {
        // The next search starts at the last match, so the texts must follow one another in this
        // order, with anything between them. A name that comes again after another text needs a
        // second occurrence: Demo, A1, Demo fails if Demo stands in the body once, before A1.
        at = body.find(t, at);
        if (at == std::string::npos)
            return false;
    }
    return true;
}
}  // namespace

TEST_F(Manufacturers, NormalModeListsThroughTheLegacyService)
{
    init_normal();
    soap_texts(kManufacturersOp, R"(["ACME|A1", "Maker Inc|MK"])");
    StringList list;
    ASSERT_EQ(zel__wsa_get_all_manufacturers(&list.items, &list.count), 0);
    EXPECT_EQ(list.texts(), (std::vector<std::string>{"ACME|A1", "Maker Inc|MK"}));
    const auto calls = calls_of(kManufacturersOp);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].path, "/gateway/services/ManufacturersManager");
}

TEST_F(Aliases, ListWithThePlaceholder)
{
    init_normal();
    // Has to come before the loop: the reset in each pass removes the getVersion rule, and the
    // calls then rely on the version already known.
    handshake();
    struct Case {
        const char *name;
        const char *customer;
        std::vector<std::string> reply;
        std::vector<std::string> expected;
    } cases[] = {
        {"placeholder", "Demo", {kDemoPlaceholder}, {}},
        {"placeholder and |", "Demo", {kDemoPlaceholder + "|"}, {}},
        {"placeholder among others", "Demo", {kDemoPlaceholder, "Alias|MK"},
         {kDemoPlaceholder, "Alias|MK"}},
        {"one alias", "Demo", {"Alias|MK"}, {"Alias|MK"}},
        {"no customer, its placeholder", nullptr, {kEmptyPlaceholder}, {}},
        {"no customer, another's placeholder", nullptr, {kDemoPlaceholder}, {kDemoPlaceholder}},
        {"empty reply", "Demo", {}, {}},
    };
    for (const Case &c : cases) {
        ASSERT_TRUE(fake().reset());
        std::string json = "[";
        // The comma is added once something follows the opening bracket, so the size test tells
        // the first entry from later ones; an empty reply gives [].
        for (const std::string &r : c.reply)
            json += (json.size() > 1 ? "," : "") + fake_kdr::json_quote(r);
        soap_texts(kAliasListOp, json + "]");
        StringList list;
        ASSERT_EQ(zel__wsa_get_all_manufacturer_aliases(c.customer, &list.items, &list.count), 0)
            << c.name;
        // The placeholder is dropped only as the sole entry; beside an alias it is passed on
        // unchanged, and so is the placeholder of another customer.
        EXPECT_EQ(list.texts(), c.expected) << c.name;
        if (c.expected.empty()) {
            EXPECT_EQ(list.items, nullptr) << c.name;
            EXPECT_EQ(list.count, 0) << c.name;
        }
        const auto calls = calls_of(kAliasListOp);
        ASSERT_EQ(calls.size(), 1u) << c.name;
        EXPECT_EQ(calls[0].path, "/gateway/services/ManufacturerAliasesManager");
        // the customer goes as param1, left out without one
        EXPECT_EQ(calls[0].body.find(":param1>Demo<") != std::string::npos, c.customer != nullptr)
            << calls[0].body;
        if (!c.customer) {
            EXPECT_EQ(calls[0].body.find(":param1"), std::string::npos) << calls[0].body;
        }
    }
}

TEST_F(Aliases, UnknownCustomerIsNoAliasesOnlyWithACustomer)
{
    init_normal();
    // The cast gives the null the type of the literals, without which the list would not have one
    // element type.
    for (const char *customer : {"Demo", "", static_cast<const char *>(nullptr)}) {
        soap_fault(kAliasListOp, kNoAliasFault);
        StringList list;
        const int status = zel__wsa_get_all_manufacturer_aliases(customer, &list.items, &list.count);
        // The server's complaint that the customer has no aliases is an empty list when a customer
        // was named. With a null or empty name it stays an error.
        EXPECT_EQ(status, customer && *customer ? 0 : 296018) << (customer ? customer : "(null)");
        EXPECT_EQ(list.items, nullptr);
        EXPECT_EQ(list.count, 0);

        soap_fault("checkExistence", kNoAliasFault);
        char exists[2] = {1, 1};
        EXPECT_EQ(zel__wsa_check_manufacturer_aliases(customer, names, codes, 2, exists),
                  customer && *customer ? 0 : 296018);
        EXPECT_EQ(exists[0] + exists[1], 0);
    }
    // this server exception never writes the report
    EXPECT_TRUE(read_file(dir.file("comm.kdr")).empty());
}

TEST_F(Aliases, AddUpdateRemoveSendTheNonEmptyEntriesInOrder)
{
    init_normal();
    handshake();
    char g[] = "Gamma", g3[] = "G3", empty[] = "";
    char *three_names[] = {n0, n1, g};
    char *three_codes[] = {c0, empty, g3};
    struct Case {
        const char *op;
        int (*run)(const char *, char **, char **, int);
    } cases[] = {
        {"addQZMManufacturersAlias", zel__wsa_add_manufacturer_aliases},
        {"updateQZMManufacturersAlias", zel__wsa_update_manufacturer_aliases},
        {"removeQZMManufacturersAlias", zel__wsa_remove_manufacturer_aliases},
    };
    for (const Case &c : cases) {
        ASSERT_TRUE(fake().reset());
        soap_texts(c.op, R"(["done"])");
        ASSERT_EQ(c.run("Demo", three_names, three_codes, 3), 0) << c.op;
        const auto calls = calls_of(c.op);
        ASSERT_EQ(calls.size(), 1u) << c.op;
        const std::string &body = calls[0].body;
        // In each record the customer comes first, then the code and then the name, the reverse of
        // the argument order of names and codes.
        EXPECT_TRUE(appear_in_order(body, {"Demo", "A1", "Alpha", "Demo", "G3", "Gamma"})) << body;
        EXPECT_EQ(body.find("Beta"), std::string::npos) << body;
        EXPECT_EQ(body.find(":guid"), std::string::npos) << body;
        // a failure is passed up
        soap_fault(c.op, "com.kulva.kdr.dao.exceptions.manufacturers."
                         "ManufacturerMcodeNoSuchEntityException: G3");
        EXPECT_EQ(c.run("Demo", three_names, three_codes, 3), 296017) << c.op;
    }
}

TEST_F(Aliases, CheckExistence)
{
    init_normal();
    soap_texts("checkExistence", R"(["true", "false"])");
    // The start values are the reverse of the expected ones, so both marks must be written.
    char exists[2] = {0, 1};
    ASSERT_EQ(zel__wsa_check_manufacturer_aliases("Demo", names, codes, 2, exists), 0);
    EXPECT_EQ(exists[0], 1);
    EXPECT_EQ(exists[1], 0);
    const auto calls = calls_of("checkExistence");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(appear_in_order(calls[0].body, {"A1", "Alpha", "B2", "Beta"})) << calls[0].body;

    // a count that does not match: 296001, nothing marked, the call ended
    for (const char *reply : {R"(["true", "true", "true"])", R"(["true"])"}) {
        // Answers are matched to the aliases by position, so three or one for two aliases cannot
        // be assigned, and not even the ones that came are used.
        soap_texts("checkExistence", reply);
        exists[0] = exists[1] = 1;
        EXPECT_EQ(zel__wsa_check_manufacturer_aliases("Demo", names, codes, 2, exists), 296001);
        EXPECT_EQ(exists[0] + exists[1], 0);
        // alist is gSOAP's list of memory held for the context. soap_end frees it and leaves it
        // null, so a null here shows that the cleanup also ran on this error path.
        EXPECT_EQ(soap_descriptor.alist, nullptr) << "soap_end ran";
    }
    soap_texts("checkExistence", R"(["false", "true"])");
    ASSERT_EQ(zel__wsa_check_manufacturer_aliases("Demo", names, codes, 2, exists), 0);
    EXPECT_EQ(exists[1], 1);
}

TEST_F(Aliases, EachAllocationFailingInTurn)
{
    init_normal();
    handshake();
    each_allocation_failing(
        [&] {
            zel__wsa_set_kdr_flags(1, 0, 0);
            soap_texts(kAliasListOp, R"(["Alias|MK", "Other|OT"])");
        },
        [&] {
            StringList list;
            const int status = zel__wsa_get_all_manufacturer_aliases("Demo", &list.items,
                                                                     &list.count);
            if (status != 0) {
                EXPECT_EQ(list.items, nullptr);
                EXPECT_EQ(list.count, 0);
            }
            return status == 0 && list.count != 2 ? -1 : status;
        });
    each_allocation_failing(
        [&] {
            zel__wsa_set_kdr_flags(1, 0, 0);
            soap_texts("checkExistence", R"(["true", "true"])");
        },
        [&] {
            char exists[2] = {0, 0};
            const int status = zel__wsa_check_manufacturer_aliases("Demo", names, codes, 2, exists);
            // Both marks are needed for a success: the sum is 2 when each is 1, and a status of 0
            // with less becomes -1, which does not end the loop.
            return status == 0 && exists[0] + exists[1] != 2 ? -1 : status;
        });
    each_allocation_failing(
        [&] {
            zel__wsa_set_kdr_flags(1, 0, 0);
            soap_texts("addQZMManufacturersAlias", R"(["done"])");
        },
        [&] { return zel__wsa_add_manufacturer_aliases("Demo", names, codes, 2); });
}
