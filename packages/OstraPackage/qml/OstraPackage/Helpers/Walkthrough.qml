import QtQuick
import Vistrel
import Vistrel.Controls

// The package's pages of the host's feature walkthrough.
VxWalkthroughBase {
    id: walkthrough

    readonly property var pages: [
        {
            moduleId: VxWalkthroughBase.IDeviceColor,
            packageName: "OstraPackage",
            title: qsTr("Match iDevice Color"),
            description: qsTr("Preview how colors appear on Apple devices like MacBook, iPhone, and iPad. Ensure consistent visuals across screens."),
            animationSource: VxContext.resolvedResourceUrl("qrc:/lottieAnimation/intro_ostra02_idevice_ok.json", walkthrough),
            os: [],
            excludeModels: [],
            tryIt: "",
            tryItToolTip: -1
        },
        {
            moduleId: VxWalkthroughBase.FocusSync,
            packageName: "OstraPackage",
            title: qsTr("Sync with Focus Mode"),
            description: qsTr("Sync your MacBook's Focus mode with our monitor. Customize settings like color modes, low blue light, volume, and sound modes to enhance your focus better."),
            animationSource: VxContext.resolvedResourceUrl("qrc:/lottieAnimation/intro_ostra01_focus_ok.json", walkthrough),
            os: ["osx"],
            excludeModels: [],
            tryIt: "VxFocusSyncWidget.qml",
            tryItToolTip: VxTooltipManager.TryitFocusSync
        }
    ]
}
