/*
 * Tests automatic mode from request to schedule: a weather object asks the forecast client for sun
 * times, a loopback HTTP server answers, and the tests compare status, cache, schedule and number
 * of requests. init() gives each test a new simulated world and server, startAuto() adds the
 * objects, and waitForAnswers() lets the traffic finish before results are read. Two kinds of time
 * run side by side: the simulated clock moves on demand, while loopback I/O takes real time. The
 * forecast client, the server location and the log outlive a test, so cleanup() brings them to
 * rest in a fixed order.
 */
#include "WeatherTestWorld.h"

#include <LoopbackServer.h>
#include <TimeZoneTable.h>
#include <VxForecastClient.h>
#include <VxServerLocation.h>
#include <VxWeather.h>
#include <XDispatch.h>
#include <XEnvironment.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QRegularExpression>
#include <QSettings>
#include "TestProgram.h"
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

constexpr int WaitMs = 5000; // safety net for loopback I/O, never a schedule
// Used in requests, server replies and a redirect path, and searched for in the log by cleanup(),
// so it must be a text that no log line contains by chance.
const QString Key = QStringLiteral("k3y-S3CRET-4711");
const double Lat = 52.52;
const double Lon = 13.405;

// Qt may call a message handler from any thread, so g_log is read and written under this mutex.
QMutex g_logMutex;
QStringList g_log;
QtMessageHandler g_previousHandler = nullptr;

// The lock is released before the message goes on, because the previous handler may log something
// itself and QMutex is not recursive. Passing the message on keeps QTest's ignoreMessage() and
// failOnWarning() working.
void recordLog(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    {
        QMutexLocker locker(&g_logMutex);
        g_log.append(message);
    }
    g_previousHandler(type, context, message);
}

// Reads the time as local, so the result depends on the zone at the moment of the call. Tests that
// change the zone must do so before they build their replies.
qint64 epoch(const QDate &day, const QTime &time)
{
    return QDateTime(day, time).toSecsSinceEpoch();
}

QJsonObject dayEntry(const QDate &day, const QTime &rise, const QTime &set)
{
    return {{"dt", epoch(day, QTime(12, 0))}, {"sunrise", epoch(day, rise)}, {"sunset", epoch(day, set)}};
}

// A forecast of `count` days from `first`: sunrise 07:00 + day index minutes, sunset 16:30.
QByteArray forecast(const QDate &first, int count)
{
    // The day index as minute tells the days apart: 07:01 comes from entry 1, 07:00 from entry 0.
    QJsonArray list;
    for (int i = 0; i < count; ++i)
        list.append(dayEntry(first.addDays(i), QTime(7, i), QTime(16, 30)));
    return QJsonDocument(QJsonObject{{"cod", "200"}, {"list", list}}).toJson(QJsonDocument::Compact);
}

QByteArray replyWith(const QJsonArray &list)
{
    return QJsonDocument(QJsonObject{{"cod", "200"}, {"list", list}}).toJson(QJsonDocument::Compact);
}

} // namespace

class TestWeatherClient : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void requestCarriesTheFields();
    void todayComesFromTodaysEntryAndIsCached();
    void cacheForTheseCoordinatesIsReusedAndPruned();
    void cacheForOtherCoordinatesIsReplaced();
    void refusalRetriesOnce_data();
    void refusalRetriesOnce();
    void failuresLeaveNoTimes_data();
    void failuresLeaveNoTimes();
    void unusableDayTriesAgainAtTheNextDay_data();
    void unusableDayTriesAgainAtTheNextDay();
    void staleServerOverADayWithSeveralMonitors();
    void noLocationNoRequest();
    void retryAtTheNextDayInEveryZone_data() { TimeZoneTable::addRows(); }
    void retryAtTheNextDayInEveryZone();
    void polarDaysAreDatedByTheLocalDay_data();
    void polarDaysAreDatedByTheLocalDay();
    void cacheKeepsOnlyTheDaysAskedFor();
    void keyInARedirectPathStaysOutOfTheLog();

