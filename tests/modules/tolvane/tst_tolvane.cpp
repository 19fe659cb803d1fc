// The controller's keys on a simulated monitor: applying assignments, taking over what the
// monitor reports, the looping masks and pages, and the start-up.

#include "TolvaneTestKeys.h"

#include <ModuleTestFixture.h>
#include <VxTolvaneKeyChannel.h>
#include <VxTolvaneKeyDial.h>
#include <VxTolvaneKeyLooping.h>
#include <VxUtils.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include "TestProgram.h"
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>

// Drives the key settings of the VxTolvane module against a simulated monitor and checks three
// things: the codes written to the bus, the values and signals on the key objects, and what ends
// up in the stored settings. A test sets a monitor model, adds the module and starts the fixture.
// It then either calls apply() and lets the queue run, or changes a simulator register and
// advances the clock by one sync interval. Anything meant to affect start-up, such as stored
// assignments, the connected version or a start-up write hook, has to be in place before the
// fixture starts.
VX_REGISTER_PACKAGE(FenwelPackage)

using Key = VxTolvane::Key;

namespace {

const QString TolvaneSerial = QStringLiteral("TV0001");
const QString CommonModel = QStringLiteral("TVFEN1"); // pairing, at most 3 looping options
// This model also has no upper limit on looping options, which loopingCountLimits() relies on, and
// it reads 0x32 as an unknown channel code where CommonModel reads pairing channel 2.
const QString ThirdModel = QStringLiteral("TVFEN3");  // no pairing
// On this model the ColorMode looping options are spread over two words, page 1 built on 0x4000
// and page 2 on 0x6000. Both are written to the same code and read back as the register's current
// and maximum fields.
const QString TwoPageModel = QStringLiteral("TVTWO");

// The type matters as well as the value: appliesWrite() declares and fetches its "code" column as
// quint8, and Qt Test insists that the data streamed into a column has exactly the declared type.
constexpr quint8 VcpLooping = 0x51;
constexpr quint8 VcpDial = 0x53;
constexpr quint8 VcpChannel = 0x65;

struct Assignment
{
    QString category;
    QStringList values;
};

} // namespace

Q_DECLARE_METATYPE(Assignment)

class TestTolvaneModule : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init() and cleanup() around each data row as well as each plain test, so
    // settings, registers and hooks from one row never reach the next.
    void init() { m_fixture = std::make_unique<ModuleTestFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void burstOfOneKeyWritesOnce();
    void keysDoNotReplaceEachOther();
    void appliesWrite_data();
    void appliesWrite();
    void refusedAppliesStaySilent_data();
    void refusedAppliesStaySilent();
    void namesTheTableLacksAreRefused_data();
    void namesTheTableLacksAreRefused();
    void failedWriteStoresNothing();
    void syncResultEqualToTheStoredOneDoesNothing();

    void dialSyncTakesOverTheMonitorsChoice_data();
    void dialSyncTakesOverTheMonitorsChoice();
    void channelSyncFollowsPairing_data();
    void channelSyncFollowsPairing();
    void loopingSyncMatchesMasks_data();
    void loopingSyncMatchesMasks();
    void loopingCountLimits_data();
    void loopingCountLimits();

    void twoPagesAreWrittenInOrderWithThePause_data();
    void twoPagesAreWrittenInOrderWithThePause();
    void noOtherWriteComesBetweenThePages();
    void refusedSecondPageStoresNothing();
    void twoPageSyncReadsBothFields_data();
    void twoPageSyncReadsBothFields();

    void startupRestoresStoredAssignmentsOnTheQueue();
    void startupSkipsUnusableAssignments();
    void startupWritesNothing_data();
    void startupWritesNothing();

private:
    // Started on a monitor seen before (nothing stored for the keys), transcript cleared.
    VxTolvane *start(const QString &model = CommonModel);
    // Moves the fixture's clock on by exactly one interval, so a register changed beforehand is
    // picked up by the regular poll and not by a direct call into the key.
    void syncOnce() { m_fixture->advance(m_fixture->model()->syncInterval()); }
    VxTolvane *module() const { return m_fixture->module<VxTolvane>(); }
    // Needs a module that is already in the fixture. Tests that fetch a local variable called
    // "key" hide this function and have to call it as this->key(key).
    VxTolvaneKeySetting *key(Key key) const { return findKey(module(), key); }
    // Returns an invalid QVariant when nothing is stored under the name, which
    // refusedSecondPageStoresNothing() uses to tell "never stored" from "stored empty".
    QVariant stored(const QString &name) const
    {
        return m_fixture->storedModuleSetting(QStringLiteral("VxTolvane"), name);
    }
    // Has to run before the fixture starts, since stored assignments are only of use to the
    // start-up path.
    void storeAssignment(const QString &keyName, const QString &category, const QStringList &values);

    std::unique_ptr<ModuleTestFixture> m_fixture;
};

