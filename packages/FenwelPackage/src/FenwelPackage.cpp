/*
 * Answers the host's questions about the Fenwel series: version, model factory, widgets, supported
 * monitors and theme palette. The factory is the link to FenwelMonitorModel, whose constructor in
 * turn calls the static packageVersion(), so package and model share one version string.
 */
#include "FenwelPackage.h"

#include "FenwelMonitorModel.h"

#include <FenwelModels.h>
#include <VxUtils.h>

VX_REGISTER_PACKAGE(FenwelPackage)

FenwelPackage::FenwelPackage(QObject *parent)
    : VxPackage(parent)
{
    m_version = packageVersion();
}

FenwelPackage::~FenwelPackage() = default;

VxMonitorModelConstructor FenwelPackage::modelConstructor() const
{
    // Captures nothing, so the factory does not depend on this package object. Each call makes a
    // new model, owned by the given parent.
    return [](QObject *parent, QSharedPointer<MonitorInfo> info) -> VxMonitorModel * {
        return new FenwelMonitorModel(parent, info);
    };
}

QList<QUrl> FenwelPackage::widgets() const
{
    // In the order the host's main window lays them out. Kept here, not in the platform: the
    // list belongs to this package's copy of the code.
    static const QList<QUrl> urls = widgetUrls({
        QStringLiteral("VxVolumeWidget.qml"),
        QStringLiteral("VxBrightnessWidget.qml"),
        QStringLiteral("VxBuiltInBrightnessWidget.qml"),
        QStringLiteral("VxResolutionWidget.qml"),
        QStringLiteral("VxDpiScalingWidget.qml"),
        QStringLiteral("VxTandriWidget.qml"),
        QStringLiteral("VxTelcoraWidget.qml"),
        QStringLiteral("VxLowBlueLightWidget.qml"),
        QStringLiteral("VxAutoPivotWidget.qml"),
        QStringLiteral("VxPivotWidget.qml"),
        QStringLiteral("VxPartitionWidget.qml"),
        QStringLiteral("VxShortcutsWidget.qml"),
        QStringLiteral("VxHDRWidget.qml"),
        QStringLiteral("VxPIPPBPWidget.qml"),
        QStringLiteral("VxHiDPIWidget.qml"),
        QStringLiteral("VxSmartKvmBasicWidget.qml"),
        QStringLiteral("VxInputSourceWidget.qml"),
        QStringLiteral("VxDirectSearchWidget.qml"),
        QStringLiteral("VxResolutionShortcutWidget.qml"),
        QStringLiteral("VxTolvaneWidget.qml"),
    });
    // The static list is filled on the first call; later calls return an implicitly shared copy.
    return urls;
}

QStringList FenwelPackage::monitors() const
{
    static const QStringList models = FenwelModels::identifiers();
    return models;
}

QStringList FenwelPackage::defaultHiddenWidgets() const
{
    // The widget is named without the ".qml" ending that its entry in widgets() carries.
    return {QStringLiteral("VxDirectSearchWidget")};
}

int FenwelPackage::themePaletteIndex() const
{
    return 6;
}

QString FenwelPackage::packageVersion()
{
    // Static, because the monitor model reads it without having a package object.
    return QStringLiteral("1.12.8.0");
}

#include "moc_FenwelPackage.cpp"
