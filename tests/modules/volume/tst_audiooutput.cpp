/*
 * Exercises how the volume module recognises its own monitor's speakers as the default audio
 * output, and how it reports a switch between outputs. Outputs are fed into the shared
 * VxMediaDevices instance, its change notification reaches the module, and the tests then read the
 * module's flag, its stored settings and the recorded usage events. Because the instance and the
 * event record outlive a test, init() and cleanup() empty both. A test normally calls prepare(),
 * then start(), then changes the outputs and calls settle() before it compares anything.
 */
#include "VxVolume.h"

#include <ModuleTestFixture.h>
#include <MonitorInfo.h>
#include <UsageEventFilter.h>
#include <VxDataCollection.h>
#include <VxMediaDevices.h>
#include <VxShortcutAction.h>
#include <VxUtils.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QRegularExpression>
#include "TestProgram.h"
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <memory>

// The test program plays the first package.
VX_REGISTER_PACKAGE(OstraPackage)

namespace {

const QString OutputSerial = QStringLiteral("VOL0002");
const QString Model = QStringLiteral("VXVOTEST");

const QByteArray BuiltIn = QByteArrayLiteral("BuiltInSpeakerDevice");
// The id holds the model name, but that must not count: monitorSpeakerIsFoundByName() gives this
// id to each name it tries and still expects false for a plain "Speakers".
const QByteArray Monitor = QByteArrayLiteral("display-audio-VXVOTEST-1");
const QByteArray Headset = QByteArrayLiteral("usb-headset-7");

// The order is part of the tests: the loop shortcut steps through this list, so built-in leads to
// monitor, and headset, the last entry, wraps to built-in.
QList<VxMediaDevices::Output> standardOutputs()
{
    return {{BuiltIn, QStringLiteral("MacBook Pro Speakers")},
            {Monitor, QStringLiteral("VXVOTEST Speakers")},
            {Headset, QStringLiteral("USB Headset")}};
}

// The short names the tables use for the outputs above.
QByteArray outputId(const QString &name)
{
    if (name == QLatin1String("builtin"))
        return BuiltIn;
    if (name == QLatin1String("monitor"))
        return Monitor;
    if (name == QLatin1String("headset"))
        return Headset;
    // Any other name, the empty one included, gives an empty id, which the tests pass and expect
    // as "no default output".
    return {};
}

// "9/0 monitor_speaker": the audio-output events, in order.
QStringList outputEvents()
{
    // The action is the same in each text; the source after the slash tells who made the switch.
    // The tables expect 0 for the user's pick, 1 for a switch from outside or by the shortcut, and
    // 5 during a first connection.
    return UsageEventFilter()
        .action(VxDataCollection::ACT_AUDIO_OUTPUT)
        .texts(QStringLiteral("{action}/{source} {value}"));
}

// Records the thread a signal is emitted on.
class ThreadRecorder : public QObject
{
    Q_OBJECT

public:
    QList<QThread *> threads;

public Q_SLOTS:
    // Runs on the emitting thread only with a direct connection; a queued one would run it on the
    // recorder's own thread and hide where the signal came from.
    void record() { threads.append(QThread::currentThread()); }
};

} // namespace

// Each slot with a _data() twin runs once per row, with init() and cleanup() around each row, so
// no row sees the outputs or events of another.
class TestVolumeAudioOutput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void monitorSpeakerIsFoundByName_data();
    void monitorSpeakerIsFoundByName();
    void emptyModelNameMatchesNoSpeaker();
    void eachMonitorClaimsOnlyItsOwnSpeakers_data();
    void eachMonitorClaimsOnlyItsOwnSpeakers();
    void lookAlikeMonitorsClaimOnlyTheirOwnSpeakers_data();
    void lookAlikeMonitorsClaimOnlyTheirOwnSpeakers();
    void outputChangesAreReportedByWhoMadeThem_data();
    void outputChangesAreReportedByWhoMadeThem();
    void replacedOutputIsFollowed();
    void firstConnectionReportsEveryNotification();
    void notificationFromAnotherThreadIsHandledOnTheGuiThread();

private:
    void prepare(const QString &model = Model, const QString &serial = OutputSerial);
    VxVolume *module() const { return m_fixture->module<VxVolume>(); }
    bool pressLoopShortcut();

    std::unique_ptr<ModuleTestFixture> m_fixture;
    std::unique_ptr<ModuleTestFixture> m_lookAlike; // a second monitor, made after m_fixture
};

void TestVolumeAudioOutput::init()
{
    m_fixture = std::make_unique<ModuleTestFixture>();
    // The device instance is shared by the whole test program. Empty outputs make the module start
    // without a current speaker, so the first match is a change from false to true.
    VxMediaDevices::instance()->setOutputs({}, {});
    VxDataCollection::clearRecordedEvents();
}

