#include "XClock.h"

FakeClock::FakeClock(const QDateTime &start)
    : m_start(start)
{
}

FakeClock::~FakeClock()
{
    if (XClock::instance() == this)
        XClock::setInstance(nullptr);
}

std::int64_t FakeClock::nowMs() const
{
    return m_nowMs.load(std::memory_order_acquire);
}

QDateTime FakeClock::currentDateTime() const
{
    return m_start.addMSecs(nowMs() + m_wallOffsetMs.load(std::memory_order_acquire));
}

void FakeClock::sleepFor(std::int64_t ms)
{
    advance(ms);
}

void FakeClock::advance(std::int64_t ms)
{
    if (ms <= 0)
        return;
    m_nowMs.fetch_add(ms, std::memory_order_acq_rel);
    notifyTimeChanged();
}

void FakeClock::advanceTo(const QDateTime &when)
{
    advance(currentDateTime().msecsTo(when));
}

void FakeClock::setWallTime(const QDateTime &when)
{
    m_wallOffsetMs.store(m_start.addMSecs(nowMs()).msecsTo(when), std::memory_order_release);
    notifyTimeChanged();
}
