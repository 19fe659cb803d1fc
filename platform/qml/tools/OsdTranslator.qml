pragma Singleton
import QtQuick

// Display names of monitor values shared by every package (colour modes,
// inputs, gamut, gamma, colour temperature, audio modes, controller options).
// Values without a name of their own are shown as they are.
QtObject {
    readonly property var _colorModes: ({
        "Standard": qsTr("Standard"), "Movie": qsTr("Movie"), "Game": qsTr("Game"),
        "Photo": qsTr("Photo"), "Reading": qsTr("Reading"), "User": qsTr("Custom"),
        "sRGB": qsTr("sRGB"), "Adobe RGB": qsTr("Adobe RGB"), "DCI-P3": qsTr("DCI-P3"),
        "Display P3": qsTr("Display P3"), "Rec.709": qsTr("Rec.709"), "HDR": qsTr("HDR"),
        "Eco": qsTr("Eco"), "Night": qsTr("Night")
    })
    readonly property var _inputs: ({
        "DisplayPort": qsTr("DisplayPort"), "HDMI": qsTr("HDMI"), "HDMI1": qsTr("HDMI 1"),
        "HDMI2": qsTr("HDMI 2"), "HDMI3": qsTr("HDMI 3"), "USB-C": qsTr("USB-C"),
        "Thunderbolt3": qsTr("Thunderbolt 3"), "Thunderbolt4": qsTr("Thunderbolt 4"), "DVI": qsTr("DVI"),
        "VGA": qsTr("VGA")
    })
    readonly property var _audioModes: ({
        "Standard": qsTr("Standard"), "Music": qsTr("Music"), "Cinema": qsTr("Cinema"),
        "Game": qsTr("Game"), "Dialogue": qsTr("Dialogue"), "Studio": qsTr("Studio"), "User": qsTr("Custom")
    })

    function _lookup(table, key) {
        const text = table[key]
        return text !== undefined ? text : (key === undefined || key === null ? "" : String(key))
    }

    function colorMode(name) { return _lookup(_colorModes, name) }
    function inputSource(source) { return _lookup(_inputs, source) }
    function audioMode(mode) { return _lookup(_audioModes, mode) }
    /** Gamut enumerators of VxVCPNode are shown by the packages; a plain value reads as itself. */
    function gamut(value) { return value === undefined || value === null ? "" : String(value) }
    function gamma(value) { return value === undefined || value === null ? "" : String(value) }
    function colorTemperature(value) { return value === undefined || value === null ? "" : String(value) }
    function tandriMode(mode) { return colorMode(mode) }
    function tolvaneCategory(category) { return category === undefined || category === null ? "" : String(category) }
    function tolvaneKey(key) { return key === undefined || key === null ? "" : String(key) }
    function tolvaneOption(category, option) {
        if (category === "ColorMode")
            return colorMode(option)
        if (category === "Input" || category === "KvmSwitch")
            return inputSource(option)
        if (category === "AudioMode")
            return audioMode(option)
        return option === undefined || option === null ? "" : String(option)
    }
}
