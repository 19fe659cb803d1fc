/*
 * Tests the low blue light module against a simulated monitor, following a level from its source
 * (user, another function, monitor, stored setting or circadian schedule) to the bus write, the
 * stored value and the usage event. A test starts the module, usually through startWithLevel(),
 * triggers one change, settles the queue and compares all of these. Recorded events and the
 * application-wide circadian setting live outside the module, so the helpers reset or set them
 * explicitly. Levels run from 0, off, to 5.
 */
#include "VxLowBlueLight.h"
#include "VxWeather.h"

#include <ModuleTestFixture.h>
#include <UsageEventFilter.h>
#include <VxDataCollection.h>
#include <VxMonitorModel.h>
#include <VxUtils.h>
#include <XDispatch.h>

#include <QSettings>
#include "TestProgram.h"
#include <QSignalSpy>
#include <QTest>

#include <memory>

// The test program plays the first package.
VX_REGISTER_PACKAGE(OstraPackage)

namespace {

constexpr quint8 VcpLevel = 0x19;
const QString Model = QStringLiteral("VXLBLTEST");
// Levels are stored under the colour mode's name; this is the key in force right after startup.
const QString StandardLevel = QStringLiteral("Standard/level");

// "action value source [parameters]" of every recorded event, oldest first.
QStringList events()
{
    // "15 on 0 [3]" reads: action 15, value on, source 0, parameter 3. In the tables below source
    // 0 goes with the user, 1 with a change at the monitor, 2 with exit, 3 with restored settings,
    // 4 with another function and 5 with a first connection.
    return UsageEventFilter().texts(QStringLiteral("{action} {value} {source} [{parameters}]"));
}

QByteArray extendedSchema(const QString &kind)
{
    // A null kind stands for a schema that lacks the low blue light category altogether, as
    // opposed to one that names an unknown kind.
    if (kind.isNull())
        return "<VCPTree><VCPList></VCPList></VCPTree>";
    return QStringLiteral(R"(<VCPTree><VCPList><VCPcode Type="LowBlueLight" Name="LowBlueLight" )"
                          R"(Category="LowBlueLight" Value="%1"/></VCPList></VCPTree>)")
        .arg(kind)
        .toUtf8();
}

} // namespace

class TestLowBlueLightModule : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void schemaNamesTheKind_data();
    void schemaNamesTheKind();
    void levelChangesReportTheirCause_data();
    void levelChangesReportTheirCause();
    void levelIsClampedAndCoalesced_data();
    void levelIsClampedAndCoalesced();
    void refusedWriteStoresNothing();
    void syncFollowsTheMonitor_data();
    void syncFollowsTheMonitor();
    void firstConnectionIsReportedByTheInitialSync_data();
    void firstConnectionIsReportedByTheInitialSync();
    void levelIsKeptPerColourMode();
    void applyValuesWritesOnlyStoredLevels_data();
    void applyValuesWritesOnlyStoredLevels();
    void circadianSwitchCountsAsOn();
    void closingThePageReportsTheNewLevel();
    void exitReportsTheFeatureOff_data();
    void exitReportsTheFeatureOff();
    void scheduleLevelEndsInTheQueuedWrite();

private:
    /** A returning monitor (no first connection) with `level` stored and on the monitor. */
    VxLowBlueLight *startWithLevel(int level, bool circadian = false);

    std::unique_ptr<ModuleTestFixture> m_fixture;
};

void TestLowBlueLightModule::init()
{
    m_fixture = std::make_unique<ModuleTestFixture>();
    m_fixture->setMonitor(Model, QStringLiteral("SN01"));
    m_fixture->addModule<VxLowBlueLight>();
    // The event record is not part of the fixture, so a new fixture alone does not empty it.
    VxDataCollection::clearRecordedEvents();
}

void TestLowBlueLightModule::cleanup()
{
    // The fixture goes first, so events recorded while the module is torn down are cleared as
    // well.
    m_fixture.reset();
    VxDataCollection::clearRecordedEvents();
}

VxLowBlueLight *TestLowBlueLightModule::startWithLevel(int level, bool circadian)
{
    m_fixture->storeConnectedVersion(m_fixture->packageVersion());
    // Setting and monitor hold the same level, so it makes no difference whether startup restores
    // or reads: the module comes up at `level` either way.
    m_fixture->storeModuleSetting<VxLowBlueLight>(StandardLevel, level);
    // Written for false too, because the switch is an application-wide setting and not one of the
    // module's.
    QSettings().setValue(QStringLiteral("weather/circadianState"), circadian);
    m_fixture->simulator()->setValue(VcpLevel, level);
    m_fixture->start();
    // Restoring a level at startup is itself reported, such as "15 on 3 [3]" for a stored 3, and
    // written to the bus. Both records are emptied so that a test sees only its own effects.
    VxDataCollection::clearRecordedEvents();
    m_fixture->clearTranscript();
    return m_fixture->module<VxLowBlueLight>();
}

