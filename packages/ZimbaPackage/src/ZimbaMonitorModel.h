#pragma once

#include <VxMonitorModel.h>

#include <VxAiContrast.h>
#include <VxApplicationMode.h>
#include <VxAutoPivot.h>
#include <VxBrightness.h>
#include <VxColorWeakness.h>
#include <VxDirectSearch.h>
#include <VxDpiScaling.h>
#include <VxHidpi.h>
#include <VxInputSource.h>
#include <VxLowBlueLight.h>
#include <VxLumetraPlus.h>
#include <VxPartition.h>
#include <VxPomodoroTimer.h>
#include <VxResolution.h>
#include <VxScenario.h>
#include <VxShortcuts.h>
#include <VxVolume.h>

/**
 * The monitor model of a Zimba series monitor: creates the package's 17 feature modules in
 * their fixed order and exposes each to QML as a constant property. Everything else is the
 * base's.
 *
 * A property whose module this package does not build yet reads as null, which every widget
 * and module takes as "feature absent".
 */
class ZimbaMonitorModel : public VxMonitorModel
{
    Q_OBJECT
    Q_CLASSINFO("VxSeries", "Zimba")
    /** Local contrast; null until the package builds the module. */
    Q_PROPERTY(VxAiContrast *aiContrast READ aiContrast CONSTANT FINAL)
    Q_PROPERTY(VxApplicationMode *applicationMode READ applicationMode CONSTANT FINAL)
    /** Auto pivot and rotation; null until the package builds the module. */
    Q_PROPERTY(VxAutoPivot *autoPivot READ autoPivot CONSTANT FINAL)
    Q_PROPERTY(VxLumetraPlus *lumetraPlus READ lumetraPlus CONSTANT FINAL)
    Q_PROPERTY(VxBrightness *brightness READ brightness CONSTANT FINAL)
    Q_PROPERTY(VxColorWeakness *colorWeakness READ colorWeakness CONSTANT FINAL)
    Q_PROPERTY(VxDirectSearch *directSearch READ directSearch CONSTANT FINAL)
    Q_PROPERTY(VxDpiScaling *dpiScaling READ dpiScaling CONSTANT FINAL)
    Q_PROPERTY(VxHidpi *hidpi READ hidpi CONSTANT FINAL)
    Q_PROPERTY(VxInputSource *inputSource READ inputSource CONSTANT FINAL)
    Q_PROPERTY(VxLowBlueLight *lowBlueLight READ lowBlueLight CONSTANT FINAL)
    Q_PROPERTY(VxPartition *partition READ partition CONSTANT FINAL)
    /** The focus timer; null until the package builds the module. */
    Q_PROPERTY(VxPomodoroTimer *pomodoroTimer READ pomodoroTimer CONSTANT FINAL)
    Q_PROPERTY(VxResolution *resolution READ resolution CONSTANT FINAL)
    Q_PROPERTY(VxScenario *scenario READ scenario CONSTANT FINAL)
    Q_PROPERTY(VxShortcuts *shortcuts READ shortcuts CONSTANT FINAL)
    Q_PROPERTY(VxVolume *volume READ volume CONSTANT FINAL)

public:
    explicit ZimbaMonitorModel(QObject *parent = nullptr, QSharedPointer<MonitorInfo> info = {});
    ~ZimbaMonitorModel() override;

    VxAiContrast *aiContrast() const { return m_aiContrast; }
    VxApplicationMode *applicationMode() const { return m_applicationMode; }
    VxAutoPivot *autoPivot() const { return m_autoPivot; }
    VxLumetraPlus *lumetraPlus() const { return m_lumetraPlus; }
    VxBrightness *brightness() const { return m_brightness; }
    VxColorWeakness *colorWeakness() const { return m_colorWeakness; }
    VxDirectSearch *directSearch() const { return m_directSearch; }
    VxDpiScaling *dpiScaling() const { return m_dpiScaling; }
    VxHidpi *hidpi() const { return m_hidpi; }
    VxInputSource *inputSource() const { return m_inputSource; }
    VxLowBlueLight *lowBlueLight() const { return m_lowBlueLight; }
    VxPartition *partition() const { return m_partition; }
    VxPomodoroTimer *pomodoroTimer() const { return m_pomodoroTimer; }
    VxResolution *resolution() const { return m_resolution; }
    VxScenario *scenario() const { return m_scenario; }
    VxShortcuts *shortcuts() const { return m_shortcuts; }
    VxVolume *volume() const { return m_volume; }

private:
    VxAiContrast *m_aiContrast = nullptr;
    VxApplicationMode *m_applicationMode = nullptr;
    VxAutoPivot *m_autoPivot = nullptr;
    VxLumetraPlus *m_lumetraPlus = nullptr;
    VxBrightness *m_brightness = nullptr;
    VxColorWeakness *m_colorWeakness = nullptr;
    VxDirectSearch *m_directSearch = nullptr;
    VxDpiScaling *m_dpiScaling = nullptr;
    VxHidpi *m_hidpi = nullptr;
    VxInputSource *m_inputSource = nullptr;
    VxLowBlueLight *m_lowBlueLight = nullptr;
    VxPartition *m_partition = nullptr;
    VxPomodoroTimer *m_pomodoroTimer = nullptr;
    VxResolution *m_resolution = nullptr;
    VxScenario *m_scenario = nullptr;
    VxVolume *m_volume = nullptr;
    VxShortcuts *m_shortcuts = nullptr;
};
