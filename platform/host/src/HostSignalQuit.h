#pragma once

#include <QObject>

class QSocketNotifier;

/**
 * Turns SIGINT (Ctrl+C in a terminal) and SIGTERM (kill, a session ending) into a signal of
 * the GUI thread, so vistrel-host ends the way closing its window does: the event loop
 * returns, the monitors close and the settings are written. Without it either signal would
 * end the process on the spot and lose whatever was not written yet.
 *
 * One instance at a time; the handlers are the defaults again once it is gone. catchSignals()
 * installs the handlers before the application object exists, so a signal that arrives while
 * the host starts is kept for the instance made later, not lost (nor ignored, when the host was
 * started with SIGINT ignored).
 */
class HostSignalQuit : public QObject
{
    Q_OBJECT

public:
    explicit HostSignalQuit(QObject *parent = nullptr);
    ~HostSignalQuit() override;

    /** Installs the handlers now (the first thing main() does); the constructor does it otherwise. */
    static void catchSignals();

    /** False when the handlers could not be installed; the signals then end the process as before. */
    bool isListening() const { return m_notifier != nullptr; }
    /** A signal arrived already, perhaps while nobody listened to quitRequested yet. */
    bool hasReceived() const { return m_received; }

Q_SIGNALS:
    /** SIGINT or SIGTERM arrived; emitted on the GUI thread once its event loop runs. */
    void quitRequested(int signalNumber);

private:
    static void onSignal(int signalNumber);
    void readSignal();

    QSocketNotifier *m_notifier = nullptr;
    bool m_received = false;
};
