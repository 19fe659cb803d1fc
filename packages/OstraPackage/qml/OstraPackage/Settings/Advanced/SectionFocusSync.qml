import QtQuick
import Qt.labs.platform
import Vistrel
import Vistrel.Controls
import Vistrel.Popups
import Vistrel.Settings
import Vistrel.Style
import Vistrel.Tools

// "Mirovel": the focus-sync switch, the system's Focus modes, and the focus actions of the
// selected mode, which the host's editors add and change and this section removes.
AdvancedSection {
    id: root

    readonly property var focusSync: monitor?.focusSync ?? null
    readonly property var focusMode: focusSync?.focusMode ?? null
    readonly property var modeList: focusMode?.modeList ?? []
    /** The highlighted mode row, -1 for none. */
    property int selectedModeIndex: -1
    readonly property string selectedModeId: selectedModeIndex >= 0 && selectedModeIndex < modeList.length
                                             ? modeList[selectedModeIndex].id : ""
    /** The highlighted action row, -1 for none. */
    property int selectedActionIndex: -1
    readonly property var selectedAction: selectedActionIndex >= 0 && selectedActionIndex < actionList.count
                                          ? actionList.model[selectedActionIndex] : null

    title: qsTr("Mirovel")
    section: PageAdvanced.SectionFocus
    requirements: [focusSync, focusMode]

    // The mode objects are replaced whenever the list changes: nothing stays selected then.
    onModeListChanged: selectedModeIndex = -1
    onSelectedModeIdChanged: refreshActions()

    /** A copy of `list` sorted by each element's `title`, ascending. */
    function sortModel(list) {
        const sorted = []
        for (let i = 0; i < list.length; ++i)
            sorted.push(list[i])
        sorted.sort((a, b) => a.title - b.title)
        return sorted
    }
    function modeActions() {
        if (!root.monitor || root.selectedModeId === "")
            return []
        return root.monitor.focusActions(root.selectedModeId)
    }
    // The monitor's action list is read through a call, which no binding can watch: every
    // registration re-reads it.
    function refreshActions() {
        selectedActionIndex = -1
        actionList.model = []
        actionList.model = Qt.binding(() => root.sortModel(root.modeActions()))
        addButton.enabled = Qt.binding(() => root.selectedModeId !== "" && root.focusSync !== null
                                             && root.focusSync.actions.length - root.modeActions().length > 0)
    }
    function openAction(index) {
        const action = actionList.model[index]
        if (!action)
            return
        selectedActionIndex = index
        VxPopupController.openFocusAction(root.monitor, action.modeId, action.title)
    }
    function removeSelected() {
        const action = root.selectedAction
        if (!action || !action.module)
            return
        // The usage event reads the action, so it goes first, while the action is still registered.
        if (root.focusSync)
            root.focusSync.fireRemoveEvent(action)
        action.module.unregisterFocusAction(root.selectedModeId)
    }

    Connections {
        target: root.monitor
        ignoreUnknownSignals: true
        function onFocusActionRegistered() { root.refreshActions() }
        function onFocusActionUnregistered() { root.refreshActions() }
        function onFocusActionsCleared() { root.refreshActions() }
    }

    BlockRectangle {
        spacing: 12

        Item {
            width: parent.width
            height: 35
            VxText {
                anchors.left: parent.left
                anchors.right: stateSwitch.left
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                wrapMode: Text.WordWrap
                typography: VxText.Body1Regular
                text: qsTr("Automatically switch display settings according to the system's Focus mode")
            }
            VxSwitch {
                id: stateSwitch
                objectName: "focusSyncSwitch"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                height: 20
                themePalette: VxStyle.settingThemePalette
                checked: root.focusSync !== null && root.focusSync.state === true
                onToggled: if (root.focusSync) root.focusSync.state = checked
            }
        }

        Row {
            spacing: 12

            Rectangle {
                objectName: "focusModeBox"
                width: 230
                height: 35 + 192 + 24
                radius: 4
                color: VxStyle.controlPalette.bgTertiary
                border.width: 1
                border.color: VxStyle.controlPalette.border

                VxScrollView {
                    anchors.fill: parent
                    anchors.margins: 1
                    ListView {
                        id: modeListView
                        objectName: "focusModeList"
                        width: parent.width
                        interactive: contentHeight > height
                        model: root.modeList
                        delegate: VxItemDelegate {
                            id: modeRow
                            required property int index
                            required property var modelData
                            objectName: "focusModeRow"
                            width: modeListView.width
                            height: 38
                            highlighted: index === root.selectedModeIndex
                            onClicked: root.selectedModeIndex = index
                            contentItem: Item {
                                VxFitText {
                                    anchors.left: parent.left
                                    anchors.right: onText.left
                                    anchors.rightMargin: 8
                                    anchors.verticalCenter: parent.verticalCenter
                                    height: parent.height
                                    // Mode names come from the system: never read as markup.
                                    textFormat: Text.PlainText
                                    oneLine: true
                                    text: modeRow.modelData.name
                                }
                                VxText {
                                    id: onText
                                    objectName: "focusModeOn"
                                    anchors.right: parent.right
                                    anchors.verticalCenter: parent.verticalCenter
                                    visible: root.focusMode !== null && modeRow.modelData.id === root.focusMode.currentMode
                                    color: VxStyle.controlPalette.textSecondary
                                    text: qsTr("On")
                                }
                            }
                        }
                    }
                }
            }

            Column {
                width: 401

                VxText {
                    width: parent.width
                    height: 35
                    verticalAlignment: Text.AlignVCenter
                    typography: VxText.Title2Emphasized
                    text: qsTr("Set an Action")
                }
                Rectangle {
                    width: parent.width
                    height: 192
                    color: VxStyle.controlPalette.bgTertiary
                    border.width: 1
                    border.color: VxStyle.controlPalette.border

                    ListView {
                        id: actionList
                        objectName: "focusActionList"
                        anchors.fill: parent
                        anchors.margins: 1
                        clip: true
                        interactive: contentHeight > height
                        model: root.sortModel(root.modeActions())
                        delegate: VxItemDelegate {
                            id: actionRow
                            required property int index
                            required property var modelData
                            objectName: "focusActionRow"
                            width: actionList.width
                            height: 38
                            highlighted: index === root.selectedActionIndex
                            onClicked: root.selectedActionIndex = index
                            contentItem: Item {
                                VxFitText {
                                    objectName: "focusActionName"
                                    oneLine: true
                                    anchors.left: parent.left
                                    anchors.right: openButton.left
                                    anchors.verticalCenter: parent.verticalCenter
                                    height: parent.height
                                    text: ActionString.actionName(actionRow.modelData.title, root.monitor)
                                }
                                VxImageButton {
                                    id: openButton
                                    objectName: "focusActionOpen"
                                    anchors.right: parent.right
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 20
                                    height: 20
                                    imageSource: VxImageSource {
                                        normal: VxContext.resolvedResourceUrl("qrc:/images/shared/20_right_normal.svg", root, VxStyle.colorScheme)
                                        hovered: VxContext.resolvedResourceUrl("qrc:/images/shared/20_right_hover.svg", root, VxStyle.colorScheme)
                                    }
                                    onClicked: root.openAction(actionRow.index)
                                }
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
                            id: addButton
                            objectName: "focusActionAdd"
                            width: 28
                            height: parent.height
                            enabled: root.selectedModeId !== "" && root.focusSync !== null
                                     && root.focusSync.actions.length - root.modeActions().length > 0
                            imageSource: VxImageSource {
                                normal: VxContext.resolvedResourceUrl("qrc:/images/shared/ico_add_normal.svg", root, VxStyle.colorScheme)
                                hovered: VxContext.resolvedResourceUrl("qrc:/images/shared/ico_add_hover.svg", root, VxStyle.colorScheme)
                                disabled: VxContext.resolvedResourceUrl("qrc:/images/shared/ico_add_disable.svg", root, VxStyle.colorScheme)
                            }
                            onClicked: VxPopupController.openFocusActionSelection(root.monitor, root.selectedModeId)
                        }
                        VxImageButton {
                            objectName: "focusActionDelete"
                            width: 28
                            height: parent.height
                            enabled: root.selectedAction !== null
                            imageSource: VxImageSource {
                                normal: VxContext.resolvedResourceUrl("qrc:/images/shared/ico_del_normal.svg", root, VxStyle.colorScheme)
                                hovered: VxContext.resolvedResourceUrl("qrc:/images/shared/ico_del_hover.svg", root, VxStyle.colorScheme)
                                disabled: VxContext.resolvedResourceUrl("qrc:/images/shared/ico_del_disable.svg", root, VxStyle.colorScheme)
                            }
                            onClicked: root.removeSelected()
                        }
                    }
                }
            }
        }

        Row {
            objectName: "focusGrantRow"
            visible: root.focusMode !== null && !root.focusMode.granted
            spacing: 12
            VxText {
                width: 401 + 230 - 12 - grantButton.width
                anchors.verticalCenter: parent.verticalCenter
                wrapMode: Text.WordWrap
                text: qsTr("Please grant Vistrel 2 to access your Focus. Then your Focus will appear here.")
            }
            VxTextButton {
                id: grantButton
                objectName: "focusGrantButton"
                themePalette: VxStyle.settingThemePalette
                text: qsTr("Grant access")
                onClicked: if (root.focusMode) root.focusMode.grant()
            }
        }
    }
}
