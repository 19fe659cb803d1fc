/*
 * Counts the seconds spent in each scenario by calendar day and sums them over a chosen range.
 * updateRecordedDurations adds the time since the last record to the day table and stores it;
 * updateDurations sums the range and adds the time not yet recorded without storing it. Both cut
 * time at midnight through splitAtMidnights. The text of earlier days and the last range sum are
 * kept for reuse, so code that changes the table must also mark those as out of date.
 */
#include "VxScenario.h"

#include "VxDurationHash.h"

#include <XClock.h>

#include <QJsonDocument>
#include <QLocale>
#include <QtDebug>

#include <algorithm>

namespace {

const QString RecordedDurationsKey = QStringLiteral("recordedDurations");
// Where a stored day table that cannot be read is kept, so the next write does not lose it.
const QString UnreadableDurationsKey = QStringLiteral("recordedDurationsUnreadable");
const QString DayFormat = QStringLiteral("yyyy-MM-dd");

} // namespace

// --- recording ---

template<typename AddToDay>
void VxScenario::splitAtMidnights(const QDateTime &from, const QDateTime &to, AddToDay addToDay)
{
    // An empty or reversed span adds nothing. A span from 23:59:30 to 00:00:45 calls addToDay
    // twice, with 30 for the first day and 45 for the second.
    if (!from.isValid() || !to.isValid() || to <= from)
        return;
    QDateTime start = from;
    while (start < to) {
        const QDate day = start.date();
        // startOfDay() gives the first moment that exists on that day, which is not 00:00 where a
        // clock change skips midnight.
        const QDateTime midnight = day.addDays(1).startOfDay();
        const QDateTime end = std::min(midnight, to);
        addToDay(day, int(start.secsTo(end)));
        start = end;
    }
}

// Derives the start from the time elapsed on XClock instead of a stored date and time. With the
// last record at 90000 and XClock at 150000, it is 60 seconds before current. A negative record
// time means none was made yet and gives an empty span, as does a reading below the last record.
QDateTime VxScenario::unrecordedSince(const QDateTime &current) const
{
    if (m_lastRecordMs < 0)
        return current;
    return current.addMSecs(-std::max<std::int64_t>(0, XClock::now() - m_lastRecordMs));
}

void VxScenario::updateRecordedDurations()
{
    const QDateTime current = now();
    // All the open time is credited to the current scenario, so it has to be recorded before
    // m_currentScenario takes a new value.
    const int scenario = m_currentScenario;
    splitAtMidnights(unrecordedSince(current), current, [this, scenario](const QDate &day, int seconds) {
        // For a new day operator[] inserts a null pointer; entry is a reference to it, so the
        // assignment below fills the table itself.
        VxDurationHash *&entry = m_recordedDurations[day];
        if (!entry)
            entry = new VxDurationHash(this);
        entry->add(scenario, seconds);
        // Tells storeRecordedDurations how far back its kept text is out of date.
        if (!m_earliestChangedDay.isValid() || day < m_earliestChangedDay)
            m_earliestChangedDay = day;
        m_rangeRecordedValid = false;
    });
    // Must follow the split: set earlier, it would leave no open time to record.
    m_lastRecordMs = XClock::now();
    storeRecordedDurations();
}

QByteArray VxScenario::storedDayText(const QDate &day, const VxDurationHash &hash)
{
    // One member of the table as the whole object's compact text writes it: "day":{...}
    const QByteArray text =
        QJsonDocument(QJsonObject{{day.toString(DayFormat), hash.toJsonObject()}}).toJson(QJsonDocument::Compact);
    return text.mid(1, text.size() - 2);
}