void TestVolumeAudioOutput::cleanup()
{
    // The settings folder is that of the fixture made last: the other one goes first.
    m_fixture.reset();
    m_lookAlike.reset();
    VxMediaDevices::instance()->setOutputs({}, {});
    VxDataCollection::clearRecordedEvents();
}

// Sets up a monitor that was connected before with this package version, so that start() does not
// count as a first connection. It must run before start(), which is left to the caller.
void TestVolumeAudioOutput::prepare(const QString &model, const QString &serial)
{
    m_fixture->setMonitor(model, serial);
    m_fixture->addModule<VxVolume>();
    m_fixture->storeConnectedVersion(m_fixture->packageVersion());
    m_fixture->setBeforeStartup([](VxMonitorModel *m) { m->setWidgetNames({QStringLiteral("VxVolumeWidget.qml")}); });
}

bool TestVolumeAudioOutput::pressLoopShortcut()
{
    VxShortcutAction *action = m_fixture->model()->shortcutAction(VxShortcutAction::Volume_LoopAllSpeakerOutput);
    if (!action || !action->handler())
        return false;
    QKeyEvent key(QEvent::KeyPress, Qt::Key_F8, Qt::NoModifier);
    return action->handler()(&key);
}

void TestVolumeAudioOutput::monitorSpeakerIsFoundByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("current");

    // The model must stand as a whole word in the name, in the same case: brackets, spaces and the
    // ends of the name count as its borders, letters do not. "VXVOTESTX" and "AVXVOTEST" hold the
    // model's letters but fail at one end.
    QTest::newRow("the model's speakers") << "VXVOTEST Speakers" << true;
    QTest::newRow("the model in brackets") << "Speakers (VXVOTEST)" << true;
    QTest::newRow("the other monitor of the same model") << "VXVOTEST (2) Speakers" << true;
    QTest::newRow("a longer model name") << "VXVOTESTX Speakers" << false;
    QTest::newRow("the model inside a word") << "AVXVOTEST Speakers" << false;
    QTest::newRow("another case") << "vxvotest speakers" << false;
    QTest::newRow("no model in the name") << "Speakers" << false;
    QTest::newRow("an empty name") << "" << false;
}

void TestVolumeAudioOutput::monitorSpeakerIsFoundByName()
{
    QFETCH(QString, name);
    QFETCH(bool, current);
    prepare();
    m_fixture->start();
    QSignalSpy changed(module(), &VxVolume::isCurrentAudioOutputChanged);

    // start() ran with no outputs, so this one call brings both the list and the default. Each row
    // passes the same id and default, and the name alone decides the result.
    VxMediaDevices::instance()->setOutputs({{BuiltIn, QStringLiteral("MacBook Pro Speakers")}, {Monitor, name}},
                                           Monitor);
    m_fixture->settle();

    QCOMPARE(module()->isCurrentAudioOutput(), current);
    // The flag starts as false, so a match is one change and a mismatch none at all.
    QCOMPARE(changed.count(), current ? 1 : 0);
    QCOMPARE(
        m_fixture->storedModuleSetting(QStringLiteral("VxVolume"), QStringLiteral("isCurrentAudioOutput")).toBool(),
        current);
}

void TestVolumeAudioOutput::emptyModelNameMatchesNoSpeaker()
{
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no usable model schema")));
    prepare(QString());
    m_fixture->start();

    // Any name with a gap between two non-word characters would "contain" an empty model name.
    VxMediaDevices::instance()->setOutputs({{Monitor, QStringLiteral("Display - Speakers")}}, Monitor);
    m_fixture->settle();

    QCOMPARE(module()->isCurrentAudioOutput(), false);
}

void TestVolumeAudioOutput::eachMonitorClaimsOnlyItsOwnSpeakers_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QByteArray>("defaultId");
    QTest::addColumn<bool>("current");

    // Two monitors of one model and one of another that happens to share a serial number
    // with the first; each name holds its model, the first two names hold it both.
    struct Speaker
    {
        const char *model;
        const char *serial;
        QByteArray id;
    };
    const QList<Speaker> speakers{{"VXVOTEST", "SN-A", "display-audio-SN-A"},
                                  {"VXVOTEST", "SN-B", "display-audio-SN-B"},
                                  {"VXVOHALF", "SN-A", "display-audio-half"}};
    for (const Speaker &monitor : speakers) {
        for (const Speaker &output : speakers) {
            // Comparing addresses works because both loops walk the same list by reference; equal
            // serial numbers, as in the first and third entry, do not make two entries equal.
            QTest::addRow("%s %s, the speakers of %s %s", monitor.model, monitor.serial, output.model, output.serial)
                << QString::fromLatin1(monitor.model) << QString::fromLatin1(monitor.serial) << output.id
                << (&monitor == &output);
        }
    }
}

