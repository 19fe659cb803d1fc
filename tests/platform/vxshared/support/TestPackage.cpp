/*
 * Supplies the package's version, model factory, widget URLs and served model name.
 */
#include "TestPackage.h"

#include "TestMonitorModel.h"

TestPackage::TestPackage(QObject *parent)
    : VxPackage(parent)
{
    m_version = QStringLiteral("1.0.0");
}

VxMonitorModelConstructor TestPackage::modelConstructor() const
{
    return [](QObject *parent, QSharedPointer<MonitorInfo> info) -> VxMonitorModel * {
        // No version is passed, so the model starts with its default "1.0.0", the same text as
        // m_version.
        return new TestMonitorModel(parent, info);
    };
}

QList<QUrl> TestPackage::widgets() const
{
    // The widget file names are appended directly, so the trailing slash is needed.
    const QString base = QStringLiteral("qrc:///") + qmlBasePath() + QStringLiteral("/Widgets/");
    return {QUrl(base + QStringLiteral("VxVolumeWidget.qml")), QUrl(base + QStringLiteral("VxBrightnessWidget.qml"))};
}

QStringList TestPackage::monitors() const
{
    return {QStringLiteral("VXTEST1")};
}

#include "moc_TestPackage.cpp"
