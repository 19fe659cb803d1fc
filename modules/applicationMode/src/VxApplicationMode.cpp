/*
 * Switches the monitor's colour mode to the one mapped to the application that comes to the front.
 * An activation is turned into an application identifier, looked up in m_modeMap by
 * onFrontApplication() and passed to the monitor model, but only while the module is active. That
 * depends on the user's switch, m_state, and on m_enabled, which checkHdr() clears for HDR modes.
 * Edits of the map meet in storeMode() or removeMode(), which save the whole map and announce it.
 * loadSettings() fills the members silently, so applyValues() has to follow it to tell the rest of
 * the program.
 */
#include "VxApplicationMode.h"

#include <NSRunningApplication.h>
#include <VxDataCollection.h>
#include <VxMonitorModel.h>
#include <VxPlatformNotifications.h>
#include <VxPlatformProgram.h>
#include <VxVCPNode.h>
#include <XEnvironment.h>
#include <XS.h>

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtDebug>

#include <optional>

namespace {

const QString StateKey = QStringLiteral("state");
const QString RecordKey = QStringLiteral("record");

// Gives the last path component of an existing local file or application bundle. A remote address,
// a missing file or an ordinary folder gives an empty string, which appToParameters() replaces
// with the identifier.
QString fileNameOf(const QUrl &url)
{
    if (url.isEmpty() || !url.isLocalFile())
        return {};
    QString path = url.toLocalFile();
    // QFileInfo::fileName() is empty for a path that ends in a slash, so "/Apps/Foo.app/" has to
    // become "/Apps/Foo.app" first. The size check keeps the root "/" intact.
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    const QFileInfo file(path);
    // An application bundle is a folder everywhere but on macOS, where Qt knows it as a bundle.
    const bool bundle = file.isBundle() || (file.isDir() && file.suffix() == QLatin1String("app"));
    return bundle || file.isFile() ? file.fileName() : QString();
}

// A stored switch: a bool, or the text a settings file keeps for one.
std::optional<bool> switchFrom(const QVariant &stored)
{
    if (stored.typeId() == QMetaType::Bool)
        return stored.toBool();
    // Case and surrounding spaces do not matter: " TRUE " counts as on. Other text, such as "yes"
    // or an empty value, gives no result, and loadSettings() then keeps the current switch.
    const QString text = stored.toString().trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1"))
        return true;
    if (text == QLatin1String("false") || text == QLatin1String("0"))
        return false;
    return std::nullopt;
}

} // namespace

VxApplicationMode::VxApplicationMode(VxMonitorModel *model)
    : VxModelModuleInterface(model)
    , m_appModeEnabled(XEnvironment::varDeviceChoice(QLatin1String(FeatureSwitch)))
{
    // Without the feature neither signal is connected, so application and colour-mode changes
    // never reach the module.
    if (!m_appModeEnabled)
        return;
    // The notification hands out an application that lives only until the next change, so its
    // identifier is taken while it is emitted; the handler itself runs on this module's thread.
    connect(
        VxPlatformNotifications::instance(), &VxPlatformNotifications::activeAppChanged, this,
        [this](NSRunningApplication *application) {
            const QString appId = VxPlatformProgram::instance()->appId(application);
            // With `this` as context the call is queued when the signal comes from another thread
            // and runs at once on the module's own. The identifier is captured by value because
            // the application object may be gone by then.
            QMetaObject::invokeMethod(this, [this, appId] { onFrontApplication(appId); });
        },
        Qt::DirectConnection);
    connect(model, &VxMonitorModel::colorModeChanged, this, &VxApplicationMode::checkHdr);
}

VxApplicationMode::~VxApplicationMode() = default;

// --- module operations -------------------------------------------------------------------------

void VxApplicationMode::readSchemaExt(const QByteArray &)
{
}

void VxApplicationMode::syncAtBeginning()
{
    // The colorModeChanged connection reports later changes only, so the mode already set at
    // start-up is checked here once.
    if (m_appModeEnabled)
        runOnOwner([this] { checkHdr(); });
}

