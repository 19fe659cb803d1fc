#pragma once

#include <QtGlobal>

/**
 * How one display brightness is shown with software dimming: a black mask over the
 * screen and the monitor's own backlight.
 */
struct SoftwareDimmingPair
{
    /** Opacity of the black mask, 0 (no mask) to 1. */
    double maskOpacity = 0.0;
    /** The hardware brightness written to the monitor, 0 to 100. */
    qint32 hardwareBrightness = 0;
};
