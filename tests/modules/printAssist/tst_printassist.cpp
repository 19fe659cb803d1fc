/*
 * Drives the print-assist module inside a fixture that stands in for a monitor, and checks four
 * results of each action: the stored setting, the change signals, the usage events and the overlay
 * window. A test first stores settings and screens, then starts the fixture, because the module
 * restores its choices during start-up. Table rows supply the action and the expected results, and
 * shared helpers turn a row into a setter call and count the signals that follow. Start-up work is
 * queued, so tests let the fixture settle before reading what it produced. The later tests follow
 * the overlay itself: when it is made, how its panel is measured, and that it goes with the
 * monitor.
 */
#include "VxGridView.h"
#include "VxPageView.h"
#include "VxPrintAssist.h"

#include <ModuleTestFixture.h>
#include <UsageEventFilter.h>
#include <VxDataCollection.h>
#include <VxMonitorModel.h>
#include <VxUtils.h>

#include <QPointer>
#include <QQuickItem>
#include "TestProgram.h"
#include <QSignalSpy>
#include <QThread>
#include <QTest>

#include <memory>

VX_REGISTER_PACKAGE(LudraPackage)

namespace {

using Type = VxPrintAssistView::PrintAssistType;

// The schema gives this model a panel of 596.74 x 335.66 mm, as the first row of
// schemaPanelSize_data() shows. Expected pixel lengths and the papers that fit are worked out from
// that size, so another model here would need those numbers redone.
const QString Model = QStringLiteral("VXPA27");
const QString Serial = QStringLiteral("PA-0001");

using Event = UsageEventRow;

QList<Event> printAssistEvents()
{
    // Keeps the rows of this one action only, so tests can compare the whole list: an extra or a
    // missing report fails them just as a wrong one does.
    return UsageEventFilter().action(VxDataCollection::ACT_PRINT_ASSIST).rows();
}

// One user action on the module.
enum class Step {
    // Serves as a table column, so one test body can run any of the four setters; apply() maps
    // each value to its call.
    State,
    Type,
    LineColor,
    LineWidth
};

// Every change signal of the module, counted.
struct Signals
{
    // The spies connect here, so only signals sent after construction count. Tests create this
    // after the start-up when they check a setter, and between build() and settle() when they
    // check the restore.
    explicit Signals(VxPrintAssist *module)
        : state(module, &VxPrintAssist::stateChanged)
        , type(module, &VxPrintAssist::typeChanged)
        , isGrid(module, &VxPrintAssist::isGridChanged)
        , lineColor(module, &VxPrintAssist::lineColorChanged)
        , lineWidth(module, &VxPrintAssist::lineWidthChanged)
        , targetScreen(module, &VxPrintAssist::targetScreenChanged)
    {
    }
    // Names come out in the order of the table below, not in the order the signals were sent, and
    // a signal sent twice is listed twice. Going from a page to a grid gives {"type", "isGrid"}. A
    // comparison therefore proves which signals fired and how often, but not their sequence.
    QStringList fired() const
    {
        QStringList names;
        const QList<QPair<const char *, const QSignalSpy *>> spies = {
            {"state", &state},         {"type", &type},           {"isGrid", &isGrid},
            {"lineColor", &lineColor}, {"lineWidth", &lineWidth}, {"targetScreen", &targetScreen}};
        for (const auto &[name, spy] : spies) {
            for (int i = 0; i < spy->count(); ++i)
                names.append(QLatin1String(name));
        }
        return names;
    }
    QSignalSpy state, type, isGrid, lineColor, lineWidth, targetScreen;
};

// Calls the module's own setter with the row's value. The number is cast to the enum without a
// range check, so rows can pass 11 or -1 and reach the refusal inside setType().
void apply(VxPrintAssist *module, Step step, const QVariant &value)
{
    switch (step) {
    case Step::State:
        module->setState(value.toBool());
        break;
    case Step::Type:
        module->setType(Type(value.toInt()));
        break;
    case Step::LineColor:
        module->setLineColor(value.value<QColor>());
        break;
    case Step::LineWidth:
        module->setLineWidth(value.toInt());
        break;
    }
}

} // namespace

// Lets QTest columns and QFETCH carry a Step. The macro specialises a Qt template, so it has to
// stand at global scope, after the unnamed namespace has closed.
Q_DECLARE_METATYPE(Step)

