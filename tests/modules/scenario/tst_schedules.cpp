/*
 * Runs the scenario module on a fake clock and checks when its schedules switch the scenario. A
 * test writes schedules as JSON text into the module's settings, sets the clock, starts the
 * module, then moves the clock and looks at the scenarioScheduled signals or at the writes that
 * reach the simulated monitor. Settings and the first wall time go in before the module starts,
 * because the start-up plan is made from them. Tests that change the time zone set it first and
 * then make the shared fixture anew. Recorded signals or writes of the start-up are dropped before
 * a switch is measured.
 */
#include "VxScenario.h"
#include "VxScenarioSchedule.h"
#include "VxScenarioScheduleList.h"

#include <ModuleTestFixture.h>
#include <TimeZoneTable.h>
#include <VxDataCollection.h>
#include <VxTimePeriod.h>
#include <VxUtils.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include "TestProgram.h"
#include <QSignalSpy>
#include <QTest>

#include <memory>

VX_REGISTER_PACKAGE(ZimbaPackage)

/** A stored schedule: a scenario from `start` to `end` on `days`. */
struct StoredSchedule
{
    // In the tests here 1 is Work, the scenario a schedule falls back to at its end, 2 is Video
    // and 3 is Game.
    int scenario = 1;
    QString start;
    QString end;
    // Days on which the period starts, numbered as QDate::dayOfWeek() does: 1 is Monday, 7 is
    // Sunday. With an empty list the period never runs.
    QList<int> days;
};
using StoredSchedules = QList<StoredSchedule>;
// Test data columns travel through QVariant, so the list type has to be declared to the meta-type
// system before addColumn() and QFETCH use it.
Q_DECLARE_METATYPE(StoredSchedules)

/** A schedule between two local readings (see ClockChange), the end the same day or the next. */
struct ReadingSchedule
{
    int scenario = 1;
    // A plain clock reading, not an instant. What gets stored is its hh:mm and, for the start, its
    // day of the week; the instant it stands for comes from ClockChange::instantOf().
    QDateTime start;
    QDateTime end;
};
using ReadingSchedules = QList<ReadingSchedule>;
Q_DECLARE_METATYPE(ReadingSchedules)

/** The schedules switch the scenario at their times, planned on the fake clock. */
class TestScenarioSchedules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest runs this before each data row, so a row never sees the settings, clock or module of
    // the row before it.
    void init();
    void cleanup();

    void planning_data();
    void planning();
    void badStoredElementsAreDropped();
    void editsPlanAndSave();
    void reapplyOfAScheduleGoneDoesNothing();
    // The rows bring the `zone` and `change` columns that the test fetches.
    void clockChangesInEveryZone_data() { TimeZoneTable::addRows(); }
    void clockChangesInEveryZone();
    void wallClockJumps_data();
    void wallClockJumps();
    void clockSetBackPlansAgain_data();
    void clockSetBackPlansAgain();
    void lateSwitchAppliesWhatHoldsNow_data();
    void lateSwitchAppliesWhatHoldsNow();
    void lateSwitchWithSeveralSchedules_data();
    void lateSwitchWithSeveralSchedules();

private:
    /** A fixture on the scenario test monitor; made anew by a test that changes the time zone. */
    void makeFixture();
    /** Starts the module with one Video schedule between the readings, the clock at `now`. */
    void startWithVideoBetween(const QDateTime &startReading, const QDateTime &endReading, const QDateTime &now);
    /** Moves the clock to `instant`: nothing switches before it, and at it one write of `scenario`. */
    void expectSwitchAt(const QDateTime &instant, int scenario);
    // Looked up anew at each call, so it follows a fixture replaced by makeFixture(). The tests
    // call it after build() or start(); a pointer kept from before makeFixture() would be stale.
    VxScenario *scenario() const { return m_fixture->module<VxScenario>(); }
    void storeSchedules(const StoredSchedules &schedules);
    /** Moves the clock to `time` of the test's Monday (or later day), in steps the queue sees. */
    void advanceTo(const QDateTime &time);

    // Owns the clock, the simulated monitor and the module under test. Set by makeFixture(),
    // released by cleanup().
    std::unique_ptr<ModuleTestFixture> m_fixture;
};

namespace {

// The register whose writes the tests count to see which scenarios reached the monitor.
constexpr quint8 VcpScenario = 0x61;

// 2026-01-05 is a Monday, the fixture clock's first day.
QDateTime monday(const QString &time)
{
    // Without a time spec this is local time, so the instant depends on the time zone in force at
    // the call. The text must be two-digit hh:mm, such as "09:00", or the result is invalid.
    return QDateTime(QDate(2026, 1, 5), QTime::fromString(time, QStringLiteral("hh:mm")));
}

// Turns the recorded scenarioScheduled signals into the list of scenarios they carried, oldest
// first, so that a test can compare both the values and their number.
QList<int> scheduled(const QSignalSpy &spy)
{
    QList<int> scenarios;
    for (const QList<QVariant> &arguments : spy)
        scenarios.append(arguments.at(0).toInt());
    return scenarios;
}

} // namespace

