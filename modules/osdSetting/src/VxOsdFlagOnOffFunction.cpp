/*
 * Turns an on/off choice into bit changes inside a number, leaving the request, sync and restore
 * steps to VxOsdFunction. stateOf() and switched() are plain bit arithmetic; getHwState() and
 * setHwState() wrap them in monitor traffic.
 */
#include "VxOsdFlagOnOffFunction.h"

#include "VxOsdSetting.h"

#include <QDebug>

void VxOsdFlagOnOffFunction::syncHwState()
{
    syncFromMonitor();
}

void VxOsdFlagOnOffFunction::loadSettings()
{
    loadStoredValue();
}

bool VxOsdFlagOnOffFunction::applyValues()
{
    return applyStoredValue();
}

void VxOsdFlagOnOffFunction::setState(bool state)
{
    requestValue(state, QStringLiteral(" setState"));
}

void VxOsdFlagOnOffFunction::setOffFlag(int flag)
{
    m_offFlag = flag;
    m_oneBitMode = false;
}

bool VxOsdFlagOnOffFunction::stateOf(int value) const
{
    // In two-bit mode with on flag 1 and off flag 4, only a set 1 with a clear 4 is on: 9 reads as
    // on, while 5 (both set) and 8 (neither set) read as off.
    const bool onBitSet = (value & m_onFlag) != 0;
    return m_oneBitMode ? onBitSet : onBitSet && (value & m_offFlag) == 0;
}

int VxOsdFlagOnOffFunction::switched(int value, bool on) const
{
    if (m_oneBitMode)
        return on ? value | m_onFlag : value & ~m_onFlag;
    // With the same flags 1 and 4, switching 12 on gives 9 and switching 9 off gives 12; bit 8
    // survives both ways.
    return on ? (value | m_onFlag) & ~m_offFlag : (value & ~m_onFlag) | m_offFlag;
}

bool VxOsdFlagOnOffFunction::getHwState(bool &on) const
{
    int value = 0;
    if (!module()->getVCP(quint8(vcpCode()), value))
        return false;
    on = stateOf(value);
    return true;
}

bool VxOsdFlagOnOffFunction::setHwState(bool on)
{
    // Without a bit of its own the function would clear or set every other switch's bits.
    if (m_onFlag <= 0) {
        qWarning().noquote() << logPrefix() << name() << "has no flag bit (on flag" << m_onFlag << "); nothing written";
        return false;
    }
    // Read afresh for each write, because the neighbouring bits may have changed since the last
    // sync.
    int value = 0;
    if (!module()->getVCP(quint8(vcpCode()), value))
        return false;
    return module()->setVCP(quint8(vcpCode()), switched(value, on));
}

std::optional<QVariant> VxOsdFlagOnOffFunction::readHardwareValue() const
{
    bool on = false;
    if (!getHwState(on))
        return std::nullopt;
    return QVariant(on);
}

#include "moc_VxOsdFlagOnOffFunction.cpp"
