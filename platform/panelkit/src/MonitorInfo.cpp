#include "MonitorInfo.h"

#include <atomic>

uint MonitorInfo::allocateNativeDisplayId()
{
    // Starts above 0: the operating system never names a display 0.
    static std::atomic<uint> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}
