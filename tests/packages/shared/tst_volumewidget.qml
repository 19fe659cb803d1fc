import QtQuick
import QtTest
import VistrelTest
import Vistrel
import Vistrel.Controls
import Vistrel.Style

// The audio tile, its page, the focus-action editor and the volume-key popup on simulated
// Ostra monitors (volume scale 50, five audio modes, none editable). A stand-in module
// covers what no Ostra model has: an editable mode and a model without audio modes.
Item {
    id: scene
    width: 480
    height: 640

    // A monitor model whose volume module has an editable "User" mode, or no modes at all.
    QtObject {
        id: fakeMonitor
        property string modelName: "VXFAKE"
        property var volume: QtObject {
            id: fakeVolume
            property bool volumeEnable: true
            property int maxVolume: 100
            property bool audioModeEnable: audioModeList.length > 0
            property var audioModeList: ["Standard", "User"]
            property var editableAudioModeList: ["User"]
            property string audioMode: "Standard"
            property int displayVolume: 40
            property bool mute: false
            property bool isCurrentAudioOutput: true
            property int systemVolume: 50
            property bool syncEnable: false
            property var mediaDevices: null
            property var gains: ({})
            property int resets: 0
            property var frequencyGainHash: QtObject {
                function get(band) { return fakeVolume.gains[band] ?? 0 }
            }
            function setGain(band, gain) {
                const copy = Object.assign({}, gains)
                copy[band] = gain
                gains = copy
                frequencyGainHashChanged()
            }
            function resetGains() {
                resets++
                gains = ({})
                frequencyGainHashChanged()
            }
            function takePropertySnapshot() {}
            function fireUpdateSettingEvent() {}
            function fireCustomEvent(action, value, source, parameters) {}
        }
    }

    WidgetTestCase {
        id: testCase
        name: "VolumeWidget"
        packageName: "OstraPackage"

        readonly property int vcpVolume: 0x62
        readonly property int vcpMute: 0x8D
        readonly property int vcpAudioMode: 0x94

        function init() {
            attach("OS27Q1")
            fakeVolume.audioModeList = ["Standard", "User"]
            fakeVolume.audioMode = "Standard"
            fakeVolume.gains = ({})
            fakeVolume.resets = 0
        }

        function mediaDevices() {
            return monitor.volume.mediaDevices
        }

        // The monitor's speaker, the built-in speakers and a headset; `defaultId` is the default.
        function setOutputs(defaultId) {
            mediaDevices().setOutputEntries([
                { id: "BuiltInSpeakerDevice", name: "MacBook Pro Speakers" },
                { id: "display-OS27Q1", name: "OS27Q1 <b>Speakers</b>" },
                { id: "usb-headset", name: "USB Headset" },
            ], defaultId)
            fixture.drain()
        }

        function openedPage(widget) {
            widget.openPage()
            fixture.drain()
            verify(widget.openedPage !== null, "the page did not open")
            return widget.openedPage
        }

        // --- icon rule

        function test_iconRuleOnAScaleOf50_data() {
            return [
                { tag: "35 is loud", volume: 35, icon: "slider_ico_volume_70.svg" },
                { tag: "34 is middle", volume: 34, icon: "slider_ico_volume_69.svg" },
                { tag: "21 is middle", volume: 21, icon: "slider_ico_volume_69.svg" },
                { tag: "20 is low", volume: 20, icon: "slider_ico_volume_40.svg" },
                { tag: "1 is low", volume: 1, icon: "slider_ico_volume_40.svg" },
                { tag: "0 is silent", volume: 0, icon: "slider_ico_volume_0.svg" },
            ]
        }
        function test_iconRuleOnAScaleOf50(data) {
            setOutputs("display-OS27Q1")
            const widget = createFile(packageFile("Widgets/VxVolumeWidget.qml"))
            compare(monitor.volume.maxVolume, 50)
            monitor.volume.displayVolume = data.volume
            fixture.drain()
            const slider = child("tileVolumeSlider", widget)
            compare(slider.to, 50)
            verify(String(slider.iconSource).endsWith("/" + data.icon), String(slider.iconSource))

            setOutputs("usb-headset")
            verify(String(slider.iconSource).endsWith("/" + data.icon.replace(".svg", "_dis.svg")),
                   String(slider.iconSource))
        }

        // --- tile variants

        function test_tileVariants_data() {
            return [
                { tag: "general, the monitor's speaker", file: "Widgets/VxVolumeWidget.qml", output: "display-OS27Q1",
                  monitorSlider: true, systemSlider: false, enabled: true, second: "system" },
                { tag: "general, another output", file: "Widgets/VxVolumeWidget.qml", output: "usb-headset",
                  monitorSlider: false, systemSlider: true, enabled: false, second: "system" },
                { tag: "macOS, the monitor's speaker", file: "Widgets/+osx/VxVolumeWidget.qml", output: "display-OS27Q1",
                  monitorSlider: true, systemSlider: false, enabled: true, second: "n/a" },
                { tag: "macOS, another output", file: "Widgets/+osx/VxVolumeWidget.qml", output: "usb-headset",
                  monitorSlider: true, systemSlider: false, enabled: false, second: "n/a" },
            ]
        }
        function test_tileVariants(data) {
            setOutputs(data.output)
            mediaDevices().systemVolume = 64
            const widget = createFile(packageFile(data.file))
            compare(widget.functionSupported, true)
            const monitorSlider = child("tileVolumeSlider", widget)
            const systemSlider = child("tileSystemVolumeSlider", widget)
            compare(monitorSlider.visible, data.monitorSlider)
            compare(systemSlider.visible, data.systemSlider)
            compare(monitorSlider.enabled, data.enabled)
            if (data.systemSlider) {
                // The caption names the default output as plain text, on the left at 64 (where
                // it lies at each volume: test_outputNameKeepsItsSizeAtEveryVolume).
                const caption = child("tileOutputCaption", widget)
                compare(caption.text, "USB Headset")
                compare(caption.textFormat, Text.PlainText)
                compare(caption.horizontalAlignment, Text.AlignLeft)
            }

            fixture.usage.clear()
            monitorSlider.dataCollectionRequested(30)
            const events = fixture.usage.events(VxDataCollection.ACT_VOLUME)
            compare(events.length, 1)
            compare(events[0].source, VxDataCollection.SOURCE_USER)
            compare(events[0].parameters, ["30", data.second === "system" ? "64" : "n/a"])
        }

        // The output's name keeps its room and its size whatever the system's volume: whole, at
        // its full size, clear of the handle and inside the tile.
        function test_outputNameKeepsItsSizeAtEveryVolume_data() {
            const japanese = "内蔵スピーカー"
            return [
                { tag: "silent", volume: 0, alignment: Text.AlignRight },
                { tag: "just below the middle", volume: 49, alignment: Text.AlignRight },
                { tag: "the middle", volume: 50, alignment: Text.AlignLeft },
                { tag: "full", volume: 100, alignment: Text.AlignLeft },
                { tag: "a Japanese name, silent", volume: 0, alignment: Text.AlignRight, name: japanese },
                { tag: "a Japanese name, the middle", volume: 50, alignment: Text.AlignLeft, name: japanese },
            ]
        }
        function test_outputNameKeepsItsSizeAtEveryVolume(data) {
            const name = data.name ?? "MacBook Pro Speakers"
            mediaDevices().setOutputEntries([{ id: "BuiltInSpeakerDevice", name: name }], "BuiltInSpeakerDevice")
            fixture.drain()
            mediaDevices().systemVolume = data.volume
            const widget = createFile(packageFile("Widgets/VxVolumeWidget.qml"))
            const slider = child("tileSystemVolumeSlider", widget)
            compare(slider.value, data.volume)
            const caption = child("tileOutputCaption", widget)
            compare(caption.text, name)
            compare(caption.horizontalAlignment, data.alignment)
            compare(caption.fontInfo.pixelSize, VxStyle.typographySize(VxText.Caption2Regular))
            verify(caption.readsWhole, "cut short in " + caption.width + " x " + caption.height)
            const handle = slider.handle.mapToItem(widget, 0, 0, slider.handle.width, slider.handle.height)
            // Where its glyphs are, as its alignment puts them (centred up and down).
            const text = caption.mapToItem(widget,
                                           data.alignment === Text.AlignRight ? caption.width - caption.contentWidth : 0,
                                           (caption.height - caption.contentHeight) / 2,
                                           caption.contentWidth, caption.contentHeight)
            const overlaps = text.x < handle.x + handle.width && handle.x < text.x + text.width
                             && text.y < handle.y + handle.height && handle.y < text.y + text.height
            verify(!overlaps, "the name from " + text.x + " to " + (text.x + text.width) + " lies under the handle from "
                   + handle.x + " to " + (handle.x + handle.width))
            verify(text.x >= 0 && text.x + text.width <= widget.width && text.y + text.height <= widget.height,
                   "the name lies at " + text + " in a " + widget.width + " x " + widget.height + " tile")
        }

        function test_mutedSliderUnmutesOnAnyMove_data() {
            return [
                { tag: "onto the stored volume", volume: 30 },
                { tag: "onto another volume", volume: 12 },
            ]
        }
        function test_mutedSliderUnmutesOnAnyMove(data) {
            fixture.bus.setRegister(monitor, vcpVolume, 30)
            fixture.bus.setRegister(monitor, vcpMute, 1)
            fixture.bus.syncModule(monitor, "VxVolume")
            setOutputs("display-OS27Q1")
            const widget = createFile(packageFile("Widgets/VxVolumeWidget.qml"))
            compare(monitor.volume.mute, true)
            const slider = child("tileVolumeSlider", widget)
            compare(slider.value, 0)

            slider.value = data.volume
            slider.moved()
            fixture.drain()

            compare(monitor.volume.mute, false)
            compare(monitor.volume.displayVolume, data.volume)
            compare(fixture.bus.registerValue(monitor, vcpMute), 2)
        }

        // --- page

        function test_pageBlocksFollowTheMode_data() {
            return [
                { tag: "Ostra: modes, none editable", fake: false, modes: true, equalizer: false },
                { tag: "an editable mode chosen", fake: true, modes: true, equalizer: true, mode: "User" },
                { tag: "a mode that is not editable", fake: true, modes: true, equalizer: false, mode: "Standard" },
                { tag: "no audio modes", fake: true, modes: false, equalizer: false, list: [] },
            ]
        }
        function test_pageBlocksFollowTheMode(data) {
            if (data.list !== undefined)
                fakeVolume.audioModeList = data.list
            if (data.mode !== undefined)
                fakeVolume.audioMode = data.mode
            const widget = createFile(packageFile("Widgets/VxVolumeWidget.qml"), data.fake ? fakeMonitor : monitor)
            const page = openedPage(widget)
            compare(child("audioModeBlock", page).active, data.modes)
            compare(child("equalizerBlock", page).active, data.equalizer)
            if (data.fake && data.mode === "Standard") {
                // Choosing the editable mode opens the equaliser at once.
                fakeVolume.audioMode = "User"
                compare(child("equalizerBlock", page).active, true)
            }
        }

        function test_audioModeBoxSwitchesTheMonitor() {
            const widget = createFile(packageFile("Widgets/VxVolumeWidget.qml"))
            const page = openedPage(widget)
            const box = child("audioModeComboBox", page)
            compare(box.currentText, "Standard")
            box.activated(2)
            fixture.drain()
            compare(monitor.volume.audioMode, "Music")
            compare(fixture.bus.registerValue(monitor, vcpAudioMode), 3)
            compare(box.currentIndex, 2)
        }

        function test_equalizerShowsGainsAndResets() {
            fakeVolume.audioMode = "User"
            fakeVolume.gains = ({ 3: -2, 100: 4 })
            const widget = createFile(packageFile("Widgets/VxVolumeWidget.qml"), fakeMonitor)
            const page = openedPage(widget)
            const labels = ["100", "300", "1K", "3K", "10K"]
            const expected = [0, -2, 0, 0, 4]
            for (let i = 0; i < labels.length; ++i)
                compare(child("equalizerSlider_" + labels[i], page).value, expected[i], labels[i])

            const oneK = child("equalizerSlider_1K", page)
            oneK.increase()
            oneK.moved()
            compare(fakeVolume.gains[10], 1)

            mouseClick(child("resetGainsButton", page))
            compare(fakeVolume.resets, 1)
            for (let i = 0; i < labels.length; ++i)
                compare(child("equalizerSlider_" + labels[i], page).value, 0, labels[i])
        }

        function test_outputList_data() {
            return [
                { tag: "another output", choose: 2, defaultAfter: "usb-headset", events: 1 },
                { tag: "the output already in use", choose: 0, defaultAfter: "BuiltInSpeakerDevice", events: 0 },
                { tag: "Sound Settings", choose: 3, defaultAfter: "BuiltInSpeakerDevice", events: 0 },
            ]
        }
        function test_outputList(data) {
            setOutputs("BuiltInSpeakerDevice")
            const widget = createFile(packageFile("Widgets/VxVolumeWidget.qml"))
            const page = openedPage(widget)
            const box = child("outputComboBox", page)
            compare(box.model, ["MacBook Pro Speakers", "OS27Q1 <b>Speakers</b>", "USB Headset", "Sound Settings"])
            compare(box.contentItem.textFormat, Text.PlainText)
            compare(box.currentIndex, 0)
            fixture.usage.clear()

            box.activated(data.choose)
            fixture.drain()

            compare(mediaDevices().defaultAudioOutput.id, data.defaultAfter)
            compare(box.currentIndex, box.outputs.findIndex(e => e.id === data.defaultAfter))
            const picks = fixture.usage.events(VxDataCollection.ACT_AUDIO_OUTPUT)
                                 .filter(e => e.source === VxDataCollection.SOURCE_USER)
            compare(picks.length, data.events)
        }

        // --- focus-action editor

        function test_focusEditor_data() {
            return [
                { tag: "with audio modes", fake: false, props: { displayVolume: 20, audioMode: "Standard" } },
                { tag: "without audio modes", fake: true, list: [], props: { displayVolume: 20 } },
            ]
        }
        function test_focusEditor(data) {
            if (data.list !== undefined)
                fakeVolume.audioModeList = data.list
            const target = data.fake ? fakeMonitor : monitor
            const editor = createFile(packageFile("Popups/VxPopupVolumeAction.qml"), target)
            const row = child("actionAudioModeRow", editor)
            compare(row.visible, !data.fake)
            editor.recordProps()
            const slider = child("actionVolumeSlider", editor)
            slider.value = 20
            slider.moved()
            fixture.drain()
            compare(target.volume.displayVolume, 20)

            let accepted = null
            editor.accepted.connect((module, properties) => { accepted = properties })
            editor.acceptProps()
            compare(accepted, data.props)
        }

        // --- volume-key popup

        function test_keyPopupLevels_data() {
            return [
                { tag: "25 of 50 is level 8", volume: 25, mute: false, level: 8, icon: "icon_volume_on.svg" },
                { tag: "1 of 50 is level 0", volume: 1, mute: false, level: 0, icon: "icon_volume_mute.svg" },
                { tag: "the top is level 16", volume: 50, mute: false, level: 16, icon: "icon_volume_on.svg" },
                { tag: "muted is level 0", volume: 40, mute: true, level: 0, icon: "icon_volume_mute.svg" },
            ]
        }
        function test_keyPopupLevels(data) {
            fixture.bus.setRegister(monitor, vcpVolume, data.volume)
            fixture.bus.setRegister(monitor, vcpMute, data.mute ? 1 : 2)
            fixture.bus.syncModule(monitor, "VxVolume")
            const popup = createFile(packageFile("Popups/VxPopupVolumeShortcut.qml"), monitor, { monitor: monitor })
            compare(popup.step, 3.125)
            compare(popup.level, data.level)
            verify(String(child("volumeKeyIcon", popup.contentItem).source).endsWith("/" + data.icon))
            const bar = child("volumeKeyBar", popup.contentItem)
            fuzzyCompare(child("volumeKeyBarRest", popup.contentItem).width,
                         (bar.width - 2) / 16 * (16 - data.level), 0.001)
        }

        function test_keyPopupPlacement_data() {
            return [
                { tag: "centred near the bottom", area: Qt.rect(100, 50, 1920, 1080), w: 172, h: 177,
                  x: 100 + (1920 - 172) / 2, y: 50 + (1080 - 177) * 5 / 6 },
                { tag: "wider than the screen", area: Qt.rect(-800, 0, 160, 1080), w: 172, h: 177,
                  x: -800, y: (1080 - 177) * 5 / 6 },
                { tag: "higher than the screen", area: Qt.rect(0, 0, 1920, 100), w: 172, h: 177,
                  x: (1920 - 172) / 2, y: 0 },
                { tag: "no screen", area: Qt.rect(0, 0, 0, 0), w: 172, h: 177, x: 0, y: 0 },
            ]
        }
        function test_keyPopupPlacement(data) {
            const popup = createFile(packageFile("Popups/VxPopupVolumeShortcut.qml"), monitor, { monitor: monitor })
            const at = popup.placement(data.area, data.w, data.h)
            compare(at.x, data.x)
            compare(at.y, data.y)
        }

        function test_keyPopupCloseRestartsOnEveryKey() {
            const popup = createFile(packageFile("Popups/VxPopupVolumeShortcut.qml"), monitor, { monitor: monitor })
            popup.openFor()
            verify(popup.visible)
            fixture.clock.advance(1500)
            verify(popup.visible)
            VxContext.volumePavrel.triggered([monitor])
            fixture.clock.advance(1500)
            verify(popup.visible, "a key press keeps the popup for another two seconds")
            fixture.clock.advance(600)
            verify(!popup.visible)
        }
    }
}
