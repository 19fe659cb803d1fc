/*
 * Chooses a colour profile for the monitor from a database that maps device ids to profile files
 * per monitor model, and hands it to the platform. Three conditions, the model's support, the
 * user's switch and the current colour mode, are folded by updateActive() into one active flag,
 * and applyIccProfile() installs nothing while that flag is false or Telcora is paused. A device
 * id passes through resolvedId(), then mappedIccFile(), then a folder check before it reaches the
 * system. The schema must be read before settings are loaded and applied, since both steps stop
 * while the feature is not enabled.
 */
#include "VxAppleColorSync.h"

#include "VxColorSyncDatabase.h"
#include "VxIccFolder.h"
#include "VxTelcora.h"

#include <VxMonitorModel.h>
#include <VxPlatform.h>
#include <VxUtils.h>
#include <VxVCPNode.h>
#include <XPlatform.h>
#include <XS.h>

#include <QDebug>
#include <QMetaEnum>
#include <QScopedValueRollback>
#include <QVariantMap>

namespace {

using Status = VxColorSyncDatabase::Status;

// The settings live in the Telcora module's own store; the prefix keeps generic keys such as
// "state" apart from the module's.
const QString SettingPrefix = QStringLiteral("AppleColorSync/");
const QString DeviceIdKey = QStringLiteral("deviceId");
const QString SyncStateKey = QStringLiteral("state");

} // namespace

VxAppleColorSync::VxAppleColorSync(VxTelcora *telcora)
    : QObject(telcora)
    , m_telcora(telcora)
    , m_computerModel(XPlatform::deviceModel())
{
    // The colour mode is one of the three conditions for being active, so a change of it has to be
    // evaluated again.
    connect(telcora->monitorModel(), &VxMonitorModel::colorModeChanged, this, &VxAppleColorSync::updateActive);
}

QString VxAppleColorSync::autoDeviceId()
{
    return QStringLiteral("AUTO");
}

QString VxAppleColorSync::unknownDeviceId()
{
    // This text is also used as a key in the device and icc_mapping tables, so it has to match the
    // id of the general device there.
    return QStringLiteral("Unknown");
}

QString VxAppleColorSync::modelName() const
{
    return m_telcora->monitorModel()->modelName();
}

QString VxAppleColorSync::folderModelName() const
{
    return m_telcora->modelFolderName();
}

QString VxAppleColorSync::resolvedId(const QString &deviceId) const
{
    // The placeholder is stored as it is and translated at lookup, so the same settings follow
    // whichever computer they are used on.
    return deviceId == autoDeviceId() ? m_computerModel : deviceId;
}

QString VxAppleColorSync::categoryKeyName(Device category)
{
    const char *key = QMetaEnum::fromType<Device>().valueToKey(category);
    // A value without an enumerator is shown as its number, so that logs and setting keys do not
    // end up with an empty name.
    return key ? QString::fromLatin1(key) : QString::number(int(category));
}

QString VxAppleColorSync::deviceIdUnderCategoryKey(Device category)
{
    // DeviceIPad gives "deviceIdUnderCategory/DeviceIPad". The enumerator's name is part of the
    // stored key, so renaming it loses the choice remembered for that category.
    return QStringLiteral("deviceIdUnderCategory/%1").arg(categoryKeyName(category));
}

QVariant VxAppleColorSync::setting(const QString &key, const QVariant &defaultValue) const
{
    return m_telcora->moduleSetting(SettingPrefix + key, defaultValue);
}

void VxAppleColorSync::setSetting(const QString &key, const QVariant &value)
{
    m_telcora->setModuleSetting(SettingPrefix + key, value);
}

bool VxAppleColorSync::hasSetting(const QString &key) const
{
    return m_telcora->hasModuleSetting(SettingPrefix + key);
}

QString VxAppleColorSync::packagedDatabasePath() const
{
    return QStringLiteral(":/%1/telcora/db/appleColorSync.db").arg(VxUtils::packageName(m_telcora));
}

QString VxAppleColorSync::packagedVersionPath() const
{
    return QStringLiteral(":/%1/telcora/db/appleColorSync.version").arg(VxUtils::packageName(m_telcora));
}

