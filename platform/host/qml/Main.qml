import QtQuick
import Vistrel.Style

// The host's main window. Its first frame needs nothing but Qt Quick itself: the window's
// background and the bar of its header with the application's name. The controls (header
// pickers, monitor switcher, tiles, side panels) load right after that frame, as a desktop
// application shows its frame first and fills it a moment later; Qt Quick Controls and the
// packages' modules stay off the first frame's path.
Window {
    id: root

    width: 1180
    height: 780
    visible: true
    title: "Vistrel" + (host.current ? " — " + host.current.title : "")
    color: VxStyle.controlPalette.bgPrimary

    /** True once every tile of the current monitor has loaded (or failed to); false without a monitor. */
    readonly property bool tilesLoaded: content.item !== null && content.item.tilesLoaded

    // Drawn as the controls' header bar draws itself, so the window looks the same once the
    // controls cover it.
    SystemPalette { id: systemPalette }
    Rectangle {
        objectName: "headerBar"
        visible: content.status !== Loader.Ready
        width: parent.width
        height: 40
        color: systemPalette.button

        Text {
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            text: "Vistrel"
            color: systemPalette.windowText
            font.pixelSize: 18
            font.bold: true
        }
    }

    Loader {
        id: content
        objectName: "windowContent"
        anchors.fill: parent
        asynchronous: loadsInBackground
        Component.onCompleted: setSource("WindowContent.qml", { mainWindow: root })
        onStatusChanged: if (status === Loader.Error) console.warn("[Main] the window's controls failed to load")
    }

    // Focus-action editors open only on request: they load after the window has shown itself,
    // so their imports stay off the first frame's path.
    Loader {
        objectName: "focusActionEditors"
        asynchronous: loadsInBackground
        source: "FocusActionEditors.qml"
        onLoaded: item.mainWindow = root
    }
}
