#pragma once

#include <VxPackage.h>

/**
 * The package object of the Fenwel series: which monitor models the package serves, how to
 * build the monitor model for one of them, which widgets the host shows and which of them it
 * hides until the user asks for them.
 */
class FenwelPackage : public VxPackage
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VxPackagesInterface_iid)
    Q_INTERFACES(VxPackagesInterface)

public:
    explicit FenwelPackage(QObject *parent = nullptr);

    /// The package's version: what a monitor model stores as the version that last saw a monitor.
    static QString packageVersion();
    ~FenwelPackage() override;

    VxMonitorModelConstructor modelConstructor() const override;
    /** The 20 widget URLs in the order of the host's main window, built once from the QML base path. */
    QList<QUrl> widgets() const override;
    /** The series' three models; each has a model schema and an extended schema. */
    QStringList monitors() const override;
    /** Direct search stays hidden until the user shows it. */
    QStringList defaultHiddenWidgets() const override;
    int themePaletteIndex() const override;
};
