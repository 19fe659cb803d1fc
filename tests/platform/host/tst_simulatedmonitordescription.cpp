// Monitor description files of vistrel-host (--monitors FILE.json): what is attached, and
// how a bad file is turned down.

#include "SimulatedMonitorDescription.h"

#include <QFile>
#include <QTemporaryDir>
#include "TestProgram.h"
#include <QtTest>

namespace {

// `latency` goes into the JSON as it is, so a row also picks the JSON type: 40.5 is a number,
// while a value with its own quotes is a string.
QByteArray monitorsWithLatency(const QByteArray &latency)
{
    return R"({"monitors": [{"package": "OstraPackage", "model": "OS27Q1", "busLatencyMs": )" + latency + "}]}";
}

// Here `latency` is a whole JSON object with "read", "write" or "codes", not a single number.
QByteArray monitorsWithSimulatorLatency(const QByteArray &latency)
{
    return R"({"monitors": [{"package": "OstraPackage", "model": "OS27Q1", "simulator": {"latency": )" + latency
           + "}}]}";
}

} // namespace

// descriptionFiles() covers whole files, good and bad; the other two tests vary the fields of one
// valid monitor through readOneMonitor(). The rows of a test share one file name and rewrite the
// file each time.
class TestSimulatedMonitorDescription : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void descriptionFiles_data();
    void descriptionFiles();
    void firmwareAndPanel_data();
    void firmwareAndPanel();
    void serialNumber_data();
    void serialNumber();

private:
    /** A description file of one monitor with `fields`, read. */
    QList<SimulatedMonitorDescription> readOneMonitor(const QByteArray &fields, QString *error);

    QTemporaryDir m_folder;
};

