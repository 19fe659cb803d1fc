/*
 * Drives VxScenario through a simulated monitor and checks which scenario it ends in when an
 * application or a browser page comes to the front. init() prepares the fixture without starting
 * it, so a test can still store settings or change the list of programs before m_fixture->start()
 * makes the module read them. After that a test sets maps and state, attaches its signal spies,
 * sends events through VxPlatformNotifications and settles before comparing. The environment
 * overrides, the program list and the recorded events belong to the whole process, so cleanup()
 * resets them between tests.
 */
#include "VxScenario.h"

#include <ModuleTestFixture.h>
#include <VxDataCollection.h>
#include <VxPlatformNotifications.h>
#include <VxPlatformProgram.h>
#include <VxUtils.h>
#include <XEnvironment.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include "TestProgram.h"
#include <QSignalSpy>
#include <QTest>

#include <memory>

VX_REGISTER_PACKAGE(ZimbaPackage)

/** The scenario assistant: switching by the front application and the front browser page. */
class TestScenarioAssistant : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs init() and cleanup() around each data row as well as each test function, so no
    // row sees the maps or the scenario that the row before it left behind.
    void init();
    void cleanup();

    void switchesByApplication_data();
    void switchesByApplication();
    void switchesByPage_data();
    void switchesByPage();
    void aBrowserInTheApplicationMapIsAnApplication();
    void startUp_data();
    void startUp();
    void storedMapsAreValidated_data();
    void storedMapsAreValidated();
    void refusedPermissionDropsTheBrowser();
    void permittingAnotherBrowserKeepsTheUsersRules();
    void excludedByTheColourModePerApplication();
    void restoredStateCollidingWithTheColourModePerApplicationLoadsOff();
    void nothingWithoutTheDeviceChoice();

private:
    // Asks the fixture for the module on each call rather than keeping a pointer, so nothing here
    // can outlive the fixture's model.
    VxScenario *scenario() const { return m_fixture->module<VxScenario>(); }
    /** Starts with the assistant offered, on, and Safari permitted with `pages` as its rules. */
    void startWithBrowserRules(const QJsonObject &pages);
    // Flattens the spy into the scenario numbers it caught, in order, so one comparison checks
    // values, order and count together.
    static QList<int> switched(const QSignalSpy &spy);

    std::unique_ptr<ModuleTestFixture> m_fixture;
};

namespace {

// These identifiers serve both as the names of front applications and as keys in the maps, so a
// test must use the same constant on both sides.
const QString Safari = QStringLiteral("com.apple.Safari");
const QString Chrome = QStringLiteral("com.google.Chrome");
const QString Word = QStringLiteral("com.microsoft.Word");
const QString Vlc = QStringLiteral("org.videolan.vlc");

// Text that does not parse gives a null document and so an empty object, not an error. A typing
// slip in a test's JSON therefore shows up as a map with no entries.
QJsonObject jsonObject(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).object();
}

/** Rules whose names sort in the order they are tried. */
const QByteArray TestRules = R"({
    "a-keyword": {"scenario": 3, "keywords": ["Match"], "urls": []},
    "b-address": {"scenario": 2, "keywords": [], "urls": ["video.example"]},
    "c-empty": {"scenario": 3, "keywords": [""], "urls": [""]},
    "d-bad": {"scenario": 9, "keywords": ["Broken"], "urls": []},
    "e-site": {"scenario": 2, "keywords": [], "urls": ["YouTube.com"]}
})";

/** Something that reports the colour mode per application on, as VxApplicationMode's `state` does. */
class ApplicationModeOn : public QObject
{
public:
    // The class declares no such property, so setProperty() adds a dynamic one, which
    // property("state") reads back like a declared one. That is why the class needs no Q_OBJECT.
    ApplicationModeOn() { setProperty("state", true); }
};

} // namespace

