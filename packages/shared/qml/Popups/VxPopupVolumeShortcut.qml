import QtQuick
import QtQuick.Shapes
import Vistrel
import Vistrel.Controls
import Vistrel.Style

// The level a Mac volume key left on one monitor: a speaker icon and a bar of sixteen steps,
// near the bottom of that monitor's screen. It closes two seconds after it opened, or after
// the last key press that reached it while shown.
VxWindow {
    id: root

    property var monitor: null
    readonly property var volume: monitor?.volume ?? null
    readonly property int levels: 16
    readonly property real step: volume ? volume.maxVolume / levels : 1
    readonly property int level: !volume || volume.mute ? 0 : Math.round(volume.displayVolume / step)
    readonly property rect screenRect: monitor && monitor.screen ? monitor.screen.geometry : Qt.rect(0, 0, 0, 0)
    readonly property int closeDelay: 2000
    /** Counts (re)starts of the close timer; only the newest one closes the window. */
    property int _closeGeneration: 0

    /** Where a window of `w` × `h` goes on `area`: centred, at five sixths of the free height. */
    function placement(area, w, h) {
        return Qt.point(w >= area.width ? area.x : area.x + (area.width - w) / 2,
                        h >= area.height ? area.y : area.y + (area.height - h) * 5 / 6)
    }
    function restartCloseTimer() {
        const generation = ++_closeGeneration
        VxContext.postLater(root, closeDelay, function() {
            if (generation === root._closeGeneration && root.visible)
                root.closeWindow()
        })
    }
    function place() {
        const at = placement(screenRect, width, height)
        x = at.x
        y = at.y
    }

    windowStyle: VxWindow.StylePavrelNotification
    autoPositioning: false
    padding: 0

    onVisibleChanged: {
        if (visible) {
            place()
            restartCloseTimer()
        }
    }
    onScreenRectChanged: if (visible) place()

    Connections {
        target: VxContext.volumePavrel
        enabled: root.visible
        function onTriggered() { root.restartCloseTimer() }
    }

    Item {
        id: content
        objectName: "volumeKeyContent"
        width: 172
        height: 177

        Image {
            objectName: "volumeKeyIcon"
            x: (parent.width - width) / 2
            y: 23
            width: 104
            height: 104
            source: VxContext.resolvedResourceUrl("qrc:/images/packages/"
                                                  + (root.level === 0 ? "icon_volume_mute.svg" : "icon_volume_on.svg"),
                                                  content, VxStyle.colorScheme)
        }
        Rectangle {
            id: bar
            objectName: "volumeKeyBar"
            readonly property real innerWidth: width - 2
            x: (parent.width - width) / 2
            y: parent.height - 19 - height
            width: 145
            height: 7
            color: "transparent"
            border.width: 1
            border.color: VxStyle.controlPalette.iconSystemIcoPrimary

            Rectangle {
                objectName: "volumeKeyBarRest"
                x: 1 + bar.innerWidth / root.levels * root.level
                y: 1
                width: bar.innerWidth / root.levels * (root.levels - root.level)
                height: bar.height - 2
                color: VxStyle.controlPalette.iconSystemIcoPrimary
            }
            Repeater {
                model: root.levels - 1
                delegate: Rectangle {
                    required property int index
                    x: 1 + bar.innerWidth / root.levels * (index + 1)
                    y: 1
                    width: 1
                    height: bar.height - 2
                    color: VxStyle.controlPalette.iconSystemIcoPrimary
                }
            }
        }
    }
}
