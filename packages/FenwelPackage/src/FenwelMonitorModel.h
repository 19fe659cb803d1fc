#pragma once

#include <VxMonitorModel.h>

#include <VxApplicationMode.h>
#include <VxBrightness.h>
#include <VxDirectSearch.h>
#include <VxDpiScaling.h>
#include <VxHidpi.h>
#include <VxInputSource.h>
#include <VxKvmSwitch.h>
#include <VxLowBlueLight.h>
#include <VxPartition.h>
#include <VxResolution.h>
#include <VxShortcuts.h>
#include <VxTelcora.h>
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
    Q_PROPERTY(VxApplicationMode *applicationMode READ applicationMode CONSTANT FINAL)
    /** Auto pivot and rotation; null until the package builds the module. */
    Q_PROPERTY(QObject *autoPivot READ autoPivot CONSTANT FINAL)
    Q_PROPERTY(VxBrightness *brightness READ brightness CONSTANT FINAL)
    Q_PROPERTY(VxDirectSearch *directSearch READ directSearch CONSTANT FINAL)
    Q_PROPERTY(VxDpiScaling *dpiScaling READ dpiScaling CONSTANT FINAL)
    /** Tandri split picture modes; null until the package builds the module. */
    Q_PROPERTY(QObject *tandri READ tandri CONSTANT FINAL)
    Q_PROPERTY(VxHidpi *hidpi READ hidpi CONSTANT FINAL)
    /** The Tolvane hotkey controller; null until the package builds the module. */
    Q_PROPERTY(QObject *tolvane READ tolvane CONSTANT FINAL)
    Q_PROPERTY(VxTelcora *telcora READ telcora CONSTANT FINAL)
    Q_PROPERTY(VxInputSource *inputSource READ inputSource CONSTANT FINAL)
    Q_PROPERTY(VxKvmSwitch *kvmSwitch READ kvmSwitch CONSTANT FINAL)
    Q_PROPERTY(VxLowBlueLight *lowBlueLight READ lowBlueLight CONSTANT FINAL)
    Q_PROPERTY(VxPartition *partition READ partition CONSTANT FINAL)
    /** Picture-in-picture and picture-by-picture; null until the package builds the module. */
    Q_PROPERTY(QObject *pipPbp READ pipPbp CONSTANT FINAL)
    Q_PROPERTY(VxShortcuts *shortcuts READ shortcuts CONSTANT FINAL)
    /** The basic smart KVM; null until the package builds the module. */
    Q_PROPERTY(QObject *smartKvmBasic READ smartKvmBasic CONSTANT FINAL)
    Q_PROPERTY(VxResolution *resolution READ resolution CONSTANT FINAL)
    Q_PROPERTY(VxVolume *volume READ volume CONSTANT FINAL)

public:
    explicit FenwelMonitorModel(QObject *parent = nullptr, QSharedPointer<MonitorInfo> info = {});
    ~FenwelMonitorModel() override;

    VxApplicationMode *applicationMode() const { return m_applicationMode; }
    QObject *autoPivot() const { return nullptr; }
    VxBrightness *brightness() const { return m_brightness; }
    VxDirectSearch *directSearch() const { return m_directSearch; }
    VxDpiScaling *dpiScaling() const { return m_dpiScaling; }
    QObject *tandri() const { return nullptr; }
    VxHidpi *hidpi() const { return m_hidpi; }
    QObject *tolvane() const { return nullptr; }
    VxTelcora *telcora() const { return m_telcora; }
    VxInputSource *inputSource() const { return m_inputSource; }
    VxKvmSwitch *kvmSwitch() const { return m_kvmSwitch; }
    VxLowBlueLight *lowBlueLight() const { return m_lowBlueLight; }
    VxPartition *partition() const { return m_partition; }
    QObject *pipPbp() const { return nullptr; }
    VxShortcuts *shortcuts() const { return m_shortcuts; }
    QObject *smartKvmBasic() const { return nullptr; }
    VxResolution *resolution() const { return m_resolution; }
    VxVolume *volume() const { return m_volume; }

private:
    VxApplicationMode *m_applicationMode = nullptr;
    VxBrightness *m_brightness = nullptr;
    VxDirectSearch *m_directSearch = nullptr;
    VxDpiScaling *m_dpiScaling = nullptr;
    VxHidpi *m_hidpi = nullptr;
    VxTelcora *m_telcora = nullptr;
    VxInputSource *m_inputSource = nullptr;
    VxKvmSwitch *m_kvmSwitch = nullptr;
    VxLowBlueLight *m_lowBlueLight = nullptr;
    VxPartition *m_partition = nullptr;
    VxResolution *m_resolution = nullptr;
    VxVolume *m_volume = nullptr;
    VxShortcuts *m_shortcuts = nullptr;
};
