/*
 * Runs one HTTP request and reports one outcome as a code, a message and a JSON object. Options
 * are collected into a query string, then execute() checks the URL, sends the request and starts
 * the timeout. Signals of the reply and the timeout compete to end the call; whichever comes first
 * goes through finish(), and m_done turns the rest away. Failures that cut a reply short drop it
 * before reporting. Logged URLs pass through loggedUrl(), which hides credentials and query
 * values.
 */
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
    // valueToKey gives null for a value outside the enum, so the bare number stands in.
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
    dropReply();
    if (m_manager && m_finishing) {
        // Deleted from the callback or a receiver of finished(), maybe inside a signal of the
        // reply: the manager owns the reply, so it must outlive that signal.
        m_manager->setParent(nullptr);
        m_manager->deleteLater();
    }
}

// Appends and does not replace, so setting a name twice sends it twice. Both sides are
// percent-encoded: "q" with "a b&c" becomes q=a%20b%26c, which keeps the & from splitting the
// value. Options must be set before execute(), which builds the URL it sends.
void XNetworkCall::setOption(const QString &name, const QJsonValue &value)
{
    if (!m_query.isEmpty())
        m_query += QLatin1Char('&');
    m_query += QString::fromLatin1(QUrl::toPercentEncoding(name)) + QLatin1Char('=')
               + QString::fromLatin1(QUrl::toPercentEncoding(optionText(value)));
}

void XNetworkCall::setSecretOption(const QString &name, const QString &value)
{
    setOption(name, value);
    // An empty secret must stay out of the list: replacing an empty string in loggedUrl() would
    // put the mask between all characters.
    if (!value.isEmpty())
        m_secrets.append(value);
}

// redacted() leaves host and path alone, so known secrets are also searched for in the whole text.
// Ignoring case lets %2f match %2F.
QString XNetworkCall::loggedUrl(const QUrl &url) const
{
    QString text = redacted(url);
    const QString hidden = QStringLiteral("***");
    for (const QString &secret : m_secrets) {
        // As the URL carries it (percent-encoded) and as it reads.
        text.replace(QString::fromLatin1(QUrl::toPercentEncoding(secret)), hidden, Qt::CaseInsensitive);
        text.replace(secret, hidden, Qt::CaseInsensitive);
    }
    return text;
}

// Zero does not switch the timeout off; it is scheduled with no delay. Negative values become
// zero.
void XNetworkCall::setTimeout(int ms)
{
    m_timeoutMs = qMax(0, ms);
}

// Zero is a real limit, under which a single byte is already too much.
void XNetworkCall::setMaxReplySize(qint64 bytes)
{
    m_maxReplyBytes = qMax<qint64>(0, bytes);
}

QUrl XNetworkCall::requestUrl() const
{
    if (m_query.isEmpty())
        return m_url;
    QUrl url = m_url;
    const QString existing = url.query(QUrl::FullyEncoded);
    // Options follow the query the URL already had: ?a=1 plus b=2 gives ?a=1&b=2. The text is
    // already percent-encoded, as StrictMode expects.
    url.setQuery(existing.isEmpty() ? m_query : existing + QLatin1Char('&') + m_query, QUrl::StrictMode);
    return url;
}

