/*
 * Drives the volume module against a simulated monitor and compares what was written to it, what
 * the module shows, what is stored and which usage events were recorded. A test usually calls
 * prepare(), sets the monitor's starting values, calls start() and clears the transcript, so that
 * later writes belong to the action under test. Setters and syncs put their work on a queue, which
 * is why settle() or releaseQueue() comes before the comparisons. Values changed on the simulator
 * reach the module through syncNow() or through the timed sync.
 */
#include "VxFrequencyGainHash.h"
#include "VxVolume.h"

#include <ModuleTestFixture.h>
#include <SimulatedMonitor.h>
#include <UsageEventFilter.h>
#include <VxDataCollection.h>
#include <VxMediaDevices.h>
#include <VxShortcutAction.h>
#include <VxUtils.h>
#include <XDispatch.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QRegularExpression>
#include "TestProgram.h"
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

// The test program plays the first package.
VX_REGISTER_PACKAGE(OstraPackage)

namespace {

const QString Serial = QStringLiteral("VOL0001");
// Audio modes Standard, Dialogue, Music and User (editable), volume scale 100.
const QString FullModel = QStringLiteral("VXVOTEST");
// No audio modes, volume scale 50.
const QString HalfModel = QStringLiteral("VXVOHALF");

constexpr quint8 VcpVolume = 0x62;
constexpr quint8 VcpMute = 0x8D;
constexpr quint8 VcpAudioMode = 0x94;
// One code serves all bands: the high byte is the band number, the low byte a gain, or 0xFF to
// select the band for the next read. 0x0312 sets band 3 to -2 dB, 0x03FF selects it.
constexpr quint8 VcpEqualiser = 0x99;
constexpr int Muted = 1;
constexpr int Unmuted = 2;
// The monitor's value for the User mode, the editable one. A sync reads the equaliser in this
// mode, so tests that sync gains start the monitor in it.
constexpr int UserMode = 7;

using ModuleAction = std::function<void(VxVolume *)>;

// The default source of -1 lets events of any source through.
QList<VxUsageEvent> eventsOf(int action, int source = -1)
{
    return UsageEventFilter().action(action).source(source).events();
}

// "37/3": the action and source of every recorded event of the volume module, in order.
QStringList eventSummary(int source = -1)
{
    // Numbers that occur in the tables: action 9 is the audio output, 37 the volume and 38 the
    // audio mode; source 1 is a sync, 3 a restore at start-up, 4 another function and 5 a first
    // connection.
    return UsageEventFilter()
        .module(QStringLiteral("VxVolume"))
        .source(source)
        .texts(QStringLiteral("{action}/{source}"));
}

QString writeText(int code, int value)
{
    // Volume 40 becomes "0x62 := 0x28": the code is padded to two hex digits, the value is not.
    return QStringLiteral("0x%1 := 0x%2").arg(code, 2, 16, QLatin1Char('0')).arg(value, 0, 16);
}

// The writes among `transactions`, leaving out the equaliser's band selects.
QStringList settingWrites(const QList<SimulatedMonitor::Transaction> &transactions)
{
    QStringList writes;
    for (const SimulatedMonitor::Transaction &t : ModuleTestFixture::writesIn(transactions)) {
        // Selecting a band is a write too, though it changes no setting: 0x03FF is left out,
        // 0x0312 stays.
        if (t.code == VcpEqualiser && (t.value & 0xFF) == 0xFF)
            continue;
        writes.append(writeText(t.code, t.value));
    }
    return writes;
}

QJsonObject storedGains(const ModuleTestFixture &fixture)
{
    const QVariant stored =
        fixture.storedModuleSetting(QStringLiteral("VxVolume"), QStringLiteral("frequencyGainHash"));
    // The gains are stored as JSON text. A missing or unreadable text parses to an empty object,
    // so a lookup then falls to its default.
    return QJsonDocument::fromJson(stored.toString().toUtf8()).object();
}

QString gainsText(const QJsonObject &gains)
{
    // QJsonObject keeps its keys sorted, so equal gains give equal text however they were entered.
    return QString::fromUtf8(QJsonDocument(gains).toJson(QJsonDocument::Compact));
}

} // namespace

Q_DECLARE_METATYPE(ModuleAction)
Q_DECLARE_METATYPE(VxVolume::Frequency)

class TestVolumeModule : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void volumeIsClamped_data();
    void volumeIsClamped();
    void burstWritesTheLastRequest_data();
    void burstWritesTheLastRequest();
    void withoutDdcNothingIsQueued_data();
    void withoutDdcNothingIsQueued();
    void volumeChangeUnmutes_data();
    void volumeChangeUnmutes();
    void refusedWriteChangesNothing_data();
    void refusedWriteChangesNothing();
    void refusedInputIsNotWritten_data();
    void refusedInputIsNotWritten();

    void gainIsEncoded_data();
    void gainIsEncoded();
    void gainIsDecoded_data();
    void gainIsDecoded();
    void resetWritesEveryBandInOrder();
    void equaliserSyncHandsOverOnlyAChange_data();
    void equaliserSyncHandsOverOnlyAChange();
    void syncHandsOverOnlyChanges_data();
    void syncHandsOverOnlyChanges();
    void userWriteWaitsForOneSyncTransaction_data();
    void userWriteWaitsForOneSyncTransaction();
    void gainSetDuringTheSyncIsNotUndone();

    void audioModeFollowsTheMonitor_data();
    void audioModeFollowsTheMonitor();
    void loopShortcutStepsThroughTheModes_data();
    void loopShortcutStepsThroughTheModes();

    void firstConnectionReportsOnce();
    void laterSyncReportsAChange();
    void anotherFunctionsChangeIsReported();
    void applyWritesOnlyStoredValidValues_data();
    void applyWritesOnlyStoredValidValues();
    void pageCloseReportsWhatChanged_data();
    void pageCloseReportsWhatChanged();

