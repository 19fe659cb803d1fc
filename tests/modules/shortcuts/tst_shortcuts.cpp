/*
 * Plays the shortcuts module against a simulated monitor: keys go in through the platform
 * notifications, and the checks read the module's state, the application settings, the recorded
 * usage events and the writes to colour-mode register 0xDC. prepare() configures the fixture,
 * build() creates the model, and start() also makes it the current one, so whatever the module
 * must find while loading is stored before start(). Tests that judge a key press usually clear the
 * transcript and the recorded events right before it, because switching on and selecting a mode
 * leave traces of their own. Environment overrides and recorded events live outside the fixture,
 * so init() and cleanup() reset them around it.
 */
#include "VxShortcuts.h"

#include <ModuleTestFixture.h>
#include <ModuleTestModel.h>
#include <SimulatedMonitor.h>
#include <UsageEventFilter.h>
#include <VxDataCollection.h>
#include <VxPlatformNotifications.h>
#include <VxUtils.h>
#include <VxVCPNode.h>
#include <XDispatch.h>
#include <XEnvironment.h>

#include <QKeyEvent>
#include <QSettings>
#include "TestProgram.h"
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <memory>

// The test program plays the first package; its fixture model's series reads the shipped
// Ostra table (the fixture resources alias it under the model's series name).
VX_REGISTER_PACKAGE(OstraPackage)

using Name = VxShortcutAction::ActionName;
using Title = VxActionInterface::ActionTitle;

namespace {

// Modifiers of the colour-mode defaults used below, such as Alt+Ctrl+3 for sRGB and Alt+Ctrl+C for
// the loop.
constexpr Qt::KeyboardModifiers AltCtrl = Qt::AltModifier | Qt::ControlModifier;
// Modifiers of the defaults outside colour mode that are checked here, such as Meta+Shift+1 for
// the USB-C input and Meta+Shift+V for paste.
constexpr Qt::KeyboardModifiers MetaShift = Qt::MetaModifier | Qt::ShiftModifier;

/** Colour-mode register values of the fixture schema VXKEYS1. */
constexpr int Brevan = 0x0F;
// The special case among the modes: the loop passes over it, and while it is current neither the
// loop nor a direct switch does anything.
constexpr int Hdr = 0x23;
constexpr int SRgb = 0x0A;
// A mode with no shortcut of its own. The loop must still find its way on from it, which is
// expected to lead to Game.
constexpr int Standard = 0x01;
constexpr int Game = 0x28;

// One key press as a column of test data. Key_unknown as the key means that just the modifiers are
// held.
struct Press
{
    Qt::KeyboardModifiers modifiers;
    Qt::Key key;
};

// Takes in events of all kinds, the on/off reports of the switch included. Tests interested in
// hotkey use go through customEvents() or clear the record first.
QList<VxUsageEvent> shortcutEvents()
{
    return UsageEventFilter().action(VxDataCollection::ACT_SHORTCUTS).events();
}

/** The custom events ("use_hotkey [colorMode_sRGB]") in order, for short comparisons. */
QStringList customEvents()
{
    // The template turns an event into one string, so value use_hotkey with parameters
    // colorMode_loop becomes "use_hotkey [colorMode_loop]" and a whole run compares as one
    // QStringList.
    return UsageEventFilter()
        .action(VxDataCollection::ACT_SHORTCUTS)
        .kind(VxUsageEvent::Kind::Custom)
        .texts(QStringLiteral("{value} [{parameters}]"));
}

// Reads what is shared by the application rather than kept per monitor. A key that was never
// written gives an invalid QVariant, which the tests use to tell "nothing stored" from an empty
// text.
QVariant appSetting(const QString &key)
{
    return QSettings().value(key);
}

} // namespace

// QTest::addColumn and QFETCH carry their values as metatypes, so Press has to be declared as one.
// The macro specialises a Qt template and must therefore stand at global scope, after the complete
// type.
Q_DECLARE_METATYPE(Press)

class TestShortcutsModule : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs init() and cleanup() around each data row, not just around each test function.
    // The _data functions run outside that pair, so they must not use m_fixture.
    void init();
    void cleanup();

    void freshStartIsInactiveWithDefaults();
    void switchingOnFollowsTheFeature_data();
    void switchingOnFollowsTheFeature();
    void storedSwitchesReadAsSwitches_data();
    void storedSwitchesReadAsSwitches();
    void storedCombinationsLoad_data();
    void storedCombinationsLoad();
    void firstConnectionAndExitReportTheSwitch_data();
    void firstConnectionAndExitReportTheSwitch();

    void captureAssignsOrRefuses_data();
    void captureAssignsOrRefuses();
    void escapeEndsCaptureWithoutChange();
    void endedCaptureMarksNoRow_data();
    void endedCaptureMarksNoRow();
    void heldKeysAreShownWhileCapturing_data();
    void heldKeysAreShownWhileCapturing();
    void captureWithoutActionOnlyShowsKeys();
    void captureSwitchesActionsOffAfterDelay();
    void destroyedModelDropsTheActivityUpdate();

    void colorModeShortcutsRun_data();
    void colorModeShortcutsRun();
    void colorModeWithoutCurrentModeDoesNothing();
    void otherModulesActionsAreOnlyReported_data();
    void otherModulesActionsAreOnlyReported();
    void disabledActionDoesNothing();
    void actionsTheMonitorLacksTakeNoCombination_data();
    void actionsTheMonitorLacksTakeNoCombination();
    void hostHandlerAnswersForItsEvent_data();
    void hostHandlerAnswersForItsEvent();
    void keysDoNothingWhileFeatureIsOff_data();
    void keysDoNothingWhileFeatureIsOff();

    void enablingIsSharedAndReset();
    void resetRestoresDefaults();
    void twoMonitorsShareCombinations();
    void resetOnAnotherMonitorResetsTheStoredCombinations();

private:
    /** A second monitor of the same package, built the way the fixture builds the first, not current. */
    std::unique_ptr<ModuleTestModel> buildSecondMonitor();
    /**
     * The monitor and module of the build; settings stored before the build need it first. The
     * package shows `widgets`, and the monitor lists the input USB-C, whose switch a stand-in of
     * the input module runs (counted in m_inputSwitches).
     */
    void prepare(const QString &model = QStringLiteral("VXKEYS1"),
                 const QStringList &widgets = {QStringLiteral("VxInputSourceWidget.qml"),
                                               QStringLiteral("VxVolumeWidget.qml")});
    void build(const QString &model = QStringLiteral("VXKEYS1"));
    /** Builds, makes the model the host's current one (which loads the combinations) and settles. */
    void start(const QString &model = QStringLiteral("VXKEYS1"));
    // Settles the fixture's monitor before returning, so callers can check results at once.
    // autoRepeat marks the press as one produced by holding the key down.
    void press(Qt::KeyboardModifiers modifiers, Qt::Key key, bool autoRepeat = false);
    /** Switches the monitor to the mode with register value `value` and settles. */
    void selectColorMode(int value);
    // The register value of the current mode, or -1 if the model has none. The fixture's mode
    // values are all positive, so -1 cannot be mistaken for a mode.
    int currentColorMode() const;
    VxShortcuts *module() const { return m_fixture->module<VxShortcuts>(); }
    VxMonitorModel *model() const { return m_fixture->model(); }
    // Goes through model() without a check, so it needs a built model and must not be used after
    // destroyModel().
    VxShortcutAction *action(int name) const { return model()->shortcutAction(name); }

    // Created in init() and released in cleanup(), so no model or module pointer taken from it
    // outlives a data row.
    std::unique_ptr<ModuleTestFixture> m_fixture;
    // Set by the first prepare() of a row; later calls then return without touching the
    // configuration.
    bool m_prepared = false;
    int m_inputSwitches = 0;
};

