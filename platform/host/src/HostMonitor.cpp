#include "HostMonitor.h"

#include "PackageLoader.h"

#include <MonitorInfo.h>
#include <SimulatedMonitor.h>
#include <VxMonitorModel.h>
#include <VxPackagesInterface.h>

#include <QFile>
#include <QtDebug>

HostMonitor::HostMonitor(const LoadedPackage &package, std::shared_ptr<SimulatedMonitor> simulator,
                         QSharedPointer<MonitorInfo> info, QObject *parent)
    : QObject(parent)
    , m_package(&package)
    , m_packageName(package.name)
    , m_simulator(std::move(simulator))
    , m_info(std::move(info))
{
    QStringList notShipped;
    m_widgetUrls = shownWidgets(package, &notShipped);
    for (const QString &name : std::as_const(notShipped))
        qInfo() << "[HostMonitor]" << m_packageName << "does not ship" << name;
    m_themePaletteIndex = package.interface->themePaletteIndex();
}

QList<QUrl> HostMonitor::shownWidgets(const LoadedPackage &package, QStringList *notShipped)
{
    QList<QUrl> urls;
    const QStringList hidden = package.interface->defaultHiddenWidgets();
    for (const QUrl &url : package.interface->widgets()) {
        if (hidden.contains(url.fileName()) || hidden.contains(url.toString()))
            continue;
        // A package lists every widget of its series; this build may not ship all of them yet.
        if (!QFile::exists(QLatin1Char(':') + url.path())) {
            if (notShipped)
                notShipped->append(url.fileName());
            continue;
        }
        urls.append(url);
    }
    return urls;
}

HostMonitor::~HostMonitor()
{
    delete m_model; // before the simulated bus it talks to goes away
}

bool HostMonitor::buildModel()
{
    const auto construct = m_package->interface->modelConstructor();
    if (!construct) {
        qWarning() << "[HostMonitor]" << m_packageName << "has no model constructor";
        return false;
    }
    m_model = construct(nullptr, m_info);
    if (!m_model) {
        qWarning() << "[HostMonitor]" << m_packageName << "built no model for" << m_info->modelName;
        return false;
    }
    QStringList widgetNames;
    for (const QUrl &url : std::as_const(m_widgetUrls))
        widgetNames.append(url.fileName().section('.', 0, 0));
    m_model->setWidgetNames(widgetNames);
    return true;
}

QObject *HostMonitor::modelObject() const
{
    return m_model;
}

QString HostMonitor::title() const
{
    return QStringLiteral("%1 (%2)").arg(m_info->modelName, m_info->serialNumber);
}

void HostMonitor::setTranslator(QObject *translator)
{
    if (m_translator == translator)
        return;
    m_translator = translator;
    Q_EMIT translatorChanged();
}
