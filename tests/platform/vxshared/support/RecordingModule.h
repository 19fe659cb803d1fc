#pragma once

#include <VxModelModuleInterface.h>

#include <QMutex>
#include <QStringList>
#include <QThread>

/**
 * A module that writes every call the monitor model makes into a shared log, as
 * "<ClassName>:<call>", with where it ran and what the model said about the first
 * connection at that moment. Its `level` property is a queued setter (VCP 0x62).
 */
class RecordingModule : public VxModelModuleInterface
{
    Q_OBJECT
    Q_PROPERTY(int level READ level WRITE setLevel NOTIFY levelChanged)

public:
    struct Call
    {
        QString text; ///< "<ClassName>:<call>"
        bool onGuiThread = false;
        bool firstConnection = false;
        bool otherFunction = false;
    };

    explicit RecordingModule(VxMonitorModel *model);

    static QList<Call> calls();
    /** Just the texts. */
    static QStringList callTexts();
    static void clearCalls();

    int level() const { return m_level; }
    /** The queued setter: a newer request replaces a waiting one; the task writes VCP 0x62. */
    void setLevel(int level);

    /** How many reads of VCP 0x62 the module's sync list makes (one by default). */
    void setReadsPerRound(int reads) { m_readsPerRound = reads; }

    QByteArray schemaSeen() const { return m_schema; }
    QVariantHash lastSnapshot() const { return m_lastSnapshot; }
    int lastSnapshotSource() const { return m_lastSnapshotSource; }
    int pendingLevel() const { return m_pendingLevel; }

    void readSchemaExt(const QByteArray &xml) override;
    void syncAtBeginning() override;
    VxSyncTasks *syncPeriodically() override;
    void loadSettings() override;
    void applyValues() override;
    void registerShortcutActions() override;
    void onForceSyncRequested() override;
    void onFireUpdateSettingEventRequested(const QVariantHash &snapshot, int source) override;
    void fireExitEvent() override;

Q_SIGNALS:
    void levelChanged();

protected:
    void log(const QString &call);

private:
    int m_level = 0;
    int m_pendingLevel = -1; // the newest requested value while a write waits
    int m_readsPerRound = 1;
    QByteArray m_schema;
    QVariantHash m_lastSnapshot;
    int m_lastSnapshotSource = -1;
};

/** Two module classes, so that force-sync pairs can name one. */
class RecordingModuleA : public RecordingModule
{
    Q_OBJECT
    Q_CLASSINFO("VxActionTitle", "3")

public:
    using RecordingModule::RecordingModule;
};

class RecordingModuleB : public RecordingModule
{
    Q_OBJECT
    Q_CLASSINFO("VxActionTitle", "4")

public:
    using RecordingModule::RecordingModule;
};
