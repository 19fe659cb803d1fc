/*
 * Checks text formatting, lenient reading of JSON values, URL resolution, file access and a shared
 * singleton, mostly through tables of inputs and expected results. Unusable input has to produce a
 * fallback, an empty result or false, and where a warning is part of that the test announces it
 * beforehand. The file tests share one temporary folder and keep apart by using different names in
 * it. The singleton test depends on counters that run for the whole process, so it is sensitive to
 * the order of its steps.
 */
#include "XS.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include "TestProgram.h"
#include <QTest>

#include <atomic>
#include <thread>
#include <vector>

namespace {

/** Counts how many of it exist, to see a singleton created once and cleaned up. */
class Counted
{
public:
    // The counters are atomic because the singleton is requested from several threads, and a
    // faulty double creation would count from two of them at once.
    Counted() { ++s_created; }
    ~Counted() { ++s_deleted; }
    // Never reset, so the singleton test expects running totals: 1 after the threads, 2 after the
    // second creation.
    static inline std::atomic<int> s_created{0};
    static inline std::atomic<int> s_deleted{0};
};

} // namespace

class TestXS : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void formatBool();
    void formatColor_data();
    void formatColor();
    void optString_data();
    void optString();
    void optInt_data();
    void optInt();
    void baseUrl_data();
    void baseUrl();
    void resolveUrl_data();
    void resolveUrl();
    void resolveLocalFile_data();
    void resolveLocalFile();

    void saveAndLoadData();
    void loadDataOfMissingFileIsEmpty();
    void saveDataIntoMissingFolderFails();
    void makePathCreatesParents();
    void loadJsonValue_data();
    void loadJsonValue();

    void singletonIsCreatedOnceAcrossThreads();

private:
    // Deleted with its contents when the test object is destroyed, so files written by one test
    // stay visible to the later ones.
    QTemporaryDir m_dir;
};

void TestXS::initTestCase()
{
    // Redirects the standard locations to test folders, which keeps the user's real data out of
    // reach.
    QStandardPaths::setTestModeEnabled(true);
    // A failure here stops the run before the other tests, which need the folder.
    QVERIFY(m_dir.isValid());
}

void TestXS::formatBool()
{
    QCOMPARE(XS::formatBool(true), QStringLiteral("true"));
    QCOMPARE(XS::formatBool(false), QStringLiteral("false"));
}

// The expected form is a hash sign and six upper-case digits; QColor::name() would give lower-case
// ones.
void TestXS::formatColor_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("expected");
    QTest::newRow("cyan of the colour table") << QColor(0, 255, 255) << "#00FFFF";
    QTest::newRow("dark grey") << QColor(0x4B, 0x4B, 0x4B) << "#4B4B4B";
    QTest::newRow("named colour") << QColor(QStringLiteral("red")) << "#FF0000";
    // The alpha value 0x80 must not show up, neither as extra digits nor as a changed colour.
    QTest::newRow("alpha is left out") << QColor(0xD9, 0xD9, 0xD9, 0x80) << "#D9D9D9";
}

void TestXS::formatColor()
{
    QFETCH(QColor, color);
    QFETCH(QString, expected);
    QCOMPARE(XS::formatColor(color), expected);
}

void TestXS::optString_data()
{
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("text") << QJsonValue(QStringLiteral("sRGB")) << "sRGB";
    // An empty string is a present value, so it must not be replaced by the fallback.
    QTest::newRow("empty text is a text") << QJsonValue(QString()) << "";
    // JSON numbers are stored as doubles, yet a whole one has to appear without a decimal point.
    QTest::newRow("whole number") << QJsonValue(16) << "16";
    // The shortest text that reads back as the same double, without the stray digits of its binary
    // value.
    QTest::newRow("fraction, shortest form") << QJsonValue(48.85) << "48.85";
    QTest::newRow("boolean") << QJsonValue(true) << "true";
    QTest::newRow("null gives the default") << QJsonValue(QJsonValue::Null) << "fallback";
    QTest::newRow("missing gives the default") << QJsonValue(QJsonValue::Undefined) << "fallback";
    QTest::newRow("object gives the default") << QJsonValue(QJsonObject{{"a", 1}}) << "fallback";
}

void TestXS::optString()
{
    QFETCH(QJsonValue, value);
    QFETCH(QString, expected);
    QCOMPARE(XS::optString(value, QStringLiteral("fallback")), expected);
    // A QJsonObject does not store an Undefined value, so for that row the key is absent and the
    // lookup has to give the fallback.
    QCOMPARE(XS::optString(QJsonObject{{"key", value}}, QStringLiteral("key"), QStringLiteral("fallback")),
             value.isUndefined() ? QStringLiteral("fallback") : expected);
}

