/*
 * Translates the command line into the fields of HostOptions. The option objects are shared
 * constants, which parse() registers with a parser and then reads back one by one, checking values
 * as it goes. Input it cannot accept mostly ends parsing with false and a one-line error, while a
 * bad --screens, --kvm or --browser-tab only logs a warning and is left out. Some steps build on
 * earlier ones: browser tabs add to the applications, and --focus is checked against the modes
 * already collected.
 */
#include "HostOptions.h"

#include "SimulatedMonitorDescription.h"

#include <VxSimulatedScreens.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QtDebug>

#include <algorithm>

namespace {

// These objects serve both to register an option and to query it, so each name is spelled once. A
// new option also has to be added to the list in parse(), or the parser does not know it.
const QCommandLineOption pluginsOption("plugins", "Load the package plug-ins from <dir>.", "dir");
const QCommandLineOption monitorOption("monitor",
                                       "Attach a simulated monitor of that package and model (and serial number); "
                                       "repeatable.",
                                       "Package:model[:serial]");
const QCommandLineOption monitorsOption("monitors", "Attach the simulated monitors described in <file.json>.", "file");
const QCommandLineOption audioOutputsOption("audio-outputs",
                                            "Use the audio outputs listed in <file.json> instead of the machine's.",
                                            "file");
const QCommandLineOption latencyOption("bus-latency", "Every simulated bus transaction takes <ms>.", "ms");
const QCommandLineOption listOption("list", "Print packages, models and widgets, then quit.");
const QCommandLineOption
    screenshotOption("screenshot", "Render the main window into <file.png> after the first sync, then quit.", "file");
const QCommandLineOption openPageOption(
    "open-page",
    "Open the page of the current monitor's tile <widget> (a widget file name such as VxBrightnessWidget) once the "
    "first sync is done, as a click on the tile does; with --screenshot the picture shows the page.",
    "widget");
const QCommandLineOption firstFrameOption(
    "first-frame",
    "Print \"first frame\" once the window has shown its first frame and \"all tiles shown\" once a frame with "
    "every tile of the monitor it shows first and the values of that monitor's first sync is shown, and "
    "\"every monitor attached\" once the other monitors have attached, then quit (start-up timing).");
const QCommandLineOption firstFrameImageOption(
    "first-frame-image",
    "Render the window's first frame into <file.png> as it was shown; quits as --first-frame does unless "
    "--screenshot is given.",
    "file");
const QCommandLineOption macosOption("act-as-macos",
                                     "Let the QML take its macOS branches and name shortcut keys as macOS does (Cmd, "
                                     "Opt, Ctrl); without it they are named as this system names them (Ctrl, Alt, "
                                     "Shift, Super).");
const QCommandLineOption
    settingsOption("settings",
                   "Keep the settings and every file the packages write (ICC profiles, caches, data) in <dir>.", "dir");
const QCommandLineOption localeOption("locale", "Show the interface in <lang> (en, de, zh_TW, ...).", "lang");
const QCommandLineOption darkOption("dark", "Start in the dark colour scheme.");
const QCommandLineOption locationOption(
    "location", "The computer's location for sun times, in degrees: <lat,lon> (for example 52.52,13.40).", "lat,lon");
const QCommandLineOption appOption("app",
                                   "Simulate the installed application <id=Name> (repeatable); the window's \"Front "
                                   "application\" menu brings it to the front.",
                                   "id=Name");
const QCommandLineOption frontAppOption("front-app", "Bring the application <id> to the front once the window shows.",
                                        "id");
const QCommandLineOption browserTabOption(
    "browser-tab",
    "Show <id,url[,title]> in the focused tab of the simulated browser <id> (repeatable); --front-app <id> then "
    "brings that browser with this tab to the front.",
    "id,url[,title]");
const QCommandLineOption focusModeOption(
    "focus-mode",
    "Simulate the system Focus mode <id=Name> (repeatable); the window's \"Focus\" menu turns one on or off.",
    "id=Name");
// Refers to an id given with --focus-mode; parse() refuses one that was not declared there.
const QCommandLineOption focusOnOption("focus", "Turn the simulated Focus mode <id> on at start.", "id");
const QCommandLineOption focusGrantOption("focus-needs-grant",
                                          "Reading Focus needs Full Disk Access, which is not granted yet.");
const QCommandLineOption envOption("env", "Set the host setting <key=value> (for example using.hdr=true).",
                                   "key=value");
const QCommandLineOption
    screensOption("screens",
                  "Simulate the screens <WxH+X+Y,...> (offscreen platform only); monitor i sits on screen i.", "list");
const QCommandLineOption
    sampleAppOption("sample-app",
                    "Show a sample application window whose drags are reported and which the partition overlay moves.");
const QCommandLineOption kvmOption("kvm", "Start the smart-KVM service <connected|disconnected|no-driver>.", "state");

} // namespace

