import QtQuick

// An entry in the system's menu bar (macOS): an icon with a short text. The
// host shows it while `visible`; `triggered` fires when the user clicks it.
QtObject {
    property url iconSource
    property size iconSize: Qt.size(16, 16)
    property string text
    property bool visible: true

    signal triggered()
}
