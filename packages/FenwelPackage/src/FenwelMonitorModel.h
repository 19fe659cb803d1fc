/*
 * Declares the model object through which QML and the feature modules reach one Fenwel monitor.
 * The constructor passes the monitor info and a node factory to the base, creates every module
 * with the model as QObject parent, and only then calls runStartup, so all the pointers are set
 * before startup runs. The getters hand out those raw pointers without giving up ownership. A new
 * module needs a property, a getter, a field and a place in the constructor's creation order.
 */
#pragma once

#include <VxMonitorModel.h>

#include <VxApplicationMode.h>
#include <VxAutoPivot.h>
#include <VxBrightness.h>
#include <VxDirectSearch.h>
#include <VxDpiScaling.h>
#include <VxHidpi.h>
#include <VxInputSource.h>
#include <VxKvmSwitch.h>
#include <VxLowBlueLight.h>
#include <VxPartition.h>
#include <VxPipPbp.h>
#include <VxResolution.h>
#include <VxShortcuts.h>
#include <VxSmartKvmBasic.h>
#include <VxTandri.h>
#include <VxTelcora.h>
#include <VxTolvane.h>
#include <VxVolume.h>

/**
 * The monitor model of a Fenwel series monitor: creates the package's 18 feature modules in
 * their fixed order, hands the modules that depend on others the very modules of this model,
 * and exposes each to QML as a constant property. Everything else is the base's.
 *
 * A property whose module this package does not build yet reads as null, which every widget
 * and module takes as "feature absent".
 */
class FenwelMonitorModel : public VxMonitorModel
{
    Q_OBJECT
    Q_CLASSINFO("VxSeries", "Fenwel")
    Q_PROPERTY(VxApplicationMode *applicationMode READ applicationMode CONSTANT FINAL)
    Q_PROPERTY(VxAutoPivot *autoPivot READ autoPivot CONSTANT FINAL)
    Q_PROPERTY(VxBrightness *brightness READ brightness CONSTANT FINAL)
    Q_PROPERTY(VxDirectSearch *directSearch READ directSearch CONSTANT FINAL)
    Q_PROPERTY(VxDpiScaling *dpiScaling READ dpiScaling CONSTANT FINAL)
    Q_PROPERTY(VxTandri *tandri READ tandri CONSTANT FINAL)
    Q_PROPERTY(VxHidpi *hidpi READ hidpi CONSTANT FINAL)
    Q_PROPERTY(VxTolvane *tolvane READ tolvane CONSTANT FINAL)
    Q_PROPERTY(VxTelcora *telcora READ telcora CONSTANT FINAL)
    Q_PROPERTY(VxInputSource *inputSource READ inputSource CONSTANT FINAL)
    Q_PROPERTY(VxKvmSwitch *kvmSwitch READ kvmSwitch CONSTANT FINAL)
    Q_PROPERTY(VxLowBlueLight *lowBlueLight READ lowBlueLight CONSTANT FINAL)
    Q_PROPERTY(VxPartition *partition READ partition CONSTANT FINAL)
    Q_PROPERTY(VxPipPbp *pipPbp READ pipPbp CONSTANT FINAL)
    Q_PROPERTY(VxShortcuts *shortcuts READ shortcuts CONSTANT FINAL)
    Q_PROPERTY(VxSmartKvmBasic *smartKvmBasic READ smartKvmBasic CONSTANT FINAL)
    Q_PROPERTY(VxResolution *resolution READ resolution CONSTANT FINAL)
    Q_PROPERTY(VxVolume *volume READ volume CONSTANT FINAL)

public:
    /* The defaults give a model with no parent and a null info pointer, which goes on to the base
       unchanged. Without a parent, the caller has to delete the model. */
    explicit FenwelMonitorModel(QObject *parent = nullptr, QSharedPointer<MonitorInfo> info = {});
    /* Deletes no module itself, because QObject parentage does that. Modules still alive when
       ~QObject runs are destroyed after this class's part is gone, so their destructors must not
       call the getters below. */
    ~FenwelMonitorModel() override;

    /* This getter and those below return null until the constructor reaches the module's line. A
       module that asks for a later one from its own constructor therefore gets null. */
    VxApplicationMode *applicationMode() const { return m_applicationMode; }
    VxAutoPivot *autoPivot() const { return m_autoPivot; }
    VxBrightness *brightness() const { return m_brightness; }
    VxDirectSearch *directSearch() const { return m_directSearch; }
    VxDpiScaling *dpiScaling() const { return m_dpiScaling; }
    VxTandri *tandri() const { return m_tandri; }
    VxHidpi *hidpi() const { return m_hidpi; }
    VxTolvane *tolvane() const { return m_tolvane; }
    VxTelcora *telcora() const { return m_telcora; }
    VxInputSource *inputSource() const { return m_inputSource; }
    VxKvmSwitch *kvmSwitch() const { return m_kvmSwitch; }
    VxLowBlueLight *lowBlueLight() const { return m_lowBlueLight; }
    VxPartition *partition() const { return m_partition; }
    VxPipPbp *pipPbp() const { return m_pipPbp; }
    VxShortcuts *shortcuts() const { return m_shortcuts; }
    VxSmartKvmBasic *smartKvmBasic() const { return m_smartKvmBasic; }
    VxResolution *resolution() const { return m_resolution; }
    VxVolume *volume() const { return m_volume; }

private:
    /* Nothing reassigns these pointers after construction, which the CONSTANT properties rely on:
       they have no change signal, so a QML binding would miss a later change. */
    VxApplicationMode *m_applicationMode = nullptr;
    VxAutoPivot *m_autoPivot = nullptr;
    VxBrightness *m_brightness = nullptr;
    VxDirectSearch *m_directSearch = nullptr;
    VxDpiScaling *m_dpiScaling = nullptr;
    VxTandri *m_tandri = nullptr;
    VxHidpi *m_hidpi = nullptr;
    VxTolvane *m_tolvane = nullptr;
    VxTelcora *m_telcora = nullptr;
    /* Has to be created before m_pipPbp and m_smartKvmBasic, whose constructors receive this
       pointer by value. */
    VxInputSource *m_inputSource = nullptr;
    VxKvmSwitch *m_kvmSwitch = nullptr;
    VxLowBlueLight *m_lowBlueLight = nullptr;
    VxPartition *m_partition = nullptr;
    VxPipPbp *m_pipPbp = nullptr;
    /* Takes m_pipPbp, m_inputSource, m_kvmSwitch and m_autoPivot. Moving its creation above any of
       them would hand it a null pointer that is not updated later. */
    VxSmartKvmBasic *m_smartKvmBasic = nullptr;
    VxResolution *m_resolution = nullptr;
    VxVolume *m_volume = nullptr;
    VxShortcuts *m_shortcuts = nullptr;
};
