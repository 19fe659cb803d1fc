#include "VxMonitorModel.h"

#include "VxModelModuleInterface.h"
#include "VxSyncRound.h"

#include "XDispatch.h"

#include <QDebug>

namespace {

std::atomic<bool> s_loadSettingsEnabled{true};
std::atomic<bool> s_autoSyncEnabled{true};

} // namespace

// --- start-up -------------------------------------------------------------------------------

bool VxMonitorModel::loadSettingsEnabled()
{
    return s_loadSettingsEnabled.load();
}

void VxMonitorModel::setLoadSettingsEnabled(bool enabled)
{
    s_loadSettingsEnabled.store(enabled);
}

bool VxMonitorModel::autoSyncEnabled()
{
    return s_autoSyncEnabled.load();
}

void VxMonitorModel::setAutoSyncEnabled(bool enabled)
{
    s_autoSyncEnabled.store(enabled);
}

void VxMonitorModel::runStartup(const QString &packageVersion)
{
    checkFirstConnected(packageVersion);
    readModuleSchemaExt();
    registerModuleShortcuts();
    readVcpDelays();
    if (loadSettingsEnabled())
        loadModuleSettings();
    initForceSyncConnections();
    if (autoSyncEnabled()) {
        initialSync();
        syncMonitorPeriodically();
    }
    setFirstTimeConnected(false);
}

void VxMonitorModel::registerModuleShortcuts()
{
    for (VxModelModuleInterface *module : modules())
        module->registerShortcutActions();
}

void VxMonitorModel::loadModuleSettings()
{
    loadFocusActions();
    // The modules key their values by the current colour mode, so the mode is read first
    // (on the queue), then the modules load on the GUI thread and apply on the queue.
    const bool readColorMode = autoSyncEnabled() && hasColorModes(); // without auto-sync nothing is read
    const ModuleList modules = guardedModules();
    m_dispatch->post(this, QStringLiteral("loadModuleSettings"), [this, readColorMode, modules] {
        beginStartupReads();
        if (readColorMode) {
            if (!syncColorMode()) {
                if (isTearingDown())
                    return;
                // The modules load and apply what belongs to no colour mode now (colorMode() is
                // null); the mode's own values wait until a later round reads the mode.
                qWarning() << "[VxMonitorModel] cannot read the colour mode of" << modelName()
                           << "- its stored values wait for the next round";
                m_settingsLoadPending.store(true);
                loadAndApplyModules(modules);
                return;
            }
            m_colorModeReadByStartup.store(true);
        }
        loadAndApplyModules(modules);
    });
}

bool VxMonitorModel::loadAndApplyModules(const ModuleList &modules)
{
    const bool loaded = XDispatch::runOnOwner(this, [&modules] {
        for (const QPointer<VxModelModuleInterface> &module : modules) {
            if (module)
                module->loadSettings();
        }
    });
    if (!loaded)
        return false; // the model is going away
    // What was loaded for the monitor lives until the apply step is over: a value the monitor did
    // not take never turns up later as the module's.
    const auto forgetRestored = [&modules] {
        for (const QPointer<VxModelModuleInterface> &module : modules) {
            if (module)
                module->clearRestoredValues();
        }
    };
    if (m_newMonitor) {
        forgetRestored();
        return true; // nothing stored yet: the first sync adopts the monitor's own state
    }
    for (const QPointer<VxModelModuleInterface> &module : modules) {
        if (isTearingDown())
            return false;
        if (module && !skipApplyValuesWithLaunchTime(module))
            module->applyValues();
    }
    forgetRestored();
    return true;
}

VxMonitorModel::ModuleList VxMonitorModel::guardedModules() const
{
    ModuleList list;
    list.reserve(m_modules.size());
    for (VxModelModuleInterface *module : m_modules)
        list.append(module);
    return list;
}

void VxMonitorModel::addSyncLists(VxSyncRound &round, const ModuleList &modules, bool onlySyncEnabled) const
{
    for (const QPointer<VxModelModuleInterface> &module : modules) {
        if (module && (!onlySyncEnabled || module->syncEnable()))
            round.addTasks(module->syncPeriodically());
    }
}

void VxMonitorModel::initForceSyncConnections()
{
    m_forceSyncConnectionsReady = true;
    for (ForceSyncPair &pair : m_forceSyncPairs)
        connectForceSyncPair(pair);
}

