/*
 * Tests how a day's blue-light levels follow sunrise and sunset: first the plain calculation of
 * the points, then a weather object that checks them while a simulated clock moves. The tests with
 * a clock keep one order: build a world at a chosen time, store the settings, add the weather
 * object, settle, then advance the clock and compare level, schedule and settings. The last group
 * repeats this across time zones and clock changes, with expected instants computed from
 * wall-clock readings. In a schedule, entry 3 is sunrise, entry 8 sunset and entry 13 the next
 * sunrise.
 */
#include "WeatherTestWorld.h"

#include <TimeZoneTable.h>
#include <VxServerLocation.h>
#include <VxWeather.h>
#include <XDispatch.h>

#include <QRegularExpression>
#include "TestProgram.h"
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

namespace {

// The fixed date the rows count from: the evening before is day -1 and the next sunrise day 1,
// whatever the date of the run.
const QDate Day(2026, 1, 5);

// A local time `days` after Day, from "hh:mm" or "hh:mm:ss".
QDateTime at(int days, const char *time)
{
    const QString text = QString::fromLatin1(time);
    // The format must match the text exactly or parsing fails. The dot is tested first, since
    // "13:11:59.500" is also longer than five characters.
    const QString format = text.contains(QLatin1Char('.')) ? QStringLiteral("hh:mm:ss.zzz")
                           : text.size() > 5               ? QStringLiteral("hh:mm:ss")
                                                           : QStringLiteral("hh:mm");
    // A text in none of these forms gives an invalid QTime, and QDateTime then takes midnight of
    // the date. A typing slip in a row thus shows up as a wrong time, not as an invalid one.
    const QTime clock = QTime::fromString(text, format);
    return QDateTime(Day.addDays(days), clock);
}

struct Point
{
    int days;
    const char *time;
    int level;
};

// Turns the short rows into the type buildSchedule() returns, so whole lists can be compared with
// ==. Order counts as much as times and levels.
QList<WeatherLowBlueLight> pointsOf(std::initializer_list<Point> points)
{
    QList<WeatherLowBlueLight> list;
    for (const Point &point : points)
        list.append({at(point.days, point.time), point.level});
    return list;
}

// Writes a schedule as one line for failure messages, such as "01-05 06:00:00=2, 01-05
// 08:24:00=1". The date is included because a schedule spans more than one.
QString describe(const QList<WeatherLowBlueLight> &schedule)
{
    QStringList parts;
    for (const WeatherLowBlueLight &point : schedule)
        parts << point.time.toString(QStringLiteral("MM-dd hh:mm:ss")) + QLatin1Char('=')
                     + QString::number(point.level);
    return parts.join(QStringLiteral(", "));
}

} // namespace

// QTest runs each private slot as a test; a slot with the same name plus _data fills its rows.
// Tests that need a clock build their WeatherTestWorld as a local variable, so neither clock nor
// weather object carries over to the next row.
class TestSchedule : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pointsFollowTheSun_data();
    void pointsFollowTheSun();
    void daysWithoutANightOrADayBuildNothing_data();
    void daysWithoutANightOrADayBuildNothing();

    void checkAnnouncesThePointThatAppliesNow_data();
    void checkAnnouncesThePointThatAppliesNow();
    void levelFollowsThePointsAsTheClockPasses();
    void checkAfterTheLastPointStartsTheNextDay();

    void manualTimesApply();
    void reversedOrEqualManualTimesAreRefused_data();
    void reversedOrEqualManualTimesAreRefused();
    void manualTimesFromSettingsAreOutsideInput_data();
    void manualTimesFromSettingsAreOutsideInput();
    void switchingOffRemovesThePendingCheck();
    void manualModeStartsFromTheLastAutomaticTimes();

    void clockChangesInEveryZone_data();
    void clockChangesInEveryZone();
    void manualTimeInAGapIsKeptAsChosen_data();
    void manualTimeInAGapIsKeptAsChosen();
    void clockSetBackPlansAgain_data();
    void clockSetBackPlansAgain();
};

// --- the points of a day ---

