import QtQuick
import QtQuick.Layouts
import Vistrel
import Vistrel.Controls
import Vistrel.Style
import Vistrel.Widgets
import ZimbaPackage

// The focus-timer tile: the running countdown with its session icons, the start/stop button
// and the rounds left; its page edits the session lengths, the rounds and how a session end is
// announced. Only the copy in the main window starts sessions, opens the popup, plays the
// alert and shows the menu-bar band (macOS); copies elsewhere only display.
//
// The module is optional: while the monitor model has none, it reads as null and the tile is
// hidden.
VxWidget {
    id: root

    readonly property var pomodoroTimer: monitor?.pomodoroTimer ?? null

    readonly property bool timerStarted: pomodoroTimer !== null && pomodoroTimer.started === true
    readonly property bool timerRunning: pomodoroTimer !== null && pomodoroTimer.state === true
    readonly property bool inWorkSession: pomodoroTimer !== null
                                          && pomodoroTimer.session === VxPomodoroTimer.SessionWork
    readonly property string remainingTimeString: timeText(pomodoroTimer !== null ? pomodoroTimer.remainingTime : 0)
    /** The rounds left, or the infinity sign for a run without a set number of rounds. */
    readonly property string roundsText: pomodoroTimer === null ? ""
                                         : pomodoroTimer.loops > 0 ? String(pomodoroTimer.remainingLoops) : "\u221E"
    /** Shows "Stop current countdown" in place of the countdown, after a click on a running tile. */
    property bool hintTextVisible: false
    /** The alert sound; tests give an empty URL to count the plays without audio. */
    property url alertSoundSource: VxContext.resolvedResourceUrl("qrc:/audios/packages/sounds_timer_countdown.mp3", root)
    /** The band shows on the menu bar (macOS only, main window, countdown running). */
    readonly property bool trayBandShown: isInMainWindow && timerRunning && VxContext.platformOs === "osx"
    /** The host's tool tip text on Windows: the session and its remaining time while the countdown runs. */
    readonly property string toolTipText: !timerRunning ? ""
                                          : qsTr("Pomodoro Timer functioning") + "\n"
                                            + (inWorkSession ? qsTr("work duration") : qsTr("break duration"))
                                            + ": " + remainingTimeString

    /** "mm:ss" for `seconds`, each part as its last two digits: 65 reads "01:05", 3600 "60:00". */
    function timeText(seconds) {
        const total = Math.max(0, Math.floor(Number(seconds) || 0))
        return "%1:%2".arg(twoDigits(Math.floor(total / 60))).arg(twoDigits(total % 60))
    }
    function twoDigits(value) {
        return String(value % 100).padStart(2, "0")
    }
    function packageImage(name) {
        return VxContext.resolvedResourceUrl("qrc:/images/packages/" + name, root, VxStyle.colorScheme)
    }
    function sharedImage(name) {
        return VxContext.resolvedResourceUrl("qrc:/images/shared/" + name, root, VxStyle.colorScheme)
    }
    function hasNotification(flag) {
        return pomodoroTimer !== null && (pomodoroTimer.notifications & flag) !== 0
    }
    /** Sets or clears one of the module's notification flags. */
    function setNotification(flag, on) {
        if (pomodoroTimer === null)
            return
        const flags = pomodoroTimer.notifications
        pomodoroTimer.notifications = on ? (flags | flag) : (flags & ~flag)
    }
    /** The start/stop button: a running countdown is ended (the run starts over), else started. */
    function toggleCountdown() {
        if (pomodoroTimer === null || !isInMainWindow)
            return
        if (timerRunning) {
            pomodoroTimer.reset()
            hintTextVisible = false
        } else {
            pomodoroTimer.state = true
        }
    }
    /** A session ended: popup and sound as the module's flags ask, in the main window only. */
    function announceSessionEnd() {
        if (!isInMainWindow)
            return
        if (hasNotification(VxPomodoroTimer.NotificationPopup))
            popup.openFor({ pomodoroTimer: root.pomodoroTimer,
                            remainingTimeString: Qt.binding(() => root.remainingTimeString) })
        if (hasNotification(VxPomodoroTimer.NotificationSound))
            alertSound.play()
    }
    function toggleTrayWindow() {
        if (trayWindow.isOpened)
            trayWindow.close()
        else
            trayWindow.openFor()
    }

    text: qsTr("Pomodoro Timer")
    targetWidth: 308
    targetHeight: 48
    widgetHidable: true
    functionSupported: pomodoroTimer !== null
    active: timerRunning
    page: pageComponent

    onClicked: {
        if (timerStarted)
            hintTextVisible = !hintTextVisible
        else
            openPage()
    }
    onHoveredChanged: {
        if (!hovered)
            hintTextVisible = false
        if (VxContext.platformOs !== "windows")
            return
        if (hovered && toolTipText.length > 0)
            VxContext.toolTip.show(toolTipText, root)
        else
            VxContext.toolTip.hide()
    }
    onToolTipTextChanged: {
        if (VxContext.platformOs === "windows" && hovered && toolTipText.length > 0)
            VxContext.toolTip.show(toolTipText, root)
    }
    onTrayBandShownChanged: if (!trayBandShown) trayWindow.close()

    Connections {
        target: root.pomodoroTimer
        ignoreUnknownSignals: true
        function onSessionFinished() { root.announceSessionEnd() }
        // The user started the next session: the alert of the last one has had its say.
        function onStateChanged() {
            if (root.timerRunning)
                alertSound.stop()
        }
    }
    Connections {
        target: VxContext
        function onActiveLost() { alertSound.stop() }
    }

    VxAlertSound {
        id: alertSound
        objectName: "alertSound"
        source: root.alertSoundSource
    }
    VxPopupLoader {
        id: popup
        objectName: "pomodoroPopup"
        VxPopupPomodoroTimer {}
    }
    VxSystemTrayBand {
        id: trayBand
        objectName: "pomodoroTrayBand"
        visible: root.trayBandShown
        iconSource: root.packageImage("ico_pomodoro_15.svg")
        iconSize: Qt.size(15, 15)
        text: root.remainingTimeString
        onTriggered: root.toggleTrayWindow()
    }
    // The band's window: the countdown at the main window's top edge, centred on it.
    VxPopupLoader {
        id: trayWindow
        objectName: "pomodoroTrayWindow"
        VxWindow {
            closeOnActiveLost: true
            autoPositioning: false
            padding: 8
            transientParent: VxContext.window
            x: VxContext.window ? VxContext.window.x + (VxContext.window.width - width) / 2 : 0
            y: VxContext.window ? VxContext.window.y : 0
            CountdownRow {
                showPageArrow: false
            }
        }
    }

    VxToolTipHint {
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        type: VxTooltipManager.TryitPomodoroTimer
        placement: VxToolTip.Left
        condition: root.functionSupported
        text: qsTr("Try it!")
    }

    CountdownRow {
        anchors.verticalCenter: parent.verticalCenter
        showHint: root.hintTextVisible
    }

    /** The countdown, the start/stop button and the rounds: on the tile and in the band's window. */
    component CountdownRow: Row {
        id: row
        property bool showHint: false
        property bool showPageArrow: true
        spacing: 4

        Item {
            width: 202 + 12
            height: 36
            Item {
                objectName: "countdownArea"
                x: 12
                width: 202
                height: 36
                visible: !row.showHint
                // Two lines of the countdown's height before it shrinks.
                VxFitText {
                    id: title
                    objectName: "title"
                    width: 80
                    height: parent.height
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.text
                }
                Image {
                    id: workIcon
                    objectName: "workIcon"
                    anchors.left: title.right
                    anchors.leftMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    width: 14
                    height: 14
                    sourceSize: Qt.size(14, 14)
                    source: root.packageImage(root.inWorkSession ? "ico_clock.svg" : "ico_clock_dis.svg")
                }
                Image {
                    id: breakIcon
                    objectName: "breakIcon"
                    anchors.left: workIcon.right
                    anchors.leftMargin: 4
                    anchors.verticalCenter: parent.verticalCenter
                    width: 14
                    height: 14
                    sourceSize: Qt.size(14, 14)
                    source: root.packageImage(root.inWorkSession ? "ico_break_dis.svg" : "ico_break.svg")
                }
                VxText {
                    objectName: "remainingTimeText"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 70
                    height: 36
                    horizontalAlignment: Text.AlignRight
                    typography: VxText.Title1Emphasized
                    text: root.remainingTimeString
                    color: root.timerRunning ? root.themePalette.seriesPrimary : root.controlPalette.textDefault
                }
            }
            Rectangle {
                objectName: "hintBox"
                x: 12
                width: 202
                height: 32
                radius: 6
                anchors.verticalCenter: parent.verticalCenter
                visible: row.showHint
                color: root.controlPalette.bgTertiary
                VxTextMarquee {
                    anchors.fill: parent
                    anchors.leftMargin: 8
                    anchors.rightMargin: 8
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTr("Stop current countdown")
                }
            }
        }

        VxImageButton {
            id: startStopButton
            objectName: "startStopButton"
            width: 32
            height: 32
            anchors.verticalCenter: parent.verticalCenter
            enabled: root.isInMainWindow && root.pomodoroTimer !== null
            opacity: root.isInMainWindow ? 1 : 0.4
            // The soft hover shade would pale the running button's colour under its white stop
            // sign: the running button deepens its own colour instead.
            showBackground: !root.timerRunning
            radius: 16
            imageSize: Qt.size(20, 20)
            imageSource.normal: root.packageImage(root.timerRunning ? "pomodoro_stop.svg" : "pomodoro_start.svg")
            onClicked: root.toggleCountdown()
            Rectangle {
                objectName: "runningFill"
                z: -1
                anchors.fill: parent
                radius: 16
                color: !root.timerRunning ? "transparent"
                       : startStopButton.pressed ? Qt.darker(root.themePalette.seriesPrimary, 1.3)
                       : startStopButton.hovered ? Qt.darker(root.themePalette.seriesPrimary, 1.15)
                       : root.themePalette.seriesPrimary
            }
        }

        Item {
            width: 14 + roundsText.width + (row.showPageArrow ? 8 : 0)
            height: 36
            anchors.verticalCenter: parent.verticalCenter
            VxText {
                id: roundsText
                objectName: "roundsText"
                x: 14
                anchors.verticalCenter: parent.verticalCenter
                text: root.roundsText
            }
            Image {
                objectName: "pageArrow"
                visible: row.showPageArrow
                anchors.left: roundsText.right
                anchors.verticalCenter: parent.verticalCenter
                width: 8
                height: 20
                source: root.sharedImage(arrowHover.hovered ? "8_right_pressed.svg" : "8_right_normal.svg")
                HoverHandler { id: arrowHover }
            }
        }
    }

    Component {
        id: pageComponent
        VxPage {
            title: root.text
            leftPadding: 16
            rightPadding: 16
            topPadding: 10
            bottomPadding: 18

            ColumnLayout {
                width: 270
                spacing: 0

                PageTitle {
                    Layout.fillWidth: true
                    text: root.text
                }
                VxSeparator { Layout.fillWidth: true; Layout.topMargin: 10.5 }
                SliderBlock {
                    objectName: "workSlider"
                    title: qsTr("Work duration(min)")
                    from: 5
                    to: 60
                    key: "workInterval"
                }
                VxSeparator { Layout.fillWidth: true; Layout.topMargin: 10.5 }
                SliderBlock {
                    objectName: "breakSlider"
                    title: qsTr("break duration(min)")
                    from: 0
                    to: 30
                    key: "breakInterval"
                }
                VxSeparator { Layout.fillWidth: true; Layout.topMargin: 10.5 }
                SliderBlock {
                    objectName: "roundsSlider"
                    title: qsTr("Rounds")
                    from: 0
                    to: 10
                    fromText: "0(\u221E)"
                    key: "loops"
                }
                VxSeparator { Layout.fillWidth: true; Layout.topMargin: 10.5 }
                SwitchRow {
                    objectName: "popupSwitch"
                    text: qsTr("Popup")
                    flag: VxPomodoroTimer.NotificationPopup
                }
                VxSeparator { Layout.fillWidth: true; Layout.topMargin: 10.5 }
                SwitchRow {
                    objectName: "soundSwitch"
                    text: qsTr("Sound alert")
                    flag: VxPomodoroTimer.NotificationSound
                }
            }
        }
    }

    /** A titled thin slider bound to one integer property of the module, written at every step. */
    component SliderBlock: ColumnLayout {
        id: block
        property string title
        property int from: 0
        property int to: 100
        property string fromText: String(from)
        /** The module property the slider edits. */
        property string key
        readonly property alias slider: slider
        Layout.fillWidth: true
        Layout.preferredHeight: 60
        Layout.topMargin: 9.5
        spacing: 6

        VxText {
            Layout.fillWidth: true
            text: block.title
        }
        RowLayout {
            Layout.fillWidth: true
            VxSlider {
                id: slider
                Layout.fillWidth: true
                sliderStyle: VxSlider.SliderStyleThin
                snapMode: VxSlider.SnapOnRelease
                stepSize: 1
                from: block.from
                to: block.to
                filledColor: root.themePalette.seriesPrimary
                value: root.pomodoroTimer !== null ? root.pomodoroTimer[block.key] : block.from
                onMoved: {
                    if (root.pomodoroTimer === null)
                        return
                    const wanted = Math.round(Math.min(block.to, Math.max(block.from, value)))
                    if (root.pomodoroTimer[block.key] !== wanted)
                        root.pomodoroTimer[block.key] = wanted
                }
            }
            VxText {
                objectName: "sliderValue"
                Layout.preferredWidth: 23
                Layout.preferredHeight: 16
                horizontalAlignment: Text.AlignRight
                text: root.twoDigits(Math.round(slider.value))
            }
        }
        RowLayout {
            Layout.fillWidth: true
            VxText {
                Layout.fillWidth: true
                typography: VxText.Caption1Regular
                color: root.controlPalette.textSecondary
                text: block.fromText
            }
            VxText {
                typography: VxText.Caption1Regular
                color: root.controlPalette.textSecondary
                text: String(block.to)
            }
        }
    }

    /** A switch for one notification flag of the module. */
    component SwitchRow: RowLayout {
        id: switchRow
        property string text
        property int flag: 0
        readonly property alias control: control
        Layout.fillWidth: true
        Layout.topMargin: 9.5
        VxText {
            Layout.fillWidth: true
            text: switchRow.text
        }
        VxSwitch {
            id: control
            checked: root.hasNotification(switchRow.flag)
            onToggled: root.setNotification(switchRow.flag, checked)
        }
    }
}