VxTolvane *TestTolvaneModule::start(const QString &model)
{
    // The order carries the meaning here. The connected version is stored before start(), which
    // makes the monitor count as seen before; startupWritesNothing() shows the different outcome
    // without it. The transcript is cleared last, so traffic from the start-up does not mix with
    // what the test causes.
    m_fixture->setMonitor(model, TolvaneSerial);
    m_fixture->addModule<VxTolvane>();
    m_fixture->storeConnectedVersion(m_fixture->packageVersion());
    m_fixture->start();
    m_fixture->clearTranscript();
    return module();
}

void TestTolvaneModule::storeAssignment(const QString &keyName, const QString &category, const QStringList &values)
{
    // An assignment is two settings under the key's name, for example "Dial/category" and
    // "Dial/values". These paths must match the ones that stored() is asked for.
    m_fixture->storeModuleSetting<VxTolvane>(keyName + QStringLiteral("/category"), category);
    m_fixture->storeModuleSetting<VxTolvane>(keyName + QStringLiteral("/values"), values);
}

// --- apply ---

void TestTolvaneModule::burstOfOneKeyWritesOnce()
{
    start();
    VxTolvaneKeySetting *dial = key(VxTolvane::Dial);
    QSignalSpy changed(dial, &VxTolvaneKeySetting::categoryChanged);
    // Holding the queue keeps the first request pending until the second arrives. Without the
    // hold, Contrast could already be on the bus before Volume replaces it.
    m_fixture->holdQueue();
    dial->apply(QStringLiteral("Contrast"), {QStringLiteral("Contrast")});
    dial->apply(QStringLiteral("Volume"), {QStringLiteral("Volume")});
    m_fixture->releaseQueue();

    QCOMPARE(m_fixture->writesTo(VcpDial), QList<int>{0x0001});
    QCOMPARE(dial->category(), QStringLiteral("Volume"));
    // One signal for two apply() calls shows that the replaced Contrast request never became the
    // key's category, not even for a moment.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(stored(QStringLiteral("Dial/category")).toString(), QStringLiteral("Volume"));
    QCOMPARE(stored(QStringLiteral("Dial/values")).toStringList(), QStringList{QStringLiteral("Volume")});
}

void TestTolvaneModule::keysDoNotReplaceEachOther()
{
    start();
    // All three requests wait together here, so this would catch a queue that merges pending
    // writes by anything coarser than the single key.
    m_fixture->holdQueue();
    key(VxTolvane::Dial)->apply(QStringLiteral("Contrast"), {QStringLiteral("Contrast")});
    key(VxTolvane::Channel)->apply(QStringLiteral("2"), {QStringLiteral("2")});
    key(VxTolvane::Looping)->apply(QStringLiteral("Mute"), {QStringLiteral("On"), QStringLiteral("Off")});
    m_fixture->releaseQueue();

    const QList<ModuleTestFixture::Transaction> writes = m_fixture->writesSinceStartup();
    QCOMPARE(writes.size(), 3);
    QCOMPARE(m_fixture->writesTo(VcpDial), QList<int>{0x0002});
    QCOMPARE(m_fixture->writesTo(VcpChannel), QList<int>{0x02});
    // Mute writes 0x0800 whether it gets both options, as here, or none, as in
    // appliesWrite_data(): its options share the category's code.
    QCOMPARE(m_fixture->writesTo(VcpLooping), QList<int>{0x0800});
    // The user's order reaches the bus.
    QCOMPARE(writes.at(0).code, VcpDial);
    // Position 1 needs no check of its own. There are three writes, and the Channel code was
    // written exactly once, so with Dial first and Looping last it can only be in the middle.
    QCOMPARE(writes.at(2).code, VcpLooping);
}

