#include "VxScenario.h"

#include "VxDurationHash.h"
#include "VxScenarioSchedule.h"
#include "VxScenarioScheduleList.h"

#include <VxDataCollection.h>
#include <VxMonitorModel.h>
#include <VxPlatformNotifications.h>
#include <VxPlatformProgram.h>
#include <VxSyncTasks.h>
#include <VxTimePeriod.h>
#include <VxUtils.h>
#include <XDispatch.h>
#include <XClock.h>
#include <XEnvironment.h>
#include <XS.h>

#include <QCoreApplication>
#include <QPointer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QMap>
#include <QtDebug>

#include <algorithm>
#include <functional>

namespace {

constexpr quint8 VcpScenario = 0x61;
const QString AssistantStateKey = QStringLiteral("Assistant/state");
const QString AssistantAcknowledgedKey = QStringLiteral("Assistant/acknowledged");
const QString AssistantPermittedBrowsersKey = QStringLiteral("Assistant/permittedBrowsers");
const QString AssistantAppMapKey = QStringLiteral("Assistant/appMap");
const QString AssistantBrowserMapsKey = QStringLiteral("Assistant/browserMaps");
const QString SchedulesKey = QStringLiteral("schedules");
const QString ScheduleActiveKey = QStringLiteral("scheduleActive");
// A stored value that was refused, in whole or in part, is kept under its key with this suffix.
const QString RefusedSuffix = QStringLiteral("Refused");
const QString NextScheduleTask = QStringLiteral("doNextSchedule");
const QString RetriggerScheduleTask = QStringLiteral("retriggerSchedule");
const QString CurrentScenarioKey = QStringLiteral("currentScenario");
const QString DurationTypeKey = QStringLiteral("durationType");
const QString StatisticsVisibleKey = QStringLiteral("statisticsVisible");
const QString RecordedDurationsKey = QStringLiteral("recordedDurations");
// Where a stored day table that cannot be read is kept, so the next write does not lose it.
const QString UnreadableDurationsKey = QStringLiteral("recordedDurationsUnreadable");
const QString SetScenarioTask = QStringLiteral("setCurrentScenario");
const QString DayFormat = QStringLiteral("yyyy-MM-dd");

const QMap<int, QString> &scenarioStringHash()
{
    static const QMap<int, QString> texts{
        {VxScenario::ScenarioWork, QStringLiteral("work")},
        {VxScenario::ScenarioVideo, QStringLiteral("video")},
        {VxScenario::ScenarioGame, QStringLiteral("game")},
    };
    return texts;
}

QString scenarioText(int scenario)
{
    const char *key = QMetaEnum::fromType<VxScenario::Scenario>().valueToKey(scenario);
    return key ? QString::fromLatin1(key) : QString::number(scenario);
}

QString durationTypeText(int type)
{
    const char *key = QMetaEnum::fromType<VxScenario::DurationType>().valueToKey(type);
    return key ? QString::fromLatin1(key) : QString::number(type);
}

} // namespace

VxScenario::VxScenario(VxMonitorModel *model)
    : VxModelModuleInterface(model)
    , m_durations(new VxDurationHash(this))
    , m_schedules(new VxScenarioScheduleList(this))
{
    m_assistantEnabled = XEnvironment::varDeviceChoice(QStringLiteral("using.scenario-assistant"));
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
    for (auto it = scenarioStringHash().cbegin(); it != scenarioStringHash().cend(); ++it) {
        if (it.value() == text)
            return it.key();
    }
    return 0;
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
    if (!m_pendingRequests.begin(SetScenarioTask, scenario, m_currentScenario))
        return;
    postUniqueAtFront(this, SetScenarioTask, [this, scenario] { runSetTask(scenario); });
}

void VxScenario::runSetTask(int scenario)
{
    qInfo().noquote() << "[VxScenario] set current scenario:" << scenarioText(scenario);
    const bool written = setVCP(VcpScenario, scenario);
    runOnOwner([this, scenario, written] {
        m_pendingRequests.finish(SetScenarioTask, scenario);
        if (!written) {
            qWarning().noquote() << "[VxScenario] the monitor refused scenario" << scenarioText(scenario);
            return;
        }
        if (scenario == m_currentScenario)
            return;
        adoptScenario(scenario);
    });
}

void VxScenario::adoptScenario(int scenario)
{
    updateRecordedDurations(); // the time so far belongs to the outgoing scenario
    m_currentScenario = scenario;
    setModuleSetting(CurrentScenarioKey, scenario);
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
    tasks->addTask([this, tasks, firstConnection] { syncScenario(tasks, firstConnection); });
    return tasks;
}

void VxScenario::syncScenario(VxSyncTasks *tasks, bool firstConnection)
{
    qInfo().noquote() << "[VxScenario] sync:" << monitorModel()->modelName();
    int value = 0;
    const bool read = getVCP(VcpScenario, value);
    if (read && !isScenario(value))
        qWarning().noquote() << "[VxScenario] the monitor reports scenario" << value << "; keeping the current one";
    const bool known = read && isScenario(value);
    if (!known && !firstConnection)
        return;
    tasks->adopt(QStringLiteral("currentScenario"), known ? value : 0, [this, known, value, firstConnection] {
        if (known && value != m_currentScenario) {
            qInfo().noquote() << "[VxScenario] sync scenario changed:" << scenarioText(value);
            adoptScenario(value);
        }
        if (firstConnection && m_statisticsVisible)
            fireOnOffEvent(VxDataCollection::ACT_SCENARIO_STATISTICS, true, VxDataCollection::SOURCE_FIRST_CONNECTION);
    });
}

