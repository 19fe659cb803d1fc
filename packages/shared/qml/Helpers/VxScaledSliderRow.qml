import QtQuick
import QtQuick.Layouts
import Vistrel
import Vistrel.Controls
import Vistrel.Style

// One row of the scaled-resolution and display-scaling tiles: a label, then a slider whose
// segments are the entries the owner lists. The label takes two lines beside the slider, smaller
// where it must; a label with a word too long for its column even then (Russian) takes a line of
// its own above the slider, so it always reads whole. The handle sits in the middle of the entry in force,
// else on the border below the first entry not below it, else at the end. The owner says what
// the handle's text reads and applies the entry at the released index.
GridLayout {
    id: row

    /** Text left of the slider. */
    property string label
    /** The entries in slider order; the slider runs from 0 to their number. */
    property var entries: []
    readonly property int count: entries ? entries.length : 0
    /** False while nothing is in force: the handle then sits at 0. */
    property bool hasCurrent: false
    /** Whether `entry` is the value in force. */
    property var matches: function(entry) { return false }
    /** Whether `entry` is not below the value in force. */
    property var atLeast: function(entry) { return false }
    /** Where the handle sits for the value in force. */
    readonly property real position: positionOf(entries, hasCurrent)
    /** The text beside the handle, given the index under it and whether it is held. */
    property var textAt: function(index, pressed) { return "" }
    /** Whether the entry at `index` shows the HiDPI hint while the handle is held. */
    property var hintAt: function(index) { return false }
    property url leftIcon
    property url rightIcon

    readonly property alias slider: slider
    /** The entry under the handle: the last one at the end, else the segment the value is in. */
    readonly property int index: indexOf(slider.value, count)
    readonly property bool hintShown: slider.pressed && hintAt(index)

    /** The user let go of the handle over the entry at `index`. */
    signal entryChosen(int index)

    function positionOf(list, current) {
        if (!list || list.length === 0 || !current)
            return 0
        for (let i = 0; i < list.length; ++i) {
            if (matches(list[i]))
                return i + 0.5
        }
        for (let i = 0; i < list.length; ++i) {
            if (atLeast(list[i]))
                return i
        }
        return list.length
    }
    /** The entry under `value` on a slider of `n` entries: the last one at the end. */
    function indexOf(value, n) {
        if (value >= n && value > 0)
            return Math.max(0, Math.min(n - 1, Math.floor(value - 1)))
        return Math.max(0, Math.floor(value))
    }

    /** The label's column beside the slider. */
    readonly property real labelWidth: 72
    readonly property bool labelBeside: labelText.wordsFitWidth(labelWidth)

    columns: labelBeside ? 2 : 1
    columnSpacing: 4
    rowSpacing: 0

    VxTextMarquee {
        id: labelText
        objectName: "rowLabel"
        Layout.preferredWidth: row.labelBeside ? row.labelWidth : -1
        Layout.fillWidth: !row.labelBeside
        Layout.preferredHeight: row.labelBeside ? 28 : implicitHeight
        text: row.label
        typography: VxText.Body2Regular
    }
    RowLayout {
        Layout.preferredHeight: 28
        spacing: 4

        Item {
            Layout.preferredWidth: 192
            Layout.preferredHeight: 20

            VxSlider {
                id: slider
                objectName: "scaledSlider"
                anchors.fill: parent
                from: 0
                to: row.count
                value: row.position
                iconSource: row.leftIcon
                onPressedChanged: {
                    if (pressed)
                        pressMark.x = slider.handle.x + slider.handle.width / 2 - pressMark.width / 2
                    else
                        row.entryChosen(row.index)
                }
            }
            Image {
                anchors.left: slider.right
                anchors.leftMargin: 2
                anchors.verticalCenter: slider.verticalCenter
                source: row.rightIcon
            }
            // Where the handle was when the user took it.
            Rectangle {
                id: pressMark
                width: 4
                height: 4
                radius: 2
                y: -6
                visible: slider.pressed
                color: VxStyle.mainThemePalette.seriesPrimary
            }
            VxText {
                objectName: "handleText"
                // On the side with more room, clear of the handle; a slider without entries has its
                // handle at the start.
                readonly property bool rightOfHandle: slider.visualPosition < 0.5
                anchors.verticalCenter: slider.verticalCenter
                x: rightOfHandle ? slider.handle.x + slider.handle.width + 6 : slider.handle.x - width - 6
                text: row.textAt(row.index, slider.pressed)
                typography: VxText.Body2Regular
            }
        }
        Rectangle {
            objectName: "hidpiHint"
            Layout.preferredWidth: 20
            Layout.preferredHeight: 14
            Layout.leftMargin: -2
            radius: 4
            visible: row.hintShown
            color: VxStyle.mainThemePalette.seriesPrimary
            Image {
                anchors.centerIn: parent
                source: VxContext.resolvedResourceUrl("qrc:/images/packages/slider-ico_scaled_hidpi.svg", row,
                                                      VxStyle.colorScheme)
            }
        }
    }
}
