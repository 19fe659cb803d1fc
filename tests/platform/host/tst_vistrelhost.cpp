// vistrel-host as a user starts it: listing the packages, attaching simulated monitors and
// rendering the main window.

#include <QImage>
#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QSet>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include "TestProgram.h"
#include <QtTest>

#include <optional>

#include <csignal>

#ifdef VISTREL_TEST_HAS_XCB
#  include <xcb/xcb.h>
#endif

namespace {

struct Run
{
    int exitCode = -1;
    QString output; // standard output and error together
};

// The host runs offscreen in `home`, with no standard folder of the caller's pointing elsewhere.
void startHost(QProcess &host, const QStringList &arguments, const QString &home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("HOME"), home);
    for (const char *variable :
         {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR"})
        environment.remove(QLatin1String(variable));
    host.setProcessEnvironment(environment);
    host.start(QStringLiteral(VISTREL_HOST), arguments);
}

// Runs the host to its end in `home`; without one, in a temporary home of its own.
Run runHost(const QStringList &arguments, const QString &home = {})
{
    const QTemporaryDir temporaryHome;
    QProcess host;
    host.setProcessChannelMode(QProcess::MergedChannels);
    startHost(host, arguments, home.isEmpty() ? temporaryHome.path() : home);
    if (!host.waitForFinished(120000)) {
        host.kill();
        host.waitForFinished();
        return {-1, QString::fromUtf8(host.readAll())};
    }
    return {host.exitStatus() == QProcess::NormalExit ? host.exitCode() : -1, QString::fromUtf8(host.readAll())};
}

// Every file below `folder`, relative to it.
QStringList filesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(folder).relativeFilePath(it.next()));
    return files;
}

// The long options ("--name") a text mentions.
QSet<QString> longOptionsIn(const QString &text)
{
    QSet<QString> options;
    static const QRegularExpression option(QStringLiteral("(?<![\\w-])--[a-z][a-z-]*"));
    for (QRegularExpressionMatchIterator it = option.globalMatch(text); it.hasNext();)
        options.insert(it.next().captured());
    return options;
}

// The first pixel where `a` and `b` differ inside `area`; none when they are the same there.
std::optional<QPoint> firstDifference(const QImage &a, const QImage &b, const QRect &area)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                return QPoint(x, y);
        }
    }
    return std::nullopt;
}

bool hasMoreThanOneColour(const QImage &image)
{
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); y += 3) {
        for (int x = 0; x < image.width(); x += 3) {
            if (image.pixel(x, y) != first)
                return true;
        }
    }
    return false;
}

} // namespace

class TestVistrelHost : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listsPackagesModelsAndWidgets_data();
    void listsPackagesModelsAndWidgets();
    void rejectsBadArguments_data();
    void rejectsBadArguments();
    void screenshotShowsTheMainWindow_data();
    void screenshotShowsTheMainWindow();
    void openPageShowsTheTilePage_data();
    void openPageShowsTheTilePage();
    void frontApplicationSwitchesTheColourMode_data();
    void frontApplicationSwitchesTheColourMode();
    void scenarioFollowsTheFrontBrowserTabAndTheSchedule_data();
    void scenarioFollowsTheFrontBrowserTabAndTheSchedule();
    void firstFrameComesWithTheWidgetsCompiled_data();
    void firstFrameComesWithTheWidgetsCompiled();
    void firstFrameLooksLikeTheFilledWindow_data();
    void firstFrameLooksLikeTheFilledWindow();
    void firstFrameComesBeforeThePackagesLoad();
    void otherMonitorsAttachOnceTheFirstOnesTilesAreShown();
    void missingPackagesFailAfterTheFirstFrame();
    void headerBarSpeaksTheLocale_data();
    void headerBarSpeaksTheLocale();
    void headerBarTakesTheColourScheme_data();
    void headerBarTakesTheColourScheme();
    void settingsFolderKeepsEverythingTheRunWrites();
    void helpListsTheReadmeOptions();
    void firstFrameImageAloneQuits();
    void unusableInputIsNamed_data();
    void unusableInputIsNamed();
    void signalsQuitThroughTheNormalQuit_data();
    void signalsQuitThroughTheNormalQuit();
    void secondHostOnTheSettingsFolderQuits();
    void hiddenTileStaysHiddenUntilShown_data();
    void hiddenTileStaysHiddenUntilShown();
    void featuresWorkOnEverySimulatedMonitor_data();
    void featuresWorkOnEverySimulatedMonitor();
    void settingsNamingAFileIsRefused();
    void runsWhileTheWindowIsNotExposed();

private:
    QTemporaryDir m_folder;
};

void TestVistrelHost::listsPackagesModelsAndWidgets_data()
{
    QTest::addColumn<QString>("pluginDir");
    QTest::addColumn<QStringList>("expectedLines");
    QTest::newRow("Ostra") << OSTRA_PLUGIN_DIR
                           << QStringList{"OstraPackage", "    OS-Generic", "    OS40W2",
                                          "    qrc:///OstraPackage/qml/OstraPackage/Widgets/VxHDRWidget.qml"};
    QTest::newRow("test plug-in") << TWIN_PLUGIN_DIR << QStringList{"TwinPackage", "    TW-Generic"};
    QTest::newRow("a widget hidden by default")
        << OSTRA_PLUGIN_DIR
        << QStringList{
               "FenwelPackage",
               "    qrc:///FenwelPackage/qml/FenwelPackage/Widgets/VxDirectSearchWidget.qml  (hidden by default)"};
}

