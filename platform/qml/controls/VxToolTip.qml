import QtQuick
import QtQuick.Controls.Basic
import Vistrel.Style

// A small tool tip placed on one side of its parent.
ToolTip {
    id: control

    /** VxToolTip.Top, .Bottom, .Left or .Right (the side names of Item.TransformOrigin). */
    property int placement: VxToolTip.Top

    x: !parent ? 0
       : placement === VxToolTip.Left ? -width - 6
       : placement === VxToolTip.Right ? parent.width + 6
       : (parent.width - width) / 2
    y: !parent ? 0
       : placement === VxToolTip.Top ? -height - 6
       : placement === VxToolTip.Bottom ? parent.height + 6
       : (parent.height - height) / 2
    delay: 400
    padding: 6

    contentItem: VxText {
        text: control.text
        typography: VxText.Caption1Regular
        wrapMode: Text.Wrap
        color: VxStyle.controlPalette.textInverse
    }
    background: Rectangle {
        radius: 4
        color: VxStyle.controlPalette.textDefault
    }
}
