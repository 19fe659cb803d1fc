import QtQuick
import Vistrel
import Vistrel.Controls
import Vistrel.Style
import ZimbaPackage

// Tells the user that a schedule has switched the monitor's scenario: a small notification low
// on the monitor's screen that closes itself after two seconds.
VxWindow {
    id: root

    /** The screen area of the monitor whose scenario was switched; the opener always gives it. */
    property rect targetScreenGeometry
    /** The scenario switched to (a VxScenario.Scenario value); 0 shows no icon. */
    property int scenario: 0
    /** How long the notification stays, in milliseconds. */
    readonly property int closeDelay: 2000

    /** The 48-pixel icon of `scenario`, or an empty URL for a value outside the three scenarios. */
    function iconFor(value) {
        const stems = { 1: "work", 2: "media", 3: "game" }
        const stem = stems[value]
        if (stem === undefined)
            return ""
        return VxContext.resolvedResourceUrl("qrc:/images/packages/ico48_" + stem + "_nor.svg", root, VxStyle.colorScheme)
    }
    /** Centred across the screen, unless the screen is not wider than the window: then at its left edge. */
    function placedX(screen, windowWidth) {
        return screen.width > windowWidth ? screen.x + (screen.width - windowWidth) / 2 : screen.x
    }
    /** Nine tenths of the free height below the screen's top, unless the screen is not taller than the window. */
    function placedY(screen, windowHeight) {
        return screen.height > windowHeight ? screen.y + (screen.height - windowHeight) * 0.9 : screen.y
    }
    function place() {
        // Window positions are whole pixels: round here rather than let the window cut.
        x = Math.round(placedX(targetScreenGeometry, width))
        y = Math.round(placedY(targetScreenGeometry, height))
    }

    windowStyle: VxWindow.StylePavrelNotification
    autoPositioning: false

    onWidthChanged: place()
    onHeightChanged: place()
    onTargetScreenGeometryChanged: place()
    Component.onCompleted: {
        place()
        VxContext.postLater(root, closeDelay, () => root.closeWindow())
    }

    Column {
        width: parent.width
        spacing: 8
        VxText {
            objectName: "titleText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            typography: VxText.Body1Emphasized
            text: qsTr("Scenario switched")
        }
        Image {
            objectName: "scenarioIcon"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 48
            height: 48
            sourceSize: Qt.size(48, 48)
            visible: String(source) !== ""
            source: root.iconFor(root.scenario)
        }
    }
}
