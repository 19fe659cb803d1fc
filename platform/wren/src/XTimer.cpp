#include "XTimer.h"

#include "XClock.h"
#include "XDispatch.h"

#include <QDebug>

#include <algorithm>
#include <climits>

XTimer::XTimer(QObject *parent)
    : QObject(parent)
{
}

XTimer::~XTimer() = default; // scheduled ticks name this object as context: they die with it

void XTimer::setInterval(int ms)
{
    if (ms < 1) {
        // A zero interval under a fake clock would tick without end in a single moment.
        qWarning() << "[XTimer] interval" << ms << "ms raised to 1 ms";
        ms = 1;
    }
    m_intervalMs = ms;
}

void XTimer::start()
{
    ++m_generation;
    m_active = true;
    m_nextDueMs = XClock::now() + m_intervalMs;
    scheduleTick();
}

void XTimer::start(int ms)
{
    setInterval(ms);
    start();
}

void XTimer::stop()
{
    ++m_generation;
    m_active = false;
}

void XTimer::scheduleTick()
{
    const std::int64_t delayMs = std::max<std::int64_t>(0, m_nextDueMs - XClock::now());
    const quint64 generation = m_generation;
    XDispatch::runInContextLater(this, int(std::min<std::int64_t>(delayMs, INT_MAX)),
                                 [this, generation] { onTick(generation); });
}

void XTimer::onTick(quint64 generation)
{
    if (!m_active || generation != m_generation)
        return; // stopped or restarted since this tick was scheduled
    m_nextDueMs += m_intervalMs;
    scheduleTick();
    Q_EMIT timeout();
}

#include "moc_XTimer.cpp"
