import QtQuick
import Vistrel.Style

// A label that reads whole in the box it is given (a translation longer than the English, a name
// from the system): it wraps between words onto the lines its height holds, then takes a smaller
// font, down to `minimumPixelSize`. Only a text too long even then ends in "…" and shows its whole
// text as a tool tip while the pointer rests on it.
//
// Given a height that holds a line (a row's, a box's), it wraps within it and shrinks to fit;
// without one (or in a control's content area, lower than a line) it grows a line at a time and
// shrinks only for a word wider than its width. A word too wide for the box even at the smallest
// size breaks where it must rather than run past the box's side. A label of one line (a button's,
// a list entry's) only shrinks.
VxText {
    id: root

    /** All of the text shows inside the box: no "…", no word running past its sides. */
    readonly property bool readsWhole: !truncated && contentWidth <= width + 0.5
    /** Whether a text that does not read whole offers itself as a tool tip (a marquee scrolls instead). */
    property bool offersToolTip: true
    /** Keeps to one line (a button's, a list entry's): the text only shrinks. */
    property bool oneLine: false
    /** True while the pointer rests on a shortened text and its tool tip is showing. */
    readonly property bool fullTextShown: hover.hovered && fullText.item !== null

    /**
     * Whether every word of the text fits `boxWidth` at the smallest size, so that the text breaks
     * only between words (CJK text between any two characters) in a box that wide.
     */
    function wordsFitWidth(boxWidth) {
        const metrics = smallest.font // read here, so that a binding calling this follows the font
        return root.text.replace(/([\u2E80-\u9FFF\uAC00-\uD7AF\uF900-\uFAFF\uFF00-\uFFEF])/g, " $1 ")
            .split(/\s+/).every(word => smallest.advanceWidth(word) <= boxWidth + 0.5)
    }

    wrapMode: oneLine ? Text.NoWrap : wordsFitWidth(width) ? Text.WordWrap : Text.Wrap
    fontSizeMode: height >= fullSize.height ? Text.Fit : Text.HorizontalFit
    minimumPixelSize: 8
    // Past the smallest size, the last resort.
    elide: Text.ElideRight

    // A line of this very text at the full size: glyphs of another script (Japanese beside a
    // Latin font) come from a taller font, so a box that holds a Latin line may not hold theirs.
    TextMetrics {
        id: fullSize
        font: root.font
        text: root.text
    }
    FontMetrics {
        id: smallest
        font.family: root.font.family
        font.weight: root.font.weight
        font.pixelSize: root.minimumPixelSize
    }
    // Most labels read whole: only a shortened one watches the pointer and makes its tool tip.
    HoverHandler {
        id: hover
        enabled: root.offersToolTip && !root.readsWhole
    }
    Loader {
        id: fullText
        active: hover.hovered
        sourceComponent: VxToolTip {
            objectName: "fullText"
            parent: root
            visible: true
            text: root.text
        }
    }
}