void TestShortcutsModule::init()
{
    // The feature is on by default for every test, and the override is in place before a test
    // builds its model. Tests about a missing or switched-off feature replace it before they call
    // start().
    m_fixture = std::make_unique<ModuleTestFixture>();
    m_prepared = false;
    XEnvironment::setOverride(QStringLiteral("using.shortcuts"), true);
    VxDataCollection::clearRecordedEvents();
}

void TestShortcutsModule::cleanup()
{
    // The fixture goes first, while the overrides still stand, so the model is torn down in the
    // environment it ran in. Events recorded during that teardown are then dropped by the clear at
    // the end.
    m_fixture.reset();
    XEnvironment::clearOverrides();
    VxDataCollection::clearRecordedEvents();
}

void TestShortcutsModule::prepare(const QString &modelName, const QStringList &widgets)
{
    // Lets a test prepare with its own arguments and still call start(), which comes back here
    // through build(). The first call wins: a test that prepared with the volume widget alone
    // keeps that list, although build() passes the default pair of widgets.
    if (m_prepared)
        return;
    m_prepared = true;
    m_inputSwitches = 0;
    // The serial number tells the two monitors apart in the reported events; the second one is
    // KEY0002.
    m_fixture->setMonitor(modelName, QStringLiteral("KEY0001"));
    m_fixture->addModule<VxShortcuts>();
    // The callback runs during the build, after prepare() has returned, so the widget list is
    // captured by value. The widgets and the input handler have to be set before startup so that
    // the module finds them when it starts.
    m_fixture->setBeforeStartup([this, widgets](VxMonitorModel *model) {
        model->setWidgetNames(widgets);
        model->shortcutAction(VxShortcutAction::Input_SwitchtoUSBC)->setHandler([this](QKeyEvent *) {
            ++m_inputSwitches;
            return true;
        });
    });
}

void TestShortcutsModule::build(const QString &modelName)
{
    // The model name counts only if the test has not prepared the fixture already.
    prepare(modelName);
    m_fixture->build();
}

void TestShortcutsModule::start(const QString &modelName)
{
    build(modelName);
    // Work left over from startup finishes before the model becomes current, and the second settle
    // waits for what that change sets off. Callers can then read the loaded combinations without
    // waiting themselves.
    m_fixture->settle();
    model()->setCurrentModel(true);
    m_fixture->settle();
}

void TestShortcutsModule::press(Qt::KeyboardModifiers modifiers, Qt::Key key, bool autoRepeat)
{
    // The press goes through the shared notification object instead of the module, so a second
    // monitor can react to it too. The settle below covers the fixture's own monitor; a test with
    // a second one has to sync that one's dispatch itself.
    VxPlatformNotifications::instance()->pressKey(QKeyCombination(modifiers, key), autoRepeat);
    m_fixture->settle();
}

void TestShortcutsModule::selectColorMode(int value)
{
    // Goes through the model's own setter rather than a shortcut, so it records no hotkey use but
    // may write to 0xDC. Tests that count writes therefore clear the transcript after calling
    // this.
    for (VxVCPNode *node : model()->colorModeList()) {
        if (node->code() == value) {
            model()->setColorMode(node);
            m_fixture->settle();
            return;
        }
    }
    QFAIL("no such colour mode in the fixture schema");
}

int TestShortcutsModule::currentColorMode() const
{
    const VxVCPNode *node = model()->colorMode();
    return node ? node->code() : -1;
}

// --- loading --------------------------------------------------------------------------------

void TestShortcutsModule::freshStartIsInactiveWithDefaults()
{
    start();

    // Two separate states: shortcutsEnable() says whether the feature exists for this monitor,
    // active() whether the user has switched it on. A fresh start has the first without the
    // second.
    QVERIFY(module()->shortcutsEnable());
    QVERIFY(!module()->active());
    for (const VxShortcutAction *a : model()->shortcutActions())
        QVERIFY2(!a->isActive(), qPrintable(QString::number(a->name())));

    // Only this module's own titles get its handler; the others keep their modules' handlers.
    QVERIFY(action(VxShortcutAction::ColorMode_LoopAllColorMode)->handler());
    QVERIFY(action(VxShortcutAction::ColorMode_SwitchtosRGB)->handler());
    QVERIFY(action(VxShortcutAction::ExtraCopyPaste_Copy)->handler());
    action(VxShortcutAction::Input_SwitchtoUSBC)->handler()(nullptr);
    QCOMPARE(m_inputSwitches, 1);
    // No handler was set for this action in the fixture, and the module must not fill the gap with
    // its own.
    QVERIFY(!action(VxShortcutAction::Volume_LoopAllSpeakerOutput)->handler());
    QCOMPARE(module()->shortcutCombo(Title::Input, VxShortcutAction::Input_SwitchtoUSBC),
             QStringLiteral("Meta+Shift+1"));

    // Defaults written in the combination text form; nothing for actions without a default,
    // nor for the colour modes this monitor lacks.
    QCOMPARE(appSetting(QStringLiteral("Input/SwitchtoUSBC")).toString(), QStringLiteral("Meta+Shift+1"));
    QCOMPARE(appSetting(QStringLiteral("ColorMode/LoopAllColorMode")).toString(), QStringLiteral("Alt+Ctrl+C"));
    QCOMPARE(appSetting(QStringLiteral("ExtraCopyPaste/Paste")).toString(), QStringLiteral("Meta+Shift+V"));
    // isValid() is checked instead of the text, because an empty string written as a default would
    // also read back as empty.
    QVERIFY(!appSetting(QStringLiteral("Input/SwitchtoDisplayport")).isValid());
    QVERIFY(!appSetting(QStringLiteral("Brightness/Decrease")).isValid());
    QVERIFY(!appSetting(QStringLiteral("ColorMode/SwitchtoCinema")).isValid());
    QCOMPARE(module()->shortcutCombo(Title::ColorMode, VxShortcutAction::ColorMode_SwitchtoCinema), QString());

    // Switching on: every action runs, the switch is kept for this monitor and reported.
    QSignalSpy activeSpy(module(), &VxShortcuts::activeChanged);
    // The spy was created just before, so the count of one covers this call alone.
    module()->setActive(true);
    QCOMPARE(activeSpy.count(), 1);
    for (const VxShortcutAction *a : model()->shortcutActions())
        QVERIFY(a->isActive());
    QCOMPARE(m_fixture->model()->monitorSetting(QStringLiteral("active")).toBool(), true);
    const QList<VxUsageEvent> events = shortcutEvents();
    // Nothing was cleared since start(), so a single event also shows that loading with the switch
    // off reports nothing.
    QCOMPARE(events.size(), 1);
    QCOMPARE(events.first().kind, VxUsageEvent::Kind::OnOff);
    QCOMPARE(events.first().value, QStringLiteral("on"));
    QCOMPARE(events.first().source, int(VxDataCollection::SOURCE_USER));
}

