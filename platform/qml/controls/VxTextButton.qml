import QtQuick
import QtQuick.Controls.Basic
import Vistrel
import Vistrel.Style

// A push button with a text label in one of three styles.
Button {
    id: control

    enum ButtonStyle { ButtonStyleNormal, ButtonStyleHighlight, ButtonStyleCaution }

    property int buttonStyle: VxTextButton.ButtonStyleNormal
    property VxThemePalette themePalette: VxStyle.mainThemePalette
    property int typography: VxText.Body2Regular
    property real radius: VxStyle.controlRadius

    readonly property color _fill: {
        const p = VxStyle.controlPalette
        switch (buttonStyle) {
        case VxTextButton.ButtonStyleHighlight:
            return !enabled ? themePalette.seriesPrimaryDisable
                 : pressed ? themePalette.seriesPrimaryPressed
                 : hovered ? themePalette.seriesPrimaryHover : themePalette.seriesPrimary
        case VxTextButton.ButtonStyleCaution:
            return !enabled ? Qt.rgba(p.valueRed.r, p.valueRed.g, p.valueRed.b, 0.35)
                 : pressed ? Qt.darker(p.valueRed, 1.2) : hovered ? Qt.darker(p.valueRed, 1.08) : p.valueRed
        default:
            return pressed ? p.bgPressed : hovered ? p.bgHover : p.mainButtonBg
        }
    }

    implicitHeight: 28
    implicitWidth: Math.max(64, implicitContentWidth + leftPadding + rightPadding)
    leftPadding: 12
    rightPadding: 12
    hoverEnabled: true
    focusPolicy: Qt.TabFocus

    // Return and Enter press a focused button as Space does.
    Keys.onReturnPressed: VxContext.pressAsSpace(control)
    Keys.onEnterPressed: VxContext.pressAsSpace(control)

    VxFocusFrame { themePalette: control.themePalette }

    background: Rectangle {
        radius: control.radius
        color: control._fill
        border.width: control.buttonStyle === VxTextButton.ButtonStyleNormal ? 1 : 0
        border.color: VxStyle.controlPalette.border
    }

    contentItem: VxFitText {
        text: control.text
        typography: control.typography
        horizontalAlignment: Text.AlignHCenter
        color: control.buttonStyle === VxTextButton.ButtonStyleNormal
               ? (control.enabled ? VxStyle.controlPalette.textDefault : VxStyle.controlPalette.textDisabled)
               : control.themePalette.onSeriesPrimary
    }
}
