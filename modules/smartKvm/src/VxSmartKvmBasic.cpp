#include "VxSmartKvmBasic.h"

#include <VxAutoPivot.h>
#include <VxInputSource.h>
#include <VxInputSourceTable.h>
#include <VxMonitorModel.h>
#include <VxPipPbp.h>
#include <VxPlatform.h>
#include <VxPlatformNotifications.h>
#include <XDispatch.h>

#include <QDebug>
#include <QMetaEnum>
#include <QXmlStreamReader>

#include <utility>

namespace {

const QString BasicStateKey = QStringLiteral("state");
const QString BasicLocationKey = QStringLiteral("KvmLocation");
const QString KvmChangedTask = QStringLiteral("kvmChanged");
const QString SmartKvmTypeCategory = QStringLiteral("SmartKvm Type");

QString basicOnOffText(bool on)
{
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

QString basicPortText(int port)
{
    const char *key = QMetaEnum::fromType<VxKvmSwitch::KvmSwitch>().valueToKey(port);
    return key ? QString::fromLatin1(key) : QString::number(port);
}

} // namespace

VxSmartKvmBasic::VxSmartKvmBasic(VxMonitorModel *model, VxPipPbp *pipPbp, VxInputSource *inputSource,
                                 VxKvmSwitch *kvmSwitch, VxAutoPivot *autoPivot)
    : VxModelModuleInterface(model)
    , m_pipPbp(pipPbp)
    , m_inputSource(inputSource)
    , m_kvmSwitch(kvmSwitch)
    , m_autoPivot(autoPivot)
    , m_kvm(VxKvm::instance())
{
    connectModules();
    updateScreenRect();
}

VxSmartKvmBasic::~VxSmartKvmBasic()
{
    // A session of ours must not outlive us; another monitor's goes on.
    releaseService();
}

void VxSmartKvmBasic::connectModules()
{
    if (m_pipPbp) {
        connect(m_pipPbp, &VxPipPbp::stateChanged, this, &VxSmartKvmBasic::onPipPbpStateChanged);
        connect(m_pipPbp, &VxPipPbp::modeChanged, this, &VxSmartKvmBasic::onPipPbpModeChanged);
        for (auto signal : {&VxPipPbp::pbpSourceChanged, &VxPipPbp::pbp5_9SourceChanged, &VxPipPbp::pbp3_1SourceChanged,
                            &VxPipPbp::pbp2_1SourceChanged})
            connect(m_pipPbp, signal, this, &VxSmartKvmBasic::updateTargetKvmUsb);
        connect(m_pipPbp, &VxPipPbp::swapped, this, &VxSmartKvmBasic::onSwapped);
    }
    if (m_inputSource) {
        connect(m_inputSource, &VxInputSource::currentMainInputSourceChanged, this, [this] {
            if (inPbpMode() && basicState())
                updateTargetKvmUsb();
        });
    }
    if (m_autoPivot)
        connect(m_autoPivot, &VxAutoPivot::currentPivotChanged, this, [this] { onPivotChanged(); });
    connect(m_kvm, &VxKvm::kvmChanged, this, &VxSmartKvmBasic::onKvmChanged);
    connect(m_kvm, &VxKvm::deviceLocationChanged, this, &VxSmartKvmBasic::onServiceLocationChanged);
    connect(m_kvm, &VxKvm::ownerChanged, this, &VxSmartKvmBasic::onServiceOwnerChanged);
    connect(m_kvm, &VxKvm::offered, this, [this](QObject *module) {
        if (module == this)
            onServiceOffered();
    });
    connect(VxPlatformNotifications::instance(), &VxPlatformNotifications::screenGeometryChanged, this,
            [this] { updateScreenRect(); });
    connect(monitorModel(), &MonitorModel::screenChanged, this, [this] { updateScreenRect(); });
}

// --- schema ---

void VxSmartKvmBasic::readSchemaExt(const QByteArray &xml)
{
    QString kind;
    if (loadVCPFunctionStringByCategory(xml, SmartKvmTypeCategory, kind) && kind == QLatin1String("SmartKvmBasic")) {
        // The service learns the kind when this monitor starts a session (claimService), not
        // here: another monitor's session may be running.
        m_smartKvmBasicEnable = true;
        m_basicKind = true;
    }
    if (m_smartKvmBasicEnable)
        readDefaultPort(xml);
}

void VxSmartKvmBasic::readDefaultPort(const QByteArray &xml)
{
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        if (attributes.value(QLatin1String("Category")) != QLatin1String("Kvm"))
            continue;
        const QStringView type = attributes.value(QLatin1String("Type"));
        const QStringView value = attributes.value(QLatin1String("Value"));
        if (type == QLatin1String("DefaultKvmPort")) {
            if (value == QLatin1String("TBT"))
                m_defaultKvmPort = VxKvmSwitch::TBT;
            else if (value == QLatin1String("TypeC"))
                m_defaultKvmPort = VxKvmSwitch::TypeC;
            else if (value == QLatin1String("TypeB"))
                m_defaultKvmPort = VxKvmSwitch::TypeB;
            else
                qWarning() << "[VxSmartKvmBasic] default kvm port" << value << "is no port; keeping"
                           << basicPortText(m_defaultKvmPort);
        } else if (type == QLatin1String("DefaultKvmPortName")) {
            m_defaultKvmPortName = value.toString();
        }
    }
    if (reader.hasError())
        qWarning() << "[VxSmartKvmBasic] extended schema does not parse:" << reader.errorString();
    m_targetKvmUsb = m_defaultKvmPort;
}

