// One host per settings folder: a second one is told which host runs there; the folder is
// free again once that host is gone, and a lock that no running host holds never blocks.

#include "HostInstanceLock.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include "TestProgram.h"
#include <QtTest>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The user the starts of a test run as when the test runs as root ("nobody"), so that rights
// the user lacks still mean something there.
constexpr uid_t UnprivilegedId = 65534;

bool runsAsRoot()
{
    return ::geteuid() == 0;
}

/** A lock file left in `folder` with `contents`, dated an hour ago as a file left behind is. */
bool leaveLockFile(const QString &folder, const QByteArray &contents)
{
    QFile file(QDir(folder).filePath(QStringLiteral("vistrel-host.lock")));
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size() || !file.flush())
        return false;
    return file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
}

/** Starts the lock probe on `folder` in `mode` ("hold", "pause", or none), as `user` when given. */
void startProbe(QProcess &probe, const QString &folder, const QString &mode = {}, const QString &asUser = {})
{
    QStringList arguments{folder};
    if (!mode.isEmpty())
        arguments.append(mode);
    if (asUser.isEmpty()) {
        probe.start(QStringLiteral(HOST_LOCK_PROBE), arguments);
        return;
    }
    const QString id = QString::number(UnprivilegedId);
    probe.start(QStandardPaths::findExecutable(QStringLiteral("setpriv")),
                QStringList{QStringLiteral("--reuid=") + id, QStringLiteral("--regid=") + id,
                            QStringLiteral("--clear-groups"), asUser}
                    + arguments);
}

/** The probe's first line ("created", "locked" or its refusal); empty when it said nothing. */
QString firstLine(QProcess &probe)
{
    while (!probe.canReadLine() && probe.waitForReadyRead(30000)) {}
    return QString::fromUtf8(probe.readLine()).trimmed();
}

/** What the probe said to its end (its refusal, or "locked"). */
QString outcome(QProcess &probe)
{
    probe.waitForFinished(30000);
    return QString::fromUtf8(probe.readAll()).trimmed();
}

} // namespace

class TestHostInstanceLock : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void secondHostOnAFolderIsTurnedAway();
    void unwritableFolderIsAWarning();
    void lockLeftBehind_data();
    void lockLeftBehind();
    void lockLeftWithOtherRights_data();
    void lockLeftWithOtherRights();
    void copiedFolderIsNotTheOriginal();
    void startCaughtBetweenCreatingAndLockingKeepsItsLock();
    void somethingElseInTheLocksPlaceIsOneClearRefusal_data();
    void somethingElseInTheLocksPlaceIsOneClearRefusal();
    void crashInAPidNamespaceLeavesNoBlockingLock();
};

void TestHostInstanceLock::secondHostOnAFolderIsTurnedAway()
{
    const QTemporaryDir settings;
    const QString folder = settings.filePath(QStringLiteral("not yet made"));
    auto first = std::make_unique<HostInstanceLock>();
    QString error;
    QVERIFY2(first->lock(folder, &error), qPrintable(error));

    HostInstanceLock second;
    QVERIFY(!second.lock(folder, &error));
    QVERIFY2(
        error.contains(QStringLiteral("another vistrel-host (process %1)").arg(QCoreApplication::applicationPid())),
        qPrintable(error));
    QVERIFY2(error.contains(folder), qPrintable(error));

    HostInstanceLock otherFolder;
    QVERIFY2(otherFolder.lock(settings.filePath(QStringLiteral("other")), &error), qPrintable(error));

    first.reset();
    QVERIFY2(second.lock(folder, &error), qPrintable(error));
}

void TestHostInstanceLock::unwritableFolderIsAWarning()
{
    const QTemporaryDir settings;
    // A file where the folder should be: nothing can be made inside it, whoever runs the test.
    const QString notAFolder = settings.filePath(QStringLiteral("file"));
    QFile file(notAFolder);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    HostInstanceLock lock;
    QString error;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be written")));
    QVERIFY(lock.lock(notAFolder, &error));
}

