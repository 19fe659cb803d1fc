import QtQuick
import Vistrel
import Vistrel.Controls
import Vistrel.Style
import ZimbaPackage

// The browsers whose tabs Auto Scenario may follow, all ticked at first. "Confirm" is the only
// way out that acknowledges the feature: it stores the choice, then turns the assistant on.
VxWindow {
    id: root

    /** The scenario module whose assistant is being set up; null (also once it is gone) writes nothing. */
    property QtObject module: null
    /** The installed default browsers offered, in the module's order. */
    readonly property var browsers: module && module.assistantDefaultBrowsers ? Array.from(module.assistantDefaultBrowsers) : []

    /** The ticked browsers, in the order offered. */
    function tickedBrowsers() {
        const ticked = []
        for (let i = 0; i < browserBoxes.count; ++i) {
            const box = browserBoxes.itemAt(i)
            if (box && box.checked)
                ticked.push(box.browserId)
        }
        return ticked
    }
    /** Stores the choice, acknowledges the feature and switches it on, in that order. */
    function confirm() {
        if (module) {
            module.assistantPermittedBrowsers = tickedBrowsers()
            module.assistantAcknowledged = true
            module.assistantState = true
        }
        closeWindow()
    }

    width: 260
    modality: Qt.ApplicationModal
    defaultButton: confirmButton
    titleText: qsTr("Please toggle which browsers to be utilized")

    Repeater {
        id: browserBoxes
        objectName: "browserBoxes"
        model: root.browsers
        delegate: VxCheckBox {
            required property string modelData
            readonly property string browserId: modelData
            objectName: "browserBox"
            height: 44
            checked: true
            text: VxContext.appDisplayName(modelData)
        }
    }
    VxTextButton {
        id: confirmButton
        objectName: "confirmButton"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 190
        height: 38
        buttonStyle: VxTextButton.ButtonStyleHighlight
        text: qsTr("Confirm")
        onClicked: root.confirm()
    }
}
