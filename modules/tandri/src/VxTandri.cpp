/*
 * Drives a split picture through one VCP value whose low byte switches it on and whose high byte
 * picks the right-hand colour mode. User requests and the periodic read work in two steps: a task
 * talks to the monitor, then hands the outcome to the owner thread, which updates the members,
 * persists them, signals and reports usage. What a task needs is copied when it is built, so it
 * does not read the right-hand mode from its own thread. The schema has to be read first; then
 * loadSettings() picks the mode and applyValues() writes the restored switch.
 */
#include "VxTandri.h"

#include <VxDataCollection.h>
#include <VxMonitorModel.h>
#include <VxSyncTasks.h>

#include <QLoggingCategory>
#include <QDebug>

namespace {

constexpr quint8 VcpTandri = 0xF4;
const QString StateKey = QStringLiteral("state");
const QString ModeKey = QStringLiteral("mode");
const QString SetStateTask = QStringLiteral("setState");
const QString SetModeTask = QStringLiteral("setCurrentDualMode");
const QString OnUpdateSetting = QStringLiteral("on_update_setting");

QString onOffText(bool on)
{
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

/** A colour mode as the queue sees it: copied on the GUI thread when a task is built. */
struct VxTandri::ModeEntry
{
    VxVCPNode *node = nullptr;
    int onCode = 0;
};

VxTandri::VxTandri(VxMonitorModel *model)
    : VxModelModuleInterface(model)
{
    // Without a model there is nothing to follow; colorModes() and parametersStrings() cope with
    // that case too.
    if (model)
        connect(model, &VxMonitorModel::colorModeChanged, this, &VxTandri::onColorModeChanged);
}

VxTandri::~VxTandri() = default;

void VxTandri::readSchemaExt(const QByteArray &xml)
{
    // Both flags start false, and setState(), syncPeriodically(), loadSettings() and applyValues()
    // do nothing until one of them is set, so this has to run before them.
    m_dualModeEnable = loadVCPFunctionOnOffByCategory(xml, QStringLiteral("Tandri"));
    m_dualModePlusEnable = loadVCPFunctionOnOffByCategory(xml, QStringLiteral("TandriPlus"));
}

void VxTandri::syncAtBeginning()
{
}

// --- colour modes ---

int VxTandri::onCode(const VxVCPNode *node)
{
    // A node with code 0x12 gives 0x1201: the code moves to the high byte and 1 marks "on" in the
    // low byte. The mask keeps the result to the 16 bits that runSyncTask() compares. Null gives
    // 0, which is also the value written to turn Tandri off.
    return node ? ((node->code() << 8) | 1) & 0xFFFF : 0;
}

QList<VxVCPNode *> VxTandri::colorModes() const
{
    QList<VxVCPNode *> modes;
    if (!monitorModel())
        return modes;
    // The model's list may hold nodes of another type as null entries: they are no mode.
    for (VxVCPNode *node : monitorModel()->colorModeList()) {
        if (node)
            modes.append(node);
    }
    return modes;
}

QList<VxTandri::ModeEntry> VxTandri::modeEntries() const
{
    QList<ModeEntry> entries;
    for (VxVCPNode *node : colorModes())
        entries.append({node, onCode(node)});
    return entries;
}

bool VxTandri::isDualModeCandidate(const VxVCPNode *node) const
{
    // Membership is tested by pointer before tandriEnable() is called, so a pointer outside the
    // list is not followed here. The cast is there for contains(), because the list holds
    // non-const pointers.
    return node && colorModes().contains(const_cast<VxVCPNode *>(node))
           && node->tandriEnable() == VxVCPNode::FunctionOn;
}

// Takes the first capable mode in the model's list order, or null when there is none;
// loadSettings() falls back on it.
VxVCPNode *VxTandri::firstCandidate() const
{
    for (VxVCPNode *node : colorModes()) {
        if (node->tandriEnable() == VxVCPNode::FunctionOn)
            return node;
    }
    return nullptr;
}

// --- usage events ---

int VxTandri::usageAction() const
{
    // A model that offers both variants is reported as Tandri, because that flag is asked first.
    return m_dualModeEnable ? VxDataCollection::ACT_TANDRI : VxDataCollection::ACT_TANDRI_PLUS;
}

QStringList VxTandri::parametersStrings() const
{
    const VxVCPNode *left = monitorModel() ? monitorModel()->colorMode() : nullptr;
    const VxVCPNode *right = m_currentDualMode.data();
    // The list has two entries in either case: a missing mode becomes an empty string, so left and
    // right keep their places.
    return {left ? left->name() : QString(), right ? right->name() : QString()};
}

void VxTandri::fireState(bool on, int source)
{
    // Tandri reports its modes while on; Tandri Plus reports no parameters.
    const bool withTexts = m_dualModeEnable && on;
    fireOnOffEvent(usageAction(), on, source, withTexts ? parametersStrings() : QStringList());
}

void VxTandri::onColorModeChanged()
{
    // The left half follows the monitor's colour mode: a change of it changes the Tandri setting.
    if (m_dualModeEnable && state())
        fireCustomEvent(VxDataCollection::ACT_TANDRI, OnUpdateSetting, VxDataCollection::SOURCE_USER,
                        parametersStrings());
}

void VxTandri::fireExitEvent()
{
    if (m_dualModeEnable && state())
        fireOnOffEvent(VxDataCollection::ACT_TANDRI, false, VxDataCollection::SOURCE_EXIT, {});
}

// --- user requests ---

void VxTandri::setState(bool on)
{
    if (!m_dualModeEnable && !m_dualModePlusEnable) {
        qWarning() << "[VxTandri] setState refused: this monitor offers no Tandri";
        return;
    }
    VxVCPNode *mode = m_currentDualMode.data();
    // Turning on needs a mode to build the value from. Turning off goes through without one, since
    // it writes 0.
    if (on && !mode) {
        qWarning() << "[VxTandri] m_currentDualMode is null in setState";
        return;
    }
    // A request that is not begun queues nothing. One that is begun is ended by finish() in
    // runStateTask(), under the same task name.
    if (!m_pendingRequests.begin(SetStateTask, on, state()))
        return;
    // Code and name are read here so that the queued task works on copies and does not touch the
    // node.
    const int code = onCode(mode);
    const QString name = mode ? mode->name() : QString();
    postUniqueAtFront(this, SetStateTask, [this, on, code, name] { runStateTask(on, code, name); });
}

void VxTandri::runStateTask(bool on, int code, const QString &modeName)
{
    qInfo().noquote() << "[VxTandri] setState:" << onOffText(on) << "mode:" << modeName;
    const bool written = setVCP(VcpTandri, on ? code : 0);
    // The lambda captures locals by reference, so it relies on runOnOwner() having run it before
    // this method returns.
    runOnOwner([&] {
        // The request is ended before the outcome is looked at, so a refused write does not leave
        // it pending.
        m_pendingRequests.finish(SetStateTask, on);
        if (!written) {
            qWarning() << "[VxTandri] the monitor refused to turn Tandri" << (on ? "on" : "off");
            Q_EMIT stateChanged(); // a view showing the request returns to the current state
            return;
        }
        // The new state is held and persisted before the signal, so a slot that calls state()
        // already sees it. A refused write changes neither.
        m_state = on;
        setModuleSetting(StateKey, on);
        Q_EMIT stateChanged();
        fireState(on, VxDataCollection::SOURCE_USER);
    });
}

void VxTandri::setCurrentDualMode(VxVCPNode *node)
{
    if (!isDualModeCandidate(node)) {
        qWarning() << "[VxTandri] setCurrentDualMode refused:" << (node ? node->name() : QStringLiteral("null"))
                   << "is no Tandri mode of this monitor";
        return;
    }
    const QString current = m_currentDualMode ? m_currentDualMode->name() : QString();
    if (!m_pendingRequests.begin(SetModeTask, node->name(), current))
        return;
    const int code = onCode(node);
    const QString name = node->name();
    // The node may be destroyed while the task waits. The guarded pointer then turns null, and
    // runModeTask() neither keeps nor stores the choice.
    QPointer<VxVCPNode> guarded(node);
    postUniqueAtFront(this, SetModeTask, [this, guarded, code, name] { runModeTask(guarded.data(), code, name); });
}

void VxTandri::runModeTask(VxVCPNode *node, int code, const QString &name)
{
    qInfo().noquote() << "[VxTandri] setCurrentDualMode:" << name;
    // While off the mode is only kept: its on-code would switch Tandri on behind the user's back.
    const bool on = state();
    // While Tandri is off the short circuit skips the write and counts as success, so the choice
    // is still stored below.
    const bool written = !on || setVCP(VcpTandri, code);
    runOnOwner([&] {
        m_pendingRequests.finish(SetModeTask, name);
        if (!written || !node) {
            qWarning() << "[VxTandri] the monitor refused the right-hand mode" << name;
            Q_EMIT currentDualModeChanged();
            return;
        }
        m_currentDualMode = node;
        setModuleSetting(ModeKey, name);
        Q_EMIT currentDualModeChanged();
        if (m_dualModeEnable)
            fireCustomEvent(VxDataCollection::ACT_TANDRI, OnUpdateSetting, VxDataCollection::SOURCE_USER,
                            parametersStrings());
    });
}

// --- periodic sync ---

VxSyncTasks *VxTandri::syncPeriodically()
{
    // With neither variant offered there is no task object at all, so the caller gets null.
    if (!m_dualModeEnable && !m_dualModePlusEnable)
        return nullptr;
    auto *tasks = new VxSyncTasks(QStringLiteral("VxTandri"));
    const QList<ModeEntry> modes = modeEntries();
    // State and mode name are copied as the task's basis for comparison; the task can then tell
    // whether the monitor differs without reading the guarded pointer.
    const bool heldState = state();
    const QString heldMode = m_currentDualMode ? m_currentDualMode->name() : QString();
    tasks->addTask([this, modes, heldState, heldMode] { runSyncTask(modes, heldState, heldMode); });
    return tasks;
}

void VxTandri::runSyncTask(const QList<ModeEntry> &modes, bool heldState, const QString &heldMode)
{
    qCInfo(roundLog()).noquote() << "[VxTandri] sync:" << monitorModel()->modelName();
    int value = 0;
    // A failed read changes nothing: the held state and mode stay until a later sync succeeds.
    if (!getVCP(VcpTandri, value))
        return;
    // The low byte alone decides the switch: 0x1201 is on, 0x1200 is off even though its high byte
    // still holds a mode code.
    const bool on = (value & 0xFF) != 0;
    VxVCPNode *node = nullptr;
    if (on) {
        for (const ModeEntry &entry : modes) {
            // The whole 16-bit value has to match, so 0x1202 counts as on but finds no mode,
            // because on-codes end in 1. The right-hand mode is then kept.
            if (entry.onCode == (value & 0xFFFF)) {
                node = entry.node;
                break;
            }
        }
        if (!node)
            qWarning() << "[VxTandri] the monitor reports Tandri value" << Qt::hex << value
                       << "that names no colour mode; keeping the right-hand mode";
    }
    const bool firstConnection = monitorModel()->isFirstTimeConnected();
    const bool modeDiffers = node && node->name() != heldMode;
    // A first connection with Tandri on is handed over even when nothing differs, because
    // adoptSyncReading() reports it as a usage event.
    if (on == heldState && !modeDiffers && !(on && firstConnection))
        return; // nothing new: no hand-over
    runOnOwner([&] { adoptSyncReading(on, node, firstConnection); });
}

void VxTandri::adoptSyncReading(bool on, VxVCPNode *node, bool firstConnection)
{
    bool modeChanged = false;
    // The members may have moved on since the task was built, so the reading is compared with the
    // current mode again and the node must still be in the model's list. A null node leaves the
    // mode alone.
    if (node && node != m_currentDualMode.data() && colorModes().contains(node)) {
        qInfo().noquote() << "[VxTandri] sync dualMode changed:" << node->name();
        m_currentDualMode = node;
        setModuleSetting(ModeKey, node->name());
        Q_EMIT currentDualModeChanged();
        modeChanged = true;
    }
    // The state follows the mode, so the event sent by fireState() already carries the name of the
    // new right-hand mode.
    const bool stateChangedNow = on != state();
    if (stateChangedNow) {
        qInfo().noquote() << "[VxTandri] sync state changed:" << onOffText(on);
        m_state = on;
        setModuleSetting(StateKey, on);
        Q_EMIT stateChanged();
    }
    // One reading sends at most one usage event: first connection comes before a state change, and
    // a state change before a mere change of mode.
    if (firstConnection && on) {
        fireState(true, VxDataCollection::SOURCE_FIRST_CONNECTION);
        return;
    }
    if (stateChangedNow) {
        fireState(on, VxDataCollection::SOURCE_SYNC);
        return;
    }
    if (m_dualModeEnable && on && modeChanged)
        fireCustomEvent(VxDataCollection::ACT_TANDRI, OnUpdateSetting, VxDataCollection::SOURCE_SYNC,
                        parametersStrings());
}

// --- settings ---

void VxTandri::loadSettings()
{
    if (!m_dualModeEnable && !m_dualModePlusEnable)
        return;
    // The switch is the monitor's until it takes the stored one; the right-hand mode is kept
    // here whatever the monitor shows (while off it is only remembered).
    if (const std::optional<bool> stored = storedBool(StateKey))
        keepRestoredValue(StateKey, *stored);
    VxVCPNode *restored = nullptr;
    if (hasModuleSetting(ModeKey)) {
        const QVariant stored = moduleSetting(ModeKey);
        // A stored value that is not a string is read as an empty name instead of being converted,
        // so a number cannot match a mode by its digits.
        const QString name = stored.typeId() == QMetaType::QString ? stored.toString() : QString();
        for (VxVCPNode *node : colorModes()) {
            if (node->name() == name && node->tandriEnable() == VxVCPNode::FunctionOn) {
                restored = node;
                break;
            }
        }
        if (!restored)
            qWarning() << "[VxTandri] stored mode" << stored
                       << "names no Tandri mode of this monitor; taking the first";
    }
    // A stored mode that still fits wins. Otherwise a mode already held is kept, and the first
    // candidate is taken only when there is none. This choice is not written back to the settings.
    if (restored)
        m_currentDualMode = restored;
    else if (!m_currentDualMode)
        m_currentDualMode = firstCandidate();
}

void VxTandri::applyValues()
{
    if (!m_dualModeEnable && !m_dualModePlusEnable)
        return;
    const std::optional<QVariant> stored = restoredValue(StateKey);
    if (!stored)
        return; // nothing stored: the first sync adopts the monitor's state
    int code = 0;
    QString name;
    // This method also runs off the owner thread's data, so code and name are fetched there in one
    // go. If the hand-over does not succeed, nothing is written.
    if (!runOnOwner([&] {
            code = onCode(m_currentDualMode.data());
            name = m_currentDualMode ? m_currentDualMode->name() : QString();
        }))
        return;
    // An empty name stands for "no mode" here. A stored "off" passes, since it needs no mode and
    // writes 0.
    if (stored->toBool() && name.isEmpty()) {
        qWarning() << "[VxTandri] apply: Tandri is stored on but this monitor has no Tandri mode; nothing written";
        return;
    }
    applyRestoredValue(
        StateKey,
        [&](const QVariant &state) {
            qInfo().noquote() << "[VxTandri] apply state:" << onOffText(state.toBool()) << "mode:" << name;
            return setVCP(VcpTandri, state.toBool() ? code : 0);
        },
        [this](const QVariant &state) {
            m_state = state.toBool();
            // loadSettings() sets the right-hand mode without a signal, so views learn of it here,
            // together with the state.
            Q_EMIT currentDualModeChanged();
            Q_EMIT stateChanged();
            fireState(m_state, VxDataCollection::SOURCE_RESTORE);
        });
}

#include "moc_VxTandri.cpp"
