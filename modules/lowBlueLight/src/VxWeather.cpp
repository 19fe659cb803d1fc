#include "VxWeather.h"

#include "VxForecastClient.h"

#include <VxServerLocation.h>
#include <XClock.h>
#include <XDispatch.h>
#include <XWallTime.h>

#include <QJsonArray>
#include <QSettings>
#include <QVariantMap>
#include <QtDebug>

#include <algorithm>

namespace {

const QString CheckTimeKey = QStringLiteral("checkTime");
const QString ManualSunriseKey = QStringLiteral("weather/manualSunrise");
const QString ManualSunsetKey = QStringLiteral("weather/manualSunset");
const QString CircadianModeKey = QStringLiteral("weather/circadianMode");
const QString CircadianStateKey = QStringLiteral("weather/circadianState");
const QString SunMapKey = QStringLiteral("weather/sunriseSunsetMap");
const QString SunLatKey = QStringLiteral("weather/sunLat");
const QString SunLonKey = QStringLiteral("weather/sunLon");
const QString SunriseField = QStringLiteral("sunrise");
const QString SunsetField = QStringLiteral("sunset");
constexpr qint64 DaySeconds = 86400;
/** Days the forecast request asks for, today first; the cache keeps these and yesterday. */
constexpr int ForecastDays = 16;

QDateTime now()
{
    return XClock::instance()->currentDateTime();
}

QDate today()
{
    return now().date();
}

QString timeText(const QDateTime &time)
{
    return time.toString(QStringLiteral("hh:mm"));
}

// A whole number of seconds since the epoch from the cache or a reply; 0 when it is none.
qint64 epochSeconds(const QVariant &value)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok || number < 1.0 || number > 4102444800.0 || number != double(qint64(number)))
        return 0; // absent, not a number, before 1970, after 2100, or not whole
    return qint64(number);
}

double settingDouble(const QSettings &settings, const QString &key, bool &ok)
{
    return settings.value(key).toDouble(&ok);
}

} // namespace

VxWeather::VxWeather(QObject *parent)
    : QObject(parent)
    , m_dispatch(std::make_unique<XDispatch>(QStringLiteral("VxWeather")))
    , m_location(VxServerLocation::instance())
{
    connect(m_location, &VxServerLocation::locationStatusChanged, this, &VxWeather::onLocationStatusChanged);
    loadSettings();
    if (!m_circadianState)
        return;
    if (m_circadianMode == Auto) {
        if (m_location->locationStatus() == VxServerLocation::Known)
            startCircadianFunction();
        return;
    }
    setLowBlueLightSunTime(m_manualSunrise, m_manualSunset, m_manualSunrise, m_manualSunset);
    startCircadianFunction();
}

VxWeather::~VxWeather()
{
    // A check on its way to this object must not arrive half torn down.
    XDispatch::cancelHandOvers(this);
    m_dispatch->stop();
}

void VxWeather::loadSettings()
{
    QSettings settings;
    const QDate day = today();
    const auto storedTime = [&settings, &day](const QString &key, const QTime &fallback) {
        const QVariant stored = settings.value(key);
        const QDateTime time = stored.toDateTime();
        if (stored.isValid() && !time.isValid())
            qWarning() << "[VxWeather] stored" << key << "is not a time:" << stored << "; using" << fallback;
        return time.isValid() ? time : XWallTime::localDateTime(day, fallback);
    };
    QDateTime rise = storedTime(ManualSunriseKey, QTime(6, 0));
    QDateTime set = storedTime(ManualSunsetKey, QTime(18, 0));
    if (!isUsableDay(rise, set)) {
        qWarning() << "[VxWeather] stored manual times" << rise << set << "make no day; using 06:00 and 18:00";
        rise = XWallTime::localDateTime(day, QTime(6, 0));
        set = XWallTime::localDateTime(day, QTime(18, 0));
    }
    m_manualSunrise = rise;
    m_manualSunset = set;
    m_manualSunRiseHour = rise.time().hour();
    m_manualSunRiseMinute = rise.time().minute();
    m_manualSunSetHour = set.time().hour();
    m_manualSunSetMinute = set.time().minute();

    bool ok = false;
    const int mode = settings.value(CircadianModeKey, int(Auto)).toInt(&ok);
    if (!ok || (mode != Auto && mode != Manual))
        qWarning() << "[VxWeather] stored circadian mode names no mode:" << settings.value(CircadianModeKey);
    m_circadianMode = ok && mode == Manual ? Manual : Auto;
    const QString state = settings.value(CircadianStateKey, false).toString().trimmed().toLower();
    m_circadianState = state == QLatin1String("true") || state == QLatin1String("1");
}

