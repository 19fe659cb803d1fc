import QtQuick
import QtQuick.Controls.Basic
import Vistrel
import Vistrel.Style

// A first-use hint bubble beside its parent. It shows while `condition` holds
// and the user has not acknowledged its `type` yet; "Got it" calls `getIt`
// (or, without one, acknowledges the type itself).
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

    readonly property bool pending: VxContext.tooltipManager.revision >= 0
                                    && (type < 0 ? VxContext.tooltipManager.hintsEnabled
                                                 : VxContext.tooltipManager.isTooltipShown(type))

    function confirm() {
        confirmed()
        if (typeof getIt === "function")
            getIt()
        else if (type >= 0)
            VxContext.tooltipManager.setTooltipShown(type, false)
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

    function opposite(side) {
        switch (side) {
        case VxToolTip.Left: return VxToolTip.Right
        case VxToolTip.Right: return VxToolTip.Left
        case VxToolTip.Top: return VxToolTip.Bottom
        case VxToolTip.Bottom: return VxToolTip.Top
        default: return side
        }
    }
    /** Room left between the bubble on `side` of `owner` (a rectangle in the window) and the window's edge. */
    function roomOn(side, owner, window) {
        switch (side) {
        case VxToolTip.Left: return owner.x - gap - bubbleWidth - gap
        case VxToolTip.Right: return window.width - (owner.x + owner.width + gap + bubbleWidth) - gap
        case VxToolTip.Top: return owner.y - gap - bubbleHeight - gap
        case VxToolTip.Bottom: return window.height - (owner.y + owner.height + gap + bubbleHeight) - gap
        default: return 0
        }
    }
    function updatePlacement() {
        const window = Window.window
        if (!parent || !window) {
            shownPlacement = placement
            return
        }
        const owner = parent.mapToItem(null, 0, 0, parent.width, parent.height)
        const wanted = roomOn(placement, owner, window)
        const other = roomOn(opposite(placement), owner, window)
        shownPlacement = wanted < 0 && other > wanted ? opposite(placement) : placement
    }
    onPlacementChanged: updatePlacement()
    // The owner moves with whatever holds it (a side panel sliding in, a page scrolling), and
    // the window may change its size: while the bubble shows, every frame checks the side.
    Connections {
        target: bubbleLoader.item && bubbleLoader.item.visible ? root.Window.window : null
        function onAfterAnimating() { root.updatePlacement() }
    }

    /** The bubble's size. */
    readonly property real bubbleWidth: 200
    readonly property real bubbleHeight: (bubbleLoader.item ? bubbleLoader.item.textHeight : 0) + 20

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
                // A popup asked to open before its item is in a window never opens, so wait for it.
                visible: root.shown && root.Window.window !== null
                closePolicy: Popup.NoAutoClose
                // Placed against the owner itself: a positioner may move the hint item anywhere.
                parent: root.parent
                x: !parent ? 0
                   : root.shownPlacement === VxToolTip.Left ? -width - root.gap
                   : root.shownPlacement === VxToolTip.Right ? parent.width + root.gap
                   : (parent.width - width) / 2
                y: !parent ? 0
                   : root.shownPlacement === VxToolTip.Top ? -height - root.gap
                   : root.shownPlacement === VxToolTip.Bottom ? parent.height + root.gap
                   : (parent.height - height) / 2
                // Whatever the side, the bubble stays this far inside the window.
                margins: root.gap
                onAboutToShow: root.updatePlacement()
                width: root.bubbleWidth
                height: root.bubbleHeight
                padding: 0
                background: null
                contentItem: Rectangle {
                    id: bubble
                    radius: 8
                    color: VxStyle.mainThemePalette.seriesPrimary

                    Column {
                        id: column
                        x: 10
                        y: 10
                        width: root.bubbleWidth - 20
                        spacing: 6

                        Image {
                            visible: root.imageSource.toString() !== ""
                            width: parent.width
                            height: visible ? 90 : 0
                            fillMode: Image.PreserveAspectFit
                            source: root.imageSource
                        }
                        VxText {
                            width: parent.width
                            text: root.text
                            textFormat: root.textFormat
                            wrapMode: Text.Wrap
                            typography: VxText.Body2Regular
                            color: VxStyle.mainThemePalette.onSeriesPrimary
                        }
                        VxText {
                            objectName: "hintConfirm"
                            anchors.right: parent.right
                            text: root.confirmText
                            typography: VxText.Body2Emphasized
                            color: VxStyle.mainThemePalette.onSeriesPrimary
                            MouseArea {
                                anchors.fill: parent
                                cursorShape: Qt.PointingHandCursor
                                onClicked: root.confirm()
                            }
                        }
                    }
                }
            }
        }
    }
}
