import QtQuick
import QtTest
import VistrelTest
import Vistrel
import OstraPackage

// The brightness tile's detail page on a simulated OS27Q1: colour mode and levels, picture
// controls against the mode's capabilities, help, colour reset, the ICC profile files the user
// adds and removes, and the Telcora sub-page's link.
Item {
    id: scene
    width: 480
    height: 640

    // A monitor whose current mode has levels; its brightness module is the real one.
    Component {
        id: levelMonitor
        QtObject {
            required property var real
            readonly property bool isModelSupported: true
            readonly property bool isModelBuiltIn: false
            readonly property string nickName: real.nickName
            readonly property var brightness: levelBrightness
            property bool syncCurrentColorMode: true
            readonly property var colorModeList: [colorMode]
            readonly property var colorMode: QtObject {
                readonly property string name: "Reading"
                readonly property string displayName: "Reading"
                readonly property bool isHdr: false
                readonly property int brightnessEnable: 1
                readonly property var levelList: [1, 2]
            }
            readonly property QtObject levelBrightness: QtObject {
                property int displayLevel: 1
                property int displayBrightness: 50
                property int displayContrast: 50
                property int displaySharpness: 5
                property int displaySaturation: 5
                property bool syncEnable: false
                property bool hardwareBrightnessEnable: true
                property bool backlightControlEnabled: false
                property var softwareDimming: null
                function takePropertySnapshot() {}
                function fireUpdateSettingEvent() {}
            }
        }
    }

    // A monitor whose Telcora module and device-matched store the test sets; the rest is the real one.
    Component {
        id: telcoraMonitor
        QtObject {
            id: standInRoot
            required property var real
            property bool paused: false
            property bool storeActive: false
            property string deviceId: ""
            readonly property bool isModelSupported: true
            readonly property bool isModelBuiltIn: false
            readonly property string nickName: real.nickName
            readonly property var brightness: real.brightness
            property bool syncCurrentColorMode: true
            readonly property var colorModeList: real.colorModeList
            readonly property var colorMode: real.colorMode
            readonly property QtObject telcora: QtObject {
                readonly property bool telcoraEnable: true
                property bool state: true
                readonly property bool paused: standInRoot.paused
                property bool syncEnable: false
                readonly property url defaultIccFolderUrl: real.telcora.defaultIccFolderUrl
                readonly property url customIccFolderUrl: real.telcora.customIccFolderUrl
                readonly property QtObject appleColorSync: QtObject {
                    readonly property bool enabled: true
                    readonly property bool active: standInRoot.storeActive
                    property bool state: standInRoot.storeActive
                    readonly property int deviceCategory: VxAppleColorSync.DeviceMacBook
                    readonly property string deviceId: standInRoot.deviceId
                    function devices(category) { return [{ id: "mb-13", name: "MacBook 13" }, { id: "mb-16", name: "MacBook 16" }] }
                    function similarDevice(category, id) { return id === "mb-15" ? "mb-16" : "" }
                    function applyCategory(category) {}
                }
                function setSystemIccProfile(url) {}
                function resetToDefaultIccProfile() {}
                function fireCustomEvent(action, value, source) {}
            }
        }
    }

    WidgetTestCase {
        id: testCase
        name: "ColorModePage"
        packageName: "OstraPackage"
        widgetFile: "Widgets/VxBrightnessWidget.qml"

        function init() {
            // Profiles the rows add and remove stay out of the shared test folders.
            fixture.platform.useTemporaryIccFolder()
            attach("OS27Q1")
        }

        function openPage() {
            if (!widget)
                createWidget()
            widget.openPage()
            const page = widget.openedPage
            verify(page !== null, fixture.log.messages().join("\n"))
            return page
        }
        function switchMode(name) {
            const node = monitor.colorModeList.find(mode => mode.name === name)
            verify(node !== undefined, name)
            monitor.colorMode = node
            fixture.drain()
            compare(monitor.colorMode.name, name)
        }

        function test_pageOpensOnSupportedModels() {
            createWidget()
            verify(widget.page !== null)
            const page = openPage()
            compare(page.title, "Color Mode / Brightness")
        }

        // --- levels

        function test_levelButtons() {
            switchMode("Cinema")
            let page = openPage()
            compare(child("levelFlow", page).visible, false, "a mode without levels shows none")
            widget.closePage()
            const standIn = createTemporaryObject(levelMonitor, testCase, { real: monitor })
            createWidget({}, standIn)
            page = openPage()
            compare(child("levelFlow", page).visible, true)
            compare(child("level_1", page).checked, true)
            const high = child("level_2", page)
            high.toggle()
            high.toggled()
            compare(standIn.brightness.displayLevel, 2)
        }

        // --- what the mode and the sensor offer

        function test_colorTemperatureOffers_data() {
            return [
                { tag: "User, sensor off: the user's own among the offers", mode: "User", sensor: false,
                  includes: [VxVCPNode.ColorTemperature_UserDefine] },
                { tag: "User under Lumetra Plus: only the user's own", mode: "User", sensor: true,
                  only: [VxVCPNode.ColorTemperature_UserDefine] },
                { tag: "Cinema: no temperatures", mode: "Cinema", sensor: false, only: [] },
            ]
        }
        function test_colorTemperatureOffers(data) {
            switchMode(data.mode)
            monitor.lumetraPlus.mode = VxLumetraPlus.ModeLumetraPlus
            monitor.lumetraPlus.state = data.sensor
            fixture.drain()
            const page = openPage()
            const offered = widget.offeredColorTemperatures()
            if (data.only !== undefined)
                compare(offered, data.only)
            for (const t of data.includes ?? [])
                verify(offered.indexOf(t) >= 0, JSON.stringify(offered))
            compare(child("colorTemperatureBlock", page).visible, offered.length > 0)
        }

        // A mode that offers only the user's own temperature while the monitor stands on a
        // preset (FW32U6's Brevan, here User under Lumetra Plus) shows the user's own chosen,
        // and a click on it asks the monitor for it.
        function test_colorTemperatureShowsAChoice_data() {
            return [
                { tag: "an offered preset is shown as it is", sensor: false,
                  shown: VxVCPNode.ColorTemperature_6500 },
                { tag: "only the user's own offered: it shows chosen", sensor: true,
                  shown: VxVCPNode.ColorTemperature_UserDefine },
            ]
        }
        function test_colorTemperatureShowsAChoice(data) {
            switchMode("User")
            monitor.brightness.displayColorTemperature = VxVCPNode.ColorTemperature_6500
            fixture.drain()
            monitor.lumetraPlus.mode = VxLumetraPlus.ModeLumetraPlus
            monitor.lumetraPlus.state = data.sensor
            fixture.drain()
            compare(fixture.bus.registerValue(monitor, 0x14), 5)
            const page = openPage()
            const offered = widget.offeredColorTemperatures()
            verify(offered.length > 0)
            for (const t of offered)
                compare(child("colorTemperature_" + t, page).checked, t === data.shown, "temperature " + t)
            compare(findChild(page, "colorTemperatureR"), null, "no gains while the monitor stands on a preset")

            fixture.bus.clearTranscript(monitor)
            mouseClick(child("colorTemperature_" + data.shown, page))
            fixture.drain()
            const writes = fixture.bus.transcript(monitor).filter(t => t.direction === "write" && t.code === 0x14)
            compare(writes.map(t => t.value), data.shown === VxVCPNode.ColorTemperature_UserDefine ? [11] : [])
            compare(monitor.brightness.displayColorTemperature, data.shown)
            compare(child("colorTemperature_" + data.shown, page).checked, true)
            compare(findChild(page, "colorTemperatureR") !== null,
                    data.shown === VxVCPNode.ColorTemperature_UserDefine, "the gains follow the user's own")
        }

        function test_gammaOffersFollowTheMonitorAndTheFilter_data() {
            return [
                { tag: "no filter: what the monitor has, in the page's order", filter: [],
                  gammas: [VxVCPNode.Gamma_18, VxVCPNode.Gamma_20, VxVCPNode.Gamma_22, VxVCPNode.Gamma_24,
                           VxVCPNode.Gamma_26, VxVCPNode.Gamma_sRGB] },
                { tag: "a filter hides the rest", filter: [VxVCPNode.Gamma_22, VxVCPNode.Gamma_16],
                  gammas: [VxVCPNode.Gamma_22] },
            ]
        }
        function test_gammaOffersFollowTheMonitorAndTheFilter(data) {
            switchMode("User")
            createWidget()
            const offered = widget.offeredGammas().filter(g => widget.passesFilter(data.filter, g))
            compare(offered, data.gammas)
        }

        function test_sixAxesAgainstSingleControls() {
            switchMode("User")
            verify(monitor.brightness.sixAxisEnable)
            fixture.bus.setRegister(monitor, 0x9D, 50) // the simulated monitor learns the green hue register
            const page = openPage()
            compare(child("hueBlock", page).visible, true)
            widget.hueExpanded = true
            for (const axis of ["R", "G", "B", "C", "M", "Y"])
                verify(findChild(page, "hue" + axis) !== null, axis)
            const hueG = child("hueG", page)
            hueG.value = 33
            hueG.moved()
            fixture.drain()
            compare(monitor.brightness.displayHueG, 33)
            verify(findChild(page, "saturationSlider").visible === false, "six axes: no single saturation slider")
        }

        function test_pictureSlidersWriteAndShowTheirIcons_data() {
            return [
                { tag: "contrast", slider: "contrastSlider", property: "displayContrast", value: 61,
                  icon: "slider-ico_slider-ico_contrast.svg" },
                { tag: "sharpness", slider: "sharpnessSlider", property: "displaySharpness", value: 7,
                  icon: "slider-ico_slider-ico_sharpness.svg" },
            ]
        }
        function test_pictureSlidersWriteAndShowTheirIcons(data) {
            switchMode("Cinema")
            const page = openPage()
            const slider = child(data.slider, page)
            verify(String(slider.iconSource).endsWith("/" + data.icon), String(slider.iconSource))
            slider.value = data.value
            slider.moved()
            fixture.drain()
            compare(monitor.brightness[data.property], data.value)
        }

        function test_gammaNamesComeFromTheTranslator() {
            switchMode("User")
            const page = openPage()
            const radio = child("gamma_" + VxVCPNode.Gamma_22, page)
            compare(radio.text, "2.2")
            const srgb = child("gamma_" + VxVCPNode.Gamma_sRGB, page)
            compare(srgb.text, "sRGB")
        }

        // --- help and reset

        function test_helpListsTheTiedFunctionsInOrder() {
            switchMode("Cinema")
            createWidget()
            compare(widget.tiedFunctionNames, ["Lumetra+ Gen2", "Low Blue Light", "Color Weakness"])
            const description = widget.helpDescription()
            verify(description.indexOf("- Lumetra+ Gen2<br>- Low Blue Light<br>- Color Weakness") > 0, description)
            const page = openPage()
            compare(child("colorModeHelpButton", page).visible, true)
            page.toggleHelp()
            verify(page.helpWindow !== null && page.helpWindow.visible)
            compare(page.helpWindow.titleText, "Bundling of Color Mode")
            page.toggleHelp()
            verify(!page.helpWindow.visible)
        }

        function test_resetColor_data() {
            return [
                { tag: "taken: the colours come back", refused: false },
                { tag: "refused: the page says so", refused: true },
            ]
        }
        // The simulated monitors restore their colour defaults, as the model's schema offers.
        function test_resetColor(data) {
            switchMode("User")
            monitor.brightness.displayColorTemperature = VxVCPNode.ColorTemperature_9300
            fixture.drain()
            compare(fixture.bus.registerValue(monitor, 0x14), 8)
            const page = openPage()
            const message = child("colorResetRefusedText", page)
            compare(message.visible, false)
            fixture.bus.setCodeFailing(monitor, 0x08, data.refused)
            fixture.bus.clearTranscript(monitor)

            const button = child("resetColorButton", page)
            const resetting = child("colorResettingText", page)
            mouseClick(button)
            // Until the monitor answers, the page says it is at work and takes no second reset.
            compare(resetting.visible, true)
            compare(resetting.text, "Resetting the colors…")
            compare(button.enabled, false)
            fixture.drain()
            compare(resetting.visible, false)
            compare(button.enabled, true)
            // The page is told once the module shows what the monitor now holds.
            compare(page.tile.offeredColorTemperatures().includes(monitor.brightness.displayColorTemperature), true)

            const resets = fixture.bus.transcript(monitor).filter(t => t.direction === "write" && t.code === 0x08)
            compare(resets.map(t => t.success), [!data.refused])
            compare(fixture.bus.registerValue(monitor, 0x14), data.refused ? 8 : 5)
            compare(monitor.brightness.displayColorTemperature,
                    data.refused ? VxVCPNode.ColorTemperature_9300 : VxVCPNode.ColorTemperature_6500)
            compare(message.visible, data.refused)
            compare(message.text, "The monitor did not reset the colors.")
            if (data.refused) {
                // Asked again, the message goes until the monitor answers.
                fixture.bus.setCodeFailing(monitor, 0x08, false)
                mouseClick(child("resetColorButton", page))
                compare(message.visible, false)
                fixture.drain()
                compare(message.visible, false)
                compare(fixture.bus.registerValue(monitor, 0x14), 5)
            }
        }

        function test_dialogsCloseWhenThePageHides() {
            switchMode("Cinema")
            const page = openPage()
            page.openAddDialog()
            page.openRemoveDialog()
            verify(page.addDialog !== null && page.removeDialog !== null)
            page.visible = false
            compare(page.addDialog.visible, false)
            compare(page.removeDialog.visible, false)
        }

        function test_dialogsListIccProfiles() {
            switchMode("Cinema")
            const page = openPage()
            page.openAddDialog()
            page.openRemoveDialog()
            const files = ["Display P3.icc", "mine.ICM", "notes.txt", "profile.icc;"]
            for (const dialog of [page.addDialog, page.removeDialog])
                compare(fixture.files.shownByNameFilters(dialog.nameFilters, files), ["Display P3.icc", "mine.ICM"])
        }

        // --- ICC block and Telcora

        function test_iccBlockAndSubPageWhileTheStoreIsIdle() {
            switchMode("Cinema")
            const page = openPage()
            verify(widget.isTelcoraEnable)
            compare(child("iccBlock", page).visible, true)
            verify(widget.subPage !== null)
            const subPage = createTemporaryObject(widget.subPage, scene)
            compare(child("telcoraSwitch", subPage).enabled, true)
            compare(child("telcoraHelpButton", subPage).visible, false)
        }

        function test_storeAndPauseStates_data() {
            return [
                { tag: "idle", paused: false, store: false, icc: true, iccEnabled: true, device: false,
                  switchEnabled: true, switchChecked: true, help: false, placeholder: "" },
                { tag: "store active: no ICC block, switch shown disabled", paused: false, store: true, icc: false,
                  device: true, deviceEnabled: true, switchEnabled: false, switchChecked: true, help: false },
                { tag: "paused: empty list with placeholder, sub-page help", paused: true, store: false, icc: true,
                  iccEnabled: false, device: false, switchEnabled: true, switchChecked: false, help: true,
                  placeholder: "Controlled by Prismelo" },
                { tag: "paused while the store is active: device block disabled", paused: true, store: true, icc: false,
                  device: true, deviceEnabled: false, switchEnabled: false, switchChecked: false, help: true },
            ]
        }
        function test_storeAndPauseStates(data) {
            switchMode("Cinema")
            const standIn = createTemporaryObject(telcoraMonitor, testCase,
                                                  { real: monitor, paused: data.paused, storeActive: data.store })
            createWidget({}, standIn)
            const page = openPage()
            const icc = child("iccBlock", page)
            compare(icc.visible, data.icc)
            if (data.icc) {
                compare(icc.enabled, data.iccEnabled)
                compare(child("iccComboBox", page).placeholderText, data.placeholder)
                if (data.paused)
                    compare(icc.entries, [])
            }
            const device = child("deviceMatchBlock", page)
            compare(device.visible, data.device)
            if (data.device)
                compare(device.enabled, data.deviceEnabled)
            const subPage = createTemporaryObject(widget.subPage, scene)
            compare(child("telcoraSwitch", subPage).enabled, data.switchEnabled)
            compare(child("telcoraSwitch", subPage).checked, data.switchChecked)
            compare(child("telcoraHelpButton", subPage).visible, data.help)
        }

        function test_deviceChoiceFallsBackToASimilarDevice_data() {
            return [
                { tag: "a listed device", id: "mb-13", index: 0 },
                { tag: "an unlisted one with a similar device", id: "mb-15", index: 1 },
                { tag: "an unlisted one without", id: "mb-99", index: -1 },
            ]
        }
        function test_deviceChoiceFallsBackToASimilarDevice(data) {
            switchMode("Cinema")
            const standIn = createTemporaryObject(telcoraMonitor, testCase,
                                                  { real: monitor, storeActive: true, deviceId: data.id })
            createWidget({}, standIn)
            const page = openPage()
            compare(child("deviceBox", page).currentIndex, data.index)
        }

        function test_iccComboFindsTheProfileByFolderAndName_data() {
            return [
                { tag: "in the model folder", identifier: "OS27Q1/sRGB Profile.icc", index: 1 },
                { tag: "same name in the user folder", identifier: "User Upload/sRGB Profile.icc", index: 2 },
                { tag: "same name elsewhere", identifier: "Other/sRGB Profile.icc", index: -1 },
                { tag: "no profile", identifier: "", index: -1 },
            ]
        }
        function test_iccComboFindsTheProfileByFolderAndName(data) {
            createWidget()
            const entries = [
                { folderName: "OS27Q1", fileName: "Display P3.icc" },
                { folderName: "OS27Q1", fileName: "sRGB Profile.icc" },
                { folderName: "User Upload", fileName: "sRGB Profile.icc" },
            ]
            compare(widget.iccEntryIndex(entries, data.identifier), data.index)
            compare(widget.folderNameOf("file:///home/u/ICC/User%20Upload/"), "User Upload")
        }

        // Files of the add and remove rows: "profile" holds an ICC header, "text" does not.
        function iccBytes(tag) { return "x".repeat(36) + "acsp" + tag }
        function fileIn(folder, name) { return String(folder) + (String(folder).endsWith("/") ? "" : "/") + encodeURIComponent(name) }

        function test_addProfile_data() {
            return [
                { tag: "an ICC profile is added and used", name: "mine.icc", bytes: "profile", added: true },
                { tag: "an .icm profile too", name: "mine.icm", bytes: "profile", added: true },
                { tag: "not an ICC profile", name: "notes.icc", bytes: "text", added: false },
                { tag: "ICC bytes under another suffix", name: "mine.txt", bytes: "profile", added: false },
                { tag: "same name, same file", name: "mine.icc", bytes: "profile", existing: "same", added: true },
                { tag: "same name, different file: kept", name: "mine.icc", bytes: "profile", existing: "different", added: false },
                { tag: "same name is a link out of the folder", name: "mine.icc", bytes: "profile", existing: "link", added: false },
            ]
        }
        function test_addProfile(data) {
            switchMode("Cinema")
            createWidget()
            const custom = widget.customIccFolderUrl
            const outside = widget.defaultIccFolderUrl
            const content = data.bytes === "profile" ? iccBytes("new") : "hello"
            // Each row names its own files: the folders keep what earlier rows left.
            const name = data.tag.replace(/[^A-Za-z]/g, "") + "-" + data.name
            const target = fileIn(custom, name)
            const victim = fileIn(outside, name + "-victim.icc")
            if (data.existing === "same")
                verify(fixture.files.writeTextFile(target, content))
            if (data.existing === "different")
                verify(fixture.files.writeTextFile(target, iccBytes("old")))
            if (data.existing === "link") {
                verify(fixture.files.writeTextFile(victim, iccBytes("victim")))
                verify(fixture.files.createSymlink(victim, target))
            }
            // The dialog picks the file under its own name.
            const picked = fileIn(outside, name)
            verify(fixture.files.writeTextFile(picked, content))
            fixture.usage.clear()
            const before = monitor.colorMode.currentIccProfile

            compare(widget.addIccProfile(picked), data.added)
            fixture.drain()

            const events = fixture.usage.events(VxDataCollection.ACT_ICC_PROFILE).filter(e => e.value === "add_file")
            compare(events.length, data.added ? 1 : 0)
            if (data.added) {
                compare(fixture.files.readFileLatin1(target), content)
                compare(monitor.colorMode.currentIccProfile, "User Upload/" + name)
            } else {
                compare(monitor.colorMode.currentIccProfile, before)
            }
            if (data.existing === "different")
                compare(fixture.files.readFileLatin1(target), iccBytes("old"), "the user's other file stays")
            if (data.existing === "link")
                compare(fixture.files.readFileLatin1(victim), iccBytes("victim"), "nothing outside the folder is replaced")
        }

        function test_iccListLeavesOutLinksLeadingOutOfTheFolder() {
            switchMode("Cinema")
            createWidget()
            const custom = String(widget.customIccFolderUrl)
            const modelFolder = String(widget.defaultIccFolderUrl)
            verify(fixture.files.writeTextFile(fileIn(custom, "mine.icc"), iccBytes("mine")))
            verify(fixture.files.createSymlink(fileIn(custom, "mine.icc"), fileIn(custom, "again.icc")))
            verify(fixture.files.createSymlink("file:///etc/passwd", fileIn(custom, "passwd.icc")))
            verify(fixture.files.createSymlink(fileIn(modelFolder, "sRGB Profile.icc"), fileIn(custom, "borrowed.icc")))
            const icc = child("iccBlock", openPage())
            const listed = () => icc.entries.filter(entry => entry.folderName === "User Upload")
                                             .map(entry => entry.fileName).sort().join(",")
            // The folders are read in the background.
            tryVerify(() => listed() === "again.icc,mine.icc", 5000, "listed: " + listed())
        }

        function test_removeProfile_data() {
            return [
                { tag: "a profile of the user folder", where: "inside", removed: true },
                { tag: "a path through ..", where: "dotdot", removed: false },
                { tag: "a link in the folder to a file outside", where: "link", removed: false },
                { tag: "a file outside the folder", where: "outside", removed: false },
            ]
        }
        function test_removeProfile(data) {
            switchMode("Cinema")
            createWidget()
            const custom = String(widget.customIccFolderUrl)
            const outside = String(widget.defaultIccFolderUrl)
            // Each row names its own files: the folders keep what earlier rows left.
            const prefix = data.tag.replace(/[^A-Za-z]/g, "")
            const outsideFile = fileIn(outside, prefix + "-keep.icc")
            verify(fixture.files.writeTextFile(outsideFile, iccBytes("keep")))
            const insideFile = fileIn(custom, prefix + "-mine.icc")
            verify(fixture.files.writeTextFile(insideFile, iccBytes("mine")))
            let picked = insideFile
            if (data.where === "dotdot")
                picked = fileIn(custom, "..") + "/" + encodeURIComponent(widget.folderNameOf(outside)) + "/" + prefix + "-keep.icc"
            if (data.where === "link") {
                picked = fileIn(custom, prefix + "-link.icc")
                verify(fixture.files.createSymlink(outsideFile, picked))
            }
            if (data.where === "outside")
                picked = outsideFile

            compare(widget.removeIccProfile(picked), data.removed)
            fixture.drain()

            compare(fixture.files.readFileLatin1(outsideFile), iccBytes("keep"), "nothing outside the user folder is deleted")
            compare(fixture.files.readFileLatin1(insideFile) === "", data.removed)
        }

        function test_aboutTelcoraOpensOnlyWebAddresses_data() {
            return [
                { tag: "https", url: "https://example.com/telcora", opened: true },
                { tag: "http", url: "http://example.com/telcora", opened: true },
                { tag: "file", url: "file:///etc/passwd", opened: false },
                { tag: "javascript", url: "javascript:alert(1)", opened: false },
                { tag: "no host", url: "https:///telcora", opened: false },
                { tag: "unset", url: "", opened: false },
            ]
        }
        function test_aboutTelcoraOpensOnlyWebAddresses(data) {
            createWidget()
            fixture.host.clearOpenedUrls()
            compare(widget.openAboutTelcora(data.url), data.opened)
            compare(fixture.host.openedUrls().length, data.opened ? 1 : 0)
        }
    }
}
