import QtQuick
import QtTest
import Vistrel
import Vistrel.Settings

// The controller tile: supported only where the monitor has a controller with keys to assign;
// a click asks the host for the control-setting page.
Item {
    id: scene
    width: 480
    height: 320

    TestCase {
        name: "TolvaneWidget"
        when: windowShown

        property var monitor: null

        function cleanup() {
            monitor = null
            fixture.reset()
        }

        function createWidget(packageName, model) {
            monitor = fixture.attachMonitor(packageName, model)
            verify(monitor !== null, fixture.messages().join("\n"))
            const widget = fixture.create(fixture.packageUrl(packageName, "Widgets/VxTolvaneWidget.qml"), monitor, scene)
            verify(widget !== null, fixture.messages().join("\n"))
            return widget
        }

        function test_supportAndClick_data() {
            return [
                { tag: "Fenwel controller with keys", packageName: "FenwelPackage", model: "FW27U3", supported: true },
                { tag: "Ludra third generation", packageName: "LudraPackage", model: "LD27U3", supported: true },
                { tag: "Ludra model without a controller", packageName: "LudraPackage", model: "LD25F1", supported: false },
            ]
        }
        function test_supportAndClick(data) {
            const widget = createWidget(data.packageName, data.model)
            compare(widget.functionSupported, data.supported)
            compare(widget.text, "Tolvane")
            verify(String(widget.imageSource.normal).endsWith("/" + data.packageName + "/images/packages/btn_tvk.svg"),
                   String(widget.imageSource.normal))
            fixture.clearOpenedSettings()

            mouseClick(widget, 24, widget.height / 2)

            compare(fixture.openedSettings(), data.supported ? [VxSettings.PageControlSetting] : [])
        }

        // A monitor model without the module at all reads as "not supported", without warnings.
        function test_monitorWithoutTheModule() {
            monitor = fixture.attachMonitor("OstraPackage", "OS27Q1")
            fixture.clearMessages()
            const widget = fixture.create(fixture.packageUrl("FenwelPackage", "Widgets/VxTolvaneWidget.qml"), monitor, scene)
            verify(widget !== null)
            compare(widget.functionSupported, false)
            compare(fixture.messages(), [])
        }
    }
}
