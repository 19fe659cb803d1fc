/*
 * Keeps the current scenario in step with the monitor and tells the statistics, settings and
 * listeners of each change. A new scenario arrives as a queued user request, a periodic reading or
 * a restored setting; all three talk to the monitor first and then meet in adoptScenario, which
 * books time, stores, recomputes and signals. Work on the monitor goes through queued tasks, and
 * results return to the owner thread before members change. At start-up loadSettings fills the
 * members from the stored values, and applyValues later writes the scenario to the monitor and
 * announces the rest.
 */
#include "VxScenario.h"

#include "VxDurationHash.h"
#include "VxScenarioScheduleList.h"

#include <VxDataCollection.h>
#include <VxMonitorModel.h>
#include <VxPlatformNotifications.h>
#include <VxSyncTasks.h>
#include <XClock.h>
#include <XEnvironment.h>
#include <XS.h>

#include <QLoggingCategory>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>
#include <QtDebug>

namespace {

constexpr quint8 VcpScenario = 0x61;
// A stored value that was refused, in whole or in part, is kept under its key with this suffix.
const QString RefusedSuffix = QStringLiteral("Refused");
const QString CurrentScenarioKey = QStringLiteral("currentScenario");
const QString StatisticsVisibleKey = QStringLiteral("statisticsVisible");
// Names both the pending request and the queued task, so begin, the queue and finish all refer to
// the same request.
const QString SetScenarioTask = QStringLiteral("setCurrentScenario");

const QMap<int, QString> &scenarioStringHash()
{
    // Built on the first call and shared by both directions of the conversion, so a text that is
    // written can also be read back.
    static const QMap<int, QString> texts{
        {VxScenario::ScenarioWork, QStringLiteral("work")},
        {VxScenario::ScenarioVideo, QStringLiteral("video")},
        {VxScenario::ScenarioGame, QStringLiteral("game")},
    };
    return texts;
}

} // namespace

VxScenario::VxScenario(VxMonitorModel *model)
    : VxModelModuleInterface(model)
    , m_durations(new VxDurationHash(this))
    , m_schedules(new VxScenarioScheduleList(this))
{
    m_assistantEnabled = XEnvironment::varDeviceChoice(QStringLiteral("using.scenario-assistant"));
    // Without the device choice neither notification is connected, so changes of application or
    // page do not reach this module.
    if (m_assistantEnabled) {
        VxPlatformNotifications *notifications = VxPlatformNotifications::instance();
        connect(notifications, &VxPlatformNotifications::activeAppChanged, this, &VxScenario::onActiveAppChanged);
        connect(notifications, &VxPlatformNotifications::activeBrowserPageChanged, this,
                &VxScenario::onActiveBrowserPageChanged);
    }
    // The monitor changes these with the scenario: each is re-read at every change.
    for (const char *partner : {VxMonitorModel::ForceSyncColorMode, "VxLowBlueLight", "VxVolume"})
        model->registerForceSyncPairs(this, &VxScenario::currentScenarioChanged, QString::fromLatin1(partner));
    // The running scenario's time is written before the module goes.
    connect(model, &VxMonitorModel::aboutToBeDestroyed, this, &VxScenario::updateRecordedDurations);
    // The application object may be absent, hence the check. When both signals arrive during one
    // shutdown, the second booking covers only the time since the first.
    if (QCoreApplication *application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, &VxScenario::updateRecordedDurations);
}

VxScenario::~VxScenario() = default;

QString VxScenario::scenarioToString(int scenario)
{
    return scenarioStringHash().value(scenario);
}

int VxScenario::scenarioFromString(const QString &text)
{
    // The map is keyed by number, so the text is found by scanning its three entries. The
    // comparison is case-sensitive: "video" gives 2, "Video" gives 0.
    for (auto it = scenarioStringHash().cbegin(); it != scenarioStringHash().cend(); ++it) {
        if (it.value() == text)
            return it.key();
    }
    return 0;
}

QString VxScenario::scenarioText(int scenario)
{
    // valueToKey returns null for a number without an enumerator, and the log then shows the plain
    // number.
    const char *key = QMetaEnum::fromType<VxScenario::Scenario>().valueToKey(scenario);
    return key ? QString::fromLatin1(key) : QString::number(scenario);
}

