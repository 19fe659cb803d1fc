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
    void secondCopyOfAPackageIsSkipped();
};

void TestPackageLoader::secondCopyOfAPackageIsSkipped()
{
    // A user who kept an old copy beside the new one: the process must not abort, and the
    // warning names both files so the user knows which one to remove.
    QTemporaryDir folder;
    const QString first = folder.filePath(QStringLiteral("a-OstraPackage_Qml.so"));
    const QString second = folder.filePath(QStringLiteral("b-OstraPackage_Qml.so"));
    const QString twin = folder.filePath(QStringLiteral("c-TwinPackage_Qml.so"));
    QVERIFY(QFile::copy(QStringLiteral(OSTRA_PLUGIN), first));
    QVERIFY(QFile::copy(QStringLiteral(OSTRA_PLUGIN), second));
    QVERIFY(QFile::copy(QStringLiteral(TWIN_PLUGIN), twin));

    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QRegularExpression::escape(second) + QStringLiteral(".*OstraPackage.*")
                                            + QRegularExpression::escape(first)));
    PackageLoader loader;
    QCOMPARE(loader.loadFrom(folder.path()), 2);

    QCOMPARE(loader.packages().size(), 2);
    const LoadedPackage *ostra = loader.package(QStringLiteral("OstraPackage"));
    QVERIFY(ostra);
    QCOMPARE(ostra->filePath, first); // files load in name order: the first one seen stays
    QVERIFY(loader.package(QStringLiteral("TwinPackage")));
}

VISTREL_TEST_GUILESS_MAIN(TestPackageLoader)
#include "tst_packageloader.moc"
