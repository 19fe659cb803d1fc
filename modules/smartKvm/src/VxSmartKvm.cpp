#include "VxSmartKvm.h"

#include <VxAutoPivot.h>
#include <VxMonitorModel.h>
#include <VxPipPbp.h>
#include <VxSyncTasks.h>
#include <XDispatch.h>

#include <QLoggingCategory>
#include <QDebug>

namespace {

constexpr quint8 VcpSmartKvm = 0x6F;
const QString FullStateKey = QStringLiteral("state");
const QString LandscapeKey = QStringLiteral("KvmLocationLandscape");
const QString PortraitKey = QStringLiteral("KvmLocationPortrait");
const QString SetStateTask = QStringLiteral("setState");
const QString PowerOffTask = QStringLiteral("powerOff");
const QString InstallDriverTask = QStringLiteral("installDriver");

QString fullOnOffText(bool on)
{
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

bool isPortraitLocation(VxKvm::KvmDeviceLocation location)
{
    return location == VxKvm::TopLocation || location == VxKvm::BottomLocation;
}

} // namespace

VxSmartKvm::VxSmartKvm(VxMonitorModel *model, VxPipPbp *pipPbp, VxInputSource *inputSource, VxKvmSwitch *kvmSwitch,
                       VxAutoPivot *autoPivot)
    : VxSmartKvmBasic(model, pipPbp, inputSource, kvmSwitch, autoPivot)
{
    if (pipPbp) {
        // Direct: they run inside the PiP/PbP change, before its write reaches the monitor.
        connect(
            pipPbp, &VxPipPbp::stateAboutToBeChanged, this,
            [this] {
                if (!this->pipPbp()->state() && state())
                    runOffForLeavingPbp();
            },
            Qt::DirectConnection);
        connect(
            pipPbp, &VxPipPbp::modeAboutToBeChanged, this,
            [this] {
                const bool stillPbp = this->pipPbp()->state() && VxPipPbp::isPbpModeValue(this->pipPbp()->modeValue());
                if (!stillPbp && state())
                    runOffForLeavingPbp();
            },
            Qt::DirectConnection);
    }
    connect(kvm(), &VxKvm::isConnectedChanged, this, [this] {
        Q_EMIT isConnectedChanged();
        updateScreenRect();
    });
    connect(kvm(), &VxKvm::isDriverInstalledChanged, this, &VxSmartKvm::onDriverInstalledChanged);
    updateScreenRect();
}

VxSmartKvm::~VxSmartKvm() = default;

// --- schema and start-up ---

void VxSmartKvm::readSchemaExt(const QByteArray &xml)
{
    QString kind;
    if (loadVCPFunctionStringByCategory(xml, QStringLiteral("SmartKvm Type"), kind)
        && kind == QLatin1String("SmartKvm")) {
        // The kind and the native part reach the service when this monitor starts a session
        // (claimService): another monitor's session may be running.
        m_smartKvmEnable = true;
        setSmartKvmBasicEnable(true);
    }
    VxSmartKvmBasic::readSchemaExt(xml);
}

void VxSmartKvm::loadSettings()
{
    if (!m_smartKvmEnable)
        return;
    // The switch is the monitor's until it takes the stored one.
    if (const std::optional<bool> stored = storedBool(FullStateKey))
        keepRestoredValue(FullStateKey, *stored);
    setSwappedLocationEnabled(state());
    const VxKvm::KvmDeviceLocation current = kvm()->getKvmDeviceLocation();
    m_kvmLocationLandscape = storedLocation(LandscapeKey, {VxKvm::LeftLocation, VxKvm::RightLocation},
                                            isPortraitLocation(current) ? VxKvm::LeftLocation : current);
    m_kvmLocationPortrait =
        storedLocation(PortraitKey, {VxKvm::TopLocation, VxKvm::BottomLocation},
                       current == VxKvm::BottomLocation ? VxKvm::BottomLocation : VxKvm::TopLocation);
    keepOwnLocation(locationForScreen());
}

VxKvm::KvmDeviceLocation VxSmartKvm::locationForScreen() const
{
    const bool landscape = !autoPivot() || autoPivot()->isLandscape();
    return landscape ? m_kvmLocationLandscape : m_kvmLocationPortrait;
}

void VxSmartKvm::applyValues()
{
    if (!m_smartKvmEnable)
        return;
    runOnOwner([this] { keepOwnLocation(locationForScreen()); });
    // A stored "off" needs no port change: the switch went to Auto when it was turned off.
    applyRestoredValue(
        FullStateKey,
        [this](const QVariant &on) {
            qInfo().noquote() << "[VxSmartKvm] apply state:" << fullOnOffText(on.toBool());
            return setVCP(VcpSmartKvm, on.toBool() ? 1 : 0);
        },
        [this](const QVariant &on) {
            m_state = on.toBool();
            setSwappedLocationEnabled(m_state);
            updateKvmActivation(ServiceClaim::IfFree);
        });
    runOnOwner([this] {
        qInfo().noquote() << "[VxSmartKvm] apply device location:" << locationText(kvm()->getKvmDeviceLocation());
        Q_EMIT stateChanged();
    });
}

void VxSmartKvm::syncAtBeginning()
{
    if (!m_smartKvmEnable)
        return;
    runOnOwner([this] {
        onPivotChanged();
        updateKvmActivation(ServiceClaim::IfFree);
    });
}

VxSyncTasks *VxSmartKvm::syncPeriodically()
{
    if (!m_smartKvmEnable)
        return nullptr;
    auto *tasks = new VxSyncTasks(QStringLiteral("VxSmartKvm"));
    tasks->addTask([this] { syncState(); });
    return tasks;
}

void VxSmartKvm::syncState()
{
    qCInfo(roundLog()).noquote() << "[VxSmartKvm] sync:" << monitorModel()->modelName();
    int value = 0;
    if (!getVCP(VcpSmartKvm, value))
        return;
    if (value != 0 && value != 1) {
        qWarning() << "[VxSmartKvm] the monitor reports smart KVM value" << value << "; keeping"
                   << fullOnOffText(state());
        return;
    }
    const bool on = value == 1;
    // The first reading belongs to the start-up: a monitor found on then claims only a free
    // service; later, the user turned it on at the monitor.
    const ServiceClaim claim = m_stateRead ? ServiceClaim::TakeOver : ServiceClaim::IfFree;
    m_stateRead = true;
    if (on == state())
        return;
    runOnOwner([this, on, claim] {
        // A request on its way decides; the next round sees what it left.
        if (on == state() || m_pendingRequests.newest(SetStateTask, state()).toBool() != state())
            return;
        qInfo().noquote() << "[VxSmartKvm] sync cable state changed:" << fullOnOffText(on);
        adoptState(on, claim);
    });
}

void VxSmartKvm::adoptState(bool on, ServiceClaim claim)
{
    m_state = on;
    setModuleSetting(FullStateKey, on);
    updateKvmActivation(claim);
    Q_EMIT stateChanged();
}

// --- service ---

bool VxSmartKvm::drivesService() const
{
    return m_smartKvmEnable && state() && ownsService();
}

void VxSmartKvm::updateScreenRect()
{
    // Off, this monitor holds no session: the rectangle may be another monitor's.
    if (!drivesService())
        return;
    kvm()->setScreenRect(kvm()->isConnected() ? nativeScreenRect() : QRect());
}

void VxSmartKvm::updateKvmActivation(ServiceClaim claim)
{
    if (!m_smartKvmEnable)
        return;
    const bool on = state();
    XDispatch::main()->post(this, QString(), [this, on, claim] {
        if (!on) {
            releaseService();
            return;
        }
        // This monitor takes the service over: its kind, its location for the screen's
        // orientation, its rectangle.
        if (!claimService(claim))
            return;
        onPivotChanged();
        updateScreenRect();
        activateSession();
    });
}

bool VxSmartKvm::isConnected() const
{
    return m_smartKvmEnable && kvm()->isConnected();
}

bool VxSmartKvm::isDriverInstalled() const
{
    return m_smartKvmEnable && kvm()->isDriverInstalled();
}

// --- on and off ---

void VxSmartKvm::setStateFromUser(bool on)
{
    setState(on, true);
}

void VxSmartKvm::setState(bool on, bool queued)
{
    if (on && !m_smartKvmEnable) {
        qWarning() << "[VxSmartKvm] setState refused: this monitor offers no smart KVM";
        return;
    }
    if (!m_pendingRequests.begin(SetStateTask, on, state()))
        return;
    if (!queued && monitorModel()->dispatch()->isCurrent()) {
        runStateBody(on, false, false);
        return;
    }
    postUniqueAtFront(this, SetStateTask, [this, on, queued] { runStateBody(on, queued, false); });
}

void VxSmartKvm::runOffForLeavingPbp()
{
    m_pendingRequests.force(SetStateTask, false);
    if (monitorModel()->dispatch()->isCurrent()) {
        runStateBody(false, false, true);
        return;
    }
    // Not on the queue (a layout forced open from the GUI): no bus traffic here, but still
    // ahead of the PiP/PbP write that follows.
    postUniqueAtFront(this, SetStateTask, [this] { runStateBody(false, false, true); });
}

void VxSmartKvm::runStateBody(bool on, bool queued, bool leavingPbp)
{
    if (on == state() && !leavingPbp) {
        // An on-then-off burst ends where it started: nothing to tell the monitor.
        runOnOwner([this, on] { m_pendingRequests.finish(SetStateTask, on); });
        return;
    }
    qInfo().noquote() << "[VxSmartKvm] setState:" << fullOnOffText(on);
    const bool written = setVCP(VcpSmartKvm, on ? 1 : 0);
    // Outside a picture-by-picture layout the function cannot work, whatever the monitor answered.
    if (!written && !leavingPbp) {
        runOnOwner([this, on] {
            m_pendingRequests.finish(SetStateTask, on);
            qWarning() << "[VxSmartKvm] the monitor refused to turn smart KVM" << (on ? "on" : "off");
            Q_EMIT stateChanged(); // a view showing the request returns to the current state
        });
        return;
    }
    if (!written)
        qWarning() << "[VxSmartKvm] the monitor refused to turn smart KVM off; it is off as the layout ends";
    runOnOwner([this, on] {
        m_state = on;
        setSwappedLocationEnabled(on);
        updateKvmActivation(ServiceClaim::TakeOver);
    });
    if (!on && kvmSwitch())
        kvmSwitch()->setKvmSwitch(VxKvmSwitch::Auto, queued);
    runOnOwner([this, on] {
        m_pendingRequests.finish(SetStateTask, on);
        setModuleSetting(FullStateKey, on);
        Q_EMIT stateChanged();
    });
}

// --- driver ---

void VxSmartKvm::onDriverInstalledChanged()
{
    if (m_smartKvmEnable && kvm()->isDriverInstalled())
        postUniqueAtFront(this, PowerOffTask, [this] { runPowerOffTask(); });
    Q_EMIT isDriverInstalledChanged();
}

void VxSmartKvm::runPowerOffTask()
{
    if (!setVCP(VcpSmartKvm, 0)) {
        qWarning() << "[VxSmartKvm] the monitor refused to turn smart KVM off after the driver installation";
        return;
    }
    runOnOwner([this] {
        if (!state())
            return;
        setSwappedLocationEnabled(false);
        adoptState(false, ServiceClaim::TakeOver); // off: releases what this monitor owns
    });
}

void VxSmartKvm::installDriver()
{
    if (!m_smartKvmEnable) {
        qWarning() << "[VxSmartKvm] installDriver refused: this monitor offers no smart KVM";
        return;
    }
    postUniqueAtFront(this, InstallDriverTask, [this] {
        if (!setVCP(VcpSmartKvm, 1))
            qWarning() << "[VxSmartKvm] the monitor refused to turn smart KVM on for the driver installation";
        runOnOwner([this] { kvm()->installDriver(); });
    });
}

// --- location ---

void VxSmartKvm::setDeviceLocation(VxKvm::KvmDeviceLocation location)
{
    if (!isLocationValue(location)) {
        qWarning() << "[VxSmartKvm] setDeviceLocation refused:" << int(location) << "is no location";
        return;
    }
    const bool portrait = isPortraitLocation(location);
    VxKvm::KvmDeviceLocation &remembered = portrait ? m_kvmLocationPortrait : m_kvmLocationLandscape;
    const bool changed = remembered != location || ownLocation() != location;
    remembered = location;
    setOwnLocation(location);
    // Stored even when it is the place shown already: a place never stored is, at the next start,
    // wherever the service then is, which may be another monitor's session.
    setModuleSetting(portrait ? PortraitKey : LandscapeKey, int(location));
    if (!drivesService()) {
        // Kept for this monitor's next session; the service may be another monitor's.
        if (!changed)
            return;
        qInfo().noquote() << "[VxSmartKvm] keep Device Location: " + locationText(location);
        Q_EMIT deviceLocationChanged();
        return;
    }
    if (location == kvm()->getKvmDeviceLocation())
        return;
    setServiceLocation(location);
    qInfo().noquote() << "[VxSmartKvm] set Device Location: " + locationText(location);
}

void VxSmartKvm::onPivotChanged()
{
    if (!state())
        return;
    setDeviceLocation(locationForScreen());
}

#include "moc_VxSmartKvm.cpp"
