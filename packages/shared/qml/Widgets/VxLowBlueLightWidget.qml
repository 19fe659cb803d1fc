import QtQuick
import QtQuick.Layouts
import Vistrel
import Vistrel.Controls
import Vistrel.Style
import Vistrel.Widgets

// The low-blue-light tile and page: the level slider, the circadian switch, automatic or
// manual sun times and the note on where the weather data comes from. On a colour mode that
// does not allow low blue light the tile is off and a click explains why instead of opening
// the page.
//
// The module is optional: while the monitor model has none, it reads as null and the tile as
// not supported.
VxAdvancedWidget {
    id: root

    // ---- Module and schedule (null when the monitor model has none)
    readonly property var lowBlueLight: monitor?.lowBlueLight ?? null
    readonly property var weather: lowBlueLight?.weather ?? null

    readonly property string lowBlueLightText: lowBlueLight !== null && lowBlueLight.type === VxLowBlueLight.LowBlueLightPlus
                                               ? qsTr("Low Blue Light Plus") : qsTr("Low Blue Light")
    readonly property bool isCircadianOn: lowBlueLight !== null && lowBlueLight.circadianState === true
    readonly property bool isCircadianManual: isCircadianOn && weather !== null && weather.circadianMode === VxWeather.Manual
    readonly property bool isCircadianAuto: isCircadianOn && weather !== null && weather.circadianMode === VxWeather.Auto
    readonly property var currentColorMode: monitor?.colorMode ?? null
    readonly property bool colorModeLowBlueLightEnable: currentColorMode !== null
                                                        && currentColorMode.lowBlueLightEnable === VxVCPNode.FunctionOn
    /** The sun times are known, or still on their way: no failure to show. */
    readonly property bool sunTimesUsable: weather !== null
                                           && (weather.status === VxWeather.Process || weather.status === VxWeather.Success)
    readonly property bool imageButtonOpenPage: true

    /** The manual hours the page offers: sunrise in the morning, sunset in the afternoon and evening. */
    readonly property int sunriseFirstHour: 0
    readonly property int sunriseLastHour: 11
    readonly property int sunsetFirstHour: 12
    readonly property int sunsetLastHour: 23

    function packageImage(name) {
        return VxContext.resolvedResourceUrl("qrc:/images/packages/" + name, root, VxStyle.colorScheme)
    }
    /** "Sunrise to Sunset" for automatic times, "Manual" for the user's. */
    function circadianText(mode) {
        if (mode === VxWeather.Auto)
            return qsTr("Sunrise to Sunset")
        if (mode === VxWeather.Manual)
            return qsTr("Manual")
        return ""
    }
    /** An automatic sun time as shown: the time once known, else "--:--". */
    function autoTimeText(time) {
        return weather !== null && weather.status === VxWeather.Success ? time : "--:--"
    }
    /** Opens the weather service's site (host setting "openweather.url") when it is a web address. */
    function openWeatherSite(url) {
        const target = url === undefined ? VxContext.env("openweather.url") : url
        if (!VxContext.isOpenableExternalUrl(target)) {
            console.warn("[VxLowBlueLightWidget] the weather service's address is not a web page; not opened")
            return false
        }
        return VxContext.openExternalUrl(target)
    }
    function setActive(state) {
        openPage()
    }

    text: lowBlueLightText
    functionSupported: lowBlueLight !== null && lowBlueLight.lowBlueLightEnable === true
    active: functionSupported && colorModeLowBlueLightEnable && lowBlueLight.state === true
    widgetImage: VxImageSource {
        normal: root.packageImage("btn_lbl.svg")
        checked: root.packageImage("btn_lbl_active.svg")
        disabled: root.hovered ? root.widgetImage.hovered : root.widgetImage.normal
    }
    popupWindow: functionSupported && !colorModeLowBlueLightEnable ? modeWarning : null
    // The page opens from the tile and the picture button alike; while the mode has no low
    // blue light they show the warning instead.
    page: popupWindow ? null : pageComponent

    bindings: [
        Binding {
            target: root.lowBlueLight
            when: root.lowBlueLight !== null
            property: "syncEnable"
            value: root.isCurrentModel && root.mainWindowVisible
        }
    ]

    Component {
        id: modeWarning
        VxWarningWindow {
            widgetText: root.text
            descriptionText: qsTr("%1 is not supported in this Mode. Please check your system settings to enable this function.").arg(root.text)
        }
    }
    Component {
        id: outOfRangeWarning
        VxWarningWindow {
            widgetText: qsTr("Out of Range")
            descriptionText: qsTr("Set the sunrise time range from 00:00 to 11:59 and the sunset time range from 12:00 to 23:59.")
        }
    }

    Component {
        id: pageComponent
        VxPage {
            id: page
            leftPadding: 16
            rightPadding: 16
            topPadding: 18
            bottomPadding: 18

            /** The sunset hour was out of its range at the last "Apply". */
            property bool sunsetHighlighted: false
            /** The warning "Apply" opened last, if any. */
            property var outOfRangeWindow: null

            /** Takes the two buttons' times and restarts the schedule; false (with a warning) when out of range. */
            function apply() {
                if (sunsetButton.hour < root.sunsetFirstHour || sunriseButton.hour > root.sunriseLastHour) {
                    sunsetHighlighted = sunsetButton.hour < root.sunsetFirstHour
                    outOfRangeWindow = outOfRangeWarning.createObject(page)
                    if (outOfRangeWindow)
                        outOfRangeWindow.openFor()
                    return false
                }
                sunsetHighlighted = false
                root.weather.manualSunRiseHour = sunriseButton.hour
                root.weather.manualSunRiseMinute = sunriseButton.minute
                root.weather.manualSunSetHour = sunsetButton.hour
                root.weather.manualSunSetMinute = sunsetButton.minute
                root.weather.startCircadianFunction()
                return true
            }

            Component.onCompleted: if (root.lowBlueLight) root.lowBlueLight.takePropertySnapshot()
            Component.onDestruction: if (root.lowBlueLight) root.lowBlueLight.fireUpdateSettingEvent(VxDataCollection.SOURCE_USER)

            ColumnLayout {
                width: 270
                spacing: 12

                PageTitle {
                    Layout.fillWidth: true
                    text: root.lowBlueLightText
                }
                VxSeparator { Layout.fillWidth: true }

                VxText { text: qsTr("Level") }
                RowLayout {
                    Layout.fillWidth: true
                    VxSlider {
                        id: levelSlider
                        objectName: "levelSlider"
                        Layout.preferredWidth: 240
                        sliderStyle: VxSlider.SliderStyleThin
                        from: 0
                        to: 5
                        stepSize: 1
                        value: root.lowBlueLight ? root.lowBlueLight.level : 0
                        onMoved: if (root.lowBlueLight) root.lowBlueLight.level = Math.round(value)
                    }
                    VxText {
                        objectName: "levelText"
                        text: Math.round(levelSlider.value)
                    }
                }
                VxSeparator { Layout.fillWidth: true }

                RowLayout {
                    Layout.fillWidth: true
                    VxText {
                        Layout.fillWidth: true
                        text: qsTr("Circadian Mode")
                    }
                    VxSwitch {
                        objectName: "circadianSwitch"
                        checked: root.isCircadianOn
                        onToggled: {
                            if (root.lowBlueLight)
                                root.lowBlueLight.circadianState = checked
                        }
                    }
                }

                Column {
                    id: modeChoice
                    Layout.fillWidth: true
                    enabled: root.isCircadianOn
                    VxRadioDelegate {
                        objectName: "autoRadio"
                        width: parent.width
                        text: root.circadianText(VxWeather.Auto)
                        checked: root.weather !== null && root.weather.circadianMode === VxWeather.Auto
                        onToggled: if (checked && root.weather) root.weather.circadianMode = VxWeather.Auto
                    }
                    VxRadioDelegate {
                        objectName: "manualRadio"
                        width: parent.width
                        text: root.circadianText(VxWeather.Manual)
                        checked: root.weather !== null && root.weather.circadianMode === VxWeather.Manual
                        onToggled: if (checked && root.weather) root.weather.circadianMode = VxWeather.Manual
                    }
                    VxToolTipHint {
                        type: VxTooltipManager.LowBlueLight
                        condition: root.isCircadianOn
                        imageSource: root.packageImage("tip_img_circadian.svg")
                        text: qsTr("Automatically adjusts color tones to your local time and natural rhythm for all-day comfort.")
                        getIt: function() { VxContext.tooltipManager.setTooltipShown(VxTooltipManager.LowBlueLight, false) }
                    }
                }

                GridLayout {
                    Layout.fillWidth: true
                    columns: 2
                    opacity: root.isCircadianOn ? 1 : 0.3

                    VxText {
                        Layout.fillWidth: true
                        text: qsTr("Sunrise")
                    }
                    Item {
                        implicitWidth: 100
                        implicitHeight: 30
                        VxText {
                            objectName: "sunriseText"
                            anchors.verticalCenter: parent.verticalCenter
                            visible: !root.isCircadianManual
                            text: root.autoTimeText(root.weather ? root.weather.autoSunRise : "")
                        }
                        VxTimeButton {
                            id: sunriseButton
                            objectName: "sunriseButton"
                            visible: root.isCircadianManual
                            minimumHour: root.sunriseFirstHour
                            maximumHour: root.sunriseLastHour
                            hour: root.weather ? root.weather.manualSunRiseHour : 6
                            minute: root.weather ? root.weather.manualSunRiseMinute : 0
                            onHourEdited: (hour) => root.weather.manualSunRiseHour = hour
                            onMinuteEdited: (minute) => root.weather.manualSunRiseMinute = minute
                        }
                    }
                    VxText {
                        Layout.fillWidth: true
                        text: qsTr("Sunset")
                    }
                    Item {
                        implicitWidth: 100
                        implicitHeight: 30
                        VxText {
                            objectName: "sunsetText"
                            anchors.verticalCenter: parent.verticalCenter
                            visible: !root.isCircadianManual
                            text: root.autoTimeText(root.weather ? root.weather.autoSunSet : "")
                        }
                        VxTimeButton {
                            id: sunsetButton
                            objectName: "sunsetButton"
                            visible: root.isCircadianManual
                            minimumHour: root.sunsetFirstHour
                            maximumHour: root.sunsetLastHour
                            hourHighlighted: page.sunsetHighlighted
                            hour: root.weather ? root.weather.manualSunSetHour : 18
                            minute: root.weather ? root.weather.manualSunSetMinute : 0
                            onHourEdited: (hour) => root.weather.manualSunSetHour = hour
                            onMinuteEdited: (minute) => root.weather.manualSunSetMinute = minute
                        }
                    }
                }

                VxTextButton {
                    objectName: "applyButton"
                    visible: root.isCircadianManual
                    text: qsTr("Apply")
                    buttonStyle: VxTextButton.ButtonStyleHighlight
                    onClicked: page.apply()
                }

                VxStatusText {
                    objectName: "failureText"
                    Layout.fillWidth: true
                    shown: root.isCircadianAuto && !root.sunTimesUsable
                    color: VxColor._pink
                    text: qsTr("Due to an unstable internet connection or other issues, the system failed to receive the sunset and sunrise times. Please switch to manual mode.")
                }

                RowLayout {
                    objectName: "weatherNote"
                    visible: root.isCircadianAuto
                    // Wraps and shrinks rather than widening the column (and every text in it) past the page.
                    VxFitText {
                        Layout.fillWidth: true
                        Layout.preferredWidth: Math.ceil(implicitWidth)
                        Layout.maximumWidth: Math.ceil(implicitWidth)
                        text: qsTr("Weather data provided by")
                    }
                    VxImageButton {
                        objectName: "logoButton"
                        width: 52
                        height: 29
                        Layout.preferredWidth: 52
                        Layout.preferredHeight: 29
                        imageSource: VxImageSource {
                            normal: root.packageImage("OpenWeather-Master-Logo RGB 1.png")
                        }
                        onClicked: root.openWeatherSite()
                    }
                }
            }
        }
    }
}
