/*
 * Runs VxFocusSync in a ModuleTestFixture and checks what it writes to other modules when a Focus
 * starts, switches or ends, and which usage events it reports. init() registers the modules and a
 * mirror of the platform's Focus mode; a test that needs the running model then stores its
 * settings and starts the fixture, in that order. focusOn() changes the Focus and lets the first
 * action run, and advance() moves time on to the later ones. Writes of the titled modules collect
 * in the program-wide actionWrites(), usage events in VxDataCollection, so both are cleared
 * between tests.
 */
#include "TitledTestModules.h"
#include "VxFocusMode.h"
#include "VxFocusSync.h"

#include <ModuleTestFixture.h>
#include <UsageEventFilter.h>
#include <VxBrightness.h>
#include <VxDataCollection.h>
#include <VxFocusAction.h>
#include <VxFocusRestoreAction.h>
#include <VxPlatform.h>
#include <VxPlatformFocusMode.h>
#include <VxUsageEvent.h>
#include <VxUtils.h>
#include <XDispatch.h>

#include <QRegularExpression>
#include "TestProgram.h"
#include <QSignalSpy>
#include <QTest>

#include <memory>

// The test program plays the first package, so the module logs under its category.
VX_REGISTER_PACKAGE(OstraPackage)

namespace {

constexpr quint8 VcpColorMode = 0xDC;

const QString WorkFocus = QStringLiteral("com.apple.focus.work");
const QString SleepFocus = QStringLiteral("com.apple.sleep.sleep-mode");
constexpr int ColorModeSrgb = 0x0A;

// Filtered by action and module name, so events of other modules in the fixture do not disturb an
// exact comparison.
QList<UsageEventRow> focusEvents()
{
    return UsageEventFilter().action(VxFocusSync::UsageAction).module(QStringLiteral("VxFocusSync")).rows();
}

// Builds one entry of the "focusActions" monitor setting. The module is given by its class name,
// for example "VolumeTitleModule", and properties maps Qt property names to the values to write.
QVariantMap storedAction(const QString &mode, const char *module, const QVariantMap &properties)
{
    return {{QStringLiteral("mode"), mode},
            {QStringLiteral("module"), QString::fromLatin1(module)},
            {QStringLiteral("properties"), properties}};
}

// Gives each write as "name=value" in the order it happened, such as "level=3" or "state=true", so
// one comparison covers property, value and order.
QStringList writtenProperties()
{
    QStringList names;
    for (const ActionWrite &write : actionWrites())
        names.append(write.property + QLatin1Char('=') + write.value.toString());
    return names;
}

} // namespace

class TestFocusSyncModule : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void actionsRunInPriorityOrderHalfASecondApart();
    void colourModeActionReachesTheMonitor();
    void modeSwitchKeepsTheFirstSnapshotAndFocusEndRestoresIt();
    void focusStartingDuringARestoreGetsItsOwnSnapshot();
    void switchedOffMirovelIgnoresFocus();
    void switchingOnDuringAFocusAppliesIt();
    void switchingOffDuringAFocusRestoresAndDropsSnapshots();
    void actionOfAGoneModuleIsSkipped();
    void parameterTable_data();
    void parameterTable();
    void firstConnectionReportsStateAndActions_data();
    void firstConnectionReportsStateAndActions();
    void applyValuesReportsStateAndActions();
    void addUpdateRemoveAndExitEvents();
    void storedStateThatIsNoBooleanReadsOff();
    void stateIsStoredAndActivatesActions();
    void actionsListsTheTitlesInPriorityOrder();

private:
    void buildWith(const QVariantList &storedActions, bool storedState, bool seenBefore = true);
    void advance(int ms);
    void focusOn(const QString &mode);
    // This and the accessors below ask the fixture on each call instead of keeping a pointer, so
    // they still work after rebuild() has replaced the modules.
    VxFocusSync *focusSync() const { return m_fixture->module<VxFocusSync>(); }
    VxMonitorModel *model() const { return m_fixture->model(); }
    LowBlueLightTitleModule *lowBlueLight() const { return m_fixture->module<LowBlueLightTitleModule>(); }
    VolumeTitleModule *volume() const { return m_fixture->module<VolumeTitleModule>(); }

    std::unique_ptr<ModuleTestFixture> m_fixture;
    std::unique_ptr<VxFocusMode> m_mirror;
};

