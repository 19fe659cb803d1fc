#pragma once

#include <VxModelModuleInterface.h>
#include <VxPendingRequests.h>

#include <QDate>
#include <QJsonArray>
#include <QStringList>
#include <QUrl>
#include <QDateTime>
#include <QJsonObject>
#include <QMap>
#include <QPointer>
#include <QString>

#include <cstdint>

class NSRunningApplication;
class VxDurationHash;
class VxMonitorModel;
class VxScenarioSchedule;
class VxScenarioScheduleList;

/**
 * The monitor's scenario (work, video or game preset, VCP 0x61) with its usage statistics: the
 * seconds spent in each scenario per calendar day, and their totals over a range of days that
 * the statistics page picks and steps. It also carries the scenario assistant's on/off switch,
 * which other functions read to stay out of its way.
 *
 * QML writes `currentScenario`; the write is queued (a newer request replaces one still
 * waiting) and the scenario changes once the monitor took it. Every change of scenario, by the
 * user or on the monitor, books the time spent so far to the outgoing scenario and re-syncs
 * the colour mode, low blue light and volume, which the monitor changes with it.
 *
 * Lives on the GUI thread; its monitor traffic runs on the monitor model's queue, and all
 * statistics are kept on the GUI thread.
 */
class VxScenario : public VxModelModuleInterface
{
    Q_OBJECT
    Q_MOC_INCLUDE("VxDurationHash.h")
    Q_MOC_INCLUDE("VxScenarioScheduleList.h")
    /** The host offers the scenario assistant (device choice "using.scenario-assistant"). */
    Q_PROPERTY(bool assistantEnabled READ assistantEnabled CONSTANT)
    /** The monitor's scenario (a Scenario value) as it last confirmed it; QML writes 1 to 3. */
    Q_PROPERTY(
        int currentScenario READ currentScenarioValue WRITE setCurrentScenarioValue NOTIFY currentScenarioChanged)
    /** The kind of range the statistics sum (a DurationType value); remembered per monitor. */
    Q_PROPERTY(int durationType READ durationTypeValue WRITE setDurationTypeValue NOTIFY durationTypeChanged)
    /** The statistics are shown on the scenario page; remembered per monitor. */
    Q_PROPERTY(bool statisticsVisible READ statisticsVisible WRITE setStatisticsVisible NOTIFY statisticsVisibleChanged)
    /** The schedules switch the scenario at their times; remembered per monitor. */
    Q_PROPERTY(bool scheduleActive READ scheduleActive WRITE setScheduleActive NOTIFY scheduleActiveChanged)
    /** The first day of the statistics range. */
    Q_PROPERTY(QDate startDate READ startDate NOTIFY startDateChanged)
    /** The range can step back: earlier days were recorded. */
    Q_PROPERTY(bool isPreviousDurationEnabled READ isPreviousDurationEnabled NOTIFY isPreviousDurationEnabledChanged)
    /** The range can step forward: it ends before today. */
    Q_PROPERTY(bool isNextDurationEnabled READ isNextDurationEnabled NOTIFY isNextDurationEnabledChanged)
    /** Seconds per scenario over the range, the running time included. */
    Q_PROPERTY(VxDurationHash *durations READ durations NOTIFY durationsChanged)
    /** The user's schedules, in the user's order; edited in place by QML. */
    Q_PROPERTY(VxScenarioScheduleList *schedules READ schedules CONSTANT)
    /** The user went through the assistant's explanation and browser choice; remembered per monitor. */
    Q_PROPERTY(bool assistantAcknowledged READ assistantAcknowledged WRITE setAssistantAcknowledged NOTIFY
                   assistantAcknowledgedChanged)
    /**
     * The scenario assistant switches scenarios by the front application and browser page;
     * remembered per monitor. Never on together with the colour mode per application.
     */
    Q_PROPERTY(bool assistantState READ assistantState WRITE setAssistantState NOTIFY assistantStateChanged)
    /** Application identifier -> scenario number (1 to 3) the assistant switches to. */
    Q_PROPERTY(QJsonObject assistantAppMap READ assistantAppMap WRITE setAssistantAppMap NOTIFY assistantAppMapChanged)
    /** Browser identifier -> its page rules: page name -> {"scenario", "keywords", "urls"}. */
    Q_PROPERTY(QJsonObject assistantBrowserMaps READ assistantBrowserMaps WRITE setAssistantBrowserMaps NOTIFY
                   assistantBrowserMapsChanged)
    /** The browsers whose tabs the assistant may follow. */
    Q_PROPERTY(QStringList assistantPermittedBrowsers READ assistantPermittedBrowsers WRITE
                   setAssistantPermittedBrowsers NOTIFY assistantPermittedBrowsersChanged)
    /** The installed browsers the assistant offers; filled once the installed applications are known. */
    Q_PROPERTY(
        QStringList assistantDefaultBrowsers READ assistantDefaultBrowsers NOTIFY assistantDefaultBrowsersChanged)
    /** The packaged page rules a newly permitted browser starts with. */
    Q_PROPERTY(
        QJsonObject assistantDefaultBrowserMap READ assistantDefaultBrowserMap NOTIFY assistantDefaultBrowsersChanged)

public:
    /** The monitor's presets; the VCP value is the enumerator's value. */
    enum Scenario {
        ScenarioWork = 1,
        ScenarioVideo = 2,
        ScenarioGame = 3
    };
    Q_ENUM(Scenario)

