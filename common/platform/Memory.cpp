#include "platform/Memory.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <iterator>

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#include <malloc.h>
#include <sys/mman.h>
#define KV_HEAP_LARGE_PAGES 1
#endif

namespace platform {

#ifdef KV_HEAP_LARGE_PAGES

namespace {

constexpr std::uintptr_t kLargePage = std::uintptr_t(2) << 20;

// The stretches of heap below the first large page of each reserve, kept taken for good: the
// allocator would hand them out first, in small pages. Only their first page is ever written.
void* gBelowLargePages[8] {};
std::atomic<int> gReserves { 0 };
thread_local bool tReserved = false;

} // namespace

bool reserveHeapInLargePages(std::size_t bytes)
{
    if (bytes < 2 * kLargePage || bytes >= (std::size_t(32) << 20) || tReserved)
        return false;
    tReserved = true;
    // Blocks below the mapping threshold come from the heap, so the reserved part serves them.
    if (mallopt(M_MMAP_THRESHOLD, 32 << 20) == 0 || mallopt(M_TRIM_THRESHOLD, 64 << 20) == 0)
        return false;
    // One block grows the heap by the whole amount; freed, it stays at the heap's top for what
    // comes next. The volatile keeps the compiler from leaving out an allocation nobody reads.
    void* volatile block = std::malloc(bytes);
    if (!block)
        return false;
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t first = (start + kLargePage - 1) & ~(kLargePage - 1);
    const std::uintptr_t end = (start + bytes) & ~(kLargePage - 1);
    // Advised before anything is written there: a large page can only back a 2 MiB stretch that
    // holds no small page yet.
    const bool advised = madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE) == 0;
    std::free(block);
    if (!advised)
        return false;
    // The stretch below the first large page is taken (from where the block was), so that the
    // next allocations start on large pages.
    if (first > start) {
        void* below = std::malloc(first - start);
        const int slot = gReserves.fetch_add(1);
        if (below == block && slot < int(std::size(gBelowLargePages)))
            gBelowLargePages[slot] = below;
        else
            std::free(below);
    }
    return true;
}

#else

bool reserveHeapInLargePages(std::size_t)
{
    return false;
}

#endif

} // namespace platform
