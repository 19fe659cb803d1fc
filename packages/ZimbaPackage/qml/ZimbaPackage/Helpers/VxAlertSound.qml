import QtQuick
import QtMultimedia

// A short alert sound played a set number of times in a row, each play starting when the one
// before has ended. Without an audio device nothing is heard; the alert still ends and a
// warning says why, so the caller's popup and state go on as usual. The media player is made
// at the first play: a tile that never alerts never opens the audio system.
Item {
    id: root

    /** The sound file; empty plays nothing but still counts the plays. */
    property url source
    /** How many times one alert plays the sound. */
    property int repeats: 2
    /** True from play() until the last repeat has ended or stop() was called. */
    readonly property bool playing: _playsLeft > 0 || _playing
    /** Plays started so far by the current alert (1 after play(), 2 during the repeat). */
    readonly property int playCount: _playCount
    /** The media player once the first play has made it (null before, and without a source). */
    readonly property var player: playerLoader.item

    /** Starts the alert from the beginning, ending one that is still playing. */
    function play() {
        stop()
        _playsLeft = Math.max(1, repeats)
        _playCount = 0
        _startNextPlay()
    }
    /** Ends the alert at once. */
    function stop() {
        _playsLeft = 0
        _playing = false
        if (player)
            player.stop()
    }
    /** One play has come to its end: the next repeat starts, or the alert is over. */
    function playEnded() {
        if (!_playing)
            return
        _playing = false
        if (_playsLeft > 0)
            _startNextPlay()
    }

    property int _playsLeft: 0
    property int _playCount: 0
    property bool _playing: false

    function _startNextPlay() {
        --_playsLeft
        ++_playCount
        _playing = true
        if (String(source) === "")
            return
        playerLoader.active = true
        player.stop()
        player.play()
    }

    visible: false
    width: 0
    height: 0

    Loader {
        id: playerLoader
        active: false
        sourceComponent: MediaPlayer {
            objectName: "alertPlayer"
            source: root.source
            audioOutput: AudioOutput {}
            onMediaStatusChanged: if (mediaStatus === MediaPlayer.EndOfMedia) root.playEnded()
            onErrorOccurred: (error, errorString) => {
                console.warn("[VxAlertSound] the alert cannot be played:", errorString)
                root.stop()
            }
        }
    }
}
