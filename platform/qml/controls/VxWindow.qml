import QtQuick
import QtQuick.Window
import Vistrel
import Vistrel.Style

// A frameless host window for popups and notifications: rounded panel, optional
// title and close button, content from children or from `contentComp`.
// Open it with openFor(), close it with closeWindow().
Window {
    id: root

    enum WindowStyle { StyleNormal, StylePavrelNotification }

    property int windowStyle: VxWindow.StyleNormal
    property string titleText
    property bool showCloseButton: false
    /** A notification: no focus, stays on top, no title bar. */
    property bool isNotification: windowStyle === VxWindow.StylePavrelNotification
    /** Close as soon as the window loses activation. */
    property bool closeOnActiveLost: false
    /** Centre the window over its transient parent (or the main window) when it opens. */
    property bool autoPositioning: true
    /**
     * The item that opens the window (a "?" button, a link): the window opens beside it instead
     * of centred. Either way it opens on the main window's screen (see placeBeside()).
     */
    property Item opener: null
    /** Used as transient parent when none was given. */
    property var transientParentCandidate: VxContext.window
    /**
     * The button Return presses when the control that has the keyboard does not take it; it has
     * the keyboard when the window opens, so Space presses it too and Tab goes on from it.
     */
    property Item defaultButton: null
    /** Content created inside the window instead of (or beside) its children. */
    property Component contentComp
    readonly property Item contentObject: contentLoader.item
    property real padding: 16
    default property alias content: contentColumn.data

    /** openFor() is about to show the window: what it shows may be read now. */
    signal opening()
    /** The window closed (by the user, a timer or closeWindow()). */
    signal windowClosed()
    /** Escape closes the window; this comes first, so a window that asks something can take it as "Cancel". */
    signal escapePressed()

    function openFor() {
        if (!transientParent && transientParentCandidate)
            transientParent = transientParentCandidate
        _rememberKeyboard()
        _place()
        opening()
        show()
        if (!isNotification)
            requestActivate()
    }
    /**
     * Places the window as it asks: beside its opener, or centred, and inside the main window
     * and its screen. A window that placed itself is placed again once its size changes while it
     * shows: a text that wraps only once the window shows makes it taller than when it opened.
     */
    function _place() {
        if (opener)
            placeBeside(opener)
        else if (autoPositioning)
            _centre()
        if (!isNotification)
            keepOnScreen()
    }
    function _placeAgain() {
        if (visible && !isNotification && (opener || autoPositioning))
            _place()
    }
    function _pressDefaultButton() {
        if (defaultButton && defaultButton.visible && defaultButton.enabled)
            defaultButton.clicked()
    }
    function closeWindow() {
        // A window closed while it had the keyboard hands it back to the window it opened over:
        // without a window manager nothing else would, and the keys would go nowhere.
        const owner = transientParent
        const hadKeyboard = activeFocusItem !== null
        close()
        if (hadKeyboard && owner && owner.visible)
            owner.requestActivate()
    }

    /**
     * Places the window beside `item`: right of it where the main window (else the screen) has
     * room, else left of it, its top level with the item's top, and all of it inside the main
     * window where it fits there, and on the main window's screen.
     */
    function placeBeside(item) {
        const gap = 8
        const room = _ownerArea() || _screenArea()
        const at = item.mapToGlobal(0, 0)
        let left = at.x + item.width + gap
        if (room && left + width > room.x + room.width)
            left = at.x - gap - width
        x = left
        y = at.y
        keepOnScreen()
    }
    /**
     * Moves the window the least that puts it inside the main window (along each side where it
     * fits there), then on the main window's screen.
     */
    function keepOnScreen() {
        let left = x
        let top = y
        const owner = _ownerArea()
        if (owner && width <= owner.width)
            left = Math.max(owner.x, Math.min(left, owner.x + owner.width - width))
        if (owner && height <= owner.height)
            top = Math.max(owner.y, Math.min(top, owner.y + owner.height - height))
        const area = _screenArea()
        if (area) {
            left = Math.max(area.x, Math.min(left, area.x + area.width - width))
            top = Math.max(area.y, Math.min(top, area.y + area.height - height))
        }
        // Only a window that lay outside moves: a position bound to its owner stays bound.
        if (left !== x)
            x = left
        if (top !== y)
            y = top
    }
    /** The main window (the one the window opens over), in desktop coordinates; null before it shows. */
    function _ownerArea() {
        const owner = transientParent || transientParentCandidate
        if (!owner || !owner.visible || !(owner.width > 0) || !(owner.height > 0))
            return null
        return Qt.rect(owner.x, owner.y, owner.width, owner.height)
    }
    /** The main window's screen (the one the window opens over), in desktop coordinates. */
    function _screenArea() {
        const owner = transientParent || transientParentCandidate
        const info = owner && owner.screen ? owner.screen : screen
        if (!info || !(info.width > 0) || !(info.height > 0))
            return null
        return Qt.rect(info.virtualX, info.virtualY, info.width, info.height)
    }

    /**
     * The item of the window it opens over that has the keyboard: what opened it, by the keyboard
     * or inside the side panel that holds the keyboard while it is open.
     */
    function _ownerFocusItem() {
        return transientParent ? VxContext.keyboardItemOf(transientParent) : null
    }
    /** The side panel (a popup of the owner's overlay) that holds `item`; null for none. */
    function _panelOf(item) {
        // A popup's own item lies directly in the window's overlay, the one item with "modeless".
        for (let at = item; at && at.parent; at = at.parent) {
            if (at.parent.modeless !== undefined)
                return at
        }
        return null
    }
    /**
     * Where a window centres: over the side panel that has the keyboard (a page's question lies
     * over the page, not half beside it), else over the window it opens over.
     */
    function _centre() {
        const panel = _panelOf(_keyboardOwner)
        const anchor = transientParent
        if (panel && panel.width > 0) {
            const at = panel.mapToGlobal(0, 0)
            x = at.x + (panel.width - width) / 2
            y = at.y + (panel.height - height) / 2
        } else if (anchor && anchor.width > 0) {
            x = anchor.x + (anchor.width - width) / 2
            y = anchor.y + (anchor.height - height) / 2
        } else if (screen) {
            x = screen.virtualX + (screen.width - width) / 2
            y = screen.virtualY + (screen.height - height) / 2
        }
    }

    // The loaded content fills the column, so the column's own implicit width only follows the
    // window; the content's implicit width is what it needs.
    width: Math.max(isNotification ? 172 : 280,
                    Math.max(contentColumn.implicitWidth, contentLoader.implicitWidth) + 2 * padding)
    height: panel.implicitHeight
    color: "transparent"
    flags: isNotification
           ? (Qt.ToolTip | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint | Qt.WindowDoesNotAcceptFocus)
           : (Qt.Dialog | Qt.FramelessWindowHint)

    onActiveChanged: {
        // Activated by the user elsewhere while it shows, the window no longer holds the keyboard.
        if (visible)
            _hadKeyboard = active
        if (!active && visible && closeOnActiveLost)
            closeWindow()
    }
    onVisibleChanged: {
        if (!visible) {
            windowClosed()
            _giveKeyboardBack()
        } else {
            if (!_keyboardOwner)
                _rememberKeyboard()
            _maskCorners()
            if (defaultButton && !isNotification)
                defaultButton.forceActiveFocus()
        }
    }

    /**
     * What had the owner's keyboard when the window opened, and why: it gets it back when the
     * window closes with the keyboard (not after the user went on elsewhere).
     */
    property Item _keyboardOwner: null
    property bool _hadKeyboard: false
    property int _keyboardReason: Qt.ActiveWindowFocusReason
    function _rememberKeyboard() {
        _keyboardOwner = _ownerFocusItem()
        _keyboardReason = _keyboardOwner && _keyboardOwner.focusReason !== undefined ? _keyboardOwner.focusReason
                                                                                   : Qt.ActiveWindowFocusReason
    }
    function _canTakeKeyboard(item, owner) {
        for (let at = item; at && owner.contentItem; at = at.parent) {
            if (at === owner.contentItem)
                return item.visible && item.enabled
        }
        return false
    }
    /**
     * Gives the keyboard back to what had it when the window opened. When that can no longer
     * take it (gone, hidden or disabled: a capture that ended while the window was open), the
     * keyboard stays where the owner's own controls put it meanwhile, or else goes to the
     * nearest item around it that can take it, so the keys never go to something hidden.
     */
    function _giveKeyboardBack() {
        const owner = transientParent
        const item = _keyboardOwner
        _keyboardOwner = null
        if (!_hadKeyboard || isNotification || !owner || !owner.contentItem || !item)
            return
        _hadKeyboard = false
        if (_canTakeKeyboard(item, owner)) {
            // As it had it: a control reached by Tab shows its focus ring again.
            VxContext.giveKeyboard(item, _keyboardReason)
            return
        }
        if (_canTakeKeyboard(VxContext.keyboardItemOf(owner), owner))
            return
        for (let at = item.parent; at; at = at.parent) {
            if (_canTakeKeyboard(at, owner)) {
                at.forceActiveFocus(Qt.ActiveWindowFocusReason)
                return
            }
        }
    }
    // Without a compositor the transparent corners would show black: the window is cut to its panel.
    function _maskCorners() { VxContext.maskRoundedCorners(root, VxStyle.pageRadius) }
    onWidthChanged: {
        if (visible) {
            _maskCorners()
            _placeAgain()
        }
    }
    onHeightChanged: {
        if (visible) {
            _maskCorners()
            _placeAgain()
        }
    }
    Connections {
        target: VxContext
        function onTranslucentWindowsChanged() { if (root.visible) root._maskCorners() }
    }

    Rectangle {
        id: panel
        anchors.fill: parent
        // It holds the window's keyboard, so Escape that no control inside took closes the window
        // (one level at a time: an open list inside closes first).
        focus: true
        Keys.onEscapePressed: {
            if (root.isNotification)
                return
            root.escapePressed()
            root.closeWindow()
        }
        Keys.onReturnPressed: root._pressDefaultButton()
        Keys.onEnterPressed: root._pressDefaultButton()
        implicitHeight: header.height + contentColumn.implicitHeight + 2 * root.padding
                        + (header.visible ? 8 : 0)
        radius: VxStyle.pageRadius
        color: VxStyle.controlPalette.bgSecondary
        border.width: 1
        border.color: VxStyle.controlPalette.border

        Item {
            id: header
            visible: root.titleText.length > 0 || root.showCloseButton
            x: root.padding
            y: root.padding
            width: parent.width - 2 * root.padding
            height: visible ? Math.max(title.implicitHeight, 20) : 0

            VxText {
                id: title
                anchors.left: parent.left
                anchors.right: closeButton.left
                anchors.verticalCenter: parent.verticalCenter
                text: root.titleText
                typography: VxText.Title2Emphasized
                wrapMode: Text.Wrap
            }
            VxImageButton {
                id: closeButton
                visible: root.showCloseButton
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: visible ? 20 : 0
                height: 20
                imageSource.normal: VxContext.resolvedResourceUrl("qrc:/images/shared/ico_close_normal.svg", root, VxStyle.colorScheme)
                imageSource.hovered: VxContext.resolvedResourceUrl("qrc:/images/shared/ico_close_hover.svg", root, VxStyle.colorScheme)
                onClicked: root.closeWindow()
            }
        }

        Column {
            id: contentColumn
            x: root.padding
            y: header.y + header.height + (header.visible ? 8 : 0)
            width: parent.width - 2 * root.padding
            spacing: 12

            Loader {
                id: contentLoader
                active: root.contentComp !== null
                sourceComponent: root.contentComp
                width: parent.width
            }
        }
    }
}
