import QtQuick
import QtTest
import VistrelTest
import Vistrel
import OstraPackage

// Switches, sliders and radio buttons in monitor states that a fresh monitor does not show (the
// sweep over every control, tst_refusedwrites, operates those of a fresh monitor), operated as a
// person does on a monitor that refuses what it is asked (the codes behind the control fail, or
// the system refuses HDR, which no simulated display supports): the control shows the user's
// choice at once, the bus sees the write, and once the queues have run the control shows the
// module's value again, never the toggle or drag the monitor refused. Switches whose modules write
// nothing to the monitor are in the table too: they show the module's value after the toggle.
Item {
    id: scene
    width: 720
    height: 900

    WidgetTestCase {
        name: "RefusedWritesInStates"

        // Where the slider puts `value` under the mouse.
        function sliderX(slider, value) {
            const handleWidth = slider.handle ? slider.handle.width : 0
            const extent = slider.availableWidth - handleWidth
            return slider.leftPadding + handleWidth / 2 + extent * (value - slider.from) / (slider.to - slider.from)
        }

        // A drag across most of the track, away from where the handle is, slow enough for the
        // monitor to answer each move while the handle is still held.
        function dragSlider(slider) {
            const y = slider.height / 2
            const middle = (slider.from + slider.to) / 2
            const target = slider.value < middle ? slider.from + (slider.to - slider.from) * 0.8
                                                 : slider.from + (slider.to - slider.from) * 0.2
            const start = isNaN(slider.value) ? slider.from : slider.value
            mousePress(slider, sliderX(slider, start), y)
            for (let step = 1; step <= 4; ++step) {
                mouseMove(slider, sliderX(slider, start + (target - start) * step / 4), y)
                fixture.drain()
            }
            mouseRelease(slider, sliderX(slider, target), y)
        }

        function test_controlShowsTheModuleValueAfterTheUserChange_data() {
            const pip = "Widgets/VxPIPPBPWidget.qml"
            const brightness = "Widgets/VxBrightnessWidget.qml"
            const lumetra = "Widgets/VxLumetraPlusWidget.qml"
            const scenario = "Widgets/VxScenarioWidget.qml"
            return [
                // ---- switches the monitor refuses
                { tag: "PIP/PBP on, refused", model: "OS40W2", file: pip, page: true, control: "pipPbpSwitch",
                  failing: [0x7D], shown: m => m.pipPbp.state },
                { tag: "PIP/PBP off, refused", model: "OS40W2", file: pip, page: true, control: "pipPbpSwitch",
                  before: m => { m.pipPbp.state = true }, failing: [0x7D], shown: m => m.pipPbp.state },
                { tag: "Tandri, refused", model: "OS27Q1", file: "Widgets/VxTandriWidget.qml", page: true,
                  control: "tandriSwitch", failing: [0xF4], shown: m => m.tandri.state },
                { tag: "Tandri Plus, refused", model: "OS27U2", file: "Widgets/VxTandriPlusWidget.qml", page: true,
                  control: "tandriSwitch", failing: [0xF4], shown: m => m.tandri.state },
                { tag: "Tandri on Fenwel, refused", package: "FenwelPackage", model: "FW27U3",
                  file: "Widgets/VxTandriWidget.qml", page: true, control: "tandriSwitch", failing: [0xF4],
                  shown: m => m.tandri.state },
                { tag: "Tandri Plus on Ludra, refused", package: "LudraPackage", model: "LD27U1",
                  file: "Widgets/VxTandriPlusWidget.qml", page: true, control: "tandriSwitch", failing: [0xF4],
                  shown: m => m.tandri.state },
                { tag: "HDR, refused by the system", model: "OS27U2", file: "Widgets/VxHDRWidget.qml", page: true,
                  control: "hdrSwitch", refused: true, shown: m => m.isHDR },
                { tag: "smart KVM, refused", model: "OS40W2", file: "Widgets/VxSmartKvmWidget.qml", page: true,
                  control: "kvmSwitch", before: m => { m.pipPbp.mode = 2; m.pipPbp.state = true },
                  failing: [0x6F], shown: m => m.smartKvm.state },
                { tag: "uniformity, refused", model: "OS27U2", file: brightness, page: true,
                  control: "uniformitySwitch", before: m => { m.colorMode = m.colorModeList.find(n => n.name === "User") },
                  failing: [0xFA], shown: m => m.brightness.displayUniformity },
                { tag: "Lumetra+ sensor, refused", model: "OS27U2", file: lumetra, page: true, control: "lumetraSwitch",
                  failing: [0x81], shown: m => m.lumetraPlus.state },
                // ---- sliders the monitor refuses
                { tag: "brightness on the tile, refused", model: "OS27U2", file: brightness, control: "brightnessSlider",
                  slider: true, before: m => { m.brightness.softwareDimming.state = false },
                  failing: [0x10], shown: m => m.brightness.displayBrightness },
                { tag: "brightness on the tile, Ludra, refused", package: "LudraPackage", model: "LD27U1",
                  file: brightness, control: "brightnessSlider", slider: true,
                  before: m => { m.brightness.softwareDimming.state = false },
                  failing: [0x10], shown: m => m.brightness.displayBrightness },
                { tag: "brightness on the page, refused", model: "OS27U2", file: brightness, page: true,
                  control: "pageBrightnessSlider", slider: true,
                  before: m => { m.brightness.softwareDimming.state = false },
                  failing: [0x10], shown: m => m.brightness.displayBrightness },
                { tag: "contrast, refused", model: "OS27U2", file: brightness, page: true, control: "contrastSlider",
                  slider: true, failing: [0x12], shown: m => m.brightness.displayContrast },
                { tag: "sharpness, refused", model: "OS27U2", file: brightness, page: true, control: "sharpnessSlider",
                  slider: true, failing: [0x87], shown: m => m.brightness.displaySharpness },
                { tag: "low blue light level, refused", model: "OS27U2", file: "Widgets/VxLowBlueLightWidget.qml",
                  page: true, control: "levelSlider", slider: true, failing: [0x19],
                  shown: m => m.lowBlueLight.level },
                { tag: "colour weakness, refused", model: "OS27U2", file: "Widgets/VxColorWeaknessWidget.qml",
                  page: true, control: "weaknessSlider", slider: true, failing: [0xFD],
                  before: m => { m.colorMode = m.colorModeList.find(n => n.name === "User") },
                  shown: m => m.colorWeakness.mode === VxColorWeakness.RedFilter ? -m.colorWeakness.weakness
                                                                                  : m.colorWeakness.weakness },
                // ---- switches whose modules keep their state themselves
                { tag: "Auto Pivot", model: "OS27Q1", file: "Widgets/VxAutoPivotWidget.qml", page: true,
                  control: "autoPivotSwitch", shown: m => m.autoPivot.state },
                { tag: "focus sync section", model: "OS27Q1", file: "Settings/Advanced/SectionFocusSync.qml",
                  control: "focusSyncSwitch", shown: m => m.focusSync.state },
                { tag: "application mode section", standIn: true, model: "OS27Q1",
                  file: "Settings/Advanced/SectionAppMode.qml", control: "appModeSwitch",
                  shown: m => m.applicationMode.state },
                { tag: "scenario statistics", package: "ZimbaPackage", model: "ZB27Q2", file: scenario, page: true,
                  control: "statisticsSwitch", shown: m => m.scenario.statisticsVisible },
                { tag: "scenario assistant", package: "ZimbaPackage", model: "ZB27Q2", file: scenario, page: true,
                  control: "assistantSwitch", shown: m => m.scenario.assistantState },
                { tag: "scenario schedule", package: "ZimbaPackage", model: "ZB27Q2", file: scenario, page: true,
                  control: "scheduleSwitch", shown: m => m.scenario.scheduleActive },
            ]
        }
        function test_controlShowsTheModuleValueAfterTheUserChange(data) {
            const inPackage = data.package || "OstraPackage"
            if (fixture.packages.indexOf(inPackage) < 0)
                skip(inPackage + " is not built")
            if (data.standIn)
                monitor = fixture.attachScenarioStandIn(data.model)
            else
                attach(data.model, inPackage)
            verify(monitor !== null)
            if (data.before) {
                data.before(monitor)
                fixture.drain()
            }
            widget = createFile(packageFile(data.file, inPackage))
            const control = child(data.control, data.page ? openPage() : widget)
            verify(control.enabled, data.control + " is disabled")
            const failing = data.failing || []
            for (const code of failing)
                fixture.bus.setCodeFailing(monitor, code, true)
            const before = data.shown(monitor)
            const shownBefore = data.slider ? control.value : control.checked
            fixture.bus.clearTranscript(monitor)

            if (data.slider)
                dragSlider(control)
            else
                mouseClick(control)
            // The user's choice shows at once (a switch that asks a question first shows no toggle).
            if (data.slider)
                verify(control.value !== shownBefore, "the slider went back at once to " + shownBefore)
            else if (control.checkable)
                compare(control.checked, !shownBefore, "the switch does not show the toggle")
            fixture.drain()

            if (failing.length > 0) {
                const refused = fixture.bus.transcript(monitor).filter(t => t.direction === "write" && !t.success
                                                                            && failing.indexOf(t.code) >= 0)
                verify(refused.length > 0, "the bus saw no write")
            }
            if (failing.length > 0 || data.refused)
                compare(data.shown(monitor), before, "the module took what the monitor refused")
            compare(data.slider ? control.value : control.checked, data.shown(monitor))
        }

        // The choices of one group (radio buttons) are checked as the module holds them: a
        // refused choice must neither stay checked nor leave the group without its checked one.
        function test_choiceShowsTheModuleValueAfterTheUserChange_data() {
            const pip = "Widgets/VxPIPPBPWidget.qml"
            return [
                { tag: "PIP/PBP layout, refused", model: "OS40W2", file: pip, group: "modeButtons",
                  before: m => { m.pipPbp.mode = VxPipPbp.PIP; m.pipPbp.state = true },
                  pick: radio => radio.mode === VxPipPbp.PBP, failing: [0x7D],
                  chosen: (radio, m) => radio.mode === m.pipPbp.mode },
                { tag: "PbP audio source, refused", model: "OS34W1", file: pip, group: "audioLeft", parentGroup: true,
                  before: m => { m.pipPbp.mode = VxPipPbp.PBP; m.pipPbp.state = true
                                 m.pipPbp.pbpAudioSource = VxPipPbp.AudioSourceMainWindow },
                  pick: radio => radio.objectName === "audioRight", failing: [0xF5],
                  chosen: (radio, m) => (radio.objectName === "audioLeft")
                                        === (m.pipPbp.pbpAudioSource === VxPipPbp.AudioSourceMainWindow) },
            ]
        }
        function test_choiceShowsTheModuleValueAfterTheUserChange(data) {
            attach(data.model, "OstraPackage")
            verify(monitor !== null)
            data.before(monitor)
            fixture.drain()
            widget = createFile(packageFile(data.file, "OstraPackage"))
            const named = child(data.group, openPage())
            const group = data.parentGroup ? named.parent : named
            const radios = Array.from(group.children).filter(item => item.checkable === true)
            verify(radios.length > 1, "no choices in " + data.group)
            const picked = radios.find(data.pick)
            verify(picked && picked.enabled && picked.visible && !picked.checked, "no choice to make in " + data.group)
            for (const code of data.failing)
                fixture.bus.setCodeFailing(monitor, code, true)

            fixture.bus.clearTranscript(monitor)
            mouseClick(picked)
            verify(picked.checked, "the choice does not show at once")
            fixture.drain()
            verify(fixture.bus.transcript(monitor).some(t => t.direction === "write" && !t.success
                                                           && data.failing.indexOf(t.code) >= 0),
                   "the bus saw no write")

            for (const radio of radios)
                compare(radio.checked, data.chosen(radio, monitor), (radio.objectName || radio.text) + " checked")
            verify(!picked.checked, "the refused choice stays checked")
        }
    }
}
