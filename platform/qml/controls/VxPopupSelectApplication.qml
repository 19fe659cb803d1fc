import QtQuick
import Vistrel
import Vistrel.Style

// The application picker: lists the applications the system reports installed (the platform's
// application service) and reports the chosen one's file URL through `fileSelected`.
VxWindow {
    id: root

    /** The applications on offer, read when the picker opens (see VxContext.installedApplications). */
    property var applications: []

    /** The user chose the application at `fileUrl`. */
    signal fileSelected(url fileUrl)
    signal cancelled()

    property bool _answered: false

    function choose(application) {
        _answered = true
        fileSelected(application.url)
        closeWindow()
    }

    titleText: qsTr("Select an application")
    width: 320
    modality: Qt.ApplicationModal
    onVisibleChanged: {
        if (visible) {
            _answered = false
            applications = VxContext.installedApplications()
        } else if (!_answered) {
            _answered = true
            cancelled()
        }
    }

    Shortcut {
        sequences: [StandardKey.Cancel]
        onActivated: root.closeWindow()
    }
    VxScrollView {
        width: parent.width
        height: 260
        ListView {
            id: list
            objectName: "applicationList"
            model: root.applications
            delegate: VxItemDelegate {
                required property var modelData
                objectName: "application:" + modelData.id
                width: ListView.view.width
                text: modelData.name
                onClicked: root.choose(modelData)
            }
        }
    }
    VxTextButton {
        objectName: "cancelButton"
        anchors.right: parent.right
        text: qsTr("Cancel")
        onClicked: root.closeWindow()
    }
}
