import QtQuick
import QtQuick.Layouts
import Vistrel
import Vistrel.Controls
import Vistrel.Style
import Vistrel.Widgets

// The HDR tile: turns the monitor's HDR on and off, and explains why it is unavailable
// in modes that do not allow it.
VxAdvancedWidget {
    id: root

    readonly property var resolution: monitor?.resolution ?? null
    readonly property var hidpi: monitor?.hidpi ?? null
    // Set while the user's own switch writes isHDR, so its echo is not reported as a sync.
    property bool settingByUser: false

    text: qsTr("HDR")
    widgetImage: VxImageSource {
        normal: VxContext.resolvedResourceUrl("qrc:/images/packages/btn_hdr.svg", root, VxStyle.colorScheme)
        checked: VxContext.resolvedResourceUrl("qrc:/images/packages/btn_hdr_active.svg", root, VxStyle.colorScheme)
    }
    active: monitor ? monitor.isHDR : false
    functionSupported: VxContext.envDeviceChoice("using.hdr", false)
    popupWindow: monitor && monitor.isHDREnable ? null : unsupportedPopup

    function setActive(state) {
        settingByUser = true
        monitor.isHDR = state
        monitor.fireHdrChangedEvent(state, VxDataCollection.SOURCE_USER)
        settingByUser = false
    }

    // HiDPI at 4K and above takes HDR away on macOS.
    function hidpiBlocksHdr() {
        if (VxContext.platformOs !== "osx" || !resolution || !hidpi)
            return false
        const size = resolution.currentResolution
        return size.width * size.height >= 3840 * 2160 && hidpi.hidpiState
    }

    Connections {
        target: root.monitor
        enabled: !root.settingByUser && root.mainWindow === VxContext.window
        function onIsHDRChanged() {
            root.monitor.fireHdrChangedEvent(root.monitor.isHDR, VxDataCollection.SOURCE_SYNC)
        }
    }

    Component {
        id: unsupportedPopup
        VxWarningWindow {
            widgetText: root.text
            descriptionText: root.hidpiBlocksHdr()
                         ? qsTr("Due to macOS scaling settings, HDR is temporarily unavailable. Please try turning off HiDPI or lowering the resolution.")
                         : qsTr("%1 is not supported in this Mode. Please check your system settings to enable this function.").arg(root.text)
        }
    }

    page: Component {
        VxPage {
            leftPadding: 16
            rightPadding: 16
            topPadding: 18
            bottomPadding: 18

            ColumnLayout {
                width: 302
                spacing: 12

                RowLayout {
                    Layout.fillWidth: true
                    PageTitle {
                        Layout.fillWidth: true
                        text: qsTr("HDR")
                    }
                    VxSwitch {
                        objectName: "hdrSwitch"
                        checked: root.active
                        onToggled: root.setActive(checked)
                    }
                }
                VxSeparator { Layout.fillWidth: true }
                VxText {
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    text: qsTr("Automatically adjust the display to show high dynamic range content.")
                }
                VxTextButton {
                    text: qsTr("HDR System Setting")
                    onClicked: root.monitor.openResolutionSettings()
                }
            }
        }
    }
}
