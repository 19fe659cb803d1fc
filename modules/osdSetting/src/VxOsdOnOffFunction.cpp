/*
 * Maps a two-state setting onto one VCP code: reads compare the monitor's number with the on and
 * off codes, writes send one of the two. Syncing, loading, applying and requesting are handed to
 * the VxOsdFunction base, which gets its hardware access and value conversions from the overrides
 * here.
 */
#include "VxOsdOnOffFunction.h"

#include "VxOsdSetting.h"

#include <QDebug>

void VxOsdOnOffFunction::syncHwState()
{
    syncFromMonitor();
}

void VxOsdOnOffFunction::loadSettings()
{
    loadStoredValue();
}

bool VxOsdOnOffFunction::applyValues()
{
    return applyStoredValue();
}

void VxOsdOnOffFunction::setState(bool state)
{
    requestValue(state, QStringLiteral(" setState"));
}

bool VxOsdOnOffFunction::getHwState(bool &on) const
{
    int value = 0;
    if (!module()->getVCP(quint8(vcpCode()), value))
        return false;
    // With the default codes 1 and 0, a reading of 2 returns false and leaves `on` untouched, so
    // readHardwareValue() yields nullopt instead of a guessed state.
    if (value != m_onCode && value != m_offCode) {
        qWarning().noquote() << logPrefix() << name() << "reads" << value << "from the monitor, neither on ("
                             << m_onCode << ") nor off (" << m_offCode << "); keeping the current state";
        return false;
    }
    on = value == m_onCode;
    return true;
}

bool VxOsdOnOffFunction::setHwState(bool on)
{
    return module()->setVCP(quint8(vcpCode()), on ? m_onCode : m_offCode);
}

std::optional<QVariant> VxOsdOnOffFunction::readHardwareValue() const
{
    bool on = false;
    if (!getHwState(on))
        return std::nullopt;
    return QVariant(on);
}

std::optional<QVariant> VxOsdOnOffFunction::valueFromSetting(const QVariant &stored) const
{
    return switchFromSetting(stored);
}

QString VxOsdOnOffFunction::valueText(const QVariant &value) const
{
    return switchText(value);
}

#include "moc_VxOsdOnOffFunction.cpp"