// The error pointer is written without a check, so it must not be null. Fields are filled in along
// the way, which means that after a false return some already hold new values and the object
// should not be used. Tabs and focus modes are appended, so parse into a fresh object.
bool HostOptions::parse(const QStringList &arguments, QString *error)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Loads the Vistrel packages and shows their widgets for simulated monitors.");
    parser.addHelpOption();
    parser.addOptions({pluginsOption,      monitorOption,    monitorsOption,
                       audioOutputsOption, latencyOption,    listOption,
                       screenshotOption,   firstFrameOption, firstFrameImageOption,
                       macosOption,        settingsOption,   localeOption,
                       darkOption,         envOption,        locationOption,
                       appOption,          frontAppOption,   browserTabOption,
                       screensOption,      sampleAppOption,  kvmOption,
                       focusModeOption,    focusOnOption,    focusGrantOption,
                       openPageOption});
    // QCommandLineParser::parse() reports a mistake through its return value, where process()
    // would print it and end the program; here the caller decides what to do with the text.
    if (!parser.parse(arguments)) {
        *error = parser.errorText();
        return false;
    }
    // Qt's own options (--platform, ...) are known only to the parser's own help, which prints
    // them and ends the process as --help does.
    if (parser.isSet("help-all"))
        parser.process(arguments);
    // Help is answered before any value is checked, so --help together with a malformed
    // --bus-latency still succeeds. The fields below keep their defaults in that case.
    if (parser.isSet("help")) {
        helpRequested = true;
        helpText = parser.helpText();
        return true;
    }

    if (parser.isSet(pluginsOption))
        pluginDir = QDir(parser.value(pluginsOption)).absolutePath(); // QPluginLoader needs absolute paths
    // An option that is absent yields an empty list from values() and an empty string from
    // value(); when one is repeated, value() gives the last. The monitor strings are not checked
    // here.
    monitorModels = parser.values(monitorOption);
    monitorsFile = parser.value(monitorsOption);
    audioOutputsFile = parser.value(audioOutputsOption);
    if (parser.isSet(latencyOption)) {
        bool ok = false;
        busLatencyMs = parser.value(latencyOption).toInt(&ok);
        // Text that is no number clears ok. An explicit -1 is refused as well, which keeps that
        // value free to mean that no latency was given.
        if (!ok || busLatencyMs < 0 || busLatencyMs > SimulatedMonitorDescription::maxBusLatencyMs) {
            *error = QStringLiteral("--bus-latency wants milliseconds between 0 and %1")
                         .arg(SimulatedMonitorDescription::maxBusLatencyMs);
            return false;
        }
    }
    // Parsing carries on after this, so a bad value in a later option still makes a --list run
    // fail.
    listOnly = parser.isSet(listOption);
    screenshotPath = parser.value(screenshotOption);
    if (parser.isSet(openPageOption)) {
        // The tiles are named after their widget files; "VxBrightnessWidget" and "VxBrightnessWidget.qml" both name one.
        QString tile = parser.value(openPageOption).trimmed();
        // Both spellings end up the same: "VxBrightnessWidget" gains the suffix and
        // "VxBrightnessWidget.qml" stays as it is.
        if (!tile.endsWith(QLatin1String(".qml")))
            tile += QLatin1String(".qml");
        // An empty or blank value has become just ".qml" by now, which is why that is the text
        // compared. A slash is refused because tiles are identified by file name, not by path.
        if (tile == QLatin1String(".qml") || tile.contains(QLatin1Char('/'))) {
            *error = QStringLiteral("--open-page wants a widget file name such as VxBrightnessWidget, got \"%1\"")
                         .arg(parser.value(openPageOption));
            return false;
        }
        openPageTile = tile;
    }
    firstFrameImagePath = parser.value(firstFrameImageOption);
    // The first frame's picture is start-up timing too: without a screenshot to wait for, the
    // host would otherwise stay open after writing it.
    firstFrame = parser.isSet(firstFrameOption) || parser.isSet(firstFrameImageOption);
    actAsMacos = parser.isSet(macosOption);
    if (parser.isSet(settingsOption)) {
        // An empty path would resolve to the current working folder, and the settings would
        // silently be written there.
        if (parser.value(settingsOption).trimmed().isEmpty()) {
            *error = QStringLiteral("--settings wants a folder");
            return false;
        }
        // The standard folders only take absolute paths.
        settingsDir = QDir(parser.value(settingsOption)).absolutePath();
    }
    locale = parser.value(localeOption);
    dark = parser.isSet(darkOption);
    if (parser.isSet(locationOption)) {
        const QStringList parts = parser.value(locationOption).split(QLatin1Char(','));
        bool latOk = false;
        bool lonOk = false;
        // QStringList::value() gives an empty string for a missing part instead of failing, so
        // "52.52" alone leaves lonOk false and is reported below.
        latitude = parts.value(0).trimmed().toDouble(&latOk);
        longitude = parts.value(1).trimmed().toDouble(&lonOk);
        // The size is tested too, because "52.52,13.40,7" has two good numbers in front and would
        // otherwise pass with its third part ignored.
        if (parts.size() != 2 || !latOk || !lonOk || latitude < -90.0 || latitude > 90.0 || longitude < -180.0
            || longitude > 180.0) {
            *error = QStringLiteral("--location wants LAT,LON in degrees (-90..90, -180..180)");
            return false;
        }
        // Set only after the checks, so this flag, not the two numbers, tells whether a location
        // was given: 0,0 is both the default and a real place.
        hasLocation = true;
    }
    if (parser.isSet(screensOption)) {
        QString screensError;
        // A list that cannot be parsed does not stop the start; the reason is logged and the run
        // goes on.
        if (!VxSimulatedScreens::parseScreenList(parser.value(screensOption), &screens, &screensError))
            qWarning().noquote() << "[vistrel-host] --screens ignored:" << screensError;
    }
    sampleApp = parser.isSet(sampleAppOption);
    if (parser.isSet(kvmOption)) {
        static const QStringList states{QStringLiteral("connected"), QStringLiteral("disconnected"),
                                        QStringLiteral("no-driver")};
        // Only these exact, lower-case words are accepted. With another word the field stays
        // empty, which means the service keeps its own starting state.
        if (states.contains(parser.value(kvmOption)))
            kvm = parser.value(kvmOption);
        else
            qWarning().noquote() << "[vistrel-host] --kvm wants connected, disconnected or no-driver; ignoring"
                                 << parser.value(kvmOption);
    }
    for (const QString &pair : parser.values(envOption)) {
        const qsizetype equals = pair.indexOf('=');
        // Refuses both a missing equals sign (index -1) and an empty key (index 0).
        if (equals <= 0) {
            *error = QStringLiteral("--env wants key=value, got \"%1\"").arg(pair);
            return false;
        }
        // The split is at the first equals sign, so "a=b=c" stores "b=c" under "a", and "a="
        // stores an empty value. When a key is repeated, the last pair wins.
        environment.insert(pair.left(equals), pair.mid(equals + 1));
    }
    for (const QString &pair : parser.values(appOption)) {
        const qsizetype equals = pair.indexOf('=');
        // Without an equals sign the whole text is the identifier; "=Name" leaves it empty and is
        // refused.
        const QString id = equals < 0 ? pair : pair.left(equals);
        if (id.trimmed().isEmpty()) {
            *error = QStringLiteral("--app wants id=Name, got \"%1\"").arg(pair);
            return false;
        }
        // A missing name is taken from the last dotted part of the identifier, so
        // "org.sample.Editor" is called "Editor". Naming an identifier again replaces its earlier
        // name.
        applications.insert(id, equals < 0 ? id.section('.', -1) : pair.mid(equals + 1));
    }
    // Taken as given: unlike --focus, it is not compared with the identifiers collected here.
    frontApplication = parser.value(frontAppOption);
    // Runs after the --app loop so that a name given there is found and kept; the name derived
    // from the identifier is only used for a browser not listed yet.
    for (const QString &tab : parser.values(browserTabOption)) {
        const QString id = tab.section(QLatin1Char(','), 0, 0).trimmed();
        const QUrl url(tab.section(QLatin1Char(','), 1, 1).trimmed());
        // A malformed tab is skipped with a warning and the remaining ones are still read, unlike
        // a malformed --app, which ends parsing.
        if (id.isEmpty() || !url.isValid() || url.isEmpty()) {
            qWarning().noquote() << "[vistrel-host] --browser-tab wants id,url[,title]; ignoring" << tab;
            continue;
        }
        // The title is everything after the second comma, so "id,url,News, today" keeps "News,
        // today" whole; with no second comma it is empty.
        browserTabs.append(BrowserTab{id, url, tab.section(QLatin1Char(','), 2)});
        // A browser that shows a tab is installed, whether or not --app names it too.
        if (!applications.contains(id))
            applications.insert(id, id.section('.', -1));
    }
    for (const QString &pair : parser.values(focusModeOption)) {
        const qsizetype equals = pair.indexOf('=');
        const QString id = (equals < 0 ? pair : pair.left(equals)).trimmed();
        // The modes are a list, to keep the order given, and a list does not replace duplicates as
        // the application map does. A repeated identifier is therefore searched for and refused.
        const bool known =
            std::any_of(focusModes.cbegin(), focusModes.cend(), [&id](const auto &m) { return m.first == id; });
        if (id.isEmpty() || known) {
            *error = QStringLiteral("--focus-mode wants a new id=Name, got \"%1\"").arg(pair);
            return false;
        }
        // As with --app, a mode without a name is called after the last dotted part of its
        // identifier.
        focusModes.append({id, equals < 0 ? id.section('.', -1) : pair.mid(equals + 1)});
    }
    // Checked only once every --focus-mode has been collected, so the two options may stand in
    // either order on the command line. An empty value means no mode is turned on and skips the
    // check.
    focusOn = parser.value(focusOnOption);
    if (!focusOn.isEmpty()
        && std::none_of(focusModes.cbegin(), focusModes.cend(), [this](const auto &m) { return m.first == focusOn; })) {
        *error = QStringLiteral("--focus names no mode given with --focus-mode: \"%1\"").arg(focusOn);
        return false;
    }
    focusGrantRequired = parser.isSet(focusGrantOption);
    return true;
}
