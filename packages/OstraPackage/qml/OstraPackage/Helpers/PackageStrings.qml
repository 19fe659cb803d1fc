import QtQuick
import Vistrel
import Vistrel.Tools

// The texts the host shows for this package: the host's own, but "P3" for the DCI-P3 gamut
// and "Thunderbolt" for the Thunderbolt 3 input, as this series labels them.
PackageStringsBase {
    function gamut(value) {
        if (value === VxVCPNode.Gamut_DCIP3)
            return qsTr("P3")
        return OsdTranslator.gamut(value)
    }

    function inputSource(source) {
        if (source === "Thunderbolt3")
            return qsTr("Thunderbolt")
        return OsdTranslator.inputSource(source)
    }
}
