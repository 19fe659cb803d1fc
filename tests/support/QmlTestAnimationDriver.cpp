#include "QmlTestAnimationDriver.h"

#include <QTimerEvent>

#include <algorithm>

QmlTestAnimationDriver::QmlTestAnimationDriver(QObject *parent)
    : QAnimationDriver(parent)
{
    m_realTime.start();
}

void QmlTestAnimationDriver::setHeld(bool held)
{
    if (held == m_held)
        return;
    // Animation time goes on from where it stands: held, from the moment of holding; released, from
    // where the test moved it.
    if (held) {
        m_heldAt = m_realTime.elapsed();
    } else {
        m_ahead += m_heldAt - m_realTime.elapsed();
    }
    m_held = held;
    updateTicking();
}

void QmlTestAnimationDriver::advanceBy(int ms)
{
    for (int left = ms; left > 0; left -= FrameMs) {
        m_ahead += std::min(left, FrameMs);
        advance();
    }
}

qint64 QmlTestAnimationDriver::elapsed() const
{
    return realElapsed() + m_ahead;
}

void QmlTestAnimationDriver::start()
{
    // The animation system reads the time since this start.
    m_realTime.restart();
    m_heldAt = 0;
    m_ahead = 0;
    QAnimationDriver::start();
    updateTicking();
}

void QmlTestAnimationDriver::stop()
{
    QAnimationDriver::stop();
    updateTicking();
}

void QmlTestAnimationDriver::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_ticks.timerId()) {
        QAnimationDriver::timerEvent(event);
        return;
    }
    advance();
}

void QmlTestAnimationDriver::updateTicking()
{
    if (isRunning() && !m_held) {
        if (!m_ticks.isActive())
            m_ticks.start(FrameMs, Qt::PreciseTimer, this);
    } else {
        m_ticks.stop();
    }
}

#include "moc_QmlTestAnimationDriver.cpp"
