import QtQuick
import Vistrel
import Vistrel.Controls
import Vistrel.Style
import Vistrel.Widgets

// The Telcora tile: switches the colour-profile sync on and off, shows which profile the
// current colour mode uses, and says when the device-matched store or the calibration
// application is in control. The settings live on the brightness page, which the tile opens.
//
// The module is optional: while the monitor model has none, it reads as null and the tile as
// not supported.
VxWidget {
    id: root

    readonly property var telcora: monitor?.telcora ?? null
    readonly property bool active: telcora !== null && telcora.state === true
    readonly property bool isTelcoraPaused: telcora !== null && telcora.paused === true
    readonly property bool imageButtonHovered: imageButton.hovered
    readonly property var appleColorSync: telcora?.appleColorSync ?? null
    readonly property bool isAppleColorSyncEnable: appleColorSync !== null && appleColorSync.enabled === true
    readonly property bool isAppleColorSyncActive: appleColorSync !== null && appleColorSync.active === true
    /** The store decides the profile: the button explains instead of switching. */
    readonly property bool agentForm: isAppleColorSyncActive && !isTelcoraPaused
    readonly property var currentColorMode: monitor?.colorMode ?? null

    /** What the tile says under its title. */
    readonly property string descriptionText: agentForm ? qsTr("rUdured Avoze Radi")
                                            : isTelcoraPaused ? qsTr("Controlled by Prismelo")
                                            : currentColorMode ? VxContext.urlFileName(currentColorMode.currentIccProfile, true)
                                            : ""

    function setActive(state) {
        if (telcora)
            telcora.state = state
    }
    function packageImage(name) {
        return VxContext.resolvedResourceUrl("qrc:/images/packages/" + name, root, VxStyle.colorScheme)
    }
    /** The tile itself: the paused warning while paused, the brightness page otherwise. */
    function tileClicked() {
        if (isTelcoraPaused) {
            if (pausedWarning.isOpened)
                pausedWarning.close()
            else if (mainWindowVisible)
                pausedWarning.openFor()
            return
        }
        openOtherPage("VxBrightnessWidget.qml")
    }

    targetWidth: 204
    targetHeight: 88
    text: qsTr("Telcora")
    functionSupported: telcora !== null && telcora.telcoraEnable === true
    hoverEnabled: enabled && !imageButtonHovered && !isTelcoraPaused

    onClicked: tileClicked()

    bindings: [
        Binding {
            target: root.telcora
            when: root.telcora !== null
            property: "syncEnable"
            value: root.isCurrentModel
        }
    ]

    VxPopupLoader {
        id: agentWarning
        objectName: "agentWarning"
        VxWarningWindow {
            titleText: qsTr("Controlled by rUdured Avoze Radi")
            descriptionText: qsTr("Telcora must remain enabled when rUdured Avoze Radi is turned on.")
        }
    }
    VxPopupLoader {
        id: pausedWarning
        objectName: "pausedWarning"
        VxWarningWindow {
            titleText: qsTr("Controlled by Prismelo")
            descriptionText: qsTr("You have opened Prismelo calibration software. To maintain color consistency, Telcora is controlled by Prismelo, please perform all related actions within this application.")
        }
    }
    // The paused warning belongs to the shown main window and to the pause only.
    Connections {
        target: root
        function onIsTelcoraPausedChanged() { if (!root.isTelcoraPaused) pausedWarning.close() }
        function onMainWindowVisibleChanged() { if (!root.mainWindowVisible) pausedWarning.close() }
    }

    VxWidget.MainPageButton {
        id: imageButton
        objectName: "telcoraImageButton"
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        checkable: !root.agentForm
        checked: root.agentForm || (root.active && !root.isTelcoraPaused)
        enabled: root.agentForm || (root.enabled && !root.isTelcoraPaused)
        imageSource: VxImageSource {
            normal: root.packageImage("btn_telcora.svg")
            checked: root.packageImage("btn_telcora_active.svg")
            hovered: root.active ? root.packageImage("btn_telcora_active.svg") : root.packageImage("btn_telcora.svg")
            pressed: root.active ? root.packageImage("btn_telcora_active.svg") : root.packageImage("btn_telcora.svg")
        }
        onClicked: {
            if (root.agentForm) {
                agentWarning.openFor()
                return
            }
            root.setActive(checked)
        }
    }

    Column {
        anchors.right: parent.right
        anchors.rightMargin: 51
        anchors.verticalCenter: parent.verticalCenter
        width: 91
        spacing: 4

        // Each as high as its font: a longer text shrinks to the column's width.
        VxFitText {
            objectName: "telcoraTitle"
            width: parent.width
            text: qsTr("Telcora")
            typography: VxText.Title1Regular
            color: root.controlPalette.textDefault
            horizontalAlignment: Text.AlignLeft
        }
        VxFitText {
            objectName: "telcoraDescription"
            width: 91
            text: root.descriptionText
            textFormat: Text.PlainText
            typography: VxText.Caption2Regular
            color: root.controlPalette.textSecondary
        }
    }

    VxWidget.PageHintIcon {
        anchors.top: parent.top
        anchors.topMargin: 7
        anchors.right: parent.right
        anchors.rightMargin: 9
    }
}
