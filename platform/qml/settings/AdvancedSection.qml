import QtQuick
import Vistrel.Style
import Vistrel.Controls

// A package's section of the advanced settings page. The host shows it only
// while every object in `requirements` exists, and gives it `monitor`,
// `translator` and `mainWindow`.
Column {
    id: root

    property string title
    /** The section's id, a PageAdvanced value. */
    property int section: -1
    /** What the section needs; the host hides it while one is null, undefined or false. */
    property var requirements: []
    readonly property bool available: {
        for (let i = 0; i < requirements.length; ++i) {
            if (requirements[i] === null || requirements[i] === undefined || requirements[i] === false)
                return false
        }
        return true
    }
    property var monitor: null
    property var translator: null
    property var mainWindow: null

    width: 660
    spacing: 10

    VxText {
        visible: text.length > 0
        text: root.title
        typography: VxText.Title2Emphasized
    }
}
