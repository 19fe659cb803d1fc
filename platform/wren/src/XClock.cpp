/*
 * Gives the program one replaceable clock and tells listeners when its time jumps. instance()
 * returns the installed clock, or the system clock when none is installed. Listeners live in a
 * table behind a mutex, keyed by handles that count up from 1, and notifyTimeChanged() calls them
 * in that order on the thread that made the change.
 */
#include "XClock.h"

#include <QMutex>
#include <QMutexLocker>

#include <chrono>
#include <map>
#include <memory>
#include <thread>
#include <vector>

namespace {

/** Wall time: a steady scale for durations, the local date and time for calendars. */
class SystemClock final : public XClock
{
public:
    std::int64_t nowMs() const override
    {
        using namespace std::chrono;
        // Milliseconds from an arbitrary starting point: good for differences, but not comparable
        // with wallMs().
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }

    QDateTime currentDateTime() const override { return QDateTime::currentDateTime(); }

    std::int64_t wallMs() const override { return QDateTime::currentMSecsSinceEpoch(); }

    void sleepFor(std::int64_t ms) override
    {
        if (ms > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
};

SystemClock &systemClock()
{
    static SystemClock clock;
    return clock;
}

std::atomic<XClock *> &installedClock()
{
    static std::atomic<XClock *> clock{nullptr};
    return clock;
}

using Listener = std::shared_ptr<const std::function<void()>>;

struct ListenerTable
{
    QMutex mutex;
    int nextHandle = 1;
    std::map<int, Listener> listeners;
};

ListenerTable &listenerTable()
{
    static ListenerTable table;
    return table;
}

} // namespace

XClock::~XClock() = default;

XClock *XClock::instance()
{
    XClock *clock = installedClock().load(std::memory_order_acquire);
    return clock ? clock : &systemClock();
}

void XClock::setInstance(XClock *clock)
{
    // Stored before the listeners run, so that they already read the new clock. Only the pointer
    // is kept; whoever installs a clock must uninstall it before it dies, as FakeClock's
    // destructor does.
    installedClock().store(clock, std::memory_order_release);
    notifyTimeChanged();
}

int XClock::addTimeChangedListener(std::function<void()> listener)
{
    ListenerTable &table = listenerTable();
    QMutexLocker lock(&table.mutex);
    const int handle = table.nextHandle++;
    table.listeners.emplace(handle, std::make_shared<const std::function<void()>>(std::move(listener)));
    return handle;
}

void XClock::removeTimeChangedListener(int handle)
{
    ListenerTable &table = listenerTable();
    QMutexLocker lock(&table.mutex);
    table.listeners.erase(handle);
}

void XClock::notifyTimeChanged()
{
    // Called outside the table's lock: a listener may add or remove listeners.
    std::vector<Listener> listeners;
    {
        ListenerTable &table = listenerTable();
        QMutexLocker lock(&table.mutex);
        listeners.reserve(table.listeners.size());
        // Copying the shared pointers keeps a function alive even if a listener removes it during
        // the round.
        for (const auto &entry : table.listeners)
            listeners.push_back(entry.second);
    }
    for (const Listener &listener : listeners)
        (*listener)();
}
