/*
 * Switches a monitor's ambient-light function and sets its mode, sensitivity and light meter,
 * keeping the module's fields, the stored settings and the monitor in step. A setter checks the
 * request and queues a task; the task writes the monitor, then returns to the owner thread through
 * runOnOwner to store the value, update the field and emit the signal. The periodic sync runs the
 * other way, from a reading of the monitor into the fields and settings. At start-up loadSettings
 * collects stored values and applyValues writes them. The extended schema has to be read before
 * all of this, because without m_sensorEnable the setters, the sync, the loading and the applying
 * do nothing.
 */
#include "VxLumetraPlus.h"

#include <VxDataCollection.h>
#include <VxMonitorModel.h>
#include <VxSyncTasks.h>
#include <VxVCPNode.h>

#include <QLoggingCategory>
#include <QDebug>
#include <QMetaEnum>

#include <algorithm>

namespace {

// These names end the stored keys, and the mode and sensitivity names are also looked up in the
// snapshot of onFireUpdateSettingEventRequested. Changing one orphans the values already stored
// under it.
const QString StateKey = QStringLiteral("state");
const QString ModeKey = QStringLiteral("mode");
const QString SensitivityKey = QStringLiteral("sensitivity");
const QString LightMeterKey = QStringLiteral("LightMeter");
// Takes the place of the colour mode's name in a key when the model is not DDC or has no colour
// mode, giving "Unsupported/mode" for example.
const QString UnsupportedColorMode = QStringLiteral("Unsupported");
const QString UpdateSettingValue = QStringLiteral("on_update_setting");

// Each name identifies both the queued task and its entry in m_pendingRequests, so begin,
// postUniqueAtFront and finish of one request must use the same one.
const QString SetStateTask = QStringLiteral("setState");
const QString SetModeTask = QStringLiteral("setMode");
const QString SetSensitivityTask = QStringLiteral("setSensitivity");
const QString SetLightMeterTask = QStringLiteral("setLightMeterState");

// The number that switches the function off in VcpFunctionMode. Any other number read from there
// counts as on, whether or not it names a known mode.
constexpr int FunctionOff = 0;

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString modeText(int mode)
{
    // valueToKey returns null for a number without an enumerator, so the log then shows the bare
    // number instead.
    const char *key = QMetaEnum::fromType<VxLumetraPlus::LumetraPlusMode>().valueToKey(mode);
    return key ? QString::fromLatin1(key) : QString::number(mode);
}

// The monitor's modes; 0x81 holds one of them while the function is on.
bool isKnownMode(int mode)
{
    return mode == VxLumetraPlus::ModeLumetraPlus || mode == VxLumetraPlus::ModeLumetra;
}

} // namespace

VxLumetraPlus::VxLumetraPlus(VxMonitorModel *model)
    : VxModelModuleInterface(model)
{
    // Each colour mode keeps its own sensor settings on the monitor: read them back on a change.
    model->registerForceSyncPairs(model, &VxMonitorModel::colorModeChanged, QStringLiteral("VxLumetraPlus"));
    // The sensor takes over the brightness: the brightness module re-reads what it may still set.
    model->registerForceSyncPairs(this, &VxLumetraPlus::stateChanged, QStringLiteral("VxBrightness"));
}

VxLumetraPlus::~VxLumetraPlus() = default;

// --- schema ---