void TestScenarioSchedules::init()
{
    makeFixture();
}

// Prepares the monitor, module and settings but starts nothing: the caller still stores its
// schedules and sets the clock before build() or start(). init() has already run it once, so a
// test that sets a time zone calls it a second time.
void TestScenarioSchedules::makeFixture()
{
    m_fixture.reset(); // first: its clock leaves the stage before the new one takes it
    m_fixture = std::make_unique<ModuleTestFixture>(QStringLiteral("scenario"));
    m_fixture->setMonitor(QStringLiteral("VXAPPMODE"), QStringLiteral("SC0002"));
    m_fixture->addModule<VxScenario>();
    m_fixture->storeConnectedVersion(m_fixture->packageVersion());
    m_fixture->simulator()->addScenarioRegister();
    m_fixture->storeModuleSetting<VxScenario>(QStringLiteral("statisticsVisible"), false);
}

// The fixture goes first, so that events recorded while it is torn down are cleared as well. The
// recorded events are static and would otherwise carry over into the next test.
void TestScenarioSchedules::cleanup()
{
    m_fixture.reset();
    VxDataCollection::clearRecordedEvents();
}

// Writes the list in the form the module reads at its start. For example {2, "10:00", "12:00",
// {1}} becomes an object with "scenario" 2 and a "timePeriod" holding the two times and "days"
// [1]. An empty list is stored as an empty array, and the order of the list is kept, which matters
// where periods overlap.
void TestScenarioSchedules::storeSchedules(const StoredSchedules &schedules)
{
    QJsonArray elements;
    for (const StoredSchedule &schedule : schedules) {
        QJsonArray days;
        for (int day : schedule.days)
            days.append(day);
        elements.append(QJsonObject{
            {"scenario", schedule.scenario},
            {"timePeriod", QJsonObject{{"startTime", schedule.start}, {"endTime", schedule.end}, {"days", days}}}});
    }
    // The setting holds the JSON as one string, not as a nested value; editsPlanAndSave() reads it
    // back the same way.
    m_fixture->storeModuleSetting<VxScenario>(QStringLiteral("schedules"),
                                              QString::fromUtf8(QJsonDocument(elements).toJson()));
}

void TestScenarioSchedules::advanceTo(const QDateTime &time)
{
    // The distance is taken between instants, so across a clock change it is the time that really
    // passes. A target equal to the present time gives 0 and is allowed. The cast to int below has
    // room for about 24 days, far more than the day or so that the tests move at a time.
    const qint64 ms = m_fixture->clock().currentDateTime().msecsTo(time);
    QVERIFY2(ms >= 0, "the test's clock only moves on");
    m_fixture->advance(int(ms));
}

// A row gives the schedules and the start time, then what must happen at the start, how long it
// must stay quiet and what the next switch is. `quietUntil` lies a minute before the expected
// switch, so a switch that comes too early fails the row.
void TestScenarioSchedules::planning_data()
{
    QTest::addColumn<StoredSchedules>("schedules");
    QTest::addColumn<bool>("active");
    QTest::addColumn<QString>("now");
    QTest::addColumn<int>("reapplied");      // scenario re-applied at start; 0: none
    QTest::addColumn<QString>("quietUntil"); // nothing switches before this time
    QTest::addColumn<QString>("switchAt");   // "" when nothing switches this day
    QTest::addColumn<int>("switchedTo");

    // Hides the function monday() within this method; here it is the list of days for a
    // Monday-only period.
    const QList<int> monday{1};
    QTest::newRow("no schedules") << StoredSchedules{} << true << "08:00" << 0 << "23:59"
                                  << "" << 0;
    QTest::newRow("inside: re-applied, back to Work at the end")
        << StoredSchedules{{2, "10:00", "12:00", monday}} << true << "11:00" << 2 << "11:59"
        << "12:00" << 1;
    QTest::newRow("outside: switched at the start")
        << StoredSchedules{{2, "10:00", "12:00", monday}} << true << "08:00" << 0 << "09:59"
        << "10:00" << 2;
    // At 10:00 both periods run and 3 has to win. The row ends at 11:59, before the first of the
    // two ends, so it tests the choice at the start and not what follows at 12:00.
    QTest::newRow("two running: the later in the list is re-applied")
        << StoredSchedules{{2, "08:00", "12:00", monday}, {3, "09:00", "13:00", monday}} << true << "10:00" << 3
        << "11:59"
        << "" << 0;
    // At 10:00 only the first period runs, so 1 is re-applied. The second begins at 12:00, inside
    // the quiet span, and must not switch while the first still runs. At 18:00 the first ends with
    // the second still running until 20:00, so the scenario goes to 2 and not back to Work.
    QTest::newRow("overlap: the end inside another switches to it")
        << StoredSchedules{{1, "09:00", "18:00", monday}, {2, "12:00", "20:00", monday}} << true << "10:00" << 1
        << "17:59"
        << "18:00" << 2;
    // At 12:00 one period ends as the other begins. The first signal must already be 3, with no
    // step back to 1 between them. The next row has the same periods in the other list order and
    // expects the same.
    QTest::newRow("adjacent, earlier period first")
        << StoredSchedules{{2, "10:00", "12:00", monday}, {3, "12:00", "14:00", monday}} << true << "11:00" << 2
        << "11:59"
        << "12:00" << 3;
    QTest::newRow("adjacent, later period first")
        << StoredSchedules{{3, "12:00", "14:00", monday}, {2, "10:00", "12:00", monday}} << true << "11:00" << 2
        << "11:59"
        << "12:00" << 3;
    QTest::newRow("schedules off: nothing re-applied or switched")
        << StoredSchedules{{2, "10:00", "12:00", monday}} << false << "11:00" << 0 << "23:59"
        << "" << 0;
    // The period without days would cover 11:00 and begin at 09:00, yet it must neither switch nor
    // hide the 10:00 start of the valid one. This row and the next put it on either side in the
    // list.
    QTest::newRow("a period without days after a valid one does not drop its switch")
        << StoredSchedules{{3, "10:00", "12:00", monday}, {2, "09:00", "17:00", {}}} << true << "08:00" << 0 << "09:59"
        << "10:00" << 3;
    QTest::newRow("a period without days before a valid one")
        << StoredSchedules{{2, "09:00", "17:00", {}}, {3, "10:00", "12:00", monday}} << true << "08:00" << 0 << "09:59"
        << "10:00" << 3;
}

