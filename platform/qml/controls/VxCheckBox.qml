import QtQuick
import QtQuick.Controls.Basic
import Vistrel
import Vistrel.Style

// A check box with an optional label on its right.
CheckBox {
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

    padding: 0
    spacing: 6
    hoverEnabled: true
    focusPolicy: Qt.TabFocus

    // Return and Enter press a focused button as Space does.
    Keys.onReturnPressed: VxContext.pressAsSpace(control)
    Keys.onEnterPressed: VxContext.pressAsSpace(control)

    VxFocusFrame { around: control.indicator; themePalette: control.themePalette }

    indicator: Rectangle {
        x: control.leftPadding
        anchors.verticalCenter: parent.verticalCenter
        width: 16
        height: 16
        radius: 4
        opacity: control.enabled ? 1 : 0.45
        color: control.checked ? control.themePalette.seriesPrimary : VxStyle.controlPalette.bgSecondary
        border.width: control.checked ? 0 : 1
        border.color: control.hovered ? control.themePalette.seriesPrimary : VxStyle.controlPalette.border

        Text {
            anchors.centerIn: parent
            visible: control.checkState !== Qt.Unchecked
            text: control.checkState === Qt.PartiallyChecked ? "\u2013" : "\u2713"
            color: control.themePalette.onSeriesPrimary
            font.pixelSize: 12
            font.bold: true
        }
    }

    contentItem: VxText {
        visible: control.text.length > 0
        leftPadding: control.indicator.width + control.spacing
        text: control.text
        typography: control.typography
        color: control.enabled ? VxStyle.controlPalette.textDefault : VxStyle.controlPalette.textDisabled
    }
}