// The fallback is -1. Numbers must be whole and fit an int, and text is accepted when it holds
// such a number, with spaces around it allowed.
void TestXS::optInt_data()
{
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("number") << QJsonValue(200) << 200;
    QTest::newRow("negative") << QJsonValue(-5) << -5;
    QTest::newRow("numeric text, as some services send codes") << QJsonValue(QStringLiteral("429")) << 429;
    QTest::newRow("numeric text with spaces") << QJsonValue(QStringLiteral(" 401 ")) << 401;
    QTest::newRow("fraction gives the default") << QJsonValue(2.5) << -1;
    // 1e12 is far above the largest 32-bit int, 2147483647, and must not be cut down to fit.
    QTest::newRow("beyond int gives the default") << QJsonValue(1e12) << -1;
    QTest::newRow("word gives the default") << QJsonValue(QStringLiteral("ok")) << -1;
    // Stricter than optString, which turns a boolean into text.
    QTest::newRow("boolean gives the default") << QJsonValue(true) << -1;
    QTest::newRow("missing gives the default") << QJsonValue(QJsonValue::Undefined) << -1;
}

void TestXS::optInt()
{
    QFETCH(QJsonValue, value);
    QFETCH(int, expected);
    QCOMPARE(XS::optInt(value, -1), expected);
    QJsonObject object;
    // Leaves the key out for the Undefined row, so that the lookup meets a missing key.
    if (!value.isUndefined())
        object.insert(QStringLiteral("cod"), value);
    QCOMPARE(XS::optInt(object, QStringLiteral("cod"), -1), expected);
}

// The trailing slash matters because resolving a relative URL replaces everything after the last
// slash: against ".../ICC/Model" the name a.icc would land in ICC, against ".../ICC/Model/" inside
// Model.
void TestXS::baseUrl_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<bool>("isFolder");
    QTest::addColumn<QUrl>("expected");
    QTest::newRow("folder without slash") << QUrl(QStringLiteral("file:///home/u/ICC/Model")) << true
                                          << QUrl(QStringLiteral("file:///home/u/ICC/Model/"));
    QTest::newRow("folder with slash stays")
        << QUrl(QStringLiteral("file:///home/u/ICC/")) << true << QUrl(QStringLiteral("file:///home/u/ICC/"));
    QTest::newRow("file gives its folder")
        << QUrl(QStringLiteral("file:///home/u/ICC/a.icc")) << false << QUrl(QStringLiteral("file:///home/u/ICC/"));
    QTest::newRow("qrc folder") << QUrl(QStringLiteral("qrc:/OstraPackage/qml")) << true
                                << QUrl(QStringLiteral("qrc:/OstraPackage/qml/"));
}

void TestXS::baseUrl()
{
    QFETCH(QUrl, url);
    QFETCH(bool, isFolder);
    QFETCH(QUrl, expected);
    QCOMPARE(XS::baseUrl(url, isFolder), expected);
}

void TestXS::resolveUrl_data()
{
    QTest::addColumn<QUrl>("base");
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QUrl>("expected");
    QTest::newRow("into a folder") << QUrl(QStringLiteral("file:///data/partition/")) << "M27/SN1/"
                                   << QUrl(QStringLiteral("file:///data/partition/M27/SN1/"));
    // The last segment, Main.qml, is dropped, so the image is looked up in the same folder.
    QTest::newRow("beside a file") << QUrl(QStringLiteral("qrc:/Pkg/qml/Main.qml")) << "images/a.png"
                                   << QUrl(QStringLiteral("qrc:/Pkg/qml/images/a.png"));
    // A reference with its own scheme ignores the base altogether.
    QTest::newRow("absolute wins") << QUrl(QStringLiteral("file:///data/")) << "qrc:/x.png"
                                   << QUrl(QStringLiteral("qrc:/x.png"));
}

void TestXS::resolveUrl()
{
    QFETCH(QUrl, base);
    QFETCH(QString, relative);
    QFETCH(QUrl, expected);
    QCOMPARE(XS::resolveUrl(base, relative), expected);
}

void TestXS::resolveLocalFile_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<QString>("expected");
    QTest::newRow("file URL") << QUrl(QStringLiteral("file:///tmp/cursor.png")) << "/tmp/cursor.png";
    // Qt's file classes open resources by a path starting with ":/", not by a qrc URL. The next
    // row gets the same result although its slash is missing.
    QTest::newRow("qrc URL") << QUrl(QStringLiteral("qrc:/images/cursor.png")) << ":/images/cursor.png";
    QTest::newRow("qrc URL without leading slash")
        << QUrl(QStringLiteral("qrc:images/cursor.png")) << ":/images/cursor.png";
    QTest::newRow("plain path") << QUrl(QStringLiteral("/tmp/cursor.png")) << "/tmp/cursor.png";
    // An empty string tells the caller that the URL cannot be opened as a file.
    QTest::newRow("web URL has no local file") << QUrl(QStringLiteral("https://example.com/a.png")) << "";
}

