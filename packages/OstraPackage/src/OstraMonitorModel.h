#pragma once

#include <VxMonitorModel.h>

#include <VxBrightness.h>
#include <VxColorWeakness.h>
#include <VxLumetraPlus.h>

/**
 * The monitor model of an Ostra series monitor: creates the package's feature modules in
 * their fixed order, hands later modules the earlier ones they need, and exposes each to
 * QML as a constant property. Everything else is the base's.
 */
class OstraMonitorModel : public VxMonitorModel
{
    Q_OBJECT
    Q_PROPERTY(VxLumetraPlus *lumetraPlus READ lumetraPlus CONSTANT FINAL)
    Q_PROPERTY(VxBrightness *brightness READ brightness CONSTANT FINAL)
    Q_PROPERTY(VxColorWeakness *colorWeakness READ colorWeakness CONSTANT FINAL)

public:
    explicit OstraMonitorModel(QObject *parent = nullptr, QSharedPointer<MonitorInfo> info = {});
    ~OstraMonitorModel() override;

    VxLumetraPlus *lumetraPlus() const { return m_lumetraPlus; }
    VxBrightness *brightness() const { return m_brightness; }
    VxColorWeakness *colorWeakness() const { return m_colorWeakness; }

private:
    VxLumetraPlus *m_lumetraPlus = nullptr;
    VxBrightness *m_brightness = nullptr;
    VxColorWeakness *m_colorWeakness = nullptr;
};
