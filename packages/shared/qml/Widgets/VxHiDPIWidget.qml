import QtQuick
import QtQuick.Layouts
import Vistrel
import Vistrel.Controls
import Vistrel.Style
import Vistrel.Widgets

// The HiDPI tile: switches HiDPI on the monitor's screen. When the screen cannot switch (the
// resolution in force has no mode in the other density) it explains why, and the switch
// springs back.
VxBasicWidget {
    id: root

    readonly property var hidpi: monitor?.hidpi ?? null
    readonly property alias refusalPopup: refusalPopup

    text: qsTr("HiDPI")
    widgetImage: VxImageSource {
        normal: VxContext.resolvedResourceUrl("qrc:/images/packages/btn_hidpi.svg", root, VxStyle.colorScheme)
        checked: VxContext.resolvedResourceUrl("qrc:/images/packages/btn_hidpi_active.svg", root, VxStyle.colorScheme)
    }
    functionSupported: hidpi !== null && hidpi.hidpiEnable === true
    active: functionSupported && hidpi.hidpiState === true

    function setActive(state) {
        if (hidpi)
            hidpi.hidpiState = state
    }
    /** The warning for a switch that could not leave `wasActive`. */
    function refusalTexts(wasActive) {
        return wasActive
                ? { title: qsTr("Low DPI"), text: qsTr("The current selected resolution supports only HiDPI.") }
                : { title: qsTr("HiDPI"),
                    text: qsTr("The currently selected resolution supports only low DPI. Try selecting a different resolution for HiDPI options.") }
    }

    bindings: [
        Binding {
            target: root.hidpi
            when: root.hidpi !== null
            property: "syncEnable"
            value: root.monitor !== null && root.monitor === VxContext.currentMonitorModel && root.mainWindowVisible
        }
    ]

    Connections {
        target: root.hidpi
        enabled: root.isInMainWindow
        function onHidpiFail() {
            const texts = root.refusalTexts(root.active)
            refusalPopup.openFor({ widgetText: texts.title, descriptionText: texts.text })
            // The switch moved already; announcing the unchanged state brings it back.
            root.activeChanged()
        }
    }

    VxPopupLoader {
        id: refusalPopup
        VxWarningWindow {}
    }

    page: Component {
        VxPage {
            leftPadding: 16
            rightPadding: 16
            topPadding: 18
            bottomPadding: 18

            ColumnLayout {
                width: 302
                spacing: 0

                RowLayout {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 20
                    Layout.bottomMargin: 10.5
                    PageTitle {
                        Layout.fillWidth: true
                        text: qsTr("HiDPI")
                    }
                    VxSwitch {
                        objectName: "hidpiSwitch"
                        checked: root.active
                        enabled: root.functionSupported
                        onToggled: {
                            root.setActive(checked)
                        }
                    }
                }
                VxSeparator { Layout.fillWidth: true }
                VxText {
                    Layout.fillWidth: true
                    Layout.topMargin: 9.5
                    wrapMode: Text.WordWrap
                    color: root.controlPalette.textSecondary
                    text: qsTr("HiDPI mode enables you to leverage the high pixel density, effectively doubling the screen resolution while maintaining the physical size of UI elements. Activate it to experience unparalleled visual quality.")
                }
            }
        }
    }
}
