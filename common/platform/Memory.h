// The process's memory: how the heap takes its pages from the system.
#pragma once

#include <cstddef>

namespace platform {

// Grows the calling thread's heap once by `bytes` and asks the system to back that part with large
// (2 MiB) pages, so that what the thread allocates next costs one page fault per 2 MiB instead of
// one per 4 KiB. Blocks up to 32 MiB are then taken from the heap, not mapped one by one, and freed
// memory stays with the process up to 64 MiB: the limits the C library's own adaptive thresholds
// reach after the first large block is freed. Call it first thing in main, and first thing in a
// thread that allocates much. Answers true when the advice was given; false on a second call in
// the same thread, or where the C library or the system has no such thing (or under a sanitizer's
// allocator), which changes nothing but speed.
bool reserveHeapInLargePages(std::size_t bytes = std::size_t(30) << 20);

} // namespace platform