void VxMonitorModel::initialSync()
{
    const ModuleList modules = guardedModules();
    m_startupRoundPending = true;
    m_dispatch->post(this, QStringLiteral("initialSync"), [this, modules] {
        beginStartupReads();
        // The start-up round's lists are built below, after any load this step makes.
        if (!m_colorModeReadByStartup.exchange(false) || m_settingsLoadPending.load())
            colorModeStep(LateLoad::ListsFollow);
        for (const QPointer<VxModelModuleInterface> &module : modules) {
            if (isTearingDown())
                return;
            if (module)
                module->syncAtBeginning();
        }
        // The start-up round covers every module, whatever syncEnable says, so that no
        // first-connection report is lost. Its steps run before the tasks queued behind it.
        auto round = std::make_shared<VxSyncRound>();
        const bool built = XDispatch::runOnOwner(this, [&] {
            addSyncLists(*round, modules, false);
            m_startupRoundPending = false;
        });
        if (!built)
            return;
        round->start(m_dispatch.get(), this, QStringLiteral("initialSyncRound"), VxSyncRound::Start::AsNextStep);
    });
}

void VxMonitorModel::syncMonitorPeriodically()
{
    if (m_periodicSyncStarted)
        return;
    m_periodicSyncStarted = true;
    scheduleNextRound();
}

void VxMonitorModel::scheduleNextRound()
{
    // Timed on the GUI thread, where the lists are built without a hand-over.
    XDispatch::main()->postUniqueLater(this, QStringLiteral("syncPeriodically"), m_syncIntervalMs.load(),
                                       [this] { startPeriodicRound(); });
}

void VxMonitorModel::startPeriodicRound()
{
    auto round = std::make_shared<VxSyncRound>();
    if (m_syncCurrentColorMode.load() || isColorModeSyncHeld() || m_settingsLoadPending.load())
        round->addStep([this] { colorModeStep(LateLoad::ResyncModules); });
    addSyncLists(*round, guardedModules(), true);
    round->setFinished([this] { scheduleNextRound(); });
    round->start(m_dispatch.get(), this, QStringLiteral("syncPeriodically"));
}

void VxMonitorModel::startRoundOfAllModules()
{
    auto round = std::make_shared<VxSyncRound>();
    addSyncLists(*round, guardedModules(), false);
    round->start(m_dispatch.get(), this, QStringLiteral("syncAllModules"));
}

void VxMonitorModel::setSyncCurrentColorMode(bool on)
{
    if (m_syncCurrentColorMode.exchange(on) == on)
        return;
    Q_EMIT syncCurrentColorModeChanged();
}

void VxMonitorModel::holdColorModeSync(const VxModelModuleInterface *holder, bool hold)
{
    if (!holder)
        return;
    if (hold)
        m_colorModeSyncHolders.insert(holder);
    else
        m_colorModeSyncHolders.remove(holder);
}

void VxMonitorModel::setFirstTimeConnected(bool first)
{
    // Queued, so that the start-up tasks still see the first connection.
    m_dispatch->post(this, QStringLiteral("setFirstTimeConnected"), [this, first] {
        m_firstTimeConnected.store(first);
        endStartupReads();
    });
}

void VxMonitorModel::beginStartupReads()
{
    m_startupReadsCached = true;
}

void VxMonitorModel::endStartupReads()
{
    m_startupReadsCached = false;
    m_startupValues.clear();
}

bool VxMonitorModel::readVcpForModule(quint8 code, int &current, int &maximum)
{
    if (m_startupReadsCached) {
        const auto known = m_startupValues.constFind(code);
        if (known != m_startupValues.constEnd() && known->maximum >= 0) {
            current = known->current;
            maximum = known->maximum;
            return true;
        }
    }
    if (!MonitorModel::getVCP(code, current, maximum))
        return false;
    if (m_startupReadsCached)
        m_startupValues.insert(code, KnownValue{current, maximum});
    return true;
}

bool VxMonitorModel::writeVcpForModule(quint8 code, int value)
{
    const bool written = MonitorModel::setVCP(code, value);
    if (m_startupReadsCached && (code == VcpColorMode || code == VcpRestoreColorDefaults)) {
        // Another mode, or its defaults: every picture value may have changed with it.
        m_startupValues.clear();
    }
    if (m_startupReadsCached) {
        if (written)
            m_startupValues[code].current = value; // keeps a known maximum
        else
            m_startupValues.remove(code); // the monitor's state is unknown now
    }
    return written;
}

bool VxMonitorModel::isFirstTimeConnected() const
{
    return m_firstTimeConnected.load();
}

void VxMonitorModel::setSyncInterval(int ms)
{
    m_syncIntervalMs.store(qMax(100, ms));
    if (m_periodicSyncStarted)
        scheduleNextRound();
}

void VxMonitorModel::fireExitEvents()
{
    if (m_exitEventsFired)
        return;
    m_exitEventsFired = true;
    for (VxModelModuleInterface *module : modules())
        module->fireExitEvent();
}