void TestFocusSyncModule::init()
{
    // The platform gets its modes before the mirror is built below, so the mirror starts with both
    // of them.
    VxPlatformFocusMode::instance()->reset();
    VxPlatformFocusMode::instance()->setModes({{WorkFocus, QStringLiteral("Work")}, {SleepFocus, QStringLiteral("Sleep")}});
    VxDataCollection::clearRecordedEvents();
    actionWrites().clear();
    m_fixture = std::make_unique<ModuleTestFixture>();
    m_mirror = std::make_unique<VxFocusMode>();
    m_fixture->setMonitor(QStringLiteral("VXBRTEST"), QStringLiteral("SN01"));
    m_fixture->addModule<VxBrightness>();
    m_fixture->addModule<LumetraTitleModule>();
    m_fixture->addModule<LowBlueLightTitleModule>();
    m_fixture->addModule<VolumeTitleModule>();
    // The factory captures a bare pointer and VxFocusSync does not own the mirror, so the mirror
    // has to outlive the modules built with it.
    VxFocusMode *mirror = m_mirror.get();
    m_fixture->addModule([mirror](VxMonitorModel *model) { return new VxFocusSync(model, mirror); });
}

void TestFocusSyncModule::cleanup()
{
    // The fixture goes first because its VxFocusSync uses the mirror. Left to the member order,
    // the mirror would be destroyed first, as it is declared last.
    m_fixture.reset();
    m_mirror.reset();
    VxPlatformFocusMode::instance()->reset();
}

// Settings must be stored before start(), which is when the modules read them. With seenBefore the
// current package version is stored as already connected, so the start does not count as a first
// connection; the two cases report their events with different sources.
void TestFocusSyncModule::buildWith(const QVariantList &storedActions, bool storedState, bool seenBefore)
{
    if (seenBefore)
        m_fixture->storeConnectedVersion(m_fixture->packageVersion());
    if (!storedActions.isEmpty())
        m_fixture->storeMonitorSetting(QStringLiteral("focusActions"), storedActions);
    m_fixture->storeModuleSetting<VxFocusSync>(QStringLiteral("state"), storedState);
    m_fixture->start();
    // Drops writes made while starting, so a test sees only what its own steps cause.
    actionWrites().clear();
}

void TestFocusSyncModule::advance(int ms)
{
    m_fixture->advance(ms);
}

// setCurrentMode() moves the mirror's mode, but its state follows only at sync(), so both calls
// are needed. After settle() the first action or restore has run and the rest wait for advance().
// An empty mode ends the Focus.
void TestFocusSyncModule::focusOn(const QString &mode)
{
    VxPlatformFocusMode::instance()->setCurrentMode(mode);
    m_mirror->sync();
    m_fixture->settle();
}

void TestFocusSyncModule::actionsRunInPriorityOrderHalfASecondApart()
{
    // Stored in the reverse of the order they must run in, so running them as stored would fail
    // the test.
    buildWith({storedAction(WorkFocus, "VolumeTitleModule", {{QStringLiteral("displayVolume"), 20}}),
               storedAction(WorkFocus, "LowBlueLightTitleModule", {{QStringLiteral("level"), 3}}),
               storedAction(WorkFocus, "LumetraTitleModule", {{QStringLiteral("state"), true}})},
              true);
    const qint64 start = XClock::now();

    focusOn(WorkFocus);
    QCOMPARE(writtenProperties(), QStringList{QStringLiteral("state=true")});
    // Stops one millisecond short of the spacing to show that the second action waits its full
    // time. The next step of 1 ms releases it, and another full spacing releases the third.
    advance(VxFocusSync::ActionSpacingMs - 1);
    QCOMPARE(actionWrites().size(), 1); // no second action before its time
    advance(1);
    advance(VxFocusSync::ActionSpacingMs);

    QCOMPARE(writtenProperties(), (QStringList{QStringLiteral("state=true"), QStringLiteral("level=3"),
                                               QStringLiteral("displayVolume=20")}));
    QList<qint64> times;
    for (const ActionWrite &write : actionWrites()) {
        times.append(write.atMs - start);
        QVERIFY(write.onGuiThread); // module state changes on its own thread only
    }
    // Writes and start are read from the same clock, which focusOn() does not move, so the times
    // are exact: the first action at once, then one every 500 ms.
    QCOMPARE(times, (QList<qint64>{0, 500, 1000}));
}

