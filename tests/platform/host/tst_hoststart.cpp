// The host's start as it ships: the window's QML compiling on the QML engine's loader thread
// while the plug-ins preload on their worker, the packages load and the monitors attach. The
// ThreadSanitizer build runs it with the suppressions every test shares; a race it reports
// makes the host end with an error.
#include "TestProgram.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestHostStart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsWithTheThreadedLoader_data();
    void startsWithTheThreadedLoader();
};

void TestHostStart::startsWithTheThreadedLoader_data()
{
    QTest::addColumn<QStringList>("monitors");
    // The first monitor's tiles compile ahead of it; a second one's compile after the first frame
    // with tiles, while that monitor attaches.
    QTest::newRow("one monitor") << QStringList{"--monitor", "OstraPackage:OS27Q1:TS-1"};
    QTest::newRow("two monitors") << QStringList{"--monitor", "OstraPackage:OS27Q1:TS-1", "--monitor",
                                                 "OstraPackage:OS24F1:TS-2"};
}

void TestHostStart::startsWithTheThreadedLoader()
{
    QFETCH(QStringList, monitors);
    const QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcess host;
    host.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("HOME"), home.path());
    host.setProcessEnvironment(environment);
    host.start(QStringLiteral(VISTREL_HOST),
               monitors
                   + QStringList{"--plugins", OSTRA_PLUGIN_DIR, "--settings", home.filePath(QStringLiteral("settings")),
                                 "--first-frame"});
    // Several times a release start: the sanitizer and the interpreted QML slow it down.
    const bool finished = host.waitForFinished(240000);
    if (!finished)
        host.kill();
    const QString output = QString::fromUtf8(host.readAll());
    QVERIFY2(finished, qPrintable(output.right(4000)));
    QVERIFY2(!output.contains(QStringLiteral("ThreadSanitizer")), qPrintable(output.left(12000)));
    QVERIFY2(host.exitStatus() == QProcess::NormalExit && host.exitCode() == 0, qPrintable(output.right(4000)));
    QVERIFY2(output.contains(QStringLiteral("all tiles shown")) && output.contains(QStringLiteral("every monitor attached")),
             qPrintable(output.right(4000)));
    QVERIFY2(!output.contains(QStringLiteral("does not compile")), qPrintable(output.right(4000)));
}

VISTREL_TEST_GUILESS_MAIN(TestHostStart)

#include "tst_hoststart.moc"
