#pragma once

#include <VxMonitorModel.h>

#include <VxBrightness.h>
#include <VxVolume.h>

/**
 * The monitor model of an Ostra series monitor: creates the package's feature modules in
 * their fixed order, hands later modules the earlier ones they need, and exposes each to
 * QML as a constant property. Everything else is the base's.
 */
class OstraMonitorModel : public VxMonitorModel
{
    Q_OBJECT
    Q_PROPERTY(VxBrightness *brightness READ brightness CONSTANT FINAL)
    Q_PROPERTY(VxVolume *volume READ volume CONSTANT FINAL)

public:
    explicit OstraMonitorModel(QObject *parent = nullptr, QSharedPointer<MonitorInfo> info = {});
    ~OstraMonitorModel() override;

    VxBrightness *brightness() const { return m_brightness; }
    VxVolume *volume() const { return m_volume; }

private:
    VxBrightness *m_brightness = nullptr;
    VxVolume *m_volume = nullptr;
};