void TestScenarioSchedules::planning()
{
    QFETCH(StoredSchedules, schedules);
    QFETCH(bool, active);
    QFETCH(QString, now);
    QFETCH(int, reapplied);
    QFETCH(QString, quietUntil);
    QFETCH(QString, switchAt);
    QFETCH(int, switchedTo);
    storeSchedules(schedules);
    m_fixture->storeModuleSetting<VxScenario>(QStringLiteral("scheduleActive"), active);
    m_fixture->clock().setWallTime(monday(now));

    // build() and settle() are called apart so that the spy can be connected between them; it then
    // catches the signals that the start-up plan sends while the queue settles.
    m_fixture->build();
    QSignalSpy spy(scenario(), &VxScenario::scenarioScheduled);
    m_fixture->settle();

    // Every plan while a period runs re-applies it: the start-up may plan more than once.
    const QList<int> atStart = scheduled(spy);
    if (reapplied) {
        QVERIFY(!atStart.isEmpty());
        // Builds a list of the same length filled with the expected scenario: two signals with 2
        // expected compare against [2, 2]. The number of start-up signals is left open, but all
        // must carry the same value.
        QCOMPARE(QList<int>(atStart.size(), reapplied), atStart);
        QCOMPARE(scenario()->currentScenarioValue(), reapplied);
    } else {
        QCOMPARE(atStart, QList<int>{});
    }
    // Drops the start-up signals, so that the quiet span is judged on its own.
    spy.clear();
    advanceTo(monday(quietUntil));
    QCOMPARE(scheduled(spy), QList<int>{});
    if (switchAt.isEmpty())
        return;

    advanceTo(monday(switchAt));
    const QList<int> switched = scheduled(spy);
    QVERIFY(!switched.isEmpty());
    // Compares the first signal and the final value, not the count, since one boundary may signal
    // more than once.
    QCOMPARE(switched.first(), switchedTo);
    QCOMPARE(scenario()->currentScenarioValue(), switchedTo);
}

void TestScenarioSchedules::badStoredElementsAreDropped()
{
    // The first three elements are refused: a bare number, then scenarios 0 and 5. The fourth is
    // valid and has to survive its bad neighbours, so it ends up at index 0 of the module's list.
    const QByteArray stored = R"([1, {"scenario": 0, "timePeriod": {}}, {"scenario": 5, "timePeriod": {}},
        {"scenario": 3, "timePeriod": {"startTime": "10:00", "endTime": "12:00", "days": [1]}}])";
    m_fixture->storeModuleSetting<VxScenario>(QStringLiteral("schedules"), QString::fromUtf8(stored));
    m_fixture->clock().setWallTime(monday("08:00"));
    // The expected warnings are announced before the start that logs them. QTest fails the test if
    // one of them does not come, so these lines also check that each bad element is reported under
    // its own index, counted from 0.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("stored schedule 0 is no object")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("stored schedule 1 is no object")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("stored schedule 2 is no object")));

    m_fixture->start();
    QSignalSpy spy(scenario(), &VxScenario::scenarioScheduled);

    QCOMPARE(scenario()->schedules()->count(), 1);
    QCOMPARE(int(scenario()->schedules()->get(0)->scenario()), 3);
    // The refused value survives the next write.
    QCOMPARE(
        m_fixture->storedModuleSetting(QStringLiteral("VxScenario"), QStringLiteral("schedulesRefused")).toString(),
        QString::fromUtf8(stored));
    advanceTo(monday("10:00"));
    QVERIFY(!spy.isEmpty());
    QCOMPARE(scheduled(spy).first(), 3); // no switch to scenario 0 came first
    QCOMPARE(m_fixture->writesTo(VcpScenario).contains(0), false);
}

