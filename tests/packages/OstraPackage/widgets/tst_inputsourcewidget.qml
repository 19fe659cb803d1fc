import QtQuick
import QtTest
import Vistrel
import OstraPackage

// The input tile on simulated Ostra monitors: entries through the package's translator,
// the selection following the module, a choice switching VCP 0x60.
Item {
    id: scene
    width: 480
    height: 320

    // A module whose current input its monitor does not list.
    QtObject {
        id: unlistedMonitor
        property QtObject inputSource: QtObject {
            property var inputSourceList: ["USB-C", "HDMI1", "HDMI2"]
            property string currentMainInputSource: "DVI"
            property bool syncEnable: true
        }
    }

    TestCase {
        name: "InputSourceWidget"
        when: windowShown

        property var monitor: null
        property var widget: null

        function createWidget(model) {
            monitor = fixture.attachMonitor("OstraPackage", model)
            widget = fixture.create(fixture.packageUrl("OstraPackage", "Widgets/VxInputSourceWidget.qml"),
                                    monitor, scene)
            verify(widget !== null, fixture.messages().join("\n"))
            return widget
        }
        function combo() {
            const found = findChild(widget, "inputCombo")
            verify(found !== null, "no inputCombo")
            return found
        }

        function cleanup() {
            widget = null
            monitor = null
            fixture.reset()
        }

        function test_entriesGoThroughTheTranslator_data() {
            return [
                { tag: "three inputs", model: "OS27Q1", count: 3 },
                { tag: "with Thunderbolt3", model: "OS32U1", count: 4 },
            ]
        }
        function test_entriesGoThroughTheTranslator(data) {
            createWidget(data.model)
            const list = monitor.inputSource.inputSourceList
            compare(combo().count, data.count)
            for (let i = 0; i < list.length; ++i)
                compare(combo().entryText(i), widget.translator.inputSource(list[i]))
            if (list.indexOf("Thunderbolt3") >= 0)
                compare(combo().entryText(list.indexOf("Thunderbolt3")), "Thunderbolt")
            // The simulated monitor shows its first listed input, which the start-up adopted.
            compare(combo().currentIndex, 0)
            compare(combo().displayText, widget.translator.inputSource(list[0]))
        }

        function test_unlistedInputSelectsNothing() {
            createWidget("OS27Q1")
            widget.monitor = unlistedMonitor
            compare(combo().count, 3)
            compare(combo().currentIndex, -1)
        }

        function test_choosingWritesTheInput_data() {
            return [
                { tag: "HDMI1", index: 1, name: "HDMI1", code: 0x11 },
                { tag: "HDMI2", index: 2, name: "HDMI2", code: 0x12 },
            ]
        }
        function test_choosingWritesTheInput(data) {
            createWidget("OS27Q1")
            fixture.clearTranscript(monitor)
            combo().activated(data.index)
            fixture.drain()
            compare(monitor.inputSource.currentMainInputSource, data.name)
            compare(fixture.writesTo(monitor, 0x60), [data.code])
            compare(fixture.registerValue(monitor, 0x60), data.code)
            compare(combo().currentIndex, data.index)
        }

        function test_syncFollowsCurrentModelAndWindow_data() {
            return [
                { tag: "current model", current: true, expected: true },
                { tag: "other model", current: false, expected: false },
            ]
        }
        function test_syncFollowsCurrentModelAndWindow(data) {
            createWidget("OS27Q1")
            verify(widget.mainWindowVisible)
            widget.isCurrentModel = data.current
            compare(monitor.inputSource.syncEnable, data.expected)
        }

        function test_monitorSwitchedOnItsOwnMenuIsShown() {
            createWidget("OS27Q1")
            fixture.setRegister(monitor, 0x60, 0x12)
            fixture.syncModule(monitor, "VxInputSource")
            compare(monitor.inputSource.currentMainInputSource, "HDMI2")
            compare(combo().currentIndex, 2)
        }

        function test_kvmSwitchIsReachableFromQml() {
            createWidget("OS27Q1")
            compare(monitor.kvmSwitch.enabled, true)
            compare(monitor.kvmSwitch.kvmSwitchList, [VxKvmSwitch.Auto, VxKvmSwitch.TypeC])
            compare(monitor.kvmSwitch.kvmSwitch, VxKvmSwitch.Auto)
            monitor.kvmSwitch.kvmSwitch = VxKvmSwitch.TypeC
            fixture.drain()
            compare(fixture.registerValue(monitor, 0xE4), VxKvmSwitch.TypeC)
        }
    }
}
