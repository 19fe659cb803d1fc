import QtQuick
import QtQuick.Layouts
import Qt.labs.qmlmodels
import Vistrel
import Vistrel.Controls
import Vistrel.Style
import Vistrel.Widgets
import ZimbaPackage

// The Auto Scenario tile: turns the scenario assistant on and off, and its page edits which
// applications and browser pages switch the monitor to which scenario. The first time the user
// turns it on, the feature is explained and the browsers to follow are chosen. The copy in the
// main window tells the user whenever the assistant has switched.
//
// The module is optional: while the monitor model has none, it reads as null and the tile is
// hidden.
VxAdvancedWidget {
    id: root

    readonly property var scenario: monitor?.scenario ?? null
    /** Colour modes per application are on: they and the assistant would fight over the monitor. */
    readonly property bool applicationModeRunning: monitor?.applicationMode?.state === true
    readonly property bool assistantEnabled: scenario !== null && scenario.assistantEnabled === true
    readonly property bool assistantState: scenario !== null && scenario.assistantState === true

    /** The scenarios in the order of the page's buttons. */
    readonly property var scenarioList: [
        { scenario: 1, stem: "work" },
        { scenario: 2, stem: "media" },
        { scenario: 3, stem: "game" },
    ]
    /** How many applications one scenario may list. */
    readonly property int maxApplicationsPerScenario: 50
    readonly property int rowHeight: 28

    function packageImage(name) {
        return VxContext.resolvedResourceUrl("qrc:/images/packages/" + name, root, VxStyle.colorScheme)
    }
    function sharedImage(name) {
        return VxContext.resolvedResourceUrl("qrc:/images/shared/" + name, root, VxStyle.colorScheme)
    }
    /** A deep copy of a map the module hands over, so that edits stay on the page until "Save". */
    function copyOf(value) {
        return value ? JSON.parse(JSON.stringify(value)) : {}
    }
    /** The keys of `object` in a stable order (the order the module stores them in). */
    function sortedKeys(object) {
        return object ? Object.keys(object).sort() : []
    }
    /** A row of the edit page's lists. */
    function listRow(role, type, appId, browserPageId) {
        return { role: role, type: type, appId: appId, browserPageId: browserPageId || "" }
    }
    /** The applications of `appMap` mapped to `scenarioValue`. */
    function applicationsOf(appMap, scenarioValue) {
        return sortedKeys(appMap).filter(appId => Number(appMap[appId]) === scenarioValue)
    }
    /** The page names of one browser's page map whose rule belongs to `scenarioValue`. */
    function pagesOf(pageMap, scenarioValue) {
        return sortedKeys(pageMap).filter(name => pageMap[name] && Number(pageMap[name].scenario) === scenarioValue)
    }
    /** The browsers of `browserMaps` that the user lets the assistant follow. */
    function listedBrowsers(browserMaps, permittedBrowsers) {
        const permitted = Array.from(permittedBrowsers || [])
        return sortedKeys(browserMaps).filter(browserId => permitted.indexOf(browserId) >= 0)
    }
    /**
     * The edit page's list for `scenarioValue`: a "Software" title, its applications, then per
     * permitted browser a title and its pages of that scenario.
     */
    function scenarioRows(appMap, browserMaps, permittedBrowsers, scenarioValue) {
        const rows = [listRow("title", "app", "")]
        for (const appId of applicationsOf(appMap, scenarioValue))
            rows.push(listRow("item", "app", appId))
        for (const browserId of listedBrowsers(browserMaps, permittedBrowsers)) {
            rows.push(listRow("title", "browser", browserId))
            for (const name of pagesOf(browserMaps[browserId], scenarioValue))
                rows.push(listRow("item", "browser", browserId, name))
        }
        return rows
    }
    /**
     * The default pages of `scenarioValue` that permitted browsers lack, for the bookmark window:
     * per such browser a title, then its missing pages.
     */
    function missingPageRows(browserMaps, permittedBrowsers, defaultMap, scenarioValue) {
        const rows = []
        const defaults = pagesOf(defaultMap, scenarioValue)
        for (const browserId of listedBrowsers(browserMaps, permittedBrowsers)) {
            const present = browserMaps[browserId] || {}
            const missing = defaults.filter(name => !present.hasOwnProperty(name))
            if (missing.length === 0)
                continue
            rows.push(listRow("title", "browser", browserId))
            for (const name of missing)
                rows.push(listRow("item", "browser", browserId, name))
        }
        return rows
    }
    /** What a row shows: its title, the application's name, or the page's name. */
    function rowText(row) {
        if (row.role === "title")
            return row.type === "app" ? qsTr("Software") : VxContext.appDisplayName(row.appId)
        return row.type === "app" ? VxContext.appDisplayName(row.appId) : row.browserPageId
    }
    /** The screen area of this monitor for the notification: the model's when known, else the main window's screen. */
    function notificationScreenGeometry() {
        const geometry = monitor?.screen?.geometry
        if (geometry)
            return geometry
        const screen = VxContext.window?.screen ?? Qt.application.screens[0]
        return screen ? Qt.rect(screen.virtualX, screen.virtualY, screen.width, screen.height) : Qt.rect(0, 0, 0, 0)
    }
    function showSwitchedNotification(value) {
        if (!isInMainWindow)
            return
        notification.openFor({ scenario: value, targetScreenGeometry: notificationScreenGeometry() })
    }
    /** The tile was toggled: the first turn-on walks through the explanation and the browser choice. */
    function setActive(state) {
        if (scenario === null)
            return
        if (state && scenario.assistantAcknowledged !== true) {
            // Reopening the explanation would close it first, and its closing opens the browser choice.
            if (!explanation.isOpened && !browserChoice.isOpened)
                explanation.open()
            return
        }
        scenario.assistantState = state
    }

    text: qsTr("Auto Scenario")
    widgetImage: VxImageSource {
        normal: root.packageImage("auto_scenario.svg")
        checked: root.packageImage("auto_scenario_active.svg")
        disabled: root.packageImage("auto_scenario.svg")
    }
    functionSupported: assistantEnabled
    active: functionSupported && assistantState
    // With colour modes per application on, a toggle explains the conflict instead.
    popupWindow: applicationModeRunning ? conflictWarning : null
    // The list is edited while the assistant runs, as on the scenario page, whose button to this
    // page is off with it: off, the tile has no page and a click turns it on.
    page: active ? editPageComponent : null

    Connections {
        target: root.scenario
        ignoreUnknownSignals: true
        function onAssistantScenarioSwitched(value) { root.showSwitchedNotification(value) }
    }

    VxPopupLoader {
        id: notification
        objectName: "autoScenarioNotification"
        VxPopupAutoScenarioNotification {}
    }
    VxPopupLoader {
        id: conflictWarning
        objectName: "conflictWarning"
        VxWarningWindow {
            widgetText: qsTr("Conflicting functions")
            descriptionText: qsTr("To enable this feature, please first turn off Application Color Mode.")
        }
    }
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

    Component {
        id: editPageComponent
        VxPage {
            id: editPage
            objectName: "autoScenarioEditPage"
            title: qsTr("Edit the scenario list")
            leftPadding: 16
            rightPadding: 16
            topPadding: 10
            bottomPadding: 18

            // Working copies: nothing reaches the module before "Save".
            // Taken once when the page opens (see takeCopies()).
            property int workingScenario: 1
            property var appMap: ({})
            property var browserMaps: ({})
            property var permittedBrowsers: []
            property var defaultMap: ({})

            readonly property var rows: root.scenarioRows(appMap, browserMaps, permittedBrowsers, workingScenario)
            readonly property var missingRows: root.missingPageRows(browserMaps, permittedBrowsers, defaultMap,
                                                                     workingScenario)
            readonly property int applicationCount: root.applicationsOf(appMap, workingScenario).length
            readonly property bool canAddApplication: applicationCount < root.maxApplicationsPerScenario
            readonly property bool canAddBookmark: missingRows.some(row => row.role === "item")
            /** The selected row of `rows`, or -1. */
            property int selectedIndex: -1
            readonly property var selectedRow: selectedIndex >= 0 && selectedIndex < rows.length ? rows[selectedIndex] : null
            readonly property bool canRemove: selectedRow !== null && selectedRow.role === "item"

            onRowsChanged: selectedIndex = -1
            Component.onCompleted: takeCopies()

            /** The module's scenario and maps as the page starts from; later module changes do not reach it. */
            function takeCopies() {
                const module = root.scenario
                if (module === null)
                    return
                const current = module.currentScenario
                workingScenario = current >= 1 && current <= 3 ? current : 1
                appMap = root.copyOf(module.assistantAppMap)
                browserMaps = root.copyOf(module.assistantBrowserMaps)
                permittedBrowsers = Array.from(module.assistantPermittedBrowsers ?? [])
                defaultMap = root.copyOf(module.assistantDefaultBrowserMap)
            }

            /** Adds the application at `fileUrl` to the chosen scenario, unless it is mapped already. */
            function addApplication(fileUrl) {
                const appId = VxContext.appUrlId(fileUrl)
                if (!appId) {
                    console.warn("[VxAutoScenarioWidget] the chosen application has no identifier; nothing added:", fileUrl)
                    return
                }
                if (!canAddApplication) {
                    console.warn("[VxAutoScenarioWidget] the scenario lists", applicationCount, "applications already; nothing added")
                    return
                }
                if (appMap.hasOwnProperty(appId)) {
                    repeated.openFor({ type: Number(appMap[appId]) === workingScenario
                                             ? VxPopupScenarioAppRepeated.TypeSameScenario
                                             : VxPopupScenarioAppRepeated.TypeDifferentScenario })
                    return
                }
                const changed = root.copyOf(appMap)
                changed[appId] = workingScenario
                appMap = changed
            }
            /** Removes the selected application or page from the copies. */
            function removeSelected() {
                if (!canRemove)
                    return
                const row = selectedRow
                if (row.type === "app") {
                    const changed = root.copyOf(appMap)
                    delete changed[row.appId]
                    appMap = changed
                } else {
                    const changed = root.copyOf(browserMaps)
                    if (changed[row.appId])
                        delete changed[row.appId][row.browserPageId]
                    browserMaps = changed
                }
            }
            /** A bookmark row was picked: the window closes now, the rule is copied a moment later. */
            function pickBookmark(row) {
                if (!row || row.role !== "item")
                    return
                bookmarkWindow.close()
                VxContext.postLater(editPage, 10, () => editPage.copyDefaultPage(row))
            }
            /** Copies the default rule of `row`'s page into its browser's map copy. */
            function copyDefaultPage(row) {
                const rule = defaultMap[row.browserPageId]
                if (!rule) {
                    console.warn("[VxAutoScenarioWidget] no default page", row.browserPageId)
                    return
                }
                const changed = root.copyOf(browserMaps)
                if (!changed[row.appId])
                    changed[row.appId] = {}
                changed[row.appId][row.browserPageId] = root.copyOf(rule)
                browserMaps = changed
            }
            /** Writes the application map, then the browser maps, and leaves. */
            function save() {
                if (root.scenario !== null) {
                    root.scenario.assistantAppMap = appMap
                    root.scenario.assistantBrowserMaps = browserMaps
                }
                leave()
            }
            /**
             * Back: the host shows the page this one was opened from (the scenario page) or, opened
             * from the tile, closes it; a widget without host closes its own window.
             */
            function leave() {
                goBack()
                root.closePage()
            }

            ColumnLayout {
                width: 270
                spacing: 10

                PageTitle {
                    Layout.fillWidth: true
                    text: editPage.title
                }
                VxText {
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    color: root.controlPalette.textSecondary
                    text: qsTr("Add or remove the software or webpage lists in the following three scenarios according to your needs. Each scenario mode allows up to 50 editable items.")
                }
                VxText { text: qsTr("Select Scenario") }
                ScenarioChoiceRow {
                    scenarioList: root.scenarioList
                    chosen: editPage.workingScenario
                    namePrefix: "pageScenario"
                    themePalette: root.themePalette
                    controlPalette: root.controlPalette
                    onChose: scenario => editPage.workingScenario = scenario
                }
                VxScrollView {
                    id: listScroll
                    Layout.fillWidth: true
                    Layout.topMargin: 12
                    // From the rows, not the view's content height: an empty view would stay 0 high.
                    Layout.preferredHeight: Math.min(360, editPage.rows.length * root.rowHeight)
                    ListView {
                        id: scenarioListView
                        objectName: "scenarioListView"
                        width: listScroll.availableWidth
                        interactive: false
                        model: editPage.rows
                        delegate: rowChooser
                    }
                }
                RowLayout {
                    spacing: 8
                    VxImageButton {
                        objectName: "addButton"
                        Layout.preferredWidth: 28
                        Layout.preferredHeight: 24
                        showBackground: true
                        imageSize: Qt.size(16, 16)
                        imageSource.normal: root.sharedImage("ico_add_normal.svg")
                        onClicked: addWindow.open()
                    }
                    VxImageButton {
                        objectName: "removeButton"
                        Layout.preferredWidth: 28
                        Layout.preferredHeight: 24
                        showBackground: true
                        enabled: editPage.canRemove
                        imageSize: Qt.size(16, 16)
                        imageSource.normal: root.packageImage("ico_delete.svg")
                        imageSource.hovered: root.packageImage("ico_delete_hov.svg")
                        onClicked: editPage.removeSelected()
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    VxTextButton {
                        objectName: "cancelButton"
                        Layout.fillWidth: true
                        text: qsTr("Cancel")
                        onClicked: editPage.leave()
                    }
                    VxTextButton {
                        objectName: "saveButton"
                        Layout.fillWidth: true
                        buttonStyle: VxTextButton.ButtonStyleHighlight
                        text: qsTr("Save")
                        onClicked: editPage.save()
                    }
                }
            }

            DelegateChooser {
                id: rowChooser
                role: "role"
                DelegateChoice {
                    roleValue: "title"
                    VxFitText {
                        required property var modelData
                        objectName: "titleRow"
                        width: ListView.view ? ListView.view.width : 0
                        height: root.rowHeight
                        verticalAlignment: Text.AlignVCenter
                        typography: VxText.Caption1Regular
                        color: root.controlPalette.textSecondary
                        textFormat: Text.PlainText
                        text: root.rowText(modelData)
                    }
                }
                DelegateChoice {
                    roleValue: "item"
                    VxItemDelegate {
                        required property var modelData
                        required property int index
                        objectName: "itemRow"
                        width: ListView.view ? ListView.view.width : 0
                        height: root.rowHeight
                        radius: 6
                        highlighted: editPage.selectedIndex === index
                        text: root.rowText(modelData)
                        onClicked: editPage.selectedIndex = index
                    }
                }
            }

            VxPopupLoader {
                id: addWindow
                objectName: "addWindow"
                VxWindow {
                    closeOnActiveLost: true
                    padding: 8
                    width: 190 + 2 * padding
                    VxTextButton {
                        objectName: "addApplicationButton"
                        width: 190
                        height: 38
                        enabled: editPage.canAddApplication
                        text: qsTr("Application")
                        onClicked: {
                            addWindow.close()
                            appChooser.open()
                        }
                    }
                    VxTextButton {
                        objectName: "addBookmarkButton"
                        width: 190
                        height: 38
                        enabled: editPage.canAddBookmark
                        text: qsTr("Browser Bookmark")
                        onClicked: {
                            addWindow.close()
                            bookmarkWindow.open()
                        }
                    }
                }
            }
            VxPopupLoader {
                id: appChooser
                objectName: "appChooser"
                VxPopupSelectApplication {
                    onFileSelected: fileUrl => editPage.addApplication(fileUrl)
                }
            }
            VxPopupLoader {
                id: repeated
                objectName: "appRepeated"
                VxPopupScenarioAppRepeated {}
            }
            VxPopupLoader {
                id: bookmarkWindow
                objectName: "bookmarkWindow"
                VxWindow {
                    width: 302
                    modality: Qt.ApplicationModal
                    VxText {
                        width: parent.width
                        wrapMode: Text.Wrap
                        text: qsTr("Please select a browser bookmark")
                    }
                    VxScrollView {
                        id: bookmarkScroll
                        width: parent.width
                        height: Math.min(360, editPage.missingRows.length * root.rowHeight)
                        ListView {
                            id: bookmarkList
                            objectName: "bookmarkList"
                            width: bookmarkScroll.availableWidth
                            interactive: false
                            model: editPage.missingRows
                            delegate: VxItemDelegate {
                                required property var modelData
                                objectName: modelData.role === "title" ? "bookmarkTitleRow" : "bookmarkRow"
                                width: ListView.view ? ListView.view.width : 0
                                height: root.rowHeight
                                typography: modelData.role === "title" ? VxText.Caption1Regular : VxText.Body2Regular
                                text: root.rowText(modelData)
                                onClicked: editPage.pickBookmark(modelData)
                            }
                        }
                    }
                    VxTextButton {
                        objectName: "bookmarkCancelButton"
                        width: parent.width
                        height: 38
                        text: qsTr("Cancel")
                        onClicked: bookmarkWindow.close()
                    }
                }
            }
        }
    }
}