// --- properties ---

void VxWeather::setManualSunRiseHour(int hour)
{
    hour = std::clamp(hour, 0, 23);
    if (hour == m_manualSunRiseHour)
        return;
    m_manualSunRiseHour = hour;
    Q_EMIT manualSunRiseHourChanged();
}

void VxWeather::setManualSunRiseMinute(int minute)
{
    minute = std::clamp(minute, 0, 59);
    if (minute == m_manualSunRiseMinute)
        return;
    m_manualSunRiseMinute = minute;
    Q_EMIT manualSunRiseMinuteChanged();
}

void VxWeather::setManualSunSetHour(int hour)
{
    hour = std::clamp(hour, 0, 23);
    if (hour == m_manualSunSetHour)
        return;
    m_manualSunSetHour = hour;
    Q_EMIT manualSunSetHourChanged();
}

void VxWeather::setManualSunSetMinute(int minute)
{
    minute = std::clamp(minute, 0, 59);
    if (minute == m_manualSunSetMinute)
        return;
    m_manualSunSetMinute = minute;
    Q_EMIT manualSunSetMinuteChanged();
}

void VxWeather::setStatus(InformationStatus status)
{
    if (status == m_status)
        return;
    m_status = status;
    Q_EMIT statusChanged();
}

void VxWeather::setCircadianState(bool on)
{
    if (on == m_circadianState)
        return;
    m_circadianState = on;
    QSettings().setValue(CircadianStateKey, on);
    startCircadianFunction();
    Q_EMIT circadianStateChanged();
}

void VxWeather::setCircadianModeValue(int value)
{
    if (value != Auto && value != Manual) {
        qWarning() << "[VxWeather] no circadian mode" << value << "; keeping" << int(m_circadianMode);
        return;
    }
    setCircadianMode(Circadian(value));
}

void VxWeather::setCircadianMode(Circadian mode)
{
    if (mode != Auto && mode != Manual) {
        qWarning() << "[VxWeather] no circadian mode" << int(mode) << "; keeping" << int(m_circadianMode);
        return;
    }
    if (mode == m_circadianMode)
        return;
    m_circadianMode = mode;
    QSettings().setValue(CircadianModeKey, int(mode));
    startCircadianFunction();
    // Manual mode starts from the last automatic times, when there are any.
    if (mode == Manual && isUsableDay(m_autoRiseTime, m_autoSetTime))
        setManualSunTime(m_autoRiseTime, m_autoSetTime);
    Q_EMIT circadianModeChanged();
}

void VxWeather::onLocationStatusChanged()
{
    if (m_location->locationStatus() != VxServerLocation::Unknown && m_circadianState && m_circadianMode == Auto)
        startCircadianFunction();
}

// --- the schedule ---

bool VxWeather::isUsableDay(const QDateTime &rise, const QDateTime &set)
{
    if (!rise.isValid() || !set.isValid())
        return false;
    const qint64 length = rise.secsTo(set);
    return length > 0 && length < DaySeconds;
}

