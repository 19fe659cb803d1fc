import QtQuick
import Vistrel.Style

// Shows a time of day as "hh:mm" and lets the user pick the hour and the minute.
Rectangle {
    id: root

    property int hour: 0
    property int minute: 0
    /** The hours the user may pick, from `minimumHour` to `maximumHour` (0 to 23 by default). */
    property int minimumHour: 0
    property int maximumHour: 23
    /** Marks the hour as wrong (for example out of the range a page asks for). */
    property bool hourHighlighted: false

    /** The user picked another hour. */
    signal hourEdited(int hour)
    /** The user picked another minute. */
    signal minuteEdited(int minute)

    function _twoDigits(n) { return (n < 10 ? "0" : "") + n }
    function _range(count) { return Array.from({ length: count }, (_, i) => _twoDigits(i)) }
    function _hours() {
        const first = Math.max(0, Math.min(23, minimumHour))
        const last = Math.max(first, Math.min(23, maximumHour))
        return Array.from({ length: last - first + 1 }, (_, i) => _twoDigits(first + i))
    }
    readonly property int _firstHour: Math.max(0, Math.min(23, minimumHour))

    implicitWidth: 100
    implicitHeight: 30
    radius: VxStyle.controlRadius
    color: VxStyle.controlPalette.mainButtonBg
    border.width: hourHighlighted ? 2 : 1
    border.color: hourHighlighted ? VxColor._pink : VxStyle.controlPalette.border
    opacity: enabled ? 1 : 0.5

    Row {
        anchors.centerIn: parent
        spacing: 2
        VxComboBox {
            width: 44
            height: root.height - 6
            flat: true
            objectName: "hourBox"
            model: root._hours()
            // An hour outside the range shows no entry; it stays what it is until the user picks one.
            currentIndex: root.hour - root._firstHour
            onActivated: (index) => root.hourEdited(root._firstHour + index)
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
            objectName: "minuteBox"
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