void TestVistrelHost::listsPackagesModelsAndWidgets()
{
    QFETCH(QString, pluginDir);
    QFETCH(QStringList, expectedLines);
    const Run run = runHost({"--plugins", pluginDir, "--list"});
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = run.output.split('\n');
    for (const QString &expected : expectedLines) {
        const bool found =
            std::any_of(lines.begin(), lines.end(), [&](const QString &line) { return line.startsWith(expected); });
        QVERIFY2(found, qPrintable(expected + " missing in:\n" + run.output));
    }
}

void TestVistrelHost::rejectsBadArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no plug-ins") << QStringList{"--plugins", m_folder.filePath("empty"), "--list"};
    QTest::newRow("malformed monitor") << QStringList{"--monitor", "OstraPackage", "--screenshot", "x.png"};
    QTest::newRow("negative latency") << QStringList{"--bus-latency", "-5", "--list"};
    QTest::newRow("endless monitors file")
        << QStringList{"--monitors", "/dev/zero", "--screenshot", m_folder.filePath("zero.png")};
    QTest::newRow("Focus mode without an id") << QStringList{"--focus-mode", "=Work", "--list"};
    QTest::newRow("Focus mode given twice")
        << QStringList{"--focus-mode", "work=Work", "--focus-mode", "work=Other", "--list"};
    QTest::newRow("Focus on an unknown mode") << QStringList{"--focus-mode", "work=Work", "--focus", "sleep", "--list"};
    QTest::newRow("unknown model only") << QStringList{"--monitor", "OstraPackage:NOPE", "--screenshot",
                                                       m_folder.filePath("nope.png")};
}

void TestVistrelHost::rejectsBadArguments()
{
    QFETCH(QStringList, arguments);
    const Run run = runHost(arguments + QStringList{"--settings", m_folder.filePath("bad-settings")});
    QVERIFY2(run.exitCode > 0, qPrintable(run.output));
    QVERIFY(run.output.contains("vistrel-host: "));
}

void TestVistrelHost::screenshotShowsTheMainWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("default monitor") << QStringList{};
    QTest::newRow("two monitors, slow bus, dark") << QStringList{
        "--monitor", "OstraPackage:OS27Q1:SER-1", "--monitor", "OstraPackage:OS40W2", "--bus-latency", "5", "--dark"};
    QTest::newRow("as macOS") << QStringList{"--act-as-macos"};
}

void TestVistrelHost::screenshotShowsTheMainWindow()
{
    QFETCH(QStringList, arguments);
    const QString png = m_folder.filePath(QStringLiteral("%1.png").arg(QTest::currentDataTag()));
    const Run run = runHost(
        arguments
        + QStringList{"--plugins", OSTRA_PLUGIN_DIR, "--settings", m_folder.filePath("settings"), "--screenshot", png});
    QVERIFY2(run.exitCode == 0, qPrintable(run.output));
    QVERIFY2(!run.output.contains(".qml:"), qPrintable(run.output)); // no QML warning
    const QImage image(png);
    QVERIFY(!image.isNull());
    QVERIFY(image.width() > 100 && image.height() > 100);
    QVERIFY(hasMoreThanOneColour(image));
}

void TestVistrelHost::openPageShowsTheTilePage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("tile");
    QTest::addColumn<int>("panelWidth");  // the page panel's width on the screenshot
    QTest::addColumn<QString>("refusal"); // empty: the page opens
    const QStringList ostra{"--monitor", "OstraPackage:OS27Q1"};
    QTest::newRow("brightness page") << ostra << "VxBrightnessWidget" << 360 << QString();
    QTest::newRow("file name with suffix") << ostra << "VxBrightnessWidget.qml" << 360 << QString();
    QTest::newRow("German brightness page")
        << ostra + QStringList{"--locale", "de"} << "VxBrightnessWidget" << 360 << QString();
    QTest::newRow("brightness page without colour sync")
        << QStringList{"--monitor", "ZimbaPackage:ZB24F1"} << "VxBrightnessWidget" << 360 << QString();
    QTest::newRow("page column with long texts")
        << ostra + QStringList{"--locale", "ru"} << "VxSmartKvmWidget" << 360 << QString();
    QTest::newRow("shortcut table wider than the panel") << ostra << "VxShortcutsWidget" << 682 + 32 + 24 << QString();
    QTest::newRow("no such tile") << ostra << "VxNoSuchWidget" << 0 << "shows no tile VxNoSuchWidget.qml";
    QTest::newRow("tile without a page") << ostra << "VxInputSourceWidget" << 0 << "has no page";
    QTest::newRow("path instead of a name")
        << ostra << "../VxBrightnessWidget" << 0 << "--open-page wants a widget file name";
}

void TestVistrelHost::openPageShowsTheTilePage()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, tile);
    QFETCH(int, panelWidth);
    QFETCH(QString, refusal);
    const QStringList common =
        arguments + QStringList{"--plugins", OSTRA_PLUGIN_DIR, "--settings", m_folder.filePath("page-settings")};
    const QString withPage = m_folder.filePath(QStringLiteral("page %1.png").arg(QTest::currentDataTag()));
    const Run run = runHost(common + QStringList{"--open-page", tile, "--screenshot", withPage});
    if (!refusal.isEmpty()) {
        QVERIFY2(run.exitCode > 0, qPrintable(run.output));
        QVERIFY2(run.output.contains(refusal), qPrintable(run.output));
        return;
    }
    QVERIFY2(run.exitCode == 0, qPrintable(run.output));
    QVERIFY2(!run.output.contains(".qml:"), qPrintable(run.output)); // no QML warning

    const QString withoutPage = m_folder.filePath(QStringLiteral("no page %1.png").arg(QTest::currentDataTag()));
    const Run plain = runHost(common + QStringList{"--screenshot", withoutPage});
    QVERIFY2(plain.exitCode == 0, qPrintable(plain.output));
    // The page panel slides in from the right edge over the dimmed tiles.
    const QImage page(withPage);
    const QImage tiles(withoutPage);
    QCOMPARE(page.size(), tiles.size());
    const QRect panel(page.width() - 300, 100, 280, page.height() - 200);
    QVERIFY(page.copy(panel) != tiles.copy(panel));
    QVERIFY(hasMoreThanOneColour(page.copy(panel)));
    // Along the bottom row, where no tile lies, the dimmed window ends where the panel starts.
    const int y = page.height() - 5;
    int panelLeft = 0;
    while (panelLeft < page.width() && page.pixel(panelLeft, y) == page.pixel(0, y))
        ++panelLeft;
    QCOMPARE(page.width() - panelLeft, panelWidth);
}