void VxAppleColorSync::readSchemaExt(const QByteArray &xml)
{
    const bool enabled = VxTelcora::loadVCPFunctionOnOffByCategory(xml, QStringLiteral("AppleColorSync"));
    if (enabled != m_enabled) {
        // The flag is set before updateActive(), which reads it; switching the feature off
        // therefore also ends the active state.
        m_enabled = enabled;
        Q_EMIT enabledChanged();
        updateActive();
    }
    if (!m_enabled)
        return;
    VxColorSyncDatabase::setupDatabase(packagedDatabasePath());
    const QVersionNumber local = VxColorSyncDatabase::databaseVersion(modelName());
    const QVersionNumber packaged = VxColorSyncDatabase::parseVersion(packagedVersionPath());
    // Only a newer packaged version causes a migration; an equal or newer local one is left alone.
    // An empty version number ranks below 1.0, so a local version that comes back empty counts as
    // outdated.
    if (QVersionNumber::compare(packaged, local) > 0) {
        qInfo().noquote() << "[VxAppleColorSync] db is not exist or out of date, local version:" << local.toString()
                          << "current version:" << packaged.toString();
        VxColorSyncDatabase::migrateDatabase(packagedDatabasePath(), modelName(), packaged);
    }
}

void VxAppleColorSync::loadSettings()
{
    if (!m_enabled)
        return;
    // The flag falls back to its old value on leaving the scope, early returns included. It covers
    // updateActive() below, which may install a profile.
    QScopedValueRollback restoring(m_restoring, true);
    // With nothing stored, the choice is this computer. The members are set directly here, so
    // loading neither rewrites the settings nor emits the device signals.
    m_deviceId = setting(DeviceIdKey, autoDeviceId()).toString();
    m_deviceCategory = getDeviceCategory(m_deviceId);
    // Ids that end up in the general category are held as the general device. The stored id stays
    // as it was.
    if (m_deviceCategory == DeviceOther)
        m_deviceId = unknownDeviceId();
    m_state = setting(SyncStateKey, true).toBool();
    // This comes last because it reads the switch and, on becoming active, installs the profile of
    // the device id loaded above.
    updateActive();
}

void VxAppleColorSync::applyValues()
{
    if (!m_enabled)
        return;
    QScopedValueRollback restoring(m_restoring, true);
    qInfo().noquote() << "[VxAppleColorSync] apply state:" << XS::formatBool(m_state);
    applyIccProfile(m_deviceId);
    Q_EMIT stateChanged();
}

void VxAppleColorSync::setState(bool state)
{
    if (state == m_state)
        return;
    qInfo().noquote() << "[VxAppleColorSync] set state:" << XS::formatBool(state);
    m_state = state;
    if (!state) {
        // The general profile has to be installed before updateActive() clears the active flag,
        // because applyIccProfile() returns at once when it is false. Switching on needs no call
        // here: updateActive() installs the chosen device's profile itself.
        applyIccProfile(unknownDeviceId());
        // Switching device matching off always leaves Telcora on.
        m_telcora->setState(true);
    }
    setSetting(SyncStateKey, state);
    Q_EMIT stateChanged();
    updateActive();
}

void VxAppleColorSync::setDeviceId(const QString &deviceId)
{
    if (deviceId == m_deviceId)
        return;
    // The category is set first because the per-category key below is built from it. A slot on
    // deviceCategoryChanged therefore still reads the previous device id.
    setDeviceCategory(getDeviceCategory(deviceId));
    qInfo().noquote() << "[VxAppleColorSync] set device id:" << deviceId
                      << "under category:" << categoryKeyName(m_deviceCategory);
    m_deviceId = deviceId;
    setSetting(DeviceIdKey, deviceId);
    // Besides the current choice, the last device of each category is remembered, which lets
    // applyCategory() return to it.
    setSetting(deviceIdUnderCategoryKey(m_deviceCategory), deviceId);
    applyIccProfile(deviceId);
    Q_EMIT deviceIdChanged();
}

void VxAppleColorSync::setDeviceCategory(Device category)
{
    if (category == m_deviceCategory)
        return;
    qInfo().noquote() << "[VxAppleColorSync] device category changed:" << categoryKeyName(category);
    m_deviceCategory = category;
    Q_EMIT deviceCategoryChanged();
}

void VxAppleColorSync::applyCategory(Device category)
{
    // The choices are tried in order: the device last used in this category, then the general
    // device for DeviceOther, then this computer if it belongs here, then one sharing the current
    // profile. Going from a MacBook to iPads for the first time thus looks for an iPad with the
    // same profile file.
    const QString stored = deviceIdUnderCategoryKey(category);
    QString choice;
    if (hasSetting(stored))
        choice = setting(stored, QString()).toString();
    else if (category == DeviceOther)
        choice = unknownDeviceId();
    else if (isAutoSupported(category))
        choice = autoDeviceId();
    else
        choice = similarDevice(category, m_deviceId);
    // similarDevice() gives an empty id when no device shares the profile; the category's first
    // device then stands in.
    if (choice.isEmpty())
        choice = firstDevice(category);
    setDeviceId(choice);
}

