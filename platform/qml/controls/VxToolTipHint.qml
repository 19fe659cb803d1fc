import QtQuick
import QtQuick.Controls
import Vistrel
import Vistrel.Style

// A first-use hint bubble beside its parent. It shows while `condition` holds
// and the user has not acknowledged its `type` yet; "Got it" calls `getIt`
// (or, without one, acknowledges the type itself).
Item {
    id: root

    /** The hint's kind, a VxTooltipManager value; -1 for a hint that is never remembered. */
    property int type: -1
    property int placement: VxToolTip.Right
    property string text
    /** Text.PlainText, or Text.RichText for a hint that puts images into its sentence. */
    property int textFormat: Text.PlainText
    property url imageSource
    property bool condition: true
    /** Called when the user confirms the hint. */
    property var getIt: null
    property string confirmText: qsTr("Got it")

    signal confirmed()

    readonly property bool pending: VxContext.tooltipManager.revision >= 0
                                    && (type < 0 ? VxContext.tooltipManager.hintsEnabled
                                                 : VxContext.tooltipManager.isTooltipShown(type))

    function confirm() {
        confirmed()
        if (typeof getIt === "function")
            getIt()
        else if (type >= 0)
            VxContext.tooltipManager.setTooltipShown(type, false)
    }

    readonly property bool shown: condition && pending && parent !== null && parent.visible

    // The bubble lives in the window's overlay, so the tiles next to its owner never cover it.
    width: 200
    height: column.implicitHeight + 20
    x: !parent ? 0
       : placement === VxToolTip.Left ? -width - 8
       : placement === VxToolTip.Right ? parent.width + 8
       : (parent.width - width) / 2
    y: !parent ? 0
       : placement === VxToolTip.Top ? -height - 8
       : placement === VxToolTip.Bottom ? parent.height + 8
       : (parent.height - height) / 2

    Popup {
        id: popup
        // A popup asked to open before its item is in a window never opens, so wait for it.
        visible: root.shown && root.Window.window !== null
        closePolicy: Popup.NoAutoClose
        width: root.width
        height: root.height
        padding: 0
        background: null
        contentItem: Rectangle {
            id: bubble
            radius: 8
            color: VxStyle.mainThemePalette.seriesPrimary

            Column {
                id: column
                x: 10
                y: 10
                width: root.width - 20
                spacing: 6

                Image {
                    visible: root.imageSource.toString() !== ""
                    width: parent.width
                    height: visible ? 90 : 0
                    fillMode: Image.PreserveAspectFit
                    source: root.imageSource
                }
                VxText {
                    width: parent.width
                    text: root.text
                    textFormat: root.textFormat
                    wrapMode: Text.Wrap
                    typography: VxText.Body2Regular
                    color: VxStyle.mainThemePalette.onSeriesPrimary
                }
                VxText {
                    anchors.right: parent.right
                    text: root.confirmText
                    typography: VxText.Body2Emphasized
                    color: VxStyle.mainThemePalette.onSeriesPrimary
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: root.confirm()
                    }
                }
            }
        }
    }
}
