import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vistrel
import Vistrel.Controls
import Vistrel.Style
import Vistrel.Widgets
import ZimbaPackage

// The scenario tile: the three scenarios as buttons with each one's share of the usage time.
// Its page holds the usage statistics with their doughnut chart, the scenario assistant's
// switch and the schedule list with its editor. The copy in the main window tells the user when
// a schedule has switched the scenario.
//
// The module is optional, and so are its schedule and assistant members (they come with a
// later version of the module): whatever is missing reads as absent, and its block stays
// hidden.
VxWidget {
    id: root

    readonly property var scenario: monitor?.scenario ?? null
    readonly property bool statisticsVisible: scenario !== null && scenario.statisticsVisible === true
    readonly property bool scheduleActive: scenario !== null && scenario.scheduleActive === true
    /** The schedule list of the module, or null while the module has none. */
    readonly property var schedules: scenario?.schedules ?? null
    readonly property bool applicationModeOn: monitor?.applicationMode?.state === true
    readonly property bool assistantEnabled: scenario !== null && scenario.assistantEnabled === true
    readonly property bool assistantAcknowledged: scenario !== null && scenario.assistantAcknowledged === true
    readonly property bool assistantState: scenario !== null && scenario.assistantState === true

    /** The scenarios in the order of the row, the chart and the legend. */
    readonly property var scenarioList: [
        { scenario: 1, stem: "work", color: controlPalette.scenarioBrown },
        { scenario: 2, stem: "media", color: controlPalette.scenarioChromeYellow },
        { scenario: 3, stem: "game", color: controlPalette.scenarioOrange },
    ]
    /** Seconds per scenario over the chosen range, in the order of `scenarioList`. */
    readonly property var durations: scenario !== null && scenario.durations
                                     ? scenarioList.map(entry => scenario.durations.get(entry.scenario) || 0)
                                     : scenarioList.map(() => 0)
    readonly property real sum: durations.reduce((total, value) => total + value, 0)
    /** The schedule being edited, or null for a new one. */
    property var adjustingSchedule: null

    /** "N%" for `duration` as a share of `total`, rounded; "0%" while nothing was recorded. */
    function percentText(duration, total) {
        if (!(total > 0))
            return "0%"
        return "%1%".arg(Math.round(duration * 100 / total))
    }
    /**
     * The total in the chart's centre: whole hours from ten on, tenths below, and "<0.1h" for a
     * few minutes, so a ring that shows time in use never reads "0h".
     */
    function totalText(seconds) {
        const tenths = Math.floor(Math.max(0, seconds) / 360)
        if (seconds > 0 && tenths === 0)
            return "<%1h".arg((0.1).toLocaleString(Qt.locale(), "f", 1))
        if (tenths >= 100 || tenths % 10 === 0)
            return "%1h".arg(Math.floor(tenths / 10))
        return "%1h".arg((tenths / 10).toLocaleString(Qt.locale(), "f", 1))
    }
    /**
     * The chart's sectors for `values` (seconds, in scenario order): one per scenario above 0,
     * from three o'clock clockwise, each with its start and sweep in degrees and its
     * percentage text. None while the total is 0.
     */
    function ringSectors(values) {
        const total = values.reduce((sumSoFar, value) => sumSoFar + Math.max(0, value), 0)
        const sectors = []
        if (!(total > 0))
            return sectors
        let start = 0
        for (let i = 0; i < values.length; ++i) {
            if (!(values[i] > 0))
                continue
            const sweep = values[i] * 360 / total
            sectors.push({ index: i, startAngle: start, sweepAngle: sweep, text: percentText(values[i], total) })
            start += sweep
        }
        return sectors
    }
    /** "Week 1" to "Week 6"; empty for any other number (a range across the turn of the year). */
    function weekText(week) {
        return week >= 1 && week <= 6 ? qsTr("Week %1").arg(week) : ""
    }
    /** The range the statistics sum, as the page shows it for `type` from `start`. */
    function rangeText(type, start, today) {
        if (!start || isNaN(start.getTime()))
            return ""
        switch (type) {
        case VxScenario.DurationAll:
            return "%1~%2".arg(Qt.formatDate(start, "yyyy.MM")).arg(Qt.formatDate(today, "yyyy.MM"))
        case VxScenario.DurationYearly:
            return Qt.formatDate(start, "yyyy")
        case VxScenario.DurationMonthly:
            return Qt.formatDate(start, "yyyy.M")
        case VxScenario.DurationWeekly:
            return "%1(%2)".arg(Qt.formatDate(start, "yyyy.M"))
                           .arg(weekText(scenario !== null ? scenario.weekNumberInMonth(start) : 0))
        }
        return ""
    }
    /** "5 hours 07 minutes" style legend text for `seconds`, after the whole hours. The words take the plural
        form of their own count (the hours number stands in its own larger text before this one). */
    function minutesText(seconds) {
        const hours = Math.floor(seconds / 3600)
        const minutes = Math.floor(seconds / 60) % 60
        return "%1 %2 %3".arg(qsTr("hours", "", hours)).arg(String(minutes).padStart(2, "0"))
                         .arg(qsTr("minutes", "", minutes))
    }
    function packageImage(name) {
        return VxContext.resolvedResourceUrl("qrc:/images/packages/" + name, root, VxStyle.colorScheme)
    }
    function sharedImage(name) {
        return VxContext.resolvedResourceUrl("qrc:/images/shared/" + name, root, VxStyle.colorScheme)
    }
    function stemOf(value) {
        const entry = scenarioList.find(candidate => candidate.scenario === value)
        return entry ? entry.stem : ""
    }
    function selectScenario(value) {
        if (scenario !== null && value >= 1 && value <= 3)
            scenario.currentScenario = value
    }
    /** The screen area of this monitor for the notification: the model's when known, else the main window's screen. */
    function targetScreenGeometry() {
        const geometry = monitor?.screen?.geometry
        if (geometry)
            return geometry
        // The screen that holds the main window's centre, else the first one.
        const window = VxContext.window
        const screens = Array.from(Qt.application.screens)
        const centreX = window ? window.x + window.width / 2 : 0
        const centreY = window ? window.y + window.height / 2 : 0
        const screen = screens.find(candidate => centreX >= candidate.virtualX && centreX < candidate.virtualX + candidate.width
                                    && centreY >= candidate.virtualY && centreY < candidate.virtualY + candidate.height)
                       ?? screens[0]
        return screen ? Qt.rect(screen.virtualX, screen.virtualY, screen.width, screen.height) : Qt.rect(0, 0, 0, 0)
    }
    function showScheduledNotification(value) {
        if (!isInMainWindow)
            return
        notification.openFor({ scenario: value, targetScreenGeometry: targetScreenGeometry() })
    }
    /** The assistant switch was clicked: warn, walk through first use, or toggle. */
    function clickAssistantSwitch() {
        if (scenario === null)
            return
        if (applicationModeOn && !assistantState) {
            conflictWarning.openFor()
            return
        }
        if (!assistantAcknowledged) {
            // Reopening the explanation would close it first, and its closing opens the browser choice.
            if (!explanation.isOpened && !browserChoice.isOpened)
                explanation.open()
            return
        }
        scenario.assistantState = !assistantState
    }

    /** Hour and minute of a time of day as the period hands it over (a Date), midnight when unknown. */
    function timeOf(value) {
        if (value instanceof Date && !isNaN(value.getTime()))
            return { hour: value.getHours(), minute: value.getMinutes() }
        return { hour: 0, minute: 0 }
    }
    /** The chosen weekdays (1 = Monday ... 7 = Sunday) as a plain list. */
    function daysOf(value) {
        if (!value)
            return []
        return Array.from(value).map(Number).filter(day => day >= 1 && day <= 7)
    }
    /**
     * "9:00 AM ~ 5:30 PM", "9:00 ~ 17:30": the start and end times as `locale` (the interface's
     * language unless given) writes a time of day, each with its own marker where it has one.
     */
    function scheduleText(schedule, locale) {
        if (!schedule || !schedule.timePeriod)
            return ""
        const language = locale ?? Qt.locale()
        return "%1 ~ %2".arg(schedule.timePeriod.startTime.toLocaleTimeString(language, Locale.ShortFormat))
                        .arg(schedule.timePeriod.endTime.toLocaleTimeString(language, Locale.ShortFormat))
    }
    /** The schedule's weekdays by their short names in `locale`'s order of the week: "Mon, Tue, Fri". */
    function scheduleDaysText(schedule, locale) {
        if (!schedule || !schedule.timePeriod)
            return ""
        const language = locale ?? Qt.locale()
        // Stored 1 (Monday) to 7 (Sunday); the locale counts 0 (Sunday) to 6.
        const weekday = day => day % 7
        const placeInWeek = day => (weekday(day) - language.firstDayOfWeek + 7) % 7
        return daysOf(schedule.timePeriod.days).sort((a, b) => placeInWeek(a) - placeInWeek(b))
            .map(day => language.dayName(weekday(day), Locale.ShortFormat)).join(", ")
    }
    /** A schedule can be saved with at least one day and a start that differs from its end. */
    function canSaveSchedule(startHour, startMinute, endHour, endMinute, days) {
        return daysOf(days).length > 0 && (startHour !== endHour || startMinute !== endMinute)
    }
    /** Opens the editor for `schedule`, or for a new one when null. */
    function openScheduleEditor(schedule) {
        adjustingSchedule = schedule || null
        openPage(editorComponent)
    }
    function removeSchedule(schedule) {
        if (schedules !== null && schedule)
            schedules.removeOne(schedule)
    }
    /**
     * Writes the editor's values: into `schedule` (its scenario, then its period, which plans),
     * or into a new schedule appended to the list.
     */
    function saveSchedule(schedule, scenarioValue, startHour, startMinute, endHour, endMinute, days) {
        if (schedules === null)
            return false
        const start = new Date(2000, 0, 1, startHour, startMinute)
        const end = new Date(2000, 0, 1, endHour, endMinute)
        const chosenDays = daysOf(days)
        if (schedule) {
            schedule.scenario = scenarioValue
            schedule.timePeriod.modify(start, end, chosenDays)
            return true
        }
        const created = createSchedule()
        if (!created)
            return false
        created.scenario = scenarioValue
        created.timePeriod.modify(start, end, chosenDays)
        schedules.append(created)
        return true
    }
    /** A new, empty schedule; null (with a warning) while the package cannot make one. */
    function createSchedule() {
        if (typeof scheduleFactory === "function")
            return scheduleFactory()
        try {
            return Qt.createQmlObject("import ZimbaPackage; VxScenarioSchedule {}", root, "VxScenarioSchedule")
        } catch (error) {
            console.warn("[VxScenarioWidget] no schedule can be made:", error.message || error)
            return null
        }
    }
    /** Makes new schedules instead of the package's type (tests); undefined for the package's. */
    property var scheduleFactory: undefined

    text: qsTr("Scenario")
    targetWidth: 308
    targetHeight: statisticsVisible ? 68 : 48
    functionSupported: scenario !== null
    mainPageTooltips: functionSupported ? [VxTooltipManager.Scenario] : []
    page: pageComponent

    onClicked: openPage()

    bindings: [
        Binding {
            target: root.scenario
            when: root.scenario !== null
            property: "syncEnable"
            value: root.isCurrentModel && root.mainWindowVisible
        }
    ]

    Connections {
        target: root.scenario
        ignoreUnknownSignals: true
        function onScenarioScheduled(value) { root.showScheduledNotification(value) }
    }

    VxPopupLoader {
        id: notification
        objectName: "scenarioNotification"
        VxPopupScenarioNotification {}
    }
    VxPopupLoader {
        id: conflictWarning
        objectName: "conflictWarning"
        VxWarningWindow {
            widgetText: qsTr("Conflicting functions")
            descriptionText: qsTr("To enable this feature, please first turn off Application Color Mode.")
        }
    }
    // The assistant's first use: the explanation, then the browser choice.
    VxPopupLoader {
        id: explanation
        objectName: "assistantExplanation"
        VxPopupScenarioExplanation {}
        // The chain goes on only while there is a module to set up (its monitor may have gone).
        onClosed: if (root.scenario !== null) browserChoice.openFor({ module: root.scenario })
    }
    VxPopupLoader {
        id: browserChoice
        objectName: "assistantBrowserChoice"
        VxPopupAcknowledgedBrowser {}
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 4

        VxFitText {
            Layout.preferredWidth: 68
            Layout.preferredHeight: 32
            text: root.text
        }
        Row {
            spacing: 8
            Repeater {
                model: root.scenarioList
                delegate: ScenarioButton {
                    required property var modelData
                    required property int index
                    objectName: "scenarioButton" + modelData.scenario
                    entry: modelData
                    share: root.percentText(root.durations[index], root.sum)
                }
            }
        }
        Item { Layout.fillWidth: true }
        Image {
            width: 8
            height: 20
            visible: root.hovered
            source: root.sharedImage("8_right_normal.svg")
        }
    }
    VxToolTipHint {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        type: VxTooltipManager.Scenario
        condition: root.functionSupported
        text: qsTr("Customize how you switch between game, work, and cinema.")
    }

    /**
     * One scenario on the tile: its icon and, with statistics shown, its share. A click chooses
     * it, and so do Space and Return once Tab has reached it.
     */
    component ScenarioButton: T.AbstractButton {
        id: button
        property var entry
        property string share
        readonly property bool selected: root.scenario !== null && root.scenario.currentScenario === entry.scenario
        width: 60
        height: root.statisticsVisible ? 60 : 40
        hoverEnabled: true
        focusPolicy: Qt.TabFocus
        Keys.onReturnPressed: VxContext.pressAsSpace(button)
        Keys.onEnterPressed: VxContext.pressAsSpace(button)
        onClicked: root.selectScenario(button.entry.scenario)

        background: Rectangle {
            radius: 8
            color: button.selected ? root.themePalette.seriesPrimary : root.controlPalette.bgMainBtnPrimary
        }
        contentItem: Item {
            Column {
                anchors.centerIn: parent
                spacing: 2
                Image {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 30
                    height: 30
                    sourceSize: Qt.size(30, 30)
                    source: root.packageImage("ico48_" + button.entry.stem
                                              + (button.selected ? "_active.svg"
                                                 : !root.functionSupported ? "_dis.svg"
                                                 : button.hovered ? "_hover.svg" : "_nor.svg"))
                }
                Rectangle {
                    visible: root.statisticsVisible
                    width: 48
                    height: 1
                    color: root.controlPalette.separator
                }
                VxText {
                    objectName: "shareText"
                    visible: root.statisticsVisible
                    anchors.horizontalCenter: parent.horizontalCenter
                    typography: VxText.Caption1Regular
                    text: button.share
                }
            }
        }
        VxFocusFrame {
            themePalette: root.themePalette
        }
    }

    Component {
        id: pageComponent
        VxPage {
            objectName: "scenarioPage"
            title: root.text
            leftPadding: 16
            rightPadding: 16
            topPadding: 10
            bottomPadding: 18

            ColumnLayout {
                width: 270
                spacing: 10

                PageTitle {
                    Layout.fillWidth: true
                    text: root.text
                }
                RowLayout {
                    Layout.fillWidth: true
                    VxText { Layout.fillWidth: true; text: qsTr("Show statistical charts") }
                    VxSwitch {
                        objectName: "statisticsSwitch"
                        checked: root.statisticsVisible
                        onToggled: if (root.scenario) root.scenario.statisticsVisible = checked
                    }
                }
                StatisticsBlock {
                    Layout.fillWidth: true
                    visible: root.statisticsVisible
                }
                AssistantBlock {
                    Layout.fillWidth: true
                    visible: root.assistantEnabled
                }
                ScheduleBlock {
                    Layout.fillWidth: true
                    visible: root.schedules !== null
                }
            }
        }
    }

    component StatisticsBlock: ColumnLayout {
        spacing: 8
        objectName: "statisticsBlock"

        VxComboBox {
            objectName: "durationCombo"
            Layout.fillWidth: true
            model: [qsTr("All"), qsTr("Year"), qsTr("Month"), qsTr("Week")]
            currentIndex: root.scenario?.durationType ?? 0
            onActivated: index => { if (root.scenario) root.scenario.durationType = index }
        }
        RowLayout {
            Layout.fillWidth: true
            VxImageButton {
                objectName: "previousButton"
                width: 8
                height: 20
                enabled: root.scenario?.isPreviousDurationEnabled === true
                imageSource.normal: root.sharedImage("8_left_normal.svg")
                imageSource.hovered: root.sharedImage("8_left_pressed.svg")
                onClicked: root.scenario.gotoPreviousDuration()
            }
            VxText {
                objectName: "rangeText"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                // Today by the platform clock, the one the module's ranges run on; re-read with each range change.
                text: root.scenario !== null ? root.rangeText(root.scenario.durationType, root.scenario.startDate,
                                                              VxContext.currentDateTime()) : ""
            }
            VxImageButton {
                objectName: "nextButton"
                width: 8
                height: 20
                enabled: root.scenario?.isNextDurationEnabled === true
                imageSource.normal: root.sharedImage("8_right_normal.svg")
                imageSource.hovered: root.sharedImage("8_right_pressed.svg")
                onClicked: root.scenario.gotoNextDuration()
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 16
            DoughnutChart {
                objectName: "doughnutChart"
                Layout.preferredWidth: 98
                Layout.preferredHeight: 98
            }
            Column {
                Layout.fillWidth: true
                spacing: 6
                Repeater {
                    model: root.scenarioList
                    delegate: Row {
                        required property var modelData
                        required property int index
                        spacing: 6
                        Rectangle {
                            width: 20
                            height: 20
                            radius: 10
                            color: modelData.color
                            Image {
                                anchors.centerIn: parent
                                width: 14
                                height: 14
                                sourceSize: Qt.size(14, 14)
                                source: root.packageImage("ico14_" + modelData.stem + "_inverse.svg")
                            }
                        }
                        VxText {
                            objectName: "legendHours" + modelData.scenario
                            text: Math.floor(root.durations[index] / 3600)
                        }
                        VxText {
                            objectName: "legendMinutes" + modelData.scenario
                            typography: VxText.Caption1Regular
                            text: root.minutesText(root.durations[index])
                        }
                    }
                }
            }
        }
    }

    /** The ring of the shares, drawn on a canvas (the software renderer draws it too). */
    component DoughnutChart: Item {
        id: chart
        readonly property var sectors: root.ringSectors(root.durations)
        readonly property real hole: 0.5
        onSectorsChanged: ring.requestPaint()

        Canvas {
            id: ring
            anchors.fill: parent
            onPaint: {
                const ctx = getContext("2d")
                ctx.reset()
                const radius = Math.min(width, height) / 2
                const centreX = width / 2
                const centreY = height / 2
                for (const sector of chart.sectors) {
                    const from = sector.startAngle * Math.PI / 180
                    const to = (sector.startAngle + sector.sweepAngle) * Math.PI / 180
                    ctx.beginPath()
                    ctx.fillStyle = root.scenarioList[sector.index].color
                    ctx.arc(centreX, centreY, radius, from, to, false)
                    ctx.arc(centreX, centreY, radius * chart.hole, to, from, true)
                    ctx.closePath()
                    ctx.fill()
                }
            }
        }
        Repeater {
            model: chart.sectors
            delegate: VxText {
                required property var modelData
                readonly property real middle: (modelData.startAngle + modelData.sweepAngle / 2) * Math.PI / 180
                readonly property real labelRadius: chart.width / 2 * (1 + chart.hole) / 2
                x: chart.width / 2 + Math.cos(middle) * labelRadius - width / 2
                y: chart.height / 2 + Math.sin(middle) * labelRadius - height / 2
                typography: VxText.Caption2Regular
                color: "white"
                text: modelData.text
                // Only inside its own sector: a share that does not fit there reads in the legend.
                visible: width <= chart.width / 2 * (1 - chart.hole)
                         && modelData.sweepAngle < 360 && modelData.sweepAngle * Math.PI / 180 * labelRadius >= width
            }
        }
        VxText {
            objectName: "totalHoursText"
            anchors.centerIn: parent
            text: root.totalText(root.sum)
        }
    }

    component AssistantBlock: ColumnLayout {
        spacing: 8
        RowLayout {
            Layout.fillWidth: true
            VxText { Layout.fillWidth: true; text: qsTr("Auto Scenario") }
            VxSwitch {
                objectName: "assistantSwitch"
                checked: root.assistantState
                checkable: false
                onClicked: root.clickAssistantSwitch()
            }
        }
        VxText {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            typography: VxText.Caption1Regular
            color: root.controlPalette.textSecondary
            text: qsTr("AI will record the time interval of your use of different situations, learn your use pattern, and recommend the appropriate use pattern to you at different points in time in the future.")
        }
        VxTextButton {
            objectName: "editScenarioListButton"
            Layout.fillWidth: true
            Layout.preferredHeight: 39
            enabled: root.assistantState
            text: qsTr("Edit the scenario list")
            onClicked: root.openOtherPage("VxAutoScenarioWidget.qml")
        }
    }

    component ScheduleBlock: ColumnLayout {
        spacing: 8
        RowLayout {
            Layout.fillWidth: true
            VxText { Layout.fillWidth: true; text: qsTr("Pattern scheduling") }
            VxSwitch {
                objectName: "scheduleSwitch"
                checked: root.scheduleActive
                onToggled: if (root.scenario) root.scenario.scheduleActive = checked
            }
        }
        VxScrollView {
            id: scheduleScroll
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(270, scheduleColumn.implicitHeight)
            contentWidth: availableWidth
            // The wheel scrolls the list only when it overflows; else the page scrolls.
            wheelEnabled: scheduleColumn.implicitHeight > 270
            Column {
                id: scheduleColumn
                width: scheduleScroll.availableWidth
                spacing: 8
                Repeater {
                    objectName: "scheduleRows"
                    model: root.schedules !== null ? root.schedules.model : []
                    delegate: ScheduleRow {
                        required property var modelData
                        width: scheduleColumn.width
                        schedule: modelData
                    }
                }
            }
        }
        VxImageButton {
            objectName: "addScheduleButton"
            Layout.fillWidth: true
            Layout.preferredHeight: 39
            showBackground: true
            radius: 8
            imageSize: Qt.size(20, 20)
            imageSource.normal: root.sharedImage("ico_add_normal.svg")
            onClicked: root.openScheduleEditor(null)
        }
    }

    /**
     * One schedule: its scenario's icon, its period and its weekdays; a click edits it, the bin
     * removes it. By the keyboard it is a Tab stop: Return, Enter or Space edits it, Delete removes it.
     */
    component ScheduleRow: Rectangle {
        id: row
        property var schedule: null
        readonly property bool rowHovered: rowArea.containsMouse || deleteButton.hovered
        objectName: "scheduleRow"
        height: 44
        radius: 8
        color: rowHovered ? root.controlPalette.bgHover : root.controlPalette.bgMainBtnPrimary
        activeFocusOnTab: true
        Keys.onReturnPressed: root.openScheduleEditor(row.schedule)
        Keys.onEnterPressed: root.openScheduleEditor(row.schedule)
        Keys.onSpacePressed: root.openScheduleEditor(row.schedule)
        Keys.onDeletePressed: root.removeSchedule(row.schedule)

        MouseArea {
            id: rowArea
            anchors.fill: parent
            hoverEnabled: true
            onClicked: root.openScheduleEditor(row.schedule)
        }
        Row {
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            Image {
                width: 14
                height: 14
                sourceSize: Qt.size(14, 14)
                visible: root.stemOf(row.schedule ? row.schedule.scenario : 0) !== ""
                source: visible ? root.packageImage("ico14_" + root.stemOf(row.schedule.scenario)
                                                    + (!root.scheduleActive ? "_dis.svg" : row.rowHovered ? "_hover.svg" : "_nor.svg"))
                                : ""
            }
            Column {
                VxText {
                    objectName: "scheduleText"
                    text: root.scheduleText(row.schedule)
                }
                VxFitText {
                    objectName: "scheduleDays"
                    width: row.width - 12 - 14 - 8 - 34
                    typography: VxText.Caption1Regular
                    color: root.controlPalette.textSecondary
                    text: root.scheduleDaysText(row.schedule)
                }
            }
        }
        // The bin shows while the row is pointed at or has the keyboard: Tab goes on from the row
        // to it, and Space or Return on it removes the schedule as a click does.
        VxImageButton {
            id: deleteButton
            objectName: "deleteSchedule"
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 14
            height: 14
            visible: row.rowHovered || row.activeFocus || activeFocus
            imageSource.normal: root.packageImage("ico_delete.svg")
            imageSource.hovered: root.packageImage("ico_delete_hov.svg")
            onClicked: root.removeSchedule(row.schedule)
        }
        VxFocusFrame {}
    }

    Component {
        id: editorComponent
        VxPage {
            id: editor
            objectName: "scheduleEditor"
            // A schedule removed while its editor is open is added anew by "Save": the title says so.
            title: schedule ? qsTr("Edit schedule") : qsTr("Add a schedule")
            leftPadding: 16
            rightPadding: 16
            topPadding: 10
            bottomPadding: 18

            // Working copies, taken once when the page opens (see takeCopies()): nothing reaches the
            // module before "Save", and changes the module makes meanwhile do not undo the user's.
            // A schedule removed while the page is open reads as null: "Save" then adds the user's
            // values as a new one instead of writing to what is gone.
            property var schedule: null
            property int workingScenario: 1
            property int startHour: 0
            property int startMinute: 0
            property int endHour: 0
            property int endMinute: 0
            property var workingDays: []
            readonly property bool saveEnabled: root.canSaveSchedule(startHour, startMinute, endHour, endMinute, workingDays)

            /** The edited schedule's values, or those of a new one (work, midnight to midnight, no day). */
            function takeCopies() {
                schedule = root.adjustingSchedule
                if (!schedule)
                    return
                workingScenario = schedule.scenario
                const period = schedule.timePeriod
                if (!period)
                    return
                const start = root.timeOf(period.startTime)
                const end = root.timeOf(period.endTime)
                startHour = start.hour
                startMinute = start.minute
                endHour = end.hour
                endMinute = end.minute
                workingDays = root.daysOf(period.days)
            }

            function save() {
                if (!saveEnabled)
                    return
                root.saveSchedule(schedule, workingScenario, startHour, startMinute, endHour, endMinute, workingDays)
                leave()
            }
            /**
             * Back to the scenario page, in the editor's place: the host's panel shows it again, a
             * widget without host opens its own window for it. The editor goes with that, so a
             * second click on "Save" has nothing left to add.
             */
            function leave() {
                root.adjustingSchedule = null
                root.openPage()
            }

            Component.onCompleted: takeCopies()
            Component.onDestruction: root.adjustingSchedule = null

            ColumnLayout {
                width: 270
                spacing: 10
                PageTitle { Layout.fillWidth: true; text: editor.title }
                VxText {
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    color: root.controlPalette.textSecondary
                    text: qsTr("Have this scenario turn on automatically at a set time")
                }
                VxText { text: qsTr("Select Scenario") }
                ScenarioChoiceRow {
                    scenarioList: root.scenarioList
                    chosen: editor.workingScenario
                    namePrefix: "editorScenario"
                    themePalette: root.themePalette
                    controlPalette: root.controlPalette
                    onChose: scenario => editor.workingScenario = scenario
                }
                RowLayout {
                    VxText { Layout.fillWidth: true; text: qsTr("From") }
                    VxTimeButton {
                        objectName: "startTimeButton"
                        Layout.preferredWidth: 100
                        Layout.preferredHeight: 30
                        hour: editor.startHour
                        minute: editor.startMinute
                        onHourEdited: value => editor.startHour = value
                        onMinuteEdited: value => editor.startMinute = value
                    }
                }
                RowLayout {
                    VxText { Layout.fillWidth: true; text: qsTr("To") }
                    VxTimeButton {
                        objectName: "endTimeButton"
                        Layout.preferredWidth: 100
                        Layout.preferredHeight: 30
                        hour: editor.endHour
                        minute: editor.endMinute
                        onHourEdited: value => editor.endHour = value
                        onMinuteEdited: value => editor.endMinute = value
                    }
                }
                VxText { text: qsTr("Repeat") }
                VxDayOfWeekRow {
                    objectName: "dayRow"
                    Layout.fillWidth: true
                    selectedDays: editor.workingDays
                    onSelectedDaysEdited: days => editor.workingDays = days
                }
                RowLayout {
                    Layout.fillWidth: true
                    VxTextButton {
                        objectName: "cancelButton"
                        Layout.fillWidth: true
                        text: qsTr("Cancel")
                        onClicked: editor.leave()
                    }
                    VxTextButton {
                        objectName: "saveButton"
                        Layout.fillWidth: true
                        enabled: editor.saveEnabled
                        text: qsTr("Save")
                        onClicked: editor.save()
                    }
                }
            }
        }
    }
}
