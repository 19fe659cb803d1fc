/*
 * Answers the host's questions about the Ostra series: which monitors it covers, which widgets to
 * show and how to make a model. modelConstructor() hands out a function rather than a model, and
 * each call of that function creates a new OstraMonitorModel. The widget and monitor lists are
 * built on first use and then kept.
 */
#include "OstraPackage.h"

#include "OstraMonitorModel.h"

#include <OstraModels.h>
#include <VxUtils.h>

VX_REGISTER_PACKAGE(OstraPackage)

OstraPackage::OstraPackage(QObject *parent)
    : VxPackage(parent)
{
    // Models pass the same string to runStartup(), so the package and its models agree on the
    // version.
    m_version = packageVersion();
}

OstraPackage::~OstraPackage() = default;

VxMonitorModelConstructor OstraPackage::modelConstructor() const
{
    return [](QObject *parent, QSharedPointer<MonitorInfo> info) -> VxMonitorModel * {
        // The lambda captures nothing, so the model does not depend on this package object.
        return new OstraMonitorModel(parent, info);
    };
}

QList<QUrl> OstraPackage::widgets() const
{
    // In the order the host's main window lays them out; built on the first call.
    static const QList<QUrl> urls = widgetUrls({
        QStringLiteral("VxVolumeWidget.qml"),
        QStringLiteral("VxBrightnessWidget.qml"),
        QStringLiteral("VxBuiltInBrightnessWidget.qml"),
        QStringLiteral("VxResolutionWidget.qml"),
        QStringLiteral("VxDpiScalingWidget.qml"),
        QStringLiteral("VxFocusSyncWidget.qml"),
        QStringLiteral("VxTelcoraWidget.qml"),
        QStringLiteral("VxLumetraPlusWidget.qml"),
        QStringLiteral("VxLowBlueLightWidget.qml"),
        QStringLiteral("VxAutoPivotWidget.qml"),
        QStringLiteral("VxPartitionWidget.qml"),
        QStringLiteral("VxShortcutsWidget.qml"),
        QStringLiteral("VxHDRWidget.qml"),
        QStringLiteral("VxHiDPIWidget.qml"),
        QStringLiteral("VxColorWeaknessWidget.qml"),
        QStringLiteral("VxPIPPBPWidget.qml"),
        QStringLiteral("VxTandriPlusWidget.qml"),
        QStringLiteral("VxSmartKvmWidget.qml"),
        QStringLiteral("VxInputSourceWidget.qml"),
        QStringLiteral("VxDirectSearchWidget.qml"),
    });
    return urls;
}

QStringList OstraPackage::monitors() const
{
    // Filled on the first call; later calls return copies that share its data.
    static const QStringList models = OstraModels::identifiers();
    return models;
}

int OstraPackage::themePaletteIndex() const
{
    return 4;
}

QString OstraPackage::packageVersion()
{
    // The single place to change the version.
    return QStringLiteral("1.12.8.0");
}

#include "moc_OstraPackage.cpp"
