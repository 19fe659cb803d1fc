/*
 * Checks weekly time periods: whether a moment lies inside, when the period next begins or ends,
 * how it is stored as JSON and when it signals a change. Fixed dates in January 2026 cover the
 * plain rules. The clock change test then runs once per time zone row and compares two views of
 * the same period: the chain of `nextCheckTime()` results and a minute-by-minute scan with
 * `inPeriod()`. Both must agree that a skipped or repeated hour neither loses a run nor adds one.
 */
#include "VxTimePeriod.h"

#include <TimeZoneTable.h>

#include <QJsonDocument>
#include <QRegularExpression>
#include "TestProgram.h"
#include <QSignalSpy>
#include <QTest>

/** Periods of the schedules: what lies inside, when they next begin or end, and their stored form. */
class TestVxTimePeriod : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void inPeriodAndNextCheckTime_data();
    void inPeriodAndNextCheckTime();
    void storedForm_data();
    void storedForm();
    void modifySignalsOnlyChanges();
    // The rows come from a shared table and bring the columns `zone` and `change` that the test
    // fetches.
    void clockChangesInEveryZone_data() { TimeZoneTable::addRows(); }
    void clockChangesInEveryZone();
};

namespace {

// 2026-01-05 is a Monday.
QDateTime at(int day, const QString &time)
{
    // Builds a local date-time. Counting from Monday the 5th, the 9th is a Friday, the 11th a
    // Sunday and the 12th the next Monday, which the rows below rely on.
    return QDateTime(QDate(2026, 1, day), QTime::fromString(time, QStringLiteral("hh:mm")));
}

VxTimePeriod *periodOf(const QString &start, const QString &end, const QList<int> &days, QObject *parent)
{
    // The parent owns the period, so callers keep a plain pointer and delete nothing.
    auto *period = new VxTimePeriod(parent);
    period->modify(QTime::fromString(start, QStringLiteral("hh:mm")), QTime::fromString(end, QStringLiteral("hh:mm")),
                   days);
    return period;
}

} // namespace

void TestVxTimePeriod::inPeriodAndNextCheckTime_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QList<int>>("days");
    QTest::addColumn<QDateTime>("time");
    QTest::addColumn<bool>("inside");
    QTest::addColumn<QDateTime>("next");

    // Days are numbered as in `QDate::dayOfWeek()`: 1 is Monday, 7 is Sunday.
    const QList<int> weekdays{1, 2, 3, 4, 5};
    QTest::newRow("before the start on a chosen day")
        << "09:00"
        << "18:00" << weekdays << at(5, "08:00") << false << at(5, "09:00");
    QTest::newRow("the start belongs to the period") << "09:00"
                                                     << "18:00" << weekdays << at(5, "09:00") << true << at(5, "18:00");
    // The start is included and the end is not. At 18:00 on Monday the period is over, so the next
    // check is Tuesday the 6th at 09:00.
    QTest::newRow("the end does not") << "09:00"
                                      << "18:00" << weekdays << at(5, "18:00") << false << at(6, "09:00");
    // From Friday the 9th the search passes over Saturday and Sunday and finds Monday the 12th.
    QTest::newRow("Friday evening waits for Monday")
        << "09:00"
        << "18:00" << weekdays << at(9, "19:00") << false << at(12, "09:00");
    QTest::newRow("a day not chosen") << "09:00"
                                      << "18:00" << QList<int>{3} << at(5, "10:00") << false << at(7, "09:00");
    QTest::newRow("Sunday is day 7") << "10:00"
                                     << "12:00" << QList<int>{7} << at(11, "11:00") << true << at(11, "12:00");
    // An end earlier than the start means the period runs into the next day. The chosen day is the
    // one it starts on: Friday the 9th at 22:00 to Saturday the 10th at 06:00.
    QTest::newRow("past midnight, evening part")
        << "22:00"
        << "06:00" << QList<int>{5} << at(9, "23:00") << true << at(10, "06:00");
    // Saturday is not chosen, yet 05:59 is inside because Friday's period is still running.
    QTest::newRow("past midnight, the next morning belongs to the start's day")
        << "22:00"
        << "06:00" << QList<int>{5} << at(10, "05:59") << true << at(10, "06:00");
    // Friday at 05:00 could only belong to a period begun on Thursday, which is not chosen, so the
    // next event is Friday's own start at 22:00.
    QTest::newRow("past midnight, the chosen day's own morning is outside")
        << "22:00"
        << "06:00" << QList<int>{5} << at(9, "05:00") << false << at(9, "22:00");
    QTest::newRow("no days: never inside, no check time")
        << "09:00"
        << "18:00" << QList<int>{} << at(5, "10:00") << false << QDateTime();
    // Equal times do not mean a whole day: the period has no length, so there is no begin or end
    // to wait for.
    QTest::newRow("start equal to end is empty") << "09:00"
                                                 << "09:00" << weekdays << at(5, "09:00") << false << QDateTime();
    QTest::newRow("an invalid time") << "09:00"
                                     << "18:00" << weekdays << QDateTime() << false << QDateTime();
}