private:
    /** A returning monitor of `model` with the volume module; call start() after. */
    void prepare(const QString &model = FullModel, MonitorInfo::Connection connection = MonitorInfo::Connection::DdcCi);
    VxVolume *module() const { return m_fixture->module<VxVolume>(); }
    QVariant stored(const QString &key) const
    {
        return m_fixture->storedModuleSetting(QStringLiteral("VxVolume"), key);
    }
    void syncNow();

    std::unique_ptr<ModuleTestFixture> m_fixture;
};

void TestVolumeModule::init()
{
    m_fixture = std::make_unique<ModuleTestFixture>();
    VxMediaDevices::instance()->setOutputs({}, {});
    VxDataCollection::clearRecordedEvents();
}

void TestVolumeModule::cleanup()
{
    m_fixture.reset();
    VxDataCollection::clearRecordedEvents();
}

void TestVolumeModule::prepare(const QString &model, MonitorInfo::Connection connection)
{
    m_fixture->setMonitor(model, Serial, connection);
    m_fixture->addModule<VxVolume>();
    // The stored version makes this a returning monitor, whose start-up reports no first
    // connection; firstConnectionReportsOnce() therefore does without prepare().
    m_fixture->storeConnectedVersion(m_fixture->packageVersion());
    // The loop shortcut works only while the volume widget is listed, so the list is set before
    // start-up.
    m_fixture->setBeforeStartup(
        [](VxMonitorModel *model) { model->setWidgetNames({QStringLiteral("VxVolumeWidget.qml")}); });
}

// Forces one sync and waits for its result. settle() belongs to it: the reads and the adoption of
// what they found are queued work.
void TestVolumeModule::syncNow()
{
    m_fixture->model()->forceSyncModule(module());
    m_fixture->settle();
}

// --- setters ---

void TestVolumeModule::volumeIsClamped_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("request");
    QTest::addColumn<QList<int>>("written");
    QTest::addColumn<int>("volume");

    // The scale comes from the model: 80 and 51 both end at 50 on HalfModel. The clamped number is
    // what is written, shown and stored.
    QTest::newRow("80 on a scale of 50 sets 50") << HalfModel << 80 << QList<int>{50} << 50;
    QTest::newRow("-3 sets 0") << FullModel << -3 << QList<int>{0} << 0;
    QTest::newRow("within the scale") << FullModel << 64 << QList<int>{64} << 64;
    QTest::newRow("the current volume writes nothing") << FullModel << 30 << QList<int>{} << 30;
    QTest::newRow("above the scale, clamped to the current top") << HalfModel << 51 << QList<int>{50} << 50;
}

void TestVolumeModule::volumeIsClamped()
{
    QFETCH(QString, model);
    QFETCH(int, request);
    QFETCH(QList<int>, written);
    QFETCH(int, volume);
    prepare(model);
    m_fixture->start();
    // Both models start at 30, which the row "the current volume writes nothing" depends on.
    QCOMPARE(module()->displayVolume(), 30);
    m_fixture->clearTranscript();

    module()->setDisplayVolume(request);
    m_fixture->settle();

    QCOMPARE(m_fixture->writesTo(VcpVolume), written);
    QCOMPARE(module()->displayVolume(), volume);
    QCOMPARE(m_fixture->simulator()->value(VcpVolume), volume);
    if (!written.isEmpty())
        QCOMPARE(stored(QStringLiteral("displayVolume")).toInt(), volume);
}

void TestVolumeModule::burstWritesTheLastRequest_data()
{
    QTest::addColumn<QList<int>>("requests");
    QTest::addColumn<QList<int>>("written");

    QTest::newRow("three slider positions") << QList<int>{10, 20, 45} << QList<int>{45};
    // 30 is the monitor's present volume, yet it is written: the second request replaces the
    // waiting 50 and is not compared with the old value.
    QTest::newRow("away and back to the start") << QList<int>{50, 30} << QList<int>{30};
    QTest::newRow("the same position twice") << QList<int>{70, 70} << QList<int>{70};
}

void TestVolumeModule::burstWritesTheLastRequest()
{
    QFETCH(QList<int>, requests);
    QFETCH(QList<int>, written);
    prepare();
    m_fixture->start();
    m_fixture->clearTranscript();
    QSignalSpy changed(module(), &VxVolume::displayVolumeChanged);

    // While the queue is held, no request can reach the monitor, so the later ones overwrite the
    // waiting one and only the last is sent.
    m_fixture->holdQueue();
    for (int request : requests)
        module()->setDisplayVolume(request);
    m_fixture->releaseQueue();

    QCOMPARE(m_fixture->writesTo(VcpVolume), written);
    QCOMPARE(module()->displayVolume(), requests.last());
    // One signal for the whole burst, also for the row that returns to the starting volume.
    QCOMPARE(changed.count(), 1);
}

void TestVolumeModule::withoutDdcNothingIsQueued_data()
{
    QTest::addColumn<ModuleAction>("request");

    QTest::newRow("volume") << ModuleAction([](VxVolume *v) { v->setDisplayVolume(60); });
    QTest::newRow("mute") << ModuleAction([](VxVolume *v) { v->setMute(true); });
    QTest::newRow("audio mode") << ModuleAction([](VxVolume *v) { v->setAudioMode(QStringLiteral("Music")); });
    QTest::newRow("gain") << ModuleAction([](VxVolume *v) { v->setGain(VxVolume::Frequency1KHz, 3); });
    QTest::newRow("reset") << ModuleAction([](VxVolume *v) { v->resetGains(); });
}

