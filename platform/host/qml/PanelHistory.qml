import QtQuick
import Vistrel

// The way back in a side panel. An editor a page or section opens in its own place (a schedule,
// the scenario list, a settings section chosen from the list) is a level above what opened it:
// Escape, or the editor's own way back, shows that page or section again, with the keyboard on
// the control that opened the editor; past the first level the panel closes. An editor a view
// shows inside itself (a controller key's page) is a level of that view's own (its stepBack()).
QtObject {
    id: history

    /**
     * The side panel: currentView() (what it shows, a plain object; null for nothing),
     * showView(view), sameView(a, b), shownContent() (the item on show), keyboardStops(),
     * takeKeyboard(), close().
     */
    required property var panel
    /** The window whose keyboard the panel holds. */
    required property var window
    /** True while the panel shows (opening or open, not closing): only then is a new view a level above. */
    property bool showing: false

    /** The views the panel came from, the latest last: { view, stop, reason } with the opener's Tab stop. */
    property var entries: []

    /** Forgets the way back: the panel closed, or what it came from belongs to another monitor. */
    function clear() {
        entries = []
    }
    /**
     * Called before the panel shows `view` in place of what it shows: a view it came from is gone
     * back to, any other is a level above the one on show.
     */
    function showingView(view) {
        if (!showing) {
            clear()
            return
        }
        const current = panel.currentView()
        if (!current || panel.sameView(current, view))
            return
        // The panel holds the keyboard while the view that has it goes: else it would go on to
        // the next control beneath the dim for an instant, which would keep a focus ring.
        const focused = VxContext.keyboardItemOf(window)
        const stop = panel.keyboardStops().indexOf(focused)
        const reason = focused && focused.focusReason !== undefined ? focused.focusReason : Qt.TabFocusReason
        panel.takeKeyboard()
        const at = entries.findIndex(entry => panel.sameView(entry.view, view))
        if (at >= 0) {
            const entry = entries[at]
            entries = entries.slice(0, at)
            // Once the view is built again, its opener has the keyboard as it had it.
            Qt.callLater(() => history.focusStop(entry.stop, entry.reason))
            return
        }
        entries = entries.concat([{ view: current, stop: stop, reason: reason }])
    }
    /**
     * One level back: out of an editor the view on show holds inside itself, else to the view
     * the panel came from, else the panel closes.
     */
    function stepBack() {
        const content = panel.shownContent()
        if (content && typeof content.stepBack === "function" && content.stepBack())
            return
        if (entries.length === 0)
            panel.close()
        else
            panel.showView(entries[entries.length - 1].view)
    }
    function focusStop(stop, reason) {
        const stops = showing ? panel.keyboardStops() : []
        if (stop >= 0 && stop < stops.length)
            stops[stop].forceActiveFocus(reason)
    }
}
