import QtQuick
import Vistrel
import Vistrel.Controls

// The package's pages of the host's feature walkthrough: print assist first, whose try-it
// button opens its widget, then the device colour match.
VxWalkthroughBase {
    id: walkthrough

    readonly property var pages: [
        {
            moduleId: VxWalkthroughBase.PrintAssist,
            packageName: "LudraPackage",
            title: qsTr("Print Assist"),
            description: qsTr("Helps you to preview projects in actual print size"),
            animationSource: VxContext.resolvedResourceUrl("qrc:/lottieAnimation/intro_ludra01_pa_v2_ok.json", walkthrough),
            os: [],
            excludeModels: [],
            tryIt: "VxPrintAssistWidget.qml",
            tryItToolTip: VxTooltipManager.TryitPrintAssist
        },
        {
            moduleId: VxWalkthroughBase.IDeviceColor,
            packageName: "LudraPackage",
            title: qsTr("Match iDevice Color"),
            description: qsTr("Preview how colors appear on Apple devices like MacBook, iPhone, and iPad. Ensure consistent visuals across screens."),
            animationSource: VxContext.resolvedResourceUrl("qrc:/lottieAnimation/intro_ostra02_idevice_ok.json", walkthrough),
            os: [],
            excludeModels: [],
            tryIt: "",
            tryItToolTip: -1
        }
    ]
}
