import QtQuick
import QtTest
import VistrelTest
import Vistrel

// The real scaled-resolution, scaling and HiDPI modules of two monitors: each follows its own
// screen when the system reports a change, and the HDR tile reads them.
Item {
    id: scene
    width: 480
    height: 320

    WidgetTestCase {
        name: "ScaledResolutionMonitors"
        packageName: "OstraPackage"
        widgetFile: "Widgets/VxHDRWidget.qml"

        property var first: null
        property var second: null

        function init() {
            fixture.settings.setEnv("using.resolution", "true")
            fixture.settings.setEnv("using.dpi-scaling", "true")
            fixture.settings.setEnv("using.hi-dpi", "true")
            // Screens large enough that the thinned lists keep several sizes.
            verify(fixture.displays.setScreens([Qt.rect(0, 0, 2560, 1440), Qt.rect(2560, 0, 3840, 2160)]))
            first = fixture.attachMonitorOnScreen("OstraPackage", "OS27Q1", 0, "FIRST1")
            second = fixture.attachMonitorOnScreen("OstraPackage", "OS27U2", 1, "SECOND2")
            verify(first !== null && second !== null, fixture.log.messages().join("\n"))
        }
        function test_eachMonitorFollowsItsOwnScreen() {
            const before = second.resolution.currentResolution
            const state = fixture.displays.displayState(first)
            const smaller = state.modes.find(m => m.width < state.width && !m.hidpi)
            verify(smaller !== undefined)
            verify(fixture.displays.changeDisplayFromSystem(first, { width: smaller.width, height: smaller.height,
                                                             hidpi: false, scaling: 150 }))
            compare(first.resolution.currentResolution, Qt.size(smaller.width, smaller.height))
            compare(first.dpiScaling.currentDpiScaling, 150)
            compare(second.resolution.currentResolution, before)
            compare(second.dpiScaling.currentDpiScaling, 100)
        }

        function test_writesReachTheDisplayOfTheirMonitor() {
            const list = first.resolution.resolutionList
            verify(list.length > 1)
            const target = list[0]
            first.resolution.currentResolution = Qt.size(target.width, target.height)
            compare(fixture.displays.displayState(first).width, target.width)
            compare(fixture.displays.displayState(second).width, second.resolution.currentResolution.width)

            first.dpiScaling.currentDpiScaling = 125
            compare(fixture.displays.displayState(first).scaling, 125)
            compare(fixture.displays.displayState(second).scaling, 100)
        }

        function test_hdrTileReadsTheRealModules() {
            fixture.host.setActAsMacos(true)
            createWidget({}, first)
            verify(widget.resolution === first.resolution)
            verify(widget.hidpi === first.hidpi)
            // 4K in HiDPI takes HDR away; below 4K it does not.
            verify(fixture.displays.changeDisplayFromSystem(first, {
                modes: [{ width: 3840, height: 2160, frequency: 60, hidpi: true },
                        { width: 1920, height: 1080, frequency: 60, hidpi: true }],
                width: 3840, height: 2160, frequency: 60, hidpi: true }))
            fixture.clock.advance(6000)
            compare(first.hidpi.hidpiState, true)
            compare(widget.hidpiBlocksHdr(), true)
            verify(fixture.displays.changeDisplayFromSystem(first, { width: 1920, height: 1080, hidpi: true }))
            compare(widget.hidpiBlocksHdr(), false)
        }
    }
}
