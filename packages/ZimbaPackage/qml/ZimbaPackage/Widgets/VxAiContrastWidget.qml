import QtQuick
import Vistrel
import Vistrel.Controls
import Vistrel.Style
import Vistrel.Widgets
import ZimbaPackage

// The local-contrast tile: switches the monitor's local contrast where the current picture mode
// allows it, and explains why it cannot instead of switching where the mode does not.
//
// The module is optional: while the monitor model has none, it reads as null and the tile is
// hidden.
VxAdvancedWidget {
    id: root

    readonly property var aiContrast: monitor?.aiContrast ?? null
    readonly property var currentColorMode: monitor?.colorMode ?? null
    readonly property bool colorModeAiContrastEnable: currentColorMode !== null
                                                      && currentColorMode.aiContrastEnable === VxVCPNode.FunctionOn

    text: aiContrast !== null && aiContrast.displayNameType === VxAiContrast.NameLocalContrast
          ? qsTr("Local Contrast") : qsTr("AI Contrast")
    widgetImage: VxImageSource {
        normal: VxContext.resolvedResourceUrl("qrc:/images/packages/btn_aicontrast.svg", root, VxStyle.colorScheme)
        checked: VxContext.resolvedResourceUrl("qrc:/images/packages/btn_aicontrast_active.svg", root,
                                               VxStyle.colorScheme)
    }
    functionSupported: aiContrast !== null && aiContrast.aiContrastEnable === true
    active: colorModeAiContrastEnable && aiContrast !== null && aiContrast.state === true
    // In a picture mode without the function a click explains instead of writing.
    popupWindow: colorModeAiContrastEnable ? null : modeWarning

    function setActive(state) {
        if (aiContrast !== null)
            aiContrast.state = state
    }

    bindings: [
        Binding {
            target: root.aiContrast
            when: root.aiContrast !== null
            property: "syncEnable"
            value: root.isCurrentModel === true && root.mainWindowVisible === true
        }
    ]

    VxPopupLoader {
        id: modeWarning
        objectName: "modeWarning"
        VxWarningWindow {
            widgetText: root.text
        }
    }
}
