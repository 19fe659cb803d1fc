#include "HostSignalQuit.h"

#include <QSocketNotifier>
#include <QtDebug>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The handler may only do what is async-signal-safe: it writes the signal's number into one
// end of a socket pair, and the notifier reads it on the GUI thread.
int signalSockets[2] = {-1, -1};

constexpr int handledSignals[] = {SIGINT, SIGTERM};

} // namespace

void HostSignalQuit::catchSignals()
{
    if (signalSockets[0] >= 0)
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalSockets) != 0) {
        signalSockets[0] = signalSockets[1] = -1;
        qWarning() << "[HostSignalQuit] no socket pair for SIGINT and SIGTERM; they end the process at once";
        return;
    }
    // A flood of signals must never block the handler.
    ::fcntl(signalSockets[0], F_SETFL, ::fcntl(signalSockets[0], F_GETFL) | O_NONBLOCK);
    struct sigaction action = {};
    action.sa_handler = &HostSignalQuit::onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signalNumber : handledSignals)
        ::sigaction(signalNumber, &action, nullptr);
}

HostSignalQuit::HostSignalQuit(QObject *parent)
    : QObject(parent)
{
    catchSignals();
    if (signalSockets[0] < 0)
        return;
    // A signal caught before this object existed waits in the socket and is read once the event loop runs.
    m_notifier = new QSocketNotifier(signalSockets[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &HostSignalQuit::readSignal);
}

HostSignalQuit::~HostSignalQuit()
{
    if (!m_notifier)
        return;
    for (int signalNumber : handledSignals)
        ::signal(signalNumber, SIG_DFL);
    delete m_notifier;
    ::close(signalSockets[0]);
    ::close(signalSockets[1]);
    signalSockets[0] = signalSockets[1] = -1;
}

void HostSignalQuit::onSignal(int signalNumber)
{
    const char number = char(signalNumber);
    const ssize_t written = ::write(signalSockets[0], &number, 1);
    (void)written; // a full socket already holds a quit request
}

void HostSignalQuit::readSignal()
{
    char number = 0;
    if (::read(signalSockets[1], &number, 1) != 1)
        return;
    m_received = true;
    qInfo().noquote() << "[vistrel-host]" << (number == SIGINT ? "SIGINT" : "SIGTERM") << "received; quitting";
    Q_EMIT quitRequested(number);
}

#include "moc_HostSignalQuit.cpp"
