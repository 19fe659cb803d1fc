import QtQuick
import Vistrel
import Vistrel.Controls

// The package's page of the host's feature walkthrough; its try-it button opens the main window.
VxWalkthroughBase {
    id: walkthrough

    readonly property var pages: [
        {
            moduleId: VxWalkthroughBase.PomodoroTimer,
            packageName: "ZimbaPackage",
            title: qsTr("Pomodoro Timer Boosts Your Efficiency"),
            description: qsTr("Pomodoro Timer, followed by a 5-minute break. This method helps maintain focus and prevent burnout."),
            animationSource: VxContext.resolvedResourceUrl("qrc:/lottieAnimation/intro_Zimba01_pomodoro_v2_ok.json", walkthrough),
            os: [],
            excludeModels: [],
            tryIt: "mainWindow",
            tryItToolTip: VxTooltipManager.TryitPomodoroTimer
        }
    ]
}