VxSyncTasks *VxApplicationMode::syncPeriodically()
{
    // The periodic call serves only to report the switch and the mappings on a first connection.
    // There is nothing to read from the monitor, hence the null result on both paths.
    if (!m_appModeEnabled || !monitorModel()->isFirstTimeConnected())
        return nullptr;
    if (m_state)
        fireOnOffEvent(UsageAction, true, VxDataCollection::SOURCE_FIRST_CONNECTION, {});
    reportMappings(VxDataCollection::SOURCE_FIRST_CONNECTION);
    return nullptr;
}

void VxApplicationMode::loadSettings()
{
    if (!m_appModeEnabled)
        return;
    // m_state is overwritten below without a signal; applyValues() needs the earlier value to tell
    // whether the activity changed.
    m_stateBeforeLoading = m_state;
    const std::optional<bool> storedState = switchFrom(moduleSetting(StateKey, m_state));
    if (storedState)
        m_state = *storedState;
    else
        qWarning() << "[VxApplicationMode] stored state is not a switch; keeping" << XS::formatBool(m_state);
    // Replaces the whole map, so mappings from before the load do not survive it.
    m_modeMap = modesFromRecord(moduleSetting(RecordKey));
    // applyValues() announces what was loaded.
}

void VxApplicationMode::applyValues()
{
    if (!m_appModeEnabled)
        return;
    // Runs on the model's queue: the state QML reads changes hands on the GUI thread.
    runOnOwner([this] {
        Q_EMIT modeMapChanged();
        Q_EMIT stateChanged();
        // While m_enabled is false, a loaded switch changes nothing about the activity, so only
        // stateChanged goes out.
        if (m_enabled && m_state != m_stateBeforeLoading)
            Q_EMIT activeChanged();
        monitorModel()->holdColorModeSync(this, m_state);
        // Requested only if the switch was off before loading and is still off; setState(true)
        // withdraws it.
        if (!m_stateBeforeLoading && !m_state)
            monitorModel()->setSkipApplyValuesWithLaunchTime(this, true);
        fireOnOffEvent(UsageAction, m_state, VxDataCollection::SOURCE_RESTORE, {});
        reportMappings(VxDataCollection::SOURCE_RESTORE);
    });
}

void VxApplicationMode::fireExitEvent()
{
    // Reports off without changing m_state or the stored switch, so the feature is on again after
    // the next start.
    if (m_state)
        fireOnOffEvent(UsageAction, false, VxDataCollection::SOURCE_EXIT, {});
}

// --- switch and HDR ------------------------------------------------------------------------------

void VxApplicationMode::setEnabled(bool enabled)
{
    setEnabledAndState(enabled, m_state);
}

void VxApplicationMode::setState(bool state)
{
    if (state == m_state)
        return;
    if (!m_appModeEnabled) {
        qWarning() << "[VxApplicationMode] the host does not offer application colour modes; switch left"
                   << XS::formatBool(m_state);
        return;
    }
    qInfo().noquote() << "[VxApplicationMode] set state:" << XS::formatBool(state);
    // Passes m_enabled unchanged: the switch can be turned on during an HDR mode and takes effect
    // once checkHdr() enables the module.
    setEnabledAndState(m_enabled, state);
    setModuleSetting(StateKey, state);
    // Hidden windows stop the colour-mode poll; a feature that is on needs it to see HDR come and go.
    monitorModel()->holdColorModeSync(this, state);
    if (state)
        monitorModel()->setSkipApplyValuesWithLaunchTime(this, false);
    fireOnOffEvent(UsageAction, state, VxDataCollection::SOURCE_USER, {});
}

void VxApplicationMode::checkHdr()
{
    // No known colour mode counts like an HDR mode and disables the module.
    const VxVCPNode *mode = monitorModel()->colorMode();
    setEnabled(mode && !mode->isHdr());
}