// --- switches ---

void VxScenario::setStatisticsVisible(bool visible)
{
    if (visible == m_statisticsVisible)
        return;
    qInfo().noquote() << "[VxScenario] set statistics visible:" << XS::formatBool(visible);
    m_statisticsVisible = visible;
    setModuleSetting(StatisticsVisibleKey, visible);
    Q_EMIT statisticsVisibleChanged();
    fireOnOffEvent(VxDataCollection::ACT_SCENARIO_STATISTICS, visible, VxDataCollection::SOURCE_USER);
}


// --- recording ---

template<typename AddToDay>
void VxScenario::splitAtMidnights(const QDateTime &from, const QDateTime &to, AddToDay addToDay)
{
    if (!from.isValid() || !to.isValid() || to <= from)
        return; // a clock set back adds nothing
    QDateTime start = from;
    while (start < to) {
        const QDate day = start.date();
        const QDateTime midnight = day.addDays(1).startOfDay();
        const QDateTime end = std::min(midnight, to);
        addToDay(day, int(start.secsTo(end)));
        start = end;
    }
}

void VxScenario::updateRecordedDurations()
{
    const QDateTime current = now();
    const int scenario = m_currentScenario;
    splitAtMidnights(m_lastRecordTime, current, [this, scenario](const QDate &day, int seconds) {
        VxDurationHash *&entry = m_recordedDurations[day];
        if (!entry)
            entry = new VxDurationHash(this);
        entry->add(scenario, seconds);
        if (!m_earliestChangedDay.isValid() || day < m_earliestChangedDay)
            m_earliestChangedDay = day;
        m_rangeRecordedValid = false;
    });
    if (m_lastRecordTime.isValid() && current < m_lastRecordTime)
        qWarning().noquote() << "[VxScenario] the clock went back from" << m_lastRecordTime.toString(Qt::ISODate)
                             << "to" << current.toString(Qt::ISODate) << "; nothing recorded";
    m_lastRecordTime = current;
    storeRecordedDurations();
}

QByteArray VxScenario::storedDayText(const QDate &day, const VxDurationHash &hash)
{
    // One member of the table as the whole object's compact text writes it: "day":{...}
    const QByteArray text =
        QJsonDocument(QJsonObject{{day.toString(DayFormat), hash.toJsonObject()}}).toJson(QJsonDocument::Compact);
    return text.mid(1, text.size() - 2);
}

void VxScenario::storeRecordedDurations()
{
    // Days are keyed "yyyy-MM-dd", so the table's order is the days' order and the text of the
    // days before the earliest changed one can be kept from the previous write.
    const bool keep = m_storedTextUntil.isValid()
                      && (!m_earliestChangedDay.isValid() || m_earliestChangedDay >= m_storedTextUntil);
    if (!keep) {
        m_storedTextBefore.clear();
        m_storedTextUntil = m_recordedDurations.isEmpty() ? QDate() : m_recordedDurations.firstKey();
    }
    const QDate lastDay = m_recordedDurations.isEmpty() ? QDate() : m_recordedDurations.lastKey();
    QByteArray tail;
    for (auto it = m_recordedDurations.lowerBound(m_storedTextUntil); it != m_recordedDurations.cend(); ++it) {
        QByteArray &target = it.key() < lastDay ? m_storedTextBefore : tail;
        if (!target.isEmpty())
            target += ',';
        target += storedDayText(it.key(), *it.value());
    }
    if (lastDay.isValid())
        m_storedTextUntil = lastDay;
    m_earliestChangedDay = QDate();
    QByteArray text = "{" + m_storedTextBefore;
    if (!m_storedTextBefore.isEmpty() && !tail.isEmpty())
        text += ',';
    text += tail + "}";
    setModuleSetting(RecordedDurationsKey, QString::fromUtf8(text));
}

QJsonObject VxScenario::storedTable()
{
    if (!hasModuleSetting(RecordedDurationsKey))
        return {};
    const QVariant stored = moduleSetting(RecordedDurationsKey);
    if (stored.typeId() == QMetaType::QVariantMap)
        return QJsonObject::fromVariantMap(stored.toMap());
    const QByteArray text = stored.toString().toUtf8();
    QString problem;
    QJsonObject table;
    if (text.size() > MaxStoredTableBytes) {
        problem = QStringLiteral("is larger than %1 bytes").arg(MaxStoredTableBytes);
    } else {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(text, &error);
        if (!document.isObject())
            problem = QStringLiteral("is no JSON object (%1)").arg(error.errorString());
        else
            table = document.object();
    }
    if (!problem.isEmpty()) {
        qWarning().noquote() << "[VxScenario] the stored day table" << problem << "; kept aside under"
                             << UnreadableDurationsKey << "and started anew";
        setModuleSetting(UnreadableDurationsKey, stored);
    }
    return table;
}

