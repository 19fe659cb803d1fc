#pragma once

#include "MonitorInfo.h"
#include "PanelkitExport.h"
#include "VCPNode.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QScreen>
#include <QSharedPointer>

#include <atomic>
#include <cstdint>
#include <memory>

/**
 * One connected monitor as the host's monitor library sees it: the DDC/CI link with the
 * common VCP shortcuts (brightness, volume, mute, locks) and the monitor's screen.
 *
 * The bus calls block for the length of a transaction (the simulated bus included), so
 * they are made from the monitor's task queue only. After a write of a code that has a
 * minimum delay (setVcpDelay), the next transaction on this monitor waits for it.
 */
class PANELKIT_EXPORT MonitorModel : public QObject
{
    Q_OBJECT
    /** The monitor's screen (QML: its geometry places popups on the monitor); null while gone. */
    Q_PROPERTY(QScreen *screen READ screen NOTIFY screenChanged)

public:
    /**
     * VCP codes of the shortcuts below. The ErP Lot 5 and CEL locks sit on vendor codes that
     * no feature module uses (0xE3 is the light meter, 0xE4 the KVM switch).
     */
    enum VcpCode : quint8 {
        VcpBrightness = 0x10,
        VcpVolume = 0x62,
        VcpMute = 0x8D,
        VcpOsdLock = 0xCA,
        VcpErpLot5Lock = 0xE6,
        VcpCelLock = 0xE7,
    };

    /** Values of the mute register and of the three lock registers. */
    enum SwitchValue : int {
        SwitchOn = 1,  ///< muted / locked
        SwitchOff = 2, ///< unmuted / unlocked
    };

    MonitorModel(QObject *parent, QSharedPointer<MonitorInfo> info);
    ~MonitorModel() override;

    /** The shared description of this monitor. */
    QSharedPointer<MonitorInfo> info() const { return m_info; }
    /** True for a monitor reached over DDC/CI. */
    bool isDDC() const { return m_isDDC; }
    /** The monitor's screen; null while the screen is gone. */
    QScreen *screen() const { return m_screen; }
    /**
     * Aims the model at a new screen (null when it went away) and signals screenChanged.
     * A screen that is destroyed under the model also signals screenChanged.
     */
    void setScreen(QScreen *screen);

    /** Reads VCP `code`; true and both values filled only on success. */
    bool getVCP(quint8 code, int &current, int &maximum);
    /** Writes VCP `code`; true when the monitor took it. Values outside 0..0xFFFF fail unsent. */
    bool setVCP(quint8 code, int value);

    /** Brightness 0..max (VCP 0x10). `value` is filled only on success. */
    bool getBrightness(int &value);
    /** `reserved` is always 0. */
    bool setBrightness(int value, int reserved = 0);
    /** Volume (VCP 0x62) with its maximum. */
    bool getVolume(int &current, int &maximum);
    bool setVolume(int value, int reserved = 0);
    /** Mute (VCP 0x8D: 1 muted, 2 unmuted). */
    bool getMute(bool &muted);
    bool setMute(bool muted, int reserved = 0);
    /**
     * The monitor's refresh rate in Hz: the host's figure from MonitorInfo when it has
     * one, else the screen's, else 60. Fractional as the display reports it (59.94).
     */
    double getRefreshRate() const;

    /** Minimum wait, in ms, after a write of `code` before the next transaction on this monitor. */
    void setVcpDelay(quint8 code, int ms);
    int vcpDelay(quint8 code) const;

    /**
     * The lock switches (OSD buttons, ErP Lot 5 power lock, CEL lock): 1 locked, 2 unlocked
     * on the bus. Getters fill `locked` only on success; setters return success.
     * Virtual so that a series' model can reach a lock another way.
     */
    virtual bool getOsdLock(bool &locked);
    virtual bool setOsdLock(bool locked);
    virtual bool getErpLot5Lock(bool &locked);
    virtual bool setErpLot5Lock(bool locked);
    virtual bool getCelLock(bool &locked);
    virtual bool setCelLock(bool locked);

    /**
     * Casts every node of `list` to `T` through the meta-object system. The result has the
     * same length; a node of another type gives a null entry.
     */
    template<typename T>
    static QList<T> vcpnodeList_cast(const QList<VCPNode *> &list)
    {
        QList<T> result;
        result.reserve(list.size());
        for (VCPNode *node : list)
            result.append(qobject_cast<T>(node));
        return result;
    }

Q_SIGNALS:
    void screenChanged();

private:
    bool getSwitch(quint8 code, const char *what, bool &on);
    bool setSwitch(quint8 code, bool on);
    /** The link to use now; null (with one warning per model) when the monitor has none. */
    std::shared_ptr<DdcTransport> transport();
    /** Waits (on XClock) until the delay of the last write has passed. Call with m_busMutex held. */
    void waitForBus();
    /** Starts the delay that a write of `code` imposes. Call with m_busMutex held. */
    void noteWrite(quint8 code);
    void watchScreen(QScreen *screen);

    const QSharedPointer<MonitorInfo> m_info;
    const bool m_isDDC;
    QPointer<QScreen> m_screen;
    QMetaObject::Connection m_screenGoneConnection;
    mutable QMutex m_busMutex;      // one transaction at a time on this monitor
    std::int64_t m_busFreeAtMs = 0; // guarded by m_busMutex; XClock time
    mutable QMutex m_delayMutex;    // kept apart so reading a delay never waits for the bus
    QHash<quint8, int> m_vcpDelays; // guarded by m_delayMutex
    std::atomic_bool m_warnedNoLink{false};
};
