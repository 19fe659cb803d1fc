import QtQuick
import QtQuick.Layouts
import Vistrel
import Vistrel.Controls
import Vistrel.Style
import Vistrel.Widgets

// The Desktop Partition tile: the switch with the current layout's picture, and the page that picks
// a layout and opens the editor of custom layouts. The instance in the host's main window also
// dresses the module's window object in the host's theme and hands it the strip's background and
// the editor's buttons.
VxBasicWidget {
    id: root

    readonly property var partition: monitor?.partition ?? null
    readonly property var view: partition?.view ?? null
    readonly property int currentType: partition ? partition.type : -1
    readonly property bool isCustomType: currentType === VxPartitionView.PartitionTypeCustom_1
                                         || currentType === VxPartitionView.PartitionTypeCustom_2
    readonly property url homeFolder: partition ? partition.customImageFolder : ""
    /** The toggle's picture for the current layout; "%1" stands for the state. */
    readonly property string imageUrl: toggleTemplate(currentType)
    /** Only the main window's instance drives the window object. */
    readonly property bool drivesView: partition !== null && view !== null && mainWindow !== null
                                       && mainWindow === VxContext.window
    readonly property bool viewHandedOver: _handedOver
    /** The window that explains desktop partition, opened by the page's help button. */
    readonly property alias hintPopup: hintPopup

    property bool _handedOver: false

    text: qsTr("Desktop Partition")
    functionSupported: partition !== null
    active: functionSupported && partition.state === true
    deactivateOnRemoved: true
    widgetImage: VxImageSource {
        normal: root.togglePicture(false)
        checked: root.togglePicture(true)
    }

    function setActive(state) {
        if (partition)
            partition.state = state
    }

    function customSlotName(type) {
        return type === VxPartitionView.PartitionTypeCustom_1 ? "custom1"
             : type === VxPartitionView.PartitionTypeCustom_2 ? "custom2" : ""
    }
    function toggleTemplate(type) {
        const slot = customSlotName(type)
        if (slot !== "")
            return "O_DP_" + slot + "_=%1.svg"
        const letters = "abcdefghij"
        const index = type >= 1 && type <= 10 ? type - 1 : 0
        return "qrc:/images/packages/btn_dp_" + letters[index] + "%1.svg"
    }
    /** The toggle's picture: the module's own icon for a custom layout, the package's otherwise. */
    function togglePicture(checked) {
        // From the type alone, so the template and the kind of picture never disagree mid-update.
        const template = toggleTemplate(currentType)
        if (customSlotName(currentType) !== "") {
            // The module drew this file; joined by the host it names exactly that file. The dark
            // scheme takes the module's dark copy, as the package's own pictures do.
            const file = template.arg(checked ? "active" : "nor")
            const dark = VxContext.urlResolved(VxContext.urlResolved(homeFolder, "+dark"), file)
            return VxStyle.isDark && !checked && VxContext.urlFileExists(dark) ? dark
                                                                                : VxContext.urlResolved(homeFolder, file)
        }
        return VxContext.resolvedResourceUrl(template.arg(checked ? "_active" : ""), root, VxStyle.colorScheme)
    }
    function packageImage(file) {
        return VxContext.resolvedResourceUrl("qrc:/images/packages/" + file, root, VxStyle.colorScheme)
    }
    /** The grid's pictures of `type` (-1: the new-layout hint). */
    function gridPictures(type) {
        const slot = customSlotName(type)
        if (slot !== "") {
            const icon = VxContext.urlResolved(homeFolder, slot + ".svg")
            return { normal: icon, checked: icon }
        }
        if (type < 0)
            return { normal: packageImage("ico48_dp_custom.svg"), checked: "" }
        const number = (type < 10 ? "0" : "") + type
        return { normal: packageImage("ico48_dp_" + number + ".svg"),
                 checked: packageImage("ico48_dp_" + number + "_active.svg") }
    }
    /** The grid's entries in table order; a missing picture drops an entry unless it is current. */
    function gridEntries(current) {
        const entries = []
        for (const type of [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, -1]) {
            const pictures = gridPictures(type)
            if (type === current || VxContext.urlFileExists(pictures.normal))
                entries.push({ type: type, normal: pictures.normal, checked: pictures.checked })
        }
        return entries
    }

    bindings: [
        Binding {
            target: root.view
            when: root.drivesView
            property: "isActive"
            value: root.isCurrentModel && root.partition !== null && root.partition.state === true
        },
        Binding {
            target: root.view
            when: root.drivesView
            property: "themeColor"
            value: VxStyle.mainThemePalette.seriesPrimary
        },
        Binding {
            target: root.view
            when: root.drivesView
            property: "lineColor"
            value: root.controlPalette.iconSystemIcoPrimary
        },
        Binding {
            target: root.view
            when: root.drivesView
            property: "highlightLineColor"
            value: root.controlPalette.iconSystemIcoPrimaryHover
        },
        Binding {
            target: root.view
            when: root.drivesView
            property: "adjustHCursorImageUrl"
            value: root.packageImage("resize_horizontal.svg")
        },
        Binding {
            target: root.view
            when: root.drivesView
            property: "adjustVCursorImageUrl"
            value: root.packageImage("resize_vertical.svg")
        }
    ]

    function handOverItems() {
        if (!drivesView || partition.viewInited)
            return
        // The holder stays with this instance: the items' bindings live in its context, and
        // with the holder gone they would stop (the editor's buttons hidden and without size).
        const holder = viewItems.createObject(root)
        if (!holder)
            return
        const items = []
        for (let i = 0; i < holder.children.length; ++i)
            items.push(holder.children[i])
        view.initView(items)
        partition.viewInited = true
        _handedOver = true
    }

    onPartitionChanged: handOverItems()
    onMainWindowChanged: handOverItems()
    Component.onCompleted: handOverItems()
    Component.onDestruction: {
        if (!_handedOver || !partition || !partition.viewInited || !drivesView)
            return
        view.visible = false
        view.resetView()
        partition.viewInited = false
    }

    // The editor covers the screen and takes no keyboard focus: Escape closes it from any window.
    Shortcut {
        sequence: "Escape"
        context: Qt.ApplicationShortcut
        // Only the instance that handed its buttons over: two enabled shortcuts would both be ambiguous.
        enabled: root.viewHandedOver && root.view !== null && root.view.isAdjusting
        onActivated: root.view.finishCustomPartitions(false)
    }

    // What the window object takes over: the strip's rounded panel and the editor's buttons.
    // They fill the window they are moved into, whose content item takes the window's size only
    // once the window has been shown.
    Component {
        id: viewItems
        Item {
            visible: false
            Rectangle {
                objectName: "partitionStripBackground"
                width: Window.width
                height: Window.height
                z: -1
                radius: 10
                color: root.controlPalette.bgTertiary
                visible: root.view !== null && !root.view.isAdjusting
            }
            Item {
                objectName: "partitionEditorButtons"
                width: Window.width
                height: Window.height
                z: 1
                visible: root.view !== null && root.view.isAdjusting
                VxTextButton {
                    objectName: "editorResetButton"
                    x: 48
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 48
                    width: 204.5
                    height: 48
                    buttonStyle: VxTextButton.ButtonStyleCaution
                    text: qsTr("Reset")
                    visible: root.view !== null && root.view.isAdjusted
                    enabled: visible
                    onClicked: root.view.resetCustomPartitions()
                }
                Row {
                    anchors.right: parent.right
                    anchors.rightMargin: 48
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 48
                    spacing: 24
                    VxTextButton {
                        objectName: "editorCancelButton"
                        width: 136
                        height: 48
                        text: qsTr("Cancel")
                        onClicked: root.view.finishCustomPartitions(false)
                    }
                    VxTextButton {
                        objectName: "editorSaveButton"
                        width: 144
                        height: 48
                        buttonStyle: VxTextButton.ButtonStyleHighlight
                        text: qsTr("Save as")
                        enabled: root.view !== null && root.view.isAdjusted
                        onClicked: root.view.finishCustomPartitions(true)
                    }
                }
            }
        }
    }

    VxPopupLoader {
        id: hintPopup
        VxHintWindow {
            objectName: "partitionHintWindow"
            titleText: qsTr("About Desktop Partition")
            descriptionText: qsTr("Using 'Desktop Partition' to split windows, enabling dragging windows to the partitions. The window would then be filled into the partition.")
            extraContent: Component {
                ColumnLayout {
                    spacing: 0
                    VxSeparator {
                        Layout.fillWidth: true
                        Layout.topMargin: 12.5
                    }
                    Column {
                        Layout.fillWidth: true
                        Layout.topMargin: 11.5
                        spacing: 8
                        Repeater {
                            model: [
                                { option: qsTr("Select a partition"), description: qsTr("Apply after being selected."),
                                  picture: "qrc:/images/packages/DP_hint_select.svg" },
                                { option: qsTr("Customize"),
                                  description: qsTr("Select a preset layout, and customize your partitions. Click 'Save as' when the adjustment is finished."),
                                  picture: "qrc:/images/packages/DP_hint_customize.svg" }
                            ]
                            delegate: Row {
                                required property var modelData
                                width: parent ? parent.width : 0
                                spacing: 8
                                VxText {
                                    width: 90
                                    typography: VxText.Body1Emphasized
                                    wrapMode: Text.Wrap
                                    text: modelData.option
                                }
                                Column {
                                    width: parent.width - 98
                                    spacing: 4
                                    VxText {
                                        width: parent.width
                                        typography: VxText.Body1Regular
                                        wrapMode: Text.Wrap
                                        text: modelData.description
                                    }
                                    Image {
                                        width: parent.width
                                        fillMode: Image.PreserveAspectFit
                                        source: VxContext.resolvedResourceUrl(modelData.picture, root)
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    page: Component {
        VxPage {
            id: page
            leftPadding: 16
            rightPadding: 16
            topPadding: 18
            bottomPadding: 8

            Component.onCompleted: if (root.partition) root.partition.takePropertySnapshot()
            Component.onDestruction: if (root.partition) root.partition.fireUpdateSettingEvent(VxDataCollection.SOURCE_USER)

            ColumnLayout {
                width: 270
                spacing: 0

                RowLayout {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 20
                    Layout.bottomMargin: 10.5
                    PageTitle {
                        Layout.fillWidth: true
                        text: qsTr("Desktop Partition")
                    }
                    VxSwitch {
                        objectName: "partitionSwitch"
                        Layout.preferredHeight: 20
                        checked: root.active
                        enabled: root.functionSupported
                        onToggled: {
                            root.setActive(checked)
                        }
                    }
                }
                VxSeparator { Layout.fillWidth: true }
                VxText {
                    Layout.fillWidth: true
                    Layout.topMargin: 9.5
                    Layout.preferredHeight: 20
                    typography: VxText.Title2Regular
                    color: root.controlPalette.textDefault
                    horizontalAlignment: Text.AlignLeft
                    text: qsTr("Layout")
                }
                GridLayout {
                    objectName: "partitionGrid"
                    Layout.fillWidth: true
                    columns: 3
                    rows: 4
                    columnSpacing: 40
                    rowSpacing: 0
                    Repeater {
                        objectName: "partitionCells"
                        // Follows the type, so a layout saved a moment ago shows without reopening.
                        model: root.partition ? root.gridEntries(root.currentType) : []
                        delegate: VxRadioDelegate {
                            required property var modelData
                            readonly property int type: modelData.type
                            readonly property bool isHint: type < 0
                            objectName: isHint ? "partitionHintCell" : "partitionCell" + type
                            Layout.preferredWidth: 62
                            Layout.preferredHeight: 48
                            imageSize: Qt.size(48, 48)
                            cacheImage: false
                            changeImageColor: isHint
                            imageSource: VxImageSource {
                                normal: modelData.normal
                                checked: modelData.checked
                            }
                            checked: !isHint && root.currentType === type
                            enabled: !isHint
                            visible: isHint ? (customizeButton.hovered || (root.view !== null && root.view.isAdjusting))
                                            : root.view !== null && root.view.availableTypes.indexOf(type) >= 0
                            onToggled: {
                                if (checked && root.partition)
                                    root.partition.type = type
                            }
                        }
                    }
                }
                VxSeparator {
                    Layout.fillWidth: true
                    Layout.topMargin: 10.5
                }
                RowLayout {
                    Layout.fillWidth: true
                    Layout.topMargin: 9.5
                    VxImageButton {
                        id: partitionHelpButton
                        objectName: "partitionHelpButton"
                        Layout.preferredWidth: 24
                        Layout.preferredHeight: 24
                        imageSource: VxImageSource {
                            normal: VxContext.resolvedResourceUrl("qrc:/images/shared/ico_help_defaul.svg", root, VxStyle.colorScheme)
                            hovered: VxContext.resolvedResourceUrl("qrc:/images/shared/ico_help_hover.svg", root, VxStyle.colorScheme)
                            pressed: VxContext.resolvedResourceUrl("qrc:/images/shared/ico_help_hover.svg", root, VxStyle.colorScheme)
                        }
                        onClicked: hintPopup.isOpened ? hintPopup.close()
                                                      : hintPopup.openFor({ opener: partitionHelpButton })
                    }
                    Item { Layout.fillWidth: true }
                    Row {
                        spacing: 4
                        VxTextButton {
                            objectName: "partitionEditorButton"
                            readonly property bool saves: root.view !== null && root.view.isAdjusted
                            visible: root.view !== null && root.view.isAdjusting
                            buttonStyle: saves ? VxTextButton.ButtonStyleHighlight : VxTextButton.ButtonStyleNormal
                            text: saves ? qsTr("Save as") : qsTr("Cancel")
                            onClicked: root.view.finishCustomPartitions(saves)
                        }
                        VxTextButton {
                            id: customizeButton
                            objectName: "partitionCustomizeButton"
                            visible: root.view !== null && !root.view.isAdjusting
                            enabled: root.view !== null
                                     && (root.view.availableTypes.indexOf(VxPartitionView.PartitionTypeCustom_1) < 0
                                         || root.view.availableTypes.indexOf(VxPartitionView.PartitionTypeCustom_2) < 0)
                            text: qsTr("Customize")
                            onClicked: root.view.adjustCustomPartitions()
                            VxToolTipHint {
                                type: VxTooltipManager.Partition
                                // Below the button: the page leaves no room at its right, and at
                                // its left the bubble would lie over the layouts and the help button.
                                placement: VxToolTip.Bottom
                                imageSource: root.packageImage("tip_img_desk.svg")
                                text: qsTr("Customize your partitions, adjust ratios to fit your work Space.")
                                getIt: function() { VxContext.tooltipManager.setTooltipShown(VxTooltipManager.Partition, false) }
                            }
                        }
                        VxTextButton {
                            objectName: "partitionDeleteButton"
                            visible: root.isCustomType
                            text: qsTr("Delete")
                            onClicked: root.view.removeCustomPartitions(root.currentType)
                        }
                    }
                }
            }
        }
    }
}
