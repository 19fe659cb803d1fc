import QtQuick
import QtQuick.Layouts
import Vistrel
import Vistrel.BrightnessSync
import Vistrel.Controls
import Vistrel.Style
import Vistrel.Widgets

// A one-row tile in an external monitor's window that sets the brightness of the computer's
// built-in display, with the brightness-sync link beside it.
//
// The built-in display's monitor model may come from another package, so its brightness
// module is reached through the generic module type only; without a built-in display the tile
// is not offered and the slider shows 0.
VxWidget {
    id: root

    /** The first built-in display among the connected monitors, or null. */
    readonly property var builtInMonitor: VxContext.monitorList.find(m => m && m.isModelBuiltIn === true) ?? null
    /** The built-in display's brightness module (any package's), or null. */
    readonly property QtObject brightness: builtInMonitor?.brightness ?? null
    readonly property bool isModelSupported: monitor ? monitor.isModelSupported === true : false
    readonly property bool isBrightnessSyncEnable: brightness !== null && brightness.brightnessSyncEnable === true
                                                   && VxBrightnessSyncManager.synchronizableMonitorList.length >= 2

    function packageImage(name) {
        return VxContext.resolvedResourceUrl("qrc:/images/packages/" + name, root, VxStyle.colorScheme)
    }
    /** The slider icon for a brightness value: high from 70, middle above 20, low otherwise. */
    function brightnessIconSource(value, enabled) {
        const level = value >= 70 ? "h" : value > 20 ? "m" : "l"
        return packageImage("slider_ico_bri_" + level + (enabled ? "" : "-dis") + ".svg")
    }
    function writeBrightness(value) {
        if (brightness)
            brightness.displayBrightness = Math.round(value)
    }
    function reportBrightnessAdjusted(newValue) {
        if (brightness)
            brightness.fireCustomEvent(VxDataCollection.ACT_BRIGHTNESS, "", VxDataCollection.SOURCE_USER, [newValue])
    }

    targetWidth: 308
    targetHeight: 48
    widgetHidable: false
    text: qsTr("Built-in brightness")
    functionSupported: isModelSupported && builtInMonitor !== null
    mainPageTooltips: functionSupported ? [VxTooltipManager.BuiltInBrightness] : []

    bindings: [
        Binding {
            target: root.brightness
            when: root.brightness !== null
            property: "syncEnable"
            value: root.isCurrentModel && root.mainWindowVisible
        }
    ]

    Row {
        id: row
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.right: parent.right
        anchors.rightMargin: 28
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        VxFitText {
            objectName: "builtInLabel"
            anchors.verticalCenter: parent.verticalCenter
            width: 72
            height: 28
            typography: VxText.Body2Regular
            // A user-given name is shown as it is, never as markup.
            textFormat: Text.PlainText
            text: root.functionSupported ? root.builtInMonitor.nickName : qsTr("Brightness")
        }
        VxSlider {
            id: slider
            objectName: "builtInSlider"
            anchors.verticalCenter: parent.verticalCenter
            width: 192
            height: 20
            from: 0
            to: 100
            stepSize: 1
            snapMode: VxSlider.SnapAlways
            value: root.brightness ? root.brightness.displayBrightness : 0
            iconSource: root.brightnessIconSource(value, enabled)
            enabled: root.brightness !== null
            onMoved: root.writeBrightness(value)
            onDataCollectionRequested: (newValue) => root.reportBrightnessAdjusted(newValue)
        }
        VxImageButton {
            objectName: "builtInSyncLink"
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 20
            visible: root.isBrightnessSyncEnable
            checkable: false
            checked: VxBrightnessSyncManager.brightnessSync.state
            imageSource: VxImageSource {
                normal: root.packageImage("ico_link.svg")
                checked: root.packageImage("ico_linked.svg")
            }
            onClicked: VxBrightnessSyncManager.toggle(true)

            VxToolTipHint {
                objectName: "builtInSyncHint"
                placement: VxToolTip.Right
                type: VxTooltipManager.BuiltInBrightness
                condition: root.isBrightnessSyncEnable
                textFormat: Text.RichText
                // The button's picture in the bubble's own text colour and proportions: its
                // accent blue would vanish on the bubble's.
                text: "<p>" + qsTr("Click") + " <img src=\"" + root.packageImage("ico_linked_hint.svg")
                      + "\" width=\"12\" height=\"15\"> " + qsTr("to sync brightness across all connected displays.") + "</p>"
            }
        }
    }
}
