#include "XEnvironment.h"

#include <QFile>
#include <QStandardPaths>
#include "LogCapture.h"

#include <QTemporaryDir>
#include "TestProgram.h"
#include <QTest>

namespace {

} // namespace

class TestXEnvironment : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void varReadsTheHostSettingsFile();
    void deviceChoice_data();
    void deviceChoice();
    void overridesWinAndClear();
    void hostDefaultsGiveWayToTheFile_data();
    void hostDefaultsGiveWayToTheFile();
    void missingFileAnswersDefaults();
    void defaultFileLivesInTheConfigFolder();
    void secretsAreNeverLogged();

private:
    void writeSettings(const QByteArray &ini);

    QTemporaryDir m_dir;
    QString m_file;
};

void TestXEnvironment::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    m_file = m_dir.filePath(QStringLiteral("vistrel-host.ini"));
}

void TestXEnvironment::init()
{
    writeSettings("[General]\n"
                  "openweather.api=https://api.example.com/data/2.5/forecast/daily\n"
                  "using.hdr=true\n"
                  "using.shortcuts=1\n"
                  "using.resolution=off\n"
                  "using.dpi-scaling=maybe\n"
                  "[weather]\n"
                  "interval=30\n");
}

void TestXEnvironment::cleanup()
{
    XEnvironment::clearOverrides();
    XEnvironment::clearDefaults();
    XEnvironment::setSettingsFile(QString());
}

void TestXEnvironment::writeSettings(const QByteArray &ini)
{
    QFile file(m_file);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(ini);
    file.close();
    XEnvironment::setSettingsFile(m_file); // also re-reads it
}

void TestXEnvironment::varReadsTheHostSettingsFile()
{
    QCOMPARE(XEnvironment::settingsFile(), m_file);
    QCOMPARE(XEnvironment::var(QStringLiteral("openweather.api")).toString(),
             QStringLiteral("https://api.example.com/data/2.5/forecast/daily"));
    QCOMPARE(XEnvironment::var(QStringLiteral("weather/interval")).toInt(), 30);
    QVERIFY(!XEnvironment::var(QStringLiteral("unknown.key")).isValid());
    QCOMPARE(XEnvironment::var(QStringLiteral("unknown.key"), 7).toInt(), 7);
}

void TestXEnvironment::deviceChoice_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("expected");
    QTest::addColumn<bool>("warns");
    QTest::newRow("true") << "using.hdr" << true << false;
    QTest::newRow("1") << "using.shortcuts" << true << false;
    QTest::newRow("off") << "using.resolution" << false << false;
    QTest::newRow("not a switch is off, with a warning") << "using.dpi-scaling" << false << true;
    QTest::newRow("unknown is off") << "using.nothing" << false << false;
}

void TestXEnvironment::deviceChoice()
{
    QFETCH(QString, key);
    QFETCH(bool, expected);
    QFETCH(bool, warns);
    if (warns)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("is not a switch")));
    QCOMPARE(XEnvironment::varDeviceChoice(key), expected);
}

void TestXEnvironment::overridesWinAndClear()
{
    XEnvironment::setOverride(QStringLiteral("using.hdr"), false);
    XEnvironment::setOverride(QStringLiteral("using.nothing"), QStringLiteral("yes"));
    QVERIFY(!XEnvironment::varDeviceChoice(QStringLiteral("using.hdr")));
    QVERIFY(XEnvironment::varDeviceChoice(QStringLiteral("using.nothing")));
    XEnvironment::clearOverrides();
    QVERIFY(XEnvironment::varDeviceChoice(QStringLiteral("using.hdr")));
    QVERIFY(!XEnvironment::varDeviceChoice(QStringLiteral("using.nothing")));
}

void TestXEnvironment::hostDefaultsGiveWayToTheFile_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("override");
    QTest::addColumn<bool>("expected");
    QTest::newRow("nothing else: the host's default") << "using.hi-dpi" << QVariant() << true;
    QTest::newRow("the file turns it off") << "using.resolution" << QVariant() << false;
    QTest::newRow("the file turns it on") << "using.hdr" << QVariant() << true;
    QTest::newRow("the command line turns it off") << "using.hi-dpi" << QVariant(QStringLiteral("false")) << false;
}

// The host switches features on by default; its settings file and command line still decide.
void TestXEnvironment::hostDefaultsGiveWayToTheFile()
{
    QFETCH(QString, key);
    QFETCH(QVariant, override);
    QFETCH(bool, expected);
    for (const char *feature : {"using.hi-dpi", "using.resolution", "using.hdr"})
        XEnvironment::setDefault(QLatin1String(feature), true);
    if (override.isValid())
        XEnvironment::setOverride(key, override);
    QCOMPARE(XEnvironment::varDeviceChoice(key), expected);
    QCOMPARE(XEnvironment::var(QStringLiteral("unknown.key"), 7).toInt(), 7);
}

void TestXEnvironment::missingFileAnswersDefaults()
{
    XEnvironment::setSettingsFile(m_dir.filePath(QStringLiteral("absent.ini")));
    QVERIFY(!XEnvironment::var(QStringLiteral("openweather.api")).isValid());
    QVERIFY(!XEnvironment::varDeviceChoice(QStringLiteral("using.hdr")));
}

void TestXEnvironment::defaultFileLivesInTheConfigFolder()
{
    XEnvironment::setSettingsFile(QString());
    QCOMPARE(XEnvironment::settingsFile(),
             QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/vistrel-host.ini"));
}

void TestXEnvironment::secretsAreNeverLogged()
{
    const QByteArray secret = "s3cr3t-0123456789";
    writeSettings("openweather.appid=" + secret + "\n");
    LogCapture capture;
    QCOMPARE(XEnvironment::var(QStringLiteral("openweather.appid")).toByteArray(), secret);
    XEnvironment::varDeviceChoice(QStringLiteral("openweather.appid")); // misuse: warns about the key only
    capture.stop();
    const QString log = capture.text();
    QVERIFY(log.contains(QStringLiteral("openweather.appid")));
    QVERIFY2(!log.contains(QString::fromLatin1(secret)), qPrintable(log));
}

VISTREL_TEST_GUILESS_MAIN(TestXEnvironment)
#include "tst_xenvironment.moc"