void TestVolumeModule::withoutDdcNothingIsQueued()
{
    QFETCH(ModuleAction, request);
    // This kind of connection gives the module no DDC channel, so each setter has to return
    // without queueing work or touching its values.
    prepare(FullModel, MonitorInfo::Connection::BuiltIn);
    m_fixture->start();
    QSignalSpy volume(module(), &VxVolume::displayVolumeChanged);
    QSignalSpy mute(module(), &VxVolume::muteChanged);
    QSignalSpy mode(module(), &VxVolume::audioModeChanged);
    QSignalSpy gains(module(), &VxVolume::frequencyGainHashChanged);

    request(module());
    m_fixture->settle();

    // The transcript was not cleared after start(), so this also proves that start-up sent
    // nothing.
    QVERIFY(m_fixture->transcript().isEmpty());
    QCOMPARE(volume.count() + mute.count() + mode.count() + gains.count(), 0);
    QCOMPARE(module()->displayVolume(), 0);
    QCOMPARE(module()->mute(), false);
    QCOMPARE(module()->audioMode(), QString());
    QCOMPARE(module()->frequencyGainHash()->get(VxVolume::Frequency1KHz), 0);
}

void TestVolumeModule::volumeChangeUnmutes_data()
{
    QTest::addColumn<int>("request");
    QTest::addColumn<QList<int>>("volumeWrites");
    QTest::addColumn<QList<int>>("muteWrites");
    QTest::addColumn<bool>("muted");

    // The first row shows that unmuting hangs on a real change: the request equals the current
    // volume, so the speakers stay muted. A change to 0 still unmutes.
    QTest::newRow("the stored volume changes nothing") << 30 << QList<int>{} << QList<int>{} << true;
    QTest::newRow("another volume unmutes after it") << 31 << QList<int>{31} << QList<int>{Unmuted} << false;
    QTest::newRow("zero unmutes too") << 0 << QList<int>{0} << QList<int>{Unmuted} << false;
}

void TestVolumeModule::volumeChangeUnmutes()
{
    QFETCH(int, request);
    QFETCH(QList<int>, volumeWrites);
    QFETCH(QList<int>, muteWrites);
    QFETCH(bool, muted);
    prepare();
    // Set before start(), so that the module takes over the muted state while starting up.
    m_fixture->simulator()->setValue(VcpMute, Muted);
    m_fixture->start();
    QVERIFY(module()->mute());
    m_fixture->clearTranscript();

    module()->setDisplayVolume(request);
    m_fixture->settle();

    QCOMPARE(m_fixture->writesTo(VcpVolume), volumeWrites);
    QCOMPARE(m_fixture->writesTo(VcpMute), muteWrites);
    QCOMPARE(module()->mute(), muted);
    // The volume reaches the monitor before the speakers come back.
    const QStringList writes = settingWrites(m_fixture->transcript());
    // If unmuting came first, the speakers would sound at the old volume for a moment.
    if (!muteWrites.isEmpty())
        QCOMPARE(writes, (QStringList{writeText(VcpVolume, request), writeText(VcpMute, Unmuted)}));
}

void TestVolumeModule::refusedWriteChangesNothing_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<ModuleAction>("request");
    QTest::addColumn<QString>("setting");

    QTest::newRow("volume") << int(VcpVolume) << ModuleAction([](VxVolume *v) { v->setDisplayVolume(70); })
                            << QStringLiteral("displayVolume");
    QTest::newRow("mute") << int(VcpMute) << ModuleAction([](VxVolume *v) { v->setMute(true); })
                          << QStringLiteral("mute");
    QTest::newRow("audio mode") << int(VcpAudioMode)
                                << ModuleAction([](VxVolume *v) { v->setAudioMode(QStringLiteral("Music")); })
                                << QStringLiteral("audioMode");
    QTest::newRow("gain") << int(VcpEqualiser)
                          << ModuleAction([](VxVolume *v) { v->setGain(VxVolume::Frequency300Hz, 4); })
                          << QStringLiteral("frequencyGainHash");
    // A reset covers five bands, and still the refusal is signalled once in all, not per band.
    QTest::newRow("reset") << int(VcpEqualiser) << ModuleAction([](VxVolume *v) { v->resetGains(); })
                           << QStringLiteral("frequencyGainHash");
}

void TestVolumeModule::refusedWriteChangesNothing()
{
    QFETCH(int, code);
    QFETCH(ModuleAction, request);
    QFETCH(QString, setting);
    prepare();
    m_fixture->start();
    // The four values are compared as a whole, so a refused write that changed a neighbouring
    // setting would show as well.
    const QVariantList before{module()->displayVolume(), module()->mute(), module()->audioMode(),
                              module()->frequencyGainHash()->toJsonObject()};
    const QVariant storedBefore = stored(setting);
    // Failing starts after start-up, which has to read the monitor normally; the values taken
    // before are those the refusal must leave in place.
    m_fixture->simulator()->setFailing(quint8(code), true);
    QSignalSpy volume(module(), &VxVolume::displayVolumeChanged);
    QSignalSpy mute(module(), &VxVolume::muteChanged);
    QSignalSpy mode(module(), &VxVolume::audioModeChanged);
    QSignalSpy gains(module(), &VxVolume::frequencyGainHashChanged);
    // ignoreMessage() also makes the warning a requirement: the test fails if no matching message
    // comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused")));

    request(module());
    m_fixture->settle();

    const QVariantList after{module()->displayVolume(), module()->mute(), module()->audioMode(),
                             module()->frequencyGainHash()->toJsonObject()};
    QCOMPARE(after, before);
    QCOMPARE(stored(setting), storedBefore);
    // The unchanged value is signalled once, so a view that moved with the hand returns.
    QCOMPARE(volume.count() + mute.count() + mode.count() + gains.count(), 1);
}

