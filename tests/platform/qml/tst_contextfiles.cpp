/*
 * Qt Test suite that drives the VxContext singleton with files in a temporary folder and with
 * applications registered in VxPlatformProgram. Each test but the last takes its rows from the
 * _data function of the same name, and init() gives every row a new folder, so a link or copy made
 * for one row cannot affect the next. write() puts the input files there and urlOf() names them,
 * also when they do not exist. Registered applications live in a singleton outside that folder, so
 * the tests that add them also clear them.
 */
#include <VxContext.h>
#include <VxPlatformProgram.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "TestProgram.h"
#include <QTest>

// The host's file checks for profiles the user adds and removes: what counts as an ICC
// profile, which files are really inside a folder once links and ".." are resolved, and a copy
// that never replaces a different file.
class TestContextFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void iccProfileNeedsSuffixAndSignature_data();
    void iccProfileNeedsSuffixAndSignature();
    void insideAFolderAfterResolving_data();
    void insideAFolderAfterResolving();
    void copyNeverReplacesADifferentFile_data();
    void copyNeverReplacesADifferentFile();
    void validValues_data();
    void validValues();
    void applicationIdOfAFile_data();
    void applicationIdOfAFile();
    void installedApplicationsAsTheChooserOffersThem();

private:
    QUrl write(const QString &relativePath, const QByteArray &bytes);
    QUrl urlOf(const QString &relativePath) const;

    // Held by pointer so that init() can swap in a new folder; the old QTemporaryDir deletes its
    // folder and contents when it is destroyed.
    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

// 36 filler bytes put "acsp" at offsets 36 to 39, where an ICC header carries its signature. The
// tag comes after it and only makes profiles differ, as iccBytes("old") and iccBytes("new") do.
QByteArray iccBytes(const QByteArray &tag)
{
    return QByteArray(36, 'x') + "acsp" + tag;
}

} // namespace

// Qt Test runs this before every data row, not once per test function. Both subfolders must exist
// before write() is called, because opening a QFile for writing does not create missing folders.
void TestContextFiles::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("User Upload")));
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("Model")));
}

// Builds the address without touching the disk, so the file may be missing, and a ".." in the path
// stays in the address for the code under test to resolve.
QUrl TestContextFiles::urlOf(const QString &relativePath) const
{
    return QUrl::fromLocalFile(m_dir->filePath(relativePath));
}

// Creates the file or truncates an existing one. A failed open or a short write gives an empty
// QUrl, which is not valid, so callers can tell a broken setup from a wrong answer by checking
// isValid().
QUrl TestContextFiles::write(const QString &relativePath, const QByteArray &bytes)
{
    QFile file(m_dir->filePath(relativePath));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return urlOf(relativePath);
}

void TestContextFiles::iccProfileNeedsSuffixAndSignature_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("profile");
    QTest::newRow("icc with signature") << "a.icc" << iccBytes("rest") << true;
    QTest::newRow("ICM in capitals") << "a.ICM" << iccBytes("rest") << true;
    QTest::newRow("text named .icc") << "a.icc" << QByteArray("hello") << false;
    // With 37 filler bytes the signature starts at offset 37, so finding "acsp" somewhere in the
    // file must not be enough.
    QTest::newRow("signature one byte late") << "a.icc" << (QByteArray(37, 'x') + "acsp") << false;
    // 36 + 3 = 39 bytes: the file ends one byte before the signature would be complete, and the
    // short read must count as no profile.
    QTest::newRow("header cut before the signature ends") << "a.icc" << (QByteArray(36, 'x') + "acs") << false;
    QTest::newRow("profile bytes under .txt") << "a.txt" << iccBytes("rest") << false;
}

void TestContextFiles::iccProfileNeedsSuffixAndSignature()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, profile);
    const QUrl url = write(name, bytes);
    // Without this check a failed write would pass unnoticed in the rows that expect false.
    QVERIFY(url.isValid());
    QCOMPARE(VxContext::instance()->urlIsIccProfile(url), profile);
}

