/*
 * Collects the schedules that want a forecast, sends one request for them and hands the outcome to
 * each that still exists. request() fills the waiting list and starts the call, and onReply()
 * empties the list and sorts the answer into refusal, failure or recorded forecast. A refusal
 * moves the schedules to a second list, which retry() later sends through getSunInformation()
 * again. Both lists are emptied before their entries are called, so a schedule that asks again
 * from such a call lands in a fresh list.
 */
#include "VxForecastClient.h"

#include "VxWeather.h"

#include <XDispatch.h>
#include <XEnvironment.h>
#include <XNetworkCall.h>
#include <XS.h>

#include <QCoreApplication>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QtDebug>

namespace {

const QString ServiceUrlKey = QStringLiteral("openweather.api");
const QString ServiceKeySetting = QStringLiteral("weather.apiKey");
const QString RetryKey = QStringLiteral("delay");
constexpr int MinuteMs = 60000;

void addUnique(QList<QPointer<VxWeather>> &list, VxWeather *weather)
{
    // Entries whose schedule was destroyed have become null and stay in the list; the loops that
    // use the lists skip them.
    for (const QPointer<VxWeather> &entry : list) {
        if (entry == weather)
            return;
    }
    list.append(weather);
}

} // namespace

VxForecastClient::VxForecastClient(QObject *parent)
    : QObject(parent)
{
}

VxForecastClient *VxForecastClient::instance()
{
    // Lives as long as the application: the pending retry and the call are its children or tasks.
    static VxForecastClient *client = new VxForecastClient(QCoreApplication::instance());
    // The first call has to come after the application object exists, or the client is created
    // without a parent.
    return client;
}

QString VxForecastClient::serviceKey()
{
    // Cached at the first call, so a key changed in the host settings takes effect only after a
    // restart.
    static const QString key = XEnvironment::var(ServiceKeySetting).toString().trimmed();
    return key;
}

QString VxForecastClient::redactKey(QString text)
{
    const QString key = serviceKey();
    // Replacing an empty string would insert the stars before every character of the text.
    if (!key.isEmpty())
        text.replace(key, QStringLiteral("***"));
    return text;
}

bool VxForecastClient::hasPendingRetry() const
{
    return XDispatch::main()->has(const_cast<VxForecastClient *>(this), RetryKey);
}

void VxForecastClient::request(VxWeather *weather, double latitude, double longitude)
{
    // Joined before the checks below, so that this schedule also receives the status when no
    // service is configured.
    addUnique(m_waiting, weather);
    if (m_call) {
        qInfo() << "[VxWeather] a forecast request is in flight; waiting for its answer";
        return;
    }
    const QUrl url(XEnvironment::var(ServiceUrlKey).toString().trimmed());
    const QString key = serviceKey();
    if (!url.isValid() || url.host().isEmpty() || key.isEmpty()) {
        qWarning().noquote() << "[VxWeather] no weather service configured (host settings" << ServiceUrlKey << "and"
                             << ServiceKeySetting << "); no sun times";
        const QList<QPointer<VxWeather>> waiting = std::exchange(m_waiting, {});
        for (const QPointer<VxWeather> &entry : waiting) {
            if (entry)
                entry->setStatus(VxWeather::NoInternet);
        }
        return;
    }
    // Kept for the whole call, because onReply() records the forecast under this position. A
    // schedule that joins later does not change it.
    m_latitude = latitude;
    m_longitude = longitude;
    auto *call = new XNetworkCall(url, QStringLiteral("GET"), this);
    call->setOption(QStringLiteral("lat"), latitude);
    call->setOption(QStringLiteral("lon"), longitude);
    call->setOption(QStringLiteral("cnt"), QStringLiteral("16"));
    call->setOption(QStringLiteral("mode"), QStringLiteral("json"));
    call->setSecretOption(QStringLiteral("APPID"), key);
    m_call = call;
    call->execute([this, call](int code, const QString &message, const QJsonObject &reply) {
        // Cleared before onReply(), so that a request made while the answer is handed out starts a
        // new call instead of waiting for this finished one.
        m_call = nullptr;
        // Deleted later because the call is still executing this callback.
        call->deleteLater();
        onReply(code, message, reply);
    });
}

void VxForecastClient::onReply(int code, const QString &message, const QJsonObject &reply)
{
    const QList<QPointer<VxWeather>> waiting = std::exchange(m_waiting, {});
    const auto setStatus = [&waiting](VxWeather::InformationStatus status) {
        for (const QPointer<VxWeather> &entry : waiting) {
            if (entry)
                entry->setStatus(status);
        }
    };
    // The service answers a refusal with HTTP 429, or with "cod" 429 in an HTTP success.
    const int cod = code == 0 ? XS::optInt(reply, QStringLiteral("cod"), VxWeather::DefaultError) : code;
    // Tested before the general errors, since a refusal may arrive with either a zero or a
    // non-zero `code` and must lead to a retry in both cases.
    if (cod == VxWeather::MinuteLimit) {
        refused(waiting);
        return;
    }
    if (code != 0) {
        qWarning().noquote() << "[VxWeather] get error code: " << code << ", error:" << redactKey(message);
        setStatus(VxWeather::NoInternet);
        return;
    }
    // A reply without a "cod" counts as DefaultError and ends here too.
    if (cod != VxWeather::NoError) {
        const QString text = QString::fromUtf8(QJsonDocument(reply).toJson(QJsonDocument::Compact));
        qWarning().noquote() << "[VxWeather] get error code: " << cod << " message: " << redactKey(text);
        setStatus(VxWeather::NoInternet);
        return;
    }
    if (!VxWeather::recordSunInformation(reply, m_latitude, m_longitude)) {
        setStatus(VxWeather::NoInternet);
        return;
    }
    for (const QPointer<VxWeather> &entry : waiting) {
        if (entry)
            entry->onForecastRecorded(m_latitude, m_longitude);
    }
}

void VxForecastClient::refused(const QList<QPointer<VxWeather>> &waiting)
{
    for (const QPointer<VxWeather> &entry : waiting) {
        if (!entry)
            continue;
        entry->setStatus(VxWeather::APILimit);
        // The list adds up over several refusals, so the one retry that replaces an older one
        // still serves the older one's schedules.
        addUnique(m_retryFor, entry);
    }
    // One to ten whole minutes; a newer refusal replaces the waiting retry.
    const quint64 draw = QRandomGenerator::global()->generate();
    // Scales a 32-bit draw to 0 to 9 and adds 1; a draw of 2147483648 gives 5 + 1 = 6 minutes. The
    // product needs the 64-bit type, as ten times a 32-bit number can overflow 32 bits.
    const int minutes = int((draw * 10) >> 32) + 1;
    qInfo() << "[VxWeather] the weather service refused (too many requests); retry in" << minutes << "min";
    XDispatch::main()->postUniqueLater(this, RetryKey, minutes * MinuteMs, [this] { retry(); });
}

void VxForecastClient::retry()
{
    const QList<QPointer<VxWeather>> retryFor = std::exchange(m_retryFor, {});
    for (const QPointer<VxWeather> &entry : retryFor) {
        if (entry)
            entry->getSunInformation();
    }
}

#include "moc_VxForecastClient.cpp"
