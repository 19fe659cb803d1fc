/*
 * Serves as the base of a monitor model's modules: it registers with the model, offers empty hooks
 * for subclasses, and passes hardware access, settings, focus, shortcut and usage calls on.
 * Without a model these calls fall back to a default, false or nothing. Restored values are kept
 * in a map with its own mutex; applyRestoredValue() writes one to the monitor and lets the module
 * adopt it if the write succeeds. Update events take two steps: takePropertySnapshot() first, then
 * fireUpdateSettingEvent(), which uses the snapshot up.
 */
#include "VxModelModuleInterface.h"

#include "VxDataCollection.h"
#include "VxModuleAction.h"
#include "VxMonitorModel.h"
#include "VxSchemaReader.h"
#include "VxSettingsStore.h"
#include "VxSyncTasks.h"
#include "VxUtils.h"

#include <XDispatch.h>
#include <XLog.h>

#include <QDebug>
#include <QLoggingCategory>
#include <QMetaProperty>

VxModelModuleInterface::VxModelModuleInterface(VxMonitorModel *model)
    : QObject(model)
    , m_model(model)
{
    // Release builds usually skip the assert and go on with a null model, so the methods below
    // test m_model again.
    Q_ASSERT(model);
    // Only the base part exists at this point: virtual calls that addModule() makes on the module
    // do not reach the subclass yet.
    if (m_model)
        m_model->addModule(this);
}

VxModelModuleInterface::~VxModelModuleInterface()
{
    // No task's hand-over may reach a module that is being torn down.
    XDispatch::cancelHandOvers(this);
    // The subclass part is already destroyed here, so removeModule() gets no more than the base
    // behaviour from virtual calls.
    if (m_model)
        m_model->removeModule(this);
}

void VxModelModuleInterface::readSchemaExt(const QByteArray &)
{
}
void VxModelModuleInterface::syncAtBeginning()
{
}
VxSyncTasks *VxModelModuleInterface::syncPeriodically()
{
    // The default has no periodic tasks, so a caller has to expect null.
    return nullptr;
}
void VxModelModuleInterface::loadSettings()
{
}
void VxModelModuleInterface::applyValues()
{
}
void VxModelModuleInterface::registerShortcutActions()
{
}

// Goes ahead whatever syncEnable() says; forceSyncHardwareState(true) is the way that respects it.
void VxModelModuleInterface::onForceSyncRequested()
{
    if (m_model)
        m_model->forceSyncModule(this);
}

void VxModelModuleInterface::onFireUpdateSettingEventRequested(const QVariantHash &, int)
{
}
void VxModelModuleInterface::fireExitEvent()
{
}

QStringList VxModelModuleInterface::parametersStrings() const
{
    return {};
}

// For callers that do not need the maximum. It fails like the longer overload, with
// FailedReadValue in value.
bool VxModelModuleInterface::getVCP(quint8 code, int &value)
{
    int maximum = 0;
    return getVCP(code, value, maximum);
}

bool VxModelModuleInterface::getVCP(quint8 code, int &value, int &maximum)
{
    // Read into locals, so the caller gets either a complete reading or FailedReadValue in both
    // outputs, even if the read fails after filling one of them.
    int current = 0;
    int max = 0;
    // The order counts: the null test comes first, and no read is started once the model is
    // tearing down.
    if (!m_model || m_model->isTearingDown() || !m_model->readVcpForModule(code, current, max)) {
        // A value nobody could mistake for a reading, should a caller use it anyway.
        value = FailedReadValue;
        maximum = FailedReadValue;
        return false;
    }
    value = current;
    maximum = max;
    return true;
}

bool VxModelModuleInterface::setVCP(quint8 code, int value)
{
    // False covers a missing model, a teardown in progress and a failed write alike; the caller
    // cannot tell them apart.
    return m_model && !m_model->isTearingDown() && m_model->writeVcpForModule(code, value);
}

// Without a model the task is dropped and the caller is not told.
void VxModelModuleInterface::postUniqueAtFront(QObject *context, const QString &key, XDispatch::Task task)
{
    if (m_model)
        m_model->dispatch()->postUniqueAtFront(context, key, std::move(task));
}

void VxModelModuleInterface::forceSyncHardwareState(bool onlyWhileSyncEnabled)
{
    // With onlyWhileSyncEnabled a module whose sync is switched off is skipped; without it the
    // switch is not looked at.
    if (!m_model || (onlyWhileSyncEnabled && !syncEnable()))
        return;
    // Built on the GUI thread and queued behind what runs now (see VxMonitorModel::forceSyncModule).
    m_model->forceSyncModule(this);
}

bool VxModelModuleInterface::runOnOwner(const XDispatch::Task &fn)
{
    return XDispatch::runOnOwner(this, fn);
}