void TestLowBlueLightModule::schemaNamesTheKind_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("levelAction");

    QTest::newRow("normal") << QStringLiteral("normal") << int(VxLowBlueLight::LowBlueLightNormal)
                            << int(VxDataCollection::ACT_LOW_BLUE_LIGHT);
    QTest::newRow("Plus in any case") << QStringLiteral("PlUs") << int(VxLowBlueLight::LowBlueLightPlus)
                                      << int(VxDataCollection::ACT_LOW_BLUE_LIGHT_PLUS);
    // -1 marks rows in which the feature is unsupported, so that no level action is to be
    // expected.
    QTest::newRow("unknown kind") << QStringLiteral("ultra") << int(VxLowBlueLight::LowBlueLightNotSupport) << -1;
    QTest::newRow("no category") << QString() << int(VxLowBlueLight::LowBlueLightNotSupport) << -1;
}

void TestLowBlueLightModule::schemaNamesTheKind()
{
    QFETCH(QString, kind);
    QFETCH(int, type);
    QFETCH(int, levelAction);

    VxLowBlueLight *module = startWithLevel(0);
    if (kind == QLatin1String("ultra"))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("unknown low blue light kind")));
    // Read after startup, so this schema replaces the kind that the module took from the model's
    // own.
    module->readSchemaExt(extendedSchema(kind));
    QCOMPARE(int(module->type()), type);
    QCOMPARE(module->lowBlueLightEnable(), levelAction >= 0);
    if (levelAction < 0) {
        // An unsupported feature names nothing to sync periodically, so the test ends before it
        // sets a level.
        QCOMPARE(module->syncPeriodically(), nullptr);
        return;
    }
    // The level action names the kind.
    module->setLevel(2);
    // The module started at level 0, so 2 turns the feature on and is reported at once; a change
    // between two levels above 0 would wait.
    m_fixture->settle();
    QCOMPARE(events(), QStringList{QStringLiteral("%1 on 0 [2]").arg(levelAction)});
}

void TestLowBlueLightModule::levelChangesReportTheirCause_data()
{
    QTest::addColumn<bool>("circadian");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("byOtherFunction");
    QTest::addColumn<bool>("state");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("user turns it on") << false << 0 << 3 << false << true << QStringList{"15 on 0 [3]"};
    QTest::newRow("user turns it off") << false << 3 << 0 << false << false << QStringList{"15 off 0 []"};
    // While it stays on, the user's level is reported when the page closes.
    QTest::newRow("user 2 to 3, stays on") << false << 2 << 3 << false << true << QStringList{};
    // Differs from the row before only in the cause: a change by another function is reported at
    // once as on_update_setting, since no page closes afterwards to report it.
    QTest::newRow("focus action 2 to 3, stays on")
        << false << 2 << 3 << true << true << QStringList{"15 on_update_setting 4 [3]"};
    QTest::newRow("focus action turns it on") << false << 0 << 4 << true << true << QStringList{"15 on 4 [4]"};
    // With the circadian switch on the feature counts as on even at level 0, so going from 2 to 0
    // is not a turn-off and records no event.
    QTest::newRow("level 0 with the circadian switch on stays on") << true << 2 << 0 << false << true << QStringList{};
}

void TestLowBlueLightModule::levelChangesReportTheirCause()
{
    QFETCH(bool, circadian);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, byOtherFunction);
    QFETCH(bool, state);
    QFETCH(QStringList, expected);

    VxLowBlueLight *module = startWithLevel(from, circadian);
    // Has to be set before the level, because the change takes its source from this mark: 4
    // instead of 0 in the events.
    m_fixture->model()->setOtherFunctionTrigger(module, byOtherFunction);
    QSignalSpy levelChanged(module, &VxLowBlueLight::levelChanged);

    module->setLevel(to);
    m_fixture->settle();

    QCOMPARE(m_fixture->writesTo(VcpLevel), QList<int>{to});
    QCOMPARE(module->level(), to);
    QCOMPARE(levelChanged.size(), 1);
    QCOMPARE(module->state(), state);
    QCOMPARE(m_fixture->storedModuleSetting(QStringLiteral("VxLowBlueLight"), StandardLevel).toInt(), to);
    QCOMPARE(events(), expected);
}