void TestTolvaneModule::appliesWrite_data()
{
    QTest::addColumn<Key>("key");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<quint8>("code");
    QTest::addColumn<int>("written");
    // Differs from "values" where the written code cannot express the choice. KvmSwitch with Auto
    // and KVM1 writes 0x1000, and that code reads back as all three options.
    QTest::addColumn<QStringList>("readBack"); // what the next sync finds

    const QStringList kvm{QStringLiteral("Auto"), QStringLiteral("KVM1"), QStringLiteral("KVM2")};
    const QStringList onOff{QStringLiteral("On"), QStringLiteral("Off")};
    const QStringList modes{QStringLiteral("sRGB"), QStringLiteral("Rec.709"), QStringLiteral("HDR")};
    QTest::newRow("dial volume") << VxTolvane::Dial << QStringLiteral("Volume") << QStringList{QStringLiteral("Volume")}
                                 << VcpDial << 0x0001 << QStringList{QStringLiteral("Volume")};
    QTest::newRow("channel 3") << VxTolvane::Channel << QStringLiteral("3") << QStringList{QStringLiteral("3")}
                               << VcpChannel << 0x03 << QStringList{QStringLiteral("3")};
    // The three modes combine to 0x4106; leaving out HDR gives 0x4006, so HDR adds 0x0100. The
    // mask holds no order, yet the read-back equals the list as applied: a sync that finds the
    // same set of options must leave the stored order alone. With nothing stored, the same kind of
    // mask comes back in table order, as loopingSyncMatchesMasks_data() shows.
    QTest::newRow("looping picture modes OR their bits, the user's order kept")
        << VxTolvane::Looping << QStringLiteral("ColorMode") << modes << VcpLooping << 0x4106 << modes;
    QTest::newRow("looping shared code with options")
        << VxTolvane::Looping << QStringLiteral("KvmSwitch")
        << QStringList{QStringLiteral("Auto"), QStringLiteral("KVM1")} << VcpLooping << 0x1000 << kvm;
    // An empty list is valid for a looping category whose options share one code. The key first
    // keeps the empty list, and the next sync fills in the options that the code stands for.
    QTest::newRow("looping KvmSwitch without options writes its code")
        << VxTolvane::Looping << QStringLiteral("KvmSwitch") << QStringList{} << VcpLooping << 0x1000 << kvm;
    QTest::newRow("looping Mute without options writes its code")
        << VxTolvane::Looping << QStringLiteral("Mute") << QStringList{} << VcpLooping << 0x0800 << onOff;
    QTest::newRow("looping MainMenu without options writes its code")
        << VxTolvane::Looping << QStringLiteral("MainMenu") << QStringList{} << VcpLooping << 0x0400 << onOff;
}

void TestTolvaneModule::appliesWrite()
{
    QFETCH(Key, key);
    QFETCH(QString, category);
    QFETCH(QStringList, values);
    QFETCH(quint8, code);
    QFETCH(int, written);
    QFETCH(QStringList, readBack);
    start();
    // The fetched variable "key" hides the member function of the same name, hence the explicit
    // this.
    VxTolvaneKeySetting *setting = this->key(key);

    setting->apply(category, values);
    m_fixture->settle();

    QCOMPARE(m_fixture->writesTo(code), QList<int>{written});
    // Counts writes to all codes, so a stray write to another register fails the row even when the
    // expected one is right.
    QCOMPARE(m_fixture->writesSinceStartup().size(), 1);
    QCOMPARE(setting->category(), category);
    QCOMPARE(setting->values(), values);
    // The poll reads back the register just written. The category must survive this unchanged,
    // while the values may grow to the full list given by "readBack".
    syncOnce();
    QCOMPARE(setting->category(), category);
    QCOMPARE(setting->values(), readBack);
}

void TestTolvaneModule::refusedAppliesStaySilent_data()
{
    QTest::addColumn<Key>("key");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QStringList>("values");

    // These rows break rules on the shape of a request: empty values or category, fewer than two
    // distinct picture modes, or more than the model's three. Unknown names are a separate group,
    // because those are refused with a warning.
    QTest::newRow("dial without values") << VxTolvane::Dial << QStringLiteral("Volume") << QStringList{};
    QTest::newRow("dial without category") << VxTolvane::Dial << QString() << QStringList{QStringLiteral("Volume")};
    QTest::newRow("looping one picture mode")
        << VxTolvane::Looping << QStringLiteral("ColorMode") << QStringList{QStringLiteral("sRGB")};
    // Two entries, but only one distinct option, so counting the list's length alone would wrongly
    // let this through.
    QTest::newRow("looping duplicates") << VxTolvane::Looping << QStringLiteral("ColorMode")
                                        << QStringList{QStringLiteral("sRGB"), QStringLiteral("sRGB")};
    QTest::newRow("looping past the limit") << VxTolvane::Looping << QStringLiteral("ColorMode")
                                            << QStringList{QStringLiteral("sRGB"), QStringLiteral("Rec.709"),
                                                           QStringLiteral("HDR"), QStringLiteral("User")};
}

void TestTolvaneModule::refusedAppliesStaySilent()
{
    QFETCH(Key, key);
    QFETCH(QString, category);
    QFETCH(QStringList, values);
    start();
    VxTolvaneKeySetting *setting = this->key(key);
    // Read from the settings and not hard-coded, because what is stored after start-up depends on
    // the key: Dial has adopted the monitor's choice, while Looping has found nothing to adopt.
    const QVariant storedBefore = stored(setting->settingKey(QStringLiteral("values")));
    QSignalSpy categoryChanged(setting, &VxTolvaneKeySetting::categoryChanged);
    QSignalSpy valuesChanged(setting, &VxTolvaneKeySetting::valuesChanged);
    // Turns any warning from here on into a failure, which is the "silent" part of the test. It
    // comes after start(), so messages from the start-up are not judged.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));

    // applicable() must give the same verdict as apply(), as it lets a caller know beforehand that
    // a request would be dropped without a message.
    QVERIFY(!setting->applicable(category, values));
    setting->apply(category, values);
    m_fixture->settle();

    QVERIFY(m_fixture->writesSinceStartup().isEmpty());
    QCOMPARE(categoryChanged.count() + valuesChanged.count(), 0);
    QCOMPARE(stored(setting->settingKey(QStringLiteral("values"))), storedBefore);
}

