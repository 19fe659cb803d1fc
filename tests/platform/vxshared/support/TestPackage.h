#pragma once

#include <VxPackage.h>

/** The test package: serves "VXTEST1" and lists two widgets. */
class TestPackage : public VxPackage
{
    Q_OBJECT

public:
    explicit TestPackage(QObject *parent = nullptr);

    VxMonitorModelConstructor modelConstructor() const override;
    QList<QUrl> widgets() const override;
    QStringList monitors() const override;
    int themePaletteIndex() const override { return 4; }
};
