import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Vistrel
import Vistrel.Style

// A first-use hint bubble beside its parent. It shows while `condition` holds
// and the user has not acknowledged its `type` yet; "Got it" calls `getIt`
// (or, without one, acknowledges the type itself).
//
// "Got it" is a Tab stop where the hint is declared (after its owner's own stops): Space or
// Return presses it, Escape puts the hint aside until the next start, and either way the
// keyboard goes back to the stop it came from.
Item {
    id: root

    /** The hint's kind, a VxTooltipManager value; -1 for a hint that is never remembered. */
    property int type: -1
    property int placement: VxToolTip.Right
    property string text
    /** Text.PlainText, or Text.RichText for a hint that puts images into its sentence. */
    property int textFormat: Text.PlainText
    property url imageSource
    property bool condition: true
    /** Called when the user confirms the hint. */
    property var getIt: null
    property string confirmText: qsTr("Got it")

    signal confirmed()

    readonly property bool pending: VxContext.tooltipManager.revision >= 0 && !dismissed
                                    && (type < 0 ? VxContext.tooltipManager.hintsEnabled
                                                 : VxContext.tooltipManager.isTooltipShown(type))

    function confirm() {
        confirmed()
        if (typeof getIt === "function")
            getIt()
        else if (type >= 0)
            VxContext.tooltipManager.setTooltipShown(type, false)
    }
    /** Hides the hint until the next start without acknowledging it. */
    function dismissForNow() {
        if (type >= 0)
            VxContext.tooltipManager.dismissForNow(type)
        else
            dismissed = true
    }
    /** A hint that is never remembered, put aside by Escape. */
    property bool dismissed: false

    // The hint's own place in the Tab order hands the keyboard on to "Got it", which lies in
    // the window's overlay (where Tab from the window never goes).
    activeFocusOnTab: bubbleLoader.item !== null && bubbleLoader.item.opened
    onActiveFocusChanged: {
        const confirmButton = bubbleLoader.item ? bubbleLoader.item.confirmButton : null
        if (activeFocus && confirmButton)
            confirmButton.forceActiveFocus(Qt.TabFocusReason)
    }
    /** Moves the keyboard from "Got it" to the Tab stop after the hint's place, or before it. */
    function leaveByTab(forward) {
        const next = root.VxTabFence.stopBeside(forward)
        if (next)
            next.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
    }
    /** "Got it" pressed or put aside from the keyboard: the keyboard goes to the stop it came from. */
    function closeFromKeyboard(close) {
        const back = root.VxTabFence.stopBeside(false)
        close()
        if (back && back.visible)
            back.forceActiveFocus(Qt.TabFocusReason)
    }

    /** The hint would show; it does once the manager's queue gets to it, so hints never pile up. */
    readonly property bool wanted: condition && pending && parent !== null && parent.visible
    readonly property bool shown: wanted && VxContext.tooltipManager.activeHint === root
    onWantedChanged: wanted ? VxContext.tooltipManager.requestHint(root) : VxContext.tooltipManager.releaseHint(root)
    Component.onCompleted: if (wanted) VxContext.tooltipManager.requestHint(root)
    Component.onDestruction: VxContext.tooltipManager.releaseHint(root)

    /** Gap between the owner and the bubble, and the least room kept to the window's sides. */
    readonly property real gap: 8
    /**
     * The side the bubble shows on: `placement`, or the opposite side when the bubble would
     * leave the window there and has more room on the other. What still does not fit (a
     * bubble beside an owner near the window's top or bottom) is pushed inside the window, so
     * "Got it" is always within reach.
     */
    property int shownPlacement: placement
    /**
     * True keeps the bubble on `placement` even without room there: it is pushed inside its
     * area, over its owner's own surroundings, where the other side would cover other controls
     * (a row whose tile is low, with other tiles' sliders below it).
     */
    property bool keepsSide: false

    function opposite(side) {
        switch (side) {
        case VxToolTip.Left: return VxToolTip.Right
        case VxToolTip.Right: return VxToolTip.Left
        case VxToolTip.Top: return VxToolTip.Bottom
        case VxToolTip.Bottom: return VxToolTip.Top
        default: return side
        }
    }
    /**
     * The part of the window the bubble may cover (a rectangle in the window): the view that
     * scrolls its owner (the outermost Flickable it lies in), else the whole window. So a tile's
     * hint never lies over the window's header, nor a page's over what is beside the page.
     */
    property rect area: Qt.rect(0, 0, 0, 0)
    function viewOf(owner) {
        let view = null
        for (let at = owner; at; at = at.parent) {
            if (at instanceof Flickable)
                view = at
        }
        return view
    }
    function areaIn(window) {
        const whole = Qt.rect(0, 0, window.width, window.height)
        const view = viewOf(parent)
        if (!view)
            return whole
        const seen = view.mapToItem(null, 0, 0, view.width, view.height)
        const left = Math.max(0, seen.x)
        const top = Math.max(0, seen.y)
        const right = Math.min(window.width, seen.x + seen.width)
        const bottom = Math.min(window.height, seen.y + seen.height)
        // A view too small for any bubble leaves it the window, as before.
        if (right - left < bubbleWidth + 2 * gap || bottom - top < bubbleHeight + 2 * gap)
            return whole
        return Qt.rect(left, top, right - left, bottom - top)
    }
    /** Room left between the bubble on `side` of `owner` (a rectangle in the window) and the edge of `area`. */
    function roomOn(side, owner, area) {
        switch (side) {
        case VxToolTip.Left: return owner.x - gap - bubbleWidth - gap - area.x
        case VxToolTip.Right: return area.x + area.width - (owner.x + owner.width + gap + bubbleWidth) - gap
        case VxToolTip.Top: return owner.y - gap - bubbleHeight - gap - area.y
        case VxToolTip.Bottom: return area.y + area.height - (owner.y + owner.height + gap + bubbleHeight) - gap
        default: return 0
        }
    }
    /** The tile of the window that holds the owner (an item marked `isTile`), or null. */
    function tileOf(owner) {
        for (let at = owner; at; at = at.parent) {
            if (at.isTile === true)
                return at
        }
        return null
    }
    /**
     * The rectangles (in the window) of the other tiles beside `tile` in its view: what lies
     * beside the tile and its holders, up to the view's content.
     */
    function otherTiles(tile) {
        const view = viewOf(tile)
        const stop = view ? view.contentItem : null
        const found = []
        for (let at = tile; at && at.parent && at !== stop; at = at.parent) {
            const siblings = at.parent.children
            for (let i = 0; i < siblings.length; ++i) {
                const sibling = siblings[i]
                if (sibling !== at && sibling.visible && sibling.width > 0 && sibling.height > 0)
                    found.push(sibling.mapToItem(null, 0, 0, sibling.width, sibling.height))
            }
        }
        return found
    }
    /** The bubble's rectangle in the window on `side` of `owner`, pushed inside `area` as the popup is. */
    function bubbleOn(side, owner, area) {
        let x = side === VxToolTip.Left ? owner.x - gap - bubbleWidth
              : side === VxToolTip.Right ? owner.x + owner.width + gap
              : owner.x + (owner.width - bubbleWidth) / 2
        let y = side === VxToolTip.Top ? owner.y - gap - bubbleHeight
              : side === VxToolTip.Bottom ? owner.y + owner.height + gap
              : owner.y + (owner.height - bubbleHeight) / 2
        x = Math.max(area.x + gap, Math.min(x, area.x + area.width - gap - bubbleWidth))
        y = Math.max(area.y + gap, Math.min(y, area.y + area.height - gap - bubbleHeight))
        return Qt.rect(x, y, bubbleWidth, bubbleHeight)
    }
    function overlapsAny(rect, others) {
        return others.some(other => other.x < rect.x + rect.width && rect.x < other.x + other.width
                                    && other.y < rect.y + rect.height && rect.y < other.y + other.height)
    }
    /**
     * The free place of `area` nearest to `owner` for the bubble, clear of `others` (rectangles
     * in the window), or null: the bubble beside an edge of the owner or of another tile, or at
     * the area's sides.
     */
    function nearestFreePlace(owner, area, others) {
        const w = bubbleWidth
        const h = bubbleHeight
        const xs = [area.x + gap, area.x + area.width - gap - w, owner.x, owner.x + owner.width - w,
                    owner.x - gap - w, owner.x + owner.width + gap]
        const ys = [area.y + gap, area.y + area.height - gap - h, owner.y, owner.y + owner.height - h,
                    owner.y - gap - h, owner.y + owner.height + gap]
        for (const other of others) {
            xs.push(other.x - gap - w, other.x + other.width + gap)
            ys.push(other.y - gap - h, other.y + other.height + gap)
        }
        let best = null
        let bestDistance = Infinity
        for (const x of xs) {
            if (x < area.x + gap || x + w > area.x + area.width - gap)
                continue
            for (const y of ys) {
                if (y < area.y + gap || y + h > area.y + area.height - gap)
                    continue
                const rect = Qt.rect(x, y, w, h)
                const distance = Math.max(0, owner.x - (x + w), x - (owner.x + owner.width))
                               + Math.max(0, owner.y - (y + h), y - (owner.y + owner.height))
                if (distance < bestDistance && !overlapsAny(rect, others)) {
                    best = rect
                    bestDistance = distance
                }
            }
        }
        return best
    }
    /**
     * A tile's hint covers no other tile (their controls would lie under it and take no press):
     * the first side, `placement` first, where the bubble lies on its own tile or the free room
     * of the view; else the free room nearest to its owner; where there is none, the bubble is
     * pushed onto its own tile.
     */
    function placeBesideTile(tile, owner, viewArea) {
        const others = otherTiles(tile)
        const sides = keepsSide ? [placement]
                    : [placement, opposite(placement),
                       ...[VxToolTip.Right, VxToolTip.Left, VxToolTip.Bottom, VxToolTip.Top]
                          .filter(side => side !== placement && side !== opposite(placement))]
        const clear = sides.filter(side => !overlapsAny(bubbleOn(side, owner, viewArea), others))
        const roomy = clear.filter(side => roomOn(side, owner, viewArea) >= 0)
        if (clear.length > 0)
            return { side: roomy.length > 0 ? roomy[0] : clear[0], area: viewArea, place: null }
        const free = nearestFreePlace(owner, viewArea, others)
        if (free)
            return { side: placement, area: viewArea, place: Qt.point(free.x - owner.x, free.y - owner.y) }
        const own = tile.mapToItem(null, 0, 0, tile.width, tile.height)
        const left = Math.max(viewArea.x, own.x - gap)
        const top = Math.max(viewArea.y, own.y - gap)
        const right = Math.min(viewArea.x + viewArea.width, own.x + own.width + gap)
        const bottom = Math.min(viewArea.y + viewArea.height, own.y + own.height + gap)
        return { side: placement, place: null,
                 area: Qt.rect(left, top, Math.max(0, right - left), Math.max(0, bottom - top)) }
    }
    /** Where the bubble lies against its owner when no side of it has room: null beside a side. */
    property var freePlace: null
    function updatePlacement() {
        const window = Window.window
        if (!parent || !window) {
            shownPlacement = placement
            return
        }
        let shownArea = areaIn(window)
        const owner = parent.mapToItem(null, 0, 0, parent.width, parent.height)
        const tile = tileOf(parent)
        let side = placement
        let place = null
        if (tile) {
            const placed = placeBesideTile(tile, owner, shownArea)
            side = placed.side
            shownArea = placed.area
            place = placed.place
        } else {
            const wanted = roomOn(placement, owner, shownArea)
            const other = roomOn(opposite(placement), owner, shownArea)
            side = !keepsSide && wanted < 0 && other > wanted ? opposite(placement) : placement
        }
        if (shownArea.x !== area.x || shownArea.y !== area.y || shownArea.width !== area.width
                || shownArea.height !== area.height)
            area = shownArea
        if (place === null ? freePlace !== null
                           : freePlace === null || freePlace.x !== place.x || freePlace.y !== place.y)
            freePlace = place
        shownPlacement = side
    }
    onPlacementChanged: updatePlacement()
    // The owner moves with whatever holds it (a side panel sliding in, a page scrolling), and
    // the window may change its size: while the bubble shows, every frame checks the side.
    Connections {
        target: bubbleLoader.item && bubbleLoader.item.visible ? root.Window.window : null
        function onAfterAnimating() { root.updatePlacement() }
    }

    /** The bubble's size: a sentence that fits one line with "Got it" makes it as wide as they need. */
    readonly property real bubbleWidth: bubbleLoader.item && bubbleLoader.item.oneLine
                                        ? Math.max(160, bubbleLoader.item.oneLineWidth + 20) : 200
    /** The widest a one-line bubble grows. */
    readonly property real widestBubble: 360
    readonly property real bubbleHeight: (bubbleLoader.item ? bubbleLoader.item.textHeight : 0)
                                         + 2 * (bubbleLoader.item && bubbleLoader.item.oneLine ? 6 : 10)

    // The hint takes no room where it is declared (a column, a layout lays it out like any
    // item): the bubble lives in the window's overlay beside the parent, so the tiles next to
    // its owner never cover it.
    width: 0
    height: 0

    // The bubble is made when the hint shows: at most starts every hint has been confirmed long
    // ago, or waits for its condition, and a bubble for each would be built for nothing.
    Loader {
        id: bubbleLoader
        active: root.shown
        sourceComponent: Component {
            Popup {
                objectName: "hintBubble"
                /** The height of the bubble's text and button. */
                readonly property real textHeight: column.implicitHeight
                readonly property bool oneLine: column.oneLine
                readonly property real oneLineWidth: column.oneLineWidth
                readonly property Item confirmButton: confirmText
                // A popup asked to open before its item is in a window never opens, so wait for it.
                visible: root.shown && root.Window.window !== null
                closePolicy: Popup.NoAutoClose
                // Placed against the owner itself: a positioner may move the hint item anywhere.
                parent: root.parent
                x: !parent ? 0
                   : root.freePlace ? root.freePlace.x
                   : root.shownPlacement === VxToolTip.Left ? -width - root.gap
                   : root.shownPlacement === VxToolTip.Right ? parent.width + root.gap
                   : (parent.width - width) / 2
                y: !parent ? 0
                   : root.freePlace ? root.freePlace.y
                   : root.shownPlacement === VxToolTip.Top ? -height - root.gap
                   : root.shownPlacement === VxToolTip.Bottom ? parent.height + root.gap
                   : (parent.height - height) / 2
                // Whatever the side, the bubble stays this far inside its area of the window.
                readonly property var shownIn: root.Window.window
                leftMargin: root.area.x + root.gap
                topMargin: root.area.y + root.gap
                rightMargin: shownIn && root.area.width > 0 ? shownIn.width - root.area.x - root.area.width + root.gap
                                                           : root.gap
                bottomMargin: shownIn && root.area.height > 0 ? shownIn.height - root.area.y - root.area.height + root.gap
                                                             : root.gap
                onAboutToShow: root.updatePlacement()
                width: root.bubbleWidth
                height: root.bubbleHeight
                padding: 0
                background: null
                contentItem: Rectangle {
                    id: bubble
                    radius: 8
                    color: VxStyle.mainThemePalette.seriesPrimary

                    // A short sentence and "Got it" share one line: the bubble is then low
                    // enough to sit above a row with little room over it (the brightness
                    // tile's), where a taller one would reach the window's header.
                    Item {
                        id: column
                        x: 10
                        y: oneLine ? 6 : 10
                        width: root.bubbleWidth - 20
                        implicitHeight: oneLine ? Math.max(sentence.height, confirmText.height)
                                                : sentence.y + sentence.height + 6 + confirmText.height

                        /** The width the sentence and "Got it" take side by side on one line. */
                        readonly property real oneLineWidth: Math.ceil(sentenceMetrics.advanceWidth) + 2 + 12
                                                             + confirmText.implicitWidth
                        readonly property bool oneLine: !picture.visible && root.textFormat === Text.PlainText
                                                        && root.text.indexOf("\n") < 0
                                                        && oneLineWidth + 20 <= root.widestBubble

                        TextMetrics {
                            id: sentenceMetrics
                            font: sentence.font
                            text: root.text
                        }
                        Image {
                            id: picture
                            visible: root.imageSource.toString() !== ""
                            width: parent.width
                            height: visible ? 90 : 0
                            fillMode: Image.PreserveAspectFit
                            source: root.imageSource
                        }
                        VxText {
                            id: sentence
                            y: picture.visible ? picture.height + 6 : 0
                            width: column.oneLine ? parent.width - confirmText.implicitWidth - 12 : parent.width
                            text: root.text
                            textFormat: root.textFormat
                            wrapMode: Text.Wrap
                            typography: VxText.Body2Regular
                            color: VxStyle.mainThemePalette.onSeriesPrimary
                        }
                        T.AbstractButton {
                            id: confirmText
                            objectName: "hintConfirm"
                            anchors.right: parent.right
                            y: column.oneLine ? sentence.y : sentence.y + sentence.height + 6
                            implicitWidth: implicitContentWidth
                            implicitHeight: implicitContentHeight
                            padding: 0
                            text: root.confirmText
                            focusPolicy: Qt.TabFocus
                            onClicked: visualFocus ? root.closeFromKeyboard(root.confirm) : root.confirm()
                            Keys.onReturnPressed: VxContext.pressAsSpace(confirmText)
                            Keys.onEnterPressed: VxContext.pressAsSpace(confirmText)
                            Keys.onEscapePressed: root.closeFromKeyboard(root.dismissForNow)
                            Keys.onTabPressed: root.leaveByTab(true)
                            Keys.onBacktabPressed: root.leaveByTab(false)
                            contentItem: VxText {
                                text: confirmText.text
                                typography: VxText.Body2Emphasized
                                color: VxStyle.mainThemePalette.onSeriesPrimary
                            }
                            HoverHandler { cursorShape: Qt.PointingHandCursor }
                            VxFocusFrame { border.color: VxStyle.mainThemePalette.onSeriesPrimary }
                        }
                    }
                }
            }
        }
    }
}