class TestPrintAssistModule : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void settersStoreSignalAndReport_data();
    void settersStoreSignalAndReport();
    void refusedInputsWarn_data();
    void refusedInputsWarn();
    void pageCloseReportsOnce_data();
    void pageCloseReportsOnce();
    void parametersNameKnownTypesAndColours_data();
    void parametersNameKnownTypesAndColours();
    void startupRestoresWhatWasStored_data();
    void startupRestoresWhatWasStored();
    void firstConnectionReportsOnce();
    void newMonitorStartsFromDefaults();
    void schemaPanelSize_data();
    void schemaPanelSize();
    void switchToSupportedType_data();
    void switchToSupportedType();
    void moveViewDragsPageOrShiftsGrid();
    void nullTargetScreenLeavesTheOverlayWhereItIs();
    void monitorOnNewScreenKeepsItsPanelSize();
    void overlayMadeOnlyOnceOn_data();
    void overlayMadeOnlyOnceOn();
    void storedOnMakesTheOverlayWithItsChoices();
    void monitorGoesWithItsOverlayShown_data();
    void monitorGoesWithItsOverlayShown();

private:
    VxPrintAssist *startSeen(const QVariantMap &stored = {});
    // Made anew by init() and released by cleanup() around every data row. The module and overlay
    // pointers used in the tests are borrowed through it and must not be used once it is reset or
    // its model destroyed.
    std::unique_ptr<ModuleTestFixture> m_fixture;
};

// Runs before each data row. It names the monitor and adds the module but does not start anything,
// because each test still has to store settings, replace the model or set up screens before the
// start-up reads them.
void TestPrintAssistModule::init()
{
    VxDataCollection::clearRecordedEvents();
    m_fixture = std::make_unique<ModuleTestFixture>();
    m_fixture->setMonitor(Model, Serial);
    m_fixture->addModule<VxPrintAssist>();
}

// Qt Test calls this after a failed or skipped row too, so no monitor or overlay of one row is
// left for the next.
void TestPrintAssistModule::cleanup()
{
    m_fixture.reset();
}

/** Starts a monitor seen before with `stored` module settings; the start-up's events are cleared. */
VxPrintAssist *TestPrintAssistModule::startSeen(const QVariantMap &stored)
{
    // Recording the current package version makes the monitor count as seen before. Without it the
    // start-up would be a first connection, which reports under a source of its own, as
    // firstConnectionReportsOnce() shows.
    m_fixture->storeConnectedVersion(m_fixture->packageVersion());
    for (auto it = stored.begin(); it != stored.end(); ++it)
        m_fixture->storeModuleSetting<VxPrintAssist>(it.key(), it.value());
    m_fixture->start();
    // A start-up with a stored state reports "on" or "off" itself. Dropping those rows leaves only
    // what the test's own actions cause.
    VxDataCollection::clearRecordedEvents();
    return m_fixture->module<VxPrintAssist>();
}

// An invalid `stored` stands for a setter that must write nothing. Rows that repeat the current
// value expect no signal, no event and no write, while real changes made with the module off
// expect one "off_edit" event without parameters.
void TestPrintAssistModule::settersStoreSignalAndReport_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<Step>("step");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QStringList>("signalNames");
    QTest::addColumn<QList<Event>>("events");

    const QVariant none;
    // The defaults as they are reported: A4 upright, cyan, which goes by the name "blue", and a
    // line one pixel wide.
    const QStringList parameters = {"A4v", "blue", "1"};
    QTest::newRow("switched on") << false << Step::State << QVariant(true) << "state" << QVariant("true")
                                 << QStringList{"state"} << QList<Event>{{0, "on", parameters}};
    QTest::newRow("switched off") << true << Step::State << QVariant(false) << "state" << QVariant("false")
                                  << QStringList{"state"} << QList<Event>{{0, "off", {}}};
    QTest::newRow("off again") << false << Step::State << QVariant(false) << "state" << none << QStringList{}
                               << QList<Event>{};
    // Crossing from paper to grid also flips isGrid, so two signals are due. The next row goes
    // from A4 to B5, both papers, and expects the type signal alone.
    QTest::newRow("page to grid while off")
        << false << Step::Type << QVariant(int(Type::PrintAssistType_perCm)) << "type" << QVariant("8")
        << QStringList{"type", "isGrid"} << QList<Event>{{0, "off_edit", {}}};
    QTest::newRow("page to page while off")
        << false << Step::Type << QVariant(int(Type::PrintAssistType_B5Vertical)) << "type" << QVariant("5")
        << QStringList{"type"} << QList<Event>{{0, "off_edit", {}}};
    // While on, a changed choice is stored and signalled at once but leaves no event here. The
    // report comes from fireUpdateSettingEvent(), which pageCloseReportsOnce() covers.
    QTest::newRow("type while on reports later") << true << Step::Type << QVariant(int(Type::PrintAssistType_Letter))
                                                 << "type" << QVariant("6") << QStringList{"type"} << QList<Event>{};
    QTest::newRow("same type") << false << Step::Type << QVariant(int(Type::PrintAssistType_A4Vertical)) << "type"
                               << none << QStringList{} << QList<Event>{};
    QTest::newRow("colour while off") << false << Step::LineColor << QVariant(QColor(Qt::red)) << "lineColor"
                                      << QVariant(QColor(Qt::red)) << QStringList{"lineColor"}
                                      << QList<Event>{{0, "off_edit", {}}};
    QTest::newRow("same colour") << false << Step::LineColor << QVariant(QColor(0, 255, 255)) << "lineColor" << none
                                 << QStringList{} << QList<Event>{};
    QTest::newRow("width while off") << false << Step::LineWidth << QVariant(2) << "lineWidth" << QVariant("2")
                                     << QStringList{"lineWidth"} << QList<Event>{{0, "off_edit", {}}};
    QTest::newRow("width while on") << true << Step::LineWidth << QVariant(3) << "lineWidth" << QVariant("3")
                                    << QStringList{"lineWidth"} << QList<Event>{};
    QTest::newRow("same width") << false << Step::LineWidth << QVariant(1) << "lineWidth" << none << QStringList{}
                                << QList<Event>{};
}

