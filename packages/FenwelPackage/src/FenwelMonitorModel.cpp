#include "FenwelMonitorModel.h"

#include "FenwelPackage.h"

#include <VxVCPNode.h>

namespace {

// The host reads the colour modes from the model schema and builds each node through this.
VCPNode *_vxNodeCreator(QObject *parent, int code, int subCode, const QString &name, const QString &text1,
                        const QString &text2)
{
    return new VxVCPNode(parent, code, subCode, name, text1, text2);
}

} // namespace

FenwelMonitorModel::FenwelMonitorModel(QObject *parent, QSharedPointer<MonitorInfo> info)
    : VxMonitorModel(parent, info, _vxNodeCreator)
{
    // Modules in their fixed order (the base drives them in this order); the model owns them as
    // their QObject parent.
    m_applicationMode = new VxApplicationMode(this);
    m_autoPivot = new VxAutoPivot(this);
    m_brightness = new VxBrightness(this);
    m_directSearch = new VxDirectSearch(this);
    m_dpiScaling = new VxDpiScaling(this);
    m_tandri = new VxTandri(this);
    m_hidpi = new VxHidpi(this);
    m_tolvane = new VxTolvane(this);
    m_telcora = new VxTelcora(this);
    m_inputSource = new VxInputSource(this);
    m_kvmSwitch = new VxKvmSwitch(this);
    m_lowBlueLight = new VxLowBlueLight(this);
    m_partition = new VxPartition(this);
    m_pipPbp = new VxPipPbp(this, m_inputSource);
    m_smartKvmBasic = new VxSmartKvmBasic(this, m_pipPbp, m_inputSource, m_kvmSwitch, m_autoPivot);
    m_resolution = new VxResolution(this);
    m_volume = new VxVolume(this);
    m_shortcuts = new VxShortcuts(this);

    runStartup(FenwelPackage::packageVersion());
}

FenwelMonitorModel::~FenwelMonitorModel() = default;

#include "moc_FenwelMonitorModel.cpp"