void VxScenario::loadRecordedDurations()
{
    qDeleteAll(m_recordedDurations);
    m_recordedDurations.clear();
    m_storedTextBefore.clear();
    m_storedTextUntil = QDate();
    m_earliestChangedDay = QDate();
    m_rangeRecordedValid = false;
    const QJsonObject table = storedTable();
    for (auto it = table.constBegin(); it != table.constEnd(); ++it) {
        const QDate day = QDate::fromString(it.key(), DayFormat);
        if (!day.isValid()) {
            qWarning().noquote() << "[VxScenario] stored day" << it.key() << "is no date; dropped";
            continue;
        }
        if (!it.value().isObject()) {
            qWarning().noquote() << "[VxScenario] stored day" << it.key() << "holds no seconds; dropped";
            continue;
        }
        m_recordedDurations.insert(day, VxDurationHash::fromJsonObject(it.value().toObject(), this));
    }
}

// --- totals and range ---

void VxScenario::updateDurations()
{
    const QDateTime current = now();
    const QDate today = current.date();
    if (m_durationType == DurationAll && m_endDate != today && m_startDate.isValid())
        updateEndDate(); // "all" always runs to today
    m_durations->clear();
    if (m_startDate.isValid() && m_endDate.isValid()) {
        if (!m_rangeRecordedValid || m_rangeRecordedStart != m_startDate || m_rangeRecordedEnd != m_endDate) {
            VxDurationHash sum;
            for (auto it = m_recordedDurations.lowerBound(m_startDate);
                 it != m_recordedDurations.cend() && it.key() <= m_endDate; ++it)
                sum.addAll(*it.value());
            m_rangeRecorded = sum.seconds();
            m_rangeRecordedStart = m_startDate;
            m_rangeRecordedEnd = m_endDate;
            m_rangeRecordedValid = true;
        }
        for (auto it = m_rangeRecorded.cbegin(); it != m_rangeRecorded.cend(); ++it)
            m_durations->add(it.key(), it.value());
        const int scenario = m_currentScenario;
        splitAtMidnights(m_lastRecordTime, current, [this, scenario](const QDate &day, int seconds) {
            if (day >= m_startDate && day <= m_endDate)
                m_durations->add(scenario, seconds);
        });
    }
    // Midnight may have passed since the end was set: the next range can have begun.
    setNextDurationEnabled(m_endDate.isValid() && m_endDate < today);
    Q_EMIT durationsChanged();
}

QDate VxScenario::firstDateOfWeek(const QDate &date)
{
    const int firstDay = int(QLocale().firstDayOfWeek());
    return date.addDays(-((date.dayOfWeek() - firstDay + 7) % 7));
}

int VxScenario::weekNumberInMonth(const QDate &date) const
{
    if (!date.isValid())
        return 0;
    const QDate first(date.year(), date.month(), 1);
    const int firstDay = int(QLocale().firstDayOfWeek());
    const int leadingDays = (first.dayOfWeek() - firstDay + 7) % 7; // days of the 1st's week before it
    return (leadingDays + date.day() - 1) / 7 + 1;
}

void VxScenario::resetStartDate()
{
    const QDate today = now().date();
    QDate candidate;
    switch (m_durationType) {
    case DurationAll:
        candidate = m_firstRecordDate;
        break;
    case DurationYearly:
        candidate = QDate(today.year(), 1, 1);
        break;
    case DurationMonthly:
        candidate = QDate(today.year(), today.month(), 1);
        break;
    case DurationWeekly: {
        candidate = firstDateOfWeek(today);
        if (candidate.month() != today.month() || candidate.year() != today.year())
            candidate = QDate(today.year(), today.month(), 1);
        break;
    }
    }
    setStartDate(candidate.isValid() ? std::min(today, candidate) : today);
}

void VxScenario::setStartDate(const QDate &date)
{
    if (date == m_startDate)
        return;
    qInfo().noquote() << "[VxScenario] set start date:" << date.toString(Qt::ISODate);
    m_startDate = date;
    const bool previous = m_firstRecordDate.isValid() && m_firstRecordDate < m_startDate;
    if (previous != m_isPreviousDurationEnabled) {
        m_isPreviousDurationEnabled = previous;
        Q_EMIT isPreviousDurationEnabledChanged();
    }
    updateEndDate();
    updateDurations();
    Q_EMIT startDateChanged();
}

void VxScenario::updateEndDate()
{
    QDate end;
    switch (m_durationType) {
    case DurationWeekly: {
        const QDate lastOfWeek = firstDateOfWeek(m_startDate.addDays(7)).addDays(-1);
        end = lastOfWeek.month() == m_startDate.month() && lastOfWeek.year() == m_startDate.year()
                  ? lastOfWeek
                  : QDate(m_startDate.year(), m_startDate.month(), m_startDate.daysInMonth());
        break;
    }
    case DurationMonthly:
        end = m_startDate.addDays(m_startDate.daysInMonth() - 1);
        break;
    case DurationYearly:
        end = m_startDate.addDays(m_startDate.daysInYear() - 1);
        break;
    case DurationAll:
        end = now().date();
        break;
    }
    if (end == m_endDate)
        return;
    m_endDate = end;
    setNextDurationEnabled(m_endDate.isValid() && m_endDate < now().date());
}

