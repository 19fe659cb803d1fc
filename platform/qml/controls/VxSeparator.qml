import QtQuick
import Vistrel.Style

// A thin line between rows or sections.
Rectangle {
    property bool vertical: false

    implicitWidth: vertical ? 1 : 100
    implicitHeight: vertical ? 100 : 1
    color: VxStyle.controlPalette.separator
}