private:
    VxWeather *startAuto(int monitors = 1);
    void waitForAnswers(int requests);

    std::unique_ptr<WeatherTestWorld> m_world;
    std::unique_ptr<LoopbackServer> m_server;
    // Plain pointers to the objects startAuto() added to the world; cleared before the world goes,
    // so none is left dangling.
    QList<VxWeather *> m_weathers;
};

void TestWeatherClient::initTestCase()
{
    // The key is read once per process: it is in place before the first request.
    XEnvironment::setOverride(QStringLiteral("weather.apiKey"), Key);
    g_previousHandler = qInstallMessageHandler(recordLog);
}

void TestWeatherClient::init()
{
    m_world = std::make_unique<WeatherTestWorld>();
    m_server = std::make_unique<LoopbackServer>();
    QVERIFY(m_server->start());
    // The default answer covers 16 days from yesterday, so today is entry 1 with sunrise 07:01.
    // Tests that need another answer queue it ahead of this one or replace it.
    m_server->answer(200, forecast(m_world->today().addDays(-1), 16));
    XEnvironment::setOverride(QStringLiteral("openweather.api"), m_server->url().toString());
    VxServerLocation::instance()->setLocation(VxServerLocation::Known, Lat, Lon);
    QMutexLocker locker(&g_logMutex);
    g_log.clear();
}

void TestWeatherClient::cleanup()
{
    m_weathers.clear();
    // The world goes first, so that no weather object asks for times again. Then the client's
    // delayed call is removed and a running request awaited. The server is closed after that, as
    // closing it earlier would cut the request off.
    m_world.reset();
    XDispatch::main()->remove(VxForecastClient::instance(), QStringLiteral("delay"));
    QTRY_VERIFY_WITH_TIMEOUT(!VxForecastClient::instance()->isBusy(), WaitMs);
    m_server.reset();
    VxServerLocation::instance()->setLocation(VxServerLocation::Unknown, 0, 0);
    // Whatever happened, the service key reached no log line.
    QMutexLocker locker(&g_logMutex);
    for (const QString &line : std::as_const(g_log))
        QVERIFY2(!line.contains(Key), qPrintable(line));
}

VxWeather *TestWeatherClient::startAuto(int monitors)
{
    // The mode is stored before the objects are added, so they start in it. Nothing settles here,
    // which lets a caller still see the state before the answer.
    m_world->storeCircadian(true, VxWeather::Auto);
    for (int i = 0; i < monitors; ++i)
        m_weathers.append(m_world->addWeather());
    return m_weathers.first();
}

void TestWeatherClient::waitForAnswers(int requests)
{
    // `requests` counts from the start of the server, not from the last wait: after one retry it
    // is 2. The server counts a request before the client has handled the answer, so the client
    // must also become idle; settle() then lets the objects take in the result.
    QTRY_COMPARE_WITH_TIMEOUT(m_server->requests(), requests, WaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!VxForecastClient::instance()->isBusy(), WaitMs);
    m_world->settle();
}

void TestWeatherClient::requestCarriesTheFields()
{
    startAuto();
    waitForAnswers(1);
    // Comparing the whole line also fixes the order of the fields and the number format, for
    // example 13.405 without trailing zeros.
    QCOMPARE(m_server->requestLine(),
             QByteArray("GET /data/2.5/forecast/daily?lat=52.52&lon=13.405&cnt=16&mode=json&APPID=") + Key.toUtf8()
                 + " HTTP/1.1");
}

