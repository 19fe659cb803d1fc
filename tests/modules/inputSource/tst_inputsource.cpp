/*
 * Tests how the input-source module ties the input names of a monitor's schema to the codes the
 * simulated monitor takes. A typical test prepares and starts the fixture, acts on the module or
 * the simulator, lets the queued work run and then compares the codes written, the module's
 * current name, the stored value and the usage events. Several names can share one code, so writes
 * are checked as codes and the module's state as names. Stored settings have to be in place before
 * start(), and an expected warning has to be announced before the call that logs it.
 */
#include "VxInputSource.h"
#include "VxInputSourceTable.h"

#include <ModuleTestFixture.h>
#include <UsageEventFilter.h>
#include <VxDataCollection.h>
#include <VxPlatformNotifications.h>
#include <VxShortcutAction.h>
#include <VxShortcuts.h>
#include <VxUtils.h>
#include <XEnvironment.h>

#include <QKeyEvent>
#include <QRegularExpression>
#include "TestProgram.h"
#include <QSignalSpy>
#include <QTest>

#include <memory>

// The test program plays the first package.
VX_REGISTER_PACKAGE(OstraPackage)

namespace {

const QString Serial = QStringLiteral("IN0001");
// USB-C, HDMI1, Thunderbolt4, Thunderbolt3 listed (DVI and HDMI2 off); starts on USB-C.
const QString InputsModel = QStringLiteral("VXINPUT1");
// HDMI, DisplayPort, Thunderbolt3, Thunderbolt4, HDMI3 and "Composite" (no table code); starts on HDMI.
const QString OtherModel = QStringLiteral("VXINPUT2");

constexpr quint8 VcpInput = 0x60;
constexpr int UsbC = 0x13;
constexpr int Hdmi1 = 0x11;
// Thunderbolt3 and Thunderbolt4 share this code, so a write of 0x15 does not tell which of the two
// names was chosen; the burst and start-up tests compare the current name as well.
constexpr int Thunderbolt = 0x15;
constexpr int Dvi = 0x03;

// The input-source usage events as "<value>/<source>".
QStringList inputEvents()
{
    // The number after the slash is the event's source. The tests expect 0 after a user's choice,
    // 1 after a sync, 3 after a start-up restore and 5 at a first connection.
    return UsageEventFilter().action(VxDataCollection::ACT_INPUT_SOURCE).texts(QStringLiteral("{value}/{source}"));
}

QStringList shortcutEvents()
{
    return UsageEventFilter()
        .action(VxDataCollection::ACT_SHORTCUTS)
        .kind(VxUsageEvent::Kind::Custom)
        .texts(QStringLiteral("{value} [{parameters}]"));
}

// Matches only the wording shared by the three ways of asking, so that one pattern serves every
// row of unlistedNamesAreRefused().
const QRegularExpression RefusedWarning(QStringLiteral("refused: .* is no input of this monitor"));

} // namespace

class TestInputSource : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void tableLooksUpNamesExactly_data();
    void tableLooksUpNamesExactly();
    void schemaListsInputsSwitchedOn_data();
    void schemaListsInputsSwitchedOn();
    void codeTurnsIntoAListedName_data();
    void codeTurnsIntoAListedName();
    void burstWritesTheNewestChoiceOnce_data();
    void burstWritesTheNewestChoiceOnce();
    void unlistedNamesAreRefused_data();
    void unlistedNamesAreRefused();
    void failedWriteKeepsTheInput();
    void mainInputWriteStoresNothing();
    void syncAdoptsListedInputs_data();
    void syncAdoptsListedInputs();
    void firstConnectionReportsTheInput();
    void startupRestoresOnlyAListedInput_data();
    void startupRestoresOnlyAListedInput();
    void newMonitorKeepsItsInput();
    void shortcutActionsFollowTheList_data();
    void shortcutActionsFollowTheList();
    void autoRepeatedKeySwitchesNothing();
    void boundKeySwitchesTheInput();

private:
    // A returning monitor of `model` (seen before unless `seen` is false).
    void prepare(const QString &model = InputsModel, bool seen = true);
    // Started, transcript and events cleared.
    void startClean(const QString &model = InputsModel);
    void syncOnce() { m_fixture->advance(m_fixture->model()->syncInterval()); }
    VxInputSource *module() const { return m_fixture->module<VxInputSource>(); }
    QVariant stored() const
    {
        return m_fixture->storedModuleSetting(QStringLiteral("VxInputSource"), QStringLiteral("source"));
    }

    std::unique_ptr<ModuleTestFixture> m_fixture;
};

