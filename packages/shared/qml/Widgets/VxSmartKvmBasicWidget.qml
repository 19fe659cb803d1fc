import QtQuick
import Vistrel

// The KVM tile of models with Smart KVM Basic: the computer moves keyboard and mouse itself, so
// the switch writes nothing to the monitor; the port changes follow the service's edge crossings.
VxSmartKvmWidgetBase {
    id: root

    /** The monitor's Smart KVM Basic module; null when the model has none. */
    readonly property var smartKvmBasic: monitor?.smartKvmBasic ?? null

    smartKvmModule: smartKvmBasic
    kvmSupported: smartKvmBasic !== null && smartKvmBasic.smartKvmBasicEnable === true
    kvmOn: kvmSupported && smartKvmBasic.basicState === true
    enabledText: qsTr("Smart KVM Basic is enabled")
    enabledTextLeftMargin: 10
    switchLabel: qsTr("Smart KVM Basic")
    switchShown: kvmOn
    // While on, the module switches the port on every crossing: a choice here would fight it.
    portsEnabled: !kvmOn
    statusImage: packageImage("img_kvm.svg")
    locationEnabled: kvmOn
    descriptionText: qsTr("Corvane Smart KVM Basic makes multitasking effortless - use one keyboard and mouse to control two computers. With automatic switching when your cursor crosses the screen edge, you can work seamlessly across systems. Just install Vistrel 2 on both devices and enable PBP Mode to get started.")
    pbpPromptText: qsTr("Smart KVM Basic works only in PBP Mode. Turning off PBP Mode will also disable Smart KVM Basic.")
    // The service that moves keyboard and mouse does not exist for Linux.
    kvmBlockShown: VxContext.platformOs !== "linux"

    onSwitchClicked: {
        if (!kvmSupported)
            return
        if (pbpShown)
            smartKvmBasic.basicState = !switchShown
        else
            openPbpPrompt()
    }

    // The basic switch writes no VCP: the layout is asked for first, then the function turns on.
    onPbpConfirmed: {
        if (pipPbp)
            pipPbp.forceOpenPbp()
        if (smartKvmBasic)
            smartKvmBasic.basicState = true
        VxContext.checkToUpdateMonitorList()
    }
}
