// vistrel-host: loads the package plug-ins, attaches simulated monitors and shows the
// packages' widgets for them, as the Vistrel application would.

#include "HostApplication.h"
#include "HostInstanceLock.h"
#include "HostOptions.h"
#include "HostPluginPreload.h"
#include "HostSampleApp.h"
#include "HostSettingDefaults.h"
#include "HostSession.h"
#include "HostSignalQuit.h"
#include "HostWindow.h"

#include <VxContext.h>
#include <VxPlatform.h>
#include <VxPlatformNotifications.h>
#include <VxKvm.h>
#include <VxSimulatedScreens.h>
#include <VxTooltipManager.h>
#include <VxServerLocation.h>
#include <XEnvironment.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQuickWindow>
#include <QSettings>
#include <QTextStream>

#include <cstdio>
#include <memory>

namespace {

// Everything a run writes stays in `dir`: the settings, and through the standard folders the
// ICC profiles with their database, the packages' data and statistics, and the caches (QML,
// fonts, shaders), and without a session the runtime folder. A run with --settings leaves the
// home folder and /tmp as it found them.
void useSettingsFolder(const QString &dir)
{
    const QDir folder(dir);
    folder.mkpath(QStringLiteral("."));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir);
    XEnvironment::setSettingsFile(folder.filePath(QStringLiteral("vistrel-host.ini")));
    const struct
    {
        const char *variable;
        const char *subFolder;
    } standardFolders[] = {
        {"XDG_CONFIG_HOME", "config"},
        {"XDG_DATA_HOME", "data"},
        {"XDG_CACHE_HOME", "cache"},
        {"XDG_STATE_HOME", "state"},
    };
    for (const auto &standard : standardFolders) {
        const QString path = folder.filePath(QLatin1String(standard.subFolder));
        folder.mkpath(path);
        qputenv(standard.variable, QFile::encodeName(path));
    }
    // Without a session there is no runtime folder, and the audio client makes one of its own
    // in /tmp at every start, trying name after name until one is free: ever more attempts, and
    // ever more folders left behind. A session's folder stays; this one is private to the user.
    static QByteArray ownRuntimeFolder; // set here by an earlier call, for an earlier reading of the folder
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") || qgetenv("XDG_RUNTIME_DIR") == ownRuntimeFolder) {
        const QString runtime = folder.filePath(QStringLiteral("runtime"));
        folder.mkpath(runtime);
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        ownRuntimeFolder = QFile::encodeName(runtime);
        qputenv("XDG_RUNTIME_DIR", ownRuntimeFolder);
    }
}

int fail(const QString &message)
{
    QTextStream(stderr) << "vistrel-host: " << message << "\n";
    return 1;
}

// Why `dir` cannot hold what a run writes; empty when it can. Refused at once: a run that went on
// would warn about every file it fails to write, and keep nothing.
QString settingsFolderProblem(const QString &dir)
{
    const QFileInfo info(dir);
    if (info.exists() && !info.isDir())
        return QStringLiteral("--settings \"%1\" is a file; give a folder").arg(dir);
    if (!QDir().mkpath(dir) || !QFileInfo(dir).isWritable())
        return QStringLiteral("--settings \"%1\": the folder cannot be created or written").arg(dir);
    return {};
}

// The settings folder is taken from the raw arguments as well, before the application object
// exists: starting, it may already fill caches (fonts). The last one given counts, as for the parser.
QString settingsFolderIn(int argc, char *argv[])
{
    const QLatin1String option("--settings");
    QString folder;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        QString value;
        if (argument == option && i + 1 < argc)
            value = QString::fromLocal8Bit(argv[++i]);
        else if (argument.startsWith(option + QLatin1Char('=')))
            value = argument.mid(option.size() + 1);
        if (!value.trimmed().isEmpty())
            folder = QDir(value).absolutePath();
    }
    return folder;
}

