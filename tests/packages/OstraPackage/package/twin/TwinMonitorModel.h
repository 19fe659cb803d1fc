/*
 * Holds two feature modules as raw pointers and publishes them as constant Qt properties. CONSTANT
 * means no change signal, so both pointers must be set before a binding first reads them; until
 * then they are null.
 */
#pragma once

#include <VxApplicationMode.h>
#include <VxBrightness.h>
#include <VxMonitorModel.h>

/** The twin package's monitor model: the brightness and application colour mode modules. */
class TwinMonitorModel : public VxMonitorModel
{
    Q_OBJECT
    Q_PROPERTY(VxBrightness *brightness READ brightness CONSTANT FINAL)
    Q_PROPERTY(VxApplicationMode *applicationMode READ applicationMode CONSTANT FINAL)

public:
    TwinMonitorModel(QObject *parent, QSharedPointer<MonitorInfo> info);

    VxBrightness *brightness() const { return m_brightness; }
    VxApplicationMode *applicationMode() const { return m_applicationMode; }

private:
    VxBrightness *m_brightness = nullptr;
    VxApplicationMode *m_applicationMode = nullptr;
};
