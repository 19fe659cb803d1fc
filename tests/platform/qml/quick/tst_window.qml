import QtQuick
import QtTest
import Vistrel.Controls

// A window opened on a content component is as wide as that content needs (a page's fixed
// column and its paddings), never narrower than the window's minimum, so no edge is cut off.
TestCase {
    name: "Window"
    when: windowShown

    Component {
        id: windowComponent
        VxWindow {}
    }
    Component {
        id: warningComponent
        VxWarningWindow { widgetText: "Warning"; showCancelButton: true }
    }
    Component {
        id: pageOf302
        Item { implicitWidth: 302; implicitHeight: 40 }
    }
    Component {
        id: pageOf100
        Item { implicitWidth: 100; implicitHeight: 40 }
    }

    function test_widthFollowsTheContent_data() {
        return [
            { tag: "page wider than the minimum, no padding", content: pageOf302, padding: 0, width: 302 },
            { tag: "page wider than the minimum, padded", content: pageOf302, padding: 16, width: 334 },
            { tag: "page narrower than the minimum", content: pageOf100, padding: 16, width: 280 },
        ]
    }
    function test_widthFollowsTheContent(data) {
        const window = createTemporaryObject(windowComponent, null,
                                             { contentComp: data.content, padding: data.padding })
        verify(window)
        window.show()
        tryVerify(() => window.contentObject !== null)
        compare(window.width, data.width)
        tryCompare(window.contentObject, "width", data.width - 2 * data.padding)
        window.close()
    }

    // Escape closes a help or info window (a window that asks something takes it as "Cancel");
    // a notification takes no keyboard.
    function test_escapeClosesTheWindow_data() {
        return [
            { tag: "a help window", component: windowComponent, cancelled: 0 },
            { tag: "a warning with Cancel", component: warningComponent, cancelled: 1 },
        ]
    }
    function test_escapeClosesTheWindow(data) {
        const window = createTemporaryObject(data.component, null, { titleText: "Help" })
        verify(window)
        let cancelled = 0
        if (window.cancelled)
            window.cancelled.connect(() => ++cancelled)
        window.openFor()
        tryVerify(() => window.activeFocusItem !== null, 2000, "the window does not have the keyboard")
        keyClick(Qt.Key_Escape)
        tryCompare(window, "visible", false)
        compare(cancelled, data.cancelled)
    }
}
