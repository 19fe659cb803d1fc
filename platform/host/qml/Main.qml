import QtQuick
import Vistrel.Style

// The host's main window. Its first frame needs nothing but Qt Quick itself: the window's
// background and the bar of its header with the application's name. The controls (header
// pickers, monitor switcher, tiles, side panels) load right after that frame (loadControls()),
// as a desktop application shows its frame first and fills it a moment later; Qt Quick Controls
// and the packages stay off the first frame's path.
Window {
    id: root

    // The designed size, within the screen's free area: without a window manager nobody else
    // shrinks a window that would run past a small screen. Offscreen pictures keep the designed size.
    readonly property bool fitsTheScreen: Qt.platform.pluginName !== "offscreen" && Screen.desktopAvailableWidth > 0
    width: fitsTheScreen ? Math.min(1180, Screen.desktopAvailableWidth) : 1180
    height: fitsTheScreen ? Math.min(780, Screen.desktopAvailableHeight) : 780
    visible: true
    title: "Vistrel" + (host.current ? " — " + host.current.title : "")
    color: VxStyle.controlPalette.bgPrimary

    /** True once every tile of the current monitor has loaded (or failed to); false without a monitor. */
    readonly property bool tilesLoaded: content.item !== null && content.item.tilesLoaded

    // Drawn as the controls' header bar draws itself (the Basic style's tool bar: its height,
    // button and text colours, in the dark scheme those WindowContent gives its controls), so
    // the window looks the same once the controls cover it.
    Rectangle {
        objectName: "headerBar"
        visible: content.status !== Loader.Ready
        width: parent.width
        height: 40
        color: VxStyle.isDark ? VxStyle.controlPalette.bgTertiary : "#e0e0e0"

        Text {
            x: 16
            y: Math.round((parent.height - height) / 2) // as the header's row layout places it
            text: "Vistrel"
            color: VxStyle.isDark ? VxStyle.controlPalette.textDefault : "#26282a"
            font.pixelSize: 18
            font.bold: true
        }
    }

    /**
     * Loads the controls (the focus-action editors follow the tiles). The host calls it once the window has shown
     * its first frame and the packages' translations are installed, so every text is translated
     * from its first evaluation.
     */
    function loadControls() {
        content.setSource("WindowContent.qml", { mainWindow: root })
    }

    // The editors compile once the tiles are there: queued on the loader thread before the
    // tiles, their imports would hold the tiles back; no editor opens before a tile is shown.
    onTilesLoadedChanged: if (tilesLoaded) focusActionEditors.active = true

    Loader {
        id: content
        objectName: "windowContent"
        anchors.fill: parent
        asynchronous: loadsInBackground
        onStatusChanged: if (status === Loader.Error) console.warn("[Main] the window's controls failed to load")
    }

    // Focus-action editors open only on request: their imports stay off the first frame's path.
    Loader {
        id: focusActionEditors
        objectName: "focusActionEditors"
        active: false
        asynchronous: loadsInBackground
        source: "FocusActionEditors.qml"
        onLoaded: item.mainWindow = root
    }
}
