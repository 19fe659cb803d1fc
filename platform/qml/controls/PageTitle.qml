import QtQuick
import Vistrel.Style

// The title row of a page: the title and, when `showSwitch`, the feature's
// switch at the right. Extra items given as children sit left of the switch.
Item {
    id: root

    property alias text: label.text
    property int typography: VxText.Title1Emphasized
    property bool showSwitch: false
    property bool checked: false
    property bool switchEnabled: true
    property VxThemePalette themePalette: VxStyle.mainThemePalette
    readonly property Item switchItem: featureSwitch
    default property alias extras: extraRow.data

    /** The user flipped the switch to `checked`. */
    signal toggled(bool checked)

    implicitWidth: 270
    // A title longer than its room wraps (translations, "Color Mode / Brightness") instead of
    // losing its end.
    implicitHeight: Math.max(20, label.implicitHeight)

    VxFitText {
        id: label
        anchors.left: parent.left
        anchors.right: extraRow.left
        anchors.verticalCenter: parent.verticalCenter
        typography: root.typography
    }
    Row {
        id: extraRow
        anchors.right: featureSwitch.visible ? featureSwitch.left : parent.right
        anchors.rightMargin: featureSwitch.visible ? 8 : 0
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
    }
    VxSwitch {
        id: featureSwitch
        visible: root.showSwitch
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        height: 20
        checked: root.checked
        enabled: root.switchEnabled
        themePalette: root.themePalette
        onToggled: root.toggled(checked)
    }
    // Follow the owner's state again after a user click, so a refused change springs back.
    Binding { target: featureSwitch; property: "checked"; value: root.checked }
}
