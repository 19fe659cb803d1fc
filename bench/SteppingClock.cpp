/*
 * Both clocks are real time plus one shared offset, which only jump() changes; sleeps leave it
 * alone.
 */
#include "SteppingClock.h"

#include <chrono>
#include <thread>

std::int64_t SteppingClock::nowMs() const
{
    using namespace std::chrono;
    const std::int64_t wallMs = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    return wallMs + m_jumpedMs.load(std::memory_order_acquire);
}

QDateTime SteppingClock::currentDateTime() const
{
    return QDateTime::currentDateTime().addMSecs(m_jumpedMs.load(std::memory_order_acquire));
}

void SteppingClock::sleepFor(std::int64_t ms)
{
    if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void SteppingClock::jump(std::int64_t ms)
{
    if (ms <= 0)
        return;
    // Raised before the notification, so a queue that wakes reads the new time; jumps of 500 and
    // 200 add up to 700.
    m_jumpedMs.fetch_add(ms, std::memory_order_acq_rel);
    notifyTimeChanged();
}