void VxModelModuleInterface::keepRestoredValue(const QString &name, const QVariant &value)
{
    QMutexLocker lock(&m_restoredMutex);
    // A later value for the same name replaces the earlier one.
    m_restoredValues.insert(name, value);
}

// The optional tells a name that was not kept apart from a kept QVariant that is itself invalid.
// The value is a copy, so it stays usable after the lock is gone.
std::optional<QVariant> VxModelModuleInterface::restoredValue(const QString &name) const
{
    QMutexLocker lock(&m_restoredMutex);
    const auto kept = m_restoredValues.constFind(name);
    if (kept == m_restoredValues.cend())
        return std::nullopt;
    return kept.value();
}

void VxModelModuleInterface::clearRestoredValues()
{
    QMutexLocker lock(&m_restoredMutex);
    m_restoredValues.clear();
}

bool VxModelModuleInterface::applyRestoredValue(const QString &name, const std::function<bool(const QVariant &)> &write,
                                                const std::function<void(const QVariant &)> &adopt)
{
    // Fetched as a copy, so write runs on the calling thread without m_restoredMutex held and may
    // take its time. The value also stays in the map afterwards: until clearRestoredValues(),
    // another call writes it again.
    const std::optional<QVariant> value = restoredValue(name);
    if (!value)
        return false;
    if (!write(*value)) {
        qWarning().noquote() << QStringLiteral("[%1]").arg(QString::fromLatin1(metaObject()->className()))
                             << "the monitor refused the stored" << name << value->toString()
                             << "; it keeps what the monitor reported";
        return false;
    }
    // Adopted only after the monitor accepted the value, so the module does not show something the
    // monitor refused. The lambda holds references to locals and therefore relies on runOnOwner()
    // waiting for it.
    runOnOwner([&] { adopt(*value); });
    return true;
}

VxSyncTasks *VxModelModuleInterface::newSyncTasks()
{
    // metaObject() is virtual, so the tasks carry the subclass's name rather than that of this
    // base.
    return new VxSyncTasks(QString::fromLatin1(metaObject()->className()), this);
}

// Looks the category up on the first call and caches its address, so roundCategoryFor() has to
// return a reference that stays valid. Two threads may both do the first lookup; the later store
// stays. The acquire and release pair ensures that a thread seeing the pointer also sees the
// category behind it. Called from a base constructor, it would cache the name of the class built
// so far.
const QLoggingCategory &VxModelModuleInterface::roundLog() const
{
    if (const QLoggingCategory *known = m_roundLog.load(std::memory_order_acquire))
        return *known;
    // The package name is put in lower case, so Display becomes display after the prefix; an empty
    // name is replaced by the word package.
    const QString package = VxUtils::packageName(this);
    const QString category =
        package.isEmpty() ? QStringLiteral("corvane.package") : QStringLiteral("corvane.") + package.toLower();
    const QLoggingCategory &found =
        XLog::roundCategoryFor(category, QString::fromLatin1(metaObject()->className()).toLower());
    m_roundLog.store(&found, std::memory_order_release);
    return found;
}

// The class name keeps equal keys of different modules apart: key Enabled in a class Foo is stored
// as Foo/Enabled. Renaming a class therefore cuts it off from the settings it stored before.
QString VxModelModuleInterface::moduleKey(const QString &key) const
{
    return QString::fromLatin1(metaObject()->className()) + QLatin1Char('/') + key;
}

QVariant VxModelModuleInterface::moduleSetting(const QString &key, const QVariant &defaultValue) const
{
    return m_model ? m_model->settingsStore()->value(moduleKey(key), defaultValue) : defaultValue;
}

void VxModelModuleInterface::setModuleSetting(const QString &key, const QVariant &value)
{
    if (m_model)
        m_model->settingsStore()->setValue(moduleKey(key), value);
}

// Gives std::nullopt for a missing key as well as for text that is no bool, so a caller does not
// mistake either for off.
std::optional<bool> VxModelModuleInterface::storedBool(const QString &key) const
{
    if (!hasModuleSetting(key))
        return std::nullopt;
    // Settings files hold text: only the spellings a bool is written as count.
    const QVariant stored = moduleSetting(key);
    // Trimmed and put in lower case first: " True " counts as on, while "yes" ends in the warning.
    const QString text = stored.toString().trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1"))
        return true;
    if (text == QLatin1String("false") || text == QLatin1String("0"))
        return false;
    qWarning().noquote() << QStringLiteral("[%1]").arg(QString::fromLatin1(metaObject()->className())) << "stored"
                         << key << "is not on or off:" << stored.toString() << "; not restored";
    return std::nullopt;
}

