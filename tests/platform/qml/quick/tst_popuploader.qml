import QtQuick
import QtTest
import Vistrel.Controls

TestCase {
    name: "PopupLoader"
    when: windowShown

    QtObject { id: someMonitor }

    VxPopupLoader {
        id: loader
        VxWindow {
            property var monitor: null
            titleText: "Popup"
        }
    }
    SignalSpy { id: closedSpy; target: loader; signalName: "closed" }

    function init() {
        loader.close()
        closedSpy.clear()
    }

    function test_openForSetsPropertiesAndShows() {
        const window = loader.openFor({ "monitor": someMonitor })
        verify(window)
        verify(loader.isOpened)
        verify(loader.item === window)
        verify(window.monitor === someMonitor)
        tryCompare(window, "visible", true)
    }

    function test_closeHidesAndReleases() {
        loader.openFor({})
        loader.close()
        verify(!loader.isOpened)
        compare(loader.item, null)
        compare(closedSpy.count, 1)
    }

    function test_windowClosingItselfReleasesTheLoader() {
        const window = loader.openFor({})
        tryCompare(window, "visible", true)
        window.closeWindow()
        tryCompare(loader, "isOpened", false)
        compare(loader.item, null)
        compare(closedSpy.count, 1)
    }

    function test_reopeningReplacesTheOpenWindow() {
        const first = loader.openFor({ "monitor": null })
        const second = loader.openFor({ "monitor": someMonitor })
        verify(first !== second)
        compare(closedSpy.count, 1)
        verify(loader.item === second)
        verify(loader.isOpened)
    }
}
