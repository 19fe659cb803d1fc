// The host's package loader: which plug-in files of a folder become packages.

#include "PackageLoader.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include "TestProgram.h"
#include <QtTest>

class TestPackageLoader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void onlyTheWantedPackagesLoad();
    void secondCopyOfAPackageIsSkipped();

private:
    // One folder for every test: a plug-in loads once per process, from one file.
    QTemporaryDir m_folder;
    QString m_first;
    QString m_second;
};

void TestPackageLoader::initTestCase()
{
    // A user who kept an old copy beside the new one, and a second package.
    m_first = m_folder.filePath(QStringLiteral("a-OstraPackage_Qml.so"));
    m_second = m_folder.filePath(QStringLiteral("b-OstraPackage_Qml.so"));
    QVERIFY(QFile::copy(QStringLiteral(OSTRA_PLUGIN), m_first));
    QVERIFY(QFile::copy(QStringLiteral(OSTRA_PLUGIN), m_second));
    QVERIFY(QFile::copy(QStringLiteral(TWIN_PLUGIN), m_folder.filePath(QStringLiteral("c-TwinPackage_Qml.so"))));
}

void TestPackageLoader::onlyTheWantedPackagesLoad()
{
    // The host loads the packages of the monitors it attaches, and the others only when a name
    // was not found: that second pass passes over what the first loaded.
    PackageLoader loader;
    QCOMPARE(loader.loadFrom(m_folder.path(), {QStringLiteral("TwinPackage")}), 1);
    QVERIFY(loader.package(QStringLiteral("TwinPackage")));
    QVERIFY(!loader.package(QStringLiteral("OstraPackage")));
    QCOMPARE(loader.loadFrom(m_folder.path(), {QStringLiteral("NoSuchPackage")}), 0);

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(m_second)));
    QTest::failOnWarning(QRegularExpression(QStringLiteral("TwinPackage")));
    QCOMPARE(loader.loadFrom(m_folder.path()), 1);
    QCOMPARE(loader.packages().size(), 2);
    QCOMPARE(loader.package(QStringLiteral("OstraPackage"))->filePath, m_first);
}

void TestPackageLoader::secondCopyOfAPackageIsSkipped()
{
    // The process must not abort, and the warning names both files so the user knows which one
    // to remove.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QRegularExpression::escape(m_second) + QStringLiteral(".*OstraPackage.*")
                                            + QRegularExpression::escape(m_first)));
    PackageLoader loader;
    QCOMPARE(loader.loadFrom(m_folder.path()), 2);

    QCOMPARE(loader.packages().size(), 2);
    const LoadedPackage *ostra = loader.package(QStringLiteral("OstraPackage"));
    QVERIFY(ostra);
    QCOMPARE(ostra->filePath, m_first); // files load in name order: the first one seen stays
    QVERIFY(loader.package(QStringLiteral("TwinPackage")));
}

VISTREL_TEST_GUILESS_MAIN(TestPackageLoader)
#include "tst_packageloader.moc"