QString VxScenario::durationTypeText(int type)
{
    const char *key = QMetaEnum::fromType<VxScenario::DurationType>().valueToKey(type);
    return key ? QString::fromLatin1(key) : QString::number(type);
}

QDateTime VxScenario::now()
{
    return XClock::instance()->currentDateTime();
}

// --- the scenario ---

void VxScenario::setCurrentScenarioValue(int scenario)
{
    if (!isScenario(scenario)) {
        qWarning().noquote() << "[VxScenario] currentScenario refused:" << scenario << "is no scenario";
        return;
    }
    // The comparison is with the newest request, and with the current scenario only when none
    // waits. With scenario 1 current and 2 still waiting, a request for 1 is therefore queued,
    // while a second request for 2 is dropped.
    if (!m_pendingRequests.begin(SetScenarioTask, scenario, m_currentScenario))
        return;
    postUniqueAtFront(this, SetScenarioTask, [this, scenario] { runSetTask(scenario); });
}

void VxScenario::runSetTask(int scenario)
{
    qInfo().noquote() << "[VxScenario] set current scenario:" << scenarioText(scenario);
    // The write happens on the monitor queue; only its result is carried to the owner thread,
    // where m_currentScenario and the pending requests are used.
    const bool written = setVCP(VcpScenario, scenario);
    runOnOwner([this, scenario, written] {
        // Finished before the result is looked at: a refused request left pending would make begin
        // drop the user's next attempt at the same scenario.
        m_pendingRequests.finish(SetScenarioTask, scenario);
        if (!written) {
            qWarning().noquote() << "[VxScenario] the monitor refused scenario" << scenarioText(scenario);
            return;
        }
        // A sync may have read and adopted this scenario between the write and this call; adopting
        // it again would only repeat the signal and the saving.
        if (scenario == m_currentScenario)
            return;
        adoptScenario(scenario);
    });
}

void VxScenario::adoptScenario(int scenario)
{
    // Must run while m_currentScenario still holds the old value. After 600 seconds of work, a
    // switch to video books 600 to scenario 1; with the assignment first they would go to scenario
    // 2.
    updateRecordedDurations(); // the time so far belongs to the outgoing scenario
    m_currentScenario = scenario;
    setModuleSetting(CurrentScenarioKey, scenario);
    // The totals are refreshed before the signal, so a handler of currentScenarioChanged that
    // reads them finds the new scenario and matching durations.
    updateDurations();
    Q_EMIT currentScenarioChanged();
}

VxSyncTasks *VxScenario::syncPeriodically()
{
    // The totals move on every sync, so the live time on the statistics page does; the list
    // is built here on the GUI thread, so that needs no hand-over.
    updateDurations();
    VxSyncTasks *tasks = newSyncTasks();
    // A first connection reports the statistics switch whatever the monitor holds, so nothing
    // is held then and the reading is always handed over.
    const bool firstConnection = monitorModel()->isFirstTimeConnected();
    if (!firstConnection)
        tasks->holdProperty("currentScenario");
    // firstConnection was read once above and is passed along, so the task acts on the same answer
    // that decided whether the property is held.
    tasks->addTask([this, tasks, firstConnection] { syncScenario(tasks, firstConnection); });
    return tasks;
}

void VxScenario::syncScenario(VxSyncTasks *tasks, bool firstConnection)
{
    qCInfo(roundLog()).noquote() << "[VxScenario] sync:" << monitorModel()->modelName();
    int value = 0;
    const bool read = getVCP(VcpScenario, value);
    if (read && !isScenario(value))
        qWarning().noquote() << "[VxScenario] the monitor reports scenario" << value << "; keeping the current one";
    // A reading outside 1 to 3 is treated like a failed one. Either ends the sync here, except on
    // a first connection, which still has the statistics switch to report.
    const bool known = read && isScenario(value);
    if (!known && !firstConnection)
        return;
    // The 0 only fills the argument when no scenario is known. The callback tests known before it
    // uses value, so neither 0 nor an out-of-range reading reaches adoptScenario.
    tasks->adopt(QStringLiteral("currentScenario"), known ? value : 0, [this, known, value, firstConnection] {
        if (known && value != m_currentScenario) {
            qInfo().noquote() << "[VxScenario] sync scenario changed:" << scenarioText(value);
            adoptScenario(value);
        }
        // Independent of the scenario: the event is sent even when the reading failed or matched
        // the current one.
        if (firstConnection && m_statisticsVisible)
            fireOnOffEvent(VxDataCollection::ACT_SCENARIO_STATISTICS, true, VxDataCollection::SOURCE_FIRST_CONNECTION);
    });
}

