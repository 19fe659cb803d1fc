/*
 * Implements the recording module: the three start-up overrides note themselves before doing their
 * work, so an entry in calls() proves the call was made even if nothing was loaded, written or
 * read.
 */
#include "ContrastRecorder.h"

#include <VxMonitorModel.h>

#include <QCoreApplication>
#include <QMutexLocker>
#include <QThread>

ContrastRecorder::ContrastRecorder(VxMonitorModel *model)
    : VxModelModuleInterface(model)
{
}

QStringList ContrastRecorder::calls() const
{
    QMutexLocker lock(&m_callsMutex);
    return m_calls;
}

void ContrastRecorder::loadSettings()
{
    note(QStringLiteral("loadSettings"));
    bool ok = false;
    const int stored = moduleSetting(QStringLiteral("contrast")).toInt(&ok);
    // A missing or non-numeric setting leaves m_contrast alone, so after a failed first load it is
    // still -1 and applyValues() writes nothing.
    if (ok)
        m_contrast = stored;
}

void ContrastRecorder::applyValues()
{
    note(QStringLiteral("applyValues"));
    if (m_contrast >= 0)
        setVCP(VcpContrast, m_contrast);
}

void ContrastRecorder::syncAtBeginning()
{
    note(QStringLiteral("syncAtBeginning"));
    int value = 0;
    if (getVCP(VcpContrast, value)) {
        m_contrast = value;
        setModuleSetting(QStringLiteral("contrast"), value);
    }
}

void ContrastRecorder::note(const QString &operation)
{
    // Worked out before locking, so the mutex covers just the append.
    const bool onGui = QThread::currentThread() == QCoreApplication::instance()->thread();
    QMutexLocker lock(&m_callsMutex);
    m_calls.append(operation + (onGui ? QStringLiteral("@gui") : QStringLiteral("@queue")));
}

#include "moc_ContrastRecorder.cpp"