// Follows one schedule through its life in a running module: created, edited, reached by the
// clock, edited while it runs, and removed. After the edits the queue is settled before the stored
// setting or the signals are read, because saving and planning are queued work.
void TestScenarioSchedules::editsPlanAndSave()
{
    m_fixture->clock().setWallTime(monday("08:00"));
    m_fixture->start();
    QSignalSpy spy(scenario(), &VxScenario::scenarioScheduled);

    // As the schedule editor does it: create, append, set the scenario, then modify the period.
    auto *schedule = new VxScenarioSchedule;
    // The list takes ownership, as the parent check further down confirms, so the test does not
    // delete the schedule. It is still blank here; the setters that follow must be noticed by the
    // module through the list.
    scenario()->schedules()->append(schedule);
    schedule->setScenario(VxScenario::ScenarioGame);
    schedule->timePeriod()->modify(QTime(9, 0), QTime(10, 0), {1});
    m_fixture->settle();

    const QJsonArray saved =
        QJsonDocument::fromJson(
            m_fixture->storedModuleSetting(QStringLiteral("VxScenario"), QStringLiteral("schedules"))
                .toString()
                .toUtf8())
            .array();
    QCOMPARE(saved.size(), 1);
    QCOMPARE(saved.at(0)["scenario"].toInt(), 3);
    QCOMPARE(saved.at(0)["timePeriod"]["startTime"].toString(), QStringLiteral("09:00"));
    QCOMPARE(schedule->parent(), scenario()->schedules());

    advanceTo(monday("09:00"));
    QVERIFY(!spy.isEmpty());
    QCOMPARE(scheduled(spy).first(), 3);
    QCOMPARE(scenario()->currentScenarioValue(), 3);

    // Editing the running schedule re-applies it, even with an unchanged scenario.
    spy.clear();
    // The clock stands at 09:00, inside both the old and the new period. Moving the end to 11:00
    // therefore has to give exactly one signal with 3.
    schedule->timePeriod()->modify(QTime(9, 0), QTime(11, 0), {1});
    m_fixture->settle();
    QCOMPARE(scheduled(spy), QList<int>{3});

    // Removed: saved empty, and its end switches nothing any more.
    QVERIFY(scenario()->schedules()->removeAt(0));
    // Signals from the removal itself are let through and then cleared. The move to 12:00 passes
    // the former end at 11:00, where a switch left over from the old plan would show.
    m_fixture->settle();
    spy.clear();
    advanceTo(monday("12:00"));
    QCOMPARE(scheduled(spy), QList<int>{});
    QCOMPARE(m_fixture->storedModuleSetting(QStringLiteral("VxScenario"), QStringLiteral("schedules")).toString(),
             QStringLiteral("[]"));
}

// Covers a re-apply that is still queued when its schedule is deleted. The queue is held so that
// the schedule can vanish between the posting and the run; after the release there must be no
// signal, and the scenario stays 1. A re-apply that relied on the old pointer would touch a
// deleted object here.
void TestScenarioSchedules::reapplyOfAScheduleGoneDoesNothing()
{
    m_fixture->clock().setWallTime(monday("08:00"));
    m_fixture->start();
    QSignalSpy spy(scenario(), &VxScenario::scenarioScheduled);
    auto *schedule = new VxScenarioSchedule;
    schedule->setScenario(VxScenario::ScenarioVideo);
    // Set before the append, and 07:00 to 10:00 contains the clock's 08:00, so the schedule is
    // already running when the list receives it. Otherwise no re-apply would be posted.
    schedule->timePeriod()->modify(QTime(7, 0), QTime(10, 0), {1});

    m_fixture->holdQueue();
    scenario()->schedules()->append(schedule); // posts the re-apply of a running schedule
    // Gone behind the list's back, before the re-apply ran.
    QObject::disconnect(scenario()->schedules(), nullptr, scenario(), nullptr);
    // With the connections to the module cut above, the module does not hear of this removal and
    // cannot drop its queued work. The object taken out is deleted by the test itself.
    scenario()->schedules()->takeAt(0, nullptr);
    delete schedule;
    m_fixture->releaseQueue();

    QCOMPARE(scheduled(spy), QList<int>{});
    QCOMPARE(scenario()->currentScenarioValue(), 1);
}

void TestScenarioSchedules::startWithVideoBetween(const QDateTime &startReading, const QDateTime &endReading,
                                                  const QDateTime &now)
{
    // Cuts a reading to whole minutes, the precision in which schedules are stored.
    const auto hhmm = [](const QDateTime &reading) { return reading.time().toString(QStringLiteral("hh:mm")); };
    // Only the weekday of the start is stored. For a period over midnight, such as 23:30 to 01:30,
    // the end is the earlier time of day and belongs to the next day.
    storeSchedules({{2, hhmm(startReading), hhmm(endReading), {startReading.date().dayOfWeek()}}});
    m_fixture->clock().setWallTime(now);
    m_fixture->start();
    // Drops the writes of the start-up, so that the caller counts from an empty transcript.
    m_fixture->clearTranscript();
}

