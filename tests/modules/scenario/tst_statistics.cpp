/*
 * Runs VxScenario inside a module fixture and checks how seconds in use are booked per day and
 * scenario, stored as JSON and summed over date ranges. A test first places the fake clock, the
 * simulated monitor and the stored settings, then starts the model through startAt(), because the
 * stored table is read at start. Time passes by advancing the clock, and a scenario change, an
 * explicit update, quitting or removing the model books what has run. The fixture and the default
 * locale are shared state, set up by init() and put back by cleanup(), since week ranges depend on
 * the locale.
 */
#include "VxDurationHash.h"
#include "VxScenario.h"

#include <ModuleTestFixture.h>
#include <VxDataCollection.h>
#include <VxUtils.h>
#include <XClock.h>

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>
#include "TestProgram.h"
#include <QSignalSpy>
#include <QTest>

#include <memory>

VX_REGISTER_PACKAGE(ZimbaPackage)

namespace {

constexpr quint8 VcpScenarioRegister = 0x61;
constexpr int Work = VxScenario::ScenarioWork;
constexpr int Video = VxScenario::ScenarioVideo;
constexpr int HourMs = 3600 * 1000;

// Text without an offset, as used here, is read as local time, so the midnights the cases cross
// are local ones. Text that does not parse gives an invalid QDateTime and no error.
QDateTime at(const QString &text)
{
    return QDateTime::fromString(text, Qt::ISODate);
}

QString tableText(const QJsonObject &table)
{
    return QString::fromUtf8(QJsonDocument(table).toJson(QJsonDocument::Compact));
}

} // namespace

/**
 * The scenario statistics on a monitor model started as a package starts it, with the fake
 * clock set to the wall time each case needs.
 */
class TestScenarioStatistics : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void timeIsSplitAtMidnights_data();
    void timeIsSplitAtMidnights();
    void everyChangeBooksTheOutgoingScenario_data();
    void everyChangeBooksTheOutgoingScenario();
    void onlyTimeInUseCounts_data();
    void onlyTimeInUseCounts();
    void modelRemovalRecordsTheRunningTime();
    void liveTimeCountsOnlyInsideTheRange_data();
    void liveTimeCountsOnlyInsideTheRange();
    void rangesStartEndAndStep_data();
    void rangesStartEndAndStep();
    void weekNumberInMonthCountsDays_data();
    void weekNumberInMonthCountsDays();
    void typeChangeAlwaysMovesTheEnd();
    void nextRangeOpensAfterMidnight();
    void storedTablesAreReadMemberByMember_data();
    void storedTablesAreReadMemberByMember();
    void unreadableTableIsKeptAside_data();
    void unreadableTableIsKeptAside();

private:
    /** Started at `wallTime` on a returning monitor at `scenario`, with `table` stored (when given). */
    void startAt(const QString &wallTime, int scenario = Work, const QJsonObject &table = {});
    VxScenario *scenario() const { return m_fixture->module<VxScenario>(); }
    // A day without a record and a recorded day without seconds for this scenario both give 0, so
    // a 0 alone does not show that the day exists. Tests that care about the days compare
    // recordedDays() as well.
    int recorded(const QString &day, int scenarioValue) const
    {
        const VxDurationHash *hash = scenario()->recordedDuration(QDate::fromString(day, Qt::ISODate));
        return hash ? hash->get(scenarioValue) : 0;
    }
    // The new value is noticed at a sync, so one whole interval has to pass. That interval still
    // counts for the outgoing scenario, which is why callers stop one interval short: for 2 hours
    // they advance 2 hours minus the interval and this call supplies the rest.
    void changeOnMonitor(int value)
    {
        m_fixture->simulator()->setValue(VcpScenarioRegister, value);
        m_fixture->advance(m_fixture->model()->syncInterval());
    }

    std::unique_ptr<ModuleTestFixture> m_fixture;
    QLocale m_locale;
};

// QtTest runs this before each data row, so rows share no recorded time. The model is not started
// yet, because wall time, register and stored table must be in place before that.
void TestScenarioStatistics::init()
{
    m_locale = QLocale();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); // weeks start on Monday
    m_fixture = std::make_unique<ModuleTestFixture>(QStringLiteral("scenario"));
    m_fixture->setMonitor(QStringLiteral("VXAPPMODE"), QStringLiteral("SC0002"));
    m_fixture->addModule<VxScenario>();
    m_fixture->storeConnectedVersion(m_fixture->packageVersion());
}

