import QtQuick
import QtQuick.Layouts
import Vistrel
import Vistrel.Controls
import Vistrel.Style
import Vistrel.Widgets

// The colour-weakness tile and page: one slider from a red filter (left) through none (middle)
// to a green filter (right). On a colour mode that does not allow the filter a click explains
// why instead of opening the page.
//
// The module is optional: while the monitor model has none, it reads as null and the tile as
// not supported.
VxAdvancedWidget {
    id: root

    readonly property var colorWeakness: monitor?.colorWeakness ?? null
    readonly property var currentColorMode: monitor?.colorMode ?? null
    readonly property bool colorModeColorWeaknessEnable: currentColorMode !== null
                                                         && currentColorMode.colorWeaknessEnable === VxVCPNode.FunctionOn
    readonly property bool imageButtonOpenPage: true
    readonly property int filterMode: colorWeakness ? colorWeakness.mode : VxColorWeakness.NoFilter
    readonly property int weakness: colorWeakness ? colorWeakness.weakness : 0
    /** The slider's position: the red filter's strength to the left of 0, the green one's to the right. */
    readonly property int sliderValue: filterMode === VxColorWeakness.RedFilter ? -weakness : weakness

    function packageImage(name) {
        return VxContext.resolvedResourceUrl("qrc:/images/packages/" + name, root, VxStyle.colorScheme)
    }
    /** Turns a slider position into the filter and its strength. */
    function applySliderValue(value) {
        if (!colorWeakness)
            return
        const v = Math.round(Number(value))
        if (isNaN(v)) {
            console.warn("[VxColorWeaknessWidget] the slider gave no number; the filter stays as it is")
            return
        }
        colorWeakness.mode = v > 0 ? VxColorWeakness.GreenFilter : v < 0 ? VxColorWeakness.RedFilter : VxColorWeakness.NoFilter
        colorWeakness.weakness = Math.abs(v)
    }
    function setActive(state) {
        openPage()
    }

    text: qsTr("Color Weakness")
    functionSupported: colorWeakness !== null && colorWeakness.colorWeaknessEnable === true
    active: functionSupported && weakness !== 0
    widgetImage: VxImageSource {
        normal: root.packageImage("btn_ColorWeakness.svg")
        checked: root.packageImage("btn_ColorWeakness_active.svg")
        disabled: root.hovered ? root.widgetImage.hovered : root.widgetImage.normal
    }
    popupWindow: functionSupported && !colorModeColorWeaknessEnable ? warningComponent : null
    page: functionSupported && !popupWindow ? pageComponent : null

    bindings: [
        Binding {
            target: root.colorWeakness
            when: root.colorWeakness !== null
            property: "syncEnable"
            value: root.isCurrentModel && root.mainWindowVisible
        }
    ]

    Component {
        id: warningComponent
        VxWarningWindow {
            widgetText: root.text
            descriptionText: qsTr("%1 is not supported in this Mode. Please check your system settings to enable this function.").arg(root.text)
        }
    }

    Component {
        id: pageComponent
        VxPage {
            leftPadding: 16
            rightPadding: 16
            topPadding: 18
            bottomPadding: 18

            Component.onCompleted: if (root.colorWeakness) root.colorWeakness.takePropertySnapshot()
            Component.onDestruction: if (root.colorWeakness) root.colorWeakness.fireUpdateSettingEvent(VxDataCollection.SOURCE_USER)

            ColumnLayout {
                width: 302
                spacing: 12

                PageTitle {
                    Layout.fillWidth: true
                    text: qsTr("Color Weakness")
                }
                RowLayout {
                    Layout.fillWidth: true
                    VxText {
                        objectName: "redText"
                        Layout.fillWidth: true
                        text: qsTr("Red: %1").arg(root.filterMode === VxColorWeakness.RedFilter ? root.weakness : 0)
                    }
                    VxText {
                        objectName: "greenText"
                        text: qsTr("Green: %1").arg(root.filterMode === VxColorWeakness.GreenFilter ? root.weakness : 0)
                    }
                }
                VxSlider {
                    id: weaknessSlider
                    objectName: "weaknessSlider"
                    Layout.fillWidth: true
                    sliderStyle: VxSlider.SliderStyleThin
                    from: -10
                    to: 10
                    stepSize: 1
                    value: root.sliderValue
                    filledColor: "transparent"
                    onMoved: {
                        root.applySliderValue(value)
                    }

                    // Red on the left half, green on the right, a line at "no filter": over the
                    // slider's own track (the control keeps its background at z -1), under its handle.
                    Rectangle {
                        z: -0.5
                        x: weaknessSlider.leftPadding
                        y: (weaknessSlider.height - height) / 2
                        width: weaknessSlider.availableWidth
                        height: 4
                        radius: 2
                        clip: true
                        Row {
                            anchors.fill: parent
                            Rectangle { width: parent.width / 2; height: parent.height; color: root.controlPalette.valueRed }
                            Rectangle { width: parent.width / 2; height: parent.height; color: root.controlPalette.valueGreen }
                        }
                        Rectangle {
                            x: (parent.width - width) / 2
                            width: 2
                            height: parent.height
                            color: root.controlPalette.foregroundQuaternary
                        }
                    }
                }
            }
        }
    }
}
