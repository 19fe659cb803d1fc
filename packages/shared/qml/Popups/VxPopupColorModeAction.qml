import QtQuick
import QtQuick.Layouts
import Vistrel
import Vistrel.Controls
import Vistrel.Style

// The editor of a focus action for the colour mode: a drop-down of the monitor's modes and
// what the chosen mode sets. The monitor follows the drop-down while the editor is open; the
// host restores the recorded mode when it closes and stores what the user accepted.
//
// What is recorded, written and accepted is always a mode's schema name, never the text shown
// for it, so a translated or renamed entry still names the same mode.
VxPopupAction {
    id: root

    readonly property var brightness: monitor?.brightness ?? null
    readonly property var modes: monitor?.colorModeList ?? []
    readonly property var currentColorMode: monitor?.colorMode ?? null

    function recordProps() {
        recordedProps = brightness ? { colorModeName: brightness.colorModeName } : ({})
    }
    function restoreProps() {
        if (recordedProps.colorModeName !== undefined)
            writeColorModeName(recordedProps.colorModeName)
    }
    function acceptProps() {
        accepted(brightness, { colorModeName: content.colorModeName })
    }
    /** Whether `mode` can be chosen now: only modes on the same side of HDR as the current one. */
    function selectable(mode) {
        return mode !== null && mode !== undefined && currentColorMode !== null && mode.isHdr === currentColorMode.isHdr
    }
    function modeText(mode) {
        if (!mode)
            return ""
        return translator ? translator.colorMode(mode.name) : mode.name
    }
    /** Switches the monitor to the mode of that schema name; a name it does not know changes nothing. */
    function writeColorModeName(name) {
        if (!brightness)
            return
        if (typeof name !== "string" || !modes.some(mode => mode && mode.name === name)) {
            console.warn("[VxPopupColorModeAction] no colour mode is named", name, "; the mode stays as it is")
            return
        }
        brightness.colorModeName = name
    }
    /** "a, b, c, d, e, f" of the six axes of `property` ("displayHue"), else the single value. */
    function axesText(property, sixAxes) {
        if (!brightness)
            return ""
        if (!sixAxes)
            return String(brightness[property])
        return ["R", "G", "B", "C", "M", "Y"].map(axis => brightness[property + axis]).join(", ")
    }
    function has(mode, capability) {
        return mode !== null && mode !== undefined && mode[capability] === VxVCPNode.FunctionOn
    }

    module: brightness
    title: qsTr("Color mode")

    ColumnLayout {
        id: content
        width: parent.width
        spacing: 15

        readonly property var shownMode: modeBox.currentIndex >= 0 ? root.modes[modeBox.currentIndex] : null
        /** The schema name of the chosen mode, what the action stores. */
        readonly property string colorModeName: shownMode ? shownMode.name : ""
        readonly property bool sixAxes: root.brightness !== null && root.brightness.sixAxisEnable === true

        RowLayout {
            Layout.fillWidth: true
            VxText {
                text: qsTr("%1 :").arg(qsTr("Color mode"))
            }
            VxComboBox {
                id: modeBox
                objectName: "colorModeBox"
                implicitHeight: 24
                fitToWidestText: true
                model: root.modes
                textRole: "displayName"
                currentIndex: root.modes.indexOf(root.currentColorMode)
                displayTextFunction: (text) => root.translator ? root.translator.colorMode(text) : text
                onActivated: (index) => {
                    const mode = root.modes[index]
                    if (root.selectable(mode))
                        root.writeColorModeName(mode.name)
                }
                delegate: VxItemDelegate {
                    required property int index
                    readonly property var mode: root.modes[index]
                    width: ListView.view ? ListView.view.width : implicitWidth
                    enabled: root.selectable(mode)
                    highlighted: modeBox.highlightedIndex === index
                    text: root.modeText(mode)
                }
                Component.onCompleted: {
                    const stored = root.actionProperty("colorModeName")
                    if (VxContext.isValid(stored))
                        root.writeColorModeName(stored)
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 164
            radius: VxStyle.controlRadius
            color: VxStyle.controlPalette.bgTertiary

            Column {
                objectName: "colorModeInfo"
                anchors.fill: parent
                anchors.margins: 12
                spacing: 6

                Repeater {
                    model: [
                        { key: "brightness", title: qsTr("Brightness"), shown: root.has(content.shownMode, "brightnessEnable"),
                          value: root.brightness ? String(root.brightness.displayBrightness) : "" },
                        { key: "sharpness", title: qsTr("Sharpness"), shown: root.has(content.shownMode, "sharpnessEnable"),
                          value: root.brightness ? String(root.brightness.displaySharpness) : "" },
                        { key: "contrast", title: qsTr("Contrast"), shown: root.has(content.shownMode, "contrastEnable"),
                          value: root.brightness ? String(root.brightness.displayContrast) : "" },
                        { key: "gamma", title: qsTr("Gamma"), shown: root.has(content.shownMode, "gammaEnable"),
                          value: root.brightness && root.translator ? root.translator.gamma(root.brightness.displayGamma) : "" },
                        { key: "colorTemperature", title: qsTr("Color Temperature"),
                          shown: root.has(content.shownMode, "presetColorTempEnable") || root.has(content.shownMode, "customColorTempEnable"),
                          value: root.brightness && root.translator ? root.translator.colorTemperature(root.brightness.displayColorTemperature) : "" },
                        { key: "hue", title: qsTr("Hue"), shown: root.has(content.shownMode, "hueEnable"),
                          value: root.axesText("displayHue", content.sixAxes) },
                        { key: "saturation", title: qsTr("Saturation"), shown: root.has(content.shownMode, "saturationEnable"),
                          value: root.axesText("displaySaturation", content.sixAxes) }
                    ]
                    delegate: RowLayout {
                        required property var modelData
                        objectName: "info_" + modelData.key
                        readonly property string valueText: modelData.value
                        width: parent.width
                        visible: modelData.shown
                        VxText {
                            Layout.fillWidth: true
                            text: modelData.title
                        }
                        VxText {
                            text: modelData.value
                        }
                    }
                }
            }
        }
    }
}
