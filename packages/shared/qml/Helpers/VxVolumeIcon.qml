pragma Singleton
import QtQuick
import Vistrel
import Vistrel.Style

// The volume sliders' icon: loud from 70 % of the scale, middle from 41 %, low above 0,
// else silent; a disabled slider takes the "_dis" picture.
QtObject {
    /** The picture's name for `fraction` (0 to 1) of the slider's scale. */
    function name(fraction, enabled) {
        const level = fraction >= 0.7 ? "70" : fraction >= 0.41 ? "69" : fraction > 0 ? "40" : "0"
        return "slider_ico_volume_" + level + (enabled ? "" : "_dis") + ".svg"
    }
    /** The picture's URL in the package of `item`, for the current colour scheme. */
    function source(fraction, enabled, item) {
        return VxContext.resolvedResourceUrl("qrc:/images/packages/" + name(fraction, enabled), item, VxStyle.colorScheme)
    }
}
