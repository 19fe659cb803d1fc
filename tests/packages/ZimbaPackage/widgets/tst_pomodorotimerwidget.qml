import QtQuick
import QtQuick.Window
import QtTest
import VistrelTest
import QtMultimedia
import Vistrel

// The focus-timer tile, its popup, alert and menu-bar band on a simulated Zimba monitor. The
// sessions run on the fixture's clock; the alert is counted with an empty sound file so that
// no audio device decides when a play ends, except where the real player itself is checked.
Item {
    id: scene
    width: 480
    height: 320

    Component {
        id: monitorWithoutModule
        QtObject {}
    }
    Component {
        id: otherWindow
        Window {
            width: 320
            height: 100
        }
    }

    WidgetTestCase {
        name: "PomodoroTimerWidget"
        packageName: "ZimbaPackage"
        widgetFile: "Widgets/VxPomodoroTimerWidget.qml"

        readonly property int minute: 60 * 1000
        readonly property int flagPopup: 1
        readonly property int flagSound: 2
        property var timer: null

        function init() {
            attach(fixture.models(packageName)[0])
            timer = monitor.pomodoroTimer
            verify(timer !== null)
        }
        function cleanup() {
            if (widget) {
                const popup = findChild(widget, "pomodoroPopup")
                if (popup)
                    popup.close()
                const trayWindow = findChild(widget, "pomodoroTrayWindow")
                if (trayWindow)
                    trayWindow.close()
            }
            timer = null
            fixture.host.setActAsMacos(false)
            resetScene()
        }

        // The widget with a silent alert, or with the package's sound when `withSound`.
        function createTimer(properties, withSound, onMonitor) {
            return createWidget(Object.assign(withSound ? {} : { alertSoundSource: "" }, properties || {}), onMonitor)
        }
        function popupLoader() { return findChild(widget, "pomodoroPopup") }
        function alert() { return findChild(widget, "alertSound") }
        // The shortest sessions the page offers (5 minutes), run on the fixture's clock.
        function useShortSessions(loops, breakMinutes) {
            timer.loops = loops
            timer.breakInterval = breakMinutes
            timer.workInterval = 5
        }
        function runSession() {
            timer.state = true
            fixture.clock.advance(Math.max(1, timer.remainingTime) * 1000)
        }
        function clickStartButton() {
            mouseClick(findChild(widget, "startStopButton"))
            fixture.drain()
        }

        function test_timeText_data() {
            return [
                { tag: "nothing left", seconds: 0, text: "00:00" },
                { tag: "a minute and five", seconds: 65, text: "01:05" },
                { tag: "four minutes seven", seconds: 247, text: "04:07" },
                { tag: "default work session", seconds: 1500, text: "25:00" },
                { tag: "longest work session", seconds: 3600, text: "60:00" },
                { tag: "past 99 minutes the last two digits", seconds: 6005, text: "00:05" },
                { tag: "negative reads as nothing left", seconds: -3, text: "00:00" },
            ]
        }
        function test_timeText(data) {
            createTimer()
            compare(widget.timeText(data.seconds), data.text)
        }

        function test_countdownFollowsTheModule() {
            createTimer()
            compare(widget.remainingTimeString, "25:00")
            compare(findChild(widget, "remainingTimeText").text, "25:00")
            timer.state = true
            fixture.clock.advance(65 * 1000)
            compare(timer.remainingTime, 1500 - 65)
            compare(findChild(widget, "remainingTimeText").text, "23:55")
        }

        // The window lists a monitor as soon as it is found, so the tile may read the timer before
        // the start-up has loaded it: right after the start it shows the session and the rounds.
        function test_tileMadeAsTheMonitorStartsShowsTheTimer() {
            const starting = fixture.attachMonitorStarting(packageName, fixture.models(packageName)[0])
            verify(starting !== null)
            createTimer(undefined, false, starting)
            compare(findChild(widget, "remainingTimeText").text, "25:00")
            compare(findChild(widget, "roundsText").text, "2")
        }

        function test_roundsIndicator_data() {
            return [
                { tag: "two rounds", loops: 2, text: "2" },
                { tag: "ten rounds", loops: 10, text: "10" },
                { tag: "no set number of rounds", loops: 0, text: "\u221E" },
            ]
        }
        function test_roundsIndicator(data) {
            createTimer()
            timer.loops = data.loops
            compare(findChild(widget, "roundsText").text, data.text)
        }

        function test_roundsIndicatorCountsDown() {
            createTimer()
            useShortSessions(3, 0)
            runSession()
            compare(timer.remainingLoops, 2)
            compare(findChild(widget, "roundsText").text, "2")
        }

        function test_sessionIcons_data() {
            return [
                { tag: "work", breakMinutes: 1, sessions: 0, work: "ico_clock.svg", rest: "ico_break_dis.svg" },
                { tag: "break", breakMinutes: 1, sessions: 1, work: "ico_clock_dis.svg", rest: "ico_break.svg" },
            ]
        }
        function test_sessionIcons(data) {
            createTimer()
            useShortSessions(2, data.breakMinutes)
            for (let i = 0; i < data.sessions; ++i)
                runSession()
            verify(String(findChild(widget, "workIcon").source).endsWith("/" + data.work))
            verify(String(findChild(widget, "breakIcon").source).endsWith("/" + data.rest))
        }

        function test_clickOpensThePageWhileIdle() {
            createTimer()
            mouseClick(widget, 290, 5)
            verify(widget.openedPage !== null)
            verify(!widget.hintTextVisible)
        }

        function test_clickShowsTheHintWhileStarted() {
            createTimer()
            clickStartButton()
            verify(timer.started)
            mouseClick(widget, 290, 5)
            verify(widget.hintTextVisible)
            verify(findChild(widget, "hintBox").visible)
            verify(!findChild(widget, "countdownArea").visible)
            compare(widget.openedPage, null)
            mouseClick(widget, 290, 5)
            verify(!widget.hintTextVisible)
        }

        function test_leavingTheTileHidesTheHint() {
            createTimer()
            clickStartButton()
            mouseMove(widget, 290, 5)
            mouseClick(widget, 290, 5)
            verify(widget.hintTextVisible)
            mouseMove(scene, 10, scene.height - 5)
            tryVerify(() => !widget.hovered)
            verify(!widget.hintTextVisible)
        }

        function test_startAndStopButton() {
            createTimer()
            clickStartButton()
            verify(timer.state)
            verify(timer.started)
            verify(widget.active)
            mouseClick(widget, 290, 5)
            verify(widget.hintTextVisible)

            fixture.clock.advance(10 * 1000)
            clickStartButton()
            verify(!timer.state)
            verify(!timer.started)
            compare(timer.remainingTime, 1500)
            verify(!widget.hintTextVisible)
        }

        // The running button keeps its white stop sign on a full colour when hovered or pressed:
        // the idle button's pale hover shade would all but hide it.
        function test_runningButtonDeepensOnHover() {
            createTimer()
            timer.state = true
            const button = findChild(widget, "startStopButton")
            const fill = findChild(button, "runningFill")
            const resting = Qt.color(fill.color)
            mouseMove(button, button.width / 2, button.height / 2)
            verify(button.hovered)
            verify(!button.background.visible, "the pale hover shade covers the running button")
            verify(fill.color.a === 1 && fill.color.hslLightness < resting.hslLightness,
                   "the hovered button is " + fill.color + ", resting " + resting)
            timer.reset()
            verify(button.background.visible)
            compare(fill.color.a, 0)
        }

        function test_popupContents_data() {
            return [
                { tag: "work ends, its break is next", loops: 2, breakMinutes: 1, sessions: 1,
                  title: "End of focus time", message: "Click Start Break Time", icon: "ico_break.svg", button: true },
                { tag: "break ends", loops: 2, breakMinutes: 1, sessions: 2,
                  title: "End of break time", message: "Click Start Focus Mode", icon: "ico_clock.svg", button: true },
                { tag: "work ends without breaks", loops: 2, breakMinutes: 0, sessions: 1,
                  title: "End of focus time", message: "Suggest a break", icon: "ico_break.svg", button: false },
                { tag: "last round of a run", loops: 2, breakMinutes: 1, sessions: 4,
                  title: "", message: "Congrats! You've finished your Pomodoro session!", icon: "", button: false },
                { tag: "last round without breaks", loops: 1, breakMinutes: 0, sessions: 1,
                  title: "", message: "Congrats! You've finished your Pomodoro session!", icon: "", button: false },
                { tag: "rounds without end never complete", loops: 0, breakMinutes: 1, sessions: 2,
                  title: "End of break time", message: "Click Start Focus Mode", icon: "ico_clock.svg", button: true },
            ]
        }
        function test_popupContents(data) {
            createTimer()
            useShortSessions(data.loops, data.breakMinutes)
            for (let i = 0; i < data.sessions; ++i) {
                popupLoader().close()
                runSession()
            }
            const popup = popupLoader().item
            verify(popup !== null, "no popup after the session end")
            compare(popup.title, data.title)
            compare(popup.message, data.message)
            compare(findChild(popup, "messageText").text, data.message)
            verify(data.icon === "" ? popup.iconName === "" : popup.iconName === data.icon)
            compare(popup.startButtonShown, data.button)
            compare(findChild(popup, "startButton").visible, data.button)
        }

        // The popup says what ended when it opened: the timer started again while it is open (by
        // the keyboard on the tile, or anywhere but a press on the main window, which closes it)
        // changes none of its text. A prompt to start the next session goes once that session
        // runs: it has been answered.
        function test_popupWhenTheTimerStartsAgain_data() {
            return [
                { tag: "run complete, a new run starts", loops: 1, breakMinutes: 0,
                  message: "Congrats! You've finished your Pomodoro session!", button: false, stays: true },
                { tag: "work ended without a break, the next work starts", loops: 2, breakMinutes: 0,
                  message: "Suggest a break", button: false, stays: true },
                { tag: "work ended, its break starts", loops: 2, breakMinutes: 1,
                  message: "Click Start Break Time", button: true, stays: false },
                { tag: "break ended, the work starts", loops: 2, breakMinutes: 1, sessions: 2,
                  message: "Click Start Focus Mode", button: true, stays: false },
            ]
        }
        function test_popupWhenTheTimerStartsAgain(data) {
            createTimer()
            useShortSessions(data.loops, data.breakMinutes)
            for (let i = 0; i < (data.sessions || 1); ++i) {
                popupLoader().close()
                runSession()
            }
            const popup = popupLoader().item
            verify(popup !== null, "no popup after the session end")
            compare(popup.message, data.message)
            compare(findChild(popup, "startButton").visible, data.button)
            widget.toggleCountdown()
            fixture.drain()
            verify(timer.state, "the timer did not start again")
            fixture.clock.advance(minute / 2)
            compare(popupLoader().isOpened, data.stays)
            if (!data.stays)
                return
            verify(popupLoader().item === popup)
            compare(findChild(popup, "messageText").text, data.message)
            compare(findChild(popup, "closeButton").visible, !data.button)
        }

        // The popup counts as active while the main window has the focus, so losing activation
        // never closes it there: a press on the main window does, and still reaches what it is on.
        function test_pressOnTheMainWindowClosesThePopup_data() {
            return [
                { tag: "on an empty spot", target: "scene", starts: false },
                { tag: "on the tile's start button", target: "startStopButton", starts: true },
            ]
        }
        function test_pressOnTheMainWindowClosesThePopup(data) {
            createTimer()
            useShortSessions(2, 0) // "Suggest a break": no prompt that the start would answer
            runSession()
            const popup = popupLoader().item
            verify(popup !== null, "no popup after the session end")
            compare(popup.transientParent, scene.Window.window)
            if (data.target === "scene")
                mouseClick(scene, scene.width - 4, scene.height - 4)
            else
                mouseClick(findChild(widget, data.target))
            tryCompare(popupLoader(), "isOpened", false)
            compare(timer.state, data.starts)
        }

        function test_popupStartButtonStartsTheNextSession() {
            createTimer()
            useShortSessions(2, 5)
            runSession()
            const popup = popupLoader().item
            verify(popup !== null)
            compare(popup.remainingTimeString, "05:00")
            findChild(popup, "startButton").clicked()
            fixture.drain()
            verify(timer.state)
            compare(timer.session, 1) // the break
            verify(!popupLoader().isOpened)
        }

        function test_notificationFlags_data() {
            return [
                { tag: "popup and sound", flags: 3, popup: true, sound: true },
                { tag: "popup only", flags: 1, popup: true, sound: false },
                { tag: "sound only", flags: 2, popup: false, sound: true },
                { tag: "neither", flags: 0, popup: false, sound: false },
            ]
        }
        function test_notificationFlags(data) {
            createTimer()
            timer.notifications = data.flags
            useShortSessions(2, 1)
            runSession()
            compare(popupLoader().isOpened, data.popup)
            compare(alert().playing, data.sound)
        }

        function test_secondWindowIsInert() {
            const window = createTemporaryObject(otherWindow, scene)
            createTimer({ mainWindow: window })
            verify(!widget.isInMainWindow)
            const button = findChild(widget, "startStopButton")
            verify(!button.enabled)
            compare(button.opacity, 0.4)
            widget.toggleCountdown()
            verify(!timer.state)

            useShortSessions(2, 1)
            runSession()
            verify(!popupLoader().isOpened)
            verify(!alert().playing)
        }

        function test_alertPlaysTwiceInARow() {
            createTimer()
            useShortSessions(2, 1)
            runSession()
            verify(alert().playing)
            compare(alert().player, null)
            compare(alert().playCount, 1)
            alert().playEnded()
            verify(alert().playing)
            compare(alert().playCount, 2)
            alert().playEnded()
            verify(!alert().playing)
            compare(alert().playCount, 2)
        }

        function test_alertStops_data() {
            return [
                { tag: "the next session starts", stop: () => { timer.state = true } },
                { tag: "the application loses activation", stop: () => { VxContext.activeLost() } },
            ]
        }
        function test_alertStops(data) {
            createTimer()
            useShortSessions(2, 1)
            runSession()
            verify(alert().playing)
            data.stop()
            fixture.drain()
            verify(!alert().playing)
            alert().playEnded() // a late end of the stopped play starts nothing
            verify(!alert().playing)
        }

        function test_realPlayerStartsAndStops() {
            createTimer({}, true)
            compare(alert().player, null, "a tile that never alerts opens no audio")
            alert().play()
            const player = alert().player
            verify(player !== null)
            verify(String(player.source).endsWith("/ZimbaPackage/audios/packages/sounds_timer_countdown.mp3"),
                   String(player.source))
            verify(VxContext.urlFileExists(player.source), "the sound is not in the package")
            compare(player.playbackState, MediaPlayer.PlayingState)
            timer.state = true
            compare(player.playbackState, MediaPlayer.StoppedState)
            verify(!alert().playing)
        }

        function test_settingsSliders_data() {
            return [
                { tag: "work duration", name: "workSlider", key: "workInterval", from: 5, to: 60, value: 40 },
                { tag: "break duration", name: "breakSlider", key: "breakInterval", from: 0, to: 30, value: 0 },
                { tag: "rounds", name: "roundsSlider", key: "loops", from: 0, to: 10, value: 7 },
            ]
        }
        function test_settingsSliders(data) {
            createTimer()
            widget.openPage()
            const page = widget.openedPage
            verify(page !== null)
            const slider = findChild(page, data.name).slider
            compare(slider.from, data.from)
            compare(slider.to, data.to)
            compare(slider.value, timer[data.key])
            slider.value = data.value
            slider.moved()
            compare(timer[data.key], data.value)
            slider.value = data.to + 5 // the control clamps; the write follows it
            slider.moved()
            compare(timer[data.key], data.to)
        }

        function test_settingsSwitches_data() {
            return [
                { tag: "popup off", name: "popupSwitch", before: 3, after: 2 },
                { tag: "sound off", name: "soundSwitch", before: 3, after: 1 },
                { tag: "popup on", name: "popupSwitch", before: 2, after: 3 },
                { tag: "sound on", name: "soundSwitch", before: 0, after: 2 },
            ]
        }
        function test_settingsSwitches(data) {
            timer.notifications = data.before
            createTimer()
            widget.openPage()
            const control = findChild(widget.openedPage, data.name).control
            compare(control.checked, (data.before & (data.name === "popupSwitch" ? flagPopup : flagSound)) !== 0)
            control.toggle()
            control.toggled()
            compare(timer.notifications, data.after)
        }

        function test_trayBand_data() {
            return [
                { tag: "macOS, running", macos: true, running: true, shown: true },
                { tag: "macOS, idle", macos: true, running: false, shown: false },
                { tag: "elsewhere, running", macos: false, running: true, shown: false },
            ]
        }
        function test_trayBand(data) {
            fixture.host.setActAsMacos(data.macos)
            createTimer()
            timer.state = data.running
            fixture.clock.advance(3000)
            const band = findChild(widget, "pomodoroTrayBand")
            compare(band.visible, data.shown)
            compare(fixture.host.shownTrayBands(), data.shown ? [band] : [])
            compare(band.text, widget.remainingTimeString)
            verify(String(band.iconSource).endsWith("/ico_pomodoro_15.svg"))
        }

        function test_trayBandTogglesItsWindow() {
            fixture.host.setActAsMacos(true)
            createTimer()
            timer.state = true
            const trayWindow = findChild(widget, "pomodoroTrayWindow")
            verify(fixture.host.triggerTrayBand(0))
            verify(trayWindow.isOpened)
            const window = trayWindow.item
            compare(window.transientParent, widget.mainWindow)
            compare(window.y, widget.mainWindow.y)
            compare(window.x, widget.mainWindow.x + (widget.mainWindow.width - window.width) / 2)
            verify(fixture.host.triggerTrayBand(0))
            verify(!trayWindow.isOpened)

            verify(fixture.host.triggerTrayBand(0))
            timer.reset() // the band goes, and its window with it
            verify(!trayWindow.isOpened)
        }

        // The monitor goes while the popup speaks of its last session: the popup closes, and its
        // start button (were it still reached) starts nothing.
        function test_popupClosesWhenTheMonitorGoes_data() {
            return [
                { tag: "work ended, break next", breakMinutes: 1 },
                { tag: "work ended, no break", breakMinutes: 0 },
            ]
        }
        function test_popupClosesWhenTheMonitorGoes(data) {
            createTimer()
            useShortSessions(2, data.breakMinutes)
            runSession()
            const popup = popupLoader().item
            verify(popup !== null)
            fixture.log.clear()
            fixture.detachMonitor(monitor)
            monitor = null
            timer = null
            fixture.drain()
            compare(popup.pomodoroTimer, null)
            popup.startNextSession()
            wait(0)
            verify(!popupLoader().isOpened)
            compare(fixture.log.messages(), [])
        }

        function test_noModule() {
            monitor = createTemporaryObject(monitorWithoutModule, scene)
            fixture.log.clear()
            createTimer()
            verify(!widget.functionSupported)
            compare(widget.remainingTimeString, "00:00")
            widget.toggleCountdown()
            widget.announceSessionEnd()
            compare(fixture.log.messages(), [])
        }
    }
}