void TestShortcutsModule::switchingOnFollowsTheFeature_data()
{
    // An invalid hostSwitch stands for an environment that does not set the switch at all. The
    // last row leaves the switch on and changes the schema, which shows that both conditions are
    // needed.
    QTest::addColumn<QVariant>("hostSwitch");
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("supported");

    QTest::newRow("host switch on, schema lists Shortcuts") << QVariant(true) << "VXKEYS1" << true;
    QTest::newRow("host switch off") << QVariant(false) << "VXKEYS1" << false;
    QTest::newRow("host switch missing") << QVariant() << "VXKEYS1" << false;
    QTest::newRow("schema without Shortcuts") << QVariant(true) << "VXKEYS2" << false;
}

void TestShortcutsModule::switchingOnFollowsTheFeature()
{
    QFETCH(QVariant, hostSwitch);
    QFETCH(QString, model);
    QFETCH(bool, supported);

    // init() has already turned the feature on. Without this clear, the row with the missing
    // switch would still see true.
    XEnvironment::clearOverrides();
    if (hostSwitch.isValid())
        XEnvironment::setOverride(QStringLiteral("using.shortcuts"), hostSwitch);
    start(model);
    // The switch is asked for in every row, supported or not, so that the action's final state
    // depends on the feature alone.
    module()->setActive(true);

    QCOMPARE(module()->shortcutsEnable(), supported);
    // Combinations are loaded either way; they only run while the feature exists.
    QCOMPARE(module()->shortcutCombo(Title::ColorMode, VxShortcutAction::ColorMode_SwitchtosRGB),
             QStringLiteral("Alt+Ctrl+3"));
    QCOMPARE(action(VxShortcutAction::ColorMode_SwitchtosRGB)->isActive(), supported);
}

void TestShortcutsModule::storedSwitchesReadAsSwitches_data()
{
    // An invalid value means that nothing is stored, which loads as inactive but enabled. The same
    // pair is expected for unusable values: in the "numbers" row the 0 stored for enabled does not
    // count as false, so the action stays enabled, and both values cause a warning.
    QTest::addColumn<QVariant>("storedActive");
    QTest::addColumn<QVariant>("storedEnabled");
    QTest::addColumn<bool>("active");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("warnings");

    QTest::newRow("as the settings file gives them back")
        << QVariant(QStringLiteral("true")) << QVariant(QStringLiteral("false")) << true << false << 0;
    QTest::newRow("booleans") << QVariant(true) << QVariant(false) << true << false << 0;
    QTest::newRow("nothing stored") << QVariant() << QVariant() << false << true << 0;
    QTest::newRow("words that are no switch")
        << QVariant(QStringLiteral("maybe")) << QVariant(QStringLiteral("nope")) << false << true << 2;
    QTest::newRow("numbers") << QVariant(7) << QVariant(0) << false << true << 2;
}

void TestShortcutsModule::storedSwitchesReadAsSwitches()
{
    QFETCH(QVariant, storedActive);
    QFETCH(QVariant, storedEnabled);
    QFETCH(bool, active);
    QFETCH(bool, enabled);
    QFETCH(int, warnings);

    // Has to come before storeMonitorSetting(), which needs to know the monitor, while start()
    // below must come after both values are stored.
    prepare();
    if (storedActive.isValid())
        m_fixture->storeMonitorSetting(QStringLiteral("active"), storedActive);
    if (storedEnabled.isValid())
        QSettings().setValue(QStringLiteral("ColorMode/SwitchtosRGB/enabled"), storedEnabled);
    // One ignoreMessage() call covers one message, and a message announced but never logged fails
    // the test. Two expected warnings therefore take two calls, made before start() logs them.
    for (int i = 0; i < warnings; ++i)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("is not a switch")));
    start();

    QCOMPARE(module()->active(), active);
    QCOMPARE(module()->isShortcutEnabled(Title::ColorMode, VxShortcutAction::ColorMode_SwitchtosRGB), enabled);
}

void TestShortcutsModule::storedCombinationsLoad_data()
{
    // Where warns is true the stored text is unusable and sRGB's default Alt+Ctrl+3 is loaded
    // instead. The "Cmd and Opt" row shows that reading ignores case and order: "opt+CMD+k" comes
    // out as "Meta+Alt+K".
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<bool>("warns");

    QTest::newRow("the user's combination") << QVariant(QStringLiteral("Shift+Ctrl+9")) << "Shift+Ctrl+9" << false;
    QTest::newRow("written with Cmd and Opt") << QVariant(QStringLiteral("opt+CMD+k")) << "Meta+Alt+K" << false;
    QTest::newRow("no modifier") << QVariant(QStringLiteral("K")) << "Alt+Ctrl+3" << true;
    QTest::newRow("a key that cannot be assigned") << QVariant(QStringLiteral("Ctrl+Return")) << "Alt+Ctrl+3" << true;
    QTest::newRow("modifiers alone") << QVariant(QStringLiteral("Shift+Ctrl")) << "Alt+Ctrl+3" << true;
    QTest::newRow("kept by the system") << QVariant(QStringLiteral("Ctrl+C")) << "Alt+Ctrl+3" << true;
    QTest::newRow("empty text") << QVariant(QString()) << "Alt+Ctrl+3" << true;
}

void TestShortcutsModule::storedCombinationsLoad()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, loaded);
    QFETCH(bool, warns);

    // Combinations belong to the application and not to a monitor, so this can be stored without
    // prepare().
    QSettings().setValue(QStringLiteral("ColorMode/SwitchtosRGB"), stored);
    if (warns)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be used; the default")));
    start();

    QCOMPARE(module()->shortcutCombo(Title::ColorMode, VxShortcutAction::ColorMode_SwitchtosRGB), loaded);
    // Loading also writes back. A refused text is replaced by the default and an accepted one by
    // its normal spelling, so the settings end up equal to what the module holds.
    QCOMPARE(appSetting(QStringLiteral("ColorMode/SwitchtosRGB")).toString(), loaded);
}

void TestShortcutsModule::firstConnectionAndExitReportTheSwitch_data()
{
    // Each expected event is written as value/source, as the test body joins them. With the switch
    // on, a first connection reports "on" and the exit reports "off"; with the switch off, neither
    // reports anything.
    QTest::addColumn<bool>("active");
    QTest::addColumn<bool>("seenBefore");
    QTest::addColumn<QStringList>("events");

    QTest::newRow("switched on, first connection") << true << false << QStringList{"on/5", "off/2"};
    QTest::newRow("switched on, seen before") << true << true << QStringList{"off/2"};
    QTest::newRow("switched off, first connection") << false << false << QStringList();
}