void TestLowBlueLightModule::levelIsClampedAndCoalesced_data()
{
    QTest::addColumn<QList<int>>("requests");
    QTest::addColumn<QList<int>>("written");

    QTest::newRow("above 5") << QList<int>{9} << QList<int>{5};
    QTest::newRow("below 0") << QList<int>{-3} << QList<int>{0};
    QTest::newRow("the current level posts nothing") << QList<int>{2} << QList<int>{};
    QTest::newRow("3 then 1: the last one") << QList<int>{3, 1} << QList<int>{1};
    // 2 is the monitor's level, yet it is written, because the pending 4 is the newest request by
    // then. A lone request for 2 posts nothing.
    QTest::newRow("4 then back to 2: back where it was") << QList<int>{4, 2} << QList<int>{2};
}

void TestLowBlueLightModule::levelIsClampedAndCoalesced()
{
    QFETCH(QList<int>, requests);
    QFETCH(QList<int>, written);

    VxLowBlueLight *module = startWithLevel(2);
    // The requests pile up behind the held queue, so only the newest is left to write on release:
    // 3 then 1 gives a single 1.
    m_fixture->holdQueue();
    for (int request : requests) {
        // One expected warning is registered for each request outside 0 to 5; 9 is then written as
        // 5 and -3 as 0.
        if (request < 0 || request > 5)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("out of range")));
        module->setLevel(request);
    }
    m_fixture->releaseQueue();

    QCOMPARE(m_fixture->writesTo(VcpLevel), written);
    // With nothing written the module stays at the 2 it started with.
    QCOMPARE(module->level(), written.isEmpty() ? 2 : written.last());
}

void TestLowBlueLightModule::refusedWriteStoresNothing()
{
    VxLowBlueLight *module = startWithLevel(1);
    QSignalSpy levelChanged(module, &VxLowBlueLight::levelChanged);
    m_fixture->simulator()->setFailing(VcpLevel, true);

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused level 4")));
    module->setLevel(4);
    m_fixture->settle();

    QCOMPARE(module->level(), 1);
    // 1 is what startWithLevel() stored; a refused level must not be remembered, or the next
    // startup would try to restore it.
    QCOMPARE(m_fixture->storedModuleSetting(QStringLiteral("VxLowBlueLight"), StandardLevel).toInt(), 1);
    QCOMPARE(levelChanged.size(), 1); // the view returns to the unchanged level
    QCOMPARE(events(), QStringList{});

    // The refused request is not "the newest": asking again writes again.
    m_fixture->simulator()->setFailing(VcpLevel, false);
    module->setLevel(4);
    m_fixture->settle();
    QCOMPARE(module->level(), 4);
}

void TestLowBlueLightModule::syncFollowsTheMonitor_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("monitor");
    QTest::addColumn<bool>("readFails");
    QTest::addColumn<int>("level");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("handOvers"); // to the GUI thread: only a change costs one

    QTest::newRow("turned on at the monitor") << 0 << 2 << false << 2 << QStringList{"15 on 1 [2]"} << 1;
    QTest::newRow("changed at the monitor, stays on")
        << 2 << 3 << false << 3 << QStringList{"15 on_update_setting 1 [3]"} << 1;
    QTest::newRow("turned off at the monitor") << 2 << 0 << false << 0 << QStringList{"15 off 1 []"} << 1;
    QTest::newRow("unchanged") << 2 << 2 << false << 2 << QStringList{} << 0;
    // The monitor holds a valid 4 here, so only the failed read can explain that the level stays
    // 2.
    QTest::newRow("read fails") << 2 << 4 << true << 2 << QStringList{} << 0;
    // Unlike a request, a value read from the monitor is not clamped: 9 is dropped with a warning
    // and the level stays 2 instead of becoming 5.
    QTest::newRow("out of range") << 2 << 9 << false << 2 << QStringList{} << 0;
}

void TestLowBlueLightModule::syncFollowsTheMonitor()
{
    QFETCH(int, from);
    QFETCH(int, monitor);
    QFETCH(bool, readFails);
    QFETCH(int, level);
    QFETCH(QStringList, expected);
    QFETCH(int, handOvers);

    VxLowBlueLight *module = startWithLevel(from);
    m_fixture->simulator()->setValue(VcpLevel, monitor);
    m_fixture->simulator()->setFailing(VcpLevel, readFails);
    if (monitor > 5)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("from the monitor is out of range")));

    // The counter runs on across startup and earlier rows, so only its difference over this one
    // sync counts.
    const quint64 handOversBefore = XDispatch::handOversMade();
    m_fixture->model()->forceSyncModule(module);
    m_fixture->settle();

    QCOMPARE(XDispatch::handOversMade() - handOversBefore, quint64(handOvers));
    QCOMPARE(module->level(), level);
    QCOMPARE(m_fixture->storedModuleSetting(QStringLiteral("VxLowBlueLight"), StandardLevel).toInt(), level);
    QCOMPARE(events(), expected);
}

