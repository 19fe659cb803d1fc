#pragma once

#include <QAnimationDriver>

/**
 * An animation driver whose time moves only when a test moves it, so that QML animations
 * (Behaviors, transitions) can be checked half-way and at their end without waiting. While it is
 * installed, no animation of the GUI thread advances by itself.
 */
class QmlTestAnimationDriver : public QAnimationDriver
{
    Q_OBJECT

public:
    explicit QmlTestAnimationDriver(QObject *parent = nullptr);

    /** Moves animation time on by `ms`, in frames of 16 ms as a display would. */
    void advanceBy(int ms);
    /** Animation time in ms since the driver was made. */
    qint64 elapsed() const override { return m_elapsed; }

private:
    static constexpr int FrameMs = 16;
    qint64 m_elapsed = 0;
};
