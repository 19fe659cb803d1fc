import QtQuick
import Vistrel.Style

// A warning with a title, a description and a confirmation button (and an
// optional cancel button). Titled with `widgetText` unless `titleText` is set.
VxWindow {
    id: root

    /** The text of the widget the warning is about. */
    property string widgetText
    property string descriptionText
    property string confirmText: qsTr("OK")
    property string cancelText: qsTr("Cancel")
    property bool showCancelButton: false

    signal confirmed()
    signal cancelled()

    titleText: widgetText
    defaultButton: confirmButton
    onEscapePressed: if (showCancelButton) cancelled()
    width: 302
    modality: Qt.ApplicationModal

    VxText {
        width: parent.width
        visible: text.length > 0
        text: root.descriptionText
        wrapMode: Text.Wrap
        color: VxStyle.controlPalette.textSecondary
    }
    Row {
        anchors.right: parent.right
        spacing: 8
        VxTextButton {
            visible: root.showCancelButton
            text: root.cancelText
            onClicked: { root.cancelled(); root.closeWindow() }
        }
        VxTextButton {
            id: confirmButton
            text: root.confirmText
            buttonStyle: VxTextButton.ButtonStyleHighlight
            onClicked: { root.confirmed(); root.closeWindow() }
        }
    }
}
