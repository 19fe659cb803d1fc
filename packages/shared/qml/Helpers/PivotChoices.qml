import QtQuick
import Vistrel.Controls

// The four rotations as picture radio items; choosing one rotates the screen through the module.
Flow {
    id: choices

    /** The monitor's pivot module; nothing is checked or written without one. */
    property var module: null
    /** Gives the resolved address of a package image from its file name; no pictures without it. */
    property var imageFor: function(name) { return "" }

    spacing: 2

    Repeater {
        model: [0, 90, 180, 270]
        VxRadioDelegate {
            required property int modelData
            objectName: "pivotChoice"
            readonly property int degrees: modelData
            width: 66
            height: 48
            imageSize: Qt.size(66, 48)
            checked: choices.module !== null && choices.module.currentPivot === modelData
            imageSource: VxImageSource {
                normal: choices.imageFor("ico48_pivot_" + modelData + ".svg")
                checked: choices.imageFor("ico48_pivot_" + modelData + "_active.svg")
            }
            onClicked: if (choices.module) choices.module.currentPivot = modelData
        }
    }
}
