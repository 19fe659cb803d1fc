// One host per settings folder: a second one is told which host runs there; the folder is
// free again once that host is gone, and a lock that no running host holds never blocks.

#include "HostInstanceLock.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include "TestProgram.h"
#include <QtTest>

#include <memory>

class TestHostInstanceLock : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void secondHostOnAFolderIsTurnedAway();
    void unwritableFolderIsAWarning();
    void lockLeftBehind_data();
    void lockLeftBehind();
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
    QVERIFY2(error.contains(QStringLiteral("another vistrel-host (process %1)").arg(QCoreApplication::applicationPid())),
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
    // one ("sleep") named as the lock names it.
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("unreadable");
    QTest::addColumn<bool>("taken");

    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    QTest::newRow("empty (a power cut before the first write)") << QByteArray() << false << true;
    QTest::newRow("no lock at all") << QByteArray("\x00\xff\xfe not a lock\n", 20) << false << true;
    QTest::newRow("cannot be read") << QByteArray() << true << true;
    QTest::newRow("names this very process (a PID namespace's next start)")
        << QByteArray("%self\n%app\n" + host + "\n") << false << true;
    QTest::newRow("names a process that has ended") << QByteArray("%dead\ntrue\n" + host + "\n") << false << true;
    QTest::newRow("names a running process of its name")
        << QByteArray("%live\nsleep\n" + host + "\n") << false << false;
}

// A lock file that an earlier start left: taken over unless it names a process that runs, which
// the refusal names.
void TestHostInstanceLock::lockLeftBehind()
{
    QFETCH(QByteArray, contents);
    QFETCH(bool, unreadable);
    QFETCH(bool, taken);

    QProcess ended;
    ended.start(QStandardPaths::findExecutable(QStringLiteral("true")), {});
    QVERIFY(ended.waitForStarted());
    const qint64 deadPid = ended.processId(); // 0 once it has finished
    QVERIFY(ended.waitForFinished());
    QProcess running;
    if (contents.contains("%live")) {
        running.start(QStandardPaths::findExecutable(QStringLiteral("sleep")), {QStringLiteral("60")});
        QVERIFY(running.waitForStarted());
    }
    const qint64 livePid = running.processId();
    contents.replace("%self", QByteArray::number(QCoreApplication::applicationPid()))
        .replace("%app", QCoreApplication::applicationName().toUtf8())
        .replace("%dead", QByteArray::number(deadPid))
        .replace("%live", QByteArray::number(livePid));

    const QTemporaryDir settings;
    const QString path = settings.filePath(QStringLiteral("vistrel-host.lock"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
    file.close();
    if (unreadable)
        QVERIFY(file.setPermissions({}));

    HostInstanceLock lock;
    QString error;
    const bool locked = lock.lock(settings.path(), &error);
    running.kill();
    running.waitForFinished();
    QCOMPARE(locked, taken);
    if (taken) {
        QVERIFY2(error.isEmpty(), qPrintable(error));
        qint64 pid = 0;
        QString hostName;
        QString application;
        QVERIFY(QLockFile(path).getLockInfo(&pid, &hostName, &application));
        QCOMPARE(pid, QCoreApplication::applicationPid());
    } else {
        QVERIFY2(error.contains(QStringLiteral("another vistrel-host (process %1) is running").arg(livePid)),
                 qPrintable(error));
    }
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
        probe.start(unshare, QStringList{QStringLiteral("--user"), QStringLiteral("--pid"), QStringLiteral("--fork"),
                                         QStringLiteral("--mount-proc"), QStringLiteral(HOST_LOCK_PROBE),
                                         settings.path()}
                                 + extra);
        probe.waitForFinished();
        log = QString::fromUtf8(probe.readAllStandardError()).trimmed();
        return QString::fromUtf8(probe.readAllStandardOutput()).trimmed();
    };
    const QString crashed = start({QStringLiteral("crash")});
    if (crashed != QLatin1String("locked"))
        QSKIP(qPrintable(QStringLiteral("no PID namespace here: ") + crashed + log));
    qint64 pid = 0;
    QString hostName;
    QString application;
    QVERIFY(QLockFile(settings.filePath(QStringLiteral("vistrel-host.lock"))).getLockInfo(&pid, &hostName, &application));
    QCOMPARE(pid, 1); // the namespace's first process
    QCOMPARE(start({}), QStringLiteral("locked"));
    QVERIFY2(log.contains(QStringLiteral("no running host holds it")), qPrintable(log));
    // A host that holds the folder from outside the namespace still turns the start away.
    HostInstanceLock first;
    QString error;
    QVERIFY2(first.lock(settings.path(), &error), qPrintable(error));
    const QString second = start({});
    QVERIFY2(second.contains(QStringLiteral("another vistrel-host (process %1) is running")
                                 .arg(QCoreApplication::applicationPid())),
             qPrintable(second));
}

VISTREL_TEST_GUILESS_MAIN(TestHostInstanceLock)
#include "tst_hostinstancelock.moc"
