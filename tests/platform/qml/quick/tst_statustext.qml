import QtQuick
import QtTest
import Vistrel.Controls

// A status line shows where the user looks: when it appears, or says something new, below the
// visible end of its page, the page scrolls to show it whole; a page opening with it shown stays
// where it opens.
Item {
    id: scene
    width: 300
    height: 200

    Component {
        id: pageComponent
        Flickable {
            property alias line: line
            width: 300
            height: 200
            contentHeight: column.height
            Column {
                id: column
                width: parent.width
                Rectangle { width: parent.width; height: 400; color: "transparent" }
                VxStatusText {
                    id: line
                    width: parent.width
                    text: "The monitor did not reset the colors."
                }
            }
        }
    }

    TestCase {
        name: "StatusText"
        when: windowShown

        function inSight(page) {
            const top = page.line.mapToItem(page, 0, 0).y
            return top >= 0 && top + page.line.height <= page.height
        }

        function test_bringsItselfIntoSight_data() {
            return [
                { tag: "appears", change: page => { page.line.shown = true } },
                { tag: "says something new", change: page => { page.line.text = "Resetting the colors…" } },
            ]
        }
        function test_bringsItselfIntoSight(data) {
            const page = createTemporaryObject(pageComponent, scene)
            page.line.shown = data.tag !== "appears"
            waitForRendering(page)
            compare(page.contentY, 0, "the page opens where it opens")
            verify(!inSight(page))
            data.change(page)
            tryVerify(() => inSight(page), 1000, "the line stays out of sight")
        }
    }
}