void TestLowBlueLightModule::firstConnectionIsReportedByTheInitialSync_data()
{
    QTest::addColumn<int>("monitor");
    QTest::addColumn<bool>("circadian");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("level on the monitor") << 2 << false << QStringList{"15 on 5 [2]"};
    // Two events are expected: 41 for the circadian switch, then 15 for the feature, which counts
    // as on although its level is 0.
    QTest::newRow("circadian switch on, level 0") << 0 << true << QStringList{"41 on 5 [auto]", "15 on 5 [0]"};
    QTest::newRow("off") << 0 << false << QStringList{};
}

void TestLowBlueLightModule::firstConnectionIsReportedByTheInitialSync()
{
    QFETCH(int, monitor);
    QFETCH(bool, circadian);
    QFETCH(QStringList, expected);

    // No connected version is stored here, unlike in startWithLevel(), and that is what makes this
    // a first connection. The switch and the level are in place before start(), whose initial sync
    // reports them.
    QSettings().setValue(QStringLiteral("weather/circadianState"), circadian);
    m_fixture->simulator()->setValue(VcpLevel, monitor);
    m_fixture->start();

    QCOMPARE(m_fixture->module<VxLowBlueLight>()->level(), monitor);
    QCOMPARE(events(), expected);
    // Later rounds are no first connection.
    VxDataCollection::clearRecordedEvents();
    // The monitor is unchanged, so a repeated first-connection report is the only thing that could
    // record an event here.
    m_fixture->model()->forceSyncModule(m_fixture->module<VxLowBlueLight>());
    m_fixture->settle();
    QCOMPARE(events(), QStringList{});
}

void TestLowBlueLightModule::levelIsKeptPerColourMode()
{
    VxLowBlueLight *module = startWithLevel(3);
    QCOMPARE(module->lowBlueLightSettingKey(), StandardLevel);

    // The monitor's sRGB mode has its own level: the forced sync reads it under the new mode.
    m_fixture->simulator()->setValue(VcpLevel, 1);
    // The key changes with the mode, so the level 1 read by the forced sync belongs to sRGB and
    // must not overwrite the 3 stored for Standard.
    m_fixture->model()->setColorMode(m_fixture->model()->getColorModeByName(QStringLiteral("sRGB")));
    m_fixture->settle();
    QCOMPARE(module->lowBlueLightSettingKey(), QStringLiteral("sRGB/level"));
    QCOMPARE(module->level(), 1);
    module->setLevel(4);
    m_fixture->settle();

    QCOMPARE(m_fixture->storedModuleSetting(QStringLiteral("VxLowBlueLight"), QStringLiteral("sRGB/level")).toInt(), 4);
    // Still the 3 from the start: neither the sync nor setLevel(4) under sRGB may touch the other
    // mode's key.
    QCOMPARE(m_fixture->storedModuleSetting(QStringLiteral("VxLowBlueLight"), StandardLevel).toInt(), 3);
}

void TestLowBlueLightModule::applyValuesWritesOnlyStoredLevels_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QList<int>>("written");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("stored 3") << QVariant(3) << QList<int>{3} << QStringList{"15 on 3 [3]"};
    QTest::newRow("stored 0") << QVariant(0) << QList<int>{0} << QStringList{"15 off 3 []"};
    QTest::newRow("nothing stored") << QVariant() << QList<int>{} << QStringList{};
    QTest::newRow("stored out of range") << QVariant(7) << QList<int>{} << QStringList{};
    QTest::newRow("stored text") << QVariant(QStringLiteral("bright")) << QList<int>{} << QStringList{};
}

void TestLowBlueLightModule::applyValuesWritesOnlyStoredLevels()
{
    QFETCH(QVariant, stored);
    QFETCH(QList<int>, written);
    QFETCH(QStringList, expected);

    m_fixture->storeConnectedVersion(m_fixture->packageVersion());
    // The 5 belongs to another colour mode; the row with nothing stored for Standard shows that it
    // is not borrowed.
    m_fixture->storeModuleSetting<VxLowBlueLight>(QStringLiteral("sRGB/level"), 5); // a stored monitor
    if (stored.isValid())
        m_fixture->storeModuleSetting<VxLowBlueLight>(StandardLevel, stored);
    // The type is checked as well as the range, because toInt() turns the text "bright" into 0,
    // which would pass for a valid level.
    const bool bad = stored.isValid() && (stored.toInt() > 5 || stored.userType() == QMetaType::QString);
    if (bad)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("is no level")));
    m_fixture->start();

    QCOMPARE(ModuleTestFixture::valuesWrittenTo(m_fixture->startupTranscript(), VcpLevel), written);
    QStringList restored;
    // Startup may record events from other sources too. The third word is the source, so "15 on 3
    // [3]" is kept and an event of source 1 is left out.
    for (const QString &event : events()) {
        if (event.section(QLatin1Char(' '), 2, 2) == QLatin1String("3"))
            restored << event;
    }
    QCOMPARE(restored, expected);
}