void TestVistrelHost::frontApplicationSwitchesTheColourMode_data()
{
    QTest::addColumn<QString>("front");
    QTest::addColumn<bool>("switches");
    QTest::newRow("mapped application") << "com.example.Editor" << true;
    QTest::newRow("unmapped application") << "com.example.Player" << false;
}

// A user who mapped an application to a colour mode brings it to the front.
void TestVistrelHost::frontApplicationSwitchesTheColourMode()
{
    QFETCH(QString, front);
    QFETCH(bool, switches);
    const QString settings = m_folder.filePath(QStringLiteral("appmode-%1").arg(QTest::currentDataTag()));
    QVERIFY(QDir().mkpath(settings + QStringLiteral("/Vistrel")));
    QSettings stored(settings + QStringLiteral("/Vistrel/vistrel-host.ini"), QSettings::IniFormat);
    const QString module = QStringLiteral("monitors/OS27Q1_SERAPP/VxApplicationMode/");
    stored.setValue(module + QStringLiteral("state"), true);
    stored.setValue(module + QStringLiteral("record"), QStringLiteral("{\"com.example.Editor\":\"sRGB\"}"));
    stored.sync();

    const QString png = m_folder.filePath(QStringLiteral("appmode-%1.png").arg(QTest::currentDataTag()));
    const Run run =
        runHost({"--plugins", OSTRA_PLUGIN_DIR, "--settings", settings, "--monitor", "OstraPackage:OS27Q1:SERAPP",
                 "--env", "using.application-mode=true", "--app", "com.example.Editor=Editor", "--app",
                 "com.example.Player=Player", "--front-app", front, "--screenshot", png});

    QVERIFY2(run.exitCode == 0, qPrintable(run.output));
    QCOMPARE(run.output.contains(QStringLiteral("[VxApplicationMode] application mode: com.example.Editor")), switches);
}

void TestVistrelHost::scenarioFollowsTheFrontBrowserTabAndTheSchedule_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected");
    QTest::newRow("matching tab in front")
        << QStringList{"--browser-tab", "com.apple.Safari,https://www.youtube.com/watch?v=1,Clip", "--front-app",
                       "com.apple.Safari"}
        << "[VxScenario] assistant browser mode: com.apple.Safari YouTube 2";
    // A browser given only by its tab is installed all the same.
    QTest::newRow("matching tab of a browser no --app names")
        << QStringList{"--browser-tab", "com.google.Chrome,https://www.youtube.com/watch?v=1,Clip", "--front-app",
                       "com.google.Chrome"}
        << "[VxScenario] assistant browser mode: com.google.Chrome YouTube 2";
    QTest::newRow("mapped application in front")
        << QStringList{"--front-app", "org.videolan.vlc"} << "[VxScenario] assistant app mode: org.videolan.vlc 2";
    QTest::newRow("a running schedule") << QStringList{} << "[VxScenario] re-trigger ongoing schedule: ScenarioGame";
}

// The assistant, switched on by the host, follows the front application and browser tab; a
// stored schedule that runs now is applied at start.
void TestVistrelHost::scenarioFollowsTheFrontBrowserTabAndTheSchedule()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);
    const QString settings = m_folder.filePath(QStringLiteral("scenario-%1").arg(QTest::currentDataTag()));
    QVERIFY(QDir().mkpath(settings + QStringLiteral("/Vistrel")));
    QSettings stored(settings + QStringLiteral("/Vistrel/vistrel-host.ini"), QSettings::IniFormat);
    const QString module = QStringLiteral("monitors/ZB27Q2_SERSCN/VxScenario/");
    stored.setValue(module + QStringLiteral("Assistant/state"), true);
    stored.setValue(module + QStringLiteral("Assistant/permittedBrowsers"),
                    QStringList{"com.apple.Safari", "com.google.Chrome"});
    const QTime now = QTime::currentTime();
    stored.setValue(
        module + QStringLiteral("schedules"),
        QStringLiteral(R"([{"scenario":3,"timePeriod":{"startTime":"%1","endTime":"%2","days":[1,2,3,4,5,6,7]}}])")
            .arg(now.addSecs(-3600).toString("hh:mm"), now.addSecs(3600).toString("hh:mm")));
    stored.sync();

    const QString png = m_folder.filePath(QStringLiteral("scenario-%1.png").arg(QTest::currentDataTag()));
    const Run run = runHost(QStringList{"--plugins", OSTRA_PLUGIN_DIR, "--settings", settings, "--monitor",
                                        "ZimbaPackage:ZB27Q2:SERSCN", "--env", "using.scenario-assistant=true", "--app",
                                        "com.apple.Safari=Safari", "--app", "org.videolan.vlc=VLC", "--screenshot", png}
                            + arguments);

    QVERIFY2(run.exitCode == 0, qPrintable(run.output));
    QVERIFY2(run.output.contains(expected), qPrintable(run.output.right(3000)));
}