void TestVolumeModule::refusedInputIsNotWritten_data()
{
    QTest::addColumn<ModuleAction>("request");
    QTest::addColumn<QString>("warning");

    QTest::newRow("a mode the schema switches off")
        << ModuleAction([](VxVolume *v) { v->setAudioMode(QStringLiteral("Cinema")); }) << QStringLiteral("Cinema");
    QTest::newRow("an unknown mode") << ModuleAction([](VxVolume *v) { v->setAudioMode(QStringLiteral("Karaoke")); })
                                     << QStringLiteral("Karaoke");
    QTest::newRow("the empty mode") << ModuleAction([](VxVolume *v) { v->setAudioMode(QString()); })
                                    << QStringLiteral("audio mode \"\"");
    // Band numbers are 1, 3, 10, 30 and 100; 7 lies between them, and the cast gets it past the
    // enum's names.
    QTest::newRow("a band that is none") << ModuleAction([](VxVolume *v) { v->setGain(VxVolume::Frequency(7), 2); })
                                         << QStringLiteral("no equaliser band 7");
}

void TestVolumeModule::refusedInputIsNotWritten()
{
    QFETCH(ModuleAction, request);
    QFETCH(QString, warning);
    prepare();
    m_fixture->start();
    m_fixture->clearTranscript();

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(warning)));
    request(module());
    m_fixture->settle();

    QCOMPARE(settingWrites(m_fixture->transcript()), QStringList());
    QCOMPARE(module()->audioMode(), QStringLiteral("Standard"));
}

// --- equaliser ---

void TestVolumeModule::gainIsEncoded_data()
{
    QTest::addColumn<VxVolume::Frequency>("band");
    QTest::addColumn<int>("gain");
    QTest::addColumn<int>("written");
    QTest::addColumn<QString>("member");
    QTest::addColumn<int>("stored");

    // A boost is the plain number, a cut has 0x10 added: -2 on band 3 gives 0x03 and 0x12. Gains
    // are limited to 6 dB either way before they are encoded, so 9 becomes 0x06 and -10 becomes
    // 0x16.
    QTest::newRow("300 Hz cut by 2 dB") << VxVolume::Frequency300Hz << -2 << 0x0312 << "300Hz" << -2;
    // The band number counts in steps of 100 Hz, so Frequency100KHz is 100, or 0x64, the band of
    // this row at 10 kHz.
    QTest::newRow("10 kHz boosted by 4 dB") << VxVolume::Frequency100KHz << 4 << 0x6404 << "100KHz" << 4;
    QTest::newRow("3 kHz at 0 dB after a boost") << VxVolume::Frequency30KHz << 0 << 0x1E00 << "30KHz" << 0;
    QTest::newRow("above the range is 6 dB") << VxVolume::Frequency1KHz << 9 << 0x0A06 << "1KHz" << 6;
    QTest::newRow("below the range is -6 dB") << VxVolume::Frequency100Hz << -10 << 0x0116 << "100Hz" << -6;
}

void TestVolumeModule::gainIsEncoded()
{
    QFETCH(VxVolume::Frequency, band);
    QFETCH(int, gain);
    QFETCH(int, written);
    QFETCH(QString, member);
    QFETCH(int, stored);
    prepare();
    m_fixture->start();
    // Setting 0 on a band that is at 0 would be no change, so it is first raised to 5; the
    // transcript is cleared afterwards.
    if (gain == 0) {
        module()->setGain(band, 5);
        m_fixture->settle();
    }
    m_fixture->clearTranscript();

    module()->setGain(band, gain);
    m_fixture->settle();

    QCOMPARE(m_fixture->writesTo(VcpEqualiser), QList<int>{written});
    QCOMPARE(m_fixture->simulator()->equaliserGainByte(int(band)), written & 0xFF);
    QCOMPARE(module()->frequencyGainHash()->get(band), stored);
    // The fallback of -99 is no possible gain, so a missing member cannot pass for a stored 0.
    QCOMPARE(storedGains(*m_fixture).value(member).toInt(-99), stored);
}

void TestVolumeModule::gainIsDecoded_data()
{
    QTest::addColumn<int>("reply");
    QTest::addColumn<int>("gain");
    QTest::addColumn<bool>("warns");

    QTest::newRow("the gain byte alone") << 0x13 << -3 << false;
    QTest::newRow("the band in the high byte") << 0x0313 << -3 << false;
    QTest::newRow("a boost") << 0x06 << 6 << false;
    // A high byte of 0 is accepted, and so is the band that was asked for. Here it is 5, so the
    // reply is taken for no answer to band 3 and the old gain of 1 stays.
    QTest::newRow("another band in the high byte keeps the gain") << 0x0513 << 1 << true;
    QTest::newRow("no gain byte keeps the gain") << 0x17 << 1 << true;
}

