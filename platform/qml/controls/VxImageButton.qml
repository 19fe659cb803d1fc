import QtQuick
import QtQuick.Controls.Basic
import Vistrel
import Vistrel.Style

// A button drawn as a picture per state (`imageSource.normal`, `.checked` ...).
//
// A checkable one is a switch: owners bind `checked` to their model and write the model in
// onToggled (or onClicked); a toggle shows at once, and once the model has answered it, taken or
// refused, the button shows what its binding says again.
AbstractButton {
    id: control

    function _showModelValue() {
        checkedRebinding.rebind()
    }

    onToggled: VxContext.afterRequestsAnswered(control, control._showModelValue)

    VxRebinding {
        id: checkedRebinding
        control: control
    }

    property VxImageSource imageSource: VxImageSource {}
    /** Size of the picture; the button's size by default. */
    property size imageSize: Qt.size(width, height)
    /** Draws a soft background while hovered or pressed. */
    property bool showBackground: false
    property real radius: VxStyle.controlRadius

    implicitWidth: 24
    implicitHeight: 24
    hoverEnabled: true
    focusPolicy: Qt.TabFocus

    // Return and Enter press a focused button as Space does.
    Keys.onReturnPressed: VxContext.pressAsSpace(control)
    Keys.onEnterPressed: VxContext.pressAsSpace(control)

    VxFocusFrame {}

    background: Rectangle {
        visible: control.showBackground
        radius: control.radius
        color: control.pressed ? VxStyle.controlPalette.bgPressed
             : control.hovered ? VxStyle.controlPalette.bgHover : "transparent"
    }

    contentItem: Item {
        Image {
            anchors.centerIn: parent
            width: control.imageSize.width
            height: control.imageSize.height
            sourceSize: Qt.size(width * 2, height * 2)
            fillMode: Image.PreserveAspectFit
            source: control.imageSource.pick(control.enabled, control.checked, control.hovered, control.pressed)
        }
    }
}
