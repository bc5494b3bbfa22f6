// Memory with source file and line; a test hook can make an allocation fail.
#include <atomic>
#include <cstdlib>
#include <cstring>

#include "pfm.h"
#include "pfm_test.h"

namespace {
// Wraps the C allocator and counts what it hands out, so that tests can find leaks and provoke
// out-of-memory paths. Each allocating function asks injected_failure before it calls the
// allocator, and only a successful call raises the counters.
std::atomic<int> fail_countdown{0};
std::atomic<long> live_blocks{0};
std::atomic<long> alloc_count{0};

bool injected_failure()
{
    int n = fail_countdown.load();
    if (n <= 0)
        return false;
    // fetch_sub returns the value before the subtraction. Set to 3, the calls see 3, 2 and 1; the
    // third fails and leaves 0, which switches the hook off.
    if (fail_countdown.fetch_sub(1) == 1)
        return true;
    return false;
}
}  // namespace

extern "C" {

void *pfm__mem_malloc(size_t size, int, const char *, int)
{
    if (injected_failure())
        return nullptr;
    // A size of 0 becomes 1, so a null result means failure and not an empty block.
    void *p = std::malloc(size == 0 ? 1 : size);
    if (p) {
        ++live_blocks;
        ++alloc_count;
    }
    return p;
}

void *pfm__mem_calloc(size_t count, size_t size, int, const char *, int)
{
    if (injected_failure())
        return nullptr;
    void *p = std::calloc(count == 0 ? 1 : count, size == 0 ? 1 : size);
    if (p) {
        ++live_blocks;
        ++alloc_count;
    }
    return p;
}

void *pfm__mem_realloc(void *block, size_t size, int, const char *, int)
{
    if (injected_failure())
        return nullptr;
    void *p = std::realloc(block, size == 0 ? 1 : size);
    // Only a null block adds a live one; resizing replaces a block that is already counted.
    if (p && !block)
        ++live_blocks;
    if (p)
        ++alloc_count;
    return p;
}

void pfm__mem_free(void *block, int, const char *, int)
{
    if (block) {
        --live_blocks;
        std::free(block);
    }
}

void *pfm__mem_memcpy(void *dst, const void *src, size_t count)
{
    // memcpy does not allow null pointers even for zero bytes, so an empty copy ends here.
    if (count == 0)
        return dst;
    return std::memcpy(dst, src, count);
}

void pfm_test_fail_nth_alloc(int n) { fail_countdown = n < 0 ? 0 : n; }
long pfm_test_live_blocks(void) { return live_blocks.load(); }
long pfm_test_alloc_count(void) { return alloc_count.load(); }
}
