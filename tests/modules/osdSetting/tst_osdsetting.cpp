/*
 * Runs the OSD module against a simulated monitor and compares the usage events it records and the
 * register writes it causes with expected lists. A test describes its monitor and stored settings
 * in a Start and hands it to start(), which builds a fresh fixture, brings the module up and
 * empties the transcript. The test then typically changes a property or a register, lets the
 * fixture settle and reads the results. Recorded events outlive a fixture, so init() clears them,
 * and the event tests for later changes clear them again after start().
 */
#include "VxBrightness.h"
#include "VxOsdSetting.h"

#include <ModuleTestFixture.h>
#include <UsageEventFilter.h>
#include <VxDataCollection.h>
#include <VxUtils.h>

#include "TestProgram.h"
#include <QSignalSpy>
#include <QTest>

#include <memory>

// The test program plays the first package.
VX_REGISTER_PACKAGE(OstraPackage)

namespace {

// The model name picks the function table the module reads. The second model serves the rows that
// need alwaysOnPowerCharging.
const QString OsdFunctionsModel = QStringLiteral("VXOSDFUN");
const QString OsdAlwaysOnModel = QStringLiteral("VXOSDAON");

// "47 on 0": action, value and source of the OSD module's usage events, oldest first; only
// those of `sources` when given.
QStringList osdEvents(const QList<int> &sources = {})
{
    return UsageEventFilter()
        .module(QStringLiteral("VxOsdSetting"))
        .sources(sources)
        .texts(QStringLiteral("{action} {value} {source}"));
}

// Looks a function up by the module's property name, which can differ from the function's own key:
// the property is usbcAwake, the key usbCAwake. An unknown name gives an invalid QVariant and so
// null. The callers use the result unchecked, so a row must name a property that its model's table
// fills.
VxOsdFunction *osdFunctionOf(VxOsdSetting *module, const char *property)
{
    return qobject_cast<VxOsdFunction *>(qvariant_cast<QObject *>(module->property(property)));
}

// property() returns an invalid QVariant for a property the object does not have, so the presence
// of "state" tells an on/off kind from a choice such as language, which is set through
// "currentValue" with the entry's name.
const char *osdValueProperty(VxOsdFunction *function)
{
    return function->property("state").isValid() ? "state" : "currentValue";
}

// An aggregate that the tests fill by position, as in {model, registers, stored, seenBefore,
// withBrightness}. Members left off the end keep the defaults below, so reordering them changes
// what the existing calls mean.
struct Start
{
    QString model = OsdFunctionsModel;
    // Keys are register codes as text, for example "0x6A", and values are the readings the
    // simulator starts with.
    QVariantMap registers;
    QVariantMap stored;
    // False leaves out the stored package version, which makes the start count as this monitor's
    // first connection.
    bool seenBefore = true;
    bool withBrightness = false;
};

} // namespace

class TestOsdModule : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void userChangesAreReported_data();
    void userChangesAreReported();
    void syncChangesAreReportedAsSync_data();
    void syncChangesAreReportedAsSync();
    void firstConnectionReportsWhatTheMonitorHolds_data();
    void firstConnectionReportsWhatTheMonitorHolds();
    void restoreIsReportedOnceWithoutEchoes_data();
    void restoreIsReportedOnceWithoutEchoes();
    void handlers_data();
    void handlers();
    void backlightSwitchResyncsBrightness();
    void modelWithoutTableNeverTouchesTheMonitor();

private:
    VxOsdSetting *start(const Start &how);

    // Replaced on each start(), so registers and stored settings do not carry over from one data
    // row to the next. A module pointer from an earlier start() must not be kept.
    std::unique_ptr<ModuleTestFixture> m_fixture;
};

void TestOsdModule::init()
{
    // Qt Test calls init() before each data row. The event record is static, so without this a row
    // would also see the events of the row before it.
    VxDataCollection::clearRecordedEvents();
}

