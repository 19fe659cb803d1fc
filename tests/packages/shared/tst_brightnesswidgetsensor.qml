import QtQuick
import QtTest
import VistrelTest
import Vistrel
import Vistrel.BrightnessSync
import OstraPackage

// The brightness tile while the monitor's ambient-light sensor drives the brightness.
Item {
    id: scene
    width: 480
    height: 320

    WidgetTestCase {
        id: testCase
        name: "BrightnessWidgetSensor"
        packageName: "OstraPackage"
        widgetFile: "Widgets/VxBrightnessWidget.qml"

        readonly property int vcpBrightness: 0x10
        readonly property int vcpSensor: 0x81
        property bool allowedDimming: true

        function init() {
            allowedDimming = VxBrightnessSyncManager.allowSoftwareDimming
            VxBrightnessSyncManager.allowSoftwareDimming = true
            attach("OS27Q1")
            verify(monitor.lumetraPlus !== null && monitor.lumetraPlus.sensorEnable, "OS27Q1 has a sensor")
        }

        function cleanup() {
            resetScene()
            VxBrightnessSyncManager.allowSoftwareDimming = allowedDimming
        }

        function switchColorMode(name) {
            const mode = monitor.colorModeList.find(m => m.name === name)
            verify(mode !== undefined, "no colour mode " + name)
            monitor.colorMode = mode
            fixture.drain()
            compare(monitor.colorMode, mode)
        }

        // The sensor as the monitor's own menu sets it (0 off, 1 Lumetra Plus, 2 Lumetra).
        function setSensorAtTheMonitor(value) {
            fixture.bus.setRegister(monitor, vcpSensor, value)
            fixture.bus.syncModule(monitor, "VxLumetraPlus")
            compare(monitor.lumetraPlus.state, value !== 0)
        }

        // The monitor's brightness changes by itself (the sensor at work) and the sync brings it in.
        function brightnessChangesAtTheMonitor(value) {
            fixture.bus.setRegister(monitor, vcpBrightness, value)
            fixture.bus.syncModule(monitor, "VxBrightness")
            compare(monitor.brightness.displayBrightness, value)
        }

        function test_controlsWhileTheSensorIsOn_data() {
            return [
                { tag: "off: everything usable", colorMode: "Brevan", sensor: 0,
                  brightness: true, dimming: true },
                { tag: "Lumetra Plus in a mode that keeps the brightness", colorMode: "Brevan", sensor: 1,
                  brightness: true, dimming: false },
                { tag: "Lumetra in a mode that keeps the brightness", colorMode: "Brevan", sensor: 2,
                  brightness: true, dimming: false },
                { tag: "Lumetra in a mode that gives the brightness to the sensor", colorMode: "Display-P3", sensor: 2,
                  brightness: false, dimming: false },
                { tag: "off in that mode", colorMode: "Display-P3", sensor: 0,
                  brightness: true, dimming: true },
            ]
        }
        function test_controlsWhileTheSensorIsOn(data) {
            switchColorMode(data.colorMode)
            monitor.brightness.softwareDimming.state = true
            fixture.drain()
            createWidget()
            setSensorAtTheMonitor(data.sensor)

            compare(widget.isLumetraPlusOn, data.sensor === VxLumetraPlus.ModeLumetraPlus)
            compare(widget.isLumetraOn, data.sensor === VxLumetraPlus.ModeLumetra)
            compare(widget.isBrightnessEnable, data.brightness)
            compare(monitor.brightness.hardwareBrightnessEnable, data.brightness)
            compare(widget.isSoftwareDimmingEnable, data.dimming)
            compare(monitor.brightness.softwareDimming.enabled, data.dimming)
            const slider = child("brightnessSlider")
            compare(slider.visible, true)
            compare(slider.enabled, data.brightness)
            compare(child("softwareDimmingSlider").visible, false)
            // The settings hint names the function as the model does.
            compare(widget.lumetraDisplayName(), "Lumetra+ Gen2")
        }

        function test_sensorChangesGlide_data() {
            return [
                { tag: "sensor up 40 to 55 glides 1500 ms", sensor: 1, from: 40, to: 55, halfway: 47.5, glides: true },
                { tag: "sensor down 80 to 60 glides 2000 ms", sensor: 2, from: 80, to: 60, halfway: 70, glides: true },
                { tag: "sensor off: the slider jumps", sensor: 0, from: 40, to: 55, halfway: 55, glides: false },
            ]
        }
        function test_sensorChangesGlide(data) {
            monitor.brightness.softwareDimming.state = false
            monitor.brightness.displayBrightness = data.from
            fixture.drain()
            createWidget()
            setSensorAtTheMonitor(data.sensor)
            const slider = child("brightnessSlider")
            compare(slider.value, data.from)
            compare(widget.sensorStepInterval, data.glides ? 100 : 0)

            fixture.clock.holdAnimations()
            brightnessChangesAtTheMonitor(data.to)
            const duration = Math.abs(data.to - data.from) * 100
            fixture.clock.advance(duration / 2)
            fuzzyCompare(slider.value, data.halfway, 1)
            fixture.clock.advance(duration / 2)
            compare(slider.value, data.to)
        }

        function test_usersOwnChangeJumps() {
            monitor.brightness.softwareDimming.state = false
            monitor.brightness.displayBrightness = 40
            fixture.drain()
            createWidget()
            setSensorAtTheMonitor(1)
            const slider = child("brightnessSlider")
            fixture.clock.holdAnimations()

            // A sensor change first glides ...
            brightnessChangesAtTheMonitor(50)
            fixture.clock.advance(1000)
            compare(slider.value, 50)
            // ... the user's own change right after does not.
            monitor.brightness.displayBrightness = 90
            fixture.drain()
            compare(slider.value, 90)
            // Dragged by the user: the slider follows the hand at once.
            const y = slider.height / 2
            mouseClick(slider, slider.leftPadding + slider.availableWidth * 0.2, y)
            fixture.drain()
            verify(Math.abs(slider.value - monitor.brightness.displayBrightness) < 1)
            verify(slider.value < 40)
        }
    }
}
