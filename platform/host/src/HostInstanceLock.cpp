#include "HostInstanceLock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSysInfo>
#include <QThread>
#include <QtDebug>

#include <cerrno>
#include <optional>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lockLog, "vistrel.host.lock", QtWarningMsg)

namespace {

const QString LockFileName = QStringLiteral("vistrel-host.lock");

// A start makes its lock file and locks it at once; one caught in between for longer than this
// is taken to have died there.
constexpr qint64 StartWindowMs = 10000;
constexpr unsigned long LookAgainMs = 50;

QString refusal(qint64 pid, const QString &folder)
{
    const QString who =
        pid > 0 ? QStringLiteral("another vistrel-host (process %1)").arg(pid) : QStringLiteral("another vistrel-host");
    return QStringLiteral("%1 is running on the settings folder %2; "
                          "quit it first, or give this one a folder of its own with --settings")
        .arg(who, QDir::toNativeSeparators(folder));
}

QString notALockFile(const QString &path)
{
    return QStringLiteral("%1 is not a lock file (it is a folder or another kind of file) and keeps every "
                          "vistrel-host from starting on its folder; remove it, or give this one a folder "
                          "of its own with --settings")
        .arg(QDir::toNativeSeparators(path));
}

void warnUnwritable(const QString &folder)
{
    // No other host can keep its settings there either: run, and say why nothing will be kept.
    qWarning().noquote() << QStringLiteral("[vistrel-host] the settings folder %1 cannot be written; "
                                           "this run's settings will not be kept")
                                .arg(QDir::toNativeSeparators(folder));
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether `fd` is still the file at `path`: a start that took over the file meanwhile removed it.
bool stillAt(int fd, const QByteArray &path)
{
    struct stat opened = {};
    struct stat current = {};
    return ::fstat(fd, &opened) == 0 && ::lstat(path.constData(), &current) == 0 && sameFile(opened, current);
}

/**
 * Whether the kernel lists a process holding `file` (flock) and which one, as this process's
 * PID namespace numbers it (0: a process it cannot see). Empty when none holds it, or when the
 * list cannot be read.
 */
std::optional<qint64> holderOf(const struct stat &file)
{
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly))
        return std::nullopt;
    // "1: FLOCK  ADVISORY  WRITE 1234 08:01:5678 0 EOF"; a waiting request reads "1: -> FLOCK ...".
    const QByteArray device = QByteArray::number(major(file.st_dev), 16).rightJustified(2, '0') + ':'
                              + QByteArray::number(minor(file.st_dev), 16).rightJustified(2, '0') + ':'
                              + QByteArray::number(quint64(file.st_ino));
    const QList<QByteArray> lines = locks.readAll().split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 6 || fields.at(1) != "FLOCK" || fields.at(5) != device)
            continue;
        return fields.at(4).toLongLong();
    }
    return std::nullopt;
}

// A start writes its three lines (process, program, machine) once it holds the file.
bool namesItsHost(const QByteArray &contents)
{
    return contents.count('\n') >= 3;
}

bool isYoung(const struct stat &file)
{
    const qint64 madeMs = qint64(file.st_mtim.tv_sec) * 1000 + file.st_mtim.tv_nsec / 1000000;
    // A file dated ahead of the clock (the clock was set back) is young until the wait ends.
    return QDateTime::currentMSecsSinceEpoch() - madeMs < StartWindowMs;
}

} // namespace

HostInstanceLock::HostInstanceLock() = default;

HostInstanceLock::~HostInstanceLock()
{
    if (m_fd < 0)
        return;
    // Removed while still held, and only while it is this host's file.
    const QByteArray name = QFile::encodeName(m_path);
    if (stillAt(m_fd, name))
        ::unlink(name.constData());
    ::close(m_fd);
}