void TestTolvaneModule::namesTheTableLacksAreRefused_data()
{
    QTest::addColumn<Key>("key");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QStringList>("values");

    QTest::newRow("dial category the table lacks")
        << VxTolvane::Dial << QStringLiteral("Sharpness") << QStringList{QStringLiteral("Sharpness")};
    QTest::newRow("channel the table lacks")
        << VxTolvane::Channel << QStringLiteral("4") << QStringList{QStringLiteral("4")};
    // One unknown option is enough to refuse the whole request; the valid sRGB beside it is not
    // written on its own.
    QTest::newRow("looping option the table lacks") << VxTolvane::Looping << QStringLiteral("ColorMode")
                                                    << QStringList{QStringLiteral("sRGB"), QStringLiteral("Nope")};
    QTest::newRow("looping category the table lacks")
        << VxTolvane::Looping << QStringLiteral("Tandri") << QStringList{QStringLiteral("A"), QStringLiteral("B")};
}

void TestTolvaneModule::namesTheTableLacksAreRefused()
{
    QFETCH(Key, key);
    QFETCH(QString, category);
    QFETCH(QStringList, values);
    start();
    VxTolvaneKeySetting *setting = this->key(key);
    QSignalSpy changed(setting, &VxTolvaneKeySetting::categoryChanged);
    // ignoreMessage() is also an assertion: Qt Test fails the test if no matching message arrives.
    // It must be set up before apply(), and the pattern may match anywhere in the message.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refuses category: %1").arg(category)));

    setting->apply(category, values);
    m_fixture->settle();

    QVERIFY(m_fixture->writesSinceStartup().isEmpty());
    QCOMPARE(changed.count(), 0);
}

void TestTolvaneModule::failedWriteStoresNothing()
{
    start();
    VxTolvaneKeySetting *dial = key(VxTolvane::Dial);
    const QString before = dial->category();
    QSignalSpy changed(dial, &VxTolvaneKeySetting::categoryChanged);
    // The simulator still records the attempt, so the transcript below shows 0x0001 although the
    // write fails. That proves the request got as far as the bus and was not refused earlier.
    m_fixture->simulator()->setFailing(VcpDial, true);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused category: Volume, options: Volume")));

    dial->apply(QStringLiteral("Volume"), {QStringLiteral("Volume")});
    m_fixture->settle();

    QCOMPARE(m_fixture->writesTo(VcpDial), QList<int>{0x0001});
    // Category, signal and stored setting change only after a successful write. Updating them when
    // apply() is called would leave the settings claiming Volume while the monitor still holds its
    // old choice.
    QCOMPARE(dial->category(), before);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(stored(QStringLiteral("Dial/category")).toString(), before);
}

void TestTolvaneModule::syncResultEqualToTheStoredOneDoesNothing()
{
    start();
    VxTolvaneKeySetting *dial = key(VxTolvane::Dial);
    QCOMPARE(dial->category(), QStringLiteral("Brightness")); // the monitor's own choice, adopted
    // Gone from the settings: a second persist would bring it back.
    module()->removeModuleSetting(QStringLiteral("Dial/category"));
    QSignalSpy categoryChanged(dial, &VxTolvaneKeySetting::categoryChanged);
    QSignalSpy valuesChanged(dial, &VxTolvaneKeySetting::valuesChanged);

    // Passes in exactly what the key already holds. As the stored entry was removed above, its
    // absence afterwards shows that equal results return before the persist step, which a check on
    // the stored value alone could not show.
    dial->updateSyncResult(QStringLiteral("Brightness"), {QStringLiteral("Brightness")});

    QCOMPARE(categoryChanged.count() + valuesChanged.count(), 0);
    QVERIFY(!module()->hasModuleSetting(QStringLiteral("Dial/category")));
}

// --- sync ---

void TestTolvaneModule::dialSyncTakesOverTheMonitorsChoice_data()
{
    QTest::addColumn<int>("reading");
    QTest::addColumn<QString>("category");

    QTest::newRow("contrast") << 0x0002 << QStringLiteral("Contrast");
    QTest::newRow("volume") << 0x0001 << QStringLiteral("Volume");
    // The monitor may report a code that is not in the table. The key then warns and keeps its
    // last known category instead of going empty.
    QTest::newRow("no option's code keeps the choice") << 0x0009 << QStringLiteral("Brightness");
}

