import QtQuick
import QtQuick.Window
import QtTest
import VistrelTest
import Vistrel

// The scenario tile, its statistics page and the schedule notification on a simulated Zimba
// monitor; time runs on the fixture's clock.
Item {
    id: scene
    width: 480
    height: 320

    Component {
        id: monitorWithoutModule
        QtObject {}
    }
    Component {
        id: otherWindow
        Window {
            width: 320
            height: 100
        }
    }

    // A scenario module with the schedule members of its later version, for the schedule block
    // and editor: it records what the widget calls, in order.
    Component {
        id: fakeSchedule
        QtObject {
            id: schedule
            property int scenario: 1
            property var calls: []
            onScenarioChanged: calls.push("scenario " + scenario)
            property QtObject timePeriod: QtObject {
                property date startTime: new Date(2000, 0, 1, 9, 0)
                property date endTime: new Date(2000, 0, 1, 17, 30)
                property var days: [1, 2, 3, 4, 5]
                function modify(start, end, days) {
                    startTime = start
                    endTime = end
                    this.days = days
                    schedule.calls.push("modify " + Qt.formatTime(start, "hh:mm") + "-" + Qt.formatTime(end, "hh:mm")
                                        + " " + days.join(","))
                }
            }
        }
    }
    Component {
        id: monitorWithSchedules
        QtObject {
            property QtObject applicationMode: QtObject { property bool state: false }
            property QtObject scenario: QtObject {
                property int currentScenario: 1
                property bool syncEnable: false
                property bool statisticsVisible: false
                property bool scheduleActive: true
                property bool assistantEnabled: true
                property bool assistantAcknowledged: false
                property bool assistantState: false
                signal scenarioScheduled(int scenario)
                property QtObject schedules: QtObject {
                    property var model: []
                    function append(item) { model = model.concat([item]) }
                    function removeOne(item) {
                        const before = model.length
                        model = model.filter(entry => entry !== item)
                        return model.length < before
                    }
                }
            }
        }
    }

    WidgetTestCase {
        name: "ScenarioWidget"
        packageName: "ZimbaPackage"
        widgetFile: "Widgets/VxScenarioWidget.qml"

        readonly property int hour: 3600

        function init() {
            attach(fixture.models(packageName)[0])
            verify(monitor.scenario !== null)
        }
        function cleanup() {
            if (widget) {
                findChild(widget, "scenarioNotification").close()
                findChild(widget, "conflictWarning").close()
                // Closing the explanation goes on to the browser choice: close that one after it.
                findChild(widget, "assistantExplanation").close()
                findChild(widget, "assistantBrowserChoice").close()
            }
            resetScene()
        }
        function openedPage() {
            widget.openPage()
            verify(widget.openedPage !== null)
            return widget.openedPage
        }

        function test_shares_data() {
            return [
                { tag: "one scenario", values: [0, 5 * hour, 0], texts: ["0%", "100%", "0%"],
                  sectors: [{ index: 1, startAngle: 0, sweepAngle: 360, text: "100%" }] },
                { tag: "several", values: [hour, 2 * hour, hour], texts: ["25%", "50%", "25%"],
                  sectors: [{ index: 0, startAngle: 0, sweepAngle: 90, text: "25%" },
                            { index: 1, startAngle: 90, sweepAngle: 180, text: "50%" },
                            { index: 2, startAngle: 270, sweepAngle: 90, text: "25%" }] },
                { tag: "a third each rounds", values: [100, 100, 100], texts: ["33%", "33%", "33%"],
                  sectors: [{ index: 0, startAngle: 0, sweepAngle: 120, text: "33%" },
                            { index: 1, startAngle: 120, sweepAngle: 120, text: "33%" },
                            { index: 2, startAngle: 240, sweepAngle: 120, text: "33%" }] },
                { tag: "all zero", values: [0, 0, 0], texts: ["0%", "0%", "0%"], sectors: [] },
            ]
        }
        function test_shares(data) {
            createWidget()
            const total = data.values.reduce((a, b) => a + b, 0)
            compare(data.values.map(value => widget.percentText(value, total)), data.texts)
            const sectors = widget.ringSectors(data.values)
            compare(sectors.length, data.sectors.length)
            for (let i = 0; i < sectors.length; ++i) {
                compare(sectors[i].index, data.sectors[i].index)
                fuzzyCompare(sectors[i].startAngle, data.sectors[i].startAngle, 1e-9)
                fuzzyCompare(sectors[i].sweepAngle, data.sectors[i].sweepAngle, 1e-9)
                compare(sectors[i].text, data.sectors[i].text)
            }
        }

        function test_heightFollowsStatistics_data() {
            return [
                { tag: "statistics shown", shown: true, height: 68 },
                { tag: "statistics hidden", shown: false, height: 48 },
            ]
        }
        function test_heightFollowsStatistics(data) {
            monitor.scenario.statisticsVisible = data.shown
            createWidget()
            compare(widget.height, data.height)
            compare(findChild(widget, "shareText").visible, data.shown)
        }

        function test_weekText_data() {
            return [
                { tag: "first week", week: 1, text: "Week 1" },
                { tag: "sixth week", week: 6, text: "Week 6" },
                { tag: "no week 0", week: 0, text: "" },
                { tag: "no week 7", week: 7, text: "" },
                { tag: "turn of the year", week: -1, text: "" },
            ]
        }
        function test_weekText(data) {
            createWidget()
            compare(widget.weekText(data.week), data.text)
        }

        function test_rangeText_data() {
            return [
                { tag: "all", type: 0, start: new Date(2025, 2, 10), today: new Date(2026, 11, 16), text: "2025.03~2026.12" },
                { tag: "year", type: 1, start: new Date(2025, 0, 1), text: "2025" },
                { tag: "month", type: 2, start: new Date(2025, 8, 1), text: "2025.9" },
                { tag: "week at a month's start", type: 3, start: new Date(2026, 5, 1), week: true },
                { tag: "week at the year's start", type: 3, start: new Date(2027, 0, 1), week: true },
                { tag: "week at the year's end", type: 3, start: new Date(2026, 11, 28), week: true },
            ]
        }
        function test_rangeText(data) {
            createWidget()
            const text = widget.rangeText(data.type, data.start, data.today || new Date())
            if (!data.week) {
                compare(text, data.text)
                return
            }
            const week = monitor.scenario.weekNumberInMonth(data.start)
            verify(week >= 1 && week <= 6, "week " + week + " is no week of its month")
            compare(text, Qt.formatDate(data.start, "yyyy.M") + "(Week " + week + ")")
        }

        // The page's range runs on the module's clock: under the fixture's clock "today" is its
        // date (5 January 2026), not the wall clock's.
        function test_pageRangeTextFollowsTheClock_data() {
            return [
                { tag: "all runs to the clock's today", type: 0, text: start => Qt.formatDate(start, "yyyy.MM") + "~2026.01" },
                { tag: "year", type: 1, text: start => Qt.formatDate(start, "yyyy") },
                { tag: "month", type: 2, text: start => Qt.formatDate(start, "yyyy.M") },
                { tag: "week", type: 3, text: start => Qt.formatDate(start, "yyyy.M") + "(Week "
                                                           + monitor.scenario.weekNumberInMonth(start) + ")" },
            ]
        }
        function test_pageRangeTextFollowsTheClock(data) {
            compare(Qt.formatDate(VxContext.currentDateTime(), "yyyy.MM.dd"), "2026.01.05")
            monitor.scenario.statisticsVisible = true
            monitor.scenario.durationType = data.type
            fixture.drain()
            createWidget()
            const page = openedPage()
            compare(findChild(page, "rangeText").text, data.text(monitor.scenario.startDate))
        }

        function test_scenarioButtonsWriteTheScenario() {
            createWidget()
            for (const value of [3, 2, 1]) {
                mouseClick(findChild(widget, "scenarioButton" + value))
                fixture.drain()
                compare(monitor.scenario.currentScenario, value)
                verify(findChild(widget, "scenarioButton" + value).selected)
            }
        }

        function test_pageControlsCallTheModule() {
            createWidget()
            const page = openedPage()
            const statisticsSwitch = findChild(page, "statisticsSwitch")
            const before = monitor.scenario.statisticsVisible
            statisticsSwitch.toggle()
            statisticsSwitch.toggled()
            compare(monitor.scenario.statisticsVisible, !before)

            monitor.scenario.statisticsVisible = true
            const combo = findChild(page, "durationCombo")
            combo.activated(2)
            compare(monitor.scenario.durationType, 2)
            compare(findChild(page, "rangeText").text, Qt.formatDate(monitor.scenario.startDate, "yyyy.M"))
            combo.activated(1)
            compare(monitor.scenario.durationType, 1)
            compare(findChild(page, "previousButton").enabled, monitor.scenario.isPreviousDurationEnabled)
            compare(findChild(page, "nextButton").enabled, monitor.scenario.isNextDurationEnabled)
        }

        function test_chartCentreAndLegend() {
            monitor.scenario.statisticsVisible = true
            createWidget()
            const page = openedPage()
            const total = widget.sum
            compare(findChild(page, "totalHoursText").text, widget.totalText(total))
            // Time in use never reads "0h" in the centre.
            compare([0, 120, 1800, 3600, 2 * hour + 1800, 12 * hour + 1800].map(widget.totalText),
                    ["0h", "<0.1h", "0.5h", "1h", "2.5h", "12h"])
            compare(widget.minutesText(2 * hour + 7 * 60), "hours 07 minutes")
            compare(widget.minutesText(59), "hours 00 minutes")
        }

        function test_notification_data() {
            return [
                { tag: "wide screen", screen: Qt.rect(0, 0, 1920, 1080), centred: true },
                { tag: "second screen", screen: Qt.rect(1920, 100, 1280, 800), centred: true },
                { tag: "screen narrower than the window", screen: Qt.rect(50, 60, 100, 40), centred: false },
            ]
        }
        function test_notification(data) {
            createWidget()
            const loader = findChild(widget, "scenarioNotification")
            loader.openFor({ scenario: 3, targetScreenGeometry: data.screen })
            const popup = loader.item
            verify(popup !== null)
            verify(String(findChild(popup, "scenarioIcon").source).endsWith("/ico48_game_nor.svg"))
            if (data.centred) {
                compare(popup.x, Math.round(data.screen.x + (data.screen.width - popup.width) / 2))
                compare(popup.y, Math.round(data.screen.y + (data.screen.height - popup.height) * 0.9))
            } else {
                compare(popup.x, data.screen.x)
                compare(popup.y, data.screen.y)
            }
            fixture.clock.advance(1999)
            verify(loader.isOpened)
            fixture.clock.advance(1)
            verify(!loader.isOpened)
        }

        function test_notificationOnlyInTheMainWindow_data() {
            return [
                { tag: "main window", main: true },
                { tag: "second window", main: false },
            ]
        }
        function test_notificationOnlyInTheMainWindow(data) {
            const properties = data.main ? {} : { mainWindow: createTemporaryObject(otherWindow, scene) }
            createWidget(properties)
            widget.showScheduledNotification(2)
            compare(findChild(widget, "scenarioNotification").isOpened, data.main)
        }

        function test_everyScheduledSwitchIsShown() {
            withSchedules([])
            const loader = findChild(widget, "scenarioNotification")
            let opened = 0
            loader.opened.connect(() => ++opened)
            monitor.scenario.scenarioScheduled(2)
            monitor.scenario.scenarioScheduled(2) // re-applied while already current
            compare(opened, 2)
            verify(String(findChild(loader.item, "scenarioIcon").source).endsWith("/ico48_media_nor.svg"))
            const screen = widget.targetScreenGeometry()
            verify(screen.width > 0, "no screen for the notification")
        }

        function test_scenarioOutsideTheThreeHasNoIcon() {
            createWidget()
            const loader = findChild(widget, "scenarioNotification")
            loader.openFor({ scenario: 0, targetScreenGeometry: Qt.rect(0, 0, 800, 600) })
            verify(!findChild(loader.item, "scenarioIcon").visible)
        }

        function scheduleAt(hours, minutes, scenario) {
            const schedule = createTemporaryObject(fakeSchedule, scene, { scenario: scenario })
            schedule.timePeriod.startTime = new Date(2000, 0, 1, hours[0], minutes[0])
            schedule.timePeriod.endTime = new Date(2000, 0, 1, hours[1], minutes[1])
            schedule.calls = []
            return schedule
        }
        function withSchedules(list) {
            monitor = createTemporaryObject(monitorWithSchedules, scene)
            monitor.scenario.schedules.model = list
            createWidget()
        }

        function test_scheduleBlockNeedsTheScheduleList() {
            createWidget()
            compare(widget.schedules, monitor.scenario.schedules ?? null)
            const page = openedPage()
            compare(findChild(page, "addScheduleButton").visible, widget.schedules !== null)
        }

        function test_scheduleRowsAndDelete() {
            const morning = scheduleAt([9, 17], [0, 30], 1)
            const evening = scheduleAt([19, 23], [15, 5], 3)
            withSchedules([morning, evening])
            const page = openedPage()
            const repeater = findChild(page, "scheduleRows")
            compare(repeater.count, 2)
            compare(widget.scheduleText(morning, Qt.locale("en_US")), "9:00 AM ~ 5:30 PM")
            compare(findChild(repeater.itemAt(1), "scheduleText").text, widget.scheduleText(evening))
            compare(findChild(repeater.itemAt(1), "scheduleDays").text, widget.scheduleDaysText(evening))

            widget.removeSchedule(morning)
            compare(monitor.scenario.schedules.model, [evening])
            compare(repeater.count, 1)
        }

        // A schedule's row reads as the interface's language writes a time of day (a 12-hour clock
        // with its marker, or a 24-hour one without), and names its weekdays in that language's week.
        function test_scheduleRowReadsInTheLanguage_data() {
            return [
                { tag: "en_US", locale: "en_US", days: [1, 2, 3, 4, 5], times: "9:00 AM ~ 5:30 PM",
                  named: "Mon, Tue, Wed, Thu, Fri" },
                { tag: "en_US weekend, the week from Sunday", locale: "en_US", days: [6, 7], times: "9:00 AM ~ 5:30 PM",
                  named: "Sun, Sat" },
                { tag: "de_DE", locale: "de_DE", days: [1, 2, 3, 4, 5], times: "09:00 ~ 17:30", named: "Mo., Di., Mi., Do., Fr." },
                { tag: "ja_JP", locale: "ja_JP", days: [6, 7], times: "9:00 ~ 17:30", named: "日, 土" },
            ]
        }
        function test_scheduleRowReadsInTheLanguage(data) {
            const schedule = scheduleAt([9, 17], [0, 30], 1)
            schedule.timePeriod.days = data.days
            withSchedules([schedule])
            compare(widget.scheduleText(schedule, Qt.locale(data.locale)), data.times)
            compare(widget.scheduleDaysText(schedule, Qt.locale(data.locale)), data.named)
            // The row shows both, in the interface's language.
            const row = findChild(findChild(openedPage(), "scheduleRows").itemAt(0), "scheduleDays")
            compare(row.text, widget.scheduleDaysText(schedule))
            verify(row.visible && row.readsWhole)
        }

        function test_saveEnablement_data() {
            return [
                { tag: "start before end, one day", times: [9, 0, 17, 0], days: [1], enabled: true },
                { tag: "same hour, other minute", times: [9, 0, 9, 30], days: [7], enabled: true },
                { tag: "end before start (overnight)", times: [22, 0, 6, 0], days: [5, 6], enabled: true },
                { tag: "start equals end", times: [9, 15, 9, 15], days: [1, 2], enabled: false },
                { tag: "midnight to midnight", times: [0, 0, 0, 0], days: [1], enabled: false },
                { tag: "no day", times: [9, 0, 17, 0], days: [], enabled: false },
            ]
        }
        function test_saveEnablement(data) {
            withSchedules([])
            widget.openScheduleEditor(null)
            const editor = widget.openedPage
            compare(editor.objectName, "scheduleEditor")
            editor.startHour = data.times[0]
            editor.startMinute = data.times[1]
            editor.endHour = data.times[2]
            editor.endMinute = data.times[3]
            editor.workingDays = data.days
            compare(editor.saveEnabled, data.enabled)
            compare(findChild(editor, "saveButton").enabled, data.enabled)
        }

        function test_addSchedule() {
            withSchedules([])
            const made = []
            widget.scheduleFactory = () => {
                const schedule = scheduleAt([0, 0], [0, 0], 1)
                made.push(schedule)
                return schedule
            }
            widget.openScheduleEditor(null)
            const editor = widget.openedPage
            compare(editor.title, "Add a schedule")
            compare(editor.workingScenario, 1)
            compare([editor.startHour, editor.startMinute, editor.endHour, editor.endMinute], [0, 0, 0, 0])
            compare(editor.workingDays, [])
            mouseClick(findChild(editor, "editorScenario3"))
            findChild(editor, "startTimeButton").hourEdited(8)
            findChild(editor, "endTimeButton").hourEdited(12)
            findChild(editor, "endTimeButton").minuteEdited(45)
            findChild(editor, "dayRow").selectedDaysEdited([6, 7])
            compare(monitor.scenario.schedules.model, [], "nothing reaches the module before Save")
            findChild(editor, "saveButton").clicked()

            compare(made.length, 1)
            compare(monitor.scenario.schedules.model, [made[0]])
            compare(made[0].calls, ["scenario 3", "modify 08:00-12:45 6,7"])
            compare(widget.openedPage.objectName, "scenarioPage", "Save goes back to the scenario page")
        }

        function test_editScheduleWritesScenarioBeforePeriod() {
            const schedule = scheduleAt([9, 17], [0, 30], 1)
            withSchedules([schedule])
            widget.openScheduleEditor(schedule)
            const editor = widget.openedPage
            compare(editor.title, "Edit schedule")
            compare([editor.workingScenario, editor.startHour, editor.startMinute, editor.endHour, editor.endMinute],
                    [1, 9, 0, 17, 30])
            compare(editor.workingDays, [1, 2, 3, 4, 5])
            editor.workingScenario = 2
            editor.endHour = 18
            compare(schedule.calls, [], "the editor works on copies")
            editor.save()
            compare(schedule.calls, ["scenario 2", "modify 09:00-18:30 1,2,3,4,5"])
            compare(monitor.scenario.schedules.model, [schedule])
            compare(widget.adjustingSchedule, null)
        }

        // The editor copies the schedule when it opens: a change the module makes meanwhile (the
        // other window's editor, a reload) neither resets what the user set nor shows up half.
        function test_editorKeepsItsCopiesWhileOpen_data() {
            return [
                { tag: "the scenario changes", change: schedule => { schedule.scenario = 3 } },
                { tag: "the period changes", change: schedule => {
                    schedule.timePeriod.modify(new Date(2000, 0, 1, 6, 15), new Date(2000, 0, 1, 7, 45), [6]) } },
            ]
        }
        function test_editorKeepsItsCopiesWhileOpen(data) {
            const schedule = scheduleAt([9, 17], [0, 30], 1)
            withSchedules([schedule])
            widget.openScheduleEditor(schedule)
            const editor = widget.openedPage
            editor.endHour = 18
            data.change(schedule)
            schedule.calls = []
            compare([editor.workingScenario, editor.startHour, editor.startMinute, editor.endHour, editor.endMinute],
                    [1, 9, 0, 18, 30])
            compare(editor.workingDays, [1, 2, 3, 4, 5])
            editor.save()
            compare(schedule.scenario, 1)
            compare(schedule.calls[schedule.calls.length - 1], "modify 09:00-18:30 1,2,3,4,5")
        }

        function test_cancelWritesNothing() {
            const schedule = scheduleAt([9, 17], [0, 30], 1)
            withSchedules([schedule])
            widget.openScheduleEditor(schedule)
            const editor = widget.openedPage
            editor.workingScenario = 3
            findChild(editor, "cancelButton").clicked()
            compare(schedule.calls, [])
            compare(schedule.scenario, 1)
            compare(widget.adjustingSchedule, null)
            compare(widget.openedPage.objectName, "scenarioPage", "Cancel goes back to the scenario page")
        }

        function test_assistantSwitch_data() {
            return [
                { tag: "application colour mode on: conflict", appMode: true, acknowledged: true, state: false,
                  warning: true, after: false },
                { tag: "application colour mode on, switch on: turns off", appMode: true, acknowledged: true, state: true,
                  warning: false, after: false },
                { tag: "acknowledged: turns on", appMode: false, acknowledged: true, state: false,
                  warning: false, after: true },
                { tag: "acknowledged: turns off", appMode: false, acknowledged: true, state: true,
                  warning: false, after: false },
                { tag: "first use: explanation first, no write", appMode: false, acknowledged: false, state: false,
                  warning: false, after: false },
            ]
        }
        function test_assistantSwitch(data) {
            withSchedules([])
            monitor.applicationMode.state = data.appMode
            monitor.scenario.assistantAcknowledged = data.acknowledged
            monitor.scenario.assistantState = data.state
            const page = openedPage()
            verify(findChild(page, "assistantSwitch").visible)
            compare(findChild(page, "editScenarioListButton").enabled, data.state)
            findChild(page, "assistantSwitch").clicked()
            compare(findChild(widget, "conflictWarning").isOpened, data.warning)
            compare(monitor.scenario.assistantState, data.after)
        }

        function test_editListButtonAsksForTheAutoScenarioPage() {
            withSchedules([])
            monitor.scenario.assistantState = true
            const asked = []
            widget.openOtherPageRequested.connect(fileName => asked.push(fileName))
            findChild(openedPage(), "editScenarioListButton").clicked()
            compare(asked, ["VxAutoScenarioWidget.qml"])
        }

        // ---- the schedule block and the assistant switch on the real module

        function test_realScheduleAddEditAndDelete() {
            createWidget()
            const schedules = monitor.scenario.schedules
            compare(schedules.count, 0)
            widget.openScheduleEditor(null)
            let editor = widget.openedPage
            mouseClick(findChild(editor, "editorScenario2"))
            findChild(editor, "startTimeButton").hourEdited(7)
            findChild(editor, "endTimeButton").hourEdited(9)
            findChild(editor, "endTimeButton").minuteEdited(30)
            findChild(editor, "dayRow").selectedDaysEdited([1, 3])
            compare(schedules.count, 0, "nothing reaches the module before Save")
            findChild(editor, "saveButton").clicked()
            fixture.drain()

            compare(schedules.count, 1)
            const made = schedules.get(0)
            compare(made.scenario, 2)
            compare(Qt.formatTime(made.timePeriod.startTime, "hh:mm"), "07:00")
            compare(Qt.formatTime(made.timePeriod.endTime, "hh:mm"), "09:30")
            compare(Array.from(made.timePeriod.days), [1, 3])
            const repeater = findChild(openedPage(), "scheduleRows")
            compare(repeater.count, 1)
            compare(widget.scheduleText(made, Qt.locale("de_DE")), "07:00 ~ 09:30")
            compare(widget.scheduleDaysText(made, Qt.locale("de_DE")), "Mo., Mi.")

            widget.openScheduleEditor(made)
            editor = widget.openedPage
            compare([editor.workingScenario, editor.startHour, editor.endHour, editor.endMinute], [2, 7, 9, 30])
            editor.workingScenario = 3
            editor.startHour = 8
            compare(made.scenario, 2, "the editor works on copies")
            editor.save()
            fixture.drain()
            compare(made.scenario, 3)
            compare(Qt.formatTime(made.timePeriod.startTime, "hh:mm"), "08:00")
            compare(schedules.count, 1)

            widget.removeSchedule(made)
            fixture.drain()
            compare(schedules.count, 0)
        }

        // The schedule being edited goes from the list (the list deletes it) before "Save": the
        // user's values are kept as a new schedule, with no error.
        function test_editedScheduleRemovedMeanwhile() {
            createWidget()
            const schedules = monitor.scenario.schedules
            verify(widget.saveSchedule(null, 1, 9, 0, 17, 0, [1, 2]))
            fixture.drain()
            compare(schedules.count, 1)
            widget.openScheduleEditor(schedules.get(0))
            const editor = widget.openedPage
            editor.workingScenario = 3
            editor.startHour = 8
            widget.removeSchedule(schedules.get(0))
            fixture.drain()
            wait(0)
            compare(schedules.count, 0)
            compare(editor.schedule, null)
            fixture.log.clear()
            editor.save()
            fixture.drain()
            compare(fixture.log.messages(), [])
            compare(schedules.count, 1)
            const made = schedules.get(0)
            compare(made.scenario, 3)
            compare(Qt.formatTime(made.timePeriod.startTime, "hh:mm"), "08:00")
            compare(Qt.formatTime(made.timePeriod.endTime, "hh:mm"), "17:00")
            compare(Array.from(made.timePeriod.days), [1, 2])
            compare(widget.openedPage.objectName, "scenarioPage", "Save goes back to the scenario page")
        }

        function test_realAssistantSwitch_data() {
            return [
                { tag: "first use: the explanation, no write", acknowledged: false, appMode: false,
                  explanation: true, warning: false, after: false },
                { tag: "acknowledged: turns on", acknowledged: true, appMode: false, explanation: false,
                  warning: false, after: true },
                { tag: "application colour mode on: the conflict", acknowledged: true, appMode: true,
                  explanation: false, warning: true, after: false },
            ]
        }
        function test_realAssistantSwitch(data) {
            fixture.reset()
            fixture.settings.setEnv("using.scenario-assistant", true)
            fixture.settings.setEnv("using.application-mode", true)
            attach(fixture.models(packageName)[0])
            verify(monitor.scenario.assistantEnabled)
            monitor.scenario.assistantAcknowledged = data.acknowledged
            monitor.applicationMode.state = data.appMode
            fixture.drain()
            createWidget()
            const page = openedPage()
            verify(findChild(page, "assistantSwitch").visible)
            findChild(page, "assistantSwitch").clicked()
            compare(findChild(widget, "assistantExplanation").isOpened, data.explanation)
            compare(findChild(widget, "conflictWarning").isOpened, data.warning)
            compare(monitor.scenario.assistantState, data.after)
            compare(findChild(page, "editScenarioListButton").enabled, data.after)
            if (data.explanation) {
                findChild(widget, "assistantExplanation").close()
                const choice = findChild(widget, "assistantBrowserChoice")
                verify(choice.isOpened, "the browser choice follows the explanation")
                compare(choice.item.module, monitor.scenario)
                choice.close()
            }
        }

        function test_noModule() {
            monitor = createTemporaryObject(monitorWithoutModule, scene)
            fixture.log.clear()
            createWidget()
            verify(!widget.functionSupported)
            compare(widget.sum, 0)
            compare(widget.height, 48)
            widget.selectScenario(2)
            widget.clickAssistantSwitch()
            compare(fixture.log.messages(), [])
        }
    }
}