// --- switches ---

void VxScenario::setStatisticsVisible(bool visible)
{
    // Setting the same value again neither writes the setting nor reports a user action.
    if (visible == m_statisticsVisible)
        return;
    qInfo().noquote() << "[VxScenario] set statistics visible:" << XS::formatBool(visible);
    m_statisticsVisible = visible;
    setModuleSetting(StatisticsVisibleKey, visible);
    Q_EMIT statisticsVisibleChanged();
    fireOnOffEvent(VxDataCollection::ACT_SCENARIO_STATISTICS, visible, VxDataCollection::SOURCE_USER);
}

// --- start-up ---

int VxScenario::restoredChoice(const QString &key, int current, int minimum, int maximum) const
{
    const std::optional<int> stored = storedInt(key);
    if (!stored)
        return current;
    // Both bounds are allowed values. A refused value yields current, so a caller that must tell
    // refusal from success has to compare the result with the stored number.
    if (*stored < minimum || *stored > maximum) {
        qWarning().noquote() << "[VxScenario] stored" << key << *stored << "lies outside" << minimum << "to" << maximum
                             << "; using" << current;
        return current;
    }
    return *stored;
}

void VxScenario::loadSettings()
{
    const QDateTime loaded = now();
    // The monitor's scenario until it takes the stored one.
    const std::optional<int> stored = storedInt(CurrentScenarioKey);
    // This comparison detects a refusal. A stored 7 makes restoredChoice return the current
    // scenario, which differs from 7, so nothing is kept; a stored 2 comes back as 2 and is kept
    // for applyValues. m_currentScenario itself is not touched here.
    if (stored && restoredChoice(CurrentScenarioKey, m_currentScenario, ScenarioWork, ScenarioGame) == *stored)
        keepRestoredValue(CurrentScenarioKey, *stored);
    m_durationType = DurationType(restoredChoice(DurationTypeKey, int(m_durationType), DurationAll, DurationWeekly));
    if (const std::optional<bool> visible = storedBool(StatisticsVisibleKey))
        m_statisticsVisible = *visible;
    if (const std::optional<bool> active = storedBool(ScheduleActiveKey))
        m_scheduleActive = *active;
    loadSchedules();
    updateNextSchedule();
    loadRecordedDurations();
    // Needs the table loaded just above. QMap sorts its keys, so firstKey is the earliest recorded
    // day. It is set before the range is worked out, because DurationAll begins on that day.
    m_firstRecordDate = m_recordedDurations.isEmpty() ? loaded.date() : m_recordedDurations.firstKey();
    // Counting of time in use starts here, on the monotonic clock; the wall-clock time taken at
    // the top serves only for the date.
    m_lastRecordMs = XClock::now();
    resetStartDate();
    updateEndDate();
    updateDurations();
    if (m_assistantEnabled)
        loadAssistantSettings();
}

void VxScenario::syncAtBeginning()
{
    // Planning reads the list that QML edits: it belongs on the GUI thread.
    runOnOwner([this] { updateNextSchedule(); });
}