void VxLumetraPlus::readSchemaExt(const QByteArray &xml)
{
    const bool sensor = loadVCPFunctionOnOffByCategory(xml, QStringLiteral("Lumetra Sensor"));
    QString type;
    const bool typed = loadVCPFunctionStringByCategory(xml, QStringLiteral("Lumetra Type"), type);
    // The type names the function exactly; any other spelling leaves the model without it.
    // A model that names no type at all ships without the function: nothing to warn about.
    const bool knownType = type == QLatin1String("Lumetra Plus") || type == QLatin1String("DTL");
    // Needs both the sensor entry and an exactly spelt type. The rest of the module relies on this
    // one flag to decide whether it may touch the monitor.
    m_sensorEnable = sensor && knownType;
    if (sensor && typed && !knownType)
        qWarning() << "[VxLumetraPlus] unknown Lumetra Type" << type << "in the extended schema; no sensor function";
    if (type == QLatin1String("DTL"))
        m_displayNameType = NameDastrel;

    loadVCPFunctionValueByCategory(xml, QStringLiteral("MinLumetraSensitivity"), m_minSensitivity);
    loadVCPFunctionValueByCategory(xml, QStringLiteral("MaxLumetraSensitivity"), m_maxSensitivity);
    // std::clamp is undefined when the lower bound exceeds the upper one, and setSensitivity and
    // loadSettings both clamp to this pair. A reversed pair such as 5 and 1 is therefore replaced
    // as a whole; equal bounds pass and leave a single allowed value.
    if (m_minSensitivity > m_maxSensitivity) {
        qWarning() << "[VxLumetraPlus] sensitivity range" << m_minSensitivity << "to" << m_maxSensitivity
                   << "is empty; using 1 to 5";
        m_minSensitivity = 1;
        m_maxSensitivity = 5;
    }
    // Read into a local first, so that a negative number never reaches m_transitionStepInterval.
    // Zero is accepted.
    int interval = 0;
    if (loadVCPFunctionValueByCategory(xml, QStringLiteral("TransitionStepInterval"), interval)) {
        if (interval >= 0)
            m_transitionStepInterval = interval;
        else
            qWarning() << "[VxLumetraPlus] negative transition step interval" << interval << "; no glide";
    }
    // Read independently of the sensor, so it can be true while m_sensorEnable is false. Code that
    // uses the light meter has to check the sensor as well.
    m_lightMeterEnable = loadVCPFunctionOnOffByCategory(xml, QStringLiteral("DTLLightMeter"));
}

// --- keys and requests ---

QString VxLumetraPlus::lumetraPlusKey(const QString &name) const
{
    // The key is made from the colour mode at the moment of the call: in a mode whose schema name
    // is "Movie", the name "mode" gives "Movie/mode". The same setting thus has a separate stored
    // value for each colour mode.
    const VxMonitorModel *model = monitorModel();
    const VxVCPNode *mode = model->colorMode();
    // The schema name, never a translated text: it stays the same in every language.
    const QString modeName = model->isDDC() && mode ? mode->name() : UnsupportedColorMode;
    return QStringLiteral("%1/%2").arg(modeName, name);
}

// Called from inside runOnOwner blocks. The key is resolved here and not when the request was
// made, so the value is filed under the colour mode current at this point.
void VxLumetraPlus::persist(const QString &name, const QVariant &value)
{
    setModuleSetting(lumetraPlusKey(name), value);
}

bool VxLumetraPlus::refuseWithoutSensor(const char *setter) const
{
    // The result is true when the caller must stop, which lets a setter test it and return in one
    // step.
    if (m_sensorEnable)
        return false;
    qWarning() << "[VxLumetraPlus]" << setter << "refused: the monitor has no ambient-light sensor";
    return true;
}

// --- setters ---

void VxLumetraPlus::setState(bool on)
{
    // The sensor check comes first, so that no pending request is opened for which no task would
    // ever call finish. When begin returns false, the setter leaves without queueing anything.
    if (refuseWithoutSensor("setState") || !m_pendingRequests.begin(SetStateTask, on, m_state))
        return;
    // Asked now: the focus action that drives this call is over by the time the task runs.
    const bool otherFunction = monitorModel()->isOtherFunctionTrigger(this);
    postUniqueAtFront(this, SetStateTask, [this, on, otherFunction] { runStateTask(on, otherFunction); });
}

void VxLumetraPlus::runStateTask(bool on, bool otherFunction)
{
    LumetraPlusMode mode = ModeLumetraPlus;
    // m_mode belongs to the owner thread, so the task copies it there before writing. If the block
    // could not be run, the task ends with the monitor untouched.
    if (!runOnOwner([&] { mode = m_mode; }))
        return;
    qInfo().noquote() << "[VxLumetraPlus] setState:" << boolText(on);
    // There is no separate number for "on": switching on means writing the mode itself, so the
    // function comes back in the mode last held in m_mode.
    const bool written = setVCP(VcpFunctionMode, on ? int(mode) : FunctionOff);
    runOnOwner([&] {
        // Closed before the result is looked at, so that a refused write does not leave the
        // request pending. The other three tasks keep the same order.
        m_pendingRequests.finish(SetStateTask, on);
        if (!written) {
            qWarning() << "[VxLumetraPlus] the monitor refused to switch the sensor" << (on ? "on" : "off");
            Q_EMIT stateChanged(); // a view showing the request returns to the module's state
            return;
        }
        // Stored after every accepted write, even if m_state already has the value; only the
        // signal depends on a change. The mode goes with it because applyValues does not switch
        // the sensor on from a stored state that has no stored mode.
        persist(StateKey, on);
        if (on)
            persist(ModeKey, int(mode)); // the mode the monitor now runs in
        if (m_state != on) {
            m_state = on;
            Q_EMIT stateChanged();
        }
        const int source = otherFunction ? VxDataCollection::SOURCE_OTHER_FUNCTION : VxDataCollection::SOURCE_USER;
        fireOnOffEvent(VxDataCollection::ACT_LUMETRA_PLUS, on, source, on ? parametersStrings() : QStringList());
    });
}

