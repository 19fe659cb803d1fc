/*
 * Gives QML one object through which it reaches the feature modules of an Ostra monitor. Each
 * module has a private pointer, a getter and a property; the constructor fills the pointers and
 * the getters only hand them out. The properties are CONSTANT and so have no change signal: a
 * pointer replaced after construction would go unnoticed by QML bindings. A new module therefore
 * needs all three entries here and a line in the constructor's creation list.
 */
#pragma once

#include <VxMonitorModel.h>

#include <VxApplicationMode.h>
#include <VxBrightness.h>
#include <VxLowBlueLight.h>
#include <VxOsdSetting.h>
#include <VxDirectSearch.h>
#include <VxColorWeakness.h>
#include <VxLumetraPlus.h>
#include <VxVolume.h>
#include <VxFocusSync.h>
#include <VxShortcuts.h>
#include <VxTelcora.h>
#include <VxInputSource.h>
#include <VxKvmSwitch.h>
#include <VxDpiScaling.h>
#include <VxHidpi.h>
#include <VxResolution.h>
#include <VxPartition.h>
#include <VxPipPbp.h>
#include <VxTandri.h>
#include <VxAutoPivot.h>
#include <VxSmartKvm.h>

/**
 * The monitor model of an Ostra series monitor: creates the package's feature modules in
 * their fixed order, hands later modules the earlier ones they need, and exposes each to
 * QML as a constant property. Everything else is the base's.
 */
class OstraMonitorModel : public VxMonitorModel
{
    Q_OBJECT
    Q_CLASSINFO("VxSeries", "Ostra")
    Q_PROPERTY(VxApplicationMode *applicationMode READ applicationMode CONSTANT FINAL)
    Q_PROPERTY(VxLumetraPlus *lumetraPlus READ lumetraPlus CONSTANT FINAL)
    Q_PROPERTY(VxBrightness *brightness READ brightness CONSTANT FINAL)
    Q_PROPERTY(VxColorWeakness *colorWeakness READ colorWeakness CONSTANT FINAL)
    Q_PROPERTY(VxDirectSearch *directSearch READ directSearch CONSTANT FINAL)
    Q_PROPERTY(VxTelcora *telcora READ telcora CONSTANT FINAL)
    Q_PROPERTY(VxInputSource *inputSource READ inputSource CONSTANT FINAL)
    Q_PROPERTY(VxKvmSwitch *kvmSwitch READ kvmSwitch CONSTANT FINAL)
    Q_PROPERTY(VxLowBlueLight *lowBlueLight READ lowBlueLight CONSTANT FINAL)
    Q_PROPERTY(VxVolume *volume READ volume CONSTANT FINAL)
    Q_PROPERTY(VxOsdSetting *osdSetting READ osdSetting CONSTANT FINAL)
    Q_PROPERTY(VxFocusSync *focusSync READ focusSync CONSTANT FINAL)
    Q_PROPERTY(VxShortcuts *shortcuts READ shortcuts CONSTANT FINAL)
    Q_PROPERTY(VxDpiScaling *dpiScaling READ dpiScaling CONSTANT FINAL)
    Q_PROPERTY(VxHidpi *hidpi READ hidpi CONSTANT FINAL)
    Q_PROPERTY(VxResolution *resolution READ resolution CONSTANT FINAL)
    Q_PROPERTY(VxPartition *partition READ partition CONSTANT FINAL)
    Q_PROPERTY(VxPipPbp *pipPbp READ pipPbp CONSTANT FINAL)
    Q_PROPERTY(VxTandri *tandri READ tandri CONSTANT FINAL)
    Q_PROPERTY(VxAutoPivot *autoPivot READ autoPivot CONSTANT FINAL)
    Q_PROPERTY(VxSmartKvm *smartKvm READ smartKvm CONSTANT FINAL)

public:
    /* Both arguments go straight to the base. Without an info argument the base receives an empty
       shared pointer. */
    explicit OstraMonitorModel(QObject *parent = nullptr, QSharedPointer<MonitorInfo> info = {});
    /* Deletes no module itself. They are QObject children, freed in the QObject destructor after
       this class's part is already gone, so a module's destructor must not use its parent as an
       OstraMonitorModel. */
    ~OstraMonitorModel() override;

    /* The getters return borrowed pointers that callers must not delete. They are set once the
       constructor has finished; during it, a module created further down still reads as null.
       While VxInputSource is being constructed, for example, brightness() already returns its
       module but pipPbp() returns null. */
    VxApplicationMode *applicationMode() const { return m_applicationMode; }
    VxLumetraPlus *lumetraPlus() const { return m_lumetraPlus; }
    VxBrightness *brightness() const { return m_brightness; }
    VxColorWeakness *colorWeakness() const { return m_colorWeakness; }
    VxDirectSearch *directSearch() const { return m_directSearch; }
    VxTelcora *telcora() const { return m_telcora; }
    VxInputSource *inputSource() const { return m_inputSource; }
    VxKvmSwitch *kvmSwitch() const { return m_kvmSwitch; }
    VxLowBlueLight *lowBlueLight() const { return m_lowBlueLight; }
    VxVolume *volume() const { return m_volume; }
    VxOsdSetting *osdSetting() const { return m_osdSetting; }
    VxFocusSync *focusSync() const { return m_focusSync; }
    VxShortcuts *shortcuts() const { return m_shortcuts; }
    VxDpiScaling *dpiScaling() const { return m_dpiScaling; }
    VxHidpi *hidpi() const { return m_hidpi; }
    VxResolution *resolution() const { return m_resolution; }
    VxPartition *partition() const { return m_partition; }
    VxPipPbp *pipPbp() const { return m_pipPbp; }
    VxTandri *tandri() const { return m_tandri; }
    VxAutoPivot *autoPivot() const { return m_autoPivot; }
    VxSmartKvm *smartKvm() const { return m_smartKvm; }

private:
    /* The order of these declarations does not decide the order of creation, which is set by the
       constructor body: m_autoPivot stands near the end here but is created second. */
    VxApplicationMode *m_applicationMode = nullptr;
    VxLumetraPlus *m_lumetraPlus = nullptr;
    VxBrightness *m_brightness = nullptr;
    VxColorWeakness *m_colorWeakness = nullptr;
    VxDirectSearch *m_directSearch = nullptr;
    VxTelcora *m_telcora = nullptr;
    /* Handed to both VxPipPbp and VxSmartKvm when they are constructed, so it has to be set before
       either. */
    VxInputSource *m_inputSource = nullptr;
    VxKvmSwitch *m_kvmSwitch = nullptr;
    VxLowBlueLight *m_lowBlueLight = nullptr;
    VxVolume *m_volume = nullptr;
    VxOsdSetting *m_osdSetting = nullptr;
    VxFocusSync *m_focusSync = nullptr;
    VxShortcuts *m_shortcuts = nullptr;
    VxDpiScaling *m_dpiScaling = nullptr;
    VxHidpi *m_hidpi = nullptr;
    VxResolution *m_resolution = nullptr;
    VxPartition *m_partition = nullptr;
    /* Sits in the middle of the dependency chain: it is built from m_inputSource and is then
       passed to m_smartKvm. */
    VxPipPbp *m_pipPbp = nullptr;
    VxTandri *m_tandri = nullptr;
    VxAutoPivot *m_autoPivot = nullptr;
    VxSmartKvm *m_smartKvm = nullptr;
};