// The fixture goes first, so the model is torn down under the locale it ran with. The other order
// could change its first day of the week while it records its last time.
void TestScenarioStatistics::cleanup()
{
    m_fixture.reset();
    QLocale::setDefault(m_locale);
}

// Register and stored currentScenario get the same value, so the first sync finds no change that
// would end the running scenario. An empty table writes no setting at all and so leaves a text
// stored earlier in place, which unreadableTableIsKeptAside() needs. start() comes last, as it
// reads what is set up here.
void TestScenarioStatistics::startAt(const QString &wallTime, int scenarioValue, const QJsonObject &table)
{
    m_fixture->clock().setWallTime(at(wallTime));
    m_fixture->simulator()->addScenarioRegister(scenarioValue);
    m_fixture->storeModuleSetting<VxScenario>(QStringLiteral("currentScenario"), scenarioValue);
    if (!table.isEmpty())
        m_fixture->storeModuleSetting<VxScenario>(QStringLiteral("recordedDurations"), tableText(table));
    m_fixture->start();
}

// The lists run in parallel, one sum of work seconds per day. In the last row 28 hours from 22:00
// on the 10th end at 02:00 on the 12th: 2 hours fall on the 10th (7200 s), 24 on the 11th (86400
// s) and 2 on the 12th (7200 s).
void TestScenarioStatistics::timeIsSplitAtMidnights_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("hours");
    QTest::addColumn<QStringList>("days");
    QTest::addColumn<QList<int>>("workSeconds");

    QTest::newRow("within one day") << "2026-03-10T09:00:00" << 2 << QStringList{"2026-03-10"} << QList<int>{7200};
    QTest::newRow("over one midnight") << "2026-03-10T23:00:00" << 2 << QStringList{"2026-03-10", "2026-03-11"}
                                       << QList<int>{3600, 3600};
    QTest::newRow("over two midnights") << "2026-03-10T22:00:00" << 28
                                        << QStringList{"2026-03-10", "2026-03-11", "2026-03-12"}
                                        << QList<int>{7200, 86400, 7200};
}

void TestScenarioStatistics::timeIsSplitAtMidnights()
{
    QFETCH(QString, start);
    QFETCH(int, hours);
    QFETCH(QStringList, days);
    QFETCH(QList<int>, workSeconds);
    startAt(start);
    // One sync interval is left out here and passes inside changeOnMonitor(), so the booking comes
    // exactly at the start plus the hours. Without the subtraction the last day would get the
    // interval on top.
    m_fixture->clock().advance(qint64(hours) * HourMs - m_fixture->model()->syncInterval());

    changeOnMonitor(Video); // the sync that sees it comes at the end of the hours: the work time is booked

    QCOMPARE(scenario()->currentScenarioValue(), Video);
    QList<int> booked;
    for (const QString &day : days)
        booked.append(recorded(day, Work));
    QCOMPARE(booked, workSeconds);
    QCOMPARE(scenario()->recordedDays().size(), days.size());
    // The split has to reach the settings and not just the tables in memory, so the stored text is
    // parsed too. It is keyed by ISO day, then by scenario name.
    const QJsonObject stored =
        QJsonDocument::fromJson(
            m_fixture->storedModuleSetting(QStringLiteral("VxScenario"), QStringLiteral("recordedDurations"))
                .toString()
                .toUtf8())
            .object();
    QCOMPARE(stored.size(), days.size());
    QCOMPARE(stored.value(days.first()).toObject().value(QStringLiteral("work")).toInt(), workSeconds.first());
    QCOMPARE(stored.value(days.last()).toObject().value(QStringLiteral("work")).toInt(), workSeconds.last());
}

void TestScenarioStatistics::everyChangeBooksTheOutgoingScenario_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("current");

    QTest::newRow("the user's choice") << "user" << Video;
    QTest::newRow("the monitor's buttons") << "monitor" << Video;
    QTest::newRow("the application quits") << "quit" << Work;
}

