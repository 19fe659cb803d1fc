import QtQuick

// Creates its window (the Component given as child) when opened and destroys
// it when the window closes, so a popup costs nothing while it is not shown.
Item {
    id: root

    /** The window to create: a VxWindow (or any Window) declared as child. */
    default property Component sourceComponent
    /** The window while open, else null. Open means created and not yet closed. */
    readonly property var item: _window
    readonly property bool isOpened: _window !== null

    signal opened()
    signal closed()

    property var _window: null

    /** Opens the window, first closing an open one; `properties` are set on the new window. */
    function openFor(properties) {
        close()
        if (!sourceComponent) {
            console.warn("[VxPopupLoader] nothing to open")
            return null
        }
        const window = sourceComponent.createObject(root, properties || {})
        if (!window) {
            console.warn("[VxPopupLoader] could not create the window:", sourceComponent.errorString())
            return null
        }
        _window = window
        // A window reports its hiding after the fact (it may close itself): release it then.
        window.visibleChanged.connect(function() { root._onWindowVisibleChanged(window) })
        if (typeof window.openFor === "function")
            window.openFor()
        else
            window.show()
        opened()
        return window
    }
    /** Same as openFor() without properties. */
    function open() { return openFor({}) }
    /** Closes and destroys the open window, if any. */
    function close() {
        if (!_window)
            return
        const window = _window
        if (typeof window.closeWindow === "function")
            window.closeWindow()
        else
            window.close()
        _release(window)
    }

    function _onWindowVisibleChanged(window) {
        if (!window.visible)
            _release(window)
    }
    function _release(window) {
        if (_window !== window)
            return
        _window = null
        window.destroy()
        closed()
    }

    visible: false
    width: 0
    height: 0
    Component.onDestruction: close()
}
