#include "VxMonitorModel.h"

#include "VxDataCollection.h"
#include "VxFocusAction.h" // the meta-object names it in focusActions()
#include "VxModelModuleInterface.h"
#include "VxPackage.h"
#include "VxPlatform.h"
#include "VxPlatformNotifications.h"
#include "VxSchemaReader.h"
#include "VxSettingsStore.h"
#include "VxSyncRound.h"
#include "VxUtils.h"

#include "XDispatch.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDebug>
#include <QFile>
#include <QMutexLocker>
#include <QThread>

#include <algorithm>

namespace {

const QString kConnectedVersionsKey = QStringLiteral("connectedVersions");

/** Keeps letters, digits, '.', '_' and '-'; the result never contains a path separator. */
QString safeName(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        const bool ok = (c.isLetterOrNumber() && c.unicode() < 128) || c == QLatin1Char('.') || c == QLatin1Char('_')
                        || c == QLatin1Char('-');
        result.append(ok ? c : QLatin1Char('_'));
    }
    if (result.isEmpty() || result == QLatin1String(".") || result == QLatin1String(".."))
        result = QStringLiteral("_");
    return result;
}

/** Letters, digits, '.' and '-': a name made of these alone joins unambiguously with '_'. */
bool isPlainName(const QString &text)
{
    for (const QChar c : text) {
        const bool ok = (c.isLetterOrNumber() && c.unicode() < 128) || c == QLatin1Char('.') || c == QLatin1Char('-');
        if (!ok)
            return false;
    }
    return true;
}

/** Every UTF-16 unit of `text` in a fixed byte order, behind its length. */
QByteArray exactBytes(const QString &text)
{
    QByteArray bytes = QByteArray::number(text.size()) + ':';
    for (const QChar c : text) {
        bytes.append(char(c.unicode() >> 8));
        bytes.append(char(c.unicode() & 0xFF));
    }
    return bytes;
}

bool sectionHasSettings(const VxSettingsStore &store)
{
    const QStringList keys = store.allKeys();
    for (const QString &key : keys) {
        if (key != kConnectedVersionsKey)
            return true;
    }
    return false;
}

QByteArray readResource(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

/** The widget name without folder and ".qml". */
QString widgetBaseName(const QString &name)
{
    QString n = name.section(QLatin1Char('/'), -1);
    if (n.endsWith(QLatin1String(".qml")))
        n.chop(4);
    return n;
}

} // namespace

VxMonitorModel::VxMonitorModel(QObject *parent, QSharedPointer<MonitorInfo> info, VCPNodeCreator nodeCreator)
    : MonitorModel(parent, info)
    , m_settingSection(settingSectionFor(info ? info->modelName : QString(), info ? info->serialNumber : QString()))
    , m_settingsStore(std::make_unique<VxSettingsStore>(m_settingSection))
    , m_newMonitor(!sectionHasSettings(*m_settingsStore))
    , m_dispatch(
          std::make_unique<XDispatch>(QStringLiteral("VxMonitorModel ") + safeName(info ? info->modelName : QString())))
{
    if (!info)
        qWarning() << "[VxMonitorModel] built without MonitorInfo";
    VxPlatform::instance()->registerDisplay(info);
    m_nickName = modelName();
    readColorModeNodes(nodeCreator);
    for (int name = 0; name < VxShortcutAction::ActionNameCount; ++name)
        m_shortcutActions.append(new VxShortcutAction(VxShortcutAction::ActionName(name), this));

    connect(VxPlatformNotifications::instance(), &VxPlatformNotifications::activeKeyEvent, this,
            &VxMonitorModel::onKeyEvent);
    // HDR can be switched here or in the system's settings; both reach QML the same way.
    connect(VxPlatformNotifications::instance(), &VxPlatformNotifications::hdrChanged, this,
            [this](const QString &displayId) {
                if (displayId == VxPlatform::idOf(this->info()))
                    Q_EMIT isHDRChanged();
            });
    if (QCoreApplication::instance()) {
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &VxMonitorModel::fireExitEvents);
    }
}

