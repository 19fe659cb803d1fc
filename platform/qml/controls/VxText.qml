import QtQuick
import Vistrel
import Vistrel.Style

// Text in one of the host's typographies, in the default text colour.
//
// Plain text unless the user of the item asks for markup: what it shows is often the
// monitor's or the user's own text (nick name, model, serial, colour-mode names), and
// Text's automatic detection would render markup in it, load its images and offer its
// links. Only our own strings may opt in to Text.StyledText.
//
// Links open in the browser through VxContext.openExternalUrl.
Text {
    enum Typography {
        Title1Regular, Title1Emphasized, Title2Regular, Title2Emphasized,
        Body1Regular, Body1Emphasized, Body2Regular, Body2Emphasized,
        Caption1Regular, Caption2Regular, FootnoteRegular
    }

    property int typography: VxText.Body1Regular

    textFormat: Text.PlainText
    color: VxStyle.controlPalette.textDefault
    linkColor: VxStyle.controlPalette.textLink
    font.family: VxStyle.fontFamily
    font.pixelSize: VxStyle.typographySize(typography)
    font.weight: VxStyle.typographyWeight(typography)
    verticalAlignment: Text.AlignVCenter
    // Links leave the application only through the host's checked opener.
    onLinkActivated: (link) => VxContext.openExternalUrl(link)
}
