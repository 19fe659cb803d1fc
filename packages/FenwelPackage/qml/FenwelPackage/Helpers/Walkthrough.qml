import QtQuick
import Vistrel
import Vistrel.Controls

// The package's page of the host's feature walkthrough.
VxWalkthroughBase {
    id: walkthrough

    readonly property var pages: [
        {
            moduleId: VxWalkthroughBase.IDeviceColor,
            packageName: "FenwelPackage",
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
