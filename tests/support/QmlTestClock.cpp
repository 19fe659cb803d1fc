/*
 * Owns the animation driver for as long as the facet lives and moves it together with the fake
 * clock. Held animations move only through advance(); otherwise playAnimationFrame() may push them
 * on frame by frame.
 */
#include "QmlTestClock.h"

#include "QmlTestAnimationDriver.h"

QmlTestClock::QmlTestClock(QmlTestFixture *fixture)
    : QmlTestFacet(fixture)
    , m_animationDriver(std::make_unique<QmlTestAnimationDriver>())
{
    m_animationDriver->install();
}

QmlTestClock::~QmlTestClock()
{
    m_animationDriver->uninstall();
}

void QmlTestClock::advance(int ms)
{
    m_clock.advance(ms);
    // Work that falls due runs before held animations move, so an animation it starts also gets
    // the full step.
    drain();
    if (m_animationDriver->isHeld())
        m_animationDriver->advanceBy(ms);
}

void QmlTestClock::holdAnimations()
{
    m_animationDriver->setHeld(true);
}

bool QmlTestClock::playAnimationFrame()
{
    if (!m_animationDriver->isRunning() || m_animationDriver->isHeld())
        return false;
    m_animationDriver->advanceBy(QmlTestAnimationDriver::FrameMs);
    return true;
}

int QmlTestClock::animationFrameMs() const
{
    return QmlTestAnimationDriver::FrameMs;
}

void QmlTestClock::reset()
{
    m_animationDriver->setHeld(false);
}

#include "moc_QmlTestClock.cpp"
