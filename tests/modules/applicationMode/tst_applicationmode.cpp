/*
 * Drives the application-to-colour-mode module against a simulated monitor and checks what it
 * stores, signals, writes to the monitor and reports as usage events. A test first seeds stored
 * settings and the environment switch, then builds the model through the fixture, and then acts on
 * the module. Seeding has to come before the build, because the checks concern what the module
 * loads at that point. Events and monitor writes from start-up are cleared where a test counts
 * just the effects of its own action. The application registry, the environment overrides and the
 * recorded events live outside the fixture, so they need separate resetting.
 */
#include "VxApplicationMode.h"

#include <ModuleTestFixture.h>
#include <UsageEventFilter.h>
#include <VxDataCollection.h>
#include <VxPlatformNotifications.h>
#include <VxPlatformProgram.h>
#include <VxUtils.h>
#include <VxVCPNode.h>
#include <XEnvironment.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include "TestProgram.h"
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

VX_REGISTER_PACKAGE(OstraPackage)

namespace {

constexpr quint8 VcpColorMode = 0xDC;
// These are raw monitor values, while stored records hold mode names. A test that maps an
// application to "sRGB" therefore expects a write of 0x0A, and one that maps to "Game" expects
// 0x28.
constexpr int Standard = 0x0F;
constexpr int SRgb = 0x0A;
constexpr int Hdr = 0x23;
constexpr int Game = 0x28;

// The tests take the part after the last dot as the display name and bundle name, so
// "com.maker.Player" becomes "Player" and /Applications/Player.app. In sorted maps Editor comes
// before Player, which fixes the order of expected keys and events.
const char *const Editor = "com.maker.Editor";
const char *const Player = "com.maker.Player";

using Event = UsageEventRow;

// Filtering by the module's action keeps events of other actions out of the lists, which the tests
// compare as a whole, including order and count.
QList<Event> appModeEvents()
{
    return UsageEventFilter().action(VxApplicationMode::UsageAction).rows();
}

// Builds the stored form of the mapping. QVariantMap sorts by key and the output is compact, so
// equal mappings give equal strings whatever order the entries are written in, and tests can
// compare text directly. An empty map gives "{}".
QString record(const QVariantMap &entries)
{
    return QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(entries)).toJson(QJsonDocument::Compact));
}

} // namespace

class TestApplicationMode : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init() before and cleanup() after each data row of a test function, so rows
    // don't share a fixture. A slot with the suffix _data supplies the rows for the slot of the
    // same name without it.
    void init();
    void cleanup();

    void hostSwitchOffLeavesTheModuleInert_data();
    void hostSwitchOffLeavesTheModuleInert();
    void editsPersistAndReport_data();
    void editsPersistAndReport();
    void refusedEditsChangeNothing_data();
    void refusedEditsChangeNothing();
    void frontApplicationSwitchesTheColorMode_data();
    void frontApplicationSwitchesTheColorMode();
    void hdrRestsTheFeature_data();
    void hdrRestsTheFeature();
    void hdrIsSeenWithTheWindowHidden_data();
    void hdrIsSeenWithTheWindowHidden();
    void storedRecordIsCheckedOnLoad_data();
    void storedRecordIsCheckedOnLoad();
    void applyAnnouncesAndReportsTheStoredState_data();
    void applyAnnouncesAndReportsTheStoredState();
    void firstConnectionReportsTheState();
    void setStateLogsPersistsAndReportsOnce_data();
    void setStateLogsPersistsAndReportsOnce();
    void usageParametersNameTheApplication_data();
    void usageParametersNameTheApplication();
    void exitReportsTheSwitchOff_data();
    void exitReportsTheSwitchOff();

private:
    /** Builds and starts the model on a monitor seen before, showing `colorMode`. */
    VxApplicationMode *start(bool featureOn = true, int colorMode = Standard);
    // Looks the mode up in the built model, so call it after start(). The pointer it returns is
    // the one the module's map is expected to hold.
    VxVCPNode *node(const QString &name) const { return m_fixture->model()->getColorModeByName(name); }
    // Reads the settings store instead of asking the module, so a comparison proves that an edit
    // was persisted and not just kept in memory.
    QString storedRecord() const
    {
        return m_fixture->storedModuleSetting(QStringLiteral("VxApplicationMode"), QStringLiteral("record")).toString();
    }
    // Sends the activation through the shared notification object, the route by which the module
    // learns of it. Call settle() afterwards, before checking for monitor writes.
    void bringToFront(const QString &appId) { VxPlatformNotifications::instance()->activateApplication(appId); }
    VxApplicationMode *module() const { return m_fixture->module<VxApplicationMode>(); }

    // Owns the model, the modules and the simulator. Pointers from module() and node() must not be
    // kept past cleanup().
    std::unique_ptr<ModuleTestFixture> m_fixture;
};

