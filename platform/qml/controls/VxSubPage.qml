import QtQuick
import QtQuick.Controls.Basic
import Vistrel.Style

// A secondary panel that the host shows beside a widget's page; its height follows its content.
Pane {
    id: root

    signal closePageRequested()
    function closePage() { closePageRequested() }

    padding: 16

    background: Rectangle {
        radius: VxStyle.pageRadius
        color: VxStyle.controlPalette.bgSecondary
        border.width: 1
        border.color: VxStyle.controlPalette.border
    }
}