void TestWeatherClient::todayComesFromTodaysEntryAndIsCached()
{
    VxWeather *weather = startAuto();
    QCOMPARE(weather->status(), VxWeather::Process);
    waitForAnswers(1);

    // The list starts yesterday (sunrise 07:00); today's entry says 07:01.
    QCOMPARE(weather->status(), VxWeather::Success);
    QCOMPARE(weather->autoSunRise(), QStringLiteral("07:01"));
    QCOMPARE(weather->autoSunSet(), QStringLiteral("16:30"));
    const QVariantMap cache = m_world->setting(QStringLiteral("weather/sunriseSunsetMap")).toMap();
    QCOMPARE(cache.size(), 16);
    QVERIFY(cache.contains(m_world->today().toString(Qt::ISODate)));
    QCOMPARE(m_world->setting(QStringLiteral("weather/sunLat")).toDouble(), Lat);
    QCOMPARE(m_world->setting(QStringLiteral("weather/sunLon")).toDouble(), Lon);
    // Automatic times become the manual ones too.
    QCOMPARE(weather->manualSunRiseMinute(), 1);
    // The first fifth of the day after 07:01 ends at 08:54:48: 09:00 lies in the second.
    QCOMPARE(weather->lowBlueLightLevel(), 1);
}

void TestWeatherClient::cacheForTheseCoordinatesIsReusedAndPruned()
{
    const QDate today = m_world->today();
    QVariantMap cache;
    // Entries older than yesterday must go, as must a key that is no date. Yesterday stays,
    // because the night leading up to today's sunrise is measured from it.
    for (int offset : {-5, -2, -1, 0, 1}) {
        const QJsonObject entry = dayEntry(today.addDays(offset), QTime(8, 0), QTime(16, 0));
        cache.insert(today.addDays(offset).toString(Qt::ISODate), entry.toVariantMap());
    }
    cache.insert(QStringLiteral("not a date"), QVariantMap{});
    m_world->storeSetting(QStringLiteral("weather/sunriseSunsetMap"), cache);
    m_world->storeSetting(QStringLiteral("weather/sunLat"), Lat);
    m_world->storeSetting(QStringLiteral("weather/sunLon"), Lon);

    VxWeather *weather = startAuto();
    m_world->settle();
    // The server would have said 07:01 and the cache says 08:00, so the sunrise below confirms
    // where the times came from.
    QCOMPARE(m_server->requests(), 0);
    QCOMPARE(weather->status(), VxWeather::Success);
    QCOMPARE(weather->autoSunRise(), QStringLiteral("08:00"));
    // QVariantMap sorts its keys, and ISO dates sort as text in date order, so the list can be
    // compared as written.
    const QStringList kept = m_world->setting(QStringLiteral("weather/sunriseSunsetMap")).toMap().keys();
    QCOMPARE(kept, (QStringList{today.addDays(-1).toString(Qt::ISODate), today.toString(Qt::ISODate),
                                today.addDays(1).toString(Qt::ISODate)}));
}

void TestWeatherClient::cacheForOtherCoordinatesIsReplaced()
{
    const QDate today = m_world->today();
    m_world->storeSetting(
        QStringLiteral("weather/sunriseSunsetMap"),
        QVariantMap{{today.toString(Qt::ISODate), dayEntry(today, QTime(8, 0), QTime(16, 0)).toVariantMap()}});
    // Today's entry exists but belongs to another place, so its 08:00 must give way to the 07:01
    // of a new answer.
    m_world->storeSetting(QStringLiteral("weather/sunLat"), 48.85);
    m_world->storeSetting(QStringLiteral("weather/sunLon"), 2.35);

    VxWeather *weather = startAuto();
    waitForAnswers(1);
    QCOMPARE(weather->autoSunRise(), QStringLiteral("07:01"));
    QCOMPARE(m_world->setting(QStringLiteral("weather/sunLat")).toDouble(), Lat);
    QCOMPARE(m_world->setting(QStringLiteral("weather/sunriseSunsetMap")).toMap().size(), 16);
}

