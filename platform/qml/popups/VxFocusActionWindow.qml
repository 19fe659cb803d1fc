import QtQuick
import Vistrel.Style
import Vistrel.Controls

// The host's editor window around a package's VxPopupAction: it records the
// module's properties when it opens, restores them on "Cancel" and asks the
// editor for its values on "Save"; `accepted` passes the editor's answer on.
// The editor shows its values on the monitor while it is open; once it closes,
// the monitor holds what it held before, unless the saved action belongs to the
// Focus mode in force, whose saved values are then what the monitor should hold.
VxWindow {
    id: root

    /** The editor: a Component whose root is a VxPopupAction. */
    property Component editor
    property var editorProperties: ({})
    readonly property var editorObject: editorLoader.item

    /** The edited action is one of the Focus mode in force (with Mirovel on): Save keeps its values on the monitor. */
    property bool editsTheModeInForce: false

    /** The editor's answer: the module and the property values to store with the action. */
    signal accepted(var module, var properties)
    signal cancelled()

    property bool _answered: false

    function save() {
        if (!editorObject)
            return
        _answered = true
        editorObject.acceptProps()
        if (!editsTheModeInForce)
            editorObject.restoreProps()
        closeWindow()
    }
    function cancel() {
        if (editorObject && !_answered)
            editorObject.restoreProps()
        _answered = true
        cancelled()
        closeWindow()
    }

    showCloseButton: true
    defaultButton: saveButton
    modality: Qt.ApplicationModal
    width: Math.max(320, (editorObject ? editorObject.implicitWidth : 0) + 2 * padding)
    onVisibleChanged: if (!visible && !_answered) cancel()

    Loader {
        id: editorLoader
        width: parent.width
        sourceComponent: root.editor
        onLoaded: {
            for (const name in root.editorProperties)
                item[name] = root.editorProperties[name]
            item.accepted.connect(root.accepted)
            item.recordProps()
        }
    }
    Row {
        anchors.right: parent.right
        spacing: 8
        VxTextButton { text: qsTr("Cancel"); onClicked: root.cancel() }
        VxTextButton {
            id: saveButton
            text: qsTr("Save")
            buttonStyle: VxTextButton.ButtonStyleHighlight
            onClicked: root.save()
        }
    }
}
