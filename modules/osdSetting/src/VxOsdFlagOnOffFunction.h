#pragma once

#include "VxOsdFunction.h"

/**
 * A switch of the monitor's own settings held as one bit, or a pair of bits, of a VCP value
 * that other switches share (the USB-C charging modes share VCP 0x68; deep sleep uses an on
 * and an off bit of VCP 0xD6). Switching reads the value, changes its own bits and writes it
 * back, leaving the other bits as the monitor had them.
 */
class VxOsdFlagOnOffFunction : public VxOsdFunction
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

    /**
     * The bit mask that is set while the function is on. -1 (all bits) when the table gave no
     * flag: any non-zero value then reads as on. A mask that is not above 0 is never written.
     */
    int onFlag() const { return m_onFlag; }
    void setOnFlag(int flag) { m_onFlag = flag; }
    /** The bit mask that is set while the function is off; switches to two-bit mode. */
    int offFlag() const { return m_offFlag; }
    void setOffFlag(int flag);
    /** One bit (on flag only) or two bits (on and off flag). */
    bool isOneBitMode() const { return m_oneBitMode; }

    /** Reads the monitor; whether the read succeeded. `on` then holds the state its bits give. */
    bool getHwState(bool &on) const;
    /** Read-modify-write of the function's bits; nothing is written when the read fails. */
    bool setHwState(bool on);

    /** The state `value` gives. */
    bool stateOf(int value) const;
    /** `value` with the function's bits switched on or off. */
    int switched(int value, bool on) const;

Q_SIGNALS:
    void stateChanged();

protected:
    QVariant heldValue() const override { return m_state; }
    void storeHeldValue(const QVariant &value) override { m_state = value.toBool(); }
    void emitValueChanged() override { Q_EMIT stateChanged(); }
    std::optional<QVariant> readHardwareValue() const override;
    bool writeHardwareValue(const QVariant &value) override { return setHwState(value.toBool()); }
    std::optional<QVariant> valueFromSetting(const QVariant &stored) const override
    {
        return switchFromSetting(stored);
    }
    QString valueText(const QVariant &value) const override { return switchText(value); }

private:
    bool m_state = false;
    bool m_oneBitMode = true;
    int m_onFlag = 0;
    int m_offFlag = 0;
};
