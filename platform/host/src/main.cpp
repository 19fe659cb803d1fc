// vistrel-host: loads the package plug-ins, attaches simulated monitors and shows the
// packages' widgets for them, as the Vistrel application would.

#include "HostApplication.h"
#include "HostOptions.h"
#include "HostSampleApp.h"
#include "HostSession.h"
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
#include <QSettings>
#include <QTextStream>

#include <cstdio>
#include <memory>

namespace {

void useSettingsFolder(const QString &dir)
{
    QDir().mkpath(dir);
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir);
    XEnvironment::setSettingsFile(QDir(dir).filePath(QStringLiteral("vistrel-host.ini")));
}

void startSmartKvm(const QString &state)
{
    if (state.isEmpty())
        return;
    VxKvm *kvm = VxKvm::instance();
    kvm->setDriverInstalled(state != QLatin1String("no-driver"));
    kvm->setConnected(state == QLatin1String("connected"));
}

int fail(const QString &message)
{
    QTextStream(stderr) << "vistrel-host: " << message << "\n";
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    // Without a display (CI, a server) render offscreen instead of failing to start.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setOrganizationName(QStringLiteral("Vistrel"));
    QCoreApplication::setApplicationName(QStringLiteral("vistrel-host"));
    HostApplication app(argc, argv); // takes Qt's own options such as --platform

    HostOptions options;
    options.pluginDir = QStringLiteral(VISTREL_DEFAULT_PLUGIN_DIR);
    QString error;
    if (!options.parse(app.arguments(), &error))
        return fail(error);

    if (!options.screens.isEmpty()) {
        if (VxSimulatedScreens::isAvailable())
            VxSimulatedScreens::setScreens(options.screens);
        else
            qWarning() << "[vistrel-host] --screens needs the offscreen platform (-platform offscreen); ignored";
    }
    startSmartKvm(options.kvm);
    if (!options.settingsDir.isEmpty())
        useSettingsFolder(options.settingsDir);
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

    HostSession session(options);
    if (options.listOnly) {
        if (!session.loadPackages(&error))
            return fail(error);
        QTextStream out(stdout);
        session.printList(out);
        return 0;
    }
    // The window shows its frame first; the packages load after it, and its tiles appear once
    // the monitors have attached.
    HostWindow window(&session, options);
    if (!window.load(&error))
        return fail(error);
    if (!session.loadPackages(&error))
        return fail(error);
    window.loadControls();
    if (!session.attachMonitors(&error))
        return fail(error);
    if (!session.startAudioOutputs(&error))
        return fail(error);
    window.showMonitors();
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
        return window.reportTilesShownAndQuit(&error) ? 0 : fail(error);
    return app.exec();
}