// Prepares the fixture but leaves the model unbuilt, so that each test can still store settings
// and set overrides for the module to find.
void TestApplicationMode::init()
{
    m_fixture = std::make_unique<ModuleTestFixture>(QStringLiteral("applicationmode"));
    m_fixture->setMonitor(QStringLiteral("VXAPPMODE"), QStringLiteral("APM0001"));
    m_fixture->addModule<VxApplicationMode>();
    // Marks the current package version as already connected, so first-connection events don't mix
    // with the restore events. The first-connection test undoes this by raising the package
    // version.
    m_fixture->storeConnectedVersion(m_fixture->packageVersion());
    VxPlatformProgram::instance()->clearApplications();
}

// Runs after a failed row too. The fixture goes first, so the module is torn down while its
// overrides and registered applications still exist; clearing them afterwards stops them leaking
// into the next row.
void TestApplicationMode::cleanup()
{
    m_fixture.reset();
    XEnvironment::clearOverrides();
    VxPlatformProgram::instance()->clearApplications();
}

VxApplicationMode *TestApplicationMode::start(bool featureOn, int colorMode)
{
    // With featureOn false the switch is left as the test set it, not forced off. This lets the
    // host switch test try an absent value as well as "false" and "0".
    if (featureOn)
        XEnvironment::setOverride(QLatin1String(VxApplicationMode::FeatureSwitch), QStringLiteral("true"));
    // The simulator needs its value before the fixture starts, so that the model's first reading
    // already shows this mode. The HDR rows depend on it: the module has to be disabled from the
    // outset.
    m_fixture->simulator()->setValue(VcpColorMode, colorMode);
    m_fixture->start();
    return module();
}

// --- host switch ---------------------------------------------------------------------------------

void TestApplicationMode::hostSwitchOffLeavesTheModuleInert_data()
{
    QTest::addColumn<QVariant>("hostValue");
    // An invalid QVariant means no override is set at all, which must count as off just like an
    // explicit "false".
    QTest::newRow("not set") << QVariant();
    QTest::newRow("off") << QVariant(QStringLiteral("false"));
    QTest::newRow("zero") << QVariant(QStringLiteral("0"));
}

// Seeds settings that would switch the feature on, then tries the switch, a registration and an
// application change. None of them may alter the state, the monitor, the usage events or the
// stored record.
void TestApplicationMode::hostSwitchOffLeavesTheModuleInert()
{
    QFETCH(QVariant, hostValue);
    if (hostValue.isValid())
        XEnvironment::setOverride(QLatin1String(VxApplicationMode::FeatureSwitch), hostValue);
    // What an earlier run with the feature on left behind.
    m_fixture->storeModuleSetting<VxApplicationMode>(QStringLiteral("state"), true);
    m_fixture->storeModuleSetting<VxApplicationMode>(QStringLiteral("record"),
                                                     record({{Editor, QStringLiteral("sRGB")}}));
    VxApplicationMode *mode = start(false);

    QVERIFY(!mode->appModeEnabled());
    QVERIFY(!mode->state());
    QVERIFY(mode->modeMap().isEmpty());
    // A null result means the module asks for nothing to be read in the periodic round.
    QCOMPARE(mode->syncPeriodically(), nullptr);

    // ignoreMessage also acts as an expectation: Qt Test fails the function if the announced
    // message never arrives. Each call covers one message and has to precede the action that logs
    // it.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^\\[VxApplicationMode\\] the host does not offer")));
    mode->setState(true);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[VxApplicationMode\\] register mode:")));
    mode->registerMode(QUrl::fromLocalFile(QStringLiteral("/Applications/Editor.app")), node(QStringLiteral("Game")));
    bringToFront(QLatin1String(Editor));
    m_fixture->settle();

    QVERIFY(!mode->state());
    QVERIFY(m_fixture->writesTo(VcpColorMode).isEmpty());
    QVERIFY(appModeEvents().isEmpty());
    // The old mapping stays in the store although modeMap() is empty, so turning the host switch
    // off doesn't cost the user the saved settings.
    QCOMPARE(storedRecord(), record({{Editor, QStringLiteral("sRGB")}}));
}

// --- editing -------------------------------------------------------------------------------------

