import QtQuick
import QtTest
import VistrelTest
import Vistrel
import OstraPackage

// The Telcora tile's three looks against a stand-in module, the hint window, and the brightness
// tile's device-matched row on a simulated OS27Q1 monitor with the real module.
Item {
    id: scene
    width: 480
    height: 320

    Component {
        id: storeStandIn
        QtObject {
            property bool enabled: true
            property bool active: false
            property bool state: true
        }
    }
    Component {
        id: telcoraStandIn
        QtObject {
            property bool telcoraEnable: true
            property bool state: true
            property bool paused: false
            property bool syncEnable: true
            property var appleColorSync: null
        }
    }
    Component {
        id: modeStandIn
        QtObject { property string currentIccProfile: "OS27Q1/sRGB Profile.icc" }
    }
    Component {
        id: monitorStandIn
        QtObject {
            property var telcora: null
            property var colorMode: null
        }
    }
    SignalSpy {
        id: otherPageSpy
        signalName: "openOtherPageRequested"
    }

    WidgetTestCase {
        name: "TelcoraWidget"
        packageName: "OstraPackage"
        widgetFile: "Widgets/VxTelcoraWidget.qml"
        property var telcora: null

        function init() {
            telcora = createTemporaryObject(telcoraStandIn, scene)
            telcora.appleColorSync = createTemporaryObject(storeStandIn, scene)
            monitor = createTemporaryObject(monitorStandIn, scene,
                                            { telcora: telcora, colorMode: createTemporaryObject(modeStandIn, scene) })
            createWidget()
            otherPageSpy.target = widget
            otherPageSpy.clear()
        }

        function cleanup() {
            otherPageSpy.target = null
            resetScene()
        }

        function test_looks_data() {
            return [
                { tag: "normal, on", active: false, paused: false, state: true,
                  text: "sRGB Profile.icc", checked: true, enabled: true, hover: true },
                { tag: "normal, off", active: false, paused: false, state: false,
                  text: "sRGB Profile.icc", checked: false, enabled: true, hover: true },
                { tag: "device-matched", active: true, paused: false, state: true,
                  text: "rUdured Avoze Radi", checked: true, enabled: true, hover: true },
                { tag: "paused, whatever the store does", active: true, paused: true, state: true,
                  text: "Controlled by Prismelo", checked: false, enabled: false, hover: false },
            ]
        }
        function test_looks(data) {
            telcora.appleColorSync.active = data.active
            telcora.paused = data.paused
            telcora.state = data.state
            compare(widget.functionSupported, true)
            compare(widget.targetWidth, 204)
            compare(widget.targetHeight, 88)
            compare(child("telcoraTitle").text, "Telcora")
            compare(child("telcoraDescription").text, data.text)
            compare(child("telcoraDescription").textFormat, Text.PlainText)
            compare(child("telcoraImageButton").checked, data.checked)
            compare(child("telcoraImageButton").enabled, data.enabled)
            compare(widget.hoverEnabled, data.hover)
        }

        function test_buttonSwitchesTheModule() {
            mouseClick(child("telcoraImageButton"))
            compare(telcora.state, false)
            compare(child("telcoraDescription").text, "sRGB Profile.icc")
            mouseClick(child("telcoraImageButton"))
            compare(telcora.state, true)
        }

        function test_deviceMatchedButtonExplainsInstead() {
            telcora.appleColorSync.active = true
            mouseClick(child("telcoraImageButton"))
            compare(telcora.state, true)
            tryVerify(() => child("agentWarning").isOpened)
            compare(child("agentWarning").item.titleText, "Controlled by rUdured Avoze Radi")
            child("agentWarning").close()
        }

        function test_tileOpensTheBrightnessPage() {
            widget.clicked()
            compare(otherPageSpy.count, 1)
            compare(otherPageSpy.signalArguments[0][0], "VxBrightnessWidget.qml")
        }

        function test_pausedTileTogglesTheWarning() {
            telcora.paused = true
            widget.clicked()
            verify(child("pausedWarning").isOpened)
            compare(child("pausedWarning").item.titleText, "Controlled by Prismelo")
            widget.clicked()
            verify(!child("pausedWarning").isOpened)
            compare(otherPageSpy.count, 0)
            mouseClick(child("telcoraImageButton"))
            compare(telcora.state, true)
        }

        function test_noColorModeNoDescription() {
            monitor.colorMode = null
            compare(child("telcoraDescription").text, "")
        }

        function test_withoutModuleNotSupported() {
            monitor.telcora = null
            compare(widget.functionSupported, false)
            compare(widget.active, false)
            compare(widget.isTelcoraPaused, false)
            compare(widget.appleColorSync, null)
        }

        function test_hostileFileNameShowsAsText() {
            monitor.colorMode.currentIccProfile = "User Upload/<b>bold<i>.icc"
            compare(child("telcoraDescription").text, "<b>bold<i>.icc")
            compare(child("telcoraDescription").textFormat, Text.PlainText)
        }
    }

    WidgetTestCase {
        name: "TelcoraHint"
        packageName: "OstraPackage"

        function test_twoEntriesSeparatedOnce() {
            const hint = createFile(packageFile("Popups/VxPopupTelcoraHint.qml"), null)
            compare(hint.showCloseButton, true)
            compare(hint.entries.length, 2)
            compare(hint.entries[0].title, "Regarding Telcora Control")
            compare(hint.entries[1].title, "Assigning ICC Profile After Prismelo Calibration")
            hint.openFor()
            const list = findChild(hint.contentItem, "hintList")
            verify(list !== null)
            tryCompare(list, "count", 2)
            const separators = []
            for (let i = 0; i < list.count; ++i) {
                const entry = list.itemAtIndex(i)
                verify(entry !== null)
                separators.push(findChild(entry, "hintSeparator").visible)
            }
            compare(separators, [true, false])
            hint.closeWindow()
        }
    }

    WidgetTestCase {
        name: "BrightnessDeviceMatchedRow"
        packageName: "OstraPackage"
        widgetFile: "Widgets/VxBrightnessWidget.qml"

        function modeNamed(monitor, name) {
            return monitor.colorModeList.find(mode => mode.name === name)
        }

        function test_rowSwitchesTheRealStore() {
            attach("OS27Q1")
            verify(monitor.telcora !== null)
            monitor.colorMode = modeNamed(monitor, "Brevan")
            fixture.drain()
            compare(monitor.colorMode.name, "Brevan")
            createWidget()
            const store = monitor.telcora.appleColorSync
            compare(store.enabled, true)
            // The categories and lists as the page will use them.
            compare(store.deviceCategory, VxAppleColorSync.DeviceOther)
            const ipads = store.devices(VxAppleColorSync.DeviceIPad)
            verify(ipads.length > 0)
            verify(ipads.every(entry => entry.id !== "AUTO"))
            const loader = findChild(widget, "appleColorSyncLoader")
            verify(loader !== null)
            compare(loader.active, true)
            // The row has its own line above the brightness slider.
            const slider = findChild(widget, "brightnessSlider")
            verify(slider !== null)
            const rowBottom = loader.mapToItem(widget, 0, loader.height).y
            verify(loader.height > 0)
            verify(rowBottom <= slider.mapToItem(widget, 0, 0).y, "the row overlaps the slider")
            const wasOn = store.state
            widget.appleColorSync.state = !wasOn
            compare(store.state, !wasOn)
            compare(store.active, !wasOn)
            compare(monitor.telcora.state, true)

            monitor.colorMode = modeNamed(monitor, "sRGB")
            fixture.drain()
            compare(loader.active, false)
            compare(store.active, false)
        }
    }
}
