#pragma once

#include <VxModelModuleInterface.h>

/**
 * HiDPI (the desktop drawn at twice the density) on the screen that shows a monitor: mirrors
 * it in the periodic sync and switches it through the platform, which may refuse when the
 * current resolution has no mode in the other density.
 *
 * State that QML reads and the platform setter stay on the GUI thread; the sync reads on the
 * model's queue and hands only a change over.
 */
class VxHidpi : public VxModelModuleInterface
{
    Q_OBJECT
    Q_PROPERTY(bool hidpiEnable READ hidpiEnable CONSTANT)
    Q_PROPERTY(bool hidpiState READ hidpiState WRITE setHidpiState NOTIFY hidpiStateChanged)

public:
    explicit VxHidpi(VxMonitorModel *model);

    /** True when the user may switch HiDPI on this monitor (host and model both allow it). */
    bool hidpiEnable() const { return m_hidpiEnable; }
    /** True while the screen runs a HiDPI mode (or was last switched to one). */
    bool hidpiState() const { return m_hidpiState; }
    /** Switches HiDPI; when the platform refuses nothing changes and hidpiFail() follows. */
    void setHidpiState(bool on);

    void readSchemaExt(const QByteArray &xml) override;
    VxSyncTasks *syncPeriodically() override;
    void loadSettings() override;
    void applyValues() override;

Q_SIGNALS:
    void hidpiStateChanged();
    /** The platform could not switch: the current resolution has no mode in that density. */
    void hidpiFail();

private:
    void applyStoredValue();
    void adoptSyncedState(bool on);
    void reportFirstConnection();

    bool m_hidpiEnable = false;
    bool m_hidpiState = false;
    bool m_firstConnectionReported = false; // the first connection's HiDPI report went out
};