void TestWeatherClient::refusalRetriesOnce_data()
{
    // A refusal can come as the HTTP status or as `cod` in a reply with status 200, and `cod` can
    // be a number or text.
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");

    QTest::newRow("HTTP 429") << 429 << QByteArray(R"({"cod":429,"message":"too many"})");
    QTest::newRow("cod 429 in a success") << 200 << QByteArray(R"({"cod":"429"})");
}

void TestWeatherClient::refusalRetriesOnce()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);

    // Two refusals are queued; the third request gets the default answer of init(). The status
    // thus goes from APILimit to APILimit to Success.
    m_server->enqueue({status, body});
    m_server->enqueue({status, body});
    VxWeather *weather = startAuto();
    waitForAnswers(1);
    QCOMPARE(weather->status(), VxWeather::APILimit);
    QVERIFY(VxForecastClient::instance()->hasPendingRetry());

    // Nothing before a minute has passed; within ten minutes exactly one retry.
    m_world->advance(59 * 1000);
    QCOMPARE(m_server->requests(), 1);
    m_world->advance(10 * 60 * 1000);
    waitForAnswers(2);
    QCOMPARE(weather->status(), VxWeather::APILimit);
    QVERIFY(VxForecastClient::instance()->hasPendingRetry());

    m_world->advance(10 * 60 * 1000);
    waitForAnswers(3);
    QCOMPARE(weather->status(), VxWeather::Success);
    QVERIFY(!VxForecastClient::instance()->hasPendingRetry());
    // Twice the longest wait passes without a request: the success ended the series.
    m_world->advance(20 * 60 * 1000);
    QCOMPARE(m_server->requests(), 3);
}

void TestWeatherClient::failuresLeaveNoTimes_data()
{
    // Two rows quote the key in the reply, as a service's error text may. With them, cleanup()
    // also shows that such a text does not carry the key into the log.
    QTest::addColumn<LoopbackServer::Answer>("answer");

    QTest::newRow("401 quoting the key") << LoopbackServer::Answer{401, R"({"cod":401,"message":"Invalid API key )"
                                                                            + Key.toUtf8() + R"("})"};
    QTest::newRow("success whose cod quotes the key")
        << LoopbackServer::Answer{200, R"({"cod":"401","message":"key )" + Key.toUtf8() + R"( unknown"})"};
    QTest::newRow("dropped connection") << LoopbackServer::Answer{200, {}, {}, true, true};
    QTest::newRow("empty list") << LoopbackServer::Answer{200, replyWith({})};
    QTest::newRow("first day without sun data") << LoopbackServer::Answer{
        200, replyWith({QJsonObject{{"sunrise", QJsonValue::Null}, {"sunset", QJsonValue::Null}}})};
    QTest::newRow("not JSON") << LoopbackServer::Answer{200, "<html>"};
}

void TestWeatherClient::failuresLeaveNoTimes()
{
    QFETCH(LoopbackServer::Answer, answer);

    // Every request gets it (the network layer itself may try a dropped GET once more).
    m_server->setResponder([answer](const QByteArray &) { return answer; });
    VxWeather *weather = startAuto();
    // Waits for the status and not for a number of requests, which may be one or two when the
    // connection drops.
    QTRY_VERIFY_WITH_TIMEOUT(weather->status() != VxWeather::Process, WaitMs);
    m_world->settle();

    QCOMPARE(weather->status(), VxWeather::NoInternet);
    QVERIFY(m_server->requests() <= 2);
    QCOMPARE(weather->autoSunRise(), QString());
    QVERIFY(weather->schedule().isEmpty());
    QVERIFY(!VxForecastClient::instance()->hasPendingRetry());
}

