/*
 * Keeps one on/off monitor function in step between the UI, the stored settings and the monitor. A
 * user request goes from setState() to runSetTask(), which writes it on the queue, and back to the
 * owner, where store() records it. A periodic reading ends in the same store(), so a change made
 * on the monitor is saved too. readSchemaExt() has to run first, because the flag it sets gates
 * writing, syncing, loading and restoring.
 */
#include "VxAiContrast.h"

#include <VxMonitorModel.h>
#include <VxSyncTasks.h>
#include <VxVCPNode.h>

#include <QLoggingCategory>
#include <QDebug>

namespace {

constexpr quint8 VcpAiContrast = 0xF3;
const QString ClassName = QStringLiteral("VxAiContrast");
const QString StateKey = QStringLiteral("state");
const QString SetStateTask = QStringLiteral("setState");

QString onOffText(bool on)
{
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

VxAiContrast::VxAiContrast(VxMonitorModel *model)
    : VxModelModuleInterface(model)
{
    // Whether the function works depends on the picture mode: a new mode re-reads it at once.
    model->registerForceSyncPairs(model, &VxMonitorModel::colorModeChanged, ClassName);
}

VxAiContrast::~VxAiContrast() = default;

void VxAiContrast::readSchemaExt(const QByteArray &xml)
{
    m_aiContrastEnable = loadVCPFunctionOnOffByCategory(xml, QStringLiteral("AiContrast"));
    QString type;
    loadVCPFunctionStringByCategory(xml, QStringLiteral("AiContrast Type"), type);
    // Only the exact text LocalContrast selects that name; a missing or different type falls back
    // to NameAiContrast.
    m_displayNameType = type == QLatin1String("LocalContrast") ? NameLocalContrast : NameAiContrast;
}

void VxAiContrast::syncAtBeginning()
{
}

bool VxAiContrast::colorModeAllows() const
{
    const VxVCPNode *mode = monitorModel()->colorMode();
    return mode && mode->aiContrastEnable() == VxVCPNode::FunctionOn;
}

// --- setting ---

void VxAiContrast::setState(bool on)
{
    if (!m_aiContrastEnable) {
        qWarning().noquote() << "[VxAiContrast] this model has no local contrast; state" << onOffText(on)
                             << "not written";
        return;
    }
    // With m_state off and a request for on still waiting, a request for off passes, since it is
    // compared with the waiting one.
    if (!m_pendingRequests.begin(SetStateTask, on, m_state))
        return;
    postUniqueAtFront(this, SetStateTask, [this, on] { runSetTask(on); });
}

void VxAiContrast::runSetTask(bool on)
{
    const bool written = setVCP(VcpAiContrast, on ? 1 : 0);
    runOnOwner([this, on, written] {
        // Finished before the result is checked: a refused request left pending would make a retry
        // of the same value look like a duplicate.
        m_pendingRequests.finish(SetStateTask, on);
        if (!written) {
            qWarning().noquote() << "[VxAiContrast] the monitor refused state" << onOffText(on);
            Q_EMIT stateChanged(); // a view showing the request returns to the current state
            return;
        }
        qInfo().noquote() << "[VxAiContrast] set AiContrast state: " + onOffText(on);
        store(on);
    });
}

void VxAiContrast::store(bool on)
{
    m_state = on;
    setModuleSetting(StateKey, on);
    Q_EMIT stateChanged();
}

// --- sync ---

VxSyncTasks *VxAiContrast::syncPeriodically()
{
    if (!m_aiContrastEnable || !colorModeAllows())
        return nullptr;
    VxSyncTasks *tasks = newSyncTasks();
    // Held before the read task is added; syncState() takes the value to report from here, not
    // from m_state.
    tasks->holdProperty("state");
    tasks->addTask([this, tasks] { syncState(tasks); });
    return tasks;
}

void VxAiContrast::syncState(VxSyncTasks *tasks)
{
    qCInfo(roundLog()).noquote() << "[VxAiContrast] sync:" << monitorModel()->modelName();
    int value = 0;
    if (!getVCP(VcpAiContrast, value))
        return;
    // A reading such as 2 is not turned into on; the state and its setting stay untouched.
    if (value != 0 && value != 1) {
        qWarning().noquote() << "[VxAiContrast] the monitor reports local contrast" << value << "; keeping"
                             << onOffText(tasks->held(StateKey).toBool());
        return;
    }
    const bool on = value == 1;
    tasks->adopt(StateKey, on, [this, on] {
        // Compared when the value is adopted, so an unchanged reading causes neither a settings
        // write nor a signal.
        if (on == m_state)
            return;
        qInfo().noquote() << "[VxAiContrast] sync VxAiContrast state changed:" << onOffText(on);
        store(on);
    });
}

// --- settings ---

void VxAiContrast::loadSettings()
{
    if (!m_aiContrastEnable)
        return;
    if (const std::optional<bool> stored = storedBool(StateKey))
        keepRestoredValue(StateKey, *stored);
}

void VxAiContrast::applyValues()
{
    if (!m_aiContrastEnable)
        return;
    // Never the constructor's off: without a stored state the first sync adopts the monitor's.
    applyRestoredValue(
        StateKey,
        [this](const QVariant &stored) {
            qInfo().noquote() << "[VxAiContrast] apply VxAiContrast state:" << onOffText(stored.toBool());
            return setVCP(VcpAiContrast, stored.toBool() ? 1 : 0);
        },
        [this](const QVariant &stored) {
            // Bypasses store(), as the value has just come from the settings and needs no saving.
            m_state = stored.toBool();
            Q_EMIT stateChanged();
        });
}

#include "moc_VxAiContrast.cpp"