    /** The kind of range the statistics sum. */
    enum DurationType {
        DurationAll = 0,     ///< from the first recorded day to today
        DurationYearly = 1,  ///< one calendar year
        DurationMonthly = 2, ///< one calendar month
        DurationWeekly = 3   ///< one week of the locale, cut at month edges
    };
    Q_ENUM(DurationType)

    /** Stored day tables, schedules and assistant maps larger than this are set aside instead of read. */
    static constexpr qsizetype MaxStoredTableBytes = 1024 * 1024;

    /** The scenario module of `model`, which owns it. */
    explicit VxScenario(VxMonitorModel *model);
    ~VxScenario() override;

    /** One read of VCP 0x61 and the totals of the range, every time. */
    VxSyncTasks *syncPeriodically() override;
    /** Plans the schedules once the monitor is known. */
    void syncAtBeginning() override;
    /** Restores the scenario, the range kind, the statistics, the schedules and the assistant. */
    void loadSettings() override;
    /** Writes a restored scenario back to the monitor, signals the restored values and plans the schedules. */
    void applyValues() override;

    /** The text of a scenario in the stored day table ("work", "video", "game"); "" for another value. */
    static QString scenarioToString(int scenario);
    /** The scenario named by `text` exactly; 0 when none is. */
    static int scenarioFromString(const QString &text);

    bool assistantEnabled() const { return m_assistantEnabled; }
    int currentScenarioValue() const { return m_currentScenario; }
    /**
     * Asks the monitor for `scenario` (1 to 3; another value is refused with a warning). Nothing
     * happens when it equals the newest request (or the current scenario, when none waits).
     */
    void setCurrentScenarioValue(int scenario);
    void setCurrentScenario(Scenario scenario) { setCurrentScenarioValue(int(scenario)); }
    int durationTypeValue() const { return int(m_durationType); }
    DurationType durationType() const { return m_durationType; }
    /** Switches the range kind (a value outside the four is refused with a warning) and shows its current range. */
    void setDurationTypeValue(int type);
    void setDurationType(DurationType type) { setDurationTypeValue(int(type)); }
    bool statisticsVisible() const { return m_statisticsVisible; }
    void setStatisticsVisible(bool visible);
    QDate startDate() const { return m_startDate; }
    /** The last day of the statistics range. */
    QDate endDate() const { return m_endDate; }
    /** The earliest recorded day, or the day of loading when none was. */
    QDate firstRecordDate() const { return m_firstRecordDate; }
    bool isPreviousDurationEnabled() const { return m_isPreviousDurationEnabled; }
    bool isNextDurationEnabled() const { return m_isNextDurationEnabled; }
    VxDurationHash *durations() const { return m_durations; }
    /** Seconds per scenario of `day`; null when nothing was recorded that day. */
    VxDurationHash *recordedDuration(const QDate &day) const { return m_recordedDurations.value(day); }
    /** The days with recorded time. */
    QList<QDate> recordedDays() const { return m_recordedDurations.keys(); }
    bool scheduleActive() const { return m_scheduleActive; }
    /** Switches the schedules on (planned at once) or off (nothing more switches; the scenario stays). */
    void setScheduleActive(bool active);
    VxScenarioScheduleList *schedules() const { return m_schedules; }