void TestWeatherClient::unusableDayTriesAgainAtTheNextDay_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("unreadable"); // a warning says today's times cannot be read

    // QTest calls a _data slot before init(), when m_world is empty, so the date comes from the
    // static default start.
    const QDate today = WeatherTestWorld::defaultStart().date();
    // Zero stands for a sunrise or sunset that does not happen. One zero, or a sunset before the
    // sunrise, is enough for the status EternalCycle.
    QJsonObject polar{{"dt", epoch(today, QTime(12, 0))}, {"sunrise", 0}, {"sunset", 0}};
    QJsonObject onlyRise{{"dt", epoch(today, QTime(12, 0))}, {"sunrise", epoch(today, QTime(9, 0))}, {"sunset", 0}};
    QTest::newRow("zero times") << replyWith({polar}) << int(VxWeather::EternalCycle) << false;
    QTest::newRow("sunset zero") << replyWith({onlyRise}) << int(VxWeather::EternalCycle) << false;
    QTest::newRow("sunset before sunrise")
        << replyWith({dayEntry(today, QTime(16, 0), QTime(8, 0))}) << int(VxWeather::EternalCycle) << false;
    // These five days end six days ago. The reply is well formed but says nothing about today,
    // which counts as a failure and not as a polar day.
    QTest::newRow("no day for today") << forecast(today.addDays(-10), 5) << int(VxWeather::NoInternet) << false;
    // Times that are no times are a failed answer, not a polar day.
    QJsonObject textTimes{{"dt", epoch(today, QTime(12, 0))}, {"sunrise", "06:12"}, {"sunset", "17:40"}};
    QJsonObject negativeRise{
        {"dt", epoch(today, QTime(12, 0))}, {"sunrise", -5}, {"sunset", epoch(today, QTime(17, 0))}};
    QJsonObject fractionalSet{
        {"dt", epoch(today, QTime(12, 0))}, {"sunrise", epoch(today, QTime(8, 0))}, {"sunset", 1767628800.5}};
    QTest::newRow("times as text") << replyWith({textTimes}) << int(VxWeather::NoInternet) << true;
    QTest::newRow("negative sunrise") << replyWith({negativeRise}) << int(VxWeather::NoInternet) << true;
    QTest::newRow("fractional sunset") << replyWith({fractionalSet}) << int(VxWeather::NoInternet) << true;
}

void TestWeatherClient::unusableDayTriesAgainAtTheNextDay()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, status);
    QFETCH(bool, unreadable);

    if (unreadable)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("sun times for .* cannot be read")));
    // Queued once: the second request gets the default answer of init(), whose 16 days from
    // yesterday include tomorrow.
    m_server->enqueue({200, reply});
    VxWeather *weather = startAuto();
    waitForAnswers(1);
    QCOMPARE(int(weather->status()), status);
    QVERIFY(weather->schedule().isEmpty());

    // No retry until the next local day begins, then one.
    m_world->advanceTo(QDateTime(m_world->today(), QTime(23, 59, 59)));
    QCOMPARE(m_server->requests(), 1);
    // today() is read at 23:59:59, still the old day, so one more day gives the coming one. The
    // retry is due one second after midnight.
    m_world->advanceTo(QDateTime(m_world->today().addDays(1), QTime(0, 0, 1)));
    waitForAnswers(2);
    QCOMPARE(weather->status(), VxWeather::Success);
}

void TestWeatherClient::staleServerOverADayWithSeveralMonitors()
{
    // The server only knows days long gone: every answer leaves no day for today.
    m_server->answer(200, forecast(m_world->today().addDays(-30), 16));
    VxWeather *weather = startAuto(3);
    waitForAnswers(1);
    for (VxWeather *each : std::as_const(m_weathers))
        QCOMPARE(each->status(), VxWeather::NoInternet);

    const QDateTime end = QDateTime(m_world->today().addDays(1), QTime(12, 0));
    // Walks in half-hour steps past midnight to noon. Each step waits for the client to become
    // idle, so a request is answered before the clock moves on, and needless retries would add up
    // in the count.
    while (m_world->clock().currentDateTime() < end) {
        m_world->advance(30 * 60 * 1000);
        QTRY_VERIFY_WITH_TIMEOUT(!VxForecastClient::instance()->isBusy(), WaitMs);
        m_world->settle();
    }
    // One request at the start, one at the next day's retry, for all three monitors.
    QCOMPARE(m_server->requests(), 2);
    QCOMPARE(weather->status(), VxWeather::NoInternet);
}

