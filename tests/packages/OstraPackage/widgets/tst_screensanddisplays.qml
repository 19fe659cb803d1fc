import QtQuick
import QtTest
import VistrelTest

// The fixture's screens, displays and drags, as the screen-layout widgets' tests use them.
Item {
    id: scene
    width: 480
    height: 320

    WidgetTestCase {
        name: "ScreensAndDisplays"

        function test_monitorOnASecondScreen() {
            verify(fixture.displays.setScreens([Qt.rect(0, 0, 1920, 1080), Qt.rect(1920, 0, 2560, 1440)]))
            compare(Qt.application.screens.length, 2)
            const monitor = fixture.attachMonitorOnScreen("OstraPackage", "OS27Q1", 1)
            verify(monitor !== null)
            const display = fixture.displays.displayState(monitor)
            compare(display.width, 2560)
            compare(display.height, 1440)
            compare(display.scaling, 100)
        }

        function test_displayChangedFromTheSystem() {
            const monitor = fixture.attachMonitor("OstraPackage", "OS27Q1")
            const width = fixture.displays.displayState(monitor).width
            verify(fixture.displays.changeDisplayFromSystem(monitor, { pivot: 90 }))
            compare(fixture.displays.displayState(monitor).height, width)
            verify(fixture.displays.scriptDisplay(monitor, { scaling: 150 }))
            compare(fixture.displays.displayState(monitor).scaling, 150)
            fixture.log.clear()
            verify(!fixture.displays.scriptDisplay(monitor, { scaling: 110 })) // not offered
            verify(fixture.log.messages().some(m => m.indexOf("refused") >= 0))
        }

        function test_dragsReachThePlatform() {
            fixture.apps.playDrag("com.example.editor", [Qt.point(10, 10), Qt.point(300, 200)])
            compare(fixture.apps.geometries().length, 0) // nobody moved the window
            compare(fixture.platform.calls().length, 0)
        }
    }
}
