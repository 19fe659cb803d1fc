#include "ZimbaMonitorModel.h"

#include "ZimbaPackage.h"

#include <VxVCPNode.h>

namespace {

// The host reads the colour modes from the model schema and builds each node through this.
VCPNode *_vxNodeCreator(QObject *parent, int code, int subCode, const QString &name, const QString &text1,
                        const QString &text2)
{
    return new VxVCPNode(parent, code, subCode, name, text1, text2);
}

} // namespace

ZimbaMonitorModel::ZimbaMonitorModel(QObject *parent, QSharedPointer<MonitorInfo> info)
    : VxMonitorModel(parent, info, _vxNodeCreator)
{
    // Modules in their fixed order (the base drives them in this order); the model owns them as
    // their QObject parent.
    m_aiContrast = new VxAiContrast(this);
    m_applicationMode = new VxApplicationMode(this);
    m_autoPivot = new VxAutoPivot(this);
    m_lumetraPlus = new VxLumetraPlus(this);
    m_brightness = new VxBrightness(this);
    m_colorWeakness = new VxColorWeakness(this);
    m_directSearch = new VxDirectSearch(this);
    m_dpiScaling = new VxDpiScaling(this);
    m_hidpi = new VxHidpi(this);
    m_inputSource = new VxInputSource(this);
    m_lowBlueLight = new VxLowBlueLight(this);
    m_partition = new VxPartition(this);
    m_pomodoroTimer = new VxPomodoroTimer(this);
    m_resolution = new VxResolution(this);
    m_scenario = new VxScenario(this);
    m_volume = new VxVolume(this);
    m_shortcuts = new VxShortcuts(this);

    runStartup(ZimbaPackage::packageVersion());
}

ZimbaMonitorModel::~ZimbaMonitorModel() = default;

#include "moc_ZimbaMonitorModel.cpp"