void TestVxTimePeriod::inPeriodAndNextCheckTime()
{
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QList<int>, days);
    QFETCH(QDateTime, time);
    QFETCH(bool, inside);
    QFETCH(QDateTime, next);
    QObject owner;
    const VxTimePeriod *period = periodOf(start, end, days, &owner);

    QCOMPARE(period->inPeriod(time), inside);
    QCOMPARE(period->nextCheckTime(time), next);
}

void TestVxTimePeriod::storedForm_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QByteArray>("loaded"); // the stored form of what was loaded
    QTest::addColumn<bool>("warns");

    // `QJsonObject` keeps its keys sorted and the compact form has no spaces, so the stored forms
    // can be compared byte by byte with keys in alphabetical order.
    const QByteArray empty = R"({"days":[],"endTime":"00:00","startTime":"00:00"})";
    QTest::newRow("round trip") << QByteArray(R"({"days":[1,3],"endTime":"06:00","startTime":"22:30"})")
                                << QByteArray(R"({"days":[1,3],"endTime":"06:00","startTime":"22:30"})") << false;
    QTest::newRow("days come sorted, once each")
        << QByteArray(R"({"days":[5,1,5],"endTime":"18:00","startTime":"09:00"})")
        << QByteArray(R"({"days":[1,5],"endTime":"18:00","startTime":"09:00"})") << false;
    // One bad member discards the whole record: the valid times 09:00 and 18:00 are not kept
    // either.
    QTest::newRow("a day outside 1 to 7")
        << QByteArray(R"({"days":[0],"endTime":"18:00","startTime":"09:00"})") << empty << true;
    QTest::newRow("a day that is no number")
        << QByteArray(R"({"days":["1"],"endTime":"18:00","startTime":"09:00"})") << empty << true;
    QTest::newRow("a time that is no time")
        << QByteArray(R"({"days":[1],"endTime":"25:00","startTime":"09:00"})") << empty << true;
    QTest::newRow("members missing") << QByteArray("{}") << empty << true;
}

void TestVxTimePeriod::storedForm()
{
    QFETCH(QByteArray, stored);
    QFETCH(QByteArray, loaded);
    QFETCH(bool, warns);
    // Registered before loading, since the warning is logged during the load. Rows that expect it
    // fail if it does not come.
    if (warns)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("using an empty period")));
    QObject owner;

    // Unusable input still yields a period, an empty one owned by the given parent, so the result
    // is used without a null check.
    const VxTimePeriod *period = VxTimePeriod::fromJsonObject(QJsonDocument::fromJson(stored).object(), &owner);

    QCOMPARE(period->parent(), &owner);
    QCOMPARE(QJsonDocument(period->toJsonObject()).toJson(QJsonDocument::Compact), loaded);
}

void TestVxTimePeriod::modifySignalsOnlyChanges()
{
    VxTimePeriod period;
    QSignalSpy modified(&period, &VxTimePeriod::modified);

    // The only call that signals. The next two end up with the same stored values: days {2, 1}
    // sort to {1, 2}, and 09:00:30 is cut to 09:00.
    period.modify(QTime(9, 0), QTime(18, 0), {1, 2});
    period.modify(QTime(9, 0), QTime(18, 0), {2, 1});     // the same days
    period.modify(QTime(9, 0, 30), QTime(18, 0), {1, 2}); // seconds are not kept
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused times")));
    // An invalid start refuses the whole change, so the days remain {1, 2} instead of becoming
    // {1}.
    period.modify(QTime(), QTime(18, 0), {1});

    QCOMPARE(modified.count(), 1);
    QCOMPARE(period.days(), (QList<int>{1, 2}));
    QCOMPARE(period.startTime(), QTime(9, 0));
}

namespace {

/** A reading (local date and time in a UTC-spec date-time) cut to whole minutes. */
QDateTime wholeMinutes(const QDateTime &reading)
{
    // The UTC spec keeps arithmetic on wall-clock readings free of the zone's own jumps. Seconds
    // go because a period keeps only hours and minutes.
    return QDateTime(reading.date(), QTime(reading.time().hour(), reading.time().minute()), Qt::UTC);
}

VxTimePeriod *periodBetween(const QDateTime &startReading, const QDateTime &endReading, QObject *parent)
{
    auto *period = new VxTimePeriod(parent);
    // Only the weekday of the start is used; the date of the end is dropped. An end on the
    // following day works because its time is earlier than the start's.
    period->modify(startReading.time(), endReading.time(), {startReading.date().dayOfWeek()});
    return period;
}

/** Every begin and end of `period` after `from` up to `to`, as nextCheckTime() steps through them. */
QList<QDateTime> checkTimes(const VxTimePeriod &period, const QDateTime &from, const QDateTime &to)
{
    QList<QDateTime> times;
    // Each result is the next starting point, so the loop ends only if `nextCheckTime()` returns a
    // strictly later time or an invalid one.
    for (QDateTime next = period.nextCheckTime(from); next.isValid() && next <= to; next = period.nextCheckTime(next))
        times.append(next);
    return times;
}

/** How often `period` begins between `from` and `to`, looking every minute. */
int runsBetween(const VxTimePeriod &period, const QDateTime &from, const QDateTime &to)
{
    int runs = 0;
    // A period already running at `from` is not counted; only a change from outside to inside is.
    bool inside = period.inPeriod(from);
    // `addSecs()` moves along real time, so the scan passes through a repeated hour twice and
    // would count a second run there.
    for (QDateTime time = from.addSecs(60); time <= to; time = time.addSecs(60)) {
        const bool now = period.inPeriod(time);
        runs += now && !inside;
        inside = now;
    }
    return runs;
}

} // namespace

