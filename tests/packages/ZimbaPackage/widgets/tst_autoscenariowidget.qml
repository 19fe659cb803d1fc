import QtQuick
import QtQuick.Window
import QtTest
import VistrelTest
import Vistrel

// The Auto Scenario tile, its first-use popups, its edit page and its notification on a
// simulated Zimba monitor with the real scenario module; time runs on the fixture's clock.
Item {
    id: scene
    width: 480
    height: 320

    Component {
        id: otherWindow
        Window {
            width: 320
            height: 100
        }
    }

    WidgetTestCase {
        name: "AutoScenarioWidget"
        packageName: "ZimbaPackage"
        widgetFile: "Widgets/VxAutoScenarioWidget.qml"

        readonly property string chrome: "com.google.Chrome"
        readonly property string safari: "com.apple.Safari"
        readonly property string other: "org.maker.Browser"

        function init() {
            fixture.settings.setEnv("using.scenario-assistant", true)
            fixture.settings.setEnv("using.application-mode", true)
            fixture.apps.install(chrome, "Chrome", "file:///Applications/Google Chrome.app")
            fixture.apps.install(safari, "Safari", "file:///Applications/Safari.app")
            fixture.apps.install("com.maker.Editor", "Editor", "file:///Applications/Editor.app")
            fixture.apps.install("com.maker.Player", "Player", "file:///Applications/Player.app")
            attach(fixture.models(packageName)[0])
            verify(monitor.scenario !== null)
            verify(monitor.scenario.assistantEnabled)
        }
        function cleanup() {
            if (widget) {
                // The scenario widget (first-use rows) has no auto-scenario notification.
                for (const name of ["autoScenarioNotification", "conflictWarning", "assistantBrowserChoice"])
                    findChild(widget, name)?.close()
                // Closing the explanation goes on to the browser choice: close that one after it.
                findChild(widget, "assistantExplanation").close()
                findChild(widget, "assistantBrowserChoice").close()
            }
            resetScene()
        }
        function openedPage() {
            widget.openPage()
            const page = widget.openedPage
            verify(page !== null)
            compare(page.objectName, "autoScenarioEditPage")
            return page
        }
        /** A window that had the focus finishes closing in the event loop. */
        function letWindowsClose() {
            wait(0)
        }
        /** Records the module's change signals named in `names`, in the order they come. */
        function recordChanges(names) {
            const order = []
            for (const name of names)
                monitor.scenario[name + "Changed"].connect(() => order.push(name))
            return order
        }
        /** Rows as short strings: "title:Software", "app:<id>", "title:<browser>", "page:<browser>/<name>". */
        function describe(rows) {
            return rows.map(row => row.role === "title" ? "title:" + (row.type === "app" ? "Software" : row.appId)
                                   : row.type === "app" ? "app:" + row.appId
                                   : "page:" + row.appId + "/" + row.browserPageId)
        }
        function rule(scenario) {
            return { scenario: scenario, keywords: ["k"], urls: ["u.example"] }
        }
        /** The module's default page names of `scenario`, sorted. */
        function defaultPages(scenario) {
            const map = monitor.scenario.assistantDefaultBrowserMap
            return Object.keys(map).filter(name => map[name].scenario === scenario).sort()
        }
        /** Permits `browsers` (their page maps become the defaults) and acknowledges the feature. */
        function setUpAssistant(browsers, appMap) {
            monitor.scenario.assistantPermittedBrowsers = browsers
            monitor.scenario.assistantAppMap = appMap || {}
            monitor.scenario.assistantAcknowledged = true
            monitor.scenario.assistantState = true
            fixture.drain()
        }

        // ---- the tile

        function test_tile_data() {
            return [
                { tag: "application colour mode on: the warning instead of a switch", appMode: true,
                  acknowledged: true, state: false, turnOn: true, warning: true, explanation: false, after: false },
                { tag: "acknowledged: turns on", appMode: false, acknowledged: true, state: false, turnOn: true,
                  warning: false, explanation: false, after: true },
                { tag: "acknowledged: turns off", appMode: false, acknowledged: true, state: true, turnOn: false,
                  warning: false, explanation: false, after: false },
                { tag: "first use: the explanation, no write", appMode: false, acknowledged: false, state: false,
                  turnOn: true, warning: false, explanation: true, after: false },
            ]
        }
        function test_tile(data) {
            monitor.scenario.assistantAcknowledged = data.acknowledged
            monitor.scenario.assistantState = data.state
            monitor.applicationMode.state = data.appMode
            fixture.drain()
            compare(monitor.applicationMode.state, data.appMode)
            createWidget()
            verify(widget.functionSupported)
            compare(widget.active, data.state)
            compare(widget.popupWindow !== null, data.appMode)

            widget.requestActive(data.turnOn)
            compare(findChild(widget, "conflictWarning").isOpened, data.warning)
            compare(findChild(widget, "assistantExplanation").isOpened, data.explanation)
            compare(monitor.scenario.assistantState, data.after)
            compare(widget.active, data.after)
        }

        function test_tileWithoutTheAssistant() {
            fixture.reset()
            attach(fixture.models(packageName)[0])
            verify(!monitor.scenario.assistantEnabled)
            createWidget()
            verify(!widget.functionSupported)
            widget.requestActive(true)
            verify(!findChild(widget, "assistantExplanation").isOpened)
            verify(!monitor.scenario.assistantState)
        }

        // ---- first use

        function test_firstUseChain_data() {
            return [
                { tag: "both browsers ticked", untick: [], refused: [], permitted: [chrome, safari],
                  writes: ["assistantPermittedBrowsers", "assistantBrowserMaps"] },
                { tag: "one unticked", untick: [safari], refused: [], permitted: [chrome],
                  writes: ["assistantPermittedBrowsers", "assistantBrowserMaps"] },
                // An empty choice equals the empty list the module starts with: nothing to store.
                { tag: "none ticked", untick: [chrome, safari], refused: [], permitted: [], writes: [] },
                { tag: "permission refused for one", untick: [], refused: [chrome], permitted: [safari],
                  writes: ["assistantPermittedBrowsers", "assistantBrowserMaps"] },
            ]
        }
        function test_firstUseChain(data) {
            for (const browser of data.refused)
                fixture.apps.setBrowserPermission(browser, false)
            createWidget()
            compare(Array.from(monitor.scenario.assistantDefaultBrowsers).sort(), [safari, chrome].sort())

            widget.requestActive(true)
            const explanation = findChild(widget, "assistantExplanation")
            verify(explanation.isOpened)
            compare(findChild(explanation.item, "scenarioRows").count, 3)
            verify(!monitor.scenario.assistantAcknowledged)

            findChild(explanation.item, "closeButton").clicked()
            letWindowsClose()
            verify(!explanation.isOpened)
            const choice = findChild(widget, "assistantBrowserChoice")
            verify(choice.isOpened)
            compare(choice.item.module, monitor.scenario)
            const boxes = findChild(choice.item, "browserBoxes")
            compare(boxes.count, monitor.scenario.assistantDefaultBrowsers.length)
            for (let i = 0; i < boxes.count; ++i) {
                const box = boxes.itemAt(i)
                verify(box.checked, box.browserId + " starts ticked")
                compare(box.text, box.browserId === chrome ? "Chrome" : "Safari")
                if (data.untick.indexOf(box.browserId) >= 0)
                    box.toggle()
            }
            verify(!monitor.scenario.assistantAcknowledged, "nothing is written before Confirm")

            const order = recordChanges(["assistantPermittedBrowsers", "assistantBrowserMaps",
                                         "assistantAcknowledged", "assistantState"])
            findChild(choice.item, "confirmButton").clicked()
            letWindowsClose()
            fixture.drain()
            compare(order, data.writes.concat(["assistantAcknowledged", "assistantState"]))
            compare(Array.from(monitor.scenario.assistantPermittedBrowsers), data.permitted)
            verify(monitor.scenario.assistantAcknowledged)
            verify(monitor.scenario.assistantState)
            verify(!choice.isOpened)
            verify(widget.active)
        }

        // The monitor goes while the first-use chain is open, on either widget that starts it:
        // the chain stops and the browser choice lets go of the module.
        function test_monitorGoesDuringFirstUse_data() {
            return [
                { tag: "tile, explanation open", file: "VxAutoScenarioWidget.qml", stage: "explanation" },
                { tag: "tile, browser choice open", file: "VxAutoScenarioWidget.qml", stage: "choice" },
                { tag: "scenario page, explanation open", file: "VxScenarioWidget.qml", stage: "explanation" },
                { tag: "scenario page, browser choice open", file: "VxScenarioWidget.qml", stage: "choice" },
            ]
        }
        /** The tile's toggle or the scenario page's switch, whichever `widget` has. */
        function askToTurnOn() {
            if (typeof widget.clickAssistantSwitch === "function")
                widget.clickAssistantSwitch()
            else
                widget.requestActive(true)
        }
        /** `file`'s widget with its first-use chain at `stage` ("explanation" or "choice"). */
        function startFirstUse(file, stage) {
            widget = createFile(packageFile("Widgets/" + file))
            askToTurnOn()
            verify(findChild(widget, "assistantExplanation").isOpened)
            if (stage === "choice") {
                findChild(widget, "assistantExplanation").close()
                letWindowsClose()
                verify(findChild(widget, "assistantBrowserChoice").isOpened)
            }
        }
        function test_monitorGoesDuringFirstUse(data) {
            startFirstUse(data.file, data.stage)
            const explanation = findChild(widget, "assistantExplanation")
            const choice = findChild(widget, "assistantBrowserChoice")
            fixture.log.clear()
            fixture.detachMonitor(monitor)
            monitor = null
            fixture.drain()
            compare(widget.scenario, null)

            if (data.stage === "explanation") {
                explanation.close()
                letWindowsClose()
                verify(!choice.isOpened, "a browser choice for a module that is gone")
            } else {
                compare(choice.item.module, null)
                findChild(choice.item, "confirmButton").clicked()
                letWindowsClose()
                verify(!choice.isOpened)
            }
            compare(fixture.log.messages(), [])
        }

        // Asking again while the chain is open (a second click) neither skips the explanation
        // nor stacks a second one over the browser choice.
        function test_secondAskDuringFirstUse_data() {
            return [
                { tag: "tile, explanation open", file: "VxAutoScenarioWidget.qml", stage: "explanation" },
                { tag: "tile, browser choice open", file: "VxAutoScenarioWidget.qml", stage: "choice" },
                { tag: "scenario page, explanation open", file: "VxScenarioWidget.qml", stage: "explanation" },
                { tag: "scenario page, browser choice open", file: "VxScenarioWidget.qml", stage: "choice" },
            ]
        }
        function test_secondAskDuringFirstUse(data) {
            startFirstUse(data.file, data.stage)
            const explanation = findChild(widget, "assistantExplanation")
            const choice = findChild(widget, "assistantBrowserChoice")
            const shown = explanation.item || choice.item
            askToTurnOn()
            letWindowsClose()
            compare(explanation.isOpened, data.stage === "explanation")
            compare(choice.isOpened, data.stage === "choice")
            compare(explanation.item || choice.item, shown, "the open window stays as it was")
            verify(!monitor.scenario.assistantAcknowledged)
            verify(!monitor.scenario.assistantState)
        }

        // ---- the edit page's lists

        function test_scenarioRows_data() {
            const appMap = { "com.a.Work": 1, "com.b.Film": 2, "com.c.Work": 1, "com.d.Game": 3 }
            const browserMaps = {}
            browserMaps[chrome] = { "Docs": rule(1), "Films": rule(2), "Mail": rule(1) }
            browserMaps[safari] = { "Films": rule(2) }
            browserMaps[other] = { "Docs": rule(1) }
            return [
                { tag: "work, both browsers permitted", scenario: 1, permitted: [chrome, safari],
                  appMap: appMap, browserMaps: browserMaps,
                  rows: ["title:Software", "app:com.a.Work", "app:com.c.Work",
                         "title:" + safari, "title:" + chrome, "page:" + chrome + "/Docs", "page:" + chrome + "/Mail"] },
                { tag: "video, one browser permitted", scenario: 2, permitted: [safari],
                  appMap: appMap, browserMaps: browserMaps,
                  rows: ["title:Software", "app:com.b.Film", "title:" + safari, "page:" + safari + "/Films"] },
                { tag: "a mapped browser that is not permitted is not listed", scenario: 1, permitted: [],
                  appMap: appMap, browserMaps: browserMaps,
                  rows: ["title:Software", "app:com.a.Work", "app:com.c.Work"] },
                { tag: "a permitted browser without a map is not listed", scenario: 3, permitted: ["com.none"],
                  appMap: appMap, browserMaps: browserMaps, rows: ["title:Software", "app:com.d.Game"] },
                { tag: "nothing mapped", scenario: 1, permitted: [chrome], appMap: {}, browserMaps: {},
                  rows: ["title:Software"] },
            ]
        }
        function test_scenarioRows(data) {
            createWidget()
            compare(describe(widget.scenarioRows(data.appMap, data.browserMaps, data.permitted, data.scenario)), data.rows)
        }

        function test_pageListsFollowTheChosenScenario() {
            setUpAssistant([chrome], { "com.maker.Editor": 1, "com.maker.Player": 2 })
            monitor.scenario.currentScenario = 2
            fixture.drain()
            createWidget()
            const page = openedPage()
            compare(page.workingScenario, 2)
            const list = findChild(page, "scenarioListView")
            const expectedFor = scenario => ["title:Software"]
                .concat(scenario === 1 ? ["app:com.maker.Editor"] : scenario === 2 ? ["app:com.maker.Player"] : [])
                .concat(["title:" + chrome]).concat(defaultPages(scenario).map(name => "page:" + chrome + "/" + name))
            for (const scenario of [2, 3, 1]) {
                mouseClick(findChild(page, "pageScenario" + scenario))
                compare(page.workingScenario, scenario)
                compare(describe(page.rows), expectedFor(scenario))
                compare(list.count, page.rows.length)
            }
            compare(monitor.scenario.currentScenario, 2, "choosing a list switches nothing")
            const names = []
            for (let i = 0; i < 3; ++i) {
                list.positionViewAtIndex(i, ListView.Contain)
                names.push(list.itemAtIndex(i).text)
            }
            compare(names, ["Software", "Editor", "Chrome"])
            compare(list.itemAtIndex(2).objectName, "titleRow")
            list.positionViewAtIndex(1, ListView.Contain)
            compare(list.itemAtIndex(1).objectName, "itemRow")
        }

        // ---- adding applications

        function test_addApplication_data() {
            return [
                { tag: "a new application joins the chosen scenario", file: "file:///Applications/Player.app",
                  scenario: 3, repeated: -1, added: { "com.maker.Editor": 1, "com.maker.Player": 3 } },
                { tag: "an unknown program is known by its file name", file: "file:///bin/sh",
                  scenario: 1, repeated: -1, added: { "com.maker.Editor": 1, "sh": 1 } },
                { tag: "a path to nothing is no application", file: "file:///Applications/Tool.app", scenario: 1,
                  repeated: -1, warning: true, added: { "com.maker.Editor": 1 } },
                { tag: "mapped to the same scenario", file: "file:///Applications/Editor.app", scenario: 1,
                  repeated: 0, added: { "com.maker.Editor": 1 } },
                { tag: "mapped to another scenario", file: "file:///Applications/Editor.app", scenario: 2,
                  repeated: 1, added: { "com.maker.Editor": 1 } },
                { tag: "no identifier: nothing added", file: "", scenario: 1, repeated: -1, warning: true,
                  added: { "com.maker.Editor": 1 } },
            ]
        }
        function test_addApplication(data) {
            setUpAssistant([], { "com.maker.Editor": 1 })
            createWidget()
            const page = openedPage()
            mouseClick(findChild(page, "pageScenario" + data.scenario))
            fixture.log.clear()

            mouseClick(findChild(page, "addButton"))
            const addWindow = findChild(page, "addWindow")
            verify(addWindow.isOpened)
            findChild(addWindow.item, "addApplicationButton").clicked()
            letWindowsClose()
            verify(!addWindow.isOpened)
            verify(findChild(page, "appChooser").isOpened)
            verify(fixture.apps.answerChooser(data.file))
            verify(!findChild(page, "appChooser").isOpened)

            compare(page.appMap, data.added)
            const repeated = findChild(page, "appRepeated")
            compare(repeated.isOpened, data.repeated >= 0)
            if (data.repeated >= 0) {
                compare(repeated.item.type, data.repeated)
                compare(findChild(repeated.item, "messageText").text, data.repeated === 0
                        ? "This software has already been added to the scenario list. Duplicate software cannot be added."
                        : "This software has already been added to another scenario list. To add it here, please remove it from the other scenario list first.")
                findChild(repeated.item, "okButton").clicked()
                letWindowsClose()
                verify(!repeated.isOpened)
            }
            compare(fixture.log.messages().some(line => line.indexOf("has no identifier") >= 0), data.warning === true,
                    fixture.log.messages().join("\n"))
            compare(monitor.scenario.assistantAppMap, { "com.maker.Editor": 1 }, "nothing reaches the module before Save")
        }

        function test_addButtonLimits_data() {
            return [
                { tag: "49 applications: one more fits", work: 49, video: 0, scenario: 1, application: true },
                { tag: "50 applications: full", work: 50, video: 0, scenario: 1, application: false },
                { tag: "50 in another scenario do not count", work: 50, video: 0, scenario: 2, application: true },
                { tag: "50 applications and pages: only applications count", work: 50, video: 0, scenario: 1,
                  application: false, missing: 1 },
                { tag: "every default page present", work: 0, video: 0, scenario: 1, application: true,
                  bookmark: false },
                { tag: "a default page missing", work: 0, video: 0, scenario: 1, application: true, missing: 1,
                  bookmark: true },
                { tag: "a page missing of another scenario", work: 0, video: 0, scenario: 3, application: true,
                  missingOf: 1, bookmark: false },
                { tag: "no browser permitted", work: 0, video: 0, scenario: 1, application: true, browsers: [],
                  bookmark: false },
            ]
        }
        function test_addButtonLimits(data) {
            const appMap = {}
            for (let i = 0; i < data.work; ++i)
                appMap["com.work.App" + i] = 1
            setUpAssistant(data.browsers ?? [chrome], appMap)
            if (data.missing || data.missingOf) {
                const maps = JSON.parse(JSON.stringify(monitor.scenario.assistantBrowserMaps))
                delete maps[chrome][defaultPages(data.missingOf || data.scenario)[0]]
                monitor.scenario.assistantBrowserMaps = maps
            }
            createWidget()
            const page = openedPage()
            mouseClick(findChild(page, "pageScenario" + data.scenario))
            mouseClick(findChild(page, "addButton"))
            const addWindow = findChild(page, "addWindow").item
            compare(findChild(addWindow, "addApplicationButton").enabled, data.application)
            if (data.bookmark !== undefined)
                compare(findChild(addWindow, "addBookmarkButton").enabled, data.bookmark)
            // The limit holds also for an answer that comes anyway.
            const before = page.applicationCount
            page.addApplication("file:///Applications/Player.app")
            compare(page.applicationCount, before + (data.application ? 1 : 0))
        }

        // ---- browser bookmarks

        function test_bookmarkCopyWaitsOnTheClock() {
            setUpAssistant([chrome, safari])
            const maps = JSON.parse(JSON.stringify(monitor.scenario.assistantBrowserMaps))
            const [first, second] = defaultPages(1)
            delete maps[safari][first]
            delete maps[safari][second]
            monitor.scenario.assistantBrowserMaps = maps
            createWidget()
            const page = openedPage()
            compare(describe(page.missingRows), ["title:" + safari, "page:" + safari + "/" + first,
                                                 "page:" + safari + "/" + second])

            mouseClick(findChild(page, "addButton"))
            findChild(findChild(page, "addWindow").item, "addBookmarkButton").clicked()
            const bookmarks = findChild(page, "bookmarkWindow")
            verify(bookmarks.isOpened)
            const list = findChild(bookmarks.item, "bookmarkList")
            compare(list.count, 3)

            list.forceLayout()
            list.itemAtIndex(0).clicked() // a title row
            verify(bookmarks.isOpened)
            list.itemAtIndex(2).clicked()
            letWindowsClose()
            verify(!bookmarks.isOpened)
            verify(!page.browserMaps[safari].hasOwnProperty(second), "the copy comes a moment later")
            fixture.clock.advance(9)
            verify(!page.browserMaps[safari].hasOwnProperty(second))
            fixture.clock.advance(1)
            compare(page.browserMaps[safari][second], monitor.scenario.assistantDefaultBrowserMap[second])
            verify(!page.browserMaps[safari].hasOwnProperty(first))
            compare(describe(page.missingRows), ["title:" + safari, "page:" + safari + "/" + first])
            verify(!monitor.scenario.assistantBrowserMaps[safari].hasOwnProperty(second),
                   "nothing reaches the module before Save")
        }

        function test_bookmarkCancelCopiesNothing() {
            setUpAssistant([chrome])
            const maps = JSON.parse(JSON.stringify(monitor.scenario.assistantBrowserMaps))
            delete maps[chrome][defaultPages(1)[0]]
            monitor.scenario.assistantBrowserMaps = maps
            createWidget()
            const page = openedPage()
            const before = JSON.stringify(page.browserMaps)
            mouseClick(findChild(page, "addButton"))
            findChild(findChild(page, "addWindow").item, "addBookmarkButton").clicked()
            const bookmarks = findChild(page, "bookmarkWindow")
            findChild(bookmarks.item, "bookmarkCancelButton").clicked()
            letWindowsClose()
            verify(!bookmarks.isOpened)
            fixture.clock.advance(100)
            compare(JSON.stringify(page.browserMaps), before)
        }

        // ---- remove, save and cancel

        function test_remove_data() {
            return [
                { tag: "an application row", row: "app:com.maker.Editor", removed: "app" },
                { tag: "a page row", row: "page", removed: "page" },
                { tag: "a title row removes nothing", row: "title:Software", removed: "" },
            ]
        }
        function test_remove(data) {
            setUpAssistant([chrome], { "com.maker.Editor": 1, "com.maker.Player": 2 })
            monitor.scenario.currentScenario = 1
            fixture.drain()
            createWidget()
            const page = openedPage()
            const page1 = defaultPages(1)[0]
            const wanted = data.row === "page" ? "page:" + chrome + "/" + page1 : data.row
            const index = describe(page.rows).indexOf(wanted)
            verify(index >= 0)
            const list = findChild(page, "scenarioListView")
            list.positionViewAtIndex(index, ListView.Contain)
            const rowItem = list.itemAtIndex(index)
            if (data.removed === "") {
                verify(rowItem.objectName === "titleRow")
                compare(page.selectedIndex, -1)
            } else {
                mouseClick(rowItem)
                compare(page.selectedIndex, index)
                verify(rowItem.highlighted)
            }
            compare(findChild(page, "removeButton").enabled, data.removed !== "")
            const before = page.rows.length
            mouseClick(findChild(page, "removeButton"))
            compare(page.rows.length, before - (data.removed === "" ? 0 : 1))
            compare(page.selectedIndex, -1, "the selection goes with the change")
            compare(page.appMap.hasOwnProperty("com.maker.Editor"), data.removed !== "app")
            compare(page.browserMaps[chrome].hasOwnProperty(page1), data.removed !== "page")
            compare(page.appMap["com.maker.Player"], 2, "other scenarios keep their applications")
            verify(monitor.scenario.assistantAppMap.hasOwnProperty("com.maker.Editor"))
            verify(monitor.scenario.assistantBrowserMaps[chrome].hasOwnProperty(page1))
        }

        function test_saveAndCancel_data() {
            return [
                { tag: "Save writes the applications, then the pages", button: "saveButton",
                  order: ["assistantAppMap", "assistantBrowserMaps"] },
                { tag: "Cancel writes nothing", button: "cancelButton", order: [] },
            ]
        }
        function test_saveAndCancel(data) {
            setUpAssistant([chrome], { "com.maker.Editor": 1 })
            createWidget()
            const page = openedPage()
            const page1 = defaultPages(1)[0]
            const storedApps = JSON.stringify(monitor.scenario.assistantAppMap)
            const storedPages = JSON.stringify(monitor.scenario.assistantBrowserMaps)
            page.selectedIndex = describe(page.rows).indexOf("app:com.maker.Editor")
            page.removeSelected()
            page.selectedIndex = describe(page.rows).indexOf("page:" + chrome + "/" + page1)
            page.removeSelected()
            const editedApps = JSON.stringify(page.appMap)
            const editedPages = JSON.stringify(page.browserMaps)
            compare(JSON.stringify(monitor.scenario.assistantAppMap), storedApps)

            const order = recordChanges(["assistantAppMap", "assistantBrowserMaps"])
            mouseClick(findChild(page, data.button))
            fixture.drain()
            compare(order, data.order)
            compare(widget.openedPage, null)
            const saved = data.order.length > 0
            compare(JSON.stringify(monitor.scenario.assistantAppMap), saved ? editedApps : storedApps)
            compare(JSON.stringify(monitor.scenario.assistantBrowserMaps), saved ? editedPages : storedPages)
        }

        function test_aReopenedPageStartsFromTheModule() {
            setUpAssistant([chrome], { "com.maker.Editor": 1 })
            createWidget()
            let page = openedPage()
            page.appMap = {}
            mouseClick(findChild(page, "cancelButton"))
            page = openedPage()
            compare(page.appMap, { "com.maker.Editor": 1 })
            monitor.scenario.assistantAppMap = { "com.maker.Player": 2 }
            compare(page.appMap, { "com.maker.Editor": 1 }, "an open page keeps its copy")
        }

        // ---- the notification

        function test_notificationPlacement_data() {
            return [
                { tag: "wide screen", screen: Qt.rect(0, 0, 1920, 1080), inside: true },
                { tag: "second screen", screen: Qt.rect(1920, 100, 1280, 800), inside: true },
                { tag: "screen smaller than the window", screen: Qt.rect(50, 60, 100, 40), inside: false },
            ]
        }
        function test_notificationPlacement(data) {
            createWidget()
            const loader = findChild(widget, "autoScenarioNotification")
            loader.openFor({ scenario: 1, targetScreenGeometry: data.screen })
            const popup = loader.item
            compare([popup.width, popup.height], [64 + 58, 64 + 24])
            const icon = findChild(popup, "scenarioIcon")
            compare([icon.width, icon.height], [64, 64])
            verify(String(icon.source).endsWith("/ico48_work_nor.svg"))
            if (data.inside) {
                compare(popup.x, Math.round(data.screen.x + 0.95 * data.screen.width - popup.width))
                compare(popup.y, data.screen.y + data.screen.height - popup.height - 80)
            } else {
                compare([popup.x, popup.y], [data.screen.x, data.screen.y])
            }
            fixture.clock.advance(2999)
            verify(loader.isOpened)
            fixture.clock.advance(1)
            verify(!loader.isOpened)
        }

        function test_notificationWithoutScenarioHasNoIcon() {
            createWidget()
            const loader = findChild(widget, "autoScenarioNotification")
            loader.openFor({ scenario: 0, targetScreenGeometry: Qt.rect(0, 0, 800, 600) })
            verify(!findChild(loader.item, "scenarioIcon").visible)
        }

        function test_assistantSwitchShowsTheNotification_data() {
            return [
                { tag: "main window", main: true },
                { tag: "second window", main: false },
            ]
        }
        function test_assistantSwitchShowsTheNotification(data) {
            setUpAssistant([], { "com.maker.Player": 2 })
            monitor.scenario.currentScenario = 1
            fixture.drain()
            createWidget(data.main ? {} : { mainWindow: createTemporaryObject(otherWindow, scene) })
            const loader = findChild(widget, "autoScenarioNotification")
            fixture.apps.activate("com.maker.Player", "Player", "file:///Applications/Player.app")
            compare(monitor.scenario.currentScenario, 2)
            compare(loader.isOpened, data.main)
            if (data.main) {
                compare(loader.item.scenario, 2)
                verify(loader.item.targetScreenGeometry.width > 0, "no screen for the notification")
            }
        }
    }
}
