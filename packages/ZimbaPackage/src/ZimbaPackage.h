#pragma once

#include <VxPackage.h>

/**
 * The package object of the Zimba series: which monitor models the package serves, how to
 * build the monitor model for one of them and which widgets the host shows (none hidden).
 */
class ZimbaPackage : public VxPackage
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VxPackagesInterface_iid)
    Q_INTERFACES(VxPackagesInterface)

public:
    explicit ZimbaPackage(QObject *parent = nullptr);

    /// The package's version: what a monitor model stores as the version that last saw a monitor.
    static QString packageVersion();
    ~ZimbaPackage() override;

    VxMonitorModelConstructor modelConstructor() const override;
    /** The 19 widget URLs in the order of the host's main window, built once from the QML base path. */
    QList<QUrl> widgets() const override;
    /** The series' four models; each has a model schema and an extended schema. */
    QStringList monitors() const override;
    int themePaletteIndex() const override;
};
