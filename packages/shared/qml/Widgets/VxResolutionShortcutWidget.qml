import QtQuick
import Vistrel
import Vistrel.Controls
import Vistrel.Style
import Vistrel.Widgets

// A button that opens the system's display settings, where the resolution is chosen.
VxShortcutWidget {
    id: root

    text: qsTr("Resolution")
    imageSource: VxImageSource {
        normal: VxContext.resolvedResourceUrl("qrc:/images/packages/btn_resolution.svg", root, VxStyle.colorScheme)
    }
    onClicked: {
        if (root.monitor)
            root.monitor.openResolutionSettings()
    }
}
