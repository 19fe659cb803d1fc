/*
 * Keeps a monitor's system ICC profile matched to its current colour mode. updateIccProfile() is
 * the gate for automatic installs: mode changes, the user's switch, the store standing back and
 * the restore at start-up all lead there, while profiles the user picks go through
 * recordProfile(). Both paths end in installProfile(), which accepts only identifiers that resolve
 * in the model or custom folder. readSchemaExt() has to run first, since it sets the enable flag
 * the other steps test and puts the packaged files in place; loadSettings() then restores the
 * choices that applyValues() installs.
 */
#include "VxTelcora.h"

#include "VxAppleColorSync.h"
#include "VxCalibrationLockProbe.h"
#include "VxIccFolder.h"

#include <VxDataCollection.h>
#include <VxMonitorModel.h>
#include <VxPlatform.h>
#include <VxSyncTasks.h>
#include <VxUtils.h>
#include <VxVCPNode.h>
#include <XS.h>

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

const QString StateKey = QStringLiteral("state");
const QString UpdateFileValue = QStringLiteral("update_file");

QString recordKey(const VxVCPNode *mode)
{
    // The mode's name is part of the key: a mode named "Movie" is stored as "record/Movie". If the
    // name changes, the earlier choice is no longer found.
    return QStringLiteral("record/%1").arg(mode->name());
}

QUrl folderUrl(const QString &name)
{
    // migrateIccProfiles() appends relative names directly to this path, so the URL has to end
    // with a slash.
    return XS::baseUrl(QUrl::fromLocalFile(VxIccFolder::rootPath() + QLatin1Char('/') + name), true);
}

} // namespace

VxTelcora::VxTelcora(VxMonitorModel *model)
    : VxModelModuleInterface(model)
    , m_defaultIccFolderUrl(folderUrl(VxIccFolder::safeFolderName(model->modelName())))
    , m_customIccFolderUrl(folderUrl(VxIccFolder::customFolderName()))
{
    // The store connects to colorModeChanged first, so its view of the mode is current when
    // this module decides whether it stands back.
    m_appleColorSync = new VxAppleColorSync(this);
    connect(model, &VxMonitorModel::colorModeChanged, this, &VxTelcora::updateIccProfile);
    // Mode changes were skipped while the store was active, so the current mode's profile is
    // installed as soon as the store stands back.
    connect(m_appleColorSync, &VxAppleColorSync::activeChanged, this, [this] {
        if (!m_appleColorSync->active())
            updateIccProfile();
    });
}

QString VxTelcora::modelFolderName() const
{
    return VxIccFolder::safeFolderName(monitorModel()->modelName());
}

void VxTelcora::setState(bool state)
{
    if (state == m_state)
        return;
    qInfo().noquote() << "[VxTelcora] set state:" << XS::formatBool(state);
    // Set before updateIccProfile(), which reads it. Switching on installs the mode's profile at
    // once; switching off installs nothing and leaves the last profile in the system.
    m_state = state;
    setModuleSetting(StateKey, state);
    updateIccProfile();
    Q_EMIT stateChanged();
    fireOnOffEvent(ActionOnOff, state, VxDataCollection::SOURCE_USER);
}

void VxTelcora::setPaused(bool paused)
{
    // The probes report again and again; only a real change is logged and signalled.
    if (paused == m_paused)
        return;
    qInfo().noquote() << "[VxTelcora] icc sync paused state changed:" << XS::formatBool(paused);
    m_paused = paused;
    Q_EMIT pausedChanged();
}

QString VxTelcora::checkedIdentifier(const QString &identifier) const
{
    // The model folder is tried first, so it wins when an identifier resolves in both. An empty
    // result means neither folder accepted it, and callers treat that as a refusal.
    const QString inModel = VxIccFolder::resolveInside(identifier, modelFolderName());
    if (!inModel.isEmpty())
        return inModel;
    return VxIccFolder::resolveInside(identifier, VxIccFolder::customFolderName(), true);
}

bool VxTelcora::installProfile(const QString &identifier)
{
    const QString checked = checkedIdentifier(identifier);
    if (checked.isEmpty()) {
        qWarning().noquote() << "[VxTelcora] profile outside the model and user folders, not installed:" << identifier;
        return false;
    }
    // The platform gets the resolved identifier, not the text the caller passed in.
    if (!VxPlatform::instance()->setIccProfile(monitorModel()->info(), checked)) {
        qWarning().noquote() << "[VxTelcora] the system refused the profile:" << checked;
        return false;
    }
    return true;
}

bool VxTelcora::isProbePaused()
{
    // m_paused is read straight after the probe, so the answer is fresh only if runOnOwner() has
    // already run setPaused() by then.
    checkWhiteListApps();
    return m_paused;
}

