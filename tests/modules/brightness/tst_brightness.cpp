/*
 * Exercises the brightness module and its software dimming on a simulated DDC/CI monitor or a
 * built-in panel. The usual path is to describe the display, store what an earlier run would have
 * left, start the model, act as the user, the monitor or the system, and drain the queue before
 * checking. Results are read from several sides: the bus transcript, the module's properties and
 * signals, the stored settings and the usage events. With dimming on, a brightness is split: 65
 * means backlight 50, while 20 means backlight 0 under a mask.
 */
#include "VxBrightness.h"
#include "VxSoftwareDimming.h"
#include "VxSoftwareDimmingMask.h"
#include "VxSoftwareDimmingTable.h"

#include <ModuleTestFixture.h>
#include <SimulatedMonitor.h>
#include <UsageEventFilter.h>
#include <VxSettingsStore.h>
#include <VxDataCollection.h>
#include <VxMonitorModel.h>
#include <VxPlatform.h>
#include <VxUtils.h>
#include <XDispatch.h>

#include "TestProgram.h"
#include <QSignalSpy>
#include <QTest>

#include <memory>

// Lets QVariant carry the enum, which the data tables use for property values.
Q_DECLARE_METATYPE(VxVCPNode::Gamma)

// The test program plays the first package, so the module logs under its category.
VX_REGISTER_PACKAGE(OstraPackage)

namespace {

constexpr quint8 VcpBrightness = 0x10;
constexpr quint8 VcpContrast = 0x12;

// A source of -1 leaves the source open, so callers that omit it get the events of an action from
// all sources and check the source themselves.
QList<VxUsageEvent> eventsOf(int action, int source = -1)
{
    return UsageEventFilter().action(action).source(source).events();
}

// Global because a Qt message handler is a plain function pointer and cannot capture a local list.
QStringList g_categories;
void recordCategory(QtMsgType, const QMessageLogContext &context, const QString &)
{
    g_categories.append(QString::fromLatin1(context.category));
}

} // namespace

// The fixture is made anew for every data row, so registers, settings and the model never carry
// over. Tests that need a special start call the describe helpers themselves; the others use
// makeDdcModel or makeBuiltInModel.
class TestBrightnessModule : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void setterClampsAndCoalesces_data();
    void setterClampsAndCoalesces();
    void dimmingSplitsTheBrightness_data();
    void dimmingSplitsTheBrightness();
    void syncFollowsTheMonitor_data();
    void syncFollowsTheMonitor();
    void builtInDisplayGoesThroughThePlatform_data();
    void builtInDisplayGoesThroughThePlatform();
    void legacyDimmingSettingMoves_data();
    void legacyDimmingSettingMoves();
    void storedValuesAreCheckedOnLoad_data();
    void storedValuesAreCheckedOnLoad();
    void pictureWritesUseTheVcpMaps_data();
    void pictureWritesUseTheVcpMaps();
    void pictureSyncUsesTheVcpMaps_data();
    void pictureSyncUsesTheVcpMaps();
    void sixAxisSyncReadsOnlyItsCodes_data();
    void sixAxisSyncReadsOnlyItsCodes();
    void failuresChangeNothing_data();
    void failuresChangeNothing();
    void unknownColorModeNameIsIgnored();
    void applyValuesRestoresTheBrightness_data();
    void applyValuesRestoresTheBrightness();
    void syncAtBeginningReportsTheStart_data();
    void syncAtBeginningReportsTheStart();
    void hardwareBrightnessOffLeavesTheMonitorAlone_data();
    void hardwareBrightnessOffLeavesTheMonitorAlone();
    void returningMonitorGetsTheUsersValuesBack_data();
    void returningMonitorGetsTheUsersValuesBack();
    void refusedStartupWriteShowsWhatTheMonitorHolds();
    void destroyedDuringStartupFinishesCleanly_data();
    void destroyedDuringStartupFinishesCleanly();
    void periodicSyncHandsOverOnlyChanges_data();
    void periodicSyncHandsOverOnlyChanges();
    void userChangeDuringSyncIsNotUndone_data();
    void userChangeDuringSyncIsNotUndone();
    void userWriteWaitsForOneSyncRead_data();
    void userWriteWaitsForOneSyncRead();
    void dimmingSwitchedDuringSyncKeepsTheBrightness();
    void colorResetIsReadBackAtOnce();

private:
    void describeDdcMonitor();
    void describeBuiltInPanel();
    void makeDdcModel(bool withColorMode = true, int monitorBrightness = 50);
    void makeBuiltInModel();
    void drain() { m_fixture->settle(); }
    // Forces one sync of the brightness module outside the periodic schedule and waits until its
    // results have arrived.
    void runSync();
    VxBrightness *brightness() const { return m_fixture->module<VxBrightness>(); }
    SimulatedMonitor *monitor() const { return m_fixture->simulator(); }

    // Owns the model, the simulated monitor and the settings; the pointers from brightness() and
    // monitor() are borrowed from it.
    std::unique_ptr<ModuleTestFixture> m_fixture;
};

void TestBrightnessModule::init()
{
    m_fixture = std::make_unique<ModuleTestFixture>(QStringLiteral("brightness"));
    m_fixture->addModule<VxBrightness>();
}

void TestBrightnessModule::cleanup()
{
    // Takes the model down before the next row builds its own.
    m_fixture.reset();
}

// A DDC/CI monitor of the test model with every picture register.
void TestBrightnessModule::describeDdcMonitor()
{
    m_fixture->setMonitor(QStringLiteral("VXBRTEST"), QStringLiteral("BRT0001"));
    const int pictureCodes[] = {0x13, 0x59, 0x5A, 0x5B, 0x5C, 0x5D, 0x5E, 0x5F, 0x72, 0x8A,
                                0x90, 0x9B, 0x9C, 0x9D, 0x9E, 0x9F, 0xA0, 0xF9, 0xFA};
    // Must come before the values below: the loop sets 0x8A, 0x72 and 0xF9 to 0 with a maximum of
    // 255, and would wipe them if it ran later.
    for (int code : pictureCodes)
        monitor()->setRegister(quint8(code), 0, 255);
    monitor()->setValue(0x8A, 5);          // overall saturation, in ten steps like sharpness
    monitor()->setValue(0x72, 120);        // gamma 2.2
    monitor()->setValue(0xF9, 1);          // level 1, one of "Standard"'s levels
    monitor()->setRegister(0x14, 5, 0x0D); // 6500 K; every preset up to DCI allowed
}

// The computer's own panel: no DDC/CI, brightness through the platform.
void TestBrightnessModule::describeBuiltInPanel()
{
    m_fixture->setMonitor(QStringLiteral("BuiltInPanel"), QStringLiteral("PANEL01"), MonitorInfo::Connection::BuiltIn);
}

// A monitor seen before with this package version and nothing stored: the start-up adopts its
// state (colour mode "Standard" first). Without a colour mode the start-up reads nothing.
void TestBrightnessModule::makeDdcModel(bool withColorMode, int monitorBrightness)
{
    describeDdcMonitor();
    // Set before the start, because the start-up adopts what it reads here. With dimming on by
    // default, the usual 50 shows up as brightness 65.
    monitor()->setValue(VcpBrightness, monitorBrightness);
    // Marks the monitor as known to this version; otherwise the start would be a first connection,
    // with other events.
    m_fixture->storeConnectedVersion(m_fixture->packageVersion());
    m_fixture->setAutoSync(withColorMode);
    m_fixture->start();
    // Many tests use setting keys under "Standard/", so the colour mode is checked once here
    // instead of failing there in a less obvious way.
    QCOMPARE(brightness()->colorModeName(), withColorMode ? QStringLiteral("Standard") : QString());
    // The start records events of its own, which would mix with those a test looks for.
    VxDataCollection::clearRecordedEvents();
}

void TestBrightnessModule::makeBuiltInModel()
{
    describeBuiltInPanel();
    m_fixture->storeConnectedVersion(m_fixture->packageVersion());
    m_fixture->start();
    VxDataCollection::clearRecordedEvents();
}

void TestBrightnessModule::runSync()
{
    // The forced sync runs on the queue, so properties and signals can be trusted only after the
    // drain that follows.
    m_fixture->model()->forceSyncModule(brightness());
    drain();
}

// Each row lists the requests made in one go and the writes that may reach the monitor. The number
// of writes is also the expected number of change signals.
void TestBrightnessModule::setterClampsAndCoalesces_data()
{
    QTest::addColumn<QList<int>>("requests");
    QTest::addColumn<bool>("force");
    QTest::addColumn<QList<int>>("written");
    QTest::addColumn<int>("final");

    // The brightness starts at 40.
    QTest::newRow("150 clamps to 100") << QList<int>{150} << false << QList<int>{100} << 100;
    QTest::newRow("-5 clamps to 0") << QList<int>{-5} << false << QList<int>{0} << 0;
    // Nothing is written, so nothing is signalled either; the row below shows that `force` brings
    // both back for the same value.
    QTest::newRow("the current value posts nothing") << QList<int>{40} << false << QList<int>{} << 40;
    QTest::newRow("force rewrites the current value") << QList<int>{40} << true << QList<int>{40} << 40;
    QTest::newRow("a burst writes the newest once") << QList<int>{50, 60, 70} << false << QList<int>{70} << 70;
    // The 40 equals the value still shown, but a request for 50 is already under way. A setter
    // that compared with the shown value alone would drop the 40 and leave the monitor at 50.
    QTest::newRow("50 then back to 40 ends at 40") << QList<int>{50, 40} << false << QList<int>{40} << 40;
}