void TestTolvaneModule::dialSyncTakesOverTheMonitorsChoice()
{
    QFETCH(int, reading);
    QFETCH(QString, category);
    start();
    VxTolvaneKeySetting *dial = key(VxTolvane::Dial);
    // Brightness is the expected result only in the row with the unknown code, so it serves as the
    // sign that a warning is due. A new row that really selects Brightness would need another
    // condition here.
    if (category == QLatin1String("Brightness"))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("reports dial code 0x9,")));

    m_fixture->simulator()->setValue(VcpDial, reading);
    syncOnce();

    QCOMPARE(dial->category(), category);
    QCOMPARE(dial->values(), QStringList{category});
    QCOMPARE(stored(QStringLiteral("Dial/category")).toString(), category);
    QCOMPARE(stored(QStringLiteral("Dial/values")).toStringList(), QStringList{category});
    // Taking over the monitor's choice must stay one-way. A write here would mean that the sync
    // sends back what it has just read.
    QVERIFY(m_fixture->writesSinceStartup().isEmpty());
}

void TestTolvaneModule::channelSyncFollowsPairing_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QList<int>>("readings");
    QTest::addColumn<bool>("pairing");
    // What channel() returns, which follows pairing and not the selected channel: reading 0x03
    // sets the category to "3" and leaves this at 0.
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("category");
    QTest::addColumn<int>("pairingSignals");

    QTest::newRow("channel 3 with pairing support")
        << CommonModel << QList<int>{0x03} << false << 0 << QStringLiteral("3") << 0;
    QTest::newRow("channel 3 without pairing support")
        << ThirdModel << QList<int>{0x03} << false << 0 << QStringLiteral("3") << 0;
    // With pairing support, 0x32 means pairing on channel 2. The category stays "1", since pairing
    // a channel does not select it.
    QTest::newRow("pairing channel 2 keeps the assignment")
        << CommonModel << QList<int>{0x32} << true << 2 << QStringLiteral("1") << 1;
    // Two polls, two signals: 0x32 turns pairing on and 0x02 turns it off and selects channel 2.
    // The 2 in channel() is left over from the pairing reading, as a plain code does not set it.
    QTest::newRow("pairing ends with the channel chosen")
        << CommonModel << QList<int>{0x32, 0x02} << false << 2 << QStringLiteral("2") << 2;
    // 0x31 starts pairing on channel 1. 0x34 names no channel that can be paired, so it only
    // warns, and both the pairing state and the channel stay as they were.
    QTest::newRow("no pairing channel keeps the pairing state")
        << CommonModel << QList<int>{0x31, 0x34} << true << 1 << QStringLiteral("1") << 1;
    QTest::newRow("digits mean nothing without pairing support")
        << ThirdModel << QList<int>{0x32} << false << 0 << QStringLiteral("1") << 0;
}

void TestTolvaneModule::channelSyncFollowsPairing()
{
    QFETCH(QString, model);
    QFETCH(QList<int>, readings);
    QFETCH(bool, pairing);
    QFETCH(int, channel);
    QFETCH(QString, category);
    QFETCH(int, pairingSignals);
    start(model);
    auto *key = findKey<VxTolvaneKeyChannel>(module(), VxTolvane::Channel);
    QVERIFY(key);
    QCOMPARE(key->category(), QStringLiteral("1")); // the seeded channel, adopted at start-up
    // Created after start(), so only changes caused by the readings below are counted.
    QSignalSpy pairingChanged(key, &VxTolvaneKeyChannel::isPairingModeChanged);
    if (readings.contains(0x34))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("reports pairing channel 0x34")));
    if (model == ThirdModel && readings.contains(0x32))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("reports channel code 0x32")));

    // Each reading gets its own poll. Setting them all first would let the key see only the last
    // one and miss the change between them.
    for (int reading : readings) {
        m_fixture->simulator()->setValue(VcpChannel, reading);
        syncOnce();
    }

    QCOMPARE(key->isPairingMode(), pairing);
    QCOMPARE(key->channel(), channel);
    QCOMPARE(key->category(), category);
    QCOMPARE(key->values(), QStringList{category});
    QCOMPARE(pairingChanged.count(), pairingSignals);
    QVERIFY(m_fixture->writesSinceStartup().isEmpty());
}