void TestInputSource::init()
{
    m_fixture = std::make_unique<ModuleTestFixture>();
    VxDataCollection::clearRecordedEvents();
}

void TestInputSource::cleanup()
{
    m_fixture.reset();
    XEnvironment::clearOverrides();
    // Cleared after the fixture is gone, so that an event recorded during its teardown cannot turn
    // up in the next test.
    VxDataCollection::clearRecordedEvents();
}

// Does not start anything, so a test can still store settings or add modules. A stored connected
// version equal to the package's own is what makes the monitor count as seen before.
void TestInputSource::prepare(const QString &model, bool seen)
{
    m_fixture->setMonitor(model, Serial);
    m_fixture->addModule<VxInputSource>();
    if (seen)
        m_fixture->storeConnectedVersion(m_fixture->packageVersion());
}

void TestInputSource::startClean(const QString &model)
{
    prepare(model);
    m_fixture->start();
    // Start-up itself may write to the monitor and record events. Clearing both afterwards means
    // that the exact lists compared later hold only what the test caused.
    m_fixture->clearTranscript();
    VxDataCollection::clearRecordedEvents();
}

// --- the name table --------------------------------------------------------------------------

void TestInputSource::tableLooksUpNamesExactly_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("code");

    QTest::newRow("D-Sub") << "D-Sub" << 0x01;
    QTest::newRow("DisplayPort") << "DisplayPort" << 0x0F;
    QTest::newRow("HDMI shares with HDMI1") << "HDMI" << 0x11;
    QTest::newRow("HDMI1") << "HDMI1" << 0x11;
    QTest::newRow("USB-C1 shares with USB-C") << "USB-C1" << 0x13;
    QTest::newRow("USB-C2") << "USB-C2" << 0x14;
    QTest::newRow("Thunderbolt4 shares with Thunderbolt3") << "Thunderbolt4" << 0x15;
    QTest::newRow("HDMI3") << "HDMI3" << 0x16;
    QTest::newRow("other letter case") << "hdmi1" << 0;
    QTest::newRow("trailing space") << "HDMI1 " << 0;
    QTest::newRow("unknown") << "Composite" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestInputSource::tableLooksUpNamesExactly()
{
    QFETCH(QString, name);
    QFETCH(int, code);
    QCOMPARE(VxInputSource::getSourceVCP(name), code);
    // The code column doubles as the expected membership: 0 is the answer for a name the table
    // lacks, so "hdmi1" must be absent while "HDMI1" is present.
    QCOMPARE(VxInputSourceTable::contains(name), code != 0);
    // Pins the size of the table. Adding or removing a name changes this number, and the rows
    // above, which cover only some of the names, should then be looked at too.
    QCOMPARE(VxInputSourceTable::entries().size(), 13);
}

// --- the monitor's inputs --------------------------------------------------------------------

void TestInputSource::schemaListsInputsSwitchedOn_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<int>("startCode"); // what the simulated monitor shows at first

    QTest::newRow("off entries left out, schema order")
        << InputsModel << QStringList{"USB-C", "HDMI1", "Thunderbolt4", "Thunderbolt3"} << UsbC;
    // "Composite" stays in the list although the table has no code for it. It can be shown but not
    // chosen: unlistedNamesAreRefused() expects a refusal for the same name on this model.
    QTest::newRow("an input the table lacks is listed")
        << OtherModel << QStringList{"HDMI", "DisplayPort", "Thunderbolt3", "Thunderbolt4", "HDMI3", "Composite"}
        << 0x11;
}

void TestInputSource::schemaListsInputsSwitchedOn()
{
    QFETCH(QString, model);
    QFETCH(QStringList, inputs);
    QFETCH(int, startCode);
    prepare(model);
    m_fixture->start();
    QCOMPARE(module()->inputSourceList(), inputs);
    QCOMPARE(m_fixture->simulator()->value(VcpInput), startCode);
    // The name is found from the code the simulator shows: 0x13 gives "USB-C" on the first model,
    // 0x11 gives "HDMI" on the second, each the first entry of its list.
    QCOMPARE(module()->currentMainInputSource(), inputs.first());
}