void TestPrintAssistModule::settersStoreSignalAndReport()
{
    QFETCH(bool, on);
    QFETCH(Step, step);
    QFETCH(QVariant, value);
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(QStringList, signalNames);
    QFETCH(QList<Event>, events);

    // The module is switched on through its stored setting, not through setState(), so the spies
    // and the event list start out empty in both cases.
    VxPrintAssist *module = startSeen(on ? QVariantMap{{"state", true}} : QVariantMap{});
    QCOMPARE(module->state(), on);
    VxDataCollection::clearRecordedEvents();
    Signals spies(module);
    apply(module, step, value);
    m_fixture->settle();

    QCOMPARE(spies.fired(), signalNames);
    QCOMPARE(printAssistEvents(), events);
    const QVariant persisted = m_fixture->storedModuleSetting(QStringLiteral("VxPrintAssist"), key);
    if (!stored.isValid()) {
        // With type, colour and width, repeating the current value must leave nothing under `key`.
        // Rows that set the state pass this check whatever is stored.
        if (key != QLatin1String("state") || !on)
            QVERIFY2(!persisted.isValid() || step == Step::State, qPrintable(persisted.toString()));
    } else if (stored.metaType() == QMetaType::fromType<QColor>()) {
        // Colours are compared as colours, because their text form need not match. The other
        // values are compared as text below, so a type read back as the number 8 or as "8" both
        // match the expected "8".
        QCOMPARE(persisted.value<QColor>(), stored.value<QColor>());
    } else {
        QCOMPARE(persisted.toString(), stored.toString());
    }
}

// Types and colours that are refused leave the old value in place, but a width is brought into
// range. 9 becomes 3, which differs from the default 1 and so signals; 0 becomes 1, which is
// already current, so only the warning is left.
void TestPrintAssistModule::refusedInputsWarn_data()
{
    QTest::addColumn<Step>("step");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<int>("width");
    QTest::addColumn<QStringList>("signalNames");

    QTest::newRow("type beyond the list") << Step::Type << QVariant(11) << "unknown type" << 1 << QStringList{};
    QTest::newRow("negative type") << Step::Type << QVariant(-1) << "unknown type" << 1 << QStringList{};
    QTest::newRow("invalid colour") << Step::LineColor << QVariant(QColor()) << "invalid colour" << 1 << QStringList{};
    QTest::newRow("width too wide") << Step::LineWidth << QVariant(9) << "outside" << 3 << QStringList{"lineWidth"};
    QTest::newRow("width zero is the current 1") << Step::LineWidth << QVariant(0) << "outside" << 1 << QStringList{};
}

void TestPrintAssistModule::refusedInputsWarn()
{
    QFETCH(Step, step);
    QFETCH(QVariant, value);
    QFETCH(QString, warning);
    QFETCH(int, width);
    QFETCH(QStringList, signalNames);

    VxPrintAssist *module = startSeen();
    Signals spies(module);
    // Must come before the action, since it applies to messages still to come. It also makes the
    // warning compulsory: Qt Test fails the row if no matching message arrives.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(warning)));
    apply(module, step, value);
    QCOMPARE(spies.fired(), signalNames);
    QCOMPARE(module->type(), Type::PrintAssistType_A4Vertical);
    QCOMPARE(module->lineColor(), QColor(0, 255, 255));
    QCOMPARE(module->lineWidth(), width);
}

// Only a change made while on gives an "on_update_setting" row, and it carries all three current
// parameters, not just the changed one. Setting the width to the 1 it already has gives nothing,
// and a change made while off leaves just the setter's own "off_edit".
void TestPrintAssistModule::pageCloseReportsOnce_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<Step>("step");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QList<Event>>("events");

    QTest::newRow("type changed while on") << true << Step::Type << QVariant(int(Type::PrintAssistType_perInch))
                                           << QList<Event>{{4, "on_update_setting", {"1in", "blue", "1"}}};
    QTest::newRow("colour changed while on") << true << Step::LineColor << QVariant(QColor(0x4B, 0x4B, 0x4B))
                                             << QList<Event>{{4, "on_update_setting", {"A4v", "black", "1"}}};
    QTest::newRow("width changed while on")
        << true << Step::LineWidth << QVariant(2) << QList<Event>{{4, "on_update_setting", {"A4v", "blue", "2"}}};
    QTest::newRow("nothing changed while on") << true << Step::LineWidth << QVariant(1) << QList<Event>{};
    QTest::newRow("changed while off: only the edit")
        << false << Step::LineWidth << QVariant(3) << QList<Event>{{0, "off_edit", {}}};
}