void TestScenarioStatistics::everyChangeBooksTheOutgoingScenario()
{
    QFETCH(QString, change);
    QFETCH(int, current);
    startAt(QStringLiteral("2026-03-10T12:00:00"));
    m_fixture->clock().advance(20 * 60 * 1000);

    if (change == QLatin1String("user")) {
        scenario()->setCurrentScenarioValue(Video);
        m_fixture->settle();
    } else if (change == QLatin1String("monitor")) {
        m_fixture->simulator()->setValue(VcpScenarioRegister, Video);
        // A forced sync reads the register without waiting for the regular one. Waiting, as
        // changeOnMonitor() does, would add an interval to the expected 1200 s.
        m_fixture->model()->forceSyncModule(scenario());
        m_fixture->settle();
    } else {
        // aboutToQuit is a private signal that code outside the class cannot emit directly, so it
        // is invoked by name. The connected handlers run, and the application goes on for the
        // tests that follow.
        QVERIFY(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit"));
    }

    QCOMPARE(scenario()->currentScenarioValue(), current);
    QCOMPARE(recorded(QStringLiteral("2026-03-10"), Work), 1200);
    QCOMPARE(recorded(QStringLiteral("2026-03-10"), Video), 0);
}

// The expected days follow from laying the elapsed two hours backwards from the wall time at
// booking. With the clock set on to 13:00 on 14 April 2027, the second hour ends at 14:00, so both
// hours fall between 12:00 and 14:00 of that day and none stays on 10 March.
void TestScenarioStatistics::onlyTimeInUseCounts_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QStringList>("days"); // the days the two hours in use are dated on

    // Two hours in use from 12:00 on the 10th, with the wall clock moved after the first.
    QTest::newRow("clock set on 400 days") << "set on" << QStringList{"2027-04-14"};
    QTest::newRow("suspended for three days") << "sleep" << QStringList{"2026-03-13"};
    // Recorded at a change while the date is wrong, then corrected.
    QTest::newRow("wrong date set back, then corrected") << "set back" << QStringList{"2026-03-09", "2026-03-10"};
}

void TestScenarioStatistics::onlyTimeInUseCounts()
{
    QFETCH(QString, how);
    QFETCH(QStringList, days);
    startAt(QStringLiteral("2026-03-10T12:00:00"));
    m_fixture->advance(HourMs);

    if (how == QLatin1String("set on")) {
        m_fixture->clock().setWallTime(at(QStringLiteral("2027-04-14T13:00:00")));
    } else if (how == QLatin1String("sleep")) {
        // The sleep moves the wall clock by 72 hours that must not count as use. Subtracting wall
        // times would give 74 hours instead of 2.
        m_fixture->clock().sleepMachine(qint64(3) * 24 * HourMs);
    } else {
        // When updateRecordedDurations() books at 13:30 on the 9th, an hour and a half has run, so
        // 5400 s go to the wrong date. Correcting the clock leaves them there, and the last half
        // hour adds 1800 s on the 10th: 7200 s over two days.
        m_fixture->clock().setWallTime(at(QStringLiteral("2026-03-09T13:00:00")));
        m_fixture->advance(HourMs / 2);
        scenario()->updateRecordedDurations();
        m_fixture->clock().setWallTime(at(QStringLiteral("2026-03-10T13:30:00")));
        m_fixture->advance(HourMs / 2 - m_fixture->model()->syncInterval());
    }
    if (how != QLatin1String("set back"))
        m_fixture->advance(HourMs - m_fixture->model()->syncInterval());
    changeOnMonitor(Video);

    QStringList recordedDays;
    int total = 0;
    for (const QDate &day : scenario()->recordedDays()) {
        recordedDays.append(day.toString(Qt::ISODate));
        total += recorded(day.toString(Qt::ISODate), Work);
    }
    QCOMPARE(total, 7200);
    QCOMPARE(recordedDays, days);
}

// The model goes with 90 minutes still running and no scenario change. recorded() looks the module
// up again after rebuild(), so the 5400 s have to come from what was stored when the old model was
// removed.
void TestScenarioStatistics::modelRemovalRecordsTheRunningTime()
{
    startAt(QStringLiteral("2026-03-10T12:00:00"));
    m_fixture->clock().advance(90 * 60 * 1000);

    m_fixture->destroyModel();
    m_fixture->rebuild();

    QCOMPARE(recorded(QStringLiteral("2026-03-10"), Work), 5400);
}

