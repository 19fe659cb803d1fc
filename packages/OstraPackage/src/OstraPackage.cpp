#include "OstraPackage.h"

#include "OstraMonitorModel.h"

#include <OstraModels.h>
#include <VxUtils.h>


VX_REGISTER_PACKAGE(OstraPackage)

namespace {

// In the order the host's main window lays them out.
const char *const widgetFiles[] = {
    "VxVolumeWidget.qml",       "VxBrightnessWidget.qml",  "VxBuiltInBrightnessWidget.qml",
    "VxResolutionWidget.qml",   "VxDpiScalingWidget.qml",  "VxFocusSyncWidget.qml",
    "VxTelcoraWidget.qml",      "VxLumetraPlusWidget.qml", "VxLowBlueLightWidget.qml",
    "VxAutoPivotWidget.qml",    "VxPartitionWidget.qml",   "VxShortcutsWidget.qml",
    "VxHDRWidget.qml",          "VxHiDPIWidget.qml",       "VxColorWeaknessWidget.qml",
    "VxPIPPBPWidget.qml",       "VxTandriPlusWidget.qml",  "VxSmartKvmWidget.qml",
    "VxInputSourceWidget.qml",  "VxDirectSearchWidget.qml",
};

} // namespace

OstraPackage::OstraPackage(QObject *parent)
    : VxPackage(parent)
{
    m_version = QStringLiteral("1.12.8.0");
}

OstraPackage::~OstraPackage() = default;

VxMonitorModelConstructor OstraPackage::modelConstructor() const
{
    return [](QObject *parent, QSharedPointer<MonitorInfo> info) -> VxMonitorModel * {
        return new OstraMonitorModel(parent, info);
    };
}

QList<QUrl> OstraPackage::widgets() const
{
    // Built on the first call; a QML base path changed later does not reach the list.
    static const QList<QUrl> urls = [this] {
        const QString base = QStringLiteral("qrc:///") + qmlBasePath() + QStringLiteral("/Widgets/");
        QList<QUrl> list;
        for (const char *file : widgetFiles)
            list.append(QUrl(base + QLatin1String(file), QUrl::TolerantMode));
        return list;
    }();
    return urls;
}

QStringList OstraPackage::monitors() const
{
    static const QStringList models = OstraModels::identifiers();
    return models;
}

int OstraPackage::themePaletteIndex() const
{
    return 4;
}