void TestInputSource::codeTurnsIntoAListedName_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("name");

    // Code 0x15 fits two names, and the monitor's own list decides between them. This model lists
    // Thunderbolt4 before Thunderbolt3 and the other one the reverse, so the same code gives a
    // different name in the next row.
    QTest::newRow("Thunderbolt4 listed first") << InputsModel << Thunderbolt << "Thunderbolt4";
    QTest::newRow("Thunderbolt3 listed first") << OtherModel << Thunderbolt << "Thunderbolt3";
    QTest::newRow("HDMI1 listed") << InputsModel << Hdmi1 << "HDMI1";
    QTest::newRow("HDMI listed") << OtherModel << Hdmi1 << "HDMI";
    QTest::newRow("input switched off") << InputsModel << Dvi << "";
    // The table answers 0 for a name it lacks, so code 0 matches "Composite", the one listed name
    // without a code. The first model lists no such name and has nothing to return for 0.
    QTest::newRow("listed name without a code answers 0") << OtherModel << 0 << "Composite";
    QTest::newRow("nothing listed answers 0") << InputsModel << 0 << "";
}

void TestInputSource::codeTurnsIntoAListedName()
{
    QFETCH(QString, model);
    QFETCH(int, code);
    QFETCH(QString, name);
    prepare(model);
    m_fixture->start();
    QCOMPARE(module()->getSourceFromVCPCode(code), name);
}

// --- the user's choice -----------------------------------------------------------------------

void TestInputSource::burstWritesTheNewestChoiceOnce_data()
{
    QTest::addColumn<QStringList>("choices"); // made while the queue is busy
    QTest::addColumn<QList<int>>("writes");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QStringList>("events");

    QTest::newRow("one choice") << QStringList{"HDMI1"} << QList<int>{Hdmi1} << "HDMI1" << QStringList{"HDMI1/0"};
    QTest::newRow("burst ends at the last")
        << QStringList{"HDMI1", "Thunderbolt3", "Thunderbolt4"} << QList<int>{Thunderbolt} << "Thunderbolt4"
        << QStringList{"Thunderbolt4/0"};
    QTest::newRow("newest again") << QStringList{"HDMI1", "HDMI1"} << QList<int>{Hdmi1} << "HDMI1"
                                  << QStringList{"HDMI1/0"};
    // The final choice equals the input at the start, yet it is written, because the HDMI1 request
    // came in between. Compare the next row, where USB-C is asked for with nothing pending and
    // neither a write nor an event follows.
    QTest::newRow("there and back") << QStringList{"HDMI1", "USB-C"} << QList<int>{UsbC} << "USB-C"
                                    << QStringList{"USB-C/0"};
    QTest::newRow("the current input") << QStringList{"USB-C"} << QList<int>{} << "USB-C" << QStringList{};
}

void TestInputSource::burstWritesTheNewestChoiceOnce()
{
    QFETCH(QStringList, choices);
    QFETCH(QList<int>, writes);
    QFETCH(QString, current);
    QFETCH(QStringList, events);
    startClean();

    // Holding the queue keeps the first write from going out before the last choice is made.
    // Without it each choice could reach the monitor by itself and the burst would not be tested.
    m_fixture->holdQueue();
    for (const QString &choice : choices)
        module()->setCurrentMainInputSource(choice);
    m_fixture->releaseQueue();

    QCOMPARE(m_fixture->writesTo(VcpInput), writes);
    QCOMPARE(module()->currentMainInputSource(), current);
    QCOMPARE(inputEvents(), events);
    if (!writes.isEmpty())
        QCOMPARE(stored().toString(), current);
}

void TestInputSource::unlistedNamesAreRefused_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("name");

    const QStringList calls = {"setCurrentMainInputSource", "setMainInputSource", "property"};
    // The setter, the plain monitor write and the Qt property are three separate ways in, and each
    // must refuse by itself. Three calls with four names give twelve rows.
    for (const QString &call : calls) {
        QTest::addRow("%s, other letter case", qPrintable(call)) << InputsModel << call << "hdmi1";
        QTest::addRow("%s, switched off", qPrintable(call)) << InputsModel << call << "HDMI2";
        QTest::addRow("%s, empty", qPrintable(call)) << InputsModel << call << "";
        QTest::addRow("%s, listed without a code", qPrintable(call)) << OtherModel << call << "Composite";
    }
}

