import QtQuick
import QtQuick.Controls.Basic
import Vistrel.Style

// A widget's detail page: a rounded panel with paddings around one content
// item. The host shows it and destroys it when it closes. Content taller than
// the room the host gives the page scrolls (wheel, drag, scroll bar).
Pane {
    id: root

    property string title
    /** The page's content items; they scroll inside the panel. */
    default property alias pageData: scroller.flickableData
    /** The scrolling area that holds the content (its contentY is the scroll position). */
    readonly property alias flickable: scroller

    /** Ask the host to close this page. */
    signal closePageRequested()
    /** Ask the host to go one level back: to the page this one was opened from, else to close it. */
    signal backRequested()

    function closePage() { closePageRequested() }
    /** An editor's way back (its "Save" or "Cancel"): the page it was opened from shows again. */
    function goBack() { backRequested() }

    // A page lays its content out in a column of its own design width; that column's implicit
    // width (its texts unwrapped on one line) is not the room the page needs.
    contentWidth: {
        let widest = 0
        const children = scroller.contentItem.children
        for (let i = 0; i < children.length; ++i)
            widest = Math.max(widest, children[i].width)
        return widest
    }
    contentHeight: scroller.contentHeight
    horizontalPadding: 16
    verticalPadding: 18

    contentItem: Flickable {
        id: scroller
        objectName: "pageFlickable"
        contentWidth: width
        // The lowest edge of the content items (childrenRect would follow this very height).
        contentHeight: {
            let bottom = 0
            const children = contentItem.children
            for (let i = 0; i < children.length; ++i)
                bottom = Math.max(bottom, children[i].y + children[i].height)
            return bottom
        }
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        // Only a page taller than its room scrolls or clips: the others behave as a plain panel.
        interactive: contentHeight > height + 0.5
        clip: interactive
        ScrollBar.vertical: ScrollBar {
            objectName: "pageScrollBar"
            policy: scroller.interactive ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
            // In the right padding, beside the content rather than over it.
            parent: root
            x: root.width - width - 2
            y: root.topPadding
            height: root.availableHeight
        }
    }

    background: Rectangle {
        radius: VxStyle.pageRadius
        color: VxStyle.controlPalette.bgSecondary
        border.width: 1
        border.color: VxStyle.controlPalette.border
    }
}