void VxScenario::setNextDurationEnabled(bool enabled)
{
    if (enabled == m_isNextDurationEnabled)
        return;
    m_isNextDurationEnabled = enabled;
    Q_EMIT isNextDurationEnabledChanged();
}

void VxScenario::setDurationTypeValue(int type)
{
    if (!isEnumValue<DurationType>(type)) {
        qWarning().noquote() << "[VxScenario] durationType refused:" << type << "is no range kind";
        return;
    }
    if (type == int(m_durationType))
        return;
    qInfo().noquote() << "[VxScenario] set duration type:" << durationTypeText(type);
    m_durationType = DurationType(type);
    setModuleSetting(DurationTypeKey, type);
    resetStartDate();
    // The start may stay (1 January is also the 1st of a month): the end and totals follow the kind anyway.
    updateEndDate();
    updateDurations();
    Q_EMIT durationTypeChanged();
}

void VxScenario::gotoPreviousDuration()
{
    if (!m_isPreviousDurationEnabled)
        return;
    QDate start;
    switch (m_durationType) {
    case DurationWeekly:
        if (weekNumberInMonth(m_startDate) == 1) {
            start = firstDateOfWeek(m_startDate.addDays(-1));
        } else {
            start = firstDateOfWeek(m_startDate.addDays(-7));
            if (start.month() != m_startDate.month())
                start = QDate(m_startDate.year(), m_startDate.month(), 1);
        }
        break;
    case DurationMonthly:
        start = m_startDate.addMonths(-1);
        break;
    case DurationYearly:
        start = m_startDate.addYears(-1);
        break;
    case DurationAll:
        return;
    }
    setStartDate(start);
}

void VxScenario::gotoNextDuration()
{
    if (!m_isNextDurationEnabled)
        return;
    QDate start;
    switch (m_durationType) {
    case DurationWeekly:
        start = firstDateOfWeek(m_startDate.addDays(7));
        if (start.month() != m_startDate.month() && weekNumberInMonth(start) != 1)
            start = QDate(start.year(), start.month(), 1);
        break;
    case DurationMonthly:
        start = m_startDate.addMonths(1);
        break;
    case DurationYearly:
        start = m_startDate.addYears(1);
        break;
    case DurationAll:
        return;
    }
    setStartDate(start);
}

// --- start-up ---

int VxScenario::restoredChoice(const QString &key, int current, int minimum, int maximum) const
{
    const std::optional<int> stored = storedInt(key);
    if (!stored)
        return current;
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
    const std::optional<int> storedScenario = storedInt(CurrentScenarioKey);
    m_scenarioRestored = storedScenario && isScenario(*storedScenario);
    m_currentScenario = restoredChoice(CurrentScenarioKey, m_currentScenario, ScenarioWork, ScenarioGame);
    m_durationType = DurationType(restoredChoice(DurationTypeKey, int(m_durationType), DurationAll, DurationWeekly));
    if (const std::optional<bool> visible = storedBool(StatisticsVisibleKey))
        m_statisticsVisible = *visible;
    if (const std::optional<bool> active = storedBool(ScheduleActiveKey))
        m_scheduleActive = *active;
    loadSchedules();
    updateNextSchedule();
    loadRecordedDurations();
    m_firstRecordDate = m_recordedDurations.isEmpty() ? loaded.date() : m_recordedDurations.firstKey();
    m_lastRecordTime = loaded;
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
    int scenario = 0;
    bool restored = false;
    if (!runOnOwner([&] {
            scenario = m_currentScenario;
            restored = m_scenarioRestored;
        }))
        return;
    bool written = false;
    if (restored) {
        qInfo().noquote() << "[VxScenario] apply current scenario:" << scenarioText(scenario);
        written = setVCP(VcpScenario, scenario);
        if (!written)
            qWarning().noquote() << "[VxScenario] the monitor refused the stored scenario" << scenarioText(scenario);
    }
    runOnOwner([this, written] {
        qInfo().noquote() << "[VxScenario] apply duration type:" << durationTypeText(m_durationType);
        qInfo().noquote() << "[VxScenario] apply statistics visible:" << XS::formatBool(m_statisticsVisible);
        qInfo().noquote() << "[VxScenario] apply schedule active:" << XS::formatBool(m_scheduleActive);
        qInfo().noquote() << "[VxScenario] apply assistant state:" << XS::formatBool(m_assistantState);
        qInfo().noquote() << "[VxScenario] apply assistant app map:" << m_assistantAppMap;
        qInfo().noquote() << "[VxScenario] apply assistant browser maps:" << m_assistantBrowserMaps;
        qInfo().noquote() << "[VxScenario] apply assistant permitted browsers:" << m_assistantPermittedBrowsers;
        if (written)
            Q_EMIT currentScenarioChanged();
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
        fireOnOffEvent(VxDataCollection::ACT_SCENARIO_STATISTICS, m_statisticsVisible,
                       VxDataCollection::SOURCE_RESTORE);
    });
}

// --- stored JSON ---

void VxScenario::keepStoredAside(const QString &key)
{
    setModuleSetting(key + RefusedSuffix, moduleSetting(key));
}

