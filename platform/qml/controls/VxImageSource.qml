import QtQuick

// The pictures of an image button or widget tile, one per state. Unset states
// fall back: hovered and pressed to normal (or checked while checked),
// disabled to normal.
QtObject {
    property url normal
    property url hovered
    property url pressed
    property url checked
    property url disabled

    /** The picture for a state. */
    function pick(isEnabled, isChecked, isHovered, isPressed) {
        const base = (isChecked && checked.toString() !== "") ? checked : normal
        if (!isEnabled)
            return disabled.toString() !== "" ? disabled : base
        if (isPressed && pressed.toString() !== "")
            return pressed
        if (isHovered && hovered.toString() !== "" && !isChecked)
            return hovered
        return base
    }
}
