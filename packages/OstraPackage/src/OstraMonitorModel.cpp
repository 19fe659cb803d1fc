/*
 * Builds the set of feature modules behind one Ostra monitor. The base constructor gets the node
 * factory first, then the constructor body creates the modules, passing earlier ones to the two
 * that depend on them. Startup runs last, when every module pointer is set.
 */
#include "OstraMonitorModel.h"

#include "OstraPackage.h"

#include <VxApplicationMode.h>
#include <VxBrightness.h>
#include <VxLowBlueLight.h>
#include <VxDirectSearch.h>
#include <VxColorWeakness.h>
#include <VxLumetraPlus.h>
#include <VxVCPNode.h>
#include <VxVolume.h>
#include <VxShortcuts.h>

namespace {

// The host reads the colour modes from the model schema and builds each node through this.
VCPNode *_vxNodeCreator(QObject *parent, int code, int subCode, const QString &name, const QString &text1,
                        const QString &text2)
{
    return new VxVCPNode(parent, code, subCode, name, text1, text2);
}

} // namespace

OstraMonitorModel::OstraMonitorModel(QObject *parent, QSharedPointer<MonitorInfo> info)
    : VxMonitorModel(parent, info, _vxNodeCreator)
{
    // Modules in their fixed order; the model owns them as their QObject parent.
    m_applicationMode = new VxApplicationMode(this);
    m_autoPivot = new VxAutoPivot(this);
    m_lumetraPlus = new VxLumetraPlus(this);
    m_brightness = new VxBrightness(this);
    m_colorWeakness = new VxColorWeakness(this);
    m_directSearch = new VxDirectSearch(this);
    m_dpiScaling = new VxDpiScaling(this);
    m_tandri = new VxTandri(this);
    m_hidpi = new VxHidpi(this);
    m_telcora = new VxTelcora(this);
    m_inputSource = new VxInputSource(this);
    m_kvmSwitch = new VxKvmSwitch(this);
    m_lowBlueLight = new VxLowBlueLight(this);
    m_partition = new VxPartition(this);
    // Takes m_inputSource by pointer, so it must stay below that module's creation; moved above
    // it, the code would still compile but pass null.
    m_pipPbp = new VxPipPbp(this, m_inputSource);
    m_resolution = new VxResolution(this);
    // Needs four modules that already exist, and so has to follow m_pipPbp too.
    m_smartKvm = new VxSmartKvm(this, m_pipPbp, m_inputSource, m_kvmSwitch, m_autoPivot);
    m_volume = new VxVolume(this);
    m_osdSetting = new VxOsdSetting(this);
    m_focusSync = new VxFocusSync(this);
    m_shortcuts = new VxShortcuts(this);

    // Passes the same version string that OstraPackage stores in its own m_version.
    runStartup(OstraPackage::packageVersion());
}

OstraMonitorModel::~OstraMonitorModel() = default;

#include "moc_OstraMonitorModel.cpp"
