/*
 * Keeps the screen's rotation, the landscape flag derived from it and the auto-pivot switch in
 * step with the platform, the sensor and the settings. A rotation the platform reports is mirrored
 * by syncOrientation(); one that the sensor task finds or a caller asks for goes through
 * rotateTo(), which asks the platform first and then caches, stores and signals it. Stored values
 * are picked up by loadSettings() and take effect in applyValues(), which has to run after it. The
 * cached values are atomic because they are read from several threads, while rotations are handed
 * to the owner's thread with runOnOwner().
 */
#include "VxAutoPivot.h"

#include <VxDataCollection.h>
#include <VxMonitorModel.h>
#include <VxPlatform.h>
#include <VxPlatformNotifications.h>
#include <VxSyncTasks.h>

#include <QLoggingCategory>
#include <QDebug>

namespace {

constexpr quint8 VcpPivotStatus = 0xAA;
const QString StateKey = QStringLiteral("state");
const QString DegreeKey = QStringLiteral("degree");
const QString OffUpdateSetting = QStringLiteral("off_update_setting");

QString onOffText(bool on)
{
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

VxAutoPivot::VxAutoPivot(VxMonitorModel *model)
    : VxModelModuleInterface(model)
{
    // The slot takes no arguments and asks the platform for this monitor's own rotation, so a
    // geometry change that left it alone ends at the comparison there.
    connect(VxPlatformNotifications::instance(), &VxPlatformNotifications::screenGeometryChanged, this,
            &VxAutoPivot::syncOrientation);
}

VxAutoPivot::~VxAutoPivot() = default;

void VxAutoPivot::readSchemaExt(const QByteArray &xml)
{
    // Has to be known before loadSettings() and the periodic sync: while it is false the stored
    // switch is not restored, no sensor task is built and setState() refuses.
    m_autoPivotEnable = loadVCPFunctionOnOffByCategory(xml, QStringLiteral("Auto Pivot"));
}

int VxAutoPivot::degreesOfStatus(int status)
{
    switch (status) {
    case PivotVertical:
        return 90;
    case PivotReverseVertical:
        return 270;
    // No sensor value leads to 180, so with auto pivot on, a screen standing at 180 is turned to 0
    // once the sensor reads upright.
    default:
        return 0;
    }
}

bool VxAutoPivot::isRotation(int degrees)
{
    // Compares exactly and does not normalise: 360 and -90 are refused, not turned into 0 and 270.
    return degrees == 0 || degrees == 90 || degrees == 180 || degrees == 270;
}

QStringList VxAutoPivot::parametersStrings() const
{
    return {QString::number(currentPivot())};
}

bool VxAutoPivot::updateIsLandscape()
{
    // 0 and 180 leave no remainder, 90 and 270 leave 90. The result comes from the cached
    // rotation, so m_currentPivot must be set before this is called.
    const bool landscape = currentPivot() % 180 == 0;
    if (landscape == m_isLandscape.load())
        return false;
    m_isLandscape = landscape;
    Q_EMIT isLandscapeChanged();
    return true;
}

// --- mirroring the platform ---

void VxAutoPivot::syncAtBeginning()
{
    runOnOwner([this] { syncOrientation(); });
}

void VxAutoPivot::syncOrientation()
{
    qInfo().noquote() << "[VxAutoPivot] sync orientation:" << monitorModel()->modelName();
    const int degrees = VxPlatform::instance()->getMonitorPivot(monitorModel()->info());
    // Also ends the echo of a rotation that rotateTo() has already cached.
    if (degrees == currentPivot())
        return;
    if (!isRotation(degrees)) {
        qWarning() << "[VxAutoPivot] the platform reports rotation" << degrees << "; keeping" << currentPivot();
        return;
    }
    qInfo().noquote() << "[VxAutoPivot] sync orientation changed:" << degrees;
    m_currentPivot = degrees;
    updateIsLandscape();
    Q_EMIT currentPivotChanged();
}

// --- the sensor ---

VxSyncTasks *VxAutoPivot::syncPeriodically()
{
    // The sync runs again and again, so m_firstOffReported limits this report to one per object.
    if (m_autoPivotEnable && !state() && monitorModel()->isFirstTimeConnected() && !m_firstOffReported) {
        m_firstOffReported = true;
        fireOnOffEvent(VxDataCollection::ACT_AUTO_PIVOT, false, VxDataCollection::SOURCE_FIRST_CONNECTION,
                       parametersStrings());
    }
    if (!m_autoPivotEnable || !state())
        return nullptr;
    auto *tasks = new VxSyncTasks(QStringLiteral("VxAutoPivot"));
    // Copied while the list is built; the task compares the sensor with this value, and rotateTo()
    // compares again with the rotation that holds by then.
    const int held = currentPivot();
    tasks->addTask([this, held] { runSensorTask(held); });
    return tasks;
}

void VxAutoPivot::runSensorTask(int held)
{
    qCInfo(roundLog()).noquote() << "[VxAutoPivot] sync:" << monitorModel()->modelName();
    int status = 0;
    if (!getVCP(VcpPivotStatus, status))
        return;
    const int degrees = degreesOfStatus(status);
    if (degrees == held)
        return; // the monitor still stands as it did: no hand-over
    // The rotation, its setting and its signals belong to the GUI thread.
    runOnOwner([this, degrees] {
        // The user may have switched auto pivot off between the sensor read and this call, and
        // then the reading must not turn the screen.
        if (state())
            rotateTo(degrees);
    });
}

// --- user requests ---

void VxAutoPivot::setState(bool on)
{
    // Tested before the sensor check, so switching off what is already off stays silent on a
    // monitor without the sensor.
    if (on == state())
        return;
    if (!m_autoPivotEnable) {
        qWarning() << "[VxAutoPivot] setState refused: this monitor has no orientation sensor";
        return;
    }
    m_state = on;
    setModuleSetting(StateKey, on);
    Q_EMIT stateChanged();
    // The rotation is reported only with "off", since with "on" the sensor decides it.
    fireOnOffEvent(VxDataCollection::ACT_AUTO_PIVOT, on, VxDataCollection::SOURCE_USER,
                   on ? QStringList() : parametersStrings());
}

void VxAutoPivot::setCurrentPivot(int degrees)
{
    if (!isRotation(degrees)) {
        qWarning() << "[VxAutoPivot] setCurrentPivot refused:" << degrees << "is no rotation (0, 90, 180, 270)";
        return;
    }
    runOnOwner([this, degrees] { rotateTo(degrees); });
}

// The platform comes first, so a refusal leaves cache, setting and signals untouched. A rotation
// that already holds returns early and is not stored either, for example one mirrored from the
// system settings.
void VxAutoPivot::rotateTo(int degrees)
{
    if (degrees == currentPivot())
        return;
    qInfo().noquote() << "[VxAutoPivot] set current pivot:" << degrees;
    if (!VxPlatform::instance()->setMonitorPivot(monitorModel()->info(), degrees)) {
        qWarning() << "[VxAutoPivot] the platform refused rotation" << degrees << "; keeping" << currentPivot();
        return;
    }
    adoptPivot(degrees);
    setModuleSetting(DegreeKey, degrees);
    Q_EMIT currentPivotChanged();
}

void VxAutoPivot::adoptPivot(int degrees)
{
    m_currentPivot = degrees;
    updateIsLandscape(); // before currentPivotChanged: the smart KVMs read both there
}

// --- settings ---

void VxAutoPivot::loadSettings()
{
    // Reset because settings can be loaded more than once; it must tell about this load only.
    m_restoredState = false;
    if (m_autoPivotEnable) {
        if (const std::optional<bool> stored = storedBool(StateKey)) {
            m_state = *stored;
            m_restoredState = true;
        }
    }
    // The rotation is the screen's until the platform takes the stored one: the smart KVMs choose
    // this computer's place by it as they load, so it is read now rather than left at its default.
    if (const std::optional<int> stored = storedInt(DegreeKey)) {
        if (isRotation(*stored))
            keepRestoredValue(DegreeKey, *stored);
        else
            qWarning() << "[VxAutoPivot] stored degree" << *stored << "is no rotation; not restored";
    }
    syncOrientation();
}

void VxAutoPivot::applyValues()
{
    // The platform's display calls belong to the GUI thread.
    runOnOwner([this] { applyStored(); });
}

bool VxAutoPivot::applyStoredRotation()
{
    return applyRestoredValue(
        DegreeKey,
        [this](const QVariant &degrees) {
            return VxPlatform::instance()->setMonitorPivot(monitorModel()->info(), degrees.toInt());
        },
        [this](const QVariant &degrees) {
            if (degrees.toInt() == currentPivot())
                return;
            adoptPivot(degrees.toInt());
            Q_EMIT currentPivotChanged();
        });
}

void VxAutoPivot::applyStored()
{
    const bool restoredDegree = hasRestoredValue(DegreeKey);
    // Used for the log lines only; with nothing stored it shows the rotation the screen has.
    const int degrees = restoredValue(DegreeKey).value_or(currentPivot()).toInt();
    if (!m_autoPivotEnable) {
        if (!restoredDegree)
            return;
        qInfo().noquote() << "[VxAutoPivot] apply pivot:" << degrees;
        applyStoredRotation();
        return;
    }
    if (!m_restoredState && !restoredDegree)
        return; // nothing stored: the screen keeps its rotation
    const bool on = state();
    qInfo().noquote() << "[VxAutoPivot] apply state:" << onOffText(on) << "pivot:" << degrees;
    // With auto pivot on the sensor decides; a stored rotation is put back only while it is off.
    if (!on)
        applyStoredRotation();
    Q_EMIT currentPivotChanged();
    Q_EMIT isLandscapeChanged();
    // loadSettings() set the switch without a signal, so this is where views learn of a restored
    // value.
    Q_EMIT stateChanged();
    fireOnOffEvent(VxDataCollection::ACT_AUTO_PIVOT, on, VxDataCollection::SOURCE_RESTORE,
                   on ? QStringList() : parametersStrings());
}

void VxAutoPivot::onFireUpdateSettingEventRequested(const QVariantHash &snapshot, int source)
{
    // A snapshot without the entry counts as 0. Going from 0 to 90 is reported as "90"; turning to
    // 90 and back to 0 is not reported.
    const int before = snapshot.value(QStringLiteral("currentPivot"), 0).toInt();
    if (!state() && currentPivot() != before)
        fireCustomEvent(VxDataCollection::ACT_AUTO_PIVOT, OffUpdateSetting, source, parametersStrings());
}

#include "moc_VxAutoPivot.cpp"