void TestVistrelHost::firstFrameComesWithTheWidgetsCompiled_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("packages"); // how many package plug-ins load; -1: every one there is
    QTest::newRow("one monitor") << QStringList{"--monitor", "OstraPackage:OS27Q1:FF-1"} << 1;
    QTest::newRow("four monitors of different models")
        << QStringList{"--monitor", "OstraPackage:OS27Q1:FF-1", "--monitor", "OstraPackage:OS24F1:FF-2",
                       "--monitor", "OstraPackage:OS27U2:FF-3", "--monitor", "OstraPackage:OS32U1:FF-4"}
        << 1;
    QTest::newRow("as macOS, a monitor of each package") << QStringList{"--act-as-macos"} << -1;
}

// The window shows its frame first and builds the tiles after it; both moments come once, in
// that order, with every widget loaded.
void TestVistrelHost::firstFrameComesWithTheWidgetsCompiled()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, packages);
    const QString settings = m_folder.filePath(QStringLiteral("first-frame-%1").arg(QTest::currentDataTag()));
    const Run run =
        runHost(arguments + QStringList{"--plugins", OSTRA_PLUGIN_DIR, "--settings", settings, "--first-frame"});
    QVERIFY2(run.exitCode == 0, qPrintable(run.output));
    QCOMPARE(run.output.count(QStringLiteral("first frame")), 1);
    QCOMPARE(run.output.count(QStringLiteral("all tiles shown")), 1);
    QVERIFY2(run.output.indexOf(QStringLiteral("first frame")) < run.output.indexOf(QStringLiteral("all tiles shown")),
             qPrintable(run.output));
    QVERIFY2(!run.output.contains(".qml:"), qPrintable(run.output)); // no QML warning
    QVERIFY2(!run.output.contains("does not compile"), qPrintable(run.output));
    QVERIFY2(!run.output.contains("widget failed"), qPrintable(run.output));
    // Only the packages of the monitors asked for load: the others would cost the start for nothing.
    if (packages > 0)
        QCOMPARE(run.output.count(QStringLiteral("[PackageLoader] loaded")), packages);
}

void TestVistrelHost::firstFrameLooksLikeTheFilledWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("light") << QStringList{};
    QTest::newRow("dark") << QStringList{"--dark"};
    QTest::newRow("as macOS") << QStringList{"--act-as-macos"};
}

// The first frame draws the window before its controls exist: what it draws (the header bar
// with the application's name, the background) stays where it is once the controls cover it,
// so the window does not jump when it fills.
void TestVistrelHost::firstFrameLooksLikeTheFilledWindow()
{
    QFETCH(QStringList, arguments);
    const QString tag = QStringLiteral("look-%1").arg(QTest::currentDataTag()).replace(' ', '-');
    const QString first = m_folder.filePath(tag + QStringLiteral("-first.png"));
    const QString filled = m_folder.filePath(tag + QStringLiteral("-filled.png"));
    const Run run = runHost(arguments
                            + QStringList{"--plugins", OSTRA_PLUGIN_DIR, "--settings", m_folder.filePath(tag),
                                          "--first-frame-image", first, "--screenshot", filled});
    QVERIFY2(run.exitCode == 0, qPrintable(run.output));
    const QImage firstFrame = QImage(first).convertToFormat(QImage::Format_RGB32);
    const QImage filledFrame = QImage(filled).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!firstFrame.isNull() && !filledFrame.isNull());
    QCOMPARE(firstFrame.size(), filledFrame.size());

    const QRect headerWithName(0, 0, 200, 40);
    const QRect rightMargin(firstFrame.width() - 6, 50, 4, firstFrame.height() - 100); // beside the tiles
    for (const QRect &area : {headerWithName, rightMargin}) {
        const std::optional<QPoint> differs = firstDifference(firstFrame, filledFrame, area);
        QVERIFY2(!differs, qPrintable(QStringLiteral("the first frame differs at %1,%2")
                                          .arg(differs.value_or(QPoint()).x())
                                          .arg(differs.value_or(QPoint()).y())));
    }
}

// The window shows itself before the package plug-ins load: their loading follows the frame.
void TestVistrelHost::firstFrameComesBeforeThePackagesLoad()
{
    const Run run =
        runHost({"--plugins", OSTRA_PLUGIN_DIR, "--settings", m_folder.filePath("before-packages"), "--first-frame"});
    QVERIFY2(run.exitCode == 0, qPrintable(run.output));
    const qsizetype frame = run.output.indexOf(QStringLiteral("first frame"));
    const qsizetype packages = run.output.indexOf(QStringLiteral("[PackageLoader] loaded"));
    QVERIFY2(frame >= 0 && packages > frame, qPrintable(run.output.left(3000)));
}

// The monitor the window shows first is filled before the others attach; they attach all the
// same, before the host goes on (here, to quit).
void TestVistrelHost::otherMonitorsAttachOnceTheFirstOnesTilesAreShown()
{
    const QString settings = m_folder.filePath(QStringLiteral("other-monitors"));
    const Run run = runHost({"--plugins", OSTRA_PLUGIN_DIR, "--settings", settings, "--first-frame", "--monitor",
                             "OstraPackage:OS27Q1:OM-1", "--monitor", "FenwelPackage:FW27U3:OM-2"});
    QVERIFY2(run.exitCode == 0, qPrintable(run.output));
    const qsizetype tilesShown = run.output.indexOf(QStringLiteral("all tiles shown"));
    const qsizetype secondMonitor = run.output.indexOf(QStringLiteral("FW27U3"));
    QVERIFY2(tilesShown >= 0 && secondMonitor > tilesShown, qPrintable(run.output.left(6000)));
    // Its package too loads only then.
    const qsizetype secondPackage = run.output.indexOf(QStringLiteral("[PackageLoader] loaded \"FenwelPackage\""));
    QVERIFY2(secondPackage > tilesShown, qPrintable(run.output.left(6000)));
    // The start's timing reads the moment they have all attached.
    const qsizetype allAttached = run.output.indexOf(QStringLiteral("every monitor attached"));
    QVERIFY2(allAttached > secondPackage && allAttached > secondMonitor, qPrintable(run.output.right(3000)));
    QVERIFY2(QFileInfo(settings + QStringLiteral("/data/ColorSync/Profiles/FW27U3")).isDir(),
             qPrintable(filesBelow(settings).join(QLatin1Char('\n'))));
    QVERIFY2(!run.output.contains("does not compile"), qPrintable(run.output));
}

