/*
 * Converts between the 0 to 100 display value and the platform's 0.0 to 1.0 fraction for a
 * built-in panel. A refused write or unusable reading is logged and handed back as false or
 * nullopt.
 */
#include "VxBuiltInPanelBrightness.h"

#include <VxPlatform.h>

#include <QLoggingCategory>

#include <algorithm>
#include <cmath>

VxBuiltInPanelBrightness::VxBuiltInPanelBrightness(QSharedPointer<MonitorInfo> info)
    : m_info(std::move(info))
{
}

bool VxBuiltInPanelBrightness::write(int value, bool /*dimming*/, const QLoggingCategory &log) const
{
    qCInfo(log).noquote() << "set system brightness:" << value;
    // Dividing by 100.0 keeps the fraction: 45 becomes 0.45, where an integer division would give
    // 0.
    const bool written = VxPlatform::instance()->setMonitorBrightness(m_info, value / 100.0);
    if (!written)
        qCWarning(log).noquote() << "the system refused brightness" << value;
    return written;
}

void VxBuiltInPanelBrightness::hold(VxSyncTasks * /*tasks*/) const
{
}

std::optional<int> VxBuiltInPanelBrightness::read(const VxSyncTasks * /*tasks*/, const QLoggingCategory &log) const
{
    const double fraction = VxPlatform::instance()->getMonitorBrightness(m_info);
    // NaN fails both range comparisons, so only the isfinite test stops it from reaching
    // std::lround.
    if (!std::isfinite(fraction) || fraction < 0.0 || fraction > 1.0) {
        qCWarning(log).noquote() << "system brightness out of range:" << fraction;
        return std::nullopt;
    }
    // std::lround rounds halves away from zero: 0.995 is 100, 0.004 is 0.
    return std::clamp(int(std::lround(fraction * 100.0)), 0, 100);
}