QString XNetworkCall::redacted(const QUrl &url)
{
    const QString hidden = QStringLiteral("***");
    QUrl shown = url;
    if (!shown.userName().isEmpty())
        shown.setUserName(hidden);
    if (!shown.password().isEmpty())
        shown.setPassword(hidden);
    if (shown.hasFragment())
        shown.setFragment(hidden);
    if (shown.hasQuery()) {
        // A name alone may be the key itself ("?k3y"), so such an item goes as a whole.
        const QStringList items = shown.query(QUrl::FullyEncoded).split(QLatin1Char('&'));
        QStringList shownItems;
        for (const QString &item : items) {
            const qsizetype equals = item.indexOf(QLatin1Char('='));
            // Cut at the first equals sign, so a=b=c shows as a=*** and no part of the value is
            // left.
            shownItems << (equals < 0 ? hidden : item.left(equals + 1) + hidden);
        }
        shown.setQuery(shownItems.join(QLatin1Char('&')), QUrl::TolerantMode);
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
    // Set before the URL check, so a refused call is used up as well and cannot be executed again.
    m_started = true;
    m_callback = std::move(callback);

    const QUrl url = requestUrl();
    if (!isAllowed(url)) {
        qWarning().noquote() << "[XNetworkCall] refused URL (only https, or http to loopback):" << loggedUrl(url);
        // Called back later all the same, so callers see one behaviour.
        QMetaObject::invokeMethod(
            this, [this] { finish(RefusedUrl, QStringLiteral("refused URL: only https is allowed"), {}); },
            Qt::QueuedConnection);
        return;
    }

    qInfo().noquote() << "[XNetworkCall]" << m_method << loggedUrl(url);
    // A manager of its own, as a child of this object, lets the destructor detach it together with
    // the reply when the call is deleted while finishing.
    m_manager = new QNetworkAccessManager(this);
    QNetworkRequest request(url);
    request.setRawHeader("Accept", "application/json");
    // Every redirect target passes the same URL rule as the first URL (onRedirected).
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    m_reply = m_manager->sendCustomRequest(request, m_method.toLatin1());
    connect(m_reply, &QNetworkReply::finished, this, &XNetworkCall::onReplyFinished);
    connect(m_reply, &QNetworkReply::redirected, this, &XNetworkCall::onRedirected);
    // Headers may announce an oversized body before it arrives; readyRead catches one that grows
    // past the limit without a usable length.
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &XNetworkCall::checkReplySize);
    connect(m_reply, &QNetworkReply::readyRead, this, &XNetworkCall::checkReplySize);
    // Timed by XClock, so tests can run the timeout out without waiting.
    XDispatch::runInContextLater(this, m_timeoutMs, [this] { onTimeout(); });
}

void XNetworkCall::onTimeout()
{
    // The timeout is not cancelled when a reply comes first, so it may still fire on a finished
    // call.
    if (m_done)
        return;
    qWarning().noquote() << "[XNetworkCall] timed out after" << m_timeoutMs << "ms:" << loggedUrl(requestUrl());
    dropReply();
    // Stays last, since the callback may delete this object.
    finish(Timeout, QStringLiteral("timed out after %1 ms").arg(m_timeoutMs), {});
}

void XNetworkCall::onRedirected(const QUrl &target)
{
    if (!m_reply || m_done)
        return;
    const QUrl next = m_reply->url().resolved(target);
    if (isAllowed(next)) {
        qInfo().noquote() << "[XNetworkCall] redirected to" << loggedUrl(next);
        // Under the user-verified policy Qt follows the redirect only once this signal is emitted.
        Q_EMIT m_reply->redirectAllowed();
        return;
    }
    dropReply();
    refuseRedirect(next);
}

void XNetworkCall::refuseRedirect(const QUrl &target)
{
    qWarning().noquote() << "[XNetworkCall] refused redirect (only https, or http to loopback) to" << loggedUrl(target)
                         << "for" << loggedUrl(requestUrl());
    finish(RefusedUrl, QStringLiteral("refused redirect: only https is allowed"), {});
}

// Needs a non-null m_reply. The body is not read until the reply has finished, so bytesAvailable()
// counts what has arrived so far. With a limit of 1000, an announced 1200 fails before any body
// arrives, while exactly 1000 passes. A missing length counts as 0.
bool XNetworkCall::isReplyTooLarge() const
{
    const QVariant announced = m_reply->header(QNetworkRequest::ContentLengthHeader);
    const qint64 announcedBytes = announced.isValid() ? announced.toLongLong() : 0;
    return qMax(announcedBytes, m_reply->bytesAvailable()) > m_maxReplyBytes;
}

void XNetworkCall::checkReplySize()
{
    if (m_reply && !m_done && isReplyTooLarge())
        failTooLarge();
}