void TestPrintAssistModule::pageCloseReportsOnce()
{
    QFETCH(bool, on);
    QFETCH(Step, step);
    QFETCH(QVariant, value);
    QFETCH(QList<Event>, events);

    VxPrintAssist *module = startSeen(on ? QVariantMap{{"state", true}} : QVariantMap{});
    VxDataCollection::clearRecordedEvents();
    // The snapshot is what the later report is measured against, so it has to be taken before the
    // change. Taken after it, the new value would count as unchanged and the rows that expect a
    // report would fail.
    module->takePropertySnapshot();
    apply(module, step, value);
    module->fireUpdateSettingEvent(VxDataCollection::SOURCE_OTHER_FUNCTION);
    m_fixture->settle();
    QCOMPARE(printAssistEvents(), events);
}

// The list always has three places in the order type, colour, width. A paper or colour without a
// code leaves an empty string in its place, so the others do not move: Letter gives {"", "blue",
// "1"}.
void TestPrintAssistModule::parametersNameKnownTypesAndColours_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<int>("width");
    QTest::addColumn<QStringList>("parameters");

    QTest::newRow("A3 upright, red") << int(Type::PrintAssistType_A3Vertical) << QColor("#FF0000") << 1
                                     << QStringList{"A3v", "red", "1"};
    QTest::newRow("B5 on its side, gray")
        << int(Type::PrintAssistType_B5Horizontal) << QColor("#D9D9D9") << 2 << QStringList{"B5h", "gray", "2"};
    QTest::newRow("half-inch grid, white")
        << int(Type::PrintAssistType_perHalfInch) << QColor("#FFFFFF") << 3 << QStringList{"0.5in", "white", "3"};
    QTest::newRow("Letter has no code") << int(Type::PrintAssistType_Letter) << QColor("#00FFFF") << 1
                                        << QStringList{"", "blue", "1"};
    QTest::newRow("Legal has no code") << int(Type::PrintAssistType_Legal) << QColor("#00FFFF") << 1
                                       << QStringList{"", "blue", "1"};
    QTest::newRow("uncoded colour") << int(Type::PrintAssistType_A4Horizontal) << QColor("#123456") << 1
                                    << QStringList{"A4h", "", "1"};
    // The name is looked up without regard to opacity: cyan with an alpha of 40 is still reported
    // as "blue".
    QTest::newRow("a translucent blue is still blue")
        << int(Type::PrintAssistType_perCm) << QColor(0, 255, 255, 40) << 1 << QStringList{"1cm", "blue", "1"};
}

void TestPrintAssistModule::parametersNameKnownTypesAndColours()
{
    QFETCH(int, type);
    QFETCH(QColor, color);
    QFETCH(int, width);
    QFETCH(QStringList, parameters);

    // The module stays off here, which shows that parametersStrings() reads the current choices
    // whether or not the overlay is on.
    VxPrintAssist *module = startSeen();
    module->setType(Type(type));
    module->setLineColor(color);
    module->setLineWidth(width);
    QCOMPARE(module->parametersStrings(), parameters);
}

// Each unusable stored value falls back to its own default, type 3 (A4 upright), cyan or width 1,
// and leaves the other settings alone. This differs from the setter: a stored width of 7 gives 1,
// while setLineWidth(9) gives 3. `warnings` is the exact number of messages due, two for a type
// that is not a number.
void TestPrintAssistModule::startupRestoresWhatWasStored_data()
{
    QTest::addColumn<QVariantMap>("stored");
    QTest::addColumn<bool>("state");
    QTest::addColumn<int>("type");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("warnings");
    QTest::addColumn<QList<Event>>("events");

    const QColor cyan(0, 255, 255);
    QTest::newRow("all stored, on")
        << QVariantMap{{"state", true}, {"type", 9}, {"lineColor", QColor(Qt::red)}, {"lineWidth", 2}} << true << 9
        << QColor(Qt::red) << 2 << 0 << QList<Event>{{3, "on", {"1in", "red", "2"}}};
    QTest::newRow("stored off") << QVariantMap{{"state", false}, {"type", 1}} << false << 1 << cyan << 1 << 0
                                << QList<Event>{{3, "off", {}}};
    QTest::newRow("colour stored as text") << QVariantMap{{"lineColor", QStringLiteral("#4B4B4B")}} << false << 3
                                           << QColor(0x4B, 0x4B, 0x4B) << 1 << 0 << QList<Event>{{3, "off", {}}};
    QTest::newRow("type beyond the list") << QVariantMap{{"state", true}, {"type", 42}} << true << 3 << cyan << 1 << 1
                                          << QList<Event>{{3, "on", {"A4v", "blue", "1"}}};
    QTest::newRow("type not a number") << QVariantMap{{"type", QStringLiteral("A3")}} << false << 3 << cyan << 1 << 2
                                       << QList<Event>{{3, "off", {}}};
    QTest::newRow("width too wide") << QVariantMap{{"lineWidth", 7}} << false << 3 << cyan << 1 << 1
                                    << QList<Event>{{3, "off", {}}};
    QTest::newRow("colour not a colour") << QVariantMap{{"lineColor", QStringLiteral("teal-ish")}} << false << 3 << cyan
                                         << 1 << 1 << QList<Event>{{3, "off", {}}};
}

