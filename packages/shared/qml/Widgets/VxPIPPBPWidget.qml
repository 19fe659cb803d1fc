import QtQuick
import QtQuick.Layouts
import Vistrel
import Vistrel.Controls
import Vistrel.Style
import Vistrel.Widgets

// The picture-in-picture and picture-by-picture tile: the button shows the current layout
// and turns the function on and off; the page chooses the layout, every window's input, the
// PiP window's size and corner, the PbP audio source, and swaps the windows.
VxAdvancedWidget {
    id: root

    /** The monitor's PiP/PbP module; null when the model has none. */
    readonly property var pipPbp: monitor?.pipPbp ?? null
    /** The monitor's input-source module (every selector's choices); null when absent. */
    readonly property var inputSource: monitor?.inputSource ?? null
    readonly property var inputSourceList: inputSource ? inputSource.inputSourceList : []
    readonly property var smartKvm: monitor?.smartKvm ?? null
    readonly property var smartKvmBasic: monitor?.smartKvmBasic ?? null
    /** Turning the function off would also end a smart KVM that needs it: ask first. */
    readonly property bool smartKvmWarning: pipPbp !== null && pipPbp.state === true
                                            && ((smartKvm !== null && smartKvm.state === true)
                                                || (smartKvmBasic !== null && smartKvmBasic.basicState === true))
    readonly property bool pipOffered: pipPbp !== null && pipPbp.pipEnable
    readonly property bool pbpOffered: pipPbp !== null && pipPbp.atLeastOnePbpEnable
    readonly property int mode: pipPbp ? pipPbp.mode : 0
    readonly property string imageStr: {
        switch (mode) {
        case VxPipPbp.PIP: return "pip_RT"
        case VxPipPbp.PBP: return "pbp_a"
        case VxPipPbp.PBP2_1:
        case VxPipPbp.PBP5_9: return "pbp_c"
        case VxPipPbp.PBP4: return "pbp_b"
        case VxPipPbp.PBP3_1: return "pbp_d"
        default: return "pip_RT"
        }
    }
    /** The offered layouts in the page's order, each with its icon. */
    readonly property var modeList: {
        const list = []
        if (!pipPbp)
            return list
        if (pipPbp.pipEnable)
            list.push({ mode: VxPipPbp.PIP, icon: "ico48_pip" })
        if (pipPbp.pbpEnable)
            list.push({ mode: VxPipPbp.PBP, icon: "ico48_pbp_a" })
        if (pipPbp.pbp4Enable)
            list.push({ mode: VxPipPbp.PBP4, icon: "ico48_pbp_c" })
        if (pipPbp.pbp5_9Enable)
            list.push({ mode: VxPipPbp.PBP5_9, icon: "ico48_pbp_b" })
        if (pipPbp.pbp2_1Enable)
            list.push({ mode: VxPipPbp.PBP2_1, icon: "ico48_pbp_b" })
        if (pipPbp.pbp3_1Enable)
            list.push({ mode: VxPipPbp.PBP3_1, icon: "ico48_pbp_d" })
        return list
    }

    text: pipOffered && pbpOffered ? qsTr("PIP / PBP")
                                   : pipOffered ? qsTr("PIP")
                                                : pbpOffered ? qsTr("PBP") : qsTr("PIP / PBP")
    functionSupported: pipOffered || pbpOffered
    active: functionSupported && pipPbp.state === true
    widgetImage: VxImageSource {
        normal: root.packageImage("btn_" + root.imageStr + ".svg")
        checked: root.packageImage("btn_" + root.imageStr + "_active.svg")
    }
    popupWindow: smartKvmWarning ? smartKvmPopup : null

    bindings: [
        Binding {
            target: root.pipPbp
            when: root.pipPbp !== null
            property: "syncEnable"
            value: root.isCurrentModel && root.mainWindowVisible
        }
    ]

    function packageImage(name) {
        return VxContext.resolvedResourceUrl("qrc:/images/packages/" + name, root, VxStyle.colorScheme)
    }

    function setActive(state) {
        if (!pipPbp)
            return
        pipPbp.state = state
        VxContext.checkToUpdateMonitorList()
    }

    // A layout or input change can cut the monitor's DDC/CI link: the host looks for it again.
    function checkMonitorList() {
        if (pipPbp && pipPbp.state)
            VxContext.checkToUpdateMonitorList()
    }

    function inputText(name) {
        return translator ? translator.inputSource(name) : name
    }

    VxPopupLoader {
        id: smartKvmPopup
        VxSelectionWindow {
            objectName: "smartKvmWarningWindow"
            readonly property string kvmName: root.smartKvm !== null && root.smartKvm.state === true
                                              ? qsTr("Smart KVM") : qsTr("Smart KVM Basic")
            currentTitle: qsTr("Do you want to turn off PBP Mode and %1?").arg(kvmName)
            currentText: qsTr("%1 only works in PBP mode. If you choose to turn off PBP mode, %1 will be disabled as well.").arg(kvmName)
            onConfirmed: {
                if (root.pipPbp)
                    root.pipPbp.state = false
                VxContext.checkToUpdateMonitorList()
            }
        }
    }

    // One window's row: its picture, an optional label and the input selector. Inline
    // components see no ids of this file: everything comes in through properties.
    component InputRow: RowLayout {
        id: row
        property url imageUrl
        property string label
        /** The input names to choose from, and how each is shown. */
        property var choices: []
        property var displayText: function(name) { return name }
        property string current
        /** Called with the chosen input name. */
        property var choose: function(name) {}

        spacing: 0
        Image {
            Layout.leftMargin: 16
            Layout.preferredWidth: 42
            Layout.preferredHeight: 42
            sourceSize: Qt.size(84, 84)
            source: row.imageUrl
        }
        // The row asks the page for its English width only, so a longer translation never widens the
        // page: the label takes the room before the combo box, the combo box gives up to 40 pixels of
        // its own, and the label wraps and shrinks past that.
        Layout.preferredWidth: 16 + 42 + 16 + 38 + 6 + 150 + 12
        VxFitText {
            id: inputLabel
            objectName: "inputLabel"
            visible: text.length > 0
            Layout.leftMargin: 16
            // Clear of the combo box however long the translation.
            Layout.rightMargin: 6
            Layout.minimumWidth: 38
            Layout.preferredWidth: Math.max(38, Math.ceil(implicitWidth))
            Layout.fillWidth: true
            Layout.preferredHeight: 15
            text: row.label
        }
        Item { visible: !inputLabel.visible; Layout.fillWidth: true }
        VxComboBox {
            objectName: "inputCombo"
            Layout.rightMargin: 12
            Layout.preferredHeight: 24
            // Filling, so the layout may take it below 150 (a fixed item would keep 150).
            Layout.fillWidth: true
            Layout.minimumWidth: 110
            Layout.preferredWidth: 150
            Layout.maximumWidth: 150
            model: row.choices
            displayTextFunction: (text) => row.displayText(text)
            currentIndex: row.choices.indexOf(row.current)
            onActivated: (index) => {
                if (index >= 0 && index < row.choices.length)
                    row.choose(row.choices[index])
            }
        }
    }

    page: Component {
        VxPage {
            objectName: "pipPbpPage"
            leftPadding: 16
            rightPadding: 16
            topPadding: 18
            bottomPadding: 10

            Component.onCompleted: if (root.pipPbp) root.pipPbp.takePropertySnapshot()
            Component.onDestruction: if (root.pipPbp) root.pipPbp.fireUpdateSettingEvent()

            ColumnLayout {
                width: root.mode === VxPipPbp.PBP4 ? 372 : 296
                spacing: 0

                RowLayout {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 20
                    Layout.bottomMargin: 10.5
                    PageTitle {
                        Layout.fillWidth: true
                        text: root.text
                    }
                    VxSwitch {
                        objectName: "pipPbpSwitch"
                        checked: root.active
                        checkable: !root.smartKvmWarning
                        onToggled: root.setActive(checked)
                        onClicked: if (root.popupWindow) root.openPopupWindow()
                    }
                }

                VxSeparator { Layout.fillWidth: true }

                Row {
                    objectName: "modeButtons"
                    Layout.topMargin: 9.5
                    spacing: 16
                    Repeater {
                        model: root.modeList
                        VxRadioDelegate {
                            required property var modelData
                            objectName: "modeButton"
                            readonly property int mode: modelData.mode
                            width: 62
                            height: 48
                            imageSize: Qt.size(62, 48)
                            checked: root.mode === modelData.mode
                            imageSource: VxImageSource {
                                normal: root.packageImage(modelData.icon + ".svg")
                                checked: root.packageImage(modelData.icon + "_active.svg")
                            }
                            onClicked: {
                                root.pipPbp.mode = modelData.mode
                                root.checkMonitorList()
                            }
                        }
                    }
                }

                VxSeparator { Layout.fillWidth: true; Layout.topMargin: 10.5 }

                Loader {
                    objectName: "windowArea"
                    Layout.fillWidth: true
                    Layout.topMargin: 9.5
                    active: root.active
                    visible: active
                    sourceComponent: {
                        switch (root.mode) {
                        case VxPipPbp.PBP4: return pbp4Area
                        case VxPipPbp.PBP: case VxPipPbp.PBP5_9: case VxPipPbp.PBP3_1: case VxPipPbp.PBP2_1:
                            return twoWindowArea
                        default: return pipArea
                        }
                    }
                }

                ColumnLayout {
                    objectName: "audioArea"
                    visible: root.pipPbp !== null && root.pipPbp.state && root.pipPbp.isPbpMode
                             && root.pipPbp.pbpAudioSourceEnable
                    Layout.topMargin: 12.5
                    Layout.leftMargin: 14
                    spacing: 0
                    VxText {
                        text: qsTr("Audio Source")
                        opacity: root.active ? 1 : 0.3
                    }
                    RowLayout {
                        Layout.topMargin: 12.5
                        Layout.bottomMargin: 9.5
                        VxRadioDelegate {
                            objectName: "audioLeft"
                            Layout.preferredHeight: 20
                            text: qsTr("Left")
                            checked: root.pipPbp !== null && root.pipPbp.pbpAudioSource === VxPipPbp.AudioSourceMainWindow
                            onClicked: root.pipPbp.pbpAudioSource = VxPipPbp.AudioSourceMainWindow
                        }
                        VxRadioDelegate {
                            objectName: "audioRight"
                            Layout.preferredHeight: 20
                            text: qsTr("Right")
                            checked: root.pipPbp !== null && root.pipPbp.pbpAudioSource === VxPipPbp.AudioSourceSubWindow
                            onClicked: root.pipPbp.pbpAudioSource = VxPipPbp.AudioSourceSubWindow
                        }
                    }
                }

                ColumnLayout {
                    objectName: "swapArea"
                    visible: root.active && root.pipPbp.swapPipPbpEnable
                    Layout.fillWidth: true
                    spacing: 0
                    VxSeparator { Layout.fillWidth: true; Layout.topMargin: 10.5 }
                    VxTextButton {
                        objectName: "swapButton"
                        Layout.alignment: Qt.AlignRight
                        Layout.topMargin: 9.5
                        text: qsTr("Swap")
                        onClicked: {
                            root.pipPbp.swapPipPbp()
                            root.checkMonitorList()
                        }
                    }
                }
            }
        }
    }

    Component {
        id: pipArea
        ColumnLayout {
            id: pipColumn
            objectName: "pipArea"
            spacing: 6
            InputRow {
                choices: root.inputSourceList
                displayText: root.inputText
                Layout.fillWidth: true
                Layout.preferredHeight: 42
                Layout.rightMargin: 19
                imageUrl: root.packageImage("ico48_pip-main.svg")
                label: qsTr("Main:")
                current: root.inputSource ? root.inputSource.currentMainInputSource : ""
                choose: function(name) { root.inputSource.currentMainInputSource = name }
            }
            InputRow {
                choices: root.inputSourceList
                displayText: root.inputText
                Layout.fillWidth: true
                Layout.preferredHeight: 42
                Layout.rightMargin: 19
                imageUrl: root.packageImage("ico48_pip-sub.svg")
                label: qsTr("Sub:")
                current: root.pipPbp.pipSource
                choose: function(name) {
                    root.pipPbp.pipSource = name
                    root.checkMonitorList()
                }
            }
            VxSeparator { Layout.fillWidth: true }
            VxText { text: qsTr("Sub size") }
            Row {
                spacing: 0
                Repeater {
                    model: [{ size: VxPipPbp.PIPSmall, text: qsTr("Small") },
                            { size: VxPipPbp.PIPMedium, text: qsTr("Medium") },
                            { size: VxPipPbp.PIPLarge, text: qsTr("Large") }]
                    VxRadioDelegate {
                        required property var modelData
                        objectName: "sizeButton"
                        // 69 wide, or as wide as a longer caption needs (with a gap to the next dot) while three
                        // still fit the page.
                        width: Math.min(Math.max(69, Math.ceil(implicitContentWidth + leftPadding + rightPadding) + 8),
                                        Math.floor(pipColumn.width / 3))
                        text: modelData.text
                        checked: root.pipPbp.pipSize === modelData.size
                        onClicked: root.pipPbp.pipSize = modelData.size
                    }
                }
            }
            VxSeparator { Layout.fillWidth: true }
            VxText { text: qsTr("Sub position") }
            Row {
                spacing: 3
                Repeater {
                    model: [{ position: VxPipPbp.PIPUpperRight, icon: "ico48_pip_rt" },
                            { position: VxPipPbp.PIPUpperLeft, icon: "ico48_pip_lt" },
                            { position: VxPipPbp.PIPLowerRight, icon: "ico48_pip_rb" },
                            { position: VxPipPbp.PIPLowerLeft, icon: "ico48_pip_lb" }]
                    VxRadioDelegate {
                        required property var modelData
                        objectName: "positionButton"
                        width: 62
                        imageSize: Qt.size(62, 48)
                        checked: root.pipPbp.pipPosition === modelData.position
                        imageSource: VxImageSource {
                            normal: root.packageImage(modelData.icon + ".svg")
                            checked: root.packageImage(modelData.icon + "_active.svg")
                        }
                        onClicked: root.pipPbp.pipPosition = modelData.position
                    }
                }
            }
        }
    }

    Component {
        id: twoWindowArea
        ColumnLayout {
            objectName: "twoWindowArea"
            spacing: 6
            // Per layout: the pictures and labels of the left and right window, and the right window's field.
            readonly property var layout: {
                switch (root.mode) {
                case VxPipPbp.PBP5_9:
                    return { left: "ico48_pbp_b-l.svg", right: "ico48_pbp_b-r.svg", leftLabel: qsTr("16 : 9"),
                             rightLabel: qsTr("9 : 5"), field: "pbp5_9Source" }
                case VxPipPbp.PBP3_1:
                    return { left: "ico48_pbp_d-l.svg", right: "ico48_pbp_d-s.svg", leftLabel: qsTr("Left:"),
                             rightLabel: qsTr("Right:"), field: "pbp3_1Source" }
                case VxPipPbp.PBP2_1:
                    return { left: "ico48_pbp_b-l.svg", right: "ico48_pbp_b-r.svg", leftLabel: qsTr("Left:"),
                             rightLabel: qsTr("Right:"), field: "pbp2_1Source" }
                default:
                    return { left: "ico48_pbp_a-left.svg", right: "ico48_pbp_a-right.svg", leftLabel: qsTr("Main:"),
                             rightLabel: qsTr("Sub:"), field: "pbpSource" }
                }
            }
            InputRow {
                choices: root.inputSourceList
                displayText: root.inputText
                Layout.fillWidth: true
                Layout.preferredHeight: 48
                imageUrl: root.packageImage(parent.layout.left)
                label: parent.layout.leftLabel
                current: root.inputSource ? root.inputSource.currentMainInputSource : ""
                choose: function(name) { root.inputSource.currentMainInputSource = name }
            }
            InputRow {
                choices: root.inputSourceList
                displayText: root.inputText
                id: rightRow
                Layout.fillWidth: true
                Layout.preferredHeight: 48
                readonly property string field: parent.layout.field
                imageUrl: root.packageImage(parent.layout.right)
                label: parent.layout.rightLabel
                current: root.pipPbp[field]
                choose: function(name) {
                    root.pipPbp[rightRow.field] = name
                    root.checkMonitorList()
                }
            }
        }
    }

    Component {
        id: pbp4Area
        GridLayout {
            objectName: "pbp4Area"
            columns: 2
            rowSpacing: 6
            columnSpacing: 6
            InputRow {
                choices: root.inputSourceList
                displayText: root.inputText
                Layout.preferredWidth: 202
                Layout.preferredHeight: 48
                imageUrl: root.packageImage("ico48_pbp_c-LT.svg")
                current: root.inputSource ? root.inputSource.currentMainInputSource : ""
                choose: function(name) { root.inputSource.currentMainInputSource = name }
            }
            Repeater {
                model: [{ window: VxPipPbp.WindowSelectPBP2, index: 0, image: "ico48_pbp_c-RT.svg" },
                        { window: VxPipPbp.WindowSelectPBP3, index: 1, image: "ico48_pbp_c-LB.svg" },
                        { window: VxPipPbp.WindowSelectPBP4, index: 2, image: "ico48_pbp_c-RB.svg" }]
                InputRow {
                    choices: root.inputSourceList
                    displayText: root.inputText
                    required property var modelData
                    objectName: "pbp4Cell"
                    Layout.preferredWidth: 202
                    Layout.preferredHeight: 48
                    imageUrl: root.packageImage(modelData.image)
                    current: root.pipPbp.pbp4SourceList[modelData.index] ?? ""
                    choose: function(name) { root.pipPbp.setPbp4Source(modelData.window, name) }
                }
            }
        }
    }
}
