#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QUrl>

#include <functional>

class QTcpSocket;

/**
 * A scripted HTTP server on the loopback interface, for the web clients' tests: never the
 * internet. Every request gets the default answer unless its path has its own, or a scripted
 * answer is queued (answered in order, one per request). Answers can also refuse to answer
 * (status 0) or drop the connection without a word.
 */
class LoopbackServer : public QObject
{
public:
    struct Answer
    {
        int status = 200; ///< 0: read the request and never answer
        QByteArray body;
        QByteArray extraHeaders;     ///< whole header lines, each ending in "\r\n"
        bool announceLength = true;  ///< false: no Content-Length, the end of the body is the closed connection
        bool dropConnection = false; ///< close the connection at once, without an answer
    };
    /** Builds the answer of a request from its request line ("GET /path?query HTTP/1.1"). */
    using Responder = std::function<Answer(const QByteArray &requestLine)>;

    LoopbackServer();
    ~LoopbackServer() override;

    /** Listens on 127.0.0.1 at a free port. */
    bool start();

    /** `status` 0: read the request and never answer. The default for every path. */
    void answer(int status, const QByteArray &body);
    /** How requests for `path` (without query) are answered. */
    void answerAt(const QByteArray &path, const Answer &answer);
    /** The next request, whatever its path, gets `answer`; queued answers go first, in order. */
    void enqueue(const Answer &answer);
    /** Every request without a queued answer is answered by `responder` (overrides answer()). */
    void setResponder(const Responder &responder);

    /** "http://127.0.0.1:<port><path>". */
    QUrl url(const QString &path = QStringLiteral("/data/2.5/forecast/daily")) const;

    /** The first line of the last request, "GET /path?query HTTP/1.1". */
    QByteArray requestLine() const { return m_requestLine; }
    /** The first lines of every request so far, oldest first. */
    QByteArrayList requestLines() const { return m_requestLines; }
    int requests() const { return m_requestLines.size(); }

private:
    void onReadyRead(QTcpSocket *socket);
    Answer answerFor(const QByteArray &requestLine);

    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QHash<QByteArray, Answer> m_answers;
    QList<Answer> m_queued;
    Responder m_responder;
    Answer m_answer;
    QByteArray m_requestLine;
    QByteArrayList m_requestLines;
};
