#pragma once

#include "WeatherLowBlueLight.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>

class VxServerLocation;
class XDispatch;

/**
 * The circadian schedule: from a day's sunrise and sunset it builds 14 timed points with
 * low-blue-light levels (strongest in the night, off around noon), announces the level of the
 * point that applies now and times a check for the next point.
 *
 * In automatic mode the sun times come from a weather service's daily forecast for the
 * computer's location, cached for all monitors in the application-wide settings ("weather/...");
 * in manual mode from the user's hours and minutes. The switch, the mode and the manual times
 * are application-wide too. The owner (the low-blue-light module) feeds lowBlueLightLevelChanged
 * into its own queued level write.
 *
 * Lives on the GUI thread, where all its state is touched: the "VxWeather" queue only waits
 * for a point's time and hands the check over, and the forecast request is made and answered
 * on the GUI thread. Every "now" and "today" comes from XClock.
 */
class VxWeather : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString autoSunRise READ autoSunRise NOTIFY autoSunRiseChanged)
    Q_PROPERTY(QString autoSunSet READ autoSunSet NOTIFY autoSunSetChanged)
    Q_PROPERTY(int manualSunRiseHour READ manualSunRiseHour WRITE setManualSunRiseHour NOTIFY manualSunRiseHourChanged)
    Q_PROPERTY(
        int manualSunRiseMinute READ manualSunRiseMinute WRITE setManualSunRiseMinute NOTIFY manualSunRiseMinuteChanged)
    Q_PROPERTY(int manualSunSetHour READ manualSunSetHour WRITE setManualSunSetHour NOTIFY manualSunSetHourChanged)
    Q_PROPERTY(
        int manualSunSetMinute READ manualSunSetMinute WRITE setManualSunSetMinute NOTIFY manualSunSetMinuteChanged)
    Q_PROPERTY(InformationStatus status READ status NOTIFY statusChanged)
    Q_PROPERTY(bool circadianState READ circadianState WRITE setCircadianState NOTIFY circadianStateChanged)
    /**
     * QML reads and writes it as a number, so that a number that names no value is refused by the
     * setter instead of becoming an enumeration value that does not exist.
     */
    Q_PROPERTY(int circadianMode READ circadianModeValue WRITE setCircadianModeValue NOTIFY circadianModeChanged)

public:
    /** What is known about the automatic sun times. */
    enum InformationStatus {
        Process = 0,      ///< the forecast is being fetched
        Success = 1,      ///< today's sun times are known
        NoInternet = 2,   ///< no sun times: no location, no answer or an unusable answer
        EternalCycle = 3, ///< today has no usable sunrise and sunset (polar day or night)
        APILimit = 4,     ///< the service refused for too many requests; a retry is pending
    };
    Q_ENUM(InformationStatus)

    /** Where the sun times come from. */
    enum Circadian {
        Auto = 0,   ///< the weather service, for the computer's location
        Manual = 1, ///< the user's hours and minutes
    };
    Q_ENUM(Circadian)

    /** Reply codes of the weather service; the client acts on NoError and MinuteLimit. */
    enum APIError {
        DefaultError = -1,
        NoError = 200,
        Unauthorized = 401,
        WrongCity = 404,
        MinuteLimit = 429,
        OutOfSubscriptionLevel = 400000,
    };
    Q_ENUM(APIError)

    /** Number of points of a day's schedule. */
    static constexpr int SchedulePoints = 14;

    /** Reads the application-wide settings and, when switched on, starts the schedule. */
    explicit VxWeather(QObject *parent = nullptr);
    /** Stops the queue; no check runs once destruction has begun. */
    ~VxWeather() override;

    /** Today's automatic sunrise and sunset as "hh:mm"; empty until known. */
    QString autoSunRise() const { return m_autoSunRise; }
    QString autoSunSet() const { return m_autoSunSet; }

    // The user's times as edited; they take effect through startCircadianFunction().
    int manualSunRiseHour() const { return m_manualSunRiseHour; }
    int manualSunRiseMinute() const { return m_manualSunRiseMinute; }
    int manualSunSetHour() const { return m_manualSunSetHour; }
    int manualSunSetMinute() const { return m_manualSunSetMinute; }
    /** Each setter keeps the value within an hour (0 to 23) or a minute (0 to 59). */
    void setManualSunRiseHour(int hour);
    void setManualSunRiseMinute(int minute);
    void setManualSunSetHour(int hour);
    void setManualSunSetMinute(int minute);

    InformationStatus status() const { return m_status; }
    /** The schedule drives the level (application-wide). */
    bool circadianState() const { return m_circadianState; }
    void setCircadianState(bool on);
    Circadian circadianMode() const { return m_circadianMode; }
    void setCircadianMode(Circadian mode);
    int circadianModeValue() const { return int(m_circadianMode); }
    void setCircadianModeValue(int value);

    /** The level of the point that applies now; -1 before the first check. */
    int lowBlueLightLevel() const { return m_lowBlueLightLevel; }
    /** The points of the current schedule in time order; empty before the first usable day. */
    QList<WeatherLowBlueLight> schedule() const { return m_schedule; }
    /** The stored manual sunrise and sunset (the date part is the day they were set for). */
    QDateTime manualSunrise() const { return m_manualSunrise; }
    QDateTime manualSunset() const { return m_manualSunset; }
    /** The queue that times the checks. */
    XDispatch *dispatch() const { return m_dispatch.get(); }

    /** (Re)starts the schedule for the current switch and mode; manual mode takes today's edited times. */
    Q_INVOKABLE void startCircadianFunction();

    /**
     * A day that can carry a schedule: both times valid, sunset after sunrise, and shorter than a
     * whole day. Polar days and nights, reversed or equal times fail.
     */
    static bool isUsableDay(const QDateTime &rise, const QDateTime &set);
    /**
     * The 14 points of the day from `rise` to `set`, with the night before taken from the
     * previous day's times; empty when the day is not usable.
     */
    static QList<WeatherLowBlueLight> buildSchedule(const QDateTime &rise, const QDateTime &set,
                                                    const QDateTime &prevRise, const QDateTime &prevSet);

    /** Builds the schedule from these times; false (nothing changed) when the day is not usable. */
    bool setLowBlueLightSunTime(const QDateTime &rise, const QDateTime &set, const QDateTime &prevRise,
                                const QDateTime &prevSet);
    /** Takes the service's sun times for today (and the day before); they become the manual times too. */
    void setAutoSunTime(const QDateTime &rise, const QDateTime &set, const QDateTime &prevRise,
                        const QDateTime &prevSet);
    /**
     * Stores the user's times and rebuilds the schedule from them. Times that make no usable day
     * are refused with a warning (false), and nothing changes.
     */
    bool setManualSunTime(const QDateTime &rise, const QDateTime &set);

    /** True when the cache holds today for the current coordinates; then the schedule follows it. */
    bool loadSunInformation();
    /** Asks the weather service for the forecast of the current coordinates. */
    void updateWeatherInfo();
    /**
     * Stores a forecast reply in the application-wide cache (replacing it whole) for the
     * coordinates `latitude`, `longitude`; false when the reply has no usable list. Entries are
     * dated by their place in the list from the first local sunrise (from today for a list of
     * polar days), and only yesterday and the days asked for are kept.
     */
    static bool recordSunInformation(const QJsonObject &reply, double latitude, double longitude);
    /** The sun times of one cache entry; false when either is missing or zero. */
    static bool getSunData(const QVariant &entry, QDateTime &rise, QDateTime &set);
    /** The cache first, else a request (the retry after a refusal). */
    void getSunInformation();
    /** Queues a check of the current point now, unless the pending one already serves this schedule. */
    void dispatchCheckTime();
    /** Announces the level of the point that applies now and times the next check. */
    void checkTime();

