#pragma once

#include "WrenExport.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

/**
 * One request to a JSON web service.
 *
 * Only https URLs are fetched (with certificate checks); plain http is accepted for
 * loopback hosts alone, which tests use. A redirect is followed only to a URL that passes
 * the same rule. Option values are percent-encoded into the query, and every logged URL
 * shows them as "***", since they may carry API keys.
 *
 * The call may be deleted from inside its callback or a receiver of finished().
 */
class WREN_EXPORT XNetworkCall : public QObject
{
    Q_OBJECT
public:
    /** Codes below zero: the call failed before an HTTP answer could be used. */
    enum ErrorCode {
        Success = 0,
        NetworkError = -1,  ///< no HTTP answer: refused connection, DNS, TLS ...
        InvalidReply = -2,  ///< an HTTP success whose body is not a JSON object
        Timeout = -3,       ///< no complete answer within the timeout
        RefusedUrl = -4,    ///< not https (or http to a loopback host), first or after a redirect
        ReplyTooLarge = -5, ///< the answer is larger than maxReplySize(): dropped unread
    };
    Q_ENUM(ErrorCode)

    /**
     * `code` is 0 on success, the HTTP status for an HTTP error (the body's JSON object,
     * if any, comes along in `reply`), or one of ErrorCode. `message` never holds secrets.
     */
    using Callback = std::function<void(int code, const QString &message, const QJsonObject &reply)>;

    XNetworkCall(const QUrl &url, const QString &method = QStringLiteral("GET"), QObject *parent = nullptr);
    ~XNetworkCall() override;

    /** Adds the query item `name`=`value` (texts as they are, numbers in shortest form). */
    void setOption(const QString &name, const QJsonValue &value);
    /**
     * Adds a query item whose value is a secret (a service key): no log line of this call shows
     * it, wherever it sits in a logged URL (a redirect may carry it in its path or host).
     */
    void setSecretOption(const QString &name, const QString &value);
    /** Gives up after `ms` milliseconds (XClock time); 15000 by default. */
    void setTimeout(int ms);
    int timeout() const { return m_timeoutMs; }
    /** Answers larger than `bytes` fail with ReplyTooLarge; 4 MiB by default. */
    void setMaxReplySize(qint64 bytes);
    qint64 maxReplySize() const { return m_maxReplyBytes; }

    /** The URL that execute() requests, options included. */
    QUrl requestUrl() const;
    /**
     * `url` for logs: user name, password, fragment and every query value replaced by "***"
     * (a query item without "=" as a whole), since any of them may carry a key.
     */
    static QString redacted(const QUrl &url);

    /**
     * Sends the request; `callback` runs exactly once, later, on this object's thread.
     * A second call is ignored.
     */
    void execute(Callback callback);

Q_SIGNALS:
    /** Emitted right after the callback ran, unless the callback deleted the call. */
    void finished(int code);

private:
    bool isAllowed(const QUrl &url) const;
    /** `url` for this call's log lines: redacted(), and the secrets hidden wherever they sit. */
    QString loggedUrl(const QUrl &url) const;
    void onReplyFinished();
    void onRedirected(const QUrl &target);
    void refuseRedirect(const QUrl &target);
    void checkReplySize();
    bool isReplyTooLarge() const;
    void failTooLarge();
    void onTimeout();
    void dropReply();
    void finish(int code, const QString &message, const QJsonObject &reply);

    QUrl m_url;
    QString m_method;
    QString m_query;
    QStringList m_secrets;
    int m_timeoutMs = 15000;
    qint64 m_maxReplyBytes = 4 * 1024 * 1024;
    Callback m_callback;
    bool m_started = false;
    bool m_done = false;
    bool m_finishing = false; // the callback or a receiver of finished() may delete this call
    QNetworkAccessManager *m_manager = nullptr;
    QPointer<QNetworkReply> m_reply;
};