void TestContextFiles::insideAFolderAfterResolving_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("inside");
    QTest::newRow("a file of the folder") << "User Upload/mine.icc" << true;
    // The text of this path begins with the folder's own path, so a plain prefix comparison would
    // wrongly accept it; resolved, it is Model/model.icc.
    QTest::newRow("through .. back out") << "User Upload/../Model/model.icc" << false;
    // The reverse trap: the link itself lies in User Upload, but its target is Model/model.icc,
    // and the target decides.
    QTest::newRow("a link to a file outside") << "User Upload/link.icc" << false;
    QTest::newRow("a file of another folder") << "Model/model.icc" << false;
    QTest::newRow("a missing file") << "User Upload/none.icc" << false;
}

void TestContextFiles::insideAFolderAfterResolving()
{
    QFETCH(QString, file);
    QFETCH(bool, inside);
    // All files and the link are made for each row, whichever one it asks about, so "none.icc" is
    // the only name in the table with nothing behind it.
    QVERIFY(write(QStringLiteral("User Upload/mine.icc"), iccBytes("mine")).isValid());
    QVERIFY(write(QStringLiteral("Model/model.icc"), iccBytes("model")).isValid());
    QVERIFY(QFile::link(m_dir->filePath(QStringLiteral("Model/model.icc")),
                        m_dir->filePath(QStringLiteral("User Upload/link.icc"))));
    QCOMPARE(VxContext::instance()->urlIsInFolder(urlOf(file), urlOf(QStringLiteral("User Upload"))), inside);
}

void TestContextFiles::copyNeverReplacesADifferentFile_data()
{
    QTest::addColumn<QByteArray>("existing"); // empty: no file of that name yet
    QTest::addColumn<bool>("copied");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("new name") << QByteArray() << true << iccBytes("new");
    // A target with identical content counts as success, so repeating a copy that was already made
    // returns true.
    QTest::newRow("same bytes already there") << iccBytes("new") << true << iccBytes("new");
    QTest::newRow("different file of that name") << iccBytes("old") << false << iccBytes("old");
}

void TestContextFiles::copyNeverReplacesADifferentFile()
{
    QFETCH(QByteArray, existing);
    QFETCH(bool, copied);
    QFETCH(QByteArray, after);
    const QUrl from = write(QStringLiteral("Model/new.icc"), iccBytes("new"));
    const QUrl to = urlOf(QStringLiteral("User Upload/new.icc"));
    // The empty value stands for "no file", so this table cannot describe an existing target of
    // zero bytes.
    if (!existing.isEmpty())
        QVERIFY(write(QStringLiteral("User Upload/new.icc"), existing).isValid());
    // Only the refused copy may warn. Qt Test also fails the row if an announced message does not
    // arrive, so this checks that the refusal is reported.
    if (!copied)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("different file")));
    QCOMPARE(VxContext::instance()->urlFileCopyNoReplace(from, to), copied);
    // The target is read back after a refusal too: a false result alone would not show that the
    // old bytes survived.
    QFile target(to.toLocalFile());
    QVERIFY(target.open(QIODevice::ReadOnly));
    QCOMPARE(target.readAll(), after);
}

void TestContextFiles::validValues_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("valid");
    // Only undefined and null are invalid. The rows with false, zero and an empty text guard
    // against testing the value for truth, which would reject usable settings.
    QTest::newRow("undefined") << QVariant() << false;
    QTest::newRow("null") << QVariant::fromValue(nullptr) << false;
    QTest::newRow("false") << QVariant(false) << true;
    QTest::newRow("zero") << QVariant(0) << true;
    QTest::newRow("empty text") << QVariant(QString()) << true;
}

void TestContextFiles::validValues()
{
    QFETCH(QVariant, value);
    QFETCH(bool, valid);
    QCOMPARE(VxContext::isValid(value), valid);
}

