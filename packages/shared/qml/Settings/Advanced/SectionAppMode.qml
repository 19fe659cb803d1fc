import QtQuick
import Vistrel
import Vistrel.Controls
import Vistrel.Settings
import Vistrel.Style

// "Application Color Mode": the switch of the colour-mode-per-application module, the
// applications with their colour modes, and adding and removing applications.
AdvancedSection {
    id: root

    readonly property var appMode: monitor?.applicationMode ?? null
    readonly property bool appModeEnabled: appMode?.appModeEnabled ?? false
    readonly property var appModeMap: appMode?.modeMap ?? ({})
    readonly property string hintText: qsTr("Add applications")
    // Only the fourth series' monitors have a scenario module.
    readonly property var scenario: monitor?.scenario ?? null
    readonly property bool assistantRunning: scenario?.assistantState === true
    readonly property bool appModeState: appMode?.state === true
    readonly property bool appModeUsable: appMode?.enabled === true
    readonly property bool hdrColorMode: monitor?.colorMode?.isHdr === true

    // The mapped application identifiers in the map's order; none leaves one placeholder row.
    readonly property var appIds: Object.keys(appModeMap).sort()
    readonly property var rows: appIds.length > 0 ? appIds : [""]
    /** The colour modes a row offers: HDR modes are never mapped. */
    readonly property var colorModes: {
        const list = monitor?.colorModeList ?? []
        const modes = []
        for (let i = 0; i < list.length; ++i) {
            if (list[i] && !list[i].isHdr)
                modes.push(list[i])
        }
        return modes
    }
    /** The highlighted row, -1 for none. */
    property int currentRow: -1

    title: qsTr("Application Color Mode")
    section: PageAdvanced.SectionAppMode
    requirements: [appMode, appModeEnabled]

    onRowsChanged: currentRow = -1
    onAppModeUsableChanged: currentRow = -1

    function toggleSwitch() {
        if (!appMode)
            return
        // The assistant switches scenarios by application too: both may not run at once.
        if (assistantRunning && !appModeState) {
            conflictWarning.open()
            return
        }
        appMode.state = !appModeState
    }
    function addApplication(fileUrl) {
        if (!appMode || !fileUrl || fileUrl.toString() === "")
            return
        // An application the list holds already keeps the colour mode it has.
        if (appIds.indexOf(VxContext.appUrlId(fileUrl)) >= 0)
            return
        if (colorModes.length === 0) {
            console.warn("[SectionAppMode] the monitor has no colour mode to map an application to")
            return
        }
        appMode.registerMode(fileUrl, colorModes[0])
    }
    function removeCurrent() {
        if (!appMode || currentRow < 0 || currentRow >= appIds.length)
            return
        const appId = appIds[currentRow]
        currentRow = -1
        appMode.removeMode(appId)
    }

    Rectangle {
        id: box
        objectName: "appModeBox"
        width: parent.width
        height: content.height + 2
        radius: 4
        color: VxStyle.controlPalette.bgTertiary
        border.width: 1
        border.color: VxStyle.controlPalette.border
        enabled: root.appModeUsable
        opacity: enabled ? 1 : 0.5

        Column {
            id: content
            x: 1
            y: 1
            width: parent.width - 2

            Item {
                width: parent.width
                height: 35 + 12
                Row {
                    x: 12
                    y: 12
                    width: parent.width - 12 - 35
                    height: 35
                    spacing: 16
                    VxText {
                        width: parent.width - appSwitch.width - parent.spacing
                        anchors.verticalCenter: parent.verticalCenter
                        typography: VxText.Body1Regular
                        wrapMode: Text.WordWrap
                        text: qsTr("Switch to designated color mode when using different applications")
                    }
                    VxSwitch {
                        id: appSwitch
                        objectName: "appModeSwitch"
                        anchors.verticalCenter: parent.verticalCenter
                        height: 20
                        themePalette: VxStyle.settingThemePalette
                        checkable: false
                        checked: root.appModeState
                        onClicked: root.toggleSwitch()
                    }
                }
            }

            VxScrollView {
                x: 12
                width: parent.width - 24
                height: Math.min(appList.contentHeight, 251)
                ListView {
                    id: appList
                    objectName: "appModeList"
                    width: parent.width
                    interactive: contentHeight > height
                    model: root.rows
                    header: Item {
                        width: appList.width
                        height: 28
                        VxText {
                            width: 292
                            anchors.verticalCenter: parent.verticalCenter
                            typography: VxText.Title2Regular
                            color: VxStyle.controlPalette.textSecondary
                            text: qsTr("Application")
                        }
                        VxText {
                            anchors.right: parent.right
                            anchors.rightMargin: 25
                            anchors.verticalCenter: parent.verticalCenter
                            typography: VxText.Title2Regular
                            color: VxStyle.controlPalette.textSecondary
                            text: qsTr("Color mode")
                        }
                        VxSeparator {
                            anchors.bottom: parent.bottom
                            width: parent.width
                        }
                    }
                    delegate: Column {
                        id: row
                        required property int index
                        required property string modelData
                        readonly property bool placeholder: modelData === ""
                        readonly property var mappedMode: placeholder ? null : root.appModeMap[modelData] ?? null

                        width: appList.width

                        VxItemDelegate {
                            objectName: "appModeRow"
                            width: parent.width
                            highlighted: row.index === root.currentRow
                            enabled: !row.placeholder
                            onClicked: root.currentRow = row.index
                            contentItem: Item {
                                VxFitText {
                                    objectName: "appName"
                                    anchors.left: parent.left
                                    anchors.right: modeCombo.left
                                    anchors.rightMargin: 8
                                    anchors.verticalCenter: parent.verticalCenter
                                    height: parent.height
                                    // Application names come from the system: never read as markup.
                                    textFormat: Text.PlainText
                                    oneLine: true
                                    color: row.placeholder ? VxStyle.controlPalette.textDisabled
                                                           : VxStyle.controlPalette.textDefault
                                    text: row.placeholder ? root.hintText : VxContext.appDisplayName(row.modelData)
                                }
                                VxComboBox {
                                    id: modeCombo
                                    objectName: "colorModeCombo"
                                    anchors.right: parent.right
                                    anchors.verticalCenter: parent.verticalCenter
                                    // Wider where a translation of an entry or of the hint needs it.
                                    width: Math.max(174, implicitWidth)
                                    height: 24
                                    fitToWidestText: true
                                    enabled: !row.placeholder
                                    model: root.colorModes
                                    textRole: "displayName"
                                    displayTextFunction: (text) => root.translator ? root.translator.colorMode(text) : text
                                    placeholderText: row.placeholder ? root.hintText : qsTr("Select a Color Mode")
                                    currentIndex: root.colorModes.indexOf(row.mappedMode)
                                    onPressedChanged: {
                                        if (pressed)
                                            root.currentRow = row.index
                                    }
                                    onActivated: (chosen) => {
                                        if (root.appMode && chosen >= 0 && chosen < root.colorModes.length)
                                            root.appMode.replaceMode(row.modelData, root.colorModes[chosen])
                                    }
                                }
                            }
                        }
                        VxSeparator {
                            width: parent.width
                            visible: row.index < root.rows.length - 1
                        }
                    }
                }
            }

            VxRectShape {
                width: parent.width
                height: 24
                color: VxStyle.controlPalette.mainButtonBg
                borderColor: VxStyle.controlPalette.border
                borderWidth: 1
                bottomLeftRadius: 4
                bottomRightRadius: 4
                Row {
                    height: parent.height
                    VxImageButton {
                        objectName: "addButton"
                        width: 28
                        height: parent.height
                        imageSource: VxImageSource {
                            normal: VxContext.resolvedResourceUrl("qrc:/images/shared/ico_add_normal.svg", root, VxStyle.colorScheme)
                            pressed: VxContext.resolvedResourceUrl("qrc:/images/shared/ico_add_hover.svg", root, VxStyle.colorScheme)
                            disabled: VxContext.resolvedResourceUrl("qrc:/images/shared/ico_add_disable.svg", root, VxStyle.colorScheme)
                        }
                        onClicked: appPicker.open()
                    }
                    VxImageButton {
                        objectName: "removeButton"
                        width: 28
                        height: parent.height
                        enabled: root.currentRow >= 0 && root.currentRow < root.appIds.length
                        imageSource: VxImageSource {
                            normal: VxContext.resolvedResourceUrl("qrc:/images/shared/ico_del_normal.svg", root, VxStyle.colorScheme)
                            pressed: VxContext.resolvedResourceUrl("qrc:/images/shared/ico_del_hover.svg", root, VxStyle.colorScheme)
                            disabled: VxContext.resolvedResourceUrl("qrc:/images/shared/ico_del_disable.svg", root, VxStyle.colorScheme)
                        }
                        onClicked: root.removeCurrent()
                    }
                }
            }
        }
    }

    VxText {
        objectName: "hdrNote"
        width: parent.width
        visible: !root.appModeUsable && root.hdrColorMode
        typography: VxText.Body2Regular
        wrapMode: Text.WordWrap
        color: VxColor._pink
        text: qsTr("Application Color Mode is temporarily disabled because HDR content is being received from your input source.")
    }

    VxPopupLoader {
        id: conflictWarning
        objectName: "conflictWarning"
        VxWarningWindow {
            transientParent: root.mainWindow
            titleText: qsTr("Conflicting functions")
            descriptionText: qsTr("To enable this feature, please first turn off Smart Scenario Assistant.")
        }
    }

    VxPopupLoader {
        id: appPicker
        objectName: "appPicker"
        VxPopupSelectApplication {
            transientParent: root.mainWindow
            excludedIds: root.appIds
            onFileSelected: (fileUrl) => root.addApplication(fileUrl)
        }
    }
}
