import QtQuick
import QtQuick.Controls
import QtTest
import VistrelTest
import Vistrel

// The shortcuts tile and page on the generic Ostra model, the host acting as macOS unless a test
// says otherwise; and every package's default combinations on its own models.
Item {
    id: scene
    width: 700
    height: 1000

    // Stands in for the input-source module until the monitor model has one.
    Component {
        id: inputSourceStandIn
        QtObject { property var inputSourceList: ["USB-C", "DisplayPort", "HDMI1", "Thunderbolt3"] }
    }

    // A side panel as the host shows pages in: Escape closes it.
    Component {
        id: panelComponent
        Popup {
            width: scene.width
            height: scene.height
            focus: true
            closePolicy: Popup.CloseOnEscape
        }
    }

    WidgetTestCase {
        name: "ShortcutsWidget"
        packageName: "OstraPackage"
        widgetFile: "Widgets/VxShortcutsWidget.qml"

        readonly property int altCtrl: Qt.AltModifier | Qt.ControlModifier

        function start(feature) {
            fixture.host.setActAsMacos(true)
            fixture.settings.setEnv("using.shortcuts", feature === undefined ? true : feature)
            attach("OS-Generic")
            createWidget({ inputSource: createTemporaryObject(inputSourceStandIn, scene) })
        }

        // The page in the test's own window, where clicks land where the page draws.
        function openPage() {
            const page = createTemporaryObject(widget.page, scene)
            verify(page !== null)
            waitForRendering(page)
            return page
        }

        /** The texts of a group's rows, in order. */
        function rowTexts(page, title) {
            const group = findChild(page, "group_" + title)
            if (!group)
                return null
            const grid = findChild(group, "actionGrid")
            const texts = []
            for (let i = 0; i < grid.children.length; ++i) {
                const cell = grid.children[i]
                if (cell.objectName.startsWith("action_"))
                    texts.push(findChild(cell, "actionText").text)
            }
            return texts
        }

        /** The visible key-cap labels of the row of action `name`. */
        function capsOf(page, name) {
            const row = findChild(findChild(page, "action_" + name), "keyCaps")
            const labels = []
            for (let i = 0; i < row.children.length; ++i) {
                const cap = row.children[i]
                if (cap.objectName !== "" && cap.visible)
                    labels.push(cap.objectName === "warningCap" ? "!" : cap.children[0].text)
            }
            return labels
        }

        // What a person holds for each key-cap label: on macOS Qt's Control is the Command key
        // and its Meta the Control key; elsewhere every modifier has its own name.
        readonly property var heldModifiers: ({
            linux: { Ctrl: Qt.ControlModifier, Alt: Qt.AltModifier, Shift: Qt.ShiftModifier, Super: Qt.MetaModifier },
            osx: { Cmd: Qt.ControlModifier, Ctrl: Qt.MetaModifier, Opt: Qt.AltModifier, Shift: Qt.ShiftModifier }
        })
        readonly property var arrowKeys: ({ "\u2190": Qt.Key_Left, "\u2192": Qt.Key_Right,
                                            "\u2191": Qt.Key_Up, "\u2193": Qt.Key_Down })
        /** The key a key-cap label names; undefined for a label that names none. */
        function keyOfLabel(label) {
            if (label in arrowKeys)
                return arrowKeys[label]
            if (label === "Space")
                return Qt.Key_Space
            if (/^F([1-9]|1[0-2])$/.test(label))
                return Qt.Key_F1 + Number(label.substring(1)) - 1
            if (/^[A-Z0-9]$/.test(label))
                return label.charCodeAt(0) // Qt's codes of letters and digits are their ASCII codes
            return undefined
        }
        /** Every action row of the page: [{name, caps}]. */
        function rowsOf(page) {
            const rows = []
            const groups = page.groups
            for (const group of groups) {
                for (const action of group.actions)
                    rows.push({ name: action.item, caps: capsOf(page, action.item) })
            }
            return rows
        }

        /** The name a usage event gives each input switch. */
        readonly property var inputUsageNames: ({
            0: "input_usbc", 1: "input_dp", 2: "input_hdmi", 3: "input_hdmi1", 4: "input_hdmi2", 27: "input_hdmi3",
            38: "input_thunderbolt3", 46: "input_thunderbolt4"
        })

        // Every default combination of every package: pressing the keys its labels name runs it,
        // as the host runs on its own system and acting as macOS. A combination counts as taken
        // twice only among the rows the page shows: a series' table may give one combination to
        // inputs no monitor has together.
        function test_labelsNameTheKeysThatTrigger_data() {
            const rows = []
            for (const packageName of ["OstraPackage", "FenwelPackage", "ZimbaPackage"]) {
                for (const platform of ["linux", "osx"])
                    rows.push({ tag: packageName + " " + platform, packageName: packageName, platform: platform })
            }
            return rows
        }
        function test_labelsNameTheKeysThatTrigger(data) {
            fixture.host.setActAsMacos(data.platform === "osx")
            compare(VxContext.platformOs, data.platform)
            fixture.settings.setEnv("using.shortcuts", true)
            const models = fixture.models(data.packageName)
            verify(models.length > 0)
            let checked = 0
            for (const model of models) {
                attach(model, data.packageName)
                if (!monitor.shortcuts || !monitor.shortcuts.shortcutsEnable) {
                    resetScene()
                    fixture.host.setActAsMacos(data.platform === "osx")
                    fixture.settings.setEnv("using.shortcuts", true)
                    continue
                }
                ++checked
                createWidget({}, monitor, data.packageName)
                widget.setActive(true)
                fixture.clock.advance(100) // the actions follow the switch a moment later
                const page = openPage()
                const rows = rowsOf(page)
                verify(rows.length > 0, model + " lists no shortcut")
                const keysOf = row => JSON.stringify(row.caps.filter(label => label !== "!"))
                for (const row of rows) {
                    const where = model + " action " + row.name + " " + JSON.stringify(row.caps)
                    const sharing = rows.filter(other => other !== row && keysOf(other) === keysOf(row))
                    compare(row.caps.indexOf("!") >= 0, sharing.length > 0, where + " marked as a duplicate")
                    let modifiers = 0
                    let key = undefined
                    for (const label of row.caps) {
                        if (label === "!")
                            continue // another action shares the combination: both run
                        if (label in heldModifiers[data.platform])
                            modifiers |= heldModifiers[data.platform][label]
                        else if (keyOfLabel(label) !== undefined && key === undefined)
                            key = keyOfLabel(label)
                        else
                            fail(where + ": the label " + label + " names no key here")
                    }
                    verify(key !== undefined, where + ": no key")
                    // An HDR picture mode takes no colour-mode shortcut: leave one the last row chose.
                    if (monitor.colorMode && monitor.colorMode.isHdr) {
                        monitor.colorMode = monitor.colorModeList.find(mode => !mode.isHdr)
                        fixture.drain()
                    }
                    fixture.usage.clear()
                    fixture.platform.pressKey(modifiers, key)
                    fixture.clock.advance(100)
                    const used = fixture.usage.events(VxDataCollection.ACT_SHORTCUTS).filter(e => e.value === "use_hotkey")
                    if (row.caps.indexOf("!") >= 0)
                        verify(used.length > 0, where + " did not run")
                    else
                        compare(used.length, 1, where + " ran " + used.length + " times")
                    if (row.name in inputUsageNames) {
                        verify(used.some(e => e.parameters[0] === inputUsageNames[row.name]),
                               where + " reported as " + JSON.stringify(used.map(e => e.parameters)))
                    }
                }
                page.destroy()
                resetScene()
                fixture.host.setActAsMacos(data.platform === "osx")
                fixture.settings.setEnv("using.shortcuts", true)
            }
            verify(checked > 0, "no model of " + data.packageName + " has shortcuts")
        }

        // A combination captured while the host runs on its own system shows the keys pressed.
        function test_captureShowsTheKeysPressed() {
            fixture.settings.setEnv("using.shortcuts", true)
            attach("OS-Generic")
            createWidget({ inputSource: createTemporaryObject(inputSourceStandIn, scene) })
            widget.setActive(true)
            const page = openPage()
            mouseClick(findChild(findChild(page, "action_13"), "keyButton"))
            fixture.platform.pressKey(Qt.ControlModifier | Qt.ShiftModifier, Qt.Key_unknown)
            compare(capsOf(page, 13), ["Ctrl", "Shift"])
            fixture.platform.pressKey(Qt.ControlModifier | Qt.ShiftModifier, Qt.Key_9)
            compare(monitor.shortcuts.modifyShortcuts, false)
            compare(capsOf(page, 13), ["Ctrl", "Shift", "9"])
            // Stored in the combination text's own form.
            compare(monitor.shortcuts.shortcutCombo(2, 13), "Shift+Ctrl+9")
        }

        function test_tileSwitchesTheFeature() {
            start()
            compare(widget.text, "Shortcuts")
            verify(String(widget.widgetImage.normal).endsWith("/OstraPackage/images/packages/btn_shortcuts.svg"),
                   widget.widgetImage.normal)
            verify(String(widget.widgetImage.checked).endsWith("/OstraPackage/images/packages/btn_shortcuts_active.svg"),
                   widget.widgetImage.checked)
            const image = createTemporaryQmlObject("import QtQuick; Image {}", scene)
            for (const url of [widget.widgetImage.normal, widget.widgetImage.checked,
                               widget.packageImage("tip_img_Shortkey.svg"), widget.packageImage("tip_img_Shortkey_pc.svg")]) {
                image.source = url
                compare(image.status, Image.Ready, url)
            }
            compare(widget.functionSupported, true)
            compare(widget.active, false)
            widget.requestActive(true)
            compare(monitor.shortcuts.active, true)
            compare(widget.active, true)
            widget.requestActive(false)
            compare(monitor.shortcuts.active, false)
        }

        function test_unsupportedFeatureShowsAnInactiveTile() {
            start(false)
            monitor.shortcuts.active = true
            compare(widget.functionSupported, false)
            compare(widget.active, false)
        }

        function test_groupsAndRowsOfTheGenericModel() {
            start()
            const page = openPage()
            compare(rowTexts(page, 1), ["Switch to USB-C", "Switch to HDMI 1", "Switch to Thunderbolt"])
            compare(rowTexts(page, 2), ["Loop all color mode", "Switch to Brevan", "Switch to Display-P3",
                                        "Switch to sRGB", "Switch to Cinema", "Switch to Game", "Switch to Coding",
                                        "Switch to ePaper", "Switch to Custom"])
            compare(rowTexts(page, 3), null) // never on macOS
            compare(rowTexts(page, 4), ["Loop all speaker output", "Loop all Audio Mode"])
            compare(rowTexts(page, 7), ["Copy", "Paste"])
            compare(rowTexts(page, 13), null)
            verify(findChild(findChild(page, "group_7"), "clipboardNote").visible)
            verify(!findChild(findChild(page, "group_2"), "clipboardNote").visible)
        }

        function test_noInputModuleMeansNoInputGroup() {
            fixture.host.setActAsMacos(true)
            fixture.settings.setEnv("using.shortcuts", true)
            attach("OS-Generic")
            // A package whose model has no input-source module: the widget's module reads as null.
            createWidget({ inputSource: null })
            compare(widget.inputSource, null)
            const page = openPage()
            compare(rowTexts(page, 1), null)
            verify(rowTexts(page, 2).length > 0)
            compare(fixture.log.messages().filter(m => m.indexOf("TypeError") >= 0), [])
        }

        function test_inputModuleListsItsInputs() {
            fixture.host.setActAsMacos(true)
            fixture.settings.setEnv("using.shortcuts", true)
            createWidgetOn("OS-Generic")
            compare(widget.inputSource, monitor.inputSource)
            const page = openPage()
            compare(rowTexts(page, 1), ["Switch to USB-C", "Switch to HDMI 1", "Switch to HDMI 2", "Switch to Thunderbolt"])
        }

        function test_gridHeights_data() {
            return [
                { tag: "odd count keeps its last row", title: 2, rows: 9, height: 5 * 29 },
                { tag: "even count", title: 7, rows: 2, height: 29 },
                { tag: "three inputs", title: 1, rows: 3, height: 2 * 29 },
            ]
        }
        function test_gridHeights(data) {
            start()
            const page = openPage()
            compare(rowTexts(page, data.title).length, data.rows)
            compare(findChild(findChild(page, "group_" + data.title), "actionGrid").height, data.height)
            compare(widget.gridHeight(1), 29)
            compare(widget.gridHeight(0), 0)
        }

        function test_keyCapsWithTheDuplicateWarning() {
            // An earlier run left sRGB with Brevan's combination: both rows warn.
            fixture.settings.setValue("ColorMode/SwitchtosRGB", "Alt+Ctrl+1")
            start()
            monitor.shortcuts.active = true
            const page = openPage()
            compare(capsOf(page, 0), ["Ctrl", "Shift", "1"])  // USB-C: Meta shows as Ctrl
            compare(capsOf(page, 5), ["Opt", "Cmd", "C"])
            compare(capsOf(page, 9), ["Opt", "Cmd", "1", "!"])
            compare(capsOf(page, 13), ["Opt", "Cmd", "1", "!"])
            const warning = findChild(findChild(page, "action_13"), "warningCap")
            compare(warning.border.width, 0)
            compare(warning.children[0].text, " ! ")
        }

        function test_everythingDisabledWithTheFeatureOff() {
            start()
            const page = openPage()
            const cell = findChild(page, "action_9")
            compare(findChild(cell, "keyButton").enabled, false)
            compare(findChild(cell, "enabledBox").enabled, false)
            compare(findChild(cell, "keyCaps").opacity, 0.4)
            mouseClick(findChild(cell, "keyButton"))
            compare(monitor.shortcuts.modifyShortcuts, false)

            widget.setActive(true)
            compare(findChild(cell, "keyButton").enabled, true)
            compare(findChild(cell, "enabledBox").enabled, true)
            compare(findChild(cell, "keyCaps").opacity, 1)
        }

        function test_captureShowsHeldKeysAndAssigns() {
            start()
            widget.setActive(true)
            const page = openPage()
            mouseClick(findChild(findChild(page, "action_13"), "keyButton"))
            compare(monitor.shortcuts.modifyShortcuts, true)
            verify(findChild(page, "captureCatcher").visible)

            fixture.platform.pressKey(Qt.ShiftModifier | Qt.ControlModifier, Qt.Key_unknown)
            compare(capsOf(page, 13), ["Shift", "Cmd"])
            fixture.platform.pressKey(Qt.ShiftModifier, Qt.Key_J)
            compare(monitor.shortcuts.modifyShortcuts, false)
            compare(capsOf(page, 13), ["Shift", "J"])
            compare(fixture.usage.events(17).map(e => e.value), ["on", "customize_hotkey"])
        }

        function test_refusalWarns() {
            start()
            widget.setActive(true)
            const page = openPage()
            mouseClick(findChild(findChild(page, "action_13"), "keyButton"))
            fixture.platform.pressKey(altCtrl, Qt.Key_1) // Brevan's

            compare(monitor.shortcuts.repeatShortcuts, true)
            const warning = findChild(page, "repeatWarning")
            verify(warning.isOpened)
            compare(warning.item.titleText, "The key combination can not be used.")
            compare(capsOf(page, 13), ["Opt", "Cmd", "3"])
            warning.item.confirmed()
            warning.close() // as the window's button does after confirming
            wait(0)         // the closed window goes before the page
            compare(monitor.shortcuts.repeatShortcuts, false)
        }

        function test_captureEndsByAClick() {
            start()
            widget.setActive(true)
            const page = openPage()
            mouseClick(findChild(findChild(page, "action_13"), "keyButton"))
            compare(monitor.shortcuts.modifyShortcuts, true)
            mouseClick(findChild(page, "captureCatcher"))
            compare(monitor.shortcuts.modifyShortcuts, false)
            compare(capsOf(page, 13), ["Opt", "Cmd", "3"])
        }

        // Escape during capture ends the capture and leaves the page (and the panel it is in) open,
        // whether the page or the window's key listener (which sees a key first) ends it.
        function test_escapeEndsOnlyTheCapture_data() {
            return [
                { tag: "the page ends it", listenerFirst: false },
                { tag: "the key listener ends it", listenerFirst: true },
            ]
        }
        function test_escapeEndsOnlyTheCapture(data) {
            start()
            widget.setActive(true)
            const panel = createTemporaryObject(panelComponent, scene)
            panel.open()
            tryCompare(panel, "opened", true)
            const page = createTemporaryObject(widget.page, panel.contentItem)
            waitForRendering(page)
            const caps = capsOf(page, 13)
            mouseClick(findChild(findChild(page, "action_13"), "keyButton"))
            compare(monitor.shortcuts.modifyShortcuts, true)
            if (data.listenerFirst)
                fixture.platform.pressKey(Qt.NoModifier, Qt.Key_Escape)
            keyClick(Qt.Key_Escape)
            compare(monitor.shortcuts.modifyShortcuts, false)
            verify(panel.opened, "Escape closed the page")
            compare(capsOf(page, 13), caps)
            keyClick(Qt.Key_Escape) // with no capture running, Escape closes the page as before
            tryCompare(panel, "opened", false)
        }

        // Keys capture does not take are not shown as the row's new combination; the page says why.
        function test_refusedKeysAreNotShownAsTaken_data() {
            return [
                { tag: "Backspace", modifiers: Qt.NoModifier, key: Qt.Key_Backspace },
                { tag: "Delete", modifiers: Qt.NoModifier, key: Qt.Key_Delete },
                { tag: "a letter alone", modifiers: Qt.NoModifier, key: Qt.Key_K },
                { tag: "Ctrl+Backspace", modifiers: Qt.ControlModifier, key: Qt.Key_Backspace },
            ]
        }
        function test_refusedKeysAreNotShownAsTaken(data) {
            start()
            widget.setActive(true)
            const page = openPage()
            const note = findChild(page, "refusedKeyNote")
            mouseClick(findChild(findChild(page, "action_13"), "keyButton"))
            fixture.platform.pressKey(data.modifiers, data.key)
            compare(monitor.shortcuts.modifyShortcuts, true)
            compare(capsOf(page, 13), [])
            verify(note.visible)
            compare(note.text, "The key combination can not be used.")
            fixture.platform.pressKey(Qt.ShiftModifier | Qt.ControlModifier, Qt.Key_unknown)
            verify(!note.visible, "held modifiers are not refused")
            fixture.platform.pressKey(Qt.ShiftModifier, Qt.Key_J)
            compare(capsOf(page, 13), ["Shift", "J"])
            verify(!note.visible)
        }

        // Every action's name reads in full on one line of the page, in English at least.
        function test_actionNamesAreNotCut() {
            start()
            const page = openPage()
            verify(page.groups.length > 3)
            for (const group of page.groups) {
                const grid = findChild(findChild(page, "group_" + group.title), "actionGrid")
                for (let i = 0; i < grid.children.length; ++i) {
                    const cell = grid.children[i]
                    if (!cell.objectName.startsWith("action_"))
                        continue
                    const label = findChild(cell, "actionText")
                    verify(!label.truncated && label.lineCount === 1, label.text)
                }
            }
        }

        function test_captureEndsWhenThePageCloses() {
            start()
            widget.setActive(true)
            const page = openPage()
            mouseClick(findChild(findChild(page, "action_13"), "keyButton"))
            compare(monitor.shortcuts.modifyShortcuts, true)
            page.destroy()
            wait(0) // destruction happens on the next turn of the event loop
            compare(monitor.shortcuts.modifyShortcuts, false)
        }

        function test_switchingOffEndsCapture() {
            start()
            widget.setActive(true)
            const page = openPage()
            mouseClick(findChild(findChild(page, "action_13"), "keyButton"))
            widget.setActive(false)
            compare(monitor.shortcuts.modifyShortcuts, false)
        }

        function test_resetRestoresCombinationsAndBoxes() {
            start()
            widget.setActive(true)
            const page = openPage()
            const box = findChild(findChild(page, "action_24"), "enabledBox")
            mouseClick(box)
            compare(monitor.shortcuts.isShortcutEnabled(7, 24), false)
            compare(box.checked, false)
            compare(findChild(findChild(page, "action_24"), "keyButton").enabled, false)
            monitor.shortcuts.registerShortcuts(2, 13, true)
            fixture.platform.pressKey(Qt.ShiftModifier, Qt.Key_J)
            compare(capsOf(page, 13), ["Shift", "J"])

            mouseClick(findChild(page, "resetButton"))
            const confirmation = findChild(page, "resetConfirmation")
            verify(confirmation.isOpened)
            compare(confirmation.item.confirmText, "Reset")
            confirmation.item.confirmed()
            confirmation.close()
            wait(0)

            compare(box.checked, true)
            compare(capsOf(page, 13), ["Opt", "Cmd", "3"])
        }

        function test_colourModeShortcutSwitchesTheMonitor() {
            start()
            widget.setActive(true)
            fixture.bus.clearTranscript(monitor)
            fixture.platform.pressKey(altCtrl, Qt.Key_3) // sRGB, code 0x0A
            compare(fixture.bus.writesTo(monitor, 0xDC), [0x0A])
        }

        function test_extraCopyAsksThePlatform() {
            start()
            widget.setActive(true)
            fixture.platform.pressKey(Qt.MetaModifier | Qt.ShiftModifier, Qt.Key_C)
            fixture.clock.advance(100)
            verify(fixture.platform.calls().indexOf("simulateCopy()") >= 0, fixture.platform.calls().join(","))
        }
    }
}
