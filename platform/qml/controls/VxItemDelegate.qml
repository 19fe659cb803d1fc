import QtQuick
import QtQuick.Controls.Basic
import Vistrel
import Vistrel.Style

// A list row: hover and highlight backgrounds, text in the host's typography.
ItemDelegate {
    id: control

    property VxThemePalette themePalette: VxStyle.mainThemePalette
    property int typography: VxText.Body2Regular
    property real radius: 0

    implicitHeight: 32
    leftPadding: 12
    rightPadding: 12
    hoverEnabled: true
    // Delegates take no focus by default (a view moves between them); these stand alone in pages.
    focusPolicy: Qt.TabFocus

    // Return and Enter press a focused button as Space does.
    Keys.onReturnPressed: VxContext.pressAsSpace(control)
    Keys.onEnterPressed: VxContext.pressAsSpace(control)

    VxFocusFrame { themePalette: control.themePalette }

    contentItem: VxFitText {
        text: control.text
        typography: control.typography
        oneLine: true
        color: control.enabled ? VxStyle.controlPalette.textDefault : VxStyle.controlPalette.textDisabled
    }

    background: Rectangle {
        radius: control.radius
        color: control.highlighted ? control.themePalette.seriesSecondary
             : control.down ? VxStyle.controlPalette.bgPressed
             : control.hovered ? VxStyle.controlPalette.bgHover : "transparent"
    }
}
