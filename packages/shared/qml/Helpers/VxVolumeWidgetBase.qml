import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Vistrel
import Vistrel.Controls
import Vistrel.Style
import Vistrel.Widgets

// The audio tile and its page, shared by both variants of VxVolumeWidget. The general tile
// shows the monitor's volume while its speaker is the system's default output, else the
// system volume; the macOS tile always shows the monitor's volume (usable only while its
// speaker is the output) and leaves the system volume to the Mac's own controls. The page
// has the volumes, the audio mode, the equaliser of an editable mode and the choice of output.
//
// Output names come from the system and the monitors: they are shown as plain text.
VxWidget {
    id: root

    /** The macOS variant: no system-volume controls. */
    property bool macosVariant: false

    // ---- The module and the system's outputs (null while absent)
    readonly property var volume: monitor?.volume ?? null
    readonly property var mediaDevices: volume?.mediaDevices ?? null
    readonly property bool isCurrentAudioOutput: volume ? volume.isCurrentAudioOutput === true : false
    readonly property int maxVolume: volume?.maxVolume ?? 100
    readonly property bool audioModeEnable: volume ? volume.audioModeEnable === true : false
    readonly property bool equalizerEnable: volume !== null && volume.editableAudioModeList.indexOf(volume.audioMode) >= 0
    /** Counts the module's gain notifications, so that bindings on the gains read them again. */
    property int gainRevision: 0

    /** The slider icon for `fraction` of the scale: loud from 0.7, middle from 0.41, low above 0, else silent. */
    function iconSource(fraction, enabled) {
        return VxVolumeIcon.source(fraction, enabled, root)
    }
    function packageImage(name) {
        return VxContext.resolvedResourceUrl("qrc:/images/packages/" + name, root, VxStyle.colorScheme)
    }
    function sharedImage(name) {
        return VxContext.resolvedResourceUrl("qrc:/images/shared/" + name, root, VxStyle.colorScheme)
    }
    function outputName(entry) {
        return root.mediaDevices && entry ? root.mediaDevices.deviceDisplayName(entry) : ""
    }
    /** A move of the monitor's slider: the new volume, and sound back on, even onto the stored volume. */
    function writeMonitorVolume(value) {
        if (!volume)
            return
        volume.displayVolume = Math.round(value)
        if (volume.mute)
            volume.mute = false
    }
    function writeSystemVolume(value) {
        if (mediaDevices)
            mediaDevices.systemVolume = Math.round(value)
    }
    function reportVolumeAdjusted(newValue) {
        if (!volume)
            return
        const second = macosVariant ? "n/a" : String(volume.systemVolume)
        volume.fireCustomEvent(VxDataCollection.ACT_VOLUME, "", VxDataCollection.SOURCE_USER,
                               [String(Math.round(newValue)), second])
    }

    targetWidth: 308
    targetHeight: 48
    widgetHidable: true
    text: qsTr("Audio")
    functionSupported: volume ? volume.volumeEnable === true : false
    page: volumePage
    onClicked: openPage()

    bindings: [
        Binding {
            target: root.volume
            property: "syncEnable"
            value: root.isCurrentModel && root.mainWindowVisible
        }
    ]

    Connections {
        target: root.volume
        function onFrequencyGainHashChanged() { root.gainRevision++ }
    }

    // ---- Inline components

    /** The monitor's volume, 0 to its scale; shows 0 while muted. */
    component VolumeSlider: VxSlider {
        from: 0
        to: root.maxVolume
        stepSize: 1
        snapMode: VxSlider.SnapAlways
        value: !root.volume || root.volume.mute ? 0 : root.volume.displayVolume
        smoothMovement: true
        iconSource: root.iconSource(to > 0 ? value / to : 0, enabled)
        enabled: root.isCurrentAudioOutput
        onMoved: root.writeMonitorVolume(value)
    }

    /** The system's volume, 0 to 100. */
    component SystemVolumeSlider: VxSlider {
        from: 0
        to: 100
        stepSize: 1
        snapMode: VxSlider.SnapAlways
        value: root.volume ? root.volume.systemVolume : 0
        smoothMovement: true
        iconSource: root.iconSource(value / to, enabled)
        onMoved: root.writeSystemVolume(value)
    }

    /** One equaliser band, -6 to +6 dB. */
    component EqualizerSlider: VxSlider {
        required property int band
        orientation: Qt.Vertical
        width: 24
        height: 160
        from: -6
        to: 6
        stepSize: 1
        snapMode: VxSlider.SnapOnRelease
        sliderStyle: VxSlider.SliderStyleThin
        filledColor: root.themePalette.seriesPrimary
        value: {
            root.gainRevision
            return root.volume ? root.volume.frequencyGainHash.get(band) : 0
        }
        onMoved: {
            if (root.volume)
                root.volume.setGain(band, Math.round(value))
        }
    }

    // ---- The tile

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        // The row moves up to make room for the output's name under the track.
        anchors.bottomMargin: tileOutputCaption.visible ? tileOutputCaption.height - 2 : 0
        spacing: 4

        VxTextMarquee {
            Layout.preferredWidth: 72
            Layout.preferredHeight: 16
            text: qsTr("Audio")
            typography: VxText.Body2Regular
        }
        Item {
            Layout.preferredWidth: 192
            Layout.preferredHeight: 20

            SystemVolumeSlider {
                id: tileSystemSlider
                objectName: "tileSystemVolumeSlider"
                anchors.fill: parent
                visible: !root.macosVariant && !root.isCurrentAudioOutput
            }
            // The output's name under the track, with the track's whole length whatever the
            // volume, so it never shrinks for a value; it keeps to the side away from the handle.
            VxFitText {
                id: tileOutputCaption
                objectName: "tileOutputCaption"
                visible: tileSystemSlider.visible
                x: tileSystemSlider.leftPadding
                y: parent.height
                width: tileSystemSlider.availableWidth
                height: 13
                oneLine: true
                text: root.outputName(root.mediaDevices?.defaultAudioOutput)
                textFormat: Text.PlainText
                typography: VxText.Caption2Regular
                horizontalAlignment: tileSystemSlider.value < 50 ? Text.AlignRight : Text.AlignLeft
                color: VxStyle.controlPalette.textSecondary
            }
            VolumeSlider {
                objectName: "tileVolumeSlider"
                anchors.fill: parent
                visible: root.macosVariant || root.isCurrentAudioOutput
                onDataCollectionRequested: (newValue) => root.reportVolumeAdjusted(newValue)
            }
        }
        Image {
            Layout.preferredWidth: 8
            Layout.preferredHeight: 20
            visible: root.hovered
            source: root.sharedImage("8_right_normal.svg")
        }
    }

    // ---- The page

    Component {
        id: volumePage

        VxPage {
            id: page
            objectName: "volumePage"
            horizontalPadding: 16
            verticalPadding: 18
            title: qsTr("Audio")

            Component.onCompleted: if (root.volume) root.volume.takePropertySnapshot()
            Component.onDestruction: if (root.volume) root.volume.fireUpdateSettingEvent()

            ColumnLayout {
                width: 270
                spacing: 8

                VxText {
                    objectName: "pageModelName"
                    visible: !root.macosVariant && root.isCurrentAudioOutput
                    text: root.monitor ? root.monitor.modelName : ""
                    textFormat: Text.PlainText
                }
                VolumeSlider {
                    objectName: "pageVolumeSlider"
                    Layout.preferredWidth: 270
                    Layout.preferredHeight: 20
                    visible: root.macosVariant || root.isCurrentAudioOutput
                }
                VxText {
                    visible: !root.macosVariant
                    text: qsTr("System's volume")
                }
                SystemVolumeSlider {
                    objectName: "pageSystemVolumeSlider"
                    Layout.preferredWidth: 270
                    Layout.preferredHeight: 20
                    visible: !root.macosVariant
                }
                VxSeparator { Layout.fillWidth: true }

                Loader {
                    objectName: "audioModeBlock"
                    Layout.fillWidth: true
                    active: root.audioModeEnable
                    sourceComponent: AudioModeBlock {}
                }
                Loader {
                    objectName: "equalizerBlock"
                    Layout.fillWidth: true
                    active: root.equalizerEnable
                    sourceComponent: EqualizerBlock {}
                }
                OutputBlock {
                    Layout.fillWidth: true
                }
            }
        }
    }

    /** The audio mode, from the modes the monitor offers. */
    component AudioModeBlock: ColumnLayout {
        spacing: 8

        VxText { text: qsTr("Audio Mode") }
        VxComboBox {
            objectName: "audioModeComboBox"
            Layout.fillWidth: true
            model: root.volume ? root.volume.audioModeList : []
            currentIndex: root.volume ? root.volume.audioModeList.indexOf(root.volume.audioMode) : -1
            displayTextFunction: (text) => root.translator && typeof root.translator.audioMode === "function"
                                 ? root.translator.audioMode(text) : text
            onActivated: (index) => {
                root.volume.audioMode = root.volume.audioModeList[index]
            }
        }
        VxSeparator { Layout.fillWidth: true }
    }

    /** The five bands of an editable audio mode. */
    component EqualizerBlock: ColumnLayout {
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            VxText {
                Layout.fillWidth: true
                text: qsTr("Equalizer Setting")
            }
            VxTextButton {
                objectName: "resetGainsButton"
                text: qsTr("RESET")
                onClicked: root.volume.resetGains()
            }
        }
        Row {
            spacing: 4

            Column {
                height: 160
                VxText { height: 20; text: qsTr("+6db") }
                Item { width: 1; height: 50 }
                VxText { height: 20; text: qsTr("0db") }
                Item { width: 1; height: 50 }
                VxText { height: 20; text: qsTr("-6db") }
            }
            Repeater {
                model: [
                    { label: "100", band: VxVolume.Frequency100Hz },
                    { label: "300", band: VxVolume.Frequency300Hz },
                    { label: "1K", band: VxVolume.Frequency1KHz },
                    { label: "3K", band: VxVolume.Frequency30KHz },
                    { label: "10K", band: VxVolume.Frequency100KHz },
                ]
                delegate: Row {
                    required property var modelData
                    required property int index
                    spacing: 4
                    Image {
                        visible: index > 0
                        height: 160
                        source: root.packageImage("volume_separator.svg")
                    }
                    Column {
                        EqualizerSlider {
                            objectName: "equalizerSlider_" + modelData.label
                            band: modelData.band
                        }
                        VxText {
                            width: 24
                            horizontalAlignment: Text.AlignHCenter
                            text: modelData.label
                        }
                    }
                }
            }
        }
    }

    /** The system's outputs, then a way to the system's own sound settings. */
    component OutputBlock: ColumnLayout {
        spacing: 8

        VxText { text: qsTr("Output") }
        VxComboBox {
            id: outputBox
            objectName: "outputComboBox"
            readonly property var outputs: root.mediaDevices ? root.mediaDevices.audioOutputs : []
            readonly property string defaultId: root.mediaDevices ? root.mediaDevices.defaultAudioOutput.id : ""

            function defaultIndex() {
                return outputs.findIndex(entry => entry.id !== "" && entry.id === defaultId)
            }

            Layout.fillWidth: true
            model: outputs.map(entry => root.outputName(entry)).concat([qsTr("Sound Settings")])
            // A machine without a default output (or without any) says so.
            placeholderText: qsTr("None")
            currentIndex: defaultIndex()
            contentItem: VxFitText {
                text: outputBox.displayText
                textFormat: Text.PlainText
                typography: outputBox.typography
                oneLine: true
            }
            delegate: ItemDelegate {
                required property int index
                required property var modelData
                width: ListView.view ? ListView.view.width : implicitWidth
                height: 26
                highlighted: outputBox.highlightedIndex === index
                leftPadding: outputBox.entryPadding / 2
                rightPadding: outputBox.entryPadding / 2
                contentItem: VxFitText {
                    text: modelData
                    textFormat: Text.PlainText
                    typography: outputBox.typography
                    oneLine: true
                    color: outputBox.currentIndex === index ? root.themePalette.seriesPrimary
                                                           : VxStyle.controlPalette.textDefault
                }
                // The scheme's row marks, as every other list draws them: the style's own bar is
                // a light one whatever the scheme.
                background: Rectangle {
                    objectName: "outputRowBackground"
                    radius: 4
                    color: parent.highlighted ? VxStyle.controlPalette.bgHover : "transparent"
                }
            }
            onActivated: (index) => {
                if (index >= outputs.length)
                    root.mediaDevices.openSystemSettings()
                else
                    root.volume.setDefaultAudioOutputDevice(outputs[index])
            }
        }
    }
}
