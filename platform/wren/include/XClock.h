#pragma once

#include "WrenExport.h"

#include <QDateTime>

#include <atomic>
#include <cstdint>
#include <functional>

/**
 * The source of "now" for every schedule in the process: delayed and timed queue
 * postings, periodic syncs, module timers and the simulated bus latency.
 *
 * Production code uses the system clock. Tests install a FakeClock and advance it,
 * so that nothing waits for wall time.
 */
class WREN_EXPORT XClock
{
public:
    virtual ~XClock();

    /** Milliseconds on a monotonic scale; only differences are meaningful. */
    virtual std::int64_t nowMs() const = 0;
    /** The local date and time that corresponds to nowMs(). */
    virtual QDateTime currentDateTime() const = 0;
    /**
     * The wall clock as milliseconds since the epoch (the instant of currentDateTime()). Unlike
     * nowMs() it jumps when the clock is set, and moves on while the machine sleeps.
     */
    virtual std::int64_t wallMs() const { return currentDateTime().toMSecsSinceEpoch(); }
    /**
     * Lets `ms` milliseconds pass for the calling thread: the system clock sleeps,
     * a fake clock moves its time on at once.
     */
    virtual void sleepFor(std::int64_t ms) = 0;
    /**
     * True for a clock whose time moves only by hand (a fake clock). Queues then wait
     * for the clock to move instead of waking up on wall time.
     */
    virtual bool isManual() const { return false; }

    /** The clock in force; the system clock unless a test installed another. */
    static XClock *instance();
    /**
     * Installs `clock` (not owned) as the clock in force; nullptr restores the
     * system clock. Queues waiting for a due time re-check it at once.
     */
    static void setInstance(XClock *clock);

    /** Convenience for instance()->nowMs(). */
    static std::int64_t now() { return instance()->nowMs(); }

    /**
     * Registers a callback that runs (on the thread that moved the time) whenever
     * the clock in force is replaced or a fake clock moves. Queues use it to wake up.
     * Returns a handle for removeTimeChangedListener().
     */
    static int addTimeChangedListener(std::function<void()> listener);
    static void removeTimeChangedListener(int handle);

protected:
    /** Clocks that move time by hand call this after every move. */
    static void notifyTimeChanged();
};

/**
 * A clock for tests: time stands still until advance() or sleepFor() moves it.
 * Install it with XClock::setInstance() (or use FakeClock::Scope).
 */
class WREN_EXPORT FakeClock : public XClock
{
public:
    explicit FakeClock(const QDateTime &start = QDateTime(QDate(2026, 1, 5), QTime(9, 0)));
    /** Restores the system clock when this clock is still installed. */
    ~FakeClock() override;

    std::int64_t nowMs() const override;
    QDateTime currentDateTime() const override;
    std::int64_t wallMs() const override;
    void sleepFor(std::int64_t ms) override;
    bool isManual() const override { return true; }

    /** Moves time on by `ms`; due queue tasks become runnable. */
    void advance(std::int64_t ms);
    /** Moves time to `when` (never backwards). */
    void advanceTo(const QDateTime &when);
    /**
     * Sets the wall clock to `when`, backwards too, as a user or time server would set the
     * system clock; monotonic time (nowMs) is not touched.
     */
    void setWallTime(const QDateTime &when);
    /**
     * The machine sleeps for `ms` and resumes: the wall clock moves on, the monotonic clock
     * (nowMs) stands still, as it does on a suspended machine.
     */
    void sleepMachine(std::int64_t ms);

    /** Installs a fake clock for the life of the scope. */
    class Scope
    {
    public:
        explicit Scope(FakeClock &clock) { XClock::setInstance(&clock); }
        ~Scope() { XClock::setInstance(nullptr); }
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;
    };

private:
    const std::int64_t m_startWallMs; // the start as an instant: milliseconds since the epoch
    std::atomic<std::int64_t> m_nowMs{0};
    std::atomic<std::int64_t> m_wallOffsetMs{0}; // wall clock minus (start + monotonic time)
};