QList<WeatherLowBlueLight> VxWeather::buildSchedule(const QDateTime &rise, const QDateTime &set,
                                                    const QDateTime &prevRise, const QDateTime &prevSet)
{
    if (!isUsableDay(rise, set))
        return {};
    const qint64 day = rise.secsTo(set);
    // A previous day that is not usable says nothing about the night before: take today's.
    const qint64 previousDay = isUsableDay(prevRise, prevSet) ? prevRise.secsTo(prevSet) : day;
    const qint64 nightBefore = DaySeconds - previousDay;
    // The schedule ends at the next day's sunrise, the same time of day tomorrow: on a day whose
    // clock changes that is an hour more or less than 86400 s away, and the night after follows.
    const QDateTime localRise = rise.toLocalTime();
    const QDateTime nextRise = XWallTime::localDateTime(localRise.date().addDays(1), localRise.time());
    const qint64 nightAfter = set.secsTo(nextRise);
    // k·X/5 on 64-bit integers, truncated toward zero.
    const auto part = [](qint64 k, qint64 span) { return k * span / 5; };
    return {
        {rise.addSecs(-part(3, nightBefore)), 5},
        {rise.addSecs(-part(2, nightBefore)), 4},
        {rise.addSecs(-part(1, nightBefore)), 3},
        {rise, 2},
        {rise.addSecs(part(1, day)), 1},
        {rise.addSecs(part(2, day)), 0},
        {rise.addSecs(part(3, day)), 1},
        {rise.addSecs(part(4, day)), 2},
        {set, 3},
        {set.addSecs(part(1, nightAfter)), 4},
        {set.addSecs(part(2, nightAfter)), 5},
        {set.addSecs(part(3, nightAfter)), 4},
        {set.addSecs(part(4, nightAfter)), 3},
        {nextRise, 2},
    };
}

bool VxWeather::setLowBlueLightSunTime(const QDateTime &rise, const QDateTime &set, const QDateTime &prevRise,
                                       const QDateTime &prevSet)
{
    if (!isUsableDay(rise, set)) {
        qWarning() << "[VxWeather] sunrise" << rise << "and sunset" << set << "make no day; schedule kept";
        return false;
    }
    if (rise == m_scheduleRise && set == m_scheduleSet)
        return true;
    m_scheduleRise = rise;
    m_scheduleSet = set;
    m_schedule = buildSchedule(rise, set, prevRise, prevSet);
    m_scheduleRebuilt = true;
    return true;
}

void VxWeather::setAutoSunTime(const QDateTime &rise, const QDateTime &set, const QDateTime &prevRise,
                               const QDateTime &prevSet)
{
    if (!isUsableDay(rise, set) || (rise == m_autoRiseTime && set == m_autoSetTime))
        return;
    m_autoRiseTime = rise;
    m_autoSetTime = set;
    m_autoSunRise = timeText(rise);
    m_autoSunSet = timeText(set);
    setLowBlueLightSunTime(rise, set, prevRise, prevSet);
    // The automatic times always become the manual ones too, so manual mode starts from them.
    setManualSunTime(rise, set);
    Q_EMIT autoSunRiseChanged();
    Q_EMIT autoSunSetChanged();
}

bool VxWeather::setManualSunTime(const QDateTime &rise, const QDateTime &set)
{
    return setManualSunTime(rise, set, rise.time(), set.time());
}

bool VxWeather::setManualSunTime(const QDateTime &rise, const QDateTime &set, const QTime &riseClock,
                                 const QTime &setClock)
{
    if (!isUsableDay(rise, set)) {
        qWarning() << "[VxWeather] manual sunrise" << timeText(rise) << "and sunset" << timeText(set)
                   << "refused: the sunset must come after the sunrise on the same day";
        return false;
    }
    if (rise == m_manualSunrise && set == m_manualSunset)
        return true;
    m_manualSunrise = rise;
    m_manualSunset = set;
    m_manualSunRiseHour = riseClock.hour();
    m_manualSunRiseMinute = riseClock.minute();
    m_manualSunSetHour = setClock.hour();
    m_manualSunSetMinute = setClock.minute();
    // What is stored is what the user chose: on a day whose clock skips a chosen time, the day's
    // plan takes the gap's end, but the next start must read the time as chosen. So the times are
    // stored on the latest day up to this one whose clock shows both (the day before a change).
    const QDate riseDay = rise.toLocalTime().date();
    const qint64 setDays = riseDay.daysTo(set.toLocalTime().date());
    QDateTime storedRise = rise;
    QDateTime storedSet = set;
    for (int back = 0; back < 3; ++back) {
        const QDateTime riseThen = XWallTime::localDateTime(riseDay.addDays(-back), riseClock);
        const QDateTime setThen = XWallTime::localDateTime(riseDay.addDays(setDays - back), setClock);
        if (riseThen.time() == riseClock && setThen.time() == setClock) {
            storedRise = riseThen;
            storedSet = setThen;
            break;
        }
    }
    QSettings settings;
    settings.setValue(ManualSunriseKey, storedRise);
    settings.setValue(ManualSunsetKey, storedSet);
    setLowBlueLightSunTime(rise, set, rise, set);
    Q_EMIT manualSunRiseHourChanged();
    Q_EMIT manualSunRiseMinuteChanged();
    Q_EMIT manualSunSetHourChanged();
    Q_EMIT manualSunSetMinuteChanged();
    return true;
}