QJsonValue VxScenario::storedJson(const QString &key)
{
    if (!hasModuleSetting(key))
        return QJsonValue(QJsonValue::Undefined);
    const QVariant stored = moduleSetting(key);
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
    if (!problem.isEmpty()) {
        qWarning().noquote() << "[VxScenario] the stored" << key << problem << "; kept aside under"
                             << key + RefusedSuffix;
        keepStoredAside(key);
    }
    return value;
}

// --- schedules ---

void VxScenario::loadSchedules()
{
    disconnect(m_schedules, nullptr, this, nullptr);
    for (VxScenarioSchedule *schedule : m_schedules->items()) {
        disconnect(schedule, nullptr, this, nullptr);
        disconnect(schedule->timePeriod(), nullptr, this, nullptr);
    }
    m_schedules->clear();

    const QJsonValue stored = storedJson(SchedulesKey);
    bool refused = !stored.isUndefined() && !stored.isArray();
    if (refused)
        qWarning().noquote() << "[VxScenario] the stored schedules are no list; none loaded";
    QList<VxScenarioSchedule *> loaded;
    const QJsonArray elements = stored.toArray();
    for (qsizetype index = 0; index < elements.size(); ++index) {
        const QJsonObject element = elements.at(index).toObject();
        const QJsonValue scenario = element.value(QLatin1String("scenario"));
        const QJsonValue period = element.value(QLatin1String("timePeriod"));
        if (!elements.at(index).isObject() || !isScenario(scenario.toInt(0)) || scenario.toDouble() != scenario.toInt()
            || !period.isObject()) {
            qWarning().noquote() << "[VxScenario] stored schedule" << index
                                 << "is no object with a scenario 1 to 3 and a period; dropped";
            refused = true;
            continue;
        }
        auto *schedule = new VxScenarioSchedule(VxTimePeriod::fromJsonObject(period.toObject()), this);
        schedule->setScenario(Scenario(scenario.toInt()));
        connectSchedule(schedule);
        loaded.append(schedule);
    }
    if (refused)
        keepStoredAside(SchedulesKey);
    m_schedules->appendAll(loaded);
    // Connected only now, so loading neither saves nor plans by itself.
    connect(m_schedules, &VxScenarioScheduleList::itemInserted, this, &VxScenario::onScheduleInserted);
    connect(m_schedules, &VxScenarioScheduleList::itemRemoved, this, &VxScenario::onScheduleRemoved);
}

void VxScenario::connectSchedule(VxScenarioSchedule *schedule)
{
    disconnect(schedule, nullptr, this, nullptr);
    disconnect(schedule->timePeriod(), nullptr, this, nullptr);
    connect(schedule, &VxScenarioSchedule::scenarioChanged, this, &VxScenario::saveSchedules);
    connect(schedule->timePeriod(), &VxTimePeriod::modified, this, &VxScenario::onPeriodModified);
}

void VxScenario::onPeriodModified()
{
    saveSchedules();
    updateNextSchedule();
}

void VxScenario::onScheduleInserted(VxScenarioSchedule *schedule)
{
    saveSchedules();
    updateNextSchedule();
    connectSchedule(schedule);
}

void VxScenario::onScheduleRemoved(VxScenarioSchedule *schedule)
{
    saveSchedules();
    updateNextSchedule();
    disconnect(schedule, nullptr, this, nullptr);
    disconnect(schedule->timePeriod(), nullptr, this, nullptr);
}

void VxScenario::saveSchedules()
{
    QJsonArray elements;
    for (const VxScenarioSchedule *schedule : m_schedules->items()) {
        elements.append(QJsonObject{{QStringLiteral("scenario"), int(schedule->scenario())},
                                    {QStringLiteral("timePeriod"), schedule->timePeriod()->toJsonObject()}});
    }
    setModuleSetting(SchedulesKey, QString::fromUtf8(QJsonDocument(elements).toJson(QJsonDocument::Compact)));
}

void VxScenario::setScheduleActive(bool active)
{
    if (active == m_scheduleActive)
        return;
    qInfo().noquote() << "[VxScenario] set schedule active:" << XS::formatBool(active);
    m_scheduleActive = active;
    setModuleSetting(ScheduleActiveKey, active);
    Q_EMIT scheduleActiveChanged();
    updateNextSchedule();
}

void VxScenario::updateNextSchedule()
{
    XDispatch *queue = monitorModel()->dispatch();
    if (!m_scheduleActive) {
        queue->remove(this, NextScheduleTask, false);
        queue->remove(this, RetriggerScheduleTask, false);
        return;
    }
    const QDateTime current = now();
    QDateTime next;
    int nextScenario = m_currentScenario;
    VxScenarioSchedule *ongoing = nullptr;
    for (VxScenarioSchedule *schedule : m_schedules->items()) {
        const VxTimePeriod *period = schedule->timePeriod();
        if (period->inPeriod(current))
            ongoing = schedule; // the last running one in the list wins
        const QDateTime checkTime = period->nextCheckTime(current);
        if (next.isValid() && period->inPeriod(next)) {
            nextScenario = schedule->scenario();
            continue;
        }
        // A period that never begins or ends has no say in when the next switch comes.
        if (!checkTime.isValid())
            continue;
        if (!next.isValid() || checkTime < next) {
            next = checkTime;
            nextScenario = period->inPeriod(checkTime) ? schedule->scenario() : ScenarioWork;
        }
    }
    if (ongoing) {
        const QPointer<VxScenarioSchedule> guarded(ongoing);
        queue->postUnique(this, RetriggerScheduleTask, [this, guarded] { runScheduleRetrigger(guarded); });
    } else {
        queue->remove(this, RetriggerScheduleTask, false);
    }
    if (next.isValid()) {
        queue->postUniqueAtTime(this, NextScheduleTask, next,
                                [this, nextScenario] { runScheduledSwitch(nextScenario); });
    } else {
        queue->remove(this, NextScheduleTask, false);
    }
}