void TestVolumeModule::gainIsDecoded()
{
    QFETCH(int, reply);
    QFETCH(int, gain);
    QFETCH(bool, warns);
    prepare();
    m_fixture->simulator()->setValue(VcpAudioMode, UserMode);
    // A gain of 1 before start() gives the refused rows something to keep that is neither 0 nor
    // the reply.
    m_fixture->simulator()->setEqualiserGainByte(VxVolume::Frequency300Hz, 0x01);
    m_fixture->start();
    QCOMPARE(module()->frequencyGainHash()->get(VxVolume::Frequency300Hz), 1);
    SimulatedMonitor *monitor = m_fixture->simulator();
    // The hook sees the reads of all bands and replaces the answer while 300 Hz is selected; the
    // other bands keep what the simulator holds.
    monitor->setReadHook(VcpEqualiser, [monitor, reply](int &current, int &) {
        if (monitor->selectedEqualiserBand() == VxVolume::Frequency300Hz)
            current = reply;
        return true;
    });
    m_fixture->clearTranscript();

    if (warns)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("is no gain of band \"300Hz\"")));
    syncNow();

    QCOMPARE(module()->frequencyGainHash()->get(VxVolume::Frequency300Hz), gain);
    // The band is selected before it is read.
    const QList<int> selects = m_fixture->writesTo(VcpEqualiser);
    // Exactly one select per band, in rising order, and no gain among them: a sync reads the
    // equaliser and does not write it back.
    QCOMPARE(selects, (QList<int>{0x01FF, 0x03FF, 0x0AFF, 0x1EFF, 0x64FF}));
}

void TestVolumeModule::resetWritesEveryBandInOrder()
{
    prepare();
    m_fixture->storeModuleSetting<VxVolume>(QStringLiteral("frequencyGainHash"), QStringLiteral("{\"1KHz\":3}"));
    m_fixture->start();
    m_fixture->clearTranscript();

    module()->resetGains();
    m_fixture->settle();

    // Bands already at 0 are written too; unlike a single volume request, a reset does not skip
    // equal values.
    QCOMPARE(m_fixture->writesTo(VcpEqualiser), (QList<int>{0x0100, 0x0300, 0x0A00, 0x1E00, 0x6400}));
    const QJsonObject zero{{"100Hz", 0}, {"300Hz", 0}, {"1KHz", 0}, {"30KHz", 0}, {"100KHz", 0}};
    QCOMPARE(gainsText(storedGains(*m_fixture)), gainsText(zero));
}

void TestVolumeModule::equaliserSyncHandsOverOnlyAChange_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("gainByte");
    QTest::addColumn<int>("notifications");
    QTest::addColumn<QString>("storedGains");

    // The stored 300 Hz gain was not written (no audio mode stored): the module holds the monitor's gains.
    QTest::newRow("1 kHz changed on the monitor")
        << int(VxVolume::Frequency1KHz) << 0x14 << 1 << QStringLiteral("{\"1KHz\":-4}");
    QTest::newRow("nothing changed") << int(VxVolume::Frequency300Hz) << 0x00 << 0 << QString();
}

void TestVolumeModule::equaliserSyncHandsOverOnlyAChange()
{
    QFETCH(int, band);
    QFETCH(int, gainByte);
    QFETCH(int, notifications);
    QFETCH(QString, storedGains);
    prepare();
    m_fixture->storeModuleSetting<VxVolume>(QStringLiteral("frequencyGainHash"), QStringLiteral("{\"300Hz\":0}"));
    m_fixture->simulator()->setValue(VcpAudioMode, UserMode);
    m_fixture->start();
    // Stored before this run: the test checks it is replaced only by a change.
    m_fixture->storeModuleSetting<VxVolume>(QStringLiteral("frequencyGainHash"), QString());
    QSignalSpy changed(module(), &VxVolume::frequencyGainHashChanged);

    m_fixture->simulator()->setEqualiserGainByte(band, gainByte);
    syncNow();

    QCOMPARE(changed.count(), notifications);
    // The local storedGains hides the helper of the same name, which is why the helper is called
    // with a leading ::.
    if (storedGains.isEmpty())
        QCOMPARE(stored(QStringLiteral("frequencyGainHash")).toString(), QString());
    else
        QCOMPARE(gainsText(::storedGains(*m_fixture)),
                 gainsText(QJsonDocument::fromJson(storedGains.toUtf8()).object()));
}

void TestVolumeModule::syncHandsOverOnlyChanges_data()
{
    QTest::addColumn<int>("audioMode"); // what the monitor starts in
    QTest::addColumn<int>("volume");    // -1: the monitor keeps what the module shows
    QTest::addColumn<int>("mute");      // -1: likewise
    QTest::addColumn<int>("handOvers");

    QTest::newRow("nothing changed") << 1 << -1 << -1 << 0;
    QTest::newRow("nothing changed, equaliser read too") << UserMode << -1 << -1 << 0;
    QTest::newRow("volume changed") << 1 << 44 << -1 << 1;
    // Volume and mute are read one after the other but handed to the module together, so two
    // changes cost one hand-over.
    QTest::newRow("volume and mute changed: one hand-over") << 1 << 44 << Muted << 1;
}

void TestVolumeModule::syncHandsOverOnlyChanges()
{
    QFETCH(int, audioMode);
    QFETCH(int, volume);
    QFETCH(int, mute);
    QFETCH(int, handOvers);
    prepare();
    m_fixture->simulator()->setValue(VcpAudioMode, audioMode);
    m_fixture->start();
    syncNow(); // adopts whatever the start-up left
    if (volume >= 0)
        m_fixture->simulator()->setValue(VcpVolume, volume);
    if (mute >= 0)
        m_fixture->simulator()->setValue(VcpMute, mute);
    m_fixture->clearTranscript();

    // The counter runs on for the whole program, so only the difference over one sync says
    // something.
    const quint64 before = XDispatch::handOversMade();
    syncNow();

    // Without this check a sync that did not run would pass the rows that expect no hand-over.
    QVERIFY2(m_fixture->codesRead().contains(VcpVolume), "the sync ran");
    QCOMPARE(XDispatch::handOversMade() - before, quint64(handOvers));
    if (volume >= 0)
        QCOMPARE(module()->displayVolume(), volume);
    if (mute >= 0)
        QCOMPARE(module()->mute(), mute == Muted);
}