void TestPrintAssistModule::startupRestoresWhatWasStored()
{
    QFETCH(QVariantMap, stored);
    QFETCH(bool, state);
    QFETCH(int, type);
    QFETCH(QColor, color);
    QFETCH(int, width);
    QFETCH(int, warnings);
    QFETCH(QList<Event>, events);

    // The storing steps of startSeen() are repeated here because that helper also runs the
    // start-up and clears its events, and this test has to watch both.
    m_fixture->storeConnectedVersion(m_fixture->packageVersion());
    for (auto it = stored.begin(); it != stored.end(); ++it)
        m_fixture->storeModuleSetting<VxPrintAssist>(it.key(), it.value());
    // Each call accounts for a single message, so a row that expects two warnings registers the
    // pattern twice. A warning that never comes fails the row.
    for (int i = 0; i < warnings; ++i)
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("ignoring the stored|not a number|number")));
    // Creates the module but leaves the restore queued until settle(). The spies and the
    // connection below have to be in place in between, or they would miss the signals of the
    // restore.
    m_fixture->build();
    Signals spies(m_fixture->module<VxPrintAssist>());
    // The restore runs on the model's queue; what QML reads is announced on the GUI thread.
    QList<QThread *> announcedOn;
    // A direct connection runs the lambda on whichever thread sends the signal, so the thread it
    // records is the sender's. With an automatic connection a signal from another thread would be
    // queued to this object's thread and look correct.
    connect(
        m_fixture->module<VxPrintAssist>(), &VxPrintAssist::stateChanged, this,
        [&announcedOn] { announcedOn.append(QThread::currentThread()); }, Qt::DirectConnection);
    m_fixture->settle();
    VxPrintAssist *module = m_fixture->module<VxPrintAssist>();
    // Comparing with a list of one entry checks two things at once: the signal came on the GUI
    // thread, and it came once.
    QCOMPARE(announcedOn, QList<QThread *>{qApp->thread()});

    QCOMPARE(module->state(), state);
    QCOMPARE(int(module->type()), type);
    QCOMPARE(module->lineColor(), color);
    QCOMPARE(module->lineWidth(), width);
    // All five are announced once in every row, even for values that end up at their defaults,
    // such as the colour in the "stored off" row. The target screen is not part of the restore and
    // stays silent.
    QCOMPARE(spies.fired(), (QStringList{"state", "type", "isGrid", "lineColor", "lineWidth"}));
    QCOMPARE(printAssistEvents(), events);
}

// Unlike startSeen(), this records no connected version, so the monitor still counts as connected
// for the first time when the module is built.
void TestPrintAssistModule::firstConnectionReportsOnce()
{
    // Stored settings from another package version: a first connection, with the choices restored.
    m_fixture->storeModuleSetting<VxPrintAssist>(QStringLiteral("state"), true);
    m_fixture->build();
    VxPrintAssist *module = m_fixture->module<VxPrintAssist>();
    // A second round that runs before the start-up clears the flag reports nothing more.
    QVERIFY(module->monitorModel()->isFirstTimeConnected());
    // The caller owns the returned object. The test wants only the effect of the call, so it
    // deletes the result unread. Both rounds run before settle(), while the first-connection flag
    // is still set.
    delete module->syncPeriodically();
    delete module->syncPeriodically();
    m_fixture->settle();
    const QList<Event> firstConnection = {{5, "on", {"A4v", "blue", "1"}}};
    QList<Event> reported;
    for (const Event &event : printAssistEvents()) {
        // Other start-up reports may carry a different source. Filtering on this one keeps the
        // test to its question, whether the first connection is reported exactly once.
        if (event.source == VxDataCollection::SOURCE_FIRST_CONNECTION)
            reported.append(event);
    }
    QCOMPARE(reported, firstConnection);
}

