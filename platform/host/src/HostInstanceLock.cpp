#include "HostInstanceLock.h"

#include <QDir>
#include <QLockFile>
#include <QtDebug>

HostInstanceLock::HostInstanceLock() = default;

HostInstanceLock::~HostInstanceLock() = default;

bool HostInstanceLock::lock(const QString &folder, QString *error)
{
    QDir().mkpath(folder);
    auto lockFile = std::make_unique<QLockFile>(QDir(folder).filePath(QStringLiteral("vistrel-host.lock")));
    // Only a lock whose process is gone is stale: a host that runs for days keeps its folder.
    lockFile->setStaleLockTime(0);
    if (lockFile->tryLock(0)) {
        m_lock = std::move(lockFile);
        return true;
    }
    if (lockFile->error() == QLockFile::LockFailedError) {
        qint64 pid = 0;
        QString hostName;
        QString application;
        lockFile->getLockInfo(&pid, &hostName, &application);
        *error = QStringLiteral("another vistrel-host (process %1) is running on the settings folder %2; "
                                "quit it first, or give this one a folder of its own with --settings")
                     .arg(pid)
                     .arg(QDir::toNativeSeparators(folder));
        return false;
    }
    // No other host can keep its settings there either: run, and say why nothing will be kept.
    qWarning().noquote() << QStringLiteral("[vistrel-host] the settings folder %1 cannot be written; "
                                           "this run's settings will not be kept")
                                .arg(QDir::toNativeSeparators(folder));
    return true;
}
