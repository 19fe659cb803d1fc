#include <VxIccFolder.h>
#include <VxPlatform.h>

#include <QTemporaryDir>
#include <QTest>

class TestIccFolder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        VxPlatform::instance()->setIccFolder(m_root.path());
    }

    void modelNamesBecomeOneSafeSegment_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("folder");

        QTest::newRow("plain") << QStringLiteral("OS27Q1") << QStringLiteral("OS27Q1");
        QTest::newRow("generic with a dash") << QStringLiteral("OS-Generic") << QStringLiteral("OS-Generic");
        QTest::newRow("slashes") << QStringLiteral("../../etc") << QStringLiteral(".._.._etc");
        QTest::newRow("only dots") << QStringLiteral("..") << QStringLiteral("_");
        QTest::newRow("empty") << QString() << QStringLiteral("_");
        QTest::newRow("control and quote characters") << QStringLiteral("A\"B\nC") << QStringLiteral("A_B_C");
    }
    void modelNamesBecomeOneSafeSegment()
    {
        QFETCH(QString, model);
        QFETCH(QString, folder);
        QCOMPARE(VxIccFolder::safeFolderName(model), folder);
    }

    void identifiersStayInTheirFolder_data()
    {
        QTest::addColumn<QString>("identifier");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("directOnly");
        QTest::addColumn<QString>("resolved"); // empty: refused

        QTest::newRow("model file") << "OS27Q1/sRGB Profile.icc" << "OS27Q1" << false << "OS27Q1/sRGB Profile.icc";
        QTest::newRow("device file below the model") << "OS27Q1/AppleColorSync/General.icc" << "OS27Q1" << false
                                                     << "OS27Q1/AppleColorSync/General.icc";
        QTest::newRow("sub-folder where one file is wanted") << "OS27Q1/AppleColorSync/x.icc" << "OS27Q1" << true
                                                             << "";
        QTest::newRow("dot segments inside") << "OS27Q1/./a/../b.icc" << "OS27Q1" << false << "OS27Q1/b.icc";
        QTest::newRow("climbing out") << "OS27Q1/../../x.icc" << "OS27Q1" << false << "";
        QTest::newRow("sibling folder") << "OS27Q1/../User Upload/x.icc" << "OS27Q1" << false << "";
        QTest::newRow("prefix of another name") << "OS27Q1x/a.icc" << "OS27Q1" << false << "";
        QTest::newRow("the folder itself") << "OS27Q1/" << "OS27Q1" << false << "";
        QTest::newRow("absolute") << "/OS27Q1/a.icc" << "OS27Q1" << false << "";
        QTest::newRow("backslash") << "OS27Q1\\..\\x.icc" << "OS27Q1" << false << "";
        QTest::newRow("empty") << "" << "OS27Q1" << false << "";
    }
    void identifiersStayInTheirFolder()
    {
        QFETCH(QString, identifier);
        QFETCH(QString, folder);
        QFETCH(bool, directOnly);
        QFETCH(QString, resolved);
        QCOMPARE(VxIccFolder::resolveInside(identifier, folder, directOnly), resolved);
    }

    void localPathsBecomeIdentifiers()
    {
        QCOMPARE(VxIccFolder::identifierOf(m_root.path() + "/OS27Q1/a.icc"), QStringLiteral("OS27Q1/a.icc"));
        QCOMPARE(VxIccFolder::identifierOf(m_root.path() + "/../a.icc"), QString());
        QCOMPARE(VxIccFolder::identifierOf(m_root.path() + "x/a.icc"), QString());
        QCOMPARE(VxIccFolder::identifierOf(QString()), QString());
    }

private:
    QTemporaryDir m_root;
};

QTEST_GUILESS_MAIN(TestIccFolder)
#include "tst_iccfolder.moc"
