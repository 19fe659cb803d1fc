import QtQuick
import QtQuick.Layouts
import QtTest
import Vistrel.Controls

// A page asks for the width of its content column plus its paddings: a column of fixed width
// holding a long text that wraps asks for the column, not for the text on one line. Content
// taller than the room the page gets scrolls; content that fits does not.
Item {
    id: scene
    width: 800
    height: 600

    Component {
        id: fixedColumnPage
        VxPage {
            ColumnLayout {
                width: 270
                Text {
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: "A description long enough to run far past the column when it is laid out on one line only"
                }
            }
        }
    }
    Component {
        id: wideTablePage
        VxPage {
            Item { implicitWidth: 602; implicitHeight: 40 }
        }
    }
    Component {
        id: unsizedPage
        VxPage {
            Text { text: "Short" }
        }
    }

    Component {
        id: tallPage
        VxPage {
            Column {
                width: 200
                Repeater {
                    model: 20
                    Rectangle { width: 200; height: 40; color: index % 2 ? "grey" : "white" }
                }
                Rectangle { objectName: "last"; width: 200; height: 40; color: "black" }
            }
        }
    }

    TestCase {
        name: "Page"
        when: windowShown

        function test_implicitWidthIsTheContentColumn_data() {
            return [
                { tag: "fixed column with a wrapping text", page: fixedColumnPage, width: 270 + 32 },
                { tag: "table wider than a panel", page: wideTablePage, width: 602 + 32 },
                { tag: "content of its own size", page: unsizedPage, width: -1 },
            ]
        }
        function test_implicitWidthIsTheContentColumn(data) {
            const page = createTemporaryObject(data.page, scene)
            verify(page)
            const content = page.flickable.contentItem.children[0]
            const expected = data.width >= 0 ? data.width : content.implicitWidth + 32
            compare(page.implicitWidth, expected)
        }

        function test_scrollsOnlyWhenTallerThanItsRoom_data() {
            return [
                { tag: "taller than its room", height: 300, scrolls: true },
                { tag: "room enough", height: 21 * 40 + 36 + 10, scrolls: false },
            ]
        }
        function test_scrollsOnlyWhenTallerThanItsRoom(data) {
            const page = createTemporaryObject(tallPage, scene, { width: 240, height: data.height })
            verify(page)
            compare(page.implicitHeight, 21 * 40 + 36)
            compare(page.flickable.interactive, data.scrolls)
            compare(page.flickable.clip, data.scrolls)
            const last = findChild(page, "last")
            const lastBottom = () => last.mapToItem(page, 0, 0, last.width, last.height).y + last.height
            for (let step = 0; step < 30 && lastBottom() > page.height; ++step) {
                mouseWheel(page, 100, 100, 0, -120)
                wait(30) // the wheel glides the content
            }
            verify(lastBottom() <= page.height, "the last row stays out of reach")
            compare(page.flickable.contentY > 0, data.scrolls)
        }
    }
}
