#include "VxScenario.h"

#include "VxDurationHash.h"

#include <VxDataCollection.h>
#include <VxMonitorModel.h>
#include <VxSyncTasks.h>
#include <XClock.h>
#include <XEnvironment.h>
#include <XS.h>

#include <QCoreApplication>
#include <QJsonDocument>
#include <QLocale>
#include <QMap>
#include <QtDebug>

namespace {

constexpr quint8 VcpScenario = 0x61;
const QString AssistantStateKey = QStringLiteral("Assistant/state");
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
{
    m_assistantEnabled = XEnvironment::varDeviceChoice(QStringLiteral("using.scenario-assistant"));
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
    auto *tasks = new VxSyncTasks(QStringLiteral("VxScenario"), this);
    tasks->addTask([this] { syncScenario(); });
    return tasks;
}

void VxScenario::syncScenario()
{
    qInfo().noquote() << "[VxScenario] sync:" << monitorModel()->modelName();
    int value = 0;
    const bool read = getVCP(VcpScenario, value);
    if (read && !isScenario(value))
        qWarning().noquote() << "[VxScenario] the monitor reports scenario" << value << "; keeping the current one";
    const bool known = read && isScenario(value);
    const bool firstConnection = monitorModel()->isFirstTimeConnected();
    // The totals run every sync, so the live time on the statistics page moves on.
    runOnOwner([this, known, value, firstConnection] {
        if (known && value != m_currentScenario) {
            qInfo().noquote() << "[VxScenario] sync scenario changed:" << scenarioText(value);
            adoptScenario(value);
        } else {
            updateDurations();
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

void VxScenario::setAssistantState(bool state)
{
    if (state == m_assistantState)
        return;
    qInfo().noquote() << "[VxScenario] set assistant state:" << XS::formatBool(state);
    m_assistantState = state;
    setModuleSetting(AssistantStateKey, state);
    Q_EMIT assistantStateChanged();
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
    loadRecordedDurations();
    m_firstRecordDate = m_recordedDurations.isEmpty() ? loaded.date() : m_recordedDurations.firstKey();
    m_lastRecordTime = loaded;
    resetStartDate();
    updateEndDate();
    updateDurations();
    const bool assistant = moduleSetting(AssistantStateKey, false).toBool();
    if (assistant != m_assistantState) {
        m_assistantState = assistant;
        Q_EMIT assistantStateChanged();
    }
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
        qInfo().noquote() << "[VxScenario] apply assistant state:" << XS::formatBool(m_assistantState);
        if (written)
            Q_EMIT currentScenarioChanged();
        Q_EMIT durationTypeChanged();
        Q_EMIT startDateChanged();
        Q_EMIT isPreviousDurationEnabledChanged();
        Q_EMIT isNextDurationEnabledChanged();
        Q_EMIT statisticsVisibleChanged();
        Q_EMIT assistantStateChanged();
        fireOnOffEvent(VxDataCollection::ACT_SCENARIO_STATISTICS, m_statisticsVisible,
                       VxDataCollection::SOURCE_RESTORE);
    });
}