void TestTolvaneModule::loopingSyncMatchesMasks_data()
{
    QTest::addColumn<int>("reading");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QStringList>("values");

    // Start-up leaves the looping key empty, so there is no user's order to keep and the options
    // come back as the table lists them.
    QTest::newRow("options in table order, not bit order")
        << 0x4006 << QStringLiteral("ColorMode") << QStringList{QStringLiteral("Rec.709"), QStringLiteral("sRGB")};
    QTest::newRow("shared code selects every option")
        << 0x1000 << QStringLiteral("KvmSwitch")
        << QStringList{QStringLiteral("Auto"), QStringLiteral("KVM1"), QStringLiteral("KVM2")};
    QTest::newRow("mute") << 0x0800 << QStringLiteral("Mute")
                          << QStringList{QStringLiteral("On"), QStringLiteral("Off")};
    // 0x5000 has the 0x4000 of the picture modes but is one option's complete code, so it has to
    // be matched whole and not taken apart into bits. It also shows that a sync may report a
    // single option, although apply() asks for at least two.
    QTest::newRow("an option's own code")
        << 0x5000 << QStringLiteral("ColorMode") << QStringList{QStringLiteral("Calibration3")};
    QTest::newRow("zero explains nothing") << 0x0000 << QString() << QStringList{};
    // 0x2006 has the same low bits as the valid 0x4006, but without 0x4000 they do not belong to
    // ColorMode. A partial match must not be accepted.
    QTest::newRow("bits no one category has explain nothing") << 0x2006 << QString() << QStringList{};
}

void TestTolvaneModule::loopingSyncMatchesMasks()
{
    QFETCH(int, reading);
    QFETCH(QString, category);
    QFETCH(QStringList, values);
    start();
    VxTolvaneKeySetting *looping = key(VxTolvane::Looping);
    QCOMPARE(looping->category(), QString()); // the seeded 0 explains nothing
    // Zero is expected to pass without a warning, unlike other masks that fit no category. For
    // 0x2006 the expected text is "reports looping mask 0x2006,".
    if (reading != 0 && category.isEmpty())
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("reports looping mask 0x%1,").arg(reading, 0, 16)));

    m_fixture->simulator()->setValue(VcpLooping, reading);
    syncOnce();
    syncOnce(); // one warning for a reading the poll repeats

    QCOMPARE(looping->category(), category);
    QCOMPARE(looping->values(), values);
}

void TestTolvaneModule::loopingCountLimits_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("applicable");

    QTest::newRow("two of at most three") << CommonModel << 2 << true;
    QTest::newRow("three of at most three") << CommonModel << 3 << true;
    QTest::newRow("four of at most three") << CommonModel << 4 << false;
    QTest::newRow("four without a limit") << ThirdModel << 4 << true;
    QTest::newRow("one without a limit") << ThirdModel << 1 << false;
}

void TestTolvaneModule::loopingCountLimits()
{
    QFETCH(QString, model);
    QFETCH(int, count);
    QFETCH(bool, applicable);
    start(model);
    VxTolvaneKeySetting *looping = key(VxTolvane::Looping);
    // Takes the first options from the key's own table, so the names are known to be valid and
    // only their number decides. The size check guards against a table too short for the row.
    const QStringList modes = looping->options(QStringLiteral("ColorMode")).mid(0, count);
    QCOMPARE(modes.size(), count);
    QCOMPARE(looping->applicable(QStringLiteral("ColorMode"), modes), applicable);
    // The lower limit of two does not apply to Mute, which is valid with no options on both
    // models.
    QVERIFY(looping->applicable(QStringLiteral("Mute"), {}));
}

// --- two pages ---

void TestTolvaneModule::twoPagesAreWrittenInOrderWithThePause_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QList<int>>("writes");

    QTest::newRow("options on both pages")
        << QStringLiteral("ColorMode") << QStringList{QStringLiteral("Darkroom"), QStringLiteral("User")}
        << QList<int>{0x4800, 0x6008};
    // Page 2 is written even though no option is on it: 0x6000 is its marker with no bits set,
    // which clears whatever the page held before. The next row does the same for page 1 with
    // 0x4000.
    QTest::newRow("page-1 options only") << QStringLiteral("ColorMode")
                                         << QStringList{QStringLiteral("sRGB"), QStringLiteral("Adobe RGB")}
                                         << QList<int>{0x4006, 0x6000};
    QTest::newRow("page-2 options only") << QStringLiteral("ColorMode")
                                         << QStringList{QStringLiteral("Calibration3"), QStringLiteral("Calibration1")}
                                         << QList<int>{0x4000, 0x6005};
    // Input lies on one page, so there is no second write and no pause. What page 2 still holds
    // does not matter for it, as twoPageSyncReadsBothFields_data() shows.
    QTest::newRow("a one-page category writes once")
        << QStringLiteral("Input") << QStringList{QStringLiteral("Thunderbolt4"), QStringLiteral("HDMI")}
        << QList<int>{0x1005};
}