void VxLumetraPlus::setModeValue(int value)
{
    // The number is checked before the cast, so that no LumetraPlusMode without an enumerator is
    // passed on.
    if (!isEnumValue<LumetraPlusMode>(value)) {
        qWarning() << "[VxLumetraPlus] mode" << value << "names no mode; nothing is written";
        return;
    }
    setMode(LumetraPlusMode(value));
}

void VxLumetraPlus::setMode(LumetraPlusMode mode)
{
    if (refuseWithoutSensor("setMode"))
        return;
    const int value = int(mode);
    // Off is handled as a switch and not as a mode. m_mode keeps the last real mode this way, and
    // the next setState(true) has something to write.
    if (value == FunctionOff) {
        setState(false);
        return;
    }
    if (!isKnownMode(value)) {
        qWarning() << "[VxLumetraPlus] setMode refused: no mode" << value;
        return;
    }
    if (!m_pendingRequests.begin(SetModeTask, value, int(m_mode)))
        return;
    postUniqueAtFront(this, SetModeTask, [this, mode] { runModeTask(mode); });
}

void VxLumetraPlus::runModeTask(LumetraPlusMode mode)
{
    // The state is read when the task runs, not when the mode was requested, so a switch on or off
    // carried out in between is taken into account.
    bool on = false;
    if (!runOnOwner([&] { on = m_state; }))
        return;
    // Writing the mode would switch the sensor on behind the user's back: while the function
    // is off the mode is only remembered, and the next switch on writes it.
    const bool written = !on || setVCP(VcpFunctionMode, int(mode));
    qInfo().noquote() << "[VxLumetraPlus] set Lumetra Plus mode:" << modeText(mode);
    runOnOwner([&] {
        m_pendingRequests.finish(SetModeTask, int(mode));
        if (!written) {
            qWarning() << "[VxLumetraPlus] the monitor refused mode" << modeText(mode);
            Q_EMIT modeChanged();
            return;
        }
        // Also reached while the function is off, where `written` is true without any write. The
        // mode is then stored and shown, and runStateTask sends it later.
        persist(ModeKey, int(mode));
        if (m_mode != mode) {
            m_mode = mode;
            Q_EMIT modeChanged();
        }
    });
}

void VxLumetraPlus::setSensitivity(int value)
{
    if (refuseWithoutSensor("setSensitivity"))
        return;
    // With a range of 1 to 5, a request for 9 becomes 5. The clamped number is the one given to
    // begin, to the task and to finish, so the pending request is opened and closed with the same
    // value.
    const int clamped = std::clamp(value, m_minSensitivity, m_maxSensitivity);
    if (clamped != value)
        qWarning() << "[VxLumetraPlus] sensitivity" << value << "clamped to" << clamped;
    if (!m_pendingRequests.begin(SetSensitivityTask, clamped, m_sensitivity))
        return;
    postUniqueAtFront(this, SetSensitivityTask, [this, clamped] { runSensitivityTask(clamped); });
}

void VxLumetraPlus::runSensitivityTask(int value)
{
    // Unlike the mode, the sensitivity is sent whether the function is on or off, since this write
    // does not go to VcpFunctionMode and cannot switch it on.
    const bool written = setVCP(VcpSensitivity, value);
    qInfo().noquote() << "[VxLumetraPlus] set Lumetra Plus sensitivity:" << value;
    runOnOwner([&] {
        m_pendingRequests.finish(SetSensitivityTask, value);
        if (!written) {
            qWarning() << "[VxLumetraPlus] the monitor refused sensitivity" << value;
            Q_EMIT sensitivityChanged();
            return;
        }
        persist(SensitivityKey, value);
        if (m_sensitivity != value) {
            m_sensitivity = value;
            Q_EMIT sensitivityChanged();
        }
    });
}