void TestWeatherClient::noLocationNoRequest()
{
    VxServerLocation::instance()->setLocation(VxServerLocation::Unknown, 0, 0);
    VxWeather *weather = startAuto();
    m_world->settle();
    weather->startCircadianFunction();
    QCOMPARE(weather->status(), VxWeather::NoInternet);
    QCOMPARE(m_server->requests(), 0);

    // The location becomes known: the schedule starts.
    VxServerLocation::instance()->setLocation(VxServerLocation::Known, Lat, Lon);
    waitForAnswers(1);
    QCOMPARE(weather->status(), VxWeather::Success);
}

void TestWeatherClient::retryAtTheNextDayInEveryZone()
{
    QFETCH(QByteArray, zone);
    QFETCH(ClockChange, change);
    const TimeZoneScope scope(zone);
    QTest::failOnWarning(QRegularExpression(QStringLiteral("due time")));

    // The next day of the retry is the change's own, or the one after for an evening change.
    QDate retryDay = TimeZoneTable::ordinaryDay();
    // A change at midnight can skip or repeat 00:00:01 itself, on its own day. After an evening
    // change the next midnight is that of the following day.
    if (change.isValid())
        retryDay = change.firstReading().time().hour() < 12 ? change.day() : change.day().addDays(1);
    const QDateTime retryAt = change.instantOf(QDateTime(retryDay, QTime(0, 0, 1), Qt::UTC));
    m_world->clock().setWallTime(change.instantOf(QDateTime(retryDay.addDays(-1), QTime(9, 0), Qt::UTC)));

    // A polar day now; the next day the service knows ordinary days.
    m_server->enqueue(
        {200,
         replyWith({QJsonObject{{"dt", epoch(retryDay.addDays(-1), QTime(12, 0))}, {"sunrise", 0}, {"sunset", 0}}})});
    // init() built its default answer for another date and before the zone was set, so it is
    // replaced here.
    m_server->answer(200, forecast(retryDay.addDays(-1), 16));
    VxWeather *weather = startAuto();
    waitForAnswers(1);
    QCOMPARE(weather->status(), VxWeather::EternalCycle);

    m_world->advanceTo(retryAt.addMSecs(-1));
    QCOMPARE(m_server->requests(), 1);
    m_world->advanceTo(retryAt);
    waitForAnswers(2);
    QCOMPARE(weather->status(), VxWeather::Success);
    // One request per retry, not one after another.
    m_world->advance(2000);
    QTRY_VERIFY_WITH_TIMEOUT(!VxForecastClient::instance()->isBusy(), WaitMs);
    QCOMPARE(m_server->requests(), 2);
}

void TestWeatherClient::polarDaysAreDatedByTheLocalDay_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<bool>("dayTomorrow");
    for (const QByteArray &zone : TimeZoneTable::zones()) {
        QTest::newRow((zone + " polar days only").constData()) << zone << false;
        QTest::newRow((zone + " polar today, a day tomorrow").constData()) << zone << true;
    }
}