void TestHostInstanceLock::lockLeftBehind_data()
{
    // "%self", "%dead" and "%live" stand for this process, one that has ended and a running
    // one ("sleep") named as the lock names it. No process holds any of these files.
    QTest::addColumn<QByteArray>("contents");

    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    QTest::newRow("empty (a power cut before the first write)") << QByteArray();
    QTest::newRow("no lock at all") << QByteArray("\x00\xff\xfe not a lock\n", 20);
    QTest::newRow("names this very process (a PID namespace's next start)")
        << QByteArray("%self\n%app\n" + host + "\n");
    QTest::newRow("names a process that has ended") << QByteArray("%dead\ntrue\n" + host + "\n");
    QTest::newRow("names a running process that holds no lock there")
        << QByteArray("%live\nvistrel-host\n" + host + "\n");
}

// A lock file that an earlier start left and no process holds is taken over, whatever it names.
void TestHostInstanceLock::lockLeftBehind()
{
    QFETCH(QByteArray, contents);

    QProcess ended;
    ended.start(QStandardPaths::findExecutable(QStringLiteral("true")), {});
    QVERIFY(ended.waitForStarted());
    const qint64 deadPid = ended.processId(); // 0 once it has finished
    QVERIFY(ended.waitForFinished());
    QProcess running;
    running.start(QStandardPaths::findExecutable(QStringLiteral("sleep")), {QStringLiteral("60")});
    QVERIFY(running.waitForStarted());
    contents.replace("%self", QByteArray::number(QCoreApplication::applicationPid()))
        .replace("%app", QCoreApplication::applicationName().toUtf8())
        .replace("%dead", QByteArray::number(deadPid))
        .replace("%live", QByteArray::number(running.processId()));

    const QTemporaryDir settings;
    QVERIFY(leaveLockFile(settings.path(), contents));
    HostInstanceLock lock;
    QString error;
    const bool locked = lock.lock(settings.path(), &error);
    running.kill();
    running.waitForFinished();
    QVERIFY2(locked, qPrintable(error));
    QFile file(settings.filePath(QStringLiteral("vistrel-host.lock")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readLine().trimmed(), QByteArray::number(QCoreApplication::applicationPid()));
}

void TestHostInstanceLock::lockLeftWithOtherRights_data()
{
    // Whose the file is: the user's own, or root's (a host run with sudo on the user's folder);
    // the folder is the user's either way. "held" keeps a host of root running on it.
    QTest::addColumn<bool>("othersFile");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("held");
    QTest::newRow("the user's, read-only (444)") << false << 0444 << false;
    QTest::newRow("root's, left by a run with sudo") << true << 0644 << false;
    QTest::newRow("root's, not even readable") << true << 0600 << false;
    QTest::newRow("root's, not even readable, and a host of root runs on it") << true << 0600 << true;
}

// A start judges a lock by whether a process holds it, whatever rights the file leaves the user:
// one nobody holds goes, as the folder is the user's. Run as root, the start runs as "nobody",
// for whom root's rights on the file mean what they mean for a user.
void TestHostInstanceLock::lockLeftWithOtherRights()
{
    QFETCH(bool, othersFile);
    QFETCH(int, mode);
    QFETCH(bool, held);
    if (othersFile && !runsAsRoot())
        QSKIP("only root can leave a file of another user");
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (runsAsRoot() && setpriv.isEmpty())
        QSKIP("no setpriv here to start as another user");

    QTemporaryDir settings;
    QTemporaryDir programs;
    QString probe;
    if (runsAsRoot()) {
        // The unprivileged start reads its program from a folder it may enter.
        probe = programs.filePath(QStringLiteral("host_lock_probe"));
        QVERIFY(QFile::copy(QStringLiteral(HOST_LOCK_PROBE), probe));
        QVERIFY(::chmod(qPrintable(programs.path()), 0755) == 0);
        QVERIFY(::chmod(qPrintable(probe), 0755) == 0);
        QVERIFY(::chown(qPrintable(settings.path()), UnprivilegedId, UnprivilegedId) == 0);
    }
    const QString path = settings.filePath(QStringLiteral("vistrel-host.lock"));
    QProcess rootHost;
    qint64 rootPid = 0;
    if (held) {
        startProbe(rootHost, settings.path(), QStringLiteral("hold"));
        QCOMPARE(firstLine(rootHost), QStringLiteral("locked"));
        rootPid = rootHost.processId();
    } else {
        QVERIFY(
            leaveLockFile(settings.path(), "4194303\nvistrel-host\n" + QSysInfo::machineHostName().toUtf8() + "\n"));
        if (runsAsRoot() && !othersFile)
            QVERIFY(::chown(qPrintable(path), UnprivilegedId, UnprivilegedId) == 0);
    }
    QVERIFY(::chmod(qPrintable(path), mode_t(mode)) == 0);

    QProcess start;
    startProbe(start, settings.path(), {}, probe);
    const QString said = outcome(start);
    rootHost.closeWriteChannel();
    rootHost.waitForFinished(30000);
    if (held) {
        QVERIFY2(said.contains(QStringLiteral("another vistrel-host (process %1) is running").arg(rootPid)),
                 qPrintable(said));
    } else {
        QCOMPARE(said, QStringLiteral("locked"));
    }
}

// A settings folder copied while a host runs on it carries that host's lock file along; the
// copy is another folder, which no host holds.
void TestHostInstanceLock::copiedFolderIsNotTheOriginal()
{
    const QTemporaryDir settings;
    const QString original = settings.filePath(QStringLiteral("original"));
    const QString copy = settings.filePath(QStringLiteral("copy"));
    QProcess host;
    startProbe(host, original, QStringLiteral("hold"));
    QCOMPARE(firstLine(host), QStringLiteral("locked"));
    const qint64 hostPid = host.processId();
    QCOMPARE(QProcess::execute(QStandardPaths::findExecutable(QStringLiteral("cp")), {"-r", original, copy}), 0);
    QVERIFY(QFile::exists(QDir(copy).filePath(QStringLiteral("vistrel-host.lock"))));

    QProcess onCopy;
    startProbe(onCopy, copy);
    QCOMPARE(outcome(onCopy), QStringLiteral("locked"));
    QProcess onOriginal;
    startProbe(onOriginal, original);
    const QString refused = outcome(onOriginal);
    host.closeWriteChannel();
    QVERIFY(host.waitForFinished(30000));
    QVERIFY2(refused.contains(QStringLiteral("another vistrel-host (process %1) is running").arg(hostPid)),
             qPrintable(refused));
}

// A start that has made its lock file but not yet taken the lock keeps it: a second start in
// that moment waits for it and is turned away, so exactly one runs.
void TestHostInstanceLock::startCaughtBetweenCreatingAndLockingKeepsItsLock()
{
    const QTemporaryDir settings;
    QProcess first;
    startProbe(first, settings.path(), QStringLiteral("pause"));
    QCOMPARE(firstLine(first), QStringLiteral("created"));
    const qint64 firstPid = first.processId();

    QProcess second;
    second.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("vistrel.host.lock.info=true"));
    second.setProcessEnvironment(environment);
    startProbe(second, settings.path());
    // Let the first go on only once the second has looked at its file (or has ended).
    QByteArray seen;
    while (!seen.contains("waiting") && second.state() != QProcess::NotRunning) {
        second.waitForReadyRead(1000);
        seen += second.readAll();
    }
    first.write("\n");
    QCOMPARE(firstLine(first), QStringLiteral("locked"));
    const QString secondSaid = QString::fromUtf8(seen) + outcome(second);
    first.closeWriteChannel();
    QVERIFY(first.waitForFinished(30000));
    QVERIFY2(!secondSaid.endsWith(QStringLiteral("locked")), qPrintable(secondSaid));
    QVERIFY2(secondSaid.contains(QStringLiteral("another vistrel-host (process %1) is running").arg(firstPid)),
             qPrintable(secondSaid));
}