// The events are compared without settle(), so the switch has to take effect and be reported
// before setCircadianState() returns.
void TestLowBlueLightModule::circadianSwitchCountsAsOn()
{
    VxLowBlueLight *module = startWithLevel(0);
    QSignalSpy circadianChanged(module, &VxLowBlueLight::circadianStateChanged);

    module->setCircadianState(true);
    QVERIFY(module->state());
    QCOMPARE(circadianChanged.size(), 1);
    QCOMPARE(QSettings().value(QStringLiteral("weather/circadianState")).toBool(), true);
    // The level is 0 throughout: the switch alone turns the feature on (15), and its own event
    // (41) follows.
    QCOMPARE(events(), (QStringList{"15 on 0 [0]", "41 on 0 [auto]"}));

    VxDataCollection::clearRecordedEvents();
    m_fixture->model()->setOtherFunctionTrigger(module, true);
    module->setCircadianState(false);
    QVERIFY(!module->state());
    // The mark for another function shows in the switch's event, source 4, while the feature's
    // event keeps source 0.
    QCOMPARE(events(), (QStringList{"15 off 0 []", "41 off 4 []"}));

    VxDataCollection::clearRecordedEvents();
    // Setting the switch to the value it already has must record nothing.
    module->setCircadianState(false);
    QCOMPARE(events(), QStringList{});
}

void TestLowBlueLightModule::closingThePageReportsTheNewLevel()
{
    VxLowBlueLight *module = startWithLevel(2);
    // The snapshot is what the closing report compares with; it has to be taken before the level
    // changes, or 2 to 3 would look like no change.
    module->takePropertySnapshot();
    module->setLevel(3);
    m_fixture->settle();
    // The feature stays on from 2 to 3, so the report waits for the page to close.
    QCOMPARE(events(), QStringList{});

    module->fireUpdateSettingEvent(VxDataCollection::SOURCE_USER);
    QCOMPARE(events(), QStringList{"15 on_update_setting 0 [3]"});
}

void TestLowBlueLightModule::exitReportsTheFeatureOff_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("on") << 2 << QStringList{"15 off 2 []"};
    QTest::newRow("off") << 0 << QStringList{};
}

void TestLowBlueLightModule::exitReportsTheFeatureOff()
{
    QFETCH(int, level);
    QFETCH(QStringList, expected);

    startWithLevel(level);
    // Events are compared right after the call, so they must be recorded synchronously. A feature
    // that is already off at exit reports nothing.
    m_fixture->model()->fireExitEvents();
    QCOMPARE(events(), expected);
}

void TestLowBlueLightModule::scheduleLevelEndsInTheQueuedWrite()
{
    // 09:00 on a 06:00 to 18:00 schedule: the point of 08:24, level 1.
    QSettings settings;
    // Stored before start(), so that the schedule is in manual mode when the module comes up.
    settings.setValue(QStringLiteral("weather/circadianMode"), int(VxWeather::Manual));
    // Starts at level 0 with the switch on, so the level 1 found below can come only from the
    // schedule.
    startWithLevel(0, true);
    VxLowBlueLight *module = m_fixture->module<VxLowBlueLight>();
    QCOMPARE(module->weather()->lowBlueLightLevel(), 1);
    QCOMPARE(module->level(), 1);
    QCOMPARE(m_fixture->simulator()->value(VcpLevel), 1);

    m_fixture->clearTranscript();
    // Steps lie 2 h 24 min apart here: 08:24 is that long after 06:00, and 10:48 as long again
    // after 08:24. One second past 10:48 the schedule asks for level 0, and the settle() that
    // follows carries it to the bus.
    m_fixture->clock().advanceTo(QDateTime(m_fixture->clock().currentDateTime().date(), QTime(10, 48, 1)));
    m_fixture->settle();
    QCOMPARE(m_fixture->writesTo(VcpLevel), QList<int>{0});
    QCOMPARE(module->level(), 0);
}

VISTREL_TEST_MAIN(TestLowBlueLightModule)
#include "tst_lowbluelight.moc"
