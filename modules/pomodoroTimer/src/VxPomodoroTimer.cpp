/*
 * Runs the countdown as a small state machine: setState() fixes a deadline and starts the timer,
 * tick() derives the seconds left from that deadline, and finishSession() picks the next session,
 * counts rounds and stops the countdown again. These steps share the session, the state and the
 * remaining counters. The session has to be set before the countdown is stopped, because stopping
 * reloads the length of whichever session is current. The setters for the user's settings clamp,
 * compare, store and signal; loadSettings() fills the same fields without storing them again.
 */
#include "VxPomodoroTimer.h"

#include <VxDataCollection.h>
#include <VxMonitorModel.h>
#include <XClock.h>
#include <XTimer.h>

#include <QDebug>

#include <algorithm>

namespace {

const QString LoopsKey = QStringLiteral("loops");
const QString WorkIntervalKey = QStringLiteral("workInterval");
const QString BreakIntervalKey = QStringLiteral("breakInterval");
const QString NotificationsKey = QStringLiteral("notifications");
// Sets how often the display is refreshed, not how time is measured: tick() works from the
// deadline, so late ticks do not add up.
constexpr int TickMs = 1000;

// Brings a value into its range and logs a warning when it had to change: a workInterval of 90
// with the range 5 to 60 gives 60. The minimum must not exceed the maximum, or std::clamp is
// undefined; the name serves the log only.
int clamped(const char *name, int value, int minimum, int maximum)
{
    if (value >= minimum && value <= maximum)
        return value;
    const int result = std::clamp(value, minimum, maximum);
    qWarning().nospace() << "[VxPomodoroTimer] " << name << " " << value << " lies outside " << minimum << " to "
                         << maximum << "; using " << result;
    return result;
}

} // namespace

VxPomodoroTimer::VxPomodoroTimer(VxMonitorModel *model)
    : VxModelModuleInterface(model)
    , m_timer(std::make_unique<XTimer>())
{
    m_timer->setInterval(TickMs);
    // tick() never starts the timer again, so the countdown relies on the timer repeating.
    connect(m_timer.get(), &XTimer::timeout, this, &VxPomodoroTimer::tick);
}

// Defined here because the unique_ptr needs the complete XTimer to delete it, and the header only
// declares that class.
VxPomodoroTimer::~VxPomodoroTimer()
{
    m_timer->stop();
}

void VxPomodoroTimer::readSchemaExt(const QByteArray &)
{
}

void VxPomodoroTimer::syncAtBeginning()
{
}

VxSyncTasks *VxPomodoroTimer::syncPeriodically()
{
    return nullptr;
}

int VxPomodoroTimer::sessionLength() const
{
    // The intervals are kept in minutes and the countdown in seconds, so a break of 5 gives 300.
    return (m_session == SessionBreak ? m_breakInterval : m_workInterval) * 60;
}

// --- countdown ---

void VxPomodoroTimer::setState(bool on)
{
    if (on == m_state)
        return;
    // Changed before any signal goes out, so a listener that sets the same state again returns at
    // the check above.
    m_state = on;
    const int length = sessionLength();
    if (on) {
        // The deadline is in milliseconds: a work session of 25 minutes is 1500 seconds and ends
        // 1500000 ms from now.
        m_deadlineMs = XClock::now() + std::int64_t(length) * 1000;
        setRemainingTime(length);
        m_timer->start();
        setStarted(true);
    } else {
        m_timer->stop();
        // Shows the full length of the current session, which is why finishSession() and
        // resetRun() switch the session before they stop the countdown.
        setRemainingTime(length);
    }
    Q_EMIT stateChanged();
    if (on)
        fireCustomEvent(VxDataCollection::ACT_FOCUS_TIMER, QStringLiteral("timer_start"),
                        VxDataCollection::SOURCE_USER);
}

void VxPomodoroTimer::tick()
{
    // A timeout that arrives after the countdown stopped must not overwrite the restored time or
    // end a session.
    if (!m_state)
        return;
    // Seconds still to go, rounded up: the display reaches 0 exactly at the deadline.
    const std::int64_t leftMs = std::max<std::int64_t>(0, m_deadlineMs - XClock::now());
    // With 1500 ms left this gives 2, with 1 ms left still 1, and only 0 ms gives 0.
    m_remainingTime = int((leftMs + 999) / 1000);
    Q_EMIT remainingTimeChanged();
    // Reads the member again after the signal: a listener that stopped the countdown has put the
    // full length back, and the session then does not count as finished.
    if (m_remainingTime <= 0)
        finishSession();
}