// A row gives either a path or the content of a file to write. The latency is compared only when a
// monitor was read, so the 0 in the refused rows is a filler.
void TestSimulatedMonitorDescription::descriptionFiles_data()
{
    QTest::addColumn<QString>("path"); // empty: a file holding `content`
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("expectedMonitors");
    QTest::addColumn<QString>("expectedError"); // a part of the error; empty: accepted
    QTest::addColumn<int>("expectedLatency");   // of the first monitor

    QTest::newRow("two monitors")
        << QString()
        << QByteArray(
               R"({"monitors": [{"package": "OstraPackage", "model": "OS27Q1", "serial": "A", "busLatencyMs": 40},
                                        {"package": "OstraPackage", "model": "OS40W2", "connection": "builtin"}]})")
        << 2 << QString() << 40;
    // Together with the 10001 row below this fixes the cap as inclusive.
    QTest::newRow("latency at the cap") << QString() << monitorsWithLatency("10000") << 1 << QString() << 10000;
    // The incomplete entry is dropped with a warning and the file is still accepted, which leaves
    // one monitor. That one names no latency, and -1 stands for this.
    QTest::newRow("entry without a model is skipped")
        << QString()
        << QByteArray(R"({"monitors": [{"package": "OstraPackage"}, {"package": "OstraPackage", "model": "OS27Q1"}]})")
        << 1 << QString() << -1;

    const QString latencyRange = QStringLiteral("milliseconds between 0 and 10000");
    QTest::newRow("latency over the cap") << QString() << monitorsWithLatency("10001") << 0 << latencyRange << 0;
    // 1e12 does not fit a 32-bit int, so the range has to be checked before the value is narrowed.
    QTest::newRow("huge latency") << QString() << monitorsWithLatency("1e12") << 0 << latencyRange << 0;
    QTest::newRow("negative latency") << QString() << monitorsWithLatency("-5") << 0 << latencyRange << 0;
    QTest::newRow("latency as text") << QString() << monitorsWithLatency(R"("40")") << 0 << latencyRange << 0;
    // A fraction is refused, not rounded to 40.
    QTest::newRow("latency with a fraction") << QString() << monitorsWithLatency("40.5") << 0 << latencyRange << 0;

    // The simulator's own latencies take the same cap as busLatencyMs.
    QTest::newRow("simulator latencies at the cap")
        << QString()
        << monitorsWithSimulatorLatency(R"({"read": 10000, "write": 0, "codes": {"0x10": {"read": 10000}}})") << 1
        << QString() << -1;
    // Expects more of the message than the other rows: which latency is wrong and the value that
    // was read, here 60000.
    QTest::newRow("simulator read latency over the cap")
        << QString() << monitorsWithSimulatorLatency(R"({"read": 60000})") << 0
        << QStringLiteral("simulator latency read 60000; it wants ") + latencyRange << 0;
    QTest::newRow("simulator write latency negative")
        << QString() << monitorsWithSimulatorLatency(R"({"write": -1})") << 0 << latencyRange << 0;
    // The cap holds for each code's own latencies too, and the message must name the code.
    QTest::newRow("simulator latency of a code over the cap")
        << QString() << monitorsWithSimulatorLatency(R"({"codes": {"0x10": {"write": 10001}}})") << 0
        << QStringLiteral("simulator latency write of code 0x10") << 0;
    QTest::newRow("simulator latency as text")
        << QString() << monitorsWithSimulatorLatency(R"({"read": "40"})") << 0 << latencyRange << 0;

    // An empty list is no request for the default monitors.
    QTest::newRow("no monitors") << QString() << QByteArray(R"({"monitors": []})") << 0
                                 << QStringLiteral("lists no monitors") << 0;
    // Unlike the empty list above, this one has an entry, but skipping it leaves nothing. That is
    // an error with a message of its own, not an empty success.
    QTest::newRow("no monitor with a package and a model")
        << QString() << QByteArray(R"({"monitors": [{"package": "OstraPackage"}]})") << 0
        << QStringLiteral("lists no monitor with a package and a model") << 0;

    const QString notAList = QStringLiteral("\"monitors\" must be a list");
    QTest::newRow("monitors is an object")
        << QString() << QByteArray(R"({"monitors": {"package": "OstraPackage", "model": "OS27Q1"}})") << 0 << notAList
        << 0;
    // The key is "monitor", without the s, so the list under it must not be picked up.
    QTest::newRow("monitors is missing") << QString()
                                         << QByteArray(
                                                R"({"monitor": [{"package": "OstraPackage", "model": "OS27Q1"}]})")
                                         << 0 << notAList << 0;
    QTest::newRow("top level is a list") << QString()
                                         << QByteArray(R"([{"package": "OstraPackage", "model": "OS27Q1"}])") << 0
                                         << QStringLiteral("not a JSON object") << 0;
    QTest::newRow("not JSON") << QString() << QByteArray("{monitors") << 0 << QStringLiteral("not valid JSON") << 0;
    // Empty content is no JSON document, so the parser's error is expected and not the one about a
    // list without monitors.
    QTest::newRow("empty file") << QString() << QByteArray() << 0 << QStringLiteral("not valid JSON") << 0;

    // The number is spelled out here while the padding below follows maxFileBytes, so a change of
    // the cap shows up in these rows.
    const QString tooLarge = QStringLiteral("larger than 1048576 bytes");
    // JSON allows trailing spaces, so the padded text stays valid and its size is the first thing
    // wrong with it. A reader without the cap would report that it lists no monitors.
    QTest::newRow("one byte over the size cap")
        << QString()
        << QByteArray(R"({"monitors": []})").leftJustified(SimulatedMonitorDescription::maxFileBytes + 1, ' ') << 0
        << tooLarge << 0;
    // /dev/zero never ends and reports a size of 0, so the reader has to limit the bytes it reads
    // and cannot go by the file's size.
    QTest::newRow("endless file") << QStringLiteral("/dev/zero") << QByteArray() << 0 << tooLarge << 0;
    QTest::newRow("missing file") << m_folder.filePath(QStringLiteral("missing.json")) << QByteArray() << 0
                                  << QStringLiteral("cannot be read") << 0;
    // A folder passes a plain check for existence, so the failure has to be noticed when it is
    // opened or read.
    QTest::newRow("a folder") << m_folder.path() << QByteArray() << 0 << QStringLiteral("cannot be read") << 0;
}

void TestSimulatedMonitorDescription::descriptionFiles()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, content);
    QFETCH(int, expectedMonitors);
    QFETCH(QString, expectedError);
    QFETCH(int, expectedLatency);

    // Rows without a path share monitors.json. Truncating matters because a short text may follow
    // the padded one of more than a megabyte, whose tail would otherwise remain.
    if (path.isEmpty()) {
        path = m_folder.filePath(QStringLiteral("monitors.json"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The file is closed at the end of this block, which flushes its buffer before fromFile()
        // opens the same path.
        QCOMPARE(file.write(content), content.size());
    }
    // Only these two rows hold an entry that gets skipped. An expected message that never comes
    // fails the test, so the other rows must not ask for it.
    if (QByteArray(QTest::currentDataTag()).startsWith("entry without a model")
        || QByteArray(QTest::currentDataTag()) == "no monitor with a package and a model")
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("skipping an entry")));

    QString error;
    const QList<SimulatedMonitorDescription> descriptions = SimulatedMonitorDescription::fromFile(path, &error);
    if (expectedError.isEmpty()) {
        QVERIFY2(error.isEmpty(), qPrintable(error));
    } else {
        QVERIFY2(error.contains(expectedError), qPrintable(error));
        QVERIFY2(error.contains(path), qPrintable(error)); // the user learns which file
    }
    QCOMPARE(descriptions.size(), expectedMonitors);
    if (!descriptions.isEmpty())
        QCOMPARE(descriptions.first().busLatencyMs, expectedLatency);
}

