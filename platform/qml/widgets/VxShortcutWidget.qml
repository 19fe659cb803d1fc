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
    // The name takes a second line, then a smaller font, so that it reads in full: tile names in
    // many languages are longer than the tile.
    VxFitText {
        objectName: "tileName"
        anchors.left: picture.right
        anchors.leftMargin: 6
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        height: 30
        verticalAlignment: Text.AlignVCenter
        text: widget.text
        typography: VxText.Body2Regular
        lineHeight: 0.95
        color: widget.functionSupported ? widget.controlPalette.textDefault : widget.controlPalette.textDisabled
    }
}
