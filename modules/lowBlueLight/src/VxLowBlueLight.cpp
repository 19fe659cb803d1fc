/*
 * Keeps the blue light level and the on/off state derived from it in step with the monitor, the
 * stored settings and the circadian schedule. Levels from the user and from the schedule enter
 * through setLevel(), are written on the model's queue and are concluded on the owner thread;
 * restored and synced levels have paths of their own. On each path m_level changes first, then
 * updateState() derives the state, and only then are events fired, because they report both. The
 * level is stored under a key that depends on the current colour mode.
 */
#include "VxLowBlueLight.h"

#include <VxDataCollection.h>
#include <VxMonitorModel.h>
#include <VxSyncTasks.h>

#include <QLoggingCategory>
#include <QtDebug>

#include <algorithm>

namespace {

const QString LevelName = QStringLiteral("level");
const QString SetLevelTask = QStringLiteral("setLevel");
const QString UnsupportedColorMode = QStringLiteral("Unsupported");
const QString UpdateSettingValue = QStringLiteral("on_update_setting");

} // namespace

VxLowBlueLight::VxLowBlueLight(VxMonitorModel *model)
    : VxModelModuleInterface(model)
    , m_weather(new VxWeather(this))
{
    // Each colour mode keeps its own level on the monitor: read it back on a change.
    model->registerForceSyncPairs(model, &VxMonitorModel::colorModeChanged, QStringLiteral("VxLowBlueLight"));
    // A level from the schedule takes the same route as one from the user, while the two circadian
    // signals are only passed on.
    connect(m_weather, &VxWeather::lowBlueLightLevelChanged, this, &VxLowBlueLight::onScheduleLevel);
    connect(m_weather, &VxWeather::circadianStateChanged, this, &VxLowBlueLight::circadianStateChanged);
    connect(m_weather, &VxWeather::circadianModeChanged, this, &VxLowBlueLight::circadianModeChanged);
}

VxLowBlueLight::~VxLowBlueLight() = default;

// --- schema, keys, parameters ---

void VxLowBlueLight::readSchemaExt(const QByteArray &xml)
{
    // Reset first, so that a schema without the category leaves the monitor without the feature.
    m_type = LowBlueLightNotSupport;
    QString text;
    if (!loadVCPFunctionStringByCategory(xml, QStringLiteral("LowBlueLight"), text))
        return;
    // Spaces and letter case do not matter: " Plus " is read as "plus".
    const QString kind = text.trimmed().toLower();
    if (kind == QLatin1String("normal")) {
        m_type = LowBlueLightNormal;
    } else if (kind == QLatin1String("plus")) {
        m_type = LowBlueLightPlus;
    } else {
        qWarning() << "[VxLowBlueLight] unknown low blue light kind in the extended schema:" << text;
        m_type = LowBlueLightNotSupport;
    }
}

// Gives one of three results: "Unsupported/level" for a monitor without DDC or colour modes, the
// mode's name followed by "/level", or an empty string while the mode is unknown. Callers must
// test for the empty one before using it.
QString VxLowBlueLight::lowBlueLightSettingKey() const
{
    const VxMonitorModel *model = monitorModel();
    if (!model->isDDC() || model->colorModeNodes().isEmpty())
        return QStringLiteral("%1/%2").arg(UnsupportedColorMode, LevelName);
    // A monitor with colour modes keeps its level per mode: while the mode is unknown there is
    // no key, so no other mode's level is loaded or overwritten.
    const VxVCPNode *mode = model->colorMode();
    return mode ? QStringLiteral("%1/%2").arg(mode->name(), LevelName) : QString();
}

QStringList VxLowBlueLight::lowBlueLightParametersStrings() const
{
    return {QString::number(m_level)};
}

QStringList VxLowBlueLight::circadianModeParametersStrings() const
{
    return {m_weather->circadianMode() == VxWeather::Auto ? QStringLiteral("auto") : QStringLiteral("manual")};
}

