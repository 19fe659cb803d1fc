pragma Singleton
import QtQuick
import Vistrel
import Vistrel.Style
import Vistrel.Controls

// Brightness sync across monitors: while on, a brightness change on one
// synchronisable monitor is carried to the others at the same visual level.
QtObject {
    id: manager

    /** The sync itself. */
    readonly property QtObject brightnessSync: QtObject {
        /** The user's choice: sync on or off. */
        property bool state: false
        /** True while the sync runs: on, with at least two synchronisable monitors. */
        readonly property bool active: state && manager.synchronizableMonitorList.length >= 2
        /** Monitors whose software dimming follows the sync. */
        property var softwareDimmingMonitors: []

        function connectSoftwareDimming(monitor) {
            if (monitor && softwareDimmingMonitors.indexOf(monitor) < 0)
                softwareDimmingMonitors = softwareDimmingMonitors.concat([monitor])
        }
        function disconnectSoftwareDimming(monitor) {
            softwareDimmingMonitors = softwareDimmingMonitors.filter(m => m !== monitor)
        }
    }

    /** Monitors of VxContext.monitorList whose brightness module can take part. */
    readonly property var synchronizableMonitorList: VxContext.monitorList.filter(
        m => m && m.brightness && m.brightness.brightnessSyncEnable === true)
    /** Whether software dimming may run while brightness sync is on. */
    property bool allowSoftwareDimming: true
    /** The monitor model whose light sensor drives the sync; null for none. */
    property var currentSensorSource: null

    /** Turns the sync on or off; `fromWidget` tells that the main window's tile asked. */
    function toggle(fromWidget) {
        brightnessSync.state = !brightnessSync.state
    }

    /** The settings switch of the sync. */
    readonly property Component brightnessSyncSwitch: Component {
        VxSwitch {
            height: 20
            themePalette: VxStyle.settingThemePalette
            checked: manager.brightnessSync.state
            onToggled: manager.brightnessSync.state = checked
        }
    }
    /** The settings row choosing the light sensor that drives the sync. */
    readonly property Component sensorRow: Component {
        Row {
            spacing: 8
            VxText {
                text: qsTr("Auto control sensor")
                anchors.verticalCenter: parent.verticalCenter
            }
            VxComboBox {
                width: 180
                model: [qsTr("None")].concat(VxContext.monitorList.filter(m => m && m.lumetraPlus)
                                                 .map(m => m.nickName || m.modelName || ""))
                currentIndex: {
                    const sensors = VxContext.monitorList.filter(m => m && m.lumetraPlus)
                    const at = sensors.indexOf(manager.currentSensorSource)
                    return at < 0 ? 0 : at + 1
                }
                onActivated: (index) => {
                    const sensors = VxContext.monitorList.filter(m => m && m.lumetraPlus)
                    manager.currentSensorSource = index === 0 ? null : sensors[index - 1]
                }
            }
        }
    }
}
