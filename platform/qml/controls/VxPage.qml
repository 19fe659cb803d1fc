import QtQuick
import QtQuick.Controls.Basic
import Vistrel.Style

// A widget's detail page: a rounded panel with paddings around one content
// item. The host shows it and destroys it when it closes.
Pane {
    id: root

    property string title
    /** Ask the host to close this page. */
    signal closePageRequested()

    function closePage() { closePageRequested() }

    // A page lays its content out in a column of its own design width; that column's implicit
    // width (its texts unwrapped on one line) is not the room the page needs.
    contentWidth: {
        let widest = 0
        for (let i = 0; i < contentItem.children.length; ++i)
            widest = Math.max(widest, contentItem.children[i].width)
        return widest
    }
    horizontalPadding: 16
    verticalPadding: 18

    background: Rectangle {
        radius: VxStyle.pageRadius
        color: VxStyle.controlPalette.bgSecondary
        border.width: 1
        border.color: VxStyle.controlPalette.border
    }
}
