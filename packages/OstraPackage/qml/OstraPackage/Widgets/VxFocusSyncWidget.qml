import QtQuick
import QtQuick.Layouts
import Vistrel
import Vistrel.Controls
import Vistrel.Settings
import Vistrel.Style
import Vistrel.Widgets

// The Mirovel tile: switches focus sync on and off and, on its page, lists the system's Focus
// modes with a tick at the current one, asks for access while Focus may not be read, and links
// to the settings section where the actions per mode are kept.
//
// The module is optional: while the monitor model has none, it reads as null and the tile as
// not supported.
VxBasicWidget {
    id: root

    readonly property var focusSync: monitor?.focusSync ?? null
    readonly property var focusMode: focusSync?.focusMode ?? null

    function packageImage(name) {
        return VxContext.resolvedResourceUrl("qrc:/images/packages/" + name, root, VxStyle.colorScheme)
    }
    function setActive(state) {
        if (root.focusSync)
            root.focusSync.state = state
    }
    function openSettings() {
        VxSettings.openSection(VxSettings.PageAdvanced, PageAdvanced.SectionFocus)
    }

    text: qsTr("Mirovel")
    functionSupported: focusSync !== null && focusMode !== null
    active: functionSupported && focusSync.state === true
    deactivateOnRemoved: true
    widgetImage: VxImageSource {
        normal: root.packageImage("btn_Mirovel.svg")
        checked: root.packageImage("btn_Mirovel_active.svg")
    }

    bindings: [
        // Mirovel follows Focus while the window is hidden too, so its poll stays on while it is on.
        Binding {
            target: root.focusSync
            when: root.focusSync !== null
            property: "syncEnable"
            value: root.mainWindowVisible || root.focusSync.state === true
        }
    ]

    page: Component {
        VxPage {
            leftPadding: 16
            rightPadding: 16
            topPadding: 10
            bottomPadding: 18

            ColumnLayout {
                width: 270
                spacing: 12

                PageTitle {
                    id: pageTitle
                    objectName: "focusSyncTitle"
                    Layout.fillWidth: true
                    text: qsTr("Mirovel")
                    showSwitch: true
                    checked: root.active
                    onToggled: (checked) => root.setActive(checked)

                    // Step 1 steps aside for step 2 (hints show one at a time); step 2 acknowledges both.
                    VxToolTipHint {
                        id: stepOneHint
                        objectName: "focusSyncStepOne"
                        property bool done: false
                        parent: pageTitle.switchItem
                        // Below the switch: beside it, the bubble would lie over the title.
                        placement: VxToolTip.Bottom
                        type: VxTooltipManager.TryitFocusSync
                        text: qsTr("Step 1. \nSwitch it ON")
                        condition: !done
                        getIt: function() { done = true }
                    }
                }
                VxSeparator { Layout.fillWidth: true }
                Loader {
                    objectName: "focusModeLoader"
                    Layout.fillWidth: true
                    sourceComponent: root.focusMode !== null && root.focusMode.granted ? modeView : grantView
                }
                VxSeparator { Layout.fillWidth: true }
                // The link opens a section of the settings, never the browser.
                VxLinkText {
                    objectName: "focusSyncSettingsLink"
                    label: qsTr("Mirovel Setting")
                    onLinkActivated: root.openSettings()

                    // Below the link, clear of the page title above.
                    VxToolTipHint {
                        objectName: "focusSyncHint"
                        placement: VxToolTip.Bottom
                        type: VxTooltipManager.FocusSync
                        imageSource: root.packageImage("tip_img_focus.svg")
                        // Only a Mac's Focus is named after the Mac.
                        text: VxContext.platformOs === "osx" ? qsTr("Set up custom settings linked to your Mac Focus.")
                                                             : qsTr("Set up custom settings linked to your system's Focus mode.")
                        getIt: function() { VxContext.tooltipManager.setTooltipShown(VxTooltipManager.FocusSync, false) }
                    }
                    VxToolTipHint {
                        objectName: "focusSyncStepTwo"
                        placement: VxToolTip.Bottom
                        type: VxTooltipManager.TryitFocusSync
                        text: qsTr("Step 2.\nGo to Settings")
                        condition: stepOneHint.done
                    }
                }
            }

            Component {
                id: grantView
                ColumnLayout {
                    objectName: "focusGrantView"
                    spacing: 8
                    VxText {
                        Layout.fillWidth: true
                        wrapMode: Text.WordWrap
                        text: qsTr("Please grant Vistrel 2 to access your Focus. Then your Focus will appear here.")
                    }
                    VxTextButton {
                        objectName: "focusGrantButton"
                        Layout.alignment: Qt.AlignRight
                        text: qsTr("Grant access")
                        onClicked: if (root.focusMode) root.focusMode.grant()
                    }
                }
            }
            Component {
                id: modeView
                ListView {
                    objectName: "focusModeList"
                    interactive: false
                    spacing: 8
                    implicitHeight: contentHeight
                    model: root.focusMode?.modeList ?? []
                    delegate: VxRadioDelegate {
                        required property var modelData
                        objectName: "focusModeRow"
                        width: ListView.view.width
                        height: 20
                        tickStyle: true
                        checkable: false
                        // Mode names come from the system: never read as markup.
                        text: modelData.name
                        checked: root.focusMode !== null && modelData.id === root.focusMode.currentMode
                    }
                }
            }
        }
    }
}