VxOsdSetting *TestOsdModule::start(const Start &how)
{
    m_fixture = std::make_unique<ModuleTestFixture>();
    m_fixture->setMonitor(how.model, QStringLiteral("OSD0003"));
    // Base 0 makes toInt() follow the prefix, so "0x6A" becomes 106. The registers are filled
    // before start() so that the module's first reads find them.
    for (auto it = how.registers.cbegin(); it != how.registers.cend(); ++it)
        m_fixture->simulator()->setValue(quint8(it.key().toInt(nullptr, 0)), it.value().toInt());
    if (how.withBrightness)
        m_fixture->addModule<VxBrightness>();
    m_fixture->addModule<VxOsdSetting>();
    if (how.seenBefore)
        m_fixture->storeConnectedVersion(m_fixture->packageVersion());
    // Stored settings have to be in place before start(), because restoring them is part of the
    // start-up that the restore test observes.
    for (auto it = how.stored.cbegin(); it != how.stored.cend(); ++it)
        m_fixture->storeModuleSetting<VxOsdSetting>(it.key(), it.value());
    m_fixture->start();
    // Only the transcript is emptied, so that tests see the traffic of their own step. The
    // recorded events stay, since the first-connection and restore tests check what start-up
    // itself reported.
    m_fixture->clearTranscript();
    return m_fixture->module<VxOsdSetting>();
}

void TestOsdModule::userChangesAreReported_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QStringList>("events");

    QTest::newRow("power LED") << OsdFunctionsModel << QByteArray("powerLedIndicator") << QVariant(true)
                               << QStringList{QStringLiteral("47 on 0")};
    QTest::newRow("input auto switch") << OsdFunctionsModel << QByteArray("inputAutoSwitch") << QVariant(true)
                                       << QStringList{QStringLiteral("48 on 0")};
    // The property takes the entry name as the table spells it, while the event carries it in
    // lower case.
    QTest::newRow("scan interval in lower case")
        << OsdFunctionsModel << QByteArray("quickInputAutoScan") << QVariant("Standard")
        << QStringList{QStringLiteral("49 standard 0")};
    QTest::newRow("always-on charging") << OsdAlwaysOnModel << QByteArray("alwaysOnPowerCharging") << QVariant(true)
                                        << QStringList{QStringLiteral("50 on 0")};
    QTest::newRow("language is not reported")
        << OsdFunctionsModel << QByteArray("language") << QVariant("German") << QStringList{};
}

void TestOsdModule::userChangesAreReported()
{
    QFETCH(QString, model);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QFETCH(QStringList, events);

    // Register 0x6A belongs to USB-C awake. It starts at 1 because always-on charging is tied to
    // it: handlers() shows that switching awake off switches that charging off too.
    VxOsdSetting *module = start({model, {{"0x6A", 1}}, {}, true, false});
    // Drops whatever start-up reported, leaving only the events of the change below.
    VxDataCollection::clearRecordedEvents();
    VxOsdFunction *function = osdFunctionOf(module, property.constData());
    function->setProperty(osdValueProperty(function), value);
    m_fixture->settle();

    QCOMPARE(osdEvents(), events);
}

void TestOsdModule::syncChangesAreReportedAsSync_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("reading");
    QTest::addColumn<QStringList>("events");

    QTest::newRow("power LED on") << 0x67 << 1 << QStringList{QStringLiteral("47 on 1")};
    QTest::newRow("input auto switch on") << 0xF6 << 1 << QStringList{QStringLiteral("48 on 1")};
    QTest::newRow("scan interval standard") << 0xBE << 1 << QStringList{QStringLiteral("49 standard 1")};
    // 0xBE already reads 0 after a default start, so the sync finds no difference and must stay
    // silent.
    QTest::newRow("nothing changed") << 0xBE << 0 << QStringList{};
}

void TestOsdModule::syncChangesAreReportedAsSync()
{
    QFETCH(int, code);
    QFETCH(int, reading);
    QFETCH(QStringList, events);

    VxOsdSetting *module = start({});
    VxDataCollection::clearRecordedEvents();
    m_fixture->simulator()->setValue(quint8(code), reading);
    // Syncs this one module at once, so the test does not have to advance the clock by a sync
    // interval.
    m_fixture->model()->forceSyncModule(module);
    m_fixture->settle();

    QCOMPARE(osdEvents(), events);
}