void TestInputSource::unlistedNamesAreRefused()
{
    QFETCH(QString, model);
    QFETCH(QString, call);
    QFETCH(QString, name);
    startClean(model);
    const QString before = module()->currentMainInputSource();
    const QVariant storedBefore = stored();
    QSignalSpy changed(module(), &VxInputSource::currentMainInputSourceChanged);

    QTest::ignoreMessage(QtWarningMsg, RefusedWarning);
    if (call == QLatin1String("setCurrentMainInputSource"))
        module()->setCurrentMainInputSource(name);
    else if (call == QLatin1String("setMainInputSource"))
        module()->setMainInputSource(name);
    else
        module()->setProperty("currentMainInputSource", name);
    // Lets queued work finish before the checks; otherwise a write that was wrongly queued would
    // not yet show and the test would pass too early.
    m_fixture->settle();

    QVERIFY(m_fixture->writesTo(VcpInput).isEmpty());
    QCOMPARE(module()->currentMainInputSource(), before);
    QCOMPARE(stored(), storedBefore);
    QCOMPARE(changed.count(), 0);
    QVERIFY(inputEvents().isEmpty());
}

void TestInputSource::failedWriteKeepsTheInput()
{
    startClean();
    const QVariant storedBefore = stored();
    m_fixture->simulator()->setFailing(VcpInput, true);
    QSignalSpy changed(module(), &VxInputSource::currentMainInputSourceChanged);

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused input .*HDMI1")));
    module()->setCurrentMainInputSource(QStringLiteral("HDMI1"));
    m_fixture->settle();

    QCOMPARE(m_fixture->writesTo(VcpInput), QList<int>{Hdmi1});
    QCOMPARE(module()->currentMainInputSource(), QStringLiteral("USB-C"));
    QCOMPARE(stored(), storedBefore);
    QVERIFY(inputEvents().isEmpty());
    // The one signal lets a view that showed the choice return to the monitor's input.
    QCOMPARE(changed.count(), 1);

    // The failed request is no longer pending: asking again writes again.
    m_fixture->simulator()->setFailing(VcpInput, false);
    module()->setCurrentMainInputSource(QStringLiteral("HDMI1"));
    m_fixture->settle();
    QCOMPARE(m_fixture->writesTo(VcpInput), (QList<int>{Hdmi1, Hdmi1}));
    QCOMPARE(module()->currentMainInputSource(), QStringLiteral("HDMI1"));
}

// This call only sends the code to the monitor: 0x15 is written, while the module still names
// USB-C and neither signals a change nor records an event. That sets it apart from
// setCurrentMainInputSource().
void TestInputSource::mainInputWriteStoresNothing()
{
    startClean();
    QSignalSpy changed(module(), &VxInputSource::currentMainInputSourceChanged);

    module()->setMainInputSource(QStringLiteral("Thunderbolt3"));
    m_fixture->settle();

    QCOMPARE(m_fixture->writesTo(VcpInput), QList<int>{Thunderbolt});
    QCOMPARE(module()->currentMainInputSource(), QStringLiteral("USB-C"));
    QCOMPARE(changed.count(), 0);
    QVERIFY(inputEvents().isEmpty());
}

// --- sync ------------------------------------------------------------------------------------

void TestInputSource::syncAdoptsListedInputs_data()
{
    QTest::addColumn<int>("code"); // the monitor switches to it; -1: the read fails
    QTest::addColumn<QString>("current");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<bool>("warned");

    QTest::newRow("listed input") << Hdmi1 << "HDMI1" << QStringList{"HDMI1/1"} << false;
    QTest::newRow("shared code, first listed")
        << Thunderbolt << "Thunderbolt4" << QStringList{"Thunderbolt4/1"} << false;
    QTest::newRow("input switched off") << Dvi << "USB-C" << QStringList{} << true;
    // On this model each listed name has a code, so 0 matches none of them; the module warns and
    // keeps USB-C, as it does for a switched-off input.
    QTest::newRow("code 0") << 0 << "USB-C" << QStringList{} << true;
    QTest::newRow("read fails") << -1 << "USB-C" << QStringList{} << false;
}

