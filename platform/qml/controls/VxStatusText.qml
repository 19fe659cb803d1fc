import QtQuick
import Vistrel
import Vistrel.Style

// A status line: what a page says in answer to the user ("Resetting the colors…", "The monitor
// did not reset the colors.") or about what it waits for. It shows where the user is looking:
// when it appears, or says something new, every scrolling area around it scrolls as little as
// needed to show it whole. Its owner places it beside what the user acted on where it can.
VxText {
    id: root

    /** Scrolls the areas around the line until all of it is in sight. */
    function bringIntoView() {
        VxContext.showInScrollingAreas(root)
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