// An unknown language, or one the host does not speak, shows English: say so instead of
// leaving the user to wonder why --locale did nothing.
void warnWhenLocaleHasNoTranslation(const QString &locale)
{
    if (locale.isEmpty())
        return;
    const QString base = QStringLiteral(":/vistrel-host/translations/vistrel-host_");
    if (QFile::exists(base + locale + QStringLiteral(".qm"))
        || QFile::exists(base + locale.section(QLatin1Char('_'), 0, 0) + QStringLiteral(".qm")))
        return;
    qWarning().noquote() << QStringLiteral("[vistrel-host] --locale \"%1\": no translation in this language; "
                                           "the interface is in English")
                                .arg(locale);
}

// -h, --help or -? without --help-all, which lists Qt's own options and needs the application's.
bool onlyHelpAskedIn(int argc, char *argv[])
{
    bool help = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "--help-all")
            return false;
        help = help || argument == "-h" || argument == "--help" || argument == "-?";
    }
    return help;
}

void startSmartKvm(const QString &state)
{
    if (state.isEmpty())
        return;
    VxKvm *kvm = VxKvm::instance();
    kvm->setDriverInstalled(state != QLatin1String("no-driver"));
    kvm->setConnected(state == QLatin1String("connected"));
}

} // namespace

int main(int argc, char *argv[])
{
    // Before anything else: a Ctrl+C or kill while the host starts is kept, and quits it once it runs.
    HostSignalQuit::catchSignals();
    if (onlyHelpAskedIn(argc, argv)) {
        // The help needs no window system, whose start would only add its own warnings before it.
        QCoreApplication helpApp(argc, argv);
        HostOptions options;
        QString error;
        if (!options.parse(helpApp.arguments(), &error))
            return fail(error);
        QTextStream(stdout) << options.helpText;
        return 0;
    }
    // Without a display (CI, a server) render offscreen instead of failing to start.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setOrganizationName(QStringLiteral("Vistrel"));
    QCoreApplication::setApplicationName(QStringLiteral("vistrel-host"));
    const QString earlySettingsFolder = settingsFolderIn(argc, argv);
    if (!earlySettingsFolder.isEmpty()) {
        if (const QString problem = settingsFolderProblem(earlySettingsFolder); !problem.isEmpty())
            return fail(problem);
        useSettingsFolder(earlySettingsFolder);
    }
    HostApplication app(argc, argv); // takes Qt's own options such as --platform
    // Ctrl+C and kill end the host as closing its window does, from here on.
    HostSignalQuit signalQuit;
    // The overlays (print assist, dimming, partition) are see-through windows with an alpha
    // channel. Under the basic render loop every window draws with the one GL context made for
    // the first window, the main window, and a window whose format differs from it never
    // reaches the screen: every window asks for the alpha channel, so all formats agree.
    QQuickWindow::setDefaultAlphaBuffer(true);

    HostOptions options;
    options.pluginDir = QStringLiteral(VISTREL_DEFAULT_PLUGIN_DIR);
    QString error;
    if (!options.parse(app.arguments(), &error))
        return fail(error);
    if (options.helpRequested) {
        QTextStream(stdout) << options.helpText;
        return 0;
    }
    warnWhenLocaleHasNoTranslation(options.locale);
    // Dates, times and day names speak the interface language.
    QLocale::setDefault(HostSettingDefaults::formattingLocale(options.locale));

    if (!options.screens.isEmpty()) {
        if (VxSimulatedScreens::isAvailable())
            VxSimulatedScreens::setScreens(options.screens);
        else
            qWarning() << "[vistrel-host] --screens needs the offscreen platform (-platform offscreen); ignored";
    }
    startSmartKvm(options.kvm);
    if (!options.settingsDir.isEmpty()) {
        if (const QString problem = settingsFolderProblem(options.settingsDir); !problem.isEmpty())
            return fail(problem);
        useSettingsFolder(options.settingsDir); // the parser's reading of the folder has the last word
    }
    for (auto it = options.environment.cbegin(); it != options.environment.cend(); ++it)
        XEnvironment::setOverride(it.key(), it.value());
    if (options.hasLocation)
        VxServerLocation::instance()->setLocation(VxServerLocation::Known, options.latitude, options.longitude);
    VxContext::instance()->setActAsMacos(options.actAsMacos);
    VxContext::instance()->setColorScheme(options.dark ? VxContext::Dark : VxContext::Light);
    // A screenshot shows the widgets themselves, not the first-use hints above them.
    if (!options.screenshotPath.isEmpty())
        VxContext::instance()->tooltipManager()->setHintsEnabled(false);

    // The extra copy and paste shortcuts reach the simulated front application by keystrokes; the
    // paste keystroke comes from a worker, so the log reads the front application, not the clipboard.
    VxPlatform::instance()->setKeystrokeHook([](VxPlatform::Keystroke keystroke) {
        const VxFrontApplication *front = VxPlatform::instance()->frontApplication();
        if (keystroke == VxPlatform::Keystroke::Copy) {
            qInfo() << "[vistrel-host] copy keystroke to the front application; selection formats:"
                    << front->selection().keys();
        } else {
            const QList<VxFrontApplication::Content> pastes = front->pastes();
            qInfo() << "[vistrel-host] paste keystroke to the front application; pasted formats:"
                    << (pastes.isEmpty() ? QStringList() : pastes.constLast().keys());
        }
    });

    HostInstanceLock instanceLock;
    if (!options.listOnly && !instanceLock.lock(QFileInfo(XEnvironment::settingsFile()).absolutePath(), &error))
        return fail(error);

    HostSession session(options);
    if (options.listOnly) {
        if (!session.loadPackages(&error))
            return fail(error);
        QTextStream out(stdout);
        session.printList(out);
        return 0;
    }
    const HostPluginPreload pluginPreload;
    // The window shows its frame first; the packages load after it, and its tiles appear once
    // the first monitor has attached. The other monitors attach after those tiles are shown.
    HostWindow window(&session, options);
    if (!window.load(&error))
        return fail(error);
    window.waitForSharedModules();
    if (!session.loadPackages(&error))
        return fail(error);
    window.loadControls();
    if (!session.attachFirstMonitor(&error))
        return fail(error);
    if (!session.startAudioOutputs(&error))
        return fail(error);
    window.showMonitors();
    if (options.firstFrame && !window.reportTilesShown(&error))
        return fail(error);
    window.showOtherMonitors();
    if (options.firstFrame)
        QTextStream(stdout) << "every monitor attached" << Qt::endl;
    for (const HostOptions::BrowserTab &tab : options.browserTabs)
        VxPlatformNotifications::instance()->showBrowserPage(tab.browserId, tab.url, tab.title);
    if (!options.frontApplication.isEmpty()) {
        // The modules act on what they loaded and read at start-up.
        session.waitForFirstSync();
        session.activateApplication(options.frontApplication);
    }
    std::unique_ptr<HostSampleApp> sampleApp;
    if (options.sampleApp) {
        sampleApp = std::make_unique<HostSampleApp>();
        sampleApp->show();
    }
    if (!options.openPageTile.isEmpty() && !window.openPageOfTile(options.openPageTile, &error))
        return fail(error);
    if (!options.screenshotPath.isEmpty())
        return window.screenshotAndQuit(options.screenshotPath, &error) ? 0 : fail(error);
    if (options.firstFrame)
        return 0;
    // The quit goes through the event loop, so everything that waits for aboutToQuit (the
    // settings' last write, the monitors' exit events) runs; a signal read during the start, or
    // the window closed while the start waited for it (a quit with no main loop to leave yet),
    // quits the loop as soon as it runs.
    QObject::connect(&signalQuit, &HostSignalQuit::quitRequested, &app, &QCoreApplication::quit);
    const bool windowClosed = !window.window() || !window.window()->isVisible();
    if (signalQuit.hasReceived() || windowClosed)
        QMetaObject::invokeMethod(&app, &QCoreApplication::quit, Qt::QueuedConnection);
    return app.exec();
}
