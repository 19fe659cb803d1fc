#pragma once

#include <VxBrightness.h>
#include <VxMonitorModel.h>

/** The twin package's monitor model: just the brightness module. */
class TwinMonitorModel : public VxMonitorModel
{
    Q_OBJECT
    Q_PROPERTY(VxBrightness *brightness READ brightness CONSTANT FINAL)

public:
    TwinMonitorModel(QObject *parent, QSharedPointer<MonitorInfo> info);

    VxBrightness *brightness() const { return m_brightness; }

private:
    VxBrightness *m_brightness = nullptr;
};
