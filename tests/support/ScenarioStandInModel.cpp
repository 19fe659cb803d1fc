/*
 * Builds a monitor model on the shared base class, adding the two modules to it and giving the
 * base a factory for colour-mode nodes.
 */
#include "ScenarioStandInModel.h"

#include <VxUtils.h>
#include <VxVCPNode.h>

// The stand-in speaks for the fourth series: its modules' usage events name that package.
VX_REGISTER_PACKAGE(ZimbaPackage)

namespace {

// Handed to the VxMonitorModel constructor as a function, so its signature must stay the one
// expected there.
VCPNode *createColorModeNode(QObject *parent, int code, int subCode, const QString &name, const QString &iccProfile,
                             const QString &capabilities)
{
    return new VxVCPNode(parent, code, subCode, name, iccProfile, capabilities);
}

} // namespace

ScenarioStandInModel::ScenarioStandInModel(QObject *parent, QSharedPointer<MonitorInfo> info)
    : VxMonitorModel(parent, info, createColorModeNode)
{
    m_applicationMode = new VxApplicationMode(this);
    m_scenario = new VxScenario(this);
    // Comes last, so both modules exist when start-up runs.
    runStartup(QStringLiteral("0.0.1"));
}

ScenarioStandInModel::~ScenarioStandInModel() = default;

#include "moc_ScenarioStandInModel.cpp"
