import QtQuick
import QtQuick.Layouts
import Vistrel
import Vistrel.Controls
import Vistrel.Style
import ZimbaPackage

// What Auto Scenario does, shown before the user turns it on for the first time. Its opener
// goes on to the browser choice when it closes.
VxWindow {
    id: root

    /** Each scenario with its icon stem, title and what the assistant detects for it. */
    readonly property var scenarioRows: [
        { stem: "work", title: qsTr("Work"),
          text: qsTr("When document processing, work, learning, or general browsing is detected, it automatically switches to eye care mode for a comfortable viewing experience.") },
        { stem: "media", title: qsTr("Movie"),
          text: qsTr("When video playback or streaming platforms are detected, it automatically switches to cinema mode for a more immersive picture and sound experience.") },
        { stem: "game", title: qsTr("Game"),
          text: qsTr("When gaming or cloud gaming platforms are detected, it automatically switches to game mode for an optimized gaming experience.") },
    ]

    width: 360
    closeOnActiveLost: true
    defaultButton: closeButton
    titleText: qsTr("Auto Scenario Feature Description")

    VxText {
        objectName: "descriptionText"
        width: parent.width
        wrapMode: Text.Wrap
        color: VxStyle.controlPalette.textSecondary
        text: qsTr("Detects the currently active applications and browsing content, and automatically switches to the most suitable display and audio mode based on your usage scenario \u2014 so you can enjoy the best experience without any manual adjustments.")
    }
    Repeater {
        objectName: "scenarioRows"
        model: root.scenarioRows
        delegate: RowLayout {
            required property var modelData
            width: parent ? parent.width : 0
            spacing: 12
            Image {
                Layout.preferredWidth: 36
                Layout.preferredHeight: 36
                Layout.alignment: Qt.AlignTop
                sourceSize: Qt.size(36, 36)
                source: VxContext.resolvedResourceUrl("qrc:/images/packages/ico48_" + modelData.stem + "_nor.svg",
                                                      root, VxStyle.colorScheme)
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                VxText {
                    Layout.fillWidth: true
                    typography: VxText.Body2Emphasized
                    text: modelData.title
                }
                VxText {
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    typography: VxText.Caption1Regular
                    color: VxStyle.controlPalette.textSecondary
                    text: modelData.text
                }
            }
        }
    }
    VxTextButton {
        id: closeButton
        objectName: "closeButton"
        width: parent.width
        height: 38
        text: qsTr("Close")
        onClicked: root.closeWindow()
    }
}
