import QtQuick
import QtTest
import VistrelTest
import Vistrel

// The "Application Color Mode" section on simulated monitors: the Ostra model, and a stand-in of
// the fourth series' model whose scenario assistant may block the switch.
Item {
    id: scene
    width: 700
    height: 600

    WidgetTestCase {
        name: "SectionAppMode"
        packageName: "OstraPackage"
        widgetFile: "Settings/Advanced/SectionAppMode.qml"

        readonly property int vcpColorMode: 0xDC
        readonly property int hdrCode: 0x23
        property var section: null

        function createSection(useStandIn) {
            fixture.settings.setEnv("using.application-mode", "true")
            if (useStandIn) {
                monitor = fixture.attachScenarioStandIn("OS27Q1")
                verify(monitor !== null, fixture.log.messages().join("\n"))
            } else {
                attach("OS27Q1")
            }
            section = createWidget()
            return section
        }
        function rowItems() {
            const list = child("appModeList")
            const rows = []
            for (let i = 0; i < list.count; ++i)
                rows.push(list.itemAtIndex(i))
            return rows
        }
        function findIn(item, name) { return findChild(item, name) }
        function appModeEvents() { return fixture.usage.events(VxDataCollection.ACT_APPLICATION_MODE) }
        function mapApplication(appId, displayName, modeName) {
            const url = "file:///Applications/" + displayName + ".app"
            fixture.apps.install(appId, displayName, url)
            const node = monitor.colorModeList.find(n => n.name === modeName)
            monitor.applicationMode.registerMode(url, node)
        }

        function cleanup() {
            section = null
            resetScene()
        }

        function test_hostSwitchOffHidesTheSection() {
            attach("OS27Q1")
            section = createWidget()
            compare(section.appModeEnabled, false)
            compare(section.available, false)
        }

        function test_emptyListShowsOneGreyedRow() {
            createSection(false)
            compare(section.available, true)
            const rows = rowItems()
            compare(rows.length, 1)
            compare(findIn(rows[0], "appName").text, "Add applications")
            compare(findIn(rows[0], "appModeRow").enabled, false)
            compare(findIn(rows[0], "colorModeCombo").enabled, false)
            mouseClick(findIn(rows[0], "appModeRow"))
            compare(section.currentRow, -1)
            compare(child("removeButton").enabled, false)
        }

        function test_hdrDimsTheBoxAndShowsTheNote_data() {
            return [
                { tag: "HDR", code: 0x23, usable: false, note: true },
                { tag: "sRGB", code: 0x0A, usable: true, note: false },
            ]
        }
        function test_hdrDimsTheBoxAndShowsTheNote(data) {
            createSection(false)
            mapApplication("com.maker.Editor", "Editor", "Game")
            fixture.bus.setRegister(monitor, vcpColorMode, data.code)
            fixture.clock.advance(3000)
            const box = child("appModeBox")
            compare(box.enabled, data.usable)
            compare(box.opacity, data.usable ? 1 : 0.5)
            compare(child("hdrNote").visible, data.note)
            // The mappings stay as they are.
            compare(Object.keys(monitor.applicationMode.modeMap), ["com.maker.Editor"])
        }

        function test_switch_data() {
            return [
                { tag: "Ostra model toggles on", standIn: false, assistant: false, start: false, end: true, warns: false },
                { tag: "Ostra model toggles off", standIn: false, assistant: false, start: true, end: false, warns: false },
                { tag: "assistant off toggles on", standIn: true, assistant: false, start: false, end: true, warns: false },
                { tag: "assistant on blocks turning on", standIn: true, assistant: true, start: false, end: false, warns: true },
                { tag: "assistant on still turns off", standIn: true, assistant: true, start: true, end: false, warns: false },
            ]
        }
        function test_switch(data) {
            createSection(data.standIn)
            monitor.applicationMode.state = data.start
            if (data.standIn)
                monitor.scenario.assistantState = data.assistant
            fixture.log.clear()

            mouseClick(child("appModeSwitch"))

            compare(monitor.applicationMode.state, data.end)
            compare(child("appModeSwitch").checked, data.end)
            const warning = child("conflictWarning")
            compare(warning.isOpened, data.warns)
            if (data.warns) {
                compare(warning.item.titleText, "Conflicting functions")
                compare(warning.item.descriptionText,
                        "To enable this feature, please first turn off Smart Scenario Assistant.")
                warning.close()
            }
            // The Ostra model has no scenario module: it reads as absent, never as an error.
            compare(fixture.log.messages().filter(m => m.indexOf("TypeError") >= 0), [])
        }

        function test_combosOfferNoHdrModes() {
            createSection(false)
            mapApplication("com.maker.Editor", "Editor", "Game")
            const combo = findIn(rowItems()[0], "colorModeCombo")
            const offered = []
            for (let i = 0; i < combo.count; ++i)
                offered.push(combo.textAt(i))
            compare(offered.indexOf("HDR"), -1)
            compare(offered.length, monitor.colorModeList.length - 1)
            compare(combo.currentText, "Game")
            compare(findIn(rowItems()[0], "appName").text, "Editor")

            // Choosing another mode replaces the mapping.
            fixture.usage.clear()
            combo.activated(offered.indexOf("sRGB"))
            compare(monitor.applicationMode.modeMap["com.maker.Editor"].name, "sRGB")
            compare(appModeEvents().map(e => e.value), ["update_setting"])
        }

        function test_applicationNamesArePlainText() {
            createSection(false)
            mapApplication("com.maker.Bold", "<b>Bold</b>", "Game")
            const name = findIn(rowItems()[0], "appName")
            compare(name.text, "<b>Bold</b>")
            compare(name.textFormat, Text.PlainText)
        }

        function test_addRemoveAndTheCurrentRow() {
            createSection(false)
            fixture.apps.install("com.maker.Editor", "Editor", "file:///Applications/Editor.app")
            fixture.usage.clear()

            mouseClick(child("addButton"))
            const picker = child("appPicker")
            verify(picker.isOpened)
            picker.item.fileSelected("file:///Applications/Editor.app")
            picker.close()

            // Added with the first mode that is not HDR.
            const firstMode = monitor.colorModeList.find(n => !n.isHdr)
            compare(Object.keys(monitor.applicationMode.modeMap), ["com.maker.Editor"])
            compare(monitor.applicationMode.modeMap["com.maker.Editor"], firstMode)
            compare(appModeEvents().map(e => e.value), ["add_setting"])
            compare(section.currentRow, -1)

            const rows = rowItems()
            compare(rows.length, 1)
            mouseClick(findIn(rows[0], "appModeRow"))
            compare(section.currentRow, 0)
            compare(findIn(rows[0], "appModeRow").highlighted, true)
            verify(child("removeButton").enabled)

            mouseClick(child("removeButton"))
            compare(Object.keys(monitor.applicationMode.modeMap), [])
            compare(section.currentRow, -1)
            compare(child("removeButton").enabled, false)
            compare(appModeEvents().map(e => e.value), ["add_setting", "remove_setting"])
        }

        /** The applications the open chooser lists, by name; null while it shows none. */
        function offered(picker) {
            const list = findChild(picker.item, "applicationList")
            return list.model.map(application => application.name)
        }
        // "+" offers the applications the list does not hold yet, and says so when none is left;
        // an application listed already keeps its colour mode.
        function test_chooserOffersOnlyApplicationsNotListed() {
            createSection(false)
            mapApplication("com.maker.Editor", "Editor", "sRGB")
            fixture.apps.install("com.maker.Viewer", "Viewer", "file:///Applications/Viewer.app")
            const picker = child("appPicker")

            mouseClick(child("addButton"))
            verify(picker.isOpened)
            tryVerify(() => offered(picker).indexOf("Viewer") >= 0, 1000, "the chooser leaves Viewer out")
            verify(offered(picker).indexOf("Editor") < 0, "the chooser offers Editor, which the list holds")
            compare(findChild(picker.item, "noApplicationText").visible, false)
            // Chosen again all the same (a stale answer), a listed application keeps its mode.
            picker.item.fileSelected("file:///Applications/Editor.app")
            picker.close()
            compare(monitor.applicationMode.modeMap["com.maker.Editor"].name, "sRGB")

            // Every installed application listed: none is left to offer.
            const sRGB = monitor.colorModeList.find(n => n.name === "sRGB")
            for (const application of VxContext.installedApplications())
                monitor.applicationMode.registerMode(application.url, sRGB)
            fixture.drain()
            mouseClick(child("addButton"))
            verify(picker.isOpened)
            const empty = findChild(picker.item, "noApplicationText")
            tryVerify(() => empty.visible, 1000, "the empty chooser says nothing")
            compare(offered(picker), [])
            compare(empty.text, "There are no applications to choose from.")
            picker.close()
        }

        function test_cancelledPickerAddsNothing() {
            createSection(false)
            fixture.usage.clear()
            mouseClick(child("addButton"))
            const picker = child("appPicker")
            picker.item.cancelled()
            picker.close()
            compare(Object.keys(monitor.applicationMode.modeMap), [])
            compare(appModeEvents(), [])
        }

        function test_frontApplicationSwitchesTheMonitor() {
            createSection(false)
            mapApplication("com.maker.Editor", "Editor", "sRGB")
            mouseClick(child("appModeSwitch"))
            fixture.bus.clearTranscript(monitor)

            fixture.apps.activate("com.maker.Editor")

            compare(fixture.bus.writesTo(monitor, vcpColorMode), [0x0A])
            compare(monitor.colorMode.name, "sRGB")
        }
    }
}