bool HostInstanceLock::lock(const QString &folder, QString *error)
{
    QDir().mkpath(folder);
    const QString path = QFileInfo(QDir(folder).filePath(LockFileName)).absoluteFilePath();
    QElapsedTimer waitingForStart;
    bool announcedTakeOver = false;
    // Each round either ends or changes what lies there (a stale file removed, a start finished),
    // so a few suffice; the bound only guards against a folder that changes without end.
    for (int round = 0; round < 1000; ++round) {
        bool raced = false;
        if (create(path, &raced))
            return true;
        if (raced)
            continue;
        if (errno != EEXIST) {
            warnUnwritable(folder);
            return true;
        }
        qint64 holder = 0;
        Finding finding = lookAt(path, &holder);
        if (finding == Finding::Starting) {
            if (!waitingForStart.isValid()) {
                qCInfo(lockLog).noquote() << QStringLiteral("[vistrel-host] the lock file %1 is being made by a host "
                                                            "that is starting; waiting for it")
                                                 .arg(QDir::toNativeSeparators(path));
                waitingForStart.start();
            }
            if (waitingForStart.elapsed() < StartWindowMs) {
                QThread::msleep(LookAgainMs);
                continue;
            }
            finding = Finding::Stale; // a start that never finished
        }
        switch (finding) {
        case Finding::Nothing:
        case Finding::Starting:
            continue;
        case Finding::Held:
            *error = refusal(holder, folder);
            return false;
        case Finding::NotAFile:
            *error = notALockFile(path);
            return false;
        case Finding::Stale:
            switch (removeStale(path)) {
            case Removal::Removed:
                if (!announcedTakeOver) {
                    qInfo().noquote() << QStringLiteral("[vistrel-host] taking over the lock file %1: no running "
                                                        "host holds it")
                                             .arg(QDir::toNativeSeparators(path));
                    announcedTakeOver = true;
                }
                continue;
            case Removal::Changed:
                continue; // another start took it meanwhile: look again
            case Removal::Refused:
                // It names no running host, and this host could not keep its settings there either.
                qWarning().noquote() << QStringLiteral("[vistrel-host] the lock file %1 is held by no running host "
                                                       "but cannot be removed")
                                            .arg(QDir::toNativeSeparators(path));
                warnUnwritable(folder);
                return true;
            }
            continue;
        }
    }
    *error = refusal(0, folder);
    return false;
}

bool HostInstanceLock::create(const QString &path, bool *raced)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    if (m_betweenCreatingAndLocking)
        m_betweenCreatingAndLocking();
    // Another start may be reading the file this moment: wait the instant it takes.
    int locked = -1;
    do {
        locked = ::flock(fd, LOCK_EX);
    } while (locked != 0 && errno == EINTR);
    // Held up too long, the file was taken over and removed: this start begins again.
    if (locked != 0 || !stillAt(fd, name)) {
        ::close(fd);
        *raced = true;
        return false;
    }
    const QByteArray contents = QByteArray::number(QCoreApplication::applicationPid()) + '\n'
                                + QCoreApplication::applicationName().toUtf8() + '\n'
                                + QSysInfo::machineHostName().toUtf8() + '\n';
    if (::write(fd, contents.constData(), size_t(contents.size())) != contents.size())
        qWarning().noquote() << "[vistrel-host] could not write the lock file" << QDir::toNativeSeparators(path);
    m_fd = fd;
    m_path = path;
    return true;
}

HostInstanceLock::Finding HostInstanceLock::lookAt(const QString &path, qint64 *holder) const
{
    const QByteArray name = QFile::encodeName(path);
    struct stat file = {};
    if (::lstat(name.constData(), &file) != 0)
        return Finding::Nothing;
    if (!S_ISREG(file.st_mode))
        return Finding::NotAFile;
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        if (errno == ENOENT)
            return Finding::Nothing;
        // Left with rights this user lacks (a run with sudo): the kernel still tells who holds it.
        const std::optional<qint64> pid = holderOf(file);
        if (pid) {
            *holder = *pid;
            return Finding::Held;
        }
        return file.st_size == 0 && isYoung(file) ? Finding::Starting : Finding::Stale;
    }
    Finding finding = Finding::Stale;
    // A shared lock for a moment: refused while a host holds the file, and a start that is
    // making it waits the instant it takes.
    if (::flock(fd, LOCK_SH | LOCK_NB) != 0) {
        *holder = holderOf(file).value_or(0);
        finding = Finding::Held;
    } else {
        QFile contents;
        QByteArray text;
        if (contents.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
            text = contents.read(4096);
        if (!namesItsHost(text) && isYoung(file))
            finding = Finding::Starting;
    }
    ::close(fd);
    return finding;
}

HostInstanceLock::Removal HostInstanceLock::removeStale(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    const auto unlinked = [&name] {
        return ::unlink(name.constData()) == 0 || errno == ENOENT ? Removal::Removed : Removal::Refused;
    };
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        // Unreadable here, and held by nobody (see lookAt): the folder decides whether it can go.
        return errno == ENOENT ? Removal::Changed : unlinked();
    }
    // Locked by this start, and still the file at that path (not one another start made after
    // removing this one): then it can go.
    Removal removal = Removal::Changed;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && stillAt(fd, name))
        removal = unlinked();
    ::close(fd);
    return removal;
}
