import QtQuick
import Vistrel.Style

// Seven day buttons for choosing on which days something repeats.
// Days use Qt's numbering: 1 = Monday ... 7 = Sunday.
Row {
    id: root

    /** The days shown, in display order. */
    property var weekDays: [7, 1, 2, 3, 4, 5, 6]
    /** The chosen days. */
    property var selectedDays: []
    /** A short summary of the chosen days ("Every day", "Weekdays", ...). */
    readonly property string repeatDays: {
        const days = selectedDays.slice().sort()
        if (days.length === 0) return qsTr("Never")
        if (days.length === 7) return qsTr("Every day")
        if (days.join() === "1,2,3,4,5") return qsTr("Weekdays")
        if (days.join() === "6,7") return qsTr("Weekends")
        return days.map(d => Qt.locale().dayName(d % 7, Locale.ShortFormat)).join(", ")
    }
    property VxThemePalette themePalette: VxStyle.mainThemePalette

    /** The user changed the chosen days to `days`. */
    signal selectedDaysEdited(var days)

    function _toggled(day) {
        const days = selectedDays.slice()
        const at = days.indexOf(day)
        if (at >= 0)
            days.splice(at, 1)
        else
            days.push(day)
        days.sort()
        selectedDaysEdited(days)
    }

    spacing: 6

    Repeater {
        model: root.weekDays
        delegate: Rectangle {
            id: day
            required property int modelData
            objectName: "dayButton"
            activeFocusOnTab: root.enabled
            Keys.onSpacePressed: root._toggled(modelData)
            Keys.onReturnPressed: root._toggled(modelData)
            Keys.onEnterPressed: root._toggled(modelData)
            readonly property bool chosen: root.selectedDays.indexOf(modelData) >= 0
            width: 30
            height: 30
            radius: 15
            color: chosen ? root.themePalette.seriesPrimary
                 : dayArea.containsMouse ? VxStyle.controlPalette.bgHover : VxStyle.controlPalette.mainButtonBg
            border.width: chosen ? 0 : 1
            border.color: VxStyle.controlPalette.border
            opacity: root.enabled ? 1 : 0.5

            VxText {
                anchors.centerIn: parent
                // Locale day numbers run 0 = Sunday ... 6 = Saturday.
                text: Qt.locale().dayName(parent.modelData % 7, Locale.NarrowFormat)
                typography: VxText.Caption1Regular
                color: parent.chosen ? root.themePalette.onSeriesPrimary : VxStyle.controlPalette.textDefault
            }
            VxFocusFrame { themePalette: root.themePalette }
            MouseArea {
                id: dayArea
                anchors.fill: parent
                hoverEnabled: true
                onClicked: root._toggled(parent.modelData)
            }
        }
    }
}
