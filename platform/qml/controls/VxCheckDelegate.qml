import QtQuick
import QtQuick.Controls.Basic
import Vistrel
import Vistrel.Style

// A list row with a text and a check box at its right edge.
CheckDelegate {
    id: control

    function _showModelValue() {
        checkedRebinding.rebind()
    }

    // A toggle shows at once; once the model has answered it, taken or refused, the box shows
    // what its binding says again, so a change the monitor refused never stays on screen.
    onToggled: VxContext.afterRequestsAnswered(control, control._showModelValue)

    VxRebinding {
        id: checkedRebinding
        control: control
    }

    property VxThemePalette themePalette: VxStyle.mainThemePalette
    property int typography: VxText.Body2Regular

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
        rightPadding: control.indicator.width + control.spacing
        text: control.text
        typography: control.typography
        oneLine: true
        color: control.enabled ? VxStyle.controlPalette.textDefault : VxStyle.controlPalette.textDisabled
    }

    indicator: Rectangle {
        x: control.width - width - control.rightPadding
        anchors.verticalCenter: parent.verticalCenter
        width: 16
        height: 16
        radius: 4
        opacity: control.enabled ? 1 : 0.45
        color: control.checked ? control.themePalette.seriesPrimary : VxStyle.controlPalette.bgSecondary
        border.width: control.checked ? 0 : 1
        border.color: VxStyle.controlPalette.border
        Text {
            anchors.centerIn: parent
            visible: control.checked
            text: "\u2713"
            color: control.themePalette.onSeriesPrimary
            font.pixelSize: 12
            font.bold: true
        }
    }

    background: Rectangle {
        color: control.down ? VxStyle.controlPalette.bgPressed
             : control.hovered ? VxStyle.controlPalette.bgHover : "transparent"
    }
}