void TestWeatherClient::polarDaysAreDatedByTheLocalDay()
{
    QFETCH(QByteArray, zone);
    QFETCH(bool, dayTomorrow);
    const TimeZoneScope scope(zone);
    const QDate today = m_world->today();

    // The service stamps a day ("dt") at noon UTC: in UTC+14 that is the next local day.
    QJsonArray list;
    for (int i = 0; i < 16; ++i) {
        const QDate day = today.addDays(i);
        // In UTC+14 noon UTC is 02:00 of the next day, so dating an entry by the local day of its
        // `dt` would shift it by one. A polar entry has no sun times that could tell its day
        // instead.
        const qint64 noonUtc = QDateTime(day, QTime(12, 0), Qt::UTC).toSecsSinceEpoch();
        if (dayTomorrow && i > 0)
            list.append(QJsonObject{
                {"dt", noonUtc}, {"sunrise", epoch(day, QTime(9, 0))}, {"sunset", epoch(day, QTime(15, 0))}});
        else
            list.append(QJsonObject{{"dt", noonUtc}, {"sunrise", 0}, {"sunset", 0}});
    }
    m_server->answer(200, replyWith(list));
    VxWeather *weather = startAuto();
    waitForAnswers(1);

    QCOMPARE(weather->status(), VxWeather::EternalCycle);
    const QVariantMap cache = m_world->setting(QStringLiteral("weather/sunriseSunsetMap")).toMap();
    // The first key is the earliest date: a shift forward would make it tomorrow, a shift back
    // yesterday.
    QCOMPARE(cache.firstKey(), today.toString(Qt::ISODate));
    QCOMPARE(cache.value(today.toString(Qt::ISODate)).toMap().value(QStringLiteral("sunrise")).toLongLong(), 0);
    if (dayTomorrow) {
        // With such a shift, today's polar entry would land on tomorrow's date, where the real
        // sunrise of 09:00 must stand.
        const QVariantMap tomorrow = cache.value(today.addDays(1).toString(Qt::ISODate)).toMap();
        QCOMPARE(tomorrow.value(QStringLiteral("sunrise")).toLongLong(), epoch(today.addDays(1), QTime(9, 0)));
    }
}

void TestWeatherClient::cacheKeepsOnlyTheDaysAskedFor()
{
    // A reply far longer than asked for: yesterday and the 16 days from today stay.
    m_server->answer(200, forecast(m_world->today().addDays(-1), 4000));
    VxWeather *weather = startAuto();
    waitForAnswers(1);
    QCOMPARE(weather->status(), VxWeather::Success);

    const QDate today = m_world->today();
    QStringList expected;
    // Offsets -1 to 15 make 17 keys, one more than an ordinary 16-day answer leaves, since
    // yesterday comes on top of the days asked for.
    for (int offset = -1; offset < 16; ++offset)
        expected << today.addDays(offset).toString(Qt::ISODate);
    QCOMPARE(m_world->setting(QStringLiteral("weather/sunriseSunsetMap")).toMap().keys(), expected);
}

void TestWeatherClient::keyInARedirectPathStaysOutOfTheLog()
{
    // The service moved: its redirect carries the key in the path. The key must reach no log line
    // (cleanup() checks every line).
    const QByteArray movedPath = "/k/" + Key.toUtf8() + "/f";
    // The client follows this answer to the moved path, which the server then answers by its path.
    // Both count as requests, hence the wait for 2.
    m_server->enqueue({302, {}, "Location: " + movedPath + "\r\n"});
    m_server->answerAt(movedPath, {200, forecast(m_world->today(), 16)});
    VxWeather *weather = startAuto();
    waitForAnswers(2);
    QCOMPARE(weather->status(), VxWeather::Success);

    QStringList log;
    {
        QMutexLocker locker(&g_logMutex);
        log = g_log;
    }
    const auto redirect = std::find_if(
        log.cbegin(), log.cend(), [](const QString &line) { return line.contains(QLatin1String("redirected to")); });
    // The line must exist: if the redirect were not logged at all, the search in cleanup() would
    // pass without showing anything about it.
    QVERIFY(redirect != log.cend());
    // The key's part of the path is masked and the rest kept, so the log still tells where the
    // service moved.
    QVERIFY2(redirect->contains(QLatin1String("/k/***/f")), qPrintable(*redirect));
}

VISTREL_TEST_GUILESS_MAIN(TestWeatherClient)
#include "tst_weatherclient.moc"
