/*
 * Redirects a test program's storage with process-wide state: QSettings' static paths and the XDG
 * environment variables. Neither is restored here, so a later call simply replaces the earlier
 * folder.
 */
#include "TestIsolation.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>

void TestIsolation::pointSettingsAt(const QString &folder, const QString &applicationName)
{
    QCoreApplication::setOrganizationName(QStringLiteral("VistrelTests"));
    QCoreApplication::setApplicationName(applicationName);
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
}

void TestIsolation::pointStandardPathsAt(const QString &folder)
{
    // Must be off, or QStandardPaths would ignore the variables set below.
    QStandardPaths::setTestModeEnabled(false);
    const QDir base(folder);
    const struct
    {
        const char *variable;
        const char *subFolder;
    } locations[] = {
        {"XDG_CONFIG_HOME", "config"},
        {"XDG_DATA_HOME", "data"},
        {"XDG_CACHE_HOME", "cache"},
        {"XDG_STATE_HOME", "state"},
    };
    for (const auto &location : locations) {
        const QString path = base.filePath(QLatin1String(location.subFolder));
        // Created up front, so each variable names an existing folder.
        base.mkpath(path);
        qputenv(location.variable, QFile::encodeName(path));
    }
}