void VxTelcora::updateIccProfile()
{
    VxVCPNode *mode = monitorModel()->colorMode();
    // The cheap conditions come first; the lock file is looked for only when an install is
    // otherwise due.
    if (!mode || !m_telcoraEnable || !m_state || m_appleColorSync->active())
        return;
    // Until loadSettings() has run, m_state is just its default of true, and installing now would
    // ignore a switch the user had turned off. When loading settings is disabled there is nothing
    // to wait for.
    if (!m_settingsLoaded && VxMonitorModel::loadSettingsEnabled())
        return;
    // Another monitor's tile may be the one whose sync probes: look now, before installing.
    if (isProbePaused())
        return;
    const QString identifier = mode->currentIccProfile();
    qInfo().noquote() << "[VxTelcora] updateIccProfile:" << mode->name() << identifier;
    installProfile(identifier);
}

bool VxTelcora::recordProfile(VxVCPNode *mode, const QString &identifier)
{
    // Install first: a refused profile is neither set on the mode nor stored, so the next start
    // does not bring it back.
    if (!installProfile(identifier))
        return false;
    mode->setCurrentIccProfile(checkedIdentifier(identifier));
    // The resolved form is stored, and loadSettings() sends it through the same check again.
    setModuleSetting(recordKey(mode), checkedIdentifier(identifier));
    fireCustomEvent(ActionUpdateFile, UpdateFileValue, VxDataCollection::SOURCE_USER);
    return true;
}

void VxTelcora::setSystemIccProfile(const QUrl &fileUrl)
{
    qInfo().noquote() << "[VxTelcora] setSystemIccProfile:" << fileUrl.toDisplayString();
    // A URL that is not a local file gives an empty identifier and ends in the warning below.
    const QString identifier = fileUrl.isLocalFile() ? VxIccFolder::identifierOf(fileUrl.toLocalFile()) : QString();
    VxVCPNode *mode = monitorModel()->colorMode();
    if (!mode)
        return;
    if (identifier.isEmpty()) {
        qWarning().noquote() << "[VxTelcora] not a file of the ICC folder, not installed:" << fileUrl.toDisplayString();
        return;
    }
    recordProfile(mode, identifier);
}

void VxTelcora::resetToDefaultIccProfile()
{
    VxVCPNode *mode = monitorModel()->colorMode();
    if (!mode)
        return;
    qInfo().noquote() << "[VxTelcora] resetToDefaultIccProfile:" << mode->name();
    // A reset does not erase the stored record. It writes the default's identifier over it, so the
    // next start restores the default like any other choice.
    recordProfile(mode, mode->defaultIccProfile());
}

void VxTelcora::readSchemaExt(const QByteArray &xml)
{
    m_telcoraEnable = loadVCPFunctionOnOffByCategory(xml, QStringLiteral("Telcora"));
    // Runs only for models that offer the feature, so other models get no folders. The store reads
    // the schema either way.
    if (m_telcoraEnable)
        migrateIccProfiles();
    m_appleColorSync->readSchemaExt(xml);
}

void VxTelcora::syncAtBeginning()
{
}

VxSyncTasks *VxTelcora::syncPeriodically()
{
    if (!m_telcoraEnable)
        return nullptr;
    VxSyncTasks *tasks = newSyncTasks();
    // The values are held here because the task runs on the model's queue: it reads the held copy
    // of the switch instead of m_state, which belongs to the GUI thread.
    tasks->hold(QStringLiteral("paused"), m_paused);
    tasks->hold(StateKey, m_state);
    tasks->addTask([this, tasks] {
        const bool held = !VxCalibrationLockProbe::findHeldLock().isEmpty();
        tasks->adopt(QStringLiteral("paused"), held, [this, held] { setPaused(held); });
        // On a first connection only a switch that is on is reported; one that is off sends no
        // event.
        if (monitorModel()->isFirstTimeConnected() && tasks->held(StateKey).toBool())
            fireOnOffEvent(ActionOnOff, true, VxDataCollection::SOURCE_FIRST_CONNECTION);
    });
    return tasks;
}

void VxTelcora::checkWhiteListApps()
{
    const QString held = VxCalibrationLockProbe::findHeldLock();
    if (!held.isEmpty())
        qInfo().noquote() << "[VxTelcora] lock file of whitelist app found:" << held;
    // The result is captured as a plain bool and handed to the owner, because setPaused() writes a
    // member and emits a signal.
    runOnOwner([this, paused = !held.isEmpty()] { setPaused(paused); });
}

void VxTelcora::loadSettings()
{
    if (!m_telcoraEnable)
        return;
    // Without a stored value the current one stays, which is on by default.
    m_state = moduleSetting(StateKey, m_state).toBool();
    m_settingsLoaded = true;
    const QList<VxVCPNode *> modes = monitorModel()->colorModeList();
    for (VxVCPNode *mode : modes) {
        const QString record = moduleSetting(recordKey(mode)).toString();
        if (record.isEmpty())
            continue;
        // A record that does not resolve leaves the mode with the profile it already had, and the
        // stored text is not changed.
        const QString checked = checkedIdentifier(record);
        if (checked.isEmpty()) {
            qWarning().noquote() << "[VxTelcora] ignoring a stored profile outside the model and user folders:"
                                 << mode->name() << record;
            continue;
        }
        // Only sets the mode's choice in memory; the install follows in applyValuesHere().
        mode->setCurrentIccProfile(checked);
    }
    m_appleColorSync->loadSettings();
}