void VxAppleColorSync::updateActive()
{
    VxVCPNode *mode = m_telcora->monitorModel()->colorMode();
    const bool supported = mode && mode->appleColorSyncEnable() == 1;
    const bool active = m_enabled && m_state && supported;
    // Moving between two colour modes that both allow device matching leaves the flag as it is, so
    // nothing is installed again.
    if (active == m_active)
        return;
    qInfo().noquote() << "[VxAppleColorSync] active changed:" << XS::formatBool(active);
    m_active = active;
    // Becoming active while Telcora is paused changes the flag and signals it, but leaves the
    // installed profile alone.
    if (active && !m_telcora->paused())
        applyIccProfile(m_deviceId);
    Q_EMIT activeChanged();
}

void VxAppleColorSync::applyIccProfile(const QString &deviceId)
{
    if (!m_active || m_telcora->paused())
        return;
    const QString file = mappedIccFile(resolvedId(deviceId));
    if (file.isEmpty()) {
        // A start on such a model is its normal state; a choice of the user that does nothing is not.
        if (m_restoring)
            qInfo().noquote() << "[VxAppleColorSync] no profile for the device or the general one, nothing installed:"
                              << modelName() << deviceId;
        else
            qWarning().noquote()
                << "[VxAppleColorSync] no profile for the device or the general one, nothing installed:" << modelName()
                << deviceId;
        return;
    }
    // The row is outside input: it must name one file of the model's device folder.
    const QString folder = folderModelName() + QStringLiteral("/AppleColorSync");
    const QString identifier = VxIccFolder::resolveInside(folder + QLatin1Char('/') + file, folder, true);
    // A plain file name is required: "a.icc" can pass, while "sub/a.icc" is refused even if it
    // lies inside the folder.
    if (identifier.isEmpty() || file.contains(QLatin1Char('/'))) {
        qWarning().noquote() << "[VxAppleColorSync] profile row outside the model's device folder, not installed:"
                             << file;
        return;
    }
    setSystemIccProfile(QUrl::fromLocalFile(VxIccFolder::rootPath() + QLatin1Char('/') + identifier));
}

void VxAppleColorSync::setSystemIccProfile(const QUrl &url)
{
    qInfo().noquote() << "[VxAppleColorSync] setSystemIccProfile:" << url.toDisplayString();
    const QString identifier = VxIccFolder::identifierOf(url.toLocalFile());
    // The URL is turned back into an identifier and checked against the device folder here as
    // well, and the platform gets the checked result, not the URL's own path.
    const QString checked =
        VxIccFolder::resolveInside(identifier, folderModelName() + QStringLiteral("/AppleColorSync"), true);
    if (checked.isEmpty()) {
        qWarning().noquote() << "[VxAppleColorSync] profile outside the model's device folder, not installed:"
                             << url.toDisplayString();
        return;
    }
    if (!VxPlatform::instance()->setIccProfile(m_telcora->monitorModel()->info(), checked))
        qWarning().noquote() << "[VxAppleColorSync] the system refused the profile:" << checked;
}

VxAppleColorSync::Device VxAppleColorSync::getDeviceCategory(const QString &deviceId)
{
    const QString id = resolvedId(deviceId);
    const char *failure = "[VxAppleColorSync] fail to query device category:";
    const QString sql = QStringLiteral("SELECT category FROM device WHERE id = ?");
    auto found = VxColorSyncDatabase::queryValue(sql, {id}, failure);
    // A missing row and a failed query are treated differently. An id that is not in the table
    // takes the category of the general device, or DeviceOther if that is missing too.
    if (found.status == Status::NoRow) {
        if (id == unknownDeviceId())
            return DeviceOther;
        found = VxColorSyncDatabase::queryValue(sql, {unknownDeviceId()}, failure);
        if (found.status == Status::NoRow)
            return DeviceOther;
    }
    // A query that failed says nothing about the device, so the current category is kept instead
    // of jumping to DeviceOther.
    if (found.status != Status::Row)
        return m_deviceCategory;
    const int value = found.value.toInt();
    // The number is checked against the enum before the cast: 0, 1, 2 and 99 pass, while 7 would
    // become DeviceOther.
    if (!QMetaEnum::fromType<Device>().valueToKey(value)) {
        qWarning() << "[VxAppleColorSync] unknown device category in the database:" << value;
        return DeviceOther;
    }
    return Device(value);
}

