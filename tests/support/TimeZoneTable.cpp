/*
 * Supplies clock changes as test data, reading them from Qt's zone transitions, and switches the
 * process between zones through TZ. instantOf() converts through local time, so the change's zone
 * must be in force, normally by a TimeZoneScope, when it is called.
 */
#include "TimeZoneTable.h"

#include <QTest>
#include <QTimeZone>

#include <time.h>

// In Berlin on 30 March 2025 the clock skips 02:00 to 03:00, so 02:30 gives the instant of 03:00.
// On 26 October that hour repeats: 02:30 minus the earlier offset of 7200 seconds is 00:30 UTC,
// the first occurrence. The end is exclusive, so 03:00 is an ordinary reading on both days.
QDateTime ClockChange::instantOf(const QDateTime &reading) const
{
    if (isValid()) {
        const QDateTime first = firstReading();
        const QDateTime pastLast = first.addSecs(lengthSecs());
        if (first <= reading && reading < pastLast) {
            if (isGap())
                return atUtc.toLocalTime();
            return QDateTime::fromMSecsSinceEpoch(reading.toMSecsSinceEpoch() - qint64(before) * 1000, Qt::LocalTime);
        }
    }
    // Takes the same date and clock time as local time, dropping the reading's UTC spec.
    return QDateTime(reading.date(), reading.time());
}

QList<QByteArray> TimeZoneTable::zones()
{
    return {"UTC",
            "Europe/Berlin",
            "America/Havana",
            "America/Santiago",
            "Australia/Lord_Howe",
            "Asia/Kathmandu",
            "Pacific/Kiritimati"};
}

ClockChange TimeZoneTable::firstChange(const QByteArray &zone, int year, bool gap)
{
    const QTimeZone timeZone(zone);
    const QDateTime from(QDate(year, 1, 1), QTime(0, 0), Qt::UTC);
    const QDateTime to(QDate(year + 1, 1, 1), QTime(0, 0), Qt::UTC);
    for (const QTimeZone::OffsetData &transition : timeZone.transitions(from, to)) {
        ClockChange change;
        change.atUtc = transition.atUtc.toUTC();
        // One second before the transition the old offset still applies.
        change.before = timeZone.offsetFromUtc(change.atUtc.addSecs(-1));
        change.after = transition.offsetFromUtc;
        // A transition may leave the total offset unchanged; it moves no clock reading and is
        // passed over.
        if (change.before != change.after && change.isGap() == gap)
            return change;
    }
    return {};
}

void TimeZoneTable::addRows(const QStringList &variants)
{
    constexpr int Year = 2025;
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<ClockChange>("change");
    if (!variants.isEmpty())
        QTest::addColumn<QString>("variant");
    const auto addRow = [&variants](const QByteArray &name, const QByteArray &zone, const ClockChange &change) {
        if (variants.isEmpty()) {
            QTest::newRow(name.constData()) << zone << change;
            return;
        }
        for (const QString &variant : variants)
            QTest::newRow((name + ' ' + variant.toLatin1()).constData()) << zone << change << variant;
    };
    for (const QByteArray &zone : zones()) {
        for (const bool gap : {true, false}) {
            const ClockChange change = firstChange(zone, Year, gap);
            // Zones without a change in that year, such as UTC, get no row here.
            if (change.isValid())
                addRow(zone + (gap ? " gap " : " repeat ") + change.day().toString(Qt::ISODate).toLatin1(), zone,
                       change);
        }
        addRow(zone + " ordinary", zone, ClockChange());
    }
}

TimeZoneScope::TimeZoneScope(const QByteArray &zone)
{
    // The member initialisers have already saved the old TZ by now.
    apply(&zone);
}

TimeZoneScope::~TimeZoneScope()
{
    // A null pointer removes TZ, which keeps an unset variable distinct from an empty one.
    apply(m_hadZone ? &m_previousZone : nullptr);
}

void TimeZoneScope::apply(const QByteArray *zone)
{
    if (zone)
        qputenv("TZ", *zone);
    else
        qunsetenv("TZ");
    tzset(); // Qt's local time follows the C library's zone
}