// --- start-up ---

void VxSmartKvmBasic::syncAtBeginning()
{
    if (!m_smartKvmBasicEnable)
        return;
    runOnOwner([this] { updateKvmActivation(ServiceClaim::IfFree); });
}

VxSyncTasks *VxSmartKvmBasic::syncPeriodically()
{
    return nullptr;
}

void VxSmartKvmBasic::loadSettings()
{
    if (!m_smartKvmBasicEnable)
        return;
    const bool on = storedBool(BasicStateKey).value_or(basicState());
    m_basicState = on;
    m_swappedLocationEnabled = on;
    VxKvm::KvmDeviceLocation location = storedLocation(
        BasicLocationKey, {VxKvm::LeftLocation, VxKvm::RightLocation, VxKvm::TopLocation, VxKvm::BottomLocation},
        m_kvm->getKvmDeviceLocation());
    m_loadedLocation = location;
    if (m_autoPivot)
        location = remappedForPivot(location, m_autoPivot->currentPivot());
    // Kept for this monitor's session: the service gets it when this monitor claims it, as the
    // service may be another monitor's.
    keepOwnLocation(location);
}

VxKvm::KvmDeviceLocation VxSmartKvmBasic::storedLocation(const QString &key, std::initializer_list<int> allowed,
                                                         VxKvm::KvmDeviceLocation fallback) const
{
    const std::optional<int> stored = storedInt(key);
    if (!stored)
        return fallback;
    for (int value : allowed) {
        if (*stored == value)
            return VxKvm::KvmDeviceLocation(value);
    }
    qWarning().noquote() << QStringLiteral("[%1] stored %2 %3 is no location for it; using %4")
                                .arg(QString::fromLatin1(metaObject()->className()), key)
                                .arg(*stored)
                                .arg(locationText(fallback));
    return fallback;
}