VxMonitorModel::~VxMonitorModel()
{
    // From here on no task reaches the model or a module half torn down: their hand-overs
    // are refused, and a task that is refused one stops.
    m_tearingDown.store(true);
    XDispatch::cancelHandOvers(this);
    for (VxModelModuleInterface *module : std::as_const(m_modules))
        XDispatch::cancelHandOvers(module);
    Q_EMIT aboutToBeDestroyed();
    // Stop the queue before the modules go: its running task reaches into them. The queue
    // object itself stays until the members go, so late postings are dropped, not crashes.
    m_dispatch->stop();
    const QList<VxModelModuleInterface *> modules = m_modules;
    for (VxModelModuleInterface *module : modules)
        delete module;
    qDeleteAll(m_restoreActions);
    m_restoreActions.clear();
    qDeleteAll(m_focusActions);
    m_focusActions.clear();
}

// --- identity -------------------------------------------------------------------------------

QString VxMonitorModel::modelName() const
{
    return info() ? info()->modelName : QString();
}

QString VxMonitorModel::serialNumber() const
{
    return info() ? info()->serialNumber : QString();
}

QString VxMonitorModel::firmwareVersion() const
{
    return info() ? info()->firmwareVersion : QString();
}

QString VxMonitorModel::panelName() const
{
    return info() ? info()->panelName : QString();
}

QString VxMonitorModel::packageName() const
{
    return VxUtils::packageName(this);
}

bool VxMonitorModel::isModelSupported() const
{
    return isDDC() && !m_nodes.isEmpty();
}

bool VxMonitorModel::isModelBuiltIn() const
{
    return info() && info()->connection == MonitorInfo::Connection::BuiltIn;
}

QString VxMonitorModel::nickName() const
{
    return m_nickName;
}

void VxMonitorModel::setNickName(const QString &name)
{
    if (m_nickName == name)
        return;
    m_nickName = name;
    Q_EMIT nickNameChanged();
}

bool VxMonitorModel::isMirrored() const
{
    return m_mirrored;
}

bool VxMonitorModel::isCurrentModel() const
{
    return m_currentModel;
}

void VxMonitorModel::setCurrentModel(bool current)
{
    if (m_currentModel == current)
        return;
    m_currentModel = current;
    Q_EMIT isCurrentModelChanged();
}

bool VxMonitorModel::inWidgets(const QString &name) const
{
    const QString wanted = widgetBaseName(name);
    QStringList names = m_widgetNames;
    if (!m_widgetNamesSet) {
        if (VxPackage *package = VxPackage::byName(packageName())) {
            const QList<QUrl> urls = package->widgets();
            for (const QUrl &url : urls)
                names.append(url.path());
        }
    }
    for (const QString &n : std::as_const(names)) {
        if (widgetBaseName(n) == wanted)
            return true;
    }
    return false;
}

void VxMonitorModel::setWidgetNames(const QStringList &names)
{
    m_widgetNames = names;
    m_widgetNamesSet = true;
}

XDispatch *VxMonitorModel::dispatch() const
{
    return m_dispatch.get();
}

// --- colour mode ----------------------------------------------------------------------------

void VxMonitorModel::readColorModeNodes(VCPNodeCreator creator)
{
    const QString model = modelName();
    if (model.isEmpty())
        return;
    if (safeName(model) != model) {
        qWarning() << "[VxMonitorModel] model name" << model << "is not a safe file name: no schema read";
        return;
    }
    const QString path = QStringLiteral(":/schema/model/%1.xml").arg(model);
    const QByteArray xml = readResource(path);
    if (xml.isEmpty()) {
        qWarning() << "[VxMonitorModel] no model schema" << path;
        return;
    }
    if (!creator) {
        qWarning() << "[VxMonitorModel] no node factory: no colour modes for" << model;
        return;
    }
    const QList<VxSchemaReader::Mode> modes = VxSchemaReader::modes(xml, path);
    for (const VxSchemaReader::Mode &mode : modes) {
        VCPNode *node = creator(this, mode.code, mode.subCode, mode.name, mode.iccProfile, mode.capabilities);
        if (!node) {
            qWarning() << "[VxMonitorModel] the node factory made no node for" << mode.name;
            continue;
        }
        node->setParent(this);
        m_nodes.append(node);
    }
}

VxVCPNode *VxMonitorModel::colorMode() const
{
    return m_colorMode.load();
}