// `fields` is spliced between the braces of the single entry. The callers start it with package
// and model, and a row's own text therefore begins with a comma: `"model": "FW27U1"` and `,
// "firmware": 27` join into one object. If the file cannot be opened for writing, the list is
// empty and `error` says so.
QList<SimulatedMonitorDescription> TestSimulatedMonitorDescription::readOneMonitor(const QByteArray &fields,
                                                                                   QString *error)
{
    const QString path = m_folder.filePath(QStringLiteral("one.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        *error = QStringLiteral("cannot write %1").arg(path);
        return {};
    }
    file.write("{\"monitors\": [{" + fields + "}]}");
    // Without this the text could still sit in QFile's buffer when fromFile() reads the path.
    file.close();
    return SimulatedMonitorDescription::fromFile(path, error);
}

void TestSimulatedMonitorDescription::firmwareAndPanel_data()
{
    QTest::addColumn<QByteArray>("fields");
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<QString>("panelName");
    QTest::addColumn<bool>("warns");

    QTest::newRow("not given") << QByteArray() << QString() << QString() << false;
    QTest::newRow("as text") << QByteArray(R"(, "firmware": "26", "panelName": "PNL-A")") << QStringLiteral("26")
                             << QStringLiteral("PNL-A") << false;
    // A whole number is taken as its text, so 27 becomes "27".
    QTest::newRow("firmware as a number")
        << QByteArray(R"(, "firmware": 27)") << QStringLiteral("27") << QString() << false;
    // Only the unusable field is dropped: 26.5 leaves the firmware empty and causes a warning,
    // while the panel name beside it is still read and the file gives no error.
    QTest::newRow("firmware that is no text or whole number")
        << QByteArray(R"(, "firmware": 26.5, "panelName": "PNL-B")") << QString() << QStringLiteral("PNL-B") << true;
}

void TestSimulatedMonitorDescription::firmwareAndPanel()
{
    QFETCH(QByteArray, fields);
    QFETCH(QString, firmware);
    QFETCH(QString, panelName);
    QFETCH(bool, warns);
    if (warns)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no usable firmware")));

    QString error;
    const QList<SimulatedMonitorDescription> descriptions =
        readOneMonitor(R"("package": "FenwelPackage", "model": "FW27U1")" + fields, &error);

    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(descriptions.size(), 1);
    QCOMPARE(descriptions.first().firmware, firmware);
    QCOMPARE(descriptions.first().panelName, panelName);
}

// An absent serial number and an empty one both end up as an empty string, so `given` is what
// tells them apart.
void TestSimulatedMonitorDescription::serialNumber_data()
{
    QTest::addColumn<QByteArray>("fields");
    QTest::addColumn<bool>("given");
    QTest::addColumn<QString>("serial");

    QTest::newRow("not given: the host's own") << QByteArray() << false << QString();
    QTest::newRow("given") << QByteArray(R"(, "serial": "SN1")") << true << QStringLiteral("SN1");
    // Many monitors report none over DDC/CI.
    QTest::newRow("empty: the monitor reports none") << QByteArray(R"(, "serial": "")") << true << QString();
}

void TestSimulatedMonitorDescription::serialNumber()
{
    QFETCH(QByteArray, fields);
    QFETCH(bool, given);
    QFETCH(QString, serial);
    QString error;
    const QList<SimulatedMonitorDescription> descriptions =
        readOneMonitor(R"("package": "OstraPackage", "model": "OS27Q1")" + fields, &error);

    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(descriptions.size(), 1);
    // Has to be checked besides the text: for the first and the last row the text is the same, and
    // only this flag differs.
    QCOMPARE(descriptions.first().serialGiven, given);
    QCOMPARE(descriptions.first().serial, serial);
}

VISTREL_TEST_GUILESS_MAIN(TestSimulatedMonitorDescription)
#include "tst_simulatedmonitordescription.moc"
