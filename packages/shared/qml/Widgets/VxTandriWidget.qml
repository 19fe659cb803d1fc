import QtQuick
import QtQuick.Layouts
import Vistrel
import Vistrel.Controls
import Vistrel.Style
import Vistrel.Widgets

// The Tandri tile: the screen in two halves, the left in the monitor's colour mode, the right in
// a second, Tandri-capable mode chosen on the page.
VxBasicWidget {
    id: root

    /** The monitor's Tandri module; null when the model has none. */
    readonly property var tandri: monitor?.tandri ?? null
    readonly property var colorModes: monitor && monitor.colorModeList ? monitor.colorModeList.filter(node => node) : []
    readonly property var tandriModes: colorModes.filter(node => node.tandriEnable === VxVCPNode.FunctionOn)
    property bool leftListOpen: false
    property bool rightListOpen: false
    /** The picture between the lists. */
    readonly property string pictureName: leftListOpen ? "ico96_tnd_03.svg"
                                        : rightListOpen ? "ico96_tnd_04.svg"
                                        : (monitor && tandri && monitor.colorMode === tandri.currentDualMode)
                                          ? "ico96_tnd_01.svg" : "ico96_tnd_02.svg"

    text: qsTr("Tandri")
    functionSupported: tandri !== null && tandri.dualModeEnable
    active: functionSupported && tandri.state === true
    widgetImage: VxImageSource {
        normal: root.packageImage("btn_tandri.svg")
        checked: root.packageImage("btn_tandri_active.svg")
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

    /** HDR brand and dynamic-HDR modes always; any other only with the current mode's HDR flag. */
    function selectable(node) {
        if (!node)
            return false
        if (node.isVivanta === true || node.isHdrDynamic === true)
            return true
        const current = monitor ? monitor.colorMode : null
        return current === null || node.isHdr === current.isHdr
    }

    page: Component {
        VxPage {
            objectName: "tandriPage"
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
                        text: qsTr("Tandri")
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
                            Layout.preferredWidth: 128
                            Layout.preferredHeight: 13
                            leftPadding: 6
                            text: qsTr("Left:")
                        }
                        TandriModeCombo {
                            id: leftCombo
                            objectName: "leftModes"
                            Layout.preferredWidth: 128
                            Layout.preferredHeight: 24
                            nodes: root.colorModes
                            current: root.monitor ? root.monitor.colorMode : null
                            nameText: (name) => root.translator ? root.translator.colorMode(name) : name
                            selectable: root.selectable
                            choose: function(node) { root.monitor.colorMode = node }
                            Connections {
                                target: leftCombo.popup
                                function onVisibleChanged() { root.leftListOpen = leftCombo.popup.visible }
                            }
                        }
                    }
                    Image {
                        objectName: "tandriPicture"
                        Layout.preferredWidth: 97
                        Layout.preferredHeight: 97
                        sourceSize: Qt.size(194, 194)
                        source: root.packageImage(root.pictureName)
                    }
                    ColumnLayout {
                        VxText {
                            Layout.preferredWidth: 128
                            Layout.preferredHeight: 13
                            leftPadding: 6
                            text: qsTr("Right:")
                        }
                        TandriModeCombo {
                            id: rightCombo
                            objectName: "rightModes"
                            Layout.preferredWidth: 128
                            Layout.preferredHeight: 24
                            nodes: root.tandriModes
                            current: root.tandri ? root.tandri.currentDualMode : null
                            nameText: (name) => root.translator ? root.translator.tandriMode(name) : name
                            selectable: root.selectable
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