void TestContextFiles::applicationIdOfAFile_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<QString>("id");
    QTest::newRow("installed application: its identifier")
        << QUrl(QStringLiteral("file:///Applications/Editor.app")) << QStringLiteral("com.maker.Editor");
    // This program is not registered, so the file name serves as identifier: "/bin/sh" gives "sh".
    QTest::newRow("unknown program: its file name") << QUrl(QStringLiteral("file:///bin/sh")) << QStringLiteral("sh");
    // The fallback to the file name needs something at that path; otherwise "Tool.app" would be
    // returned for an application that is not there.
    QTest::newRow("path to nothing: no identifier")
        << QUrl(QStringLiteral("file:///Applications/Tool.app")) << QString();
    // Nothing follows the last slash, so there is no file name to fall back on.
    QTest::newRow("folder with a trailing slash: no identifier") << QUrl(QStringLiteral("file:///tmp/")) << QString();
    QTest::newRow("no address: no identifier") << QUrl() << QString();
}

// Applications the user picks are stored under the identifier the system reports for them in
// front, so that a picked application is recognised when it comes to the front.
void TestContextFiles::applicationIdOfAFile()
{
    QFETCH(QUrl, url);
    QFETCH(QString, id);
    // Registered for every row, so the rows expecting another answer also show that a known
    // application is not returned for a foreign address.
    VxPlatformProgram::instance()->registerApplication(QStringLiteral("com.maker.Editor"), QStringLiteral("Editor"),
                                                       QUrl(QStringLiteral("file:///Applications/Editor.app")));
    QCOMPARE(VxContext::instance()->appUrlId(url), id);
    VxPlatformProgram::instance()->clearApplications();
}

// The application chooser offers the system's installed applications by the names the user
// sees, each with the address it answers; one whose location is unknown cannot be chosen.
void TestContextFiles::installedApplicationsAsTheChooserOffersThem()
{
    VxPlatformProgram *program = VxPlatformProgram::instance();
    program->registerApplication(QStringLiteral("org.maker.Zed"), QStringLiteral("zed"),
                                 QUrl(QStringLiteral("file:///Applications/zed.app")));
    program->registerApplication(QStringLiteral("com.maker.Player"), QStringLiteral("Player"),
                                 QUrl(QStringLiteral("file:///Applications/Player.app")));
    program->registerApplication(QStringLiteral("com.maker.Hidden"), QStringLiteral("Hidden"), QUrl());
    // An empty name must not produce a blank entry; the identifier is expected in its place.
    program->registerApplication(QStringLiteral("com.maker.Alpha"), QString(),
                                 QUrl(QStringLiteral("file:///Applications/Alpha.app")));

    // Each entry is flattened to "name|id|url", so one comparison covers the content, the order
    // and the number of entries.
    QStringList offered;
    for (const QVariant &entry : VxContext::instance()->installedApplications()) {
        const QVariantMap application = entry.toMap();
        offered.append(application.value(QStringLiteral("name")).toString() + QLatin1Char('|')
                       + application.value(QStringLiteral("id")).toString() + QLatin1Char('|')
                       + application.value(QStringLiteral("url")).toUrl().toString());
    }
    // Cleared before the comparison, because a failing QCOMPARE returns at once and would leave
    // these applications registered for later tests.
    program->clearApplications();
    // The order differs from that of registration and fits the shown names with case ignored; by
    // plain character codes "Player" would come before "com.maker.Alpha". The entry without an
    // address is absent.
    QCOMPARE(offered, (QStringList{"com.maker.Alpha|com.maker.Alpha|file:///Applications/Alpha.app",
                                   "Player|com.maker.Player|file:///Applications/Player.app",
                                   "zed|org.maker.Zed|file:///Applications/zed.app"}));
    // Asking again after the clearing shows that the list follows the current registrations.
    QVERIFY(VxContext::instance()->installedApplications().isEmpty());
}

VISTREL_TEST_GUILESS_MAIN(TestContextFiles)
#include "tst_contextfiles.moc"