void TestBrightnessModule::setterClampsAndCoalesces()
{
    QFETCH(QList<int>, requests);
    QFETCH(bool, force);
    QFETCH(QList<int>, written);
    QFETCH(int, final);

    makeDdcModel();
    // With dimming off the brightness and the register value are the same number, so the rows can
    // be compared with the bus directly.
    brightness()->softwareDimming()->restoreState(false);
    brightness()->setDisplayBrightness(40);
    drain();
    // Removes the write of the starting 40, which writesTo would otherwise report along with the
    // row's own.
    m_fixture->clearTranscript();
    QSignalSpy changed(brightness(), &VxBrightness::displayBrightnessChanged);

    // Holding the queue makes sure that all requests are in before the first write runs; without
    // it the number of writes would depend on timing.
    m_fixture->holdQueue();
    for (int value : requests)
        brightness()->setDisplayBrightness(value, force, true);
    QCOMPARE(brightness()->displayBrightness(), 40); // nothing changes before the monitor took it
    m_fixture->releaseQueue();

    QCOMPARE(m_fixture->writesTo(VcpBrightness), written);
    QCOMPARE(monitor()->value(VcpBrightness), final);
    QCOMPARE(brightness()->displayBrightness(), final);
    // A signal follows a write that the monitor accepted, so the forced rewrite of 40 signals once
    // although the value is the same.
    QCOMPARE(changed.count(), written.size());
    // The signal's argument is true for a change the user asked for, and false when a sync or a
    // restore brings the value.
    if (!written.isEmpty())
        QCOMPARE(changed.last().value(0).toBool(), true);
    QCOMPARE(brightness()->moduleSetting(QStringLiteral("Standard/displayBrightness")).toInt(), final);
}

// The hardware values fit a straight line that maps brightness 30 to 100 onto backlight 0 to 100:
// 65 gives (65 - 30) / 70 = 50 percent. Below 30 the backlight stays at 0 and the mask does the
// rest, growing darker as the value falls, from 0.35 at 20 to 0.85 at 3.
void TestBrightnessModule::dimmingSplitsTheBrightness_data()
{
    QTest::addColumn<int>("display");
    QTest::addColumn<int>("hardware");
    QTest::addColumn<double>("opacity");

    QTest::newRow("20: backlight 0, mask 0.35") << 20 << 0 << 0.35;
    QTest::newRow("3: backlight 0, darkest mask") << 3 << 0 << 0.85;
    // The boundary of the split: the backlight has just reached 0 and the mask is not needed yet.
    QTest::newRow("30: backlight 0, no mask") << 30 << 0 << 0.0;
    QTest::newRow("65: backlight 50, no mask") << 65 << 50 << 0.0;
}

void TestBrightnessModule::dimmingSplitsTheBrightness()
{
    QFETCH(int, display);
    QFETCH(int, hardware);
    QFETCH(double, opacity);

    // A backlight of 100 reads as brightness 100 under dimming as well, and no row asks for that.
    makeDdcModel(true, 100); // every row asks for a change
    VxSoftwareDimming *dimming = brightness()->softwareDimming();
    QVERIFY(dimming->active()); // on by default for a DDC/CI monitor
    QSignalSpy changed(brightness(), &VxBrightness::displayBrightnessChanged);

    // Goes through the Qt property instead of the setter, so the defaults of a plain property
    // write are covered too.
    brightness()->setProperty("displayBrightness", display);
    drain();

    QCOMPARE(m_fixture->writesTo(VcpBrightness), QList<int>{hardware});
    // Opacities are compared in the steps of the table's alpha scale, so a rounding difference
    // smaller than a step does not count.
    QCOMPARE(VxSoftwareDimmingTable::toAlphaSteps(dimming->maskOpacity()),
             VxSoftwareDimmingTable::toAlphaSteps(opacity));
    // -1 is the mark for no opacity waiting: once the write has gone through, the requested
    // opacity has become the current one.
    QCOMPARE(dimming->pendingOpacity(), -1.0f);
    QCOMPARE(brightness()->displayBrightness(), display);
    QCOMPARE(brightness()->moduleSetting(QStringLiteral("Standard/displayBrightness")).toInt(), display);
    // Backlight and mask change together but are one change to the user, hence a single signal.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().value(0).toBool(), true);

    QCOMPARE(dimming->maskShown(), opacity > 0.0);
    // The mask window is made only once it has to show.
    VxSoftwareDimmingMask *mask = dimming->maskWindow();
    QCOMPARE(mask != nullptr, opacity > 0.0);
    if (mask)
        QVERIFY(mask->flags().testFlags(VxSoftwareDimmingMask::maskFlags()));
}

// The first rows run without dimming, where the monitor's value is taken as it is. With dimming, a
// backlight has to be turned back into a brightness before it is compared.
void TestBrightnessModule::syncFollowsTheMonitor_data()
{
    QTest::addColumn<bool>("dimming");
    QTest::addColumn<bool>("firstConnection");
    QTest::addColumn<int>("userValue");
    QTest::addColumn<int>("monitorValue");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("source"); // -1: no usage event

    QTest::newRow("55 on the monitor") << false << false << 50 << 55 << 55 << int(VxDataCollection::SOURCE_SYNC);
    QTest::newRow("55 at the first connection")
        << false << true << 50 << 55 << 55 << int(VxDataCollection::SOURCE_FIRST_CONNECTION);
    QTest::newRow("unchanged: no event") << false << false << 50 << 50 << 50 << -1;
    // The split read backwards: 30 + 55 * 0.7 = 68.5, which is shown as 68.
    QTest::newRow("dimming: backlight 55 is 68")
        << true << false << 50 << 55 << 68 << int(VxDataCollection::SOURCE_SYNC);
    // Backlight 0 is what any brightness from 0 to 30 is written as, so reading 0 says nothing
    // against the user's 3. Taking it at face value would lift the brightness to 30 at each sync.
    QTest::newRow("dimming: 3 survives") << true << false << 3 << 0 << 3 << -1;
    QTest::newRow("dimming: 7 survives") << true << false << 7 << 0 << 7 << -1;
}

void TestBrightnessModule::syncFollowsTheMonitor()
{
    QFETCH(bool, dimming);
    QFETCH(bool, firstConnection);
    QFETCH(int, userValue);
    QFETCH(int, monitorValue);
    QFETCH(int, expected);
    QFETCH(int, source);

    makeDdcModel();
    // Set before the brightness, since the switch decides how the value on the next line is split
    // for the monitor.
    brightness()->softwareDimming()->restoreState(dimming);
    brightness()->setDisplayBrightness(userValue);
    drain();
    // The start-up has run as for a known monitor; this changes just the source that the sync
    // reports with.
    m_fixture->model()->setFirstTimeConnected(firstConnection);
    // The user's own change above has been recorded too and must not be counted as the sync's.
    VxDataCollection::clearRecordedEvents();
    monitor()->setValue(VcpBrightness, monitorValue);
    QSignalSpy changed(brightness(), &VxBrightness::displayBrightnessChanged);

    g_categories.clear();
    // The handler is swapped for the length of the sync alone and put back before the first check,
    // because a failing check returns from the test at once and would leave it installed.
    const QtMessageHandler previous = qInstallMessageHandler(recordCategory);
    runSync();
    qInstallMessageHandler(previous);

    QCOMPARE(brightness()->displayBrightness(), expected);
    QCOMPARE(brightness()->moduleSetting(QStringLiteral("Standard/displayBrightness")).toInt(), expected);
    const QList<VxUsageEvent> events = eventsOf(VxDataCollection::ACT_BRIGHTNESS);
    // Rows without a source expect silence: no signal and no event. The remaining checks do not
    // apply to them.
    if (source < 0) {
        QCOMPARE(changed.count(), 0);
        QVERIFY2(events.isEmpty(), qPrintable(events.value(0).toString()));
        return;
    }
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().value(0).toBool(), false);
    QCOMPARE(events.size(), 1);
    QCOMPARE(events.first().source, source);
    // The brightness travels as the event's parameter; the value field stays empty.
    QCOMPARE(events.first().value, QString());
    QCOMPARE(events.first().parameters, QStringList{QString::number(expected)});
    // The category is built from the package and the module, so the sync's messages can be
    // filtered on their own.
    QVERIFY(g_categories.contains(QStringLiteral("corvane.ostrapackage.vxbrightness.SYNC")));
}