void VxLumetraPlus::setLightMeterState(bool on)
{
    if (refuseWithoutSensor("setLightMeterState"))
        return;
    // A model can have the sensor without a light meter, so this is a second check. Both come
    // before begin, which keeps a refused call from leaving a pending request.
    if (!m_lightMeterEnable) {
        qWarning() << "[VxLumetraPlus] setLightMeterState refused: the monitor has no light meter";
        return;
    }
    if (!m_pendingRequests.begin(SetLightMeterTask, on, m_lightMeterState))
        return;
    postUniqueAtFront(this, SetLightMeterTask, [this, on] { runLightMeterTask(on); });
}

void VxLumetraPlus::runLightMeterTask(bool on)
{
    // Written as 1 or 0, while getLightMeterState takes any non-zero answer as on.
    const bool written = setVCP(VcpLightMeter, on ? 1 : 0);
    qInfo().noquote() << "[VxLumetraPlus] set Lumetra Light Meter:" << boolText(on);
    runOnOwner([&] {
        m_pendingRequests.finish(SetLightMeterTask, on);
        if (!written) {
            qWarning() << "[VxLumetraPlus] the monitor refused the light meter" << (on ? "on" : "off");
            Q_EMIT lightMeterStateChanged();
            return;
        }
        persist(LightMeterKey, on);
        if (m_lightMeterState != on) {
            m_lightMeterState = on;
            Q_EMIT lightMeterStateChanged();
        }
    });
}

// --- reads ---

bool VxLumetraPlus::getMode(int &mode)
{
    // Passes on the raw number, 0 and unknown modes included. runSyncTask decides what it means.
    return getVCP(VcpFunctionMode, mode);
}

bool VxLumetraPlus::getSensitivity(int &value)
{
    return getVCP(VcpSensitivity, value);
}

bool VxLumetraPlus::getLightMeterState(bool &on)
{
    // A failed read returns before `on` is assigned, so the caller's variable keeps what it had.
    int value = 0;
    if (!getVCP(VcpLightMeter, value))
        return false;
    on = value != 0;
    qInfo().noquote() << "[VxLumetraPlus] get Lumetra Light Meter:" << boolText(on);
    return true;
}

// --- sync ---

VxSyncTasks *VxLumetraPlus::syncPeriodically()
{
    // Without the sensor there is nothing to poll, so the caller must be ready for a null result.
    if (!m_sensorEnable)
        return nullptr;
    auto *tasks = new VxSyncTasks(QStringLiteral("VxLumetraPlus"));
    // A copy of the fields taken now, so that the task can compare the reading on the queue
    // without touching members that belong to the owner thread.
    const Held held{m_state, int(m_mode), m_sensitivity, m_lightMeterState};
    // The task keeps a plain pointer to the object it is added to, because runSyncTask adds its
    // sub-tasks there. That object has to exist for as long as the task runs.
    tasks->addTask([this, tasks, held] { runSyncTask(tasks, held); });
    return tasks;
}

bool VxLumetraPlus::acceptsSensitivity(int value) const
{
    // A reading outside the range is dropped, not clamped as a user's request is. With a range of
    // 1 to 5, a reported 7 leaves reading.sensitivity empty, so neither the field nor the stored
    // value changes.
    if (value >= m_minSensitivity && value <= m_maxSensitivity)
        return true;
    qWarning() << "[VxLumetraPlus] sensitivity" << value << "from the monitor is out of range" << m_minSensitivity
               << "to" << m_maxSensitivity << "; keeping the current value";
    return false;
}

bool VxLumetraPlus::differsFrom(const Reading &reading, const Held &held)
{
    // An unknown non-zero mode differs only if the function was held as off, since its number is
    // not compared with the held mode. A sensitivity or light meter that was not read counts as
    // unchanged.
    const int value = reading.functionMode;
    return (value != FunctionOff) != held.state || (isKnownMode(value) && value != held.mode)
           || (reading.sensitivity && *reading.sensitivity != held.sensitivity)
           || (reading.lightMeter && *reading.lightMeter != held.lightMeter);
}

