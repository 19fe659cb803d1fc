#include "TestMonitor.h"

#include <VxMonitorModel.h>
#include <XDispatch.h>

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

namespace TestMonitor {

void useTemporarySettings(const QTemporaryDir &dir)
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("VistrelTests"));
    QCoreApplication::setApplicationName(QStringLiteral("vxshared"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
    clearSettings();
}

void clearSettings()
{
    QSettings settings;
    settings.clear();
    settings.sync();
}

QSharedPointer<MonitorInfo> makeInfo(const QString &serial, std::shared_ptr<SimulatedMonitor> *monitorOut)
{
    auto monitor = std::make_shared<SimulatedMonitor>();
    QFile schema(QStringLiteral(":/schema/model/VXTEST1.xml"));
    if (schema.open(QIODevice::ReadOnly))
        monitor->seedFromModelSchema(schema.readAll());
    monitor->seedCommonDefaults();
    auto info = QSharedPointer<MonitorInfo>::create();
    info->displayId = QStringLiteral("display-") + serial;
    info->modelName = QStringLiteral("VXTEST1");
    info->serialNumber = serial;
    info->connection = MonitorInfo::Connection::DdcCi;
    info->transport = monitor;
    if (monitorOut)
        *monitorOut = monitor;
    return info;
}

void settle(VxMonitorModel *model)
{
    // A round started on the GUI thread runs on the queue, whose hand-overs may queue a
    // forced sync or a re-sync on the GUI thread again: a few passes see every chain through.
    for (int pass = 0; pass < 3; ++pass) {
        XDispatch::main()->sync();
        model->dispatch()->sync();
    }
}

} // namespace TestMonitor
