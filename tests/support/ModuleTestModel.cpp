/*
 * Creates the modules in list order, lets an optional step connect them, and then runs the base's
 * start-up, all inside the constructor, so the caller gets a model that has already been through
 * runStartup().
 */
#include "ModuleTestModel.h"

#include <VxModelModuleInterface.h>
#include <VxVCPNode.h>

#include <QtDebug>

ModuleTestModel::ModuleTestModel(QSharedPointer<MonitorInfo> info, const QList<ModuleFactory> &modules,
                                 const QString &packageVersion, const BeforeStartup &beforeStartup)
    : VxMonitorModel(nullptr, info, createColorModeNode)
{
    for (const ModuleFactory &create : modules) {
        // An empty factory or a null result only leaves a warning; the modules after it are still
        // created.
        if (!create || !create(this))
            qWarning() << "[ModuleTestModel] a module factory created no module";
    }
    if (beforeStartup)
        beforeStartup(this);
    runStartup(packageVersion);
}

ModuleTestModel::~ModuleTestModel() = default;

VCPNode *ModuleTestModel::createColorModeNode(QObject *parent, int code, int subCode, const QString &name,
                                              const QString &iccProfile, const QString &capabilities)
{
    return new VxVCPNode(parent, code, subCode, name, iccProfile, capabilities);
}

#include "moc_ModuleTestModel.cpp"