void VxLumetraPlus::runSyncTask(VxSyncTasks *tasks, const Held &held)
{
    qCInfo(roundLog()).noquote() << "[VxLumetraPlus] sync:" << monitorModel()->modelName();
    Reading reading;
    // Everything below depends on the function mode, so a failed read ends the round and leaves
    // fields and settings as they are.
    if (!getMode(reading.functionMode))
        return;
    // Sensitivity and light meter are only asked for while the function is on. Otherwise both stay
    // empty in the reading, and the module keeps its own values.
    if (reading.functionMode != FunctionOff) {
        // A sub-task has run when addSubTask returns: the reading is complete below.
        tasks->addSubTask([this, &reading] {
            int value = 0;
            if (getSensitivity(value) && acceptsSensitivity(value))
                reading.sensitivity = value;
        });
        if (m_lightMeterEnable) {
            tasks->addSubTask([this, &reading] {
                bool on = false;
                if (getLightMeterState(on))
                    reading.lightMeter = on;
            });
        }
    }
    const bool on = reading.functionMode != FunctionOff;
    if (on && !isKnownMode(reading.functionMode))
        qWarning() << "[VxLumetraPlus] the monitor reports unknown mode" << reading.functionMode
                   << "; keeping the module's mode";
    // Nothing to store and nothing to report: the round stays on the queue.
    if (!differsFrom(reading, held) && !(on && monitorModel()->isFirstTimeConnected()))
        return;
    // Reached when something differs, or on a first connection with the function on. In the second
    // case there may be nothing to adopt, but reportSync still has an event to send.
    runOnOwner([&] {
        // Adopted before the state is handled, so that the mode stored with a switch on and the
        // parameters in the event are the new ones. The comparisons are now made with the live
        // members, because a setter may have changed them since `held` was copied.
        const bool settingChanged = adoptReading(reading);
        // The function follows any non-zero 0x81, a mode this module does not know included.
        const bool switched = on != m_state;
        if (switched) {
            qInfo().noquote() << "[VxLumetraPlus] sync Lumetra Plus state changed:" << boolText(on);
            m_state = on;
            persist(StateKey, on);
            if (on)
                persist(ModeKey, int(m_mode)); // so that start-up can switch it on again
            Q_EMIT stateChanged();
        }
        reportSync(switched, on, settingChanged);
    });
}

// Has to run on the owner thread, as it writes the fields and emits. The result tells reportSync
// whether the mode or the sensitivity changed.
bool VxLumetraPlus::adoptReading(const Reading &reading)
{
    bool changed = false;
    const int value = reading.functionMode;
    // Neither 0 nor an unknown mode gets past this test, so m_mode keeps the last known mode while
    // the monitor is off or reports something else.
    if (isKnownMode(value) && value != int(m_mode)) {
        qInfo().noquote() << "[VxLumetraPlus] sync Lumetra Plus mode changed:" << modeText(value);
        m_mode = LumetraPlusMode(value);
        persist(ModeKey, value);
        Q_EMIT modeChanged();
        changed = true;
    }
    if (reading.sensitivity && *reading.sensitivity != m_sensitivity) {
        qInfo().noquote() << "[VxLumetraPlus] sync Lumetra Plus sensitivity changed:" << *reading.sensitivity;
        m_sensitivity = *reading.sensitivity;
        persist(SensitivityKey, m_sensitivity);
        Q_EMIT sensitivityChanged();
        changed = true;
    }
    // The light meter is kept, not reported.
    if (reading.lightMeter && *reading.lightMeter != m_lightMeterState) {
        qInfo().noquote() << "[VxLumetraPlus] sync Lumetra Plus Light Meter changed:" << boolText(*reading.lightMeter);
        m_lightMeterState = *reading.lightMeter;
        persist(LightMeterKey, m_lightMeterState);
        Q_EMIT lightMeterStateChanged();
    }
    return changed;
}

void VxLumetraPlus::reportSync(bool stateChanged, bool on, bool settingChanged)
{
    // At most one event is sent per round, and a switch takes precedence over a changed setting.
    // With the function on, a first connection is reported as such even if nothing changed; a
    // switch off seen on a first connection is reported as an ordinary sync.
    const bool firstConnection = monitorModel()->isFirstTimeConnected();
    const int action = VxDataCollection::ACT_LUMETRA_PLUS;
    if (stateChanged) {
        if (firstConnection && on)
            fireOnOffEvent(action, true, VxDataCollection::SOURCE_FIRST_CONNECTION, parametersStrings());
        else
            fireOnOffEvent(action, on, VxDataCollection::SOURCE_SYNC, on ? parametersStrings() : QStringList());
        return;
    }
    if (firstConnection && on)
        fireOnOffEvent(action, true, VxDataCollection::SOURCE_FIRST_CONNECTION, parametersStrings());
    else if (settingChanged)
        fireCustomEvent(action, UpdateSettingValue, VxDataCollection::SOURCE_SYNC, parametersStrings());
}