void TestShortcutsModule::firstConnectionAndExitReportTheSwitch()
{
    QFETCH(bool, active);
    QFETCH(bool, seenBefore);
    QFETCH(QStringList, events);

    prepare();
    m_fixture->storeMonitorSetting(QStringLiteral("active"), active);
    // Storing the running package's version as already connected makes the coming start a repeat
    // connection, which must leave out the "on" event.
    if (seenBefore)
        m_fixture->storeConnectedVersion(m_fixture->packageVersion());
    start();
    // The exit report is triggered by hand, so it can be checked while the model still exists.
    model()->fireExitEvents();

    QStringList reported;
    for (const VxUsageEvent &event : shortcutEvents())
        reported << event.value + QLatin1Char('/') + QString::number(event.source);
    QCOMPARE(reported, events);
}

// --- capture --------------------------------------------------------------------------------

void TestShortcutsModule::captureAssignsOrRefuses_data()
{
    // combination is what sRGB holds afterwards. A refused press leaves it at Alt+Ctrl+3, and
    // pressing the action's own combination counts as a refusal as well.
    QTest::addColumn<Press>("pressed");
    QTest::addColumn<QString>("combination");
    QTest::addColumn<bool>("refused");

    QTest::newRow("a free combination") << Press{Qt::ShiftModifier, Qt::Key_A} << "Shift+A" << false;
    QTest::newRow("a free arrow") << Press{AltCtrl, Qt::Key_Left} << "Alt+Ctrl+Left" << false;
    QTest::newRow("another action's combination") << Press{AltCtrl, Qt::Key_1} << "Alt+Ctrl+3" << true;
    QTest::newRow("the action's own combination") << Press{AltCtrl, Qt::Key_3} << "Alt+Ctrl+3" << true;
    QTest::newRow("an input action's combination") << Press{MetaShift, Qt::Key_1} << "Alt+Ctrl+3" << true;
    QTest::newRow("kept by the system") << Press{Qt::ControlModifier, Qt::Key_C} << "Alt+Ctrl+3" << true;
    QTest::newRow("kept by the system, with Shift")
        << Press{Qt::ShiftModifier | Qt::ControlModifier, Qt::Key_N} << "Alt+Ctrl+3" << true;
}

void TestShortcutsModule::captureAssignsOrRefuses()
{
    QFETCH(Press, pressed);
    QFETCH(QString, combination);
    QFETCH(bool, refused);

    start();
    module()->setActive(true);
    VxDataCollection::clearRecordedEvents();
    // Starts a capture for one row. modifyShortcuts() then says that a capture is running, and
    // checkModifyShortcuts() says for which action, so it must be false for the loop action.
    module()->registerShortcuts(Title::ColorMode, VxShortcutAction::ColorMode_SwitchtosRGB, true);
    QVERIFY(module()->modifyShortcuts());
    QVERIFY(module()->checkModifyShortcuts(Title::ColorMode, VxShortcutAction::ColorMode_SwitchtosRGB));
    QVERIFY(!module()->checkModifyShortcuts(Title::ColorMode, VxShortcutAction::ColorMode_LoopAllColorMode));

    press(pressed.modifiers, pressed.key);

    // An assignable combination ends the capture whether it is taken or refused, unlike the
    // presses in heldKeysAreShownWhileCapturing(), which leave it waiting.
    QVERIFY(!module()->modifyShortcuts());
    QVERIFY(!module()->checkModifyShortcuts(Title::ColorMode, VxShortcutAction::ColorMode_SwitchtosRGB));
    QCOMPARE(module()->shortcutCombo(Title::ColorMode, VxShortcutAction::ColorMode_SwitchtosRGB), combination);
    QCOMPARE(appSetting(QStringLiteral("ColorMode/SwitchtosRGB")).toString(), combination);
    QCOMPARE(module()->repeatShortcuts(), refused);
    // After a refusal the shown name falls back to the combination the row keeps, not the one
    // pressed: pressing Alt+Ctrl+1 leaves "Alt+Ctrl+3" on show. After an assignment the name is
    // cleared.
    QCOMPARE(module()->pressKeyName(), refused ? combination : QString());
    QCOMPARE(customEvents(),
             refused ? QStringList() : QStringList{QStringLiteral("customize_hotkey [colorMode_sRGB]")});
    // Capturing runs nothing: the monitor kept its mode.
    QVERIFY(m_fixture->writesTo(0xDC).isEmpty());

    if (refused) {
        // The next capture starts without the old warning.
        QSignalSpy repeatSpy(module(), &VxShortcuts::repeatShortcutsChanged);
        // Starting again must take back the warning of the last attempt, with exactly one change
        // signal.
        module()->registerShortcuts(Title::ColorMode, VxShortcutAction::ColorMode_SwitchtosRGB, true);
        QVERIFY(!module()->repeatShortcuts());
        QCOMPARE(repeatSpy.count(), 1);
    }
}

void TestShortcutsModule::escapeEndsCaptureWithoutChange()
{
    start();
    module()->setActive(true);
    press(Qt::NoModifier, Qt::Key_Escape); // outside capture: nothing
    QVERIFY(!module()->modifyShortcuts());

    module()->registerShortcuts(Title::ColorMode, VxShortcutAction::ColorMode_SwitchtosRGB, true);
    press(Qt::NoModifier, Qt::Key_Escape);

    QVERIFY(!module()->modifyShortcuts());
    // Leaving by Escape is not a refused combination, so no warning may show.
    QVERIFY(!module()->repeatShortcuts());
    QCOMPARE(module()->shortcutCombo(Title::ColorMode, VxShortcutAction::ColorMode_SwitchtosRGB),
             QStringLiteral("Alt+Ctrl+3"));
    QVERIFY(customEvents().isEmpty());
}

void TestShortcutsModule::endedCaptureMarksNoRow_data()
{
    // The two ways a capture can end without a new combination. Both must forget the chosen row as
    // well as leave capture mode.
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("Escape") << true;
    QTest::newRow("the widget ends it") << false;
}

void TestShortcutsModule::endedCaptureMarksNoRow()
{
    QFETCH(bool, byEscape);
    start();
    module()->setActive(true);
    module()->registerShortcuts(Title::ColorMode, VxShortcutAction::ColorMode_SwitchtosRGB, true);
    QVERIFY(module()->checkModifyShortcuts(Title::ColorMode, VxShortcutAction::ColorMode_SwitchtosRGB));

    if (byEscape)
        press(Qt::NoModifier, Qt::Key_Escape);
    else
        module()->setModifyShortcuts(false);

    QVERIFY(!module()->modifyShortcuts());
    QVERIFY(!module()->checkModifyShortcuts(Title::ColorMode, VxShortcutAction::ColorMode_SwitchtosRGB));
    // Capture mode switched on again without choosing a row assigns to none.
    module()->setModifyShortcuts(true);
    // Shift+B is free and would be assigned if the old row were still remembered. It is shown as
    // pressed, but the row keeps its combination.
    press(Qt::ShiftModifier, Qt::Key_B);
    QCOMPARE(module()->pressKeyName(), QStringLiteral("Shift+B"));
    QCOMPARE(module()->shortcutCombo(Title::ColorMode, VxShortcutAction::ColorMode_SwitchtosRGB),
             QStringLiteral("Alt+Ctrl+3"));
    QVERIFY(customEvents().isEmpty());
}

