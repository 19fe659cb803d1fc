import QtQuick
import QtQuick.Layouts
import Vistrel
import Vistrel.BrightnessSync
import Vistrel.Controls
import Vistrel.Style
import Vistrel.Widgets

// The ambient-light tile and page: the switch, what the sensor adjusts, the light meter and
// the sensor's sensitivity. On a colour mode that does not allow the sensor, or while
// brightness sync follows another monitor's sensor, a click explains why instead of toggling.
//
// The module is optional: while the monitor model has none, it reads as null and the tile as
// not supported.
VxAdvancedWidget {
    id: root

    readonly property var lumetraPlus: monitor?.lumetraPlus ?? null
    readonly property var currentColorMode: monitor?.colorMode ?? null
    readonly property string displayName: lumetraPlus !== null && lumetraPlus.displayNameType === VxLumetraPlus.NameDastrel
                                          ? qsTr("Dastrel") : qsTr("Lumetra+ Gen2")
    readonly property bool colorModeLumetraEnable: currentColorMode !== null
                                                   && currentColorMode.lumetraEnable === VxVCPNode.FunctionOn
    /** Brightness sync follows the sensor of a monitor other than this one. */
    readonly property bool otherSensorInUse: {
        const source = VxBrightnessSyncManager.currentSensorSource
        return source !== null && source !== undefined && source !== root.monitor
    }
    readonly property bool blockedByOtherSensor: VxBrightnessSyncManager.brightnessSync.active && otherSensorInUse

    function packageImage(name) {
        return VxContext.resolvedResourceUrl("qrc:/images/packages/" + name, root, VxStyle.colorScheme)
    }
    function sharedImage(name) {
        return VxContext.resolvedResourceUrl("qrc:/images/shared/" + name, root, VxStyle.colorScheme)
    }
    function setActive(state) {
        if (lumetraPlus)
            lumetraPlus.state = state
    }

    text: displayName
    functionSupported: lumetraPlus !== null && lumetraPlus.sensorEnable === true
    active: functionSupported && colorModeLumetraEnable && lumetraPlus.state === true
    widgetImage: VxImageSource {
        normal: root.packageImage("btn_dtl.svg")
        checked: root.packageImage("btn_dtl_active.svg")
        disabled: root.hovered ? root.widgetImage.hovered : root.widgetImage.normal
    }
    popupWindow: functionSupported && (!colorModeLumetraEnable || blockedByOtherSensor) ? warningComponent : null
    page: functionSupported ? pageComponent : null

    bindings: [
        Binding {
            target: root.lumetraPlus
            when: root.lumetraPlus !== null
            property: "syncEnable"
            value: root.isCurrentModel && root.mainWindowVisible
        }
    ]

    Component {
        id: warningComponent
        VxWarningWindow {
            widgetText: root.text
            descriptionText: root.colorModeLumetraEnable
                             ? qsTr("Brightness sync follows the sensor of another monitor. Please choose this monitor's sensor to enable this function.")
                             : qsTr("%1 is not supported in this Mode. Please check your system settings to enable this function.").arg(root.text)
        }
    }

    Component {
        id: pageComponent
        VxPage {
            id: page
            leftPadding: 16
            rightPadding: 16
            topPadding: 18
            bottomPadding: 18

            /** The help window while it is open. */
            property var hintWindow: null

            /** Opens the description of the function beside `opener`, or closes it. */
            function toggleHint(opener) {
                if (hintWindow) {
                    hintWindow.closeWindow()
                    hintWindow.destroy()
                    hintWindow = null
                    return
                }
                hintWindow = hintComponent.createObject(page, { opener: opener })
                if (!hintWindow)
                    return
                hintWindow.openFor()
            }

            Component.onCompleted: if (root.lumetraPlus) root.lumetraPlus.takePropertySnapshot()
            Component.onDestruction: {
                if (hintWindow)
                    hintWindow.destroy()
                if (root.lumetraPlus)
                    root.lumetraPlus.fireUpdateSettingEvent(VxDataCollection.SOURCE_USER)
            }

            Component {
                id: hintComponent
                VxHintWindow {
                    autoPositioning: false
                    titleText: qsTr("About %1").arg(root.displayName)
                    descriptionText: qsTr("To meet individual preferences, %1 allows manual control of screen brightness. It learns and records your last adjustment, applying it to optimize its automatic brightness adjustment curve to better match your preferences.").arg(root.displayName)
                }
            }

            ColumnLayout {
                width: 270
                spacing: 12

                RowLayout {
                    Layout.fillWidth: true
                    PageTitle {
                        Layout.fillWidth: true
                        text: root.displayName
                    }
                    VxSwitch {
                        objectName: "lumetraSwitch"
                        checked: root.active
                        onToggled: root.requestActive(checked)
                    }
                }
                VxSeparator { Layout.fillWidth: true }

                ColumnLayout {
                    objectName: "lumetraControls"
                    Layout.fillWidth: true
                    spacing: 12
                    enabled: root.active
                    opacity: root.active ? 1 : 0.3

                    VxText { text: qsTr("Parameter") }
                    VxRadioDelegate {
                        objectName: "modeLumetraPlusRadio"
                        Layout.fillWidth: true
                        text: qsTr("Brightness + Color Temperature")
                        checked: root.lumetraPlus !== null && root.lumetraPlus.mode === VxLumetraPlus.ModeLumetraPlus
                        onToggled: if (checked && root.lumetraPlus) root.lumetraPlus.mode = VxLumetraPlus.ModeLumetraPlus
                    }
                    VxRadioDelegate {
                        objectName: "modeLumetraRadio"
                        Layout.fillWidth: true
                        text: qsTr("Brightness")
                        checked: root.lumetraPlus !== null && root.lumetraPlus.mode === VxLumetraPlus.ModeLumetra
                        onToggled: if (checked && root.lumetraPlus) root.lumetraPlus.mode = VxLumetraPlus.ModeLumetra
                    }

                    RowLayout {
                        objectName: "lightMeterRow"
                        Layout.fillWidth: true
                        visible: root.lumetraPlus !== null && root.lumetraPlus.lightMeterEnable === true
                        VxText {
                            Layout.fillWidth: true
                            text: qsTr("Light Meter")
                        }
                        VxSwitch {
                            objectName: "lightMeterSwitch"
                            opacity: enabled ? 1 : 0.5
                            checked: root.lumetraPlus !== null && root.lumetraPlus.lightMeterState === true
                            onToggled: {
                                if (root.lumetraPlus)
                                    root.lumetraPlus.lightMeterState = checked
                            }
                        }
                    }

                    VxText { text: qsTr("Sensor Sensitivity") }
                    RowLayout {
                        Layout.fillWidth: true
                        VxSlider {
                            id: sensitivitySlider
                            objectName: "sensitivitySlider"
                            Layout.preferredWidth: 240
                            Layout.preferredHeight: 24
                            sliderStyle: VxSlider.SliderStyleThin
                            from: root.lumetraPlus ? root.lumetraPlus.minSensitivity : 0
                            to: root.lumetraPlus ? root.lumetraPlus.maxSensitivity : 0
                            stepSize: 1
                            filledColor: root.themePalette.seriesPrimary
                            value: root.active ? root.lumetraPlus.sensitivity : 0
                            onMoved: if (root.lumetraPlus) root.lumetraPlus.sensitivity = Math.round(value)
                        }
                        VxText {
                            objectName: "sensitivityText"
                            text: root.active ? String(root.lumetraPlus.sensitivity) : "-"
                        }
                    }
                }

                VxImageButton {
                    id: helpButton
                    objectName: "helpButton"
                    width: 20
                    height: 20
                    imageSource: VxImageSource {
                        normal: root.sharedImage("ico_help_defaul.svg")
                        hovered: root.sharedImage("ico_help_hover.svg")
                    }
                    onClicked: page.toggleHint(helpButton)
                }
            }
        }
    }
}
