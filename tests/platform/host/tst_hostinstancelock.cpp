// One host per settings folder: a second one is told which host runs there; the folder is
// free again once that host is gone.

#include "HostInstanceLock.h"

#include <QDir>
#include <QFile>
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

VISTREL_TEST_GUILESS_MAIN(TestHostInstanceLock)
#include "tst_hostinstancelock.moc"
