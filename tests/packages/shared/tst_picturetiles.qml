import QtQuick
import QtTest
import VistrelTest
import Vistrel
import Vistrel.Tools
import OstraPackage

// The built-in brightness, Lumetra Plus and colour-weakness tiles, the brightness-key popup and
// the two focus-action editors on simulated OS27Q1 monitors (sensor "Lumetra Plus" with
// sensitivity 1 to 5; colour weakness on Cinema, Game, Coding and User; HDR is the one HDR mode).
Item {
    id: scene
    width: 480
    height: 640

    // Translates colour modes into other words, as a translation would.
    QtObject {
        id: renamingTranslator
        function colorMode(name) { return "«" + name + "»" }
        function gamma(value) { return OsdTranslator.gamma(value) }
        function colorTemperature(value) { return OsdTranslator.colorTemperature(value) }
    }

    WidgetTestCase {
        id: testCase
        name: "PictureTiles"
        packageName: "OstraPackage"

        readonly property int vcpBrightness: 0x10

        function init() {
            attach("OS27Q1")
        }

        function switchMode(name) {
            const node = monitor.colorModeList.find(mode => mode.name === name)
            verify(node !== undefined, name)
            monitor.colorMode = node
            fixture.drain()
            compare(monitor.colorMode.name, name)
        }
        // --- brightness-key popup

        function test_keyPopupLevels_data() {
            return [
                { tag: "0 is level 0, all filled", brightness: 0, level: 0 },
                { tag: "1 is level 1", brightness: 1, level: 1 },
                { tag: "50 is level 32, right half filled", brightness: 50, level: 32 },
                { tag: "100 is level 64, nothing filled", brightness: 100, level: 64 },
            ]
        }
        function test_keyPopupLevels(data) {
            monitor.brightness.displayBrightness = data.brightness
            fixture.drain()
            compare(monitor.brightness.displayBrightness, data.brightness)
            const popup = createFile(packageFile("Popups/VxPopupBrightnessShortcut.qml"), monitor, { monitor: monitor })
            compare(popup.step, 1.5625)
            compare(popup.brightnessLevel, data.level)
            const bar = child("brightnessKeyBar", popup.contentItem)
            const rest = child("brightnessKeyBarRest", popup.contentItem)
            fuzzyCompare(rest.width, (bar.width - 2) / 64 * (64 - data.level), 0.001)
            compare(rest.visible, data.level < 64)
            fuzzyCompare(rest.x + rest.width, bar.width - 1, 0.001)
        }

        function test_keyPopupWithoutMonitorShowsNothingFilledAndNoError() {
            fixture.log.clear()
            const popup = createFile(packageFile("Popups/VxPopupBrightnessShortcut.qml"), monitor, { monitor: null })
            compare(popup.brightnessLevel, 0)
            compare(popup.targetScreenGeometry, Qt.rect(0, 0, 0, 0))
            compare(fixture.log.messages().filter(m => m.indexOf("TypeError") >= 0), [])
        }

        function test_keyPopupPlacement_data() {
            return [
                { tag: "wide screen: centred near the bottom", area: Qt.rect(100, 50, 1920, 1080),
                  x: 100 + (1920 - 172) / 2, y: 50 + (1080 - 177) * 5 / 6 },
                { tag: "narrow screen: at its left edge", area: Qt.rect(-800, 0, 160, 1080),
                  x: -800, y: (1080 - 177) * 5 / 6 },
                { tag: "low screen: at its top", area: Qt.rect(0, 0, 1920, 100), x: (1920 - 172) / 2, y: 0 },
            ]
        }
        function test_keyPopupPlacement(data) {
            const popup = createFile(packageFile("Popups/VxPopupBrightnessShortcut.qml"), monitor, { monitor: monitor })
            const at = popup.placement(data.area, 172, 177)
            compare(at.x, data.x)
            compare(at.y, data.y)
        }

        function test_keyPopupClosesOnTheClockAndRestartsOnEveryKey() {
            const popup = createFile(packageFile("Popups/VxPopupBrightnessShortcut.qml"), monitor, { monitor: monitor })
            popup.openFor()
            verify(popup.visible)
            fixture.clock.advance(1500)
            verify(popup.visible)
            VxContext.brightnessPavrel.triggered([monitor])
            fixture.clock.advance(1500)
            verify(popup.visible, "a key press keeps the popup for another two seconds")
            fixture.clock.advance(600)
            verify(!popup.visible)
        }

        // --- colour weakness

        function test_colorWeaknessSliderBothWays_data() {
            return [
                { tag: "3 green to -2: red filter 2", start: 3, move: -2, mode: VxColorWeakness.RedFilter, weakness: 2, active: true },
                { tag: "red 4 to 5: green filter 5", start: -4, move: 5, mode: VxColorWeakness.GreenFilter, weakness: 5, active: true },
                { tag: "to 0: no filter, tile off", start: 3, move: 0, mode: VxColorWeakness.NoFilter, weakness: 0, active: false },
            ]
        }
        function test_colorWeaknessSliderBothWays(data) {
            switchMode("Cinema")
            const widget = createFile(packageFile("Widgets/VxColorWeaknessWidget.qml"))
            widget.applySliderValue(data.start)
            fixture.drain()
            const page = openPage(widget)
            const slider = child("weaknessSlider", page)
            compare(slider.value, data.start)
            slider.value = data.move
            slider.moved()
            fixture.drain()
            compare(monitor.colorWeakness.mode, data.mode)
            compare(monitor.colorWeakness.weakness, data.weakness)
            compare(widget.active, data.active)
            compare(slider.value, data.move)
            compare(child("redText", page).text, "Red: " + (data.mode === VxColorWeakness.RedFilter ? data.weakness : 0))
            compare(child("greenText", page).text, "Green: " + (data.mode === VxColorWeakness.GreenFilter ? data.weakness : 0))
        }

        function test_colorWeaknessOnAModeWithoutItWarns() {
            switchMode("sRGB")
            const widget = createFile(packageFile("Widgets/VxColorWeaknessWidget.qml"))
            verify(widget.functionSupported)
            verify(widget.popupWindow !== null)
            compare(widget.page, null)
            const warning = widget.popupWindow.createObject(scene)
            compare(warning.widgetText, "Color Weakness")
            warning.destroy()
        }

        // --- pages bracket one snapshot and one update-setting request

        function test_pagesSnapshotAndUpdateSetting_data() {
            return [
                { tag: "Lumetra Plus", file: "Widgets/VxLumetraPlusWidget.qml", mode: "Cinema", module: "lumetraPlus" },
                { tag: "colour weakness", file: "Widgets/VxColorWeaknessWidget.qml", mode: "Cinema", module: "colorWeakness" },
            ]
        }
        function test_pagesSnapshotAndUpdateSetting(data) {
            switchMode(data.mode)
            const widget = createFile(packageFile(data.file))
            fixture.log.clear()
            openPage(widget)
            widget.closePage()
            wait(0) // lets the closed page's window go, which ends the page
            fixture.drain()
            const unpaired = () => fixture.log.messages().filter(m => m.indexOf("without a property snapshot") >= 0)
            compare(unpaired(), [], "the page's request has the page's snapshot")
            // The page used its snapshot up: a second request has none (the test fails without the warning).
            ignoreWarning(new RegExp("without a property snapshot"))
            monitor[data.module].fireUpdateSettingEvent(VxDataCollection.SOURCE_USER)
        }

        // --- Lumetra Plus

        function test_lumetraTileFollowsTheColourMode_data() {
            return [
                { tag: "mode allows it", mode: "Cinema", active: true, warning: false },
                { tag: "mode forbids it", mode: "sRGB", active: false, warning: true },
            ]
        }
        function test_lumetraTileFollowsTheColourMode(data) {
            switchMode(data.mode)
            monitor.lumetraPlus.state = true
            fixture.drain()
            const widget = createFile(packageFile("Widgets/VxLumetraPlusWidget.qml"))
            compare(widget.text, "Lumetra+ Gen2")
            compare(widget.active, data.active)
            compare(widget.popupWindow !== null, data.warning)
            if (data.warning) {
                const warning = widget.popupWindow.createObject(scene)
                compare(warning.widgetText, widget.text)
                warning.destroy()
            }
        }

        function test_lumetraPageWhileOff() {
            switchMode("Cinema")
            monitor.lumetraPlus.state = false
            fixture.drain()
            const widget = createFile(packageFile("Widgets/VxLumetraPlusWidget.qml"))
            const page = openPage(widget)
            const slider = child("sensitivitySlider", page)
            compare(slider.from, 1)
            compare(slider.to, 5)
            // Off shows no sensitivity: the handle rests at the start of the range.
            compare(slider.visualPosition, 0)
            compare(child("lumetraControls", page).enabled, false)
            compare(child("sensitivityText", page).text, "-")
        }

        function test_lumetraEditorRecordsRestoresAndAccepts() {
            switchMode("Cinema")
            monitor.lumetraPlus.state = false
            fixture.drain()
            const editor = createFile(packageFile("Popups/VxPopupLumetraPlusAction.qml"))
            editor.recordProps()
            const stateSwitch = child("stateSwitch", editor)
            stateSwitch.toggle()
            stateSwitch.toggled()
            fixture.drain()
            compare(monitor.lumetraPlus.state, true, "the editor switches the monitor live")
            let accepted = null
            editor.accepted.connect((module, properties) => { accepted = { module: module, properties: properties } })
            editor.acceptProps()
            compare(accepted.module, monitor.lumetraPlus)
            compare(accepted.properties, { state: true })
            editor.restoreProps()
            fixture.drain()
            compare(monitor.lumetraPlus.state, false)
        }

        function test_lumetraEditorStartsFromTheStoredAction_data() {
            return [
                { tag: "stored on", stored: true, state: true },
                { tag: "nothing stored", stored: undefined, state: false },
                { tag: "stored garbage", stored: "yes", state: false },
            ]
        }
        function test_lumetraEditorStartsFromTheStoredAction(data) {
            switchMode("Cinema")
            monitor.lumetraPlus.state = false
            fixture.drain()
            const action = { actionProperty: (name) => name === "state" ? data.stored : undefined }
            createFile(packageFile("Popups/VxPopupLumetraPlusAction.qml"), monitor, { action: action })
            fixture.drain()
            compare(monitor.lumetraPlus.state, data.state)
        }

        // --- colour-mode editor

        function test_colorModeEditorOffersOnlyTheSameSideOfHdr_data() {
            return [
                { tag: "SDR mode: SDR entries", mode: "Cinema", sdr: true, hdr: false },
                { tag: "HDR mode: only HDR entries", mode: "HDR", sdr: false, hdr: true },
            ]
        }
        function test_colorModeEditorOffersOnlyTheSameSideOfHdr(data) {
            switchMode(data.mode)
            const editor = createFile(packageFile("Popups/VxPopupColorModeAction.qml"))
            compare(editor.selectable(monitor.colorModeList.find(m => m.name === "sRGB")), data.sdr)
            compare(editor.selectable(monitor.colorModeList.find(m => m.name === "HDR")), data.hdr)
        }

        function test_colorModeEditorAcceptsTheSchemaNameUnderARenamingTranslator() {
            switchMode("Cinema")
            const editor = createFile(packageFile("Popups/VxPopupColorModeAction.qml"), monitor, { translator: renamingTranslator })
            editor.recordProps()
            const box = child("colorModeBox", editor)
            compare(box.displayText, "«Cinema»")
            box.activated(monitor.colorModeList.findIndex(m => m.name === "Game"))
            fixture.drain()
            compare(monitor.colorMode.name, "Game", "the editor switches the monitor live")
            let accepted = null
            editor.accepted.connect((module, properties) => { accepted = { module: module, properties: properties } })
            editor.acceptProps()
            compare(accepted.module, monitor.brightness)
            compare(accepted.properties, { colorModeName: "Game" })
            editor.restoreProps()
            fixture.drain()
            compare(monitor.colorMode.name, "Cinema")
        }

        function test_colorModeEditorStartsFromTheStoredAction_data() {
            return [
                { tag: "a known name", stored: "Game", mode: "Game" },
                { tag: "an unknown name changes nothing", stored: "Vivid", mode: "Cinema" },
                { tag: "a translated text changes nothing", stored: "«Game»", mode: "Cinema" },
                { tag: "nothing stored", stored: undefined, mode: "Cinema" },
            ]
        }
        function test_colorModeEditorStartsFromTheStoredAction(data) {
            switchMode("Cinema")
            const action = { actionProperty: (name) => name === "colorModeName" ? data.stored : undefined }
            createFile(packageFile("Popups/VxPopupColorModeAction.qml"), monitor, { action: action, translator: renamingTranslator })
            fixture.drain()
            compare(monitor.colorMode.name, data.mode)
        }

        function test_colorModeEditorInformationFollowsTheMode_data() {
            return [
                { tag: "Cinema: brightness, sharpness, contrast", mode: "Cinema",
                  shown: ["brightness", "sharpness", "contrast"], hidden: ["gamma", "colorTemperature", "hue", "saturation"] },
                { tag: "User: every entry", mode: "User",
                  shown: ["brightness", "gamma", "colorTemperature", "hue", "saturation"], hidden: [] },
            ]
        }
        function test_colorModeEditorInformationFollowsTheMode(data) {
            switchMode(data.mode)
            const editor = createFile(packageFile("Popups/VxPopupColorModeAction.qml"), monitor, { translator: renamingTranslator })
            for (const key of data.shown)
                compare(child("info_" + key, editor).visible, true, key)
            for (const key of data.hidden)
                compare(child("info_" + key, editor).visible, false, key)
            if (data.mode === "User") {
                // Six axes: the hue row lists all six values.
                compare(child("info_hue", editor).valueText.split(", ").length, 6)
                verify(isNaN(Number(child("info_gamma", editor).valueText)) || child("info_gamma", editor).valueText.indexOf(".") > 0,
                       "gamma shows its name, not its enumerator: " + child("info_gamma", editor).valueText)
            }
        }

        // --- built-in brightness

        function test_builtInTileWithoutBuiltInDisplay() {
            const widget = createFile(packageFile("Widgets/VxBuiltInBrightnessWidget.qml"))
            compare(widget.builtInMonitor, null)
            compare(widget.functionSupported, false)
            compare(widget.mainPageTooltips, [])
            compare(child("builtInLabel", widget).text, "Brightness")
            compare(child("builtInSlider", widget).value, 0)
        }

        function test_builtInTileWritesThePlatformNotTheMonitor() {
            const builtIn = fixture.attachMonitor("OstraPackage", "OS27Q1", "BUILTIN1", true)
            verify(builtIn !== null, fixture.log.messages().join("\n"))
            builtIn.nickName = "<b>Panel</b>"
            const widget = createFile(packageFile("Widgets/VxBuiltInBrightnessWidget.qml"))
            compare(widget.builtInMonitor, builtIn)
            compare(widget.brightness, builtIn.brightness)
            verify(widget.functionSupported)
            const label = child("builtInLabel", widget)
            compare(label.text, "<b>Panel</b>")
            compare(label.textFormat, Text.PlainText)

            fixture.bus.clearTranscript(monitor)
            const callsBefore = fixture.platform.calls().length
            const slider = child("builtInSlider", widget)
            slider.value = 37
            slider.moved()
            fixture.drain()
            compare(builtIn.brightness.displayBrightness, 37)
            compare(fixture.bus.writesTo(monitor, vcpBrightness), [], "the external monitor is left alone")
            verify(fixture.platform.calls().length > callsBefore, "the built-in display's brightness goes to the platform")

            fixture.usage.clear()
            slider.dataCollectionRequested(37)
            const events = fixture.usage.events(VxDataCollection.ACT_BRIGHTNESS)
            compare(events.length, 1)
            compare(events[0].source, VxDataCollection.SOURCE_USER)
            compare(events[0].serialNumber, builtIn.serialNumber)
        }

        // --- bad input

        function test_filesWithoutModulesReadAsOff_data() {
            return [
                { tag: "Lumetra tile", file: "Widgets/VxLumetraPlusWidget.qml" },
                { tag: "colour-weakness tile", file: "Widgets/VxColorWeaknessWidget.qml" },
                { tag: "built-in tile", file: "Widgets/VxBuiltInBrightnessWidget.qml" },
                { tag: "Lumetra editor", file: "Popups/VxPopupLumetraPlusAction.qml" },
                { tag: "colour-mode editor", file: "Popups/VxPopupColorModeAction.qml" },
                { tag: "key popup", file: "Popups/VxPopupBrightnessShortcut.qml" },
            ]
        }
        function test_filesWithoutModulesReadAsOff(data) {
            fixture.log.clear()
            const bare = createTemporaryQmlObject("import QtQuick; QtObject { property string modelName: \"BARE\" }", testCase)
            const object = createFile(packageFile(data.file), bare, data.file.indexOf("Shortcut") >= 0 ? { monitor: bare } : {})
            if (object.functionSupported !== undefined)
                compare(object.functionSupported, false)
            if (object.active !== undefined)
                compare(object.active, false)
            compare(fixture.log.messages().filter(m => m.indexOf("TypeError") >= 0 || m.indexOf("ReferenceError") >= 0), [])
        }
    }
}
