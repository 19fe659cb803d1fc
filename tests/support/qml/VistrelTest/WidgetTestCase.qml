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

    // A test with more to undo overrides cleanup() and ends it with resetScene().
    function cleanup() {
        resetScene()
    }
}