void TestBrightnessModule::builtInDisplayGoesThroughThePlatform_data()
{
    QTest::addColumn<double>("systemValue");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("signalCount");

    // The brightness starts at 37.
    QTest::newRow("0.995 is 100") << 0.995 << 100 << 1;
    QTest::newRow("0.004 is 0") << 0.004 << 0 << 1;
    QTest::newRow("0.37 is unchanged") << 0.37 << 37 << 0;
}

void TestBrightnessModule::builtInDisplayGoesThroughThePlatform()
{
    QFETCH(double, systemValue);
    QFETCH(int, expected);
    QFETCH(int, signalCount);

    makeBuiltInModel();
    VxPlatform *platform = VxPlatform::instance();
    // Without this registration the panel's changes would go unnoticed, since no periodic sync
    // exists for it, as the null list below shows.
    QVERIFY(platform->isBrightnessChangeRegistered(m_fixture->info()));
    QVERIFY(!brightness()->softwareDimming()->state());
    // A built-in panel has no colour mode, so its values are kept under the group "Unsupported".
    QCOMPARE(brightness()->brightnessSettingKey(QStringLiteral("displayBrightness")),
             QStringLiteral("Unsupported/displayBrightness"));
    QCOMPARE(brightness()->syncPeriodically(), nullptr);

    // The switch that leaves a monitor's backlight alone does not stop the system's panel.
    brightness()->setHardwareBrightnessEnable(false);
    brightness()->setDisplayBrightness(37);
    drain();
    QCOMPARE(platform->getMonitorBrightness(m_fixture->info()), 0.37);
    QCOMPARE(brightness()->moduleSetting(QStringLiteral("Unsupported/displayBrightness")).toInt(), 37);

    QSignalSpy changed(brightness(), &VxBrightness::displayBrightnessChanged);
    // Plays a change made in the system, which reaches the module as a notification and is handled
    // once the queue has drained.
    platform->changeBrightnessFromSystem(m_fixture->info(), systemValue);
    drain();
    QCOMPARE(brightness()->displayBrightness(), expected);
    // The row with 0.37 repeats what the module set itself, so no signal may follow.
    QCOMPARE(changed.count(), signalCount);
    QCOMPARE(brightness()->moduleSetting(QStringLiteral("Unsupported/displayBrightness")).toInt(), expected);
}

// An invalid QVariant in `current` means that the new key does not exist yet; only then is the old
// value taken over and its key removed.
void TestBrightnessModule::legacyDimmingSettingMoves_data()
{
    QTest::addColumn<QVariant>("legacy");
    QTest::addColumn<QVariant>("current");
    QTest::addColumn<bool>("expected");
    QTest::addColumn<bool>("legacyKept");

    QTest::newRow("legacy off moves") << QVariant(false) << QVariant() << false << false;
    QTest::newRow("legacy on moves") << QVariant(true) << QVariant() << true << false;
    // The new key wins over the old one, so dimming ends up on although the old key says off.
    QTest::newRow("both present: neither changes") << QVariant(false) << QVariant(true) << true << true;
}

void TestBrightnessModule::legacyDimmingSettingMoves()
{
    QFETCH(QVariant, legacy);
    QFETCH(QVariant, current);
    QFETCH(bool, expected);
    QFETCH(bool, legacyKept);

    describeDdcMonitor();
    const QString legacyKey = QStringLiteral("SoftwareDimming/state");
    m_fixture->storeConnectedVersion(m_fixture->packageVersion());
    // The old key lies among the monitor's settings and the new one among the module's own, hence
    // the two different store calls.
    m_fixture->storeMonitorSetting(legacyKey, legacy);
    if (current.isValid())
        m_fixture->storeModuleSetting<VxBrightness>(QStringLiteral("softwareDimming"), current);
    // 10 lies below the turning point of 30, so the switch makes a visible difference: with
    // dimming the start writes backlight 0 and shows a mask, without it the start writes 10.
    m_fixture->storeModuleSetting<VxBrightness>(QStringLiteral("Standard/displayBrightness"), 10);

    m_fixture->start();

    // Both places are checked: the setting shows what the next start will find, the dimming object
    // what is in force now.
    QCOMPARE(brightness()->moduleSetting(QStringLiteral("softwareDimming")).toBool(), expected);
    QCOMPARE(brightness()->hasMonitorSetting(legacyKey), legacyKept);
    QCOMPARE(brightness()->softwareDimming()->state(), expected);
    // Dimming left on at brightness 10 shows its mask from the start; left off, no mask is made.
    QCOMPARE(brightness()->softwareDimming()->maskShown(), expected);
    QCOMPARE(brightness()->softwareDimming()->maskWindow() != nullptr, expected);
    // Loading puts the switch back without a user event; the monitor only gets the restored brightness.
    QVERIFY(eventsOf(VxDataCollection::ACT_SOFTWARE_DIMMING, VxDataCollection::SOURCE_USER).isEmpty());
    QCOMPARE(ModuleTestFixture::valuesWrittenTo(m_fixture->startupTranscript(), VcpBrightness),
             QList<int>{expected ? 0 : 10});
}

// Brightness and gamma are treated differently. A number outside 0 to 100 is pulled to the nearer
// end, while a gamma that is none of the known ones is dropped, since it has no nearest neighbour.
void TestBrightnessModule::storedValuesAreCheckedOnLoad_data()
{
    QTest::addColumn<QVariant>("storedBrightness");
    QTest::addColumn<QVariant>("storedGamma");
    QTest::addColumn<int>("brightness");
    QTest::addColumn<int>("gamma");
    QTest::addColumn<QList<int>>("brightnessWrites");

    // The monitor starts at brightness 50 and gamma 2.2; nothing valid stored leaves it so.
    QTest::newRow("in range") << QVariant(70) << QVariant(7) << 70 << int(VxVCPNode::Gamma_BT1886) << QList<int>{70};
    QTest::newRow("above range clamps") << QVariant(150) << QVariant(3) << 100 << int(VxVCPNode::Gamma_22)
                                        << QList<int>{100};
    QTest::newRow("below range clamps") << QVariant(-3) << QVariant(3) << 0 << int(VxVCPNode::Gamma_22)
                                        << QList<int>{0};
    QTest::newRow("garbage keeps the monitor's values")
        << QVariant(QStringLiteral("bright")) << QVariant(42) << 50 << int(VxVCPNode::Gamma_22) << QList<int>{};
}

void TestBrightnessModule::storedValuesAreCheckedOnLoad()
{
    QFETCH(QVariant, storedBrightness);
    QFETCH(QVariant, storedGamma);
    QFETCH(int, brightness);
    QFETCH(int, gamma);
    QFETCH(QList<int>, brightnessWrites);

    describeDdcMonitor();
    m_fixture->storeConnectedVersion(m_fixture->packageVersion());
    // Turned off so that a stored 70 is written as 70; with dimming it would be written as 57.
    m_fixture->storeModuleSetting<VxBrightness>(QStringLiteral("softwareDimming"), false);
    m_fixture->storeModuleSetting<VxBrightness>(QStringLiteral("Standard/displayBrightness"), storedBrightness);
    m_fixture->storeModuleSetting<VxBrightness>(QStringLiteral("Standard/displayGamma"), storedGamma);

    m_fixture->start();

    // The writes are taken from the start-up's own transcript, so they show what loading did to
    // the monitor.
    QCOMPARE(ModuleTestFixture::valuesWrittenTo(m_fixture->startupTranscript(), VcpBrightness), brightnessWrites);
    // The local `brightness` from the data row hides the method of the same name, hence `this->`.
    QCOMPARE(this->brightness()->displayBrightness(), brightness);
    QCOMPARE(int(this->brightness()->displayGamma()), gamma);
}

// Three numbers are kept apart here: the property's enum value, the register value on the bus and
// the stored value. Gamma BT 1886 is stored as 7 and written as 135. The settings hold the enum's
// number, so renumbering an enum would change what existing settings mean.
void TestBrightnessModule::pictureWritesUseTheVcpMaps_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("vcpValue");
    QTest::addColumn<QVariant>("stored");

    QTest::newRow("gamma BT 1886") << "displayGamma" << QVariant::fromValue(VxVCPNode::Gamma_BT1886) << 0x72 << 135
                                   << QVariant(7);
    QTest::newRow("colour temperature DCI")
        << "displayColorTemperature" << QVariant::fromValue(VxVCPNode::ColorTemperature_DCI) << 0x14 << 13
        << QVariant(4);
    QTest::newRow("user-defined temperature")
        << "displayColorTemperature" << QVariant::fromValue(VxVCPNode::ColorTemperature_UserDefine) << 0x14 << 11
        << QVariant(3);
    QTest::newRow("gamut DCI P3") << "displayGamut" << QVariant::fromValue(VxVCPNode::Gamut_DCIP3) << 0x5F << 3
                                  << QVariant(3);
    QTest::newRow("uniformity on") << "displayUniformity" << QVariant(true) << 0xFA << 1 << QVariant(true);
    QTest::newRow("contrast") << "displayContrast" << QVariant(70) << 0x12 << 70 << QVariant(70);
    // A single axis can be written even while six-axis mode is off; the mode matters for what a
    // sync reads.
    QTest::newRow("hue R without six-axis") << "displayHueR" << QVariant(40) << 0x9B << 40 << QVariant(40);
    QTest::newRow("saturation M") << "displaySaturationM" << QVariant(45) << 0x5E << 45 << QVariant(45);
    QTest::newRow("blue gain") << "displayColorTemperatureB" << QVariant(60) << 0x1A << 60 << QVariant(60);
    QTest::newRow("level") << "displayLevel" << QVariant(2) << 0xF9 << 2 << QVariant(2);
}

