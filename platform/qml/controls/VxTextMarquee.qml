import QtQuick
import Vistrel.Style

// One line of text that scrolls back and forth when it is wider than its box.
Item {
    id: root

    property alias text: label.text
    property alias typography: label.typography
    property alias color: label.color
    property alias font: label.font
    property int horizontalAlignment: Text.AlignLeft
    /** Scrolling runs only while this is true and the text overflows. */
    property bool running: true
    readonly property bool overflowing: label.implicitWidth > width

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight
    clip: true

    VxText {
        id: label
        height: root.height
        x: root.overflowing ? 0
           : root.horizontalAlignment === Text.AlignRight ? root.width - width
           : root.horizontalAlignment === Text.AlignHCenter ? (root.width - width) / 2 : 0

        SequentialAnimation on x {
            running: root.running && root.overflowing && root.visible
            loops: Animation.Infinite
            PauseAnimation { duration: 1200 }
            NumberAnimation {
                to: root.width - label.implicitWidth
                duration: Math.max(1, (label.implicitWidth - root.width) * 25)
            }
            PauseAnimation { duration: 1200 }
            NumberAnimation { to: 0; duration: Math.max(1, (label.implicitWidth - root.width) * 25) }
        }
    }
}