void VxPomodoroTimer::finishSession()
{
    const Session ended = m_session;
    // A break follows work only while breaks have a length; after a break, or with breaks off,
    // work comes next.
    const Session next = ended == SessionWork && m_breakInterval != 0 ? SessionBreak : SessionWork;
    // A round closes with its break. With a break interval of 0 there is none, so the end of the
    // work session closes the round.
    const bool roundEnds = ended == SessionBreak || m_breakInterval == 0;
    if (roundEnds) {
        --m_remainingLoops;
        Q_EMIT remainingLoopsChanged();
        if (m_remainingLoops <= 0) {
            qInfo() << "[VxPomodoroTimer] run finished";
            // Reset comes before the signal, so listeners find the run already over and the rounds
            // refilled.
            resetRun();
            Q_EMIT sessionFinished();
            return;
        }
    }
    // Set ahead of the session, so a listener to sessionChanged can already read which session has
    // just ended.
    setPreviousSession(ended);
    // Must precede setState(false): after 25 minutes of work with a break of 5, the stop then
    // shows 300 seconds instead of 1500.
    setSession(next);
    Q_EMIT sessionFinished();
    setState(false);
}

// Shared by the user's reset, the natural end of a run and applyValues(). The session goes back to
// work before the stop, so a ticking break does not reload the break's length.
void VxPomodoroTimer::resetRun()
{
    setPreviousSession(SessionBreak);
    setSession(SessionWork);
    setState(false);
    setRemainingLoops(m_loops);
    setStarted(false);
}

void VxPomodoroTimer::reset()
{
    resetRun();
}

void VxPomodoroTimer::setStarted(bool started)
{
    if (started == m_started)
        return;
    m_started = started;
    Q_EMIT startedChanged();
    // While applyValues() runs, the change does not come from the user; that method reports the
    // state itself with the restore source.
    if (!m_applying)
        fireOnOffEvent(VxDataCollection::ACT_FOCUS_TIMER, started, VxDataCollection::SOURCE_USER);
}

void VxPomodoroTimer::setSession(Session session)
{
    if (session == m_session)
        return;
    m_session = session;
    Q_EMIT sessionChanged();
}

void VxPomodoroTimer::setPreviousSession(Session session)
{
    if (session == m_previousSession)
        return;
    m_previousSession = session;
    Q_EMIT previousSessionChanged();
}

void VxPomodoroTimer::setRemainingTime(int seconds)
{
    if (seconds == m_remainingTime)
        return;
    m_remainingTime = seconds;
    Q_EMIT remainingTimeChanged();
}

void VxPomodoroTimer::setRemainingLoops(int loops)
{
    loops = clamped("remainingLoops", loops, MinLoops, MaxLoops);
    if (loops == m_remainingLoops)
        return;
    m_remainingLoops = loops;
    Q_EMIT remainingLoopsChanged();
}

// --- settings the user changes ---

void VxPomodoroTimer::setLoops(int loops)
{
    loops = clamped("loops", loops, MinLoops, MaxLoops);
    if (loops == m_loops)
        return;
    qInfo() << "[VxPomodoroTimer] setLoops:" << loops;
    m_loops = loops;
    setModuleSetting(LoopsKey, loops);
    // Refills the rounds left even in the middle of a run, so the new number counts from the
    // current round.
    setRemainingLoops(loops);
    Q_EMIT loopsChanged();
}

void VxPomodoroTimer::setWorkInterval(int minutes)
{
    minutes = clamped("workInterval", minutes, MinWorkInterval, MaxWorkInterval);
    if (minutes == m_workInterval)
        return;
    qInfo() << "[VxPomodoroTimer] setWorkInterval:" << minutes;
    m_workInterval = minutes;
    setModuleSetting(WorkIntervalKey, minutes);
    // A running countdown keeps its deadline; a waiting work session shows its new length.
    if (!m_state && m_session == SessionWork)
        setRemainingTime(sessionLength());
    Q_EMIT workIntervalChanged();
}

void VxPomodoroTimer::setBreakInterval(int minutes)
{
    minutes = clamped("breakInterval", minutes, MinBreakInterval, MaxBreakInterval);
    if (minutes == m_breakInterval)
        return;
    qInfo() << "[VxPomodoroTimer] setBreakInterval:" << minutes;
    m_breakInterval = minutes;
    setModuleSetting(BreakIntervalKey, minutes);
    if (!m_state && m_session == SessionBreak)
        setRemainingTime(sessionLength());
    Q_EMIT breakIntervalChanged();
}