void TestBrightnessModule::pictureWritesUseTheVcpMaps()
{
    QFETCH(QString, property);
    QFETCH(QVariant, value);
    QFETCH(int, code);
    QFETCH(int, vcpValue);
    QFETCH(QVariant, stored);

    makeDdcModel();
    m_fixture->clearTranscript();
    // setProperty returns false for a name the class does not declare, so a misspelt row fails
    // here.
    QVERIFY(brightness()->setProperty(qPrintable(property), value));
    drain();

    // Exactly one transaction: the write is neither preceded nor followed by a read of the
    // register.
    QCOMPARE(m_fixture->transcript().size(), 1);
    QCOMPARE(m_fixture->writesTo(quint8(code)), QList<int>{vcpValue});
    QCOMPARE(brightness()->property(qPrintable(property)).toInt(), value.toInt());
    QCOMPARE(brightness()->moduleSetting(QStringLiteral("Standard/") + property), stored);

    // The same value again is not written a second time.
    QVERIFY(brightness()->setProperty(qPrintable(property), value));
    drain();
    QCOMPARE(m_fixture->transcript().size(), 1);
}

// `changes` tells whether the row differs from the monitor's starting state; where it is false,
// neither the property, the signal count nor the stored value may move.
void TestBrightnessModule::pictureSyncUsesTheVcpMaps_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("monitorValue");
    QTest::addColumn<QString>("property");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("changes");
    QTest::addColumn<QList<int>>("gainReads");

    const QList<int> gains{0x16, 0x18, 0x1A};
    QTest::newRow("gamma 119 is sRGB") << 0x72 << 119 << "displayGamma" << int(VxVCPNode::Gamma_sRGB) << true
                                       << QList<int>{};
    // A register value without an entry in the map is ignored instead of being turned into a
    // default, so the 2.2 read earlier stays.
    QTest::newRow("gamma 121 has no entry: kept")
        << 0x72 << 121 << "displayGamma" << int(VxVCPNode::Gamma_22) << false << QList<int>{};
    // The three gains matter only to the user-defined preset, so the sync reads them in that case
    // and saves the bus traffic otherwise.
    QTest::newRow("temperature 11 is user-defined and reads the gains")
        << 0x14 << 11 << "displayColorTemperature" << int(VxVCPNode::ColorTemperature_UserDefine) << true << gains;
    QTest::newRow("temperature 6 has no entry: kept, no gains")
        << 0x14 << 6 << "displayColorTemperature" << int(VxVCPNode::ColorTemperature_6500) << false << QList<int>{};
    QTest::newRow("gamut 7 has no entry: kept")
        << 0x5F << 7 << "displayGamut" << int(VxVCPNode::Gamut_sRGB) << false << QList<int>{};
    QTest::newRow("gamut 5 is Rec 2020") << 0x5F << 5 << "displayGamut" << int(VxVCPNode::Gamut_Rec2020) << true
                                         << QList<int>{};
    QTest::newRow("backlight 1 is on") << 0x13 << 1 << "backlightControlOn" << 1 << true << QList<int>{};
    // Off is already the starting state, so this row expects no signal.
    QTest::newRow("backlight 2 is off") << 0x13 << 2 << "backlightControlOn" << 0 << false << QList<int>{};
    QTest::newRow("uniformity 1 is on") << 0xFA << 1 << "displayUniformity" << 1 << true << QList<int>{};
    QTest::newRow("contrast") << 0x12 << 70 << "displayContrast" << 70 << true << QList<int>{};
    QTest::newRow("level") << 0xF9 << 2 << "displayLevel" << 2 << true << QList<int>{};
}

void TestBrightnessModule::pictureSyncUsesTheVcpMaps()
{
    QFETCH(int, code);
    QFETCH(int, monitorValue);
    QFETCH(QString, property);
    QFETCH(int, expected);
    QFETCH(bool, changes);
    QFETCH(QList<int>, gainReads);

    makeDdcModel();
    // Without this round the sync under test could also bring in other starting values, and the
    // signal count would not belong to the row.
    runSync(); // adopt the monitor's starting state
    const QString key = QStringLiteral("Standard/") + property;
    // Taken after the first sync, so that rows without a change compare with the settled state.
    const QVariant storedBefore = brightness()->moduleSetting(key);
    monitor()->setValue(quint8(code), monitorValue);
    m_fixture->clearTranscript();
    // The leading 2 is what Qt's SIGNAL macro puts in front of a signature. QSignalSpy expects it
    // when a signal is named by text, as it must be here because the name comes from the row.
    const QByteArray signal = QByteArray("2") + property.toLatin1() + "Changed()";
    QSignalSpy changed(brightness(), signal.constData());

    runSync();

    QCOMPARE(brightness()->property(qPrintable(property)).toInt(), expected);
    QCOMPARE(changed.count(), changes ? 1 : 0);
    // The gains are checked one by one in both directions: read when the preset is user-defined,
    // absent otherwise.
    const QSet<int> read = m_fixture->codesRead();
    for (int gain : {0x16, 0x18, 0x1A})
        QCOMPARE(read.contains(gain), gainReads.contains(gain));
    // What a sync adopts is remembered; the backlight switch is only shown.
    if (property == QLatin1String("backlightControlOn"))
        QVERIFY(!brightness()->hasModuleSetting(key));
    else if (changes)
        QCOMPARE(brightness()->moduleSetting(key).toInt(), expected);
    else
        QCOMPARE(brightness()->moduleSetting(key), storedBefore);
}

// The two sets do not overlap, so a sync that read both would fail either row.
void TestBrightnessModule::sixAxisSyncReadsOnlyItsCodes_data()
{
    QTest::addColumn<bool>("sixAxis");
    QTest::addColumn<QList<int>>("codes");

    QTest::newRow("overall") << false << QList<int>{0x90, 0x8A};
    QTest::newRow("six axes") << true
                              << QList<int>{0x9B, 0x9C, 0x9D, 0x9E, 0x9F, 0xA0, 0x59, 0x5A, 0x5B, 0x5C, 0x5D, 0x5E};
}

void TestBrightnessModule::sixAxisSyncReadsOnlyItsCodes()
{
    QFETCH(bool, sixAxis);
    QFETCH(QList<int>, codes);

    makeDdcModel();
    // The smallest schema that carries the switch: one entry whose Value attribute says on or off.
    const QByteArray schema = QByteArray("<VCPTree><VCPList><VCPcode Type=\"SixAxis\" Name=\"SixAxis\" "
                                         "Category=\"SixAxis\" Value=\"")
                              + (sixAxis ? "on" : "off") + "\"/></VCPList></VCPTree>";
    // Applied after the start, which shows that the module picks up a later schema as well.
    brightness()->readSchemaExt(schema);
    QCOMPARE(brightness()->sixAxisEnable(), sixAxis);
    // The set of codes alone would not show that a reading arrives, so the first of them gets a
    // value that the matching property must show at the end.
    monitor()->setValue(quint8(codes.first()), 33);
    m_fixture->clearTranscript();

    runSync();

    const QSet<int> hueAndSaturation{0x90, 0x8A, 0x9B, 0x9C, 0x9D, 0x9E, 0x9F,
                                     0xA0, 0x59, 0x5A, 0x5B, 0x5C, 0x5D, 0x5E};
    // The sync also reads brightness, contrast and others; intersecting leaves just the hue and
    // saturation codes for the comparison.
    const QSet<int> read = m_fixture->codesRead() & hueAndSaturation;
    QCOMPARE(read, QSet<int>(codes.cbegin(), codes.cend()));
    const char *firstProperty = sixAxis ? "displayHueR" : "displayHue";
    QCOMPARE(brightness()->property(firstProperty).toInt(), 33);
}

// For the read rows `value` is the raw register content, such as 11 for the temperature. For the
// write rows it is what the property is set to.
void TestBrightnessModule::failuresChangeNothing_data()
{
    QTest::addColumn<bool>("write");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("brightness read") << false << 0x10 << "displayBrightness" << QVariant(80);
    QTest::newRow("contrast read") << false << 0x12 << "displayContrast" << QVariant(80);
    QTest::newRow("gamma read") << false << 0x72 << "displayGamma" << QVariant(140);
    QTest::newRow("temperature read") << false << 0x14 << "displayColorTemperature" << QVariant(11);
    QTest::newRow("hue read") << false << 0x90 << "displayHue" << QVariant(80);
    QTest::newRow("brightness write") << true << 0x10 << "displayBrightness" << QVariant(80);
    QTest::newRow("contrast write") << true << 0x12 << "displayContrast" << QVariant(80);
    QTest::newRow("gamut write") << true << 0x5F << "displayGamut" << QVariant::fromValue(VxVCPNode::Gamut_Native);
}

