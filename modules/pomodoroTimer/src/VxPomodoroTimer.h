#pragma once

#include <VxModelModuleInterface.h>

#include <QFlags>

#include <cstdint>
#include <memory>

class VxMonitorModel;
class XTimer;

/**
 * The focus timer: counts down work sessions and their breaks, a work session and its break
 * making one round, for a set number of rounds, and tells the widget when a session ends so it
 * can show its popup or play its sound. It never talks to the monitor.
 *
 * Every session end stops the countdown; the user starts the next session. Stopping by hand
 * restores the session's full time (there is no pause). The countdown runs to a deadline on the
 * injectable clock, so a clock that jumps past it ends the session once.
 *
 * The lengths, the rounds and the notification choice are remembered per monitor; a countdown
 * does not survive a restart. Lives on the GUI thread.
 */
class VxPomodoroTimer : public VxModelModuleInterface
{
    Q_OBJECT
    /** A run of rounds is under way (from the first start to the run's end or a reset). */
    Q_PROPERTY(bool started READ started NOTIFY startedChanged)
    /** The countdown is ticking; writing true starts the current session, false stops it. */
    Q_PROPERTY(bool state READ state WRITE setState NOTIFY stateChanged)
    /** Rounds per run, 0 to 10; 0 runs until the user resets. */
    Q_PROPERTY(int loops READ loops WRITE setLoops NOTIFY loopsChanged)
    /** Length of a work session in minutes, 5 to 60. */
    Q_PROPERTY(int workInterval READ workInterval WRITE setWorkInterval NOTIFY workIntervalChanged)
    /** Length of a break in minutes, 0 to 30; 0 means no break. */
    Q_PROPERTY(int breakInterval READ breakInterval WRITE setBreakInterval NOTIFY breakIntervalChanged)
    /** The session counted down now (or next, while stopped). */
    Q_PROPERTY(Session session READ session NOTIFY sessionChanged)
    /** The session that ended last. */
    Q_PROPERTY(Session previousSession READ previousSession NOTIFY previousSessionChanged)
    /** Rounds left in the run, the current one included. */
    Q_PROPERTY(int remainingLoops READ remainingLoops WRITE setRemainingLoops NOTIFY remainingLoopsChanged)
    /** Seconds left in the current session. */
    Q_PROPERTY(int remainingTime READ remainingTime NOTIFY remainingTimeChanged)
    /** What the widget does at a session end (NotificationTypes flags). */
    Q_PROPERTY(int notifications READ notificationsValue WRITE setNotificationsValue NOTIFY notificationsChanged)

public:
    enum Session {
        SessionWork = 0, ///< focused work
        SessionBreak = 1 ///< the break after a work session
    };
    Q_ENUM(Session)

    enum NotificationType {
        NotificationPopup = 1, ///< open the popup
        NotificationSound = 2  ///< play the alert sound
    };
    Q_DECLARE_FLAGS(NotificationTypes, NotificationType)
    Q_FLAG(NotificationTypes)

    // The ranges the widget offers; stored or requested values outside them are clamped.
    static constexpr int MinLoops = 0;
    static constexpr int MaxLoops = 10;
    static constexpr int MinWorkInterval = 5;
    static constexpr int MaxWorkInterval = 60;
    static constexpr int MinBreakInterval = 0;
    static constexpr int MaxBreakInterval = 30;
    static constexpr int AllNotifications = NotificationPopup | NotificationSound;

    /** The focus timer of `model`, which owns it. */
    explicit VxPomodoroTimer(VxMonitorModel *model);
    ~VxPomodoroTimer() override;

    void readSchemaExt(const QByteArray &xml) override;
    void syncAtBeginning() override;
    /** None: the timer never reads the monitor. */
    VxSyncTasks *syncPeriodically() override;
    /**
     * Restores the lengths, rounds and notifications (clamped) and signals what changed; the
     * countdown starts idle. GUI thread.
     */
    void loadSettings() override;
    /** Resets the run and signals every property (on the GUI thread), then reports the state. */
    void applyValues() override;
    /** Reports the countdown as stopped when it was ticking. */
    void fireExitEvent() override;

    bool started() const { return m_started; }
    bool state() const { return m_state; }
    int loops() const { return m_loops; }
    int workInterval() const { return m_workInterval; }
    int breakInterval() const { return m_breakInterval; }
    Session session() const { return m_session; }
    Session previousSession() const { return m_previousSession; }
    int remainingLoops() const { return m_remainingLoops; }
    int remainingTime() const { return m_remainingTime; }
    NotificationTypes notifications() const { return m_notifications; }
    int notificationsValue() const { return int(m_notifications); }

    /** Starts (true) the current session from its full length, or stops it (false) and restores that length. */
    void setState(bool on);
    void setLoops(int loops);
    /** Also shows the new length while a work session waits to start. */
    void setWorkInterval(int minutes);
    /** Also shows the new length while a break waits to start. */
    void setBreakInterval(int minutes);
    /** Only changes the counter shown; not remembered. */
    void setRemainingLoops(int loops);
    void setNotifications(NotificationTypes notifications);
    /** Takes the flags as a number (QML); bits other than popup and sound are dropped with a warning. */
    void setNotificationsValue(int flags);

    /** Ends the run: back to an idle work session with all rounds left. */
    Q_INVOKABLE void reset();

Q_SIGNALS:
    void startedChanged();
    void stateChanged();
    void loopsChanged();
    void workIntervalChanged();
    void breakIntervalChanged();
    void sessionChanged();
    void previousSessionChanged();
    void remainingLoopsChanged();
    void remainingTimeChanged();
    void notificationsChanged();
    /** A session ended (or the run did); the widget notifies the user. */
    void sessionFinished();

private:
    void tick();
    void finishSession();
    void setStarted(bool started);
    void setSession(Session session);
    void setPreviousSession(Session session);
    void setRemainingTime(int seconds);
    void resetRun();
    /** The full length of the current session, in seconds. */
    int sessionLength() const;
    int restoredSetting(const QString &key, int current, int minimum, int maximum) const;

    std::unique_ptr<XTimer> m_timer;
    bool m_started = false;
    bool m_state = false;
    int m_loops = 2;
    int m_workInterval = 25;
    int m_breakInterval = 5;
    Session m_session = SessionWork;
    Session m_previousSession = SessionBreak;
    // What a widget made before the settings are loaded reads: an idle run of the default lengths.
    int m_remainingLoops = m_loops;
    int m_remainingTime = m_workInterval * 60;
    NotificationTypes m_notifications = NotificationTypes(AllNotifications);
    std::int64_t m_deadlineMs = 0; // XClock time the ticking session ends
    bool m_applying = false;       // applyValues runs: started changes report no usage event
};

Q_DECLARE_OPERATORS_FOR_FLAGS(VxPomodoroTimer::NotificationTypes)
