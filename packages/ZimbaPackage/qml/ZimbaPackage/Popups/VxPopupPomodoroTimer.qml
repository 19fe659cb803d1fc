import QtQuick
import QtQuick.Templates as T
import Vistrel
import Vistrel.Controls
import Vistrel.Style
import ZimbaPackage

// Shown when a focus-timer session ends: the run is complete, or what comes next, with a
// button that starts the next session where the user has to start it. It says what ended when
// it opened, whatever the timer does next, and closes by its button, a click on it or on the main
// window, or Escape; a prompt to start the next session also goes once that session runs.
VxWindow {
    id: root

    enum Content { RunComplete, BreakEnded, SuggestBreak, StartBreak }

    /** The focus timer whose session ended; null once it is gone (its monitor went). */
    property QtObject pomodoroTimer: null
    /** The time the next session will run, as the tile shows it. */
    property string remainingTimeString

    /** What the popup says: the timer's state when the session ended, taken when the popup opens. */
    property int shownContent: VxPopupPomodoroTimer.RunComplete
    readonly property string title: shownContent === VxPopupPomodoroTimer.RunComplete ? ""
                                    : shownContent === VxPopupPomodoroTimer.BreakEnded ? qsTr("End of break time")
                                                                                  : qsTr("End of focus time")
    readonly property string message: {
        switch (shownContent) {
        case VxPopupPomodoroTimer.RunComplete: return qsTr("Congrats! You've finished your Pomodoro session!")
        case VxPopupPomodoroTimer.BreakEnded: return qsTr("Click Start Focus Mode")
        case VxPopupPomodoroTimer.SuggestBreak: return qsTr("Suggest a break")
        default: return qsTr("Click Start Break Time")
        }
    }
    readonly property string iconName: shownContent === VxPopupPomodoroTimer.RunComplete ? ""
                                       : shownContent === VxPopupPomodoroTimer.BreakEnded ? "ico_clock.svg" : "ico_break.svg"
    readonly property bool startButtonShown: shownContent === VxPopupPomodoroTimer.BreakEnded
                                             || shownContent === VxPopupPomodoroTimer.StartBreak

    /**
     * The first that applies: a run of set rounds has ended; a break has ended; a work session
     * ended with no break to follow; a work session ended and its break is next.
     */
    function contentFor(timer) {
        if (!timer)
            return VxPopupPomodoroTimer.RunComplete
        if (timer.started !== true && timer.loops !== 0)
            return VxPopupPomodoroTimer.RunComplete
        if (timer.previousSession === VxPomodoroTimer.SessionBreak)
            return VxPopupPomodoroTimer.BreakEnded
        if (timer.session === VxPomodoroTimer.SessionWork)
            return VxPopupPomodoroTimer.SuggestBreak
        return VxPopupPomodoroTimer.StartBreak
    }
    /** Starts the next session and closes the popup. */
    function startNextSession() {
        if (pomodoroTimer)
            pomodoroTimer.state = true
        closeWindow()
    }
    function packageImage(name) {
        return VxContext.resolvedResourceUrl("qrc:/images/packages/" + name, root, VxStyle.colorScheme)
    }

    closeOnActiveLost: true
    padding: 0
    defaultButton: startButtonShown ? startButton : closeButton

    // The session the popup asks the user to start runs (started from the tile or elsewhere):
    // the prompt has been answered and goes, as its own button would take it.
    Connections {
        target: root.pomodoroTimer
        ignoreUnknownSignals: true
        function onStateChanged() {
            if (root.startButtonShown && root.pomodoroTimer.state === true)
                root.closeWindow()
        }
    }
    // With its monitor the timer went: there is no session left to speak of.
    onPomodoroTimerChanged: if (pomodoroTimer === null && visible) closeWindow()
    Component.onCompleted: shownContent = contentFor(pomodoroTimer)
    width: 260

    Shortcut {
        sequences: [StandardKey.Cancel]
        onActivated: root.closeWindow()
    }
    // A press on the main window dismisses the popup, as a press outside any other popup does.
    // Losing activation is no sign of it: the popup counts as active while the window it is
    // transient for has the focus, and without a window manager nothing else takes it away.
    // The handler only watches (it never grabs), so the press still reaches what it is on.
    Item {
        objectName: "outsidePressWatcher"
        parent: root.transientParent ? root.transientParent.contentItem : null
        anchors.fill: parent
        z: 1e7 // above the main window's own popups and panels
        PointHandler {
            onActiveChanged: if (active && root.visible) Qt.callLater(root.closeWindow)
        }
    }
    // A click anywhere but on a button dismisses the popup.
    MouseArea {
        objectName: "dismissArea"
        parent: root.contentItem
        anchors.fill: parent
        z: -1 // under the panel, whose buttons take their own clicks
        onClicked: root.closeWindow()
    }

    Column {
        width: root.width
        spacing: 16
        bottomPadding: 16

        Item { width: 1; height: 8 } // with the spacing: the title's top margin of 24
        VxText {
            objectName: "titleText"
            visible: root.title.length > 0
            anchors.horizontalCenter: parent.horizontalCenter
            width: 228
            height: 16
            horizontalAlignment: Text.AlignHCenter
            typography: VxText.Body1Emphasized
            text: root.title
        }
        VxText {
            objectName: "messageText"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 228
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.message
        }
        Image {
            objectName: "icon"
            visible: root.iconName.length > 0
            anchors.horizontalCenter: parent.horizontalCenter
            width: 48
            height: 48
            sourceSize: Qt.size(48, 48)
            source: root.iconName.length > 0 ? root.packageImage(root.iconName) : ""
        }
        StartButton {
            id: startButton
            objectName: "startButton"
            visible: root.startButtonShown
            anchors.horizontalCenter: parent.horizontalCenter
        }
        VxTextButton {
            id: closeButton
            objectName: "closeButton"
            visible: !root.startButtonShown
            anchors.horizontalCenter: parent.horizontalCenter
            width: 126
            height: 36
            text: qsTr("OK")
            onClicked: root.closeWindow()
        }
    }

    /**
     * The rounded start button: the start icon and the time the next session will run. Tab
     * reaches it, and Space or Return presses it as a click does.
     */
    component StartButton: T.AbstractButton {
        id: frame
        width: 126
        height: 36
        hoverEnabled: true
        focusPolicy: Qt.TabFocus
        Keys.onReturnPressed: VxContext.pressAsSpace(frame)
        Keys.onEnterPressed: VxContext.pressAsSpace(frame)
        onClicked: root.startNextSession()

        background: Rectangle {
            radius: height / 2
            color: frame.hovered ? VxStyle.controlPalette.bgHover : "transparent"
            border.width: 1.25
            border.color: VxStyle.mainThemePalette.seriesPrimary
        }
        contentItem: Item {
            Row {
                anchors.centerIn: parent
                spacing: 6
                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20
                    height: 20
                    sourceSize: Qt.size(20, 20)
                    source: root.packageImage("pomodoro_start.svg")
                }
                VxText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.remainingTimeString
                }
            }
        }
        VxFocusFrame { around: frame.background }
    }
}