// A folder without package plug-ins is found out after the window has shown itself: the host
// still fails loudly instead of showing an empty window.
void TestVistrelHost::missingPackagesFailAfterTheFirstFrame()
{
    QVERIFY(QDir().mkpath(m_folder.filePath("no-packages")));
    const Run run = runHost({"--plugins", m_folder.filePath("no-packages"), "--settings",
                             m_folder.filePath("no-packages-settings"), "--first-frame"});
    QVERIFY2(run.exitCode > 0, qPrintable(run.output));
    QVERIFY(run.output.contains(QStringLiteral("first frame")));
    QVERIFY2(run.output.contains(QStringLiteral("vistrel-host: no package plug-in found")), qPrintable(run.output));
}

void TestVistrelHost::headerBarSpeaksTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("German") << QStringLiteral("de");
    QTest::newRow("Japanese") << QStringLiteral("ja");
}

// The header bar's pickers and buttons are the host's own texts, not a package's: with
// "--locale" they read in that language, so the bar differs from the English one beside the
// application's name (the monitor's title and the name stay as they are).
void TestVistrelHost::headerBarSpeaksTheLocale()
{
    QFETCH(QString, locale);
    QImage bars[2];
    const QStringList locales{QStringLiteral("en"), locale};
    for (int i = 0; i < 2; ++i) {
        const QString tag = QStringLiteral("header-%1").arg(locales[i]);
        const QString png = m_folder.filePath(tag + QStringLiteral(".png"));
        const Run run = runHost({"--plugins", OSTRA_PLUGIN_DIR, "--settings", m_folder.filePath(tag), "--locale",
                                 locales[i], "--screenshot", png});
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        bars[i] = QImage(png).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!bars[i].isNull());
    }
    QCOMPARE(bars[0].size(), bars[1].size());
    const QRect besideTheName(200, 0, bars[0].width() - 200, 40);
    QVERIFY2(firstDifference(bars[0], bars[1], besideTheName),
             qPrintable("the header bar reads the same in English and " + locale));
}

void TestVistrelHost::headerBarTakesTheColourScheme_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << QStringList{} << false;
    QTest::newRow("dark") << QStringList{"--dark"} << true;
}

// The header bar with the monitor switcher and the host's buttons is painted in the scheme the
// window starts in: dark on dark, not the style's light grey.
void TestVistrelHost::headerBarTakesTheColourScheme()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, dark);
    const QString tag = QStringLiteral("scheme-%1").arg(QTest::currentDataTag());
    const QString png = m_folder.filePath(tag + QStringLiteral(".png"));
    const Run run = runHost(
        arguments
        + QStringList{"--plugins", OSTRA_PLUGIN_DIR, "--settings", m_folder.filePath(tag), "--screenshot", png});
    QVERIFY2(run.exitCode == 0, qPrintable(run.output));
    const QImage image = QImage(png).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!image.isNull());
    const QColor bar = image.pixelColor(image.width() / 3, 3); // beside the name, above the pickers
    QVERIFY2((bar.lightness() < 96) == dark, qPrintable(QStringLiteral("the header bar is %1").arg(bar.name())));
}

// A run with --settings writes the settings, the ICC profile folder with its database, the
// packages' data and the caches into that folder, and nothing into the home folder.
void TestVistrelHost::settingsFolderKeepsEverythingTheRunWrites()
{
    const QString home = m_folder.filePath(QStringLiteral("untouched-home"));
    const QString settings = m_folder.filePath(QStringLiteral("everything-here"));
    QVERIFY(QDir().mkpath(home));
    const Run run = runHost({"--plugins", OSTRA_PLUGIN_DIR, "--settings", settings, "--monitor",
                             "OstraPackage:OS27Q1:KEEP-1", "--monitor", "ZimbaPackage:ZB27Q2:KEEP-2", "--open-page",
                             "VxBrightnessWidget", "--screenshot", m_folder.filePath("everything-here.png")},
                            home);
    QVERIFY2(run.exitCode == 0, qPrintable(run.output));

    QVERIFY2(filesBelow(home).isEmpty(), qPrintable(filesBelow(home).join('\n')));
    QVERIFY2(QDir(home).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty(),
             qPrintable(QDir(home).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).join(' ')));
    const QStringList written = filesBelow(settings);
    QVERIFY2(written.contains(QStringLiteral("Vistrel/vistrel-host.ini")), qPrintable(written.join('\n')));
    QVERIFY2(written.contains(QStringLiteral("data/ColorSync/Profiles/appleColorSync.db")),
             qPrintable(written.join('\n')));
    // Without a session's runtime folder the run keeps one of its own here, not in /tmp; other
    // users may not look into it.
    const QFileInfo runtime(settings + QStringLiteral("/runtime"));
    QVERIFY(runtime.isDir());
    QCOMPARE(runtime.permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                      | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther),
             QFileDevice::Permissions());
}