int VxLowBlueLight::levelAction() const
{
    return m_type == LowBlueLightNormal ? VxDataCollection::ACT_LOW_BLUE_LIGHT
                                        : VxDataCollection::ACT_LOW_BLUE_LIGHT_PLUS;
}

bool VxLowBlueLight::updateState()
{
    // The feature counts as on while the schedule runs, even at level 0. Dropping from 2 to 0
    // therefore turns it off only when the circadian switch is off.
    const bool state = m_weather->circadianState() || m_level > 0;
    if (state == m_state)
        return false;
    m_state = state;
    Q_EMIT stateChanged();
    return true;
}

void VxLowBlueLight::persistLevel(int level)
{
    // The key is worked out at the moment of storing, so the level goes to the colour mode that is
    // current then.
    const QString key = lowBlueLightSettingKey();
    if (key.isEmpty()) {
        qInfo() << "[VxLowBlueLight] colour mode unknown: level" << level << "not remembered";
        return;
    }
    setModuleSetting(key, level);
}

// --- the level ---

void VxLowBlueLight::setLevel(int level)
{
    if (!lowBlueLightEnable()) {
        qWarning() << "[VxLowBlueLight] the monitor has no low blue light; level" << level << "not written";
        return;
    }
    if (level < MinLevel || level > MaxLevel) {
        qWarning() << "[VxLowBlueLight] level" << level << "out of range; kept within" << MinLevel << "to" << MaxLevel;
        // An out-of-range request is not refused: it continues with the nearest limit and may then
        // turn out to be no change at all.
        level = std::clamp(level, MinLevel, MaxLevel);
    }
    // Compare with what was asked for last, so that a quick 3-then-2 ends at 2.
    if (level == m_pendingLevel.value_or(m_level))
        return;
    m_pendingLevel = level;
    // Read now and carried along with the task, since the write runs later, when the trigger may
    // no longer be the same.
    const bool byOtherFunction = monitorModel()->isOtherFunctionTrigger(this);
    postUniqueAtFront(this, SetLevelTask, [this, level, byOtherFunction] { runLevelWrite(level, byOtherFunction); });
}

void VxLowBlueLight::runLevelWrite(int level, bool byOtherFunction)
{
    qInfo() << "[VxLowBlueLight] setLevel:" << level;
    const bool written = setVCP(VcpLowBlueLight, level);
    if (!written)
        qWarning() << "[VxLowBlueLight] the monitor refused level" << level;
    // The lambda borrows the parameters and `written` by reference, so it depends on runOnOwner()
    // having run it before this method returns.
    runOnOwner([&] { concludeLevelWrite(level, written, byOtherFunction); });
}

void VxLowBlueLight::concludeLevelWrite(int level, bool written, bool byOtherFunction)
{
    // If 3 concludes while 2 is already requested, the pending level stays 2 and later requests
    // are still compared with 2.
    if (m_pendingLevel == level)
        m_pendingLevel.reset(); // a newer request still on its way keeps its place
    if (!written) {
        // A view that already shows the requested level returns to the monitor's.
        Q_EMIT levelChanged();
        return;
    }
    // Changed only after the monitor took the level, so a refused write leaves the level, the
    // stored setting and the state as they were.
    m_level = level;
    persistLevel(level);
    Q_EMIT levelChanged();
    // updateState() runs before the report is entered, so m_state is already the new state there.
    reportLevelChange(updateState(), byOtherFunction);
}

void VxLowBlueLight::reportLevelChange(bool stateChanged, bool byOtherFunction)
{
    if (!stateChanged) {
        // While the feature stays on, the user's level is reported when the page closes.
        if (byOtherFunction) {
            fireCustomEvent(levelAction(), UpdateSettingValue, VxDataCollection::SOURCE_OTHER_FUNCTION,
                            lowBlueLightParametersStrings());
        }
        return;
    }
    const int source = byOtherFunction ? VxDataCollection::SOURCE_OTHER_FUNCTION : VxDataCollection::SOURCE_USER;
    // Switching on reports the level with the event; switching off carries no parameters.
    fireOnOffEvent(levelAction(), m_state, source, m_state ? lowBlueLightParametersStrings() : QStringList());
}

