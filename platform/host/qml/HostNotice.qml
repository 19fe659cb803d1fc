import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates as T
import Vistrel.Style

// A notice of the host at the foot of the window or of the side panel it belongs to (what the
// simulated system would have done, a link nothing opened), until the user closes it. A popup in
// the window's overlay, so it shows above an open side panel too.
Popup {
    id: notice

    /** What the notice says. */
    property alias text: label.text
    /** Names the notice's text and button for tests: "<name>Text", "<name>Close". */
    property string name
    /** Room the window keeps at its foot (the menu-bar bands) below the notice. */
    property real footRoom: 0
    /**
     * The side panel the notice belongs to (an item of the window's overlay, as the notice is):
     * it lies at the foot of that panel, over what the user is looking at, not half over its dim.
     * Null: at the foot of the window.
     */
    property Item area: null
    readonly property rect _room: area ? Qt.rect(area.x, area.y, area.width, area.height)
                                       : parent ? Qt.rect(0, 0, parent.width, parent.height) : Qt.rect(0, 0, 0, 0)

    parent: T.Overlay.overlay
    objectName: name
    // It takes the keyboard: Escape closes it, Tab reaches its button.
    focus: true
    closePolicy: Popup.CloseOnEscape
    width: Math.min(_room.width - 32, 560)
    x: Math.round(_room.x + (_room.width - width) / 2)
    y: _room.y + _room.height - height - footRoom - 16
    padding: 12
    palette.button: VxStyle.isDark ? VxStyle.controlPalette.bgSecondary : undefined
    palette.buttonText: VxStyle.isDark ? VxStyle.controlPalette.textDefault : undefined
    palette.mid: VxStyle.isDark ? VxStyle.controlPalette.border : undefined
    palette.midlight: VxStyle.isDark ? VxStyle.controlPalette.bgPressed : undefined
    // Drawn by this host, not the style: the scheme's colours in light as in dark.
    background: Rectangle {
        radius: 8
        color: VxStyle.controlPalette.bgTertiary
        border.color: VxStyle.controlPalette.border
        border.width: 1
    }
    contentItem: RowLayout {
        spacing: 12
        Label {
            id: label
            objectName: notice.name + "Text"
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            color: VxStyle.controlPalette.textDefault
        }
        Button {
            objectName: notice.name + "Close"
            text: qsTr("Close")
            onClicked: notice.close()
        }
    }
}
