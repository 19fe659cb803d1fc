import QtQuick
import Vistrel
import Vistrel.Controls

// The KVM tile of models whose monitor takes part in smart KVM: the monitor's own function
// (VCP 0x6F) is switched here, and the page shows the service's driver and connection.
VxSmartKvmWidgetBase {
    id: root

    /** The monitor's full smart-KVM module; null when the model has none. */
    readonly property var smartKvm: monitor?.smartKvm ?? null
    /** The service needs its driver before smart KVM can be turned on. */
    readonly property bool driverInstallRequired: smartKvm !== null && smartKvm.isDriverRequired === true
                                                  && smartKvm.isDriverInstalled !== true
    readonly property bool connected: smartKvm !== null && smartKvm.isConnected === true

    smartKvmModule: smartKvm
    kvmSupported: smartKvm !== null && smartKvm.smartKvmEnable === true
    kvmOn: kvmSupported && smartKvm.state === true
    enabledText: qsTr("Smart KVM Enabled")
    switchLabel: qsTr("Smart KVM")
    switchShown: !driverInstallRequired && kvmOn
    // The port belongs to the other computer's side while the two are linked.
    portsEnabled: !connected
    statusImage: packageImage(driverInstallRequired ? "kvm_01_nodriver.svg"
                              : !kvmOn ? "kvm_02_off.svg"
                              : !connected ? "kvm_03_connecting.svg" : "kvm_04_connected.svg")
    statusText: driverInstallRequired ? qsTr("Driver installation is required")
                : !kvmOn ? "-"
                : !connected ? qsTr("Searching") : qsTr("Connected")
    locationShown: !driverInstallRequired
    descriptionText: qsTr("Corvane Smart KVM allows you to use a single keyboard and mouse across two connected computers. It also supports file and data transfer between the two systems.\n\nTo use this feature, simply install and run Vistrel 2 on both computers, enable PBP mode and KVM Auto Switch, and you'll be able to seamlessly share your keyboard, mouse, and transfer files between the two devices.")
    pbpPromptText: qsTr("Smart KVM only works in PBP mode. If you'd like to continue using Smart KVM, we can switch to PBP mode for you.")
    // The monitor can end smart KVM by itself while the window is hidden: keep following it.
    pollsWhileHidden: true

    onSwitchClicked: {
        if (!kvmSupported)
            return
        if (driverInstallRequired)
            driverPrompt.openFor()
        else if (kvmOn)
            smartKvm.state = false
        else if (pbpShown)
            smartKvm.state = true
        else
            openPbpPrompt()
    }

    // Requests reach the monitor in the order posted: smart KVM's own write goes first, so the
    // monitor has it before the layout changes to PBP.
    onPbpConfirmed: {
        if (!smartKvm)
            return
        smartKvm.state = true
        if (pipPbp)
            pipPbp.forceOpenPbp()
        VxContext.checkToUpdateMonitorList()
    }

    VxPopupLoader {
        id: driverPrompt
        objectName: "driverPrompt"
        VxSelectionWindow {
            objectName: "driverPromptWindow"
            currentTitle: qsTr("Driver installation is required.")
            currentText: qsTr("Smart KVM requires your permission to install its driver. Would you like to install it now?")
            onConfirmed: {
                if (root.smartKvm)
                    root.smartKvm.installDriver()
            }
        }
    }
}