void TestSchedule::pointsFollowTheSun_data()
{
    // Today's pair sets the spacing of the day and of the night after it, the pair of the day
    // before that of the night leading up to sunrise. The 14 points run from three fifths of a
    // night before sunrise to the next sunrise.
    QTest::addColumn<QDateTime>("rise");
    QTest::addColumn<QDateTime>("set");
    QTest::addColumn<QDateTime>("prevRise");
    QTest::addColumn<QDateTime>("prevSet");
    QTest::addColumn<QList<WeatherLowBlueLight>>("expected");

    // Day and night last 12 h each, so a fifth is 2 h 24 min in both. Counting back from 06:00
    // gives 03:36, 01:12 and 22:48; counting on gives 08:24, 10:48 and so on to the next 06:00.
    QTest::newRow("equal days, 06:00 to 18:00")
        << at(0, "06:00") << at(0, "18:00") << at(-1, "06:00") << at(-1, "18:00")
        << pointsOf({{-1, "22:48", 5},
                     {0, "01:12", 4},
                     {0, "03:36", 3},
                     {0, "06:00", 2},
                     {0, "08:24", 1},
                     {0, "10:48", 0},
                     {0, "13:12", 1},
                     {0, "15:36", 2},
                     {0, "18:00", 3},
                     {0, "20:24", 4},
                     {0, "22:48", 5},
                     {1, "01:12", 4},
                     {1, "03:36", 3},
                     {1, "06:00", 2}});
    // The night before comes from the day before (9 h, so a 15 h night), the night after from today.
    QTest::newRow("unequal days, 07:00 to 17:00 after 07:30 to 16:30")
        << at(0, "07:00") << at(0, "17:00") << at(-1, "07:30") << at(-1, "16:30")
        << pointsOf({{-1, "22:00", 5},
                     {0, "01:00", 4},
                     {0, "04:00", 3},
                     {0, "07:00", 2},
                     {0, "09:00", 1},
                     {0, "11:00", 0},
                     {0, "13:00", 1},
                     {0, "15:00", 2},
                     {0, "17:00", 3},
                     {0, "19:48", 4},
                     {0, "22:36", 5},
                     {1, "01:24", 4},
                     {1, "04:12", 3},
                     {1, "07:00", 2}});
    // 6 h of day make steps of 1 h 12 min, 18 h of night steps of 3 h 36 min. Three steps back
    // from 09:00 are 10 h 48 min, which is 22:12 the evening before.
    QTest::newRow("short winter day, 09:00 to 15:00")
        << at(0, "09:00") << at(0, "15:00") << at(-1, "09:00") << at(-1, "15:00")
        << pointsOf({{-1, "22:12", 5},
                     {0, "01:48", 4},
                     {0, "05:24", 3},
                     {0, "09:00", 2},
                     {0, "10:12", 1},
                     {0, "11:24", 0},
                     {0, "12:36", 1},
                     {0, "13:48", 2},
                     {0, "15:00", 3},
                     {0, "18:36", 4},
                     {0, "22:12", 5},
                     {1, "01:48", 4},
                     {1, "05:24", 3},
                     {1, "09:00", 2}});
    // The night lasts 4 h, a fifth of it 48 min. Three fifths before 03:00 is 00:36, after
    // midnight, so the first point belongs to day 0 where the other rows start on day -1.
    QTest::newRow("long summer day, 03:00 to 23:00")
        << at(0, "03:00") << at(0, "23:00") << at(-1, "03:00") << at(-1, "23:00")
        << pointsOf({{0, "00:36", 5},
                     {0, "01:24", 4},
                     {0, "02:12", 3},
                     {0, "03:00", 2},
                     {0, "07:00", 1},
                     {0, "11:00", 0},
                     {0, "15:00", 1},
                     {0, "19:00", 2},
                     {0, "23:00", 3},
                     {0, "23:48", 4},
                     {1, "00:36", 5},
                     {1, "01:24", 4},
                     {1, "02:12", 3},
                     {1, "03:00", 2}});
    // 43203 s of day and 43197 s of night: each fifth is k times the span divided by 5, truncated
    // toward zero (before sunrise too), not k times a rounded fifth.
    QTest::newRow("odd seconds truncate per point")
        << at(0, "06:00:00") << at(0, "18:00:03") << at(-1, "06:00:00") << at(-1, "18:00:03")
        << pointsOf({{-1, "22:48:02", 5},
                     {0, "01:12:02", 4},
                     {0, "03:36:01", 3},
                     {0, "06:00:00", 2},
                     {0, "08:24:00", 1},
                     {0, "10:48:01", 0},
                     {0, "13:12:01", 1},
                     {0, "15:36:02", 2},
                     {0, "18:00:03", 3},
                     {0, "20:24:02", 4},
                     {0, "22:48:01", 5},
                     {1, "01:12:01", 4},
                     {1, "03:36:00", 3},
                     {1, "06:00:00", 2}});
    // The day before is reversed and gives no night length. Today's 12 h night stands in for it,
    // so the list equals that of the first row.
    QTest::newRow("unusable day before: its night is taken from today")
        << at(0, "06:00") << at(0, "18:00") << at(-1, "18:00") << at(-1, "06:00")
        << pointsOf({{-1, "22:48", 5},
                     {0, "01:12", 4},
                     {0, "03:36", 3},
                     {0, "06:00", 2},
                     {0, "08:24", 1},
                     {0, "10:48", 0},
                     {0, "13:12", 1},
                     {0, "15:36", 2},
                     {0, "18:00", 3},
                     {0, "20:24", 4},
                     {0, "22:48", 5},
                     {1, "01:12", 4},
                     {1, "03:36", 3},
                     {1, "06:00", 2}});
}

