import QtQuick
import QtTest
import Vistrel
import Vistrel.Style

// The controller's setting pages on simulated monitors: the home page and its pictures, the
// keys 1-2-3 page, the looping page and the single-option pages (dial, channel).
Item {
    id: scene
    width: 900
    height: 700

    TestCase {
        name: "ControlSetting"
        when: windowShown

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

        property var monitor: null
        property var home: null

        function cleanup() {
            home = null
            monitor = null
            fixture.reset()
        }

        function child(parentItem, name) {
            const found = findChild(parentItem, name)
            verify(found !== null, "no " + name)
            return found
        }
        function openHome(packageName, model) {
            monitor = fixture.attachMonitor(packageName, model)
            verify(monitor !== null, fixture.messages().join("\n"))
            verify(monitor.tolvane.homePageUrl.toString() !== "", "no home page for " + model)
            home = fixture.create(monitor.tolvane.homePageUrl, monitor, scene)
            verify(home !== null, fixture.messages().join("\n"))
            return home
        }
        function entry(name) {
            for (let i = 0; i < home.model.length; ++i) {
                if (home.model[i].objectName === name)
                    return home.model[i]
            }
            fail("no entry " + name)
        }
        function openEntry(name) {
            for (let i = 0; i < home.model.length; ++i) {
                if (home.model[i].objectName === name)
                    home.currentIndex = i
            }
            const page = home.currentInnerPage
            verify(page !== null, "entry " + name + " shows no page")
            return page
        }
        function chooseCategory(page, category) {
            const index = page.keySetting.categories.indexOf(category)
            verify(index >= 0, "no category " + category)
            child(page, "categoryBox").activated(index)
            compare(page.currentCategory, category)
        }
        function choose(box, entryText) {
            const index = box.model.indexOf(entryText)
            verify(index >= 0, "no entry " + entryText)
            box.currentIndex = index
            box.activated(index)
        }
        function fileName(url) { return String(url).split("/").slice(-2).join("/") }

        // ---- the home page

        function test_fenwelNamesItsHomePage() {
            monitor = fixture.attachMonitor("FenwelPackage", "FW27U3")
            compare(monitor.tolvane.homePageUrl, fixture.packageUrl("FenwelPackage", "Settings/ControlSetting/HomePageGen3.qml"))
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
            fixture.setRegister(monitor, 0x51, 0x0800) // the looping key mutes and unmutes
            fixture.syncModule(monitor, "VxTolvane")
            compare(entry("loopingEntry").title, home.translator.tolvaneKey(home.loopingKey.loopingKeyType) + ": Mute")
            for (const name of ["shortcutEntry", "loopingEntry", "dialEntry", "channelEntry"]) {
                const title = entry(name).title
                verify(!/Shortcut123|KvmSwitch|ColorMode|AudioMode|MainMenu|AreaZoom|Looping/.test(title), title)
                verify(/: \S/.test(title), "no function after the key in " + title)
            }
            compare(entry("dialEntry").title, "Dial: " + home.translator.tolvaneCategory(home.dialKey.category))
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
            compare(fileName(home.defaultImageUrl), data.folder + "/tvk_gen3_front_original.png")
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

            fixture.setRegister(monitor, vcpChannel, 0x32) // pairing on channel 2
            fixture.syncModule(monitor, "VxTolvane")
            compare(entry("channelEntry").visible, false)
            compare(entry("pairingChannelEntry").visible, true)
            compare(entry("pairingChannelEntry").enabled, false)
            compare(entry("pairingChannelEntry").innerPage, null)
            verify(entry("pairingChannelEntry").title.endsWith(": 2"), entry("pairingChannelEntry").title)

            fixture.setRegister(monitor, vcpChannel, 0x03)
            fixture.syncModule(monitor, "VxTolvane")
            compare(entry("channelEntry").visible, true)
            compare(entry("pairingChannelEntry").visible, false)
            compare(fileName(entry("channelEntry").imageUrl), "tvk_gen3_black/tvk_gen3_channel_3.png")
        }

        // The monitor starts pairing while its channel page is open: the page goes with the entry.
        function test_pairingTakesTheChannelPageAway() {
            openHome("FenwelPackage", "FW27U3")
            openEntry("channelEntry")
            fixture.setRegister(monitor, vcpChannel, 0x32)
            fixture.syncModule(monitor, "VxTolvane")
            compare(home.currentIndex, -1)
            compare(home.currentInnerPage, null)

            fixture.setRegister(monitor, vcpChannel, 0x02)
            fixture.syncModule(monitor, "VxTolvane")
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
            waitForItemPolished(child(page, "shortcutOptions"))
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
            const hint = child(page, "shortcutHint")
            verify(!Qt.colorEqual(hint.color, VxColor._pink))

            // Key 1 takes key 3's input: key 3 is emptied and the page cannot apply.
            choose(child(page, "optionBox1"), "HDMI")
            compare(page.currentOptions, ["HDMI", "DisplayPort", ""])
            compare(child(page, "optionBox3").displayText, "-")
            verify(Qt.colorEqual(hint.color, VxColor._pink))
            compare(child(page, "applyButton").enabled, false)

            choose(child(page, "optionBox3"), "Thunderbolt4")
            verify(!Qt.colorEqual(hint.color, VxColor._pink))
            mouseClick(child(page, "applyButton"))
            fixture.drain()

            compare(fixture.registerValue(monitor, vcpKey1), 0x2001)
            compare(fixture.registerValue(monitor, vcpKey2), 0x2002)
            compare(fixture.registerValue(monitor, vcpKey3), 0x2004)
            compare(page.keySetting.category, "Input")
            compare(page.keySetting.values, ["HDMI", "DisplayPort", "Thunderbolt4"])
            compare(page.adjusted, false)
        }

        function test_pointedKeyShowsItsPicture() {
            openHome("FenwelPackage", "FW27U3")
            const page = openEntry("shortcutEntry")
            chooseCategory(page, "Input")
            waitForItemPolished(child(page, "shortcutOptions"))
            const box = child(page, "optionBox2")
            mouseMove(box, box.width / 2, box.height / 2)
            compare(fileName(page.imageSource), "tvk_gen3_black/tvk_gen3_front_2.png")
            mouseMove(page, 1, 1)
            compare(fileName(page.imageSource), "tvk_gen3_black/tvk_gen3_front_123.png")
        }

        function test_applicationChooserAndReset() {
            openHome("FenwelPackage", "FW27U3")
            const page = openEntry("shortcutEntry")
            chooseCategory(page, "Application")
            const box = child(page, "appBox1")
            verify(box.visible)
            const before = box.currentIndex
            compare(box.model[before], "-")

            // "Others" opens the chooser; cancelling it puts the box back.
            choose(box, "Others")
            const picker = child(page, "appPicker")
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
            compare(child(page, "resetButton").enabled, true)

            // Reset drops the pick and goes back to the key's own function.
            mouseClick(child(page, "resetButton"))
            compare(page.keySetting.appPathCacheUsed, false)
            compare(page.keySetting.appPaths, ["-", "-", "-"])
            compare(page.currentCategory, page.keySetting.category)
            chooseCategory(page, "Application")
            compare(child(page, "appBox1").displayText, "-")
        }

        // The monitor refuses a key register: the key keeps its assignment, the edit (and an
        // application pick) stays on the page to be applied again, and then it goes through.
        function test_refusedApplyKeepsTheEdit_data() {
            return [
                { tag: "inputs, key 2 refused", category: "Input", failing: vcpKey2, pick: "" },
                { tag: "application, key 3 refused", category: "Application", failing: vcpKey3,
                  pick: "file:///Applications/Viewer.app" },
            ]
        }
        function test_refusedApplyKeepsTheEdit(data) {
            openHome("FenwelPackage", "FW27U3")
            const page = openEntry("shortcutEntry")
            const before = { category: page.keySetting.category, values: page.keySetting.values }
            chooseCategory(page, data.category)
            if (data.pick !== "") {
                choose(child(page, "appBox1"), "Others")
                child(page, "appPicker").item.fileSelected(data.pick)
                child(page, "appPicker").close()
            }
            const edited = page.currentOptions
            fixture.setCodeFailing(monitor, data.failing, true)

            mouseClick(child(page, "applyButton"))
            fixture.drain()

            compare(page.keySetting.category, before.category)
            compare(page.keySetting.values, before.values)
            compare(page.currentCategory, data.category)
            compare(page.currentOptions, edited)
            verify(child(page, "applyButton").enabled)
            if (data.pick !== "") {
                compare(page.keySetting.appPathCacheUsed, true)
                compare(child(page, "appBox1").displayText, "Viewer")
            }

            fixture.setCodeFailing(monitor, data.failing, false)
            mouseClick(child(page, "applyButton"))
            fixture.drain()
            compare(page.keySetting.category, data.category)
            compare(child(page, "applyButton").enabled, false)
            if (data.pick !== "")
                compare(page.keySetting.appPaths[0], "/Applications/Viewer.app")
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
                fixture.setSetting("monitors/FW27U3_SNAPP/VxTolvane/Shortcut123/AppKey1", "/Applications/Saved.app")
            monitor = fixture.attachMonitor("FenwelPackage", "FW27U3", "SNAPP")
            home = fixture.create(monitor.tolvane.homePageUrl, monitor, scene)
            const page = openEntry("shortcutEntry")
            chooseCategory(page, "Application")
            const picker = child(page, "appPicker")
            if (!data.stored) {
                choose(child(page, "appBox1"), "Others")
                picker.item.fileSelected("file:///Applications/Saved.app")
                picker.close()
                mouseClick(child(page, "applyButton"))
                fixture.drain()
                for (const name of ["A", "B", "C", "D", "E"]) {
                    choose(child(page, "appBox2"), "Others")
                    picker.item.fileSelected("file:///Applications/" + name + ".app")
                    picker.close()
                }
                compare(child(page, "appBox2").displayText, "E")
            }
            compare(page.keySetting.appPaths[0], "/Applications/Saved.app")
            verify(page.keySetting.appCandidates.indexOf("/Applications/Saved.app") < 0)
            compare(child(page, "appBox1").displayText, "Saved")
        }

        // The settings page closes while the application chooser is open: the chooser goes with
        // it, and the key keeps only what was picked before.
        function test_chooserGoesWithThePage() {
            openHome("FenwelPackage", "FW27U3")
            const page = openEntry("shortcutEntry")
            const key = page.keySetting
            chooseCategory(page, "Application")
            choose(child(page, "appBox2"), "Others")
            verify(fixture.answerApplicationChooser("file:///Applications/One.app"))
            choose(child(page, "appBox2"), "Others")

            fixture.destroyObject(home)
            home = null
            fixture.clearMessages()

            verify(!fixture.answerApplicationChooser("file:///Applications/Two.app"))
            compare(key.appPaths, ["-", "/Applications/One.app", "-"])
            compare(fixture.messages(), ["[QmlTestFixture] no application chooser is open"])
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
            const box = child(page, "appBox1")
            choose(box, "Others")
            const picker = child(page, "appPicker")
            verify(picker.isOpened)
            fixture.detachMonitor(monitor)
            monitor = null
            fixture.clearMessages()

            if (data.url !== "")
                picker.item.fileSelected(data.url)
            else
                picker.item.cancelled()
            picker.close()

            compare(fixture.messages(), [])
            compare(box.displayText, "-")
            compare(fixture.openedApplications(), [])
        }

        // From the page to the monitor and back: the applied application keys are written, and a
        // press the monitor reports opens the application chosen for that key.
        function test_appliedApplicationKeyOpensItsApplication() {
            openHome("FenwelPackage", "FW27U3")
            const page = openEntry("shortcutEntry")
            chooseCategory(page, "Application")
            choose(child(page, "appBox2"), "Others")
            const picker = child(page, "appPicker")
            picker.item.fileSelected("file:///Applications/Viewer.app")
            picker.close()
            verify(child(page, "applyButton").enabled)

            mouseClick(child(page, "applyButton"))
            fixture.drain()
            for (const code of [vcpKey1, vcpKey2, vcpKey3])
                compare(fixture.registerValue(monitor, code), 0x0800, "register " + code)
            compare(page.keySetting.appPathCacheUsed, false)
            compare(page.keySetting.appPaths, ["-", "/Applications/Viewer.app", "-"])

            fixture.setRegister(monitor, vcpAppKeyPressed, 2)
            fixture.advanceClock(2000)
            compare(fixture.openedApplications(), ["/Applications/Viewer.app"])
        }

        // ---- the looping key

        function test_nonAdjustableCategoryIsAllCheckedAndDisabled() {
            openHome("FenwelPackage", "FW27U3")
            const page = openEntry("loopingEntry")
            chooseCategory(page, "Input")
            compare(page.adjustable, false)
            compare(page.currentOptions, ["Thunderbolt4", "DisplayPort", "HDMI"])
            const options = child(page, "loopingOptions")
            compare(options.enabled, false)
            for (const option of ["Thunderbolt4", "DisplayPort", "HDMI"])
                compare(child(page, "loopingOption:" + option).checked, true, option)
        }

        function test_checkOrderIsKept() {
            openHome("FenwelPackage", "FW27U3")
            const page = openEntry("loopingEntry")
            chooseCategory(page, "ColorMode")
            compare(page.currentOptions, ["Calibration3", "Calibration2", "Calibration1"])
            waitForItemPolished(child(page, "loopingOptions"))

            mouseClick(child(page, "loopingOption:Calibration2"))
            compare(page.currentOptions, ["Calibration3", "Calibration1"])
            mouseClick(child(page, "loopingOption:sRGB"))
            compare(page.currentOptions, ["Calibration3", "Calibration1", "sRGB"])
            compare(child(page, "loopingOption:Calibration2").checked, false)
            compare(child(page, "loopingOption:sRGB").checked, true)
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
            compare(child(page, "loopingFooter").text, data.text)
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
            fixture.clearTranscript(monitor)

            mouseClick(child(page, "applyButton"))
            fixture.drain()

            compare(fixture.writesTo(monitor, data.code), [data.written])
            compare(page.keySetting.category, data.category)
            compare(page.keySetting.values, [data.category])
            compare(child(page, "applyButton").enabled, false)
        }
    }
}
