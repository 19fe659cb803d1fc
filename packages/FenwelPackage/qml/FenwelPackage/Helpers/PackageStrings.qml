import QtQuick
import Vistrel
import Vistrel.Tools

// The texts the host shows for this package: the host's own, with this series' names for colour
// temperatures, gammas, audio modes, the marker and area-zoom modes, and the options of the
// controller's keys.
PackageStringsBase {
    function colorTemperature(mode) {
        switch (mode) {
        case VxVCPNode.ColorTemperature_6500: return qsTr("Normal")
        case VxVCPNode.ColorTemperature_9300: return qsTr("Bluish")
        case VxVCPNode.ColorTemperature_5000: return qsTr("Reddish")
        case VxVCPNode.ColorTemperature_DCI: return qsTr("DCI")
        }
        return OsdTranslator.colorTemperature(mode)
    }

    // Gamma values are numbers in every language.
    function gamma(mode) {
        switch (mode) {
        case VxVCPNode.Gamma_18: return "1.8"
        case VxVCPNode.Gamma_20: return "2.0"
        case VxVCPNode.Gamma_22: return "2.2"
        case VxVCPNode.Gamma_24: return "2.4"
        case VxVCPNode.Gamma_26: return "2.6"
        }
        return OsdTranslator.gamma(mode)
    }

    function audioMode(mode) {
        switch (mode) {
        case "Dialogue": return qsTr("Voice")
        case "Music": return qsTr("Music")
        case "Cinema": return qsTr("Cinema")
        case "Game": return qsTr("Game")
        case "Studio": return qsTr("Studio")
        case "User": return qsTr("Custom")
        }
        return OsdTranslator.audioMode(mode)
    }

    function markerMode(mode) {
        switch (mode) {
        case "Off": return qsTr("Off")
        case "Vertical_9_16": return qsTr("Vertical(9:16)")
        case "Social_3_4": return qsTr("Social(3:4)")
        case "Social_4_5": return qsTr("Social(4:5)")
        case "Square_1_1": return qsTr("Square(1:1)")
        case "Classic_4_3": return qsTr("Classic(4:3)")
        case "Cinema_235_1": return qsTr("Cinema(2.35:1)")
        }
        return mode
    }

    function zoomMode(mode) {
        switch (mode) {
        case "Off": return qsTr("Off")
        case "Center": return qsTr("Center")
        case "TopLeft": return qsTr("Top Left")
        case "TopRight": return qsTr("Top Right")
        case "BottomRight": return qsTr("Bottom Right")
        case "BottomLeft": return qsTr("Bottom Left")
        }
        return mode
    }

    // One option of a controller key category, as the key's setting page shows it.
    function tolvaneOption(category, option) {
        if (option === "None")
            return qsTr("None")
        switch (category) {
        case "ColorMode": return OsdTranslator.colorMode(option)
        case "Input": return OsdTranslator.inputSource(option)
        case "Tandri": return tandriMode(option)
        case "Mute":
        case "MainMenu": return option === "On" ? qsTr("On") : qsTr("Off")
        case "Application": return option
        case "AudioMode": return audioMode(option)
        case "Marker": return markerMode(option)
        case "AreaZoom": return zoomMode(option)
        }
        return OsdTranslator.tolvaneOption(category, option)
    }
}