// Sets up everything the module reads when it starts, but leaves start() to the test. The override
// has to be in place by then, as nothingWithoutTheDeviceChoice() shows by removing it.
void TestScenarioAssistant::init()
{
    XEnvironment::setOverride(QStringLiteral("using.scenario-assistant"), true);
    VxPlatformProgram *program = VxPlatformProgram::instance();
    // The program list is a singleton and outlives the fixture, so it is emptied before the four
    // known programs go in.
    program->clearApplications();
    // The default tables depend on what is installed here: startUp() expects Word and Vlc in the
    // default application map and Chrome and Safari as default browsers. Another entry may change
    // those expectations.
    for (const QString &installed : {Safari, Chrome, Word, Vlc})
        program->registerApplication(installed, installed, {});
    m_fixture = std::make_unique<ModuleTestFixture>(QStringLiteral("scenario"));
    m_fixture->setMonitor(QStringLiteral("VXAPPMODE"), QStringLiteral("SC0003"));
    m_fixture->addModule<VxScenario>();
    m_fixture->storeConnectedVersion(m_fixture->packageVersion());
    // Without an argument the register leaves the module in scenario 1. The tests rely on that
    // start: a result of 1 means that nothing was switched.
    m_fixture->simulator()->addScenarioRegister();
    m_fixture->storeModuleSetting<VxScenario>(QStringLiteral("statisticsVisible"), false);
}

// Also runs after a failed comparison, since QCOMPARE only returns from the test function. The
// fixture goes first, so the module is gone before the shared state it was started with is
// cleared.
void TestScenarioAssistant::cleanup()
{
    m_fixture.reset();
    XEnvironment::clearOverrides();
    VxPlatformProgram::instance()->clearApplications();
    VxDataCollection::clearRecordedEvents();
}

QList<int> TestScenarioAssistant::switched(const QSignalSpy &spy)
{
    QList<int> scenarios;
    // A first argument that does not convert to a number would appear as 0, which none of the
    // expected lists contains.
    for (const QList<QVariant> &arguments : spy)
        scenarios.append(arguments.at(0).toInt());
    return scenarios;
}

// The order matters. Permitting a browser gives it the default rules, so `pages` is set afterwards
// to replace them, and the assistant is turned on last, when its rules are complete.
void TestScenarioAssistant::startWithBrowserRules(const QJsonObject &pages)
{
    m_fixture->start();
    scenario()->setAssistantPermittedBrowsers({Safari});
    scenario()->setAssistantBrowserMaps({{Safari, pages}});
    scenario()->setAssistantState(true);
}

// `scenario` is the one in force at the end and `signalled` lists the switches the assistant
// announced. Both are needed: a needless switch to the scenario already in force would show only
// in the second.
void TestScenarioAssistant::switchesByApplication_data()
{
    QTest::addColumn<bool>("state");
    QTest::addColumn<QString>("front");
    QTest::addColumn<int>("scenario");
    QTest::addColumn<QList<int>>("signalled");

    QTest::newRow("mapped, assistant on") << true << Vlc << 2 << QList<int>{2};
    QTest::newRow("mapped, assistant off") << false << Vlc << 1 << QList<int>{};
    // Word maps to 1 and the test starts in 1, so the assistant finds its rule but has nothing to
    // change or announce.
    QTest::newRow("mapped to the current scenario") << true << Word << 1 << QList<int>{};
    QTest::newRow("not mapped") << true << QStringLiteral("com.example.other") << 1 << QList<int>{};
    QTest::newRow("mapped to no scenario") << true << QStringLiteral("com.example.broken") << 1 << QList<int>{};
}

