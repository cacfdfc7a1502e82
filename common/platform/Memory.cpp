#include "platform/Memory.h"

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

namespace platform {

namespace {

std::atomic<long long> gAvailableForTesting { -1 };

// The value of a "Name:  1234 kB" line of a /proc file, in bytes; -1 when there is none.
long long procKilobytes(const char* file, const char* name)
{
    std::FILE* f = std::fopen(file, "r");
    if (!f)
        return -1;
    const std::size_t length = std::strlen(name);
    char line[256];
    long long bytes = -1;
    while (std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, name, length) == 0 && line[length] == ':') {
            char* end = nullptr;
            const long long kb = std::strtoll(line + length + 1, &end, 10);
            if (end != line + length + 1 && kb >= 0)
                bytes = kb * 1024;
            break;
        }
    }
    std::fclose(f);
    return bytes;
}

} // namespace

long long availableMemory()
{
    const long long forTesting = gAvailableForTesting.load(std::memory_order_relaxed);
    if (forTesting >= 0)
        return forTesting;
    return procKilobytes("/proc/meminfo", "MemAvailable");
}

void setAvailableMemoryForTesting(long long bytes)
{
    gAvailableForTesting.store(bytes < 0 ? -1 : bytes, std::memory_order_relaxed);
}

long long residentMemory()
{
    return procKilobytes("/proc/self/status", "VmRSS");
}

long long peakResidentMemory()
{
    return procKilobytes("/proc/self/status", "VmHWM");
}

bool resetPeakResidentMemory()
{
    // "5" resets the peak resident size (Linux 4.0 and later).
    std::FILE* f = std::fopen("/proc/self/clear_refs", "w");
    if (!f)
        return false;
    const bool written = std::fputs("5", f) >= 0;
    return std::fclose(f) == 0 && written;
}

} // namespace platform