void TestHostInstanceLock::somethingElseInTheLocksPlaceIsOneClearRefusal_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("an empty folder") << QStringLiteral("folder");
    QTest::newRow("a folder with files") << QStringLiteral("full folder");
    QTest::newRow("a link to a folder") << QStringLiteral("link");
}

// What stands in the lock file's place and is no lock file is neither taken over nor removed;
// the start says once what is in the way.
void TestHostInstanceLock::somethingElseInTheLocksPlaceIsOneClearRefusal()
{
    QFETCH(QString, kind);
    const QTemporaryDir settings;
    const QString path = settings.filePath(QStringLiteral("vistrel-host.lock"));
    if (kind == QLatin1String("link")) {
        QVERIFY(QDir().mkpath(settings.filePath(QStringLiteral("elsewhere"))));
        QVERIFY(QFile::link(settings.filePath(QStringLiteral("elsewhere")), path));
    } else {
        QVERIFY(QDir().mkpath(path));
        if (kind == QLatin1String("full folder"))
            QVERIFY(leaveLockFile(path, "kept"));
    }
    QProcess start;
    start.setProcessChannelMode(QProcess::MergedChannels);
    startProbe(start, settings.path());
    const QString said = outcome(start);
    QCOMPARE(start.exitCode(), 1);
    QCOMPARE(said.count(QLatin1Char('\n')), 0);
    QVERIFY2(said.contains(QStringLiteral("%1 is not a lock file").arg(path)), qPrintable(said));
    QVERIFY(QFileInfo(path).isDir());
}

