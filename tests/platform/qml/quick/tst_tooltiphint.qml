import QtQuick
import QtTest
import Vistrel
import Vistrel.Controls

// A first-use hint opens inside the window: beside an owner at the window's edge it shows on
// the other side, and where neither side has room it is pushed in, so "Got it" can be clicked.
Item {
    id: scene
    width: 640
    height: 400

    Component {
        id: ownerComponent
        Rectangle {
            width: 80
            height: 30
            property alias hint: hint
            VxToolTipHint {
                id: hint
                text: "A first-use hint with a sentence that wraps over a few lines."
            }
        }
    }

    TestCase {
        name: "ToolTipHint"
        when: windowShown

        function test_staysInsideTheWindow_data() {
            return [
                { tag: "right of an owner in the middle", x: 200, y: 180, placement: VxToolTip.Right, shown: VxToolTip.Right },
                { tag: "right of an owner at the right edge", x: 550, y: 180, placement: VxToolTip.Right, shown: VxToolTip.Left },
                { tag: "left of an owner at the left edge", x: 10, y: 180, placement: VxToolTip.Left, shown: VxToolTip.Right },
                { tag: "below an owner at the bottom", x: 280, y: 360, placement: VxToolTip.Bottom, shown: VxToolTip.Top },
                { tag: "above an owner at the top", x: 280, y: 5, placement: VxToolTip.Top, shown: VxToolTip.Bottom },
                { tag: "right of an owner in the top right corner", x: 550, y: 0, placement: VxToolTip.Right, shown: VxToolTip.Left },
            ]
        }
        function test_staysInsideTheWindow(data) {
            const owner = createTemporaryObject(ownerComponent, scene, { x: data.x, y: data.y })
            const hint = owner.hint
            hint.placement = data.placement
            const bubble = findChild(hint, "hintBubble")
            tryCompare(bubble, "opened", true)
            compare(hint.shownPlacement, data.shown)
            const area = bubble.contentItem.mapToItem(null, 0, 0, bubble.width, bubble.height)
            verify(area.x >= 0 && area.x + area.width <= scene.width, "from x " + area.x + " to " + (area.x + area.width))
            verify(area.y >= 0 && area.y + area.height <= scene.height, "from y " + area.y + " to " + (area.y + area.height))

            let confirmed = false
            hint.getIt = function() { confirmed = true }
            mouseClick(findChild(bubble.contentItem, "hintConfirm"))
            verify(confirmed, "\"Got it\" did not take the click")
        }

        // A hint in a view that scrolls (the window's tiles below its header, a page beside the
        // tiles) stays inside that view: above an owner at the view's top it shows below it.
        function test_staysInsideTheViewOfItsOwner_data() {
            return [
                { tag: "above an owner at the view's top", x: 200, y: 10, placement: VxToolTip.Top, shown: VxToolTip.Bottom },
                { tag: "left of an owner at the view's left edge", x: 20, y: 120, placement: VxToolTip.Left, shown: VxToolTip.Right },
                { tag: "right of an owner in the middle of the view", x: 60, y: 120, placement: VxToolTip.Right, shown: VxToolTip.Right },
            ]
        }
        function test_staysInsideTheViewOfItsOwner(data) {
            const view = createTemporaryObject(viewComponent, scene)
            const owner = createTemporaryObject(ownerComponent, view.contentItem, { x: data.x, y: data.y })
            const hint = owner.hint
            hint.placement = data.placement
            const bubble = findChild(hint, "hintBubble")
            tryCompare(bubble, "opened", true)
            compare(hint.shownPlacement, data.shown)
            const area = bubble.contentItem.mapToItem(null, 0, 0, bubble.width, bubble.height)
            const seen = view.mapToItem(null, 0, 0, view.width, view.height)
            verify(area.x >= seen.x && area.x + area.width <= seen.x + seen.width,
                   "from x " + area.x + " to " + (area.x + area.width) + " in a view from x " + seen.x)
            verify(area.y >= seen.y && area.y + area.height <= seen.y + seen.height,
                   "from y " + area.y + " to " + (area.y + area.height) + " in a view from y " + seen.y)
        }

        // A hint whose condition does not hold has no bubble; it gets one when the condition holds.
        function test_bubbleOnlyWhileTheHintShows() {
            const owner = createTemporaryObject(ownerComponent, scene, { x: 200, y: 180 })
            const hint = owner.hint
            hint.condition = false
            tryVerify(() => findChild(hint, "hintBubble") === null, 1000, "a bubble for a hint that does not show")
            hint.condition = true
            tryVerify(() => findChild(hint, "hintBubble") !== null)
            tryCompare(findChild(hint, "hintBubble"), "opened", true)
        }
    
        // Hints that want to show together queue up: one bubble at a time, the next once the
        // first is confirmed; one whose owner goes while it waits never holds the others back.
        function test_oneHintAtATime() {
            const owners = [0, 1, 2].map(i => createTemporaryObject(ownerComponent, scene, { x: 40 + 200 * i, y: 180 }))
            const hints = owners.map(o => o.hint)
            for (const h of hints)
                h.getIt = function() { h.condition = false }
            const openBubbles = () => hints.filter(h => { const b = findChild(h, "hintBubble"); return b && b.opened })
            tryVerify(() => openBubbles().length === 1)
            compare(openBubbles()[0], hints[0])
            mouseClick(findChild(findChild(hints[0], "hintBubble").contentItem, "hintConfirm"))
            tryVerify(() => openBubbles().length === 1 && openBubbles()[0] === hints[1])
            hints.pop()
            owners.pop().destroy()
            hints[1].condition = false
            tryVerify(() => VxContext.tooltipManager.activeHint === null)
            compare(openBubbles().length, 0)
        }

        // Hints that ask later (a page opened over the window) go ahead of the ones they cover,
        // which come back once the later ones are gone.
        function test_laterHintsGoFirst() {
            const under = createTemporaryObject(ownerComponent, scene, { x: 40, y: 40 })
            const active = () => VxContext.tooltipManager.activeHint
            tryVerify(() => active() === under.hint)
            wait(0)
            const pageOwners = [0, 1].map(i => createTemporaryObject(ownerComponent, scene, { x: 40 + 200 * i, y: 240 }))
            verify(active() === pageOwners[0].hint)
            pageOwners[0].hint.condition = false
            verify(active() === pageOwners[1].hint)
            pageOwners[1].destroy()
            tryVerify(() => active() === under.hint)
            tryCompare(findChild(under.hint, "hintBubble"), "opened", true)
        }

        // While a panel covers the window, a hint outside it waits (its bubble would lie over the
        // panel) and the panel's own hints show; the one that waited shows once the panel goes.
        function test_hintsUnderACoveringPanelWait() {
            const manager = VxContext.tooltipManager
            const under = createTemporaryObject(ownerComponent, scene, { x: 40, y: 40 })
            tryVerify(() => manager.activeHint === under.hint)
            tryCompare(findChild(under.hint, "hintBubble"), "opened", true)
            const panel = createTemporaryObject(panelComponent, scene)
            manager.coveringItem = panel
            try {
                compare(manager.activeHint, null, "a hint under the panel stays active")
                tryVerify(() => findChild(under.hint, "hintBubble") === null, 1000, "its bubble shows over the panel")
                const inside = createTemporaryObject(ownerComponent, panel, { x: 20, y: 100 })
                compare(manager.activeHint, inside.hint, "the panel's own hint waits")
                tryCompare(findChild(inside.hint, "hintBubble"), "opened", true)
                inside.hint.condition = false
                compare(manager.activeHint, null)
            } finally {
                manager.coveringItem = null
            }
            compare(manager.activeHint, under.hint)
            tryCompare(findChild(under.hint, "hintBubble"), "opened", true)
        }
    }
    // A view below a header and beside a column, as the window's tiles lie.
    Component {
        id: viewComponent
        Flickable {
            x: 240
            y: 160
            width: 400
            height: 240
            contentWidth: width
            contentHeight: 600
        }
    }
    Component {
        id: panelComponent
        Item {
            x: 320
            width: 320
            height: 400
        }
    }
}
