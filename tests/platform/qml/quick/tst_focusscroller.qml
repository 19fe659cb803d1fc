import QtQuick
import QtQuick.Controls.Basic
import QtTest
import Vistrel
import Vistrel.Controls

// A control the keyboard reaches shows in every scrolling area around it (a page, a list, a row
// wider than its room, a list inside a scrolling section); one the mouse clicks scrolls nothing.
Item {
    id: scene
    width: 400
    height: 300

    component Stop: Button {
        width: 160
        height: 40
        focusPolicy: Qt.StrongFocus
    }
    Component {
        id: page
        VxPage {
            width: 240
            height: 190
            Column {
                width: 200
                spacing: 20
                Repeater {
                    model: 8
                    Stop { text: "stop " + index }
                }
            }
        }
    }
    Component {
        id: list
        ListView {
            width: 200
            height: 150
            model: 12
            delegate: Stop { text: "stop " + index }
        }
    }
    Component {
        id: row
        Flickable {
            width: 200
            height: 60
            contentWidth: stops.width
            Row {
                id: stops
                spacing: 10
                Repeater {
                    model: 6
                    Stop { text: "stop " + index }
                }
            }
        }
    }
    Component {
        id: listInSection
        ScrollView {
            width: 240
            height: 200
            Column {
                spacing: 10
                Stop { text: "above the list" }
                ListView {
                    width: 200
                    height: 120
                    model: 8
                    delegate: Stop { text: "stop " + index }
                }
                Repeater {
                    model: 4
                    Stop { text: "below the list " + index }
                }
            }
        }
    }

    TestCase {
        name: "FocusScroller"
        when: windowShown

        /** Why `item` does not show whole in the scrolling areas around it; "" when it does. */
        function hiddenBy(item) {
            for (let area = item.parent; area; area = area.parent) {
                if (!("contentY" in area && "flickableDirection" in area))
                    continue
                const r = item.mapToItem(area, 0, 0, item.width, item.height)
                if (r.y < -0.5 || r.y + r.height > area.height + 0.5 || r.x < -0.5 || r.x + r.width > area.width + 0.5)
                    return item.text + " lies at " + Math.round(r.x) + "," + Math.round(r.y) + " in an area of "
                           + area.width + "x" + area.height
            }
            return ""
        }

        function test_tabShowsEveryStop_data() {
            return [
                { tag: "a page", area: page, stops: 8 },
                { tag: "a list", area: list, stops: 12 },
                { tag: "a row wider than its room", area: row, stops: 6 },
                { tag: "a list inside a scrolling section", area: listInSection, stops: 13 },
            ]
        }
        function test_tabShowsEveryStop(data) {
            verify(VxContext) // it watches every window's keyboard from its start, as in the host
            const area = createTemporaryObject(data.area, scene)
            verify(area)
            wait(0)
            area.nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
            const hidden = []
            for (let i = 0; i < data.stops; ++i) {
                const focused = scene.Window.activeFocusItem
                const why = hiddenBy(focused)
                if (why !== "")
                    hidden.push(why)
                keyClick(Qt.Key_Tab)
            }
            compare(hidden, [])
        }

        // The mouse clicks what it sees: a click on a stop half out of view leaves the page where it is.
        function test_aClickScrollsNothing() {
            const area = createTemporaryObject(page, scene)
            const flickable = area.flickable
            const stops = flickable.contentItem.children[0].children
            const halfShown = Array.from(stops).find(stop => {
                const r = stop.mapToItem(flickable, 0, 0, stop.width, stop.height)
                return r.y < flickable.height && r.y + r.height > flickable.height
            })
            verify(halfShown, "no stop lies half out of view")
            mouseClick(halfShown, 10, 5)
            verify(halfShown.activeFocus)
            compare(flickable.contentY, 0)
        }
    }
}
