#pragma once

#include "QmlTestFacet.h"

#include <XClock.h>

#include <memory>

class QmlTestAnimationDriver;

/**
 * `fixture.clock`: the fake clock in force for the whole test program, so scheduled work moves
 * only when a test advances it, and the QML animations a test may hold to that clock.
 */
class QmlTestClock : public QmlTestFacet
{
    Q_OBJECT

public:
    explicit QmlTestClock(QmlTestFixture *fixture);
    ~QmlTestClock() override;

    /** Moves the fake clock on by `ms` and drains; held animations move on by as much. */
    Q_INVOKABLE void advance(int ms);
    /**
     * From now until the fixture's reset(), QML animations move only with advance(), so a test
     * can look at one half-way and at its end without waiting.
     */
    Q_INVOKABLE void holdAnimations();

    void reset() override;

private:
    FakeClock m_clock;
    FakeClock::Scope m_scope{m_clock};
    std::unique_ptr<QmlTestAnimationDriver> m_animationDriver; // installed while animations are held
};
