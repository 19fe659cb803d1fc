/*
 * Keeps a manual clock for tests whose steady time moves only when advance() adds to it. The wall
 * time is the start plus the steady time plus an offset, and each change of either notifies the
 * listeners.
 */
#include "XClock.h"

FakeClock::FakeClock(const QDateTime &start)
    : m_startWallMs(start.toMSecsSinceEpoch())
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
    // From the instant, so that a test that switches time zones reads the zone in force.
    return QDateTime::fromMSecsSinceEpoch(wallMs(), Qt::LocalTime);
}

std::int64_t FakeClock::wallMs() const
{
    return m_startWallMs + nowMs() + m_wallOffsetMs.load(std::memory_order_acquire);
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
    // With a start of 1000 and 200 ms advanced, a target of 5000 stores an offset of 3800; steady
    // time stays put.
    m_wallOffsetMs.store(when.toMSecsSinceEpoch() - (m_startWallMs + nowMs()), std::memory_order_release);
    notifyTimeChanged();
}

void FakeClock::sleepMachine(std::int64_t ms)
{
    if (ms <= 0)
        return;
    m_wallOffsetMs.fetch_add(ms, std::memory_order_acq_rel);
    notifyTimeChanged();
}