void VxApplicationMode::setEnabledAndState(bool enabled, bool state)
{
    // Has to be read before the members change. Both are then assigned before the first signal, so
    // a handler that reads either one sees the final pair.
    const bool wasActive = active();
    // These locals hide the signals of the same name, which is why the emits below go through
    // `this->`.
    const bool enabledChanged = enabled != m_enabled;
    const bool stateChanged = state != m_state;
    m_enabled = enabled;
    m_state = state;
    if (enabledChanged)
        Q_EMIT this->enabledChanged();
    if (stateChanged)
        Q_EMIT this->stateChanged();
    if (active() != wasActive)
        Q_EMIT activeChanged();
}

void VxApplicationMode::onFrontApplication(const QString &appId)
{
    if (!active())
        return;
    const auto entry = m_modeMap.constFind(appId);
    if (entry == m_modeMap.cend())
        return; // an unmapped application leaves the colour mode as it is
    auto *mode = entry->value<VxVCPNode *>();
    if (!mode)
        return;
    qInfo().noquote() << "[VxApplicationMode] application mode:" << appId;
    // An HDR mode does not get here from the map, since refusalOf() and modesFromRecord() both
    // turn such modes away.
    monitorModel()->setColorMode(mode);
}

// --- mappings ------------------------------------------------------------------------------------

void VxApplicationMode::registerMode(const QUrl &appUrl, VxVCPNode *colorMode)
{
    if (appUrl.isEmpty()) {
        qWarning() << "[VxApplicationMode] register mode: no application chosen; nothing mapped";
        return;
    }
    const QString appId = VxPlatformProgram::instance()->appId(appUrl);
    if (appId.isEmpty()) {
        qWarning() << "[VxApplicationMode] register mode:" << appUrl << "is no application; nothing mapped";
        return;
    }
    // An application that is already mapped is accepted too: its entry is overwritten, and the
    // edit is still reported as add_setting.
    storeMode(appId, colorMode, Edit::Register);
}

void VxApplicationMode::replaceMode(const QString &appId, VxVCPNode *colorMode)
{
    if (!m_modeMap.contains(appId)) {
        qWarning().noquote() << "[VxApplicationMode] replace mode: no application" << appId << "is mapped";
        return;
    }
    storeMode(appId, colorMode, Edit::Replace);
}

void VxApplicationMode::removeMode(const QString &appId)
{
    const auto entry = m_modeMap.constFind(appId);
    if (entry == m_modeMap.cend()) {
        qWarning().noquote() << "[VxApplicationMode] remove mode: no application" << appId << "is mapped";
        return;
    }
    // The name is fetched before remove(), which invalidates the iterator; the usage event further
    // down still needs it.
    const auto *mode = entry->value<VxVCPNode *>();
    const QString modeName = mode ? mode->name() : QString();
    qInfo().noquote() << "[VxApplicationMode] remove mode:" << appId;
    m_modeMap.remove(appId);
    updateSettings();
    Q_EMIT modeMapChanged();
    fireCustomEvent(UsageAction, QStringLiteral("remove_setting"), VxDataCollection::SOURCE_USER,
                    appToParameters(appId) << modeName);
}

// Common end of registering and replacing; `edit` only selects the log text and the event name. A
// refused mode leaves the map, the settings and the views as they were.
void VxApplicationMode::storeMode(const QString &appId, VxVCPNode *colorMode, Edit edit)
{
    const char *what = edit == Edit::Register ? "register mode:" : "replace mode:";
    const QString refusal = refusalOf(colorMode);
    if (!refusal.isEmpty()) {
        qWarning().noquote() << "[VxApplicationMode]" << what << appId << refusal << "; nothing mapped";
        return;
    }
    // From here on colorMode is not null, as refusalOf() has rejected that case.
    qInfo().noquote() << "[VxApplicationMode]" << what << appId << colorMode->name();
    m_modeMap.insert(appId, QVariant::fromValue(colorMode));
    updateSettings();
    Q_EMIT modeMapChanged();
    fireCustomEvent(UsageAction,
                    edit == Edit::Register ? QStringLiteral("add_setting") : QStringLiteral("update_setting"),
                    VxDataCollection::SOURCE_USER, appToParameters(appId) << colorMode->name());
}

