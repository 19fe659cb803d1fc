import QtQuick
import Vistrel.Style

// An explanation beside the main window: title, description and optional extra content.
VxWindow {
    id: root

    property string descriptionText
    property Component extraContent

    showCloseButton: true
    closeOnActiveLost: false
    width: 300

    VxText {
        width: parent.width
        visible: text.length > 0
        text: root.descriptionText
        wrapMode: Text.Wrap
        textFormat: Text.StyledText
        color: VxStyle.controlPalette.textSecondary
    }
    Loader {
        width: parent.width
        active: root.extraContent !== null
        sourceComponent: root.extraContent
    }
}
