import QtQuick
import Vistrel.Style

// One line of text in a box of fixed width: a text longer than the box (a translation longer
// than the English) ends in "…" and shows its whole text as a tool tip while the pointer rests
// on it, so no label is cut mid-glyph or runs into its neighbour.
VxText {
    id: root

    /** True while the pointer rests on a shortened text and its tool tip is showing. */
    readonly property bool fullTextShown: fullText.visible

    elide: Text.ElideRight

    HoverHandler { id: hover }
    VxToolTip {
        id: fullText
        objectName: "fullText"
        visible: hover.hovered && root.truncated
        text: root.text
    }
}
