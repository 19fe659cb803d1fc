/*
 * Checks with data tables how VxIccFolder makes a folder name out of a model name, confines an
 * identifier (a path relative to the ICC folder) to one folder, and turns local paths into
 * identifiers. A refusal by resolveInside() or identifierOf() shows as an empty string, whereas
 * safeFolderName() answers "_" when nothing usable is left. The tests share one temporary ICC
 * folder, set once at the start; linksCountWhereTheyLead() switches to its own and must put the
 * shared one back.
 */
#include <VxIccFolder.h>
#include <VxPlatform.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "TestProgram.h"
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
        // Just the slashes are replaced. Without a separator the remaining dots are ordinary
        // characters and cannot climb.
        QTest::newRow("slashes") << QStringLiteral("../../etc") << QStringLiteral(".._.._etc");
        // A name of dots alone would mean the parent folder, so the whole name becomes one
        // underscore, not one for each dot.
        QTest::newRow("only dots") << QStringLiteral("..") << QStringLiteral("_");
        // An empty segment would make the model's folder the ICC folder itself.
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

        QTest::newRow("model file") << "OS27Q1/sRGB Profile.icc"
                                    << "OS27Q1" << false << "OS27Q1/sRGB Profile.icc";
        QTest::newRow("device file below the model") << "OS27Q1/AppleColorSync/General.icc"
                                                     << "OS27Q1" << false << "OS27Q1/AppleColorSync/General.icc";
        // The file lies inside the folder and would pass with directOnly off, like the row before;
        // directOnly asks for a file right in the folder.
        QTest::newRow("sub-folder where one file is wanted") << "OS27Q1/AppleColorSync/x.icc"
                                                             << "OS27Q1" << true << "";
        // The answer is the tidied path, not the input: "./" vanishes and "a/.." cancels out.
        // Callers should go on with the returned string.
        QTest::newRow("dot segments inside") << "OS27Q1/./a/../b.icc"
                                             << "OS27Q1" << false << "OS27Q1/b.icc";
        QTest::newRow("climbing out") << "OS27Q1/../../x.icc"
                                      << "OS27Q1" << false << "";
        // This resolves to User Upload/x.icc, which is still in the ICC folder but not in the one
        // asked for.
        QTest::newRow("sibling folder") << "OS27Q1/../User Upload/x.icc"
                                        << "OS27Q1" << false << "";
        // A bare startsWith("OS27Q1") would accept this; the slash after the folder name has to be
        // part of the comparison.
        QTest::newRow("prefix of another name") << "OS27Q1x/a.icc"
                                                << "OS27Q1" << false << "";
        // Nothing is left after the folder name, so no file is named.
        QTest::newRow("the folder itself") << "OS27Q1/"
                                           << "OS27Q1" << false << "";
        QTest::newRow("absolute") << "/OS27Q1/a.icc"
                                  << "OS27Q1" << false << "";
        QTest::newRow("backslash") << "OS27Q1\\..\\x.icc"
                                   << "OS27Q1" << false << "";
        QTest::newRow("empty") << ""
                               << "OS27Q1" << false << "";
    }
    void identifiersStayInTheirFolder()
    {
        QFETCH(QString, identifier);
        QFETCH(QString, folder);
        QFETCH(bool, directOnly);
        QFETCH(QString, resolved);
        // None of these files exist below the shared root, so the rows are decided by the text of
        // the path alone.
        QCOMPARE(VxIccFolder::resolveInside(identifier, folder, directOnly), resolved);
    }

    void linksCountWhereTheyLead_data()
    {
        QTest::addColumn<QString>("identifier");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("directOnly");
        QTest::addColumn<bool>("accepted");

        QTest::newRow("a plain file") << "User Upload/mine.icc"
                                      << "User Upload" << true << true;
        // Compare with the dangling link below: a missing file is accepted, a link whose target is
        // missing is not.
        QTest::newRow("a file not there yet") << "User Upload/later.icc"
                                              << "User Upload" << true << true;
        QTest::newRow("link to a file of the same folder") << "User Upload/again.icc"
                                                           << "User Upload" << true << true;
        QTest::newRow("link out of the ICC folder") << "User Upload/out.icc"
                                                    << "User Upload" << true << false;
        // The target is in the ICC folder, yet under another model's folder, so staying inside the
        // root is not enough.
        QTest::newRow("link into the model folder") << "User Upload/borrowed.icc"
                                                    << "User Upload" << true << false;
        QTest::newRow("dangling link") << "User Upload/dangling.icc"
                                       << "User Upload" << true << false;
        // Here the link is a folder in the middle of the path. The test creates x.icc at its
        // target, so the refusal is not for want of a file.
        QTest::newRow("linked sub-folder leading out") << "OS27Q1/AppleColorSync/x.icc"
                                                       << "OS27Q1" << false << false;
    }
    void linksCountWhereTheyLead()
    {
        QFETCH(QString, identifier);
        QFETCH(QString, folder);
        QFETCH(bool, directOnly);
        QFETCH(bool, accepted);

        QTemporaryDir links; // its own ICC folder, beside a folder outside it
        QVERIFY(links.isValid());
        const QString root = links.filePath("ICC");
        const QString outside = links.filePath("outside");
        for (const QString &dir : {root + "/User Upload", root + "/OS27Q1", outside})
            QVERIFY(QDir().mkpath(dir));
        for (const QString &file : {root + "/User Upload/mine.icc", root + "/OS27Q1/sRGB Profile.icc",
                                    outside + "/secret.icc", outside + "/x.icc"}) {
            QFile made(file);
            // Empty files are enough, as the contents play no part in the decision.
            QVERIFY(made.open(QIODevice::WriteOnly));
        }
        // QFile::link() takes the target first and the name of the new link second.
        QVERIFY(QFile::link(root + "/User Upload/mine.icc", root + "/User Upload/again.icc"));
        QVERIFY(QFile::link(outside + "/secret.icc", root + "/User Upload/out.icc"));
        QVERIFY(QFile::link(root + "/OS27Q1/sRGB Profile.icc", root + "/User Upload/borrowed.icc"));
        QVERIFY(QFile::link(outside + "/gone.icc", root + "/User Upload/dangling.icc"));
        // AppleColorSync was left out of the folders made above, because a link cannot be created
        // over an existing name.
        QVERIFY(QFile::link(outside, root + "/OS27Q1/AppleColorSync"));
        VxPlatform::instance()->setIccFolder(root);

        // The result is kept and the shared ICC folder restored before comparing; a failed
        // QCOMPARE returns at once and would leave later tests with a deleted folder.
        const QString resolved = VxIccFolder::resolveInside(identifier, folder, directOnly);

        VxPlatform::instance()->setIccFolder(m_root.path());
        // An accepted link comes back under its own name: "User Upload/again.icc", not the
        // "mine.icc" it leads to.
        QCOMPARE(resolved, accepted ? identifier : QString());
    }

    void localPathsBecomeIdentifiers()
    {
        QCOMPARE(VxIccFolder::identifierOf(m_root.path() + "/OS27Q1/a.icc"), QStringLiteral("OS27Q1/a.icc"));
        // The text begins with the root, but ".." leads to a file beside it.
        QCOMPARE(VxIccFolder::identifierOf(m_root.path() + "/../a.icc"), QString());
        // A folder whose name merely starts like the root's: /tmp/abc against /tmp/abcx.
        QCOMPARE(VxIccFolder::identifierOf(m_root.path() + "x/a.icc"), QString());
        QCOMPARE(VxIccFolder::identifierOf(QString()), QString());
    }

private:
    QTemporaryDir m_root;
};

VISTREL_TEST_GUILESS_MAIN(TestIccFolder)
#include "tst_iccfolder.moc"
