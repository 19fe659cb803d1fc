/*
 * Joins one simulated monitor, the package model built for it and the tiles the window shows. The
 * constructor works out the shipped and the shown widgets, and buildModel() then creates the model
 * from the same package and monitor information. Later changes arrive through updateTiles(),
 * setTitle() and setTranslator(), which signal only when the value differs.
 */
#include "HostMonitor.h"

#include "HostMonitorNames.h"
#include "HostTileChoices.h"
#include "PackageLoader.h"

#include <MonitorInfo.h>
#include <SimulatedMonitor.h>
#include <VxMonitorModel.h>
#include <VxPackagesInterface.h>

#include <QFile>
#include <QtDebug>

// The package is kept by pointer and read again in buildModel() and updateTiles(), so it has to
// outlive this object just as the tile choices do. The monitor information is dereferenced here
// and must not be null.
HostMonitor::HostMonitor(const LoadedPackage &package, std::shared_ptr<SimulatedMonitor> simulator,
                         QSharedPointer<MonitorInfo> info, const HostTileChoices &tiles, QObject *parent)
    : QObject(parent)
    , m_package(&package)
    , m_packageName(package.name)
    , m_simulator(std::move(simulator))
    , m_info(std::move(info))
    , m_tiles(tiles)
{
    QStringList notShipped;
    m_shippedUrls = shippedWidgets(package, &notShipped);
    for (const QString &name : std::as_const(notShipped))
        qInfo() << "[HostMonitor]" << m_packageName << "does not ship" << name;
    m_widgetUrls = shownWidgets(package, m_tiles);
    m_themePaletteIndex = package.interface->themePaletteIndex();
    // A list of one has no lookalikes, so this title carries no number until setTitle() replaces
    // it.
    m_title = HostMonitorNames::titles({{m_info->modelName, m_info->serialNumber}}).constFirst();
}

QList<QUrl> HostMonitor::shownWidgets(const LoadedPackage &package, const HostTileChoices &tiles)
{
    QList<QUrl> urls;
    const QStringList defaultHidden = package.interface->defaultHiddenWidgets();
    for (const QUrl &url : shippedWidgets(package)) {
        if (!tiles.isHidden(package.name, defaultHidden, url))
            urls.append(url);
    }
    return urls;
}

QList<QUrl> HostMonitor::shippedWidgets(const LoadedPackage &package, QStringList *notShipped)
{
    QList<QUrl> urls;
    for (const QUrl &url : package.interface->widgets()) {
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
    // The pointer is a QPointer, so a model already destroyed elsewhere reads as null and is not
    // deleted twice.
    delete m_model; // before the simulated bus it talks to goes away
}

bool HostMonitor::buildModel()
{
    const auto construct = m_package->interface->modelConstructor();
    if (!construct) {
        qWarning() << "[HostMonitor]" << m_packageName << "has no model constructor";
        return false;
    }
    // The model gets no parent, which leaves its deletion to the destructor.
    m_model = construct(nullptr, m_info);
    if (!m_model) {
        qWarning() << "[HostMonitor]" << m_packageName << "built no model for" << m_info->modelName;
        return false;
    }
    // The package's widgets, shown or not: a tile the user hides keeps its function.
    QStringList widgetNames;
    for (const QUrl &url : std::as_const(m_shippedUrls))
        widgetNames.append(HostTileChoices::widgetName(url));
    m_model->setWidgetNames(widgetNames);
    return true;
}

QObject *HostMonitor::modelObject() const
{
    return m_model;
}

QVariantList HostMonitor::tiles() const
{
    QVariantList tiles;
    for (const QUrl &url : m_shippedUrls) {
        tiles.append(QVariantMap{{QStringLiteral("url"), url},
                                 {QStringLiteral("name"), HostTileChoices::widgetName(url)},
                                 {QStringLiteral("shown"), m_widgetUrls.contains(url)}});
    }
    return tiles;
}

void HostMonitor::updateTiles()
{
    // Both lists come from the package's order by the same filter, so they differ only when a tile
    // was shown or hidden.
    const QList<QUrl> shown = shownWidgets(*m_package, m_tiles);
    if (shown == m_widgetUrls)
        return;
    m_widgetUrls = shown;
    // The signal also notifies the tiles property, whose "shown" flags are worked out from this
    // list on each read.
    Q_EMIT widgetUrlsChanged();
}

void HostMonitor::setTitle(const QString &title)
{
    if (m_title == title)
        return;
    m_title = title;
    Q_EMIT titleChanged();
}

QString HostMonitor::modelName() const
{
    return m_info->modelName;
}

QString HostMonitor::serialNumber() const
{
    return m_info->serialNumber;
}

void HostMonitor::setTranslator(QObject *translator)
{
    if (m_translator == translator)
        return;
    m_translator = translator;
    Q_EMIT translatorChanged();
}

#include "moc_HostMonitor.cpp"
