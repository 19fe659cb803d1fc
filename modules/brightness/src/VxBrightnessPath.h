#pragma once

#include <optional>

class QLoggingCategory;
class VxSyncTasks;

/**
 * Where a monitor's brightness goes and comes from: the monitor's backlight over DDC/CI
 * (VxDdcBrightness), or the system's control of a built-in panel (VxBuiltInPanelBrightness).
 * The brightness module picks one when it is made and keeps everything else, the queue,
 * the requests and the settings, to itself.
 *
 * Values are display brightness, 0 to 100, the value the user sees.
 */
class VxBrightnessPath
{
public:
    virtual ~VxBrightnessPath() = default;

    /**
     * Writes `value`; true when it was taken. `dimming` says whether software dimming shows
     * part of it with its mask. Runs on the monitor's queue; logs under `log`.
     */
    virtual bool write(int value, bool dimming, const QLoggingCategory &log) const = 0;

    /**
     * GUI thread, while a periodic sync list is built: holds in `tasks` what read() needs
     * besides the module's properties.
     */
    virtual void hold(VxSyncTasks *tasks) const = 0;

    /**
     * The brightness shown now; nullopt when it cannot be read, is out of range, or when
     * the value held in `tasks` (null outside a sync list) still explains what is shown.
     */
    virtual std::optional<int> read(const VxSyncTasks *tasks, const QLoggingCategory &log) const = 0;
};