void TestVolumeModule::userWriteWaitsForOneSyncTransaction_data()
{
    QTest::addColumn<int>("code"); // the user moves the slider as the sync reads this code
    QTest::addColumn<int>("nth");  // ... for the nth time in the sync

    QTest::newRow("during the audio mode's read") << int(VcpAudioMode) << 1;
    QTest::newRow("during the first band's read") << int(VcpEqualiser) << 1;
    QTest::newRow("during the fourth band's read") << int(VcpEqualiser) << 4;
}

void TestVolumeModule::userWriteWaitsForOneSyncTransaction()
{
    QFETCH(int, code);
    QFETCH(int, nth);
    prepare();
    m_fixture->simulator()->setValue(VcpAudioMode, UserMode);
    m_fixture->start();
    VxVolume *volume = module();
    int reads = 0;
    // The hook runs in the middle of a read, so the slider move is passed on with runOnOwner() and
    // not made on the spot.
    m_fixture->simulator()->setReadHook(quint8(code), [&, volume](int &, int &) {
        if (++reads == nth)
            XDispatch::runOnOwner(volume, [volume] { volume->setDisplayVolume(33); });
        return true;
    });
    m_fixture->clearTranscript();

    syncNow();
    // The hook holds references to local variables and the simulator outlives this function, so it
    // is removed here.
    m_fixture->simulator()->setReadHook(quint8(code), {});

    // The write goes to the bus right after the transaction it was made during.
    const QList<SimulatedMonitor::Transaction> transcript = m_fixture->transcript();
    qsizetype during = -1;
    int seen = 0;
    for (qsizetype i = 0; i < transcript.size() && during < 0; ++i) {
        const SimulatedMonitor::Transaction &t = transcript.at(i);
        // Band selects are writes and are not counted. seen goes up on matching reads alone,
        // because the earlier conditions are tested first.
        if (t.direction == SimulatedMonitor::Direction::Read && t.code == code && ++seen == nth)
            during = i;
    }
    QVERIFY(during >= 0 && during + 1 < transcript.size());
    // A sync reads several codes in a row; if the user's write waited for all of them, the next
    // transaction would be another read or a band select.
    const SimulatedMonitor::Transaction &next = transcript.at(during + 1);
    QCOMPARE(next.direction, SimulatedMonitor::Direction::Write);
    QCOMPARE(int(next.code), int(VcpVolume));
    QCOMPARE(module()->displayVolume(), 33);
}

void TestVolumeModule::gainSetDuringTheSyncIsNotUndone()
{
    prepare();
    m_fixture->simulator()->setValue(VcpAudioMode, UserMode);
    m_fixture->start();
    // The monitor's menu set 300 Hz to +1 and 1 kHz to +2 before the sync; right after the sync
    // read 1 kHz, the user sets it to -3. The reading is older than the user's value.
    m_fixture->simulator()->setEqualiserGainByte(VxVolume::Frequency300Hz, 0x01);
    m_fixture->simulator()->setEqualiserGainByte(VxVolume::Frequency1KHz, 0x02);
    VxVolume *volume = module();
    int bandReads = 0;
    m_fixture->simulator()->setReadHook(VcpEqualiser, [&, volume](int &, int &) {
        // The sync's own reading of 1 kHz is +2, and the user's -3 arrives before that sync is
        // finished, so the two values compete for the same band.
        if (++bandReads == 3) // 100 Hz, 300 Hz, then 1 kHz
            XDispatch::runOnOwner(volume, [volume] { volume->setGain(VxVolume::Frequency1KHz, -3); });
        return true;
    });

    syncNow();
    m_fixture->simulator()->setReadHook(VcpEqualiser, {});

    // The sync keeps the user's -3 and drops its +2 for that band alone: the 300 Hz reading of the
    // same sync still counts.
    QCOMPARE(module()->frequencyGainHash()->get(VxVolume::Frequency1KHz), -3);
    QCOMPARE(m_fixture->simulator()->equaliserGainByte(VxVolume::Frequency1KHz), 0x13);
    QCOMPARE(module()->frequencyGainHash()->get(VxVolume::Frequency300Hz), 1); // read before the user's write
    // By now the monitor holds -3 as well, so a further sync reads the same value and has nothing
    // to undo.
    syncNow();
    QCOMPARE(module()->frequencyGainHash()->get(VxVolume::Frequency1KHz), -3);
}

// --- audio mode ---

void TestVolumeModule::audioModeFollowsTheMonitor_data()
{
    QTest::addColumn<int>("monitorValue");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("events");

    // The monitor's values used here are 1 for Standard, 3 for Music and 7 for User; 9 belongs to
    // no mode.
    QTest::newRow("switched to Music on the monitor") << 3 << "Music" << QStringList{"38/1"};
    QTest::newRow("switched to User") << UserMode << "User" << QStringList{"38/1"};
    QTest::newRow("a value naming no mode keeps the mode") << 9 << "Standard" << QStringList{};
    QTest::newRow("unchanged") << 1 << "Standard" << QStringList{};
}

void TestVolumeModule::audioModeFollowsTheMonitor()
{
    QFETCH(int, monitorValue);
    QFETCH(QString, mode);
    QFETCH(QStringList, events);
    prepare();
    m_fixture->start();
    QCOMPARE(module()->audioMode(), QStringLiteral("Standard"));
    VxDataCollection::clearRecordedEvents();

    m_fixture->simulator()->setValue(VcpAudioMode, monitorValue);
    // Value 9 is the one case where the mode stays although the monitor's value changed, and only
    // then a warning is due.
    if (mode == QLatin1String("Standard") && monitorValue != 1)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("names no mode")));
    syncNow();

    QCOMPARE(module()->audioMode(), mode);
    QCOMPARE(stored(QStringLiteral("audioMode")).toString(), mode);
    QCOMPARE(eventSummary(), events);
    if (!events.isEmpty())
        QCOMPARE(eventsOf(VxDataCollection::ACT_AUDIO_MODE).first().value, mode);
}