void TestBrightnessModule::failuresChangeNothing()
{
    QFETCH(bool, write);
    QFETCH(int, code);
    QFETCH(QString, property);
    QFETCH(QVariant, value);

    makeDdcModel();
    // Off so that 80 means 80 on both sides; a split value would make the brightness rows harder
    // to follow.
    brightness()->softwareDimming()->restoreState(false);
    runSync();
    // Read after a full sync, so it is the monitor's real state and not a default from before the
    // first reading.
    const QVariant before = brightness()->property(qPrintable(property));
    const QString key = QStringLiteral("Standard/") + property;
    const QVariant storedBefore = brightness()->moduleSetting(key);
    VxDataCollection::clearRecordedEvents();
    // Only the row's register fails. The others still answer, so a sync goes on around the
    // failure.
    monitor()->setFailing(quint8(code), true);
    const QByteArray signal = QByteArray("2") + property.toLatin1() + "Changed()";
    QSignalSpy changed(brightness(), signal.constData());

    if (write) {
        QVERIFY(brightness()->setProperty(qPrintable(property), value));
        drain();
    } else {
        // The register does hold a new value, but reading it fails. If the module used what came
        // back regardless, the property would move.
        monitor()->setValue(quint8(code), value.toInt());
        runSync();
    }

    QCOMPARE(brightness()->property(qPrintable(property)), before);
    QCOMPARE(brightness()->moduleSetting(key), storedBefore);
    // A refused write signals the unchanged value, so that a dragged slider returns to it.
    QCOMPARE(changed.count(), write ? 1 : 0);
    // A change that did not happen is not reported, neither as the user's nor as the sync's.
    QVERIFY(VxDataCollection::recordedEvents().isEmpty());
    if (write) {
        // The failed request no longer counts as the newest: asking again tries again.
        monitor()->setFailing(quint8(code), false);
        QVERIFY(brightness()->setProperty(qPrintable(property), value));
        drain();
        QCOMPARE(brightness()->property(qPrintable(property)).toInt(), value.toInt());
    }
}

void TestBrightnessModule::unknownColorModeNameIsIgnored()
{
    makeDdcModel();
    QSignalSpy changed(brightness(), &VxBrightness::colorModeNameChanged);
    // A name that is not one of the monitor's modes has no register value to send, so mode and
    // signal count stay as they were.
    brightness()->setProperty("colorModeName", QStringLiteral("Cinema"));
    drain();
    QCOMPARE(brightness()->colorModeName(), QStringLiteral("Standard"));
    QCOMPARE(changed.count(), 0);

    brightness()->setProperty("colorModeName", QStringLiteral("sRGB"));
    drain();
    QCOMPARE(brightness()->colorModeName(), QStringLiteral("sRGB"));
    QCOMPARE(changed.count(), 1);
    // The settings group follows the mode: from here on brightness is kept apart from the value
    // stored under "Standard".
    QCOMPARE(brightness()->brightnessSettingKey(QStringLiteral("displayBrightness")),
             QStringLiteral("sRGB/displayBrightness"));
}

// The stored brightness is what the user chose; `written` is what the display gets for it. The
// refused rows carry -1 because no value arrives there.
void TestBrightnessModule::applyValuesRestoresTheBrightness_data()
{
    QTest::addColumn<bool>("ddc");
    QTest::addColumn<bool>("colorMode");
    QTest::addColumn<bool>("dimming");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("written"); // hardware value on a DDC/CI monitor, percent on a built-in display

    QTest::newRow("DDC: 70 as stored") << true << true << false << false << 70 << 70;
    QTest::newRow("DDC dimming: 20 is backlight 0") << true << true << true << false << 20 << 0;
    // 65 is stored as chosen and split only on its way to the monitor: (65 - 30) / 70 gives 50.
    QTest::newRow("DDC dimming: 65 is backlight 50") << true << true << true << false << 65 << 50;
    QTest::newRow("DDC: refused write") << true << true << false << true << 70 << -1;
    QTest::newRow("built-in: 37 is 0.37") << false << false << false << false << 37 << 37;
    QTest::newRow("built-in: refused") << false << false << false << true << 37 << -1;
}

void TestBrightnessModule::applyValuesRestoresTheBrightness()
{
    QFETCH(bool, ddc);
    QFETCH(bool, colorMode);
    QFETCH(bool, dimming);
    QFETCH(bool, refused);
    QFETCH(int, stored);
    QFETCH(int, written);

    if (ddc)
        describeDdcMonitor();
    else
        describeBuiltInPanel();
    m_fixture->setAutoSync(colorMode); // without the start-up sync no colour mode is read
    const QString mode = colorMode ? QStringLiteral("Standard") : QStringLiteral("Unsupported");
    m_fixture->storeConnectedVersion(m_fixture->packageVersion());
    m_fixture->storeModuleSetting<VxBrightness>(mode + QStringLiteral("/displayBrightness"), stored);
    m_fixture->storeModuleSetting<VxBrightness>(QStringLiteral("softwareDimming"), dimming);
    // Contrast belongs to the mode "Standard", so it is expected on the bus just for a monitor
    // that reports that mode.
    m_fixture->storeModuleSetting<VxBrightness>(QStringLiteral("Standard/displayContrast"), 61);
    // Both ways to a display are made to fail, and the row's kind of display decides which of them
    // is used.
    monitor()->setFailing(VcpBrightness, refused);
    VxPlatform *platform = VxPlatform::instance();
    platform->setFailing(refused);

    // build and settle are called separately so that the spy is in place before the start-up
    // applies the stored values; start would leave no room for it.
    m_fixture->build();
    QSignalSpy changed(brightness(), &VxBrightness::displayBrightnessChanged);
    m_fixture->settle();
    // The platform is one shared instance, so the failure goes back before a check can leave the
    // test.
    platform->setFailing(false);

    QCOMPARE(brightness()->softwareDimming()->state(), dimming);
    QCOMPARE(brightness()->colorModeName(), colorMode ? mode : QString());
    const QList<ModuleTestFixture::Transaction> startup = m_fixture->startupTranscript();
    if (ddc) {
        // A refused write is tried once and not repeated.
        QCOMPARE(ModuleTestFixture::valuesWrittenTo(startup, VcpBrightness), QList<int>{refused ? stored : written});
        for (const ModuleTestFixture::Transaction &t : ModuleTestFixture::writesIn(startup)) {
            if (t.code == VcpBrightness)
                QCOMPARE(t.success, !refused);
        }
        // The picture values belong to a colour mode: without one only the brightness is written.
        QCOMPARE(ModuleTestFixture::valuesWrittenTo(startup, VcpContrast), colorMode ? QList<int>{61} : QList<int>{});
        if (!colorMode) {
            for (const ModuleTestFixture::Transaction &t : ModuleTestFixture::writesIn(startup))
                QVERIFY2(t.code == VcpBrightness, qPrintable(QString::number(t.code, 16)));
        }
    } else if (!refused) {
        QCOMPARE(platform->getMonitorBrightness(m_fixture->info()), written / 100.0);
    }
    // A refused value never becomes the module's: it shows what it read, here nothing.
    QCOMPARE(brightness()->displayBrightness(), refused ? 0 : stored);

    // A refused brightness is not reported as restored.
    const QList<VxUsageEvent> restored = eventsOf(VxDataCollection::ACT_BRIGHTNESS, VxDataCollection::SOURCE_RESTORE);
    QCOMPARE(changed.count(), refused ? 0 : 1);
    QCOMPARE(restored.size(), refused ? 0 : 1);
    if (!refused) {
        // A restored value is not the user's action of this session, hence false.
        QCOMPARE(changed.first().value(0).toBool(), false);
        QCOMPARE(restored.first().kind, VxUsageEvent::Kind::Custom);
        QCOMPARE(restored.first().value, QString());
        QCOMPARE(restored.first().parameters, QStringList{QString::number(stored)});
    }
    // The dimming switch is reported for every DDC/CI monitor; a built-in display has none.
    const QList<VxUsageEvent> dimmingEvents = eventsOf(VxDataCollection::ACT_SOFTWARE_DIMMING);
    QCOMPARE(dimmingEvents.size(), ddc ? 1 : 0);
    if (ddc) {
        QCOMPARE(dimmingEvents.first().kind, VxUsageEvent::Kind::OnOff);
        // The switch is reported whether it is on or off, unlike at a first connection, where off
        // goes unreported.
        QCOMPARE(dimmingEvents.first().value, dimming ? QStringLiteral("on") : QStringLiteral("off"));
        QCOMPARE(dimmingEvents.first().source, int(VxDataCollection::SOURCE_RESTORE));
        QVERIFY(dimmingEvents.first().parameters.isEmpty());
    }
}