void TestScenarioAssistant::switchesByApplication()
{
    QFETCH(bool, state);
    QFETCH(QString, front);
    QFETCH(int, scenario);
    QFETCH(QList<int>, signalled);
    m_fixture->start();
    // `this->` is needed because QFETCH declares a local variable called scenario, which hides the
    // method. The map passes through the setter with its 7 intact; that value is refused only when
    // the application comes to the front. A map loaded from the settings is filtered earlier, see
    // storedMapsAreValidated().
    this->scenario()->setAssistantAppMap(
        jsonObject(R"({"org.videolan.vlc": 2, "com.microsoft.Word": 1, "com.example.broken": 7})"));
    this->scenario()->setAssistantState(state);
    QSignalSpy spy(this->scenario(), &VxScenario::assistantScenarioSwitched);
    // QtTest fails a test whose announced message does not arrive, so the warning is announced
    // only for a row that has the assistant on and the broken entry in front.
    if (state && front.endsWith(QLatin1String("broken")))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("names scenario 7, which is none")));

    VxPlatformNotifications::instance()->activateApplication(front);
    // A switch goes through the module's queue and takes effect only once the monitor has been
    // written. Comparing without settling would still see scenario 1.
    m_fixture->settle();

    QCOMPARE(switched(spy), signalled);
    QCOMPARE(this->scenario()->currentScenarioValue(), scenario);
}

// The rows run against TestRules. Rules are tried in the order of their names, which is how
// QJsonObject sorts its keys, and the first match decides.
void TestScenarioAssistant::switchesByPage_data()
{
    QTest::addColumn<bool>("state");
    QTest::addColumn<bool>("laterTab"); // the page changes while the browser is in front
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("scenario");

    QTest::newRow("host ends in the fragment") << true << false << "https://www.youtube.com/watch?v=1"
                                               << "x" << 2;
    QTest::newRow("the page changes in front") << true << true << "https://youtube.com/"
                                               << "x" << 2;
    QTest::newRow("assistant off") << false << true << "https://youtube.com/"
                                   << "x" << 1;
    // The fragment must close the host. Here it stands at the front, and the host really ends in
    // example.net.
    QTest::newRow("look-alike host") << true << false << "https://youtube.com.example.net/"
                                     << "x" << 1;
    // The letters match at the end, but "not" comes directly before them. A fragment has to be the
    // whole host or follow a dot, so a plain endsWith() would wrongly give 2.
    QTest::newRow("fragment inside another name") << true << false << "https://notyoutube.com/"
                                                  << "x" << 1;
    QTest::newRow("fragment only in the path") << true << false << "https://example.net/youtube.com"
                                               << "x" << 1;
    // QUrl reads this text as a relative path and reports an empty host, so the module has to find
    // the host in another way.
    QTest::newRow("without a scheme") << true << false << "www.youtube.com/watch"
                                      << "x" << 2;
    // Here QUrl takes "youtube.com" for the scheme and "8080/x" for the path, a different
    // misreading from the row above, yet the same result is expected.
    QTest::newRow("without a scheme, with a port") << true << false << "youtube.com:8080/x"
                                                   << "x" << 2;
    QTest::newRow("keyword in the title, any case") << true << false << "https://example.net/"
                                                    << "a MATCH here" << 3;
    // Two rules match: a-keyword through the title gives 3, b-address through the host gives 2.
    // The name a-keyword sorts first, so 3 wins.
    QTest::newRow("the rule sorting first wins over an address match") << true << false << "https://video.example/"
                                                                       << "Match" << 3;
    // An empty string is contained in any text, so c-empty would send all pages that reach it to
    // scenario 3 if its empty keyword and address were not skipped.
    QTest::newRow("empty patterns match nothing") << true << false << "https://example.net/"
                                                  << "anything" << 1;
    // The title matches d-bad, whose scenario 9 lies outside 1 to 3. The test expects a warning
    // and no switch.
    QTest::newRow("a rule without a scenario switches nothing") << true << false << "https://example.net/"
                                                                << "Broken" << 1;
}

