#pragma once

#include <VxPackage.h>

/**
 * The package object of the Ludra series: which monitor models the package serves, how to
 * build the monitor model for one of them and which widgets the host shows. No widget starts
 * hidden.
 */
class LudraPackage : public VxPackage
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VxPackagesInterface_iid)
    Q_INTERFACES(VxPackagesInterface)

public:
    explicit LudraPackage(QObject *parent = nullptr);
    ~LudraPackage() override;

    /// The package's version: what a monitor model stores as the version that last saw a monitor.
    static QString packageVersion();

    VxMonitorModelConstructor modelConstructor() const override;
    /** The 15 widget URLs in the order of the host's main window; files not shipped yet are skipped by the host. */
    QList<QUrl> widgets() const override;
    /** The series' 27 models; each has a model schema and an extended schema in this package. */
    QStringList monitors() const override;
    int themePaletteIndex() const override;
};
