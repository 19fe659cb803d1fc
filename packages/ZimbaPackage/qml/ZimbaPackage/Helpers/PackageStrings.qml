import QtQuick
import Vistrel
import Vistrel.Tools

// The texts the host shows for this package: the host's own, with this series' names for colour
// temperatures and audio modes, its gamma levels 1 to 5, and "DP" for the DisplayPort input.
PackageStringsBase {
    function colorTemperature(mode) {
        switch (mode) {
        case VxVCPNode.ColorTemperature_6500: return qsTr("Normal")
        case VxVCPNode.ColorTemperature_9300: return qsTr("Bluish")
        case VxVCPNode.ColorTemperature_5000: return qsTr("Reddish")
        }
        return OsdTranslator.colorTemperature(mode)
    }

    // The series' menu shows gamma as levels, the same in every language.
    function gamma(mode) {
        switch (mode) {
        case VxVCPNode.Gamma_18: return "1"
        case VxVCPNode.Gamma_20: return "2"
        case VxVCPNode.Gamma_22: return "3"
        case VxVCPNode.Gamma_24: return "4"
        case VxVCPNode.Gamma_26: return "5"
        }
        return OsdTranslator.gamma(mode)
    }

    function audioMode(mode) {
        switch (mode) {
        case "Dialogue": return qsTr("Dialog/Vocal")
        case "Music": return qsTr("Live/Pop")
        case "Studio": return qsTr("Studio Monitor")
        }
        return OsdTranslator.audioMode(mode)
    }

    function inputSource(source) {
        if (source === "DisplayPort")
            return qsTr("DP")
        return OsdTranslator.inputSource(source)
    }
}
