// The process's memory: how the heap takes its pages from the system, how much the process holds
// and how much the system can still give.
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

// The memory the system can still give without swapping (MemAvailable of /proc/meminfo), in
// bytes; -1 where the system does not tell it. A figure set with setAvailableMemoryForTesting
// stands in for it (-1 there gives the system's own again).
long long availableMemory();
void setAvailableMemoryForTesting(long long bytes);

// The process's resident memory now and its peak since it started or since the peak was last
// reset (VmRSS and VmHWM of /proc/self/status), in bytes; -1 where the system does not tell it.
long long residentMemory();
long long peakResidentMemory();
// Brings the peak back down to the resident memory of the moment, so that the peak of one piece
// of work can be read alone; false where the system cannot (the peak then counts from the start).
bool resetPeakResidentMemory();

} // namespace platform