// Returns the first reason against a mode, worded to complete the caller's warning, or an empty
// string if it is accepted. The null test has to stay ahead of isHdr(), which dereferences the
// pointer.
QString VxApplicationMode::refusalOf(const VxVCPNode *colorMode) const
{
    if (!m_appModeEnabled)
        return QStringLiteral("the host does not offer application colour modes");
    if (!colorMode)
        return QStringLiteral("without a colour mode");
    // Compares pointers, not names, so a mode of the same name from another monitor is refused.
    // The cast only matches the list's element type; nothing is modified.
    if (!monitorModel()->colorModeList().contains(const_cast<VxVCPNode *>(colorMode)))
        return QStringLiteral("with a colour mode of another monitor");
    if (colorMode->isHdr())
        return QStringLiteral("with the HDR mode %1").arg(colorMode->name());
    return {};
}

void VxApplicationMode::updateSettings()
{
    // One JSON object: identifiers are member names only, never part of a settings key.
    QJsonObject record;
    // Rewrites the full record on each edit, which is how a removed mapping disappears from it.
    // Modes are saved by name, because a pointer means nothing in the next run: two mappings
    // become {"app1":"Mode A","app2":"Mode B"}.
    for (auto it = m_modeMap.cbegin(); it != m_modeMap.cend(); ++it) {
        if (const auto *mode = it->value<VxVCPNode *>())
            record.insert(it.key(), mode->name());
    }
    setModuleSetting(RecordKey, QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Compact)));
}

// Reverses updateSettings() by resolving each stored name to one of the monitor's modes. An
// unusable entry is dropped alone and the others are kept. The stored text is not corrected here,
// so a dropped entry stays in it until the next edit rewrites the record.
QVariantMap VxApplicationMode::modesFromRecord(const QVariant &stored) const
{
    QVariantMap modes;
    // Nothing stored yet is a normal start and gives an empty map without a warning.
    if (!stored.isValid())
        return modes;
    const QByteArray text =
        stored.typeId() == QMetaType::QByteArray ? stored.toByteArray() : stored.toString().toUtf8();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    // A failed parse yields a null document, so this one test covers broken text as well as a
    // valid JSON array.
    if (!document.isObject()) {
        qWarning() << "[VxApplicationMode] stored record is not a JSON object; no application mapped";
        return modes;
    }
    const QJsonObject record = document.object();
    for (auto it = record.constBegin(); it != record.constEnd(); ++it) {
        const QString appId = it.key();
        if (appId.isEmpty() || !it.value().isString()) {
            qWarning().noquote() << "[VxApplicationMode] stored record: entry" << appId
                                 << "names no colour mode; dropped";
            continue;
        }
        const QString name = XS::optString(it.value());
        VxVCPNode *mode = monitorModel()->getColorModeByName(name);
        if (!mode || mode->isHdr()) {
            qWarning().noquote() << "[VxApplicationMode] stored record: colour mode" << name << "of" << appId
                                 << (mode ? "is an HDR mode" : "is not one of the monitor's") << "; dropped";
            continue;
        }
        modes.insert(appId, QVariant::fromValue(mode));
    }
    return modes;
}

void VxApplicationMode::reportMappings(int source)
{
    for (auto it = m_modeMap.cbegin(); it != m_modeMap.cend(); ++it) {
        const auto *mode = it->value<VxVCPNode *>();
        // Sends one event per mapping. A missing mode adds an empty name, so the event keeps its
        // three parameters.
        fireCustomEvent(UsageAction, QStringLiteral("add_setting"), source,
                        appToParameters(it.key()) << (mode ? mode->name() : QString()));
    }
}

// Builds the display name and file name that open each mapping event; callers append the colour
// mode's name as the third value.
QStringList VxApplicationMode::appToParameters(const QString &appId)
{
    VxPlatformProgram *program = VxPlatformProgram::instance();
    QString fileName = fileNameOf(program->appUrl(appId));
    if (fileName.isEmpty())
        fileName = appId;
    // The length limit also applies when the identifier stands in for the file name; shorter text
    // passes unchanged.
    return {program->appDisplayName(appId), fileName.left(MaxFileNameLength)};
}

#include "moc_VxApplicationMode.cpp"