void VxMonitorModel::setColorMode(VxVCPNode *node)
{
    if (!node || !m_nodes.contains(node)) {
        qWarning() << "[VxMonitorModel] setColorMode ignores" << (node ? node->name() : QStringLiteral("null"));
        return;
    }
    // Compare with the newest request, so a quick A-then-B ends at B and A-then-current
    // still goes back.
    if (node == m_requestedColorMode)
        return;
    m_requestedColorMode = node;
    QPointer<VxVCPNode> target(node);
    m_dispatch->postUniqueAtFront(this, QStringLiteral("setColorMode"), [this, target] {
        if (!target)
            return;
        const int value = (target->subCode() << 8) | target->code();
        if (!writeVcpForModule(VcpColorMode, value)) {
            qWarning() << "[VxMonitorModel] the monitor refused colour mode" << target->name();
            XDispatch::runOnOwner(this, [this] { m_requestedColorMode = colorMode(); });
            return;
        }
        XDispatch::runOnOwner(this, [this, target] {
            if (!target || colorMode() == target.data())
                return;
            m_colorMode.store(target.data());
            Q_EMIT colorModeChanged();
        });
    });
}

VxVCPNode *VxMonitorModel::getColorModeByName(const QString &name) const
{
    for (VCPNode *node : m_nodes) {
        if (node->name() == name)
            return qobject_cast<VxVCPNode *>(node);
    }
    return nullptr;
}

QList<VCPNode *> VxMonitorModel::colorModeNodes() const
{
    return m_nodes;
}

QList<VxVCPNode *> VxMonitorModel::colorModeList() const
{
    return vcpnodeList_cast<VxVCPNode *>(m_nodes);
}

bool VxMonitorModel::hasColorModes() const
{
    return isDDC() && !m_nodes.isEmpty();
}

bool VxMonitorModel::syncColorMode()
{
    if (!hasColorModes() || isTearingDown())
        return false;
    int current = 0;
    int maximum = 0;
    if (!readVcpForModule(VcpColorMode, current, maximum))
        return false;
    const int code = current & 0xFF;
    const int subCode = (current >> 8) & 0xFF;
    VxVCPNode *found = nullptr;
    for (VxVCPNode *node : colorModeList()) {
        if (node && node->code() == code && node->subCode() == subCode) {
            found = node;
            break;
        }
    }
    if (!found) {
        qWarning() << "[VxMonitorModel] the monitor reports an unknown colour mode" << Qt::hex << current
                   << "- keeping the current one";
        return colorMode() != nullptr;
    }
    if (found == colorMode())
        return true;
    return XDispatch::runOnOwner(this, [this, found] {
        if (colorMode() == found)
            return;
        m_colorMode.store(found);
        m_requestedColorMode = found;
        Q_EMIT colorModeChanged();
    });
}

void VxMonitorModel::colorModeStep(LateLoad lateLoad)
{
    const bool known = syncColorMode();
    if (known && m_settingsLoadPending.exchange(false)) {
        qInfo() << "[VxMonitorModel] colour mode of" << modelName() << "read: loading the values stored for it now";
        // Taken on the GUI thread inside the hand-over of loadAndApplyModules.
        ModuleList modules;
        if (!XDispatch::runOnOwner(this, [this, &modules] { modules = guardedModules(); })
            || !loadAndApplyModules(modules))
            return;
        if (lateLoad == LateLoad::ResyncModules)
            resyncAfterLateLoad(modules);
    }
}

void VxMonitorModel::resyncAfterLateLoad(const ModuleList &modules)
{
    // The lists of this round, and those the mode change forced, were built before the values
    // were loaded: they would take a reading that differs from what the monitor took at the
    // apply step for a change made by the user, and drop it. Lists built now compare with what
    // the apply step left, so the next read decides. Built while this task holds the queue, they
    // replace the forced lists still waiting instead of reading after them.
    XDispatch::runOnOwner(this, [this, &modules] {
        for (const QPointer<VxModelModuleInterface> &module : modules) {
            if (module)
                forceSyncModule(module.data());
        }
    });
}