void TestVolumeAudioOutput::eachMonitorClaimsOnlyItsOwnSpeakers()
{
    QFETCH(QString, model);
    QFETCH(QString, serial);
    QFETCH(QByteArray, defaultId);
    QFETCH(bool, current);
    prepare(model, serial);
    m_fixture->start();

    // The ids repeat those in the data table, which picks the default by id. Model and serial
    // number must both fit: with VXVOTEST SN-A as the monitor, the SN-B speakers fail on the
    // serial number and the VXVOHALF ones on the model.
    const QList<VxMediaDevices::Output> outputs{
        {BuiltIn, QStringLiteral("MacBook Pro Speakers")},
        {"display-audio-SN-A", QStringLiteral("VXVOTEST (SN-A) Speakers"), Model, QStringLiteral("SN-A")},
        {"display-audio-SN-B", QStringLiteral("VXVOTEST (SN-B) Speakers"), Model, QStringLiteral("SN-B")},
        {"display-audio-half", QStringLiteral("VXVOHALF Speakers"), QStringLiteral("VXVOHALF"), QStringLiteral("SN-A")}};
    VxMediaDevices::instance()->setOutputs(outputs, defaultId);
    m_fixture->settle();
    QCOMPARE(module()->isCurrentAudioOutput(), current);
    QCOMPARE(outputEvents(), current ? QStringList{"9/1 monitor_speaker"} : QStringList());
}

void TestVolumeAudioOutput::lookAlikeMonitorsClaimOnlyTheirOwnSpeakers_data()
{
    QTest::addColumn<QStringList>("first");  // model, serial
    QTest::addColumn<QStringList>("second"); // model, serial
    QTest::addColumn<int>("defaultOf");      // whose speakers are the default output

    const QStringList noSerial{Model, QString()};
    const QStringList serialA{Model, QStringLiteral("SN-A")};
    const QStringList otherModelSerialA{QStringLiteral("VXVOHALF"), QStringLiteral("SN-A")};
    for (int owner : {0, 1}) {
        QTest::addRow("two monitors without a serial number, the speakers of monitor %d", owner + 1)
            << noSerial << noSerial << owner;
        QTest::addRow("two monitors with one serial number, the speakers of monitor %d", owner + 1)
            << serialA << serialA << owner;
        QTest::addRow("two models with one serial number, the speakers of monitor %d", owner + 1)
            << serialA << otherModelSerialA << owner;
    }
}

// The platform's speakers of a monitor name its display: two monitors that report the same model
// and serial number (or none) each take only their own speakers for their audio output.
void TestVolumeAudioOutput::lookAlikeMonitorsClaimOnlyTheirOwnSpeakers()
{
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    QFETCH(int, defaultOf);
    m_lookAlike = std::make_unique<ModuleTestFixture>();
    const QList<ModuleTestFixture *> monitors{m_fixture.get(), m_lookAlike.get()};
    const QList<QStringList> reported{first, second};
    QList<VxMediaDevices::Output> outputs{{BuiltIn, QStringLiteral("MacBook Pro Speakers")}};
    // Both monitors are started before the outputs are set, so the two modules hear the same
    // notification and have to divide the outputs between them.
    for (int i = 0; i < monitors.size(); ++i) {
        ModuleTestFixture *monitor = monitors.at(i);
        monitor->setMonitor(reported.at(i).at(0), reported.at(i).at(1));
        monitor->addModule<VxVolume>();
        monitor->storeConnectedVersion(monitor->packageVersion());
        monitor->start();
        // Model and serial number are what the row reports and may be the same for both; the
        // display id in the output's id and the "#1" or "#2" in its name differ.
        VxMediaDevices::Output speakers{"display-audio-" + QByteArray::number(monitor->info()->nativeDisplayId),
                                        QStringLiteral("%1 #%2 Speakers").arg(reported.at(i).at(0)).arg(i + 1),
                                        reported.at(i).at(0), reported.at(i).at(1)};
        // Ties the output to one display, which decides where model and serial number agree.
        speakers.monitorDisplay = monitor->info()->nativeDisplayId;
        outputs.append(speakers);
    }

    // Entry 0 is the built-in output, so the speakers of monitor 0 are entry 1 and those of
    // monitor 1 entry 2.
    VxMediaDevices::instance()->setOutputs(outputs, outputs.at(defaultOf + 1).id);
    m_fixture->settle();
    m_lookAlike->settle();

    for (int i = 0; i < monitors.size(); ++i)
        QCOMPARE(monitors.at(i)->module<VxVolume>()->isCurrentAudioOutput(), i == defaultOf);
}

