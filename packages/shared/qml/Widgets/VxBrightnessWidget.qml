import QtQuick
import QtQuick.Layouts
import Vistrel
import Vistrel.BrightnessSync
import Vistrel.Controls
import Vistrel.Style
import Vistrel.Widgets

// The brightness tile: the colour-mode drop-down and the brightness slider, the
// software-dimming slider and caption while dimming is on, the brightness-sync link and,
// on modes that allow it, the device-matched colour-sync switch. It also adds the
// brightness entries to the application's settings, opens the brightness-key popups, and
// tells the brightness module which of its functions the other picture functions leave
// usable right now.
//
// Lumetra Plus, Telcora and picture-in-picture are optional modules of the monitor model:
// while one is absent it reads as null and every condition built on it as false.
VxWidget {
    id: root

    // ---- Modules (null when the monitor model has none)
    readonly property var brightness: monitor?.brightness ?? null
    readonly property var pipPbp: monitor?.pipPbp ?? null
    readonly property var telcora: monitor?.telcora ?? null
    readonly property var lumetraPlus: monitor?.lumetraPlus ?? null
    readonly property var appleColorSync: telcora?.appleColorSync ?? null
    readonly property var softwareDimming: brightness?.softwareDimming ?? null

    // ---- State the tile and the detail page share
    readonly property bool isModelSupported: monitor ? monitor.isModelSupported === true : false
    /** The monitor's colour mode (a VxVCPNode); null until it was read. */
    readonly property var currentColorMode: monitor?.colorMode ?? null
    readonly property bool isSoftwareDimmingOn: softwareDimming ? softwareDimming.active === true : false
    readonly property bool isLumetraPlusFucntionEnable: lumetraPlus ? lumetraPlus.sensorEnable === true : false
    readonly property bool isLumetraPlusOn: lumetraPlus !== null && lumetraPlus.state === true
                                            && lumetraPlus.mode === VxLumetraPlus.ModeLumetraPlus
    readonly property bool isLumetraOn: lumetraPlus !== null && lumetraPlus.state === true
                                        && lumetraPlus.mode === VxLumetraPlus.ModeLumetra
    readonly property bool isBacklightControlOn: colorModeAllows("backlightControlEnable")
                                                 && brightness !== null && brightness.backlightControlOn === true
    /** Software dimming may run: the sensor and backlight control leave it alone, and so does brightness sync unless it allows it. */
    readonly property bool isSoftwareDimmingEnable: {
        if (isLumetraPlusOn || isLumetraOn || isBacklightControlOn)
            return false
        if (brightness && brightness.brightnessSyncEnable)
            return VxBrightnessSyncManager.allowSoftwareDimming
        return true
    }
    /** The monitor's own brightness can be set in the current state. */
    readonly property bool isBrightnessEnable: {
        if (brightness && brightness.backlightControlEnabled && isBacklightControlOn)
            return colorModeAllows("blcOnBrightnessEnable")
        if (isLumetraOn || isLumetraPlusOn)
            return colorModeAllows("lumetraOnBrightnessEnable")
        return !isModelSupported || colorModeAllows("brightnessEnable")
    }
    readonly property bool isOnlySoftwareDimming: isSoftwareDimmingOn && !isBrightnessEnable
    readonly property bool isBrightnessSyncEnable: brightness !== null && brightness.brightnessSyncEnable === true
                                                   && VxBrightnessSyncManager.synchronizableMonitorList.length >= 2
    readonly property bool isTelcoraEnable: telcora ? telcora.telcoraEnable === true : false
    readonly property bool isTelcoraPaused: telcora ? telcora.paused === true : false
    readonly property url defaultIccFolderUrl: telcora?.defaultIccFolderUrl ?? ""
    readonly property url customIccFolderUrl: telcora?.customIccFolderUrl ?? ""
    readonly property bool isAppleColorSyncEnable: appleColorSync !== null && appleColorSync.enabled === true
                                                   && isTelcoraEnable
    readonly property bool isAppleColorSyncMode: colorModeAllows("appleColorSyncEnable")

    /** Whether the page's hue and saturation blocks are expanded; kept here so they survive the page. */
    property bool hueExpanded: false
    property bool saturationExpanded: false

    // Sensor animation of the brightness slider: whether the last brightness change came
    // from the user, and how long one step of a sensor-driven change takes.
    property bool lastBrightnessChangeByUser: true
    readonly property int sensorStepInterval: (isLumetraOn || isLumetraPlusOn)
                                              ? (lumetraPlus?.transitionStepInterval ?? 0) : 0

    /** Whether the current colour mode has `capability` on. */
    function colorModeAllows(capability) {
        return currentColorMode !== null && currentColorMode[capability] === VxVCPNode.FunctionOn
    }
    /** The slider icon for a brightness value: high from 70, middle above 20, low otherwise. */
    function brightnessIconSource(value, enabled) {
        const level = value >= 70 ? "h" : value > 20 ? "m" : "l"
        const name = "slider_ico_bri_" + level + (enabled ? "" : "-dis") + ".svg"
        return packageImage(name)
    }
    function packageImage(name) {
        return VxContext.resolvedResourceUrl("qrc:/images/packages/" + name, root, VxStyle.colorScheme)
    }
    function sharedImage(name) {
        return VxContext.resolvedResourceUrl("qrc:/images/shared/" + name, root, VxStyle.colorScheme)
    }
    function axisToColor(axis) {
        switch (axis) {
        case VxBrightness.SixAxisR: return controlPalette.valueRed
        case VxBrightness.SixAxisG: return controlPalette.valueGreen
        case VxBrightness.SixAxisB: return controlPalette.valueBlue
        case VxBrightness.SixAxisC: return controlPalette.valueCyan
        case VxBrightness.SixAxisM: return controlPalette.valueMagenta
        case VxBrightness.SixAxisY: return controlPalette.valueYellow
        }
        return controlPalette.valueDefault
    }
    function axisToString(axis) {
        switch (axis) {
        case VxBrightness.SixAxisR: return qsTr("Red")
        case VxBrightness.SixAxisG: return qsTr("Green")
        case VxBrightness.SixAxisB: return qsTr("Blue")
        case VxBrightness.SixAxisC: return qsTr("Cyan")
        case VxBrightness.SixAxisM: return qsTr("Magenta")
        case VxBrightness.SixAxisY: return qsTr("Yellow")
        }
        return ""
    }
    function lumetraDisplayName() {
        return lumetraPlus && lumetraPlus.displayNameType === VxLumetraPlus.NameDastrel
                ? qsTr("Dastrel") : qsTr("Lumetra+ Gen2")
    }
    /** A slider's usage report: one event per finished user adjustment. */
    function reportBrightnessAdjusted(newValue) {
        if (brightness)
            brightness.fireCustomEvent(VxDataCollection.ACT_BRIGHTNESS, "", VxDataCollection.SOURCE_USER, [newValue])
    }
    function writeDisplayBrightness(value) {
        if (brightness)
            brightness.displayBrightness = Math.round(value)
    }

    targetWidth: 308
    targetHeight: (isModelSupported ? 76 : 48) + (isSoftwareDimmingOn ? 20 : 0)
                  + (appleColorSyncLoader.item ? appleColorSyncLoader.height : 0)
    widgetHidable: false
    text: qsTr("Brightness")
    page: isModelSupported ? pageComponent : null
    // A click on the tile outside its controls opens the page, as Space and Return on the tile do.
    onClicked: openPage()
    subPage: isTelcoraEnable ? telcoraSubPageComponent : null
    mainPageTooltips: isModelSupported ? [VxTooltipManager.Brightness, VxTooltipManager.TryitBrightness] : []

    settingsInnerPage: Component {
        VxSettingPreferenceInnerPage {
            id: settingsPage
            readonly property var shownMonitor: monitor ?? root.monitor
            readonly property var shownDimming: shownMonitor?.brightness?.softwareDimming ?? null

            title: qsTr("Brightness")
            description: qsTr("Settings of brightness.")

            VxSettingPreferenceRow {
                id: dimmingRow
                /** False where the desktop cannot show the mask: the switch stays off and says why. */
                readonly property bool dimmingSupported: settingsPage.shownDimming ? settingsPage.shownDimming.supported !== false : true
                title: qsTr("Software Dimming")
                description: {
                    let text = qsTr("When enable the software dimming function, the brightness can be further reduced by the software.")
                    if (root.isLumetraPlusFucntionEnable)
                        text += " " + qsTr("When %1 is activated, software dimming will be temporarily disabled.")
                                          .arg(root.lumetraDisplayName())
                    if (!dimmingSupported)
                        text += "\n" + qsTr("Software dimming is unavailable: this desktop cannot show translucent windows (no compositing window manager is running).")
                    return text
                }
                propertyPath: "brightness.softwareDimming.state"
                control: dimmingSupported ? null : unavailableSwitch
                visible: settingsPage.shownMonitor ? settingsPage.shownMonitor.isModelSupported === true : false
                controlEnabled: dimmingSupported && (settingsPage.shownDimming ? settingsPage.shownDimming.enabled === true : false)
            }
            VxSettingPreferenceRow {
                title: qsTr("Pavrel Control")
                description: qsTr("Enable Pavrel Control to use the F1/F2 brightness keys on Mac keyboard to adjust the brightness of your monitor. Controlling the monitor brightness depends on the mouse cursor position.")
                visible: VxContext.platformOs === "osx"
                control: Component {
                    VxSwitch {
                        height: 20
                        themePalette: VxStyle.settingThemePalette
                        checked: VxContext.brightnessPavrel.state
                        onClicked: {
                            VxContext.brightnessPavrel.state = checked
                        }
                    }
                }
            }
            VxSettingPreferenceRow {
                title: qsTr("Using F14/F15 in Pavrel Control")
                description: qsTr("Use F14 and F15 as alternative brightness keys. This can be helpful when using certain external keyboards.")
                visible: VxContext.platformOs === "osx"
                controlEnabled: VxContext.brightnessPavrel.state
                control: Component {
                    VxSwitch {
                        height: 20
                        themePalette: VxStyle.settingThemePalette
                        checked: VxContext.brightnessPavrel.acceptAlternateKeys
                        onClicked: {
                            VxContext.brightnessPavrel.acceptAlternateKeys = checked
                        }
                    }
                }
            }
            VxSettingPreferenceRow {
                title: qsTr("Brightness Sync")
                description: qsTr("Enable Brightness Sync to automatically synchronize the brightness of all monitors to the same visual level. To further choose an auto control sensor can automatically detect the ambient light and adjust the screen brightness.")
                visible: settingsPage.shownMonitor?.brightness?.brightnessSyncEnable === true
                titleControl: VxBrightnessSyncManager.brightnessSyncSwitch
                extraContent: VxBrightnessSyncManager.sensorRow
            }
        }
    }

    // The software-dimming switch where the desktop cannot show the mask: off, whatever the user chose.
    Component {
        id: unavailableSwitch
        VxSwitch {
            objectName: "softwareDimmingUnavailableSwitch"
            height: 20
            themePalette: VxStyle.settingThemePalette
            checked: false
        }
    }

    // While the widget is shown, the other picture functions decide what the brightness
    // module may do.
    bindings: [
        Binding {
            target: root.brightness
            property: "syncEnable"
            value: root.isCurrentModel && root.mainWindowVisible
        },
        Binding {
            target: root.monitor
            property: "syncCurrentColorMode"
            value: root.isCurrentModel && root.mainWindowVisible
        },
        Binding {
            target: root.brightness
            property: "hardwareBrightnessEnable"
            value: root.isBrightnessEnable
            defaultValue: true
        },
        Binding {
            target: root.softwareDimming
            property: "enabled"
            value: root.isSoftwareDimmingEnable
            defaultValue: true
            afterBindAction: function() {
                VxBrightnessSyncManager.brightnessSync.connectSoftwareDimming(root.monitor)
            }
            beforeUnbindAction: function() {
                VxBrightnessSyncManager.brightnessSync.disconnectSoftwareDimming(root.monitor)
            }
        },
        Binding {
            target: root.brightness
            property: "backlightControlEnabled"
            value: root.colorModeAllows("backlightControlEnable") && !(root.pipPbp !== null && root.pipPbp.state === true)
        }
    ]

    // ---- Inline components (the detail page uses them too)

    /** The display brightness, 0 to 100, with the marker below which software dimming darkens the screen. */
    component BrightnessSlider: VxSlider {
        id: brightnessSlider
        from: 0
        to: 100
        stepSize: 1
        snapMode: VxSlider.SnapAlways
        // Set from the change signal rather than bound: who made the change must be known before
        // the value moves, and a binding may be notified before the signal's handler ran.
        readonly property var module: root.brightness
        onModuleChanged: value = module ? module.displayBrightness : 0
        Component.onCompleted: value = module ? module.displayBrightness : 0
        smoothMovement: true
        iconSource: root.brightnessIconSource(value, enabled)
        indicatorWidth: 1
        indicatorPadding: horizontalPadding + (width + handle.width / 2) * 0.3
        onMoved: root.writeDisplayBrightness(value)
        // The module's answer to the last move may have come while the handle was held, or not
        // moved the value at all (a refused write): it shows now, without the sensor's glide.
        onUserChangeAnswered: {
            root.lastBrightnessChangeByUser = true
            value = module ? module.displayBrightness : 0
        }

        Connections {
            target: brightnessSlider.module
            function onDisplayBrightnessChanged(byUser) {
                root.lastBrightnessChangeByUser = byUser
                // A held handle shows the user's value; the module's takes over with its next report.
                if (!brightnessSlider.pressed)
                    brightnessSlider.value = brightnessSlider.module.displayBrightness
            }
        }

        // Sensor-driven changes glide one step per interval; the user's never do.
        Behavior on value {
            id: sensorAnimation
            enabled: !root.lastBrightnessChangeByUser && root.sensorStepInterval > 0
            NumberAnimation {
                easing.type: Easing.Linear
                duration: Math.abs(sensorAnimation.targetValue - brightnessSlider.value) * root.sensorStepInterval
            }
        }

        Rectangle {
            objectName: "softwareDimmingMarker"
            z: 100
            visible: root.isSoftwareDimmingOn
            x: brightnessSlider.indicatorPadding
            y: (brightnessSlider.height - height) / 2
            width: brightnessSlider.indicatorWidth
            height: 12
            color: root.controlPalette.iconMainIcoDefault
        }
    }

    /** The display brightness inside the dimming range only, 0 to 30. */
    component SoftwareDimmingSlider: VxSlider {
        from: 0
        to: 30
        stepSize: 1
        snapMode: VxSlider.SnapAlways
        value: root.brightness ? root.brightness.displayBrightness : 0
        smoothMovement: true
        iconSource: root.brightnessIconSource(value, enabled)
        indicatorWidth: 1
        indicatorPadding: horizontalPadding + (width + handle.width / 2) * 0.48
        onMoved: root.writeDisplayBrightness(value)
    }

    /** The monitor's colour modes; choosing one switches the monitor to it. */
    component ColorComboBox: VxComboBox {
        id: comboBox

        readonly property var modes: root.monitor ? root.monitor.colorModeList : []
        readonly property bool deviceSyncHighlighted: root.appleColorSync !== null
                                                      && root.appleColorSync.active === true && !root.isTelcoraPaused

        /** Whether `mode` can be chosen while the monitor is in the current mode. */
        function selectable(mode) {
            if (!mode)
                return false
            if (mode.isVivanta === true || mode.isHdrDynamic === true)
                return true
            const current = root.currentColorMode
            return current !== null && mode.isHdr === current.isHdr
        }
        function modeText(mode) {
            if (!mode)
                return ""
            const name = root.translator ? root.translator.colorMode(mode.displayName) : mode.displayName
            return mode.appleColorSyncEnable === VxVCPNode.FunctionOn ? name + " " + qsTr("(rUdured Avoze Radi)") : name
        }
        function entryText(index) { return modeText(modes[index]) }

        model: modes
        textRole: "displayName"
        entryPadding: 16
        currentIndex: modes.indexOf(root.currentColorMode)
        displayTextFunction: (text) => root.translator ? root.translator.colorMode(text) : text
        onActivated: (index) => {
            const mode = modes[index]
            if (selectable(mode) && mode !== root.currentColorMode)
                root.monitor.colorMode = mode
        }

        delegate: VxItemDelegate {
            id: entry
            required property int index
            readonly property var mode: comboBox.modes[index]
            readonly property bool syncHighlighted: comboBox.deviceSyncHighlighted && mode
                                                    && mode.appleColorSyncEnable === VxVCPNode.FunctionOn
            width: ListView.view ? ListView.view.width : implicitWidth
            height: 26
            leftPadding: comboBox.entryPadding / 2
            rightPadding: comboBox.entryPadding / 2
            radius: 4
            enabled: comboBox.selectable(mode)
            highlighted: comboBox.highlightedIndex === index
            themePalette: root.themePalette
            typography: comboBox.typography
            text: comboBox.modeText(mode)
            contentItem: VxFitText {
                text: entry.text
                typography: entry.typography
                oneLine: true
                color: !entry.enabled ? root.controlPalette.textDisabled
                     : comboBox.currentIndex === entry.index || entry.syncHighlighted ? root.themePalette.seriesPrimary
                     : root.controlPalette.textDefault
            }
        }
    }

    /** The device-matched colour-sync switch, or why it is unavailable. */
    component AppleColorSyncRow: Row {
        id: syncRow
        readonly property bool toggleable: root.isAppleColorSyncEnable && !root.isTelcoraPaused
        readonly property bool syncActive: root.appleColorSync !== null && root.appleColorSync.active === true

        function toggleTo(state) {
            if (toggleable)
                root.appleColorSync.state = state
            else
                unavailableWarning.open()
        }

        spacing: 4
        height: 20

        // The picture and its name are one switch: a click on either toggles it, and so do Space
        // and Return once Tab has reached it.
        VxImageButton {
            id: syncSwitch
            objectName: "appleColorSyncSwitch"
            anchors.verticalCenter: parent.verticalCenter
            implicitWidth: syncLook.implicitWidth
            height: 20
            checkable: syncRow.toggleable
            checked: syncRow.syncActive
            imageSource: VxImageSource {
                normal: root.packageImage(syncRow.toggleable ? "ico20_ideviceCS_nor.svg" : "ico20_ideviceCS_disabled.svg")
                hovered: root.packageImage(syncRow.toggleable ? "ico20_ideviceCS_hover.svg" : "ico20_ideviceCS_disabled.svg")
                checked: root.packageImage(syncRow.toggleable ? "ico20_ideviceCS_active.svg" : "ico20_ideviceCS_disabled.svg")
            }
            onClicked: syncRow.toggleTo(checked)

            contentItem: Row {
                id: syncLook
                spacing: 4
                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 19
                    height: 19
                    sourceSize: Qt.size(38, 38)
                    fillMode: Image.PreserveAspectFit
                    source: syncSwitch.imageSource.pick(syncSwitch.enabled, syncSwitch.checked, syncSwitch.hovered,
                                                        syncSwitch.pressed)
                }
                VxText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("rUdured Avoze Radi")
                    color: !syncRow.toggleable ? root.controlPalette.textDisabled
                         : syncRow.syncActive ? root.themePalette.seriesPrimary : root.controlPalette.textDefault
                }
            }
        }
        VxImageButton {
            anchors.verticalCenter: parent.verticalCenter
            visible: !syncRow.toggleable
            width: 16
            height: 16
            imageSource: VxImageSource {
                normal: root.sharedImage("ico_exclamation_defaul.svg")
                hovered: root.sharedImage("ico_exclamation_hover.svg")
            }
            onClicked: unavailableWarning.open()
        }
        VxPopupLoader {
            id: unavailableWarning
            VxWarningWindow {
                titleText: qsTr("Controlled by Prismelo")
                descriptionText: qsTr("The monitor color is controlled by Prismelo, making rUdured Avoze Radi temporarily unavailable. To enable this function, please turn off Prismelo.")
            }
        }
    }

    // The controls the page shares with the tile, made here in the tile's own scope; the page
    // (VxBrightnessPage) shows them through loaders.
    readonly property Component pageColorComboBox: Component {
        ColorComboBox { objectName: "pageColorComboBox" }
    }
    readonly property Component pageAppleColorSyncRow: Component {
        AppleColorSyncRow {}
    }
    readonly property Component pageBrightnessSlider: Component {
        BrightnessSlider {
            objectName: "pageBrightnessSlider"
            onDataCollectionRequested: (newValue) => root.reportBrightnessAdjusted(newValue)
        }
    }
    readonly property Component pageSoftwareDimmingSlider: Component {
        SoftwareDimmingSlider {
            objectName: "pageSoftwareDimmingSlider"
            enabled: root.isOnlySoftwareDimming
            onDataCollectionRequested: (newValue) => root.reportBrightnessAdjusted(newValue)
        }
    }


    // ---- What the detail page (VxBrightnessPage) shows: colour mode, picture controls, help and
    // colour reset, ICC profile

    /** The optional modules the help window lists, in its order. */
    readonly property var lowBlueLight: monitor?.lowBlueLight ?? null
    readonly property var colorWeakness: monitor?.colorWeakness ?? null
    /** The functions that follow the colour mode, by their shown names, in the help window's order. */
    readonly property var tiedFunctionNames: {
        const names = []
        if (isLumetraPlusFucntionEnable)
            names.push(lumetraDisplayName())
        if (lowBlueLight !== null && lowBlueLight.lowBlueLightEnable === true)
            names.push(lowBlueLight.type === VxLowBlueLight.LowBlueLightPlus ? qsTr("Low Blue Light Plus") : qsTr("Low Blue Light"))
        if (colorWeakness !== null && colorWeakness.colorWeaknessEnable === true)
            names.push(qsTr("Color Weakness"))
        return names
    }
    readonly property bool isUniformityShown: colorModeAllows("uniformityEnable")

    /** A capability of the current mode chosen by the Lumetra state: on with Lumetra Plus, on with Lumetra, otherwise. */
    function colorModeAllowsBySensor(plusCapability, lumetraCapability, plainCapability) {
        if (isLumetraPlusOn)
            return colorModeAllows(plusCapability)
        if (isLumetraOn)
            return colorModeAllows(lumetraCapability)
        return colorModeAllows(plainCapability)
    }
    /** Whether `value` is in the mode's filter list; an empty or missing filter lets everything through. */
    function passesFilter(filter, value) {
        return !filter || filter.length === 0 || filter.some(entry => Number(entry) === value)
    }
    function listHas(list, value) {
        return list ? Array.prototype.some.call(list, entry => Number(entry) === value) : false
    }
    /** The gamma choices the page offers, in the page's order. */
    function offeredGammas() {
        const order = [VxVCPNode.Gamma_16, VxVCPNode.Gamma_18, VxVCPNode.Gamma_20, VxVCPNode.Gamma_22,
                       VxVCPNode.Gamma_24, VxVCPNode.Gamma_26, VxVCPNode.Gamma_sRGB, VxVCPNode.Gamma_BT1886]
        if (!brightness || !currentColorMode)
            return []
        return order.filter(g => listHas(brightness.supportedGamma, g) && passesFilter(currentColorMode.gammaFilter, g))
    }
    function offeredGamuts() {
        const order = [VxVCPNode.Gamut_DCIP3, VxVCPNode.Gamut_sRGB, VxVCPNode.Gamut_AdobeRGB, VxVCPNode.Gamut_Native,
                       VxVCPNode.Gamut_Rec709, VxVCPNode.Gamut_Rec2020]
        return brightness ? order.filter(g => listHas(brightness.supportedGamut, g)) : []
    }
    /** The colour temperatures the page offers: allowed presets in the page's order, then the user's own. */
    function offeredColorTemperatures() {
        if (!brightness || !currentColorMode)
            return []
        const presetsAllowed = colorModeAllowsBySensor("lumetraPlusOnPresetColorTempEnable",
                                                       "lumetraOnPresetColorTempEnable", "presetColorTempEnable")
        const customAllowed = colorModeAllowsBySensor("lumetraPlusOnCustomColorTempEnable",
                                                      "lumetraOnCustomColorTempEnable", "customColorTempEnable")
        const order = [VxVCPNode.ColorTemperature_6500, VxVCPNode.ColorTemperature_9300,
                       VxVCPNode.ColorTemperature_5000, VxVCPNode.ColorTemperature_DCI]
        const offered = presetsAllowed
                ? order.filter(t => listHas(brightness.supportedPresetColorTemp, t)
                               && passesFilter(currentColorMode.colorTemperatureFilter, t))
                : []
        if (customAllowed)
            offered.push(VxVCPNode.ColorTemperature_UserDefine)
        return offered
    }
    /**
     * The colour temperature the page shows chosen among `offered`: the monitor's, when offered.
     * A mode may hold a preset it does not offer (Brevan offers only the user's own temperature,
     * yet the monitor reports the preset it stands on): then the user's own entry shows chosen
     * where the mode has one, as the block never stands with nothing chosen for a mode that
     * has a temperature. A mode of presets alone shows none then: any preset would be untrue.
     */
    function shownColorTemperature(offered) {
        if (!brightness)
            return -1
        const held = brightness.displayColorTemperature
        if (offered.indexOf(held) >= 0)
            return held
        return offered.indexOf(VxVCPNode.ColorTemperature_UserDefine) >= 0 ? VxVCPNode.ColorTemperature_UserDefine : -1
    }
    function isContrastShown() {
        return isBacklightControlOn ? colorModeAllows("blcOnContrastEnable") : colorModeAllows("contrastEnable")
    }
    /** The help window's description: the bundled functions, then uniformity when the mode has it. */
    function helpDescription() {
        const lines = [qsTr("Switch color modes for all."), qsTr("The following settings are all bundled:")]
        const tied = tiedFunctionNames.map(name => "- " + name).join("<br>")
        return lines.join("<br>") + "<br>" + tied
    }
    /** The last folder name of a folder URL ("User Upload" for ".../User Upload/"). */
    function folderNameOf(folderUrl) {
        const parts = decodeURIComponent(String(folderUrl)).split("/").filter(part => part.length > 0)
        return parts.length > 0 ? parts[parts.length - 1] : ""
    }
    /** Where the mode's current profile sits in `entries` ({folderName, fileName}), matched by folder and name; -1 when nowhere. */
    function iccEntryIndex(entries, profileIdentifier) {
        if (!profileIdentifier)
            return -1
        const wanted = String(profileIdentifier)
        return entries.findIndex(entry => entry.folderName + "/" + entry.fileName === wanted)
    }
    /**
     * Adds a profile the user picked to the custom folder and makes it the system's: only an ICC
     * profile, only into the custom folder, and never over a different file of the same name.
     * Returns whether it was added.
     */
    function addIccProfile(fileUrl) {
        if (!telcora)
            return false
        if (!VxContext.urlIsIccProfile(fileUrl)) {
            console.warn("[VxBrightnessWidget] not an ICC profile, not added:", VxContext.urlFileName(fileUrl, true))
            return false
        }
        const target = VxContext.urlResolved(customIccFolderUrl, VxContext.urlFileName(fileUrl, true))
        if (String(target) === "") {
            console.warn("[VxBrightnessWidget] the profile's name does not fit the user folder; not added")
            return false
        }
        // A name that already exists must be the user folder's own file, not a link leading out of it.
        if (VxContext.urlFileExists(target) && !VxContext.urlIsInFolder(target, customIccFolderUrl)) {
            console.warn("[VxBrightnessWidget] the profile would land outside the user folder; not added")
            return false
        }
        if (!VxContext.urlFileCopyNoReplace(fileUrl, target))
            return false
        if (!VxContext.urlIsInFolder(target, customIccFolderUrl)) {
            console.warn("[VxBrightnessWidget] the added profile is not in the user folder; not used")
            return false
        }
        telcora.setSystemIccProfile(target)
        telcora.fireCustomEvent(VxDataCollection.ACT_ICC_PROFILE, "add_file", VxDataCollection.SOURCE_USER)
        return true
    }
    /** Deletes a profile the user picked, only when it really is in the custom folder. Returns whether it was deleted. */
    function removeIccProfile(fileUrl) {
        if (!telcora)
            return false
        if (!VxContext.urlIsInFolder(fileUrl, customIccFolderUrl)) {
            console.warn("[VxBrightnessWidget] only profiles of the user folder can be removed; nothing deleted")
            return false
        }
        if (!VxContext.urlFileDeleteWithWritePermission(fileUrl))
            return false
        telcora.resetToDefaultIccProfile()
        return true
    }
    /** Opens the page about Telcora (host setting "knowledge.telcora.api") when it is a web address. */
    function openAboutTelcora(url) {
        const target = url === undefined ? VxContext.env("knowledge.telcora.api") : url
        if (!VxContext.isOpenableExternalUrl(target)) {
            console.warn("[VxBrightnessWidget] the Telcora page's address is not a web page; not opened")
            return false
        }
        return VxContext.openExternalUrl(target)
    }
    /** Opens `component` beside `opener` (the button that asks for it), or closes the one open. */
    function toggleSideWindow(current, component, parentItem, opener) {
        if (current && current.visible) {
            current.closeWindow()
            return current
        }
        const window = current ?? component.createObject(parentItem)
        if (!window)
            return null
        window.opener = opener ?? null
        window.openFor()
        return window
    }

    Component {
        id: pageComponent
        VxBrightnessPage { tile: root }
    }

    Component {
        id: telcoraSubPageComponent
        VxSubPage {
            id: subPage
            objectName: "telcoraSubPage"
            width: 302
            leftPadding: 16
            rightPadding: 16
            topPadding: 8
            bottomPadding: 11

            property var hintWindow: null
            readonly property bool storeActive: root.appleColorSync !== null && root.appleColorSync.active === true

            function toggleHint(opener) {
                hintWindow = root.toggleSideWindow(hintWindow, telcoraHintComponent, subPage, opener)
            }
            Component.onDestruction: if (hintWindow) hintWindow.destroy()

            Component {
                id: telcoraHintComponent
                VxPopupTelcoraHint { autoPositioning: false }
            }

            Column {
                width: 270
                spacing: 8
                Row {
                    width: parent.width
                    VxText {
                        width: parent.width - telcoraSwitch.width
                        text: qsTr("Telcora")
                        typography: VxText.Body1Emphasized
                    }
                    VxSwitch {
                        id: telcoraSwitch
                        objectName: "telcoraSwitch"
                        readonly property bool shownState: subPage.storeActive
                                                           ? !root.isTelcoraPaused
                                                           : root.telcora !== null && root.telcora.state === true && !root.isTelcoraPaused
                        enabled: !subPage.storeActive && root.isTelcoraEnable
                        checkable: !root.isTelcoraPaused
                        checked: shownState
                        onClicked: {
                            if (root.isTelcoraPaused) {
                                subPage.toggleHint(telcoraSwitch)
                                return
                            }
                            if (root.telcora)
                                root.telcora.state = checked
                        }
                    }
                }
                Row {
                    spacing: 8
                    Image {
                        width: 56
                        height: 56
                        source: root.packageImage("DC_ICC.png")
                    }
                    VxText {
                        width: 270 - 64
                        wrapMode: Text.Wrap
                        text: qsTr("Automatically sync ICC profiles with %1 to ensure color accuracy of the monitor.")
                              .arg(VxContext.platformOs === "osx" ? "macOS" : "Windows")
                    }
                }
                VxLinkText {
                    objectName: "aboutTelcoraLink"
                    label: qsTr("About Telcora")
                    href: "about"
                    // The link names no address of its own: the page opens only the checked host setting.
                    onLinkActivated: root.openAboutTelcora()
                }
                VxSeparator { width: parent.width; visible: root.isTelcoraPaused }
                VxImageButton {
                    id: telcoraHelpButton
                    objectName: "telcoraHelpButton"
                    width: 20
                    height: 20
                    visible: root.isTelcoraPaused
                    imageSource: VxImageSource {
                        normal: root.sharedImage("ico_help_defaul.svg")
                        hovered: root.sharedImage("ico_help_hover.svg")
                    }
                    onClicked: subPage.toggleHint(telcoraHelpButton)
                }
            }
        }
    }

    // ---- The tile

    Column {
        id: tileColumn
        x: 4
        width: parent.width - 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        // Colour-mode block.
        Item {
            id: colorModeBlock
            visible: root.isModelSupported
            width: parent.width
            // The device-matched row sits below the grid, inside the block.
            height: colorModeGrid.height + (appleColorSyncLoader.item ? appleColorSyncLoader.height + 4 : 0)

            HoverHandler { id: colorModeHover }

            Grid {
                id: colorModeGrid
                columns: 3
                columnSpacing: 4
                rowSpacing: 4
                verticalItemAlignment: Grid.AlignVCenter

                // A longer translation takes room from the box, at the size the tile's other labels have;
                // past that room it wraps and shrinks.
                VxFitText {
                    id: colorModeLabel
                    objectName: "colorModeLabel"
                    width: Math.max(68, Math.min(Math.ceil(implicitWidth), 124))
                    height: 20
                    typography: VxText.Body2Regular
                    text: qsTr("Color mode")
                }
                ColorComboBox {
                    id: colorComboBox
                    objectName: "colorComboBox"
                    width: 196 - (colorModeLabel.width - 68)
                    height: 20
                }
                Image {
                    width: 8
                    height: 20
                    visible: colorModeHover.hovered || brightnessHover.hovered
                    source: root.sharedImage("8_right_normal.svg")
                }
            }
            Loader {
                id: appleColorSyncLoader
                objectName: "appleColorSyncLoader"
                x: colorComboBox.x + 16
                y: colorModeGrid.height + 4
                width: colorComboBox.width
                active: root.isAppleColorSyncEnable && root.isAppleColorSyncMode
                sourceComponent: AppleColorSyncRow { width: colorComboBox.width }
            }
        }

        // Brightness block.
        Item {
            id: brightnessBlock
            width: parent.width
            height: root.isSoftwareDimmingOn ? 46 : 32

            HoverHandler { id: brightnessHover }

            // The first-use hints sit on the tile itself, above the brightness row they point at:
            // beside the tile they would cover the neighbouring tiles' controls (the Audio slider
            // on the left in every package), below it the next row's. A low tile in the first row
            // has too little room above the row: the hint is then pushed down onto the tile.
            VxToolTipHint {
                placement: VxToolTip.Top
                keepsSide: true
                type: VxTooltipManager.Brightness
                text: qsTr("Click to view details")
                condition: root.isModelSupported
            }
            VxToolTipHint {
                placement: VxToolTip.Top
                keepsSide: true
                type: VxTooltipManager.TryitBrightness
                text: qsTr("Try adjusting screen brightness.")
            }

            Row {
                id: brightnessRow
                width: parent.width
                height: 32
                spacing: 4

                VxFitText {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 72
                    height: 28
                    typography: VxText.Body2Regular
                    text: root.isModelSupported && VxContext.monitorList.some(m => m && m.isModelBuiltIn === true)
                          ? (root.monitor.nickName || qsTr("Brightness")) : qsTr("Brightness")
                }
                BrightnessSlider {
                    id: brightnessSlider
                    objectName: "brightnessSlider"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 192
                    height: 20
                    visible: !root.isOnlySoftwareDimming
                    enabled: root.isBrightnessEnable
                    onDataCollectionRequested: (newValue) => root.reportBrightnessAdjusted(newValue)
                }
                SoftwareDimmingSlider {
                    id: dimmingSlider
                    objectName: "softwareDimmingSlider"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 192
                    height: 20
                    visible: root.isOnlySoftwareDimming
                    onDataCollectionRequested: (newValue) => root.reportBrightnessAdjusted(newValue)
                }
                VxImageButton {
                    objectName: "brightnessSyncLink"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16
                    height: 20
                    visible: root.isBrightnessSyncEnable
                    enabled: VxBrightnessSyncManager.synchronizableMonitorList.indexOf(root.monitor) >= 0
                    checkable: false
                    checked: VxBrightnessSyncManager.brightnessSync.state
                    imageSource: VxImageSource {
                        normal: root.packageImage("ico_link.svg")
                        checked: root.packageImage("ico_linked.svg")
                        disabled: root.packageImage("ico_link.svg")
                    }
                    onClicked: VxBrightnessSyncManager.toggle(true)
                }
            }

            VxText {
                id: dimmingCaption
                objectName: "softwareDimmingCaption"
                readonly property var slider: dimmingSlider.visible ? dimmingSlider : brightnessSlider
                visible: root.isSoftwareDimmingOn
                y: brightnessRow.height - 4
                height: 16
                x: slider.x + slider.indicatorPadding + (slider.indicatorWidth - width) / 2
                text: qsTr("Software Dimming")
                typography: VxText.FootnoteRegular
                color: root.controlPalette.textSecondary
            }
        }
    }

    // ---- Brightness-key popups: one on each monitor whose brightness the keys changed.

    readonly property url _shortcutPopupUrl: Qt.resolvedUrl("../Popups/VxPopupBrightnessShortcut.qml")
    property Component _shortcutPopup: null

    function _shortcutPopupComponent() {
        // The popup ships in the package's Popups folder; without it the keys show nothing.
        if (!_shortcutPopup && VxContext.urlFileExists(_shortcutPopupUrl))
            _shortcutPopup = Qt.createComponent(_shortcutPopupUrl)
        return _shortcutPopup && _shortcutPopup.status === Component.Ready ? _shortcutPopup : null
    }

    Connections {
        target: VxContext.brightnessPavrel
        enabled: root.mainWindow !== null && root.mainWindow === VxContext.window
        function onTriggered(monitors) {
            if (root._shortcutPopupComponent())
                shortcutPopups.model = monitors
        }
    }
    Repeater {
        id: shortcutPopups
        model: []
        delegate: VxPopupLoader {
            required property var modelData
            sourceComponent: root._shortcutPopup
            Component.onCompleted: openFor({ monitor: modelData })
        }
    }
}
