import QtQuick
import Vistrel.Style

// A status line: what a page says in answer to the user ("Resetting the colors…", "The monitor
// did not reset the colors.") or about what it waits for. It shows where the user is looking:
// when it appears, or says something new, every scrolling area around it scrolls as little as
// needed to show it whole. Its owner places it beside what the user acted on where it can.
VxText {
    id: root

    /** Scrolls the areas around the line, innermost first, until all of it is in sight. */
    function bringIntoView() {
        for (let area = root.parent; area; area = area.parent) {
            const scrolls = area.contentY !== undefined && area.contentItem !== undefined
                            && area.flickableDirection !== undefined
            if (!scrolls || area.contentHeight <= area.height)
                continue
            const top = root.mapToItem(area.contentItem, 0, 0).y - area.originY
            const bottom = top + root.height
            let contentY = area.contentY - area.originY
            if (bottom > contentY + area.height)
                contentY = bottom - area.height
            if (top < contentY)
                contentY = top
            area.contentY = Math.max(0, Math.min(contentY, area.contentHeight - area.height)) + area.originY
        }
    }

    /** Whether the line says something now; it is shown only then. */
    property bool shown: true

    // Asked when it shows or changes what it says (not as the page opens with it), it scrolls once
    // the page has laid it out anew: at the next frame, after the layouts' polish.
    property bool _completed: false
    property bool _bringPending: false
    function _askToBringIntoView() {
        if (_completed && shown && text.length > 0)
            _bringPending = true
    }

    visible: shown
    wrapMode: Text.WordWrap
    onShownChanged: _askToBringIntoView()
    onTextChanged: _askToBringIntoView()
    Component.onCompleted: _completed = true

    Connections {
        target: root.Window.window
        enabled: root._bringPending
        function onAfterAnimating() {
            root._bringPending = false
            root.bringIntoView()
        }
    }
}