// `dimmingState` is the stored switch, `dimmingEnabled` a second gate set by the program. The
// event needs a first connection and both of them on.
void TestBrightnessModule::syncAtBeginningReportsTheStart_data()
{
    QTest::addColumn<bool>("ddc");
    QTest::addColumn<bool>("firstConnection");
    QTest::addColumn<bool>("dimmingState");
    QTest::addColumn<bool>("dimmingEnabled");
    QTest::addColumn<bool>("reported");

    QTest::newRow("first connection, dimming on") << true << true << true << true << true;
    QTest::newRow("first connection, dimming off") << true << true << false << true << false;
    // The switch says on but the gate is closed, so dimming is not in force and there is nothing
    // to report.
    QTest::newRow("first connection, dimming held off") << true << true << true << false << false;
    QTest::newRow("known monitor, dimming on") << true << false << true << true << false;
    QTest::newRow("built-in, first connection") << false << true << false << true << false;
}

void TestBrightnessModule::syncAtBeginningReportsTheStart()
{
    QFETCH(bool, ddc);
    QFETCH(bool, firstConnection);
    QFETCH(bool, dimmingState);
    QFETCH(bool, dimmingEnabled);
    QFETCH(bool, reported);

    if (ddc) {
        describeDdcMonitor();
        // Stored by an earlier version when this is the first connection with this one.
        m_fixture->storeModuleSetting<VxBrightness>(QStringLiteral("Standard/displayBrightness"), 60);
        m_fixture->storeModuleSetting<VxBrightness>(QStringLiteral("softwareDimming"), dimmingState);
    } else {
        describeBuiltInPanel();
    }
    // Leaving the version out is what makes the start a first connection, even though settings
    // already exist.
    if (!firstConnection)
        m_fixture->storeConnectedVersion(m_fixture->packageVersion());
    // Runs once the model exists but before its start-up, the one moment at which the gate can be
    // set and still count for the first report.
    m_fixture->setBeforeStartup([dimmingEnabled](ModuleTestModel *model) {
        model->module<VxBrightness>()->softwareDimming()->setEnabled(dimmingEnabled);
    });
    // The system's brightness moved while the program was not running (no notification).
    QVERIFY(VxPlatform::instance()->setMonitorBrightness(m_fixture->info(), 0.42));

    // Split from settle for the spy's sake: the start-up's change has to be counted.
    m_fixture->build();
    QSignalSpy changed(brightness(), &VxBrightness::displayBrightnessChanged);
    m_fixture->settle();

    const QList<VxUsageEvent> events =
        eventsOf(VxDataCollection::ACT_SOFTWARE_DIMMING, VxDataCollection::SOURCE_FIRST_CONNECTION);
    QCOMPARE(events.size(), reported ? 1 : 0);
    if (reported) {
        QCOMPARE(events.first().kind, VxUsageEvent::Kind::OnOff);
        QCOMPARE(events.first().value, QStringLiteral("on"));
        QVERIFY(events.first().parameters.isEmpty());
    }
    // Only a built-in display takes the system's brightness; a DDC/CI monitor gets its stored one back.
    QCOMPARE(brightness()->displayBrightness(), ddc ? 60 : 42);
    if (!ddc)
        QCOMPARE(brightness()->moduleSetting(QStringLiteral("Unsupported/displayBrightness")).toInt(), 42);
    // One signal on either display: the restored 60 on the monitor, the adopted 42 on the panel.
    QCOMPARE(changed.count(), 1);
}

// Switching hardware brightness off cuts the module off from the register in both directions,
// while value, setting, signal and mask go on working.
void TestBrightnessModule::hardwareBrightnessOffLeavesTheMonitorAlone_data()
{
    QTest::addColumn<bool>("dimming");
    QTest::addColumn<int>("value");
    QTest::addColumn<double>("opacity");

    QTest::newRow("40 without dimming") << false << 40 << 0.0;
    // The split is still worked out although its backlight part is not sent, so the mask gets the
    // same 0.35 as with hardware brightness on.
    QTest::newRow("20 still splits for the mask") << true << 20 << 0.35;
}

void TestBrightnessModule::hardwareBrightnessOffLeavesTheMonitorAlone()
{
    QFETCH(bool, dimming);
    QFETCH(int, value);
    QFETCH(double, opacity);

    makeDdcModel();
    brightness()->softwareDimming()->restoreState(dimming);
    // 75 is unlike any row's value, so both a stray write and a stray reading would show.
    monitor()->setValue(VcpBrightness, 75);
    brightness()->setHardwareBrightnessEnable(false);
    m_fixture->clearTranscript();
    QSignalSpy changed(brightness(), &VxBrightness::displayBrightnessChanged);

    brightness()->setProperty("displayBrightness", value);
    drain();

    QVERIFY(m_fixture->writesTo(VcpBrightness).isEmpty());
    QCOMPARE(monitor()->value(VcpBrightness), 75);
    QCOMPARE(brightness()->displayBrightness(), value);
    QCOMPARE(brightness()->moduleSetting(QStringLiteral("Standard/displayBrightness")).toInt(), value);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().value(0).toBool(), true);
    VxSoftwareDimming *softwareDimming = brightness()->softwareDimming();
    QCOMPARE(VxSoftwareDimmingTable::toAlphaSteps(softwareDimming->maskOpacity()),
             VxSoftwareDimmingTable::toAlphaSteps(opacity));

    // The monitor's own 75 is neither read nor adopted.
    VxDataCollection::clearRecordedEvents();
    // One sync would be enough to replace the user's value by 75 if the register were still read.
    runSync();
    QVERIFY(!m_fixture->codesRead().contains(VcpBrightness));
    QCOMPARE(brightness()->displayBrightness(), value);
    QCOMPARE(changed.count(), 1);
    QVERIFY(eventsOf(VxDataCollection::ACT_BRIGHTNESS).isEmpty());
}

void TestBrightnessModule::returningMonitorGetsTheUsersValuesBack_data()
{
    QTest::addColumn<bool>("dimming");
    QTest::addColumn<int>("hardware"); // what the monitor gets for the user's 70

    QTest::newRow("without dimming: 70 as chosen") << false << 70;
    // Traced through the split: (70 - 30) / 70 is 57.1 percent, written as 57. The brightness
    // shown and stored stays 70.
    QTest::newRow("with dimming: 70 is backlight 57") << true << 57;
}

void TestBrightnessModule::returningMonitorGetsTheUsersValuesBack()
{
    QFETCH(bool, dimming);
    QFETCH(int, hardware);

    // First run: a new monitor; the user picks a brightness and a contrast.
    describeDdcMonitor();
    // No connected version is stored, so this is the first meeting with the monitor, and whatever
    // it holds is adopted without a write.
    m_fixture->start();
    QVERIFY(m_fixture->writesSinceStartup().isEmpty());
    QVERIFY(ModuleTestFixture::writesIn(m_fixture->startupTranscript()).isEmpty()); // a new monitor is only read
    // Set ahead of the brightness, so that the 70 is already split according to the row.
    brightness()->softwareDimming()->setProperty("state", dimming);
    brightness()->setDisplayBrightness(70);
    brightness()->setDisplayContrast(61);
    drain();
    // Meanwhile someone turns the monitor's own knobs.
    monitor()->setValue(VcpBrightness, 20);
    // Both registers now differ from the user's choice. If they matched, the restoring writes
    // checked below would prove nothing.
    monitor()->setValue(VcpContrast, 90);
    VxDataCollection::clearRecordedEvents();

    // Makes a new model on the same monitor and the same settings, as a second run of the program
    // would.
    m_fixture->rebuild();

    QVERIFY(!m_fixture->model()->isNewMonitor());
    const QList<ModuleTestFixture::Transaction> startup = m_fixture->startupTranscript();
    // One write per register: the restore neither repeats itself nor passes through an
    // intermediate value.
    QCOMPARE(ModuleTestFixture::valuesWrittenTo(startup, VcpBrightness), QList<int>{hardware});
    QCOMPARE(ModuleTestFixture::valuesWrittenTo(startup, VcpContrast), QList<int>{61});
    QCOMPARE(monitor()->value(VcpBrightness), hardware);
    QCOMPARE(monitor()->value(VcpContrast), 61);
    QCOMPARE(brightness()->displayBrightness(), 70);
    // The monitor's 90 must not win: on a known monitor the stored values go out instead of the
    // register's being adopted.
    QCOMPARE(brightness()->displayContrast(), 61);
    QCOMPARE(brightness()->softwareDimming()->state(), dimming);
    const QList<VxUsageEvent> restored = eventsOf(VxDataCollection::ACT_BRIGHTNESS);
    QCOMPARE(restored.size(), 1);
    QCOMPARE(restored.first().source, int(VxDataCollection::SOURCE_RESTORE));
}