void TestShortcutsModule::heldKeysAreShownWhileCapturing_data()
{
    // None of these presses can become a shortcut, yet each must be shown so that the user sees
    // what is held.
    QTest::addColumn<Press>("pressed");
    QTest::addColumn<QString>("shown");

    QTest::newRow("modifiers alone") << Press{Qt::ShiftModifier | Qt::ControlModifier, Qt::Key_unknown} << "Shift+Ctrl";
    QTest::newRow("a key that cannot be assigned") << Press{Qt::AltModifier, Qt::Key_Return} << "Alt+Return";
    QTest::newRow("a letter without modifier") << Press{Qt::NoModifier, Qt::Key_K} << "K";
}

void TestShortcutsModule::heldKeysAreShownWhileCapturing()
{
    QFETCH(Press, pressed);
    QFETCH(QString, shown);

    start();
    module()->setActive(true);
    module()->registerShortcuts(Title::ColorMode, VxShortcutAction::ColorMode_SwitchtosRGB, true);
    QSignalSpy nameSpy(module(), &VxShortcuts::pressKeyNameChanged);

    press(pressed.modifiers, pressed.key);

    QCOMPARE(module()->pressKeyName(), shown);
    // One press gives one change signal; the spy was created after the capture began, so changes
    // made by starting it are not counted.
    QCOMPARE(nameSpy.count(), 1);
    QVERIFY(module()->modifyShortcuts()); // still waiting for a usable combination
    module()->clearSetShortcutsName();
    QCOMPARE(module()->pressKeyName(), QString());
}

void TestShortcutsModule::captureWithoutActionOnlyShowsKeys()
{
    start();
    module()->setActive(true);
    const QString before = module()->shortcutCombo(Title::ColorMode, VxShortcutAction::ColorMode_SwitchtosRGB);
    // Skips registerShortcuts(), so capture mode is on but no action is chosen to receive the
    // keys.
    module()->setModifyShortcuts(true); // capture mode with nothing selected

    press(Qt::ShiftModifier, Qt::Key_A);
    QCOMPARE(module()->pressKeyName(), QStringLiteral("Shift+A"));
    press(AltCtrl, Qt::Key_1); // in use elsewhere: still no refusal
    QCOMPARE(module()->pressKeyName(), QStringLiteral("Alt+Ctrl+1"));

    // With no action to assign to, neither the free combination nor the used one ends the capture.
    QVERIFY(module()->modifyShortcuts());
    QVERIFY(!module()->repeatShortcuts());
    QCOMPARE(module()->shortcutCombo(Title::ColorMode, VxShortcutAction::ColorMode_SwitchtosRGB), before);
    // Goes through all actions, since the stray combination could have landed on any of them and
    // not just on sRGB.
    for (const VxShortcutAction *a : model()->shortcutActions())
        QVERIFY(a->combination() != QKeyCombination(Qt::ShiftModifier, Qt::Key_A));
    QVERIFY(customEvents().isEmpty());
    QVERIFY(m_fixture->writesTo(0xDC).isEmpty());
}

void TestShortcutsModule::captureSwitchesActionsOffAfterDelay()
{
    start();
    module()->setActive(true);
    // Deliberately not the action being captured: a capture has to silence the other shortcuts
    // too.
    VxShortcutAction *loop = action(VxShortcutAction::ColorMode_LoopAllColorMode);
    // The actions are GUI objects: their change must come on the GUI thread.
    QList<QThread *> threads;
    // A direct connection runs the lambda in the thread that emits the signal, so currentThread()
    // names the emitter. A queued delivery would run in the test object's own thread and hide a
    // change made elsewhere.
    connect(
        loop, &VxActionInterface::activeChanged, this, [&threads] { threads << QThread::currentThread(); },
        Qt::DirectConnection);

    module()->registerShortcuts(Title::ColorMode, VxShortcutAction::ColorMode_SwitchtosRGB, true);
    // Stops one millisecond short of the delay, where the action must still be active; the next
    // single millisecond makes the update due. Together the two steps pin the delay exactly.
    m_fixture->advance(VxShortcuts::ActivityUpdateDelayMs - 1);
    QVERIFY(loop->isActive());
    m_fixture->advance(1);
    QVERIFY(!loop->isActive());

    module()->setModifyShortcuts(false);
    m_fixture->advance(VxShortcuts::ActivityUpdateDelayMs);
    QVERIFY(loop->isActive());
    // Two entries mean one change when the actions went off and one when they came back, both
    // emitted on the test's thread. An additional change would make the list longer and fail the
    // comparison.
    QCOMPARE(threads, (QList<QThread *>{QThread::currentThread(), QThread::currentThread()}));
}

void TestShortcutsModule::destroyedModelDropsTheActivityUpdate()
{
    start();
    module()->setActive(true);
    // Starting the capture leaves a delayed activity update pending, which is still waiting when
    // the model is destroyed.
    module()->registerShortcuts(Title::ColorMode, VxShortcutAction::ColorMode_SwitchtosRGB, true);

    m_fixture->destroyModel();
    m_fixture->advance(VxShortcuts::ActivityUpdateDelayMs * 2); // the update must not touch the gone module
    QVERIFY(!m_fixture->model());
}

// --- running --------------------------------------------------------------------------------

void TestShortcutsModule::colorModeShortcutsRun_data()
{
    // events is empty where the shortcut must not run. Switching to the mode already set still
    // counts as use: it is reported although the mode stays the same.
    QTest::addColumn<int>("current");
    QTest::addColumn<Press>("pressed");
    QTest::addColumn<bool>("autoRepeat");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QStringList>("events");

    const QStringList loopUsed{QStringLiteral("use_hotkey [colorMode_loop]")};
    QTest::newRow("switch to sRGB") << Brevan << Press{AltCtrl, Qt::Key_3} << false << SRgb
                                    << QStringList{QStringLiteral("use_hotkey [colorMode_sRGB]")};
    QTest::newRow("switch to the current mode") << Game << Press{AltCtrl, Qt::Key_5} << false << Game
                                                << QStringList{QStringLiteral("use_hotkey [colorMode_game]")};
    // HDR lies between these two modes in the loop, so the step from Brevan has to end at sRGB.
    QTest::newRow("loop steps over HDR") << Brevan << Press{AltCtrl, Qt::Key_C} << false << SRgb << loopUsed;
    QTest::newRow("loop goes round") << Game << Press{AltCtrl, Qt::Key_C} << false << Brevan << loopUsed;
    QTest::newRow("loop from a mode without shortcut")
        << Standard << Press{AltCtrl, Qt::Key_C} << false << Game << loopUsed;
    QTest::newRow("loop in HDR does nothing") << Hdr << Press{AltCtrl, Qt::Key_C} << false << Hdr << QStringList();
    QTest::newRow("switch in HDR does nothing") << Hdr << Press{AltCtrl, Qt::Key_3} << false << Hdr << QStringList();
    QTest::newRow("auto-repeat does nothing") << Brevan << Press{AltCtrl, Qt::Key_3} << true << Brevan << QStringList();
    QTest::newRow("a mode the monitor lacks has no shortcut")
        << Brevan << Press{AltCtrl, Qt::Key_4} << false << Brevan << QStringList();
    QTest::newRow("a combination of nothing")
        << Brevan << Press{AltCtrl, Qt::Key_Z} << false << Brevan << QStringList();
}

