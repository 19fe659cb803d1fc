#include "XNetworkCall.h"

#include "XDispatch.h"
#include "XS.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrlQuery>
#include <QtDebug>

namespace {

// A query value: scalars as XS writes them, arrays and objects as compact JSON.
QString optionText(const QJsonValue &value)
{
    if (value.isArray())
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    if (value.isObject())
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    return XS::optString(value);
}

bool isLoopbackHost(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

QString networkErrorName(QNetworkReply::NetworkError error)
{
    const char *name = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error);
    return name ? QString::fromLatin1(name) : QString::number(int(error));
}

} // namespace

XNetworkCall::XNetworkCall(const QUrl &url, const QString &method, QObject *parent)
    : QObject(parent)
    , m_url(url)
    , m_method(method.toUpper())
{
}

XNetworkCall::~XNetworkCall()
{
    // Going away unanswered: no callback from inside the destructor.
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
}

void XNetworkCall::setOption(const QString &name, const QJsonValue &value)
{
    if (!m_query.isEmpty())
        m_query += QLatin1Char('&');
    m_query += QString::fromLatin1(QUrl::toPercentEncoding(name)) + QLatin1Char('=')
               + QString::fromLatin1(QUrl::toPercentEncoding(optionText(value)));
}

void XNetworkCall::setTimeout(int ms)
{
    m_timeoutMs = qMax(0, ms);
}

QUrl XNetworkCall::requestUrl() const
{
    if (m_query.isEmpty())
        return m_url;
    QUrl url = m_url;
    const QString existing = url.query(QUrl::FullyEncoded);
    url.setQuery(existing.isEmpty() ? m_query : existing + QLatin1Char('&') + m_query, QUrl::StrictMode);
    return url;
}

QString XNetworkCall::redacted(const QUrl &url)
{
    QUrl shown = url;
    if (!shown.password().isEmpty())
        shown.setPassword(QStringLiteral("***"));
    if (shown.hasQuery()) {
        const QStringList items = shown.query(QUrl::FullyEncoded).split(QLatin1Char('&'));
        QStringList hidden;
        for (const QString &item : items) {
            const int equals = item.indexOf(QLatin1Char('='));
            hidden << (equals < 0 ? item : item.left(equals) + QStringLiteral("=***"));
        }
        shown.setQuery(hidden.join(QLatin1Char('&')), QUrl::TolerantMode);
    }
    return shown.toString(QUrl::FullyEncoded);
}

bool XNetworkCall::isAllowed(const QUrl &url) const
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    return scheme == QLatin1String("http") && isLoopbackHost(url.host());
}

void XNetworkCall::execute(Callback callback)
{
    if (m_started) {
        qWarning() << "[XNetworkCall] execute called twice; the second call is ignored";
        return;
    }
    m_started = true;
    m_callback = std::move(callback);

    const QUrl url = requestUrl();
    if (!isAllowed(url)) {
        qWarning().noquote() << "[XNetworkCall] refused URL (only https, or http to loopback):" << redacted(url);
        // Called back later all the same, so callers see one behaviour.
        QMetaObject::invokeMethod(
            this, [this] { finish(RefusedUrl, QStringLiteral("refused URL: only https is allowed"), {}); },
            Qt::QueuedConnection);
        return;
    }

    qInfo().noquote() << "[XNetworkCall]" << m_method << redacted(url);
    m_manager = new QNetworkAccessManager(this);
    QNetworkRequest request(url);
    request.setRawHeader("Accept", "application/json");
    m_reply = m_manager->sendCustomRequest(request, m_method.toLatin1());
    connect(m_reply, &QNetworkReply::finished, this, &XNetworkCall::onReplyFinished);
    // Timed by XClock, so tests can run the timeout out without waiting.
    XDispatch::runInContextLater(this, m_timeoutMs, [this] { onTimeout(); });
}

void XNetworkCall::onTimeout()
{
    if (m_done)
        return;
    qWarning().noquote() << "[XNetworkCall] timed out after" << m_timeoutMs << "ms:" << redacted(requestUrl());
    finish(Timeout, QStringLiteral("timed out after %1 ms").arg(m_timeoutMs), {});
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
}

void XNetworkCall::onReplyFinished()
{
    QNetworkReply *reply = m_reply;
    if (!reply || m_done)
        return;
    reply->deleteLater();

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) {
        // Qt's own error text quotes the URL, key included: only the error's name goes out.
        const QString name = networkErrorName(reply->error());
        qWarning().noquote() << "[XNetworkCall] network error" << name << "for" << redacted(requestUrl());
        finish(NetworkError, QStringLiteral("network error: ") + name, {});
        return;
    }

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(reply->readAll(), &parseError);
    const QJsonObject object = document.object();
    const int httpStatus = status.toInt();
    if (httpStatus < 200 || httpStatus >= 300) {
        const QString reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        qWarning().noquote() << "[XNetworkCall] HTTP" << httpStatus << "for" << redacted(requestUrl());
        finish(httpStatus, QStringLiteral("HTTP %1 %2").arg(httpStatus).arg(reason).trimmed(), object);
        return;
    }
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        const QString why = parseError.error != QJsonParseError::NoError ? parseError.errorString()
                                                                        : QStringLiteral("not a JSON object");
        qWarning().noquote() << "[XNetworkCall] malformed reply (" << why << ") for" << redacted(requestUrl());
        finish(InvalidReply, QStringLiteral("malformed JSON reply: ") + why, {});
        return;
    }
    finish(Success, QString(), object);
}

void XNetworkCall::finish(int code, const QString &message, const QJsonObject &reply)
{
    if (m_done)
        return;
    m_done = true;
    if (m_callback) {
        const Callback callback = std::move(m_callback);
        m_callback = nullptr;
        callback(code, message, reply);
    }
    Q_EMIT finished(code);
}
