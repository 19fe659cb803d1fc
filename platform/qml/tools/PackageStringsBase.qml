import QtQuick

// Base of a package's PackageStrings (the `translator` of its widgets): the
// display names that are the same for every package. A package overrides the
// functions whose names differ.
QtObject {
    function colorMode(name) { return OsdTranslator.colorMode(name) }
    function inputSource(source) { return OsdTranslator.inputSource(source) }
    function audioMode(mode) { return OsdTranslator.audioMode(mode) }
    function gamut(value) { return OsdTranslator.gamut(value) }
    function gamma(value) { return OsdTranslator.gamma(value) }
    function colorTemperature(value) { return OsdTranslator.colorTemperature(value) }
    function tandriMode(mode) { return OsdTranslator.tandriMode(mode) }
    function tolvaneCategory(category) { return OsdTranslator.tolvaneCategory(category) }
    function tolvaneKey(key) { return OsdTranslator.tolvaneKey(key) }
    function tolvaneOption(category, option) { return OsdTranslator.tolvaneOption(category, option) }
    function language(name) { return OsdTranslator.language(name) }
    function displayMode(name) { return OsdTranslator.displayMode(name) }
    function autoPowerOff(name) { return OsdTranslator.autoPowerOff(name) }
    function quickInputAutoScan(name) { return OsdTranslator.quickInputAutoScan(name) }
    function qrv(name) { return OsdTranslator.qrv(name) }
    function usbcConfiguration(name) { return OsdTranslator.usbcConfiguration(name) }
    function rgbPcRange(name) { return OsdTranslator.rgbPcRange(name) }
    function markerMode(mode) { return mode === undefined || mode === null ? "" : String(mode) }
    function zoomMode(mode) { return mode === undefined || mode === null ? "" : String(mode) }
}
