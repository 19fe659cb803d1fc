import QtQuick
import QtTest
import VistrelTest
import Vistrel

// The "Display System Settings" section on simulated Ostra monitors.
Item {
    id: scene
    width: 700
    height: 900

    // Stand-ins for modules and monitors the package does not build (yet).
    Component {
        id: standInPipPbp
        QtObject { property bool state: false }
    }
    Component {
        id: standInMonitor
        QtObject {
            property var osdSetting: null
            property var brightness: null
            property var pipPbp: null
        }
    }
    Component {
        id: osdWithoutUsbcAwake
        QtObject {
            property bool enabled: true
            property bool syncEnable: false
            property var powerOnCharging: null
            property var standbyCharging: null
            property var powerOffCharging: null
        }
    }

    WidgetTestCase {
        id: testCase
        name: "OsdSettingSection"
        packageName: "OstraPackage"
        widgetFile: "Settings/Advanced/SectionOsdSetting.qml"
        property var section: null

        function init() {
            fixture.log.clear()
        }

        function cleanup() {
            section = null
            resetScene()
        }

        function rowKeys() { return section._rows.filter(r => !!section.osdSetting[r.key]).map(r => r.key) }

        function row(key) {
            const found = findChild(section, "osdRow_" + key)
            verify(found !== null && found.item !== null, "no row " + key)
            return found
        }

        function control(key) {
            const found = findChild(row(key).item, "control")
            verify(found !== null, "no control in row " + key)
            return found
        }

        function test_modelWithoutTableShowsNothing() {
            attach("OS-Generic")
            section = createWidget()
            verify(!section.visible)
            compare(section.osdSetting.enabled, false)
            compare(fixture.log.messages(), [])
        }

        function test_rowsInOrder_data() {
            const head = ["language", "resolutionNotice", "displayMode", "powerLedIndicator"]
            return [
                { tag: "OS27U2: charging flags and deep sleep", model: "OS27U2",
                  keys: head.concat(["autoPowerOff", "inputAutoSwitch", "quickInputAutoScan", "usbcAwake",
                                     "powerOnCharging", "standbyCharging", "powerOffCharging", "qrv",
                                     "usbcConfiguration", "deepSleep", "rgbPcRange", "backlightControl"]) },
                { tag: "OS34W1: always-on charging and FreeSync", model: "OS34W1",
                  keys: head.concat(["inputAutoSwitch", "quickInputAutoScan", "usbcAwake", "alwaysOnPowerCharging",
                                     "qrv", "freeSync", "usbcConfiguration", "rgbPcRange", "backlightControl"]) },
            ]
        }

        function test_rowsInOrder(data) {
            attach(data.model)
            section = createWidget()
            verify(section.visible)
            compare(section.title, "Display System Settings")
            compare(rowKeys(), data.keys)
            const list = findChild(section, "osdRows")
            compare(list.count, data.keys.length)
            compare(findChild(row("inputAutoSwitch").item, "label").text, "Input Auto Scan")
            compare(findChild(row("qrv").item, "label").text, "QRV")
            compare(fixture.log.messages(), [])
        }

        function test_displayModeFollowsPictureInPicture_data() {
            return [
                { tag: "no picture-in-picture module", pip: null, enabled: true },
                { tag: "picture-in-picture off", pip: false, enabled: true },
                { tag: "picture-in-picture on", pip: true, enabled: false },
            ]
        }

        function test_displayModeFollowsPictureInPicture(data) {
            attach("OS27U2")
            const pip = data.pip === null ? null : standInPipPbp.createObject(scene, { state: data.pip })
            const standIn = standInMonitor.createObject(scene, { osdSetting: monitor.osdSetting,
                                                                brightness: monitor.brightness, pipPbp: pip })
            section = createWidget({ monitor: standIn })
            compare(control("displayMode").enabled, data.enabled)
            if (pip) {
                pip.state = !pip.state
                compare(control("displayMode").enabled, !data.enabled)
            }
        }

        function test_chargingRowsNeedUsbcAwake_data() {
            return [
                { tag: "USB-C awake off", awake: 0, bits: 0x0E, standby: [false, false], powerOff: [false, false] },
                { tag: "USB-C awake on", awake: 1, bits: 0x0E, standby: [true, true], powerOff: [true, true] },
                { tag: "power-on charging off", awake: 1, bits: 0x0C, standby: [false, false], powerOff: [true, true] },
            ]
        }

        function test_chargingRowsNeedUsbcAwake(data) {
            attach("OS27U2")
            fixture.bus.setRegister(monitor, 0x6A, data.awake)
            fixture.bus.setRegister(monitor, 0x68, data.bits)
            fixture.bus.syncModule(monitor, "VxOsdSetting")
            section = createWidget()
            // [enabled, shown on]
            compare([control("standbyCharging").enabled, control("standbyCharging").checked], data.standby)
            compare([control("powerOffCharging").enabled, control("powerOffCharging").checked], data.powerOff)
            compare(monitor.osdSetting.powerOffCharging.state, true)
        }

        function test_missingUsbcAwakeCountsAsOff() {
            attach("OS27U2")
            const osd = osdWithoutUsbcAwake.createObject(scene, {
                powerOnCharging: monitor.osdSetting.powerOnCharging,
                standbyCharging: monitor.osdSetting.standbyCharging,
                powerOffCharging: monitor.osdSetting.powerOffCharging })
            const standIn = standInMonitor.createObject(scene, { osdSetting: osd, brightness: monitor.brightness })
            section = createWidget({ monitor: standIn })
            compare(rowKeys(), ["powerOnCharging", "standbyCharging", "powerOffCharging"])
            compare(control("standbyCharging").enabled, false)
            compare(control("powerOffCharging").enabled, false)
            compare(section._ports, "")
            compare(row("powerOnCharging").hint,
                    "Keep your  upstream charging your device; disabling Power-on Charging also disables Standby Charging.")
            compare(fixture.log.messages(), [])
        }

        function test_hints_data() {
            return [
                { tag: "ports joined with slashes", model: "OS27U2", key: "powerOnCharging",
                  contains: "Keep your Thunderbolt/USB-C upstream" },
                { tag: "ports in the USB-C awake hint", model: "OS27Q1", key: "usbcAwake",
                  contains: "via USB-C or Hub." },
                { tag: "supply power hint", model: "OS34W1", key: "usbcAwake",
                  contains: "not supplied with power while the monitor is in standby mode" },
                { tag: "USB-C configuration", model: "OS27U2", key: "usbcConfiguration",
                  contains: "[USB 3.2 Gen 2]\nRefresh rate: 3840 x 2160 @ 30Hz\nUSB transmission speed: 10 Gbps\n"
                            + "[USB 2.0]\nRefresh rate: 3840 x 2160 @ 60Hz\nUSB transmission speed: 480 Mbps" },
                { tag: "no hint, no button", model: "OS27U2", key: "powerLedIndicator", contains: "" },
            ]
        }

        function test_hints(data) {
            attach(data.model)
            section = createWidget()
            const hint = row(data.key).hint
            if (data.contains.length === 0)
                compare(hint, "")
            else
                verify(hint.indexOf(data.contains) >= 0, hint)
            const button = findChild(row(data.key).item, "infoButton")
            compare(button.visible, data.contains.length > 0)
            if (!button.visible)
                return
            verify(button.imageSource.normal.toString().endsWith("image/settings/ico_infomation.svg"))
            mouseClick(button)
            const loader = findChild(section, "hintLoader")
            verify(loader.isOpened)
            compare(loader.item.descriptionText, hint)
            compare(loader.item.titleText, findChild(row(data.key).item, "label").text)
            loader.close()
        }

        function test_controlsCallTheSetters_data() {
            return [
                { tag: "switch", key: "powerLedIndicator", code: 0x67, value: true, written: 1 },
                { tag: "drop-down", key: "language", code: 0xCC, value: "German", written: 0x04 },
            ]
        }

        function test_controlsCallTheSetters(data) {
            attach("OS27U2")
            section = createWidget()
            fixture.bus.clearTranscript(monitor)
            const item = control(data.key)
            const fn = monitor.osdSetting[data.key]
            if (typeof data.value === "boolean") {
                mouseClick(item)
                fixture.drain()
                compare(fn.state, data.value)
                compare(item.checked, data.value)
            } else {
                const index = fn.values.indexOf(data.value)
                item.currentIndex = index
                item.activated(index)
                fixture.drain()
                compare(fn.currentValue, data.value)
                compare(item.currentIndex, index)
            }
            compare(fixture.bus.writesTo(monitor, data.code), [data.written])
        }

        function test_pollingFollowsTheSection() {
            attach("OS27U2")
            compare(monitor.osdSetting.syncEnable, false)
            section = createWidget()
            compare(monitor.osdSetting.syncEnable, true)
            section.visible = false
            compare(monitor.osdSetting.syncEnable, false)
            section.visible = true
            compare(monitor.osdSetting.syncEnable, true)
            fixture.destroyObject(section)
            section = null
            compare(monitor.osdSetting.syncEnable, false)
        }

        function test_externalLinks_data() {
            return [
                { tag: "https with a host", url: "https://www.example.com/freesync", opened: true },
                { tag: "http with a host", url: "http://example.com", opened: true },
                { tag: "script", url: "javascript:alert(1)", opened: false },
                { tag: "local file", url: "file:///etc/passwd", opened: false },
                { tag: "no host", url: "https:///path", opened: false },
            ]
        }

        function test_externalLinks(data) {
            if (!data.opened)
                ignoreWarning(/refused to open/)
            compare(VxContext.openExternalUrl(data.url), data.opened)
            compare(fixture.host.openedUrls(), data.opened ? [data.url] : [])
            fixture.host.clearOpenedUrls()
        }
    }
}