// --help answers on standard output and succeeds; the README's table explains every option it
// lists, and what --help says of the key names is what the README says.
void TestVistrelHost::helpListsTheReadmeOptions()
{
    const QTemporaryDir home;
    QProcess host;
    startHost(host, {"--help"}, home.path());
    QVERIFY(host.waitForFinished(60000));
    const QString help = QString::fromUtf8(host.readAllStandardOutput());
    QCOMPARE(host.exitStatus(), QProcess::NormalExit);
    QCOMPARE(host.exitCode(), 0);
    QVERIFY2(help.contains(QStringLiteral("--settings <dir>")), qPrintable(help));

    QFile readme(QStringLiteral(VISTREL_README));
    QVERIFY(readme.open(QIODevice::ReadOnly | QIODevice::Text));
    QString table;
    for (const QString &line : QString::fromUtf8(readme.readAll()).split('\n')) {
        if (line.startsWith(QLatin1String("| `--")))
            table += line.section(QLatin1Char('|'), 1, 1) + QLatin1Char('\n'); // the option column
    }
    QStringList missing;
    for (const QString &option : longOptionsIn(help)) {
        if (!longOptionsIn(table).contains(option))
            missing.append(option);
    }
    missing.sort();
    QVERIFY2(missing.isEmpty(), qPrintable("not in the README's table: " + missing.join(' ')));

    // The option's paragraph, its wrapped lines joined.
    const qsizetype start = help.indexOf(QStringLiteral("--act-as-macos"));
    QVERIFY(start >= 0);
    const QString macos = help.mid(start, help.indexOf(QStringLiteral("\n  -"), start) - start).simplified();
    for (const char *keys : {"(Cmd, Opt, Ctrl)", "(Ctrl, Alt, Shift, Super)"})
        QVERIFY2(macos.contains(QLatin1String(keys)), qPrintable(macos));
}

// The picture of the first frame is start-up timing, like --first-frame: the host quits after it.
void TestVistrelHost::firstFrameImageAloneQuits()
{
    const QString png = m_folder.filePath(QStringLiteral("first-frame-alone.png"));
    const Run run = runHost({"--plugins", OSTRA_PLUGIN_DIR, "--settings", m_folder.filePath("first-frame-alone"),
                             "--first-frame-image", png});
    QVERIFY2(run.exitCode == 0, qPrintable(run.output.right(3000)));
    QVERIFY2(run.output.contains(QStringLiteral("all tiles shown")), qPrintable(run.output.right(3000)));
    QVERIFY(!QImage(png).isNull());
}

void TestVistrelHost::unusableInputIsNamed_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("monitorsFile"); // written and passed with --monitors when not empty
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");

    QTest::newRow("unknown language")
        << QStringList{"--locale", "xx", "--list"} << QByteArray() << 0
        << R"(--locale "xx": no translation in this language; the interface is in English)";
    QTest::newRow("no monitors in the file")
        << QStringList{} << QByteArray(R"({"monitors": []})") << 1 << "lists no monitors";
    QTest::newRow("simulator latency over the cap")
        << QStringList{} << QByteArray(R"({"monitors": [{"package": "OstraPackage", "model": "OS27Q1",
                                          "simulator": {"latency": {"read": 60000}}}]})")
        << 1 << "simulator latency read 60000; it wants milliseconds between 0 and 10000";
    QTest::newRow("package named without its suffix") << QStringList{"--monitor", "Ostra:OS27Q1"} << QByteArray() << 1
                                                      << R"(no package "Ostra" for monitor OS27Q1; the packages are )";
}

// Input the host cannot use says what is wrong, and what it does instead when it goes on.
void TestVistrelHost::unusableInputIsNamed()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, monitorsFile);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    const QString tag = QStringLiteral("named-%1").arg(QTest::currentDataTag()).replace(' ', '-');
    if (!monitorsFile.isEmpty()) {
        QFile file(m_folder.filePath(tag + QStringLiteral(".json")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(monitorsFile);
        arguments += QStringList{"--monitors", file.fileName()};
    }
    const Run run = runHost(arguments
                            + QStringList{"--plugins", OSTRA_PLUGIN_DIR, "--settings", m_folder.filePath(tag),
                                          "--screenshot", m_folder.filePath(tag + QStringLiteral(".png"))});
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.output.contains(message), qPrintable(run.output.right(3000)));
    if (QByteArray(QTest::currentDataTag()) == "package named without its suffix") {
        for (const char *package : {"OstraPackage", "FenwelPackage", "LudraPackage", "ZimbaPackage"})
            QVERIFY2(run.output.section(message, 1).section('\n', 0, 0).contains(QLatin1String(package)),
                     qPrintable(run.output.right(3000)));
    }
}

void TestVistrelHost::signalsQuitThroughTheNormalQuit_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGINT") << int(SIGINT);
    QTest::newRow("SIGTERM") << int(SIGTERM);
}

