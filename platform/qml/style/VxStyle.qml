pragma Singleton
import QtQuick
import Vistrel

// The host's look: colour scheme, palettes and the one type scale.
QtObject {
    id: root

    /** VxContext.Light or VxContext.Dark (set by the host through VxContext). */
    readonly property int colorScheme: VxContext.colorScheme
    readonly property bool isDark: colorScheme === VxContext.Dark

    /** The control palette of the current scheme. */
    readonly property VxControlPalette controlPalette: isDark ? VxColor.darkControlPalette
                                                               : VxColor.lightControlPalette
    /** Accent palette of the settings window and its switches. */
    readonly property VxThemePalette settingThemePalette: VxColor.themePalette(0, isDark)
    /** Index of the accent palette of the main window (the current package's). */
    property int mainThemeIndex: 0
    /** Accent palette of the main window. */
    readonly property VxThemePalette mainThemePalette: VxColor.themePalette(mainThemeIndex, isDark)

    /** The accent palette of a package's theme-palette index in the current scheme. */
    function themePalette(index) { return VxColor.themePalette(index, isDark) }

    /**
     * `text` as a link to `href` for a Text in Text.RichText, in the current scheme's link
     * colour: rich text paints its anchors in the document's own blue and ignores the item's
     * `linkColor`, so the colour goes inside the anchor. Bind to it to follow the scheme.
     */
    function richTextLink(href, text) {
        const escaped = value => String(value).replace(/&/g, "&amp;").replace(/</g, "&lt;")
                                              .replace(/>/g, "&gt;").replace(/"/g, "&quot;")
        const colour = String(controlPalette.textLink)
        return "<a href=\"" + escaped(href) + "\" style=\"color:" + colour + "\"><span style=\"color:" + colour
               + "\">" + escaped(text) + "</span></a>"
    }

    // Geometry shared by every control.
    readonly property real tileRadius: 12
    readonly property real controlRadius: 6
    readonly property real pageRadius: 12
    readonly property real tileSpacing: 8
    readonly property int animationDuration: 120

    readonly property string fontFamily: Qt.application.font.family
    // One scale: [pixel size, weight] per typography of VxText.
    readonly property var typographyTable: [
        [20, Font.Normal],   // Title1Regular
        [20, Font.DemiBold], // Title1Emphasized
        [15, Font.Normal],   // Title2Regular
        [15, Font.DemiBold], // Title2Emphasized
        [13, Font.Normal],   // Body1Regular
        [13, Font.DemiBold], // Body1Emphasized
        [12, Font.Normal],   // Body2Regular
        [12, Font.DemiBold], // Body2Emphasized
        [11, Font.Normal],   // Caption1Regular
        [10, Font.Normal],   // Caption2Regular
        [9, Font.Normal]     // FootnoteRegular
    ]
    function typographySize(typography) {
        const row = typographyTable[typography]
        return row ? row[0] : 13
    }
    function typographyWeight(typography) {
        const row = typographyTable[typography]
        return row ? row[1] : Font.Normal
    }
}
