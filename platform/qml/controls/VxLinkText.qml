import QtQuick
import Vistrel
import Vistrel.Style

// A text that is one link, in the link colour: a click on it activates it, and so do Return,
// Enter and Space once Tab has reached it. Whoever uses it says what the link does in
// onLinkActivated (it gets `href`); nothing leaves the application unless that handler asks
// VxContext.openExternalUrl.
Text {
    id: link

    /** The words shown as the link. */
    property string label
    /** What the link stands for, handed to onLinkActivated. */
    property string href: "#"
    property int typography: VxText.Body1Regular

    textFormat: Text.RichText
    text: VxStyle.richTextLink(href, label)
    color: VxStyle.controlPalette.textDefault
    linkColor: VxStyle.controlPalette.textLink
    font.family: VxStyle.fontFamily
    font.pixelSize: VxStyle.typographySize(typography)
    font.weight: VxStyle.typographyWeight(typography)
    verticalAlignment: Text.AlignVCenter

    activeFocusOnTab: true
    Keys.onReturnPressed: link.linkActivated(link.href)
    Keys.onEnterPressed: link.linkActivated(link.href)
    Keys.onSpacePressed: link.linkActivated(link.href)

    HoverHandler { cursorShape: link.hoveredLink ? Qt.PointingHandCursor : Qt.ArrowCursor }
    VxFocusFrame {}
}