std::optional<int> VxModelModuleInterface::storedInt(const QString &key) const
{
    if (!hasModuleSetting(key))
        return std::nullopt;
    const QVariant stored = moduleSetting(key);
    bool ok = false;
    // The flag is needed because toInt() returns 0 on failure, which could not be told from a
    // stored 0.
    const int value = stored.toInt(&ok);
    if (!ok) {
        qWarning().noquote() << QStringLiteral("[%1]").arg(QString::fromLatin1(metaObject()->className())) << "stored"
                             << key << "is not a number:" << stored.toString() << "; not restored";
        return std::nullopt;
    }
    return value;
}

bool VxModelModuleInterface::hasModuleSetting(const QString &key) const
{
    return m_model && m_model->settingsStore()->contains(moduleKey(key));
}

void VxModelModuleInterface::removeModuleSetting(const QString &key)
{
    if (m_model)
        m_model->settingsStore()->remove(moduleKey(key));
}

// The key goes to the model without the class name that moduleKey() adds, so modules of one model
// that use the same key share the value.
QVariant VxModelModuleInterface::monitorSetting(const QString &key, const QVariant &defaultValue) const
{
    return m_model ? m_model->monitorSetting(key, defaultValue) : defaultValue;
}

void VxModelModuleInterface::setMonitorSetting(const QString &key, const QVariant &value)
{
    if (m_model)
        m_model->setMonitorSetting(key, value);
}

bool VxModelModuleInterface::hasMonitorSetting(const QString &key) const
{
    return m_model && m_model->hasMonitorSetting(key);
}

void VxModelModuleInterface::removeMonitorSetting(const QString &key)
{
    if (m_model)
        m_model->removeMonitorSetting(key);
}

QString VxModelModuleInterface::settingSection() const
{
    return m_model ? m_model->settingSection() : QString();
}

bool VxModelModuleInterface::loadVCPFunctionOnOffByCategory(const QByteArray &xml, const QString &category)
{
    const auto entries = VxSchemaReader::entriesOfCategory(xml, category);
    // Only the first entry counts and the match is exact: "On" or "1" reads as off, and so does a
    // category without entries.
    return !entries.isEmpty() && entries.first().attribute(QStringLiteral("Value")) == QLatin1String("on");
}

bool VxModelModuleInterface::loadVCPFunctionStringByCategory(const QByteArray &xml, const QString &category,
                                                             QString &value)
{
    const auto entries = VxSchemaReader::entriesOfCategory(xml, category);
    // value is left as it was when the category has no entries, so a caller can preset a default.
    if (entries.isEmpty())
        return false;
    value = entries.first().attribute(QStringLiteral("Value"));
    return true;
}

bool VxModelModuleInterface::loadVCPFunctionValueByCategory(const QByteArray &xml, const QString &category, int &value)
{
    const auto entries = VxSchemaReader::entriesOfCategory(xml, category);
    if (entries.isEmpty())
        return false;
    const QString text = entries.first().attribute(QStringLiteral("Value"));
    bool ok = false;
    // Parsed into a local, so value changes only on success: " 12 " gives 12, while "12%" is
    // refused with a warning.
    const int number = text.trimmed().toInt(&ok);
    if (!ok) {
        qWarning() << "[VxModelModuleInterface] category" << category << "holds no number:" << text;
        return false;
    }
    value = number;
    return true;
}

void VxModelModuleInterface::loadVCPFunctionsOnOffByCategory(const QByteArray &xml, const QString &category,
                                                             QHash<QString, bool> &switches)
{
    // The result is merged into switches without clearing it. When a name comes twice, or is
    // already there, the later entry replaces the value.
    const auto entries = VxSchemaReader::entriesOfCategory(xml, category);
    for (const auto &e : entries)
        switches.insert(e.attribute(QStringLiteral("Name")),
                        e.attribute(QStringLiteral("Value")) == QLatin1String("on"));
}

void VxModelModuleInterface::loadVCPFunctionsOnOffByCategory(const QByteArray &xml, const QString &category,
                                                             QMap<QString, bool> &switches)
{
    // Merges the same way as the QHash overload, but the map keeps the names sorted.
    const auto entries = VxSchemaReader::entriesOfCategory(xml, category);
    for (const auto &e : entries)
        switches.insert(e.attribute(QStringLiteral("Name")),
                        e.attribute(QStringLiteral("Value")) == QLatin1String("on"));
}

void VxModelModuleInterface::fireOnOffEvent(int action, bool on, int source, const QStringList &parameters)
{
    report(true, action, on ? QStringLiteral("on") : QStringLiteral("off"), source, parameters);
}

void VxModelModuleInterface::fireCustomEvent(int action, const QString &value, int source,
                                             const QStringList &parameters)
{
    report(false, action, value, source, parameters);
}

