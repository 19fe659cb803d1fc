import QtQuick
import Vistrel.Style

// The ring a control shows while it has keyboard focus (reached by Tab or arrows), drawn
// around `target` (the parent by default) so a keyboard user always sees where keys go.
Rectangle {
    id: frame

    /** The item whose focus the ring shows. */
    property Item target: parent
    /** The area the ring surrounds: the target or one of its children (a track, an indicator). */
    property Item around: target
    property VxThemePalette themePalette: VxStyle.mainThemePalette

    // Controls tell keyboard focus apart from focus taken by a click; plain items know only
    // active focus, which they get from the keyboard alone.
    readonly property bool shown: target !== null && target.enabled
                                  && (target.visualFocus !== undefined ? target.visualFocus : target.activeFocus)

    objectName: "focusFrame"
    visible: shown
    z: 100
    anchors.fill: around
    anchors.margins: -3
    radius: (around && around.radius !== undefined ? around.radius : VxStyle.controlRadius) + 3
    color: "transparent"
    border.width: 2
    border.color: themePalette.seriesPrimary
}
