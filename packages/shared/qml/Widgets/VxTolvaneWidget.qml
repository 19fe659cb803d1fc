import QtQuick
import Vistrel
import Vistrel.Settings
import Vistrel.Style
import Vistrel.Widgets

// The controller tile: opens the settings page where the keys of the monitor's hardware
// controller are assigned. Only controllers with a settings page (keys to assign) count as
// supported; a monitor without the module, or an older controller, shows the tile disabled.
VxShortcutWidget {
    id: root

    readonly property var tolvane: monitor?.tolvane ?? null

    text: qsTr("Tolvane")
    imageSource.normal: VxContext.resolvedResourceUrl("qrc:/images/packages/btn_tvk.svg", root, VxStyle.colorScheme)
    functionSupported: tolvane?.settingEnable ?? false

    onClicked: {
        // The tile's own click area answers even while the function is unsupported.
        if (functionSupported)
            VxSettings.openSettings(VxSettings.PageControlSetting)
    }
}