void TestInputSource::syncAdoptsListedInputs()
{
    QFETCH(int, code);
    QFETCH(QString, current);
    QFETCH(QStringList, events);
    QFETCH(bool, warned);
    startClean();
    QSignalSpy changed(module(), &VxInputSource::currentMainInputSourceChanged);

    if (code < 0)
        m_fixture->simulator()->setFailing(VcpInput, true);
    else
        m_fixture->simulator()->setValue(VcpInput, code);
    if (warned)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no listed input carries")));
    syncOnce();

    QCOMPARE(module()->currentMainInputSource(), current);
    QCOMPARE(changed.count(), current == QLatin1String("USB-C") ? 0 : 1);
    QCOMPARE(stored().toString(), current == QLatin1String("USB-C") ? stored().toString() : current);
    QCOMPARE(inputEvents(), events);
    // Adopting what the monitor shows must not send the same code back; a sync only reads,
    // whatever the row.
    QVERIFY(m_fixture->writesSinceStartup().isEmpty());
}

void TestInputSource::firstConnectionReportsTheInput()
{
    prepare(InputsModel, false);
    m_fixture->start();

    QCOMPARE(module()->currentMainInputSource(), QStringLiteral("USB-C"));
    // A first connection reports the input even though the user chose nothing. The whole list is
    // compared, so a second report during start-up would fail here.
    QCOMPARE(inputEvents(), QStringList{QStringLiteral("USB-C/5")});
    // Later rounds, no longer a first connection, report nothing without a change.
    VxDataCollection::clearRecordedEvents();
    syncOnce();
    QVERIFY(inputEvents().isEmpty());
}

// --- start-up --------------------------------------------------------------------------------

void TestInputSource::startupRestoresOnlyAListedInput_data()
{
    QTest::addColumn<QVariant>("source"); // stored; invalid: not stored
    QTest::addColumn<QList<int>>("writes");
    QTest::addColumn<QString>("current");
    QTest::addColumn<bool>("warned");

    QTest::newRow("listed") << QVariant(QStringLiteral("Thunderbolt3")) << QList<int>{Thunderbolt} << "Thunderbolt3"
                            << false;
    QTest::newRow("not listed") << QVariant(QStringLiteral("HDMI2")) << QList<int>{} << "USB-C" << true;
    QTest::newRow("other letter case") << QVariant(QStringLiteral("usb-c")) << QList<int>{} << "USB-C" << true;
    QTest::newRow("empty") << QVariant(QString()) << QList<int>{} << "USB-C" << true;
    QTest::newRow("missing") << QVariant() << QList<int>{} << "USB-C" << false;
}

void TestInputSource::startupRestoresOnlyAListedInput()
{
    QFETCH(QVariant, source);
    QFETCH(QList<int>, writes);
    QFETCH(QString, current);
    QFETCH(bool, warned);
    prepare();
    // Another value keeps the monitor a returning one when "source" is missing.
    m_fixture->storeModuleSetting<VxInputSource>(QStringLiteral("unrelated"), 1);
    if (source.isValid())
        m_fixture->storeModuleSetting<VxInputSource>(QStringLiteral("source"), source);
    if (warned)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("stored input .* not restored")));

    m_fixture->start();

    QCOMPARE(ModuleTestFixture::valuesWrittenTo(m_fixture->startupTranscript(), VcpInput), writes);
    QCOMPARE(module()->currentMainInputSource(), current);
    // A restore event must appear exactly when a write was made: "Thunderbolt3/3" in the first
    // row, and no "USB-C/3" in the others. Using contains() leaves events from other sources out
    // of the question.
    QCOMPARE(inputEvents().contains(current + QStringLiteral("/3")), !writes.isEmpty());
}

// A monitor not seen before has no stored input to go back to, so start-up must not switch it. The
// input it shows is taken over and stored instead.
void TestInputSource::newMonitorKeepsItsInput()
{
    prepare(InputsModel, false);
    m_fixture->start();
    QVERIFY(ModuleTestFixture::valuesWrittenTo(m_fixture->startupTranscript(), VcpInput).isEmpty());
    QCOMPARE(module()->currentMainInputSource(), QStringLiteral("USB-C"));
    QCOMPARE(stored().toString(), QStringLiteral("USB-C"));
}

// --- shortcuts -------------------------------------------------------------------------------