// Both fire methods end here. The value travels as text in either case, and kind tells a switch's
// "on" from a custom value that happens to read the same.
void VxModelModuleInterface::report(bool onOff, int action, const QString &value, int source,
                                    const QStringList &parameters)
{
    VxUsageEvent event;
    event.kind = onOff ? VxUsageEvent::Kind::OnOff : VxUsageEvent::Kind::Custom;
    event.action = action;
    event.value = value;
    event.source = source;
    event.parameters = parameters;
    event.moduleName = QString::fromLatin1(metaObject()->className());
    // Without a model the event still goes out, with package, model and serial number left at
    // their defaults.
    if (m_model) {
        event.packageName = m_model->packageName();
        event.modelName = m_model->modelName();
        event.serialNumber = m_model->serialNumber();
    }
    VxDataCollection::report(event);
}

void VxModelModuleInterface::registerFocusRestoreAction(bool replace, const QVariantMap &snapshot)
{
    if (m_model)
        m_model->registerFocusRestoreAction(this, replace, snapshot);
}

void VxModelModuleInterface::unregisterFocusRestoreAction()
{
    if (m_model)
        m_model->unregisterFocusRestoreAction(this);
}

void VxModelModuleInterface::unregisterFocusAction(const QString &modeId)
{
    if (m_model)
        m_model->unregisterFocusAction(modeId, VxModuleAction::moduleToTitle(this));
}

void VxModelModuleInterface::registerShortcutAction(int name, VxShortcutAction::Handler handler)
{
    // The shortcut has to exist in the model already; this only attaches a handler to it. A
    // missing model ends in the same warning as an unknown name.
    VxShortcutAction *action = m_model ? m_model->shortcutAction(name) : nullptr;
    if (!action) {
        qWarning() << "[VxModelModuleInterface]" << metaObject()->className() << "registers unknown shortcut" << name;
        return;
    }
    action->setHandler(std::move(handler));
}

void VxModelModuleInterface::registerShortcutKeys(int name, const QSet<QKeyCombination> &keys)
{
    VxShortcutAction *action = m_model ? m_model->shortcutAction(name) : nullptr;
    if (!action) {
        qWarning() << "[VxModelModuleInterface]" << metaObject()->className() << "sets keys of unknown shortcut"
                   << name;
        return;
    }
    // An action holds a single combination. Which of several is taken depends on the set's
    // iteration order, and a QSet has no fixed one.
    if (keys.size() > 1)
        qWarning() << "[VxModelModuleInterface] shortcut" << name << "keeps one of" << keys.size() << "combinations";
    // Key 0 stands for no combination, so an empty set clears the shortcut's keys.
    action->setCombination(keys.isEmpty() ? QKeyCombination(Qt::Key(0)) : *keys.cbegin());
    // Has to follow setCombination(), as the duplicates depend on the keys just set. m_model needs
    // no test here, since an action was found through it.
    m_model->updateShortcutDuplicates();
}

bool VxModelModuleInterface::syncEnable() const
{
    return m_syncEnable.load();
}

void VxModelModuleInterface::setSyncEnable(bool enable)
{
    // exchange() stores the new value and returns the old one in a single step, so when two
    // threads switch sync on together, only the one that saw false emits the signal.
    if (m_syncEnable.exchange(enable) == enable)
        return;
    Q_EMIT syncEnableChanged();
}

void VxModelModuleInterface::takePropertySnapshot()
{
    // An earlier snapshot that was not used is dropped, not merged.
    m_snapshot.clear();
    const QMetaObject *mo = metaObject();
    // Starting behind QObject's own properties leaves out objectName and keeps those declared by
    // this class and its subclasses.
    for (int i = QObject::staticMetaObject.propertyCount(); i < mo->propertyCount(); ++i) {
        const QMetaProperty p = mo->property(i);
        if (p.isReadable())
            m_snapshot.insert(QString::fromLatin1(p.name()), p.read(this));
    }
    // A flag of its own, because a module without readable properties has a snapshot that is empty
    // yet taken.
    m_hasSnapshot = true;
}

void VxModelModuleInterface::fireUpdateSettingEvent(int source)
{
    if (!m_hasSnapshot) {
        qWarning() << "[VxModelModuleInterface]" << metaObject()->className()
                   << "fireUpdateSettingEvent without a property snapshot";
        return;
    }
    // Copied and cleared before the hook runs, so the hook may take a new snapshot without losing
    // it afterwards. Each snapshot serves one event: a second call without a new one only warns.
    const QVariantHash snapshot = m_snapshot;
    m_snapshot.clear();
    m_hasSnapshot = false;
    onFireUpdateSettingEventRequested(snapshot, source);
}

#include "moc_VxModelModuleInterface.cpp"
