import QtQuick
import QtTest
import VistrelTest
import Vistrel
import Vistrel.Style

// The controller's setting pages on simulated monitors: the home page and its pictures, the
// keys 1-2-3 page, the looping page and the single-option pages (dial, channel).
Item {
    id: scene
    width: 900
    height: 700

    WidgetTestCase {
        name: "ControlSetting"
        packageName: "FenwelPackage"

        readonly property int vcpKey1: 0x4E
        readonly property int vcpKey2: 0x4F
        readonly property int vcpKey3: 0x50
        readonly property int vcpDial: 0x53
        readonly property int vcpChannel: 0x65
        readonly property int vcpAppKeyPressed: 0xED
        readonly property var pictureNames: [
            "tvk_gen3_front_original", "tvk_gen3_front_1", "tvk_gen3_front_2", "tvk_gen3_front_3",
            "tvk_gen3_front_12", "tvk_gen3_front_12_active", "tvk_gen3_front_123", "tvk_gen3_front_123_active",
            "tvk_gen3_front_dot", "tvk_gen3_front_dot_active", "tvk_gen3_front_o", "tvk_gen3_front_o_active",
            "tvk_gen3_channel_1", "tvk_gen3_channel_2", "tvk_gen3_channel_3"]

        // The home page is the test's widget.
        function openHome(packageName, model) {
            attach(model, packageName)
            verify(monitor.tolvane.homePageUrl.toString() !== "", "no home page for " + model)
            widget = createFile(monitor.tolvane.homePageUrl)
            return widget
        }
        function entry(name) {
            for (let i = 0; i < widget.model.length; ++i) {
                if (widget.model[i].objectName === name)
                    return widget.model[i]
            }
            fail("no entry " + name)
        }
        function openEntry(name) {
            for (let i = 0; i < widget.model.length; ++i) {
                if (widget.model[i].objectName === name)
                    widget.currentIndex = i
            }
            const page = widget.currentInnerPage
            verify(page !== null, "entry " + name + " shows no page")
            return page
        }
        function chooseCategory(page, category) {
            const index = page.keySetting.categories.indexOf(category)
            verify(index >= 0, "no category " + category)
            child("categoryBox", page).activated(index)
            compare(page.currentCategory, category)
        }
        /** Picks `entryText` in `box` as its list does: the box's binding to the key's option stays. */
        function choose(box, entryText) {
            const index = box.model.indexOf(entryText)
            verify(index >= 0, "no entry " + entryText)
            VxContext.writeKeepingBinding(box, "currentIndex", index)
            box.activated(index)
        }
        function fileName(url) { return String(url).split("/").slice(-2).join("/") }
        /** Picks the application `url` for key `keyNumber` through the key's "Others" chooser. */
        function pickApplication(page, keyNumber, url) {
            choose(child("appBox" + keyNumber, page), "Others")
            child("appPicker", page).item.fileSelected(url)
            child("appPicker", page).close()
        }

        // ---- the home page

        function test_fenwelNamesItsHomePage() {
            attach("FW27U3")
            compare(monitor.tolvane.homePageUrl, packageFile("Settings/ControlSetting/HomePageGen3.qml"))
        }

        // The entries name each key and its function as the user reads them, never by their
        // key-table identifiers.
        function test_entriesReadDisplayNames_data() {
            return [
                { tag: "Fenwel", packageName: "FenwelPackage", model: "FW27U3" },
                { tag: "Ludra", packageName: "LudraPackage", model: "LD27U3" },
            ]
        }
        function test_entriesReadDisplayNames(data) {
            openHome(data.packageName, data.model)
            fixture.bus.setRegister(monitor, 0x51, 0x0800) // the looping key mutes and unmutes
            fixture.bus.syncModule(monitor, "VxTolvane")
            compare(entry("loopingEntry").title, widget.translator.tolvaneKey(widget.loopingKey.loopingKeyType) + ": Mute")
            for (const name of ["shortcutEntry", "loopingEntry", "dialEntry", "channelEntry"]) {
                const title = entry(name).title
                verify(!/Shortcut123|KvmSwitch|ColorMode|AudioMode|MainMenu|AreaZoom|Looping/.test(title), title)
                verify(/: \S/.test(title), "no function after the key in " + title)
            }
            compare(entry("dialEntry").title, "Dial: " + widget.translator.tolvaneCategory(widget.dialKey.category))
            verify(entry("shortcutEntry").title.startsWith("Shortcut Keys: "), entry("shortcutEntry").title)
        }

        function test_picturesPerGeneration_data() {
            return [
                { tag: "Fenwel controller: black pictures", packageName: "FenwelPackage", model: "FW27U3", folder: "tvk_gen3_black" },
                { tag: "Ludra controller: light pictures", packageName: "LudraPackage", model: "LD27U3", folder: "tvk_gen3" },
            ]
        }
        function test_picturesPerGeneration(data) {
            openHome(data.packageName, data.model)
            compare(fileName(widget.defaultImageUrl), data.folder + "/tvk_gen3_front_original.png")
            compare(fileName(entry("shortcutEntry").imageUrl), data.folder + "/tvk_gen3_front_123.png")
            compare(fileName(entry("loopingEntry").imageUrl), data.folder + "/tvk_gen3_front_dot.png")
            compare(fileName(entry("dialEntry").imageUrl), data.folder + "/tvk_gen3_front_o.png")
            compare(fileName(entry("channelEntry").imageUrl), data.folder + "/tvk_gen3_channel_1.png")
            compare(String(entry("pairingChannelEntry").imageUrl), "")
        }

        // Every picture the pages name is in both packages, in both sets, and loads.
        function test_everyPictureLoads_data() {
            const rows = []
            for (const packageName of ["FenwelPackage", "LudraPackage"]) {
                for (const folder of ["tvk_gen3", "tvk_gen3_black"])
                    rows.push({ tag: packageName + " " + folder, packageName: packageName, folder: folder })
            }
            return rows
        }
        function test_everyPictureLoads(data) {
            const image = createTemporaryQmlObject("import QtQuick; Image { asynchronous: false }", scene)
            for (const name of pictureNames) {
                image.source = "qrc:/" + data.packageName + "/images/packages/" + data.folder + "/" + name + ".png"
                compare(image.status, Image.Ready, name)
                verify(image.implicitWidth > 0, name)
            }
            for (const icon of ["btn_tvk.svg", "icon_tvk_dial_rotate.svg", "icon_tvk_dial_press.svg",
                                "+dark/btn_tvk.svg", "+dark/icon_tvk_dial_rotate.svg", "+dark/icon_tvk_dial_press.svg"]) {
                image.source = "qrc:/" + data.packageName + "/images/packages/" + icon
                compare(image.status, Image.Ready, icon)
            }
        }

        function test_pairingEntryTakesTheChannelEntrysPlace() {
            openHome("FenwelPackage", "FW27U3")
            compare(entry("channelEntry").visible, true)
            compare(entry("pairingChannelEntry").visible, false)

            fixture.bus.setRegister(monitor, vcpChannel, 0x32) // pairing on channel 2
            fixture.bus.syncModule(monitor, "VxTolvane")
            compare(entry("channelEntry").visible, false)
            compare(entry("pairingChannelEntry").visible, true)
            compare(entry("pairingChannelEntry").enabled, false)
            compare(entry("pairingChannelEntry").innerPage, null)
            verify(entry("pairingChannelEntry").title.endsWith(": 2"), entry("pairingChannelEntry").title)

            fixture.bus.setRegister(monitor, vcpChannel, 0x03)
            fixture.bus.syncModule(monitor, "VxTolvane")
            compare(entry("channelEntry").visible, true)
            compare(entry("pairingChannelEntry").visible, false)
            compare(fileName(entry("channelEntry").imageUrl), "tvk_gen3_black/tvk_gen3_channel_3.png")
        }

        // The monitor starts pairing while its channel page is open: the page goes with the entry.
        function test_pairingTakesTheChannelPageAway() {
            openHome("FenwelPackage", "FW27U3")
            openEntry("channelEntry")
            fixture.bus.setRegister(monitor, vcpChannel, 0x32)
            fixture.bus.syncModule(monitor, "VxTolvane")
            compare(widget.currentIndex, -1)
            compare(widget.currentInnerPage, null)

            fixture.bus.setRegister(monitor, vcpChannel, 0x02)
            fixture.bus.syncModule(monitor, "VxTolvane")
            compare(entry("channelEntry").visible, true)
            compare(openEntry("channelEntry").currentCategory, "2")
        }

        // ---- keys 1, 2 and 3

        function test_keyRowsAndPicture_data() {
            return [
                { tag: "three options: keys 3, 2, 1", model: "FW27U3", category: "Input", keys: [3, 2, 1], picture: "tvk_gen3_front_123" },
                { tag: "two options: keys 2, 1", model: "FW40W4", category: "KvmSwitch", keys: [2, 1], picture: "tvk_gen3_front_12" },
            ]
        }
        function test_keyRowsAndPicture(data) {
            openHome("FenwelPackage", data.model)
            const page = openEntry("shortcutEntry")
            chooseCategory(page, data.category)
            waitForItemPolished(child("shortcutOptions", page))
            const rows = []
            for (let key = 1; key <= 3; ++key) {
                const row = findChild(page, "keyRow" + key)
                if (row !== null)
                    rows.push(row)
            }
            rows.sort((a, b) => a.mapToItem(page, 0, 0).y - b.mapToItem(page, 0, 0).y)
            compare(rows.map(row => row.keyNumber), data.keys)
            compare(fileName(page.imageSource), "tvk_gen3_black/" + data.picture + ".png")
            compare(fileName(page.imageSourceHighlighted), "tvk_gen3_black/" + data.picture + "_active.png")
        }

        function test_suggestionDuplicateAndApply() {
            openHome("FenwelPackage", "FW27U3")
            const page = openEntry("shortcutEntry")
            chooseCategory(page, "Input")
            compare(page.currentOptions, ["Thunderbolt4", "DisplayPort", "HDMI"])
            const hint = child("shortcutHint", page)
            verify(!Qt.colorEqual(hint.color, VxColor._pink))

            // Key 1 takes key 3's input: key 3 is emptied and the page cannot apply.
            choose(child("optionBox1", page), "HDMI")
            compare(page.currentOptions, ["HDMI", "DisplayPort", ""])
            compare(child("optionBox3", page).displayText, "-")
            verify(Qt.colorEqual(hint.color, VxColor._pink))
            compare(child("applyButton", page).enabled, false)

            choose(child("optionBox3", page), "Thunderbolt4")
            verify(!Qt.colorEqual(hint.color, VxColor._pink))
            mouseClick(child("applyButton", page))
            fixture.drain()

            compare(fixture.bus.registerValue(monitor, vcpKey1), 0x2001)
            compare(fixture.bus.registerValue(monitor, vcpKey2), 0x2002)
            compare(fixture.bus.registerValue(monitor, vcpKey3), 0x2004)
            compare(page.keySetting.category, "Input")
            compare(page.keySetting.values, ["HDMI", "DisplayPort", "Thunderbolt4"])
            compare(page.adjusted, false)
        }

        /** What each key's box shows, from key 1 to the last key of the page. */
        function shownOptions(page) {
            const shown = []
            for (let key = 1; key <= child("shortcutOptions", page).rowCount; ++key)
                shown.push(child("optionBox" + key, page).displayText)
            return shown
        }
        /** `options` of the page's keys as their boxes name them. */
        function optionNames(page, options) {
            return options.slice(0, child("shortcutOptions", page).rowCount).map(option => option === "" ? "-" : page.translator.tolvaneOption(page.currentCategory, option))
        }
        /** Opens `box`'s list with a click and clicks its entry `option`, as a person picks. */
        function pickFromList(box, option) {
            mouseClick(box)
            tryCompare(box.popup, "opened", true)
            const list = box.popup.contentItem
            const index = box.model.indexOf(option)
            verify(index >= 0, "no entry " + option)
            list.positionViewAtIndex(index, ListView.Contain)
            waitForItemPolished(list)
            const entry = list.itemAtIndex(index)
            verify(entry, "entry " + option + " is not shown")
            mouseClick(entry)
            tryCompare(box.popup, "visible", false)
        }

        // Each key's box shows the option "Apply" gives the key: after every change of function
        // (the boxes' lists change under them), after a pick from a box's list, and once applied.
        function test_boxesShowWhatApplyStores_data() {
            return [
                { tag: "FW27U3", model: "FW27U3" },
                { tag: "FW40W4", model: "FW40W4" },
            ]
        }
        function test_boxesShowWhatApplyStores(data) {
            openHome("FenwelPackage", data.model)
            const page = openEntry("shortcutEntry")
            const categories = page.keySetting.categories.filter(category => category !== "Application"
                                                                 && page.keySetting.options(category).length > 1)
            verify(categories.length > 1, "too few functions to switch between")
            // Every function after every other, each box's list opened once on the way.
            for (const category of categories.concat(categories.slice().reverse())) {
                chooseCategory(page, category)
                waitForItemPolished(child("shortcutOptions", page))
                compare(shownOptions(page), optionNames(page, page.currentOptions), category)
            }
            const options = page.keySetting.options(page.currentCategory)
            const box = child("optionBox1", page)
            const picked = options.slice().reverse().find(option => option !== page.currentOptions[0])
            pickFromList(box, picked)
            compare(page.currentOptions[0], picked)
            compare(shownOptions(page), optionNames(page, page.currentOptions), "after a pick")
            // A complete choice again: the key that lost the option takes key 1's old one.
            for (let key = 1; key <= child("shortcutOptions", page).rowCount; ++key) {
                if (page.currentOptions[key - 1] === "")
                    pickFromList(child("optionBox" + key, page),
                                 options.find(option => page.currentOptions.indexOf(option) < 0))
            }
            compare(shownOptions(page), optionNames(page, page.currentOptions))
            const shown = shownOptions(page)
            verify(child("applyButton", page).enabled, "nothing to apply: " + page.currentOptions)
            mouseClick(child("applyButton", page))
            fixture.drain()
            compare(optionNames(page, page.keySetting.values), shown)
            compare(shownOptions(page), shown)
        }

        function test_pointedKeyShowsItsPicture() {
            openHome("FenwelPackage", "FW27U3")
            const page = openEntry("shortcutEntry")
            chooseCategory(page, "Input")
            waitForItemPolished(child("shortcutOptions", page))
            const box = child("optionBox2", page)
            mouseMove(box, box.width / 2, box.height / 2)
            compare(fileName(page.imageSource), "tvk_gen3_black/tvk_gen3_front_2.png")
            mouseMove(page, 1, 1)
            compare(fileName(page.imageSource), "tvk_gen3_black/tvk_gen3_front_123.png")
        }

        function test_applicationChooserAndReset() {
            openHome("FenwelPackage", "FW27U3")
            const page = openEntry("shortcutEntry")
            chooseCategory(page, "Application")
            const box = child("appBox1", page)
            verify(box.visible)
            const before = box.currentIndex
            compare(box.model[before], "-")

            // "Others" opens the chooser; cancelling it puts the box back.
            choose(box, "Others")
            const picker = child("appPicker", page)
            verify(picker.isOpened)
            picker.item.cancelled()
            picker.close()
            compare(box.currentIndex, before)
            compare(page.keySetting.appPathCacheUsed, false)

            // A chosen file becomes key 1's application until the edit is reset.
            choose(box, "Others")
            picker.item.fileSelected("file:///Applications/Editor.app")
            picker.close()
            compare(page.keySetting.appPaths[0], "/Applications/Editor.app")
            compare(box.displayText, "Editor")
            compare(page.keySetting.appPathCacheUsed, true)
            compare(child("resetButton", page).enabled, true)

            // Reset drops the pick and goes back to the key's own function.
            mouseClick(child("resetButton", page))
            compare(page.keySetting.appPathCacheUsed, false)
            compare(page.keySetting.appPaths, ["-", "-", "-"])
            compare(page.currentCategory, page.keySetting.category)
            chooseCategory(page, "Application")
            compare(child("appBox1", page).displayText, "-")
        }

        // The monitor refuses a key register: the key keeps its assignment and the page shows
        // it again (its function, its options, Apply off), never the refused edit; made again,
        // the edit goes through.
        function test_refusedApplyShowsTheKeptAssignment_data() {
            return [
                { tag: "inputs, key 2 refused", category: "Input", failing: vcpKey2, pick: "" },
                { tag: "application, key 3 refused", category: "Application", failing: vcpKey3,
                  pick: "file:///Applications/Viewer.app" },
            ]
        }
        function test_refusedApplyShowsTheKeptAssignment(data) {
            openHome("FenwelPackage", "FW27U3")
            const page = openEntry("shortcutEntry")
            const before = { category: page.keySetting.category, values: page.keySetting.values }
            const makeTheEdit = () => {
                chooseCategory(page, data.category)
                if (data.pick !== "") {
                    pickApplication(page, 1, data.pick)
                    pickApplication(page, 2, "file:///Applications/Editor.app")
                    pickApplication(page, 3, "file:///Applications/Mailer.app")
                }
            }
            makeTheEdit()
            verify(page.currentCategory !== before.category, "the edit changes the key's function")
            fixture.bus.setCodeFailing(monitor, data.failing, true)

            mouseClick(child("applyButton", page))
            fixture.drain()

            compare(page.keySetting.category, before.category)
            compare(page.keySetting.values, before.values)
            compare(page.currentCategory, before.category)
            compare(child("categoryBox", page).currentIndex, page.keySetting.categories.indexOf(before.category))
            compare(page.currentOptions, before.values)
            compare(child("applyButton", page).enabled, false)
            if (data.pick !== "")
                compare(page.keySetting.appPathCacheUsed, false)

            fixture.bus.setCodeFailing(monitor, data.failing, false)
            makeTheEdit()
            mouseClick(child("applyButton", page))
            fixture.drain()
            compare(page.keySetting.category, data.category)
            compare(child("applyButton", page).enabled, false)
            if (data.pick !== "")
                compare(page.keySetting.appPaths[0], "/Applications/Viewer.app")
        }

        // A monitor that never told a key's function: the editor chooses none and offers no Apply
        // until the user picks one, also after the monitor refused an Apply.
        function test_keyWithoutAKnownFunctionShowsNone() {
            // The start-up reads the keys while they fail: nothing about them is known.
            monitor = fixture.attachMonitorStarting("FenwelPackage", "FW27U3")
            verify(monitor)
            for (const code of [vcpKey1, vcpKey2, vcpKey3])
                fixture.bus.setCodeFailing(monitor, code, true)
            fixture.drain()
            widget = createFile(monitor.tolvane.homePageUrl)
            const page = openEntry("shortcutEntry")
            compare(page.keySetting.category, "")
            compare(page.currentCategory, "")
            compare(child("categoryBox", page).currentIndex, -1)
            compare(child("applyButton", page).enabled, false)

            chooseCategory(page, "Input")
            verify(child("applyButton", page).enabled)
            mouseClick(child("applyButton", page))
            fixture.drain()
            compare(page.keySetting.category, "")
            compare(page.currentCategory, "")
            compare(child("applyButton", page).enabled, false)
        }

        // "Application" asks for an application on every key, as the page says: until each has
        // one, Apply stays off, the note shows as unmet, and nothing reaches the monitor.
        function test_applicationNeedsEveryKey() {
            openHome("FenwelPackage", "FW27U3")
            const page = openEntry("shortcutEntry")
            const before = { category: page.keySetting.category, values: page.keySetting.values }
            chooseCategory(page, "Application")
            const apply = child("applyButton", page)
            const unmet = () => Qt.colorEqual(child("shortcutHint", page).color, VxColor._pink)
            compare([1, 2, 3].map(key => child("appBox" + key, page).displayText), ["-", "-", "-"])
            compare(apply.enabled, false)
            verify(unmet())

            pickApplication(page, 1, "file:///Applications/Editor.app")
            pickApplication(page, 2, "file:///Applications/Viewer.app")
            compare(apply.enabled, false)
            pickApplication(page, 3, "file:///Applications/Mailer.app")
            compare(apply.enabled, true)
            verify(!unmet())
            choose(child("appBox2", page), "-")
            compare(apply.enabled, false)
            verify(unmet())

            fixture.bus.clearTranscript(monitor)
            mouseClick(apply)
            page.apply() // even asked directly
            fixture.drain()
            compare(fixture.bus.writesTo(monitor, vcpKey1), [])
            compare(page.keySetting.category, before.category)
            compare(page.keySetting.values, before.values)

            pickApplication(page, 2, "file:///Applications/Viewer.app")
            mouseClick(apply)
            fixture.drain()
            compare(page.keySetting.category, "Application")
            compare(page.keySetting.appPaths, ["/Applications/Editor.app", "/Applications/Viewer.app",
                                               "/Applications/Mailer.app"])
        }

        // A key's saved application stays on show when it is none of the candidates: stored by an
        // earlier run, or pushed out of the five remembered candidates by newer picks.
        function test_savedApplicationShownOutsideTheCandidates_data() {
            return [
                { tag: "stored by an earlier run", stored: true },
                { tag: "pushed out by newer picks", stored: false },
            ]
        }
        function test_savedApplicationShownOutsideTheCandidates(data) {
            if (data.stored)
                fixture.settings.setValue("monitors/FW27U3_SNAPP/VxTolvane/Shortcut123/AppKey1", "/Applications/Saved.app")
            monitor = fixture.attachMonitor("FenwelPackage", "FW27U3", "SNAPP")
            widget = createFile(monitor.tolvane.homePageUrl)
            const page = openEntry("shortcutEntry")
            chooseCategory(page, "Application")
            const picker = child("appPicker", page)
            if (!data.stored) {
                pickApplication(page, 1, "file:///Applications/Saved.app")
                pickApplication(page, 2, "file:///Applications/Two.app")
                pickApplication(page, 3, "file:///Applications/Three.app")
                mouseClick(child("applyButton", page))
                fixture.drain()
                compare(page.keySetting.category, "Application")
                for (const name of ["A", "B", "C", "D", "E"]) {
                    choose(child("appBox2", page), "Others")
                    picker.item.fileSelected("file:///Applications/" + name + ".app")
                    picker.close()
                }
                compare(child("appBox2", page).displayText, "E")
            }
            compare(page.keySetting.appPaths[0], "/Applications/Saved.app")
            verify(page.keySetting.appCandidates.indexOf("/Applications/Saved.app") < 0)
            compare(child("appBox1", page).displayText, "Saved")
        }

        // The settings page closes while the application chooser is open: the chooser goes with
        // it, and the key keeps only what was picked before.
        function test_chooserGoesWithThePage() {
            openHome("FenwelPackage", "FW27U3")
            const page = openEntry("shortcutEntry")
            const key = page.keySetting
            chooseCategory(page, "Application")
            choose(child("appBox2", page), "Others")
            verify(fixture.apps.answerChooser("file:///Applications/One.app"))
            choose(child("appBox2", page), "Others")

            fixture.destroyObject(widget)
            widget = null
            fixture.log.clear()

            verify(!fixture.apps.answerChooser("file:///Applications/Two.app"))
            compare(key.appPaths, ["-", "/Applications/One.app", "-"])
            compare(fixture.log.messages(), ["[QmlTestFixture] no application chooser is open"])
        }

        // The monitor goes while the application chooser is open: its answer has no key to go to
        // and is dropped quietly.
        function test_chooserAnswerAfterTheMonitorWent_data() {
            return [
                { tag: "a file chosen", url: "file:///Applications/Editor.app" },
                { tag: "cancelled", url: "" },
            ]
        }
        function test_chooserAnswerAfterTheMonitorWent(data) {
            openHome("FenwelPackage", "FW27U3")
            const page = openEntry("shortcutEntry")
            chooseCategory(page, "Application")
            const box = child("appBox1", page)
            choose(box, "Others")
            const picker = child("appPicker", page)
            verify(picker.isOpened)
            fixture.detachMonitor(monitor)
            monitor = null
            fixture.log.clear()

            if (data.url !== "")
                picker.item.fileSelected(data.url)
            else
                picker.item.cancelled()
            picker.close()

            compare(fixture.log.messages(), [])
            compare(box.displayText, "-")
            compare(fixture.apps.opened(), [])
        }

        // From the page to the monitor and back: the applied application keys are written, and a
        // press the monitor reports opens the application chosen for that key.
        function test_appliedApplicationKeyOpensItsApplication() {
            openHome("FenwelPackage", "FW27U3")
            const page = openEntry("shortcutEntry")
            chooseCategory(page, "Application")
            pickApplication(page, 1, "file:///Applications/Editor.app")
            pickApplication(page, 2, "file:///Applications/Viewer.app")
            pickApplication(page, 3, "file:///Applications/Mailer.app")
            verify(child("applyButton", page).enabled)

            mouseClick(child("applyButton", page))
            fixture.drain()
            for (const code of [vcpKey1, vcpKey2, vcpKey3])
                compare(fixture.bus.registerValue(monitor, code), 0x0800, "register " + code)
            compare(page.keySetting.appPathCacheUsed, false)
            compare(page.keySetting.appPaths, ["/Applications/Editor.app", "/Applications/Viewer.app",
                                               "/Applications/Mailer.app"])

            fixture.bus.setRegister(monitor, vcpAppKeyPressed, 2)
            fixture.clock.advance(2000)
            compare(fixture.apps.opened(), ["/Applications/Viewer.app"])
        }

        // ---- the looping key

        function test_nonAdjustableCategoryIsAllCheckedAndDisabled() {
            openHome("FenwelPackage", "FW27U3")
            const page = openEntry("loopingEntry")
            chooseCategory(page, "Input")
            compare(page.adjustable, false)
            compare(page.currentOptions, ["Thunderbolt4", "DisplayPort", "HDMI"])
            const options = child("loopingOptions", page)
            compare(options.enabled, false)
            for (const option of ["Thunderbolt4", "DisplayPort", "HDMI"])
                compare(child("loopingOption:" + option, page).checked, true, option)
        }

        function test_checkOrderIsKept() {
            openHome("FenwelPackage", "FW27U3")
            const page = openEntry("loopingEntry")
            chooseCategory(page, "ColorMode")
            compare(page.currentOptions, ["Calibration3", "Calibration2", "Calibration1"])
            waitForItemPolished(child("loopingOptions", page))

            mouseClick(child("loopingOption:Calibration2", page))
            compare(page.currentOptions, ["Calibration3", "Calibration1"])
            mouseClick(child("loopingOption:sRGB", page))
            compare(page.currentOptions, ["Calibration3", "Calibration1", "sRGB"])
            compare(child("loopingOption:Calibration2", page).checked, false)
            compare(child("loopingOption:sRGB", page).checked, true)
        }

        function test_loopingFooter_data() {
            const range = "Set a primary function and 2-%1 options for easy switching."
            const open = "Set a primary function and at least two options for easy switching."
            return [
                { tag: "three at most", max: 3, text: range.arg(3) },
                { tag: "two at most", max: 2, text: range.arg(2) },
                { tag: "no limit", max: -1, text: open },
                { tag: "limit below a range", max: 1, text: open },
                { tag: "zero", max: 0, text: open },
            ]
        }
        function test_loopingFooter(data) {
            openHome("FenwelPackage", "FW27U3")
            const page = openEntry("loopingEntry")
            compare(page.maxOptionNum, 3) // the key table's limit
            page.maxOptionNum = data.max
            compare(child("loopingFooter", page).text, data.text)
        }

        // ---- single-option keys: applying the category alone writes the register

        function test_singleOptionPagesApply_data() {
            return [
                { tag: "channel 3", entryName: "channelEntry", category: "3", code: vcpChannel, written: 0x03 },
                { tag: "dial volume", entryName: "dialEntry", category: "Volume", code: vcpDial, written: 0x0001 },
            ]
        }
        function test_singleOptionPagesApply(data) {
            openHome("FenwelPackage", "FW27U3")
            const page = openEntry(data.entryName)
            chooseCategory(page, data.category)
            compare(page.currentOptions, [data.category])
            verify(page.applicable)
            fixture.bus.clearTranscript(monitor)

            mouseClick(child("applyButton", page))
            fixture.drain()

            compare(fixture.bus.writesTo(monitor, data.code), [data.written])
            compare(page.keySetting.category, data.category)
            compare(page.keySetting.values, [data.category])
            compare(child("applyButton", page).enabled, false)
        }
    }
}
