/*
 * Checks how the host builds its list of audio outputs and hands it to the process-wide
 * VxMediaDevices instance. Some tests call HostAudioOutputs::buildTable alone and compare the
 * names, ids and monitor fields it returns; others run start() or loadFile() and read the result
 * back through the instance. As that instance outlives each test's own feed object, init() empties
 * it before every test and data row.
 */
#include "HostAudioOutputs.h"

#include <VxMediaDevices.h>

#include <QMediaDevices>
#include <QTemporaryFile>
#include "TestProgram.h"
#include <QTest>

using Outputs = QList<VxMediaDevices::Output>;
using Speakers = QList<HostAudioOutputs::MonitorSpeaker>;
Q_DECLARE_METATYPE(Speakers)

class TestHostAudioOutputs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before each data row too, so a pick or table from one row can't reach the
    // next. The failing rows of fileReplacesTheTable rely on it: they expect an empty default id.
    void init() { VxMediaDevices::instance()->setOutputs({}, {}); }

    void tableListsSpeakersThenTheMachine_data()
    {
        QTest::addColumn<QList<HostAudioOutputs::MonitorSpeaker>>("speakers");
        QTest::addColumn<Outputs>("machine");
        QTest::addColumn<QStringList>("names");

        // Even with nothing to list, the table holds one entry, the built-in speakers, and they
        // stay first in the other rows.
        QTest::newRow("no monitor, no audio server")
            << QList<HostAudioOutputs::MonitorSpeaker>{} << Outputs{} << QStringList{"Built-in Speakers"};
        // Told apart as the Monitor menu tells them apart, by serial number; a model of its own keeps its plain name.
        QTest::newRow("two monitors of one model")
            << QList<HostAudioOutputs::MonitorSpeaker>{{"OS27Q1", "SN1"}, {"OS24F1", "SN3"}, {"OS27Q1", "SN2"}}
            << Outputs{}
            << QStringList{"Built-in Speakers", "OS27Q1 (SN1) Speakers", "OS24F1 Speakers", "OS27Q1 (SN2) Speakers"};
        // Of the three machine outputs only "HDMI Audio" is kept: the entry with the id
        // "BuiltInSpeakerDevice" and the one with an empty id are dropped, so neither "Twin" nor
        // "Null" shows up.
        QTest::newRow("the machine's outputs follow, without doubles")
            << QList<HostAudioOutputs::MonitorSpeaker>{{"OS24F1", "SN1"}}
            << Outputs{{"alsa-hdmi", "HDMI Audio"}, {"BuiltInSpeakerDevice", "Twin"}, {"", "Null"}}
            << QStringList{"Built-in Speakers", "OS24F1 Speakers", "HDMI Audio"};
    }
    void tableListsSpeakersThenTheMachine()
    {
        QFETCH(QList<HostAudioOutputs::MonitorSpeaker>, speakers);
        QFETCH(Outputs, machine);
        QFETCH(QStringList, names);
        QStringList built;
        for (const VxMediaDevices::Output &o : HostAudioOutputs::buildTable(speakers, machine))
            built.append(o.name);
        QCOMPARE(built, names);
    }

    void speakersNameTheirMonitor()
    {
        QStringList monitors;
        for (const VxMediaDevices::Output &o :
             HostAudioOutputs::buildTable({{"OS27Q1", "SN1"}, {"OS24F1", "SN3"}, {"OS27Q1", "SN2"}},
                                          {{"alsa-hdmi", "HDMI Audio"}}))
            monitors.append(o.monitorModel + QLatin1Char('/') + o.monitorSerial);
        // A bare "/" means that model and serial are both empty: the built-in speakers at the
        // front and the machine's HDMI output at the end belong to no monitor.
        QCOMPARE(monitors, (QStringList{"/", "OS27Q1/SN1", "OS24F1/SN3", "OS27Q1/SN2", "/"}));
    }

    void lookAlikeMonitorsGetSpeakersOfTheirOwn_data()
    {
        QTest::addColumn<Speakers>("speakers");
        QTest::addColumn<QStringList>("names");

        // The third value is the display number. With no serial to tell the two apart, the names
        // count them in list order.
        QTest::newRow("two monitors without a serial number")
            << Speakers{{"OS27Q1", "", 11}, {"OS27Q1", "", 12}}
            << QStringList{"OS27Q1 #1 Speakers", "OS27Q1 #2 Speakers"};
        // A shared serial number stays in the name but can't separate the two, so the count is
        // added after it.
        QTest::newRow("two monitors with one serial number")
            << Speakers{{"OS27Q1", "SN1", 11}, {"OS27Q1", "SN1", 12}}
            << QStringList{"OS27Q1 (SN1) #1 Speakers", "OS27Q1 (SN1) #2 Speakers"};
        // The serial number matters only within one model: as the models differ, both names stay
        // plain.
        QTest::newRow("two models with one serial number")
            << Speakers{{"OS27Q1", "SN1", 11}, {"OS24F1", "SN1", 12}}
            << QStringList{"OS27Q1 Speakers", "OS24F1 Speakers"};
        // One serial number is enough to make the two names differ, so no count is added.
        QTest::newRow("one of two monitors of a model without a serial number")
            << Speakers{{"OS27Q1", "", 11}, {"OS27Q1", "SN1", 12}}
            << QStringList{"OS27Q1 Speakers", "OS27Q1 (SN1) Speakers"};
        // The count runs over the look-alikes, not over list positions: display 13 is third in the
        // list but gets #2, as the OS24F1 between them isn't counted.
        QTest::newRow("three alike beside another model")
            << Speakers{{"OS27Q1", "", 11}, {"OS24F1", "", 12}, {"OS27Q1", "", 13}, {"OS27Q1", "", 14}}
            << QStringList{"OS27Q1 #1 Speakers", "OS24F1 Speakers", "OS27Q1 #2 Speakers", "OS27Q1 #3 Speakers"};
    }
    // Each monitor's speakers are an output of their own: a name of their own and an id that
    // names the monitor's display; picking one picks that monitor's, not a look-alike's.
    void lookAlikeMonitorsGetSpeakersOfTheirOwn()
    {
        QFETCH(Speakers, speakers);
        QFETCH(QStringList, names);
        const Outputs table = HostAudioOutputs::buildTable(speakers, {});
        // One more than the speakers, for the built-in ones at index 0; this is why speaker i is
        // read at i + 1 below.
        QCOMPARE(table.size(), speakers.size() + 1);
        QStringList built;
        for (qsizetype i = 0; i < speakers.size(); ++i) {
            const VxMediaDevices::Output &output = table.at(i + 1);
            built.append(output.name);
            QCOMPARE(output.id, "display-audio-" + QByteArray::number(speakers.at(i).display));
            QCOMPARE(output.monitorDisplay, speakers.at(i).display);
        }
        QCOMPARE(built, names);

        HostAudioOutputs feed;
        feed.start(speakers);
        VxMediaDevices *devices = VxMediaDevices::instance();
        for (qsizetype i = 0; i < speakers.size(); ++i) {
            // The id comes from the separately built table, so this also proves that start()
            // publishes the same ids as buildTable.
            QVERIFY(devices->setDefaultAudioOutputDevice(table.at(i + 1).id));
            QCOMPARE(devices->defaultOutput().monitorDisplay, speakers.at(i).display);
            QCOMPARE(devices->deviceDisplayName(devices->defaultOutput()), names.at(i));
        }
    }

    void pickSurvivesARefresh()
    {
        HostAudioOutputs feed;
        feed.start({{"OS27Q1", "SN1", 7}});
        VxMediaDevices *devices = VxMediaDevices::instance();
        QCOMPARE(devices->defaultOutputId(), QByteArray(HostAudioOutputs::BuiltInSpeakerId));
        QVERIFY(devices->setDefaultAudioOutputDevice(QByteArray("display-audio-7")));
        // Starting again with the same monitor must not reset the pick to the built-in speakers.
        feed.start({{"OS27Q1", "SN1", 7}});
        QCOMPARE(devices->defaultOutputId(), QByteArray("display-audio-7"));
        // Now display 7 is gone and the picked id with it, so the default falls back to the
        // built-in speakers.
        feed.start({});
        QCOMPARE(devices->defaultOutputId(), QByteArray(HostAudioOutputs::BuiltInSpeakerId));
    }

    void machineOutputsAreListed()
    {
        const QList<QAudioDevice> devices = QMediaDevices::audioOutputs();
        // Without this the loop below would compare nothing and the test would pass unproven.
        if (devices.isEmpty())
            QSKIP("this machine has no audio server with outputs");
        HostAudioOutputs feed;
        feed.start({});
        for (const QAudioDevice &device : devices)
            QCOMPARE(VxMediaDevices::instance()->deviceDisplayName(device), device.description());
    }

    void fileReplacesTheTable_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QByteArray>("defaultId");

        // The default is the second entry, so taking simply the first one would fail here.
        QTest::newRow("two outputs") << QByteArray(R"({"outputs": [{"id": "a", "name": "A"}, {"id": "b", "name": "B"}],
                                                       "default": "b"})")
                                     << true << QByteArray("b");
        // Well-formed JSON, but an empty list counts as a failed load, just as unreadable text
        // does.
        QTest::newRow("no outputs") << QByteArray(R"({"outputs": []})") << false << QByteArray();
        QTest::newRow("not JSON") << QByteArray("outputs: a, b") << false << QByteArray();
    }
    void fileReplacesTheTable()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, loaded);
        QFETCH(QByteArray, defaultId);
        QTemporaryFile file;
        QVERIFY(file.open());
        file.write(json);
        // Closing flushes the text to disk before loadFile opens it by name; the file itself stays
        // until the QTemporaryFile is destroyed.
        file.close();
        HostAudioOutputs feed;
        QString error;
        QCOMPARE(feed.loadFile(file.fileName(), &error), loaded);
        // An error text is present exactly when the load fails.
        QCOMPARE(error.isEmpty(), loaded);
        QCOMPARE(VxMediaDevices::instance()->defaultOutputId(), defaultId);
    }
};

VISTREL_TEST_MAIN(TestHostAudioOutputs)

#include "tst_hostaudiooutputs.moc"
