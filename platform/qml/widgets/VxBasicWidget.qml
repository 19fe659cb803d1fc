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
    // The name takes a second line before it ends in "…": tile names in many languages are
    // longer than the tile.
    VxText {
        objectName: "tileName"
        anchors.left: mainButton.right
        anchors.leftMargin: 6
        anchors.right: parent.right
        // Clear of the page mark in the top right corner.
        anchors.rightMargin: widget.showPageHint ? 24 : 10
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
    VxWidget.PageHintIcon {
        visible: widget.showPageHint
        anchors.top: parent.top
        anchors.topMargin: 7
        anchors.right: parent.right
        anchors.rightMargin: 9
    }
}