// --- settings ---

std::optional<bool> VxLumetraPlus::loadBool(const QString &name) const
{
    return storedBool(lumetraPlusKey(name));
}

std::optional<int> VxLumetraPlus::loadInt(const QString &name) const
{
    return storedInt(lumetraPlusKey(name));
}

void VxLumetraPlus::loadSettings()
{
    if (!m_sensorEnable)
        return;
    // Remembers which colour mode the keys below belong to. applyValues compares it with the mode
    // current by then and restores nothing if they differ.
    m_restoredMode = monitorModel()->colorMode();
    // Values are only set aside here; the fields stay as they are until applyValues has written
    // them to the monitor.
    if (const std::optional<bool> state = loadBool(StateKey))
        keepRestoredValue(StateKey, *state);
    // While the sensor is off the mode is only remembered (the next switch on writes it); while
    // it runs, the mode is the monitor's: the apply step decides which of the two it is.
    if (const std::optional<int> mode = loadInt(ModeKey)) {
        if (isKnownMode(*mode))
            keepRestoredValue(ModeKey, *mode);
        else
            qWarning() << "[VxLumetraPlus] stored mode" << *mode << "names no mode; not restored";
    }
    if (const std::optional<int> sensitivity = loadInt(SensitivityKey)) {
        // The stored number may lie outside the range the schema gives: with 1 to 5, a stored 8 is
        // kept as 5. The sensitivity step in applyValues writes it without checking again.
        const int clamped = std::clamp(*sensitivity, m_minSensitivity, m_maxSensitivity);
        if (clamped != *sensitivity)
            qWarning() << "[VxLumetraPlus] stored sensitivity" << *sensitivity << "out of range; clamped to" << clamped;
        keepRestoredValue(SensitivityKey, clamped);
    }
    if (m_lightMeterEnable) {
        if (const std::optional<bool> lightMeter = loadBool(LightMeterKey))
            keepRestoredValue(LightMeterKey, *lightMeter);
    }
}