void VxScenario::runScheduleRetrigger(const QPointer<VxScenarioSchedule> &schedule)
{
    runOnOwner([this, schedule] {
        if (!schedule)
            return; // removed since planning: the plan after its removal decides
        const int scenario = schedule->scenario();
        qInfo().noquote() << "[VxScenario] re-trigger ongoing schedule:" << scenarioText(scenario);
        setCurrentScenarioValue(scenario);
        Q_EMIT scenarioScheduled(Scenario(scenario));
    });
}

void VxScenario::runScheduledSwitch(int scenario)
{
    runOnOwner([this, scenario] {
        qInfo().noquote() << "[VxScenario] scenario switched by schedule:" << scenarioText(scenario);
        setCurrentScenarioValue(scenario);
        Q_EMIT scenarioScheduled(Scenario(scenario));
        updateNextSchedule();
    });
}

// --- assistant ---

namespace {

bool isWholeScenarioValue(const QJsonValue &value)
{
    return value.isDouble() && value.toDouble() == value.toInt() && value.toInt() >= VxScenario::ScenarioWork
           && value.toInt() <= VxScenario::ScenarioGame;
}

bool isStringArray(const QJsonValue &value)
{
    if (value.isUndefined())
        return true; // a rule may leave out keywords or addresses
    if (!value.isArray())
        return false;
    const QJsonArray array = value.toArray();
    return std::all_of(array.begin(), array.end(), [](const QJsonValue &entry) { return entry.isString(); });
}

/** The host an address names: its host when it has a scheme, else the text up to the first "/", "?" or ":". */
QString assistantHostOf(const QUrl &url)
{
    if (!url.scheme().isEmpty() && !url.host().isEmpty())
        return url.host(QUrl::FullyDecoded).toLower();
    const QString text = url.toString(QUrl::FullyDecoded);
    qsizetype end = text.size();
    for (QChar stop : {QLatin1Char('/'), QLatin1Char('?'), QLatin1Char(':')}) {
        const qsizetype at = text.indexOf(stop);
        if (at >= 0)
            end = std::min(end, at);
    }
    return text.left(end).toLower();
}

bool hostMatches(const QString &host, const QString &fragment)
{
    const QString domain = fragment.toLower();
    return !domain.isEmpty() && (host == domain || host.endsWith(QLatin1Char('.') + domain));
}

bool titleMatches(const QString &title, const QString &keyword)
{
    return !keyword.isEmpty() && title.contains(keyword, Qt::CaseInsensitive);
}

} // namespace

QJsonObject VxScenario::validAppMap(const QJsonObject &map, bool *refused)
{
    QJsonObject valid;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        if (it.key().isEmpty() || !isWholeScenarioValue(it.value())) {
            qWarning().noquote() << "[VxScenario] stored application" << it.key() << "maps to no scenario 1 to 3;"
                                 << "dropped";
            *refused = true;
            continue;
        }
        valid.insert(it.key(), it.value());
    }
    return valid;
}

QJsonObject VxScenario::validPageMap(const QString &browserId, const QJsonObject &pages, bool *refused)
{
    QJsonObject valid;
    for (auto it = pages.constBegin(); it != pages.constEnd(); ++it) {
        const QJsonObject rule = it.value().toObject();
        if (!it.value().isObject() || !isWholeScenarioValue(rule.value(QLatin1String("scenario")))
            || !isStringArray(rule.value(QLatin1String("keywords"))) || !isStringArray(rule.value(QLatin1String("urls")))) {
            qWarning().noquote() << "[VxScenario] stored page rule" << it.key() << "of" << browserId
                                 << "is no rule with a scenario 1 to 3 and lists of texts; dropped";
            *refused = true;
            continue;
        }
        valid.insert(it.key(), rule);
    }
    return valid;
}

QJsonObject VxScenario::validBrowserMaps(const QJsonObject &maps, bool *refused)
{
    QJsonObject valid;
    for (auto it = maps.constBegin(); it != maps.constEnd(); ++it) {
        if (!it.value().isObject()) {
            qWarning().noquote() << "[VxScenario] stored page rules of" << it.key() << "are no object; dropped";
            *refused = true;
            continue;
        }
        valid.insert(it.key(), validPageMap(it.key(), it.value().toObject(), refused));
    }
    return valid;
}

bool VxScenario::applicationModeOn() const
{
    // Absent (another package, or not built yet) reads as off.
    const QObject *applicationMode = monitorModel()->property("applicationMode").value<QObject *>();
    return applicationMode && applicationMode->property("state").toBool();
}

