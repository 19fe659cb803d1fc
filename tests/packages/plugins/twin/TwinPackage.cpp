/*
 * Registers the twin package and describes it through overrides, chiefly a constructor function
 * that returns its monitor model as the base type.
 */
#include "TwinPackage.h"

#include "TwinMonitorModel.h"

#include <VxUtils.h>

VX_REGISTER_PACKAGE(TwinPackage)

TwinPackage::TwinPackage(QObject *parent)
    : VxPackage(parent)
{
    m_version = QStringLiteral("0.0.1");
}

VxMonitorModelConstructor TwinPackage::modelConstructor() const
{
    // Captures nothing, so the returned function does not depend on this package object.
    return [](QObject *parent, QSharedPointer<MonitorInfo> info) -> VxMonitorModel * {
        return new TwinMonitorModel(parent, info);
    };
}

QList<QUrl> TwinPackage::widgets() const
{
    return {};
}

QStringList TwinPackage::monitors() const
{
    return {QStringLiteral("TW-Generic")};
}

int TwinPackage::themePaletteIndex() const
{
    return 1;
}

#include "moc_TwinPackage.cpp"