// Checks both sides of the moment: for a switch at 18:00:00 there must be no write up to 17:59:59
// and exactly one at 18:00:00. Writes made since the transcript was last cleared count too, so a
// caller can include an earlier clock jump in the quiet span. The clock must not yet be past the
// second before `instant`. The transcript is cleared at the end, ready for the next call.
void TestScenarioSchedules::expectSwitchAt(const QDateTime &instant, int scenario)
{
    const QByteArray when = instant.toString(Qt::ISODateWithMs).toLatin1();
    advanceTo(instant.addSecs(-1));
    QVERIFY2(m_fixture->writesTo(VcpScenario).isEmpty(), when.constData());
    advanceTo(instant);
    QCOMPARE(m_fixture->writesTo(VcpScenario), QList<int>{scenario});
    m_fixture->clearTranscript();
}

// Runs one Video period on an ordinary day, across a gap, or inside repeated readings, depending
// on the row. The schedule is stored as readings, while the switches are expected at instants, and
// the three branches work out how the two relate.
void TestScenarioSchedules::clockChangesInEveryZone()
{
    QFETCH(QByteArray, zone);
    QFETCH(ClockChange, change);
    const TimeZoneScope scope(zone);
    makeFixture(); // its clock reads the zone's local time

    // `start` and `end` are readings; they are kept in UTC so that adding seconds moves the
    // figures evenly, without the zone's own jumps. `begins` and `ends` are the instants at which
    // the switches are due.
    QDateTime start;
    QDateTime end;
    QDateTime begins;
    QDateTime ends;
    if (!change.isValid()) {
        start = QDateTime(TimeZoneTable::ordinaryDay(), QTime(9, 0), Qt::UTC);
        end = QDateTime(TimeZoneTable::ordinaryDay(), QTime(18, 0), Qt::UTC);
        begins = QDateTime(start.date(), start.time());
        ends = QDateTime(end.date(), end.time());
    } else if (change.isGap()) {
        // Begins at a reading the clock skips, so at the end of the gap.
        const QDateTime skipped = change.firstReading().addSecs(change.lengthSecs() / 2);
        // Seconds are dropped because a stored time has none. With a gap from 02:00 to 03:00 the
        // start is 02:30 and the end 04:30: Video is due at the change itself, when the clock goes
        // to 03:00, and Work at 04:30 as shown.
        start = QDateTime(skipped.date(), QTime(skipped.time().hour(), skipped.time().minute()), Qt::UTC);
        end = start.addSecs(2 * 3600);
        begins = change.atUtc;
        ends = change.instantOf(end);
    } else {
        // Inside the readings the clock shows twice: it runs once, the first time.
        start = change.firstReading().addSecs(600);
        // Ten and twenty minutes into the repeated readings, so both still lie inside a change of
        // half an hour. With 02:00 to 03:00 shown twice, the period is 02:10 to 02:20, and the
        // second 02:10 must write nothing.
        end = change.firstReading().addSecs(1200);
        begins = change.instantOf(start);
        ends = change.instantOf(end);
    }
    // Four hours ahead of the start reading the period is not running yet, so the first write seen
    // is the one at its beginning.
    startWithVideoBetween(start, end, change.instantOf(start.addSecs(-4 * 3600)));

    expectSwitchAt(begins, 2);
    expectSwitchAt(ends, 1);
    // Through the rest of the change (the second showing of repeated readings) and the next day.
    advanceTo(ends.addDays(1));
    QCOMPARE(m_fixture->writesTo(VcpScenario), QList<int>{});
}

// Four jumps per zone, all starting inside the 09:00 to 18:00 period. Where `workAt` equals `to`,
// the end was passed during the jump and the switch is due at once; where it is later, the switch
// still lies ahead.
void TestScenarioSchedules::wallClockJumps_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QString>("startAt");
    QTest::addColumn<QString>("how"); // "set": the clock is set to `to`; "sleep": the machine sleeps until `to`
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("workAt"); // the switch back to Work, on the clock as set

    for (const QByteArray &zone : TimeZoneTable::zones()) {
        QTest::newRow((zone + " set on").constData()) << zone << "10:00"
                                                      << "set"
                                                      << "17:59"
                                                      << "18:00";
        // The clock goes back to a reading before the period, but no write is expected at 08:00 or
        // at 09:00: the running Video stays until 18:00 on the clock as set.
        QTest::newRow((zone + " set back").constData()) << zone << "17:00"
                                                        << "set"
                                                        << "08:00"
                                                        << "18:00";
        QTest::newRow((zone + " sleep past the end").constData()) << zone << "17:00"
                                                                  << "sleep"
                                                                  << "19:00"
                                                                  << "19:00";
        QTest::newRow((zone + " sleep short of the end").constData()) << zone << "12:00"
                                                                      << "sleep"
                                                                      << "16:00"
                                                                      << "18:00";
    }
}

