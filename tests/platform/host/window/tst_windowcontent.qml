import QtQuick
import QtQuick.Controls.Basic
import QtTest
import VistrelTest
import Vistrel
import Vistrel.Style

// The main window's controls (platform/host/qml/WindowContent.qml) on the packages' simulated
// monitors, as a person uses them: every settings section and controller page fits the settings
// panel, a page taller than a small window scrolls, a first-use hint stays inside the window,
// and the tiles and the header take a colour scheme chosen while they are shown.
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
            const files = fixture.qmlFiles(packageName).map(url => String(url))
            const translatorUrl = files.find(url => url.endsWith("/PackageStrings.qml"))
            verify(translatorUrl !== undefined, "no PackageStrings in " + packageName)
            const translator = createFile(translatorUrl)
            const widgetUrls = widgetFiles.map(name => files.find(url => url.endsWith("/Widgets/" + name)))
            verify(widgetUrls.every(url => url !== undefined), "missing widgets of " + packageName)
            const tiles = widgetUrls.map(url => ({ url: url, name: url.split("/").pop().replace(".qml", ""),
                                                   shown: true }))
            host.current = { model: monitor, translator: translator, title: model + " SER-1",
                             packageName: packageName, widgetUrls: widgetUrls, tiles: tiles, themePaletteIndex: 3 }
            host.monitors = [host.current]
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

        function init() {
            hintsWereEnabled = VxContext.tooltipManager.hintsEnabled
            VxContext.colorScheme = VxContext.Light
            fixture.settings.setEnv("using.application-mode", true)
            fixture.focus.setModes([["work", "Work"], ["sleep", "Sleep"]])
        }
        function cleanup() {
            if (content) {
                content.destroy()
                content = null
                wait(0) // the tiles go before their monitor
            }
            host.current = null
            host.monitors = []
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
                { tag: "Fenwel", package: "FenwelPackage", model: "FW32U6", enabled: false },
                { tag: "Zimba", package: "ZimbaPackage", model: "ZB27Q2", enabled: false },
            ]
        }
        function test_systemSettingsOnlyWhereThePackageHasThem(data) {
            if (fixture.packages.indexOf(data.package) < 0)
                skip(data.package + " is not built")
            showMonitor(data.package, data.model, ["VxBrightnessWidget.qml"])
            compare(findChild(content, "systemSettingsButton").enabled, data.enabled)
        }

        function test_pageScrollsInASmallWindow_data() {
            return [
                { tag: "wheel", wheel: true },
                { tag: "drag", wheel: false },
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
            for (let step = 0; step < 40 && bottomOf(resetButton) > panel.height; ++step) {
                if (data.wheel)
                    mouseWheel(page, page.width / 2, page.height / 2, 0, -120)
                else
                    dragUp(flickable, 4, flickable.height - 20, 120)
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
    }
}
