import QtQuick
import Qt.labs.folderlistmodel
import Vistrel
import Vistrel.Style

// The application picker: lists the applications of the system's application
// folder and reports the chosen one's file URL through `fileSelected`.
VxWindow {
    id: root

    /** Folder to list; the system's application folder by default. */
    property url folder: VxContext.platformOs === "osx" ? "file:///Applications"
                                                        : "file:///usr/share/applications"
    property var nameFilters: VxContext.platformOs === "osx" ? ["*.app"] : ["*.desktop"]

    /** The user chose the application at `fileUrl`. */
    signal fileSelected(url fileUrl)
    signal cancelled()

    property bool _answered: false

    titleText: qsTr("Select an application")
    width: 320
    modality: Qt.ApplicationModal
    onVisibleChanged: {
        if (visible) {
            _answered = false
        } else if (!_answered) {
            _answered = true
            cancelled()
        }
    }

    VxScrollView {
        width: parent.width
        height: 260
        ListView {
            id: list
            model: FolderListModel {
                folder: root.visible ? root.folder : ""
                nameFilters: root.nameFilters
                showDirs: root.nameFilters.indexOf("*.app") >= 0
                showFiles: true
                sortField: FolderListModel.Name
            }
            delegate: VxItemDelegate {
                required property string fileName
                required property url fileUrl
                width: ListView.view.width
                text: VxContext.appUrlDisplayName(fileUrl)
                onClicked: {
                    root._answered = true
                    root.fileSelected(fileUrl)
                    root.closeWindow()
                }
            }
        }
    }
    VxTextButton {
        anchors.right: parent.right
        text: qsTr("Cancel")
        onClicked: root.closeWindow()
    }
}