void VxSmartKvmBasic::applyValues()
{
    if (!m_smartKvmBasicEnable)
        return;
    runOnOwner([this] {
        // Turned from the location as loaded: turned twice (Top to Left, then to Bottom at 270
        // degrees) it would change sides.
        if (const auto loaded = std::exchange(m_loadedLocation, std::nullopt))
            keepOwnLocation(m_autoPivot ? remappedForPivot(*loaded, m_autoPivot->currentPivot()) : *loaded);
        qInfo().noquote() << "[VxSmartKvmBasic] apply state:" << basicOnOffText(basicState());
        qInfo().noquote() << "[VxSmartKvmBasic] apply device location:" << locationText(m_kvm->getKvmDeviceLocation());
        // A stored "off" needs no port change: the switch went to Auto when it was turned off.
        updateKvmActivation(ServiceClaim::IfFree);
        Q_EMIT basicStateChanged();
    });
}

// --- service ---

bool VxSmartKvmBasic::drivesService() const
{
    return m_smartKvmBasicEnable && basicState() && ownsService();
}

bool VxSmartKvmBasic::ownsService() const
{
    return m_kvm->isOwnedBy(this);
}

bool VxSmartKvmBasic::claimService(ServiceClaim claim)
{
    if (!ownsService()) {
        if (claim == ServiceClaim::IfFree && m_kvm->owner()) {
            qInfo().noquote() << QStringLiteral("[%1] another monitor's session runs; %2 waits for the service")
                                     .arg(QString::fromLatin1(metaObject()->className()), monitorModel()->modelName());
            m_kvm->standBy(this);
            return false;
        }
        m_kvm->claim(this);
        if (!ownsService())
            return false; // the process quits: no session starts any more
    }
    if (m_basicKind) {
        m_kvm->setKvmType(VxKvm::KvmTypeBasic);
        return true;
    }
    m_kvm->setKvmType(VxKvm::KvmTypeFull);
    m_kvm->loadLibrary();
    return true;
}

void VxSmartKvmBasic::releaseService()
{
    m_sessionActive = false;
    m_kvm->release(this); // ends the session only when it is ours
}

void VxSmartKvmBasic::onServiceOwnerChanged()
{
    const bool owned = ownsService();
    if (owned == m_ownedService)
        return;
    m_ownedService = owned;
    // Taken over (or released), the session is the new owner's; either way the location shown
    // changes between this monitor's own and the service's.
    if (!owned)
        m_sessionActive = false;
    if (m_smartKvmBasicEnable)
        Q_EMIT deviceLocationChanged();
}

void VxSmartKvmBasic::onServiceOffered()
{
    // The owner let go and this monitor was turned on last: its session starts with its own
    // settings. Turned off meanwhile, it releases the service, which goes to the next one.
    qInfo().noquote() << QStringLiteral("[%1] the service is free; %2 claims it")
                             .arg(QString::fromLatin1(metaObject()->className()), monitorModel()->modelName());
    updateKvmActivation(ServiceClaim::IfFree);
}

void VxSmartKvmBasic::keepOwnLocation(VxKvm::KvmDeviceLocation location)
{
    if (location == m_ownLocation)
        return;
    m_ownLocation = location;
    // A tile may show the place before the start-up ran; while this monitor drives the service,
    // the service's place shows instead.
    if (!drivesService())
        Q_EMIT deviceLocationChanged();
}

void VxSmartKvmBasic::setServiceLocation(VxKvm::KvmDeviceLocation location)
{
    m_settingServiceLocation = true;
    m_kvm->setKvmDeviceLocation(location);
    m_settingServiceLocation = false;
}

void VxSmartKvmBasic::onServiceLocationChanged()
{
    // Another monitor or the service itself moved this computer's picture: the port of the other
    // computer follows. This module's own change computes it itself.
    // A monitor that does not drive the service shows its own location, which this leaves alone.
    if (!drivesService())
        return;
    if (!m_settingServiceLocation)
        updateTargetKvmUsb();
    Q_EMIT deviceLocationChanged();
}

void VxSmartKvmBasic::activateSession()
{
    if (!ownsService())
        return;
    m_kvm->activate();
    m_sessionActive = true;
}

void VxSmartKvmBasic::deactivateOwnSession()
{
    if (!m_sessionActive)
        return;
    m_sessionActive = false;
    if (ownsService())
        m_kvm->deactivate();
}

