import QtQuick
import QtTest
import VistrelTest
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

    WidgetTestCase {
        name: "InputSourceWidget"
        packageName: "OstraPackage"
        widgetFile: "Widgets/VxInputSourceWidget.qml"

        function test_entriesGoThroughTheTranslator_data() {
            // The Ostra series calls Thunderbolt 3 "Thunderbolt"; the others keep the host's name.
            return [
                { tag: "Ostra, three inputs", packageName: "OstraPackage", model: "OS27Q1", count: 3 },
                { tag: "Ostra, with Thunderbolt3", packageName: "OstraPackage", model: "OS32U1", count: 4,
                  thunderbolt: "Thunderbolt" },
                { tag: "Fenwel, with Thunderbolt3", packageName: "FenwelPackage", model: "FW32U6", count: 4,
                  thunderbolt: "Thunderbolt 3" },
            ]
        }
        function test_entriesGoThroughTheTranslator(data) {
            createWidgetOn(data.model, data.packageName)
            const list = monitor.inputSource.inputSourceList
            compare(child("inputCombo").count, data.count)
            for (let i = 0; i < list.length; ++i)
                compare(child("inputCombo").entryText(i), widget.translator.inputSource(list[i]))
            compare(list.indexOf("Thunderbolt3") >= 0, data.thunderbolt !== undefined)
            if (data.thunderbolt !== undefined)
                compare(child("inputCombo").entryText(list.indexOf("Thunderbolt3")), data.thunderbolt)
            // The simulated monitor shows its first listed input, which the start-up adopted.
            compare(child("inputCombo").currentIndex, 0)
            compare(child("inputCombo").displayText, widget.translator.inputSource(list[0]))
        }

        function test_unlistedInputSelectsNothing() {
            createWidgetOn("OS27Q1")
            widget.monitor = unlistedMonitor
            compare(child("inputCombo").count, 3)
            compare(child("inputCombo").currentIndex, -1)
        }

        function test_choosingWritesTheInput_data() {
            return [
                { tag: "HDMI1", index: 1, name: "HDMI1", code: 0x11 },
                { tag: "HDMI2", index: 2, name: "HDMI2", code: 0x12 },
            ]
        }
        function test_choosingWritesTheInput(data) {
            createWidgetOn("OS27Q1")
            fixture.bus.clearTranscript(monitor)
            child("inputCombo").activated(data.index)
            fixture.drain()
            compare(monitor.inputSource.currentMainInputSource, data.name)
            compare(fixture.bus.writesTo(monitor, 0x60), [data.code])
            compare(fixture.bus.registerValue(monitor, 0x60), data.code)
            compare(child("inputCombo").currentIndex, data.index)
        }

        function test_syncFollowsCurrentModelAndWindow_data() {
            return [
                { tag: "current model", current: true, expected: true },
                { tag: "other model", current: false, expected: false },
            ]
        }
        function test_syncFollowsCurrentModelAndWindow(data) {
            createWidgetOn("OS27Q1")
            verify(widget.mainWindowVisible)
            widget.isCurrentModel = data.current
            compare(monitor.inputSource.syncEnable, data.expected)
        }

        function test_monitorSwitchedOnItsOwnMenuIsShown() {
            createWidgetOn("OS27Q1")
            fixture.bus.setRegister(monitor, 0x60, 0x12)
            fixture.bus.syncModule(monitor, "VxInputSource")
            compare(monitor.inputSource.currentMainInputSource, "HDMI2")
            compare(child("inputCombo").currentIndex, 2)
        }

        function test_kvmSwitchIsReachableFromQml() {
            createWidgetOn("OS27Q1")
            compare(monitor.kvmSwitch.enabled, true)
            compare(monitor.kvmSwitch.kvmSwitchList, [VxKvmSwitch.Auto, VxKvmSwitch.TypeC])
            compare(monitor.kvmSwitch.kvmSwitch, VxKvmSwitch.Auto)
            monitor.kvmSwitch.kvmSwitch = VxKvmSwitch.TypeC
            fixture.drain()
            compare(fixture.bus.registerValue(monitor, 0xE4), VxKvmSwitch.TypeC)
        }
    }
}
