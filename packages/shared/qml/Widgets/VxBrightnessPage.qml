import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Qt.labs.folderlistmodel
import Qt.labs.platform as Platform
import Vistrel
import Vistrel.BrightnessSync
import Vistrel.Controls
import Vistrel.Style
import Vistrel.Widgets

// The brightness tile's detail page: colour mode, picture controls, help and colour reset, ICC
// profile. It is the page of a VxBrightnessWidget, given as `tile`, whose state and helpers it
// shows, and whose own controls (colour-mode list, brightness sliders) it shows through loaders.
VxPage {
    id: page
    objectName: "colorModePage"
    leftPadding: 16
    rightPadding: 16
    topPadding: 18
    bottomPadding: 18
    title: qsTr("Color Mode / Brightness")

    /** The brightness tile (VxBrightnessWidget) this page belongs to: its state and helpers drive the page. */
    property var tile: null

    property var helpWindow: null
    property var addDialog: null
    property var removeDialog: null
    /** The monitor refused the last "Reset Color". */
    property bool colorResetRefused: false
    /** "Reset Color" was asked and the monitor has not answered yet (it takes a few seconds). */
    property bool colorResetting: false

    function toggleHelp(opener) { helpWindow = page.tile.toggleSideWindow(helpWindow, helpComponent, page, opener) }
    function openAddDialog() {
        addDialog = addDialog ?? addDialogComponent.createObject(page)
        if (addDialog)
            addDialog.open()
    }
    function openRemoveDialog() {
        removeDialog = removeDialog ?? removeDialogComponent.createObject(page)
        if (removeDialog)
            removeDialog.open()
    }
    function closeDialogs() {
        if (addDialog)
            addDialog.close()
        if (removeDialog)
            removeDialog.close()
    }

    onVisibleChanged: if (!visible) closeDialogs()
    Component.onCompleted: if (page.tile?.brightness) page.tile.brightness.takePropertySnapshot()
    Component.onDestruction: {
        closeDialogs()
        if (helpWindow)
            helpWindow.destroy()
        if (page.tile?.brightness)
            page.tile.brightness.fireUpdateSettingEvent(VxDataCollection.SOURCE_USER)
    }

    Component {
        id: helpComponent
        VxHintWindow {
            objectName: "colorModeHelp"
            autoPositioning: false
            titleText: page.tile.tiedFunctionNames.length > 0 ? qsTr("Bundling of Color Mode") : ""
            descriptionText: page.tile.helpDescription()
            extraContent: page.tile.isUniformityShown ? uniformityHelp : null
        }
    }
    Component {
        id: uniformityHelp
        Column {
            spacing: 6
            VxText {
                text: qsTr("Uniformity")
                typography: VxText.Body2Emphasized
            }
            VxText {
                width: 268
                wrapMode: Text.Wrap
                text: qsTr("If activated, this function compensates the variation in brightness across the display area so the whole display area looks uniform in brightness. However, if high contract and brightness are desired, please turn off this function.")
            }
        }
    }
    Component {
        id: addDialogComponent
        Platform.FileDialog {
            title: qsTr("Add")
            nameFilters: [qsTr("ICC Profile") + " (*.icc *.icm)"]
            options: Platform.FileDialog.ReadOnly
            acceptLabel: qsTr("Add")
            folder: page.tile.defaultIccFolderUrl
            onAccepted: page.tile.addIccProfile(file)
        }
    }
    Component {
        id: removeDialogComponent
        Platform.FileDialog {
            title: qsTr("Remove")
            nameFilters: [qsTr("ICC Profile") + " (*.icc *.icm)"]
            options: Platform.FileDialog.ReadOnly
            acceptLabel: qsTr("Remove")
            folder: page.tile.customIccFolderUrl
            onAccepted: page.tile.removeIccProfile(file)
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
            color: page.tile.axisToColor(axisRow.colorAxis)
        }
        VxFitText {
            anchors.verticalCenter: parent.verticalCenter
            width: 50
            text: page.tile.axisToString(axisRow.colorAxis)
        }
        VxSlider {
            id: axisSlider
            anchors.verticalCenter: parent.verticalCenter
            width: 142
            sliderStyle: VxSlider.SliderStyleThin
            from: 0
            to: 100
            stepSize: 1
            filledColor: page.tile.axisToColor(axisRow.colorAxis)
            onMoved: axisRow.moved()
            onDataCollectionRequested: (newValue) => axisRow.dataCollectionRequested(newValue)
        }
        VxText {
            anchors.verticalCenter: parent.verticalCenter
            text: Math.round(axisSlider.value)
        }
    }

    /**
     * A block title that expands and collapses its block: a button, so Tab reaches it and Space,
     * Return or Enter toggles it as a click does.
     */
    component ExpandableBlockHeader: T.AbstractButton {
        id: header
        property bool expanded: false

        hoverEnabled: true
        focusPolicy: Qt.TabFocus
        implicitHeight: 20
        implicitWidth: headerRow.implicitWidth
        onClicked: expanded = !expanded
        Keys.onReturnPressed: VxContext.pressAsSpace(header)
        Keys.onEnterPressed: VxContext.pressAsSpace(header)

        VxFocusFrame {}

        contentItem: Row {
            id: headerRow
            spacing: 4
            VxText {
                anchors.verticalCenter: parent.verticalCenter
                text: header.text
            }
            Image {
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20
                source: page.tile.sharedImage((header.expanded ? "20_down_" : "20_right_")
                                         + (header.hovered ? "hover.svg" : "normal.svg"))
            }
        }
    }

    /** The ICC profiles of a folder, in the model's order; a link that leads out of the folder is left out. */
    component IccFolderListModel: FolderListModel {
        readonly property var fileList: {
            const files = []
            for (let i = 0; i < count; ++i) {
                const fileUrl = get(i, "fileUrl")
                if (VxContext.urlIsInFolder(fileUrl, folder))
                    files.push({ fileName: get(i, "fileName"), fileUrl: fileUrl })
            }
            return files
        }
        showDirs: false
        showOnlyReadable: true
        nameFilters: ["*.icc", "*.icm"]
    }

    /** A radio choice of a picture property: shown name, checked while the module holds the value. */
    component ValueRadio: VxRadioDelegate {
        required property int choice
        property string propertyName
        /** The value the group shows chosen: the module's, unless the block names it otherwise. */
        property int shownValue: page.tile.brightness !== null ? page.tile.brightness[propertyName] : -1
        width: 130
        checked: page.tile.brightness !== null && shownValue === choice
        onToggled: if (checked && page.tile.brightness) page.tile.brightness[propertyName] = choice
        // A choice shown for a monitor value no choice names is checked already, so a click
        // toggles nothing; it still asks the monitor for what it shows.
        onClicked: if (page.tile.brightness && choice === shownValue && page.tile.brightness[propertyName] !== choice)
                       page.tile.brightness[propertyName] = choice
    }
    /** A block title of the page. */
    component BlockTitle: VxText {
        typography: VxText.Body2Emphasized
    }

    // Made without a tile (a page created on its own) the page stays empty.
    Loader {
        active: page.tile !== null
        sourceComponent: Column {
            id: pageColumn
            width: 270
            spacing: 12

            PageTitle {
                width: parent.width
                text: qsTr("Color Mode / Brightness")
            }
            BlockTitle { text: qsTr("Color mode") }
            Loader {
                width: parent.width
                height: 24
                sourceComponent: page.tile.pageColorComboBox
            }

            Flow {
                objectName: "levelFlow"
                width: parent.width
                visible: page.tile.currentColorMode !== null && (page.tile.currentColorMode.levelList ?? []).length > 0
                Repeater {
                    model: page.tile.currentColorMode ? page.tile.currentColorMode.levelList : []
                    delegate: VxRadioDelegate {
                        required property var modelData
                        objectName: "level_" + modelData
                        text: String(modelData)
                        checked: page.tile.brightness !== null && page.tile.brightness.displayLevel === Number(modelData)
                        onToggled: if (checked && page.tile.brightness) page.tile.brightness.displayLevel = Number(modelData)
                    }
                }
            }

            Loader {
                x: 12
                active: page.tile.isAppleColorSyncEnable && page.tile.isAppleColorSyncMode
                sourceComponent: page.tile.pageAppleColorSyncRow
            }

            Column {
                id: deviceBlock
                objectName: "deviceMatchBlock"
                readonly property var store: page.tile.appleColorSync
                // A package without the colour-sync module has no such type: the block stays hidden and empty.
                readonly property var kinds: typeof VxAppleColorSync !== "undefined" ? VxAppleColorSync : ({})
                readonly property int category: store ? store.deviceCategory : -1
                x: 12
                width: parent.width - 12
                spacing: 8
                visible: store !== null && store.active === true
                enabled: !page.tile.isTelcoraPaused

                VxText {
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: qsTr("When rUdured Avoze Radi is activated, VL2 would choose the best color setting to match your current computer.")
                }
                BlockTitle { text: qsTr("Color match target") }
                Repeater {
                    model: [
                        { text: qsTr("MacBook"), category: deviceBlock.kinds.DeviceMacBook },
                        { text: qsTr("iPad"), category: deviceBlock.kinds.DeviceIPad },
                        { text: qsTr("iPhone"), category: deviceBlock.kinds.DeviceIPhone },
                        { text: qsTr("Other Device"), category: deviceBlock.kinds.DeviceOther }
                    ]
                    delegate: VxRadioDelegate {
                        required property var modelData
                        width: parent.width
                        text: modelData.text
                        checked: deviceBlock.category === modelData.category
                        onToggled: if (checked && deviceBlock.store) deviceBlock.store.applyCategory(modelData.category)
                    }
                }
                VxText {
                    width: parent.width
                    visible: deviceBlock.category === deviceBlock.kinds.DeviceOther
                    wrapMode: Text.Wrap
                    text: qsTr("For non-display Apple devices, an Apple specially-tuned color setting is assigned.")
                }
                BlockTitle {
                    visible: deviceBlock.category !== deviceBlock.kinds.DeviceOther
                    text: qsTr("Device")
                }
                VxComboBox {
                    id: deviceBox
                    objectName: "deviceBox"
                    readonly property var devices: deviceBlock.store && deviceBlock.visible
                                                    && deviceBlock.category !== deviceBlock.kinds.DeviceOther
                                                    ? deviceBlock.store.devices(deviceBlock.category) : []
                    function currentDeviceIndex() {
                        const store = deviceBlock.store
                        if (!store)
                            return -1
                        const index = devices.findIndex(device => device.id === store.deviceId)
                        if (index >= 0)
                            return index
                        const similar = store.similarDevice(deviceBlock.category, store.deviceId)
                        return devices.findIndex(device => device.id === similar)
                    }
                    width: parent.width
                    visible: deviceBlock.category !== deviceBlock.kinds.DeviceOther
                    model: devices
                    textRole: "name"
                    valueRole: "id"
                    currentIndex: currentDeviceIndex()
                    onActivated: (index) => {
                        if (deviceBlock.store && devices[index])
                            deviceBlock.store.deviceId = devices[index].id
                    }
                }
            }

            BlockTitle { text: qsTr("Brightness") }
            Item {
                width: parent.width
                height: page.tile.isSoftwareDimmingOn ? 36 : 20
                Loader {
                    id: pageBrightnessSlider
                    width: parent.width
                    height: 20
                    visible: page.tile.isBrightnessEnable
                    sourceComponent: page.tile.pageBrightnessSlider
                }
                Loader {
                    id: pageDimmingSlider
                    width: parent.width
                    height: 20
                    visible: !page.tile.isBrightnessEnable
                    sourceComponent: page.tile.pageSoftwareDimmingSlider
                }
                VxText {
                    readonly property var slider: pageDimmingSlider.visible ? pageDimmingSlider.item : pageBrightnessSlider.item
                    visible: page.tile.isSoftwareDimmingOn
                    y: 20
                    x: slider ? slider.indicatorPadding + (slider.indicatorWidth - width) / 2 : 0
                    text: qsTr("Software Dimming")
                    typography: VxText.FootnoteRegular
                    color: page.tile.controlPalette.textSecondary
                }
            }
            VxCheckBox {
                objectName: "syncAllCheckBox"
                visible: page.tile.isBrightnessSyncEnable
                enabled: VxBrightnessSyncManager.synchronizableMonitorList.indexOf(page.tile.monitor) >= 0
                text: qsTr("Synchronize brightness of all monitors")
                checked: VxBrightnessSyncManager.brightnessSync.state && enabled
                onToggled: {
                    VxBrightnessSyncManager.toggle(false)
                }
            }

            VxSeparator { width: parent.width; visible: contrastBlock.visible }
            Column {
                id: contrastBlock
                objectName: "contrastBlock"
                width: parent.width
                spacing: 8
                visible: page.tile.isContrastShown()
                BlockTitle { text: qsTr("Contrast") }
                VxSlider {
                    objectName: "contrastSlider"
                    width: parent.width
                    from: 0
                    to: 100
                    stepSize: 1
                    value: page.tile.brightness ? page.tile.brightness.displayContrast : 0
                    iconSource: page.tile.packageImage(enabled ? "slider-ico_slider-ico_contrast.svg" : "slider_ico_contrast_dis.svg")
                    onMoved: if (page.tile.brightness) page.tile.brightness.displayContrast = Math.round(value)
                }
            }
            Column {
                objectName: "sharpnessBlock"
                width: parent.width
                spacing: 8
                visible: page.tile.colorModeAllows("sharpnessEnable")
                BlockTitle { text: qsTr("Sharpness") }
                VxSlider {
                    objectName: "sharpnessSlider"
                    width: parent.width
                    from: 1
                    to: 10
                    stepSize: 1
                    value: page.tile.brightness ? page.tile.brightness.displaySharpness : 1
                    iconSource: page.tile.packageImage(enabled ? "slider-ico_slider-ico_sharpness.svg" : "slider_ico_sharpness_dis.svg")
                    onMoved: if (page.tile.brightness) page.tile.brightness.displaySharpness = Math.round(value)
                }
            }
            Column {
                objectName: "gammaBlock"
                width: parent.width
                visible: page.tile.colorModeAllows("gammaEnable")
                BlockTitle { text: qsTr("Gamma") }
                Flow {
                    width: parent.width
                    Repeater {
                        model: page.tile.offeredGammas()
                        delegate: ValueRadio {
                            required property var modelData
                            objectName: "gamma_" + modelData
                            choice: modelData
                            propertyName: "displayGamma"
                            text: page.tile.translator ? page.tile.translator.gamma(modelData) : String(modelData)
                        }
                    }
                }
            }
            Column {
                objectName: "gamutBlock"
                width: parent.width
                visible: page.tile.colorModeAllows("gamutEnable")
                BlockTitle { text: qsTr("Color Gamut") }
                Flow {
                    width: parent.width
                    Repeater {
                        model: page.tile.offeredGamuts()
                        delegate: ValueRadio {
                            required property var modelData
                            objectName: "gamut_" + modelData
                            choice: modelData
                            propertyName: "displayGamut"
                            text: page.tile.translator ? page.tile.translator.gamut(modelData) : String(modelData)
                        }
                    }
                }
            }
            Column {
                id: temperatureBlock
                objectName: "colorTemperatureBlock"
                readonly property var offered: page.tile.offeredColorTemperatures()
                width: parent.width
                visible: offered.length > 0
                BlockTitle { text: qsTr("Color Temperature") }
                Flow {
                    width: parent.width
                    Repeater {
                        model: temperatureBlock.offered
                        delegate: ValueRadio {
                            required property var modelData
                            objectName: "colorTemperature_" + modelData
                            choice: modelData
                            propertyName: "displayColorTemperature"
                            shownValue: page.tile.shownColorTemperature(temperatureBlock.offered)
                            text: page.tile.translator ? page.tile.translator.colorTemperature(modelData) : String(modelData)
                        }
                    }
                }
                Repeater {
                    model: page.tile.brightness !== null
                           && page.tile.brightness.displayColorTemperature === VxVCPNode.ColorTemperature_UserDefine
                           ? [["R", VxBrightness.SixAxisR], ["G", VxBrightness.SixAxisG], ["B", VxBrightness.SixAxisB]] : []
                    delegate: AxisSlider {
                        required property var modelData
                        objectName: "colorTemperature" + modelData[0]
                        colorAxis: modelData[1]
                        value: page.tile.brightness["displayColorTemperature" + modelData[0]]
                        onMoved: page.tile.brightness["displayColorTemperature" + modelData[0]] = Math.round(value)
                    }
                }
            }
            Column {
                objectName: "hueBlock"
                width: parent.width
                visible: page.tile.colorModeAllows("hueEnable") && page.tile.brightness !== null && page.tile.brightness.sixAxisEnable === true
                ExpandableBlockHeader {
                    objectName: "hueHeader"
                    text: qsTr("Hue")
                    expanded: page.tile.hueExpanded
                    onExpandedChanged: page.tile.hueExpanded = expanded
                }
                Repeater {
                    model: page.tile.hueExpanded ? page.axes : []
                    delegate: AxisSlider {
                        required property var modelData
                        objectName: "hue" + modelData[0]
                        colorAxis: modelData[1]
                        value: page.tile.brightness["displayHue" + modelData[0]]
                        onMoved: page.tile.brightness["displayHue" + modelData[0]] = Math.round(value)
                    }
                }
            }
            Column {
                objectName: "saturationBlock"
                readonly property bool sixAxes: page.tile.brightness !== null && page.tile.brightness.sixAxisEnable === true
                width: parent.width
                visible: page.tile.colorModeAllows("saturationEnable")
                ExpandableBlockHeader {
                    objectName: "saturationHeader"
                    visible: parent.sixAxes
                    text: qsTr("Saturation")
                    expanded: page.tile.saturationExpanded
                    onExpandedChanged: page.tile.saturationExpanded = expanded
                }
                Repeater {
                    model: parent.sixAxes && page.tile.saturationExpanded ? page.axes : []
                    delegate: AxisSlider {
                        required property var modelData
                        objectName: "saturation" + modelData[0]
                        colorAxis: modelData[1]
                        value: page.tile.brightness["displaySaturation" + modelData[0]]
                        onMoved: page.tile.brightness["displaySaturation" + modelData[0]] = Math.round(value)
                    }
                }
                BlockTitle {
                    visible: !parent.sixAxes
                    text: qsTr("Saturation")
                }
                Row {
                    visible: !parent.sixAxes
                    spacing: 8
                    VxSlider {
                        id: saturationSlider
                        objectName: "saturationSlider"
                        width: 234
                        sliderStyle: VxSlider.SliderStyleThin
                        from: 1
                        to: 10
                        stepSize: 1
                        value: page.tile.brightness ? page.tile.brightness.displaySaturation : 1
                        onMoved: if (page.tile.brightness) page.tile.brightness.displaySaturation = Math.round(value)
                    }
                    VxText { text: Math.round(saturationSlider.value) }
                }
            }
            Row {
                objectName: "uniformityRow"
                visible: page.tile.isUniformityShown
                spacing: 8
                BlockTitle { text: qsTr("Uniformity") }
                VxSwitch {
                    objectName: "uniformitySwitch"
                    checked: page.tile.brightness !== null && page.tile.brightness.displayUniformity === true
                    onToggled: {
                        if (page.tile.brightness)
                            page.tile.brightness.displayUniformity = checked
                    }
                }
            }

            // What the reset is doing, and what came of it, shows beside its button: where the
            // user looks while the monitor takes its seconds.
            RowLayout {
                objectName: "resetColorRow"
                width: parent.width
                spacing: 8
                VxImageButton {
                    id: colorModeHelpButton
                    objectName: "colorModeHelpButton"
                    Layout.preferredWidth: 20
                    Layout.preferredHeight: 20
                    visible: page.tile.tiedFunctionNames.length > 0 || page.tile.isUniformityShown
                    imageSource: VxImageSource {
                        normal: page.tile.sharedImage("ico_help_defaul.svg")
                        hovered: page.tile.sharedImage("ico_help_hover.svg")
                    }
                    onClicked: page.toggleHelp(colorModeHelpButton)
                }
                VxTextButton {
                    objectName: "resetColorButton"
                    text: qsTr("Reset Color")
                    enabled: !page.colorResetting
                    onClicked: {
                        page.colorResetRefused = false
                        if (!page.tile.monitor)
                            return
                        page.colorResetting = true
                        page.tile.monitor.resetCurrentColorMode()
                    }
                }
                // The monitor restores its colours for a few seconds before they can be read back.
                VxStatusText {
                    objectName: "colorResettingText"
                    Layout.fillWidth: true
                    shown: page.colorResetting
                    typography: VxText.Caption1Regular
                    color: page.tile.controlPalette.textSecondary
                    text: qsTr("Resetting the colors…")
                }
                VxStatusText {
                    objectName: "colorResetRefusedText"
                    Layout.fillWidth: true
                    shown: page.colorResetRefused
                    typography: VxText.Caption1Regular
                    color: page.tile.controlPalette.textSecondary
                    text: qsTr("The monitor did not reset the colors.")
                }
                // Keeps the buttons at the left while the row says nothing.
                Item {
                    Layout.fillWidth: true
                    visible: !page.colorResetting && !page.colorResetRefused
                }
            }
            Connections {
                target: page.tile ? page.tile.monitor : null
                ignoreUnknownSignals: true
                function onColorDefaultsRestored(restored) {
                    page.colorResetting = false
                    page.colorResetRefused = !restored
                }
            }

            Column {
                id: iccBlock
                objectName: "iccBlock"
                readonly property var entries: page.tile.isTelcoraPaused ? []
                                               : defaultFolderModel.entries.concat(customFolderModel.entries)
                width: parent.width
                height: 71
                spacing: 8
                visible: page.tile.isTelcoraEnable && !(page.tile.appleColorSync !== null && page.tile.appleColorSync.active === true)
                enabled: !page.tile.isTelcoraPaused

                IccFolderListModel {
                    id: defaultFolderModel
                    readonly property var entries: fileList.map(f => ({ folderName: page.tile.folderNameOf(page.tile.defaultIccFolderUrl),
                                                                       fileName: f.fileName, fileUrl: f.fileUrl }))
                    folder: page.tile.defaultIccFolderUrl
                }
                IccFolderListModel {
                    id: customFolderModel
                    readonly property var entries: fileList.map(f => ({ folderName: page.tile.folderNameOf(page.tile.customIccFolderUrl),
                                                                       fileName: f.fileName, fileUrl: f.fileUrl }))
                    folder: page.tile.customIccFolderUrl
                }

                BlockTitle { text: qsTr("ICC Profile") }
                VxComboBox {
                    id: iccBox
                    objectName: "iccComboBox"
                    width: parent.width
                    height: 20
                    model: iccBlock.entries
                    textRole: "fileName"
                    valueRole: "fileUrl"
                    placeholderText: page.tile.isTelcoraPaused ? qsTr("Controlled by Prismelo") : ""
                    currentIndex: page.tile.iccEntryIndex(iccBlock.entries, page.tile.currentColorMode ? page.tile.currentColorMode.currentIccProfile : "")
                    onActivated: (index) => {
                        const entry = iccBlock.entries[index]
                        if (entry && page.tile.telcora)
                            page.tile.telcora.setSystemIccProfile(entry.fileUrl)
                    }
                }
                Row {
                    spacing: 8
                    VxImageButton {
                        objectName: "addIccButton"
                        width: 20
                        height: 20
                        imageSource: VxImageSource {
                            normal: page.tile.sharedImage("ico_add_normal.svg")
                            pressed: page.tile.sharedImage("ico_add_hover.svg")
                            disabled: page.tile.sharedImage("ico_add_disable.svg")
                        }
                        onClicked: page.openAddDialog()
                    }
                    VxImageButton {
                        objectName: "removeIccButton"
                        width: 20
                        height: 20
                        enabled: customFolderModel.count > 0
                        imageSource: VxImageSource {
                            normal: page.tile.sharedImage("ico_del_normal.svg")
                            pressed: page.tile.sharedImage("ico_del_hover.svg")
                            disabled: page.tile.sharedImage("ico_del_disable.svg")
                        }
                        onClicked: page.openRemoveDialog()
                    }
                }
            }
        }
    }

    /** The six colour axes in the page's order, with their property suffixes. */
    readonly property var axes: [["R", VxBrightness.SixAxisR], ["G", VxBrightness.SixAxisG], ["B", VxBrightness.SixAxisB],
                                 ["C", VxBrightness.SixAxisC], ["M", VxBrightness.SixAxisM], ["Y", VxBrightness.SixAxisY]]
}
