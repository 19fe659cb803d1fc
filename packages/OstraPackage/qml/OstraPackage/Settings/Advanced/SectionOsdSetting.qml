import QtQuick
import Vistrel
import Vistrel.Style
import Vistrel.Controls
import Vistrel.Settings

// "Display System Settings": the monitor's own system settings that its OSD table lists, one row
// each, with a switch or a drop-down list and a hint. The monitor is polled for them only while
// the section is shown.
AdvancedSection {
    id: root

    readonly property var osdSetting: monitor && monitor.osdSetting ? monitor.osdSetting : null
    readonly property var brightness: monitor && monitor.brightness ? monitor.brightness : null
    readonly property var pipPbp: monitor && monitor.pipPbp ? monitor.pipPbp : null

    // A missing USB-C awake function or picture-in-picture module counts as off.
    readonly property var _usbcAwake: osdSetting && osdSetting.usbcAwake ? osdSetting.usbcAwake : null
    readonly property bool _usbcAwakeOn: _usbcAwake !== null && _usbcAwake.state
    readonly property bool _powerOnChargingOn: osdSetting !== null && !!osdSetting.powerOnCharging
                                               && osdSetting.powerOnCharging.state
    readonly property bool _pipOn: pipPbp !== null && !!pipPbp.state
    readonly property string _ports: {
        const ports = _usbcAwake && _usbcAwake.extraHint ? _usbcAwake.extraHint["Ports"] : undefined
        return ports ? String(ports).split(" ").filter(part => part.length > 0).join("/") : ""
    }
    // The graphics-chip maker's page on FreeSync comes from the host settings.
    readonly property string _freeSyncUrl: VxContext.env("freesync.url")

    readonly property var _rows: [
        { key: "language", label: qsTr("Language"), translate: "language" },
        { key: "resolutionNotice", label: qsTr("Resolution Notice") },
        { key: "displayMode", label: qsTr("Display Mode"), translate: "displayMode" },
        { key: "powerLedIndicator", label: qsTr("Power LED Indicator") },
        { key: "autoPowerOff", label: qsTr("Auto Power Off"), translate: "autoPowerOff" },
        { key: "inputAutoSwitch", label: qsTr("Input Auto Scan") },
        { key: "quickInputAutoScan", label: qsTr("Auto Scan Interval"), translate: "quickInputAutoScan" },
        { key: "usbcAwake", label: qsTr("USB-C Awake") },
        { key: "alwaysOnPowerCharging", label: qsTr("Always-On Power Charging") },
        { key: "powerOnCharging", label: qsTr("Power-on Charging") },
        { key: "standbyCharging", label: qsTr("Standby Charging") },
        { key: "powerOffCharging", label: qsTr("Power-off Charging") },
        { key: "qrv", label: qsTr("QRV"), translate: "qrv" },
        { key: "freeSync", label: qsTr("FreeSync Premium") },
        { key: "usbcConfiguration", label: qsTr("USB-C Configuration"), translate: "usbcConfiguration" },
        { key: "deepSleep", label: qsTr("Deep Sleep") },
        { key: "rgbPcRange", label: qsTr("RGB PC Range"), translate: "rgbPcRange" },
        { key: "backlightControl", label: qsTr("Backlight Control") }
    ]

    /** Whether the control of row `key` takes input (other settings gate some rows). */
    function controlEnabled(key) {
        switch (key) {
        case "displayMode": return !_pipOn
        case "alwaysOnPowerCharging":
        case "powerOffCharging": return _usbcAwakeOn
        case "standbyCharging": return _usbcAwakeOn && _powerOnChargingOn
        case "backlightControl": return brightness !== null && !!brightness.backlightControlEnabled
        default: return true
        }
    }

    /** Whether the switch of row `key` shows on: a gated charging switch shows off while gated. */
    function switchChecked(key, fn) {
        if (key === "standbyCharging" || key === "powerOffCharging")
            return controlEnabled(key) && fn.state
        return fn.state
    }

    function translated(translate, name) {
        return translate && translator && translator[translate] ? translator[translate](name) : name
    }

    function usbcConfigurationHint(fn) {
        const speeds = { "USB3.2Gen2": "10 Gbps", "USB3.2Gen1": "5 Gbps", "USB2.0": "480 Mbps" }
        const parts = [qsTr("The USB transmission speed changes accordingly due to USB-C™ technology limitation. Choose a configuration channel based on your needs:")]
        const hints = fn.extraHint || {}
        for (const name of fn.values) {
            const hint = (suffix) => hints[name + suffix] !== undefined ? String(hints[name + suffix]) : ""
            parts.push(qsTr("[%1]\nRefresh rate: %2 x %3 @ %4Hz\nUSB transmission speed: %5")
                       .arg(translated("usbcConfiguration", name)).arg(hint("_Resolution_Width"))
                       .arg(hint("_Resolution_Height")).arg(hint("_RefreshRate")).arg(speeds[name] || ""))
        }
        return parts.join("\n")
    }

    function freeSyncLink() {
        if (_freeSyncUrl.length === 0)
            return qsTr("the graphics card maker's web site")
        const url = _freeSyncUrl.replace(/&/g, "&amp;").replace(/"/g, "&quot;").replace(/</g, "&lt;")
        return "<a href=\"" + url + "\">" + url + "</a>"
    }

    /** The hint of row `key`; "" for none. */
    function hintFor(key, fn) {
        switch (key) {
        case "language": return qsTr("Sets the OSD menu language.")
        case "resolutionNotice": return qsTr("Sets whether to display the resolution notice of the recommended resolution when a new input source is detected by the monitor.")
        case "displayMode": return qsTr("Images from different input sources may appear distorted or stretched on the monitor running at its native resolution. To have the optimal display performance of each type of input sources, you can use the Display Mode function to set a proper aspect ratio for the input sources.")
        case "autoPowerOff": return qsTr("Sets the time to power off the monitor automatically in monitor’s standby mode.")
        case "inputAutoSwitch": return qsTr("Sets to automatically detect and select the available input source.")
        case "quickInputAutoScan": return qsTr("The auto-scan interval time can be customized to suit different preferences, ensuring seamless transitions. The short setting scans more quickly but may affect device compatibility, so the standard setting is recommended for optimal performance.")
        case "usbcAwake": {
            const supplyPower = fn.extraHint ? fn.extraHint["SupplyPower"] : undefined
            if (supplyPower !== undefined && String(supplyPower).length > 0)
                return qsTr("If this function is disabled, the USB-C™ port is not supplied with power while the monitor is in standby mode. To keep supplying power to the USB-C™ port in monitor’s standby mode, change the setting to ON.")
            return qsTr("When both Power-on Charging and Standby Charging are ON, this feature allows your connected device to wake the monitor from standby mode via %1 or Hub.").arg(_ports)
        }
        case "alwaysOnPowerCharging": return qsTr("(Available only when the USB-C Awake function is set to ON.)\nEnable this function to keep the USB-C™ port and USB hub supplying power even when the monitor is off.")
        case "powerOnCharging": return qsTr("Keep your %1 upstream charging your device; disabling Power-on Charging also disables Standby Charging.").arg(_ports)
        case "standbyCharging": return qsTr("Keep your %1 and Hub charging in standby mode when both USB-C Awake and Power-on Charging are ON.").arg(_ports)
        case "powerOffCharging": return qsTr("Keep your %1 and Hub charging in power-off mode when USB-C Awake is ON.").arg(_ports)
        case "qrv": return qsTr("QRV is Quavera, it controls the response time of the monitor. The primary function is to lower the screen latency so that competitive gamers can get the best possible performance. It is recommended to keep the QRV setting at 'High' to give you the optimal image quality.")
        case "freeSync": return qsTr("Switches FreeSync Premium on or off.<br>Monitors featuring with the FreeSync will eliminate screen tearing, stuttering, and juddering during gaming. If this function is enabled, the FreeSync and HDR functions are activated, with the support of your monitor, the graphic card, and the input of HDR content. Available FreeSync function varies by content.<br>For any questions related to FreeSync™ performance, please refer to %1.").arg(freeSyncLink())
        case "usbcConfiguration": return usbcConfigurationHint(fn)
        case "deepSleep": return qsTr("When enabled, the monitor enters deep sleep when the power button is pressed, consuming less power. When disabled, the monitor turns off the backlight without entering deep sleep when the power button is pressed, allowing it to wake up more quickly.")
        case "rgbPcRange": return qsTr("RGB PC Range is a representation of color values in computer graphics, in which each color channel (red, green, and blue) has a range of values from 0 to 255 or 16 to 235. These two value ranges are applied to different scenarios. Select an option that matches the RGB range setting on the connected device.")
        case "backlightControl": return qsTr("This function is available only when the input is HDR-compatible. Once it's enabled, the monitor may flicker when playing HDR content as the backlight changes dynamically with the content. This is a normal phenomenon. You can disable this function as desired.")
        default: return ""
        }
    }

    /** Shows the hint `description` of the row `title` beside `opener`, the row's "?" button. */
    function showHint(title, description, opener) {
        hintLoader.close()
        hintLoader.openFor({ titleText: title, descriptionText: description, opener: opener })
    }

    title: qsTr("Display System Settings")
    section: PageAdvanced.SectionOsdSetting
    requirements: [osdSetting]
    visible: osdSetting !== null && osdSetting.enabled

    BlockRectangle {
        id: body

        // Polled while the section is on screen; the poll stops when the body goes.
        readonly property bool shown: root.osdSetting !== null && visible && Window.window !== null
                                      && Window.window.visible
        function updateSync() {
            if (root.osdSetting)
                root.osdSetting.syncEnable = shown
        }
        onShownChanged: updateSync()
        Component.onCompleted: updateSync()
        Component.onDestruction: if (root.osdSetting) root.osdSetting.syncEnable = false

        spacing: 0

        ListView {
            id: rowList
            objectName: "osdRows"
            width: parent.width
            height: contentHeight
            boundsBehavior: Flickable.StopAtBounds
            currentIndex: -1
            interactive: contentHeight > height
            clip: contentHeight > height
            model: root.osdSetting ? root._rows.filter(row => !!root.osdSetting[row.key]) : null

            delegate: Loader {
                id: row

                required property var modelData
                required property int index
                readonly property var fn: root.osdSetting ? root.osdSetting[modelData.key] : null
                readonly property bool isSwitch: fn !== null && fn.values === undefined
                readonly property string hint: fn ? root.hintFor(modelData.key, fn) : ""
                readonly property bool last: index === rowList.count - 1

                objectName: "osdRow_" + modelData.key
                width: rowList.width
                active: fn !== null && fn !== undefined

                sourceComponent: VxItemDelegate {
                    width: row.width
                    height: 38
                    enabled: row.fn.enabled

                    Item {
                        width: parent.width
                        height: 37

                        VxText {
                            id: label
                            objectName: "label"
                            anchors.verticalCenter: parent.verticalCenter
                            leftPadding: 16
                            text: row.modelData.label
                            typography: VxText.Body1Regular
                            color: VxStyle.controlPalette.textDefault
                        }
                        VxImageButton {
                            id: infoButton
                            objectName: "infoButton"
                            anchors.left: label.right
                            anchors.leftMargin: 15
                            anchors.verticalCenter: parent.verticalCenter
                            width: 18
                            height: 18
                            visible: row.hint.length > 0
                            imageSource.normal: VxContext.resolvedResourceUrl("qrc:/image/settings/ico_infomation.svg",
                                                                              root, VxStyle.colorScheme)
                            onClicked: root.showHint(row.modelData.label, row.hint, infoButton)
                        }
                        Loader {
                            anchors.right: parent.right
                            anchors.rightMargin: 12
                            anchors.verticalCenter: parent.verticalCenter
                            sourceComponent: row.isSwitch ? switchControl : choiceControl
                        }
                    }
                    VxSeparator {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 1
                        visible: !row.last
                    }

                    Component {
                        id: switchControl
                        VxSwitch {
                            objectName: "control"
                            height: 20
                            themePalette: VxStyle.settingThemePalette
                            enabled: root.controlEnabled(row.modelData.key)
                            checked: root.switchChecked(row.modelData.key, row.fn)
                            onToggled: row.fn.state = checked
                        }
                    }
                    Component {
                        id: choiceControl
                        VxComboBox {
                            objectName: "control"
                            height: 24
                            fitToWidestText: true
                            model: row.fn.values
                            currentIndex: row.fn.values.indexOf(row.fn.currentValue)
                            displayTextFunction: (text) => root.translated(row.modelData.translate, text)
                            enabled: root.controlEnabled(row.modelData.key)
                            onActivated: (index) => row.fn.currentValue = row.fn.values[index]
                            Component.onCompleted: contentItem.horizontalAlignment = Text.AlignRight
                        }
                    }
                }
            }
        }

        VxPopupLoader {
            id: hintLoader
            objectName: "hintLoader"
            VxHintWindow {}
        }
    }
}
