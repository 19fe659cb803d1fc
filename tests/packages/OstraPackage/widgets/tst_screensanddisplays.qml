import QtQuick
import QtTest

// The fixture's screens, displays and drags, as the screen-layout widgets' tests use them.
Item {
    id: scene
    width: 480
    height: 320

    TestCase {
        name: "ScreensAndDisplays"
        when: windowShown

        function cleanup() { fixture.reset() }

        function test_monitorOnASecondScreen() {
            verify(fixture.setScreens([Qt.rect(0, 0, 1920, 1080), Qt.rect(1920, 0, 2560, 1440)]))
            compare(Qt.application.screens.length, 2)
            const monitor = fixture.attachMonitorOnScreen("OstraPackage", "OS27Q1", 1)
            verify(monitor !== null)
            const display = fixture.displayState(monitor)
            compare(display.width, 2560)
            compare(display.height, 1440)
            compare(display.scaling, 100)
        }

        function test_displayChangedFromTheSystem() {
            const monitor = fixture.attachMonitor("OstraPackage", "OS27Q1")
            const width = fixture.displayState(monitor).width
            verify(fixture.changeDisplayFromSystem(monitor, { pivot: 90 }))
            compare(fixture.displayState(monitor).height, width)
            verify(fixture.scriptDisplay(monitor, { scaling: 150 }))
            compare(fixture.displayState(monitor).scaling, 150)
            fixture.clearMessages()
            verify(!fixture.scriptDisplay(monitor, { scaling: 110 })) // not offered
            verify(fixture.messages().some(m => m.indexOf("refused") >= 0))
        }

        function test_dragsReachThePlatform() {
            fixture.playDrag("com.example.editor", [Qt.point(10, 10), Qt.point(300, 200)])
            compare(fixture.applicationGeometries().length, 0) // nobody moved the window
            compare(fixture.platformCalls().length, 0)
        }
    }
}
