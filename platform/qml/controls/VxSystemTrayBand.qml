import QtQuick
import Vistrel

// An entry in the system's menu bar (macOS): an icon with a short text. The
// host shows it while `visible`; `triggered` fires when the user clicks it.
// Every band makes itself known to VxContext.trayBands, where the host finds it.
QtObject {
    id: band

    property url iconSource
    property size iconSize: Qt.size(16, 16)
    property string text
    property bool visible: true

    signal triggered()

    Component.onCompleted: VxContext.addTrayBand(band)
    Component.onDestruction: VxContext.removeTrayBand(band)
}
