// A failed allocation while a JSON reply is read is reported as what it is:
// out of memory (293002), not a reply that is not JSON. This program replaces
// the global allocation functions so that the n-th one from a point fails.
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pfm.h"
#include "rest_support.h"
#include "zel_kdr_entry.h"
#include "zel_proc_parsers.h"

namespace {

// Allocations left before one fails; 0 = none fails.
long fail_in = 0;

// Counts down to a single failure. With fail_in at 3 two calls succeed, the third returns null and
// leaves 0, and from then on everything succeeds again. A request for 0 bytes asks malloc for 1,
// because malloc(0) may return null and would look like a failure.
void *allocate(std::size_t n)
{
    if (fail_in > 0 && --fail_in == 0)
        return nullptr;
    return std::malloc(n ? n : 1);
}

void *allocate_or_throw(std::size_t n)
{
    void *p = allocate(n);
    if (!p)
        throw std::bad_alloc();
    return p;
}

void *allocate_aligned(std::size_t n, std::align_val_t a)
{
    const std::size_t align = static_cast<std::size_t>(a);
    if (fail_in > 0 && --fail_in == 0)
        return nullptr;
    // aligned_alloc wants a size that is a multiple of the alignment: 20 bytes at 16 become (35 /
    // 16) * 16 = 32.
    return std::aligned_alloc(align, (n + align - 1) / align * align);
}

}  // namespace

// These replace the operators for the whole program, so while fail_in is set an allocation by the
// test code counts too. Direct malloc calls are not counted.
void *operator new(std::size_t n) { return allocate_or_throw(n); }
void *operator new[](std::size_t n) { return allocate_or_throw(n); }
void *operator new(std::size_t n, const std::nothrow_t &) noexcept { return allocate(n); }
void *operator new[](std::size_t n, const std::nothrow_t &) noexcept { return allocate(n); }
void *operator new(std::size_t n, std::align_val_t a)
{
    void *p = allocate_aligned(n, a);
    if (!p)
        throw std::bad_alloc();
    return p;
}
void *operator new[](std::size_t n, std::align_val_t a) { return operator new(n, a); }
void *operator new(std::size_t n, std::align_val_t a, const std::nothrow_t &) noexcept
{
    return allocate_aligned(n, a);
}
void *operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t &) noexcept
{
    return allocate_aligned(n, a);
}
// free releases memory from malloc and aligned_alloc alike, so all forms can share it. They have
// to be replaced together with the forms of new, or memory could go back to a different allocator.
void operator delete(void *p) noexcept { std::free(p); }
void operator delete[](void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }
void operator delete[](void *p, std::size_t) noexcept { std::free(p); }
void operator delete(void *p, const std::nothrow_t &) noexcept { std::free(p); }
void operator delete[](void *p, const std::nothrow_t &) noexcept { std::free(p); }
void operator delete(void *p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void *p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void *p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void *p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void *p, std::align_val_t, const std::nothrow_t &) noexcept { std::free(p); }
void operator delete[](void *p, std::align_val_t, const std::nothrow_t &) noexcept
{
    std::free(p);
}

namespace {

// The number among the possible parts, like the 3 in the other reply, is an entry that is not an
// object. Both replies give two rows.
const char kBomReply[] =
    R"({"parts":[{"mpn":"M1","cpn":"C1","possibleParts":[{"mpn":"P1"},2],)"
    R"("manufacturerValidation":{"matches":[{"key":"k"}]}},{"mpn":"M2"}]})";
const char kCpnReply[] = R"([{"cpn":"C1","mcode":"K1","mpn":"M1"},3,{"cpn":"C2"}])";

struct Reader {
    const char *name;
    const char *reply;
    // parses the reply with the n-th allocation of the parse failing (0:
    // none); rows: the rows read
    int (*parse)(const char *reply, long n, int &rows);
};

int parse_bom(const char *reply, long n, int &rows)
{
    std::vector<PartValidationResult> parts(2);
    std::memset(parts.data(), 0, parts.size() * sizeof parts[0]);
    BomValidationResult result{parts.data(), 0};
    // Set last, so that the vector above is not part of the count. The rest of the countdown stays
    // in fail_in for the caller to read.
    fail_in = n;
    const int status = zel_rest_parse_bom_validation(reply, &result, 2);
    rows = result.count;
    return status;
}

int parse_cpn(const char *reply, long n, int &rows)
{
    CpnResult result{nullptr, 0, 0};
    CpnBasedTree tree;
    fail_in = n;
    const int status = tree.parse(reply, &result);
    rows = result.count;
    // Runs after a failed parse as well, so parts must then be null or a block that can be
    // released.
    PFM_FREE(result.parts);
    return status;
}

}  // namespace

TEST(JsonMemory, AFailedAllocationWhileReadingIsOutOfMemory)
{
    const Reader readers[] = {{"BOM", kBomReply, parse_bom}, {"CPN", kCpnReply, parse_cpn}};
    for (const Reader &reader : readers) {
        SCOPED_TRACE(reader.name);
        rest_log();  // capture on before counting
        int rows = 0;
        // The run without a failure shows that the reply is good, and it takes allocations made
        // once per process out of the later counts.
        ASSERT_EQ(reader.parse(reader.reply, 0, rows), 0);
        ASSERT_EQ(rows, 2);
        // each allocation in turn fails, until the reply is read whole
        int failures = 0;
        for (long n = 1;; ++n) {
            SCOPED_TRACE("allocation " + std::to_string(n));
            rest_clear_log();
            const int status = reader.parse(reader.reply, n, rows);
            // Zero means that the n-th allocation was reached. Anything above it means the parse
            // needed fewer than n, which ends the loop. The counter is then cleared before the log
            // and the checks allocate strings of their own.
            const bool failed = fail_in == 0;
            fail_in = 0;
            if (!failed) {
                EXPECT_EQ(status, 0);
                EXPECT_EQ(rows, 2);
                break;
            }
            ++failures;
            const std::string log = rest_log();
            EXPECT_EQ(status, 293002) << log;
            EXPECT_EQ(log.find("not well-formed"), std::string::npos) << log;
            EXPECT_NE(log.find("not read: out of memory"), std::string::npos) << log;
            // Keeps the loop finite should the parse never get by with fewer than n allocations.
            ASSERT_LT(n, 10000);
        }
        // A loop that ended at once would prove nothing, so a minimum of failures is required.
        EXPECT_GT(failures, 5);
    }
}