void TestFocusSyncModule::colourModeActionReachesTheMonitor()
{
    buildWith({storedAction(WorkFocus, "VxBrightness", {{QStringLiteral("colorModeName"), QStringLiteral("sRGB")}})}, true);
    VxBrightness *brightness = m_fixture->module<VxBrightness>();
    const QString before = brightness->colorModeName();
    // Guards the set-up: if the monitor already started in sRGB, neither the change nor the
    // restore could be told from doing nothing.
    QVERIFY(!before.isEmpty() && before != QLatin1String("sRGB"));
    // Forgets the traffic of the start, so the list of writes below holds only what the action
    // sent.
    m_fixture->clearTranscript();

    focusOn(WorkFocus);
    QCOMPARE(brightness->colorModeName(), QStringLiteral("sRGB"));
    // Exactly one write: the property change must reach the monitor, and only once. Checked before
    // the Focus ends, as the restore changes the colour mode again.
    QCOMPARE(m_fixture->writesTo(VcpColorMode), QList<int>{ColorModeSrgb});

    focusOn(QString());
    QCOMPARE(brightness->colorModeName(), before);
    // A single restore runs at once, so the snapshot is gone without any advance().
    QVERIFY(model()->focusRestoreActions().isEmpty());
}

void TestFocusSyncModule::modeSwitchKeepsTheFirstSnapshotAndFocusEndRestoresIt()
{
    buildWith({storedAction(WorkFocus, "LowBlueLightTitleModule", {{QStringLiteral("level"), 3}}),
               storedAction(SleepFocus, "LowBlueLightTitleModule", {{QStringLiteral("level"), 5}}),
               storedAction(SleepFocus, "VolumeTitleModule", {{QStringLiteral("displayVolume"), 20}})},
              true);
    // Level 1 differs from the default 0 and from both modes' values, so the restore can only get
    // it from the snapshot. The write made here is cleared so that it stays out of the final list.
    lowBlueLight()->setLevel(1);
    actionWrites().clear();

    focusOn(WorkFocus);
    QCOMPARE(lowBlueLight()->level(), 3);
    focusOn(SleepFocus);
    advance(VxFocusSync::ActionSpacingMs);
    QCOMPARE(lowBlueLight()->level(), 5);
    QCOMPARE(volume()->displayVolume(), 20);
    // One snapshot for the level and one for the volume. Sleep must not take a new one of the
    // level: it would hold Work's 3, and the end of the Focus would put back 3 instead of 1.
    QCOMPARE(model()->focusRestoreActions().size(), 2);

    focusOn(QString());
    QCOMPARE(lowBlueLight()->level(), 1); // the value from before the first mode
    // The restores still run: the snapshots stay registered until the last has run.
    QCOMPARE(model()->focusRestoreActions().size(), 2);
    // Restores keep the same spacing as actions: the level came back at once, the volume comes
    // back 500 ms later and the snapshots go with it.
    advance(VxFocusSync::ActionSpacingMs);
    QCOMPARE(volume()->displayVolume(), 50);
    QVERIFY(model()->focusRestoreActions().isEmpty());
    QCOMPARE(writtenProperties(),
             (QStringList{QStringLiteral("level=3"), QStringLiteral("level=5"), QStringLiteral("displayVolume=20"),
                          QStringLiteral("level=1"), QStringLiteral("displayVolume=50")}));
}

void TestFocusSyncModule::focusStartingDuringARestoreGetsItsOwnSnapshot()
{
    buildWith({storedAction(WorkFocus, "LowBlueLightTitleModule", {{QStringLiteral("level"), 3}}),
               storedAction(WorkFocus, "VolumeTitleModule", {{QStringLiteral("displayVolume"), 20}})},
              true);
    focusOn(WorkFocus);
    advance(VxFocusSync::ActionSpacingMs);

    // At this point the level is back at 0, but the volume still reads 20 and its restore is due
    // in 500 ms.
    focusOn(QString()); // first restore ran, the second waits
    focusOn(WorkFocus);      // before the snapshots are dropped
    advance(VxFocusSync::ActionSpacingMs);
    advance(VxFocusSync::ActionSpacingMs);
    QCOMPARE(lowBlueLight()->level(), 3);
    QCOMPARE(volume()->displayVolume(), 20);
    // Both snapshots belong to the second Focus. The end of the earlier restore must not have
    // dropped them.
    QCOMPARE(model()->focusRestoreActions().size(), 2);

    focusOn(QString());
    advance(VxFocusSync::ActionSpacingMs);
    QCOMPARE(lowBlueLight()->level(), 0);
    // The volume still read 20 when the second Focus began, yet the value to return to is 50, the
    // one from before either Focus.
    QCOMPARE(volume()->displayVolume(), 50);
    QVERIFY(model()->focusRestoreActions().isEmpty());
}

