#include "VxCalibrationLockProbe.h"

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
    if (!QFileInfo::exists(path))
        return false;
    // getLockInfo() reads the holder's record without locking or touching the file.
    const QLockFile reader(path);
    qint64 pid = 0;
    QString hostName;
    QString application;
    if (!reader.getLockInfo(&pid, &hostName, &application)) {
        // A file we cannot read as a lock record is still someone's: treat it as held.
        return true;
    }
    // A holder on another computer (a shared temporary folder) cannot be checked: it is live.
    if (!hostName.isEmpty() && hostName != QSysInfo::machineHostName())
        return true;
    return processIsAlive(pid);
}
