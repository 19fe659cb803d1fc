import QtQuick
import QtQuick.Layouts
import Vistrel
import Vistrel.Controls
import Vistrel.Style

// The editor of a focus action for low blue light: the level and the circadian switch. The
// monitor follows the controls while the editor is open; the host restores the recorded values
// when it closes and stores what the user accepted.
VxPopupAction {
    id: root

    readonly property var lowBlueLight: monitor?.lowBlueLight ?? null
    readonly property var weather: lowBlueLight?.weather ?? null
    readonly property string lowBlueLightText: lowBlueLight !== null && lowBlueLight.type === VxLowBlueLight.LowBlueLightPlus
                                               ? qsTr("Low Blue Light Plus") : qsTr("Low Blue Light")

    /** "Sunrise to Sunset" for automatic times, "Manual" for the user's, "" otherwise. */
    function circadianText(mode) {
        if (mode === VxWeather.Auto)
            return qsTr("Sunrise to Sunset")
        if (mode === VxWeather.Manual)
            return qsTr("Manual")
        return ""
    }
    function recordProps() {
        recordedProps = lowBlueLight ? { level: lowBlueLight.level, circadianState: lowBlueLight.circadianState } : ({})
    }
    function restoreProps() {
        if (!lowBlueLight)
            return
        if (recordedProps.level !== undefined)
            lowBlueLight.level = recordedProps.level
        if (recordedProps.circadianState !== undefined)
            lowBlueLight.circadianState = recordedProps.circadianState
    }
    function acceptProps() {
        accepted(lowBlueLight, { level: content.level, circadianState: content.circadianState })
    }

    module: lowBlueLight
    title: lowBlueLightText

    ColumnLayout {
        id: content
        width: parent.width
        spacing: 15

        readonly property int level: Math.round(levelSlider.value)
        readonly property bool circadianState: circadianSwitch.checked

        VxText {
            text: root.lowBlueLightText
            typography: VxText.Body1Emphasized
        }
        RowLayout {
            Layout.fillWidth: true
            VxSlider {
                id: levelSlider
                objectName: "levelSlider"
                Layout.fillWidth: true
                sliderStyle: VxSlider.SliderStyleThin
                from: 0
                to: 5
                stepSize: 1
                value: root.lowBlueLight ? root.lowBlueLight.level : 0
                onMoved: if (root.lowBlueLight) root.lowBlueLight.level = Math.round(value)
                Component.onCompleted: {
                    const stored = root.actionProperty("level")
                    if (root.lowBlueLight && stored !== undefined && stored !== null && !isNaN(Number(stored)))
                        root.lowBlueLight.level = Math.round(Number(stored))
                }
            }
            VxText {
                objectName: "levelText"
                text: Math.round(levelSlider.value)
            }
        }
        RowLayout {
            Layout.fillWidth: true
            VxText {
                Layout.fillWidth: true
                text: qsTr("Circadian Mode")
            }
            VxSwitch {
                id: circadianSwitch
                objectName: "circadianSwitch"
                checked: root.lowBlueLight ? root.lowBlueLight.circadianState === true : false
                onToggled: {
                    if (root.lowBlueLight)
                        root.lowBlueLight.circadianState = checked
                }
                Component.onCompleted: {
                    const stored = root.actionProperty("circadianState")
                    if (root.lowBlueLight && typeof stored === "boolean")
                        root.lowBlueLight.circadianState = stored
                }
            }
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 93
            radius: VxStyle.controlRadius
            color: VxStyle.controlPalette.bgTertiary
            RowLayout {
                anchors.fill: parent
                anchors.margins: 12
                VxText { text: qsTr("Mode") }
                VxText {
                    objectName: "modeText"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignRight
                    text: root.circadianText(root.weather ? root.weather.circadianMode : -1)
                }
            }
        }
    }
}