void TestShortcutsModule::colorModeShortcutsRun()
{
    QFETCH(int, current);
    QFETCH(Press, pressed);
    QFETCH(bool, autoRepeat);
    QFETCH(int, expected);
    QFETCH(QStringList, events);

    start();
    module()->setActive(true);
    selectColorMode(current);
    // Selecting the starting mode may itself have written to 0xDC, and switching on was reported;
    // both would be mixed up with the effect of the key.
    m_fixture->clearTranscript();
    VxDataCollection::clearRecordedEvents();

    press(pressed.modifiers, pressed.key, autoRepeat);

    QCOMPARE(currentColorMode(), expected);
    QCOMPARE(customEvents(), events);
    // With an unchanged mode, the limit on writes depends on whether the shortcut ran. Alt+Ctrl+5
    // in Game is reported, so one repeated write is allowed; Alt+Ctrl+3 in HDR is not, so none is.
    // A real change must write the new value exactly once, for example 0x0A for Brevan to sRGB.
    if (expected == current)
        QVERIFY(m_fixture->writesTo(0xDC).size() <= (events.isEmpty() ? 0 : 1));
    else
        QCOMPARE(m_fixture->writesTo(0xDC), QList<int>{expected});
}

void TestShortcutsModule::colorModeWithoutCurrentModeDoesNothing()
{
    // A monitor that answers no colour mode: the model has none to step from.
    prepare();
    // The register has to fail before the model reads it for the first time, so this stands
    // between prepare() and the start. A failure set later would leave the model with the mode it
    // had already read.
    m_fixture->simulator()->setFailing(0xDC, true);
    m_fixture->start();
    model()->setCurrentModel(true);
    module()->setActive(true);
    // Makes sure the test's precondition holds; with a current mode the presses below would be
    // ordinary shortcuts.
    QVERIFY(!model()->colorMode());
    m_fixture->clearTranscript();

    press(AltCtrl, Qt::Key_C);
    // A direct switch needs no mode to step from, yet it is expected to stay idle as well.
    press(AltCtrl, Qt::Key_3);

    QVERIFY(m_fixture->writesTo(0xDC).isEmpty());
    QVERIFY(customEvents().isEmpty());
}

void TestShortcutsModule::otherModulesActionsAreOnlyReported_data()
{
    // The volume action has no handler in this fixture, and its use is still expected to be
    // reported. Repeats from a held key are not.
    QTest::addColumn<Press>("pressed");
    QTest::addColumn<bool>("autoRepeat");
    QTest::addColumn<QStringList>("events");

    QTest::newRow("input") << Press{MetaShift, Qt::Key_1} << false
                           << QStringList{QStringLiteral("use_hotkey [input_usbc]")};
    QTest::newRow("input, auto-repeated") << Press{MetaShift, Qt::Key_1} << true << QStringList();
    QTest::newRow("volume") << Press{Qt::ShiftModifier | Qt::ControlModifier, Qt::Key_O} << false
                            << QStringList{QStringLiteral("use_hotkey [volume_loop]")};
    QTest::newRow("volume, auto-repeated")
        << Press{Qt::ShiftModifier | Qt::ControlModifier, Qt::Key_O} << true << QStringList();
}

void TestShortcutsModule::otherModulesActionsAreOnlyReported()
{
    QFETCH(Press, pressed);
    QFETCH(bool, autoRepeat);
    QFETCH(QStringList, events);

    start();
    module()->setActive(true);
    m_fixture->clearTranscript();
    VxDataCollection::clearRecordedEvents();

    press(pressed.modifiers, pressed.key, autoRepeat);

    QCOMPARE(customEvents(), events);
    // Looks at the whole transcript and not just at 0xDC, as the module must cause no monitor
    // traffic at all for actions that belong to others.
    QVERIFY(m_fixture->transcript().isEmpty());
}

void TestShortcutsModule::disabledActionDoesNothing()
{
    start();
    module()->setActive(true);
    selectColorMode(Brevan);
    // The text is given in full and has to match exactly, so rewording this log line in the module
    // breaks the test. It must be announced before the call that logs it.
    QTest::ignoreMessage(QtInfoMsg, "[VxShortcuts] Shortcut state changed - Title: ColorMode Name: "
                                    "ColorMode_SwitchtosRGB Enabled: false");
    module()->setShortcutEnabled(Title::ColorMode, VxShortcutAction::ColorMode_SwitchtosRGB, false);
    m_fixture->clearTranscript();
    VxDataCollection::clearRecordedEvents();

    // A press on a disabled action is recognised and logged, but goes no further.
    QTest::ignoreMessage(QtInfoMsg, "[VxShortcuts] Shortcut disabled - Title: ColorMode Name: ColorMode_SwitchtosRGB");
    press(AltCtrl, Qt::Key_3);

    QCOMPARE(currentColorMode(), Brevan);
    QVERIFY(m_fixture->writesTo(0xDC).isEmpty());
    QVERIFY(customEvents().isEmpty());
}

void TestShortcutsModule::actionsTheMonitorLacksTakeNoCombination_data()
{
    // In each row the action the monitor lacks is stored with the combination that an offered
    // action has by default. In the first, HDMI 1 gets Meta+Shift+1, which is also the default of
    // USB-C.
    QTest::addColumn<QStringList>("widgets");
    QTest::addColumn<QString>("storedKey"); // an earlier run left the lacking action this combination
    QTest::addColumn<int>("lacking");
    QTest::addColumn<int>("offered"); // the action of the monitor that has the same combination
    QTest::addColumn<Press>("pressed");
    QTest::addColumn<QStringList>("events");

    const QStringList inputAndVolume{QStringLiteral("VxInputSourceWidget.qml"), QStringLiteral("VxVolumeWidget.qml")};
    QTest::newRow("an input the monitor does not list")
        << inputAndVolume << "Input/SwitchtoHDMI1" << int(VxShortcutAction::Input_SwitchtoHDMI1)
        << int(VxShortcutAction::Input_SwitchtoUSBC) << Press{MetaShift, Qt::Key_1}
        << QStringList{QStringLiteral("use_hotkey [input_usbc]")};
    QTest::newRow("an input switch on a monitor without the input tile")
        << QStringList{QStringLiteral("VxVolumeWidget.qml")} << "Input/SwitchtoUSBC"
        << int(VxShortcutAction::Input_SwitchtoUSBC) << int(VxShortcutAction::ColorMode_SwitchtosRGB)
        << Press{AltCtrl, Qt::Key_3} << QStringList{QStringLiteral("use_hotkey [colorMode_sRGB]")};
    QTest::newRow("volume on a monitor without the volume tile")
        << QStringList{QStringLiteral("VxInputSourceWidget.qml")} << "Volume/LoopAllSpeakerOutput"
        << int(VxShortcutAction::Volume_LoopAllSpeakerOutput) << int(VxShortcutAction::ColorMode_SwitchtosRGB)
        << Press{AltCtrl, Qt::Key_3} << QStringList{QStringLiteral("use_hotkey [colorMode_sRGB]")};
}

