import QtQuick
import QtQuick.Layouts
import Vistrel
import Vistrel.Controls
import Vistrel.Style
import Vistrel.Widgets

// The shortcuts tile switches the monitor's keyboard shortcuts on and off; its page lists the
// actions that have a key combination, by group, and lets the user capture a new combination,
// switch single actions off, or go back to the defaults.
VxBasicWidget {
    id: root

    readonly property var shortcuts: monitor?.shortcuts ?? null
    /** The input-source module; null until the monitor model has one (no Input group then). */
    property var inputSource: monitor?.inputSource ?? null
    /** The word shown after a combination that another action of the monitor uses too. */
    readonly property string textDuplicated: " ! "
    /** Moves on whenever what the module answers may have changed, so the key caps ask again. */
    property int revision: 0

    // Action titles and names as the module numbers them.
    readonly property var titles: ({
        Input: 1, ColorMode: 2, Brightness: 3, Volume: 4, NightProtection: 5, Sadrin: 6,
        ExtraCopyPaste: 7, KvmSwitch: 13
    })
    readonly property var names: ({
        Input_SwitchtoUSBC: 0, Input_SwitchtoDisplayport: 1, Input_SwitchtoHDMI: 2, Input_SwitchtoHDMI1: 3,
        Input_SwitchtoHDMI2: 4, ColorMode_LoopAllColorMode: 5, Brightness_Decrease: 15, Brightness_Increase: 16,
        Volume_Decrease: 17, Volume_Increase: 18, Volume_Mute: 19, Volume_LoopAllSpeakerOutput: 20,
        NightProtection_Decrease: 21, NightProtection_Increase: 22, Sadrin_TurnOnOff: 23,
        ExtraCopyPaste_Copy: 24, ExtraCopyPaste_Paste: 25, ColorMode_NotSupported: 26, Input_SwitchtoHDMI3: 27,
        Volume_LoopAllAudioMode: 36, Input_SwitchtoThunderbolt3: 38, Kvm_LoopAllKvmSwitch: 40,
        Input_SwitchtoThunderbolt4: 46
    })

    text: qsTr("Shortcuts")
    functionSupported: shortcuts ? shortcuts.shortcutsEnable : false
    active: functionSupported && shortcuts.active
    widgetImage: VxImageSource {
        normal: root.packageImage("btn_shortcuts.svg")
        checked: root.packageImage("btn_shortcuts_active.svg")
    }
    page: pageComponent

    function packageImage(fileName) {
        return VxContext.resolvedResourceUrl("qrc:/images/packages/" + fileName, root, VxStyle.colorScheme)
    }

    function setActive(state) {
        if (!shortcuts)
            return
        shortcuts.active = state
        if (!shortcuts.active)
            shortcuts.modifyShortcuts = false
    }

    /** The combination text a row shows: the keys held while it captures, else its combination. */
    function showName(title, name) {
        if (!shortcuts)
            return ""
        void revision
        if (shortcuts.modifyShortcuts && shortcuts.checkModifyShortcuts(title, name))
            return isRefusedKeyName(shortcuts.pressKeyName) ? "" : shortcuts.pressKeyName
        const combination = shortcuts.shortcutCombo(title, name)
        if (shortcuts.isShortcutDuplicated(title, name))
            return combination + "+" + textDuplicated
        return combination
    }

    /**
     * True while capture shows keys it will not take: no Ctrl, Alt, Shift or Meta, or a key
     * other than a letter, a digit, F1 to F12, an arrow or Space. Only held modifiers are not refused yet.
     */
    function isRefusedKeyName(keyName) {
        if (!keyName)
            return false
        const words = keyName.split("+")
        const modifierWords = ["Meta", "Alt", "Shift", "Ctrl"]
        const last = words[words.length - 1]
        if (modifierWords.indexOf(last) >= 0)
            return false
        const hasModifier = words.some(w => modifierWords.indexOf(w) >= 0)
        return !hasModifier || !/^([A-Z0-9]|F([1-9]|1[0-2])|Left|Right|Up|Down|Space)$/.test(last)
    }
    readonly property bool capturingRefusedKey: shortcuts !== null && (revision, shortcuts.modifyShortcuts)
                                                && isRefusedKeyName(shortcuts.pressKeyName)
    /** On the open page, the key button of the action whose combination is being captured; null while none is. */
    property Item capturingKeyButton: null

    /** Starts capturing a new combination for a row. */
    function setShortcuts(title, name, isOn) {
        if (!active)
            return
        shortcuts.registerShortcuts(title, name, isOn)
        shortcuts.clearSetShortcutsName()
    }

    /** Two cells a row, 29 high; an odd count keeps its last row. */
    function gridHeight(count) {
        return Math.ceil(count / 2) * 29
    }

    /** The groups the page lists, each {title, titleName, actions: [{item, itemName}]}, in page order. */
    function actionGroups() {
        const groups = []
        if (!shortcuts)
            return groups
        const addGroup = (title, titleName, candidates) => {
            const actions = candidates.filter(entry => shortcuts.shortcutCombo(title, entry.item) !== "")
            if (actions.length > 0)
                groups.push({ title: title, titleName: titleName, actions: actions })
        }
        const isMacos = VxContext.platformOs === "osx"

        if (monitor.inWidgets("VxInputSourceWidget") && inputSource) {
            const inputs = [["USB-C", names.Input_SwitchtoUSBC], ["DisplayPort", names.Input_SwitchtoDisplayport],
                            ["HDMI", names.Input_SwitchtoHDMI], ["HDMI1", names.Input_SwitchtoHDMI1],
                            ["HDMI2", names.Input_SwitchtoHDMI2], ["HDMI3", names.Input_SwitchtoHDMI3],
                            ["Thunderbolt3", names.Input_SwitchtoThunderbolt3],
                            ["Thunderbolt4", names.Input_SwitchtoThunderbolt4]]
            const listed = inputSource.inputSourceList || []
            addGroup(titles.Input, qsTr("Input"), inputs
                     .filter(input => listed.indexOf(input[0]) >= 0)
                     .map(input => ({ item: input[1],
                                      itemName: qsTr("Switch to %1").arg(translator ? translator.inputSource(input[0])
                                                                                    : input[0]) })))
        }

        const colorModes = [{ item: names.ColorMode_LoopAllColorMode, itemName: qsTr("Loop all color mode") }]
        const modes = monitor.colorModeList || []
        for (let i = 0; i < modes.length; ++i) {
            // Matched on the schema name; only the visible text is translated.
            const schemaName = modes[i].displayName
            const item = shortcuts.stringToColorMode(schemaName)
            if (item !== names.ColorMode_NotSupported)
                colorModes.push({ item: item,
                                  itemName: qsTr("Switch to %1").arg(translator ? translator.colorMode(schemaName)
                                                                                : schemaName) })
        }
        addGroup(titles.ColorMode, qsTr("Color mode"), colorModes)

        if (VxContext.platformOs === "windows") {
            addGroup(titles.Brightness, qsTr("Brightness"),
                     [{ item: names.Brightness_Decrease, itemName: qsTr("Decrease") },
                      { item: names.Brightness_Increase, itemName: qsTr("Increase") }])
        }
        if (monitor.inWidgets("VxVolumeWidget")) {
            const volume = isMacos
                ? [{ item: names.Volume_LoopAllSpeakerOutput, itemName: qsTr("Loop all speaker output") }]
                : [{ item: names.Volume_Decrease, itemName: qsTr("Decrease") },
                   { item: names.Volume_Increase, itemName: qsTr("Increase") },
                   { item: names.Volume_Mute, itemName: qsTr("Mute") }]
            volume.push({ item: names.Volume_LoopAllAudioMode, itemName: qsTr("Loop all Audio Mode") })
            addGroup(titles.Volume, qsTr("Volume"), volume)
        }
        if (monitor.inWidgets("VxNightProtectionWidget")) {
            addGroup(titles.NightProtection, qsTr("Night Hours Protection"),
                     [{ item: names.NightProtection_Decrease, itemName: qsTr("Decrease") },
                      { item: names.NightProtection_Increase, itemName: qsTr("Increase") }])
        }
        if (monitor.inWidgets("VxSadrinWidget"))
            addGroup(titles.Sadrin, qsTr("Sadrin"), [{ item: names.Sadrin_TurnOnOff, itemName: qsTr("TurnOn/Off") }])
        if (monitor.inWidgets("VxSmartKvmBasicWidget")) {
            addGroup(titles.KvmSwitch, qsTr("KVM"),
                     [{ item: names.Kvm_LoopAllKvmSwitch, itemName: qsTr("Loop all KVM switch") }])
        }
        addGroup(titles.ExtraCopyPaste, qsTr("Extra Copy/Paste"),
                 [{ item: names.ExtraCopyPaste_Copy, itemName: qsTr("Copy") },
                  { item: names.ExtraCopyPaste_Paste, itemName: qsTr("Paste") }])
        return groups
    }

    Connections {
        target: root.shortcuts
        ignoreUnknownSignals: true
        function onModifyShortcutsChanged() { root.revision++ }
        function onPressKeyNameChanged() { root.revision++ }
        function onRepeatShortcutsChanged() { root.revision++ }
        function onActiveChanged() { root.revision++ }
    }

    Component {
        id: pageComponent
        VxPage {
            id: page
            objectName: "shortcutsPage"
            leftPadding: 16
            rightPadding: 16
            topPadding: 18
            bottomPadding: 18

            /** Built once, when the page opens. */
            property var groups: []

            Component.onCompleted: groups = root.actionGroups()
            // Capture never outlives the page.
            Component.onDestruction: {
                if (root.shortcuts && root.shortcuts.modifyShortcuts)
                    root.shortcuts.modifyShortcuts = false
            }

            Connections {
                target: root.shortcuts
                ignoreUnknownSignals: true
                function onRepeatShortcutsChanged() {
                    if (root.shortcuts.repeatShortcuts)
                        repeatWarning.open()
                }
            }

            Item {
                implicitWidth: content.width
                implicitHeight: content.height

                ColumnLayout {
                    id: content
                    width: 682
                    spacing: 12

                    RowLayout {
                        Layout.fillWidth: true
                        PageTitle {
                            Layout.fillWidth: true
                            text: qsTr("Shortcuts")
                        }
                        VxSwitch {
                            objectName: "activeSwitch"
                            enabled: root.functionSupported
                            checked: root.active
                            onToggled: {
                                root.setActive(checked)
                            }
                        }
                    }
                    VxSeparator { Layout.fillWidth: true }

                    Repeater {
                        model: page.groups
                        delegate: ColumnLayout {
                            id: group
                            required property var modelData
                            objectName: "group_" + modelData.title
                            Layout.fillWidth: true
                            spacing: 8

                            VxText {
                                objectName: "groupTitle"
                                text: group.modelData.titleName
                            }
                            VxText {
                                objectName: "clipboardNote"
                                visible: group.modelData.title === root.titles.ExtraCopyPaste
                                Layout.preferredWidth: 570
                                wrapMode: Text.Wrap
                                color: VxStyle.controlPalette.textSecondary
                                text: qsTr("This function supports image, text, file, and URL formats. Copying other types of content may impact the content of the clipboard.")
                            }
                            Grid {
                                objectName: "actionGrid"
                                columns: 2
                                columnSpacing: 20
                                Layout.preferredHeight: Math.max(implicitHeight, root.gridHeight(group.modelData.actions.length))
                                Layout.preferredWidth: 315 * 2 + 20
                                Repeater {
                                    model: group.modelData.actions
                                    delegate: ActionCell {
                                        required property var modelData
                                        title: group.modelData.title
                                        item: modelData.item
                                        itemName: modelData.itemName
                                    }
                                }
                            }
                            VxSeparator { Layout.fillWidth: true }
                        }
                    }

                    VxTextButton {
                        objectName: "resetButton"
                        Layout.alignment: Qt.AlignRight
                        text: qsTr("Reset All Shortcuts")
                        onClicked: resetConfirmation.open()
                    }

                    VxToolTipHint {
                        type: VxTooltipManager.Shortcuts
                        // The keys of the colour-mode loop, named as the key caps name them.
                        imageSource: root.packageImage(VxContext.platformOs === "osx" ? "tip_img_Shortkey.svg"
                                                                                      : "tip_img_Shortkey_pc.svg")
                        text: qsTr("Customize keyboard hotkeys for quick, effortless adjustments.")
                        getIt: function() { VxContext.tooltipManager.setTooltipShown(VxTooltipManager.Shortcuts, false) }
                    }
                }

                // Capture shows no key it will not take, and says why right below the keys being
                // captured, where the user looks; nothing on the page moves for it.
                VxToolTip {
                    id: refusedKeyNote
                    objectName: "refusedKeyNote"
                    parent: root.capturingKeyButton
                    // Above the keys where the page's visible part ends too close below them.
                    placement: parent && parent.mapToItem(page.flickable, 0, parent.height).y + height + 12
                                         > page.flickable.height ? VxToolTip.Top : VxToolTip.Bottom
                    delay: 0
                    visible: root.capturingRefusedKey && root.capturingKeyButton !== null
                    text: qsTr("The key combination can not be used.")
                }

                VxPopupLoader {
                    id: repeatWarning
                    objectName: "repeatWarning"
                    VxWarningWindow {
                        titleText: qsTr("The key combination can not be used.")
                        descriptionText: qsTr("This shortcut cannot be used as it is currently being used by another function.")
                        onConfirmed: if (root.shortcuts) root.shortcuts.repeatShortcuts = false
                    }
                }
                VxPopupLoader {
                    id: resetConfirmation
                    objectName: "resetConfirmation"
                    VxSelectionWindow {
                        currentTitle: qsTr("Reset All Shortcuts")
                        currentText: qsTr("To reset your keyboard shortcuts, click on the 'Reset' button below. Once confirmed, the app will immediately restore the default settings.")
                        confirmText: qsTr("Reset")
                        onConfirmed: {
                            if (!root.shortcuts)
                                return
                            root.shortcuts.modifyShortcuts = false
                            root.shortcuts.resetToDefaultSetting()
                        }
                    }
                }

                // While capturing, a click anywhere on the page ends it. It holds the keyboard
                // meanwhile: Escape then ends only the capture, never the page around it. The
                // window's key listener sees a key before the page does, so the key that ended the
                // capture (Escape, the last key of a combination) may still be on its way here:
                // the keyboard is held until that key is released, else it would reach the page.
                // A window that took the keyboard meanwhile (the warning about a taken
                // combination) gets that key instead, and the keyboard goes back at once: kept
                // here, it would come back to a catcher no longer shown, which takes every key.
                MouseArea {
                    id: captureCatcher
                    objectName: "captureCatcher"
                    anchors.fill: parent
                    readonly property bool capturing: root.shortcuts !== null && root.shortcuts.modifyShortcuts
                    /** The capture has ended; the keyboard stays here until the key that ended it is released. */
                    property bool holdingKeys: false
                    property Item returnFocusTo: null
                    visible: capturing || holdingKeys
                    // While only holding the keyboard, clicks reach the page.
                    acceptedButtons: capturing ? Qt.LeftButton : Qt.NoButton
                    onCapturingChanged: {
                        if (capturing) {
                            holdingKeys = false
                            if (!returnFocusTo)
                                returnFocusTo = page.Window.activeFocusItem
                            forceActiveFocus()
                        } else if (activeFocus) {
                            holdingKeys = true
                            heldKeysTimer.restart()
                        } else if (focus) {
                            giveBackKeys()
                        }
                    }
                    onActiveFocusChanged: if (!activeFocus && holdingKeys) giveBackKeys()
                    function giveBackKeys() {
                        holdingKeys = false
                        heldKeysTimer.stop()
                        if (focus) {
                            focus = false // else the page's focus scope hands it straight back
                            const target = returnFocusTo || page
                            target.forceActiveFocus()
                        }
                        returnFocusTo = null
                    }
                    // A capture ended by a click has no key on its way.
                    onClicked: {
                        root.shortcuts.modifyShortcuts = false
                        giveBackKeys()
                    }
                    Keys.onShortcutOverride: (event) => event.accepted = event.key === Qt.Key_Escape
                    Keys.onEscapePressed: if (root.shortcuts) root.shortcuts.modifyShortcuts = false
                    // The keys go to capture (the platform's key listener), not to the page's controls.
                    Keys.onPressed: (event) => event.accepted = true
                    Keys.onReleased: (event) => {
                        event.accepted = true
                        if (holdingKeys && !event.isAutoRepeat)
                            giveBackKeys()
                    }
                    // A key released elsewhere (the window lost the keyboard) ends the hold all the same.
                    VxClockTimer {
                        id: heldKeysTimer
                        interval: 1500
                        onTriggered: captureCatcher.giveBackKeys()
                    }
                }
            }
        }
    }

    /** One action: its text, its key caps (click to capture) and its on/off box. */
    component ActionCell: Item {
        id: cell
        property int title
        property int item
        property string itemName
        // Named as the platform the host runs as names its keys; asked again when that changes.
        readonly property var labels: root.shortcuts ? (VxContext.platformOs,
                                                         root.shortcuts.displayKeyList(root.showName(title, item)))
                                                     : []

        objectName: "action_" + item
        width: 315
        height: Math.max(29, actionText.height + 4)

        readonly property bool capturing: root.shortcuts !== null && (root.revision, root.shortcuts.modifyShortcuts)
                                          && root.shortcuts.checkModifyShortcuts(title, item)
        onCapturingChanged: {
            if (capturing)
                root.capturingKeyButton = keyButton
            else if (root.capturingKeyButton === keyButton)
                root.capturingKeyButton = null
        }

        // Wraps rather than cuts a long name short.
        VxText {
            id: actionText
            objectName: "actionText"
            width: 161
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignRight
            wrapMode: Text.Wrap
            maximumLineCount: 3
            text: cell.itemName
        }
        Rectangle {
            id: keyButton
            objectName: "keyButton"
            x: actionText.width + 8
            anchors.verticalCenter: parent.verticalCenter
            width: 124
            height: 24
            radius: 8
            enabled: root.active && enabledBox.checked
            activeFocusOnTab: enabled
            Keys.onSpacePressed: root.setShortcuts(cell.title, cell.item, true)
            Keys.onReturnPressed: root.setShortcuts(cell.title, cell.item, true)
            Keys.onEnterPressed: root.setShortcuts(cell.title, cell.item, true)
            color: keyArea.containsMouse && enabled ? VxStyle.controlPalette.bgHover : VxStyle.controlPalette.bgTertiary

            Row {
                objectName: "keyCaps"
                anchors.centerIn: parent
                spacing: 4
                opacity: keyButton.enabled ? 1 : 0.4
                Repeater {
                    model: cell.labels
                    delegate: Rectangle {
                        required property string modelData
                        readonly property bool isWarning: modelData === root.textDuplicated
                        objectName: isWarning ? "warningCap" : "keyCap"
                        visible: modelData !== ""
                        width: capText.implicitWidth + 6
                        height: capText.implicitHeight + 4
                        radius: 4
                        color: "transparent"
                        border.width: isWarning ? 0 : 1
                        border.color: VxStyle.controlPalette.border
                        Text {
                            id: capText
                            anchors.centerIn: parent
                            font.pixelSize: 9
                            text: parent.modelData
                            color: parent.isWarning ? VxStyle.controlPalette.textWarning
                                                    : VxStyle.controlPalette.textDefault
                        }
                    }
                }
            }
            VxFocusFrame {}
            MouseArea {
                id: keyArea
                anchors.fill: parent
                hoverEnabled: true
                onClicked: root.setShortcuts(cell.title, cell.item, true)
            }
        }
        VxCheckBox {
            id: enabledBox
            objectName: "enabledBox"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            enabled: root.active
            checked: root.shortcuts !== null && (root.revision, root.shortcuts.isShortcutEnabled(cell.title, cell.item))
            onToggled: {
                if (root.shortcuts)
                    root.shortcuts.setShortcutEnabled(cell.title, cell.item, checked)
            }
        }
    }
}
