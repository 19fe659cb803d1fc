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
    /** Content created inside the window instead of (or beside) its children. */
    property Component contentComp
    readonly property Item contentObject: contentLoader.item
    property real padding: 16
    default property alias content: contentColumn.data

    /** The window closed (by the user, a timer or closeWindow()). */
    signal windowClosed()
    /** Escape closes the window; this comes first, so a window that asks something can take it as "Cancel". */
    signal escapePressed()

    function openFor() {
        if (!transientParent && transientParentCandidate)
            transientParent = transientParentCandidate
        if (opener)
            placeBeside(opener)
        else if (autoPositioning)
            _centre()
        if (!isNotification)
            keepOnScreen()
        show()
        if (!isNotification)
            requestActivate()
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
     * Places the window beside `item`: right of it where the screen has room, else left of it,
     * its top level with the item's top, and all of it on the main window's screen.
     */
    function placeBeside(item) {
        const gap = 8
        const area = _screenArea()
        const at = item.mapToGlobal(0, 0)
        let left = at.x + item.width + gap
        if (area && left + width > area.x + area.width)
            left = at.x - gap - width
        x = left
        y = at.y
        keepOnScreen()
    }
    /** Moves the window the least that puts it on the main window's screen (its top-left first). */
    function keepOnScreen() {
        const area = _screenArea()
        if (!area)
            return
        const left = Math.max(area.x, Math.min(x, area.x + area.width - width))
        const top = Math.max(area.y, Math.min(y, area.y + area.height - height))
        // Only a window that was off the screen moves: a position bound to its owner stays bound.
        if (left !== x)
            x = left
        if (top !== y)
            y = top
    }
    /** The main window's screen (the one the window opens over), in desktop coordinates. */
    function _screenArea() {
        const owner = transientParent || transientParentCandidate
        const info = owner && owner.screen ? owner.screen : screen
        if (!info || !(info.width > 0) || !(info.height > 0))
            return null
        return Qt.rect(info.virtualX, info.virtualY, info.width, info.height)
    }

    function _centre() {
        const anchor = transientParent
        if (anchor && anchor.width > 0) {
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

    onActiveChanged: if (!active && visible && closeOnActiveLost) closeWindow()
    onVisibleChanged: {
        if (!visible)
            windowClosed()
        else
            _maskCorners()
    }
    // Without a compositor the transparent corners would show black: the window is cut to its panel.
    function _maskCorners() { VxContext.maskRoundedCorners(root, VxStyle.pageRadius) }
    onWidthChanged: if (visible) _maskCorners()
    onHeightChanged: if (visible) _maskCorners()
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
