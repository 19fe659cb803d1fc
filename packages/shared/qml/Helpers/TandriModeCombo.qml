import QtQuick
import QtQuick.Controls.Basic
import Vistrel.Controls
import Vistrel.Style

// A colour-mode list of a Tandri page: the nodes given, shown through `nameText`, the ones
// `selectable` refuses greyed out and not choosable. Hands the chosen node to `choose`.
VxComboBox {
    id: combo

    /** The colour-mode nodes to offer, in list order. */
    property var nodes: []
    property var current: null
    property var nameText: function(name) { return name }
    /** Whether a node may be chosen now. */
    property var selectable: function(node) { return true }
    property var choose: function(node) {}

    model: nodes.map(node => node ? node.name : "")
    displayTextFunction: (text) => combo.nameText(text)
    currentIndex: nodes.indexOf(current)
    onActivated: (index) => {
        const node = combo.nodes[index]
        if (node && combo.selectable(node))
            combo.choose(node)
    }

    delegate: ItemDelegate {
        required property int index
        objectName: "tandriModeEntry"
        width: ListView.view ? ListView.view.width : implicitWidth
        height: 26
        enabled: combo.selectable(combo.nodes[index])
        highlighted: combo.highlightedIndex === index
        leftPadding: combo.entryPadding / 2
        rightPadding: combo.entryPadding / 2
        contentItem: VxFitText {
            text: combo.entryText(index)
            typography: combo.typography
            oneLine: true
            opacity: parent.enabled ? 1 : 0.4
            color: combo.currentIndex === index ? combo.themePalette.seriesPrimary : VxStyle.controlPalette.textDefault
        }
        background: Rectangle {
            radius: 4
            color: parent.highlighted ? VxStyle.controlPalette.bgHover : "transparent"
        }
    }
}
