import QtQuick
import QtQuick.Shapes
import Vistrel
import Vistrel.Controls
import Vistrel.Style

// The brightness a Mac brightness key left on one monitor: a sun and a bar of sixteen cells
// of four fine levels each, near the bottom of that monitor's screen. It closes two seconds
// after it opened, or after the last key press that reached it while shown.
VxWindow {
    id: root

    /** The monitor model whose brightness is shown; set when the popup opens. */
    property var monitor: null
    readonly property var brightness: monitor?.brightness ?? null
    readonly property int levels: 16
    readonly property int microLevels: 4
    readonly property int totalLevels: levels * microLevels
    readonly property real step: 100 / totalLevels
    /** The brightness in fine levels, 0 to 64. */
    readonly property int brightnessLevel: brightness ? levelOf(brightness.displayBrightness) : 0
    readonly property rect targetScreenGeometry: monitor && monitor.screen ? monitor.screen.geometry : Qt.rect(0, 0, 0, 0)
    readonly property int closeDelay: 2000

    /** The fine level of a brightness of 0 to 100. */
    function levelOf(value) {
        const level = Math.round(Number(value) / step)
        return isNaN(level) ? 0 : Math.max(0, Math.min(totalLevels, level))
    }
    /** Where a window of `w` × `h` goes on `area`: centred, at five sixths of the free height. */
    function placement(area, w, h) {
        return Qt.point(w >= area.width ? area.x : area.x + (area.width - w) / 2,
                        h >= area.height ? area.y : area.y + (area.height - h) * 5 / 6)
    }
    function place() {
        const at = placement(targetScreenGeometry, width, height)
        x = at.x
        y = at.y
    }

    windowStyle: VxWindow.StylePavrelNotification
    autoPositioning: false
    padding: 0

    onVisibleChanged: {
        if (visible) {
            place()
            closeTimer.restart()
        } else {
            closeTimer.stop()
        }
    }
    onTargetScreenGeometryChanged: if (visible) place()

    VxClockTimer {
        id: closeTimer
        interval: root.closeDelay
        onTriggered: if (root.visible) root.closeWindow()
    }
    Connections {
        target: VxContext.brightnessPavrel
        enabled: root.visible
        function onTriggered() { closeTimer.restart() }
    }

    Item {
        id: content
        objectName: "brightnessKeyContent"
        width: 172
        height: 177

        Image {
            objectName: "brightnessKeyIcon"
            x: (parent.width - width) / 2
            y: 23
            width: 104
            height: 104
            source: VxContext.resolvedResourceUrl("qrc:/images/packages/icon_bri.svg", content, VxStyle.colorScheme)
        }
        Rectangle {
            id: bar
            objectName: "brightnessKeyBar"
            readonly property real innerWidth: width - 2
            readonly property real innerHeight: height - 2
            readonly property color lineColor: VxStyle.controlPalette.iconSystemIcoPrimary
            x: (parent.width - width) / 2
            y: parent.height - 19 - height
            width: 145
            height: 7
            color: "transparent"
            border.width: 1
            border.color: lineColor

            Rectangle {
                objectName: "brightnessKeyBarRest"
                x: 1 + bar.innerWidth - width
                y: 1
                width: bar.innerWidth / root.totalLevels * (root.totalLevels - root.brightnessLevel)
                height: bar.innerHeight
                visible: width > 0
                color: bar.lineColor
            }
            Shape {
                objectName: "brightnessKeyGrid"
                x: 1
                y: 1
                width: bar.innerWidth
                height: bar.innerHeight
                ShapePath {
                    strokeColor: bar.lineColor
                    strokeWidth: 1
                    fillColor: "transparent"
                    PathMultiline {
                        paths: {
                            const lines = []
                            const cell = bar.innerWidth / root.totalLevels
                            for (let i = 1; i < root.levels; ++i) {
                                const x = cell * i * root.microLevels
                                lines.push([Qt.point(x, 0), Qt.point(x, bar.innerHeight)])
                            }
                            return lines
                        }
                    }
                }
            }
        }
    }
}
