#pragma once

#include "VxSharedExport.h"

#include <QList>
#include <QSize>
#include <QVariantMap>

#include <optional>

class QScreen;

/**
 * What the simulated operating system knows about one display: the modes it offers, the mode,
 * scaling and rotation in force. Mode sizes are unrotated (what the desktop gets at 0 degrees);
 * the desktop sees width and height swapped at 90 and 270 degrees.
 */
struct VXSHARED_EXPORT VxDisplayState
{
    /** One display mode. */
    struct Mode
    {
        QSize size;         ///< desktop size at 0 degrees, logical pixels
        int frequency = 60; ///< refresh rate, Hz
        bool hidpi = false; ///< the panel draws twice as many pixels each way as the desktop gets

        bool operator==(const Mode &other) const;
    };

    QList<Mode> modes;                            ///< what the display offers
    Mode current;                                 ///< the mode in force; one of `modes`
    QList<int> scalings{100, 125, 150, 175, 200}; ///< offered scaling percentages, ascending
    int scaling = 100;                            ///< the scaling in force, percent
    int pivot = 0;                                ///< rotation in degrees: 0, 90, 180 or 270

    bool operator==(const VxDisplayState &other) const;
    bool operator!=(const VxDisplayState &other) const { return !(*this == other); }

    /**
     * The state a display starts in: the mode of `screenSize` (1920x1080 when empty) at
     * `refreshRate`, three smaller standard modes and the half size in HiDPI, 100 % and no rotation.
     */
    static VxDisplayState forScreenSize(const QSize &screenSize, int refreshRate);

    /** True when the rotation turns the desktop on its side (90 or 270 degrees). */
    bool isSideways() const;
    /** The size the desktop has now: the current mode's, swapped while sideways. */
    QSize desktopSize() const;
    /** Turns a desktop size into a mode size (or back): swapped while sideways. */
    QSize rotated(const QSize &size) const;
    /** True for 0, 90, 180 and 270. */
    static bool isValidPivot(int degrees);
    /**
     * The mode of `modeSize` in the density `hidpi` at `frequency`; with `nearestFrequency` the
     * one of that size and density whose rate is nearest when none has exactly `frequency`.
     */
    std::optional<Mode> findMode(const QSize &modeSize, bool hidpi, int frequency, bool nearestFrequency) const;
    /** True when the state holds together: modes offered, the current one among them, scaling offered, a valid pivot. */
    bool isConsistent() const;
    /**
     * This state with what `description` says put on top; keys left out, and values that are no
     * number or boolean, keep what this state has: "modes" (a list of {width, height, frequency,
     * hidpi}, unrotated), the mode in force ("width" and "height" as the desktop sees them,
     * "frequency", "hidpi"), "scalings", "scaling" and "pivot". The result may not hold
     * together: check isConsistent().
     */
    VxDisplayState changedBy(const QVariantMap &description) const;
};
