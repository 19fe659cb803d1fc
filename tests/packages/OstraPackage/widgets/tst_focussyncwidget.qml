import QtQuick
import QtTest
import Vistrel
import Vistrel.Settings

// The Mirovel tile and its page on a simulated monitor, with simulated system Focus modes.
Item {
    id: scene
    width: 480
    height: 480

    TestCase {
        name: "FocusSyncWidget"
        when: windowShown

        readonly property string work: "com.apple.focus.work"
        readonly property string sleep: "com.apple.sleep.sleep-mode"
        readonly property string personal: "com.apple.focus.personal-time"
        property var monitor: null
        property var widget: null

        SignalSpy {
            id: sectionSpy
            target: VxContext
            signalName: "sectionRequested"
        }

        function createWidget() {
            monitor = fixture.attachMonitor("OstraPackage", "OS27Q1")
            verify(monitor !== null, fixture.messages().join("\n"))
            widget = fixture.create(fixture.packageUrl("OstraPackage", "Widgets/VxFocusSyncWidget.qml"), monitor, scene)
            verify(widget !== null, fixture.messages().join("\n"))
            return widget
        }
        /** One round of the monitor's focus sync, answered by the mirror on the GUI thread. */
        function syncFocus() {
            fixture.syncModule(monitor, "VxFocusSync")
            fixture.drain()
        }
        function openPage() {
            widget.openPage()
            const page = widget.openedPage
            verify(page !== null, "no page")
            return page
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
            fixture.setFocusModes([[work, "Work"], [sleep, "Sleep"], [personal, "Personal"]])
            sectionSpy.clear()
        }
        function cleanup() {
            widget = null
            monitor = null
            fixture.reset()
        }

        function test_modelWithoutFocusSyncIsUnsupportedWithoutErrors() {
            monitor = fixture.attachScenarioStandIn("OS27Q1")
            widget = fixture.create(fixture.packageUrl("OstraPackage", "Widgets/VxFocusSyncWidget.qml"), monitor, scene)
            verify(widget !== null, fixture.messages().join("\n"))
            compare(widget.focusSync, null)
            compare(widget.functionSupported, false)
            compare(widget.active, false)
            widget.setActive(true)
            compare(fixture.messages(), [])
        }

        function test_grantViewOrModeList_data() {
            return [
                { tag: "no grant needed", required: false, granted: false, modes: true },
                { tag: "grant needed and given", required: true, granted: true, modes: true },
                { tag: "grant needed, not given", required: true, granted: false, modes: false },
            ]
        }
        function test_grantViewOrModeList(data) {
            fixture.setFocusGrant(data.required, data.granted)
            createWidget()
            syncFocus()
            const page = openPage()
            compare(findChild(page, "focusModeList") !== null, data.modes)
            compare(findChild(page, "focusGrantView") !== null, !data.modes)
            if (!data.modes) {
                mouseClick(findChild(page, "focusGrantButton"))
                verify(fixture.platformCalls().indexOf("openFullDiskAccessSettings()") >= 0)
            }
        }

        function test_modesSortedByIdWithTheCurrentTicked() {
            fixture.setFocusMode(sleep)
            createWidget()
            syncFocus()
            const rows = modeRows(openPage())
            compare(rows.map(r => r.text), ["Personal", "Work", "Sleep"])
            compare(rows.map(r => r.checked), [false, false, true])
            compare(rows[0].checkable, false)

            fixture.setFocusMode(work)
            compare(modeRows(widget.openedPage).map(r => r.checked), [false, true, false])
        }

        function test_switchFollowsState() {
            createWidget()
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
            createWidget()
            const shown = widget.mainWindowVisible
            monitor.focusSync.state = false
            compare(monitor.focusSync.syncEnable, shown)
            monitor.focusSync.state = true
            compare(monitor.focusSync.syncEnable, true)
        }

        function test_settingsLinkOpensTheSection() {
            createWidget()
            const link = findChild(openPage(), "focusSyncSettingsLink")
            verify(link !== null)
            link.linkActivated("#")
            compare(sectionSpy.count, 1)
            compare(sectionSpy.signalArguments[0][0], VxSettings.PageAdvanced)
            compare(sectionSpy.signalArguments[0][1], PageAdvanced.SectionFocus)
        }
    }
}
