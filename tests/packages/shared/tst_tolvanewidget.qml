import QtQuick
import QtTest
import VistrelTest
import Vistrel
import Vistrel.Settings

// The controller tile: supported only where the monitor has a controller with keys to assign;
// a click asks the host for the control-setting page.
Item {
    id: scene
    width: 480
    height: 320

    WidgetTestCase {
        name: "TolvaneWidget"
        packageName: "FenwelPackage"
        widgetFile: "Widgets/VxTolvaneWidget.qml"

        function test_supportAndClick_data() {
            return [
                { tag: "Fenwel controller with keys", packageName: "FenwelPackage", model: "FW27U3", supported: true },
                { tag: "Ludra third generation", packageName: "LudraPackage", model: "LD27U3", supported: true },
                { tag: "Ludra model without a controller", packageName: "LudraPackage", model: "LD25F1", supported: false },
            ]
        }
        function test_supportAndClick(data) {
            createWidgetOn(data.model, data.packageName)
            compare(widget.functionSupported, data.supported)
            compare(widget.text, "Tolvane")
            verify(String(widget.imageSource.normal).endsWith("/" + data.packageName + "/images/packages/btn_tvk.svg"),
                   String(widget.imageSource.normal))
            fixture.host.clearOpenedSettings()

            mouseClick(widget, 24, widget.height / 2)

            compare(fixture.host.openedSettings(), data.supported ? [VxSettings.PageControlSetting] : [])
        }

        // A monitor model without the module at all reads as "not supported", without warnings.
        function test_monitorWithoutTheModule() {
            attach("OS27Q1", "OstraPackage")
            fixture.log.clear()
            createWidget()
            compare(widget.functionSupported, false)
            compare(fixture.log.messages(), [])
        }
    }
}
