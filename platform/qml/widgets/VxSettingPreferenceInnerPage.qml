import QtQuick
import Vistrel
import Vistrel.Style
import Vistrel.Controls

// A widget's block in the application's settings: a title, a description and
// rows (VxSettingPreferenceRow). The host creates it from the widget's
// `settingsInnerPage` and gives it `monitor`.
Column {
    id: root

    property string title
    property string description
    property var monitor: null
    property var translator: null
    default property list<VxSettingPreferenceRow> rows

    /** Reads a dotted property path from `monitor`; undefined when a step is missing. */
    function readPath(path) {
        let object = monitor
        for (const step of path.split(".")) {
            if (object === null || object === undefined)
                return undefined
            object = object[step]
        }
        return object
    }
    /** Writes a dotted property path below `monitor`; false when a step is missing. */
    function writePath(path, value) {
        const steps = path.split(".")
        const last = steps.pop()
        let object = monitor
        for (const step of steps) {
            if (object === null || object === undefined)
                return false
            object = object[step]
        }
        if (object === null || object === undefined)
            return false
        object[last] = value
        return true
    }

    width: 560
    spacing: 8

    VxText {
        text: root.title
        typography: VxText.Title2Emphasized
    }
    VxText {
        width: parent.width
        visible: text.length > 0
        text: root.description
        wrapMode: Text.Wrap
        color: VxStyle.controlPalette.textSecondary
    }
    Rectangle {
        width: parent.width
        height: rowColumn.implicitHeight + 16
        radius: VxStyle.tileRadius
        color: VxStyle.controlPalette.bgSecondary
        border.width: 1
        border.color: VxStyle.controlPalette.border

        Column {
            id: rowColumn
            x: 12
            y: 8
            width: parent.width - 24

            Repeater {
                model: root.rows
                delegate: Column {
                    id: entry
                    required property var modelData
                    required property int index
                    width: rowColumn.width
                    visible: modelData.visible
                    spacing: 4
                    topPadding: 8
                    bottomPadding: 8

                    Item {
                        width: parent.width
                        height: Math.max(rowTitle.implicitHeight, 20)
                        VxFitText {
                            id: rowTitle
                            anchors.left: parent.left
                            anchors.right: rowControl.left
                            anchors.verticalCenter: parent.verticalCenter
                            text: entry.modelData.title
                            typography: VxText.Body1Emphasized
                        }
                        Loader {
                            id: rowControl
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            enabled: entry.modelData.controlEnabled
                            sourceComponent: entry.modelData.titleControl || entry.modelData.control
                                             || (entry.modelData.propertyPath.length > 0 ? pathSwitch : null)
                        }
                        Component {
                            id: pathSwitch
                            VxSwitch {
                                height: 20
                                themePalette: VxStyle.settingThemePalette
                                checked: root.readPath(entry.modelData.propertyPath) === true
                                onToggled: root.writePath(entry.modelData.propertyPath, checked)
                            }
                        }
                    }
                    VxText {
                        width: parent.width
                        visible: text.length > 0
                        text: entry.modelData.description
                        typography: VxText.Body2Regular
                        wrapMode: Text.Wrap
                        color: VxStyle.controlPalette.textSecondary
                    }
                    Loader {
                        width: parent.width
                        active: entry.modelData.extraContent !== null
                        sourceComponent: entry.modelData.extraContent
                    }
                    VxSeparator {
                        width: parent.width
                        visible: entry.index < root.rows.length - 1
                    }
                }
            }
        }
    }
}
