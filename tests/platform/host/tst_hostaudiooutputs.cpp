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
    void init() { VxMediaDevices::instance()->setOutputs({}, {}); }

    void tableListsSpeakersThenTheMachine_data()
    {
        QTest::addColumn<QList<HostAudioOutputs::MonitorSpeaker>>("speakers");
        QTest::addColumn<Outputs>("machine");
        QTest::addColumn<QStringList>("names");

        QTest::newRow("no monitor, no audio server")
            << QList<HostAudioOutputs::MonitorSpeaker>{} << Outputs{} << QStringList{"Built-in Speakers"};
        // Told apart as the Monitor menu tells them apart, by serial number; a model of its own keeps its plain name.
        QTest::newRow("two monitors of one model")
            << QList<HostAudioOutputs::MonitorSpeaker>{{"OS27Q1", "SN1"}, {"OS24F1", "SN3"}, {"OS27Q1", "SN2"}}
            << Outputs{}
            << QStringList{"Built-in Speakers", "OS27Q1 (SN1) Speakers", "OS24F1 Speakers", "OS27Q1 (SN2) Speakers"};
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
        QCOMPARE(monitors, (QStringList{"/", "OS27Q1/SN1", "OS24F1/SN3", "OS27Q1/SN2", "/"}));
    }

    void pickSurvivesARefresh()
    {
        HostAudioOutputs feed;
        feed.start({{"OS27Q1", "SN1"}});
        VxMediaDevices *devices = VxMediaDevices::instance();
        QCOMPARE(devices->defaultOutputId(), QByteArray(HostAudioOutputs::BuiltInSpeakerId));
        QVERIFY(devices->setDefaultAudioOutputDevice(QByteArray("display-audio-SN1")));
        feed.start({{"OS27Q1", "SN1"}});
        QCOMPARE(devices->defaultOutputId(), QByteArray("display-audio-SN1"));
        feed.start({});
        QCOMPARE(devices->defaultOutputId(), QByteArray(HostAudioOutputs::BuiltInSpeakerId));
    }

    void machineOutputsAreListed()
    {
        const QList<QAudioDevice> devices = QMediaDevices::audioOutputs();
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

        QTest::newRow("two outputs") << QByteArray(R"({"outputs": [{"id": "a", "name": "A"}, {"id": "b", "name": "B"}],
                                                       "default": "b"})")
                                     << true << QByteArray("b");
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
        file.close();
        HostAudioOutputs feed;
        QString error;
        QCOMPARE(feed.loadFile(file.fileName(), &error), loaded);
        QCOMPARE(error.isEmpty(), loaded);
        QCOMPARE(VxMediaDevices::instance()->defaultOutputId(), defaultId);
    }
};

VISTREL_TEST_MAIN(TestHostAudioOutputs)

#include "tst_hostaudiooutputs.moc"