// Ctrl+C or kill end the host as a user's quit does: the event loop returns, the monitor models
// send their exit events and the settings are written before the process ends successfully.
void TestVistrelHost::signalsQuitThroughTheNormalQuit()
{
    QFETCH(int, signalNumber);
    const QString settings = m_folder.filePath(QStringLiteral("signal-%1").arg(QTest::currentDataTag()));
    const QTemporaryDir home;
    QProcess host;
    host.setProcessChannelMode(QProcess::MergedChannels);
    startHost(host, {"--plugins", OSTRA_PLUGIN_DIR, "--settings", settings, "--monitor", "OstraPackage:OS27Q1:SIG-1"},
              home.path());
    QVERIFY(host.waitForStarted());
    // Running: the packages have loaded, so the host listens for the signals (and their start is done).
    QString output;
    while (!output.contains(QStringLiteral("[PackageLoader] loaded")) && host.waitForReadyRead(60000))
        output += QString::fromUtf8(host.readAll());
    QVERIFY2(output.contains(QStringLiteral("[PackageLoader] loaded")), qPrintable(output));

    QCOMPARE(::kill(pid_t(host.processId()), signalNumber), 0);
    QVERIFY(host.waitForFinished(60000));
    output += QString::fromUtf8(host.readAll());
    QCOMPARE(host.exitStatus(), QProcess::NormalExit);
    QCOMPARE(host.exitCode(), 0);
    QVERIFY2(output.contains(QStringLiteral("received; quitting")), qPrintable(output.right(3000)));
    QSettings stored(settings + QStringLiteral("/Vistrel/vistrel-host.ini"), QSettings::IniFormat);
    QVERIFY2(!stored.childGroups().isEmpty(), qPrintable(output.right(3000)));
}

// Two hosts on one settings folder would each keep their own copy of the list settings, the last
// to quit overwriting the other's: the second says that one runs there and quits.
void TestVistrelHost::secondHostOnTheSettingsFolderQuits()
{
    const QString settings = m_folder.filePath(QStringLiteral("one-folder"));
    const QStringList monitor{"--plugins", OSTRA_PLUGIN_DIR, "--monitor", "OstraPackage:OS27Q1:LOCK-1"};
    const QTemporaryDir home;
    QProcess first;
    first.setProcessChannelMode(QProcess::MergedChannels);
    startHost(first, monitor + QStringList{"--settings", settings}, home.path());
    QVERIFY(first.waitForStarted());
    QString output;
    while (!output.contains(QStringLiteral("[PackageLoader] loaded")) && first.waitForReadyRead(60000))
        output += QString::fromUtf8(first.readAll());
    QVERIFY2(output.contains(QStringLiteral("[PackageLoader] loaded")), qPrintable(output));

    const QString screenshot = m_folder.filePath(QStringLiteral("one-folder.png"));
    const Run second = runHost(monitor + QStringList{"--settings", settings, "--screenshot", screenshot});
    QVERIFY2(second.exitCode != 0, qPrintable(second.output));
    QVERIFY2(second.output.contains(QStringLiteral("another vistrel-host (process %1)").arg(first.processId())),
             qPrintable(second.output));
    QVERIFY(!QFile::exists(screenshot));

    QCOMPARE(::kill(pid_t(first.processId()), SIGTERM), 0);
    QVERIFY(first.waitForFinished(60000));
    const Run afterwards = runHost(monitor + QStringList{"--settings", settings, "--screenshot", screenshot});
    QVERIFY2(afterwards.exitCode == 0, qPrintable(afterwards.output));
    QVERIFY(QFile::exists(screenshot));
}

void TestVistrelHost::hiddenTileStaysHiddenUntilShown_data()
{
    QTest::addColumn<QString>("storedChoice"); // the host settings' hidden tiles; null: never chosen
    QTest::addColumn<QString>("tile");
    QTest::addColumn<bool>("shown");
    QTest::newRow("hidden by the package") << QString() << "VxDirectSearchWidget" << false;
    QTest::newRow("shown by the user") << QStringLiteral("") << "VxDirectSearchWidget" << true;
    QTest::newRow("another tile hidden by the user") << QStringLiteral("VxVolumeWidget") << "VxVolumeWidget" << false;
    QTest::newRow("the package's choice gives way")
        << QStringLiteral("VxVolumeWidget") << "VxDirectSearchWidget" << true;
}

// Fenwel hides its Direct Search tile until the user shows it; the user's choice of tiles is
// kept in the host's settings and holds from the next start on.
void TestVistrelHost::hiddenTileStaysHiddenUntilShown()
{
    QFETCH(QString, storedChoice);
    QFETCH(QString, tile);
    QFETCH(bool, shown);
    const QString settings =
        m_folder.filePath(QStringLiteral("tiles-%1").arg(QTest::currentDataTag()).replace(' ', '-'));
    QVERIFY(QDir().mkpath(settings));
    if (!storedChoice.isNull()) {
        QSettings host(settings + QStringLiteral("/vistrel-host.ini"), QSettings::IniFormat);
        host.setValue(QStringLiteral("tiles/FenwelPackage/hidden"), storedChoice);
    }
    const QString png = m_folder.filePath(QStringLiteral("%1.png").arg(QFileInfo(settings).fileName()));
    const Run run = runHost({"--plugins", OSTRA_PLUGIN_DIR, "--settings", settings, "--monitor", "FenwelPackage:FW27U3",
                             "--open-page", tile, "--screenshot", png});
    if (shown) {
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
    } else {
        QVERIFY2(run.exitCode > 0, qPrintable(run.output));
        QVERIFY2(run.output.contains(QStringLiteral("shows no tile %1.qml").arg(tile)), qPrintable(run.output));
    }
}

void TestVistrelHost::featuresWorkOnEverySimulatedMonitor_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected"); // empty: the feature stays off
    const QString realistic = QStringLiteral("[VxResolution] sync resolution changed: QSize(1920, 1080)");
    QTest::newRow("default monitors") << QStringList{} << realistic;
    QTest::newRow("a monitor named on the command line")
        << QStringList{"--monitor", "OstraPackage:OS27Q1"} << realistic;
    QTest::newRow("switched off by the command line")
        << QStringList{"--monitor", "OstraPackage:OS27Q1", "--env", "using.resolution=false"} << QString();
}

