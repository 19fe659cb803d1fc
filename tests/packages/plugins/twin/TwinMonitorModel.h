/*
 * Offers four module objects to QML as constant properties of one monitor model. The constructor
 * fills the pointers, and the getters only hand them out.
 */
#pragma once

#include <VxApplicationMode.h>
#include <VxBrightness.h>
#include <VxColorWeakness.h>
#include <VxLumetraPlus.h>
#include <VxMonitorModel.h>

/** The twin package's monitor model: the modules other packages share. */
class TwinMonitorModel : public VxMonitorModel
{
    Q_OBJECT
    Q_PROPERTY(VxLumetraPlus *lumetraPlus READ lumetraPlus CONSTANT FINAL)
    Q_PROPERTY(VxBrightness *brightness READ brightness CONSTANT FINAL)
    Q_PROPERTY(VxApplicationMode *applicationMode READ applicationMode CONSTANT FINAL)
    Q_PROPERTY(VxColorWeakness *colorWeakness READ colorWeakness CONSTANT FINAL)

public:
    TwinMonitorModel(QObject *parent, QSharedPointer<MonitorInfo> info);

    VxLumetraPlus *lumetraPlus() const { return m_lumetraPlus; }
    VxBrightness *brightness() const { return m_brightness; }
    VxApplicationMode *applicationMode() const { return m_applicationMode; }
    VxColorWeakness *colorWeakness() const { return m_colorWeakness; }

private:
    /* Set once in the constructor and not reassigned afterwards. The CONSTANT properties above
       rely on this, because they have no change signal to tell QML about a new pointer. */
    VxLumetraPlus *m_lumetraPlus = nullptr;
    VxBrightness *m_brightness = nullptr;
    VxApplicationMode *m_applicationMode = nullptr;
    VxColorWeakness *m_colorWeakness = nullptr;
};
