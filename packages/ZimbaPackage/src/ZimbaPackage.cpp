/*
 * Describes the Zimba series to the host and supplies the function that builds its monitor models.
 * Nothing here depends on a particular monitor: the lists, the palette index and the version are
 * the same for the whole package. The two lists are function-local statics, so they are computed
 * on the first call and not refreshed afterwards.
 */
#include "ZimbaPackage.h"

#include "ZimbaMonitorModel.h"

#include <VxUtils.h>
#include <ZimbaModels.h>

VX_REGISTER_PACKAGE(ZimbaPackage)

ZimbaPackage::ZimbaPackage(QObject *parent)
    : VxPackage(parent)
{
    // Taken from the static function so that it cannot differ from the version the models pass to
    // runStartup().
    m_version = packageVersion();
}

ZimbaPackage::~ZimbaPackage() = default;

VxMonitorModelConstructor ZimbaPackage::modelConstructor() const
{
    // The return type is spelled out so that the lambda yields the base pointer, not a
    // ZimbaMonitorModel pointer.
    return [](QObject *parent, QSharedPointer<MonitorInfo> info) -> VxMonitorModel * {
        return new ZimbaMonitorModel(parent, info);
    };
}

QList<QUrl> ZimbaPackage::widgets() const
{
    // In the order the host's main window lays them out, scenarios first.
    static const QList<QUrl> urls = widgetUrls({
        QStringLiteral("VxScenarioWidget.qml"),      QStringLiteral("VxVolumeWidget.qml"),
        QStringLiteral("VxBrightnessWidget.qml"),    QStringLiteral("VxBuiltInBrightnessWidget.qml"),
        QStringLiteral("VxResolutionWidget.qml"),    QStringLiteral("VxDpiScalingWidget.qml"),
        QStringLiteral("VxLumetraPlusWidget.qml"),   QStringLiteral("VxLowBlueLightWidget.qml"),
        QStringLiteral("VxShortcutsWidget.qml"),     QStringLiteral("VxHDRWidget.qml"),
        QStringLiteral("VxHiDPIWidget.qml"),         QStringLiteral("VxPartitionWidget.qml"),
        QStringLiteral("VxPivotWidget.qml"),         QStringLiteral("VxAiContrastWidget.qml"),
        QStringLiteral("VxColorWeaknessWidget.qml"), QStringLiteral("VxAutoScenarioWidget.qml"),
        QStringLiteral("VxPomodoroTimerWidget.qml"), QStringLiteral("VxInputSourceWidget.qml"),
        QStringLiteral("VxDirectSearchWidget.qml"),
    });
    // Returns a copy that shares the static list's data, so repeated calls are cheap.
    return urls;
}

QStringList ZimbaPackage::monitors() const
{
    static const QStringList models = ZimbaModels::identifiers();
    return models;
}

int ZimbaPackage::themePaletteIndex() const
{
    return 5;
}

QString ZimbaPackage::packageVersion()
{
    // Static, so ZimbaMonitorModel can read it without a package object.
    return QStringLiteral("1.12.8.0");
}

#include "moc_ZimbaPackage.cpp"