void TestOsdModule::firstConnectionReportsWhatTheMonitorHolds_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QVariantMap>("registers");
    QTest::addColumn<QStringList>("events");

    // Switches found off are not reported on a first connection, but a choice has no off state, so
    // the scan interval is reported even at its first entry, "short".
    QTest::newRow("all off: only the scan interval")
        << OsdFunctionsModel << QVariantMap{} << QStringList{QStringLiteral("49 short 5")};
    QTest::newRow("power LED and auto switch on, standard interval")
        << OsdFunctionsModel << QVariantMap{{"0x67", 1}, {"0xF6", 1}, {"0xBE", 1}}
        << QStringList{QStringLiteral("47 on 5"), QStringLiteral("48 on 5"), QStringLiteral("49 standard 5")};
    QTest::newRow("always-on charging on")
        << OsdAlwaysOnModel << QVariantMap{{"0x68", 1}} << QStringList{QStringLiteral("50 on 5")};
}

void TestOsdModule::firstConnectionReportsWhatTheMonitorHolds()
{
    QFETCH(QString, model);
    QFETCH(QVariantMap, registers);
    QFETCH(QStringList, events);

    // The events are not cleared after this call, because those recorded during start-up are the
    // ones under test.
    start({model, registers, {}, false});

    // Read from the monitor, reported once with source 5, and no sync or user echo of the reads.
    QCOMPARE(osdEvents(), events);
}

void TestOsdModule::restoreIsReportedOnceWithoutEchoes_data()
{
    QTest::addColumn<QVariantMap>("stored");
    QTest::addColumn<QStringList>("events");

    QTest::newRow("power LED and scan interval")
        << QVariantMap{{"powerLedIndicator", true}, {"quickInputAutoScan", "Standard"}}
        << QStringList{QStringLiteral("47 on 3"), QStringLiteral("49 standard 3")};
    QTest::newRow("a switch stored off is reported off")
        << QVariantMap{{"inputAutoSwitch", false}} << QStringList{QStringLiteral("48 off 3")};
    // QVariant would convert the text "bogus" to true, so a plain toBool() would show up here as
    // "48 on 3". Language has no event even when the user changes it.
    QTest::newRow("what was not restored is not reported")
        << QVariantMap{{"inputAutoSwitch", "bogus"}, {"language", "French"}} << QStringList{};
}

void TestOsdModule::restoreIsReportedOnceWithoutEchoes()
{
    QFETCH(QVariantMap, stored);
    QFETCH(QStringList, events);

    start({OsdFunctionsModel, {}, stored});

    // The start-up round still reports what it finds changed from the start values (source 1).
    QCOMPARE(osdEvents({VxDataCollection::SOURCE_USER, VxDataCollection::SOURCE_RESTORE}), events);
}

void TestOsdModule::handlers_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QVariantMap>("registers");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariantMap>("states");
    QTest::addColumn<QStringList>("writes");

    // The monitor drops standby charging with power-on charging, and the USB-C charging modes
    // with USB-C awake (see the read hook below).
    QTest::newRow("power-on charging off re-reads standby charging")
        << OsdFunctionsModel << QVariantMap{{"0x6A", 1}, {"0x68", 0x06}} << QByteArray("powerOnCharging")
        << QVariantMap{{"powerOnCharging", false}, {"standbyCharging", false}} << QStringList{"0x68 := 4"};
    // 0x0E has power-on (0x02), standby (0x04) and power-off (0x08) charging set. With 0x6A at 0
    // the hook clears 0x0C, so the re-read gives 0x02 and only power-on charging stays true. The
    // module writes nothing to 0x68 itself.
    QTest::newRow("USB-C awake off re-reads standby and power-off charging")
        << OsdFunctionsModel << QVariantMap{{"0x6A", 1}, {"0x68", 0x0E}} << QByteArray("usbcAwake")
        << QVariantMap{{"usbcAwake", false},
                       {"powerOnCharging", true},
                       {"standbyCharging", false},
                       {"powerOffCharging", false}}
        << QStringList{"0x6a := 0"};
    // Here the module writes the second register itself, after 0x6A; the list compares the order
    // as well.
    QTest::newRow("USB-C awake off switches always-on charging off")
        << OsdAlwaysOnModel << QVariantMap{{"0x6A", 1}, {"0x68", 1}} << QByteArray("usbcAwake")
        << QVariantMap{{"usbcAwake", false}, {"alwaysOnPowerCharging", false}} << QStringList{"0x6a := 0", "0x68 := 0"};
}

