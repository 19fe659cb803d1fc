/*
 * A monitor module for tests that records each call made to it in one log shared by all instances.
 * The overridden hooks write their name through log(), which adds the class, the thread and the
 * model's state at that moment, and tests read the result with calls() or callTexts(). The log
 * outlives the modules, so clearCalls() is needed between tests that must not see each other's
 * entries. setLevel() and syncPeriodically() also do real reads and writes through the module
 * interface.
 */
#include "RecordingModule.h"

#include <VxMonitorModel.h>
#include <VxDataCollection.h>
#include <VxSyncTasks.h>

#include <QCoreApplication>
#include <QMutexLocker>

namespace {

struct Log
{
    QMutex mutex;
    QList<RecordingModule::Call> calls;
};

// A function-local static is created on first use, and C++ makes that safe when several threads
// arrive at once.
Log &callLog()
{
    static Log log;
    return log;
}

} // namespace

RecordingModule::RecordingModule(VxMonitorModel *model)
    : VxModelModuleInterface(model)
{
}

// Returns a copy taken under the lock, so callers can go through it while other threads keep
// logging.
QList<RecordingModule::Call> RecordingModule::calls()
{
    QMutexLocker lock(&callLog().mutex);
    return callLog().calls;
}

QStringList RecordingModule::callTexts()
{
    QStringList texts;
    for (const Call &c : calls())
        texts.append(c.text);
    return texts;
}

void RecordingModule::clearCalls()
{
    QMutexLocker lock(&callLog().mutex);
    callLog().calls.clear();
}

// The entry is filled in before the mutex is taken, so no call into the model happens while the
// log is locked. className() gives the run-time class, so subclasses that declare Q_OBJECT log
// under their own name.
void RecordingModule::log(const QString &call)
{
    Call c;
    c.text = QString::fromLatin1(metaObject()->className()) + QLatin1Char(':') + call;
    c.onGuiThread = QThread::currentThread() == QCoreApplication::instance()->thread();
    c.firstConnection = monitorModel()->isFirstTimeConnected();
    c.otherFunction = monitorModel()->isOtherFunctionTrigger(this);
    QMutexLocker lock(&callLog().mutex);
    callLog().calls.append(c);
}

void RecordingModule::setLevel(int level)
{
    log(QStringLiteral("setLevel %1").arg(level));
    // The newest request counts, not the last written value. With m_level 30 and 50 pending,
    // another 50 is dropped, but 30 is queued because it has to undo the 50.
    const int newest = m_pendingLevel >= 0 ? m_pendingLevel : m_level;
    if (level == newest)
        return;
    m_pendingLevel = level;
    postUniqueAtFront(this, QStringLiteral("setLevel"), [this, level] {
        const bool written = setVCP(0x62, level);
        // The members are changed in the part handed to runOnOwner(), not in the posted task
        // itself. A failed write clears the pending mark but keeps m_level, so the same level can
        // be requested again.
        runOnOwner([this, level, written] {
            m_pendingLevel = -1;
            if (!written || m_level == level)
                return;
            m_level = level;
            setModuleSetting(QStringLiteral("level"), level);
            Q_EMIT levelChanged();
        });
    });
}

void RecordingModule::readSchemaExt(const QByteArray &xml)
{
    m_schema = xml;
    log(QStringLiteral("readSchemaExt"));
}

void RecordingModule::syncAtBeginning()
{
    log(QStringLiteral("syncAtBeginning"));
}

VxSyncTasks *RecordingModule::syncPeriodically()
{
    log(QStringLiteral("syncPeriodically"));
    auto *tasks = new VxSyncTasks(QString::fromLatin1(metaObject()->className()));
    for (int read = 0; read < m_readsPerRound; ++read) {
        // Each task does one read and logs "task" afterwards, whether or not the read succeeded,
        // so a round's log shows how many of its reads have run.
        tasks->addTask([this] {
            int value = 0;
            getVCP(0x62, value);
            log(QStringLiteral("task"));
        });
    }
    return tasks;
}

void RecordingModule::loadSettings()
{
    // The current m_level is the default, so a missing setting leaves it unchanged.
    m_level = moduleSetting(QStringLiteral("level"), m_level).toInt();
    log(QStringLiteral("loadSettings"));
}

void RecordingModule::applyValues()
{
    log(QStringLiteral("applyValues"));
}

void RecordingModule::registerShortcutActions()
{
    log(QStringLiteral("registerShortcutActions"));
}

// Logged before the base class acts, so this entry comes ahead of any calls the base class
// triggers.
void RecordingModule::onForceSyncRequested()
{
    log(QStringLiteral("onForceSyncRequested"));
    VxModelModuleInterface::onForceSyncRequested();
}

void RecordingModule::onFireUpdateSettingEventRequested(const QVariantHash &snapshot, int source)
{
    // The snapshot and its source are stored before the entry is logged, so they are already set
    // once the call appears in the log.
    m_lastSnapshot = snapshot;
    m_lastSnapshotSource = source;
    log(QStringLiteral("onFireUpdateSettingEventRequested"));
}

void RecordingModule::fireExitEvent()
{
    log(QStringLiteral("fireExitEvent"));
    fireOnOffEvent(VxDataCollection::ACT_VOLUME, false, VxDataCollection::SOURCE_EXIT);
}

#include "moc_RecordingModule.cpp"
