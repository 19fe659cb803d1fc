#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

/**
 * Keeps every message logged while it lives (and still passes them on), so a test can
 * check what reached the log, for example that no secret did.
 */
class LogCapture
{
public:
    LogCapture()
    {
        lines().clear();
        previous() = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture() { stop(); }

    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    /** Stops capturing; what was captured stays readable. */
    void stop()
    {
        if (m_stopped)
            return;
        qInstallMessageHandler(previous());
        m_stopped = true;
    }
    /** Everything captured, one message a line. */
    QString text() const { return lines().join(QLatin1Char('\n')); }

private:
    static QStringList &lines()
    {
        static QStringList captured;
        return captured;
    }
    static QtMessageHandler &previous()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        lines() << message;
        if (previous())
            previous()(type, context, message);
    }

    bool m_stopped = false;
};