void TestSchedule::pointsFollowTheSun()
{
    QFETCH(QDateTime, rise);
    QFETCH(QDateTime, set);
    QFETCH(QDateTime, prevRise);
    QFETCH(QDateTime, prevSet);
    QFETCH(QList<WeatherLowBlueLight>, expected);

    const QList<WeatherLowBlueLight> schedule = VxWeather::buildSchedule(rise, set, prevRise, prevSet);
    QVERIFY2(schedule == expected, qPrintable(describe(schedule) + QStringLiteral("\nexpected ") + describe(expected)));
}

void TestSchedule::daysWithoutANightOrADayBuildNothing_data()
{
    // Each pair lacks a day or a night of positive length. With exactly 24 h of sun the night
    // lasts 0 s, so the limit itself is refused, as is a day of 0 s.
    QTest::addColumn<QDateTime>("rise");
    QTest::addColumn<QDateTime>("set");

    QTest::newRow("sunset before sunrise") << at(0, "18:00") << at(0, "06:00");
    QTest::newRow("sunset equal to sunrise") << at(0, "06:00") << at(0, "06:00");
    QTest::newRow("a whole day of sun") << at(0, "06:00") << at(1, "06:00");
    QTest::newRow("more than a day of sun") << at(0, "06:00") << at(1, "07:00");
    QTest::newRow("no sunrise") << QDateTime() << at(0, "18:00");
}

void TestSchedule::daysWithoutANightOrADayBuildNothing()
{
    QFETCH(QDateTime, rise);
    QFETCH(QDateTime, set);

    QVERIFY(!VxWeather::isUsableDay(rise, set));
    // buildSchedule() has to refuse the pair by itself, not just through isUsableDay(). The same
    // pair serves as the day before, so no usable day can stand in.
    QVERIFY(VxWeather::buildSchedule(rise, set, rise, set).isEmpty());
}

// --- the checks on the clock ---

void TestSchedule::checkAnnouncesThePointThatAppliesNow_data()
{
    // Each row starts the object at `now` with sunrise at 06:00 and sunset at 18:00. A check is
    // due one second after its point, hence 13:12:01 for the point of 13:12:00.
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<int>("announced"); // -1: nothing announced
    QTest::addColumn<QDateTime>("nextCheck");
    QTest::addColumn<int>("nextLevel");

    QTest::newRow("noon, in the point of 10:48") << at(0, "12:00") << 0 << at(0, "13:12:01") << 1;
    QTest::newRow("just after a point") << at(0, "13:12:01") << 1 << at(0, "15:36:01") << 2;
    // Starting half a second before a point announces nothing, neither 0 for the old point nor 1
    // for the coming one; the level follows with the check 1.5 s later.
    QTest::newRow("half a second before a point") << at(0, "13:11:59.500") << -1 << at(0, "13:12:01") << 1;
    QTest::newRow("late evening") << at(0, "23:00") << 5 << at(1, "01:12:01") << 4;
    // 00:30 lies between 22:48 of the evening before, level 5, and 01:12. A schedule starts with
    // that evening's point, so a start after midnight finds its level too.
    QTest::newRow("before the first point") << at(0, "00:30") << 5 << at(0, "01:12:01") << 4;
}

void TestSchedule::checkAnnouncesThePointThatAppliesNow()
{
    QFETCH(QDateTime, now);
    QFETCH(int, announced);
    QFETCH(QDateTime, nextCheck);
    QFETCH(int, nextLevel);

    WeatherTestWorld world(now);
    world.storeCircadian(true, VxWeather::Manual, QTime(6, 0), QTime(18, 0));
    VxWeather *weather = world.addWeather();
    // Attached before settle(), because the first check runs there; attached later, the spy would
    // miss the announcement the row counts.
    QSignalSpy levels(weather, &VxWeather::lowBlueLightLevelChanged);
    world.settle();

    QCOMPARE(levels.size(), announced < 0 ? 0 : 1);
    // Without an announcement the level still reads -1, so the row's -1 serves for both the count
    // and the level.
    QCOMPARE(weather->lowBlueLightLevel(), announced);

    // Nothing until the next check's time, then that point's level.
    world.advanceTo(nextCheck.addMSecs(-1));
    QCOMPARE(levels.size(), announced < 0 ? 0 : 1);
    world.advanceTo(nextCheck);
    QCOMPARE(weather->lowBlueLightLevel(), nextLevel);
}

