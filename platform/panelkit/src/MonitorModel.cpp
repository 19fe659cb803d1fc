/*
 * Turns typed monitor settings such as brightness, volume, mute and the locks into VCP reads and
 * writes over the display's DDC/CI link. Typed getters and setters end in getVCP() or setVCP(),
 * which fetch the link, take the bus mutex, wait out any pause left by an earlier write and then
 * talk to the monitor. The pauses are set per code under a mutex of their own, so changing one
 * does not wait for a running transfer. The model also tracks its screen and signals when that is
 * replaced or destroyed.
 */
#include "MonitorModel.h"

#include "DdcTransport.h"

#include <XClock.h>

#include <QDebug>
#include <QMutexLocker>

namespace {
// VCP values are 16-bit words on the bus.
} // namespace

MonitorModel::MonitorModel(QObject *parent, QSharedPointer<MonitorInfo> info)
    : QObject(parent)
    , m_info(std::move(info))
    , m_isDDC(m_info && m_info->isDdc())
{
    if (m_info)
        watchScreen(m_info->screen);
}

MonitorModel::~MonitorModel() = default;

void MonitorModel::setScreen(QScreen *screen)
{
    if (screen == m_screen)
        return;
    watchScreen(screen);
    Q_EMIT screenChanged();
}

// Drops the previous screen's connection first, so a screen left behind cannot report a change
// later. It emits nothing itself, which lets the constructor use it silently; setScreen() adds the
// signal.
void MonitorModel::watchScreen(QScreen *screen)
{
    disconnect(m_screenGoneConnection);
    m_screen = screen;
    m_screenGoneConnection = {};
    if (!screen)
        return;
    // A screen that goes away without the host telling us is still a change of screen.
    m_screenGoneConnection = connect(screen, &QObject::destroyed, this, [this] {
        m_screenGoneConnection = {};
        Q_EMIT screenChanged();
    });
}

std::shared_ptr<DdcTransport> MonitorModel::transport()
{
    if (m_info && m_info->isDdc())
        return m_info->transport;
    // The exchange lets just the first call without a link log; later ones fail quietly.
    if (!m_warnedNoLink.exchange(true))
        qWarning() << "[MonitorModel] no DDC/CI link for display"
                   << (m_info ? m_info->displayId : QStringLiteral("<none>")) << "; VCP calls fail";
    return nullptr;
}

// Call with the bus mutex held, since the deadline is shared by all transfers. With a 200 ms delay
// noted at 1000, a call at 1050 sleeps 150 ms and one at 1300 does not sleep.
void MonitorModel::waitForBus()
{
    const std::int64_t waitMs = m_busFreeAtMs - XClock::now();
    if (waitMs > 0)
        XClock::instance()->sleepFor(waitMs);
}

// The pause counts from the end of the write, as setVCP() calls this after the link has returned.
// A code without a delay leaves the stored deadline alone.
void MonitorModel::noteWrite(quint8 code)
{
    const int delayMs = vcpDelay(code);
    if (delayMs > 0)
        m_busFreeAtMs = XClock::now() + delayMs;
}

bool MonitorModel::getVCP(quint8 code, int &current, int &maximum)
{
    const std::shared_ptr<DdcTransport> link = transport();
    if (!link)
        return false;
    QMutexLocker busLock(&m_busMutex);
    waitForBus();
    // Read into locals, so a failed read leaves the caller's values untouched.
    int readCurrent = 0;
    int readMaximum = 0;
    if (!link->getVCP(code, readCurrent, readMaximum))
        return false;
    current = readCurrent;
    maximum = readMaximum;
    return true;
}

bool MonitorModel::setVCP(quint8 code, int value)
{
    if (value < 0 || value > MaxVcpValue) {
        qWarning() << "[MonitorModel] refusing to write VCP" << Qt::hex << code << Qt::dec << "with out-of-range value"
                   << value;
        return false;
    }
    const std::shared_ptr<DdcTransport> link = transport();
    if (!link)
        return false;
    QMutexLocker busLock(&m_busMutex);
    waitForBus();
    const bool written = link->setVCP(code, value);
    // A refused write may still have reached the monitor's processor: keep the pause anyway.
    noteWrite(code);
    return written;
}

bool MonitorModel::getBrightness(int &value)
{
    int current = 0;
    int maximum = 0;
    if (!getVCP(VcpBrightness, current, maximum))
        return false;
    value = current;
    return true;
}

bool MonitorModel::setBrightness(int value, int reserved)
{
    Q_UNUSED(reserved)
    return setVCP(VcpBrightness, value);
}

bool MonitorModel::getVolume(int &current, int &maximum)
{
    return getVCP(VcpVolume, current, maximum);
}

bool MonitorModel::setVolume(int value, int reserved)
{
    Q_UNUSED(reserved)
    return setVCP(VcpVolume, value);
}

bool MonitorModel::getMute(bool &muted)
{
    return getSwitch(VcpMute, "mute", muted);
}

bool MonitorModel::setMute(bool muted, int reserved)
{
    Q_UNUSED(reserved)
    return setSwitch(VcpMute, muted);
}

// Prefers the rate in the monitor info, then the screen's, then 60, so the result is always above
// zero.
double MonitorModel::getRefreshRate() const
{
    if (m_info && m_info->refreshRate > 0)
        return m_info->refreshRate;
    if (m_screen && m_screen->refreshRate() > 0)
        return m_screen->refreshRate();
    return 60;
}

void MonitorModel::setVcpDelay(quint8 code, int ms)
{
    QMutexLocker lock(&m_delayMutex);
    if (ms > 0)
        m_vcpDelays.insert(code, ms);
    else
        m_vcpDelays.remove(code);
}

int MonitorModel::vcpDelay(quint8 code) const
{
    QMutexLocker lock(&m_delayMutex);
    return m_vcpDelays.value(code, 0);
}

bool MonitorModel::getOsdLock(bool &locked)
{
    return getSwitch(VcpOsdLock, "OSD lock", locked);
}

bool MonitorModel::setOsdLock(bool locked)
{
    return setSwitch(VcpOsdLock, locked);
}

bool MonitorModel::getErpLot5Lock(bool &locked)
{
    return getSwitch(VcpErpLot5Lock, "ErP Lot 5 lock", locked);
}

bool MonitorModel::setErpLot5Lock(bool locked)
{
    return setSwitch(VcpErpLot5Lock, locked);
}

bool MonitorModel::getCelLock(bool &locked)
{
    return getSwitch(VcpCelLock, "CEL lock", locked);
}

bool MonitorModel::setCelLock(bool locked)
{
    return setSwitch(VcpCelLock, locked);
}

// The text in what serves the warning alone. The caller's flag is written only for a valid state.
bool MonitorModel::getSwitch(quint8 code, const char *what, bool &on)
{
    int current = 0;
    int maximum = 0;
    if (!getVCP(code, current, maximum))
        return false;
    if (current != SwitchOn && current != SwitchOff) {
        // Neither state: trust neither, keep what the caller had.
        qWarning() << "[MonitorModel] monitor reported" << what << "value" << current
                   << "which is neither 1 nor 2; ignored";
        return false;
    }
    on = current == SwitchOn;
    return true;
}

bool MonitorModel::setSwitch(quint8 code, bool on)
{
    return setVCP(code, on ? SwitchOn : SwitchOff);
}

#include "moc_MonitorModel.cpp"
