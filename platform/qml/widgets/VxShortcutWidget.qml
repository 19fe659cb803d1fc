import QtQuick
import Vistrel.Style
import Vistrel.Controls

// A tile that is a plain button: a picture and a text; `clicked` does the action.
VxWidget {
    id: widget

    property VxImageSource imageSource: VxImageSource {}

    targetWidth: 150
    targetHeight: 48

    VxImageButton {
        id: picture
        x: 4
        width: 40
        height: 40
        anchors.verticalCenter: parent.verticalCenter
        enabled: widget.functionSupported
        imageSource: widget.imageSource
        onClicked: widget.clicked()
    }
    // The name takes a second line before it ends in "…": tile names in many languages are
    // longer than the tile.
    VxText {
        objectName: "tileName"
        anchors.left: picture.right
        anchors.leftMargin: 6
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        text: widget.text
        typography: VxText.Body2Regular
        // Between words (and between CJK characters); a single word too long for a line ends in "…".
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
        lineHeight: 0.95
        color: widget.functionSupported ? widget.controlPalette.textDefault : widget.controlPalette.textDisabled
    }
}
