#pragma once

#include <QString>

/**
 * Keeps a test's files away from the user's: QSettings and the standard paths of the test
 * program point into a folder the test owns (usually a QTemporaryDir), so every test starts
 * with nothing stored and leaves nothing behind.
 */
class TestIsolation
{
public:
    /**
     * Points QSettings (INI format, user scope) at `folder`, under organisation "VistrelTests"
     * and `applicationName`. Settings objects made before the call keep their old file.
     */
    static void pointSettingsAt(const QString &folder, const QString &applicationName);
    /**
     * Points the writable standard paths (configuration, data, cache, state) into sub-folders
     * of `folder`. QStandardPaths' test mode is turned off, since it would send them to the
     * home folder instead.
     */
    static void pointStandardPathsAt(const QString &folder);
};