QRect VxSmartKvmBasic::nativeScreenRect() const
{
    const QSharedPointer<MonitorInfo> info = monitorModel()->info();
    return info ? VxPlatform::instance()->getNativeScreenRect(info->nativeDisplayId) : QRect();
}

void VxSmartKvmBasic::updateScreenRect()
{
    if (!drivesService())
        return;
    m_kvm->setScreenRect(nativeScreenRect());
}

void VxSmartKvmBasic::updateKvmActivation(ServiceClaim claim)
{
    if (!m_smartKvmBasicEnable)
        return;
    if (!basicState()) {
        releaseService();
        return;
    }
    // This monitor takes the service over: its kind, its location (turned with the screen while
    // it was off), its rectangle.
    if (!claimService(claim))
        return;
    const VxKvm::KvmDeviceLocation location =
        m_autoPivot ? remappedForPivot(m_ownLocation, m_autoPivot->currentPivot()) : m_ownLocation;
    setDeviceLocation(location);
    updateScreenRect();
    activateSession();
    updateTargetKvmUsb();
}

// --- on and off ---

void VxSmartKvmBasic::setBasicState(bool on)
{
    if (on && !m_basicKind) {
        qWarning() << "[VxSmartKvmBasic] setBasicState refused: this monitor offers no smart KVM Basic";
        return;
    }
    if (on == basicState())
        return;
    qInfo().noquote() << "[VxSmartKvmBasic] setBasicState:" << basicOnOffText(on);
    m_basicState = on;
    m_swappedLocationEnabled = on;
    updateKvmActivation(ServiceClaim::TakeOver);
    if (!on && m_kvmSwitch)
        m_kvmSwitch->setKvmSwitch(VxKvmSwitch::Auto, true);
    setModuleSetting(BasicStateKey, on);
    Q_EMIT basicStateChanged();
}

void VxSmartKvmBasic::onPipPbpStateChanged()
{
    if (!m_pipPbp->state() && basicState())
        setBasicState(false);
}

void VxSmartKvmBasic::onPipPbpModeChanged()
{
    if (!basicState())
        return;
    if (!inPbpMode())
        setBasicState(false);
    else
        updateTargetKvmUsb(); // another PBP layout takes its sub window's input from elsewhere
}

bool VxSmartKvmBasic::inPbpMode() const
{
    return m_pipPbp && VxPipPbp::isPbpModeValue(m_pipPbp->modeValue());
}

// --- target port ---

void VxSmartKvmBasic::updateTargetKvmUsb()
{
    // A monitor that does not drive the service works its port out when it claims it.
    if (!inPbpMode() || !basicState() || !drivesService())
        return;
    const QString mainInput = m_inputSource ? m_inputSource->currentMainInputSource() : QString();
    m_targetKvmUsb = m_defaultKvmPort;
    if (m_pipPbp->mode() == VxPipPbp::PBP4) {
        qWarning().noquote() << "[VxSmartKvmBasic] can't mapping Pbp mode set target kvm usb:"
                             << basicPortText(m_defaultKvmPort);
        return;
    }
    const QString ownInput = thisComputersInput(mainInput, subWindowInput());
    if (!servedByDefaultPort(ownInput)) {
        qInfo().noquote() << "[VxSmartKvmBasic] set target kvm usb:" << basicPortText(m_defaultKvmPort);
        return;
    }
    m_targetKvmUsb = otherPortThanDefault();
}

QString VxSmartKvmBasic::subWindowInput() const
{
    switch (m_pipPbp->mode()) {
    case VxPipPbp::PBP:
        return m_pipPbp->pbpSource();
    case VxPipPbp::PBP5_9:
        return m_pipPbp->pbp5_9Source();
    case VxPipPbp::PBP3_1:
        return m_pipPbp->pbp3_1Source();
    case VxPipPbp::PBP2_1:
        return m_pipPbp->pbp2_1Source();
    default:
        return {};
    }
}

