#pragma once

#include "VxBrightnessPath.h"

class VxMonitorModel;
class VxSoftwareDimming;

/**
 * The brightness of a monitor reached over DDC/CI: its backlight (VCP 0x10) and, while
 * software dimming is on, the black mask that shows the part below the backlight's
 * lowest step.
 *
 * write() and read() run on the monitor model's queue, hold() on the GUI thread.
 */
class VxDdcBrightness : public VxBrightnessPath
{
public:
    VxDdcBrightness(VxMonitorModel *model, const VxSoftwareDimming *dimming);

    /** With `dimming`, writes the backlight's share of `value`; the mask is the caller's. */
    bool write(int value, bool dimming, const QLoggingCategory &log) const override;
    /** Holds the dimming as it stands, so that read() splits the backlight as it was shown. */
    void hold(VxSyncTasks *tasks) const override;
    /**
     * The display brightness the backlight and the held mask show. While several values
     * share one split (0 to 5 all show one mask over a dark backlight), the held brightness
     * that still explains it is kept: nullopt.
     */
    std::optional<int> read(const VxSyncTasks *tasks, const QLoggingCategory &log) const override;

    /** Whether dimming was on when `tasks` was built (false without a list); read() splits by it. */
    static bool heldDimming(const VxSyncTasks *tasks);

private:
    VxMonitorModel *const m_model;
    const VxSoftwareDimming *const m_dimming; // the module's, which outlives this
};