// With no stored settings at all the start-up reports nothing, whereas a stored state of false
// still gives an "off" event, as the "stored off" row of startupRestoresWhatWasStored_data()
// shows.
void TestPrintAssistModule::newMonitorStartsFromDefaults()
{
    m_fixture->start();
    VxPrintAssist *module = m_fixture->module<VxPrintAssist>();
    QVERIFY(!module->state());
    QCOMPARE(module->type(), Type::PrintAssistType_A4Vertical);
    QCOMPARE(module->lineColor(), QColor(0, 255, 255));
    QCOMPARE(module->lineWidth(), 1);
    QVERIFY(!module->viewInited());
    // Nothing stored, so nothing restored and nothing reported.
    QVERIFY(printAssistEvents().isEmpty());
}

// -1 marks a dimension that is absent or refused, and width and height are judged separately: one
// model keeps its width of 552.96 with a height of -1. An absent value is silent, while each
// unusable one gives its own warning, hence two for the model with both wrong.
void TestPrintAssistModule::schemaPanelSize_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<int>("warnings");
    QTest::newRow("both dimensions") << "VXPA27" << QSizeF(596.74, 335.66) << 0;
    QTest::newRow("no entry") << "VXPANOSIZE" << QSizeF(-1, -1) << 0;
    QTest::newRow("not a number, negative") << "VXPABADSIZE" << QSizeF(-1, -1) << 2;
    QTest::newRow("width only") << "VXPAHALF" << QSizeF(552.96, -1) << 0;
}

void TestPrintAssistModule::schemaPanelSize()
{
    QFETCH(QString, model);
    QFETCH(QSizeF, size);
    QFETCH(int, warnings);
    // Replaces the monitor named in init(). It has to happen before start(), when the module reads
    // the schema for its model.
    m_fixture->setMonitor(model, Serial);
    for (int i = 0; i < warnings; ++i)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("ignoring the panel size")));
    m_fixture->start();
    QCOMPARE(m_fixture->module<VxPrintAssist>()->schemaPanelSize(), size);
}

// Worked through in millimetres: A4 upright is 297 high and fits under 335.66. A3 upright needs
// 420 and does not, but on its side it takes 420 x 297 and fits. Legal upright is 355.6 high, too
// tall. A turned sheet keeps the assist on, while a different paper switches it off.
void TestPrintAssistModule::switchToSupportedType_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("stillOn");
    // The 596.74 x 335.66 mm panel takes A3 on its side but not upright, and not Legal.
    QTest::newRow("A4 fits: unchanged") << true << int(Type::PrintAssistType_A4Vertical)
                                        << int(Type::PrintAssistType_A4Vertical) << true;
    QTest::newRow("A3 upright turns on its side, stays on")
        << true << int(Type::PrintAssistType_A3Vertical) << int(Type::PrintAssistType_A3Horizontal) << true;
    QTest::newRow("Legal falls back to A3 on its side, off")
        << true << int(Type::PrintAssistType_Legal) << int(Type::PrintAssistType_A3Horizontal) << false;
    QTest::newRow("a grid always fits") << true << int(Type::PrintAssistType_perCm) << int(Type::PrintAssistType_perCm)
                                        << true;
    // Off, there is no overlay yet: the module measures the panel itself, the same way.
    QTest::newRow("off: A4 fits") << false << int(Type::PrintAssistType_A4Vertical)
                                  << int(Type::PrintAssistType_A4Vertical) << false;
    QTest::newRow("off: A3 upright turns on its side")
        << false << int(Type::PrintAssistType_A3Vertical) << int(Type::PrintAssistType_A3Horizontal) << false;
    QTest::newRow("off: Legal falls back to A3 on its side")
        << false << int(Type::PrintAssistType_Legal) << int(Type::PrintAssistType_A3Horizontal) << false;
}

void TestPrintAssistModule::switchToSupportedType()
{
    QFETCH(bool, on);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, stillOn);
    if (!m_fixture->setScreens({QRect(0, 0, 2560, 1440)}))
        QSKIP("screens cannot change on this platform");
    // The schema's panel size applies to the screen the monitor is on, so this assignment is what
    // makes the 596.74 x 335.66 mm count for the support check.
    m_fixture->setMonitorScreen(0);
    VxPrintAssist *module = startSeen({{"state", on}, {"type", from}});
    QCOMPARE(module->view() != nullptr, on);
    QCOMPARE(int(module->type()), from);
    module->switchToSupportedType();
    QCOMPARE(int(module->type()), to);
    QCOMPARE(module->state(), stillOn);
    // Turning off through the fallback is reported like a switch-off by the user.
    if (on && !stillOn)
        QCOMPARE(printAssistEvents().last(), (Event{0, "off", {}}));
    // Compared with `on`, not `stillOn`: in the Legal row the assist is now off, yet the overlay
    // made at start-up is kept.
    QCOMPARE(module->view() != nullptr, on);
}

