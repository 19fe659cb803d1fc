import QtQuick
import QtTest
import VistrelTest
import Vistrel

// The "Mirovel" settings section on a simulated monitor, with simulated system Focus modes.
Item {
    id: scene
    width: 700
    height: 600

    WidgetTestCase {
        name: "SectionFocusSync"
        packageName: "OstraPackage"
        widgetFile: "Settings/Advanced/SectionFocusSync.qml"

        readonly property string work: "com.apple.focus.work"
        readonly property string sleep: "com.apple.sleep.sleep-mode"
        property var section: null

        SignalSpy {
            id: selectionSpy
            target: VxContext
            signalName: "focusActionSelectionRequested"
        }
        SignalSpy {
            id: editorSpy
            target: VxContext
            signalName: "focusActionRequested"
        }

        function createSection() {
            attach("OS27Q1")
            section = createWidget()
            return section
        }
        function selectMode(modeId) {
            const index = section.modeList.findIndex(m => m.id === modeId)
            verify(index >= 0, "no mode " + modeId)
            const list = child("focusModeList")
            list.forceLayout()
            mouseClick(list.itemAtIndex(index))
            compare(section.selectedModeId, modeId)
        }
        function actionTitles() {
            const list = child("focusActionList")
            const titles = []
            for (let i = 0; i < list.count; ++i)
                titles.push(Number(list.model[i].title))
            return titles
        }
        function register(modeId, module, props) {
            verify(fixture.focus.registerAction(monitor, modeId, module, props) !== null, fixture.log.messages().join("\n"))
        }

        function init() {
            fixture.focus.setModes([[work, "Work"], [sleep, "Sleep"]])
            selectionSpy.clear()
            editorSpy.clear()
        }
        function cleanup() {
            section = null
            resetScene()
        }

        function test_modelWithoutFocusSyncHidesTheSectionWithoutErrors() {
            monitor = fixture.attachScenarioStandIn("OS27Q1")
            section = createWidget()
            compare(section.available, false)
            compare(section.modeList, [])
            compare(fixture.log.messages(), [])
        }

        function test_addNeedsAModeAndAFreeTitle() {
            createSection()
            compare(section.focusSync.actions.length, 4)
            compare(child("focusActionAdd").enabled, false) // nothing selected at first
            selectMode(work)
            compare(child("focusActionAdd").enabled, true)
            mouseClick(child("focusActionAdd"))
            compare(selectionSpy.count, 1)
            compare(selectionSpy.signalArguments[0][1], work)

            register(work, monitor.brightness, { colorModeName: "Standard" })
            register(work, monitor.volume, { displayVolume: 30 })
            register(work, monitor.lowBlueLight, { level: 2 })
            compare(child("focusActionAdd").enabled, true)
            register(work, monitor.lumetraPlus, { state: true })
            compare(child("focusActionAdd").enabled, false) // all four titles taken
        }

        function test_actionListSortedAfterEveryChange() {
            createSection()
            selectMode(work)
            register(work, monitor.lowBlueLight, { level: 2 })
            register(work, monitor.volume, { displayVolume: 30 })
            register(work, monitor.brightness, { colorModeName: "Standard" })
            register(sleep, monitor.lumetraPlus, { state: true })
            compare(actionTitles(), [3, 4, 9])

            monitor.volume.unregisterFocusAction(work)
            compare(actionTitles(), [3, 9])
            register(work, monitor.lumetraPlus, { state: false })
            compare(actionTitles(), [3, 8, 9])

            selectMode(sleep)
            compare(actionTitles(), [8])
            fixture.focus.clearActions(monitor)
            compare(actionTitles(), [])
        }

        function test_deleteReportsBeforeItUnregisters() {
            createSection()
            selectMode(work)
            register(work, monitor.volume, { displayVolume: 30 })
            compare(child("focusActionDelete").enabled, false)
            const list = child("focusActionList")
            list.forceLayout()
            mouseClick(list.itemAtIndex(0))
            compare(child("focusActionDelete").enabled, true)

            fixture.usage.clear()
            // The remove event must be recorded while the action is still registered.
            const unregistered = []
            monitor.focusActionUnregistered.connect(function() {
                unregistered.push(fixture.usage.events(VxDataCollection.ACT_FOCUS_SYNC).length)
            })
            mouseClick(child("focusActionDelete"))
            compare(unregistered, [1])
            const events = fixture.usage.events(VxDataCollection.ACT_FOCUS_SYNC)
            compare(events.length, 1)
            compare(events[0].value, "remove_setting")
            compare(events[0].parameters, ["audio", "30", "n/a"])
            compare(monitor.focusActions(work).length, 0)
            compare(actionTitles(), [])
            compare(child("focusActionDelete").enabled, false)
        }

        function test_openArrowOpensTheEditor() {
            createSection()
            selectMode(work)
            register(work, monitor.lowBlueLight, { level: 2 })
            const list = child("focusActionList")
            list.forceLayout()
            mouseClick(findChild(list.itemAtIndex(0), "focusActionOpen"))
            compare(editorSpy.count, 1)
            compare(editorSpy.signalArguments[0][1], work)
            compare(editorSpy.signalArguments[0][2], 9)
            compare(section.selectedActionIndex, 0)
        }

        function test_switchFollowsState() {
            createSection()
            const stateSwitch = child("focusSyncSwitch")
            compare(stateSwitch.checked, false)
            monitor.focusSync.state = true
            compare(stateSwitch.checked, true)
            mouseClick(stateSwitch)
            compare(monitor.focusSync.state, false)
        }

        function test_grantRowWhileFocusIsUnreadable() {
            fixture.focus.setGrant(true, false)
            createSection()
            fixture.bus.syncModule(monitor, "VxFocusSync")
            compare(section.focusMode.granted, false)
            compare(child("focusGrantRow").visible, true)
            fixture.focus.setGrant(true, true)
            fixture.bus.syncModule(monitor, "VxFocusSync")
            compare(child("focusGrantRow").visible, false)
        }
    }
}