void TestXS::resolveLocalFile()
{
    QFETCH(QUrl, url);
    QFETCH(QString, expected);
    QCOMPARE(XS::resolveLocalFile(url), expected);
}

void TestXS::saveAndLoadData()
{
    const QString path = m_dir.filePath(QStringLiteral("data.bin"));
    // The length is given because the data starts with a zero byte, at which a plain C string
    // would end. It counts two bytes, seven letters and one more byte.
    const QByteArray bytes("\x00\x01profile\xff", 10);
    QVERIFY(XS::saveData(path, bytes));
    QCOMPARE(XS::loadData(path), bytes);
    QVERIFY(XS::saveData(path, QByteArray())); // an empty database file is a valid result
    QVERIFY(QFile::exists(path));
    QCOMPARE(XS::loadData(path), QByteArray());
}

void TestXS::loadDataOfMissingFileIsEmpty()
{
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot read")));
    // An empty result alone could also come from an empty file, as in saveAndLoadData(), so the
    // warning is required too.
    QVERIFY(XS::loadData(m_dir.filePath(QStringLiteral("missing.bin"))).isEmpty());
}

// Saving does not create parent folders; that is left to makePath().
void TestXS::saveDataIntoMissingFolderFails()
{
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot write")));
    QVERIFY(!XS::saveData(m_dir.filePath(QStringLiteral("no/such/folder/data.bin")), "x"));
}

void TestXS::makePathCreatesParents()
{
    const QString path = m_dir.filePath(QStringLiteral("a/b/c"));
    QVERIFY(XS::makePath(path));
    QVERIFY(QDir(path).exists());
    QVERIFY(XS::makePath(path)); // existing is success
    // An empty path names no folder and counts as a failure.
    QVERIFY(!XS::makePath(QString()));
}

void TestXS::loadJsonValue_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QJsonValue>("expected");
    QTest::addColumn<QString>("warning");
    QTest::newRow("object") << QByteArray(R"({"a": 1})") << QJsonValue(QJsonObject{{"a", 1}}) << "";
    QTest::newRow("array") << QByteArray("[1, 2]") << QJsonValue(QJsonArray{1, 2}) << "";
    QTest::newRow("malformed") << QByteArray(R"({"a": )") << QJsonValue(QJsonValue::Undefined) << "malformed JSON";
    // Gives Undefined just like malformed text, but the row lists no warning for it.
    QTest::newRow("empty file") << QByteArray() << QJsonValue(QJsonValue::Undefined) << "";
}

void TestXS::loadJsonValue()
{
    QFETCH(QByteArray, content);
    QFETCH(QJsonValue, expected);
    QFETCH(QString, warning);
    const QString path = m_dir.filePath(QStringLiteral("value.json"));
    // Each row overwrites the same file, so the content of the row before must be gone completely.
    QVERIFY(XS::saveData(path, content));
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
    QCOMPARE(XS::loadJsonValue(path), expected);
}

void TestXS::singletonIsCreatedOnceAcrossThreads()
{
    std::vector<std::thread> threads;
    // Sized before the threads start, so each thread writes its own element and the vector is not
    // reallocated under them.
    std::vector<Counted *> seen(8, nullptr);
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&seen, i] { seen[i] = XS::singleton<Counted>(); });
    // The results may be read only after the joins, which guarantee that the writes of the threads
    // are complete.
    for (std::thread &thread : threads)
        thread.join();
    QCOMPARE(Counted::s_created.load(), 1);
    for (Counted *object : seen)
        QCOMPARE(object, seen.front());

    // Deletes the instance, after which the pointers in seen dangle; that is why they are compared
    // beforehand.
    XS::runSingletonCleanups();
    QCOMPARE(Counted::s_deleted.load(), 1);
    // A fresh one after the clean-up, made by the factory this time.
    Counted *made = nullptr;
    // With the first instance gone the factory is called, and the object it made has to be the one
    // returned.
    QVERIFY(XS::singleton<Counted>([&made] { return made = new Counted; }) == made);
    QCOMPARE(Counted::s_created.load(), 2);
}

VISTREL_TEST_GUILESS_MAIN(TestXS)
#include "tst_xs.moc"