// The host's simulated monitors come with every feature switched on and a real panel's display
// modes, so the resolution tile shows a resolution the monitor really has.
void TestVistrelHost::featuresWorkOnEverySimulatedMonitor()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);
    const QString tag = QStringLiteral("features-%1").arg(QTest::currentDataTag()).replace(' ', '-');
    const Run run = runHost(arguments
                            + QStringList{"--plugins", OSTRA_PLUGIN_DIR, "--settings", m_folder.filePath(tag),
                                          "--screenshot", m_folder.filePath(tag + QStringLiteral(".png"))});
    QVERIFY2(run.exitCode == 0, qPrintable(run.output));
    QVERIFY2(!run.output.contains(".qml:"), qPrintable(run.output)); // no QML warning
    if (expected.isEmpty())
        QVERIFY2(!run.output.contains(QStringLiteral("[VxResolution] sync resolution changed")),
                 qPrintable(run.output));
    else
        QVERIFY2(run.output.contains(expected), qPrintable(run.output.right(3000)));
    QVERIFY2(!run.output.contains(QStringLiteral("QSize(800, 800)")), qPrintable(run.output.right(3000)));
    // The host runs without the session's audio server: one line says what that means.
    QVERIFY2(!run.output.contains(QStringLiteral("pa_context_connect")), qPrintable(run.output.right(3000)));
    QVERIFY2(run.output.count(QStringLiteral("no audio server")) <= 1, qPrintable(run.output.right(3000)));
}

// A file where the settings folder belongs: one clear refusal before anything is written,
// not a run that warns about every file it cannot write there.
void TestVistrelHost::settingsNamingAFileIsRefused()
{
    const QString file = m_folder.filePath(QStringLiteral("settings-file"));
    {
        QFile created(file);
        QVERIFY(created.open(QIODevice::WriteOnly));
        created.write("not a folder");
    }
    const QString picture = m_folder.filePath(QStringLiteral("settings-file.png"));
    const Run run = runHost({"--plugins", OSTRA_PLUGIN_DIR, "--settings", file, "--monitor",
                             "OstraPackage:OS27Q1:FILE-1", "--screenshot", picture});
    QVERIFY2(run.exitCode > 0, qPrintable(run.output));
    const QStringList lines = run.output.trimmed().split(QLatin1Char('\n'));
    QVERIFY2(lines.size() == 1, qPrintable(run.output.left(3000)));
    QVERIFY2(lines.first().startsWith(QStringLiteral("vistrel-host: ")) && lines.first().contains(file),
             qPrintable(run.output));
    QVERIFY(!QFileInfo::exists(picture));
}

// A window that is never exposed (here: a window manager on a virtual X server takes the
// requests to show windows and never grants them, as for a window started minimised or on
// another workspace) draws no frame, and the host runs all the same until it is told to quit.
void TestVistrelHost::runsWhileTheWindowIsNotExposed()
{
#ifndef VISTREL_TEST_HAS_XCB
    QSKIP("needs the X client library (xcb)");
#else
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty())
        QSKIP("needs Xvfb");
    QProcess server;
    server.start(xvfb, {"-displayfd", "1", "-screen", "0", "640x480x24", "-nolisten", "tcp"});
    QVERIFY(server.waitForStarted());
    const auto stopServer = qScopeGuard([&server] {
        server.terminate();
        server.waitForFinished();
    });
    QString display;
    while (!display.contains(QLatin1Char('\n')) && server.waitForReadyRead(20000))
        display += QString::fromLatin1(server.readAllStandardOutput());
    display = display.trimmed();
    QVERIFY2(!display.isEmpty(), "Xvfb named no display");
    // The window manager: it redirects every map request to itself and answers none.
    xcb_connection_t *manager = xcb_connect(qPrintable(QLatin1Char(':') + display), nullptr);
    const auto disconnect = qScopeGuard([manager] { xcb_disconnect(manager); });
    QVERIFY(!xcb_connection_has_error(manager));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(manager)).data->root;
    const uint32_t redirect = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
    QVERIFY(
        !xcb_request_check(manager, xcb_change_window_attributes_checked(manager, root, XCB_CW_EVENT_MASK, &redirect)));

    const QString settings = m_folder.filePath(QStringLiteral("not-exposed"));
    const QTemporaryDir home;
    QProcess host;
    host.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + display);
    environment.insert(QStringLiteral("LIBGL_ALWAYS_SOFTWARE"), QStringLiteral("1"));
    environment.insert(QStringLiteral("HOME"), home.path());
    for (const char *variable :
         {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR"})
        environment.remove(QLatin1String(variable));
    host.setProcessEnvironment(environment);
    host.start(QStringLiteral(VISTREL_HOST),
               {"--plugins", OSTRA_PLUGIN_DIR, "--settings", settings, "--monitor", "OstraPackage:OS27Q1:HIDDEN-1"});
    QVERIFY(host.waitForStarted());
    // Past the window's start: the packages load, and the first monitor attaches.
    QString output;
    const QString loaded = QStringLiteral("[PackageLoader] loaded");
    while (!output.contains(loaded) && host.state() == QProcess::Running && host.waitForReadyRead(60000))
        output += QString::fromUtf8(host.readAll());
    output += QString::fromUtf8(host.readAll());
    QVERIFY2(output.contains(loaded), qPrintable(output.right(3000)));

    QCOMPARE(::kill(pid_t(host.processId()), SIGTERM), 0);
    QVERIFY(host.waitForFinished(60000));
    output += QString::fromUtf8(host.readAll());
    QCOMPARE(host.exitStatus(), QProcess::NormalExit);
    QVERIFY2(host.exitCode() == 0, qPrintable(output.right(3000)));
    QVERIFY2(!output.contains(QStringLiteral("rendered no frame")), qPrintable(output.right(3000)));
#endif
}

VISTREL_TEST_GUILESS_MAIN(TestVistrelHost)
#include "tst_vistrelhost.moc"
