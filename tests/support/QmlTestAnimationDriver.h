#pragma once

#include <QAnimationDriver>
#include <QBasicTimer>
#include <QElapsedTimer>

/**
 * The animation driver of the QML tests. Running, animation time follows real time and a frame
 * comes every 16 ms, as with Qt's own driver; a test that only waits for an animation to end can
 * play the next frames at once (playFrame()), ahead of that pace, so the animations go through
 * the same frames without the wait. Held, no animation of the GUI thread advances by itself:
 * time moves only when a test moves it, so that QML animations (Behaviors, transitions) can be
 * checked half-way and at their end.
 */
class QmlTestAnimationDriver : public QAnimationDriver
{
    Q_OBJECT

public:
    static constexpr int FrameMs = 16;

    explicit QmlTestAnimationDriver(QObject *parent = nullptr);

    void setHeld(bool held);
    bool isHeld() const { return m_held; }
    /** Moves animation time on by `ms` now, in frames of 16 ms as a display would. */
    void advanceBy(int ms);

    /** Animation time in ms since the driver started. */
    qint64 elapsed() const override;
    void start() override;
    void stop() override;

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    qint64 realElapsed() const { return m_held ? m_heldAt : m_realTime.elapsed(); }
    void updateTicking();

    bool m_held = false;
    QElapsedTimer m_realTime; // since start()
    qint64 m_heldAt = 0;      // real time when the driver was held
    qint64 m_ahead = 0;       // animation time played ahead of real time
    QBasicTimer m_ticks;      // the display's frames while running
};
