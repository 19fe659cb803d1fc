import QtQuick
import Vistrel
import Vistrel.Controls
import Vistrel.Style
import Vistrel.Widgets

// The audio tile on macOS: the Mac's volume keys change the monitor's volume (Pavrel
// Control, handled by the host), so the tile leaves the system volume out, adds the keys'
// switch to the application's settings, and shows a level popup on each monitor the keys
// changed.
VxVolumeWidgetBase {
    id: root

    macosVariant: true

    settingsInnerPage: Component {
        VxSettingPreferenceInnerPage {
            title: qsTr("Audio")
            description: qsTr("Volume can be adjusted in main page at anytime. You can also expand the menu to choose the audio source.")

            VxSettingPreferenceRow {
                title: qsTr("Pavrel Control")
                description: qsTr("Enable Pavrel Control to use the F11/F12 volume keys on Mac keyboard to adjust the volume of the selected audio output.")
                control: Component {
                    VxSwitch {
                        objectName: "volumePavrelSwitch"
                        height: 20
                        themePalette: VxStyle.settingThemePalette
                        checked: VxContext.volumePavrel ? VxContext.volumePavrel.state === true : false
                        onClicked: {
                            if (VxContext.volumePavrel)
                                VxContext.volumePavrel.state = checked
                        }
                    }
                }
            }
        }
    }

    // ---- Volume-key popups: one on each monitor whose volume the keys changed.

    Connections {
        target: VxContext.volumePavrel
        enabled: root.mainWindow !== null && root.mainWindow === VxContext.window
        function onTriggered(monitors) {
            keyPopups.model = monitors
        }
    }
    Repeater {
        id: keyPopups
        objectName: "volumeKeyPopups"
        model: []
        delegate: VxPopupLoader {
            required property var modelData
            VxPopupVolumeShortcut {}
            Component.onCompleted: openFor({ monitor: modelData })
        }
    }
}