void TestApplicationMode::editsPersistAndReport_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("appId");
    QTest::addColumn<QString>("modeName");
    QTest::addColumn<QString>("expectedRecord");
    QTest::addColumn<QString>("expectedEvent");

    // The starting record for these rows is Editor mapped to sRGB, so registering Player has to
    // add to it, while registering Editor has to overwrite it.
    const QString editorSRgb = record({{Editor, QStringLiteral("sRGB")}});
    QTest::newRow("register a new application")
        << "register" << Player << "Game"
        << record({{Editor, QStringLiteral("sRGB")}, {Player, QStringLiteral("Game")}}) << "add_setting";
    // A second registration replaces the mapping but is still reported as an addition.
    QTest::newRow("register a mapped application")
        << "register" << Editor << "Game" << record({{Editor, QStringLiteral("Game")}}) << "add_setting";
    QTest::newRow("replace") << "replace" << Editor << "Standard" << record({{Editor, QStringLiteral("Standard")}})
                             << "update_setting";
    // Here the mode name isn't passed to removeMode(). It is the mode the mapping had, which the
    // removal event must still carry, so the module has to read it before dropping the entry.
    QTest::newRow("remove") << "remove" << Editor << "sRGB" << record({}) << "remove_setting";
}

void TestApplicationMode::editsPersistAndReport()
{
    QFETCH(QString, operation);
    QFETCH(QString, appId);
    QFETCH(QString, modeName);
    QFETCH(QString, expectedRecord);
    QFETCH(QString, expectedEvent);
    const QUrl appUrl = QUrl::fromLocalFile(QStringLiteral("/Applications/%1.app").arg(appId.section('.', -1)));
    // registerMode() receives a URL, not an identifier, so the application must be registered
    // under that URL for the module to find which identifier to store.
    VxPlatformProgram::instance()->registerApplication(appId, appId.section('.', -1), appUrl);
    m_fixture->storeModuleSetting<VxApplicationMode>(QStringLiteral("record"),
                                                     record({{Editor, QStringLiteral("sRGB")}}));
    VxApplicationMode *mode = start();
    // Loading the stored settings reports restore events. Clearing them here leaves just the event
    // of the edit, and the spy is likewise attached after the load has announced the map.
    VxDataCollection::clearRecordedEvents();
    QSignalSpy mapChanged(mode, &VxApplicationMode::modeMapChanged);

    if (operation == QLatin1String("register"))
        mode->registerMode(appUrl, node(modeName));
    else if (operation == QLatin1String("replace"))
        mode->replaceMode(appId, node(modeName));
    else
        mode->removeMode(appId);

    QCOMPARE(mapChanged.count(), 1);
    QCOMPARE(storedRecord(), expectedRecord);
    // The expected parameters are display name, identifier and mode, for example "Player",
    // "com.maker.Player", "Game". The identifier stands in second place because there is no bundle
    // on disk at the registered path.
    const QStringList parameters{appId.section('.', -1), appId, modeName};
    QCOMPARE(appModeEvents(), (QList<Event>{{VxDataCollection::SOURCE_USER, expectedEvent, parameters}}));
    if (operation == QLatin1String("remove"))
        QVERIFY(!mode->modeMap().contains(appId));
    else
        QCOMPARE(mode->modeMap().value(appId).value<VxVCPNode *>(), node(modeName));
}

void TestApplicationMode::refusedEditsChangeNothing_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("appId");
    QTest::addColumn<QString>("modeName");
    QTest::addColumn<QString>("warning");

    // An empty mode name becomes a null node in the test body, which stands for a choice without a
    // colour mode.
    QTest::newRow("register without a colour mode") << "register" << Player << ""
                                                    << "register mode:";
    // HDR modes can't be mapped, whether through registering, replacing or a stored record. The
    // load test has the matching row.
    QTest::newRow("register an HDR mode") << "register" << Player << "HDR"
                                          << "register mode:";
    QTest::newRow("register from a cancelled picker") << "register"
                                                      << ""
                                                      << "Game"
                                                      << "register mode:";
    QTest::newRow("replace an unmapped application") << "replace" << Player << "Game"
                                                     << "replace mode:";
    QTest::newRow("replace with an HDR mode") << "replace" << Editor << "HDR"
                                              << "replace mode:";
    QTest::newRow("replace without a colour mode") << "replace" << Editor << ""
                                                   << "replace mode:";
    QTest::newRow("remove an unmapped application") << "remove" << Player << ""
                                                    << "remove mode:";
    QTest::newRow("remove an empty identifier") << "remove"
                                                << ""
                                                << ""
                                                << "remove mode:";
    // In this row and the next the identifier column holds a file name inside a temporary folder.
    // The document exists but is no application; Gone.app is never created.
    QTest::newRow("register a document") << "register"
                                         << "notes.txt"
                                         << "Game"
                                         << "register mode:";
    QTest::newRow("register a path to nothing") << "register"
                                                << "Gone.app"
                                                << "Game"
                                                << "register mode:";
}

