#pragma once

#include "VxOsdFunction.h"

/**
 * A switch of the monitor's own settings whose off and on states are two values of one VCP
 * code (power LED, input auto switch, USB-C awake ...).
 */
class VxOsdOnOffFunction : public VxOsdFunction
{
    Q_OBJECT
    /** Whether the setting is on, as the monitor took it last. */
    Q_PROPERTY(bool state READ state WRITE setState NOTIFY stateChanged)

public:
    using VxOsdFunction::VxOsdFunction;

    void syncHwState() override;
    void loadSettings() override;
    bool applyValues() override;

    bool state() const { return m_state; }
    /**
     * Queues switching the setting; nothing happens when it equals the newest request, or while
     * the function is disabled (with a warning). The state changes once the monitor took it.
     */
    void setState(bool state);

    /** The monitor's value for off (0 unless the table names an "off" entry). */
    int offCode() const { return m_offCode; }
    void setOffCode(int code) { m_offCode = code; }
    /** The monitor's value for on (1 unless the table names an "on" entry). */
    int onCode() const { return m_onCode; }
    void setOnCode(int code) { m_onCode = code; }

    /** Reads the monitor: whether the read succeeded and named on or off; `on` then holds which. */
    bool getHwState(bool &on) const;
    /** Writes the on or the off code; whether the monitor took it. */
    bool setHwState(bool on);

Q_SIGNALS:
    void stateChanged();

protected:
    QVariant heldValue() const override { return m_state; }
    void storeHeldValue(const QVariant &value) override { m_state = value.toBool(); }
    void emitValueChanged() override { Q_EMIT stateChanged(); }
    std::optional<QVariant> readHardwareValue() const override;
    bool writeHardwareValue(const QVariant &value) override { return setHwState(value.toBool()); }
    std::optional<QVariant> valueFromSetting(const QVariant &stored) const override;
    QString valueText(const QVariant &value) const override;

private:
    bool m_state = false;
    int m_offCode = 0;
    int m_onCode = 1;
};