void TestVolumeAudioOutput::outputChangesAreReportedByWhoMadeThem_data()
{
    QTest::addColumn<QString>("startDefault");
    // "pick:X" the user's choice in the widget, "outside:X" the system switches by itself,
    // "shortcut" the loop key, "pickOvertaken:X:Y" the user picks X but the system reports Y,
    // "none" the default output goes away.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<bool>("current");
    QTest::addColumn<QString>("finalDefault");

    // An event is expected when the monitor's speakers gain or lose the default. Its value names
    // the new output: monitor_speaker, built_in_speaker, or others, which also covers no output at
    // all.
    QTest::newRow("the user picks the monitor")
        << "builtin" << QStringList{"pick:monitor"} << QStringList{"9/0 monitor_speaker"} << true << "monitor";
    QTest::newRow("the user picks the headset")
        << "monitor" << QStringList{"pick:headset"} << QStringList{"9/0 others"} << false << "headset";
    QTest::newRow("the user's pick overtaken by another switch")
        << "builtin" << QStringList{"pickOvertaken:monitor:headset"} << QStringList{} << false << "headset";
    QTest::newRow("the pick of the current default sends nothing, later switches are not the user's")
        << "builtin" << QStringList{"pick:builtin", "outside:headset"} << QStringList{} << false << "headset";
    QTest::newRow("a pick of no output is ignored")
        << "builtin" << QStringList{"pick:"} << QStringList{} << false << "builtin";
    QTest::newRow("the system switches to the monitor")
        << "builtin" << QStringList{"outside:monitor"} << QStringList{"9/1 monitor_speaker"} << true << "monitor";
    QTest::newRow("the system switches from the monitor to the built-in speakers")
        << "monitor" << QStringList{"outside:builtin"} << QStringList{"9/1 built_in_speaker"} << false << "builtin";
    QTest::newRow("a switch between two other outputs")
        << "builtin" << QStringList{"outside:headset"} << QStringList{} << false << "headset";
    QTest::newRow("the default output goes away")
        << "monitor" << QStringList{"none"} << QStringList{"9/1 others"} << false << "";
    QTest::newRow("the shortcut steps onto the monitor")
        << "builtin" << QStringList{"shortcut"} << QStringList{"9/1 monitor_speaker"} << true << "monitor";
    QTest::newRow("the shortcut wraps from the last output")
        << "headset" << QStringList{"shortcut"} << QStringList{} << false << "builtin";
    QTest::newRow("the shortcut without a default output")
        << "" << QStringList{"shortcut"} << QStringList{} << false << "";
}

void TestVolumeAudioOutput::outputChangesAreReportedByWhoMadeThem()
{
    QFETCH(QString, startDefault);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, events);
    QFETCH(bool, current);
    QFETCH(QString, finalDefault);
    VxMediaDevices *devices = VxMediaDevices::instance();
    devices->setOutputs(standardOutputs(), outputId(startDefault));

    // Connected before the module exists, so it hears a notification first and can put
    // another switch in front of the module's handler.
    QByteArray overtakeWith;
    QObject interceptor;
    // std::exchange() empties the variable before setOutputs() notifies again, so the nested call
    // finds nothing to do and the recursion stops after one level. For
    // "pickOvertaken:monitor:headset" the module's handler first runs when the headset is already
    // the default.
    connect(devices, &QMediaDevices::audioOutputsChanged, &interceptor, [&overtakeWith, devices] {
        if (!overtakeWith.isEmpty())
            devices->setOutputs(standardOutputs(), std::exchange(overtakeWith, QByteArray()));
    });
    prepare();
    m_fixture->start();
    VxDataCollection::clearRecordedEvents();

    for (const QString &step : std::as_const(steps)) {
        const QStringList parts = step.split(QLatin1Char(':'));
        if (parts.first() == QLatin1String("pick")) {
            if (parts.value(1).isEmpty())
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no audio output to switch to")));
            module()->setDefaultAudioOutputDevice(VxMediaDevices::toEntry({outputId(parts.value(1)), QString()}));
        } else if (parts.first() == QLatin1String("pickOvertaken")) {
            overtakeWith = outputId(parts.value(2));
            module()->setDefaultAudioOutputDevice(VxMediaDevices::toEntry({outputId(parts.value(1)), QString()}));
        } else if (parts.first() == QLatin1String("outside")) {
            QVERIFY(devices->setDefaultAudioOutputDevice(outputId(parts.value(1))));
        } else if (parts.first() == QLatin1String("none")) {
            devices->setOutputs(standardOutputs(), QByteArray());
        } else if (parts.first() == QLatin1String("shortcut")) {
            // With no default output there is nothing to step on from, and the handler answers
            // false.
            QCOMPARE(pressLoopShortcut(), !startDefault.isEmpty());
        }
        m_fixture->settle();
    }

    QCOMPARE(outputEvents(), events);
    QCOMPARE(module()->isCurrentAudioOutput(), current);
    QCOMPARE(devices->defaultOutputId(), outputId(finalDefault));
}