void TestScenarioSchedules::wallClockJumps()
{
    QFETCH(QByteArray, zone);
    QFETCH(QString, startAt);
    QFETCH(QString, how);
    QFETCH(QString, to);
    QFETCH(QString, workAt);
    const TimeZoneScope scope(zone);
    makeFixture();

    // A Wednesday 09:00 to 18:00 Video schedule, running at the start.
    const QDate day = TimeZoneTable::ordinaryDay();
    const auto at = [&day](const QString &time) {
        return QDateTime(day, QTime::fromString(time, QStringLiteral("hh:mm")));
    };
    startWithVideoBetween(QDateTime(day, QTime(9, 0), Qt::UTC), QDateTime(day, QTime(18, 0), Qt::UTC), at(startAt));
    QCOMPARE(scenario()->currentScenarioValue(), 2);

    if (how == QLatin1String("set"))
        m_fixture->clock().setWallTime(at(to));
    else
        m_fixture->clock().sleepMachine(at(startAt).msecsTo(at(to)));
    m_fixture->settle();
    // The transcript is not cleared after the jump, so expectSwitchAt() also proves that the jump
    // itself wrote nothing. Otherwise, as when sleeping from 17:00 to 19:00, the single write of 1
    // must already be there.
    if (at(workAt) > at(to))
        expectSwitchAt(at(workAt), 1);
    else
        QCOMPARE(m_fixture->writesTo(VcpScenario), QList<int>{1});
    m_fixture->clearTranscript();
    // A whole day further on nothing more may be written, since the schedule holds for one weekday
    // and its switch has been made.
    advanceTo(at(workAt).addDays(1));
    QCOMPARE(m_fixture->writesTo(VcpScenario), QList<int>{});
    QCOMPARE(scenario()->currentScenarioValue(), 1);
}

void TestScenarioSchedules::clockSetBackPlansAgain_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QString>("startAt");
    QTest::addColumn<QString>("to");       // the clock is set back to this reading
    QTest::addColumn<int>("atOnce");       // the scenario a fresh start at `to` shows
    QTest::addColumn<QString>("switchAt"); // the next switch, on the clock as set
    QTest::addColumn<int>("switchTo");

    for (const QByteArray &zone : TimeZoneTable::zones()) {
        // 11:00 lies within 09:00 to 18:00, so Video has to come at once and Work at 18:00. In the
        // next row 08:00 lies before the period: Work stays, and the start at 09:00 is still to
        // come.
        QTest::newRow((zone + " after the period, back into it").constData())
            << zone << "19:00" << "11:00" << 2 << "18:00" << 1;
        QTest::newRow((zone + " after the period, back before it").constData())
            << zone << "19:00" << "08:00" << 1 << "09:00" << 2;
    }
}

// Here the day's period is already over when the clock goes back, unlike in wallClockJumps(). The
// value is checked after settling, without any time passing, so setting the clock must itself lead
// to a new plan.
void TestScenarioSchedules::clockSetBackPlansAgain()
{
    QFETCH(QByteArray, zone);
    QFETCH(QString, startAt);
    QFETCH(QString, to);
    QFETCH(int, atOnce);
    QFETCH(QString, switchAt);
    QFETCH(int, switchTo);
    const TimeZoneScope scope(zone);
    makeFixture();

    // A Wednesday 09:00 to 18:00 Video schedule, over at the start.
    const QDate day = TimeZoneTable::ordinaryDay();
    const auto at = [&day](const QString &time) {
        return QDateTime(day, QTime::fromString(time, QStringLiteral("hh:mm")));
    };
    startWithVideoBetween(QDateTime(day, QTime(9, 0), Qt::UTC), QDateTime(day, QTime(18, 0), Qt::UTC), at(startAt));
    QCOMPARE(scenario()->currentScenarioValue(), 1);

    // As a time server correcting a wrong clock does it: the monotonic clock stands.
    m_fixture->clock().setWallTime(at(to));
    m_fixture->settle();
    QCOMPARE(scenario()->currentScenarioValue(), atOnce);
    // Planning again may have written a scenario, as in the row that lands inside the period. That
    // write must not count as the next switch.
    m_fixture->clearTranscript();
    expectSwitchAt(at(switchAt), switchTo);
    QCOMPARE(scenario()->currentScenarioValue(), switchTo);
}