    bool assistantAcknowledged() const { return m_assistantAcknowledged; }
    void setAssistantAcknowledged(bool acknowledged);
    bool assistantState() const { return m_assistantState; }
    /** Switches the assistant; switching on is refused (warning) while the colour mode per application is on. */
    void setAssistantState(bool state);
    QJsonObject assistantAppMap() const { return m_assistantAppMap; }
    void setAssistantAppMap(const QJsonObject &map);
    QJsonObject assistantBrowserMaps() const { return m_assistantBrowserMaps; }
    void setAssistantBrowserMaps(const QJsonObject &maps);
    QStringList assistantPermittedBrowsers() const { return m_assistantPermittedBrowsers; }
    /**
     * Keeps those of `browsers` that the user lets the assistant follow; the page rules of
     * browsers still permitted stay, a newly permitted browser starts with the packaged rules.
     */
    void setAssistantPermittedBrowsers(const QStringList &browsers);
    QStringList assistantDefaultBrowsers() const { return m_assistantDefaultBrowsers; }
    QJsonObject assistantDefaultBrowserMap() const { return m_assistantDefaultBrowserMap; }

    /** Reads the schedules from the settings into the list (without saving or planning). */
    void loadSchedules();
    /** Stores the list of schedules. */
    void saveSchedules();
    /** Plans the next switch of the schedules and re-applies a running one. GUI thread. */
    void updateNextSchedule();

    /** Adds the packaged applications that are installed to the application map (in memory). */
    void loadAssistantDefaultAppMap();
    /** Reads the packaged page rules and which default browsers are installed. */
    void loadDefaultBrowserPages();
    /** One page map per permitted, installed browser: its own when it has one, else the packaged rules. */
    void loadAssistantDefaultBrowserMaps();
    /** Switches to the scenario of the first page rule of `browserId` that the page matches. */
    void checkAssistantBrowserMode(const QString &browserId, const QString &title, const QUrl &url);

    /** The week of the month `date` lies in, 1 for the week holding the 1st; weeks start on the locale's first day. */
    Q_INVOKABLE int weekNumberInMonth(const QDate &date) const;
    /** Steps the range one year, month or week back. */
    Q_INVOKABLE void gotoPreviousDuration();
    /** Steps the range one year, month or week forward. */
    Q_INVOKABLE void gotoNextDuration();

    /** Books the time since the last recording to the current scenario, split at midnights, and stores the table. */
    void updateRecordedDurations();
    /** Recomputes the totals of the range, the running time included. */
    void updateDurations();

Q_SIGNALS:
    void currentScenarioChanged();
    void durationTypeChanged();
    void statisticsVisibleChanged();
    void startDateChanged();
    void isPreviousDurationEnabledChanged();
    void isNextDurationEnabledChanged();
    void durationsChanged();
    void scheduleActiveChanged();
    /** A schedule switched the scenario to `scenario` or re-applied it. */
    void scenarioScheduled(VxScenario::Scenario scenario);
    void assistantAcknowledgedChanged();
    void assistantStateChanged();
    void assistantAppMapChanged();
    void assistantBrowserMapsChanged();
    void assistantPermittedBrowsersChanged();
    void assistantDefaultBrowsersChanged();
    /** The assistant switched the scenario to `scenario` (the monitor takes it shortly). */
    void assistantScenarioSwitched(VxScenario::Scenario scenario);

private:
    // Setting keys and log texts shared by the module's parts (statistics, schedules, assistant).
    inline static const QString ScheduleActiveKey = QStringLiteral("scheduleActive");
    inline static const QString DurationTypeKey = QStringLiteral("durationType");
    /** The enumeration key of `scenario` for the log; its number when it is none. */
    static QString scenarioText(int scenario);
    /** The enumeration key of a duration type for the log; its number when it is none. */
    static QString durationTypeText(int type);

    static bool isScenario(int value) { return value >= ScenarioWork && value <= ScenarioGame; }
    /** The first day of the locale's week that holds `date`. */
    static QDate firstDateOfWeek(const QDate &date);
    static QDateTime now();