void TestVolumeAudioOutput::replacedOutputIsFollowed()
{
    VxMediaDevices *devices = VxMediaDevices::instance();
    devices->setOutputs(standardOutputs(), Headset);
    prepare();
    m_fixture->start();

    // The headset is replaced by a speaker: as many outputs as before, one of them new.
    QList<VxMediaDevices::Output> replaced = standardOutputs();
    replaced.last() = {QByteArrayLiteral("bluetooth-speaker"), QStringLiteral("Bluetooth Speaker")};
    // The count stays at three, so a module that noticed changes by counting would still look for
    // the headset. With the new speaker known as the last entry, the shortcut wraps to the
    // built-in output.
    devices->setOutputs(replaced, QByteArrayLiteral("bluetooth-speaker"));
    m_fixture->settle();

    QVERIFY(pressLoopShortcut());
    QCOMPARE(devices->defaultOutputId(), BuiltIn);
}

void TestVolumeAudioOutput::firstConnectionReportsEveryNotification()
{
    VxMediaDevices *devices = VxMediaDevices::instance();
    devices->setOutputs(standardOutputs(), Monitor);
    // prepare() is left out here: it would store a connected version, and the connection would no
    // longer be the first.
    m_fixture->setMonitor(Model, OutputSerial);
    m_fixture->addModule<VxVolume>();

    // build() in place of start() leaves the first connection open, so the notification below
    // falls into it.
    m_fixture->build();
    // Still in its first connection: an unchanged notification is reported too.
    devices->setOutputs(standardOutputs(), Monitor);
    m_fixture->settle();

    // One event comes from the connection itself and one from the repeated notification. The inner
    // parentheses keep the macro from splitting the list at its comma.
    QCOMPARE(outputEvents(), (QStringList{"9/5 monitor_speaker", "9/5 monitor_speaker"}));
    QCOMPARE(module()->isCurrentAudioOutput(), true);

    VxDataCollection::clearRecordedEvents();
    devices->setOutputs(standardOutputs(), Monitor);
    m_fixture->settle();
    QCOMPARE(outputEvents(), QStringList());
}

void TestVolumeAudioOutput::notificationFromAnotherThreadIsHandledOnTheGuiThread()
{
    prepare();
    m_fixture->start();
    ThreadRecorder recorder;
    // A direct connection calls record() on the thread that emits, which is the thing measured;
    // the default kind would switch to the recorder's thread.
    connect(module(), &VxVolume::isCurrentAudioOutputChanged, &recorder, &ThreadRecorder::record, Qt::DirectConnection);
    connect(module(), &VxVolume::systemVolumeChanged, &recorder, &ThreadRecorder::record, Qt::DirectConnection);
    VxMediaDevices *devices = VxMediaDevices::instance();
    // Picks a volume that differs from the current one, 21 if it is 20 already, because an
    // unchanged volume would not give the second signal.
    const int volume = devices->systemVolume() == 20 ? 21 : 20;

    std::unique_ptr<QThread> platform(QThread::create([devices, volume] {
        devices->setOutputs(standardOutputs(), Monitor);
        devices->setSystemVolume(volume);
    }));
    platform->start();
    // Destroying a QThread that still runs aborts the program, so the thread is waited for before
    // anything else.
    QVERIFY(platform->wait());
    // The notifications were posted to the GUI thread before the thread ended.
    QCoreApplication::processEvents();
    m_fixture->settle();

    QCOMPARE(module()->isCurrentAudioOutput(), true);
    QCOMPARE(module()->systemVolume(), volume);
    // One entry for each of the two signals, both on the GUI thread although the changes were made
    // on another.
    QCOMPARE(recorder.threads, (QList<QThread *>{qApp->thread(), qApp->thread()}));
    QCOMPARE(outputEvents(), QStringList{"9/1 monitor_speaker"});
}

VISTREL_TEST_MAIN(TestVolumeAudioOutput)

#include "tst_audiooutput.moc"
