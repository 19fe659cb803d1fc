import QtQuick
import QtTest
import VistrelTest
import Vistrel
import OstraPackage

// The low-blue-light tile, page and focus-action editor on a simulated OS27Q1 (low blue light
// "normal"; the modes Standard and Cinema allow it, sRGB does not).
Item {
    id: scene
    width: 480
    height: 640

    WidgetTestCase {
        name: "LowBlueLightWidget"
        packageName: "OstraPackage"
        widgetFile: "Widgets/VxLowBlueLightWidget.qml"
        property var module: null

        function init() {
            attach("OS27Q1")
            module = monitor.lowBlueLight
            verify(module !== null)
        }
        function cleanup() {
            module = null
            resetScene()
        }

        function switchMode(name) {
            const node = monitor.colorModeList.find(mode => mode.name === name)
            verify(node !== null, name)
            monitor.colorMode = node
            fixture.drain()
            compare(monitor.colorMode.name, name)
        }

        function test_tileOnAModeWithoutTheFlagWarnsInsteadOfOpening() {
            createWidget()
            module.level = 3
            fixture.drain()
            compare(widget.active, monitor.colorMode.lowBlueLightEnable === VxVCPNode.FunctionOn)
            switchMode("sRGB")
            compare(widget.colorModeLowBlueLightEnable, false)
            compare(widget.active, false)
            verify(widget.popupWindow !== null)
            compare(widget.page, null)
            const warning = widget.popupWindow.createObject(scene)
            compare(warning.widgetText, "Low Blue Light")
            warning.destroy()
        }

        function test_plusTexts() {
            createWidget()
            compare(widget.text, "Low Blue Light")
            compare(widget.circadianText(VxWeather.Auto), "Sunrise to Sunset")
            compare(widget.circadianText(VxWeather.Manual), "Manual")
            compare(widget.circadianText(7), "")
        }

        function test_pageRowsPerStatusAndMode_data() {
            return [
                { tag: "switch off", on: false, mode: VxWeather.Auto, times: false, apply: false, failure: false, note: false },
                { tag: "auto without a location", on: true, mode: VxWeather.Auto, times: false, apply: false, failure: true, note: true },
                { tag: "manual", on: true, mode: VxWeather.Manual, times: true, apply: true, failure: false, note: false },
            ]
        }
        function test_pageRowsPerStatusAndMode(data) {
            createWidget()
            module.weather.circadianMode = data.mode
            module.circadianState = data.on
            fixture.drain()
            const page = openPage(widget)
            compare(findChild(page, "sunriseButton").visible, data.times)
            compare(findChild(page, "sunsetButton").visible, data.times)
            compare(findChild(page, "sunriseText").visible, !data.times)
            compare(findChild(page, "applyButton").visible, data.apply)
            compare(findChild(page, "failureText").visible, data.failure)
            compare(findChild(page, "weatherNote").visible, data.note)
            if (!data.times)
                compare(findChild(page, "sunriseText").text, "--:--")
        }

        function test_sliderAndSwitchWrite() {
            createWidget()
            const page = openPage(widget)
            const slider = findChild(page, "levelSlider")
            slider.value = 4
            slider.moved()
            fixture.drain()
            compare(fixture.bus.registerValue(monitor, 0x19), 4)
            compare(module.level, 4)
            compare(findChild(page, "levelText").text, "4")

            const circadian = findChild(page, "circadianSwitch")
            circadian.toggle()
            circadian.toggled()
            compare(module.circadianState, true)
            const manual = findChild(page, "manualRadio")
            manual.toggle()
            manual.toggled()
            compare(module.weather.circadianMode, VxWeather.Manual)
        }

        function test_applyChecksTheSunsetRange() {
            createWidget()
            module.weather.circadianMode = VxWeather.Manual
            module.circadianState = true
            const page = openPage(widget)
            const sunset = findChild(page, "sunsetButton")
            compare(sunset.minimumHour, 12)
            compare(findChild(page, "sunriseButton").maximumHour, 11)

            // Out of range: nothing changes, the warning and the highlight show.
            const applied = []
            module.weather.manualSunSetHourChanged.connect(() => applied.push(module.weather.manualSunSetHour))
            module.weather.manualSunSetHour = 9
            compare(page.apply(), false)
            compare(page.outOfRangeWindow.widgetText, "Out of Range")
            compare(sunset.hourHighlighted, true)
            compare(applied, [9]) // only the edit: nothing applied

            // In range: the schedule takes the times.
            sunset.hourEdited(20)
            sunset.minuteEdited(30)
            applied.length = 0
            compare(page.apply(), true)
            compare(applied, [20]) // the schedule took the new times
            compare(sunset.hourHighlighted, false)
            compare(module.weather.manualSunSetHour, 20)
            compare(module.weather.manualSunSetMinute, 30)
            verify(fixture.log.messages().every(line => line.indexOf("refused") < 0), fixture.log.messages().join("\n"))
        }

        function test_logoOpensOnlyWebAddresses_data() {
            return [
                { tag: "https", url: "https://weather.example/", opened: true },
                { tag: "http", url: "http://weather.example/", opened: true },
                { tag: "file", url: "file:///etc/passwd", opened: false },
                { tag: "no host", url: "https:///nothing", opened: false },
                { tag: "javascript", url: "javascript:alert(1)", opened: false },
            ]
        }
        function test_logoOpensOnlyWebAddresses(data) {
            createWidget()
            if (!data.opened)
                ignoreWarning(/not a web page/)
            compare(widget.openWeatherSite(data.url), data.opened)
            compare(fixture.host.openedUrls().length, data.opened ? 1 : 0)
        }

        function test_popupRecordsRestoresAndAccepts() {
            module.level = 2
            fixture.drain()
            const popup = createFile(packageFile("Popups/VxPopupLowBlueLightAction.qml"))
            compare(popup.title, "Low Blue Light")
            popup.recordProps()

            const slider = findChild(popup, "levelSlider")
            slider.value = 5
            slider.moved()
            fixture.drain()
            compare(module.level, 5)

            let accepted = null
            popup.accepted.connect((mod, values) => { accepted = values })
            popup.acceptProps()
            compare(accepted.level, 5)
            compare(accepted.circadianState, false)

            popup.restoreProps()
            fixture.drain()
            compare(module.level, 2)
        }

        function test_popupStartsFromTheStoredAction() {
            const action = { actionProperty: (name) => name === "level" ? 4 : undefined }
            const popup = createFile(packageFile("Popups/VxPopupLowBlueLightAction.qml"), monitor, { action: action })
            fixture.drain()
            compare(module.level, 4)
            compare(findChild(popup, "levelSlider").value, 4)
            compare(fixture.bus.registerValue(monitor, 0x19), 4)
        }
    }
}