void TestScenarioAssistant::switchesByPage()
{
    QFETCH(bool, state);
    QFETCH(bool, laterTab);
    QFETCH(QString, address);
    QFETCH(QString, title);
    QFETCH(int, scenario);
    startWithBrowserRules(jsonObject(TestRules));
    // The helper has already turned the assistant on, so an off row also covers turning it off
    // again with its rules in place.
    this->scenario()->setAssistantState(state);
    QSignalSpy spy(this->scenario(), &VxScenario::assistantScenarioSwitched);
    if (state && title == QLatin1String("Broken"))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("names scenario 9, which is none")));
    VxPlatformNotifications *notifications = VxPlatformNotifications::instance();

    // The first branch brings Safari to the front on a page that matches no rule and changes the
    // page afterwards; the second has the page in place before Safari comes forward. In the off
    // row the test listens to the tab itself, so the change is still reported and the module has
    // to ignore it.
    if (laterTab) {
        notifications->showBrowserPage(Safari, QUrl(QStringLiteral("https://example.net/")), QStringLiteral("start"));
        notifications->activateApplication(Safari);
        // A followed tab reports its page changes only while the assistant is on.
        if (!state)
            VxPlatformProgram::instance()->listenActiveBrowserFocusTab(Safari);
        notifications->showBrowserPage(Safari, QUrl(address), title);
    } else {
        notifications->showBrowserPage(Safari, QUrl(address), title);
        notifications->activateApplication(Safari);
    }
    m_fixture->settle();

    QCOMPARE(this->scenario()->currentScenarioValue(), scenario);
    // A row that ends in 1 never left it, so no switch may be announced. Any other row must
    // announce its scenario exactly once.
    QCOMPARE(switched(spy), scenario == 1 ? QList<int>{} : QList<int>{scenario});
}

// Safari has both a page rule that would give 2 for this address and an entry in the application
// map that gives 3. The application map wins.
void TestScenarioAssistant::aBrowserInTheApplicationMapIsAnApplication()
{
    startWithBrowserRules(jsonObject(TestRules));
    scenario()->setAssistantAppMap({{Safari, 3}});
    VxPlatformNotifications *notifications = VxPlatformNotifications::instance();
    notifications->showBrowserPage(Safari, QUrl(QStringLiteral("https://youtube.com/")), QStringLiteral("x"));

    notifications->activateApplication(Safari);
    m_fixture->settle();

    QCOMPARE(scenario()->currentScenarioValue(), 3);
    // With its scenario settled by the application map, the browser's tabs need not be followed at
    // all.
    QVERIFY(!VxPlatformProgram::instance()->listenedBrowsers().contains(Safari));
}

void TestScenarioAssistant::startUp_data()
{
    QTest::addColumn<bool>("storedMaps");
    QTest::addColumn<bool>("listReady");

    QTest::newRow("nothing stored, list ready") << false << true;
    QTest::newRow("nothing stored, list late") << false << false;
    QTest::newRow("maps stored, list ready") << true << true;
    QTest::newRow("maps stored, list late") << true << false;
}

// Covers both orders in which the program list and the module can become ready. The defaults
// depend on that list, so with a late list they must be filled in when it is announced.
void TestScenarioAssistant::startUp()
{
    QFETCH(bool, storedMaps);
    QFETCH(bool, listReady);
    const QJsonObject ownRules = jsonObject(R"({"mine": {"scenario": 2, "keywords": ["Film"], "urls": []}})");
    // Safari is permitted in all rows, so that it gets rules to compare even where no maps are
    // stored.
    m_fixture->storeModuleSetting<VxScenario>(QStringLiteral("Assistant/permittedBrowsers"), QStringList{Safari});
    if (storedMaps) {
        m_fixture->storeModuleSetting<VxScenario>(QStringLiteral("Assistant/appMap"), R"({"com.example.mine": 3})");
        // Maps are stored as JSON text, not as nested settings, so the object is serialised first.
        m_fixture->storeModuleSetting<VxScenario>(
            QStringLiteral("Assistant/browserMaps"),
            QString::fromUtf8(QJsonDocument(QJsonObject{{Safari, ownRules}}).toJson()));
    }
    VxPlatformProgram::instance()->setAppListReady(listReady);

    m_fixture->start();
    if (!listReady) {
        QCOMPARE(scenario()->assistantDefaultBrowsers(), QStringList{});
        VxPlatformNotifications::instance()->initializeAppList();
        VxPlatformNotifications::instance()->initializeAppList(); // announced twice: read once
    }

    // A stored map replaces the defaults and is not merged with them: with com.example.mine
    // stored, Word and Vlc are absent even though they are installed.
    const QJsonObject expectedApps =
        storedMaps ? QJsonObject{{"com.example.mine", 3}} : QJsonObject{{Word, 1}, {Vlc, 2}};
    QCOMPARE(scenario()->assistantAppMap(), expectedApps);
    // Chrome comes first here although Safari was registered first, so the order of registration
    // does not carry over.
    QCOMPARE(scenario()->assistantDefaultBrowsers(), (QStringList{Chrome, Safari}));
    // Pins the size of the default rule table. Adding or removing a default rule means changing
    // this number too.
    QCOMPARE(scenario()->assistantDefaultBrowserMap().size(), 47);
    const QJsonObject safariRules = scenario()->assistantBrowserMaps().value(Safari).toObject();
    QCOMPARE(safariRules, storedMaps ? ownRules : scenario()->assistantDefaultBrowserMap());
    // Defaults stay in memory until the user saves.
    QCOMPARE(m_fixture->storedModuleSetting(QStringLiteral("VxScenario"), QStringLiteral("Assistant/appMap")).isValid(),
             storedMaps);
}

