import QtQuick
import QtQuick.Controls.Basic
import Vistrel
import Vistrel.Style

// An on/off switch; the track takes the accent of `themePalette` when on.
//
// Owners bind `checked` to their model and write the model in onToggled (or onClicked). A
// toggle shows the user's choice at once; once the model has answered it, taken or refused,
// the switch shows what its binding says again, so a change the monitor refused (or one that
// waits for a question to be answered) never stays on screen.
Switch {
    id: control

    property VxThemePalette themePalette: VxStyle.mainThemePalette

    function _showModelValue() {
        checkedRebinding.rebind()
    }

    onToggled: VxContext.afterRequestsAnswered(control, control._showModelValue)

    VxRebinding {
        id: checkedRebinding
        control: control
    }

    implicitHeight: 20
    implicitWidth: indicator.width + (text.length > 0 ? implicitContentWidth + spacing : 0)
    padding: 0
    spacing: 8
    hoverEnabled: true
    focusPolicy: Qt.TabFocus

    // Return and Enter press a focused button as Space does.
    Keys.onReturnPressed: VxContext.pressAsSpace(control)
    Keys.onEnterPressed: VxContext.pressAsSpace(control)

    VxFocusFrame { around: control.indicator; themePalette: control.themePalette }

    indicator: Rectangle {
        x: control.text.length > 0 ? control.width - width : 0
        anchors.verticalCenter: parent.verticalCenter
        width: Math.round(control.height * 1.8)
        height: control.height
        radius: height / 2
        opacity: control.enabled ? 1 : 0.45
        color: control.checked ? (control.hovered ? control.themePalette.seriesPrimaryHover
                                                  : control.themePalette.seriesPrimary)
                               : VxStyle.controlPalette.bgTertiary
        border.width: control.checked ? 0 : 1
        border.color: VxStyle.controlPalette.border

        Rectangle {
            width: parent.height - 4
            height: width
            radius: width / 2
            y: 2
            x: control.checked ? parent.width - width - 2 : 2
            color: VxColor._white
            border.width: 1
            border.color: Qt.rgba(0, 0, 0, 0.08)
            Behavior on x { NumberAnimation { duration: VxStyle.animationDuration } }
        }
    }

    contentItem: VxText {
        visible: control.text.length > 0
        text: control.text
        rightPadding: control.indicator.width + control.spacing
        color: control.enabled ? VxStyle.controlPalette.textDefault : VxStyle.controlPalette.textDisabled
    }
}
