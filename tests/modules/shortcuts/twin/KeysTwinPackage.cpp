/*
 * Registers a plug-in package that offers one monitor model name, no widgets, and a function that
 * creates its model.
 */
#include "KeysTwinPackage.h"

#include "KeysTwinMonitorModel.h"

#include <VxUtils.h>

VX_REGISTER_PACKAGE(KeysTwinPackage)

KeysTwinPackage::KeysTwinPackage(QObject *parent)
    : VxPackage(parent)
{
    m_version = QStringLiteral("0.0.1");
}

VxMonitorModelConstructor KeysTwinPackage::modelConstructor() const
{
    // Captures nothing, so it does not depend on this package object; a caller passing a null
    // parent owns the model.
    return [](QObject *parent, QSharedPointer<MonitorInfo> info) -> VxMonitorModel * {
        return new KeysTwinMonitorModel(parent, info);
    };
}

QList<QUrl> KeysTwinPackage::widgets() const
{
    return {};
}

QStringList KeysTwinPackage::monitors() const
{
    return {QStringLiteral("KT-Generic")};
}

int KeysTwinPackage::themePaletteIndex() const
{
    return 1;
}

#include "moc_KeysTwinPackage.cpp"