void VxMonitorModel::resetCurrentColorMode()
{
    m_dispatch->postUniqueAtFront(this, QStringLiteral("resetCurrentColorMode"), [this] {
        if (!writeVcpForModule(VcpRestoreColorDefaults, 1)) {
            qWarning() << "[VxMonitorModel] the monitor refused to restore the colour defaults";
            XDispatch::main()->post(this, QStringLiteral("resetRefused"), [this] { Q_EMIT colorDefaultsRestored(false); });
            return;
        }
        // Re-read what the reset changed as the next job, ahead of the background work already
        // waiting: the first reads once the monitor has restored its colours (the bus waits for
        // it) are the picture controls. Lists are built where the modules live.
        auto round = std::make_shared<VxSyncRound>();
        XDispatch::runOnOwner(this, [this, &round] { addSyncLists(*round, colorResetOrder(), false); });
        round->setFinished([this] {
            XDispatch::main()->post(this, QStringLiteral("colorDefaultsRestored"),
                                    [this] { Q_EMIT colorDefaultsRestored(true); });
        });
        round->start(m_dispatch.get(), this, QStringLiteral("syncAfterColorReset"), VxSyncRound::Start::AsNextStep);
    });
}

VxMonitorModel::ModuleList VxMonitorModel::colorResetOrder() const
{
    // The modules that re-read on a colour-mode change hold what a colour reset changes too.
    const QMetaMethod modeChanged = QMetaMethod::fromSignal(&VxMonitorModel::colorModeChanged);
    const auto followsColorMode = [&](const VxModelModuleInterface *module) {
        return std::any_of(m_forceSyncPairs.cbegin(), m_forceSyncPairs.cend(), [&](const ForceSyncPair &pair) {
            return pair.sender.data() == static_cast<const QObject *>(this) && pair.signal == modeChanged
                   && pair.moduleClassName == QLatin1String(module->metaObject()->className());
        });
    };
    ModuleList modules = guardedModules();
    std::stable_partition(modules.begin(), modules.end(), [&](const QPointer<VxModelModuleInterface> &module) {
        return module && followsColorMode(module.data());
    });
    return modules;
}

// --- HDR and system display -------------------------------------------------------------------

bool VxMonitorModel::isHDR() const
{
    return VxPlatform::instance()->isHdrEnabled(info());
}

void VxMonitorModel::setHDR(bool on)
{
    if (isHDR() == on)
        return;
    VxPlatform::instance()->setHdrEnabled(info(), on); // the platform's hdrChanged reports it
}

bool VxMonitorModel::isHDREnable() const
{
    return VxPlatform::instance()->isHdrSupported(info());
}

void VxMonitorModel::fireHdrChangedEvent(bool state, int source)
{
    VxUsageEvent event;
    event.kind = VxUsageEvent::Kind::OnOff;
    event.action = VxDataCollection::ACT_HDR;
    event.value = state ? QStringLiteral("on") : QStringLiteral("off");
    event.source = source;
    event.packageName = packageName();
    event.modelName = modelName();
    event.serialNumber = serialNumber();
    VxDataCollection::report(event);
}

void VxMonitorModel::openResolutionSettings()
{
    VxPlatform::instance()->openDisplaySettings();
}

// --- schemas and first connection ----------------------------------------------------------
void VxMonitorModel::readModuleSchemaExt()
{
    QByteArray xml;
    const QString model = modelName();
    if (!model.isEmpty() && safeName(model) == model) {
        const QString path = QStringLiteral(":/schema/model/%1_ext.xml").arg(model);
        xml = readResource(path);
        if (xml.isEmpty())
            qWarning() << "[VxMonitorModel] no extended schema" << path;
    }
    for (VxModelModuleInterface *module : modules())
        module->readSchemaExt(xml);
}

void VxMonitorModel::readVcpDelays()
{
    const QString package = packageName();
    QString series = package;
    if (series.endsWith(QLatin1String("Package")))
        series.chop(7);
    if (series.isEmpty() || safeName(series) != series) {
        qWarning() << "[VxMonitorModel] no series known for package" << package << ": no VCP delays";
        return;
    }
    const QString path = QStringLiteral(":/schema/%1_vcpDelay.xml").arg(series);
    const QByteArray xml = readResource(path);
    if (xml.isEmpty())
        return;
    const auto delays = VxSchemaReader::vcpDelays(xml, modelName(), path);
    for (const VxSchemaReader::Delay &delay : delays)
        setVcpDelay(delay.code, delay.ms);
}

