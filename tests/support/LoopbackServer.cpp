/*
 * Answers HTTP requests from a script over real sockets. Each connection collects bytes in its own
 * buffer until the request head is complete; then the request line is recorded, answerFor() picks
 * an answer, and the connection is answered and closed, dropped or left silent.
 */
#include "LoopbackServer.h"

#include <QHostAddress>
#include <QTcpSocket>

LoopbackServer::LoopbackServer()
{
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        // One signal can stand for several waiting connections, so all of them are taken.
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                m_buffers.remove(socket);
                socket->deleteLater();
            });
        }
    });
}

LoopbackServer::~LoopbackServer() = default;

bool LoopbackServer::start()
{
    return m_server.listen(QHostAddress::LocalHost);
}

void LoopbackServer::answer(int status, const QByteArray &body)
{
    m_answer = Answer{status, body, QByteArray(), true, false};
}

void LoopbackServer::answerAt(const QByteArray &path, const Answer &answer)
{
    m_answers.insert(path, answer);
}

void LoopbackServer::enqueue(const Answer &answer)
{
    m_queued.append(answer);
}

void LoopbackServer::setResponder(const Responder &responder)
{
    m_responder = responder;
}

QUrl LoopbackServer::url(const QString &path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
}

LoopbackServer::Answer LoopbackServer::answerFor(const QByteArray &requestLine)
{
    // The order decides: a queued answer first, then one for the path, then the responder, then
    // the default. "GET /a?x=1 HTTP/1.1" is looked up as "/a".
    if (!m_queued.isEmpty())
        return m_queued.takeFirst();
    const QByteArray path = requestLine.split(' ').value(1).split('?').value(0);
    const auto own = m_answers.constFind(path);
    if (own != m_answers.cend())
        return own.value();
    return m_responder ? m_responder(requestLine) : m_answer;
}

void LoopbackServer::onReadyRead(QTcpSocket *socket)
{
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    // A request may arrive in pieces; the blank line ends its head. A request body is not waited
    // for.
    if (!buffer.contains("\r\n\r\n"))
        return;
    m_requestLine = buffer.left(buffer.indexOf("\r\n"));
    buffer.clear();
    // Recorded before the answer is chosen, so requests() also counts dropped and unanswered ones.
    m_requestLines.append(m_requestLine);
    const Answer answer = answerFor(m_requestLine);
    if (answer.dropConnection) {
        // abort() can emit disconnected at once, which removes the buffer entry; `buffer` must not
        // be used after this.
        socket->abort();
        return;
    }
    if (answer.status == 0)
        return;
    QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) + " Status\r\n"
                      + "Content-Type: application/json\r\n" + answer.extraHeaders;
    if (answer.announceLength)
        head += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
    socket->write(head + "Connection: close\r\n\r\n" + answer.body);
    // Closes only after the pending bytes are written, so the answer is not cut short.
    socket->disconnectFromHost();
}
