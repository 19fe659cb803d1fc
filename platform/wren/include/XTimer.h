#pragma once

#include "WrenExport.h"

#include <QObject>

#include <cstdint>

/**
 * A repeating timer whose ticks follow XClock: under a fake clock it ticks as the test moves
 * time, so a module's poll never waits for wall time.
 *
 * The timer ticks on the thread it lives in: through XDispatch::main() on the GUI thread, or
 * through the queue of an XDispatch worker thread. Ticks keep their phase: every tick is due
 * one interval after the one before, so a clock that jumps several intervals at once gets every
 * tick it passed, in order. Use it from its own thread only.
 */
class WREN_EXPORT XTimer : public QObject
{
    Q_OBJECT

public:
    explicit XTimer(QObject *parent = nullptr);
    ~XTimer() override;

    /** Milliseconds between ticks; at least 1 (a smaller value is raised to 1 with a warning). */
    void setInterval(int ms);
    int interval() const { return m_intervalMs; }

    /** (Re)starts the timer: the first tick is due one interval from now; pending ticks are dropped. */
    void start();
    /** Sets the interval, then starts. */
    void start(int ms);
    /** No further ticks until the next start(). */
    void stop();
    /** True from start() until stop(). */
    bool isActive() const { return m_active; }

Q_SIGNALS:
    /** One tick; the next one is already scheduled, so a receiver may stop or restart the timer. */
    void timeout();

private:
    void scheduleTick();
    void onTick(quint64 generation);

    int m_intervalMs = 1;
    bool m_active = false;
    quint64 m_generation = 0;     // a tick scheduled under an older generation is stale
    std::int64_t m_nextDueMs = 0; // XClock time of the next tick
};
