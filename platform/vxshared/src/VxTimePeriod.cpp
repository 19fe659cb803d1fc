/*
 * Keeps a daily time span that recurs on chosen weekdays, and answers whether a moment lies in it
 * and when that answer may next change. Times and days come in from JSON or through modify(); both
 * pass the days through normalisedDays(), so the list they store is sorted and free of duplicates.
 * occurrenceOn() turns the stored times into real local date-times for one day, and inPeriod() and
 * nextCheckTime() both build on it.
 */
#include "VxTimePeriod.h"

#include <XWallTime.h>

#include <QJsonArray>
#include <QtDebug>

#include <algorithm>

namespace {

const QString TimePeriodTimeFormat = QStringLiteral("hh:mm");

QTime timePeriodTimeOf(const QJsonValue &value)
{
    return value.isString() ? QTime::fromString(value.toString(), TimePeriodTimeFormat) : QTime();
}

} // namespace

VxTimePeriod::VxTimePeriod(QObject *parent)
    : QObject(parent)
{
}

// The stored form is taken whole or not at all: one bad day, such as 8 or 2.5, or one unreadable
// time leaves the returned period as constructed. The result is never null, and `parent` owns it
// if given.
VxTimePeriod *VxTimePeriod::fromJsonObject(const QJsonObject &object, QObject *parent)
{
    auto *period = new VxTimePeriod(parent);
    const QTime start = timePeriodTimeOf(object.value(QLatin1String("startTime")));
    const QTime end = timePeriodTimeOf(object.value(QLatin1String("endTime")));
    const QJsonValue daysValue = object.value(QLatin1String("days"));
    QList<int> days;
    bool daysValid = daysValue.isArray();
    for (const QJsonValue &day : daysValue.toArray()) {
        const int number = day.toInt(0);
        if (!day.isDouble() || number < 1 || number > 7 || day.toDouble() != number)
            daysValid = false;
        days.append(number);
    }
    if (!start.isValid() || !end.isValid() || !daysValid) {
        qWarning().noquote() << "[VxTimePeriod] stored period" << object << "is not \"hh:mm\" times with days 1 to 7;"
                             << "using an empty period";
        return period;
    }
    period->m_startTime = start;
    period->m_endTime = end;
    period->m_days = normalisedDays(days);
    return period;
}

QJsonObject VxTimePeriod::toJsonObject() const
{
    QJsonArray days;
    for (int day : m_days)
        days.append(day);
    return {{QStringLiteral("startTime"), m_startTime.toString(TimePeriodTimeFormat)},
            {QStringLiteral("endTime"), m_endTime.toString(TimePeriodTimeFormat)},
            {QStringLiteral("days"), days}};
}

// Gives the occurrence that starts on `day`, or a pair of invalid date-times when there is none.
// An end earlier than the start belongs to the next day: 22:00 to 06:00 on a Monday ends on
// Tuesday at 06:00. Equal times give no occurrence.
QPair<QDateTime, QDateTime> VxTimePeriod::occurrenceOn(const QDate &day) const
{
    if (!m_days.contains(day.dayOfWeek()))
        return {};
    const QDate endDay = m_endTime < m_startTime ? day.addDays(1) : day;
    // A time the clock skips moves to the end of the gap; a repeated one counts once, the first time.
    const QDateTime start = XWallTime::localDateTime(day, m_startTime);
    const QDateTime end = XWallTime::localDateTime(endDay, m_endTime);
    if (start >= end)
        return {}; // the whole period fell into a gap: that day it does not happen
    return {start, end};
}

bool VxTimePeriod::inPeriod(const QDateTime &time) const
{
    if (!time.isValid() || isEmpty())
        return false;
    // Only the day itself and, for a period past midnight, the day before can hold the time.
    const QDate date = time.toLocalTime().date(); // days are local, whatever the time's spec
    for (const QDate &day : {date.addDays(-1), date}) {
        const auto [start, end] = occurrenceOn(day);
        // The end is exclusive: 22:00 to 06:00 holds 22:00 but not 06:00.
        if (start.isValid() && start <= time && time < end)
            return true;
    }
    return false;
}

QDateTime VxTimePeriod::nextCheckTime(const QDateTime &time) const
{
    if (!time.isValid() || isEmpty())
        return {};
    QDateTime next;
    // A week and a day ahead always holds a start after `time` for any chosen day.
    const QDate date = time.toLocalTime().date();
    // Offset -1 catches a period still running from yesterday: with Monday 22:00 to 06:00, asked
    // on Tuesday at 01:00, it yields the end at 06:00 that day. Offset 7 reaches the same weekday
    // again once today's occurrence is over.
    for (int offset = -1; offset <= 8; ++offset) {
        const auto [start, end] = occurrenceOn(date.addDays(offset));
        for (const QDateTime &candidate : {start, end}) {
            if (candidate.isValid() && candidate > time && (!next.isValid() || candidate < next))
                next = candidate;
        }
    }
    return next;
}

QList<int> VxTimePeriod::normalisedDays(const QList<int> &days)
{
    QList<int> result;
    for (int day : days) {
        if (day < 1 || day > 7) {
            qWarning().noquote() << "[VxTimePeriod] day" << day << "is no weekday (1 to 7); dropped";
            continue;
        }
        if (!result.contains(day))
            result.append(day);
    }
    std::sort(result.begin(), result.end());
    return result;
}

void VxTimePeriod::modify(const QTime &startTime, const QTime &endTime, const QList<int> &days)
{
    if (!startTime.isValid() || !endTime.isValid()) {
        qWarning().noquote() << "[VxTimePeriod] refused times" << startTime << "to" << endTime;
        return;
    }
    // Whole minutes, as the stored form keeps them.
    const QTime start(startTime.hour(), startTime.minute());
    const QTime end(endTime.hour(), endTime.minute());
    const QList<int> chosen = normalisedDays(days);
    // Compared after normalising, so days {5, 1, 5} against a stored {1, 5} emit nothing.
    if (start == m_startTime && end == m_endTime && chosen == m_days)
        return;
    m_startTime = start;
    m_endTime = end;
    m_days = chosen;
    Q_EMIT modified();
}

#include "moc_VxTimePeriod.cpp"