// Each refusal must log a warning naming the operation and leave the map, the store, the signals
// and the usage events exactly as they were.
void TestApplicationMode::refusedEditsChangeNothing()
{
    QFETCH(QString, operation);
    QFETCH(QString, appId);
    QFETCH(QString, modeName);
    QFETCH(QString, warning);
    const QString stored = record({{Editor, QStringLiteral("sRGB")}});
    m_fixture->storeModuleSetting<VxApplicationMode>(QStringLiteral("record"), stored);
    // The player is installed; the other files the user may pick are no applications.
    const QUrl playerUrl = QUrl::fromLocalFile(QStringLiteral("/Applications/Player.app"));
    VxPlatformProgram::instance()->registerApplication(QLatin1String(Player), QStringLiteral("Player"), playerUrl);
    QTemporaryDir picked;
    QVERIFY(picked.isValid());
    QFile document(picked.filePath(QStringLiteral("notes.txt")));
    QVERIFY(document.open(QIODevice::WriteOnly) && document.write("text") == 4);
    document.close();
    // The URL stays empty for an empty identifier, which is how a cancelled picker looks to
    // registerMode(). Replace and remove work on the identifier, so the URL has no effect in their
    // rows.
    QUrl appUrl;
    if (appId == QLatin1String(Player))
        appUrl = playerUrl;
    else if (!appId.isEmpty())
        appUrl = QUrl::fromLocalFile(picked.filePath(appId));
    VxApplicationMode *mode = start();
    VxDataCollection::clearRecordedEvents();
    QSignalSpy mapChanged(mode, &VxApplicationMode::modeMapChanged);
    // The node comes from the model, so this lookup must follow start().
    VxVCPNode *colorMode = modeName.isEmpty() ? nullptr : node(modeName);

    // The expected text is anchored at the start and escaped, so the warning must begin with the
    // module's tag followed by the named operation; the rest of the message is free.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[VxApplicationMode\\] ")
                                                          + QRegularExpression::escape(warning)));
    if (operation == QLatin1String("register"))
        mode->registerMode(appUrl, colorMode);
    else if (operation == QLatin1String("replace"))
        mode->replaceMode(appId, colorMode);
    else
        mode->removeMode(appId);

    QCOMPARE(mapChanged.count(), 0);
    QCOMPARE(storedRecord(), stored);
    QCOMPARE(mode->modeMap().keys(), QStringList{QLatin1String(Editor)});
    QVERIFY(appModeEvents().isEmpty());
}

// --- the front application -----------------------------------------------------------------------

void TestApplicationMode::frontApplicationSwitchesTheColorMode_data()
{
    QTest::addColumn<bool>("state");
    QTest::addColumn<int>("colorMode");
    QTest::addColumn<QStringList>("frontApplications");
    QTest::addColumn<QList<int>>("expectedWrites");

    QTest::newRow("mapped") << true << Standard << QStringList{Editor} << QList<int>{SRgb};
    QTest::newRow("unmapped") << true << Standard << QStringList{QStringLiteral("com.maker.Other")} << QList<int>{};
    // Leaving a mapped application doesn't restore the earlier mode. Editor causes the one write
    // of 0x0A, and the unmapped application adds none.
    QTest::newRow("mapped, then unmapped keeps the mode")
        << true << Standard << QStringList{Editor, QStringLiteral("com.maker.Other")} << QList<int>{SRgb};
    // Both switches must reach the monitor in order: 0x0A for Editor, then 0x28 for Player.
    QTest::newRow("one mapped after another")
        << true << Standard << QStringList{Editor, Player} << QList<int>{SRgb, Game};
    QTest::newRow("switch off") << false << Standard << QStringList{Editor} << QList<int>{};
    // The state is on and Editor is mapped, yet a monitor showing HDR must not be written to.
    QTest::newRow("HDR shown") << true << Hdr << QStringList{Editor} << QList<int>{};
}

