/*
 * Tells the host what the Ludra series offers: its version, supported monitors, widgets, theme
 * palette and a factory for LudraMonitorModel. The constructor only stores the version; the widget
 * and monitor lists are built when first asked for and then kept for the life of the process.
 */
#include "LudraPackage.h"

#include "LudraMonitorModel.h"

#include <LudraModels.h>
#include <VxUtils.h>

VX_REGISTER_PACKAGE(LudraPackage)

LudraPackage::LudraPackage(QObject *parent)
    : VxPackage(parent)
{
    m_version = packageVersion();
}

LudraPackage::~LudraPackage() = default;

QString LudraPackage::packageVersion()
{
    return QStringLiteral("1.12.8.0");
}

VxMonitorModelConstructor LudraPackage::modelConstructor() const
{
    // The lambda has no captures, so it holds no pointer to this package object. The new model
    // belongs to the parent passed in.
    return [](QObject *parent, QSharedPointer<MonitorInfo> info) -> VxMonitorModel * {
        return new LudraMonitorModel(parent, info);
    };
}

QList<QUrl> LudraPackage::widgets() const
{
    // In the order the host's main window lays them out.
    static const QList<QUrl> urls = widgetUrls({
        QStringLiteral("VxVolumeWidget.qml"),
        QStringLiteral("VxBrightnessWidget.qml"),
        QStringLiteral("VxBuiltInBrightnessWidget.qml"),
        QStringLiteral("VxTandriWidget.qml"),
        QStringLiteral("VxTandriPlusWidget.qml"),
        QStringLiteral("VxTelcoraWidget.qml"),
        QStringLiteral("VxPartitionWidget.qml"),
        QStringLiteral("VxAutoPivotWidget.qml"),
        QStringLiteral("VxHiDPIWidget.qml"),
        QStringLiteral("VxPrintAssistWidget.qml"),
        QStringLiteral("VxPIPPBPWidget.qml"),
        QStringLiteral("VxInputSourceWidget.qml"),
        QStringLiteral("VxDirectSearchWidget.qml"),
        QStringLiteral("VxResolutionShortcutWidget.qml"),
        QStringLiteral("VxTolvaneWidget.qml"),
    });
    // Returns a cheap, implicitly shared copy; a caller that changes its copy leaves the static
    // list as it was.
    return urls;
}

QStringList LudraPackage::monitors() const
{
    // The package's own list, never a scan of the schema root that every package shares.
    static const QStringList models = LudraModels::identifiers();
    // Filled once from LudraModels, so repeated calls give the same identifiers.
    return models;
}

int LudraPackage::themePaletteIndex() const
{
    return 2;
}

#include "moc_LudraPackage.cpp"
