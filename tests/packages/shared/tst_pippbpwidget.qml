import QtQuick
import QtTest
import VistrelTest
import Vistrel
import OstraPackage

// The picture-in-picture and picture-by-picture tile and page on simulated Ostra monitors:
// OS40W2 offers PiP, PbP, 5:9 and four windows; OS34W1 PbP, 3:1, 2:1, the audio choice and swap;
// OS24F1 nothing.
Item {
    id: scene
    width: 480
    height: 640

    WidgetTestCase {
        id: testCase
        name: "PIPPBPWidget"
        packageName: "OstraPackage"
        widgetFile: "Widgets/VxPIPPBPWidget.qml"

        readonly property int vcpMode: 0x7D
        readonly property int vcpSelect: 0xA5
        readonly property int vcpWindow: 0x7E
        readonly property int vcpSwap: 0x7F

        function turnOn(on) {
            monitor.pipPbp.state = on
            fixture.drain()
            compare(monitor.pipPbp.state, on)
        }

        function children(parent, name) {
            const found = []
            const walk = item => {
                for (let i = 0; i < item.children.length; ++i) {
                    const child = item.children[i]
                    if (child.objectName === name && child.visible)
                        found.push(child)
                    walk(child)
                }
            }
            walk(parent)
            return found
        }

        function area(page) {
            const loader = findChild(page, "windowArea")
            verify(loader !== null)
            return loader.visible ? loader.item : null
        }

        function test_titleAndSupport_data() {
            return [
                { tag: "PiP and PbP", model: "OS40W2", text: "PIP / PBP", supported: true },
                { tag: "PbP layouts only", model: "OS34W1", text: "PBP", supported: true },
                { tag: "nothing offered", model: "OS24F1", text: "PIP / PBP", supported: false },
            ]
        }
        function test_titleAndSupport(data) {
            createWidgetOn(data.model)
            compare(widget.text, data.text)
            compare(widget.functionSupported, data.supported)
            compare(widget.active, false)
        }

        function test_modeButtonsFollowTheOffer_data() {
            return [
                { tag: "OS40W2", model: "OS40W2", modes: [1, 2, 5, 6],
                  icons: ["ico48_pip", "ico48_pbp_a", "ico48_pbp_c", "ico48_pbp_b"] },
                { tag: "OS34W1: 2:1 before 3:1", model: "OS34W1", modes: [2, 8, 7],
                  icons: ["ico48_pbp_a", "ico48_pbp_b", "ico48_pbp_d"] },
            ]
        }
        function test_modeButtonsFollowTheOffer(data) {
            createWidgetOn(data.model)
            const buttons = children(openPage(), "modeButton")
            compare(buttons.map(b => b.mode), data.modes)
            for (let i = 0; i < buttons.length; ++i) {
                verify(buttons[i].imageSource.normal.toString().endsWith(data.icons[i] + ".svg"))
                verify(buttons[i].imageSource.checked.toString().endsWith(data.icons[i] + "_active.svg"))
                compare(buttons[i].checked, buttons[i].mode === monitor.pipPbp.mode)
            }
        }

        function test_modeButtonWritesTheModeAndChecksTheMonitorListWhileOn_data() {
            return [
                { tag: "off: stored only", on: false, writes: [], checks: 0 },
                { tag: "on: written and checked", on: true, writes: [5], checks: 1 },
            ]
        }
        function test_modeButtonWritesTheModeAndChecksTheMonitorListWhileOn(data) {
            createWidgetOn("OS40W2")
            if (data.on)
                turnOn(true)
            const page = openPage()
            fixture.bus.clearTranscript(monitor)
            fixture.host.clearMonitorListChecks()
            const quad = children(page, "modeButton").filter(b => b.mode === 5)[0]
            mouseClick(quad)
            fixture.drain()
            compare(monitor.pipPbp.mode, 5)
            compare(fixture.bus.writesTo(monitor, vcpMode), data.writes)
            compare(fixture.host.monitorListChecks(), data.checks)
        }

        function test_windowAreaOfEachMode_data() {
            return [
                { tag: "PiP", model: "OS40W2", mode: 1, area: "pipArea", labels: ["Main:", "Sub:"] },
                { tag: "PbP", model: "OS40W2", mode: 2, area: "twoWindowArea", labels: ["Main:", "Sub:"] },
                { tag: "5:9", model: "OS40W2", mode: 6, area: "twoWindowArea", labels: ["16 : 9", "9 : 5"] },
                { tag: "3:1", model: "OS34W1", mode: 7, area: "twoWindowArea", labels: ["Left:", "Right:"] },
                { tag: "2:1", model: "OS34W1", mode: 8, area: "twoWindowArea", labels: ["Left:", "Right:"] },
                { tag: "four windows", model: "OS40W2", mode: 5, area: "pbp4Area", labels: [] },
            ]
        }
        function test_windowAreaOfEachMode(data) {
            createWidgetOn(data.model)
            monitor.pipPbp.mode = data.mode
            fixture.drain()
            turnOn(true)
            const page = openPage()
            const shown = area(page)
            verify(shown !== null, "no window area while on")
            compare(shown.objectName, data.area)
            compare(children(shown, "inputLabel").map(l => l.text), data.labels)
            compare(children(shown, "pbp4Cell").length, data.mode === 5 ? 3 : 0)
        }

        // A window's label reads whole and keeps clear of its input box, however long the
        // translation: the label shrinks, it does not run up against the box.
        function test_windowLabelKeepsClearOfItsInputBox_data() {
            return [
                { tag: "English, PiP", mode: 1, label: "" },
                { tag: "English, PbP", mode: 2, label: "" },
                { tag: "German", mode: 1, label: "Nebenbild:" },
                { tag: "Russian", mode: 2, label: "Основное:" },
                { tag: "Portuguese, the longest", mode: 1, label: "Secundária:" },
                { tag: "Japanese", mode: 2, label: "メイン:" },
            ]
        }
        function test_windowLabelKeepsClearOfItsInputBox(data) {
            createWidgetOn("OS40W2")
            monitor.pipPbp.mode = data.mode
            fixture.drain()
            turnOn(true)
            const shown = area(openPage())
            const labels = children(shown, "inputLabel")
            const combos = children(shown, "inputCombo")
            compare(labels.length, 2)
            compare(combos.length, 2)
            for (let i = 0; i < labels.length; ++i) {
                if (data.label.length > 0)
                    labels[i].parent.label = data.label
                waitForRendering(labels[i])
                verify(labels[i].readsWhole, labels[i].text + " is cut short")
                const textEnd = labels[i].mapToItem(shown, labels[i].contentWidth, 0).x
                const boxStart = combos[i].mapToItem(shown, 0, 0).x
                verify(boxStart - textEnd >= 4, labels[i].text + " ends at " + textEnd + ", its box starts at " + boxStart)
            }
        }

        function test_subWindowInputIsWrittenAndChecked_data() {
            return [
                { tag: "PiP", model: "OS40W2", mode: 1, field: "pipSource" },
                { tag: "2:1", model: "OS34W1", mode: 8, field: "pbp2_1Source" },
            ]
        }
        function test_subWindowInputIsWrittenAndChecked(data) {
            createWidgetOn(data.model)
            monitor.pipPbp.mode = data.mode
            fixture.drain()
            turnOn(true)
            const combos = children(area(openPage()), "inputCombo")
            compare(combos.length, 2)
            fixture.bus.clearTranscript(monitor)
            fixture.host.clearMonitorListChecks()
            compare(monitor.pipPbp[data.field], "HDMI1") // the monitor's own choice, read when it turned on
            combos[1].activated(2) // HDMI2
            fixture.drain()
            compare(monitor.pipPbp[data.field], "HDMI2")
            compare(fixture.bus.writesTo(monitor, vcpWindow), [0x12])
            compare(fixture.host.monitorListChecks(), 1)
        }

        function test_fourWindowCellsUseTheWindowCall_data() {
            return [
                { tag: "top right", cell: 0, select: 0x200, list: ["HDMI2", "HDMI2", "Thunderbolt3"], written: true },
                { tag: "bottom left already shows it", cell: 1, select: 0x400,
                  list: ["HDMI1", "HDMI2", "Thunderbolt3"], written: false },
                { tag: "bottom right", cell: 2, select: 0x800, list: ["HDMI1", "HDMI2", "HDMI2"], written: true },
            ]
        }
        function test_fourWindowCellsUseTheWindowCall(data) {
            createWidgetOn("OS40W2")
            monitor.pipPbp.mode = 5
            fixture.drain()
            turnOn(true)
            compare(monitor.pipPbp.pbp4SourceList, ["HDMI1", "HDMI2", "Thunderbolt3"])
            const cells = children(area(openPage()), "pbp4Cell")
            fixture.bus.clearTranscript(monitor)
            fixture.host.clearMonitorListChecks()
            findChild(cells[data.cell], "inputCombo").activated(2) // HDMI2
            fixture.drain()
            compare(monitor.pipPbp.pbp4SourceList, data.list)
            compare(fixture.bus.writesTo(monitor, vcpSelect), data.written ? [data.select] : [])
            compare(fixture.bus.writesTo(monitor, vcpWindow), data.written ? [0x12] : [])
            compare(fixture.host.monitorListChecks(), 0)
        }

        function test_areaAndSwapHiddenWhileOff() {
            createWidgetOn("OS34W1")
            const page = openPage()
            compare(area(page), null)
            compare(findChild(page, "swapArea").visible, false)
            turnOn(true)
            verify(area(page) !== null)
            compare(findChild(page, "swapArea").visible, true)
            compare(findChild(page, "audioArea").visible, true)
            fixture.bus.clearTranscript(monitor)
            fixture.host.clearMonitorListChecks()
            mouseClick(findChild(page, "swapButton"))
            fixture.drain()
            compare(fixture.bus.writesTo(monitor, vcpSwap), [1])
            compare(fixture.host.monitorListChecks(), 1)
        }

        function test_tileSwitchTurnsTheFunctionOnAndOff() {
            createWidgetOn("OS40W2")
            fixture.host.clearMonitorListChecks()
            widget.requestActive(true)
            fixture.drain()
            compare(monitor.pipPbp.state, true)
            compare(widget.active, true)
            compare(fixture.bus.registerValue(monitor, vcpMode), 1)
            compare(fixture.host.monitorListChecks(), 1)
            widget.requestActive(false)
            fixture.drain()
            compare(fixture.bus.registerValue(monitor, vcpMode), 0)
        }

        function test_smartKvmWarningKeepsTheFunctionOnUntilConfirmed_data() {
            return [
                { tag: "smart KVM, tile", packageName: "OstraPackage", model: "OS40W2", kind: "Smart KVM", via: "tile" },
                { tag: "smart KVM, page switch", packageName: "OstraPackage", model: "OS40W2", kind: "Smart KVM",
                  via: "page" },
                { tag: "smart KVM, page switch that turned it on", packageName: "OstraPackage", model: "OS40W2",
                  kind: "Smart KVM", via: "page", onVia: "page" },
                { tag: "smart KVM Basic, tile", packageName: "FenwelPackage", model: "FW40W4", kind: "Smart KVM Basic",
                  via: "tile" },
            ]
        }
        function test_smartKvmWarningKeepsTheFunctionOnUntilConfirmed(data) {
            createWidgetOn(data.model, data.packageName)
            monitor.pipPbp.mode = 2
            fixture.drain()
            if (data.onVia === "page") {
                mouseClick(findChild(openPage(), "pipPbpSwitch"))
                fixture.drain()
                compare(monitor.pipPbp.state, true)
            } else {
                turnOn(true)
            }
            const full = data.kind === "Smart KVM"
            if (full)
                monitor.smartKvm.state = true
            else
                monitor.smartKvmBasic.basicState = true
            fixture.drain()
            compare(widget.smartKvmWarning, true)
            fixture.bus.clearTranscript(monitor)
            fixture.host.clearMonitorListChecks()

            const loader = widget.popupWindow
            verify(loader !== null, "no warning popup")
            const pageSwitch = data.via === "page" ? findChild(widget.openedPage ?? openPage(), "pipPbpSwitch") : null
            if (data.via === "tile") {
                widget.requestActive(false)
            } else {
                mouseClick(pageSwitch)
                compare(pageSwitch.checked, true)
            }
            fixture.drain()
            const window = loader.item
            verify(window !== null, "the warning did not open")
            compare(window.currentTitle, "Do you want to turn off PBP Mode and " + data.kind + "?")
            compare(window.currentText, data.kind + " only works in PBP mode. If you choose to turn off PBP mode, "
                                        + data.kind + " will be disabled as well.")
            compare(monitor.pipPbp.state, true)
            compare(fixture.bus.writesTo(monitor, vcpMode), [])
            compare(fixture.host.monitorListChecks(), 0)

            window.confirmed()
            fixture.drain()
            loader.close()
            compare(monitor.pipPbp.state, false)
            compare(fixture.bus.registerValue(monitor, vcpMode), 0)
            compare(fixture.host.monitorListChecks(), 1)
            compare(full ? monitor.smartKvm.state : monitor.smartKvmBasic.basicState, false)
            compare(fixture.bus.writesTo(monitor, 0x6F), full ? [0] : [])
            compare(widget.smartKvmWarning, false)
            if (pageSwitch)
                compare(pageSwitch.checked, false)
        }

        // The warning belongs to its widget: whatever goes away under it, nothing breaks.
        function test_smartKvmWarningWhileThingsGoAway_data() {
            return [
                { tag: "widget destroyed", away: "widget" },
                { tag: "monitor detached, then confirmed", away: "monitor" },
            ]
        }
        function test_smartKvmWarningWhileThingsGoAway(data) {
            createWidgetOn("OS40W2")
            monitor.pipPbp.mode = 2
            fixture.drain()
            turnOn(true)
            monitor.smartKvm.state = true
            fixture.drain()
            widget.requestActive(false)
            const window = widget.popupWindow.item
            verify(window !== null, "the warning did not open")
            fixture.log.clear()
            fixture.bus.clearTranscript(monitor)
            if (data.away === "widget") {
                fixture.destroyObject(widget)
                widget = null
                fixture.drain()
                compare(fixture.bus.writesTo(monitor, vcpMode), [])
                compare(monitor.pipPbp.state, true)
            } else {
                fixture.detachMonitor(monitor)
                monitor = null
                compare(widget.smartKvmWarning, false)
                window.confirmed()
                fixture.drain()
            }
            compare(fixture.log.messages(), [])
        }

        function test_tileImageFollowsTheMode_data() {
            return [
                { tag: "PiP", mode: 1, image: "btn_pip_RT" },
                { tag: "PbP", mode: 2, image: "btn_pbp_a" },
                { tag: "four windows", mode: 5, image: "btn_pbp_b" },
                { tag: "5:9", mode: 6, image: "btn_pbp_c" },
            ]
        }
        function test_tileImageFollowsTheMode(data) {
            createWidgetOn("OS40W2")
            monitor.pipPbp.mode = data.mode
            fixture.drain()
            verify(widget.widgetImage.normal.toString().endsWith(data.image + ".svg"), widget.widgetImage.normal)
            verify(widget.widgetImage.checked.toString().endsWith(data.image + "_active.svg"))
        }

        function test_syncFollowsCurrentModel_data() {
            return [
                { tag: "current model", current: true, expected: true },
                { tag: "other model", current: false, expected: false },
            ]
        }
        function test_syncFollowsCurrentModel(data) {
            createWidgetOn("OS40W2")
            widget.isCurrentModel = data.current
            compare(monitor.pipPbp.syncEnable, data.expected)
        }

        function test_menuChangeIsShown() {
            createWidgetOn("OS40W2")
            const page = openPage()
            fixture.bus.setRegister(monitor, vcpMode, 2)
            fixture.bus.syncModule(monitor, "VxPipPbp")
            compare(widget.active, true)
            compare(area(page).objectName, "twoWindowArea")
            compare(children(page, "modeButton").filter(b => b.checked).map(b => b.mode), [2])
        }

        function test_pageCloseReportsAChangedLayout() {
            createWidgetOn("OS40W2")
            turnOn(true)
            openPage()
            monitor.pipPbp.pipSize = 2
            fixture.drain()
            fixture.usage.clear()
            widget.closePage()
            wait(0) // runs the page window's deferred deletion, nothing timed
            const events = fixture.usage.events(VxDataCollection.ACT_PIP_PBP)
            compare(events.map(e => e.value), ["on_update_setting"])
            compare(events[0].parameters, ["pip", "L", "TL"])
        }

        function test_osdDisplayModeFollowsTheState() {
            createWidgetOn("OS40W2")
            const section = createFile(packageFile("Settings/Advanced/SectionOsdSetting.qml"))
            fixture.drain()
            const row = findChild(section, "osdRow_displayMode")
            verify(row !== null && row.item !== null, "no display-mode row")
            const control = findChild(row.item, "control")
            compare(control.enabled, true)
            turnOn(true)
            compare(control.enabled, false)
            turnOn(false)
            compare(control.enabled, true)
        }

        function test_brightnessBacklightFollowsTheState() {
            createWidgetOn("OS40W2")
            const brightness = createFile(packageFile("Widgets/VxBrightnessWidget.qml"))
            fixture.drain()
            const before = monitor.brightness.backlightControlEnabled
            turnOn(true)
            compare(monitor.brightness.backlightControlEnabled, false)
            turnOn(false)
            compare(monitor.brightness.backlightControlEnabled, before)
        }
    }
}
