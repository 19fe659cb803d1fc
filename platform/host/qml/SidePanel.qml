import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Vistrel
import Vistrel.Style

// A side panel of the main window (a widget's page, the settings). It takes the window's input
// as a dialog would while it shows: its dim takes every press outside it, its scope keeps the
// keyboard, Escape that nothing inside took goes one level back (out of an editor, else the
// panel closes). The window decides what a press on the dim does and where the keyboard goes
// when the panel closes.
Drawer {
    id: panel

    /** What the panel shows: it lies in the scope that holds the keyboard while the panel is open. */
    default property alias scopeData: scope.data
    /** What gets the keyboard back when the panel closes; set as it opens. */
    property Item opener: null
    /** The opener a caller names (a page's tile) when the keyboard is elsewhere. */
    property Item openerHint: null
    property int openerReason: Qt.TabFocusReason
    /** The window's controls (WindowContent): they keep the panels' order and decide what a press on the dim does. */
    required property Item windowContent
    // Opened again while it closes, the panel first finishes closing (inside open()):
    // that close keeps what the panel is about to show instead of emptying it.
    property bool keepsContent: false

    function openKeepingContent() {
        keepsContent = true
        open()
        keepsContent = false
    }
    function takeKeyboard() { scope.forceActiveFocus(Qt.TabFocusReason) }
    /** The items Tab stops at inside the panel, in Tab order. */
    function keyboardStops() { return scope.keyboardStops() }
    /**
     * Its way back: a page or section shown in place of another while it is open is a level
     * above that one. The panel says what it shows: currentView(), showView(view),
     * sameView(a, b), shownContent().
     */
    readonly property PanelHistory history: PanelHistory {
        panel: panel
        window: panel.windowContent.mainWindow
        showing: panel.windowContent.shownPanels.indexOf(panel) >= 0
    }
    onClosed: {
        if (!keepsContent)
            history.clear()
    }

    // Dimmed, not modal: Qt 6.4 gives a modal popup every wheel turn over a popup opened above
    // it (a drop-down's list in the panel would not scroll by the wheel), even when that popup
    // is modal too. The dim takes the presses instead: Qt lays a popup's dim just beneath the
    // popup, above the window and any panel opened before, from the moment it starts opening
    // until the dim has faded out as it closes.
    modal: false
    dim: true
    // A press on the dim closes the panel (the window decides), its own key handler Escape
    // (a popup's Escape shortcut would compete with those of the lists and windows it opens).
    closePolicy: Popup.NoAutoClose
    // Only the window opens it: a drag from the window's edge would open an empty panel.
    interactive: false
    focus: true
    height: windowContent.height
    onAboutToShow: windowContent.panelShowing(panel)
    onAboutToHide: windowContent.panelHiding(panel)
    onVisibleChanged: {
        if (!visible)
            windowContent.panelHidden(panel)
    }
    palette.window: VxStyle.isDark ? VxStyle.controlPalette.bgPrimary : undefined
    palette.mid: VxStyle.isDark ? VxStyle.controlPalette.border : undefined
    palette.dark: VxStyle.isDark ? VxStyle.controlPalette.textSecondary : undefined

    T.Overlay.modeless: MouseArea {
        objectName: "panelDim"
        acceptedButtons: Qt.AllButtons
        // Holds the hover and the wheel too: no tool tip, hover look or scrolling beneath the dim.
        hoverEnabled: true
        // From the moment the panel starts opening until its dim is gone.
        onPressed: panel.windowContent.pressBesidePanels(panel)
        onWheel: wheel => wheel.accepted = true

        Rectangle {
            anchors.fill: parent
            // As plain on the dark scheme as on the light.
            color: VxStyle.isDark ? Qt.rgba(0, 0, 0, 0.5) : Qt.rgba(0, 0, 0, 0.2)
        }
    }

    FocusScope {
        id: scope
        anchors.fill: parent
        focus: true
        // Escape that nothing inside took (an open list, a capture, a help window) goes one level back.
        Keys.onEscapePressed: panel.history.stepBack()
        // Tab goes round the panel's controls, never to those beneath the dim.
        VxTabFence.enabled: true
        function keyboardStops() { return VxTabFence.stops() }
    }
}