void TestSchedule::levelFollowsThePointsAsTheClockPasses()
{
    WeatherTestWorld world(at(0, "09:00"));
    world.storeCircadian(true, VxWeather::Manual, QTime(6, 0), QTime(18, 0));
    VxWeather *weather = world.addWeather();
    world.settle();
    QCOMPARE(weather->lowBlueLightLevel(), 1);

    QList<int> seen;
    connect(weather, &VxWeather::lowBlueLightLevelChanged, this, [&] { seen << weather->lowBlueLightLevel(); });
    for (const char *time : {"10:48:01", "13:12:01", "15:36:01", "18:00:01", "20:24:01", "22:48:01"})
        world.advanceTo(at(0, time));
    // Comparing the whole list also catches a level that is announced twice or left out. The level
    // 1 of the start is missing because the connection was made after it.
    QCOMPARE(seen, (QList<int>{0, 1, 2, 3, 4, 5}));
}

// Follows one schedule past its end. The last entry is the next sunrise, so its check at 06:00:01
// has no further point to wait for and must build a new list.
void TestSchedule::checkAfterTheLastPointStartsTheNextDay()
{
    WeatherTestWorld world(at(0, "22:00"));
    world.storeCircadian(true, VxWeather::Manual, QTime(6, 0), QTime(18, 0));
    VxWeather *weather = world.addWeather();
    world.settle();
    QCOMPARE(weather->lowBlueLightLevel(), 4);

    for (const char *time : {"22:48:01"})
        world.advanceTo(at(0, time));
    for (const char *time : {"01:12:01", "03:36:01", "06:00:01"})
        world.advanceTo(at(1, time));

    // The check at the next sunrise built the next day's schedule from the same hours.
    const QList<WeatherLowBlueLight> schedule = weather->schedule();
    QCOMPARE(schedule.size(), VxWeather::SchedulePoints);
    QCOMPARE(schedule.at(3).time, at(1, "06:00"));
    QCOMPARE(weather->manualSunrise(), at(1, "06:00"));
    QCOMPARE(weather->lowBlueLightLevel(), 2);
    // 08:24 of the next day lies beyond the old list, so reaching level 1 shows that the new one
    // planned its checks too.
    world.advanceTo(at(1, "08:24:01"));
    QCOMPARE(weather->lowBlueLightLevel(), 1);
}

// --- manual times ---

void TestSchedule::manualTimesApply()
{
    WeatherTestWorld world(at(0, "09:00"));
    world.storeCircadian(true, VxWeather::Manual, QTime(6, 0), QTime(18, 0));
    VxWeather *weather = world.addWeather();
    world.settle();

    // Hour and minute are set one by one, so the pair is half changed between calls. As the values
    // wait for startCircadianFunction(), no such state reaches the schedule.
    weather->setManualSunRiseHour(8);
    weather->setManualSunRiseMinute(30);
    weather->setManualSunSetHour(19);
    weather->setManualSunSetMinute(15);
    // Edits alone change nothing: the times take effect when applied.
    QCOMPARE(weather->manualSunrise(), at(0, "06:00"));
    weather->startCircadianFunction();
    world.settle();

    QCOMPARE(weather->manualSunrise(), at(0, "08:30"));
    QCOMPARE(weather->manualSunset(), at(0, "19:15"));
    QCOMPARE(world.setting(QStringLiteral("weather/manualSunrise")).toDateTime(), at(0, "08:30"));
    QCOMPARE(world.setting(QStringLiteral("weather/manualSunset")).toDateTime(), at(0, "19:15"));
    // The day now lasts 10 h 45 min and a fifth of it 2 h 9 min, so level 2 holds from 08:30 to
    // 10:39. Under the old times 09:00 had level 1.
    QCOMPARE(weather->schedule().at(3).time, at(0, "08:30"));
    // 09:00 is now in the first fifth of the day after sunrise: level 2.
    QCOMPARE(weather->lowBlueLightLevel(), 2);
}

void TestSchedule::reversedOrEqualManualTimesAreRefused_data()
{
    QTest::addColumn<int>("riseHour");
    QTest::addColumn<int>("setHour");

    QTest::newRow("sunset before sunrise") << 19 << 7;
    QTest::newRow("sunset equal to sunrise") << 7 << 7;
}

