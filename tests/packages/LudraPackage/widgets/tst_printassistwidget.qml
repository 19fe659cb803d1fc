import QtQuick
import QtTest
import VistrelTest
import Vistrel
import LudraPackage

// The print-assist tile, page and on-screen controls on simulated Ludra monitors placed on one,
// two or three run-time screens. The widget's monitor is an LD27Q1 (panel 596.74 × 335.66 mm)
// on a 2560 × 1440 screen; the other screens report the platform's physical size.
Item {
    id: scene
    width: 480
    height: 640

    Component {
        id: otherWindow
        Window { width: 200; height: 100 }
    }

    WidgetTestCase {
        id: testCase
        name: "PrintAssistWidget"
        packageName: "LudraPackage"
        widgetFile: "Widgets/VxPrintAssistWidget.qml"

        readonly property int actionPrintAssist: 7
        readonly property rect ownScreen: Qt.rect(0, 0, 2560, 1440)
        readonly property rect smallScreen: Qt.rect(2560, 0, 1000, 800)   // 254 × 203.2 mm
        readonly property rect fullHdScreen: Qt.rect(3560, 0, 1920, 1080) // 487.68 × 274.32 mm

        function cleanup() {
            VxContext.colorScheme = VxContext.Light
            resetScene()
        }

        /** The screens, the widget's monitor on the first and one more monitor on every other screen. */
        function setUpScreens(rects) {
            return setUpMonitors(rects, rects.map((rect, index) => index))
        }
        /** The screens, and a monitor on each screen listed, the widget's first (on screen 0). */
        function setUpMonitors(rects, monitorScreens) {
            verify(fixture.displays.setScreens(rects))
            monitor = fixture.attachMonitorOnScreen("LudraPackage", "LD27Q1", monitorScreens[0], "OWN1")
            verify(monitor !== null)
            for (let i = 1; i < monitorScreens.length; ++i)
                verify(fixture.attachMonitorOnScreen("LudraPackage", "LD25Q1", monitorScreens[i], "OTHER" + i) !== null)
            return createWidget()
        }
        function control(name) {
            const found = widget.delegateItems.filter(item => item.objectName === name)
            verify(found.length === 1, "no control " + name)
            return found[0]
        }
        function choice(page, name) {
            const item = findChild(page, name)
            verify(item !== null, "no choice " + name)
            return item
        }
        function turnOn(type) {
            monitor.printAssist.type = type
            monitor.printAssist.state = true
            fixture.drain()
        }
        function onOffEvents() {
            return fixture.usage.events(actionPrintAssist).filter(event => event.kind === "onoff")
        }

        // ---- layout by screen count

        function test_layoutByScreenCount_data() {
            return [
                { tag: "one screen", screens: [ownScreen], switchShown: false, handleTop: 80 },
                { tag: "two screens", screens: [ownScreen, smallScreen], switchShown: true, handleTop: 144 },
                { tag: "three screens", screens: [ownScreen, smallScreen, fullHdScreen], switchShown: true, handleTop: 144 }
            ]
        }
        function test_layoutByScreenCount(data) {
            setUpScreens(data.screens)
            turnOn(VxPrintAssistView.PrintAssistType_A4Vertical)
            compare(control("switchButton").visible, data.switchShown)
            compare(control("moveHandle").y, data.handleTop)
            compare(control("closeButton").y, 16)
            const content = control("closeButton").parent
            compare(content.width - control("closeButton").x - 48, 16)
            compare(content.height - control("sizeHint").y - 48, 16)
        }

        // ---- the next screen

        function test_nextScreen_data() {
            return [
                { tag: "first accepting screen after the current", current: 0,
                  type: VxPrintAssistView.PrintAssistType_A4Horizontal, next: 2 },
                { tag: "grid goes to the very next screen", current: 0,
                  type: VxPrintAssistView.PrintAssistType_perCm, next: 1 },
                { tag: "wraps to a screen before the current", current: 1,
                  type: VxPrintAssistView.PrintAssistType_A4Vertical, next: 0 },
                { tag: "none accepts: stays and the button is off", current: 0,
                  type: VxPrintAssistView.PrintAssistType_A3Horizontal, next: 0 }
            ]
        }
        function test_nextScreen(data) {
            setUpScreens([ownScreen, smallScreen, fullHdScreen])
            turnOn(data.type)
            widget.screenIndex = data.current
            fixture.drain()
            compare(widget.nextScreen, data.next)
            const button = control("switchButton")
            compare(button.enabled, data.next !== data.current)
            if (button.enabled) {
                mouseClick(button)
                compare(widget.screenIndex, data.next)
                compare(monitor.printAssist.targetScreen, VxContext.monitorList[data.next].screen)
            }
        }

        // Monitors that show on one screen (mirrored) are one screen to the switch button: a click
        // always takes the overlay to another screen, or the button is off and looks it.
        function test_switchButtonMovesToAnotherScreen_data() {
            return [
                { tag: "past a second monitor of the same screen", screens: [0, 0, 1], current: 0,
                  type: VxPrintAssistView.PrintAssistType_perCm, next: 2 },
                { tag: "back, past the other monitor of that screen", screens: [0, 1, 1], current: 1,
                  type: VxPrintAssistView.PrintAssistType_perCm, next: 0 },
                { tag: "wraps past monitors of the same screen", screens: [0, 1, 0, 0], current: 2,
                  type: VxPrintAssistView.PrintAssistType_perCm, next: 1 },
                { tag: "only the same screen takes the paper: off", screens: [0, 0, 1], current: 0,
                  type: VxPrintAssistView.PrintAssistType_A4Vertical, next: 0 }
            ]
        }
        function test_switchButtonMovesToAnotherScreen(data) {
            setUpMonitors([ownScreen, smallScreen], data.screens)
            turnOn(data.type)
            widget.screenIndex = data.current
            fixture.drain()
            const before = monitor.printAssist.targetScreen
            const button = control("switchButton")
            compare(button.enabled, data.next !== data.current)
            compare(button.opacity < 1, !button.enabled)
            mouseClick(button)
            fixture.drain()
            compare(widget.screenIndex, data.next)
            // The overlay's own screen.
            compare(monitor.printAssist.targetScreen === before, data.next === data.current)
        }

        function test_nextScreenSkipsAnEntryWithoutScreen() {
            setUpScreens([ownScreen, smallScreen, fullHdScreen])
            monitor.printAssist.type = VxPrintAssistView.PrintAssistType_perCm
            // The second screen is replaced: its monitor's entry has no screen any more.
            verify(fixture.displays.setScreens([ownScreen, Qt.rect(2560, 0, 900, 800), fullHdScreen]))
            fixture.drain()
            compare(VxContext.monitorList[1].screen, null)
            compare(widget.nextScreen, 2)
        }

        // ---- page choices

        function test_typeChoicesFollowTheOwnScreen_data() {
            return [
                { tag: "A3 upright is too tall", name: "type_a3-v", shown: false },
                { tag: "Legal is too tall", name: "type_legal", shown: false },
                { tag: "A3 on its side", name: "type_a3-h", shown: true,
                  type: VxPrintAssistView.PrintAssistType_A3Horizontal, key: "A3_h", hint: "info_pa_a3.svg" },
                { tag: "A4 upright", name: "type_a4-v", shown: true,
                  type: VxPrintAssistView.PrintAssistType_A4Vertical, key: "A4_v", hint: "info_pa_a4.svg" },
                { tag: "B5 on its side", name: "type_b5-h", shown: true,
                  type: VxPrintAssistView.PrintAssistType_B5Horizontal, key: "B5_h", hint: "info_pa_b5.svg" },
                { tag: "Letter", name: "type_letter", shown: true,
                  type: VxPrintAssistView.PrintAssistType_Letter, key: "letter", hint: "info_pa_letter.svg" },
                { tag: "half-inch grid", name: "type_05inch", shown: true,
                  type: VxPrintAssistView.PrintAssistType_perHalfInch, key: "05inch", hint: "info_pa_05inch.svg" },
                { tag: "centimetre grid", name: "type_1cm", shown: true,
                  type: VxPrintAssistView.PrintAssistType_perCm, key: "1cm", hint: "info_pa_1cm.svg" }
            ]
        }
        function test_typeChoicesFollowTheOwnScreen(data) {
            setUpScreens([ownScreen])
            turnOn(monitor.printAssist.type)
            widget.openPage()
            const page = widget.openedPage
            verify(page !== null)
            const item = choice(page, data.name)
            compare(item.visible, data.shown)
            if (!data.shown)
                return
            if (monitor.printAssist.type === data.type)
                monitor.printAssist.type = VxPrintAssistView.PrintAssistType_perInch
            mouseClick(item)
            compare(monitor.printAssist.type, data.type)
            verify(item.checked)
            compare(widget.imageStr, data.key)
            verify(String(widget.widgetImage.normal).endsWith("/btn_PA_" + data.key + ".svg"), widget.widgetImage.normal)
            verify(String(widget.widgetImage.checked).endsWith("/btn_PA_" + data.key + "_active.svg"))
            verify(String(control("sizeHint").source).endsWith("/" + data.hint), control("sizeHint").source)
            compare(control("sizeHint").status, Image.Ready)
        }

        Component {
            id: picture
            Image { asynchronous: false }
        }
        function test_everyPictureLoads_data() {
            return [{ tag: "light", dark: false }, { tag: "dark", dark: true }]
        }
        function test_everyPictureLoads(data) {
            VxContext.colorScheme = data.dark ? VxContext.Dark : VxContext.Light
            setUpScreens([ownScreen])
            const names = ["btn_pa_x.svg", "pa_switch.svg", "btn_pa_move.svg", "blue.svg", "red.svg", "black.svg",
                           "gary.svg", "white.svg", "thin.svg", "middle.svg", "strong.svg"]
            for (const key of ["A3_v", "A3_h", "A4_h", "A4_v", "B5_h", "B5_v", "letter", "legal", "1inch", "05inch", "1cm"])
                names.push("btn_PA_" + key + ".svg", "btn_PA_" + key + "_active.svg")
            for (const key of ["a3-v", "a3-h", "a4-v", "a4-h", "b5-h", "b5-v", "letter", "legal", "1inch", "05inch", "1cm"])
                names.push("ico48_pa_" + key + ".svg", "ico48_pa_" + key + "_active.svg")
            for (let type = 0; type <= 10; ++type)
                names.push(widget.sizeHintName(type))
            for (const name of names) {
                const url = String(widget.imageUrl(name))
                compare(url.indexOf("/+dark/") >= 0, data.dark, url)
                const image = createTemporaryObject(picture, scene, { source: url })
                compare(image.status, Image.Ready, url)
            }
        }

        function test_tileKeysOfUnknownType() {
            setUpScreens([ownScreen])
            compare(widget.imageKey(42), "A3_v")
            compare(widget.sizeHintName(42), "")
            compare(widget.imageKey(VxPrintAssistView.PrintAssistType_perInch), "1inch")
            compare(widget.sizeHintName(VxPrintAssistView.PrintAssistType_A3Horizontal), "info_pa_a3.svg")
        }

        function test_colourChoicesNameTheModuleColours_data() {
            return [
                { tag: "blue, light", name: "color_blue", dark: false, key: "blue", rgb: "#00ffff" },
                { tag: "red, dark", name: "color_red", dark: true, key: "red", rgb: "#ff0000" },
                { tag: "black, dark", name: "color_black", dark: true, key: "black", rgb: "#4b4b4b" },
                { tag: "gray, light", name: "color_gary", dark: false, key: "gray", rgb: "#d9d9d9" },
                { tag: "white, dark", name: "color_white", dark: true, key: "white", rgb: "#ffffff" }
            ]
        }
        function test_colourChoicesNameTheModuleColours(data) {
            VxContext.colorScheme = data.dark ? VxContext.Dark : VxContext.Light
            setUpScreens([ownScreen])
            if (data.key === "blue")
                monitor.printAssist.lineColor = "#ff0000"
            widget.openPage()
            const page = widget.openedPage
            const item = choice(page, data.name)
            mouseClick(item)
            compare(String(monitor.printAssist.lineColor), data.rgb)
            verify(item.checked)
            // A switch of the scheme keeps the choice checked.
            VxContext.colorScheme = data.dark ? VxContext.Light : VxContext.Dark
            verify(item.checked)
            VxContext.colorScheme = VxContext.Light
            monitor.printAssist.state = true
            fixture.drain()
            const events = onOffEvents()
            compare(events[events.length - 1].parameters[1], data.key)
        }

        function test_weightChoices_data() {
            return [
                { tag: "thin", name: "weight_thin", width: 1, start: 3 },
                { tag: "middle", name: "weight_middle", width: 2, start: 1 },
                { tag: "strong", name: "weight_strong", width: 3, start: 1 }
            ]
        }
        function test_weightChoices(data) {
            setUpScreens([ownScreen])
            monitor.printAssist.lineWidth = data.start
            widget.openPage()
            const item = choice(widget.openedPage, data.name)
            verify(!item.checked)
            mouseClick(item)
            compare(monitor.printAssist.lineWidth, data.width)
            verify(item.checked)
        }

        // ---- tile and page

        function tileButton() {
            for (let i = 0; i < widget.children.length; ++i) {
                if (widget.children[i].imageSource === widget.widgetImage)
                    return widget.children[i]
            }
            return null
        }
        function test_setActiveAndActiveLook() {
            setUpScreens([ownScreen])
            const button = tileButton()
            verify(button !== null)
            verify(widget.functionSupported)
            for (const on of [true, false]) {
                widget.setActive(on)
                compare(monitor.printAssist.state, on)
                compare(widget.active, on)
                compare(button.checked, on)
            }
            // The button turns it on as the user would.
            mouseClick(button)
            verify(monitor.printAssist.state)
            verify(String(widget.widgetImage.checked).endsWith("/btn_PA_A4_v_active.svg"))
        }

        function test_oneSnapshotPerOpeningAndOneEventPerClosing() {
            setUpScreens([ownScreen])
            turnOn(VxPrintAssistView.PrintAssistType_A4Vertical)
            fixture.usage.clear()
            for (let visit = 0; visit < 2; ++visit) {
                widget.openPage()
                const page = widget.openedPage
                mouseClick(choice(page, "type_a4-h"))
                mouseClick(choice(page, "weight_strong"))
                widget.closePage()
                wait(0) // the page window goes at the next turn of the event loop
                fixture.drain()
                monitor.printAssist.type = VxPrintAssistView.PrintAssistType_A4Vertical
                monitor.printAssist.lineWidth = 1
            }
            const updates = fixture.usage.events(actionPrintAssist).filter(event => event.value === "on_update_setting")
            compare(updates.length, 2)
        }

        function test_titleSwitchTurnsItOn() {
            setUpScreens([ownScreen])
            widget.openPage()
            const toggle = findChild(widget.openedPage, "titleSwitch")
            verify(toggle !== null)
            mouseClick(toggle)
            verify(monitor.printAssist.state)
            verify(toggle.checked)
        }

        // ---- on-screen controls

        function test_closeTurnsItOffWithItsEvent() {
            setUpScreens([ownScreen])
            turnOn(VxPrintAssistView.PrintAssistType_A4Vertical)
            verify(monitor.printAssist.view.visible)
            fixture.usage.clear()
            mouseClick(control("closeButton"))
            fixture.drain()
            verify(!monitor.printAssist.state)
            verify(!monitor.printAssist.view.visible)
            const events = onOffEvents()
            compare(events.length, 1)
            compare(events[0].value, "off")
            compare(events[0].source, 0)
        }

        // The badge shows the paper or grid; a click goes on to the next type that fits the own
        // screen (A3 upright and Legal do not), in the page's order, round to the start.
        function test_sizeBadgeGoesOnToTheNextFittingType_data() {
            return [
                { tag: "A4 upright to A4 on its side", from: VxPrintAssistView.PrintAssistType_A4Vertical,
                  to: VxPrintAssistView.PrintAssistType_A4Horizontal },
                { tag: "Letter to the inch grid, past Legal", from: VxPrintAssistView.PrintAssistType_Letter,
                  to: VxPrintAssistView.PrintAssistType_perInch },
                { tag: "1 cm grid round to A3 on its side", from: VxPrintAssistView.PrintAssistType_perCm,
                  to: VxPrintAssistView.PrintAssistType_A3Horizontal }
            ]
        }
        function test_sizeBadgeGoesOnToTheNextFittingType(data) {
            setUpScreens([ownScreen])
            turnOn(data.from)
            mouseClick(control("sizeHint"))
            compare(monitor.printAssist.type, data.to)
            verify(monitor.printAssist.state)
            verify(String(control("sizeHint").source).endsWith("/" + widget.sizeHintName(data.to)))
        }

        function test_dragMovesTheFrameByThePointersTravel() {
            setUpScreens([ownScreen])
            turnOn(VxPrintAssistView.PrintAssistType_A4Vertical)
            const handle = control("moveHandle")
            const delegateWindow = handle.Window.window
            verify(delegateWindow !== null)
            const startX = delegateWindow.x
            const startY = delegateWindow.y
            const grip = handle.mapToGlobal(24, 24)
            verify(fixture.displays.placePointer(grip))
            mousePress(handle, 24, 24)
            verify(fixture.displays.placePointer(Qt.point(grip.x + 30, grip.y + 20)))
            mouseMove(handle, 30, 30)
            fixture.drain()
            compare(delegateWindow.x - startX, 30)
            compare(delegateWindow.y - startY, 20)
            verify(fixture.displays.placePointer(Qt.point(grip.x + 10, grip.y + 50)))
            mouseMove(handle, 31, 31)
            fixture.drain()
            mouseRelease(handle, 31, 31)
            compare(delegateWindow.x - startX, 10)
            compare(delegateWindow.y - startY, 50)
        }

        function test_dragShiftsTheGrid() {
            setUpScreens([ownScreen])
            turnOn(VxPrintAssistView.PrintAssistType_perCm)
            const grid = monitor.printAssist.view.contentItem.children[1]
            verify(grid.visible)
            const spacing = 2560 * 25.4 / 596.74 / 2.54 // one centimetre in pixels
            const handle = control("moveHandle")
            const grip = handle.mapToGlobal(24, 24)
            verify(fixture.displays.placePointer(grip))
            mousePress(handle, 24, 24)
            // The grid's offset is the pointer's whole travel since the press, wrapped into one step.
            for (const travel of [Qt.point(30, 20), Qt.point(10, 50)]) {
                verify(fixture.displays.placePointer(Qt.point(grip.x + travel.x, grip.y + travel.y)))
                mouseMove(handle, 30, 30)
                fuzzyCompare(grid.shiftX, travel.x % spacing, 0.01)
                fuzzyCompare(grid.shiftY, travel.y % spacing, 0.01)
            }
            mouseRelease(handle, 30, 30)
        }

        function test_delegateWindowCoversWhatIsDrawn_data() {
            // A4 is 210 × 297 mm; the panel maps 596.74 × 335.66 mm onto 2560 × 1440, centred.
            const width = 210 * 2560 / 596.74
            const height = 297 * 1440 / 335.66
            return [
                { tag: "upright A4 frame", type: VxPrintAssistView.PrintAssistType_A4Vertical,
                  rect: Qt.rect((2560 - width) / 2, (1440 - height) / 2, width, height) },
                { tag: "grid over the whole screen", type: VxPrintAssistView.PrintAssistType_perCm,
                  rect: Qt.rect(0, 0, 2560, 1440) }
            ]
        }
        function test_delegateWindowCoversWhatIsDrawn(data) {
            setUpScreens([ownScreen])
            turnOn(data.type)
            const delegateWindow = control("closeButton").Window.window
            verify(delegateWindow.visible)
            fuzzyCompare(delegateWindow.x, data.rect.x, 1)
            fuzzyCompare(delegateWindow.y, data.rect.y, 1)
            fuzzyCompare(delegateWindow.width, data.rect.width, 1)
            fuzzyCompare(delegateWindow.height, data.rect.height, 1)
            compare(delegateWindow.transientParent, monitor.printAssist.view)
            monitor.printAssist.state = false
            fixture.drain()
            verify(!delegateWindow.visible)
        }

        function test_tooltipAsksForARepaint() {
            setUpScreens([ownScreen, smallScreen])
            turnOn(VxPrintAssistView.PrintAssistType_perCm)
            const button = control("switchButton")
            const tip = findChild(button, "switchToolTip")
            verify(tip !== null)
            // The tip lives in the delegate window: only a new frame of the overlay moves the mask.
            const overlay = monitor.printAssist.view
            for (const hovered of [true, false]) {
                const before = fixture.displays.updateRequests(overlay)
                mouseMove(button, hovered ? 24 : -40, 24)
                tryVerify(() => tip.visible === hovered)
                tryVerify(() => fixture.displays.updateRequests(overlay) > before, 5000, "no repaint asked of the overlay")
            }
        }


        // ---- bindings

        function test_overlayShowsForTheCurrentMonitorWhileOn() {
            setUpScreens([ownScreen, smallScreen])
            compare(monitor.printAssist.view, null)
            // The host keeps the tile's isCurrentModel up to date.
            const own = monitor
            widget.isCurrentModel = Qt.binding(() => own.isCurrentModel === true)
            turnOn(VxPrintAssistView.PrintAssistType_A4Vertical)
            verify(monitor.printAssist.view.visible)
            fixture.setCurrentMonitor(VxContext.monitorList[1])
            fixture.drain()
            verify(!monitor.printAssist.view.visible)
            fixture.setCurrentMonitor(monitor)
            fixture.drain()
            verify(monitor.printAssist.view.visible)
        }

        function test_rejectedTypeSendsTheOverlayHome() {
            setUpScreens([ownScreen, smallScreen, fullHdScreen])
            monitor.printAssist.type = VxPrintAssistView.PrintAssistType_A4Horizontal
            widget.screenIndex = 2
            fixture.drain()
            compare(monitor.printAssist.targetScreen, VxContext.monitorList[2].screen)
            monitor.printAssist.type = VxPrintAssistView.PrintAssistType_A4Vertical // too tall there
            fixture.drain()
            compare(widget.screenIndex, 0)
            compare(monitor.printAssist.targetScreen, monitor.screen)
        }

        function test_screenIndexFallsBackHome_data() {
            return [
                { tag: "the entry loses its screen", change: "replaceScreen" },
                { tag: "the list shrinks", change: "detach" },
                { tag: "an index past the list", change: "index", index: 3 },
                { tag: "a negative index", change: "index", index: -2 }
            ]
        }
        function test_screenIndexFallsBackHome(data) {
            setUpScreens([ownScreen, smallScreen, fullHdScreen])
            monitor.printAssist.type = VxPrintAssistView.PrintAssistType_perCm
            widget.screenIndex = 2
            fixture.drain()
            const far = VxContext.monitorList[2]
            fixture.log.clear()
            if (data.change === "replaceScreen") {
                verify(fixture.displays.setScreens([ownScreen, smallScreen, Qt.rect(3560, 0, 1600, 900)]))
            } else if (data.change === "detach") {
                fixture.detachMonitor(far)
            } else {
                widget.screenIndex = data.index
                // At once: nothing reads an index that leads nowhere.
                compare(widget.screenIndex, 0)
            }
            fixture.drain()
            compare(fixture.log.messages().filter(message => message.indexOf(".qml") >= 0), [])
            compare(widget.screenIndex, 0)
            compare(monitor.printAssist.targetScreen, monitor.screen)
            verify(monitor.printAssist.targetScreen !== null)
        }

        function test_screenChangesRunTheFallback_data() {
            return [
                { tag: "the monitor moves to the small screen", change: "monitorScreen", index: 0 },
                { tag: "the chosen screen changes its geometry", change: "geometry", index: 1 }
            ]
        }
        function test_screenChangesRunTheFallback(data) {
            setUpScreens([ownScreen, smallScreen])
            turnOn(VxPrintAssistView.PrintAssistType_A4Vertical)
            // The small screen (254 × 203.2 mm) fits neither A4 upright nor A4 on its side.
            widget.screenIndex = 1
            fixture.drain()
            compare(monitor.printAssist.targetScreen, VxContext.monitorList[1].screen)
            if (data.change === "monitorScreen") {
                verify(fixture.displays.moveMonitorToScreen(monitor, 1))
            } else {
                const screen = VxContext.monitorList[1].screen
                screen.geometryChanged(Qt.rect(smallScreen.x, smallScreen.y, smallScreen.width, smallScreen.height))
                fixture.drain()
            }
            compare(widget.screenIndex, data.index)
            // The first type that fits there, which is not A4 on its side: print assist turns off.
            compare(monitor.printAssist.type, VxPrintAssistView.PrintAssistType_B5Horizontal)
            verify(!monitor.printAssist.state)
        }

        function test_initialScreenIndex_data() {
            return [
                { tag: "its own monitor's entry", properties: {}, index: 1 },
                { tag: "given at creation", properties: { screenIndex: 0 }, index: 0 }
            ]
        }
        function test_initialScreenIndex(data) {
            verify(fixture.displays.setScreens([ownScreen, smallScreen]))
            // The other monitor is listed first, so the own entry is not the fallback 0.
            verify(fixture.attachMonitorOnScreen("LudraPackage", "LD25Q1", 1, "OTHER1") !== null)
            monitor = fixture.attachMonitorOnScreen("LudraPackage", "LD27Q1", 0, "OWN1")
            compare(VxContext.monitorList.indexOf(monitor), 1)
            monitor.printAssist.type = VxPrintAssistView.PrintAssistType_perCm
            createWidget(data.properties)
            compare(widget.screenIndex, data.index)
            compare(monitor.printAssist.targetScreen, VxContext.monitorList[data.index].screen)
        }

        function test_leavingTheMainWindowLeavesTheTargetScreen() {
            setUpScreens([ownScreen, smallScreen, fullHdScreen])
            monitor.printAssist.type = VxPrintAssistView.PrintAssistType_perCm
            widget.screenIndex = 2
            fixture.drain()
            const far = VxContext.monitorList[2].screen
            compare(monitor.printAssist.targetScreen, far)
            widget.mainWindow = createTemporaryObject(otherWindow, scene)
            fixture.drain()
            verify(!widget.isInMainWindow)
            compare(monitor.printAssist.targetScreen, far)
        }

        // ---- start-up with stored settings

        function test_storedSettingsAtStartUp_data() {
            return [
                { tag: "inch grid, red, strong, on", stored: { state: true, type: 9, lineColor: "#ff0000", lineWidth: 3 },
                  on: true, key: "1inch", choices: ["type_1inch", "color_red", "weight_strong"] },
                { tag: "B5 upright, gray, middle, off", stored: { state: false, type: 5, lineColor: "#d9d9d9", lineWidth: 2 },
                  on: false, key: "B5_v", choices: ["type_b5-v", "color_gary", "weight_middle"] },
                { tag: "out of range: defaults", stored: { state: true, type: 42, lineColor: "no colour", lineWidth: 9 },
                  on: true, key: "A4_v", choices: ["type_a4-v", "color_blue", "weight_thin"] }
            ]
        }
        function test_storedSettingsAtStartUp(data) {
            verify(fixture.displays.setScreens([ownScreen]))
            for (const key in data.stored)
                fixture.settings.setValue("monitors/LD27Q1_OWN1/VxPrintAssist/" + key, data.stored[key])
            monitor = fixture.attachMonitorOnScreen("LudraPackage", "LD27Q1", 0, "OWN1")
            createWidget()
            compare(widget.active, data.on)
            compare(widget.imageStr, data.key)
            // Print assist left off makes no overlay and hands no controls over.
            compare(monitor.printAssist.view !== null, data.on)
            compare(widget.delegateItems.length, data.on ? 4 : 0)
            if (data.on) {
                verify(monitor.printAssist.view.visible)
                verify(control("closeButton").Window.window.visible)
            }
            widget.openPage()
            const page = widget.openedPage
            compare(findChild(page, "titleSwitch").checked, data.on)
            for (const name of data.choices)
                verify(choice(page, name).checked, name)
            compare(fixture.log.messages().filter(message => message.indexOf("qml") >= 0), [])
        }

        // ---- destruction mid-task

        function test_destructionWithThePageOpen_data() {
            return [
                { tag: "the widget goes", change: "widget" },
                { tag: "the monitor is detached", change: "monitor" }
            ]
        }
        function test_destructionWithThePageOpen(data) {
            setUpScreens([ownScreen, smallScreen])
            turnOn(VxPrintAssistView.PrintAssistType_A4Vertical)
            const module = monitor.printAssist
            widget.openPage()
            const page = widget.openedPage
            mouseClick(choice(page, "type_a4-h"))
            fixture.usage.clear()
            fixture.log.clear()
            if (data.change === "widget") {
                fixture.destroyObject(widget)
                widget = null
                fixture.drain()
                verify(!module.viewInited)
                verify(!module.view.visible)
                // Closing the page with the widget still reports what the visit changed.
                compare(fixture.usage.events(actionPrintAssist).filter(event => event.value === "on_update_setting").length, 1)
            } else {
                fixture.detachMonitor(monitor)
                monitor = null
                fixture.drain()
                compare(widget.printAssist, null)
                verify(!findChild(page, "type_a4-v").visible)
                verify(!findChild(page, "titleSwitch").checked)
                widget.closePage()
                fixture.destroyObject(widget)
                widget = null
            }
            wait(0) // the page window goes at the next turn of the event loop
            compare(fixture.log.messages(), [])
        }

        // ---- hand-over and take-back

        function test_handOverOnceAndTakeBack() {
            setUpScreens([ownScreen])
            // The controls go over with the overlay, made when print assist is first on.
            compare(monitor.printAssist.view, null)
            verify(!monitor.printAssist.viewInited)
            compare(widget.delegateItems.length, 0)
            turnOn(VxPrintAssistView.PrintAssistType_A4Vertical)
            const view = monitor.printAssist.view
            verify(monitor.printAssist.viewInited)
            compare(view.transientParent, widget.mainWindow)
            compare(widget.delegateItems.length, 4)
            const handedOver = widget.delegateItems
            widget.handOverControls()
            compare(widget.delegateItems, handedOver)
            // The flag cleared alone leaves the controls where they are: no second set.
            const content = control("closeButton").parent
            const shown = content.children.length
            monitor.printAssist.viewInited = false
            compare(widget.delegateItems, handedOver)
            compare(content.children.length, shown)
            monitor.printAssist.viewInited = true
            turnOn(VxPrintAssistView.PrintAssistType_A4Vertical)
            fixture.destroyObject(widget)
            widget = null
            verify(!monitor.printAssist.viewInited)
            verify(!view.visible)
            // A new widget hands its controls over again.
            createWidget()
            verify(monitor.printAssist.viewInited)
            compare(widget.delegateItems.length, 4)
        }

        function test_goingWhileTheControlsAreInUse_data() {
            return [
                { tag: "the widget goes", change: "widget" },
                { tag: "the monitor is detached", change: "monitor" }
            ]
        }
        function test_goingWhileTheControlsAreInUse(data) {
            setUpScreens([ownScreen, smallScreen])
            turnOn(VxPrintAssistView.PrintAssistType_A4Vertical)
            const module = monitor.printAssist
            const button = control("switchButton")
            const tip = findChild(button, "switchToolTip")
            mouseMove(button, 24, 24)
            tryVerify(() => tip.visible)
            const handle = control("moveHandle")
            verify(fixture.displays.placePointer(handle.mapToGlobal(24, 24)))
            mousePress(handle, 24, 24)
            fixture.log.clear()
            if (data.change === "widget") {
                fixture.destroyObject(widget)
                widget = null
            } else {
                fixture.detachMonitor(monitor)
                monitor = null
            }
            fixture.drain()
            wait(0) // the controls taken back go at the next turn of the event loop
            fixture.drain()
            compare(fixture.log.messages(), [])
            if (data.change === "widget") {
                verify(!module.viewInited)
                verify(!module.view.visible)
            } else {
                compare(widget.printAssist, null)
            }
        }

        function test_replacedInTheMainWindow_data() {
            return [
                { tag: "the old copy goes", goes: "old" },
                { tag: "the new copy goes", goes: "new" }
            ]
        }
        function test_replacedInTheMainWindow(data) {
            setUpScreens([ownScreen])
            turnOn(VxPrintAssistView.PrintAssistType_A4Vertical)
            const module = monitor.printAssist
            const old = widget
            const replacement = createFile(packageFile(widgetFile))
            compare(replacement.delegateItems.length, 0) // one hand-over per module
            fixture.destroyObject(data.goes === "old" ? old : replacement)
            widget = data.goes === "old" ? replacement : old
            fixture.drain()
            wait(0) // the controls taken back go at the next turn of the event loop
            verify(module.viewInited)
            verify(module.view.visible)
            compare(widget.delegateItems.length, 4)
            mouseClick(control("closeButton"))
            verify(!module.state)
            verify(!module.view.visible)
        }

        function test_givenAnotherMonitor() {
            setUpScreens([ownScreen, smallScreen])
            turnOn(VxPrintAssistView.PrintAssistType_A4Vertical)
            const first = monitor.printAssist
            const other = VxContext.monitorList[1]
            other.printAssist.type = VxPrintAssistView.PrintAssistType_perCm
            other.printAssist.state = true
            fixture.drain()
            widget.monitor = other
            fixture.drain()
            wait(0) // the controls taken back go at the next turn of the event loop
            // The first overlay loses the controls that now drive the other module.
            verify(!first.viewInited)
            verify(!first.view.visible)
            verify(other.printAssist.viewInited)
            compare(widget.delegateItems.length, 4)
            mouseClick(control("closeButton"))
            verify(!other.printAssist.state)
            verify(first.state)
        }

        function test_monitorDetachedWhileShowing() {
            setUpScreens([ownScreen, smallScreen])
            turnOn(VxPrintAssistView.PrintAssistType_A4Vertical)
            fixture.log.clear()
            fixture.detachMonitor(monitor)
            monitor = null
            fixture.drain()
            compare(widget.printAssist, null)
            verify(!widget.functionSupported)
            fixture.destroyObject(widget)
            widget = null
            compare(fixture.log.messages(), [])
        }

        function test_secondInstanceInAnotherWindowChangesNothing() {
            setUpScreens([ownScreen, smallScreen, fullHdScreen])
            monitor.printAssist.type = VxPrintAssistView.PrintAssistType_perCm
            widget.screenIndex = 1
            fixture.drain()
            const window = createTemporaryObject(otherWindow, scene)
            const second = createFile(packageFile(widgetFile), monitor, { mainWindow: window })
            verify(!second.isInMainWindow)
            compare(second.delegateItems.length, 0)
            second.screenIndex = 2
            monitor.printAssist.state = true
            fixture.drain()
            compare(monitor.printAssist.targetScreen, VxContext.monitorList[1].screen)
            fixture.destroyObject(second)
            verify(monitor.printAssist.viewInited)
            verify(monitor.printAssist.view.visible)
        }
    }
}