// Combines each zone with three ways of moving the time and five moves. A move may skip several
// boundaries; what counts is the state at its end, not the switches passed on the way.
void TestScenarioSchedules::lateSwitchAppliesWhatHoldsNow_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QString>("how");   // "sleep", "set" (the clock set on) or "jump" (both clocks at once)
    QTest::addColumn<int>("stored");    // the scenario the monitor holds before the weekday schedule begins
    QTest::addColumn<QString>("from");  // "<day> hh:mm", day 0 the Wednesday, 1 the Thursday
    QTest::addColumn<QString>("to");
    QTest::addColumn<QList<int>>("writes"); // of the scenario, as the time moves on
    QTest::addColumn<int>("holds");
    QTest::addColumn<QString>("nextAt"); // the plan afterwards, as a fresh start at `to` makes it
    QTest::addColumn<int>("nextTo");

    struct Move
    {
        const char *name;
        int stored;
        const char *from;
        const char *to;
        // Empty when the scenario is the same before and after. From Wednesday 17:00 to Thursday
        // 10:00 Video holds at both ends, so the skipped Work must not be written. From Wednesday
        // 17:00 to Thursday 19:00 there is one write of 1, not 1, 2, 1.
        QList<int> writes;
        int holds;
        const char *nextAt;
        int nextTo;
    };
    // A Video schedule 09:00 to 18:00 on weekdays.
    const QList<Move> moves{
        {"over the whole period", 1, "0 08:00", "0 19:00", {}, 1, "1 09:00", 2},
        {"over the whole period, Game kept", 3, "0 08:00", "0 19:00", {}, 3, "1 09:00", 2},
        {"into the period", 1, "0 08:00", "0 10:00", {2}, 2, "0 18:00", 1},
        {"over an end and the next start", 1, "0 17:00", "1 10:00", {}, 2, "1 18:00", 1},
        {"over an end, a start and an end", 1, "0 17:00", "1 19:00", {1}, 1, "2 09:00", 2},
    };
    for (const QByteArray &zone : TimeZoneTable::zones()) {
        for (const char *how : {"sleep", "set", "jump"}) {
            for (const Move &move : moves) {
                QTest::addRow("%s %s %s", zone.constData(), how, move.name)
                    << zone << QString::fromLatin1(how) << move.stored << QString::fromLatin1(move.from)
                    << QString::fromLatin1(move.to) << move.writes << move.holds << QString::fromLatin1(move.nextAt)
                    << move.nextTo;
            }
        }
    }
}

void TestScenarioSchedules::lateSwitchAppliesWhatHoldsNow()
{
    QFETCH(QByteArray, zone);
    QFETCH(QString, how);
    QFETCH(int, stored);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QList<int>, writes);
    QFETCH(int, holds);
    QFETCH(QString, nextAt);
    QFETCH(int, nextTo);
    const TimeZoneScope scope(zone);
    makeFixture();

    const auto at = [](const QString &reading) {
        const QStringList parts = reading.split(QLatin1Char(' '));
        return QDateTime(TimeZoneTable::ordinaryDay().addDays(parts.at(0).toInt()),
                         QTime::fromString(parts.at(1), QStringLiteral("hh:mm")));
    };
    storeSchedules({{2, "09:00", "18:00", {1, 2, 3, 4, 5}}});
    // The scenario in force before the schedule has a say. With 3 stored, a jump from 08:00 to
    // 19:00 skips all of Video, and Game must remain instead of being replaced by Work. Where the
    // start lies inside the period, Video is applied over the stored value.
    m_fixture->storeModuleSetting<VxScenario>(QStringLiteral("currentScenario"), stored);
    m_fixture->clock().setWallTime(at(from));
    m_fixture->start();
    m_fixture->clearTranscript();

    const qint64 ms = at(from).msecsTo(at(to));
    // All three ways change the clock in one step, with no chance for the queue to run in between,
    // so the switches passed on the way come late. advanceTo() would instead let them happen in
    // turn.
    if (how == QLatin1String("sleep"))
        m_fixture->clock().sleepMachine(ms);
    else if (how == QLatin1String("set"))
        m_fixture->clock().setWallTime(at(to));
    else
        m_fixture->clock().advance(ms);
    m_fixture->settle();

    QCOMPARE(m_fixture->writesTo(VcpScenario), writes);
    QCOMPARE(scenario()->currentScenarioValue(), holds);
    m_fixture->clearTranscript();
    expectSwitchAt(at(nextAt), nextTo);
}

