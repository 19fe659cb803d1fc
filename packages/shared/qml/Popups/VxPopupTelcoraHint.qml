import QtQuick
import Vistrel.Controls
import Vistrel.Style

// Explains why Telcora stands still while the calibration application runs, and how to keep
// its calibrated profile afterwards. The brightness page opens it next to the main window.
VxWindow {
    id: root

    readonly property var entries: [
        { title: qsTr("Regarding Telcora Control"),
          description: qsTr("You have opened Prismelo calibration software. To maintain color consistency, Telcora is controlled by Prismelo, please perform all related actions within this application.") },
        { title: qsTr("Assigning ICC Profile After Prismelo Calibration"),
          description: qsTr("If you wish to use the Prismelo-calibrated ICC profile after closing the Prismelo software, please add the ICC profile to the list and assign it. Alternatively, you can choose to keep Prismelo open.") }
    ]

    showCloseButton: true
    padding: 0

    Column {
        spacing: 9.5
        leftPadding: 48
        rightPadding: 48
        topPadding: 24

        VxText {
            objectName: "hintTitle"
            width: 320
            text: qsTr("Controlled by Prismelo")
            typography: VxText.Title2Emphasized
            color: VxStyle.controlPalette.textDefault
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
        }
        ListView {
            objectName: "hintList"
            width: 320
            height: contentHeight + 16
            spacing: 9.5
            interactive: false
            model: root.entries
            delegate: Column {
                id: entry
                required property var modelData
                required property int index
                width: 320
                spacing: 6

                VxText {
                    width: parent.width
                    text: entry.modelData.title
                    typography: VxText.Body1Emphasized
                    color: VxStyle.controlPalette.textDefault
                    wrapMode: Text.Wrap
                }
                VxText {
                    width: parent.width
                    text: entry.modelData.description
                    typography: VxText.Body1Regular
                    color: VxStyle.controlPalette.textDefault
                    wrapMode: Text.Wrap
                }
                Item {
                    width: parent.width
                    height: 10.5
                    visible: entry.index < root.entries.length - 1
                }
                VxSeparator {
                    objectName: "hintSeparator"
                    width: parent.width
                    height: 1
                    visible: entry.index < root.entries.length - 1
                }
            }
        }
    }
}
