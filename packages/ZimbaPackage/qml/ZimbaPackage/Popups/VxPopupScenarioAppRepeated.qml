import QtQuick
import Vistrel
import Vistrel.Controls
import Vistrel.Style
import ZimbaPackage

// Tells the user that the chosen application is mapped already, to the scenario being edited
// or to another one; nothing was added.
VxWindow {
    id: root

    enum RepeatedType {
        TypeSameScenario,
        TypeDifferentScenario
    }

    /** Where the application is mapped already (a RepeatedType value). */
    property int type: VxPopupScenarioAppRepeated.TypeSameScenario

    width: 260
    defaultButton: okButton

    VxText {
        objectName: "messageText"
        width: parent.width
        wrapMode: Text.Wrap
        text: root.type === VxPopupScenarioAppRepeated.TypeDifferentScenario
              ? qsTr("This software has already been added to another scenario list. To add it here, please remove it from the other scenario list first.")
              : qsTr("This software has already been added to the scenario list. Duplicate software cannot be added.")
    }
    VxTextButton {
        id: okButton
        objectName: "okButton"
        width: parent.width
        height: 38
        text: qsTr("OK")
        onClicked: root.closeWindow()
    }
}
