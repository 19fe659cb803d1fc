#include "TestMonitor.h"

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

} // namespace TestMonitor