void TestFocusSyncModule::switchedOffMirovelIgnoresFocus()
{
    buildWith({storedAction(WorkFocus, "LowBlueLightTitleModule", {{QStringLiteral("level"), 3}})}, false);
    focusOn(WorkFocus);
    advance(VxFocusSync::ActionSpacingMs);
    // No write and no snapshot: while off, a Focus must leave nothing behind that a later restore
    // could put back.
    QVERIFY(actionWrites().isEmpty());
    QVERIFY(model()->focusRestoreActions().isEmpty());
}

void TestFocusSyncModule::switchingOnDuringAFocusAppliesIt()
{
    buildWith({storedAction(WorkFocus, "LowBlueLightTitleModule", {{QStringLiteral("level"), 3}})}, false);
    focusOn(WorkFocus);
    // The Focus is already on and does not change again, so switching on must itself look at the
    // current mode and apply its actions.
    focusSync()->setState(true);
    m_fixture->settle();
    QCOMPARE(lowBlueLight()->level(), 3);
    QCOMPARE(model()->focusRestoreActions().size(), 1);
}

void TestFocusSyncModule::switchingOffDuringAFocusRestoresAndDropsSnapshots()
{
    buildWith({storedAction(WorkFocus, "LowBlueLightTitleModule", {{QStringLiteral("level"), 3}})}, true);
    focusOn(WorkFocus);
    QCOMPARE(lowBlueLight()->level(), 3);

    // Switching off restores as the end of a Focus does, although the Focus is still on: the level
    // goes from 3 back to 0.
    focusSync()->setState(false);
    m_fixture->settle();
    QCOMPARE(lowBlueLight()->level(), 0);
    QVERIFY(model()->focusRestoreActions().isEmpty());

    // The user changes the value while off; switching on again with no Focus puts back nothing old.
    focusOn(QString());
    // If the snapshot of the earlier Focus had survived, switching on again would overwrite this 4
    // with 0.
    lowBlueLight()->setLevel(4);
    focusSync()->setState(true);
    m_fixture->settle();
    QCOMPARE(lowBlueLight()->level(), 4);
}

void TestFocusSyncModule::actionOfAGoneModuleIsSkipped()
{
    buildWith({storedAction(WorkFocus, "VolumeTitleModule", {{QStringLiteral("displayVolume"), 20}}),
               storedAction(WorkFocus, "LowBlueLightTitleModule", {{QStringLiteral("level"), 3}})},
              true);
    // The stored action stays while its module is destroyed. Low blue light runs first and writes
    // its level; the volume's turn comes 500 ms later and must end in the warning, not in a write.
    delete volume();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("skips an action whose module is gone"));
    focusOn(WorkFocus);
    advance(VxFocusSync::ActionSpacingMs);
    QCOMPARE(writtenProperties(), QStringList{QStringLiteral("level=3")});
}

