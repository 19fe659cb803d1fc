pragma Singleton
import QtQuick
import Vistrel

// Opens the focus-action editors; the host program shows them (VxContext signals).
QtObject {
    /** Opens the editor of the focus action `title` of mode `modeId` of `monitor`. */
    function openFocusAction(monitor, modeId, title) {
        return VxContext.openFocusAction(monitor, modeId, title)
    }
    /** Lets the user pick a new focus action for mode `modeId` of `monitor`. */
    function openFocusActionSelection(monitor, modeId) {
        return VxContext.openFocusActionSelection(monitor, modeId)
    }
}