void TestSchedule::reversedOrEqualManualTimesAreRefused()
{
    QFETCH(int, riseHour);
    QFETCH(int, setHour);

    WeatherTestWorld world(at(0, "09:00"));
    world.storeCircadian(true, VxWeather::Manual, QTime(6, 0), QTime(18, 0));
    VxWeather *weather = world.addWeather();
    world.settle();
    const QList<WeatherLowBlueLight> before = weather->schedule();

    weather->setManualSunRiseHour(riseHour);
    weather->setManualSunSetHour(setHour);
    // ignoreMessage() also demands the message: if the refusal is not logged, the test fails. It
    // has to be set up before the call that logs.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("manual sunrise .* refused")));
    weather->startCircadianFunction();
    world.settle();

    QCOMPARE(weather->manualSunrise(), at(0, "06:00"));
    QCOMPARE(weather->manualSunset(), at(0, "18:00"));
    // The refused pair must not reach the settings either, or the next start would read it.
    QCOMPARE(world.setting(QStringLiteral("weather/manualSunrise")).toDateTime(), at(0, "06:00"));
    QCOMPARE(world.setting(QStringLiteral("weather/manualSunset")).toDateTime(), at(0, "18:00"));
    QVERIFY(weather->schedule() == before);
    // The page shows the times in force again.
    QCOMPARE(weather->manualSunRiseHour(), 6);
    QCOMPARE(weather->manualSunSetHour(), 18);
}

void TestSchedule::manualTimesFromSettingsAreOutsideInput_data()
{
    QTest::addColumn<QVariant>("storedRise");
    QTest::addColumn<QVariant>("storedSet");

    QTest::newRow("not times") << QVariant(QStringLiteral("dawn")) << QVariant(QStringLiteral("dusk"));
    QTest::newRow("reversed") << QVariant(at(0, "20:00")) << QVariant(at(0, "05:00"));
}

// Gives a new object stored times it cannot use. It must fall back to 06:00 and 18:00 and still
// show a level, which is 1 at 09:00.
void TestSchedule::manualTimesFromSettingsAreOutsideInput()
{
    QFETCH(QVariant, storedRise);
    QFETCH(QVariant, storedSet);

    WeatherTestWorld world(at(0, "09:00"));
    world.storeCircadian(true, VxWeather::Manual);
    world.storeSetting(QStringLiteral("weather/manualSunrise"), storedRise);
    world.storeSetting(QStringLiteral("weather/manualSunset"), storedSet);
    // Text that is no time is reported for each value, so two warnings are expected; a reversed
    // pair consists of two valid times and is reported once.
    const bool notTimes = !storedRise.toDateTime().isValid();
    for (int warning = 0; warning < (notTimes ? 2 : 1); ++warning)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("\\[VxWeather\\] stored")));
    VxWeather *weather = world.addWeather();
    world.settle();

    QCOMPARE(weather->manualSunRiseHour(), 6);
    QCOMPARE(weather->manualSunSetHour(), 18);
    QCOMPARE(weather->lowBlueLightLevel(), 1);
}

void TestSchedule::switchingOffRemovesThePendingCheck()
{
    WeatherTestWorld world(at(0, "09:00"));
    world.storeCircadian(true, VxWeather::Manual, QTime(6, 0), QTime(18, 0));
    VxWeather *weather = world.addWeather();
    world.settle();
    // The dispatcher finds a pending call by object and name, so this text must match the name
    // under which the weather object queues its next check.
    QVERIFY(weather->dispatch()->has(weather, QStringLiteral("checkTime")));

    weather->setCircadianState(false);
    QVERIFY(!weather->dispatch()->has(weather, QStringLiteral("checkTime")));
    QCOMPARE(world.setting(QStringLiteral("weather/circadianState")).toBool(), false);

    QSignalSpy levels(weather, &VxWeather::lowBlueLightLevelChanged);
    world.advanceTo(at(0, "13:12:01"));
    QCOMPARE(levels.size(), 0);

    // On again: checked at once, whatever was pending before.
    weather->setCircadianState(true);
    world.settle();
    // The level of 13:12 is 1, the same as at 09:00, and it is announced all the same: after
    // switching on, an equal number must not pass for no change.
    QCOMPARE(levels.size(), 1);
    QCOMPARE(weather->lowBlueLightLevel(), 1);
}

