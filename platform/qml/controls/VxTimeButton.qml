import QtQuick
import Vistrel.Style

// Shows a time of day as "hh:mm" and lets the user pick the hour and the minute.
Rectangle {
    id: root

    property int hour: 0
    property int minute: 0

    /** The user picked another hour. */
    signal hourEdited(int hour)
    /** The user picked another minute. */
    signal minuteEdited(int minute)

    function _twoDigits(n) { return (n < 10 ? "0" : "") + n }
    function _range(count) { return Array.from({ length: count }, (_, i) => _twoDigits(i)) }

    implicitWidth: 100
    implicitHeight: 30
    radius: VxStyle.controlRadius
    color: VxStyle.controlPalette.mainButtonBg
    border.width: 1
    border.color: VxStyle.controlPalette.border
    opacity: enabled ? 1 : 0.5

    Row {
        anchors.centerIn: parent
        spacing: 2
        VxComboBox {
            width: 44
            height: root.height - 6
            flat: true
            model: root._range(24)
            currentIndex: root.hour
            onActivated: (index) => root.hourEdited(index)
            background: null
            indicator: null
            rightPadding: 4
            leftPadding: 4
        }
        VxText { text: ":"; height: root.height - 6 }
        VxComboBox {
            width: 44
            height: root.height - 6
            flat: true
            model: root._range(60)
            currentIndex: root.minute
            onActivated: (index) => root.minuteEdited(index)
            background: null
            indicator: null
            rightPadding: 4
            leftPadding: 4
        }
    }
}