// Inside a PID namespace (a container, a sandbox) every start gets the same process id: the lock
// a crash left names the next start itself, which takes it over.
void TestHostInstanceLock::crashInAPidNamespaceLeavesNoBlockingLock()
{
    const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
    if (unshare.isEmpty())
        QSKIP("no unshare here");
    const QTemporaryDir settings;
    QString log;
    auto start = [&](const QStringList &extra) {
        QProcess probe;
        probe.start(unshare,
                    QStringList{QStringLiteral("--user"), QStringLiteral("--pid"), QStringLiteral("--fork"),
                                QStringLiteral("--mount-proc"), QStringLiteral(HOST_LOCK_PROBE), settings.path()}
                        + extra);
        probe.waitForFinished();
        log = QString::fromUtf8(probe.readAllStandardError()).trimmed();
        return QString::fromUtf8(probe.readAllStandardOutput()).trimmed();
    };
    const QString crashed = start({QStringLiteral("crash")});
    if (crashed != QLatin1String("locked"))
        QSKIP(qPrintable(QStringLiteral("no PID namespace here: ") + crashed + log));
    QFile left(settings.filePath(QStringLiteral("vistrel-host.lock")));
    QVERIFY(left.open(QIODevice::ReadOnly));
    QCOMPARE(left.readLine().trimmed(), QByteArray("1")); // the namespace's first process
    left.close();
    QCOMPARE(start({}), QStringLiteral("locked"));
    QVERIFY2(log.contains(QStringLiteral("no running host holds it")), qPrintable(log));
    // A host that holds the folder from outside the namespace still turns the start away, in
    // one line, and names no process: none inside has its number.
    HostInstanceLock first;
    QString error;
    QVERIFY2(first.lock(settings.path(), &error), qPrintable(error));
    const QString second = start({});
    QVERIFY2(second.startsWith(QStringLiteral("another vistrel-host is running")), qPrintable(second));
    QVERIFY2(log.isEmpty(), qPrintable(log));
}

VISTREL_TEST_GUILESS_MAIN(TestHostInstanceLock)
#include "tst_hostinstancelock.moc"