void TestSchedule::manualModeStartsFromTheLastAutomaticTimes()
{
    WeatherTestWorld world(at(0, "09:00"));
    world.storeCircadian(true, VxWeather::Auto, QTime(6, 0), QTime(18, 0));
    VxWeather *weather = world.addWeather();
    // The automatic pair differs from the stored manual one, 06:00 and 18:00, so the hours and
    // minutes checked below show which pair manual mode took over.
    weather->setAutoSunTime(at(0, "07:45"), at(0, "16:20"), at(0, "07:45"), at(0, "16:20"));
    QCOMPARE(weather->autoSunRise(), QStringLiteral("07:45"));

    weather->setCircadianMode(VxWeather::Manual);
    world.settle();

    QCOMPARE(world.setting(QStringLiteral("weather/circadianMode")).toInt(), int(VxWeather::Manual));
    QCOMPARE(weather->manualSunRiseHour(), 7);
    QCOMPARE(weather->manualSunRiseMinute(), 45);
    QCOMPARE(weather->manualSunSetHour(), 16);
    QCOMPARE(weather->manualSunSetMinute(), 20);
}

// --- clock changes ---

namespace {

/** The (sunrise, sunset) of every schedule a weather object builds while the test watches. */
using SunTimes = QList<QPair<QDateTime, QDateTime>>;

/**
 * Follows the checks one point at a time until `until`: each check comes one second after its
 * point, not a millisecond earlier, and announces one level, that of its point (the check after
 * the last point starts the next day's schedule and announces that one's level).
 */
void followThePoints(WeatherTestWorld &world, VxWeather *weather, const QDateTime &until, SunTimes &built)
{
    QList<int> seen;
    const QMetaObject::Connection connection = QObject::connect(weather, &VxWeather::lowBlueLightLevelChanged, weather,
                                                                [&] { seen << weather->lowBlueLightLevel(); });
    while (world.clock().currentDateTime() < until) {
        const QList<WeatherLowBlueLight> schedule = weather->schedule();
        QVERIFY(!schedule.isEmpty());
        const QPair<QDateTime, QDateTime> sun{schedule.at(3).time, schedule.at(8).time};
        // A pair is added when it differs from the last one, so the many rounds within one day
        // leave a single entry. The caller compares these pairs with the days it expects.
        if (built.isEmpty() || built.constLast() != sun)
            built.append(sun);
        const QDateTime now = world.clock().currentDateTime();
        // Finds the first point whose check is still ahead. The comparison is strict: right after
        // a check, `now` equals the point plus one second, and that point must not be picked
        // again.
        const auto next = std::find_if(schedule.cbegin(), schedule.cend(), [&now](const WeatherLowBlueLight &point) {
            return point.time.addSecs(1) > now;
        });
        QVERIFY2(next != schedule.cend(), qPrintable(describe(schedule)));
        const QByteArray what = next->time.toString(Qt::ISODate).toLatin1();
        seen.clear();
        world.advanceTo(next->time.addMSecs(999));
        QVERIFY2(seen.isEmpty(), what.constData());
        world.advanceTo(next->time.addSecs(1));
        QVERIFY2(seen.size() == 1, what.constData());
        // The last point is left out because its check announces the level of the new schedule.
        // When a clock change moves sunrise, that moment can lie before the new sunrise, in level
        // 3, while the old list says 2.
        if (next != schedule.cend() - 1)
            QVERIFY2(seen.first() == next->level, what.constData());
    }
    QObject::disconnect(connection);
}

} // namespace

void TestSchedule::clockChangesInEveryZone_data()
{
    TimeZoneTable::addRows({QStringLiteral("manual"), QStringLiteral("sun")});
}

