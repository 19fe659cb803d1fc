#include "VxCalibrationLockProbe.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>

#include <cerrno>
#include <csignal>

namespace {

bool processIsAlive(qint64 pid)
{
    if (pid <= 0)
        return false;
    // Signal 0 only asks whether the process exists; EPERM means it does, under another user.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

} // namespace

bool VxCalibrationLockProbe::isOlderThanStaleTime(const QFileInfo &file)
{
    const qint64 ageMs = file.lastModified().msecsTo(QDateTime::currentDateTimeUtc());
    // A time far in the future is as wrong as one far in the past.
    return qAbs(ageMs) > StaleLockTimeMs;
}

QStringList VxCalibrationLockProbe::lockFileNames()
{
    static const QStringList names{QStringLiteral("Hexamo.lock")};
    return names;
}

QString VxCalibrationLockProbe::findHeldLock()
{
    for (const QString &name : lockFileNames()) {
        if (isHeld(QDir(QDir::tempPath()).absoluteFilePath(name)))
            return name;
    }
    return {};
}

bool VxCalibrationLockProbe::isHeld(const QString &path)
{
    const QFileInfo file(path);
    if (!file.exists())
        return false;
    // getLockInfo() reads the holder's record without locking or touching the file.
    const QLockFile reader(path);
    qint64 pid = 0;
    QString hostName;
    QString application;
    if (!reader.getLockInfo(&pid, &hostName, &application)) {
        // No record names a holder: the application may be writing it this moment, so the file
        // is its own only while it is fresh. One left empty or unreadable past the stale time
        // is a leftover, and it stays where it is: it is not ours to remove.
        return !isOlderThanStaleTime(file);
    }
    // A holder on another computer (a shared temporary folder) cannot be checked: it is live.
    if (!hostName.isEmpty() && hostName != QSysInfo::machineHostName())
        return true;
    return processIsAlive(pid);
}
