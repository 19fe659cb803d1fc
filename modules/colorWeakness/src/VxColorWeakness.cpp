/*
 * Keeps a monitor's colour-weakness filter and its strength in step with the single VCP word that
 * holds both. A setter checks the request, notes it as pending and queues a task; the task fetches
 * the other half, writes the joined word and hands the outcome back to be stored and signalled.
 * Sync runs the other way, from the monitor's word into the members, the settings and the events.
 * Queued tasks touch the filter and strength members only through runOnOwner. At start-up the
 * stored halves are loaded first and applied later, and only as a pair.
 */
#include "VxColorWeakness.h"

#include <VxDataCollection.h>
#include <VxMonitorModel.h>
#include <VxSyncTasks.h>

#include <QLoggingCategory>
#include <QDebug>
#include <QMetaEnum>

namespace {

// These names are both the settings keys and the snapshot keys, so renaming one loses stored
// values and breaks the lookup in the snapshot.
const QString ModeKey = QStringLiteral("mode");
const QString WeaknessKey = QStringLiteral("weakness");
const QString UpdateSettingValue = QStringLiteral("on_update_setting");
// Each task name is used for the queue and for the pending requests; begin, finish and the post
// must agree on it.
const QString SetModeTask = QStringLiteral("setMode");
const QString SetWeaknessTask = QStringLiteral("setWeakness");

// valueToKey returns null for a number without an enumerator, and the plain number is shown
// instead: 3 gives "RedFilter", 7 gives "7".
QString modeText(int mode)
{
    const char *key = QMetaEnum::fromType<VxColorWeakness::ColorWeaknessMode>().valueToKey(mode);
    return key ? QString::fromLatin1(key) : QString::number(mode);
}

} // namespace

VxColorWeakness::VxColorWeakness(VxMonitorModel *model)
    : VxModelModuleInterface(model)
{
    // The monitor may drop or restore the filter with the colour mode: read it back on a change.
    model->registerForceSyncPairs(model, &VxMonitorModel::colorModeChanged, QStringLiteral("VxColorWeakness"));
}

VxColorWeakness::~VxColorWeakness() = default;

void VxColorWeakness::readSchemaExt(const QByteArray &xml)
{
    m_colorWeaknessEnable = loadVCPFunctionOnOffByCategory(xml, QStringLiteral("ColorWeakness"));
}

bool VxColorWeakness::isKnownMode(int mode)
{
    // The codes have a gap, so a range check would not do: 1 and 2 lie between NoFilter and
    // RedFilter and are rejected.
    return mode == NoFilter || mode == RedFilter || mode == GreenFilter;
}

bool VxColorWeakness::isKnownWeakness(int weakness)
{
    // Both ends count. A byte read from the monitor can be as high as 255, so the sync needs this
    // check as much as the setter does.
    return weakness >= MinWeakness && weakness <= MaxWeakness;
}

bool VxColorWeakness::refuseWithoutFunction(const char *setter) const
{
    // True tells the calling setter to stop before it records or queues anything.
    if (m_colorWeaknessEnable)
        return false;
    qWarning() << "[VxColorWeakness]" << setter << "refused: the monitor has no colour-weakness filter";
    return true;
}

// --- setters ---

void VxColorWeakness::setModeValue(int value)
{
    if (!isEnumValue<ColorWeaknessMode>(value)) {
        qWarning() << "[VxColorWeakness] mode" << value << "names no filter; nothing is written";
        return;
    }
    setMode(ColorWeaknessMode(value));
}

void VxColorWeakness::setMode(ColorWeaknessMode mode)
{
    if (refuseWithoutFunction("setMode"))
        return;
    const int value = int(mode);
    if (!isKnownMode(value)) {
        qWarning() << "[VxColorWeakness] setMode refused: no filter" << value;
        return;
    }
    // A false result means nothing is to be queued. The task later calls finish with this same key
    // and value.
    if (!m_pendingRequests.begin(SetModeTask, value, m_mode))
        return;
    // Only the requested filter is captured. A strength captured here could be out of date when
    // the task runs and would undo a change made in between.
    postUniqueAtFront(this, SetModeTask, [this, value] { runModeTask(value); });
}

