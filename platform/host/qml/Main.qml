import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vistrel
import Vistrel.Style

// The host's main window: the current monitor's widgets as tiles, a monitor switcher and a
// side panel for the pages the widgets open.
ApplicationWindow {
    id: root

    readonly property var currentMonitor: host.current
    readonly property var palette2: VxContext.colorScheme === VxContext.Dark
                                     ? { background: "#1e1f22", tile: "#2b2d31", text: "#e6e6e6", accent: "#4c8dff" }
                                     : { background: "#eef0f3", tile: "#ffffff", text: "#1c1c1e", accent: "#2f6fed" }

    width: 1180
    height: 780
    visible: true
    title: "Vistrel" + (currentMonitor ? " — " + currentMonitor.title : "")
    color: palette2.background

    header: ToolBar {
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            spacing: 12

            Label {
                text: "Vistrel"
                font.pixelSize: 18
                font.bold: true
            }
            Item { Layout.fillWidth: true }
            Label { text: qsTr("Monitor") }
            ComboBox {
                id: monitorSwitcher
                objectName: "monitorSwitcher"
                Layout.preferredWidth: 260
                model: host.monitors
                textRole: "title"
                currentIndex: host.currentIndex
                onActivated: index => host.currentIndex = index
            }
            Switch {
                text: qsTr("Dark")
                checked: VxContext.colorScheme === VxContext.Dark
                onToggled: VxContext.colorScheme = checked ? VxContext.Dark : VxContext.Light
            }
        }
    }

    ScrollView {
        anchors.fill: parent
        anchors.margins: 16
        contentWidth: availableWidth

        Flow {
            id: tiles
            width: parent.width
            spacing: 12

            Repeater {
                model: root.currentMonitor ? root.currentMonitor.widgetUrls : []

                delegate: Loader {
                    id: tile
                    required property url modelData
                    objectName: "tile:" + String(modelData).split("/").pop()

                    Component.onCompleted: setSource(modelData, {
                        monitor: root.currentMonitor.model,
                        translator: root.currentMonitor.translator,
                        mainWindow: root,
                        isCurrentModel: true,
                        controlPalette: VxStyle.controlPalette,
                        themePalette: VxStyle.themePalette(root.currentMonitor.themePaletteIndex)
                    })
                    onStatusChanged: if (status === Loader.Error) console.warn("[Main] widget failed:", modelData)
                }
            }
        }
    }

    // Pages that widgets open.
    Drawer {
        id: pagePanel
        edge: Qt.RightEdge
        width: 360
        height: root.height
        property var pageComponent: null

        Loader {
            anchors.fill: parent
            anchors.margins: 12
            sourceComponent: pagePanel.pageComponent
        }
    }

    Connections {
        target: VxContext
        function onPageRequested(widget, page) {
            pagePanel.pageComponent = page
            pagePanel.open()
        }
    }
}