void TestShortcutsModule::actionsTheMonitorLacksTakeNoCombination()
{
    QFETCH(QStringList, widgets);
    QFETCH(QString, storedKey);
    QFETCH(int, lacking);
    QFETCH(int, offered);
    QFETCH(Press, pressed);
    QFETCH(QStringList, events);

    prepare(QStringLiteral("VXKEYS1"), widgets);
    // Stored in the module's own text form, so that the comparison at the end can expect exactly
    // the same text back.
    QSettings().setValue(storedKey, VxShortcuts::convertKeyString(pressed.modifiers, pressed.key));
    start();
    module()->setActive(true);
    selectColorMode(Brevan);
    VxDataCollection::clearRecordedEvents();

    // The lacking action must stay without a combination after loading. If it took the stored one,
    // the offered action would count as a duplicate and the press would have two claimants.
    QVERIFY(!action(lacking)->hasCombination());
    QVERIFY(!action(offered)->isDuplicated());
    press(pressed.modifiers, pressed.key);
    QCOMPARE(customEvents(), events);
    // The combination stays the user's for the monitors that offer the action.
    QCOMPARE(appSetting(storedKey).toString(), VxShortcuts::convertKeyString(pressed.modifiers, pressed.key));
}

void TestShortcutsModule::keysDoNothingWhileFeatureIsOff_data()
{
    // Two independent reasons for keys to do nothing: the user's switch is off, or the feature
    // does not exist although the switch was left on.
    QTest::addColumn<bool>("hostSwitch");
    QTest::addColumn<bool>("active");

    QTest::newRow("switched off by the user") << true << false;
    QTest::newRow("feature missing, switch left on") << false << true;
}

void TestShortcutsModule::keysDoNothingWhileFeatureIsOff()
{
    QFETCH(bool, hostSwitch);
    QFETCH(bool, active);

    XEnvironment::setOverride(QStringLiteral("using.shortcuts"), hostSwitch);
    prepare();
    m_fixture->storeMonitorSetting(QStringLiteral("active"), active);
    start();
    // The stored switch is loaded as it is, even without the feature, so active() alone does not
    // tell whether shortcuts run.
    QCOMPARE(module()->active(), active);
    selectColorMode(Brevan);
    m_fixture->clearTranscript();
    VxDataCollection::clearRecordedEvents();

    press(AltCtrl, Qt::Key_3);
    QCOMPARE(currentColorMode(), Brevan);

    // Nor does a capture take a combination.
    module()->registerShortcuts(Title::ColorMode, VxShortcutAction::ColorMode_LoopAllColorMode, true);
    // Shift+A is free and captureAssignsOrRefuses() shows it being accepted, so the unchanged
    // combination here comes from the feature being off.
    press(Qt::ShiftModifier, Qt::Key_A);
    QCOMPARE(module()->shortcutCombo(Title::ColorMode, VxShortcutAction::ColorMode_LoopAllColorMode),
             QStringLiteral("Alt+Ctrl+C"));

    QVERIFY(m_fixture->writesTo(0xDC).isEmpty());
    QVERIFY(customEvents().isEmpty());
}

void TestShortcutsModule::hostHandlerAnswersForItsEvent_data()
{
    // answer is what the handler returns for the event. It is true just for the action's own
    // combination, pressed once, with the shortcuts switched on.
    QTest::addColumn<bool>("active");
    QTest::addColumn<Press>("pressed");
    QTest::addColumn<bool>("autoRepeat");
    QTest::addColumn<bool>("answer");

    QTest::newRow("its combination") << true << Press{AltCtrl, Qt::Key_3} << false << true;
    QTest::newRow("auto-repeated") << true << Press{AltCtrl, Qt::Key_3} << true << false;
    QTest::newRow("switched off") << false << Press{AltCtrl, Qt::Key_3} << false << false;
    QTest::newRow("a combination no action has") << true << Press{AltCtrl, Qt::Key_Z} << false << false;
    QTest::newRow("no modifier") << true << Press{Qt::NoModifier, Qt::Key_3} << false << false;
}

void TestShortcutsModule::hostHandlerAnswersForItsEvent()
{
    QFETCH(bool, active);
    QFETCH(Press, pressed);
    QFETCH(bool, autoRepeat);
    QFETCH(bool, answer);

    start();
    module()->setActive(active);
    const VxShortcutAction::Handler handler = action(VxShortcutAction::ColorMode_SwitchtosRGB)->handler();
    QVERIFY(handler);
    // The event is handed straight to the handler and does not pass through the platform
    // notifications, so the module's own key handling never sees this press.
    QKeyEvent event(QEvent::KeyPress, pressed.key, pressed.modifiers, QString(), autoRepeat);

    QCOMPARE(handler(&event), answer);
    QVERIFY(m_fixture->writesTo(0xDC).isEmpty()); // it answers; running is the module's own key handling
}

// --- enabling and reset ---------------------------------------------------------------------

void TestShortcutsModule::enablingIsSharedAndReset()
{
    start();
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("Shortcut state changed")));
    module()->setShortcutEnabled(Title::ExtraCopyPaste, VxShortcutAction::ExtraCopyPaste_Copy, false);

    QVERIFY(!module()->isShortcutEnabled(Title::ExtraCopyPaste, VxShortcutAction::ExtraCopyPaste_Copy));
    // The switch of an action lies under the key of its combination with "/enabled" added, in the
    // settings that all monitors share.
    QCOMPARE(appSetting(QStringLiteral("ExtraCopyPaste/Copy/enabled")).toBool(), false);
    // The title must match too; an unknown action reads as enabled.
    QVERIFY(module()->isShortcutEnabled(Title::ColorMode, VxShortcutAction::ExtraCopyPaste_Copy));

    // Created after the action was disabled, so the spy counts the reset alone.
    QSignalSpy modifySpy(module(), &VxShortcuts::modifyShortcutsChanged);
    module()->resetToDefaultSetting();
    QCOMPARE(modifySpy.count(), 1);
    QVERIFY(module()->isShortcutEnabled(Title::ExtraCopyPaste, VxShortcutAction::ExtraCopyPaste_Copy));
    // The reset writes true instead of removing the key: toBool() on a missing value would give
    // false.
    QCOMPARE(appSetting(QStringLiteral("ExtraCopyPaste/Copy/enabled")).toBool(), true);
}

void TestShortcutsModule::resetRestoresDefaults()
{
    start();
    module()->setActive(true);
    module()->registerShortcuts(Title::ColorMode, VxShortcutAction::ColorMode_SwitchtosRGB, true);
    press(Qt::ShiftModifier, Qt::Key_A);
    QCOMPARE(module()->shortcutCombo(Title::ColorMode, VxShortcutAction::ColorMode_SwitchtosRGB),
             QStringLiteral("Shift+A"));

    module()->resetToDefaultSetting();

    QCOMPARE(module()->shortcutCombo(Title::ColorMode, VxShortcutAction::ColorMode_SwitchtosRGB),
             QStringLiteral("Alt+Ctrl+3"));
    QCOMPARE(appSetting(QStringLiteral("ColorMode/SwitchtosRGB")).toString(), QStringLiteral("Alt+Ctrl+3"));
    QCOMPARE(module()->shortcutCombo(Title::Input, VxShortcutAction::Input_SwitchtoUSBC),
             QStringLiteral("Meta+Shift+1"));
    // An action without a default must come out of the reset empty rather than with some leftover
    // combination.
    QVERIFY(!action(VxShortcutAction::Input_SwitchtoDisplayport)->hasCombination());
}

