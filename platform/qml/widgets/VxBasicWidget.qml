import QtQuick
import Vistrel.Style
import Vistrel.Controls

// A tile with an on/off state: the picture button turns the feature on and off
// (through the package's setActive(state)), the rest of the tile opens the page
// when there is one.
VxWidget {
    id: widget

    property VxImageSource widgetImage: VxImageSource {}
    /** Shows the mark that the tile has a page. */
    property bool showPageHint: page !== null

    targetWidth: 150
    targetHeight: 48
    onClicked: page ? openPage() : requestActive(!active)

    VxWidget.MainPageButton {
        id: mainButton
        x: 4
        anchors.verticalCenter: parent.verticalCenter
        enabled: widget.functionSupported
        checked: widget.active && widget.functionSupported
        imageSource: widget.widgetImage
        onClicked: widget.requestActive(!widget.active)
    }
    // The name takes a second line, then a smaller font, so that it reads in full: tile names
    // in many languages are longer than the tile ("Снижение синего света", "Цветоаномалия").
    VxFitText {
        objectName: "tileName"
        anchors.left: mainButton.right
        anchors.leftMargin: 6
        anchors.right: parent.right
        // The page mark sits in the top right corner, above the first line's glyphs.
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        height: 30
        verticalAlignment: Text.AlignVCenter
        text: widget.text
        typography: VxText.Body2Regular
        // Between words (and between CJK characters); what still does not fit in two lines'
        // room shrinks.
        lineHeight: 0.95
        color: widget.functionSupported ? widget.controlPalette.textDefault : widget.controlPalette.textDisabled
    }
    VxWidget.PageHintIcon {
        visible: widget.showPageHint
        anchors.top: parent.top
        anchors.topMargin: 7
        anchors.right: parent.right
        anchors.rightMargin: 9
    }
}