void VxWeather::restoreManualFields()
{
    setManualSunRiseHour(m_manualSunrise.time().hour());
    setManualSunRiseMinute(m_manualSunrise.time().minute());
    setManualSunSetHour(m_manualSunset.time().hour());
    setManualSunSetMinute(m_manualSunset.time().minute());
}

void VxWeather::startCircadianFunction()
{
    if (!m_circadianState) {
        if (m_dispatch->has(this, CheckTimeKey))
            m_dispatch->remove(this, CheckTimeKey);
        return;
    }
    if (m_circadianMode == Manual) {
        const QDate day = today();
        const QTime riseClock(m_manualSunRiseHour, m_manualSunRiseMinute);
        const QTime setClock(m_manualSunSetHour, m_manualSunSetMinute);
        // On a day whose clock skips the chosen time the schedule takes the end of the gap; the
        // user's times stay as chosen.
        const QDateTime rise = XWallTime::localDateTime(day, riseClock);
        const QDateTime set = XWallTime::localDateTime(day, setClock);
        if (!setManualSunTime(rise, set, riseClock, setClock)) {
            restoreManualFields();
            // The schedule in force keeps running (or tries again the next day).
            dispatchCheckTime();
            return;
        }
        qInfo().noquote() << "[VxWeather] manual set sunrise:" << rise.toString(Qt::ISODate)
                          << " and sunset: " << set.toString(Qt::ISODate);
        dispatchCheckTime();
        return;
    }
    if (!loadSunInformation() && m_circadianState)
        requestForecast();
}

void VxWeather::getSunInformation()
{
    if (!m_circadianState || m_circadianMode != Auto || loadSunInformation())
        return;
    requestForecast();
}

void VxWeather::requestForecast()
{
    setStatus(Process);
    if (m_location->locationStatus() != VxServerLocation::Known) {
        setStatus(NoInternet);
        return;
    }
    m_sunLat = m_location->latitude();
    m_sunLon = m_location->longitude();
    updateWeatherInfo();
}

void VxWeather::updateWeatherInfo()
{
    VxForecastClient::instance()->request(this, m_sunLat, m_sunLon);
}

// --- the checks ---

void VxWeather::postCheckAt(const QDateTime &when)
{
    m_dispatch->postUniqueAtTime(
        this, CheckTimeKey, when, [this] { XDispatch::runOnOwner(this, [this] { checkTime(); }); },
        [this] { replanAfterClockSetBack(); });
}

void VxWeather::replanAfterClockSetBack()
{
    // The clock went back before the reading the pending check was planned from: the level and
    // even the day may be another now. Start over as a fresh start at this reading would.
    XDispatch::runOnOwner(this, [this] { startCircadianFunction(); });
}

void VxWeather::retryAtNextDay()
{
    // Zones that change the clock at midnight skip this time on some days: then it is the gap's end.
    const QDateTime when = XWallTime::localDateTime(today().addDays(1), QTime(0, 0, 1));
    qInfo().noquote() << "[VxWeather] no usable sun times now; trying again at" << when.toString(Qt::ISODate);
    m_dispatch->postUniqueAtTime(
        this, CheckTimeKey, when, [this] { XDispatch::runOnOwner(this, [this] { startCircadianFunction(); }); },
        [this] { replanAfterClockSetBack(); });
}

void VxWeather::dispatchCheckTime()
{
    if (m_schedule.isEmpty())
        return;
    // A restart that left a finished schedule as it was: checking now would restart again at once.
    if (now() >= m_schedule.constLast().time) {
        retryAtNextDay();
        return;
    }
    if (!m_scheduleRebuilt && m_dispatch->has(this, CheckTimeKey))
        return; // the pending check already serves this schedule
    m_scheduleRebuilt = false;
    m_dispatch->postUnique(this, CheckTimeKey, [this] { XDispatch::runOnOwner(this, [this] { checkTime(); }); });
}