void TestApplicationMode::frontApplicationSwitchesTheColorMode()
{
    QFETCH(bool, state);
    QFETCH(int, colorMode);
    QFETCH(QStringList, frontApplications);
    QFETCH(QList<int>, expectedWrites);
    m_fixture->storeModuleSetting<VxApplicationMode>(QStringLiteral("state"), state);
    m_fixture->storeModuleSetting<VxApplicationMode>(
        QStringLiteral("record"), record({{Editor, QStringLiteral("sRGB")}, {Player, QStringLiteral("Game")}}));
    start(true, colorMode);
    // Drops the writes made during start-up, so the comparison covers those caused by the
    // application changes.
    m_fixture->clearTranscript();

    for (const QString &appId : frontApplications) {
        bringToFront(appId);
        // Settling inside the loop lets one activation finish before the next, so a row with two
        // applications can expect two separate writes.
        m_fixture->settle();
    }

    QCOMPARE(m_fixture->writesTo(VcpColorMode), expectedWrites);
}

void TestApplicationMode::hdrRestsTheFeature_data()
{
    QTest::addColumn<bool>("state");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QStringList>("expectedSignals");

    // HDR turns enabled off, and active with it, because active needs both the user's switch and
    // enabled. The state itself is untouched, so it is still on when HDR ends.
    QTest::newRow("on, HDR starts") << true << Standard << Hdr << QStringList{"enabled", "active"};
    QTest::newRow("on, HDR ends") << true << Hdr << Standard << QStringList{"enabled", "active"};
    // With the switch off, active is false before and after, so just enabled changes and just its
    // signal may fire.
    QTest::newRow("off, HDR starts") << false << Standard << Hdr << QStringList{"enabled"};
    QTest::newRow("on, another ordinary mode") << true << Standard << Game << QStringList{};
}

void TestApplicationMode::hdrRestsTheFeature()
{
    QFETCH(bool, state);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QStringList, expectedSignals);
    m_fixture->storeModuleSetting<VxApplicationMode>(QStringLiteral("state"), state);
    VxApplicationMode *mode = start(true, from);
    QCOMPARE(mode->enabled(), from != Hdr);
    // One shared list records the order across the three signals, which separate spies couldn't
    // show. The state signal is connected although no row expects it, so a stray emission would
    // make the comparison fail.
    QStringList order;
    connect(mode, &VxApplicationMode::enabledChanged, this, [&] { order << QStringLiteral("enabled"); });
    connect(mode, &VxApplicationMode::activeChanged, this, [&] { order << QStringLiteral("active"); });
    connect(mode, &VxApplicationMode::stateChanged, this, [&] { order << QStringLiteral("state"); });

    // Translates the raw value into a position in the model's mode list: 0x0F is entry 0, 0x0A
    // entry 1, 0x23 entry 2 and Game falls through to entry 3. The mapping depends on the order of
    // that list, so a changed order needs a change here.
    m_fixture->model()->setColorMode(m_fixture->model()->colorModeList().at(to == Standard ? 0
                                                                            : to == SRgb   ? 1
                                                                            : to == Hdr    ? 2
                                                                                           : 3));
    m_fixture->settle();

    QCOMPARE(order, expectedSignals);
    QCOMPARE(mode->enabled(), to != Hdr);
    QCOMPARE(mode->active(), state && to != Hdr);
    QCOMPARE(mode->state(), state);
}

// The feature's usual case: the main window is hidden, so the widgets stopped the colour-mode
// poll. HDR content that starts on the monitor must still rest the feature.
void TestApplicationMode::hdrIsSeenWithTheWindowHidden_data()
{
    QTest::addColumn<bool>("state");
    QTest::addColumn<bool>("expectedEnabled");
    // With the feature on, the module must keep the colour mode being read on its own account, so
    // the change to HDR is noticed and enabled drops to false.
    QTest::newRow("switched on: the mode is still read") << true << false;
    // Enabled stays true here although the monitor shows HDR, because nobody reads the mode. The
    // row guards against needless traffic to the monitor.
    QTest::newRow("switched off: no reason to read it") << false << true;
}

void TestApplicationMode::hdrIsSeenWithTheWindowHidden()
{
    QFETCH(bool, state);
    QFETCH(bool, expectedEnabled);
    m_fixture->storeModuleSetting<VxApplicationMode>(QStringLiteral("state"), state);
    VxApplicationMode *mode = start();
    // Stops the model's own reading of the colour mode, as the widgets do when the window is
    // hidden.
    m_fixture->model()->setSyncCurrentColorMode(false);

    // Changing the simulator directly leaves the model unaware. It can learn of HDR just by
    // reading the monitor, and the next step advances one sync interval to give it that chance.
    m_fixture->simulator()->setValue(VcpColorMode, Hdr); // the input source starts sending HDR
    m_fixture->advance(VxMonitorModel::DefaultSyncIntervalMs);

    QCOMPARE(mode->enabled(), expectedEnabled);
}