std::unique_ptr<ModuleTestModel> TestShortcutsModule::buildSecondMonitor()
{
    // The simulator is shared between this function and the monitor info, which keeps it as the
    // transport after the function returns.
    auto simulator = std::make_shared<SimulatedMonitor>();
    simulator->seedForModel(QStringLiteral("VXKEYS1"));
    auto info = QSharedPointer<MonitorInfo>::create();
    info->displayId = QStringLiteral("test-KEY0002");
    info->modelName = QStringLiteral("VXKEYS1");
    info->serialNumber = QStringLiteral("KEY0002");
    info->transport = simulator;
    auto second = std::make_unique<ModuleTestModel>(
        info, QList<ModuleTestModel::ModuleFactory>{[](VxMonitorModel *m) { return new VxShortcuts(m); }},
        QStringLiteral("1.0.0"), ModuleTestModel::BeforeStartup{});
    // The fixture's settle() is for the first monitor, so this one is synced by hand. Its own
    // dispatch comes first, so that work it passes on to the main dispatch is waited for as well.
    second->dispatch()->sync();
    XDispatch::main()->sync();
    return second;
}

void TestShortcutsModule::twoMonitorsShareCombinations()
{
    start();
    module()->setActive(true);

    auto second = buildSecondMonitor();
    auto *secondModule = qobject_cast<VxShortcuts *>(second->VxMonitorModel::module(QStringLiteral("VxShortcuts")));
    QVERIFY(secondModule);

    // Not current: nothing loaded, keys ignored; its switch is its own.
    QVERIFY(!secondModule->active());
    // The empty text shows that combinations are not loaded until a monitor becomes current.
    QCOMPARE(secondModule->shortcutCombo(Title::ColorMode, VxShortcutAction::ColorMode_SwitchtosRGB), QString());

    // The first monitor's user picks a combination; the second loads it once current.
    module()->registerShortcuts(Title::ColorMode, VxShortcutAction::ColorMode_SwitchtosRGB, true);
    press(Qt::ShiftModifier, Qt::Key_A);
    // The switch can be set while the monitor is not current; it must still hold once the monitor
    // becomes so.
    secondModule->setActive(true);
    // The first monitor steps down before the second takes over, so the two are never current
    // together.
    model()->setCurrentModel(false);
    second->setCurrentModel(true);
    m_fixture->settle();
    QCOMPARE(secondModule->shortcutCombo(Title::ColorMode, VxShortcutAction::ColorMode_SwitchtosRGB),
             QStringLiteral("Shift+A"));

    // Only the current monitor reacts.
    selectColorMode(Brevan);
    m_fixture->clearTranscript();
    VxDataCollection::clearRecordedEvents();
    press(Qt::ShiftModifier, Qt::Key_A);
    // press() has settled the first monitor; the second is the one expected to react, so its work
    // has to finish before the checks.
    second->dispatch()->sync();
    XDispatch::main()->sync();
    QVERIFY(m_fixture->writesTo(0xDC).isEmpty());
    // Both monitors saw the key and both have their switch on, so a single event from KEY0002
    // shows that being current decides who reacts.
    QCOMPARE(shortcutEvents().size(), 1);
    QCOMPARE(shortcutEvents().first().serialNumber, QStringLiteral("KEY0002"));

    // The switch stays per monitor.
    secondModule->setActive(false);
    // Combinations are shared but the switch is not: turning the second monitor off must leave the
    // first one's loaded and stored switch alone.
    QVERIFY(module()->active());
    QCOMPARE(second->monitorSetting(QStringLiteral("active")).toBool(), false);
    QCOMPARE(model()->monitorSetting(QStringLiteral("active")).toBool(), true);
    second.reset();
}

void TestShortcutsModule::resetOnAnotherMonitorResetsTheStoredCombinations()
{
    start();
    module()->setActive(true);
    module()->registerShortcuts(Title::ColorMode, VxShortcutAction::ColorMode_SwitchtosRGB, true);
    press(Qt::ShiftModifier, Qt::Key_A);
    QCOMPARE(appSetting(QStringLiteral("ColorMode/SwitchtosRGB")).toString(), QStringLiteral("Shift+A"));
    auto second = buildSecondMonitor();
    auto *secondModule = qobject_cast<VxShortcuts *>(second->VxMonitorModel::module(QStringLiteral("VxShortcuts")));
    QVERIFY(secondModule);

    // The user resets on the monitor that is not the current one.
    secondModule->resetToDefaultSetting();

    // The reset must reach the shared settings even though it was started on a monitor that is not
    // current.
    QCOMPARE(appSetting(QStringLiteral("ColorMode/SwitchtosRGB")).toString(), QStringLiteral("Alt+Ctrl+3"));
    QCOMPARE(secondModule->shortcutCombo(Title::ColorMode, VxShortcutAction::ColorMode_SwitchtosRGB),
             QStringLiteral("Alt+Ctrl+3"));
    // The current monitor takes the defaults at once: the old combination runs nothing.
    QCOMPARE(module()->shortcutCombo(Title::ColorMode, VxShortcutAction::ColorMode_SwitchtosRGB),
             QStringLiteral("Alt+Ctrl+3"));
    selectColorMode(Brevan);
    m_fixture->clearTranscript();
    // Shift+A was the combination for sRGB until the reset, so with Brevan selected a leftover
    // would show up as a write to 0xDC.
    press(Qt::ShiftModifier, Qt::Key_A);
    QVERIFY(m_fixture->writesTo(0xDC).isEmpty());

    // Nothing of the user's combination comes back when the monitors change places.
    model()->setCurrentModel(false);
    // Becoming current loads the combinations again, so a stale value left in the settings would
    // appear here.
    second->setCurrentModel(true);
    m_fixture->settle();
    second->dispatch()->sync();
    QCOMPARE(secondModule->shortcutCombo(Title::ColorMode, VxShortcutAction::ColorMode_SwitchtosRGB),
             QStringLiteral("Alt+Ctrl+3"));
    // The change back repeats the check for the first monitor, the one that held the user's
    // combination before the reset.
    second->setCurrentModel(false);
    model()->setCurrentModel(true);
    m_fixture->settle();
    QCOMPARE(module()->shortcutCombo(Title::ColorMode, VxShortcutAction::ColorMode_SwitchtosRGB),
             QStringLiteral("Alt+Ctrl+3"));
    second.reset();
}

// The test class with Q_OBJECT is declared in this .cpp file, so its moc output has to be included
// at the end; without it the class would have no meta-object and Qt Test could not find the slots.
VISTREL_TEST_MAIN(TestShortcutsModule)
#include "tst_shortcuts.moc"
