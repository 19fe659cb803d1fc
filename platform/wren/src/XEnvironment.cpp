/*
 * Answers settings lookups by key from four layers, the first hit winning: overrides, the settings
 * file, registered defaults, then the caller's own default. The layers sit in one process-wide
 * state guarded by a single mutex. The file is read on the first lookup that gets past the
 * overrides, and its values stay in memory until a settings path is set again.
 */
#include "XEnvironment.h"

#include <QFileInfo>
#include <QHash>
#include <QSettings>
#include <QStandardPaths>
#include <QtDebug>

#include <mutex>

namespace {

// The mutex guards the other fields. Helpers ending in Locked neither take it nor check it, so
// their callers must already hold it.
struct EnvironmentState
{
    std::mutex mutex;
    QString settingsFile;
    bool loaded = false;
    QHash<QString, QVariant> fileValues;
    QHash<QString, QVariant> overrides;
    QHash<QString, QVariant> defaults; // the host's, under the file
};

EnvironmentState &state()
{
    // Allocated once and not deleted, so a lookup made during static destruction still finds it.
    static EnvironmentState *environment = new EnvironmentState;
    return *environment;
}

QString defaultSettingsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/vistrel-host.ini");
}

QString settingsFileLocked(const EnvironmentState &s)
{
    return s.settingsFile.isEmpty() ? defaultSettingsFile() : s.settingsFile;
}

void loadLocked(EnvironmentState &s)
{
    if (s.loaded)
        return;
    // Set before reading, so a missing or unreadable file is not tried again on each lookup;
    // setSettingsFile clears the flag.
    s.loaded = true;
    s.fileValues.clear();
    const QString path = settingsFileLocked(s);
    if (!QFileInfo::exists(path))
        return; // no host settings: every key answers its default
    QSettings settings(path, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) {
        qWarning() << "[XEnvironment] cannot read host settings" << path;
        return;
    }
    const QStringList keys = settings.allKeys();
    for (const QString &key : keys) {
        // Keys without a section land in [General]; they are addressed without it.
        const QString name = key.startsWith(QLatin1String("General/")) ? key.mid(8) : key;
        s.fileValues.insert(name, settings.value(key));
    }
}

} // namespace

QVariant XEnvironment::var(const QString &key, const QVariant &defaultValue)
{
    EnvironmentState &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Presence decides, not validity: an override holding an invalid QVariant still hides the
    // file's value.
    auto overridden = s.overrides.constFind(key);
    if (overridden != s.overrides.constEnd())
        return *overridden;
    loadLocked(s);
    auto stored = s.fileValues.constFind(key);
    if (stored != s.fileValues.constEnd())
        return *stored;
    return s.defaults.value(key, defaultValue);
}

bool XEnvironment::varDeviceChoice(const QString &key)
{
    const QVariant value = var(key);
    if (!value.isValid())
        return false;
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    // INI values arrive as strings, so case and outer spaces are evened out first: " Yes " counts
    // as on, while "2" is logged and counts as off.
    const QString text = value.toString().trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1") || text == QLatin1String("yes")
        || text == QLatin1String("on")) {
        return true;
    }
    if (!(text.isEmpty() || text == QLatin1String("false") || text == QLatin1String("0") || text == QLatin1String("no")
          || text == QLatin1String("off"))) {
        qWarning() << "[XEnvironment] device choice" << key << "is not a switch; taken as off";
    }
    return false;
}

void XEnvironment::setSettingsFile(const QString &path)
{
    EnvironmentState &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.settingsFile = path;
    // Nothing is read here; the next lookup that needs the file drops the old values and loads
    // from the new path.
    s.loaded = false;
}

QString XEnvironment::settingsFile()
{
    EnvironmentState &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return settingsFileLocked(s);
}

void XEnvironment::setDefault(const QString &key, const QVariant &value)
{
    EnvironmentState &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.defaults.insert(key, value);
}

void XEnvironment::clearDefaults()
{
    EnvironmentState &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.defaults.clear();
}

void XEnvironment::setOverride(const QString &key, const QVariant &value)
{
    EnvironmentState &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.overrides.insert(key, value);
}

void XEnvironment::clearOverrides()
{
    EnvironmentState &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.overrides.clear();
}