void TestInputSource::shortcutActionsFollowTheList_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QList<int>>("actions"); // with a handler, in ActionName order

    // The expected actions follow the order of the ActionName enum and not that of the monitor's
    // list: Thunderbolt4 is listed before Thunderbolt3 here, but its action comes after it in the
    // result.
    QTest::newRow("USB-C, HDMI1, Thunderbolt4, Thunderbolt3")
        << InputsModel
        << QList<int>{VxShortcutAction::Input_SwitchtoUSBC, VxShortcutAction::Input_SwitchtoHDMI1,
                      VxShortcutAction::Input_SwitchtoThunderbolt3, VxShortcutAction::Input_SwitchtoThunderbolt4};
    // Six inputs but five actions: "Composite" has no code and gets no handler. "HDMI" has an
    // action of its own, apart from the one for HDMI1, although both names stand for code 0x11.
    QTest::newRow("HDMI, DisplayPort, HDMI3, both Thunderbolt")
        << OtherModel
        << QList<int>{VxShortcutAction::Input_SwitchtoDisplayport, VxShortcutAction::Input_SwitchtoHDMI,
                      VxShortcutAction::Input_SwitchtoHDMI3, VxShortcutAction::Input_SwitchtoThunderbolt3,
                      VxShortcutAction::Input_SwitchtoThunderbolt4};
}

void TestInputSource::shortcutActionsFollowTheList()
{
    QFETCH(QString, model);
    QFETCH(QList<int>, actions);
    prepare(model);
    m_fixture->start();
    QList<int> handled;
    for (int name = 0; name < VxShortcutAction::ActionNameCount; ++name) {
        // An action may be absent for a number, so the pointer is checked first. The handler is
        // what tells an action in use from one that merely exists.
        VxShortcutAction *action = m_fixture->model()->shortcutAction(name);
        if (action && action->handler())
            handled.append(name);
    }
    QCOMPARE(handled, actions);
}

void TestInputSource::autoRepeatedKeySwitchesNothing()
{
    startClean();
    const VxShortcutAction::Handler handler =
        m_fixture->model()->shortcutAction(VxShortcutAction::Input_SwitchtoHDMI1)->handler();
    QKeyEvent repeated(QEvent::KeyPress, Qt::Key_2, Qt::ControlModifier | Qt::ShiftModifier, QString(), true);
    QKeyEvent pressed(QEvent::KeyPress, Qt::Key_2, Qt::ControlModifier | Qt::ShiftModifier, QString(), false);

    // The handler answers false for an auto-repeated press and leaves the input alone, so a key
    // held down does not switch again and again. The same key without the repeat flag is then
    // accepted.
    QVERIFY(!handler(&repeated));
    m_fixture->settle();
    QVERIFY(m_fixture->writesTo(VcpInput).isEmpty());

    QVERIFY(handler(&pressed));
    m_fixture->settle();
    QCOMPARE(m_fixture->writesTo(VcpInput), QList<int>{Hdmi1});
}

void TestInputSource::boundKeySwitchesTheInput()
{
    XEnvironment::setOverride(QStringLiteral("using.shortcuts"), true);
    prepare();
    m_fixture->addModule<VxShortcuts>();
    // As the package shows it: the input switches belong to a monitor with the input tile.
    m_fixture->setBeforeStartup(
        [](VxMonitorModel *model) { model->setWidgetNames({QStringLiteral("VxInputSourceWidget.qml")}); });
    m_fixture->start();
    // The model is made current before the shortcuts are activated, and the queue is settled after
    // each step, so the key press below meets shortcuts that are fully in place.
    m_fixture->model()->setCurrentModel(true);
    m_fixture->settle();
    m_fixture->module<VxShortcuts>()->setActive(true);
    m_fixture->settle();
    m_fixture->clearTranscript();
    VxDataCollection::clearRecordedEvents();

    // The first package binds HDMI1 to Ctrl+Shift+2 (Cmd on macOS, which the host reads as Meta).
    VxPlatformNotifications::instance()->pressKey(QKeyCombination(Qt::MetaModifier | Qt::ShiftModifier, Qt::Key_2),
                                                  false);
    m_fixture->settle();

    QCOMPARE(m_fixture->writesTo(VcpInput), QList<int>{Hdmi1});
    QCOMPARE(module()->currentMainInputSource(), QStringLiteral("HDMI1"));
    // One key press leaves two records: the use of the shortcut, and the input change it caused,
    // which carries source 0 just like a choice made by the user.
    QCOMPARE(shortcutEvents(), QStringList{QStringLiteral("use_hotkey [input_hdmi1]")});
    QCOMPARE(inputEvents(), QStringList{QStringLiteral("HDMI1/0")});
}

VISTREL_TEST_MAIN(TestInputSource)
#include "tst_inputsource.moc"