// --- load and apply ------------------------------------------------------------------------------

void TestApplicationMode::storedRecordIsCheckedOnLoad_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QStringList>("expectedIds");
    QTest::addColumn<int>("expectedWarnings");

    QTest::newRow("valid") << QVariant(record({{Editor, "sRGB"}, {Player, "Game"}})) << QStringList{Editor, Player}
                           << 0;
    // A record that isn't a JSON object is rejected as a whole: the map stays empty and one
    // warning is logged. The array and number rows follow the same rule.
    QTest::newRow("not JSON") << QVariant(QStringLiteral("{com.maker.Editor: sRGB")) << QStringList{} << 1;
    QTest::newRow("an array") << QVariant(QStringLiteral("[\"sRGB\"]")) << QStringList{} << 1;
    QTest::newRow("a number") << QVariant(42) << QStringList{} << 1;
    // A bad entry is dropped alone. Editor's value 3 is no text, so it costs one warning, while
    // Player's mapping is still loaded.
    QTest::newRow("a value that is no text")
        << QVariant(QStringLiteral("{\"com.maker.Editor\": 3, \"com.maker.Player\": \"Game\"}")) << QStringList{Player}
        << 1;
    QTest::newRow("a mode the monitor lacks")
        << QVariant(record({{Editor, "Cinema"}, {Player, "Game"}})) << QStringList{Player} << 1;
    // Mode names are matched with case: "srgb" doesn't find "sRGB".
    QTest::newRow("translated text is no mode name") << QVariant(record({{Editor, "srgb"}})) << QStringList{} << 1;
    QTest::newRow("an HDR mode") << QVariant(record({{Editor, "HDR"}, {Player, "Game"}})) << QStringList{Player} << 1;
    QTest::newRow("an empty identifier") << QVariant(record({{"", "Game"}, {Player, "Game"}})) << QStringList{Player}
                                         << 1;
    // Identifiers are opaque keys. Slashes, spaces and dots are kept as they are without a
    // warning; among these rows just the empty identifier is refused.
    QTest::newRow("an identifier like a path")
        << QVariant(record({{"/Applications/A b/../x.app", "Game"}})) << QStringList{"/Applications/A b/../x.app"} << 0;
}

void TestApplicationMode::storedRecordIsCheckedOnLoad()
{
    QFETCH(QVariant, stored);
    QFETCH(QStringList, expectedIds);
    QFETCH(int, expectedWarnings);
    m_fixture->storeModuleSetting<VxApplicationMode>(QStringLiteral("record"), stored);
    // One expectation is needed per warning, since each covers a single message.
    for (int i = 0; i < expectedWarnings; ++i)
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^\\[VxApplicationMode\\] stored record")));

    VxApplicationMode *mode = start();

    // The map returns its keys sorted, so a row must list its expected identifiers in that order.
    QCOMPARE(mode->modeMap().keys(), expectedIds);
    for (const QString &appId : expectedIds)
        QVERIFY(mode->modeMap().value(appId).value<VxVCPNode *>() != nullptr);
}

void TestApplicationMode::applyAnnouncesAndReportsTheStoredState_data()
{
    QTest::addColumn<QVariant>("storedState");
    QTest::addColumn<bool>("expectedState");
    QTest::addColumn<bool>("expectedSkip");

    QTest::newRow("on") << QVariant(true) << true << false;
    QTest::newRow("off") << QVariant(false) << false << true;
    // Settings files can hand a boolean back as text, so "true" has to count as on, whereas text
    // such as "maybe" is warned about and read as off.
    QTest::newRow("on as settings-file text") << QVariant(QStringLiteral("true")) << true << false;
    QTest::newRow("not a switch") << QVariant(QStringLiteral("maybe")) << false << true;
}