void TestVolumeModule::loopShortcutStepsThroughTheModes_data()
{
    QTest::addColumn<int>("monitorValue");
    QTest::addColumn<bool>("autoRepeat");
    QTest::addColumn<bool>("widgetListed");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("mode");

    QTest::newRow("Music goes on to User") << 3 << false << true << true << "User";
    QTest::newRow("User wraps to Standard") << UserMode << false << true << true << "Standard";
    // Unlike in audioModeFollowsTheMonitor(), 9 is there from the start, so there is no earlier
    // mode to keep: the mode is empty and the handler has nowhere to step from.
    QTest::newRow("no current mode") << 9 << false << true << false << "";
    // Holding the key down must not race through the modes, so a repeat is declined.
    QTest::newRow("an auto-repeated key") << 3 << true << true << false << "Music";
    QTest::newRow("without the volume widget") << 3 << false << false << false << "Music";
}

void TestVolumeModule::loopShortcutStepsThroughTheModes()
{
    QFETCH(int, monitorValue);
    QFETCH(bool, autoRepeat);
    QFETCH(bool, widgetListed);
    QFETCH(bool, answer);
    QFETCH(QString, mode);
    prepare();
    m_fixture->simulator()->setValue(VcpAudioMode, monitorValue);
    if (monitorValue == 9)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("names no mode")));
    m_fixture->start();
    // Replaces the list after start-up: the handler is still registered, as the check below shows,
    // so the list has to count at the time of the key press.
    if (!widgetListed)
        m_fixture->model()->setWidgetNames({QStringLiteral("VxBrightnessWidget.qml")});
    VxShortcutAction *action = m_fixture->model()->shortcutAction(VxShortcutAction::Volume_LoopAllAudioMode);
    QVERIFY(action && action->handler());

    QKeyEvent key(QEvent::KeyPress, Qt::Key_F9, Qt::NoModifier, QString(), autoRepeat);
    QCOMPARE(action->handler()(&key), answer);
    m_fixture->settle();

    QCOMPARE(module()->audioMode(), mode);
}

// --- usage events ---

void TestVolumeModule::firstConnectionReportsOnce()
{
    m_fixture->setMonitor(FullModel, Serial);
    m_fixture->addModule<VxVolume>();
    m_fixture->start();

    QCOMPARE(module()->displayVolume(), 30);
    // Each of the three values is reported once with source 5, in this order. Mute has no event of
    // its own.
    QCOMPARE(eventSummary(), (QStringList{"9/5", "37/5", "38/5"}));
    QCOMPARE(eventsOf(VxDataCollection::ACT_VOLUME).first().parameters, (QStringList{"30", "n/a"}));

    VxDataCollection::clearRecordedEvents();
    // The extra 10 carries the clock past the moment when the timed sync is due.
    m_fixture->advance(m_fixture->model()->syncInterval() + 10);
    QCOMPARE(eventSummary(), QStringList());
}

void TestVolumeModule::laterSyncReportsAChange()
{
    prepare();
    m_fixture->start();
    VxDataCollection::clearRecordedEvents();

    m_fixture->simulator()->setValue(VcpVolume, 44);
    m_fixture->simulator()->setValue(VcpMute, Muted);
    m_fixture->advance(m_fixture->model()->syncInterval() + 10);

    QCOMPARE(module()->displayVolume(), 44);
    QCOMPARE(module()->mute(), true);
    QCOMPARE(stored(QStringLiteral("displayVolume")).toInt(), 44);
    // Volume and mute both changed, and yet one event is expected, under the volume's action.
    QCOMPARE(eventSummary(), QStringList{"37/1"});
    QCOMPARE(eventsOf(VxDataCollection::ACT_VOLUME).first().parameters, (QStringList{"44", "n/a"}));
}

void TestVolumeModule::anotherFunctionsChangeIsReported()
{
    prepare();
    m_fixture->start();
    VxDataCollection::clearRecordedEvents();

    // While this is on, changes count as made by another function and are reported with source 4,
    // without waiting for a page to close.
    m_fixture->model()->setOtherFunctionTrigger(module(), true);
    module()->setDisplayVolume(55);
    module()->setAudioMode(QStringLiteral("Music"));
    // Both writes must be through before the switch goes off, or they could be taken for the
    // user's own.
    m_fixture->settle();
    m_fixture->model()->setOtherFunctionTrigger(module(), false);
    // The user's own change is not reported here; that waits for the page to close, as
    // pageCloseReportsWhatChanged() shows.
    module()->setDisplayVolume(20);
    m_fixture->settle();

    QCOMPARE(eventSummary(), (QStringList{"37/4", "38/4"}));
    QCOMPARE(eventsOf(VxDataCollection::ACT_AUDIO_MODE).first().value, QStringLiteral("Music"));
}

