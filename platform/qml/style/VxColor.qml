pragma Singleton
import QtQuick

// The host's colours: fixed brand colours, the control palettes of both
// schemes and the series (accent) palettes that packages pick by index.
QtObject {
    id: root

    readonly property color _white: "#FFFFFF"
    readonly property color _black: "#000000"
    readonly property color _pink: "#E5487A"
    readonly property color _yellow: "#F2B200"
    readonly property color _green: "#2EA866"
    readonly property color _red: "#E0453A"
    readonly property color _transparent: "transparent"

    readonly property VxControlPalette lightControlPalette: VxControlPalette {
        bgPrimary: "#EEF0F3"
        bgSecondary: "#FFFFFF"
        bgTertiary: "#E6E9ED"
        bgHover: "#F2F4F7"
        bgPressed: "#E3E6EB"
        border: "#D7DBE1"
        separator: "#E4E7EB"
        textDefault: "#1E2227"
        textSecondary: "#676E78"
        textDisabled: "#A9AFB8"
        textInverse: "#FFFFFF"
        textLink: "#2F6FE0"
        textWarning: "#D99A00"
        iconMainIcoDefault: "#3B4048"
        iconSystemIcoPrimary: "#4B4B4B"
        iconSystemIcoPrimaryHover: "#111418"
        iconSystemIcoPrimaryDisable: "#D9D9D9"
        mainButtonBg: "#F5F6F8"
        shadow: "#26000000"
        valueDefault: "#8A9099"
        valueRed: "#FF0000"
        valueGreen: "#2EAD5B"
        valueBlue: "#2F6FE0"
        valueCyan: "#00FFFF"
        valueMagenta: "#C93FB8"
        valueYellow: "#E4B400"
        foregroundQuaternary: "#293C3C43"
        bgMainBtnPrimary: "#F2F4F7"
        scenarioBrown: "#A0674B"
        scenarioChromeYellow: "#E3A712"
        scenarioOrange: "#E86A2C"
        borderFramePrimaryDefault: "#FFFFFF"
        bgPushBtnPrimaryHover: "#E9ECF0"
        bgElevationPrimary: "#F7F8FA"
    }

    readonly property VxControlPalette darkControlPalette: VxControlPalette {
        bgPrimary: "#16181B"
        bgSecondary: "#23262A"
        bgTertiary: "#2C3034"
        bgHover: "#2B2F34"
        bgPressed: "#34383E"
        border: "#3A3F46"
        separator: "#33373D"
        textDefault: "#EDEFF2"
        textSecondary: "#A2A8B1"
        textDisabled: "#5E646D"
        textInverse: "#16181B"
        textLink: "#6FA0FF"
        textWarning: "#F2C230"
        iconMainIcoDefault: "#D9DCE1"
        iconSystemIcoPrimary: "#D9DCE1"
        iconSystemIcoPrimaryHover: "#FFFFFF"
        iconSystemIcoPrimaryDisable: "#5B6169"
        mainButtonBg: "#2A2D32"
        shadow: "#66000000"
        valueDefault: "#8A9099"
        valueRed: "#F0645A"
        valueGreen: "#4CC47A"
        valueBlue: "#6FA0FF"
        valueCyan: "#3CC6DD"
        valueMagenta: "#DA63CB"
        valueYellow: "#F2CB3A"
        foregroundQuaternary: "#29EBEBF5"
        bgMainBtnPrimary: "#2C3035"
        scenarioBrown: "#B97C5F"
        scenarioChromeYellow: "#EDB933"
        scenarioOrange: "#F07F45"
        borderFramePrimaryDefault: "#5B6169"
        bgPushBtnPrimaryHover: "#3A3F46"
        bgElevationPrimary: "#2C3035"
    }

    // Series accents by the packages' theme-palette index; index 0 is the host's own.
    readonly property var seriesAccents: ["#2F6FE0", "#13A39F", "#E0662B", "#7B5CF0",
                                           "#2D7FF0", "#24A06A", "#D4455E", "#BF8A1C"]

    function _lighter(colour, factor) { return Qt.lighter(colour, factor) }

    function themePalette(index, dark) {
        const accents = root.seriesAccents
        const i = (Number.isInteger(index) && index >= 0 && index < accents.length) ? index : 0
        const cache = dark ? root._darkThemes : root._lightThemes
        return cache[i]
    }

    readonly property var _lightThemes: _makeThemes(false)
    readonly property var _darkThemes: _makeThemes(true)

    property Component _themeComponent: Component { VxThemePalette {} }

    function _makeThemes(dark) {
        const list = []
        for (let i = 0; i < seriesAccents.length; ++i) {
            const accent = Qt.color(seriesAccents[i])
            list.push(_themeComponent.createObject(root, {
                seriesPrimary: dark ? Qt.lighter(accent, 1.15) : accent,
                seriesPrimaryHover: dark ? Qt.lighter(accent, 1.3) : Qt.darker(accent, 1.1),
                seriesPrimaryPressed: dark ? Qt.lighter(accent, 1.05) : Qt.darker(accent, 1.25),
                seriesPrimaryDisable: Qt.rgba(accent.r, accent.g, accent.b, 0.35),
                onSeriesPrimary: "#FFFFFF",
                seriesSecondary: Qt.rgba(accent.r, accent.g, accent.b, dark ? 0.25 : 0.12)
            }))
        }
        return list
    }
}
