import QtQuick
import Vistrel
import Vistrel.Controls
import Vistrel.Style

// The editor of a volume focus action: the volume and, on models with audio modes, the
// audio mode that the action sets. The monitor follows the editor live while it is open.
VxPopupAction {
    id: root

    readonly property var volume: monitor?.volume ?? null
    readonly property bool audioModeEnable: volume ? volume.audioModeEnable === true : false
    /** What the action will set. */
    readonly property int displayVolume: Math.round(volumeSlider.value)
    readonly property string audioMode: audioModeEnable && modeBox.currentIndex >= 0 ? modeBox.currentText : ""

    function recordProps() {
        const kept = {}
        if (volume) {
            kept.displayVolume = volume.displayVolume
            if (audioModeEnable)
                kept.audioMode = volume.audioMode
        }
        recordedProps = kept
    }
    function restoreProps() {
        if (!volume)
            return
        for (const name in recordedProps)
            volume[name] = recordedProps[name]
    }
    function acceptProps() {
        const values = { displayVolume: displayVolume }
        if (audioModeEnable)
            values.audioMode = audioMode
        accepted(volume, values)
    }
    function validNumber(value) {
        return value !== undefined && value !== null && value !== "" && !isNaN(Number(value))
    }

    module: volume
    title: qsTr("Audio")

    Column {
        spacing: 15

        Row {
            spacing: 8
            height: 20
            VxText {
                anchors.verticalCenter: parent.verticalCenter
                width: 80
                text: qsTr("Audio")
            }
            VxSlider {
                id: volumeSlider
                objectName: "actionVolumeSlider"
                width: 192
                height: 20
                from: 0
                to: root.volume?.maxVolume ?? 100
                stepSize: 1
                snapMode: VxSlider.SnapAlways
                value: root.volume ? root.volume.displayVolume : 0
                iconSource: VxVolumeIcon.source(to > 0 ? value / to : 0, enabled, root)
                onMoved: if (root.volume) root.volume.displayVolume = Math.round(value)
                Component.onCompleted: {
                    const stored = root.actionProperty("displayVolume")
                    if (root.volume && root.validNumber(stored))
                        root.volume.displayVolume = Math.round(Number(stored))
                }
            }
        }
        Row {
            objectName: "actionAudioModeRow"
            spacing: 8
            height: 24
            visible: root.audioModeEnable
            VxText {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Audio Mode :")
            }
            VxComboBox {
                id: modeBox
                objectName: "actionAudioModeComboBox"
                fitToWidestText: true
                model: root.volume ? root.volume.audioModeList : []
                currentIndex: root.volume ? root.volume.audioModeList.indexOf(root.volume.audioMode) : -1
                displayTextFunction: (text) => root.translator && typeof root.translator.audioMode === "function"
                                     ? root.translator.audioMode(text) : text
                onActivated: (index) => {
                    root.volume.audioMode = root.volume.audioModeList[index]
                }
                Component.onCompleted: {
                    const stored = root.actionProperty("audioMode")
                    if (root.volume && root.audioModeEnable && typeof stored === "string" && stored !== "")
                        root.volume.audioMode = stored
                }
            }
        }
    }
}