void VxPomodoroTimer::setNotifications(NotificationTypes notifications)
{
    // Goes through the number setter so that storing, logging and signalling happen in one place.
    setNotificationsValue(int(notifications));
}

void VxPomodoroTimer::setNotificationsValue(int flags)
{
    flags = clamped("notifications", flags, 0, AllNotifications);
    if (flags == int(m_notifications))
        return;
    qInfo() << "[VxPomodoroTimer] setNotifications:" << flags;
    m_notifications = NotificationTypes(flags);
    setModuleSetting(NotificationsKey, flags);
    Q_EMIT notificationsChanged();
}

// --- start-up and exit ---

int VxPomodoroTimer::restoredSetting(const QString &key, int current, int minimum, int maximum) const
{
    const std::optional<int> stored = storedInt(key);
    if (!stored)
        return current;
    // The clamped value is not written back to the settings here. The temporary string behind
    // qPrintable lives until the call returns, which is long enough for the warning.
    return clamped(qPrintable(QStringLiteral("stored ") + key), *stored, minimum, maximum);
}

void VxPomodoroTimer::loadSettings()
{
    // The tile may already show the timer (the window lists a monitor before its start-up has
    // run), and a monitor seen for the first time gets no applyValues(): every change is
    // signalled here, or the tile would keep what it read before.
    const auto restore = [](int &member, int value, void (VxPomodoroTimer::*changed)(), VxPomodoroTimer *timer) {
        // Assigns directly instead of calling the setters, which would store the value just read
        // and reset the rounds of a run under way.
        if (member == value)
            return;
        member = value;
        Q_EMIT(timer->*changed)();
    };
    restore(m_loops, restoredSetting(LoopsKey, m_loops, MinLoops, MaxLoops), &VxPomodoroTimer::loopsChanged, this);
    restore(m_workInterval, restoredSetting(WorkIntervalKey, m_workInterval, MinWorkInterval, MaxWorkInterval),
            &VxPomodoroTimer::workIntervalChanged, this);
    restore(m_breakInterval, restoredSetting(BreakIntervalKey, m_breakInterval, MinBreakInterval, MaxBreakInterval),
            &VxPomodoroTimer::breakIntervalChanged, this);
    const int notifications = restoredSetting(NotificationsKey, int(m_notifications), 0, AllNotifications);
    if (notifications != int(m_notifications)) {
        m_notifications = NotificationTypes(notifications);
        Q_EMIT notificationsChanged();
    }
    if (m_started)
        return; // a run under way keeps its countdown and rounds
    // These two depend on the rounds and intervals restored above, so they come last: a stored
    // work interval of 90 becomes 60 and shows 3600 seconds.
    restore(m_remainingLoops, m_loops, &VxPomodoroTimer::remainingLoopsChanged, this);
    restore(m_remainingTime, sessionLength(), &VxPomodoroTimer::remainingTimeChanged, this);
}

void VxPomodoroTimer::applyValues()
{
    // Called on the model's queue; the timer and everything QML reads belong to the GUI thread.
    runOnOwner([this] {
        qInfo() << "[VxPomodoroTimer] apply values";
        // Has to be set before resetRun(), whose setStarted(false) would otherwise report a user
        // action.
        m_applying = true;
        resetRun();
        Q_EMIT startedChanged();
        Q_EMIT stateChanged();
        Q_EMIT loopsChanged();
        Q_EMIT sessionChanged();
        Q_EMIT workIntervalChanged();
        Q_EMIT breakIntervalChanged();
        Q_EMIT remainingLoopsChanged();
        Q_EMIT remainingTimeChanged();
        Q_EMIT notificationsChanged();
        fireOnOffEvent(VxDataCollection::ACT_FOCUS_TIMER, m_state, VxDataCollection::SOURCE_RESTORE);
        m_applying = false;
    });
}

// Only reports: the state stays as it is, and the destructor stops the timer.
void VxPomodoroTimer::fireExitEvent()
{
    if (m_state)
        fireOnOffEvent(VxDataCollection::ACT_FOCUS_TIMER, false, VxDataCollection::SOURCE_EXIT);
}

#include "moc_VxPomodoroTimer.cpp"