void TestVxTimePeriod::clockChangesInEveryZone()
{
    QFETCH(QByteArray, zone);
    QFETCH(ClockChange, change);
    const TimeZoneScope scope(zone);
    QObject owner;

    // Zones without a clock change still get an ordinary day: one begin at 09:00, one end at
    // 18:00, one run.
    if (!change.isValid()) {
        const QDate day = TimeZoneTable::ordinaryDay();
        const VxTimePeriod *period =
            periodOf(QStringLiteral("09:00"), QStringLiteral("18:00"), {day.dayOfWeek()}, &owner);
        QCOMPARE(checkTimes(*period, QDateTime(day, QTime(8, 0)), QDateTime(day.addDays(1), QTime(8, 0))),
                 (QList<QDateTime>{QDateTime(day, QTime(9, 0)), QDateTime(day, QTime(18, 0))}));
        QCOMPARE(runsBetween(*period, QDateTime(day, QTime(8, 0)), QDateTime(day, QTime(20, 0))), 1);
        return;
    }

    const QDateTime first = change.firstReading();
    // The day is added to or taken from the reading and only then turned into an instant, which
    // gives a window around the change with the same wall-clock time at both ends.
    const QDateTime dayBefore = change.instantOf(first.addDays(-1));
    const QDateTime dayAfter = change.instantOf(first.addDays(1));
    if (change.isGap()) {
        // A period that begins in the gap begins where the gap ends.
        const QDateTime inGap = wholeMinutes(first.addSecs(change.lengthSecs() / 2));
        // For a gap from 02:00 to 03:00, `inGap` is 02:30, a reading no clock shows. The period
        // then begins at the instant of the change and ends at 04:30.
        const VxTimePeriod *beginsInGap = periodBetween(inGap, inGap.addSecs(2 * 3600), &owner);
        QCOMPARE(checkTimes(*beginsInGap, dayBefore, dayAfter),
                 (QList<QDateTime>{change.atUtc, change.instantOf(inGap.addSecs(2 * 3600))}));
        QVERIFY(!beginsInGap->inPeriod(change.atUtc.addSecs(-1)));
        QVERIFY(beginsInGap->inPeriod(change.atUtc));

        // One that ends in it, from the evening before across midnight, ends there.
        const QDateTime evening = wholeMinutes(first.addSecs(-3 * 3600));
        // With the same gap, the evening is 23:00 of the day before, so the period is 23:00 to
        // 02:30 and belongs to the earlier weekday.
        const VxTimePeriod *endsInGap = periodBetween(evening, inGap, &owner);
        QCOMPARE(checkTimes(*endsInGap, dayBefore, dayAfter),
                 (QList<QDateTime>{change.instantOf(evening), change.atUtc}));
        QVERIFY(endsInGap->inPeriod(change.atUtc.addSecs(-1)));
        QVERIFY(!endsInGap->inPeriod(change.atUtc));
        QCOMPARE(runsBetween(*endsInGap, dayBefore, dayAfter), 1);
        return;
    }

    // A period inside the repeated readings runs once, at their first occurrence.
    const QDateTime start = first.addSecs(600);
    // Start and end lie 10 and 20 minutes into the repeated stretch, so both readings occur twice.
    const QDateTime end = first.addSecs(1200);
    const VxTimePeriod *repeated = periodBetween(start, end, &owner);
    QCOMPARE(checkTimes(*repeated, dayBefore, dayAfter),
             (QList<QDateTime>{change.instantOf(start), change.instantOf(end)}));
    // Proves that the first occurrence is meant. If an hour repeats, the end comes 3600 - 1200 =
    // 2400 seconds before the clock goes back; the second occurrence would come after it.
    QCOMPARE(change.instantOf(end).secsTo(change.atUtc), qint64(change.lengthSecs() - 1200));
    QCOMPARE(runsBetween(*repeated, dayBefore, dayAfter), 1);
}

VISTREL_TEST_GUILESS_MAIN(TestVxTimePeriod)
#include "tst_vxtimeperiod.moc"