void VxLowBlueLight::onScheduleLevel()
{
    // Tested here so that a schedule on a monitor without the feature does not cause setLevel()'s
    // warning at each change.
    if (lowBlueLightEnable())
        setLevel(m_weather->lowBlueLightLevel());
}

// --- the circadian switch ---

bool VxLowBlueLight::circadianState() const
{
    return m_weather->circadianState();
}

VxWeather::Circadian VxLowBlueLight::circadianMode() const
{
    return m_weather->circadianMode();
}

void VxLowBlueLight::setCircadianState(bool on)
{
    if (on == m_weather->circadianState())
        return;
    const bool byOtherFunction = monitorModel()->isOtherFunctionTrigger(this);
    m_weather->setCircadianState(on);
    // Turning the schedule off at level 2 leaves the feature on, so only the circadian event below
    // is fired; at level 0 the feature goes off with it and both are.
    if (updateState()) {
        fireOnOffEvent(levelAction(), m_state, VxDataCollection::SOURCE_USER,
                       m_state ? lowBlueLightParametersStrings() : QStringList());
    }
    fireOnOffEvent(VxDataCollection::ACT_CIRCADIAN, on,
                   byOtherFunction ? VxDataCollection::SOURCE_OTHER_FUNCTION : VxDataCollection::SOURCE_USER,
                   on ? circadianModeParametersStrings() : QStringList());
}

// --- start-up and sync ---

void VxLowBlueLight::syncAtBeginning()
{
    // The schedule's state lives on the GUI thread.
    runOnOwner([this] {
        // A level of -1 means the schedule has none to offer; passed on, it would be treated as an
        // out-of-range request.
        if (m_weather->circadianState() && m_weather->lowBlueLightLevel() != -1)
            setLevel(m_weather->lowBlueLightLevel());
    });
}

void VxLowBlueLight::loadSettings()
{
    if (!lowBlueLightEnable())
        return;
    const QString key = lowBlueLightSettingKey();
    if (!key.isEmpty() && hasModuleSetting(key)) {
        const QVariant stored = moduleSetting(key);
        bool ok = false;
        const int level = stored.toInt(&ok);
        // Unlike a request in setLevel(), a stored level out of range is dropped and not moved to
        // the nearest limit.
        if (!ok || level < MinLevel || level > MaxLevel)
            qWarning() << "[VxLowBlueLight] stored" << key << "is no level:" << stored << "; not restored";
        else
            keepRestoredValue(LevelName, level);
    }
    // The circadian switch is loaded already; the level is the monitor's until it takes the stored one.
    updateState();
}

void VxLowBlueLight::applyValues()
{
    if (!lowBlueLightEnable())
        return;
    // Covers a mode with nothing stored, an unknown mode and a stored value that loadSettings()
    // rejected.
    if (!hasRestoredValue(LevelName)) {
        qInfo() << "[VxLowBlueLight] no level stored for this colour mode; the first sync adopts the monitor's";
        return;
    }
    applyRestoredValue(
        LevelName,
        [this](const QVariant &stored) {
            qInfo() << "[VxLowBlueLight] apply low blue light level:" << stored.toInt();
            return setVCP(VcpLowBlueLight, stored.toInt());
        },
        [this](const QVariant &stored) {
            // Nothing is persisted here, because the value came from the settings.
            const int levelBefore = m_level;
            m_level = stored.toInt();
            Q_EMIT levelChanged();
            updateState();
            // The skip is requested only when the level was 0 and stays 0; going from 0 to 2 or
            // from 2 to 0 does not count.
            if (levelBefore == 0 && m_level == 0)
                monitorModel()->setSkipApplyValuesWithLaunchTime(this, true);
            fireOnOffEvent(levelAction(), m_state, VxDataCollection::SOURCE_RESTORE,
                           m_state ? lowBlueLightParametersStrings() : QStringList());
        });
}

