import QtQuick
import Vistrel.Style

// A question with a confirm and a cancel button.
VxWindow {
    id: root

    property string currentTitle
    property string currentText
    property string confirmText: qsTr("Confirm")
    property string cancelText: qsTr("Cancel")
    property bool cautious: false

    signal confirmed()
    signal cancelled()

    titleText: currentTitle
    // A cautious question (a loss the user cannot undo) is not answered "yes" by a stray Return.
    defaultButton: cautious ? cancelButton : confirmButton
    width: 302
    modality: Qt.ApplicationModal

    VxText {
        width: parent.width
        visible: text.length > 0
        text: root.currentText
        wrapMode: Text.Wrap
        color: VxStyle.controlPalette.textSecondary
    }
    Row {
        anchors.right: parent.right
        spacing: 8
        VxTextButton {
            id: cancelButton
            text: root.cancelText
            onClicked: { root.cancelled(); root.closeWindow() }
        }
        VxTextButton {
            id: confirmButton
            text: root.confirmText
            buttonStyle: root.cautious ? VxTextButton.ButtonStyleCaution : VxTextButton.ButtonStyleHighlight
            onClicked: { root.confirmed(); root.closeWindow() }
        }
    }
}
