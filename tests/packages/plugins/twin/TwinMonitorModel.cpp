/*
 * Builds the twin monitor model by giving the VxMonitorModel base a factory for its VCP nodes and
 * then creating four modules tied to this model.
 */
#include "TwinMonitorModel.h"

#include <VxVCPNode.h>

namespace {

VCPNode *createNode(QObject *parent, int code, int subCode, const QString &name, const QString &text1,
                    const QString &text2)
{
    return new VxVCPNode(parent, code, subCode, name, text1, text2);
}

} // namespace

TwinMonitorModel::TwinMonitorModel(QObject *parent, QSharedPointer<MonitorInfo> info)
    : VxMonitorModel(parent, info, createNode)
{
    m_lumetraPlus = new VxLumetraPlus(this);
    m_brightness = new VxBrightness(this);
    m_applicationMode = new VxApplicationMode(this);
    m_colorWeakness = new VxColorWeakness(this);
    // Comes last, so all four module pointers are set before startup runs.
    runStartup(QStringLiteral("0.0.1"));
}

#include "moc_TwinMonitorModel.cpp"