QString VxAppleColorSync::getDeviceName(const QString &deviceId)
{
    const QString id = resolvedId(deviceId);
    const char *failure = "[VxAppleColorSync] fail to query device name:";
    const QString sql = QStringLiteral("SELECT name FROM device WHERE id = ?");
    auto found = VxColorSyncDatabase::queryValue(sql, {id}, failure);
    // An unlisted device takes the general device's name. A failed query skips this second try and
    // gives an empty name.
    if (found.status == Status::NoRow && id != unknownDeviceId())
        found = VxColorSyncDatabase::queryValue(sql, {unknownDeviceId()}, failure);
    return found.status == Status::Row ? found.value.toString() : QString();
}

QString VxAppleColorSync::mappedIccFile(const QString &deviceId)
{
    const auto found = VxColorSyncDatabase::queryValue(
        QStringLiteral("SELECT icc_profile FROM icc_mapping WHERE model = ? AND device_id = ?"),
        {modelName(), deviceId}, "[VxAppleColorSync] fail to query icc profile:");
    // A row that exists is final, even with an empty file name; the general profile is tried only
    // when there is no row.
    if (found.status == Status::Row)
        return found.value.toString();
    if (found.status != Status::NoRow)
        return {};
    qInfo().noquote() << "[VxAppleColorSync] no icc profile mapped:" << modelName() << deviceId;
    // This ends the recursion: the general device has no further fallback, so a lookup calls
    // itself once at most.
    if (deviceId == unknownDeviceId())
        return {};
    qInfo() << "[VxAppleColorSync] try to map to the general icc profile";
    return mappedIccFile(unknownDeviceId());
}

bool VxAppleColorSync::isAutoSupported(Device category)
{
    // The row's content does not matter, only whether one exists for this computer in the
    // category; a failed query therefore counts as no.
    const auto found = VxColorSyncDatabase::queryValue(
        QStringLiteral("SELECT 1 FROM device WHERE id = ? AND category = ?"), {m_computerModel, int(category)},
        "[VxAppleColorSync] fail to query auto device:");
    return found.status == Status::Row;
}

QString VxAppleColorSync::firstDevice(Device category)
{
    // Ordering by rowid makes the pick repeatable: the device with the lowest rowid in the
    // category.
    const auto found = VxColorSyncDatabase::queryValue(
        QStringLiteral("SELECT id FROM device WHERE category = ? ORDER BY rowid LIMIT 1"), {int(category)},
        "[VxAppleColorSync] fail to query first device:");
    return found.status == Status::Row ? found.value.toString() : QString();
}

QString VxAppleColorSync::similarDevice(Device category, const QString &deviceId)
{
    const QString profile = mappedIccFile(resolvedId(deviceId));
    // MIN without GROUP BY yields one row even when nothing matches; its value is then NULL, which
    // becomes an empty string below. The general device is left out so that it is not offered as a
    // similar one.
    const auto found = VxColorSyncDatabase::queryValue(
        QStringLiteral("SELECT MIN(d.id) FROM device d JOIN icc_mapping m ON m.device_id = d.id "
                       "WHERE d.category = ? AND m.model = ? AND m.icc_profile = ? AND d.id <> ?"),
        {int(category), modelName(), profile, unknownDeviceId()}, "[VxAppleColorSync] fail to query similar device:");
    // With the database unavailable the general device is returned instead of an empty id, so
    // applyCategory() does not go on to query for a first device.
    if (found.status == Status::Unavailable)
        return unknownDeviceId();
    return found.status == Status::Row ? found.value.toString() : QString();
}

QVariantList VxAppleColorSync::devices(Device category)
{
    // Grouping by name folds variants together: ids "A1" and "A2" that share one name appear as a
    // single entry with id "A1". Devices whose profile is empty for this model are left out.
    const auto found = VxColorSyncDatabase::queryRows(
        QStringLiteral("SELECT MIN(d.id), d.name FROM device d JOIN icc_mapping m ON m.device_id = d.id "
                       "WHERE d.category = ? AND m.model = ? AND m.icc_profile <> '' "
                       "GROUP BY d.name ORDER BY d.name"),
        {int(category), modelName()}, "[VxAppleColorSync] fail to query devices:");
    QVariantList list;
    if (found.status == Status::Row) {
        for (const QVariantList &row : found.rows)
            list.append(QVariantMap{{QStringLiteral("id"), row.value(0)}, {QStringLiteral("name"), row.value(1)}});
    }
    // The entry for this computer goes to the front and carries the placeholder id, so choosing it
    // stores "AUTO" and not the concrete model.
    if (isAutoSupported(category)) {
        const QString name = tr("Auto (%1)").arg(getDeviceName(m_computerModel));
        list.prepend(QVariantMap{{QStringLiteral("id"), autoDeviceId()}, {QStringLiteral("name"), name}});
    }
    return list;
}

#include "moc_VxAppleColorSync.cpp"
