/*
 * Keeps the thread count in a static; 0, meaning unknown, becomes 1.
 */
#include "Processors.h"

#include <algorithm>
#include <thread>

namespace platform {

unsigned processorCount()
{
    static const unsigned count = std::max(1u, std::thread::hardware_concurrency());
    return count;
}

} // namespace platform
