pragma Singleton
import QtQuick
import Vistrel

// Display names of monitor values shared by every package (colour modes,
// inputs, gamut, gamma, colour temperature, audio modes, controller options,
// the values of the monitor's own system settings).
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

    readonly property var _languages: ({
        "English": qsTr("English"), "French": qsTr("Français"), "German": qsTr("Deutsch"),
        "Italian": qsTr("Italiano"), "Spanish": qsTr("Español"), "Polish": qsTr("Polski"),
        "Czech": qsTr("Čeština"), "Hungarian": qsTr("Magyar"), "Romanian": qsTr("Română"),
        "Dutch": qsTr("Nederlands"), "Russian": qsTr("Русский"), "Swedish": qsTr("Svenska"),
        "Portuguese": qsTr("Português"), "Japanese": qsTr("日本語"), "TraditionalChinese": qsTr("繁體中文"),
        "SimplifiedChinese": qsTr("简体中文"), "Arabic": qsTr("العربية"), "Korean": qsTr("한국어"),
        "Ukrainian": qsTr("Українська"), "Bulgarian": qsTr("Български"), "Greek": qsTr("Ελληνικά")
    })
    readonly property var _displayModes: ({
        "Full": qsTr("Full"), "Aspect": qsTr("Aspect"), "Square": qsTr("1:1")
    })
    readonly property var _autoPowerOff: ({
        "Off": qsTr("Off"), "10min": qsTr("10 min"), "20min": qsTr("20 min"), "30min": qsTr("30 min")
    })
    readonly property var _scanIntervals: ({ "Short": qsTr("Short"), "Standard": qsTr("Standard") })
    readonly property var _qrv: ({ "Off": qsTr("Off"), "High": qsTr("High"), "Premium": qsTr("Premium") })
    readonly property var _usbcConfigurations: ({
        "USB3.2Gen1": qsTr("USB 3.2 Gen 1"), "USB3.2Gen2": qsTr("USB 3.2 Gen 2"), "USB2.0": qsTr("USB 2.0")
    })
    readonly property var _rgbPcRanges: ({
        "AutoDetect": qsTr("Auto Detect"), "Full": qsTr("Full (0–255)"), "Limited": qsTr("Limited (16–235)")
    })

    // Controller keys and their functions, by the names of the controller's key table.
    readonly property var _tolvaneKeys: ({
        "Shortcut123": qsTr("Shortcut Keys"), "Looping": qsTr("Loop Key"), "Menu": qsTr("Menu Key"),
        "Dial": qsTr("Dial"), "Channel": qsTr("Channel"), "Pairing Channel": qsTr("Pairing Channel")
    })
    readonly property var _tolvaneCategories: ({
        "ColorMode": qsTr("Color Mode"), "Tandri": qsTr("Tandri"), "Input": qsTr("Input"),
        "KvmSwitch": qsTr("KVM Switch"), "AudioMode": qsTr("Audio Mode"), "Application": qsTr("Application"),
        "Mute": qsTr("Mute"), "MainMenu": qsTr("Main Menu"), "Marker": qsTr("Marker"),
        "AreaZoom": qsTr("Area Zoom"), "Brightness": qsTr("Brightness"), "Contrast": qsTr("Contrast"),
        "Volume": qsTr("Volume")
    })

    function _lookup(table, key) {
        const text = table[key]
        return text !== undefined ? text : (key === undefined || key === null ? "" : String(key))
    }

    function colorMode(name) { return _lookup(_colorModes, name) }
    function inputSource(source) { return _lookup(_inputs, source) }
    function audioMode(mode) { return _lookup(_audioModes, mode) }
    // Keyed by the VxVCPNode enumerators (Gamma_*, Gamut_*, ColorTemperature_*).
    readonly property var _gammas: ({
        [VxVCPNode.Gamma_16]: qsTr("1.6"), [VxVCPNode.Gamma_18]: qsTr("1.8"), [VxVCPNode.Gamma_20]: qsTr("2.0"),
        [VxVCPNode.Gamma_22]: qsTr("2.2"), [VxVCPNode.Gamma_24]: qsTr("2.4"), [VxVCPNode.Gamma_26]: qsTr("2.6"),
        [VxVCPNode.Gamma_sRGB]: qsTr("sRGB"), [VxVCPNode.Gamma_BT1886]: qsTr("BT.1886")
    })
    readonly property var _gamuts: ({
        [VxVCPNode.Gamut_sRGB]: qsTr("sRGB"), [VxVCPNode.Gamut_AdobeRGB]: qsTr("Adobe RGB"),
        [VxVCPNode.Gamut_Native]: qsTr("Native"), [VxVCPNode.Gamut_DCIP3]: qsTr("DCI-P3"),
        [VxVCPNode.Gamut_Rec709]: qsTr("Rec.709"), [VxVCPNode.Gamut_Rec2020]: qsTr("Rec.2020")
    })
    readonly property var _colorTemperatures: ({
        [VxVCPNode.ColorTemperature_5000]: qsTr("5000K"), [VxVCPNode.ColorTemperature_6500]: qsTr("6500K"),
        [VxVCPNode.ColorTemperature_9300]: qsTr("9300K"), [VxVCPNode.ColorTemperature_DCI]: qsTr("DCI"),
        [VxVCPNode.ColorTemperature_UserDefine]: qsTr("User Define")
    })

    /** The name of a VxVCPNode gamut; a value that is no gamut reads as itself. */
    function gamut(value) { return _lookup(_gamuts, value) }
    /** The name of a VxVCPNode gamma; a value that is no gamma reads as itself. */
    function gamma(value) { return _lookup(_gammas, value) }
    /** The name of a VxVCPNode colour temperature; a value that is none reads as itself. */
    function colorTemperature(value) { return _lookup(_colorTemperatures, value) }
    function tandriMode(mode) { return colorMode(mode) }
    /** The name of a controller key's function; a channel ("1") and an unknown function read as themselves. */
    function tolvaneCategory(category) { return _lookup(_tolvaneCategories, category) }
    /** The name of a controller key, by its key-table name or the looping key's type ("Menu"). */
    function tolvaneKey(key) { return _lookup(_tolvaneKeys, key) }
    /** Values of the monitor's own system settings, by the names of its OSD table. */
    function language(name) { return _lookup(_languages, name) }
    function displayMode(name) { return _lookup(_displayModes, name) }
    function autoPowerOff(name) { return _lookup(_autoPowerOff, name) }
    function quickInputAutoScan(name) { return _lookup(_scanIntervals, name) }
    function qrv(name) { return _lookup(_qrv, name) }
    function usbcConfiguration(name) { return _lookup(_usbcConfigurations, name) }
    function rgbPcRange(name) { return _lookup(_rgbPcRanges, name) }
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
