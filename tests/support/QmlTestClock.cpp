#include "QmlTestClock.h"

#include "QmlTestAnimationDriver.h"

QmlTestClock::QmlTestClock(QmlTestFixture *fixture)
    : QmlTestFacet(fixture)
{
}

QmlTestClock::~QmlTestClock() = default;

void QmlTestClock::advance(int ms)
{
    m_clock.advance(ms);
    drain();
    if (m_animationDriver)
        m_animationDriver->advanceBy(ms);
}

void QmlTestClock::holdAnimations()
{
    if (m_animationDriver)
        return;
    m_animationDriver = std::make_unique<QmlTestAnimationDriver>();
    m_animationDriver->install();
}

void QmlTestClock::reset()
{
    if (!m_animationDriver)
        return;
    m_animationDriver->uninstall();
    m_animationDriver.reset();
}

#include "moc_QmlTestClock.cpp"
