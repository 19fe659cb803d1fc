import QtQuick
import Vistrel.Style

// The rounded block that holds a settings section's content in a column.
Rectangle {
    id: root

    default property alias content: column.data
    property alias spacing: column.spacing
    property real padding: 12

    implicitWidth: column.implicitWidth + 2 * padding
    implicitHeight: column.implicitHeight + 2 * padding
    width: parent ? parent.width : implicitWidth
    radius: VxStyle.tileRadius
    color: VxStyle.controlPalette.bgSecondary
    border.width: 1
    border.color: VxStyle.controlPalette.border

    Column {
        id: column
        x: root.padding
        y: root.padding
        width: root.width - 2 * root.padding
        spacing: 8
    }
}