void VxScenario::loadAssistantSettings()
{
    m_assistantAcknowledged = storedBool(AssistantAcknowledgedKey).value_or(false);
    m_assistantState = storedBool(AssistantStateKey).value_or(false);
    if (m_assistantState && applicationModeOn()) {
        qWarning().noquote() << "[VxScenario] the colour mode per application is on: the assistant starts off";
        m_assistantState = false;
    }
    m_assistantPermittedBrowsers = moduleSetting(AssistantPermittedBrowsersKey).toStringList();
    VxPlatformNotifications *notifications = VxPlatformNotifications::instance();
    const bool ready = VxPlatformProgram::instance()->isAppListReady();

    const QJsonValue appMap = storedJson(AssistantAppMapKey);
    if (appMap.isObject()) {
        bool refused = false;
        m_assistantAppMap = validAppMap(appMap.toObject(), &refused);
        if (refused)
            keepStoredAside(AssistantAppMapKey);
    } else {
        if (!appMap.isUndefined()) {
            qWarning().noquote() << "[VxScenario] the stored application map is no object; using the defaults";
            keepStoredAside(AssistantAppMapKey);
        }
        if (ready)
            loadAssistantDefaultAppMap();
        else
            connect(notifications, &VxPlatformNotifications::appListInitialized, this,
                    &VxScenario::loadAssistantDefaultAppMap, Qt::SingleShotConnection);
    }

    const QJsonValue browserMaps = storedJson(AssistantBrowserMapsKey);
    const bool storedMaps = browserMaps.isObject();
    if (storedMaps) {
        bool refused = false;
        m_assistantBrowserMaps = validBrowserMaps(browserMaps.toObject(), &refused);
        if (refused)
            keepStoredAside(AssistantBrowserMapsKey);
    } else if (!browserMaps.isUndefined()) {
        qWarning().noquote() << "[VxScenario] the stored browser maps are no object; using the defaults";
        keepStoredAside(AssistantBrowserMapsKey);
    }
    // The default browsers need the installed applications: read them once the list is complete.
    if (ready) {
        loadDefaultBrowserPages();
        if (!storedMaps)
            loadAssistantDefaultBrowserMaps();
    } else {
        connect(notifications, &VxPlatformNotifications::appListInitialized, this,
                storedMaps ? std::function<void()>([this] { loadDefaultBrowserPages(); })
                           : std::function<void()>([this] {
                                 loadDefaultBrowserPages();
                                 loadAssistantDefaultBrowserMaps();
                             }),
                Qt::SingleShotConnection);
    }
}

void VxScenario::loadAssistantDefaultAppMap()
{
    const QJsonObject file =
        XS::loadJsonValue(QStringLiteral(":/%1/defaultApps.json").arg(VxUtils::packageName(this))).toObject();
    if (file.isEmpty()) {
        qWarning() << "[VxScenario] Failed to load defaultApps.json";
        return;
    }
    VxPlatformProgram *program = VxPlatformProgram::instance();
    const QJsonObject applications = file.value(QLatin1String("appNameToBundle")).toObject();
    for (auto it = applications.constBegin(); it != applications.constEnd(); ++it) {
        const QJsonObject application = it.value().toObject();
        const QJsonValue scenario = application.value(QLatin1String("scenario"));
        if (!scenario.isDouble())
            continue;
        for (const QJsonValue &id : application.value(QLatin1String("macos")).toArray()) {
            const QString identifier = id.toString();
            if (!identifier.isEmpty() && program->isAppInstalled(identifier))
                m_assistantAppMap.insert(identifier, scenario.toInt());
        }
    }
}

void VxScenario::loadDefaultBrowserPages()
{
    const QJsonObject file =
        XS::loadJsonValue(QStringLiteral(":/%1/defaultBrowserPage.json").arg(VxUtils::packageName(this))).toObject();
    if (file.isEmpty()) {
        qWarning() << "[VxScenario] Failed to load defaultBrowserPage.json";
        return;
    }
    VxPlatformProgram *program = VxPlatformProgram::instance();
    QStringList browsers;
    for (const QJsonValue &id : file.value(QLatin1String("defaultBrowsersMacOS")).toArray()) {
        const QString identifier = id.toString();
        if (!identifier.isEmpty() && program->isAppInstalled(identifier) && !browsers.contains(identifier))
            browsers.append(identifier);
    }
    m_assistantDefaultBrowsers = browsers;
    m_assistantDefaultBrowserMap = file.value(QLatin1String("defaultBrowserPages")).toObject();
    Q_EMIT assistantDefaultBrowsersChanged();
}

void VxScenario::loadAssistantDefaultBrowserMaps()
{
    VxPlatformProgram *program = VxPlatformProgram::instance();
    QJsonObject maps;
    for (const QString &browser : std::as_const(m_assistantPermittedBrowsers)) {
        if (!program->isAppInstalled(browser))
            continue;
        // The user's own rules of a browser that stays permitted are kept.
        const QJsonValue own = m_assistantBrowserMaps.value(browser);
        maps.insert(browser, own.isObject() ? own : QJsonValue(m_assistantDefaultBrowserMap));
    }
    if (maps == m_assistantBrowserMaps)
        return;
    m_assistantBrowserMaps = maps;
    Q_EMIT assistantBrowserMapsChanged();
}