void VxTelcora::applyValues()
{
    if (!m_telcoraEnable)
        return;
    // Runs on the model's queue; the profile and database work belong to the GUI thread.
    runOnOwner([this] { applyValuesHere(); });
}

void VxTelcora::applyValuesHere()
{
    qInfo().noquote() << "[VxTelcora] apply state:" << XS::formatBool(m_state);
    updateIccProfile();
    // loadSettings() changes m_state without a signal, so bindings learn the restored value here.
    Q_EMIT stateChanged();
    m_appleColorSync->applyValues();
    fireOnOffEvent(ActionOnOff, m_state, VxDataCollection::SOURCE_RESTORE);
}

bool VxTelcora::makeFolder(const QString &path, const char *what)
{
    const bool made = XS::makePath(path);
    qInfo().noquote() << what << path << "result:" << XS::formatBool(made);
    return made;
}

void VxTelcora::migrateIccProfiles()
{
    const QString defaultFolder = m_defaultIccFolderUrl.toLocalFile();
    if (!QFileInfo::exists(defaultFolder))
        makeFolder(defaultFolder, "[VxTelcora] make default folder:");
    const QString customFolder = m_customIccFolderUrl.toLocalFile();
    if (!QFileInfo::exists(customFolder))
        makeFolder(customFolder, "[VxTelcora] make custom folder:");

    const QString resourceFolder = QStringLiteral(":/iccProfiles/") + monitorModel()->modelName();
    // Both folders exist by now, so a model without packaged profiles still has a place for the
    // user's own.
    if (!QFileInfo(resourceFolder).isDir())
        return;
    // Sorted, so that a folder comes before the files inside it.
    QStringList entries;
    QDirIterator it(resourceFolder, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    // Cuts off the folder and its slash: with ":/iccProfiles/ABC" (17 characters), mid(18) turns
    // ":/iccProfiles/ABC/sub/a.icc" into "sub/a.icc".
    while (it.hasNext())
        entries.append(it.next().mid(resourceFolder.size() + 1));
    entries.sort();
    for (const QString &relative : std::as_const(entries)) {
        const QString source = resourceFolder + QLatin1Char('/') + relative;
        const QString destination = defaultFolder + relative;
        if (QFileInfo(source).isDir()) {
            if (!QFileInfo::exists(destination))
                makeFolder(destination, "[VxTelcora] make icc folder:");
        } else if (!QFileInfo::exists(destination)) {
            // A missing file is copied, one whose bytes differ is replaced, and an equal one is
            // left alone. Files the package does not contain are not touched.
            copyProfile(source, destination);
        } else if (XS::loadData(source) != XS::loadData(destination)) {
            replaceProfile(source, destination);
        }
    }
}

void VxTelcora::copyProfile(const QString &source, const QString &destination)
{
    // Written plainly rather than with QFile::copy(), which syncs every copy to the disk and so
    // kept a first start waiting on the disk once per profile: a copy cut short is found
    // different from the packaged bytes at the next start and replaced (migrateIccProfiles()).
    const QByteArray bytes = XS::loadData(source);
    QFile file(destination);
    // NewOnly makes the open fail if the file already exists, so nothing is overwritten here. An
    // empty source is not copied at all.
    const bool opened = !bytes.isEmpty() && file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
    // write() may only fill a buffer; flush() brings out a late error such as a full disk before
    // the copy counts as done.
    const bool copied = opened && file.write(bytes) == bytes.size() && file.flush()
                        && VxUtils::extendWritePermission(destination);
    // Only a file this call created is removed. If the open failed, whatever stands at the
    // destination is not ours to delete.
    if (opened && !copied)
        file.remove(); // no half-written profile is listed in the meantime, as QFile::copy() left none
    qInfo().noquote() << "[VxTelcora] migrate icc file:" << destination << "result:" << XS::formatBool(copied);
}

void VxTelcora::replaceProfile(const QString &source, const QString &destination)
{
    // The new bytes go beside the old file and move over it in one step, so a failure leaves
    // the old profile in place and installed.
    bool replaced = false;
    // A folder that has the profile's name is left alone, and the result is logged as false.
    if (!QFileInfo(destination).isDir()) {
        // A read-only copy (as the user may have left it) would refuse the save.
        VxUtils::extendWritePermission(destination);
        QSaveFile file(destination);
        const QByteArray bytes = XS::loadData(source);
        // A short write never reaches commit(), and QSaveFile then discards its temporary file.
        replaced = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    }
    if (replaced) {
        VxUtils::extendWritePermission(destination);
        // Uninstalled only after the new bytes are in place. Installing again is left to the next
        // updateIccProfile() or the user's next pick.
        VxPlatform::instance()->uninstallIccProfile(monitorModel()->info(), VxIccFolder::identifierOf(destination));
    }
    qInfo().noquote() << "[VxTelcora] replace icc file:" << destination << "result:" << XS::formatBool(replaced);
}

#include "moc_VxTelcora.cpp"
