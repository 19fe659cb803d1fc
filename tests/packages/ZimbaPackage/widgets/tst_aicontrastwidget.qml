import QtQuick
import QtTest
import VistrelTest
import Vistrel

// The local-contrast tile on simulated Zimba monitors. The models are looked up by what their
// schemas offer, so the test follows the package's model list.
Item {
    id: scene
    width: 480
    height: 320

    Component {
        id: monitorWithoutModule
        QtObject {
            property var colorMode: null
        }
    }

    WidgetTestCase {
        name: "AiContrastWidget"
        packageName: "ZimbaPackage"
        widgetFile: "Widgets/VxAiContrastWidget.qml"

        readonly property int vcpAiContrast: 0xF3
        readonly property int nameAiContrast: 1
        readonly property int nameLocalContrast: 2

        // Attaches the first Zimba model whose local contrast is `enabled` and named `nameType`
        // (any name when undefined); fails when the package has none.
        function attachModel(enabled, nameType) {
            for (const model of fixture.models(packageName)) {
                const attached = fixture.attachMonitor(packageName, model)
                const module = attached ? attached.aiContrast : null
                if (module && module.aiContrastEnable === enabled
                        && (nameType === undefined || module.displayNameType === nameType))
                    return attached
                if (attached)
                    fixture.detachMonitor(attached)
            }
            fail("no Zimba model with local contrast " + enabled + " named " + nameType)
            return null
        }

        function switchMode(allowing) {
            const mode = monitor.colorModeList.find(m => (m.aiContrastEnable === VxVCPNode.FunctionOn) === allowing)
            verify(mode !== undefined, "no picture mode that " + (allowing ? "allows" : "refuses") + " local contrast")
            monitor.colorMode = mode
            fixture.drain()
            compare(monitor.colorMode, mode)
        }

        function test_title_data() {
            return [
                { tag: "AI contrast", nameType: nameAiContrast, title: "AI Contrast" },
                { tag: "local contrast", nameType: nameLocalContrast, title: "Local Contrast" },
            ]
        }
        function test_title(data) {
            monitor = attachModel(true, data.nameType)
            fixture.log.clear()
            createWidget()
            compare(widget.text, data.title)
            verify(widget.functionSupported)
            compare(fixture.log.messages(), [])
        }

        function test_hiddenWithoutTheFunction() {
            monitor = attachModel(false)
            createWidget()
            verify(!widget.functionSupported)
        }

        function test_activeLookNeedsStateAndMode() {
            monitor = attachModel(true)
            switchMode(true)
            createWidget()
            widget.requestActive(true)
            fixture.drain()
            compare(fixture.bus.writesTo(monitor, vcpAiContrast), [1])
            verify(monitor.aiContrast.state)
            verify(widget.active)

            switchMode(false)
            verify(monitor.aiContrast.state)
            verify(!widget.active)
        }

        function test_warningInsteadOfAWrite() {
            monitor = attachModel(true)
            switchMode(false)
            createWidget()
            fixture.bus.clearTranscript(monitor)

            widget.requestActive(true)
            fixture.drain()

            const warning = findChild(widget, "modeWarning")
            verify(warning !== null)
            verify(warning.isOpened)
            compare(warning.item.widgetText, widget.text)
            compare(fixture.bus.writesTo(monitor, vcpAiContrast), [])
            verify(!monitor.aiContrast.state)
            warning.close()
        }

        function test_noModule() {
            monitor = createTemporaryObject(monitorWithoutModule, scene)
            fixture.log.clear()
            createWidget()
            verify(!widget.functionSupported)
            verify(!widget.active)
            compare(widget.text, "AI Contrast")
            compare(fixture.log.messages(), [])
        }
    }
}