void TestVolumeModule::applyWritesOnlyStoredValidValues_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QVariantMap>("settings");
    QTest::addColumn<QStringList>("writes");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QString>("warning");

    // The writes go volume, mute, mode, gains, with the mode before the gains that need it. The
    // events come in another order, mode first. Gain -3 of the 1 kHz band, number 10, is 0x0A13;
    // bands that are not stored are not written.
    QTest::newRow("volume, mute, editable mode and its gains")
        << FullModel
        << QVariantMap{{"displayVolume", 40},
                       {"mute", false},
                       {"audioMode", "User"},
                       {"frequencyGainHash", "{\"100Hz\":2,\"1KHz\":-3}"}}
        << QStringList{writeText(VcpVolume, 40), writeText(VcpMute, Unmuted), writeText(VcpAudioMode, 7),
                       writeText(VcpEqualiser, 0x0102), writeText(VcpEqualiser, 0x0A13)}
        << QStringList{"38/3", "37/3"} << QString();
    // The gains belong to the User mode, so Music leaves them unwritten however valid they are.
    QTest::newRow("a mode that is not editable writes no gains")
        << FullModel << QVariantMap{{"audioMode", "Music"}, {"frequencyGainHash", "{\"100Hz\":2}"}}
        << QStringList{writeText(VcpAudioMode, 3)} << QStringList{"38/3"} << QString();
    QTest::newRow("a model without audio modes")
        << HalfModel << QVariantMap{{"displayVolume", 40}, {"audioMode", "Music"}}
        << QStringList{writeText(VcpVolume, 40)} << QStringList{"37/3"} << QStringLiteral("not offered");
    QTest::newRow("only the volume stored")
        << FullModel << QVariantMap{{"displayVolume", 20}} << QStringList{writeText(VcpVolume, 20)}
        << QStringList{"37/3"} << QString();
    QTest::newRow("a volume above the scale is clamped")
        << HalfModel << QVariantMap{{"displayVolume", 80}} << QStringList{writeText(VcpVolume, 50)}
        << QStringList{"37/3"} << QStringLiteral("stored volume 80 out of range");
    // An unknown mode also holds back the gains, since those are written for an editable mode
    // alone.
    QTest::newRow("an unknown mode is never written as 0")
        << FullModel << QVariantMap{{"audioMode", "Karaoke"}, {"frequencyGainHash", "{\"100Hz\":2}"}} << QStringList{}
        << QStringList{} << QStringLiteral("stored audio mode \"Karaoke\"");
    // Two bad entries in one text: 9 is cut to 6 and gives 0x0106, and the member 7KHz is passed
    // over with a warning of its own.
    QTest::newRow("gains out of range are clamped, unknown bands skipped")
        << FullModel << QVariantMap{{"audioMode", "User"}, {"frequencyGainHash", "{\"100Hz\":9,\"7KHz\":2}"}}
        << QStringList{writeText(VcpAudioMode, 7), writeText(VcpEqualiser, 0x0106)} << QStringList{"38/3"}
        << QStringLiteral("out of range");
    QTest::newRow("settings of another module only")
        << FullModel << QVariantMap{} << QStringList{} << QStringList{} << QString();
}

void TestVolumeModule::applyWritesOnlyStoredValidValues()
{
    QFETCH(QString, model);
    QFETCH(QVariantMap, settings);
    QFETCH(QStringList, writes);
    QFETCH(QStringList, events);
    QFETCH(QString, warning);
    prepare(model);
    for (auto it = settings.cbegin(); it != settings.cend(); ++it)
        m_fixture->storeModuleSetting<VxVolume>(it.key(), it.value());
    // Something stored, so that the monitor counts as seen before and the base applies.
    m_fixture->storeModuleSetting(QStringLiteral("VxOther"), QStringLiteral("state"), true);
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(warning)));
    // The row with gains gives two warnings. The exact comparison keeps out the volume row, whose
    // longer text merely contains these words.
    if (warning == QLatin1String("out of range"))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("7KHz")));

    m_fixture->start();

    QCOMPARE(settingWrites(m_fixture->startupTranscript()), writes);
    QCOMPARE(eventSummary(VxDataCollection::SOURCE_RESTORE), events);
}

void TestVolumeModule::pageCloseReportsWhatChanged_data()
{
    QTest::addColumn<ModuleAction>("change");
    QTest::addColumn<QStringList>("events");

    QTest::newRow("nothing changed") << ModuleAction([](VxVolume *) {}) << QStringList{};
    // The system volume shares the volume's action, so it gives 37 although the monitor's own
    // volume is unchanged.
    QTest::newRow("only the system volume")
        << ModuleAction([](VxVolume *v) { v->mediaDevices()->setSystemVolume(v->systemVolume() + 10); })
        << QStringList{"37/0"};
    QTest::newRow("only the audio mode") << ModuleAction([](VxVolume *v) {
        v->setAudioMode(QStringLiteral("Dialogue"));
    }) << QStringList{"38/0"};
    QTest::newRow("volume and audio mode") << ModuleAction([](VxVolume *v) {
        v->setDisplayVolume(12);
        v->setAudioMode(QStringLiteral("Music"));
    }) << QStringList{"37/0", "38/0"};
}

void TestVolumeModule::pageCloseReportsWhatChanged()
{
    QFETCH(ModuleAction, change);
    QFETCH(QStringList, events);
    prepare();
    m_fixture->start();
    // A known starting point for the row that adds 10. It must be set before the snapshot, or it
    // would itself count as a change.
    VxMediaDevices::instance()->setSystemVolume(40);
    VxDataCollection::clearRecordedEvents();

    // The event call below compares with this snapshot, so the order is snapshot, change, settle,
    // report.
    module()->takePropertySnapshot();
    change(module());
    // The setters queue their writes; without settling, the report would still see the old values.
    m_fixture->settle();
    module()->fireUpdateSettingEvent(VxDataCollection::SOURCE_SYNC);

    QCOMPARE(eventSummary(), events);
}

VISTREL_TEST_MAIN(TestVolumeModule)

#include "tst_volume.moc"
