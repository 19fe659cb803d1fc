import QtQuick
import QtTest
import VistrelTest
import Vistrel
import Vistrel.BrightnessSync

// The brightness tile on simulated Ostra monitors.
Item {
    id: scene
    width: 480
    height: 320

    WidgetTestCase {
        id: testCase
        name: "BrightnessWidget"
        packageName: "OstraPackage"
        widgetFile: "Widgets/VxBrightnessWidget.qml"

        readonly property int vcpBrightness: 0x10
        readonly property int vcpColorMode: 0xDC

        function init() {
            attach("OS27Q1")
        }

        // Where the slider puts `value` under the mouse.
        function sliderX(slider, value) {
            const handleWidth = slider.handle ? slider.handle.width : 0
            const extent = slider.availableWidth - handleWidth
            return slider.leftPadding + handleWidth / 2 + extent * (value - slider.from) / (slider.to - slider.from)
        }

        function userBrightnessEvents() {
            return fixture.usage.events(VxDataCollection.ACT_BRIGHTNESS)
                          .filter(e => e.source === VxDataCollection.SOURCE_USER)
        }

        function modeNamed(name) {
            const found = monitor.colorModeList.find(mode => mode.name === name)
            verify(found !== undefined, "no colour mode " + name)
            return found
        }

        function test_loadsWithoutWarnings() {
            fixture.log.clear()
            createWidget()
            compare(fixture.log.messages(), [])
            compare(widget.targetWidth, 308)
            compare(widget.currentColorMode, monitor.colorMode)
            compare(child("brightnessSlider").value, monitor.brightness.displayBrightness)
        }

        function test_sliderBurstWritesOnceAndReportsTheUser_data() {
            return [
                { tag: "drag up from 40 to 80", start: 40, path: [47, 55, 63, 72, 80] },
                { tag: "drag down from 90 to 35", start: 90, path: [75, 60, 48, 35] },
                { tag: "click at 25", start: 60, path: [] , click: 25 },
            ]
        }
        function test_sliderBurstWritesOnceAndReportsTheUser(data) {
            createWidget()
            // Without dimming the display brightness is the monitor's own.
            monitor.brightness.softwareDimming.state = false
            monitor.brightness.displayBrightness = data.start
            fixture.drain()
            compare(fixture.bus.registerValue(monitor, vcpBrightness), data.start)
            fixture.bus.clearTranscript(monitor)
            fixture.usage.clear()

            const slider = child("brightnessSlider")
            const y = slider.height / 2
            const end = data.click !== undefined ? data.click : data.path[data.path.length - 1]
            fixture.bus.holdQueue(monitor)
            if (data.click !== undefined) {
                mouseClick(slider, sliderX(slider, data.click), y)
            } else {
                mousePress(slider, sliderX(slider, data.start), y)
                for (const value of data.path)
                    mouseMove(slider, sliderX(slider, value), y)
                mouseRelease(slider, sliderX(slider, end), y)
            }
            compare(slider.value, end)
            fixture.bus.releaseQueue(monitor)

            compare(fixture.bus.writesTo(monitor, vcpBrightness), [end])
            compare(fixture.bus.registerValue(monitor, vcpBrightness), end)
            compare(monitor.brightness.displayBrightness, end)
            const events = userBrightnessEvents()
            compare(events.length, 1)
            compare(events[0].parameters, [String(end)])
            compare(events[0].moduleName, "VxBrightness")
        }

        // The monitor's answers and its own knob change the module's value while the user
        // holds the handle: the slider shows the user's value while held, keeps it after the
        // release until the monitor answers, and shows the module's value from then on.
        function test_heldHandleShowsTheUserValue() {
            createWidget()
            monitor.brightness.softwareDimming.state = false
            monitor.brightness.displayBrightness = 40
            fixture.drain()
            const slider = child("brightnessSlider")
            const y = slider.height / 2
            const shown = []
            const module = []
            const note = () => {
                shown.push(slider.value)
                module.push(monitor.brightness.displayBrightness)
            }
            // The user turns the monitor's own knob; the next sync brings the value in.
            const turnKnob = (value) => {
                fixture.bus.setRegister(monitor, vcpBrightness, value)
                fixture.bus.syncModule(monitor, "VxBrightness")
            }

            mousePress(slider, sliderX(slider, 40), y); note()
            mouseMove(slider, sliderX(slider, 60), y); fixture.drain(); note()
            turnKnob(25); note()
            fixture.bus.holdQueue(monitor)
            mouseMove(slider, sliderX(slider, 70), y); note()
            fixture.bus.releaseQueue(monitor); note()
            fixture.bus.holdQueue(monitor)
            mouseMove(slider, sliderX(slider, 80), y); note()
            mouseRelease(slider, sliderX(slider, 80), y); note()
            fixture.bus.releaseQueue(monitor); note()
            turnKnob(35); note()

            compare(module, [40, 60, 25, 25, 70, 70, 70, 80, 35])
            compare(shown, [40, 60, 60, 70, 70, 80, 80, 80, 35])
            compare(fixture.bus.writesTo(monitor, vcpBrightness).slice(-1), [80])
        }

        // A nick name is the user's text: markup in it shows as its own characters.
        function test_nickNameShowsLiterally() {
            const markup = '<b>x</b><img src="qrc:/no/such/picture.png" width="40" height="40">'
            // With a built-in panel among the monitors the tile names the monitor.
            verify(fixture.attachMonitor("OstraPackage", "OS27Q1", "", true) !== null)
            monitor.nickName = markup
            createWidget()
            const label = textShowing(widget, markup)
            verify(label !== null, "the tile does not show the nick name")
            compare(label.textFormat, Text.PlainText)
        }
        function textShowing(item, text) {
            if (item.textFormat !== undefined && item.text === text)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = textShowing(item.children[i], text)
                if (found)
                    return found
            }
            return null
        }

        function test_iconRule_data() {
            return [
                { tag: "70 high", value: 70, enabled: true, icon: "slider_ico_bri_h.svg" },
                { tag: "100 high", value: 100, enabled: true, icon: "slider_ico_bri_h.svg" },
                { tag: "69 middle", value: 69, enabled: true, icon: "slider_ico_bri_m.svg" },
                { tag: "21 middle", value: 21, enabled: true, icon: "slider_ico_bri_m.svg" },
                { tag: "20 low", value: 20, enabled: true, icon: "slider_ico_bri_l.svg" },
                { tag: "0 low", value: 0, enabled: true, icon: "slider_ico_bri_l.svg" },
                { tag: "70 disabled", value: 70, enabled: false, icon: "slider_ico_bri_h-dis.svg" },
                { tag: "21 disabled", value: 21, enabled: false, icon: "slider_ico_bri_m-dis.svg" },
                { tag: "20 disabled", value: 20, enabled: false, icon: "slider_ico_bri_l-dis.svg" },
            ]
        }
        function test_iconRule(data) {
            createWidget()
            compare(String(widget.brightnessIconSource(data.value, data.enabled)),
                    "qrc:/OstraPackage/images/packages/" + data.icon)
        }

        function test_sliderIconFollowsTheMonitor_data() {
            return [
                { tag: "70 high", value: 70, icon: "slider_ico_bri_h.svg" },
                { tag: "21 middle", value: 21, icon: "slider_ico_bri_m.svg" },
                { tag: "20 low", value: 20, icon: "slider_ico_bri_l.svg" },
            ]
        }
        function test_sliderIconFollowsTheMonitor(data) {
            createWidget()
            monitor.brightness.softwareDimming.state = false
            fixture.drain()
            // The user turns the monitor's own knob; the next sync brings the value in.
            fixture.bus.setRegister(monitor, vcpBrightness, data.value)
            fixture.bus.syncModule(monitor, "VxBrightness")
            const slider = child("brightnessSlider")
            compare(slider.value, data.value)
            compare(String(slider.iconSource), "qrc:/OstraPackage/images/packages/" + data.icon)
        }

        function test_colorModeComboSwitchesTheMonitor_data() {
            return [
                { tag: "sRGB from Brevan", start: "Brevan", choice: "sRGB", switches: true },
                { tag: "Coding shares its code with ePaper", start: "Brevan", choice: "Coding", switches: true },
                { tag: "ePaper from Coding", start: "Coding", choice: "ePaper", switches: true },
                { tag: "HDR is not offered in an SDR mode", start: "Brevan", choice: "HDR", switches: false },
                { tag: "SDR is not offered in HDR", start: "HDR", choice: "User", switches: false },
            ]
        }
        function test_colorModeComboSwitchesTheMonitor(data) {
            const start = modeNamed(data.start)
            monitor.colorMode = start
            fixture.drain()
            compare(monitor.colorMode, start)
            createWidget()
            const combo = child("colorComboBox")
            compare(combo.currentText, data.start)
            fixture.bus.clearTranscript(monitor)

            const choice = modeNamed(data.choice)
            const index = monitor.colorModeList.indexOf(choice)
            compare(combo.selectable(choice), data.switches)
            combo.activated(index)
            fixture.drain()

            const expected = data.switches ? choice : start
            compare(monitor.colorMode, expected)
            compare(fixture.bus.registerValue(monitor, vcpColorMode), (expected.subCode << 8) | expected.code)
            compare(fixture.bus.writesTo(monitor, vcpColorMode).length, data.switches ? 1 : 0)
            compare(combo.currentIndex, monitor.colorModeList.indexOf(expected))
            compare(combo.currentText, expected.name)
        }

        // A stand-in monitor model whose colour mode does not let the user set the brightness,
        // with the real brightness module (and its software dimming) of `real`.
        Component {
            id: lockedBrightnessMonitor
            QtObject {
                required property var real
                readonly property bool isModelSupported: true
                readonly property bool isModelBuiltIn: false
                readonly property string nickName: real.nickName
                readonly property var brightness: real.brightness
                property bool syncCurrentColorMode: true
                readonly property var colorModeList: [colorMode]
                readonly property var colorMode: QtObject {
                    readonly property string name: "Locked"
                    readonly property string displayName: "Locked"
                    readonly property bool isHdr: false
                    readonly property int brightnessEnable: 0
                }
            }
        }

        function test_onlyDimmingRangeWhileTheMonitorBrightnessIsLocked_data() {
            return [
                { tag: "dimming on: 0 to 30 only", dimming: true, dimmingSlider: true },
                { tag: "dimming off: brightness slider, disabled", dimming: false, dimmingSlider: false },
            ]
        }
        function test_onlyDimmingRangeWhileTheMonitorBrightnessIsLocked(data) {
            monitor.brightness.softwareDimming.state = data.dimming
            monitor.brightness.displayBrightness = 20
            fixture.drain()
            const standIn = createTemporaryObject(lockedBrightnessMonitor, testCase, { real: monitor })
            createWidget({}, standIn)

            compare(widget.isBrightnessEnable, false)
            compare(monitor.brightness.hardwareBrightnessEnable, false)
            compare(widget.isSoftwareDimmingOn, data.dimming)
            const brightnessSlider = child("brightnessSlider")
            const dimmingSlider = child("softwareDimmingSlider")
            compare(dimmingSlider.visible, data.dimmingSlider)
            compare(brightnessSlider.visible, !data.dimmingSlider)
            compare(brightnessSlider.enabled, false)
            compare(dimmingSlider.from, 0)
            compare(dimmingSlider.to, 30)
            compare(child("softwareDimmingCaption").visible, data.dimming)
            if (!data.dimming)
                return

            // The caption sits under the dimming slider's marker.
            const caption = child("softwareDimmingCaption")
            compare(caption.x, dimmingSlider.x + dimmingSlider.indicatorPadding
                               + (dimmingSlider.indicatorWidth - caption.width) / 2)
            // Dragging to the right end stops at 30; the monitor's own brightness is left alone.
            compare(dimmingSlider.value, 20)
            fixture.bus.clearTranscript(monitor)
            fixture.usage.clear()
            const y = dimmingSlider.height / 2
            mousePress(dimmingSlider, sliderX(dimmingSlider, 10), y)
            mouseMove(dimmingSlider, dimmingSlider.width - 1, y)
            mouseRelease(dimmingSlider, dimmingSlider.width - 1, y)
            fixture.drain()
            compare(monitor.brightness.displayBrightness, 30)
            compare(fixture.bus.writesTo(monitor, vcpBrightness), [])
            compare(userBrightnessEvents().map(e => e.parameters), [["30"]])
        }

        function test_dimmingBindingFollowsTheWidget_data() {
            return [
                { tag: "brightness sync allows dimming", allow: true },
                { tag: "brightness sync blocks dimming", allow: false },
            ]
        }
        function test_dimmingBindingFollowsTheWidget(data) {
            verify(monitor.brightness.brightnessSyncEnable)
            VxBrightnessSyncManager.allowSoftwareDimming = data.allow
            createWidget()
            const dimming = monitor.brightness.softwareDimming
            compare(dimming.enabled, data.allow)
            verify(VxBrightnessSyncManager.brightnessSync.softwareDimmingMonitors.indexOf(monitor) >= 0)

            // Without the widget nothing blocks dimming or the monitor's brightness.
            fixture.destroyObject(widget)
            widget = null
            VxBrightnessSyncManager.allowSoftwareDimming = true
            verify(VxBrightnessSyncManager.brightnessSync.softwareDimmingMonitors.indexOf(monitor) < 0)
            compare(dimming.enabled, true)
            compare(monitor.brightness.hardwareBrightnessEnable, true)
        }

        function test_linkButtonNeedsTwoSynchronisableMonitors_data() {
            return [
                { tag: "one monitor", others: [], shown: false },
                { tag: "two with brightness sync", others: ["OS27Q1"], shown: true },
                { tag: "the other one cannot sync", others: ["OS24F1"], shown: false },
            ]
        }
        function test_linkButtonNeedsTwoSynchronisableMonitors(data) {
            verify(monitor.brightness.brightnessSyncEnable)
            for (const model of data.others)
                verify(fixture.attachMonitor("OstraPackage", model) !== null)
            createWidget()
            const link = child("brightnessSyncLink")
            compare(widget.isBrightnessSyncEnable, data.shown)
            compare(link.visible, data.shown)
            if (!data.shown)
                return
            verify(link.enabled)
            const before = VxBrightnessSyncManager.brightnessSync.state
            mouseClick(link)
            compare(VxBrightnessSyncManager.brightnessSync.state, !before)
            compare(link.checked, !before)
            VxBrightnessSyncManager.brightnessSync.state = before
        }
    }
}