bool VxMonitorModel::checkFirstConnected(const QString &version)
{
    QStringList versions = monitorSetting(kConnectedVersionsKey).toStringList();
    const bool first = !versions.contains(version);
    // Only a start that syncs consumes the first connection: one without auto-sync reports and
    // adopts nothing, so the next start that syncs must still find the version unrecorded.
    if (first && autoSyncEnabled()) {
        versions.append(version);
        setMonitorSetting(kConnectedVersionsKey, versions);
    }
    m_firstTimeConnected.store(first);
    return first;
}

// --- modules --------------------------------------------------------------------------------

void VxMonitorModel::addModule(VxModelModuleInterface *module)
{
    m_modules.append(module);
}

void VxMonitorModel::removeModule(VxModelModuleInterface *module)
{
    m_modules.removeAll(module);
    m_colorModeSyncHolders.remove(module);
    QMutexLocker lock(&m_flagMutex);
    m_otherFunctionTriggered.remove(module);
    m_skipApplyValues.remove(module);
}

QList<VxModelModuleInterface *> VxMonitorModel::modules() const
{
    return m_modules;
}

QString VxMonitorModel::moduleClassName(const VxModelModuleInterface *module) const
{
    return QString::fromLatin1(module->metaObject()->className());
}

VxModelModuleInterface *VxMonitorModel::module(const QString &className) const
{
    // The instances' own class names; all modules of one model come from one package.
    for (VxModelModuleInterface *module : m_modules) {
        if (moduleClassName(module) == className)
            return module;
    }
    return nullptr;
}

void VxMonitorModel::registerForceSyncPairs(QObject *sender, const QMetaMethod &signal, const QString &moduleClassName)
{
    if (!sender || !signal.isValid() || signal.methodType() != QMetaMethod::Signal) {
        qWarning() << "[VxMonitorModel] registerForceSyncPairs needs a sender and one of its signals for"
                   << moduleClassName;
        return;
    }
    m_forceSyncPairs.append(ForceSyncPair{sender, signal, moduleClassName, false});
    if (m_forceSyncConnectionsReady)
        connectForceSyncPair(m_forceSyncPairs.last());
}

void VxMonitorModel::connectForceSyncPair(ForceSyncPair &pair)
{
    if (pair.connected || !pair.sender)
        return;
    // One connection per signal: the slot serves every pair of that signal, so a second
    // connection would run all of them once more on each emission.
    const bool signalConnected =
        std::any_of(m_forceSyncPairs.cbegin(), m_forceSyncPairs.cend(), [&pair](const ForceSyncPair &other) {
            return other.connected && other.sender == pair.sender && other.signal == pair.signal;
        });
    if (signalConnected) {
        pair.connected = true;
        return;
    }
    const int slotIndex = metaObject()->indexOfSlot("onForceSyncSignal()");
    pair.connected = bool(connect(pair.sender.data(), pair.signal, this, metaObject()->method(slotIndex)));
}

void VxMonitorModel::onForceSyncSignal()
{
    QObject *from = sender();
    const int signalIndex = senderSignalIndex();
    // A partner named by several pairs of this signal is synced once per emission.
    QSet<QString> partners;
    for (const ForceSyncPair &pair : std::as_const(m_forceSyncPairs)) {
        if (pair.sender != from || pair.signal.methodIndex() != signalIndex)
            continue;
        if (partners.contains(pair.moduleClassName))
            continue;
        partners.insert(pair.moduleClassName);
        if (pair.moduleClassName == QLatin1String(ForceSyncColorMode)) {
            forceSyncColorMode();
            continue;
        }
        VxModelModuleInterface *target = module(pair.moduleClassName);
        if (!target) {
            // A partner module this package does not build (yet): nothing to re-read, on every emission.
            qDebug() << "[VxMonitorModel] force sync skipped, no module" << pair.moduleClassName;
            continue;
        }
        target->onForceSyncRequested();
    }
}

void VxMonitorModel::forceSyncColorMode()
{
    if (isTearingDown())
        return;
    m_dispatch->postUnique(this, QStringLiteral("forceSyncColorMode"), [this] { syncColorMode(); });
}

