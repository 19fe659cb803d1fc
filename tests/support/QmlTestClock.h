#pragma once

#include "QmlTestFacet.h"

#include <XClock.h>

#include <memory>

class QmlTestAnimationDriver;

/**
 * `fixture.clock`: the fake clock in force for the whole test program, so scheduled work moves
 * only when a test advances it, and the driver of the QML animations (QmlTestAnimationDriver),
 * which a test may hold to that clock or play ahead while it waits for an animation to end.
 */
class QmlTestClock : public QmlTestFacet
{
    Q_OBJECT
    /** The animation time of one frame, in ms. */
    Q_PROPERTY(int animationFrameMs READ animationFrameMs CONSTANT)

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
    /**
     * While QML animations run and are not held, moves them on by a frame now instead of at the
     * display's next one, and returns true; false when none runs. For a test that only waits for
     * an animation to end (WidgetTestCase's tryVerify and tryCompare).
     */
    Q_INVOKABLE bool playAnimationFrame();

    int animationFrameMs() const;

    void reset() override;

private:
    FakeClock m_clock;
    FakeClock::Scope m_scope{m_clock};
    std::unique_ptr<QmlTestAnimationDriver> m_animationDriver; // installed for the whole program
};
