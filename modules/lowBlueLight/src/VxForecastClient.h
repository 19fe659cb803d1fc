#pragma once

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class VxWeather;
class XNetworkCall;

/**
 * The package's one door to the weather service. Every monitor's schedule asks here for the
 * forecast; while a request is in flight the others join it instead of sending their own, and
 * all of them take the answer (a successful one through the cache it was stored in). A refusal
 * for too many requests times one retry for all of them, one to ten minutes later.
 *
 * The service key is the host setting "weather.apiKey", read once per process; it goes into the
 * request only and never into a log line, also not when the service quotes it back.
 *
 * One per package (each package copy of this code has its own), GUI thread only.
 */
class VxForecastClient : public QObject
{
    Q_OBJECT
public:
    /** The package's client. */
    static VxForecastClient *instance();

    /** Asks for the forecast at `latitude`, `longitude` for `weather`; joins a request in flight. */
    void request(VxWeather *weather, double latitude, double longitude);
    /** True while a request is in flight. */
    bool isBusy() const { return !m_call.isNull(); }
    /** True while the retry after a refusal waits. */
    bool hasPendingRetry() const;

    /** The service key, read once per process; empty when the host has none. */
    static QString serviceKey();
    /** `text` with the service key replaced by "***". */
    static QString redactKey(QString text);

private:
    explicit VxForecastClient(QObject *parent = nullptr);

    void onReply(int code, const QString &message, const QJsonObject &reply);
    void refused(const QList<QPointer<VxWeather>> &waiting);
    void retry();

    QPointer<XNetworkCall> m_call;
    QList<QPointer<VxWeather>> m_waiting;  // the schedules that take the answer in flight
    QList<QPointer<VxWeather>> m_retryFor; // the schedules the pending retry serves
    double m_latitude = 0.0;
    double m_longitude = 0.0;
};
