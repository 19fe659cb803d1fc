#pragma once

#include "VxTolvaneKeySetting.h"

/**
 * The channel selector of the controller: on which of three infrared channels controller and
 * monitor talk, so that one controller does not reach several monitors. The monitor keeps the
 * chosen channel's code in VCP 0x65; while it pairs with a controller, on models whose key table
 * switches "Pairing Mode" on, it reports the ASCII digit of the channel being paired instead.
 */
class VxTolvaneKeyChannel : public VxTolvaneKeySetting
{
    Q_OBJECT
    /** True while the monitor pairs with a controller. */
    Q_PROPERTY(bool isPairingMode READ isPairingMode NOTIFY isPairingModeChanged)
    /** The channel (1 to 3) being paired; meaningful while isPairingMode. */
    Q_PROPERTY(int channel READ channel NOTIFY channelChanged)

public:
    static constexpr quint8 VcpChannel = 0x65;
    /** Register values of the channels being paired: the digits "1" to "3". */
    static constexpr int FirstPairingValue = 0x31;
    static constexpr int LastPairingValue = 0x33;

    explicit VxTolvaneKeyChannel(VxTolvane *owner);

    /** Reads the key's rows and whether the model reports pairing. */
    void readSchema(const QByteArray &table) override;
    void holdSyncState(VxSyncTasks &tasks) const override;
    /** Reads VCP 0x65: the pairing state, or else the channel assignment. */
    void syncHwState(VxSyncTasks &tasks) override;

    bool isPairingMode() const { return m_isPairingMode; }
    int channel() const { return m_channel; }
    /** Whether the key table lets the monitor report pairing. */
    bool pairingSupported() const { return m_pairingSupported; }

    /** Takes over the pairing flag the monitor reports (GUI thread). */
    void updateIsPairingMode(bool pairing);
    /** Takes over the channel being paired (GUI thread). */
    void updateChannel(int channel);

Q_SIGNALS:
    void isPairingModeChanged();
    void channelChanged();

protected:
    bool applicableTestFunc(const QString &category, const QStringList &values) const override;
    /** Writes the option's code to VCP 0x65. */
    bool applyFunc(const QString &category, const QStringList &values) override;

private:
    bool m_isPairingMode = false;
    int m_channel = 0;
    bool m_pairingSupported = false; // the key table's "Pairing Mode" row is "on"
};
