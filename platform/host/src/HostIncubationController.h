#pragma once

#include <QObject>
#include <QQmlIncubationController>

/**
 * Builds the window's asynchronously loaded objects (its tiles) in slices on the GUI thread's
 * event loop: each slice works for at most sliceMs, then frames, hand-overs and input get
 * their turn, and the next slice follows at once. Qt Quick's own controller works a third of
 * a frame interval at a time and waits for a timer in between, so the tiles took longer to
 * appear.
 */
class HostIncubationController : public QObject, public QQmlIncubationController
{
    Q_OBJECT

public:
    explicit HostIncubationController(QObject *parent = nullptr);

    /** The longest one slice of building keeps the event loop waiting. */
    static constexpr int sliceMs = 16;

protected:
    void incubatingObjectCountChanged(int count) override;

private:
    void scheduleSlice();
    void incubateSlice();

    bool m_sliceScheduled = false;
};