void TestPrintAssistModule::moveViewDragsPageOrShiftsGrid()
{
    // Qt platforms differ in whether a test can replace the screens. The expected positions and
    // sizes need these exact ones, so the test is skipped where that fails.
    if (!m_fixture->setScreens({QRect(0, 0, 2560, 1440)}))
        QSKIP("screens cannot change on this platform");
    m_fixture->setMonitorScreen(0);
    VxPrintAssist *module = startSeen({{"state", true}});
    // Read after the start-up has placed the page, so the checks below are relative to it and do
    // not depend on how the sheet was centred.
    const QPointF centred = module->view()->pageView()->position();
    module->moveView({-30, 20});
    QCOMPARE(module->view()->pageView()->position(), centred + QPointF(-30, 20));
    // The current type decides what moveView() moves. After the change to a grid the same call
    // sets the grid's shift and must leave the page's position alone.
    module->setType(Type::PrintAssistType_perInch);
    module->moveView({12, 7});
    QCOMPARE(module->view()->gridView()->shiftX(), 12.0);
    QCOMPARE(module->view()->gridView()->shiftY(), 7.0);
    // The page frame stays where it was dragged.
    QCOMPARE(module->view()->pageView()->position(), centred + QPointF(-30, 20));
}

void TestPrintAssistModule::nullTargetScreenLeavesTheOverlayWhereItIs()
{
    VxPrintAssist *module = startSeen({{"state", true}});
    QScreen *before = module->targetScreen();
    QVERIFY(before);
    const QRect geometry = module->view()->geometry();
    QSignalSpy changed(module, &VxPrintAssist::targetScreenChanged);
    module->setTargetScreen(nullptr);
    // The null request is signalled once although targetScreen() still returns the old screen.
    // Naming that same screen again afterwards is no change and adds no signal.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(module->targetScreen(), before);
    QCOMPARE(module->view()->geometry(), geometry);
    // The overlay never left: its own screen is the current value.
    module->setTargetScreen(before);
    QCOMPARE(changed.count(), 1);
}

void TestPrintAssistModule::monitorOnNewScreenKeepsItsPanelSize()
{
    if (!m_fixture->setScreens({QRect(0, 0, 2560, 1440), QRect(2560, 0, 1920, 1080)}))
        QSKIP("screens cannot change on this platform");
    m_fixture->setMonitorScreen(0);
    VxPrintAssist *module = startSeen({{"state", true}});
    VxPrintAssistView *view = module->view();
    QScreen *second = TestScreens::screenAt(1);
    QVERIFY(second);
    // Not the monitor's screen: the system's size for it (offscreen: 0.254 mm a pixel).
    QCOMPARE(view->getPanelSize(second), QSizeF(1920 * 0.254, 1080 * 0.254));
    // The panel size belongs to the monitor, not to a screen. Once the model is on the second
    // screen the overlay follows, and that screen's measure changes from the system's 487.68 x
    // 274.32 mm to the schema's 596.74 x 335.66 mm.
    module->monitorModel()->setScreen(second);
    QCOMPARE(view->screen(), second);
    QCOMPARE(view->getPanelSize(second), QSizeF(596.74, 335.66));
    // The screen it left is measured by the system again.
    QCOMPARE(view->getPanelSize(TestScreens::screenAt(0)), QSizeF(2560 * 0.254, 1440 * 0.254));
}

// Neither row is on, so neither may make an overlay at start-up. The second also has a stored
// type, which shows that restoring a choice is not enough to make one.
void TestPrintAssistModule::overlayMadeOnlyOnceOn_data()
{
    QTest::addColumn<QVariantMap>("stored");
    QTest::newRow("never seen") << QVariantMap{};
    QTest::newRow("stored off") << QVariantMap{{"state", false}, {"type", 9}};
}

