/*
 * Checks that XWallTime::localDateTime turns a local date and time into the instant the zone table
 * expects. Each data row puts its zone in force, gathers readings around a clock change and over a
 * day, and compares every result with change.instantOf(). A second test covers an invalid date and
 * an invalid time.
 */
#include "XWallTime.h"

#include <TimeZoneTable.h>

#include "TestProgram.h"
#include <QTest>

/** A local date and time of day becomes one instant, by one rule, in every zone. */
class TestXWallTime : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readingsOfTheDay_data() { TimeZoneTable::addRows(); }
    void readingsOfTheDay();
    void invalidInputGivesNoInstant();
};

void TestXWallTime::readingsOfTheDay()
{
    QFETCH(QByteArray, zone);
    QFETCH(ClockChange, change);
    // Stays in force to the end of the function, as local times are worked out in the current
    // zone.
    const TimeZoneScope scope(zone);

    QList<QDateTime> readings;
    if (change.isValid()) {
        // Around and inside the skipped or repeated readings.
        const QDateTime first = change.firstReading();
        const int length = change.lengthSecs();
        // With a change of 3600 s at 02:00 these are 01:59:59, 02:00, 02:00:01, 02:30, 02:59:59
        // and 03:00, then 23:00 the day before and 05:00.
        readings = {first.addSecs(-1),         first,
                    first.addSecs(1),          first.addSecs(length / 2),
                    first.addSecs(length - 1), first.addSecs(length),
                    first.addSecs(-3600 * 3),  first.addSecs(3600 * 3)};
    }
    const QDate day = change.isValid() ? change.day() : TimeZoneTable::ordinaryDay();
    for (const QTime &time : {QTime(0, 0), QTime(0, 0, 1), QTime(2, 30), QTime(12, 0), QTime(23, 59, 59)})
        readings.append(QDateTime(day, time, Qt::UTC));

    for (const QDateTime &reading : std::as_const(readings)) {
        const QDateTime instant = XWallTime::localDateTime(reading.date(), reading.time());
        const QByteArray what = reading.toString(Qt::ISODate).toLatin1();
        QVERIFY2(instant.isValid(), what.constData());
        // QDateTime compares instants whatever their time spec, so the spec needs its own check
        // below.
        QCOMPARE(instant, change.instantOf(reading));
        QCOMPARE(instant.timeSpec(), Qt::LocalTime);
    }
    if (change.isValid() && change.isGap()) {
        // Every skipped reading ends up at the gap's end, which shows the first reading after it.
        const QDateTime end = XWallTime::localDateTime(change.day(), change.firstReading().time());
        QCOMPARE(end, change.atUtc);
        QCOMPARE(end.time(), change.firstReading().addSecs(change.lengthSecs()).time());
    }
}

void TestXWallTime::invalidInputGivesNoInstant()
{
    QVERIFY(!XWallTime::localDateTime(QDate(), QTime(12, 0)).isValid());
    // QTime() is null and invalid, unlike midnight, QTime(0, 0), which is tested above.
    QVERIFY(!XWallTime::localDateTime(QDate(2025, 3, 30), QTime()).isValid());
}

VISTREL_TEST_GUILESS_MAIN(TestXWallTime)
#include "tst_xwalltime.moc"
