/*
 * Delays a signal by tagging each scheduled shot with a generation number, so that outdated shots
 * are ignored on arrival rather than cancelled.
 */
#include "VxClockTimer.h"

#include <QPointer>
#include <QTimer>

#ifdef VISTREL_QML_HAVE_WREN
#  include <XDispatch.h>
#endif

VxClockTimer::VxClockTimer(QObject *parent)
    : QObject(parent)
{
}

void VxClockTimer::setInterval(int interval)
{
    if (interval < 0) {
        qWarning() << "[VxClockTimer] a negative interval" << interval << "is taken as 0";
        interval = 0;
    }
    if (interval == m_interval)
        return;
    // A shot already scheduled keeps its old delay; the new one counts from the next restart().
    m_interval = interval;
    Q_EMIT intervalChanged();
}

void VxClockTimer::restart()
{
    const quint64 generation = ++m_generation;
    setRunning(true);
    auto shot = [this, generation]() { fire(generation); };
#ifdef VISTREL_QML_HAVE_WREN
    XDispatch::runInContextLater(this, m_interval, shot);
#else
    QTimer::singleShot(m_interval, this, shot);
#endif
}

void VxClockTimer::stop()
{
    ++m_generation;
    setRunning(false);
}

void VxClockTimer::setRunning(bool running)
{
    if (running == m_running)
        return;
    m_running = running;
    Q_EMIT runningChanged();
}

void VxClockTimer::fire(quint64 generation)
{
    if (generation != m_generation)
        return;
    // Cleared before the signal, so that a triggered() handler can call restart() and leave
    // `running` true.
    setRunning(false);
    Q_EMIT triggered();
}

#include "moc_VxClockTimer.cpp"
