import QtQuick
import QtQuick.Layouts
import QtTest
import Vistrel.Controls

// A page asks for the width of its content column plus its paddings: a column of fixed width
// holding a long text that wraps asks for the column, not for the text on one line.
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
            const content = page.contentChildren[0]
            const expected = data.width >= 0 ? data.width : content.implicitWidth + 32
            compare(page.implicitWidth, expected)
        }
    }
}