void VxScenario::setAssistantAcknowledged(bool acknowledged)
{
    if (acknowledged == m_assistantAcknowledged)
        return;
    qInfo().noquote() << "[VxScenario] set assistant acknowledged:" << XS::formatBool(acknowledged);
    m_assistantAcknowledged = acknowledged;
    setModuleSetting(AssistantAcknowledgedKey, acknowledged);
    Q_EMIT assistantAcknowledgedChanged();
}

void VxScenario::setAssistantState(bool state)
{
    if (state == m_assistantState)
        return;
    if (state && applicationModeOn()) {
        qWarning().noquote() << "[VxScenario] assistant state refused: the colour mode per application is on";
        return;
    }
    qInfo().noquote() << "[VxScenario] set assistant state:" << XS::formatBool(state);
    m_assistantState = state;
    setModuleSetting(AssistantStateKey, state);
    Q_EMIT assistantStateChanged();
}

void VxScenario::setAssistantAppMap(const QJsonObject &map)
{
    if (map == m_assistantAppMap)
        return;
    qInfo().noquote() << "[VxScenario] set assistant app map:" << map;
    m_assistantAppMap = map;
    setModuleSetting(AssistantAppMapKey, QString::fromUtf8(QJsonDocument(map).toJson(QJsonDocument::Compact)));
    Q_EMIT assistantAppMapChanged();
}

void VxScenario::setAssistantBrowserMaps(const QJsonObject &maps)
{
    if (maps == m_assistantBrowserMaps)
        return;
    qInfo().noquote() << "[VxScenario] set assistant browser maps:" << maps;
    m_assistantBrowserMaps = maps;
    setModuleSetting(AssistantBrowserMapsKey, QString::fromUtf8(QJsonDocument(maps).toJson(QJsonDocument::Compact)));
    Q_EMIT assistantBrowserMapsChanged();
}

void VxScenario::setAssistantPermittedBrowsers(const QStringList &browsers)
{
    if (browsers == m_assistantPermittedBrowsers)
        return;
    VxPlatformProgram *program = VxPlatformProgram::instance();
    QStringList permitted;
    for (const QString &browser : browsers) {
        if (program->grantBrowserPermission(browser))
            permitted.append(browser);
    }
    qInfo().noquote() << "[VxScenario] set assistant permitted browsers:" << permitted;
    m_assistantPermittedBrowsers = permitted;
    setModuleSetting(AssistantPermittedBrowsersKey, permitted);
    Q_EMIT assistantPermittedBrowsersChanged();
    loadAssistantDefaultBrowserMaps();
}

void VxScenario::switchByAssistant(int scenario)
{
    if (!isScenario(scenario)) {
        qWarning().noquote() << QStringLiteral("[VxScenario] the assistant's map names scenario %1, which is none;"
                                               " nothing switched")
                                    .arg(scenario);
        return;
    }
    if (scenario == m_currentScenario)
        return;
    setCurrentScenarioValue(scenario);
    Q_EMIT assistantScenarioSwitched(Scenario(scenario));
}

void VxScenario::onActiveAppChanged(NSRunningApplication *application)
{
    if (!m_assistantState)
        return;
    VxPlatformProgram *program = VxPlatformProgram::instance();
    const QString id = program->appId(application);
    if (m_assistantAppMap.contains(id)) {
        const int scenario = m_assistantAppMap.value(id).toInt(0);
        qInfo().noquote() << "[VxScenario] assistant app mode:" << id << scenario;
        switchByAssistant(scenario);
    } else if (m_assistantPermittedBrowsers.contains(id)) {
        program->listenActiveBrowserFocusTab(id);
        const VxPlatformProgram::BrowserTab tab = program->browserFocusTabInfo(application);
        checkAssistantBrowserMode(id, tab.title, tab.url);
    }
}

void VxScenario::onActiveBrowserPageChanged(NSRunningApplication *application, const QUrl &url, const QString &title)
{
    if (!m_assistantState)
        return;
    checkAssistantBrowserMode(VxPlatformProgram::instance()->appId(application), title, url);
}

void VxScenario::checkAssistantBrowserMode(const QString &browserId, const QString &title, const QUrl &url)
{
    const QJsonObject pages = m_assistantBrowserMaps.value(browserId).toObject();
    const QString host = assistantHostOf(url);
    for (auto it = pages.constBegin(); it != pages.constEnd(); ++it) {
        const QJsonObject rule = it.value().toObject();
        const QJsonArray urls = rule.value(QLatin1String("urls")).toArray();
        const QJsonArray keywords = rule.value(QLatin1String("keywords")).toArray();
        const bool matches =
            std::any_of(urls.begin(), urls.end(), [&host](const QJsonValue &v) { return hostMatches(host, v.toString()); })
            || std::any_of(keywords.begin(), keywords.end(),
                           [&title](const QJsonValue &v) { return titleMatches(title, v.toString()); });
        if (!matches)
            continue;
        const int scenario = rule.value(QLatin1String("scenario")).toInt(0);
        qInfo().noquote() << "[VxScenario] assistant browser mode:" << browserId << it.key() << scenario;
        switchByAssistant(scenario);
        return;
    }
}