void TestFocusSyncModule::parameterTable_data()
{
    QTest::addColumn<int>("title");
    QTest::addColumn<QVariantMap>("props");
    QTest::addColumn<QStringList>("parameters");
    // Fills a parameter that a title does not use.
    const QString na = QStringLiteral("n/a");
    QTest::newRow("colour mode") << 3 << QVariantMap{{QStringLiteral("colorModeName"), QStringLiteral("sRGB")}}
                                 << QStringList{QStringLiteral("color_mode"), QStringLiteral("sRGB"), na};
    // A missing colour mode name gives an empty string, not "n/a", since the title does use that
    // parameter.
    QTest::newRow("colour mode without a name")
        << 3 << QVariantMap{} << QStringList{QStringLiteral("color_mode"), QString(), na};
    QTest::newRow("volume without audio mode") << 4 << QVariantMap{{QStringLiteral("displayVolume"), 35}}
                                               << QStringList{QStringLiteral("audio"), QStringLiteral("35"), na};
    QTest::newRow("volume with audio mode")
        << 4
        << QVariantMap{{QStringLiteral("displayVolume"), 35}, {QStringLiteral("audioMode"), QStringLiteral("Movie")}}
        << QStringList{QStringLiteral("audio"), QStringLiteral("35"), QStringLiteral("Movie")};
    QTest::newRow("Lumetra Plus on") << 8 << QVariantMap{{QStringLiteral("state"), true}}
                                     << QStringList{QStringLiteral("lumetra_plus_gen2"), QStringLiteral("true"), na};
    // The circadian state comes before the level, whichever order the properties are in: level 3
    // with circadian off gives "false", "3".
    QTest::newRow("low blue light level 3, circadian off")
        << 9 << QVariantMap{{QStringLiteral("level"), 3}, {QStringLiteral("circadianState"), false}}
        << QStringList{QStringLiteral("low_blue_light"), QStringLiteral("false"), QStringLiteral("3")};
    // Missing properties read as their defaults, false and 0.
    QTest::newRow("low blue light with nothing set")
        << 9 << QVariantMap{}
        << QStringList{QStringLiteral("low_blue_light"), QStringLiteral("false"), QStringLiteral("0")};
    // Even the name is "n/a" here, and the state that was passed in is ignored.
    QTest::newRow("a title Mirovel does not run")
        << 1 << QVariantMap{{QStringLiteral("state"), true}} << QStringList{na, na, na};
}

void TestFocusSyncModule::parameterTable()
{
    QFETCH(int, title);
    QFETCH(QVariantMap, props);
    QFETCH(QStringList, parameters);
    QCOMPARE(VxFocusSync::dataCollectionParameters(title, props), parameters);
}

void TestFocusSyncModule::firstConnectionReportsStateAndActions_data()
{
    QTest::addColumn<bool>("state");
    QTest::addColumn<QList<UsageEventRow>>("events");
    const QStringList lowBlueLightParameters{QStringLiteral("low_blue_light"), QStringLiteral("false"),
                                             QStringLiteral("3")};
    QTest::newRow("on: the state, then each action")
        << true
        << QList<UsageEventRow>{{5, QStringLiteral("on"), {}},
                                {5, QStringLiteral("add_setting"), lowBlueLightParameters}};
    // A first connection with the module off reports no "off" event, but its stored actions are
    // still reported.
    QTest::newRow("off: each action only")
        << false << QList<UsageEventRow>{{5, QStringLiteral("add_setting"), lowBlueLightParameters}};
}

void TestFocusSyncModule::firstConnectionReportsStateAndActions()
{
    QFETCH(bool, state);
    QFETCH(QList<UsageEventRow>, events);
    // Does not go through buildWith(), which by default stores a connected version; leaving that
    // out is what makes this start a first connection.
    m_fixture->storeMonitorSetting(
        QStringLiteral("focusActions"),
        QVariantList{storedAction(WorkFocus, "LowBlueLightTitleModule", {{QStringLiteral("level"), 3}})});
    m_fixture->storeModuleSetting<VxFocusSync>(QStringLiteral("state"), state);
    m_fixture->start();
    m_fixture->settle();
    // Only source 5 is compared, so events reported for another reason do not count here.
    QCOMPARE(UsageEventFilter().action(VxFocusSync::UsageAction).module(QStringLiteral("VxFocusSync")).source(5).rows(),
             events);
}

void TestFocusSyncModule::applyValuesReportsStateAndActions()
{
    buildWith({storedAction(WorkFocus, "VolumeTitleModule", {{QStringLiteral("displayVolume"), 20}})}, true);
    // The same pair of events as at a first connection, but with source 3. The source is not
    // filtered, so any further event of the module fails the test.
    QCOMPARE(focusEvents(),
             (QList<UsageEventRow>{{3, QStringLiteral("on"), {}},
                                   {3,
                                    QStringLiteral("add_setting"),
                                    {QStringLiteral("audio"), QStringLiteral("20"), QStringLiteral("n/a")}}}));
}

