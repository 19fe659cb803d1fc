#pragma once

#include <QMutex>
#include <QStringList>
#include <QtGlobal>

/**
 * Collects every warning, critical and fatal message of the process (QML warnings and errors
 * among them) while it is installed, so that a test can fail on any of them. Messages still
 * reach the previous handler, so they show in the test output too.
 */
class QmlWarningRecorder
{
public:
    /** Installs the recorder as the process's message handler. */
    QmlWarningRecorder();
    /** Puts the previous handler back. */
    ~QmlWarningRecorder();
    QmlWarningRecorder(const QmlWarningRecorder &) = delete;
    QmlWarningRecorder &operator=(const QmlWarningRecorder &) = delete;

    /**
     * Puts the recorder back on top when a handler installed later took its place (the test
     * log installs its own when a test run starts and does not pass messages on).
     */
    void ensureInstalled();

    /** The messages recorded since the last clear(), oldest first. */
    QStringList messages() const;
    void clear();

    /** The installed recorder; null when none is. */
    static QmlWarningRecorder *current();

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message);

    QtMessageHandler m_previous = nullptr;
    mutable QMutex m_mutex;
    QStringList m_messages;
};
