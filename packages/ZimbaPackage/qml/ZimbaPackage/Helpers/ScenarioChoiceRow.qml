import QtQuick
import QtQuick.Controls.Basic
import Vistrel
import Vistrel.Controls
import Vistrel.Style

// "Select Scenario" of the scenario editors: a picture button per scenario, the chosen one
// filled. Each button is a Tab stop, and Space or Return chooses it as a click does.
Row {
    id: row

    /** The scenarios in button order: [{ scenario, stem }]. */
    property var scenarioList: []
    /** The scenario shown chosen. */
    property int chosen: 1
    /** The buttons are named by this and their scenario ("editorScenario2"). */
    property string namePrefix
    property var themePalette: VxStyle.mainThemePalette
    property var controlPalette: VxStyle.controlPalette

    /** The user chose `scenario`. */
    signal chose(int scenario)

    spacing: 8.5

    Repeater {
        model: row.scenarioList
        delegate: AbstractButton {
            id: choice
            required property var modelData
            readonly property bool selected: row.chosen === modelData.scenario
            objectName: row.namePrefix + modelData.scenario
            width: 79
            height: 36
            focusPolicy: Qt.TabFocus
            Keys.onReturnPressed: VxContext.pressAsSpace(choice)
            Keys.onEnterPressed: VxContext.pressAsSpace(choice)
            onClicked: row.chose(modelData.scenario)

            background: Rectangle {
                radius: 8
                color: choice.selected ? row.themePalette.seriesPrimary : row.controlPalette.bgMainBtnPrimary
            }
            contentItem: Item {
                Image {
                    anchors.centerIn: parent
                    width: 20
                    height: 20
                    sourceSize: Qt.size(20, 20)
                    source: VxContext.resolvedResourceUrl("qrc:/images/packages/ico48_" + choice.modelData.stem
                                                          + (choice.selected ? "_active.svg" : "_nor.svg"),
                                                          row, VxStyle.colorScheme)
                }
            }
            VxFocusFrame {
                themePalette: row.themePalette
            }
        }
    }
}