QString VxSmartKvmBasic::thisComputersInput(const QString &mainInput, const QString &subInput) const
{
    const bool turnedRight = m_autoPivot && m_autoPivot->currentPivot() == 90;
    switch (m_kvm->getKvmDeviceLocation()) {
    case VxKvm::RightLocation:
        return subInput;
    case VxKvm::TopLocation:
        return turnedRight ? mainInput : subInput;
    case VxKvm::BottomLocation:
        return turnedRight ? subInput : mainInput;
    case VxKvm::LeftLocation:
    default:
        return mainInput;
    }
}

bool VxSmartKvmBasic::servedByDefaultPort(const QString &input) const
{
    // Names are compared by the input they select: "USB-C2" is another input than "USB-C".
    const int defaultCode = VxInputSourceTable::code(m_defaultKvmPortName);
    if (defaultCode == 0) {
        qWarning() << "[VxSmartKvmBasic] default kvm port name" << m_defaultKvmPortName
                   << "names no input; this computer is taken to use another port";
        return false;
    }
    return VxInputSourceTable::code(input) == defaultCode;
}

VxKvmSwitch::KvmSwitch VxSmartKvmBasic::otherPortThanDefault() const
{
    QList<VxKvmSwitch::KvmSwitch> ports = m_kvmSwitch ? m_kvmSwitch->kvmSwitchList() : QList<VxKvmSwitch::KvmSwitch>();
    ports.removeAll(VxKvmSwitch::Auto);
    ports.removeAll(m_defaultKvmPort);
    if (ports.isEmpty()) {
        qWarning().noquote() << "[VxSmartKvmBasic] no other kvm switches available, keep default kvm usb:"
                             << basicPortText(m_defaultKvmPort);
        return m_defaultKvmPort;
    }
    qInfo().noquote() << "[VxSmartKvmBasic] set target kvm usb:" << basicPortText(ports.last());
    return ports.last();
}

// --- KVM change ---

void VxSmartKvmBasic::onKvmChanged()
{
    // The crossing belongs to the session of the owner; the full kind's monitor switches itself.
    if (!basicState() || !drivesService())
        return;
    deactivateOwnSession();
    // At the front: keyboard and mouse wait for this write, not for a sync round.
    postUniqueAtFront(this, KvmChangedTask, [this] { runKvmChangeTask(); });
}

void VxSmartKvmBasic::runKvmChangeTask()
{
    if (!basicState())
        return; // turned off meanwhile: the port stays where the user left it
    bool owner = false;
    if (!runOnOwner([this, &owner] { owner = drivesService(); }) || !owner)
        return; // another monitor took the service meanwhile: the crossing is not ours
    const auto target = VxKvmSwitch::KvmSwitch(m_targetKvmUsb.load());
    if (!m_kvmSwitch->setKvmSwitchCommand(target))
        qWarning().noquote() << "[VxSmartKvmBasic] the monitor refused upstream port" << basicPortText(target);
    m_kvmSwitch->syncKvmSwitch();
    XDispatch::main()->post(this, QString(), [this] {
        if (!drivesService())
            return;
        updateScreenRect();
        activateSession();
    });
}

// --- location ---

VxKvm::KvmDeviceLocation VxSmartKvmBasic::deviceLocation() const
{
    return drivesService() ? m_kvm->getKvmDeviceLocation() : m_ownLocation;
}

bool VxSmartKvmBasic::isLocationValue(int value)
{
    return value >= VxKvm::LeftLocation && value <= VxKvm::BottomLocation;
}

QString VxSmartKvmBasic::locationText(int location)
{
    const char *key = QMetaEnum::fromType<VxKvm::KvmDeviceLocation>().valueToKey(location);
    return key ? QString::fromLatin1(key) : QString::number(location);
}

