import QtQuick
import Vistrel
import Vistrel.Controls
import Vistrel.Settings
import Vistrel.Style

// The dial: what turning and pressing it adjusts. A function has a single option, which the
// settings page applies by itself.
VxSettingControllerInnerPage {
    id: root

    function picture(name) { return controllerPage ? controllerPage.pictureUrl(name) : "" }
    function icon(name) {
        return VxContext.resolvedResourceUrl("qrc:/images/packages/" + name, root, VxStyle.colorScheme)
    }

    title: translator ? translator.tolvaneKey("Dial") : "Dial"
    categoryDescriptor: qsTr("Function")
    controllerKey: VxTolvane.Dial
    imageSource: picture("tvk_gen3_front_o")
    imageSourceHighlighted: picture("tvk_gen3_front_o_active")

    footerComponent: Column {
        width: 483
        spacing: 8
        VxText {
            width: parent.width
            wrapMode: Text.WordWrap
            color: root.controlPalette.textSecondary
            text: qsTr("Adjust brightness, contrast, and volume using the Dial button.")
        }
        Row {
            spacing: 8
            Image {
                objectName: "rotateIcon"
                width: 32
                height: 32
                sourceSize: Qt.size(32, 32)
                source: root.icon("icon_tvk_dial_rotate.svg")
            }
            VxText { anchors.verticalCenter: parent.verticalCenter; text: qsTr("Rotate to adjust") }
        }
        Row {
            spacing: 8
            Image {
                objectName: "pressIcon"
                width: 32
                height: 32
                sourceSize: Qt.size(32, 32)
                source: root.icon("icon_tvk_dial_press.svg")
            }
            VxText { anchors.verticalCenter: parent.verticalCenter; text: qsTr("Press to confirm") }
        }
    }
}