void TestOsdModule::handlers()
{
    QFETCH(QString, model);
    QFETCH(QVariantMap, registers);
    QFETCH(QByteArray, property);
    QFETCH(QVariantMap, states);
    QFETCH(QStringList, writes);

    VxOsdSetting *module = start({model, registers, {}, true, false});
    SimulatedMonitor *monitor = m_fixture->simulator();
    // Set after start(), so start-up reads the plain registers and the coupling applies only to
    // reads that follow the change.
    monitor->setReadHook(0x68, [monitor](int &current, int &) {
        if (monitor->value(0x6A) == 0)
            current &= ~0x0C;
        // In the first row the module writes 0x06 without 0x02, which is 4. This line then turns
        // the reading 4 into 0, so standby charging goes off only if the module reads 0x68 again.
        if ((current & 0x02) == 0)
            current &= ~0x04;
        return true;
    });

    osdFunctionOf(module, property.constData())->setProperty("state", false);
    m_fixture->settle();

    QStringList written;
    // Gives lines such as "0x6a := 0", with the code in two lower-case hex digits and the value in
    // decimal, as the rows spell them.
    for (const SimulatedMonitor::Transaction &t : ModuleTestFixture::writesIn(m_fixture->transcript()))
        written.append(QStringLiteral("0x%1 := %2").arg(t.code, 2, 16, QLatin1Char('0')).arg(t.value));
    QCOMPARE(written, writes);
    for (auto it = states.cbegin(); it != states.cend(); ++it)
        QCOMPARE(osdFunctionOf(module, it.key().toLatin1().constData())->property("state"), it.value());
}

void TestOsdModule::backlightSwitchResyncsBrightness()
{
    VxOsdSetting *module = start({OsdFunctionsModel, {}, {}, true, true});

    module->backlightControl()->setState(true);
    m_fixture->settle();

    // The brightness module reads the monitor again right after the switch took.
    const QList<SimulatedMonitor::Transaction> transcript = m_fixture->transcript();
    // 0x13 is the backlight switch. The search result is also the starting point for the check
    // below.
    const auto write = std::find_if(transcript.cbegin(), transcript.cend(), [](const auto &t) {
        return t.direction == SimulatedMonitor::Direction::Write && t.code == 0x13;
    });
    QVERIFY(write != transcript.cend());
    // Searching from the write onwards keeps a brightness read (0x10) made before the switch from
    // satisfying the test.
    QVERIFY(std::any_of(write, transcript.cend(), [](const auto &t) {
        return t.direction == SimulatedMonitor::Direction::Read && t.code == 0x10;
    }));
}

void TestOsdModule::modelWithoutTableNeverTouchesTheMonitor()
{
    // A stored setting, a first connection and, below, enabled syncing would each give a module
    // with a table something to do, so together they show that a missing table stops all three.
    VxOsdSetting *module = start({QStringLiteral("VXOSDMISSING"), {}, {{"powerLedIndicator", true}}, false});
    module->setSyncEnable(true);
    // One full interval passes, so a periodic sync would have come due before the checks.
    m_fixture->advance(m_fixture->model()->syncInterval());

    QVERIFY(!module->enabled());
    QCOMPARE(module->functions().size(), 0);
    QCOMPARE(ModuleTestFixture::writesIn(m_fixture->transcript()).size(), 0);
    QCOMPARE(osdEvents(), QStringList{});
}

VISTREL_TEST_MAIN(TestOsdModule)
#include "tst_osdsetting.moc"
