import QtQuick
import Vistrel.Style

// One line of text that fits its box: elided at rest, and scrolled back and forth while the
// pointer is over it when it is wider than its box, so the whole text can be read without ever
// resting cut through a glyph.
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
    /** True while the text scrolls (pointer over an overflowing text). */
    readonly property bool scrolling: running && overflowing && visible && hover.hovered

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight
    clip: true

    HoverHandler { id: hover }

    onScrollingChanged: if (!scrolling) label.x = 0

    VxText {
        id: label
        height: root.height
        width: root.scrolling ? implicitWidth : root.width
        elide: root.scrolling ? Text.ElideNone : Text.ElideRight
        horizontalAlignment: root.horizontalAlignment
    }

    // The scrolling exists only while the text scrolls: most marquees fit their box and never do.
    Instantiator {
        active: root.scrolling
        delegate: SequentialAnimation {
            running: root.scrolling
            loops: Animation.Infinite
            PauseAnimation { duration: 600 }
            NumberAnimation {
                target: label
                property: "x"
                to: root.width - label.implicitWidth
                duration: Math.max(1, (label.implicitWidth - root.width) * 25)
            }
            PauseAnimation { duration: 1200 }
            NumberAnimation {
                target: label
                property: "x"
                to: 0
                duration: Math.max(1, (label.implicitWidth - root.width) * 25)
            }
        }
    }
}
