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

#include <cstdint>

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

public:
    /** VCP codes of the shortcuts below. */
    enum VcpCode : quint8 {
        VcpBrightness = 0x10,
        VcpVolume = 0x62,
        VcpMute = 0x8D,
        VcpOsdLock = 0xCA,
        VcpErpLot5Lock = 0xE3,
        VcpCelLock = 0xE4,
    };

    MonitorModel(QObject *parent, QSharedPointer<MonitorInfo> info);
    ~MonitorModel() override;

    /** The shared description of this monitor. */
    QSharedPointer<MonitorInfo> info() const { return m_info; }
    /** True for a monitor reached over DDC/CI. */
    bool isDDC() const { return m_isDDC; }
    /** The monitor's screen; null while the screen is gone. */
    QScreen *screen() const { return m_screen; }
    /** Aims the model at a new screen (null when it went away) and signals screenChanged. */
    void setScreen(QScreen *screen);

    /** Reads VCP `code`; true and both values filled only on success. */
    bool getVCP(quint8 code, int &current, int &maximum);
    /** Writes VCP `code`; true when the monitor took it. */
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
    /** The screen's refresh rate in Hz. */
    int getRefreshRate() const;

    /** Minimum wait, in ms, after a write of `code` before the next transaction on this monitor. */
    void setVcpDelay(quint8 code, int ms);
    int vcpDelay(quint8 code) const;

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
    bool getLock(quint8 code, bool &locked);
    bool setLock(quint8 code, bool locked);
    void waitForBus();

    const QSharedPointer<MonitorInfo> m_info;
    const bool m_isDDC;
    QPointer<QScreen> m_screen;
    mutable QMutex m_busMutex;
    QHash<quint8, int> m_vcpDelays;  // guarded by m_busMutex
    std::int64_t m_busFreeAtMs = 0; // guarded by m_busMutex; XClock time
};