// The stored 50 is refused by a monitor that holds 70. The module must end at 70, since showing 50
// would claim something the monitor never accepted.
void TestBrightnessModule::refusedStartupWriteShowsWhatTheMonitorHolds()
{
    describeDdcMonitor();
    monitor()->setValue(VcpContrast, 70);
    m_fixture->storeConnectedVersion(m_fixture->packageVersion());
    m_fixture->storeModuleSetting<VxBrightness>(QStringLiteral("Standard/displayContrast"), 50);
    // The monitor answers, but refuses the stored contrast; its colour mode is read only at the
    // first periodic round, so the values are loaded and applied there, late.
    monitor()->setWriteHook(VcpContrast, [](int) { return false; });
    // The hook keeps a share of the counter, which therefore lives as long as the hook does. It is
    // atomic because the hook runs where the bus is served, not on the test's thread.
    auto modeReads = std::make_shared<std::atomic<int>>(0);
    // The first two reads of the colour mode fail and the third succeeds: 1 and 2 are not greater
    // than 2, 3 is.
    monitor()->setReadHook(0xDC, [modeReads](int &, int &) { return ++*modeReads > 2; });
    // Not the monitor the window shows: its poll stays paused, only forced syncs read.
    m_fixture->setBeforeStartup(
        [](VxMonitorModel *model) { model->module(QStringLiteral("VxBrightness"))->setSyncEnable(false); });

    m_fixture->start();
    // Confirms that the start has passed without a mode, so the late path is the one being tested.
    QCOMPARE(brightness()->colorModeName(), QString());
    m_fixture->advance(m_fixture->model()->syncInterval());

    QCOMPARE(brightness()->colorModeName(), QStringLiteral("Standard"));
    // The value is tried once; the refusal does not lead to a second attempt within the round.
    QCOMPARE(m_fixture->writesTo(VcpContrast), QList<int>{50});
    QCOMPARE(monitor()->value(VcpContrast), 70);
    QCOMPARE(brightness()->displayContrast(), 70);
}

// The rows vary how much is still waiting when the model goes: a new monitor is just read, a
// returning one also has a write coming, and a slow bus keeps transactions running for longer.
void TestBrightnessModule::destroyedDuringStartupFinishesCleanly_data()
{
    QTest::addColumn<bool>("returning");
    QTest::addColumn<int>("latencyMs");

    QTest::newRow("new monitor") << false << 0;
    QTest::newRow("returning monitor") << true << 0;
    QTest::newRow("returning monitor on a slow bus") << true << 50;
}

void TestBrightnessModule::destroyedDuringStartupFinishesCleanly()
{
    QFETCH(bool, returning);
    QFETCH(int, latencyMs);

    describeDdcMonitor();
    monitor()->setDefaultLatency(latencyMs, latencyMs);
    if (returning) {
        m_fixture->storeConnectedVersion(m_fixture->packageVersion());
        m_fixture->storeModuleSetting<VxBrightness>(QStringLiteral("Standard/displayBrightness"), 70);
    }

    // build without settle leaves the start-up's work on the queue, and the next line destroys the
    // model right in the middle of it.
    m_fixture->build();
    m_fixture->destroyModel();
    // Counted after the destruction, so a transaction that was already under way is allowed; from
    // here on none may be added.
    const int transactions = monitor()->transcript().size();
    // Ten intervals give a leftover timer or queued task plenty of time to show itself.
    m_fixture->advance(10 * VxMonitorModel::DefaultSyncIntervalMs);

    // Nothing of the start-up reaches the bus afterwards, and what was stored is still there.
    QCOMPARE(monitor()->transcript().size(), transactions);
    QCOMPARE(
        m_fixture->storedModuleSetting(QStringLiteral("VxBrightness"), QStringLiteral("Standard/displayBrightness")),
        returning ? QVariant(70) : QVariant());
    // The next start on the same monitor is a whole one.
    m_fixture->rebuild();
    QCOMPARE(brightness()->colorModeName(), QStringLiteral("Standard"));
    // A new monitor's 50 is turned back through the split: 30 + 50 * 0.7 = 65. Its first start
    // never got to store anything, so it is still treated as new.
    QCOMPARE(brightness()->displayBrightness(), returning ? 70 : 65); // a new monitor's backlight 50 under dimming
}

// The next line includes the moc output, which a Q_OBJECT class declared in a .cpp file needs. The
// slots defined further down belong to the same class and are run as well.
VISTREL_TEST_MAIN(TestBrightnessModule)
#include "tst_brightness.moc"

void TestBrightnessModule::periodicSyncHandsOverOnlyChanges_data()
{
    QTest::addColumn<bool>("dimming");
    QTest::addColumn<int>("brightnessOnMonitor"); // -1: as the module holds it
    QTest::addColumn<int>("contrastOnMonitor");   // -1: as the module holds it
    QTest::addColumn<int>("expectedBrightness");
    QTest::addColumn<int>("handOvers");

    QTest::newRow("nothing changed") << false << -1 << -1 << 40 << 0;
    // Brightness 40 goes out as a backlight of about 14, and 14 reads back as 39.8. The sync has
    // to recognise its own split here and not creep to another value.
    QTest::newRow("nothing changed, dimming on") << true << -1 << -1 << 40 << 0;
    QTest::newRow("contrast changed") << false << -1 << 70 << 40 << 1;
    QTest::newRow("brightness changed") << false << 55 << -1 << 55 << 1;
    // As elsewhere, 30 + 55 * 0.7 is 68.5 and shows as 68.
    QTest::newRow("dimming on, backlight changed") << true << 55 << -1 << 68 << 1;
    QTest::newRow("brightness and contrast changed: handed over together") << false << 55 << 70 << 55 << 1;
}

void TestBrightnessModule::periodicSyncHandsOverOnlyChanges()
{
    QFETCH(bool, dimming);
    QFETCH(int, brightnessOnMonitor);
    QFETCH(int, contrastOnMonitor);
    QFETCH(int, expectedBrightness);
    QFETCH(int, handOvers);

    makeDdcModel();
    brightness()->softwareDimming()->restoreState(dimming);
    brightness()->setDisplayBrightness(40);
    drain();
    VxMonitorModel *model = m_fixture->model();
    m_fixture->advance(model->syncInterval()); // one cycle adopts whatever the start-up left behind
    VxSettingsStore *settings = model->settingsStore();
    // Writes out what the setup left pending, so that the flush count taken next starts from a
    // quiet store.
    settings->flush();
    const int flushesBefore = settings->flushCount();
    // Rows that leave the contrast alone compare with this value at the end.
    const int contrastBefore = brightness()->displayContrast();
    if (brightnessOnMonitor >= 0)
        monitor()->setValue(VcpBrightness, brightnessOnMonitor);
    if (contrastOnMonitor >= 0)
        monitor()->setValue(VcpContrast, contrastOnMonitor);
    VxDataCollection::clearRecordedEvents();
    QSignalSpy brightnessChanged(brightness(), &VxBrightness::displayBrightnessChanged);
    QSignalSpy contrastChanged(brightness(), &VxBrightness::displayContrastChanged);
    m_fixture->clearTranscript();

    // Read directly around the one interval, so the hand-overs of the setup and of the later flush
    // time are not counted.
    const quint64 handOversBefore = XDispatch::handOversMade();
    m_fixture->advance(model->syncInterval());
    const quint64 handOversMade = XDispatch::handOversMade() - handOversBefore;
    // Changed settings are written after a delay. The time has to pass first, and then the flush
    // that has become due must finish.
    m_fixture->advance(VxSettingsStore::FlushIntervalMs);
    settings->waitForDueFlushes();

    // Without this the rows expecting zero would also pass if no sync had taken place.
    QVERIFY2(m_fixture->codesRead().contains(VcpBrightness), "the cycle ran");
    QCOMPARE(handOversMade, quint64(handOvers));
    // Flushes match hand-overs: a round with changes costs one write of the settings, an idle
    // round none.
    QCOMPARE(settings->flushCount() - flushesBefore, handOvers);
    QCOMPARE(brightness()->displayBrightness(), expectedBrightness);
    QCOMPARE(brightness()->moduleSetting(QStringLiteral("Standard/displayBrightness")).toInt(), expectedBrightness);
    QCOMPARE(brightnessChanged.count(), brightnessOnMonitor >= 0 ? 1 : 0);
    QCOMPARE(eventsOf(VxDataCollection::ACT_BRIGHTNESS, VxDataCollection::SOURCE_SYNC).size(),
             brightnessOnMonitor >= 0 ? 1 : 0);
    const int expectedContrast = contrastOnMonitor >= 0 ? contrastOnMonitor : contrastBefore;
    QCOMPARE(brightness()->displayContrast(), expectedContrast);
    QCOMPARE(contrastChanged.count(), contrastOnMonitor >= 0 ? 1 : 0);
    if (contrastOnMonitor >= 0)
        QCOMPARE(brightness()->moduleSetting(QStringLiteral("Standard/displayContrast")).toInt(), contrastOnMonitor);
}

// The code decides how far the sync has got when the user acts. A hook on the brightness code
// fires before the contrast is read, a hook on the contrast code while it is being read.
void TestBrightnessModule::userChangeDuringSyncIsNotUndone_data()
{
    QTest::addColumn<int>("userValue");  // -1: the user does nothing during the sync
    QTest::addColumn<int>("momentCode"); // the user moves the slider as the sync reads this code
    QTest::addColumn<int>("expected");

    QTest::newRow("no user change: the monitor's 60 is adopted") << -1 << int(VcpContrast) << 60;
    QTest::newRow("the user sets 70 before the contrast is read: 70 stays") << 70 << int(VcpBrightness) << 70;
    // The harder case: the reading of 60 is already on its way to the module when the user's 70
    // comes in, so it must be recognised as outdated and dropped.
    QTest::newRow("the user sets 70 right after the read of 60: 70 stays") << 70 << int(VcpContrast) << 70;
}