// DurationAll ends on the current day, so its end moves to the 11th with the clock. Week and month
// keep their calendar ends, although these still lie in the future.
void TestScenarioStatistics::liveTimeCountsOnlyInsideTheRange_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("workSeconds");
    QTest::addColumn<QDate>("end");

    // 100 s recorded on Monday the 9th; running for two hours from `start`, over midnight.
    QTest::newRow("all") << "2026-03-10T23:00:00" << int(VxScenario::DurationAll) << 100 + 7200 << QDate(2026, 3, 11);
    QTest::newRow("week") << "2026-03-10T23:00:00" << int(VxScenario::DurationWeekly) << 100 + 7200
                          << QDate(2026, 3, 15);
    QTest::newRow("month") << "2026-03-10T23:00:00" << int(VxScenario::DurationMonthly) << 100 + 7200
                           << QDate(2026, 3, 31);
    // 15 March 2026 is a Sunday, so this Monday-first week ends at midnight. Of the time from
    // 23:00 to 01:00 just the first hour counts, and the range does not roll on to the new week.
    QTest::newRow("week that ended at midnight keeps only its own hour")
        << "2026-03-15T23:00:00" << int(VxScenario::DurationWeekly) << 100 + 3600 << QDate(2026, 3, 15);
}

void TestScenarioStatistics::liveTimeCountsOnlyInsideTheRange()
{
    QFETCH(QString, start);
    QFETCH(int, type);
    QFETCH(int, workSeconds);
    QFETCH(QDate, end);
    startAt(start, Work, QJsonObject{{QStringLiteral("2026-03-09"), QJsonObject{{QStringLiteral("work"), 100}}}});
    scenario()->setDurationTypeValue(type);

    m_fixture->advance(2 * HourMs);

    QCOMPARE(scenario()->durations()->get(Work), workSeconds);
    QCOMPARE(scenario()->endDate(), end);
}

// Weeks are cut at month edges: 31 March 2025 is a Monday and shares its week with 1 April, so
// stepping back from 1 to 6 April gives a range of that one day. "ranges" has one entry more than
// "steps", for the range before the first step.
void TestScenarioStatistics::rangesStartEndAndStep_data()
{
    QTest::addColumn<bool>("sundayFirst");
    QTest::addColumn<QString>("today");
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("steps");  // "prev" or "next", in order
    QTest::addColumn<QStringList>("ranges"); // "start/end" at first and after each step

    const int week = VxScenario::DurationWeekly;
    QTest::newRow("weeks back over a month edge, Monday first")
        << false << "2025-04-10" << week << QStringList{"prev", "prev", "next", "next"}
        << QStringList{"2025-04-07/2025-04-13", "2025-04-01/2025-04-06", "2025-03-31/2025-03-31",
                       "2025-04-01/2025-04-06", "2025-04-07/2025-04-13"};
    QTest::newRow("a week that begins in the previous month, Monday first")
        << false << "2025-03-05" << week << QStringList{"prev", "prev", "next", "next"}
        << QStringList{"2025-03-03/2025-03-09", "2025-03-01/2025-03-02", "2025-02-24/2025-02-28",
                       "2025-03-01/2025-03-02", "2025-03-03/2025-03-09"};
    QTest::newRow("weeks back, Sunday first") << true << "2025-04-10" << week << QStringList{"prev", "prev", "next"}
                                              << QStringList{"2025-04-06/2025-04-12", "2025-04-01/2025-04-05",
                                                             "2025-03-30/2025-03-31", "2025-04-01/2025-04-05"};
    QTest::newRow("weeks over the turn of the year, Monday first")
        << false << "2027-01-06" << week << QStringList{"prev", "prev", "next"}
        << QStringList{"2027-01-04/2027-01-10", "2027-01-01/2027-01-03", "2026-12-28/2026-12-31",
                       "2027-01-01/2027-01-03"};
    QTest::newRow("months") << false << "2025-04-10" << int(VxScenario::DurationMonthly)
                            << QStringList{"prev", "prev", "next"}
                            << QStringList{"2025-04-01/2025-04-30", "2025-03-01/2025-03-31", "2025-02-01/2025-02-28",
                                           "2025-03-01/2025-03-31"};
    QTest::newRow("years") << false << "2025-04-10" << int(VxScenario::DurationYearly) << QStringList{"prev", "next"}
                           << QStringList{"2025-01-01/2025-12-31", "2024-01-01/2024-12-31", "2025-01-01/2025-12-31"};
    // This range runs from the first recorded day, which the test stores as 1 January 2024, to
    // today. Nothing lies before or after it, so both steps leave it unchanged.
    QTest::newRow("all days does not step")
        << false << "2025-04-10" << int(VxScenario::DurationAll) << QStringList{"prev", "next"}
        << QStringList{"2024-01-01/2025-04-10", "2024-01-01/2025-04-10", "2024-01-01/2025-04-10"};
}

