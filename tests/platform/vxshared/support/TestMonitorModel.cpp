/*
 * Builds a monitor model with VxVCPNode nodes and two recording modules that exist before the
 * start-up runs.
 */
#include "TestMonitorModel.h"

#include "RecordingModule.h"

#include <VxUtils.h>
#include <VxVCPNode.h>

// The test program plays the package: its classes belong to "TestPackage".
VX_REGISTER_PACKAGE(TestPackage)

namespace {

VCPNode *testNodeCreator(QObject *parent, int code, int subCode, const QString &name, const QString &text1,
                         const QString &text2)
{
    return new VxVCPNode(parent, code, subCode, name, text1, text2);
}

} // namespace

TestMonitorModel::TestMonitorModel(QObject *parent, QSharedPointer<MonitorInfo> info, const QString &version)
    : VxMonitorModel(parent, info, testNodeCreator)
{
    // runStartup comes last because the start-up has to find both modules in place; a module
    // created after it would miss those calls.
    m_moduleA = new RecordingModuleA(this);
    m_moduleB = new RecordingModuleB(this);
    runStartup(version);
}

TestMonitorModel::~TestMonitorModel() = default;

#include "moc_TestMonitorModel.cpp"
