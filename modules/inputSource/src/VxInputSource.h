#pragma once

#include <VxModelModuleInterface.h>
#include <VxPendingRequests.h>

#include <QString>
#include <QStringList>

class VxMonitorModel;

/**
 * The monitor's video inputs and the one it shows as its main picture (VCP 0x60). The
 * widget and the input shortcuts switch it; the picture-in-picture and smart-KVM modules
 * turn input names into codes and back through it.
 *
 * Only inputs this monitor lists are ever written: a name it does not list is refused with
 * a warning, and 0x60 is never written with code 0.
 */
class VxInputSource : public VxModelModuleInterface
{
    Q_OBJECT
    /** The monitor's inputs in the order its schema lists them; empty until the schema is read. */
    Q_PROPERTY(QStringList inputSourceList READ inputSourceList CONSTANT)
    /** The input the monitor shows as its main picture; empty while unknown. */
    Q_PROPERTY(QString currentMainInputSource READ currentMainInputSource WRITE setCurrentMainInputSource NOTIFY
                   currentMainInputSourceChanged)

public:
    explicit VxInputSource(VxMonitorModel *model);
    ~VxInputSource() override;

    /** Lists the inputs the extended schema switches "on", in schema order. */
    void readSchemaExt(const QByteArray &xml) override;
    /** Nothing: the first periodic sync reads the main input. */
    void syncAtBeginning() override;
    /** One task that reads VCP 0x60 and adopts a listed input the monitor switched to. */
    VxSyncTasks *syncPeriodically() override;
    /** Restores the stored input when this monitor lists it. */
    void loadSettings() override;
    /** Switches the monitor back to the restored input (nothing when none was restored). */
    void applyValues() override;
    /** One switch action per listed input that has a shortcut. */
    void registerShortcutActions() override;

    QStringList inputSourceList() const { return m_inputSourceList; }
    QString currentMainInputSource() const { return m_currentMainInputSource; }

    /**
     * The user switches the main input to `name` (a listed input): queued, and of a burst of
     * choices only the newest is written. Stored, persisted, signalled and reported once the
     * monitor took it.
     */
    void setCurrentMainInputSource(const QString &name);
    /**
     * Writes VCP 0x60 with the code of `name` (a listed input) and nothing else: no store, no
     * signal, no report. Runs on the model's queue; called elsewhere, it is posted there.
     */
    void setMainInputSource(const QString &name);
    /** The listed input that carries `code`, the first in list order; empty when none does. */
    QString getSourceFromVCPCode(int code) const;
    /** The table code of `name`; 0 when the table does not hold the name. Same for every monitor. */
    static int getSourceVCP(const QString &name);
    /** Whether this monitor lists `name` (exact spelling). */
    bool isListed(const QString &name) const;

Q_SIGNALS:
    void currentMainInputSourceChanged();

private:
    bool refuseUnlisted(const QString &name, const char *caller) const;
    void runSetTask(const QString &name);
    void writeMainInput(const QString &name);
    void runSyncTask(const QString &held);
    void adoptSyncedName(const QString &name);

    QStringList m_inputSourceList;
    QString m_currentMainInputSource;
    VxPendingRequests m_pendingRequests;
};