Q_SIGNALS:
    void autoSunRiseChanged();
    void autoSunSetChanged();
    void manualSunRiseHourChanged();
    void manualSunRiseMinuteChanged();
    void manualSunSetHourChanged();
    void manualSunSetMinuteChanged();
    void statusChanged();
    void circadianStateChanged();
    void circadianModeChanged();
    /** A check found the level that applies now (also when it did not change). */
    void lowBlueLightLevelChanged();

private:
    friend class VxForecastClient;

    void setStatus(InformationStatus status);
    void loadSettings();
    void onLocationStatusChanged();
    void requestForecast();
    /** The client recorded a reply in the cache: take today's times from there. */
    void onForecastRecorded(double latitude, double longitude);
    /** Times a check at `when` on the queue; the check itself runs on the GUI thread. */
    void postCheckAt(const QDateTime &when);
    /** The wall clock was set back before a pending check was planned: plans again (queue thread). */
    void replanAfterClockSetBack();
    /** No usable day now: one more try when the next local day begins. */
    void retryAtNextDay();
    /**
     * setManualSunTime() for times resolved from the user's clock times `riseClock` and
     * `setClock`, which the editable fields keep even where the day's clock skips them.
     */
    bool setManualSunTime(const QDateTime &rise, const QDateTime &set, const QTime &riseClock, const QTime &setClock);
    void restoreManualFields();
    bool coordinatesMatchLocation() const;

    std::unique_ptr<XDispatch> m_dispatch;
    VxServerLocation *m_location = nullptr; // the host's location service (process-wide)
    QDateTime m_scheduleRise;
    QDateTime m_scheduleSet;
    bool m_scheduleRebuilt = false; // the pending check (if any) belongs to an older schedule
    double m_sunLat = 0.0;          // coordinates of the cache, and of the next request
    double m_sunLon = 0.0;
    QList<WeatherLowBlueLight> m_schedule;
    InformationStatus m_status = NoInternet;
    QDateTime m_autoRiseTime;
    QDateTime m_autoSetTime;
    QString m_autoSunRise;
    QString m_autoSunSet;
    QDateTime m_manualSunrise; // the user's times (persisted)
    QDateTime m_manualSunset;
    int m_manualSunRiseHour = 6;
    int m_manualSunRiseMinute = 0;
    int m_manualSunSetHour = 18;
    int m_manualSunSetMinute = 0;
    bool m_circadianState = false;
    Circadian m_circadianMode = Auto;
    int m_lowBlueLightLevel = -1;
};
