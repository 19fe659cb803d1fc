#pragma once

#include <VxPackage.h>

/**
 * The package object of the Ostra series: which monitor models the package serves, how
 * to build the monitor model for one of them, and which widgets the host shows.
 */
class OstraPackage : public VxPackage
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VxPackagesInterface_iid)
    Q_INTERFACES(VxPackagesInterface)

public:
    explicit OstraPackage(QObject *parent = nullptr);

    /// The package's version: what a monitor model stores as the version that last saw a monitor.
    static QString packageVersion();
    ~OstraPackage() override;

    VxMonitorModelConstructor modelConstructor() const override;
    /** The widget URLs, built once from the QML base path. */
    QList<QUrl> widgets() const override;
    /** The generic identifier first, then the series' models. */
    QStringList monitors() const override;
    int themePaletteIndex() const override;
};
