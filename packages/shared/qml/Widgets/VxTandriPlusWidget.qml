import QtQuick
import QtQuick.Layouts
import Vistrel
import Vistrel.Controls
import Vistrel.Style
import Vistrel.Widgets

// The Tandri Plus tile: two colour modes at once, on the two halves of a single input or on the
// main and sub window of picture-in-picture and picture-by-picture.
VxBasicWidget {
    id: root

    /** The monitor's Tandri module; null when the model has none. */
    readonly property var tandri: monitor?.tandri ?? null
    /** The picture-in-picture and picture-by-picture module; null when absent (single input then). */
    readonly property var pipPbp: monitor?.pipPbp ?? null
    readonly property bool singleInput: pipPbp === null || pipPbp.state !== true
    readonly property int layoutMode: singleInput ? 0 : pipPbp.mode
    readonly property bool pipLayout: layoutMode === VxPipPbp.PIP
    readonly property var colorModes: monitor && monitor.colorModeList ? monitor.colorModeList.filter(node => node) : []
    readonly property var tandriModes: colorModes.filter(node => node.tandriEnable === VxVCPNode.FunctionOn)
    property bool leftListOpen: false
    property bool rightListOpen: false
    /** The three pictures (left list open, right list open, neither) of the layout; none for some layouts. */
    readonly property var pictures: {
        if (singleInput)
            return [7, 6, 5]
        switch (layoutMode) {
        case VxPipPbp.PBP: return [10, 9, 8]
        case VxPipPbp.PBP2_1:
        case VxPipPbp.PBP3_1: return [13, 12, 11]
        case VxPipPbp.PIP:
            switch (pipPbp.pipPosition) {
            case VxPipPbp.PIPUpperLeft: return [15, 16, 14]
            case VxPipPbp.PIPLowerLeft: return [18, 19, 17]
            case VxPipPbp.PIPUpperRight: return [21, 22, 20]
            case VxPipPbp.PIPLowerRight: return [24, 25, 23]
            }
            return []
        default: return [] // four windows and 5:9 have no picture
        }
    }
    readonly property string pictureName: {
        if (pictures.length === 0)
            return ""
        const number = leftListOpen ? pictures[0] : rightListOpen ? pictures[1] : pictures[2]
        return "ico96_tnd_" + (number < 10 ? "0" : "") + number + ".svg"
    }

    text: qsTr("Tandri Plus")
    functionSupported: tandri !== null && tandri.dualModePlusEnable
    active: functionSupported && tandri.state === true
    widgetImage: VxImageSource {
        normal: root.packageImage("btn_tandriplus.svg")
        checked: root.packageImage("btn_tandriplus_active.svg")
    }

    bindings: [
        Binding {
            target: root.tandri
            when: root.tandri !== null
            property: "syncEnable"
            value: root.isCurrentModel && root.mainWindowVisible
        }
    ]

    function packageImage(name) {
        return VxContext.resolvedResourceUrl("qrc:/images/packages/" + name, root, VxStyle.colorScheme)
    }

    function setActive(state) {
        if (tandri)
            tandri.state = state
    }

    function leftSelectable(node) {
        if (!node)
            return false
        if (node.isVivanta === true || node.isHdrDynamic === true)
            return true
        const current = monitor ? monitor.colorMode : null
        return current === null || node.isHdr === current.isHdr
    }

    // Single input follows the monitor's mode; with two inputs the right mode keeps its own HDR kind.
    function rightSelectable(node) {
        if (!node)
            return false
        const reference = singleInput ? (monitor ? monitor.colorMode : null) : (tandri ? tandri.currentDualMode : null)
        return reference === null || node.isHdr === reference.isHdr
    }

    page: Component {
        VxPage {
            objectName: "tandriPlusPage"
            leftPadding: 16
            rightPadding: 16
            topPadding: 18
            bottomPadding: 8

            ColumnLayout {
                width: 377
                spacing: 0

                RowLayout {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 20
                    Layout.bottomMargin: 10.5
                    PageTitle {
                        Layout.fillWidth: true
                        text: qsTr("Tandri Plus")
                    }
                    VxSwitch {
                        objectName: "tandriSwitch"
                        checked: root.active
                        onToggled: root.setActive(checked)
                    }
                }
                VxSeparator { Layout.fillWidth: true }
                RowLayout {
                    objectName: "tandriRow"
                    Layout.topMargin: 9.5
                    Layout.preferredHeight: 97
                    spacing: 10
                    enabled: root.active

                    ColumnLayout {
                        VxText {
                            objectName: "leftLabel"
                            Layout.preferredWidth: 128
                            Layout.preferredHeight: 13
                            leftPadding: 6
                            text: qsTr("%1: ").arg(root.pipLayout ? qsTr("Main") : qsTr("Left"))
                        }
                        TandriModeCombo {
                            id: leftCombo
                            objectName: "leftModes"
                            Layout.preferredWidth: 128
                            Layout.preferredHeight: 24
                            nodes: root.colorModes
                            current: root.monitor ? root.monitor.colorMode : null
                            nameText: (name) => root.translator ? root.translator.colorMode(name) : name
                            selectable: root.leftSelectable
                            choose: function(node) { root.monitor.colorMode = node }
                            Connections {
                                target: leftCombo.popup
                                function onVisibleChanged() { root.leftListOpen = leftCombo.popup.visible }
                            }
                        }
                    }
                    Item {
                        Layout.preferredWidth: 96
                        Layout.preferredHeight: 96
                        Rectangle {
                            x: 14
                            y: 23
                            width: 68
                            height: 43
                            radius: 2
                            visible: root.leftListOpen || root.rightListOpen
                            color: root.themePalette.seriesPrimary
                        }
                        Image {
                            objectName: "tandriPicture"
                            anchors.fill: parent
                            visible: root.pictureName !== ""
                            sourceSize: Qt.size(192, 192)
                            source: root.pictureName !== "" ? root.packageImage(root.pictureName) : ""
                        }
                    }
                    ColumnLayout {
                        VxText {
                            objectName: "rightLabel"
                            Layout.preferredWidth: 128
                            Layout.preferredHeight: 13
                            leftPadding: 6
                            text: qsTr("%1: ").arg(root.pipLayout ? qsTr("Sub") : qsTr("Right"))
                        }
                        TandriModeCombo {
                            id: rightCombo
                            objectName: "rightModes"
                            Layout.preferredWidth: 128
                            Layout.preferredHeight: 27
                            nodes: root.tandriModes
                            current: root.tandri ? root.tandri.currentDualMode : null
                            nameText: (name) => root.translator ? root.translator.tandriMode(name) : name
                            selectable: root.rightSelectable
                            choose: function(node) { root.tandri.currentDualMode = node }
                            Connections {
                                target: rightCombo.popup
                                function onVisibleChanged() { root.rightListOpen = rightCombo.popup.visible }
                            }
                        }
                    }
                }
            }
        }
    }
}
