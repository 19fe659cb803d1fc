import QtQuick
import Vistrel.Controls
import Vistrel.Settings

// The infrared channel: the monitor answers only a controller set to the same channel. Each
// channel is a function with a single option, which the settings page applies by itself.
VxSettingControllerInnerPage {
    id: root

    title: translator ? translator.tolvaneKey("Channel") : "Channel"
    categoryDescriptor: qsTr("IR Channel Setting")
    controllerKey: VxTolvane.Channel
    imageSource: controllerPage ? controllerPage.channelPictureUrl(currentCategory) : ""

    footerComponent: VxText {
        width: 483
        wrapMode: Text.WordWrap
        font.pixelSize: 13
        color: root.controlPalette.textSecondary
        text: qsTr("Set the channel to match the Tolvane for control. This helps reduce interference when multiple monitors are connected.")
    }
}
