#pragma once

#include <VxModelModuleInterface.h>

#include <QList>

/**
 * The display scaling of the screen that shows a monitor, as a whole percentage out of those
 * the platform offers for it. It follows the screen through the geometry notification.
 *
 * State that QML reads and every platform setter stay on the GUI thread; start-up steps the
 * base runs on the model's queue hand their work over to it.
 */
class VxDpiScaling : public VxModelModuleInterface
{
    Q_OBJECT
    Q_PROPERTY(bool dpiScalingEnable READ dpiScalingEnable CONSTANT)
    Q_PROPERTY(QList<int> dpiScalingList READ dpiScalingList NOTIFY dpiScalingListChanged)
    Q_PROPERTY(int currentDpiScaling READ currentDpiScaling WRITE setCurrentDpiScaling NOTIFY currentDpiScalingChanged)

public:
    explicit VxDpiScaling(VxMonitorModel *model);

    /** True when the user may change the display scaling of this monitor. */
    bool dpiScalingEnable() const { return m_dpiScalingEnable; }
    /** The percentages the screen offers, ascending as the platform gives them. */
    QList<int> dpiScalingList() const { return m_dpiScalingList; }
    /** The scaling in force, percent; 0 while unknown. */
    int currentDpiScaling() const { return m_currentDpiScaling; }
    /** Switches to `percent`, one of dpiScalingList(); anything else, or a refusal, changes nothing. */
    void setCurrentDpiScaling(int percent);

    void readSchemaExt(const QByteArray &xml) override;
    void syncAtBeginning() override;
    VxSyncTasks *syncPeriodically() override;
    void loadSettings() override;
    void applyValues() override;

    /** Re-reads the offered percentages and the one in force (GUI thread). */
    void syncDpiScaling();

    /** "150%". */
    static QString toString(int percent);

Q_SIGNALS:
    void currentDpiScalingChanged();
    void dpiScalingListChanged();

private:
    void applyStoredValue();
    void storeCurrent(int percent, int source);

    bool m_dpiScalingEnable = false;
    QList<int> m_dpiScalingList;
    int m_currentDpiScaling = 0; // 0: not known yet
    bool m_connected = false;    // the geometry notification is connected
};