void VxLumetraPlus::applyValues()
{
    if (!m_sensorEnable)
        return;
    // Values are taken on the GUI thread; the monitor is written here on the queue.
    VxVCPNode *restoredMode = nullptr;
    bool stateBefore = false;
    LumetraPlusMode mode = ModeLumetraPlus;
    // Copies all three fields in one visit to the owner thread, so that they belong together. If
    // that fails, nothing is written.
    if (!runOnOwner([&] {
            restoredMode = m_restoredMode;
            stateBefore = m_state;
            mode = m_mode;
        }))
        return;
    // A stored mode replaces the module's current one for the rest of this function. The cast is
    // sound because loadSettings keeps a mode only if isKnownMode accepts it.
    const bool modeRestored = hasRestoredValue(ModeKey);
    if (modeRestored)
        mode = LumetraPlusMode(restoredValue(ModeKey)->toInt());
    // Without a stored state the present one stands. The flag below is therefore set only when the
    // function is off now and is to stay off.
    const bool state = restoredValue(StateKey).value_or(QVariant(stateBefore)).toBool();
    if (!stateBefore && !state)
        monitorModel()->setSkipApplyValuesWithLaunchTime(this, true);
    // What was loaded belongs to the colour mode it was stored for; the next sync of another
    // mode adopts that mode's values from the monitor instead.
    if (restoredMode != monitorModel()->colorMode()) {
        qInfo() << "[VxLumetraPlus] colour mode changed since loading; nothing restored";
        return;
    }

    bool stateWritten = false;
    // A stored "on" without a stored mode does not say which number to write, and writing m_mode
    // could replace the mode the monitor is running in.
    if (hasRestoredValue(StateKey) && state && !modeRestored) {
        qInfo() << "[VxLumetraPlus] no mode stored: the sensor is left as the monitor has it";
    } else {
        // The first function writes the monitor and returns whether that worked; the second brings
        // the fields in line. The sensitivity and light meter steps below are built the same way.
        stateWritten = applyRestoredValue(
            StateKey,
            [&](const QVariant &) {
                if (state)
                    qInfo().noquote() << "[VxLumetraPlus] apply Lumetra Plus mode:" << modeText(mode);
                else
                    qInfo().noquote() << "[VxLumetraPlus] apply Lumetra Plus state:" << boolText(false);
                return setVCP(VcpFunctionMode, state ? int(mode) : FunctionOff);
            },
            [&](const QVariant &) {
                // When the restored state is off, m_mode is left alone here, and
                // keepModeForNextSwitchOn takes care of the stored mode afterwards.
                m_state = state;
                if (state)
                    m_mode = mode;
                Q_EMIT stateChanged();
                Q_EMIT modeChanged();
            });
    }
    // Not written, the stored mode is the one the next switch on writes; running, the sensor
    // keeps the mode the monitor reported.
    if (modeRestored && !(stateWritten && state))
        runOnOwner([&] { keepModeForNextSwitchOn(mode); });
    // Applied whatever became of the state, so a restored sensitivity is in place even if the
    // sensor stays off.
    applyRestoredValue(
        SensitivityKey,
        [this](const QVariant &sensitivity) {
            qInfo().noquote() << "[VxLumetraPlus] apply Lumetra Plus sensitivity:" << sensitivity.toInt();
            return setVCP(VcpSensitivity, sensitivity.toInt());
        },
        [this](const QVariant &sensitivity) {
            m_sensitivity = sensitivity.toInt();
            Q_EMIT sensitivityChanged();
        });
    if (m_lightMeterEnable) {
        applyRestoredValue(
            LightMeterKey,
            [this](const QVariant &lightMeter) {
                qInfo().noquote() << "[VxLumetraPlus] apply Lumetra Plus Light Meter:" << boolText(lightMeter.toBool());
                return setVCP(VcpLightMeter, lightMeter.toBool() ? 1 : 0);
            },
            [this](const QVariant &lightMeter) {
                m_lightMeterState = lightMeter.toBool();
                Q_EMIT lightMeterStateChanged();
            });
    }
    // Reported with the settings the monitor took along with it.
    if (stateWritten) {
        // Comes last because parametersStrings reads m_sensitivity, which the step above may just
        // have changed.
        runOnOwner([&] {
            fireOnOffEvent(VxDataCollection::ACT_LUMETRA_PLUS, state, VxDataCollection::SOURCE_RESTORE,
                           state ? parametersStrings() : QStringList());
        });
    }
}

void VxLumetraPlus::keepModeForNextSwitchOn(LumetraPlusMode mode)
{
    // While the function is on, m_mode describes what the monitor is running and must not be
    // overwritten. Nothing is persisted here, as the mode came from the settings.
    if (m_state || m_mode == mode)
        return;
    m_mode = mode;
    Q_EMIT modeChanged();
}

// --- events ---

QStringList VxLumetraPlus::parametersStrings() const
{
    // The order is fixed: what the sensor controls, then the sensitivity. ModeLumetraPlus with
    // sensitivity 3 gives "brightness_colorTemp" and "3"; any other mode gives "brightness_only"
    // first.
    return {m_mode == ModeLumetraPlus ? QStringLiteral("brightness_colorTemp") : QStringLiteral("brightness_only"),
            QString::number(m_sensitivity)};
}

void VxLumetraPlus::onFireUpdateSettingEventRequested(const QVariantHash &snapshot, int source)
{
    // A key missing from the snapshot reads as 0, so an empty snapshot matches only if the mode
    // and the sensitivity are both 0. Nothing is sent while the function is off, even if the
    // settings differ.
    const bool same =
        snapshot.value(ModeKey, 0).toInt() == int(m_mode) && snapshot.value(SensitivityKey, 0).toInt() == m_sensitivity;
    if (m_state && !same)
        fireCustomEvent(VxDataCollection::ACT_LUMETRA_PLUS, UpdateSettingValue, source, parametersStrings());
}

void VxLumetraPlus::fireExitEvent()
{
    // Only reports the function as ended: m_state, the stored state and the monitor are left
    // unchanged, so a stored "on" is still there for the next start.
    if (m_state)
        fireOnOffEvent(VxDataCollection::ACT_LUMETRA_PLUS, false, VxDataCollection::SOURCE_EXIT, {});
}

#include "moc_VxLumetraPlus.cpp"
