import QtQuick
import QtTest
import VistrelTest
import Vistrel
import OstraPackage

// The auto-pivot and pivot tiles on simulated Ostra monitors: OS27Q1 has the orientation
// sensor, OS34W1 has none.
Item {
    id: scene
    width: 480
    height: 480

    WidgetTestCase {
        name: "PivotWidgets"
        packageName: "OstraPackage"

        // The tile of `file` on a fresh monitor of `model`.
        function createTile(file, model) {
            attach(model)
            widget = createFile(packageFile("Widgets/" + file))
            return widget
        }

        function choices() {
            widget.openPage()
            verify(widget.openedPage !== null, "the page did not open")
            const flow = findChild(widget.openedPage, "pivotChoices")
            verify(flow !== null)
            const items = []
            for (let i = 0; i < flow.children.length; ++i) {
                if (flow.children[i].objectName === "pivotChoice")
                    items.push(flow.children[i])
            }
            compare(items.map(item => item.degrees), [0, 90, 180, 270])
            return { flow: flow, items: items }
        }

        function test_eachTileOnItsModels_data() {
            return [
                { tag: "auto pivot on a sensor model", file: "VxAutoPivotWidget.qml", model: "OS27Q1", supported: true },
                { tag: "auto pivot without a sensor", file: "VxAutoPivotWidget.qml", model: "OS34W1", supported: false },
                { tag: "pivot on a sensor model", file: "VxPivotWidget.qml", model: "OS27Q1", supported: false },
                { tag: "pivot without a sensor", file: "VxPivotWidget.qml", model: "OS34W1", supported: true },
            ]
        }
        function test_eachTileOnItsModels(data) {
            createTile(data.file, data.model)
            compare(widget.functionSupported, data.supported)
        }

        function test_choosingRotatesTheScreen_data() {
            return [
                { tag: "auto pivot page", file: "VxAutoPivotWidget.qml", model: "OS27Q1" },
                { tag: "pivot page", file: "VxPivotWidget.qml", model: "OS34W1" },
            ]
        }
        function test_choosingRotatesTheScreen(data) {
            createTile(data.file, data.model)
            const page = choices()
            mouseClick(page.items[1])
            fixture.drain()
            compare(monitor.autoPivot.currentPivot, 90)
            compare(fixture.displays.displayState(monitor).pivot, 90)
            compare(page.items.map(item => item.checked), [false, true, false, false])
        }

        function test_choicesDisabledWhileAutoIsOn() {
            createTile("VxAutoPivotWidget.qml", "OS27Q1")
            const page = choices()
            compare(page.flow.enabled, true)
            widget.requestActive(true)
            fixture.drain()
            compare(monitor.autoPivot.state, true)
            compare(page.flow.enabled, false)
        }

        function test_pivotTileImagePerDegree_data() {
            return [
                { tag: "0", degrees: 0, active: false },
                { tag: "90", degrees: 90, active: true },
                { tag: "180", degrees: 180, active: true },
                { tag: "270", degrees: 270, active: true },
            ]
        }
        function test_pivotTileImagePerDegree(data) {
            createTile("VxPivotWidget.qml", "OS34W1")
            monitor.autoPivot.currentPivot = data.degrees
            fixture.drain()
            compare(widget.active, data.active)
            verify(widget.widgetImage.normal.toString().endsWith("btn_pivot_0.svg"))
            verify(widget.widgetImage.checked.toString().endsWith("btn_pivot_" + data.degrees + "_active.svg"))
        }
    }
}