void TestApplicationMode::applyAnnouncesAndReportsTheStoredState()
{
    QFETCH(QVariant, storedState);
    QFETCH(bool, expectedState);
    QFETCH(bool, expectedSkip);
    // Editor is registered without a URL, so its event shows the name "Editor" with the
    // identifier. Player is left unregistered, and its identifier has to serve as the name too.
    VxPlatformProgram::instance()->registerApplication(QLatin1String(Editor), QStringLiteral("Editor"), {});
    m_fixture->storeModuleSetting<VxApplicationMode>(QStringLiteral("state"), storedState);
    m_fixture->storeModuleSetting<VxApplicationMode>(QStringLiteral("record"),
                                                     record({{Player, "Game"}, {Editor, "sRGB"}}));
    XEnvironment::setOverride(QLatin1String(VxApplicationMode::FeatureSwitch), true);
    if (storedState.toString() == QLatin1String("maybe"))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("stored state is not a switch")));
    // Uses build() and settle() instead of start(), because the spies must be attached between
    // creating the module and applying the stored state. After start() both signals would already
    // have passed.
    m_fixture->build();
    QSignalSpy mapChanged(module(), &VxApplicationMode::modeMapChanged);
    QSignalSpy stateChanged(module(), &VxApplicationMode::stateChanged);
    m_fixture->settle();

    QCOMPARE(mapChanged.count(), 1);
    // The state is announced once even when it is off, so listeners get a signal for the loaded
    // value in either case.
    QCOMPARE(stateChanged.count(), 1);
    QCOMPARE(module()->state(), expectedState);
    // Values at launch are to be skipped exactly when the loaded state is off.
    QCOMPARE(m_fixture->model()->skipApplyValuesWithLaunchTime(module()), expectedSkip);
    // The stored state, then one addition per mapping in identifier order.
    QCOMPARE(appModeEvents(), (QList<Event>{
                                  {VxDataCollection::SOURCE_RESTORE, expectedState ? "on" : "off", {}},
                                  {VxDataCollection::SOURCE_RESTORE, "add_setting", {"Editor", Editor, "sRGB"}},
                                  {VxDataCollection::SOURCE_RESTORE, "add_setting", {Player, Player, "Game"}},
                              }));
}

void TestApplicationMode::firstConnectionReportsTheState()
{
    m_fixture->setPackageVersion(QStringLiteral("2.0.0")); // only 1.0.0 was seen
    m_fixture->storeModuleSetting<VxApplicationMode>(QStringLiteral("state"), true);
    m_fixture->storeModuleSetting<VxApplicationMode>(QStringLiteral("record"), record({{Player, "Game"}}));
    VxApplicationMode *mode = start();
    // The flag is already cleared by the time start() returns, so the first-connection report must
    // have been made during start-up.
    QVERIFY(!m_fixture->model()->isFirstTimeConnected());

    QList<Event> firstConnection;
    // Start-up also records restore events with the same action, so the list is narrowed to the
    // first-connection source before comparing.
    for (const Event &event : appModeEvents()) {
        if (event.source == VxDataCollection::SOURCE_FIRST_CONNECTION)
            firstConnection.append(event);
    }
    QCOMPARE(firstConnection, (QList<Event>{
                                  {VxDataCollection::SOURCE_FIRST_CONNECTION, "on", {}},
                                  {VxDataCollection::SOURCE_FIRST_CONNECTION, "add_setting", {Player, Player, "Game"}},
                              }));
    // Later rounds report nothing more.
    VxDataCollection::clearRecordedEvents();
    QCOMPARE(mode->syncPeriodically(), nullptr);
    m_fixture->advance(VxMonitorModel::DefaultSyncIntervalMs);
    QVERIFY(appModeEvents().isEmpty());
}

// --- switch --------------------------------------------------------------------------------------

void TestApplicationMode::setStateLogsPersistsAndReportsOnce_data()
{
    QTest::addColumn<bool>("initial");
    QTest::addColumn<bool>("value");
    QTest::newRow("on") << false << true;
    QTest::newRow("off") << true << false;
}

// Each row stores the opposite of the value to be set, so the first call is a real change and the
// second a repeat. Signals and events must show one change, not two.
void TestApplicationMode::setStateLogsPersistsAndReportsOnce()
{
    QFETCH(bool, initial);
    QFETCH(bool, value);
    m_fixture->storeModuleSetting<VxApplicationMode>(QStringLiteral("state"), initial);
    VxApplicationMode *mode = start();
    VxDataCollection::clearRecordedEvents();
    m_fixture->clearTranscript();
    QSignalSpy stateChanged(mode, &VxApplicationMode::stateChanged);
    QSignalSpy activeChanged(mode, &VxApplicationMode::activeChanged);

    // This overload compares the whole message, so the logged text must match exactly, for example
    // "[VxApplicationMode] set state: true".
    QTest::ignoreMessage(QtInfoMsg, qPrintable(QStringLiteral("[VxApplicationMode] set state: ")
                                               + (value ? QStringLiteral("true") : QStringLiteral("false"))));
    mode->setState(value);
    mode->setState(value); // a repeat does nothing
    m_fixture->settle();

    QCOMPARE(stateChanged.count(), 1);
    // The monitor shows an ordinary mode, so the feature is enabled and active follows the switch.
    // Under HDR it would stay false.
    QCOMPARE(activeChanged.count(), 1);
    QCOMPARE(m_fixture->storedModuleSetting(QStringLiteral("VxApplicationMode"), QStringLiteral("state")).toBool(),
             value);
    QCOMPARE(appModeEvents(), (QList<Event>{{VxDataCollection::SOURCE_USER, value ? "on" : "off", {}}}));
    // Turning it on sets no colour mode by itself.
    QVERIFY(m_fixture->writesTo(VcpColorMode).isEmpty());
}