// Writes a prefix kept between calls plus the text of the last day, which is made anew. With days
// 1 to 3 stored, the prefix holds 1 and 2 and m_storedTextUntil is 3. Once day 4 has an entry, the
// loop starts at 3, moves it into the prefix and leaves 4 as the tail.
void VxScenario::storeRecordedDurations()
{
    // Days are keyed "yyyy-MM-dd", so the table's order is the days' order and the text of the
    // days before the earliest changed one can be kept from the previous write.
    const bool keep =
        m_storedTextUntil.isValid() && (!m_earliestChangedDay.isValid() || m_earliestChangedDay >= m_storedTextUntil);
    // A change to a day inside the prefix, as after the clock was set back, means building the
    // text again from the first day.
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
    // A table of one day has no prefix and needs no comma; an empty table gives "{}".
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
    // Tested before parsing, so text over the limit never reaches the JSON parser.
    if (text.size() > MaxStoredTableBytes) {
        problem = QStringLiteral("is larger than %1 bytes").arg(MaxStoredTableBytes);
    } else {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(text, &error);
        // A failed parse gives a null document, so this one test catches broken text as well as
        // valid JSON of another kind, such as a list.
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
    // Clearing the map frees only the pointers; the hashes would otherwise live on as children of
    // this object.
    qDeleteAll(m_recordedDurations);
    m_recordedDurations.clear();
    // The kept text and range sum describe the old table. Left in place, they would bring its days
    // into the next write and its seconds into the totals.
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
        // Only a new range or a changed table needs the sum over the days again; otherwise just
        // the open time below differs between calls.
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
        // The open time is added on top of the recorded sum at each call, and m_durations was
        // cleared above, so it is not counted twice.
        splitAtMidnights(unrecordedSince(current), current, [this, scenario](const QDate &day, int seconds) {
            // If the range ended yesterday and the open time runs from 23:59:30 to 00:00:45, only
            // the first 30 seconds count.
            if (day >= m_startDate && day <= m_endDate)
                m_durations->add(scenario, seconds);
        });
    }
    // Midnight may have passed since the end was set: the next range can have begun.
    setNextDurationEnabled(m_endDate.isValid() && m_endDate < today);
    Q_EMIT durationsChanged();
}

// Adding 7 keeps the remainder from going negative. With weeks from Sunday (7) and a Wednesday
// (3), (3 - 7 + 7) % 7 goes 3 days back to Sunday.
QDate VxScenario::firstDateOfWeek(const QDate &date)
{
    const int firstDay = int(QLocale().firstDayOfWeek());
    return date.addDays(-((date.dayOfWeek() - firstDay + 7) % 7));
}

// If weeks begin on Monday and the 1st is a Wednesday, leadingDays is 2: the 5th gives (2 + 5 - 1)
// / 7 + 1 = 1 and the 6th gives 2. An invalid date gives 0.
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
        // Weekly ranges do not cross a month's border: a week begun in the previous month starts
        // at the 1st here.
        if (candidate.month() != today.month() || candidate.year() != today.year())
            candidate = QDate(today.year(), today.month(), 1);
        break;
    }
    }
    // Without a first record the range starts today, and a first record dated after today is held
    // to today.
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
    // The end depends on the start and the totals on both, so this order matters; startDateChanged
    // comes last, when its slots find all three up to date.
    updateEndDate();
    updateDurations();
    Q_EMIT startDateChanged();
}

void VxScenario::updateEndDate()
{
    QDate end;
    switch (m_durationType) {
    case DurationWeekly: {
        // The day before the next week's first is this week's last, even when the start was moved
        // to the 1st in mid-week. If it falls in the next month, the range ends with the month.
        const QDate lastOfWeek = firstDateOfWeek(m_startDate.addDays(7)).addDays(-1);
        end = lastOfWeek.month() == m_startDate.month() && lastOfWeek.year() == m_startDate.year()
                  ? lastOfWeek
                  : QDate(m_startDate.year(), m_startDate.month(), m_startDate.daysInMonth());
        break;
    }
    case DurationMonthly:
        // Reaches the month's last day only from its 1st, where resetStartDate and the two goto
        // methods put the start; the yearly case needs 1 January in the same way.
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

// Both updateEndDate and updateDurations call this, so the comparison keeps one change from being
// signalled twice.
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
        // The day before the first range of a month lies in the previous month, and its week is
        // the range wanted. With weeks from Monday and the 1st on a Wednesday, that is the Monday
        // two days earlier.
        if (weekNumberInMonth(m_startDate) == 1) {
            start = firstDateOfWeek(m_startDate.addDays(-1));
        } else {
            start = firstDateOfWeek(m_startDate.addDays(-7));
            // From the second week, seven days back can lead into the previous month; the first
            // range of this month then starts at its 1st.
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
        // A week that begins in the new month but is not its first has skipped days. From Monday
        // the 29th of a 30-day month the step lands on Monday the 6th, week 2, so the range starts
        // at the 1st instead.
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
