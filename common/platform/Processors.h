// The processors the process may run on.
#pragma once

namespace platform {

// How many threads can run at once (at least 1), asked of the system once per process: the C
// library answers std::thread::hardware_concurrency by reading a system file on every call, which
// callers deciding a split per table or per block would pay each time.
unsigned processorCount();

} // namespace platform
