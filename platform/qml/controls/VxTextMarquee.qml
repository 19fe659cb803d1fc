import QtQuick
import Vistrel.Style

// A label that reads whole in its box: it wraps between words onto the lines its height holds,
// then shrinks (VxFitText). A text too long even at the smallest size rests ending in "…" and
// scrolls back and forth on one line while the pointer is over it, so the whole text can be read
// without ever resting cut through a glyph.
Item {
    id: root

    property alias text: label.text
    property alias typography: label.typography
    property alias color: label.color
    property alias font: label.font
    property int horizontalAlignment: Text.AlignLeft
    /** Scrolling runs only while this is true and the text overflows. */
    property bool running: true
    /** Even at its smallest size the text does not fit its box. */
    readonly property bool overflowing: !label.readsWhole
    /** True while the text scrolls (pointer over an overflowing text). */
    readonly property bool scrolling: running && overflowing && visible && hover.hovered

    /** Whether the text breaks only between words in a box `boxWidth` wide (VxFitText). */
    function wordsFitWidth(boxWidth) {
        return label.wordsFitWidth(boxWidth)
    }

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight
    clip: true

    HoverHandler { id: hover }

    onScrollingChanged: if (!scrolling) line.x = 0

    VxFitText {
        id: label
        objectName: "restingText"
        width: root.width
        height: root.height
        visible: !root.scrolling
        offersToolTip: false
        horizontalAlignment: root.horizontalAlignment
    }

    // One line at the full size, shown while the text scrolls.
    VxText {
        id: line
        objectName: "scrollingText"
        height: root.height
        visible: root.scrolling
        text: label.text
        font: label.font
        color: label.color
    }
    // The scrolling exists only while the text scrolls: most marquees read whole and never do.
    Instantiator {
        active: root.scrolling
        delegate: SequentialAnimation {
            running: root.scrolling
            loops: Animation.Infinite
            PauseAnimation { duration: 600 }
            NumberAnimation {
                target: line
                property: "x"
                to: root.width - line.implicitWidth
                duration: Math.max(1, (line.implicitWidth - root.width) * 25)
            }
            PauseAnimation { duration: 1200 }
            NumberAnimation {
                target: line
                property: "x"
                to: 0
                duration: Math.max(1, (line.implicitWidth - root.width) * 25)
            }
        }
    }
}
