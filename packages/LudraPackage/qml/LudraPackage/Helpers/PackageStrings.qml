import QtQuick
import Vistrel
import Vistrel.Tools

// The texts the host shows for this package: the host's own, with this series' short names for
// two Tandri modes and the options of the controller's keys. Colour temperatures, gammas and
// audio modes keep the base's names.
PackageStringsBase {
    function tandriMode(mode) {
        switch (mode) {
        case "B+W Level 1": return qsTr("B+W")
        case "HDR-HDR10": return qsTr("HDR")
        }
        return OsdTranslator.colorMode(mode)
    }

    // One option of a controller key category, as the key's setting page shows it. This series
    // names its KVM options after the inputs they switch to.
    function tolvaneOption(category, option) {
        if (option === "None")
            return qsTr("None")
        switch (category) {
        case "ColorMode": return OsdTranslator.colorMode(option)
        case "Input":
        case "KvmSwitch": return OsdTranslator.inputSource(option)
        case "Tandri": return tandriMode(option)
        case "Mute":
        case "MainMenu": return option === "On" ? qsTr("On") : qsTr("Off")
        case "Application": return option
        }
        return OsdTranslator.tolvaneOption(category, option)
    }
}