void TestScenarioStatistics::rangesStartEndAndStep()
{
    QFETCH(bool, sundayFirst);
    QFETCH(QString, today);
    QFETCH(int, type);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, ranges);
    if (sundayFirst)
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(QLocale().firstDayOfWeek(), sundayFirst ? Qt::Sunday : Qt::Monday);
    // A day recorded long before lets the range step back.
    startAt(today + QStringLiteral("T12:00:00"), Work,
            QJsonObject{{QStringLiteral("2024-01-01"), QJsonObject{{QStringLiteral("work"), 60}}}});
    scenario()->setDurationTypeValue(type);

    const auto range = [this] {
        return scenario()->startDate().toString(Qt::ISODate) + QLatin1Char('/')
               + scenario()->endDate().toString(Qt::ISODate);
    };
    QStringList seen{range()};
    for (const QString &step : steps) {
        if (step == QLatin1String("prev"))
            scenario()->gotoPreviousDuration();
        else
            scenario()->gotoNextDuration();
        seen.append(range());
    }
    QCOMPARE(seen, ranges);
}

// Week 1 runs from the 1st to the end of its calendar week. In December 2024, Monday first, Sunday
// the 1st is week 1 alone, the 2nd opens week 2 and the 30th opens week 6. Subtracting ISO week
// numbers breaks at the turn of the year: 4 January 2027 would give 1 - 53 + 1 = -51.
void TestScenarioStatistics::weekNumberInMonthCountsDays_data()
{
    QTest::addColumn<bool>("sundayFirst");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("week");

    QTest::newRow("1 Jan 2027 (ISO week 53)") << false << QDate(2027, 1, 1) << 1;
    QTest::newRow("3 Jan 2027") << false << QDate(2027, 1, 3) << 1;
    QTest::newRow("4 Jan 2027 is the second week, not -51") << false << QDate(2027, 1, 4) << 2;
    QTest::newRow("30 Dec 2024 (ISO week 1 of 2025)") << false << QDate(2024, 12, 30) << 6;
    QTest::newRow("Saturday 1 March 2025") << false << QDate(2025, 3, 1) << 1;
    QTest::newRow("Monday 3 March 2025") << false << QDate(2025, 3, 3) << 2;
    QTest::newRow("Monday 31 March 2025") << false << QDate(2025, 3, 31) << 6;
    QTest::newRow("Sunday first: Sunday 2 March 2025") << true << QDate(2025, 3, 2) << 2;
    QTest::newRow("Sunday first: Saturday 8 March 2025") << true << QDate(2025, 3, 8) << 2;
    QTest::newRow("Sunday first: month that begins on Sunday") << true << QDate(2025, 6, 7) << 1;
}

void TestScenarioStatistics::weekNumberInMonthCountsDays()
{
    QFETCH(bool, sundayFirst);
    QFETCH(QDate, date);
    QFETCH(int, week);
    if (sundayFirst)
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    startAt(QStringLiteral("2026-03-10T12:00:00"));

    QCOMPARE(scenario()->weekNumberInMonth(date), week);
}

// The year and the month both begin on 1 January, so the switch leaves the start as it was. An end
// recomputed just when the start moves would stay at 31 December.
void TestScenarioStatistics::typeChangeAlwaysMovesTheEnd()
{
    startAt(QStringLiteral("2026-01-01T12:00:00"));
    scenario()->setDurationTypeValue(VxScenario::DurationYearly);
    QCOMPARE(scenario()->endDate(), QDate(2026, 12, 31));

    scenario()->setDurationTypeValue(VxScenario::DurationMonthly);

    QCOMPARE(scenario()->startDate(), QDate(2026, 1, 1));
    QCOMPARE(scenario()->endDate(), QDate(2026, 1, 31));
}

// On 31 January the next month lies in the future, so stepping on is disabled. Two hours later it
// is 01:00 on 1 February and the step opens, but the range shown stays January until someone takes
// it.
void TestScenarioStatistics::nextRangeOpensAfterMidnight()
{
    startAt(QStringLiteral("2026-01-31T23:00:00"));
    scenario()->setDurationTypeValue(VxScenario::DurationMonthly);
    QVERIFY(!scenario()->isNextDurationEnabled());

    m_fixture->advance(2 * HourMs); // a sync after midnight

    QVERIFY(scenario()->isNextDurationEnabled());
    QCOMPARE(scenario()->endDate(), QDate(2026, 1, 31));
}