// Damage is handled at two levels. Where the text parses, only the bad entries go and the rest is
// kept, even if that leaves an empty map; where the text as a whole is unusable, the defaults take
// its place.
void TestScenarioAssistant::storedMapsAreValidated_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<QString>("warning");

    QTest::newRow("application map value outside 1 to 3") << "Assistant/appMap"
                                                          << R"({"a": 2, "b": 7, "c": "x"})"
                                                          << R"({"a":2})"
                                                          << "maps to no scenario";
    // Rule p goes because its address list holds a number. Rule q has neither list and stays, so a
    // missing list is allowed while a wrong one is not.
    QTest::newRow("page rule with a list of numbers")
        << "Assistant/browserMaps"
        << R"({"s": {"p": {"scenario": 2, "urls": [1]}, "q": {"scenario": 3}}})"
        << R"({"s":{"q":{"scenario":3}}})"
        << "is no rule";
    QTest::newRow("browser rules that are no object") << "Assistant/browserMaps"
                                                      << R"({"s": 4})"
                                                      << "{}"
                                                      << "are no object";
    QTest::newRow("text that is no JSON") << "Assistant/appMap"
                                          << "{oops"
                                          << "defaults"
                                          << "is no JSON";
    // One blank more than the bound. Blanks are no JSON either, so getting the size warning shows
    // that the length is checked before the text is parsed.
    QTest::newRow("text larger than the bound")
        << "Assistant/appMap" << QString(int(VxScenario::MaxStoredTableBytes) + 1, QLatin1Char(' ')) << "defaults"
        << "is larger than";
}

void TestScenarioAssistant::storedMapsAreValidated()
{
    QFETCH(QString, key);
    QFETCH(QString, stored);
    QFETCH(QString, loaded);
    QFETCH(QString, warning);
    m_fixture->storeModuleSetting<VxScenario>(key, stored);
    // Each ignoreMessage() accounts for one message. The first row has two bad entries, b and c,
    // and so needs a second call.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(warning)));
    if (warning == QLatin1String("maps to no scenario"))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(warning)));

    m_fixture->start();

    const QJsonObject value =
        key == QLatin1String("Assistant/appMap") ? scenario()->assistantAppMap() : scenario()->assistantBrowserMaps();
    if (loaded == QLatin1String("defaults"))
        QCOMPARE(value, (QJsonObject{{Word, 1}, {Vlc, 2}}));
    else
        QCOMPARE(value, jsonObject(loaded.toUtf8()));
    // The refused text is kept whole under its key with "Refused" added, such as
    // Assistant/appMapRefused, so the entries that were dropped can still be recovered.
    QCOMPARE(m_fixture->storedModuleSetting(QStringLiteral("VxScenario"), key + QStringLiteral("Refused")).toString(),
             stored);
}

