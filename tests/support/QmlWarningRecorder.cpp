/*
 * Records process-wide Qt messages above debug and info level, then forwards every message to the
 * handler it replaced. Qt calls a plain function, so the static handle() finds the recorder
 * through s_current.
 */
#include "QmlWarningRecorder.h"

#include <QMutexLocker>

#include <atomic>

namespace {
// Atomic because messages can arrive on any thread.
std::atomic<QmlWarningRecorder *> s_current{nullptr};
}

QmlWarningRecorder::QmlWarningRecorder()
{
    s_current = this;
    m_previous = qInstallMessageHandler(&QmlWarningRecorder::handle);
}

QmlWarningRecorder::~QmlWarningRecorder()
{
    qInstallMessageHandler(m_previous);
    s_current = nullptr;
}

void QmlWarningRecorder::ensureInstalled()
{
    const QtMessageHandler current = qInstallMessageHandler(&QmlWarningRecorder::handle);
    // When handle() was already on top, m_previous stays as it is; storing handle() there would
    // make it call itself without end.
    if (current != &QmlWarningRecorder::handle)
        m_previous = current;
}

QStringList QmlWarningRecorder::messages() const
{
    QMutexLocker lock(&m_mutex);
    return m_messages;
}

void QmlWarningRecorder::clear()
{
    QMutexLocker lock(&m_mutex);
    m_messages.clear();
}

QmlWarningRecorder *QmlWarningRecorder::current()
{
    return s_current;
}

void QmlWarningRecorder::handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    QmlWarningRecorder *recorder = s_current;
    if (!recorder)
        return;
    if (type != QtDebugMsg && type != QtInfoMsg) {
        // The lock ends with this block, so the previous handler runs without it.
        QMutexLocker lock(&recorder->m_mutex);
        recorder->m_messages.append(message);
    }
    if (recorder->m_previous)
        recorder->m_previous(type, context, message);
}