void VxMonitorModel::forceSyncModule(VxModelModuleInterface *module)
{
    if (!module || isTearingDown())
        return;
    if (m_startupRoundPending && QThread::currentThread() == thread())
        return; // the start-up round builds this module's list later, from what is current then
    if (QThread::currentThread() != thread()) {
        // The list is built where the module lives.
        QPointer<VxModelModuleInterface> guarded(module);
        XDispatch::main()->post(module, QStringLiteral("forceSync"), [this, guarded] {
            if (guarded)
                forceSyncModule(guarded.data());
        });
        return;
    }
    auto round = std::make_shared<VxSyncRound>();
    round->addTasks(module->syncPeriodically());
    round->start(m_dispatch.get(), module, QStringLiteral("forceSync"), VxSyncRound::Start::Unique);
}

bool VxMonitorModel::isOtherFunctionTrigger(const VxModelModuleInterface *module) const
{
    QMutexLocker lock(&m_flagMutex);
    return m_otherFunctionTriggered.contains(module);
}

void VxMonitorModel::setOtherFunctionTrigger(const VxModelModuleInterface *module, bool on)
{
    QMutexLocker lock(&m_flagMutex);
    if (on)
        m_otherFunctionTriggered.insert(module);
    else
        m_otherFunctionTriggered.remove(module);
}

void VxMonitorModel::setSkipApplyValuesWithLaunchTime(VxModelModuleInterface *module, bool skip)
{
    QMutexLocker lock(&m_flagMutex);
    if (skip)
        m_skipApplyValues.insert(module);
    else
        m_skipApplyValues.remove(module);
}

bool VxMonitorModel::skipApplyValuesWithLaunchTime(const VxModelModuleInterface *module) const
{
    QMutexLocker lock(&m_flagMutex);
    return m_skipApplyValues.contains(module);
}

void VxMonitorModel::setEcoLockingPaused(bool paused)
{
    m_ecoLockingPaused.store(paused);
}

bool VxMonitorModel::isEcoLockingPaused() const
{
    return m_ecoLockingPaused.load();
}

// --- settings -------------------------------------------------------------------------------

QVariant VxMonitorModel::monitorSetting(const QString &key, const QVariant &defaultValue) const
{
    return m_settingsStore->value(key, defaultValue);
}

void VxMonitorModel::setMonitorSetting(const QString &key, const QVariant &value)
{
    m_settingsStore->setValue(key, value);
}

bool VxMonitorModel::hasMonitorSetting(const QString &key) const
{
    return m_settingsStore->contains(key);
}

void VxMonitorModel::removeMonitorSetting(const QString &key)
{
    m_settingsStore->remove(key);
}

QString VxMonitorModel::settingSectionFor(const MonitorInfo &info)
{
    return settingSectionFor(info.modelName, info.serialNumber);
}

VxSettingsStore *VxMonitorModel::settingsStore() const
{
    return m_settingsStore.get();
}

QString VxMonitorModel::folderNameFor(const QString &text)
{
    // A plain name holds no '_', a reduced one always does: the two forms never meet.
    if (!text.isEmpty() && isPlainName(text) && text != QLatin1String(".") && text != QLatin1String(".."))
        return text;
    const QByteArray hash = QCryptographicHash::hash(exactBytes(text), QCryptographicHash::Sha256);
    return safeName(text) + QLatin1Char('_') + QString::fromLatin1(hash.toHex().left(16));
}

QString VxMonitorModel::settingSectionFor(const QString &modelName, const QString &serialNumber)
{
    const QString joined = modelName + QLatin1Char('_') + serialNumber;
    // Plain names keep the section of earlier runs. Anything else gets a hash of the exact
    // text: "AB 12" and "AB_12" (or "A_B"+"C" and "A"+"B_C") reduce to the same safe text.
    // The hashed form holds at least two '_', a plain one exactly one, so they never meet.
    if (isPlainName(modelName) && isPlainName(serialNumber))
        return QStringLiteral("monitors/") + joined;
    const QByteArray hash =
        QCryptographicHash::hash(exactBytes(modelName) + exactBytes(serialNumber), QCryptographicHash::Sha256);
    return QStringLiteral("monitors/") + safeName(joined) + QLatin1Char('_')
           + QString::fromLatin1(hash.toHex().left(16));
}

bool VxMonitorModel::attributeConditionCheck(const QString &)
{
    return true;
}

#include "moc_VxMonitorModel.cpp"