void VxWeather::checkTime()
{
    if (m_schedule.isEmpty() || !m_circadianState)
        return;
    qInfo() << "[VxWeather] calaulate current Low Blue Light value and next trigger time";
    const QDateTime current = now();
    if (m_schedule.size() < 2) {
        startCircadianFunction();
        return;
    }
    m_scheduleRebuilt = false;
    for (qsizetype i = 0; i + 1 < m_schedule.size(); ++i) {
        const WeatherLowBlueLight &point = m_schedule.at(i);
        const WeatherLowBlueLight &next = m_schedule.at(i + 1);
        if (current.msecsTo(point.time) < 0 && current.secsTo(next.time) > 0) {
            const QDateTime nextCheck = next.time.addSecs(1);
            postCheckAt(nextCheck);
            qInfo().noquote() << "[VxWeather] change current Low Blue Light value to " << point.level
                              << "next trigger time at " << nextCheck.toString(Qt::ISODate);
            m_lowBlueLightLevel = point.level;
            Q_EMIT lowBlueLightLevelChanged();
            return;
        }
        if (current.msecsTo(point.time) > 0) {
            const QDateTime nextCheck = point.time.addSecs(1);
            postCheckAt(nextCheck);
            qInfo().noquote() << "[VxWeather] not found current time level next trigger time at "
                              << nextCheck.toString(Qt::ISODate);
            return;
        }
    }
    // Past the last point (the next sunrise): the next day's times build the next schedule.
    startCircadianFunction();
}

// --- the cache ---

bool VxWeather::coordinatesMatchLocation() const
{
    return m_location && m_location->locationStatus() == VxServerLocation::Known && m_sunLat == m_location->latitude()
           && m_sunLon == m_location->longitude();
}

bool VxWeather::getSunData(const QVariant &entry, QDateTime &rise, QDateTime &set)
{
    const QVariantMap times = entry.toMap();
    const qint64 riseSeconds = epochSeconds(times.value(SunriseField));
    const qint64 setSeconds = epochSeconds(times.value(SunsetField));
    rise = QDateTime::fromSecsSinceEpoch(riseSeconds).toLocalTime();
    set = QDateTime::fromSecsSinceEpoch(setSeconds).toLocalTime();
    return riseSeconds != 0 && setSeconds != 0;
}

bool VxWeather::loadSunInformation()
{
    QSettings settings;
    QVariantMap map = settings.value(SunMapKey).toMap();
    bool latOk = false;
    bool lonOk = false;
    const double lat = settingDouble(settings, SunLatKey, latOk);
    const double lon = settingDouble(settings, SunLonKey, lonOk);
    m_sunLat = latOk ? lat : 0.0;
    m_sunLon = lonOk ? lon : 0.0;
    if (!latOk || !lonOk || !coordinatesMatchLocation() || map.isEmpty())
        return false;

    const QDate day = today();
    const QDate yesterday = day.addDays(-1);
    bool pruned = false;
    for (auto it = map.begin(); it != map.end();) {
        const QDate date = QDate::fromString(it.key(), Qt::ISODate);
        if (!date.isValid() || date < yesterday) {
            it = map.erase(it);
            pruned = true;
        } else {
            ++it;
        }
    }
    if (pruned)
        settings.setValue(SunMapKey, map);
    const QString todayKey = day.toString(Qt::ISODate);
    if (!map.contains(todayKey))
        return false;

    QDateTime rise;
    QDateTime set;
    // Today's entry must describe today: a day keyed today but timed otherwise would never end.
    if (!getSunData(map.value(todayKey), rise, set) || rise.date() != day || !isUsableDay(rise, set)) {
        qInfo() << "[VxWeather] load data is EternalCycle";
        setStatus(EternalCycle);
        retryAtNextDay();
        return true;
    }
    QDateTime prevRise;
    QDateTime prevSet;
    if (!getSunData(map.value(yesterday.toString(Qt::ISODate)), prevRise, prevSet) || !isUsableDay(prevRise, prevSet)) {
        prevRise = rise;
        prevSet = set;
    }
    setAutoSunTime(rise, set, prevRise, prevSet);
    qInfo().noquote() << "[VxWeather] load sunrise:" << rise.toString(Qt::ISODate)
                      << " and sunset: " << set.toString(Qt::ISODate)
                      << "yesterday sunrise: " << prevRise.toString(Qt::ISODate)
                      << "and sunset: " << prevSet.toString(Qt::ISODate);
    setStatus(Success);
    dispatchCheckTime();
    return true;
}