// A bad entry costs itself and not the table: month 13 and "yesterday" are no ISO dates and are
// dropped, while 2026-03-02 beside them loads. A bad number is milder: its day stays and the value
// counts 0.
void TestScenarioStatistics::storedTablesAreReadMemberByMember_data()
{
    QTest::addColumn<QJsonObject>("table");
    QTest::addColumn<QStringList>("days");
    QTest::addColumn<QList<int>>("seconds"); // work, video, no scenario of the first day

    QTest::newRow("good day") << QJsonObject{{"2026-03-01", QJsonObject{{"work", 10}, {"video", 20}}}}
                              << QStringList{"2026-03-01"} << QList<int>{10, 20, 0};
    QTest::newRow("bad day keys dropped") << QJsonObject{{"2026-13-01", QJsonObject{{"work", 1}}},
                                                         {"yesterday", QJsonObject{{"work", 1}}},
                                                         {"2026-03-02", QJsonObject{{"work", 5}}}}
                                          << QStringList{"2026-03-02"} << QList<int>{5, 0, 0};
    QTest::newRow("non-numbers and negative seconds count 0")
        << QJsonObject{{"2026-03-03", QJsonObject{{"work", "many"}, {"video", -40}}}} << QStringList{"2026-03-03"}
        << QList<int>{0, 0, 0};
    QTest::newRow("an unknown scenario key is scenario 0")
        << QJsonObject{{"2026-03-04", QJsonObject{{"", 7}, {"cinema", 9}}}} << QStringList{"2026-03-04"}
        << QList<int>{0, 0, 9};
    QTest::newRow("a day that is no object is dropped")
        << QJsonObject{{"2026-03-05", 12}, {"2026-03-06", QJsonObject{{"video", 3}}}} << QStringList{"2026-03-06"}
        << QList<int>{0, 3, 0};
}

void TestScenarioStatistics::storedTablesAreReadMemberByMember()
{
    QFETCH(QJsonObject, table);
    QFETCH(QStringList, days);
    QFETCH(QList<int>, seconds);
    startAt(QStringLiteral("2026-03-10T12:00:00"), Work, table);

    QStringList loaded;
    for (const QDate &day : scenario()->recordedDays())
        loaded.append(day.toString(Qt::ISODate));
    QCOMPARE(loaded, days);
    const QString first = days.first();
    QCOMPARE((QList<int>{recorded(first, Work), recorded(first, Video), recorded(first, 0)}), seconds);
    QCOMPARE(scenario()->firstRecordDate(), QDate::fromString(first, Qt::ISODate));
}

void TestScenarioStatistics::unreadableTableIsKeptAside_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("warning");

    QTest::newRow("no JSON") << "{work: 1"
                             << "is no JSON object";
    QTest::newRow("a JSON array") << "[1, 2]"
                                  << "is no JSON object";
    // This text is valid JSON with a good day in it, so its size alone gets it refused. The
    // padding is 1100 * 1024 = 1,126,400 characters.
    QTest::newRow("larger than the bound") << QStringLiteral("{\"2026-03-01\": {\"work\": 1}, \"pad\": \"%1\"}")
                                                  .arg(QString(1100 * 1024, QLatin1Char('x')))
                                           << "is larger than";
}

void TestScenarioStatistics::unreadableTableIsKeptAside()
{
    QFETCH(QString, stored);
    QFETCH(QString, warning);
    m_fixture->storeModuleSetting<VxScenario>(QStringLiteral("recordedDurations"), stored);
    // The warning has to be announced before startAt(), because the table is read during the
    // start. QtTest fails the test if an announced message does not come, so this also checks that
    // the warning is given.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
    startAt(QStringLiteral("2026-03-10T12:00:00"));
    m_fixture->clock().advance(HourMs);

    scenario()->updateRecordedDurations();

    // Booking writes a new table, so the old text must survive unchanged under a key of its own.
    // The new table begins with today alone: one hour, 3600 s.
    QCOMPARE(m_fixture->storedModuleSetting(QStringLiteral("VxScenario"), QStringLiteral("recordedDurationsUnreadable"))
                 .toString(),
             stored);
    QCOMPARE(recorded(QStringLiteral("2026-03-10"), Work), 3600);
    QCOMPARE(scenario()->recordedDays().size(), 1);
}

VISTREL_TEST_MAIN(TestScenarioStatistics)
#include "tst_statistics.moc"
