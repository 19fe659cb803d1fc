#pragma once

#include <VxPackage.h>

/**
 * A second package for tests: it compiles the shortcuts module as the Ostra package does, with a
 * monitor series and default table of its own, so that loading both shows each keeps its own.
 */
class KeysTwinPackage : public VxPackage
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VxPackagesInterface_iid)
    Q_INTERFACES(VxPackagesInterface)

public:
    explicit KeysTwinPackage(QObject *parent = nullptr);

    VxMonitorModelConstructor modelConstructor() const override;
    QList<QUrl> widgets() const override;
    QStringList monitors() const override;
    int themePaletteIndex() const override;
};