void TestFocusSyncModule::addUpdateRemoveAndExitEvents()
{
    buildWith({storedAction(WorkFocus, "VolumeTitleModule", {{QStringLiteral("displayVolume"), 20}})}, true);
    // Starting already reported the state and the stored action, as
    // applyValuesReportsStateAndActions() shows.
    VxDataCollection::clearRecordedEvents();
    const QVariantMap props{{QStringLiteral("level"), 2}, {QStringLiteral("circadianState"), true}};
    const QStringList lowBlueLightParameters{QStringLiteral("low_blue_light"), QStringLiteral("true"),
                                             QStringLiteral("2")};

    // Work has no stored low blue light action, so this reports add_setting. It does have one for
    // the volume, so the next call reports update_setting. A null module reports nothing.
    focusSync()->fireAddEvent(lowBlueLight(), WorkFocus, props);
    focusSync()->fireAddEvent(volume(), WorkFocus, {{QStringLiteral("displayVolume"), 30}});
    focusSync()->fireAddEvent(nullptr, WorkFocus, props);
    // Reports the stored volume of 20, not the 30 from above: fireAddEvent() only reports and
    // leaves the model's action as it was.
    focusSync()->fireRemoveEvent(model()->focusAction(WorkFocus, VxActionInterface::Volume));
    focusSync()->fireRemoveEvent(nullptr);
    focusSync()->fireExitEvent();
    focusSync()->setState(false);
    focusSync()->fireExitEvent(); // off: nothing to report at exit

    const QStringList volumeParameters{QStringLiteral("audio"), QStringLiteral("20"), QStringLiteral("n/a")};
    // The two "off" events differ in source: 2 for the exit while on, 0 for switching off by
    // setState().
    QCOMPARE(focusEvents(),
             (QList<UsageEventRow>{{0, QStringLiteral("add_setting"), lowBlueLightParameters},
                                   {0,
                                    QStringLiteral("update_setting"),
                                    {QStringLiteral("audio"), QStringLiteral("30"), QStringLiteral("n/a")}},
                                   {0, QStringLiteral("remove_setting"), volumeParameters},
                                   {2, QStringLiteral("off"), {}},
                                   {0, QStringLiteral("off"), {}}}));
}

void TestFocusSyncModule::storedStateThatIsNoBooleanReadsOff()
{
    // The settings are stored directly because buildWith() takes the state as a bool and could not
    // store this text.
    m_fixture->storeConnectedVersion(m_fixture->packageVersion());
    m_fixture->storeModuleSetting<VxFocusSync>(QStringLiteral("state"), QStringLiteral("sometimes"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("stored state is not on or off"));
    m_fixture->start();
    QVERIFY(!focusSync()->state());
}

void TestFocusSyncModule::stateIsStoredAndActivatesActions()
{
    buildWith({storedAction(WorkFocus, "VolumeTitleModule", {{QStringLiteral("displayVolume"), 20}})}, false);
    // The action exists in the model while the module is off; it is only inactive.
    VxFocusAction *action = model()->focusAction(WorkFocus, VxActionInterface::Volume);
    QVERIFY(action && !action->isActive());
    QSignalSpy changed(focusSync(), &VxFocusSync::stateChanged);
    focusSync()->setState(true);
    // Repeating the same value must not signal again, hence a count of one.
    focusSync()->setState(true);
    QCOMPARE(changed.count(), 1);
    QVERIFY(action->isActive());
    m_fixture->settle();
    // Builds the model again from what was stored, so a state kept only in memory would read off
    // here. The action pointer above came from the old model and is not used from here on.
    m_fixture->rebuild();
    QVERIFY(focusSync()->state());
}

void TestFocusSyncModule::actionsListsTheTitlesInPriorityOrder()
{
    // The order is one of priority, not of title numbers: Volume has title 4 but comes after
    // LumetraPlus with 8 and LowBlueLight with 9.
    QCOMPARE(VxFocusSync::actions(),
             (QList<VxFocusAction::ActionTitle>{VxFocusAction::Brightness, VxFocusAction::LumetraPlus,
                                                VxFocusAction::LowBlueLight, VxFocusAction::Volume}));
}

VISTREL_TEST_MAIN(TestFocusSyncModule)
#include "tst_focussync.moc"
