#pragma once

#include <VxDisplayState.h>

#include <QJsonObject>

/**
 * The "display" of a monitor in the description file: what the simulated system reports about
 * it. Keys left out keep the display's default (see defaultDescription()): "modes" (a list of
 * {width, height, frequency, hidpi}, unrotated), the mode in force ("width", "height" as the
 * desktop sees them, "frequency", "hidpi"), "scalings", "scaling" and "pivot".
 */
class HostDisplayDescription
{
public:
    /**
     * `base` changed by `description`. A description that does not hold together (the mode in
     * force not among the modes, a scaling not offered, a rotation other than 0/90/180/270)
     * gives `base` unchanged, with a warning.
     */
    static VxDisplayState apply(const VxDisplayState &base, const QJsonObject &description);
    /**
     * The display every simulated monitor starts from (the `ordinal`-th, from 0), so that
     * resolution, scaling and HiDPI have something to show: a 4K panel for even ordinals, a QHD
     * one for odd ones, each with several sizes, some in HiDPI, and a few scalings.
     */
    static QJsonObject defaultDescription(int ordinal);
};
