#include "HostInstanceLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QMutex>
#include <QSet>
#include <QSysInfo>
#include <QtDebug>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

const QString LockFileName = QStringLiteral("vistrel-host.lock");

// The lock files this process holds: another lock on one of them in this process is a second
// host on the folder, although the file names this very process.
QMutex heldMutex;
QSet<QString> &heldPaths()
{
    static QSet<QString> paths;
    return paths;
}

bool heldHere(const QString &path)
{
    const QMutexLocker locker(&heldMutex);
    return heldPaths().contains(path);
}

void setHeldHere(const QString &path, bool held)
{
    const QMutexLocker locker(&heldMutex);
    if (held)
        heldPaths().insert(path);
    else
        heldPaths().remove(path);
}

QString refusal(qint64 pid, const QString &folder)
{
    const QString who = pid > 0 ? QStringLiteral("another vistrel-host (process %1)").arg(pid)
                                : QStringLiteral("another vistrel-host");
    return QStringLiteral("%1 is running on the settings folder %2; "
                          "quit it first, or give this one a folder of its own with --settings")
        .arg(who, QDir::toNativeSeparators(folder));
}

void warnUnwritable(const QString &folder)
{
    // No other host can keep its settings there either: run, and say why nothing will be kept.
    qWarning().noquote() << QStringLiteral("[vistrel-host] the settings folder %1 cannot be written; "
                                           "this run's settings will not be kept")
                                .arg(QDir::toNativeSeparators(folder));
}

} // namespace

HostInstanceLock::HostInstanceLock() = default;

HostInstanceLock::~HostInstanceLock()
{
    if (m_lock)
        setHeldHere(m_path, false);
}

bool HostInstanceLock::lock(const QString &folder, QString *error)
{
    QDir().mkpath(folder);
    const QString path = QFileInfo(QDir(folder).filePath(LockFileName)).absoluteFilePath();
    auto lockFile = std::make_unique<QLockFile>(path);
    // Only a lock no running host holds is stale: a host that runs for days keeps its folder.
    lockFile->setStaleLockTime(0);
    // Twice at most: once more after a stale lock is removed (a host starting meanwhile wins).
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (lockFile->tryLock(0)) {
            m_lock = std::move(lockFile);
            m_path = path;
            setHeldHere(path, true);
            return true;
        }
        if (lockFile->error() != QLockFile::LockFailedError)
            break;
        qint64 pid = 0;
        switch (holderOf(*lockFile, path, &pid)) {
        case Holder::Running:
            *error = refusal(pid, folder);
            return false;
        case Holder::Unremovable:
            // It names no running host, and this host could not keep its settings there either.
            qWarning().noquote() << QStringLiteral("[vistrel-host] the lock file %1 names no running host "
                                                   "but cannot be removed")
                                        .arg(QDir::toNativeSeparators(path));
            warnUnwritable(folder);
            return true;
        case Holder::Stale:
            qInfo().noquote() << QStringLiteral("[vistrel-host] taking over the lock file %1: no running host holds it")
                                     .arg(QDir::toNativeSeparators(path));
            if (!removeStale(*lockFile, path)) {
                // Locked meanwhile by a process: a host is starting there.
                *error = refusal(0, folder);
                return false;
            }
            break;
        }
    }
    if (lockFile->error() == QLockFile::LockFailedError) {
        *error = refusal(0, folder);
        return false;
    }
    warnUnwritable(folder);
    return true;
}

HostInstanceLock::Holder HostInstanceLock::holderOf(QLockFile &lockFile, const QString &path, qint64 *pid) const
{
    if (heldHere(path)) {
        *pid = QCoreApplication::applicationPid();
        return Holder::Running;
    }
    QString hostName;
    QString application;
    // QLockFile has already removed a lock naming a process that is gone. What it keeps and
    // names another process (of this machine or another one) belongs to a running host.
    if (lockFile.getLockInfo(pid, &hostName, &application) && *pid > 0
        && *pid != QCoreApplication::applicationPid())
        return Holder::Running;
    // Empty, no lock at all, unreadable, or naming this process, which holds no lock there:
    // left by a host that is gone.
    *pid = 0;
    const QFileInfo folder(QFileInfo(path).absolutePath());
    return folder.isWritable() ? Holder::Stale : Holder::Unremovable;
}

bool HostInstanceLock::removeStale(QLockFile &lockFile, const QString &path)
{
#ifdef Q_OS_UNIX
    // A host that is starting has its lock file locked (flock) before it writes it: such a file
    // is left alone. One that cannot even be opened for reading is no host's.
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT || ::unlink(name.constData()) == 0 || errno == ENOENT;
    Q_UNUSED(lockFile)
    // Locked, and still the file at that path (not a new lock another host made after removing
    // this one): then it can go.
    struct stat opened = {};
    struct stat current = {};
    bool removed = false;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0) {
        if (::stat(name.constData(), &current) != 0)
            removed = errno == ENOENT; // gone already
        else if (opened.st_dev == current.st_dev && opened.st_ino == current.st_ino)
            removed = ::unlink(name.constData()) == 0;
    }
    ::close(fd);
    return removed;
#else
    Q_UNUSED(path)
    return lockFile.removeStaleLockFile() || !QFileInfo::exists(path);
#endif
}