VxSyncTasks *VxLowBlueLight::syncPeriodically()
{
    if (!lowBlueLightEnable())
        return nullptr;
    VxSyncTasks *tasks = newSyncTasks();
    // The reading is handed over only when it differs from the level shown now. A first
    // connection reports the state whatever the level, so nothing is held then.
    if (!monitorModel()->isFirstTimeConnected())
        tasks->holdProperty("level");
    tasks->addTask([this, tasks] { syncLevel(tasks); });
    return tasks;
}

void VxLowBlueLight::syncLevel(VxSyncTasks *tasks)
{
    qCInfo(roundLog()).noquote() << "[VxLowBlueLight] sync:" << monitorModel()->modelName();
    int value = 0;
    // A failed or out-of-range reading keeps the level, so a bad answer is never stored or shown.
    if (!getVCP(VcpLowBlueLight, value))
        return;
    if (value < MinLevel || value > MaxLevel) {
        qWarning() << "[VxLowBlueLight] level" << value << "from the monitor is out of range; keeping the current one";
        return;
    }
    tasks->adopt(LevelName, value, [this, value] { adoptLevel(value); });
}

// Takes over a reading from the monitor. The value can equal the current level, as on a first
// connection, where the state is reported even though nothing changed.
void VxLowBlueLight::adoptLevel(int value)
{
    // Remembered before the assignment below; the choice of event further down still needs to know
    // whether the level changed.
    const int oldLevel = m_level;
    const bool circadian = m_weather->circadianState();
    if (value != m_level) {
        m_level = value;
        persistLevel(value);
        Q_EMIT levelChanged();
    }
    const bool stateChanged = updateState();
    const bool first = monitorModel()->isFirstTimeConnected();
    if (first && circadian) {
        fireOnOffEvent(VxDataCollection::ACT_CIRCADIAN, true, VxDataCollection::SOURCE_FIRST_CONNECTION,
                       circadianModeParametersStrings());
    }
    // On a first connection with the schedule on, both events go out, the circadian one first,
    // because a running schedule also makes m_state true.
    if (first && m_state) {
        fireOnOffEvent(levelAction(), true, VxDataCollection::SOURCE_FIRST_CONNECTION, lowBlueLightParametersStrings());
    } else if (value != oldLevel) {
        // With the schedule off, 0 to 2 flips the state and is an on event, while 2 to 3 only
        // updates the setting. With the schedule on, 2 to 0 is an update too, as the feature stays
        // on.
        if (!stateChanged)
            fireCustomEvent(levelAction(), UpdateSettingValue, VxDataCollection::SOURCE_SYNC,
                            lowBlueLightParametersStrings());
        else
            fireOnOffEvent(levelAction(), m_state, VxDataCollection::SOURCE_SYNC,
                           m_state ? lowBlueLightParametersStrings() : QStringList());
    }
}

// --- events ---

void VxLowBlueLight::onFireUpdateSettingEventRequested(const QVariantHash &snapshot, int source)
{
    // Nothing to update while the feature is off; switching it off has an event of its own.
    if (!m_state)
        return;
    // Compares the end points only: from a snapshot at 2, going to 3 and back to 2 fires nothing.
    // A snapshot without a level counts as 0.
    if (m_level != snapshot.value(LevelName, 0).toInt())
        fireCustomEvent(levelAction(), UpdateSettingValue, source, lowBlueLightParametersStrings());
}

void VxLowBlueLight::fireExitEvent()
{
    // Only reports the feature as off; m_state, the stored level and the monitor are left as they
    // are.
    if (m_state)
        fireOnOffEvent(levelAction(), false, VxDataCollection::SOURCE_EXIT, {});
}

#include "moc_VxLowBlueLight.cpp"
