#pragma once

#include <QFileInfo>
#include <QString>
#include <QStringList>

/**
 * Tells whether the maker's calibration application is running, from the lock file it holds in
 * the system's temporary folder. The probe only reads: it never creates, takes or removes a
 * lock file, so it can neither disturb the application nor leave a file behind. A lock file
 * whose holder has died does not count as held, nor does one without a readable record that
 * is older than the stale time.
 */
class VxCalibrationLockProbe
{
public:
    /** How long a lock file without a readable record may be one still being written (QLockFile's default). */
    static constexpr qint64 StaleLockTimeMs = 30 * 1000;

    /** The lock-file names of the applications that take over the colour profile. */
    static QStringList lockFileNames();

    /** The name of the first lock file held by a live process, or an empty string when none is. */
    static QString findHeldLock();

    /** Whether the lock file at `path` is held by a live process on this computer. */
    static bool isHeld(const QString &path);

private:
    /** Whether `file` was last written more than the stale time ago (or is dated that far ahead). */
    static bool isOlderThanStaleTime(const QFileInfo &file);
};
