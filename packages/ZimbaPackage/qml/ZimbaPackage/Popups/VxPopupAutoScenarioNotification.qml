import QtQuick
import Vistrel
import Vistrel.Controls
import Vistrel.Style
import ZimbaPackage

// Tells the user that Auto Scenario has switched the monitor's scenario: the scenario's icon low
// at the right of the monitor's screen, for three seconds or until the window loses activation.
VxWindow {
    id: root

    /** The screen area of the monitor whose scenario was switched; the opener always gives it. */
    property rect targetScreenGeometry
    /** The scenario switched to (a VxScenario.Scenario value); 0 shows no icon. */
    property int scenario: 0
    /** How long the notification stays, in milliseconds. */
    readonly property int closeDelay: 3000
    readonly property int iconSize: 64

    /** The scenario's icon, or an empty URL for a value outside the three scenarios. */
    function iconFor(value) {
        const stems = { 1: "work", 2: "media", 3: "game" }
        const stem = stems[value]
        if (stem === undefined)
            return ""
        return VxContext.resolvedResourceUrl("qrc:/images/packages/ico48_" + stem + "_nor.svg", root, VxStyle.colorScheme)
    }
    /** Its right edge at 95 % of the screen's width, unless the screen is not wider than the window. */
    function placedX(screen, windowWidth) {
        return screen.width > windowWidth ? screen.x + 0.95 * screen.width - windowWidth : screen.x
    }
    /** 80 pixels above the screen's bottom, unless the screen is not taller than the window. */
    function placedY(screen, windowHeight) {
        return screen.height > windowHeight ? screen.y + screen.height - windowHeight - 80 : screen.y
    }
    function place() {
        x = Math.round(placedX(targetScreenGeometry, width))
        y = Math.round(placedY(targetScreenGeometry, height))
    }

    windowStyle: VxWindow.StylePavrelNotification
    closeOnActiveLost: true
    autoPositioning: false
    padding: 0
    width: iconBox.width
    height: iconBox.height

    onWidthChanged: place()
    onHeightChanged: place()
    onTargetScreenGeometryChanged: place()
    Component.onCompleted: {
        place()
        VxContext.postLater(root, closeDelay, () => root.closeWindow())
    }

    Item {
        id: iconBox
        width: root.iconSize + 58
        height: root.iconSize + 24
        Image {
            objectName: "scenarioIcon"
            anchors.centerIn: parent
            width: root.iconSize
            height: root.iconSize
            sourceSize: Qt.size(root.iconSize, root.iconSize)
            visible: String(source) !== ""
            source: root.iconFor(root.scenario)
        }
    }
}