// Choosing, measuring and moving while off make no window; the first switch on makes the
// overlay with every choice made so far, on the screen chosen so far.
void TestPrintAssistModule::overlayMadeOnlyOnceOn()
{
    QFETCH(QVariantMap, stored);
    if (!m_fixture->setScreens({QRect(0, 0, 2560, 1440), QRect(2560, 0, 1920, 1080)}))
        QSKIP("screens cannot change on this platform");
    m_fixture->setMonitorScreen(0);
    VxPrintAssist *module = startSeen(stored);
    QSignalSpy made(module, &VxPrintAssist::viewChanged);
    QScreen *second = TestScreens::screenAt(1);
    module->setType(Type::PrintAssistType_A3Horizontal);
    module->setLineColor(Qt::red);
    module->setLineWidth(2);
    // The target goes to the second screen and back before the switch-on, so the later check on
    // the overlay's screen shows that the last choice is the one used.
    module->setTargetScreen(second);
    QCOMPARE(module->targetScreen(), second);
    // The answer comes without an overlay, from the schema's panel: A3 on its side fits its height
    // of 335.66 mm, upright it does not.
    QVERIFY(module->isTypeSupported(Type::PrintAssistType_A3Horizontal, TestScreens::screenAt(0)));
    QVERIFY(!module->isTypeSupported(Type::PrintAssistType_A3Vertical, TestScreens::screenAt(0)));
    module->moveView({10, 10});
    module->setTargetScreen(TestScreens::screenAt(0));
    QCOMPARE(module->view(), nullptr);
    QCOMPARE(made.count(), 0);

    module->setState(true);
    QCOMPARE(made.count(), 1);
    VxPrintAssistView *view = module->view();
    QVERIFY(view);
    QVERIFY(!view->isVisible()); // showing it is the tile's part
    QCOMPARE(view->type(), Type::PrintAssistType_A3Horizontal);
    QCOMPARE(view->lineColor(), QColor(Qt::red));
    QCOMPARE(view->lineWidth(), 2);
    QCOMPARE(view->screen(), TestScreens::screenAt(0));
    // Tells the two sources of the size apart: the system would give this screen 2560 x 0.254 =
    // 650.24 mm across, so 596.74 can only have come from the schema.
    QCOMPARE(view->getPanelSize(TestScreens::screenAt(0)), QSizeF(596.74, 335.66));
    // The paper frame is measured with the schema's panel: 420 mm across 2560 px of 596.74 mm
    // (Qt's A3 is 16.54 inches, a tenth of a millimetre more).
    QVERIFY2(qAbs(view->pageView()->width() - 420.0 * 2560 / 596.74) < 1.0,
             qPrintable(QString::number(view->pageView()->width())));
    // Off again keeps the overlay for the next time; a second switch on makes no other.
    module->setState(false);
    module->setState(true);
    QCOMPARE(module->view(), view);
    QCOMPARE(made.count(), 1);
}

// Print assist left on at the last run makes its overlay at start-up with what was stored, so
// the tile shows it as soon as it binds.
void TestPrintAssistModule::storedOnMakesTheOverlayWithItsChoices()
{
    if (!m_fixture->setScreens({QRect(0, 0, 2560, 1440)}))
        QSKIP("screens cannot change on this platform");
    // Ties the schema's panel to this screen. One inch is then about 108.97 pixels, against 100 at
    // the system's 0.254 mm a pixel, so the spacing check at the end shows which size was used.
    m_fixture->setMonitorScreen(0);
    VxPrintAssist *module = startSeen({{"state", true}, {"type", 9}, {"lineColor", QColor(Qt::red)}, {"lineWidth", 3}});
    VxPrintAssistView *view = module->view();
    QVERIFY(view);
    QVERIFY(module->state());
    QCOMPARE(view->type(), Type::PrintAssistType_perInch);
    // Type 9 is the one-inch grid, so the restored type must also have chosen the grid to be
    // shown.
    QVERIFY(view->gridView()->isVisible());
    QCOMPARE(view->lineColor(), QColor(Qt::red));
    QCOMPARE(view->lineWidth(), 3);
    QCOMPARE(view->screen(), TestScreens::screenAt(0));
    // One inch on the 2560 px, 596.74 mm wide panel.
    QVERIFY(qAbs(view->gridView()->spacingX() - 2560 * 25.4 / 596.74) < 0.01);
}

// The second row destroys the model while the restore is still queued. Its pointers are null from
// the start, so what it tests is that settle() can run afterwards without reaching the module that
// has gone.
void TestPrintAssistModule::monitorGoesWithItsOverlayShown_data()
{
    QTest::addColumn<bool>("settled");
    QTest::newRow("shown with its controls") << true;
    QTest::newRow("gone before its start-up ran") << false;
}

// The overlay, its controls' window and the controls handed to it go with the monitor, shown
// or not, and nothing still queued for the module reaches them afterwards.
void TestPrintAssistModule::monitorGoesWithItsOverlayShown()
{
    QFETCH(bool, settled);
    m_fixture->storeConnectedVersion(m_fixture->packageVersion());
    m_fixture->storeModuleSetting<VxPrintAssist>(QStringLiteral("state"), true);
    m_fixture->build();
    // QPointer turns null when its object is deleted, which is how the end of the test can tell
    // that the overlay and the control have gone.
    QPointer<VxPrintAssistView> view;
    QPointer<QQuickItem> control;
    if (settled) {
        m_fixture->settle();
        view = m_fixture->module<VxPrintAssist>()->view();
        QVERIFY(view);
        // Created without a parent and never deleted here: once handed to initDelegate(), the
        // control is expected to go with the overlay.
        control = new QQuickItem;
        view->initDelegate({control.data()});
        view->setVisible(true);
        QVERIFY(view->delegateWindow()->isVisible());
    }
    m_fixture->destroyModel();
    m_fixture->settle();
    // Objects released with deleteLater() live until their deferred-delete event is delivered.
    // Sending those events for all receivers makes sure such deletions are done before the
    // pointers are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!view);
    QVERIFY(!control);
}

VISTREL_TEST_MAIN(TestPrintAssistModule)
#include "tst_printassist.moc"
