import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import QtTest
import VistrelTest
import Vistrel
import Vistrel.Style

// The main window's controls (platform/host/qml/WindowContent.qml) on the packages' simulated
// monitors, as a person uses them: every settings section and controller page fits the settings
// panel, a page taller than a small window scrolls, a first-use hint stays inside the window,
// the tiles and the header take a colour scheme chosen while they are shown, and an open panel
// takes every press outside it and the keyboard until it closes.
Item {
    id: scene
    width: 1180
    height: 780

    readonly property url contentUrl: Qt.resolvedUrl("../../../../platform/host/qml/WindowContent.qml")
    // What WindowContent reads from the host program besides the monitor.
    readonly property bool loadsInBackground: false

    // The host program's session as WindowContent sees it, with one monitor.
    QtObject {
        id: host
        property var monitors: []
        property int currentIndex: 0
        property var current: null
        property var applications: []
        property var applicationNames: []
        property var focusModes: []
        property var focusModeNames: []
        property string initialFocusMode: ""
        property string openedSystemSettings: ""
        property string activated: ""
        property string focusModeSet: ""
        function activateApplication(appId) { activated = appId }
        function setFocusMode(modeId) { focusModeSet = modeId }
        function dismissSystemSettingsNotice() { openedSystemSettings = "" }
        function registerFocusAction(model, modeId, module, properties) {
            return fixture.focus.registerAction(model, modeId, module, properties) !== null
        }
    }

    WidgetTestCase {
        id: testCase
        name: "WindowContent"

        property var content: null

        /**
         * The window's controls showing a monitor of `model`, with the tiles of `widgetFiles`
         * (file names in the package's Widgets folder), once the tiles and the side panels are built.
         */
        function showMonitor(packageName, model, widgetFiles) {
            createContent(packageName, model, widgetFiles)
            tryVerify(() => content.tilesLoaded, 5000, "the tiles did not load")
            tryVerify(() => content.pagePanel && content.settingsPanel, 5000,
                      "the side panels were not built after the tiles were shown")
            return monitor
        }
        /** The window's controls, just created, for a monitor of `model` with the tiles of `widgetFiles`. */
        function createContent(packageName, model, widgetFiles) {
            attach(model, packageName)
            host.current = hostMonitor(monitor, packageName, model + " SER-1", widgetFiles)
            host.monitors = [host.current]
            createContentOnly()
        }
        /**
         * The host's entry of the attached `model` (a monitor model) showing the tiles of
         * `widgetFiles` and, hidden by the user, those of `hiddenFiles`.
         */
        function hostMonitor(model, packageName, title, widgetFiles, hiddenFiles) {
            const files = fixture.qmlFiles(packageName).map(url => String(url))
            const translatorUrl = files.find(url => url.endsWith("/PackageStrings.qml"))
            verify(translatorUrl !== undefined, "no PackageStrings in " + packageName)
            const translator = createFile(translatorUrl, model)
            const urlOf = name => files.find(url => url.endsWith("/Widgets/" + name))
            const widgetUrls = widgetFiles.map(urlOf)
            const hiddenUrls = (hiddenFiles || []).map(urlOf)
            verify(widgetUrls.concat(hiddenUrls).every(url => url !== undefined), "missing widgets of " + packageName)
            const tiles = widgetUrls.concat(hiddenUrls).map(url => ({
                url: url, name: url.split("/").pop().replace(".qml", ""), shown: widgetUrls.indexOf(url) >= 0 }))
            return { model: model, translator: translator, title: title, packageName: packageName,
                     widgetUrls: widgetUrls, tiles: tiles, themePaletteIndex: 3 }
        }
        /** Every tile file of `packageName` (the widgets of its Widgets folder). */
        function allWidgetFiles(packageName) {
            return fixture.qmlFiles(packageName).map(url => String(url).split("/Widgets/"))
                .filter(parts => parts.length === 2 && /^Vx\w+Widget\.qml$/.test(parts[1]))
                .map(parts => parts[1])
        }
        /**
         * Two monitors, `first` and `second` ({package, model, widgets, hidden?}), with the window
         * showing the first; returns their models.
         */
        function showTwoMonitors(first, second) {
            attach(first.model, first.package)
            const other = fixture.attachMonitor(second.package, second.model, "SER-2")
            verify(other, "no " + second.model)
            host.monitors = [hostMonitor(monitor, first.package, first.model + " SER-1", first.widgets, first.hidden),
                             hostMonitor(other, second.package, second.model + " SER-2", second.widgets, second.hidden)]
            host.current = host.monitors[0]
            createContentOnly()
            tryVerify(() => content.tilesLoaded, 5000, "the tiles did not load")
            tryVerify(() => content.pagePanel && content.settingsPanel, 5000, "the side panels were not built")
            return [monitor, other]
        }
        /** The Monitor menu's switch to monitor `index`, once its tiles are built. */
        function switchTo(index) {
            host.currentIndex = index
            host.current = host.monitors[index]
            tryVerify(() => content.tilesLoaded && !content.followingMonitor, 5000, "the tiles did not follow")
            wait(0)
        }
        function createContentOnly() {
            const component = Qt.createComponent(scene.contentUrl)
            compare(component.status, Component.Ready, component.errorString())
            content = component.createObject(scene, { mainWindow: scene.Window.window, width: scene.width,
                                                      height: scene.height })
            verify(content)
        }
        function tile(fileName) {
            const loader = findChild(content, "tile:" + fileName)
            verify(loader && loader.item, "no tile " + fileName)
            return loader.item
        }
        function openedPanel(objectName) {
            const panel = findChild(content, objectName)
            verify(panel)
            tryCompare(panel, "position", 1)
            // Fully open only once the slide has ended, a frame or so after the last position.
            tryCompare(panel, "opened", true)
            return panel
        }

        /** Visible items under `item` that take input: buttons, switches, check boxes, drop-downs, sliders. */
        function controlsIn(item) {
            let found = []
            if (!item || !item.visible)
                return found
            const button = "checkable" in item && "pressed" in item && "clicked" in item
            const comboBox = "popup" in item && "displayText" in item && "currentIndex" in item
            const slider = "stepSize" in item && "visualPosition" in item
            if ((button || comboBox || slider) && item.width > 0)
                found.push(item)
            for (let i = 0; i < item.children.length; ++i)
                found = found.concat(controlsIn(item.children[i]))
            return found
        }
        /** Visible mouse areas under `item`, outermost first. */
        function clickAreasIn(item) {
            let found = []
            if (!item || !item.visible)
                return found
            if ("containsMouse" in item && "pressAndHoldInterval" in item && item.width > 0 && item.enabled)
                found.push(item)
            for (let i = 0; i < item.children.length; ++i)
                found = found.concat(clickAreasIn(item.children[i]))
            return found
        }
        /** A press at (x, y) of `item`, moved `distance` upwards in small steps, and released. */
        function dragUp(item, x, y, distance) {
            mousePress(item, x, y)
            for (let moved = 10; moved <= distance; moved += 10)
                mouseMove(item, x, y - moved, 16)
            mouseRelease(item, x, y - distance, Qt.LeftButton, Qt.NoModifier, 16)
        }
        /** The object named `name` among the items under `item` and what they hold (a popup, a loader's popup). */
        function findHeld(item, name) {
            if (!item)
                return null
            if (item.objectName === name)
                return item
            const held = item.data ? Array.from(item.data) : []
            // What a loader made that is not an item (a popup) is its item, not in its data.
            if (item.item && held.indexOf(item.item) < 0)
                held.push(item.item)
            for (let i = 0; i < held.length; ++i) {
                const found = findHeld(held[i], name)
                if (found)
                    return found
            }
            return null
        }
        function describe(item) {
            return (item.objectName || item.text || String(item)) + ""
        }

        property bool hintsWereEnabled: true
        /** Objects a test function made outside the window's controls, destroyed after it. */
        property var madeHere: []

        function init() {
            hintsWereEnabled = VxContext.tooltipManager.hintsEnabled
            VxContext.colorScheme = VxContext.Light
            // As the host has them: every feature switch on.
            fixture.settings.setEnv("using.application-mode", true)
            fixture.settings.setEnv("using.scenario-assistant", true)
            fixture.focus.setModes([["work", "Work"], ["sleep", "Sleep"]])
        }
        function cleanup() {
            // Windows a test made itself go before the monitors their editors drive.
            for (const made of madeHere)
                made.destroy()
            madeHere = []
            if (content) {
                content.destroy()
                content = null
                wait(0) // the tiles go before their monitor
            }
            host.current = null
            host.monitors = []
            host.currentIndex = 0
            host.applications = []
            host.applicationNames = []
            host.focusModes = []
            host.focusModeNames = []
            host.openedSystemSettings = ""
            VxContext.tooltipManager.hintsEnabled = hintsWereEnabled
            VxContext.colorScheme = VxContext.Light
            resetScene()
        }

        // The side panels are built after the frame that shows the first tiles; a page or a
        // setting asked for before that builds its panel at once and opens it.
        function test_aPanelAskedForBeforeTheTilesAreShownOpens_data() {
            return [
                { tag: "a widget's page", panel: "pagePanel",
                  ask: () => tile("VxBrightnessWidget.qml").openPage() },
                { tag: "the settings", panel: "settingsPanel",
                  ask: () => findChild(content, "settingsButton").clicked() },
            ]
        }
        function test_aPanelAskedForBeforeTheTilesAreShownOpens(data) {
            createContent("OstraPackage", "OS27Q1", ["VxBrightnessWidget.qml"])
            verify(content.tilesLoaded)
            compare(content.pagePanel, null, "the panels are built before a frame showed the tiles")
            compare(content.settingsPanel, null)
            data.ask()
            openedPanel(data.panel)
        }

        function test_settingsPanelShowsEveryControl_data() {
            const section = id => (panel => panel.showSection(id))
            const controllerPage = panel => panel.showControlSetting()
            const entries = panel => panel.showInnerPages()
            return [
                { tag: "Ostra display system settings", package: "OstraPackage", model: "OS27Q1", show: section(0) },
                { tag: "Ostra application colour mode", package: "OstraPackage", model: "OS27Q1", show: section(1) },
                { tag: "Ostra Mirovel", package: "OstraPackage", model: "OS27Q1", show: section(2) },
                { tag: "Ostra settings entries", package: "OstraPackage", model: "OS27Q1", show: entries },
                { tag: "Fenwel application colour mode", package: "FenwelPackage", model: "FW32U6", show: section(1) },
                { tag: "Fenwel controller page", package: "FenwelPackage", model: "FW32U6", show: controllerPage },
                { tag: "Ludra application colour mode", package: "LudraPackage", model: "LD27U3", show: section(1) },
                { tag: "Ludra controller page", package: "LudraPackage", model: "LD27U3", show: controllerPage },
                { tag: "Zimba application colour mode", package: "ZimbaPackage", model: "ZB27Q2", show: section(1) },
            ]
        }
        // Each control of a section or page lies inside the panel, so a person can reach it.
        function test_settingsPanelShowsEveryControl(data) {
            if (fixture.packages.indexOf(data.package) < 0)
                skip(data.package + " is not built")
            showMonitor(data.package, data.model, ["VxBrightnessWidget.qml"])
            const panel = findChild(content, "settingsPanel")
            data.show(panel)
            openedPanel("settingsPanel")
            const controls = controlsIn(panel.contentItem)
            verify(controls.length > 0, "the panel shows no control")
            const panelItem = panel.contentItem.parent
            for (const control of controls) {
                const area = control.mapToItem(panelItem, 0, 0, control.width, control.height)
                verify(area.x >= 0 && area.x + area.width <= panel.width + 0.5,
                       describe(control) + " lies from x " + area.x + " to " + (area.x + area.width)
                       + " in a panel " + panel.width + " wide")
            }
            verify(panel.width <= content.width)
        }

        // Every settings section a package ships opens from the window as a person opens it: the
        // display system settings by the header's button, the others from the Settings panel's list.
        function test_everySectionOpensFromTheWindow_data() {
            const models = { OstraPackage: "OS27Q1", FenwelPackage: "FW32U6", LudraPackage: "LD27U3",
                             ZimbaPackage: "ZB27Q2" }
            const rows = []
            for (const packageName of fixture.packages) {
                const sections = fixture.qmlFiles(packageName).map(url => String(url))
                    .filter(url => /\/Settings\/Advanced\/Section\w+\.qml$/.test(url))
                    .map(url => url.split("/").pop().replace(".qml", ""))
                verify(models[packageName] !== undefined, "no model chosen for " + packageName)
                for (const typeName of sections)
                    rows.push({ tag: packageName + " " + typeName, package: packageName,
                                model: models[packageName], typeName: typeName })
            }
            verify(rows.some(row => row.typeName === "SectionAppMode"))
            return rows
        }
        function test_everySectionOpensFromTheWindow(data) {
            showMonitor(data.package, data.model, ["VxBrightnessWidget.qml"])
            const id = content.sectionTypeNames.indexOf(data.typeName)
            verify(id >= 0, "the window knows no section " + data.typeName)
            const panel = findChild(content, "settingsPanel")
            if (id === 0) {
                mouseClick(findChild(content, "systemSettingsButton"))
            } else {
                mouseClick(findChild(content, "settingsButton"))
                openedPanel("settingsPanel")
                const button = findChild(panel.contentItem, "sectionButton:" + data.typeName)
                verify(button && button.visible, "the Settings panel offers no " + data.typeName)
                verify(button.text.length > 0)
                mouseClick(button)
            }
            openedPanel("settingsPanel")
            compare(panel.sectionId, id)
            verify(panel.section && panel.section.visible, data.typeName + " does not show")
            compare(panel.section.section, id)
        }

        // A link or search that opens nothing says so in the window, whatever kept it shut;
        // one that opened says nothing.
        function test_refusedOpenSaysSo_data() {
            return [
                { tag: "no browser", url: "https://www.example.org/", browser: false, notice: true },
                { tag: "no web address", url: "file:///etc/passwd", browser: true, notice: true },
                { tag: "opened", url: "https://www.example.org/", browser: true, notice: false },
            ]
        }
        function test_refusedOpenSaysSo(data) {
            showMonitor("OstraPackage", "OS27Q1", ["VxBrightnessWidget.qml"])
            fixture.host.setBrowserAnswers(data.browser)
            compare(VxContext.openExternalUrl(data.url), !data.notice)
            const notice = content.refusedOpenNotice
            if (!data.notice) {
                verify(!notice || !notice.visible)
                return
            }
            verify(notice)
            tryCompare(notice, "opened", true)
            const text = findChild(notice.contentItem, "refusedOpenNoticeText")
            verify(text.text.indexOf("could not be opened") >= 0, text.text)
            mouseClick(findChild(notice.contentItem, "refusedOpenNoticeClose"))
            tryCompare(notice, "visible", false)
        }

        // In a window narrower than a section, the panel takes the window's width and the
        // section scrolls sideways.
        function test_settingsPanelScrollsSidewaysInANarrowWindow() {
            showMonitor("OstraPackage", "OS27Q1", ["VxBrightnessWidget.qml"])
            content.width = 480
            const panel = findChild(content, "settingsPanel")
            panel.showSection(0)
            openedPanel("settingsPanel")
            compare(panel.width, 480)
            const scroll = findChild(panel.contentItem, "settingsScroll")
            verify(scroll.contentWidth > scroll.availableWidth)
            const flickable = scroll.contentItem
            flickable.contentX = flickable.contentWidth - flickable.width
            const controls = controlsIn(panel.contentItem).filter(control => control.objectName === "control")
            verify(controls.length > 0)
            const area = controls[0].mapToItem(panel.contentItem.parent, 0, 0, controls[0].width, controls[0].height)
            verify(area.x >= 0 && area.x + area.width <= panel.width, "scrolled to its end, the switch is still cut")
        }

        // In a window narrower than the header's controls, the header scrolls sideways to its
        // last one, the colour scheme's switch.
        function test_headerScrollsSidewaysInANarrowWindow() {
            showMonitor("OstraPackage", "OS27Q1", ["VxBrightnessWidget.qml"])
            const scroll = findChild(content, "headerScroll")
            verify(scroll, "the header does not scroll")
            verify(!scroll.interactive, "the header scrolls in a window wide enough for it")
            content.width = 480
            tryVerify(() => scroll.interactive, 1000, "the header cannot scroll in a narrow window")
            // The mouse wheel turned down scrolls it to its end.
            for (let turn = 0; turn < 40 && scroll.contentX < scroll.contentWidth - scroll.width; ++turn)
                mouseWheel(scroll, scroll.width / 2, scroll.height / 2, 0, -120)
            compare(scroll.contentX, scroll.contentWidth - scroll.width)
            const last = findChild(content, "schemeSwitch")
            const area = last.mapToItem(scroll, 0, 0, last.width, last.height)
            verify(area.x >= 0 && area.x + area.width <= scroll.width + 0.5,
                   "scrolled to its end, the scheme switch lies from x " + area.x + " to " + (area.x + area.width))
        }

        function test_systemSettingsOnlyWhereThePackageHasThem_data() {
            return [
                { tag: "Ostra", package: "OstraPackage", model: "OS27Q1", enabled: true },
                { tag: "Ostra generic monitor", package: "OstraPackage", model: "OS-Generic", enabled: false },
                { tag: "Fenwel", package: "FenwelPackage", model: "FW32U6", enabled: false },
                { tag: "Zimba", package: "ZimbaPackage", model: "ZB27Q2", enabled: false },
            ]
        }
        function test_systemSettingsOnlyWhereThePackageHasThem(data) {
            if (fixture.packages.indexOf(data.package) < 0)
                skip(data.package + " is not built")
            showMonitor(data.package, data.model, ["VxBrightnessWidget.qml"])
            const button = findChild(content, "systemSettingsButton")
            compare(button.enabled, data.enabled)
            // A button that does nothing looks it, in either scheme.
            for (const scheme of [VxContext.Light, VxContext.Dark]) {
                VxContext.colorScheme = scheme
                compare(Qt.colorEqual(button.contentItem.color, VxStyle.controlPalette.textDisabled), !data.enabled,
                        "the button's text is " + button.contentItem.color + " in scheme " + scheme)
            }
        }

        function test_pageScrollsInASmallWindow_data() {
            return [
                { tag: "wheel", move: "wheel" },
                { tag: "drag", move: "drag" },
                // Tab to the last button, as a person without a mouse does.
                { tag: "Tab", move: "tab" },
            ]
        }
        // Fenwel's brightness page is taller than a small window: it scrolls to its last button.
        function test_pageScrollsInASmallWindow(data) {
            if (fixture.packages.indexOf("FenwelPackage") < 0)
                skip("the Fenwel package is not built")
            showMonitor("FenwelPackage", "FW32U6", ["VxBrightnessWidget.qml"])
            content.height = 420
            tile("VxBrightnessWidget.qml").openPage()
            const panel = openedPanel("pagePanel")
            const page = findChild(panel.contentItem, "colorModePage")
            verify(page)
            const flickable = page.flickable
            verify(flickable.interactive, "a page taller than its room does not scroll")
            const resetButton = findChild(page, "resetColorButton")
            verify(resetButton)
            const panelItem = panel.contentItem.parent
            const bottomOf = item => item.mapToItem(panelItem, 0, 0, item.width, item.height).y + item.height
            verify(bottomOf(resetButton) > panel.height, "the last button fits without scrolling")
            for (let step = 0; step < 40 && (data.move === "tab" ? !resetButton.activeFocus
                                                               : bottomOf(resetButton) > panel.height); ++step) {
                if (data.move === "wheel")
                    mouseWheel(page, page.width / 2, page.height / 2, 0, -120)
                else if (data.move === "drag")
                    dragUp(flickable, 4, flickable.height - 20, 120)
                else
                    keyClick(Qt.Key_Tab)
                wait(20)
            }
            verify(flickable.contentY > 0)
            verify(bottomOf(resetButton) <= panel.height, "the last button stays out of reach")
        }

        function test_hintStaysInsideTheWindow_data() {
            return [
                { tag: "window of the default size", height: 780 },
                { tag: "small window", height: 460 },
            ]
        }
        // The circadian hint of the low blue light page, which the page panel shows at the
        // window's right edge, opens inside the window and "Got it" dismisses it.
        function test_hintStaysInsideTheWindow(data) {
            VxContext.tooltipManager.hintsEnabled = true
            VxContext.tooltipManager.resetAll()
            const monitor = showMonitor("OstraPackage", "OS27Q1", ["VxLowBlueLightWidget.qml"])
            content.height = data.height
            monitor.lowBlueLight.circadianState = true
            fixture.drain()
            tile("VxLowBlueLightWidget.qml").openPage()
            const panel = openedPanel("pagePanel")
            const bubble = findHeld(panel.contentItem, "hintBubble")
            verify(bubble)
            tryCompare(bubble, "opened", true)
            const area = bubble.contentItem.mapToItem(null, 0, 0, bubble.width, bubble.height)
            verify(area.x >= 0 && area.x + area.width <= content.width,
                   "the hint lies from x " + area.x + " to " + (area.x + area.width))
            verify(area.y >= 0 && area.y + area.height <= content.height,
                   "the hint lies from y " + area.y + " to " + (area.y + area.height))
            const confirm = findChild(bubble.contentItem, "hintConfirm")
            mouseClick(confirm)
            tryVerify(() => findHeld(panel.contentItem, "hintBubble") === null, 1000, "the hint stays after \"Got it\"")
            verify(!VxContext.tooltipManager.isTooltipShown(VxTooltipManager.LowBlueLight))
        }

        function skipUnbuilt(packages) {
            for (const name of packages) {
                if (fixture.packages.indexOf(name) < 0)
                    skip(name + " is not built")
            }
        }
        /** The widget the page panel's page belongs to, found as the host finds it. */
        function pageWidget(panel) {
            verify(panel.pageFile !== "", "the page panel does not know whose page it shows")
            return content.widgetOfFile(panel.pageFile)
        }
        function closePanel(panel) {
            panel.close()
            tryVerify(() => !panel.visible, 2000, panel.objectName + " stays open")
        }

        function test_everyTileActsForTheMonitorShown_data() {
            return [
                { tag: "Ostra", package: "OstraPackage", model: "OS27U2", second: "OS32U1" },
                { tag: "Fenwel", package: "FenwelPackage", model: "FW32U6", second: "FW32U6" },
                { tag: "Ludra", package: "LudraPackage", model: "LD27U3", second: "LD27U3" },
                { tag: "Zimba", package: "ZimbaPackage", model: "ZB27Q2", second: "ZB27Q2" },
            ]
        }
        // After a switch between two monitors of one package, every tile drives the monitor shown:
        // clicked, it opens its page for that monitor (the Telcora tile the brightness page) or
        // does its action there, and the first monitor's bus sees no write.
        function test_everyTileActsForTheMonitorShown(data) {
            skipUnbuilt([data.package])
            const widgets = allWidgetFiles(data.package)
            verify(widgets.length > 3, "no tiles in " + data.package)
            const models = showTwoMonitors({ package: data.package, model: data.model, widgets: widgets },
                                           { package: data.package, model: data.second, widgets: widgets })
            switchTo(1)
            fixture.drain()
            fixture.bus.clearTranscript(models[0])
            const panel = content.pagePanel
            const faults = []
            for (const file of widgets) {
                const widget = tile(file)
                if (widget.monitor !== models[1]) {
                    faults.push(file + " drives the monitor shown before")
                    continue
                }
                // A click on the tile outside its controls: its bottom-right corner, else (a tile
                // of blocks, each opening the page) the right end of a block's click area.
                mouseClick(widget, widget.width - 4, widget.height - 4)
                fixture.drain()
                for (const area of widget.page && !panel.visible ? clickAreasIn(widget) : []) {
                    mouseClick(area, area.width - 2, area.height / 2)
                    fixture.drain()
                    if (panel.visible)
                        break
                }
                const expected = file === "VxTelcoraWidget.qml" && widget.functionSupported
                               ? "VxBrightnessWidget.qml" : widget.page ? file : ""
                if (expected !== "" && (!panel.visible || panel.pageFile !== expected)) {
                    faults.push(file + " opens " + (panel.visible ? panel.pageFile : "no page"))
                } else if (panel.visible) {
                    const owner = pageWidget(panel)
                    if (owner.monitor !== models[1] || panel.pageComponent !== owner[panel.pageRole])
                        faults.push(file + " opens the page of the monitor shown before")
                }
                if (panel.visible)
                    closePanel(panel)
                // A tile that opens the settings (the controller's) leaves them open: they would
                // take the next tile's click.
                if (content.settingsPanel.visible)
                    closePanel(content.settingsPanel)
            }
            compare(faults, [])
            const writes = fixture.bus.transcript(models[0]).filter(entry => entry.direction === "write")
            compare(writes.map(entry => entry.code.toString(16)), [], "the tiles wrote to the monitor shown before")
        }

        function test_brightnessDragMovesTheMonitorShown() {
            const models = showTwoMonitors({ package: "OstraPackage", model: "OS27U2", widgets: ["VxBrightnessWidget.qml"] },
                                           { package: "OstraPackage", model: "OS32U1", widgets: ["VxBrightnessWidget.qml"] })
            switchTo(1)
            const before = [0, 1].map(i => fixture.bus.registerValue(models[i], 0x10))
            const slider = findChild(tile("VxBrightnessWidget.qml"), "brightnessSlider")
                        || controlsIn(tile("VxBrightnessWidget.qml")).find(control => "stepSize" in control)
            verify(slider, "no brightness slider on the tile")
            const target = before[1] > 50 ? 20 : 80
            mouseClick(slider, slider.leftPadding + slider.availableWidth * target / 100, slider.height / 2)
            fixture.drain()
            compare(fixture.bus.registerValue(models[0], 0x10), before[0], "the monitor shown before moved")
            verify(fixture.bus.registerValue(models[1], 0x10) !== before[1], "the monitor shown did not move")
        }

        function test_openPanelFollowsTheMonitorShown_data() {
            const brightness = ["VxBrightnessWidget.qml"]
            const pageOf = panel => findChild(panel.contentItem, "colorModePage")
            return [
                { tag: "brightness page, one package", first: "OS27U2", second: { package: "OstraPackage", model: "OS32U1" },
                  panel: "pagePanel", open: () => tile("VxBrightnessWidget.qml").openPage(),
                  monitorOf: panel => pageOf(panel) ? pageOf(panel).tile.monitor : null },
                { tag: "brightness page, two packages", first: "OS27U2", second: { package: "FenwelPackage", model: "FW32U6" },
                  panel: "pagePanel", open: () => tile("VxBrightnessWidget.qml").openPage(),
                  monitorOf: panel => pageOf(panel) ? pageOf(panel).tile.monitor : null },
                { tag: "display system settings", first: "OS27U2", second: { package: "OstraPackage", model: "OS32U1" },
                  panel: "settingsPanel", open: () => content.settingsPanel.showSection(0),
                  monitorOf: panel => panel.section ? panel.section.monitor : null },
                { tag: "display system settings, then a generic monitor", first: "OS27U2",
                  second: { package: "OstraPackage", model: "OS-Generic" }, closes: true,
                  panel: "settingsPanel", open: () => content.settingsPanel.showSection(0) },
                { tag: "settings entries", first: "OS27U2", second: { package: "OstraPackage", model: "OS32U1" },
                  panel: "settingsPanel", open: () => content.settingsPanel.showInnerPages(),
                  monitorOf: panel => {
                      // Each entry is a settings entry of a tile on show now.
                      const owners = panel.innerPages.map(page => ["VxBrightnessWidget.qml", "VxLowBlueLightWidget.qml"]
                          .map(file => findChild(content, "tile:" + file)).find(loader => loader && loader.item
                                                                               && loader.item.settingsInnerPage === page))
                      return owners.length > 0 && owners.every(owner => owner) ? owners[0].item.monitor : null
                  } },
            ]
        }
        // A page or section open while the user switches monitors shows the new monitor's own,
        // or closes where that monitor has none; it never goes on driving the monitor before.
        function test_openPanelFollowsTheMonitorShown(data) {
            skipUnbuilt(["OstraPackage", data.second.package])
            const widgets = ["VxBrightnessWidget.qml", "VxLowBlueLightWidget.qml"]
            const models = showTwoMonitors({ package: "OstraPackage", model: data.first, widgets: widgets },
                                           { package: data.second.package, model: data.second.model,
                                             widgets: ["VxBrightnessWidget.qml"] })
            data.open()
            const panel = openedPanel(data.panel)
            switchTo(1)
            if (data.closes) {
                tryVerify(() => !panel.visible, 2000, "the panel stays open for a monitor without its section")
                return
            }
            tryVerify(() => data.monitorOf(panel) === models[1], 2000, "the panel does not show the monitor switched to")
            verify(panel.visible)
        }

        /** The scenario page's link to the list, which it offers while the assistant runs. */
        function openScenarioListLink(widget) {
            widget.monitor.scenario.assistantAcknowledged = true
            widget.monitor.scenario.assistantState = true
            fixture.drain()
            widget.openOtherPage("VxAutoScenarioWidget.qml")
        }
        function test_otherPageOpensForTheMonitorShown_data() {
            return [
                { tag: "Telcora tile, Ostra", package: "OstraPackage", model: "OS27U2", asking: "VxTelcoraWidget.qml",
                  asked: "VxBrightnessWidget.qml", shown: true, ask: widget => widget.clicked() },
                { tag: "Telcora tile, Fenwel", package: "FenwelPackage", model: "FW32U6", asking: "VxTelcoraWidget.qml",
                  asked: "VxBrightnessWidget.qml", shown: true, ask: widget => widget.clicked() },
                { tag: "scenario list, its tile shown", package: "ZimbaPackage", model: "ZB27Q2",
                  asking: "VxScenarioWidget.qml", asked: "VxAutoScenarioWidget.qml", shown: true,
                  ask: openScenarioListLink },
                { tag: "scenario list, its tile hidden", package: "ZimbaPackage", model: "ZB27Q2",
                  asking: "VxScenarioWidget.qml", asked: "VxAutoScenarioWidget.qml", shown: false,
                  ask: openScenarioListLink },
            ]
        }
        // A tile's link to another tile's page opens that page, for the monitor shown (after a switch
        // between two monitors of the package), even when the user has hidden the other tile.
        function test_otherPageOpensForTheMonitorShown(data) {
            skipUnbuilt([data.package])
            const shown = data.shown ? [data.asking, data.asked] : [data.asking]
            const hidden = data.shown ? [] : [data.asked]
            const models = showTwoMonitors({ package: data.package, model: data.model, widgets: shown, hidden: hidden },
                                           { package: data.package, model: data.model, widgets: shown, hidden: hidden })
            switchTo(1)
            const asking = tile(data.asking)
            verify(asking.functionSupported !== false, data.asking + " is not supported on " + data.model)
            data.ask(asking)
            const panel = openedPanel("pagePanel")
            compare(panel.pageFile, data.asked)
            const owner = pageWidget(panel)
            verify(owner.monitor === models[1], "the page is the monitor's shown before")
            verify(owner.page && panel.pageComponent === owner.page)
        }

        /** Fails unless `window` lies on `screen` (a rect) and inside the main window, beside `opener`. */
        function verifyBesideOnScreen(window, opener, screen, what) {
            verify(window && window.visible, what + " did not open")
            const at = opener.mapToGlobal(0, 0)
            const text = what + " at " + window.x + "," + window.y + " " + window.width + "x" + window.height
            verify(window.x >= screen.x && window.y >= screen.y && window.x + window.width <= screen.x + screen.width
                   && window.y + window.height <= screen.y + screen.height, text + " leaves the screen")
            const main = scene.Window.window
            verify(window.x >= main.x && window.y >= main.y && window.x + window.width <= main.x + main.width
                   && window.y + window.height <= main.y + main.height, text + " leaves the main window")
            const gapX = Math.max(window.x - (at.x + opener.width), at.x - (window.x + window.width), 0)
            const gapY = Math.max(window.y - (at.y + opener.height), at.y - (window.y + window.height), 0)
            verify(gapX <= 16 && gapY <= 16, text + " is far from what opened it, at " + at.x + "," + at.y)
        }
        function ancestorWith(item, property) {
            while (item && !(property in item))
                item = item.parent
            return item
        }

        /** The help windows of pages and sections: what opens each, and how to find it once open. */
        readonly property var helpWindowKinds: [
            { tag: "About Dastrel", tile: "VxLumetraPlusWidget.qml", button: "helpButton",
              window: button => ancestorWith(button, "hintWindow").hintWindow },
            { tag: "colour mode help", tile: "VxBrightnessWidget.qml", button: "colorModeHelpButton",
              window: button => ancestorWith(button, "helpWindow").helpWindow },
            { tag: "partition help", tile: "VxPartitionWidget.qml", button: "partitionHelpButton",
              window: button => tile("VxPartitionWidget.qml").hintPopup.item },
            { tag: "display system settings hints", section: 0, button: "infoButton",
              window: button => findHeld(content.settingsPanel.section, "hintLoader").item },
        ]
        function test_everyWindowOpensOnTheScreenBesideItsOpener_data() {
            return [
                { tag: "Ostra", package: "OstraPackage", model: "OS27U2" },
                { tag: "Fenwel", package: "FenwelPackage", model: "FW32U6" },
                { tag: "Ludra", package: "LudraPackage", model: "LD27U3" },
                { tag: "Zimba", package: "ZimbaPackage", model: "ZB27Q2" },
            ]
        }
        // Each help window a package's pages and sections open lies on the main window's screen,
        // inside the main window, beside the button that opened it.
        function test_everyWindowOpensOnTheScreenBesideItsOpener(data) {
            skipUnbuilt([data.package])
            const screen = Qt.rect(0, 0, 1920, 1080)
            if (!fixture.displays.setScreens([screen]))
                skip("the screens cannot be set")
            const shipped = allWidgetFiles(data.package)
            const kinds = helpWindowKinds.filter(kind => !kind.tile || shipped.indexOf(kind.tile) >= 0)
            createContent(data.package, data.model, shipped.filter(file => kinds.some(kind => kind.tile === file))
                                                     .concat(["VxBrightnessWidget.qml"])
                                                     .filter((file, index, files) => files.indexOf(file) === index))
            tryVerify(() => content.tilesLoaded, 5000, "the tiles did not load")
            let opened = 0
            for (const kind of kinds) {
                let panel
                if (kind.tile) {
                    if (!tile(kind.tile).page)
                        continue
                    tile(kind.tile).openPage()
                    panel = openedPanel("pagePanel")
                } else {
                    if (!content.hasSection(content.currentMonitor, kind.section))
                        continue
                    content.builtSettingsPanel().showSection(kind.section)
                    panel = openedPanel("settingsPanel")
                }
                const buttons = []
                const collect = item => {
                    if (item.objectName === kind.button && item.visible)
                        buttons.push(item)
                    for (let i = 0; i < item.children.length; ++i)
                        collect(item.children[i])
                }
                collect(panel.contentItem)
                for (const button of buttons) {
                    // The keyboard brings the button into view (a person sees what they press).
                    button.forceActiveFocus(Qt.TabFocusReason)
                    button.clicked()
                    const window = kind.window(button)
                    verifyBesideOnScreen(window, button, screen, kind.tag + " of " + data.model)
                    window.close()
                    ++opened
                }
                closePanel(panel)
            }
            verify(opened > 0, "no help window opened on " + data.model)
        }

        // A focus action's editor names the monitor's values with its package's texts.
        function test_focusActionEditorNamesValuesWithThePackagesTexts() {
            const monitor = showMonitor("OstraPackage", "OS27Q1", ["VxBrightnessWidget.qml"])
            const owner = createTemporaryQmlObject("import QtQuick; Window { width: 400; height: 400 }", scene)
            const editors = createTemporaryObject(Qt.createComponent(Qt.resolvedUrl("../../../../platform/host/qml/FocusActionEditors.qml")),
                                                  scene, { mainWindow: owner })
            verify(editors)
            const colorModeAction = 3
            const dialog = editors.open(monitor, "work", colorModeAction)
            verify(dialog, "no editor opened")
            tryVerify(() => dialog.editorObject !== null, 1000, "the editor did not load")
            compare(dialog.editorObject.translator, host.current.translator)
            const temperature = findChild(dialog.editorObject, "info_colorTemperature")
            verify(temperature && temperature.visible, "the colour mode shows no colour temperature")
            verify(temperature.valueText !== "", "the colour temperature shows no value")
            dialog.close()
        }

        // A drop-down's list in the page panel (the low blue light page's time picker) scrolls by the wheel.
        function test_timePickerListScrollsByTheWheelInThePagePanel() {
            const monitor = showMonitor("OstraPackage", "OS27Q1", ["VxLowBlueLightWidget.qml"])
            monitor.lowBlueLight.circadianState = true
            monitor.lowBlueLight.weather.circadianMode = 1 // the user's own hours
            fixture.drain()
            tile("VxLowBlueLightWidget.qml").openPage()
            const panel = openedPanel("pagePanel")
            const box = findChild(panel.contentItem, "minuteBox")
            verify(box && box.visible, "the page shows no time picker")
            box.popup.open()
            tryCompare(box.popup, "opened", true)
            const list = box.popup.contentItem
            verify(list.contentHeight > list.height)
            const top = list.contentY
            mouseWheel(list, list.width / 2, list.height / 2, 0, -120)
            tryVerify(() => list.contentY > top, 1000, "the wheel does not scroll the list")
            box.popup.close()
        }

        // A scheme chosen while the window shows recolours the tiles (their palettes), the
        // header bar and an open page at once.
        function test_tilesHeaderAndPageFollowASchemeSwitch() {
            showMonitor("OstraPackage", "OS27Q1", ["VxBrightnessWidget.qml", "VxVolumeWidget.qml",
                                                    "VxFocusSyncWidget.qml"])
            const widgets = ["VxBrightnessWidget.qml", "VxVolumeWidget.qml", "VxFocusSyncWidget.qml"].map(tile)
            widgets[0].openPage()
            const panel = openedPanel("pagePanel")
            const page = findChild(panel.contentItem, "colorModePage")
            const header = findChild(content, "headerBar")

            VxContext.colorScheme = VxContext.Dark
            for (const widget of widgets) {
                compare(widget.controlPalette, VxColor.darkControlPalette)
                compare(widget.themePalette, VxColor.themePalette(3, true))
            }
            compare(header.background.color, VxColor.darkControlPalette.bgTertiary)
            compare(page.background.color, VxColor.darkControlPalette.bgSecondary)

            VxContext.colorScheme = VxContext.Light
            for (const widget of widgets)
                compare(widget.controlPalette, VxColor.lightControlPalette)
            compare(header.background.color, Qt.color("#e0e0e0"))
        }

        // ---- every editor and popup leaves by its own Save, Cancel or close

        /** The item `name` on the page panel, or null. */
        function pageItem(name) {
            return content.pagePanel ? findChild(content.pagePanel.contentItem, name) : null
        }
        /** The Zimba monitor's schedule editor, opened from its scenario page with a complete schedule. */
        function openScheduleEditor() {
            tile("VxScenarioWidget.qml").clicked() // a click on the tile, outside its controls
            openedPanel("pagePanel")
            mouseClick(pageItem("addScheduleButton"))
            const editor = pageItem("scheduleEditor")
            verify(editor, "no schedule editor on the panel")
            editor.startHour = 9
            editor.endHour = 17
            editor.workingDays = [1, 2]
            return editor
        }
        /** The Auto Scenario tile's list editor on the panel, with the assistant on. */
        function openListEditor() {
            monitor.scenario.assistantAcknowledged = true
            monitor.scenario.assistantState = true
            fixture.drain()
            tile("VxAutoScenarioWidget.qml").clicked()
            openedPanel("pagePanel")
            const page = pageItem("autoScenarioEditPage")
            verify(page, "no list editor on the panel")
            return page
        }
        /** The list editor opened by the Scenario page's "Edit the scenario list", the assistant on. */
        function openListEditorFromTheScenarioPage() {
            monitor.scenario.assistantAcknowledged = true
            monitor.scenario.assistantState = true
            fixture.drain()
            tile("VxScenarioWidget.qml").clicked()
            openedPanel("pagePanel")
            mouseClick(pageItem("editScenarioListButton"))
            const page = pageItem("autoScenarioEditPage")
            verify(page, "no list editor on the panel")
            return page
        }
        /** The application chooser, opened from the list editor's "Add" > "Application". */
        function openChooser() {
            const page = openListEditor()
            mouseClick(findChild(page, "addButton"))
            const addWindow = findChild(page, "addWindow")
            verify(addWindow.isOpened)
            mouseClick(findChild(addWindow.item.contentItem, "addApplicationButton"))
            const chooser = findChild(page, "appChooser")
            verify(chooser.isOpened)
            tryVerify(() => chooser.item.active, 2000, "the chooser is not active")
            const list = findChild(chooser.item.contentItem, "applicationList")
            tryVerify(() => list.count > 0 && list.itemAtIndex(0) !== null, 2000, "the chooser lists no application")
            return chooser
        }
        /** The focus timer's popup at the end of a one-round run ("Congrats!"). */
        function openRunCompletePopup() {
            const pomodoro = tile("VxPomodoroTimerWidget.qml")
            pomodoro.alertSoundSource = ""
            const timer = monitor.pomodoroTimer
            timer.loops = 1
            timer.breakInterval = 0
            timer.workInterval = 5
            timer.state = true
            fixture.clock.advance(Math.max(1, timer.remainingTime) * 1000)
            const popup = findChild(pomodoro, "pomodoroPopup")
            verify(popup.isOpened, "no popup at the end of the run")
            tryVerify(() => popup.item.active, 2000, "the popup is not active")
            return popup
        }
        /** The focus timer's popup at the end of a focus time, which offers to start the break. */
        function openBreakPopup() {
            const pomodoro = tile("VxPomodoroTimerWidget.qml")
            pomodoro.alertSoundSource = ""
            const timer = monitor.pomodoroTimer
            timer.loops = 2
            timer.workInterval = 5
            timer.breakInterval = 5
            timer.state = true
            fixture.clock.advance(Math.max(1, timer.remainingTime) * 1000)
            const popup = findChild(pomodoro, "pomodoroPopup")
            verify(popup.isOpened, "no popup at the end of the focus time")
            verify(findChild(popup.item.contentItem, "startButton").visible, "the popup offers no start")
            return popup.item
        }
        /** The button of `item`'s tree whose text is `text`. */
        function buttonWithText(item, text) {
            if (!item)
                return null
            if (item.text === text && "clicked" in item)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = buttonWithText(item.children[i], text)
                if (found)
                    return found
            }
            return null
        }
        /** The focus-sync colour-mode editor, in the window the host puts it in. */
        function openFocusActionEditor() {
            const editor = Qt.createQmlObject("import QtQuick\nimport ZimbaPackage\nComponent { VxPopupColorModeAction {} }",
                                              testCase, "colorModeEditor")
            const window = Qt.createQmlObject("import Vistrel.Popups\nVxFocusActionWindow {}", testCase, "actionWindow")
            madeHere = madeHere.concat([window, editor])
            window.editor = editor
            window.editorProperties = { monitor: monitor, action: null, module: monitor.brightness,
                                        propertyNames: ["colorModeName"], title: "Color mode" }
            window.openFor()
            tryVerify(() => window.visible && window.editorObject !== null, 2000, "the editor did not open")
            return window
        }
        function scenarioTiles() {
            return ["VxScenarioWidget.qml", "VxAutoScenarioWidget.qml", "VxPomodoroTimerWidget.qml"]
        }

        function test_everyEditorAndPopupLeaves_data() {
            const editorGone = () => pageItem("scheduleEditor") === null
            const listEditorGone = () => pageItem("autoScenarioEditPage") === null && !content.pagePanel.visible
            const backOnTheScenarioPage = () => pageItem("autoScenarioEditPage") === null && pageItem("scenarioPage") !== null
                                                && content.pagePanel.opened
            const popupGone = loader => () => !loader.isOpened
            return [
                { tag: "schedule editor: Save", open: openScheduleEditor,
                  leave: editor => mouseClick(findChild(editor, "saveButton")), gone: () => editorGone,
                  then: () => {
                      compare(monitor.scenario.schedules.count, 1)
                      verify(pageItem("scenarioPage"), "Save does not go back to the scenario page")
                      verify(content.pagePanel.opened, "the panel closed instead")
                  } },
                { tag: "schedule editor: Cancel", open: openScheduleEditor,
                  leave: editor => mouseClick(findChild(editor, "cancelButton")), gone: () => editorGone,
                  then: () => compare(monitor.scenario.schedules.count, 0) },
                { tag: "scenario list editor: Save", open: openListEditor,
                  leave: page => mouseClick(findChild(page, "saveButton")), gone: () => listEditorGone },
                { tag: "scenario list editor: Cancel", open: openListEditor,
                  leave: page => mouseClick(findChild(page, "cancelButton")), gone: () => listEditorGone },
                { tag: "scenario list editor from the Scenario page: Save", open: openListEditorFromTheScenarioPage,
                  leave: page => mouseClick(findChild(page, "saveButton")), gone: () => backOnTheScenarioPage },
                { tag: "scenario list editor from the Scenario page: Cancel", open: openListEditorFromTheScenarioPage,
                  leave: page => mouseClick(findChild(page, "cancelButton")), gone: () => backOnTheScenarioPage },
                { tag: "application chooser: Cancel", open: openChooser,
                  leave: chooser => mouseClick(findChild(chooser.item.contentItem, "cancelButton")),
                  gone: popupGone },
                { tag: "application chooser: Escape", open: openChooser,
                  leave: chooser => keyClick(Qt.Key_Escape), gone: popupGone },
                { tag: "application chooser: an application", open: openChooser,
                  leave: chooser => mouseClick(findChild(chooser.item.contentItem, "applicationList").itemAtIndex(0)),
                  gone: popupGone,
                  then: () => compare(pageItem("autoScenarioEditPage").appMap["com.maker.Editor"], 1) },
                { tag: "focus action editor: Save", open: openFocusActionEditor,
                  leave: window => mouseClick(buttonWithText(window.contentItem, "Save")), gone: window => () => !window.visible },
                { tag: "focus action editor: Cancel", open: openFocusActionEditor,
                  leave: window => mouseClick(buttonWithText(window.contentItem, "Cancel")), gone: window => () => !window.visible },
                { tag: "focus timer popup: OK", open: openRunCompletePopup,
                  leave: popup => mouseClick(findChild(popup.item.contentItem, "closeButton")), gone: popupGone },
                { tag: "focus timer popup: a click", open: openRunCompletePopup,
                  leave: popup => mouseClick(findChild(popup.item.contentItem, "messageText")), gone: popupGone },
                { tag: "focus timer popup: Escape", open: openRunCompletePopup,
                  leave: popup => keyClick(Qt.Key_Escape), gone: popupGone },
                { tag: "focus timer popup: a press on the main window", open: openRunCompletePopup,
                  leave: popup => mouseClick(content, content.width - 10, content.height - 10), gone: popupGone },
            ]
        }
        function test_everyEditorAndPopupLeaves(data) {
            if (fixture.packages.indexOf("ZimbaPackage") < 0)
                skip("the Zimba package is not built")
            fixture.apps.install("com.maker.Editor", "Editor", "file:///Applications/Editor.app")
            showMonitor("ZimbaPackage", fixture.models("ZimbaPackage")[0], scenarioTiles())
            const opened = data.open()
            data.leave(opened)
            fixture.drain()
            tryVerify(data.gone(opened), 2000, "it is still open")
            if (data.then)
                data.then()
        }

        // The Scenario page's schedule rows and period arrows are Tab stops: Return edits a row,
        // Delete removes it, and so does Space on its bin, the next Tab stop.
        function test_scenarioPageIsReachedByTheKeyboard() {
            if (fixture.packages.indexOf("ZimbaPackage") < 0)
                skip("the Zimba package is not built")
            showMonitor("ZimbaPackage", fixture.models("ZimbaPackage")[0], scenarioTiles())
            mouseClick(findChild(openScheduleEditor(), "saveButton"))
            fixture.drain()
            compare(monitor.scenario.schedules.count, 1)
            verify(pageItem("scenarioPage"))
            const window = scene.Window.window
            const reached = []
            for (let i = 0; i < 60; ++i) {
                keyClick(Qt.Key_Tab)
                const name = window.activeFocusItem ? window.activeFocusItem.objectName : ""
                if (reached.indexOf(name) < 0)
                    reached.push(name)
            }
            const stops = ["scheduleRow", "addScheduleButton"]
            // The period arrows are Tab stops while there is a period to go to (a history of records).
            for (const arrow of ["previousButton", "nextButton"]) {
                verify(pageItem(arrow).focusPolicy & Qt.TabFocus, arrow + " is no Tab stop")
                if (pageItem(arrow).enabled)
                    stops.push(arrow)
            }
            for (const stop of stops)
                verify(reached.indexOf(stop) >= 0, stop + " is never reached; Tab reached " + reached.join(", "))

            const row = pageItem("scheduleRow")
            row.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Return)
            verify(pageItem("scheduleEditor"), "Return on a row opens no editor")
            mouseClick(findChild(pageItem("scheduleEditor"), "cancelButton"))
            tryVerify(() => pageItem("scheduleEditor") === null)
            pageItem("scheduleRow").forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Delete)
            fixture.drain()
            compare(monitor.scenario.schedules.count, 0)

            // The row's bin, which shows while the row has the keyboard, is the next Tab stop.
            mouseClick(findChild(openScheduleEditor(), "saveButton"))
            fixture.drain()
            pageItem("scheduleRow").forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Tab)
            compare(window.activeFocusItem, findChild(pageItem("scheduleRow"), "deleteSchedule"), "Tab does not reach the bin")
            keyClick(Qt.Key_Space)
            fixture.drain()
            compare(monitor.scenario.schedules.count, 0)
        }

        // The Auto Scenario tile opens its list editor only while the assistant runs, as the
        // scenario page's button to it does; off, a click turns it on.
        function test_autoScenarioTileOpensItsPageOnlyWhileOn() {
            if (fixture.packages.indexOf("ZimbaPackage") < 0)
                skip("the Zimba package is not built")
            showMonitor("ZimbaPackage", fixture.models("ZimbaPackage")[0], scenarioTiles())
            monitor.scenario.assistantAcknowledged = true
            fixture.drain()
            tile("VxAutoScenarioWidget.qml").clicked()
            fixture.drain()
            compare(pageItem("autoScenarioEditPage"), null)
            verify(monitor.scenario.assistantState, "a click on the tile does not turn the assistant on")
            tile("VxAutoScenarioWidget.qml").clicked()
            openedPanel("pagePanel")
            verify(pageItem("autoScenarioEditPage"))
        }

        // The tiles menu is left unbuilt while the window fills with tiles; the button that
        // opens it builds an entry for every tile of the monitor.
        function test_tilesMenuIsBuiltWhenFirstOpened() {
            showMonitor("OstraPackage", "OS27Q1", ["VxBrightnessWidget.qml", "VxVolumeWidget.qml"])
            const menu = findHeld(content, "tilesMenu")
            verify(menu)
            compare(menu.count, 0)

            mouseClick(findHeld(content, "tilesButton"))
            tryCompare(menu, "opened", true)
            compare(menu.count, 2)
            compare(menu.itemAt(0).objectName, "tileChoice:VxBrightnessWidget")
            compare(menu.itemAt(1).objectName, "tileChoice:VxVolumeWidget")
            verify(menu.itemAt(0).checked)
            menu.close()
        }

        // The front-application and Focus menus show the names the user gave, and act on the ids.
        function test_headerMenusShowNamesAndActOnIds() {
            host.applications = ["com.example.editor"]
            host.applicationNames = ["Editor"]
            host.focusModes = ["com.example.work"]
            host.focusModeNames = ["Work"]
            showMonitor("OstraPackage", "OS27Q1", ["VxBrightnessWidget.qml"])

            const front = findHeld(content, "frontApplication")
            verify(front)
            compare(front.model, ["Editor"])
            front.activated(0)
            compare(host.activated, "com.example.editor")
            const focus = findHeld(content, "focusMode")
            verify(focus)
            compare(focus.model.slice(1), ["Work"])
            focus.activated(1)
            compare(host.focusModeSet, "com.example.work")
        }

        /** The texts shown inside `item` (a Text, or a label's own text item). */
        function shownTexts(item) {
            let found = []
            if (!item || !item.visible)
                return found
            if ("truncated" in item && "contentWidth" in item && String(item.text).length > 0)
                found.push(item)
            for (let i = 0; i < item.children.length; ++i)
                found = found.concat(shownTexts(item.children[i]))
            return found
        }
        /** Why `text` does not read whole at a readable size, or "" when it does. */
        function unreadable(text) {
            if (text.truncated || text.contentWidth > text.width + 0.5)
                return "\"" + text.text + "\" is cut short in " + text.width + " x " + text.height
            if (text.fontInfo.pixelSize < 9)
                return "\"" + text.text + "\" shrank to " + text.fontInfo.pixelSize + " px"
            return ""
        }

        // The header's drop-downs name what they offer whole in an 800 wide window: the box
        // wraps, then shrinks, and keeps the bar's height; its list opens as wide as its widest
        // entry. Only a name too long for the box even at its smallest size ends in "…", and
        // shows whole while the pointer rests on it and in the list.
        function test_headerNamesWhatItOffersWhole_data() {
            const tooLong = "OS27Q1 (SN" + "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ".repeat(3) + ")"
            return [
                { tag: "a long serial number", box: "monitorSwitcher",
                  names: ["OS27Q1 (SN-0123456789-ABCDEFGHIJ)", "FW32U6 (SIM00002)"] },
                { tag: "look-alike monitors", box: "monitorSwitcher", names: ["OS27Q1 #1", "OS27Q1 #2"] },
                { tag: "a model of many words", box: "monitorSwitcher",
                  names: ["Ostra Creator Display 27 QHD Professional Edition (SIM00001)", "OS27Q1 (SIM00002)"] },
                { tag: "a Japanese name", box: "monitorSwitcher",
                  names: ["クリエイター向けディスプレイ 27型 (シリアル 0123456789)", "OS27Q1 (SIM00002)"] },
                { tag: "a serial too long for any box", box: "monitorSwitcher", names: [tooLong, "FW32U6"],
                  lastResort: true },
                { tag: "a long application name", box: "frontApplication",
                  names: ["Browser", "Very Long Application Name With Many Words Editor"] },
                { tag: "a long Focus mode name", box: "focusMode",
                  names: ["(off)", "Arbeit und Konzentration am Nachmittag"] },
            ]
        }
        function test_headerNamesWhatItOffersWhole(data) {
            if (data.box === "frontApplication") {
                host.applications = data.names.map((name, i) => "app" + i)
                host.applicationNames = data.names
            } else if (data.box === "focusMode") {
                host.focusModes = ["work"]
                host.focusModeNames = data.names.slice(1)
            }
            showMonitor("OstraPackage", "OS27Q1", ["VxBrightnessWidget.qml"])
            content.width = 800
            const header = findChild(content, "headerBar")
            const barHeight = header.height
            if (data.box === "monitorSwitcher")
                host.monitors = data.names.map(name => Object.assign({}, host.current, { title: name }))
            const box = findHeld(content, data.box)
            verify(box, "no " + data.box)
            // The longest name chosen.
            const longest = data.names.reduce((a, b) => b.length > a.length ? b : a)
            box.currentIndex = data.names.indexOf(longest)
            compare(box.displayText, longest)
            compare(header.height, barHeight, "the name grew the header")

            const boxTexts = shownTexts(box.contentItem)
            compare(boxTexts.length, 1)
            const boxText = boxTexts[0]
            if (data.lastResort) {
                verify(boxText.truncated, "a name that long cannot fit the box")
                mouseMove(boxText, boxText.width / 2, boxText.height / 2)
                tryVerify(() => boxText.fullTextShown === true, 2000, "resting on the box does not show the name")
                mouseMove(content, 10, content.height - 10)
            } else {
                compare(unreadable(boxText), "")
            }

            mouseClick(box)
            tryCompare(box.popup, "opened", true)
            const list = box.popup.contentItem
            waitForItemPolished(list)
            compare(list.count, data.names.length)
            for (let i = 0; i < list.count; ++i) {
                const entryTexts = shownTexts(list.itemAtIndex(i))
                compare(entryTexts.length, 1)
                compare(entryTexts[0].text, data.names[i])
                compare(unreadable(entryTexts[0]), "")
            }
            const shown = box.popup.contentItem.mapToItem(scene, 0, 0, box.popup.width, 1)
            verify(shown.x >= 0 && shown.x + shown.width <= scene.width + 0.5,
                   "the list lies from x " + shown.x + " to " + (shown.x + shown.width))
            box.popup.close()
        }

        // An open side panel takes every press outside it: the press closes the panel, operates
        // nothing beneath the dim, and leaves no blank panel behind.
        /** A click at (x, y) of `item` once the panel opened before is past a double-click's second press. */
        function clickOutsidePanel(item, x, y) {
            wait(Qt.styleHints.mouseDoubleClickInterval + 50)
            mouseClick(item, x, y)
        }
        /** A click on the tile of `fileName` outside its controls (its lower left corner). */
        function clickTile(fileName) {
            const item = tile(fileName)
            mouseClick(item, 6, item.height - 6)
        }
        readonly property var ostraTiles: ["VxBrightnessWidget.qml", "VxHiDPIWidget.qml", "VxLowBlueLightWidget.qml"]
        function test_aPressOutsideAnOpenPanelOnlyClosesIt_data() {
            const brightnessWrites = () => fixture.bus.writesTo(monitor, 0x10)
            return [
                { tag: "another tile", package: "OstraPackage", model: "OS27U2", tiles: ostraTiles, panel: "pagePanel",
                  open: () => clickTile("VxHiDPIWidget.qml"),
                  press: () => clickOutsidePanel(tile("VxLowBlueLightWidget.qml"), 6, tile("VxLowBlueLightWidget.qml").height - 6),
                  // The next click opens that tile's page, not a blank panel.
                  then: () => {
                      clickTile("VxLowBlueLightWidget.qml")
                      const panel = openedPanel("pagePanel")
                      compare(panel.pageComponent, tile("VxLowBlueLightWidget.qml").page)
                      verify(findChild(panel.contentItem, "pageLoader").item, "the panel is blank")
                  } },
                { tag: "brightness slider", package: "OstraPackage", model: "OS27U2", tiles: ostraTiles, panel: "pagePanel",
                  open: () => clickTile("VxHiDPIWidget.qml"),
                  press: () => {
                      monitor.brightness.brightness = 13
                      fixture.drain()
                      fixture.bus.clearTranscript(monitor)
                      const slider = findChild(tile("VxBrightnessWidget.qml"), "brightnessSlider")
                      clickOutsidePanel(slider, slider.width * 0.87, slider.height / 2)
                  },
                  then: () => {
                      fixture.drain()
                      compare(monitor.brightness.brightness, 13)
                      compare(brightnessWrites(), [])
                  } },
                { tag: "Display System Settings", package: "OstraPackage", model: "OS27U2", tiles: ostraTiles,
                  panel: "settingsPanel",
                  open: () => mouseClick(findChild(content, "settingsButton")),
                  press: () => clickOutsidePanel(findChild(content, "systemSettingsButton")),
                  then: () => compare(content.settingsPanel.sectionId, -1) },
                { tag: "scenario button", package: "ZimbaPackage", tiles: ["VxScenarioWidget.qml", "VxPomodoroTimerWidget.qml"],
                  panel: "pagePanel",
                  open: () => tile("VxPomodoroTimerWidget.qml").openPage(),
                  press: () => {
                      const scenario = monitor.scenario.currentScenario
                      const other = [1, 2, 3, 4, 5].map(n => findChild(tile("VxScenarioWidget.qml"), "scenarioButton" + n))
                                                    .find(button => button && !button.selected)
                      verify(other, "no scenario to switch to")
                      clickOutsidePanel(other)
                      fixture.drain()
                      compare(monitor.scenario.currentScenario, scenario, "the scenario switched")
                  },
                  then: () => {} },
            ]
        }
        function test_aPressOutsideAnOpenPanelOnlyClosesIt(data) {
            skipUnbuilt([data.package])
            showMonitor(data.package, data.model || fixture.models(data.package)[0], data.tiles)
            data.open()
            const panel = openedPanel(data.panel)
            data.press()
            tryVerify(() => !panel.visible, 2000, "the press did not close the panel")
            wait(200)
            verify(!panel.visible, "the panel opened again")
            data.then()
        }

        // While a panel shows (opening, open, sliding out until its dim is gone), and for the
        // second press of a double-click that closed one, a press beside the topmost panel only
        // closes that panel: nothing beneath is operated, a lower panel included.
        function test_aPressBesidePanelsOperatesNothingBeneath_data() {
            const slider = () => findChild(tile("VxBrightnessWidget.qml"), "brightnessSlider")
            const pressSlider = () => mouseClick(slider(), slider().width * 0.87, slider().height / 2)
            const doubleClickSlider = () => mouseDoubleClickSequence(slider(), slider().width * 0.87, slider().height / 2)
            const focusSyncSwitch = () => findChild(content.pagePanel.contentItem, "focusSyncTitle").switchItem
            const hidpiPage = () => {
                clickTile("VxHiDPIWidget.qml")
                return [openedPanel("pagePanel")]
            }
            // The Mirovel page's link opens the settings over it.
            const settingsOverFocusSyncPage = () => {
                const focusSync = tile("VxFocusSyncWidget.qml")
                mouseClick(focusSync, focusSync.width - 12, focusSync.height / 2) // beside its switch
                const page = openedPanel("pagePanel")
                wait(Qt.styleHints.mouseDoubleClickInterval + 50)
                mouseClick(findChild(page.contentItem, "focusSyncSettingsLink"), 8, 8)
                return [page, openedPanel("settingsPanel")]
            }
            return [
                { tag: "double-click on the dim over the brightness slider", open: hidpiPage,
                  press: doubleClickSlider },
                { tag: "double-click on the dim over another tile", open: hidpiPage,
                  press: () => {
                      const other = tile("VxLowBlueLightWidget.qml")
                      mouseDoubleClickSequence(other, 6, other.height - 6)
                  } },
                { tag: "a press while the page slides out after Escape", open: hidpiPage,
                  press: () => {
                      keyClick(Qt.Key_Escape)
                      verify(content.pagePanel.visible, "the page was gone at once")
                      pressSlider()
                  } },
                { tag: "a double-click's second press once the page has slid out", open: hidpiPage,
                  press: () => {
                      const panel = content.pagePanel
                      fixture.clock.holdAnimations()
                      mouseClick(slider(), slider().width * 0.87, slider().height / 2)
                      let slid = 0
                      // The slide's end waits for a short timer of its own, beside the animation.
                      for (; panel.visible && slid < 1000; slid += 16) {
                          fixture.clock.advance(16)
                          wait(10)
                      }
                      verify(!panel.visible && slid < Qt.styleHints.mouseDoubleClickInterval,
                             "the page took " + slid + " ms to slide out")
                      pressSlider()
                      fixture.clock.advance(Qt.styleHints.mouseDoubleClickInterval)
                  } },
                { tag: "a press on the Mirovel page beneath the settings", open: settingsOverFocusSyncPage,
                  press: () => mouseClick(focusSyncSwitch()) },
                { tag: "a double-click on the Mirovel page beneath the settings", open: settingsOverFocusSyncPage,
                  press: () => mouseDoubleClickSequence(focusSyncSwitch()) },
                { tag: "a press on the Mirovel page while the settings slide out", open: settingsOverFocusSyncPage,
                  press: () => {
                      keyClick(Qt.Key_Escape)
                      verify(content.settingsPanel.visible, "the settings were gone at once")
                      mouseClick(focusSyncSwitch())
                  } },
            ]
        }
        function test_aPressBesidePanelsOperatesNothingBeneath(data) {
            showMonitor("OstraPackage", "OS27U2", ostraTiles.concat(["VxFocusSyncWidget.qml"]))
            monitor.brightness.brightness = 13
            fixture.drain()
            fixture.bus.clearTranscript(monitor)
            const panels = data.open()
            const top = panels[panels.length - 1]
            const pageShown = content.pagePanel.pageComponent
            wait(Qt.styleHints.mouseDoubleClickInterval + 50) // past the second press of the opening click
            data.press()
            tryVerify(() => !top.visible, 2000, "the press did not close the topmost panel")
            wait(Qt.styleHints.mouseDoubleClickInterval + 50)
            fixture.drain()
            compare(fixture.bus.writesTo(monitor, 0x10), [], "the brightness slider beneath was operated")
            compare(monitor.brightness.brightness, 13)
            compare(monitor.focusSync.state, false, "the Mirovel switch beneath was operated")
            verify(!top.visible, "the panel opened again")
            const lower = panels.length > 1 ? panels[0] : null
            verify(!lower || lower.opened, "the panel beneath closed too")
            if (lower)
                compare(lower.pageComponent, pageShown, "the panel beneath shows another page")
            else
                verify(!content.pagePanel.visible, "a page opened beneath")
        }

        // The wheel on the dim turns nothing beneath: the tiles do not scroll, the panel stays.
        function test_theWheelOnTheDimTurnsNothingBeneath() {
            showMonitor("OstraPackage", "OS27U2", allWidgetFiles("OstraPackage"))
            content.width = 800
            content.height = 400
            const brightness = tile("VxBrightnessWidget.qml")
            let tiles = brightness.parent
            while (tiles && !("contentY" in tiles && "flickableDirection" in tiles))
                tiles = tiles.parent
            verify(tiles && tiles.contentHeight > tiles.height, "the tiles do not scroll in a small window")
            tile("VxHiDPIWidget.qml").openPage()
            const panel = openedPanel("pagePanel")
            fixture.bus.clearTranscript(monitor)
            mouseWheel(brightness, 20, brightness.height / 2, 0, -360)
            const slider = findChild(brightness, "brightnessSlider")
            mouseWheel(slider, slider.width / 2, slider.height / 2, 0, -360)
            wait(100)
            fixture.drain()
            compare(tiles.contentY, 0, "the tiles beneath the dim scrolled")
            compare(fixture.bus.writesTo(monitor, 0x10), [], "the brightness slider beneath the dim turned")
            verify(panel.opened, "the wheel closed the panel")
        }

        // Only the window opens its panels: a drag from its edge opens none, empty or half-way.
        function test_aDragFromTheWindowEdgeOpensNoPanel_data() {
            return [ { tag: "left edge", from: 1, to: 400 }, { tag: "right edge", from: scene.width - 2, to: scene.width - 400 } ]
        }
        function test_aDragFromTheWindowEdgeOpensNoPanel(data) {
            showMonitor("OstraPackage", "OS27U2", ostraTiles)
            const y = content.height - 40
            mousePress(content, data.from, y)
            for (let step = 1; step <= 10; ++step)
                mouseMove(content, data.from + (data.to - data.from) * step / 10, y, 16)
            mouseRelease(content, data.to, y, Qt.LeftButton, Qt.NoModifier, 16)
            wait(500) // longer than a panel takes to open
            verify(!content.pagePanel.visible && !content.settingsPanel.visible, "the drag opened a panel")
        }

        // A double-click on a tile opens its page once: its second press neither closes the
        // page nor leaves a blank panel.
        function test_doubleClickOnATileOpensItsPage() {
            showMonitor("OstraPackage", "OS27U2", ostraTiles)
            const hidpi = tile("VxHiDPIWidget.qml")
            mouseDoubleClickSequence(hidpi, 6, hidpi.height - 6)
            const panel = openedPanel("pagePanel")
            wait(Qt.styleHints.mouseDoubleClickInterval + 100)
            verify(panel.opened, "the second press closed the page")
            compare(panel.pageComponent, hidpi.page)
        }

        // A page asked for while the panel is still closing (a page's own button that opens
        // another) shows, never a blank panel; so do the settings.
        function test_aPanelAskedForWhileClosingShowsIt_data() {
            return [
                { tag: "a page", panel: "pagePanel", open: () => tile("VxHiDPIWidget.qml").openPage(),
                  again: () => tile("VxLowBlueLightWidget.qml").openPage(),
                  shown: panel => panel.pageComponent === tile("VxLowBlueLightWidget.qml").page
                                  && findChild(panel.contentItem, "pageLoader").item !== null },
                { tag: "a settings section", panel: "settingsPanel", open: () => content.settingsPanel.showInnerPages(),
                  again: () => content.settingsPanel.showSection(0),
                  shown: panel => panel.sectionId === 0 && panel.section !== null },
            ]
        }
        function test_aPanelAskedForWhileClosingShowsIt(data) {
            showMonitor("OstraPackage", "OS27U2", ostraTiles)
            data.open()
            const panel = openedPanel(data.panel)
            tryCompare(panel, "opened", true)
            panel.close()
            verify(panel.visible, "the panel closed at once")
            data.again()
            tryVerify(() => panel.opened, 2000, "the panel did not open again")
            wait(400)
            verify(panel.visible, "the panel closed")
            verify(data.shown(panel), "the panel is blank")
        }

        // A tile's first-use hint points under the dim: it waits while a page is open, so its
        // bubble never covers the page, and shows once the page closes. The page's own hints
        // show meanwhile, and "Got it" on one dismisses the hint only.
        function test_tileHintsWaitWhileAPageIsOpen_data() {
            return [
                { tag: "a page without hints", tile: "VxHiDPIWidget.qml", pageHint: false },
                { tag: "a page with a hint of its own", tile: "VxLowBlueLightWidget.qml", pageHint: true },
            ]
        }
        function test_tileHintsWaitWhileAPageIsOpen(data) {
            VxContext.tooltipManager.hintsEnabled = true
            VxContext.tooltipManager.resetAll()
            showMonitor("OstraPackage", "OS27U2", ostraTiles)
            monitor.lowBlueLight.circadianState = true
            fixture.drain()
            const tileBubble = () => {
                const bubble = findHeld(tile("VxBrightnessWidget.qml"), "hintBubble")
                return bubble && bubble.visible ? bubble : null
            }
            tryVerify(() => tileBubble() !== null, 2000, "the brightness tile shows no hint")
            tile(data.tile).openPage()
            const panel = openedPanel("pagePanel")
            tryVerify(() => tileBubble() === null, 1000, "the tile's hint shows over the open page")
            if (data.pageHint) {
                const bubble = findHeld(panel.contentItem, "hintBubble")
                verify(bubble, "the page shows no hint of its own")
                tryCompare(bubble, "opened", true)
                wait(Qt.styleHints.mouseDoubleClickInterval + 50)
                mouseClick(findChild(bubble.contentItem, "hintConfirm"))
                tryVerify(() => !VxContext.tooltipManager.isTooltipShown(VxTooltipManager.LowBlueLight), 1000,
                          "the hint stays after \"Got it\"")
            }
            wait(500) // longer than the panel takes to close, and than a hint takes to show
            verify(panel.visible, "\"Got it\" closed the page")
            verify(tileBubble() === null, "the tile's hint shows over the open page")
            panel.close()
            tryVerify(() => tileBubble() !== null && tileBubble().opened, 2000,
                      "the tile's hint does not show once the page closed")
        }

        /**
         * Only the hints of `kind` are due (every other one acknowledged): the queue shows them
         * first. Hints are on for the test.
         */
        function onlyHintsOf(kinds) {
            const manager = VxContext.tooltipManager
            manager.hintsEnabled = true
            manager.resetAll()
            for (let kind = 0; kind < VxTooltipManager.TooltipCount; ++kind) {
                if (kinds.indexOf(kind) < 0)
                    manager.setTooltipShown(kind, false)
            }
        }
        /** The bubble of the hint the window shows now, once open, and that hint. */
        function shownHint() {
            const manager = VxContext.tooltipManager
            tryVerify(() => manager.activeHint !== null && findHeld(manager.activeHint, "hintBubble") !== null
                            && findHeld(manager.activeHint, "hintBubble").opened, 3000, "no hint shows")
            wait(50) // the bubble takes its side on the next frame
            return manager.activeHint
        }

        // Every first-use hint a tile shows, at the window's default size and at 800x600, lies
        // on its own tile or on free room: clear of the window's header and of every other tile,
        // whose controls it would hide and whose presses it would take; the brightness tile's
        // also clear of the slider it points at.
        function test_tileHintCoversNoOtherTile_data() {
            const rows = []
            const models = { OstraPackage: "OS27U2", FenwelPackage: "FW32U6", LudraPackage: "LD27U3",
                             ZimbaPackage: "ZB27Q2" }
            const hints = [
                { name: "brightness", kind: VxTooltipManager.Brightness, file: "VxBrightnessWidget.qml",
                  clearOf: ["brightnessSlider"] },
                { name: "brightness try it", kind: VxTooltipManager.TryitBrightness, file: "VxBrightnessWidget.qml",
                  clearOf: ["brightnessSlider"] },
                // Only beside a monitor that takes part in the brightness sync.
                { name: "built-in brightness", kind: VxTooltipManager.BuiltInBrightness,
                  file: "VxBuiltInBrightnessWidget.qml", clearOf: [], packages: ["OstraPackage", "ZimbaPackage"] },
                { name: "scenario", kind: VxTooltipManager.Scenario, file: "VxScenarioWidget.qml", clearOf: [] },
                { name: "Pomodoro try it", kind: VxTooltipManager.TryitPomodoroTimer,
                  file: "VxPomodoroTimerWidget.qml", clearOf: [] },
            ]
            for (const packageName of fixture.packages) {
                for (const hint of hints) {
                    if (allWidgetFiles(packageName).indexOf(hint.file) < 0
                            || (hint.packages && hint.packages.indexOf(packageName) < 0))
                        continue
                    for (const size of [[1180, 780], [800, 600]])
                        rows.push({ tag: packageName + " " + hint.name + " " + size[0] + "x" + size[1],
                                    package: packageName, model: models[packageName], kind: hint.kind,
                                    file: hint.file, clearOf: hint.clearOf, width: size[0], height: size[1] })
                }
            }
            return rows
        }
        function test_tileHintCoversNoOtherTile(data) {
            onlyHintsOf([data.kind])
            showMonitor(data.package, data.model, allWidgetFiles(data.package))
            if (data.kind === VxTooltipManager.BuiltInBrightness)
                attachBuiltInDisplay()
            content.width = data.width
            content.height = data.height
            const owner = tile(data.file)
            const hint = shownHint()
            verify(liesIn(hint, owner), "the hint that shows is not the tile's")
            const bubble = findHeld(hint, "hintBubble")
            const area = bubble.contentItem.mapToItem(null, 0, 0, bubble.width, bubble.height)
            const overlaps = item => {
                const r = item.mapToItem(null, 0, 0, item.width, item.height)
                return r.x < area.x + area.width && area.x < r.x + r.width
                       && r.y < area.y + area.height && area.y < r.y + r.height
            }
            const covered = []
            if (overlaps(findChild(content, "headerBar")))
                covered.push("the header")
            for (const name of data.clearOf) {
                const item = findChild(owner, name)
                verify(item, "no " + name)
                if (overlaps(item))
                    covered.push(name)
            }
            for (const file of allWidgetFiles(data.package)) {
                const loader = findChild(content, "tile:" + file)
                if (loader && loader.item && loader.item !== owner && loader.item.visible && overlaps(loader.item))
                    covered.push(file)
            }
            compare(covered, [], "the hint from " + area.x + "," + area.y + " to " + (area.x + area.width) + ","
                                 + (area.y + area.height) + " covers")
        }

        function test_pictureInAHintShowsOnItsBubble_data() {
            return [
                { tag: "Ostra, light", package: "OstraPackage", model: "OS27U2", scheme: VxContext.Light },
                { tag: "Zimba, dark", package: "ZimbaPackage", model: "ZB27Q2", scheme: VxContext.Dark },
            ]
        }
        // The link button pictured in the built-in brightness hint's sentence stands out from the
        // bubble it is drawn on, in either scheme.
        function test_pictureInAHintShowsOnItsBubble(data) {
            VxContext.colorScheme = data.scheme
            onlyHintsOf([VxTooltipManager.BuiltInBrightness])
            showMonitor(data.package, data.model, ["VxBuiltInBrightnessWidget.qml"])
            attachBuiltInDisplay()
            const hint = shownHint()
            const picture = /<img src="([^"]+)"/.exec(hint.text)
            verify(picture, "the hint pictures nothing: " + hint.text)
            const bubbleColor = findHeld(hint, "hintBubble").contentItem.color
            const board = Qt.createQmlObject("import QtQuick\nRectangle { width: 32; height: 40; "
                                             + "Image { anchors.fill: parent; source: \"" + picture[1] + "\" } }",
                                             scene, "pictureBoard")
            board.color = bubbleColor
            tryVerify(() => board.children[0].status === Image.Ready, 2000, "the picture does not load: " + picture[1])
            const grabbed = grabImage(board)
            let standingOut = 0
            for (let x = 0; x < board.width; ++x) {
                for (let y = 0; y < board.height; ++y) {
                    const pixel = grabbed.pixel(x, y)
                    if (Math.abs(pixel.r - bubbleColor.r) + Math.abs(pixel.g - bubbleColor.g)
                            + Math.abs(pixel.b - bubbleColor.b) > 0.6)
                        ++standingOut
                }
            }
            board.destroy()
            VxContext.colorScheme = VxContext.Light
            verify(standingOut > 20, "the picture hardly shows on the bubble: " + standingOut + " pixels stand out")
        }

        /** A built-in display beside the monitor shown: the built-in brightness tile and its sync link show. */
        function attachBuiltInDisplay() {
            verify(fixture.attachMonitor("OstraPackage", "OS27Q1", "BUILTIN1", true), "no built-in display")
            fixture.drain()
        }
        /**
         * Every first-use hint of every package, on a tile or a page: `show` brings it out once
         * only its kind is due.
         */
        function everyHint() {
            const onTile = () => {}
            const pageHint = (file) => () => tile(file).openPage()
            return [
                { name: "brightness", package: "OstraPackage", model: "OS27U2", kind: VxTooltipManager.Brightness,
                  show: onTile },
                { name: "brightness try it", package: "FenwelPackage", model: "FW32U6",
                  kind: VxTooltipManager.TryitBrightness, show: onTile },
                { name: "built-in brightness", package: "OstraPackage", model: "OS27U2",
                  kind: VxTooltipManager.BuiltInBrightness, show: attachBuiltInDisplay },
                { name: "scenario", package: "ZimbaPackage", model: "ZB27Q2", kind: VxTooltipManager.Scenario,
                  show: onTile },
                { name: "Pomodoro try it", package: "ZimbaPackage", model: "ZB27Q2",
                  kind: VxTooltipManager.TryitPomodoroTimer, show: onTile },
                { name: "circadian", package: "OstraPackage", model: "OS27U2", kind: VxTooltipManager.LowBlueLight,
                  show: () => {
                      monitor.lowBlueLight.circadianState = true
                      fixture.drain()
                      tile("VxLowBlueLightWidget.qml").openPage()
                  } },
                { name: "shortcuts", package: "FenwelPackage", model: "FW32U6", kind: VxTooltipManager.Shortcuts,
                  show: pageHint("VxShortcutsWidget.qml") },
                { name: "partition", package: "LudraPackage", model: "LD27U3", kind: VxTooltipManager.Partition,
                  show: pageHint("VxPartitionWidget.qml") },
                { name: "Mirovel", package: "OstraPackage", model: "OS27U2", kind: VxTooltipManager.FocusSync,
                  show: pageHint("VxFocusSyncWidget.qml") },
                { name: "Mirovel step 1", package: "OstraPackage", model: "OS27U2",
                  kind: VxTooltipManager.TryitFocusSync, show: pageHint("VxFocusSyncWidget.qml") },
                { name: "Mirovel step 2", package: "OstraPackage", model: "OS27U2",
                  kind: VxTooltipManager.TryitFocusSync, show: () => {
                      tile("VxFocusSyncWidget.qml").openPage()
                      const stepOne = shownHint()
                      compare(stepOne.objectName, "focusSyncStepOne")
                      mouseClick(findChild(findHeld(stepOne, "hintBubble").contentItem, "hintConfirm"))
                  } },
                { name: "print assist try it", package: "LudraPackage", model: "LD27U3",
                  kind: VxTooltipManager.TryitPrintAssist, show: pageHint("VxPrintAssistWidget.qml") },
            ]
        }
        // Every hint's "Got it" is a Tab stop where the hint is (Tab and Shift+Tab go on past
        // it), Space and Return press it, Escape puts the hint aside until the next start; the
        // keyboard stays in the window, or in the open page, at the stop it came from.
        function test_everyHintIsOperatedByTheKeyboard_data() {
            const rows = []
            const hints = everyHint()
            for (const hint of hints) {
                if (fixture.packages.indexOf(hint.package) < 0)
                    continue
                for (const key of [Qt.Key_Space, Qt.Key_Return, Qt.Key_Escape])
                    rows.push(Object.assign({ tag: hint.name + " " + (key === Qt.Key_Space ? "Space"
                                                  : key === Qt.Key_Return ? "Return" : "Escape"), key: key }, hint))
            }
            // A kind of hint without a row here is one a keyboard user may never dismiss.
            for (let kind = 0; kind < VxTooltipManager.TooltipCount; ++kind)
                verify(hints.some(hint => hint.kind === kind), "no row for the hints of kind " + kind)
            return rows
        }
        function test_everyHintIsOperatedByTheKeyboard(data) {
            fixture.settings.setEnv("using.shortcuts", true)
            onlyHintsOf([data.kind])
            showMonitor(data.package, data.model, allWidgetFiles(data.package))
            data.show()
            const panel = content.topPanel
            if (panel)
                openedPanel(panel.objectName)
            const hint = shownHint()
            const confirm = findChild(findHeld(hint, "hintBubble").contentItem, "hintConfirm")
            verify(confirm)
            const window = scene.Window.window
            // From the window's or the page's first stop, Tab reaches "Got it".
            if (panel)
                panel.takeKeyboard()
            else
                findChild(content, "monitorSwitcher").forceActiveFocus(Qt.TabFocusReason)
            let before = null
            for (let i = 0; i < 200 && window.activeFocusItem !== confirm; ++i) {
                before = window.activeFocusItem
                keyClick(Qt.Key_Tab)
            }
            compare(window.activeFocusItem, confirm, "Tab never reaches \"" + confirm.text + "\"")
            verify(confirm.visualFocus, "\"" + confirm.text + "\" shows no focus ring")
            keyClick(Qt.Key_Tab)
            verify(window.activeFocusItem !== confirm, "Tab stays on \"" + confirm.text + "\"")
            if (panel)
                verify(inPanel(window.activeFocusItem, panel), "Tab left the page")
            keyClick(Qt.Key_Backtab)
            compare(window.activeFocusItem, confirm, "Shift+Tab does not come back to \"" + confirm.text + "\"")
            keyClick(Qt.Key_Backtab)
            compare(window.activeFocusItem, before, "Shift+Tab does not go back to the stop before")
            keyClick(Qt.Key_Tab)
            compare(window.activeFocusItem, confirm)

            keyClick(data.key)
            tryVerify(() => findHeld(hint, "hintBubble") === null || !findHeld(hint, "hintBubble").visible, 1000,
                      "the hint stays")
            const manager = VxContext.tooltipManager
            // Step 1 of Mirovel only hands over to step 2, which acknowledges both.
            if (data.key === Qt.Key_Escape || data.name !== "Mirovel step 1")
                verify(!manager.isTooltipShown(data.kind), "the hint comes back")
            wait(50)
            compare(window.activeFocusItem, before, "the keyboard did not go back where it came from")
            if (panel) {
                verify(panel.visible, "the page closed with the hint")
                verify(inPanel(window.activeFocusItem, panel), "the keyboard left the page")
            }
        }

        /** The first visible item called `name` under `item`. */
        function visibleNamed(item, name) {
            if (!item || !item.visible)
                return null
            if (item.objectName === name)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = visibleNamed(item.children[i], name)
                if (found)
                    return found
            }
            return null
        }
        function liesIn(item, ancestor) {
            for (let at = item; at; at = at.parent) {
                if (at === ancestor)
                    return true
            }
            return false
        }
        /** Whether `item` lies in the open panel `panel`. */
        function inPanel(item, panel) {
            return item !== null && liesIn(item, panel.contentItem.parent)
        }
        // The keyboard stays inside an open panel (Tab goes round its controls, never to the
        // header or the tiles beneath the dim) and goes back to what opened it when it closes.
        function test_keyboardStaysInTheOpenPanel_data() {
            const byKeyboard = (name) => () => {
                const opener = name.endsWith(".qml") ? tile(name) : findChild(content, name)
                opener.forceActiveFocus(Qt.TabFocusReason)
                keyClick(Qt.Key_Return)
                return opener
            }
            return [
                { tag: "a tile's page by Return", panel: "pagePanel", open: byKeyboard("VxLowBlueLightWidget.qml") },
                { tag: "a tile's page by the mouse", panel: "pagePanel",
                  open: () => { clickTile("VxLowBlueLightWidget.qml"); return tile("VxLowBlueLightWidget.qml") } },
                { tag: "the settings by Return", panel: "settingsPanel", open: byKeyboard("settingsButton") },
                { tag: "the display system settings by Return", panel: "settingsPanel", open: byKeyboard("systemSettingsButton") },
            ]
        }
        function test_keyboardStaysInTheOpenPanel(data) {
            showMonitor("OstraPackage", "OS27U2", ostraTiles)
            const window = scene.Window.window
            const opener = data.open()
            const panel = openedPanel(data.panel)
            verify(inPanel(window.activeFocusItem, panel), "the panel does not have the keyboard")
            const stops = panel.keyboardStops()
            verify(stops.length > 1, "the panel has no controls for the keyboard")
            const reached = []
            for (let i = 0; i < stops.length + 3; ++i) {
                keyClick(Qt.Key_Tab)
                const focused = window.activeFocusItem
                verify(inPanel(focused, panel), "Tab went to " + (focused ? describe(focused) : "nothing"))
                if (reached.indexOf(focused) < 0)
                    reached.push(focused)
            }
            // Tab goes round: past the last control to the first again.
            verify(stops.every(stop => reached.indexOf(stop) >= 0),
                   "Tab never reaches " + stops.filter(stop => reached.indexOf(stop) < 0).map(describe).join(", "))
            for (let i = 0; i < stops.length + 1; ++i) {
                keyClick(Qt.Key_Backtab)
                verify(inPanel(window.activeFocusItem, panel), "Shift+Tab left the panel")
            }
            keyClick(Qt.Key_Escape)
            tryVerify(() => !panel.visible, 2000, "Escape did not close the panel")
            tryVerify(() => window.activeFocusItem && liesIn(window.activeFocusItem, opener), 1000,
                      "the keyboard went to " + (window.activeFocusItem ? describe(window.activeFocusItem) : "nothing"))
            // Tab took no control beneath the dim on its way round, not even for a moment: the
            // Monitor box would keep a focus ring beside the panel's and take the keyboard again.
            verify(!findChild(content, "monitorSwitcher").focus, "Tab went through the Monitor box beneath the dim")
        }

        // The tile that opened a page gets the keyboard back when it closes, but shows its focus
        // ring only when the keyboard brought it there: not after a page the mouse opened.
        function test_focusRingOnlyForTheKeyboard_data() {
            const file = "VxLowBlueLightWidget.qml"
            const byMouse = () => clickTile(file)
            const byReturn = () => {
                tile(file).forceActiveFocus(Qt.TabFocusReason)
                verify(findChild(tile(file), "tileFocusFrame").visible, "a tile reached by Tab shows no focus ring")
                keyClick(Qt.Key_Return)
            }
            const onTheDim = () => clickOutsidePanel(findChild(content, "headerBar"), 10, 10)
            const byEscape = () => keyClick(Qt.Key_Escape)
            return [
                { tag: "opened by the mouse, closed on the dim", open: byMouse, close: onTheDim, ring: false },
                { tag: "opened by the mouse, closed by Escape", open: byMouse, close: byEscape, ring: false },
                { tag: "opened by Return, closed on the dim", open: byReturn, close: onTheDim, ring: true },
                { tag: "opened by Return, closed by Escape", open: byReturn, close: byEscape, ring: true },
                // The tile has the keyboard from the first time (given back without a ring) as the mouse opens it again.
                { tag: "opened by the mouse a second time", open: () => {
                      byMouse()
                      openedPanel("pagePanel")
                      byEscape()
                      tryVerify(() => !content.pagePanel.visible, 2000, "Escape did not close the page")
                      tryVerify(() => scene.Window.window.activeFocusItem === tile(file), 1000)
                      byMouse()
                  }, close: byEscape, ring: false },
            ]
        }
        function test_focusRingOnlyForTheKeyboard(data) {
            showMonitor("OstraPackage", "OS27U2", ostraTiles)
            const window = scene.Window.window
            const opener = tile("VxLowBlueLightWidget.qml")
            data.open()
            const panel = openedPanel("pagePanel")
            data.close()
            tryVerify(() => !panel.visible, 2000, "the panel did not close")
            tryVerify(() => window.activeFocusItem === opener, 1000,
                      "the keyboard went to " + (window.activeFocusItem ? describe(window.activeFocusItem) : "nothing"))
            compare(findChild(opener, "tileFocusFrame").visible, data.ring)
        }

        /** Why `item` cannot be seen in `panel` (outside a scrolling area around it or the panel); "" when it shows. */
        function outOfView(item, panel) {
            const panelItem = panel.contentItem.parent
            for (let area = item.parent; area && area !== panelItem; area = area.parent) {
                const scrolls = "contentY" in area && "flickableDirection" in area
                if (!scrolls && area !== panel.contentItem)
                    continue
                const r = item.mapToItem(area, 0, 0, item.width, item.height)
                const shown = (r.y >= -1 || r.y + r.height > area.height) && (r.y + r.height <= area.height + 1 || r.y <= 1)
                              && (r.x >= -1 || r.x + r.width > area.width) && (r.x + r.width <= area.width + 1 || r.x <= 1)
                if (!shown)
                    return "lies at " + Math.round(r.x) + "," + Math.round(r.y) + " outside " + describe(area)
                                       + " of " + Math.round(area.width) + "x" + Math.round(area.height)
            }
            return ""
        }
        // Every page and settings section of every package keeps the keyboard while open: Tab goes
        // round its controls without leaving it, each control it reaches scrolls into view (the
        // smallest window makes most pages scroll), and Escape closes the panel.
        function test_everyPanelKeepsTheKeyboard_data() {
            return [
                { tag: "Ostra", package: "OstraPackage", model: "OS27U2" },
                { tag: "Fenwel", package: "FenwelPackage", model: "FW32U6" },
                { tag: "Ludra", package: "LudraPackage", model: "LD27U3" },
                { tag: "Zimba", package: "ZimbaPackage", model: "ZB27Q2" },
            ]
        }
        function test_everyPanelKeepsTheKeyboard(data) {
            skipUnbuilt([data.package])
            fixture.settings.setEnv("using.shortcuts", true)
            const widgets = allWidgetFiles(data.package)
            showMonitor(data.package, data.model, widgets)
            content.width = 800
            content.height = 600
            const window = scene.Window.window
            const faults = []
            const walk = (name, panel) => {
                if (!panel.visible) {
                    faults.push(name + ": did not open")
                    return
                }
                tryCompare(panel, "opened", true)
                const stops = panel.keyboardStops()
                for (let i = 0; i < stops.length + 2; ++i) {
                    keyClick(Qt.Key_Tab)
                    const focused = window.activeFocusItem
                    if (!inPanel(focused, panel)) {
                        faults.push(name + ": Tab went to " + (focused ? describe(focused) : "nothing"))
                        break
                    }
                    const hidden = outOfView(focused, panel)
                    if (hidden !== "")
                        faults.push(name + ": " + describe(focused) + " " + hidden)
                }
                keyClick(Qt.Key_Escape)
                tryVerify(() => !panel.visible, 2000, name + ": Escape did not close the panel")
            }
            for (const file of widgets) {
                const widget = tile(file)
                if (!widget.page)
                    continue
                widget.openPage()
                walk(file, content.pagePanel)
            }
            for (let section = 0; section < content.sectionTypeNames.length; ++section) {
                if (!content.hasSection(content.currentMonitor, section))
                    continue
                content.settingsPanel.showSection(section)
                walk(content.sectionTypeNames[section], content.settingsPanel)
            }
            compare(faults, [])
        }

        // Escape closes one level at a time: the list, capture or help window open in a panel, then the panel.
        function test_escapeClosesOneLevelAtATime_data() {
            const comboBox = () => findChild(content.pagePanel.contentItem, "pageColorComboBox")
            return [
                { tag: "list opened by the mouse", package: "OstraPackage", model: "OS27U2", tile: "VxBrightnessWidget.qml",
                  level: () => {
                      const box = comboBox()
                      mouseClick(box)
                      tryCompare(box.popup, "opened", true)
                      return () => box !== null && box.popup.visible
                  } },
                { tag: "list opened by the keyboard", package: "OstraPackage", model: "OS27U2", tile: "VxBrightnessWidget.qml",
                  level: () => {
                      const box = comboBox()
                      box.forceActiveFocus(Qt.TabFocusReason)
                      keyClick(Qt.Key_Space)
                      tryCompare(box.popup, "opened", true)
                      return () => box !== null && box.popup.visible
                  } },
                { tag: "shortcut capture", package: "FenwelPackage", model: "FW32U6", tile: "VxShortcutsWidget.qml",
                  level: () => {
                      tile("VxShortcutsWidget.qml").setActive(true)
                      fixture.drain()
                      mouseClick(findChild(findChild(content.pagePanel.contentItem, "action_13"), "keyButton"))
                      verify(monitor.shortcuts.modifyShortcuts, "no capture")
                      // The window's key listener sees Escape before the page does.
                      fixture.platform.pressKey(Qt.NoModifier, Qt.Key_Escape)
                      return () => monitor.shortcuts.modifyShortcuts
                  } },
                { tag: "About Dastrel", package: "OstraPackage", model: "OS27U2", tile: "VxLumetraPlusWidget.qml",
                  level: () => {
                      const button = visibleNamed(content.pagePanel.contentItem, "helpButton")
                      verify(button, "no help button")
                      mouseClick(button)
                      const window = ancestorWith(button, "hintWindow").hintWindow
                      verify(window)
                      tryVerify(() => window.activeFocusItem !== null, 2000, "the help window does not have the keyboard")
                      return () => ancestorWith(button, "hintWindow").hintWindow !== null
                                   && ancestorWith(button, "hintWindow").hintWindow.visible
                  } },
                { tag: "display system settings hints", package: "OstraPackage", model: "OS27U2", section: 0,
                  level: () => {
                      const button = findChild(content.settingsPanel.contentItem, "infoButton")
                      mouseClick(button)
                      const loader = findHeld(content.settingsPanel.section, "hintLoader")
                      verify(loader.isOpened)
                      tryVerify(() => loader.item.activeFocusItem !== null, 2000, "the hints window does not have the keyboard")
                      return () => loader.isOpened
                  } },
            ]
        }
        function test_escapeClosesOneLevelAtATime(data) {
            skipUnbuilt([data.package])
            fixture.settings.setEnv("using.shortcuts", true)
            showMonitor(data.package, data.model, data.tile ? [data.tile] : ["VxBrightnessWidget.qml"])
            let panel
            if (data.tile) {
                tile(data.tile).openPage()
                panel = openedPanel("pagePanel")
            } else {
                content.builtSettingsPanel().showSection(data.section)
                panel = openedPanel("settingsPanel")
            }
            const levelOpen = data.level()
            keyClick(Qt.Key_Escape)
            tryVerify(() => !levelOpen(), 2000, "Escape left the inner level open")
            wait(100)
            verify(panel.opened, "Escape closed the panel around it")
            tryVerify(() => scene.Window.window.activeFocusItem !== null, 2000, "the main window does not get the keyboard back")
            keyClick(Qt.Key_Escape)
            tryVerify(() => !panel.visible, 2000, "a second Escape did not close the panel")
        }

        // ---- the keyboard around dialogs and editors

        function focusText() {
            const focused = scene.Window.window.activeFocusItem
            return focused ? describe(focused) : "nothing"
        }
        /**
         * The keyboard works in `panel` again: Tab moves it to another item of the panel, and
         * Escape then closes the panel, the next level.
         */
        function verifyPanelTakesKeys(panel, what) {
            const window = scene.Window.window
            tryVerify(() => window.active, 2000, what + ": the main window did not get the keyboard back")
            const before = window.activeFocusItem
            keyClick(Qt.Key_Tab)
            const after = window.activeFocusItem
            verify(after !== before && inPanel(after, panel) && after.visible,
                   what + ": Tab went from " + (before ? describe(before) : "nothing") + " to " + focusText())
            keyClick(Qt.Key_Escape)
            tryVerify(() => !panel.visible, 2000, what + ": Escape did not close the panel")
        }
        /** The panel `data` names: its tile's page, or its settings section. */
        function openPanelOf(data) {
            if (data.tile) {
                tile(data.tile).openPage()
                return openedPanel("pagePanel")
            }
            content.builtSettingsPanel().showSection(data.section)
            return openedPanel("settingsPanel")
        }

        /**
         * Fenwel's "Switch to HDMI 2" captured from the keyboard as Super+Shift+2, which "Switch to
         * HDMI 1" holds: the warning that says so, once the user has read it a while.
         */
        function captureTakenCombination(panel) {
            tile("VxShortcutsWidget.qml").setActive(true)
            fixture.drain()
            const keyButton = findChild(findChild(panel.contentItem, "action_4"), "keyButton")
            keyButton.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Return)
            verify(monitor.shortcuts.modifyShortcuts, "Return on the key box starts no capture")
            // The keys reach the window and the system's key listener; the warning takes the
            // keyboard before they are released.
            const keys = Qt.MetaModifier | Qt.ShiftModifier
            keyPress(Qt.Key_2, keys)
            fixture.platform.pressKey(keys, Qt.Key_2)
            const loader = findChild(panel.contentItem, "repeatWarning")
            verify(loader.isOpened, "the taken combination shows no warning")
            tryVerify(() => loader.item.active, 2000, "the warning does not have the keyboard")
            keyRelease(Qt.Key_2, keys)
            fixture.clock.advance(2000)
            return { window: loader.item, isOpen: () => loader.isOpened, opener: keyButton }
        }
        /** The window the button `name` of `panel` opens by the keyboard; `windowOf(button)` finds it. */
        function openByKeyboard(panel, name, windowOf) {
            const button = visibleNamed(panel.contentItem, name)
            verify(button, "no " + name)
            button.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            const window = windowOf(button)
            verify(window && window.visible, name + " opened no window")
            tryVerify(() => window.active, 2000, "the window of " + name + " does not have the keyboard")
            return { window: window, isOpen: () => windowOf(button) !== null && windowOf(button).visible, opener: button }
        }
        /** A notice of the window, shown while the keyboard is at the panel's first control. */
        function showNotice(panel, show, noticeOf) {
            const first = panel.keyboardStops().find(stop => stop.visible)
            first.forceActiveFocus(Qt.TabFocusReason)
            show()
            tryVerify(() => noticeOf() !== null && noticeOf().opened, 2000, "no notice")
            const notice = noticeOf()
            tryVerify(() => notice.activeFocus || liesIn(scene.Window.window.activeFocusItem, notice.contentItem), 1000,
                      "the notice does not have the keyboard")
            return { window: notice, isOpen: () => noticeOf() !== null && noticeOf().visible, opener: first }
        }
        function test_everyDialogGivesTheKeyboardBack_data() {
            const shortcuts = { package: "FenwelPackage", model: "FW32U6", tile: "VxShortcutsWidget.qml" }
            const escape = () => keyClick(Qt.Key_Escape)
            const press = key => () => keyClick(key)
            const clickOn = text => dialog => mouseClick(buttonWithText(dialog.window.contentItem, text))
            const resetQuestion = panel => openByKeyboard(panel, "resetButton",
                                                          () => findChild(panel.contentItem, "resetConfirmation").item)
            const rows = [
                { tag: "taken combination, Escape", open: captureTakenCombination, close: escape },
                { tag: "taken combination, Return", open: captureTakenCombination, close: press(Qt.Key_Return) },
                { tag: "taken combination, Space", open: captureTakenCombination, close: press(Qt.Key_Space) },
                { tag: "taken combination, a click on OK", open: captureTakenCombination, close: clickOn("OK") },
                { tag: "Reset All Shortcuts, Escape", open: resetQuestion, close: escape },
                { tag: "Reset All Shortcuts, Return", open: resetQuestion, close: press(Qt.Key_Return) },
            ].map(row => Object.assign(row, shortcuts))
            return rows.concat([
                { tag: "About Dastrel, Escape", package: "OstraPackage", model: "OS27U2", tile: "VxLumetraPlusWidget.qml",
                  open: panel => openByKeyboard(panel, "helpButton", button => ancestorWith(button, "hintWindow").hintWindow),
                  close: escape },
                { tag: "display system settings hints, Escape", package: "OstraPackage", model: "OS27Q1", section: 0,
                  open: panel => openByKeyboard(panel, "infoButton",
                                                () => findHeld(content.settingsPanel.section, "hintLoader").item),
                  close: escape },
                { tag: "application chooser, Escape", package: "OstraPackage", model: "OS27Q1", section: 1,
                  open: panel => openByKeyboard(panel, "addButton",
                                                () => findHeld(content.settingsPanel.section, "appPicker").item),
                  close: escape },
                { tag: "system settings notice, Escape", package: "OstraPackage", model: "OS27Q1", section: 1,
                  open: panel => showNotice(panel, () => host.openedSystemSettings = "Display",
                                            () => findHeld(content, "systemSettingsNotice")),
                  close: escape },
                { tag: "web page notice, Escape", package: "OstraPackage", model: "OS27Q1", section: 1,
                  open: panel => showNotice(panel, () => {
                      fixture.host.setBrowserAnswers(false)
                      VxContext.openExternalUrl("https://www.example.org/")
                  }, () => content.refusedOpenNotice),
                  close: escape },
            ])
        }
        // A dialog, help window or notice a page or section opens gives the keyboard back to what
        // opened it, however it is closed: Tab then moves inside the panel and Escape closes it.
        function test_everyDialogGivesTheKeyboardBack(data) {
            skipUnbuilt([data.package])
            fixture.settings.setEnv("using.shortcuts", true)
            showMonitor(data.package, data.model, [data.tile || "VxBrightnessWidget.qml"])
            const panel = openPanelOf(data)
            const dialog = data.open(panel)
            data.close(dialog)
            tryVerify(() => !dialog.isOpen(), 2000, "the dialog stays open")
            const window = scene.Window.window
            tryVerify(() => window.active, 2000, "the main window did not get the keyboard back")
            tryVerify(() => window.activeFocusItem === dialog.opener, 1000,
                      "the keyboard went to " + focusText() + ", not to " + describe(dialog.opener))
            verifyPanelTakesKeys(panel, data.tag)
        }

        /** The desktop rectangle of `item`. */
        function globalRect(item) {
            const at = item.mapToGlobal(0, 0)
            return Qt.rect(at.x, at.y, item.width, item.height)
        }
        function rectText(r) {
            return Math.round(r.x) + "," + Math.round(r.y) + " " + Math.round(r.width) + "x" + Math.round(r.height)
        }
        /** What of `root` a clipping item around it does not cut, that lies outside `bounds` (in `root`'s coordinates). */
        function itemsOutside(root, bounds) {
            const outside = []
            const walk = item => {
                if (!item.visible || item.opacity === 0 || !(item.width > 0 && item.height > 0))
                    return
                const r = item.mapToItem(root, 0, 0, item.width, item.height)
                if (r.x < bounds.x - 1 || r.y < bounds.y - 1 || r.x + r.width > bounds.x + bounds.width + 1
                        || r.y + r.height > bounds.y + bounds.height + 1)
                    outside.push(placeOf(item) + " at " + rectText(r))
                // What a clipping item (a list, a scrolling view) holds beyond its sides is its to show.
                if (item.clip)
                    return
                for (let i = 0; i < item.children.length; ++i)
                    walk(item.children[i])
            }
            walk(root)
            return outside
        }
        /**
         * `dialog` (a window, or a notice in the main window) once its size has settled: it lies
         * inside `area` (the panel that asked it, or the window's controls), centred over it when it
         * centres, and shows all it holds.
         */
        function verifyLiesWhole(dialog, area, centres) {
            const isWindow = dialog.contentItem && dialog.contentItem.parent === null
            // A text wraps once its window shows: the size settles a frame later.
            if (isWindow)
                tryVerify(() => dialog.active, 2000, "the dialog does not have the keyboard")
            wait(0)
            const shown = isWindow ? Qt.rect(dialog.x, dialog.y, dialog.width, dialog.height) : globalRect(dialog.contentItem.parent)
            const room = globalRect(area)
            const what = "it lies at " + rectText(shown) + ", in " + rectText(room)
            verify(shown.x >= room.x - 1 && shown.y >= room.y - 1 && shown.x + shown.width <= room.x + room.width + 1
                   && shown.y + shown.height <= room.y + room.height + 1, what)
            if (centres) {
                verify(Math.abs(shown.x + shown.width / 2 - (room.x + room.width / 2)) <= 2
                       && Math.abs(shown.y + shown.height / 2 - (room.y + room.height / 2)) <= 2, what + ", not centred")
            }
            const root = isWindow ? dialog.contentItem : dialog.contentItem.parent
            compare(itemsOutside(root, Qt.rect(0, 0, root.width, root.height)), [], "cut off")
        }

        /** The window `name` (a VxPopupLoader's objectName) under `item` opened, once open. */
        function loadedWindow(item, name) {
            const loader = findHeld(item, name)
            verify(loader, "no " + name)
            tryVerify(() => loader.isOpened, 2000, name + " did not open")
            return loader.item
        }
        /** The Scenario page's Auto Scenario switch clicked while the assistant was never set up. */
        function openExplanationFromThePage() {
            const panel = openScenarioPage()
            mouseClick(pageItem("assistantSwitch"))
            return loadedWindow(tile("VxScenarioWidget.qml"), "assistantExplanation")
        }
        /** The browser choice, after the explanation the assistant's first turn-on shows. */
        function browserChoiceAfter(explanation, owner) {
            tryVerify(() => explanation.activeFocusItem !== null, 2000, "the description does not have the keyboard")
            keyClick(Qt.Key_Return) // its Close
            return loadedWindow(owner, "assistantBrowserChoice")
        }
        /**
         * Every dialog, notice and question a page, section or tile asks, opened as a person
         * opens it: `open(panel)` returns it; `panel` names where it is asked (a tile's page,
         * a section), without one the window's tiles ask it. A dialog that centres (`centres`)
         * does so over the panel, else over the window.
         */
        function dialogRows() {
            const shortcuts = { package: "FenwelPackage", model: "FW32U6", tile: "VxShortcutsWidget.qml", centres: true }
            const rows = [
                Object.assign({ tag: "taken combination", open: panel => captureTakenCombination(panel).window }, shortcuts),
                Object.assign({ tag: "Reset All Shortcuts",
                                open: panel => openByKeyboard(panel, "resetButton",
                                                              () => findChild(panel.contentItem, "resetConfirmation").item).window },
                              shortcuts),
                { tag: "application chooser", package: "OstraPackage", model: "OS27Q1", section: 1, centres: true,
                  open: panel => openByKeyboard(panel, "addButton",
                                                () => findHeld(content.settingsPanel.section, "appPicker").item).window },
                { tag: "system settings notice", package: "OstraPackage", model: "OS27Q1", section: 1,
                  open: panel => showNotice(panel, () => host.openedSystemSettings = "Display",
                                            () => findHeld(content, "systemSettingsNotice")).window },
                { tag: "web page notice", package: "OstraPackage", model: "OS27Q1", section: 1,
                  open: panel => showNotice(panel, () => {
                      fixture.host.setBrowserAnswers(false)
                      VxContext.openExternalUrl("https://www.example.org/")
                  }, () => content.refusedOpenNotice).window },
                { tag: "smart KVM asks for PBP", package: "OstraPackage", model: "OS27Q1", tile: "VxSmartKvmWidget.qml",
                  centres: true,
                  open: panel => {
                      mouseClick(findChild(panel.contentItem, "kvmSwitch"))
                      return loadedWindow(tile("VxSmartKvmWidget.qml"), "pbpPrompt")
                  } },
                { tag: "low blue light hours out of range", package: "OstraPackage", model: "OS27Q1",
                  tile: "VxLowBlueLightWidget.qml", centres: true,
                  open: panel => {
                      monitor.lowBlueLight.circadianState = true
                      monitor.lowBlueLight.weather.circadianMode = 1 // the user's own hours
                      fixture.drain()
                      findChild(panel.contentItem, "sunsetButton").hour = 10
                      const apply = findChild(panel.contentItem, "applyButton")
                      mouseClick(apply)
                      return ancestorWith(apply, "outOfRangeWindow").outOfRangeWindow
                  } },
                { tag: "controller's application chooser", package: "FenwelPackage", model: "FW32U6",
                  tiles: ["VxTolvaneWidget.qml"], centres: true,
                  open: () => {
                      const loader = findHeld(controllerPage(), "appPicker")
                      loader.openFor({ keyNumber: 1, box: null })
                      return loadedWindow(controllerPage(), "appPicker")
                  }, panelOf: () => openControllerEntry("shortcutEntry") },
            ]
            if (fixture.packages.indexOf("ZimbaPackage") >= 0) {
                const zimba = { package: "ZimbaPackage", model: fixture.models("ZimbaPackage")[0], tiles: scenarioTiles() }
                // Its Add reached by Tab, which scrolls it into view in a small window, and pressed.
                const listEditor = () => {
                    const page = openListEditor()
                    findChild(page, "addButton").forceActiveFocus(Qt.TabFocusReason)
                    keyClick(Qt.Key_Space)
                    return page
                }
                rows.push(...[
                    { tag: "Auto Scenario description from the tile", onTile: true, centres: true,
                      open: () => {
                          tile("VxAutoScenarioWidget.qml").clicked()
                          return loadedWindow(tile("VxAutoScenarioWidget.qml"), "assistantExplanation")
                      } },
                    { tag: "browser choice from the tile", onTile: true, centres: true,
                      open: () => {
                          tile("VxAutoScenarioWidget.qml").clicked()
                          return browserChoiceAfter(loadedWindow(tile("VxAutoScenarioWidget.qml"), "assistantExplanation"),
                                                    tile("VxAutoScenarioWidget.qml"))
                      } },
                    { tag: "Auto Scenario description from the Scenario page", centres: true,
                      panelOf: () => content.builtPagePanel(), open: () => openExplanationFromThePage() },
                    { tag: "browser choice from the Scenario page", centres: true,
                      panelOf: () => content.builtPagePanel(),
                      open: () => browserChoiceAfter(openExplanationFromThePage(), tile("VxScenarioWidget.qml")) },
                    { tag: "Auto Scenario beside Application Color Mode", onTile: true, centres: true,
                      open: () => {
                          monitor.applicationMode.state = true
                          fixture.drain()
                          tile("VxAutoScenarioWidget.qml").clicked()
                          return loadedWindow(tile("VxAutoScenarioWidget.qml"), "conflictWarning")
                      } },
                    { tag: "scenario list's Add", centres: true, panelOf: () => content.builtPagePanel(),
                      open: () => loadedWindow(listEditor(), "addWindow") },
                    { tag: "scenario list's application chooser", centres: true, panelOf: () => content.builtPagePanel(),
                      open: () => openChooser().item },
                    { tag: "scenario list's bookmarks", centres: true, panelOf: () => content.builtPagePanel(),
                      open: () => {
                          // A permitted browser lacks a default page of each scenario: they can be added.
                          const chrome = "com.google.Chrome"
                          fixture.apps.install(chrome, "Chrome", "file:///Applications/Google Chrome.app")
                          monitor.scenario.assistantPermittedBrowsers = [chrome]
                          monitor.scenario.assistantAcknowledged = true
                          monitor.scenario.assistantState = true
                          fixture.drain()
                          const maps = JSON.parse(JSON.stringify(monitor.scenario.assistantBrowserMaps))
                          for (const scenario of [1, 2, 3])
                              delete maps[chrome][Object.keys(maps[chrome]).find(name => maps[chrome][name].scenario === scenario)]
                          monitor.scenario.assistantBrowserMaps = maps
                          fixture.drain()
                          const page = listEditor()
                          const add = loadedWindow(page, "addWindow")
                          tryVerify(() => add.active, 2000, "the Add window does not have the keyboard")
                          mouseClick(findChild(add.contentItem, "addBookmarkButton"))
                          return loadedWindow(page, "bookmarkWindow")
                      } },
                    { tag: "scenario list's application listed twice", centres: true, panelOf: () => content.builtPagePanel(),
                      open: () => {
                          openChooser()
                          verify(fixture.apps.answerChooser("file:///Applications/Editor.app"))
                          // The same application again, as an answer of the system's own chooser would bring it.
                          const page = pageItem("autoScenarioEditPage")
                          page.addApplication("file:///Applications/Editor.app")
                          return loadedWindow(page, "appRepeated")
                      } },
                    { tag: "focus timer's end of the run", onTile: true, centres: true,
                      open: () => openRunCompletePopup().item },
                    { tag: "focus timer's end of focus time", onTile: true, centres: true, open: openBreakPopup },
                ].map(row => Object.assign(row, zimba)))
            }
            return rows
        }
        /** The panel `data`'s dialog is asked from, opened; null for the window's tiles. */
        function panelOfDialog(data) {
            if (data.onTile)
                return null
            if (data.panelOf)
                return data.panelOf()
            return openPanelOf(data)
        }
        function test_dialogLiesInsideWhereItIsAsked_data() {
            const rows = []
            for (const row of dialogRows()) {
                // The window's controls fill the test's window, whose own size stays: a dialog the
                // tiles ask centres over that window.
                const sizes = row.onTile ? [Qt.size(scene.width, scene.height)] : [Qt.size(scene.width, scene.height), Qt.size(800, 600)]
                for (const size of sizes)
                    rows.push(Object.assign({}, row, { tag: row.tag + ", " + size.width + "x" + size.height,
                                                       width: size.width, height: size.height }))
            }
            return rows
        }
        // A dialog that a page or section asks opens over that panel, one a tile asks over the
        // window, inside it once its size has settled, and shows all it holds, in the window's
        // full size and its smallest.
        function test_dialogLiesInsideWhereItIsAsked(data) {
            skipUnbuilt([data.package])
            if (!fixture.displays.setScreens([Qt.rect(0, 0, 1920, 1080)]))
                skip("the screens cannot be set")
            fixture.settings.setEnv("using.shortcuts", true)
            fixture.apps.install("com.maker.Editor", "Editor", "file:///Applications/Editor.app")
            showMonitor(data.package, data.model, data.tiles || [data.tile || "VxBrightnessWidget.qml"])
            content.width = data.width
            content.height = data.height
            const panel = panelOfDialog(data)
            const dialog = data.open(panel)
            verify(dialog && dialog.visible, "no dialog")
            verifyLiesWhole(dialog, panel ? panel.contentItem.parent : content, data.centres === true)
            keyClick(Qt.Key_Escape)
        }

        function test_everyControlOfADialogIsATabStop_data() {
            return dialogRows()
        }
        // Tab reaches whatever the mouse operates in every dialog, question and notice; a click
        // anywhere on a dialog that closes it is Escape's to do.
        function test_everyControlOfADialogIsATabStop(data) {
            skipUnbuilt([data.package])
            fixture.settings.setEnv("using.shortcuts", true)
            fixture.apps.install("com.maker.Editor", "Editor", "file:///Applications/Editor.app")
            showMonitor(data.package, data.model, data.tiles || [data.tile || "VxBrightnessWidget.qml"])
            const dialog = data.open(panelOfDialog(data))
            verify(dialog && dialog.visible, "no dialog")
            const isWindow = dialog.contentItem && dialog.contentItem.parent === null
            const root = isWindow ? dialog.contentItem : dialog.contentItem.parent
            const window = isWindow ? dialog : scene.Window.window
            tryVerify(() => window.activeFocusItem !== null && liesIn(window.activeFocusItem, root), 2000,
                      "the dialog does not have the keyboard")
            const operable = mouseOperableIn(root).filter(found => !(found.stop === root || found.input.width >= root.width
                                                                                          && found.input.height >= root.height))
            verify(operable.length > 0, "nothing to operate")
            const reached = tabRound(window, Math.min(focusChainLength(root), 50) + 2)
            compare(operable.filter(found => reached.indexOf(found.stop) < 0).map(found => placeOf(found.input)), [])
            keyClick(Qt.Key_Escape)
            tryVerify(() => !dialog.visible, 2000, "Escape does not close it")
        }

        /** The settings sections each package lists in its Settings panel: [{tag, package, model, typeName}]. */
        function listedSectionRows() {
            const models = { OstraPackage: "OS27Q1", FenwelPackage: "FW32U6", LudraPackage: "LD27U3", ZimbaPackage: "ZB27Q2" }
            const rows = []
            for (const packageName of fixture.packages) {
                const sections = fixture.qmlFiles(packageName).map(url => String(url))
                    .filter(url => /\/Settings\/Advanced\/Section\w+\.qml$/.test(url))
                    .map(url => url.split("/").pop().replace(".qml", ""))
                    // The display system settings have a header button of their own.
                    .filter(typeName => typeName !== "SectionOsdSetting")
                for (const typeName of sections)
                    rows.push({ tag: packageName + " settings " + typeName, package: packageName,
                                model: models[packageName], typeName: typeName })
            }
            return rows
        }
        /** The Settings panel opened by a click, then its section `typeName` by a click on its button. */
        function openSectionFromTheList(typeName) {
            mouseClick(findChild(content, "settingsButton"))
            const panel = openedPanel("settingsPanel")
            const button = findChild(panel.contentItem, "sectionButton:" + typeName)
            verify(button && button.visible, "the Settings panel offers no " + typeName)
            mouseClick(button)
            return panel
        }
        /** The controller's home page on the settings panel; null while it shows none. */
        function controllerPage() {
            return content.settingsPanel ? findChild(content.settingsPanel.contentItem, "controlPage").item : null
        }
        /** The controller's page opened by a click on the Tolvane tile, then its entry `name` by a click. */
        function openControllerEntry(name) {
            clickTile("VxTolvaneWidget.qml")
            const panel = openedPanel("settingsPanel")
            const entry = findChild(controllerPage(), "entry:" + name)
            verify(entry && entry.visible && entry.enabled, "the controller's page offers no " + name)
            mouseClick(entry)
            return panel
        }
        function openScenarioPage() {
            tile("VxScenarioWidget.qml").clicked()
            return openedPanel("pagePanel")
        }
        /**
         * Every editor a page or section shows in place of itself, each as a person opens it:
         * `open()` returns the panel, `editor()` is the editor while it shows, `origin()` tells that
         * the page or section it came from shows again.
         */
        function editorRows() {
            const rows = []
            const scenarioPageShown = () => pageItem("scenarioPage") !== null
            if (fixture.packages.indexOf("ZimbaPackage") >= 0) {
                const zimba = { package: "ZimbaPackage", model: fixture.models("ZimbaPackage")[0], tiles: scenarioTiles() }
                rows.push(Object.assign({
                    tag: "Zimba schedule editor, new schedule",
                    open: () => {
                        const panel = openScenarioPage()
                        mouseClick(pageItem("addScheduleButton"))
                        return panel
                    },
                    editor: () => pageItem("scheduleEditor"), origin: scenarioPageShown,
                    scenarioChoice: "editorScenario" }, zimba))
                rows.push(Object.assign({
                    tag: "Zimba schedule editor, a schedule",
                    open: () => {
                        mouseClick(findChild(openScheduleEditor(), "saveButton"))
                        fixture.drain()
                        mouseClick(pageItem("scheduleRow"))
                        return content.pagePanel
                    },
                    editor: () => pageItem("scheduleEditor"), origin: scenarioPageShown }, zimba))
                rows.push(Object.assign({
                    tag: "Zimba scenario list from the Scenario page",
                    open: () => {
                        openListEditorFromTheScenarioPage()
                        return content.pagePanel
                    },
                    editor: () => pageItem("autoScenarioEditPage"), origin: scenarioPageShown,
                    scenarioChoice: "pageScenario" }, zimba))
            }
            for (const row of listedSectionRows()) {
                const id = () => content.sectionTypeNames.indexOf(row.typeName)
                rows.push(Object.assign(row, {
                    tiles: ["VxBrightnessWidget.qml"],
                    open: () => openSectionFromTheList(row.typeName),
                    editor: () => content.settingsPanel.sectionId === id() ? content.settingsPanel.section : null,
                    origin: () => content.settingsPanel.showsInnerPages }))
            }
            const controllerModels = { FenwelPackage: "FW32U6", LudraPackage: "LD27U3" }
            for (const packageName of fixture.packages) {
                const home = fixture.qmlFiles(packageName).map(url => String(url))
                    .find(url => url.endsWith("/Settings/ControlSetting/HomePageGen3.qml"))
                if (!home)
                    continue
                verify(controllerModels[packageName] !== undefined, "no controller model chosen for " + packageName)
                for (const entry of ["shortcutEntry", "loopingEntry", "dialEntry", "channelEntry"]) {
                    rows.push({
                        tag: packageName + " Tolvane " + entry, package: packageName, model: controllerModels[packageName],
                        tiles: ["VxTolvaneWidget.qml"], open: () => openControllerEntry(entry),
                        editor: () => controllerPage() ? controllerPage().currentInnerPage : null,
                        origin: () => controllerPage() !== null && controllerPage().currentIndex === -1 })
                }
            }
            return rows
        }
        /** `data`'s editor, opened as a person opens it; returns the panel it shows in. */
        function openEditor(data) {
            showMonitor(data.package, data.model, data.tiles)
            const panel = data.open()
            tryVerify(() => data.editor() !== null, 2000, "the editor did not open")
            tryCompare(panel, "opened", true)
            return panel
        }

        function test_escapeLeavesAnEditorForWhereItCameFrom_data() {
            return editorRows()
        }
        // Escape in an editor shown in a page's or section's place goes back to that page or
        // section, with the keyboard in the panel; the next Escape closes the panel.
        function test_escapeLeavesAnEditorForWhereItCameFrom(data) {
            const panel = openEditor(data)
            keyClick(Qt.Key_Escape)
            tryVerify(() => data.editor() === null, 2000, "Escape did not leave the editor")
            verify(panel.opened, "Escape closed the panel")
            verify(data.origin(), "Escape did not go back to where the editor came from")
            verify(inPanel(scene.Window.window.activeFocusItem, panel), "the keyboard went to " + focusText())
            verifyPanelTakesKeys(panel, data.tag)
        }

        /**
         * What the mouse operates inside `root` as it shows, each as { input, stop }: a control
         * (button, switch, slider, drop-down) is its own keyboard stop; a click area or tap
         * handler makes the item it lies in clickable, so that item is; a link and a text box
         * are their own. Scroll bars only move the view: Tab scrolls it instead.
         */
        function mouseOperableIn(root) {
            const found = []
            const walk = item => {
                if (!item.visible || !item.enabled || item.opacity === 0 || !(item.width > 0 && item.height > 0))
                    return
                const control = item.focusPolicy !== undefined && item.pressed !== undefined && !(item instanceof T.ScrollBar)
                const clickArea = "pressAndHoldInterval" in item && (item.acceptedButtons & Qt.LeftButton)
                const link = "hoveredLink" in item && item.textFormat !== Text.PlainText && /<a\s/i.test(item.text)
                const textBox = "cursorPosition" in item && item.activeFocusOnPress === true && item.readOnly === false
                if (control || link || textBox)
                    found.push({ input: item, stop: item })
                else if (clickArea)
                    found.push({ input: item, stop: item.parent })
                for (const held of Array.from(item.data)) {
                    if (held instanceof TapHandler && held.enabled)
                        found.push({ input: held, stop: item })
                }
                for (let i = 0; i < item.children.length; ++i)
                    walk(item.children[i])
            }
            walk(root)
            return found
        }
        /** The items Tab reaches in `window` (which has the keyboard) in `presses` presses. */
        function tabRound(window, presses) {
            // The keys go to the window that has the keyboard.
            if (!window.active) {
                window.requestActivate()
                tryVerify(() => window.active, 2000, "the window does not get the keyboard")
            }
            const reached = []
            for (let i = 0; i < presses; ++i) {
                keyClick(Qt.Key_Tab)
                const focused = window.activeFocusItem
                if (focused && reached.indexOf(focused) < 0)
                    reached.push(focused)
            }
            return reached
        }
        /** How many items of `root`'s window Tab goes through before it comes back. */
        function focusChainLength(root) {
            let length = 0
            for (let at = root.nextItemInFocusChain(true); at && at !== root && length < 1000;
                 at = at.nextItemInFocusChain(true))
                ++length
            return length
        }
        /** Where `item` lies, by the names of the items around it, for a failure message. */
        function placeOf(item) {
            const names = []
            for (let at = item; at && names.length < 5; at = at.parent)
                names.push(at.objectName || String(at).replace(/\(.*$/, "").replace(/_QML(TYPE)?_\d+$/, ""))
            return names.join(" in ") + (item.text ? " \"" + item.text.replace(/<[^>]*>/g, "") + "\"" : "")
        }
        /** What the mouse operates in `root` and Tab never reached: a list of texts. */
        function unreachedIn(root, reached) {
            return mouseOperableIn(root).filter(found => reached.indexOf(found.stop) < 0).map(found => placeOf(found.input))
        }
        function test_everyControlOfAnEditorIsATabStop_data() {
            return editorRows()
        }
        // Tab reaches every control of every editor.
        function test_everyControlOfAnEditorIsATabStop(data) {
            const panel = openEditor(data)
            const editor = data.editor()
            verify(mouseOperableIn(editor).length > 1, "the editor shows no controls")
            compare(unreachedIn(editor, tabRound(scene.Window.window, settledStops(panel).length + 2)), [])
        }

        /**
         * The items the mouse operates on the page or section `panel` shows, which Tab does not
         * reach there: "what: where".
         */
        function unreachedInPanel(panel, what) {
            tryCompare(panel, "opened", true)
            // What the panel showed before went with the keyboard in it.
            if (!inPanel(scene.Window.window.activeFocusItem, panel))
                panel.takeKeyboard()
            return unreachedIn(panel.contentItem, tabRound(scene.Window.window, settledStops(panel).length + 2))
                .map(text => what + ": " + text)
        }
        /** Lays out the lists under `item` now, as the next frame would. */
        function layOutLists(item) {
            if (typeof item.forceLayout === "function")
                item.forceLayout()
            for (let i = 0; i < item.children.length; ++i)
                layOutLists(item.children[i])
        }
        /**
         * The keyboard stops of `panel` once what it shows has settled: what it showed before
         * is gone, and a list as tall as its rows has made them all (it grows a row at a time).
         */
        function settledStops(panel) {
            let stops = []
            for (let i = 0; i < 50; ++i) {
                wait(0)
                layOutLists(panel.contentItem)
                const now = panel.keyboardStops()
                if (i > 0 && now.length === stops.length)
                    return now
                stops = now
            }
            return stops
        }
        function test_everyControlTheMouseOperatesIsATabStop_data() {
            const rows = []
            for (const packageName of fixture.packages) {
                for (const model of fixture.models(packageName))
                    rows.push({ tag: packageName + " " + model, package: packageName, model: model })
            }
            return rows
        }
        // On every monitor model, whatever the mouse operates in the window (a tile, a page,
        // a settings section or the settings' entries) is reached by Tab: a control itself, a
        // click area the item it makes clickable, which Space and Return then press.
        function test_everyControlTheMouseOperatesIsATabStop(data) {
            fixture.settings.setEnv("using.shortcuts", true)
            const widgets = allWidgetFiles(data.package)
            showMonitor(data.package, data.model, widgets)
            const faults = unreachedIn(content, tabRound(scene.Window.window, focusChainLength(content) + 2)).map(text => "window: " + text)
            // Each page shows in place of the one before, as a page's own links show another.
            for (const file of widgets) {
                const widget = tile(file)
                for (const page of [widget.page, widget.subPage].filter(page => page)) {
                    content.showPage(widget, page)
                    faults.push(...unreachedInPanel(content.pagePanel, file + (page === widget.subPage ? " (sub-page)" : "")))
                }
            }
            if (content.pagePanel.visible)
                closePanel(content.pagePanel)
            const settings = content.builtSettingsPanel()
            settings.showInnerPages()
            faults.push(...unreachedInPanel(settings, "settings"))
            for (let section = 0; section < content.sectionTypeNames.length; ++section) {
                if (!content.hasSection(content.currentMonitor, section))
                    continue
                settings.showSection(section)
                faults.push(...unreachedInPanel(settings, content.sectionTypeNames[section]))
            }
            settings.showControlSetting()
            if (controllerPage() !== null)
                faults.push(...unreachedInPanel(settings, "controller"))
            compare(faults, [])
        }

        /** The page of `file`'s tile, opened; `name` on it. */
        function onPageOf(file, name) {
            return () => {
                tile(file).openPage()
                openedPanel("pagePanel")
                return pageItem(name)
            }
        }
        /** How often the question of a row was confirmed. */
        property int confirmations: 0
        function test_returnAndSpaceOperateWhatTabReaches_data() {
            const brightness = "VxBrightnessWidget.qml"
            const rows = [
                { tag: "Hue ›", package: "FenwelPackage", model: "FW32U6", tiles: [brightness],
                  target: onPageOf(brightness, "hueHeader"), state: () => tile(brightness).hueExpanded },
                { tag: "Saturation ›", package: "FenwelPackage", model: "FW32U6", tiles: [brightness],
                  target: onPageOf(brightness, "saturationHeader"), state: () => tile(brightness).saturationExpanded },
                { tag: "colour sync on the page", package: "OstraPackage", model: "OS27Q1", tiles: [brightness],
                  target: onPageOf(brightness, "appleColorSyncSwitch"), state: () => monitor.telcora.appleColorSync.state },
                { tag: "colour sync on the tile", package: "OstraPackage", model: "OS27Q1", tiles: [brightness],
                  target: () => findChild(tile(brightness), "appleColorSyncSwitch"), state: () => monitor.telcora.appleColorSync.state },
                { tag: "About Telcora", package: "OstraPackage", model: "OS27Q1", tiles: [brightness],
                  target: () => {
                      fixture.settings.setEnv("knowledge.telcora.api", "https://www.example.org/telcora")
                      content.showPage(tile(brightness), tile(brightness).subPage)
                      openedPanel("pagePanel")
                      return pageItem("aboutTelcoraLink")
                  }, state: () => fixture.host.openedUrls().join() },
                { tag: "Mirovel Setting", package: "OstraPackage", model: "OS27Q1", tiles: ["VxFocusSyncWidget.qml"],
                  target: onPageOf("VxFocusSyncWidget.qml", "focusSyncSettingsLink"),
                  state: () => content.settingsPanel.visible && content.settingsPanel.sectionId },
                { tag: "the brightness tile", package: "OstraPackage", model: "OS27Q1", tiles: [brightness],
                  target: () => tile(brightness), state: () => content.pagePanel.visible, opensPage: true },
                { tag: "Cancel of Reset All Shortcuts", package: "FenwelPackage", model: "FW32U6",
                  tiles: ["VxShortcutsWidget.qml"],
                  target: () => {
                      tile("VxShortcutsWidget.qml").openPage()
                      const panel = openedPanel("pagePanel")
                      const question = openByKeyboard(panel, "resetButton",
                                                      () => findChild(panel.contentItem, "resetConfirmation").item).window
                      confirmations = 0
                      question.confirmed.connect(() => ++confirmations)
                      return buttonWithText(question.contentItem, "Cancel")
                  }, state: () => findChild(content.pagePanel.contentItem, "resetConfirmation").isOpened,
                  // The question's default button does not take the key too.
                  untouched: () => confirmations },
            ]
            if (fixture.packages.indexOf("ZimbaPackage") >= 0) {
                rows.push({ tag: "the focus timer's start", package: "ZimbaPackage", model: fixture.models("ZimbaPackage")[0],
                            tiles: ["VxPomodoroTimerWidget.qml"],
                            target: () => {
                                const popup = openBreakPopup()
                                tryVerify(() => popup.active, 2000, "the popup does not have the keyboard")
                                return findChild(popup.contentItem, "startButton")
                            }, state: () => monitor.pomodoroTimer.state })
                for (const scenario of [1, 2, 3]) {
                    rows.push({ tag: "scenario " + scenario + " on the tile", package: "ZimbaPackage",
                                model: fixture.models("ZimbaPackage")[0], tiles: ["VxScenarioWidget.qml"],
                                target: () => {
                                    monitor.scenario.currentScenario = scenario % 3 + 1
                                    fixture.drain()
                                    return findChild(tile("VxScenarioWidget.qml"), "scenarioButton" + scenario)
                                }, state: () => monitor.scenario.currentScenario })
                }
            }
            const keyed = []
            for (const row of rows) {
                for (const key of [{ name: "Return", key: Qt.Key_Return }, { name: "Space", key: Qt.Key_Space }])
                    keyed.push(Object.assign({}, row, { tag: row.tag + ", " + key.name, key: key.key }))
            }
            return keyed
        }
        // What a click operates is reached by Tab and operated by Return and Space, and nothing
        // around it is: the block headers and links of the pages, the colour sync switch, a tile,
        // the scenario buttons, the focus timer's start, a question's Cancel.
        function test_returnAndSpaceOperateWhatTabReaches(data) {
            skipUnbuilt([data.package])
            showMonitor(data.package, data.model, data.tiles)
            const target = data.target()
            verify(target && target.visible, "nothing to reach")
            const before = data.state()
            // The key operates only what has the keyboard, nothing around it: no tile opens its page.
            const untouched = data.untouched || (() => data.opensPage || content.pagePanel.visible)
            const around = untouched()
            const window = target.Window.window
            for (let i = 0; i < 100 && window.activeFocusItem !== target; ++i)
                keyClick(Qt.Key_Tab)
            compare(window.activeFocusItem, target, "Tab never reaches it")
            keyClick(data.key)
            fixture.drain()
            tryVerify(() => data.state() !== before, 2000, "the key did nothing")
            compare(untouched(), around, "the key operated something else too")
        }

        function test_returnOpensEverySettingsSection_data() {
            return listedSectionRows()
        }
        // The Settings panel's buttons to its sections open them by Return, as by Space.
        function test_returnOpensEverySettingsSection(data) {
            showMonitor(data.package, data.model, ["VxBrightnessWidget.qml"])
            const settingsButton = findChild(content, "settingsButton")
            settingsButton.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Return)
            const panel = openedPanel("settingsPanel")
            const button = findChild(panel.contentItem, "sectionButton:" + data.typeName)
            const window = scene.Window.window
            for (let i = 0; i < panel.keyboardStops().length && window.activeFocusItem !== button; ++i)
                keyClick(Qt.Key_Tab)
            compare(window.activeFocusItem, button, "Tab never reaches the button of " + data.typeName)
            keyClick(Qt.Key_Return)
            compare(panel.sectionId, content.sectionTypeNames.indexOf(data.typeName))
        }

        function test_editorsScenarioIsChosenByTheKeyboard_data() {
            const rows = editorRows().filter(row => row.scenarioChoice !== undefined)
            const keyed = []
            for (const row of rows) {
                for (const key of [{ name: "Space", key: Qt.Key_Space }, { name: "Return", key: Qt.Key_Return }])
                    keyed.push(Object.assign({}, row, { tag: row.tag + ", " + key.name, key: key.key }))
            }
            return keyed
        }
        // The scenario an editor's "Select Scenario" buttons choose is chosen by Tab and Space or Return too.
        function test_editorsScenarioIsChosenByTheKeyboard(data) {
            openEditor(data)
            const editor = data.editor()
            const window = scene.Window.window
            const other = editor.workingScenario % 3 + 1
            const button = findChild(editor, data.scenarioChoice + other)
            for (let i = 0; i < 40 && window.activeFocusItem !== button; ++i)
                keyClick(Qt.Key_Tab)
            compare(window.activeFocusItem, button, "Tab never reaches the button of scenario " + other)
            keyClick(data.key)
            compare(editor.workingScenario, other)
        }

        // A notice of the simulated system shows above an open panel, in the scheme's colours,
        // without a QML warning.
        function test_systemSettingsNoticeShowsWithoutWarnings_data() {
            return [ { tag: "light", scheme: VxContext.Light }, { tag: "dark", scheme: VxContext.Dark } ]
        }
        function test_systemSettingsNoticeShowsWithoutWarnings(data) {
            VxContext.colorScheme = data.scheme
            showMonitor("OstraPackage", "OS27Q1", ["VxBrightnessWidget.qml"])
            content.builtSettingsPanel().showInnerPages()
            openedPanel("settingsPanel")
            fixture.log.clear()
            host.openedSystemSettings = "Display"
            tryVerify(() => findHeld(content, "systemSettingsNotice") !== null)
            const notice = findHeld(content, "systemSettingsNotice")
            tryCompare(notice, "opened", true)
            compare(fixture.log.messages(), [])
            compare(notice.parent, T.Overlay.overlay)
            compare(notice.background.border.color, VxStyle.controlPalette.border)
            compare(notice.background.color, VxStyle.controlPalette.bgTertiary)
            keyClick(Qt.Key_Escape)
            compare(host.openedSystemSettings, "")
            wait(500) // longer than the panel takes to close
            verify(content.settingsPanel.visible, "Escape on the notice closed the panel too")
        }

        function test_systemSettingsNoticeSaysWhatWouldOpen_data() {
            return [
                { tag: "display", panel: "Display", text: "display settings" },
                { tag: "sound", panel: "Sound", text: "sound settings" },
                { tag: "full disk access", panel: "FullDiskAccess", text: "Full Disk Access" },
            ]
        }
        // The simulated system opens none of its settings: the window says which would have opened,
        // until the notice is closed.
        function test_systemSettingsNoticeSaysWhatWouldOpen(data) {
            showMonitor("OstraPackage", "OS27Q1", ["VxBrightnessWidget.qml"])
            compare(findHeld(content, "systemSettingsNotice"), null)

            host.openedSystemSettings = data.panel
            tryVerify(() => findHeld(content, "systemSettingsNotice") !== null)
            const notice = findHeld(content, "systemSettingsNotice")
            tryCompare(notice, "opened", true)
            const text = findChild(notice.contentItem, "systemSettingsNoticeText")
            verify(text.text.indexOf(data.text) >= 0, text.text)
            verify(text.width > 0 && notice.y + notice.height <= content.height, "the notice lies outside the window")
            mouseClick(findChild(notice.contentItem, "systemSettingsNoticeClose"))
            compare(host.openedSystemSettings, "")
            tryCompare(findHeld(content, "systemSettingsNoticeLoader"), "item", null)

            // Escape closes it too.
            host.openedSystemSettings = data.panel
            tryVerify(() => findHeld(content, "systemSettingsNotice") !== null)
            tryCompare(findHeld(content, "systemSettingsNotice"), "opened", true)
            keyClick(Qt.Key_Escape)
            compare(host.openedSystemSettings, "")
        }

        // ---- What a page says shows where the user is looking

        /**
         * Whether all of `item` shows in the visible part of `page`, and above the window's lower
         * edge (the panel takes the window's height; its side follows the window's edge).
         */
        function inSight(item, page) {
            const flickable = page.flickable
            const inPage = item.mapToItem(flickable, 0, 0, item.width, item.height)
            const inWindow = item.mapToItem(content, 0, 0, item.width, item.height)
            return item.visible && item.width > 0
                   && inPage.x >= -1 && inPage.x + inPage.width <= flickable.width + 1
                   && inPage.y >= -0.5 && inPage.y + inPage.height <= flickable.height + 0.5
                   && inWindow.y >= -0.5 && inWindow.y + inWindow.height <= content.height + 0.5
        }
        /** Wheels `page` until all of `item` shows, as a person scrolls to what they want to press. */
        function scrollToReach(page, item) {
            for (let step = 0; step < 40 && !inSight(item, page); ++step) {
                const above = item.mapToItem(page.flickable, 0, 0).y < 0
                mouseWheel(page, page.width / 2, page.height / 2, 0, above ? 120 : -120)
                wait(20)
            }
            verify(inSight(item, page), describe(item) + " cannot be scrolled into sight")
        }
        /** The page of `fileName`'s tile, opened by a click on the tile. */
        function openedPageOf(fileName) {
            tile(fileName).openPage()
            const panel = openedPanel("pagePanel")
            const pages = []
            const walk = item => {
                if (item.flickable !== undefined && item.closePageRequested !== undefined)
                    pages.push(item)
                for (let i = 0; i < item.children.length; ++i)
                    walk(item.children[i])
            }
            walk(panel.contentItem)
            verify(pages.length > 0, "no page in the page panel")
            return pages[0]
        }

        readonly property var statusLineModels: ({ OstraPackage: "OS27U2", FenwelPackage: "FW32U6", LudraPackage: "LD27Q2",
                                                   ZimbaPackage: "ZB27U3" })
        function test_statusLineShowsInSight_data() {
            const lines = [
                { line: "colorResettingText", tile: "VxBrightnessWidget.qml", act: "reset colours" },
                { line: "colorResetRefusedText", tile: "VxBrightnessWidget.qml", act: "reset colours, refused" },
                { line: "refusedKeyNote", tile: "VxShortcutsWidget.qml", act: "capture a key it refuses" },
                { line: "failureText", tile: "VxLowBlueLightWidget.qml", act: "choose sun times without a location" },
                { line: "statusLine", tile: "VxSmartKvmWidget.qml", act: "turn smart KVM on", model: "OS27Q1" },
            ]
            const rows = []
            for (const packageName of fixture.packages) {
                const tiles = allWidgetFiles(packageName)
                for (const line of lines) {
                    if (tiles.indexOf(line.tile) < 0)
                        continue
                    const model = line.model ?? statusLineModels[packageName]
                    if (fixture.models(packageName).indexOf(model) < 0)
                        continue
                    for (const size of [[1180, 780], [800, 600]]) {
                        rows.push({ tag: [packageName, model, line.act, size.join("x")].join(" "), package: packageName,
                                    model: model, tile: line.tile, line: line.line, act: line.act,
                                    width: size[0], height: size[1] })
                    }
                }
            }
            return rows
        }
        // A status line says what came of the user's action (or what it waits for) where the user
        // is looking, at the window's first size and at 800 x 600: beside what the user pressed,
        // or scrolled into sight.
        function test_statusLineShowsInSight(data) {
            VxContext.tooltipManager.hintsEnabled = false
            fixture.settings.setEnv("using.shortcuts", true) // as the host has it
            showMonitor(data.package, data.model, [data.tile])
            content.width = data.width
            content.height = data.height
            // What the page needs before the user acts, as an earlier visit left it.
            if (data.act === "choose sun times without a location") {
                monitor.lowBlueLight.weather.circadianMode = 1 // VxWeather.Manual: the user's own hours
                monitor.lowBlueLight.circadianState = true
            } else if (data.act === "turn smart KVM on") {
                fixture.host.setActAsMacos(true) // the smart-KVM service exists for macOS only
                monitor.pipPbp.mode = 2
                monitor.pipPbp.state = true
            }
            fixture.drain()
            const page = openedPageOf(data.tile)
            const press = name => {
                const item = visibleNamed(page, name)
                verify(item, "no " + name)
                scrollToReach(page, item)
                mouseClick(item)
                return item
            }

            if (data.act === "reset colours") {
                fixture.bus.holdQueue(monitor) // the monitor takes its time
                press("resetColorButton")
            } else if (data.act === "reset colours, refused") {
                fixture.bus.setCodeFailing(monitor, 0x08, true)
                press("resetColorButton")
                fixture.drain()
            } else if (data.act === "capture a key it refuses") {
                if (!monitor.shortcuts.active)
                    press("activeSwitch")
                fixture.drain()
                const keys = []
                const walk = item => {
                    if (item.objectName === "keyButton" && item.visible && item.enabled)
                        keys.push(item)
                    for (let i = 0; i < item.children.length; ++i)
                        walk(item.children[i])
                }
                walk(page)
                verify(keys.length > 0, "no key to capture")
                // The lowest on the page: out of sight of the page's top.
                const last = keys.reduce((lowest, key) => key.mapToItem(page, 0, 0).y >= lowest.mapToItem(page, 0, 0).y
                                                          ? key : lowest)
                scrollToReach(page, last)
                mouseClick(last)
                const before = last.mapToItem(content, 0, 0)
                fixture.platform.pressKey(Qt.NoModifier, Qt.Key_K)
                wait(50)
                // Saying so moves nothing on the page: the keys stay where the user looks.
                compare(last.mapToItem(content, 0, 0), before)
            } else if (data.act === "choose sun times without a location") {
                press("autoRadio")
                fixture.drain()
            } else if (data.act === "turn smart KVM on") {
                press("kvmSwitch")
                fixture.drain()
            }
            wait(50) // a frame: the page lays the line out and scrolls to it

            const line = findChild(page, data.line)
            verify(line, "no " + data.line)
            // A line shown as a tool tip is the tool tip's text.
            const shown = line.opened !== undefined ? line.contentItem : line
            tryVerify(() => line.visible && shown.width > 0, 1000, data.line + " does not show")
            verify(shown.text.length > 0, data.line + " says nothing")
            verify(inSight(shown, page), "\"" + shown.text + "\" lies outside the page's visible part (at "
                   + JSON.stringify(shown.mapToItem(page.flickable, 0, 0, shown.width, shown.height)) + " in a "
                   + page.flickable.height + " high view)")
            if (data.act === "reset colours")
                fixture.bus.releaseQueue(monitor)
        }

        // A focus action's editor shows its values on the monitor while it is open; once it
        // closes, the monitor holds what the Focus mode in force asks for: the saved values only
        // where the edited action is that mode's own.
        function test_focusActionEditorLeavesWhatTheModeInForceAsks_data() {
            return [
                { tag: "another mode's action, saved", edited: "sleep", mirovel: true, save: true, held: 3 },
                { tag: "another mode's action, cancelled", edited: "sleep", mirovel: true, save: false, held: 3 },
                { tag: "the action of the mode in force, saved", edited: "work", mirovel: true, save: true, held: 1 },
                { tag: "Mirovel off, saved", edited: "work", mirovel: false, save: true, held: 2 },
            ]
        }
        function test_focusActionEditorLeavesWhatTheModeInForceAsks(data) {
            const lowBlueLight = 9 // the focus-action title
            const vcpLowBlueLight = 0x19
            const monitor = showMonitor("OstraPackage", "OS27Q1", ["VxLowBlueLightWidget.qml"])
            monitor.lowBlueLight.level = 2
            fixture.drain()
            verify(host.registerFocusAction(monitor, "work", monitor.lowBlueLight, { level: 3, circadianState: false }))
            // Mirovel's actions run on a queue of their own, a step at a time on the clock.
            const holds = level => () => {
                fixture.clock.advance(500)
                return fixture.bus.registerValue(monitor, vcpLowBlueLight) === level && monitor.lowBlueLight.level === level
            }
            monitor.focusSync.state = data.mirovel
            fixture.focus.setMode("work")
            fixture.bus.syncModule(monitor, "VxFocusSync")
            tryVerify(holds(data.mirovel ? 3 : 2), 3000, "the mode in force does not hold")

            const owner = createTemporaryQmlObject("import QtQuick; Window { width: 400; height: 400; visible: true }", scene)
            const editors = createTemporaryObject(Qt.createComponent(Qt.resolvedUrl("../../../../platform/host/qml/FocusActionEditors.qml")),
                                                  scene, { mainWindow: owner })
            const dialog = editors.open(monitor, data.edited, lowBlueLight)
            verify(dialog, "no editor opened")
            tryVerify(() => dialog.visible && dialog.editorObject !== null, 2000, "the editor did not open")
            const slider = findChild(dialog.editorObject, "levelSlider")
            verify(slider)
            waitForRendering(slider)
            // The user sets level 1; the monitor shows it while the editor is open.
            const extent = slider.availableWidth - slider.handle.width
            mouseClick(slider, slider.leftPadding + slider.handle.width / 2 + extent * 1 / (slider.to - slider.from),
                       slider.height / 2)
            fixture.drain()
            compare(fixture.bus.registerValue(monitor, vcpLowBlueLight), 1)

            mouseClick(buttonWithText(dialog.contentItem, data.save ? "Save" : "Cancel"))
            tryVerify(holds(data.held), 3000, "the monitor holds " + fixture.bus.registerValue(monitor, vcpLowBlueLight))
            const saved = monitor.focusActions(data.edited).find(action => Number(action.title) === lowBlueLight)
            if (data.save)
                compare(Number(saved.actionProperty("level")), 1)
            else if (saved)
                compare(Number(saved.actionProperty("level")), 3)
        }

        // Each entry of the Tiles menu names its tile apart from the others, in every package.
        function test_tilesMenuNamesEveryTileOnce_data() {
            return fixture.packages.map(packageName => ({ tag: packageName, package: packageName,
                                                          model: fixture.models(packageName)[1] ?? fixture.models(packageName)[0] }))
        }
        function test_tilesMenuNamesEveryTileOnce(data) {
            attach(data.model, data.package)
            const tiles = allWidgetFiles(data.package).filter(file => monitor.inWidgets(file.replace(".qml", "")))
            host.current = hostMonitor(monitor, data.package, data.model + " SER-1", tiles)
            host.monitors = [host.current]
            createContentOnly()
            tryVerify(() => content.tilesLoaded, 5000, "the tiles did not load")
            const menu = findHeld(content, "tilesMenu")
            mouseClick(findHeld(content, "tilesButton"))
            tryCompare(menu, "opened", true)
            const names = []
            for (let i = 0; i < menu.count; ++i)
                names.push(menu.itemAt(i).text)
            menu.close()
            compare(names.length, tiles.length)
            compare(names.filter((name, i) => names.indexOf(name) !== i), [], "named twice in " + names.join(", "))
        }
    }
}