void VxColorWeakness::setWeakness(int weakness)
{
    if (refuseWithoutFunction("setWeakness"))
        return;
    if (!isKnownWeakness(weakness)) {
        qWarning() << "[VxColorWeakness] setWeakness refused:" << weakness << "is outside" << MinWeakness << "to"
                   << MaxWeakness;
        return;
    }
    if (!m_pendingRequests.begin(SetWeaknessTask, weakness, m_weakness))
        return;
    // The key differs from the one in setMode, so a strength request does not replace a waiting
    // filter request.
    postUniqueAtFront(this, SetWeaknessTask, [this, weakness] { runWeaknessTask(weakness); });
}

// Works in three steps: fetch the strength on the owner side, write the word, then settle request
// and members on the owner side. If the first hand-over fails, nothing is written.
void VxColorWeakness::runModeTask(int mode)
{
    // The strength as the module holds it now: a strength task that ran first is in it.
    int weakness = 0;
    // The lambda fills a local by reference that is used straight afterwards, so this relies on
    // the hand-over being finished when it returns true.
    if (!runOnOwner([&] { weakness = m_weakness; }))
        return;
    qInfo().noquote() << "[VxColorWeakness] set mode:" << modeText(mode);
    // RedFilter with strength 5 becomes (5 << 8) | 3, which is 0x0503.
    const bool written = setVCP(VcpColorWeakness, toWord(mode, weakness));
    runOnOwner([&] {
        // Settled before the outcome is looked at, so a refused write does not stay pending
        // either.
        m_pendingRequests.finish(SetModeTask, mode);
        if (!written) {
            qWarning() << "[VxColorWeakness] the monitor refused filter" << modeText(mode);
            Q_EMIT modeChanged(); // a view showing the request returns to the module's filter
            return;
        }
        keepWord(mode, weakness);
    });
}

// The counterpart of runModeTask, with the filter as the half looked up at run time. With
// GreenFilter held, a request for 10 writes 0x0A04.
void VxColorWeakness::runWeaknessTask(int weakness)
{
    int mode = NoFilter;
    if (!runOnOwner([&] { mode = m_mode; }))
        return;
    qInfo().noquote() << "[VxColorWeakness] set weakness:" << weakness;
    const bool written = setVCP(VcpColorWeakness, toWord(mode, weakness));
    runOnOwner([&] {
        m_pendingRequests.finish(SetWeaknessTask, weakness);
        if (!written) {
            qWarning() << "[VxColorWeakness] the monitor refused strength" << weakness;
            Q_EMIT weaknessChanged();
            return;
        }
        keepWord(mode, weakness);
    });
}

void VxColorWeakness::keepWord(int mode, int weakness)
{
    // Both halves are what the monitor holds now; start-up writes back only a complete word.
    setModuleSetting(ModeKey, mode);
    setModuleSetting(WeaknessKey, weakness);
    // The member changes before its signal, so a slot reading the property gets the new value. A
    // half that stayed the same sends no signal.
    if (m_mode != mode) {
        m_mode = mode;
        Q_EMIT modeChanged();
    }
    if (m_weakness != weakness) {
        m_weakness = weakness;
        Q_EMIT weaknessChanged();
    }
}

// --- reads and sync ---

bool VxColorWeakness::getColorWeakness(int &mode, int &weakness)
{
    int value = 0;
    if (!getVCP(VcpColorWeakness, value))
        return false;
    // 0x0A04 splits into filter 4 and strength 10, and the masks drop all bits above the low
    // sixteen. Neither half is range-checked here; the caller has to do that.
    mode = value & 0xFF;
    weakness = (value >> 8) & 0xFF;
    return true;
}

