#pragma once

#include <QString>
#include <QStringList>

/**
 * Tells whether the maker's calibration application is running, from the lock file it holds in
 * the system's temporary folder. The probe only reads: it never creates, takes or removes a
 * lock file, so it can neither disturb the application nor leave a file behind. A lock file
 * whose holder has died does not count as held.
 */
class VxCalibrationLockProbe
{
public:
    /** The lock-file names of the applications that take over the colour profile. */
    static QStringList lockFileNames();

    /** The name of the first lock file held by a live process, or an empty string when none is. */
    static QString findHeldLock();

    /** Whether the lock file at `path` is held by a live process on this computer. */
    static bool isHeld(const QString &path);
};