void TestSchedule::clockChangesInEveryZone()
{
    QFETCH(QByteArray, zone);
    QFETCH(ClockChange, change);
    QFETCH(QString, variant);
    const TimeZoneScope scope(zone);
    // A refused pair or a bad due time might still end in the right levels, so a matching warning
    // is enough to fail the test.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("refused|make no day|due time")));

    // The day of the change; the user's sunrise (or, for an evening change, sunset) at a reading
    // it skips or repeats.
    const QDate day = change.isValid() ? change.day() : TimeZoneTable::ordinaryDay();
    QTime riseClock(6, 0);
    QTime setClock(18, 0);
    if (change.isValid()) {
        // Takes the middle of a gap, or ten minutes into a repeated stretch: a one-hour gap from
        // 02:00 gives 02:30, a repeat from 02:00 gives 02:10. A reading before noon replaces
        // sunrise and a later one sunset, which keeps sunrise first.
        const QTime changed = change.firstReading().addSecs(change.isGap() ? change.lengthSecs() / 2 : 600).time();
        (changed.hour() < 12 ? riseClock : setClock) = QTime(changed.hour(), changed.minute());
    }
    // A local QDateTime made from a skipped or repeated reading would already be resolved by Qt.
    // UTC has no gaps, so it carries the plain reading until instantOf() turns it into an instant.
    const auto instantOn = [&change](const QDate &date, const QTime &time) {
        return change.instantOf(QDateTime(date, time, Qt::UTC));
    };

    WeatherTestWorld world(instantOn(day.addDays(-1), QTime(12, 0)));
    const bool manual = variant == QLatin1String("manual");
    world.storeCircadian(true, manual ? VxWeather::Manual : VxWeather::Auto, riseClock, setClock);
    if (!manual) {
        // The service's times are instants: the cache holds them for the days around the change.
        QVariantMap cache;
        // The first schedule is for the day before the change and needs the night leading up to
        // it, hence the start at -2.
        for (int offset = -2; offset <= 2; ++offset) {
            const QDate date = day.addDays(offset);
            cache.insert(date.toString(Qt::ISODate),
                         QVariantMap{{QStringLiteral("sunrise"), instantOn(date, riseClock).toSecsSinceEpoch()},
                                     {QStringLiteral("sunset"), instantOn(date, setClock).toSecsSinceEpoch()}});
        }
        world.storeSetting(QStringLiteral("weather/sunriseSunsetMap"), cache);
        // The cache counts for the coordinates stored with it. They must equal the location set
        // below, or the object would ask the service instead.
        world.storeSetting(QStringLiteral("weather/sunLat"), 10.0);
        world.storeSetting(QStringLiteral("weather/sunLon"), 20.0);
        VxServerLocation::instance()->setLocation(VxServerLocation::Known, 10.0, 20.0);
    }
    VxWeather *weather = world.addWeather();
    world.settle();

    SunTimes built;
    followThePoints(world, weather, instantOn(day.addDays(1), QTime(12, 0)), built);
    // The location is shared by the whole process. It is reset before the comparisons, since a
    // failing QCOMPARE leaves the test at once and would hand the location on to the next row.
    VxServerLocation::instance()->setLocation(VxServerLocation::Unknown, 0, 0);

    // Each day's schedule came from that day's times, the change day's by the one rule.
    const SunTimes expected{{instantOn(day.addDays(-1), riseClock), instantOn(day.addDays(-1), setClock)},
                            {instantOn(day, riseClock), instantOn(day, setClock)},
                            {instantOn(day.addDays(1), riseClock), instantOn(day.addDays(1), setClock)}};
    QCOMPARE(built, expected);
    if (!manual) {
        QCOMPARE(weather->status(), VxWeather::Success);
        return;
    }
    // The user's times stay as chosen, also where the day's clock skipped them.
    QCOMPARE(QTime(weather->manualSunRiseHour(), weather->manualSunRiseMinute()), riseClock);
    QCOMPARE(QTime(weather->manualSunSetHour(), weather->manualSunSetMinute()), setClock);
}

void TestSchedule::manualTimeInAGapIsKeptAsChosen_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<ClockChange>("change");
    for (const QByteArray &zone : TimeZoneTable::zones()) {
        const ClockChange change = TimeZoneTable::firstChange(zone, 2025, true);
        if (change.isValid())
            QTest::newRow(zone.constData()) << zone << change;
    }
}

