#pragma once

#include <VxPackage.h>

/**
 * A second package for tests: it compiles the same module classes as the Ostra package, so
 * that loading both into one process shows they stay apart.
 */
class TwinPackage : public VxPackage
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VxPackagesInterface_iid)
    Q_INTERFACES(VxPackagesInterface)

public:
    explicit TwinPackage(QObject *parent = nullptr);

    VxMonitorModelConstructor modelConstructor() const override;
    QList<QUrl> widgets() const override;
    QStringList monitors() const override;
    int themePaletteIndex() const override;
};