// One refused browser must not spoil the request for the other: Safari goes through, while Chrome
// is missing from the list in memory, from the stored list and from the rules.
void TestScenarioAssistant::refusedPermissionDropsTheBrowser()
{
    VxPlatformProgram::instance()->setBrowserPermission(Chrome, false);
    m_fixture->start();

    scenario()->setAssistantPermittedBrowsers({Chrome, Safari});

    QCOMPARE(scenario()->assistantPermittedBrowsers(), QStringList{Safari});
    QCOMPARE(m_fixture->storedModuleSetting(QStringLiteral("VxScenario"), QStringLiteral("Assistant/permittedBrowsers"))
                 .toStringList(),
             QStringList{Safari});
    QCOMPARE(scenario()->assistantBrowserMaps().keys(), QStringList{Safari});
}

void TestScenarioAssistant::permittingAnotherBrowserKeepsTheUsersRules()
{
    startWithBrowserRules(jsonObject(TestRules));

    // Safari is named again although it is permitted already. Only the newcomer may receive the
    // default rules; refilling the whole list would overwrite what the user wrote for Safari.
    scenario()->setAssistantPermittedBrowsers({Safari, Chrome});

    QCOMPARE(scenario()->assistantBrowserMaps().value(Safari).toObject(), jsonObject(TestRules));
    QCOMPARE(scenario()->assistantBrowserMaps().value(Chrome).toObject(), scenario()->assistantDefaultBrowserMap());
}

void TestScenarioAssistant::excludedByTheColourModePerApplication()
{
    // The model is given only a pointer to this local object, and the fixture outlives the test
    // function, so the property is emptied again at the end.
    ApplicationModeOn applicationMode;
    m_fixture->start();
    m_fixture->model()->setProperty("applicationMode", QVariant::fromValue<QObject *>(&applicationMode));
    QSignalSpy changed(scenario(), &VxScenario::assistantStateChanged);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("assistant state refused")));

    scenario()->setAssistantState(true);

    QCOMPARE(scenario()->assistantState(), false);
    // A refused request leaves no trace: no signal, and no stored value that the next start could
    // restore.
    QCOMPARE(changed.count(), 0);
    QVERIFY(!m_fixture->storedModuleSetting(QStringLiteral("VxScenario"), QStringLiteral("Assistant/state")).isValid());
    m_fixture->model()->setProperty("applicationMode", QVariant());
}

void TestScenarioAssistant::restoredStateCollidingWithTheColourModePerApplicationLoadsOff()
{
    ApplicationModeOn applicationMode;
    m_fixture->storeModuleSetting<VxScenario>(QStringLiteral("Assistant/state"), true);
    // The hook runs once the model exists but before it starts up, so the colliding mode is
    // already on when the module restores its state.
    m_fixture->setBeforeStartup([&applicationMode](ModuleTestModel *model) {
        model->setProperty("applicationMode", QVariant::fromValue<QObject *>(&applicationMode));
    });
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("the assistant starts off")));

    m_fixture->start();

    QCOMPARE(scenario()->assistantState(), false);
    // Only the running state is off. The stored choice stays true, so loading does not overwrite
    // what the user chose.
    QCOMPARE(m_fixture->storedModuleSetting(QStringLiteral("VxScenario"), QStringLiteral("Assistant/state")).toBool(),
             true);
    m_fixture->model()->setProperty("applicationMode", QVariant());
}

// The stored state and map would lead to scenario 2 for Vlc if they were read. With the override
// gone the application map stays empty, without even the defaults.
void TestScenarioAssistant::nothingWithoutTheDeviceChoice()
{
    XEnvironment::clearOverrides();
    m_fixture->storeModuleSetting<VxScenario>(QStringLiteral("Assistant/state"), true);
    m_fixture->storeModuleSetting<VxScenario>(QStringLiteral("Assistant/appMap"), R"({"org.videolan.vlc": 2})");
    m_fixture->start();

    VxPlatformNotifications::instance()->activateApplication(Vlc);
    m_fixture->settle();

    QCOMPARE(scenario()->assistantEnabled(), false);
    QCOMPARE(scenario()->assistantAppMap(), QJsonObject{});
    QCOMPARE(scenario()->currentScenarioValue(), 1);
}

VISTREL_TEST_MAIN(TestScenarioAssistant)
#include "tst_assistant.moc"
