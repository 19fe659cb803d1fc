import QtQuick
import Vistrel.Style
import Vistrel.Controls

// Home page of a hardware controller in the settings window: a list of the
// controller's keys (entries) beside the controller's picture; choosing an
// entry shows its inner page (a VxSettingControllerInnerPage).
Item {
    id: root

    property var monitor: null
    property var translator: null
    /** Picture shown while no entry is chosen. */
    property url defaultImageUrl
    /** The entries: a list of VxSettingControllerPage.Element. */
    property list<QtObject> model
    property int currentIndex: -1
    readonly property var currentElement: currentIndex >= 0 && currentIndex < model.length ? model[currentIndex] : null
    readonly property Item currentInnerPage: innerLoader.item

    /** One entry of the home page. */
    component Element: QtObject {
        property string title
        property url imageUrl
        /** Component of the inner page; null for an entry that only informs. */
        property Component innerPage: null
        property bool visible: true
        property bool enabled: true
    }

    /** The key object (of the monitor's controller module) whose `key` is `key`; null when there is none. */
    function getKeySetting(key) {
        const module = monitor ? monitor.tolvane : null
        const keys = module && module.keySettings ? module.keySettings : []
        for (let i = 0; i < keys.length; ++i) {
            if (keys[i] && keys[i].key === key)
                return keys[i]
        }
        return null
    }
    /** Back to the list of entries. */
    function showHome() { currentIndex = -1 }
    /**
     * One level back, as Escape goes (see the host's side panels): an inner page on show goes
     * back to the list of entries, and the keyboard to the entry that opened it. False when the
     * list shows, the page's first level.
     */
    function stepBack() {
        if (currentIndex < 0)
            return false
        const entry = entryRepeater.itemAt(currentIndex)
        showHome()
        if (entry && entry.visible)
            entry.forceActiveFocus(Qt.TabFocusReason)
        return true
    }

    // An entry the list no longer offers (the channel entry while the monitor pairs) takes its
    // inner page with it, so nothing is edited that the list does not show.
    Connections {
        target: root.currentElement
        function onVisibleChanged() {
            if (root.currentElement && !root.currentElement.visible)
                root.showHome()
        }
    }

    implicitWidth: 660
    implicitHeight: 420

    Row {
        anchors.fill: parent
        spacing: 16
        visible: root.currentIndex < 0

        Image {
            width: 300
            height: parent.height
            fillMode: Image.PreserveAspectFit
            source: root.defaultImageUrl
        }
        Column {
            width: parent.width - 316
            spacing: 6
            Repeater {
                id: entryRepeater
                model: root.model
                delegate: VxItemDelegate {
                    required property var modelData
                    required property int index
                    objectName: "entry:" + modelData.objectName
                    width: parent ? parent.width : 0
                    height: visible ? 40 : 0
                    visible: modelData.visible
                    enabled: modelData.enabled && modelData.innerPage !== null
                    text: modelData.title
                    radius: VxStyle.controlRadius
                    onClicked: {
                        const byKeyboard = activeFocus
                        root.currentIndex = index
                        // The keyboard goes into the page the entry opened: the list no longer shows.
                        if (byKeyboard && root.currentInnerPage)
                            root.currentInnerPage.forceActiveFocus(Qt.TabFocusReason)
                    }
                }
            }
        }
    }

    Loader {
        id: innerLoader
        anchors.fill: parent
        active: root.currentElement !== null && root.currentElement.innerPage !== null
        sourceComponent: root.currentElement ? root.currentElement.innerPage : null
        onLoaded: {
            if (item.hasOwnProperty("controllerPage"))
                item.controllerPage = root
        }
    }
}