    void runSetTask(int scenario);
    void syncScenario(VxSyncTasks *tasks, bool firstConnection);
    void adoptScenario(int scenario);
    void resetStartDate();
    void setStartDate(const QDate &date);
    void updateEndDate();
    void setNextDurationEnabled(bool enabled);
    void loadRecordedDurations();
    QJsonObject storedTable();
    void storeRecordedDurations();
    static QByteArray storedDayText(const QDate &day, const VxDurationHash &hash);
    /** Adds the seconds from `from` to `to` to `target`'s days, split at local midnights. */
    template<typename AddToDay>
    static void splitAtMidnights(const QDateTime &from, const QDateTime &to, AddToDay addToDay);
    /**
     * Where the time in use since the last recording begins on the wall clock that reads
     * `current`: its length is monotonic, and it is dated as ending now.
     */
    QDateTime unrecordedSince(const QDateTime &current) const;
    int restoredChoice(const QString &key, int current, int minimum, int maximum) const;
    /**
     * The stored JSON setting `key` as text or value; undefined (with the raw value kept aside)
     * when it is too large or does not parse.
     */
    QJsonValue storedJson(const QString &key);
    /** Keeps the stored value of `key` under a side key, so the next write does not lose it. */
    void keepStoredAside(const QString &key);

    void connectSchedule(VxScenarioSchedule *schedule);
    void onScheduleInserted(VxScenarioSchedule *schedule);
    void onScheduleRemoved(VxScenarioSchedule *schedule);
    void onPeriodModified();
    /** The schedule whose period runs at `when`, the last of the list when several do; null when none does. */
    VxScenarioSchedule *scheduleRunningAt(const QDateTime &when) const;
    /**
     * The planned switch: applies what the schedules hold when it runs; Work when none runs and
     * a period was in force when it was planned.
     */
    void runScheduledSwitch(bool periodInForce);
    void runScheduleRetrigger(const QPointer<VxScenarioSchedule> &schedule);

    void loadAssistantSettings();
    bool applicationModeOn() const;
    void onActiveAppChanged(NSRunningApplication *application);
    void onActiveBrowserPageChanged(NSRunningApplication *application, const QUrl &url, const QString &title);
    void switchByAssistant(int scenario);
    static QJsonObject validAppMap(const QJsonObject &map, bool *refused);
    static QJsonObject validBrowserMaps(const QJsonObject &maps, bool *refused);
    static QJsonObject validPageMap(const QString &browserId, const QJsonObject &pages, bool *refused);

    bool m_assistantEnabled = false;
    int m_currentScenario = ScenarioWork;
    DurationType m_durationType = DurationAll;
    bool m_statisticsVisible = true;
    QDate m_startDate;
    QDate m_endDate;
    QDate m_firstRecordDate;
    bool m_isPreviousDurationEnabled = false;
    bool m_isNextDurationEnabled = false;
    VxDurationHash *m_durations = nullptr;             // owned as a child
    QMap<QDate, VxDurationHash *> m_recordedDurations; // day -> seconds; entries are children
    /**
     * XClock time (monotonic) up to which the running scenario's time is recorded: time in use is
     * measured on it, so neither a clock set on or back nor time asleep counts. Negative until
     * the settings are loaded: nothing runs before.
     */
    std::int64_t m_lastRecordMs = -1;
    // The table's settings text of the days before m_storedTextUntil, so that a recording, which
    // touches only its last days, does not serialise ten years again.
    QByteArray m_storedTextBefore;
    QDate m_storedTextUntil;
    QDate m_earliestChangedDay; // earliest day recorded into since the table was last stored
    // The recorded seconds of the range (without the running time) as last summed; valid while
    // the range and the table stay as they were.
    QHash<int, int> m_rangeRecorded;
    QDate m_rangeRecordedStart;
    QDate m_rangeRecordedEnd;
    bool m_rangeRecordedValid = false;
    bool m_scheduleActive = true;
    VxScenarioScheduleList *m_schedules = nullptr; // owned as a child
    bool m_assistantAcknowledged = false;
    bool m_assistantState = false;
    QJsonObject m_assistantAppMap;
    QJsonObject m_assistantBrowserMaps;
    QStringList m_assistantPermittedBrowsers;
    QStringList m_assistantDefaultBrowsers;
    QJsonObject m_assistantDefaultBrowserMap;
    VxPendingRequests m_pendingRequests;
};