void TestTolvaneModule::twoPagesAreWrittenInOrderWithThePause()
{
    QFETCH(QString, category);
    QFETCH(QStringList, values);
    QFETCH(QList<int>, writes);
    start(TwoPageModel);
    VxTolvaneKeySetting *looping = key(VxTolvane::Looping);
    QCOMPARE(looping->keyName(), QStringLiteral("Looping"));

    looping->apply(category, values);
    m_fixture->settle();

    QCOMPARE(m_fixture->writesTo(VcpLooping), writes);
    const QList<ModuleTestFixture::Transaction> sent = m_fixture->writesSinceStartup();
    // The one-page row has a single write and no gap to measure. For two pages the gap runs from
    // the end of the first write to the start of the second, so a slow first transfer does not
    // count as pause.
    if (sent.size() == 2)
        QVERIFY(sent.at(1).startMs - sent.at(0).endMs >= 100);
    QCOMPARE(looping->category(), category);
    QCOMPARE(stored(QStringLiteral("Looping/values")).toStringList(), values);
    // The monitor keeps the pages apart: the assignment reads back unchanged.
    QSignalSpy changed(looping, &VxTolvaneKeySetting::valuesChanged);
    syncOnce();
    QCOMPARE(looping->values(), values);
    QCOMPARE(changed.count(), 0);
}

void TestTolvaneModule::noOtherWriteComesBetweenThePages()
{
    start(TwoPageModel);
    // Dial is already waiting when page 1 goes out. The pause of at least 100 ms would be the
    // natural place for it to slip in, so both pages and the pause must run as one unit on the
    // queue.
    m_fixture->holdQueue();
    key(VxTolvane::Looping)->apply(QStringLiteral("ColorMode"), {QStringLiteral("Darkroom"), QStringLiteral("User")});
    key(VxTolvane::Dial)->apply(QStringLiteral("Contrast"), {QStringLiteral("Contrast")});
    m_fixture->releaseQueue();

    const QList<ModuleTestFixture::Transaction> writes = m_fixture->writesSinceStartup();
    QCOMPARE(writes.size(), 3);
    QCOMPARE(writes.at(0).code, VcpLooping);
    QCOMPARE(writes.at(1).code, VcpLooping);
    QCOMPARE(writes.at(2).code, VcpDial);
    QVERIFY(writes.at(1).startMs - writes.at(0).endMs >= 100);
}

void TestTolvaneModule::refusedSecondPageStoresNothing()
{
    start(TwoPageModel);
    VxTolvaneKeySetting *looping = key(VxTolvane::Looping);
    QSignalSpy changed(looping, &VxTolvaneKeySetting::categoryChanged);
    std::atomic<int> pagesSeen{0};
    // The hook's result decides whether the simulator accepts the write: the first page passes and
    // the second is refused. The counter is captured by reference, so the looping writes must be
    // over before this function returns.
    m_fixture->simulator()->setWriteHook(VcpLooping, [&pagesSeen](int) { return ++pagesSeen == 1; });
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused category: ColorMode")));

    looping->apply(QStringLiteral("ColorMode"), {QStringLiteral("Darkroom"), QStringLiteral("User")});
    m_fixture->settle();

    // The extra parentheses are needed: without them the preprocessor would take the comma inside
    // the braces as a separator between macro arguments.
    QCOMPARE(m_fixture->writesTo(VcpLooping), (QList<int>{0x4800, 0x6008}));
    QCOMPARE(looping->category(), QString());
    QCOMPARE(changed.count(), 0);
    // Half an assignment counts as none. Page 1 was accepted, yet nothing is stored, so a later
    // start-up has no entry from this attempt to restore.
    QVERIFY(!stored(QStringLiteral("Looping/category")).isValid());
}

void TestTolvaneModule::twoPageSyncReadsBothFields_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QStringList>("values");

    QTest::newRow("page-1 options") << 0x4006 << 0x6000 << QStringLiteral("ColorMode")
                                    << QStringList{QStringLiteral("sRGB"), QStringLiteral("Adobe RGB")};
    QTest::newRow("options on both pages") << 0x4800 << 0x6008 << QStringLiteral("ColorMode")
                                           << QStringList{QStringLiteral("Darkroom"), QStringLiteral("User")};
    // 0x6008 is a valid page 2 left from an earlier ColorMode choice. Since 0x1003 on page 1
    // already names a one-page category, the leftover must not add options or spoil the match.
    QTest::newRow("one-page category beside an old page 2")
        << 0x1003 << 0x6008 << QStringLiteral("Input")
        << QStringList{QStringLiteral("DisplayPort"), QStringLiteral("HDMI")};
    // 0x0008 carries an option's bit but not the 0x6000 that marks page 2. The warning shows both
    // fields as one number, the maximum shifted up by 16 bits: 0x0008 and 0x4800 give 0x84800.
    QTest::newRow("page 2 without its marker explains nothing") << 0x4800 << 0x0008 << QString() << QStringList{};
}

void TestTolvaneModule::twoPageSyncReadsBothFields()
{
    QFETCH(int, current);
    QFETCH(int, maximum);
    QFETCH(QString, category);
    QFETCH(QStringList, values);
    start(TwoPageModel);
    VxTolvaneKeySetting *looping = key(VxTolvane::Looping);
    if (category.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("reports looping pages 0x84800,")));

    m_fixture->simulator()->setRegister(VcpLooping, current, maximum);
    syncOnce();

    QCOMPARE(looping->category(), category);
    QCOMPARE(looping->values(), values);
}

