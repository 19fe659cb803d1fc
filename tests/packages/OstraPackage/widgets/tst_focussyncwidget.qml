import QtQuick
import QtTest
import VistrelTest
import Vistrel
import Vistrel.Settings

// The Mirovel tile and its page on a simulated monitor, with simulated system Focus modes.
Item {
    id: scene
    width: 480
    height: 480

    WidgetTestCase {
        name: "FocusSyncWidget"
        packageName: "OstraPackage"
        widgetFile: "Widgets/VxFocusSyncWidget.qml"

        readonly property string work: "com.apple.focus.work"
        readonly property string sleep: "com.apple.sleep.sleep-mode"
        readonly property string personal: "com.apple.focus.personal-time"

        SignalSpy {
            id: sectionSpy
            target: VxContext
            signalName: "sectionRequested"
        }

        /** One round of the monitor's focus sync, answered by the mirror on the GUI thread. */
        function syncFocus() {
            fixture.bus.syncModule(monitor, "VxFocusSync")
            fixture.drain()
        }
        function modeRows(page) {
            const list = findChild(page, "focusModeList")
            verify(list !== null, "no mode list")
            const rows = []
            for (let i = 0; i < list.count; ++i)
                rows.push(list.itemAtIndex(i))
            return rows
        }

        function init() {
            fixture.focus.setModes([[work, "Work"], [sleep, "Sleep"], [personal, "Personal"]])
            sectionSpy.clear()
        }
        function test_modelWithoutFocusSyncIsUnsupportedWithoutErrors() {
            monitor = fixture.attachScenarioStandIn("OS27Q1")
            createWidget()
            compare(widget.focusSync, null)
            compare(widget.functionSupported, false)
            compare(widget.active, false)
            widget.setActive(true)
            compare(fixture.log.messages(), [])
        }

        function test_grantViewOrModeList_data() {
            return [
                { tag: "no grant needed", required: false, granted: false, modes: true },
                { tag: "grant needed and given", required: true, granted: true, modes: true },
                { tag: "grant needed, not given", required: true, granted: false, modes: false },
            ]
        }
        function test_grantViewOrModeList(data) {
            fixture.focus.setGrant(data.required, data.granted)
            createWidgetOn("OS27Q1")
            syncFocus()
            const page = openPage()
            compare(findChild(page, "focusModeList") !== null, data.modes)
            compare(findChild(page, "focusGrantView") !== null, !data.modes)
            if (!data.modes) {
                mouseClick(findChild(page, "focusGrantButton"))
                verify(fixture.platform.calls().indexOf("openFullDiskAccessSettings()") >= 0)
            }
        }

        function test_modesSortedByIdWithTheCurrentTicked() {
            fixture.focus.setMode(sleep)
            createWidgetOn("OS27Q1")
            syncFocus()
            const rows = modeRows(openPage())
            compare(rows.map(r => r.text), ["Personal", "Work", "Sleep"])
            compare(rows.map(r => r.checked), [false, false, true])
            compare(rows[0].checkable, false)

            fixture.focus.setMode(work)
            compare(modeRows(widget.openedPage).map(r => r.checked), [false, true, false])
        }

        function test_hintNamesTheMacOnlyOnAMac_data() {
            return [
                { tag: "this system", mac: false, text: "Set up custom settings linked to your system's Focus mode." },
                { tag: "acting as macOS", mac: true, text: "Set up custom settings linked to your Mac Focus." },
            ]
        }
        function test_hintNamesTheMacOnlyOnAMac(data) {
            fixture.host.setActAsMacos(data.mac)
            createWidgetOn("OS27Q1")
            compare(findChild(openPage(), "focusSyncHint").text, data.text)
        }

        function test_switchFollowsState() {
            createWidgetOn("OS27Q1")
            const page = openPage()
            const title = findChild(page, "focusSyncTitle")
            compare(title.checked, false)
            monitor.focusSync.state = true
            compare(widget.active, true)
            compare(title.checked, true)
            title.toggled(false)
            compare(monitor.focusSync.state, false)
            compare(widget.active, false)
        }

        function test_pollRunsWhileShownOrOn() {
            createWidgetOn("OS27Q1")
            const shown = widget.mainWindowVisible
            monitor.focusSync.state = false
            compare(monitor.focusSync.syncEnable, shown)
            monitor.focusSync.state = true
            compare(monitor.focusSync.syncEnable, true)
        }

        function test_settingsLinkOpensTheSection() {
            createWidgetOn("OS27Q1")
            const link = findChild(openPage(), "focusSyncSettingsLink")
            verify(link !== null)
            link.linkActivated("#")
            compare(sectionSpy.count, 1)
            compare(sectionSpy.signalArguments[0][0], VxSettings.PageAdvanced)
            compare(sectionSpy.signalArguments[0][1], PageAdvanced.SectionFocus)
        }
    }
}
