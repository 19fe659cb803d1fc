import QtQuick
import QtQuick.Window
import QtTest
import VistrelTest
import Vistrel

// The KVM tiles and pages: the full kind on Ostra monitors (OS40W2 offers the ports Auto, TBT
// and USB-C; OS27Q1 Auto and USB-C with an orientation sensor; OS24F1 no smart KVM), the basic
// kind on Fenwel monitors (FW40W4 Auto, TBT and USB-C; FW27U3 Auto and USB-C with a sensor).
Item {
    id: scene
    width: 480
    height: 720

    // A main window that is not shown, for the polling bindings.
    Window {
        id: hiddenWindow
        visible: false
    }

    // A monitor model as a model without some module hands it over: the real modules of
    // `source`, with the pivot module left out and the smart-KVM module replaceable.
    Component {
        id: standInMonitor
        QtObject {
            property var source: null
            property var smartKvm: source ? (source.smartKvm ?? null) : null
            property var smartKvmBasic: source ? (source.smartKvmBasic ?? null) : null
            property var kvmSwitch: source ? source.kvmSwitch : null
            property var pipPbp: source ? source.pipPbp : null
            property var autoPivot: null
        }
    }
    // A full smart-KVM module of a model that needs the service's driver, which none ships.
    Component {
        id: driverNeedingKvm
        QtObject {
            property bool smartKvmEnable: true
            property bool state: false
            property bool isConnected: false
            property bool isDriverRequired: true
            property bool isDriverInstalled: false
            property int deviceLocation: VxKvm.LeftLocation
            property bool syncEnable: false
            property int installCalls: 0
            function installDriver() { ++installCalls }
        }
    }

    WidgetTestCase {
        id: testCase
        name: "SmartKvmWidgets"
        packageName: "OstraPackage"

        readonly property int vcpSmartKvm: 0x6F
        readonly property int vcpUsbUpstream: 0xE4
        readonly property int vcpPipPbp: 0x7D
        readonly property string fullFile: "Widgets/VxSmartKvmWidget.qml"
        readonly property string basicFile: "Widgets/VxSmartKvmBasicWidget.qml"

        function cleanup() {
            if (widget) {
                const prompts = ["pbpPrompt", "driverPrompt"].map(name => findChild(widget, name))
                prompts.forEach(prompt => { if (prompt) prompt.close() })
            }
            resetScene()
        }

        function packageOf(model) {
            return model.startsWith("FW") ? "FenwelPackage" : "OstraPackage"
        }

        // The tile of `file` for `monitorObject`, as `inPackage` ships it.
        function createOn(file, monitorObject, inPackage) {
            widget = createFile(packageFile(file, inPackage), monitorObject)
            return widget
        }

        // The tile of `file` on a fresh monitor of `model`.
        function createTile(file, model) {
            return createOn(file, attach(model, packageOf(model)), packageOf(model))
        }

        function children(parent, name) {
            const found = []
            const walk = item => {
                for (let i = 0; i < item.children.length; ++i) {
                    const child = item.children[i]
                    if (child.objectName === name && child.visible)
                        found.push(child)
                    walk(child)
                }
            }
            walk(parent)
            return found
        }

        function comboTexts(combo) {
            const texts = []
            for (let i = 0; i < combo.count; ++i)
                texts.push(combo.textAt(i))
            return texts
        }

        function showPbp(mode) {
            monitor.pipPbp.mode = mode
            monitor.pipPbp.state = true
            fixture.drain()
            compare(monitor.pipPbp.state, true)
        }

        function turnKvmOn(file) {
            showPbp(2)
            if (file === fullFile)
                monitor.smartKvm.state = true
            else
                monitor.smartKvmBasic.basicState = true
            fixture.drain()
            compare(widget.kvmOn, true)
        }

        // The writes to `codes` in bus order, as "code=value".
        function writesAmong(codes) {
            return fixture.bus.transcript(monitor)
                .filter(t => t.direction === "write" && t.success && codes.indexOf(t.code) >= 0)
                .map(t => "0x" + t.code.toString(16).toUpperCase() + "=" + t.value)
        }

        function promptWindow(name) {
            const loader = findChild(widget, name)
            verify(loader !== null, "no " + name)
            return loader.item
        }

        // ---- the port list

        function test_portListFollowsTheOffer_data() {
            return [
                { tag: "full, Auto TBT USB-C", file: fullFile, model: "OS40W2",
                  texts: ["Auto Switch", "USB-C Upstream", "TBT Upstream"], modes: [4, 3, 1] },
                { tag: "full, Auto USB-C", file: fullFile, model: "OS27Q1",
                  texts: ["Auto Switch", "USB-C Upstream"], modes: [4, 3] },
                { tag: "basic, Auto TBT USB-C", file: basicFile, model: "FW40W4",
                  texts: ["Auto Switch", "USB-C Upstream", "TBT Upstream"], modes: [4, 3, 1] },
            ]
        }
        function test_portListFollowsTheOffer(data) {
            createTile(data.file, data.model)
            compare(comboTexts(findChild(widget, "portCombo")), data.texts)
            const radios = children(openPage(), "portChoice")
            compare(radios.map(r => r.text), data.texts)
            compare(radios.map(r => r.mode), data.modes)
        }

        function test_currentPortFollowsTheMonitor_data() {
            return [
                { tag: "full, TBT", file: fullFile, model: "OS40W2", value: 1, index: 2, checked: [false, false, true] },
                { tag: "full, Auto", file: fullFile, model: "OS40W2", value: 4, index: 0, checked: [true, false, false] },
                { tag: "full, USB-B the model lacks", file: fullFile, model: "OS40W2", value: 2, index: -1,
                  checked: [false, false, false] },
                { tag: "basic, USB-C", file: basicFile, model: "FW40W4", value: 3, index: 1, checked: [false, true, false] },
                { tag: "basic, USB-B the model lacks", file: basicFile, model: "FW40W4", value: 2, index: -1,
                  checked: [false, false, false] },
            ]
        }
        function test_currentPortFollowsTheMonitor(data) {
            createTile(data.file, data.model)
            const page = openPage()
            fixture.bus.setRegister(monitor, vcpUsbUpstream, data.value)
            fixture.bus.syncModule(monitor, "VxKvmSwitch")
            compare(monitor.kvmSwitch.kvmSwitch, data.value)
            compare(findChild(widget, "portCombo").currentIndex, data.index)
            compare(children(page, "portChoice").map(r => r.checked), data.checked)
        }

        function test_choosingAPortWritesIt_data() {
            return [
                { tag: "full, drop-down", file: fullFile, model: "OS40W2", control: "combo", index: 2, value: 1 },
                { tag: "full, radio button", file: fullFile, model: "OS40W2", control: "radio", index: 1, value: 3 },
                { tag: "basic, drop-down", file: basicFile, model: "FW40W4", control: "combo", index: 1, value: 3 },
                { tag: "basic, radio button", file: basicFile, model: "FW40W4", control: "radio", index: 2, value: 1 },
            ]
        }
        function test_choosingAPortWritesIt(data) {
            createTile(data.file, data.model)
            fixture.bus.setRegister(monitor, vcpUsbUpstream, 4)
            fixture.bus.syncModule(monitor, "VxKvmSwitch")
            const page = openPage()
            fixture.bus.clearTranscript(monitor)
            if (data.control === "combo")
                findChild(widget, "portCombo").activated(data.index)
            else
                mouseClick(children(page, "portChoice")[data.index])
            fixture.drain()
            compare(fixture.bus.writesTo(monitor, vcpUsbUpstream), [data.value])
            compare(monitor.kvmSwitch.kvmSwitch, data.value)
            compare(children(page, "portChoice").map(r => r.checked).indexOf(true), data.index)
        }

        // The port shown is the monitor's: a choice the monitor does not take springs back.
        function test_refusedPortSpringsBack_data() {
            return [
                { tag: "full, drop-down", file: fullFile, model: "OS40W2", control: "combo" },
                { tag: "full, radio button", file: fullFile, model: "OS40W2", control: "radio" },
                { tag: "basic, drop-down", file: basicFile, model: "FW40W4", control: "combo" },
            ]
        }
        function test_refusedPortSpringsBack(data) {
            createTile(data.file, data.model)
            fixture.bus.setRegister(monitor, vcpUsbUpstream, 4)
            fixture.bus.syncModule(monitor, "VxKvmSwitch")
            const page = openPage()
            const combo = findChild(widget, "portCombo")
            compare(combo.currentIndex, 0)
            fixture.bus.clearTranscript(monitor)
            fixture.bus.setCodeFailing(monitor, vcpUsbUpstream, true)
            if (data.control === "combo") {
                combo.forceActiveFocus()
                keyClick(Qt.Key_Down) // the user's own pick, which moves the drop-down by itself
            } else {
                mouseClick(children(page, "portChoice")[1])
            }
            fixture.drain()
            const tried = fixture.bus.transcript(monitor).filter(t => t.direction === "write" && t.code === vcpUsbUpstream)
            compare(tried.map(t => t.success), [false])
            compare(monitor.kvmSwitch.kvmSwitch, 4)
            compare(combo.currentIndex, 0)
            compare(combo.currentText, "Auto Switch")
            compare(children(page, "portChoice").map(r => r.checked), [true, false, false])

            fixture.bus.setCodeFailing(monitor, vcpUsbUpstream, false)
            fixture.bus.setRegister(monitor, vcpUsbUpstream, 1)
            fixture.bus.syncModule(monitor, "VxKvmSwitch") // and still follows the monitor afterwards
            compare(combo.currentIndex, 2)
        }

        // A prompt belongs to its widget: whatever goes away under an open one, nothing breaks.
        function test_goingAwayWithAPromptOpen_data() {
            return [
                { tag: "full, widget destroyed", file: fullFile, model: "OS40W2", away: "widget" },
                { tag: "basic, widget destroyed", file: basicFile, model: "FW40W4", away: "widget" },
                { tag: "full, page closed, then confirmed", file: fullFile, model: "OS40W2", away: "page" },
                { tag: "full, monitor detached, then confirmed", file: fullFile, model: "OS40W2", away: "monitor" },
                { tag: "basic, monitor detached, then confirmed", file: basicFile, model: "FW40W4", away: "monitor" },
            ]
        }
        function test_goingAwayWithAPromptOpen(data) {
            fixture.host.setActAsMacos(true)
            createTile(data.file, data.model)
            monitor.pipPbp.mode = 1
            monitor.pipPbp.state = true
            fixture.drain()
            mouseClick(findChild(openPage(), "kvmSwitch"))
            const prompt = promptWindow("pbpPrompt")
            verify(prompt !== null, "no PBP prompt")
            fixture.bus.clearTranscript(monitor)
            fixture.log.clear()
            if (data.away === "widget") {
                fixture.destroyObject(widget)
                widget = null
                fixture.drain()
                compare(fixture.bus.transcript(monitor).filter(t => t.direction === "write"), [])
            } else if (data.away === "page") {
                widget.closePage()
                prompt.confirmed()
                fixture.drain()
                compare(writesAmong([vcpSmartKvm, vcpPipPbp]), ["0x6F=1", "0x7D=2"])
            } else {
                fixture.detachMonitor(monitor)
                monitor = null
                compare(widget.functionSupported, false)
                prompt.confirmed()
                fixture.drain()
                compare(widget.kvmOn, false)
            }
            compare(fixture.log.messages(), [])
        }

        // ---- the switch

        function test_fullSwitchDecides_data() {
            return [
                { tag: "on: turns off", pipMode: 2, pipOn: true, kvmOn: true, prompt: false,
                  writes: ["0x6F=0", "0xE4=4"], state: false },
                { tag: "PBP shown: turns on", pipMode: 2, pipOn: true, kvmOn: false, prompt: false,
                  writes: ["0x6F=1"], state: true },
                { tag: "PiP layout: asks", pipMode: 1, pipOn: true, kvmOn: false, prompt: true, writes: [], state: false },
                { tag: "PiP/PbP off: asks", pipMode: 2, pipOn: false, kvmOn: false, prompt: true, writes: [], state: false },
            ]
        }
        function test_fullSwitchDecides(data) {
            createTile(fullFile, "OS40W2")
            fixture.bus.setRegister(monitor, vcpUsbUpstream, 3)
            fixture.bus.syncModule(monitor, "VxKvmSwitch")
            if (data.kvmOn)
                turnKvmOn(fullFile)
            else if (data.pipOn)
                showPbp(data.pipMode)
            const page = openPage()
            fixture.bus.clearTranscript(monitor)
            fixture.host.clearMonitorListChecks()
            mouseClick(findChild(page, "kvmSwitch"))
            fixture.drain()
            compare(writesAmong([vcpSmartKvm, vcpUsbUpstream, vcpPipPbp]), data.writes)
            compare(monitor.smartKvm.state, data.state)
            compare(findChild(page, "kvmSwitch").checked, data.state)
            compare(promptWindow("pbpPrompt") !== null, data.prompt)
            compare(fixture.host.monitorListChecks(), 0)
        }

        function test_fullPromptPutsSmartKvmAheadOfPbp_data() {
            return [
                { tag: "from the PiP layout", pipOn: true, refused: false, writes: ["0x6F=1", "0x7D=2"], on: true },
                { tag: "from PiP/PbP off", pipOn: false, refused: false, writes: ["0x6F=1", "0x7D=2"], on: true },
                { tag: "the monitor refuses smart KVM", pipOn: true, refused: true, writes: ["0x7D=2"], on: false },
            ]
        }
        function test_fullPromptPutsSmartKvmAheadOfPbp(data) {
            createTile(fullFile, "OS40W2")
            monitor.pipPbp.mode = 1
            monitor.pipPbp.state = data.pipOn
            fixture.drain()
            const page = openPage()
            mouseClick(findChild(page, "kvmSwitch"))
            const prompt = promptWindow("pbpPrompt")
            verify(prompt !== null, "no PBP prompt")
            compare(prompt.currentTitle, "Do you want to switch to PBP Mode?")
            compare(prompt.currentText, "Smart KVM only works in PBP mode. If you'd like to continue using Smart KVM, we can switch to PBP mode for you.")
            fixture.bus.clearTranscript(monitor)
            fixture.host.clearMonitorListChecks()
            fixture.bus.setCodeFailing(monitor, vcpSmartKvm, data.refused)
            prompt.confirmed()
            fixture.drain()
            compare(writesAmong([vcpSmartKvm, vcpPipPbp]), data.writes)
            compare(monitor.smartKvm.state, data.on)
            compare(monitor.pipPbp.state, true)
            compare(monitor.pipPbp.mode, 2)
            compare(fixture.bus.registerValue(monitor, vcpPipPbp), 2)
            compare(fixture.host.monitorListChecks(), 1)
            compare(findChild(page, "kvmSwitch").checked, data.on)
            compare(findChild(page, "statusLine").text, data.on ? "Searching" : "-")
            compare(findChild(widget, "portCombo").visible, !data.on)
        }

        function test_basicSwitchDecides_data() {
            return [
                { tag: "PBP shown, off: turns on", pipOn: true, pipMode: 2, on: false, prompt: false, state: true, usb: [] },
                { tag: "PBP shown, on: turns off and back to Auto", pipOn: true, pipMode: 2, on: true, prompt: false,
                  state: false, usb: [4] },
                { tag: "PiP layout: asks", pipOn: true, pipMode: 1, on: false, prompt: true, state: false, usb: [] },
                { tag: "PiP/PbP off: asks", pipOn: false, pipMode: 2, on: false, prompt: true, state: false, usb: [] },
            ]
        }
        function test_basicSwitchDecides(data) {
            fixture.host.setActAsMacos(true)
            createTile(basicFile, "FW40W4")
            fixture.bus.setRegister(monitor, vcpUsbUpstream, 3)
            fixture.bus.syncModule(monitor, "VxKvmSwitch")
            if (data.on)
                turnKvmOn(basicFile)
            else if (data.pipOn)
                showPbp(data.pipMode)
            const page = openPage()
            fixture.bus.clearTranscript(monitor)
            mouseClick(findChild(page, "kvmSwitch"))
            fixture.drain()
            compare(monitor.smartKvmBasic.basicState, data.state)
            compare(findChild(page, "kvmSwitch").checked, data.state)
            compare(promptWindow("pbpPrompt") !== null, data.prompt)
            compare(fixture.bus.writesTo(monitor, vcpUsbUpstream), data.usb)
            compare(fixture.bus.writesTo(monitor, vcpSmartKvm), [])
        }

        function test_basicPromptOpensPbpThenTurnsOn() {
            fixture.host.setActAsMacos(true)
            createTile(basicFile, "FW40W4")
            monitor.pipPbp.mode = 1
            monitor.pipPbp.state = true
            fixture.drain()
            const page = openPage()
            mouseClick(findChild(page, "kvmSwitch"))
            const prompt = promptWindow("pbpPrompt")
            verify(prompt !== null, "no PBP prompt")
            compare(prompt.currentText, "Smart KVM Basic works only in PBP Mode. Turning off PBP Mode will also disable Smart KVM Basic.")
            fixture.bus.clearTranscript(monitor)
            fixture.host.clearMonitorListChecks()
            prompt.confirmed()
            fixture.drain()
            compare(monitor.pipPbp.mode, 2)
            compare(monitor.pipPbp.state, true)
            compare(fixture.bus.registerValue(monitor, vcpPipPbp), 2)
            compare(monitor.smartKvmBasic.basicState, true)
            compare(fixture.bus.writesTo(monitor, vcpSmartKvm), [])
            compare(fixture.host.monitorListChecks(), 1)
            verify(fixture.kvm.calls().indexOf("activate()") >= 0, fixture.kvm.calls().join(" "))
        }

        // ---- the full kind's state

        function test_fullPageFollowsTheService_data() {
            return [
                { tag: "off", on: false, connected: false, image: "kvm_02_off.svg", status: "-", portsEnabled: true },
                { tag: "off, other side reachable", on: false, connected: true, image: "kvm_02_off.svg", status: "-",
                  portsEnabled: false },
                { tag: "searching", on: true, connected: false, image: "kvm_03_connecting.svg", status: "Searching",
                  portsEnabled: true },
                { tag: "connected", on: true, connected: true, image: "kvm_04_connected.svg", status: "Connected",
                  portsEnabled: false },
            ]
        }
        function test_fullPageFollowsTheService(data) {
            createTile(fullFile, "OS40W2")
            if (data.on)
                turnKvmOn(fullFile)
            const page = openPage()
            fixture.kvm.setConnected(data.connected)
            compare(monitor.smartKvm.isConnected, data.connected)
            verify(findChild(page, "statusImage").source.toString().endsWith("/" + data.image),
                   findChild(page, "statusImage").source)
            compare(findChild(page, "statusLine").text, data.status)
            compare(findChild(page, "portChoices").enabled, data.portsEnabled)
            compare(findChild(page, "portChoices").opacity, data.portsEnabled ? 1 : 0.5)
            compare(findChild(page, "locationArea").visible, true)
            compare(findChild(page, "kvmBlock").visible, true)
        }

        function test_driverPromptWhereADriverIsRequired() {
            attach("OS40W2")
            const module = createTemporaryObject(driverNeedingKvm, testCase)
            const standIn = createTemporaryObject(standInMonitor, testCase, { source: monitor, smartKvm: module })
            createOn(fullFile, standIn, "OstraPackage")
            const page = openPage()
            compare(findChild(page, "kvmSwitch").checked, false)
            verify(findChild(page, "statusImage").source.toString().endsWith("/kvm_01_nodriver.svg"))
            compare(findChild(page, "statusLine").text, "Driver installation is required")
            compare(findChild(page, "locationArea").visible, false)

            module.state = true // the switch still shows off until the driver is there
            compare(findChild(page, "kvmSwitch").checked, false)
            mouseClick(findChild(page, "kvmSwitch"))
            const prompt = promptWindow("driverPrompt")
            verify(prompt !== null, "no driver prompt")
            compare(promptWindow("pbpPrompt"), null)
            compare(prompt.currentTitle, "Driver installation is required.")
            prompt.confirmed()
            compare(module.installCalls, 1)
            compare(module.state, true)
        }

        function test_driverInstalledLaterEndsTheMonitorsFunction() {
            createTile(fullFile, "OS40W2")
            fixture.kvm.setDriverInstalled(false)
            turnKvmOn(fullFile)
            const page = openPage()
            fixture.bus.clearTranscript(monitor)
            fixture.kvm.setDriverInstalled(true)
            compare(monitor.smartKvm.isDriverInstalled, true)
            compare(fixture.bus.writesTo(monitor, vcpSmartKvm), [0])
            fixture.bus.syncModule(monitor, "VxSmartKvm") // the page follows what the monitor reports
            compare(widget.kvmOn, false)
            compare(findChild(page, "kvmSwitch").checked, false)
            compare(findChild(page, "statusLine").text, "-")
            compare(findChild(widget, "portCombo").visible, true)
        }

        // ---- the location

        function test_locationChoicesFollowTheOrientation_data() {
            return [
                { tag: "full, landscape", file: fullFile, model: "OS27Q1", pivot: 0, pivotModule: true,
                  texts: ["Left", "Right"], locations: [0, 1] },
                { tag: "full, portrait", file: fullFile, model: "OS27Q1", pivot: 90, pivotModule: true,
                  texts: ["Top", "Bottom"], locations: [2, 3] },
                { tag: "full, no pivot module", file: fullFile, model: "OS27Q1", pivot: 90, pivotModule: false,
                  texts: ["Left", "Right"], locations: [0, 1] },
                { tag: "basic, landscape", file: basicFile, model: "FW27U3", pivot: 180, pivotModule: true,
                  texts: ["Left", "Right"], locations: [0, 1] },
                { tag: "basic, portrait", file: basicFile, model: "FW27U3", pivot: 270, pivotModule: true,
                  texts: ["Top", "Bottom"], locations: [2, 3] },
                { tag: "basic, no pivot module", file: basicFile, model: "FW27U3", pivot: 270, pivotModule: false,
                  texts: ["Left", "Right"], locations: [0, 1] },
            ]
        }
        function test_locationChoicesFollowTheOrientation(data) {
            fixture.host.setActAsMacos(true)
            attach(data.model, packageOf(data.model))
            if (data.pivotModule) {
                createOn(data.file, monitor, packageOf(data.model))
            } else {
                const standIn = createTemporaryObject(standInMonitor, testCase, { source: monitor })
                createOn(data.file, standIn, packageOf(data.model))
            }
            const page = openPage()
            fixture.displays.changeDisplayFromSystem(monitor, { pivot: data.pivot })
            compare(monitor.autoPivot.currentPivot, data.pivot)
            const choices = children(page, "locationChoice")
            compare(choices.map(c => c.text), data.texts)
            compare(choices.map(c => c.location), data.locations)
        }

        // Another monitor of the other package took the service: this tile still shows its own
        // module, on and at its own place, not the service's session.
        function test_tileShowsItsModuleWhenTheServiceIsTaken_data() {
            return [
                { tag: "full, taken by basic", file: fullFile, model: "OS40W2", other: "FW40W4" },
                { tag: "basic, taken by full", file: basicFile, model: "FW40W4", other: "OS40W2" },
            ]
        }
        function test_tileShowsItsModuleWhenTheServiceIsTaken(data) {
            fixture.host.setActAsMacos(true)
            createTile(data.file, data.model)
            turnKvmOn(data.file)
            const module = data.file === fullFile ? monitor.smartKvm : monitor.smartKvmBasic
            module.deviceLocation = VxKvm.RightLocation
            fixture.drain()
            const page = openPage()
            compare(children(page, "locationChoice").map(c => c.checked), [false, true])

            const other = fixture.attachMonitor(packageOf(data.other), data.other)
            other.pipPbp.mode = 2
            other.pipPbp.state = true
            fixture.drain()
            const otherModule = other.smartKvmBasic ?? other.smartKvm
            otherModule.deviceLocation = VxKvm.LeftLocation
            if (other.smartKvmBasic)
                otherModule.basicState = true
            else
                otherModule.state = true
            fixture.drain()
            verify(fixture.kvm.calls().indexOf("setKvmDeviceLocation(LeftLocation)") >= 0, fixture.kvm.calls().join(" "))

            compare(widget.kvmOn, true)
            compare(findChild(page, "kvmSwitch").checked, true)
            compare(module.deviceLocation, VxKvm.RightLocation)
            compare(children(page, "locationChoice").map(c => c.checked), [false, true])
        }

        function test_checkedLocationFollowsTheModule_data() {
            return [
                { tag: "full, left", file: fullFile, model: "OS40W2", location: 0, checked: [true, false] },
                { tag: "full, right", file: fullFile, model: "OS40W2", location: 1, checked: [false, true] },
                { tag: "basic, right", file: basicFile, model: "FW40W4", location: 1, checked: [false, true] },
                { tag: "a portrait place on a landscape screen", file: fullFile, model: "OS40W2", location: 3,
                  checked: [false, false] },
                { tag: "no place at all", file: fullFile, model: "OS40W2", location: 7, checked: [false, false],
                  standIn: true },
            ]
        }
        function test_checkedLocationFollowsTheModule(data) {
            fixture.host.setActAsMacos(true)
            attach(data.model, packageOf(data.model))
            if (data.standIn) {
                const module = createTemporaryObject(driverNeedingKvm, testCase,
                                                     { isDriverRequired: false, deviceLocation: data.location })
                createOn(data.file, createTemporaryObject(standInMonitor, testCase, { source: monitor, smartKvm: module }),
                         packageOf(data.model))
            } else {
                createOn(data.file, monitor, packageOf(data.model))
                const module = data.file === fullFile ? monitor.smartKvm : monitor.smartKvmBasic
                module.deviceLocation = data.location
                fixture.drain()
                compare(module.deviceLocation, data.location)
            }
            compare(children(openPage(), "locationChoice").map(c => c.checked), data.checked)
        }

        function test_choosingALocationWritesIt_data() {
            return [
                { tag: "full, off", file: fullFile, model: "OS40W2", on: false, enabled: true, written: true },
                { tag: "basic, on", file: basicFile, model: "FW40W4", on: true, enabled: true, written: true },
                { tag: "basic, off: dimmed", file: basicFile, model: "FW40W4", on: false, enabled: false, written: false },
            ]
        }
        function test_choosingALocationWritesIt(data) {
            fixture.host.setActAsMacos(true)
            createTile(data.file, data.model)
            const module = data.file === fullFile ? monitor.smartKvm : monitor.smartKvmBasic
            module.deviceLocation = VxKvm.LeftLocation
            if (data.on)
                turnKvmOn(data.file)
            const page = openPage()
            const row = findChild(page, "locationChoices")
            compare(row.enabled, data.enabled)
            compare(row.opacity, data.enabled ? 1 : 0.5)
            mouseClick(children(page, "locationChoice")[1])
            fixture.drain()
            const expected = data.written ? VxKvm.RightLocation : VxKvm.LeftLocation
            compare(module.deviceLocation, expected)
            compare(children(page, "locationChoice").map(c => c.checked), [!data.written, data.written])
        }

        // ---- polling, platform, tile

        function test_pollingFollowsTheWindow_data() {
            return [
                { tag: "full, window shown", file: fullFile, model: "OS40W2", shown: true, current: true,
                  kvmSwitch: true, module: true },
                { tag: "full, window hidden: the state is still followed", file: fullFile, model: "OS40W2",
                  shown: false, current: true, kvmSwitch: false, module: true },
                { tag: "full, another monitor", file: fullFile, model: "OS40W2", shown: true, current: false,
                  kvmSwitch: false, module: false },
                { tag: "basic, window shown", file: basicFile, model: "FW40W4", shown: true, current: true,
                  kvmSwitch: true, module: true },
                { tag: "basic, window hidden", file: basicFile, model: "FW40W4", shown: false, current: true,
                  kvmSwitch: false, module: false },
            ]
        }
        function test_pollingFollowsTheWindow(data) {
            createTile(data.file, data.model)
            widget.isCurrentModel = data.current
            if (!data.shown)
                widget.mainWindow = hiddenWindow
            const module = data.file === fullFile ? monitor.smartKvm : monitor.smartKvmBasic
            compare(monitor.kvmSwitch.syncEnable, data.kvmSwitch)
            compare(module.syncEnable, data.module)
        }

        function test_basicBlockPerPlatform_data() {
            return [
                { tag: "Linux", macos: false, shown: false },
                { tag: "macOS", macos: true, shown: true },
            ]
        }
        function test_basicBlockPerPlatform(data) {
            fixture.host.setActAsMacos(data.macos)
            createTile(basicFile, "FW40W4")
            const page = openPage()
            compare(findChild(page, "kvmBlock").visible, data.shown)
            compare(children(page, "portChoice").length, 3)
            compare(findChild(page, "statusLine").visible, false)
            verify(findChild(page, "statusImage").source.toString().endsWith("/img_kvm.svg"))
        }

        function test_fullBlockOnEveryPlatform() {
            createTile(fullFile, "OS40W2")
            compare(findChild(openPage(), "kvmBlock").visible, true)
        }

        function test_tileTextWhileOn_data() {
            return [
                { tag: "full", file: fullFile, model: "OS40W2", text: "Smart KVM Enabled" },
                { tag: "basic", file: basicFile, model: "FW40W4", text: "Smart KVM Basic is enabled" },
            ]
        }
        function test_tileTextWhileOn(data) {
            createTile(data.file, data.model)
            compare(widget.text, "KVM")
            compare(findChild(widget, "portCombo").visible, true)
            compare(findChild(widget, "enabledText").visible, false)
            turnKvmOn(data.file)
            compare(findChild(widget, "portCombo").visible, false)
            compare(findChild(widget, "enabledText").visible, true)
            compare(findChild(widget, "enabledText").text, data.text)
        }

        function test_tileOpensThePage() {
            createTile(fullFile, "OS40W2")
            compare(widget.openedPage, null)
            mouseClick(findChild(widget, "kvmTitle"))
            verify(widget.openedPage !== null)
        }

        function test_unsupportedWithoutTheModule_data() {
            return [
                { tag: "full kind on a basic model", file: fullFile, model: "FW40W4", packageName: "FenwelPackage",
                  ports: 3 },
                { tag: "basic kind on a full model", file: basicFile, model: "OS40W2", packageName: "OstraPackage",
                  ports: 3 },
                { tag: "full kind on a model without smart KVM", file: fullFile, model: "OS24F1",
                  packageName: "OstraPackage", ports: 0 },
                { tag: "full kind, no KVM modules at all", file: fullFile, model: "", packageName: "OstraPackage",
                  ports: 0 },
                { tag: "basic kind, no KVM modules at all", file: basicFile, model: "", packageName: "FenwelPackage",
                  ports: 0 },
            ]
        }
        function test_unsupportedWithoutTheModule(data) {
            fixture.host.setActAsMacos(true)
            fixture.log.clear()
            if (data.model === "")
                createOn(data.file, createTemporaryObject(standInMonitor, testCase), data.packageName)
            else
                createTile(data.file, data.model)
            compare(findChild(widget, "portCombo").count, data.ports)
            compare(widget.functionSupported, false)
            compare(widget.kvmOn, false)
            // Without ports the tile shows itself as not offered: dimmed, its drop-down disabled.
            compare(findChild(widget, "portCombo").enabled, data.ports > 0)
            compare(Qt.colorEqual(findChild(widget, "kvmTitle").color, widget.controlPalette.textDisabled),
                    data.ports === 0)
            const page = openPage()
            mouseClick(findChild(page, "kvmSwitch"))
            fixture.drain()
            compare(promptWindow("pbpPrompt"), null)
            compare(fixture.bus.writesTo(monitor, vcpSmartKvm), [])
            compare(fixture.log.messages(), [])
        }

        function test_basicPortFollowsAnEdgeCrossing() {
            fixture.host.setActAsMacos(true)
            createTile(basicFile, "FW40W4")
            turnKvmOn(basicFile)
            const page = openPage()
            fixture.kvm.setConnected(true) // the other computer answers: crossings count
            fixture.bus.clearTranscript(monitor)
            fixture.kvm.crossEdge()
            compare(fixture.bus.writesTo(monitor, vcpUsbUpstream).length, 1)
            const written = fixture.bus.writesTo(monitor, vcpUsbUpstream)[0]
            compare(monitor.kvmSwitch.kvmSwitch, written)
            compare(children(page, "portChoice").filter(r => r.checked).map(r => r.mode), [written])
            compare(findChild(page, "portChoices").enabled, false)
        }
    }
}
