import QtQuick
import QtQuick.Controls.Basic
import Vistrel
import Vistrel.Style

// A push button with a text label in one of three styles. Disabled, every style draws the
// same muted fill and text, so that no disabled button reads as one to press in either scheme.
Button {
    id: control

    enum ButtonStyle { ButtonStyleNormal, ButtonStyleHighlight, ButtonStyleCaution }

    property int buttonStyle: VxTextButton.ButtonStyleNormal
    property VxThemePalette themePalette: VxStyle.mainThemePalette
    property int typography: VxText.Body2Regular
    property real radius: VxStyle.controlRadius

    readonly property color _fill: {
        const p = VxStyle.controlPalette
        if (!enabled)
            return p.mainButtonBg
        switch (buttonStyle) {
        case VxTextButton.ButtonStyleHighlight:
            return pressed ? themePalette.seriesPrimaryPressed
                 : hovered ? themePalette.seriesPrimaryHover : themePalette.seriesPrimary
        case VxTextButton.ButtonStyleCaution:
            return pressed ? Qt.darker(p.valueRed, 1.2) : hovered ? Qt.darker(p.valueRed, 1.08) : p.valueRed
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
        border.width: control.buttonStyle === VxTextButton.ButtonStyleNormal || !control.enabled ? 1 : 0
        border.color: VxStyle.controlPalette.border
    }

    contentItem: VxFitText {
        text: control.text
        typography: control.typography
        oneLine: true
        horizontalAlignment: Text.AlignHCenter
        color: !control.enabled ? VxStyle.controlPalette.textDisabled
             : control.buttonStyle === VxTextButton.ButtonStyleNormal ? VxStyle.controlPalette.textDefault
             : control.themePalette.onSeriesPrimary
    }
}