void TestBrightnessModule::userChangeDuringSyncIsNotUndone()
{
    QFETCH(int, userValue);
    QFETCH(int, momentCode);
    QFETCH(int, expected);

    makeDdcModel();
    // A known start: 50 differs from both the monitor's 60 and the user's 70, so the final value
    // tells who won.
    brightness()->setDisplayContrast(50);
    drain();
    QCOMPARE(brightness()->displayContrast(), 50);
    // Someone turns the monitor's own contrast knob to 60 after the sync list was built; as
    // the sync reads `momentCode`, the user moves the contrast slider. The write goes to the
    // front of the queue, ahead of the list's next task.
    monitor()->setValue(VcpContrast, 60);
    // The register may be read more than once, for example after the user's write; the flag keeps
    // the user to a single move.
    bool userMoved = false;
    VxBrightness *module = brightness();
    monitor()->setReadHook(quint8(momentCode), [&, module, userValue](int &, int &) {
        if (userValue >= 0 && !userMoved) {
            userMoved = true;
            // The hook is called while the bus is being served, so the setter is passed to the
            // module's own thread instead of being called from here.
            XDispatch::runOnOwner(module, [module, userValue] { module->setDisplayContrast(userValue); });
        }
        // True lets the read itself succeed; the hook is used just for its timing.
        return true;
    });

    runSync();
    // The hook refers to local variables, and the monitor outlives this function, so it is removed
    // before a failing check can return.
    monitor()->setReadHook(quint8(momentCode), {});

    QCOMPARE(userMoved, userValue >= 0);
    // Register, property and setting must agree. A sync that overwrote only one of them would
    // leave the module showing something the monitor does not hold.
    QCOMPARE(monitor()->value(VcpContrast), expected);
    QCOMPARE(brightness()->displayContrast(), expected);
    QCOMPARE(brightness()->moduleSetting(QStringLiteral("Standard/displayContrast")).toInt(), expected);
}

// Hue and saturation are read by the same sync, one after the other. Acting during either shows
// that a user's write waits for a single read and not for the rest of the list.
void TestBrightnessModule::userWriteWaitsForOneSyncRead_data()
{
    QTest::addColumn<int>("code"); // the user moves the contrast slider as the sync reads this code

    QTest::newRow("during the overall hue") << 0x90;
    QTest::newRow("during the overall saturation") << 0x8A;
}

void TestBrightnessModule::userWriteWaitsForOneSyncRead()
{
    QFETCH(int, code);
    makeDdcModel();
    VxBrightness *module = brightness();
    // The target must differ from the current contrast, or the setter would find nothing to write.
    const int contrast = module->displayContrast() == 40 ? 41 : 40;
    bool moved = false;
    monitor()->setReadHook(quint8(code), [&, module, contrast](int &, int &) {
        if (!moved) {
            moved = true;
            XDispatch::runOnOwner(module, [module, contrast] { module->setDisplayContrast(contrast); });
        }
        return true;
    });
    m_fixture->clearTranscript();

    runSync();
    monitor()->setReadHook(quint8(code), {});

    // The write goes to the bus right after the read it was made during.
    const QList<SimulatedMonitor::Transaction> transcript = m_fixture->transcript();
    // Looks for the first read of the row's code; -1 means that it was not found.
    qsizetype during = -1;
    for (qsizetype i = 0; i < transcript.size() && during < 0; ++i) {
        if (transcript.at(i).direction == SimulatedMonitor::Direction::Read && transcript.at(i).code == code)
            during = i;
    }
    QVERIFY(moved);
    // Besides the read itself a following entry must exist, since the next checks look at the
    // position after it.
    QVERIFY(during >= 0 && during + 1 < transcript.size());
    // Direct neighbours on the bus: had the write been queued behind the sync's remaining reads,
    // another read would stand here.
    QCOMPARE(transcript.at(during + 1).direction, SimulatedMonitor::Direction::Write);
    QCOMPARE(int(transcript.at(during + 1).code), int(VcpContrast));
    QCOMPARE(transcript.at(during + 1).value, contrast);
}

void TestBrightnessModule::colorResetIsReadBackAtOnce()
{
    makeDdcModel();
    VxBrightness *module = brightness();
    // Both values are moved away from what the monitor restores, so the reset has something
    // visible to undo.
    module->setDisplayColorTemperature(VxVCPNode::ColorTemperature_9300);
    module->setDisplayGamma(VxVCPNode::Gamma_26);
    drain();
    QCOMPARE(module->displayColorTemperature(), VxVCPNode::ColorTemperature_9300);
    // Keeps what the module showed at the moment of the signal. Reading the properties after the
    // drain could not tell whether the signal came too early.
    struct Answer
    {
        bool restored;
        VxVCPNode::ColorTemperature temperature;
        VxVCPNode::Gamma gamma;
    };
    QList<Answer> answers;
    // The connection ends with the module, which serves as its context object.
    connect(m_fixture->model(), &VxMonitorModel::colorDefaultsRestored, module, [&answers, module](bool restored) {
        answers.append({restored, module->displayColorTemperature(), module->displayGamma()});
    });
    m_fixture->clearTranscript();

    m_fixture->model()->resetCurrentColorMode();
    drain();

    // The page hears of the reset once the module shows what the monitor restored: 6500 K and 2.2.
    QCOMPARE(answers.size(), 1);
    QVERIFY(answers.first().restored);
    QCOMPARE(answers.first().temperature, VxVCPNode::ColorTemperature_6500);
    QCOMPARE(answers.first().gamma, VxVCPNode::Gamma_22);
    QCOMPARE(module->displayColorTemperature(), VxVCPNode::ColorTemperature_6500);
    // The reads right after the reset, once the monitor's pause is over, are the module's.
    const QList<SimulatedMonitor::Transaction> transcript = m_fixture->transcript();
    QVERIFY(!transcript.isEmpty());
    // The reset command comes first on the bus, so the loop below can begin at the entry after it.
    QCOMPARE(int(transcript.first().code), 0x08);
    qsizetype colorPresetRead = -1;
    // Brightness is read once per sync, so its second read marks where a second sync has begun.
    qsizetype secondBrightnessRead = -1;
    int brightnessReads = 0;
    for (qsizetype i = 1; i < transcript.size(); ++i) {
        const SimulatedMonitor::Transaction &t = transcript.at(i);
        if (t.direction != SimulatedMonitor::Direction::Read)
            continue;
        if (t.code == 0x14 && colorPresetRead < 0)
            colorPresetRead = i;
        // Counts up to the second brightness read and remembers its position; later ones do not
        // matter.
        if (t.code == VcpBrightness && ++brightnessReads == 2)
            secondBrightnessRead = i;
    }
    QVERIFY(colorPresetRead > 0);
    // With no second brightness read there was one sync, and the colour read must belong to it.
    // Otherwise it has to come before the second sync reaches the brightness.
    QVERIFY2(secondBrightnessRead < 0 || colorPresetRead < secondBrightnessRead,
             "the colours are read in the first sync after the reset");
}

// A reading has to be judged by the dimming state it was taken under. If the 3 were turned back
// through the split after the switch, the brightness would become 30 + 3 * 0.7, about 32, instead
// of the user's 10.
void TestBrightnessModule::dimmingSwitchedDuringSyncKeepsTheBrightness()
{
    makeDdcModel();
    brightness()->softwareDimming()->restoreState(false);
    brightness()->setDisplayBrightness(10);
    drain();
    QVERIFY(!brightness()->softwareDimming()->active());
    // The monitor's own buttons took the backlight to 3; as the sync reads it, the user
    // switches dimming on, which writes the split of 10 anew. The reading of 3 was taken
    // without dimming and no longer says what the monitor shows.
    monitor()->setValue(VcpBrightness, 3);
    // Keeps the switch to one time, should the register be read again later in the sync.
    bool switched = false;
    VxBrightness *module = brightness();
    monitor()->setReadHook(VcpBrightness, [&, module](int &, int &) {
        if (!switched) {
            switched = true;
            XDispatch::runOnOwner(module, [module] { module->softwareDimming()->setState(true); });
        }
        return true;
    });

    runSync();
    // Removed for the same reason as in the contrast tests: it refers to locals of this function.
    monitor()->setReadHook(VcpBrightness, {});

    QVERIFY(switched);
    QVERIFY(brightness()->softwareDimming()->active());
    QCOMPARE(brightness()->displayBrightness(), 10);
    // The monitor ends with the backlight part of 10, which is 0 because 10 lies below the turning
    // point; neither the 3 nor the undimmed 10 remains.
    QCOMPARE(monitor()->value(VcpBrightness), int(VxSoftwareDimming::mapToHardwareBrightness(10)));
}