void TestSchedule::manualTimeInAGapIsKeptAsChosen()
{
    QFETCH(QByteArray, zone);
    QFETCH(ClockChange, change);
    const TimeZoneScope scope(zone);
    QTest::failOnWarning(QRegularExpression(QStringLiteral("refused|make no day|stored")));

    // The user's sunrise (or, for an evening change, sunset) lies in the gap of the change day.
    const QDate day = change.day();
    // The middle of the gap: with 3600 s skipped from 02:00 this is 02:30, a reading the local
    // clock did not show that day.
    const QDateTime skipped = change.firstReading().addSecs(change.lengthSecs() / 2);
    QTime riseClock(6, 0);
    QTime setClock(18, 0);
    (skipped.time().hour() < 12 ? riseClock : setClock) = QTime(skipped.time().hour(), skipped.time().minute());
    const auto reading = [](const QDate &date, const QTime &time) { return QDateTime(date, time, Qt::UTC); };

    // Chosen the day before; started on the change day: only that day's plan moves to the gap's end.
    WeatherTestWorld world(change.instantOf(reading(day.addDays(-1), QTime(12, 0))));
    // Stored while the clock stands on the day before, when the reading exists; then the clock
    // moves and the object starts on the change day. In the other order the times would be stored
    // on the day that skips them.
    world.storeCircadian(true, VxWeather::Manual, riseClock, setClock);
    world.clock().setWallTime(change.instantOf(reading(day, QTime(12, 0))));
    VxWeather *weather = world.addWeather();
    world.settle();
    // The plan uses the instant the skipped reading maps to, while the settings checked next must
    // still hold the reading itself.
    QCOMPARE(weather->schedule().at(3).time, change.instantOf(reading(day, riseClock)));
    QCOMPARE(weather->schedule().at(8).time, change.instantOf(reading(day, setClock)));
    QCOMPARE(world.setting(QStringLiteral("weather/manualSunrise")).toDateTime().time(), riseClock);
    QCOMPARE(world.setting(QStringLiteral("weather/manualSunset")).toDateTime().time(), setClock);

    // Restarted that day, and the next day after the computer was off over midnight.
    for (const int days : {0, 1}) {
        // A restart is played by removing the object and adding a new one over the same settings,
        // so `weather` must be assigned again before use. Day 0 shows that the first start did not
        // store the shifted time; day 1 shows the chosen time back in the plan.
        world.removeWeathers();
        world.clock().setWallTime(change.instantOf(reading(day.addDays(days), QTime(12, 0))));
        weather = world.addWeather();
        world.settle();
        QCOMPARE(QTime(weather->manualSunRiseHour(), weather->manualSunRiseMinute()), riseClock);
        QCOMPARE(QTime(weather->manualSunSetHour(), weather->manualSunSetMinute()), setClock);
        QCOMPARE(weather->schedule().at(3).time, change.instantOf(reading(day.addDays(days), riseClock)));
        QCOMPARE(weather->schedule().at(8).time, change.instantOf(reading(day.addDays(days), setClock)));
    }
}

void TestSchedule::clockSetBackPlansAgain_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QTime>("from");
    QTest::addColumn<QTime>("to");        // the clock is set back to this reading of the same day
    // In each row this differs from the level at `from` (0, 3 and 5 there), so a clock step that
    // goes unnoticed fails the test.
    QTest::addColumn<int>("level");       // what a fresh start at `to` shows
    QTest::addColumn<QTime>("nextPoint"); // the point after `to`, and its level
    QTest::addColumn<int>("nextLevel");

    // Manual 06:00 to 18:00: points at 01:12, 03:36, 06:00, 08:24, 10:48, 13:12, ... 22:48.
    for (const QByteArray &zone : TimeZoneTable::zones()) {
        const QByteArray name = zone + ' ';
        QTest::newRow((name + "noon back to 03:00").constData())
            << zone << QTime(12, 0) << QTime(3, 0) << 4 << QTime(3, 36) << 3;
        QTest::newRow((name + "20:00 back to 09:00").constData())
            << zone << QTime(20, 0) << QTime(9, 0) << 1 << QTime(10, 48) << 0;
        QTest::newRow((name + "23:00 back to 05:00").constData())
            << zone << QTime(23, 0) << QTime(5, 0) << 3 << QTime(6, 0) << 2;
    }
}

void TestSchedule::clockSetBackPlansAgain()
{
    QFETCH(QByteArray, zone);
    QFETCH(QTime, from);
    QFETCH(QTime, to);
    QFETCH(int, level);
    QFETCH(QTime, nextPoint);
    QFETCH(int, nextLevel);
    const TimeZoneScope scope(zone);
    const QDate day = TimeZoneTable::ordinaryDay();

    WeatherTestWorld world(QDateTime(day, from));
    world.storeCircadian(true, VxWeather::Manual, QTime(6, 0), QTime(18, 0));
    VxWeather *weather = world.addWeather();
    world.settle();

    // A time server steps the clock back; the monotonic clock stands.
    world.clock().setWallTime(QDateTime(day, to));
    world.settle();
    // In the first row the pending check was that of 13:12, more than ten hours ahead once the
    // clock reads 03:00. Level 4 requires the object to notice the step and look up its point
    // again.
    QCOMPARE(weather->lowBlueLightLevel(), level);

    const QDateTime next(day, nextPoint);
    // The new plan is checked to the millisecond too: in the first row level 4 holds until
    // 03:36:01, then level 3 follows.
    world.advanceTo(next.addMSecs(999));
    QCOMPARE(weather->lowBlueLightLevel(), level);
    world.advanceTo(next.addSecs(1));
    QCOMPARE(weather->lowBlueLightLevel(), nextLevel);
}

VISTREL_TEST_GUILESS_MAIN(TestSchedule)
#include "tst_schedule.moc"
