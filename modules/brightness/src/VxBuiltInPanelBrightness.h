#pragma once

#include "VxBrightnessPath.h"

#include <QSharedPointer>

class MonitorInfo;

/**
 * The brightness of the computer's own panel, set and read through the platform. The
 * panel has no DDC/CI and no software dimming: the system's value is the display value.
 *
 * Any thread: the platform call is the only work.
 */
class VxBuiltInPanelBrightness : public VxBrightnessPath
{
public:
    explicit VxBuiltInPanelBrightness(QSharedPointer<MonitorInfo> info);

    bool write(int value, bool dimming, const QLoggingCategory &log) const override;
    /** Nothing: the system's value is read whole, without a list to compare with. */
    void hold(VxSyncTasks *tasks) const override;
    /** The system's brightness, rounded to whole percent; `tasks` is not used. */
    std::optional<int> read(const VxSyncTasks *tasks, const QLoggingCategory &log) const override;

private:
    const QSharedPointer<MonitorInfo> m_info;
};