void VxScenario::applyValues()
{
    // The first callback writes to the monitor and returns whether that worked. The second goes
    // through adoptScenario, so a restored scenario books time and signals like any other change.
    applyRestoredValue(
        CurrentScenarioKey,
        [this](const QVariant &stored) {
            qInfo().noquote() << "[VxScenario] apply current scenario:" << scenarioText(stored.toInt());
            return setVCP(VcpScenario, stored.toInt());
        },
        [this](const QVariant &stored) { adoptScenario(stored.toInt()); });
    runOnOwner([this] {
        qInfo().noquote() << "[VxScenario] apply duration type:" << durationTypeText(m_durationType);
        qInfo().noquote() << "[VxScenario] apply statistics visible:" << XS::formatBool(m_statisticsVisible);
        qInfo().noquote() << "[VxScenario] apply schedule active:" << XS::formatBool(m_scheduleActive);
        qInfo().noquote() << "[VxScenario] apply assistant state:" << XS::formatBool(m_assistantState);
        qInfo().noquote() << "[VxScenario] apply assistant app map:" << m_assistantAppMap;
        qInfo().noquote() << "[VxScenario] apply assistant browser maps:" << m_assistantBrowserMaps;
        qInfo().noquote() << "[VxScenario] apply assistant permitted browsers:" << m_assistantPermittedBrowsers;
        // loadSettings assigned members such as the switches directly, without their signals, so
        // bindings are told here to read them again.
        Q_EMIT durationTypeChanged();
        Q_EMIT startDateChanged();
        Q_EMIT isPreviousDurationEnabledChanged();
        Q_EMIT isNextDurationEnabledChanged();
        Q_EMIT statisticsVisibleChanged();
        Q_EMIT scheduleActiveChanged();
        Q_EMIT assistantStateChanged();
        Q_EMIT assistantAppMapChanged();
        Q_EMIT assistantBrowserMapsChanged();
        Q_EMIT assistantPermittedBrowsersChanged();
        updateNextSchedule();
        // Reports the switch whether it is on or off, unlike the first-connection event in
        // syncScenario, which is sent only when it is on.
        fireOnOffEvent(VxDataCollection::ACT_SCENARIO_STATISTICS, m_statisticsVisible,
                       VxDataCollection::SOURCE_RESTORE);
    });
}

// --- stored JSON ---

void VxScenario::keepStoredAside(const QString &key)
{
    // Copies the raw value without parsing it, so even text that is no JSON is preserved. The
    // original key stays as it is until something writes it.
    setModuleSetting(key + RefusedSuffix, moduleSetting(key));
}

QJsonValue VxScenario::storedJson(const QString &key)
{
    // A setting that was never stored gives undefined without a warning, since nothing was
    // refused.
    if (!hasModuleSetting(key))
        return QJsonValue(QJsonValue::Undefined);
    const QVariant stored = moduleSetting(key);
    // Settings may hand back containers that are already structured; these are converted directly,
    // and only the remaining types are read as JSON text.
    if (stored.typeId() == QMetaType::QVariantMap)
        return QJsonObject::fromVariantMap(stored.toMap());
    if (stored.typeId() == QMetaType::QVariantList)
        return QJsonArray::fromVariantList(stored.toList());
    if (stored.typeId() == QMetaType::QJsonObject || stored.typeId() == QMetaType::QJsonArray
        || stored.typeId() == QMetaType::QJsonValue) {
        return stored.toJsonValue();
    }
    const QByteArray text = stored.toString().toUtf8();
    QString problem;
    QJsonValue value(QJsonValue::Undefined);
    // Measured in UTF-8 bytes and checked before parsing, so an oversized text costs no parse.
    // Exactly 1048576 bytes is still accepted.
    if (text.size() > MaxStoredTableBytes) {
        problem = QStringLiteral("is larger than %1 bytes").arg(MaxStoredTableBytes);
    } else {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(text, &error);
        if (document.isObject())
            value = document.object();
        else if (document.isArray())
            value = document.array();
        else
            problem = QStringLiteral("is no JSON (%1)").arg(error.errorString());
    }
    // An empty problem means the parse succeeded. Otherwise value is still undefined, so the
    // caller sees the same result as for an absent setting, while the raw text survives under the
    // side key.
    if (!problem.isEmpty()) {
        qWarning().noquote() << "[VxScenario] the stored" << key << problem << "; kept aside under"
                             << key + RefusedSuffix;
        keepStoredAside(key);
    }
    return value;
}

#include "moc_VxScenario.cpp"