void VxSmartKvmBasic::setDeviceLocationFromUser(int location)
{
    if (!isLocationValue(location)) {
        qWarning() << "[VxSmartKvmBasic] deviceLocation refused:" << location << "is no location";
        return;
    }
    if (!m_smartKvmBasicEnable) {
        qWarning() << "[VxSmartKvmBasic] deviceLocation refused: this monitor offers no smart KVM";
        return;
    }
    setDeviceLocation(VxKvm::KvmDeviceLocation(location));
}

void VxSmartKvmBasic::setDeviceLocation(VxKvm::KvmDeviceLocation location)
{
    if (!isLocationValue(location)) {
        qWarning() << "[VxSmartKvmBasic] setDeviceLocation refused:" << int(location) << "is no location";
        return;
    }
    const bool ownChanged = location != m_ownLocation;
    m_ownLocation = location;
    m_loadedLocation.reset();
    // Stored even when it is the place shown already: a place never stored is, at the next start,
    // wherever the service then is, which may be another monitor's session.
    setModuleSetting(BasicLocationKey, int(location));
    if (!drivesService()) {
        // Kept for this monitor's next session; the service may be another monitor's.
        if (!ownChanged)
            return;
        qInfo().noquote() << "[VxSmartKvmBasic] keep Device Location: " + locationText(location);
        Q_EMIT deviceLocationChanged();
        return;
    }
    if (location == m_kvm->getKvmDeviceLocation())
        return;
    setServiceLocation(location);
    qInfo().noquote() << "[VxSmartKvmBasic] set Device Location: " + locationText(location);
    updateTargetKvmUsb();
    Q_EMIT deviceLocationChanged();
}

VxKvm::KvmDeviceLocation VxSmartKvmBasic::remappedForPivot(VxKvm::KvmDeviceLocation location, int pivot)
{
    switch (pivot) {
    case 0:
    case 180:
        if (location == VxKvm::TopLocation)
            return VxKvm::LeftLocation;
        if (location == VxKvm::BottomLocation)
            return VxKvm::RightLocation;
        break;
    case 90:
        if (location == VxKvm::LeftLocation)
            return VxKvm::TopLocation;
        if (location == VxKvm::RightLocation)
            return VxKvm::BottomLocation;
        break;
    case 270:
        if (location == VxKvm::LeftLocation)
            return VxKvm::BottomLocation;
        if (location == VxKvm::RightLocation)
            return VxKvm::TopLocation;
        break;
    default:
        break;
    }
    return location;
}

VxKvm::KvmDeviceLocation VxSmartKvmBasic::mirrored(VxKvm::KvmDeviceLocation location)
{
    switch (location) {
    case VxKvm::LeftLocation:
        return VxKvm::RightLocation;
    case VxKvm::RightLocation:
        return VxKvm::LeftLocation;
    case VxKvm::TopLocation:
        return VxKvm::BottomLocation;
    case VxKvm::BottomLocation:
        return VxKvm::TopLocation;
    }
    return location;
}

void VxSmartKvmBasic::onPivotChanged()
{
    // A monitor that does not drive the service turns its own location when it claims it.
    if (!inPbpMode() || !drivesService() || !m_autoPivot)
        return;
    const VxKvm::KvmDeviceLocation current = m_kvm->getKvmDeviceLocation();
    const VxKvm::KvmDeviceLocation turned = remappedForPivot(current, m_autoPivot->currentPivot());
    if (turned != current)
        setDeviceLocation(turned);
    else
        updateTargetKvmUsb();
}

void VxSmartKvmBasic::onSwapped()
{
    if (!m_smartKvmBasicEnable || !inPbpMode() || !m_swappedLocationEnabled)
        return;
    // This monitor's pictures changed places: its own location follows, in the service only
    // while it drives it.
    const VxKvm::KvmDeviceLocation current = deviceLocation();
    if (isLocationValue(current))
        setDeviceLocation(mirrored(current));
}

#include "moc_VxSmartKvmBasic.cpp"