VxSyncTasks *VxColorWeakness::syncPeriodically()
{
    if (!m_colorWeaknessEnable)
        return nullptr;
    auto *tasks = new VxSyncTasks(QStringLiteral("VxColorWeakness"));
    // The values held now: a task that reads the same needs no hand-over.
    const int heldMode = m_mode;
    const int heldWeakness = m_weakness;
    // The copies let the task compare without reading the members from the queue.
    tasks->addTask([this, heldMode, heldWeakness] { runSyncTask(heldMode, heldWeakness); });
    return tasks;
}

// Judges each half by itself: for 0x0B03 the filter 3 is accepted while the strength 11 is ignored
// and the held one stays.
void VxColorWeakness::runSyncTask(int heldMode, int heldWeakness)
{
    qCInfo(roundLog()).noquote() << "[VxColorWeakness] sync:" << monitorModel()->modelName();
    int mode = 0;
    int weakness = 0;
    if (!getColorWeakness(mode, weakness))
        return;
    const bool modeValid = isKnownMode(mode);
    const bool weaknessValid = isKnownWeakness(weakness);
    if (!modeValid)
        qWarning() << "[VxColorWeakness] the monitor reports unknown filter" << mode << "; keeping the module's filter";
    if (!weaknessValid)
        qWarning() << "[VxColorWeakness] the monitor reports strength" << weakness << "outside" << MinWeakness << "to"
                   << MaxWeakness << "; keeping the module's strength";
    const bool differs = (modeValid && mode != heldMode) || (weaknessValid && weakness != heldWeakness);
    // An unknown code does not tell whether a filter is on, so the held one decides.
    const bool filterOn = modeValid ? mode != NoFilter : heldMode != NoFilter;
    // On a first connection an active filter is reported even when nothing differs.
    if (!differs && !(filterOn && monitorModel()->isFirstTimeConnected()))
        return;
    runOnOwner([&] {
        bool switched = false;
        bool changed = false;
        // Compared again with the members, which may have moved on since the copies were taken,
        // for instance through a setter's task.
        if (modeValid && mode != m_mode) {
            // Needs the old m_mode, so it comes before the assignment: 0 to 3 or 4 to 0 is a
            // switch, 3 to 4 only a changed setting.
            switched = mode == NoFilter || m_mode == NoFilter;
            changed = true;
            m_mode = mode;
            qInfo().noquote() << "[VxColorWeakness] sync mode changed:" << modeText(mode);
            Q_EMIT modeChanged();
        }
        if (weaknessValid && weakness != m_weakness) {
            m_weakness = weakness;
            qInfo().noquote() << "[VxColorWeakness] sync weakness changed:" << weakness;
            Q_EMIT weaknessChanged();
            changed = true;
        }
        if (changed) {
            // The word the monitor holds, both halves, so that start-up can write it back.
            setModuleSetting(ModeKey, m_mode);
            setModuleSetting(WeaknessKey, m_weakness);
        }
        reportSync(switched, changed);
    });
}

// Sends at most one event, the first case that fits. A first connection with the filter off falls
// through to the other branches. It reads the members, so they must be updated before the call.
void VxColorWeakness::reportSync(bool switched, bool changed)
{
    const int action = VxDataCollection::ACT_COLOR_WEAKNESS;
    const bool on = m_mode != NoFilter;
    if (monitorModel()->isFirstTimeConnected() && on)
        fireOnOffEvent(action, true, VxDataCollection::SOURCE_FIRST_CONNECTION, parametersStrings());
    else if (switched)
        fireOnOffEvent(action, on, VxDataCollection::SOURCE_SYNC, on ? parametersStrings() : QStringList());
    else if (changed)
        fireCustomEvent(action, UpdateSettingValue, VxDataCollection::SOURCE_SYNC, parametersStrings());
}