// Crosses several schedules in one step. The ordinary arrangements run in all zones; a
// back-to-back pair is added for the first gap and the first repeat a zone has in the given year.
void TestScenarioSchedules::lateSwitchWithSeveralSchedules_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<ClockChange>("change"); // invalid: the readings are those of an ordinary day
    QTest::addColumn<ReadingSchedules>("schedules");
    QTest::addColumn<QString>("how"); // "asleep", "set" (the clock set on) or "jump" (both clocks at once)
    QTest::addColumn<QDateTime>("from");
    QTest::addColumn<QDateTime>("to");
    QTest::addColumn<int>("holds"); // the monitor's scenario once the late switch ran, in one write

    struct Move
    {
        const char *name;
        // Minutes, not times of day, so the same arrangement can be laid over any reference
        // reading. With 09:00 as reference, 480 is 17:00 and 720 is 21:00.
        int fromMinutes; // after the day's reference reading
        int toMinutes;
        int holds;
    };
    struct Arrangement
    {
        const char *name;
        QList<std::tuple<int, int, int>> schedules; // scenario, start and end in minutes after the reference
        QList<Move> moves;
    };
    // Turns one arrangement into rows: its schedules are placed on the reference once, then each
    // move is added in all three ways.
    const auto addRows = [](const QByteArray &zone, const ClockChange &change, const QByteArray &dayName,
                            const QDateTime &reference, const Arrangement &arrangement) {
        const auto reading = [&reference](int minutes) { return reference.addSecs(qint64(minutes) * 60); };
        ReadingSchedules schedules;
        for (const auto &[scenario, start, end] : arrangement.schedules)
            schedules.append({scenario, reading(start), reading(end)});
        for (const Move &move : arrangement.moves) {
            for (const char *how : {"asleep", "set", "jump"}) {
                QTest::addRow("%s %s %s, %s %s", zone.constData(), dayName.constData(), arrangement.name, how,
                              move.name)
                    << zone << change << schedules << QString::fromLatin1(how) << reading(move.fromMinutes)
                    << reading(move.toMinutes) << move.holds;
            }
        }
    };
    // On an ordinary day, minutes after 09:00.
    const QList<Arrangement> ordinary{
        {"touching (Video 09-18, Game 18-20)",
         {{2, 0, 540}, {3, 540, 660}},
         {{"17:00 to 21:00", 480, 720, 1}, {"17:00 to 19:00", 480, 600, 3}}},
        {"nested (Video 09-18, Game 12-14)",
         {{2, 0, 540}, {3, 180, 300}},
         {{"13:00 to 19:00", 240, 600, 1}, {"13:00 to 15:00", 240, 360, 2}}},
        {"overlapping (Video 09-18, Game 17-20)",
         {{2, 0, 540}, {3, 480, 660}},
         {{"16:00 to 21:00", 420, 720, 1}, {"16:00 to 19:00", 420, 600, 3}}},
        {"the first listed spans the second (Work 09-18, Video 12-20)",
         {{1, 0, 540}, {2, 180, 660}},
         {{"13:00 to 21:00", 240, 720, 1}, {"10:00 to 19:00", 60, 600, 2}}},
    };
    for (const QByteArray &zone : TimeZoneTable::zones()) {
        // In UTC because it is a reading: the minutes added to it must not be bent by the zone
        // under test.
        const QDateTime nine(TimeZoneTable::ordinaryDay(), QTime(9, 0), Qt::UTC);
        for (const Arrangement &arrangement : ordinary)
            addRows(zone, ClockChange(), "ordinary", nine, arrangement);
        // Video up to a reading inside the change, Game from it: minutes after that reading.
        for (const bool gap : {true, false}) {
            const ClockChange change = TimeZoneTable::firstChange(zone, 2025, gap);
            // A zone without such a change in that year gets no row for it.
            if (!change.isValid())
                continue;
            // The middle of the change is both the end of Video and the start of Game. With a gap
            // from 02:00 to 03:00 it is 02:30, a reading the clock never shows; Video then runs
            // from 00:30 and Game until 04:30. Moving from 01:30 to 05:30 leaves Work, and to
            // 03:30 leaves Game.
            const QDateTime inside = change.firstReading().addSecs(change.lengthSecs() / 2);
            const Arrangement backToBack{"back-to-back (Video, Game)",
                                         {{2, -120, 0}, {3, 0, 120}},
                                         {{"over both", -60, 180, 1}, {"into the second", -60, 60, 3}}};
            addRows(zone, change, gap ? "gap night" : "repeat night", inside, backToBack);
        }
    }
}

void TestScenarioSchedules::lateSwitchWithSeveralSchedules()
{
    QFETCH(QByteArray, zone);
    QFETCH(ClockChange, change);
    QFETCH(ReadingSchedules, schedules);
    QFETCH(QString, how);
    QFETCH(QDateTime, from);
    QFETCH(QDateTime, to);
    QFETCH(int, holds);
    const TimeZoneScope scope(zone);
    makeFixture();

    const auto hhmm = [](const QDateTime &reading) { return reading.time().toString(QStringLiteral("hh:mm")); };
    // The day comes from each schedule's own start, because two hours before a change near
    // midnight can still be the day before.
    StoredSchedules stored;
    for (const ReadingSchedule &schedule : schedules)
        stored.append(
            {schedule.scenario, hhmm(schedule.start), hhmm(schedule.end), {schedule.start.date().dayOfWeek()}});
    storeSchedules(stored);
    m_fixture->clock().setWallTime(change.instantOf(from));
    m_fixture->start();
    // Read from the module, since a row may start in Work, Video or Game. It decides below whether
    // a write is expected at all.
    const int before = scenario()->currentScenarioValue();
    m_fixture->clearTranscript();

    // The time that really passes, not the difference of the readings. From 01:30 to 03:30 over a
    // one-hour gap it is one hour, and over a one-hour repeat it is three.
    const qint64 ms = change.instantOf(from).msecsTo(change.instantOf(to));
    if (how == QLatin1String("asleep"))
        m_fixture->clock().sleepMachine(ms);
    else if (how == QLatin1String("set"))
        m_fixture->clock().setWallTime(change.instantOf(to));
    else
        m_fixture->clock().advance(ms);
    m_fixture->settle();

    // At most one write, and of the final scenario. From 17:00 to 21:00 over touching periods
    // Video goes straight to Work, without Game in between. Where the scenario does not change, as
    // with Work from 13:00 to 21:00, nothing is written.
    QCOMPARE(m_fixture->writesTo(VcpScenario), holds == before ? QList<int>{} : QList<int>{holds});
    QCOMPARE(scenario()->currentScenarioValue(), holds);
}

VISTREL_TEST_MAIN(TestScenarioSchedules)
#include "tst_schedules.moc"
