#pragma once

#include "SoftwareDimmingPair.h"

/**
 * The fixed split of a display brightness (0 to 100) into a mask opacity and a
 * hardware brightness. Below 30 the monitor stays at its darkest and the mask
 * darkens the picture further; from 31 up the mask is gone and the hardware
 * brightness climbs to 100.
 *
 * The table is built once per process and never changes, so every lookup is safe
 * from any thread.
 */
class VxSoftwareDimmingTable
{
public:
    /** Display brightness values the table covers. */
    static constexpr int MinDisplayBrightness = 0;
    static constexpr int MaxDisplayBrightness = 100;
    /** Steps of a colour's alpha channel; opacities are compared on this grid. */
    static constexpr int AlphaSteps = 65535;

    /** The table entry of a display brightness; out-of-range values are clamped. */
    static SoftwareDimmingPair pairFor(int displayBrightness);
    /** Mask opacity for a display brightness (clamped to 0 to 100). */
    static double maskOpacity(int displayBrightness);
    /** Hardware brightness for a display brightness (clamped to 0 to 100). */
    static int hardwareBrightness(int displayBrightness);

    /**
     * The highest display brightness whose entry could have produced `pair`: its
     * hardware brightness is not above the pair's, and, while the hardware sits at 0,
     * its mask is at least as dark as the pair's. -1 when no entry qualifies.
     *
     * The opacity is compared on the alpha grid of a colour, because the mask opacity
     * that comes back from the mask window went through one.
     */
    static int displayBrightness(const SoftwareDimmingPair &pair);

    /**
     * True when showing `displayBrightness` gives exactly `pair` (opacity compared on
     * the alpha grid). Several display brightness values share one entry (0 to 5 all
     * show opacity 0.85 with the hardware at 0); this tells whether a value the user
     * chose is still what the monitor shows.
     */
    static bool shows(int displayBrightness, const SoftwareDimmingPair &pair);

    /** An opacity as a step on the alpha grid (0 to 65535). */
    static int toAlphaSteps(double opacity);

private:
    struct Table;
    static const Table &table();
};
