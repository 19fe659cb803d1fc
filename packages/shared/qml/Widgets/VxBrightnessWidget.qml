import QtQuick
import QtQuick.Layouts
import Qt.labs.folderlistmodel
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
    // The detail page joins with the colour-mode page; until then a click on the tile opens nothing.
    page: null
    mainPageTooltips: isModelSupported ? [VxTooltipManager.Brightness, VxTooltipManager.TryitBrightness] : []

    settingsInnerPage: Component {
        VxSettingPreferenceInnerPage {
            id: settingsPage
            readonly property var shownMonitor: monitor ?? root.monitor
            readonly property var shownDimming: shownMonitor?.brightness?.softwareDimming ?? null

            title: qsTr("Brightness")
            description: qsTr("Settings of brightness.")

            VxSettingPreferenceRow {
                title: qsTr("Software Dimming")
                description: {
                    const hint = qsTr("When enable the software dimming function, the brightness can be further reduced by the software.")
                    if (!root.isLumetraPlusFucntionEnable)
                        return hint
                    return hint + " " + qsTr("When %1 is activated, software dimming will be temporarily disabled.")
                                            .arg(root.lumetraDisplayName())
                }
                propertyPath: "brightness.softwareDimming.state"
                visible: settingsPage.shownMonitor ? settingsPage.shownMonitor.isModelSupported === true : false
                controlEnabled: settingsPage.shownDimming ? settingsPage.shownDimming.enabled === true : false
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
                            checked = Qt.binding(() => VxContext.brightnessPavrel.state)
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
                            checked = Qt.binding(() => VxContext.brightnessPavrel.acceptAlternateKeys)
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

        model: modes
        textRole: "displayName"
        currentIndex: modes.indexOf(root.currentColorMode)
        displayTextFunction: (text) => root.translator ? root.translator.colorMode(text) : text
        onActivated: (index) => {
            const mode = modes[index]
            if (selectable(mode) && mode !== root.currentColorMode)
                root.monitor.colorMode = mode
            // The box follows the monitor, which takes the new mode once it switched.
            currentIndex = Qt.binding(() => modes.indexOf(root.currentColorMode))
        }

        delegate: VxItemDelegate {
            id: entry
            required property int index
            readonly property var mode: comboBox.modes[index]
            readonly property bool syncHighlighted: comboBox.deviceSyncHighlighted && mode
                                                    && mode.appleColorSyncEnable === VxVCPNode.FunctionOn
            width: ListView.view ? ListView.view.width : implicitWidth
            height: 26
            leftPadding: 8
            rightPadding: 8
            radius: 4
            enabled: comboBox.selectable(mode)
            highlighted: comboBox.highlightedIndex === index
            themePalette: root.themePalette
            typography: comboBox.typography
            text: comboBox.modeText(mode)
            contentItem: VxText {
                text: entry.text
                typography: entry.typography
                elide: Text.ElideRight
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

        VxImageButton {
            anchors.verticalCenter: parent.verticalCenter
            width: 19
            height: 19
            checkable: syncRow.toggleable
            checked: syncRow.syncActive
            imageSource: VxImageSource {
                normal: root.packageImage(syncRow.toggleable ? "ico20_ideviceCS_nor.svg" : "ico20_ideviceCS_disabled.svg")
                hovered: root.packageImage(syncRow.toggleable ? "ico20_ideviceCS_hover.svg" : "ico20_ideviceCS_disabled.svg")
                checked: root.packageImage(syncRow.toggleable ? "ico20_ideviceCS_active.svg" : "ico20_ideviceCS_disabled.svg")
            }
            onClicked: {
                const wanted = checked
                checked = Qt.binding(() => syncRow.syncActive)
                syncRow.toggleTo(wanted)
            }
        }
        VxText {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("rUdured Avoze Radi")
            color: !syncRow.toggleable ? root.controlPalette.textDisabled
                 : syncRow.syncActive ? root.themePalette.seriesPrimary : root.controlPalette.textDefault
            MouseArea {
                anchors.fill: parent
                onClicked: syncRow.toggleTo(!(root.appleColorSync?.state ?? false))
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

    /** One colour axis of six-axis hue or saturation. */
    component AxisSlider: Row {
        id: axisRow
        required property int colorAxis
        property alias value: axisSlider.value
        signal moved()
        signal dataCollectionRequested(real newValue)

        spacing: 8
        height: 20

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 10
            height: 10
            radius: 5
            color: root.axisToColor(axisRow.colorAxis)
        }
        VxText {
            anchors.verticalCenter: parent.verticalCenter
            width: 50
            text: root.axisToString(axisRow.colorAxis)
            elide: Text.ElideRight
        }
        VxSlider {
            id: axisSlider
            anchors.verticalCenter: parent.verticalCenter
            width: 142
            sliderStyle: VxSlider.SliderStyleThin
            from: 0
            to: 100
            stepSize: 1
            filledColor: root.axisToColor(axisRow.colorAxis)
            onMoved: axisRow.moved()
            onDataCollectionRequested: (newValue) => axisRow.dataCollectionRequested(newValue)
        }
        VxText {
            anchors.verticalCenter: parent.verticalCenter
            text: Math.round(axisSlider.value)
        }
    }

    /** A block title that expands and collapses its block. */
    component ExpandableBlockHeader: MouseArea {
        id: header
        property bool expanded: false
        property string text

        hoverEnabled: true
        implicitHeight: 20
        implicitWidth: headerRow.implicitWidth
        onClicked: expanded = !expanded

        Row {
            id: headerRow
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            VxText {
                anchors.verticalCenter: parent.verticalCenter
                text: header.text
            }
            Image {
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20
                source: root.sharedImage((header.expanded ? "20_down_" : "20_right_")
                                         + (header.containsMouse ? "hover.svg" : "normal.svg"))
            }
        }
    }

    /** The ICC profiles of a folder, in the model's order. */
    component IccFolderListModel: FolderListModel {
        readonly property var fileList: {
            const files = []
            for (let i = 0; i < count; ++i)
                files.push({ fileName: get(i, "fileName"), fileUrl: get(i, "fileUrl") })
            return files
        }
        showDirs: false
        showOnlyReadable: true
        nameFilters: ["*.icc", "*.icm"]
    }

    // ---- The tile

    Column {
        id: tileColumn
        x: 4
        width: parent.width - 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        // Colour-mode block: a click outside its controls opens the page.
        Item {
            id: colorModeBlock
            visible: root.isModelSupported
            width: parent.width
            // The device-matched row sits below the grid, inside the block.
            height: colorModeGrid.height + (appleColorSyncLoader.item ? appleColorSyncLoader.height + 4 : 0)

            HoverHandler { id: colorModeHover }
            MouseArea {
                anchors.fill: parent
                onClicked: root.openPage()
            }

            Grid {
                id: colorModeGrid
                columns: 3
                columnSpacing: 4
                rowSpacing: 4
                verticalItemAlignment: Grid.AlignVCenter

                VxText {
                    width: 68
                    height: 20
                    typography: VxText.Body2Regular
                    text: qsTr("Color mode")
                    // Longer translations shrink to the column rather than lose their end.
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 9
                }
                ColorComboBox {
                    id: colorComboBox
                    objectName: "colorComboBox"
                    width: 196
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
                x: 88
                y: colorModeGrid.height + 4
                width: 196
                active: root.isAppleColorSyncEnable && root.isAppleColorSyncMode
                sourceComponent: AppleColorSyncRow { width: 196 }
            }

            VxToolTipHint {
                placement: VxToolTip.Right
                type: VxTooltipManager.Brightness
                text: qsTr("Click to view details")
                condition: root.isModelSupported
            }
        }

        // Brightness block: a click outside its controls opens the page.
        Item {
            id: brightnessBlock
            width: parent.width
            height: root.isSoftwareDimmingOn ? 46 : 32

            HoverHandler { id: brightnessHover }
            MouseArea {
                anchors.fill: parent
                onClicked: root.openPage()
            }

            Row {
                id: brightnessRow
                width: parent.width
                height: 32
                spacing: 4

                VxText {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 72
                    height: 20
                    typography: VxText.Body2Regular
                    elide: Text.ElideRight
                    text: root.isModelSupported && VxContext.monitorList.some(m => m && m.isModelBuiltIn === true)
                          ? (root.monitor.nickName || qsTr("Brightness")) : qsTr("Brightness")

                    VxToolTipHint {
                        placement: VxToolTip.Left
                        type: VxTooltipManager.TryitBrightness
                        text: qsTr("Try adjusting screen brightness.")
                    }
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