// --- usage parameters ----------------------------------------------------------------------------

void TestApplicationMode::usageParametersNameTheApplication_data()
{
    QTest::addColumn<QString>("appId");
    QTest::addColumn<QString>("displayName");
    QTest::addColumn<QString>("bundleName"); // empty: no bundle on disk
    QTest::addColumn<QStringList>("expected");

    const QString longId = QStringLiteral("com.maker.an-application-with-a-rather-long-identifier");
    const QString longBundle = QStringLiteral("An Application With A Very Long Bundle Name.app");
    QTest::newRow("bundle on disk") << "com.maker.Editor"
                                    << "Editor"
                                    << "Editor.app" << QStringList{"Editor", "Editor.app"};
    QTest::newRow("no bundle: the identifier") << "com.maker.Editor"
                                               << "Editor"
                                               << "" << QStringList{"Editor", "com.maker.Editor"};
    // The identifier has 54 characters and doubles as the display name. The first parameter keeps
    // all 54, while the second is cut to 45, so the limit applies to the second parameter alone.
    QTest::newRow("long identifier cut to 45") << longId << longId << "" << QStringList{longId, longId.left(45)};
    // The bundle name has 47 characters including ".app", so the cut to 45 runs through the
    // extension and leaves it ending in ".a".
    QTest::newRow("long bundle name cut to 45")
        << "com.maker.Long"
        << "A long display name that stays whole" << longBundle
        << QStringList{"A long display name that stays whole", longBundle.left(45)};
}

// appToParameters() is static and works from the application registry, so no model is started
// here.
void TestApplicationMode::usageParametersNameTheApplication()
{
    QFETCH(QString, appId);
    QFETCH(QString, displayName);
    QFETCH(QString, bundleName);
    QFETCH(QStringList, expected);
    QTemporaryDir applications;
    QUrl url;
    if (!bundleName.isEmpty()) {
        // A bundle is a directory, so making the path is enough for it to exist. The temporary
        // folder must outlive the call below, because the bundle name is used just when the bundle
        // is really on disk.
        QVERIFY(QDir(applications.path()).mkpath(bundleName));
        url = QUrl::fromLocalFile(applications.filePath(bundleName));
    }
    VxPlatformProgram::instance()->registerApplication(appId, displayName, url);

    QCOMPARE(VxApplicationMode::appToParameters(appId), expected);
}

void TestApplicationMode::exitReportsTheSwitchOff_data()
{
    QTest::addColumn<bool>("state");
    QTest::addColumn<QList<Event>>("expected");
    // Leaving the program ends the feature's effect, so a switch that was on is reported as "off"
    // with the exit source. One that was already off has nothing to report.
    QTest::newRow("on") << true << QList<Event>{{VxDataCollection::SOURCE_EXIT, "off", {}}};
    QTest::newRow("off") << false << QList<Event>{};
}

void TestApplicationMode::exitReportsTheSwitchOff()
{
    QFETCH(bool, state);
    QFETCH(QList<Event>, expected);
    m_fixture->storeModuleSetting<VxApplicationMode>(QStringLiteral("state"), state);
    start();
    // Start-up has already reported the stored state, and in the off row that event alone would
    // break the expected empty list.
    VxDataCollection::clearRecordedEvents();

    // Fires the exit events directly while the fixture is alive, so the recorded events can still
    // be compared afterwards.
    m_fixture->model()->fireExitEvents();

    QCOMPARE(appModeEvents(), expected);
}

// The .moc file included after this is needed because the Q_OBJECT class is defined in a source
// file, not a header. Without it the class's meta-object code would be missing and the test would
// not link.
VISTREL_TEST_MAIN(TestApplicationMode)
#include "tst_applicationmode.moc"
