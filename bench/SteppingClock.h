#pragma once

#include <XClock.h>

#include <atomic>
#include <cstdint>

/**
 * Wall time that a benchmark can move ahead at once. Bus latency and every wait take real time,
 * as with the system clock, but a schedule (the periodic sync's timer) falls due the moment the
 * benchmark jumps over its interval, so a round starts exactly when the benchmark wants it.
 */
class SteppingClock final : public XClock
{
public:
    std::int64_t nowMs() const override;
    QDateTime currentDateTime() const override;
    /** Sleeps for real: the simulated bus spends its latency here. */
    void sleepFor(std::int64_t ms) override;

    /** Moves time on by `ms` at once; queues waiting for a due time re-check it. */
    void jump(std::int64_t ms);

    /** Installs a clock for the life of the scope, then restores the system clock. */
    class Scope
    {
    public:
        explicit Scope(SteppingClock &clock) { XClock::setInstance(&clock); }
        ~Scope() { XClock::setInstance(nullptr); }
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;
    };

private:
    std::atomic<std::int64_t> m_jumpedMs{0}; // the sum of every jump so far
};
