pragma Singleton
import QtQuick

// User-facing names of monitor action titles (focus actions, shortcut groups).
QtObject {
    /** Popup type names of the focus-action editors, by action title. */
    readonly property var focusActionEditors: ({
        3: "VxPopupColorModeAction",
        4: "VxPopupVolumeAction",
        8: "VxPopupLumetraPlusAction",
        9: "VxPopupLowBlueLightAction"
    })

    /** The name of action title `title`; `monitor` may refine it (unused so far). */
    function actionName(title, monitor) {
        switch (Number(title)) {
        case 1: return qsTr("Input")
        case 2: return qsTr("Color Mode")
        case 3: return qsTr("Color Mode")
        case 4: return qsTr("Audio")
        case 5: return qsTr("Night Hours Protection")
        case 6: return qsTr("Sadrin")
        case 7: return qsTr("Extra Copy/Paste")
        case 8: return qsTr("Lumetra+")
        case 9: return qsTr("Low Blue Light")
        case 13: return qsTr("KVM Switch")
        default: return ""
        }
    }
    /** The editor popup type for focus actions of `title`, empty when there is none. */
    function focusActionEditor(title) {
        const name = focusActionEditors[Number(title)]
        return name === undefined ? "" : name
    }
}