// --- start-up ---

void TestTolvaneModule::startupRestoresStoredAssignmentsOnTheQueue()
{
    // Repeats the steps of start() because the assignments must be stored before the fixture
    // starts, and because start() would clear the transcript that is examined here.
    m_fixture->setMonitor(CommonModel, TolvaneSerial);
    m_fixture->addModule<VxTolvane>();
    m_fixture->storeConnectedVersion(m_fixture->packageVersion());
    storeAssignment(QStringLiteral("Dial"), QStringLiteral("Volume"), {QStringLiteral("Volume")});
    storeAssignment(QStringLiteral("Looping"), QStringLiteral("ColorMode"),
                    {QStringLiteral("sRGB"), QStringLiteral("Rec.709")});
    std::atomic<bool> writtenOnGuiThread{false};
    QThread *gui = QCoreApplication::instance()->thread();
    // The flag is atomic because the hook is expected to run on a thread other than the one that
    // reads it. Once true it stays true, so a later write on the right thread cannot hide an
    // earlier one on the GUI thread.
    m_fixture->simulator()->setWriteHook(VcpDial, [&](int) {
        writtenOnGuiThread = writtenOnGuiThread || QThread::currentThread() == gui;
        return true;
    });

    m_fixture->start();

    const QList<ModuleTestFixture::Transaction> startup = m_fixture->startupTranscript();
    QCOMPARE(ModuleTestFixture::valuesWrittenTo(startup, VcpDial), QList<int>{0x0001});
    QCOMPARE(ModuleTestFixture::valuesWrittenTo(startup, VcpLooping), QList<int>{0x4006});
    QVERIFY(!writtenOnGuiThread);
    QCOMPARE(key(VxTolvane::Dial)->category(), QStringLiteral("Volume"));
    QCOMPARE(key(VxTolvane::Looping)->values(), (QStringList{QStringLiteral("sRGB"), QStringLiteral("Rec.709")}));
}

void TestTolvaneModule::startupSkipsUnusableAssignments()
{
    m_fixture->setMonitor(CommonModel, TolvaneSerial);
    m_fixture->addModule<VxTolvane>();
    m_fixture->storeConnectedVersion(m_fixture->packageVersion());
    storeAssignment(QStringLiteral("Dial"), QStringLiteral("Sharpness"), {QStringLiteral("Sharpness")});
    storeAssignment(QStringLiteral("Channel"), QStringLiteral("2"), {}); // fails the key's test
    // Two known names with a wrong number of options and one unknown name cover both kinds of
    // refusal; the restore path must apply the same tests as apply() before it writes.
    storeAssignment(QStringLiteral("Looping"), QStringLiteral("ColorMode"), {QStringLiteral("sRGB")}); // too few
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Dial stored category: Sharpness")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Channel stored category: 2")));

    m_fixture->start();

    // Uses the start-up transcript, as the restore would happen before start() returns and later
    // writes would not show it.
    QVERIFY(ModuleTestFixture::writesIn(m_fixture->startupTranscript()).isEmpty());
    // The first sync adopts what the monitor holds.
    QCOMPARE(key(VxTolvane::Dial)->category(), QStringLiteral("Brightness"));
    QCOMPARE(key(VxTolvane::Channel)->category(), QStringLiteral("1"));
}

void TestTolvaneModule::startupWritesNothing_data()
{
    QTest::addColumn<bool>("stored");
    QTest::addColumn<bool>("seenBefore");
    // Stored assignments alone are not enough for a restore. On a first connection the monitor's
    // own choice wins, and Brightness replaces the stored Volume.
    QTest::newRow("first connection with stored assignments") << true << false;
    QTest::newRow("a monitor never seen") << false << false;
}

void TestTolvaneModule::startupWritesNothing()
{
    QFETCH(bool, stored);
    QFETCH(bool, seenBefore);
    m_fixture->setMonitor(CommonModel, TolvaneSerial);
    m_fixture->addModule<VxTolvane>();
    if (seenBefore)
        m_fixture->storeConnectedVersion(m_fixture->packageVersion());
    if (stored)
        storeAssignment(QStringLiteral("Dial"), QStringLiteral("Volume"), {QStringLiteral("Volume")});

    m_fixture->start();

    QVERIFY(ModuleTestFixture::writesIn(m_fixture->startupTranscript()).isEmpty());
    QCOMPARE(key(VxTolvane::Dial)->category(), QStringLiteral("Brightness"));
    // The local bool "stored" hides the member function, hence this->. The check shows that the
    // adopted choice was also persisted, so the old Volume cannot come back at a later start.
    QCOMPARE(this->stored(QStringLiteral("Dial/category")).toString(), QStringLiteral("Brightness"));
}

VISTREL_TEST_MAIN(TestTolvaneModule)
#include "tst_tolvane.moc"
