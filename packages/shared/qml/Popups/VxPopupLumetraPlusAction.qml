import QtQuick
import QtQuick.Layouts
import Vistrel
import Vistrel.Controls
import Vistrel.Style

// The editor of a focus action for the ambient-light function: its switch. The monitor follows
// the switch while the editor is open; the host restores the recorded state when it closes and
// stores what the user accepted.
VxPopupAction {
    id: root

    readonly property var lumetraPlus: monitor?.lumetraPlus ?? null
    readonly property string displayName: lumetraPlus !== null && lumetraPlus.displayNameType === VxLumetraPlus.NameDastrel
                                          ? qsTr("Dastrel") : qsTr("Lumetra+ Gen2")

    function recordProps() {
        recordedProps = lumetraPlus ? { state: lumetraPlus.state } : ({})
    }
    function restoreProps() {
        if (lumetraPlus && typeof recordedProps.state === "boolean")
            lumetraPlus.state = recordedProps.state
    }
    function acceptProps() {
        accepted(lumetraPlus, { state: content.state })
    }
    /** Writes a state through the module's own setter; anything but true or false is refused. */
    function writeState(state) {
        if (!lumetraPlus)
            return
        if (typeof state !== "boolean") {
            console.warn("[VxPopupLumetraPlusAction] a stored state that is not on or off is ignored:", state)
            return
        }
        lumetraPlus.state = state
    }

    module: lumetraPlus
    title: displayName

    ColumnLayout {
        id: content
        width: parent.width
        spacing: 15

        /** The state the editor shows and accepts. */
        readonly property bool state: stateSwitch.checked

        RowLayout {
            Layout.fillWidth: true
            VxText {
                Layout.fillWidth: true
                text: root.displayName
                typography: VxText.Title2Emphasized
                color: VxStyle.settingThemePalette.seriesPrimary
            }
            VxSwitch {
                id: stateSwitch
                objectName: "stateSwitch"
                themePalette: VxStyle.settingThemePalette
                checked: root.lumetraPlus ? root.lumetraPlus.state === true : false
                onToggled: {
                    root.writeState(checked)
                }
                Component.onCompleted: {
                    const stored = root.actionProperty("state")
                    if (VxContext.isValid(stored))
                        root.writeState(stored)
                }
            }
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 164
            radius: VxStyle.controlRadius
            color: VxStyle.controlPalette.bgTertiary
            RowLayout {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 12
                VxText {
                    Layout.fillWidth: true
                    text: qsTr("Sensor Sensitivity")
                }
                VxText {
                    objectName: "sensitivityText"
                    text: root.lumetraPlus ? String(root.lumetraPlus.sensitivity) : ""
                }
            }
        }
    }
}