bool VxWeather::recordSunInformation(const QJsonObject &reply, double latitude, double longitude)
{
    const QJsonArray list = reply.value(QStringLiteral("list")).toArray();
    if (list.isEmpty()) {
        qInfo() << "[VxWeather][recordSunInformation] can't find list data";
        return false;
    }
    const QJsonObject first = list.first().toObject();
    if (first.value(SunriseField).isNull() || first.value(SunsetField).isNull()) {
        qInfo() << "[VxWeather][recordSunInformation] can't find sunrise or sunset data";
        return false;
    }
    // The list holds consecutive days. Every entry is dated by its place in the list, counted from
    // the local date of the first sunrise; a list of polar days alone starts today, as the
    // request asked. A time stamp of the service ("dt") is no date: in zones far from UTC it
    // names the next or the previous local day.
    QDate firstDay;
    for (qsizetype i = 0; i < list.size() && !firstDay.isValid(); ++i) {
        const qint64 rise = epochSeconds(list.at(i).toObject().value(SunriseField).toVariant());
        if (rise != 0)
            firstDay = QDateTime::fromSecsSinceEpoch(rise).toLocalTime().date().addDays(-i);
    }
    const QDate day = today();
    if (!firstDay.isValid())
        firstDay = day;
    // Only the days asked for (and yesterday, which the cache keeps): a reply may hold thousands.
    const QDate firstKept = day.addDays(-1);
    const QDate lastKept = day.addDays(ForecastDays - 1);
    QVariantMap map;
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QDate date = firstDay.addDays(i);
        if (date > lastKept)
            break;
        const QJsonObject element = list.at(i).toObject();
        if (date < firstKept || element.isEmpty())
            continue;
        const qint64 rise = epochSeconds(element.value(SunriseField).toVariant());
        const qint64 set = epochSeconds(element.value(SunsetField).toVariant());
        // Zero is how the service says the sun does not rise or set (a polar day or night); any
        // other time that is no time says nothing about the day, so the day is not kept and,
        // for today, the forecast counts as failed rather than as a polar day.
        const auto unreadable = [&element](const QString &field, qint64 seconds) {
            const QJsonValue value = element.value(field);
            return seconds == 0 && !(value.isDouble() && value.toDouble() == 0.0);
        };
        if (unreadable(SunriseField, rise) || unreadable(SunsetField, set)) {
            qWarning().noquote() << "[VxWeather] the forecast's sun times for" << date.toString(Qt::ISODate)
                                 << "cannot be read:" << element.value(SunriseField).toVariant().toString().left(40)
                                 << element.value(SunsetField).toVariant().toString().left(40) << "; day left out";
            continue;
        }
        map.insert(date.toString(Qt::ISODate), QVariantMap{{SunriseField, rise}, {SunsetField, set}});
    }
    QSettings settings;
    settings.setValue(SunMapKey, map);
    settings.setValue(SunLonKey, longitude);
    settings.setValue(SunLatKey, latitude);
    return true;
}

void VxWeather::onForecastRecorded(double latitude, double longitude)
{
    if (!m_circadianState || m_circadianMode != Auto)
        return;
    if (loadSunInformation()) {
        if (m_status == Success) {
            qInfo().noquote() << "[VxWeather] OpenWeather set sunrise:" << m_autoRiseTime.toString(Qt::ISODate)
                              << " and sunset: " << m_autoSetTime.toString(Qt::ISODate);
        }
        return;
    }
    if (m_location->locationStatus() == VxServerLocation::Known
        && (m_location->latitude() != latitude || m_location->longitude() != longitude)) {
        // The computer moved while the answer was on its way: ask for the new place.
        requestForecast();
        return;
    }
    qWarning() << "[VxWeather] the forecast has no day for today";
    setStatus(NoInternet);
    retryAtNextDay();
}

#include "moc_VxWeather.cpp"
