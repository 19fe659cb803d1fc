import QtQuick
import QtTest

// The base of a QML test of package files: it attaches simulated monitors, creates a package's
// widget, page or section into the scene (the item around the test case, which shows it: a
// TestCase draws nothing) and lets everything go after each test function. Put it in an Item:
//
//     Item {
//         width: 480; height: 320
//         WidgetTestCase {
//             name: "HDRWidget"
//             packageName: "OstraPackage"
//             widgetFile: "Widgets/VxHDRWidget.qml"
//             function test_inactiveAtFirst() {
//                 createWidgetOn("OS27Q1") // attach("OS27Q1"), then createWidget()
//                 compare(widget.active, false)
//             }
//         }
//     }
TestCase {
    when: windowShown

    /** The item created files go into. */
    property Item scene: parent
    /** The package attach() and createWidget() use unless told another. */
    property string packageName: ""
    /** The file createWidget() makes, relative to the package's QML module ("Widgets/VxHDRWidget.qml"). */
    property string widgetFile: ""
    /** The monitor model of the running test function, as attach() left it; null between functions. */
    property var monitor: null
    /** The widget of the running test function, as createWidget() left it; null between functions. */
    property var widget: null

    /**
     * Attaches a simulated monitor of `model` of `inPackage` (packageName when not given), makes it
     * `monitor` and returns it; the test fails when the package builds none.
     */
    function attach(model, inPackage) {
        const packageOfModel = inPackage || packageName
        monitor = fixture.attachMonitor(packageOfModel, model)
        verify(monitor !== null, "no " + packageOfModel + " " + model + " monitor model\n"
               + fixture.log.messages().join("\n"))
        return monitor
    }

    /** The URL of `path` in the QML module of `inPackage` (packageName when not given). */
    function packageFile(path, inPackage) {
        return fixture.packageUrl(inPackage || packageName, path)
    }

    /**
     * Creates the file at `url` for `forMonitor` (`monitor` when not given) with the host's members
     * and `properties`, into `parentItem` (the scene when not given), lets the queues run dry (the
     * file's first requests to the monitor) and returns it; the test fails with the logged
     * messages when it cannot be created.
     */
    function createFile(url, forMonitor, properties, parentItem) {
        const created = fixture.create(url, forMonitor === undefined ? monitor : forMonitor,
                                       parentItem || scene, properties || {})
        verify(created !== null, "cannot create " + url + "\n" + fixture.log.messages().join("\n"))
        fixture.drain()
        return created
    }

    /**
     * Creates widgetFile of `inPackage` (packageName when not given) for `forMonitor` (`monitor`
     * when not given) with `properties` as createFile() does, makes it `widget` and returns it.
     */
    function createWidget(properties, forMonitor, inPackage) {
        widget = createFile(packageFile(widgetFile, inPackage), forMonitor, properties)
        return widget
    }

    /** attach() then createWidget(): the widget on a fresh monitor of `model` of `inPackage` (packageName when not given). */
    function createWidgetOn(model, inPackage) {
        attach(model, inPackage)
        return createWidget({}, monitor, inPackage)
    }

    /** Opens the page of `tile` (the widget when not given) and returns it; the test fails when none opens. */
    function openPage(tile) {
        const opener = tile || widget
        opener.openPage()
        verify(opener.openedPage !== null, "the page did not open\n" + fixture.log.messages().join("\n"))
        return opener.openedPage
    }

    /** The descendant of `item` (the widget when not given) called `name`; the test fails when there is none. */
    function child(name, item) {
        const found = findChild(item || widget, name)
        verify(found !== null, "no " + name)
        return found
    }

    /**
     * The widget's page closes (a tile's page is a window of its own); created files go, then
     * monitors; whatever else the test changed is put back (fixture.reset()).
     */
    function resetScene() {
        if (widget && typeof widget.closePage === "function")
            widget.closePage()
        widget = null
        monitor = null
        fixture.reset()
    }

    /**
     * TestCase's own, waiting for the condition only as long as it takes: it looks every few
     * milliseconds instead of every 50, and while QML animations run it plays their next frames at
     * once (fixture.clock.playAnimationFrame()) instead of at a display's pace, so a wait for a
     * panel's slide or a fade lasts no longer than computing its frames. A failure names the
     * caller's line, as TestCase's does.
     */
    function tryVerify(expressionFunction, timeout, msg) {
        if (!(expressionFunction instanceof Function))
            qtest_fail("First argument must be a function", 1)
        if (timeout && typeof timeout !== "number")
            qtest_fail("timeout argument must be a number", 1)
        if (msg && typeof msg !== "string")
            qtest_fail("message argument must be a string", 1)
        if (!waitUntil(expressionFunction, timeout))
            qtest_fail(msg === undefined ? "function returned false" : msg, 1)
    }
    function tryCompare(obj, prop, ...args) {
        if (typeof prop !== "string" && typeof prop !== "number")
            qtest_fail("A property name as string or index is required for tryCompare", 1)
        if (args.length === 0)
            qtest_fail("A value is required for tryCompare", 1)
        const [value, timeout, msg] = args
        if (timeout !== undefined && typeof timeout !== "number")
            qtest_fail("timeout should be a number", 1)
        if (!waitUntil(() => qtest_compareInternal(obj[prop], value), timeout))
            qtest_fail((msg === undefined ? "property " + prop : msg) + "\n   Actual   : "
                       + qtest_results.stringify(obj[prop]) + "\n   Expected : " + qtest_results.stringify(value), 1)
    }
    /**
     * Lets events run until `condition()` holds or `timeout` ms (5000 when not given) have passed,
     * and returns whether it holds.
     */
    function waitUntil(condition, timeout) {
        if (condition())
            return true
        wait(0)
        const deadline = Date.now() + (timeout || 5000)
        // Frames played ahead of the display stay within a few of its frames' time: a QML Timer
        // running beside an animation (it keeps the animation's time) ends at most that much early.
        const mostAheadMs = 300
        let aheadMs = 0
        while (!condition()) {
            if (Date.now() >= deadline)
                return false
            if (aheadMs < mostAheadMs && fixture.clock.playAnimationFrame()) {
                aheadMs += fixture.clock.animationFrameMs
                wait(0)
            } else {
                wait(5)
            }
        }
        return true
    }

    // A test with more to undo overrides cleanup() and ends it with resetScene().
    function cleanup() {
        resetScene()
    }
}
