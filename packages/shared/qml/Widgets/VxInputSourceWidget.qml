import QtQuick
import QtQuick.Layouts
import Vistrel
import Vistrel.Controls
import Vistrel.Style
import Vistrel.Widgets

// The input tile: which of the monitor's inputs it shows as its main picture, and a
// drop-down that switches it. Inputs are named by the schema's input names and shown
// through the package's translator.
VxWidget {
    id: root

    /** The monitor's input-source module; null when the model has none. */
    readonly property var inputSource: monitor?.inputSource ?? null
    readonly property var inputSourceList: inputSource ? inputSource.inputSourceList : []
    /** Where the current input sits in the list; -1 (nothing selected) for an unlisted name. */
    readonly property int currentIndex: inputSource ? inputSourceList.indexOf(inputSource.currentMainInputSource) : -1

    text: qsTr("Input source")
    targetWidth: 308
    targetHeight: 48

    bindings: [
        Binding {
            target: root.inputSource
            when: root.inputSource !== null
            property: "syncEnable"
            value: root.isCurrentModel && root.mainWindowVisible
        }
    ]

    RowLayout {
        anchors.fill: parent
        spacing: 4

        VxTextMarquee {
            objectName: "inputLabel"
            Layout.leftMargin: 12
            Layout.preferredWidth: 68
            Layout.preferredHeight: 20
            horizontalAlignment: Text.AlignLeft
            text: qsTr("Input")
        }

        Item { Layout.fillWidth: true }

        VxComboBox {
            objectName: "inputCombo"
            Layout.rightMargin: 28
            Layout.preferredWidth: 196
            Layout.preferredHeight: 24
            model: root.inputSourceList
            displayTextFunction: (text) => root.translator ? root.translator.inputSource(text) : text
            currentIndex: root.currentIndex
            onActivated: (index) => {
                if (root.inputSource && index >= 0 && index < root.inputSourceList.length)
                    root.inputSource.currentMainInputSource = root.inputSourceList[index]
            }
        }
    }
}
