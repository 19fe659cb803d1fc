import QtQuick
import Vistrel
import Vistrel.Style

// The application picker: lists the applications the system reports installed (the platform's
// application service), leaving out those the asking list holds already, and reports the chosen
// one's file URL through `fileSelected`. With none to offer it says so.
VxWindow {
    id: root

    /** Identifiers (as VxContext.appUrlId gives them) of applications the asking list holds already. */
    property var excludedIds: []
    /** The applications on offer, read when the picker opens (see VxContext.installedApplications). */
    property var applications: []

    /** The user chose the application at `fileUrl`. */
    signal fileSelected(url fileUrl)
    signal cancelled()

    property bool _answered: false

    /** Reads what the system has installed, leaving out what the asking list holds. */
    function readApplications() {
        const excluded = excludedIds || []
        applications = VxContext.installedApplications()
            .filter(application => excluded.indexOf(VxContext.appUrlId(application.url)) < 0)
    }
    function choose(application) {
        _answered = true
        fileSelected(application.url)
        closeWindow()
    }

    titleText: qsTr("Select an application")
    width: 320
    modality: Qt.ApplicationModal
    // Read once the window shows: filled before, its list would be laid out in no room.
    onOpening: {
        _answered = false
        Qt.callLater(readApplications)
    }
    onVisibleChanged: {
        if (visible) {
            _answered = false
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
            // With nothing to offer the list says so.
            header: VxText {
                objectName: "noApplicationText"
                width: ListView.view ? ListView.view.width : 0
                height: visible ? 120 : 0
                visible: root.applications.length === 0
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignBottom
                wrapMode: Text.WordWrap
                color: VxStyle.controlPalette.textSecondary
                text: qsTr("There are no applications to choose from.")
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