void XNetworkCall::failTooLarge()
{
    qWarning().noquote() << "[XNetworkCall] reply larger than" << m_maxReplyBytes
                         << "bytes, dropped:" << loggedUrl(requestUrl());
    dropReply();
    finish(ReplyTooLarge, QStringLiteral("reply larger than %1 bytes").arg(m_maxReplyBytes), {});
}

// Can be called repeatedly. Clearing m_reply and disconnecting come first, so nothing the reply
// still emits before its deletion reaches this object.
void XNetworkCall::dropReply()
{
    if (!m_reply)
        return;
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    reply->disconnect(this);
    // Deleting a reply stops its request. Possibly inside one of the reply's own signals, where
    // neither deleting it on the spot nor aborting it is safe (Qt may still report an error).
    reply->deleteLater();
}

void XNetworkCall::onReplyFinished()
{
    QNetworkReply *reply = m_reply;
    if (!reply || m_done)
        return;
    // Checked once more before readAll() pulls the body into memory.
    if (isReplyTooLarge()) {
        failTooLarge();
        return;
    }
    // Deletion waits for the event loop, so the reply can still be read below, even after
    // dropReply() schedules it a second time.
    reply->deleteLater();

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QByteArray location = reply->rawHeader("Location");
    // A 3xx answer without a Location, such as 304, is no redirect and ends as an HTTP error
    // below.
    if (status.toInt() / 100 == 3 && !location.isEmpty()) {
        // A redirect Qt does not follow itself (another scheme than http or https) ends here.
        dropReply();
        refuseRedirect(reply->url().resolved(QUrl::fromEncoded(location)));
        return;
    }
    // Without a status no HTTP answer came. A 404 also sets an error on the reply, but it has a
    // status and is reported by that.
    if (!status.isValid()) {
        // Qt's own error text quotes the URL, key included: only the error's name goes out.
        const QString name = networkErrorName(reply->error());
        qWarning().noquote() << "[XNetworkCall] network error" << name << "for" << loggedUrl(requestUrl());
        finish(NetworkError, QStringLiteral("network error: ") + name, {});
        return;
    }

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(reply->readAll(), &parseError);
    // Empty when the body is not a JSON object, so an HTML error page gives an empty object while
    // a JSON error body reaches the caller.
    const QJsonObject object = document.object();
    const int httpStatus = status.toInt();
    if (httpStatus < 200 || httpStatus >= 300) {
        const QString reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        qWarning().noquote() << "[XNetworkCall] HTTP" << httpStatus << "for" << loggedUrl(requestUrl());
        // Trimming removes the space left when the server sends no reason phrase: "HTTP 404 "
        // becomes "HTTP 404".
        finish(httpStatus, QStringLiteral("HTTP %1 %2").arg(httpStatus).arg(reason).trimmed(), object);
        return;
    }
    // Valid JSON is not enough: an array such as [1] parses but is reported as malformed too.
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        const QString why = parseError.error != QJsonParseError::NoError ? parseError.errorString()
                                                                         : QStringLiteral("not a JSON object");
        qWarning().noquote() << "[XNetworkCall] malformed reply (" << why << ") for" << loggedUrl(requestUrl());
        finish(InvalidReply, QStringLiteral("malformed JSON reply: ") + why, {});
        return;
    }
    finish(Success, QString(), object);
}

// The callback runs before finished() is emitted, and either may delete this object. Callers must
// therefore touch no members after this returns.
void XNetworkCall::finish(int code, const QString &message, const QJsonObject &reply)
{
    if (m_done)
        return;
    m_done = true;
    const QPointer<XNetworkCall> alive(this);
    m_finishing = true;
    if (m_callback) {
        // Moved to a local, since deleting this object from within the callback would otherwise
        // destroy the function while it runs.
        const Callback callback = std::move(m_callback);
        m_callback = nullptr;
        callback(code, message, reply);
        if (!alive)
            return; // deleted by its callback: touch nothing
    }
    Q_EMIT finished(code);
    if (alive)
        m_finishing = false;
}

#include "moc_XNetworkCall.cpp"