// --- settings ---

std::optional<int> VxColorWeakness::loadInt(const QString &key) const
{
    return storedInt(key);
}

void VxColorWeakness::loadSettings()
{
    if (!m_colorWeaknessEnable)
        return;
    // Each half is checked and kept separately, so one bad entry does not discard the other;
    // applyValues then insists on both.
    if (const std::optional<int> mode = loadInt(ModeKey)) {
        if (isKnownMode(*mode))
            keepRestoredValue(ModeKey, *mode);
        else
            qWarning() << "[VxColorWeakness] stored filter" << *mode << "is unknown; not restored";
    }
    if (const std::optional<int> weakness = loadInt(WeaknessKey)) {
        if (isKnownWeakness(*weakness)) {
            keepRestoredValue(WeaknessKey, *weakness);
        } else {
            qWarning() << "[VxColorWeakness] stored strength" << *weakness << "is outside" << MinWeakness << "to"
                       << MaxWeakness << "; not restored";
        }
    }
}

void VxColorWeakness::applyValues()
{
    if (!m_colorWeaknessEnable)
        return;
    const std::optional<QVariant> stored = restoredValue(WeaknessKey);
    // One word carries both halves: a half never stored would write a default over the monitor's.
    if (!hasRestoredValue(ModeKey) || !stored) {
        qInfo() << "[VxColorWeakness] no complete filter stored; the monitor keeps its own";
        return;
    }
    const int weakness = stored->toInt();
    // Only ModeKey is passed although both halves are restored: one write covers them, and the
    // strength comes in through the capture.
    applyRestoredValue(
        ModeKey,
        [&](const QVariant &mode) {
            qInfo().noquote() << "[VxColorWeakness] apply mode:" << modeText(mode.toInt());
            qInfo().noquote() << "[VxColorWeakness] apply weakness:" << weakness;
            return setVCP(VcpColorWeakness, toWord(mode.toInt(), weakness));
        },
        [&](const QVariant &mode) {
            m_mode = mode.toInt();
            m_weakness = weakness;
            Q_EMIT modeChanged();
            Q_EMIT weaknessChanged();
            const bool on = m_mode != NoFilter;
            fireOnOffEvent(VxDataCollection::ACT_COLOR_WEAKNESS, on, VxDataCollection::SOURCE_RESTORE,
                           on ? parametersStrings() : QStringList());
        });
}

// --- events ---

QStringList VxColorWeakness::parametersStrings() const
{
    // Anything but red gives "g", NoFilter included, which is why events for a filter switched off
    // carry an empty list instead.
    const QString filter = m_mode == RedFilter ? QStringLiteral("r") : QStringLiteral("g");
    return {filter + QStringLiteral("%1").arg(m_weakness, 2, 10, QLatin1Char('0'))};
}

// Compares the earlier snapshot with the members and sends at most one event. A key absent from
// the snapshot counts as 0, meaning no filter or strength 0.
void VxColorWeakness::onFireUpdateSettingEventRequested(const QVariantHash &snapshot, int source)
{
    const int before = snapshot.value(ModeKey, 0).toInt();
    const int now = m_mode;
    const int action = VxDataCollection::ACT_COLOR_WEAKNESS;
    if (before == now) {
        if (snapshot.value(WeaknessKey, 0).toInt() != m_weakness)
            fireCustomEvent(action, UpdateSettingValue, source, parametersStrings());
        return;
    }
    if (before == NoFilter || now == NoFilter) {
        // The filter was switched on or off.
        fireOnOffEvent(action, now != NoFilter, source, now != NoFilter ? parametersStrings() : QStringList());
        return;
    }
    // Both sides name a filter here, as in 3 to 4. A strength changed at the same time travels in
    // the same parameters.
    fireCustomEvent(action, UpdateSettingValue, source, parametersStrings());
}

#include "moc_VxColorWeakness.cpp"
