import QtQuick
import QtQuick.Layouts
import Vistrel
import Vistrel.Controls
import Vistrel.Style
import Vistrel.Widgets

// The KVM tile and its page, shared by the full and the basic smart-KVM widget: the upstream
// port as a drop-down in the tile and as radio buttons on the page, the smart-KVM switch, its
// picture and status, this computer's place on the split screen and the description. The two
// widgets say what their kind's module reads and does; the layout, the port list and the
// location choices are the same for both.
VxWidget {
    id: root

    // ---- Set by the widget of each kind
    /** The kind's smart-KVM module (null when the model has none). */
    property var smartKvmModule: null
    /** The model offers this kind of smart KVM. */
    property bool kvmSupported: false
    /** Smart KVM of this kind is on. */
    property bool kvmOn: false
    /** What the tile says in place of the port drop-down while smart KVM is on. */
    property string enabledText
    property real enabledTextLeftMargin: 0
    /** The page's switch label and what the switch shows (it never flips by itself). */
    property string switchLabel
    property bool switchShown: false
    /** The page's port choice takes clicks; disabled it is dimmed. */
    property bool portsEnabled: true
    property url statusImage
    /** The status line under the picture; empty hides it. */
    property string statusText
    property bool locationShown: true
    property bool locationEnabled: true
    property string descriptionText
    property string pbpPromptText
    /** The page's smart-KVM block (switch to description) shows. */
    property bool kvmBlockShown: true
    /** The module keeps polling the monitor while the main window is hidden. */
    property bool pollsWhileHidden: false

    /** The user clicked the page's smart-KVM switch. */
    signal switchClicked()
    /** The user agreed to the PBP layout that smart KVM needs. */
    signal pbpConfirmed()

    // ---- The monitor's modules (null while absent)
    readonly property var kvmSwitch: monitor?.kvmSwitch ?? null
    readonly property var pipPbp: monitor?.pipPbp ?? null
    readonly property var autoPivot: monitor?.autoPivot ?? null
    /** PiP/PbP is on in a picture-by-picture layout: smart KVM can work as it is. */
    readonly property bool pbpShown: pipPbp !== null && pipPbp.state === true && pipPbp.isPbpMode === true
    /** Without a pivot module the screen counts as landscape. */
    readonly property bool landscape: autoPivot === null || autoPivot.isLandscape !== false
    readonly property int currentPort: kvmSwitch ? kvmSwitch.kvmSwitch : -1

    /** The model's upstream ports, in this order, as far as its KVM switch offers them. */
    readonly property var portList: {
        const offered = kvmSwitch ? kvmSwitch.kvmSwitchList : []
        const all = [{ text: qsTr("Auto Switch"), mode: VxKvmSwitch.Auto },
                     { text: qsTr("USB-C Upstream"), mode: VxKvmSwitch.TypeC },
                     { text: qsTr("USB-B Upstream"), mode: VxKvmSwitch.TypeB },
                     { text: qsTr("TBT Upstream"), mode: VxKvmSwitch.TBT }]
        return all.filter(port => offered.indexOf(port.mode) >= 0)
    }
    /** The entry of the current port; -1 (nothing chosen) for a port the list lacks. */
    readonly property int currentPortIndex: portList.findIndex(port => port.mode === currentPort)
    /** The places of this computer's picture for the screen's orientation. */
    readonly property var locationList: landscape
                                        ? [{ text: qsTr("Left"), location: VxKvm.LeftLocation },
                                           { text: qsTr("Right"), location: VxKvm.RightLocation }]
                                        : [{ text: qsTr("Top"), location: VxKvm.TopLocation },
                                           { text: qsTr("Bottom"), location: VxKvm.BottomLocation }]
    readonly property int currentLocation: smartKvmModule ? smartKvmModule.deviceLocation : -1

    /** The model has upstream ports to switch between: without any the tile is shown as not offered. */
    readonly property bool portsOffered: portList.length > 0

    text: qsTr("KVM")
    targetWidth: 308
    targetHeight: 48
    functionSupported: kvmSupported && portsOffered

    bindings: [
        Binding {
            target: root.kvmSwitch
            when: root.kvmSwitch !== null
            property: "syncEnable"
            value: root.isCurrentModel && root.mainWindowVisible
        },
        Binding {
            target: root.smartKvmModule
            when: root.smartKvmModule !== null
            property: "syncEnable"
            value: root.isCurrentModel && (root.pollsWhileHidden || root.mainWindowVisible)
        }
    ]

    function packageImage(name) {
        return VxContext.resolvedResourceUrl("qrc:/images/packages/" + name, root, VxStyle.colorScheme)
    }
    function choosePort(mode) {
        if (kvmSwitch && mode !== currentPort)
            kvmSwitch.kvmSwitch = mode
    }
    function chooseLocation(location) {
        if (smartKvmModule && location !== currentLocation)
            smartKvmModule.deviceLocation = location
    }
    /** Asks whether to switch to a PBP layout for smart KVM. */
    function openPbpPrompt() {
        pbpPrompt.openFor()
    }

    onClicked: if (portsOffered) openPage()

    VxPopupLoader {
        id: pbpPrompt
        objectName: "pbpPrompt"
        VxSelectionWindow {
            objectName: "pbpPromptWindow"
            currentTitle: qsTr("Do you want to switch to PBP Mode?")
            currentText: root.pbpPromptText
            onConfirmed: root.pbpConfirmed()
        }
    }

    RowLayout {
        anchors.fill: parent
        spacing: 4

        VxFitText {
            objectName: "kvmTitle"
            Layout.leftMargin: 12
            Layout.preferredWidth: 68
            Layout.preferredHeight: 28
            text: root.text
            color: root.portsOffered ? root.controlPalette.textDefault : root.controlPalette.textDisabled
        }
        VxComboBox {
            objectName: "portCombo"
            visible: !root.kvmOn
            enabled: root.portsOffered
            Layout.preferredWidth: 196
            Layout.preferredHeight: 24
            model: root.portList
            textRole: "text"
            valueRole: "mode"
            currentIndex: root.currentPortIndex
            onActivated: (index) => {
                if (index >= 0 && index < root.portList.length)
                    root.choosePort(root.portList[index].mode)
            }
        }
        VxFitText {
            objectName: "enabledText"
            visible: root.kvmOn
            Layout.leftMargin: root.enabledTextLeftMargin
            Layout.preferredWidth: 196 - root.enabledTextLeftMargin
            Layout.preferredHeight: 32
            text: root.enabledText
        }
        Item { Layout.fillWidth: true }
        Image {
            objectName: "pageArrow"
            Layout.rightMargin: 8
            Layout.preferredWidth: 8
            Layout.preferredHeight: 20
            visible: root.hovered && root.portsOffered
            source: VxContext.resolvedResourceUrl("qrc:/images/shared/8_right_normal.svg", root, VxStyle.colorScheme)
        }
    }

    page: Component {
        VxPage {
            objectName: "kvmPage"
            leftPadding: 16
            rightPadding: 16
            topPadding: 18
            bottomPadding: 18

            ColumnLayout {
                width: 270
                spacing: 0

                PageTitle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 20
                    text: root.text
                }
                VxSeparator { Layout.fillWidth: true; Layout.topMargin: 10.5 }

                VxFlowView {
                    objectName: "portChoices"
                    Layout.fillWidth: true
                    Layout.topMargin: 9.5
                    spacing: 20
                    enabled: root.portsEnabled
                    opacity: enabled ? 1 : 0.5
                    model: root.portList
                    delegate: VxRadioDelegate {
                        required property var modelData
                        objectName: "portChoice"
                        readonly property int mode: modelData.mode
                        // As wide as its text, so that two ports share a row.
                        width: leftPadding + implicitContentWidth + rightPadding
                        text: modelData.text
                        // The check follows the module, so a refused choice springs back.
                        checkable: false
                        checked: root.currentPort === modelData.mode
                        onClicked: root.choosePort(modelData.mode)
                    }
                }

                ColumnLayout {
                    objectName: "kvmBlock"
                    visible: root.kvmBlockShown
                    Layout.fillWidth: true
                    spacing: 0

                    VxSeparator { Layout.fillWidth: true; Layout.topMargin: 10.5 }
                    RowLayout {
                        Layout.fillWidth: true
                        Layout.topMargin: 9.5
                        VxText {
                            Layout.fillWidth: true
                            text: root.switchLabel
                        }
                        VxSwitch {
                            objectName: "kvmSwitch"
                            // Turning on may first ask a question: the switch shows the state, never the click.
                            checkable: false
                            checked: root.switchShown
                            onClicked: root.switchClicked()
                        }
                    }
                    Image {
                        objectName: "statusImage"
                        Layout.alignment: Qt.AlignHCenter
                        Layout.topMargin: 12
                        Layout.preferredWidth: 126
                        Layout.preferredHeight: 45
                        sourceSize: Qt.size(252, 90)
                        source: root.statusImage
                    }
                    VxStatusText {
                        objectName: "statusLine"
                        shown: text.length > 0
                        Layout.alignment: Qt.AlignHCenter
                        Layout.topMargin: 6
                        text: root.statusText
                    }
                    ColumnLayout {
                        objectName: "locationArea"
                        visible: root.locationShown
                        Layout.fillWidth: true
                        Layout.topMargin: 12
                        spacing: 6
                        VxText {
                            text: qsTr("Current Device Location")
                        }
                        Row {
                            objectName: "locationChoices"
                            spacing: 20
                            enabled: root.locationEnabled
                            opacity: enabled ? 1 : 0.5
                            Repeater {
                                model: root.locationList
                                VxRadioDelegate {
                                    required property var modelData
                                    objectName: "locationChoice"
                                    readonly property int location: modelData.location
                                    width: leftPadding + implicitContentWidth + rightPadding
                                    text: modelData.text
                                    checkable: false
                                    checked: root.currentLocation === modelData.location
                                    onClicked: root.chooseLocation(modelData.location)
                                }
                            }
                        }
                    }
                    VxText {
                        objectName: "description"
                        Layout.fillWidth: true
                        Layout.topMargin: 12
                        wrapMode: Text.Wrap
                        typography: VxText.Caption1Regular
                        color: root.controlPalette.textSecondary
                        text: root.descriptionText
                    }
                }
            }
        }
    }
}
