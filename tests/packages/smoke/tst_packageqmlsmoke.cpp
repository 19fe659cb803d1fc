// Creates every QML file of every package plug-in in the build's plug-in folder, as the host
// would (monitor model on a simulated monitor, translator, main window, palettes), and fails
// on any warning or error logged while it is created, settles and is destroyed.

#include <QmlTestFixture.h>

#include <QCoreApplication>
#include <QQmlEngine>
#include <QTemporaryDir>
#include "TestProgram.h"
#include <QtTest>

#include <memory>

class TestPackageQmlSmoke : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void everyFileCreatesCleanly_data();
    void everyFileCreatesCleanly();

private:
    QTemporaryDir m_settingsDir;
    std::unique_ptr<QmlTestFixture> m_fixture;
    std::unique_ptr<QQmlEngine> m_engine;
    QHash<QString, QObject *> m_monitors; // package name -> monitor model of its first model
};

void TestPackageQmlSmoke::initTestCase()
{
    QVERIFY(m_settingsDir.isValid());
    m_engine = std::make_unique<QQmlEngine>();
    m_fixture = QmlTestFixture::startWithPackages(m_settingsDir.path(), m_engine.get());
    QVERIFY2(m_fixture, qPrintable("no package plug-in in " + QmlTestFixture::defaultPluginDir()));
    m_monitors = m_fixture->attachFirstModelOfEachPackage();
    QCOMPARE(m_monitors.size(), m_fixture->packageNames().size());
}

void TestPackageQmlSmoke::cleanupTestCase()
{
    m_fixture.reset(); // objects and monitor models before the engine
    m_engine.reset();
}

void TestPackageQmlSmoke::everyFileCreatesCleanly_data()
{
    QTest::addColumn<QString>("package");
    QTest::addColumn<QUrl>("url");
    for (const QString &package : m_fixture->packageNames()) {
        const QList<QUrl> files = m_fixture->qmlFiles(package);
        QVERIFY2(!files.isEmpty(), qPrintable(package + " has no QML file in its resources"));
        const QString root = m_fixture->packageUrl(package, QString()).toString();
        for (const QUrl &url : files)
            QTest::newRow(qPrintable(package + "/" + url.toString().mid(root.size()))) << package << url;
    }
}

void TestPackageQmlSmoke::everyFileCreatesCleanly()
{
    QFETCH(QString, package);
    QFETCH(QUrl, url);

    m_fixture->log()->clear();
    QObject *object = m_fixture->create(url, m_monitors.value(package));
    QVERIFY2(object, qPrintable(m_fixture->log()->messages().join('\n')));
    // Let queued work that the file started (syncs, deferred bindings) run and report.
    m_fixture->drain();
    QCoreApplication::processEvents();
    m_fixture->destroyObject(object);
    m_fixture->drain();
    QVERIFY2(m_fixture->log()->messages().isEmpty(), qPrintable(m_fixture->log()->messages().join('\n')));
}

VISTREL_TEST_MAIN(TestPackageQmlSmoke)
#include "tst_packageqmlsmoke.moc"
